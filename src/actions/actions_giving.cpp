// Giving things to people and showing things to them.
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

// The comparison is with the second noun, the person receiving, not with the thing being given.
bool giving_to_self(qv_process* proc) { return actor(proc) == second_noun(proc); }
bool not_to_a_person(qv_process* proc) { return !is_a(proc, second_noun(proc), qv_class::person); }

// A recipient counts as full once its count reaches its capacity. With a capacity of 3, a
// recipient carrying 3 things is full and one carrying 2 is not; a capacity of 0 makes every
// recipient full.
bool recipient_full(qv_process* proc) {
    const int32_t count = qv_fn_count_things_carried_by_second_noun(proc);
    // The capacity is read with checked_prop from the second noun, the recipient, not from the
    // actor who gives.
    const int32_t capacity = checked_prop(proc, second_noun(proc), qv_prop::carrying_capacity);
    return !(count < capacity);
}

}  // namespace

// Giving it to.
int32_t qv_ifn_cant_give_what_you_havent_got_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_give_what_you_havent_got_rule, noun_test::thing, noun_not_held_by_actor,
                            qv_response::cant_give_what_you_havent_got_rule_A, false});
}
int32_t qv_ifn_cant_give_to_yourself_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_give_to_yourself_rule, noun_test::thing, giving_to_self,
                            qv_response::cant_give_to_yourself_rule_A, false});
}
int32_t qv_ifn_cant_give_to_a_non_person_rule(qv_process* proc) {
    // The test asks only whether the second noun is of the person class, so any non-person in that
    // slot is refused here.
    return run_check(proc, {qv_id_cant_give_to_a_non_person_rule, noun_test::thing, not_to_a_person,
                            qv_response::cant_give_to_a_non_person_rule_A, false});
}

// Can't give clothes being worn: takes them off first.
int32_t qv_ifn_cant_give_clothes_being_worn_rule(qv_process* proc) {
    // This is not a plain check: instead of refusing, the rule hands the noun to
    // take_off_worn_noun together with the response that announces taking it off first.
    if (!for_any_actor(proc, qv_id_cant_give_clothes_being_worn_rule, noun_test::thing)) return 0;
    // told::every_actor is passed, so the same handling applies whoever the actor is, not only the
    // player.
    return take_off_worn_noun(proc, qv_response::cant_give_clothes_being_worn_rule_A, told::every_actor);
}

int32_t qv_ifn_block_giving_rule(qv_process* proc) {
    // always is passed as the test, so reaching this rule refuses the gift whatever the noun and
    // recipient are.
    return run_check(proc,
                     {qv_id_block_giving_rule, noun_test::thing, always, qv_response::block_giving_rule_A, false});
}
int32_t qv_ifn_cant_give_past_capacity_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_give_past_capacity_rule, noun_test::thing, recipient_full,
                            qv_response::cant_give_past_capacity_rule_A, false});
}

// The number of things the second noun carries.
int32_t qv_ifn_count_things_carried_by_second_noun(qv_process* proc) { return count_carried(proc, second_noun(proc)); }

int32_t qv_ifn_standard_giving_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_giving_rule, noun_test::thing)) return 0;
    // The noun moves straight into the second noun with no test at this point, so only the check
    // rules stand between an unheld thing or a full recipient and this move.
    qv_fn_MoveObject(proc, noun(proc), second_noun(proc));
    return 0;
}

// Standard report giving: A for the player, B to the player, C between others.
int32_t qv_ifn_standard_report_giving_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_report_giving_rule, noun_test::thing)) return 0;
    // Three texts are possible. If the player gives, A is printed; if another actor gives to the
    // player, B is printed; if neither giver nor recipient is the player, C is printed. For
    // example, a non-player actor giving to a third person reaches C.
    if (actor_is_player(proc))
        say_response_line(proc, qv_response::standard_report_giving_rule_A);
    else if (second_noun(proc) == player(proc))
        say_response_line(proc, qv_response::standard_report_giving_rule_B);
    else
        say_response_line(proc, qv_response::standard_report_giving_rule_C);
    return 0;
}

// Showing it to.
int32_t qv_ifn_cant_show_what_you_havent_got_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_show_what_you_havent_got_rule, noun_test::thing, noun_not_held_by_actor,
                            qv_response::cant_show_what_you_havent_got_rule_A, false});
}

// Showing something to oneself is examining it.
int32_t qv_ifn_convert_show_to_yourself_to_examine_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_convert_show_to_yourself_to_examine_rule, noun_test::thing)) return 0;
    // Only a show whose recipient is the actor becomes examining; showing to anyone else returns 0
    // without any conversion.
    if (second_noun(proc) != actor(proc)) return 0;
    return qv_fn_GVS_Convert(proc, qv_action::examining, noun(proc), 0);
}

int32_t qv_ifn_block_showing_rule(qv_process* proc) {
    return run_check(proc,
                     {qv_id_block_showing_rule, noun_test::thing, always, qv_response::block_showing_rule_A, false});
}
