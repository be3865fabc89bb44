#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/rules_support.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "rules/rulebooks.h"
#include "test_support.h"

namespace {

// A fake rule caller: records the rules called and answers from a table of codes;
// a rule in `ending` ends the story when called.
struct fake_rules {
    std::vector<int32_t> called;
    std::map<int32_t, int32_t> codes;
    std::map<int32_t, bool> prints;
    int32_t ending = 0;
};
fake_rules* g_fake = nullptr;

int32_t fake_call(qv_process* proc, int32_t rule) {
    g_fake->called.push_back(rule);
    if (g_fake->prints.count(rule)) qv_write_variable(proc, qv_var::paragraph_printed, 1);
    if (rule == g_fake->ending) qv_write_variable(proc, qv_var::ending_state, 1);
    auto it = g_fake->codes.find(rule);
    if (it == g_fake->codes.end()) return 0;
    qv_write_word(proc, qv_addr::latest_rule_result, 0, 2);  // a deciding rule records failure
    return it->second;
}

const std::vector<int32_t> kGeneral = {4252, 4246, 4245, 4172, 4167, 4195, 4411, 4221, 4256,
                                       4269, 4276, 4361, 4379, 4543, 4556, 4565, 4595};

std::vector<int32_t> general(int32_t from, int32_t to) {
    return std::vector<int32_t>(kGeneral.begin() + (from - 1), kGeneral.begin() + to);
}

std::vector<int32_t> concat(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}


const qv_declared_rulebook& rulebook(int32_t id) {
    const qv_declared_rulebook* book = qv_rulebook_of(id);
    EXPECT_NE(book, nullptr) << id;
    return *book;
}

int32_t follow_instead(qv_process* proc, fake_rules& fake, int32_t action, int32_t no_break = 0) {
    g_fake = &fake;
    qv_write_variable(proc, qv_var::current_action, action);
    return qv_follow_rules(proc, rulebook(qv_rulebook::instead), no_break, fake_call);
}

}  // namespace

TEST(StoryRulebooks, TheInsteadTableHoldsEveryRuleOnce) {
    const qv_declared_rulebook& book = rulebook(qv_rulebook::instead);
    EXPECT_EQ(book.routine, qv_id_call_U382);
    std::map<int32_t, int> seen;
    int groups = 0;
    int general_rules = 0;
    for (int32_t i = 0; i < book.count; ++i) {
        groups += book.steps[i].group_start;
        if (book.steps[i].action == QV_EVERY_ACTION) ++general_rules;
        ++seen[book.steps[i].rule];
    }
    EXPECT_EQ(groups, 297);
    EXPECT_EQ(seen.size(), 409u);
    EXPECT_EQ(general_rules, 17);
    for (const auto& [rule, n] : seen) EXPECT_EQ(n, 1) << rule;
}

TEST(StoryRulebooks, EachActionTriesItsRulesInTheOrderOfTheGroups) {
    struct order_case {
        int32_t action;
        std::vector<int32_t> rules;
    };
    const std::vector<order_case> cases = {
        {35, general(1, 17)},
        {999, general(1, 17)},
        {13, concat({{4592, 4593, 4180, 4244, 4535, 4536}, general(1, 4), {4168}, general(5, 5),
                     {4471, 4254, 4591}, general(6, 17)})},
        {8, concat({{4603, 4604, 4546, 4544, 4353, 4178, 4345, 4349, 4562, 4117, 4128, 4327}, general(1, 17)})},
        {4, concat({general(1, 5), {4148, 4149, 4336, 4430}, general(6, 17), {4620, 4067}})},
        {138, concat({general(1, 17), {4602}})},
    };
    for (const auto& c : cases) {
        qv_test_process p;
        fake_rules fake;
        EXPECT_EQ(follow_instead(p, fake, c.action), 0);
        EXPECT_EQ(fake.called, c.rules) << "action " << c.action;
    }
}

TEST(StoryRulebooks, DecisionsEndTheWalkWithTheRuleOrTheDecidingRule) {
    for (int32_t code : {1, 2, 3, -1}) {
        qv_test_process p;
        fake_rules fake;
        fake.codes[4246] = code;
        qv_write_variable(p, qv_var::deciding_rule, 777);
        const int32_t result = follow_instead(p, fake, 35);
        EXPECT_EQ(result, code == 2 ? 777 : 4246);
        EXPECT_EQ(fake.called, general(1, 2));
        EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 0), 2);  // left as the rule recorded it
    }
}

TEST(StoryRulebooks, AnEndingStopsTheWalkAtTheNextRule) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        fake_rules fake;
        fake.ending = 4463;
        qv_write_word(p, qv_addr::latest_rule_result, 0, 2);
        EXPECT_EQ(follow_instead(p, fake, 2), 0);
        EXPECT_EQ(fake.called, (std::vector<int32_t>{4462, 4463}));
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
    for (const auto& c : {break_case{2, 0, 0, true}, break_case{2, 1, 0, false}, break_case{2, 0, 8, false}}) {
        qv_test_process p;
        qv_capture_story_text(p);
        auto run = qv_run_captured(p, [&] {
            fake_rules fake;
            qv_write_variable(p, qv_var::paragraph_printed, 1);
            qv_write_variable(p, qv_var::paragraph_flags, c.flags);
            // The first rule of taking sees whether the paragraph was divided.
            int32_t printed_at_first = -1;
            fake.codes[4462] = 1;
            g_fake = &fake;
            qv_write_variable(p, qv_var::current_action, c.action);
            static int32_t* seen;
            seen = &printed_at_first;
            auto watch = [](qv_process* proc, int32_t rule) {
                if (rule == 4462) *seen = qv_read_variable(proc, qv_var::paragraph_printed);
                return fake_call(proc, rule);
            };
            EXPECT_EQ(qv_follow_rules(p, rulebook(qv_rulebook::instead), c.no_break, watch), 4462);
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
    EXPECT_EQ(qv_follow_rules(p, rulebook(qv_rulebook::when_play_begins), 0, fake_call), 0);
    EXPECT_EQ(fake.called, (std::vector<int32_t>{4053, 4111, 4121, 4136, 4137, 4159, 4171}));
    fake.called.clear();
    EXPECT_EQ(qv_follow_rules(p, rulebook(qv_rulebook::every_turn), 0, fake_call), 0);
    EXPECT_EQ(fake.called, (std::vector<int32_t>{4143, 4140, 4141, 4142, 4551, 4408, 4119, 4133, 4144, 4162}));
}

TEST(StoryRulebooks, BeforeCallsOnlyTheRuleOfTheCurrentAction) {
    for (int32_t action : {9, 23, 101, 2}) {
        qv_test_process p;
        fake_rules fake;
        g_fake = &fake;
        qv_write_variable(p, qv_var::current_action, action);
        EXPECT_EQ(qv_follow_rules(p, rulebook(qv_rulebook::before), 0, fake_call), 0);
        const std::vector<int32_t> expected =
            action == 9 ? std::vector<int32_t>{4211}
                        : action == 23 ? std::vector<int32_t>{4329}
                                       : action == 101 ? std::vector<int32_t>{4177} : std::vector<int32_t>{};
        EXPECT_EQ(fake.called, expected);
    }
}
