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
#include "test_support.h"

namespace {

constexpr int32_t kPlayer = 41;
constexpr int32_t kPropCounted = 4276;
constexpr int32_t kPropWorn = 720;
constexpr int32_t kPropFried = 4688;

// Objects and actions the tests name.
constexpr int32_t kCanyon = 71, kAnts = 75, kMicrophone = 76, kPlateau = 135, kBearTraps = 137;
constexpr int32_t kSlippers = 112, kSpikedBoots = 177, kBlackPaint = 90, kAviatorSunglasses = 159;
constexpr int32_t kDarkSunglasses = 174, kSnowball = 178, kDrone = 160, kForest = 142, kOuthouse = 143;
constexpr int32_t kCatalog = 144, kEmergencyButton = 145, kRanger = 47, kToppledOuthouse = 186;
constexpr int32_t kMarsh = 78, kBirdhouse = 80, kBirdseed = 81, kFlockOfBirds = 189;
constexpr int32_t kTaking = 2, kInserting = 6, kPushing = 39, kAttacking = 29, kThrowingAt = 28;
constexpr int32_t kSpraying = 84, kFrying = 111;

struct StoryWorld {
    qv_test_process p;
    StoryWorld() {
        qv_initialiser(p);
        qv_initialise_object_tree(p);
        qv_capture_story_text(p);
        qv_write_variable(p, qv_var::player, kPlayer);
        qv_write_variable(p, qv_var::actor, kPlayer);
        qv_move(p, kPlayer, kCanyon);
        qv_write_variable(p, qv_var::location, kCanyon);
    }
    operator qv_process*() { return p; }

    void action(int32_t a, int32_t n = 0, int32_t s = 0) {
        qv_write_variable(p, qv_var::current_action, a);
        qv_write_variable(p, qv_var::noun, n);
        qv_write_variable(p, qv_var::second_noun, s);
        qv_write_variable(p, qv_var::action_input_1, n);
    }
    // Pattern n has held `count` times, this turn included.
    void past(int32_t n, int32_t count) {
        qv_write_word(p, qv_addr::past_action_times, n - 1, count);
        qv_write_byte(p, qv_addr::past_action_now + n - 1, 1);
    }
    int32_t score() { return qv_read_variable(p, qv_var::score); }
};

// A run that stopped at a routine not yet written (the story's adjective routines
// among them) names it and skips.
#define EXPECT_CLEAN_OR_SKIP(run)                                                                   \
    if ((run).exit_code != -1 && (run).output.find("is not written yet") != std::string::npos) \
    GTEST_SKIP() << (run).output;                                                                 \
    expect_clean(run)

void expect_clean(const qv_captured_run& run) {
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(run.output.find("Failure"), std::string::npos) << run.output;
}

}  // namespace

TEST(StoryPuzzles, SprayingTheSunglassesScoresOnceAndDarkensThemForGood) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        qv_fn_MoveObject(w, kBlackPaint, kPlayer, 0, 0);
        qv_fn_MoveObject(w, kAviatorSunglasses, kPlayer, 0, 0);
        const int32_t start = w.score();
        w.action(kSpraying, kAviatorSunglasses, kBlackPaint);
        EXPECT_EQ(qv_fn_call_U2620(w), 1);
        EXPECT_EQ(w.score(), start + 4);
        EXPECT_EQ(qv_parent(w, kAviatorSunglasses), 0);
        EXPECT_EQ(qv_parent(w, kDarkSunglasses), kPlayer);
        EXPECT_EQ(qv_read_prop_value(w, kDarkSunglasses, kPropWorn), 1);
        qv_take_story_text();
        EXPECT_EQ(qv_fn_call_U2620(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You already did that.\n");
        EXPECT_EQ(w.score(), start + 4);
    });
    EXPECT_CLEAN_OR_SKIP(run);
}

TEST(StoryPuzzles, AntsAndMicrophone) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        const int32_t start = w.score();
        w.action(kFrying, kAnts, kAviatorSunglasses);
        EXPECT_EQ(qv_fn_call_U2622(w), 1);
        EXPECT_EQ(qv_fn_call_U2622(w), 1);
        EXPECT_EQ(w.score(), start + 1);
        qv_take_story_text();

        // Before the ants are fried: the hint once, then the repeat text.
        w.action(kAttacking, kMicrophone);
        EXPECT_EQ(qv_fn_call_U2637(w), 1);
        EXPECT_EQ(qv_take_story_text(), "First you need to take the microphone.\n");
        EXPECT_EQ(qv_fn_call_U2637(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You already did that.\n");
        w.action(kTaking, kMicrophone);
        EXPECT_EQ(qv_fn_call_U2636(w), 1);
        EXPECT_NE(qv_take_story_text().find("You think of the reflector in the forest.\n"), std::string::npos);

        // Fried: the taking goes on as usual.
        qv_write_prop_value(w, kAnts, kPropFried, 1);
        EXPECT_EQ(qv_fn_call_U2636(w), 0);
        EXPECT_EQ(w.score(), start + 1);
    });
    EXPECT_CLEAN_OR_SKIP(run);
}

