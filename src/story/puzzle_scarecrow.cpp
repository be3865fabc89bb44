// The marsh: the birdhouse on the pole, the flock of birds it brings, and the
// scarecrow made of the crash test dummy and the woven hat. Also the woven hat
// and the camoflaged sheet as garments, and a second family of rules for the same
// situations that stand behind the first in their rulebooks.
#include "story/puzzle_common.h"

using namespace qv_puzzle;

namespace {

bool wears_hat(qv_process* proc) { return wearer_of(proc, kWovenHat) == player(proc); }

// The scarecrow's guard: the dummy hangs on the pole and the birds are in the marsh.
bool scarecrow_ready(qv_process* proc) {
    return supporter_of(proc, kCrashTestDummy) == kPole && container_of(proc, kFlockOfBirds) == kMarsh;
}

constexpr const char* kScarecrowText =
    "The birds recognise your construction as a scarecrow and scatter, tearing it apart on their way out. At "
    "least they're no longer watching you.";

constexpr const char* kTentSlice =
    "You slice out a large portion of the tent canvas. Now you have a camoflaged sheet the size of your body.";

int32_t hat_falls_off(qv_process* proc, int32_t rule) {
    applies_to_noun(proc, rule);
    say(proc, "It looks kind of like a scarecrow. But the hat immediately falls off because of ");
    if (qv_fn_OwnerOf(proc, kCrashTestDummy) == player(proc))
        say_line(proc, "the way you're carrying the dummy.");
    else
        say_line(proc, "the way the dummy is sitting.");
    return fail(proc);
}

int32_t hang_dummy(qv_process* proc, int32_t rule) {
    return redirect(proc, rule, kAPuttingOn, kCrashTestDummy, kPole);
}

int32_t dummy_hangs(qv_process* proc, int32_t rule) {
    if (!act(proc, kAPuttingOn, kCrashTestDummy, kPole)) return not_applicable(proc, rule);
    return report_with(proc, rule, "Now it's hanging from the pole.");
}

int32_t hat_worn(qv_process* proc, int32_t rule) {
    if (!act(proc, kAWearing, kWovenHat)) return not_applicable(proc, rule);
    applies_to_noun(proc, rule);
    say_line(proc, "It only makes you more conspicuous.");
    add_score(proc, -1);
    return succeed(proc);
}

// Moves every thing passing `test` to the marsh, walking the things in instance order.
template <typename Test>
void move_things_to_marsh(qv_process* proc, Test test) {
    int32_t next = 0;
    for (int32_t o = kPlayer; o != 0; o = next) {
        next = qv_read_prop_value(proc, o, kPropThingChain);
        if (test(o)) move_to(proc, o, kMarsh);
    }
}

}  // namespace

// After wearing the woven hat.
int32_t qv_ifn_call_U2798(qv_process* proc) { return hat_worn(proc, qv_id_call_U2798); }

// Instead taking off the woven hat while the player is wearing the hat.
int32_t qv_ifn_call_U2799(qv_process* proc) {
    if (!act(proc, kATakingOff, kWovenHat)) return not_applicable(proc, qv_id_call_U2799);
    condition_self(proc);
    if (!wears_hat(proc)) return not_applicable(proc, qv_id_call_U2799, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2799);
    say_line(proc, "You take off that hat. That's better.");
    add_score(proc, 1);
    move_to(proc, kWovenHat, player(proc));
    return fail(proc);
}

// Instead of putting the woven hat on the dummy.
int32_t qv_ifn_call_U2800(qv_process* proc) {
    if (!act(proc, kAPuttingOn, kWovenHat, kCrashTestDummy)) return not_applicable(proc, qv_id_call_U2800);
    return hat_falls_off(proc, qv_id_call_U2800);
}

// Instead of hanging the dummy on the pole.
int32_t qv_ifn_call_U2801(qv_process* proc) {
    if (!act(proc, kAHangingOn, kCrashTestDummy, kPole)) return not_applicable(proc, qv_id_call_U2801);
    return hang_dummy(proc, qv_id_call_U2801);
}

// After putting the dummy on the pole.
int32_t qv_ifn_call_U2802(qv_process* proc) { return dummy_hangs(proc, qv_id_call_U2802); }

// Instead of putting the woven hat on the dummy while the dummy is on the pole and
// the flock of birds is in the marsh: the scarecrow.
int32_t qv_ifn_call_U2803(qv_process* proc) {
    if (!act(proc, kAPuttingOn, kWovenHat, kCrashTestDummy)) return not_applicable(proc, qv_id_call_U2803);
    condition_self(proc);
    if (!scarecrow_ready(proc)) return not_applicable(proc, qv_id_call_U2803, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2803);
    if (!counted(proc, kCrashTestDummy)) {
        say_line(proc, kScarecrowText);
        qv_fn_call_U2804(proc);
        remove_from_play(proc, kCrashTestDummy);
        remove_from_play(proc, kWovenHat);
        remove_from_play(proc, kFlockOfBirds);
        add_score(proc, 6);
        make_counted(proc, kCrashTestDummy);
    }
    return fail(proc);
}

