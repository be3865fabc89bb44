/*
 * Tests the texts printed by response routines. text_of sets the response source mode, calls a
 * routine with no arguments, requires it to return 1 and end normally, and hands back what it
 * printed. In mode 0 a routine prints its words and updates the paragraph variables; in mode 1 it
 * prints its source between double quotes and leaves them untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "test_support.h"

namespace {

// The story text is taken before returning, so each call yields only its own routine's output;
// capture must already be on for the process.
std::string text_of(qv_process* proc, int32_t text_routine, int32_t source_mode) {
    qv_write_variable(proc, qv_var::response_source_mode, source_mode);
    int32_t result = 0;
    auto run = qv_run_captured(proc, [&] { result = qv_call_0(proc, text_routine); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(result, 1);
    return qv_take_story_text();
}

}  // namespace

TEST(ActionMachineryResponses, PlainTextsPrintTheirWordsWithDoubleQuotes) {
    struct Case {
        int32_t text_routine;
        const char* printed;
    };
    const Case cases[] = {
        {qv_id_immediately_undo_rule_response_b_text, "You can't \"undo\" what hasn't been done!"},
        {qv_id_immediately_undo_rule_response_f_text, "\"Undo\" capacity exhausted. Sorry!"},
        {qv_id_action_processing_internal_rule_response_j_text,
         "(Since something dramatic has happened, your list of commands has been cut short.)"},
        {qv_id_report_preferring_abbreviated_rule_response_a_text,
         " is now in its \"superbrief\" mode, which always gives short descriptions of locations "
         "(even if you haven't been there before)."},
        {qv_id_print_obituary_headline_rule_response_a_text, " You have died "},
    };
    qv_test_process p;
    qv_capture_story_text(p);
    for (const Case& c : cases) {
        // Each case starts with no paragraph printed and flags at 16, so the check can show that
        // printing a response sets paragraph_printed to 1 and clears the flags.
        qv_write_variable(p, qv_var::paragraph_printed, 0);
        qv_write_variable(p, qv_var::paragraph_flags, 16);
        EXPECT_EQ(text_of(p, c.text_routine, 0), c.printed);
        EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_printed), 1);
        EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_flags), 0);
    }
}

TEST(ActionMachineryResponses, SourceModePrintsTheSourceBetweenDoubleQuotes) {
    struct Case {
        int32_t text_routine;
        const char* source;
    };
    // The source keeps bracketed substitutions, line breaks and single quotes as written. Case f's
    // single quotes are the ones the plain text prints as double quotes.
    const Case cases[] = {
        {qv_id_immediately_undo_rule_response_f_text, "\"'Undo' capacity exhausted. Sorry!\""},
        {qv_id_adjust_light_rule_response_a_text,
         "\"[It] [are] [if story tense is present tense]now [end if]pitch dark in\n"
         "[if story tense is present tense]here[else]there[end if]!\""},
        {qv_id_print_the_final_prompt_rule_response_a_text, "\"> [run paragraph on]\""},
        {qv_id_announce_the_score_rule_response_a_text,
         "\"[if the story has ended]In that game you scored[otherwise]You have so far scored"
         "[end if]\n[score] out of a possible [maximum score], in [turn count] turn[s]\""},
    };
    qv_test_process p;
    qv_capture_story_text(p);
    for (const Case& c : cases) {
        qv_write_variable(p, qv_var::paragraph_printed, 0);
        qv_write_variable(p, qv_var::paragraph_flags, 16);
        EXPECT_EQ(text_of(p, c.text_routine, 1), c.source);
        // The source is printed without any paragraph bookkeeping.
        EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_printed), 0);
        EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_flags), 16);
    }
}

TEST(ActionMachineryResponses, TheScoreLineCountsTurns) {
    qv_test_process p;
    qv_capture_story_text(p);
    qv_write_variable(p, qv_var::score, 25);
    qv_write_variable(p, qv_var::maximum_score, 100);
    // Turn count 1 prints "turn" and 2 prints "turns"; ending_state 3 switches to the wording used
    // once the story has ended.
    qv_write_variable(p, qv_var::turn_count, 1);
    EXPECT_EQ(text_of(p, qv_id_announce_the_score_rule_response_a_text, 0),
              "You have so far scored 25 out of a possible 100, in 1 turn");
    qv_write_variable(p, qv_var::turn_count, 2);
    qv_write_variable(p, qv_var::ending_state, 3);
    EXPECT_EQ(text_of(p, qv_id_announce_the_score_rule_response_a_text, 0),
              "In that game you scored 25 out of a possible 100, in 2 turns");
    // The [s] after [turn count] follows the last number said, which the second call leaves at 2.
    EXPECT_EQ(qv_read_variable(p, qv_var::last_number_said), 2);
}
