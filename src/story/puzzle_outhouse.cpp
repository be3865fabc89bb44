// The oil canister and the creaking boots, and the outhouse in the forest: its
// emergency button calls the park ranger, who can be shut in and toppled over.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// Shared refusal for machines that need no more oil, used by the gear, bicycle and chain rules.
// Its result is returned unchanged as the calling rule's outcome.
int32_t oiled_enough(qv_process* proc, int32_t rule) {
    return refuse_with_text(proc, rule, "It's certainly a machine that uses oil, but it's oiled enough already.");
}

// True only when the player's action is spraying_with with `target` as the noun and the oil
// canister as the second noun.
bool spraying_with_oil(qv_process* proc, int32_t target) {
    return players_action_on(proc, qv_action::spraying_with, target, qv_obj::oil_canister);
}

// Tested in opposite senses by the two after-pushing rules, so a push of the outhouse matches one
// of them or the other.
bool ranger_in_outhouse(qv_process* proc) { return container_of(proc, qv_obj::park_ranger) == qv_obj::outhouse; }

}  // namespace

// Instead of spraying the spiked boots with the oil.
int32_t qv_ifn_instead_of_spraying_boots_with_oil(qv_process* proc) {
    // The boots rule applies only when the player sprays the spiked boots with the oil canister;
    // any other tool does not match.
    if (!spraying_with_oil(proc, qv_obj::spiked_boots))
        return not_applicable(proc, qv_id_instead_of_spraying_boots_with_oil);
    applies_to_noun(proc, qv_id_instead_of_spraying_boots_with_oil);
    // The canister's counted mark is the one-time flag. It is set only once the boots are oiled
    // while not worn by the player, so the 3 points come once and any later spray prints "You've
    // already done that."
    if (!counted(proc, qv_obj::oil_canister)) {
        // The boots must be off the player to be oiled. This branch gives the points, sets the
        // mark and says they are silent.
        if (wearer_of(proc, qv_obj::spiked_boots) != player(proc)) {
            add_score(proc, 3);
            make_counted(proc, qv_obj::oil_canister);
            say_text_line(proc, "The boots are now silent.");
        }
        // The wearer is read again here, but nothing in the branch above changes it, so exactly
        // one of the two messages prints for an unoiled canister.
        if (wearer_of(proc, qv_obj::spiked_boots) == player(proc))
            say_text_line(proc,
                          "Spraying them would indeed stop the creaking, but you'll have to take the boots off to oil "
                          "them.");
    } else {
        say_text_line(proc, "You've already done that.");
    }
    // Every path through this rule ends with fail, whether or not the boots were oiled.
    return fail(proc);
}

// Instead of spraying the gear with oil.
int32_t qv_ifn_instead_of_spraying_the_gear_with_oil(qv_process* proc) {
    if (!spraying_with_oil(proc, qv_obj::gear))
        return not_applicable(proc, qv_id_instead_of_spraying_the_gear_with_oil);
    // The gear, bicycle and chain rules differ only in the object they test.
    return oiled_enough(proc, qv_id_instead_of_spraying_the_gear_with_oil);
}

// Instead of spraying the bicycle with oil.
int32_t qv_ifn_instead_of_spraying_the_bicycle_with_oil(qv_process* proc) {
    if (!spraying_with_oil(proc, qv_obj::bicycle))
        return not_applicable(proc, qv_id_instead_of_spraying_the_bicycle_with_oil);
    return oiled_enough(proc, qv_id_instead_of_spraying_the_bicycle_with_oil);
}

// Instead of spraying the chain with oil.
int32_t qv_ifn_instead_of_spraying_the_chain_with_oil(qv_process* proc) {
    if (!spraying_with_oil(proc, qv_obj::chain))
        return not_applicable(proc, qv_id_instead_of_spraying_the_chain_with_oil);
    return oiled_enough(proc, qv_id_instead_of_spraying_the_chain_with_oil);
}

// Instead of spraying the unicorn with oil.
int32_t qv_ifn_instead_of_spraying_the_unicorn_with_oil(qv_process* proc) {
    if (!spraying_with_oil(proc, qv_obj::unicorn))
        return not_applicable(proc, qv_id_instead_of_spraying_the_unicorn_with_oil);
    return refuse_with_text(proc, qv_id_instead_of_spraying_the_unicorn_with_oil,
                            "That would accomplish nothing. Its pelt already looks old and greasy enough.");
}

