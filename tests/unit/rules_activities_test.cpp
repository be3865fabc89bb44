/*
 * Tests for the activity stack. BeginActivity pushes an activity with its parameter, while
 * EndActivity and AbandonActivity refuse to pop an entry that is not innermost. Misuse is reported
 * in captured story text, which qv_take_story_text drains. Both activities used here have empty
 * rulebooks, so only the stack bookkeeping shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "test_support.h"

namespace {

// Two activities whose three rulebooks are all empty.
constexpr int32_t kQuiet = qv_activity::printing_room_description_details;
constexpr int32_t kQuietToo = qv_activity::printing_inventory_details;

int32_t depth(qv_process* proc) { return qv_read_variable(proc, qv_var::activity_depth); }

}  // namespace

TEST(Activities, TheStackHoldsTwentyAndRefusesTheTwentyFirst) {
    qv_test_process p;
    qv_capture_story_text(p);
    auto run = qv_run_captured(p, [&] {
        // Parameters 100 to 119 tell the entries apart. The refused twenty-first neither raises
        // the depth nor overwrites index 19, which still holds 119.
        for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(qv_fn_BeginActivity(p, kQuiet, 100 + i), 0);
        EXPECT_EQ(depth(p), 20);
        EXPECT_EQ(qv_take_story_text(), "");
        EXPECT_EQ(qv_fn_BeginActivity(p, kQuietToo, 0), 1);
        EXPECT_EQ(depth(p), 20);
        EXPECT_EQ(qv_read_word(p, qv_addr::activity_parameters, 19), 119);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_NE(qv_take_story_text().find("Too many activities are going on at once."), std::string::npos);
}

TEST(Activities, EndingOrAbandoningAnActivityThatIsNotInnermostPopsNothing) {
    qv_test_process p;
    qv_capture_story_text(p);
    auto run = qv_run_captured(p, [&] {
        qv_fn_BeginActivity(p, kQuiet, 0);
        qv_fn_BeginActivity(p, kQuietToo, 0);
        // kQuietToo was begun after kQuiet, so ending kQuiet is refused with 1 and the depth stays
        // 2.
        EXPECT_EQ(qv_fn_EndActivity(p, kQuiet, 0), 1);
        EXPECT_EQ(depth(p), 2);
        EXPECT_NE(qv_take_story_text().find("Tried to end an activity which wasn't going on."), std::string::npos);
        qv_fn_ClearRTP(p);
        EXPECT_EQ(qv_fn_AbandonActivity(p, kQuiet), 1);
        EXPECT_EQ(depth(p), 2);
        EXPECT_NE(qv_take_story_text().find("Tried to abandon an activity which wasn't going on."), std::string::npos);
        // Abandoning the innermost entry succeeds, after which ending kQuiet returns 0 and empties
        // the stack.
        EXPECT_EQ(qv_fn_AbandonActivity(p, kQuietToo), 1);
        EXPECT_EQ(qv_fn_EndActivity(p, kQuiet, 0), 0);
        EXPECT_EQ(depth(p), 0);
        EXPECT_EQ(qv_fn_CarryOutActivity(p, kQuiet, 3), 0);
        EXPECT_EQ(depth(p), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_take_story_text(), "");
}

// Beginning kQuiet zeroes the tracing level. A nested begin and end keep it at zero, and only
// ending the outer activity brings back 2.
TEST(Activities, TracingIsSuspendedWhileAPrintingActivityIsGoingOn) {
    qv_test_process p;
    qv_write_variable(p, qv_var::rule_tracing_level, 2);
    auto run = qv_run_captured(p, [&] {
        qv_fn_BeginActivity(p, kQuiet, 0);
        EXPECT_EQ(qv_read_variable(p, qv_var::rule_tracing_level), 0);
        qv_fn_BeginActivity(p, kQuietToo, 0);
        qv_fn_EndActivity(p, kQuietToo, 0);
        EXPECT_EQ(qv_read_variable(p, qv_var::rule_tracing_level), 0);
        qv_fn_EndActivity(p, kQuiet, 0);
        EXPECT_EQ(qv_read_variable(p, qv_var::rule_tracing_level), 2);
        // Deciding the scope (19) is not one of the activities that suspend it.
        qv_fn_BeginActivity(p, qv_activity::deciding_the_scope, 0);
        EXPECT_EQ(qv_read_variable(p, qv_var::rule_tracing_level), 2);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

// The run uses line_action 2 while the current action is waiting, so any swap made during the
// activity must be undone by the time it returns.
TEST(Activities, TheActionSwapPutsTheCurrentActionBack) {
    qv_test_process p;
    qv_write_variable(p, qv_var::current_action, qv_action::waiting);
    qv_write_variable(p, qv_var::line_action, 2);
    auto run = qv_run_captured(p, [&] {
        EXPECT_EQ(qv_fn_CarryOutActivity(p, qv_activity::deciding_the_scope, 0), 0);  // swapped, empty
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_read_variable(p, qv_var::current_action), qv_action::waiting);
}

// TestActivity's third argument selects entries by parameter, with 0 matching any: 7 finds the
// second kQuiet entry, while 9 belongs only to kQuietToo.
TEST(Activities, TestActivityLooksForMatchingEntries) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        EXPECT_EQ(qv_fn_TestActivity(p, kQuiet, 0, 0), 0);
        qv_fn_BeginActivity(p, kQuiet, 0);
        qv_fn_BeginActivity(p, kQuietToo, 9);
        qv_fn_BeginActivity(p, kQuiet, 7);
        EXPECT_EQ(qv_fn_TestActivity(p, kQuiet, 0, 0), 1);
        EXPECT_EQ(qv_fn_TestActivity(p, kQuiet, 0, 7), 1);
        EXPECT_EQ(qv_fn_TestActivity(p, kQuiet, 0, 9), 0);
        // scene_increment answers its argument: the second entry of activity 5 answers 7.
        EXPECT_EQ(qv_fn_TestActivity(p, kQuiet, qv_id_scene_increment, 0), 1);
        EXPECT_EQ(qv_fn_TestActivity(p, qv_activity::printing_a_number, qv_id_scene_increment, 0), 0);
        EXPECT_EQ(qv_fn_ActivityEmpty(p, kQuiet), 1);
        EXPECT_EQ(qv_fn_ActivityEmpty(p, qv_activity::printing_the_name), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}
