// The salt lick and the elk, the tent with the slippers and the scissors,
// sleeping, and the story's refusals of touching people and animals.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

// Instead of putting the salt lick on the pole: the elk comes.
int32_t qv_ifn_instead_of_putting_salt_lick_on_pole(qv_process* proc) {
    // Matches only putting the salt lick on the pole.
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::salt_lick, qv_obj::pole))
        return not_applicable(proc, qv_id_instead_of_putting_salt_lick_on_pole);
    applies_to_noun(proc, qv_id_instead_of_putting_salt_lick_on_pole);
    // While the birdhouse is supported by the pole, the salt lick is refused for lack of room and
    // nothing changes. Otherwise the salt lick leaves play and the elk is moved into the marsh.
    if (supporter_of(proc, qv_obj::birdhouse) == qv_obj::pole) {
        say_text_line(proc, "That's where it's supposed to go, but there's no room for it.");
    } else {
        remove_from_play(proc, qv_obj::salt_lick);
        // The elk is placed in the marsh only on this branch, right after the salt lick is
        // removed.
        move_object(proc, qv_obj::elk, qv_obj::marsh);
        say_text_line(proc, "You put the salt on the pole. An elk bounds into the marsh and devours it at once.");
    }
    // Both the refusal and the elk's arrival return fail.
    return fail(proc);
}

// Instead of eating the salt lick.
int32_t qv_ifn_instead_of_eating_the_salt_lick(qv_process* proc) {
    if (!players_action_on(proc, qv_action::eating, qv_obj::salt_lick))
        return not_applicable(proc, qv_id_instead_of_eating_the_salt_lick);
    return refuse_with_text(proc, qv_id_instead_of_eating_the_salt_lick, "It's intended for animal consumption.");
}

// Instead of touching the elk for the first time.
int32_t qv_ifn_instead_of_touching_elk_first_time(qv_process* proc) {
    // This rule is gated on past_action for touching_elk instead of on players_action, so it
    // matches on the history of that action as described in the header.
    if (!past_action(proc, qv_past::touching_elk, 1, 1))
        return not_applicable(proc, qv_id_instead_of_touching_elk_first_time);
    applies_to_noun(proc, qv_id_instead_of_touching_elk_first_time);
    say_text(proc, "The elk snorts, scaring away ");
    // Whether the crash test dummy is counted picks the wording about how many birds are scared
    // away.
    if (!counted(proc, qv_obj::crash_test_dummy))
        say_text(proc, "some, but not all, of the birds");
    else
        say_text(proc, "the few birds that remain");
    say_text_line(proc, ".");
    // Gives 2 points whenever this rule matches.
    add_score(proc, 2);
    return fail(proc);
}

// Instead of attacking the elk.
int32_t qv_ifn_instead_of_attacking_the_elk(qv_process* proc) {
    if (!players_action_on(proc, qv_action::attacking, qv_obj::elk))
        return not_applicable(proc, qv_id_instead_of_attacking_the_elk);
    // Attacking the elk is turned into touching it, so the touching rules give the response.
    return redirect_to(proc, qv_id_instead_of_attacking_the_elk, qv_action::touching, qv_obj::elk);
}

// Instead of touching a person.
int32_t qv_ifn_instead_of_touching_a_person(qv_process* proc) {
    // Any person-class noun is refused for touching.
    if (!players_action(proc, qv_action::touching) || !is_a(proc, noun(proc), qv_class::person))
        return not_applicable(proc, qv_id_instead_of_touching_a_person);
    return refuse_with_text(proc, qv_id_instead_of_touching_a_person,
                            "You can't just go around touching people like that.");
}

// Instead of touching an animal.
int32_t qv_ifn_instead_of_touching_an_animal(qv_process* proc) {
    // Any animal-class noun gets the petting message and no change of state.
    if (!players_action(proc, qv_action::touching) || !is_a(proc, noun(proc), qv_class::animal))
        return not_applicable(proc, qv_id_instead_of_touching_an_animal);
    return refuse_with_text(proc, qv_id_instead_of_touching_an_animal,
                            "You pet the creature, but it merely glances at you.");
}

// Instead of touching the squirrel.
int32_t qv_ifn_instead_of_touching_the_squirrel(qv_process* proc) {
    // A separate refusal for the flying squirrel.
    if (!players_action_on(proc, qv_action::touching, qv_obj::flying_squirrel))
        return not_applicable(proc, qv_id_instead_of_touching_the_squirrel);
    return refuse_with_text(proc, qv_id_instead_of_touching_the_squirrel,
                            "It's best to keep your handling of it to a minimum.");
}

// Instead of taking the tent.
int32_t qv_ifn_instead_of_taking_the_tent(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::tent))
        return not_applicable(proc, qv_id_instead_of_taking_the_tent);
    // Taking the tent is refused. The text points toward opening or cutting it.
    return refuse_with_text(proc, qv_id_instead_of_taking_the_tent,
                            "You're not going to take the entire tent. You can open it or cut it apart.");
}

