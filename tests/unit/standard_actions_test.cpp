// The standard actions' bodies, action variables, rulebook runners, looking, the
// locale description and the option actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "rules/action_data.h"
#include "rules/rulebooks.h"
#include "values_fixture.h"

namespace {

// This is the locale-priorities table that locale_rows reads and that the locale rules fill and
// blank.
constexpr int32_t kTable = qv_addr::table_locale_priorities;

// The parking lot and three of its things; the clothesline and its three photos.
constexpr int32_t kPhotos[] = {93, 94, 95};

// A process with the initial property table and object tree in place.
struct qv_world_process : qv_values_process {
    // The initialiser runs and then the object tree is built, so every test starts from the
    // story's initial properties and containment instead of bare memory.
    qv_world_process() {
        qv_initialiser(proc);
        qv_initialise_object_tree(proc);
    }
};

// A short wrapper so that tests can write globals by variable number.
void set(qv_process* p, int32_t v, int32_t x) { qv_write_variable(p, v, x); }

// MstVO turns a frame id and a variable offset into a slot of the newest such frame. The word read
// there from the memory stack is that variable's value.
int32_t looking_variable(qv_process* p, int32_t offset) {
    return qv_read_word(p, qv_addr::memory_stack, qv_fn_MstVO(p, qv_action_data::looking_frame, offset));
}

// Rows of the Table of Locale Priorities in use, as (thing, priority).
std::vector<std::pair<int32_t, int32_t>> locale_rows(qv_process* p) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    // Every row index up to 148 is scanned and blank rows are skipped. The result lists only rows
    // in use, in table order, so it can be compared with an expected vector.
    for (int32_t r = 1; r <= 148; ++r) {
        if (qv_fn_TableRowIsBlank(p, kTable, r)) continue;
        // Following the pair order above, the first lookup gives the thing and the second gives
        // its priority.
        rows.emplace_back(qv_fn_TableLookUpEntry(p, kTable, 105, r, 0, 0),
                          qv_fn_TableLookUpEntry(p, kTable, 106, r, 0, 0));
    }
    return rows;
}

}  // namespace

