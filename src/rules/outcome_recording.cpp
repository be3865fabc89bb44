// Recording how a rule decided: the latest rule result, three words of the image
// (outcome, kind of the value, the value), with a private copy of a block value.
#include "rules/rule_kit.h"

using namespace qv_kit;

// The record keeps its own copy of a block value. The copy left by an earlier success or failure
// is freed first, and a new block value is copied into a fresh block, so the record never shares
// the caller's value.
int32_t qv_ifn_RecordRuleOutcome(qv_process* proc, int32_t usage, int32_t kind, int32_t value) {
    const int32_t record = qv_addr::latest_rule_result;
    const int32_t old_usage = qv_read_word(proc, record, 0);
    const int32_t old_kind = qv_read_word(proc, record, 1);
    const int32_t old_value = qv_read_word(proc, record, 2);
    if ((old_usage == QV_OUTCOME_SUCCESS || old_usage == QV_OUTCOME_FAILURE) && old_kind != 0 &&
        qv_fn_KOVIsBlockValue(proc, old_kind) != 0 && old_value != 0)
        qv_fn_BlkValueFree(proc, old_value);
    if ((usage == QV_OUTCOME_SUCCESS || usage == QV_OUTCOME_FAILURE) && kind != 0 &&
        qv_fn_KOVIsBlockValue(proc, kind) != 0)
        value = qv_fn_BlkValueCopy(proc, qv_fn_BlkValueCreate(proc, kind, 0), value);
    qv_write_word(proc, record, 0, usage);
    qv_write_word(proc, record, 1, kind);
    qv_write_word(proc, record, 2, value);
    return 1;
}

int32_t qv_ifn_RulebookSucceeds(qv_process* proc, int32_t kind, int32_t value) {
    return qv_fn_RecordRuleOutcome(proc, QV_OUTCOME_SUCCESS, kind, value);
}

int32_t qv_ifn_RulebookFails(qv_process* proc, int32_t kind, int32_t value) {
    return qv_fn_RecordRuleOutcome(proc, QV_OUTCOME_FAILURE, kind, value);
}

// No outcome is recorded with kind 0 and value 0, so nothing is copied.
int32_t qv_ifn_RuleHasNoOutcome(qv_process* proc) { return qv_fn_RecordRuleOutcome(proc, QV_OUTCOME_NONE, 0, 0); }

int32_t qv_ifn_ActRulebookSucceeds(qv_process* proc, int32_t rule) {
    // A rule of 0 leaves the previous deciding rule in place; no value is recorded either way.
    if (rule != 0) set_var(proc, qv_var::deciding_rule, rule);
    return qv_fn_RecordRuleOutcome(proc, QV_OUTCOME_SUCCESS, 0, 0);
}

int32_t qv_ifn_ActRulebookFails(qv_process* proc, int32_t rule) {
    if (rule != 0) set_var(proc, qv_var::deciding_rule, rule);
    return qv_fn_RecordRuleOutcome(proc, QV_OUTCOME_FAILURE, 0, 0);
}
