// A small class hierarchy shaped like the story's, put in place of the image's class
// tables for the life of the object.
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

// Ids used by the fixture: the story's own classes and player, and roles given to
// the slots of some of the story's objects.
namespace fx {
constexpr int32_t root = qv_class::root_class, room = qv_class::room, thing = qv_class::thing,
                  person = qv_class::person, animal = qv_class::animal, container = qv_class::container;
constexpr int32_t player = qv_obj::yourself;
constexpr int32_t meadow = qv_obj::parking_lot, pebble = qv_obj::landscape, box = qv_obj::car,
                  marmot = qv_obj::welcome_board;
}  // namespace fx

struct qv_class_fixture {
    int32_t class_of[QV_OBJECT_SLOTS] = {};
    int32_t metaclass_of[QV_OBJECT_SLOTS] = {};
    qv_class_tables saved = qv_classes;

    qv_class_fixture() {
        for (int32_t id = qv_obj::metaclass_class; id <= qv_obj::metaclass_routine; ++id) set(id, 1, 1);
        for (int32_t id = qv_obj::compass; id <= qv_obj::language_kind_holder; ++id) set(id, 2, 2);
        set(fx::root, 1, 1);
        set(fx::room, fx::root, 1);
        set(fx::thing, fx::root, 1);
        set(fx::person, fx::thing, 1);
        set(fx::animal, fx::person, 1);
        set(fx::container, fx::thing, 1);
        for (int32_t id = qv_obj::north; id < QV_OBJECT_SLOTS; ++id) set(id, fx::thing, 2);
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