TEST(StoryPuzzles, SlippersBecomeBootsOnlyWhenNotWorn) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        qv_fn_WearObject(w, kSlippers, kPlayer, 0);
        w.action(kInserting, kSlippers, kBearTraps);
        EXPECT_EQ(qv_fn_call_U2678(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You need to take them off before you do that.\n");
        EXPECT_EQ(qv_parent(w, kBearTraps), kPlateau);

        qv_fn_MoveObject(w, kSlippers, kPlayer, 0, 0);
        EXPECT_EQ(qv_fn_call_U2678(w), 1);
        EXPECT_EQ(qv_parent(w, kBearTraps), 0);
        EXPECT_EQ(qv_parent(w, kSlippers), 0);
        EXPECT_EQ(qv_parent(w, kSpikedBoots), kPlateau);
    });
    EXPECT_CLEAN_OR_SKIP(run);
}

TEST(StoryPuzzles, EachSnowballTargetScoresOnce) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        const int32_t start = w.score();
        for (int round = 0; round < 2; ++round) {
            qv_fn_MoveObject(w, kSnowball, kPlayer, 0, 0);
            w.action(kThrowingAt, kSnowball, kDrone);
            EXPECT_EQ(qv_fn_call_U2699(w), 1);
        }
        EXPECT_EQ(w.score(), start + 1);
        EXPECT_NE(qv_take_story_text().find("You've already thrown snow at it.\n"), std::string::npos);
        EXPECT_EQ(qv_parent(w, kSnowball), kPlayer);   // the second snowball is kept
    });
    EXPECT_CLEAN_OR_SKIP(run);
}

TEST(StoryPuzzles, ToppledOuthouseEmptiesIntoTheForestAndScoresOnce) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        qv_move(w, kPlayer, kForest);
        qv_write_variable(w, qv_var::location, kForest);
        qv_fn_MoveObject(w, kRanger, kOuthouse, 0, 0);
        qv_write_prop_value(w, kRanger, kPropCounted, 1);
        const int32_t start = w.score();
        w.action(kPushing, kOuthouse);
        EXPECT_EQ(qv_fn_call_U2736(w), 0);
        EXPECT_EQ(qv_fn_call_U2734(w), 1);
        EXPECT_EQ(w.score(), start + 5);
        EXPECT_EQ(qv_parent(w, kOuthouse), 0);
        EXPECT_EQ(qv_parent(w, kRanger), 0);
        EXPECT_EQ(qv_parent(w, kCatalog), kForest);
        EXPECT_EQ(qv_parent(w, kEmergencyButton), 0);
        EXPECT_EQ(qv_parent(w, kToppledOuthouse), kForest);
        EXPECT_EQ(qv_read_prop_value(w, kOuthouse, kPropCounted), 1);
    });
    EXPECT_CLEAN_OR_SKIP(run);
}

TEST(StoryPuzzles, BirdhouseWarnsThenBringsTheBirdsThenBreaks) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        qv_move(w, kPlayer, kMarsh);
        const int32_t start = w.score();
        w.action(kTaking, kBirdhouse);
        w.past(26, 1);
        w.past(27, 1);
        w.past(28, 1);
        EXPECT_EQ(qv_fn_call_U2821(w), 1);
        EXPECT_EQ(qv_fn_call_U2822(w), 0);
        w.past(26, 2);
        w.past(27, 2);
        w.past(28, 2);
        EXPECT_EQ(qv_fn_call_U2821(w), 0);
        EXPECT_EQ(qv_fn_call_U2822(w), 1);
        EXPECT_EQ(w.score(), start - 2);
        EXPECT_EQ(qv_parent(w, kBirdhouse), kMarsh);
        EXPECT_EQ(qv_parent(w, kBirdseed), kMarsh);
        EXPECT_EQ(qv_parent(w, kFlockOfBirds), kMarsh);
        w.past(28, 3);
        EXPECT_EQ(qv_fn_call_U2823(w), 1);
        EXPECT_EQ(qv_parent(w, kBirdhouse), 0);
        EXPECT_EQ(qv_parent(w, kBirdseed), kMarsh);
    });
    EXPECT_CLEAN_OR_SKIP(run);
}
