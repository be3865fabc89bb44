// Rules of taking, dropping, putting, inserting, eating, going, entering, exiting,
// examining and searching.
#include <gtest/gtest.h>

#include <string>

#include "rules/rule_kit.h"
#include "language_fixture.h"
#include "qv_routines.h"
#include "qv_names.h"

namespace {

using namespace qv_kit;

struct rules_process : language_process {
    // The first object of class c (not the player) for which `wanted` holds.
    template <typename F>
    int32_t find(int32_t c, F wanted) {
        for (int32_t o = object_of(c); o != 0; o = object_of(c, o))
            if (wanted(o)) return o;
        return 0;
    }
    bool has(int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p) != 0; }
    // Takes every child out of o.
    void empty(int32_t o) {
        while (qv_child(proc, o) != 0) qv_move(proc, qv_child(proc, o), 0);
    }
    void nouns(int32_t n, int32_t s = 0) {
        set_var(qv_var::noun, n);
        set_var(qv_var::second_noun, s);
    }
};

}  // namespace

// With `other` as the actor and no requester, each row's rule must print nothing, return the row's
// decision and set self to the noun. Once the player is the requester, the same rule returns 0
// whatever the noun.
TEST(StandardActionRules, RefusalsForAnotherActorAreSilentAndRequestsDecideNothing) {
    rules_process p;
    // `other` is both the actor and the noun of the yourself rows, so those rows refuse because
    // the noun is the actor.
    const int32_t other = p.object_of(qv_class::person);
    ASSERT_NE(other, 0);
    // The person must differ from the actor and must not be lightweight, because the next test
    // shows that a lightweight person passes the can't-take-other-people rule.
    const int32_t person =
        p.find(qv_class::person, [&](int32_t o) { return o != other && !p.has(o, qv_prop::lightweight); });
    // The thing is no person, container, supporter, edible object or enterable object. So it
    // passes the three take rows, and every eat, enter, insert or search row with it as the only
    // differing value refuses for that one missing quality.
    const int32_t thing = p.find(qv_class::thing, [&](int32_t o) {
        return !qv_ofclass(p, o, qv_class::person) && !qv_ofclass(p, o, qv_class::container) &&
               !qv_ofclass(p, o, qv_class::supporter) && !p.has(o, qv_prop::edible) && !p.has(o, qv_prop::enterable);
    });
    const int32_t room = p.object_of(qv_class::room);
    const int32_t supporter = p.object_of(qv_class::supporter);
    // The closed box must be neither open nor transparent, because one box serves the
    // closed-container rules and the closed opaque search rule alike.
    const int32_t closed_box = p.find(
        qv_class::container, [&](int32_t o) { return !p.has(o, qv_prop::open) && !p.has(o, qv_prop::transparent); });
    // The open box may be 0. It is left out of the assertion below, and its checks run only when
    // one was found.
    const int32_t open_box = p.find(qv_class::container, [&](int32_t o) { return p.has(o, qv_prop::open); });
    // The streamed values show which lookup came back 0 when the assertion fails.
    ASSERT_TRUE(person && thing && room && supporter && closed_box) << person << thing << room << supporter;

    // Each row is a rule, its noun and second noun, and the decision it must return when no one
    // requested the action.
    struct case_row {
        int32_t (*rule)(qv_process*);
        int32_t noun;
        int32_t second;
        int32_t decision;
    };
    const case_row cases[] = {
        {qv_xfn_cant_take_yourself_rule, other, 0, 1},  // can't take yourself
        {qv_xfn_cant_take_yourself_rule, thing, 0, 0},
        {qv_xfn_cant_take_other_people_rule, person, 0, 1},  // can't take other people
        {qv_xfn_cant_take_other_people_rule, thing, 0, 0},
        {qv_xfn_can_only_take_things_rule, room, 0, 1},  // can only take things
        {qv_xfn_can_only_take_things_rule, thing, 0, 0},
        {qv_xfn_cant_drop_yourself_rule, other, 0, 1},                      // can't drop yourself
        {qv_xfn_cant_put_onto_whats_not_a_supporter_rule, thing, room, 1},  // can't put onto what's not a supporter
        {qv_xfn_cant_put_onto_whats_not_a_supporter_rule, thing, supporter, 0},
        {qv_xfn_cant_insert_into_non_container_rule, thing, supporter, 1},  // can't insert into what's not a container
        {qv_xfn_cant_insert_into_closed_containers_rule, thing, closed_box, 1},  // can't insert into closed containers
        {qv_xfn_cant_insert_into_closed_containers_rule, thing, supporter, 0},
        {qv_xfn_cant_eat_unless_edible_rule, thing, 0, 1},             // can't eat unless edible
        {qv_xfn_cant_enter_whats_not_enterable_rule, thing, 0, 1},     // can't enter what's not enterable
        {qv_xfn_cant_enter_closed_containers_rule, closed_box, 0, 1},  // can't enter closed containers
        {qv_xfn_cant_search_non_receptacle_rule, thing, 0, 1},         // can't search unless container or supporter
        {qv_xfn_cant_search_non_receptacle_rule, supporter, 0, 0},
        {qv_xfn_cant_search_closed_opaque_rule, closed_box, 0, 1},  // can't search closed opaque containers
    };
    // The actor is set once for all rows. The other variables are reset inside the loop, because
    // each rule call may change them.
    p.set_var(qv_var::actor, other);
    for (const case_row& c : cases) {
        // nouns also clears the second noun for single-noun rows, so a second noun left over from
        // a put or insert row cannot reach them.
        p.nouns(c.noun, c.second);
        // Self is cleared first, so the check after the call proves that the rule itself stored
        // the noun there.
        p.set_var(qv_var::self, 0);
        p.set_var(qv_var::action_requester, 0);
        // printed captures whatever the lambda writes. The empty string shows that refusals for
        // this actor stay silent, whether or not they decide.
        EXPECT_EQ(p.printed([&] { EXPECT_EQ(c.rule(p), c.decision) << c.noun; }), "");
        EXPECT_EQ(p.var(qv_var::self), c.noun);
        // With the player as requester, each rule gives 0, even in rows where it just refused.
        p.set_var(qv_var::action_requester, p.var(qv_var::player));
        EXPECT_EQ(c.rule(p), 0);
    }
    // With an open container as the second noun, neither the closed-container rule nor the
    // non-container rule refuses inserting the thing.
    if (open_box != 0) {
        p.nouns(thing, open_box);
        p.set_var(qv_var::action_requester, 0);
        EXPECT_EQ(qv_fn_cant_insert_into_closed_containers_rule(p), 0);
        EXPECT_EQ(qv_fn_cant_insert_into_non_container_rule(p), 0);
    }
}

