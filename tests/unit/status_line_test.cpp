/*
 * Exercises the status line routines against the screen fixture: screen geometry, moving output
 * into the status window and back, cursor placement, resizing, clearing, and the score, location
 * and whole-line drawing routines. Host calls are recorded and compared by selector and argument
 * list; in those arguments window 1 is the main window and window 2 the status window. Each test
 * starts from a fresh qv_screen_process, whose status line height begins at 1 and whose width
 * reads 80.
 */
#include "screen_fixture.h"
#include "io/glk_codes.h"

TEST(StatusLine, GeometryOfTheConsoleWindows) {
    qv_screen_process p;
    EXPECT_EQ(qv_fn_VM_ScreenWidth(p), 80);
    EXPECT_EQ(qv_fn_VM_ScreenHeight(p), 8);
    // A second argument of 0 or 255 gives 11, 30 gives 23 and 7 gives 0. The first argument, 99,
    // is the same in every case.
    const struct { int32_t second, height; } heights[] = {{0, 11}, {255, 11}, {30, 23}, {7, 0}};
    for (const auto& h : heights) EXPECT_EQ(qv_fn_QVScreenHeight(p, 99, h.second), h.height) << h.second;
    EXPECT_EQ(qv_xfn_QVScreenHeight(p), 11);
    // Neither height call leaves anything on the VM stack.
    EXPECT_EQ(p->state.stack_pointer, 0);
}

TEST(StatusLine, MovingIntoTheStatusWindowAndBack) {
    qv_screen_process p;
    // Returns 1 after switching output: in_status_window is set and the current stream becomes
    // window 2's.
    EXPECT_EQ(qv_fn_RightAlign(p, 1), 1);
    EXPECT_EQ(p.var(qv_var::in_status_window), 1);
    EXPECT_EQ(p->state.current_output_stream, p.stream_of_window(2));
    auto moves = qv_screen_host::calls_of(qv_glk::window_move_cursor);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].args, (std::vector<int32_t>{2, 65, 0}));  // column 66, line 1

    // Output is still in the status window, so the printed text lands there and not in the main
    // window.
    qv_print_C_string(p, "x");
    EXPECT_EQ(p.text_of(qv_glk::rock_status_window), "x");
    qv_fn_VM_MainWindow(p);
    EXPECT_EQ(p.var(qv_var::in_status_window), 0);
    EXPECT_EQ(p->state.current_output_stream, p.stream_of_window(1));

    // Line 0 means line 1, column 1, whatever the column.
    qv_screen_host::calls().clear();
    qv_fn_VM_MoveCursorInStatusLine(p, 0, 7);
    qv_fn_QVVM_MoveCursorInStatusLine(p, 3);
    moves = qv_screen_host::calls_of(qv_glk::window_move_cursor);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].args, (std::vector<int32_t>{2, 0, 0}));
    EXPECT_EQ(moves[1].args, (std::vector<int32_t>{2, 0, 2}));
}

TEST(StatusLine, WithoutAStatusWindowNothingMoves) {
    // false builds the fixture without a status window.
    qv_screen_process p(false);
    qv_fn_VM_MoveCursorInStatusLine(p, 1, 1);
    qv_fn_VM_StatusLineHeight(p, 3);
    qv_fn_VM_ClearScreen(p, 1);
    qv_fn_DeepStatus(p, 4);
    EXPECT_EQ(p.var(qv_var::in_status_window), 0);
    // The height keeps its starting 1 even though 3 and 4 were requested.
    EXPECT_EQ(p.var(qv_var::status_line_height), 1);
    EXPECT_EQ(p->state.current_output_stream, p.stream_of_window(1));
    for (int32_t s : qv_screen_host::selectors()) EXPECT_EQ(s, 0x25) << "only the width is asked";
}

TEST(StatusLine, HeightChangesOnlyWhenItDiffers) {
    qv_screen_process p;
    // 1 is already the height, so no host call is made.
    qv_fn_VM_StatusLineHeight(p, 1);
    EXPECT_TRUE(qv_screen_host::calls().empty());
    qv_fn_VM_StatusLineHeight(p, 3);
    EXPECT_EQ(qv_screen_host::selectors(),
              (std::vector<int32_t>{qv_glk::window_get_parent, qv_glk::window_set_arrangement}));
    // The requested height 3 is passed as the third argument of the arrangement call.
    EXPECT_EQ(qv_screen_host::calls()[1].args, (std::vector<int32_t>{0, 0x12, 3, 0}));
    EXPECT_EQ(p.var(qv_var::status_line_height), 3);

    // Resizing in depth also clears the status window.
    qv_screen_host::calls().clear();
    // After the same parent and arrangement calls, DeepStatus issues 0x25 and then clears window
    // 2.
    qv_fn_DeepStatus(p, 2);
    EXPECT_EQ(
        qv_screen_host::selectors(),
        (std::vector<int32_t>{qv_glk::window_get_parent, qv_glk::window_set_arrangement, 0x25, qv_glk::window_clear}));
    EXPECT_EQ(qv_screen_host::calls().back().args, (std::vector<int32_t>{2}));
}