// What the dummy wears falls into the marsh.
int32_t qv_ifn_call_U2804(qv_process* proc) {
    move_things_to_marsh(proc, [proc](int32_t o) { return wearer_of(proc, o) == kCrashTestDummy; });
    return 1;
}

// Instead of scaring the birds.
int32_t qv_ifn_call_U2805(qv_process* proc) {
    if (!act(proc, kAScaring, kFlockOfBirds)) return not_applicable(proc, qv_id_call_U2805);
    return refuse(proc, qv_id_call_U2805, "They aren't afraid of you, not on your own.");
}

// Instead of cutting the intact tent when the player has the scissors (second family).
int32_t qv_ifn_call_U2807(qv_process* proc) {
    if (!act(proc, kACutting, kTent)) return not_applicable(proc, qv_id_call_U2807);
    condition_self(proc);
    if (!is(proc, kTent, kPropIntact) || !has(proc, kScissors))
        return not_applicable(proc, qv_id_call_U2807, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2807);
    say_line(proc, kTentSlice);
    move_to(proc, kCamoflagedSheet, player(proc));
    set(proc, kTent, kPropIntact, 0);
    return fail(proc);
}

// Instead of cutting the intact tent when the player does not have the scissors (second family).
int32_t qv_ifn_call_U2808(qv_process* proc) {
    if (!act(proc, kACutting, kTent)) return not_applicable(proc, qv_id_call_U2808);
    condition_self(proc);
    if (!is(proc, kTent, kPropIntact) || has(proc, kScissors))
        return not_applicable(proc, qv_id_call_U2808, kReasonContext);
    return refuse(proc, qv_id_call_U2808, "You don't have anything to cut with.");
}

// Instead of cutting the ruined tent.
int32_t qv_ifn_call_U2809(qv_process* proc) {
    if (!act(proc, kACutting, kTent)) return not_applicable(proc, qv_id_call_U2809);
    condition_self(proc);
    if (is(proc, kTent, kPropIntact)) return not_applicable(proc, qv_id_call_U2809, kReasonContext);
    return refuse(proc, qv_id_call_U2809, "You've already cut it.");
}

// Instead of cutting the ruined tent with the scissors.
int32_t qv_ifn_call_U2810(qv_process* proc) {
    if (!players_action(proc, kACuttingWith) || noun(proc) != kTent) return not_applicable(proc, qv_id_call_U2810);
    condition_self(proc);
    if (is(proc, kTent, kPropIntact) || second_noun(proc) != kScissors)
        return not_applicable(proc, qv_id_call_U2810, kReasonContext);
    return refuse(proc, qv_id_call_U2810, "You've already cut it.");
}

// Instead of cutting the tent with the scissors (second family).
int32_t qv_ifn_call_U2811(qv_process* proc) {
    if (!act(proc, kACuttingWith, kTent, kScissors)) return not_applicable(proc, qv_id_call_U2811);
    return redirect(proc, qv_id_call_U2811, kACutting, kTent);
}

// Instead of wearing the camoflaged sheet for the first time.
int32_t qv_ifn_call_U2812(qv_process* proc) {
    if (!past_action(proc, 25, 1, 1)) return not_applicable(proc, qv_id_call_U2812);
    applies_to_noun(proc, qv_id_call_U2812);
    say_line(proc,
             "You wrap the sheet around yourself like a cape: another part of your disguise. You'll ignore it from "
             "now on.");
    add_score(proc, 3);
    remove_from_play(proc, kCamoflagedSheet);
    return fail(proc);
}

// After wearing the woven hat (second family).
int32_t qv_ifn_call_U2813(qv_process* proc) { return hat_worn(proc, qv_id_call_U2813); }

// Instead taking off the woven hat while the player is wearing the hat (second family).
int32_t qv_ifn_call_U2814(qv_process* proc) {
    if (!act(proc, kATakingOff, kWovenHat)) return not_applicable(proc, qv_id_call_U2814);
    condition_self(proc);
    if (!wears_hat(proc)) return not_applicable(proc, qv_id_call_U2814, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2814);
    say_line(proc, "That's better.");
    add_score(proc, 1);
    move_to(proc, kWovenHat, player(proc));
    return fail(proc);
}

// Instead of putting the woven hat on the dummy (second family).
int32_t qv_ifn_call_U2815(qv_process* proc) {
    if (!act(proc, kAPuttingOn, kWovenHat, kCrashTestDummy)) return not_applicable(proc, qv_id_call_U2815);
    return hat_falls_off(proc, qv_id_call_U2815);
}

