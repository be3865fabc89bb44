// The sheep and its wool, and the Slurrowick with its drinking straw.
#include "story/puzzle_common.h"

using namespace qv_puzzle;

namespace {

bool wool_intact(qv_process* proc) { return is(proc, kWool, kPropIntact); }

// Trying to cut the wool, however it is asked.
int32_t cut_the_wool(qv_process* proc, int32_t rule) { return redirect(proc, rule, kACutting, kWool); }

}  // namespace

// After taking the sheep.
int32_t qv_ifn_call_U2643(qv_process* proc) {
    if (!act(proc, kATaking, kSheep)) return not_applicable(proc, qv_id_call_U2643);
    return report_with(proc, qv_id_call_U2643, "You sling the sheep over your shoulder.");
}

// After wearing the wool.
int32_t qv_ifn_call_U2644(qv_process* proc) {
    if (!act(proc, kAWearing, kWool)) return not_applicable(proc, qv_id_call_U2644);
    applies_to_noun(proc, qv_id_call_U2644);
    say_line(proc, "You're well disguised now: a creature in sheep's clothing.");
    empty_line(proc);
    say_line(proc, "You'll ignore the wool from now on.");
    remove_from_play(proc, kWool);
    add_score(proc, 5);
    return succeed(proc);
}

// Instead of cutting the sheep.
int32_t qv_ifn_call_U2645(qv_process* proc) {
    if (!act(proc, kACutting, kSheep)) return not_applicable(proc, qv_id_call_U2645);
    return refuse(proc, qv_id_call_U2645,
                  "Unlike the Slurrowick, you don't want to butcher the animal. But there's something else on the "
                  "sheep that you could cut.");
}

// Instead of cutting the sheep with the scissors.
int32_t qv_ifn_call_U2646(qv_process* proc) {
    if (!act(proc, kACuttingWith, kSheep, kScissors)) return not_applicable(proc, qv_id_call_U2646);
    return refuse(proc, qv_id_call_U2646,
                  "Unlike the Slurrowick, you don't want to butcher and eat the animal. But there's something else "
                  "on the sheep that you could cut.");
}

// Instead of cutting the wool with the scissors.
int32_t qv_ifn_call_U2647(qv_process* proc) {
    if (!act(proc, kACuttingWith, kWool, kScissors)) return not_applicable(proc, qv_id_call_U2647);
    return cut_the_wool(proc, qv_id_call_U2647);
}

// Instead of shearing the sheep.
int32_t qv_ifn_call_U2648(qv_process* proc) {
    if (!act(proc, kAShearing, kSheep)) return not_applicable(proc, qv_id_call_U2648);
    return cut_the_wool(proc, qv_id_call_U2648);
}

// Instead of shearing the wool.
int32_t qv_ifn_call_U2649(qv_process* proc) {
    if (!act(proc, kAShearing, kWool)) return not_applicable(proc, qv_id_call_U2649);
    return cut_the_wool(proc, qv_id_call_U2649);
}

// Instead of cutting the intact wool when the player has the scissors.
int32_t qv_ifn_call_U2650(qv_process* proc) {
    if (!act(proc, kACutting, kWool)) return not_applicable(proc, qv_id_call_U2650);
    condition_self(proc);
    if (!wool_intact(proc) || !has(proc, kScissors)) return not_applicable(proc, qv_id_call_U2650, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2650);
    say_line(proc, "You have the coat of wool.");
    copy_text_property(proc, kSheep, kPropDescription, qv_addr::text_plain_sheep);
    move_to(proc, kWool, player(proc));
    set(proc, kWool, kPropIntact, 0);
    return fail(proc);
}

// Instead of cutting the intact wool when the player does not have the scissors.
int32_t qv_ifn_call_U2651(qv_process* proc) {
    if (!act(proc, kACutting, kWool)) return not_applicable(proc, qv_id_call_U2651);
    condition_self(proc);
    if (!wool_intact(proc) || has(proc, kScissors)) return not_applicable(proc, qv_id_call_U2651, kReasonContext);
    return refuse(proc, qv_id_call_U2651, "You don't have anything to cut with.");
}

// Instead of cutting the ruined wool.
int32_t qv_ifn_call_U2652(qv_process* proc) {
    if (!act(proc, kACutting, kWool)) return not_applicable(proc, qv_id_call_U2652);
    condition_self(proc);
    if (wool_intact(proc)) return not_applicable(proc, qv_id_call_U2652, kReasonContext);
    return refuse(proc, qv_id_call_U2652, "You've already cut the wool.");
}

