// The console side of the Glk layer: the default receiver, sender and stylist, and
// the delivery of characters from console streams to the receiver.
#include "io/console.h"

#include <cstring>

#include "io/glk_codes.h"
#include "io/miniglk.h"
#include "io/terminal.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"

namespace {

constexpr int32_t kLineBytes = 255;

// The default sender's line, shared by every process of the program.
char qv_default_sender_buffer[kLineBytes + 1];

struct qv_sender_input {
    FILE* file;     // null: standard input
    bool ended;     // end of input has been met
    bool after_cr;  // the last line ended at a CR: an LF right after it belongs to it
    bool ran_dry;   // the last line was empty because the input had ended
};
qv_sender_input sender_input = {nullptr, false, false, false};

void append(char* target, size_t size, const char* text) {
    size_t used = std::strlen(target);
    size_t room = size - 1 - used;
    size_t n = std::strlen(text);
    if (n > room) n = room;
    std::memcpy(target + used, text, n);
    target[used + n] = 0;
}

}  // namespace

void qv_default_receiver(int32_t rock, uint16_t ch, const char*) {
    if (rock == qv_glk::rock_main_window) std::fputc(ch & 0xFF, stdout);
}

void qv_set_default_sender_input(FILE* input) { sender_input = {input, false, false, false}; }

int32_t qv_default_sender_ran_dry() { return sender_input.ran_dry ? 1 : 0; }

// Whether standard input is a terminal does not change during a run: asked once, not
// at every request.
bool qv_default_sender_reads_keys() {
    static const bool terminal = qv_terminal_on_input();
    return sender_input.file == nullptr && terminal;
}

const char* qv_default_sender_key_press() {
    char* press = qv_default_sender_buffer;
    sender_input.ran_dry = sender_input.ended || !qv_terminal_read_key(press, kLineBytes + 1);
    if (sender_input.ran_dry) {
        sender_input.ended = true;
        press[0] = 0;
    }
    return press;
}

const char* qv_default_sender(int32_t) {
    FILE* in = sender_input.file != nullptr ? sender_input.file : stdin;
    char* line = qv_default_sender_buffer;
    int32_t n = 0;
    sender_input.ran_dry = false;
    if (sender_input.ended) {
        line[0] = 0;
        sender_input.ran_dry = true;
        return line;
    }
    int c = std::getc(in);
    // A decision of this project: a CR LF pair ends one line, not two.
    if (sender_input.after_cr && c == '\n') c = std::getc(in);
    sender_input.after_cr = false;
    for (;; c = std::getc(in)) {
        if (c == EOF) {
            sender_input.ended = true;
            sender_input.ran_dry = n == 0;
            break;
        }
        if (c == '\n') break;
        if (c == '\r') {
            sender_input.after_cr = true;
            break;
        }
        // Past 255 bytes the rest of the line is read and dropped.
        if (n < kLineBytes) line[n++] = static_cast<char>(c);
    }
    line[n] = 0;
    return line;
}

void qv_default_stylist(qv_process* proc, int32_t which, int32_t what) {
    const int32_t current = proc->state.current_output_stream;
    if (current < 0 || current >= QV_STREAM_COUNT) return;
    qv_stream& stream = proc->miniglk->streams[current];
    if (which == 1) {
        stream.fixed_pitch = what;
    } else {
        static const char* const kBuiltIn[] = {"", "bold", "italic", "reverse"};
        if (what >= 0 && what <= 3) {
            std::strcpy(stream.style_name, kBuiltIn[what]);
        } else {
            // A text value naming the style: its characters' low bytes, at most 127.
            int32_t n = qv_fn_TEXT_TY_CharacterLength(proc, what);
            if (n > QV_STYLE_NAME_SIZE - 1) n = QV_STYLE_NAME_SIZE - 1;
            if (n < 0) n = 0;
            for (int32_t i = 0; i < n; ++i)
                stream.style_name[i] = static_cast<char>(qv_fn_BlkValueRead(proc, what, i) & 0xFF);
            stream.style_name[n] = 0;
        }
    }
    stream.composed_style[0] = 0;
    append(stream.composed_style, sizeof stream.composed_style, stream.style_name);
    if (stream.fixed_pitch != 0) {
        if (stream.style_name[0] != 0) append(stream.composed_style, sizeof stream.composed_style, ",");
        append(stream.composed_style, sizeof stream.composed_style, "fixedpitch");
    }
}

void qv_mg_put_to_stream(qv_process* proc, int32_t rock, int32_t value) {
    const int32_t current = proc->state.current_output_stream;
    const char* style = current >= 0 && current < QV_STREAM_COUNT ? proc->miniglk->streams[current].composed_style : "";
    if (proc->receiver != nullptr) {
        proc->receiver(rock, static_cast<uint16_t>(value & 0xFFFF), style);
    } else {
        std::fputc(value & 0xFF, stdout);
    }
}

void qv_mg_deliver(qv_process* proc, const qv_stream& stream, int32_t c) {
    const int32_t rock = stream.window_id >= 1 ? qv_mg_get_window_rock(proc, stream.window_id) : -1;
    if (proc->use_utf8 == 0) {
        qv_mg_put_to_stream(proc, rock, c & 0xFFFF);
        return;
    }
    uint32_t u = static_cast<uint32_t>(c);
    if (u > 0x10FFFF) u = 0xFFFD;  // no such code point: the replacement character
    if (u < 0x80) {
        qv_mg_put_to_stream(proc, rock, int32_t(u));
    } else if (u < 0x800) {
        qv_mg_put_to_stream(proc, rock, int32_t(0xC0 + (u >> 6)));
        qv_mg_put_to_stream(proc, rock, int32_t(0x80 + (u & 0x3F)));
    } else if (u < 0x10000) {
        qv_mg_put_to_stream(proc, rock, int32_t(0xE0 + (u >> 12)));
        qv_mg_put_to_stream(proc, rock, int32_t(0x80 + ((u >> 6) & 0x3F)));
        qv_mg_put_to_stream(proc, rock, int32_t(0x80 + (u & 0x3F)));
    } else {
        qv_mg_put_to_stream(proc, rock, int32_t(0xF0 + (u >> 18)));
        qv_mg_put_to_stream(proc, rock, int32_t(0x80 + ((u >> 12) & 0x3F)));
        qv_mg_put_to_stream(proc, rock, int32_t(0x80 + ((u >> 6) & 0x3F)));
        qv_mg_put_to_stream(proc, rock, int32_t(0x80 + (u & 0x3F)));
    }
}
