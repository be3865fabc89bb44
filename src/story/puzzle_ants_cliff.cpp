// The aviator sunglasses, the ant farm with its bugged microphone, and the cliff
// at the canyon's edge.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// Frying the ants with the aviator sunglasses, whichever way round it is asked.
int32_t fry_with_sunglasses(qv_process* proc, int32_t rule) {
    // Rewrites the action into one fixed order, the ants first and the aviator sunglasses second.
    // The rule for frying the ants with the aviator sunglasses then answers for every phrasing.
    // The calling rule's id is passed in, so the redirect is made on behalf of that rule.
    return redirect_to(proc, rule, qv_action::frying_with, qv_obj::ants, qv_obj::aviator_sunglasses);
}

}  // namespace

// After wearing the aviator sunglasses.
int32_t qv_ifn_after_wearing_the_aviator_sunglasses(qv_process* proc) {
    // Matches only when the player is wearing the aviator sunglasses. Any other action or object
    // returns through not_applicable with this rule's own id.
    if (!players_action_on(proc, qv_action::wearing, qv_obj::aviator_sunglasses))
        return not_applicable(proc, qv_id_after_wearing_the_aviator_sunglasses);
    applies_to_noun(proc, qv_id_after_wearing_the_aviator_sunglasses);
    say_text(proc, "The glare from the reflective coating gives your position away");
    // The -2 here pairs with the +2 for taking the glasses off, so putting them on and then
    // removing them leaves the score where it was (for example 10, then 8, then 10).
    add_score(proc, -2);
    return succeed(proc);
}

// After taking off the aviator sunglasses.
int32_t qv_ifn_after_taking_off_the_aviator_sunglasses(qv_process* proc) {
    // Mirrors the wearing rule: it matches only when the player takes off the aviator sunglasses.
    if (!players_action_on(proc, qv_action::taking_off, qv_obj::aviator_sunglasses))
        return not_applicable(proc, qv_id_after_taking_off_the_aviator_sunglasses);
    applies_to_noun(proc, qv_id_after_taking_off_the_aviator_sunglasses);
    say_text_line(proc, "Your location is no longer betrayed by the glare of the glasses.");
    // Gives back exactly the 2 points lost by wearing them.
    add_score(proc, 2);
    return succeed(proc);
}

// After spraying the aviator sunglasses with paint when the player has the paint.
int32_t qv_ifn_after_spraying_aviators_with_paint(qv_process* proc) {
    // Needs both objects in this order: the aviator sunglasses as the noun and the black spray
    // paint as the second noun.
    if (!players_action_on(proc, qv_action::spraying_with, qv_obj::aviator_sunglasses, qv_obj::black_spray_paint))
        return not_applicable(proc, qv_id_after_spraying_aviators_with_paint);
    // The actor is set as self before the ownership test, after the action has already matched.
    set_self_to_actor(proc);
    // If the player does not own the paint, the rule still returns not_applicable even though the
    // action matched, so holding the paint is part of the condition.
    if (!owned_by_player(proc, qv_obj::black_spray_paint))
        return not_applicable(proc, qv_id_after_spraying_aviators_with_paint);
    applies_to_noun(proc, qv_id_after_spraying_aviators_with_paint);
    // The counted mark on the aviator sunglasses makes the swap happen once. Any later match only
    // prints "You already did that."
    if (!counted(proc, qv_obj::aviator_sunglasses)) {
        say_text_line(proc,
                      "You take off the sunglasses and give them a coat of black paint: darkened and unreflective, "
                      "they're now the perfect disguise.");
        // The steps run in order: mark the aviators counted, take them out of play, then put the
        // dark sunglasses on the player through qv_fn_WearObject. The player ends up wearing the
        // dark pair, and the aviators are gone.
        make_counted(proc, qv_obj::aviator_sunglasses);
        remove_from_play(proc, qv_obj::aviator_sunglasses);
        qv_fn_WearObject(proc, qv_obj::dark_sunglasses, player(proc), 0);
        // Worth 4 points, given only on the first branch.
        add_score(proc, 4);
    } else {
        say_text_line(proc, "You already did that.");
    }
    return succeed(proc);
}

