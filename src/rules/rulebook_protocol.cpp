// The rulebook protocol shared by every rulebook routine: breaks between rules,
// tracing lines, the ending-state stop and the reading of decision codes, in the
// one loop that runs every declared rulebook.
#include "io/print.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

// A break is made only when paragraph_printed is nonzero, no_break is 0 and the no_rulebook_breaks
// flag is clear.
void qv_rulebook_break_test(qv_process* proc, int32_t no_break) {
    if (qv_read_variable(proc, qv_var::paragraph_printed) == 0 || no_break != 0) return;
    if ((qv_read_variable(proc, qv_var::paragraph_flags) & qv_para::no_rulebook_breaks) != 0) return;
    qv_fn_DivideParagraphPoint(proc);
}

namespace {

int32_t call_rule(qv_process* proc, int32_t rule) { return qv_call_0(proc, rule); }

bool action_matches(qv_process* proc, const qv_rule_step& step) {
    return step.action == QV_EVERY_ACTION || qv_read_variable(proc, qv_var::current_action) == step.action;
}

}  // namespace

int32_t qv_follow_rules(qv_process* proc, const qv_declared_rulebook& book, int32_t no_break, qv_rule_caller call) {
    // A null caller falls back to calling the rule by id with no arguments.
    if (call == nullptr) call = call_rule;
    const bool restore = (book.flags & QV_RULEBOOK_RESTORES_PARAMETER) != 0;
    const bool break_first = (book.flags & QV_RULEBOOK_BREAKS_BEFORE_ACTION_TEST) != 0;
    const bool break_at_first_skip = (book.flags & QV_RULEBOOK_BREAKS_AT_FIRST_SKIP) != 0;
    // Both values are taken once, before any rule runs. A rule that changes ending_state stops the
    // loop before the next rule, and the parameter is put back from this copy.
    const int32_t ending = qv_read_variable(proc, qv_var::ending_state);
    const int32_t parameter = qv_read_variable(proc, qv_var::rulebook_parameter);
    bool first = true;
    // The last group opener's action test carries over to the steps that follow it. Steps placed
    // before any opener keep true and are tried.
    bool applies = true;
    for (int32_t i = 0; i < book.count; ++i) {
        const qv_rule_step& step = book.steps[i];
        if (break_first && !first) qv_rulebook_break_test(proc, no_break);
        if (step.group_start) {
            applies = action_matches(proc, step);
            if (!applies) {
                // A group that does not apply is passed over with the break test alone.
                if (!break_first && (!first || break_at_first_skip)) qv_rulebook_break_test(proc, no_break);
                if (restore && !first) qv_write_variable(proc, qv_var::rulebook_parameter, parameter);
                first = false;
                continue;
            }
        } else if (!applies) {
            continue;
        }
        if (!first) {
            // This check comes only between rules that actually run, never before the first. It
            // answers 0, as if no rule had decided.
            if (qv_read_variable(proc, qv_var::ending_state) != ending) return 0;
            if (!break_first) qv_rulebook_break_test(proc, no_break);
            if (restore) qv_write_variable(proc, qv_var::rulebook_parameter, parameter);
        }
        first = false;
        if (step.traced) qv_kit::trace_applies(proc, step.rule);
        const int32_t code = call(proc, step.rule);
        // A code of 2 answers deciding_rule, and any other nonzero code answers the step's own
        // rule id. A code of 0 clears the outcome and goes on to the next step.
        if (code != QV_RULE_NO_DECISION)
            return code == QV_RULE_DECIDED_INSIDE ? qv_read_variable(proc, qv_var::deciding_rule) : step.rule;
        qv_kit::clear_outcome(proc);
    }
    return 0;
}

int32_t qv_follow_stage_rulebook(qv_process* proc, int32_t rule, int32_t rulebook) {
    qv_kit::trace_applies(proc, rule);
    // The rulebook's own result is dropped, so a stage rule always answers 0.
    qv_fn_FollowRulebook(proc, rulebook, 0, 0);
    return 0;
}
