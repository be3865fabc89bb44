// The response texts of the out-of-world actions and of the end of play that are
// written by hand (the rest read their declared source).
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/response_text.h"
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "language/responses.h"

namespace {
// Prints the bracketed score-change line: the opening, number_understood in words, then point with
// a plural s decided by that same number, since qv_say_number_in_words has just made it the number
// said last, so 1 gives point and 3 gives points.
void score_change(qv_process* proc, const char* opening) {
    qv_kit::say_text(proc, "[");
    qv_kit::say_text(proc, opening);
    qv_say_number_in_words(proc, qv_read_variable(proc, qv_var::number_understood));
    qv_kit::say_text(proc, " ");
    qv_kit::say_text(proc, "point");
    qv_say_plural_s(proc);
    qv_kit::say_text(proc, ".");
    qv_kit::say_text(proc, "]");
}

// The printed forms of the texts written by hand; their sources are declared with
// the responses.
void print119(qv_process* proc) {
    // The new line comes before the text.
    qv_kit::say_text(proc, "\n");
    qv_kit::say_text(proc, "End of transcript.");
}
void print121(qv_process* proc) {
    // A non-zero ending_state picks the past-tense opening for a finished game.
    qv_kit::say_text(
        proc, qv_read_variable(proc, qv_var::ending_state) != 0 ? "In that game you scored" : "You have so far scored");
    qv_kit::say_text(proc, " ");
    qv_say_number(proc, qv_read_variable(proc, qv_var::score));
    qv_kit::say_text(proc, " out of a possible ");
    qv_say_number(proc, qv_read_variable(proc, qv_var::maximum_score));
    qv_kit::say_text(proc, ", in ");
    qv_say_number(proc, qv_read_variable(proc, qv_var::turn_count));
    // The plural s reads turn_count, the last of the three numbers said: 1 gives turn and 5 gives
    // turns.
    qv_kit::say_text(proc, " turn");
    qv_say_plural_s(proc);
}
void print124(qv_process* proc) { score_change(proc, "Your score has just gone up by "); }
void print125(qv_process* proc) { score_change(proc, "Your score has just gone down by "); }
void print137(qv_process* proc) {
    // The prompt literal is followed by the run paragraph on phrase, with no new line.
    qv_kit::say_text(proc, "> ");
    qv_say_run_paragraph_on(proc);
}

}  // namespace

// Response 119.
int32_t qv_ifn_switch_the_story_transcript_off_rule_response_b_text(qv_process* proc) {
    // In response source mode the quoted declared source prints instead of print119; the same
    // holds for the routines below.
    return qv_kit::response_text(proc, qv_response_source(qv_response::SWITCH_TRANSCRIPT_OFF_R_B), print119);
}
// Response 121.
int32_t qv_ifn_announce_the_score_rule_response_a_text(qv_process* proc) {
    return qv_kit::response_text(proc, qv_response_source(qv_response::ANNOUNCE_SCORE_R_A), print121);
}
// Response 124.
int32_t qv_ifn_announce_the_score_rule_response_d_text(qv_process* proc) {
    return qv_kit::response_text(proc, qv_response_source(qv_response::ANNOUNCE_SCORE_R_D), print124);
}
// Response 125.
int32_t qv_ifn_announce_the_score_rule_response_e_text(qv_process* proc) {
    return qv_kit::response_text(proc, qv_response_source(qv_response::ANNOUNCE_SCORE_R_E), print125);
}
// Response 137.
int32_t qv_ifn_print_the_final_prompt_rule_response_a_text(qv_process* proc) {
    return qv_kit::response_text(proc, qv_response_source(qv_response::print_the_final_prompt_rule_A), print137);
}
