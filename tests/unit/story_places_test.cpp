// Puzzle rules of the webcams, posture and hiding, the parking lot, the gondola,
// the river and desert and the cabin, run directly against the initial world.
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

// Each after-rule returns 1 only when its posture condition holds. Story text accumulates until
// qv_take_story_text drains it. Lying down from upright sets posture to kProne, leaves outcome 1
// and adds 5 to the score; standing up from prone takes the 5 back.
TEST(StoryPosture, LyingDownAndStandingUpScoreWhileTheStateLasts) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        int32_t start = w.score();
        w.action(qv_action::standing_up);
        // The player starts upright, so the prone variant returns 0 and the upright one refuses.
        EXPECT_EQ(qv_fn_after_standing_up_when_prone(w), 0);
        EXPECT_EQ(qv_fn_after_standing_up_when_upright(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You are already standing up.\n");
        w.action(qv_action::lying_down);
        EXPECT_EQ(qv_fn_after_lying_down_when_upright(w), 1);
        EXPECT_EQ(w.outcome(), 1);
        EXPECT_EQ(qv_read_prop_value(w, qv_obj::yourself, qv_prop::posture), qv_story::kProne);
        EXPECT_EQ(w.score(), start + 5);
        EXPECT_EQ(qv_fn_after_lying_down_when_upright(w), 0);
        EXPECT_EQ(qv_fn_after_lying_down_when_prone(w), 1);
        // Both reminders return 0. Here only the lying-low reminder adds a line; the hiding one
        // stays silent while the player is seen.
        EXPECT_EQ(qv_fn_every_turn_lying_low_reminder(w), 0);
        EXPECT_EQ(qv_fn_every_turn_hiding_reminder(w), 0);
        EXPECT_EQ(qv_take_story_text(),
                  "You drop your body to keep a low profile.\nYou are already down low.\nYou are on the ground.\n");
        w.action(qv_action::standing_up);
        EXPECT_EQ(qv_fn_after_standing_up_when_prone(w), 1);
        // The score is back at its start value, so the 5 points last only while the player is
        // prone.
        EXPECT_EQ(w.score(), start);
        EXPECT_EQ(qv_take_story_text(), "You stand up and are immediately more visible.\n");
    });
    expect_clean(run);
}

// Instead-rules that refuse return 1 and leave outcome 2, and each message names the command that
// gets out of the state.
TEST(StoryPosture, RefusalsNameTheWayOut) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::emerging);
        // Concealment starts as seen, so only the seen variant applies.
        EXPECT_EQ(qv_fn_after_emerging_when_unseen(w), 0);
        EXPECT_EQ(qv_fn_instead_of_emerging_when_seen(w), 1);
        EXPECT_EQ(w.outcome(), 2);
        EXPECT_EQ(qv_take_story_text(), "You're not hiding behind anything.\n");

        // Writes the player's concealment straight to kUnseen rather than going through a hiding
        // action.
        qv_fn_WriteGProperty(w, qv_kind::object, qv_obj::yourself, qv_prop::concealment, qv_story::kUnseen);
        EXPECT_EQ(qv_fn_instead_of_emerging_when_seen(w), 0);
        w.action(qv_action::hiding_behind, qv_obj::welcome_board);
        EXPECT_EQ(qv_fn_instead_of_hiding_behind_when_unseen(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "You are already hiding; you need to stop hiding (with unhide) before you hide somewhere else.\n");
        // The hiding reminder returns 0 but prints while the player is unseen.
        EXPECT_EQ(qv_fn_every_turn_hiding_reminder(w), 0);
        EXPECT_EQ(qv_take_story_text(), "You are hiding.\n");

        // Going: only into a room, and the posture refusal is its own.
        w.going_to(qv_obj::meadow);
        // going_to sets the destination room; the direction down is only the noun.
        w.action(qv_action::going, qv_obj::down);
        // The player is still upright here, so only the unseen rule refuses. Once prone, the prone
        // rule also returns 1.
        EXPECT_EQ(qv_fn_instead_of_going_when_prone(w), 0);
        EXPECT_EQ(qv_fn_instead_of_going_when_unseen(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "You have stop hiding (with unhide) before you move to another spot on the map.\n");
        qv_fn_WriteGProperty(w, qv_kind::object, qv_obj::yourself, qv_prop::posture, qv_story::kProne);
        EXPECT_EQ(qv_fn_instead_of_going_when_prone(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "You can't crawl between rooms. You have to get up (with stand) before moving to a new location.\n");
        // With a destination of 0, which is no room, neither going rule fires.
        w.going_to(0);
        EXPECT_EQ(qv_fn_instead_of_going_when_prone(w), 0);
        EXPECT_EQ(qv_fn_instead_of_going_when_unseen(w), 0);

        // Another person's action is never the player's.
        qv_write_variable(w, qv_var::actor, qv_obj::woolgrim_senior);
        w.action(qv_action::crawling);
        // The player is still prone and unseen, yet the rule returns 0 because the actor is not
        // the player.
        EXPECT_EQ(qv_fn_instead_of_crawling(w), 0);
        EXPECT_EQ(qv_take_story_text(), "");
    });
    expect_clean(run);
}

