// The unicorn costume on the summit with the goat zipped inside, and snowballs.
#include "story/puzzle_common.h"

using namespace qv_puzzle;

namespace {

bool throwing_snowball_at(qv_process* proc, int32_t target) {
    return act(proc, kAThrowingAt, kSnowball, target);
}

// A throw that scores once per target, the mark kept on an off-stage object.
int32_t scoring_throw(qv_process* proc, int32_t rule, int32_t mark, const char* text) {
    applies_to_noun(proc, rule);
    if (!counted(proc, mark)) {
        say_line(proc, text);
        remove_from_play(proc, kSnowball);
        add_score(proc, 1);
        make_counted(proc, mark);
    } else {
        say_line(proc, "You've already thrown snow at it.");
    }
    return fail(proc);
}

}  // namespace

// Instead of pulling the unicorn.
int32_t qv_ifn_call_U2687(qv_process* proc) {
    if (!act(proc, kAPulling, kUnicorn)) return not_applicable(proc, qv_id_call_U2687);
    return redirect(proc, qv_id_call_U2687, kAOpening, kUnicorn);
}

// Before wearing the unicorn: the Before rulebook stops, with no outcome recorded.
int32_t qv_ifn_call_U2688(qv_process* proc) {
    if (!act(proc, kAWearing, kUnicorn)) return not_applicable(proc, qv_id_call_U2688);
    applies_to_noun(proc, qv_id_call_U2688);
    say(proc, "It's a mascot suit, but ");
    if (is(proc, kUnicorn, kPropOpen))
        say(proc, "you would rather not wear it, now that a goat has been in it.");
    else
        say(proc, "it's zipped shut.");
    line_break(proc);
    return 1;
}

// After examining the unicorn at least three times.
int32_t qv_ifn_call_U2689(qv_process* proc) {
    if (!past_action(proc, 18, 3, kNoLimit)) return not_applicable(proc, qv_id_call_U2689);
    return report_with(proc, qv_id_call_U2689, "You notice a zipper on the chest.");
}

// After opening the unicorn while the goat is in the unicorn.
int32_t qv_ifn_call_U2690(qv_process* proc) {
    if (!act(proc, kAOpening, kUnicorn)) return not_applicable(proc, qv_id_call_U2690);
    condition_self(proc);
    if (container_of(proc, kGoat) != kUnicorn) return not_applicable(proc, qv_id_call_U2690, kReasonContext);
    return report_with(proc, qv_id_call_U2690,
                       "You open the unicorn costume and find a goat inside. It bleats wildly, having not seen the "
                       "light of day in years.");
}

// Instead of taking the unicorn.
int32_t qv_ifn_call_U2691(qv_process* proc) {
    if (!act(proc, kATaking, kUnicorn)) return not_applicable(proc, qv_id_call_U2691);
    applies_to_noun(proc, qv_id_call_U2691);
    say_line(proc, "You're probably strong enough to lift it, but you see no reason to take the entire costume.");
    if (is(proc, kUnicorn, kPropOpen) && holder_of(proc, kGoat) != player(proc)) {
        empty_line(proc);
        say_line(proc, "Perhaps you should just take the goat.");
    }
    return fail(proc);
}

// After taking the goat.
int32_t qv_ifn_call_U2692(qv_process* proc) {
    if (!act(proc, kATaking, kGoat)) return not_applicable(proc, qv_id_call_U2692);
    return report_with(proc, qv_id_call_U2692, "You sling the goat over your shoulder.");
}

// Instead of taking the snowbank.
int32_t qv_ifn_call_U2693(qv_process* proc) {
    if (!act(proc, kATaking, kSnowbank)) return not_applicable(proc, qv_id_call_U2693);
    applies_to_noun(proc, qv_id_call_U2693);
    move_to(proc, kSnowball, player(proc));
    say_line(proc, "You take a clump of snow and pack it into a ball.");
    return fail(proc);
}

