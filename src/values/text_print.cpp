// Printing text values: saying a text, saying it with its first character in upper
// case, and the short description used by the debugging displays.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values/block_values.h"
#include "values/text_values.h"

// Constant and perishable texts also count as packed and go whole to PrintQWText, whose result is
// returned; a long block answers 1 when at least one character printed, 0 when null or empty.
int32_t qv_ifn_TEXT_TY_Say(qv_process* proc, int32_t text) {
    if (text == 0) return 0;
    if (qv_text_is_packed(proc, text)) return qv_fn_PrintQWText(proc, qv_read_word(proc, text, 1));
    const int32_t capacity = qv_fn_BlkValueLBCapacity(proc, text);
    if (capacity < 1) return 0;
    for (int32_t i = 0;; ++i) {
        const int32_t c = qv_fn_BlkValueRead(proc, text, i, 0);
        // A 0 in entry 0 means nothing was printed.
        if (c == 0) return i > 0 ? 1 : 0;
        qv_print_char(proc, c);
        // With capacity 3 holding abc, entry 2 prints and the loop stops here, there being no
        // ending 0.
        if (i + 1 == capacity) return 1;
    }
}

int32_t qv_ifn_TEXT_TY_Say_Capitalised(qv_process* proc, int32_t text) {
    // A fresh copy is capitalised, so the caller's text is never altered, and it is unpacked so
    // entry 0 can be rewritten.
    const int32_t copy = qv_fn_BlkValueCreate(proc, qv_kind::text, 0);
    if (text != 0) {
        qv_fn_BlkValueCopy(proc, copy, text);
        qv_fn_TEXT_TY_Temporarily_Transmute(proc, copy);
    }
    if (qv_fn_TEXT_TY_CharacterLength(proc, copy) == 0) {
        qv_fn_BlkValueFree(proc, copy);
        return 0;
    }
    int32_t c = qv_fn_BlkValueRead(proc, copy, 0, 0);
    // Codes of 64 and below are kept as they are.
    if (c > 64) c = qv_fn_CharToCase(proc, c, 1);
    qv_fn_BlkValueWrite(proc, copy, 0, c, 0);
    qv_fn_TEXT_TY_Say(proc, copy);
    qv_write_variable(proc, qv_var::paragraph_printed, 1);
    qv_fn_BlkValueFree(proc, copy);
    return 1;
}

int32_t qv_ifn_TEXT_TY_Debug(qv_process* proc, int32_t text) {
    // Constant and perishable both show as cp; an unknown format word shows as broken.
    switch (qv_read_word(proc, text, 0)) {
        case QV_TEXT_PACKED:
            qv_print_C_string(proc, " = p\"");
            qv_fn_PrintQWText(proc, qv_read_word(proc, text, 1));
            qv_print_C_string(proc, "\"");
            break;
        case QV_TEXT_UNPACKED:
            qv_print_C_string(proc, " = \"");
            qv_fn_TEXT_TY_Say(proc, text);
            qv_print_C_string(proc, "\"");
            break;
        case QV_TEXT_CONSTANT:
        case QV_TEXT_PERISHABLE:
            qv_print_C_string(proc, " = cp\"");
            qv_fn_PrintQWText(proc, qv_read_word(proc, text, 1));
            qv_print_C_string(proc, "\"");
            break;
        default: qv_print_C_string(proc, " broken?");
    }
    return 1;
}
