// Tables in the memory image: the layout of tables and columns, the blank marker
// and blank bits, and the small accessors the table routines share.
//
// A table is a word array: word 0 the number of columns N, words 1..N the byte
// addresses of the column arrays. A column array holds the number of rows + 2, the
// column word (id in the low 9 bits, flags above), the byte offset of its blank
// bits in the blank-bits area (-1 for none), then the entries of rows 1 upwards.
#pragma once

#include <cstdint>

#include "runtime/process.h"

constexpr int32_t QV_BLANK_MARKER = static_cast<int32_t>(0xDEADCE11u);

constexpr int32_t QV_COL_ID_MASK = 0x1FF;
constexpr int32_t QV_COL_BLOCK_VALUES = 0x200;
constexpr int32_t QV_COL_EXCHANGEABLE = 0x400;
constexpr int32_t QV_COL_NO_BLANK_BITS = 0x800;
constexpr int32_t QV_COL_FIXED_ORDER = 0x1000;
constexpr int32_t QV_COL_TOPIC = 0x2000;
constexpr int32_t QV_COL_SIGNED = 0x4000;
constexpr int32_t QV_COL_REAL = 0x8000;

// Column numbers below this are numbers; from it on they are column ids.
constexpr int32_t QV_FIRST_COLUMN_ID = 100;

// The columns of the tables the program reads by column id.
namespace qv_column {
// The Table of Locale Priorities: the notable things of a locale and their priorities.
constexpr int32_t locale_thing = 105;
constexpr int32_t locale_priority = 106;
}  // namespace qv_column

// The number of columns of table t; table 0 has none.
int32_t qv_table_columns(qv_process* proc, int32_t t);
// The column array of column number c of t, or 0 when c is not in 1..N.
int32_t qv_table_column(qv_process* proc, int32_t t, int32_t c);
// The column number named by c (a number, or an id looked up without complaint);
// 0 when the table has no such column.
int32_t qv_table_column_number(qv_process* proc, int32_t t, int32_t c);
// The same, with problem 20 reported for a column the table lacks.
int32_t qv_table_column_number_complaining(qv_process* proc, int32_t t, int32_t c);

int32_t qv_column_word(qv_process* proc, int32_t column);
int32_t qv_column_flags(qv_process* proc, int32_t column);
int32_t qv_column_rows(qv_process* proc, int32_t column);
bool qv_column_has_row(qv_process* proc, int32_t column, int32_t r);
int32_t qv_column_entry(qv_process* proc, int32_t column, int32_t r);
void qv_set_column_entry(qv_process* proc, int32_t column, int32_t r, int32_t value);

// Blank bits: columns without them answer false and ignore changes.
bool qv_column_has_blank_bits(qv_process* proc, int32_t column);
bool qv_blank_bit(qv_process* proc, int32_t column, int32_t r);
void qv_set_blank_bit(qv_process* proc, int32_t column, int32_t r, bool set);

// Whether entry (column number c, row r) of t is blank: it holds the marker and
// CheckTableEntryIsBlank agrees.
bool qv_table_entry_blank(qv_process* proc, int32_t t, int32_t c, int32_t r);

// The kind of the values of a column id: a kind id, a kind descriptor's address,
// or 0 for none.
int32_t qv_table_column_kind(int32_t column_id);

// Reports run-time problem n with three parameters; returns the problem routine's
// result.
int32_t qv_table_problem(qv_process* proc, int32_t n, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0);

// Reads a table back from its text form, taking characters from `next` until it
// answers -1; the text-form reader behind TableRead. Returns 1.
using qv_character_source = int32_t (*)(qv_process* proc, void* context);
int32_t qv_table_read_text(qv_process* proc, int32_t t, int32_t file, qv_character_source next, void* context);
