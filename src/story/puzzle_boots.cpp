// The bear traps on the plateau, the slippers that become spiked boots, and the
// icy detour to the summit.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

bool player_wears(qv_process* proc, int32_t o) { return wearer_of(proc, o) == player(proc); }

int32_t traps_refusal(qv_process* proc, int32_t rule) {
    return refuse_with_text(proc, rule,
                            "There's no point in triggering the traps. You can safely avoid them where they are.");
}

}  // namespace

// Instead of taking the bear traps.
int32_t qv_ifn_instead_of_taking_the_bear_traps(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::bear_traps))
        return not_applicable(proc, qv_id_instead_of_taking_the_bear_traps);
    return refuse_with_text(
        proc, qv_id_instead_of_taking_the_bear_traps,
        "That would be dangerous. Besides, there's not much point in moving or disabling the traps; you "
        "can safely avoid them where they are.");
}

// Instead of touching the bear traps.
int32_t qv_ifn_instead_of_touching_the_bear_traps(qv_process* proc) {
    if (!players_action_on(proc, qv_action::touching, qv_obj::bear_traps))
        return not_applicable(proc, qv_id_instead_of_touching_the_bear_traps);
    return redirect_to(proc, qv_id_instead_of_touching_the_bear_traps, qv_action::taking, qv_obj::bear_traps);
}

// Instead of taking the bear traps with a thing that is a stick.
int32_t qv_ifn_instead_of_taking_traps_with_stick(qv_process* proc) {
    if (!players_action(proc, qv_action::taking_with) || noun(proc) != qv_obj::bear_traps ||
        !is_a(proc, second_noun(proc), qv_class::stick))
        return not_applicable(proc, qv_id_instead_of_taking_traps_with_stick);
    return traps_refusal(proc, qv_id_instead_of_taking_traps_with_stick);
}

// Instead of touching the bear traps with a thing that is a stick.
int32_t qv_ifn_instead_of_touching_traps_with_stick(qv_process* proc) {
    if (!players_action(proc, qv_action::touching_with) || noun(proc) != qv_obj::bear_traps ||
        !is_a(proc, second_noun(proc), qv_class::stick))
        return not_applicable(proc, qv_id_instead_of_touching_traps_with_stick);
    return traps_refusal(proc, qv_id_instead_of_touching_traps_with_stick);
}

// Instead of closing the bear traps.
int32_t qv_ifn_instead_of_closing_the_bear_traps(qv_process* proc) {
    if (!players_action_on(proc, qv_action::closing, qv_obj::bear_traps))
        return not_applicable(proc, qv_id_instead_of_closing_the_bear_traps);
    return refuse_with_text(
        proc, qv_id_instead_of_closing_the_bear_traps,
        "That would be dangerous. Besides, there's no point in closing them; you can safely avoid them "
        "where they are.");
}

// After wearing the spiked boots while the oil is uncounted.
int32_t qv_ifn_after_wearing_boots_oil_uncounted(qv_process* proc) {
    if (!players_action_on(proc, qv_action::wearing, qv_obj::spiked_boots))
        return not_applicable(proc, qv_id_after_wearing_boots_oil_uncounted);
    set_self_to_actor(proc);
    if (counted(proc, qv_obj::oil_canister)) return not_applicable(proc, qv_id_after_wearing_boots_oil_uncounted);
    applies_to_noun(proc, qv_id_after_wearing_boots_oil_uncounted);
    add_score(proc, -1);
    say_text_line(proc, "They creak and clatter. Best not to wear them for long.");
    return succeed(proc);
}

// After taking off the spiked boots while the oil is uncounted.
int32_t qv_ifn_after_taking_off_boots_oil_uncounted(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking_off, qv_obj::spiked_boots))
        return not_applicable(proc, qv_id_after_taking_off_boots_oil_uncounted);
    set_self_to_actor(proc);
    if (counted(proc, qv_obj::oil_canister)) return not_applicable(proc, qv_id_after_taking_off_boots_oil_uncounted);
    applies_to_noun(proc, qv_id_after_taking_off_boots_oil_uncounted);
    add_score(proc, 1);
    say_text_line(proc, "The boots stop creaking.");
    return succeed(proc);
}

