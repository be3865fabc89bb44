// The darkroom and the crawlspace, their rules run directly against the initial
// world: the camera upgrades score once, the red light replaces the putting
// report, the photo notes come on the third look, and the room's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "rules/rule_kit.h"
#include "image/image.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "story_world_fixture.h"
#include "test_support.h"
#include "world/world.h"

namespace {

// Runs the rule routine with the given id through qv_call_0 and hands back its answer; in these
// tests 1 comes with the rule's text and 0 comes with no text at all, so 0 is read as the rule
// standing aside.
int32_t rule(qv_process* proc, int32_t id) { return qv_call_0(proc, id); }

// The story world with the player positioned, as in play, so that the holder and
// wearer queries answer from the tree.
struct DarkroomWorld : StoryWorld {
    // Every test builds its own world this way, and the looping tests build one per case, so
    // scores, counted flags and worn flags set by one check never reach another.
    explicit DarkroomWorld(int32_t room) : StoryWorld(room) {
        // The positioned word is set to 1 before any rule runs, because the rules under test ask
        // who holds or wears an object and those answers come from the tree only once the player
        // is positioned.
        qv_write_word(p, qv_addr::start_of_play_record, qv_world::positioned_word, 1);
    }
};

}  // namespace

// The adjuster rule acts yet ends with a failure outcome; it takes the adjuster out of play, adds
// 2 to the score and sets counted, and a repeat after counted is 1 adds nothing.
TEST(StoryDarkroom, FlashAdjusterIsFixedForGoodAndScoresOnce) {
    DarkroomWorld w(qv_obj::darkroom);
    // The body runs inside qv_run_captured, and the run it returns goes to expect_clean after the
    // lambda ends, as in every test here.
    auto run = qv_run_captured(w, [&] {
        qv_fn_MoveObject(w, qv_obj::camera, qv_obj::yourself, 0, 0);
        qv_fn_MoveObject(w, qv_obj::flash_adjuster, qv_obj::yourself, 0, 0);
        const int32_t start = w.score();
        w.action(qv_action::putting_on, qv_obj::flash_adjuster, qv_obj::camera);
        // Rules are called one at a time, not through the action's rulebook, so the test can show
        // that the general camera rule answers 0 for the adjuster before the adjuster rule claims
        // it with 1.
        EXPECT_EQ(rule(w, qv_id_instead_of_putting_other_on_camera),
                  0);  // the other things-on-the-camera rule stands aside
        EXPECT_EQ(rule(w, qv_id_instead_of_putting_adjuster_on_camera), 1);
        // The outcome is QV_OUTCOME_FAILURE even though the adjuster is fixed; every instead rule
        // in this file that acts leaves this same outcome.
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        const std::string text = qv_take_story_text();
        // rfind from position 0 can only match at the start, so the text must open with the fixed
        // sentence and its blank line; that part has 2 newlines, and the count of 3 with a final
        // newline allows exactly one more line.
        EXPECT_EQ(text.rfind("You permanently affix the device your camera.\n\n", 0), 0u) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;  // one more paragraph after the gap
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(w.score(), start + 2);
        // Parent 0 means the adjuster has left the object tree, while the camera stays with the
        // player.
        EXPECT_EQ(qv_parent(w, qv_obj::flash_adjuster), 0);
        EXPECT_EQ(qv_parent(w, qv_obj::camera), qv_obj::yourself);
        EXPECT_EQ(qv_read_prop_value(w, qv_obj::flash_adjuster, qv_prop::counted), 1);

        // Brought back into play by other means, it can be fixed again but scores no more.
        qv_fn_MoveObject(w, qv_obj::flash_adjuster, qv_obj::yourself, 0, 0);
        // The action state from the first fixing still stands, so the rule acts again and removes
        // the adjuster, but with counted already 1 the score holds at start + 2.
        EXPECT_EQ(rule(w, qv_id_instead_of_putting_adjuster_on_camera), 1);
        EXPECT_EQ(w.score(), start + 2);
        EXPECT_EQ(qv_parent(w, qv_obj::flash_adjuster), 0);

        // The rule about taking it off the camera never finds it there.
        w.action(qv_action::taking, qv_obj::flash_adjuster);
        // The action is now taking with no second noun, and the adjuster's parent is still 0 from
        // the repeat above, so the rule answers 0.
        EXPECT_EQ(rule(w, qv_id_instead_of_taking_adjuster_off_camera), 0);
    });
    expect_clean(run);
}