// Instead of unzipping something.
int32_t qv_ifn_instead_of_unzipping_something(qv_process* proc) {
    if (!players_action(proc, qv_action::unzipping) || !is_a(proc, noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_unzipping_something);
    // Unzipping any thing becomes opening that same noun.
    return redirect_to(proc, qv_id_instead_of_unzipping_something, qv_action::opening, noun(proc));
}

// Instead of zipping something.
int32_t qv_ifn_instead_of_zipping_something(qv_process* proc) {
    if (!players_action(proc, qv_action::zipping) || !is_a(proc, noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_zipping_something);
    // Zipping any thing becomes closing that same noun.
    return redirect_to(proc, qv_id_instead_of_zipping_something, qv_action::closing, noun(proc));
}

// After wearing the slippers.
int32_t qv_ifn_after_wearing_the_slippers(qv_process* proc) {
    if (!players_action_on(proc, qv_action::wearing, qv_obj::slippers))
        return not_applicable(proc, qv_id_after_wearing_the_slippers);
    applies_to_noun(proc, qv_id_after_wearing_the_slippers);
    say_text_line(proc, "This will help you walk around more quietly.");
    // The +2 here and the -2 for taking the slippers off balance out over a wear-and-remove pair.
    add_score(proc, 2);
    return succeed(proc);
}

// After taking off the slippers.
int32_t qv_ifn_after_taking_off_the_slippers(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking_off, qv_obj::slippers))
        return not_applicable(proc, qv_id_after_taking_off_the_slippers);
    applies_to_noun(proc, qv_id_after_taking_off_the_slippers);
    say_text_line(proc, "Your footsteps are heavier when you're not wearing the slippers.");
    // Takes back the 2 points given for wearing them.
    add_score(proc, -2);
    return succeed(proc);
}

// Instead of sleeping while the player is inside the tent.
int32_t qv_ifn_instead_of_sleeping_inside_tent(qv_process* proc) {
    // Matches only plain sleeping, whatever the noun.
    if (!players_action(proc, qv_action::sleeping)) return not_applicable(proc, qv_id_instead_of_sleeping_inside_tent);
    set_self_to_actor(proc);
    // The player must be directly in the tent. The campground and workstation sleeping rules use
    // the same direct-location test.
    if (!player_directly_in(proc, qv_obj::tent)) return not_applicable(proc, qv_id_instead_of_sleeping_inside_tent);
    applies_to_noun(proc, qv_id_instead_of_sleeping_inside_tent);
    // The counted mark on the tent records the first nap. That nap gives 3 points, sets the mark,
    // and moves the fireflies into the meadow. Later naps only print the "not tired" line.
    if (!counted(proc, qv_obj::tent)) {
        say_text_line(proc,
                      "You lie down in the tent and doze off for several hours. When you wake, night has fallen. The "
                      "darkness will give you cover, though the moonlight still lights the park.");
        add_score(proc, 3);
        make_counted(proc, qv_obj::tent);
        move_object(proc, qv_obj::fireflies, qv_obj::meadow);
    } else {
        say_text_line(proc, "You aren't tired any more. Besides, nighttime is ideal for stalking Woolgrim Senior.");
    }
    return fail(proc);
}

// Instead of sleeping in the tent while the player is in the campground.
int32_t qv_ifn_instead_of_sleeping_in_tent_at_camp(qv_process* proc) {
    // This compound action applies only while the player is directly in the campground.
    if (!players_action(proc, qv_action::sleeping_in_the_tent))
        return not_applicable(proc, qv_id_instead_of_sleeping_in_tent_at_camp);
    set_self_to_actor(proc);
    if (!player_directly_in(proc, qv_obj::campground))
        return not_applicable(proc, qv_id_instead_of_sleeping_in_tent_at_camp);
    applies_to_noun(proc, qv_id_instead_of_sleeping_in_tent_at_camp);
    // Opening comes before entering, so the tent is open when the player tries to get in. Both
    // steps are silent. Only the final sleeping attempt is tried visibly, and it reaches the
    // inside-the-tent rule if the player ended up directly in the tent.
    try_silently_for_player(proc, qv_action::opening, qv_obj::tent);
    try_silently_for_player(proc, qv_action::entering, qv_obj::tent);
    try_for_player(proc, qv_action::sleeping);
    return fail(proc);
}

// Instead of taking the fireflies.
int32_t qv_ifn_instead_of_taking_the_fireflies(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::fireflies))
        return not_applicable(proc, qv_id_instead_of_taking_the_fireflies);
    applies_to_noun(proc, qv_id_instead_of_taking_the_fireflies);
    say_text_line(proc, "You can't get a grip on them, but they swarm around you. That's as good as carrying them.");
    // The fireflies are moved onto the player, which stands in for carrying them.
    move_object(proc, qv_obj::fireflies, player(proc));
    return fail(proc);
}

