// Posture and hiding: lying down and standing up, hiding behind shielded things
// and emerging, with their score, the reminders at the end of every turn, and
// the refusals of what the stealth model forbids.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// The player's posture or concealment, read with the ownership test (self is
// the actor while the condition is read).
int32_t players_state(qv_process* proc, int32_t property) {
    set_self_to_actor(proc);
    return checked_prop(proc, player(proc), property);
}

// The same, read plainly.
int32_t players_state_plain(qv_process* proc, int32_t property) {
    set_self_to_actor(proc);
    return prop(proc, player(proc), property);
}

// Whether the holder of the player is one of the containers, walked along the
// container kind's chain of instances.
bool player_in_container(qv_process* proc) {
    int32_t holder = container_of(proc, player(proc));
    for (int32_t c = qv_obj::car; c != 0; c = prop(proc, c, qv_prop::container_chain))
        if (c == holder) return true;
    return false;
}

// The holder of the player is of the container kind.
bool player_holder_is_container(qv_process* proc) {
    set_self_to_actor(proc);
    return is_a(proc, container_of(proc, player(proc)), qv_class::container);
}

bool room_gone_to_is_room(qv_process* proc) { return is_a(proc, going_var_if_any(proc, 1), qv_class::room); }

// An After rule that changes the player's state: the new value, the message,
// the score change, success.
int32_t change_state(qv_process* proc, int32_t rule, int32_t property, int32_t value, const char* text,
                     int32_t points) {
    applies_to_noun(proc, rule);
    set_prop(proc, player(proc), property, value);
    say_text_line(proc, text);
    add_score(proc, points);
    return succeed(proc);
}

// An After rule that only says so.
// An Instead refusal: the text, a new line, failure.
// A refusal naming a command in bold between two pieces of text.
int32_t refuse_naming(qv_process* proc, int32_t rule, const char* before, const char* command, const char* after) {
    applies_to_noun(proc, rule);
    say_text(proc, before);
    say_bold(proc, command);
    say_text_line(proc, after);
    return fail(proc);
}

}  // namespace

// When play begins: the player stands.
int32_t qv_ifn_when_play_begins_player_stands(qv_process* proc) {
    trace_applies(proc, qv_id_when_play_begins_player_stands);
    set_prop(proc, player(proc), qv_prop::posture, kUpright);
    return 0;
}

// When play begins: the player is seen.
int32_t qv_ifn_when_play_begins_player_seen(qv_process* proc) {
    trace_applies(proc, qv_id_when_play_begins_player_seen);
    set_prop(proc, player(proc), qv_prop::concealment, kSeen);
    return 0;
}

// After lying down when the posture of the player is upright.
int32_t qv_ifn_after_lying_down_when_upright(qv_process* proc) {
    if (!players_action(proc, qv_action::lying_down) || players_state(proc, qv_prop::posture) != kUpright)
        return not_applicable(proc, qv_id_after_lying_down_when_upright);
    return change_state(proc, qv_id_after_lying_down_when_upright, qv_prop::posture, kProne,
                        "You drop your body to keep a low profile.", 5);
}

// After lying down when the posture of the player is prone.
int32_t qv_ifn_after_lying_down_when_prone(qv_process* proc) {
    if (!players_action(proc, qv_action::lying_down) || players_state(proc, qv_prop::posture) != kProne)
        return not_applicable(proc, qv_id_after_lying_down_when_prone);
    return succeed_with_text(proc, qv_id_after_lying_down_when_prone, "You are already down low.");
}

// After standing up when the posture of the player is prone.
int32_t qv_ifn_after_standing_up_when_prone(qv_process* proc) {
    if (!players_action(proc, qv_action::standing_up) || players_state(proc, qv_prop::posture) != kProne)
        return not_applicable(proc, qv_id_after_standing_up_when_prone);
    return change_state(proc, qv_id_after_standing_up_when_prone, qv_prop::posture, kUpright,
                        "You stand up and are immediately more visible.", -5);
}

// After standing up when the posture of the player is upright.
int32_t qv_ifn_after_standing_up_when_upright(qv_process* proc) {
    if (!players_action(proc, qv_action::standing_up) || players_state(proc, qv_prop::posture) != kUpright)
        return not_applicable(proc, qv_id_after_standing_up_when_upright);
    return succeed_with_text(proc, qv_id_after_standing_up_when_upright, "You are already standing up.");
}

