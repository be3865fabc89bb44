// The print primitives. Each character costs two Glk calls: one asks for the
// current output stream, the other puts the character on it.
#include "io/print.h"

#include <cstdio>

#include "io/glk_codes.h"
#include "runtime/embedding.h"
#include "runtime/memory.h"

namespace {

// Bytes read after the byte at a dictionary word's address. Printing stops earlier at the first
// zero byte.
constexpr int32_t kDictionaryWordBytes = 9;

}  // namespace

// A character 13 is printed as 10. The character is pushed before the current stream is asked for,
// so the two-argument put_char_stream call finds the stream on top of the stack and the character
// beneath it.
void qv_print_char(qv_process* proc, int32_t c) {
    if (c == 13) c = 10;
    qv_push(proc, c);
    int32_t stream = 0;
    proc->glk(proc, qv_glk::stream_get_current, 0, &stream);
    qv_push(proc, stream);
    proc->glk(proc, qv_glk::put_char_stream, 2, nullptr);
}

// A null pointer prints nothing. Each byte is widened through unsigned char, so bytes 128 to 255
// arrive as those values rather than as negative numbers.
void qv_print_C_string(qv_process* proc, const char* s) {
    if (s == nullptr) return;
    for (; *s != 0; ++s) qv_print_char(proc, static_cast<unsigned char>(*s));
}

void qv_print_text_literal(qv_process* proc, int32_t id) { qv_print_C_string(proc, qv_text_to_C_string(id)); }

void qv_print_decimal(qv_process* proc, int32_t n) {
    // Sixteen bytes hold any int32_t in decimal: -2147483648 takes 11 characters plus the NUL.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", n);
    qv_print_C_string(proc, digits);
}

void qv_print_object(qv_process* proc, int32_t o) { qv_print_decimal(proc, o); }

void qv_opcode_streamnum(qv_process* proc, int32_t n) { qv_print_decimal(proc, n); }

void qv_opcode_streamchar(qv_process* proc, int32_t c) { qv_print_char(proc, c); }

void qv_opcode_streamunichar(qv_process* proc, int32_t c) { qv_print_char(proc, c); }

void qv_print_dword(qv_process* proc, int32_t address) {
    // Reads address+1 up to address+9. For example, the bytes 'c','a','t',0 at address+1 print
    // "cat".
    for (int32_t i = 1; i <= kDictionaryWordBytes; ++i) {
        const int32_t byte = qv_read_byte(proc, address + i);
        if (byte == 0) break;
        qv_print_char(proc, byte);
    }
}

void qv_print_box(qv_process* proc, int32_t) { qv_fatal_message(proc, "Unimplemented: qv_print_box.\n"); }

void qv_styling(qv_process* proc, int32_t which, int32_t what) { proc->stylist(proc, which, what); }
