/*
 * Checks the image memory and stack: words are big-endian and may start at any byte address, every
 * access outside the image or the variable table stops the run with a message, change forms update
 * words and bytes, the stack holds 128 entries, and float bits survive a round trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/memory.h"
#include "test_support.h"

TEST(Memory, WordsAreBigEndianAndAnyAddressMayStartOne) {
    qv_test_process p;
    qv_write_word(p, 1001, 0, 0x01020304);
    EXPECT_EQ(qv_read_byte(p, 1001), 1);
    EXPECT_EQ(qv_read_byte(p, 1004), 4);
    EXPECT_EQ(qv_read_word(p, 1001, 0), 0x01020304);
    // A word's address is base + 4 * index: 997 + 4 = 1001.
    EXPECT_EQ(qv_read_word(p, 997, 1), 0x01020304);
    qv_write_byte(p, 2000, 255);
    qv_write_byte(p, 2001, 255);
    // The two bytes 255, 255 read back as 65535, not -1.
    EXPECT_EQ(qv_read_sword(p, 2000, 0), 65535);
    qv_write_word(p, 100, 0, -7);
    EXPECT_EQ(qv_read_word(p, 100, 0), -7);
}

TEST(Memory, OutOfRangeAccessesStopTheRun) {
    // A decision of this project: every access is range-checked and stops the run when outside.
    struct Case {
        const char* what;
        std::function<void(qv_process*)> access;
        std::string message;  // empty: the access is allowed
    };
    // The message names the computed address, base plus four times the index, so index -1 from 0
    // reports -4.
    const auto at = [](int32_t address) { return "Memory access out of range: " + std::to_string(address) + "\n"; };
    const Case cases[] = {
        {"last word", [](qv_process* q) { qv_read_word(q, QV_MEMORY_SIZE - 4, 0); }, ""},
        {"past the end", [](qv_process* q) { qv_read_word(q, QV_MEMORY_SIZE, 0); }, at(QV_MEMORY_SIZE)},
        {"negative", [](qv_process* q) { qv_read_word(q, 0, -1); }, at(-4)},
        {"word running past the end", [](qv_process* q) { qv_write_word(q, QV_MEMORY_SIZE - 3, 0, 1); },
         at(QV_MEMORY_SIZE - 3)},
        {"half-word running past the end", [](qv_process* q) { qv_read_sword(q, QV_MEMORY_SIZE - 1, 0); },
         at(QV_MEMORY_SIZE - 1)},
        {"byte", [](qv_process* q) { qv_write_byte(q, QV_MEMORY_SIZE, 1); }, at(QV_MEMORY_SIZE)},
        {"variable", [](qv_process* q) { qv_read_variable(q, QV_VARIABLE_COUNT); },
         "Variable out of range: " + std::to_string(QV_VARIABLE_COUNT) + "\n"},
        {"index counts", [](qv_process* q) { qv_read_word(q, 100, -25); }, ""},
    };
    for (const auto& c : cases) {
        qv_test_process p;
        // A fresh process per case, so a stopped run does not carry into the next.
        auto run = qv_run_captured(p, [&] { c.access(p); });
        // Exit code -1 means the run finished without stopping; 1 means it stopped.
        if (c.message.empty()) {
            EXPECT_EQ(run.exit_code, -1) << c.what;
        } else {
            EXPECT_EQ(run.exit_code, 1) << c.what;
            EXPECT_EQ(run.output, c.message) << c.what;
        }
    }
}

TEST(Memory, LvalueForms) {
    struct Case {
        int32_t old, value, form, stored, result;
    };
    // Rows are old, value, form, stored, result: form 3 on 5 stores 4 and returns the old 5, form
    // 2 stores 4 and returns 4, and form 4 on INT32_MAX wraps to INT32_MIN.
    const Case cases[] = {
        {5, 0, 3, 4, 5}, {5, 0, 2, 4, 4}, {5, 0, 4, 6, 6}, {5, 0, 5, 6, 5}, {4, 3, 6, 7, 7},
        {7, 6, 7, 1, 1}, {7, 9, 0, 9, 9}, {7, 9, 8, 9, 9}, {7, 9, 1, 9, 9}, {INT32_MAX, 0, 4, INT32_MIN, INT32_MIN},
    };
    qv_test_process p;
    for (const auto& c : cases) {
        qv_write_word(p, 500, 0, c.old);
        EXPECT_EQ(qv_change_word(p, 500, 0, c.value, c.form), c.result);
        EXPECT_EQ(qv_read_word(p, 500, 0), c.stored);
    }
    qv_write_byte(p, 600, 0);
    // A byte keeps the low eight bits while the result is the full value: 0 becomes -1 stored as
    // 255, and 300 is stored as 44.
    EXPECT_EQ(qv_change_byte(p, 600, 0, 2), -1);
    EXPECT_EQ(qv_read_byte(p, 600), 255);
    EXPECT_EQ(qv_change_byte(p, 600, 0, 4), 256);
    EXPECT_EQ(qv_read_byte(p, 600), 0);
    EXPECT_EQ(qv_change_byte(p, 600, 300, 1), 300);
    EXPECT_EQ(qv_read_byte(p, 600), 44);
}

TEST(Memory, StackLimits) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        for (int i = 0; i < 128; ++i) qv_push(p, i);
    });
    // 128 pushes fit; pulling one and pushing 5 fills the stack again, so the next push overflows.
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(qv_pull(p), 127);
    qv_push(p, 5);
    run = qv_run_captured(p, [&] { qv_push(p, 1); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Stack overflow\n");
    p->state.stack_pointer = 0;
    run = qv_run_captured(p, [&] { qv_pull(p); });
    EXPECT_EQ(run.output, "Stack underflow\n");
}

TEST(Memory, FloatBitsRoundTrip) {
    for (uint32_t bits : {0u, 0x80000000u, 0x3F800000u, 0x7F800000u, 0x7FC00001u, 0xFFFFFFFFu}) {
        int32_t w = static_cast<int32_t>(bits);
        // Each bit pattern must come back unchanged after decoding and re-encoding.
        EXPECT_EQ(qv_encode_float(qv_decode_float(w)), w);
    }
}
