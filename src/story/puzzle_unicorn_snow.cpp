// The unicorn costume on the summit with the goat zipped inside, and snowballs.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// Matches only the player's throwing-at action with the snowball as noun and the given object as
// second noun. The unicorn and the three scoring targets use it.
bool throwing_snowball_at(qv_process* proc, int32_t target) {
    return players_action_on(proc, qv_action::throwing_at, qv_obj::snowball, target);
}

// A throw that scores once per target, the mark kept on an off-stage object.
int32_t scoring_throw(qv_process* proc, int32_t rule, int32_t mark, const char* text) {
    // Each target has its own off-stage marker whose counted state records the first hit. On that
    // hit the snowball leaves play, 1 point is added and the marker is set. Later throws print the
    // already-thrown line and leave the snowball with the player. For example, hitting the drone
    // twice scores 1, then 0.
    applies_to_noun(proc, rule);
    if (!counted(proc, mark)) {
        say_text_line(proc, text);
        remove_from_play(proc, qv_obj::snowball);
        add_score(proc, 1);
        make_counted(proc, mark);
    } else {
        say_text_line(proc, "You've already thrown snow at it.");
    }
    return fail(proc);
}

}  // namespace

// Instead of pulling the unicorn.
int32_t qv_ifn_instead_of_pulling_the_unicorn(qv_process* proc) {
    if (!players_action_on(proc, qv_action::pulling, qv_obj::unicorn))
        return not_applicable(proc, qv_id_instead_of_pulling_the_unicorn);
    // Pulling the unicorn is re-issued as opening it. The after-opening rule that finds the goat
    // then handles both requests.
    return redirect_to(proc, qv_id_instead_of_pulling_the_unicorn, qv_action::opening, qv_obj::unicorn);
}

// Before wearing the unicorn: the Before rulebook stops, with no outcome recorded.
int32_t qv_ifn_before_wearing_the_unicorn(qv_process* proc) {
    if (!players_action_on(proc, qv_action::wearing, qv_obj::unicorn))
        return not_applicable(proc, qv_id_before_wearing_the_unicorn);
    applies_to_noun(proc, qv_id_before_wearing_the_unicorn);
    say_text(proc, "It's a mascot suit, but ");
    // The open flag picks the reason for the refusal. A closed suit is zipped shut; once it has
    // been opened, the goat is the objection.
    if (flag(proc, qv_obj::unicorn, qv_prop::open))
        say_text(proc, "you would rather not wear it, now that a goat has been in it.");
    else
        say_text(proc, "it's zipped shut.");
    line_break(proc);
    return 1;
}

// After examining the unicorn at least three times.
int32_t qv_ifn_after_examining_unicorn_thrice(qv_process* proc) {
    // The pattern must have occurred at least three times, with no upper bound. The zipper line
    // therefore prints on the third examining and on every one after it.
    if (!past_action(proc, qv_past::examining_unicorn, 3, no_limit))
        return not_applicable(proc, qv_id_after_examining_unicorn_thrice);
    return succeed_with_text(proc, qv_id_after_examining_unicorn_thrice, "You notice a zipper on the chest.");
}

// After opening the unicorn while the goat is in the unicorn.
int32_t qv_ifn_after_opening_unicorn_with_goat_inside(qv_process* proc) {
    if (!players_action_on(proc, qv_action::opening, qv_obj::unicorn))
        return not_applicable(proc, qv_id_after_opening_unicorn_with_goat_inside);
    set_self_to_actor(proc);
    // The goat must still be directly inside the unicorn. Once it has been moved out, opening the
    // costume again gets no goat text from this rule.
    if (container_of(proc, qv_obj::goat) != qv_obj::unicorn)
        return not_applicable(proc, qv_id_after_opening_unicorn_with_goat_inside);
    return succeed_with_text(
        proc, qv_id_after_opening_unicorn_with_goat_inside,
        "You open the unicorn costume and find a goat inside. It bleats wildly, having not seen the "
        "light of day in years.");
}

// Instead of taking the unicorn.
int32_t qv_ifn_instead_of_taking_the_unicorn(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::unicorn))
        return not_applicable(proc, qv_id_instead_of_taking_the_unicorn);
    applies_to_noun(proc, qv_id_instead_of_taking_the_unicorn);
    say_text_line(proc, "You're probably strong enough to lift it, but you see no reason to take the entire costume.");
    // The hint is added only when the costume is open and the player is not holding the goat. That
    // covers a goat still inside and a goat left somewhere else.
    if (flag(proc, qv_obj::unicorn, qv_prop::open) && holder_of(proc, qv_obj::goat) != player(proc)) {
        line_break(proc);
        say_text_line(proc, "Perhaps you should just take the goat.");
    }
    return fail(proc);
}

// After taking the goat.
int32_t qv_ifn_after_taking_the_goat(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::goat))
        return not_applicable(proc, qv_id_after_taking_the_goat);
    return succeed_with_text(proc, qv_id_after_taking_the_goat, "You sling the goat over your shoulder.");
}

// Instead of taking the snowbank.
int32_t qv_ifn_instead_of_taking_the_snowbank(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::snowbank))
        return not_applicable(proc, qv_id_instead_of_taking_the_snowbank);
    applies_to_noun(proc, qv_id_instead_of_taking_the_snowbank);
    // The snowbank itself is never taken. The one snowball object is moved to the player, so every
    // packing brings back the same object from wherever dropping or throwing sent it.
    move_object(proc, qv_obj::snowball, player(proc));
    say_text_line(proc, "You take a clump of snow and pack it into a ball.");
    return fail(proc);
}

