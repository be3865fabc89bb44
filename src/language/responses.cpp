// Responses: issuing a response through its activity, the standard issuing rule,
// the printing of a response's name, and the response routines of the rules
// written at library level, which map a letter to one of the rule's responses.
#include "qv_names.h"
#include "io/print.h"
#include "language/language.h"
#include "language/responses.h"
#include "qv_routines.h"
#include "runtime/memory.h"

namespace {

// Puts the three regarding variables into a fixed starting state: object 0, count 1, marker -1.
// Whatever prints a response next then starts from that state, not from what the previous text
// left behind. The activity wrapper and the standard issuing rule each call this before they
// print.
void set_singular_subject(qv_process* proc) {
    qv_write_variable(proc, qv_var::regarding_object, 0);
    qv_write_variable(proc, qv_var::regarding_count, 1);
    qv_write_variable(proc, qv_var::regarding_marker, -1);
}

// The response routine of a rule written at library level: the responses of `rule`
// have the letters A onwards.
int32_t qv_response_routine(qv_process* proc, int32_t rule, int32_t letter, int32_t a, int32_t b) {
    // A rule with no owner record gets first 0 and last -1, which is a count of 0. Every letter
    // then falls outside the window, and qv_respond_by_letter returns 0 without printing. With
    // first 12 and last 14 the count is 3, and letter B gives k 1, the value of response 13.
    const qv_response_owner* owner = qv_response_owner_by_rule(rule);
    const int32_t first = owner != nullptr ? owner->first : 0;
    const int32_t last = owner != nullptr ? owner->last : -1;
    return qv_respond_by_letter(proc, letter, a, b, last - first + 1,
                                [&](int32_t k) { return qv_response_value(proc, first + k); });
}

}  // namespace

int32_t qv_respond_by_letter(qv_process* proc, int32_t letter, int32_t a, int32_t b, int32_t count,
                             const std::function<int32_t(int32_t)>& value_of) {
    // The rule's letters form a window of count letters starting at A, or at a. With count 3, A to
    // C issue the response and a to c only name it. D, d or any other character returns 0 at once,
    // before any variable is touched.
    const bool upper = letter >= 'A' && letter < 'A' + count;
    const bool lower = letter >= 'a' && letter < 'a' + count;
    if (!upper && !lower) return 0;
    // The value is looked up for either case, so a lower-case letter still returns the response's
    // value even though nothing prints.
    const int32_t value = value_of(upper ? letter - 'A' : letter - 'a');
    const int32_t noun = qv_read_variable(proc, qv_var::noun);
    const int32_t second_noun = qv_read_variable(proc, qv_var::second_noun);
    const int32_t number = qv_read_variable(proc, qv_var::number_understood);
    // During the print, a serves as both the noun and the number understood, and b as the second
    // noun, so the text's substitutions see the routine's arguments. All three are written and
    // restored even when nothing prints.
    qv_write_variable(proc, qv_var::noun, a);
    qv_write_variable(proc, qv_var::second_noun, b);
    qv_write_variable(proc, qv_var::number_understood, a);
    if (upper) qv_fn_TEXT_TY_Say(proc, value);
    // Restored after the print, so the caller gets back its own noun, second noun and number
    // understood.
    qv_write_variable(proc, qv_var::noun, noun);
    qv_write_variable(proc, qv_var::second_noun, second_noun);
    qv_write_variable(proc, qv_var::number_understood, number);
    return value;
}

// Keeps the regarding variables on the stack across the issuing activity, so nothing the activity
// does to them lasts past it.
int32_t qv_ifn_ResponseViaActivity(qv_process* proc, int32_t r) {
    qv_push(proc, qv_read_variable(proc, qv_var::regarding_object));
    qv_push(proc, qv_read_variable(proc, qv_var::regarding_count));
    qv_push(proc, qv_read_variable(proc, qv_var::regarding_marker));
    // Taken after the three pushes. Resetting to it drops anything the activity left on the stack,
    // so the pulls below find exactly the saved values.
    const int32_t saved_pointer = proc->state.stack_pointer;
    set_singular_subject(proc);
    qv_fn_CarryOutActivity(proc, qv_activity::issuing_the_response_text, r);
    proc->state.stack_pointer = saved_pointer;
    // Pulled in the reverse order of the pushes: marker, then count, then object.
    qv_write_variable(proc, qv_var::regarding_marker, qv_pull(proc));
    qv_write_variable(proc, qv_var::regarding_count, qv_pull(proc));
    qv_write_variable(proc, qv_var::regarding_object, qv_pull(proc));
    return 1;
}

