// Going: the going action variables, the check rules that refuse a journey or work
// out its destination, and their responses.
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "language/responses.h"

using namespace qv_kit;

namespace {

// Works out the destination of the journey from the noun and the room gone from;
// `note_door` records the door passed through.
void work_out_destination(qv_process* proc, bool note_door) {
    // room_gone_from must already be set; the set-variables rule writes it before calling this.
    const int32_t from = going_var(proc, qv_action_data::room_gone_from);
    const int32_t n = noun(proc);
    int32_t target = 0;
    // For a direction, RoomOrDoorFrom gives the room or door in that direction. The phrase
    // parameters and result are set as well as the local target.
    if (is_a(proc, n, qv_class::direction)) {
        set_var(proc, qv_var::phrase_parameter_2, from);
        set_var(proc, qv_var::phrase_parameter_1, n);
        set_var(proc, qv_var::phrase_result, qv_fn_RoomOrDoorFrom(proc, from, n));
        target = var(proc, qv_var::phrase_result);
    } else if (is_a(proc, n, qv_class::door)) {
        // A door given as the noun is its own target.
        target = n;
    }
    // A door target is replaced by the room on its far side from room_gone_from. That room can be
    // 0.
    if (is_a(proc, target, qv_class::door)) {
        // Only the set-variables rule records the door; the map-connection rule keeps the value
        // already recorded.
        if (note_door) set_going_var(proc, qv_action_data::door_gone_through, target);
        set_var(proc, qv_var::phrase_parameter_2, from);
        set_var(proc, qv_var::phrase_parameter_1, target);
        set_var(proc, qv_var::phrase_result, qv_fn_OtherSideOfDoor(proc, target, from, 0));
        target = var(proc, qv_var::phrase_result);
    }
    // If neither a direction nor a door gave a target, room_gone_to is 0. The can't-go-that-way
    // rule refuses on that value.
    set_going_var(proc, qv_action_data::room_gone_to, target);
}

// "[We] [would have] to get <how> [the nonvehicle] first."
int32_t would_have_to_get(qv_process* proc, const char* source, const char* how) {
    // In source mode nothing is printed; it returns 1 either way.
    if (in_source_mode(proc, source)) return 1;
    say_we(proc);
    say_text(proc, " ");
    say_modal(proc, qv_id_would_conjugation, qv_id_have_conjugation);
    say_text(proc, how);
    // Called slot 0 holds the nonvehicle that the actor is in or on.
    say_the(proc, called(proc, 0));
    say_text(proc, " first.");
    return 1;
}

// "<opening>[the o])[command clarification break]"
int32_t first_doing(qv_process* proc, const char* opening, int32_t o) {
    say_text(proc, opening);
    say_the(proc, o);
    say_text(proc, ")");
    clarification_break(proc);
    return 1;
}

}  // namespace

// The standard set going variables rule.
int32_t qv_ifn_standard_set_going_variables_rule(qv_process* proc) {
    // The body runs inside its own frame.
    return with_body_frame(proc, qv_id_standard_set_going_variables_body);
}

int32_t qv_ifn_standard_set_going_variables_body(qv_process* proc) {
    const int32_t rule = qv_id_standard_set_going_variables_rule;
    if (!applies_to_noun(proc, rule, current_action(proc) == qv_action::going)) return 0;
    // thing_gone_with is copied from pushed_thing, which is 0 unless something is being pushed.
    set_going_var(proc, qv_action_data::thing_gone_with, var(proc, qv_var::pushed_thing));
    set_going_var(proc, qv_action_data::room_gone_from, location_of(proc, actor(proc)));
    const int32_t c = container_of(proc, actor(proc));
    // A vehicle counts only when the actor is in it, it is nonzero, and it is enterable.
    if (is_a(proc, c, qv_class::vehicle) && c != 0 && flag(proc, c, qv_prop::enterable))
        set_going_var(proc, qv_action_data::vehicle_gone_by, c);
    // true, so a door on the way is recorded in door_gone_through.
    work_out_destination(proc, true);
    return 0;
}

// The stand up before going rule.
int32_t qv_ifn_stand_up_before_going_rule(qv_process* proc) {
    const int32_t rule = qv_id_stand_up_before_going_rule;
    int32_t chaise = 0;
    bool holds = false;
    // The supporter is looked for only when no action requester is set; otherwise holds stays
    // false and the rule does not apply. self is set to the actor.
    if (var(proc, qv_var::action_requester) == 0) {
        set_var(proc, qv_var::self, actor(proc));
        chaise = supporter_of(proc, actor(proc));
        holds = is_a(proc, chaise, qv_class::supporter);
    }
    if (!applies_to_noun(proc, rule, holds)) return 0;
    if (actor_is_player(proc)) {
        set_called(proc, 0, chaise);
        // Only the player sees the "first getting off" line, but every actor it applies to tries
        // to exit.
        say_response(proc, qv_response::stand_up_before_going_rule_A);
    }
    // The exit's result is not checked; it returns 0 whether or not the actor got off.
    try_silently_for_actor(proc, qv_action::exiting, 0);
    return 0;
}