// Each refusal is called by its id through qv_call_0 on one shared world. A refusal must return 1,
// print its text exactly and leave outcome 2.
TEST(StoryWebcams, RefusalsOfSprayingAndTheAgainText) {
    struct Case {
        int32_t rule, action, noun, second;
        const char* text;
    };
    // In spraying_with the noun is what gets sprayed and the second is what it is sprayed with. So
    // the paint canister sprayed with the oil canister gets the oil refusal, and the oil canister
    // sprayed with paint gets the paint one.
    const Case cases[] = {
        {qv_id_instead_of_spraying_paint_with_paint, qv_action::spraying_with, qv_obj::black_spray_paint,
         qv_obj::black_spray_paint, "You can't spray the canister of paint with itself.\n"},
        {qv_id_instead_of_spraying_oil_on_unsprayable, qv_action::spraying_with, qv_obj::black_spray_paint,
         qv_obj::oil_canister, "There's no reason to oil that.\n"},
        {qv_id_instead_of_spraying_paint_on_unsprayable, qv_action::spraying_with, qv_obj::oil_canister,
         qv_obj::black_spray_paint,
         "Technically you could conceal just about anything with a coat of black paint, but you should use the "
         "canister's limited contents more wisely.\n"},
        {qv_id_instead_of_spraying_badly_the_paint, qv_action::spraying_badly, qv_obj::black_spray_paint, 0,
         "You can't just spray paint everywhere; spray something with the paint.\n"},
        {qv_id_instead_of_spraying_badly_sprayable, qv_action::spraying_badly, qv_obj::first_webcam, 0,
         "Not a bad idea, but you need to decide what to spray it with.\n"},
        {qv_id_instead_of_attacking_an_unsprayed_webcam, qv_action::attacking, qv_obj::first_webcam, 0,
         "You can't reach the webcam from here, and anything that you could throw at it wouldn't break the cage "
         "around it.\n"},
    };
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        for (const Case& c : cases) {
            w.action(c.action, c.noun, c.second);
            EXPECT_EQ(qv_call_0(w, c.rule), 1) << c.rule;
            EXPECT_EQ(qv_take_story_text(), c.text) << c.rule;
            EXPECT_EQ(w.outcome(), 2);
        }
        // A webcam may be sprayed with oil.
        w.action(qv_action::spraying_with, qv_obj::first_webcam, qv_obj::oil_canister);
        EXPECT_EQ(qv_fn_instead_of_spraying_paint_on_unsprayable(w), 0);
        EXPECT_EQ(qv_fn_instead_of_spraying_oil_on_unsprayable(w), 0);
        EXPECT_EQ(qv_fn_instead_of_attacking_a_sprayed_webcam(w), 0);
    });
    expect_clean(run);
}

// With past(6, 1) the first-webcam again-rule stays silent. With past(6, 2) it fires, sets self to
// the first webcam and prints its text with no trailing newline.
TEST(StoryWebcams, SprayingAgainPrintsTheAgainText) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::spraying_with, qv_obj::first_webcam, qv_obj::black_spray_paint);
        w.past(6, 1);
        EXPECT_EQ(qv_fn_instead_of_spraying_first_webcam_again(w), 0);
        w.past(6, 2);
        // The noun is the first webcam, so the second-webcam variant returns 0 here.
        EXPECT_EQ(qv_fn_instead_of_spraying_second_webcam_again(w), 0);
        EXPECT_EQ(qv_fn_instead_of_spraying_first_webcam_again(w), 1);
        EXPECT_EQ(qv_read_variable(w, qv_var::self), qv_obj::first_webcam);
        EXPECT_EQ(qv_take_story_text(), "It's already blacked out.");
    });
    expect_clean(run);
}

