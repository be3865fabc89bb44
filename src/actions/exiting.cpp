// Exiting and getting off: their rules, the exiting action variable and their
// responses.
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "language/responses.h"

using namespace qv_kit;

namespace {

// Slot 0 of the exiting frame holds the actor's holder when the action started; the set-variables
// rule records it.
int32_t container_exited_from(qv_process* proc) { return action_var(proc, qv_action_data::exiting_frame, 0); }

// "<subject> [get] <where>[the container exited from]."
int32_t gets(qv_process* proc, const char* source, bool player_subject, const char* where) {
    // In source mode nothing is printed; it returns 1 either way.
    if (in_source_mode(proc, source)) return 1;
    if (player_subject)
        say_we(proc);
    else
        say_The(proc, actor(proc));
    say_text(proc, " ");
    say_verb(proc, qv_id_get_conjugation);
    say_text(proc, where);
    say_the(proc, container_exited_from(proc));
    say_text(proc, ".");
    return 1;
}

}  // namespace

// ---- Exiting ----

// The standard set exiting variables rule.
int32_t qv_ifn_standard_set_exiting_variables_rule(qv_process* proc) {
    // The rule runs only for the exiting action itself, so converted actions do not overwrite the
    // slot.
    if (!applies_to_noun(proc, qv_id_standard_set_exiting_variables_rule, current_action(proc) == qv_action::exiting))
        return 0;
    // The holder is recorded before any move, so later rules and the report can name where the
    // actor came from.
    set_action_var(proc, qv_action_data::exiting_frame, 0, holder_of(proc, actor(proc)));
    return 0;
}

// The convert exit into go out rule.
int32_t qv_ifn_convert_exit_into_go_out_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_convert_exit_into_go_out_rule)) return 0;
    const int32_t r = location_of(proc, actor(proc));
    // The rule applies only when the actor's holder when it started was the room itself, that is,
    // the actor was not inside anything.
    if (r != container_exited_from(proc) || !is_a(proc, r, qv_class::room)) return 0;
    // If the room has no outside exit, there is no going to convert to.
    if (qv_fn_RoomOrDoorFrom(proc, r, qv_obj::outside) == 0) return 0;
    return qv_fn_GVS_Convert(proc, qv_action::going, qv_obj::outside, 0);
}

// The can't exit when not inside anything rule.
int32_t qv_ifn_cant_exit_when_not_inside_anything_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_exit_when_not_inside_anything_rule)) return 0;
    const int32_t r = location_of(proc, actor(proc));
    // If the actor stands directly in the room, there is nothing to get out of. The room is stored
    // in called slot 0 for the response.
    if (r != container_exited_from(proc)) return 0;
    if (!actor_is_player(proc)) return 1;
    set_called(proc, 0, r);
    say_response_line(proc, qv_response::cant_exit_when_not_inside_anything_rule_A);
    return 1;
}

// The can't exit closed containers rule.
int32_t qv_ifn_cant_exit_closed_containers_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_exit_closed_containers_rule)) return 0;
    const int32_t c = container_of(proc, actor(proc));
    // The rule refuses only when the actor's container is a nonzero, closed container.
    if (!is_a(proc, c, qv_class::container) || c == 0 || flag(proc, c, qv_prop::open)) return 0;
    if (!actor_is_player(proc)) return 1;
    // Called slot 0 is what the closed-containers response prints.
    set_called(proc, 0, c);
    say_response_line(proc, qv_response::cant_exit_closed_containers_rule_A);
    return 1;
}

// The convert exit into get off rule.
int32_t qv_ifn_convert_exit_into_get_off_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_convert_exit_into_get_off_rule)) return 0;
    const int32_t s = supporter_of(proc, actor(proc));
    // When the actor is on a supporter, exiting becomes getting off, with that supporter as the
    // noun.
    if (!is_a(proc, s, qv_class::supporter)) return 0;
    return qv_fn_GVS_Convert(proc, qv_action::getting_off, s, 0);
}

