// Table look-ups: entries by column and row, rows by corresponding values, the
// existence tests that never complain, and the walk through a column in value order.
#include "values/tables.h"

#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "runtime/problems.h"

namespace {

// Access modes of the look-ups.
constexpr int32_t kRead = 0;
constexpr int32_t kStore = 1;
constexpr int32_t kIncrease = 2;
constexpr int32_t kDecrease = 3;
constexpr int32_t kBlank = 4;
constexpr int32_t kMakeNonBlankAndRead = 5;

enum class qv_match { plain, block, topic };

qv_match qv_match_of(int32_t flags) {
    if ((flags & QV_COL_TOPIC) != 0) return qv_match::topic;
    if ((flags & QV_COL_BLOCK_VALUES) != 0) return qv_match::block;
    return qv_match::plain;
}

bool qv_block_values_equal(qv_process* proc, int32_t e, int32_t v) {
    if (e == 0 || v == 0) return e == v;
    return qv_fn_BlkValueCompare(proc, e, v) == 0;
}

// Whether entry e matches v: a topic routine accepting the snippet v, equal block
// values, or equal words.
bool qv_entry_matches(qv_process* proc, qv_match how, int32_t e, int32_t v) {
    switch (how) {
        case qv_match::topic: return qv_call_2(proc, e, qv_div(proc, v, 100), qv_mod(proc, v, 100)) != -1;
        case qv_match::block: return qv_block_values_equal(proc, e, v);
        case qv_match::plain: break;
    }
    return e == v;
}

// Applies a writing mode to entry (c, r), a row of the column; modes 1 to 4 answer
// 0, mode 5 the entry, any other mode 0 without a change.
int32_t qv_apply_write_mode(qv_process* proc, int32_t t, int32_t c, int32_t r, int32_t mode, int32_t value) {
    if (mode == kBlank) {
        qv_fn_ForceTableEntryBlank(proc, t, c, r);
        return 0;
    }
    if (mode != kStore && mode != kIncrease && mode != kDecrease && mode != kMakeNonBlankAndRead) return 0;
    qv_fn_ForceTableEntryNonBlank(proc, t, c, r);
    const int32_t column = qv_table_column(proc, t, c);
    const uint32_t entry = static_cast<uint32_t>(qv_column_entry(proc, column, r));
    switch (mode) {
        case kStore: qv_set_column_entry(proc, column, r, value); break;
        case kIncrease: qv_set_column_entry(proc, column, r, static_cast<int32_t>(entry + uint32_t(value))); break;
        case kDecrease: qv_set_column_entry(proc, column, r, static_cast<int32_t>(entry - uint32_t(value))); break;
        default: return static_cast<int32_t>(entry);
    }
    return 0;
}

// The value order of a column: signed, by block-value comparison (the null value
// above all others), or unsigned.
int32_t qv_column_order(qv_process* proc, int32_t flags, int32_t a, int32_t b) {
    if ((flags & QV_COL_BLOCK_VALUES) != 0) {
        if (a == 0 || b == 0) return (a == 0 ? 1 : 0) - (b == 0 ? 1 : 0);
        return qv_fn_BlkValueCompare(proc, a, b);
    }
    if ((flags & QV_COL_SIGNED) != 0) return a < b ? -1 : (a > b ? 1 : 0);
    const uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    return ua < ub ? -1 : (ua > ub ? 1 : 0);
}

}  // namespace

// Entry (c, r) in the given mode. A row outside the table is problem 22: a read
// goes on with row 1, any other access is dropped. A missing column (problem 20)
// drops the access too.
int32_t qv_ifn_TableLookUpEntry(qv_process* proc, int32_t t, int32_t c, int32_t r, int32_t mode, int32_t value) {
    if (t == 0) return qv_table_problem(proc, qv_problem::no_table);
    c = qv_table_column_number_complaining(proc, t, c);
    if (c == 0) return 0;
    const int32_t column = qv_table_column(proc, t, c);
    if (r < 1 || r > qv_fn_TableRows(proc, t)) {
        qv_table_problem(proc, qv_problem::table_no_such_row, t, r);
        if (mode != kRead) return 0;
        r = 1;
    }
    if (!qv_column_has_row(proc, column, r)) return 0;
    if (mode == kRead) {
        const int32_t w = qv_column_entry(proc, column, r);
        if (w != QV_BLANK_MARKER) return w;
        if (qv_fn_CheckTableEntryIsBlank(proc, t, c, r)) {
            qv_table_problem(proc, qv_problem::table_no_such_entry, t, c, r);
            return 0;
        }
        return w;
    }
    return qv_apply_write_mode(proc, t, c, r, mode, value);
}

int32_t qv_ifn_ExistsTableLookUpEntry(qv_process* proc, int32_t t, int32_t c, int32_t r) {
    c = qv_table_column_number(proc, t, c);
    if (c == 0) return 0;
    if (r <= 0 || r > qv_fn_TableRows(proc, t)) return 0;
    const int32_t column = qv_table_column(proc, t, c);
    if (!qv_column_has_row(proc, column, r)) return 0;
    if (qv_column_entry(proc, column, r) != QV_BLANK_MARKER) return 1;
    return qv_fn_CheckTableEntryIsBlank(proc, t, c, r) ? 0 : 1;
}