TEST(StoryWebcams, AWebcamCountsOnlyDirectlyInThePlace) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        EXPECT_EQ(qv_fn_some_webcam_is_directly_in(w, qv_obj::den), 1);  // the den
        // The trailhead: its webcam is inside the gondola.
        EXPECT_EQ(qv_fn_some_webcam_is_directly_in(w, qv_obj::trailhead), 0);
        // The parking lot has no webcam at all, and a room of 0 also gives 0.
        EXPECT_EQ(qv_fn_some_webcam_is_directly_in(w, qv_obj::parking_lot), 0);
        EXPECT_EQ(qv_fn_some_webcam_is_directly_in(w, 0), 0);
    });
    expect_clean(run);
}

// Which honking rule answers depends on the counts given to past for 12, 13 and 14. A count of 1
// gives a warning at no cost; 2, with the ranger moved into the lot, costs one point; 4 refuses at
// no further cost.
TEST(StoryParkingLot, HonkingWarnsThenCostsThenRefuses) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        int32_t start = w.score();
        w.action(qv_action::honking, qv_obj::horn);
        // Calls past with the same count for each of 12, 13 and 14.
        for (int32_t n : {12, 13, 14}) w.past(n, 1);
        EXPECT_EQ(qv_fn_instead_of_honking_horn_second_time(w), 0);
        EXPECT_EQ(qv_fn_instead_of_honking_horn_first_time(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "If you do that, you'll draw attention to yourself. But you can if you really want to.\n");
        for (int32_t n : {12, 13, 14}) w.past(n, 2);
        EXPECT_EQ(qv_fn_instead_of_honking_horn_first_time(w), 0);
        // At count 2 the first-time and third-time rules both return 0.
        EXPECT_EQ(qv_fn_instead_of_honking_horn_third_time_on(w), 0);
        qv_fn_MoveObject(w, qv_obj::park_ranger, qv_obj::parking_lot, 0, 0);  // the ranger out of the car
        EXPECT_EQ(qv_fn_instead_of_honking_horn_second_time(w), 1);
        EXPECT_EQ(qv_take_story_text(), "The horn rings throughout the park, drawing attention to you.\n");
        // The warning cost nothing; the second honk cost exactly 1.
        EXPECT_EQ(w.score(), start - 1);
        for (int32_t n : {12, 13, 14}) w.past(n, 4);
        EXPECT_EQ(qv_fn_instead_of_honking_horn_second_time(w), 0);
        EXPECT_EQ(qv_fn_instead_of_honking_horn_third_time_on(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You aren't going to do that again.\n");
        // The refusal leaves the score at start - 1.
        EXPECT_EQ(w.score(), start - 1);
    });
    expect_clean(run);
}

// The tucked-away wording is used while the uniform is not worn, and the pocket wording once it
// is. Taking and dropping both trigger the rule; eating does not.
TEST(StoryParkingLot, IdPhotoWordingFollowsTheUniform) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::dropping, qv_obj::id_photo);
        EXPECT_EQ(qv_fn_instead_of_taking_or_dropping_id_photo(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You don't have to use the ID; you'll just tuck it away.\n");
        // WearObject puts the uniform on the player, which switches the rule's wording.
        qv_fn_WearObject(w, qv_obj::uniform, qv_obj::yourself);
        w.action(qv_action::taking, qv_obj::id_photo);
        EXPECT_EQ(qv_fn_instead_of_taking_or_dropping_id_photo(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You don't have to use the ID; you'll just keep it in your pocket.\n");
        w.action(qv_action::eating, qv_obj::id_photo);
        EXPECT_EQ(qv_fn_instead_of_taking_or_dropping_id_photo(w), 0);
    });
    expect_clean(run);
}

// Both parts are in the player's hands first. Tying is accepted only as branch to moss; moss to
// branch returns 0.
TEST(StoryGondola, MossAndBranchMakeTheSuitOnTheFloor) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        qv_fn_MoveObject(w, qv_obj::patch_of_moss, qv_obj::yourself, 0, 0);
        qv_fn_MoveObject(w, qv_obj::branch, qv_obj::yourself, 0, 0);
        w.action(qv_action::tying_to, qv_obj::branch, qv_obj::patch_of_moss);
        EXPECT_EQ(qv_fn_instead_of_tying_moss_to_branch(w), 0);
        EXPECT_EQ(qv_fn_instead_of_tying_branch_to_moss(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You've made a ghillie suit.\n");
        // The suit appears where the player is, not in their inventory, and both parts leave play
        // with parent 0.
        EXPECT_EQ(qv_parent(w, qv_obj::ghillie_suit), qv_fn_LocationOf(w, qv_obj::yourself));
        EXPECT_NE(qv_parent(w, qv_obj::ghillie_suit), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::branch), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::patch_of_moss), 0);
    });
    expect_clean(run);
}

