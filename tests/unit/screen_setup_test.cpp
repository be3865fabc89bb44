/*
 * Tests for the start-up routines that open the story's windows and for the Glk wrapper routines.
 * host_glk takes the place of a host's Glk layer: installed as the process's glk dispatcher, it
 * records every selector, and when its static flags ask it to, it answers some calls itself,
 * pulling their arguments off the process stack. Every other call goes to qv_default_glk. Its
 * state is static and shared between tests, so each test calls install after building its process,
 * which resets the flags and the record. screen_process sets the status line height and puts a
 * non-zero word into the previous command line, so that VM_Initialise can be seen to clear it.
 */
#include "glk_fixture.h"
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {

// A Glk layer of a host, recording every selector, that answers some calls itself
// and hands the rest to the console's dispatcher.
struct host_glk {
    static std::vector<int32_t>& selectors() {
        static std::vector<int32_t> s;
        return s;
    }
    static inline bool sound = false;
    static inline bool main_window_fails = false;
    static inline int32_t existing_main_window = 0;

    static void dispatch(qv_process* proc, int32_t selector, int32_t argc, int32_t* result) {
        selectors().push_back(selector);
        // When sound is on, gestalt questions are answered here: selector 8 gets 1 and any other
        // selector goes to the console's own gestalt.
        if (selector == 0x04 && sound) {
            const int32_t which = qv_pull(proc);
            qv_pull(proc);
            if (result != nullptr) *result = which == 8 ? 1 : qv_miniglk_gestalt(proc, which);
            return;
        }
        // Window iteration: with previous 0 the host reports its existing main window and writes
        // rock 201 into the word at the given address; with any other previous value it returns 0,
        // which ends the iteration after one window.
        if (selector == 0x20 && existing_main_window != 0) {
            const int32_t previous = qv_pull(proc);
            const int32_t address = qv_pull(proc);
            const int32_t next = previous == 0 ? existing_main_window : 0;
            if (next != 0) qv_write_word(proc, address, 0, 201);
            *result = next;
            return;
        }
        // A failed window open pulls every argument and returns 0, so the opener sees no window.
        if (selector == 0x23 && main_window_fails) {
            for (int32_t i = 0; i < argc; ++i) qv_pull(proc);
            *result = 0;
            return;
        }
        // The channel for rock r is numbered r − 400, which is how the channels created for rocks
        // 410 and 411 come out as 10 and 11.
        if (selector == 0xF2) {
            const int32_t rock = qv_pull(proc);
            *result = rock - 400;
            return;
        }
        qv_default_glk(proc, selector, argc, result);
    }

    static void install(qv_process* proc) {
        selectors().clear();
        sound = false;
        main_window_fails = false;
        existing_main_window = 0;
        proc->glk = dispatch;
    }
};

struct screen_process : qv_glk_process {
    screen_process() {
        qv_write_variable(proc, qv_var::initial_status_line_height, 1);
        // Word 0 of the previous command line starts at 12 so the test can see set-up reset it to
        // 0.
        qv_write_word(proc, qv_addr::previous_command_line, 0, 12);
    }
};

}  // namespace

TEST(ScreenSetup, PreInitialiseAsksForUnicode) {
    qv_glk_process p;
    // Starting from 7 shows that pre-initialisation overwrites the flag with 1 rather than leaving
    // it as it was.
    qv_write_variable(p, qv_var::unicode_available, 7);
    EXPECT_EQ(qv_fn_VM_PreInitialise(p), 1);
    EXPECT_EQ(var(p, qv_var::unicode_available), 1);
}

TEST(ScreenSetup, InitialiseOpensTheMainAndStatusWindows) {
    screen_process p;
    // Every variable from the main window through the second sound channel is set to 5 so the test
    // can see set-up reset each of them; this relies on their numbers running in sequence.
    for (int32_t n = qv_var::main_window; n <= qv_var::sound_channel_2; ++n) qv_write_variable(p, n, 5);
    auto run = qv_run_glk(p, [&] {
        // Text printed before set-up is not in the output; only the three line breaks printed
        // afterwards are.
        qv_print_C_string(p, "unseen ");
        EXPECT_EQ(qv_call_0(p, qv_id_VM_Initialise), 1);
        qv_print_C_string(p, "\n\n\n");
    });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(run.output, "\n\n\n");
    EXPECT_EQ(var(p, qv_var::main_window), 1);
    EXPECT_EQ(var(p, qv_var::status_window), 2);
    EXPECT_EQ(var(p, qv_var::status_line_height), 1);
    for (int32_t n = qv_var::quote_window; n <= qv_var::sound_channel_2; ++n) EXPECT_EQ(var(p, n), 0) << n;
    EXPECT_EQ(p->miniglk->windows[1].rock, 201);
    EXPECT_EQ(p->miniglk->windows[2].rock, 202);
    EXPECT_EQ(p->state.current_output_stream, p->miniglk->windows[1].stream_id);
    EXPECT_EQ(qv_read_word(p, qv_addr::previous_command_line, 0), 0);
    // The wrappers leave the process stack empty once they return.
    EXPECT_EQ(p->state.stack_pointer, 0);

    // A second set-up finds nothing and opens two more windows.
    qv_call_0(p, qv_id_VM_Initialise);
    // The second set-up opens windows 3 and 4 alongside the two that are already open.
    EXPECT_EQ(var(p, qv_var::main_window), 3);
    EXPECT_EQ(var(p, qv_var::status_window), 4);
}