// Instead of oiling something.
int32_t qv_ifn_instead_of_oiling_something(qv_process* proc) {
    if (!players_action(proc, qv_action::oiling) || !is_a(proc, noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_oiling_something);
    // Keeps the noun and supplies the canister as the tool. For example, oiling the spiked boots
    // becomes spraying them with the canister, which reaches the boots rule above.
    return redirect_to(proc, qv_id_instead_of_oiling_something, qv_action::spraying_with, noun(proc),
                       qv_obj::oil_canister);
}

// Instead of smelling the outhouse.
int32_t qv_ifn_instead_of_smelling_the_outhouse(qv_process* proc) {
    if (!players_action_on(proc, qv_action::smelling, qv_obj::outhouse))
        return not_applicable(proc, qv_id_instead_of_smelling_the_outhouse);
    return redirect_to(proc, qv_id_instead_of_smelling_the_outhouse, qv_action::examining, qv_obj::outhouse);
}

// Instead of opening the catalog.
int32_t qv_ifn_instead_of_opening_the_catalog(qv_process* proc) {
    if (!players_action_on(proc, qv_action::opening, qv_obj::catalog))
        return not_applicable(proc, qv_id_instead_of_opening_the_catalog);
    return redirect_to(proc, qv_id_instead_of_opening_the_catalog, qv_action::examining, qv_obj::catalog);
}

// Instead of tearing the page.
int32_t qv_ifn_instead_of_tearing_the_page(qv_process* proc) {
    if (!players_action_on(proc, qv_action::tearing, qv_obj::page))
        return not_applicable(proc, qv_id_instead_of_tearing_the_page);
    // Tearing the page becomes taking it, and the taking rule below turns that into examining. A
    // tear therefore ends as an examine.
    return redirect_to(proc, qv_id_instead_of_tearing_the_page, qv_action::taking, qv_obj::page);
}

// Instead of taking the page.
int32_t qv_ifn_instead_of_taking_the_page(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::page))
        return not_applicable(proc, qv_id_instead_of_taking_the_page);
    applies_to_noun(proc, qv_id_instead_of_taking_the_page);
    say_text_line(proc, "Instead of tearing the page out, you examine it more closely.");
    // Runs examining as a separate action. The rule still returns fail afterwards, so the taking
    // itself is not carried out.
    try_for_player(proc, qv_action::examining, qv_obj::page);
    return fail(proc);
}

// After pushing the button for the first time.
int32_t qv_ifn_after_pushing_button_first_time(qv_process* proc) {
    // The bounds 1,1 match only the first push. The second and third-on rules use 2,2 and 3 to
    // no_limit, so pushes one through four give first, second, third-on, third-on.
    if (!past_action(proc, qv_past::pushing_emergency_button_first, 1, 1))
        return not_applicable(proc, qv_id_after_pushing_button_first_time);
    return succeed_with_text(
        proc, qv_id_after_pushing_button_first_time,
        "This will draw attention. You might want to think twice about it. Or think once, and do it "
        "anyway.");
}

// After pushing the button for the second time: the bell brings the ranger.
int32_t qv_ifn_after_pushing_button_second_time(qv_process* proc) {
    if (!past_action(proc, qv_past::pushing_emergency_button_second, 2, 2))
        return not_applicable(proc, qv_id_after_pushing_button_second_time);
    applies_to_noun(proc, qv_id_after_pushing_button_second_time);
    say_text(proc, "A bell rings, and the park ranger ");
    // The holder is checked before the ranger is moved below. After the move the player no longer
    // holds him, and the wrong text would print.
    if (holder_of(proc, qv_obj::park_ranger) == player(proc))
        say_text(proc, "escapes your grasp");
    else
        say_text(proc, "comes onto the scene");
    say_text_line(proc, ". He's watching you closely; that isn't good. Best get rid of him somehow.");
    // The ranger appears in the forest with a new description, and the player loses 2 points for
    // calling him.
    move_object(proc, qv_obj::park_ranger, qv_obj::forest);
    copy_text_property(proc, qv_obj::park_ranger, qv_prop::description, qv_addr::text_ranger_woken);
    add_score(proc, -2);
    return succeed(proc);
}

// After pushing the button for at least the third time.
int32_t qv_ifn_after_pushing_button_third_time_on(qv_process* proc) {
    if (!past_action(proc, qv_past::pushing_emergency_button_third, 3, no_limit))
        return not_applicable(proc, qv_id_after_pushing_button_third_time_on);
    return succeed_with_text(proc, qv_id_after_pushing_button_third_time_on, "You aren't going to do that again.");
}

// Instead of inserting the ranger into the car.
int32_t qv_ifn_instead_of_inserting_ranger_into_car(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::park_ranger, qv_obj::car))
        return not_applicable(proc, qv_id_instead_of_inserting_ranger_into_car);
    return refuse_with_text(
        proc, qv_id_instead_of_inserting_ranger_into_car,
        "It's too late to put the genie back in the bottle, the toothpaste back into the tube, or the park "
        "ranger back into his car.");
}

// After inserting the ranger into the outhouse for the first time.
int32_t qv_ifn_after_inserting_ranger_into_outhouse(qv_process* proc) {
    // Matches only the first insertion of the ranger into the outhouse. Later insertions get no
    // text from this rule.
    if (!past_action(proc, qv_past::inserting_ranger_into_outhouse, 1, 1))
        return not_applicable(proc, qv_id_after_inserting_ranger_into_outhouse);
    return succeed_with_text(proc, qv_id_after_inserting_ranger_into_outhouse,
                             "You toss the ranger into the outhouse. Now you need to keep him there.");
}

