// The meadow's puzzles run directly against the initial world: the footprint in
// the mud puddle and its patch score once each, the pie opens but never closes,
// the grate's key is used up by the first unlocking, and the frog, the pie and
// the filling are neither food nor gifts.
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "story_world_fixture.h"
#include "test_support.h"

namespace {

// Reads a property value from the story world; the tests below use it to check counted, muddy,
// open and locked.
int32_t prop(StoryWorld& w, int32_t o, int32_t p) { return qv_read_prop_value(w, o, p); }

// Holders are answered from the object tree only once the player is positioned.
void positioned(StoryWorld& w) { qv_write_word(w, qv_addr::start_of_play_record, 4, 1); }

}  // namespace

// The first examining of the puddle is claimed by the instead rule, which prints a text with a
// footprint, takes 1 from the score, and sets counted on the puddle and muddy on the feet.
TEST(StoryFrogPuddle, TheFootprintCostsOnePointOnceAndMuddiesTheFeet) {
    StoryWorld w(qv_obj::meadow);
    auto run = qv_run_captured(w, [&] {
        const int32_t start = w.score();
        w.action(qv_action::examining, qv_obj::mud_puddle);
        EXPECT_EQ(qv_fn_instead_of_examining_uncounted_puddle(w), 1);
        EXPECT_EQ(w.outcome(), 2);
        EXPECT_NE(qv_take_story_text().find("footprint"), std::string::npos);
        EXPECT_EQ(w.score(), start - 1);
        EXPECT_EQ(prop(w, qv_obj::mud_puddle, qv_prop::counted), 1);
        EXPECT_EQ(prop(w, qv_obj::feet, qv_prop::muddy), 1);

        // Once the footprint is there, examining gives the ordinary description.
        EXPECT_EQ(qv_fn_instead_of_examining_uncounted_puddle(w), 0);
        EXPECT_EQ(qv_take_story_text(), "");
        // The score is still start - 1 after the second examining, so the point is lost only once.
        EXPECT_EQ(w.score(), start - 1);
    });
    expect_clean(run);
}

// With the puddle not yet counted, the patching rule refuses, the filling stays with the player
// and the score does not move.
TEST(StoryFrogPuddle, PatchingBeforeTheFootprintIsRefusedAndLeavesTheFilling) {
    StoryWorld w(qv_obj::meadow);
    auto run = qv_run_captured(w, [&] {
        const int32_t start = w.score();
        qv_fn_MoveObject(w, qv_obj::chocolate_filling, qv_obj::yourself, 0, 0);
        w.action(qv_action::putting_on, qv_obj::chocolate_filling, qv_obj::mud_puddle);
        EXPECT_EQ(qv_fn_instead_of_putting_filling_on_puddle(w), 1);
        EXPECT_EQ(w.outcome(), 2);
        EXPECT_EQ(qv_take_story_text(),
                  "The surface of the mud puddle is unbroken; there's no reason to patch it right now.\n");
        EXPECT_EQ(qv_parent(w, qv_obj::chocolate_filling), qv_obj::yourself);
        EXPECT_EQ(w.score(), start);
    });
    expect_clean(run);
}

// Counted on the puddle and open on the pie are written directly, so the test starts past the
// footprint and the opening, with the filling left where the initial world puts it.
TEST(StoryFrogPuddle, TheFilledFootprintGivesTwoPointsOnceAndTheFillingIsGone) {
    StoryWorld w(qv_obj::meadow);
    auto run = qv_run_captured(w, [&] {
        qv_write_prop_value(w, qv_obj::mud_puddle, qv_prop::counted, 1);
        qv_write_prop_value(w, qv_obj::freshly_baked_pie, qv_prop::open, 1);
        const int32_t start = w.score();
        // The filling still lies in the open pie: the silent taking takes it first.
        w.action(qv_action::putting_on, qv_obj::chocolate_filling, qv_obj::mud_puddle);
        EXPECT_EQ(qv_fn_instead_of_putting_filling_on_puddle(w), 1);
        const std::string text = qv_take_story_text();
        // find rather than equality, since the taking before the patch may add its own text.
        EXPECT_NE(text.find("You patch up your footprint with the chocolate pie filling.\n"), std::string::npos);
        EXPECT_EQ(w.score(), start + 2);
        // The filling ends with parent 0 and counted 1; the second call below finds it that way
        // and the score stays at start + 2.
        EXPECT_EQ(qv_parent(w, qv_obj::chocolate_filling), 0);
        EXPECT_EQ(prop(w, qv_obj::chocolate_filling, qv_prop::counted), 1);

        // Out of play and counted: a second patch changes nothing.
        EXPECT_EQ(qv_fn_instead_of_putting_filling_on_puddle(w), 1);
        EXPECT_EQ(w.score(), start + 2);
    });
    expect_clean(run);
}

