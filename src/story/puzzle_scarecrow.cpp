// The marsh: the birdhouse on the pole, the flock of birds it brings, and the
// scarecrow made of the crash test dummy and the woven hat. Also the woven hat
// and the camoflaged sheet as garments, and a second family of rules for the same
// situations that stand behind the first in their rulebooks.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

bool wears_hat(qv_process* proc) { return wearer_of(proc, qv_obj::woven_hat) == player(proc); }

// The scarecrow's guard: the dummy hangs on the pole and the birds are in the marsh.
bool scarecrow_ready(qv_process* proc) {
    return supporter_of(proc, qv_obj::crash_test_dummy) == qv_obj::pole &&
           container_of(proc, qv_obj::flock_of_birds) == qv_obj::marsh;
}

constexpr const char* kScarecrowText =
    "The birds recognise your construction as a scarecrow and scatter, tearing it apart on their way out. At "
    "least they're no longer watching you.";

constexpr const char* kTentSlice =
    "You slice out a large portion of the tent canvas. Now you have a camoflaged sheet the size of your body.";

int32_t hat_falls_off(qv_process* proc, int32_t rule) {
    applies_to_noun(proc, rule);
    say_text(proc, "It looks kind of like a scarecrow. But the hat immediately falls off because of ");
    if (owner_of(proc, qv_obj::crash_test_dummy) == player(proc))
        say_text_line(proc, "the way you're carrying the dummy.");
    else
        say_text_line(proc, "the way the dummy is sitting.");
    return fail(proc);
}

int32_t hang_dummy(qv_process* proc, int32_t rule) {
    return redirect_to(proc, rule, qv_action::putting_on, qv_obj::crash_test_dummy, qv_obj::pole);
}

int32_t dummy_hangs(qv_process* proc, int32_t rule) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::crash_test_dummy, qv_obj::pole))
        return not_applicable(proc, rule);
    return succeed_with_text(proc, rule, "Now it's hanging from the pole.");
}

int32_t hat_worn(qv_process* proc, int32_t rule) {
    if (!players_action_on(proc, qv_action::wearing, qv_obj::woven_hat)) return not_applicable(proc, rule);
    applies_to_noun(proc, rule);
    say_text_line(proc, "It only makes you more conspicuous.");
    add_score(proc, -1);
    return succeed(proc);
}

// Moves every thing passing `test` to the marsh, walking the things in instance order.
template <typename Test>
void move_things_to_marsh(qv_process* proc, Test test) {
    int32_t next = 0;
    for (int32_t o = qv_obj::yourself; o != 0; o = next) {
        next = prop(proc, o, qv_prop::thing_chain);
        if (test(o)) move_object(proc, o, qv_obj::marsh);
    }
}

}  // namespace

// After wearing the woven hat.
int32_t qv_ifn_after_wearing_woven_hat(qv_process* proc) { return hat_worn(proc, qv_id_after_wearing_woven_hat); }

// Instead taking off the woven hat while the player is wearing the hat.
int32_t qv_ifn_instead_taking_off_worn_hat(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking_off, qv_obj::woven_hat))
        return not_applicable(proc, qv_id_instead_taking_off_worn_hat);
    set_self_to_actor(proc);
    if (!wears_hat(proc)) return not_applicable(proc, qv_id_instead_taking_off_worn_hat);
    applies_to_noun(proc, qv_id_instead_taking_off_worn_hat);
    say_text_line(proc, "You take off that hat. That's better.");
    add_score(proc, 1);
    move_object(proc, qv_obj::woven_hat, player(proc));
    return fail(proc);
}

// Instead of putting the woven hat on the dummy.
int32_t qv_ifn_instead_of_putting_hat_on_dummy(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::woven_hat, qv_obj::crash_test_dummy))
        return not_applicable(proc, qv_id_instead_of_putting_hat_on_dummy);
    return hat_falls_off(proc, qv_id_instead_of_putting_hat_on_dummy);
}

// Instead of hanging the dummy on the pole.
int32_t qv_ifn_instead_of_hanging_dummy_on_pole(qv_process* proc) {
    if (!players_action_on(proc, qv_action::hanging_on, qv_obj::crash_test_dummy, qv_obj::pole))
        return not_applicable(proc, qv_id_instead_of_hanging_dummy_on_pole);
    return hang_dummy(proc, qv_id_instead_of_hanging_dummy_on_pole);
}

