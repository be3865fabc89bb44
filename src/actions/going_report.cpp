// Going: moving the actor or its vehicle, the floating objects and the light, and
// the report of the new room or of another actor's departure and arrival.
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "language/responses.h"

using namespace qv_kit;

namespace {

// Whether the journey changes the player's surroundings.
bool player_surroundings_change(qv_process* proc) {
    // The player's immediate holder is compared with the vehicle and with the pushed thing, so a
    // journey by another actor still counts when that actor rides in, or pushes, whatever directly
    // holds the player.
    const int32_t holder = container_of(proc, player(proc));
    return actor_is_player(proc) || going_var(proc, qv_action_data::vehicle_gone_by) == holder ||
           going_var(proc, qv_action_data::thing_gone_with) == holder;
}

// The three values of the describe room gone into rule, kept for its responses.
struct gone_into_values {
    // The slots that say_with_values copies into called slots 0 to 2 for the responses. back_way
    // is the opposite of the direction gone, reverse is the room reached from the player's
    // location by going back_way, and forward is the room reached from the origin by going the
    // noun. All three stay 0 unless the body reaches the case where the player is in the
    // destination.
    int32_t back_way = 0;
    int32_t reverse = 0;
    int32_t forward = 0;
};

// The slots are filled before the response is said because the response text routines read them
// back through called(). For example, responses F and J print slot 0, which is the back way.
void say_with_values(qv_process* proc, qv_response::value n, const gone_into_values& v) {
    set_called(proc, 0, v.back_way);
    set_called(proc, 1, v.reverse);
    set_called(proc, 2, v.forward);
    say_response(proc, n);
}

void full_stop(qv_process* proc) {
    say_text(proc, ".");
    new_line(proc);
}

// "[The actor] [verb]<tail>", then optionally an object with its article and a
// closing tail.
int32_t actor_verb(qv_process* proc, int32_t verb, const char* tail, int32_t named = -1, const char* end = nullptr) {
    // Prints, for example, "Bob goes " when tail is " ". A named value of -1 and a null end each
    // skip their part.
    say_The(proc, actor(proc));
    say_text(proc, " ");
    say_verb(proc, verb);
    if (tail != nullptr) say_text(proc, tail);
    if (named != -1) say_the(proc, named);
    if (end != nullptr) say_text(proc, end);
    // Returning 1 lets a response routine end with return actor_verb(...).
    return 1;
}

// "<opening>[the o]<end>"
int32_t named_piece(qv_process* proc, const char* opening, int32_t o, const char* end) {
    // Prints, for example, ", pushing the cart away"; a null end prints only the opening and the
    // object.
    say_text(proc, opening);
    say_the(proc, o);
    if (end != nullptr) say_text(proc, end);
    return 1;
}

}  // namespace

int32_t qv_ifn_MoveDuringGoing(qv_process* proc, int32_t o, int32_t d) {
    // A mend: MoveObject refuses a destination inside o (a room the player carries)
    // and answers 0; then nothing has moved and the journey ends here, with 0.
    if (qv_fn_MoveObject(proc, o, d, 0, 1) == 0) return 0;
    // Only the player's move updates the position globals. visible_location is taken from where
    // the actor now is, and location is then copied from it, so both globals agree. Other actors
    // leave these globals alone.
    if (actor_is_player(proc)) {
        set_var(proc, qv_var::visible_location, location_of(proc, actor(proc)));
        set_var(proc, qv_var::location, var(proc, qv_var::visible_location));
    }
    return 1;
}

int32_t qv_ifn_LookAfterGoing(qv_process* proc) {
    // A new line is written only when the completed flag is clear, so the room description starts
    // on a fresh line. Both paragraph globals are then cleared before the abbreviated description
    // is printed.
    if ((var(proc, qv_var::paragraph_flags) & qv_para::completed) == 0) new_line(proc);
    set_var(proc, qv_var::paragraph_printed, 0);
    set_var(proc, qv_var::paragraph_flags, 0);
    qv_fn_AbbreviatedRoomDescription(proc);
    return 1;
}

// The move player and vehicle rule.
int32_t qv_ifn_move_player_and_vehicle_rule(qv_process* proc) {
    // When the rule does not apply, returning 0 lets the rulebook go on.
    if (!for_any_actor(proc, qv_id_move_player_and_vehicle_rule)) return 0;
    const int32_t vehicle = going_var(proc, qv_action_data::vehicle_gone_by);
    const int32_t to = going_var(proc, qv_action_data::room_gone_to);
    // With a vehicle, the vehicle itself is moved to the destination, carrying the actor along;
    // without one, the actor is moved. A refused move fails the rule.
    if (qv_fn_MoveDuringGoing(proc, vehicle != 0 ? vehicle : actor(proc), to) == 0) return fail(proc);
    // The location global is brought back in line with the player's position. This matters when
    // another actor has moved the vehicle or pushed thing that held the player.
    const int32_t here = location_of(proc, player(proc));
    if (var(proc, qv_var::location) != here) set_var(proc, qv_var::location, here);
    return 0;
}

