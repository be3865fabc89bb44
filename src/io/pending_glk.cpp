// Stand-in for the Glk layer until it lands. The print primitives already go through
// the process's Glk dispatcher, as the real ones do; the stand-in dispatcher knows
// only the current stream and writing a character to it, which goes to standard
// output as UTF-8. Every other Glk call stops the run.
#include <cstdio>
#include <cstdlib>

#include "io/console.h"
#include "io/miniglk.h"
#include "io/print.h"
#include "runtime/memory.h"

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

namespace {

void qv_put_utf8(uint32_t c) {
    if (c < 0x80) {
        std::putchar(int(c));
    } else if (c < 0x800) {
        std::putchar(int(0xC0 + (c >> 6)));
        std::putchar(int(0x80 + (c & 0x3F)));
    } else {
        std::putchar(int(0xE0 + ((c >> 12) & 0x0F)));
        std::putchar(int(0x80 + ((c >> 6) & 0x3F)));
        std::putchar(int(0x80 + (c & 0x3F)));
    }
}

}  // namespace

void qv_default_glk(qv_process* proc, int32_t selector, int32_t argc, int32_t* result) {
    if (selector == 0x48) {
        if (result != nullptr) *result = proc->state.current_output_stream;
        return;
    }
    if (selector == 0x81 && argc == 2) {
        qv_pull(proc);  // the stream
        qv_put_utf8(static_cast<uint32_t>(qv_pull(proc)));
        return;
    }
    qv_fatal_message(proc, "Unimplemented Glk selector: %d.\n", selector);
}

void qv_print_char(qv_process* proc, int32_t c) {
    if (c == 13) c = 10;
    qv_push(proc, c);
    int32_t stream = 0;
    proc->glk(proc, 0x48, 0, &stream);
    qv_push(proc, stream);
    proc->glk(proc, 0x81, 2, nullptr);
}

void qv_print_C_string(qv_process* proc, const char* s) {
    if (s == nullptr) return;
    for (; *s != 0; ++s) qv_print_char(proc, static_cast<unsigned char>(*s));
}

void qv_print_decimal(qv_process* proc, int32_t n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", n);
    qv_print_C_string(proc, digits);
}

void qv_print_dword(qv_process* proc, int32_t address) {
    for (int32_t i = 1; i <= 9; ++i) {
        const int32_t byte = qv_read_byte(proc, address + i);
        if (byte == 0) break;
        qv_print_char(proc, byte);
    }
}
