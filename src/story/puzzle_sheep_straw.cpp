// The sheep and its wool, and the Slurrowick with its drinking straw.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// Reads the wool's intact flag. The cutting rules below use it to tell wool still on the sheep
// from wool already cut; only the armed cutting rule clears it.
bool wool_intact(qv_process* proc) { return flag(proc, qv_obj::wool, qv_prop::intact); }

// Trying to cut the wool, however it is asked.
int32_t cut_the_wool(qv_process* proc, int32_t rule) {
    // Cutting the wool with the scissors, shearing the sheep and shearing the wool all come here.
    // Each is re-issued as plain cutting of the wool, so the intact/ruined and armed/unarmed rules
    // further down settle the outcome in one place. The matching rule's id is passed along with
    // the redirect.
    return redirect_to(proc, rule, qv_action::cutting, qv_obj::wool);
}

}  // namespace

// After taking the sheep.
int32_t qv_ifn_after_taking_the_sheep(qv_process* proc) {
    // Every rule here opens with the same guard. If the player's current action, noun and (where
    // given) second noun are not the ones named, the rule reports itself not applicable under its
    // own id and does nothing else.
    if (!players_action_on(proc, qv_action::taking, qv_obj::sheep))
        return not_applicable(proc, qv_id_after_taking_the_sheep);
    return succeed_with_text(proc, qv_id_after_taking_the_sheep, "You sling the sheep over your shoulder.");
}

// After wearing the wool.
int32_t qv_ifn_after_wearing_the_wool(qv_process* proc) {
    if (!players_action_on(proc, qv_action::wearing, qv_obj::wool))
        return not_applicable(proc, qv_id_after_wearing_the_wool);
    // The rule is marked as applying to the noun before anything is printed or changed. Rules that
    // print several lines or alter state do this themselves rather than use a single-text helper.
    applies_to_noun(proc, qv_id_after_wearing_the_wool);
    say_text_line(proc, "You're well disguised now: a creature in sheep's clothing.");
    line_break(proc);
    say_text_line(proc, "You'll ignore the wool from now on.");
    // Taking the wool out of play is what lets the player ignore it from now on. The 5 points are
    // added on this path, after the wool is gone.
    remove_from_play(proc, qv_obj::wool);
    add_score(proc, 5);
    return succeed(proc);
}

// Instead of cutting the sheep.
int32_t qv_ifn_instead_of_cutting_the_sheep(qv_process* proc) {
    // Plain cutting and cutting-with are separate actions, so the sheep gets one refusal for each.
    // Both point the player toward the wool instead.
    if (!players_action_on(proc, qv_action::cutting, qv_obj::sheep))
        return not_applicable(proc, qv_id_instead_of_cutting_the_sheep);
    return refuse_with_text(
        proc, qv_id_instead_of_cutting_the_sheep,
        "Unlike the Slurrowick, you don't want to butcher the animal. But there's something else on the "
        "sheep that you could cut.");
}

// Instead of cutting the sheep with the scissors.
int32_t qv_ifn_instead_of_cutting_sheep_with_scissors(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting_with, qv_obj::sheep, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_sheep_with_scissors);
    return refuse_with_text(
        proc, qv_id_instead_of_cutting_sheep_with_scissors,
        "Unlike the Slurrowick, you don't want to butcher and eat the animal. But there's something else "
        "on the sheep that you could cut.");
}

// Instead of cutting the wool with the scissors.
int32_t qv_ifn_instead_of_cutting_wool_with_scissors(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting_with, qv_obj::wool, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_wool_with_scissors);
    // The scissors here are only the second noun of the request. Whether the player actually owns
    // them is checked later, by the plain-cutting rules this redirect reaches.
    return cut_the_wool(proc, qv_id_instead_of_cutting_wool_with_scissors);
}

// Instead of shearing the sheep.
int32_t qv_ifn_instead_of_shearing_the_sheep(qv_process* proc) {
    // Shearing the sheep is sent to the wool, not the sheep, so it never reaches the butchering
    // refusals above.
    if (!players_action_on(proc, qv_action::shearing, qv_obj::sheep))
        return not_applicable(proc, qv_id_instead_of_shearing_the_sheep);
    return cut_the_wool(proc, qv_id_instead_of_shearing_the_sheep);
}

