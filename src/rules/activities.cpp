// Activities: the activity stack, the before, for and after rulebooks, and the
// suspension of rule tracing while names, responses and lists are printed.
#include <initializer_list>

#include "rules/activities.h"

#include "qv_names.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "values/memory_stack.h"

namespace {

// The stack holds at most 20 entries. Beginning one more raises a problem and pushes nothing.
constexpr int32_t kStackLimit = 20;

int32_t depth(qv_process* proc) { return var(proc, qv_var::activity_depth); }

int32_t problem(qv_process* proc, int32_t number) { return qv_fn_RunTimeProblem(proc, number, 0, 0, 0, 0, 0); }

int32_t creator_of(qv_process* proc, int32_t a) { return qv_read_word(proc, qv_addr::activity_variable_creators, a); }

// Follows one of the activity's rulebooks, with current_action standing for the
// grammar line's action while it runs when the activity asks for that.
int32_t run_activity_rulebook(qv_process* proc, int32_t a, int32_t table, int32_t parameter) {
    const int32_t rulebook = qv_read_word(proc, table, a);
    // Only a flag byte of exactly 1 swaps current_action to the grammar line's action. It is
    // restored once the rulebook returns.
    if (qv_read_byte(proc, qv_addr::activity_action_swap_flags + a) != 1)
        return qv_fn_ProcessActivityRulebook(proc, rulebook, parameter);
    const int32_t saved_action = var(proc, qv_var::current_action);
    set_var(proc, qv_var::current_action, var(proc, qv_var::line_action));
    const int32_t result = qv_fn_ProcessActivityRulebook(proc, rulebook, parameter);
    set_var(proc, qv_var::current_action, saved_action);
    return result;
}

// Pops the innermost entry, which the caller has found to be activity a.
void pop_activity(qv_process* proc, int32_t a) {
    // The depth is lowered before FixInhibitFlag, so the popped entry no longer counts toward
    // suspending tracing. The activity's variable frame is destroyed last.
    set_var(proc, qv_var::activity_depth, depth(proc) - 1);
    qv_fn_FixInhibitFlag(proc);
    const int32_t creator = creator_of(proc, a);
    if (creator != 0) qv_fn_Mstack_Destroy_Frame(proc, creator, QV_ACTIVITY_FRAME_BASE + a);
}

bool innermost_is(qv_process* proc, int32_t a) {
    const int32_t d = depth(proc);
    // Only the top entry is examined, so an activity deeper in the stack does not count.
    return d > 0 && qv_read_word(proc, qv_addr::activity_stack, d - 1) == a;
}

// The activities during which rule tracing is suspended.
bool suspends_tracing(int32_t a) {
    // The range test relies on the activities from printing_room_description_details to
    // grouping_together being numbered contiguously.
    return a == qv_activity::printing_the_name || a == qv_activity::printing_the_plural_name ||
           a == qv_activity::issuing_the_response_text ||
           (a >= qv_activity::printing_room_description_details && a <= qv_activity::grouping_together);
}

}  // namespace

int32_t qv_ifn_ProcessActivityRulebook(qv_process* proc, int32_t rulebook, int32_t parameter) {
    qv_push(proc, var(proc, qv_var::self));
    // self is changed only for a nonzero parameter, but it is always restored. Any nonzero result
    // from FollowRulebook becomes 1.
    if (parameter != 0) set_var(proc, qv_var::self, parameter);
    const int32_t result = qv_fn_FollowRulebook(proc, rulebook, parameter, 1);
    set_var(proc, qv_var::self, qv_pull(proc));
    return result != 0 ? 1 : 0;
}

int32_t qv_ifn_BeginActivity(qv_process* proc, int32_t a, int32_t parameter) {
    const int32_t d = depth(proc);
    if (d >= kStackLimit) return problem(proc, qv_problem::too_many_activities);
    // The entry is written at index d before the depth goes up. FixInhibitFlag therefore sees it,
    // and the variable frame exists before the before rules run.
    qv_write_word(proc, qv_addr::activity_parameters, d, parameter);
    qv_write_word(proc, qv_addr::activity_stack, d, a);
    set_var(proc, qv_var::activity_depth, d + 1);
    qv_fn_FixInhibitFlag(proc);
    const int32_t creator = creator_of(proc, a);
    if (creator != 0) qv_fn_Mstack_Create_Frame(proc, creator, QV_ACTIVITY_FRAME_BASE + a);
    return run_activity_rulebook(proc, a, qv_addr::activity_before_rulebooks, parameter);
}