// Instead of cutting the ruined wool with the scissors.
int32_t qv_ifn_call_U2653(qv_process* proc) {
    if (!players_action(proc, kACuttingWith) || noun(proc) != kWool) return not_applicable(proc, qv_id_call_U2653);
    condition_self(proc);
    if (wool_intact(proc) || second_noun(proc) != kScissors)
        return not_applicable(proc, qv_id_call_U2653, kReasonContext);
    return refuse(proc, qv_id_call_U2653, "You've already cut the wool.");
}

// Instead of closing the straw.
int32_t qv_ifn_call_U2654(qv_process* proc) {
    if (!act(proc, kAClosing, kDrinkingStraw)) return not_applicable(proc, qv_id_call_U2654);
    return refuse(proc, qv_id_call_U2654, "It's just an open tube.");
}

// Instead of opening the straw.
int32_t qv_ifn_call_U2655(qv_process* proc) {
    if (!act(proc, kAOpening, kDrinkingStraw)) return not_applicable(proc, qv_id_call_U2655);
    return refuse(proc, qv_id_call_U2655, "It's already an open tube.");
}

// Instead of giving the sheep to the Slurrowick.
int32_t qv_ifn_call_U2656(qv_process* proc) {
    if (!act(proc, kAGivingTo, kSheep, kSlurrowick)) return not_applicable(proc, qv_id_call_U2656);
    return refuse(proc, qv_id_call_U2656,
                  "The Slurrowick salivates over the sheep, but it isn't desperate enough to eat one. It wants a "
                  "proper goat to bite into.");
}

// Instead of giving the goat to the Slurrowick.
int32_t qv_ifn_call_U2657(qv_process* proc) {
    if (!act(proc, kAGivingTo, kGoat, kSlurrowick)) return not_applicable(proc, qv_id_call_U2657);
    applies_to_noun(proc, qv_id_call_U2657);
    if (!counted(proc, kSlurrowick)) {
        say_line(proc,
                 "The Slurrowick tries to bite into the goat with its straw, but the goat leaps over the cliff "
                 "and escapes.");
        empty_line(proc);
        say_line(proc, "The creature's drinking implement has broken off and fallen to the ground.");
        remove_from_play(proc, kGoat);
        move_to(proc, kDrinkingStraw, here(proc));
        make_counted(proc, kSlurrowick);
    } else {
        say_line(proc,
                 "The monster makes a good effort to bite into the goat, but you've already cut off the straw it "
                 "was using as a tooth.");
        empty_line(proc);
        say_line(proc, "The goat leaps over the cliff and escapes.");
        remove_from_play(proc, kGoat);
    }
    return fail(proc);
}

// Instead of cutting the straw when the player has the scissors.
int32_t qv_ifn_call_U2658(qv_process* proc) {
    if (!act(proc, kACutting, kDrinkingStraw)) return not_applicable(proc, qv_id_call_U2658);
    condition_self(proc);
    if (!has(proc, kScissors)) return not_applicable(proc, qv_id_call_U2658, kReasonContext);
    applies_to_noun(proc, qv_id_call_U2658);
    if (!counted(proc, kSlurrowick)) {
        say_line(proc, "The soft straw slices off easily. Now you have the straw.");
        move_to(proc, kDrinkingStraw, player(proc));
        make_counted(proc, kSlurrowick);
    } else {
        say_line(proc, "You've already taken one of his straws; best to leave him with the other.");
    }
    return fail(proc);
}

// Instead of cutting the straw when the player does not have the scissors.
int32_t qv_ifn_call_U2659(qv_process* proc) {
    if (!act(proc, kACutting, kDrinkingStraw)) return not_applicable(proc, qv_id_call_U2659);
    condition_self(proc);
    if (has(proc, kScissors)) return not_applicable(proc, qv_id_call_U2659, kReasonContext);
    return refuse(proc, qv_id_call_U2659, "You don't have anything to cut it with.");
}

// Instead of cutting the straw with the scissors.
int32_t qv_ifn_call_U2660(qv_process* proc) {
    if (!act(proc, kACuttingWith, kDrinkingStraw, kScissors)) return not_applicable(proc, qv_id_call_U2660);
    return refuse(proc, qv_id_call_U2660,
                  "You've already cut off one of his straws; best to leave him with the other.");
}
