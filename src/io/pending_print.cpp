// Stand-in for the style primitive until the Glk layer lands: the request goes to
// the process's stylist, as the real one's does. It is weak, so the Glk layer's own
// definition takes its place without further change.
#include "io/print.h"

__attribute__((weak)) void qv_styling(qv_process* proc, int32_t which, int32_t what) {
    proc->stylist(proc, which, what);
}
