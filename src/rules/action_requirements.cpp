// The requirement questions about actions, answered from the action table, and the
// rules that lead from the action-processing rulebook to the action's own routine
// and the specific action-processing rulebook.
#include "qv_names.h"
#include "rules/action_data.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "rules/rulebooks.h"

namespace {

// The word index of the first row of the action table whose id is `action`, or 0.
int32_t find_row(qv_process* proc, int32_t action) {
    const int32_t last = qv_read_word(proc, qv_addr::action_data, 0);
    for (int32_t i = 1; i <= last; i += qv_action_data::row_words)
        if (qv_read_word(proc, qv_addr::action_data, i) == action) return i;
    return 0;
}

// The requirement bits of the current action that are in `mask`.
int32_t current_requirements(qv_process* proc, int32_t mask) {
    const int32_t row = find_row(proc, qv_read_variable(proc, qv_var::current_action));
    if (row == 0) return 0;
    return qv_read_word(proc, qv_addr::action_data, row + 1) & mask;
}

int32_t has_requirement(qv_process* proc, int32_t bit) { return current_requirements(proc, bit) != 0 ? 1 : 0; }

}  // namespace

int32_t qv_ifn_FindAction(qv_process* proc, int32_t action) {
    if (action == -1) action = qv_read_variable(proc, qv_var::current_action);
    return find_row(proc, action);
}

int32_t qv_ifn_ActionNumberIndexed(qv_process* proc, int32_t i) {
    if (i < 0 || i > qv_action_data::last_row) return 0;
    return qv_read_word(proc, qv_addr::action_data, qv_action_data::row_words * i + 1);
}

int32_t qv_ifn_NeedToTouchNoun(qv_process* proc) { return has_requirement(proc, qv_action_data::touch_noun); }
int32_t qv_ifn_NeedToTouchSecondNoun(qv_process* proc) { return has_requirement(proc, qv_action_data::touch_second); }
int32_t qv_ifn_NeedLightForAction(qv_process* proc) { return has_requirement(proc, qv_action_data::needs_light); }
int32_t qv_ifn_NeedToCarryNoun(qv_process* proc) { return has_requirement(proc, qv_action_data::carry_noun); }
int32_t qv_ifn_NeedToCarrySecondNoun(qv_process* proc) { return has_requirement(proc, qv_action_data::carry_second); }

int32_t qv_ifn_TestActionMask(qv_process* proc, int32_t mask) { return current_requirements(proc, mask) != 0 ? 1 : 0; }

int32_t qv_ifn_WORK_OUT_DETAILS_OF_SPECIFIC_R(qv_process* proc) {
    for (int32_t k = 0; k < qv_specific_action::copied_words; ++k) {
        const int32_t index = qv_fn_MstVO(proc, qv_rulebook::specific_action_processing, k);
        qv_write_word(proc, qv_addr::memory_stack, index, qv_read_word(proc, qv_addr::specific_action_rulebooks, k));
    }
    return 0;
}

int32_t qv_ifn_DESCEND_TO_SPECIFIC_ACTION_R(qv_process* proc) {
    const int32_t action = qv_read_variable(proc, qv_var::current_action);
    qv_call_0(proc, qv_read_word(proc, qv_addr::action_routines, action + 1));
    return 1;
}