// The hood starts in the crawlspace, not held; one wearing moves it to the player, sets worn and
// adds 2, and later tries only print refusals.
TEST(StoryDarkroom, HoodIsWornOnceForTwoPointsAndStaysOn) {
    DarkroomWorld w(qv_obj::crawlspace);
    auto run = qv_run_captured(w, [&] {
        const int32_t start = w.score();
        w.action(qv_action::wearing, qv_obj::photographers_hood);  // lying in the crawlspace, not held
        // Claiming the wear does the work itself: the hood goes straight from the crawlspace floor
        // to the player with worn set to 1.
        EXPECT_EQ(rule(w, qv_id_instead_of_wearing_photographers_hood), 1);
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        EXPECT_EQ(qv_take_story_text(), "You wear it like a cowl. This will conceal you in the dark.\n");
        EXPECT_EQ(w.score(), start + 2);
        EXPECT_EQ(qv_parent(w, qv_obj::photographers_hood), qv_obj::yourself);
        EXPECT_EQ(qv_read_prop_value(w, qv_obj::photographers_hood, qv_prop::worn), 1);

        // The same action state a second time prints the refusal and the score stays at start + 2,
        // so the points come only once.
        EXPECT_EQ(rule(w, qv_id_instead_of_wearing_photographers_hood), 1);
        EXPECT_EQ(qv_take_story_text(), "You've already worn it once.\n");
        EXPECT_EQ(w.score(), start + 2);

        w.action(qv_action::taking_off, qv_obj::photographers_hood);
        // Taking the hood off is refused and worn stays 1, so once worn the hood stays on.
        EXPECT_EQ(rule(w, qv_id_instead_of_taking_off_the_hood), 1);
        EXPECT_EQ(qv_take_story_text(), "There's no need to take it off.\n");
        EXPECT_EQ(qv_read_prop_value(w, qv_obj::photographers_hood, qv_prop::worn), 1);
    });
    expect_clean(run);
}

// The general lightbulb rule must answer 0 for the cellophane, and the after rule then prints the
// reddish-tinge line with a success outcome in place of the usual report.
TEST(StoryDarkroom, CellophaneOnTheBulbReplacesTheReportOthersAreRefused) {
    DarkroomWorld w(qv_obj::darkroom);
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::putting_on, qv_obj::red_cellophane, qv_obj::lightbulb);
        EXPECT_EQ(rule(w, qv_id_instead_of_putting_other_on_lightbulb), 0);
        EXPECT_EQ(rule(w, qv_id_after_putting_cellophane_on_lightbulb), 1);
        EXPECT_EQ(w.outcome(), QV_OUTCOME_SUCCESS);
        EXPECT_EQ(qv_take_story_text(),
                  "The entire underground area take on a reddish tinge. Now you can see the hanging photos more "
                  "clearly.\n");

        // With the adjuster as noun the after rule answers 0 and the general lightbulb rule
        // refuses it, so only the cellophane gets the red light.
        w.action(qv_action::putting_on, qv_obj::flash_adjuster, qv_obj::lightbulb);
        EXPECT_EQ(rule(w, qv_id_after_putting_cellophane_on_lightbulb), 0);
        EXPECT_EQ(rule(w, qv_id_instead_of_putting_other_on_lightbulb), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "The only thing that you could put on a lightbulb is something that can be wrapped around it.\n");
    });
    expect_clean(run);
}

