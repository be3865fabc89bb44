/*
 * Tests the integer opcodes and the qv_div and qv_mod helpers: wrapping arithmetic, shifts,
 * truncating division, array loads and branch tests. Results are read through a preset destination
 * on a qv_test_process. Failures that must stop the run are checked through qv_run_captured, for
 * exit code 1, the exact message, and a result slot left untouched.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "test_support.h"

namespace {

using Binary = void (*)(qv_process*, int32_t, int32_t, int32_t*);

// The preset stays only if op stores nothing.
int32_t stored(qv_process* proc, Binary op, int32_t a, int32_t b) {
    int32_t result = 0x5A5A5A5A;
    op(proc, a, b, &result);
    return result;
}

}  // namespace

// Results wrap modulo 2^32. Shift counts of 32 or more, or negative counts, give 0 for both
// directions, and ushiftr fills with zeros, so -1 shifted right by 28 is 15.
TEST(IntegerOpcodes, ArithmeticWrapsAndShiftsFillWithZeros) {
    struct Case {
        const char* what;
        Binary op;
        int32_t a, b, expected;
    };
    const Case cases[] = {
        {"add overflow", qv_opcode_add, INT32_MAX, 1, INT32_MIN},
        {"add", qv_opcode_add, -5, 3, -2},
        {"sub underflow", qv_opcode_sub, INT32_MIN, 1, INT32_MAX},
        {"mul low bits", qv_opcode_mul, 65536, 65536, 0},
        {"mul signs", qv_opcode_mul, -3, 7, -21},
        {"shiftl into sign", qv_opcode_shiftl, 1, 31, INT32_MIN},
        {"shiftl by 32", qv_opcode_shiftl, 1, 32, 0},
        {"shiftl by -1", qv_opcode_shiftl, 1, -1, 0},
        {"shiftl by 0", qv_opcode_shiftl, -16, 0, -16},
        {"ushiftr is logical", qv_opcode_ushiftr, -1, 28, 15},
        {"ushiftr sign bit", qv_opcode_ushiftr, INT32_MIN, 31, 1},
        {"ushiftr by 0", qv_opcode_ushiftr, -16, 0, -16},
        {"ushiftr by 32", qv_opcode_ushiftr, -1, 32, 0},
        {"ushiftr by 100", qv_opcode_ushiftr, 12345, 100, 0},
    };
    qv_test_process p;
    for (const auto& c : cases) EXPECT_EQ(stored(p, c.op, c.a, c.b), c.expected) << c.what;

    int32_t result = 0;
    // Negating INT32_MIN wraps back to INT32_MIN.
    qv_opcode_neg(p, INT32_MIN, &result);
    EXPECT_EQ(result, INT32_MIN);
    qv_opcode_neg(p, 5, &result);
    EXPECT_EQ(result, -5);
    qv_opcode_copy(p, -77, &result);
    EXPECT_EQ(result, -77);
}

// The quotient truncates toward zero, and INT32_MIN / -1 wraps to INT32_MIN with remainder 0. For
// example, INT32_MIN / 3 is -715827882 with remainder -2.
TEST(IntegerOpcodes, DivisionTruncatesAndRemainderFollowsTheDividend) {
    struct Case {
        int32_t a, b, quotient, remainder;
    };
    // clang-format off
    const Case cases[] = {
        {7, 2, 3, 1},           {-7, 2, -3, -1},       {7, -2, -3, 1},
        {-7, -2, 3, -1},        {INT32_MIN, -1, INT32_MIN, 0},
        {INT32_MIN, 2, -1073741824, 0},                {INT32_MIN, 3, -715827882, -2},
        {INT32_MAX, INT32_MIN, 0, INT32_MAX},          {INT32_MIN, INT32_MIN, 1, 0},
        {0, -5, 0, 0},
    };
    // clang-format on
    qv_test_process p;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " by " + std::to_string(c.b));
        EXPECT_EQ(qv_div(p, c.a, c.b), c.quotient);
        EXPECT_EQ(qv_mod(p, c.a, c.b), c.remainder);
        EXPECT_EQ(stored(p, qv_opcode_div, c.a, c.b), c.quotient);
        EXPECT_EQ(stored(p, qv_opcode_mod, c.a, c.b), c.remainder);
        // The identity a = q * b + r is checked in unsigned arithmetic so that wraps like
        // INT32_MIN * -1 stay defined.
        EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(c.quotient) * static_cast<uint32_t>(c.b) +
                                       static_cast<uint32_t>(c.remainder)),
                  c.a);
    }
}

// A zero divisor stops the run with exit code 1 even when the destination is null, so the divisor
// is checked before the null destination.
TEST(IntegerOpcodes, ZeroDivisorStopsTheRunEvenWithoutDestination) {
    const std::function<void(qv_process*)> divisions[] = {
        [](qv_process* q) { qv_opcode_div(q, 5, 0, nullptr); },
        [](qv_process* q) {
            int32_t r = 9;
            qv_opcode_mod(q, 5, 0, &r);
        },
        [](qv_process* q) { qv_div(q, 5, 0); },
        [](qv_process* q) { qv_mod(q, 5, 0); },
    };
    for (const auto& divide : divisions) {
        qv_test_process p;
        auto run = qv_run_captured(p, [&] { divide(p); });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.output, "Division of 5 by 0\n");
    }
    qv_test_process p;
    auto run = qv_run_captured(p, [&] { qv_div(p, -2147483647 - 1, 0); });
    // The dividend is printed in signed decimal.
    EXPECT_EQ(run.output, "Division of -2147483648 by 0\n");
}

TEST(IntegerOpcodes, ArrayLoads) {
    qv_test_process p;
    qv_write_word(p, 1000, 0, -2);  // bytes FF FF FF FE
    qv_write_word(p, 1004, 0, 0x01020304);
    int32_t result = 0;
    qv_opcode_aload(p, 1000, 0, &result);
    EXPECT_EQ(result, -2);
    // The index scales by the element size, so word index -1 from 1008 reads 1004. Likewise
    // half-word index 1 from 1000 reads bytes FF FE at 1002 as 65534, and byte index -5 from 1010
    // reads 02 at 1005.
    qv_opcode_aload(p, 1008, -1, &result);
    EXPECT_EQ(result, 0x01020304);
    qv_opcode_aloads(p, 1000, 1, &result);
    EXPECT_EQ(result, 65534);
    qv_opcode_aloads(p, 1004, 1, &result);
    EXPECT_EQ(result, 0x0304);
    qv_opcode_aloadb(p, 1000, 0, &result);
    EXPECT_EQ(result, 255);
    qv_opcode_aloadb(p, 1010, -5, &result);
    EXPECT_EQ(result, 2);
}

// Each case reports the start of the element that does not fit. The half-word at QV_MEMORY_SIZE -
// 27 + 2 * 13 is QV_MEMORY_SIZE - 1, and byte index -4 from 3 is -1.
TEST(IntegerOpcodes, ArrayLoadsOutsideTheImageStopTheRun) {
    struct Case {
        const char* what;
        std::function<void(qv_process*, int32_t*)> load;
        std::string message;
    };
    const auto at = [](int32_t address) { return "Memory access out of range: " + std::to_string(address) + "\n"; };
    const Case cases[] = {
        {"word past the end", [](qv_process* q, int32_t* d) { qv_opcode_aload(q, QV_MEMORY_SIZE - 3, 0, d); },
         at(QV_MEMORY_SIZE - 3)},
        {"word below zero", [](qv_process* q, int32_t* d) { qv_opcode_aload(q, 0, -1, d); }, at(-4)},
        {"half-word past the end", [](qv_process* q, int32_t* d) { qv_opcode_aloads(q, QV_MEMORY_SIZE - 27, 13, d); },
         at(QV_MEMORY_SIZE - 1)},
        {"byte past the end", [](qv_process* q, int32_t* d) { qv_opcode_aloadb(q, QV_MEMORY_SIZE - 7, 7, d); },
         at(QV_MEMORY_SIZE)},
        {"byte below zero", [](qv_process* q, int32_t* d) { qv_opcode_aloadb(q, 3, -4, d); }, at(-1)},
    };
    for (const auto& c : cases) {
        qv_test_process p;
        int32_t result = 42;
        auto run = qv_run_captured(p, [&] { c.load(p, &result); });
        EXPECT_EQ(run.exit_code, 1) << c.what;
        EXPECT_EQ(run.output, c.message) << c.what;
        EXPECT_EQ(result, 42) << c.what;
    }
}

TEST(IntegerOpcodes, NullDestinationDoesNothingAndReadsNoMemory) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        qv_opcode_add(p, 1, 2, nullptr);
        qv_opcode_sub(p, 1, 2, nullptr);
        qv_opcode_mul(p, 1, 2, nullptr);
        qv_opcode_neg(p, 1, nullptr);
        qv_opcode_div(p, 1, 2, nullptr);
        qv_opcode_mod(p, 1, 2, nullptr);
        qv_opcode_shiftl(p, 1, 2, nullptr);
        qv_opcode_ushiftr(p, 1, 2, nullptr);
        qv_opcode_copy(p, 1, nullptr);
        // With a null destination the loads do not read at all, so even address -100 passes
        // without stopping the run.
        qv_opcode_aload(p, -100, 0, nullptr);
        qv_opcode_aloads(p, -100, 0, nullptr);
        qv_opcode_aloadb(p, -100, 0, nullptr);
    });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(run.output, "");
}

TEST(IntegerOpcodes, BranchTests) {
    qv_test_process p;
    EXPECT_EQ(qv_opcode_jeq(p, -3, -3), 1);
    EXPECT_EQ(qv_opcode_jeq(p, -3, 3), 0);
    // jleu compares unsigned, so -1 counts as the largest value.
    EXPECT_EQ(qv_opcode_jleu(p, -1, 0), 0);
    EXPECT_EQ(qv_opcode_jleu(p, 0, -1), 1);
    EXPECT_EQ(qv_opcode_jleu(p, 5, 5), 1);
    EXPECT_EQ(qv_opcode_jleu(p, INT32_MAX, INT32_MIN), 1);
    EXPECT_EQ(qv_opcode_jnz(p, INT32_MIN), 1);
    EXPECT_EQ(qv_opcode_jnz(p, 0), 0);
    EXPECT_EQ(qv_opcode_jz(p, 0), 1);
    EXPECT_EQ(qv_opcode_jz(p, -1), 0);
}
