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
bool scenery_adjective(qv_process* proc) { return qv_call_1(proc, qv_id_call_U270, noun(proc)) != 0; }
bool a_person(qv_process* proc) { return of_class(proc, noun(proc), qv_class::person); }

bool not_pushable(qv_process* proc) { return property(proc, noun(proc), qv_prop::pushable_between_rooms) == 0; }
bool not_a_direction(qv_process* proc) { return !of_class(proc, second_noun(proc), qv_class::direction); }
bool vertical(qv_process* proc) { return second_noun(proc) == qv_obj::up || second_noun(proc) == qv_obj::down; }
bool pushing_from_within(qv_process* proc) {
    const int32_t n = noun(proc);
    const int32_t a = actor(proc);
    return n != 0 && a != 0 && qv_call_2(proc, qv_id_IndirectlyContains, n, a) != 0;
}

}  // namespace

// Pulling.
QV_CHECK_RULE(call_U1683, 3242, none, fixed_in_place, 344)
QV_CHECK_RULE(call_U1686, 3245, none, scenery, 345)
QV_CHECK_RULE(call_U1689, 3248, none, a_person, 346)
QV_REPORT_RULE(call_U1692, 3251, none, player_or_other, 347, true)

// Pushing (its fixed-in-place rule has an empty body).
QV_CHECK_RULE(call_U1698, 3257, thing, scenery_adjective, 349)
QV_CHECK_RULE(call_U1701, 3260, thing, a_person, 350)
QV_REPORT_RULE(call_U1704, 3263, thing, player_or_other, 351, true)

// Turning: the fixed-in-place rule stands aside for turnable things and the wheel.
int32_t qv_ifn_call_U1709(qv_process* proc) {
    const int32_t n = noun(proc);
    if (n != 0 && (property(proc, n, qv_prop::turnable) != 0 || n == qv_obj::wheel)) return 0;
    static constexpr check_rule kRule{3268, noun_test::none, fixed_in_place, 353, false};
    return run_check(proc, kRule);
}

QV_CHECK_RULE(call_U1712, 3271, none, scenery, 354)
QV_CHECK_RULE(call_U1715, 3274, none, a_person, 355)
QV_REPORT_RULE(call_U1718, 3277, none, player_or_other, 356, true)

// Pushing it to.
QV_CHECK_RULE(call_U1723, 3282, thing, not_pushable, 358)
QV_CHECK_RULE(call_U1726, 3285, thing, not_a_direction, 359)
QV_CHECK_RULE(call_U1729, 3288, thing, vertical, 360)
QV_CHECK_RULE(call_U1732, 3291, thing, pushing_from_within, 361)

// Standard pushing in directions: the actor goes that way with the thing pushed.
int32_t qv_ifn_call_U1735(qv_process* proc) {
    if (!applies(proc, 3294, noun_test::thing)) return 0;
    return qv_fn_ConvertToGoingWithPush(proc);
}

QV_CHECK_RULE(call_U1736, 3295, thing, always, 362)

// Squeezing.
QV_CHECK_RULE(call_U1739, 3298, none, a_person, 363)
QV_REPORT_RULE(call_U1742, 3301, none, player_or_other, 364, false)
