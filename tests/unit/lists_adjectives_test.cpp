/*
 * Checks adjective routines that answer 1 or 0 about a value: the parity and sign of numbers,
 * whether use options are active, how 32-bit real number patterns classify, whether rulebooks,
 * lists and texts are empty, and the generated ADJDEFN routines. Most tests pair an adjective with
 * its opposite and check that the two disagree on every case listed.
 */
#include <gtest/gtest.h>

#include <climits>

#include "lists_values_fixture.h"
#include "qv_rulebooks.h"

TEST(Adjectives, Numbers) {
    qv_lists_process p;
    struct Case {
        int32_t v, even, odd, positive, negative;
    };
    // INT32_MIN counts as even and negative, so parity and sign hold at the bottom of the range.
    const Case cases[] = {
        {-4, 1, 0, 0, 1}, {-3, 0, 1, 0, 1}, {0, 1, 0, 0, 0}, {7, 0, 1, 1, 0}, {INT32_MIN, 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qv_fn_number_is_even(p, c.v), c.even) << c.v;
        EXPECT_EQ(qv_fn_number_is_odd(p, c.v), c.odd) << c.v;
        EXPECT_EQ(qv_fn_number_is_positive(p, c.v), c.positive) << c.v;
        EXPECT_EQ(qv_fn_number_is_negative(p, c.v), c.negative) << c.v;
    }
}

TEST(Adjectives, UseOptions) {
    qv_lists_process p;
    // Of these values only 14, 15, 16, 20 and 27 are active; 0, the others, negatives and 28 to 32
    // are inactive.
    for (int32_t u : {14, 15, 16, 20, 27}) {
        EXPECT_EQ(qv_fn_TestUseOption(p, u), 1) << u;
        EXPECT_EQ(qv_fn_use_option_is_active(p, u), 1) << u;
        EXPECT_EQ(qv_fn_use_option_is_inactive(p, u), 0) << u;
    }
    for (int32_t u : {0, 13, 21, 26, 28, 32, -1, -5}) {
        EXPECT_EQ(qv_fn_TestUseOption(p, u), 0) << u;
        EXPECT_EQ(qv_fn_use_option_is_inactive(p, u), 1) << u;
    }
}

TEST(Adjectives, NotANumberByItsBits) {
    qv_lists_process p;
    // These are IEEE single-precision patterns: an all-ones exponent with a nonzero fraction is
    // not a number, while both infinities, zero and -2.5 are numbers.
    const int32_t nans[] = {0x7FC00000, int32_t(0xFFC00000u), 0x7F800001};
    const int32_t numbers[] = {0x7F800000, int32_t(0xFF800000u), 0, qv_encode_float(-2.5f)};
    for (int32_t v : nans) {
        EXPECT_EQ(qv_fn_real_number_is_not_a_number(p, v), 1) << v;
        EXPECT_EQ(qv_fn_real_number_is_a_number(p, v), 0) << v;
    }
    for (int32_t v : numbers) {
        EXPECT_EQ(qv_fn_real_number_is_not_a_number(p, v), 0) << v;
        EXPECT_EQ(qv_fn_real_number_is_a_number(p, v), 1) << v;
    }
}

TEST(Adjectives, RealComparisons) {
    qv_lists_process p;
    const int32_t nan = 0x7FC00000;
    int32_t r[6] = {};
    auto run = qv_run_captured(p, [&] {
        // A NaN counts as positive and finite but neither negative nor infinite; negative zero is
        // not positive; negative infinity is infinite.
        r[0] = qv_fn_real_number_is_positive(p, nan);
        r[1] = qv_fn_real_number_is_negative(p, nan);
        r[2] = qv_fn_real_number_is_infinite(p, nan);
        r[3] = qv_fn_real_number_is_finite(p, nan);
        r[4] = qv_fn_real_number_is_positive(p, int32_t(0x80000000u));  // -0.0
        r[5] = qv_fn_real_number_is_infinite(p, int32_t(0xFF800000u));
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(r[2], 0);
    EXPECT_EQ(r[3], 1);
    EXPECT_EQ(r[4], 0);
    EXPECT_EQ(r[5], 1);
}

TEST(Adjectives, RulebooksAndNullLists) {
    qv_lists_process p;
    // One rulebook emptied, one given a rule.
    const int32_t empty = qv_rulebook::for_starting_the_virtual_machine;
    const int32_t ruled = qv_rulebook::after_starting_the_virtual_machine;
    // A rulebook's emptiness follows its entry in the routines table: EMPTY_RULEBOOK makes it
    // empty, and a rule routine makes it non-empty.
    qv_write_word(p, qv_addr::rulebook_routines, empty, qv_id_EMPTY_RULEBOOK);
    qv_write_word(p, qv_addr::rulebook_routines, ruled, qv_id_carry_out_getting_off_rulebook);
    EXPECT_EQ(qv_fn_rulebook_is_empty(p, empty), 1);
    EXPECT_EQ(qv_fn_rulebook_is_non_empty(p, empty), 0);
    EXPECT_EQ(qv_fn_rulebook_is_empty(p, ruled), 0);
    EXPECT_EQ(qv_fn_rulebook_is_non_empty(p, ruled), 1);
    EXPECT_EQ(qv_fn_list_is_empty(p, 0), 0);
    EXPECT_EQ(qv_fn_list_is_non_empty(p, 0), 1);
    // Every generated adjective from ADJDEFN1 to ADJDEFN25 answers 0 for the value 5.
    for (int32_t id = qv_id_ADJDEFN1; id <= qv_id_ADJDEFN25; ++id) EXPECT_EQ(qv_call_1(p, id, 5), 0);
}

TEST(Adjectives, Texts) {
    qv_lists_process p;
    p.words(150000, {35, qv_text::empty_text});
    p.words(150008, {35, qv_id_object_default_value});  // a text printed by a routine: not substituted, not empty
    struct Case {
        int32_t text, empty, substituted;
    };
    // Text 0 and the two-word text holding the empty text are empty and count as substituted; the
    // routine-printed text is neither.
    const Case cases[] = {{0, 1, 1}, {150000, 1, 1}, {150008, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(qv_fn_text_is_empty(p, c.text), c.empty) << c.text;
        EXPECT_EQ(qv_fn_text_is_non_empty(p, c.text), 1 - c.empty) << c.text;
        EXPECT_EQ(qv_fn_text_is_substituted(p, c.text), c.substituted) << c.text;
        EXPECT_EQ(qv_fn_text_is_unsubstituted(p, c.text), 1 - c.substituted) << c.text;
    }
}