// Instead of shearing the wool.
int32_t qv_ifn_instead_of_shearing_the_wool(qv_process* proc) {
    if (!players_action_on(proc, qv_action::shearing, qv_obj::wool))
        return not_applicable(proc, qv_id_instead_of_shearing_the_wool);
    return cut_the_wool(proc, qv_id_instead_of_shearing_the_wool);
}

// Instead of cutting the intact wool when the player has the scissors.
int32_t qv_ifn_instead_of_cutting_intact_wool_armed(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::wool))
        return not_applicable(proc, qv_id_instead_of_cutting_intact_wool_armed);
    // Self is set to the actor before the state checks on the wool flag and the scissors. Every
    // wool and straw rule in this file that tests state does this after its action guard.
    set_self_to_actor(proc);
    // For plain cutting of the wool, exactly one of three rules passes its second guard. This one
    // needs intact wool and owned scissors. The unarmed rule needs intact wool and no scissors.
    // The ruined-wool rule needs intact to be 0.
    if (!wool_intact(proc) || !owned_by_player(proc, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_intact_wool_armed);
    applies_to_noun(proc, qv_id_instead_of_cutting_intact_wool_armed);
    say_text_line(proc, "You have the coat of wool.");
    // The sheep's description is overwritten with the text stored at the plain-sheep address, so
    // examining the sheep later shows that text.
    copy_text_property(proc, qv_obj::sheep, qv_prop::description, qv_addr::text_plain_sheep);
    // The wool goes straight to the player. Clearing intact next sends any further cutting to the
    // already-cut refusals, so this branch cannot run a second time.
    move_object(proc, qv_obj::wool, player(proc));
    set_prop(proc, qv_obj::wool, qv_prop::intact, 0);
    // The rule ends through fail even though the cut happened, as the other Instead rules here do
    // after printing their own text.
    return fail(proc);
}

// Instead of cutting the intact wool when the player does not have the scissors.
int32_t qv_ifn_instead_of_cutting_intact_wool_unarmed(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::wool))
        return not_applicable(proc, qv_id_instead_of_cutting_intact_wool_unarmed);
    set_self_to_actor(proc);
    if (!wool_intact(proc) || owned_by_player(proc, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_intact_wool_unarmed);
    return refuse_with_text(proc, qv_id_instead_of_cutting_intact_wool_unarmed, "You don't have anything to cut with.");
}

// Instead of cutting the ruined wool.
int32_t qv_ifn_instead_of_cutting_the_ruined_wool(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::wool))
        return not_applicable(proc, qv_id_instead_of_cutting_the_ruined_wool);
    set_self_to_actor(proc);
    if (wool_intact(proc)) return not_applicable(proc, qv_id_instead_of_cutting_the_ruined_wool);
    return refuse_with_text(proc, qv_id_instead_of_cutting_the_ruined_wool, "You've already cut the wool.");
}

// Instead of cutting the ruined wool with the scissors.
int32_t qv_ifn_instead_of_cutting_ruined_wool(qv_process* proc) {
    // The action and noun are tested separately. The scissors test waits until self is set, and
    // any other second noun leaves the rule not applicable.
    if (!players_action(proc, qv_action::cutting_with) || noun(proc) != qv_obj::wool)
        return not_applicable(proc, qv_id_instead_of_cutting_ruined_wool);
    set_self_to_actor(proc);
    // This rule only fires once intact is 0. While the wool is still intact, the scissors rule
    // above redirects cutting-with to plain cutting instead.
    if (wool_intact(proc) || second_noun(proc) != qv_obj::scissors)
        return not_applicable(proc, qv_id_instead_of_cutting_ruined_wool);
    return refuse_with_text(proc, qv_id_instead_of_cutting_ruined_wool, "You've already cut the wool.");
}

// Instead of closing the straw.
int32_t qv_ifn_instead_of_closing_the_straw(qv_process* proc) {
    // Opening and closing the straw are both refused, and neither changes the straw.
    if (!players_action_on(proc, qv_action::closing, qv_obj::drinking_straw))
        return not_applicable(proc, qv_id_instead_of_closing_the_straw);
    return refuse_with_text(proc, qv_id_instead_of_closing_the_straw, "It's just an open tube.");
}

// Instead of opening the straw.
int32_t qv_ifn_instead_of_opening_the_straw(qv_process* proc) {
    if (!players_action_on(proc, qv_action::opening, qv_obj::drinking_straw))
        return not_applicable(proc, qv_id_instead_of_opening_the_straw);
    return refuse_with_text(proc, qv_id_instead_of_opening_the_straw, "It's already an open tube.");
}

