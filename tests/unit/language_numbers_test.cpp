// Numbers in words and digits, times of day and the plural s.
#include <climits>

#include "language_print_fixture.h"

// When f is 1, LanguageNumber prints a continuation: " and five" or ", three hundred". Zero is
// still printed as "zero". INT_MIN prints its full magnitude, ending in forty-eight.
TEST(NumbersInWords, WordsOfNumbers) {
    struct Case {
        int32_t n;
        int32_t f;
        const char* words;
    };
    const Case cases[] = {
        {0, 0, "zero"},
        {21, 0, "twenty-one"},
        {100, 0, "one hundred"},
        {105, 0, "one hundred and five"},
        {110, 0, "one hundred and ten"},
        {1005, 0, "one thousand and five"},
        {1100, 0, "one thousand, one hundred"},
        {1234, 0, "one thousand, two hundred and thirty-four"},
        {999999, 0, "nine hundred and ninety-nine thousand, nine hundred and ninety-nine"},
        {2000000, 0, "two million"},
        {-42, 0, "minus forty-two"},
        {INT_MAX, 0,
         "two billion, one hundred and forty-seven million, four hundred and eighty-three thousand, six "
         "hundred and forty-seven"},
        {INT_MIN, 0,
         "minus two billion, one hundred and forty-seven million, four hundred and eighty-three thousand, six "
         "hundred and forty-eight"},
        {0, 1, "zero"},
        {5, 1, " and five"},
        {300, 1, ", three hundred"},
    };
    qv_language_process p;
    for (const Case& c : cases) EXPECT_EQ(p.run([&] { qv_fn_LanguageNumber(p, c.n, c.f); }), c.words) << c.n;
    int32_t result = -1;
    // The return value differs for round and non-round numbers: 0 for 1000, 1 for 1001.
    p.run([&] { result = qv_fn_LanguageNumber(p, 1000, 0); });
    EXPECT_EQ(result, 0);
    p.run([&] { result = qv_fn_LanguageNumber(p, 1001, 0); });
    EXPECT_EQ(result, 1);
    // EnglishNumber called with no argument prints "zero".
    EXPECT_EQ(p.run([&] { qv_xfn_EnglishNumber(p); }), "zero");
}

TEST(NumbersInWords, DecimalAndTimeOfDay) {
    qv_language_process p;
    // DecimalNumber prints every digit of INT_MIN.
    EXPECT_EQ(p.run([&] { qv_fn_DecimalNumber(p, INT_MIN); }), "-2147483648");
    struct Case {
        int32_t h, m;
        const char* text;
    };
    // Hours are printed on a 12-hour clock, padded to two places with a space, and minutes use two
    // digits. Hour 0 prints as 12 am, hours 12 and 24 print as 12:00 pm, and -1 is printed as it
    // stands.
    const Case cases[] = {{9, 5, " 9:05 am"},  {0, 0, "12:00 am"},  {12, 30, "12:30 pm"}, {13, 0, " 1:00 pm"},
                          {11, 7, "11:07 am"}, {24, 0, "12:00 pm"}, {-1, 0, " -1:00 am"}};
    for (const Case& c : cases)
        EXPECT_EQ(p.run([&] { qv_fn_LanguageTimeOfDay(p, c.h, c.m); }), c.text) << c.h << ":" << c.m;
}

// The plural s is printed unless last_number_said is 1. The starting value, 0, 2 and -1 all give
// "s".
TEST(NumbersInWords, PluralSFollowsTheLastNumberSaid) {
    qv_language_process p;
    EXPECT_EQ(p.run([&] { qv_fn_STextSubstitution(p); }), "s");
    for (int32_t n : {0, 2, -1}) {
        p.set_var(qv_var::last_number_said, n);
        EXPECT_EQ(p.run([&] { qv_fn_STextSubstitution(p); }), "s") << n;
    }
    p.set_var(qv_var::last_number_said, 1);
    EXPECT_EQ(p.run([&] { qv_fn_STextSubstitution(p); }), "");
}
