// Pulling, pushing and turning things, pushing them from room to room, and
// squeezing.
#include "actions/standard_rule_exceptions.h"
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

// These noun tests guard against a zero noun because the pulling and turning rules pass
// noun_test::none.
bool fixed_in_place(qv_process* proc) {
    return noun(proc) != 0 && prop(proc, noun(proc), qv_prop::fixed_in_place) != 0;
}
bool scenery(qv_process* proc) { return noun(proc) != 0 && prop(proc, noun(proc), qv_prop::scenery) != 0; }
// The pushing check decides scenery through qv_fn_object_is_scenery, while pulling and turning
// read the scenery property directly.
bool scenery_adjective(qv_process* proc) { return qv_fn_object_is_scenery(proc, noun(proc)) != 0; }
bool a_person(qv_process* proc) { return is_a(proc, noun(proc), qv_class::person); }

// Only a pushable_between_rooms value of zero refuses; any nonzero value passes this check.
bool not_pushable(qv_process* proc) { return prop(proc, noun(proc), qv_prop::pushable_between_rooms) == 0; }
// This test reads the second noun, the direction of the push, not the thing being pushed.
bool not_a_direction(qv_process* proc) { return !is_a(proc, second_noun(proc), qv_class::direction); }
// Only up and down count as vertical; every other direction passes this test.
bool vertical(qv_process* proc) { return second_noun(proc) == qv_obj::up || second_noun(proc) == qv_obj::down; }
// This is true when the noun contains the actor at any depth, for example an actor standing inside
// the very crate being pushed. A zero noun or a zero actor makes it false.
bool pushing_from_within(qv_process* proc) {
    const int32_t n = noun(proc);
    const int32_t a = actor(proc);
    return n != 0 && a != 0 && qv_fn_IndirectlyContains(proc, n, a) != 0;
}

}  // namespace

// Pulling.
int32_t qv_ifn_cant_pull_whats_fixed_in_place_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_pull_whats_fixed_in_place_rule, noun_test::none, fixed_in_place,
                            qv_response::cant_pull_whats_fixed_in_place_rule_A, false});
}
int32_t qv_ifn_cant_pull_scenery_rule(qv_process* proc) {
    return run_check(
        proc, {qv_id_cant_pull_scenery_rule, noun_test::none, scenery, qv_response::cant_pull_scenery_rule_A, false});
}
int32_t qv_ifn_cant_pull_people_rule(qv_process* proc) {
    return run_check(
        proc, {qv_id_cant_pull_people_rule, noun_test::none, a_person, qv_response::cant_pull_people_rule_A, false});
}
int32_t qv_ifn_report_pulling_rule(qv_process* proc) {
    // The pulling, pushing and turning reports pass true in the last field, while the squeezing
    // report passes false.
    return run_report(proc, {qv_id_report_pulling_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_pulling_rule_A, true});
}

// Pushing (its fixed-in-place rule has an empty body).
int32_t qv_ifn_cant_push_scenery_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_push_scenery_rule, noun_test::thing, scenery_adjective,
                            qv_response::cant_push_scenery_rule_A, false});
}
int32_t qv_ifn_cant_push_people_rule(qv_process* proc) {
    return run_check(
        proc, {qv_id_cant_push_people_rule, noun_test::thing, a_person, qv_response::cant_push_people_rule_A, false});
}
int32_t qv_ifn_report_pushing_rule(qv_process* proc) {
    return run_report(proc, {qv_id_report_pushing_rule, noun_test::thing, report_form::player_or_other,
                             qv_response::report_pushing_rule_A, true});
}

// Turning: the fixed-in-place rule stands aside for turnable things and the story's exception.
int32_t qv_ifn_cant_turn_whats_fixed_in_place_rule(qv_process* proc) {
    const int32_t n = noun(proc);
    // Turnable nouns, and the one object set as qv_rule_exception::turned_though_fixed, return 0
    // before the fixed-in-place test is made. A zero noun goes on to the check.
    if (n != 0 && (prop(proc, n, qv_prop::turnable) != 0 || n == qv_rule_exception::turned_though_fixed)) return 0;
    // The check is built once as a static constant because none of its fields depends on the call.
    static constexpr check_rule kRule{qv_id_cant_turn_whats_fixed_in_place_rule, noun_test::none, fixed_in_place,
                                      qv_response::cant_turn_whats_fixed_in_place_rule_A, false};
    return run_check(proc, kRule);
}

int32_t qv_ifn_cant_turn_scenery_rule(qv_process* proc) {
    return run_check(
        proc, {qv_id_cant_turn_scenery_rule, noun_test::none, scenery, qv_response::cant_turn_scenery_rule_A, false});
}
int32_t qv_ifn_cant_turn_people_rule(qv_process* proc) {
    return run_check(
        proc, {qv_id_cant_turn_people_rule, noun_test::none, a_person, qv_response::cant_turn_people_rule_A, false});
}
int32_t qv_ifn_report_turning_rule(qv_process* proc) {
    return run_report(proc, {qv_id_report_turning_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_turning_rule_A, true});
}

// Pushing it to.
int32_t qv_ifn_cant_push_unpushable_things_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_push_unpushable_things_rule, noun_test::thing, not_pushable,
                            qv_response::cant_push_unpushable_things_rule_A, false});
}
int32_t qv_ifn_cant_push_to_non_directions_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_push_to_non_directions_rule, noun_test::thing, not_a_direction,
                            qv_response::cant_push_to_non_directions_rule_A, false});
}
int32_t qv_ifn_cant_push_vertically_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_push_vertically_rule, noun_test::thing, vertical,
                            qv_response::cant_push_vertically_rule_A, false});
}
int32_t qv_ifn_cant_push_from_within_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_push_from_within_rule, noun_test::thing, pushing_from_within,
                            qv_response::cant_push_from_within_rule_A, false});
}

// Standard pushing in directions: the actor goes that way with the thing pushed.
int32_t qv_ifn_standard_pushing_in_directions_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_pushing_in_directions_rule, noun_test::thing)) return 0;
    // The rule returns whatever qv_fn_ConvertToGoingWithPush returns, so the converted going
    // action decides the result.
    return qv_fn_ConvertToGoingWithPush(proc);
}

int32_t qv_ifn_block_pushing_in_directions_rule(qv_process* proc) {
    // always is passed as the test, so once reached this rule refuses any push towards a
    // direction.
    return run_check(proc, {qv_id_block_pushing_in_directions_rule, noun_test::thing, always,
                            qv_response::block_pushing_in_directions_rule_A, false});
}

// Squeezing.
int32_t qv_ifn_innuendo_about_squeezing_people_rule(qv_process* proc) {
    // Squeezing is refused with this response only when the noun is a person; other things pass
    // this check.
    return run_check(proc, {qv_id_innuendo_about_squeezing_people_rule, noun_test::none, a_person,
                            qv_response::innuendo_about_squeezing_people_rule_A, false});
}
int32_t qv_ifn_report_squeezing_rule(qv_process* proc) {
    return run_report(proc, {qv_id_report_squeezing_rule, noun_test::none, report_form::player_or_other,
                             qv_response::report_squeezing_rule_A, false});
}