// The standard exiting rule.
int32_t qv_ifn_standard_exiting_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_exiting_rule)) return 0;
    // The actor moves to core_of_parent of the thing it left, not to its own location, so it can
    // land in an outer container.
    qv_move(proc, actor(proc), core_of_parent(proc, container_exited_from(proc)));
    return 0;
}

// The standard report exiting rule.
int32_t qv_ifn_standard_report_exiting_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_report_exiting_rule)) return 0;
    if (var(proc, qv_var::keep_silent) != 0) return 0;
    // The player's report says "off" for a supporter (A) and "out of" otherwise (B). Other actors
    // always get C.
    if (actor_is_player(proc))
        say_response_line(proc, is_a(proc, container_exited_from(proc), qv_class::supporter)
                                    ? qv_response::standard_report_exiting_rule_A
                                    : qv_response::standard_report_exiting_rule_B);
    else
        say_response_line(proc, qv_response::standard_report_exiting_rule_C);
    return 0;
}

// The describe room emerged into rule.
int32_t qv_ifn_describe_room_emerged_into_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_describe_room_emerged_into_rule)) return 0;
    if (actor_is_player(proc)) {
        // Light is checked again before the look, because the room can be lit differently from the
        // holder just left.
        qv_fn_SilentlyConsiderLight(proc);
        qv_fn_LookAfterGoing(proc);
    }
    return 0;
}

int32_t qv_ifn_cant_exit_closed_containers_rule_response_a_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::cant_exit_closed_containers_rule_A))) return 1;
    say_text(proc, "You can't get out of the closed ");
    say_bare(proc, called(proc, 0));
    say_text(proc, ".");
    return 1;
}

int32_t qv_ifn_standard_report_exiting_rule_response_a_text(qv_process* proc) {
    // The player is the subject, and the preposition is "off".
    return gets(proc, qv_response_source(qv_response::standard_report_exiting_rule_A), true, " off ");
}
int32_t qv_ifn_standard_report_exiting_rule_response_b_text(qv_process* proc) {
    // The player is the subject, and the preposition is "out of".
    return gets(proc, qv_response_source(qv_response::standard_report_exiting_rule_B), true, " out of ");
}
int32_t qv_ifn_standard_report_exiting_rule_response_c_text(qv_process* proc) {
    // The actor is named as the subject, and the preposition is "out of".
    return gets(proc, qv_response_source(qv_response::standard_report_exiting_rule_C), false, " out of ");
}

// ---- Getting off ----

// The can't get off things rule.
int32_t qv_ifn_cant_get_off_things_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_get_off_things_rule)) return 0;
    const int32_t n = noun(proc);
    // The noun must be what the actor is on or what carries it; anything else is refused.
    if (n == supporter_of(proc, actor(proc)) || n == carrier_of(proc, actor(proc))) return 0;
    if (!actor_is_player(proc)) return 1;
    say_response_line(proc, qv_response::cant_get_off_things_rule_A);
    return 1;
}

// The standard getting off rule.
int32_t qv_ifn_standard_getting_off_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_getting_off_rule)) return 0;
    // The actor goes to core_of_parent of the noun, that is, wherever the noun sits.
    qv_move(proc, actor(proc), core_of_parent(proc, noun(proc)));
    return 0;
}

// The standard report getting off rule.
int32_t qv_ifn_standard_report_getting_off_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_report_getting_off_rule)) return 0;
    // The report is skipped when keep_silent is set.
    if (var(proc, qv_var::keep_silent) == 0) say_response_line(proc, qv_response::standard_report_getting_off_rule_A);
    return 0;
}

// The describe room stood up into rule.
int32_t qv_ifn_describe_room_stood_up_into_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_describe_room_stood_up_into_rule)) return 0;
    // Only the player gets a fresh room description.
    if (actor_is_player(proc)) qv_fn_LookAfterGoing(proc);
    return 0;
}
