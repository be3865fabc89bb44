#include <unistd.h>

#include "glk_fixture.h"
#include "io/glk_codes.h"
#include "runtime/memory.h"

namespace {

constexpr int32_t kBuffer = 5000;
constexpr int32_t kEvent = 6000;

struct event_words {
    int32_t type, window, val1, val2;
    bool operator==(const event_words&) const = default;
};

event_words select_event(qv_process* proc) {
    qv_call_glk_no_result(proc, 0xC0, {kEvent});
    return {qv_read_word(proc, kEvent, 0), qv_read_word(proc, kEvent, 1), qv_read_word(proc, kEvent, 2),
            qv_read_word(proc, kEvent, 3)};
}

std::string read_line(qv_process* proc, int32_t length = 256, int32_t initial = 0) {
    qv_call_glk_no_result(proc, 0xD0, {1, kBuffer, length, initial});
    const event_words e = select_event(proc);
    EXPECT_EQ(e.type, 3);
    EXPECT_EQ(e.window, 1);
    std::string line;
    for (int32_t i = 0; i < e.val1; ++i) line += char(qv_read_byte(proc, kBuffer + i));
    return line;
}

int32_t read_key(qv_process* proc) {
    qv_call_glk_no_result(proc, 0xD2, {1});
    const event_words e = select_event(proc);
    EXPECT_EQ(e.type, 2);
    EXPECT_EQ(e.window, 1);
    return e.val1;
}

}  // namespace

TEST(GlkWindows, IdsSizesAndLimits) {
    qv_glk_process p;
    EXPECT_EQ(qv_call_glk(p, 0x23, {0, 0, 0, 3, 201}), 1);
    EXPECT_EQ(qv_call_glk(p, 0x23, {1, 0x12, 1, 4, 202}), 2);
    EXPECT_EQ(qv_mg_get_window_rock(p, 2), 202);
    EXPECT_EQ(p->state.current_output_stream, 0);
    qv_call_glk_no_result(p, 0x2F, {2});
    EXPECT_EQ(p->state.current_output_stream, p->miniglk->windows[2].stream_id);
    qv_write_word(p, kBuffer, 0, -1);
    qv_call_glk_no_result(p, 0x25, {1, 0, 0});
    EXPECT_EQ(qv_read_word(p, kBuffer, 0), -1);
    qv_call_glk_no_result(p, 0x25, {1, kBuffer, kBuffer + 4});
    EXPECT_EQ(qv_read_word(p, kBuffer, 0), 80);
    EXPECT_EQ(qv_read_word(p, kBuffer, 1), 8);

    for (int32_t bad : {3, -1}) {
        auto run = qv_run_glk(p, [&] { qv_call_glk_no_result(p, 0x2F, {bad}); });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.errors, "Window ID " + std::to_string(bad) + " out of range\n");
    }

    qv_glk_process q;
    for (int i = 0; i < 126; ++i) qv_call_glk(q, 0x23, {0, 0, 0, 3, 0});
    auto run = qv_run_glk(q, [&] { qv_call_glk(q, 0x23, {0, 0, 0, 3, 0}); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.errors, "Out of streams\n");
}

