// Puzzle rules of the canyon, plateau, summit, forest, campground and marsh, run
// directly against the initial world: each scoring deed scores once, and the
// objects end where the puzzle leaves them.
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "story_world_fixture.h"
#include "test_support.h"

TEST(StoryPuzzles, SprayingTheSunglassesScoresOnceAndDarkensThemForGood) {
    StoryWorld w(qv_obj::canyon);
    auto run = qv_run_captured(w, [&] {
        // MoveObject gives the player both the paint and the aviators, so the spraying rule has
        // both in hand.
        qv_fn_MoveObject(w, qv_obj::black_spray_paint, qv_obj::yourself, 0, 0);
        qv_fn_MoveObject(w, qv_obj::aviator_sunglasses, qv_obj::yourself, 0, 0);
        const int32_t start = w.score();
        w.action(qv_action::spraying_with, qv_obj::aviator_sunglasses, qv_obj::black_spray_paint);
        EXPECT_EQ(qv_fn_after_spraying_aviators_with_paint(w), 1);
        // The first spraying scores 4, removes the aviators from play (parent 0) and gives the
        // player dark sunglasses that are already worn.
        EXPECT_EQ(w.score(), start + 4);
        EXPECT_EQ(qv_parent(w, qv_obj::aviator_sunglasses), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::dark_sunglasses), qv_obj::yourself);
        EXPECT_EQ(qv_read_prop_value(w, qv_obj::dark_sunglasses, qv_prop::worn), 1);
        // The first message is thrown away so that the repeat's text can be compared on its own.
        qv_take_story_text();
        // A second spraying still returns 1 but only says it was done already, and the score stays
        // at start + 4.
        EXPECT_EQ(qv_fn_after_spraying_aviators_with_paint(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You already did that.\n");
        EXPECT_EQ(w.score(), start + 4);
    });
    expect_clean(run);
}

TEST(StoryPuzzles, AntsAndMicrophone) {
    StoryWorld w(qv_obj::canyon);
    auto run = qv_run_captured(w, [&] {
        const int32_t start = w.score();
        w.action(qv_action::frying_with, qv_obj::ants, qv_obj::aviator_sunglasses);
        // Frying twice both return 1, but the score rises by only 1 in total.
        EXPECT_EQ(qv_fn_instead_of_frying_ants_with_aviators(w), 1);
        EXPECT_EQ(qv_fn_instead_of_frying_ants_with_aviators(w), 1);
        EXPECT_EQ(w.score(), start + 1);
        qv_take_story_text();

        // Before the ants are fried: the hint once, then the repeat text.
        w.action(qv_action::attacking, qv_obj::microphone);
        EXPECT_EQ(qv_fn_instead_of_attacking_the_microphone(w), 1);
        // Attacking the microphone is answered with the hint once and with the repeat text after
        // that.
        EXPECT_EQ(qv_take_story_text(), "First you need to take the microphone.\n");
        EXPECT_EQ(qv_fn_instead_of_attacking_the_microphone(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You already did that.\n");
        w.action(qv_action::taking, qv_obj::microphone);
        EXPECT_EQ(qv_fn_instead_of_taking_the_microphone(w), 1);
        // Taking the microphone before the ants are fried is refused with a hint about the
        // reflector.
        EXPECT_NE(qv_take_story_text().find("You think of the reflector in the forest.\n"), std::string::npos);

        // Fried: the taking goes on as usual.
        qv_write_prop_value(w, qv_obj::ants, qv_prop::fried, 1);
        EXPECT_EQ(qv_fn_instead_of_taking_the_microphone(w), 0);
        // The microphone steps add nothing, so the score is still the single point from frying.
        EXPECT_EQ(w.score(), start + 1);
    });
    expect_clean(run);
}

TEST(StoryPuzzles, SlippersBecomeBootsOnlyWhenNotWorn) {
    StoryWorld w(qv_obj::canyon);
    auto run = qv_run_captured(w, [&] {
        // While the slippers are worn the rule refuses, and the bear traps stay on the plateau.
        qv_fn_WearObject(w, qv_obj::slippers, qv_obj::yourself, 0);
        w.action(qv_action::inserting_into, qv_obj::slippers, qv_obj::bear_traps);
        EXPECT_EQ(qv_fn_instead_of_inserting_slippers_into_traps(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You need to take them off before you do that.\n");
        EXPECT_EQ(qv_parent(w, qv_obj::bear_traps), qv_obj::plateau);

        // MoveObject leaves the slippers carried but no longer worn, and the rule now takes both
        // the slippers and the traps out of play, putting spiked boots on the plateau where the
        // traps were.
        qv_fn_MoveObject(w, qv_obj::slippers, qv_obj::yourself, 0, 0);
        EXPECT_EQ(qv_fn_instead_of_inserting_slippers_into_traps(w), 1);
        EXPECT_EQ(qv_parent(w, qv_obj::bear_traps), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::slippers), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::spiked_boots), qv_obj::plateau);
    });
    expect_clean(run);
}

TEST(StoryPuzzles, EachSnowballTargetScoresOnce) {
    StoryWorld w(qv_obj::canyon);
    auto run = qv_run_captured(w, [&] {
        const int32_t start = w.score();
        for (int round = 0; round < 2; ++round) {
            // A snowball is handed over again before each throw, so both throws are made with one
            // in hand.
            qv_fn_MoveObject(w, qv_obj::snowball, qv_obj::yourself, 0, 0);
            w.action(qv_action::throwing_at, qv_obj::snowball, qv_obj::drone);
            EXPECT_EQ(qv_fn_instead_of_throwing_snowball_at_drone(w), 1);
        }
        // Two hits on the drone add only 1 point, and the second throw gets the already-thrown
        // text.
        EXPECT_EQ(w.score(), start + 1);
        EXPECT_NE(qv_take_story_text().find("You've already thrown snow at it.\n"), std::string::npos);
        EXPECT_EQ(qv_parent(w, qv_obj::snowball), qv_obj::yourself);  // the second snowball is kept
    });
    expect_clean(run);
}

TEST(StoryPuzzles, ToppledOuthouseEmptiesIntoTheForestAndScoresOnce) {
    StoryWorld w(qv_obj::canyon);
    auto run = qv_run_captured(w, [&] {
        // The player object and the location variable are both set to the forest.
        qv_move(w, qv_obj::yourself, qv_obj::forest);
        qv_write_variable(w, qv_var::location, qv_obj::forest);
        qv_fn_MoveObject(w, qv_obj::park_ranger, qv_obj::outhouse, 0, 0);
        // The ranger is already marked counted before the push, and only the outhouse's count is
        // checked afterwards.
        qv_write_prop_value(w, qv_obj::park_ranger, qv_prop::counted, 1);
        const int32_t start = w.score();
        w.action(qv_action::pushing, qv_obj::outhouse);
        // With the ranger inside, the without-ranger rule declines and the with-ranger rule fires
        // for 5 points.
        EXPECT_EQ(qv_fn_after_pushing_outhouse_without_ranger(w), 0);
        EXPECT_EQ(qv_fn_after_pushing_outhouse_with_ranger(w), 1);
        EXPECT_EQ(w.score(), start + 5);
        // The outhouse, the ranger and the emergency button leave play, the catalog lands in the
        // forest, and a toppled outhouse takes the outhouse's place.
        EXPECT_EQ(qv_parent(w, qv_obj::outhouse), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::park_ranger), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::catalog), qv_obj::forest);
        EXPECT_EQ(qv_parent(w, qv_obj::emergency_button), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::toppled_outhouse), qv_obj::forest);
        // The outhouse is marked counted, which records that this score has been given.
        EXPECT_EQ(qv_read_prop_value(w, qv_obj::outhouse, qv_prop::counted), 1);
    });
    expect_clean(run);
}

