// Stand-ins for the character, number and style primitives until the Glk layer
// lands: characters go straight to standard output as UTF-8. They are weak, so
// the Glk layer's own definitions take their place without further change.
#include <cstdio>

#include "io/print.h"

__attribute__((weak)) void qv_print_char(qv_process*, int32_t c) {
    if (c == 13) c = 10;
    const uint32_t u = static_cast<uint32_t>(c);
    if (u < 0x80) {
        std::putchar(int(u));
    } else if (u < 0x800) {
        std::putchar(int(0xC0 | (u >> 6)));
        std::putchar(int(0x80 | (u & 0x3F)));
    } else {
        std::putchar(int(0xE0 | ((u >> 12) & 0x0F)));
        std::putchar(int(0x80 | ((u >> 6) & 0x3F)));
        std::putchar(int(0x80 | (u & 0x3F)));
    }
}

__attribute__((weak)) void qv_print_decimal(qv_process*, int32_t n) { std::printf("%d", n); }

__attribute__((weak)) void qv_styling(qv_process* proc, int32_t which, int32_t what) {
    proc->stylist(proc, which, what);
}