// Instead of taking the snowbank while the player has the snowball.
int32_t qv_ifn_call_U2694(qv_process* proc) {
    if (!act(proc, kATaking, kSnowbank)) return not_applicable(proc, qv_id_call_U2694);
    condition_self(proc);
    if (!has(proc, kSnowball)) return not_applicable(proc, qv_id_call_U2694, kReasonContext);
    return refuse(proc, qv_id_call_U2694, "You already have a snowball.");
}

// Instead of dropping the snowball.
int32_t qv_ifn_call_U2695(qv_process* proc) {
    if (!act(proc, kADropping, kSnowball)) return not_applicable(proc, qv_id_call_U2695);
    applies_to_noun(proc, qv_id_call_U2695);
    remove_from_play(proc, kSnowball);
    say_line(proc, "You drop the snowball and it shatters into pieces.");
    return fail(proc);
}

// Instead of throwing the snowball at something.
int32_t qv_ifn_call_U2696(qv_process* proc) {
    if (!players_action(proc, kAThrowingAt) || noun(proc) != kSnowball || !is_a(proc, second_noun(proc), kClassThing))
        return not_applicable(proc, qv_id_call_U2696);
    applies_to_noun(proc, qv_id_call_U2696);
    say_line(proc, "The snowball hits its target, but with little effect. It shatters into pieces.");
    remove_from_play(proc, kSnowball);
    return fail(proc);
}

// Instead of throwing the snowball at the unicorn.
int32_t qv_ifn_call_U2697(qv_process* proc) {
    if (!throwing_snowball_at(proc, kUnicorn)) return not_applicable(proc, qv_id_call_U2697);
    applies_to_noun(proc, qv_id_call_U2697);
    say(proc, "The snowball hits ");
    if (container_of(proc, kGoat) == kUnicorn)
        say_line(proc, "the unicorn, which bleats wildly. An unusual sound for a unicorn.");
    else
        say_line(proc, "the unicorn.");
    remove_from_play(proc, kSnowball);
    return fail(proc);
}

// Instead of throwing the snowball at the drone.
int32_t qv_ifn_call_U2699(qv_process* proc) {
    if (!throwing_snowball_at(proc, kDrone)) return not_applicable(proc, qv_id_call_U2699);
    return scoring_throw(proc, qv_id_call_U2699, kDrSnow,
                         "The snowball seems to weaken it a little, but not to any great effect.");
}

// Instead of throwing the snowball at the flock of birds.
int32_t qv_ifn_call_U2700(qv_process* proc) {
    if (!throwing_snowball_at(proc, kFlockOfBirds)) return not_applicable(proc, qv_id_call_U2700);
    return scoring_throw(proc, qv_id_call_U2700, kBrSnow,
                         "The snowball seems to disperse the birds a little, but not to any great effect.");
}

// Instead of throwing the snowball at the squirrel.
int32_t qv_ifn_call_U2701(qv_process* proc) {
    if (!throwing_snowball_at(proc, kFlyingSquirrel)) return not_applicable(proc, qv_id_call_U2701);
    return scoring_throw(proc, qv_id_call_U2701, kSqSnow,
                         "The snowball weakens the squirrel's resolve a little. Instead of angrily demanding food, "
                         "it now begs you for it. Peanut butter, by the look of it.");
}

// Instead of throwing the snowball at a webcam.
int32_t qv_ifn_call_U2702(qv_process* proc) {
    if (!players_action(proc, kAThrowingAt) || noun(proc) != kSnowball ||
        !is_a(proc, second_noun(proc), kClassWebcam))
        return not_applicable(proc, qv_id_call_U2702);
    applies_to_noun(proc, qv_id_call_U2702);
    say_line(proc, "The snowball shatters before it hits the camera's cage. It has no effect.");
    remove_from_play(proc, kSnowball);
    return fail(proc);
}
