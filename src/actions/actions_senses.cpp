// Smelling, listening and tasting; jumping, rubbing and waving hands.
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

// True only for a person other than the actor, so rubbing oneself or a non-person passes this
// check.
bool another_person(qv_process* proc) { return is_a(proc, noun(proc), qv_class::person) && noun(proc) != actor(proc); }

}  // namespace

// smelling
int32_t qv_ifn_report_smelling_rule(qv_process* proc) {
    // player_or_other prints A for the player unless keep_silent is set, and the response after A
    // for every other actor, visible or not. noun_test::none means the noun need not be a thing.
    return run_report(proc, {qv_id_report_smelling_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_smelling_rule_A, false});
}
// listening to
int32_t qv_ifn_report_listening_rule(qv_process* proc) {
    // Same form as smelling, with its own rule id and response A.
    return run_report(proc, {qv_id_report_listening_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_listening_rule_A, false});
}
// tasting
int32_t qv_ifn_report_tasting_rule(qv_process* proc) {
    return run_report(proc, {qv_id_report_tasting_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_tasting_rule_A, false});
}
// jumping
int32_t qv_ifn_report_jumping_rule(qv_process* proc) {
    return run_report(proc, {qv_id_report_jumping_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_jumping_rule_A, false});
}

// rubbing
int32_t qv_ifn_cant_rub_another_person_rule(qv_process* proc) {
    // Refuses when another_person holds. For the player it says A and returns 1, and for other
    // actors it returns 1 silently. Otherwise it returns 0.
    return run_check(proc, {qv_id_cant_rub_another_person_rule, noun_test::none, another_person,
                            qv_response::cant_rub_another_person_rule_A, false});
}
int32_t qv_ifn_report_rubbing_rule(qv_process* proc) {
    return run_report(proc, {qv_id_report_rubbing_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_rubbing_rule_A, false});
}

// waving hands
int32_t qv_ifn_report_waving_hands_rule(qv_process* proc) {
    // Like the other reports here, it returns 0 on every path, so it never stops the action.
    return run_report(proc, {qv_id_report_waving_hands_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_waving_hands_rule_A, false});
}