TEST(GlkWindows, OutOfWindows) {
    qv_glk_process p;
    for (int i = 0; i < 127; ++i) {
        qv_call_glk(p, 0x23, {0, 0, 0, 3, 0});
        qv_call_glk_no_result(p, 0x24, {i + 1, 0});  // closing frees the window's stream
    }
    auto run = qv_run_glk(p, [&] { qv_call_glk(p, 0x23, {0, 0, 0, 3, 0}); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.errors, "Out of windows\n");
}

TEST(GlkWindows, ClosingAWindowClosesItsStream) {
    qv_glk_process p;
    qv_call_glk(p, 0x23, {0, 0, 0, 3, 201});
    qv_call_glk_no_result(p, 0x2F, {1});
    const int32_t quote = qv_call_glk(p, 0x23, {1, 0x12, 2, 3, 203});
    const int32_t stream = p->miniglk->windows[quote].stream_id;
    qv_call_glk_no_result(p, 0x2F, {quote});
    qv_call_glk_no_result(p, 0x24, {quote, kEvent});
    EXPECT_EQ(p->miniglk->streams[stream].in_use, 0);
    EXPECT_EQ(qv_read_word(p, kEvent, 1), 0);
    // The stream that was current when the window opened is current again.
    EXPECT_EQ(p->state.current_output_stream, p->miniglk->windows[1].stream_id);
    qv_call_glk_no_result(p, 0x24, {quote, 0});  // already closed: nothing more happens
}

TEST(GlkInput, GestaltAndCaseConversion) {
    qv_glk_process p;
    for (int32_t g : {0, 1, 2, 15, 16}) EXPECT_EQ(qv_call_glk(p, 0x04, {g, 0}), 1) << g;
    for (int32_t g : {3, 6, 8, -1}) EXPECT_EQ(qv_call_glk(p, 0x04, {g, 0}), 0) << g;
    const std::pair<int32_t, int32_t> lower[] = {{65, 97},   {201, 233}, {214, 246}, {215, 215},
                                                 {223, 223}, {97, 97},   {300, 300}, {-65, -65}};
    for (auto [c, l] : lower) EXPECT_EQ(qv_call_glk(p, 0xA0, {c}), l) << c;
    const std::pair<int32_t, int32_t> upper[] = {{97, 65}, {224, 192}, {255, 255}, {247, 247}, {65, 65}};
    for (auto [c, u] : upper) EXPECT_EQ(qv_call_glk(p, 0xA1, {c}), u) << c;
}

TEST(GlkInput, LinesFromStandardInput) {
    qv_glk_process p;
    qv_scripted_input input("take lamp\nwin\r\nlook\rx\r\rabcdef\nxy\n");
    EXPECT_EQ(read_line(p), "take lamp");
    EXPECT_EQ(qv_read_byte(p, kBuffer + 9), 0);
    EXPECT_EQ(read_line(p), "win");
    EXPECT_EQ(read_line(p), "look");
    EXPECT_EQ(read_line(p), "x");
    EXPECT_EQ(read_line(p), "");
    // A short buffer: the terminator replaces the last character kept.
    EXPECT_EQ(read_line(p, 4), std::string("abc\0", 4));
    EXPECT_EQ(qv_read_byte(p, kBuffer + 3), 0);
    // An initial length keeps the bytes before it.
    qv_write_byte(p, kBuffer, 'A');
    qv_write_byte(p, kBuffer + 1, 'B');
    EXPECT_EQ(read_line(p, 10, 2), "ABxy");
    EXPECT_EQ(qv_read_byte(p, kBuffer + 4), 0);
    EXPECT_EQ(p->send_count, 7);
    EXPECT_EQ(p->miniglk->line_event_count, 7);
}

TEST(GlkInput, SelectWithoutEventsAndIntoTheStack) {
    qv_glk_process p;
    auto run = qv_run_glk(p, [&] { select_event(p); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.errors, "No events available to select\n");

    qv_glk_process q;
    qv_scripted_input input("go\n");
    qv_call_glk_no_result(q, 0xD0, {1, kBuffer, 256, 0});
    qv_call_glk_no_result(q, 0xC0, {-1});
    EXPECT_EQ(qv_pull(q), 0);
    EXPECT_EQ(qv_pull(q), 2);
    EXPECT_EQ(qv_pull(q), 1);
    EXPECT_EQ(qv_pull(q), 3);
}

TEST(GlkInput, LineBufferOutsideTheImageStopsTheRun) {
    qv_glk_process p;
    qv_scripted_input input("look\n");
    const int32_t end = p->state.himem;
    auto run = qv_run_glk(p, [&] { qv_call_glk_no_result(p, 0xD0, {1, end - 2, 10, 0}); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Memory access out of range: " + std::to_string(end - 2) + "\n");
    EXPECT_EQ(p->send_count, 0);

    // No length: nothing is stored, not even a terminator; a negative initial length counts as 0.
    qv_glk_process q;
    qv_scripted_input lines("a\nb\n");
    qv_write_byte(q, kBuffer - 1, 9);
    qv_call_glk_no_result(q, 0xD0, {1, kBuffer, 0, 0});
    EXPECT_EQ(select_event(q), (event_words{3, 1, 0, 0}));
    EXPECT_EQ(qv_read_byte(q, kBuffer - 1), 9);
    qv_call_glk_no_result(q, 0xD0, {1, kBuffer, 0, -3});
    EXPECT_EQ(select_event(q).val1, 0);
}

TEST(GlkInput, KeyWaitsAreAnsweredByLines) {
    // A decision of this project: a key wait reads a whole line and takes its first character.
    qv_glk_process p;
    qv_scripted_input input("yes\n\n\xC3\xA9t\xC3\xA9\n\xE2\x82\xAC\nlook\n");
    EXPECT_EQ(read_key(p), 'y');
    EXPECT_EQ(read_key(p), qv_glk::keycode_return);
    EXPECT_EQ(read_key(p), 233);
    EXPECT_EQ(read_key(p), qv_glk::keycode_unknown);
    // A cancelled request reads nothing.
    qv_call_glk_no_result(p, 0xD2, {1});
    qv_call_glk_no_result(p, 0xD3, {1});
    EXPECT_EQ(p->send_count, 4);
    EXPECT_EQ(read_line(p), "look");
    EXPECT_EQ(p->miniglk->line_event_count, 5);
}

TEST(GlkInput, NoSenderEndsTheRunQuietly) {
    qv_glk_process p;
    p->sender = nullptr;
    auto run = qv_run_glk(p, [&] { qv_call_glk_no_result(p, 0xD0, {1, kBuffer, 256, 0}); });
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output + run.errors, "");
}

namespace {

// Asks for lines until the process ends; standard output goes to standard error so
// that the death test can see the message, followed by the number of requests that
// were answered before the one that ended the run.
int32_t answered_requests = 0;

[[noreturn]] void request_for_ever(qv_process* proc, int32_t expected_before_exit) {
    dup2(2, 1);
    std::atexit([] { std::fprintf(stderr, "after %d requests\n", static_cast<int>(answered_requests)); });
    for (int32_t i = 0;; ++i) {
        qv_call_glk_no_result(proc, i % 2 == 0 ? 0xD0 : 0xD2, {1, kBuffer, 256, 0});
        select_event(proc);
        answered_requests = i + 1;
        if (i == expected_before_exit) {
            std::fputs("limit came too late\n", stderr);
            std::exit(3);
        }
    }
}

}  // namespace

TEST(GlkInputDeathTest, EndOfInputEndsTheRunAtTheNextRequest) {
    // A decision of this project: every line of the input is read, the last one even
    // without its line end; the request after it, for a line (an even count) or for a
    // key (an odd one), ends the program with the termination message and status 0.
    for (int count : {200, 201}) {
        std::string lines;
        for (int i = 0; i < count - 1; ++i) lines += "wait\n";
        lines += "last";
        EXPECT_EXIT(
            {
                qv_glk_process p;
                qv_scripted_input input(lines);
                p->exit_jump = 1;
                request_for_ever(p, count);
            },
            testing::ExitedWithCode(0),
            "^\\[Too many line events: terminating to prevent hang\\]\nafter " + std::to_string(count) + " requests\n$")
            << count;
    }
}

TEST(GlkInputDeathTest, InputThatDoesNotEndIsCutAtTheLimit) {
    // Input from a file or a pipe that goes on past the limit: the 1,001st request of
    // the run ends it, its line read but not played.
    std::string lines;
    for (int i = 0; i < 1200; ++i) lines += "wait\n";
    EXPECT_EXIT(
        {
            qv_glk_process p;
            qv_scripted_input input(lines);
            p->exit_jump = 1;
            request_for_ever(p, 1200);
        },
        testing::ExitedWithCode(0), "^\\[Too many line events: terminating to prevent hang\\]\nafter 1000 requests\n$");
}

TEST(GlkInputDeathTest, AHostSenderCountsEveryRequest) {
    EXPECT_EXIT(
        {
            qv_glk_process p;
            p->sender = [](int32_t) { return "wait"; };
            p->exit_jump = 1;
            request_for_ever(p, 1000);
        },
        testing::ExitedWithCode(0), "^\\[Too many line events: terminating to prevent hang\\]\nafter 1000 requests\n$");
}
