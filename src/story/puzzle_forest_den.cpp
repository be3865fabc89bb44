// The forest and the den: the reflector, the trash can and the Binnokite, the
// flying squirrel and the drone, and the darkness of the den.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// The three values kept in the reflector's angle property. Each photographing rule below matches
// exactly one of them, so at most one of those rules fits a given photograph. The turning rules
// here write only left or right.
constexpr int32_t kAngleLeft = 1;
constexpr int32_t kAngleRight = 2;
constexpr int32_t kAngleNone = 3;

// True only when the player is photographing the reflector and its angle currently equals `angle`.
// The three photographing rules differ only in the value they pass.
bool photographing_reflector_at(qv_process* proc, int32_t angle) {
    return players_action_on(proc, qv_action::photographing, qv_obj::reflector) &&
           prop(proc, qv_obj::reflector, qv_prop::angle) == angle;
}

// The den counts as dark while its lighted flag is 0 and the player's direct container is the den.
// Both the left-angle photograph and the fireflies set lighted to 1. Nothing in this file clears
// it, so once the den is lit this check stays false.
bool in_dark_den(qv_process* proc) {
    return !flag(proc, qv_obj::den, qv_prop::lighted) && container_of(proc, player(proc)) == qv_obj::den;
}

// Compares the glove's wearer with the actor, not the player. The squirrel rules call it only
// after they have matched the player's own taking action.
bool actor_wears_glove(qv_process* proc) { return wearer_of(proc, qv_obj::falconry_glove) == actor(proc); }

}  // namespace

// Visibility rule when in darkness: the first map can be read in any darkness.
int32_t qv_ifn_visibility_rule_when_in_darkness(qv_process* proc) {
    // The visible location is the darkness object only while the player cannot see, so in any lit
    // place this rule stops with the wrong-context trace.
    if (var(proc, qv_var::visible_location) != qv_obj::darkness)
        return not_applicable(proc, qv_id_visibility_rule_when_in_darkness, qv_trace::wrong_context);
    trace_applies(proc, qv_id_visibility_rule_when_in_darkness);
    // Every action taken in darkness reaches this point and is traced as applying. Only examining
    // the first map goes on to an outcome; any other action returns 0 and records nothing.
    if (!players_action_on(proc, qv_action::examining, qv_obj::first_map)) return 0;
    say_text_line(proc, "You have to squint in the darkness, but you manage to read the map.");
    // Records the sufficient-light outcome so that examining the map is let through despite the
    // dark. It then returns 1, unlike the 0 given for other actions.
    qv_fn_RecordRuleOutcome(proc, 2, qv_kind::rulebook_outcome, qv_text::sufficient_light);
    return 1;
}

// Instead of frying something with the reflector.
int32_t qv_ifn_instead_of_frying_with_reflector(qv_process* proc) {
    // Matches any thing with the reflector as second noun, so every attempt to fry with it is
    // refused. The actual frying comes from photographing the reflector at the right angle.
    if (!players_action(proc, qv_action::frying_with) || !is_a(proc, noun(proc), qv_class::thing) ||
        second_noun(proc) != qv_obj::reflector)
        return not_applicable(proc, qv_id_instead_of_frying_with_reflector);
    return refuse_with_text(
        proc, qv_id_instead_of_frying_with_reflector,
        "The reflector can only be turned between two positions. You'll have to put what you want to fry "
        "where the light hits.");
}

// Instead of photographing the reflector while the angle of the reflector is left.
int32_t qv_ifn_instead_of_photographing_reflector_left(qv_process* proc) {
    // With the reflector turned toward the den, the photograph lights the den instead of taking a
    // picture.
    if (!photographing_reflector_at(proc, kAngleLeft))
        return not_applicable(proc, qv_id_instead_of_photographing_reflector_left);
    applies_to_noun(proc, qv_id_instead_of_photographing_reflector_left);
    say_text_line(
        proc,
        "The flash bounces off the reflector into the den to the west. From now on you'll be able to see what "
        "is inside it.");
    // This flag is what in_dark_den reads. After it is set, both dark-den photograph refusals stop
    // matching for the rest of the game.
    set_prop(proc, qv_obj::den, qv_prop::lighted, 1);
    return fail(proc);
}

