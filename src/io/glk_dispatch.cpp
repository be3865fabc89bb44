// The Glk selector dispatcher of the console: takes a call's arguments off the
// value stack and routes the call to the stream, window, event and file operations.
#include <cstdarg>

#include "io/console.h"
#include "io/miniglk.h"
#include "runtime/memory.h"

namespace {

constexpr int32_t kUsedArguments = 5;

}  // namespace

void qv_mg_fail(qv_process* proc, const char* format, ...) {
    std::fflush(stdout);  // the story's text so far comes before the message
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fflush(stderr);
    qv_fatal_exit(proc);
}

void qv_opcode_glk(qv_process* proc, int32_t selector, int32_t argc, int32_t* result) {
    proc->glk(proc, selector, argc, result);
}

void qv_default_glk(qv_process* proc, int32_t selector, int32_t argc, int32_t* result) {
    // The first argument is on top; words beyond the fifth are taken off and dropped.
    int32_t a[kUsedArguments] = {};
    for (int32_t i = 0; i < argc; ++i) {
        const int32_t word = qv_pull(proc);
        if (i < kUsedArguments) a[i] = word;
    }
    int32_t r = 0;
    switch (selector) {
        case 0x04: r = qv_miniglk_gestalt(proc, a[0]); break;                      // glk_gestalt
        case 0x20: break;                                                           // glk_window_iterate: none
        case 0x23: r = qv_miniglk_window_open(proc, a[0], a[1], a[2], a[3], a[4]); break;
        case 0x24: qv_miniglk_window_close(proc, a[0], a[1]); break;
        case 0x25: qv_miniglk_window_get_size(proc, a[0], a[1], a[2]); break;
        case 0x26: break;  // glk_window_set_arrangement: a console has no layout to change
        case 0x29: break;  // glk_window_get_parent: a console has no pair windows, so none
        case 0x2A: break;  // glk_window_clear: nothing to clear on a console
        case 0x2B: break;  // glk_window_move_cursor
        case 0x2F: qv_miniglk_set_window(proc, a[0]); break;
        case 0x40: break;  // glk_stream_iterate: none
        case 0x42: r = qv_miniglk_stream_open_file(proc, a[0], a[1]); break;
        case 0x43: r = qv_miniglk_stream_open_memory(proc, a[0], a[1], a[2]); break;
        case 0x44: qv_miniglk_stream_close(proc, a[0], a[1]); break;
        case 0x45: qv_miniglk_stream_set_position(proc, a[0], a[1], a[2]); break;
        case 0x46: r = qv_miniglk_stream_get_position(proc, a[0]); break;
        case 0x47: qv_miniglk_stream_set_current(proc, a[0]); break;
        case 0x48: r = qv_miniglk_stream_get_current(proc); break;
        case 0x61: r = qv_miniglk_fileref_create_by_name(proc, a[0], a[1], a[2]); break;
        // glk_fileref_create_by_prompt: a decision of this project: no prompt on a
        // console, so no file, and SAVE, RESTORE and SCRIPT fail with the story's text.
        case 0x62: break;
        case 0x63: break;  // glk_fileref_destroy
        case 0x64: break;  // glk_fileref_iterate: none
        case 0x67: r = qv_miniglk_fileref_does_file_exist(proc, a[0]); break;
        case 0x81: qv_miniglk_put_char_stream(proc, a[0], a[1]); break;
        case 0x86: break;  // glk_set_style: styles travel through the stylist
        case 0x90: r = qv_miniglk_get_char_stream(proc, a[0]); break;
        case 0xA0: r = qv_miniglk_char_to_lower(proc, a[0]); break;
        case 0xA1: r = qv_miniglk_char_to_upper(proc, a[0]); break;
        case 0xB0: break;  // glk_stylehint_set
        case 0xC0: qv_miniglk_select(proc, a[0]); break;
        case 0xD0: qv_miniglk_request_line_event(proc, a[0], a[1], a[2], a[3]); break;
        case 0xD2: qv_miniglk_request_char_event(proc, a[0]); break;
        case 0xD3: qv_miniglk_cancel_char_event(proc, a[0]); break;
        case 0xF0: break;  // glk_schannel_iterate: none
        case 0xF2: break;  // glk_schannel_create: no sound, so no channel
        case 0x139: r = qv_miniglk_stream_open_memory_uni(proc, a[0], a[1], a[2]); break;
        default: qv_fatal_message(proc, "Unimplemented Glk selector: %d.\n", selector);
    }
    if (result != nullptr) *result = r;
}
