// Tables: finding columns, counting rows, blank entries and blank rows, blanking
// out, and choosing a random filled row.
//
// A write never lands outside its column: the routines that change entries leave a
// row outside 1..rows (and a column the table lacks) alone, so a row number that a
// failed look-up handed back cannot damage the table.
#include "values/tables.h"

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "runtime/problems.h"

namespace {

constexpr int32_t kColumnHeaderWords = 2;  // the column word and the blank-bits offset

// Kinds of the table columns, by column id.
constexpr int32_t kRuleColumnKind = qv_addr::token_kind_descriptors;        // rule, [66, 2, 49, 75]
constexpr int32_t kActivityColumnKind = qv_addr::kind_activity_on_objects;  // [68, 1, 32]

struct qv_column_kind_entry {
    int32_t id;
    int32_t kind;
};

// clang-format off
constexpr qv_column_kind_entry kColumnKinds[] = {
    {100, qv_kind::text},       {101, qv_kind::truth_state}, {102, qv_kind::topic}, {103, kRuleColumnKind},
    {104, kActivityColumnKind}, {105, qv_kind::object}, {106, qv_kind::number}, {107, qv_kind::text},
    {108, qv_kind::text},       {109, qv_kind::text},
};
// clang-format on

// The byte holding the blank bit of row r.
int32_t qv_blank_bit_byte(qv_process* proc, int32_t column, int32_t r) {
    return qv_addr::table_blank_bits + qv_read_word(proc, column, 2) + (r - 1) / 8;
}

}  // namespace

// --- Layout accessors ------------------------------------------------------------

int32_t qv_table_columns(qv_process* proc, int32_t t) { return t == 0 ? 0 : qv_read_word(proc, t, 0); }

int32_t qv_table_column(qv_process* proc, int32_t t, int32_t c) {
    if (c < 1 || c > qv_table_columns(proc, t)) return 0;
    return qv_read_word(proc, t, c);
}

int32_t qv_table_column_number(qv_process* proc, int32_t t, int32_t c) {
    if (c >= QV_FIRST_COLUMN_ID) return qv_fn_TableFindCol(proc, t, c, 0);
    return qv_table_column(proc, t, c) != 0 ? c : 0;
}

int32_t qv_table_column_number_complaining(qv_process* proc, int32_t t, int32_t c) {
    if (c >= QV_FIRST_COLUMN_ID) return qv_fn_TableFindCol(proc, t, c, 1);
    if (qv_table_column(proc, t, c) != 0) return c;
    qv_table_problem(proc, qv_problem::table_no_such_column, t);
    return 0;
}

int32_t qv_column_word(qv_process* proc, int32_t column) { return qv_read_word(proc, column, 1); }

int32_t qv_column_flags(qv_process* proc, int32_t column) { return qv_column_word(proc, column) & ~QV_COL_ID_MASK; }

int32_t qv_column_rows(qv_process* proc, int32_t column) { return qv_read_word(proc, column, 0) - kColumnHeaderWords; }

bool qv_column_has_row(qv_process* proc, int32_t column, int32_t r) {
    return column != 0 && r >= 1 && r <= qv_column_rows(proc, column);
}

int32_t qv_column_entry(qv_process* proc, int32_t column, int32_t r) {
    return qv_read_word(proc, column, r + kColumnHeaderWords);
}

void qv_set_column_entry(qv_process* proc, int32_t column, int32_t r, int32_t value) {
    qv_write_word(proc, column, r + kColumnHeaderWords, value);
}

bool qv_column_has_blank_bits(qv_process* proc, int32_t column) {
    return (qv_column_flags(proc, column) & QV_COL_NO_BLANK_BITS) == 0 && qv_read_word(proc, column, 2) >= 0;
}

bool qv_blank_bit(qv_process* proc, int32_t column, int32_t r) {
    if (!qv_column_has_blank_bits(proc, column) || r < 1) return false;
    const int32_t mask = qv_read_byte(proc, qv_addr::bit_masks + (r - 1) % 8);
    return (qv_read_byte(proc, qv_blank_bit_byte(proc, column, r)) & mask) != 0;
}

