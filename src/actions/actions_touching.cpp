// Waiting, touching and waving things.
#include "actions/actions_rule_form.h"
#include "qv_names.h"

using namespace qv_rule_form;

namespace {

bool not_held(qv_process* proc) { return holder_of(proc, noun(proc)) != actor(proc); }

}  // namespace

int32_t qv_ifn_call_U1653(qv_process* proc) {
    return run_report(proc, {qv_id_call_U1653, noun_test::none, report_form::player_or_other, 332, true});
}

// Report touching yourself: ends the rulebook whenever the actor touches itself.
int32_t qv_ifn_call_U1658(qv_process* proc) {
    if (!applies(proc, qv_id_call_U1658, noun_test::none)) return 0;
    if (noun(proc) != actor(proc)) return 0;
    if (actor_is_player(proc)) {
        if (var(proc, qv_var::keep_silent) == 0) say_response(proc, 334);
        return 1;
    }
    say_response(proc, 335);
    return 1;
}

// Report touching other people: ends the rulebook whenever a person is touched.
int32_t qv_ifn_call_U1663(qv_process* proc) {
    if (!applies(proc, qv_id_call_U1663, noun_test::none)) return 0;
    if (!of_class(proc, noun(proc), qv_class::person)) return 0;
    if (actor_is_player(proc)) {
        if (var(proc, qv_var::keep_silent) == 0) say_response(proc, 336);
        return 1;
    }
    say_response(proc, noun(proc) == var(proc, qv_var::player) ? 337 : 338);
    return 1;
}

int32_t qv_ifn_call_U1670(qv_process* proc) {
    return run_report(proc, {qv_id_call_U1670, noun_test::none, report_form::player_or_other, 339, false});
}

int32_t qv_ifn_call_U1675(qv_process* proc) {
    return run_check(proc, {qv_id_call_U1675, noun_test::none, not_held, 341, false});
}
int32_t qv_ifn_call_U1678(qv_process* proc) {
    return run_report(proc, {qv_id_call_U1678, noun_test::none, report_form::player_or_other, 342, false});
}
