// The staircase up to the cabin: the welcome mat with the grate's key under it,
// the barrel of water that the lavender leaves drug, the waters that are not for
// drinking, and washing the mud off the player's feet.
#include "rules/rule_kit.h"
#include "story/past_action_patterns.h"

using namespace qv_kit;

namespace {

// "Instead of washing feet while the player is in the location of X": the
// player washing the feet where X is turns into washing them with X.
int32_t wash_feet_where(qv_process* proc, int32_t rule, int32_t source) {
    if (!players_action_on(proc, qv_action::washing, qv_obj::feet)) return not_applicable(proc, rule);
    set_self_to_actor(proc);
    if (container_of(proc, player(proc)) != location_of(proc, source)) return not_applicable(proc, rule);
    return redirect_to(proc, rule, qv_action::washing_with, qv_obj::feet, source);
}

}  // namespace

// Instead of taking the mat for the first time: the key turns up and the mat
// leaves play.
int32_t qv_ifn_instead_of_taking_mat_first_time(qv_process* proc) {
    if (!past_action(proc, qv_past::taking_mat_first, 1, 1))
        return not_applicable(proc, qv_id_instead_of_taking_mat_first_time);
    applies_to_noun(proc, qv_id_instead_of_taking_mat_first_time);
    say_text_line(proc, "You lift it up and find a key, which you take. You'll ignore the mat from now on.");
    move_object(proc, qv_obj::key, player(proc));
    remove_from_play(proc, qv_obj::welcome_mat);
    return fail(proc);
}

// Instead of taking the mat for at least the second time.
int32_t qv_ifn_instead_of_taking_mat_again(qv_process* proc) {
    if (!past_action(proc, qv_past::taking_mat_second, 2, no_limit))
        return not_applicable(proc, qv_id_instead_of_taking_mat_again);
    return refuse_with_text(proc, qv_id_instead_of_taking_mat_again, "You're not going to lift it up again.");
}

// Instead of searching the mat.
int32_t qv_ifn_instead_of_searching_the_mat(qv_process* proc) {
    if (!players_action_on(proc, qv_action::searching, qv_obj::welcome_mat))
        return not_applicable(proc, qv_id_instead_of_searching_the_mat);
    return redirect_to(proc, qv_id_instead_of_searching_the_mat, qv_action::taking, qv_obj::welcome_mat);
}

// Instead of looking under the mat.
int32_t qv_ifn_instead_of_looking_under_the_mat(qv_process* proc) {
    if (!players_action_on(proc, qv_action::looking_under, qv_obj::welcome_mat))
        return not_applicable(proc, qv_id_instead_of_looking_under_the_mat);
    return redirect_to(proc, qv_id_instead_of_looking_under_the_mat, qv_action::taking, qv_obj::welcome_mat);
}

// Instead of drinking the water.
int32_t qv_ifn_instead_of_drinking_the_water(qv_process* proc) {
    if (!players_action_on(proc, qv_action::drinking, qv_obj::water))
        return not_applicable(proc, qv_id_instead_of_drinking_the_water);
    return refuse_with_text(proc, qv_id_instead_of_drinking_the_water, "You aren't going to drink the water.");
}

// Instead of drinking while the player is in the river.
int32_t qv_ifn_instead_of_drinking_in_river(qv_process* proc) {
    if (!players_action(proc, qv_action::drinking)) return not_applicable(proc, qv_id_instead_of_drinking_in_river);
    set_self_to_actor(proc);
    if (container_of(proc, player(proc)) != qv_obj::river)
        return not_applicable(proc, qv_id_instead_of_drinking_in_river);
    return refuse_with_text(proc, qv_id_instead_of_drinking_in_river, "You aren't going to do that.");
}

// Instead of drinking the lake.
int32_t qv_ifn_instead_of_drinking_the_lake(qv_process* proc) {
    if (!players_action_on(proc, qv_action::drinking, qv_obj::lake))
        return not_applicable(proc, qv_id_instead_of_drinking_the_lake);
    return refuse_with_text(proc, qv_id_instead_of_drinking_the_lake, "The water isn't clean enough.");
}

// Instead of drinking the floodwater.
int32_t qv_ifn_instead_of_drinking_the_floodwater(qv_process* proc) {
    if (!players_action_on(proc, qv_action::drinking, qv_obj::floodwater))
        return not_applicable(proc, qv_id_instead_of_drinking_the_floodwater);
    return refuse_with_text(proc, qv_id_instead_of_drinking_the_floodwater, "The water isn't clean enough.");
}

// Instead of drinking the barrel: drinking what is in it.
int32_t qv_ifn_instead_of_drinking_the_barrel(qv_process* proc) {
    if (!players_action_on(proc, qv_action::drinking, qv_obj::barrel))
        return not_applicable(proc, qv_id_instead_of_drinking_the_barrel);
    return redirect_to(proc, qv_id_instead_of_drinking_the_barrel, qv_action::drinking, qv_obj::water);
}

