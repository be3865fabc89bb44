// The small rules outside any one place: XYZZY and the task list, the refusing
// containers, the ranger in a poor hiding place, people on supporters, and the
// meadow's two trails that stay shut until the map photos are combined.
#include <gtest/gtest.h>

#include <string>

#include "image/image.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "story_world_fixture.h"
#include "test_support.h"

// The history count given to w.past(37, n) decides the first-time XYZZY rule: with 1 it fires,
// hands the list to the player and prints its text, and with 2 it returns 0 and prints nothing.
TEST(StoryMisc, XyzzyHandsOverTheListOnceAndReadingItTakesTwoLooks) {
    StoryWorld w(qv_obj::meadow);
    // The player is in place, so that holders are answered.
    qv_write_word(w, qv_addr::start_of_play_record, 4, 1);
    auto run = qv_run_captured(w, [&] {
        // The starting score is kept so the last check can show that neither XYZZY nor reading the
        // list changes the score.
        const int32_t start = w.score();
        w.action(qv_action::xying);
        w.past(37, 1);
        EXPECT_EQ(qv_fn_instead_of_xying_for_the_first_time(w), 1);
        // An outcome of 2 is what every refusal in this file leaves, while the after rules further
        // down leave 1.
        EXPECT_EQ(w.outcome(), 2);
        EXPECT_EQ(qv_parent(w, qv_obj::task_list), qv_obj::yourself);
        EXPECT_NE(qv_take_story_text().find("a list of tasks.\n"), std::string::npos);

        // The second XYZZY meets no rule, and a dropped list stays where it lies.
        qv_move(w, qv_obj::task_list, qv_obj::meadow);
        // Raising the count to 2 is enough to make the rule decline, even with the list lying in
        // the meadow.
        w.past(37, 2);
        EXPECT_EQ(qv_fn_instead_of_xying_for_the_first_time(w), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::task_list), qv_obj::meadow);
        // An empty string shows that a declining rule prints nothing at all.
        EXPECT_EQ(qv_take_story_text(), "");

        // Not held: neither holding rule applies, whatever the counts say; the
        // catch-all asks the player to take it.
        w.action(qv_action::examining, qv_obj::task_list);
        // Both counts are set to 1 so the holding rules have a count they would accept; their
        // return of 0 then comes only from the list not being held.
        w.past(38, 1);
        w.past(39, 1);
        EXPECT_EQ(qv_fn_instead_of_examining_task_list_first(w), 0);
        EXPECT_EQ(qv_fn_instead_of_examining_task_list_again(w), 0);
        // The catch-all examining rule is the one that answers when the list is not held,
        // returning 1 with the take-it text.
        EXPECT_EQ(qv_fn_instead_of_examining_the_task_list(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You'll need to take it before you can read it.\n");

        // Held: the warning first, then the list itself.
        qv_move(w, qv_obj::task_list, qv_obj::yourself);
        EXPECT_EQ(qv_fn_instead_of_examining_task_list_first(w), 1);
        EXPECT_EQ(qv_fn_instead_of_examining_task_list_again(w), 0);
        EXPECT_EQ(qv_take_story_text(),
                  "It's a list of hints. If you look at it again, you'll see minor spoilers for the game.\n");
        // Moving both counts to 2 switches the answer from the first-look rule to the again rule,
        // which then prints the list.
        w.past(38, 2);
        w.past(39, 2);
        EXPECT_EQ(qv_fn_instead_of_examining_task_list_first(w), 0);
        EXPECT_EQ(qv_fn_instead_of_examining_task_list_again(w), 1);
        EXPECT_EQ(w.outcome(), 2);
        const std::string list = qv_take_story_text();
        // rfind with position 0 returns 0 only when the text starts with the prefix, so this
        // checks the opening line and one known entry rather than the whole list.
        EXPECT_EQ(list.rfind("Here are some things you can try: \n", 0), 0u) << list;
        EXPECT_NE(list.find("  Take down the drone"), std::string::npos) << list;
        EXPECT_EQ(w.score(), start);
    });
    expect_clean(run);
}

// Each refusal must return 1, leave outcome 2 and print exactly its text; the same rule must then
// return 0 once the actor is the ranger, so these refusals apply only to the player's own actions.
TEST(StoryMisc, RefusalsStopTheActionWithTheirText) {
    // Each case names the rule, the action with its noun and second noun (0 where the action takes
    // none), and the exact text expected.
    struct Case {
        int32_t rule, action, noun, second;
        const char* text;
    };
    const Case cases[] = {
        {qv_id_instead_of_taking_the_decal, qv_action::taking, qv_obj::decal, 0,
         "Peeling it off would be pointless.\n"},
        {qv_id_instead_of_taking_the_keys, qv_action::taking, qv_obj::keys, 0,
         "The keys are in the ignition, but you aren't about to steal the park ranger's car."},
        {qv_id_instead_of_inserting_into_knothole, qv_action::inserting_into, qv_obj::camera, qv_obj::knothole,
         "The knothole is much too small to contain most things.\n"},
        {qv_id_instead_of_inserting_into_pie, qv_action::inserting_into, qv_obj::camera, qv_obj::freshly_baked_pie,
         "The pie is too delicate to hide anything inside, big or small.\n"},
        {qv_id_instead_of_inserting_into_pocket, qv_action::inserting_into, qv_obj::camera, qv_obj::pocket,
         "The pocket is too small to be useful for carrying anything.\n"},
        {qv_id_instead_of_inserting_into_stomach, qv_action::inserting_into, qv_obj::camera, qv_obj::stomach,
         "It's your stomach.\n"},
        {qv_id_instead_of_inserting_into_unicorn, qv_action::inserting_into, qv_obj::camera, qv_obj::unicorn,
         "The unicorn costume isn't really useful for containing things.\n"},
        {qv_id_instead_of_inserting_ranger_into_lake, qv_action::inserting_into, qv_obj::park_ranger, qv_obj::lake,
         "He would drown. You need a non-violent way to keep him out of the way.\n"},
        {qv_id_instead_of_inserting_person_into_can, qv_action::inserting_into, qv_obj::park_ranger, qv_obj::trash_can,
         "That won't fit.\n"},
        {qv_id_instead_of_inserting_animal_into_can, qv_action::inserting_into, qv_obj::sheep, qv_obj::trash_can,
         "That won't fit.\n"},
        {qv_id_instead_of_titling, qv_action::titling, 0, 0, "That's the name of the game you are playing.\n"},
    };
    for (const Case& c : cases) {
        // The rule id is attached to any failure message so a failing row can be told apart.
        SCOPED_TRACE(c.rule);
        // A fresh world for each case keeps one refusal's moves and variables from reaching the
        // next.
        StoryWorld w;
        auto run = qv_run_captured(w, [&] {
            w.action(c.action, c.noun, c.second);
            EXPECT_EQ(qv_call_0(w, c.rule), 1);
            EXPECT_EQ(w.outcome(), 2);
            EXPECT_EQ(qv_take_story_text(), c.text);
            // Someone else doing it is not refused.
            qv_write_variable(w, qv_var::actor, qv_obj::park_ranger);
            EXPECT_EQ(qv_call_0(w, c.rule), 0);
        });
        expect_clean(run);
    }
}

// Each rule checks its nouns and not only the action: the wrong noun, the wrong container or an
// unworn thing makes it return 0.
TEST(StoryMisc, GuardsTellTheNounsApart) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        // The animal rule is for animals only; the ranger is a person but no animal.
        w.action(qv_action::inserting_into, qv_obj::park_ranger, qv_obj::trash_can);
        EXPECT_EQ(qv_fn_instead_of_inserting_animal_into_can(w), 0);
        // The lake refuses only the ranger.
        w.action(qv_action::inserting_into, qv_obj::camera, qv_obj::lake);
        EXPECT_EQ(qv_fn_instead_of_inserting_ranger_into_lake(w), 0);
        // Dropping is refused only for what the player wears.
        qv_move(w, qv_obj::slippers, qv_obj::yourself);
        w.action(qv_action::dropping, qv_obj::slippers);
        EXPECT_EQ(qv_fn_instead_of_dropping_worn_thing(w), 0);
        EXPECT_EQ(qv_take_story_text(), "");
        // Once WearObject makes them worn, the same dropping action is refused with its text.
        qv_fn_WearObject(w, qv_obj::slippers, qv_obj::yourself, 0);
        EXPECT_EQ(qv_fn_instead_of_dropping_worn_thing(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You can't drop something that you are wearing.\n");
    });
    expect_clean(run);
}

