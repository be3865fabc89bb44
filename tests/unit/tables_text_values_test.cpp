// Tables whose columns hold block values (texts): blanking frees, un-blanking
// creates, look-ups and orderings compare contents; and the displays that print
// entries through their kinds.
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "runtime/embedding.h"
#include "table_fixture.h"

using namespace qv_tables_test;

namespace {

using P = std::vector<int32_t>;

// SetUp runs HeapInitialise inside a captured run, resets the block value stack pointer, and
// replaces column 1 of the final question table with fresh texts, so every test starts with real
// text values there.
struct TextTables : ::testing::Test {
    table_process p;

    void SetUp() override {
        const qv_captured_run run = qv_run_captured(p, [&] {
            qv_call_0(p, qv_id_HeapInitialise);
            qv_write_variable(p, qv_var::block_value_stack_pointer, qv_addr::array_sanity_words);
            const char* const options[] = {"RESTART", "RESTORE a saved game",
                                           "see some suggestions for AMUSING things to do", "QUIT",
                                           "UNDO the last command"};
            for (int32_t r = 1; r <= 5; ++r) p.set_entry(kFinalQuestion, 1, r, text(options[r - 1]));
        });
        // exit_jump is set to 1 for the rest of the test once the setup run has ended.
        p.proc->exit_jump = 1;
        // An exit code of -1 means the setup ran through; the captured output is printed on
        // failure.
        ASSERT_EQ(run.exit_code, -1) << run.output;
        qv_take_story_text();
    }

    // Creates a block value of kind 38 and writes the characters into it.
    int32_t text(const char* s) {
        const int32_t t = qv_call_2(p, qv_id_BlkValueCreate, 38, 0);
        qv_write_string(p, t, s);
        return t;
    }
    // The string from qv_read_string is owned by the caller: it is copied out and then released
    // with free.
    std::string chars(int32_t t) {
        char* s = qv_read_string(p, t);
        std::string out = s;
        std::free(s);
        return out;
    }
};

}  // namespace

TEST_F(TextTables, BlankingFreesAndUnblankingCreatesAnEmptyText) {
    const int32_t old = p.entry(kFinalQuestion, 1, 2);
    EXPECT_EQ(chars(old), "RESTORE a saved game");
    // Column 100 is column 1, and its blank bit for row 2 is bit value 2.
    qv_fn_ForceTableEntryBlank(p, kFinalQuestion, 100, 2);
    EXPECT_EQ(p.entry(kFinalQuestion, 1, 2), kBlank);
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(0, 1)), 2);
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kFinalQuestion, 100, 2), 0);

    // Un-blanking makes a new empty text, neither the marker nor 0, and clears row 2's bit,
    // leaving the byte 0.
    qv_fn_ForceTableEntryNonBlank(p, kFinalQuestion, 100, 2);
    const int32_t fresh = p.entry(kFinalQuestion, 1, 2);
    EXPECT_NE(fresh, kBlank);
    EXPECT_NE(fresh, 0);
    EXPECT_EQ(qv_call_1(p, qv_id_TEXT_TY_Empty, fresh), 1);
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(0, 1)), 0);

    // Mode 5 hands back the entry's own text after making it non-blank.
    qv_fn_TableLookUpEntry(p, kFinalQuestion, 100, 3, 4, 0);
    // Mode 4 blanked row 3 just before, so mode 5 has a fresh empty text to hand back.
    const int32_t made = qv_fn_TableLookUpEntry(p, kFinalQuestion, 100, 3, 5, 0);
    EXPECT_EQ(made, p.entry(kFinalQuestion, 1, 3));
    EXPECT_EQ(qv_call_1(p, qv_id_TEXT_TY_Empty, made), 1);
    EXPECT_EQ(p.take_problem(), no_problem());
}

TEST_F(TextTables, CorrespondenceComparesContents) {
    const int32_t quit = text("QUIT");
    // A separately made text "QUIT" finds row 4 because contents are compared, not the values
    // themselves.
    EXPECT_EQ(qv_fn_TableRowCorr(p, kFinalQuestion, 100, quit), 4);
    EXPECT_EQ(qv_fn_ExistsTableRowCorr(p, kFinalQuestion, 100, quit), 4);
    EXPECT_EQ(qv_fn_TableLookUpCorr(p, kFinalQuestion, 103, 100, quit, 0, 0), 0x1604);
    EXPECT_EQ(qv_fn_ExistsTableLookUpCorr(p, kFinalQuestion, 104, 100, quit), 0);
    // The null text 0 matches no text entry and records a problem.
    EXPECT_EQ(qv_fn_TableRowCorr(p, kFinalQuestion, 100, 0), 0);
    EXPECT_EQ(p.take_problem(), (P{21, kFinalQuestion, 0, 0}));

    // A blank text entry matches nothing, not even the null text.
    qv_fn_TableBlankOutRow(p, kFinalQuestion, 4);
    EXPECT_EQ(qv_fn_ExistsTableRowCorr(p, kFinalQuestion, 100, quit), 0);
    // A 0 stored with its bit clear is a filled entry, so searching for 0 finds row 5.
    p.set_entry(kFinalQuestion, 1, 5, 0);
    EXPECT_EQ(qv_fn_ExistsTableRowCorr(p, kFinalQuestion, 100, 0), 5);
}