int32_t qv_ifn_ForActivity(qv_process* proc, int32_t a, int32_t parameter) {
    return run_activity_rulebook(proc, a, qv_addr::activity_for_rulebooks, parameter);
}

int32_t qv_ifn_EndActivity(qv_process* proc, int32_t a, int32_t parameter) {
    // An end that does not match the innermost activity runs no after rules, pops nothing and
    // returns 1.
    if (!innermost_is(proc, a)) {
        problem(proc, qv_problem::end_not_going_on);
        return 1;
    }
    const int32_t result = run_activity_rulebook(proc, a, qv_addr::activity_after_rulebooks, parameter);
    // The depth never goes below 0, even should the after rules have emptied the stack.
    if (depth(proc) > 0) pop_activity(proc, a);
    return result;
}

int32_t qv_ifn_CarryOutActivity(qv_process* proc, int32_t a, int32_t parameter) {
    // Only the for rules' result is returned. The answers of the before and after rulebooks are
    // ignored.
    qv_fn_BeginActivity(proc, a, parameter);
    const int32_t result = qv_fn_ForActivity(proc, a, parameter);
    qv_fn_EndActivity(proc, a, parameter);
    return result;
}

int32_t qv_ifn_AbandonActivity(qv_process* proc, int32_t a) {
    // Abandoning pops the entry without running the after rules.
    if (!innermost_is(proc, a)) return problem(proc, qv_problem::abandon_not_going_on);
    pop_activity(proc, a);
    return 1;
}

int32_t qv_ifn_TestActivity(qv_process* proc, int32_t a, int32_t test, int32_t parameter) {
    const int32_t d = depth(proc);
    // The whole stack is searched, outermost entry first. A test routine takes precedence over the
    // parameter, and a parameter of 0 matches any entry of activity a.
    for (int32_t i = 0; i < d; ++i) {
        if (qv_read_word(proc, qv_addr::activity_stack, i) != a) continue;
        const int32_t p = qv_read_word(proc, qv_addr::activity_parameters, i);
        if (test != 0) {
            if (qv_call_1(proc, test, p) != 0) return 1;
        } else if (parameter == 0 || p == parameter) {
            return 1;
        }
    }
    return 0;
}

int32_t qv_ifn_ActivityEmpty(qv_process* proc, int32_t a) {
    for (int32_t table :
         {qv_addr::activity_before_rulebooks, qv_addr::activity_for_rulebooks, qv_addr::activity_after_rulebooks}) {
        // The activity is empty only when all three of its rulebooks are empty. The first
        // non-empty one returns 0.
        if (qv_fn_RulebookEmpty(proc, qv_read_word(proc, table, a)) == 0) return 0;
    }
    return 1;
}

int32_t qv_ifn_FixInhibitFlag(qv_process* proc) {
    int32_t inhibit = 0;
    const int32_t d = depth(proc);
    for (int32_t i = 0; i < d && inhibit == 0; ++i)
        if (suspends_tracing(qv_read_word(proc, qv_addr::activity_stack, i))) inhibit = 1;
    const int32_t was = var(proc, qv_var::rule_tracing_inhibited);
    // The level is saved and zeroed only on the change into suspension, and restored only on the
    // change out of it. Nested suspending activities therefore never overwrite the saved level.
    if (was == 1 && inhibit == 0)
        set_var(proc, qv_var::rule_tracing_level, var(proc, qv_var::saved_rule_tracing_level));
    if (was == 0 && inhibit == 1) {
        set_var(proc, qv_var::saved_rule_tracing_level, var(proc, qv_var::rule_tracing_level));
        set_var(proc, qv_var::rule_tracing_level, 0);
    }
    set_var(proc, qv_var::rule_tracing_inhibited, inhibit);
    return 1;
}

bool qv_no_activity_left_open(qv_process* proc) {
    const int32_t d = depth(proc);
    // For example, a depth of 1 holding any activity other than reading a command gives false.
    return d == 0 || (d == 1 && qv_read_word(proc, qv_addr::activity_stack, 0) == qv_activity::reading_a_command);
}
