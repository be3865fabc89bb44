// The staircase's rules run directly against the initial world: the welcome mat
// gives up the key once, the waters refuse to be drunk, the lavender leaves brew
// once into "lavender water", and muddy feet wash clean once.
#include <gtest/gtest.h>

#include <string>

#include "rules/rule_kit.h"
#include "image/image.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "story_world_fixture.h"
#include "test_support.h"

namespace {

// Pattern numbers of the two past-action tests on taking the mat.
constexpr int32_t kFirstTakingOfMat = 30;
// Passing 1 for both patterns marks a first taking, and passing 2 marks a later one. The two tests
// below set them that way.
constexpr int32_t kLaterTakingOfMat = 31;

// Prints the object's name through qv_fn_PSN__, after first draining any earlier text.
std::string name_of(qv_process* p, int32_t o) {
    qv_take_story_text();
    qv_fn_PSN__(p, o);
    return qv_take_story_text();
}

}  // namespace

TEST(StoryPuzzlesMat, FirstTakingOfTheMatGivesTheKeyAndLaterOnesAreRefused) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        const int32_t start = w.score();
        w.action(qv_action::taking, qv_obj::welcome_mat);
        // Both past-action patterns are set to 1, so the again rule stands aside and the
        // first-time rule fires.
        w.past(kFirstTakingOfMat, 1);
        w.past(kLaterTakingOfMat, 1);
        EXPECT_EQ(qv_fn_instead_of_taking_mat_again(w),
                  0);  // a first taking is not a later one
        EXPECT_EQ(qv_fn_instead_of_taking_mat_first_time(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "You lift it up and find a key, which you take. You'll ignore the mat from now on.\n");
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        EXPECT_EQ(qv_parent(w, qv_obj::key), qv_obj::yourself);
        // The key is now carried and the mat has left the world. The Instead rule still ends the
        // taking in failure.
        EXPECT_EQ(qv_parent(w, qv_obj::welcome_mat), 0);

        // A later taking (one stopped before the instead stage came first).
        w.past(kFirstTakingOfMat, 2);
        w.past(kLaterTakingOfMat, 2);
        // The key is put back on the staircase, so that a second key being handed over would show
        // up as its parent becoming yourself.
        qv_move(w, qv_obj::key, qv_obj::staircase);
        EXPECT_EQ(qv_fn_instead_of_taking_mat_first_time(w), 0);
        EXPECT_EQ(qv_fn_instead_of_taking_mat_again(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You're not going to lift it up again.\n");
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        EXPECT_EQ(qv_parent(w, qv_obj::key), qv_obj::staircase);  // no second key
        // Neither taking of the mat changes the score.
        EXPECT_EQ(w.score(), start);
    });
    expect_clean(run);
}

