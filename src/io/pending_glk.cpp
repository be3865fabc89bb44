// Stand-in for the Glk layer until it lands: every Glk call stops the run.
#include <cstdio>
#include <cstdlib>

#include "io/console.h"
#include "io/miniglk.h"

struct qv_miniglk_data {
    int32_t unused;
};

qv_miniglk_data* qv_initialise_miniglk_data(qv_process*) {
    return static_cast<qv_miniglk_data*>(std::calloc(1, sizeof(qv_miniglk_data)));
}

void qv_initialise_miniglk(qv_process* proc) { proc->state.current_output_stream = 0; }

void qv_default_receiver(int32_t, uint16_t, const char*) {}

const char* qv_default_sender(int32_t) { return ""; }

void qv_default_stylist(qv_process*, int32_t, int32_t) {}

void qv_default_glk(qv_process* proc, int32_t selector, int32_t, int32_t*) {
    qv_fatal_message(proc, "Unimplemented Glk selector: %d.\n", selector);
}

// Stand-in for the print primitive until the Glk layer lands: the string's bytes go
// straight to standard output rather than through the current output stream.
#include "io/print.h"

void qv_print_C_string(qv_process*, const char* s) { std::fputs(s, stdout); }
