// The rule kit's distinctions that rules rely on: which printing forms mark the
// paragraph (and which keep its flags), what the prologues trace and set, and the
// action tests that differ by the actor or the second noun.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "language_fixture.h"
#include "qv_names.h"
#include "rules/rule_kit.h"

namespace {

using namespace qv_kit;

struct kit_process : language_process {
    // Paragraph state before a printing form runs: nothing printed, content expected.
    void fresh_paragraph() {
        set_var(qv_var::paragraph_printed, 0);
        set_var(qv_var::paragraph_flags, qv_para::content_expected);
    }
    bool content_expected() { return (var(qv_var::paragraph_flags) & qv_para::content_expected) != 0; }
};

}  // namespace

TEST(RuleKit, SayMarksThePrintedParagraphPrintMarksNothingKeepingFlagsLeavesTheFlags) {
    struct form {
        const char* name;
        std::function<void(qv_process*)> run;
        std::string output;
        int32_t printed;
        bool content_expected;
    };
    const form forms[] = {
        {"say_text", [](qv_process* p) { say_text(p, "x"); }, "x", 1, false},
        {"say_text_line", [](qv_process* p) { say_text_line(p, "x"); }, "x\n", 1, false},
        {"mark_paragraph_printed", [](qv_process* p) { mark_paragraph_printed(p); }, "", 1, false},
        {"say_line_keeping_flags", [](qv_process* p) { say_line_keeping_flags(p, "x"); }, "x\n", 1, true},
        {"mark_printed_keeping_flags", [](qv_process* p) { mark_printed_keeping_flags(p); }, "", 1, true},
        {"print_raw", [](qv_process* p) { print_raw(p, "x"); }, "x", 0, true},
        {"print_number", [](qv_process* p) { print_number(p, -12); }, "-12", 0, true},
        {"new_line", [](qv_process* p) { new_line(p); }, "\n", 0, true},
    };
    for (const form& f : forms) {
        kit_process p;
        p.fresh_paragraph();
        EXPECT_EQ(p.printed([&] { f.run(p.proc); }), f.output) << f.name;
        EXPECT_EQ(p.var(qv_var::paragraph_printed), f.printed) << f.name;
        EXPECT_EQ(p.content_expected(), f.content_expected) << f.name;
    }
}

TEST(RuleKit, ProloguesTraceTheirReasonAndSetSelfOnlyWhenTheRuleApplies) {
    const int32_t rule = qv_id_standard_examining_rule;
    kit_process p;
    const int32_t other = p.object_of(qv_class::person);
    const int32_t thing = p.plain_thing();
    ASSERT_NE(other, 0);
    ASSERT_NE(thing, 0);
    p.set_var(qv_var::rule_tracing_level, 2);
    p.set_var(qv_var::noun, thing);
    p.set_var(qv_var::self, 0);

    // A rule for the player, another actor acting: the wrong actor, self untouched.
    p.set_var(qv_var::actor, other);
    bool applied = true;
    std::string line = p.printed([&] { applied = for_player(p.proc, rule); });
    EXPECT_FALSE(applied);
    EXPECT_NE(line.find("does not apply (wrong actor)"), std::string::npos) << line;
    EXPECT_EQ(p.var(qv_var::self), 0);

    // A rule for any actor on request: the wrong action.
    p.set_var(qv_var::action_requester, other);
    line = p.printed([&] { applied = for_any_actor(p.proc, rule); });
    EXPECT_FALSE(applied);
    EXPECT_NE(line.find("does not apply (wrong action)"), std::string::npos) << line;
    EXPECT_EQ(p.var(qv_var::self), 0);

    // The thing noun test fails for a direction noun though the requester test holds.
    p.set_var(qv_var::action_requester, 0);
    p.set_var(qv_var::noun, qv_obj::north);
    line = p.printed([&] { applied = for_any_actor(p.proc, rule, noun_test::thing); });
    EXPECT_FALSE(applied);
    EXPECT_EQ(p.var(qv_var::self), 0);

    // It applies: self becomes the noun; the line is printed at level 1 as well.
    p.set_var(qv_var::noun, thing);
    p.set_var(qv_var::rule_tracing_level, 1);
    line = p.printed([&] { applied = for_any_actor(p.proc, rule, noun_test::thing); });
    EXPECT_TRUE(applied);
    EXPECT_NE(line.find("applies."), std::string::npos) << line;
    EXPECT_EQ(p.var(qv_var::self), thing);

    // At level 1 a rule that does not apply says nothing.
    p.set_var(qv_var::actor, other);
    EXPECT_EQ(p.printed([&] { applied = for_player(p.proc, rule); }), "");
    EXPECT_FALSE(applied);
}

TEST(RuleKit, ActionTestsTellTheActorAndTheSecondNounApart) {
    kit_process p;
    const int32_t player = p.var(qv_var::player);
    const int32_t other = p.object_of(qv_class::person);
    const int32_t thing = p.plain_thing();
    const int32_t second = p.plain_thing(thing);
    ASSERT_NE(second, 0);
    struct test_case {
        int32_t actor;
        int32_t second_noun;
        int32_t first_named;
        bool on_noun;           // players_action_on(examining, thing)
        bool on_both;           // players_action_on(examining, thing, second)
        bool first_named_noun;  // noun_is_first_named(thing)
        bool player_doing;      // player_doing_something_to(thing)
    };
    const test_case cases[] = {
        {player, second, thing, true, true, true, true},
        {player, 0, thing, true, false, true, true},
        {player, second, second, true, true, false, false},
        {other, second, thing, false, false, true, false},
    };
    for (const test_case& c : cases) {
        p.set_var(qv_var::current_action, qv_action::examining);
        p.set_var(qv_var::actor, c.actor);
        p.set_var(qv_var::noun, thing);
        p.set_var(qv_var::second_noun, c.second_noun);
        p.set_var(qv_var::action_input_1, c.first_named);
        EXPECT_EQ(players_action_on(p.proc, qv_action::examining, thing), c.on_noun);
        EXPECT_EQ(players_action_on(p.proc, qv_action::examining, thing, second), c.on_both);
        EXPECT_EQ(noun_is_first_named(p.proc, thing), c.first_named_noun);
        EXPECT_EQ(player_doing_something_to(p.proc, thing), c.player_doing);
    }
}
