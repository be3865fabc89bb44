#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/print.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"
#include "runtime/memory.h"
#include "test_support.h"

namespace {

int32_t outcome_word(qv_process* proc) { return qv_read_word(proc, qv_addr::latest_rule_result, 0); }
void set_outcome_word(qv_process* proc, int32_t v) { qv_write_word(proc, qv_addr::latest_rule_result, 0, v); }

// A rulebook without rules, and one of a single rule that decides.
constexpr int32_t kEmptyRulebook = qv_rulebook::before_starting_the_virtual_machine;
constexpr int32_t kOneRuleRulebook = qv_rulebook::for_starting_the_virtual_machine;

}  // namespace

TEST(FollowRulebook, AnEmptyRulebookDecidesNothingAndCreatesNoFrame) {
    qv_test_process p;
    qv_capture_story_text(p);
    set_outcome_word(p, 1);
    qv_write_variable(p, qv_var::paragraph_printed, 1);
    const int32_t stack_pointer = qv_read_variable(p, qv_var::memory_stack_pointer);
    int32_t result = -1;
    auto run = qv_run_captured(p, [&] { result = qv_fn_FollowRulebook(p, kEmptyRulebook, 0, 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(outcome_word(p), 0);
    EXPECT_EQ(qv_read_variable(p, qv_var::memory_stack_pointer), stack_pointer);
    EXPECT_EQ(qv_take_story_text(), "");
}

TEST(FollowRulebook, ASingleRuleDecidesWithItsOwnIdOrClearsTheOutcome) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        set_outcome_word(p, 2);
        EXPECT_EQ(qv_fn_FollowRulebook(p, qv_id_FINAL_CODE_STARTUP_R, 0, 1), qv_id_FINAL_CODE_STARTUP_R);
        EXPECT_EQ(outcome_word(p), 2);  // a rule that decides without recording leaves it

        const int32_t turns = qv_read_variable(p, qv_var::turn_count);
        EXPECT_EQ(qv_fn_FollowRulebook(p, qv_id_ADVANCE_TIME_R, 0, 1), 0);
        EXPECT_EQ(qv_read_variable(p, qv_var::turn_count), turns + 1);
        EXPECT_EQ(outcome_word(p), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(FollowRulebook, SelfAndTheParameterAreRestoredAfterTheFollow) {
    qv_test_process p;
    qv_write_variable(p, qv_var::self, 33);
    qv_write_variable(p, qv_var::rulebook_parameter, 44);
    qv_write_variable(p, qv_var::last_rulebook_parameter, 0);
    auto run = qv_run_captured(p, [&] {
        qv_fn_FollowRulebook(p, kEmptyRulebook, 0, 0);
        EXPECT_EQ(qv_read_variable(p, qv_var::last_rulebook_parameter), 0);
        qv_fn_FollowRulebook(p, kEmptyRulebook, 7, 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_read_variable(p, qv_var::self), 33);
    EXPECT_EQ(qv_read_variable(p, qv_var::rulebook_parameter), 44);
    EXPECT_EQ(qv_read_variable(p, qv_var::last_rulebook_parameter), 7);
}

TEST(FollowRulebook, CorruptedSanityWordsAreFatal) {
    qv_test_process p;
    qv_write_word(p, qv_addr::array_sanity_words, 1, 12346);
    qv_capture_story_text(p);
    auto run = qv_run_captured(p, [&] { qv_fn_FollowRulebook(p, kEmptyRulebook, 0, 0); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(qv_take_story_text(), " *** Fatal programming error: QV arrays corrupted ***\n\n");
}

TEST(FollowRulebook, TheSpecificActionProcessingRulebookHasItsVariablesWhileItRuns) {
    qv_test_process p;
    qv_capture_story_text(p);
    // Stand the work out details rule in as the rulebook's routine: it writes the
    // five words into the frame, which must exist for it to do so silently.
    qv_write_word(p, qv_addr::rulebook_routines, qv_rulebook::specific_action_processing,
                  qv_id_WORK_OUT_DETAILS_OF_SPECIFIC_R);
    const int32_t stack_pointer = qv_read_variable(p, qv_var::memory_stack_pointer);
    auto run = qv_run_captured(p, [&] { qv_fn_FollowRulebook(p, qv_rulebook::specific_action_processing, 0, 1); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_take_story_text(), "");
    EXPECT_EQ(qv_read_variable(p, qv_var::memory_stack_pointer), stack_pointer);

    // The action-processing rulebook gets no frame from the follow: the same rule
    // looking for its frame then finds none.
    qv_write_word(p, qv_addr::rulebook_routines, qv_rulebook::action_processing, qv_id_WORK_OUT_DETAILS_OF_SPECIFIC_R);
    run = qv_run_captured(p, [&] { qv_fn_FollowRulebook(p, qv_rulebook::action_processing, 0, 1); });
    EXPECT_NE(qv_take_story_text().find("Variable unavailable"), std::string::npos);
}

TEST(FollowRulebook, BreaksBeforeARulebookOnlyWhenAllowed) {
    struct Case {
        int32_t no_break;
        int32_t flags;
        int32_t printed;
        bool expect_break;
    };
    const Case cases[] = {
        {0, 0, 1, true},
        {1, 0, 1, false},
        {0, qv_para::no_rulebook_breaks, 1, false},
        {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        qv_test_process p;
        qv_capture_story_text(p);
        qv_write_variable(p, qv_var::paragraph_flags, c.flags);
        qv_write_variable(p, qv_var::paragraph_printed, c.printed);
        // The rulebook has one rule, which decides and prints nothing: the break is
        // the only text, and it clears the pending paragraph.
        auto run = qv_run_captured(p, [&] { qv_fn_FollowRulebook(p, kOneRuleRulebook, 0, c.no_break); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(qv_take_story_text(), c.expect_break ? "\n" : "") << c.no_break << " " << c.flags << " " << c.printed;
        EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_printed), c.expect_break ? 0 : c.printed);
    }
}

TEST(FollowRulebook, SettingActionVariablesRunsOnlyTheRuleOfItsAction) {
    struct Case {
        int32_t action;
        const char* rule;  // the rule reached while it is not written, or null
    };
    // Every rule here is written: each action runs only its own rule, which decides
    // nothing.
    const Case cases[] = {{qv_action::taking, nullptr},
                          {qv_action::going, nullptr},
                          {qv_action::exiting, nullptr},
                          {qv_action::looking, nullptr}};
    for (const Case& c : cases) {
        qv_test_process p;
        qv_write_variable(p, qv_var::current_action, c.action);
        qv_write_variable(p, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
        int32_t result = -1;
        auto run =
            qv_run_captured(p, [&] { result = qv_fn_FollowRulebook(p, qv_rulebook::setting_action_variables, 0, 1); });
        if (c.rule == nullptr) {
            EXPECT_EQ(run.exit_code, -1) << run.output;
            EXPECT_EQ(result, 0);
        } else {
            EXPECT_NE(run.output.find(std::string("routine ") + c.rule + " "), std::string::npos) << run.output;
        }
    }
}

TEST(RuleOutcomes, ReadersAndResultOfRule) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        for (int32_t w : {0, 1, 2, 3}) {
            qv_fn_SetRulebookOutcome(p, w);
            EXPECT_EQ(qv_fn_RulebookOutcome(p), w == 1 || w == 2 ? w : 0);
            EXPECT_EQ(qv_fn_RulebookSucceeded(p), w == 1 ? 1 : 0);
            EXPECT_EQ(qv_fn_RulebookFailed(p), w == 2 ? 1 : 0);
        }
        // Success with no kind: the default of the kind asked for, else 0.
        qv_write_word(p, qv_addr::latest_rule_result, 0, 1);
        qv_write_word(p, qv_addr::latest_rule_result, 1, 0);
        qv_write_word(p, qv_addr::latest_rule_result, 2, 99);
        EXPECT_EQ(qv_fn_ResultOfRule(p, 0, 0, 0, 0), 0);
        EXPECT_EQ(qv_fn_ResultOfRule(p, 0, 0, 0, qv_kind::time), 540);  // the time kind's default
        qv_write_word(p, qv_addr::latest_rule_result, 1, 35);
        EXPECT_EQ(qv_fn_ResultOfRule(p, 0, 0, 0, qv_kind::time), 99);
        // Following an empty rulebook first clears the outcome.
        EXPECT_EQ(qv_fn_ResultOfRule(p, kEmptyRulebook, 0, 0, 0), 0);
        EXPECT_EQ(qv_fn_RulebookEmpty(p, kEmptyRulebook), 1);
        EXPECT_EQ(qv_fn_RulebookEmpty(p, kOneRuleRulebook), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(RuleOutcomes, OutcomeNamesPrint) {
    qv_test_process p;
    qv_capture_story_text(p);
    auto run = qv_run_captured(p, [&] {
        EXPECT_EQ(qv_fn_RulebookOutcomePrintingRule(p, 0), 1);
        EXPECT_EQ(qv_fn_RulebookOutcomePrintingRule(p, qv_text::sufficient_light), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_take_story_text(), "(no outcome)there is sufficient light");
}

namespace {

// Two rules of a made-up rulebook, 100 and 101, each tried only for its action; the
// first prints, changes rulebook_parameter and ends the story when asked to.
struct flag_run {
    bool first_ends_story = false;
    int32_t parameter_seen = 0;
    std::vector<int32_t> called;
};
flag_run* g_run = nullptr;

int32_t flag_rule(qv_process* proc, int32_t rule) {
    g_run->called.push_back(rule);
    if (rule == 100) {
        qv_write_variable(proc, qv_var::paragraph_printed, 1);
        qv_write_variable(proc, qv_var::rulebook_parameter, 77);
        if (g_run->first_ends_story) qv_write_variable(proc, qv_var::ending_state, 1);
    } else {
        g_run->parameter_seen = qv_read_variable(proc, qv_var::rulebook_parameter);
    }
    return 0;
}

}  // namespace

TEST(FollowRules, TheFlagsPlaceTheParameterAndTheBreaksAsDeclared) {
    struct flag_case {
        int32_t flags;
        bool ends;
        int32_t parameter_seen;  // by rule 101; 0 when it is not called
        bool divided;            // a paragraph break was printed
    };
    const qv_rule_step steps[] = {{100, qv_action::taking, false, true}, {101, qv_action::taking, false, true}};
    for (const auto& c :
         {flag_case{0, false, 77, true}, flag_case{QV_RULEBOOK_RESTORES_PARAMETER, false, 5, true},
          flag_case{0, true, 0, false}, flag_case{QV_RULEBOOK_BREAKS_BEFORE_ACTION_TEST, true, 0, true}}) {
        qv_test_process p;
        qv_capture_story_text(p);
        flag_run fake;
        fake.first_ends_story = c.ends;
        g_run = &fake;
        qv_write_variable(p, qv_var::current_action, qv_action::taking);
        qv_write_variable(p, qv_var::rulebook_parameter, 5);
        const qv_declared_rulebook book{0, 0, "test rulebook", c.flags, steps, 2};
        int32_t result = -1;
        auto run = qv_run_captured(p, [&] { result = qv_follow_rules(p, book, 0, flag_rule); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(fake.called.size(), c.ends ? 1u : 2u) << c.flags;
        EXPECT_EQ(fake.parameter_seen, c.parameter_seen) << c.flags;
        EXPECT_EQ(qv_take_story_text(), c.divided ? "\n" : "") << c.flags;
    }
}

// With rulebook_tracing set, each follow names what it follows, indented by the
// follows around it, and says how a decision went; the switch and the indentation
// are as before afterwards.
TEST(FollowRulebook, TheRulebookTraceNamesEachFollowAndItsDecision) {
    struct Case {
        int32_t rule_value, tracing, indent, outcome_before;
        const char* text;
    };
    const Case cases[] = {
        // An empty rulebook: named, nothing decided.
        {kEmptyRulebook, 1, 0, 0, "[before starting the virtual machine rulebook / on O1]\n"},
        // A rulebook whose rule decides (and records success).
        {qv_rulebook::report_honking, 1, 0, 0, "[report honking rulebook / on O1]\nThat failed.\n[stopped: success]\n"},
        // Inside another follow's trace: indented by two spaces a unit.
        {qv_rulebook::report_honking, 1, 1, 0,
         "  [report honking rulebook / on O1]\nThat failed.\n  [stopped: success]\n"},
        // A rule value; it decides without recording, so the latest outcome tells.
        {qv_id_FINAL_CODE_STARTUP_R, 1, 0, QV_OUTCOME_FAILURE, "[final code startup rule / on O1]\n[stopped: fail]\n"},
        {qv_id_FINAL_CODE_STARTUP_R, 1, 0, QV_OUTCOME_SUCCESS,
         "[final code startup rule / on O1]\n[stopped: success]\n"},
        // A rule that follows a rulebook: the nested follow is indented by the step.
        {qv_id_when_play_ends_stage_rule, 1, 0, 0,
         "[when play ends stage rule / on O1]\n  [When play ends rulebook / on O1]\n"},
        {qv_id_when_play_ends_stage_rule, 2, 0, 0,
         "[when play ends stage rule / on O2]\n    [When play ends rulebook / on O2]\n"},
    };
    for (const Case& c : cases) {
        qv_test_process p;
        qv_capture_story_text(p);
        qv_write_variable(p, qv_var::rulebook_tracing, c.tracing);
        qv_write_variable(p, qv_var::rulebook_trace_indent, c.indent);
        set_outcome_word(p, c.outcome_before);
        auto run = qv_run_captured(p, [&] { qv_fn_FollowRulebook(p, c.rule_value, 0, 1); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(qv_take_story_text(), c.text);
        EXPECT_EQ(qv_read_variable(p, qv_var::rulebook_tracing), c.tracing);
        EXPECT_EQ(qv_read_variable(p, qv_var::rulebook_trace_indent), c.indent);
    }
}