// Instead of drinking water (the rule for drinking the water decides first).
int32_t qv_ifn_instead_of_drinking_water(qv_process* proc) {
    if (!players_action_on(proc, qv_action::drinking, qv_obj::water))
        return not_applicable(proc, qv_id_instead_of_drinking_water);
    return refuse_with_text(proc, qv_id_instead_of_drinking_water, "You're not thirsty.");
}

// Instead of drinking something with the straw.
int32_t qv_ifn_instead_of_drinking_with_straw(qv_process* proc) {
    if (!players_action(proc, qv_action::drinking_with) || !is_a(proc, noun(proc), qv_class::thing) ||
        second_noun(proc) != qv_obj::drinking_straw)
        return not_applicable(proc, qv_id_instead_of_drinking_with_straw);
    return refuse_with_text(proc, qv_id_instead_of_drinking_with_straw, "You aren't going to do that.");
}

// Instead of inserting the emetics into the barrel.
int32_t qv_ifn_instead_of_inserting_emetics_into_barrel(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::emetics, qv_obj::barrel))
        return not_applicable(proc, qv_id_instead_of_inserting_emetics_into_barrel);
    return refuse_with_text(proc, qv_id_instead_of_inserting_emetics_into_barrel,
                            "Those would only help Woolgrim vomit up whatever else you might put in the water.");
}

// After inserting the leaves into the barrel: they dissolve into a brew that
// renames the water for good.
int32_t qv_ifn_after_inserting_leaves_into_barrel(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::lavender_leaves, qv_obj::barrel))
        return not_applicable(proc, qv_id_after_inserting_leaves_into_barrel);
    applies_to_noun(proc, qv_id_after_inserting_leaves_into_barrel);
    say_text(proc, "The leaves dissolve in the water, making a relaxing brew. ");
    say_text_line(proc, "That will slow Woolgrim Senior down.");
    remove_from_play(proc, qv_obj::lavender_leaves);
    qv_fn_BlkValueCopy(proc, checked_prop(proc, qv_obj::water, qv_prop::printed_name), qv_addr::text_lavender_water);
    add_score(proc, 5);
    return succeed(proc);
}

// Instead of inserting the leaves into the water: into the barrel instead.
int32_t qv_ifn_instead_of_inserting_leaves_into_water(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::lavender_leaves, qv_obj::water))
        return not_applicable(proc, qv_id_instead_of_inserting_leaves_into_water);
    return redirect_to(proc, qv_id_instead_of_inserting_leaves_into_water, qv_action::inserting_into,
                       qv_obj::lavender_leaves, qv_obj::barrel);
}

// Instead of washing feet while the player is in the location of the floodwater.
int32_t qv_ifn_instead_of_washing_feet_at_floodwater(qv_process* proc) {
    return wash_feet_where(proc, qv_id_instead_of_washing_feet_at_floodwater, qv_obj::floodwater);
}

// Instead of washing feet while the player is in the location of the barrel.
int32_t qv_ifn_instead_of_washing_feet_at_barrel(qv_process* proc) {
    return wash_feet_where(proc, qv_id_instead_of_washing_feet_at_barrel, qv_obj::barrel);
}

// Instead of washing feet while the player is in the location of the lake.
int32_t qv_ifn_instead_of_washing_feet_at_lake(qv_process* proc) {
    return wash_feet_where(proc, qv_id_instead_of_washing_feet_at_lake, qv_obj::lake);
}

// Instead of washing feet with the something: muddy feet come clean once.
int32_t qv_ifn_instead_of_washing_feet_with_something(qv_process* proc) {
    if (!players_action(proc, qv_action::washing_with) || noun(proc) != qv_obj::feet ||
        !is_a(proc, second_noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_washing_feet_with_something);
    applies_to_noun(proc, qv_id_instead_of_washing_feet_with_something);
    if (flag(proc, qv_obj::feet, qv_prop::muddy)) {
        say_text_line(proc,
                      "You safely scoop out some water and wash your feet. That will stop you tracking mud around, but "
                      "you should still get rid of the mud puddle entirely.");
        add_score(proc, 1);
        set_prop(proc, qv_obj::feet, qv_prop::muddy, 0);
    } else {
        say_text_line(proc, "Your feet are already clean.");
    }
    return fail(proc);
}

// Instead of pushing the barrel.
int32_t qv_ifn_instead_of_pushing_the_barrel(qv_process* proc) {
    if (!players_action_on(proc, qv_action::pushing, qv_obj::barrel))
        return not_applicable(proc, qv_id_instead_of_pushing_the_barrel);
    return refuse_with_text(
        proc, qv_id_instead_of_pushing_the_barrel,
        "You think about pouring the barrel out into the meadow, but that would only make more of a mess.");
}
