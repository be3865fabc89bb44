/*
 * Tests the Glk dispatcher and memory streams: how arguments come off the stack, which selectors
 * halt the run or are quietly answered, and how byte and word memory streams buffer output and
 * write it back into the image on close. Output reaches a stream through the usual print routines
 * once that stream is current, so the tests check the current stream around each close. Each
 * failure runs in a fresh process and must end with status 1, its message on standard error and
 * nothing on standard output.
 */
#include "glk_fixture.h"
#include "io/print.h"
#include "runtime/memory.h"

namespace {

constexpr int32_t kArea = 3000;
constexpr int32_t kResult = 4000;

void print(qv_process* proc, const char* s) { qv_print_C_string(proc, s); }

}  // namespace

TEST(GlkDispatch, ArgumentsComeOffTheStack) {
    qv_glk_process p;
    // Missing arguments read 0; surplus arguments are taken off and dropped.
    EXPECT_EQ(qv_call_glk(p, 0xA0, {}), 0);
    EXPECT_EQ(qv_call_glk(p, 0xA1, {97, 1, 2, 3, 4, 5}), 65);
    EXPECT_EQ(p->state.stack_pointer, 0);
    qv_push(p, 'x');
    // The call claims two arguments while only x is on the stack, so taking them underflows
    // instead of reading 0.
    auto run = qv_run_glk(p, [&] { p->glk(p, 0x81, 2, nullptr); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Stack underflow\n");
}

TEST(GlkDispatch, UnimplementedSelectorsStopTheRunOnStandardOutput) {
    for (int32_t selector : {0x01, 0x03, 0x2D, 0x91, 0xB1, 0xD6, 0x141}) {
        qv_glk_process p;
        int32_t result = 77;
        auto run = qv_run_glk(p, [&] {
            qv_push(p, 1);
            // The one pushed argument is still taken off, and result keeps 77 because no answer is
            // written.
            p->glk(p, selector, 1, &result);
        });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.output, "Unimplemented Glk selector: " + std::to_string(selector) + ".\n");
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(result, 77);
        EXPECT_EQ(p->state.stack_pointer, 0);
    }
}

TEST(GlkDispatch, ConsoleAnswersToWindowAndFileCallsOfPlay) {
    qv_glk_process p;
    const int32_t main_window = qv_call_glk(p, 0x23, {0, 0, 0, 3, 201});
    // None of these calls may halt: each answers 0 or does nothing, and their arguments leave the
    // stack empty.
    auto run = qv_run_glk(p, [&] {
        EXPECT_EQ(qv_call_glk(p, 0x29, {main_window}), 0);  // no parent
        qv_call_glk_no_result(p, 0x26, {0, 0x12, 3, 0});    // arrangement
        qv_call_glk_no_result(p, 0x2A, {main_window});      // clear
        EXPECT_EQ(qv_call_glk(p, 0x62, {1, 1, 0}), 0);      // no file prompt
        EXPECT_EQ(qv_call_glk(p, 0x20, {0, kResult}), 0);   // no iteration
        EXPECT_EQ(qv_call_glk(p, 0x40, {0, kResult}), 0);
        EXPECT_EQ(qv_call_glk(p, 0x64, {0, kResult}), 0);
        EXPECT_EQ(qv_call_glk(p, 0xF0, {0, kResult}), 0);
        EXPECT_EQ(qv_call_glk(p, 0xF2, {410}), 0);
    });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(run.output + run.errors, "");
    EXPECT_EQ(p->state.stack_pointer, 0);
}

TEST(GlkStreams, ByteMemoryStreamKeepsWhatFitsAndCountsEverything) {
    qv_glk_process p;
    qv_write_byte(p, kArea + 10, 0x55);
    // Length 10, mode 1. The stream gets id 2, the first past the two fixed ones, and becomes
    // current.
    const int32_t id = qv_call_glk(p, 0x43, {kArea, 10, 1, 0});
    EXPECT_EQ(id, 2);
    EXPECT_EQ(p->state.current_output_stream, id);
    print(p, "hello world");
    // The position counts all 11 characters printed, though only 10 fit in the area.
    EXPECT_EQ(qv_call_glk(p, 0x46, {id}), 11);
    EXPECT_EQ(qv_call_glk(p, 0x90, {id}), 0);
    // Closing writes the buffered bytes into the image, frees the buffer and makes stream 0
    // current again; the result words hold 0 read and 11 written.
    qv_call_glk_no_result(p, 0x44, {id, kResult});
    EXPECT_EQ(p->state.current_output_stream, 0);
    std::string stored;
    for (int i = 0; i < 10; ++i) stored += char(qv_read_byte(p, kArea + i));
    EXPECT_EQ(stored, "hello worl");
    EXPECT_EQ(qv_read_byte(p, kArea + 10), 0x55);
    EXPECT_EQ(qv_read_word(p, kResult, 0), 0);
    EXPECT_EQ(qv_read_word(p, kResult, 1), 11);
    EXPECT_EQ(p->miniglk->streams[id].buffer, nullptr);
}

TEST(GlkStreams, WordMemoryStreamFillsTheAreaWithZeros) {
    qv_glk_process p;
    for (int i = 0; i < 4; ++i) qv_write_word(p, kArea, i, -1);
    const int32_t id = qv_call_glk(p, 0x139, {kArea, 4, 1, 0});
    qv_print_char(p, 'a');
    qv_print_char(p, 0x20AC);
    // A result address of -1 sends the two counts to the stack instead of memory.
    qv_call_glk_no_result(p, 0x44, {id, -1});
    EXPECT_EQ(qv_pull(p), 2);  // characters written, on top
    EXPECT_EQ(qv_pull(p), 0);  // characters read
    EXPECT_EQ(qv_read_word(p, kArea, 0), 'a');
    EXPECT_EQ(qv_read_word(p, kArea, 1), 0x20AC);
    // The words past the two written, set to -1 beforehand, are zeroed at close.
    EXPECT_EQ(qv_read_word(p, kArea, 2), 0);
    EXPECT_EQ(qv_read_word(p, kArea, 3), 0);
}

TEST(GlkStreams, LongCaptureAndNestedStreams) {
    qv_glk_process p;
    const int32_t outer = qv_call_glk(p, 0x43, {kArea, 0, 1, 0});
    for (int i = 0; i < 5000; ++i) qv_print_char(p, 'a' + i % 26);
    // A length of 0 still captures everything: the buffer has grown to 16384 entries holding all
    // 5000, and entry 4999 is 'a' + 4999 % 26 = 'a' + 7 = 'h'.
    EXPECT_EQ(p->miniglk->streams[outer].capacity, 16384u);
    EXPECT_EQ(p->miniglk->streams[outer].buffer[4999], 'a' + 4999 % 26);
    const int32_t inner = qv_call_glk(p, 0x43, {kArea + 100, 3, 1, 0});
    print(p, "xyz");
    qv_call_glk_no_result(p, 0x44, {inner, 0});
    // Closing the inner stream makes the outer one current again; its position stays 5000 because
    // xyz went only to the inner stream.
    EXPECT_EQ(p->state.current_output_stream, outer);
    EXPECT_EQ(qv_call_glk(p, 0x46, {outer}), 5000);
    qv_call_glk_no_result(p, 0x44, {outer, 0});
    EXPECT_EQ(p->state.current_output_stream, 0);
    // The freed record is taken again.
    EXPECT_EQ(qv_call_glk(p, 0x43, {kArea, 1, 1, 0}), outer);
}

TEST(GlkStreams, Failures) {
    struct Case {
        const char* what;
        std::function<void(qv_process*)> body;
        std::string message;
    };
    // Streams 0 and 1 cannot be closed, and mode 2 is refused for memory streams. Ids 128, 200 and
    // -1 are out of range, and the last case opens 127 streams, one more than the 126 ids from 2
    // to 127.
    const Case cases[] = {
        {"close stdout",
         [](qv_process* q) {
             qv_call_glk_no_result(q, 0x44, {0, 0});
         },
         "Cannot close stdout\n"},
        {"close stderr",
         [](qv_process* q) {
             qv_call_glk_no_result(q, 0x44, {1, 0});
         },
         "Cannot close stderr\n"},
        {"close twice",
         [](qv_process* q) {
             const int32_t id = qv_call_glk(q, 0x43, {kArea, 1, 1, 0});
             qv_call_glk_no_result(q, 0x44, {id, 0});
             qv_call_glk_no_result(q, 0x44, {id, 0});
         },
         "Stream 2 already closed\n"},
        {"read mode",
         [](qv_process* q) {
             qv_call_glk(q, 0x43, {kArea, 1, 2, 0});
         },
         "Only file mode Write supported, not 2\n"},
        {"current 128", [](qv_process* q) { qv_call_glk_no_result(q, 0x47, {128}); }, "Stream ID 128 out of range\n"},
        {"current -1", [](qv_process* q) { qv_call_glk_no_result(q, 0x47, {-1}); }, "Stream ID -1 out of range\n"},
        {"close 200",
         [](qv_process* q) {
             qv_call_glk_no_result(q, 0x44, {200, 0});
         },
         "Stream ID 200 out of range\n"},
        {"seek memory",
         [](qv_process* q) {
             const int32_t id = qv_call_glk(q, 0x43, {kArea, 1, 1, 0});
             qv_call_glk_no_result(q, 0x45, {id, 0, 0});
         },
         "glk_stream_set_position supported only for file streams\n"},
        {"out of streams",
         [](qv_process* q) {
             for (int i = 0; i < 127; ++i) qv_call_glk(q, 0x43, {kArea, 1, 1, 0});
         },
         "Out of streams\n"},
    };
    for (const auto& c : cases) {
        qv_glk_process p;
        auto run = qv_run_glk(p, [&] { c.body(p); });
        EXPECT_EQ(run.exit_code, 1) << c.what;
        EXPECT_EQ(run.errors, c.message) << c.what;
        EXPECT_EQ(run.output, "") << c.what;
    }
}

TEST(GlkStreams, WriteBackOutsideTheImageStoresNothing) {
    qv_glk_process p;
    const int32_t end = p->state.himem;
    qv_write_byte(p, end - 2, 7);
    // The area runs from end - 2 up to end, one byte past the image.
    const int32_t id = qv_call_glk(p, 0x43, {end - 2, 3, 1, 0});
    print(p, "abc");
    auto run = qv_run_glk(p, [&] { qv_call_glk_no_result(p, 0x44, {id, 0}); });
    EXPECT_EQ(run.exit_code, 1);
    // The write-back fails at address end and stores none of abc, not even the bytes that fit
    // below end.
    EXPECT_EQ(run.output, "Memory access out of range: " + std::to_string(end) + "\n");
    EXPECT_EQ(qv_read_byte(p, end - 2), 7);

    // A negative length writes nothing back.
    qv_glk_process q;
    const int32_t other = qv_call_glk(q, 0x43, {kArea, -5, 1, 0});
    print(q, "abc");
    // With length -5 nothing reaches kArea, yet the written count is still 3.
    qv_call_glk_no_result(q, 0x44, {other, kResult});
    EXPECT_EQ(qv_read_byte(q, kArea), 0);
    EXPECT_EQ(qv_read_word(q, kResult, 1), 3);
}
