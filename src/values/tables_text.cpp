// Tables as text: the plain text form written for a file and read back, and the
// debugging displays of a table, a row and a column.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "values/tables.h"

namespace {

bool qv_every_column_exchangeable(qv_process* proc, int32_t t) {
    const int32_t n = qv_table_columns(proc, t);
    for (int32_t c = 1; c <= n; ++c)
        if ((qv_column_flags(proc, qv_table_column(proc, t, c)) & QV_COL_EXCHANGEABLE) == 0) return false;
    return true;
}

int32_t qv_column_id(qv_process* proc, int32_t t, int32_t c) {
    return qv_column_word(proc, qv_table_column(proc, t, c)) & QV_COL_ID_MASK;
}

// The kind by which the entries of column c are written to a file: a descriptor
// stands for its constructor, and the bare term kind for numbers.
int32_t qv_file_kind(qv_process* proc, int32_t t, int32_t c) {
    int32_t kind = qv_table_column_kind(qv_column_id(proc, t, c));
    if (static_cast<uint32_t>(kind) > uint32_t(QV_LAST_KIND_ID)) kind = qv_read_word(proc, kind, 0);
    return kind == qv_kind::unknown_term ? qv_kind::number : kind;
}

// The debugging row line: "(row R)  |" then " entry |" per column.
void qv_print_row_line(qv_process* proc, int32_t t, int32_t r) {
    qv_print_C_string(proc, "(row ");
    qv_print_decimal(proc, r);
    qv_print_C_string(proc, ")  |");
    const int32_t n = qv_table_columns(proc, t);
    for (int32_t c = 1; c <= n; ++c) {
        qv_print_C_string(proc, " ");
        if (qv_table_entry_blank(proc, t, c, r)) {
            qv_print_C_string(proc, "-- ");
        } else {
            qv_fn_PrintKindValuePair(proc, qv_table_column_kind(qv_column_id(proc, t, c)),
                                     qv_column_entry(proc, qv_table_column(proc, t, c), r));
            qv_print_C_string(proc, " ");
        }
        qv_print_C_string(proc, "|");
    }
    qv_write_variable(proc, qv_var::paragraph_printed, 1);
}

// --- The reader of the text form ---------------------------------------------------

struct qv_table_reader {
    qv_process* proc;
    qv_character_source next;
    void* context;
    int32_t ch;
    void advance() { ch = next(proc, context); }
    void skip_spaces() {
        while (ch == ' ' || ch == '\t' || ch == '\r') advance();
    }
    void skip_blank_lines() {
        while (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') advance();
    }
    bool at_entry_end() const { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == -1; }
};

bool qv_is_digit(int32_t ch) { return ch >= '0' && ch <= '9'; }

// Reads one entry at (c, r) into the table; false (after the problem) when the
// text is not an entry.
bool qv_read_entry(qv_table_reader& in, int32_t t, int32_t file, int32_t c, int32_t r) {
    qv_process* proc = in.proc;
    bool negative = false;
    if (in.ch == '-') {
        in.advance();
        if (in.ch == '-') {  // "--": the entry stays blank
            in.advance();
            return true;
        }
        negative = true;
    }
    const int32_t column = qv_table_column(proc, t, c);
    const int32_t kind = qv_file_kind(proc, t, c);
    if ((qv_column_flags(proc, column) & QV_COL_BLOCK_VALUES) != 0 && !negative) {
        qv_fn_ForceTableEntryNonBlank(proc, t, c, r);
        const int32_t args[QV_ARGUMENT_WORDS] = {qv_column_entry(proc, column, r), file, in.ch, kind};
        if (qv_gen_call(proc, qv_id_BlkValueReadFromFile, args, 4) == 0) {
            qv_table_problem(proc, qv_problem::table_not_saved, t);
            return false;
        }
        while (!in.at_entry_end()) in.advance();
        return true;
    }
    if (!qv_is_digit(in.ch)) {
        qv_table_problem(proc, qv_problem::table_not_saved, t);
        return false;
    }
    uint32_t value = 0;
    while (qv_is_digit(in.ch)) {
        value = value * 10u + static_cast<uint32_t>(in.ch - '0');
        in.advance();
    }
    if (!in.at_entry_end()) {
        qv_table_problem(proc, qv_problem::table_not_saved, t);
        return false;
    }
    qv_fn_ForceTableEntryNonBlank(proc, t, c, r);
    qv_set_column_entry(proc, column, r, static_cast<int32_t>(negative ? 0u - value : value));
    return true;
}

int32_t qv_file_character(qv_process* proc, void* context) {
    return qv_call_1(proc, qv_id_FileIO_GetC, *static_cast<int32_t*>(context));
}

}  // namespace

// Reads the text form written by TablePrint into a table already blanked out: an
// optional header line "! ...", then one line per row with an entry or "--" for
// each column. More rows or columns than the table holds is problem 35; anything
// else that is not the text form, problem 36.
int32_t qv_table_read_text(qv_process* proc, int32_t t, int32_t file, qv_character_source next, void* context) {
    qv_table_reader in{proc, next, context, 0};
    in.advance();
    if (in.ch == '!') {
        while (in.ch != '\n' && in.ch != -1) in.advance();
    }
    const int32_t rows = qv_fn_TableRows(proc, t);
    const int32_t columns = qv_table_columns(proc, t);
    for (int32_t r = 1;; ++r) {
        in.skip_blank_lines();
        if (in.ch == -1) return 1;
        if (r > rows) return qv_table_problem(proc, qv_problem::table_too_small, t);
        for (int32_t c = 1; c <= columns; ++c) {
            in.skip_spaces();
            if (in.ch == '\n' || in.ch == -1) return qv_table_problem(proc, qv_problem::table_not_saved, t);
            if (!qv_read_entry(in, t, file, c, r)) return 1;
        }
        in.skip_spaces();
        if (in.ch != '\n' && in.ch != -1) return qv_table_problem(proc, qv_problem::table_too_small, t);
    }
}

// Writes the text form of t on the current output stream: the header "! name (n)",
// then one line per row, blank rows gathered at the back and left out. Answers 0,
// or 1 without writing when a column cannot be exchanged.
int32_t qv_ifn_TablePrint(qv_process* proc, int32_t t) {
    if (!qv_every_column_exchangeable(proc, t)) return 1;
    const int32_t rows = qv_fn_TableRows(proc, t);
    const int32_t count = rows > 0 ? qv_fn_TableMoveBlanksToBack(proc, t, 1, rows) : 1;
    qv_print_C_string(proc, "! ");
    qv_fn_PrintTableName(proc, t);
    qv_print_C_string(proc, " (");
    qv_print_decimal(proc, count);
    qv_print_C_string(proc, ")\n");
    const int32_t n = qv_table_columns(proc, t);
    for (int32_t r = 1; r <= count; ++r) {
        for (int32_t c = 1; c <= n; ++c) {
            if (qv_table_entry_blank(proc, t, c, r)) {
                qv_print_C_string(proc, "-- ");
                continue;
            }
            const int32_t v = qv_column_entry(proc, qv_table_column(proc, t, c), r);
            if (qv_fn_BlkValueWriteToFile(proc, v, qv_file_kind(proc, t, c)) == 0) qv_print_decimal(proc, v);
            qv_print_C_string(proc, " ");
        }
        qv_print_C_string(proc, "\n");
    }
    return 0;
}

// Blanks the table out and reads its entries from the file.
int32_t qv_ifn_TableRead(qv_process* proc, int32_t t, int32_t file) {
    if (!qv_every_column_exchangeable(proc, t)) return qv_table_problem(proc, qv_problem::table_unstable, t);
    if (qv_table_columns(proc, t) == 0 || qv_fn_TableRows(proc, t) == 0)
        return qv_table_problem(proc, qv_problem::table_too_small, t);
    qv_fn_TableBlankOutAll(proc, t);
    qv_table_read_text(proc, t, file, qv_file_character, &file);
    return 1;
}

int32_t qv_ifn_TableDebug(qv_process* proc, int32_t t) {
    qv_fn_PrintTableName(proc, t);
    qv_print_C_string(proc, "\n");
    const int32_t rows = qv_fn_TableRows(proc, t);
    for (int32_t r = 1; r <= rows; ++r) {
        qv_print_row_line(proc, t, r);
        qv_print_C_string(proc, "\n");
    }
    return 1;
}

int32_t qv_ifn_TableRowDebug(qv_process* proc, int32_t t, int32_t r) {
    if (r < 1 || r > qv_fn_TableRows(proc, t)) {
        qv_print_C_string(proc, "No such row\n");
        return 1;
    }
    qv_print_row_line(proc, t, r);
    return 1;
}

// The entries of column c from row 1, "--" for a blank one, separated by ", ".
int32_t qv_ifn_TableColumnDebug(qv_process* proc, int32_t t, int32_t c) {
    c = qv_table_column_number(proc, t, c);
    if (c == 0) return 1;
    const int32_t column = qv_table_column(proc, t, c);
    const int32_t kind = qv_table_column_kind(qv_column_id(proc, t, c));
    const int32_t rows = qv_fn_TableRows(proc, t);
    for (int32_t r = 1; r <= rows; ++r) {
        if (r > 1) qv_print_C_string(proc, ", ");
        if (qv_table_entry_blank(proc, t, c, r)) {
            qv_print_C_string(proc, "--");
        } else {
            qv_fn_PrintKindValuePair(proc, kind, qv_column_entry(proc, column, r));
        }
    }
    qv_write_variable(proc, qv_var::paragraph_printed, 1);
    return 1;
}