// The after rule for each container fires only when the ranger goes in; the rule returns 1 with
// outcome 1 and text that starts with the container's name, mentions the forest and ends with a
// newline.
TEST(StoryMisc, RangerInAPoorHidingPlaceAndPeopleOnSupporters) {
    struct Case {
        int32_t rule, container;
        const char* name;
    };
    const Case cases[] = {
        {qv_id_after_inserting_ranger_into_plane, qv_obj::plane, "plane"},
        {qv_id_after_inserting_the_ranger_into_the_tent, qv_obj::tent, "tent"},
        {qv_id_after_inserting_ranger_into_barrel, qv_obj::barrel, "barrel"},
        {qv_id_after_inserting_the_ranger_into_the_dam, qv_obj::dam, "dam"},
        {qv_id_after_inserting_ranger_into_unicorn, qv_obj::unicorn, "costume"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryWorld w;
        auto run = qv_run_captured(w, [&] {
            // indefinite_mode is read before the rule runs so the later check shows the rule
            // leaves it at the value it found.
            const int32_t mode = qv_read_variable(w, qv_var::indefinite_mode);
            w.action(qv_action::inserting_into, qv_obj::park_ranger, c.container);
            EXPECT_EQ(qv_call_0(w, c.rule), 1);
            EXPECT_EQ(w.outcome(), 1);
            EXPECT_EQ(qv_read_variable(w, qv_var::indefinite_mode), mode);
            const std::string text = qv_take_story_text();
            // The expected name is "costume" for the unicorn case, because the text names the
            // container that way and not by its object name.
            EXPECT_EQ(text.rfind(std::string("You put the ranger in the ") + c.name + ". ", 0), 0u) << text;
            EXPECT_NE(text.find("forest"), std::string::npos) << text;
            EXPECT_EQ(text.back(), '\n');
            // Another thing in the same container is no news.
            w.action(qv_action::inserting_into, qv_obj::camera, c.container);
            EXPECT_EQ(qv_call_0(w, c.rule), 0);
        });
        expect_clean(run);
    }

    // The supporter rules are checked in one world: the sheep fires both rules, the ranger only
    // the person rule, and a camera, or the tent as the destination, fires neither.
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::putting_on, qv_obj::sheep, qv_obj::first_map);
        EXPECT_EQ(qv_fn_after_putting_an_animal_on_a_supporter(w), 1);
        EXPECT_EQ(qv_fn_after_putting_a_person_on_a_supporter(w), 1);
        EXPECT_EQ(w.outcome(), 1);
        // Because both rules fire for the sheep, the same line is printed twice in a row.
        EXPECT_EQ(qv_take_story_text(),
                  "It's a tight fit, but they manage to sit on it.\nIt's a tight fit, but they manage to sit on it.\n");
        w.action(qv_action::putting_on, qv_obj::park_ranger, qv_obj::first_map);
        EXPECT_EQ(qv_fn_after_putting_an_animal_on_a_supporter(w), 0);
        EXPECT_EQ(qv_fn_after_putting_a_person_on_a_supporter(w), 1);
        w.action(qv_action::putting_on, qv_obj::camera, qv_obj::first_map);
        EXPECT_EQ(qv_fn_after_putting_a_person_on_a_supporter(w), 0);
        w.action(qv_action::putting_on, qv_obj::park_ranger, qv_obj::tent);
        EXPECT_EQ(qv_fn_after_putting_a_person_on_a_supporter(w), 0);
    });
    expect_clean(run);
}