// Instead of photographing the reflector while the angle of the reflector is right.
int32_t qv_ifn_instead_of_photographing_reflector_right(qv_process* proc) {
    if (!photographing_reflector_at(proc, kAngleRight))
        return not_applicable(proc, qv_id_instead_of_photographing_reflector_right);
    applies_to_noun(proc, qv_id_instead_of_photographing_reflector_right);
    // The ants fry only when the ant farm sits on the windowsill at the moment the flash is aimed
    // toward the meadow. Anywhere else the flash only hits the window and nothing changes.
    if (supporter_of(proc, qv_obj::ant_farm) == qv_obj::windowsill) {
        say_text_line(proc, "The ants fry and disintegrate.");
        // The fried flag is written before the ants leave play, so anything that reads it later
        // still finds it set.
        set_prop(proc, qv_obj::ants, qv_prop::fried, 1);
        remove_from_play(proc, qv_obj::ants);
    } else {
        say_text_line(proc,
                      "The flash bounces toward the meadow, right into Woolgrim Senior's window. Luckily he has closed "
                      "the blinds and can't see you.");
    }
    return fail(proc);
}

// Instead of photographing the reflector while the angle of the reflector is none.
int32_t qv_ifn_instead_of_photographing_reflector_none(qv_process* proc) {
    // Neither turning rule writes none, so this refusal covers the reflector only while its angle
    // still holds that value.
    if (!photographing_reflector_at(proc, kAngleNone))
        return not_applicable(proc, qv_id_instead_of_photographing_reflector_none);
    return refuse_with_text(
        proc, qv_id_instead_of_photographing_reflector_none,
        "The flash bounces off the reflector into the air. You should turn the reflector before you "
        "photograph it.");
}

// After turning the reflector while the angle of the reflector is not right.
int32_t qv_ifn_after_turning_reflector_not_right(qv_process* proc) {
    if (!players_action_on(proc, qv_action::turning, qv_obj::reflector))
        return not_applicable(proc, qv_id_after_turning_reflector_not_right);
    // Self is set to the actor before the angle condition is read, the same order every
    // conditional rule in this file follows.
    set_self_to_actor(proc);
    // The two turning rules toggle because each reads the angle before writing it. From left, only
    // this rule matches and sets right. From right, only the not-left rule matches and sets left.
    // From none, both conditions hold.
    if (prop(proc, qv_obj::reflector, qv_prop::angle) == kAngleRight)
        return not_applicable(proc, qv_id_after_turning_reflector_not_right);
    applies_to_noun(proc, qv_id_after_turning_reflector_not_right);
    // The new angle is stored before the message is printed. The next photograph then reads it
    // through photographing_reflector_at.
    set_prop(proc, qv_obj::reflector, qv_prop::angle, kAngleRight);
    say_text_line(proc, "The reflector rotates in a half-circle; now it is turned toward the meadow.");
    return succeed(proc);
}

// After turning the reflector while the angle of the reflector is not left.
int32_t qv_ifn_after_turning_reflector_not_left(qv_process* proc) {
    if (!players_action_on(proc, qv_action::turning, qv_obj::reflector))
        return not_applicable(proc, qv_id_after_turning_reflector_not_left);
    set_self_to_actor(proc);
    // This is the mirror check of the not-right rule. It skips only when the angle is already
    // left, so a reflector facing right or none is turned toward the den.
    if (prop(proc, qv_obj::reflector, qv_prop::angle) == kAngleLeft)
        return not_applicable(proc, qv_id_after_turning_reflector_not_left);
    applies_to_noun(proc, qv_id_after_turning_reflector_not_left);
    set_prop(proc, qv_obj::reflector, qv_prop::angle, kAngleLeft);
    say_text_line(proc, "The reflector rotates in a half-circle; now it is turned toward the den.");
    return succeed(proc);
}

