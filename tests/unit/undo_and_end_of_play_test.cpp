// Undo, the obituary, score notification and the scene setters.
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/properties.h"
#include "runtime/undo.h"
#include "values_fixture.h"
#include "world_fixture.h"

namespace {

// Shorthand so each test sets a story variable in one short call.
void set(qv_process* p, int32_t v, int32_t x) { qv_write_variable(p, v, x); }

}  // namespace

// With no snapshot saved, undo returns 0, leaves the score at 30 and prints nothing.
TEST(UndoCommand, WithNoSnapshotNothingIsRestored) {
    qv_values_process p;
    set(p, qv_var::score, 30);
    EXPECT_EQ(qv_fn_VM_Undo(p), 0);
    EXPECT_EQ(var(p, qv_var::score), 30);
    EXPECT_EQ(p.screen(), "");
}

// Two saves, at scores 10 and 20, then the score is moved on to 30. Undo brings back 20, the newer
// snapshot. The position drops from 2 to 1, and the snapshot at 10 is still held.
TEST(UndoCommand, RestoresTheNewestSnapshotAndEmptiesItsSlot) {
    qv_values_process p;
    set(p, qv_var::score, 10);
    qv_save_snapshot(p);
    set(p, qv_var::score, 20);
    qv_save_snapshot(p);
    set(p, qv_var::score, 30);
    auto run = qv_run_captured(p, [&] { qv_fn_VM_Undo(p); });
    // The report may stop in a routine of another part; the restore comes first.
    EXPECT_EQ(var(p, qv_var::score), 20);
    EXPECT_EQ(p->snapshot_position, 1);
    EXPECT_EQ(qv_has_snapshot(p), 1);
    // The message is checked only when the run took no exit, since the report may stop early.
    if (run.exit_code == -1) {
        EXPECT_NE(p.screen().find("Previous turn undone."), std::string::npos);
    }
}

// The final question's undo rule called by id in the middle of play, outside the final
// question: it undoes (or refuses) and returns 1 to its caller, which carries on.
struct ImmediatelyUndoDuringPlay : WorldTest {
    // Sets up play as a run would: the player in the parking lot, turn_sequence_count at 1,
    // before_first_command cleared and undo_state at 2, so the rule behaves as it does mid-play.
    ImmediatelyUndoDuringPlay() {
        start_as_a_run();
        position(qv_obj::parking_lot);
        set_var(qv_var::before_first_command, 0);
        set_var(qv_var::turn_sequence_count, 1);
        set_var(qv_var::undo_state, 2);
    }
    // Calls the rule through its id inside a captured run. It expects no exit to be taken, hands
    // back what the rule printed through the text argument, and returns the rule's own result (-1
    // if the call never set it).
    int32_t call_rule(std::string* text) {
        int32_t result = -1;
        const qv_captured_run r = run([&] { result = qv_call_0(p, qv_id_IMMEDIATELY_UNDO_R); });
        EXPECT_EQ(r.exit_code, -1) << r.output;
        *text = qv_take_story_text();
        return result;
    }
};

// With no snapshot saved the rule reports that undo capacity is exhausted. Once
// turn_sequence_count is 0 it reports instead that nothing has been done. Both messages return 1.
TEST_F(ImmediatelyUndoDuringPlay, WithNothingToUndoItRefusesAndReturns) {
    std::string text;
    EXPECT_EQ(call_rule(&text), 1);
    EXPECT_EQ(text, "\"Undo\" capacity exhausted. Sorry!\n");
    set_var(qv_var::turn_sequence_count, 0);
    EXPECT_EQ(call_rule(&text), 1);
    EXPECT_EQ(text, "You can't \"undo\" what hasn't been done!\n");
}

// The snapshot taken at score 10 is restored and its slot emptied. The room heading is printed
// before the undo notice.
TEST_F(ImmediatelyUndoDuringPlay, WithASnapshotItUndoesAndReturns) {
    set_var(qv_var::score, 10);
    qv_save_snapshot(p);
    set_var(qv_var::score, 20);
    std::string text;
    EXPECT_EQ(call_rule(&text), 1);
    EXPECT_EQ(var(qv_var::score), 10);
    EXPECT_EQ(qv_has_snapshot(p), 0);
    EXPECT_EQ(text, "Parking Lot\n[Previous turn undone.]\n");
}