// Each action body from taking inventory to requesting the pronoun meanings is called with the
// specific action-processing rulebook replaced. It must return 1, keep the stack balanced and
// store its own three rulebooks.
TEST(ActionBodies, EachBodyHandsItsOwnThreeRulebooks) {
    qv_world_process p;
    // With the specific action-processing rulebook emptied, a body only hands its
    // rulebooks over and returns 1 with the value stack as it was.
    qv_write_word(p, qv_addr::rulebook_routines, qv_rulebook::specific_action_processing, qv_id_EMPTY_RULEBOOK);
    for (int32_t a = qv_action::taking_inventory; a <= qv_action::requesting_the_pronoun_meanings; ++a) {
        // Each body is read from the action routines table at index a + 1.
        const int32_t body = qv_read_word(p, qv_addr::action_routines, a + 1);
        const int32_t sp = p->state.stack_pointer;
        int32_t result = 0;
        // qv_run_captured is expected to report -1 for a body that returns normally. Its output is
        // shown when that check fails.
        auto run = qv_run_captured(p, [&] { result = qv_call_0(p, body); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(result, 1);
        // An unchanged stack pointer shows that the body popped everything it pushed.
        EXPECT_EQ(p->state.stack_pointer, sp);
        // Each action's three rulebooks follow those of the action before it.
        const int32_t check = qv_rulebook::check_taking_inventory + 3 * (a - qv_action::taking_inventory);
        EXPECT_EQ(qv_read_word(p, qv_addr::specific_action_rulebooks, 2), check) << a;
        EXPECT_EQ(qv_read_word(p, qv_addr::specific_action_rulebooks, 3), check + 1) << a;
        EXPECT_EQ(qv_read_word(p, qv_addr::specific_action_rulebooks, 4), check + 2) << a;
    }
}

// The mistake action prints one fixed line and returns 1.
TEST(ActionBodies, TheMistakeActionSaysItsSentence) {
    qv_world_process p;
    EXPECT_EQ(qv_fn_MistakeActionSub(p), 1);
    EXPECT_EQ(p.screen(), "I didn't understand that sentence.\n");
}

// Creating each action's frame fills it with that action's defaults. A newer frame of the same
// kind hides an older one until it is destroyed.
TEST(ActionVariables, FramesStartWithTheDefaultsAndNest) {
    qv_world_process p;
    struct frame_case {
        int32_t creator, frame;
        std::vector<int32_t> defaults;
    };
    using namespace qv_action_data;
    // Each case lists the routine that creates the variables, the frame id and the values expected
    // in the frame's first words.
    const frame_case cases[] = {{qv_id_going_action_variables, going_frame, {42, 0, 0, 0, 0}},
                                {qv_id_exiting_action_variables, exiting_frame, {0}},
                                {qv_id_looking_action_variables, looking_frame, {35, 0, 0, 0}},
                                {qv_id_examining_action_variables, examining_frame, {0}}};
    for (const auto& c : cases) {
        // Create_Frame returns 1 when the frame was built. An assertion is used because the reads
        // that follow would be meaningless without the frame.
        ASSERT_EQ(qv_fn_Mstack_Create_Frame(p, c.creator, c.frame), 1);
        for (size_t k = 0; k < c.defaults.size(); ++k)
            EXPECT_EQ(qv_read_word(p, qv_addr::memory_stack, qv_fn_MstVO(p, c.frame, int32_t(k))), c.defaults[k]);
    }
    // A second looking frame above the first: the newest is found, and dropping it
    // uncovers the older one unchanged.
    const int32_t outer = qv_fn_MstVO(p, qv_action_data::looking_frame, 2);
    // Variable 2 of the first looking frame is set to 7, so the frames can be told apart.
    qv_write_word(p, qv_addr::memory_stack, outer, 7);
    ASSERT_EQ(qv_fn_Mstack_Create_Frame(p, qv_id_looking_action_variables, qv_action_data::looking_frame), 1);
    // Variable 2 reads 0 here, so the newer frame is the one found.
    EXPECT_EQ(looking_variable(p, 2), 0);
    qv_fn_Mstack_Destroy_Frame(p, qv_id_looking_action_variables, qv_action_data::looking_frame);
    // Once the newer frame is destroyed, the 7 written into the older frame is visible again.
    EXPECT_EQ(looking_variable(p, 2), 7);
    // The destroying task writes nothing.
    const int32_t index = qv_fn_MstVO(p, qv_action_data::looking_frame, 0);
    // The call with task -1 returns 4, and variable 0 keeps its default afterwards.
    EXPECT_EQ(qv_fn_looking_action_variables(p, index, -1), 4);
    EXPECT_EQ(looking_variable(p, 0), 35);
}

// A rulebook built from given routines returns the id of the first rule whose result counts as a
// decision, or 0 when none decides. The check of latest_rule_result word 0 shows when the runner
// clears it.
TEST(RulebookRunners, TheRuleThatDecidesEndsTheRulebook) {
    qv_world_process p;
    // This reads word 0 of latest_rule_result, which the runner clears or leaves as the cases
    // below show.
    auto outcome = [&] { return qv_read_word(p, qv_addr::latest_rule_result, 0); };
    auto follow = [&](std::vector<int32_t> rules) {
        std::vector<qv_rule_step> steps;
        // Each step applies to every action, and only the first step has its last field set.
        for (int32_t rule : rules) steps.push_back({rule, QV_EVERY_ACTION, false, steps.empty()});
        // The declared rulebook points into the steps vector, so that vector must outlive the
        // follow call made from it.
        const qv_declared_rulebook book{0, 0, "test rulebook", 0, steps.data(), static_cast<int32_t>(steps.size())};
        return qv_follow_rules(p, book, 0);
    };
    set(p, qv_var::paragraph_printed, 0);
    // Several rules: the first that returns non-zero decides; after each rule that
    // made no decision the outcome word is cleared.
    qv_write_word(p, qv_addr::latest_rule_result, 0, 1);
    // Default-value routines stand in for rules. Here the scene default is the first to decide,
    // its id is returned, and the figure-name rule after it is never reached.
    EXPECT_EQ(follow({qv_id_object_default_value, qv_id_number_default_value, qv_id_scene_default_value,
                      qv_id_figure_name_default_value}),
              qv_id_scene_default_value);
    // In the several-rule case the outcome word ends at 0 even though a rule decided. The one-rule
    // case below keeps it at 1.
    EXPECT_EQ(outcome(), 0);
    // Any non-zero result but 2 decides, negative ones too.
    EXPECT_EQ(follow({qv_id_object_default_value, qv_id_DECIMAL_TOKEN_INNER}), qv_id_DECIMAL_TOKEN_INNER);
    // No decision at all: 0, and the outcome cleared after the last rule.
    qv_write_word(p, qv_addr::latest_rule_result, 0, 2);
    EXPECT_EQ(follow({qv_id_object_default_value, qv_id_number_default_value}), 0);
    EXPECT_EQ(outcome(), 0);
    // One rule: its id when it decides, 0 with the outcome cleared when not.
    qv_write_word(p, qv_addr::latest_rule_result, 0, 1);
    EXPECT_EQ(follow({qv_id_scene_default_value}), qv_id_scene_default_value);
    // With one deciding rule, the 1 preset before the call survives.
    EXPECT_EQ(outcome(), 1);
    EXPECT_EQ(follow({qv_id_object_default_value}), 0);
    EXPECT_EQ(outcome(), 0);
}

// Following the carry-out looking rulebook with another actor returns 0, clears the outcome word
// and prints nothing.
TEST(RulebookRunners, CarryOutLookingDoesNothingForAnotherActor) {
    qv_world_process p;
    set(p, qv_var::actor, qv_obj::woolgrim_senior);
    // The outcome word is preset to 1, so the check below shows the rulebook cleared it.
    qv_write_word(p, qv_addr::latest_rule_result, 0, 1);
    set(p, qv_var::paragraph_printed, 0);
    auto run = qv_run_captured(p, [&] { EXPECT_EQ(qv_fn_carry_out_looking_rulebook(p, 0), 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 0), 0);
    EXPECT_EQ(p.screen(), "");
}

// In darkness, the visibility-ceiling rule writes the ceiling and levels and the looking
// variables. With another actor, it copies the values last computed for the player.
TEST(Looking, TheCeilingInTheDarkIsTheDarkness) {
    qv_world_process p;
    // The rule writes looking variables, so a looking frame must exist before it is called.
    ASSERT_EQ(qv_fn_Mstack_Create_Frame(p, qv_id_looking_action_variables, qv_action_data::looking_frame), 1);
    set(p, qv_var::actor, var(p, qv_var::player));
    set(p, qv_var::visible_location, qv_obj::darkness);
    // Not looking: nothing changes.
    set(p, qv_var::current_action, qv_action::waiting);
    // With the waiting action, the rule returns 0 and variable 0 keeps the default it had when the
    // frame was created.
    EXPECT_EQ(qv_fn_determine_visibility_ceiling_rule(p), 0);
    EXPECT_EQ(looking_variable(p, 0), 35);
    set(p, qv_var::current_action, qv_action::looking);
    set(p, qv_var::visibility_levels, 3);
    EXPECT_EQ(qv_fn_determine_visibility_ceiling_rule(p), 0);
    EXPECT_EQ(var(p, qv_var::visibility_ceiling), 6);
    EXPECT_EQ(var(p, qv_var::visibility_levels), 0);
    // The rule sets variables 0, 2 and 3 of the frame. Variable 2 holds the levels (0) and
    // variable 3 holds the ceiling (6).
    EXPECT_EQ(looking_variable(p, 0), 12);
    EXPECT_EQ(looking_variable(p, 2), 0);
    EXPECT_EQ(looking_variable(p, 3), 6);
    // Another actor keeps the player's last computation.
    set(p, qv_var::visibility_ceiling, qv_obj::parking_lot);
    set(p, qv_var::visibility_levels, 1);
    set(p, qv_var::actor, qv_obj::woolgrim_senior);
    EXPECT_EQ(qv_fn_determine_visibility_ceiling_rule(p), 0);
    EXPECT_EQ(looking_variable(p, 2), 1);
    EXPECT_EQ(looking_variable(p, 3), qv_obj::parking_lot);
}

// Arrival in darkness sets darkness noted and leaves the room unvisited. Arrival once the room is
// lit marks it visited.
TEST(Looking, ArrivalMarksTheRoomVisitedOrTheDarknessNoted) {
    qv_world_process p;
    set(p, qv_var::actor, var(p, qv_var::player));
    set(p, qv_var::location, qv_obj::parking_lot);
    set(p, qv_var::visible_location, qv_obj::darkness);
    set(p, qv_var::darkness_noted, 0);
    // Visited is cleared first, so only this rule can set it.
    qv_write_prop_value(p, qv_obj::parking_lot, qv_prop::visited, 0);
    // With darkness as the visible location, only the darkness noted flag changes.
    qv_fn_check_new_arrival_rule(p);
    EXPECT_EQ(var(p, qv_var::darkness_noted), 1);
    EXPECT_EQ(qv_read_prop_value(p, qv_obj::parking_lot, qv_prop::visited), 0);
    set(p, qv_var::visible_location, qv_obj::parking_lot);
    // With the room itself visible, the rule marks it visited.
    qv_fn_check_new_arrival_rule(p);
    EXPECT_EQ(qv_read_prop_value(p, qv_obj::parking_lot, qv_prop::visited), 1);
}

// Every thing is first marked mentioned. The rule clears the mark only when the player is the
// actor.
TEST(Looking, EverythingIsUnmentionedForThePlayerOnly) {
    qv_world_process p;
    for (int32_t t = qv_obj::yourself; t != 0; t = qv_fn_next_thing_for_declaring_unmentioned(p, t, 0))
        qv_write_prop_value(p, t, qv_prop::mentioned, 1);
    set(p, qv_var::actor, qv_obj::woolgrim_senior);
    qv_fn_declare_everything_unmentioned_rule(p);
    // With another actor, the trail keeps its mark, so nothing was cleared.
    EXPECT_EQ(qv_read_prop_value(p, qv_obj::trail, qv_prop::mentioned), 1);
    set(p, qv_var::actor, var(p, qv_var::player));
    qv_fn_declare_everything_unmentioned_rule(p);
    int32_t things = 0;
    // The walk starts from 0 and visits every thing. Each must read unmentioned, and the count
    // must come to 147.
    for (int32_t t = qv_fn_next_thing_for_declaring_unmentioned(p, 0, 0); t != 0;
         t = qv_fn_next_thing_for_declaring_unmentioned(p, t, 0)) {
        EXPECT_EQ(qv_read_prop_value(p, t, qv_prop::mentioned), 0) << t;
        ++things;
    }
    EXPECT_EQ(things, 147);
}

// Neither look mode 3 alone, nor a set looking variable 1 with mode 1 and darkness noted, makes
// the body-text rule print anything.
TEST(Looking, AbbreviatedModeAndNotedDarknessLeaveTheBodyTextOut) {
    qv_world_process p;
    ASSERT_EQ(qv_fn_Mstack_Create_Frame(p, qv_id_looking_action_variables, qv_action_data::looking_frame), 1);
    set(p, qv_var::actor, var(p, qv_var::player));
    set(p, qv_var::look_mode, 3);
    // Mode 3 is the mode the abbreviated preference sets in the option test below.
    qv_fn_room_description_body_text_rule(p);
    // Looking variable 1 of the frame is set to 1 before the second call.
    qv_write_word(p, qv_addr::memory_stack, qv_fn_MstVO(p, qv_action_data::looking_frame, 1), 1);
    set(p, qv_var::look_mode, 1);
    set(p, qv_var::darkness_noted, 1);
    qv_fn_room_description_body_text_rule(p);
    EXPECT_EQ(p.screen(), "");
}

// The initialise rule blanks the table. The notable-objects rule fills it, set_locale_priority
// changes or removes rows, and initialise blanks it again.
TEST(Locale, PrioritiesFillAndEmptyTheTable) {
    qv_world_process p;
    // Initialising leaves no rows in use and sets the paragraph count to 0.
    qv_fn_initialise_locale_description_rule(p);
    EXPECT_TRUE(locale_rows(p).empty());
    EXPECT_EQ(var(p, qv_var::locale_paragraph_count), 0);
    // The notable things of a room get priority 5 in the room's child order.
    set(p, qv_var::rulebook_parameter, qv_obj::parking_lot);
    qv_fn_standard_notable_locale_objects_rule(p);
    std::vector<std::pair<int32_t, int32_t>> expected;
    // The expected rows are built by walking the room's child and sibling links, each with
    // priority 5.
    for (int32_t c = qv_child(p, qv_obj::parking_lot); c != 0; c = qv_sibling(p, c)) expected.emplace_back(c, 5);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(locale_rows(p), expected);
    // A new priority for a listed thing changes only the priority.
    qv_fn_set_locale_priority(p, qv_obj::landscape, 3);
    for (auto& row : expected)
        if (row.first == qv_obj::landscape) row.second = 3;
    EXPECT_EQ(locale_rows(p), expected);
    // Priority 0 takes it out and marks it mentioned, listed or not.
    qv_write_prop_value(p, qv_obj::landscape, qv_prop::mentioned, 0);
    // Priority 0 removes the landscape's row and marks the landscape mentioned.
    qv_fn_set_locale_priority(p, qv_obj::landscape, 0);
    EXPECT_EQ(qv_read_prop_value(p, qv_obj::landscape, qv_prop::mentioned), 1);
    std::erase_if(expected, [](auto& row) { return row.first == qv_obj::landscape; });
    EXPECT_EQ(locale_rows(p), expected);
    // The first photo has no row in the table, which covers the case where the thing is not
    // listed.
    qv_write_prop_value(p, kPhotos[0], qv_prop::mentioned, 0);
    qv_fn_set_locale_priority(p, kPhotos[0], 0);
    EXPECT_EQ(qv_read_prop_value(p, kPhotos[0], qv_prop::mentioned), 1);
    // Values that are not things change nothing.
    qv_fn_set_locale_priority(p, qv_obj::parking_lot, 5);
    qv_fn_set_locale_priority(p, 0, 0);
    EXPECT_EQ(locale_rows(p), expected);
    // The initialise rule blanks every row again.
    qv_fn_initialise_locale_description_rule(p);
    EXPECT_TRUE(locale_rows(p).empty());
}

// The clothesline bears describable things while any photo is unmentioned. The parking lot gives 0
// whatever its contents.
TEST(Locale, ASupporterBearsDescribableThingsUntilAllAreMentioned) {
    qv_world_process p;
    for (int32_t t : kPhotos) qv_write_prop_value(p, t, qv_prop::mentioned, 0);
    EXPECT_EQ(qv_fn_supporter_bears_things_for_appearance(p, qv_obj::clothesline), 1);
    EXPECT_EQ(qv_fn_supporter_bears_things_for_appearance(p, qv_obj::parking_lot), 0);
    EXPECT_EQ(qv_fn_supporter_bears_things_for_mentioned(p, qv_obj::clothesline), 1);
    // Once every photo is mentioned, the appearance test gives 0.
    for (int32_t t : kPhotos) qv_write_prop_value(p, t, qv_prop::mentioned, 1);
    EXPECT_EQ(qv_fn_supporter_bears_things_for_appearance(p, qv_obj::clothesline), 0);
}

// The you-can-also-see rule, run over a blank table, returns 0, prints nothing and still clears
// the trail's marked-for-listing flag.
TEST(Listing, AnEmptyTableListsNothing) {
    qv_world_process p;
    qv_fn_initialise_locale_description_rule(p);
    // The trail is marked first, so the last check shows the rule cleared it even though it listed
    // nothing.
    qv_write_prop_value(p, qv_obj::trail, qv_prop::marked_for_listing, 1);
    set(p, qv_var::rulebook_parameter, qv_obj::parking_lot);
    auto run = qv_run_captured(p, [&] { EXPECT_EQ(qv_fn_you_can_also_see_rule(p), 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(p.screen(), "");
    EXPECT_EQ(qv_read_prop_value(p, qv_obj::trail, qv_prop::marked_for_listing), 0);
}

// The first argument is an object to test or a negative mode. Mode -3 counts the unmentioned
// things, -2 walks them from the given previous one, and -4 returns one of them.
TEST(Listing, TheUnmentionedThingsDescriptionAnswersEachReason) {
    qv_world_process p;
    // Everything is marked mentioned, then the trail and the landscape are cleared, so exactly two
    // things are unmentioned.
    for (int32_t t = qv_obj::yourself; t != 0; t = qv_fn_next_thing_for_unmarking_for_listing(p, t, 0))
        qv_write_prop_value(p, t, qv_prop::mentioned, 1);
    qv_write_prop_value(p, qv_obj::trail, qv_prop::mentioned, 0);
    qv_write_prop_value(p, qv_obj::landscape, qv_prop::mentioned, 0);
    // The unmentioned trail gives 1. The person and the room give 0.
    EXPECT_EQ(qv_fn_unmentioned_things_description(p, qv_obj::trail, 0, 0), 1);
    EXPECT_EQ(qv_fn_unmentioned_things_description(p, qv_obj::woolgrim_senior, 0, 0), 0);
    EXPECT_EQ(qv_fn_unmentioned_things_description(p, qv_obj::parking_lot, 0, 0), 0);
    // Mode -3 gives 2, the two unmentioned things.
    EXPECT_EQ(qv_fn_unmentioned_things_description(p, -3, 0, 0), 2);
    // Mode -2 with 0 gives the landscape. Passing that result back gives the trail, and passing
    // the trail gives 0.
    const int32_t first = qv_fn_unmentioned_things_description(p, -2, 0, 0);
    const int32_t second = qv_fn_unmentioned_things_description(p, -2, first, 0);
    EXPECT_EQ(std::vector<int32_t>({first, second}), std::vector<int32_t>({qv_obj::landscape, qv_obj::trail}));
    EXPECT_EQ(qv_fn_unmentioned_things_description(p, -2, second, 0), 0);
    // Mode -4 may return either of the two, so the check accepts both.
    const int32_t pick = qv_fn_unmentioned_things_description(p, -4, 0, 0);
    EXPECT_TRUE(pick == qv_obj::landscape || pick == qv_obj::trail);
}

// Each preference rule sets the look mode and returns 1 for the player, and returns 0 without
// change for another actor. The score-notification rules set their flag to 0 and to 1, and nothing
// is printed.
TEST(OptionActions, ModesAndNotificationChangeOnlyForThePlayer) {
    qv_world_process p;
    struct mode_case {
        int32_t (*rule)(qv_process*);
        int32_t mode;
    };
    // Each row pairs a preference rule with the look-mode value it must store.
    const mode_case modes[] = {
        {qv_fn_PREFER_ABBREVIATED_R, 3}, {qv_fn_PREFER_SOMETIMES_ABBREVIATED_R, 1}, {qv_fn_PREFER_UNABBREVIATED_R, 2}};
    set(p, qv_var::actor, qv_obj::woolgrim_senior);
    set(p, qv_var::look_mode, 2);
    // With another actor, the preference rule returns 0 and the look mode stays at 2.
    EXPECT_EQ(qv_fn_PREFER_ABBREVIATED_R(p), 0);
    EXPECT_EQ(var(p, qv_var::look_mode), 2);
    set(p, qv_var::actor, var(p, qv_var::player));
    for (const auto& c : modes) {
        EXPECT_EQ(c.rule(p), 1);
        EXPECT_EQ(var(p, qv_var::look_mode), c.mode);
    }
    // Switching notification off stores 0, and switching it on stores 1.
    EXPECT_EQ(qv_fn_SWITCH_SCORE_NOTIFY_OFF_R(p), 1);
    EXPECT_EQ(var(p, qv_var::score_notification), 0);
    EXPECT_EQ(qv_fn_SWITCH_SCORE_NOTIFY_ON_R(p), 1);
    EXPECT_EQ(var(p, qv_var::score_notification), 1);
    EXPECT_EQ(p.screen(), "");
}

// For the player in a lit parking lot, the ceiling becomes the lot, the heading prints its name,
// and the body text then prints something.
TEST(Looking, ALitRoomGetsItsHeadingAndDescription) {
    qv_world_process p;
    qv_write_word(p, qv_addr::start_of_play_record, 4, 1);  // the initial situation is set up
    const int32_t player = qv_obj::yourself;
    set(p, qv_var::player, player);
    // The player, location, visible location and actor all agree on the parking lot, so the rules
    // see one consistent situation.
    qv_move(p, player, qv_obj::parking_lot);
    set(p, qv_var::location, qv_obj::parking_lot);
    set(p, qv_var::visible_location, qv_obj::parking_lot);
    set(p, qv_var::actor, player);
    set(p, qv_var::current_action, qv_action::looking);
    set(p, qv_var::look_mode, 2);
    set(p, qv_var::paragraph_printed, 0);
    set(p, qv_var::paragraph_flags, 0);
    // The looking frame is created before the rules run, because the ceiling rule writes its
    // variables.
    ASSERT_EQ(qv_fn_Mstack_Create_Frame(p, qv_id_looking_action_variables, qv_action_data::looking_frame), 1);
    auto run = qv_run_captured(p, [&] {
        // The ceiling is computed first within the same captured run, and the heading rule runs
        // after it.
        qv_fn_determine_visibility_ceiling_rule(p);
        qv_fn_room_description_heading_rule(p);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(var(p, qv_var::visibility_ceiling), qv_obj::parking_lot);
    EXPECT_EQ(looking_variable(p, 2), 1);
    // The story's rule for printing a room's name puts the heading in title case.
    EXPECT_EQ(p.screen(), "Parking Lot\n");
    // The heading leaves no paragraph pending before the description.
    EXPECT_EQ(var(p, qv_var::paragraph_printed), 0);
    // Bit value 2 of the paragraph flags is set after the heading.
    EXPECT_NE(var(p, qv_var::paragraph_flags) & 2, 0);
    p.clear_screen();
    // The screen is cleared first, so this check sees only the body text.
    run = qv_run_captured(p, [&] { qv_fn_room_description_body_text_rule(p); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_NE(p.screen(), "");
}

// With the specific action-processing rulebook replaced, an abbreviated description returns 1. It
// puts back the going action and the memory stack pointer and leaves the darkness ceiling
// computed.
TEST(Looking, AnAbbreviatedDescriptionRestoresTheActionAndTheMemoryStack) {
    qv_world_process p;
    // With the specific action-processing rulebook emptied, only the frame's life
    // and the setting of the looking variables remain.
    qv_write_word(p, qv_addr::rulebook_routines, qv_rulebook::specific_action_processing, qv_id_EMPTY_RULEBOOK);
    set(p, qv_var::player, qv_obj::yourself);
    set(p, qv_var::actor, qv_obj::yourself);
    set(p, qv_var::visible_location, qv_obj::darkness);
    set(p, qv_var::current_action, qv_action::going);
    // The pointer is recorded before the call, so the later check shows the looking frame was
    // removed.
    const int32_t pointer = var(p, qv_var::memory_stack_pointer);
    int32_t result = 0;
    auto run = qv_run_captured(p, [&] { result = qv_fn_AbbreviatedRoomDescription(p); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(result, 1);
    // The current action is going again after the looking done inside the call.
    EXPECT_EQ(var(p, qv_var::current_action), qv_action::going);
    EXPECT_EQ(var(p, qv_var::memory_stack_pointer), pointer);
    // The ceiling is 6, the same value the darkness test produced.
    EXPECT_EQ(var(p, qv_var::visibility_ceiling), 6);
    // MstVON of the looking frame with 0 gives 0 after the call.
    EXPECT_EQ(qv_fn_MstVON(p, qv_action_data::looking_frame, 0), 0);
}
