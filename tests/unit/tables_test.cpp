/*
 * Drives the table routines of a running story process through the table_process fixture, covering
 * row and column counts, blank markers and their bits, look-ups and access modes,
 * corresponding-row searches, ordered walks, swaps, moves, shuffles, row comparisons, sorting, the
 * text form and debugging displays. Each test builds a fresh process, calls the qv_fn_ routines,
 * and checks both their answers and the raw memory they touch: entries, blank-bit bytes and
 * neighbouring column words. Problems the routines raise are read back and cleared with
 * take_problem, so most tests end by asserting no_problem() to catch unexpected ones. Story output
 * is drained with qv_take_story_text, and scratch_table builds tables with chosen column flags and
 * contents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "qv_names.h"
#include "table_fixture.h"

using namespace qv_tables_test;

namespace {

using P = std::vector<int32_t>;

}  // namespace

// --- Layout, columns and blank entries --------------------------------------------

TEST(Tables, RowsAndColumns) {
    // The four stock tables give distinct counts (5, 148, 1 and 0 rows), so a routine that reads
    // the wrong table's header fails here.
    table_process p;
    EXPECT_EQ(qv_fn_TableRows(p, kFinalQuestion), 5);
    EXPECT_EQ(qv_fn_TableRows(p, kLocale), 148);
    EXPECT_EQ(qv_fn_TableRows(p, kStatusBar), 1);
    EXPECT_EQ(qv_fn_TableRows(p, kEmpty), 0);
    // Row 1 of a table with no rows counts as blank rather than as an error.
    EXPECT_EQ(qv_fn_TableRowIsBlank(p, kEmpty, 1), 1);

    // TableFindCol turns a column id into its position: 104 is the fifth column of the final
    // question table and 106 the second of the locale table.
    EXPECT_EQ(qv_fn_TableFindCol(p, kFinalQuestion, 104, 1), 5);
    EXPECT_EQ(qv_fn_TableFindCol(p, kLocale, 106, 0), 2);
    // The last argument only decides whether a missing column is reported: with 0 the answer is 0
    // and nothing is recorded, with 1 it is still 0 but a problem naming the table is left behind.
    EXPECT_EQ(qv_fn_TableFindCol(p, kLocale, 104, 0), 0);
    EXPECT_EQ(p.take_problem(), no_problem());
    EXPECT_EQ(qv_fn_TableFindCol(p, kLocale, 104, 1), 0);
    EXPECT_EQ(p.take_problem(), (P{20, kLocale, 0, 0}));
}

TEST(Tables, BlankEntriesNeedTheMarkerAndTheirBit) {
    table_process p;
    // Column 104 row 1 and column 103 row 3 hold the marker with their bits set; a column the
    // table lacks also answers blank.
    EXPECT_EQ(qv_fn_CheckTableEntryIsBlank(p, kFinalQuestion, 104, 1), 1);
    EXPECT_EQ(qv_fn_CheckTableEntryIsBlank(p, kFinalQuestion, 103, 3), 1);
    EXPECT_EQ(qv_fn_CheckTableEntryIsBlank(p, kFinalQuestion, 107, 1), 1);  // no such column

    // A number that happens to be the marker, without its bit, is a value.
    p.set_entry(kLocale, 2, 1, kBlank);
    // Clearing the blank bit leaves the stored number alone, so the marker value now reads back as
    // an ordinary filled entry.
    qv_fn_ForceTableEntryNonBlank(p, kLocale, 106, 1);
    EXPECT_EQ(p.entry(kLocale, 2, 1), kBlank);
    EXPECT_EQ(qv_fn_CheckTableEntryIsBlank(p, kLocale, 106, 1), 0);
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kLocale, 106, 1), 1);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kLocale, 106, 1, 0, 0), kBlank);
    EXPECT_EQ(p.take_problem(), no_problem());

    // Asked about an entry that does not hold the marker, it says so and answers by
    // the bit.
    EXPECT_EQ(qv_take_story_text(), "");
    // Column 104 row 3 holds 28, not the marker, so the routine prints a diagnostic naming column
    // position 5 and row 3 and answers 0.
    EXPECT_EQ(qv_fn_CheckTableEntryIsBlank(p, kFinalQuestion, 104, 3), 0);
    EXPECT_EQ(qv_take_story_text(), "*** CTEIB on nonblank value 27744 5 3 ***\n");
}

TEST(Tables, ColumnsWithoutBlankBitsAreBlankExactlyWhenMarked) {
    table_process p;
    // Snapshot of the blank-bit byte, so that later writes can be checked to change only the one
    // bit they own.
    const int32_t bits_before = qv_read_byte(p, blank_bit_byte(5, 1));
    // Column 105 has no blank bits, so only the marker decides: forcing it non-blank cannot clear
    // anything, and the entry still does not exist.
    EXPECT_EQ(qv_fn_CheckTableEntryIsBlank(p, kLocale, 105, 1), 1);
    qv_fn_ForceTableEntryNonBlank(p, kLocale, 105, 1);
    EXPECT_EQ(p.entry(kLocale, 1, 1), kBlank);
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kLocale, 105, 1), 0);

    // Writing an object fills it; writing a number also clears the number's bit.
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kLocale, 105, 1, 1, 41), 0);
    // The thing written in mode 1 replaces the marker, and since column 105 has no bit the byte
    // stays as it was.
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kLocale, 105, 1), 1);
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(5, 1)), bits_before);
    // Writing 7 into column 106 row 1 clears bit 0 of the byte, the bit for row 1, giving
    // bits_before & ~1.
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kLocale, 106, 1, 1, 7), 0);
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(5, 1)), bits_before & ~1);
    // Row 1 now holds a thing and a priority; row 2 was never written.
    EXPECT_EQ(qv_fn_TableRowIsBlank(p, kLocale, 1), 0);
    EXPECT_EQ(qv_fn_TableRowIsBlank(p, kLocale, 2), 1);

    // Forcing blank both restores the marker and sets the bit again, returning the byte to its
    // snapshot.
    qv_fn_ForceTableEntryBlank(p, kLocale, 106, 1);
    EXPECT_EQ(p.entry(kLocale, 2, 1), kBlank);
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(5, 1)), bits_before);
    EXPECT_EQ(p.take_problem(), no_problem());
}

TEST(Tables, BlankRowsAndRandomRows) {
    table_process p;
    // After blanking everything, all 148 rows are blank and none filled.
    qv_fn_TableBlankOutAll(p, kLocale);
    EXPECT_EQ(qv_fn_TableBlankRows(p, kLocale), 148);
    EXPECT_EQ(qv_fn_TableFilledRows(p, kLocale), 0);
    // With no filled row to draw from, TableRandomRow answers 1 and records a problem naming the
    // table.
    EXPECT_EQ(qv_fn_TableRandomRow(p, kLocale), 1);
    EXPECT_EQ(p.take_problem(), (P{26, kLocale, 0, 0}));

    // locale_row fills a row with a thing in column 1 and a priority in column 2, as the later
    // entry checks show.
    p.locale_row(2, 41, 1);
    p.locale_row(5, 42, 2);
    // TableBlankRow gives the first blank row, which is 1 since only rows 2 and 5 are filled.
    EXPECT_EQ(qv_fn_TableBlankRow(p, kLocale), 1);
    EXPECT_EQ(qv_fn_TableFilledRows(p, kLocale), 2);
    // Forty draws must produce exactly rows 2 and 5: a blank row drawn would add to the set, and a
    // draw that never varies would leave one out.
    std::set<int32_t> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(qv_fn_TableRandomRow(p, kLocale));
    EXPECT_EQ(drawn, (std::set<int32_t>{2, 5}));
    EXPECT_EQ(p.take_problem(), no_problem());

    // A table with one filled row always gives that row.
    EXPECT_EQ(qv_fn_TableRandomRow(p, kStatusBar), 1);
}

TEST(Tables, NoBlankRowLeftGivesRowZeroAndWritesNothing) {
    table_process p;
    // An empty table has no blank row: the answer is 0 and a problem is recorded.
    EXPECT_EQ(qv_fn_TableBlankRow(p, kEmpty), 0);
    EXPECT_EQ(p.take_problem(), (P{25, kEmpty, 0, 0}));

    // The locale rules add a thing at the blank row; with none left the write must
    // not land in a filled row.
    for (int32_t r = 1; r <= 148; ++r) p.locale_row(r, 41 + r % 100, r);
    const int32_t r = qv_fn_TableBlankRow(p, kLocale);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(p.take_problem(), (P{25, kLocale, 0, 0}));
    // Row 0 handed back by TableBlankRow is rejected as a row outside the table, so the write is
    // dropped.
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kLocale, 105, r, 1, 99), 0);
    EXPECT_EQ(p.take_problem(), (P{22, kLocale, 0, 0}));
    // Each filled row still holds its original thing, so the dropped write landed nowhere.
    for (int32_t row = 1; row <= 148; ++row) ASSERT_EQ(p.entry(kLocale, 1, row), 41 + row % 100) << row;
    EXPECT_EQ(qv_read_word(p, kLocaleThings, 2), -1);  // the column's header is intact
}

TEST(Tables, BlankingOutRowsColumnsAndTables) {
    table_process p;
    // Table 0 is refused by both blank-out routines, each answering 1 and recording a problem with
    // table 0.
    EXPECT_EQ(qv_fn_TableBlankOutRow(p, 0, 3), 1);
    EXPECT_EQ(p.take_problem(), (P{24, 0, 0, 0}));
    EXPECT_EQ(qv_fn_TableBlankOutColumn(p, 0, 1), 1);
    EXPECT_EQ(p.take_problem(), (P{24, 0, 0, 0}));

    for (int32_t r = 1; r <= 3; ++r) p.locale_row(r, 40 + r, r);
    qv_fn_TableBlankOutRow(p, kLocale, 2);
    EXPECT_EQ(qv_fn_TableRowIsBlank(p, kLocale, 2), 1);
    EXPECT_EQ(qv_fn_TableRowIsBlank(p, kLocale, 1), 0);
    // Blanking column 106 clears only the priorities; the things in column 1 survive, so rows 1
    // and 3 stay filled and TableFilledRows counts 2.
    qv_fn_TableBlankOutColumn(p, kLocale, 106);
    EXPECT_EQ(p.entry(kLocale, 1, 3), 43);
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kLocale, 106, 3), 0);
    EXPECT_EQ(qv_fn_TableFilledRows(p, kLocale), 2);
    qv_fn_TableBlankOutAll(p, kLocale);
    EXPECT_EQ(qv_fn_TableFilledRows(p, kLocale), 0);
    EXPECT_EQ(p.take_problem(), no_problem());
}

TEST(Tables, WritesOutsideTheRowsOfAColumnAreDropped) {
    table_process p;
    p.locale_row(1, 41, 5);
    // Snapshots of two words of the priorities column, taken before the out-of-range writes so
    // that any stray write shows up as a change.
    const int32_t header = qv_read_word(p, kLocalePriorities, 2);
    const int32_t next_column_first = qv_read_word(p, kLocalePriorities, 0);
    // Rows 0, -1 and 149 all lie outside the 148 rows, and each of the three writers must ignore
    // them.
    for (int32_t r : {0, -1, 149}) {
        qv_fn_ForceTableEntryBlank(p, kLocale, 105, r);
        qv_fn_ForceTableEntryNonBlank(p, kLocale, 106, r);
        qv_fn_TableBlankOutRow(p, kLocale, r);
    }
    EXPECT_EQ(qv_read_word(p, kLocaleThings, 2), -1);
    EXPECT_EQ(qv_read_word(p, kLocalePriorities, 2), header);
    EXPECT_EQ(qv_read_word(p, kLocalePriorities, 0), next_column_first);
    EXPECT_EQ(qv_read_word(p, kLocale, 0), 2);
    EXPECT_EQ(p.entry(kLocale, 1, 1), 41);
    EXPECT_EQ(p.entry(kLocale, 2, 1), 5);
    // 254 is every bit but bit 0: row 1 was filled by locale_row and no other bit moved.
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(5, 1)), 254);
    EXPECT_EQ(qv_read_byte(p, qv_addr::table_blank_bits + 4), 27);  // the byte before
}

// --- Look-ups ---------------------------------------------------------------------

TEST(Tables, LookingUpEntries) {
    table_process p;
    // Reading a blank entry answers 0 and records a problem carrying column position 5 and row 1.
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kFinalQuestion, 104, 1, 0, 0), 0);
    EXPECT_EQ(p.take_problem(), (P{23, kFinalQuestion, 5, 1}));
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kFinalQuestion, 104, 1), 0);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kFinalQuestion, 104, 3, 0, 0), 28);
    // A column may be named by its position (5) as well as by its id (104).
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kFinalQuestion, 5, 3, 0, 0), 28);  // by number
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kFinalQuestion, 104, 3), 1);
    EXPECT_EQ(p.take_problem(), no_problem());

    // Rows outside the table: problem 22, and a read goes on with row 1.
    for (int32_t r : {0, 6}) {
        // A read at row 0 or 6 falls back to row 1: column 101 gives 0 and column 103 gives
        // 0x1601, the value row 1 holds.
        EXPECT_EQ(qv_fn_TableLookUpEntry(p, kFinalQuestion, 101, r, 0, 0), 0);
        EXPECT_EQ(p.take_problem(), (P{22, kFinalQuestion, r, 0}));
        EXPECT_EQ(qv_fn_TableLookUpEntry(p, kFinalQuestion, 103, r, 0, 0), 0x1601);
        p.take_problem();
        EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kFinalQuestion, 103, r), 0);
    }
    // ... but a write is dropped.
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kFinalQuestion, 103, 6, 1, 77), 0);
    EXPECT_EQ(p.take_problem(), (P{22, kFinalQuestion, 6, 0}));
    EXPECT_EQ(p.entry(kFinalQuestion, 4, 1), 0x1601);

    // Table 0 answers 1 on a read and records a problem with table 0.
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, 0, 103, 1, 0, 0), 1);
    EXPECT_EQ(p.take_problem(), (P{65, 0, 0, 0}));
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kLocale, 103, 1, 1, 5), 0);
    EXPECT_EQ(p.take_problem(), (P{20, kLocale, 0, 0}));
    // A column position of 3 is past the locale table's columns and is treated like a missing id.
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kLocale, 3, 1, 1, 5), 0);  // no column 3
    EXPECT_EQ(p.take_problem(), (P{20, kLocale, 0, 0}));
    // ExistsTableLookUpEntry answers 0 for a missing column and records nothing.
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kLocale, 103, 1), 0);
    EXPECT_EQ(p.take_problem(), no_problem());
}

TEST(Tables, AccessModes) {
    table_process p;
    const int32_t t = kLocale;
    // Modes 1, 2 and 3 set, add and subtract: 10, then 10 + 5 = 15, then 15 - 20 = -5, which mode
    // 0 reads back.
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 106, 4, 1, 10), 0);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 106, 4, 2, 5), 0);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 106, 4, 3, 20), 0);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 106, 4, 0, 0), -5);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 106, 4, 9, 100), 0);  // an unknown mode changes nothing
    // Mode 5 on a filled entry returns its value; mode 4 then blanks it and returns 0.
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 106, 4, 5, 0), -5);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 106, 4, 4, 0), 0);
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, t, 106, 4), 0);
    // Making a blank number entry non-blank leaves the marker for the caller to replace.
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 106, 4, 5, 0), kBlank);
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, t, 106, 4), 1);
    EXPECT_EQ(p.take_problem(), no_problem());
}

TEST(Tables, CorrespondingRows) {
    table_process p;
    const int32_t t = kLocale;
    // No row holds 60 yet, so TableRowCorr records a problem while both Exists forms answer 0
    // silently.
    EXPECT_EQ(qv_fn_TableRowCorr(p, t, 105, 60), 0);
    EXPECT_EQ(p.take_problem(), (P{21, t, 0, 0}));
    EXPECT_EQ(qv_fn_ExistsTableLookUpCorr(p, t, 105, 105, 60), 0);
    EXPECT_EQ(qv_fn_ExistsTableRowCorr(p, t, 105, 60), 0);

    p.locale_row(3, 50, 8);
    p.locale_row(7, 60, 9);
    p.locale_row(9, 60, 10);
    // Rows 7 and 9 both hold 60; the search stops at the first, row 7.
    EXPECT_EQ(qv_fn_TableRowCorr(p, t, 105, 60), 7);
    EXPECT_EQ(qv_fn_ExistsTableRowCorr(p, t, 105, 60), 7);
    EXPECT_EQ(qv_fn_ExistsTableLookUpCorr(p, t, 105, 105, 60), 1);
    // The look-up reads column 106 at row 7, which holds 9; mode 2 then adds 100 to make 109.
    EXPECT_EQ(qv_fn_TableLookUpCorr(p, t, 106, 105, 60, 0, 0), 9);
    EXPECT_EQ(qv_fn_TableLookUpCorr(p, t, 106, 105, 60, 2, 100), 0);
    EXPECT_EQ(p.entry(t, 2, 7), 109);
    EXPECT_EQ(p.take_problem(), no_problem());

    // A read takes the first matching row that has a value.
    qv_fn_TableLookUpCorr(p, t, 106, 105, 60, 4, 0);
    // Row 7's priority was blanked with mode 4, so the read skips to row 9 and gives 10.
    EXPECT_EQ(qv_fn_TableLookUpCorr(p, t, 106, 105, 60, 0, 0), 10);
    EXPECT_EQ(qv_fn_ExistsTableLookUpCorr(p, t, 106, 105, 50), 1);
    // Once row 9 is blanked too, no row holding 60 has a priority: the Exists form answers 0 and
    // the read answers 1 with a problem.
    qv_fn_TableBlankOutRow(p, t, 9);
    EXPECT_EQ(qv_fn_ExistsTableLookUpCorr(p, t, 106, 105, 60), 0);
    EXPECT_EQ(qv_fn_TableLookUpCorr(p, t, 106, 105, 60, 0, 0), 1);
    EXPECT_EQ(p.take_problem(), (P{21, t, 0, 0}));

    // The locale rules remove a thing by its row: nothing is removed for a thing
    // that is in no row.
    qv_fn_TableBlankOutRow(p, t, qv_fn_TableRowCorr(p, t, 105, 77));
    // TableRowCorr answers 0 for 77 and TableBlankOutRow treats row 0 as out of range, so rows 3
    // and 7 stay filled.
    EXPECT_EQ(p.take_problem(), (P{21, t, 0, 0}));
    EXPECT_EQ(qv_fn_TableFilledRows(p, t), 2);

    // Looking for the marker itself finds a filled entry holding that number.
    p.set_entry(t, 2, 12, kBlank);
    // The marker stored with its bit cleared is a value, so searching column 106 for kBlank finds
    // row 12.
    qv_fn_ForceTableEntryNonBlank(p, t, 106, 12);
    EXPECT_EQ(qv_fn_TableRowCorr(p, t, 106, kBlank), 12);
    EXPECT_EQ(qv_fn_ExistsTableLookUpCorr(p, t, 105, 104, 1), 0);  // a missing column
    EXPECT_EQ(p.take_problem(), no_problem());
}

TEST(Tables, TopicColumnsMatchBySnippet) {
    table_process p;
    // Row 4's topic routine answers the first word of the snippet; the others
    // answer -1 (no match).
    EXPECT_EQ(qv_fn_ExistsTableRowCorr(p, kFinalQuestion, 102, 301), 4);
    // -101 matches no row, so the Exists form answers 0 without a problem.
    EXPECT_EQ(qv_fn_ExistsTableRowCorr(p, kFinalQuestion, 102, -101), 0);
    // At row 4, found through the topic column, column 101 reads 0, column 103 has a value and
    // column 104 is blank.
    EXPECT_EQ(qv_fn_TableLookUpCorr(p, kFinalQuestion, 101, 102, 502, 0, 0), 0);
    EXPECT_EQ(qv_fn_ExistsTableLookUpCorr(p, kFinalQuestion, 103, 102, 502), 1);
    EXPECT_EQ(qv_fn_ExistsTableLookUpCorr(p, kFinalQuestion, 104, 102, 502), 0);
    EXPECT_EQ(p.take_problem(), no_problem());
    // Row 3 is the first row holding 1 in column 101, and it holds 28 in column 104.
    EXPECT_EQ(qv_fn_TableLookUpCorr(p, kFinalQuestion, 104, 101, 1, 0, 0), 28);
    // No row holding 0 in column 101 has a column 104 value, so the read answers 1 and records a
    // problem.
    EXPECT_EQ(qv_fn_TableLookUpCorr(p, kFinalQuestion, 104, 101, 0, 0, 0), 1);
    EXPECT_EQ(p.take_problem(), (P{21, kFinalQuestion, 0, 0}));
}

// --- The walk in column order -------------------------------------------------------

namespace {

// Collects rows in column order by calling TableNextRow from row 0 until it answers 0; past 200
// rows it stops, so a walk that never ends fails the comparison instead of hanging.
std::vector<int32_t> walk(table_process& p, int32_t t, int32_t c, int32_t dir) {
    std::vector<int32_t> rows;
    for (int32_t r = qv_fn_TableNextRow(p, t, c, 0, dir); r != 0; r = qv_fn_TableNextRow(p, t, c, r, dir)) {
        rows.push_back(r);
        if (rows.size() > 200) break;
    }
    return rows;
}

}  // namespace

TEST(Tables, WalkInColumnOrder) {
    table_process p;
    // Rows 1, 3 and 4 get 5, -2 and 5, so ascending order puts the negative value first and the
    // tied rows 1 and 4 in row order; descending reverses the tie as well.
    qv_fn_TableLookUpEntry(p, kLocale, 106, 1, 1, 5);
    qv_fn_TableLookUpEntry(p, kLocale, 106, 3, 1, -2);
    qv_fn_TableLookUpEntry(p, kLocale, 106, 4, 1, 5);
    EXPECT_EQ(walk(p, kLocale, 106, 1), (P{3, 1, 4}));
    EXPECT_EQ(walk(p, kLocale, 106, -1), (P{4, 1, 3}));
    // An empty table and a column the table lacks both give an empty walk.
    EXPECT_EQ(walk(p, kEmpty, 106, 1), P{});
    EXPECT_EQ(walk(p, kLocale, 104, 1), P{});

    // A truth column holding 1, 0 and 1 walks as 2, 1, 3: false first, then the two true rows in
    // row order.
    const int32_t truth = p.scratch_table({{0, 101 | QV_COL_EXCHANGEABLE, 27, {1, 0, 1}}});
    EXPECT_EQ(walk(p, truth, 101, 1), (P{2, 1, 3}));
    EXPECT_EQ(walk(p, truth, 101, -1), (P{3, 1, 2}));
}

TEST(Tables, WalkVisitsTheExtremesOfEachOrderOnce) {
    table_process p;
    const int32_t top = static_cast<int32_t>(0xFFFFFFFFu);
    // Without QV_COL_SIGNED the values order as unsigned: 0 (row 5), 1 (rows 2 and 6), INT_MIN as
    // 0x80000000 (row 3), then 0xFFFFFFFF (row 1); row 4 holds the marker and is skipped.
    const int32_t unsigned_table = p.scratch_table({{0, 110, 27, {top, 1, INT_MIN, kBlank, 0, 1}}});
    EXPECT_EQ(walk(p, unsigned_table, 110, 1), (P{5, 2, 6, 3, 1}));
    EXPECT_EQ(walk(p, unsigned_table, 110, -1), (P{1, 3, 6, 2, 5}));
    // Signed order of INT_MAX, 0, INT_MIN and -1 is rows 3, 4, 2, 1, and the reverse walk visits
    // each extreme exactly once.
    const int32_t signed_table = p.scratch_table({{0, 110 | QV_COL_SIGNED, 27, {INT_MAX, 0, INT_MIN, -1}}});
    EXPECT_EQ(walk(p, signed_table, 110, 1), (P{3, 4, 2, 1}));
    EXPECT_EQ(walk(p, signed_table, 110, -1), (P{1, 2, 4, 3}));
}

// --- Rearranging --------------------------------------------------------------------

TEST(Tables, SwappingRowsCarriesTheBlankBits) {
    table_process p;
    // Swapping rows 3 and 4 moves 0x1604 into row 3 of column 4, moves 28 into row 4 of column 5,
    // and exchanges the rows' blank bits.
    qv_fn_TableSwapRows(p, kFinalQuestion, 3, 4);
    EXPECT_EQ(p.entry(kFinalQuestion, 4, 3), 0x1604);
    EXPECT_EQ(p.entry(kFinalQuestion, 4, 4), kBlank);
    EXPECT_EQ(p.entry(kFinalQuestion, 5, 4), 28);
    // Bit k-1 stands for row k, so 8 marks only row 4, and 1+2+4+16 marks rows 1, 2, 3 and 5.
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(3, 1)), 8);               // column 103: row 4 blank
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(4, 1)), 1 + 2 + 4 + 16);  // column 104: row 4 filled
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kFinalQuestion, 104, 4, 0, 0), 28);

    // Only a differing pair of bits moves.
    qv_fn_TableSwapBlankBits(p, kFinalQuestion, 1, 2, 104);
    // Rows 1 and 2 are both blank in column 104, so swapping their bits leaves the byte unchanged.
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(4, 1)), 1 + 2 + 4 + 16);
    // Swapping a row with itself is accepted and records no problem.
    qv_fn_TableSwapRows(p, kFinalQuestion, 2, 2);
    EXPECT_EQ(p.take_problem(), no_problem());
}

TEST(Tables, MovingRowsDownAndBlankRowsToTheBack) {
    table_process p;
    p.locale_row(1, 41, 5);
    p.locale_row(5, 42, 1);
    p.locale_row(9, 43, 3);
    // The three filled rows move to rows 1 to 3 in their original order, each priority staying
    // with its thing.
    EXPECT_EQ(qv_fn_TableMoveBlanksToBack(p, kLocale, 1, 148), 3);
    EXPECT_EQ((P{p.entry(kLocale, 1, 1), p.entry(kLocale, 1, 2), p.entry(kLocale, 1, 3)}), (P{41, 42, 43}));
    EXPECT_EQ((P{p.entry(kLocale, 2, 1), p.entry(kLocale, 2, 2), p.entry(kLocale, 2, 3)}), (P{5, 1, 3}));
    EXPECT_EQ(qv_fn_TableBlankRows(p, kLocale), 145);
    for (int32_t r = 4; r <= 148; ++r) ASSERT_EQ(qv_fn_TableRowIsBlank(p, kLocale, r), 1) << r;
    // A range whose start is past its end is accepted and answers 1.
    EXPECT_EQ(qv_fn_TableMoveBlanksToBack(p, kLocale, 5, 4), 1);

    const int32_t t = p.scratch_table({{0, 110, 27, {1, kBlank, 3, 4}}, {0, 111, 28, {kBlank, kBlank, 30, kBlank}}});
    // Moving row 1 down to row 3 shifts rows 2 and 3 up one: {1, blank, 3, 4} becomes {blank, 3,
    // 1, 4}.
    qv_fn_TableMoveRowDown(p, t, 1, 3);
    EXPECT_EQ((P{p.entry(t, 1, 1), p.entry(t, 1, 2), p.entry(t, 1, 3), p.entry(t, 1, 4)}), (P{kBlank, 3, 1, 4}));
    // Column 110's byte is 1 (only row 1 blank); column 111's values {blank, blank, 30, blank}
    // become {blank, 30, blank, blank}, so bits 1, 4 and 8 mark rows 1, 3 and 4.
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(27, 1)), 1);
    EXPECT_EQ(qv_read_byte(p, blank_bit_byte(28, 1)), 1 + 4 + 8);
    // A move whose target row comes before the source does nothing.
    qv_fn_TableMoveRowDown(p, t, 3, 1);  // backwards: nothing
    EXPECT_EQ(p.entry(t, 1, 1), kBlank);
    EXPECT_EQ(p.entry(t, 1, 3), 1);
}

TEST(Tables, ShufflingKeepsTheFilledRowsInFront) {
    table_process p;
    p.locale_row(7, 41, 1);
    // A single filled row at row 7 is shuffled into row 1 and keeps its priority.
    qv_fn_TableShuffle(p, kLocale);
    EXPECT_EQ(p.entry(kLocale, 1, 1), 41);
    EXPECT_EQ(p.entry(kLocale, 2, 1), 1);
    EXPECT_EQ(qv_fn_TableBlankRows(p, kLocale), 147);

    // Rows 20 to 60 get things 42 to 46 with priorities 2 to 6, giving six filled rows in all.
    for (int32_t r = 2; r <= 6; ++r) p.locale_row(r * 10, 40 + r, r);
    qv_fn_TableShuffle(p, kLocale);
    std::multiset<int32_t> things;
    for (int32_t r = 1; r <= 6; ++r) {
        things.insert(p.entry(kLocale, 1, r));
        // Each thing keeps its own priority.
        EXPECT_EQ(p.entry(kLocale, 2, r), p.entry(kLocale, 1, r) == 41 ? 1 : p.entry(kLocale, 1, r) - 40);
    }
    // The shuffle neither loses nor duplicates a thing, and the six filled rows come first: 148 -
    // 6 = 142 blank rows remain.
    EXPECT_EQ(things, (std::multiset<int32_t>{41, 42, 43, 44, 45, 46}));
    EXPECT_EQ(qv_fn_TableBlankRows(p, kLocale), 142);
}

TEST(Tables, ComparingRows) {
    table_process p;
    const int32_t real = QV_COL_REAL;
    // These are IEEE single-precision bit patterns: a quiet NaN, plus infinity and minus zero;
    // 0xFF800000 below is minus infinity, and 0x3F800000 and 0x40000000 are 1.0 and 2.0.
    const int32_t nan = 0x7FC00000, inf = 0x7F800000, minus_zero = INT_MIN;
    // Four columns, signed, unsigned and two real, give one row of test values each across five
    // rows.
    const int32_t t = p.scratch_table({
        {0, 110 | QV_COL_SIGNED, 27, {-1, 2, kBlank, -1, kBlank}},
        {0, 111, 28, {0xFF, 1, kBlank, 3, 4}},
        {0, 112 | real, 24, {0x3F800000, 0x40000000, 0, minus_zero, nan}},
        {0, 113 | real, 25, {inf, inf, static_cast<int32_t>(0xFF800000u), 0, 0}},
    });
    // Each case gives a column id, two rows, a direction and the expected sign of the comparison.
    struct Case {
        int32_t c, r1, r2, dir, expected;
    };
    // clang-format off
    const Case cases[] = {
        {110, 1, 2, 1, -1}, {110, 2, 1, 1, 1},  {110, 1, 4, 1, 0},   {110, 1, 1, -1, 0},
        {110, 3, 1, 1, 1},  {110, 3, 1, -1, -1}, {110, 1, 3, 1, -1}, {110, 1, 3, -1, 1},
        {111, 1, 2, 1, 1},  {111, 2, 1, 1, -1},
        // Both blank: a wholly blank row goes last.
        {110, 3, 5, 1, 0},
        {112, 1, 2, 1, -1}, {112, 2, 1, 1, 1},  {112, 3, 4, 1, -1}, {112, 4, 3, 1, -1},
        {112, 5, 1, 1, 1},  {112, 1, 5, 1, 1},
        {113, 1, 2, 1, 0},  {113, 1, 3, 1, 1},  {113, 3, 1, 1, -1},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(qv_fn_TableCompareRows(p, t, c.c, c.r1, c.r2, c.dir), c.expected)
            << c.c << ": " << c.r1 << " vs " << c.r2 << " dir " << c.dir;

    // Column 110 is blank in both rows; only column 111 differs, with row 1 blank and row 2
    // holding 5, and direction -1 flips the sign.
    const int32_t w = p.scratch_table({{0, 110, 27, {kBlank, kBlank}}, {0, 111, 28, {kBlank, 5}}});
    EXPECT_EQ(qv_fn_TableCompareRows(p, w, 110, 1, 2, 1), -1);
    EXPECT_EQ(qv_fn_TableCompareRows(p, w, 110, 2, 1, 1), 1);
    EXPECT_EQ(qv_fn_TableCompareRows(p, w, 110, 1, 2, -1), 1);
}

// --- Sorting --------------------------------------------------------------------------

TEST(Tables, SortingTheLocaleTable) {
    table_process p;
    p.locale_row(1, 41, 5);
    p.locale_row(5, 42, 1);
    p.locale_row(9, 43, 3);
    // Sorting by priority 5, 1, 3 ascending gives 1, 3, 5, carrying the things along as 42, 43,
    // 41.
    EXPECT_EQ(qv_fn_TableSort(p, kLocale, 106, 1, 0), 1);
    EXPECT_EQ((P{p.entry(kLocale, 1, 1), p.entry(kLocale, 1, 2), p.entry(kLocale, 1, 3)}), (P{42, 43, 41}));
    EXPECT_EQ((P{p.entry(kLocale, 2, 1), p.entry(kLocale, 2, 2), p.entry(kLocale, 2, 3)}), (P{1, 3, 5}));
    EXPECT_EQ(qv_fn_TableBlankRows(p, kLocale), 145);
    // The sort leaves its table, the column position (2, not the id 106), and the swap and compare
    // routines in global variables.
    EXPECT_EQ(qv_read_variable(p, qv_var::sort_table), kLocale);
    EXPECT_EQ(qv_read_variable(p, qv_var::sort_column), 2);
    EXPECT_EQ(qv_read_variable(p, qv_var::sort_swap_routine), qv_id_TableSwapRows);
    EXPECT_EQ(qv_read_variable(p, qv_var::sort_compare_routine), qv_id_TableCompareRows);

    // Descending sorts 5, 3, 1, reversing the thing order to 41, 43, 42.
    qv_fn_TableSort(p, kLocale, 106, -1, 0);
    EXPECT_EQ((P{p.entry(kLocale, 1, 1), p.entry(kLocale, 1, 2), p.entry(kLocale, 1, 3)}), (P{41, 43, 42}));
    EXPECT_EQ(p.take_problem(), no_problem());
}

TEST(Tables, SortingKeepsBlankSortEntriesLastAndEqualRowsInOrder) {
    table_process p;
    for (int32_t dir : {1, -1}) {
        SCOPED_TRACE(dir);
        // The table is blanked at the start of each direction, so the second pass does not start
        // from the first pass's sorted rows.
        qv_fn_TableBlankOutAll(p, kLocale);
        // A row with a thing but no priority, and two rows of equal priority.
        qv_fn_TableLookUpEntry(p, kLocale, 105, 2, 1, 50);
        // Rows 3 to 16 get things 43 to 56 with priorities r % 3, giving 14 rows with three runs
        // of equal priority.
        for (int32_t r = 3; r <= 16; ++r) p.locale_row(r, 40 + r, r % 3);
        qv_fn_TableSort(p, kLocale, 106, dir, 0);
        // The row with a thing but a blank priority sorts after all 14 prioritised rows in both
        // directions.
        EXPECT_EQ(p.entry(kLocale, 1, 15), 50);
        EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, kLocale, 106, 15), 0);
        // The starting sentinels let the first row pass the ordering check in either direction.
        int32_t previous_priority = dir == 1 ? INT_MIN : INT_MAX, previous_thing = 0;
        for (int32_t r = 1; r <= 14; ++r) {
            const int32_t priority = p.entry(kLocale, 2, r), thing = p.entry(kLocale, 1, r);
            // A thing placed at row r had priority r % 3, which is (thing - 40) % 3, so each
            // priority must still sit beside its own thing.
            EXPECT_EQ(priority, (thing - 40) % 3) << r;
            if (priority == previous_priority) {
                EXPECT_GT(thing, previous_thing) << r;  // stable
            }
            EXPECT_TRUE(dir == 1 ? priority >= previous_priority : priority <= previous_priority) << r;
            previous_priority = priority;
            previous_thing = thing;
        }
        // 15 filled rows leave 148 - 15 = 133 blank.
        EXPECT_EQ(qv_fn_TableBlankRows(p, kLocale), 133);
    }
}

TEST(Tables, SortingTheFinalQuestionTableAndAFixedTable) {
    table_process p;
    // The blank rule entry of the final question table ends in row 5, and its other entries, such
    // as 28 in column 104, move with it.
    EXPECT_EQ(qv_fn_TableSort(p, kFinalQuestion, 103, 1, 0), 1);
    EXPECT_EQ(p.take_problem(), no_problem());
    // The blank rule entry sorts last; its row keeps its other entries.
    EXPECT_EQ(p.entry(kFinalQuestion, 4, 5), kBlank);
    EXPECT_EQ(p.entry(kFinalQuestion, 5, 5), 28);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, kFinalQuestion, 104, 5, 0, 0), 28);
    EXPECT_EQ(p.entry(kFinalQuestion, 4, 1), 0x1601);

    // A column flagged QV_COL_FIXED_ORDER refuses to sort: the call answers 1, records a problem
    // and leaves row 1 holding 3.
    const int32_t t = p.scratch_table({{0, 110 | QV_COL_FIXED_ORDER, 27, {3, 2, 1}}});
    EXPECT_EQ(qv_fn_TableSort(p, t, 110, 1, 0), 1);
    EXPECT_EQ(p.take_problem(), (P{27, t, 0, 0}));
    EXPECT_EQ(p.entry(t, 1, 1), 3);
}

// --- Text form and debugging displays ---------------------------------------------------

namespace {

struct text_source {
    std::string text;
    size_t at = 0;
};

// Hands the reader one byte at a time as 0 to 255, so a high byte is never confused with the -1
// that marks the end of the text.
int32_t next_character(qv_process*, void* context) {
    auto* s = static_cast<text_source*>(context);
    return s->at < s->text.size() ? static_cast<unsigned char>(s->text[s->at++]) : -1;
}

}  // namespace

TEST(Tables, TablesThatCannotBeExchangedAreNeitherWrittenNorRead) {
    table_process p;
    // The final question table prints nothing and answers 1, while reading the locale and empty
    // tables records two different problems.
    EXPECT_EQ(qv_fn_TablePrint(p, kFinalQuestion), 1);
    EXPECT_EQ(qv_take_story_text(), "");
    EXPECT_EQ(qv_fn_TableRead(p, kLocale, 0), 1);
    EXPECT_EQ(p.take_problem(), (P{34, kLocale, 0, 0}));
    EXPECT_EQ(qv_fn_TableRead(p, kEmpty, 0), 1);
    EXPECT_EQ(p.take_problem(), (P{35, kEmpty, 0, 0}));
}

TEST(Tables, ReadingATableBlanksItOutAndTheFileGivesNothing) {
    table_process p;
    const int32_t t = p.scratch_table({{0, 110 | QV_COL_EXCHANGEABLE | QV_COL_SIGNED, 27, {7, 8}}});
    // Reading with file 0 blanks the table first, leaving both rows blank and recording no
    // problem.
    EXPECT_EQ(qv_fn_TableRead(p, t, 0), 1);
    EXPECT_EQ(qv_fn_TableBlankRows(p, t), 2);
    EXPECT_EQ(p.take_problem(), no_problem());
}

TEST(Tables, TheTextFormReadsBack) {
    table_process p;
    const int32_t t = p.scratch_table({
        {0, 110 | QV_COL_EXCHANGEABLE | QV_COL_SIGNED, 27, {kBlank, kBlank, kBlank}},
        {0, 111 | QV_COL_EXCHANGEABLE, 28, {kBlank, kBlank, kBlank}},
    });
    // The text form is a header line, then one line per row with space-separated entries, each
    // followed by a space; "--" reads as a blank entry.
    text_source source{"! Table (2)\n7 1 \n-- -3 \n"};
    EXPECT_EQ(qv_table_read_text(p, t, 0, next_character, &source), 1);
    EXPECT_EQ(p.take_problem(), no_problem());
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 110, 1, 0, 0), 7);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 111, 1, 0, 0), 1);
    EXPECT_EQ(qv_fn_ExistsTableLookUpEntry(p, t, 110, 2), 0);
    EXPECT_EQ(qv_fn_TableLookUpEntry(p, t, 111, 2, 0, 0), -3);
    // The text gives only two rows, so row 3 stays blank.
    EXPECT_EQ(qv_fn_TableRowIsBlank(p, t, 3), 1);

    struct Bad {
        const char* text;
        int32_t problem;
    };
    // Four rows for a three-row table and three entries for two columns give one problem; a word
    // that is not a number, a short row and trailing letters give another.
    const Bad bad[] = {
        {"1 2\n3 4\n5 6\n7 8\n", 35},  // more rows than the table
        {"1 2 3\n", 35},               // more columns
        {"1 x\n", 36},
        {"1\n", 36},
        {"1 2a\n", 36},
    };
    for (const auto& b : bad) {
        text_source s{b.text};
        // Each bad text is read into a freshly blanked table, so its problem depends only on its
        // own content.
        qv_fn_TableBlankOutAll(p, t);
        qv_table_read_text(p, t, 0, next_character, &s);
        EXPECT_EQ(p.take_problem(), (P{b.problem, t, 0, 0})) << b.text;
    }
}

TEST(Tables, DebuggingDisplaysOfBlankEntries) {
    table_process p;
    // Rows 9 and 0 are outside the five rows, and both print "No such row".
    qv_fn_TableRowDebug(p, kFinalQuestion, 9);
    EXPECT_EQ(qv_take_story_text(), "No such row\n");
    qv_fn_TableRowDebug(p, kFinalQuestion, 0);
    EXPECT_EQ(qv_take_story_text(), "No such row\n");

    // Clearing paragraph_printed first shows that the display sets it to 1.
    qv_write_variable(p, qv_var::paragraph_printed, 0);
    qv_fn_TableRowDebug(p, kLocale, 2);
    EXPECT_EQ(qv_take_story_text(), "(row 2)  | -- | -- |");
    EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_printed), 1);

    const int32_t t = p.scratch_table({{0, 110, 27, {kBlank, kBlank, kBlank}}});
    qv_write_variable(p, qv_var::paragraph_printed, 0);
    qv_fn_TableColumnDebug(p, t, 110);
    EXPECT_EQ(qv_take_story_text(), "--, --, --");
    EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_printed), 1);
}
