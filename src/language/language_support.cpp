// Small helpers shared by the language routines.
#include "language/language.h"

#include "qv_names.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "values/text_values.h"

// Takes word r - 1 of the current-texts table and steps back eight bytes, so r = 3 reads word 2
// and subtracts 8.
int32_t qv_response_value(qv_process* proc, int32_t r) {
    return qv_read_word(proc, qv_addr::response_texts, r - 1) - 8;
}

void qv_give(qv_process* proc, int32_t o, int32_t p, bool on) { qv_write_prop_value(proc, o, p, on ? 1 : 0); }
