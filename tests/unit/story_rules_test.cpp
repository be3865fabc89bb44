/*
 * Runs single story rules against a freshly set-up process and checks three results for each: the
 * value the rule returns, the rule result it records in memory, and the text it prints.
 * story_process builds the world once per test. players_action fills in the action variables a
 * rule reads. run_rule captures the output, clears the recorded result, runs the rule and gathers
 * all three. The tests expect 2 as the recorded result from Instead rules that apply and 1 from
 * the room-name rule. A return of 0 with no text means the rule did not apply.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "story/story_objects.h"
#include "test_support.h"

namespace {

// A process with the world as a run sets it up: property values, the object tree,
// the player, the heap, the character set and the block-value stack.
struct story_process : qv_test_process {
    // Each step sets up one part named in the comment above. The block-value stack pointer starts
    // at the stack's end, and RoomsPrintInTitleCase expects to find that value again after its
    // rule has run.
    story_process() {
        qv_initialiser(proc);
        qv_initialise_object_tree(proc);
        qv_fn_HeapInitialise(proc);
        qv_write_variable(proc, qv_var::unicode_available, 1);  // as the start-up finds the Glk layer
        qv_write_variable(proc, qv_var::player, qv_obj::yourself);
        qv_write_variable(proc, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
    }
};

// The player's action with these nouns, as the action machinery leaves it for a rule.
void players_action(qv_process* proc, int32_t action, int32_t noun = 0, int32_t second = 0) {
    // The player is set again, so the rule's check that the actor is the player holds even if a
    // test changed it. action_input_1 is set to the same value as noun because the
    // unexamined-senior rule reads it separately; TheFigureMustBeExaminedFirst clears it on its
    // own.
    set_var(proc, qv_var::player, qv_obj::yourself);
    set_var(proc, qv_var::current_action, action);
    set_var(proc, qv_var::actor, qv_obj::yourself);
    set_var(proc, qv_var::noun, noun);
    set_var(proc, qv_var::action_input_1, noun);
    set_var(proc, qv_var::second_noun, second);
}

// result is the rule's return value, recorded is the word left at latest_rule_result, and text is
// the story output captured while the rule ran.
struct outcome {
    int32_t result;
    int32_t recorded;
    std::string text;
};

// latest_rule_result is zeroed before the call so that recorded shows only what this rule wrote.
// An exit code of -1 means the run was not stopped; any other code fails the test and shows the
// run's output. Rules are called with 0 as their second argument, which the lambdas ignore.
outcome run_rule(qv_process* proc, int32_t (*rule)(qv_process*, int32_t)) {
    qv_capture_story_text(proc);
    qv_write_word(proc, qv_addr::latest_rule_result, 0, 0);
    int32_t result = -1;
    auto run = qv_run_captured(proc, [&] { result = rule(proc, 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    return {result, qv_read_word(proc, qv_addr::latest_rule_result, 0), qv_take_story_text()};
}

}  // namespace

// The threshold is set to 73 so that the number in the help text must come from the variable when
// the text is printed.
TEST(StoryHelp, HelpPrintsTheCurrentThresholdAndFails) {
    story_process p;
    players_action(p, qv_action::asking_for_help);
    set_var(p, qv_var::threshold, 73);
    auto o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_asking_for_help(proc); });
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.recorded, 2);
    EXPECT_NE(o.text.find("WOOLGRIM QUARROW is an interactive"), std::string::npos) << o.text;
    EXPECT_NE(o.text.find("Once you accumulate 73 points, you will be able to photograph Woolgrim Senior with ease."),
              std::string::npos)
        << o.text;
    EXPECT_NE(o.text.find("\n\nTo view the map once you obtain it, type x map.\n"), std::string::npos) << o.text;
}

// There are two negative cases: a different action, then the right action by an actor other than
// the player. Each time the rule must return 0 and print nothing, so it has to test both the
// action and the actor.
TEST(StoryHelp, RulesDoNotApplyToOtherActionsOrActors) {
    story_process p;
    players_action(p, qv_action::saying_about);
    auto o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_asking_for_help(proc); });
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.text, "");
    players_action(p, qv_action::asking_for_help);
    set_var(p, qv_var::actor, qv_obj::woolgrim_senior);
    o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_asking_for_help(proc); });
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.text, "");
}

// The expectation branches on where the set-up puts the player. In the parking lot the rule does
// not apply and the score stays at 30. Anywhere else it applies, prints nothing and adds 5, taking
// the score from 30 to 35.
TEST(StoryHelp, CheatingScoresFiveOnlyAwayFromTheParkingLot) {
    story_process p;
    players_action(p, qv_action::cheating);
    set_var(p, qv_var::score, 30);
    const bool in_lot = qv_fn_ContainerOf(p, var(p, qv_var::player)) == qv_obj::parking_lot;
    auto o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_cheating_outside_parking_lot(proc); });
    EXPECT_EQ(o.text, "");
    EXPECT_EQ(o.result, in_lot ? 0 : 1);
    EXPECT_EQ(var(p, qv_var::score), in_lot ? 30 : 35);
}

TEST(WelcomeBoard, TakingAndPhotographingTheBoard) {
    story_process p;
    players_action(p, qv_action::taking, qv_obj::welcome_board);
    auto o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_taking_the_welcome_board(proc); });
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.recorded, 2);
    EXPECT_EQ(o.text, "You aren't going to take the entire board. But you could make a copy of its map.\n");
    // The rule leaves self set to the board, the object it was about.
    EXPECT_EQ(var(p, qv_var::self), qv_obj::welcome_board);

    // The same process is reused, because players_action overwrites the action variables the first
    // rule read.
    players_action(p, qv_action::photographing, qv_obj::welcome_board);
    o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_photographing_welcome_board(proc); });
    EXPECT_EQ(o.result, 1);
    EXPECT_NE(o.text.find("A picture of the welcome board reels out of the camera"), std::string::npos) << o.text;
}

TEST(StoryNames, RoomsPrintInTitleCase) {
    story_process p;
    // The name rule takes its room from rulebook_parameter, not from noun.
    set_var(p, qv_var::rulebook_parameter, qv_obj::parking_lot);
    auto o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_rule_for_printing_name_of_chosen_room(proc); });
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.recorded, 1);
    EXPECT_EQ(o.text, "Parking Lot");
    // Any block values the rule pushed while building the title-cased text must have been popped,
    // leaving the pointer where the constructor put it.
    EXPECT_EQ(var(p, qv_var::block_value_stack_pointer), qv_addr::block_value_stack_end);
}

TEST(WelcomeBoard, MapLookingWithoutTheMapCannotSeeIt) {
    story_process p;
    players_action(p, qv_action::map_looking);
    // Without the map held, the rule applies and returns 1, but it answers as though the noun were
    // unknown.
    auto o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_map_looking(proc); });
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.text, "You can't see any such thing.\n");
}

// At a score of 40 no sighting band applies. These every-turn rules take only the process, so they
// are called directly rather than through run_rule.
TEST(SeniorSightings, NoBandAppliesAtFortyAndNothingIsDrawn) {
    story_process p;
    set_var(p, qv_var::score, 40);
    for (auto rule : {&qv_fn_every_turn_senior_sighting_t1, &qv_fn_every_turn_senior_sighting_t2,
                      &qv_fn_every_turn_senior_sighting_t3, &qv_fn_every_turn_senior_sighting_at_threshold}) {
        qv_capture_story_text(p);
        int32_t result = -1;
        auto run = qv_run_captured(p, [&] { result = (*rule)(p); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(qv_take_story_text(), "");
    }
}

// Six runs give the random choice room to vary, and either sentence passes. Word 2 of
// story_variation_state must still be 0 after every call.
TEST(SeniorSightings, TheAbsenceTextIsOneOfTwoSentences) {
    story_process p;
    for (int i = 0; i < 6; ++i) {
        auto o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_absence_text_at_threshold(proc); });
        EXPECT_TRUE(o.text == "Woolgrim Senior isn't nearby.\n" ||
                    o.text == "You don't see Woolgrim anywhere nearby.\n")
            << o.text;
        EXPECT_EQ(qv_read_word(p, qv_addr::story_variation_state, 2), 0);
    }
}

TEST(SeniorEncounter, TheFigureMustBeExaminedFirst) {
    story_process p;
    players_action(p, qv_action::taking, qv_obj::woolgrim_senior);
    auto o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_acting_on_unexamined_senior(proc); });
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.recorded, 2);
    EXPECT_EQ(o.text, "Not until you look at him more closely.\n");
    // Named as the second object of a multiple command, the rule does not apply.
    set_var(p, qv_var::action_input_1, 0);
    // Only action_input_1 is cleared while noun is still the senior, so the rule must decide from
    // action_input_1.
    o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_acting_on_unexamined_senior(proc); });
    EXPECT_EQ(o.result, 0);
}

TEST(SeniorEncounter, DroppingEitherPhotoIsRefused) {
    story_process p;
    // Both drop rules run for each photo. Only the rule for that photo applies; the other must
    // return 0 and print nothing.
    for (int32_t photo : {qv_obj::senior_photo, qv_obj::copied_photo}) {
        players_action(p, qv_action::dropping, photo);
        auto senior =
            run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_dropping_the_senior_photo(proc); });
        auto copy =
            run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_dropping_the_copied_photo(proc); });
        const auto& applied = photo == qv_obj::senior_photo ? senior : copy;
        const auto& other = photo == qv_obj::senior_photo ? copy : senior;
        EXPECT_EQ(applied.text, "That's too important to drop.\n");
        EXPECT_EQ(applied.result, 1);
        EXPECT_EQ(other.result, 0);
        EXPECT_EQ(other.text, "");
    }
}

TEST(CryptidPhotos, PhotographingNoneExplainsTheCommand) {
    story_process p;
    players_action(p, qv_action::photographing_none);
    auto o = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_photographing_none(proc); });
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.text,
              "You have to say what you want to take a photograph of.\n\nType photograph (something) to do so.\n");
}

// Searching has no After rule. Even so, with paragraph_printed at 1 the rulebook prints one line
// break and clears the flag.
TEST(AfterRulebook, AnActionWithoutAfterRulesDecidesNothingAfterOneBreak) {
    story_process p;
    qv_capture_story_text(p);
    set_var(p, qv_var::current_action, qv_action::searching);  // no After rule for it
    set_var(p, qv_var::paragraph_printed, 1);
    int32_t result = -1;
    auto run = qv_run_captured(p, [&] { result = qv_fn_after_rulebook(p, 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(var(p, qv_var::paragraph_printed), 0);
    EXPECT_EQ(qv_take_story_text(), "\n");

    set_var(p, qv_var::paragraph_printed, 1);
    // Called with 1 as its argument instead of 0, the rulebook prints nothing and leaves
    // paragraph_printed at 1.
    run = qv_run_captured(p, [&] { result = qv_fn_after_rulebook(p, 1); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(var(p, qv_var::paragraph_printed), 1);
    EXPECT_EQ(qv_take_story_text(), "");
}

// Each row gives, for one noun, the text each rule must print; an empty text means that rule does
// not apply. The goat meets the animal rule, the ranger only the person rule, and the camera
// neither.
TEST(StoryManners, AnimalsBeforePeopleAndNothingForOtherThings) {
    story_process p;
    struct row {
        int32_t noun;
        const char* animal_text;
        const char* person_text;
    } rows[] = {
        {59, "You don't eat animals, or at least, not this one. You are a gentle giant.\n",
         "You don't eat people. You are a gentle giant.\n"},          // the goat
        {47, "", "You don't eat people. You are a gentle giant.\n"},  // the park ranger
        {qv_obj::camera, "", ""},
    };
    for (const row& r : rows) {
        players_action(p, qv_action::eating, r.noun);
        auto animal = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_eating_an_animal(proc); });
        auto person = run_rule(p, [](qv_process* proc, int32_t) { return qv_fn_instead_of_eating_a_person(proc); });
        EXPECT_EQ(animal.text, r.animal_text) << r.noun;
        EXPECT_EQ(person.text, r.person_text) << r.noun;
        // The animal rule returns 1 exactly when it printed something.
        EXPECT_EQ(animal.result, *r.animal_text ? 1 : 0);
    }
}

// At tracing level 2 a rule that does not apply names the wrong action when it is
// an Instead or After rule, whichever of its tests failed (here the condition after
// a matching action and noun), and the wrong context when it is an Every turn rule
// with a condition.
TEST(StoryRuleTracing, TheReasonIsFixedByTheRulebookNotByTheTestThatFailed) {
    // Each case sets the action and noun that the rule names, so the test that fails is the rule's
    // extra condition. The expected line still gives the reason that matches the rule's rulebook.
    struct tried {
        int32_t (*rule)(qv_process*);
        int32_t action, noun;
        const char* line;
    };
    const tried cases[] = {
        {&qv_fn_instead_of_sleeping_inside_tent, qv_action::sleeping, 0,
         "[Rule \"Instead of sleeping while the player is inside the tent\" does not apply (wrong action).]\n"},
        {&qv_fn_instead_of_taking_snowbank_with_snowball, qv_action::taking, qv_obj::snowbank,
         "[Rule \"Instead of taking the snowbank while the player has the snowball\" does not apply (wrong "
         "action).]\n"},
        {&qv_fn_after_closing_outhouse_on_ranger, qv_action::closing, qv_obj::outhouse,
         "[Rule \"After closing the outhouse while the ranger is in the outhouse\" does not apply (wrong action).]\n"},
        {&qv_fn_every_turn_tobrin_blinded_outside_car, qv_action::waiting, 0,
         "[Rule \"Every turn while Tobrin is blinded and the player is not in the car\" does not apply (wrong "
         "context).]\n"},
    };
    // A fresh process for each case keeps the tracing level and action of one case from reaching
    // the next.
    for (const auto& c : cases) {
        story_process p;
        players_action(p, c.action, c.noun);
        // At level 2, a rule that does not apply prints its bracketed reason line.
        set_var(p, qv_var::rule_tracing_level, 2);
        qv_capture_story_text(p);
        int32_t result = -1;
        auto run = qv_run_captured(p, [&] { result = c.rule(p); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(qv_take_story_text(), c.line);
    }
}
