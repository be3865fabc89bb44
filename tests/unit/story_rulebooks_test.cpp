/*
 * Drives qv_follow_rules over the declared rulebook tables with a fake rule caller in place of the
 * real rules, so the tests see only the order of calls and how the walk stops. fake_call records
 * each rule id it is given, answers from a table of codes, and can mark a paragraph as printed or
 * end the story; g_fake points it at the current test's fake, so every walk sets g_fake first.
 * general_rules and general pull out the instead rules that apply to every action, and concat
 * splices slices of them into expected orders. The tests cover the instead table's shape, the
 * order of calls per action, decisions, endings, paragraph division, the when play begins, every
 * turn and before rulebooks, and the naming of each action's check, carry out and report
 * rulebooks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "rules/rule_kit.h"
#include "image/image.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "rules/rulebooks.h"
#include "test_support.h"

namespace {

// A fake rule caller: records the rules called and answers from a table of codes;
// a rule in `ending` ends the story when called.
struct fake_rules {
    // Rule ids in the order the walker called them.
    std::vector<int32_t> called;
    // Return code for each rule; a rule with no entry answers 0.
    std::map<int32_t, int32_t> codes;
    // Rules whose call sets paragraph_printed to 1.
    std::map<int32_t, bool> prints;
    // The one rule whose call sets ending_state to 1.
    int32_t ending = 0;
};
// The caller takes only the process and the rule, so the fake's state is reached through this
// pointer, which each walk must set first.
fake_rules* g_fake = nullptr;

// The call is recorded before the side effects, so a rule that ends the story still appears in
// called; rules without a code return 0 and leave latest_rule_result untouched.
int32_t fake_call(qv_process* proc, int32_t rule) {
    g_fake->called.push_back(rule);
    if (g_fake->prints.count(rule)) qv_write_variable(proc, qv_var::paragraph_printed, 1);
    if (rule == g_fake->ending) qv_write_variable(proc, qv_var::ending_state, 1);
    auto it = g_fake->codes.find(rule);
    if (it == g_fake->codes.end()) return 0;
    qv_write_word(proc, qv_addr::latest_rule_result, 0, 2);  // a deciding rule records failure
    return it->second;
}

const qv_declared_rulebook& rulebook(int32_t id) {
    const qv_declared_rulebook* book = qv_rulebook_of(id);
    EXPECT_NE(book, nullptr) << id;
    return *book;
}

// The instead rules tried for every action, in the order of the table.
std::vector<int32_t> general_rules() {
    // Only steps whose action is QV_EVERY_ACTION are kept, in table order.
    const qv_declared_rulebook& book = rulebook(qv_rulebook::instead);
    std::vector<int32_t> rules;
    for (int32_t i = 0; i < book.count; ++i)
        if (book.steps[i].action == QV_EVERY_ACTION) rules.push_back(book.steps[i].rule);
    return rules;
}

// General rules `from` to `to` (counted from 1; `to` 0: to the last).
std::vector<int32_t> general(size_t from, size_t to = 0) {
    const std::vector<int32_t> all = general_rules();
    // Example: general(1, 4) returns table positions 0 to 3, and general(6) runs from position 5
    // to the end; an oversized `to` fails the EXPECT_LE check and is then clamped to the end of
    // the list.
    if (to == 0) to = all.size();
    EXPECT_LE(to, all.size());
    to = std::min(to, all.size());
    return std::vector<int32_t>(all.begin() + std::ptrdiff_t(from - 1), all.begin() + std::ptrdiff_t(to));
}

std::vector<int32_t> concat(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Both g_fake and current_action are set because the walk chooses which groups to try by the
// current action.
int32_t follow_instead(qv_process* proc, fake_rules& fake, int32_t action, int32_t no_break = 0) {
    g_fake = &fake;
    qv_write_variable(proc, qv_var::current_action, action);
    return qv_follow_rules(proc, rulebook(qv_rulebook::instead), no_break, fake_call);
}

}  // namespace

// The first step must open a group, each step inside a group must repeat the action of the step
// before it, and each rule id may appear only once.
TEST(StoryRulebooks, TheInsteadTableHoldsEveryRuleOnceInGroupsOfOneAction) {
    const qv_declared_rulebook& book = rulebook(qv_rulebook::instead);
    EXPECT_EQ(book.routine, qv_id_instead_rulebook);
    ASSERT_GT(book.count, 0);
    EXPECT_TRUE(book.steps[0].group_start);
    std::map<int32_t, int> seen;
    for (int32_t i = 0; i < book.count; ++i) {
        ++seen[book.steps[i].rule];
        // The action is tested once, where its group opens: the rules after it share it.
        if (i > 0 && !book.steps[i].group_start) {
            EXPECT_EQ(book.steps[i].action, book.steps[i - 1].action) << i;
        }
    }
    for (const auto& [rule, n] : seen) EXPECT_EQ(n, 1) << rule;
}

TEST(StoryRulebooks, EachActionTriesItsRulesInTheOrderOfTheGroups) {
    struct order_case {
        int32_t action;
        std::vector<int32_t> rules;
    };
    // Waiting and action 999 get only the general rules; examining and dropping show that specific
    // groups are tried at their places between slices of the general rules.
    const std::vector<order_case> cases = {
        {qv_action::waiting, general(1)},
        {999, general(1)},
        {qv_action::examining,
         concat({{qv_id_instead_of_examining_task_list_first, qv_id_instead_of_examining_task_list_again,
                  qv_id_instead_of_examining_map_off_meadow, qv_id_instead_of_examining_eagle_on_tree,
                  qv_id_instead_of_examining_tvs_with_senior_in, qv_id_instead_of_examining_tvs_with_tobrin_in},
                 general(1, 4),
                 {qv_id_instead_of_examining_unexamined_senior},
                 general(5, 5),
                 {qv_id_instead_of_examining_uncounted_puddle, qv_id_instead_of_examining_the_drone,
                  qv_id_instead_of_examining_the_task_list},
                 general(6)})},
        {qv_action::going,
         concat({{qv_id_instead_of_going_northwest_unmapped, qv_id_instead_of_going_southeast_unmapped,
                  qv_id_instead_of_going_down_past_tobrin, qv_id_instead_of_going_down_past_senior,
                  qv_id_instead_of_going_southwest_from_summit, qv_id_instead_of_going_to_trailhead_unmapped,
                  qv_id_instead_of_going_past_locked_lower_gate, qv_id_instead_of_going_past_locked_upper_gate,
                  qv_id_instead_of_going_to_darkroom_pump_down, qv_id_instead_of_going_when_prone,
                  qv_id_instead_of_going_when_unseen, qv_id_instead_of_going_northeast_from_plateau},
                 general(1)})},
        {qv_action::dropping,
         concat({general(1, 5),
                 {qv_id_instead_of_dropping_the_senior_photo, qv_id_instead_of_dropping_the_copied_photo,
                  qv_id_instead_of_dropping_the_snowball, qv_id_instead_of_dropping_the_fireflies},
                 general(6),
                 {qv_id_instead_of_dropping_worn_thing, qv_id_instead_of_dropping_a_vital_thing}})},
        {qv_action::titling, concat({general(1), {qv_id_instead_of_titling}})},
    };
    for (const auto& c : cases) {
        qv_test_process p;
        fake_rules fake;
        // Every fake answers 0, so the walk passes through each rule and returns 0.
        EXPECT_EQ(follow_instead(p, fake, c.action), 0);
        EXPECT_EQ(fake.called, c.rules) << "action " << c.action;
    }
}

TEST(StoryRulebooks, DecisionsEndTheWalkWithTheRuleOrTheDecidingRule) {
    // For codes 1, 3 and -1 the walk returns the eagle rule's id, but for 2 it returns
    // deciding_rule, which is preset to 777; either way the walk stops after general rules 1 and 2
    // and that rule.
    for (int32_t code : {1, 2, 3, -1}) {
        qv_test_process p;
        fake_rules fake;
        fake.codes[qv_id_instead_of_acting_on_eagle_off_tree] = code;
        qv_write_variable(p, qv_var::deciding_rule, 777);
        const int32_t result = follow_instead(p, fake, 35);
        EXPECT_EQ(result, code == 2 ? 777 : qv_id_instead_of_acting_on_eagle_off_tree);
        EXPECT_EQ(fake.called, general(1, 2));
        EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 0), 2);  // left as the rule recorded it
    }
}

TEST(StoryRulebooks, AnEndingStopsTheWalkAtTheNextRule) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        fake_rules fake;
        fake.ending = qv_id_instead_of_taking_birdhouse_second_time;
        qv_write_word(p, qv_addr::latest_rule_result, 0, 2);
        // The walk calls the first two birdhouse rules and stops once the second has ended the
        // story, returning 0 and clearing latest_rule_result from its preset 2 to 0.
        EXPECT_EQ(follow_instead(p, fake, 2), 0);
        EXPECT_EQ(fake.called, (std::vector<int32_t>{qv_id_instead_of_taking_birdhouse_first_time,
                                                     qv_id_instead_of_taking_birdhouse_second_time}));
        EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 0), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(StoryRulebooks, APendingParagraphIsDividedAtTheFirstGroupUnlessBreaksAreForbidden) {
    struct break_case {
        int32_t action;
        int32_t no_break;
        int32_t flags;
        bool divided;
    };
    // Only with no_break 0 and flags 0 is the pending paragraph divided; no_break 1 or flags 8
    // both leave it whole.
    for (const auto& c : {break_case{2, 0, 0, true}, break_case{2, 1, 0, false}, break_case{2, 0, 8, false}}) {
        qv_test_process p;
        qv_capture_story_text(p);
        auto run = qv_run_captured(p, [&] {
            fake_rules fake;
            qv_write_variable(p, qv_var::paragraph_printed, 1);
            qv_write_variable(p, qv_var::paragraph_flags, c.flags);
            // The first rule of taking sees whether the paragraph was divided.
            int32_t printed_at_first = -1;
            fake.codes[qv_id_instead_of_taking_birdhouse_first_time] = 1;
            g_fake = &fake;
            qv_write_variable(p, qv_var::current_action, c.action);
            // The watcher must not capture anything to be passed as the caller, so it reaches
            // printed_at_first through this static pointer.
            static int32_t* seen;
            seen = &printed_at_first;
            auto watch = [](qv_process* proc, int32_t rule) {
                if (rule == qv_id_instead_of_taking_birdhouse_first_time)
                    *seen = qv_read_variable(proc, qv_var::paragraph_printed);
                return fake_call(proc, rule);
            };
            EXPECT_EQ(qv_follow_rules(p, rulebook(qv_rulebook::instead), c.no_break, watch),
                      qv_id_instead_of_taking_birdhouse_first_time);
            // A divided paragraph shows as paragraph_printed 0 at the first rule and as a single
            // "\n" in the story text.
            EXPECT_EQ(printed_at_first, c.divided ? 0 : 1);
        });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(qv_take_story_text(), c.divided ? "\n" : "");
    }
}

TEST(StoryRulebooks, WhenPlayBeginsAndEveryTurnTryAllTheirRules) {
    qv_test_process p;
    fake_rules fake;
    g_fake = &fake;
    // Both rulebooks call every one of their rules in order and return 0 when all answer 0.
    EXPECT_EQ(qv_follow_rules(p, rulebook(qv_rulebook::when_play_begins), 0, fake_call), 0);
    EXPECT_EQ(fake.called,
              (std::vector<int32_t>{qv_id_when_play_begins_opening_text, qv_id_when_play_begins_player_stands,
                                    qv_id_when_play_begins_player_seen, qv_id_when_play_begins_score_bonus,
                                    qv_id_when_play_begins_status_score, qv_id_when_play_begins_story_responses,
                                    qv_id_when_play_begins_encounter_to_come}));
    fake.called.clear();
    EXPECT_EQ(qv_follow_rules(p, rulebook(qv_rulebook::every_turn), 0, fake_call), 0);
    EXPECT_EQ(fake.called, (std::vector<int32_t>{
                               qv_id_every_turn_senior_sighting_at_threshold, qv_id_every_turn_senior_sighting_t1,
                               qv_id_every_turn_senior_sighting_t2, qv_id_every_turn_senior_sighting_t3,
                               qv_id_every_turn_tobrin_blinded_outside_car, qv_id_every_turn_in_den_holding_fireflies,
                               qv_id_every_turn_lying_low_reminder, qv_id_every_turn_hiding_reminder,
                               qv_id_every_turn_senior_goes_home, qv_id_every_turn_landscape_follows}));
}

// Before rules are tried only for their own action, and taking, which has none here, calls
// nothing.
TEST(StoryRulebooks, BeforeCallsOnlyTheRuleOfTheCurrentAction) {
    for (int32_t action : {qv_action::entering, qv_action::wearing, qv_action::photographing, qv_action::taking}) {
        qv_test_process p;
        fake_rules fake;
        g_fake = &fake;
        qv_write_variable(p, qv_var::current_action, action);
        EXPECT_EQ(qv_follow_rules(p, rulebook(qv_rulebook::before), 0, fake_call), 0);
        std::vector<int32_t> expected;
        if (action == qv_action::entering) expected = {qv_id_before_entering_mobile_gondola};
        if (action == qv_action::wearing) expected = {qv_id_before_wearing_the_unicorn};
        if (action == qv_action::photographing) expected = {qv_id_before_photographing_without_camera};
        EXPECT_EQ(fake.called, expected);
    }
}

TEST(StoryRulebooks, EveryActionHasItsCheckCarryOutAndReportRulebooksInARow) {
    qv_test_process p;
    // Rulebook r is named by the text literal in word r of rulebook_names.
    auto name = [&](int32_t r) {
        // Word r of rulebook_names, less QV_FIRST_TEXT_ID, indexes qv_texts; a null entry becomes
        // an empty name.
        const char* text = qv_texts[qv_read_word(p, qv_addr::rulebook_names, r) - QV_FIRST_TEXT_ID];
        return std::string(text != nullptr ? text : "");
    };
    auto starts = [](const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; };
    // For each action from taking_inventory to combining_with, its check rulebook must be followed
    // directly by carry out and then by report.
    for (int32_t a = qv_action::taking_inventory; a <= qv_action::combining_with; ++a) {
        const int32_t check = qv_check_rulebook(a);
        EXPECT_TRUE(starts(name(check), "check ")) << a << " " << name(check);
        EXPECT_TRUE(starts(name(check + 1), "carry out ")) << a << " " << name(check + 1);
        EXPECT_TRUE(starts(name(check + 2), "report ")) << a << " " << name(check + 2);
        // substr(6) strips "check " and substr(7) strips "report ", so "check taking" and "report
        // taking" both leave "taking" and must match.
        EXPECT_EQ(name(check).substr(6), name(check + 2).substr(7)) << a;
    }
}