// The rulebook parameter is the response number, and the response-texts table is read at word r-1.
// Response 1 is therefore word 0, and response 5 prints word 4.
int32_t qv_ifn_STANDARD_RESPONSE_ISSUING_R(qv_process* proc) {
    set_singular_subject(proc);
    const int32_t r = qv_read_variable(proc, qv_var::rulebook_parameter);
    qv_fn_TEXT_TY_Say(proc, qv_read_word(proc, qv_addr::response_texts, r - 1));
    return 1;
}

// Unlike qv_ifn_ResponseViaActivity, this saves nothing around the activity and returns 0.
int32_t qv_ifn_issue_response_text(qv_process* proc, int32_t r) {
    qv_fn_CarryOutActivity(proc, qv_activity::issuing_the_response_text, r);
    return 0;
}

// The letter is counted from the owner's first response: with first 12, response 14 prints the
// rule, then " response (C)". A response with no owner prints nothing. Both paths return 1.
int32_t qv_ifn_PrintResponse(qv_process* proc, int32_t r) {
    const qv_response_owner* owner = qv_response_owner_of(r);
    if (owner == nullptr) return 1;
    qv_fn_RulePrintingRule(proc, owner->rule);
    qv_print_C_string(proc, " response (");
    qv_print_char(proc, 'A' + r - owner->first);
    qv_print_char(proc, ')');
    return 1;
}

// Each routine of this kind passes its own rule id, with the letter and both values unchanged, to
// qv_response_routine. The routines differ only in the rule.
int32_t qv_ifn_ADJUST_LIGHT_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_ADJUST_LIGHT_R, letter, first, second);
}

int32_t qv_ifn_ACCESS_THROUGH_BARRIERS_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_ACCESS_THROUGH_BARRIERS_R, letter, first, second);
}

int32_t qv_ifn_CANT_REACH_INSIDE_CLOSED_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_CANT_REACH_INSIDE_CLOSED_R, letter, first, second);
}

int32_t qv_ifn_CANT_REACH_INSIDE_ROOMS_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_CANT_REACH_INSIDE_ROOMS_R, letter, first, second);
}

int32_t qv_ifn_CANT_REACH_OUTSIDE_CLOSED_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_CANT_REACH_OUTSIDE_CLOSED_R, letter, first, second);
}

int32_t qv_ifn_PARSER_ERROR_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_PARSER_ERROR_INTERNAL_R, letter, first, second);
}

int32_t qv_ifn_PARSER_N_ERROR_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_PARSER_N_ERROR_INTERNAL_R, letter, first, second);
}

int32_t qv_ifn_DARKNESS_NAME_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_DARKNESS_NAME_INTERNAL_R, letter, first, second);
}

int32_t qv_ifn_PARSER_COMMAND_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_PARSER_COMMAND_INTERNAL_R, letter, first, second);
}

int32_t qv_ifn_PARSER_CLARIF_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_PARSER_CLARIF_INTERNAL_R, letter, first, second);
}

int32_t qv_ifn_YES_OR_NO_QUESTION_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_YES_OR_NO_QUESTION_INTERNAL_R, letter, first, second);
}

int32_t qv_ifn_PRINT_PROTAGONIST_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_PRINT_PROTAGONIST_INTERNAL_R, letter, first, second);
}

int32_t qv_ifn_ANNOUNCE_SCORE_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_ANNOUNCE_SCORE_R, letter, first, second);
}

int32_t qv_ifn_REP_PREFER_ABBREVIATED_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_REP_PREFER_ABBREVIATED_R, letter, first, second);
}

int32_t qv_ifn_REP_PREFER_UNABBREVIATED_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_REP_PREFER_UNABBREVIATED_R, letter, first, second);
}

int32_t qv_ifn_REP_PREFER_SOMETIMES_ABBR_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_REP_PREFER_SOMETIMES_ABBR_R, letter, first, second);
}

int32_t qv_ifn_REP_SWITCH_NOTIFY_ON_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_REP_SWITCH_NOTIFY_ON_R, letter, first, second);
}

int32_t qv_ifn_REP_SWITCH_NOTIFY_OFF_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_REP_SWITCH_NOTIFY_OFF_R, letter, first, second);
}

int32_t qv_ifn_ANNOUNCE_PRONOUN_MEANINGS_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, qv_id_ANNOUNCE_PRONOUN_MEANINGS_R, letter, first, second);
}
