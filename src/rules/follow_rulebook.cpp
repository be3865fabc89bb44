// Following a rulebook or a single rule: FollowRulebook, and the small routines that
// ask about rulebooks and print outcome names.
#include "qv_names.h"
#include "image/image.h"
#include "io/print.h"
#include "qv_routines.h"
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {

// Both marker words are checked on every FollowRulebook. Any mismatch prints the message and exits
// fatally.
constexpr int32_t kSanityWord0 = 16339;
constexpr int32_t kSanityWord1 = 12345;

void qv_check_array_sanity(qv_process* proc) {
    if (qv_read_word(proc, qv_addr::array_sanity_words, 0) == kSanityWord0 &&
        qv_read_word(proc, qv_addr::array_sanity_words, 1) == kSanityWord1)
        return;
    qv_print_C_string(proc, " *** Fatal programming error: QV arrays corrupted ***\n\n");
    qv_fatal_exit(proc);
}

int32_t qv_follow_rulebook_id(qv_process* proc, int32_t r, int32_t no_break) {
    const int32_t routine = qv_read_word(proc, qv_addr::rulebook_routines, r);
    // An empty rulebook gives 0 at once, with no variable frame and no break test.
    if (routine == QV_EMPTY_RULEBOOK_ID) return 0;
    // The action machinery keeps the frame of rulebook 18 for the whole action.
    if (r != qv_rulebook::action_processing) qv_fn_MStack_CreateRBVars(proc, r);
    qv_rulebook_break_test(proc, no_break);
    // no_break is passed on to the rulebook's own routine.
    const int32_t result = qv_call_1(proc, routine, no_break);
    if (r != qv_rulebook::action_processing) qv_fn_MStack_DestroyRBVars(proc, r);
    return result;
}

int32_t qv_follow_single_rule(qv_process* proc, int32_t rule, int32_t no_break) {
    qv_rulebook_break_test(proc, no_break);
    const int32_t code = qv_call_0(proc, rule);
    // A rule that makes no decision gives 0. One that decided through another rule gives the
    // deciding rule; otherwise the rule itself is the result.
    if (code == QV_RULE_NO_DECISION) return 0;
    if (code == QV_RULE_DECIDED_INSIDE) return qv_read_variable(proc, qv_var::deciding_rule);
    return rule;
}

// The rulebook-level trace, while rulebook_tracing is not 0: the line naming what is
// followed, and the indentation of the lines of the follows nested in it.
void qv_trace_rulebook_entry(qv_process* proc, int32_t rule_value, int32_t step) {
    qv_fn_DebugRulebooks(proc, rule_value, step);
    // The indentation of nested follows grows by the tracing step, and the exit routine takes it
    // off again.
    qv_write_variable(proc, qv_var::rulebook_trace_indent,
                      qv_read_variable(proc, qv_var::rulebook_trace_indent) + step);
}

// On the way out: the step taken off again and, when a rule decided, its outcome.
void qv_trace_rulebook_exit(qv_process* proc, int32_t step, int32_t result) {
    // The tracing level is written back to the step it had on entry, whatever the nested rules did
    // to it.
    qv_write_variable(proc, qv_var::rulebook_tracing, step);
    qv_write_variable(proc, qv_var::rulebook_trace_indent,
                      qv_read_variable(proc, qv_var::rulebook_trace_indent) - step);
    if (result == 0) return;
    qv_print_rulebook_trace_indent(proc);
    // The outcome is read from word 0 of the latest rule result. Anything other than failure is
    // reported as success.
    const bool failed = qv_read_word(proc, qv_addr::latest_rule_result, 0) == QV_OUTCOME_FAILURE;
    qv_print_C_string(proc, failed ? "[stopped: fail]\n" : "[stopped: success]\n");
}

}  // namespace

void qv_print_rulebook_trace_indent(qv_process* proc) {
    for (int32_t i = qv_read_variable(proc, qv_var::rulebook_trace_indent); i > 0; --i) qv_print_C_string(proc, "  ");
}

int32_t qv_ifn_FollowRulebook(qv_process* proc, int32_t rule_value, int32_t parameter, int32_t no_break) {
    // self and rulebook_parameter are restored on every return. last_rulebook_parameter is set
    // only for a nonzero parameter and is not restored.
    const int32_t saved_self = qv_read_variable(proc, qv_var::self);
    qv_check_array_sanity(proc);
    if (parameter != 0) {
        qv_write_variable(proc, qv_var::self, parameter);
        qv_write_variable(proc, qv_var::last_rulebook_parameter, parameter);
    }
    const int32_t saved_parameter = qv_read_variable(proc, qv_var::rulebook_parameter);
    qv_write_variable(proc, qv_var::rulebook_parameter, parameter);
    const int32_t trace_step = qv_read_variable(proc, qv_var::rulebook_tracing);
    if (trace_step != 0) qv_trace_rulebook_entry(proc, rule_value, trace_step);

    // Values up to QV_LAST_RULEBOOK are rulebook ids and anything else is a rule routine. Because
    // the comparison is unsigned, negative values take the single-rule path.
    const int32_t result = static_cast<uint32_t>(rule_value) <= uint32_t(QV_LAST_RULEBOOK)
                               ? qv_follow_rulebook_id(proc, rule_value, no_break)
                               : qv_follow_single_rule(proc, rule_value, no_break);
    // When nothing decided, the outcome is cleared, so callers never read an outcome left by an
    // earlier follow.
    if (result == 0) qv_kit::clear_outcome(proc);
    if (trace_step != 0) qv_trace_rulebook_exit(proc, trace_step, result);

    qv_write_variable(proc, qv_var::self, saved_self);
    qv_write_variable(proc, qv_var::rulebook_parameter, saved_parameter);
    return result;
}

int32_t qv_ifn_RulebookEmpty(qv_process* proc, int32_t r) {
    return qv_read_word(proc, qv_addr::rulebook_routines, r) == QV_EMPTY_RULEBOOK_ID ? 1 : 0;
}

int32_t qv_ifn_RulebookOutcomePrintingRule(qv_process* proc, int32_t outcome) {
    // Outcome 0 prints "(no outcome)" and returns 1. A text id in range prints its text when there
    // is one, and every other value prints nothing and returns 0.
    if (outcome == 0) {
        qv_print_C_string(proc, "(no outcome)");
        return 1;
    }
    if (outcome >= QV_FIRST_TEXT_ID && outcome <= QV_LAST_TEXT_ID) {
        const char* text = qv_texts[outcome - QV_FIRST_TEXT_ID];
        if (text != nullptr) qv_print_C_string(proc, text);
    }
    return 0;
}
