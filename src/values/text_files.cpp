// Texts in external files: the letter S, each character's code in decimal followed
// by a comma, then "0;". The story's file routines always fail before a cell is
// written or read, so reading a text back only leaves it empty.
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"

int32_t qv_ifn_TEXT_TY_WriteFile(qv_process* proc, int32_t text) {
    const int32_t format = qv_read_word(proc, text, 0);
    const int32_t old = qv_fn_TEXT_TY_Temporarily_Transmute(proc, text);
    const int32_t capacity = qv_fn_BlkValueLBCapacity(proc, text);
    qv_print_C_string(proc, "S");
    for (int32_t i = 0; i < capacity; ++i) {
        const int32_t ch = qv_fn_BlkValueRead(proc, text, i, 0);
        if (ch == 0) break;
        qv_print_decimal(proc, ch);
        qv_print_C_string(proc, ",");
    }
    qv_print_C_string(proc, "0;");
    qv_fn_TEXT_TY_Untransmute(proc, text, old, format);
    return 1;
}

int32_t qv_ifn_TEXT_TY_ReadFile(qv_process* proc, int32_t text, int32_t, int32_t) {
    qv_fn_TEXT_TY_Transmute(proc, text);
    qv_fn_BlkValueWrite(proc, text, 0, 0, 0);
    return text;
}