TEST(StoryFrogPie, OpeningShowsTheFillingAndTakingItCrumblesTheCrust) {
    StoryWorld w(qv_obj::meadow);
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::opening, qv_obj::freshly_baked_pie);
        // With the filling still inside, the after rule adds a second paragraph naming it.
        EXPECT_EQ(qv_fn_after_opening_the_pie(w), 1);
        EXPECT_EQ(w.outcome(), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "You break the pie's crust and see what's inside.\n\nIt's filled with chocolate filling.\n");
        qv_fn_MoveObject(w, qv_obj::chocolate_filling, qv_obj::yourself, 0, 0);
        EXPECT_EQ(qv_fn_after_opening_the_pie(w), 1);
        // Once the filling is moved to the player, the same rule prints only the crust sentence
        // and its blank line.
        EXPECT_EQ(qv_take_story_text(), "You break the pie's crust and see what's inside.\n\n");

        w.action(qv_action::taking, qv_obj::chocolate_filling);
        EXPECT_EQ(qv_fn_after_taking_the_chocolate_filling(w), 1);
        EXPECT_EQ(w.outcome(), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "You scoop up a glob of chocolate filling; the crust itself crumbles into oblivion.\n");
        // Taking the filling also takes the pie out of play, so its parent is 0.
        EXPECT_EQ(qv_parent(w, qv_obj::freshly_baked_pie), 0);
    });
    expect_clean(run);
}

// The hint about the contents depends on the puddle: with the puddle out of play through
// RemoveFromPlay, only the first sentence stays.
TEST(StoryFrogPie, EatingThePieHintsOnlyWhileThePuddleLasts) {
    StoryWorld w(qv_obj::meadow);
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::eating, qv_obj::freshly_baked_pie);
        EXPECT_EQ(qv_fn_instead_of_eating_the_pie(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "That would be too unhealthy for this game. Maybe its contents will prove useful, though.\n");
        qv_fn_RemoveFromPlay(w, qv_obj::mud_puddle);
        EXPECT_EQ(qv_fn_instead_of_eating_the_pie(w), 1);
        EXPECT_EQ(qv_take_story_text(), "That would be too unhealthy for this game.\n");
    });
    expect_clean(run);
}

