// The salt lick and the elk, the tent with the slippers and the scissors,
// sleeping, and the story's refusals of touching people and animals.
#include "story/puzzle_common.h"

using namespace qv_puzzle;

namespace {

bool player_in(qv_process* proc, int32_t place) { return container_of(proc, player(proc)) == place; }

}  // namespace

// Instead of putting the salt lick on the pole: the elk comes.
int32_t qv_ifn_call_U2771(qv_process* proc) {
    if (!act(proc, qv_action::putting_on, qv_obj::salt_lick, qv_obj::pole)) return not_applicable(proc, qv_id_call_U2771);
    applies_to_noun(proc, qv_id_call_U2771);
    if (supporter_of(proc, qv_obj::birdhouse) == qv_obj::pole) {
        say_line(proc, "That's where it's supposed to go, but there's no room for it.");
    } else {
        remove_from_play(proc, qv_obj::salt_lick);
        move_to(proc, qv_obj::elk, qv_obj::marsh);
        say_line(proc, "You put the salt on the pole. An elk bounds into the marsh and devours it at once.");
    }
    return fail(proc);
}

// Instead of eating the salt lick.
int32_t qv_ifn_call_U2772(qv_process* proc) {
    if (!act(proc, qv_action::eating, qv_obj::salt_lick)) return not_applicable(proc, qv_id_call_U2772);
    return refuse(proc, qv_id_call_U2772, "It's intended for animal consumption.");
}

// Instead of touching the elk for the first time.
int32_t qv_ifn_call_U2773(qv_process* proc) {
    if (!past_action(proc, 24, 1, 1)) return not_applicable(proc, qv_id_call_U2773);
    applies_to_noun(proc, qv_id_call_U2773);
    say(proc, "The elk snorts, scaring away ");
    if (!counted(proc, qv_obj::crash_test_dummy))
        say(proc, "some, but not all, of the birds");
    else
        say(proc, "the few birds that remain");
    say_line(proc, ".");
    add_score(proc, 2);
    return fail(proc);
}

// Instead of attacking the elk.
int32_t qv_ifn_call_U2774(qv_process* proc) {
    if (!act(proc, qv_action::attacking, qv_obj::elk)) return not_applicable(proc, qv_id_call_U2774);
    return redirect(proc, qv_id_call_U2774, qv_action::touching, qv_obj::elk);
}

// Instead of touching a person.
int32_t qv_ifn_call_U2776(qv_process* proc) {
    if (!players_action(proc, qv_action::touching) || !is_a(proc, noun(proc), qv_class::person))
        return not_applicable(proc, qv_id_call_U2776);
    return refuse(proc, qv_id_call_U2776, "You can't just go around touching people like that.");
}

// Instead of touching an animal.
int32_t qv_ifn_call_U2777(qv_process* proc) {
    if (!players_action(proc, qv_action::touching) || !is_a(proc, noun(proc), qv_class::animal))
        return not_applicable(proc, qv_id_call_U2777);
    return refuse(proc, qv_id_call_U2777, "You pet the creature, but it merely glances at you.");
}

// Instead of touching the squirrel.
int32_t qv_ifn_call_U2778(qv_process* proc) {
    if (!act(proc, qv_action::touching, qv_obj::flying_squirrel)) return not_applicable(proc, qv_id_call_U2778);
    return refuse(proc, qv_id_call_U2778, "It's best to keep your handling of it to a minimum.");
}

// Instead of taking the tent.
int32_t qv_ifn_call_U2779(qv_process* proc) {
    if (!act(proc, qv_action::taking, qv_obj::tent)) return not_applicable(proc, qv_id_call_U2779);
    return refuse(proc, qv_id_call_U2779, "You're not going to take the entire tent. You can open it or cut it apart.");
}

