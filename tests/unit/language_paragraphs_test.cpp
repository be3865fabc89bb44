// Paragraph control: breaks are neither doubled nor lost.
#include "language_print_fixture.h"

namespace {

// text() sets paragraph_printed to 1 as if text had just been printed. printed() and flags() read
// the two paragraph variables.
struct Paragraphs : ::testing::Test {
    qv_language_process p;
    int32_t printed() { return p.var(qv_var::paragraph_printed); }
    int32_t flags() { return p.var(qv_var::paragraph_flags); }
    void text() { p.set_var(qv_var::paragraph_printed, 1); }
};

}  // namespace

// The first point prints the break and clears paragraph_printed, so the second point finds nothing
// pending and prints nothing.
TEST_F(Paragraphs, TwoPointsInARowGiveOneBreak) {
    text();
    EXPECT_EQ(p.run([&] {
        qv_fn_DivideParagraphPoint(p);
        qv_fn_DivideParagraphPoint(p);
    }),
              "\n");
    // After the break, the flags hold 1 and 16, and the completion is saved in
    // paragraph_saved_completed.
    EXPECT_EQ(printed(), 0);
    EXPECT_EQ(flags(), 1 | 16);
    EXPECT_EQ(p.var(qv_var::paragraph_saved_completed), 1);
}

// RulebookParBreak prints nothing when given 1, or when the flags are 8. With the flags at 0 and
// text pending, it prints one newline.
TEST_F(Paragraphs, RulebookBreaksFollowTheFlags) {
    text();
    EXPECT_EQ(p.run([&] { qv_fn_RulebookParBreak(p, 1); }), "");
    p.set_var(qv_var::paragraph_flags, 8);
    EXPECT_EQ(p.run([&] { qv_fn_RulebookParBreak(p, 0); }), "");
    p.set_var(qv_var::paragraph_flags, 0);
    EXPECT_EQ(p.run([&] { qv_fn_RulebookParBreak(p, 0); }), "\n");
}

// RunParagraphOn cancels the pending break, so neither the point nor EnsureBreakBeforePrompt
// prints anything, and both variables end at 0.
TEST_F(Paragraphs, RunningOnDropsThePendingBreakAndThePromptLine) {
    text();
    EXPECT_EQ(p.run([&] {
        qv_fn_RunParagraphOn(p);
        qv_fn_DivideParagraphPoint(p);
        qv_fn_EnsureBreakBeforePrompt(p);
    }),
              "");
    EXPECT_EQ(printed(), 0);
    EXPECT_EQ(flags(), 0);
}

// SpecialLookSpacingBreak leaves a single newline for EnsureBreakBeforePrompt, which also clears
// the flags.
TEST_F(Paragraphs, LookSpacingOwesThePromptOneLine) {
    text();
    EXPECT_EQ(p.run([&] {
        qv_fn_SpecialLookSpacingBreak(p);
        qv_fn_EnsureBreakBeforePrompt(p);
    }),
              "\n");
    EXPECT_EQ(flags(), 0);
}

// After a point has completed the paragraph, GoingLookBreak adds nothing beyond the point's
// newline.
TEST_F(Paragraphs, GoingLookBreakAfterACompletedParagraphPrintsNothingMore) {
    text();
    EXPECT_EQ(p.run([&] {
        qv_fn_DivideParagraphPoint(p);
        qv_fn_GoingLookBreak(p);
    }),
              "\n");
    // With nothing completed, GoingLookBreak prints its own newline.
    EXPECT_EQ(p.run([&] { qv_fn_GoingLookBreak(p); }), "\n");  // nothing completed now
}

// ParaContent after a point sets paragraph_printed again and clears the 16 bit of the flags.
TEST_F(Paragraphs, ContentAfterAPointCountsAsPending) {
    p.run([&] {
        qv_fn_DivideParagraphPoint(p);
        qv_fn_ParaContent(p);
    });
    EXPECT_EQ(printed(), 1);
    EXPECT_EQ(flags() & 16, 0);
}

// The flags are cleared by hand, and AdjustParagraphPoint brings bit 1 back from
// paragraph_saved_completed.
TEST_F(Paragraphs, SavedCompletionComesBack) {
    text();
    p.run([&] { qv_fn_DivideParagraphPoint(p); });
    p.set_var(qv_var::paragraph_flags, 0);
    p.run([&] { qv_fn_AdjustParagraphPoint(p); });
    EXPECT_EQ(flags(), 1);
}

// PrintSingleParagraph ends with one newline, which is all it prints for the empty text, and
// leaves the flags at 0.
TEST_F(Paragraphs, SingleParagraphOfTheEmptyTextIsOneLine) {
    EXPECT_EQ(p.run([&] { qv_fn_PrintSingleParagraph(p, qv_addr::empty_text_value); }), "\n");
    EXPECT_EQ(flags(), 0);
    EXPECT_EQ(p.run([&] { qv_fn_PrintSingleParagraph(p, p.constant_text(qv_text::aerosol_name)); }), "aerosol\n");
}
