// The Glk block's set-up, windows (each with a console stream of its own), gestalt
// answers and the Latin-1 case conversions.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "io/miniglk.h"
#include "runtime/memory.h"

namespace {

// Every window reports this fixed size of 80 columns by 8 rows, whatever its type.
constexpr int32_t kWindowWidth = 80;
constexpr int32_t kWindowHeight = 8;

qv_window& window_in_range(qv_process* proc, int32_t window) {
    qv_miniglk_data* glk = proc->miniglk;
    // Window 0 exists from set-up, where window_count starts at 1, so valid ids run from 0 to
    // window_count - 1.
    if (window < 0 || window >= glk->window_count) qv_mg_fail(proc, "Window ID %d out of range\n", window);
    return glk->windows[window];
}

// Each run starts with an empty event ring, no key request and its own count of
// line requests.
void reset_input_state(qv_miniglk_data* glk) {
    glk->event_read_index = 0;
    glk->event_write_index = 0;
    glk->line_event_count = 0;
    glk->char_requested = 0;
    glk->char_request_window = 0;
}

}  // namespace

qv_miniglk_data* qv_initialise_miniglk_data(qv_process* proc) {
    // calloc leaves every stream buffer null, so the free inside qv_mg_new_stream has nothing to
    // release; on failure null is returned and proc->miniglk is not touched.
    auto* glk = static_cast<qv_miniglk_data*>(std::calloc(1, sizeof(qv_miniglk_data)));
    if (glk == nullptr) return nullptr;
    proc->miniglk = glk;
    for (auto& stream : glk->streams) qv_mg_new_stream(proc, &stream, nullptr, 0);
    glk->file_count = 0;
    glk->stdout_stream = 0;
    glk->stderr_stream = 1;
    // Window 0 never goes through window_open; its stream_id stays 0 from calloc, so setting that
    // window makes stdout current.
    glk->window_count = 1;
    reset_input_state(glk);
    return glk;
}

void qv_release_miniglk_data(qv_process* proc) {
    qv_miniglk_data* glk = proc->miniglk;
    if (glk == nullptr) return;
    for (auto& stream : glk->streams) std::free(stream.buffer);
    // Only records below file_count were handed out; any of them still holding a handle is closed
    // here.
    for (int32_t f = 0; f < glk->file_count && f < QV_FILE_RECORDS; ++f)
        if (glk->files[f].handle != nullptr) std::fclose(glk->files[f].handle);
    std::free(glk);
    proc->miniglk = nullptr;
}

void qv_initialise_miniglk(qv_process* proc) {
    qv_miniglk_data* glk = proc->miniglk;
    // Every stream is reset, freeing captured text, before ids 0 and 1 are bound to stdout and
    // stderr and marked in use; windows and file records keep their state.
    for (auto& stream : glk->streams) qv_mg_new_stream(proc, &stream, nullptr, 0);
    qv_mg_new_stream(proc, &glk->streams[glk->stdout_stream], stdout, 0);
    glk->streams[glk->stdout_stream].in_use = 1;
    qv_mg_new_stream(proc, &glk->streams[glk->stderr_stream], stderr, 0);
    glk->streams[glk->stderr_stream].in_use = 1;
    reset_input_state(glk);
    qv_miniglk_stream_set_current(proc, glk->stdout_stream);
}

int32_t qv_miniglk_window_open(qv_process* proc, int32_t, int32_t, int32_t, int32_t type, int32_t rock) {
    qv_miniglk_data* glk = proc->miniglk;
    if (glk->window_count > QV_WINDOW_COUNT - 1) qv_mg_fail(proc, "Out of windows\n");
    const int32_t id = glk->window_count++;
    qv_window& window = glk->windows[id];
    window.type = type;
    // Each window gets its own stream on stdout tagged with its id; the three leading arguments
    // are ignored.
    window.stream_id = qv_mg_open_stream(proc, stdout, id);
    window.rock = rock;
    return id;
}

// Closing a window closes its stream, reporting that stream's counts at the result
// address as closing a stream does; the window id is not given out again.
void qv_miniglk_window_close(qv_process* proc, int32_t window, int32_t result_address) {
    if (window < 1) qv_mg_fail(proc, "Window ID %d out of range\n", window);
    qv_window& w = window_in_range(proc, window);
    const int32_t stream = w.stream_id;
    // A window whose stream is already closed returns without writing any counts to the result
    // address.
    if (stream < 0 || stream >= QV_STREAM_COUNT || proc->miniglk->streams[stream].in_use == 0) return;
    // Cleared first so that a later close of this window stops at the check above, and setting
    // this window then fails the stream range check.
    w.stream_id = -1;
    qv_miniglk_stream_close(proc, stream, result_address);
}

void qv_miniglk_set_window(qv_process* proc, int32_t window) {
    const qv_window& w = window_in_range(proc, window);
    qv_miniglk_stream_set_current(proc, w.stream_id);
}

int32_t qv_mg_get_window_rock(qv_process* proc, int32_t window) { return window_in_range(proc, window).rock; }

// The window argument is ignored and a zero address is skipped, so a caller can ask for only one
// dimension.
void qv_miniglk_window_get_size(qv_process* proc, int32_t, int32_t width_address, int32_t height_address) {
    if (width_address != 0) qv_write_word(proc, width_address, 0, kWindowWidth);
    if (height_address != 0) qv_write_word(proc, height_address, 0, kWindowHeight);
}

int32_t qv_miniglk_gestalt(qv_process*, int32_t selector) {
    switch (selector) {
        case 0:   // version
        case 1:   // character input
        case 2:   // line input
        case 15:  // Unicode
        case 16:  // Unicode normalisation
            return 1;
        default: return 0;
    }
}

int32_t qv_miniglk_char_to_lower(qv_process*, int32_t c) {
    // Latin-1 capitals move up by 32, so 201 becomes 233; 215, the multiplication sign, lies
    // between the two ranges and is left unchanged.
    if ((c >= 65 && c <= 90) || (c >= 192 && c <= 214) || (c >= 216 && c <= 222)) return c + 32;
    return c;
}

int32_t qv_miniglk_char_to_upper(qv_process*, int32_t c) {
    // The reverse of char_to_lower: 247, the division sign, is skipped, and 255 is left unchanged
    // because its capital lies outside Latin-1.
    if ((c >= 97 && c <= 122) || (c >= 224 && c <= 246) || (c >= 248 && c <= 254)) return c - 32;
    return c;
}