// After putting the dummy on the pole.
int32_t qv_ifn_after_putting_dummy_on_pole(qv_process* proc) {
    return dummy_hangs(proc, qv_id_after_putting_dummy_on_pole);
}

// Instead of putting the woven hat on the dummy while the dummy is on the pole and
// the flock of birds is in the marsh: the scarecrow.
int32_t qv_ifn_instead_of_putting_hat_on_scarecrow(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::woven_hat, qv_obj::crash_test_dummy))
        return not_applicable(proc, qv_id_instead_of_putting_hat_on_scarecrow);
    set_self_to_actor(proc);
    if (!scarecrow_ready(proc)) return not_applicable(proc, qv_id_instead_of_putting_hat_on_scarecrow);
    applies_to_noun(proc, qv_id_instead_of_putting_hat_on_scarecrow);
    if (!counted(proc, qv_obj::crash_test_dummy)) {
        say_text_line(proc, kScarecrowText);
        qv_fn_drop_dummys_clothes_into_marsh(proc);
        remove_from_play(proc, qv_obj::crash_test_dummy);
        remove_from_play(proc, qv_obj::woven_hat);
        remove_from_play(proc, qv_obj::flock_of_birds);
        add_score(proc, 6);
        make_counted(proc, qv_obj::crash_test_dummy);
    }
    return fail(proc);
}

// What the dummy wears falls into the marsh.
int32_t qv_ifn_drop_dummys_clothes_into_marsh(qv_process* proc) {
    move_things_to_marsh(proc, [proc](int32_t o) { return wearer_of(proc, o) == qv_obj::crash_test_dummy; });
    return 1;
}

// Instead of scaring the birds.
int32_t qv_ifn_instead_of_scaring_the_birds(qv_process* proc) {
    if (!players_action_on(proc, qv_action::scaring, qv_obj::flock_of_birds))
        return not_applicable(proc, qv_id_instead_of_scaring_the_birds);
    return refuse_with_text(proc, qv_id_instead_of_scaring_the_birds, "They aren't afraid of you, not on your own.");
}

// Instead of cutting the intact tent when the player has the scissors (second family).
int32_t qv_ifn_instead_of_cutting_tent_armed_twin(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::tent))
        return not_applicable(proc, qv_id_instead_of_cutting_tent_armed_twin);
    set_self_to_actor(proc);
    if (!flag(proc, qv_obj::tent, qv_prop::intact) || !owned_by_player(proc, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_tent_armed_twin);
    applies_to_noun(proc, qv_id_instead_of_cutting_tent_armed_twin);
    say_text_line(proc, kTentSlice);
    move_object(proc, qv_obj::camoflaged_sheet, player(proc));
    set_prop(proc, qv_obj::tent, qv_prop::intact, 0);
    return fail(proc);
}

// Instead of cutting the intact tent when the player does not have the scissors (second family).
int32_t qv_ifn_instead_of_cutting_tent_unarmed_twin(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::tent))
        return not_applicable(proc, qv_id_instead_of_cutting_tent_unarmed_twin);
    set_self_to_actor(proc);
    if (!flag(proc, qv_obj::tent, qv_prop::intact) || owned_by_player(proc, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_tent_unarmed_twin);
    return refuse_with_text(proc, qv_id_instead_of_cutting_tent_unarmed_twin, "You don't have anything to cut with.");
}

// Instead of cutting the ruined tent.
int32_t qv_ifn_instead_of_cutting_the_ruined_tent(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::tent))
        return not_applicable(proc, qv_id_instead_of_cutting_the_ruined_tent);
    set_self_to_actor(proc);
    if (flag(proc, qv_obj::tent, qv_prop::intact))
        return not_applicable(proc, qv_id_instead_of_cutting_the_ruined_tent);
    return refuse_with_text(proc, qv_id_instead_of_cutting_the_ruined_tent, "You've already cut it.");
}

// Instead of cutting the ruined tent with the scissors.
int32_t qv_ifn_instead_of_cutting_ruined_tent(qv_process* proc) {
    if (!players_action(proc, qv_action::cutting_with) || noun(proc) != qv_obj::tent)
        return not_applicable(proc, qv_id_instead_of_cutting_ruined_tent);
    set_self_to_actor(proc);
    if (flag(proc, qv_obj::tent, qv_prop::intact) || second_noun(proc) != qv_obj::scissors)
        return not_applicable(proc, qv_id_instead_of_cutting_ruined_tent);
    return refuse_with_text(proc, qv_id_instead_of_cutting_ruined_tent, "You've already cut it.");
}