// Instead of dropping the fireflies.
int32_t qv_ifn_instead_of_dropping_the_fireflies(qv_process* proc) {
    if (!players_action_on(proc, qv_action::dropping, qv_obj::fireflies))
        return not_applicable(proc, qv_id_instead_of_dropping_the_fireflies);
    applies_to_noun(proc, qv_id_instead_of_dropping_the_fireflies);
    say_text_line(proc, "You shoo the fireflies away; they stop following you.");
    // Moves the fireflies to here(proc), ending their time with the player.
    move_object(proc, qv_obj::fireflies, here(proc));
    return fail(proc);
}

// Instead of sleeping while the player is in the campground.
int32_t qv_ifn_instead_of_sleeping_at_campground(qv_process* proc) {
    // Plain sleeping while directly in the campground, outside the tent, is refused with a pointer
    // to the tent.
    if (!players_action(proc, qv_action::sleeping))
        return not_applicable(proc, qv_id_instead_of_sleeping_at_campground);
    set_self_to_actor(proc);
    if (!player_directly_in(proc, qv_obj::campground))
        return not_applicable(proc, qv_id_instead_of_sleeping_at_campground);
    return refuse_with_text(proc, qv_id_instead_of_sleeping_at_campground,
                            "You wouldn't sleep on the ground when there is such a comfortable tent nearby.");
}

// Instead of sleeping while the player is in the workstation.
int32_t qv_ifn_instead_of_sleeping_at_workstation(qv_process* proc) {
    // The same direct-location test, applied to the workstation.
    if (!players_action(proc, qv_action::sleeping))
        return not_applicable(proc, qv_id_instead_of_sleeping_at_workstation);
    set_self_to_actor(proc);
    if (!player_directly_in(proc, qv_obj::workstation))
        return not_applicable(proc, qv_id_instead_of_sleeping_at_workstation);
    return refuse_with_text(proc, qv_id_instead_of_sleeping_at_workstation,
                            "There are more comfortable places to take a nap.");
}

// Instead of cutting something with something that is not the scissors.
int32_t qv_ifn_instead_of_cutting_with_non_scissors(qv_process* proc) {
    // Matches cutting one thing with any other thing except the scissors.
    if (!players_action(proc, qv_action::cutting_with) || !is_a(proc, noun(proc), qv_class::thing) ||
        !is_a(proc, second_noun(proc), qv_class::thing) || second_noun(proc) == qv_obj::scissors)
        return not_applicable(proc, qv_id_instead_of_cutting_with_non_scissors);
    return refuse_with_text(proc, qv_id_instead_of_cutting_with_non_scissors, "That isn't going to work.");
}

// Instead of cutting the intact tent when the player has the scissors.
int32_t qv_ifn_instead_of_cutting_tent_armed(qv_process* proc) {
    // This rule and the unarmed one below both need the tent to have the intact flag. They split
    // only on whether the player owns the scissors, so only one of them can match at a time.
    if (!players_action_on(proc, qv_action::cutting, qv_obj::tent))
        return not_applicable(proc, qv_id_instead_of_cutting_tent_armed);
    set_self_to_actor(proc);
    if (!flag(proc, qv_obj::tent, qv_prop::intact) || !owned_by_player(proc, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_tent_armed);
    applies_to_noun(proc, qv_id_instead_of_cutting_tent_armed);
    // The counted mark on the camoflaged sheet lets the sheet be handed to the player once. Later
    // cuts print "You've already cut it."
    if (!counted(proc, qv_obj::camoflaged_sheet)) {
        say_text_line(proc,
                      "You slice out a large portion of the tent canvas. Now you have a camoflaged sheet the size of "
                      "your body.");
        // The sheet is moved to the player before it is marked counted.
        move_object(proc, qv_obj::camoflaged_sheet, player(proc));
        make_counted(proc, qv_obj::camoflaged_sheet);
    } else {
        say_text_line(proc, "You've already cut it.");
    }
    return fail(proc);
}

// Instead of cutting the intact tent when the player does not have the scissors.
int32_t qv_ifn_instead_of_cutting_tent_unarmed(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::tent))
        return not_applicable(proc, qv_id_instead_of_cutting_tent_unarmed);
    set_self_to_actor(proc);
    if (!flag(proc, qv_obj::tent, qv_prop::intact) || owned_by_player(proc, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_tent_unarmed);
    applies_to_noun(proc, qv_id_instead_of_cutting_tent_unarmed);
    // Even without the scissors, the counted mark is checked, so a tent that was already cut is
    // not met with "nothing to cut with".
    if (!counted(proc, qv_obj::camoflaged_sheet))
        say_text_line(proc, "You don't have anything to cut with.");
    else
        say_text_line(proc, "You've already cut it.");
    return fail(proc);
}

// Instead of cutting the tent with the scissors.
int32_t qv_ifn_instead_of_cutting_tent(qv_process* proc) {
    // Cutting the tent with the scissors becomes plain cutting of the tent, so ownership decides
    // the response. For example, naming the scissors without holding them reaches the unarmed
    // rule's "nothing to cut with".
    if (!players_action_on(proc, qv_action::cutting_with, qv_obj::tent, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_tent);
    return redirect_to(proc, qv_id_instead_of_cutting_tent, qv_action::cutting, qv_obj::tent);
}