// Instead of inserting the slippers into the bear traps.
int32_t qv_ifn_instead_of_inserting_slippers_into_traps(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::slippers, qv_obj::bear_traps))
        return not_applicable(proc, qv_id_instead_of_inserting_slippers_into_traps);
    applies_to_noun(proc, qv_id_instead_of_inserting_slippers_into_traps);
    if (player_wears(proc, qv_obj::slippers)) {
        say_text_line(proc, "You need to take them off before you do that.");
        return fail(proc);
    }
    say_text_line(proc, "The bear traps secure themselves around the slippers; now they are spiked boots.");
    remove_from_play(proc, qv_obj::bear_traps);
    remove_from_play(proc, qv_obj::slippers);
    move_object(proc, qv_obj::spiked_boots, qv_obj::plateau);
    return fail(proc);
}

// Instead of entering the traps.
int32_t qv_ifn_instead_of_entering_the_traps(qv_process* proc) {
    if (!players_action_on(proc, qv_action::entering, qv_obj::bear_traps))
        return not_applicable(proc, qv_id_instead_of_entering_the_traps);
    return redirect_to(proc, qv_id_instead_of_entering_the_traps, qv_action::stepping_into, qv_obj::bear_traps);
}

// Instead of stepping into the bear traps while the player is not wearing slippers.
int32_t qv_ifn_instead_of_stepping_in_traps_no_slippers(qv_process* proc) {
    if (!players_action_on(proc, qv_action::stepping_into, qv_obj::bear_traps))
        return not_applicable(proc, qv_id_instead_of_stepping_in_traps_no_slippers);
    set_self_to_actor(proc);
    if (player_wears(proc, qv_obj::slippers))
        return not_applicable(proc, qv_id_instead_of_stepping_in_traps_no_slippers);
    return refuse_with_text(proc, qv_id_instead_of_stepping_in_traps_no_slippers,
                            "Stepping into the traps would be very dangerous.");
}

// Instead of stepping into the bear traps while the player is wearing slippers.
int32_t qv_ifn_instead_of_stepping_in_traps_in_slippers(qv_process* proc) {
    if (!players_action_on(proc, qv_action::stepping_into, qv_obj::bear_traps))
        return not_applicable(proc, qv_id_instead_of_stepping_in_traps_in_slippers);
    set_self_to_actor(proc);
    if (!player_wears(proc, qv_obj::slippers))
        return not_applicable(proc, qv_id_instead_of_stepping_in_traps_in_slippers);
    return refuse_with_text(
        proc, qv_id_instead_of_stepping_in_traps_in_slippers,
        "Stepping into the traps would be dangerous, even with slippers on. But you could try putting the "
        "slippers in the trap when you aren't wearing them.");
}

// Instead of standing in the bear traps.
int32_t qv_ifn_instead_of_standing_in_the_bear_traps(qv_process* proc) {
    if (!players_action_on(proc, qv_action::standing_in, qv_obj::bear_traps))
        return not_applicable(proc, qv_id_instead_of_standing_in_the_bear_traps);
    applies_to_noun(proc, qv_id_instead_of_standing_in_the_bear_traps);
    say_text(proc, "That would be very dangerous ");
    if (player_wears(proc, qv_obj::slippers)) {
        say_text(proc, " even though you have slippers on your feet.");
        line_break(proc);
    }
    return fail(proc);
}

// Instead of taking the slippers with the grabber.
int32_t qv_ifn_instead_of_taking_slippers_with_grabber(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking_with, qv_obj::slippers, qv_obj::grabber))
        return not_applicable(proc, qv_id_instead_of_taking_slippers_with_grabber);
    return refuse_with_text(proc, qv_id_instead_of_taking_slippers_with_grabber,
                            "There's no need to do that; just take the slippers as usual.");
}

// Instead of putting the slippers on the grabber.
int32_t qv_ifn_instead_of_putting_slippers_on_grabber(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::slippers, qv_obj::grabber))
        return not_applicable(proc, qv_id_instead_of_putting_slippers_on_grabber);
    return refuse_with_text(proc, qv_id_instead_of_putting_slippers_on_grabber,
                            "There's no need to do that; just put the slippers where you want them to go.");
}

// Instead of going northeast while the player is in the plateau.
int32_t qv_ifn_instead_of_going_northeast_from_plateau(qv_process* proc) {
    if (!players_action_on(proc, qv_action::going, qv_obj::northeast))
        return not_applicable(proc, qv_id_instead_of_going_northeast_from_plateau);
    set_self_to_actor(proc);
    if (container_of(proc, player(proc)) != qv_obj::plateau)
        return not_applicable(proc, qv_id_instead_of_going_northeast_from_plateau);
    applies_to_noun(proc, qv_id_instead_of_going_northeast_from_plateau);
    if (player_wears(proc, qv_obj::spiked_boots)) return 0;
    say_text_line(proc, "Despite being advertised as a detour, the path is too icy and slippery to climb.");
    return fail(proc);
}