// Instead of cutting the tent with the scissors (second family).
int32_t qv_ifn_instead_of_cutting_tent_twin(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting_with, qv_obj::tent, qv_obj::scissors))
        return not_applicable(proc, qv_id_instead_of_cutting_tent_twin);
    return redirect_to(proc, qv_id_instead_of_cutting_tent_twin, qv_action::cutting, qv_obj::tent);
}

// Instead of wearing the camoflaged sheet for the first time.
int32_t qv_ifn_instead_of_wearing_sheet_first_time(qv_process* proc) {
    if (!past_action(proc, qv_past::wearing_camoflaged_sheet, 1, 1))
        return not_applicable(proc, qv_id_instead_of_wearing_sheet_first_time);
    applies_to_noun(proc, qv_id_instead_of_wearing_sheet_first_time);
    say_text_line(
        proc,
        "You wrap the sheet around yourself like a cape: another part of your disguise. You'll ignore it from "
        "now on.");
    add_score(proc, 3);
    remove_from_play(proc, qv_obj::camoflaged_sheet);
    return fail(proc);
}

// After wearing the woven hat (second family).
int32_t qv_ifn_after_wearing_woven_hat_twin(qv_process* proc) {
    return hat_worn(proc, qv_id_after_wearing_woven_hat_twin);
}

// Instead taking off the woven hat while the player is wearing the hat (second family).
int32_t qv_ifn_instead_taking_off_worn_hat_twin(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking_off, qv_obj::woven_hat))
        return not_applicable(proc, qv_id_instead_taking_off_worn_hat_twin);
    set_self_to_actor(proc);
    if (!wears_hat(proc)) return not_applicable(proc, qv_id_instead_taking_off_worn_hat_twin);
    applies_to_noun(proc, qv_id_instead_taking_off_worn_hat_twin);
    say_text_line(proc, "That's better.");
    add_score(proc, 1);
    move_object(proc, qv_obj::woven_hat, player(proc));
    return fail(proc);
}

// Instead of putting the woven hat on the dummy (second family).
int32_t qv_ifn_instead_of_putting_hat_on_dummy_twin(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::woven_hat, qv_obj::crash_test_dummy))
        return not_applicable(proc, qv_id_instead_of_putting_hat_on_dummy_twin);
    return hat_falls_off(proc, qv_id_instead_of_putting_hat_on_dummy_twin);
}

// Instead of hanging the dummy on the pole (second family).
int32_t qv_ifn_instead_of_hanging_dummy_on_pole_twin(qv_process* proc) {
    if (!players_action_on(proc, qv_action::hanging_on, qv_obj::crash_test_dummy, qv_obj::pole))
        return not_applicable(proc, qv_id_instead_of_hanging_dummy_on_pole_twin);
    return hang_dummy(proc, qv_id_instead_of_hanging_dummy_on_pole_twin);
}

// After putting the dummy on the pole (second family).
int32_t qv_ifn_after_putting_dummy_on_pole_twin(qv_process* proc) {
    return dummy_hangs(proc, qv_id_after_putting_dummy_on_pole_twin);
}

// Instead of putting the woven hat on the dummy while the dummy is on the pole and
// the flock of birds is in the marsh (second family).
int32_t qv_ifn_instead_of_putting_hat_on_scarecrow_twin(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::woven_hat, qv_obj::crash_test_dummy))
        return not_applicable(proc, qv_id_instead_of_putting_hat_on_scarecrow_twin);
    set_self_to_actor(proc);
    if (!scarecrow_ready(proc)) return not_applicable(proc, qv_id_instead_of_putting_hat_on_scarecrow_twin);
    applies_to_noun(proc, qv_id_instead_of_putting_hat_on_scarecrow_twin);
    say_text_line(proc, kScarecrowText);
    remove_from_play(proc, qv_obj::crash_test_dummy);
    remove_from_play(proc, qv_obj::woven_hat);
    add_score(proc, 6);
    return fail(proc);
}

