// The forest and the den: the reflector, the trash can and the Binnokite, the
// flying squirrel and the drone, and the darkness of the den.
#include "story/puzzle_common.h"

using namespace qv_puzzle;

namespace {

constexpr int32_t kDarknessObject = 6;
constexpr int32_t kAngleLeft = 1;
constexpr int32_t kAngleRight = 2;
constexpr int32_t kAngleNone = 3;

constexpr int32_t kKindRulebookOutcome = 45;
constexpr int32_t kTextSufficientLight = 1388;

bool photographing_reflector_at(qv_process* proc, int32_t angle) {
    return act(proc, kAPhotographing, kReflector) && get(proc, kReflector, kPropAngle) == angle;
}

bool in_dark_den(qv_process* proc) {
    return !is(proc, kDen, kPropLighted) && container_of(proc, player(proc)) == kDen;
}

bool wears_glove(qv_process* proc) { return wearer_of(proc, kFalconryGlove) == var(proc, qv_var::actor); }

}  // namespace

// Visibility rule when in darkness: the first map can be read in any darkness.
int32_t qv_ifn_call_U2722(qv_process* proc) {
    if (var(proc, qv_var::visible_location) != kDarknessObject)
        return not_applicable(proc, qv_id_call_U2722, kReasonContext);
    applies(proc, qv_id_call_U2722);
    if (!act(proc, kAExamining, kFirstMap)) return 0;
    say_line(proc, "You have to squint in the darkness, but you manage to read the map.");
    qv_fn_RecordRuleOutcome(proc, 2, kKindRulebookOutcome, kTextSufficientLight);
    return 1;
}

// Instead of frying something with the reflector.
int32_t qv_ifn_call_U2739(qv_process* proc) {
    if (!players_action(proc, kAFryingWith) || !is_a(proc, noun(proc), kClassThing) ||
        second_noun(proc) != kReflector)
        return not_applicable(proc, qv_id_call_U2739);
    return refuse(proc, qv_id_call_U2739,
                  "The reflector can only be turned between two positions. You'll have to put what you want to fry "
                  "where the light hits.");
}

// Instead of photographing the reflector while the angle of the reflector is left.
int32_t qv_ifn_call_U2740(qv_process* proc) {
    if (!photographing_reflector_at(proc, kAngleLeft)) return not_applicable(proc, qv_id_call_U2740);
    applies_to_noun(proc, qv_id_call_U2740);
    say_line(proc,
             "The flash bounces off the reflector into the den to the west. From now on you'll be able to see what "
             "is inside it.");
    set(proc, kDen, kPropLighted, 1);
    return fail(proc);
}

// Instead of photographing the reflector while the angle of the reflector is right.
int32_t qv_ifn_call_U2741(qv_process* proc) {
    if (!photographing_reflector_at(proc, kAngleRight)) return not_applicable(proc, qv_id_call_U2741);
    applies_to_noun(proc, qv_id_call_U2741);
    if (supporter_of(proc, kAntFarm) == kWindowsill) {
        say_line(proc, "The ants fry and disintegrate.");
        set(proc, kAnts, kPropFried, 1);
        remove_from_play(proc, kAnts);
    } else {
        say_line(proc,
                 "The flash bounces toward the meadow, right into Woolgrim Senior's window. Luckily he has closed "
                 "the blinds and can't see you.");
    }
    return fail(proc);
}

// Instead of photographing the reflector while the angle of the reflector is none.
int32_t qv_ifn_call_U2742(qv_process* proc) {
    if (!photographing_reflector_at(proc, kAngleNone)) return not_applicable(proc, qv_id_call_U2742);
    return refuse(proc, qv_id_call_U2742,
                  "The flash bounces off the reflector into the air. You should turn the reflector before you "
                  "photograph it.");
}

// After turning the reflector while the angle of the reflector is not right.
int32_t qv_ifn_call_U2743(qv_process* proc) {
    if (!act(proc, kATurning, kReflector)) return not_applicable(proc, qv_id_call_U2743);
    condition_self(proc);
    if (get(proc, kReflector, kPropAngle) == kAngleRight) return not_applicable(proc, qv_id_call_U2743, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2743);
    set(proc, kReflector, kPropAngle, kAngleRight);
    say_line(proc, "The reflector rotates in a half-circle; now it is turned toward the meadow.");
    return succeed(proc);
}

