// Styles set through Glk, window colours (rebuilding the windows so that new style
// hints take effect) and case conversion of single characters.
#include "qv_names.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "qv_routines.h"
#include "runtime/memory.h"

namespace {

// Window codes of the colour routines.
constexpr int32_t kStatusWindowCode = 1;
constexpr int32_t kMainWindowCode = 2;
constexpr int32_t kDefaultColour = 1;

}  // namespace

int32_t qv_ifn_VM_UpperToLowerCase(qv_process* proc, int32_t c) {
    return qv_call_glk(proc, qv_glk::char_to_lower, {c});
}

int32_t qv_ifn_VM_LowerToUpperCase(qv_process* proc, int32_t c) {
    return qv_call_glk(proc, qv_glk::char_to_upper, {c});
}

// Codes 0 (normal) and 3 to 8 (header, subheader, alert, note, block quote, input)
// are Glk's own style numbers; every other code does nothing.
int32_t qv_ifn_VM_Style(qv_process* proc, int32_t code) {
    if (code == 0 || (code >= 3 && code <= 8)) qv_call_glk_no_result(proc, qv_glk::set_style, {code});
    return 1;
}

// A colour word 0xRRGGBB. Values above 9 already are one; 2 to 9 are the eight
// colours black, red, green, yellow, blue, magenta, cyan and white.
int32_t qv_ifn_MakeColourWord(qv_process*, int32_t colour) {
    if (colour > 9) return colour;
    const auto bits = static_cast<uint32_t>(colour) - 2u;
    int32_t word = 0;
    if ((bits & 1u) != 0) word += 0xFF0000;
    if ((bits & 2u) != 0) word += 0x00FF00;
    if ((bits & 4u) != 0) word += 0x0000FF;
    return word;
}

int32_t qv_ifn_VM_SetWindowColours(qv_process* proc, int32_t foreground, int32_t background, int32_t window,
                                   int32_t clear) {
    if (var(proc, qv_var::window_colours_enabled) == 0 || foreground == 0 || background == 0) return 1;
    // The Glk window type whose style hints change: the text grid of the status
    // window, the text buffer of the main window, or 0 for every type.
    int32_t style_window = 0;
    if (window != 0) style_window = 5 - window;
    const int32_t fwd = qv_fn_MakeColourWord(proc, foreground);
    const int32_t bwd = qv_fn_MakeColourWord(proc, background);
    for (int32_t style = 0; style < qv_glk::style_count; ++style) {
        if (foreground == kDefaultColour || background == kDefaultColour) {
            qv_call_glk_no_result(proc, qv_glk::stylehint_clear, {style_window, style, qv_glk::stylehint_text_colour});
            qv_call_glk_no_result(proc, qv_glk::stylehint_clear,
                                  {style_window, style, qv_glk::stylehint_background_colour});
        } else {
            qv_call_glk_no_result(proc, qv_glk::stylehint_set,
                                  {style_window, style, qv_glk::stylehint_text_colour, fwd});
            qv_call_glk_no_result(proc, qv_glk::stylehint_set,
                                  {style_window, style, qv_glk::stylehint_background_colour, bwd});
        }
    }
    if (var(proc, qv_var::status_window) != 0) {
        qv_call_glk_no_result(proc, qv_glk::window_close, {var(proc, qv_var::status_window), 0});
        set_var(proc, qv_var::status_window, 0);
    }
    if (clear != 0 || (window != kStatusWindowCode && (foreground != var(proc, qv_var::main_window_foreground) ||
                                                       background != var(proc, qv_var::main_window_background)))) {
        qv_call_glk_no_result(proc, qv_glk::window_close, {var(proc, qv_var::main_window), 0});
        set_var(
            proc, qv_var::main_window,
            qv_call_glk(proc, qv_glk::window_open, {0, 0, 0, qv_glk::wintype_text_buffer, qv_glk::rock_main_window}));
        if (var(proc, qv_var::transcript_stream) != 0)
            qv_call_glk_no_result(proc, qv_glk::window_set_echo_stream,
                                  {var(proc, qv_var::main_window), var(proc, qv_var::transcript_stream)});
    }
    set_var(
        proc, qv_var::status_window,
        qv_call_glk(proc, qv_glk::window_open,
                    {var(proc, qv_var::main_window), qv_glk::winmethod_fixed_above,
                     var(proc, qv_var::status_line_height), qv_glk::wintype_text_grid, qv_glk::rock_status_window}));
    if (var(proc, qv_var::in_status_window) != 0 && var(proc, qv_var::status_window) != 0)
        qv_fn_VM_MoveCursorInStatusLine(proc, 0, 0);
    else
        qv_fn_VM_MainWindow(proc);
    if (window != kMainWindowCode) {
        set_var(proc, qv_var::status_window_foreground, foreground);
        set_var(proc, qv_var::status_window_background, background);
    }
    if (window != kStatusWindowCode) {
        set_var(proc, qv_var::main_window_foreground, foreground);
        set_var(proc, qv_var::main_window_background, background);
    }
    return 1;
}

int32_t qv_ifn_VM_RestoreWindowColours(qv_process* proc) {
    if (var(proc, qv_var::window_colours_enabled) == 0) return 1;
    const int32_t main_foreground = var(proc, qv_var::main_window_foreground);
    const int32_t main_background = var(proc, qv_var::main_window_background);
    if (main_foreground != 0 && main_background != 0)
        qv_fn_VM_SetWindowColours(proc, main_foreground, main_background, kMainWindowCode, 0);
    const int32_t status_foreground = var(proc, qv_var::status_window_foreground);
    const int32_t status_background = var(proc, qv_var::status_window_background);
    if (status_foreground != 0 && status_background != 0)
        qv_fn_VM_SetWindowColours(proc, status_foreground, status_background, kStatusWindowCode, 1);
    qv_fn_VM_ClearScreen(proc, 0);
    return 1;
}
