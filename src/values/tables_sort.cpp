// Rearranging tables: exchanging rows, moving a row down, gathering wholly blank
// rows at the back, shuffling, and sorting the filled rows on one column through
// the sort engine with the table's own compare and swap routines.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "runtime/problems.h"
#include "values/tables.h"

namespace {

bool qv_rows_of_column(qv_process* proc, int32_t column, int32_t r1, int32_t r2) {
    return qv_column_has_row(proc, column, r1) && qv_column_has_row(proc, column, r2);
}

// Order of two distinct, non-blank entries of a column: 1 when x comes after y,
// else -1.
int32_t qv_entry_order(qv_process* proc, int32_t flags, int32_t x, int32_t y) {
    if ((flags & QV_COL_BLOCK_VALUES) != 0) {
        if (y == 0) return -1;
        if (x == 0) return 1;
        return qv_fn_BlkValueCompare(proc, y, x) < 0 ? 1 : -1;
    }
    if ((flags & QV_COL_REAL) != 0) {
        if (qv_opcode_jflt(proc, x, y) || qv_opcode_jfeq(proc, x, y, 0)) return -1;
        return 1;
    }
    if ((flags & QV_COL_SIGNED) != 0) return x > y ? 1 : -1;
    return static_cast<uint32_t>(x) > static_cast<uint32_t>(y) ? 1 : -1;
}

}  // namespace

// Exchanges the blank bits of rows r1 and r2 of column c.
int32_t qv_ifn_TableSwapBlankBits(qv_process* proc, int32_t t, int32_t r1, int32_t r2, int32_t c) {
    c = qv_table_column_number(proc, t, c);
    const int32_t column = qv_table_column(proc, t, c);
    if (c == 0 || !qv_column_has_blank_bits(proc, column) || !qv_rows_of_column(proc, column, r1, r2)) return 1;
    const bool b1 = qv_blank_bit(proc, column, r1), b2 = qv_blank_bit(proc, column, r2);
    if (b1 != b2) {
        qv_set_blank_bit(proc, column, r1, b2);
        qv_set_blank_bit(proc, column, r2, b1);
    }
    return 1;
}

int32_t qv_ifn_TableSwapRows(qv_process* proc, int32_t t, int32_t r1, int32_t r2) {
    if (r1 == r2) return 1;
    const int32_t n = qv_table_columns(proc, t);
    for (int32_t c = 1; c <= n; ++c) {
        const int32_t column = qv_table_column(proc, t, c);
        if (!qv_rows_of_column(proc, column, r1, r2)) continue;
        const int32_t a = qv_column_entry(proc, column, r1), b = qv_column_entry(proc, column, r2);
        qv_set_column_entry(proc, column, r1, b);
        qv_set_column_entry(proc, column, r2, a);
        if (a == QV_BLANK_MARKER || b == QV_BLANK_MARKER) qv_fn_TableSwapBlankBits(proc, t, r1, r2, c);
    }
    return 1;
}

// Moves the blank bit of row r1 to r2 and those of r1 + 1..r2 one row up.
int32_t qv_ifn_TableMoveBlankBitsDown(qv_process* proc, int32_t t, int32_t r1, int32_t r2, int32_t c) {
    c = qv_table_column_number(proc, t, c);
    const int32_t column = qv_table_column(proc, t, c);
    if (c == 0 || !qv_column_has_blank_bits(proc, column) || !qv_rows_of_column(proc, column, r1, r2)) return 1;
    const bool saved = qv_blank_bit(proc, column, r1);
    for (int32_t r = r1; r < r2; ++r) qv_set_blank_bit(proc, column, r, qv_blank_bit(proc, column, r + 1));
    qv_set_blank_bit(proc, column, r2, saved);
    return 1;
}

// Moves row r1 to r2 (r1 < r2) and rows r1 + 1..r2 one row up.
int32_t qv_ifn_TableMoveRowDown(qv_process* proc, int32_t t, int32_t r1, int32_t r2) {
    if (r1 >= r2) return 1;
    const int32_t n = qv_table_columns(proc, t);
    for (int32_t c = 1; c <= n; ++c) {
        const int32_t column = qv_table_column(proc, t, c);
        if (!qv_rows_of_column(proc, column, r1, r2)) continue;
        const int32_t saved = qv_column_entry(proc, column, r1);
        bool marker = saved == QV_BLANK_MARKER;
        for (int32_t r = r1; r < r2; ++r) {
            const int32_t moved = qv_column_entry(proc, column, r + 1);
            if (moved == QV_BLANK_MARKER) marker = true;
            qv_set_column_entry(proc, column, r, moved);
        }
        qv_set_column_entry(proc, column, r2, saved);
        if (marker) qv_fn_TableMoveBlankBitsDown(proc, t, r1, r2, c);
    }
    return 1;
}