TEST_F(TextTables, TextColumnsOrderByContentsWithTheNullTextLast) {
    const int32_t t = p.scratch_table(
        {{0, 100 | QV_COL_BLOCK_VALUES, 27, {text("pear"), 0, text("apple"), kBlank, text("fig"), text("apple")}}});
    std::vector<int32_t> rows;
    for (int32_t r = qv_fn_TableNextRow(p, t, 100, 0, 1); r != 0 && rows.size() < 10;
         r = qv_fn_TableNextRow(p, t, 100, r, 1))
        rows.push_back(r);
    // Order by contents: apple (3), apple (6), fig (5), pear (1), then the null text (2); row 4 is
    // blank and skipped.
    EXPECT_EQ(rows, (P{3, 6, 5, 1, 2}));

    EXPECT_EQ(qv_fn_TableCompareRows(p, t, 100, 5, 1, 1), -1);
    EXPECT_EQ(qv_fn_TableCompareRows(p, t, 100, 1, 5, 1), 1);
    EXPECT_EQ(qv_fn_TableCompareRows(p, t, 100, 3, 6, 1), -1);  // equal contents, different values
    EXPECT_EQ(qv_fn_TableCompareRows(p, t, 100, 2, 1, 1), 1);   // the null text after a text
    EXPECT_EQ(qv_fn_TableCompareRows(p, t, 100, 1, 2, 1), -1);
}

TEST_F(TextTables, WritingATableAsText) {
    qv_take_story_text();
    p.set_entry(kStatusBar, 1, 1, text("Hi"));
    p.set_entry(kStatusBar, 2, 1, text(""));
    p.set_entry(kStatusBar, 3, 1, text("x"));
    // Each text prints as S followed by its character codes and a 0 terminator: "Hi" gives
    // S72,105,0, and the empty text gives S0.
    EXPECT_EQ(qv_fn_TablePrint(p, kStatusBar), 0);
    EXPECT_EQ(qv_take_story_text(), "! Table of Ordinary Status (1)\nS72,105,0; S0; S120,0; \n");

    const int32_t t = p.scratch_table({
        {0, 110 | QV_COL_EXCHANGEABLE | QV_COL_SIGNED, 27, {7, kBlank, kBlank}},
        {0, 111 | QV_COL_EXCHANGEABLE, 28, {1, -3, kBlank}},
    });
    // A scratch table has no name, so its header line prints "** No such table **".
    EXPECT_EQ(qv_fn_TablePrint(p, t), 0);
    EXPECT_EQ(qv_take_story_text(), "! ** No such table ** (2)\n7 1 \n-- -3 \n");
}

TEST_F(TextTables, DebuggingDisplays) {
    qv_fn_TableLookUpEntry(p, kLocale, 106, 1, 1, 12);
    qv_take_story_text();
    qv_fn_TableRowDebug(p, kLocale, 1);
    EXPECT_EQ(qv_take_story_text(), "(row 1)  | -- | 12 |");
    qv_fn_TableColumnDebug(p, kLocale, 106);
    const std::string column = qv_take_story_text();
    // Only the first three of the 148 entries are checked: 12, then blanks.
    EXPECT_EQ(column.substr(0, 10), "12, --, --");
    qv_fn_TableColumnDebug(p, kFinalQuestion, 101);
    // Column 101 holds truth states, printed as false or true.
    EXPECT_EQ(qv_take_story_text(), "false, false, true, false, false");
}

// The story's own tables as the initial image lays them out.
TEST(StoryTables, TheInitialImage) {
    // A plain process with the story's initial image, unlike the table_process used by the other
    // tests.
    qv_test_process p;
    p->exit_jump = 1;
    qv_write_word(p, qv_addr::run_time_problem_record, 6, 1);
    EXPECT_EQ(qv_fn_TableRows(p, kFinalQuestion), 5);
    EXPECT_EQ(qv_fn_TableRows(p, kLocale), 148);
    EXPECT_EQ(qv_fn_TableRows(p, kStatusBar), 1);
    EXPECT_EQ(qv_fn_TableRows(p, kEmpty), 0);
    EXPECT_EQ(qv_fn_TableBlankRows(p, kLocale), 148);
    EXPECT_EQ(qv_fn_TableFilledRows(p, kFinalQuestion), 5);
    EXPECT_EQ(qv_fn_TableFilledRows(p, kStatusBar), 1);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kFinalQuestion, 104, 3, 0, 0), 28);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kFinalQuestion, 101, 3, 0, 0), 1);
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kFinalQuestion, 104, 1), 0);
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kFinalQuestion, 103, 3), 0);
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kFinalQuestion, 103, 4), 1);
    EXPECT_EQ(qv_fn_TableLookUpCorr(p, kFinalQuestion, 104, 101, 1, 0, 0), 28);
    // The problem record's word 0 is still -1 after all these calls, and again after the additions
    // and sort below.
    EXPECT_EQ(qv_read_word(p, qv_addr::run_time_problem_record, 0), -1);

    // The room description's use: add three things, sort, walk.
    const int32_t things[] = {60, 61, 62}, priorities[] = {5, 1, 3};
    for (int32_t i = 0; i < 3; ++i) {
        // The sequence the room description uses: take a blank row, then write the thing and its
        // priority into it.
        const int32_t r = qv_fn_TableBlankRow(p, kLocale);
        qv_fn_TableLookUpEntry(p, kLocale, 105, r, 1, things[i]);
        qv_fn_TableLookUpEntry(p, kLocale, 106, r, 1, priorities[i]);
    }
    qv_fn_TableSort(p, kLocale, 106, 1, 0);
    std::vector<int32_t> order;
    // Rows are read until the first blank row; priorities 1, 3 and 5 give things 61, 62 and 60.
    for (int32_t r = 1; r <= 148 && !qv_fn_TableRowIsBlank(p, kLocale, r); ++r)
        order.push_back(qv_fn_TableLookUpEntry(p, kLocale, 105, r, 0, 0));
    EXPECT_EQ(order, (std::vector<int32_t>{61, 62, 60}));
    EXPECT_EQ(qv_read_word(p, qv_addr::run_time_problem_record, 0), -1);

    p->exit_jump = 0;
}