TEST(StoryMisc, MeadowTrailsOpenOnlyOnceTheMapsAreCombined) {
    StoryWorld w(qv_obj::meadow);
    auto run = qv_run_captured(w, [&] {
        // w.going_to sets a destination, and slot 0 of the going frame is set to the meadow as the
        // room being left; the two rules then depend only on the map photos.
        w.going_to(qv_obj::campground);
        qv_write_word(w, qv_addr::memory_stack, qv_fn_MstVON(w, qv_action_data::going_frame, 0), qv_obj::meadow);
        for (const int32_t rule :
             {qv_id_instead_of_going_northwest_unmapped, qv_id_instead_of_going_southeast_unmapped}) {
            w.action(qv_action::going,
                     rule == qv_id_instead_of_going_northwest_unmapped ? qv_obj::northwest : qv_obj::southeast);
            // With the second map on the plateau and only the first held, the way is refused with
            // the plain text.
            qv_move(w, qv_obj::second_map, qv_obj::plateau);
            qv_move(w, qv_obj::first_map, qv_obj::yourself);
            EXPECT_EQ(qv_call_0(w, rule), 1);
            EXPECT_EQ(w.outcome(), 2);
            EXPECT_EQ(qv_take_story_text(), "You can't go that way right now.\n");

            // With both maps held but still apart, the rule still refuses (returns 1), this time
            // with a hint that the photos fit together.
            qv_move(w, qv_obj::second_map, qv_obj::yourself);
            EXPECT_EQ(qv_call_0(w, rule), 1);
            const std::string hint = qv_take_story_text();
            EXPECT_NE(hint.find("map photos fit together"), std::string::npos) << hint;

            // Putting the second map on the first counts as combined: the rule returns 0 and
            // prints nothing, so the going goes ahead.
            qv_move(w, qv_obj::second_map, qv_obj::first_map);
            EXPECT_EQ(qv_call_0(w, rule), 0);
            EXPECT_EQ(qv_take_story_text(), "");
        }
        // Northwest from elsewhere, or a way that leads nowhere, is not these rules' business.
        qv_move(w, qv_obj::second_map, qv_obj::plateau);
        w.action(qv_action::going, qv_obj::northwest);
        // Slot 0 names the plateau as the room being left, so the northwest rule declines even
        // though the maps are apart again.
        qv_write_word(w, qv_addr::memory_stack, qv_fn_MstVON(w, qv_action_data::going_frame, 0), qv_obj::plateau);
        EXPECT_EQ(qv_fn_instead_of_going_northwest_unmapped(w), 0);
        qv_write_word(w, qv_addr::memory_stack, qv_fn_MstVON(w, qv_action_data::going_frame, 0), qv_obj::meadow);
        // With the meadow as the start but 0 in slot 1 as the destination, the rule still
        // declines.
        qv_write_word(w, qv_addr::memory_stack, qv_fn_MstVON(w, qv_action_data::going_frame, 1), 0);
        EXPECT_EQ(qv_fn_instead_of_going_northwest_unmapped(w), 0);
        w.action(qv_action::going, qv_obj::southeast);
        EXPECT_EQ(qv_fn_instead_of_going_northwest_unmapped(w), 0);
    });
    expect_clean(run);
}