// After closing the outhouse while the ranger is in the outhouse.
int32_t qv_ifn_after_closing_outhouse_on_ranger(qv_process* proc) {
    if (!players_action_on(proc, qv_action::closing, qv_obj::outhouse))
        return not_applicable(proc, qv_id_after_closing_outhouse_on_ranger);
    set_self_to_actor(proc);
    // The ranger's position is tested only after the action check, with self set to the actor.
    if (!ranger_in_outhouse(proc)) return not_applicable(proc, qv_id_after_closing_outhouse_on_ranger);
    applies_to_noun(proc, qv_id_after_closing_outhouse_on_ranger);
    // The ranger's counted mark gates the passed-out description and the 4 points. Closing the
    // door on him again only prints "You close the door."
    if (!counted(proc, qv_obj::park_ranger)) {
        say_text_line(proc, "You slam the door shut. The ranger passes out from the antiseptic smell.");
        copy_text_property(proc, qv_obj::park_ranger, qv_prop::description, qv_addr::text_ranger_passed_out);
        add_score(proc, 4);
        make_counted(proc, qv_obj::park_ranger);
    } else {
        say_text_line(proc, "You close the door.");
    }
    return succeed(proc);
}

// After pushing the outhouse while the ranger is in the outhouse: it topples.
int32_t qv_ifn_after_pushing_outhouse_with_ranger(qv_process* proc) {
    if (!players_action_on(proc, qv_action::pushing, qv_obj::outhouse))
        return not_applicable(proc, qv_id_after_pushing_outhouse_with_ranger);
    set_self_to_actor(proc);
    if (!ranger_in_outhouse(proc)) return not_applicable(proc, qv_id_after_pushing_outhouse_with_ranger);
    applies_to_noun(proc, qv_id_after_pushing_outhouse_with_ranger);
    // The outhouse's counted mark keeps the toppling, the removals and the 5 points to a single
    // run.
    if (!counted(proc, qv_obj::outhouse)) {
        // Closing runs while the ranger is still inside. If he was never shut in, the closing rule
        // above can still give its text and points before he and the outhouse leave play.
        try_for_player(proc, qv_action::closing, qv_obj::outhouse);
        remove_from_play(proc, qv_obj::outhouse);
        remove_from_play(proc, qv_obj::park_ranger);
        // The ranger is removed before this call, so he is not among the contents tipped onto the
        // forest floor.
        qv_fn_empty_toppled_outhouse_onto_forest_floor(proc);
        remove_from_play(proc, qv_obj::emergency_button);
        say_text_line(proc,
                      "The outhouse topples to the ground. The park ranger is definitely not getting out of there now. "
                      "The perfect crime.");
        add_score(proc, 5);
        // The toppled outhouse takes the standing outhouse's place in the forest, and the
        // emergency button is gone with it.
        move_object(proc, qv_obj::toppled_outhouse, qv_obj::forest);
        make_counted(proc, qv_obj::outhouse);
    } else {
        say_text_line(proc, "The outhouse has been knocked down permanently.");
    }
    return succeed(proc);
}

// Everything left inside the toppled outhouse comes out onto the forest floor.
int32_t qv_ifn_empty_toppled_outhouse_onto_forest_floor(qv_process* proc) {
    // Walks every object linked through the thing_chain property, from yourself until a link of 0.
    int32_t next = 0;
    for (int32_t o = qv_obj::yourself; o != 0; o = next) {
        // The next link is read before any move, so the walk does not depend on what move_object
        // does to o's own link.
        next = prop(proc, o, qv_prop::thing_chain);
        // Only objects directly inside the outhouse are moved to the forest.
        if (container_of(proc, o) == qv_obj::outhouse) move_object(proc, o, qv_obj::forest);
    }
    return 0;
}

// After pushing the outhouse while the ranger is not in the outhouse.
int32_t qv_ifn_after_pushing_outhouse_without_ranger(qv_process* proc) {
    if (!players_action_on(proc, qv_action::pushing, qv_obj::outhouse))
        return not_applicable(proc, qv_id_after_pushing_outhouse_without_ranger);
    set_self_to_actor(proc);
    // The opposite test to the toppling rule: this one applies only when the ranger is not inside.
    if (ranger_in_outhouse(proc)) return not_applicable(proc, qv_id_after_pushing_outhouse_without_ranger);
    return succeed_with_text(proc, qv_id_after_pushing_outhouse_without_ranger,
                             "There's no point in doing that unless there is someone inside of it.");
}

// Instead of pushing the outhouse while the player is inside the outhouse.
int32_t qv_ifn_instead_of_pushing_outhouse_from_inside(qv_process* proc) {
    if (!players_action_on(proc, qv_action::pushing, qv_obj::outhouse))
        return not_applicable(proc, qv_id_instead_of_pushing_outhouse_from_inside);
    set_self_to_actor(proc);
    // Applies only when the player's own container is the outhouse. It refuses before the after
    // rules above are reached.
    if (container_of(proc, player(proc)) != qv_obj::outhouse)
        return not_applicable(proc, qv_id_instead_of_pushing_outhouse_from_inside);
    return refuse_with_text(proc, qv_id_instead_of_pushing_outhouse_from_inside,
                            "You can't push it down while you are inside it.");
}
