// The rulebook protocol shared by every rulebook routine: breaks between rules,
// tracing lines, the ending-state stop and the reading of decision codes.
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

void qv_rulebook_break_test(qv_process* proc, int32_t no_break) {
    if (qv_read_variable(proc, qv_var::paragraph_printed) == 0 || no_break != 0) return;
    if ((qv_read_variable(proc, qv_var::paragraph_flags) & QV_PARA_NO_RULEBOOK_BREAKS) != 0) return;
    qv_call_0(proc, qv_id_DivideParagraphPoint);
}

void qv_trace_rule(qv_process* proc, int32_t rule) {
    if (qv_read_variable(proc, qv_var::rule_tracing_level) != 0) qv_call_3(proc, qv_id_DB_Rule, rule, 0, 0);
}

void qv_clear_rule_outcome(qv_process* proc) { qv_write_word(proc, qv_addr::latest_rule_result, 0, 0); }

namespace {

// Calls one rule and turns its decision code into the routine's answer: false for
// no decision (the outcome word cleared); else true, with deciding_rule for code 2
// and the rule itself for any other code in `answer`.
bool qv_decide_by(qv_process* proc, int32_t rule, int32_t* answer) {
    const int32_t code = qv_call_0(proc, rule);
    if (code == QV_RULE_NO_DECISION) {
        qv_clear_rule_outcome(proc);
        return false;
    }
    *answer = code == QV_RULE_DECIDED_INSIDE ? qv_read_variable(proc, qv_var::deciding_rule) : rule;
    return true;
}

}  // namespace

int32_t qv_follow_rule_steps(qv_process* proc, int32_t no_break, const qv_rule_step* steps, int32_t count,
                             bool restore_parameter) {
    const int32_t ending = qv_read_variable(proc, qv_var::ending_state);
    const int32_t parameter = qv_read_variable(proc, qv_var::rulebook_parameter);
    for (int32_t i = 0; i < count; ++i) {
        const qv_rule_step& step = steps[i];
        const bool applies = step.guard == nullptr || step.guard(proc);
        if (i > 0) {
            if (applies && qv_read_variable(proc, qv_var::ending_state) != ending) return 0;
            qv_rulebook_break_test(proc, no_break);
            if (restore_parameter) qv_write_variable(proc, qv_var::rulebook_parameter, parameter);
        }
        if (!applies) continue;
        if (step.traced) qv_trace_rule(proc, step.rule);
        int32_t answer = 0;
        if (qv_decide_by(proc, step.rule, &answer)) return answer;
    }
    return 0;
}

int32_t qv_follow_one_rule(qv_process* proc, int32_t rule, bool traced) {
    if (traced) qv_trace_rule(proc, rule);
    int32_t answer = 0;
    qv_decide_by(proc, rule, &answer);
    return answer;
}

int32_t qv_follow_stage_rulebook(qv_process* proc, int32_t rule, int32_t rulebook) {
    qv_trace_rule(proc, rule);
    qv_fn_FollowRulebook(proc, rulebook, 0, 0);
    return 0;
}