// Instead of hanging the dummy on the pole (second family).
int32_t qv_ifn_call_U2816(qv_process* proc) {
    if (!act(proc, kAHangingOn, kCrashTestDummy, kPole)) return not_applicable(proc, qv_id_call_U2816);
    return hang_dummy(proc, qv_id_call_U2816);
}

// After putting the dummy on the pole (second family).
int32_t qv_ifn_call_U2817(qv_process* proc) { return dummy_hangs(proc, qv_id_call_U2817); }

// Instead of putting the woven hat on the dummy while the dummy is on the pole and
// the flock of birds is in the marsh (second family).
int32_t qv_ifn_call_U2818(qv_process* proc) {
    if (!act(proc, kAPuttingOn, kWovenHat, kCrashTestDummy)) return not_applicable(proc, qv_id_call_U2818);
    condition_self(proc);
    if (!scarecrow_ready(proc)) return not_applicable(proc, qv_id_call_U2818, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2818);
    say_line(proc, kScarecrowText);
    remove_from_play(proc, kCrashTestDummy);
    remove_from_play(proc, kWovenHat);
    add_score(proc, 6);
    return fail(proc);
}

// Instead of inserting something into the birdhouse.
int32_t qv_ifn_call_U2819(qv_process* proc) {
    if (!players_action(proc, kAInsertingInto) || !is_a(proc, noun(proc), kClassThing) ||
        second_noun(proc) != kBirdhouse)
        return not_applicable(proc, qv_id_call_U2819);
    return refuse(proc, qv_id_call_U2819, "You can't fit that inside the birdhouse.");
}

// Instead of pushing the birdhouse.
int32_t qv_ifn_call_U2820(qv_process* proc) {
    if (!act(proc, kAPushing, kBirdhouse)) return not_applicable(proc, qv_id_call_U2820);
    return refuse(proc, qv_id_call_U2820, "You aren't just going to knock it off of the pole.");
}

// Instead of taking the birdhouse for the first time.
int32_t qv_ifn_call_U2821(qv_process* proc) {
    if (!past_action(proc, 26, 1, 1)) return not_applicable(proc, qv_id_call_U2821);
    return refuse(proc, qv_id_call_U2821,
                  "The birdhouse looks precarious. If you took it and made a mess, you'd have to deal with that "
                  "somehow. Still, you're tempted.");
}

// Instead of taking the birdhouse for the second time: the birds arrive.
int32_t qv_ifn_call_U2822(qv_process* proc) {
    if (!past_action(proc, 27, 2, 2)) return not_applicable(proc, qv_id_call_U2822);
    applies_to_noun(proc, qv_id_call_U2822);
    say_line(proc,
             "You fumble with the birdhouse. Birdseed spills everywhere, and birds sweep in from all corners of "
             "the earth.");
    add_score(proc, -2);
    move_to(proc, kBirdhouse, kMarsh);
    move_to(proc, kBirdseed, kMarsh);
    move_to(proc, kFlockOfBirds, kMarsh);
    return fail(proc);
}

// Instead of taking the birdhouse for at least the third time: it breaks.
int32_t qv_ifn_call_U2823(qv_process* proc) {
    if (!past_action(proc, 28, 3, kNoLimit)) return not_applicable(proc, qv_id_call_U2823);
    applies_to_noun(proc, qv_id_call_U2823);
    say_line(proc, "The birdhouse splintered into pieces when it fell; you discard what is left.");
    remove_from_play(proc, kBirdhouse);
    qv_fn_call_U2824(proc);
    return fail(proc);
}

// What is left in the birdhouse falls into the marsh.
int32_t qv_ifn_call_U2824(qv_process* proc) {
    move_things_to_marsh(proc, [proc](int32_t o) { return container_of(proc, o) == kBirdhouse; });
    return 1;
}

// Instead of taking the birdseed.
int32_t qv_ifn_call_U2825(qv_process* proc) {
    if (!act(proc, kATaking, kBirdseed)) return not_applicable(proc, qv_id_call_U2825);
    return refuse(proc, qv_id_call_U2825,
                  "Your sausage-fingered hands can't pick up something as fine-grained as birdseed.");
}

// Instead of eating the birdseed.
int32_t qv_ifn_call_U2826(qv_process* proc) {
    if (!act(proc, kAEating, kBirdseed)) return not_applicable(proc, qv_id_call_U2826);
    return refuse(proc, qv_id_call_U2826, "That's best left for the birds.");
}

// Instead of taking the flock of birds.
int32_t qv_ifn_call_U2827(qv_process* proc) {
    if (!act(proc, kATaking, kFlockOfBirds)) return not_applicable(proc, qv_id_call_U2827);
    return refuse(proc, qv_id_call_U2827,
                  "You can't just grab an entire flock of birds. You couldn't even catch one of them.");
}