// Each order of combining is handled by its own rule, and either one must put the second map on
// the first, leave current_action as combining_with and set outcome 2.
TEST(StoryMisc, CombiningEitherWayPutsTheSecondMapOnTheFirst) {
    for (const int32_t rule :
         {qv_id_instead_of_combining_first_with_second, qv_id_instead_of_combining_second_with_first}) {
        SCOPED_TRACE(rule);
        StoryWorld w(qv_obj::meadow);
        qv_write_word(w, qv_addr::start_of_play_record, 4, 1);
        auto run = qv_run_captured(w, [&] {
            qv_move(w, qv_obj::first_map, qv_obj::yourself);
            qv_move(w, qv_obj::second_map, qv_obj::yourself);
            if (rule == qv_id_instead_of_combining_first_with_second)
                w.action(qv_action::combining_with, qv_obj::first_map, qv_obj::second_map);
            else
                w.action(qv_action::combining_with, qv_obj::second_map, qv_obj::first_map);
            EXPECT_EQ(qv_call_0(w, rule), 1);
            // The second map ends up inside the first map, which is the state the meadow rules
            // treat as combined.
            EXPECT_EQ(qv_parent(w, qv_obj::second_map), qv_obj::first_map);
            EXPECT_EQ(qv_read_variable(w, qv_var::current_action), qv_action::combining_with);
            EXPECT_EQ(w.outcome(), 2);
        });
        expect_clean(run);
    }
}
