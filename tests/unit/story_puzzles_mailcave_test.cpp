// The blowgun puzzle (the frog, the straw and the mailslot) and the cave (the pump's
// wheel, the floodwater and the bicycle's gear), run directly against the initial
// world: the objects end where the puzzles leave them and the dart scores once.
#include <gtest/gtest.h>

#include <string>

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

namespace {

// Returns the object's parent. These tests read a parent of 0 as the object having been taken out
// of the world, as with the straw and the frog once the blowgun is made.
int32_t parent(StoryWorld& w, int32_t o) { return qv_parent(w, o); }
int32_t prop(StoryWorld& w, int32_t o, int32_t p) { return qv_read_prop_value(w, o, p); }

// Prints text property p of o as the story prints a description.
std::string say_property(StoryWorld& w, int32_t o, int32_t p) {
    // Drains any text already captured, so that the string returned below holds only this one
    // description.
    qv_take_story_text();
    // Sets self to o before printing, as the story does when it describes an object, since a text
    // property may read self while it is said.
    qv_write_variable(w, qv_var::self, o);
    qv_fn_TEXT_TY_Say(w, qv_read_prop_value(w, o, p));
    return qv_take_story_text();
}

}  // namespace

TEST(StoryMailcave, FrogInTheStrawBecomesTheBlowgun) {
    StoryWorld w(qv_obj::marsh);
    auto run = qv_run_captured(w, [&] {
        // The straw is carried and the frog put inside it before the rules run, because the After
        // rule comes after the inserting and expects the frog to be in the straw already.
        qv_fn_MoveObject(w, qv_obj::drinking_straw, qv_obj::yourself, 0, 0);
        qv_fn_MoveObject(w, qv_obj::poison_dart_frog, qv_obj::drinking_straw, 0, 0);
        w.action(qv_action::inserting_into, qv_obj::poison_dart_frog, qv_obj::drinking_straw);
        // Asked first, the Instead rule for non-frogs must stand aside (0) for the frog, or the
        // After rule would never be reached in play.
        EXPECT_EQ(qv_fn_instead_of_inserting_non_frog_into_straw(w),
                  0);  // the frog is the one thing that fits
        EXPECT_EQ(qv_fn_after_inserting_frog_into_straw(w), 1);
        EXPECT_EQ(qv_take_story_text(), "Now you have a blowgun.\n");
        EXPECT_EQ(w.outcome(), QV_OUTCOME_SUCCESS);
        // The straw and the frog both leave the world, and the blowgun takes their place in the
        // player's hands.
        EXPECT_EQ(parent(w, qv_obj::drinking_straw), 0);
        EXPECT_EQ(parent(w, qv_obj::poison_dart_frog), 0);
        EXPECT_EQ(parent(w, qv_obj::blowgun), qv_obj::yourself);

        // Anything else stays out of the straw.
        qv_fn_MoveObject(w, qv_obj::scissors, qv_obj::yourself, 0, 0);
        // The straw has to be handed back, because the frog's turn above took it out of the world.
        qv_fn_MoveObject(w, qv_obj::drinking_straw, qv_obj::yourself, 0, 0);
        w.action(qv_action::inserting_into, qv_obj::scissors, qv_obj::drinking_straw);
        // With the scissors as noun, the frog's After rule stands aside, so only the Instead rule
        // below can answer.
        EXPECT_EQ(qv_fn_after_inserting_frog_into_straw(w), 0);
        EXPECT_EQ(qv_fn_instead_of_inserting_non_frog_into_straw(w), 1);
        EXPECT_EQ(qv_take_story_text(), "Most things won't fit in the straw.\n");
        // The Instead rule ends the action in failure, and the scissors never leave the player.
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        EXPECT_EQ(parent(w, qv_obj::scissors), qv_obj::yourself);
    });
    expect_clean(run);
}

