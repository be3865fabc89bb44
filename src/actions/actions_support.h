// Helpers shared by the standard actions: property records and kinds they read,
// the opening of a rule (its applicability test and rule-tracing line), saying a
// response, the paragraph steps and the action variables on the memory stack.
#pragma once

#include <cstdint>

#include "language/adaptive_text.h"
#include "rules/action_data.h"
#include "rules/rules_support.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "qv_names.h"
#include "language/trace_reasons.h"

namespace qv_actions {

using qv_rules::call;
using qv_rules::new_line;
using qv_rules::kLookAbbreviated;
using qv_rules::kLookSometimesAbbreviated;
using qv_rules::kLookUnabbreviated;

// The Table of Locale Priorities: its columns of things and of their priorities.
constexpr int32_t kLocaleTable = qv_addr::table_locale_priorities;
constexpr int32_t kLocaleThing = 105;
constexpr int32_t kLocalePriority = 106;

// Writes 0 into the outcome word of the latest rule result.
inline void clear_outcome(qv_process* proc) { qv_write_word(proc, qv_addr::latest_rule_result, 0, 0); }

inline bool tracing_at(qv_process* proc, int32_t level) { return var(proc, qv_var::rule_tracing_level) >= level; }

// The "applies" line of a rule, at tracing level 1 and above.
inline void trace_applies(qv_process* proc, int32_t rule) {
    if (tracing_at(proc, 1)) qv_fn_DB_Rule(proc, rule, 0, 0);
}

// The "does not apply" line of a rule, at tracing level 2 and above.
inline void trace_not(qv_process* proc, int32_t rule, int32_t reason) {
    if (tracing_at(proc, 2)) qv_fn_DB_Rule(proc, rule, 0, reason);
}

// The opening of a rule written for the player: true when it applies.
inline bool for_player(qv_process* proc, int32_t rule) {
    if (var(proc, qv_var::actor) != var(proc, qv_var::player)) {
        trace_not(proc, rule, qv_trace::wrong_actor);
        return false;
    }
    trace_applies(proc, rule);
    return true;
}

// The opening of a rule written for any actor: true when it applies, with self set
// to the noun.
inline bool for_any_actor(qv_process* proc, int32_t rule) {
    if (var(proc, qv_var::action_requester) != 0) {
        trace_not(proc, rule, qv_trace::wrong_action);
        return false;
    }
    set_var(proc, qv_var::self, var(proc, qv_var::noun));
    trace_applies(proc, rule);
    return true;
}

// Before printing: paragraph_printed := 1, the content-expected bit cleared.
inline void say_step(qv_process* proc) { qv_say_step(proc); }

// Says the response value (a constant text value in the image) at `value`.
inline void say_response(qv_process* proc, int32_t value) {
    say_step(proc);
    qv_fn_TEXT_TY_Say(proc, value);
}

// Says a text value held by an object's property, with self set to the object.
void say_property_text(qv_process* proc, int32_t o, int32_t value);

// Says literal text.
inline void say_text(qv_process* proc, const char* text) { qv_say_literal(proc, text); }

inline void divide_paragraph(qv_process* proc) { qv_fn_DivideParagraphPoint(proc); }

// A paragraph break after a say: the paragraph point, then a new line.
inline void paragraph_break(qv_process* proc) {
    divide_paragraph(proc);
    new_line(proc);
}

inline bool has(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p) != 0; }
inline bool of_kind(qv_process* proc, int32_t o, int32_t k) { return qv_ofclass(proc, o, k) != 0; }
inline void write_gprop(qv_process* proc, int32_t o, int32_t p, int32_t x) {
    qv_fn_WriteGProperty(proc, qv_kind::object, o, p, x);
}
// True for an instance among the object ids 1 to QV_LAST_OBJECT_ID.
inline bool is_instance(qv_process* proc, int32_t o) {
    return qv_is_object_id(o) && qv_metaclass(proc, o) == qv_obj::metaclass_object;
}

inline void set_called(qv_process* proc, int32_t word, int32_t x) {
    qv_write_word(proc, qv_addr::called_variables, word, x);
}
inline int32_t called(qv_process* proc, int32_t word) { return qv_read_word(proc, qv_addr::called_variables, word); }

// The next thing of the thing chain after `t`, or the first thing for 0.
inline int32_t next_thing(qv_process* proc, int32_t t) {
    return t == 0 ? qv_obj::yourself : qv_read_prop_value(proc, t, qv_prop::thing_chain);
}

// A response text routine's body: the source text in double quotes while
// response_source_mode is set, else what `print` prints. Returns 1.
int32_t response_text(qv_process* proc, const char* source, void (*print)(qv_process*));

// A response text routine whose text is one literal.
int32_t literal_response(qv_process* proc, const char* text);

// Prints the verb of routine `verb` conjugated for the regarded subject.
void conjugate(qv_process* proc, int32_t verb);
// Prints the modal verb of routine `verb` alone (no verb after it), conjugated alike.
void conjugate_modal(qv_process* proc, int32_t verb);

// The memory-stack word index of variable `offset` of the newest frame `frame`.
inline int32_t action_variable_index(qv_process* proc, int32_t frame, int32_t offset) {
    return qv_fn_MstVO(proc, frame, offset);
}
inline int32_t action_variable(qv_process* proc, int32_t frame, int32_t offset) {
    return qv_read_word(proc, qv_addr::memory_stack, action_variable_index(proc, frame, offset));
}
inline void set_action_variable(qv_process* proc, int32_t frame, int32_t offset, int32_t x) {
    qv_write_word(proc, qv_addr::memory_stack, action_variable_index(proc, frame, offset), x);
}

}  // namespace qv_actions
