// External files. The story declares none, so every value names an unknown file:
// the tests answer false, reading answers the end of file, and every other operation
// reports the error and raises a run-time problem.
#include "io/print.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/problems.h"

int32_t qv_ifn_FileIO_Error(qv_process* proc, int32_t, int32_t message) {
    qv_print_C_string(proc, " *** Error on unknown file: ");
    qv_print_text_literal(proc, message);
    qv_print_C_string(proc, " ***\n");
    qv_fn_RunTimeProblem(proc, qv_problem::external_file, 0, 0, 0, 0, 0);
    return 0;
}

int32_t qv_ifn_FileIO_MarkReady(qv_process* proc, int32_t file) {
    return qv_fn_FileIO_Error(proc, file, qv_text::file_error_mark_ready);
}

int32_t qv_ifn_FileIO_Open(qv_process* proc, int32_t file) {
    return qv_fn_FileIO_Error(proc, file, qv_text::file_error_open);
}

int32_t qv_ifn_FileIO_Close(qv_process* proc, int32_t file) {
    return qv_fn_FileIO_Error(proc, file, qv_text::file_error_close);
}

int32_t qv_ifn_FileIO_PutC(qv_process* proc, int32_t file) {
    return qv_fn_FileIO_Error(proc, file, qv_text::file_error_put_char);
}

int32_t qv_ifn_FileIO_PrintLine(qv_process* proc, int32_t file) {
    return qv_fn_FileIO_Error(proc, file, qv_text::file_error_print_line);
}

int32_t qv_ifn_FileIO_PrintContents(qv_process* proc, int32_t file) {
    return qv_fn_FileIO_Error(proc, file, qv_text::file_error_print_contents);
}

int32_t qv_ifn_FileIO_PutContents(qv_process* proc, int32_t file) {
    return qv_fn_FileIO_Error(proc, file, qv_text::file_error_put_contents);
}

int32_t qv_ifn_FileIO_PutTable(qv_process* proc, int32_t file) {
    return qv_fn_FileIO_Error(proc, file, qv_text::file_error_write_table);
}

int32_t qv_ifn_FileIO_GetTable(qv_process* proc, int32_t file) {
    return qv_fn_FileIO_Error(proc, file, qv_text::file_error_read_table);
}
