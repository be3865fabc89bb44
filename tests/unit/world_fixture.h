// A process holding the story's initial world (property table and object tree set
// up as a run sets them up), with the player placed by hand. Run-time problems are
// recorded but not shown, so that tests read the problem number from the record.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "test_support.h"
#include "world/world.h"

// The world tests stage these objects of the story:
// In the parking lot: a person and two things.
// Off stage: a closed box (46) holding a person (47) who carries 48; a closed box (53) holding 54.
// In the marsh: a supporter (79) with a closed container (80) on it holding 81.
// At the lakeshore: an open enterable container (69) holding 70.
// At the campground: a closed enterable container (111) holding 112.
// In the forest: a closed enterable container (143) with parts 183 and 184; 144 inside it with part 185.
// Off stage: a lit thing.

struct WorldTest : ::testing::Test {
    qv_test_process p;

    WorldTest() {
        qv_initialiser(p);
        qv_initialise_object_tree(p);
        qv_capture_story_text(p);
        qv_write_word(p, qv_addr::run_time_problem_record, 0, -1);
        qv_write_word(p, qv_addr::run_time_problem_record, 6, 1);  // problems suspended
    }

    // What the start of a run sets up before the first command: the heap, the
    // block-value stack and the Unicode flag; the windows, and no command yet for
    // AGAIN to repeat. Names and texts print through these.
    void start_as_a_run() {
        const qv_captured_run start = run([&] {
            qv_fn_INITIALISE_MEMORY_R(p);
            qv_fn_VM_Initialise(p);
        });
        EXPECT_EQ(start.exit_code, -1) << start.output;
    }

    int32_t var(int32_t n) { return qv_read_variable(p, n); }
    void set_var(int32_t n, int32_t v) { qv_write_variable(p, n, v); }
    bool has(int32_t o, int32_t prop) { return qv_read_prop_value(p, o, prop) != 0; }
    void set(int32_t o, int32_t prop, int32_t v = 1) { qv_write_prop_value(p, o, prop, v); }
    int32_t parent(int32_t o) { return qv_parent(p, o); }
    int32_t child(int32_t o) { return qv_child(p, o); }

    // Marks the player as positioned and puts the default player in `where`, lit.
    void position(int32_t where, int32_t room = 0) {
        qv_write_word(p, qv_addr::start_of_play_record, qv_world::positioned_word, 1);
        set_var(qv_var::player, qv_obj::yourself);
        qv_move(p, qv_obj::yourself, where);
        if (room == 0) room = where;
        set_var(qv_var::location, room);
        set_var(qv_var::visible_location, room);
        set_var(qv_var::location_lit, 1);
        set_var(qv_var::actor, qv_obj::yourself);
    }

    // The whole object tree: parent, first child and next sibling of every object.
    std::vector<int32_t> tree() {
        std::vector<int32_t> links;
        for (int32_t o = 1; o < QV_OBJECT_SLOTS; ++o)
            for (int32_t link : {qv_parent(p, o), qv_child(p, o), qv_sibling(p, o)}) links.push_back(link);
        return links;
    }

    // The number of the problem raised since the last call, -1 for none.
    int32_t take_problem() {
        const int32_t n = qv_read_word(p, qv_addr::run_time_problem_record, 0);
        qv_write_word(p, qv_addr::run_time_problem_record, 0, -1);
        return n;
    }

    qv_captured_run run(const std::function<void()>& body) { return qv_run_captured(p, body); }
};

// Runs a test body inside a run: failed when it takes any exit.
#define WORLD_RUN(...)                                                                    \
    do {                                                                                  \
        const qv_captured_run world_run_ = run([&] { __VA_ARGS__; });                     \
        if (::testing::Test::HasFailure()) std::fputs(world_run_.output.c_str(), stdout); \
        ASSERT_EQ(world_run_.exit_code, -1) << world_run_.output;                         \
    } while (0)
