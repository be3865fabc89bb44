/*
 * Tests for key input: single keys, pauses, and keys that are replayed from or recorded into a
 * command file. key_host swaps the screen host's answer for one that hands out queued events one
 * per select and queued lines for line reads. That answer accepts put_char and close only on the
 * command file stream, and recorded() rebuilds what was written to that stream from the logged
 * put_char calls. A test must call install after making its process, which empties both queues,
 * and then fill the queues before the routine under test runs.
 */
#include <deque>

#include "screen_fixture.h"
#include "io/glk_codes.h"

namespace {

// Only this stream gets answers for put_char_stream and stream_close; the same calls on any other
// stream are left unanswered.
constexpr int32_t kCommandFile = 50;  // a stream id the host answers for
// This is the most negative int32_t, which VM_KeyChar returns when a rearrangement ends the wait.
constexpr int32_t kNoKey = static_cast<int32_t>(0x80000000u);

// A host that delivers the given events, one per select, and command-file lines.
struct key_host {
    // The answer lambda captures nothing, so it reaches the queues through these function-local
    // statics, which last across calls.
    static std::deque<qv_event>& events() {
        static std::deque<qv_event> e;
        return e;
    }
    static std::deque<std::string>& lines() {
        static std::deque<std::string> l;
        return l;
    }
    static void install(qv_process* proc) {
        events().clear();
        lines().clear();
        qv_screen_host::answer() = [](qv_process* p, int32_t selector, const std::vector<int32_t>& args,
                                      int32_t* result) {
            switch (selector) {
                case qv_glk::request_char_event:
                case qv_glk::cancel_char_event:
                case qv_glk::request_timer_events: return true;
                case qv_glk::select: {
                    if (events().empty()) return false;  // the console ends the run
                    const qv_event e = events().front();
                    events().pop_front();
                    // Fills the four words of the event structure whose address the routine passed
                    // to select.
                    qv_write_word(p, args[0], 0, e.type);
                    qv_write_word(p, args[0], 1, e.window);
                    qv_write_word(p, args[0], 2, e.val1);
                    qv_write_word(p, args[0], 3, e.val2);
                    return true;
                }
                case qv_glk::get_line_stream: {
                    // A result of 0 tells the routine that the command file has run out.
                    if (lines().empty()) {
                        *result = 0;
                        return true;
                    }
                    const std::string line = lines().front();
                    lines().pop_front();
                    int32_t n = 0;
                    // At most args[2] - 1 bytes are copied, which leaves room for the terminating
                    // zero, and the count excludes that zero. With a 4-byte buffer, "abcd" is
                    // written as "abc" plus 0 and the result is 3.
                    for (; n < static_cast<int32_t>(line.size()) && n < args[2] - 1; ++n)
                        qv_write_byte(p, args[1] + n, static_cast<unsigned char>(line[size_t(n)]));
                    qv_write_byte(p, args[1] + n, 0);
                    *result = n;
                    return true;
                }
                case qv_glk::put_char_stream:
                case qv_glk::stream_close: return args[0] == kCommandFile;
                default: return false;
            }
        };
        (void)proc;
    }
    static std::string recorded() {
        std::string s;
        for (const auto& c : qv_screen_host::calls_of(qv_glk::put_char_stream))
            if (c.args[0] == kCommandFile) s.push_back(static_cast<char>(c.args[1]));
        return s;
    }
};

// Builds a type-2 event that carries the key in val1, from window 1 unless another window is
// given.
qv_event key(int32_t k, int32_t window = 1) { return {2, window, k, 0}; }

}  // namespace