TEST(StoryMailcave, MailslotTakesNoOtherPhotoOrThing) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        // Each photo is paired with its own Instead rule, called by id through qv_call_0.
        const struct {
            int32_t item;
            int32_t rule;
        } photos[] = {{qv_obj::id_photo, qv_id_instead_of_mailing_id_photo},
                      {qv_obj::first_map, qv_id_instead_of_mailing_first_map},
                      {qv_obj::second_map, qv_id_instead_of_mailing_second_map},
                      {qv_obj::cryptid_album, qv_id_instead_of_mailing_cryptid_album}};
        // For each photo, every other photo's rule is tried first and must return 0. This proves
        // that each rule matches only its own item, and it keeps the captured text limited to the
        // one rule that fires.
        for (const auto& c : photos) {
            w.action(qv_action::inserting_into, c.item, qv_obj::mailslot);
            for (const auto& other : photos) {
                if (other.rule == c.rule) continue;
                EXPECT_EQ(qv_call_0(w, other.rule), 0) << c.item;
            }
            EXPECT_EQ(qv_call_0(w, c.rule), 1) << c.item;
            EXPECT_EQ(qv_take_story_text(), "He's not interested in that photo.\n") << c.item;
            EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        }

        // The straw is mailed here with nothing in it, which gets its own refusal.
        w.action(qv_action::inserting_into, qv_obj::drinking_straw, qv_obj::mailslot);
        EXPECT_EQ(qv_fn_instead_of_mailing_straw(w), 1);
        EXPECT_EQ(qv_take_story_text(), "There's no point in doing that unless you have something in the straw.\n");

        // The scissors are not the straw, so the straw rule stands aside and the general rule for
        // things answers. The scissors end in the tent, and the mailslot stays shut (open is 0).
        w.action(qv_action::inserting_into, qv_obj::scissors, qv_obj::mailslot);
        EXPECT_EQ(qv_fn_instead_of_mailing_straw(w), 0);
        EXPECT_EQ(qv_fn_instead_of_mailing_thing(w), 1);
        EXPECT_NE(qv_take_story_text().find("Only photos"), std::string::npos);
        EXPECT_EQ(parent(w, qv_obj::scissors), qv_obj::tent);
        EXPECT_EQ(prop(w, qv_obj::mailslot, qv_prop::open), 0);

        // Someone else's inserting is not the player's business.
        qv_write_variable(w, qv_var::actor, qv_obj::park_ranger);
        EXPECT_EQ(qv_fn_instead_of_mailing_thing(w), 0);
        EXPECT_EQ(qv_take_story_text(), "");
    });
    expect_clean(run);
}