// Touching the chain only gets advice. Putting the gear on it makes the gondola mobile and removes
// the gear from play; anything else put on the chain is refused.
TEST(StoryGondola, GearOnTheChainSetsItRunningAndItFollowsThePlayer) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::touching, qv_obj::chain);
        EXPECT_EQ(qv_fn_instead_of_touching_the_chain(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "The chain itself is fine as it is.\n You just need to put another part on the chain.\n");
        w.action(qv_action::putting_on, qv_obj::gear, qv_obj::chain);
        EXPECT_EQ(qv_fn_instead_of_putting_non_gear_on_chain(w), 0);
        EXPECT_EQ(qv_fn_after_putting_the_gear_on_the_chain(w), 1);
        EXPECT_EQ(qv_read_prop_value(w, qv_obj::gondola, qv_prop::mobile), 1);
        // The gear is used up, so its parent becomes 0.
        EXPECT_EQ(qv_parent(w, qv_obj::gear), 0);
        qv_take_story_text();
        w.action(qv_action::putting_on, qv_obj::oil_canister, qv_obj::chain);
        EXPECT_EQ(qv_fn_instead_of_putting_non_gear_on_chain(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You can't put that on the chain.\n");

        // With the gondola mobile and the player heading west to the summit, each after-going rule
        // returns 0, prints nothing, and leaves the gondola in the room its name gives.
        w.going_to(qv_obj::summit);
        w.action(qv_action::going, qv_obj::west);
        EXPECT_EQ(qv_fn_after_going_to_the_trailhead(w), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::gondola), qv_obj::trailhead);
        EXPECT_EQ(qv_fn_after_going_to_the_summit(w), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::gondola), qv_obj::summit);
        EXPECT_EQ(qv_take_story_text(), "");
    });
    expect_clean(run);
}

// Where the tree starts, the refusal has nothing between "take" and the full stop. Once the tree
// is moved to the meadow, it adds "even though it has fallen down".
TEST(StoryRiverDesert, TreeRefusalsAndTouching) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::taking, qv_obj::gnawed_tree);
        EXPECT_EQ(qv_fn_instead_of_taking_the_gnawed_tree(w), 1);
        EXPECT_EQ(qv_take_story_text(), "It's much too large to take .\n");
        qv_fn_MoveObject(w, qv_obj::gnawed_tree, qv_obj::meadow, 0, 0);
        EXPECT_EQ(qv_fn_instead_of_taking_the_gnawed_tree(w), 1);
        EXPECT_EQ(qv_take_story_text(), "It's much too large to take even though it has fallen down.\n");

        w.action(qv_action::touching, qv_obj::sheep);
        // The sheep has its own touching rule; the goat's rule returns 0 for it.
        EXPECT_EQ(qv_fn_instead_of_touching_the_goat(w), 0);
        EXPECT_EQ(qv_fn_instead_of_touching_the_sheep(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You stroke it's body.\n");
        w.action(qv_action::touching, qv_obj::woolgrim_senior);
        // People get a separate refusal from animals.
        EXPECT_EQ(qv_fn_instead_of_touching_woolgrim_senior(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You can't just go around touching humanoid creatures for no reason.\n");
    });
    expect_clean(run);
}

// Any action on the hawk gets the bungling text followed by the bird flying off, and the hawk
// leaves play. Only the start of the text is compared.
TEST(StoryRiverDesert, BirdsVanishByTheDronesPresence) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::examining, qv_obj::hawk);
        EXPECT_EQ(qv_fn_instead_of_doing_something_to_the_hawk(w), 1);
        std::string text = qv_take_story_text();
        // rfind from position 0 can only match at the start, so this is a prefix check.
        EXPECT_EQ(text.rfind("You bungle your attempt to interact with the bird.\n\nThe bird flies upward", 0), 0u)
            << text;
        EXPECT_EQ(qv_parent(w, qv_obj::hawk), 0);

        // The eagle in the desert after the drone has gone: it flies away.
        qv_fn_RemoveFromPlay(w, qv_obj::drone);
        qv_fn_MoveObject(w, qv_obj::eagle, qv_obj::desert, 0, 0);
        qv_fn_WearObject(w, qv_obj::falconry_glove, qv_obj::yourself);
        w.action(qv_action::touching, qv_obj::eagle);
        EXPECT_EQ(qv_fn_instead_of_acting_on_eagle_on_tree(w), 0);
        // Even with the glove worn, the eagle flies away and leaves play.
        EXPECT_EQ(qv_fn_instead_of_acting_on_eagle_off_tree(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "You bungle your attempt to interact with the bird even though you're wearing the falconry "
                  "glove.\n\nIt flies away, probably for good. It wasn't important anyway.\n");
        EXPECT_EQ(qv_parent(w, qv_obj::eagle), 0);
    });
    expect_clean(run);
}

