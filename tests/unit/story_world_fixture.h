// A process holding the story's initial world (property table and object tree as a
// run sets them up), story text captured, and the player placed in a room as the
// actor, for tests that run the story's rules directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "image/image.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "story/story_adjectives.h"
#include "test_support.h"

// A process with the initial object tree, story text captured, and the player
// as the actor.
struct StoryWorld {
    qv_test_process p;
    explicit StoryWorld(int32_t room = qv_obj::parking_lot) {
        qv_initialiser(p);
        qv_initialise_object_tree(p);
        qv_capture_story_text(p);
        qv_write_variable(p, qv_var::player, qv_obj::yourself);
        qv_write_variable(p, qv_var::actor, qv_obj::yourself);
        qv_move(p, qv_obj::yourself, room);
        qv_write_variable(p, qv_var::location, room);
    }
    operator qv_process*() { return p; }

    void action(int32_t a, int32_t n = 0, int32_t s = 0) {
        qv_write_variable(p, qv_var::current_action, a);
        qv_write_variable(p, qv_var::noun, n);
        qv_write_variable(p, qv_var::second_noun, s);
        qv_write_variable(p, qv_var::action_input_1, n);
    }
    // Pattern n has held `count` times, this turn included.
    void past(int32_t n, int32_t count) {
        qv_write_word(p, qv_addr::past_action_times, n - 1, count);
        qv_write_byte(p, qv_addr::past_action_now + n - 1, 1);
    }
    int32_t score() { return qv_read_variable(p, qv_var::score); }
    int32_t outcome() { return qv_read_word(p, qv_addr::latest_rule_result, 0); }
    // The going action's frame, with the room gone to.
    void going_to(int32_t room) {
        int32_t creator = 0;
        using namespace qv_action_data;
        for (int32_t w = 1; w + row_words - 1 < qv_read_word(p, qv_addr::action_data, 0); w += row_words)
            if (qv_read_word(p, qv_addr::action_data, w + row_action) == qv_action::going)
                creator = qv_read_word(p, qv_addr::action_data, w + row_creator);
        ASSERT_NE(creator, 0);
        qv_fn_Mstack_Create_Frame(p, creator, going_frame);
        qv_write_word(p, qv_addr::memory_stack, qv_fn_MstVON(p, going_frame, room_gone_to), room);
    }
};

// A run that takes an exit fails. A check that fails inside the run is counted by the
// test already, but its message went to the captured output: shown here, not counted
// again.
inline void expect_clean(const qv_captured_run& run) {
    EXPECT_EQ(run.exit_code, -1) << run.output;
    if (run.exit_code == -1 && run.output.find("Failure") != std::string::npos) std::fputs(run.output.c_str(), stdout);
}