void qv_set_blank_bit(qv_process* proc, int32_t column, int32_t r, bool set) {
    if (!qv_column_has_blank_bits(proc, column) || r < 1) return;
    const int32_t address = qv_blank_bit_byte(proc, column, r);
    const int32_t bits = qv_read_byte(proc, address);
    if (set) {
        qv_write_byte(proc, address, bits | qv_read_byte(proc, qv_addr::bit_masks + (r - 1) % 8));
    } else {
        qv_write_byte(proc, address, bits & qv_read_byte(proc, qv_addr::inverse_bit_masks + (r - 1) % 8));
    }
}

bool qv_table_entry_blank(qv_process* proc, int32_t t, int32_t c, int32_t r) {
    const int32_t column = qv_table_column(proc, t, c);
    if (!qv_column_has_row(proc, column, r)) return true;
    if (qv_column_entry(proc, column, r) != QV_BLANK_MARKER) return false;
    // The marker: blank unless the column's blank bits say the row holds that value
    // (what CheckTableEntryIsBlank decides for a column found by its number).
    return !qv_column_has_blank_bits(proc, column) || qv_blank_bit(proc, column, r);
}

int32_t qv_table_column_kind(int32_t column_id) {
    for (const qv_column_kind_entry& e : kColumnKinds)
        if (e.id == column_id) return e.kind;
    return 0;
}

int32_t qv_table_problem(qv_process* proc, int32_t n, int32_t p1, int32_t p2, int32_t p3) {
    const int32_t args[QV_ARGUMENT_WORDS] = {n, p1, p2, p3, 0, 0};
    return qv_gen_call(proc, qv_id_RunTimeProblem, args, 6);
}

// --- Columns and rows ------------------------------------------------------------

// The number of the first column whose id is `id`; 0 if none (problem 20 when
// asked to complain).
int32_t qv_ifn_TableFindCol(qv_process* proc, int32_t t, int32_t id, int32_t complain) {
    const int32_t n = qv_table_columns(proc, t);
    for (int32_t c = 1; c <= n; ++c)
        if ((qv_column_word(proc, qv_read_word(proc, t, c)) & QV_COL_ID_MASK) == id) return c;
    if (complain != 0) qv_table_problem(proc, qv_problem::table_no_such_column, t);
    return 0;
}

// The row count, read from the first column.
int32_t qv_ifn_TableRows(qv_process* proc, int32_t t) {
    const int32_t first = t == 0 ? 0 : qv_read_word(proc, t, 1);
    if (first == 0) return 0;
    return qv_column_rows(proc, first);
}

// --- Blank entries ---------------------------------------------------------------

// Whether an entry holding the blank marker is blank. A column the table lacks
// counts as blank, and so does a row outside the column.
int32_t qv_ifn_CheckTableEntryIsBlank(qv_process* proc, int32_t t, int32_t c, int32_t r) {
    c = qv_table_column_number(proc, t, c);
    if (c == 0) return 1;
    const int32_t column = qv_table_column(proc, t, c);
    if (!qv_column_has_row(proc, column, r)) return 1;
    if (qv_column_entry(proc, column, r) != QV_BLANK_MARKER) {
        qv_print_C_string(proc, "*** CTEIB on nonblank value ");
        qv_print_decimal(proc, t);
        qv_print_C_string(proc, " ");
        qv_print_decimal(proc, c);
        qv_print_C_string(proc, " ");
        qv_print_decimal(proc, r);
        qv_print_C_string(proc, " ***\n");
    }
    if (!qv_column_has_blank_bits(proc, column)) return 1;
    return qv_blank_bit(proc, column, r) ? 1 : 0;
}

int32_t qv_ifn_ForceTableEntryBlank(qv_process* proc, int32_t t, int32_t c, int32_t r) {
    c = qv_table_column_number(proc, t, c);
    const int32_t column = qv_table_column(proc, t, c);
    if (!qv_column_has_row(proc, column, r)) return 1;
    const int32_t entry = qv_column_entry(proc, column, r);
    if ((qv_column_flags(proc, column) & QV_COL_BLOCK_VALUES) != 0 && entry != 0 && entry != QV_BLANK_MARKER)
        qv_fn_BlkValueFree(proc, entry);
    qv_set_column_entry(proc, column, r, QV_BLANK_MARKER);
    qv_set_blank_bit(proc, column, r, true);
    return 1;
}

