// A process with the real image whose printed text is kept, and helpers to find
// objects of a class and to set either/or properties.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "qv_names.h"
#include "image/image.h"
#include "language/adaptive_text.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "test_support.h"

struct language_process : qv_test_process {
    // The property values and the object tree as a run sets them up, and the player
    // in place as the start of play leaves it.
    language_process() {
        qv_initialiser(proc);
        qv_initialise_object_tree(proc);
        qv_write_variable(proc, qv_var::player, qv_obj::yourself);
        qv_write_variable(proc, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
        qv_capture_story_text(proc);
    }
    // What `body` prints.
    std::string printed(const std::function<void()>& body) {
        qv_take_story_text();
        body();
        return qv_take_story_text();
    }
    int32_t var(int32_t n) { return qv_read_variable(proc, n); }
    void set_var(int32_t n, int32_t v) { qv_write_variable(proc, n, v); }
    // The first object after `after` that belongs to class c and is not the player.
    int32_t object_of(int32_t c, int32_t after = 0) {
        for (int32_t o = after + 1; o < QV_OBJECT_SLOTS; ++o)
            if (qv_metaclass(proc, o) == qv_obj::metaclass_object && qv_ofclass(proc, o, c) && o != var(qv_var::player))
                return o;
        return 0;
    }
    // A thing that is no person.
    int32_t plain_thing(int32_t after = 0) {
        for (int32_t o = object_of(qv_class::thing, after); o != 0; o = object_of(qv_class::thing, o))
            if (!qv_ofclass(proc, o, qv_class::person)) return o;
        return 0;
    }
    void give(int32_t o, int32_t p, bool on = true) { qv_write_prop_value(proc, o, p, on ? 1 : 0); }

    // Runs body and returns what it printed; a run that stops fails the test.
    std::string run(const std::function<void()>& body) {
        qv_take_story_text();
        const qv_captured_run r = qv_run_captured(proc, body);
        EXPECT_EQ(r.exit_code, -1) << r.output;
        return qv_take_story_text();
    }
};