// After turning the reflector while the angle of the reflector is not left.
int32_t qv_ifn_call_U2744(qv_process* proc) {
    if (!act(proc, kATurning, kReflector)) return not_applicable(proc, qv_id_call_U2744);
    condition_self(proc);
    if (get(proc, kReflector, kPropAngle) == kAngleLeft) return not_applicable(proc, qv_id_call_U2744, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2744);
    set(proc, kReflector, kPropAngle, kAngleLeft);
    say_line(proc, "The reflector rotates in a half-circle; now it is turned toward the den.");
    return succeed(proc);
}

// Instead of flashing something.
int32_t qv_ifn_call_U2745(qv_process* proc) {
    if (!players_action(proc, kAFlashing) || !is_a(proc, noun(proc), kClassThing))
        return not_applicable(proc, qv_id_call_U2745);
    applies_to_noun(proc, qv_id_call_U2745);
    if (has(proc, kCamera))
        try_action(proc, kAPhotographing, noun(proc));
    else
        say_line(proc, "You can't do that.");
    return fail(proc);
}

// Instead of taking the trash can.
int32_t qv_ifn_call_U2747(qv_process* proc) {
    if (!act(proc, kATaking, kTrashCan)) return not_applicable(proc, qv_id_call_U2747);
    return refuse(proc, qv_id_call_U2747, "You can't take the trash can with you. You might be able to open it, though.");
}

// Instead of opening the trash can.
int32_t qv_ifn_call_U2748(qv_process* proc) {
    if (!act(proc, kAOpening, kTrashCan)) return not_applicable(proc, qv_id_call_U2748);
    return refuse(proc, qv_id_call_U2748,
                  "Your hands are too big to work the can and its parts. You'll have to open it with something "
                  "else.");
}

// Instead of eating the emetics.
int32_t qv_ifn_call_U2749(qv_process* proc) {
    if (!act(proc, kAEating, kEmetics)) return not_applicable(proc, qv_id_call_U2749);
    return refuse(proc, qv_id_call_U2749, "But you haven't eaten anything that you might need to throw up.");
}

// Instead of eating the emetics when the sandwich is in the stomach.
int32_t qv_ifn_call_U2750(qv_process* proc) {
    if (!act(proc, kAEating, kEmetics)) return not_applicable(proc, qv_id_call_U2750);
    condition_self(proc);
    if (container_of(proc, kPeanutButterSandwich) != kStomach)
        return not_applicable(proc, qv_id_call_U2750, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2750);
    say_line(proc,
             "You pop a few of the pills (not all of them) and throw up the sandwich in a surprisingly wholesome "
             "form. Your breath is much better now.");
    move_to(proc, kPeanutButterSandwich, player(proc));
    return fail(proc);
}

// Instead of taking the trash can with the grabber.
int32_t qv_ifn_call_U2751(qv_process* proc) {
    if (!act(proc, kATakingWith, kTrashCan, kGrabber)) return not_applicable(proc, qv_id_call_U2751);
    return redirect(proc, qv_id_call_U2751, kAUnlockingWith, kTrashCan, kGrabber);
}

// Instead of inserting the grabber into the trash can.
int32_t qv_ifn_call_U2752(qv_process* proc) {
    if (!act(proc, kAInsertingInto, kGrabber, kTrashCan)) return not_applicable(proc, qv_id_call_U2752);
    return refuse(proc, qv_id_call_U2752, "That would be very short-sighted. You need the grabber to open the trash can.");
}

// Instead of unlocking the trash can with the grabber.
int32_t qv_ifn_call_U2753(qv_process* proc) {
    if (!act(proc, kAUnlockingWith, kTrashCan, kGrabber)) return not_applicable(proc, qv_id_call_U2753);
    applies_to_noun(proc, qv_id_call_U2753);
    say_line(proc, "You open the trash can with the grabber.");
    empty_line(proc);
    say_line(proc,
             "The Binnokite comes running and dives head-first into the can, gobbling up the edible trash. There's "
             "still some stuff left in the can.");
    set(proc, kTrashCan, kPropOpen, 1);
    move_to(proc, kBinnokite, kForest);
    copy_text_property(proc, kBinnokite, kPropDescription, qv_addr::text_binnokite_eating);
    return fail(proc);
}