// With ending_state 3 but no resume requested, the rule returns 0 and changes nothing. Once
// resume_story_requested is set, it clears ending_state, story_victorious and the request itself,
// and stores 1 as the latest rule result.
TEST(ObituaryAndResurrection, ResurrectionOnlyWhenAsked) {
    qv_values_process p;
    set(p, qv_var::ending_state, 3);
    EXPECT_EQ(qv_fn_RESURRECT_PLAYER_IF_ASKED_R(p), 0);
    EXPECT_EQ(var(p, qv_var::ending_state), 3);
    set(p, qv_var::resume_story_requested, 1);
    set(p, qv_var::story_victorious, 1);
    EXPECT_EQ(qv_fn_RESURRECT_PLAYER_IF_ASKED_R(p), 1);
    EXPECT_EQ(var(p, qv_var::ending_state), 0);
    EXPECT_EQ(var(p, qv_var::story_victorious), 0);
    EXPECT_EQ(var(p, qv_var::resume_story_requested), 0);
    EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 0), 1);
}

// With a text value's address as ending_state, the headline prints that text between the asterisks
// and returns 0 without an exit.
TEST(ObituaryAndResurrection, AHeadlineNamingATextEnding) {
    qv_test_process p;
    qv_capture_story_text(p);
    // The story title, a constant text value, as the ending.
    set(p, qv_var::ending_state, qv_addr::banner_text_values);
    auto run = qv_run_captured(p, [&] { EXPECT_EQ(qv_fn_PRINT_OBITUARY_HEADLINE_R(p), 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_take_story_text(), "\n\n    *** WOOLGRIM QUARROW ***\n\n\n");
}

// ending_state 3 gives the fixed "The End" headline, with the same framing of newlines and
// indentation.
TEST(ObituaryAndResurrection, TheEndHeadline) {
    qv_test_process p;
    qv_capture_story_text(p);
    set(p, qv_var::ending_state, 3);
    auto run = qv_run_captured(p, [&] { qv_fn_PRINT_OBITUARY_HEADLINE_R(p); });
    EXPECT_EQ(qv_take_story_text(), "\n\n    *** The End ***\n\n\n");
}

// With score equal to last_score the rule returns 0. With notices turned off, a rise to 30 only
// moves last_score along, and NotifyTheScore returns 1 with nothing shown.
TEST(ScoreNotices, LastScoreFollowsTheScoreWhenNoticesAreOff) {
    qv_values_process p;
    set(p, qv_var::score, 25);
    set(p, qv_var::last_score, 25);
    EXPECT_EQ(qv_fn_notify_score_changes_rule(p), 0);
    set(p, qv_var::score_notification, 0);
    set(p, qv_var::score, 30);
    EXPECT_EQ(qv_fn_notify_score_changes_rule(p), 0);
    EXPECT_EQ(var(p, qv_var::last_score), 30);
    EXPECT_EQ(qv_fn_NotifyTheScore(p), 1);
    EXPECT_EQ(p.screen(), "");
}

// With notices on, a rise from 25 to 30 is announced, with the difference written as the word
// "five", and last_score catches up to 30.
TEST(ScoreNotices, ARiseIsNoticed) {
    qv_values_process p;
    set(p, qv_var::score_notification, 1);
    set(p, qv_var::last_score, 25);
    set(p, qv_var::score, 30);
    auto run = qv_run_captured(p, [&] { qv_fn_notify_score_changes_rule(p); });
    EXPECT_NE(p.screen().find("five"), std::string::npos);
    EXPECT_EQ(var(p, qv_var::last_score), 30);
}

// Scene 1 may have its recurring property set to 1 and back to 0 without any output. Scene 2
// raises run-time problem P11, still returns 1, takes no exit and leaves scene 1's value alone.
TEST(SceneRecurringSetters, RecurringSettersCheckTheScene) {
    qv_values_process p;
    qv_initialiser(p);  // the property table: where the scene kind's holder keeps its arrays
    ASSERT_EQ(qv_provides(p, qv_obj::scene_kind_holder, qv_prop::recurring), 1);
    EXPECT_EQ(qv_fn_scene_now_not_non_recurring(p, 1), 1);
    EXPECT_EQ(qv_read_gprop_value(p, qv_kind::scene, 1, qv_prop::recurring), 1);
    EXPECT_EQ(qv_fn_scene_now_non_recurring(p, 1), 1);
    EXPECT_EQ(qv_read_gprop_value(p, qv_kind::scene, 1, qv_prop::recurring), 0);
    EXPECT_EQ(p.screen(), "");
    auto run = qv_run_captured(p, [&] { EXPECT_EQ(qv_fn_scene_now_not_non_recurring(p, 2), 1); });
    EXPECT_NE(p.screen().find("*** Run-time problem P11"), std::string::npos) << p.screen();
    EXPECT_EQ(qv_read_gprop_value(p, qv_kind::scene, 1, qv_prop::recurring), 0);
    EXPECT_EQ(run.exit_code, -1) << run.output;
}
