/*
 * These tests exercise the runtime's real-number routines on 32-bit words that carry floats. W
 * encodes a float into such a word, F decodes one, and Bits takes a raw pattern. Results are
 * compared word for word, so signed zeros and particular NaN words are checked exactly. Each test
 * builds a real_process: its constructor fills the image's powers-of-ten table and turns on text
 * capture, printing routines are read back with qv_take_story_text, and the parser reads bytes
 * written into the image. Integer helpers, run-time problems, printed forms and the parse-back of
 * printed values are covered too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <cmath>
#include <limits>
#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "test_support.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The routines take and return words, not floats, so every expected value goes through the same
// encoding before the words are compared with EXPECT_EQ.
int32_t W(float f) { return qv_encode_float(f); }
float F(int32_t w) { return qv_decode_float(w); }
// Bits is for patterns written directly in hex, such as the NaN words with the sign bit set, used
// where a float literal would not pin the exact word.
int32_t Bits(uint32_t b) { return static_cast<int32_t>(b); }

// Cases that expect kNaN need this exact word back, so a NaN with the other sign or a different
// payload fails them.
const int32_t kNaN = Bits(0x7FC00000u);
const int32_t kNegZero = Bits(0x80000000u);

// is_nan accepts any NaN word, for results whose exact NaN pattern the tests leave open.
bool is_nan(int32_t w) { return std::isnan(F(w)); }

// A process whose image holds the powers of ten and whose printed text is kept.
struct real_process : qv_test_process {
    // The constructor writes 1, 10, …, 10^9 into words 0 to 9 of the powers-of-ten table, which
    // the digit printers divide by. It also starts capturing text, which say and the printing
    // tests depend on.
    real_process() {
        int64_t p = 1;
        // p is 64-bit because the final step after n = 9 makes it 10^10, which is past the int32
        // range. Every value actually written is at most 10^9 and fits.
        for (int32_t n = 0; n < 10; ++n, p *= 10) qv_write_word(proc, qv_addr::powers_of_ten, n, int32_t(p));
        qv_capture_story_text(proc);
    }
    // say returns the text printed by the say routine and clears it, so each call sees only its
    // own output.
    std::string say(int32_t x) {
        qv_fn_REAL_NUMBER_TY_Say(proc, x);
        return qv_take_story_text();
    }
    // Parses the characters of s written into a scratch area of the image.
    int32_t parse(const std::string& s, int32_t whole) {
        // Bytes are written at command_line + 4 with no terminator and are never cleared, so the
        // explicit length is all that separates a short text from the leftovers of a longer one.
        const int32_t at = qv_addr::command_line + 4;
        for (size_t i = 0; i < s.size(); ++i) qv_write_byte(proc, at + int32_t(i), static_cast<unsigned char>(s[i]));
        return qv_fn_FloatParse(proc, at, int32_t(s.size()), whole);
    }
};

// These are UTF-8 byte sequences, matched against captured printed text; the parser instead takes
// the times sign as the single byte 215.
const std::string kTimes = "\xC3\x97";         // U+00D7
const std::string kInfinity = "\xE2\x88\x9E";  // U+221E
const std::string kWarning = "\xE2\x9A\xA0";   // U+26A0

}  // namespace

// Notable expectations: the remainder takes the dividend's sign (-7 by 2 gives -1). Negate gives
// +0 for both zeros. Approximate rounds a tie upward, so 7 to 2s gives 8 (3.5 becomes 4) and -7
// gives -6 (-3.5 becomes -3). Ceiling of -0.5 keeps the sign and gives -0.
TEST(RealNumbers, ArithmeticAndFunctions) {
    real_process p;
    struct Case {
        const char* what;
        int32_t got, expected;
    };
    // Every call in this table runs while the array is built, in order, on the same process.
    const Case cases[] = {
        {"plus", qv_fn_REAL_NUMBER_TY_Plus(p, W(1.5f), W(2.25f)), W(3.75f)},
        {"minus", qv_fn_REAL_NUMBER_TY_Minus(p, W(1.0f), W(3.0f)), W(-2.0f)},
        {"times", qv_fn_REAL_NUMBER_TY_Times(p, W(1.5f), W(-4.0f)), W(-6.0f)},
        {"divide", qv_fn_REAL_NUMBER_TY_Divide(p, W(1.0f), W(4.0f)), W(0.25f)},
        {"divide by zero", qv_fn_REAL_NUMBER_TY_Divide(p, W(-1.0f), W(0.0f)), W(-kInf)},
        {"remainder", qv_fn_REAL_NUMBER_TY_Remainder(p, W(-7.0f), W(2.0f)), W(-1.0f)},
        {"negate +0", qv_fn_REAL_NUMBER_TY_Negate(p, W(0.0f)), W(0.0f)},
        {"negate -0", qv_fn_REAL_NUMBER_TY_Negate(p, kNegZero), W(0.0f)},
        {"negate", qv_fn_REAL_NUMBER_TY_Negate(p, W(2.5f)), W(-2.5f)},
        {"reciprocal", qv_fn_REAL_NUMBER_TY_Reciprocal(p, W(4.0f)), W(0.25f)},
        {"abs", qv_fn_REAL_NUMBER_TY_Abs(p, W(-3.0f)), W(3.0f)},
        {"abs of a negative NaN", qv_fn_REAL_NUMBER_TY_Abs(p, Bits(0xFFC00000u)), kNaN},
        {"approximate", qv_fn_REAL_NUMBER_TY_Approximate(p, W(7.0f), W(2.0f)), W(8.0f)},
        {"approximate negative", qv_fn_REAL_NUMBER_TY_Approximate(p, W(-7.0f), W(2.0f)), W(-6.0f)},
        {"floor", qv_fn_REAL_NUMBER_TY_Floor(p, W(-1.5f)), W(-2.0f)},
        {"ceiling keeps the sign", qv_fn_REAL_NUMBER_TY_Ceiling(p, W(-0.5f)), kNegZero},
        {"root", qv_fn_REAL_NUMBER_TY_Root(p, W(2.25f)), W(1.5f)},
        {"cube root of 1", qv_fn_REAL_NUMBER_TY_Cube_Root(p, W(1.0f)), W(1.0f)},
        {"cube root of 27", qv_fn_REAL_NUMBER_TY_Cube_Root(p, W(27.0f)), W(3.0f)},
        {"pow", qv_fn_REAL_NUMBER_TY_Pow(p, W(2.0f), W(10.0f)), W(1024.0f)},
        {"pow of 1 and NaN", qv_fn_REAL_NUMBER_TY_Pow(p, W(1.0f), kNaN), W(1.0f)},
        {"pow of NaN and 0", qv_fn_REAL_NUMBER_TY_Pow(p, kNaN, W(0.0f)), W(1.0f)},
        {"pow of -1 and infinity", qv_fn_REAL_NUMBER_TY_Pow(p, W(-1.0f), W(kInf)), W(1.0f)},
        {"exp of 0", qv_fn_REAL_NUMBER_TY_Exp(p, W(0.0f)), W(1.0f)},
        {"log of 0", qv_fn_REAL_NUMBER_TY_Log(p, W(0.0f)), W(-kInf)},
        {"log base 10", qv_fn_REAL_NUMBER_TY_BLog(p, W(100.0f), 10), W(2.0f)},
        {"log base 2", qv_fn_REAL_NUMBER_TY_BLog(p, W(8.0f), 2), W(3.0f)},
        {"sinh 0", qv_fn_REAL_NUMBER_TY_Sinh(p, W(0.0f)), W(0.0f)},
        {"cosh 0", qv_fn_REAL_NUMBER_TY_Cosh(p, W(0.0f)), W(1.0f)},
        {"tanh 0", qv_fn_REAL_NUMBER_TY_Tanh(p, W(0.0f)), W(0.0f)},
        {"number to real", qv_fn_NUMBER_TY_to_REAL_NUMBER_TY(p, -3), W(-3.0f)},
    };
    // On a failure, the decoded float is printed next to the case name.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what << ": " << F(c.got);

    // A negative argument gives NaN for the real cube root, unlike the integer CubeRoot, which
    // answers -2 for -8.
    EXPECT_TRUE(is_nan(qv_fn_REAL_NUMBER_TY_Root(p, W(-1.0f))));
    EXPECT_TRUE(is_nan(qv_fn_REAL_NUMBER_TY_Cube_Root(p, W(-8.0f))));
    EXPECT_TRUE(is_nan(qv_fn_REAL_NUMBER_TY_Log(p, W(-1.0f))));
    // These results are only held within 1e-6 of the C library, because the last bits may differ;
    // 0.7853982 is pi/4, the arctangent of 1.
    EXPECT_NEAR(F(qv_fn_REAL_NUMBER_TY_Sin(p, W(1.0f))), std::sin(1.0f), 1e-6);
    EXPECT_NEAR(F(qv_fn_REAL_NUMBER_TY_Arctan(p, W(1.0f))), 0.7853982f, 1e-6);
    EXPECT_NEAR(F(qv_fn_REAL_NUMBER_TY_Tanh(p, W(1.0f))), std::tanh(1.0f), 1e-6);
    EXPECT_NEAR(F(qv_fn_REAL_NUMBER_TY_Sinh(p, W(-1.0f))), std::sinh(-1.0f), 1e-6);
}

// Nan answers 1 for more NaN words than kNaN alone, and 0 for infinity.
TEST(RealNumbers, NanTestComparisonAndRoundingToNumbers) {
    real_process p;
    EXPECT_EQ(qv_fn_REAL_NUMBER_TY_Nan(p, kNaN), 1);
    EXPECT_EQ(qv_fn_REAL_NUMBER_TY_Nan(p, Bits(0xFF800001u)), 1);
    EXPECT_EQ(qv_fn_REAL_NUMBER_TY_Nan(p, W(kInf)), 0);

    // Compare answers 1 whenever either side is NaN, in both orders, so it is not antisymmetric
    // there. +0 and -0 compare equal.
    struct Compare {
        int32_t x, y, expected;
    };
    // clang-format off
    const Compare compares[] = {
        {W(1.0f), W(2.0f), -1}, {W(2.0f), W(1.0f), 1},   {W(0.0f), kNegZero, 0},     {kNaN, W(1.0f), 1},
        {W(1.0f), kNaN, 1},     {W(kInf), W(kInf), 0},   {W(kInf), W(-kInf), 1},     {W(-kInf), W(kInf), -1},
    };
    // clang-format on
    for (const auto& c : compares)
        EXPECT_EQ(qv_fn_REAL_NUMBER_TY_Compare(p, c.x, c.y), c.expected) << F(c.x) << " vs " << F(c.y);

    // Conversion rounds halves away from zero (2.5 to 3, -2.5 to -3). Out-of-range values saturate
    // at INT_MAX or INT_MIN, and a NaN saturates by its sign bit.
    struct ToNumber {
        int32_t x, expected;
    };
    // clang-format off
    const ToNumber conversions[] = {
        {W(2.5f), 3},           {W(-2.5f), -3},         {W(2.4f), 2},         {W(3.0e10f), INT_MAX},
        {W(-kInf), INT_MIN},    {kNaN, INT_MAX},        {Bits(0xFFC00000u), INT_MIN},
    };
    // clang-format on
    for (const auto& c : conversions) EXPECT_EQ(qv_fn_REAL_NUMBER_TY_to_NUMBER_TY(p, c.x), c.expected) << F(c.x);
}

// SquareRoot truncates (24 gives 4). CubeRoot of INT_MIN is -1290 because 1290^3 = 2146689000 fits
// under 2^31, while 1291^3 = 2151685171 does not. IntegerDivide truncates toward zero and wraps
// INT_MIN / -1, and Abs wraps INT_MIN. RoundOffValue rounds halves away from zero. Times reduce
// into 0..1439: 2000 gives 560, -60 gives 1380, and INT_MIN gives 1440 - 128 = 1312.
TEST(RealNumbers, IntegerHelpers) {
    real_process p;
    struct Case {
        const char* what;
        int32_t got, expected;
    };
    const Case cases[] = {
        {"square root of 24", qv_fn_SquareRoot(p, 24), 4},
        {"square root of 25", qv_fn_SquareRoot(p, 25), 5},
        {"square root of 0", qv_fn_SquareRoot(p, 0), 0},
        {"cube root of 27", qv_fn_CubeRoot(p, 27), 3},
        {"cube root of 64", qv_fn_CubeRoot(p, 64), 4},
        {"cube root of -8", qv_fn_CubeRoot(p, -8), -2},
        {"cube root of -1", qv_fn_CubeRoot(p, -1), -1},
        {"cube root of the smallest number", qv_fn_CubeRoot(p, INT_MIN), -1290},
        {"divide", qv_fn_IntegerDivide(p, -7, 2), -3},
        {"divide wraps", qv_fn_IntegerDivide(p, INT_MIN, -1), INT_MIN},
        {"remainder of -7 by 3", qv_fn_IntegerRemainder(p, -7, 3), -1},
        {"remainder of 7 by -3", qv_fn_IntegerRemainder(p, 7, -3), 1},
        {"abs", qv_fn_NUMBER_TY_Abs(p, -5), 5},
        {"abs of the smallest number", qv_fn_NUMBER_TY_Abs(p, INT_MIN), INT_MIN},
        {"round 7 to 5s", qv_fn_RoundOffValue(p, 7, 5), 5},
        {"round 15 to 10s", qv_fn_RoundOffValue(p, 15, 10), 20},
        {"round -15 to 10s", qv_fn_RoundOffValue(p, -15, 10), -20},
        {"round -14 to 10s", qv_fn_RoundOffValue(p, -14, 10), -10},
        {"time of 1440", qv_fn_NUMBER_TY_to_TIME_TY(p, 1440), 0},
        {"time of -60", qv_fn_NUMBER_TY_to_TIME_TY(p, -60), 1380},
        {"time of 2000", qv_fn_NUMBER_TY_to_TIME_TY(p, 2000), 560},
        {"time of -1440", qv_fn_NUMBER_TY_to_TIME_TY(p, -1440), 0},
        {"time of the smallest number", qv_fn_NUMBER_TY_to_TIME_TY(p, INT_MIN), 1440 - int32_t(2147483648u % 1440u)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// A zero divisor, or a negative square root, records a problem number in the run-time problem
// record and returns a result instead of stopping the run.
TEST(RealNumbers, ZeroDivisorsAndNegativeRootsAreProblems) {
    real_process p;
    struct Case {
        const char* what;
        // The call is held in a std::function so that it runs inside qv_run_captured, not when the
        // table is built.
        std::function<int32_t()> call;
        int32_t result, problem;
    };
    const Case cases[] = {
        {"divide", [&] { return qv_fn_IntegerDivide(p, 5, 0); }, 0, 17},
        {"remainder", [&] { return qv_fn_IntegerRemainder(p, 5, 0); }, 0, 17},
        {"round off", [&] { return qv_fn_RoundOffValue(p, 5, 0); }, 0, 17},
        {"square root", [&] { return qv_fn_SquareRoot(p, -1); }, 1, 57},
    };
    const int32_t record = qv_addr::run_time_problem_record;
    qv_write_word(p, record, 6, 1);  // recorded, not shown
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Word 0 is reset before each case, so the problem read afterwards comes from this call
        // alone.
        qv_write_word(p, record, 0, -1);
        // -99 stays only if the call never returned.
        int32_t result = -99;
        const qv_captured_run run = qv_run_captured(p, [&] { result = c.call(); });
        // Exit code -1 here contrasts with the 1 of the division stop in the powers-of-ten test
        // below.
        ASSERT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(qv_read_word(p, record, 0), c.problem);
    }
}

// Integral values print with ".0". Fractions keep at most five places: 2/3 rounds to 0.66667,
// while 0.999999 prints 0.99999 instead of reaching 1.0. Decimal form holds from 0.0001 to
// 999999.0, and beyond that scientific form is used. Both NaN and infinity print their sign.
TEST(RealNumbers, PrintedForms) {
    real_process p;
    struct Case {
        int32_t x;
        std::string printed;
    };
    const Case cases[] = {
        {W(1.5f), "1.5"},
        {W(-2.25f), "-2.25"},
        {W(3.0f), "3.0"},
        {W(0.5f), "0.5"},
        {W(100.0f), "100.0"},
        {W(0.1f), "0.1"},
        {W(123.456f), "123.456"},
        {W(2.0f / 3.0f), "0.66667"},
        {W(0.999999f), "0.99999"},
        {kNegZero, "-0.0"},
        {W(0.0f), "0.0"},
        {W(0.0001f), "0.0001"},
        {W(999999.0f), "999999.0"},
        {W(15000000.0f), "1.5 " + kTimes + " 10^7"},
        {W(2500000.0f), "2.5 " + kTimes + " 10^6"},
        {W(1000000.0f), "1.0 " + kTimes + " 10^6"},
        {W(0.00002f), "2.0 " + kTimes + " 10^-5"},
        {W(-0.00002f), "-2.0 " + kTimes + " 10^-5"},
        {kNaN, kWarning},
        {Bits(0xFFC00000u), "-" + kWarning},
        {W(kInf), kInfinity},
        {W(-kInf), "-" + kInfinity},
    };
    for (const auto& c : cases) EXPECT_EQ(p.say(c.x), c.printed) << F(c.x);
}

TEST(RealNumbers, DecimalPlacesAndTheTwoFormsDirectly) {
    real_process p;
    // Asking for 9 places prints the same as 8, so the number of places is held at 8.
    qv_fn_FloatDec(p, W(3.14159f), 2);
    EXPECT_EQ(qv_take_story_text(), "3.14");
    qv_fn_FloatDec(p, W(3.14159f), 8);
    const std::string eight = qv_take_story_text();
    qv_fn_FloatDec(p, W(3.14159f), 9);
    EXPECT_EQ(qv_take_story_text(), eight);
    qv_fn_Float(p, W(2.0f / 3.0f), 1);
    EXPECT_EQ(qv_take_story_text(), "0.7");  // the last place is rounded
    // With 0 places, FloatExp still prints one decimal for zero. With 3, it gives 123 three digits
    // in all: 1.23.
    qv_fn_FloatExp(p, W(0.0f), 0);
    EXPECT_EQ(qv_take_story_text(), "0.0 " + kTimes + " 10^0");
    qv_fn_FloatExp(p, W(123.0f), 3);
    EXPECT_EQ(qv_take_story_text(), "1.23 " + kTimes + " 10^2");
    // An integral part beyond a number: nine leading digits, then zeros.
    qv_fn_FloatDec(p, W(3.0e9f), 0);
    const std::string big = qv_take_story_text();
    // (The ninth digit depends on the platform's logarithm: 2999999360.0 here.)
    ASSERT_EQ(big.size(), std::string("3000000000.0").size()) << big;
    EXPECT_EQ(big.substr(big.size() - 3), "0.0") << big;
    EXPECT_NEAR(std::stod(big), 3.0e9, 3.0e9 * 1e-6) << big;
    // These three print one after another with no separator; the multiplication sign carries a
    // space on each side.
    qv_fn_PrintInfinity(p);
    qv_fn_PrintNan(p);
    qv_fn_PrintMultiplicationSign(p);
    EXPECT_EQ(qv_take_story_text(), kInfinity + kWarning + " " + kTimes + " ");
}

// The digits are divided by powers of ten read from the image, as the instructions
// divide: a power of 0 there stops the run with the division message.
TEST(RealNumbers, APowerOfTenOfZeroStopsTheDigitsWithTheDivisionMessage) {
    real_process p;
    qv_write_word(p, qv_addr::powers_of_ten, 1, 0);
    qv_write_word(p, qv_addr::powers_of_ten, 2, 0);
    // The stop comes after "1." is printed, while the first fraction digit is being worked out.
    qv_captured_run run = qv_run_captured(p, [&] { qv_fn_FloatDec(p, W(1.5f), 2); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Division of -1 by 0\n");  // the fraction's digits, 0 - 1, by 0 / 10
    EXPECT_EQ(qv_take_story_text(), "1.");
    // For zero in scientific form the stop comes before anything is printed.
    run = qv_run_captured(p, [&] { qv_fn_FloatExp(p, W(0.0f), 1); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Division of 0 by 0\n");
    EXPECT_EQ(qv_take_story_text(), "");
}

// With whole = 1, the entire text must be a number. With whole = 0, trailing letters after a
// number are ignored ("12abc", "1.5e3x"), but a space or other text after it still gives NaN.
// Scientific input accepts x, * or byte 215 before 10^, and the base must be 10 and the exponent
// present. "-0" keeps its sign.
TEST(RealNumbers, ParsingTypedNumbers) {
    real_process p;
    struct Case {
        std::string text;
        int32_t whole;
        int32_t expected;
    };
    // parse writes each char as one byte, so the times sign goes in as this single byte and not as
    // the two-byte kTimes.
    const std::string times = "\xD7";  // byte 215
    // clang-format off
    const Case cases[] = {
        {"3.5", 1, W(3.5f)},           {"-0", 1, kNegZero},           {".5", 1, W(0.5f)},
        {"5.", 1, W(5.0f)},            {"+2", 1, W(2.0f)},            {"1.5e3", 1, W(1500.0f)},
        {"1.5E+3", 1, W(1500.0f)},     {"25e-1", 1, W(2.5f)},         {"2 x 10^3", 1, W(2000.0f)},
        {"2x10^3", 1, W(2000.0f)},     {"2*10^3", 1, W(2000.0f)},     {"2 " + times + " 10^3", 1, W(2000.0f)},
        {"12abc", 0, W(12.0f)},        {"12abc", 1, kNaN},            {"12 apples", 0, kNaN},
        {"3.5 ", 0, kNaN},             {".", 1, kNaN},                {"+", 1, kNaN},
        {"", 1, kNaN},                 {"1e", 1, kNaN},               {"1e+", 1, kNaN},
        {"2 x 10", 1, kNaN},           {"2 x 11^3", 1, kNaN},         {"abc", 0, kNaN},
        {"-", 1, kNaN},                {"1.5e3x", 0, W(1500.0f)},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(p.parse(c.text, c.whole), c.expected) << "'" << c.text << "'";
}

// Every listed value must print and parse back to the identical word. 123.456f is not exact in
// binary, but its five-place printing still returns the same float.
TEST(RealNumbers, PrintedValuesParseBackToThemselves) {
    real_process p;
    for (float f : {1.5f, -2.25f, 3.0f, 0.5f, 100.0f, 0.25f, 123.456f, 42.125f, -7.75f, 15000000.0f, 2500000.0f}) {
        std::string printed = p.say(W(f));
        const size_t times = printed.find(kTimes);
        // The UTF-8 times sign is swapped for the single byte 215 that the parser accepts.
        if (times != std::string::npos) printed.replace(times, kTimes.size(), 1, '\xD7');
        EXPECT_EQ(p.parse(printed, 1), W(f)) << printed;
    }
}