// Instead of unlocking the trash can with the branch.
int32_t qv_ifn_call_U2754(qv_process* proc) {
    if (!act(proc, kAUnlockingWith, kTrashCan, kBranch)) return not_applicable(proc, qv_id_call_U2754);
    return refuse(proc, qv_id_call_U2754,
                  "You try to work the can's handle with the branch, but you need something more hand-like.");
}

// Instead of taking the crushed glass.
int32_t qv_ifn_call_U2755(qv_process* proc) {
    if (!act(proc, kATaking, kCrushedGlass)) return not_applicable(proc, qv_id_call_U2755);
    return refuse(proc, qv_id_call_U2755, "It's a broken lightbulb: too sharp to handle, and useless now.");
}

// Instead of closing the knothole.
int32_t qv_ifn_call_U2756(qv_process* proc) {
    if (!act(proc, kAClosing, kKnothole)) return not_applicable(proc, qv_id_call_U2756);
    return refuse(proc, qv_id_call_U2756, "It's a hole in a tree; you can't close it.");
}

// Instead of opening the knothole.
int32_t qv_ifn_call_U2757(qv_process* proc) {
    if (!act(proc, kAOpening, kKnothole)) return not_applicable(proc, qv_id_call_U2757);
    return refuse(proc, qv_id_call_U2757, "It's a hole in a tree; it's already open.");
}

// Instead of giving the pie to the squirrel.
int32_t qv_ifn_call_U2758(qv_process* proc) {
    if (!act(proc, kAGivingTo, kFreshlyBakedPie, kFlyingSquirrel)) return not_applicable(proc, qv_id_call_U2758);
    return refuse(proc, qv_id_call_U2758, "It's more interested in peanuts.");
}

// After examining the flying squirrel while the player holds the flying squirrel.
int32_t qv_ifn_call_U2759(qv_process* proc) {
    if (!act(proc, kAExamining, kFlyingSquirrel)) return not_applicable(proc, qv_id_call_U2759);
    condition_self(proc);
    if (holder_of(proc, kFlyingSquirrel) != var(proc, qv_var::actor))
        return not_applicable(proc, qv_id_call_U2759, kReasonContext);
    return report_with(proc, qv_id_call_U2759, "It's sitting on your glove, waiting for your command.");
}

// Instead of giving the sandwich to the squirrel.
int32_t qv_ifn_call_U2760(qv_process* proc) {
    if (!act(proc, kAGivingTo, kPeanutButterSandwich, kFlyingSquirrel)) return not_applicable(proc, qv_id_call_U2760);
    applies_to_noun(proc, qv_id_call_U2760);
    say_line(proc, "The squirrel happily eats the sandwich. It begins to trust you.");
    set(proc, kFlyingSquirrel, kPropFriendly, 1);
    remove_from_play(proc, kPeanutButterSandwich);
    return fail(proc);
}

// Instead of taking the flying squirrel while the player is not wearing the falconry glove.
int32_t qv_ifn_call_U2761(qv_process* proc) {
    if (!act(proc, kATaking, kFlyingSquirrel)) return not_applicable(proc, qv_id_call_U2761);
    condition_self(proc);
    if (wears_glove(proc)) return not_applicable(proc, qv_id_call_U2761, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2761);
    if (is(proc, kFlyingSquirrel, kPropFriendly))
        say_line(proc, "The squirrel is no longer hostile, but you'll need to wear something before you handle it.");
    else
        say_line(proc, "You'll need to wear something before you handle it.");
    return fail(proc);
}

// Instead of taking the flying squirrel while the player is wearing the falconry glove.
int32_t qv_ifn_call_U2762(qv_process* proc) {
    if (!act(proc, kATaking, kFlyingSquirrel)) return not_applicable(proc, qv_id_call_U2762);
    condition_self(proc);
    if (!wears_glove(proc)) return not_applicable(proc, qv_id_call_U2762, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2762);
    if (is(proc, kFlyingSquirrel, kPropFriendly)) {
        move_to(proc, kFlyingSquirrel, player(proc));
        say_line(proc, "The squirrel hops onto your glove and sits there, waiting for your command.");
    } else {
        say_line(proc,
                 "It can't bite through the glove, but it's still too aggressive to handle. You'll have to feed it "
                 "first.");
    }
    return fail(proc);
}

