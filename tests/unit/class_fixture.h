// A small class hierarchy shaped like the story's, put in place of the image's class
// tables for the life of the object.
#pragma once

#include <cstdint>

#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

// Ids used by the fixture (the story's own where it has them).
namespace fx {
constexpr int32_t root = 9, room = 10, thing = 11, person = 13, animal = 16, container = 18;
constexpr int32_t player = 41, meadow = 42, pebble = 44, box = 46, marmot = 50;
}  // namespace fx

struct qv_class_fixture {
    int32_t class_of[QV_OBJECT_SLOTS] = {};
    int32_t metaclass_of[QV_OBJECT_SLOTS] = {};
    qv_class_tables saved = qv_classes;

    qv_class_fixture() {
        for (int32_t id = 1; id <= 4; ++id) set(id, 1, 1);
        for (int32_t id = 5; id <= 8; ++id) set(id, 2, 2);
        set(fx::root, 1, 1);
        set(fx::room, fx::root, 1);
        set(fx::thing, fx::root, 1);
        set(fx::person, fx::thing, 1);
        set(fx::animal, fx::person, 1);
        set(fx::container, fx::thing, 1);
        for (int32_t id = 29; id < QV_OBJECT_SLOTS; ++id) set(id, fx::thing, 2);
        set(fx::player, fx::person, 2);
        set(fx::meadow, fx::room, 2);
        set(fx::box, fx::container, 2);
        set(fx::marmot, fx::animal, 2);
        qv_classes = {class_of, metaclass_of};
    }
    ~qv_class_fixture() { qv_classes = saved; }
    qv_class_fixture(const qv_class_fixture&) = delete;
    qv_class_fixture& operator=(const qv_class_fixture&) = delete;

    void set(int32_t id, int32_t cls, int32_t meta) {
        class_of[id] = cls;
        metaclass_of[id] = meta;
    }
};

// Gives object o its own one-word value v of the property whose record is at
// `record` (word 1 of a record is the property number), kept in the word at address.
inline void qv_give_own_value(qv_process* proc, int32_t o, int32_t record, int32_t address, int32_t v) {
    qv_write_word(proc, address, 0, v);
    const int32_t n = qv_read_word(proc, record, 1);
    qv_properties[o].address[n] = address;
    qv_properties[o].length[n] = 1;
}