TEST(StoryFrogPie, CuttingOrAttackingOpensThePieWhichNeverCloses) {
    StoryWorld w(qv_obj::meadow);
    auto run = qv_run_captured(w, [&] {
        // Closing is refused with this text before any cutting has been done in this test.
        w.action(qv_action::closing, qv_obj::freshly_baked_pie);
        EXPECT_EQ(qv_fn_instead_of_closing_the_pie(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You've broken the pie open; there's no way to close it again.\n");

        w.action(qv_action::cutting, qv_obj::freshly_baked_pie);
        // Cutting is claimed, the open flag on the pie reads 1 and the crust sentence appears, so
        // cutting opens the pie.
        EXPECT_EQ(qv_fn_instead_of_cutting_the_pie(w), 1);
        EXPECT_EQ(w.outcome(), 2);
        EXPECT_EQ(prop(w, qv_obj::freshly_baked_pie, qv_prop::open), 1);
        EXPECT_NE(qv_take_story_text().find("You break the pie's crust"), std::string::npos);
        // Afterwards the action is the cutting again.
        EXPECT_EQ(qv_read_variable(w, qv_var::current_action), qv_action::cutting);

        w.action(qv_action::attacking, qv_obj::freshly_baked_pie);
        // With open already 1 from the cutting, attacking still answers 1 but prints no crust
        // sentence.
        EXPECT_EQ(qv_fn_instead_of_attacking_the_pie(w), 1);
        EXPECT_EQ(qv_take_story_text().find("You break the pie's crust"), std::string::npos);
    });
    expect_clean(run);
}

TEST(StoryFrogGrate, OpeningTheLockedGrateNamesWhatIsMissing) {
    StoryWorld w(qv_obj::meadow);
    // positioned is called before the run, and the key check below answers from the tree only
    // after that.
    positioned(w);
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::opening, qv_obj::grate);
        EXPECT_EQ(qv_fn_instead_of_opening_locked_grate(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You need the key to the grate before you open it.\n");
        qv_fn_MoveObject(w, qv_obj::key, qv_obj::yourself, 0, 0);
        // Once the key is with the player the message changes from needing the key to needing to
        // unlock first.
        EXPECT_EQ(qv_fn_instead_of_opening_locked_grate(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You need to unlock the grate first.\n");
        // Unlocked, the opening is left to the standard action.
        qv_write_prop_value(w, qv_obj::grate, qv_prop::locked, 0);
        // With locked cleared the rule answers 0 and prints nothing.
        EXPECT_EQ(qv_fn_instead_of_opening_locked_grate(w), 0);
        EXPECT_EQ(qv_take_story_text(), "");
    });
    expect_clean(run);
}

TEST(StoryFrogGrate, TheFirstUnlockingWithTheKeyDisposesOfIt) {
    StoryWorld w(qv_obj::meadow);
    auto run = qv_run_captured(w, [&] {
        w.action(qv_action::unlocking, qv_obj::grate);
        // This world is not positioned, and without the key moved to the player the one-noun
        // unlocking is refused.
        EXPECT_EQ(qv_fn_instead_of_unlocking_the_grate(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You don't have a key to unlock the grate with.\n");

        qv_fn_MoveObject(w, qv_obj::key, qv_obj::yourself, 0, 0);
        w.action(qv_action::unlocking_with, qv_obj::grate, qv_obj::key);
        EXPECT_EQ(qv_fn_after_unlocking_grate_first_time(w),
                  0);  // the pattern has not held this turn
        w.past(29, 2);
        EXPECT_EQ(qv_fn_after_unlocking_grate_first_time(w),
                  0);  // not the first time
        w.past(29, 1);
        // The counts 2 and 1 given to w.past for pattern 29 give 0 and then 1, so only the count 1
        // lets the rule act; it then prints and takes the key out of play.
        EXPECT_EQ(qv_fn_after_unlocking_grate_first_time(w), 1);
        EXPECT_EQ(w.outcome(), 1);
        EXPECT_EQ(qv_take_story_text(), "The grate is now unlocked. You dispose of the key.\n");
        EXPECT_EQ(qv_parent(w, qv_obj::key), 0);
    });
    expect_clean(run);
}

TEST(StoryFrogGrate, TheOneNounUnlockingWithTheKeyUnlocksTheGrate) {
    StoryWorld w(qv_obj::meadow);
    // positioned is called so that holding the key can be seen from the tree.
    positioned(w);
    auto run = qv_run_captured(w, [&] {
        qv_fn_MoveObject(w, qv_obj::key, qv_obj::yourself, 0, 0);
        w.action(qv_action::unlocking, qv_obj::grate);
        EXPECT_EQ(qv_fn_instead_of_unlocking_the_grate(w), 1);
        EXPECT_EQ(w.outcome(), 2);
        // The one-noun unlocking clears locked on the grate when the key is held.
        EXPECT_EQ(prop(w, qv_obj::grate, qv_prop::locked), 0);
    });
    expect_clean(run);
}

// Refusals with one fixed text each, and the rules that answer only the player.
TEST(StoryFrogRefusals, EachRefusalAndItsGuard) {
    // Each case holds a rule's label for tracing, the rule routine to call, and the action with
    // its two nouns and expected text.
    struct Case {
        const char* rule;
        int32_t (*call)(qv_process*);
        int32_t action, n, s;
        const char* text;
    };
    const char* unhealthy = "That's too unhealthy for this game.\n";
    const Case cases[] = {
        {"giving the frog", qv_fn_instead_of_giving_the_frog_to_something, qv_action::giving_to,
         qv_obj::poison_dart_frog, qv_obj::brackwater_beaver, "You can't just go around trying to poison things.\n"},
        {"entering the windowsill", qv_fn_instead_of_entering_the_windowsill, qv_action::entering, qv_obj::windowsill,
         0, "You can't get into the cabin that way.\n"},
        {"closing the grate", qv_fn_instead_of_closing_the_grate, qv_action::closing, qv_obj::grate, 0,
         "You don't need to close it ever again.\n"},
        {"locking the grate", qv_fn_instead_of_locking_the_grate, qv_action::locking, qv_obj::grate, 0,
         "You don't have to lock it ever again.\n"},
        {"locking the grate with the key", qv_fn_instead_of_locking_grate_with_key, qv_action::locking_with,
         qv_obj::grate, qv_obj::key, "You don't need to lock it ever again.\n"},
        {"pie to an animal", qv_fn_instead_of_giving_pie_to_animal, qv_action::giving_to, qv_obj::freshly_baked_pie,
         qv_obj::brackwater_beaver, unhealthy},
        {"pie to a person", qv_fn_instead_of_giving_pie_to_person, qv_action::giving_to, qv_obj::freshly_baked_pie,
         qv_obj::park_ranger, unhealthy},
        {"filling to an animal", qv_fn_instead_of_giving_filling_to_animal, qv_action::giving_to,
         qv_obj::chocolate_filling, qv_obj::goat, unhealthy},
        {"filling to a person", qv_fn_instead_of_giving_filling_to_person, qv_action::giving_to,
         qv_obj::chocolate_filling, qv_obj::woolgrim_senior, unhealthy},
        {"eating the filling", qv_fn_instead_of_eating_the_chocolate_filling, qv_action::eating,
         qv_obj::chocolate_filling, 0, unhealthy},
        {"eating the pie again", qv_fn_instead_of_eating_the_pie_twin, qv_action::eating, qv_obj::freshly_baked_pie, 0,
         unhealthy},
    };
    // All cases share one world and run in order inside a single captured run.
    StoryWorld w(qv_obj::meadow);
    auto run = qv_run_captured(w, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.rule);
            w.action(c.action, c.n, c.s);
            EXPECT_EQ(c.call(w), 1);
            EXPECT_EQ(w.outcome(), 2);
            EXPECT_EQ(qv_take_story_text(), c.text);
            // After the call the self variable holds the case's first noun.
            EXPECT_EQ(qv_read_variable(w, qv_var::self), c.n);

            qv_write_variable(w, qv_var::actor, qv_obj::park_ranger);
            // With the actor switched to the park ranger the same action gives 0, so each rule
            // answers only when the player acts.
            EXPECT_EQ(c.call(w), 0);
            qv_write_variable(w, qv_var::actor, qv_obj::yourself);
            w.action(qv_action::waiting);
            // Restoring the actor and switching to waiting gives 0 and no text, so each rule also
            // checks the action.
            EXPECT_EQ(c.call(w), 0);
            EXPECT_EQ(qv_take_story_text(), "");
        }
        // Pie and filling go to animals and people only; an animal is a person too.
        w.action(qv_action::giving_to, qv_obj::freshly_baked_pie, qv_obj::windowsill);
        // The windowsill is neither animal nor person, so both giving rules answer 0.
        EXPECT_EQ(qv_fn_instead_of_giving_pie_to_animal(w), 0);
        EXPECT_EQ(qv_fn_instead_of_giving_pie_to_person(w), 0);
        w.action(qv_action::giving_to, qv_obj::freshly_baked_pie, qv_obj::brackwater_beaver);
        // The beaver, given to the animal rule above, is also claimed by the person rule.
        EXPECT_EQ(qv_fn_instead_of_giving_pie_to_person(w), 1);
        // The text is taken and dropped so the frog check below starts with empty output.
        qv_take_story_text();

        w.action(qv_action::eating, qv_obj::poison_dart_frog);
        // Eating the frog is claimed, and its text mentions a muscle relaxant.
        EXPECT_EQ(qv_fn_instead_of_eating_the_frog(w), 1);
        EXPECT_NE(qv_take_story_text().find("muscle relaxant"), std::string::npos);
    });
    expect_clean(run);
}