// Instead of frying the ants with the aviator sunglasses.
int32_t qv_ifn_instead_of_frying_ants_with_aviators(qv_process* proc) {
    // This is the single rule that the three reworded frying rules redirect into, so its checks
    // and messages cover all four phrasings.
    if (!players_action_on(proc, qv_action::frying_with, qv_obj::ants, qv_obj::aviator_sunglasses))
        return not_applicable(proc, qv_id_instead_of_frying_ants_with_aviators);
    applies_to_noun(proc, qv_id_instead_of_frying_ants_with_aviators);
    // The counted mark on ant_alt records the first frying. The +1 is given only once. The
    // microphone-taking rule also reads this mark to add its reflector hint.
    if (!counted(proc, qv_obj::ant_alt)) {
        say_text_line(proc, "You focus the sun with the curvature of the sunglasses and fry an ant or two.");
        line_break(proc);
        say_text_line(proc,
                      "That's not nearly enough to put your hand safely into the container yet. There must be another "
                      "way to reflect light somewhere in the forest.");
        add_score(proc, 1);
        make_counted(proc, qv_obj::ant_alt);
    } else {
        say_text_line(proc, "You've already done that.");
    }
    // Both branches return fail, including the first one that prints the frying message and gives
    // the point.
    return fail(proc);
}

// Instead of frying the aviator sunglasses with the ants.
int32_t qv_ifn_instead_of_frying_aviators_with_ants(qv_process* proc) {
    if (!players_action_on(proc, qv_action::frying_with, qv_obj::aviator_sunglasses, qv_obj::ants))
        return not_applicable(proc, qv_id_instead_of_frying_aviators_with_ants);
    // The sunglasses-first phrasing is handed to the shared redirect with this rule's id.
    return fry_with_sunglasses(proc, qv_id_instead_of_frying_aviators_with_ants);
}

// Instead of frying the aviator sunglasses with the ant farm.
int32_t qv_ifn_instead_of_frying_aviators_with_ant_farm(qv_process* proc) {
    if (!players_action_on(proc, qv_action::frying_with, qv_obj::aviator_sunglasses, qv_obj::ant_farm))
        return not_applicable(proc, qv_id_instead_of_frying_aviators_with_ant_farm);
    return fry_with_sunglasses(proc, qv_id_instead_of_frying_aviators_with_ant_farm);
}

// Instead of frying the ant farm with the aviator sunglasses.
int32_t qv_ifn_instead_of_frying_ant_farm_with_aviators(qv_process* proc) {
    if (!players_action_on(proc, qv_action::frying_with, qv_obj::ant_farm, qv_obj::aviator_sunglasses))
        return not_applicable(proc, qv_id_instead_of_frying_ant_farm_with_aviators);
    // The ant farm is treated as the ants, with the sunglasses already second.
    return fry_with_sunglasses(proc, qv_id_instead_of_frying_ant_farm_with_aviators);
}

// Instead of frying the ants with the dark sunglasses.
int32_t qv_ifn_instead_of_frying_ants_with_dark_glasses(qv_process* proc) {
    // After spraying, the player holds the dark sunglasses instead of the aviators, and this rule
    // refuses frying with them.
    if (!players_action_on(proc, qv_action::frying_with, qv_obj::ants, qv_obj::dark_sunglasses))
        return not_applicable(proc, qv_id_instead_of_frying_ants_with_dark_glasses);
    return refuse_with_text(
        proc, qv_id_instead_of_frying_ants_with_dark_glasses,
        "The sunglasses are too dark now to reflect any sunlight. You realize there's another way to "
        "reflect light in the forest.");
}