// Instead of unzipping something.
int32_t qv_ifn_call_U2780(qv_process* proc) {
    if (!players_action(proc, qv_action::unzipping) || !is_a(proc, noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_call_U2780);
    return redirect(proc, qv_id_call_U2780, qv_action::opening, noun(proc));
}

// Instead of zipping something.
int32_t qv_ifn_call_U2782(qv_process* proc) {
    if (!players_action(proc, qv_action::zipping) || !is_a(proc, noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_call_U2782);
    return redirect(proc, qv_id_call_U2782, qv_action::closing, noun(proc));
}

// After wearing the slippers.
int32_t qv_ifn_call_U2784(qv_process* proc) {
    if (!act(proc, qv_action::wearing, qv_obj::slippers)) return not_applicable(proc, qv_id_call_U2784);
    applies_to_noun(proc, qv_id_call_U2784);
    say_line(proc, "This will help you walk around more quietly.");
    add_score(proc, 2);
    return succeed(proc);
}

// After taking off the slippers.
int32_t qv_ifn_call_U2785(qv_process* proc) {
    if (!act(proc, qv_action::taking_off, qv_obj::slippers)) return not_applicable(proc, qv_id_call_U2785);
    applies_to_noun(proc, qv_id_call_U2785);
    say_line(proc, "Your footsteps are heavier when you're not wearing the slippers.");
    add_score(proc, -2);
    return succeed(proc);
}

// Instead of sleeping while the player is inside the tent.
int32_t qv_ifn_call_U2786(qv_process* proc) {
    if (!players_action(proc, qv_action::sleeping)) return not_applicable(proc, qv_id_call_U2786);
    condition_self(proc);
    if (!player_in(proc, qv_obj::tent)) return not_applicable(proc, qv_id_call_U2786);
    applies_to_noun(proc, qv_id_call_U2786);
    if (!counted(proc, qv_obj::tent)) {
        say_line(proc,
                 "You lie down in the tent and doze off for several hours. When you wake, night has fallen. The "
                 "darkness will give you cover, though the moonlight still lights the park.");
        add_score(proc, 3);
        make_counted(proc, qv_obj::tent);
        move_to(proc, qv_obj::fireflies, qv_obj::meadow);
    } else {
        say_line(proc, "You aren't tired any more. Besides, nighttime is ideal for stalking Woolgrim Senior.");
    }
    return fail(proc);
}

// Instead of sleeping in the tent while the player is in the campground.
int32_t qv_ifn_call_U2787(qv_process* proc) {
    if (!players_action(proc, qv_action::sleeping_in_the_tent)) return not_applicable(proc, qv_id_call_U2787);
    condition_self(proc);
    if (!player_in(proc, qv_obj::campground)) return not_applicable(proc, qv_id_call_U2787);
    applies_to_noun(proc, qv_id_call_U2787);
    silently_try(proc, qv_action::opening, qv_obj::tent);
    silently_try(proc, qv_action::entering, qv_obj::tent);
    try_action(proc, qv_action::sleeping);
    return fail(proc);
}

// Instead of taking the fireflies.
int32_t qv_ifn_call_U2788(qv_process* proc) {
    if (!act(proc, qv_action::taking, qv_obj::fireflies)) return not_applicable(proc, qv_id_call_U2788);
    applies_to_noun(proc, qv_id_call_U2788);
    say_line(proc,
             "You can't get a grip on them, but they swarm around you. That's as good as carrying them.");
    move_to(proc, qv_obj::fireflies, player(proc));
    return fail(proc);
}

// Instead of dropping the fireflies.
int32_t qv_ifn_call_U2789(qv_process* proc) {
    if (!act(proc, qv_action::dropping, qv_obj::fireflies)) return not_applicable(proc, qv_id_call_U2789);
    applies_to_noun(proc, qv_id_call_U2789);
    say_line(proc, "You shoo the fireflies away; they stop following you.");
    move_to(proc, qv_obj::fireflies, here(proc));
    return fail(proc);
}

// Instead of sleeping while the player is in the campground.
int32_t qv_ifn_call_U2790(qv_process* proc) {
    if (!players_action(proc, qv_action::sleeping)) return not_applicable(proc, qv_id_call_U2790);
    condition_self(proc);
    if (!player_in(proc, qv_obj::campground)) return not_applicable(proc, qv_id_call_U2790);
    return refuse(proc, qv_id_call_U2790,
                  "You wouldn't sleep on the ground when there is such a comfortable tent nearby.");
}

// Instead of sleeping while the player is in the workstation.
int32_t qv_ifn_call_U2791(qv_process* proc) {
    if (!players_action(proc, qv_action::sleeping)) return not_applicable(proc, qv_id_call_U2791);
    condition_self(proc);
    if (!player_in(proc, qv_obj::workstation)) return not_applicable(proc, qv_id_call_U2791);
    return refuse(proc, qv_id_call_U2791, "There are more comfortable places to take a nap.");
}

// Instead of cutting something with something that is not the scissors.
int32_t qv_ifn_call_U2792(qv_process* proc) {
    if (!players_action(proc, qv_action::cutting_with) || !is_a(proc, noun(proc), qv_class::thing) ||
        !is_a(proc, second_noun(proc), qv_class::thing) || second_noun(proc) == qv_obj::scissors)
        return not_applicable(proc, qv_id_call_U2792);
    return refuse(proc, qv_id_call_U2792, "That isn't going to work.");
}

// Instead of cutting the intact tent when the player has the scissors.
int32_t qv_ifn_call_U2795(qv_process* proc) {
    if (!act(proc, qv_action::cutting, qv_obj::tent)) return not_applicable(proc, qv_id_call_U2795);
    condition_self(proc);
    if (!is(proc, qv_obj::tent, qv_prop::intact) || !has(proc, qv_obj::scissors))
        return not_applicable(proc, qv_id_call_U2795);
    applies_to_noun(proc, qv_id_call_U2795);
    if (!counted(proc, qv_obj::camoflaged_sheet)) {
        say_line(proc,
                 "You slice out a large portion of the tent canvas. Now you have a camoflaged sheet the size of "
                 "your body.");
        move_to(proc, qv_obj::camoflaged_sheet, player(proc));
        make_counted(proc, qv_obj::camoflaged_sheet);
    } else {
        say_line(proc, "You've already cut it.");
    }
    return fail(proc);
}

// Instead of cutting the intact tent when the player does not have the scissors.
int32_t qv_ifn_call_U2796(qv_process* proc) {
    if (!act(proc, qv_action::cutting, qv_obj::tent)) return not_applicable(proc, qv_id_call_U2796);
    condition_self(proc);
    if (!is(proc, qv_obj::tent, qv_prop::intact) || has(proc, qv_obj::scissors))
        return not_applicable(proc, qv_id_call_U2796);
    applies_to_noun(proc, qv_id_call_U2796);
    if (!counted(proc, qv_obj::camoflaged_sheet))
        say_line(proc, "You don't have anything to cut with.");
    else
        say_line(proc, "You've already cut it.");
    return fail(proc);
}

// Instead of cutting the tent with the scissors.
int32_t qv_ifn_call_U2797(qv_process* proc) {
    if (!act(proc, qv_action::cutting_with, qv_obj::tent, qv_obj::scissors)) return not_applicable(proc, qv_id_call_U2797);
    return redirect(proc, qv_id_call_U2797, qv_action::cutting, qv_obj::tent);
}
