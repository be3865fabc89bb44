// The action machinery and rule outcomes.
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values_fixture.h"
#include "qv_responses.h"

namespace {

// The latest rule result record: word 0 the outcome, words 1 and 2 the kind and value given with
// it.
constexpr int32_t kResult = qv_addr::latest_rule_result;

void set(qv_process* p, int32_t v, int32_t x) { qv_write_variable(p, v, x); }

}  // namespace

TEST(OutcomeRecording, WritersSetTheThreeWords) {
    qv_values_process p;
    qv_fn_RulebookSucceeds(p, 0, 0);
    // A success with no kind writes 1; a failure with a kind and value writes 2 and keeps both; no
    // outcome clears words 0 and 1.
    EXPECT_EQ(qv_read_word(p, kResult, 0), 1);
    qv_fn_RulebookFails(p, qv_kind::rulebook_outcome, qv_text::sufficient_light);
    EXPECT_EQ(qv_read_word(p, kResult, 0), 2);
    EXPECT_EQ(qv_read_word(p, kResult, 1), qv_kind::rulebook_outcome);
    EXPECT_EQ(qv_read_word(p, kResult, 2), qv_text::sufficient_light);
    qv_fn_RuleHasNoOutcome(p);
    EXPECT_EQ(qv_read_word(p, kResult, 0), 0);
    EXPECT_EQ(qv_read_word(p, kResult, 1), 0);

    set(p, qv_var::deciding_rule, 777);
    // With deciding_rule preset, ActRulebookFails with 0 must leave it alone, while a rule id
    // given to ActRulebookSucceeds is stored.
    qv_fn_ActRulebookFails(p, 0);
    EXPECT_EQ(var(p, qv_var::deciding_rule), 777);
    EXPECT_EQ(qv_read_word(p, kResult, 0), 2);
    qv_fn_ActRulebookSucceeds(p, qv_id_BASIC_VISIBILITY_R);
    EXPECT_EQ(var(p, qv_var::deciding_rule), qv_id_BASIC_VISIBILITY_R);
    EXPECT_EQ(qv_read_word(p, kResult, 0), 1);
}

