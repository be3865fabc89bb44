/*
 * Exercises text values through the routine layer: creating, transmuting, casting, copying,
 * comparing, hashing, saying and debugging texts. Many cases plant a two-word short block with
 * qv_put_short_block at a scratch address. Its first word is a format number (35, 97 or 98 here,
 * with 52 seen after transmuting) and its second is the printing routine or another number such as
 * 1073. Several tests check that casting a routine-backed text into characters leaves the screen,
 * output stream, paragraph and comparison variables, cast depth and heap as they were, and leaves
 * both block words unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values/flex.h"
#include "values_fixture.h"

namespace {

// Tests that need several short blocks alive at once place them at this address plus multiples of
// 8.
constexpr int32_t kScratch = 600;
// A routine that prints a fixed line when called with no arguments, and returns 1.
constexpr int32_t kPrintingRoutine = qv_id_FlexDebug;
const std::string kPrinted = "Block never created.\n";

}  // namespace

TEST(Texts, NewTextIsTheEmptyLiteral) {
    qv_values_process p;
    // A new text starts as words 35 and empty_text. Empty and CharacterLength read it without
    // changing word 0, while Transmute turns it into form 52 holding only a terminating 0.
    const int32_t t = qv_fn_BlkValueCreate(p, qv_kind::text, 0);
    EXPECT_EQ(qv_read_word(p, t, 0), 35);
    EXPECT_EQ(qv_read_word(p, t, 1), qv_text::empty_text);
    EXPECT_EQ(qv_fn_TEXT_TY_Empty(p, t), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_CharacterLength(p, t), 0);
    EXPECT_EQ(qv_read_word(p, t, 0), 35);
    qv_fn_TEXT_TY_Transmute(p, t);
    EXPECT_EQ(qv_read_word(p, t, 0), 52);
    EXPECT_EQ(qv_fn_BlkValueRead(p, t, 0, 0), 0);
    EXPECT_EQ(p.screen(), "");
    EXPECT_EQ(qv_fn_TEXT_TY_Empty(p, 0), 1);
    // Address 0 counts as empty, but a 35-form block naming the printing routine does not.
    EXPECT_EQ(qv_fn_TEXT_TY_Empty(p, qv_put_short_block(p, kScratch, 35, kPrintingRoutine)), 0);
}

TEST(Texts, CastingAPackedTextPrintsItIntoCharactersAndRestoresItsForm) {
    qv_values_process p;
    qv_write_variable(p, qv_var::paragraph_printed, 7);
    // Formats 35, 97 and 98 all cast alike. The length and contents equal kPrinted, and both block
    // words read back unchanged, so casting does not rewrite the block in place.
    for (int32_t format : {35, 97, 98}) {
        const int32_t t = qv_put_short_block(p, kScratch, format, kPrintingRoutine);
        EXPECT_EQ(qv_fn_TEXT_TY_CharacterLength(p, t), int32_t(kPrinted.size()));
        EXPECT_EQ(qv_text_contents(p, t), kPrinted);
        EXPECT_EQ(qv_read_word(p, t, 0), format);
        EXPECT_EQ(qv_read_word(p, t, 1), kPrintingRoutine);
    }
    // After three casts the heap's net free space is the same figure reached in the
    // packed-comparison test once its only heap text is freed, so the casts keep no heap memory.
    EXPECT_EQ(qv_fn_HeapNetFreeSpace(p, 0), 32756);
    EXPECT_EQ(p.screen(), "");  // printed into the text, not on the screen
    EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_printed), 7);
    EXPECT_EQ(qv_read_variable(p, qv_var::text_cast_depth), 0);
    EXPECT_EQ(p->state.current_output_stream, 1);
    EXPECT_EQ(qv_read_word(p, qv_addr::run_time_problem_record, 6), 0);
}

TEST(Texts, CopiesOfConstantTextsArePackedTexts) {
    qv_values_process p;
    const int32_t constant = qv_put_short_block(p, kScratch, 97, 1073);
    const int32_t copy = qv_fn_BlkValueCreate(p, qv_kind::text, 0);
    // Copying a 97-form block into a new text gives a 35-form block with the same second word, and
    // the source keeps its 97.
    qv_fn_BlkValueCopy(p, copy, constant);
    EXPECT_EQ(qv_read_word(p, copy, 0), 35);
    EXPECT_EQ(qv_read_word(p, copy, 1), 1073);
    EXPECT_EQ(qv_read_word(p, constant, 0), 97);
}

TEST(Texts, PerishableTextsAreExpandedWhenStored) {
    qv_values_process p;
    const int32_t destination = qv_fn_BlkValueCreate(p, qv_kind::text, 0);
    for (int32_t format : {35, 97}) {
        const int32_t t = qv_put_short_block(p, kScratch, format, kPrintingRoutine);
        // Formats 35 and 97 are returned as they are, and so is an unpacked text.
        EXPECT_EQ(qv_fn_TEXT_TY_ExpandIfPerishable(p, destination, t), t);
    }
    const int32_t unpacked = qv_make_text(p, U"x");
    EXPECT_EQ(qv_fn_TEXT_TY_ExpandIfPerishable(p, destination, unpacked), unpacked);
    const int32_t perishable = qv_put_short_block(p, kScratch, 98, kPrintingRoutine);
    // Only form 98 is expanded. It is printed into the destination, which becomes form 52 and is
    // returned, while the source block keeps 98.
    EXPECT_EQ(qv_fn_TEXT_TY_ExpandIfPerishable(p, destination, perishable), destination);
    EXPECT_EQ(qv_read_word(p, destination, 0), 52);
    EXPECT_EQ(qv_text_contents(p, destination), kPrinted);
    EXPECT_EQ(qv_read_word(p, perishable, 0), 98);
}

TEST(Texts, SubstitutionState) {
    qv_values_process p;
    EXPECT_EQ(qv_fn_TEXT_TY_IsSubstituted(p, qv_put_short_block(p, kScratch, 35, kPrintingRoutine)), 0);
    // Only the 35-form block naming the printing routine counts as not substituted; one naming
    // 1073, an unpacked text and 0 all count as substituted.
    EXPECT_EQ(qv_fn_TEXT_TY_IsSubstituted(p, qv_put_short_block(p, kScratch + 8, 35, 1073)), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_IsSubstituted(p, qv_make_text(p, U"a")), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_IsSubstituted(p, 0), 1);

    const int32_t destination = qv_fn_BlkValueCreate(p, qv_kind::text, 0);
    EXPECT_EQ(qv_fn_TEXT_TY_SubstitutedForm(p, destination, 0), destination);
    EXPECT_EQ(qv_read_word(p, destination, 0), 35);
    // The scratch address still holds the printing-routine block planted for the first check
    // above, so SubstitutedForm prints it into the destination. Given 0 instead, it returned the
    // destination untouched.
    qv_fn_TEXT_TY_SubstitutedForm(p, destination, kScratch);
    EXPECT_EQ(qv_read_word(p, destination, 0), 52);
    EXPECT_EQ(qv_text_contents(p, destination), kPrinted);
}

TEST(Texts, ComparisonByCharacterCodes) {
    qv_values_process p;
    struct Case {
        std::u32string a, b;
        int32_t result;
    } cases[] = {{U"abc", U"abd", -1},  {U"ab", U"abc", -99}, {U"abc", U"ab", 99},    {U"", U"", 0},
                 {U"Same", U"Same", 0}, {U"a", U"A", 32},     {U"é", U"e", 233 - 101}};
    // The results are the difference of the first differing codes, for example a against A gives
    // 97 - 65 = 32 and abc against abd gives 99 - 100 = -1. A proper prefix gives -99, and the
    // longer first text gives 99. BlkValueCompare agrees, and Distinguish is 1 exactly when the
    // result is nonzero.
    for (const Case& c : cases) {
        const int32_t a = qv_make_text(p, c.a);
        const int32_t b = qv_make_text(p, c.b);
        EXPECT_EQ(qv_fn_TEXT_TY_Compare(p, a, b), c.result);
        EXPECT_EQ(qv_fn_BlkValueCompare(p, a, b), c.result);
        EXPECT_EQ(qv_fn_TEXT_TY_Distinguish(p, a, b), c.result != 0 ? 1 : 0);
    }
    // A text that fills its capacity ends there, and equals the same text with a 0.
    const int32_t full = qv_make_text(p, U"abcde");
    const int32_t capacity = qv_fn_BlkValueLBCapacity(p, full);
    for (int32_t i = 5; i < capacity; ++i) qv_fn_BlkValueWrite(p, full, i, 'f', 0);
    // No 0 entry is left, which SeekZeroEntry reports as -1. Compare then treats the capacity as
    // the text's end, in either argument order.
    ASSERT_EQ(qv_fn_BlkValueSeekZeroEntry(p, full), -1);
    const int32_t terminated = qv_make_text(p, U"abcde" + std::u32string(size_t(capacity - 5), U'f'));
    EXPECT_EQ(qv_fn_TEXT_TY_Compare(p, full, terminated), 0);
    EXPECT_EQ(qv_fn_TEXT_TY_Compare(p, terminated, full), 0);
    EXPECT_EQ(qv_fn_TEXT_TY_Compare(p, full, full), 0);
}

TEST(Texts, ComparisonOfPackedTexts) {
    qv_values_process p;
    qv_write_variable(p, qv_var::printing_for_comparison, 5);
    const int32_t l1 = qv_put_short_block(p, kScratch, 35, 1073);
    const int32_t l1_again = qv_put_short_block(p, kScratch + 8, 97, 1073);
    const int32_t l2 = qv_put_short_block(p, kScratch + 16, 35, 1080);
    EXPECT_EQ(qv_fn_TEXT_TY_Compare(p, l1, l1_again), 0);
    // Blocks naming the same second word compare equal whatever their format. Naming 1073 and 1080
    // gives 1073 - 1080 = -7.
    EXPECT_EQ(qv_fn_TEXT_TY_Compare(p, l1, l2), -7);
    const int32_t routine = qv_put_short_block(p, kScratch + 24, 35, kPrintingRoutine);
    const int32_t routine_again = qv_put_short_block(p, kScratch + 32, 98, kPrintingRoutine);
    EXPECT_EQ(qv_fn_TEXT_TY_Compare(p, routine, routine_again), 0);
    // A routine against characters that read the same, in either order.
    std::u32string printed(kPrinted.begin(), kPrinted.end());
    // A routine-backed text and an unpacked text with the same characters compare equal in both
    // orders. Afterwards the short blocks keep their words, and printing_for_comparison is back at
    // 5.
    const int32_t characters = qv_make_text(p, printed);
    EXPECT_EQ(qv_fn_TEXT_TY_Compare(p, routine, characters), 0);
    EXPECT_EQ(qv_fn_TEXT_TY_Compare(p, characters, routine_again), 0);
    EXPECT_EQ(qv_read_word(p, routine, 0), 35);
    EXPECT_EQ(qv_read_word(p, routine_again, 0), 98);
    EXPECT_EQ(qv_read_word(p, routine_again, 1), kPrintingRoutine);
    EXPECT_EQ(qv_read_variable(p, qv_var::printing_for_comparison), 5);
    qv_fn_BlkValueFree(p, characters);
    // The characters text is the only heap text in this test; freeing it returns net free space to
    // the figure seen after the casts.
    EXPECT_EQ(qv_fn_HeapNetFreeSpace(p, 0), 32756);
}

TEST(Texts, HashCoversTheWholeCapacity) {
    qv_values_process p;
    const int32_t t = qv_make_text(p, U"ab");
    uint32_t expected = 0;
    const int32_t capacity = qv_fn_BlkValueLBCapacity(p, t);
    // The expected hash is h = h * 33 + code over every slot up to the capacity, zeros included.
    // After "a" and "b", h = 97 * 33 + 98 = 3299, and each further zero slot only multiplies by
    // 33.
    for (int32_t i = 0; i < capacity; ++i) expected = expected * 33u + uint32_t(i == 0 ? 'a' : i == 1 ? 'b' : 0);
    EXPECT_EQ(uint32_t(qv_fn_TEXT_TY_Hash(p, t)), expected);
    EXPECT_EQ(qv_fn_BlkValueHash(p, t), qv_fn_TEXT_TY_Hash(p, t));
    // Slot 4 lies past the terminator, yet changing it changes the hash, so the hash covers slots
    // beyond the text's end.
    qv_fn_BlkValueWrite(p, t, 4, 'z', 0);  // after the terminating 0
    EXPECT_NE(uint32_t(qv_fn_TEXT_TY_Hash(p, t)), expected);
}

TEST(Texts, CastsNestOnceAndTruncateSilently) {
    {
        qv_values_process p;
        qv_write_variable(p, qv_var::text_cast_depth, 1);  // as inside another cast
        const int32_t t = qv_put_short_block(p, kScratch, 35, kPrintingRoutine);
        EXPECT_EQ(qv_text_contents(p, t), kPrinted);
        // The word at text_cast_buffers + 4116 holds 'B', the first character of kPrinted. That is
        // where a cast at depth 1 prints, and the depth is back at 1 afterwards.
        EXPECT_EQ(qv_read_variable(p, qv_var::text_cast_depth), 1);
        // The second buffer was used.
        EXPECT_EQ(qv_read_word(p, qv_addr::text_cast_buffers + 4116, 0), 'B');
    }
    {
        qv_values_process p;
        qv_write_variable(p, qv_var::text_cast_depth, 2);
        const int32_t t = qv_put_short_block(p, kScratch, 35, kPrintingRoutine);
        // At depth 2 a further cast is refused. The run exits with code 1, and the screen begins
        // with the memory message for text_too_many_conversions.
        const qv_captured_run run = qv_run_captured(p, [&] { qv_fn_TEXT_TY_Transmute(p, t); });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(p.screen().rfind("*** Memory " + qv_literal(qv_text::text_too_many_conversions) + " ***\n", 0), 0u)
            << p.screen();
    }
}

TEST(Texts, SayingTexts) {
    qv_values_process p;
    // Saying 0, a block naming empty_text or an empty unpacked text prints nothing and returns 0.
    // A text with characters returns 1.
    EXPECT_EQ(qv_fn_TEXT_TY_Say(p, 0), 0);
    EXPECT_EQ(qv_fn_TEXT_TY_Say(p, qv_put_short_block(p, kScratch, 35, qv_text::empty_text)), 0);
    EXPECT_EQ(qv_fn_TEXT_TY_Say(p, qv_make_text(p, U"")), 0);
    EXPECT_EQ(p.screen(), "");
    EXPECT_EQ(qv_fn_TEXT_TY_Say(p, qv_put_short_block(p, kScratch, 97, kPrintingRoutine)), 1);
    EXPECT_EQ(p.screen(), kPrinted);
    p.clear_screen();
    const int32_t full = qv_make_text(p, U"");
    const int32_t capacity = qv_fn_BlkValueLBCapacity(p, full);
    // The last slot gets 0x263A instead of 0, so the text fills its capacity with no terminator.
    // Say still prints every slot and writes that last character as UTF-8.
    for (int32_t i = 0; i < capacity; ++i) qv_fn_BlkValueWrite(p, full, i, i + 1 < capacity ? 'a' : 0x263A, 0);
    EXPECT_EQ(qv_fn_TEXT_TY_Say(p, full), 1);
    EXPECT_EQ(p.screen(), std::string(size_t(capacity - 1), 'a') + qv_utf8(0x263A));

    struct Case {
        int32_t w0, w1;
        std::string shown;
    } cases[] = {{35, kPrintingRoutine, " = p\"" + kPrinted + "\""},
                 {97, kPrintingRoutine, " = cp\"" + kPrinted + "\""},
                 {98, kPrintingRoutine, " = cp\"" + kPrinted + "\""},
                 {33, 0, " broken?"}};
    for (const Case& c : cases) {
        p.clear_screen();
        // Debug prints " = p" and the quoted characters for format 35, " = cp" for 97 and 98, and
        // " broken?" for 33. An unpacked text gets just " = " and its quoted contents.
        qv_fn_TEXT_TY_Debug(p, qv_put_short_block(p, kScratch, c.w0, c.w1));
        EXPECT_EQ(p.screen(), c.shown);
    }
    p.clear_screen();
    qv_fn_TEXT_TY_Debug(p, qv_make_text(p, U"hi"));
    EXPECT_EQ(p.screen(), " = \"hi\"");
}
