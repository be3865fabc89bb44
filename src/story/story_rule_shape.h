// The common shape of the story's puzzle rules: guards on the player's own
// action, rule tracing, printing with the paragraph flags kept, outcomes, the
// past-action counts of "for the first time" rules, scoring and the adjective
// routines the rules call by id.
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "rules/action_data.h"
#include "rules/rule_kit.h"
#include "language/trace_reasons.h"

namespace qv_story {

// Values of the story kinds posture and concealment.
constexpr int32_t kUpright = 1;
constexpr int32_t kProne = 2;
constexpr int32_t kSeen = 1;
constexpr int32_t kUnseen = 2;

inline int32_t player(qv_process* proc) { return var(proc, qv_var::player); }
inline int32_t noun(qv_process* proc) { return var(proc, qv_var::noun); }
inline int32_t second_noun(qv_process* proc) { return var(proc, qv_var::second_noun); }

// The current action is `action` and the actor is the player.
inline bool players_action(qv_process* proc, int32_t action) {
    return var(proc, qv_var::current_action) == action && var(proc, qv_var::actor) == player(proc);
}

// "Doing something to" object o: the noun is o, as first named in the command.
inline bool doing_something_to(qv_process* proc, int32_t o) {
    int32_t n = noun(proc);
    return n != 0 && n == var(proc, qv_var::action_input_1) && n == o;
}

// A rule that does not apply: the does-not-apply line at tracing level 2; 0. The
// reason is fixed per rule, whichever test failed: the wrong action for the
// Before, Instead and After rules and the check and carry-out rules, the wrong
// context for the every-turn rules with conditions and the visibility rule.
inline int32_t not_applicable(qv_process* proc, int32_t rule, int32_t reason = qv_trace::wrong_action) {
    if (var(proc, qv_var::rule_tracing_level) > 1) qv_fn_DB_Rule(proc, rule, 0, reason);
    return 0;
}

// The applies line, when tracing is on.
inline void applies(qv_process* proc, int32_t rule) {
    if (var(proc, qv_var::rule_tracing_level) != 0) qv_fn_DB_Rule(proc, rule, 0, qv_trace::applies);
}

// An action rule that applies: self becomes the noun, then the applies line.
inline void applies_to_noun(qv_process* proc, int32_t rule) {
    set_var(proc, qv_var::self, noun(proc));
    applies(proc, rule);
}

// Marks text as printed and clears the content-expected paragraph bit.
inline void mark_printed(qv_process* proc) {
    set_var(proc, qv_var::paragraph_printed, 1);
    int32_t flags = var(proc, qv_var::paragraph_flags);
    if (flags & 16) set_var(proc, qv_var::paragraph_flags, flags & ~16);
}

// One piece of text that runs on.
inline void say(qv_process* proc, const char* s) {
    mark_printed(proc);
    qv_print_C_string(proc, s);
}

// One message ended by a new line.
inline void say_line(qv_process* proc, const char* s) {
    say(proc, s);
    qv_print_char(proc, 10);
}

inline void new_line(qv_process* proc) { qv_print_char(proc, 10); }

// The line-break text.
inline void line_break(qv_process* proc) { qv_fn_say_line_break(proc); }

inline void style(qv_process* proc, int32_t what) { qv_styling(proc, QV_STYLE_TYPE, what); }

// A word in bold type, with the paragraph flags kept around each style change.
inline void say_bold(qv_process* proc, const char* s) {
    mark_printed(proc);
    style(proc, QV_TYPE_BOLD);
    say(proc, s);
    mark_printed(proc);
    style(proc, QV_TYPE_ROMAN);
}

inline void key_wait(qv_process* proc) { qv_fn_KeyPause(proc); }

// Prints text property p of object o with self set to o for the printing.
inline void say_property_text(qv_process* proc, int32_t o, int32_t p) {
    int32_t saved = var(proc, qv_var::self);
    set_var(proc, qv_var::self, o);
    qv_fn_TEXT_TY_Say(proc, qv_read_prop_value(proc, o, p));
    set_var(proc, qv_var::self, saved);
}

// Outcomes: an Instead rule that stops fails, an After rule that stops succeeds.
inline int32_t fail(qv_process* proc) {
    qv_fn_RecordRuleOutcome(proc, 2, 0, 0);
    return 1;
}
inline int32_t succeed(qv_process* proc) {
    qv_fn_RecordRuleOutcome(proc, 1, 0, 0);
    return 1;
}

// A rule that applies to the noun and refuses with one message.
inline int32_t refuse_with(qv_process* proc, int32_t rule, const char* text) {
    applies_to_noun(proc, rule);
    say_line(proc, text);
    return fail(proc);
}

// An After rule that applies to the noun and replaces the report with one message.
inline int32_t report_with(qv_process* proc, int32_t rule, const char* text) {
    applies_to_noun(proc, rule);
    say_line(proc, text);
    return succeed(proc);
}

// Tries the player doing action with the nouns given, through all its stages.
inline void try_action(qv_process* proc, int32_t action, int32_t n = 0, int32_t s = 0) {
    qv_fn_TryAction(proc, 0, player(proc), action, n, s, 0);
}

// The same with the action's own report kept quiet and the paragraph state as it was.
inline void silently_try(qv_process* proc, int32_t action, int32_t n = 0, int32_t s = 0) {
    qv_kit::try_silently(proc, 0, player(proc), action, n, s);
}

inline void add_score(qv_process* proc, int32_t points) {
    set_var(proc, qv_var::score, var(proc, qv_var::score) + points);
}

// The past-action condition of pattern n (PAPR1..PAPR39): the pattern holds,
// its count lies between low and high, and it has held during this turn.
inline bool past_action(qv_process* proc, int32_t n, int32_t low, int32_t high) {
    if (qv_call_0(proc, qv_id_PAPR1 + n - 1) == 0) return false;
    int32_t count = qv_read_word(proc, qv_addr::past_action_times, n - 1);
    if (count < low || count > high) return false;
    return qv_read_byte(proc, qv_addr::past_action_now + n - 1) != 0;
}
constexpr int32_t kNoLimit = 0x7fffffff;

// Containment and moving.
inline int32_t container_of(qv_process* proc, int32_t o) { return qv_fn_ContainerOf(proc, o); }
inline int32_t supporter_of(qv_process* proc, int32_t o) { return qv_fn_SupporterOf(proc, o); }
inline int32_t location_of(qv_process* proc, int32_t o) { return qv_fn_LocationOf(proc, o); }
inline int32_t holder_of(qv_process* proc, int32_t o) { return qv_fn_HolderOf(proc, o); }
inline int32_t wearer_of(qv_process* proc, int32_t o) { return qv_fn_WearerOf(proc, o); }
inline void move_to(qv_process* proc, int32_t o, int32_t d) { qv_fn_MoveObject(proc, o, d, 0, 0); }
inline void remove_from_play(qv_process* proc, int32_t o) { qv_fn_RemoveFromPlay(proc, o); }

// Properties: the read with the ownership test, and the checked write.
inline int32_t owned_property(qv_process* proc, int32_t o, int32_t p) {
    return qv_fn_GProperty(proc, qv_kind::object, o, p, 0);
}
inline void write_property(qv_process* proc, int32_t o, int32_t p, int32_t v) {
    qv_fn_WriteGProperty(proc, qv_kind::object, o, p, v);
}

// The room gone from (variable 0) or to (variable 1) of the going action.
inline int32_t going_variable(qv_process* proc, int32_t index) {
    int32_t at = qv_fn_MstVON(proc, qv_action_data::going_frame, index);
    if (at == 0) return 0;
    return qv_read_word(proc, qv_addr::memory_stack, at);
}

// Adjective routines of the story properties, called by id.
inline bool counted(qv_process* proc, int32_t o) { return qv_fn_object_is_counted(proc, o) != 0; }
inline bool uncounted(qv_process* proc, int32_t o) { return qv_fn_object_is_uncounted(proc, o) != 0; }
inline void make_counted(qv_process* proc, int32_t o) { qv_fn_object_now_counted(proc, o); }
inline bool shielded(qv_process* proc, int32_t o) { return qv_fn_object_is_shielded(proc, o) != 0; }
inline bool mobile(qv_process* proc, int32_t o) { return qv_fn_object_is_mobile(proc, o) != 0; }
inline bool blinded(qv_process* proc, int32_t o) { return qv_fn_object_is_blinded(proc, o) != 0; }
inline bool unblinded(qv_process* proc, int32_t o) { return qv_fn_object_is_unblinded(proc, o) != 0; }
inline void make_blinded(qv_process* proc, int32_t o) { qv_fn_object_now_blinded(proc, o); }
inline bool lake_empty(qv_process* proc, int32_t o) { return qv_fn_object_is_empty(proc, o) != 0; }
inline bool lake_full(qv_process* proc, int32_t o) { return qv_fn_object_is_full(proc, o) != 0; }
inline void make_sprayed(qv_process* proc, int32_t o) { qv_fn_object_now_sprayed(proc, o); }

// The shell of a rule with one text local: a text on the block-value stack for
// the kernel's scratch use, around the call of the kernel.
inline int32_t text_local_shell(qv_process* proc, int32_t kernel) {
    int32_t saved = var(proc, qv_var::block_value_stack_pointer);
    qv_fn_StackFrameCreate(proc, 2);
    int32_t frame = var(proc, qv_var::block_value_stack_pointer);
    qv_fn_BlkValueCreate(proc, qv_kind::text, frame);
    int32_t result = qv_call_0(proc, kernel);
    if (frame != 0) qv_fn_BlkValueFree(proc, frame);
    set_var(proc, qv_var::block_value_stack_pointer, saved);
    return result;
}

// The scratch text of the innermost shell.
inline int32_t shell_text(qv_process* proc) { return var(proc, qv_var::block_value_stack_pointer); }

// Copies the constant text at `constant` into text property p of object o,
// expanding it first into the shell's scratch text if it is perishable.
inline void copy_text_property_in_shell(qv_process* proc, int32_t o, int32_t p, int32_t constant) {
    int32_t text = qv_fn_TEXT_TY_ExpandIfPerishable(proc, shell_text(proc), constant);
    qv_fn_BlkValueCopy(proc, qv_read_prop_value(proc, o, p), text);
}

// Copies the constant text at `constant` into text property p of object o.
inline void copy_text_property(qv_process* proc, int32_t o, int32_t p, int32_t constant) {
    qv_fn_BlkValueCopy(proc, qv_read_prop_value(proc, o, p), constant);
}

}  // namespace qv_story
