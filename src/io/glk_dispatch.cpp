// The Glk selector dispatcher of the console: takes a call's arguments off the
// value stack and routes the call to the stream, window, event and file operations.
#include <cstdarg>

#include "io/console.h"
#include "io/glk_codes.h"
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
        case qv_glk::gestalt: r = qv_miniglk_gestalt(proc, a[0]); break;
        case qv_glk::window_iterate: break;  // none
        case qv_glk::window_open: r = qv_miniglk_window_open(proc, a[0], a[1], a[2], a[3], a[4]); break;
        case qv_glk::window_close: qv_miniglk_window_close(proc, a[0], a[1]); break;
        case qv_glk::window_get_size: qv_miniglk_window_get_size(proc, a[0], a[1], a[2]); break;
        case qv_glk::window_set_arrangement: break;  // a console has no layout to change
        case qv_glk::window_get_parent: break;       // a console has no pair windows, so none
        case qv_glk::window_clear: break;            // nothing to clear on a console
        case qv_glk::window_move_cursor: break;
        case qv_glk::set_window: qv_miniglk_set_window(proc, a[0]); break;
        case qv_glk::stream_iterate: break;  // none
        case qv_glk::stream_open_file: r = qv_miniglk_stream_open_file(proc, a[0], a[1]); break;
        case qv_glk::stream_open_memory: r = qv_miniglk_stream_open_memory(proc, a[0], a[1], a[2]); break;
        case qv_glk::stream_close: qv_miniglk_stream_close(proc, a[0], a[1]); break;
        case qv_glk::stream_set_position: qv_miniglk_stream_set_position(proc, a[0], a[1], a[2]); break;
        case qv_glk::stream_get_position: r = qv_miniglk_stream_get_position(proc, a[0]); break;
        case qv_glk::stream_set_current: qv_miniglk_stream_set_current(proc, a[0]); break;
        case qv_glk::stream_get_current: r = qv_miniglk_stream_get_current(proc); break;
        case qv_glk::fileref_create_by_name: r = qv_miniglk_fileref_create_by_name(proc, a[0], a[1], a[2]); break;
        // A decision of this project: no file prompt on a console, so no file, and
        // SAVE, RESTORE and SCRIPT fail with the story's text.
        case qv_glk::fileref_create_by_prompt: break;
        case qv_glk::fileref_destroy: break;
        case qv_glk::fileref_iterate: break;  // none
        case qv_glk::fileref_does_file_exist: r = qv_miniglk_fileref_does_file_exist(proc, a[0]); break;
        case qv_glk::put_char_stream: qv_miniglk_put_char_stream(proc, a[0], a[1]); break;
        case qv_glk::set_style: break;  // styles travel through the stylist
        case qv_glk::get_char_stream: r = qv_miniglk_get_char_stream(proc, a[0]); break;
        case qv_glk::char_to_lower: r = qv_miniglk_char_to_lower(proc, a[0]); break;
        case qv_glk::char_to_upper: r = qv_miniglk_char_to_upper(proc, a[0]); break;
        case qv_glk::stylehint_set: break;
        case qv_glk::select: qv_miniglk_select(proc, a[0]); break;
        case qv_glk::request_line_event: qv_miniglk_request_line_event(proc, a[0], a[1], a[2], a[3]); break;
        case qv_glk::request_char_event: qv_miniglk_request_char_event(proc, a[0]); break;
        case qv_glk::cancel_char_event: qv_miniglk_cancel_char_event(proc, a[0]); break;
        case qv_glk::schannel_iterate: break;  // none
        case qv_glk::schannel_create: break;   // no sound, so no channel
        case qv_glk::stream_open_memory_uni: r = qv_miniglk_stream_open_memory_uni(proc, a[0], a[1], a[2]); break;
        default: qv_fatal_message(proc, "Unimplemented Glk selector: %d.\n", selector);
    }
    if (result != nullptr) *result = r;
}
