/*
 * Prints a text literal from qv_texts by its id; other ids print nothing.
 */
#include "values/value_printing.h"

#include "image/image.h"
#include "io/print.h"

void qv_print_text_literal(qv_process* proc, int32_t id) {
    if (id < QV_FIRST_TEXT_ID || id > QV_LAST_TEXT_ID) return;
    qv_print_C_string(proc, qv_texts[id - QV_FIRST_TEXT_ID]);
}
