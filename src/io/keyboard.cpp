// Single keys: reading one key (from the keyboard or a command file being replayed,
// recording it into a command file being recorded), waiting with a time limit, and
// the three waits built on reading a key.
#include "qv_names.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "qv_routines.h"
#include "runtime/memory.h"

namespace {

// No key: the wait was cut short by a rearrangement of the windows.
constexpr int32_t kNoKey = static_cast<int32_t>(0x80000000u);

// A replayed line is read into glk_result_words, which holds no more than this
// (the terminating NUL included).
constexpr int32_t kReplayLimit = qv_addr::glk_result_words_end - qv_addr::glk_result_words;

constexpr int32_t kBackslash = 92;
constexpr int32_t kLineFeed = 10;

int32_t hex_digit_value(int32_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The next key of a command file being replayed; false when the file has no more
// lines (it is then closed and forgotten).
bool replayed_key(qv_process* proc, int32_t* key) {
    const int32_t stream = var(proc, qv_var::command_file_stream);
    int32_t n = qv_call_glk(proc, qv_glk::get_line_stream, {stream, qv_addr::glk_result_words, kReplayLimit});
    if (n > kReplayLimit) n = kReplayLimit;
    if (n <= 0) {
        qv_call_glk_no_result(proc, qv_glk::stream_close, {stream, 0});
        set_var(proc, qv_var::command_file_stream, 0);
        set_var(proc, qv_var::command_file_replaying, 0);
        return false;
    }
    auto byte = [&](int32_t i) { return qv_read_byte(proc, qv_addr::glk_result_words + i); };
    if (byte(n - 1) == kLineFeed) --n;
    if (byte(0) != kBackslash) {
        *key = byte(0);
        return true;
    }
    uint32_t value = 0;
    for (int32_t i = 1; i < n; ++i) {
        const int32_t digit = hex_digit_value(byte(i));
        if (digit >= 0) value = value * 16 + static_cast<uint32_t>(digit);
    }
    *key = static_cast<int32_t>(value);
    return true;
}

// Writes a key into the command file being recorded: a printable Latin-1 key as
// itself, any other (and the backslash and the space) as a backslash and its value
// in hexadecimal; then a line feed.
void record_key(qv_process* proc, int32_t key) {
    const int32_t stream = var(proc, qv_var::command_file_stream);
    auto put = [&](int32_t c) { qv_call_glk_no_result(proc, qv_glk::put_char_stream, {stream, c}); };
    if (key < 32 || key > 255 || key == kBackslash || key == ' ') {
        put(kBackslash);
        const auto bits = static_cast<uint32_t>(key);
        bool started = false;
        for (int32_t shift = 28; shift >= 0; shift -= 4) {
            const auto nibble = static_cast<int32_t>((bits >> shift) & 0xF);
            if (nibble == 0 && !started && shift != 0) continue;
            started = true;
            put(nibble < 10 ? '0' + nibble : 'A' + nibble - 10);
        }
    } else {
        put(key);
    }
    put(kLineFeed);
}

int32_t event_word(qv_process* proc, int32_t i) { return qv_read_word(proc, qv_addr::event_record, i); }

}  // namespace

int32_t qv_ifn_VM_KeyChar(qv_process* proc, int32_t window, int32_t no_status_redraw) {
    if (window == 0) window = var(proc, qv_var::main_window);
    if (var(proc, qv_var::command_file_stream) != 0 && var(proc, qv_var::command_file_replaying) != 0) {
        int32_t key = 0;
        if (replayed_key(proc, &key)) return key;
    }
    qv_call_glk_no_result(proc, qv_glk::request_char_event, {window});
    int32_t key = 0;
    for (;;) {
        qv_call_glk_no_result(proc, qv_glk::select, {qv_addr::event_record});
        const int32_t type = event_word(proc, 0);
        if (type == qv_glk::evtype_char_input && event_word(proc, 1) == window) {
            key = event_word(proc, 2);
            break;
        }
        if (type == qv_glk::evtype_arrange) {
            if (no_status_redraw != 0) {
                qv_call_glk_no_result(proc, qv_glk::cancel_char_event, {window});
                key = kNoKey;
                break;
            }
            qv_fn_DrawStatusLine(proc);
        }
    }
    if (var(proc, qv_var::command_file_stream) != 0 && var(proc, qv_var::command_file_replaying) == 0)
        record_key(proc, key);
    return key;
}

int32_t qv_ifn_VM_KeyDelay(qv_process* proc, int32_t tenths, int32_t key, int32_t done) {
    const int32_t main = var(proc, qv_var::main_window);
    qv_call_glk_no_result(proc, qv_glk::request_char_event, {main});
    qv_call_glk_no_result(proc, qv_glk::request_timer_events,
                          {static_cast<int32_t>(static_cast<uint32_t>(tenths) * 100u)});
    if (done == 0) {
        int32_t type = 0;
        do {
            qv_call_glk_no_result(proc, qv_glk::select, {qv_addr::event_record});
            type = event_word(proc, 0);
        } while (type != qv_glk::evtype_timer && type != qv_glk::evtype_char_input);
        key = event_word(proc, 2);
    }
    qv_call_glk_no_result(proc, qv_glk::cancel_char_event, {main});
    qv_call_glk_no_result(proc, qv_glk::request_timer_events, {0});
    return key;
}

// Any key ends the pause, except the keys that scroll: up, down, page up, page down,
// home and end.
int32_t qv_ifn_KeyPause(qv_process* proc) {
    for (;;) {
        const int32_t key = qv_fn_VM_KeyChar(proc, 0, 0);
        if (key != qv_glk::keycode_up && key != qv_glk::keycode_down && key != qv_glk::keycode_page_up &&
            key != qv_glk::keycode_page_down && key != qv_glk::keycode_home && key != qv_glk::keycode_end)
            return 0;
    }
}

int32_t qv_ifn_SPACEPause(qv_process* proc, int32_t key) {
    while (key != 13 && key != 31 && key != 32) key = qv_fn_VM_KeyChar(proc, 0, 0);
    return 1;
}

int32_t qv_ifn_GetKey(qv_process* proc) { return qv_fn_VM_KeyChar(proc, 0, 0); }
