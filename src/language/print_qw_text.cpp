// Printing the word of a packed or constant text: a text literal or a text routine.
#include "image/image.h"
#include "io/print.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "values/text_values.h"

int32_t qv_ifn_PrintQWText(qv_process* proc, int32_t x) {
    if (x >= QV_FIRST_TEXT_ID && x <= QV_LAST_TEXT_ID)
        qv_print_C_string(proc, qv_texts[x - QV_FIRST_TEXT_ID]);
    else if (x >= QV_FIRST_ROUTINE && x <= QV_LAST_ROUTINE)
        return qv_call_0(proc, x);
    return x == qv_text::empty_text ? 0 : 1;
}
