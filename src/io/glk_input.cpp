// The event ring, glk_select, and the two kinds of input the console offers: line
// requests, answered with lines from the process's sender, and key requests,
// answered with one key press at a terminal and with a line otherwise.
#include <cstdlib>
#include <cstring>

#include "io/console.h"
#include "io/glk_codes.h"
#include "io/miniglk.h"
#include "runtime/memory.h"
#include "runtime/process.h"

namespace {

// Ends the program at a request that will get no more input: the termination
// message, status 0 (neither the fatal nor the benign exit).
[[noreturn]] void terminate_for_input() {
    std::fputs("[Too many line events: terminating to prevent hang]\n", stdout);
    std::fflush(stderr);
    std::exit(qv_flush_standard_output() ? 0 : 1);
}

// Counts one request for a line or a key. A decision of this project: once the
// default sender's input has ended, the next request ends the run. Input that never
// ends (a pipe, a file, a host's sender) is limited to QV_LINE_EVENT_LIMIT requests
// a run; a player at a terminal types every line, so a long game there is not cut
// short.
void count_line_request(qv_process* proc) {
    qv_miniglk_data* glk = proc->miniglk;
    ++glk->line_event_count;
    const bool default_input = proc->sender == qv_default_sender;
    if (default_input && qv_default_sender_ran_dry() != 0) terminate_for_input();
    if (default_input && qv_default_sender_reads_keys()) return;
    if (glk->line_event_count > QV_LINE_EVENT_LIMIT) terminate_for_input();
}

// Whatever the story printed so far belongs before the wait for input; output that
// could not be written ends the run.
void flush_before_input(qv_process* proc) {
    if (!qv_flush_standard_output()) qv_fatal_exit(proc);
}

const char* next_line(qv_process* proc) {
    if (proc->sender == nullptr) qv_benign_exit(proc);
    flush_before_input(proc);
    const int32_t n = proc->send_count++;
    const char* line = proc->sender(n);
    return line != nullptr ? line : "";
}

bool ends_line(unsigned char byte) { return byte == 0 || byte == '\n' || byte == '\r'; }

// A decision of this project: from a pipe or a file a key wait is answered by the
// next input line. The key a line stands for: its first character (UTF-8 decoded; a
// character beyond Latin-1 is the unknown key), or Return for an empty line.
int32_t key_of_line(const char* line) {
    const auto* s = reinterpret_cast<const unsigned char*>(line);
    if (ends_line(s[0])) return qv_glk::keycode_return;
    if (s[0] < 0x80) return s[0];
    int32_t extra = 0;
    uint32_t code = 0;
    if ((s[0] & 0xE0) == 0xC0) {
        extra = 1;
        code = s[0] & 0x1F;
    } else if ((s[0] & 0xF0) == 0xE0) {
        extra = 2;
        code = s[0] & 0x0F;
    } else if ((s[0] & 0xF8) == 0xF0) {
        extra = 3;
        code = s[0] & 0x07;
    } else
        return s[0];
    for (int32_t i = 1; i <= extra; ++i) {
        if ((s[i] & 0xC0) != 0x80) return s[0];  // not UTF-8: the byte itself
        code = (code << 6) | (s[i] & 0x3F);
    }
    return code <= 0xFF ? static_cast<int32_t>(code) : qv_glk::keycode_unknown;
}

// The keys a terminal sends as escape sequences, by what follows the escape.
struct escape_key {
    const char* sequence;
    int32_t key;
};
// clang-format off
constexpr escape_key kEscapeKeys[] = {
    {"", qv_glk::keycode_escape},     {"[A", qv_glk::keycode_up},         {"OA", qv_glk::keycode_up},
    {"[B", qv_glk::keycode_down},     {"OB", qv_glk::keycode_down},       {"[C", qv_glk::keycode_right},
    {"OC", qv_glk::keycode_right},    {"[D", qv_glk::keycode_left},       {"OD", qv_glk::keycode_left},
    {"[5~", qv_glk::keycode_page_up}, {"[6~", qv_glk::keycode_page_down}, {"[H", qv_glk::keycode_home},
    {"OH", qv_glk::keycode_home},     {"[1~", qv_glk::keycode_home},      {"[F", qv_glk::keycode_end},
    {"OF", qv_glk::keycode_end},      {"[4~", qv_glk::keycode_end},
};
// clang-format on

// The key of a key press read from a terminal.
int32_t key_of_press(const char* press) {
    constexpr char kEscape = 27;
    if (press[0] == kEscape) {
        for (const escape_key& known : kEscapeKeys)
            if (std::strcmp(press + 1, known.sequence) == 0) return known.key;
        return qv_glk::keycode_unknown;
    }
    if (press[0] == 127 || press[0] == '\b') return qv_glk::keycode_delete;
    if (press[0] == '\t') return qv_glk::keycode_tab;
    return key_of_line(press);
}

// At a terminal a key wait takes one key press; otherwise it reads a line.
void answer_char_request(qv_process* proc) {
    qv_miniglk_data* glk = proc->miniglk;
    glk->char_requested = 0;
    int32_t key = 0;
    if (proc->sender == qv_default_sender && qv_default_sender_reads_keys()) {
        flush_before_input(proc);
        key = key_of_press(qv_default_sender_key_press());
    } else {
        key = key_of_line(next_line(proc));
    }
    qv_mg_add_event_to_buffer(proc, qv_event{QV_EVENT_CHAR_INPUT, glk->char_request_window, key, 0});
    count_line_request(proc);
}

}  // namespace