// The move floating objects rule.
int32_t qv_ifn_move_floating_objects_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_move_floating_objects_rule)) return 0;
    // Floating objects are moved only when the player's surroundings change; an unseen actor's
    // move leaves them alone.
    if (player_surroundings_change(proc)) qv_fn_MoveFloatingObjects(proc);
    return 0;
}

// The check light in new location rule.
int32_t qv_ifn_check_light_in_new_location_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_check_light_in_new_location_rule)) return 0;
    // Light is reconsidered silently, and only when the player's surroundings change.
    if (player_surroundings_change(proc)) qv_fn_SilentlyConsiderLight(proc);
    return 0;
}

// The describe room gone into rule.
int32_t qv_ifn_describe_room_gone_into_rule(qv_process* proc) {
    return with_body_frame(proc, qv_id_describe_room_gone_into_body);
}

int32_t qv_ifn_describe_room_gone_into_body(qv_process* proc) {
    // For the player, nothing is printed here except the look after going, and that is skipped
    // while keep_silent is nonzero. For any other actor, the rest of the body builds one sentence
    // from four parts: how the actor moved, in what, pushing what, and a full stop.
    if (!for_any_actor(proc, qv_id_describe_room_gone_into_rule)) return 0;
    if (actor_is_player(proc)) {
        if (var(proc, qv_var::keep_silent) == 0) qv_fn_LookAfterGoing(proc);
        return 0;
    }
    gone_into_values v;
    const int32_t n = noun(proc);
    const int32_t from = going_var(proc, qv_action_data::room_gone_from);
    const int32_t to = going_var(proc, qv_action_data::room_gone_to);
    const int32_t vehicle = going_var(proc, qv_action_data::vehicle_gone_by);
    const int32_t pushed = going_var(proc, qv_action_data::thing_gone_with);
    const int32_t location = var(proc, qv_var::location);
    const int32_t player_holder = container_of(proc, player(proc));

    // How the actor moved.
    if (is_a(proc, n, qv_class::direction)) {
        // Responses A to C apply when the player stayed at the origin, or when the actor moved the
        // player's vehicle or pushed thing. A journey whose origin and destination are the same
        // room returns without printing anything, not even the full stop.
        if (location == from || vehicle == player_holder || pushed == player_holder) {
            if (from == to) return 0;
            say_response(proc, n == qv_obj::up     ? qv_response::describe_room_gone_into_rule_A
                               : n == qv_obj::down ? qv_response::describe_room_gone_into_rule_B
                                                   : qv_response::describe_room_gone_into_rule_C);
        } else {
            // back_way falls back to 0 when the direction has no opposite property.
            v.back_way = provides(proc, n, qv_prop::opposite) ? checked_prop(proc, n, qv_prop::opposite) : 0;
            // Each MapConnection call is made with the phrase parameter globals filled in, and its
            // answer is read back from phrase_result.
            if (location == to) {
                set_var(proc, qv_var::phrase_parameter_1, v.back_way);
                set_var(proc, qv_var::phrase_parameter_2, location);
                set_var(proc, qv_var::phrase_result, qv_fn_MapConnection(proc, location, v.back_way));
                v.reverse = var(proc, qv_var::phrase_result);
                set_var(proc, qv_var::phrase_parameter_2, from);
                set_var(proc, qv_var::phrase_parameter_1, n);
                set_var(proc, qv_var::phrase_result, qv_fn_MapConnection(proc, from, n));
                v.forward = var(proc, qv_var::phrase_result);
                // Responses D to F are used when going the back way from here leads to the origin,
                // or to the same room as the forward way. For example, Bob goes north from the
                // Hall into the Kitchen, and south from the Kitchen leads back to the Hall. Then
                // reverse equals from, back_way is south, and response F prints "Bob arrives from
                // the south".
                if (v.reverse == from || v.reverse == v.forward)
                    say_with_values(proc,
                                    v.back_way == qv_obj::up     ? qv_response::describe_room_gone_into_rule_D
                                    : v.back_way == qv_obj::down ? qv_response::describe_room_gone_into_rule_E
                                                                 : qv_response::describe_room_gone_into_rule_F,
                                    v);
                else
                    say_with_values(proc, qv_response::describe_room_gone_into_rule_G, v);
            } else {
                say_with_values(proc,
                                v.back_way == qv_obj::up     ? qv_response::describe_room_gone_into_rule_H
                                : v.back_way == qv_obj::down ? qv_response::describe_room_gone_into_rule_I
                                                             : qv_response::describe_room_gone_into_rule_J,
                                v);
            }
        }
    } else {
        // Going through something other than a direction uses response K when the player is at the
        // origin and L otherwise.
        say_with_values(proc,
                        location == from ? qv_response::describe_room_gone_into_rule_K
                                         : qv_response::describe_room_gone_into_rule_L,
                        v);
    }

    // In what.
    if (vehicle != 0) {
        say_text(proc, " ");
        // A supporter vehicle reads "on the x", and any other vehicle reads "in the x".
        say_with_values(proc,
                        is_a(proc, vehicle, qv_class::supporter) ? qv_response::describe_room_gone_into_rule_M
                                                                 : qv_response::describe_room_gone_into_rule_N,
                        v);
    }

    // Pushing what.
    if (pushed != 0) {
        // The first matching case wins, and R (", pushing the x in") is the fallback. O applies
        // when the pushed thing holds the player, P when the player rides in the vehicle, and Q
        // when the player watches from the origin.
        qv_response::value r = qv_response::describe_room_gone_into_rule_R;
        if (pushed == player_holder)
            r = qv_response::describe_room_gone_into_rule_O;
        else if (vehicle == player_holder)
            r = qv_response::describe_room_gone_into_rule_P;
        else if (location == from)
            r = qv_response::describe_room_gone_into_rule_Q;
        say_with_values(proc, r, v);
    }

    // When the player rode along in the vehicle, response S is said, then the full stop, and then
    // the player tries looking so that the new room is described. The early return keeps the
    // second full stop from being printed.
    if (vehicle == player_holder && pushed != player_holder) {
        say_with_values(proc, qv_response::describe_room_gone_into_rule_S, v);
        full_stop(proc);
        qv_fn_TryAction(proc, 0, player(proc), qv_action::looking, 0, 0, 0);
        return 0;
    }
    full_stop(proc);
    return 0;
}

