/*
 * Checks how the story's external-file routines behave when no file exists, and how its pausing
 * rule prompts and waits, all through a screen process whose main-window text each test reads
 * back. The file tests call routines by id with arguments and compare what is printed and
 * returned. The pausing tests set story variables first or feed lines through scripted input, then
 * compare the printed text and the Glk calls the host recorded.
 */
#include "screen_fixture.h"
#include "io/glk_codes.h"

TEST(ExternalFiles, TestsAnswerFalseAndReadingAnswersTheEnd) {
    qv_screen_process p;
    // Whatever the file number, 0 and 999 included, the tests answer 0, reading answers -1, and
    // nothing is printed.
    for (int32_t file : {0, 1, 999}) {
        EXPECT_EQ(qv_call_1(p, qv_id_FileIO_Exists, file), 0);
        EXPECT_EQ(qv_call_1(p, qv_id_FileIO_Ready, file), 0);
        EXPECT_EQ(qv_call_1(p, qv_id_FileIO_GetC, file), -1);
    }
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "");
}

TEST(ExternalFiles, EveryOtherOperationReportsAnUnknownFile) {
    const struct {
        int32_t id;
        const char* message;
    } cases[] = {{qv_id_FileIO_MarkReady, "tried to open a non-file"},
                 {qv_id_FileIO_Open, "tried to open a non-file"},
                 {qv_id_FileIO_Close, "tried to open a non-file"},
                 {qv_id_FileIO_PutC, "tried to write to a non-file"},
                 {qv_id_FileIO_PrintLine, "tried to write to a non-file"},
                 {qv_id_FileIO_PrintContents, "tried to access a non-file"},
                 {qv_id_FileIO_PutContents, "tried to access a non-file"},
                 {qv_id_FileIO_PutTable, "tried to write table to a non-file"},
                 {qv_id_FileIO_GetTable, "tried to read table from a non-file"}};
    for (const auto& c : cases) {
        qv_screen_process p;
        // The 77 pushed first must still be there afterwards: the call takes its three arguments
        // off and leaves the stack pointer at 1.
        qv_push(p, 77);
        EXPECT_EQ(qv_call_3(p, c.id, 1, 2, 3), 0);
        EXPECT_EQ(p->state.stack_pointer, 1);
        // The error line, then the problem's own report.
        const std::string error = std::string(" *** Error on unknown file: ") + c.message + " ***\n";
        const std::string text = p.text_of(qv_glk::rock_main_window);
        EXPECT_EQ(text.substr(0, error.size()), error);
        EXPECT_EQ(text.substr(error.size(), 56), "\n*** Run-time problem P48: Error handling external file.");
        EXPECT_EQ(qv_read_word(p, qv_addr::run_time_problem_record, 0), -2);

        // A second failure reports its error; the problem has been shown already.
        qv_call_1(p, c.id, 0);
        EXPECT_EQ(p.text_of(qv_glk::rock_main_window),
                  std::string(" *** Error on unknown file: ") + c.message + " ***\n");
    }
}

TEST(Pausing, PromptInSourceForm) {
    qv_screen_process p;
    // In source mode the response prints as its quoted source text, and paragraph_printed is left
    // at 0.
    qv_write_variable(p, qv_var::response_source_mode, 1);
    qv_write_variable(p, qv_var::paragraph_printed, 0);
    EXPECT_EQ(qv_call_0(p, qv_id_standard_pausing_the_game_rule_response_a_text), 1);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "\"[paragraph break]Please press SPACE to continue.\"");
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 0);
}

TEST(Pausing, PromptAfterAParagraphBreak) {
    qv_screen_process p;
    qv_write_variable(p, qv_var::paragraph_flags, 16);
    auto run = qv_run_glk(p, [&] { qv_call_0(p, qv_id_standard_pausing_the_game_rule_response_a_text); });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "\n\nPlease press SPACE to continue.");
}

TEST(Pausing, WaitsForSpaceThenClearsTheScreen) {
    qv_screen_process p;
    // The key waits are answered by lines: x, then an empty line (a return), then a space. Only
    // the space ends the pause, so three key requests are made and the last line stays unread.
    qv_scripted_input input("x\n\n \nleft over\n");
    int32_t answer = 0;
    auto run = qv_run_glk(p, [&] { answer = qv_call_0(p, qv_id_for_pausing_the_game_rulebook); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(answer, qv_id_standard_pausing_the_game_rule);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "\n\nPlease press SPACE to continue.\n");
    EXPECT_EQ(qv_screen_host::calls_of(0xD2).size(), 3u);
    EXPECT_EQ(qv_screen_host::calls_of(0x2A).size(), 2u);
    EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 0), 1);
}
