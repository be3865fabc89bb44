/*
 * Tests the story's fixed texts and the small rules that print them: score sentences, score change
 * notices, the empty-command reply, the opening text, the camera check, the sighting text and the
 * task list. say runs one routine in a captured run, returns what it printed, and passes the
 * return value back when asked. Several tests set a variable such as ending_state,
 * number_understood or response_source_mode, then check how the same routine's text changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "test_support.h"

namespace {

// Takes a plain function pointer, which the tests' captureless lambdas convert to.
std::string say(qv_process* proc, int32_t (*text)(qv_process*), int32_t* result = nullptr) {
    qv_capture_story_text(proc);
    int32_t r = 0;
    auto run = qv_run_captured(proc, [&] { r = text(proc); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    if (result) *result = r;
    return qv_take_story_text();
}

}  // namespace

TEST(StoryTexts, TheScoreSentenceFollowsTheEndingState) {
    qv_test_process p;
    qv_write_variable(p, qv_var::score, 25);
    qv_write_variable(p, qv_var::threshold, 60);
    int32_t result = 0;
    EXPECT_EQ(
        say(
            p, [](qv_process* q) { return qv_fn_say_score_sentence(q); }, &result),
        "You have so far scored 25 points. You only need 60 points to photograph Woolgrim Senior and win the game");
    EXPECT_EQ(result, 1);
    // The sentence says 25 and then 60, so last_number_said holds the last number, 60.
    EXPECT_EQ(qv_read_variable(p, qv_var::last_number_said), 60);
    // With ending_state at 1, the sentence switches to the form that gives only the score.
    qv_write_variable(p, qv_var::ending_state, 1);
    EXPECT_EQ(say(p, [](qv_process* q) { return qv_fn_say_score_sentence(q); }), "In that game you scored 25");
    EXPECT_EQ(say(p, [](qv_process* q) { return qv_fn_say_undo_refusal(q); }),
              "Undoing is disabled in Woolgrim Quarrow. Try starting a new game and solving alternate puzzles "
              "instead!\n");
}

TEST(StoryTexts, ScoreChangesAreToldInWords) {
    qv_test_process p;
    // The notices read the change from number_understood and print it in words: 5 as "five", 1 as
    // "one".
    qv_write_variable(p, qv_var::number_understood, 5);
    EXPECT_EQ(say(p, [](qv_process* q) { return qv_fn_say_score_rise_notice(q); }), "Score plus five");
    qv_write_variable(p, qv_var::number_understood, 1);
    EXPECT_EQ(say(p, [](qv_process* q) { return qv_fn_say_score_fall_notice(q); }), "Score minus one");
}

TEST(StoryTexts, SourceModePrintsOnlyTheSourceText) {
    qv_test_process p;
    // In source mode the texts come out quoted, with their bracketed substitutions. [p] is not
    // acted on, so paragraph_printed stays 0.
    qv_write_variable(p, qv_var::response_source_mode, 1);
    qv_write_variable(p, qv_var::paragraph_printed, 0);
    EXPECT_EQ(say(p, [](qv_process* q) { return qv_fn_say_empty_command_reply(q); }), "\"What?[p]\"");
    EXPECT_EQ(say(p, [](qv_process* q) { return qv_fn_say_score_rise_notice(q); }),
              "\"Score plus [number understood in words]\"");
    EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_printed), 0);
}

TEST(StoryTexts, AnEmptyCommandGetsWhat) {
    qv_test_process p;
    EXPECT_EQ(say(p, [](qv_process* q) { return qv_fn_say_empty_command_reply(q); }), "What?\n\n");
    EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_printed), 0);
}

TEST(StoryTexts, TheOpeningParagraphLeadsIntoTheTitle) {
    qv_test_process p;
    int32_t result = -1;
    const std::string text = say(
        p, [](qv_process* q) { return qv_fn_when_play_begins_opening_text(q); }, &result);
    EXPECT_EQ(result, 0);
    // rfind from position 0 checks for a prefix. The last 14 characters are "Welcome to..." and a
    // newline.
    EXPECT_EQ(text.rfind("Ten years ago", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 14), "Welcome to...\n");
    EXPECT_NE(qv_read_variable(p, qv_var::paragraph_printed), 0);
}

TEST(StoryTexts, PlayStartsWithTheBonusAndNoPhotographs) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        // On a fresh process the bonus rule leaves the score at 25, and the photo box holds no
        // cryptid photographs.
        EXPECT_EQ(qv_fn_when_play_begins_score_bonus(p), 0);
        EXPECT_EQ(qv_read_variable(p, qv_var::score), 25);
        EXPECT_EQ(qv_fn_count_cryptid_photographs_in_photo_box(p), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(StoryTexts, PhotographingNeedsTheCameraInTheHandsOfThePlayer) {
    qv_test_process p;
    constexpr int32_t player = qv_obj::yourself;
    qv_write_variable(p, qv_var::player, player);
    qv_write_variable(p, qv_var::actor, player);
    qv_write_variable(p, qv_var::current_action, qv_action::photographing);
    int32_t result = -1;
    // The camera is carried by the player, so the rule does not apply.
    qv_move(p, qv_obj::camera, player);
    EXPECT_EQ(say(
                  p, [](qv_process* q) { return qv_fn_before_photographing_without_camera(q); }, &result),
              "");
    EXPECT_EQ(result, 0);
    // In the photo box the camera is not held, so the rule prints its refusal and returns 1.
    qv_move(p, qv_obj::camera, qv_obj::photo_box);
    EXPECT_EQ(say(
                  p, [](qv_process* q) { return qv_fn_before_photographing_without_camera(q); }, &result),
              "You can't photograph without a camera.\n");
    EXPECT_EQ(result, 1);
    // A different action makes the rule not apply, even without the camera.
    qv_write_variable(p, qv_var::current_action, qv_action::waiting);
    EXPECT_EQ(say(
                  p, [](qv_process* q) { return qv_fn_before_photographing_without_camera(q); }, &result),
              "");
    EXPECT_EQ(result, 0);
}

TEST(StoryTexts, TheHidingPlaceSightingNamesNoPlaceElsewhere) {
    qv_test_process p;
    const std::string text = say(p, [](qv_process* q) { return qv_fn_sighting_text_with_hiding_place(q); });
    // Outside the five places that have a hiding place, none is named.
    EXPECT_EQ(text, "You see Woolgrim Senior hiding just before he disappears. Better up your stealth score.\n");
}

TEST(StoryTexts, TheTaskListPrintsItsFourteenLines) {
    qv_test_process p;
    const std::string text = say(p, [](qv_process* q) { return qv_fn_task_list_description(q); });
    EXPECT_EQ(text.rfind("Here are some things you can try: \n  Photograph four cryptids \n", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 40), "  Throw some snow \n  Take down the drone");
    // The heading line ends in a newline, and the last task does not, which gives 14 newlines in
    // all.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14);
    // Printing the list a second time gives the same text, so repeated calls do not change it.
    EXPECT_EQ(say(p, [](qv_process* q) { return qv_fn_task_list_description(q); }), text);
}
