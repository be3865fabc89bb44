// Pulling, pushing and turning things, pushing them from room to room, and
// squeezing.
#include "actions/actions_rule_form.h"
#include "qv_names.h"

using namespace qv_rule_form;

namespace {

bool fixed_in_place(qv_process* proc) {
    return noun(proc) != 0 && property(proc, noun(proc), qv_prop::fixed_in_place) != 0;
}
bool scenery(qv_process* proc) { return noun(proc) != 0 && property(proc, noun(proc), qv_prop::scenery) != 0; }
bool scenery_adjective(qv_process* proc) { return qv_fn_call_U270(proc, noun(proc)) != 0; }
bool a_person(qv_process* proc) { return of_class(proc, noun(proc), qv_class::person); }

bool not_pushable(qv_process* proc) { return property(proc, noun(proc), qv_prop::pushable_between_rooms) == 0; }
bool not_a_direction(qv_process* proc) { return !of_class(proc, second_noun(proc), qv_class::direction); }
bool vertical(qv_process* proc) { return second_noun(proc) == qv_obj::up || second_noun(proc) == qv_obj::down; }
bool pushing_from_within(qv_process* proc) {
    const int32_t n = noun(proc);
    const int32_t a = actor(proc);
    return n != 0 && a != 0 && qv_fn_IndirectlyContains(proc, n, a) != 0;
}

}  // namespace

// Pulling.
int32_t qv_ifn_call_U1683(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1683, noun_test::none, fixed_in_place, 344, false});
}
int32_t qv_ifn_call_U1686(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1686, noun_test::none, scenery, 345, false});
}
int32_t qv_ifn_call_U1689(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1689, noun_test::none, a_person, 346, false});
}
int32_t qv_ifn_call_U1692(qv_process* proc) {
    return run_report(proc, {qv_id_call_U1692, noun_test::none, report_form::player_or_other, 347, true});
}

// Pushing (its fixed-in-place rule has an empty body).
int32_t qv_ifn_call_U1698(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1698, noun_test::thing, scenery_adjective, 349, false});
}
int32_t qv_ifn_call_U1701(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1701, noun_test::thing, a_person, 350, false});
}
int32_t qv_ifn_call_U1704(qv_process* proc) {
    return run_report(proc, {qv_id_call_U1704, noun_test::thing, report_form::player_or_other, 351, true});
}

// Turning: the fixed-in-place rule stands aside for turnable things and the wheel.
int32_t qv_ifn_call_U1709(qv_process* proc) {
    const int32_t n = noun(proc);
    if (n != 0 && (property(proc, n, qv_prop::turnable) != 0 || n == qv_obj::wheel)) return 0;
    static constexpr check_rule kRule{qv_id_call_U1709, noun_test::none, fixed_in_place, 353, false};
    return run_check(proc, kRule);
}

int32_t qv_ifn_call_U1712(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1712, noun_test::none, scenery, 354, false});
}
int32_t qv_ifn_call_U1715(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1715, noun_test::none, a_person, 355, false});
}
int32_t qv_ifn_call_U1718(qv_process* proc) {
    return run_report(proc, {qv_id_call_U1718, noun_test::none, report_form::player_or_other, 356, true});
}

// Pushing it to.
int32_t qv_ifn_call_U1723(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1723, noun_test::thing, not_pushable, 358, false});
}
int32_t qv_ifn_call_U1726(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1726, noun_test::thing, not_a_direction, 359, false});
}
int32_t qv_ifn_call_U1729(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1729, noun_test::thing, vertical, 360, false});
}
int32_t qv_ifn_call_U1732(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1732, noun_test::thing, pushing_from_within, 361, false});
}

// Standard pushing in directions: the actor goes that way with the thing pushed.
int32_t qv_ifn_call_U1735(qv_process* proc) {
    if (!applies(proc, qv_id_call_U1735, noun_test::thing)) return 0;
    return qv_fn_ConvertToGoingWithPush(proc);
}

int32_t qv_ifn_call_U1736(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1736, noun_test::thing, always, 362, false});
}

// Squeezing.
int32_t qv_ifn_call_U1739(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1739, noun_test::none, a_person, 363, false});
}
int32_t qv_ifn_call_U1742(qv_process* proc) {
    return run_report(proc, {qv_id_call_U1742, noun_test::none, report_form::player_or_other, 364, false});
}
