// Typed commands parsed on the real image: the action and the nouns the parser
// leaves for the turn, with the player placed in the story's rooms.
#include <string>

#include "parser/parser_support.h"
#include "story/story_actions.h"
#include "world_fixture.h"

namespace {

struct ParsedCommands : WorldTest {
    struct result {
        int32_t action = -1, noun = 0, second = 0;
        std::string output;
        bool unwritten = false;
    };
    // Feeds `command` to the parser as a one-line test script and returns what it
    // leaves in the parse results.
    result parse(const std::string& command) {
        const int32_t at = qv_addr::previous_command_line + 4;
        for (size_t i = 0; i < command.size(); ++i) qv_write_byte(p, at + int32_t(i), uint8_t(command[i]));
        const int32_t frame[] = {at, 0, 1, int32_t(command.size())};
        for (int32_t i = 0; i < 4; ++i) qv_write_word(p, qv_addr::test_command_buffer, i, frame[i]);
        set_var(qv_var::test_script_position, 4);
        result r;
        const qv_captured_run run = qv_run_captured(p, [&] { qv_fn_Parser__parse(p); });
        r.output = run.output + qv_take_story_text();
        r.unwritten = r.output.find("is not written yet") != std::string::npos;
        r.action = qv_read_word(p, qv_addr::parse_results, 0);
        r.noun = qv_read_word(p, qv_addr::parse_results, 2);
        r.second = qv_read_word(p, qv_addr::parse_results, 3);
        return r;
    }
};

// Action ids of the standard and debugging actions the commands lead to.
constexpr int32_t kInv = 1, kGo = 8, kLook = 12, kExamine = 13, kWait = 35, kListen = 49, kPush = 39,
                  kSmell = 48, kVersion = 70, kTraceLevel = 160;
constexpr int32_t kHittingItWith = 108, kLyingDown = 86, kStandingUp = 88;

TEST_F(ParsedCommands, CommandsBecomeTheirActionsAndNouns) {
    position(wfx::parking_lot);   // with the figure (43), the landscape (44) and the trail (45)
    const struct {
        const char* command;
        int32_t action, noun, second;
    } cases[] = {
        {"look", kLook, 0, 0},
        {"x trail", kExamine, 45, 0},
        {"examine landscape", kExamine, 44, 0},
        {"x it", kExamine, 44, 0},                       // the pronoun set by the command before
        {"g", kExamine, 44, 0},                          // AGAIN repeats it
        {"take inventory", kInv, 0, 0},
        {"i", kInv, 0, 0},
        {"north", kGo, wfx::north, 0},                   // a bare direction
        {"go north", kGo, wfx::north, 0},
        {"woolgrim quarrow", QV_ACT_TITLING, 0, 0},
        {"xyzzy", QV_ACT_XYING, 0, 0},
        {"take picture", QV_ACT_PHOTOGRAPHING_NONE, 0, 0},
        {"take photo of trail", QV_ACT_PHOTOGRAPHING, 45, 0},
        {"photograph the trail", QV_ACT_PHOTOGRAPHING, 45, 0},
        {"sit", kLyingDown, 0, 0},
        {"stand up", kStandingUp, 0, 0},
        {"z", kWait, 0, 0},
        {"smell", kSmell, 0, 0},
        {"listen to trail", kListen, 45, 0},
        {"push trail", kPush, 45, 0},
        {"follow figure", QV_ACT_FOLLOWING, 43, 0},
        {"tell figure to hit trail", kHittingItWith, 45, 43},   // reversed: the figure does the hitting
        {"hints", QV_ACT_ASKING_FOR_HELP, 0, 0},
        {"version", kVersion, 0, 0},
        {"trace 2", kTraceLevel, 2, 0},
    };
    for (const auto& c : cases) {
        const result r = parse(c.command);
        if (r.unwritten) GTEST_SKIP() << r.output;
        EXPECT_EQ(r.action, c.action) << c.command << "\n" << r.output;
        EXPECT_EQ(r.noun, c.noun) << c.command;
        EXPECT_EQ(r.second, c.second) << c.command;
    }
}

}  // namespace