// Instead of hitting the drone with the squirrel.
int32_t qv_ifn_call_U2763(qv_process* proc) {
    if (!act(proc, kAHittingWith, kDrone, kFlyingSquirrel)) return not_applicable(proc, qv_id_call_U2763);
    applies_to_noun(proc, qv_id_call_U2763);
    if (!counted(proc, kDrone)) {
        say_line(proc,
                 "The squirrel takes off from your glove and attacks the drone, which falls and breaks into a "
                 "million pieces. It won't be photographing you any more.");
        empty_line(proc);
        say_line(proc, "The squirrel takes to the air and departs, satisfied with a job well done.");
        make_counted(proc, kDrone);
        add_score(proc, 5);
        remove_from_play(proc, kFlyingSquirrel);
        remove_from_play(proc, kDrone);
    } else {
        say_line(proc, "You've already done that.");
    }
    return fail(proc);
}

// Instead of taking the lavender leaves when the Binnokite is in the den.
int32_t qv_ifn_call_U2764(qv_process* proc) {
    if (!act(proc, kATaking, kLavenderLeaves)) return not_applicable(proc, qv_id_call_U2764);
    condition_self(proc);
    if (container_of(proc, kBinnokite) != kDen) return not_applicable(proc, qv_id_call_U2764, kReasonContext);
    return refuse(proc, qv_id_call_U2764,
                  "The Binnokite is lying on the bed of leaves. You can't take them now.");
}

// Instead of photographing something while the player is in the dark den.
int32_t qv_ifn_call_U2765(qv_process* proc) {
    if (!players_action(proc, kAPhotographing) || !is_a(proc, noun(proc), kClassThing))
        return not_applicable(proc, qv_id_call_U2765);
    condition_self(proc);
    if (!in_dark_den(proc)) return not_applicable(proc, qv_id_call_U2765, kReasonContext);
    return redirect(proc, qv_id_call_U2765, kAPhotographingNone);
}

// Instead of photographing-none while the player is in the dark den.
int32_t qv_ifn_call_U2766(qv_process* proc) {
    if (!players_action(proc, kAPhotographingNone)) return not_applicable(proc, qv_id_call_U2766);
    condition_self(proc);
    if (!in_dark_den(proc)) return not_applicable(proc, qv_id_call_U2766, kReasonContext);
    return refuse(proc, qv_id_call_U2766,
                  "The camera's flash would light up the room, but you can't see your camera in the dark. Maybe you "
                  "could aim the flash in here from the forest outside.");
}

// Every turn while the player is in the den holding the fireflies: the den is lit.
int32_t qv_ifn_call_U2767(qv_process* proc) {
    if (here(proc) != kDen || holder_of(proc, kFireflies) != player(proc))
        return not_applicable(proc, qv_id_call_U2767, kReasonContext);
    applies(proc, qv_id_call_U2767);
    set(proc, kDen, kPropLighted, 1);
    return 0;
}

// Instead of talking to the Binnokite.
int32_t qv_ifn_call_U2768(qv_process* proc) {
    if (!act(proc, kATalkingTo, kBinnokite)) return not_applicable(proc, qv_id_call_U2768);
    return refuse(proc, qv_id_call_U2768, "It doesn't understand you, but you pet its hide. It seems friendly.");
}

// Instead of giving the emetics to the Binnokite.
int32_t qv_ifn_call_U2769(qv_process* proc) {
    if (!act(proc, kAGivingTo, kEmetics, kBinnokite)) return not_applicable(proc, qv_id_call_U2769);
    applies_to_noun(proc, qv_id_call_U2769);
    if (!counted(proc, kEmeticsCounter)) {
        say_line(proc, "You give it a few of the pills. The Binnokite throws up a salt lick.");
        move_to(proc, kSaltLick, kTrashCan);
        make_counted(proc, kEmeticsCounter);
    } else {
        say_line(proc, "You already made it throw up the salt lick earlier.");
    }
    return fail(proc);
}