TEST(OutcomeRecording, ATextOutcomeIsAPrivateCopyFreedByTheNext) {
    qv_values_process p;
    const int32_t text = qv_make_text(p, U"insufficient");
    // Run captured, so a heap exhausted by leaked copies would end the run abnormally with its
    // output shown.
    auto run = qv_run_captured(p, [&] {
        qv_fn_RulebookSucceeds(p, qv_kind::text, text);
        const int32_t copy = qv_read_word(p, kResult, 2);
        // The outcome holds its own copy of the text, not the caller's.
        EXPECT_NE(copy, text);
        EXPECT_EQ(qv_text_contents(p, copy), "insufficient");
        // A leaked copy per outcome would exhaust the heap long before this ends.
        for (int32_t k = 0; k < 2000; ++k) qv_fn_RulebookFails(p, qv_kind::text, text);
        qv_fn_RulebookSucceeds(p, 0, 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(p.screen(), "");
    // The caller's text survives every freed copy.
    EXPECT_EQ(qv_text_contents(p, text), "insufficient");
}

TEST(ActionMachinery, AFakeActionChangesNothingButReturnsItsResult) {
    qv_values_process p;
    set(p, qv_var::current_action, qv_action::waiting);
    set(p, qv_var::noun, qv_obj::welcome_board);
    set(p, qv_var::second_noun, qv_obj::first_map);
    set(p, qv_var::self, qv_obj::second_map);
    set(p, qv_var::multiple_object_item, qv_obj::cryptid_album);
    // Stack depth is sampled first, so a push BeginAction leaves unpaired would be caught.
    const int32_t sp = p->state.stack_pointer;
    // Each call returns its last argument (0, then 9); the globals set above must all read as
    // before.
    EXPECT_EQ(qv_fn_BeginAction(p, 4096, 1, 2, 3, 1, 0), 0);
    EXPECT_EQ(qv_fn_BeginAction(p, 5000, 1, 2, 3, 1, 9), 9);
    EXPECT_EQ(var(p, qv_var::current_action), qv_action::waiting);
    EXPECT_EQ(var(p, qv_var::noun), qv_obj::welcome_board);
    EXPECT_EQ(var(p, qv_var::second_noun), qv_obj::first_map);
    EXPECT_EQ(var(p, qv_var::self), qv_obj::second_map);
    EXPECT_EQ(var(p, qv_var::multiple_object_item), qv_obj::cryptid_album);
    EXPECT_EQ(p->state.stack_pointer, sp);
}

TEST(ActionMachinery, TryingIntoAStoredActionFillsItInsteadOfRunning) {
    qv_values_process p;
    auto run = qv_run_captured(p, [&] {
        const int32_t sa = qv_fn_BlkValueCreate(p, qv_kind::stored_action, 0);
        // With a stored action as last argument, TryAction returns it filled in: word 0 the
        // action, 1 the noun, 3 the actor.
        EXPECT_EQ(qv_fn_TryAction(p, 1, qv_obj::snowbank, qv_action::taking, qv_obj::falconry_glove, 0, sa), sa);
        EXPECT_EQ(qv_fn_BlkValueRead(p, sa, 0, 0), qv_action::taking);
        EXPECT_EQ(qv_fn_BlkValueRead(p, sa, 1, 0), qv_obj::falconry_glove);  // noun
        EXPECT_EQ(qv_fn_BlkValueRead(p, sa, 3, 0), qv_obj::snowbank);        // actor
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(ActionMachinery, ResponseRoutinesReturnValuesAndPutTheNounsBack) {
    qv_values_process p;
    set(p, qv_var::noun, 11);
    set(p, qv_var::second_noun, 12);
    set(p, qv_var::number_understood, 13);
    // A lowercase letter returns the response's value without printing; a letter with no response,
    // such as 'l' or '?', returns 0.
    EXPECT_EQ(qv_fn_ACTION_PROCESSING_INTERNAL_RM(p, 'a', 5, 6), qv_response::ACTION_PROCESSING_INTERNAL_R_A);
    EXPECT_EQ(qv_fn_ACTION_PROCESSING_INTERNAL_RM(p, 'k', 0, 0), qv_response::ACTION_PROCESSING_INTERNAL_R_K);
    EXPECT_EQ(qv_fn_ACTION_PROCESSING_INTERNAL_RM(p, 'l', 0, 0), 0);
    EXPECT_EQ(qv_fn_GENERATE_ACTION_RM(p, 'b', 0, 0), qv_response::GENERATE_ACTION_R_B);
    EXPECT_EQ(qv_fn_STANDARD_IMPLICIT_TAKING_RM(p, 'b', 0, 0), qv_response::STANDARD_IMPLICIT_TAKING_R_B);
    EXPECT_EQ(qv_fn_IMMEDIATELY_UNDO_RM(p, 'f', 0, 0), qv_response::IMMEDIATELY_UNDO_R_F);
    EXPECT_EQ(qv_fn_SWITCH_TRANSCRIPT_OFF_RM(p, 'c', 0, 0), qv_response::SWITCH_TRANSCRIPT_OFF_R_C);
    EXPECT_EQ(qv_fn_PRINT_OBITUARY_HEADLINE_RM(p, 'c', 0, 0), qv_response::PRINT_OBITUARY_HEADLINE_R_C);
    EXPECT_EQ(qv_fn_QUIT_THE_GAME_RM(p, '?', 0, 0), 0);
    EXPECT_EQ(p.screen(), "");
    // The response routines leave noun, second_noun and number_understood as they found them.
    EXPECT_EQ(var(p, qv_var::noun), 11);
    EXPECT_EQ(var(p, qv_var::second_noun), 12);
    EXPECT_EQ(var(p, qv_var::number_understood), 13);
}

TEST(ActionMachinery, AnUppercaseLetterSaysTheResponse) {
    qv_values_process p;
    auto run = qv_run_captured(p, [&] { qv_fn_ACTION_PROCESSING_INTERNAL_RM(p, 'B', 0, 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    // The uppercase letter prints the text with no line break after it.
    EXPECT_EQ(p.screen(), "You must name an object.");
}

TEST(ActionMachinery, AnEmptyListForAnotherActorEndsTheTurnSilently) {
    qv_values_process p;
    set(p, qv_var::action_pending, 1);
    set(p, qv_var::actor, qv_obj::snowbank);
    // These parse results and an empty multiple object list, with another actor, make the rule end
    // the turn.
    qv_write_word(p, qv_addr::parse_results, 0, 2);
    qv_write_word(p, qv_addr::parse_results, 1, 1);
    qv_write_word(p, qv_addr::parse_results, 2, 0);
    qv_write_word(p, qv_addr::multiple_object_list, 0, 0);
    EXPECT_EQ(qv_fn_GENERATE_ACTION_R(p), 1);
    EXPECT_EQ(var(p, qv_var::action_pending), 0);
    // The request is recorded as the player's.
    EXPECT_EQ(var(p, qv_var::action_requester), var(p, qv_var::player));
    EXPECT_EQ(var(p, qv_var::noun), 0);
    // Nothing is printed for another actor's empty list.
    EXPECT_EQ(p.screen(), "");
    // Once the latch is down the rule does nothing.
    EXPECT_EQ(qv_fn_GENERATE_ACTION_R(p), 0);
}

TEST(ActionMachinery, TheDarkAndTheAwarenessRules) {
    qv_values_process p;
    set(p, qv_var::visible_location, qv_obj::parking_lot);
    // In a lit location the dark rule does not apply.
    EXPECT_EQ(qv_fn_cant_act_in_the_dark_rule(p), 0);
    set(p, qv_var::visible_location, qv_obj::darkness);
    EXPECT_EQ(qv_fn_cant_act_in_the_dark_rule(p), 1);
    // In darkness the rule decides with word 0 at 1, as RulebookSucceeds writes, and
    // insufficient_light as its value.
    EXPECT_EQ(qv_read_word(p, kResult, 0), 1);
    EXPECT_EQ(qv_read_word(p, kResult, 2), qv_text::insufficient_light);

    set(p, qv_var::actor, var(p, qv_var::player));
    // Clearing the outcome first shows that the outcome word read next is the awareness rule's
    // own.
    qv_fn_RuleHasNoOutcome(p);
    EXPECT_EQ(qv_fn_player_aware_of_his_own_actions_rule(p), 1);
    EXPECT_EQ(qv_read_word(p, kResult, 0), 1);
    set(p, qv_var::actor, qv_obj::snowbank);
    // For another actor the awareness rule does not apply.
    EXPECT_EQ(qv_fn_player_aware_of_his_own_actions_rule(p), 0);
}

TEST(ActionMachinery, OutOfWorldRulesIgnoreOtherActors) {
    qv_values_process p;
    set(p, qv_var::actor, qv_obj::snowbank);
    for (auto rule : {qv_fn_QUIT_THE_GAME_R, qv_fn_SAVE_THE_GAME_R, qv_fn_RESTORE_THE_GAME_R, qv_fn_RESTART_THE_GAME_R,
                      qv_fn_VERIFY_THE_STORY_FILE_R, qv_fn_SWITCH_TRANSCRIPT_ON_R, qv_fn_SWITCH_TRANSCRIPT_OFF_R,
                      qv_fn_ANNOUNCE_STORY_FILE_VERSION_R})
        EXPECT_EQ(rule(p), 0);
    // None of the out-of-world rules printed anything for another actor.
    EXPECT_EQ(p.screen(), "");
}
