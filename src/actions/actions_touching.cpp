// Waiting, touching and waving things.
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;

// Unlike the touching and waving reports below, this report passes true as the last field of its
// spec.
int32_t qv_ifn_standard_report_waiting_rule(qv_process* proc) {
    return run_report(proc, {qv_id_standard_report_waiting_rule, noun_test::none, report_form::player_or_other,
                             qv_response::standard_report_waiting_rule_A, true});
}

// Report touching yourself: ends the rulebook whenever the actor touches itself.
int32_t qv_ifn_report_touching_yourself_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_report_touching_yourself_rule, noun_test::none)) return 0;
    // Only the case where the actor touches itself goes on. Any other noun returns 0, so the
    // rulebook keeps running.
    if (noun(proc) != actor(proc)) return 0;
    if (actor_is_player(proc)) {
        // The player's own touch is said only when keep_silent is 0. The rule still returns 1
        // either way, so a silent self-touch also ends the rulebook.
        if (var(proc, qv_var::keep_silent) == 0) say_response_line(proc, qv_response::report_touching_yourself_rule_A);
        return 1;
    }
    // When another actor touches itself, response B is said without checking keep_silent.
    say_response_line(proc, qv_response::report_touching_yourself_rule_B);
    return 1;
}

// Report touching other people: ends the rulebook whenever a person is touched.
int32_t qv_ifn_report_touching_other_people_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_report_touching_other_people_rule, noun_test::none)) return 0;
    // Only a noun of the person class goes on. Touching anything else returns 0 and leaves it to
    // later report rules.
    if (!is_a(proc, noun(proc), qv_class::person)) return 0;
    if (actor_is_player(proc)) {
        if (var(proc, qv_var::keep_silent) == 0)
            say_response_line(proc, qv_response::report_touching_other_people_rule_A);
        return 1;
    }
    // For another actor, response B is used when the person touched is the player and C otherwise.
    // As in the self-touch rule, keep_silent is not checked on this branch.
    say_response_line(proc, noun(proc) == player(proc) ? qv_response::report_touching_other_people_rule_B
                                                       : qv_response::report_touching_other_people_rule_C);
    return 1;
}

// This uses the same player_or_other form as the waiting report but passes false as the final
// field.
int32_t qv_ifn_report_touching_things_rule(qv_process* proc) {
    return run_report(proc, {qv_id_report_touching_things_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_touching_things_rule_A, false});
}

int32_t qv_ifn_cant_wave_whats_not_held_rule(qv_process* proc) {
    // The test is the shared noun_not_held_by_actor predicate, which the can't wear what's not
    // held check also uses.
    return run_check(proc, {qv_id_cant_wave_whats_not_held_rule, noun_test::none, noun_not_held_by_actor,
                            qv_response::cant_wave_whats_not_held_rule_A, false});
}
int32_t qv_ifn_report_waving_things_rule(qv_process* proc) {
    return run_report(proc, {qv_id_report_waving_things_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_waving_things_rule_A, false});
}