TEST(StoryPuzzlesMat, RulesApplyOnlyToTheirOwnActionAndNouns) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        struct Case {
            int32_t action, noun, second;
            int32_t (*rule)(qv_process*);
        };
        // In each case the action, a noun or the place differs from what the rule needs, so every
        // rule must return 0. The trailing notes give the reason where it is not the action or the
        // noun.
        const Case cases[] = {
            {qv_action::taking, qv_obj::welcome_mat, 0, qv_fn_instead_of_searching_the_mat},  // not searching
            {qv_action::searching, qv_obj::barrel, 0, qv_fn_instead_of_searching_the_mat},
            {qv_action::searching, qv_obj::welcome_mat, 0,
             qv_fn_instead_of_looking_under_the_mat},  // not looking under
            {qv_action::drinking, qv_obj::lake, 0, qv_fn_instead_of_drinking_the_water},
            {qv_action::drinking, qv_obj::water, 0, qv_fn_instead_of_drinking_the_barrel},
            {qv_action::drinking, qv_obj::water, 0, qv_fn_instead_of_drinking_in_river},  // not in the river
            {qv_action::drinking_with, qv_obj::water, qv_obj::camera, qv_fn_instead_of_drinking_with_straw},
            {qv_action::inserting_into, qv_obj::emetics, qv_obj::water, qv_fn_instead_of_inserting_emetics_into_barrel},
            {qv_action::inserting_into, qv_obj::emetics, qv_obj::barrel, qv_fn_after_inserting_leaves_into_barrel},
            {qv_action::inserting_into, qv_obj::lavender_leaves, qv_obj::barrel,
             qv_fn_instead_of_inserting_leaves_into_water},
            {qv_action::washing, qv_obj::feet, 0, qv_fn_instead_of_washing_feet_at_floodwater},  // no floodwater here
            {qv_action::washing, qv_obj::feet, 0, qv_fn_instead_of_washing_feet_at_lake},        // no lake here
            {qv_action::washing, qv_obj::camera, 0, qv_fn_instead_of_washing_feet_at_barrel},
            {qv_action::washing_with, qv_obj::camera, qv_obj::barrel, qv_fn_instead_of_washing_feet_with_something},
            {qv_action::pulling, qv_obj::barrel, 0, qv_fn_instead_of_pushing_the_barrel},
        };
        for (const Case& c : cases) {
            w.action(c.action, c.noun, c.second);
            EXPECT_EQ(c.rule(w), 0) << "action " << c.action << " noun " << c.noun;
        }
        // Another person's drinking is not the player's.
        qv_write_variable(w, qv_var::actor, qv_obj::park_ranger);
        w.action(qv_action::drinking, qv_obj::water);
        EXPECT_EQ(qv_fn_instead_of_drinking_the_water(w), 0);
        EXPECT_EQ(qv_take_story_text(), "");
    });
    expect_clean(run);
}

TEST(StoryPuzzlesMat, RefusalsOfDrinkingAndOfTheBarrel) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        struct Case {
            int32_t action, noun, second;
            int32_t (*rule)(qv_process*);
            const char* text;
        };
        const Case cases[] = {
            {qv_action::drinking, qv_obj::water, 0, qv_fn_instead_of_drinking_the_water,
             "You aren't going to drink the water.\n"},
            {qv_action::drinking, qv_obj::water, 0, qv_fn_instead_of_drinking_water, "You're not thirsty.\n"},
            {qv_action::drinking, qv_obj::lake, 0, qv_fn_instead_of_drinking_the_lake,
             "The water isn't clean enough.\n"},
            {qv_action::drinking, qv_obj::floodwater, 0, qv_fn_instead_of_drinking_the_floodwater,
             "The water isn't clean enough.\n"},
            {qv_action::drinking_with, qv_obj::water, qv_obj::drinking_straw, qv_fn_instead_of_drinking_with_straw,
             "You aren't going to do that.\n"},
            {qv_action::inserting_into, qv_obj::emetics, qv_obj::barrel, qv_fn_instead_of_inserting_emetics_into_barrel,
             "Those would only help Woolgrim vomit up whatever else you might put in the water.\n"},
            {qv_action::pushing, qv_obj::barrel, 0, qv_fn_instead_of_pushing_the_barrel,
             "You think about pouring the barrel out into the meadow, but that would only make more of a mess.\n"},
        };
        const int32_t start = w.score();
        for (const Case& c : cases) {
            w.action(c.action, c.noun, c.second);
            // Clears the word at latest_rule_result before each rule, so that the failure seen
            // afterwards comes from this case's rule.
            qv_write_word(w, qv_addr::latest_rule_result, 0, 0);
            EXPECT_EQ(c.rule(w), 1);
            EXPECT_EQ(qv_take_story_text(), c.text);
            EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
            // After each refusal, self holds that case's noun.
            EXPECT_EQ(qv_read_variable(w, qv_var::self), c.noun);
        }
        // The emetics end in the trash can, and none of the refusals scores.
        EXPECT_EQ(qv_parent(w, qv_obj::emetics), qv_obj::trash_can);
        EXPECT_EQ(w.score(), start);

        // Drinking anything at all while standing in the river.
        w.action(qv_action::drinking, qv_obj::gnawed_tree);
        // The noun is a tree, so it is standing in the river that makes this rule fire, not the
        // thing drunk.
        qv_move(w, qv_obj::yourself, qv_obj::river);
        EXPECT_EQ(qv_fn_instead_of_drinking_in_river(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You aren't going to do that.\n");
    });
    expect_clean(run);
}

