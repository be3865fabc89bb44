// The story objects' either/or flags where they decide what the standard rules
// answer: what may be taken, how a refusal agrees with a plural name, and which
// pronoun an animal sets.
#include <gtest/gtest.h>

#include <string>

#include "image/image.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "test_support.h"

namespace {

// The initial world with the player standing in `room`, ready to follow rulebooks
// that print responses.
struct flags_world : qv_test_process {
    explicit flags_world(int32_t room) {
        qv_initialiser(proc);
        qv_initialise_object_tree(proc);
        qv_fn_HeapInitialise(proc);
        qv_write_variable(proc, qv_var::unicode_available, 1);
        qv_write_variable(proc, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
        qv_write_variable(proc, qv_var::player, qv_obj::yourself);
        qv_write_variable(proc, qv_var::actor, qv_obj::yourself);
        qv_move(proc, qv_obj::yourself, room);
        qv_write_variable(proc, qv_var::location, room);
        qv_write_word(proc, qv_addr::start_of_play_record, 4, 1);  // the initial situation is set up
        qv_capture_story_text(proc);
    }
    // Follows the check rulebook of the player's action on `noun`; what it printed.
    std::string check(int32_t action, int32_t noun) {
        qv_write_variable(proc, qv_var::current_action, action);
        qv_write_variable(proc, qv_var::noun, noun);
        qv_write_variable(proc, qv_var::action_input_1, noun);
        qv_write_variable(proc, qv_var::second_noun, 0);
        qv_write_variable(proc, qv_var::paragraph_printed, 0);  // as the prompt leaves it
        qv_write_variable(proc, qv_var::paragraph_flags, 0);
        qv_take_story_text();
        auto run = qv_run_captured(proc, [&] { qv_fn_FollowRulebook(proc, qv_check_rulebook(action), 0, 0); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        return qv_take_story_text();
    }
};

}  // namespace

TEST(StoryWorldFlags, TakingRefusesThePlacesFixturesAndLetsLooseThingsGo) {
    // The standard refusals, before the story replaces the fixed-in-place one.
    struct Case {
        int32_t room, thing;
        std::string said;
    };
    for (const Case& c : {
             Case{qv_obj::parking_lot, qv_obj::landscape, "That's hardly portable.\n"},
             Case{qv_obj::parking_lot, qv_obj::trail, "That's hardly portable.\n"},
             Case{qv_obj::meadow, qv_obj::cabin_scenery, "That's hardly portable.\n"},
             Case{qv_obj::staircase, qv_obj::back, "That's hardly portable.\n"},
             Case{qv_obj::desert, qv_obj::plane, "That's hardly portable.\n"},
             Case{qv_obj::campground, qv_obj::third_webcam, "That's fixed in place.\n"},
             Case{qv_obj::plateau, qv_obj::bear_traps, "They're fixed in place.\n"},
             Case{qv_obj::plateau, qv_obj::grabber, ""},
         }) {
        flags_world w(c.room);
        EXPECT_EQ(w.check(qv_action::taking, c.thing), c.said) << c.thing;
    }
}

TEST(StoryWorldFlags, RefusalsAgreeWithPluralNames) {
    flags_world w(qv_obj::plateau);
    EXPECT_EQ(w.check(qv_action::eating, qv_obj::bear_traps), "They're plainly inedible.\n");
    EXPECT_EQ(w.check(qv_action::eating, qv_obj::grabber), "That's plainly inedible.\n");
}

TEST(StoryWorldFlags, AnimalsAreItAndPeopleHim) {
    flags_world w(qv_obj::canyon);
    // Gender-number-animation: 0 animate male, 2 animate neuter, 11 inanimate neuter plural.
    EXPECT_EQ(qv_fn_GetGNAOfObject(w, qv_obj::sheep), 2);
    EXPECT_EQ(qv_fn_GetGNAOfObject(w, qv_obj::hawk), 2);
    EXPECT_EQ(qv_fn_GetGNAOfObject(w, qv_obj::park_ranger), 0);
    EXPECT_EQ(qv_fn_GetGNAOfObject(w, qv_obj::woolgrim_senior), 0);
    EXPECT_EQ(qv_fn_GetGNAOfObject(w, qv_obj::bear_traps), 11);
}