// Instead of taking the snowbank while the player has the snowball.
int32_t qv_ifn_instead_of_taking_snowbank_with_snowball(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::snowbank))
        return not_applicable(proc, qv_id_instead_of_taking_snowbank_with_snowball);
    set_self_to_actor(proc);
    // This rule matches the same action as the one above but also requires that the player already
    // owns the snowball. It refuses rather than moving the snowball.
    if (!owned_by_player(proc, qv_obj::snowball))
        return not_applicable(proc, qv_id_instead_of_taking_snowbank_with_snowball);
    return refuse_with_text(proc, qv_id_instead_of_taking_snowbank_with_snowball, "You already have a snowball.");
}

// Instead of dropping the snowball.
int32_t qv_ifn_instead_of_dropping_the_snowball(qv_process* proc) {
    if (!players_action_on(proc, qv_action::dropping, qv_obj::snowball))
        return not_applicable(proc, qv_id_instead_of_dropping_the_snowball);
    applies_to_noun(proc, qv_id_instead_of_dropping_the_snowball);
    // Removing the snowball from play is what lets it be packed again from the snowbank.
    remove_from_play(proc, qv_obj::snowball);
    say_text_line(proc, "You drop the snowball and it shatters into pieces.");
    return fail(proc);
}

// Instead of throwing the snowball at something.
int32_t qv_ifn_instead_of_throwing_snowball(qv_process* proc) {
    // This rule accepts any thing as the target. The unicorn, drone, birds, squirrel and webcam
    // rules match the same action for their own targets.
    if (!players_action(proc, qv_action::throwing_at) || noun(proc) != qv_obj::snowball ||
        !is_a(proc, second_noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_throwing_snowball);
    applies_to_noun(proc, qv_id_instead_of_throwing_snowball);
    say_text_line(proc, "The snowball hits its target, but with little effect. It shatters into pieces.");
    remove_from_play(proc, qv_obj::snowball);
    return fail(proc);
}

// Instead of throwing the snowball at the unicorn.
int32_t qv_ifn_instead_of_throwing_snowball_at_unicorn(qv_process* proc) {
    if (!throwing_snowball_at(proc, qv_obj::unicorn))
        return not_applicable(proc, qv_id_instead_of_throwing_snowball_at_unicorn);
    applies_to_noun(proc, qv_id_instead_of_throwing_snowball_at_unicorn);
    say_text(proc, "The snowball hits ");
    // The bleat is heard only while the goat is directly inside the costume.
    if (container_of(proc, qv_obj::goat) == qv_obj::unicorn)
        say_text_line(proc, "the unicorn, which bleats wildly. An unusual sound for a unicorn.");
    else
        say_text_line(proc, "the unicorn.");
    remove_from_play(proc, qv_obj::snowball);
    return fail(proc);
}

// Instead of throwing the snowball at the drone.
int32_t qv_ifn_instead_of_throwing_snowball_at_drone(qv_process* proc) {
    if (!throwing_snowball_at(proc, qv_obj::drone))
        return not_applicable(proc, qv_id_instead_of_throwing_snowball_at_drone);
    return scoring_throw(proc, qv_id_instead_of_throwing_snowball_at_drone, qv_obj::dr_snow,
                         "The snowball seems to weaken it a little, but not to any great effect.");
}

// Instead of throwing the snowball at the flock of birds.
int32_t qv_ifn_instead_of_throwing_snowball_at_birds(qv_process* proc) {
    if (!throwing_snowball_at(proc, qv_obj::flock_of_birds))
        return not_applicable(proc, qv_id_instead_of_throwing_snowball_at_birds);
    return scoring_throw(proc, qv_id_instead_of_throwing_snowball_at_birds, qv_obj::br_snow,
                         "The snowball seems to disperse the birds a little, but not to any great effect.");
}

// Instead of throwing the snowball at the squirrel.
int32_t qv_ifn_instead_of_throwing_snowball_at_squirrel(qv_process* proc) {
    if (!throwing_snowball_at(proc, qv_obj::flying_squirrel))
        return not_applicable(proc, qv_id_instead_of_throwing_snowball_at_squirrel);
    return scoring_throw(proc, qv_id_instead_of_throwing_snowball_at_squirrel, qv_obj::sq_snow,
                         "The snowball weakens the squirrel's resolve a little. Instead of angrily demanding food, "
                         "it now begs you for it. Peanut butter, by the look of it.");
}

// Instead of throwing the snowball at a webcam.
int32_t qv_ifn_instead_of_throwing_snowball_at_webcam(qv_process* proc) {
    // Any object of the webcam class matches, so one rule covers every webcam. No point is scored
    // and no marker is kept.
    if (!players_action(proc, qv_action::throwing_at) || noun(proc) != qv_obj::snowball ||
        !is_a(proc, second_noun(proc), qv_class::webcam))
        return not_applicable(proc, qv_id_instead_of_throwing_snowball_at_webcam);
    applies_to_noun(proc, qv_id_instead_of_throwing_snowball_at_webcam);
    say_text_line(proc, "The snowball shatters before it hits the camera's cage. It has no effect.");
    remove_from_play(proc, qv_obj::snowball);
    return fail(proc);
}
