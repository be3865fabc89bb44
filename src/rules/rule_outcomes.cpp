// Reading and setting the outcome word of the latest rule result.
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"
#include "runtime/memory.h"

namespace {

// Reads word k of latest_rule_result. Word 0 holds the outcome. qv_ifn_ResultOfRule treats word 1
// as a flag that word 2 holds a stored value.
int32_t latest_result_word(qv_process* proc, int32_t k) { return qv_read_word(proc, qv_addr::latest_rule_result, k); }

}  // namespace

// Writes only word 0, so words 1 and 2 keep whatever they held. The routine always answers 1.
int32_t qv_ifn_SetRulebookOutcome(qv_process* proc, int32_t outcome) {
    qv_write_word(proc, qv_addr::latest_rule_result, 0, outcome);
    return 1;
}

int32_t qv_ifn_RulebookOutcome(qv_process* proc) {
    const int32_t outcome = latest_result_word(proc, 0);
    // Any other word, such as QV_OUTCOME_NONE or an unknown code, reads as 0.
    return outcome == QV_OUTCOME_SUCCESS || outcome == QV_OUTCOME_FAILURE ? outcome : 0;
}

int32_t qv_ifn_RulebookFailed(qv_process* proc) { return latest_result_word(proc, 0) == QV_OUTCOME_FAILURE ? 1 : 0; }

int32_t qv_ifn_RulebookSucceeded(qv_process* proc) { return latest_result_word(proc, 0) == QV_OUTCOME_SUCCESS ? 1 : 0; }

int32_t qv_ifn_ResultOfRule(qv_process* proc, int32_t rule_value, int32_t parameter, int32_t no_break, int32_t kind) {
    // A rule value of 0 skips the follow and reads whatever result is already latest.
    if (rule_value != 0) qv_fn_FollowRulebook(proc, rule_value, parameter, no_break);
    const int32_t outcome = latest_result_word(proc, 0);
    if ((outcome == QV_OUTCOME_SUCCESS || outcome == QV_OUTCOME_FAILURE) && latest_result_word(proc, 1) != 0)
        return latest_result_word(proc, 2);
    // If no value is stored, kind 0 yields 0; any other kind yields that kind's default value.
    if (kind == 0) return 0;
    return qv_fn_DefaultValueOfKOV(proc, kind);
}
