// The shared machinery of rulebook routines: the paragraph break between rules, the
// rule-tracing line, the call of one rule with its decision code, and a follower
// that runs a fixed list of rules by the rulebook protocol.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// Decision codes of rule routines.
constexpr int32_t QV_RULE_NO_DECISION = 0;
constexpr int32_t QV_RULE_DECIDED_INSIDE = 2;

constexpr int32_t QV_LAST_RULEBOOK = 550;
constexpr int32_t QV_EMPTY_RULEBOOK_ID = 5173;
constexpr int32_t QV_PARA_NO_RULEBOOK_BREAKS = 8;

// Rulebooks named by more than one file.
constexpr int32_t QV_RULEBOOK_SCENE_CHANGING = 12;
constexpr int32_t QV_RULEBOOK_SPECIFIC_ACTION = 20;

// A rule of a rulebook routine: its function id, whether the routine prints its
// tracing line (rules written as low-level routines), and an optional guard that
// must hold for the rule to be called.
struct qv_rule_step {
    int32_t rule;
    bool traced;
    bool (*guard)(qv_process* proc);
};

// The paragraph break due before a rule: made when text was printed since the last
// break, unless the no-break flag or para_no_rulebook_breaks says otherwise.
void qv_rulebook_break_test(qv_process* proc, int32_t no_break);
// Prints the tracing line of `rule` (reason "applies") when tracing is on.
void qv_trace_rule(qv_process* proc, int32_t rule);
// A stage rule that only follows a rulebook: its tracing line, then the rulebook;
// decides nothing (0).
int32_t qv_follow_stage_rulebook(qv_process* proc, int32_t rule, int32_t rulebook);
// Sets word 0 of latest_rule_result to 0.
void qv_clear_rule_outcome(qv_process* proc);
// The follow of a rulebook routine: the rules in order, with the ending-state stop,
// the breaks between rules, the parameter put back (when `restore_parameter`), the
// tracing lines and the guards; 0 or the deciding rule.
int32_t qv_follow_rule_steps(qv_process* proc, int32_t no_break, const qv_rule_step* steps, int32_t count,
                             bool restore_parameter);
// The routine of a rulebook with exactly one rule.
int32_t qv_follow_one_rule(qv_process* proc, int32_t rule, bool traced);

template <int32_t N>
int32_t qv_follow_rule_steps(qv_process* proc, int32_t no_break, const qv_rule_step (&steps)[N],
                             bool restore_parameter) {
    return qv_follow_rule_steps(proc, no_break, steps, N, restore_parameter);
}