// Both exceptions must return 0 and must leave self at 0. That places the exception check ahead of
// the step that would set self to the noun.
TEST(StandardActionRules, StoryExceptionsLetLightweightPeopleAndTheGearPass) {
    rules_process p;
    // A lightweight person must exist, since the exception is only reachable through one.
    const int32_t lightweight = p.find(qv_class::person, [&](int32_t o) { return p.has(o, qv_prop::lightweight); });
    ASSERT_NE(lightweight, 0);
    p.set_var(qv_var::actor, p.object_of(qv_class::person));
    p.set_var(qv_var::self, 0);
    p.nouns(lightweight);
    EXPECT_EQ(qv_fn_cant_take_other_people_rule(p), 0);
    EXPECT_EQ(p.var(qv_var::self), 0);  // the exception comes before the prologue
    // The same actor and self value carry over from the person case, so only the noun changes for
    // the component-parts rule.
    p.nouns(qv_obj::gear);
    EXPECT_EQ(qv_fn_cant_take_component_parts_rule(p), 0);
    EXPECT_EQ(p.var(qv_var::self), 0);
}

// Only children of the actor count as carried. Anything inside a carried box does not count, worn
// things drop out, and a non-person actor counts nothing.
TEST(StandardActionRules, CarriedThingsCountOnlyWhenHeldDirectlyAndNotWorn) {
    rules_process p;
    const int32_t player = p.var(qv_var::player);
    // The player is emptied first, so the count starts at 0 whatever the initial inventory holds.
    p.empty(player);
    p.set_var(qv_var::actor, player);
    EXPECT_EQ(qv_fn_count_things_carried_by_actor(p), 0);
    const int32_t a = p.find(qv_class::thing, [&](int32_t o) { return !qv_ofclass(p, o, qv_class::person); });
    // The condition o > a makes b a second, distinct thing after a in the class walk.
    const int32_t b = p.find(qv_class::thing, [&](int32_t o) { return o > a && !qv_ofclass(p, o, qv_class::person); });
    // The box must differ from both a and b, so that putting b inside it leaves three separate
    // objects.
    const int32_t box = p.find(qv_class::container, [&](int32_t o) { return o != a && o != b; });
    ASSERT_TRUE(a && b && box);
    qv_move(p, a, player);
    qv_move(p, box, player);
    // b is now held only through the box. The count below is therefore 2 (a and the box), not 3.
    qv_move(p, b, box);
    EXPECT_EQ(qv_fn_count_things_carried_by_actor(p), 2);
    // The count used for taking agrees with the plain count in this setup.
    EXPECT_EQ(qv_fn_count_things_carried_by_actor_for_taking(p), 2);
    // The wearable must have an entry for the worn property in its property table, so that give
    // can set it.
    const int32_t wearable = p.find(qv_class::thing, [&](int32_t o) {
        return o != a && o != b && o != box && qv_properties[o].address[qv_prop_number::worn] != 0;
    });
    if (wearable != 0) {
        qv_move(p, wearable, player);
        // a, the box and the wearable are held directly and none is worn, so the count is 3.
        EXPECT_EQ(qv_fn_count_things_carried_by_actor(p), 3);
        p.give(wearable, qv_prop::worn);
        // Giving worn to the wearable leaves it a child of the player but takes it out of the
        // count: 3 becomes 2.
        EXPECT_EQ(qv_fn_count_things_carried_by_actor(p), 2);
    }
    // Nothing is counted for an actor that is no person.
    p.set_var(qv_var::actor, box);
    EXPECT_EQ(qv_fn_count_things_carried_by_actor(p), 0);
}