// Instead of flashing something.
int32_t qv_ifn_instead_of_flashing_something(qv_process* proc) {
    if (!players_action(proc, qv_action::flashing) || !is_a(proc, noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_flashing_something);
    applies_to_noun(proc, qv_id_instead_of_flashing_something);
    // With the camera owned, flashing becomes a photographing attempt by the player on the same
    // noun. The reflector and dark-den photograph rules therefore decide flashing too. Without the
    // camera the player only gets a plain refusal.
    if (owned_by_player(proc, qv_obj::camera))
        try_for_player(proc, qv_action::photographing, noun(proc));
    else
        say_text_line(proc, "You can't do that.");
    return fail(proc);
}

// Instead of taking the trash can.
int32_t qv_ifn_instead_of_taking_the_trash_can(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::trash_can))
        return not_applicable(proc, qv_id_instead_of_taking_the_trash_can);
    return refuse_with_text(proc, qv_id_instead_of_taking_the_trash_can,
                            "You can't take the trash can with you. You might be able to open it, though.");
}

// Instead of opening the trash can.
int32_t qv_ifn_instead_of_opening_the_trash_can(qv_process* proc) {
    if (!players_action_on(proc, qv_action::opening, qv_obj::trash_can))
        return not_applicable(proc, qv_id_instead_of_opening_the_trash_can);
    return refuse_with_text(
        proc, qv_id_instead_of_opening_the_trash_can,
        "Your hands are too big to work the can and its parts. You'll have to open it with something "
        "else.");
}

// Instead of eating the emetics.
int32_t qv_ifn_instead_of_eating_the_emetics(qv_process* proc) {
    // This refusal checks nothing beyond the action. Whenever the sandwich is in the stomach, both
    // emetics rules match the same command.
    if (!players_action_on(proc, qv_action::eating, qv_obj::emetics))
        return not_applicable(proc, qv_id_instead_of_eating_the_emetics);
    return refuse_with_text(proc, qv_id_instead_of_eating_the_emetics,
                            "But you haven't eaten anything that you might need to throw up.");
}

// Instead of eating the emetics when the sandwich is in the stomach.
int32_t qv_ifn_instead_of_eating_emetics_after_sandwich(qv_process* proc) {
    if (!players_action_on(proc, qv_action::eating, qv_obj::emetics))
        return not_applicable(proc, qv_id_instead_of_eating_emetics_after_sandwich);
    set_self_to_actor(proc);
    // Requires the sandwich directly inside the stomach. The sandwich is then moved back to the
    // player, so a second dose no longer meets this condition.
    if (container_of(proc, qv_obj::peanut_butter_sandwich) != qv_obj::stomach)
        return not_applicable(proc, qv_id_instead_of_eating_emetics_after_sandwich);
    applies_to_noun(proc, qv_id_instead_of_eating_emetics_after_sandwich);
    say_text_line(proc,
                  "You pop a few of the pills (not all of them) and throw up the sandwich in a surprisingly wholesome "
                  "form. Your breath is much better now.");
    move_object(proc, qv_obj::peanut_butter_sandwich, player(proc));
    return fail(proc);
}

// Instead of taking the trash can with the grabber.
int32_t qv_ifn_instead_of_taking_can_with_grabber(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking_with, qv_obj::trash_can, qv_obj::grabber))
        return not_applicable(proc, qv_id_instead_of_taking_can_with_grabber);
    // Taking the can with the grabber is turned into unlocking the can with the grabber, so the
    // unlocking rule below does the actual opening.
    return redirect_to(proc, qv_id_instead_of_taking_can_with_grabber, qv_action::unlocking_with, qv_obj::trash_can,
                       qv_obj::grabber);
}

// Instead of inserting the grabber into the trash can.
int32_t qv_ifn_instead_of_inserting_grabber_into_can(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::grabber, qv_obj::trash_can))
        return not_applicable(proc, qv_id_instead_of_inserting_grabber_into_can);
    return refuse_with_text(proc, qv_id_instead_of_inserting_grabber_into_can,
                            "That would be very short-sighted. You need the grabber to open the trash can.");
}