TEST(ScreenSetup, HostWithSoundGetsTwoChannelsFirst) {
    screen_process p;
    host_glk::install(p);
    host_glk::sound = true;
    qv_call_0(p, qv_id_VM_Initialise);
    EXPECT_EQ(var(p, qv_var::sound_channel_1), 10);
    EXPECT_EQ(var(p, qv_var::sound_channel_2), 11);
    const auto& s = host_glk::selectors();
    const std::vector<int32_t> start(s.begin(), s.begin() + 9);
    // With sound available, the first nine selectors include two channel creations (0xF2) before
    // the window work carries on.
    EXPECT_EQ(start, (std::vector<int32_t>{0x40, 0x20, 0x64, 0x04, 0xF0, 0x04, 0xF2, 0xF2, 0xB0}));
}

TEST(ScreenSetup, HostWithAMainWindowHasItCleared) {
    screen_process p;
    host_glk::install(p);
    // A window with rock 201 is opened through the default dispatcher first, so window 1 exists
    // when the host reports it as the existing main window.
    qv_call_glk(p, 0x23, {0, 0, 0, 3, 201});
    host_glk::existing_main_window = 1;
    host_glk::selectors().clear();
    qv_call_0(p, qv_id_VM_Initialise);
    EXPECT_EQ(var(p, qv_var::main_window), 1);
    EXPECT_EQ(var(p, qv_var::status_window), 2);
    const auto& s = host_glk::selectors();
    // Selector 0x2A is called on the existing main window, and only one window is opened, for the
    // status line.
    EXPECT_NE(std::find(s.begin(), s.end(), 0x2A), s.end());
    EXPECT_EQ(std::count(s.begin(), s.end(), 0x23), 1);  // only the status window
    // The 201 is the rock the host wrote during iteration, and it is what lets set-up recognise
    // the main window.
    EXPECT_EQ(qv_read_word(p, qv_addr::glk_result_words, 0), 201);
}

TEST(ScreenSetup, NoMainWindowEndsTheRunQuietly) {
    screen_process p;
    host_glk::install(p);
    host_glk::main_window_fails = true;
    auto run = qv_run_glk(p, [&] { qv_call_0(p, qv_id_VM_Initialise); });
    // Without a main window the run ends with code 0 and prints nothing to either stream.
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output + run.errors, "");
}

TEST(GlkWrappers, PassSelectorCountAndResult) {
    qv_glk_process p;
    EXPECT_EQ(qv_call_2(p, qv_id_glk_gestalt, 15, 0), 1);
    EXPECT_EQ(qv_call_2(p, qv_id_glk_gestalt, 3, 0), 0);
    // The case wrappers return the converted character: 97 becomes 65, and 65 becomes 97.
    EXPECT_EQ(qv_call_1(p, qv_id_glk_char_to_upper, 97), 65);
    EXPECT_EQ(qv_call_1(p, qv_id_glk_char_to_lower, 65), 97);
    EXPECT_EQ(qv_call_0(p, qv_id_glk_stream_get_current), 0);
    EXPECT_EQ(qv_xfn_glk_gestalt(p), 1);  // every argument reads 0
    EXPECT_EQ(qv_call_3(p, qv_id_glk_fileref_create_by_prompt, 1, 1, 0), 0);
    // A wrapper without a result returns 0 whatever the dispatcher stores.
    EXPECT_EQ(qv_call_5(p, qv_id_glk_window_open, 0, 0, 0, 3, 201), 1);
    EXPECT_EQ(qv_call_3(p, qv_id_glk_window_get_size, 1, 0, 0), 0);
    EXPECT_EQ(p->state.stack_pointer, 0);

    auto run = qv_run_glk(p, [&] { qv_call_0(p, qv_id_glk_exit); });
    // The default dispatcher does not handle selector 1, so calling the exit wrapper ends the run
    // with code 1 and names the selector.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Unimplemented Glk selector: 1.\n");
}

TEST(GlkWrappers, EveryWrapperCarriesItsSelector) {
    qv_glk_process p;
    static std::vector<int32_t> seen;
    // This dispatcher echoes each selector back as the result, so a wrapper's return value shows
    // whether it passes the result on.
    p->glk = [](qv_process*, int32_t selector, int32_t, int32_t* result) {
        seen.push_back(selector);
        if (result != nullptr) *result = selector;
    };
    seen.clear();
    // The wrapper ids from glk_exit through glk_date_to_simple_time_local run in sequence; the 122
    // selectors they send rise strictly, from 0x01 to 0x16F.
    for (int32_t id = qv_id_glk_exit; id <= qv_id_glk_date_to_simple_time_local; ++id) qv_call_0(p, id);
    ASSERT_EQ(seen.size(), 122u);
    EXPECT_EQ(seen.front(), 0x01);
    EXPECT_EQ(seen[2], 0x04);
    EXPECT_EQ(seen.back(), 0x16F);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
    EXPECT_EQ(qv_call_0(p, qv_id_glk_gestalt), 0x04);
    // The select wrapper returns 0 even though the dispatcher stored a result for it.
    EXPECT_EQ(qv_call_0(p, qv_id_glk_select), 0);
}