// Instead of frying the ants with something that is not the aviator sunglasses.
int32_t qv_ifn_instead_of_frying_ants_with_non_aviators(qv_process* proc) {
    // Matches frying the ants with any second noun that is a thing, except the aviator sunglasses.
    // All four conditions must pass.
    if (!players_action(proc, qv_action::frying_with) || noun(proc) != qv_obj::ants ||
        !is_a(proc, second_noun(proc), qv_class::thing) || second_noun(proc) == qv_obj::aviator_sunglasses)
        return not_applicable(proc, qv_id_instead_of_frying_ants_with_non_aviators);
    return refuse_with_text(proc, qv_id_instead_of_frying_ants_with_non_aviators, "That has no effect.");
}

// Instead of inserting something into the ant farm.
int32_t qv_ifn_instead_of_inserting_into_ant_farm(qv_process* proc) {
    // Any thing at all put into the ant farm is refused with the same text.
    if (!players_action(proc, qv_action::inserting_into) || !is_a(proc, noun(proc), qv_class::thing) ||
        second_noun(proc) != qv_obj::ant_farm)
        return not_applicable(proc, qv_id_instead_of_inserting_into_ant_farm);
    return refuse_with_text(proc, qv_id_instead_of_inserting_into_ant_farm,
                            "You don't need to put anything in the ant farm.");
}

// Instead of closing the ant farm.
int32_t qv_ifn_instead_of_closing_the_ant_farm(qv_process* proc) {
    if (!players_action_on(proc, qv_action::closing, qv_obj::ant_farm))
        return not_applicable(proc, qv_id_instead_of_closing_the_ant_farm);
    return refuse_with_text(proc, qv_id_instead_of_closing_the_ant_farm,
                            "There's no lid on the ant farm for you to close.");
}

// Instead of listening to the ant farm.
int32_t qv_ifn_instead_of_listening_to_the_ant_farm(qv_process* proc) {
    if (!players_action_on(proc, qv_action::listening_to, qv_obj::ant_farm))
        return not_applicable(proc, qv_id_instead_of_listening_to_the_ant_farm);
    // Listening to the ant farm is turned into listening to the microphone, so the microphone rule
    // decides what is heard.
    return redirect_to(proc, qv_id_instead_of_listening_to_the_ant_farm, qv_action::listening_to, qv_obj::microphone);
}

// Instead of listening to the microphone.
int32_t qv_ifn_instead_of_listening_to_the_microphone(qv_process* proc) {
    if (!players_action_on(proc, qv_action::listening_to, qv_obj::microphone))
        return not_applicable(proc, qv_id_instead_of_listening_to_the_microphone);
    applies_to_noun(proc, qv_id_instead_of_listening_to_the_microphone);
    // Static is heard only while container_of the microphone is the ant farm. Anywhere else, the
    // plain message is used.
    if (container_of(proc, qv_obj::microphone) == qv_obj::ant_farm)
        say_text_line(proc, "You hear the static of the microphone.");
    else
        say_text_line(proc, "You hear nothing unexpected.");
    // Both messages end with fail.
    return fail(proc);
}

// Instead of taking ants with a stick.
int32_t qv_ifn_instead_of_taking_ants_with_a_stick(qv_process* proc) {
    // Matches taking the ants with anything of the stick class.
    if (!players_action(proc, qv_action::taking_with) || noun(proc) != qv_obj::ants ||
        !is_a(proc, second_noun(proc), qv_class::stick))
        return not_applicable(proc, qv_id_instead_of_taking_ants_with_a_stick);
    return refuse_with_text(proc, qv_id_instead_of_taking_ants_with_a_stick, "It won't fit in the ant farm.");
}

// Instead of attacking the ant farm.
int32_t qv_ifn_instead_of_attacking_the_ant_farm(qv_process* proc) {
    if (!players_action_on(proc, qv_action::attacking, qv_obj::ant_farm))
        return not_applicable(proc, qv_id_instead_of_attacking_the_ant_farm);
    // A refusal with no change of state.
    return refuse_with_text(proc, qv_id_instead_of_attacking_the_ant_farm, "It's made of very strong plexiglass.");
}