// Anything directly on a supporter is counted, people included. The described-thing and
// other-than-player tests look only at things that are not the player and not scenery or
// undescribed.
TEST(StandardActionRules, ThingsOnASupporterAreCountedAndTested) {
    rules_process p;
    const int32_t table = p.object_of(qv_class::supporter);
    ASSERT_NE(table, 0);
    // The table is emptied first, so every count below starts from 0.
    p.empty(table);
    // Both nouns are the table, so the helpers that read the noun and the one that reads the
    // second noun all test the same supporter.
    p.nouns(table, table);
    EXPECT_EQ(qv_fn_count_things_on_receptacle(p, table), 0);
    EXPECT_EQ(qv_fn_some_described_thing_is_on_noun(p), 0);
    const int32_t player = p.var(qv_var::player);
    qv_move(p, player, table);
    EXPECT_EQ(qv_fn_count_things_on_receptacle(p, table), 1);  // a person on it counts
    // The putting count reads the second noun, which is the table, and agrees with the direct
    // count.
    EXPECT_EQ(qv_fn_count_things_on_second_noun_for_putting(p), 1);
    EXPECT_EQ(qv_fn_some_other_thing_than_player_is_on_noun(p), 0);  // but is not something else on it
    // The cup must be neither scenery nor undescribed. Otherwise it would be counted but would not
    // make the described-thing tests true.
    const int32_t cup = p.find(qv_class::thing, [&](int32_t o) {
        return o != table && !qv_ofclass(p, o, qv_class::person) && !p.has(o, qv_prop::scenery) &&
               !p.has(o, qv_prop::undescribed);
    });
    ASSERT_NE(cup, 0);
    qv_move(p, cup, table);
    // The player and the cup together give 2.
    EXPECT_EQ(qv_fn_count_things_on_receptacle(p, table), 2);
    EXPECT_EQ(qv_fn_some_described_thing_is_on_noun(p), 1);
    EXPECT_EQ(qv_fn_some_other_thing_than_player_is_on_noun(p), 1);
    // The searching helper sees the described cup just as the noun test does.
    EXPECT_EQ(qv_fn_described_thing_on_noun_for_searching(p), 1);
    // Only supporters have things on them.
    EXPECT_EQ(qv_fn_count_things_on_receptacle(p, p.object_of(qv_class::room)), 0);
}