// The first row whose entry in column c matches v. With none, problem 21 and row 0,
// which the writing routines leave alone.
int32_t qv_ifn_TableRowCorr(qv_process* proc, int32_t t, int32_t c, int32_t v) {
    c = qv_table_column_number_complaining(proc, t, c);
    if (c == 0) return 0;
    const int32_t column = qv_table_column(proc, t, c);
    const int32_t rows = qv_column_rows(proc, column);
    const bool block = (qv_column_flags(proc, column) & QV_COL_BLOCK_VALUES) != 0;
    for (int32_t r = 1; r <= rows; ++r) {
        const int32_t e = qv_column_entry(proc, column, r);
        if (block) {
            if (qv_table_entry_blank(proc, t, c, r)) continue;
            if (qv_block_values_equal(proc, e, v)) return r;
        } else if (v == QV_BLANK_MARKER) {
            if (e == QV_BLANK_MARKER && !qv_fn_CheckTableEntryIsBlank(proc, t, c, r)) return r;
        } else if (e == v) {
            return r;
        }
    }
    qv_table_problem(proc, qv_problem::table_no_correspondence, t);
    return 0;
}

int32_t qv_ifn_ExistsTableRowCorr(qv_process* proc, int32_t t, int32_t c, int32_t v) {
    c = qv_table_column_number(proc, t, c);
    if (c == 0) return 0;
    const int32_t column = qv_table_column(proc, t, c);
    const qv_match how = qv_match_of(qv_column_flags(proc, column));
    const int32_t rows = qv_column_rows(proc, column);
    for (int32_t r = 1; r <= rows; ++r) {
        if (qv_table_entry_blank(proc, t, c, r)) continue;
        if (qv_entry_matches(proc, how, qv_column_entry(proc, column, r), v)) return r;
    }
    return 0;
}

// In the first row whose c2 entry matches v, applies the mode to the c1 entry (a
// read takes the first such row with a value in c1). No such row: problem 21, 1.
int32_t qv_ifn_TableLookUpCorr(qv_process* proc, int32_t t, int32_t c1, int32_t c2, int32_t v, int32_t mode,
                               int32_t value) {
    c1 = qv_table_column_number_complaining(proc, t, c1);
    if (c1 == 0) return 1;
    c2 = qv_table_column_number_complaining(proc, t, c2);
    if (c2 == 0) return 1;
    const int32_t key_column = qv_table_column(proc, t, c2);
    const int32_t value_column = qv_table_column(proc, t, c1);
    const qv_match how = qv_match_of(qv_column_flags(proc, key_column));
    const int32_t rows = qv_column_rows(proc, key_column);
    for (int32_t r = 1; r <= rows; ++r) {
        if (qv_table_entry_blank(proc, t, c2, r)) continue;
        if (!qv_entry_matches(proc, how, qv_column_entry(proc, key_column, r), v)) continue;
        if (!qv_column_has_row(proc, value_column, r)) break;
        if (mode == kRead) {
            const int32_t w = qv_column_entry(proc, value_column, r);
            if (w == QV_BLANK_MARKER && qv_fn_CheckTableEntryIsBlank(proc, t, c1, r)) continue;
            return w;
        }
        return qv_apply_write_mode(proc, t, c1, r, mode, value);
    }
    qv_table_problem(proc, qv_problem::table_no_correspondence, t);
    return 1;
}

int32_t qv_ifn_ExistsTableLookUpCorr(qv_process* proc, int32_t t, int32_t c1, int32_t c2, int32_t v) {
    c1 = qv_table_column_number(proc, t, c1);
    c2 = qv_table_column_number(proc, t, c2);
    if (c1 == 0 || c2 == 0) return 0;
    const int32_t key_column = qv_table_column(proc, t, c2);
    const qv_match how = qv_match_of(qv_column_flags(proc, key_column));
    const int32_t rows = qv_column_rows(proc, key_column);
    for (int32_t r = 1; r <= rows; ++r) {
        if (qv_table_entry_blank(proc, t, c1, r) || qv_table_entry_blank(proc, t, c2, r)) continue;
        if (qv_entry_matches(proc, how, qv_column_entry(proc, key_column, r), v)) return 1;
    }
    return 0;
}

// The row after `row` in the value order of column c (dir 1 ascending, -1
// descending; equal values by row number); row 0 asks for the first. 0 when no row
// follows.
int32_t qv_ifn_TableNextRow(qv_process* proc, int32_t t, int32_t c, int32_t row, int32_t dir) {
    c = qv_table_column_number(proc, t, c);
    if (c == 0) return 0;
    const int32_t column = qv_table_column(proc, t, c);
    const int32_t flags = qv_column_flags(proc, column);
    const int32_t rows = qv_fn_TableRows(proc, t);
    if (row != 0 && !qv_column_has_row(proc, column, row)) return 0;
    const int32_t v = row != 0 ? qv_column_entry(proc, column, row) : 0;
    const bool descending = dir < 0;

    int32_t best = 0, best_value = 0;
    for (int32_t k = 1; k <= rows; ++k) {
        const int32_t i = descending ? rows + 1 - k : k;
        if (!qv_column_has_row(proc, column, i) || qv_table_entry_blank(proc, t, c, i)) continue;
        const int32_t e = qv_column_entry(proc, column, i);
        if (row != 0) {
            int32_t order = qv_column_order(proc, flags, e, v);
            if (descending) order = -order;
            const bool after = order > 0 || (order == 0 && (descending ? i < row : i > row));
            if (!after) continue;
        }
        if (best != 0) {
            const int32_t order = qv_column_order(proc, flags, e, best_value);
            if (descending ? order <= 0 : order >= 0) continue;
        }
        best = i;
        best_value = e;
    }
    return best;
}