TEST(StoryPuzzlesMat, LeavesBrewOnceAndRenameOnlyTheWater) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        // The heap and the block-value stack pointer are set up first, because the brew copies new
        // text into the water's name.
        qv_fn_HeapInitialise(w);
        qv_write_variable(w, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
        // The water's name starts out plain, so the rename below can be seen.
        ASSERT_EQ(name_of(w, qv_obj::water), "water");
        const int32_t start = w.score();
        // The leaves are put in the barrel by hand, as the inserting would do before its After
        // rule runs.
        qv_fn_MoveObject(w, qv_obj::lavender_leaves, qv_obj::barrel, 0, 0);
        w.action(qv_action::inserting_into, qv_obj::lavender_leaves, qv_obj::barrel);
        EXPECT_EQ(qv_fn_after_inserting_leaves_into_barrel(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "The leaves dissolve in the water, making a relaxing brew. That will slow Woolgrim Senior down.\n");
        EXPECT_EQ(w.outcome(), QV_OUTCOME_SUCCESS);
        // The brew is worth 5 points, and the leaves leave the world.
        EXPECT_EQ(w.score(), start + 5);
        EXPECT_EQ(qv_parent(w, qv_obj::lavender_leaves), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::water), qv_obj::barrel);
        // Only the water takes the new name. The barrel, the lake and the leaves keep theirs.
        EXPECT_EQ(name_of(w, qv_obj::water), "lavender water");
        EXPECT_EQ(name_of(w, qv_obj::barrel), "barrel");
        EXPECT_EQ(name_of(w, qv_obj::lake), "lake");
        EXPECT_EQ(name_of(w, qv_obj::lavender_leaves), "lavender leaves");
        // The constant text itself is untouched by the copy.
        qv_fn_TEXT_TY_Say(w, qv_addr::text_lavender_water);
        EXPECT_EQ(qv_take_story_text(), "lavender water");
    });
    expect_clean(run);
}

TEST(StoryPuzzlesMat, MuddyFeetWashCleanOnceWithAnyThing) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        qv_write_prop_value(w, qv_obj::feet, qv_prop::muddy, 1);
        const int32_t start = w.score();
        // Washing with the camera works as well as with water, because this rule looks only at the
        // feet.
        w.action(qv_action::washing_with, qv_obj::feet, qv_obj::camera);  // no water in it at all
        EXPECT_EQ(qv_fn_instead_of_washing_feet_with_something(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "You safely scoop out some water and wash your feet. That will stop you tracking mud around, but "
                  "you should still get rid of the mud puddle entirely.\n");
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        EXPECT_EQ(qv_read_prop_value(w, qv_obj::feet, qv_prop::muddy), 0);
        // Cleaning the feet sets muddy to 0 and is worth 1 point.
        EXPECT_EQ(w.score(), start + 1);

        w.action(qv_action::washing_with, qv_obj::feet, qv_obj::barrel);
        EXPECT_EQ(qv_fn_instead_of_washing_feet_with_something(w), 1);
        // With the feet already clean, the second wash neither scores nor changes anything.
        EXPECT_EQ(qv_take_story_text(), "Your feet are already clean.\n");
        EXPECT_EQ(w.score(), start + 1);
    });
    expect_clean(run);
}

// The hand-overs run the other action through all its stages.
TEST(StoryPuzzlesMat, SearchingOrLookingUnderTheMatTakesIt) {
    // Each action gets a fresh world, because the key can be found only once and the mat then
    // leaves the world.
    for (int32_t action : {qv_action::searching, qv_action::looking_under}) {
        StoryWorld w(qv_obj::staircase);
        auto run = qv_run_captured(w, [&] {
            w.action(action, qv_obj::welcome_mat);
            const int32_t rule = action == qv_action::searching ? qv_fn_instead_of_searching_the_mat(w)
                                                                : qv_fn_instead_of_looking_under_the_mat(w);
            EXPECT_EQ(rule, 1);
            // find is used because the taking that is handed over prints its own text among
            // whatever else the stages print.
            EXPECT_NE(qv_take_story_text().find(
                          "You lift it up and find a key, which you take. You'll ignore the mat from now on.\n"),
                      std::string::npos);
            EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
            EXPECT_EQ(qv_parent(w, qv_obj::key), qv_obj::yourself);
            EXPECT_EQ(qv_parent(w, qv_obj::welcome_mat), 0);
        });
        expect_clean(run);
    }
}

