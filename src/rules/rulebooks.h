// The shared machinery of rulebook routines: the declared rulebooks, the one follow
// loop that runs them, the paragraph break between rules and the rule-tracing line.
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "qv_routines.h"
#include "qv_rulebooks.h"
#include "runtime/process.h"

// Outcomes in word 0 of latest_rule_result.
constexpr int32_t QV_OUTCOME_NONE = 0;
constexpr int32_t QV_OUTCOME_SUCCESS = 1;
constexpr int32_t QV_OUTCOME_FAILURE = 2;

// Decision codes of rule routines.
constexpr int32_t QV_RULE_NO_DECISION = 0;
constexpr int32_t QV_RULE_DECIDED_INSIDE = 2;

constexpr int32_t QV_EMPTY_RULEBOOK_ID = qv_id_EMPTY_RULEBOOK;

// The action of a step that is tried for every action.
constexpr int32_t QV_EVERY_ACTION = -1;

// A member rule of a rulebook: its function id, the action whose group it belongs
// to (QV_EVERY_ACTION for none), whether the routine prints its tracing line (rules
// written as low-level routines), and whether it opens its group (where the action
// is tested, once for the group).
struct qv_rule_step {
    int32_t rule;
    int32_t action;
    bool traced;
    bool group_start;
};

// How a rulebook's routine differs from the plain protocol.
enum : int32_t {
    // rulebook_parameter is put back before every rule but the first.
    QV_RULEBOOK_RESTORES_PARAMETER = 1,
    // A group whose action does not match makes the paragraph-break test even when
    // it is the very first group.
    QV_RULEBOOK_BREAKS_AT_FIRST_SKIP = 2,
    // The paragraph-break test comes before every step but the first, ahead of the
    // action test and of the ending check.
    QV_RULEBOOK_BREAKS_BEFORE_ACTION_TEST = 4,
};

// A rulebook with rules, as declared in data/rules/rulebooks.list.
struct qv_declared_rulebook {
    int32_t id;
    int32_t routine;
    const char* name;
    int32_t flags;
    const qv_rule_step* steps;
    int32_t count;
};

// The check rulebook of action `action`, a standard action or one of the story's own;
// its carry-out and report rulebooks follow it. Each run of actions has its three
// rulebooks in action order: the standard actions' from taking inventory's, the
// story's from asking for help's.
constexpr int32_t qv_check_rulebook(int32_t action) {
    return action < qv_action::asking_for_help
               ? qv_rulebook::check_taking_inventory + 3 * (action - qv_action::taking_inventory)
               : qv_rulebook::check_asking_for_help + 3 * (action - qv_action::asking_for_help);
}

// How a rule is called: by its function id with no arguments (tests may watch).
using qv_rule_caller = int32_t (*)(qv_process* proc, int32_t rule);

// The declared rulebook `id`, or nullptr for an empty or unknown one.
const qv_declared_rulebook* qv_rulebook_of(int32_t id);

// The follow of every rulebook routine: the rules in order, with the ending-state
// stop, the paragraph breaks between rules, the parameter put back, the tracing
// lines and the action tests; 0, the deciding rule, or deciding_rule for code 2.
int32_t qv_follow_rules(qv_process* proc, const qv_declared_rulebook& book, int32_t no_break,
                        qv_rule_caller call = nullptr);

// The paragraph break due before a rule: made when text was printed since the last
// break, unless the no-break flag or the paragraph flag qv_para::no_rulebook_breaks says
// otherwise.
void qv_rulebook_break_test(qv_process* proc, int32_t no_break);
// A stage rule that only follows a rulebook: its tracing line, then the rulebook;
// decides nothing (0).
int32_t qv_follow_stage_rulebook(qv_process* proc, int32_t rule, int32_t rulebook);

// The indentation of a rulebook-level trace line: two spaces for each unit of
// rulebook_trace_indent (none when it is 0 or less).
void qv_print_rulebook_trace_indent(qv_process* proc);