TEST(StoryDarkroom, PhotoNotesComeFromTheThirdLookOn) {
    // Each case pairs a photo with the pattern number given to w.past and with that photo's own
    // after rule.
    struct Case {
        int32_t photo, pattern, rule;
        const char* note;
    };
    const Case cases[] = {
        {qv_obj::highway_photo, 34, qv_id_after_examining_highway_photo_thrice,
         "You take special note of the ghillie suit.\n"},
        {qv_obj::shaman_photo, 35, qv_id_after_examining_shaman_photo_thrice,
         "You take special note of the blowgun and the animal hide.\n"},
        {qv_obj::hunting_photo, 36, qv_id_after_examining_hunting_photo_thrice,
         "You take special note that the man is hiding behind things.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photo);
        // A fresh world per photo keeps each pattern's count apart from the others.
        DarkroomWorld w(qv_obj::darkroom);
        auto run = qv_run_captured(w, [&] {
            w.action(qv_action::examining, c.photo);
            w.past(c.pattern, 2);
            // With w.past set to 2 for the pattern the rule answers 0 and prints nothing; with 3
            // and then 7 it answers 1 each time, so the note comes on every look from the third
            // on, not only on the third.
            EXPECT_EQ(rule(w, c.rule), 0);
            EXPECT_EQ(qv_take_story_text(), "");
            for (int32_t count : {3, 7}) {
                w.past(c.pattern, count);
                EXPECT_EQ(rule(w, c.rule), 1);
                EXPECT_EQ(w.outcome(), QV_OUTCOME_SUCCESS);
                EXPECT_EQ(qv_take_story_text(), c.note);
            }
            // Another photo's count does not stand in for this one's.
            w.action(qv_action::examining,
                     c.photo == qv_obj::highway_photo ? qv_obj::shaman_photo : qv_obj::highway_photo);
            // The count set by w.past is still 7, yet the rule answers 0 once a different photo is
            // examined, so each rule checks its own photo as well as its count.
            EXPECT_EQ(rule(w, c.rule), 0);
        });
        expect_clean(run);
    }
}

// Once the clue is worn or held, each photo rule still answers 1 but prints the
// nothing-of-interest line in place of the note.
TEST(StoryDarkroom, PhotoNotesGoQuietOnceTheCluesAreInHand) {
    DarkroomWorld w(qv_obj::darkroom);
    auto run = qv_run_captured(w, [&] {
        // Wearing the suit through WearObject is what quiets the highway note below.
        qv_fn_WearObject(w, qv_obj::ghillie_suit, qv_obj::yourself, 0);
        w.action(qv_action::examining, qv_obj::highway_photo);
        w.past(34, 3);
        EXPECT_EQ(rule(w, qv_id_after_examining_highway_photo_thrice), 1);
        EXPECT_EQ(qv_take_story_text(), "You see nothing of interest in the photo.\n");

        // Held is enough for the blowgun; carried suit not worn is not enough for the suit.
        qv_fn_MoveObject(w, qv_obj::blowgun, qv_obj::yourself, 0, 0);
        w.action(qv_action::examining, qv_obj::shaman_photo);
        w.past(35, 3);
        EXPECT_EQ(rule(w, qv_id_after_examining_shaman_photo_thrice), 1);
        EXPECT_EQ(qv_take_story_text(), "You see nothing of interest in the photo.\n");

        qv_fn_MoveObject(w, qv_obj::ghillie_suit, qv_obj::yourself, 0, 0);
        // Moving the suit to the player and clearing worn leaves it carried but not worn; the
        // highway rule then prints the note again, so for the suit only wearing counts.
        qv_write_prop_value(w, qv_obj::ghillie_suit, qv_prop::worn, 0);
        w.action(qv_action::examining, qv_obj::highway_photo);
        EXPECT_EQ(rule(w, qv_id_after_examining_highway_photo_thrice), 1);
        EXPECT_EQ(qv_take_story_text(), "You take special note of the ghillie suit.\n");
    });
    expect_clean(run);
}

TEST(StoryDarkroom, RefusalsOfTheDarkroom) {
    struct Case {
        int32_t action, noun, second, rule;
        // An empty text accepts any non-empty output, as for the lightbulb taking.
        const char* text;  // nullptr: the rule does not apply
    };
    const char* disrupt = "Best not to disrupt Woolgrim Senior's photographs.\n";
    // Three cases pair a rule with an object it must not claim: the adjuster for the
    // clothesline-taking rule, the camera for the spray rule and the copier tray for the
    // clothesline-putting rule; each expects 0 and no text.
    const Case cases[] = {
        {qv_action::taking, qv_obj::lightbulb, 0, qv_id_instead_of_taking_the_lightbulb, ""},
        {qv_action::taking, qv_obj::copier_tray, 0, qv_id_instead_of_taking_the_tray,
         "It's a photocopier tray for duplicating photos. It's exactly where it should be.\n"},
        {qv_action::cutting, qv_obj::clothesline, 0, qv_id_instead_of_cutting_the_clothesline, disrupt},
        {qv_action::taking, qv_obj::highway_photo, 0, qv_id_instead_of_taking_from_clothesline, disrupt},
        {qv_action::taking, qv_obj::hunting_photo, 0, qv_id_instead_of_taking_from_clothesline, disrupt},
        {qv_action::taking, qv_obj::flash_adjuster, 0, qv_id_instead_of_taking_from_clothesline, nullptr},
        {qv_action::spraying_with, qv_obj::lightbulb, qv_obj::black_spray_paint,
         qv_id_instead_of_spraying_lightbulb_with_paint, "That would make the room unnecessarily dark.\n"},
        {qv_action::spraying_with, qv_obj::camera, qv_obj::black_spray_paint,
         qv_id_instead_of_spraying_lightbulb_with_paint, nullptr},
        {qv_action::putting_on, qv_obj::black_spray_paint, qv_obj::camera, qv_id_instead_of_putting_other_on_camera,
         "It's no use.\n"},
        {qv_action::inserting_into, qv_obj::flash_adjuster, qv_obj::copier_tray, qv_id_instead_of_inserting_into_tray,
         "You don't need to put anything in the tray right now.\n"},
        {qv_action::inserting_into, qv_obj::senior_photo, qv_obj::copier_tray, qv_id_instead_of_inserting_into_tray,
         "You don't need to put anything in the tray right now.\n"},
        {qv_action::putting_on, qv_obj::flash_adjuster, qv_obj::clothesline, qv_id_instead_of_putting_on_clothesline,
         "Best not to add anything to Woolgrim Senior's array of photographs.\n"},
        {qv_action::putting_on, qv_obj::flash_adjuster, qv_obj::copier_tray, qv_id_instead_of_putting_on_clothesline,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        DarkroomWorld w(qv_obj::darkroom);
        auto run = qv_run_captured(w, [&] {
            // For one-noun actions the case's second noun is 0.
            w.action(c.action, c.noun, c.second);
            if (c.text == nullptr) {
                EXPECT_EQ(rule(w, c.rule), 0);
                EXPECT_EQ(qv_take_story_text(), "");
                // Returning leaves only the lambda early; expect_clean still runs on the captured
                // run.
                return;
            }
            EXPECT_EQ(rule(w, c.rule), 1);
            EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
            const std::string text = qv_take_story_text();
            // Only a non-empty expected text is compared exactly.
            if (*c.text != '\0')
                EXPECT_EQ(text, c.text);
            else
                EXPECT_FALSE(text.empty());
        });
        expect_clean(run);
    }
}

// Hanging the adjuster on the clothesline gets the same refusal as putting it there, and the
// adjuster stays with the player.
TEST(StoryDarkroom, HangingOnTheClotheslineIsPuttingItThere) {
    DarkroomWorld w(qv_obj::darkroom);
    auto run = qv_run_captured(w, [&] {
        qv_fn_MoveObject(w, qv_obj::flash_adjuster, qv_obj::yourself, 0, 0);
        w.action(qv_action::hanging_on, qv_obj::flash_adjuster, qv_obj::clothesline);
        EXPECT_EQ(rule(w, qv_id_instead_of_hanging_on_clothesline), 1);
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        // find rather than equality, so the refusal may follow other text in the output.
        EXPECT_NE(qv_take_story_text().find("Best not to add anything to Woolgrim Senior's array of photographs.\n"),
                  std::string::npos);
        EXPECT_EQ(qv_parent(w, qv_obj::flash_adjuster), qv_obj::yourself);
    });
    expect_clean(run);
}

TEST(StoryDarkroom, CrawlingAndLyingDownAreRefusedOnlyInTheCrawlspace) {
    // In the crawlspace both rules refuse with one text; in the darkroom both answer 0 and print
    // nothing.
    for (int32_t room : {qv_obj::crawlspace, qv_obj::darkroom}) {
        SCOPED_TRACE(room);
        DarkroomWorld w(room);
        auto run = qv_run_captured(w, [&] {
            // Posture and score are read before the two actions so the end of the run can show
            // that neither rule changed them in either room.
            const int32_t posture = qv_read_prop_value(w, qv_obj::yourself, qv_prop::posture);
            const int32_t start = w.score();
            // Each pair holds an action and the rule that should refuse it, unpacked by the
            // structured binding.
            for (auto [action, id] : {std::pair{qv_action::crawling, qv_id_instead_of_crawling_in_crawlspace},
                                      std::pair{qv_action::lying_down, qv_id_instead_of_lying_down_in_crawlspace}}) {
                w.action(action);
                EXPECT_EQ(rule(w, id), room == qv_obj::crawlspace ? 1 : 0);
                EXPECT_EQ(qv_take_story_text(),
                          room == qv_obj::crawlspace ? "That's unnecessary here. Best try it somewhere else.\n" : "");
            }
            EXPECT_EQ(qv_read_prop_value(w, qv_obj::yourself, qv_prop::posture), posture);
            EXPECT_EQ(w.score(), start);
        });
        expect_clean(run);
    }
}
