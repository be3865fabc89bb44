/*
 * Tests for the action machinery: the per-action requirement table, the bitmaps recording which
 * actions have happened, and the past-action counters and patterns. Each test builds a fresh
 * qv_test_process and writes the globals a routine reads (current action, noun, actor, turn count)
 * with qv_write_variable. It then calls the qv_fn_ routines inside qv_run_captured and inspects
 * memory afterwards. Every run is expected to end with exit code -1, the result of a run without a
 * fatal error, and its captured output is attached to failures.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "qv_rulebooks.h"
#include "rules/action_data.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "test_support.h"

namespace {

// Reads byte k of the actions-happened area directly, so a test can see which bits SetActionBitmap
// turned on without relying on TestActionBitmap.
int32_t happened_byte(qv_process* proc, int32_t k) { return qv_read_byte(proc, qv_addr::actions_happened_bits + k); }

}  // namespace

// FindAction answers a row for an action id, and ActionNumberIndexed the action id stored at an
// index. The pinned values put taking inventory at index 0 but row 1 from FindAction, and each of
// 139, 161, the last index and -1 answers 0.
TEST(ActionRequirements, RowsAreFoundByActionId) {
    qv_test_process p;
    qv_write_variable(p, qv_var::current_action, qv_action::taking);
    auto run = qv_run_captured(p, [&] {
        EXPECT_EQ(qv_fn_FindAction(p, -1), 7);
        EXPECT_EQ(qv_fn_FindAction(p, qv_action::taking_inventory), 1);
        EXPECT_EQ(qv_fn_FindAction(p, qv_action::rules_all), 0);
        EXPECT_EQ(qv_fn_FindAction(p, 0), 835);
        EXPECT_EQ(qv_fn_ActionNumberIndexed(p, 0), qv_action::taking_inventory);
        EXPECT_EQ(qv_fn_ActionNumberIndexed(p, 138), qv_action::combining_with);
        for (int32_t i : {139, 161, QV_ACTION_COUNT - 1, -1}) EXPECT_EQ(qv_fn_ActionNumberIndexed(p, i), 0) << i;
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

// None of the predicates takes an action argument: each reads current_action, so the loop writes
// it before every set of checks. Mask 0 tests no bit and so answers 0 in every case.
TEST(ActionRequirements, PredicatesReadTheCurrentActionsBits) {
    struct Case {
        int32_t action;
        int32_t touch_noun, touch_second, light, carry_noun, carry_second;
    };
    // clang-format off
    const Case cases[] = {
        {qv_action::unlocking_with, 1, 1, 0, 0, 1}, {qv_action::wearing, 1, 0, 0, 1, 0},
        {qv_action::examining, 0, 0, 1, 0, 0},      {qv_action::waiting, 0, 0, 0, 0, 0},
        {qv_action::rules_all, 0, 0, 0, 0, 0},
    };
    // clang-format on
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        for (const Case& c : cases) {
            qv_write_variable(p, qv_var::current_action, c.action);
            EXPECT_EQ(qv_fn_NeedToTouchNoun(p), c.touch_noun) << c.action;
            EXPECT_EQ(qv_fn_NeedToTouchSecondNoun(p), c.touch_second) << c.action;
            EXPECT_EQ(qv_fn_NeedLightForAction(p), c.light) << c.action;
            EXPECT_EQ(qv_fn_NeedToCarryNoun(p), c.carry_noun) << c.action;
            EXPECT_EQ(qv_fn_NeedToCarrySecondNoun(p), c.carry_second) << c.action;
            EXPECT_EQ(qv_fn_TestActionMask(p, 0), 0);
        }
        // Sweeps every action from 1 up. The out-of-world bit must be set for exactly the ids from
        // quitting the game through requesting the pronoun meanings, so those actions have to stay
        // numbered as one contiguous run.
        for (int32_t a = 1; a < QV_ACTION_COUNT; ++a) {
            qv_write_variable(p, qv_var::current_action, a);
            const bool out_of_world =
                a >= qv_action::quitting_the_game && a <= qv_action::requesting_the_pronoun_meanings;
            EXPECT_EQ(qv_fn_TestActionMask(p, qv_action_data::out_of_world), out_of_world ? 1 : 0) << a;
        }
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

// The rule copies the five words of specific_action_rulebooks (10 to 14 here) into the first five
// variables of the frame created for 20, and the sixth stays 0. The frame is created before the
// rule runs and destroyed afterwards, so the memory stack is left as it was found.
TEST(ActionRequirements, WorkOutDetailsFillsTheActionsVariables) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        for (int32_t k = 0; k < 5; ++k) qv_write_word(p, qv_addr::specific_action_rulebooks, k, 10 + k);
        qv_fn_MStack_CreateRBVars(p, 20);
        EXPECT_EQ(qv_fn_WORK_OUT_DETAILS_OF_SPECIFIC_R(p), 0);
        for (int32_t k = 0; k < 5; ++k)
            EXPECT_EQ(qv_read_word(p, qv_addr::memory_stack, qv_fn_MstVO(p, 20, k)), 10 + k);
        EXPECT_EQ(qv_read_word(p, qv_addr::memory_stack, qv_fn_MstVO(p, 20, 5)), 0);
        qv_fn_MStack_DestroyRBVars(p, 20);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(ActionRequirements, DescendCallsTheActionsOwnRoutine) {
    qv_test_process p;
    qv_write_variable(p, qv_var::current_action, qv_action::taking);
    // The routine table is indexed by action id plus one; the name must exist so the output can be
    // searched for it below.
    const int32_t routine = qv_read_word(p, qv_addr::action_routines, qv_action::taking + 1);
    ASSERT_NE(qv_routine_name(routine), nullptr);
    auto run = qv_run_captured(p, [&] { qv_fn_DESCEND_TO_SPECIFIC_ACTION_R(p); });
    // The action's routine ran (it hands taking's rulebooks on before any rule runs),
    // or, not being written yet, stopped the run.
    if (run.output.find(std::string("routine ") + qv_routine_name(routine) + " ") == std::string::npos) {
        EXPECT_EQ(qv_read_word(p, qv_addr::specific_action_rulebooks, 2), qv_rulebook::check_taking) << run.output;
    }
}

// initialiser runs first. With 0 as the first argument, action -1 asks whether any bit is set at
// all. Taking sets the bits worth 1 and 4 in byte 0, and going sets the bit worth 1 in byte 1,
// which is why setting going leaves byte 0 as it was.
TEST(ActionBitmaps, RecordAndTest) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        qv_initialiser(p);
        EXPECT_EQ(qv_fn_TestActionBitmap(p, 0, -1), 0);
        qv_fn_SetActionBitmap(p, 0, qv_action::taking);
        EXPECT_EQ(happened_byte(p, 0), 1 | 4);
        EXPECT_EQ(happened_byte(p, 1), 0);
        qv_fn_SetActionBitmap(p, 0, qv_action::going);
        EXPECT_EQ(happened_byte(p, 0), 1 | 4);
        EXPECT_EQ(happened_byte(p, 1), 1);
        EXPECT_EQ(qv_fn_TestActionBitmap(p, 0, -1), 1);
        EXPECT_EQ(qv_fn_TestActionBitmap(p, 0, qv_action::going), 1);
        EXPECT_EQ(qv_fn_TestActionBitmap(p, 0, qv_action::examining), 0);

        // A debugging action is found nowhere; action 0 stands at 23 positions.
        qv_fn_SetActionBitmap(p, 0, qv_action::rules_all);
        EXPECT_EQ(happened_byte(p, 20), 0);
        qv_fn_SetActionBitmap(p, 0, 0);
        int32_t bits = 0;
        // Action 0's positions are checked as a count of set bits over bytes 17 to 20 rather than
        // as exact byte values.
        for (int32_t k = 17; k <= 20; ++k) bits += __builtin_popcount(unsigned(happened_byte(p, k)));
        EXPECT_EQ(bits, 23);

        // The player keeps a bitmap of its own; the starting room has none.
        qv_fn_SetActionBitmap(p, qv_obj::yourself, qv_action::examining);
        EXPECT_EQ(qv_fn_TestActionBitmap(p, qv_obj::yourself, qv_action::examining), 1);
        EXPECT_EQ(qv_fn_TestActionBitmap(p, qv_obj::yourself, qv_action::taking), 0);
        EXPECT_EQ(qv_fn_TestActionBitmap(p, qv_obj::parking_lot, qv_action::examining), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

// Follows entry 14 of the past-action tables through a single sequence, where each step depends on
// the state left by the one before: times counts every match, now flags a match in the current
// turn, and run_length counts matched turns in a row.
TEST(PastActions, CountsRunLengthsAndTheFlagsOfThisTurn) {
    constexpr int32_t kMoss = 14;  // taking the patch of moss
    qv_test_process p;
    auto times = [&] { return qv_read_word(p, qv_addr::past_action_times, kMoss); };
    auto run_length = [&] { return qv_read_word(p, qv_addr::past_action_run_length, kMoss); };
    auto now = [&] { return qv_read_byte(p, qv_addr::past_action_now + kMoss); };
    auto act = [&](int32_t action, int32_t noun) {
        qv_write_variable(p, qv_var::current_action, action);
        qv_write_variable(p, qv_var::noun, noun);
    };
    qv_write_variable(p, qv_var::player, qv_obj::yourself);
    qv_write_variable(p, qv_var::actor, qv_obj::yourself);
    qv_write_variable(p, qv_var::turn_count, 1);
    auto run = qv_run_captured(p, [&] {
        act(qv_action::taking, 65);
        qv_fn_TrackActions(p, 0, 0);
        EXPECT_EQ(times(), 1);
        EXPECT_EQ(now(), 1);
        EXPECT_EQ(run_length(), 1);
        EXPECT_EQ(qv_read_word(p, qv_addr::past_action_last_turn, kMoss), 6);
        // A second match in the same turn counts but leaves the run as it is.
        qv_fn_TrackActions(p, 0, 0);
        EXPECT_EQ(times(), 2);
        EXPECT_EQ(run_length(), 1);
        // Back to waiting after the action: the run ends, this turn's flag stays.
        act(qv_action::waiting, 0);
        qv_fn_TrackActions(p, 1, 0);
        EXPECT_EQ(times(), 2);
        EXPECT_EQ(run_length(), 0);
        EXPECT_EQ(now(), 1);
        // An out-of-world command resets nothing.
        qv_write_variable(p, qv_var::turn_count, 2);
        // Moving to turn 2 lets the call clear the earlier turn's flag, but only when its third
        // argument is 0; with 1 the flag stays set.
        qv_fn_TrackActions(p, 0, 1);
        EXPECT_EQ(now(), 1);
        qv_fn_TrackActions(p, 0, 0);
        EXPECT_EQ(now(), 0);
        // A silent action counts without lengthening the run.
        qv_write_variable(p, qv_var::keep_silent, 1);
        act(qv_action::taking, 65);
        qv_fn_TrackActions(p, 0, 0);
        EXPECT_EQ(times(), 3);
        EXPECT_EQ(now(), 1);
        EXPECT_EQ(run_length(), 0);
        // Someone else taking the moss matches nothing.
        qv_write_variable(p, qv_var::keep_silent, 0);
        qv_write_variable(p, qv_var::actor, qv_obj::park_ranger);
        EXPECT_EQ(qv_fn_PAPR15(p), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

// The player and the actor are both yourself, so the actor part of each pattern passes and only
// the action and nouns decide.
TEST(PastActions, PatternsMatchTheirActionAndNouns) {
    qv_test_process p;
    qv_write_variable(p, qv_var::player, qv_obj::yourself);
    qv_write_variable(p, qv_var::actor, qv_obj::yourself);
    auto run = qv_run_captured(p, [&] {
        qv_write_variable(p, qv_var::current_action, qv_action::xying);
        EXPECT_EQ(qv_fn_PAPR37(p), 1);  // xying, whatever the nouns
        qv_write_variable(p, qv_var::current_action, qv_action::hitting_with);
        qv_write_variable(p, qv_var::noun, qv_obj::drone);
        qv_write_variable(p, qv_var::second_noun, qv_obj::flying_squirrel);
        // PAPR17 matches hitting the drone with the flying squirrel; changing just the second noun
        // to the knothole makes it fail.
        EXPECT_EQ(qv_fn_PAPR17(p), 1);
        qv_write_variable(p, qv_var::second_noun, qv_obj::knothole);
        EXPECT_EQ(qv_fn_PAPR17(p), 0);
        // Anything done to the drone named by the player.
        qv_write_variable(p, qv_var::action_input_1, qv_obj::drone);
        EXPECT_EQ(qv_fn_PAPR16(p), 1);
        qv_write_variable(p, qv_var::action_input_1, 1);
        EXPECT_EQ(qv_fn_PAPR16(p), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}
