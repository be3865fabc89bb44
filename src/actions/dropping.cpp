// Dropping, putting it on and inserting it into: their rules, the counts of things
// on or in a receptacle, and their responses.
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "language/responses.h"

using namespace qv_kit;

namespace {

bool holds_noun(qv_process* proc) {
    return carrier_of(proc, noun(proc)) == actor(proc) || wearer_of(proc, noun(proc)) == actor(proc);
}

// The not-held test with implicit taking, shared by putting and inserting.
int32_t not_held_test(qv_process* proc) {
    if (holds_noun(proc)) return 0;
    qv_fn_CarryOutActivity(proc, qv_activity::implicitly_taking, noun(proc));
    return carrier_of(proc, noun(proc)) == actor(proc) ? 0 : 1;
}

// The on-itself test, shared by putting and inserting.
int32_t on_itself_test(qv_process* proc, qv_response::value n) {
    const int32_t c = core_of(proc, noun(proc));
    const int32_t d = core_of(proc, second_noun(proc));
    const int32_t e = common_ancestor(proc, c, d);
    if (e != c) return 0;
    if (!actor_is_player(proc)) return 1;
    set_called(proc, 0, c);
    set_called(proc, 1, d);
    set_called(proc, 2, e);
    say_response_line(proc, n);
    return 1;
}

// The concise report for each item of a multiple-object action.
int32_t concise_report(qv_process* proc, qv_response::value n) {
    if (var(proc, qv_var::keep_silent) != 0 || !actor_is_player(proc) || var(proc, qv_var::multiple_object_action) != 1)
        return 0;
    say_response_line(proc, n);
    return 1;
}

// "[There] [are] no more room <where>[the o]."
int32_t no_more_room(qv_process* proc, const char* where, int32_t o) {
    say_phrase(proc, qv_id_say_there_capitalised);
    say_text(proc, " ");
    say_verb(proc, qv_id_be_conjugation);
    say_text(proc, where);
    say_the(proc, o);
    say_text(proc, ".");
    return 1;
}

}  // namespace

// ---- Dropping ----

// The can't drop body parts rule.
int32_t qv_ifn_cant_drop_body_parts_rule(qv_process* proc) {
    const bool part = is_a(proc, noun(proc), qv_class::thing) && part_of(proc, noun(proc)) == actor(proc);
    if (!for_any_actor(proc, qv_id_cant_drop_body_parts_rule, part)) return 0;
    return refuse_with_response(proc, qv_response::cant_drop_body_parts_rule_A);
}

// The can't drop yourself rule.
int32_t qv_ifn_cant_drop_yourself_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_drop_yourself_rule)) return 0;
    if (noun(proc) != actor(proc)) return 0;
    return refuse_with_response(proc, qv_response::cant_drop_yourself_rule_A);
}

// The can't drop what's already dropped rule.
int32_t qv_ifn_cant_drop_whats_already_dropped_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_drop_whats_already_dropped_rule)) return 0;
    if (container_of(proc, noun(proc)) != holder_of(proc, actor(proc))) return 0;
    return refuse_with_response(proc, qv_response::cant_drop_whats_already_dropped_rule_A);
}

// The can't drop what's not held rule.
int32_t qv_ifn_cant_drop_whats_not_held_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_drop_whats_not_held_rule)) return 0;
    if (holds_noun(proc)) return 0;
    return refuse_with_response(proc, qv_response::cant_drop_whats_not_held_rule_A);
}

// The can't drop clothes being worn rule.
int32_t qv_ifn_cant_drop_clothes_being_worn_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_drop_clothes_being_worn_rule)) return 0;
    return take_off_worn_noun(proc, qv_response::cant_drop_clothes_being_worn_rule_A, told::player_only);
}

// The can't drop if this exceeds carrying capacity rule.
int32_t qv_ifn_cant_drop_past_capacity_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_drop_past_capacity_rule)) return 0;
    const int32_t receptacle = holder_of(proc, actor(proc));
    if (is_a(proc, receptacle, qv_class::room) || !provides(proc, receptacle, qv_prop::carrying_capacity)) return 0;
    int32_t count = 0;
    qv_response::value response{};
    if (is_a(proc, receptacle, qv_class::supporter)) {
        count = qv_fn_count_things_on_receptacle(proc, receptacle);
        response = qv_response::cant_drop_past_capacity_rule_A;
    } else if (is_a(proc, receptacle, qv_class::container)) {
        count = qv_fn_count_things_in_receptacle(proc, receptacle);
        response = qv_response::cant_drop_past_capacity_rule_B;
    } else {
        return 0;
    }
    if (count < checked_prop(proc, receptacle, qv_prop::carrying_capacity)) return 0;
    if (!actor_is_player(proc)) return 1;
    set_var(proc, qv_var::regarding_object, 0);
    set_called(proc, 0, receptacle);
    say_response_line(proc, response);
    return 1;
}

