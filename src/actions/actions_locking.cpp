// Locking and unlocking doors and containers with keys, and switching devices on
// and off.
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

// A noun has a lock only if it provides lockable and that value is nonzero. Lacking the property
// and holding 0 both count as no lock. Both the locking and the unlocking checks use this test.
bool lacks_a_lock(qv_process* proc) {
    const int32_t n = noun(proc);
    return !(provides(proc, n, qv_prop::lockable) && prop(proc, n, qv_prop::lockable) != 0);
}

// Only a locked value of exactly 1 counts here. The unlocking check does not read this property;
// it asks qv_fn_object_is_locked instead.
bool is_locked(qv_process* proc) { return prop(proc, noun(proc), qv_prop::locked) == 1; }

bool is_open(qv_process* proc) { return prop(proc, noun(proc), qv_prop::open) == 1; }

// The key is the noun's matching key and the actor holds it.
bool key_does_not_fit(qv_process* proc) {
    const int32_t n = noun(proc);
    const int32_t key = second_noun(proc);
    // The holding test comes first, so even the right key is refused when the actor does not hold
    // it, and in that case the matching key is never read.
    if (holder_of(proc, key) != actor(proc)) return true;
    // A noun that does not provide matching_key accepts no key at all.
    if (!provides(proc, n, qv_prop::matching_key)) return true;
    // Otherwise the key fits only if it is the very object stored as the noun's matching key. A
    // key the actor holds but that differs from that object still fails.
    return checked_prop(proc, n, qv_prop::matching_key) != key;
}

bool is_unlocked(qv_process* proc) { return qv_fn_object_is_locked(proc, noun(proc)) == 0; }

// Whether a thing can be switched depends only on it providing switched_on, whatever that
// property's current value is.
bool not_switchable(qv_process* proc) { return !provides(proc, noun(proc), qv_prop::switched_on); }

// The switching rules use noun_test::none, so the noun can be 0. This guard then makes both state
// tests false, and neither the already-on nor the already-off refusal fires.
bool is_switched_on(qv_process* proc) { return noun(proc) != 0 && prop(proc, noun(proc), qv_prop::switched_on) == 1; }

bool is_switched_off(qv_process* proc) { return noun(proc) != 0 && prop(proc, noun(proc), qv_prop::switched_on) == 0; }

}  // namespace

// Locking it with.
int32_t qv_ifn_cant_lock_without_a_lock_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_lock_without_a_lock_rule, noun_test::thing, lacks_a_lock,
                            qv_response::cant_lock_without_a_lock_rule_A, false});
}
int32_t qv_ifn_cant_lock_whats_already_locked_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_lock_whats_already_locked_rule, noun_test::thing, is_locked,
                            qv_response::cant_lock_whats_already_locked_rule_A, false});
}
int32_t qv_ifn_cant_lock_whats_open_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_lock_whats_open_rule, noun_test::thing, is_open,
                            qv_response::cant_lock_whats_open_rule_A, false});
}
int32_t qv_ifn_cant_lock_without_the_correct_key_rule(qv_process* proc) {
    // Unlocking uses the same key test below, so locking and unlocking agree on which key fits and
    // on the need to hold it.
    return run_check(proc, {qv_id_cant_lock_without_the_correct_key_rule, noun_test::thing, key_does_not_fit,
                            qv_response::cant_lock_without_the_correct_key_rule_A, false});
}

int32_t qv_ifn_standard_locking_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_locking_rule, noun_test::thing)) return 0;
    // The locked property is set straight to 1 here, whereas the unlocking rule goes through
    // qv_fn_object_now_not_locked.
    set_prop(proc, noun(proc), qv_prop::locked, 1);
    return 0;
}

int32_t qv_ifn_standard_report_locking_rule(qv_process* proc) {
    // This report uses report_form::player_or_visible, while the switching reports further down
    // use report_form::every_actor.
    return run_report(proc, {qv_id_standard_report_locking_rule, noun_test::thing, report_form::player_or_visible,
                             qv_response::standard_report_locking_rule_A, false});
}