TEST(Keyboard, ConsoleAnswersKeysFromInputLines) {
    // A decision of this project: from a file or a pipe, key waits are answered from input lines.
    qv_screen_process p;
    qv_scripted_input input("abc\n\n x\n");
    auto run = qv_run_glk(p, [&] {
        // Only the first character of the line "abc" is used, and the next GetKey reads the
        // following line.
        EXPECT_EQ(qv_fn_GetKey(p), 'a');
        EXPECT_EQ(qv_fn_GetKey(p), -6);  // an empty line is Return
        EXPECT_EQ(qv_fn_KeyPause(p), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output << run.errors;
    const auto requests = qv_screen_host::calls_of(qv_glk::request_char_event);
    ASSERT_EQ(requests.size(), 3u);
    // The routine asked for window 0, but the request goes to window 1.
    EXPECT_EQ(requests[0].args, std::vector<int32_t>{1});  // the main window
}

TEST(Keyboard, SpacePauseWaitsForSpaceOrReturnCodes) {
    qv_screen_process p;
    qv_scripted_input input("x\n\n y\nz\n");
    auto run = qv_run_glk(p, [&] { EXPECT_EQ(qv_fn_SPACEPause(p, 0), 1); });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(qv_screen_host::calls_of(qv_glk::request_char_event).size(), 3u);  // x, Return, then the space

    // With these starting codes the pause is over at once, so no host call is logged.
    for (int32_t start : {13, 31, 32}) {
        qv_screen_host::calls().clear();
        EXPECT_EQ(qv_fn_SPACEPause(p, start), 1);
        EXPECT_TRUE(qv_screen_host::calls().empty()) << start;
    }
}

TEST(Keyboard, KeyPausePassesOverScrollingKeys) {
    qv_screen_process p;
    key_host::install(p);
    key_host::events() = {key(-5), key(-11), key(-4), key(-13), key(-10), key(-12), key('q'), key('r')};
    // The six negative keys are passed over and 'q' ends the pause, leaving 'r' in the queue.
    EXPECT_EQ(qv_fn_KeyPause(p), 0);
    EXPECT_EQ(key_host::events().size(), 1u);
}

TEST(Keyboard, OnlyKeysOfTheWindowAskedFor) {
    qv_screen_process p;
    key_host::install(p);
    key_host::events() = {key('a', 2), {1, 0, 0, 0}, key('b', 1)};
    // Window 0 means the main window, so the key from window 2 and the type-1 event are both
    // passed over until 'b' arrives.
    EXPECT_EQ(qv_fn_VM_KeyChar(p, 0, 0), 'b');
    key_host::events() = {key('c', 2)};
    EXPECT_EQ(qv_fn_VM_KeyChar(p, 2, 0), 'c');
}

TEST(Keyboard, RearrangementEndsTheWaitOnlyWhenAsked) {
    qv_screen_process p;
    key_host::install(p);
    key_host::events() = {{5, 0, 0, 0}, key('z')};
    // With a third argument of 1, a type-5 event ends the wait: the pending character request on
    // window 1 is cancelled and kNoKey is returned instead of 'z'.
    EXPECT_EQ(qv_fn_VM_KeyChar(p, 0, 1), kNoKey);
    const auto cancels = qv_screen_host::calls_of(qv_glk::cancel_char_event);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].args, std::vector<int32_t>{1});

    // Without that, the status line is drawn again and the wait goes on.
    key_host::events() = {{5, 0, 0, 0}, key('z')};
    qv_write_variable(p, qv_var::before_first_command, 1);
    auto run = qv_run_glk(p, [&] { EXPECT_EQ(qv_fn_VM_KeyChar(p, 0, 0), 'z'); });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(p.text_of(qv_glk::rock_status_window), std::string(80, ' '));
}

TEST(Keyboard, ReplayedCommandFileLines) {
    const struct {
        const char* line;
        int32_t key;
    } cases[] = {{"y\n", 121}, {"\\1b\n", 27}, {"\\fffffffa", -6}, {"\\", 0}, {"\\g1\n", 1}, {"\\FF\n", 255}};
    for (const auto& c : cases) {
        qv_screen_process p;
        key_host::install(p);
        qv_write_variable(p, qv_var::command_file_stream, kCommandFile);
        qv_write_variable(p, qv_var::command_file_replaying, 1);
        key_host::lines() = {c.line};
        EXPECT_EQ(qv_fn_VM_KeyChar(p, 0, 0), c.key) << c.line;
        // Replay neither asks the window for a key nor writes the key back to the file.
        EXPECT_TRUE(qv_screen_host::calls_of(qv_glk::request_char_event).empty());
        EXPECT_EQ(key_host::recorded(), "");
    }
}

TEST(Keyboard, ExhaustedCommandFileIsClosedAndTheKeyboardTakesOver) {
    qv_screen_process p;
    key_host::install(p);
    qv_write_variable(p, qv_var::command_file_stream, kCommandFile);
    qv_write_variable(p, qv_var::command_file_replaying, 1);
    key_host::events() = {key('k')};
    // The first line read returns 0, so the file is closed and both command-file variables are
    // reset, and the key then comes from the window event.
    EXPECT_EQ(qv_fn_VM_KeyChar(p, 0, 0), 'k');
    const auto closes = qv_screen_host::calls_of(qv_glk::stream_close);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].args, (std::vector<int32_t>{kCommandFile, 0}));
    EXPECT_EQ(p.var(qv_var::command_file_stream), 0);
    EXPECT_EQ(p.var(qv_var::command_file_replaying), 0);
    // A replayed line is read into glk_result_words and no further.
    const auto reads = qv_screen_host::calls_of(qv_glk::get_line_stream);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].args[1], qv_addr::glk_result_words);
    // The read buffer starts at glk_result_words and ends within glk_result_words_end.
    EXPECT_LE(reads[0].args[1] + reads[0].args[2], qv_addr::glk_result_words_end);
}

TEST(Keyboard, KeysAreRecordedIntoACommandFile) {
    const struct {
        int32_t key;
        const char* written;
    } cases[] = {{65, "A\n"},      {32, "\\20\n"}, {10, "\\A\n"},        {0, "\\0\n"},
                 {300, "\\12C\n"}, {92, "\\5C\n"}, {-6, "\\FFFFFFFA\n"}, {233, "\xE9\n"}};
    for (const auto& c : cases) {
        qv_screen_process p;
        key_host::install(p);
        qv_write_variable(p, qv_var::command_file_stream, kCommandFile);
        qv_write_variable(p, qv_var::command_file_replaying, 0);
        key_host::events() = {key(c.key)};
        EXPECT_EQ(qv_fn_VM_KeyChar(p, 0, 0), c.key);
        EXPECT_EQ(key_host::recorded(), c.written) << c.key;
    }
}

TEST(Keyboard, KeyDelayTakesAKeyFromAnyWindowOrTheTimer) {
    qv_screen_process p;
    key_host::install(p);
    key_host::events() = {{5, 0, 0, 0}, {1, 0, 0, 0}};
    // A delay of 5 asks for a 500 timer, and that timer is turned off with 0 once the type-1 event
    // ends the wait with result 0. The type-5 event before it does not end the wait.
    EXPECT_EQ(qv_fn_VM_KeyDelay(p, 5), 0);
    const auto timers = qv_screen_host::calls_of(qv_glk::request_timer_events);
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(timers[0].args, std::vector<int32_t>{500});
    EXPECT_EQ(timers[1].args, std::vector<int32_t>{0});
    EXPECT_EQ(qv_screen_host::calls_of(qv_glk::cancel_char_event).size(), 1u);

    key_host::events() = {key('m', 2)};
    // Unlike VM_KeyChar with window 0, the delay accepts a key from window 2.
    EXPECT_EQ(qv_fn_VM_KeyDelay(p, 1), 'm');
}
