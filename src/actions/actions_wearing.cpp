// Wearing and taking off clothing, and the parser's preference for worn things as
// what TAKE OFF means.
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"
#include "values/block_values.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

bool not_clothing(qv_process* proc) {
    const int32_t n = noun(proc);
    // The noun counts as clothing only if it is a thing whose wearable property reads nonzero. A
    // noun outside the thing class is therefore treated as not clothing.
    return !(is_a(proc, n, qv_class::thing) && prop(proc, n, qv_prop::wearable) != 0);
}

bool worn_by_actor(qv_process* proc) { return wearer_of(proc, noun(proc)) == actor(proc); }
// This is the exact negation of worn_by_actor, so the wear and take-off checks both rest on one
// wearer_of comparison.
bool not_worn_by_actor(qv_process* proc) { return !worn_by_actor(proc); }

bool hands_full(qv_process* proc) {
    const int32_t count = qv_fn_count_carried_things_for_taking_off(proc);
    const int32_t capacity = checked_prop(proc, actor(proc), qv_prop::carrying_capacity);
    // With a carrying capacity of 3, a count of 3 gives !(3 < 3), which is true. A count of 2
    // gives false. So a count equal to the capacity already counts as full.
    return !(count < capacity);
}

}  // namespace

// Wearing.
int32_t qv_ifn_cant_wear_whats_not_clothing_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_wear_whats_not_clothing_rule, noun_test::none, not_clothing,
                            qv_response::cant_wear_whats_not_clothing_rule_A, false});
}
int32_t qv_ifn_cant_wear_whats_not_held_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_wear_whats_not_held_rule, noun_test::none, noun_not_held_by_actor,
                            qv_response::cant_wear_whats_not_held_rule_A, false});
}
int32_t qv_ifn_cant_wear_whats_already_worn_rule(qv_process* proc) {
    // worn_by_actor is this check's test. It is the inverse of the not_worn_by_actor test used by
    // the can't take off what's not worn check.
    return run_check(proc, {qv_id_cant_wear_whats_already_worn_rule, noun_test::none, worn_by_actor,
                            qv_response::cant_wear_whats_already_worn_rule_A, false});
}

int32_t qv_ifn_standard_wearing_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_wearing_rule, noun_test::none)) return 0;
    // WearObject puts the noun on the actor. The rule returns 0, so later carry-out rules still
    // run.
    qv_fn_WearObject(proc, noun(proc), actor(proc));
    return 0;
}

int32_t qv_ifn_standard_report_wearing_rule(qv_process* proc) {
    return run_report(proc, {qv_id_standard_report_wearing_rule, noun_test::none, report_form::player_or_other,
                             qv_response::standard_report_wearing_rule_A, false});
}

// Taking off.
int32_t qv_ifn_cant_take_off_whats_not_worn_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_take_off_whats_not_worn_rule, noun_test::none, not_worn_by_actor,
                            qv_response::cant_take_off_whats_not_worn_rule_A, false});
}
int32_t qv_ifn_cant_take_off_past_capacity_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_take_off_past_capacity_rule, noun_test::none, hands_full,
                            qv_response::cant_take_off_past_capacity_rule_A, false});
}

// The number of things the actor carries.
int32_t qv_ifn_count_carried_things_for_taking_off(qv_process* proc) { return count_carried(proc, actor(proc)); }

int32_t qv_ifn_standard_taking_off_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_taking_off_rule, noun_test::none)) return 0;
    // MoveObject moves the noun to the actor. Like the wearing rule, this returns 0.
    qv_fn_MoveObject(proc, noun(proc), actor(proc));
    return 0;
}

int32_t qv_ifn_standard_report_taking_off_rule(qv_process* proc) {
    return run_report(proc, {qv_id_standard_report_taking_off_rule, noun_test::none, report_form::player_or_other,
                             qv_response::standard_report_taking_off_rule_A, false});
}

// Does the player mean taking off something worn.
int32_t qv_ifn_does_the_player_mean_taking_off_worn(qv_process* proc) {
    const int32_t n = noun(proc);
    // All four conditions must hold: the current action is taking off, the actor is the player,
    // the noun is a thing, and the player wears it.
    const bool applicable = var(proc, qv_var::current_action) == qv_action::taking_off && actor_is_player(proc) &&
                            is_a(proc, n, qv_class::thing) && qv_fn_thing_is_worn_by_the_player(proc, n) != 0;
    if (!applicable) {
        trace_does_not_apply(proc, qv_id_does_the_player_mean_taking_off_worn);
        return 0;
    }
    // self is set to the noun only after every condition has passed, and before the applies trace.
    set_var(proc, qv_var::self, n);
    trace_applies(proc, qv_id_does_the_player_mean_taking_off_worn);
    // A success outcome is recorded carrying the it-is-very-likely text, and the rule then returns
    // 1.
    qv_fn_RecordRuleOutcome(proc, QV_OUTCOME_SUCCESS, qv_kind::rulebook_outcome, qv_text::it_is_very_likely);
    return 1;
}