// Instead of unlocking the trash can with the grabber.
int32_t qv_ifn_instead_of_unlocking_can_with_grabber(qv_process* proc) {
    // Only the grabber opens the can. The branch gets its own refusal, and inserting the grabber
    // is refused so that it is not lost.
    if (!players_action_on(proc, qv_action::unlocking_with, qv_obj::trash_can, qv_obj::grabber))
        return not_applicable(proc, qv_id_instead_of_unlocking_can_with_grabber);
    applies_to_noun(proc, qv_id_instead_of_unlocking_can_with_grabber);
    say_text_line(proc, "You open the trash can with the grabber.");
    line_break(proc);
    say_text_line(
        proc,
        "The Binnokite comes running and dives head-first into the can, gobbling up the edible trash. There's "
        "still some stuff left in the can.");
    // Opening sets the can's open flag, moves the Binnokite out to the forest and swaps in its
    // eating description. With the Binnokite gone from the den, the lavender-leaves refusal stops
    // applying.
    set_prop(proc, qv_obj::trash_can, qv_prop::open, 1);
    move_object(proc, qv_obj::binnokite, qv_obj::forest);
    copy_text_property(proc, qv_obj::binnokite, qv_prop::description, qv_addr::text_binnokite_eating);
    return fail(proc);
}

// Instead of unlocking the trash can with the branch.
int32_t qv_ifn_instead_of_unlocking_can_with_branch(qv_process* proc) {
    if (!players_action_on(proc, qv_action::unlocking_with, qv_obj::trash_can, qv_obj::branch))
        return not_applicable(proc, qv_id_instead_of_unlocking_can_with_branch);
    return refuse_with_text(proc, qv_id_instead_of_unlocking_can_with_branch,
                            "You try to work the can's handle with the branch, but you need something more hand-like.");
}

// Instead of taking the crushed glass.
int32_t qv_ifn_instead_of_taking_the_crushed_glass(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::crushed_glass))
        return not_applicable(proc, qv_id_instead_of_taking_the_crushed_glass);
    return refuse_with_text(proc, qv_id_instead_of_taking_the_crushed_glass,
                            "It's a broken lightbulb: too sharp to handle, and useless now.");
}

// Instead of closing the knothole.
int32_t qv_ifn_instead_of_closing_the_knothole(qv_process* proc) {
    if (!players_action_on(proc, qv_action::closing, qv_obj::knothole))
        return not_applicable(proc, qv_id_instead_of_closing_the_knothole);
    return refuse_with_text(proc, qv_id_instead_of_closing_the_knothole, "It's a hole in a tree; you can't close it.");
}

// Instead of opening the knothole.
int32_t qv_ifn_instead_of_opening_the_knothole(qv_process* proc) {
    if (!players_action_on(proc, qv_action::opening, qv_obj::knothole))
        return not_applicable(proc, qv_id_instead_of_opening_the_knothole);
    return refuse_with_text(proc, qv_id_instead_of_opening_the_knothole, "It's a hole in a tree; it's already open.");
}

// Instead of giving the pie to the squirrel.
int32_t qv_ifn_instead_of_giving_pie_to_squirrel(qv_process* proc) {
    if (!players_action_on(proc, qv_action::giving_to, qv_obj::freshly_baked_pie, qv_obj::flying_squirrel))
        return not_applicable(proc, qv_id_instead_of_giving_pie_to_squirrel);
    return refuse_with_text(proc, qv_id_instead_of_giving_pie_to_squirrel, "It's more interested in peanuts.");
}

// After examining the flying squirrel while the player holds the flying squirrel.
int32_t qv_ifn_after_examining_held_squirrel(qv_process* proc) {
    if (!players_action_on(proc, qv_action::examining, qv_obj::flying_squirrel))
        return not_applicable(proc, qv_id_after_examining_held_squirrel);
    set_self_to_actor(proc);
    // Checks that the actor holds the squirrel, which is true after the gloved taking rule moves
    // the squirrel to the player.
    if (holder_of(proc, qv_obj::flying_squirrel) != actor(proc))
        return not_applicable(proc, qv_id_after_examining_held_squirrel);
    return succeed_with_text(proc, qv_id_after_examining_held_squirrel,
                             "It's sitting on your glove, waiting for your command.");
}