TEST(StoryMailcave, BlowgunMissesInHandAndHitsFromTheMailslotOnce) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        // The starting score is kept so that later checks compare differences, whatever score the
        // initial world begins with.
        const int32_t start = w.score();
        qv_fn_MoveObject(w, qv_obj::blowgun, qv_obj::yourself, 0, 0);

        w.action(qv_action::putting_on, qv_obj::blowgun, qv_obj::windowsill);
        // Putting the blowgun on the windowsill is refused because the window is closed, and the
        // blowgun stays in hand.
        EXPECT_EQ(qv_fn_instead_of_putting_blowgun_on_windowsill(w), 1);
        EXPECT_NE(qv_take_story_text().find("window is closed"), std::string::npos);
        EXPECT_EQ(parent(w, qv_obj::blowgun), qv_obj::yourself);

        // Held: only the miss, whichever of the two blowing rules is asked.
        w.action(qv_action::blowing, qv_obj::blowgun);
        // With the blowgun held, the in-mailslot rule stands aside, and the off-mailslot rule
        // prints the miss with no change to the score.
        EXPECT_EQ(qv_fn_instead_of_blowing_blowgun_in_mailslot(w), 0);
        EXPECT_EQ(qv_fn_instead_of_blowing_blowgun_off_mailslot(w), 1);
        EXPECT_NE(qv_take_story_text().find("something to rest it on"), std::string::npos);
        EXPECT_EQ(parent(w, qv_obj::blowgun), qv_obj::yourself);
        EXPECT_EQ(w.score(), start);

        // Aimed through the slot, which opens for it.
        w.action(qv_action::inserting_into, qv_obj::blowgun, qv_obj::mailslot);
        // The Instead rule ends the insert in failure, yet the blowgun is left in the mailslot and
        // the slot is open (1), so the rule does the move and the opening itself.
        EXPECT_EQ(qv_fn_instead_of_mailing_blowgun(w), 1);
        EXPECT_EQ(qv_take_story_text(), "Now the blowgun is aimed directly at Woolgrim Senior.\n");
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        EXPECT_EQ(parent(w, qv_obj::blowgun), qv_obj::mailslot);
        EXPECT_EQ(prop(w, qv_obj::mailslot, qv_prop::open), 1);

        w.action(qv_action::blowing, qv_obj::blowgun);
        // Now that the blowgun is in the slot, the two blowing rules swap roles: the off-mailslot
        // rule stands aside and the in-mailslot one fires.
        EXPECT_EQ(qv_fn_instead_of_blowing_blowgun_off_mailslot(w), 0);
        EXPECT_EQ(qv_fn_instead_of_blowing_blowgun_in_mailslot(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "Woolgrim is hit directly by the dart and will soon experience its sedative effects. The blowgun "
                  "disappears through the slot.\n");
        // The hit is worth 6 points. The blowgun leaves the world, and the slot stays open.
        EXPECT_EQ(w.score(), start + 6);
        EXPECT_EQ(parent(w, qv_obj::blowgun), 0);
        EXPECT_EQ(prop(w, qv_obj::mailslot, qv_prop::open), 1);

        // Should the blowgun come back into the slot, the dart does not score again.
        qv_fn_MoveObject(w, qv_obj::blowgun, qv_obj::mailslot, 0, 0);
        EXPECT_EQ(qv_fn_instead_of_blowing_blowgun_in_mailslot(w), 1);
        EXPECT_EQ(w.score(), start + 6);
    });
    expect_clean(run);
}

TEST(StoryMailcave, BlowingAtSomethingIsOnlyBlowingTheBlowgun) {
    StoryWorld w(qv_obj::staircase);
    auto run = qv_run_captured(w, [&] {
        // The stack frames and the heap are set up before these rules run.
        qv_fn_StackFramingInitialise(w);
        qv_fn_HeapInitialise(w);
        qv_fn_MoveObject(w, qv_obj::blowgun, qv_obj::yourself, 0, 0);
        const int32_t start = w.score();
        // Two cases: the blowgun-specific rule with the blowgun as noun, and the general
        // blowing-at rule with the scissors. Both must give the same "something to rest it on"
        // miss as blowing the held blowgun.
        const struct {
            int32_t rule;
            int32_t noun;
        } cases[] = {{qv_id_instead_of_blowing_blowgun_at_thing, qv_obj::blowgun},
                     {qv_id_instead_of_blowing_at_something, qv_obj::scissors}};
        for (const auto& c : cases) {
            w.action(qv_action::blowing_at, c.noun, qv_obj::woolgrim_senior);
            EXPECT_EQ(qv_call_0(w, c.rule), 1);
            EXPECT_NE(qv_take_story_text().find("something to rest it on"), std::string::npos) << c.rule;
            EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        }
        w.action(qv_action::blowing_at, qv_obj::scissors, qv_obj::woolgrim_senior);
        // With the scissors as noun, the blowgun-specific rule stands aside. Neither case changes
        // the score.
        EXPECT_EQ(qv_fn_instead_of_blowing_blowgun_at_thing(w), 0);
        EXPECT_EQ(w.score(), start);
    });
    expect_clean(run);
}