int32_t qv_ifn_describe_room_gone_into_rule_response_c_text(qv_process* proc) {
    // While in_source_mode holds, the routine prints nothing and answers 1; the same check opens
    // each response routine below.
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_C))) return 1;
    // Prints "[Actor] goes " and then the bare name of the direction, for example "Bob goes
    // north".
    actor_verb(proc, qv_id_go_conjugation, " ");
    say_bare(proc, noun(proc));
    return 1;
}

int32_t qv_ifn_describe_room_gone_into_rule_response_f_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_F))) return 1;
    // Slot 0 holds the back way, so this prints, for example, "Bob arrives from the south".
    return actor_verb(proc, qv_id_arrive_conjugation, " from ", called(proc, 0));
}

int32_t qv_ifn_describe_room_gone_into_rule_response_h_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_H))) return 1;
    return actor_verb(proc, qv_id_arrive_conjugation, " at ", going_var(proc, qv_action_data::room_gone_to),
                      " from above");
}

int32_t qv_ifn_describe_room_gone_into_rule_response_i_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_I))) return 1;
    return actor_verb(proc, qv_id_arrive_conjugation, " at ", going_var(proc, qv_action_data::room_gone_to),
                      " from below");
}

int32_t qv_ifn_describe_room_gone_into_rule_response_j_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_J))) return 1;
    // With back_way south, this prints "Bob arrives at the Kitchen from the south".
    actor_verb(proc, qv_id_arrive_conjugation, " at ", going_var(proc, qv_action_data::room_gone_to), " from ");
    say_the(proc, called(proc, 0));
    return 1;
}

int32_t qv_ifn_describe_room_gone_into_rule_response_m_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_M))) return 1;
    return named_piece(proc, "on ", going_var(proc, qv_action_data::vehicle_gone_by), nullptr);
}

int32_t qv_ifn_describe_room_gone_into_rule_response_n_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_N))) return 1;
    return named_piece(proc, "in ", going_var(proc, qv_action_data::vehicle_gone_by), nullptr);
}

int32_t qv_ifn_describe_room_gone_into_rule_response_o_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_O))) return 1;
    // Prints ", pushing the cart in front, and ", then the phrase, then " along too"; this is the
    // case where the pushed thing carries the player.
    named_piece(proc, ", pushing ", going_var(proc, qv_action_data::thing_gone_with), " in front, and ");
    say_phrase(proc, qv_id_say_us);
    say_text(proc, " along too");
    return 1;
}

int32_t qv_ifn_describe_room_gone_into_rule_response_p_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_P))) return 1;
    return named_piece(proc, ", pushing ", going_var(proc, qv_action_data::thing_gone_with), " in front");
}

int32_t qv_ifn_describe_room_gone_into_rule_response_q_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_Q))) return 1;
    return named_piece(proc, ", pushing ", going_var(proc, qv_action_data::thing_gone_with), " away");
}

int32_t qv_ifn_describe_room_gone_into_rule_response_r_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::describe_room_gone_into_rule_R))) return 1;
    return named_piece(proc, ", pushing ", going_var(proc, qv_action_data::thing_gone_with), " in");
}