// The drone photographs the player only at past(16, 1), costing one point. At past(16, 2) the
// first-time rule is quiet and the examining rule answers, with no further cost.
TEST(StoryRiverDesert, TheDronesPhotographOnlyTheFirstTime) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        int32_t start = w.score();
        w.action(qv_action::examining, qv_obj::drone);
        w.past(16, 1);
        EXPECT_EQ(qv_fn_instead_of_acting_on_drone_first_time(w), 1);
        EXPECT_EQ(w.score(), start - 1);
        EXPECT_EQ(qv_take_story_text(), "The drone focuses its lens and you hear a click as it photographs you.\n");
        w.past(16, 2);
        EXPECT_EQ(qv_fn_instead_of_acting_on_drone_first_time(w), 0);
        EXPECT_EQ(qv_fn_instead_of_examining_the_drone(w), 1);
        EXPECT_EQ(w.score(), start - 1);
    });
    expect_clean(run);
}

// Outside the car there is nothing to drive. Once the car is in the parking lot and the player
// inside it, the inside rule refuses instead. ending_state stays 0, so the refusal does not end
// the story.
TEST(StoryCabin, DrivingNeedsTheCarAndWoolgrimSenior) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::driving);
        EXPECT_EQ(qv_fn_instead_of_driving_inside_car(w), 0);
        EXPECT_EQ(qv_fn_instead_of_driving_outside_car(w), 1);
        EXPECT_EQ(qv_take_story_text(), "There's nothing to drive.\n");
        qv_fn_MoveObject(w, qv_obj::car, qv_obj::parking_lot, 0, 0);
        qv_move(w, qv_obj::yourself, qv_obj::car);
        EXPECT_EQ(qv_fn_instead_of_driving_outside_car(w), 0);
        EXPECT_EQ(qv_fn_instead_of_driving_inside_car(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "The keys are in the ignition, but you aren't about to steal the park ranger's car.\n");
        EXPECT_EQ(qv_read_variable(w, qv_var::ending_state), 0);
    });
    expect_clean(run);
}

// StackFramingInitialise sets up the block value stack first, giving its pointer a known top to
// compare against. Each of the four rules returns 0 for this action and prints nothing, and the
// pointer ends where it began.
TEST(StoryWebcams, ShellsKeepTheBlockValueStack) {
    StoryWorld w;
    auto run = qv_run_captured(w, [&] {
        qv_fn_StackFramingInitialise(w);
        const int32_t top = qv_read_variable(w, qv_var::block_value_stack_pointer);
        w.action(qv_action::spraying_with, qv_obj::second_webcam, qv_obj::black_spray_paint);
        for (int32_t rule : {qv_id_after_spraying_first_webcam, qv_id_after_spraying_second_webcam,
                             qv_id_after_spraying_fifth_webcam, qv_id_instead_of_pushing_broadcast_again})
            EXPECT_EQ(qv_call_0(w, rule), 0) << rule;
        EXPECT_EQ(qv_read_variable(w, qv_var::block_value_stack_pointer), top);
        EXPECT_EQ(qv_take_story_text(), "");
    });
    expect_clean(run);
}
