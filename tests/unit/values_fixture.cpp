/*
 * Gives each test process a fake Glk that keeps its output in file-level globals: stream 1 is the
 * screen, collected as UTF-8 in g_screen, and streams from 2 up are memory streams that write
 * bytes or words into the image. Because these globals are shared, constructing a
 * qv_values_process clears the screen and streams of any earlier one. The constructor installs the
 * fake, sets the variables the runtime reads, and initialises the heap. The helpers then make
 * texts, read them back and build short blocks.
 */
#include "values_fixture.h"

#include <gtest/gtest.h>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "runtime/memory.h"

namespace {

// written counts every character sent, including any past length that are not stored.
struct qv_fake_stream {
    int32_t address = 0;
    int32_t length = 0;
    bool unicode = false;
    bool open = false;
    int32_t written = 0;
};

std::string g_screen;
std::vector<qv_fake_stream> g_streams;

void qv_fake_put(qv_process* proc, int32_t stream, int32_t c) {
    if (stream == 1) {
        g_screen += qv_utf8(static_cast<uint32_t>(c));
        return;
    }
    // Slots 0 and 1 are placeholders, so characters sent to unknown or closed streams are dropped.
    if (stream < 2 || stream >= int32_t(g_streams.size()) || !g_streams[size_t(stream)].open) return;
    qv_fake_stream& s = g_streams[size_t(stream)];
    // Past the end nothing is stored, but written still grows, so closing reports the full count.
    if (s.written < s.length) {
        if (s.unicode)
            qv_write_word(proc, s.address, s.written, c);
        else
            qv_write_byte(proc, s.address + s.written, c & 0xFF);
    }
    ++s.written;
}

void qv_fake_glk(qv_process* proc, int32_t selector, int32_t argc, int32_t* result) {
    // Arguments come off the stack in order into a[0] to a[5]; any beyond six are pulled and
    // dropped.
    int32_t a[6] = {};
    for (int32_t i = 0; i < argc; ++i) {
        const int32_t v = qv_pull(proc);
        if (i < 6) a[i] = v;
    }
    int32_t r = 0;
    switch (selector) {
        case 0x04: r = 1; break;
        case 0x47: proc->state.current_output_stream = a[0]; break;
        case 0x48: r = proc->state.current_output_stream; break;
        case 0x81: qv_fake_put(proc, a[0], a[1]); break;
        case 0x86: break;  // set style: the fake keeps no styles
        case 0xA0:         // char to lower: A to Z and the Latin-1 capitals
            // 0xD7, which lies among the Latin-1 capitals, is left as it is.
            r = ((a[0] >= 'A' && a[0] <= 'Z') || (a[0] >= 0xC0 && a[0] <= 0xDE && a[0] != 0xD7)) ? a[0] + 32 : a[0];
            break;
        case 0x43:
        // Both opening selectors add a stream and return its index; only 0x139 stores whole words.
        case 0x139: {
            qv_fake_stream s;
            s.address = a[0];
            s.length = a[1];
            s.unicode = selector == 0x139;
            s.open = true;
            g_streams.push_back(s);
            r = int32_t(g_streams.size()) - 1;
            break;
        }
        case 0x44: {
            if (a[0] < 2 || a[0] >= int32_t(g_streams.size())) break;
            qv_fake_stream& s = g_streams[size_t(a[0])];
            s.open = false;
            // A result address of -1 pushes 0 and then the count; any other nonzero address
            // receives the two words 0 and the count.
            if (a[1] == -1) {
                qv_push(proc, 0);
                qv_push(proc, s.written);
            } else if (a[1] != 0) {
                qv_write_word(proc, a[1], 0, 0);
                qv_write_word(proc, a[1], 1, s.written);
            }
            break;
        }
        // Any other selector fails the test and returns 0.
        default: ADD_FAILURE() << "unexpected Glk selector " << selector;
    }
    if (result != nullptr) *result = r;
}

}  // namespace

std::string qv_utf8(uint32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        // Example: 233 gives 0xC0 + 3 = 0xC3 and 0x80 + 41 = 0xA9.
        out += char(0xC0 + (c >> 6));
        out += char(0x80 + (c & 0x3F));
    } else {
        out += char(0xE0 + ((c >> 12) & 0x0F));
        out += char(0x80 + ((c >> 6) & 0x3F));
        out += char(0x80 + (c & 0x3F));
    }
    return out;
}

qv_values_process::qv_values_process() {
    g_screen.clear();
    // Two empty entries make memory streams start at index 2.
    g_streams.assign(2, qv_fake_stream{});
    proc->glk = qv_fake_glk;
    proc->state.current_output_stream = 1;
    proc->exit_jump = 1;
    qv_write_variable(proc, qv_var::unicode_available, 1);
    qv_write_variable(proc, qv_var::text_cast_buffer, qv_addr::text_cast_buffers);
    qv_write_variable(proc, qv_var::text_cast_capacity, 1027);
    qv_write_word(proc, qv_addr::run_time_problem_record, 0, -1);
    qv_fn_HeapInitialise(proc);
    qv_write_variable(proc, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
    proc->exit_jump = 0;
}

std::string qv_values_process::screen() const { return g_screen; }

void qv_values_process::clear_screen() { g_screen.clear(); }

int32_t qv_make_text(qv_process* proc, const std::u32string& s) {
    const int32_t text = qv_fn_BlkValueCreate(proc, qv_kind::text, 0);
    qv_fn_TEXT_TY_Transmute(proc, text);
    // The capacity is one more than the string, to hold the 0 that ends it.
    qv_fn_BlkValueSetLBCapacity(proc, text, int32_t(s.size()) + 1);
    for (size_t i = 0; i < s.size(); ++i) qv_fn_BlkValueWrite(proc, text, int32_t(i), int32_t(s[i]), 0);
    qv_fn_BlkValueWrite(proc, text, int32_t(s.size()), 0, 0);
    return text;
}

std::string qv_text_contents(qv_process* proc, int32_t text) {
    // Word 0 is saved before transmuting so that Untransmute can put the text back in its former
    // form.
    const int32_t format = qv_read_word(proc, text, 0);
    const int32_t old = qv_fn_TEXT_TY_Temporarily_Transmute(proc, text);
    const int32_t capacity = qv_fn_BlkValueLBCapacity(proc, text);
    std::string out;
    for (int32_t i = 0; i < capacity; ++i) {
        const int32_t c = qv_fn_BlkValueRead(proc, text, i, 0);
        // Reading stops at the first 0 or at the capacity.
        if (c == 0) break;
        out += qv_utf8(uint32_t(c));
    }
    qv_fn_TEXT_TY_Untransmute(proc, text, old, format);
    return out;
}

int32_t qv_put_short_block(qv_process* proc, int32_t address, int32_t word0, int32_t word1) {
    qv_write_word(proc, address, 0, word0);
    qv_write_word(proc, address, 1, word1);
    return address;
}

std::string qv_literal(int32_t id) {
    const char* s = qv_texts[id - QV_FIRST_TEXT_ID];
    return s ? s : "";
}