// Unlocking it with.
int32_t qv_ifn_cant_unlock_without_a_lock_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_unlock_without_a_lock_rule, noun_test::thing, lacks_a_lock,
                            qv_response::cant_unlock_without_a_lock_rule_A, false});
}
int32_t qv_ifn_cant_unlock_whats_already_unlocked_rule(qv_process* proc) {
    // is_unlocked looks for a zero result from qv_fn_object_is_locked, so it does not rely on the
    // locked property having the value 1 or 0.
    return run_check(proc, {qv_id_cant_unlock_whats_already_unlocked_rule, noun_test::thing, is_unlocked,
                            qv_response::cant_unlock_whats_already_unlocked_rule_A, false});
}
int32_t qv_ifn_cant_unlock_without_the_correct_key_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_unlock_without_the_correct_key_rule, noun_test::thing, key_does_not_fit,
                            qv_response::cant_unlock_without_the_correct_key_rule_A, false});
}

int32_t qv_ifn_standard_unlocking_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_unlocking_rule, noun_test::thing)) return 0;
    qv_fn_object_now_not_locked(proc, noun(proc));
    return 0;
}

int32_t qv_ifn_standard_report_unlocking_rule(qv_process* proc) {
    return run_report(proc, {qv_id_standard_report_unlocking_rule, noun_test::thing, report_form::player_or_visible,
                             qv_response::standard_report_unlocking_rule_A, false});
}

// Switching on.
int32_t qv_ifn_cant_switch_on_unless_switchable_rule(qv_process* proc) {
    // This uses noun_test::none, unlike the thing test of the locking rules, which is why the
    // switching helpers guard against a zero noun.
    return run_check(proc, {qv_id_cant_switch_on_unless_switchable_rule, noun_test::none, not_switchable,
                            qv_response::cant_switch_on_unless_switchable_rule_A, false});
}
int32_t qv_ifn_cant_switch_on_whats_already_on_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_switch_on_whats_already_on_rule, noun_test::none, is_switched_on,
                            qv_response::cant_switch_on_whats_already_on_rule_A, false});
}

int32_t qv_ifn_standard_switching_on_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_switching_on_rule, noun_test::none)) return 0;
    // With no noun this rule changes nothing and still returns 0, the same zero-noun guard the
    // state tests use.
    if (noun(proc) != 0) set_prop(proc, noun(proc), qv_prop::switched_on, 1);
    return 0;
}

int32_t qv_ifn_standard_report_switching_on_rule(qv_process* proc) {
    return run_report(proc, {qv_id_standard_report_switching_on_rule, noun_test::none, report_form::every_actor,
                             qv_response::standard_report_switching_on_rule_A, false});
}

// Switching off.
int32_t qv_ifn_cant_switch_off_unless_switchable_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_switch_off_unless_switchable_rule, noun_test::none, not_switchable,
                            qv_response::cant_switch_off_unless_switchable_rule_A, false});
}
int32_t qv_ifn_cant_switch_off_whats_already_off_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_switch_off_whats_already_off_rule, noun_test::none, is_switched_off,
                            qv_response::cant_switch_off_whats_already_off_rule_A, false});
}

int32_t qv_ifn_standard_switching_off_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_switching_off_rule, noun_test::none)) return 0;
    // Setting switched_on to 0 is exactly the value is_switched_off reads as off, so a second
    // switching off is caught by that check.
    if (noun(proc) != 0) set_prop(proc, noun(proc), qv_prop::switched_on, 0);
    return 0;
}

int32_t qv_ifn_standard_report_switching_off_rule(qv_process* proc) {
    return run_report(proc, {qv_id_standard_report_switching_off_rule, noun_test::none, report_form::every_actor,
                             qv_response::standard_report_switching_off_rule_A, false});
}