TEST(StatusLine, ClearingByWindowCode) {
    const struct {
        int32_t code;
        std::vector<int32_t> cleared;
    } cases[] = {{0, {1, 2}}, {1, {2}}, {2, {1}}, {3, {}}, {-1, {}}};
    for (const auto& c : cases) {
        qv_screen_process p;
        qv_fn_VM_ClearScreen(p, c.code);
        std::vector<int32_t> cleared;
        for (const auto& call : qv_screen_host::calls_of(qv_glk::window_clear)) cleared.push_back(call.args[0]);
        EXPECT_EQ(cleared, c.cleared) << c.code;
    }

    // Clearing the main window also closes a quotation window.
    qv_screen_process p;
    // The value returned by this 0x23 call is stored as the quotation window.
    const int32_t quote = qv_call_glk(p, 0x23, {1, 0x12, 2, 3, 203});
    qv_write_variable(p, qv_var::quote_window, quote);
    qv_fn_VM_ClearScreen(p, 2);
    const auto closes = qv_screen_host::calls_of(qv_glk::window_close);
    ASSERT_EQ(closes.size(), 1u);
    // Closing passes the quotation window and 0, and the variable is then reset to 0.
    EXPECT_EQ(closes[0].args, (std::vector<int32_t>{quote, 0}));
    EXPECT_EQ(p.var(qv_var::quote_window), 0);
}

TEST(StatusLine, ScoreAndTurns) {
    const struct {
        int32_t score, turns;
        const char* text;
    } cases[] = {{25, 3, "25/3"}, {-4, 0, "-4/0"}};
    for (const auto& c : cases) {
        qv_screen_process p;
        // before_first_command must be 0, or the routine prints nothing, as the next test shows.
        qv_write_variable(p, qv_var::before_first_command, 0);
        qv_write_variable(p, qv_var::status_line_score, c.score);
        qv_write_variable(p, qv_var::status_line_turns, c.turns);
        qv_fn_SL_Score_Moves(p);
        EXPECT_EQ(p.text_of(qv_glk::rock_main_window), c.text);
    }
}

TEST(StatusLine, NothingBeforeTheFirstCommand) {
    qv_screen_process p;
    qv_write_variable(p, qv_var::before_first_command, 1);
    qv_write_variable(p, qv_var::status_line_score, 5);
    // Both return 1 without printing, even with a score set.
    EXPECT_EQ(qv_fn_SL_Score_Moves(p), 1);
    EXPECT_EQ(qv_fn_SL_Location(p, 0), 1);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "");
}

TEST(StatusLine, DarkRoomIsDarkness) {
    qv_screen_process p;
    qv_write_variable(p, qv_var::before_first_command, 0);
    // When the visible location is the darkness object, the location routine prints "Darkness".
    qv_write_variable(p, qv_var::visible_location, qv_obj::darkness);
    auto run = qv_run_glk(p, [&] { qv_fn_SL_Location(p, 0); });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "Darkness");
}

TEST(StatusLine, DrawnIntoTheStatusWindowOnly) {
    qv_screen_process p;
    qv_write_variable(p, qv_var::before_first_command, 1);
    qv_write_variable(p, qv_var::paragraph_printed, 1);
    qv_write_variable(p, qv_var::paragraph_flags, 0x13);
    // DrawStatusLine returns 1 and leaves the run output empty.
    auto run = qv_run_glk(p, [&] { EXPECT_EQ(qv_fn_DrawStatusLine(p), 1); });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(run.output, "");
    // The whole status line is 80 spaces, the screen width, since with before_first_command at 1
    // neither side prints text.
    EXPECT_EQ(p.text_of(qv_glk::rock_status_window), std::string(80, ' '));
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "");
    // Afterwards output is back in the main window, and the paragraph variables and the stack are
    // as they were.
    EXPECT_EQ(p->state.current_output_stream, p.stream_of_window(1));
    EXPECT_EQ(p.var(qv_var::in_status_window), 0);
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 1);
    EXPECT_EQ(p.var(qv_var::paragraph_flags), 0x13);
    EXPECT_EQ(p->state.stack_pointer, 0);
    // The right-hand text starts at column 65.
    const auto moves = qv_screen_host::calls_of(qv_glk::window_move_cursor);
    ASSERT_EQ(moves.size(), 4u);
    // The arguments are zero-based: the left text starts at index 1 and the right at index 64.
    EXPECT_EQ(moves[1].args, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(moves[2].args, (std::vector<int32_t>{2, 64, 0}));
}
