// The status window drawn from a table: one line per row, with the texts of three
// columns at the left edge, in the centre and near the right edge.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/problems.h"

namespace {

constexpr int32_t kColumnLeft = 107;
constexpr int32_t kColumnCentre = 108;
constexpr int32_t kColumnRight = 109;
constexpr int32_t kShortBlockBytes = 8;  // one text's short block

void say_entry(qv_process* proc, int32_t table, int32_t column, int32_t row) {
    set_var(proc, qv_var::paragraph_printed, 1);
    set_var(proc, qv_var::paragraph_flags, var(proc, qv_var::paragraph_flags) & ~qv_para::content_expected);
    qv_fn_TEXT_TY_Say(proc, qv_fn_TableLookUpEntry(proc, table, column, row));
}

}  // namespace

// Draws the table; the centre texts are copied into the text whose short block is
// at the block-value stack pointer, which the caller has made.
int32_t qv_ifn_fill_status_bar_with_table_body(qv_process* proc, int32_t table, int32_t, int32_t, int32_t fourth,
                                               int32_t fifth) {
    qv_fn_DeepStatus(proc, qv_fn_TableRows(proc, table));
    qv_push(proc, fourth);
    qv_push(proc, fifth);
    int32_t line = 1;
    for (int32_t row = 1; row <= qv_fn_TableRows(proc, table); ++row, ++line) {
        qv_fn_VM_MoveCursorInStatusLine(proc, line, 1);
        if (qv_fn_ExistsTableLookUpEntry(proc, table, kColumnLeft, row) != 0) say_entry(proc, table, kColumnLeft, row);
        if (qv_fn_ExistsTableLookUpEntry(proc, table, kColumnCentre, row) != 0) {
            const int32_t copy = var(proc, qv_var::block_value_stack_pointer);
            qv_fn_BlkValueCopy(proc, copy, qv_fn_TableLookUpEntry(proc, table, kColumnCentre, row));
            qv_fn_CenterPrint(proc, copy, line);
        }
        if (qv_fn_ExistsTableLookUpEntry(proc, table, kColumnRight, row) != 0) {
            qv_fn_VM_MoveCursorInStatusLine(proc, line,
                                            qv_fn_VM_ScreenWidth(proc) - var(proc, qv_var::right_alignment_depth));
            say_entry(proc, table, kColumnRight, row);
        }
    }
    qv_pull(proc);
    qv_pull(proc);
    return 0;
}

// The phrase: one temporary text on the block-value stack for the drawing.
int32_t qv_ifn_fill_status_bar_with_table(qv_process* proc, int32_t table) {
    qv_push(proc, var(proc, qv_var::block_value_stack_pointer));
    const int64_t frame = int64_t(var(proc, qv_var::block_value_stack_pointer)) - kShortBlockBytes;
    if (frame < qv_addr::block_value_stack) {
        qv_fn_RunTimeProblem(proc, qv_problem::out_of_memory);
        qv_fatal_exit(proc);
    }
    set_var(proc, qv_var::block_value_stack_pointer, static_cast<int32_t>(frame));
    qv_fn_BlkValueCreate(proc, qv_kind::text, static_cast<int32_t>(frame));
    const int32_t result = qv_fn_fill_status_bar_with_table_body(proc, table, 0, 0, 0, 0);
    if (var(proc, qv_var::block_value_stack_pointer) != 0)
        qv_fn_BlkValueFree(proc, var(proc, qv_var::block_value_stack_pointer));
    set_var(proc, qv_var::block_value_stack_pointer, qv_pull(proc));
    return result;
}
