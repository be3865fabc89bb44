// The testing commands and their printers, called directly on the initial world.
#include <string>

#include "debug_fixture.h"
#include "rules/rule_kit.h"

namespace {

// Objects and routines of the story that the tests name.
constexpr int32_t kCar = qv_obj::car, kRanger = qv_obj::park_ranger, kCamera = qv_obj::camera;

// RulePrintingRule prints the declared name for each rule or rulebook value it knows. Any other
// value takes the form "(nameless rule at address N)", with N being the value exactly as given:
// QV_RULEBOOK_COUNT, -1, and the printing rule's own id all print this way. Names need not be
// unique. Both "When play begins" rules print the same text, and the stomach rule prints the
// pocket rule's name.
TEST_F(DebugTest, RuleValuesPrintTheirNames) {
    // The name is a std::string, not a const char*, so that the nameless cases can build their
    // expected text with std::to_string.
    struct Case {
        int32_t rule;
        std::string name;
    };
    const Case cases[] = {
        {0, "Startup rulebook"},
        {QV_LAST_RULEBOOK, "report combining it with rulebook"},
        {QV_RULEBOOK_COUNT, "(nameless rule at address " + std::to_string(QV_RULEBOOK_COUNT) + ")"},
        {qv_id_fix_baseline_scoring_rule, "fix baseline scoring rule"},
        {qv_id_does_the_player_mean_taking_off_worn, "Does the player mean taking off something worn"},
        {qv_id_YES_OR_NO_QUESTION_INTERNAL_R, "yes or no question internal rule"},
        {qv_id_when_play_begins_score_bonus, "When play begins"},
        {qv_id_when_play_begins_status_score, "When play begins"},
        {qv_id_instead_of_inserting_into_pocket, "Instead of inserting something into the pocket"},
        {qv_id_instead_of_inserting_into_stomach, "Instead of inserting something into the pocket"},
        {qv_id_RulePrintingRule, "(nameless rule at address 1489)"},
        {-1, "(nameless rule at address -1)"},
    };
    // say_call also requires the routine to return 1 and the run to end normally. Streaming c.rule
    // identifies the failing value.
    for (const Case& c : cases) EXPECT_EQ(say_call(qv_id_RulePrintingRule, {c.rule}), c.name) << c.rule;
}

// DB_Rule takes the rule, a middle word (0 in every case here) and a reason code. Code 0 prints
// "applies", 2 appends "(wrong action)" and 4 appends "(wrong context)". Rule value 0 prints
// nothing, not even the newline.
TEST_F(DebugTest, RuleTraceLines) {
    EXPECT_EQ(say_call(qv_id_DB_Rule, {qv_id_instead_of_taking_something_highup, 0, 0}),
              "[Rule \"Instead of taking something highup\" applies.]\n");
    EXPECT_EQ(say_call(qv_id_DB_Rule, {qv_id_instead_of_taking_something_highup, 0, 2}),
              "[Rule \"Instead of taking something highup\" does not apply (wrong action).]\n");
    EXPECT_EQ(say_call(qv_id_DB_Rule, {qv_id_fix_baseline_scoring_rule, 0, 4}),
              "[Rule \"fix baseline scoring rule\" does not apply (wrong context).]\n");
    EXPECT_EQ(say_call(qv_id_DB_Rule, {0, 0, 0}), "");
}

// Printing a name runs rules of its own, so with tracing at 2 ("all") they could emit "[Rule"
// lines. The test requires none to appear, and requires the level to read 2 afterwards, so nothing
// the printer does to the level outlasts the call.
TEST_F(DebugTest, NamesPrintWithoutTraceLines) {
    position(qv_obj::parking_lot);
    set_var(qv_var::rule_tracing_level, 2);
    std::string name;
    WORLD_RUN(name = say([&] { qv_call_1(p, qv_id_PSN__, kCar); }));
    EXPECT_EQ(name.find("[Rule"), std::string::npos) << name;
    EXPECT_EQ(var(qv_var::rule_tracing_level), 2);
}

// Each switch writes one fixed value into its variable, whatever it held before, prints its
// message and marks a paragraph as printed.
TEST_F(DebugTest, SwitchesSetTheirVariableAndSayWhy) {
    struct Case {
        int32_t routine, variable, value;
        const char* message;
    };
    const Case cases[] = {
        {qv_id_RulesAllSub, qv_var::rule_tracing_level, 2,
         "Rules tracing now switched to \"all\". Type \"rules off\" to switch it off again.\n"},
        {qv_id_RulesOnSub, qv_var::rule_tracing_level, 1,
         "Rules tracing now switched on. Type \"rules off\" to switch it off again, or \"rules all\" to include "
         "even rules which do not apply.\n"},
        {qv_id_RulesOffSub, qv_var::rule_tracing_level, 0,
         "Rules tracing now switched off. Type \"rules\" to switch it on again.\n"},
        {qv_id_ActionsOnSub, qv_var::action_tracing, 1, "Actions listing on.\n"},
        {qv_id_ActionsOffSub, qv_var::action_tracing, 0, "Actions listing off.\n"},
        {qv_id_TraceOnSub, qv_var::parser_trace_level, 1, "[Trace on.]\n"},
        {qv_id_TraceOffSub, qv_var::parser_trace_level, 0, "Trace off.\n"},
        {qv_id_ScenesOffSub, qv_var::scene_tracing, 0,
         "(Scene monitoring now switched off. Type \"scenes\" to switch it on again.)\n"},
    };
    for (const Case& c : cases) {
        // Seeding 7, a value no switch writes, shows that the routine stores its value rather than
        // leaving the old one in place.
        set_var(c.variable, 7);
        // Clearing the flag first lets the check below prove the routine set it.
        set_var(qv_var::paragraph_printed, 0);
        EXPECT_EQ(say_call(c.routine, {}), c.message);
        EXPECT_EQ(var(c.variable), c.value) << c.message;
        EXPECT_EQ(var(qv_var::paragraph_printed), 1) << c.message;
    }
    // The trace level is taken as typed, unchecked.
    set_var(qv_var::number_understood, 300);
    // TraceLevelSub copies number_understood into parser_trace_level and echoes it, so 300 comes
    // back unchanged.
    EXPECT_EQ(say_call(qv_id_TraceLevelSub, {}), "[Parser tracing set to level 300.]\n");
    EXPECT_EQ(var(qv_var::parser_trace_level), 300);
}

// SayActionName prints the English name, or nothing when an action has none (mistake, glk_list,
// x_tree). DebugAction prints an identifier, which is either a short name or an "A_" form. Unnamed
// or out-of-range values print "<action N>". Values counted from first_fake_action print "<fake
// action K>", where K is the offset: first_fake_action + 2 gives "<fake action 2>".
TEST_F(DebugTest, ActionNamesAndIdentifiers) {
    struct Case {
        int32_t action;
        const char* name;        // by SayActionName
        const char* identifier;  // by DebugAction
    };
    const Case cases[] = {
        {qv_action::waiting, "waiting", "Wait"},
        {qv_action::removing_from, "removing it from", "Remove"},
        {qv_action::consulting_about, "consulting it about", "Consult"},
        {qv_action::combining_with, "combining it with", "A_combining_it_with"},
        {qv_action::throwing_upp, "throwing upp", "A_throwing_upp"},
        {qv_action::mistake, "", "MistakeAction"},
        {qv_action::glk_list, "", "<action 140>"},
        {qv_action::x_tree, "", "<action 162>"},
        {4095, "", "<action 4095>"},
        {qv_action_data::first_fake_action, "", "<fake action 0>"},
        {qv_action_data::first_fake_action + 2, "", "<fake action 2>"},
        {-1, "", "<action -1>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(say_call(qv_id_SayActionName, {c.action}), c.name) << c.action;
        // Identifiers go straight to standard output, placeholders into the story text.
        qv_take_story_text();
        const qv_captured_run r = run([&] { call(qv_id_DebugAction, {c.action}); });
        // The identifier must match whichever of the two channels it went to, so both are joined.
        EXPECT_EQ(r.output + qv_take_story_text(), c.identifier) << c.action;
    }
}

// Directions print bare, which keeps these cases free of the story's other names.
TEST_F(DebugTest, PrintersNameTheNounsUnlessAskedForTheBareName) {
    // Mode 0 or 1 names the nouns, while mode 2 prints only the verb phrase, keeping "it" where
    // the phrase has one. A zero noun prints "nothing". InvDbg ignores its nouns in every mode.
    // The DA_ printers read only the first word: DA_TruthState prints "true" for any nonzero
    // value, such as 5.
    struct Case {
        int32_t printer, noun, second, mode;
        const char* printed;
    };
    const Case cases[] = {
        {qv_id_TakeDbg, qv_obj::north, qv_obj::north, 2, "taking"},
        {qv_id_TakeDbg, qv_obj::north, qv_obj::north, 0, "taking north"},
        {qv_id_TakeDbg, qv_obj::north, qv_obj::north, 1, "taking north"},
        {qv_id_TakeDbg, 0, 0, 0, "taking nothing"},
        {qv_id_RemoveDbg, qv_obj::north, qv_obj::north, 2, "removing it from"},
        {qv_id_RemoveDbg, qv_obj::north, qv_obj::north, 0, "removing north from north"},
        {qv_id_InvDbg, qv_obj::north, qv_obj::north, 0, "taking inventory"},
        {qv_id_InvDbg, qv_obj::north, qv_obj::north, 2, "taking inventory"},
        {qv_id_A_hanging_it_onDbg, qv_obj::north, qv_obj::north, 1, "hanging north on north"},
        {qv_id_A_throwing_uppDbg, qv_obj::north, qv_obj::north, 0, "throwing upp north"},
        {qv_id_A_throwing_upDbg, qv_obj::north, qv_obj::north, 0, "throwing up"},
        {qv_id_DA_Name, qv_obj::north, 0, 0, "north"},
        {qv_id_DA_TruthState, 0, 0, 0, "false"},
        {qv_id_DA_TruthState, 5, 0, 0, "true"},
        {qv_id_DA_Number, -42, 0, 0, "-42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(say_call(c.printer, {c.noun, c.second, c.mode}), c.printed) << c.printer << " " << c.mode;
}

// Unlike directions, the camera and the car are printed with "the" before them.
TEST_F(DebugTest, PrintersGiveOtherNounsTheirArticle) {
    EXPECT_EQ(say_call(qv_id_TakeDbg, {kCamera, 0, 0}), "taking the camera");
    EXPECT_EQ(say_call(qv_id_RemoveDbg, {kCamera, kCar, 0}), "removing the camera from the car");
}

// The command line holds a length word, and its characters start at byte 4. Tokenising splits the
// text into five words; the double blank before "fish" adds no word. Word numbers count from 1, so
// start 4 with count 2 selects "Red" and "fish".
TEST_F(DebugTest, TopicPrintersQuoteTheTypedWords) {
    const char typed[] = "consult album about Red  fish";
    // Subtracting 1 drops the array's terminating NUL from the length.
    const int32_t length = static_cast<int32_t>(sizeof typed - 1);
    qv_write_word(p, qv_addr::command_line, 0, length);
    for (int32_t i = 0; i < length; ++i) qv_write_byte(p, qv_addr::command_line + 4 + i, typed[i]);
    WORLD_RUN(qv_call_2(p, qv_id_VM_Tokenise, qv_addr::command_line, qv_addr::command_words));
    ASSERT_EQ(qv_read_word(p, qv_addr::command_words, 0), 5);
    set_var(qv_var::topic_start_word, 4);
    set_var(qv_var::topic_word_count, 2);
    // The second noun is not looked at; the words print as typed, one blank between.
    EXPECT_EQ(say_call(qv_id_ConsultDbg, {qv_obj::north, kCar, 0}), "consulting north about \"Red fish\"");
    // Mode 2 prints the bare phrase and reads no topic words.
    EXPECT_EQ(say_call(qv_id_ConsultDbg, {qv_obj::north, kCar, 2}), "consulting it about");
    EXPECT_EQ(say_call(qv_id_DA_Topic, {400}), "\"\"");
}

// DB_Action's words are actor, request flag, action, noun, second noun and mode. Mode 0 gives the
// player's line a "(depth)" prefix and a " - silently" suffix when keep_silent is set. Another
// actor is printed as "asking X to try …" when the request flag is 1, or as "X …" when it is 0.
TEST_F(DebugTest, TraceLineBodies) {
    // The north stands in for an actor other than the player.
    const int32_t other = qv_obj::north;
    // Setting yourself as the player makes its lines omit the actor.
    set_var(qv_var::player, qv_obj::yourself);
    set_var(qv_var::action_depth, 1);
    set_var(qv_var::keep_silent, 1);
    EXPECT_EQ(say_call(qv_id_DB_Action, {qv_obj::yourself, 0, qv_action::taking, qv_obj::north, 0, 0}),
              "(1) taking north - silently");
    set_var(qv_var::action_depth, 0);
    set_var(qv_var::keep_silent, 0);
    EXPECT_EQ(say_call(qv_id_DB_Action, {other, 1, qv_action::taking, qv_obj::north, 0, 0}),
              "asking the north to try taking north");
    EXPECT_EQ(say_call(qv_id_DB_Action, {other, 0, qv_action::taking, qv_obj::north, 0, 0}), "the north taking north");
    // A stored action: no depth and no silence marker; a bare name: no actor either.
    set_var(qv_var::action_depth, 2);
    set_var(qv_var::keep_silent, 1);
    EXPECT_EQ(say_call(qv_id_DB_Action, {other, 0, qv_action::taking, qv_obj::north, 0, 1}), "the north taking north");
    EXPECT_EQ(say_call(qv_id_DB_Action, {other, 1, qv_action::taking, qv_obj::north, 0, 2}), "taking");
    // DB_Action_Details prints nothing for the actions_on and mistake actions with these nouns.
    EXPECT_EQ(say_call(qv_id_DB_Action_Details, {qv_action::actions_on, qv_obj::north, 0, 0}), "");
    EXPECT_EQ(say_call(qv_id_DB_Action_Details, {qv_action::mistake, qv_obj::north, 0, 0}), "");
}

// A named person is printed with its article, as is the noun.
TEST_F(DebugTest, TraceLineOfAnotherPersonsAction) {
    set_var(qv_var::player, qv_obj::yourself);
    EXPECT_EQ(say_call(qv_id_DB_Action, {kRanger, 1, qv_action::taking, kCamera, 0, 0}),
              "asking the park ranger to try taking the camera");
}

// DebugToken reads a type byte at the given address and a data word one byte after it. It stores
// the type's low four bits in token_type (0x11 becomes 1) and the word in token_data. Routine data
// prints as "Routine(id)", and an illegal type prints the address. The address 15 itself prints
// "END" and sets the type to 1 with the data 15.
TEST_F(DebugTest, TokensByType) {
    // Tokens laid in the (unused) test-command stack: a type byte and a data word.
    const int32_t at = qv_addr::test_command_buffer;
    struct Case {
        int32_t type, data;
        std::string printed;
    };
    const Case cases[] = {
        {0x01, 0, "noun"},
        {0x11, 9, "topic"},
        {0x01, 12, ""},
        {0x03, qv_id_Noun_Filter5, "noun=Routine(4701)"},
        {0x04, 12, "<attribute 12>"},
        {0x05, qv_id_testcommandnoun, "scope=Routine(5690)"},
        {0x06, 77, "Routine(77)"},
        {0x07, 77, ""},
        {0x00, 0, "<illegal token number " + std::to_string(at) + ">"},
    };
    for (const Case& c : cases) {
        qv_write_byte(p, at, c.type);
        // The data word starts at an odd offset, right after the type byte.
        qv_write_word(p, at + 1, 0, c.data);
        EXPECT_EQ(say_call(qv_id_DebugToken, {at}), c.printed) << c.type << " " << c.data;
        EXPECT_EQ(var(qv_var::token_type), c.type & 0x0F);
        EXPECT_EQ(var(qv_var::token_data), c.data);
    }
    EXPECT_EQ(say_call(qv_id_DebugToken, {15}), "END");
    EXPECT_EQ(var(qv_var::token_type), 1);
    EXPECT_EQ(var(qv_var::token_data), 15);
}

TEST_F(DebugTest, GrammarLinesListTheirTokens) {
    // A reversed line of the SCOPE action: 'to' / held, then the testing scope token.
    const int32_t at = qv_addr::test_command_buffer;
    const int32_t bytes[] = {0, 154, 1, 0x02, 0, 1, 0xDF, 0x28, 0x11, 0, 0, 0, 1, 0x05, 0, 0, 0x16, 0x3A, 15};
    for (int32_t i = 0; i < int32_t(sizeof bytes / sizeof bytes[0]); ++i) qv_write_byte(p, at + i, bytes[i]);
    ASSERT_EQ(qv_read_word(p, at + 4, 0), qv_word::to);
    // UnpackGrammarLine decodes the line at the given address. DebugGrammarLine then prints what
    // was unpacked, which the argument 0 leaves in place.
    WORLD_RUN(qv_call_1(p, qv_id_UnpackGrammarLine, at));
    EXPECT_EQ(say_call(qv_id_DebugGrammarLine, {0}), " * 'to' / held scope=Routine(5690) -> <action 154> reverse");
}

// AllowInShowme returns 0 for marked_for_listing and undescribed, and 1 for worn. Numbered
// properties and attributes print in angle brackets.
TEST_F(DebugTest, SmallShowmePrinters) {
    EXPECT_EQ(call(qv_id_AllowInShowme, {qv_prop::marked_for_listing}), 0);
    EXPECT_EQ(call(qv_id_AllowInShowme, {qv_prop::undescribed}), 0);
    EXPECT_EQ(call(qv_id_AllowInShowme, {qv_prop::worn}), 1);
    EXPECT_EQ(say_call(qv_id_DebugProperty, {57}), "<property 57>");
    EXPECT_EQ(say_call(qv_id_DebugAttribute, {0}), "<attribute 0>");
    EXPECT_EQ(call(qv_id_showme_placeholder_1, {1, 5, kCar}), 0);
}

}  // namespace
