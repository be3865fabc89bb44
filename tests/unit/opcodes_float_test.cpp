/*
 * Tests the single-precision float opcodes, which take and return floats as 32-bit words. It
 * covers arithmetic, remainder, rounding, conversions, library functions, comparisons and
 * classification. Helpers call each opcode with a null process and a preset destination, then
 * compare the stored word bit for bit, so NaN signs and signed zeros are checked exactly. Where
 * only NaN-ness matters, is_nan is used instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "test_support.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// qv_encode_float gives the word for a float; Bits keeps an unsigned bit pattern as is, so exact
// NaN and negative-zero patterns can be written.
int32_t W(float f) { return qv_encode_float(f); }
int32_t Bits(uint32_t b) { return static_cast<int32_t>(b); }

// The two NaN patterns differ only in the sign bit. kNegNaN is the exact word these tests expect
// from invalid operations such as 0/0.
const int32_t kPosNaN = Bits(0x7FC00000u);
const int32_t kNegNaN = Bits(0xFFC00000u);
const int32_t kNegZero = Bits(0x80000000u);

using Unary = void (*)(qv_process*, int32_t, int32_t*);
using Binary = void (*)(qv_process*, int32_t, int32_t, int32_t*);

// The null process shows these opcodes need no process state. The preset survives only if the
// opcode stores nothing.
int32_t run1(Unary op, int32_t x) {
    int32_t result = 0x5A5A5A5A;
    op(nullptr, x, &result);
    return result;
}

int32_t run2(Binary op, int32_t x, int32_t y) {
    int32_t result = 0x5A5A5A5A;
    op(nullptr, x, y, &result);
    return result;
}

// Decoding before testing accepts a NaN of any sign or payload.
bool is_nan(int32_t w) { return std::isnan(qv_decode_float(w)); }

}  // namespace

// Rounding is to nearest even. 16777216 + 1 is halfway between 16777216 and 16777218 and stays at
// the even 16777216. 16777218 + 1 is halfway between 16777218 and 16777220 and goes up to
// 16777220.
TEST(FloatOpcodes, ArithmeticIsSinglePrecisionWithTheDefaultNaN) {
    struct Case {
        const char* what;
        Binary op;
        int32_t x, y, expected;
    };
    const Case cases[] = {
        {"add", qv_opcode_fadd, W(1.5f), W(2.25f), W(3.75f)},
        {"add rounds ties to even", qv_opcode_fadd, W(16777216.0f), W(1.0f), W(16777216.0f)},
        {"add rounds up to even", qv_opcode_fadd, W(16777218.0f), W(1.0f), W(16777220.0f)},
        {"sub", qv_opcode_fsub, W(1.0f), W(3.0f), W(-2.0f)},
        {"mul overflow", qv_opcode_fmul, W(3e38f), W(10.0f), W(kInf)},
        {"div", qv_opcode_fdiv, W(1.0f), W(4.0f), W(0.25f)},
        {"div by zero", qv_opcode_fdiv, W(-1.0f), W(0.0f), W(-kInf)},
        {"0 / 0", qv_opcode_fdiv, W(0.0f), W(0.0f), kNegNaN},
        {"inf - inf", qv_opcode_fsub, W(kInf), W(kInf), kNegNaN},
        {"inf + -inf", qv_opcode_fadd, W(kInf), W(-kInf), kNegNaN},
        {"0 * inf", qv_opcode_fmul, W(0.0f), W(-kInf), kNegNaN},
    };
    for (const auto& c : cases) EXPECT_EQ(run2(c.op, c.x, c.y), c.expected) << c.what;
    // A NaN operand gives a NaN.
    EXPECT_TRUE(is_nan(run2(qv_opcode_fadd, kPosNaN, W(1.0f))));
    EXPECT_TRUE(is_nan(run2(qv_opcode_fmul, W(2.0f), kNegNaN)));
}

// The quotient is truncated toward zero, and a zero quotient takes the sign of x / y, so -0.5 by 2
// gives -0. The remainder takes the sign of the dividend. For 5.5 by 1.5 the quotient is 3 and the
// remainder 5.5 - 4.5 = 1. An infinite divisor returns x with quotient 0, while a zero divisor or
// an infinite dividend makes both results NaN.
TEST(FloatOpcodes, RemainderAndQuotient) {
    struct Case {
        float x, y;
        int32_t remainder, quotient;  // kPosNaN stands for any NaN
    };
    // clang-format off
    const Case cases[] = {
        {7.0f, 2.0f, W(1.0f), W(3.0f)},       {-7.0f, 2.0f, W(-1.0f), W(-3.0f)},
        {7.0f, -2.0f, W(1.0f), W(-3.0f)},     {-7.0f, -2.0f, W(-1.0f), W(3.0f)},
        {-0.5f, 2.0f, W(-0.5f), kNegZero},    {0.5f, -2.0f, W(0.5f), kNegZero},
        {-0.5f, -2.0f, W(-0.5f), W(0.0f)},    {5.0f, kInf, W(5.0f), W(0.0f)},
        {1.0f, 0.0f, kPosNaN, kPosNaN},       {kInf, 2.0f, kPosNaN, kPosNaN},
        {5.5f, 1.5f, W(1.0f), W(3.0f)},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " by " + std::to_string(c.y));
        int32_t r = 1, q = 1;
        qv_opcode_fmod(nullptr, W(c.x), W(c.y), &r, &q);
        // kPosNaN is a marker in the table, so this branch checks NaN-ness only.
        if (c.remainder == kPosNaN) {
            EXPECT_TRUE(is_nan(r));
            EXPECT_TRUE(is_nan(q));
        } else {
            EXPECT_EQ(r, c.remainder);
            EXPECT_EQ(q, c.quotient);
        }
    }
    // Either destination may be null, and the other is still stored.
    int32_t q = 0;
    qv_opcode_fmod(nullptr, W(7.0f), W(2.0f), nullptr, &q);
    EXPECT_EQ(q, W(3.0f));
    int32_t r = 0;
    qv_opcode_fmod(nullptr, W(7.0f), W(2.0f), &r, nullptr);
    EXPECT_EQ(r, W(1.0f));
}

// Integral values, infinities and NaNs come back bit for bit, including the payload of 0xFFC00123,
// and ceil(-0.5) is -0. 8388607.5 is just below 2^23, where floats still hold halves; from
// 16777216 up every float is an integer.
TEST(FloatOpcodes, FloorAndCeilingKeepTheSign) {
    struct Case {
        int32_t x, floor, ceil;
    };
    const Case cases[] = {
        {W(2.5f), W(2.0f), W(3.0f)},
        {W(-2.5f), W(-3.0f), W(-2.0f)},
        {W(-0.5f), W(-1.0f), kNegZero},
        {W(0.5f), W(0.0f), W(1.0f)},
        {kNegZero, kNegZero, kNegZero},
        {W(0.0f), W(0.0f), W(0.0f)},
        {W(3.0f), W(3.0f), W(3.0f)},
        {W(8388607.5f), W(8388607.0f), W(8388608.0f)},
        {W(16777216.0f), W(16777216.0f), W(16777216.0f)},
        {W(-1e30f), W(-1e30f), W(-1e30f)},
        {W(kInf), W(kInf), W(kInf)},
        {W(-kInf), W(-kInf), W(-kInf)},
        {kPosNaN, kPosNaN, kPosNaN},
        {Bits(0xFFC00123u), Bits(0xFFC00123u), Bits(0xFFC00123u)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run1(qv_opcode_floor, c.x), c.floor) << qv_decode_float(c.x);
        EXPECT_EQ(run1(qv_opcode_ceil, c.x), c.ceil) << qv_decode_float(c.x);
    }
}

// ftonumz truncates and ftonumn rounds halves away from zero. Both saturate at INT32_MAX and
// INT32_MIN, and a NaN goes to the limit matching its sign bit.
TEST(FloatOpcodes, ConversionsToIntegers) {
    struct Case {
        int32_t x, truncated, rounded;
    };
    const Case cases[] = {
        {W(2.9f), 2, 3},
        {W(-2.9f), -2, -3},
        {W(2.5f), 2, 3},
        {W(-2.5f), -2, -3},
        {W(2.4f), 2, 2},
        {W(-0.4f), 0, 0},
        {W(2147483520.0f), 2147483520, 2147483520},  // largest float below 2^31
        {W(2147483648.0f), INT32_MAX, INT32_MAX},    // 2^31
        {W(-2147483648.0f), INT32_MIN, INT32_MIN},
        {W(-2147483520.0f), -2147483520, -2147483520},
        {W(3.0e9f), INT32_MAX, INT32_MAX},
        {W(-3.0e9f), INT32_MIN, INT32_MIN},
        {W(kInf), INT32_MAX, INT32_MAX},
        {W(-kInf), INT32_MIN, INT32_MIN},
        {kPosNaN, INT32_MAX, INT32_MAX},
        {kNegNaN, INT32_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run1(qv_opcode_ftonumz, c.x), c.truncated) << qv_decode_float(c.x);
        EXPECT_EQ(run1(qv_opcode_ftonumn, c.x), c.rounded) << qv_decode_float(c.x);
    }
    // The square root of -1 is the negative default NaN.
    EXPECT_EQ(run1(qv_opcode_ftonumz, run1(qv_opcode_sqrt, W(-1.0f))), INT32_MIN);

    // Ints convert with rounding to nearest even: 16777217 is halfway and goes to 16777216, and
    // 16777219 goes to 16777220. INT32_MIN, being -2^31, is exact.
    EXPECT_EQ(run1(qv_opcode_numtof, 16777217), W(16777216.0f));
    EXPECT_EQ(run1(qv_opcode_numtof, 16777219), W(16777220.0f));
    EXPECT_EQ(run1(qv_opcode_numtof, -1), W(-1.0f));
    EXPECT_EQ(run1(qv_opcode_numtof, INT32_MIN), W(-2147483648.0f));
}

// Results must match the single-precision library values bit for bit. pow keeps the C special
// cases: a base of 1, a zero exponent, or a base of -1 with an infinite exponent all give 1, even
// with a NaN. A negative base with a non-integer exponent gives NaN.
TEST(FloatOpcodes, Functions) {
    EXPECT_EQ(run2(qv_opcode_pow, W(2.0f), W(10.0f)), W(1024.0f));
    EXPECT_EQ(run2(qv_opcode_pow, W(1.0f), kPosNaN), W(1.0f));
    EXPECT_EQ(run2(qv_opcode_pow, kPosNaN, kNegZero), W(1.0f));
    EXPECT_EQ(run2(qv_opcode_pow, W(-1.0f), W(-kInf)), W(1.0f));
    EXPECT_EQ(run2(qv_opcode_pow, W(-1.0f), W(kInf)), W(1.0f));
    EXPECT_EQ(run2(qv_opcode_pow, W(2.0f), W(-1.0f)), W(0.5f));
    EXPECT_TRUE(is_nan(run2(qv_opcode_pow, W(-8.0f), W(0.5f))));
    EXPECT_EQ(run1(qv_opcode_exp, W(0.0f)), W(1.0f));
    EXPECT_EQ(run1(qv_opcode_exp, W(1.0f)), W(static_cast<float>(std::exp(1.0))));
    EXPECT_EQ(run1(qv_opcode_exp, W(100.0f)), W(kInf));
    EXPECT_EQ(run1(qv_opcode_log, W(1.0f)), W(0.0f));
    EXPECT_EQ(run1(qv_opcode_log, W(0.0f)), W(-kInf));
    EXPECT_TRUE(is_nan(run1(qv_opcode_log, W(-1.0f))));
    EXPECT_EQ(run1(qv_opcode_sqrt, W(2.25f)), W(1.5f));
    EXPECT_EQ(run1(qv_opcode_sqrt, kNegZero), kNegZero);
    // A negative input gives exactly kNegNaN, and -0 keeps its sign.
    EXPECT_EQ(run1(qv_opcode_sqrt, W(-4.0f)), kNegNaN);
    EXPECT_EQ(run1(qv_opcode_sqrt, W(kInf)), W(kInf));
    EXPECT_EQ(run1(qv_opcode_sin, W(0.0f)), W(0.0f));
    EXPECT_EQ(run1(qv_opcode_cos, W(0.0f)), W(1.0f));
    EXPECT_EQ(run1(qv_opcode_tan, kNegZero), kNegZero);
    EXPECT_EQ(run1(qv_opcode_asin, W(1.0f)), W(std::asin(1.0f)));
    EXPECT_EQ(run1(qv_opcode_acos, W(1.0f)), W(0.0f));
    EXPECT_EQ(run1(qv_opcode_atan, W(1.0f)), W(std::atan(1.0f)));
    EXPECT_TRUE(is_nan(run1(qv_opcode_asin, W(2.0f))));
    // The float closest to pi/2 is not exact, so this check needs a tolerance.
    EXPECT_NEAR(qv_decode_float(run1(qv_opcode_sin, W(1.5707964f))), 1.0f, 1e-6f);
}

// The tolerance's sign is ignored, but a NaN tolerance of either sign makes even equal operands
// unequal. Equal infinities match under any non-NaN tolerance, and opposite ones never match. A
// finite value matches an infinity only with an infinite tolerance. In every case jfne is the
// complement of jfeq.
TEST(FloatOpcodes, EqualityWithinATolerance) {
    struct Case {
        const char* what;
        int32_t x, y, tolerance, equal;
    };
    const Case cases[] = {
        {"within", W(1.0f), W(1.05f), W(0.1f), 1},
        {"negative tolerance", W(1.0f), W(1.05f), W(-0.1f), 1},
        {"outside", W(1.0f), W(1.05f), W(0.01f), 0},
        {"outside the other way", W(1.05f), W(1.0f), W(0.01f), 0},
        {"zeros of both signs", W(0.0f), kNegZero, W(0.0f), 1},
        {"exact", W(3.0f), W(3.0f), W(0.0f), 1},
        {"NaN tolerance", W(1.0f), W(1.0f), kPosNaN, 0},
        {"negative NaN tolerance", W(1.0f), W(1.0f), kNegNaN, 0},
        {"same infinities", W(kInf), W(kInf), W(0.0f), 1},
        {"same infinities, any tolerance", W(-kInf), W(-kInf), W(-5.0f), 1},
        {"same infinities, NaN tolerance", W(kInf), W(kInf), kPosNaN, 0},
        {"opposite infinities", W(kInf), W(-kInf), W(kInf), 0},
        {"infinite tolerance", W(1.0f), W(kInf), W(kInf), 1},
        {"one infinity", W(1.0f), W(kInf), W(1e30f), 0},
        {"NaN operand", kPosNaN, kPosNaN, W(kInf), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qv_opcode_jfeq(nullptr, c.x, c.y, c.tolerance), c.equal) << c.what;
        EXPECT_EQ(qv_opcode_jfne(nullptr, c.x, c.y, c.tolerance), 1 - c.equal) << c.what;
    }
}

// -0 counts as equal to +0. A NaN operand on either side makes both jfge and jflt false, so one is
// not the negation of the other.
TEST(FloatOpcodes, OrderingAndClassification) {
    EXPECT_EQ(qv_opcode_jfge(nullptr, W(2.0f), W(1.0f)), 1);
    EXPECT_EQ(qv_opcode_jfge(nullptr, W(1.0f), W(1.0f)), 1);
    EXPECT_EQ(qv_opcode_jfge(nullptr, kNegZero, W(0.0f)), 1);
    EXPECT_EQ(qv_opcode_jflt(nullptr, W(-kInf), W(-1e38f)), 1);
    EXPECT_EQ(qv_opcode_jflt(nullptr, W(1.0f), W(1.0f)), 0);
    for (int32_t nan : {kPosNaN, kNegNaN}) {
        EXPECT_EQ(qv_opcode_jfge(nullptr, nan, W(1.0f)), 0);
        EXPECT_EQ(qv_opcode_jfge(nullptr, W(1.0f), nan), 0);
        EXPECT_EQ(qv_opcode_jflt(nullptr, nan, W(1.0f)), 0);
        EXPECT_EQ(qv_opcode_jflt(nullptr, W(1.0f), nan), 0);
    }
    struct Case {
        uint32_t bits;
        int32_t inf, nan;
    };
    // An all-ones exponent with a zero fraction is infinite. A nonzero fraction is NaN, including
    // 0x7F800001 and 0xFFFFFFFF. The largest finite word and both zeros are neither.
    const Case cases[] = {
        {0x7F800000u, 1, 0}, {0xFF800000u, 1, 0}, {0x7FC00000u, 0, 1}, {0xFFC00000u, 0, 1}, {0x7F800001u, 0, 1},
        {0xFFFFFFFFu, 0, 1}, {0x7F7FFFFFu, 0, 0}, {0x00000000u, 0, 0}, {0x80000000u, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qv_opcode_jisinf(nullptr, Bits(c.bits)), c.inf) << std::hex << c.bits;
        EXPECT_EQ(qv_opcode_jisnan(nullptr, Bits(c.bits)), c.nan) << std::hex << c.bits;
    }
}

// Given a null destination every float instruction still runs and stores nothing: a
// store through the null pointer would end the child process with a signal.
TEST(FloatOpcodesDeathTest, NullDestinationIsNotWritten) {
    // Exit code 0 together with the exact stderr text shows that every call returned.
    EXPECT_EXIT(
        {
            for (Unary op : {qv_opcode_floor, qv_opcode_ceil, qv_opcode_ftonumz, qv_opcode_ftonumn, qv_opcode_numtof,
                             qv_opcode_exp, qv_opcode_log, qv_opcode_sqrt, qv_opcode_sin, qv_opcode_cos, qv_opcode_tan,
                             qv_opcode_asin, qv_opcode_acos, qv_opcode_atan})
                op(nullptr, W(-0.5f), nullptr);
            for (Binary op : {qv_opcode_fadd, qv_opcode_fsub, qv_opcode_fmul, qv_opcode_fdiv, qv_opcode_pow})
                op(nullptr, W(0.0f), W(0.0f), nullptr);
            qv_opcode_fmod(nullptr, W(1.0f), W(0.0f), nullptr, nullptr);
            std::fputs("all ran", stderr);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^all ran$");
}