// Instead of giving the sandwich to the squirrel.
int32_t qv_ifn_instead_of_giving_sandwich_to_squirrel(qv_process* proc) {
    if (!players_action_on(proc, qv_action::giving_to, qv_obj::peanut_butter_sandwich, qv_obj::flying_squirrel))
        return not_applicable(proc, qv_id_instead_of_giving_sandwich_to_squirrel);
    applies_to_noun(proc, qv_id_instead_of_giving_sandwich_to_squirrel);
    say_text_line(proc, "The squirrel happily eats the sandwich. It begins to trust you.");
    // Both taking rules read this flag. Without the glove it only changes the wording of the
    // refusal. With the glove it decides whether the squirrel comes to the player.
    set_prop(proc, qv_obj::flying_squirrel, qv_prop::friendly, 1);
    // The sandwich leaves play here, so it can no longer reach the stomach. Feeding the squirrel
    // and eating then throwing up the sandwich cannot both happen afterwards.
    remove_from_play(proc, qv_obj::peanut_butter_sandwich);
    return fail(proc);
}

// Instead of taking the flying squirrel while the player is not wearing the falconry glove.
int32_t qv_ifn_instead_of_taking_squirrel_without_glove(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::flying_squirrel))
        return not_applicable(proc, qv_id_instead_of_taking_squirrel_without_glove);
    set_self_to_actor(proc);
    // The gloved and ungloved taking rules split on the same test, so exactly one of them applies
    // to a given attempt to take the squirrel.
    if (actor_wears_glove(proc)) return not_applicable(proc, qv_id_instead_of_taking_squirrel_without_glove);
    applies_to_noun(proc, qv_id_instead_of_taking_squirrel_without_glove);
    if (flag(proc, qv_obj::flying_squirrel, qv_prop::friendly))
        say_text_line(proc,
                      "The squirrel is no longer hostile, but you'll need to wear something before you handle it.");
    else
        say_text_line(proc, "You'll need to wear something before you handle it.");
    return fail(proc);
}

// Instead of taking the flying squirrel while the player is wearing the falconry glove.
int32_t qv_ifn_instead_of_taking_squirrel_with_glove(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::flying_squirrel))
        return not_applicable(proc, qv_id_instead_of_taking_squirrel_with_glove);
    set_self_to_actor(proc);
    if (!actor_wears_glove(proc)) return not_applicable(proc, qv_id_instead_of_taking_squirrel_with_glove);
    applies_to_noun(proc, qv_id_instead_of_taking_squirrel_with_glove);
    if (flag(proc, qv_obj::flying_squirrel, qv_prop::friendly)) {
        // The squirrel is moved to the player before the message. That makes the player its
        // holder, which the held-squirrel examine rule checks.
        move_object(proc, qv_obj::flying_squirrel, player(proc));
        say_text_line(proc, "The squirrel hops onto your glove and sits there, waiting for your command.");
    } else {
        say_text_line(
            proc,
            "It can't bite through the glove, but it's still too aggressive to handle. You'll have to feed it "
            "first.");
    }
    return fail(proc);
}

// Instead of hitting the drone with the squirrel.
int32_t qv_ifn_instead_of_hitting_drone_with_squirrel(qv_process* proc) {
    if (!players_action_on(proc, qv_action::hitting_with, qv_obj::drone, qv_obj::flying_squirrel))
        return not_applicable(proc, qv_id_instead_of_hitting_drone_with_squirrel);
    applies_to_noun(proc, qv_id_instead_of_hitting_drone_with_squirrel);
    // The drone mark allows the 5 points only once. Both the squirrel and the drone leave play on
    // the first success, so the else branch answers only if the command is somehow reached again.
    if (!counted(proc, qv_obj::drone)) {
        say_text_line(proc,
                      "The squirrel takes off from your glove and attacks the drone, which falls and breaks into a "
                      "million pieces. It won't be photographing you any more.");
        line_break(proc);
        say_text_line(proc, "The squirrel takes to the air and departs, satisfied with a job well done.");
        make_counted(proc, qv_obj::drone);
        add_score(proc, 5);
        remove_from_play(proc, qv_obj::flying_squirrel);
        remove_from_play(proc, qv_obj::drone);
    } else {
        say_text_line(proc, "You've already done that.");
    }
    return fail(proc);
}