void qv_mg_add_event_to_buffer(qv_process* proc, const qv_event& event) {
    qv_miniglk_data* glk = proc->miniglk;
    const int32_t next = (glk->event_write_index + 1) % QV_EVENT_RING;
    // One slot stays free: a full ring would look empty.
    if (next == glk->event_read_index) qv_mg_fail(proc, "Too many pending events\n");
    glk->events[glk->event_write_index] = event;
    glk->event_write_index = next;
}

int32_t qv_mg_get_event_from_buffer(qv_process* proc, qv_event* event) {
    qv_miniglk_data* glk = proc->miniglk;
    if (glk->event_read_index == glk->event_write_index) return 0;
    *event = glk->events[glk->event_read_index];
    glk->event_read_index = (glk->event_read_index + 1) % QV_EVENT_RING;
    return 1;
}

void qv_miniglk_select(qv_process* proc, int32_t address) {
    if (proc->miniglk->char_requested != 0) answer_char_request(proc);
    qv_event event{};
    if (qv_mg_get_event_from_buffer(proc, &event) == 0) qv_mg_fail(proc, "No events available to select\n");
    if (address == -1) {
        qv_push(proc, event.type);
        qv_push(proc, event.window);
        qv_push(proc, event.val1);
        qv_push(proc, event.val2);
    } else if (address != 0) {
        qv_write_word(proc, address, 0, event.type);
        qv_write_word(proc, address, 1, event.window);
        qv_write_word(proc, address, 2, event.val1);
        qv_write_word(proc, address, 3, event.val2);
    }
}

// Reads one line from the sender straight into the buffer of the image (no echo)
// and queues its line event. The buffer must lie inside the image; a buffer of no
// length takes nothing, and a negative initial length counts as 0.
void qv_miniglk_request_line_event(qv_process* proc, int32_t window, int32_t address, int32_t length,
                                   int32_t initial_length) {
    qv_check_block(proc, address, length);
    const char* line = next_line(proc);
    int32_t position = initial_length < 0 ? 0 : initial_length;
    if (length > 0) {
        for (const char* p = line; !ends_line(static_cast<unsigned char>(*p)); ++p) {
            if (position >= length) break;
            qv_write_byte(proc, address + position, static_cast<unsigned char>(*p));
            ++position;
        }
        qv_write_byte(proc, position < length ? address + position : address + length - 1, 0);
    }
    qv_mg_add_event_to_buffer(proc, qv_event{QV_EVENT_LINE_INPUT, window, position, 0});
    count_line_request(proc);
}

// A key request is answered at the next select.
void qv_miniglk_request_char_event(qv_process* proc, int32_t window) {
    proc->miniglk->char_requested = 1;
    proc->miniglk->char_request_window = window;
}

void qv_miniglk_cancel_char_event(qv_process* proc, int32_t window) {
    qv_miniglk_data* glk = proc->miniglk;
    if (glk->char_requested != 0 && glk->char_request_window == window) glk->char_requested = 0;
}