int32_t qv_ifn_count_things_on_receptacle(qv_process* proc, int32_t r) { return count_on(proc, r); }
int32_t qv_ifn_count_things_in_receptacle(qv_process* proc, int32_t r) { return count_in(proc, r); }

// The standard dropping rule.
int32_t qv_ifn_standard_dropping_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_dropping_rule)) return 0;
    move_object(proc, noun(proc), holder_of(proc, actor(proc)));
    return 0;
}

// The standard report dropping rule.
int32_t qv_ifn_standard_report_dropping_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_report_dropping_rule)) return 0;
    if (var(proc, qv_var::keep_silent) == 0)
        say_response_line(proc, actor_is_player(proc) ? qv_response::standard_report_dropping_rule_A
                                                      : qv_response::standard_report_dropping_rule_B);
    return 0;
}

// Also the text of the other "first taking ... off" responses, whose routines
// forward to it.

int32_t qv_ifn_cant_drop_past_capacity_rule_response_a_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::cant_drop_past_capacity_rule_A))) return 1;
    return no_more_room(proc, " no more room on ", called(proc, 0));
}

int32_t qv_ifn_cant_drop_past_capacity_rule_response_b_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::cant_drop_past_capacity_rule_B))) return 1;
    return no_more_room(proc, " no more room in ", called(proc, 0));
}

// ---- Putting it on ----

// The convert put to drop where possible rule.
int32_t qv_ifn_convert_put_to_drop_where_possible_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_convert_put_to_drop_where_possible_rule, noun_test::thing)) return 0;
    const int32_t s = second_noun(proc);
    if (s != qv_obj::down && supporter_of(proc, actor(proc)) != s) return 0;
    return qv_fn_GVS_Convert(proc, qv_action::dropping, noun(proc), 0);
}

// The can't put what's not held rule.
int32_t qv_ifn_cant_put_whats_not_held_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_put_whats_not_held_rule, noun_test::thing)) return 0;
    return not_held_test(proc);
}

// The can't put something on itself rule.
int32_t qv_ifn_cant_put_something_on_itself_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_put_something_on_itself_rule, noun_test::thing)) return 0;
    return on_itself_test(proc, qv_response::cant_put_something_on_itself_rule_A);
}

// The can't put onto what's not a supporter rule.
int32_t qv_ifn_cant_put_onto_whats_not_a_supporter_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_put_onto_whats_not_a_supporter_rule, noun_test::thing)) return 0;
    if (is_a(proc, second_noun(proc), qv_class::supporter)) return 0;
    return refuse_with_response(proc, qv_response::cant_put_onto_whats_not_a_supporter_rule_A);
}

// The can't put clothes being worn rule.
int32_t qv_ifn_cant_put_clothes_being_worn_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_put_clothes_being_worn_rule, noun_test::thing)) return 0;
    return take_off_worn_noun(proc, qv_response::cant_put_clothes_being_worn_rule_A, told::player_only);
}

// The can't put if this exceeds carrying capacity rule.
int32_t qv_ifn_cant_put_past_capacity_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_put_past_capacity_rule, noun_test::thing)) return 0;
    const int32_t s = second_noun(proc);
    if (!provides(proc, s, qv_prop::carrying_capacity)) return 0;
    if (qv_fn_count_things_on_second_noun_for_putting(proc) < checked_prop(proc, s, qv_prop::carrying_capacity))
        return 0;
    return refuse_with_response(proc, qv_response::cant_put_past_capacity_rule_A);
}

int32_t qv_ifn_count_things_on_second_noun_for_putting(qv_process* proc) { return count_on(proc, second_noun(proc)); }

// The standard putting rule.
int32_t qv_ifn_standard_putting_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_putting_rule, noun_test::thing)) return 0;
    move_object(proc, noun(proc), second_noun(proc));
    return 0;
}