// Instead of taking the lavender leaves when the Binnokite is in the den.
int32_t qv_ifn_instead_of_taking_leaves_near_binnokite(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::lavender_leaves))
        return not_applicable(proc, qv_id_instead_of_taking_leaves_near_binnokite);
    set_self_to_actor(proc);
    // Applies only while the Binnokite's direct container is the den. Opening the trash can moves
    // the Binnokite to the forest and ends this refusal.
    if (container_of(proc, qv_obj::binnokite) != qv_obj::den)
        return not_applicable(proc, qv_id_instead_of_taking_leaves_near_binnokite);
    return refuse_with_text(proc, qv_id_instead_of_taking_leaves_near_binnokite,
                            "The Binnokite is lying on the bed of leaves. You can't take them now.");
}

// Instead of photographing something while the player is in the dark den.
int32_t qv_ifn_instead_of_photographing_in_dark_den(qv_process* proc) {
    if (!players_action(proc, qv_action::photographing) || !is_a(proc, noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_photographing_in_dark_den);
    set_self_to_actor(proc);
    if (!in_dark_den(proc)) return not_applicable(proc, qv_id_instead_of_photographing_in_dark_den);
    // A photograph of any thing in the dark den is redirected to photographing with no noun. The
    // rule below has the same darkness condition and gives the one shared refusal.
    return redirect_to(proc, qv_id_instead_of_photographing_in_dark_den, qv_action::photographing_none);
}

// Instead of photographing-none while the player is in the dark den.
int32_t qv_ifn_instead_of_photographing_nothing_in_den(qv_process* proc) {
    if (!players_action(proc, qv_action::photographing_none))
        return not_applicable(proc, qv_id_instead_of_photographing_nothing_in_den);
    set_self_to_actor(proc);
    if (!in_dark_den(proc)) return not_applicable(proc, qv_id_instead_of_photographing_nothing_in_den);
    return refuse_with_text(
        proc, qv_id_instead_of_photographing_nothing_in_den,
        "The camera's flash would light up the room, but you can't see your camera in the dark. Maybe you "
        "could aim the flash in here from the forest outside.");
}

// Every turn while the player is in the den holding the fireflies: the den is lit.
int32_t qv_ifn_every_turn_in_den_holding_fireflies(qv_process* proc) {
    // Uses the player's room rather than the direct container that in_dark_den checks. One turn
    // holding the fireflies in the den is enough, because the lighted flag stays set after the
    // player leaves or drops them.
    if (here(proc) != qv_obj::den || holder_of(proc, qv_obj::fireflies) != player(proc))
        return not_applicable(proc, qv_id_every_turn_in_den_holding_fireflies, qv_trace::wrong_context);
    trace_applies(proc, qv_id_every_turn_in_den_holding_fireflies);
    set_prop(proc, qv_obj::den, qv_prop::lighted, 1);
    // Returns 0 after tracing, so this rule records no outcome. Its only effect is the flag it
    // writes.
    return 0;
}

// Instead of talking to the Binnokite.
int32_t qv_ifn_instead_of_talking_to_the_binnokite(qv_process* proc) {
    if (!players_action_on(proc, qv_action::talking_to, qv_obj::binnokite))
        return not_applicable(proc, qv_id_instead_of_talking_to_the_binnokite);
    return refuse_with_text(proc, qv_id_instead_of_talking_to_the_binnokite,
                            "It doesn't understand you, but you pet its hide. It seems friendly.");
}

// Instead of giving the emetics to the Binnokite.
int32_t qv_ifn_instead_of_giving_emetics_to_binnokite(qv_process* proc) {
    if (!players_action_on(proc, qv_action::giving_to, qv_obj::emetics, qv_obj::binnokite))
        return not_applicable(proc, qv_id_instead_of_giving_emetics_to_binnokite);
    applies_to_noun(proc, qv_id_instead_of_giving_emetics_to_binnokite);
    // The emetics counter mark lets the salt lick appear only once. The lick is moved into the
    // trash can before the mark is set, and any later gift gets the reminder instead.
    if (!counted(proc, qv_obj::emetics_counter)) {
        say_text_line(proc, "You give it a few of the pills. The Binnokite throws up a salt lick.");
        move_object(proc, qv_obj::salt_lick, qv_obj::trash_can);
        make_counted(proc, qv_obj::emetics_counter);
    } else {
        say_text_line(proc, "You already made it throw up the salt lick earlier.");
    }
    return fail(proc);
}