// Instead of inserting something into the birdhouse.
int32_t qv_ifn_instead_of_inserting_into_birdhouse(qv_process* proc) {
    if (!players_action(proc, qv_action::inserting_into) || !is_a(proc, noun(proc), qv_class::thing) ||
        second_noun(proc) != qv_obj::birdhouse)
        return not_applicable(proc, qv_id_instead_of_inserting_into_birdhouse);
    return refuse_with_text(proc, qv_id_instead_of_inserting_into_birdhouse,
                            "You can't fit that inside the birdhouse.");
}

// Instead of pushing the birdhouse.
int32_t qv_ifn_instead_of_pushing_the_birdhouse(qv_process* proc) {
    if (!players_action_on(proc, qv_action::pushing, qv_obj::birdhouse))
        return not_applicable(proc, qv_id_instead_of_pushing_the_birdhouse);
    return refuse_with_text(proc, qv_id_instead_of_pushing_the_birdhouse,
                            "You aren't just going to knock it off of the pole.");
}

// Instead of taking the birdhouse for the first time.
int32_t qv_ifn_instead_of_taking_birdhouse_first_time(qv_process* proc) {
    if (!past_action(proc, qv_past::taking_birdhouse_first, 1, 1))
        return not_applicable(proc, qv_id_instead_of_taking_birdhouse_first_time);
    return refuse_with_text(
        proc, qv_id_instead_of_taking_birdhouse_first_time,
        "The birdhouse looks precarious. If you took it and made a mess, you'd have to deal with that "
        "somehow. Still, you're tempted.");
}

// Instead of taking the birdhouse for the second time: the birds arrive.
int32_t qv_ifn_instead_of_taking_birdhouse_second_time(qv_process* proc) {
    if (!past_action(proc, qv_past::taking_birdhouse_second, 2, 2))
        return not_applicable(proc, qv_id_instead_of_taking_birdhouse_second_time);
    applies_to_noun(proc, qv_id_instead_of_taking_birdhouse_second_time);
    say_text_line(proc,
                  "You fumble with the birdhouse. Birdseed spills everywhere, and birds sweep in from all corners of "
                  "the earth.");
    add_score(proc, -2);
    move_object(proc, qv_obj::birdhouse, qv_obj::marsh);
    move_object(proc, qv_obj::birdseed, qv_obj::marsh);
    move_object(proc, qv_obj::flock_of_birds, qv_obj::marsh);
    return fail(proc);
}

// Instead of taking the birdhouse for at least the third time: it breaks.
int32_t qv_ifn_instead_of_taking_birdhouse_3rd_time_on(qv_process* proc) {
    if (!past_action(proc, qv_past::taking_birdhouse_third, 3, no_limit))
        return not_applicable(proc, qv_id_instead_of_taking_birdhouse_3rd_time_on);
    applies_to_noun(proc, qv_id_instead_of_taking_birdhouse_3rd_time_on);
    say_text_line(proc, "The birdhouse splintered into pieces when it fell; you discard what is left.");
    remove_from_play(proc, qv_obj::birdhouse);
    qv_fn_empty_birdhouse_into_marsh(proc);
    return fail(proc);
}

// What is left in the birdhouse falls into the marsh.
int32_t qv_ifn_empty_birdhouse_into_marsh(qv_process* proc) {
    move_things_to_marsh(proc, [proc](int32_t o) { return container_of(proc, o) == qv_obj::birdhouse; });
    return 1;
}

// Instead of taking the birdseed.
int32_t qv_ifn_instead_of_taking_the_birdseed(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::birdseed))
        return not_applicable(proc, qv_id_instead_of_taking_the_birdseed);
    return refuse_with_text(proc, qv_id_instead_of_taking_the_birdseed,
                            "Your sausage-fingered hands can't pick up something as fine-grained as birdseed.");
}

// Instead of eating the birdseed.
int32_t qv_ifn_instead_of_eating_the_birdseed(qv_process* proc) {
    if (!players_action_on(proc, qv_action::eating, qv_obj::birdseed))
        return not_applicable(proc, qv_id_instead_of_eating_the_birdseed);
    return refuse_with_text(proc, qv_id_instead_of_eating_the_birdseed, "That's best left for the birds.");
}

// Instead of taking the flock of birds.
int32_t qv_ifn_instead_of_taking_the_flock_of_birds(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::flock_of_birds))
        return not_applicable(proc, qv_id_instead_of_taking_the_flock_of_birds);
    return refuse_with_text(proc, qv_id_instead_of_taking_the_flock_of_birds,
                            "You can't just grab an entire flock of birds. You couldn't even catch one of them.");
}
