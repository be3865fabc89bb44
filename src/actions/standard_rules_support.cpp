/*
 * Implements the shared helpers that the standard action rules call. It holds the rule prologues,
 * which decide whether a rule applies and write tracing lines according to the rule-tracing level,
 * and the response output, where every printing piece first runs say_step so that
 * paragraph_printed and the content-expected bit follow what was printed. It also holds the
 * article, verb and pronoun pieces of response texts, a frame wrapper that saves and restores the
 * block-value stack pointer and phrase parameters around a body routine, access to action
 * variables through the memory stack, and counts of things on a supporter or in a holder.
 */
#include "actions/standard_rules_support.h"

#include <string>
#include "qv_names.h"
#include "rules/rules_support.h"

namespace qv_act {

void trace(qv_process* proc, int32_t rule, int32_t reason) { qv_fn_DB_Rule(proc, rule, 0, reason); }

// A nonzero action_requester or a false extra rejects the rule. A rejection is traced only at
// tracing level 2 or more, with the wrong-action reason, and an applying rule is traced at level 1
// or more.
bool applies_for_any_actor(qv_process* proc, int32_t rule, bool extra) {
    const int32_t level = var(proc, qv_var::rule_tracing_level);
    if (var(proc, qv_var::action_requester) != 0 || !extra) {
        if (level >= 2) trace(proc, rule, qv_trace::wrong_action);
        return false;
    }
    // Only an applying rule sets self, so a rejected rule leaves self as it was.
    set_var(proc, qv_var::self, noun(proc));
    if (level >= 1) trace(proc, rule, qv_trace::applies);
    return true;
}

// Unlike the any-actor prologue, this traces the caller's reason on rejection, which defaults to
// wrong_actor, and it never touches self.
bool applies_for_player(qv_process* proc, int32_t rule, int32_t reason, bool extra) {
    const int32_t level = var(proc, qv_var::rule_tracing_level);
    if (!actor_is_player(proc) || !extra) {
        if (level >= 2) trace(proc, rule, reason);
        return false;
    }
    if (level >= 1) trace(proc, rule, qv_trace::applies);
    return true;
}

// Only the content-expected bit is cleared, and only if it is set, so every other bit of
// paragraph_flags stays as it was.
void say_step(qv_process* proc) {
    set_var(proc, qv_var::paragraph_printed, 1);
    const int32_t flags = var(proc, qv_var::paragraph_flags);
    if ((flags & qv_para::content_expected) != 0) set_var(proc, qv_var::paragraph_flags, flags & ~qv_para::content_expected);
}

void say_response(qv_process* proc, qv_response::value r) {
    say_step(proc);
    qv_fn_TEXT_TY_Say(proc, r);
}

// Character 10 is the line feed.
void new_line(qv_process* proc) { qv_print_char(proc, 10); }

void say_response_line(qv_process* proc, qv_response::value r) {
    say_response(proc, r);
    new_line(proc);
}

void lit(qv_process* proc, const char* text) {
    say_step(proc);
    qv_print_C_string(proc, text);
}

void set_called(qv_process* proc, int32_t word, int32_t value) {
    qv_write_word(proc, qv_addr::called_variables, word, value);
}

// Reads back what set_called stored, so a response text can fetch the object that its rule put in
// word 0 or 1 before saying the response.
int32_t called(qv_process* proc, int32_t word) { return qv_read_word(proc, qv_addr::called_variables, word); }

// When response_source_mode is nonzero, the source is printed wrapped in double quotes instead of
// the text, and true tells the caller to stop. For example, a source of [the noun] prints "[the
// noun]" with the quote marks.
bool source_mode(qv_process* proc, const char* source) {
    if (var(proc, qv_var::response_source_mode) == 0) return false;
    const std::string quoted = std::string("\"") + source + "\"";
    qv_print_C_string(proc, quoted.c_str());
    return true;
}

void say_the(qv_process* proc, int32_t o) {
    say_step(proc);
    qv_fn_DefArt(proc, o);
}

void say_The(qv_process* proc, int32_t o) {
    say_step(proc);
    qv_fn_CDefArt(proc, o);
}

// indefinite_mode is set to -1 only while the name prints, then the saved value is restored, so
// the caller's article mode survives.
void say_bare(qv_process* proc, int32_t o) {
    say_step(proc);
    const int32_t mode = var(proc, qv_var::indefinite_mode);
    set_var(proc, qv_var::indefinite_mode, -1);
    qv_fn_PSN__(proc, o);
    set_var(proc, qv_var::indefinite_mode, mode);
}

void say_verb(qv_process* proc, int32_t conjugation_id, int32_t form) {
    say_step(proc);
    // The person comes from PNToVP(0). The conjugation routine then gets the form (default -1),
    // that person and the story tense.
    const int32_t person = qv_fn_PNToVP(proc, 0);
    qv_call_3(proc, conjugation_id, form, person, var(proc, qv_var::story_tense));
}

void say_modal(qv_process* proc, int32_t modal_id, int32_t following_id, int32_t form) {
    say_step(proc);
    const int32_t person = qv_fn_PNToVP(proc, 0);
    qv_call_4(proc, modal_id, form, person, var(proc, qv_var::story_tense), following_id);
}

void say_phrase(qv_process* proc, int32_t id) {
    say_step(proc);
    qv_call_0(proc, id);
}

void say_we(qv_process* proc) { say_phrase(proc, qv_id_say_we_capitalised); }
void say_we_lower(qv_process* proc) { say_phrase(proc, qv_id_say_we); }

// The regarding state is set to this single object, with count 1 and marker -1, for the pieces of
// the response that follow.
void regarding(qv_process* proc, int32_t o) {
    set_var(proc, qv_var::regarding_object, o);
    set_var(proc, qv_var::regarding_count, 1);
    set_var(proc, qv_var::regarding_marker, -1);
}

// Unlike say_step, this resets paragraph_printed and all paragraph flags to 0 after ending the
// line.
void clarification_break(qv_process* proc) {
    new_line(proc);
    set_var(proc, qv_var::paragraph_printed, 0);
    set_var(proc, qv_var::paragraph_flags, 0);
}

void silent_try(qv_process* proc, int32_t a, int32_t n) { qv_rules::try_silently(proc, 0, actor(proc), a, n); }

// The response is said only for the player, but the silent taking off is tried for any actor. The
// result is 1 when the actor is still the wearer afterwards, that is, when taking it off did not
// succeed.
int32_t take_off_first(qv_process* proc, qv_response::value r) {
    if (actor_is_player(proc)) say_response(proc, r);
    silent_try(proc, qv_action::taking_off, noun(proc));
    return wearer_of(proc, noun(proc)) == actor(proc) ? 1 : 0;
}

// Three values are pushed and pulled back in reverse order after the body runs, so the body must
// leave the stack balanced. The body's result is returned unchanged.
int32_t with_body_frame(qv_process* proc, int32_t body_id) {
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

int32_t action_var(qv_process* proc, int32_t frame, int32_t offset) {
    return qv_read_word(proc, qv_addr::memory_stack, qv_fn_MstVO(proc, frame, offset));
}

void set_action_var(qv_process* proc, int32_t frame, int32_t offset, int32_t value) {
    const int32_t index = qv_fn_MstVO(proc, frame, offset);
    // The value is written only when MstVO gives a nonzero index.
    if (index != 0) qv_write_word(proc, qv_addr::memory_stack, index, value);
}

int32_t count_on(qv_process* proc, int32_t r) {
    // Anything that is not an object id of 2 or more of kind supporter gives 0. Otherwise every id
    // from 1 is scanned, and only real objects of kind thing whose parent is r are counted.
    if (!(r >= 2 && qv_is_object_id(r) && is(proc, r, qv_class::supporter))) return 0;
    int32_t count = 0;
    for (int32_t o = 1; qv_is_object_id(o); ++o) {
        if (qv_metaclass(proc, o) != qv_obj::metaclass_object) continue;
        if (qv_parent(proc, o) == r && is(proc, o, qv_class::thing)) ++count;
    }
    return count;
}

int32_t count_in(qv_process* proc, int32_t r) {
    int32_t count = 0;
    // Walks r's contents by feeding each result of next_in back in, starting from 0, until it
    // gives 0. Only thing objects are counted.
    for (int32_t o = next_in(proc, r, 0); o != 0; o = next_in(proc, r, o))
        if (is_thing_object(proc, o)) ++count;
    return count;
}

}  // namespace qv_act