// After hiding behind a shielded thing while the player is seen.
int32_t qv_ifn_after_hiding_behind_shielded_when_seen(qv_process* proc) {
    if (!players_action(proc, qv_action::hiding_behind) || !is_a(proc, noun(proc), qv_class::thing) ||
        noun(proc) == 0 || !shielded(proc, noun(proc)) || players_state_plain(proc, qv_prop::concealment) != kSeen)
        return not_applicable(proc, qv_id_after_hiding_behind_shielded_when_seen);
    applies_to_noun(proc, qv_id_after_hiding_behind_shielded_when_seen);
    say_text_line(proc, "You hide behind it.");
    set_prop(proc, player(proc), qv_prop::concealment, kUnseen);
    add_score(proc, 5);
    return succeed(proc);
}

// After emerging while the concealment of the player is unseen.
int32_t qv_ifn_after_emerging_when_unseen(qv_process* proc) {
    if (!players_action(proc, qv_action::emerging) || players_state(proc, qv_prop::concealment) != kUnseen)
        return not_applicable(proc, qv_id_after_emerging_when_unseen);
    applies_to_noun(proc, qv_id_after_emerging_when_unseen);
    say_text_line(proc, "You leave your hiding place.");
    set_prop(proc, player(proc), qv_prop::concealment, kSeen);
    add_score(proc, -5);
    return succeed(proc);
}

// Instead of exiting while the player is unseen: emerge first, then the exiting
// goes on.
int32_t qv_ifn_instead_of_exiting_while_unseen(qv_process* proc) {
    if (!players_action(proc, qv_action::exiting) || players_state_plain(proc, qv_prop::concealment) != kUnseen)
        return not_applicable(proc, qv_id_instead_of_exiting_while_unseen);
    applies_to_noun(proc, qv_id_instead_of_exiting_while_unseen);
    try_for_player(proc, qv_action::emerging);
    return 0;
}

// Every turn: the reminder of lying low.
int32_t qv_ifn_every_turn_lying_low_reminder(qv_process* proc) {
    trace_applies(proc, qv_id_every_turn_lying_low_reminder);
    if (prop(proc, player(proc), qv_prop::posture) != kProne) return 0;
    say_text(proc, "You are ");
    say_text(proc, player_in_container(proc) ? "hunched down" : "on the ground");
    say_text(proc, ".");
    line_break(proc);
    return 0;
}

// Every turn: the reminder of hiding.
int32_t qv_ifn_every_turn_hiding_reminder(qv_process* proc) {
    trace_applies(proc, qv_id_every_turn_hiding_reminder);
    if (prop(proc, player(proc), qv_prop::concealment) != kUnseen) return 0;
    say_text(proc, "You are hiding.");
    line_break(proc);
    return 0;
}

// Whether the player is not in a container.
int32_t qv_ifn_player_is_not_in_a_container(qv_process* proc) { return player_in_container(proc) ? 0 : 1; }

// Instead of going to a room when the posture of the player is prone.
int32_t qv_ifn_instead_of_going_when_prone(qv_process* proc) {
    if (!players_action(proc, qv_action::going) || !room_gone_to_is_room(proc) ||
        players_state(proc, qv_prop::posture) != kProne)
        return not_applicable(proc, qv_id_instead_of_going_when_prone);
    return refuse_naming(proc, qv_id_instead_of_going_when_prone,
                         "You can't crawl between rooms. You have to get up (with ", "stand",
                         ") before moving to a new location.");
}

// Instead of crawling.
int32_t qv_ifn_instead_of_crawling(qv_process* proc) {
    if (!players_action(proc, qv_action::crawling)) return not_applicable(proc, qv_id_instead_of_crawling);
    return refuse_with_text(
        proc, qv_id_instead_of_crawling,
        "Creatures like you aren't built to tiptoe around like that. You can lie down where you are, or "
        "stand up and move between places normally.");
}

// Instead of hiding behind a shielded thing while the player is in a container.
int32_t qv_ifn_instead_of_hiding_shielded_in_container(qv_process* proc) {
    if (!players_action(proc, qv_action::hiding_behind) || !is_a(proc, noun(proc), qv_class::thing) ||
        !shielded(proc, noun(proc)) || !player_holder_is_container(proc))
        return not_applicable(proc, qv_id_instead_of_hiding_shielded_in_container);
    return refuse_naming(proc, qv_id_instead_of_hiding_shielded_in_container,
                         "You can't hide near something while you're inside something. Type ", "exit", " first.");
}