// Instead of taking the microphone.
int32_t qv_ifn_instead_of_taking_the_microphone(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::microphone))
        return not_applicable(proc, qv_id_instead_of_taking_the_microphone);
    applies_to_noun(proc, qv_id_instead_of_taking_the_microphone);
    // When the ants have the fried flag, this returns a plain 0 instead of fail. That skips the
    // bite message and the hint below it.
    if (flag(proc, qv_obj::ants, qv_prop::fried)) return 0;
    say_text_line(proc, "You try to reach a hand in, but the ants bite you at once. You had best fry them first.");
    // The reflector hint appears only after the first frying has set ant_alt's counted mark.
    if (counted(proc, qv_obj::ant_alt)) {
        line_break(proc);
        say_text_line(proc, "You think of the reflector in the forest.");
    }
    return fail(proc);
}

// Instead of attacking the microphone.
int32_t qv_ifn_instead_of_attacking_the_microphone(qv_process* proc) {
    if (!players_action_on(proc, qv_action::attacking, qv_obj::microphone))
        return not_applicable(proc, qv_id_instead_of_attacking_the_microphone);
    applies_to_noun(proc, qv_id_instead_of_attacking_the_microphone);
    // There are three outcomes. If the ants are unfried and the microphone is not yet counted, it
    // prints a hint and sets the mark. If the ants are fried, it takes and then breaks the
    // microphone. If the ants are unfried and the mark is already set, it prints the repeat line.
    // Example: attacking twice before frying gives the hint and then "already did that", while
    // attacking after frying breaks it.
    bool fried = flag(proc, qv_obj::ants, qv_prop::fried);
    if (!fried && !counted(proc, qv_obj::microphone)) {
        say_text_line(proc, "First you need to take the microphone.");
        make_counted(proc, qv_obj::microphone);
    } else if (fried) {
        // The microphone is taken through the normal taking action before it is broken, worth 5
        // points, and removed from play.
        try_for_player(proc, qv_action::taking, qv_obj::microphone);
        say_text_line(proc, "You snap it in two. That takes care of that.");
        add_score(proc, 5);
        remove_from_play(proc, qv_obj::microphone);
    } else {
        say_text_line(proc, "You already did that.");
    }
    // Every branch, including the one that breaks the microphone, returns fail.
    return fail(proc);
}

// Instead of emptying the ant farm.
int32_t qv_ifn_instead_of_emptying_the_ant_farm(qv_process* proc) {
    if (!players_action_on(proc, qv_action::emptying, qv_obj::ant_farm))
        return not_applicable(proc, qv_id_instead_of_emptying_the_ant_farm);
    // A refusal with no state change.
    return refuse_with_text(proc, qv_id_instead_of_emptying_the_ant_farm,
                            "The ants have built their home too robustly for you to empty the container.");
}

// Instead of throwing something that is not a person over the cliff.
int32_t qv_ifn_instead_of_throwing_non_person_off_cliff(qv_process* proc) {
    // Matches any thing thrown over the cliff unless it is of the person class.
    if (!players_action(proc, qv_action::throwing_over) || !is_a(proc, noun(proc), qv_class::thing) ||
        is_a(proc, noun(proc), qv_class::person) || second_noun(proc) != qv_obj::cliff)
        return not_applicable(proc, qv_id_instead_of_throwing_non_person_off_cliff);
    return refuse_with_text(
        proc, qv_id_instead_of_throwing_non_person_off_cliff,
        "You'd never get it back, and it would crumble to a million pieces when it hit the ground.");
}

// Instead of throwing an animal over the cliff.
int32_t qv_ifn_instead_of_throwing_animal_over_cliff(qv_process* proc) {
    // Any animal thrown over the cliff gets this message. Nothing is moved; the text alone
    // describes it coming back.
    if (!players_action(proc, qv_action::throwing_over) || !is_a(proc, noun(proc), qv_class::animal) ||
        second_noun(proc) != qv_obj::cliff)
        return not_applicable(proc, qv_id_instead_of_throwing_animal_over_cliff);
    return refuse_with_text(
        proc, qv_id_instead_of_throwing_animal_over_cliff,
        "You toss the animal over the cliff. It spins its legs in the air and darts right back to solid "
        "ground.");
}