TEST(StoryMailcave, WheelFloodsAndDrainsTheCave) {
    StoryWorld w(qv_obj::cave);
    auto run = qv_run_captured(w, [&] {
        const int32_t start = w.score();
        // The turning action is set once. Each pass re-asks the rules, which read the pump's
        // current state.
        w.action(qv_action::turning, qv_obj::wheel);
        const struct {
            const char* text;
            int32_t flowing_up;
            int32_t floodwater;
            int32_t lake_empty;
        } turns[] = {
            {"The pump shifts its flow; water floods into the cave up to your knees.\n", 0, qv_obj::cave, 1},
            {"The pump shifts its flow; water is sucked back up into the lake.\n", 1, 0, 0},
            {"The pump shifts its flow; water floods into the cave up to your knees.\n", 0, qv_obj::cave, 1},
        };
        for (const auto& t : turns) {
            // The rule for the other state comes first and stands aside.
            const bool up = prop(w, qv_obj::pump, qv_prop::flowing_up) != 0;
            EXPECT_EQ(qv_call_0(w, up ? qv_id_after_turning_wheel_pump_flowing_down
                                      : qv_id_after_turning_wheel_pump_flowing_up),
                      0);
            EXPECT_EQ(qv_call_0(w, up ? qv_id_after_turning_wheel_pump_flowing_up
                                      : qv_id_after_turning_wheel_pump_flowing_down),
                      1);
            EXPECT_EQ(qv_take_story_text(), t.text);
            EXPECT_EQ(w.outcome(), QV_OUTCOME_SUCCESS);
            EXPECT_EQ(prop(w, qv_obj::pump, qv_prop::flowing_up), t.flowing_up);
            EXPECT_EQ(parent(w, qv_obj::floodwater), t.floodwater);
            EXPECT_EQ(prop(w, qv_obj::lake, qv_prop::empty), t.lake_empty);
        }
        // Three turns of the wheel change nothing in the score.
        EXPECT_EQ(w.score(), start);
    });
    expect_clean(run);
}