// The can't travel in what's not a vehicle rule.
int32_t qv_ifn_cant_travel_in_whats_not_a_vehicle_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_travel_in_whats_not_a_vehicle_rule)) return 0;
    const int32_t nonvehicle = holder_of(proc, actor(proc));
    // Travel is allowed only when the actor's holder is the room gone from or the vehicle gone by.
    if (nonvehicle == going_var(proc, qv_action_data::room_gone_from) ||
        nonvehicle == going_var(proc, qv_action_data::vehicle_gone_by))
        return 0;
    if (!actor_is_player(proc)) return 1;
    set_called(proc, 0, nonvehicle);
    // Response A ("get off") is for a supporter, and B ("get out of") for anything else.
    say_response_line(proc, is_a(proc, nonvehicle, qv_class::supporter)
                                ? qv_response::cant_travel_in_whats_not_a_vehicle_rule_A
                                : qv_response::cant_travel_in_whats_not_a_vehicle_rule_B);
    return 1;
}

// The can't go through undescribed doors rule.
int32_t qv_ifn_cant_go_through_undescribed_doors_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_go_through_undescribed_doors_rule)) return 0;
    // The undescribed test is made on door_gone_through, which is 0 when no door was recorded.
    if (!flag(proc, going_var(proc, qv_action_data::door_gone_through), qv_prop::undescribed)) return 0;
    if (!actor_is_player(proc)) return 1;
    say_response_line(proc, qv_response::cant_go_through_undescribed_doors_rule_A);
    return 1;
}

// The can't go through closed doors rule.
int32_t qv_ifn_cant_go_through_closed_doors_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_go_through_closed_doors_rule)) return 0;
    const int32_t door = going_var(proc, qv_action_data::door_gone_through);
    // With no door, or an open one, the rule passes.
    if (door == 0 || flag(proc, door, qv_prop::open)) return 0;
    if (actor_is_player(proc)) say_response(proc, qv_response::cant_go_through_closed_doors_rule_A);
    // Every actor tries to open the door, silently.
    try_silently_for_actor(proc, qv_action::opening, door);
    const int32_t after = going_var(proc, qv_action_data::door_gone_through);
    // door_gone_through is read again after the attempt, and the rule refuses only if it is still
    // 0 or closed.
    return (after == 0 || !flag(proc, after, qv_prop::open)) ? 1 : 0;
}

// The determine map connection rule.
int32_t qv_ifn_determine_map_connection_rule(qv_process* proc) {
    return with_body_frame(proc, qv_id_determine_map_connection_body);
}

int32_t qv_ifn_determine_map_connection_body(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_determine_map_connection_rule)) return 0;
    // false, so the door recorded by the set-variables rule stays.
    work_out_destination(proc, false);
    return 0;
}

// The can't go that way rule.
int32_t qv_ifn_cant_go_that_way_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_go_that_way_rule)) return 0;
    // Any nonzero destination passes.
    if (going_var(proc, qv_action_data::room_gone_to) != 0) return 0;
    if (!actor_is_player(proc)) return 1;
    // Response B (the door "leads nowhere") is used when a door was recorded but gave no room; A
    // is used otherwise.
    say_response_line(proc, going_var(proc, qv_action_data::door_gone_through) != 0
                                ? qv_response::cant_go_that_way_rule_B
                                : qv_response::cant_go_that_way_rule_A);
    return 1;
}

int32_t qv_ifn_stand_up_before_going_rule_response_a_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::stand_up_before_going_rule_A))) return 1;
    // The supporter stored in called slot 0 is named.
    return first_doing(proc, "(first getting off ", called(proc, 0));
}

int32_t qv_ifn_cant_travel_in_whats_not_a_vehicle_rule_response_a_text(qv_process* proc) {
    // Used when the nonvehicle is a supporter.
    return would_have_to_get(proc, qv_response_source(qv_response::cant_travel_in_whats_not_a_vehicle_rule_A),
                             " to get off ");
}

int32_t qv_ifn_cant_travel_in_whats_not_a_vehicle_rule_response_b_text(qv_process* proc) {
    // Used when the nonvehicle is not a supporter.
    return would_have_to_get(proc, qv_response_source(qv_response::cant_travel_in_whats_not_a_vehicle_rule_B),
                             " to get out of ");
}

// Shared with response 202.

int32_t qv_ifn_cant_go_through_closed_doors_rule_response_a_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::cant_go_through_closed_doors_rule_A))) return 1;
    // The door named is read from door_gone_through when the text prints.
    return first_doing(proc, "(first opening ", going_var(proc, qv_action_data::door_gone_through));
}

int32_t qv_ifn_cant_go_that_way_rule_response_b_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::cant_go_that_way_rule_B))) return 1;
    say_we(proc);
    say_text(proc, " ");
    // Prints the modal "can't" alone, with no second verb.
    say_modal(proc, qv_id_cant_conjugation, 0);
    say_text(proc, ", since ");
    say_the(proc, going_var(proc, qv_action_data::door_gone_through));
    say_text(proc, " ");
    say_verb(proc, qv_id_lead_conjugation);
    say_text(proc, " nowhere.");
    return 1;
}