// Instead of entering something while the player is unseen.
int32_t qv_ifn_instead_of_entering_while_unseen(qv_process* proc) {
    if (!players_action(proc, qv_action::entering) || !is_a(proc, noun(proc), qv_class::thing) ||
        players_state_plain(proc, qv_prop::concealment) != kUnseen)
        return not_applicable(proc, qv_id_instead_of_entering_while_unseen);
    return refuse_naming(proc, qv_id_instead_of_entering_while_unseen,
                         "You can't get into something while you're hiding near something. Type ", "unhide", " first.");
}

// Instead of hiding behind a thing that is not shielded.
int32_t qv_ifn_instead_of_hiding_behind_unshielded(qv_process* proc) {
    if (!players_action(proc, qv_action::hiding_behind) || !is_a(proc, noun(proc), qv_class::thing) ||
        shielded(proc, noun(proc)))
        return not_applicable(proc, qv_id_instead_of_hiding_behind_unshielded);
    return refuse_with_text(proc, qv_id_instead_of_hiding_behind_unshielded, "You can't hide behind that.");
}

// Instead of hiding behind when the concealment of the player is unseen.
int32_t qv_ifn_instead_of_hiding_behind_when_unseen(qv_process* proc) {
    if (!players_action(proc, qv_action::hiding_behind) || players_state(proc, qv_prop::concealment) != kUnseen)
        return not_applicable(proc, qv_id_instead_of_hiding_behind_when_unseen);
    return refuse_naming(proc, qv_id_instead_of_hiding_behind_when_unseen,
                         "You are already hiding; you need to stop hiding (with ", "unhide",
                         ") before you hide somewhere else.");
}

// Instead of going to a room when the concealment of the player is unseen.
int32_t qv_ifn_instead_of_going_when_unseen(qv_process* proc) {
    if (!players_action(proc, qv_action::going) || !room_gone_to_is_room(proc) ||
        players_state(proc, qv_prop::concealment) != kUnseen)
        return not_applicable(proc, qv_id_instead_of_going_when_unseen);
    return refuse_naming(proc, qv_id_instead_of_going_when_unseen, "You have stop hiding (with ", "unhide",
                         ") before you move to another spot on the map.");
}

// Instead of emerging while the concealment of the player is seen.
int32_t qv_ifn_instead_of_emerging_when_seen(qv_process* proc) {
    if (!players_action(proc, qv_action::emerging) || players_state(proc, qv_prop::concealment) != kSeen)
        return not_applicable(proc, qv_id_instead_of_emerging_when_seen);
    return refuse_with_text(proc, qv_id_instead_of_emerging_when_seen, "You're not hiding behind anything.");
}

// Instead of hiding under a thing.
int32_t qv_ifn_instead_of_hiding_under_a_thing(qv_process* proc) {
    if (!players_action(proc, qv_action::hiding_under) || !is_a(proc, noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_hiding_under_a_thing);
    return refuse_with_text(proc, qv_id_instead_of_hiding_under_a_thing, "You can't use that to hide yourself.");
}

// Instead of hiding under a shielded thing.
int32_t qv_ifn_instead_of_hiding_under_a_shielded_thing(qv_process* proc) {
    if (!players_action(proc, qv_action::hiding_under) || !is_a(proc, noun(proc), qv_class::thing) ||
        !shielded(proc, noun(proc)))
        return not_applicable(proc, qv_id_instead_of_hiding_under_a_shielded_thing);
    return refuse_with_text(proc, qv_id_instead_of_hiding_under_a_shielded_thing,
                            "You are not small enough enough to do that. The best you can do is hide behind things.");
}

// Instead of hiding behind while the player is in a container.
int32_t qv_ifn_instead_of_hiding_behind_in_container(qv_process* proc) {
    if (!players_action(proc, qv_action::hiding_behind) || !player_holder_is_container(proc))
        return not_applicable(proc, qv_id_instead_of_hiding_behind_in_container);
    return refuse_with_text(proc, qv_id_instead_of_hiding_behind_in_container,
                            "You can't hide behind that while you're inside.");
}