TEST(StoryPuzzlesMat, DrinkingTheBarrelOrWashingFeetHereTurnsToTheWater) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        // Drinking the barrel is turned into drinking the water, and that gives the water's
        // refusal.
        w.action(qv_action::drinking, qv_obj::barrel);
        EXPECT_EQ(qv_fn_instead_of_drinking_the_barrel(w), 1);
        EXPECT_NE(qv_take_story_text().find("You aren't going to drink the water.\n"), std::string::npos);
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);

        // The feet carried, so that the washing tried can touch them.
        qv_move(w, qv_obj::feet, qv_obj::yourself);
        qv_write_prop_value(w, qv_obj::feet, qv_prop::muddy, 1);
        const int32_t start = w.score();
        w.action(qv_action::washing, qv_obj::feet);
        // The floodwater rule stands aside because there is no floodwater here, so the barrel rule
        // does the washing.
        EXPECT_EQ(qv_fn_instead_of_washing_feet_at_floodwater(w),
                  0);  // no floodwater here
        EXPECT_EQ(qv_fn_instead_of_washing_feet_at_barrel(w), 1);
        EXPECT_NE(qv_take_story_text().find("You safely scoop out some water"), std::string::npos);
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        EXPECT_EQ(qv_read_prop_value(w, qv_obj::feet, qv_prop::muddy), 0);
        // The wash cleans the feet and scores 1, the same as washing with something.
        EXPECT_EQ(w.score(), start + 1);
    });
    expect_clean(run);
}

TEST(StoryPuzzlesMat, LeavesPutIntoTheWaterGoIntoTheBarrelAndBrew) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        qv_fn_HeapInitialise(w);
        qv_write_variable(w, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
        const int32_t start = w.score();
        // The leaves are carried rather than put in the barrel, because this Instead rule moves
        // them itself.
        qv_fn_MoveObject(w, qv_obj::lavender_leaves, qv_obj::yourself, 0, 0);
        w.action(qv_action::inserting_into, qv_obj::lavender_leaves, qv_obj::water);
        EXPECT_EQ(qv_fn_instead_of_inserting_leaves_into_water(w), 1);
        EXPECT_NE(qv_take_story_text().find("The leaves dissolve in the water"), std::string::npos);
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        EXPECT_EQ(qv_parent(w, qv_obj::lavender_leaves), 0);
        // Putting the leaves into the water gives the same brew and the same 5 points as the After
        // rule, but the action itself ends in failure.
        EXPECT_EQ(w.score(), start + 5);
    });
    expect_clean(run);
}

// The constant texts that rules copy into the world's text properties say what
// those rules mean them to say.
TEST(StoryPuzzlesMat, ConstantTextsCopiedByRulesSayTheirOwnWords) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        const struct {
            int32_t address;
            const char* text;
        } cases[] = {
            {qv_addr::text_lavender_water, "lavender water"},
            {qv_addr::text_plain_sheep, "It's a sheep."},
            {qv_addr::text_lever_pulled, "You pulled it earlier to open the gate."},
            {qv_addr::text_ranger_woken,
             "You've woken him for good. He's quaking in fear and wants to report you to park management. You'd "
             "best get rid of him."},
            {qv_addr::text_ranger_passed_out, "He's passed out."},
            {qv_addr::text_binnokite_eating, "It's eating from the trash can."},
            {qv_addr::text_senior_cabin,
             "It's Woolgrim Senior's cabin. He has been planning to broadcast himself on TV all along."},
        };
        // Each constant text is printed straight from its address, with the captured text drained
        // first so that only its own words are compared.
        for (const auto& c : cases) {
            qv_take_story_text();
            qv_fn_TEXT_TY_Say(w, c.address);
            EXPECT_EQ(qv_take_story_text(), c.text) << "at " << c.address;
        }
    });
    expect_clean(run);
}