// Calling the going-variables rule for another action must leave the phrase parameters, the
// block-value stack pointer and the process stack pointer exactly as they were.
TEST(StandardActionRules, RulesWithABodyKeepThePhraseWordsAndStack) {
    rules_process p;
    p.set_var(qv_var::current_action, qv_action::taking_inventory);
    p.set_var(qv_var::phrase_parameter_1, 11);
    p.set_var(qv_var::phrase_parameter_2, 22);
    // The block-value pointer is set to a known address, so any push the body fails to undo shows
    // as a difference below.
    p.set_var(qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
    const int32_t bvsp = p.var(qv_var::block_value_stack_pointer);
    // The process stack pointer is recorded as well. A body that pushes and does not pop would
    // change it.
    const int32_t sp = p->state.stack_pointer;
    EXPECT_EQ(qv_fn_standard_set_going_variables_rule(p), 0);  // not going: the body does nothing
    EXPECT_EQ(p.var(qv_var::phrase_parameter_1), 11);
    EXPECT_EQ(p.var(qv_var::phrase_parameter_2), 22);
    EXPECT_EQ(p.var(qv_var::block_value_stack_pointer), bvsp);
    EXPECT_EQ(p->state.stack_pointer, sp);
}

// The rule returns 0 and chooses no noun when the action is not entering, and also when the first
// person object, not the player, is the actor.
TEST(StandardActionRules, FindWhatToEnterActsOnlyForThePlayersEntering) {
    rules_process p;
    p.set_var(qv_var::actor, p.var(qv_var::player));
    p.set_var(qv_var::current_action, qv_action::taking);
    // The noun starts at 0, so any object the rule chose would show up in the checks.
    p.set_var(qv_var::noun, 0);
    EXPECT_EQ(qv_fn_find_what_to_enter_rule(p), 0);
    EXPECT_EQ(p.var(qv_var::noun), 0);
    p.set_var(qv_var::current_action, qv_action::entering);
    // The second call changes both the action and the actor, and puts the first person object in
    // the actor's place.
    p.set_var(qv_var::actor, p.object_of(qv_class::person));
    EXPECT_EQ(qv_fn_find_what_to_enter_rule(p), 0);
    EXPECT_EQ(p.var(qv_var::noun), 0);
}

// Entering makes the player the box's child. The location variable is not updated.
TEST(StandardActionRules, EnteringMovesTheActorIntoTheNounOnly) {
    rules_process p;
    const int32_t player = p.var(qv_var::player);
    const int32_t box = p.object_of(qv_class::container);
    ASSERT_NE(box, 0);
    const int32_t location = p.var(qv_var::location);
    p.set_var(qv_var::actor, player);
    p.nouns(box);
    // The rule returns 0 after the move, so it makes no decision.
    EXPECT_EQ(qv_fn_standard_entering_rule(p), 0);
    EXPECT_EQ(qv_parent(p, player), box);
    // The player becomes the box's first child, which holds here because the player is placed in
    // the box with no other child ahead of it.
    EXPECT_EQ(qv_child(p, box), player);
    // The location variable keeps the room it held before, even though the player is now inside
    // the box.
    EXPECT_EQ(p.var(qv_var::location), location);
}

// With nothing carried, the rule prints its line and returns 1, which ends the rulebook.
TEST(StandardActionRules, EmptyInventoryIsReportedAndStopsTheRulebook) {
    rules_process p;
    const int32_t player = p.var(qv_var::player);
    // The player is emptied first, so the rule's condition holds whatever the initial inventory
    // is.
    p.empty(player);
    p.set_var(qv_var::actor, player);
    // The value -1 can never be a decision, so a lambda that never ran could not pass as 0 or 1.
    int32_t decision = -1;
    // run returns the text printed while the lambda runs, and the next checks compare both the
    // decision and that text.
    const std::string text = p.run([&] { decision = qv_fn_print_empty_inventory_rule(p); });
    EXPECT_EQ(decision, 1);
    EXPECT_EQ(text, "You are carrying nothing.\n");
}

// Where the cup is held decides each refusal: held by another person, out of play, lying in the
// room, inside the box, or carried by the taker.
TEST(StandardActionRules, HoldersDecideTakingRemovingAndDroppingForAnotherActor) {
    rules_process p;
    // The taker must not be lightweight, and the owner is any other person.
    const int32_t taker = p.find(qv_class::person, [&](int32_t o) { return !p.has(o, qv_prop::lightweight); });
    const int32_t owner = p.find(qv_class::person, [&](int32_t o) { return o != taker; });
    const int32_t room = p.object_of(qv_class::room);
    const int32_t box = p.find(qv_class::container, [&](int32_t o) { return p.has(o, qv_prop::open); });
    // The cup is no person, container or supporter, and it is not stealable, scenery or fixed in
    // place. It has no component parent either, so only its holder and place can make a rule
    // refuse.
    const int32_t cup = p.find(qv_class::thing, [&](int32_t o) {
        return !qv_ofclass(p, o, qv_class::person) && !qv_ofclass(p, o, qv_class::container) &&
               !qv_ofclass(p, o, qv_class::supporter) && !p.has(o, qv_prop::stealable) && !p.has(o, qv_prop::scenery) &&
               !p.has(o, qv_prop::fixed_in_place) && qv_read_prop_value(p, o, qv_prop::component_parent) == 0;
    });
    ASSERT_TRUE(taker && owner && room && box && cup) << taker << owner << room << box << cup;
    qv_write_word(p, qv_addr::start_of_play_record, 4, 1);  // the initial situation is set up
    // Both people are moved into the same room, so the cup lying there is in the taker's room.
    qv_move(p, taker, room);
    qv_move(p, owner, room);
    p.set_var(qv_var::actor, taker);
    p.set_var(qv_var::action_requester, 0);
    // One slot per case, all zero, so any case that never ran would fail its check.
    int32_t outcomes[9] = {};
    // All calls run inside one capture, so the empty-text check below covers every rule at once.
    const std::string text = p.run([&] {
        // Held by another person: a possession of theirs.
        qv_move(p, cup, owner);
        p.nouns(cup);
        outcomes[0] = qv_fn_cant_take_peoples_possessions_rule(p);
        // Out of play.
        qv_move(p, cup, 0);
        outcomes[1] = qv_fn_cant_take_items_out_of_play_rule(p);
        // Lying in the room: none of these refuse, and taking moves it.
        qv_move(p, cup, room);
        // The four results are added, so a sum of 0 shows that none of them refused.
        outcomes[2] = qv_fn_cant_take_peoples_possessions_rule(p) + qv_fn_cant_take_items_out_of_play_rule(p) +
                      qv_fn_cant_take_what_youre_inside_rule(p) + qv_fn_cant_take_whats_already_taken_rule(p);
        // Removing it from a box that does not hold it.
        p.nouns(cup, box);
        // The cup lies in the room, not in the box, so removing it from the box is refused.
        outcomes[3] = qv_fn_cant_remove_whats_not_inside_rule(p);
        // Dropping what lies in the actor's room already, and what is not held.
        p.nouns(cup);
        // The cup already lies in the taker's room, so dropping it is refused as already dropped.
        // It is also refused as not held.
        outcomes[4] = qv_fn_cant_drop_whats_already_dropped_rule(p);
        outcomes[5] = qv_fn_cant_drop_whats_not_held_rule(p);
        // The actor inside the box cannot take the box.
        qv_move(p, taker, box);
        p.nouns(box);
        outcomes[6] = qv_fn_cant_take_what_youre_inside_rule(p);
        qv_move(p, taker, room);
        // Taken: carried now, so already taken, and no longer refused as not held.
        p.nouns(cup);
        // The return value is not checked. The move it makes is checked by the two rules below and
        // by the parent and child checks after the run.
        qv_fn_standard_taking_rule(p);
        outcomes[7] = qv_fn_cant_take_whats_already_taken_rule(p);
        // Once the cup is carried, the not-held rule gives 0.
        outcomes[8] = qv_fn_cant_drop_whats_not_held_rule(p);
    });
    EXPECT_EQ(text, "");
    EXPECT_EQ(outcomes[0], 1);
    EXPECT_EQ(outcomes[1], 1);
    EXPECT_EQ(outcomes[2], 0);
    EXPECT_EQ(outcomes[3], 1);
    EXPECT_EQ(outcomes[4], 1);
    EXPECT_EQ(outcomes[5], 1);
    EXPECT_EQ(outcomes[6], 1);
    EXPECT_EQ(outcomes[7], 1);
    EXPECT_EQ(outcomes[8], 0);
    // The cup ends as the taker's parent-linked child, and as its first child.
    EXPECT_EQ(qv_parent(p, cup), taker);
    EXPECT_EQ(qv_child(p, taker), cup);
}