TEST(StoryPuzzles, BirdhouseWarnsThenBringsTheBirdsThenBreaks) {
    StoryWorld w(qv_obj::canyon);
    auto run = qv_run_captured(w, [&] {
        qv_move(w, qv_obj::yourself, qv_obj::marsh);
        const int32_t start = w.score();
        w.action(qv_action::taking, qv_obj::birdhouse);
        // The three counts given to w.past(26..28, n) pick the birdhouse rule: at 1 the first-time
        // rule fires and the second-time rule declines.
        w.past(26, 1);
        w.past(27, 1);
        w.past(28, 1);
        EXPECT_EQ(qv_fn_instead_of_taking_birdhouse_first_time(w), 1);
        EXPECT_EQ(qv_fn_instead_of_taking_birdhouse_second_time(w), 0);
        w.past(26, 2);
        w.past(27, 2);
        w.past(28, 2);
        EXPECT_EQ(qv_fn_instead_of_taking_birdhouse_first_time(w), 0);
        EXPECT_EQ(qv_fn_instead_of_taking_birdhouse_second_time(w), 1);
        // The second take costs 2 points and brings birdseed and the flock into the marsh, while
        // the birdhouse itself stays there.
        EXPECT_EQ(w.score(), start - 2);
        EXPECT_EQ(qv_parent(w, qv_obj::birdhouse), qv_obj::marsh);
        EXPECT_EQ(qv_parent(w, qv_obj::birdseed), qv_obj::marsh);
        EXPECT_EQ(qv_parent(w, qv_obj::flock_of_birds), qv_obj::marsh);
        w.past(28, 3);
        // On the third take the birdhouse leaves play but the birdseed stays in the marsh.
        EXPECT_EQ(qv_fn_instead_of_taking_birdhouse_3rd_time_on(w), 1);
        EXPECT_EQ(qv_parent(w, qv_obj::birdhouse), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::birdseed), qv_obj::marsh);
    });
    expect_clean(run);
}