// Makes an entry non-blank before a value is written into it; a blank entry of a
// block-valued column gets a fresh value of the column's kind.
int32_t qv_ifn_ForceTableEntryNonBlank(qv_process* proc, int32_t t, int32_t c, int32_t r) {
    c = qv_table_column_number(proc, t, c);
    const int32_t column = qv_table_column(proc, t, c);
    if (!qv_column_has_row(proc, column, r)) return 1;
    const int32_t word = qv_column_word(proc, column);
    if ((word & QV_COL_NO_BLANK_BITS) != 0) return 1;
    const int32_t entry = qv_column_entry(proc, column, r);
    if ((word & QV_COL_BLOCK_VALUES) != 0 && (entry == 0 || entry == QV_BLANK_MARKER)) {
        const int32_t kind = qv_table_column_kind(word & QV_COL_ID_MASK);
        if (kind != 0) qv_set_column_entry(proc, column, r, qv_fn_BlkValueCreate(proc, kind, 0));
    }
    qv_set_blank_bit(proc, column, r, false);
    return 1;
}

// --- Blank rows ------------------------------------------------------------------

int32_t qv_ifn_TableRowIsBlank(qv_process* proc, int32_t t, int32_t r) {
    const int32_t n = qv_table_columns(proc, t);
    for (int32_t c = 1; c <= n; ++c)
        if (!qv_table_entry_blank(proc, t, c, r)) return 0;
    return 1;
}

int32_t qv_ifn_TableBlankRows(qv_process* proc, int32_t t) {
    const int32_t rows = qv_fn_TableRows(proc, t);
    int32_t blank = 0;
    for (int32_t r = 1; r <= rows; ++r)
        if (qv_fn_TableRowIsBlank(proc, t, r)) ++blank;
    return blank;
}

int32_t qv_ifn_TableFilledRows(qv_process* proc, int32_t t) {
    return qv_fn_TableRows(proc, t) - qv_fn_TableBlankRows(proc, t);
}

// The first wholly blank row. With none left, problem 25 and row 0, which names no
// row, so a write meant for the new row goes nowhere.
int32_t qv_ifn_TableBlankRow(qv_process* proc, int32_t t) {
    const int32_t rows = qv_fn_TableRows(proc, t);
    for (int32_t r = 1; r <= rows; ++r)
        if (qv_fn_TableRowIsBlank(proc, t, r)) return r;
    qv_table_problem(proc, qv_problem::table_no_blank_row, t);
    return 0;
}

// A filled row, each with the same chance; problem 26 and row 1 when all are blank.
int32_t qv_ifn_TableRandomRow(qv_process* proc, int32_t t) {
    const int32_t filled = qv_fn_TableFilledRows(proc, t);
    if (filled == 0) {
        qv_table_problem(proc, qv_problem::table_no_filled_row, t);
        return 1;
    }
    int32_t k = 1;
    if (filled > 1) {
        qv_opcode_random(proc, filled, &k);
        ++k;
    }
    const int32_t rows = qv_fn_TableRows(proc, t);
    for (int32_t r = 1; r <= rows; ++r) {
        if (qv_fn_TableRowIsBlank(proc, t, r)) continue;
        if (--k == 0) return r;
    }
    return 1;
}

// --- Blanking out ----------------------------------------------------------------

int32_t qv_ifn_TableBlankOutRow(qv_process* proc, int32_t t, int32_t r) {
    if (t == 0) return qv_table_problem(proc, qv_problem::table_blank_out_no_table, 0);
    const int32_t n = qv_table_columns(proc, t);
    for (int32_t c = 1; c <= n; ++c) qv_fn_ForceTableEntryBlank(proc, t, c, r);
    return 1;
}

int32_t qv_ifn_TableBlankOutColumn(qv_process* proc, int32_t t, int32_t c) {
    if (t == 0) return qv_table_problem(proc, qv_problem::table_blank_out_no_table, 0);
    const int32_t rows = qv_fn_TableRows(proc, t);
    for (int32_t r = 1; r <= rows; ++r) qv_fn_ForceTableEntryBlank(proc, t, c, r);
    return 1;
}

int32_t qv_ifn_TableBlankOutAll(qv_process* proc, int32_t t) {
    if (t == 0) return qv_table_problem(proc, qv_problem::table_blank_out_no_table, 0);
    const int32_t rows = qv_fn_TableRows(proc, t);
    const int32_t n = qv_table_columns(proc, t);
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= n; ++c) qv_fn_ForceTableEntryBlank(proc, t, c, r);
    return 1;
}
