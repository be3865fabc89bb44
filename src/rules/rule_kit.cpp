// The rule kit's routines that are more than one call.
#include "rules/rule_kit.h"

#include <cstdio>
#include <string>

#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "language/responses.h"

namespace qv_kit {

// ---- Action variables on the memory stack --------------------------------------

int32_t action_var(qv_process* proc, int32_t frame, int32_t offset) {
    // The index comes from qv_fn_MstVO, which raises a run-time problem when the frame is missing.
    return qv_read_word(proc, qv_addr::memory_stack, action_var_index(proc, frame, offset));
}

void set_action_var(qv_process* proc, int32_t frame, int32_t offset, int32_t value) {
    const int32_t index = action_var_index(proc, frame, offset);
    // Index 0 is the memory stack's end marker, so a missing frame leaves it unwritten.
    if (index != 0) qv_write_word(proc, qv_addr::memory_stack, index, value);
}

int32_t action_var_if_any(qv_process* proc, int32_t frame, int32_t offset) {
    // qv_fn_MstVON answers 0 for a missing frame without raising a problem, and that 0 is returned
    // as the value rather than used as an index.
    const int32_t index = qv_fn_MstVON(proc, frame, offset);
    if (index == 0) return 0;
    return qv_read_word(proc, qv_addr::memory_stack, index);
}

// ---- Does this rule apply ------------------------------------------------------

void trace_rule_line(qv_process* proc, int32_t rule, int32_t reason) { qv_fn_DB_Rule(proc, rule, 0, reason); }

void trace_applies(qv_process* proc, int32_t rule) {
    // Any non-zero tracing level shows applies lines; level 1 shows only these, since
    // does-not-apply lines need level 2.
    if (var(proc, qv_var::rule_tracing_level) != 0) trace_rule_line(proc, rule, qv_trace::applies);
}

void trace_does_not_apply(qv_process* proc, int32_t rule, int32_t reason) {
    if (var(proc, qv_var::rule_tracing_level) > 1) trace_rule_line(proc, rule, reason);
}

bool applies(qv_process* proc, int32_t rule, bool holds, int32_t reason) {
    // A false holds traces the reason and returns before any applies line.
    if (!holds) {
        trace_does_not_apply(proc, rule, reason);
        return false;
    }
    trace_applies(proc, rule);
    return true;
}

bool applies_to_noun(qv_process* proc, int32_t rule, bool holds, int32_t reason) {
    if (!holds) {
        trace_does_not_apply(proc, rule, reason);
        return false;
    }
    // self is set before the applies line, so it already holds the noun while the trace prints and
    // while the rule body runs.
    set_var(proc, qv_var::self, noun(proc));
    trace_applies(proc, rule);
    return true;
}

bool for_player(qv_process* proc, int32_t rule, bool holds, int32_t reason) {
    // Both tests feed one condition, so a wrong actor and a false holds are traced with the same
    // reason.
    return applies(proc, rule, actor_is_player(proc) && holds, reason);
}

bool for_any_actor(qv_process* proc, int32_t rule, bool holds) {
    // Any non-zero action_requester makes the rule not apply, traced as the wrong action.
    return applies_to_noun(proc, rule, var(proc, qv_var::action_requester) == 0 && holds, qv_trace::wrong_action);
}

bool for_any_actor(qv_process* proc, int32_t rule, noun_test test) {
    return for_any_actor(proc, rule, test != noun_test::thing || is_a(proc, noun(proc), qv_class::thing));
}

// ---- Outcomes ------------------------------------------------------------------

int32_t succeed(qv_process* proc) {
    // Success is recorded with no value; the 1 is the rule's stopping result.
    qv_fn_RecordRuleOutcome(proc, QV_OUTCOME_SUCCESS, 0, 0);
    return 1;
}

int32_t fail(qv_process* proc) {
    qv_fn_RecordRuleOutcome(proc, QV_OUTCOME_FAILURE, 0, 0);
    return 1;
}

int32_t rulebook_succeeds(qv_process* proc) {
    qv_fn_RulebookSucceeds(proc, 0, 0);
    return 1;
}

int32_t rulebook_fails(qv_process* proc) {
    qv_fn_RulebookFails(proc, 0, 0);
    return 1;
}

int32_t refuse_with_response(qv_process* proc, qv_response::value r, bool reset_subject) {
    // For another actor the refusal prints nothing but still returns 1, so the action stops for
    // that actor too.
    if (!actor_is_player(proc)) return 1;
    if (reset_subject) set_var(proc, qv_var::regarding_object, 0);
    say_response_line(proc, r);
    return 1;
}

int32_t refuse_with_text(qv_process* proc, int32_t rule, const char* text) {
    // holds defaults to true, so this always sets self to the noun and takes the applies path; its
    // result is unused.
    applies_to_noun(proc, rule);
    say_text_line(proc, text);
    return fail(proc);
}

int32_t succeed_with_text(qv_process* proc, int32_t rule, const char* text) {
    applies_to_noun(proc, rule);
    say_text_line(proc, text);
    return succeed(proc);
}

int32_t redirect_to(qv_process* proc, int32_t rule, int32_t action, int32_t n, int32_t s) {
    applies_to_noun(proc, rule);
    // The replacement action runs through all its stages before failure is recorded for this rule.
    try_for_player(proc, action, n, s);
    return fail(proc);
}

// ---- Rule records --------------------------------------------------------------

int32_t run_check(qv_process* proc, const check_rule& rule) {
    // A 0 result means the check did not refuse.
    if (!for_any_actor(proc, rule.fid, rule.test)) return 0;
    if (!rule.refuses(proc)) return 0;
    return refuse_with_response(proc, rule.response, rule.reset_subject);
}

int32_t run_report(qv_process* proc, const report_rule& rule) {
    if (!for_any_actor(proc, rule.fid, rule.test)) return 0;
    const bool silent = var(proc, qv_var::keep_silent) != 0;
    // every_actor says response A to anyone, unless keep_silent is set.
    if (rule.form == report_form::every_actor) {
        if (!silent) say_response_line(proc, rule.response);
        return 0;
    }
    // For the player keep_silent suppresses the line, and the subject is reset only when the
    // record asks.
    if (actor_is_player(proc)) {
        if (silent) return 0;
        if (rule.reset_subject) set_var(proc, qv_var::regarding_object, 0);
        say_response_line(proc, rule.response);
        return 0;
    }
    // Other actors hear the response after A whatever keep_silent holds: with player_or_other an
    // unseen actor still gets B, while player_or_visible returns first when the actor is not
    // visible.
    if (rule.form == report_form::player_or_visible && qv_fn_thing_is_visible(proc, actor(proc)) == 0) return 0;
    say_response_line(proc, qv_response_after(rule.response));
    // Every path returns 0, so a report rule run this way never stops its rulebook.
    return 0;
}

int32_t run_blocked_report(qv_process* proc, int32_t fid, qv_response::value response) {
    if (!for_any_actor(proc, fid, noun_test::thing)) return 0;
    // The subject is always reset before the response.
    return refuse_with_response(proc, response, true);
}

// ---- World queries -------------------------------------------------------------

int32_t count_on(qv_process* proc, int32_t supporter) {
    // Anything that is not a supporter with an object id of 2 or more counts 0 things.
    if (!(supporter >= 2 && qv_is_object_id(supporter) && is_a(proc, supporter, qv_class::supporter))) return 0;
    int32_t count = 0;
    // The scan runs up from id 1 and stops at the first id that qv_is_object_id rejects; ids of
    // other metaclasses are skipped.
    for (int32_t o = 1; qv_is_object_id(o); ++o) {
        if (qv_metaclass(proc, o) != qv_obj::metaclass_object) continue;
        if (qv_parent(proc, o) == supporter && is_a(proc, o, qv_class::thing)) ++count;
    }
    return count;
}

int32_t count_in(qv_process* proc, int32_t holder) {
    int32_t count = 0;
    // Only the holder's direct contents are walked, and only things among them are counted.
    for (int32_t o = next_in(proc, holder, 0); o != 0; o = next_in(proc, holder, o))
        if (is_thing_object(proc, o)) ++count;
    return count;
}

int32_t count_carried(qv_process* proc, int32_t person) {
    if (person == 0 || !is_a(proc, person, qv_class::person)) return 0;
    int32_t count = 0;
    // Every slot below QV_OBJECT_SLOTS is scanned; worn items are skipped, so a person wearing a
    // hat and holding a key counts 1.
    for (int32_t o = 1; o < QV_OBJECT_SLOTS; ++o) {
        if (qv_metaclass(proc, o) != qv_obj::metaclass_object) continue;
        if (qv_parent(proc, o) != person) continue;
        if (flag(proc, o, qv_prop::worn)) continue;
        if (is_a(proc, o, qv_class::thing)) ++count;
    }
    return count;
}

// ---- Say -----------------------------------------------------------------------

void say_text_line(qv_process* proc, const char* text) {
    say_text(proc, text);
    new_line(proc);
}

void say_text_value(qv_process* proc, int32_t value) {
    mark_paragraph_printed(proc);
    print_text_value(proc, value);
}

void say_response(qv_process* proc, qv_response::value r) { say_text_value(proc, r); }

void say_response_line(qv_process* proc, qv_response::value r) {
    say_response(proc, r);
    new_line(proc);
}

void say_text_value_as(qv_process* proc, int32_t o, int32_t value) {
    const int32_t self = var(proc, qv_var::self);
    // self is restored afterwards, so the caller's self survives the printing.
    set_var(proc, qv_var::self, o);
    mark_paragraph_printed(proc);
    print_text_value(proc, value);
    set_var(proc, qv_var::self, self);
}

void say_bold(qv_process* proc, const char* text) {
    // The paragraph is marked before each style change, once before bold and once before roman.
    mark_paragraph_printed(proc);
    bold(proc);
    say_text(proc, text);
    mark_paragraph_printed(proc);
    roman(proc);
}

void say_the(qv_process* proc, int32_t o) {
    mark_paragraph_printed(proc);
    print_the(proc, o);
}

void say_The(qv_process* proc, int32_t o) {
    mark_paragraph_printed(proc);
    print_The(proc, o);
}

void say_bare(qv_process* proc, int32_t o) {
    mark_paragraph_printed(proc);
    print_bare_name(proc, o);
}

void say_verb(qv_process* proc, int32_t conjugation_id, int32_t form) {
    mark_paragraph_printed(proc);
    // The paragraph is marked before the conjugation routine prints; the person comes from
    // qv_fn_PNToVP with 0.
    const int32_t person = qv_fn_PNToVP(proc, 0);
    qv_call_3(proc, conjugation_id, form, person, var(proc, qv_var::story_tense));
}

void say_modal(qv_process* proc, int32_t modal_id, int32_t following_id, int32_t form) {
    mark_paragraph_printed(proc);
    const int32_t person = qv_fn_PNToVP(proc, 0);
    qv_call_4(proc, modal_id, form, person, var(proc, qv_var::story_tense), following_id);
}

void say_phrase(qv_process* proc, int32_t id) {
    mark_paragraph_printed(proc);
    qv_call_0(proc, id);
}

void say_we(qv_process* proc) { say_phrase(proc, qv_id_say_we_capitalised); }
void say_we_lower(qv_process* proc) { say_phrase(proc, qv_id_say_we); }

void mark_printed_keeping_flags(qv_process* proc) { set_var(proc, qv_var::paragraph_printed, 1); }

void say_line_keeping_flags(qv_process* proc, const char* text) {
    mark_printed_keeping_flags(proc);
    // print_raw takes no say step, so paragraph_flags stays as it was.
    print_raw(proc, text);
    new_line(proc);
}

// ---- Print ---------------------------------------------------------------------

void print_text_property(qv_process* proc, int32_t o, int32_t p) {
    const int32_t self = var(proc, qv_var::self);
    set_var(proc, qv_var::self, o);
    print_text_value(proc, prop(proc, o, p));
    set_var(proc, qv_var::self, self);
}

void print_response_for(qv_process* proc, int32_t value, int32_t p1, int32_t p2) {
    // Letter A is upper case, so response_routine prints the single value.
    response_routine(proc, 'A', p1, p2, {value});
}

// ---- Breaks and styles ---------------------------------------------------------

void clarification_break(qv_process* proc) {
    new_line(proc);
    // Zeroing both after the new line leaves the paragraph state as if nothing had been printed.
    set_var(proc, qv_var::paragraph_printed, 0);
    set_var(proc, qv_var::paragraph_flags, 0);
}

void set_glk_style(qv_process* proc, int32_t style) { qv_call_glk_no_result(proc, qv_glk::set_style, {style}); }

// ---- Response texts ------------------------------------------------------------

bool in_source_mode(qv_process* proc, const char* source) {
    if (var(proc, qv_var::response_source_mode) == 0) return false;
    // The source is wrapped in double quotes, so a source Hello prints as "Hello"; true tells the
    // caller to print nothing else.
    const std::string quoted = std::string("\"") + source + "\"";
    print_raw(proc, quoted.c_str());
    return true;
}

int32_t response_text(qv_process* proc, const char* source, void (*print)(qv_process*)) {
    if (!in_source_mode(proc, source)) print(proc);
    return 1;
}

int32_t literal_response(qv_process* proc, const char* text) {
    if (!in_source_mode(proc, text)) say_text(proc, text);
    return 1;
}

int32_t response_routine(qv_process* proc, int32_t letter, int32_t p1, int32_t p2,
                         std::initializer_list<int32_t> values) {
    // The lambda reads values by position k; it captures by reference, and values lives for the
    // whole call.
    return qv_respond_by_letter(proc, letter, p1, p2, static_cast<int32_t>(values.size()),
                                [&](int32_t k) { return values.begin()[k]; });
}

void regarding(qv_process* proc, int32_t o) { qv_set_regarding(proc, o, 1, -1); }

// ---- Tries ---------------------------------------------------------------------

void try_for_player(qv_process* proc, int32_t action, int32_t n, int32_t s) {
    qv_fn_TryAction(proc, 0, player(proc), action, n, s, 0);
}

void try_silently(qv_process* proc, int32_t requester, int32_t actor, int32_t action, int32_t n, int32_t s) {
    const int32_t silent = var(proc, qv_var::keep_silent);
    const int32_t printed = var(proc, qv_var::paragraph_printed);
    int32_t flags = var(proc, qv_var::paragraph_flags);
    // The tried action starts with keep_silent on and a fresh paragraph state.
    set_var(proc, qv_var::keep_silent, 1);
    set_var(proc, qv_var::paragraph_printed, 0);
    set_var(proc, qv_var::paragraph_flags, 0);
    qv_fn_TryAction(proc, requester, actor, action, n, s, 0);
    divide_paragraph(proc);
    // A paragraph completed inside the try adds the completed bit to the saved flags; the rest of
    // the state goes back to its values before the try.
    if (var(proc, qv_var::paragraph_saved_completed) != 0) flags |= qv_para::completed;
    set_var(proc, qv_var::paragraph_flags, flags);
    set_var(proc, qv_var::paragraph_printed, printed);
    set_var(proc, qv_var::keep_silent, silent);
}

int32_t take_off_worn_noun(qv_process* proc, qv_response::value r, told who) {
    if (wearer_of(proc, noun(proc)) != actor(proc)) return 0;
    // With told::player_only, another actor's implicit taking off is announced to no one.
    if (who == told::every_actor || actor_is_player(proc)) say_response(proc, r);
    try_silently_for_actor(proc, qv_action::taking_off, noun(proc));
    // 1 means the noun is still worn after the try, so the caller can stop; 0 after a successful
    // taking off.
    return wearer_of(proc, noun(proc)) == actor(proc) ? 1 : 0;
}

// ---- Past actions --------------------------------------------------------------

bool past_action(qv_process* proc, int32_t n, int32_t low, int32_t high) {
    // Pattern routine n is called first; when it answers 0, neither the count nor the turn byte is
    // read.
    if (qv_call_0(proc, qv_read_word(proc, qv_addr::past_action_routines, n)) == 0) return false;
    const int32_t count = qv_read_word(proc, qv_addr::past_action_times, n);
    // Both bounds are inclusive: low 2 and high no_limit accept a count of 2 or 3 but not 1.
    if (count < low || count > high) return false;
    // A pattern that held in earlier turns but not during this one still fails here.
    return qv_read_byte(proc, qv_addr::past_action_now + n) != 0;
}

// ---- Frames --------------------------------------------------------------------

int32_t with_body_frame(qv_process* proc, int32_t body_id) {
    // The three values are pushed before the frame is made and pulled afterwards in reverse order,
    // so the body's changes to them are undone.
    qv_push(proc, var(proc, qv_var::block_value_stack_pointer));
    qv_push(proc, var(proc, qv_var::phrase_parameter_1));
    qv_push(proc, var(proc, qv_var::phrase_parameter_2));
    qv_fn_StackFrameCreate(proc, 0);
    const int32_t result = qv_call_0(proc, body_id);
    set_var(proc, qv_var::phrase_parameter_2, qv_pull(proc));
    set_var(proc, qv_var::phrase_parameter_1, qv_pull(proc));
    set_var(proc, qv_var::block_value_stack_pointer, qv_pull(proc));
    return result;
}

int32_t text_local_shell(qv_process* proc, int32_t kernel) {
    // The pointer is saved before the frame is created and restored after the scratch text is
    // freed.
    const int32_t saved = var(proc, qv_var::block_value_stack_pointer);
    qv_fn_StackFrameCreate(proc, 2);
    const int32_t frame = var(proc, qv_var::block_value_stack_pointer);
    qv_fn_BlkValueCreate(proc, qv_kind::text, frame);
    const int32_t result = qv_call_0(proc, kernel);
    if (frame != 0) qv_fn_BlkValueFree(proc, frame);
    set_var(proc, qv_var::block_value_stack_pointer, saved);
    return result;
}

void copy_text_property(qv_process* proc, int32_t o, int32_t p, int32_t constant) {
    qv_fn_BlkValueCopy(proc, prop(proc, o, p), constant);
}

void copy_text_property_in_shell(qv_process* proc, int32_t o, int32_t p, int32_t constant) {
    // A perishable constant is expanded into the innermost shell's scratch text before the copy.
    const int32_t text = qv_fn_TEXT_TY_ExpandIfPerishable(proc, shell_text(proc), constant);
    qv_fn_BlkValueCopy(proc, prop(proc, o, p), text);
}

// ---- Machinery -----------------------------------------------------------------

int32_t call(qv_process* proc, int32_t id, std::initializer_list<int32_t> args) {
    int32_t words[QV_ARGUMENT_WORDS] = {};
    int32_t n = 0;
    for (int32_t a : args) {
        // Arguments past QV_ARGUMENT_WORDS are dropped and unused words stay 0; with three
        // arguments n is 3.
        if (n == QV_ARGUMENT_WORDS) break;
        words[n++] = a;
    }
    return qv_gen_call(proc, id, words, n);
}

void write_notice(qv_process*, const char* operation) {
    // Flushing before and after keeps the notice in order with anything else written to stdout.
    std::fflush(stdout);
    std::printf("(%s is not implemented in this program.)\n", operation);
    std::fflush(stdout);
}

}  // namespace qv_kit