// Moves the wholly blank rows of from..to behind the others, which keep their
// order; answers `to` less the number of wholly blank rows.
int32_t qv_ifn_TableMoveBlanksToBack(qv_process* proc, int32_t t, int32_t from, int32_t to) {
    if (to < from) return 1;
    int32_t blank = 0, first_blank = 0, last_filled = 0;
    for (int32_t r = from; r <= to; ++r) {
        if (qv_fn_TableRowIsBlank(proc, t, r)) {
            ++blank;
            if (first_blank == 0) first_blank = r;
        } else {
            last_filled = r;
        }
    }
    if (first_blank != 0 && last_filled != 0 && first_blank < last_filled) {
        qv_fn_TableMoveRowDown(proc, t, first_blank, last_filled);
        if (last_filled - 1 >= first_blank) qv_fn_TableMoveBlanksToBack(proc, t, first_blank, last_filled - 1);
    }
    return to - blank;
}

// Blank rows to the back, then a random order of the filled rows.
int32_t qv_ifn_TableShuffle(qv_process* proc, int32_t t) {
    const int32_t rows = qv_fn_TableRows(proc, t);
    if (qv_table_columns(proc, t) > 0 && rows > 0) qv_fn_TableMoveBlanksToBack(proc, t, 1, rows);
    const int32_t filled = qv_fn_TableFilledRows(proc, t);
    for (int32_t i = 2; i <= filled; ++i) {
        int32_t j = 0;
        qv_opcode_random(proc, i, &j);
        ++j;
        if (j != i) qv_fn_TableSwapRows(proc, t, i, j);
    }
    return 1;
}

// The sort comparison of rows r1 and r2 on column c. A blank entry sorts after
// every value in both directions; two blank entries put a wholly blank row last.
int32_t qv_ifn_TableCompareRows(qv_process* proc, int32_t t, int32_t c, int32_t r1, int32_t r2, int32_t dir) {
    c = qv_table_column_number(proc, t, c);
    const int32_t column = qv_table_column(proc, t, c);
    if (c == 0 || !qv_rows_of_column(proc, column, r1, r2)) return 0;
    const int32_t x = qv_column_entry(proc, column, r1), y = qv_column_entry(proc, column, r2);
    const bool blank1 = qv_table_entry_blank(proc, t, c, r1);
    const bool blank2 = qv_table_entry_blank(proc, t, c, r2);
    if (x == y && blank1 == blank2) {
        if (!blank1) return 0;
        const bool whole1 = qv_fn_TableRowIsBlank(proc, t, r1) != 0;
        const bool whole2 = qv_fn_TableRowIsBlank(proc, t, r2) != 0;
        if (whole1 && !whole2) return -dir;
        if (whole2 && !whole1) return dir;
        return 0;
    }
    if (blank1) return dir;
    if (blank2) return -dir;
    return qv_entry_order(proc, qv_column_flags(proc, column), x, y);
}

// Sorts the filled rows on column c (dir 1 ascending, -1 descending) with the given
// sort algorithm (0: the engine's choice).
int32_t qv_ifn_TableSort(qv_process* proc, int32_t t, int32_t c, int32_t dir, int32_t algorithm) {
    const int32_t n = qv_table_columns(proc, t);
    for (int32_t i = 1; i <= n; ++i) {
        if ((qv_column_flags(proc, qv_table_column(proc, t, i)) & QV_COL_FIXED_ORDER) != 0) {
            qv_table_problem(proc, qv_problem::table_fixed_order, t);
            return 1;
        }
    }
    c = qv_table_column_number(proc, t, c);
    const int32_t rows = qv_fn_TableRows(proc, t);
    const int32_t filled = rows > 0 ? qv_fn_TableMoveBlanksToBack(proc, t, 1, rows) : 1;
    qv_write_variable(proc, qv_var::sort_swap_routine, qv_id_TableSwapRows);
    qv_write_variable(proc, qv_var::sort_compare_routine, qv_id_TableCompareRows);
    qv_write_variable(proc, qv_var::sort_table, t);
    qv_write_variable(proc, qv_var::sort_column, c);
    qv_write_variable(proc, qv_var::sort_direction, dir);
    qv_fn_SortRange(proc, 0, filled, algorithm);
    return 1;
}
