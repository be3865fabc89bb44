// Small helpers shared by the action machinery, the out-of-world commands and the
// start and end of play: global variables by name, the latest rule result, calls
// of the rulebook follower and activities, rule tracing and response routines.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "qv_names.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "io/print.h"
#include "qv_routines.h"
#include "qv_responses.h"
#include "qv_rulebooks.h"
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace qv_rules {

// Action ids.
constexpr int32_t kFirstFakeAction = qv_action_data::first_fake_action;

// Look modes (look_mode): room descriptions abbreviated on later visits, never, or
// always.
constexpr int32_t kLookSometimesAbbreviated = qv_look_mode::sometimes_abbreviated;
constexpr int32_t kLookUnabbreviated = qv_look_mode::unabbreviated;
constexpr int32_t kLookAbbreviated = qv_look_mode::abbreviated;

// Calls routine `id` with any number of arguments up to the dispatcher's ten.
inline int32_t call(qv_process* proc, int32_t id, std::initializer_list<int32_t> args) {
    int32_t words[QV_ARGUMENT_WORDS] = {};
    int32_t n = 0;
    for (int32_t a : args) {
        if (n == QV_ARGUMENT_WORDS) break;
        words[n++] = a;
    }
    return qv_gen_call(proc, id, words, n);
}

inline int32_t outcome_word(qv_process* proc) { return qv_read_word(proc, qv_addr::latest_rule_result, 0); }

inline int32_t follow(qv_process* proc, int32_t rulebook, int32_t parameter = 0, int32_t no_breaks = 0) {
    return qv_fn_FollowRulebook(proc, rulebook, parameter, no_breaks);
}

inline void new_line(qv_process* proc) { qv_print_char(proc, 10); }

inline void set_style(qv_process* proc, int32_t style) { qv_call_glk_no_result(proc, qv_glk::set_style, {style}); }

// The rule-tracing line of rule `rule`, when rule tracing is on.
inline void trace_rule(qv_process* proc, int32_t rule) {
    if (var(proc, qv_var::rule_tracing_level) != 0) qv_fn_DB_Rule(proc, rule, 0, 0);
}

inline void divide_paragraph(qv_process* proc) { qv_fn_DivideParagraphPoint(proc); }

// Says the constant text value at image address `value` (a response's value).
inline void say_value(qv_process* proc, int32_t value) { qv_fn_TEXT_TY_Say(proc, value); }

// The body of a response routine: `values` holds the image addresses of the response
// values for letters A, B, ... in order. While it runs, noun and number_understood
// hold p1 and second_noun p2. An upper-case letter says the value and returns it, a
// lower-case letter returns it unsaid, any other letter returns 0.
int32_t response_routine(qv_process* proc, int32_t letter, int32_t p1, int32_t p2,
                         std::initializer_list<int32_t> values);

// Says the response value `value` with p1 (and p2) as the response routine would.
inline void say_response(qv_process* proc, int32_t value, int32_t p1 = 0, int32_t p2 = 0) {
    response_routine(proc, 'A', p1, p2, {value});
}

// The unavailable-operation notice, written straight to standard output.
void write_notice(qv_process* proc, const char* operation);

// Tries an action silently: its report is kept quiet, and the paragraph state is left
// as it was before, marked completed when the tried action completed a paragraph.
inline void try_silently(qv_process* proc, int32_t requester, int32_t actor, int32_t action, int32_t noun,
                         int32_t second = 0) {
    qv_kit::try_silently(proc, requester, actor, action, noun, second);
}

}  // namespace qv_rules