// The concise report putting rule.
int32_t qv_ifn_concise_report_putting_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_concise_report_putting_rule, noun_test::thing)) return 0;
    return concise_report(proc, qv_response::concise_report_putting_rule_A);
}

// The standard report putting rule.
int32_t qv_ifn_standard_report_putting_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_report_putting_rule, noun_test::thing)) return 0;
    if (var(proc, qv_var::keep_silent) == 0) say_response_line(proc, qv_response::standard_report_putting_rule_A);
    return 0;
}

// Also the text of response 188.

// ---- Inserting it into ----

// The convert insert to drop where possible rule.
int32_t qv_ifn_convert_insert_to_drop_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_convert_insert_to_drop_rule, noun_test::thing)) return 0;
    const int32_t s = second_noun(proc);
    if (s != qv_obj::down && container_of(proc, actor(proc)) != s) return 0;
    return qv_fn_GVS_Convert(proc, qv_action::dropping, noun(proc), 0);
}

// The can't insert what's already inserted rule.
int32_t qv_ifn_cant_insert_whats_already_inserted_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_insert_whats_already_inserted_rule, noun_test::thing)) return 0;
    if (container_of(proc, noun(proc)) != second_noun(proc)) return 0;
    return refuse_with_response(proc, qv_response::cant_insert_whats_already_inserted_rule_A);
}

// The can't insert something into itself rule.
int32_t qv_ifn_cant_insert_something_into_itself_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_insert_something_into_itself_rule, noun_test::thing)) return 0;
    return on_itself_test(proc, qv_response::cant_insert_something_into_itself_rule_A);
}

// The can't insert what's not held rule.
int32_t qv_ifn_cant_insert_whats_not_held_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_insert_whats_not_held_rule, noun_test::thing)) return 0;
    return not_held_test(proc);
}

// The can't insert into closed containers rule.
int32_t qv_ifn_cant_insert_into_closed_containers_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_insert_into_closed_containers_rule, noun_test::thing)) return 0;
    const int32_t s = second_noun(proc);
    if (!is_a(proc, s, qv_class::container) || flag(proc, s, qv_prop::open)) return 0;
    return refuse_with_response(proc, qv_response::cant_insert_into_closed_containers_rule_A);
}

// The can't insert into what's not a container rule.
int32_t qv_ifn_cant_insert_into_non_container_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_insert_into_non_container_rule, noun_test::thing)) return 0;
    if (is_a(proc, second_noun(proc), qv_class::container)) return 0;
    return refuse_with_response(proc, qv_response::cant_insert_into_non_container_rule_A);
}

// The can't insert clothes being worn rule.
int32_t qv_ifn_cant_insert_clothes_being_worn_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_insert_clothes_being_worn_rule, noun_test::thing)) return 0;
    return take_off_worn_noun(proc, qv_response::cant_insert_clothes_being_worn_rule_A, told::player_only);
}

// The can't insert if this exceeds carrying capacity rule.
int32_t qv_ifn_cant_insert_past_capacity_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_insert_past_capacity_rule, noun_test::thing)) return 0;
    const int32_t s = second_noun(proc);
    if (!provides(proc, s, qv_prop::carrying_capacity)) return 0;
    if (qv_fn_count_things_in_container_for_inserting(proc) < checked_prop(proc, s, qv_prop::carrying_capacity))
        return 0;
    if (!actor_is_player(proc)) return 1;
    set_var(proc, qv_var::regarding_object, 0);
    say_response_line(proc, qv_response::cant_insert_past_capacity_rule_A);
    return 1;
}

int32_t qv_ifn_count_things_in_container_for_inserting(qv_process* proc) { return count_in(proc, second_noun(proc)); }

// The standard inserting rule.
int32_t qv_ifn_standard_inserting_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_inserting_rule, noun_test::thing)) return 0;
    move_object(proc, noun(proc), second_noun(proc));
    return 0;
}

// The concise report inserting rule.
int32_t qv_ifn_concise_report_inserting_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_concise_report_inserting_rule, noun_test::thing)) return 0;
    return concise_report(proc, qv_response::concise_report_inserting_rule_A);
}

// The standard report inserting rule.
int32_t qv_ifn_standard_report_inserting_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_report_inserting_rule, noun_test::thing)) return 0;
    if (var(proc, qv_var::keep_silent) == 0) say_response_line(proc, qv_response::standard_report_inserting_rule_A);
    return 0;
}