TEST(StoryMailcave, FloodShutsTheWayToTheDarkroom) {
    StoryWorld w(qv_obj::cave);
    auto run = qv_run_captured(w, [&] {
        // The destination and the going action are set, so the rule can test both the room gone to
        // and the pump.
        w.going_to(qv_obj::darkroom);
        w.action(qv_action::going, qv_obj::down);
        EXPECT_EQ(qv_fn_instead_of_going_to_darkroom_pump_down(w), 0);  // dry: the way is open

        // Only the pump's property is changed, and the floodwater is not moved. The rule's answer
        // therefore rests on flowing_up alone.
        qv_write_prop_value(w, qv_obj::pump, qv_prop::flowing_up, 0);
        EXPECT_EQ(qv_fn_instead_of_going_to_darkroom_pump_down(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You can't go any deeper when the water is flooding the cave.\n");
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);

        // Any other room gone to is not deeper.
        qv_write_word(w, qv_addr::memory_stack, qv_fn_MstVON(w, qv_action_data::going_frame, 1), qv_obj::marsh);
        EXPECT_EQ(qv_fn_instead_of_going_to_darkroom_pump_down(w), 0);
    });
    expect_clean(run);
}

// The whole going action, tried by entering the tunnel: the flood keeps the player in
// the cave.
TEST(StoryMailcave, EnteringTheFloodedTunnelGoesNowhere) {
    StoryWorld w(qv_obj::cave);
    auto run = qv_run_captured(w, [&] {
        qv_fn_StackFramingInitialise(w);
        qv_fn_HeapInitialise(w);
        // The flood is set up in both ways at once: the pump's flowing_up is 0 and the floodwater
        // is in the cave.
        qv_write_prop_value(w, qv_obj::pump, qv_prop::flowing_up, 0);
        qv_fn_MoveObject(w, qv_obj::floodwater, qv_obj::cave, 0, 0);
        w.action(qv_action::entering, qv_obj::tunnel);
        EXPECT_EQ(qv_fn_instead_of_entering_the_tunnel(w), 1);
        // find is used rather than equality, because the going action that was tried may print
        // more around the refusal.
        EXPECT_NE(qv_take_story_text().find("You can't go any deeper when the water is flooding the cave.\n"),
                  std::string::npos);
        EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        // The player is still in the cave after the whole going action.
        EXPECT_EQ(parent(w, qv_obj::yourself), qv_obj::cave);
    });
    expect_clean(run);
}

TEST(StoryMailcave, CaveRefusals) {
    StoryWorld w(qv_obj::cave);
    auto run = qv_run_captured(w, [&] {
        const struct {
            int32_t rule;
            int32_t noun;
            const char* text;
        } cases[] = {
            {qv_id_instead_of_taking_the_pump, qv_obj::pump,
             "It's a giant machine that's fixed into the cave's walls. You can't take it.\n"},
            {qv_id_instead_of_taking_the_floodwater, qv_obj::floodwater,
             "You can't pick up an entire floor's worth of floodwater. You don't need it, either.\n"},
            {qv_id_instead_of_taking_the_pedals, qv_obj::pedals, "You don't need them.\n"},
        };
        // As with the photos, each taking is first offered to the other two rules, which must
        // stand aside before its own rule prints its refusal.
        for (const auto& c : cases) {
            w.action(qv_action::taking, c.noun);
            for (const auto& other : cases) {
                if (other.rule == c.rule) continue;
                EXPECT_EQ(qv_call_0(w, other.rule), 0);
            }
            EXPECT_EQ(qv_call_0(w, c.rule), 1);
            EXPECT_EQ(qv_take_story_text(), c.text);
            EXPECT_EQ(w.outcome(), QV_OUTCOME_FAILURE);
        }
        // After all three refusals, the pump is still in the cave.
        EXPECT_EQ(parent(w, qv_obj::pump), qv_obj::cave);
    });
    expect_clean(run);
}

TEST(StoryMailcave, TakingTheGearChangesTheBicycleForGood) {
    StoryWorld w(qv_obj::cave);
    auto run = qv_run_captured(w, [&] {
        qv_fn_HeapInitialise(w);
        const std::string hint = "But something on the bike catches your attention.\n";
        // The hint is checked as a suffix, since the words before it differ between the riding and
        // the taking refusals.
        auto ends_with_hint = [&](const std::string& s) {
            return s.size() >= hint.size() && s.compare(s.size() - hint.size(), hint.size(), hint) == 0;
        };
        w.action(qv_action::riding, qv_obj::bicycle);
        // Before the gear is taken, the riding refusal ends with the hint.
        EXPECT_EQ(qv_fn_instead_of_riding_the_bicycle(w), 1);
        EXPECT_EQ(qv_take_story_text(),
                  "You're too big to ride it safely. But something on the bike catches your attention.\n");
        w.action(qv_action::taking, qv_obj::bicycle);
        EXPECT_EQ(qv_fn_instead_of_taking_the_bicycle(w), 1);
        EXPECT_TRUE(ends_with_hint(qv_take_story_text()));

        // The taking itself moves the gear; the After rule replaces the report.
        qv_fn_MoveObject(w, qv_obj::gear, qv_obj::yourself, 0, 0);
        w.action(qv_action::taking, qv_obj::gear);
        EXPECT_EQ(qv_fn_after_taking_the_gear(w), 1);
        EXPECT_EQ(qv_take_story_text(), "You take the gear off of the bicycle.\n");
        EXPECT_EQ(w.outcome(), QV_OUTCOME_SUCCESS);
        // The After rule copies new words into the bicycle's description, and the description is
        // then printed through its property.
        EXPECT_EQ(say_property(w, qv_obj::bicycle, qv_prop::description),
                  "It's a bicycle. You've already taken the gear off.");
        // A second taking of the gear writes the same words again.
        EXPECT_EQ(qv_fn_after_taking_the_gear(w), 1);
        EXPECT_EQ(say_property(w, qv_obj::bicycle, qv_prop::description),
                  "It's a bicycle. You've already taken the gear off.");

        w.action(qv_action::riding, qv_obj::bicycle);
        EXPECT_EQ(qv_fn_instead_of_riding_the_bicycle(w), 1);
        // Once the gear is gone, riding gives the bare refusal with no hint.
        EXPECT_EQ(qv_take_story_text(), "You're too big to ride it safely.\n");
        w.action(qv_action::taking, qv_obj::bicycle);
        EXPECT_EQ(qv_fn_instead_of_taking_the_bicycle(w), 1);
        // Taking the bicycle still ends with the hint even after the gear is gone.
        EXPECT_TRUE(ends_with_hint(qv_take_story_text()));
    });
    expect_clean(run);
}