// Instead of giving the sheep to the Slurrowick.
int32_t qv_ifn_instead_of_giving_sheep_to_slurrowick(qv_process* proc) {
    if (!players_action_on(proc, qv_action::giving_to, qv_obj::sheep, qv_obj::slurrowick))
        return not_applicable(proc, qv_id_instead_of_giving_sheep_to_slurrowick);
    return refuse_with_text(
        proc, qv_id_instead_of_giving_sheep_to_slurrowick,
        "The Slurrowick salivates over the sheep, but it isn't desperate enough to eat one. It wants a "
        "proper goat to bite into.");
}

// Instead of giving the goat to the Slurrowick.
int32_t qv_ifn_instead_of_giving_goat_to_slurrowick(qv_process* proc) {
    if (!players_action_on(proc, qv_action::giving_to, qv_obj::goat, qv_obj::slurrowick))
        return not_applicable(proc, qv_id_instead_of_giving_goat_to_slurrowick);
    applies_to_noun(proc, qv_id_instead_of_giving_goat_to_slurrowick);
    // The Slurrowick's counted mark records that one straw has already come off, whether it broke
    // on the goat or was cut by the player. This rule and the armed straw-cutting rule both test
    // and set it.
    if (!counted(proc, qv_obj::slurrowick)) {
        say_text_line(proc,
                      "The Slurrowick tries to bite into the goat with its straw, but the goat leaps over the cliff "
                      "and escapes.");
        line_break(proc);
        say_text_line(proc, "The creature's drinking implement has broken off and fallen to the ground.");
        // The goat leaves play in both branches, so it can be given only once.
        remove_from_play(proc, qv_obj::goat);
        // The broken straw is placed in the current location, not with the player. Picking it up
        // is left to ordinary taking.
        move_object(proc, qv_obj::drinking_straw, here(proc));
        make_counted(proc, qv_obj::slurrowick);
    } else {
        say_text_line(proc,
                      "The monster makes a good effort to bite into the goat, but you've already cut off the straw it "
                      "was using as a tooth.");
        line_break(proc);
        say_text_line(proc, "The goat leaps over the cliff and escapes.");
        remove_from_play(proc, qv_obj::goat);
    }
    return fail(proc);
}

// Instead of cutting the straw when the player has the scissors.
int32_t qv_ifn_instead_of_cutting_straw_armed(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::drinking_straw))
        return not_applicable(proc, qv_id_instead_of_cutting_straw_armed);
    set_self_to_actor(proc);
    // As with the wool, the armed and unarmed straw rules split on whether the player owns the
    // scissors.
    if (!owned_by_player(proc, qv_obj::scissors)) return not_applicable(proc, qv_id_instead_of_cutting_straw_armed);
    applies_to_noun(proc, qv_id_instead_of_cutting_straw_armed);
    // The first cut moves the straw to the player and sets the mark. After that, or after the goat
    // has broken a straw off, this branch only declines and moves nothing.
    if (!counted(proc, qv_obj::slurrowick)) {
        say_text_line(proc, "The soft straw slices off easily. Now you have the straw.");
        move_object(proc, qv_obj::drinking_straw, player(proc));
        make_counted(proc, qv_obj::slurrowick);
    } else {
        say_text_line(proc, "You've already taken one of his straws; best to leave him with the other.");
    }
    return fail(proc);
}

// Instead of cutting the straw when the player does not have the scissors.
int32_t qv_ifn_instead_of_cutting_straw_unarmed(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::drinking_straw))
        return not_applicable(proc, qv_id_instead_of_cutting_straw_unarmed);
    set_self_to_actor(proc);
    if (owned_by_player(proc, qv_obj::scissors)) return not_applicable(proc, qv_id_instead_of_cutting_straw_unarmed);
    return refuse_with_text(proc, qv_id_instead_of_cutting_straw_unarmed, "You don't have anything to cut it with.");
}

// Instead of cutting the straw with the scissors.
int32_t qv_ifn_instead_of_cutting_straw_with_scissors(qv_process* proc) {
    // Unlike plain cutting, this rule neither tests the Slurrowick's mark nor moves the straw. It
    // always refuses with the same text.
    if (!players_action_on(proc, qv_action::cutting_with, qv_obj::drinking_straw, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_straw_with_scissors);
    return refuse_with_text(proc, qv_id_instead_of_cutting_straw_with_scissors,
                            "You've already cut off one of his straws; best to leave him with the other.");
}
