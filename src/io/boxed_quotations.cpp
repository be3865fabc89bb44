// Text put somewhere other than the running paragraph: boxed quotations in a window
// of their own above the main window, centred text, and printing into a buffer.
#include "qv_names.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/dispatch.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

namespace {

constexpr int32_t kLongestCentredText = 63;

// The characters of a text counted for centring, at most 63.
int32_t centred_length(qv_process* proc, int32_t text) {
    if (text == 0) return 0;
    const int32_t length = qv_fn_TEXT_TY_CharacterLength(proc, text);
    return length > kLongestCentredText ? kLongestCentredText : length;
}

// True when object o's own value of property p is one word holding a text literal.
bool property_holds_text_literal(qv_process* proc, int32_t o, int32_t p) {
    if (qv_metaclass(proc, o) != qv_obj::metaclass_object) return false;
    if (static_cast<uint32_t>(qv_read_word(proc, p, 1)) > static_cast<uint32_t>(QV_LAST_PROPERTY_NUMBER)) return false;
    if (qv_prop_len(proc, 0, o, p) != 4) return false;
    return qv_metaclass(proc, qv_read_prop_value(proc, o, p)) == qv_obj::metaclass_string;
}

}  // namespace

int32_t qv_ifn_DisplayBoxedQuotation(qv_process* proc, int32_t routine) {
    set_var(proc, qv_var::boxed_quotation, routine);
    return 1;
}

int32_t qv_ifn_ClearBoxedText(qv_process* proc) {
    const int32_t routine = var(proc, qv_var::boxed_quotation);
    if (routine == 0) return 1;
    set_var(proc, qv_var::paragraph_printed, 0);
    set_var(proc, qv_var::paragraph_flags, 0);
    qv_call_0(proc, routine);
    set_var(proc, qv_var::paragraph_printed, 0);
    set_var(proc, qv_var::paragraph_flags, 0);
    set_var(proc, qv_var::boxed_quotation, 0);
    return 1;
}

// Draws a quotation (word 0 the number of lines, then a text literal per line) in the
// quotation window, opening it or resizing it to fit; without that window the lines
// go to the current stream, each ended by a line break.
int32_t qv_ifn_Box__Routine(qv_process* proc, int32_t, int32_t array) {
    const int32_t lines = qv_read_word(proc, array, 0);
    if (var(proc, qv_var::quote_window) != 0) {
        const int32_t parent = qv_call_glk(proc, qv_glk::window_get_parent, {var(proc, qv_var::quote_window)});
        qv_call_glk_no_result(proc, qv_glk::window_set_arrangement, {parent, qv_glk::winmethod_fixed_above, lines, 0});
    } else {
        qv_write_word(proc, qv_addr::glk_result_words, 0, lines);
        set_var(proc, qv_var::quote_window,
                qv_call_glk(proc, qv_glk::window_open,
                            {var(proc, qv_var::main_window), qv_glk::winmethod_fixed_above, lines,
                             qv_glk::wintype_text_buffer, qv_glk::rock_quote_window}));
    }
    int32_t last_line_break = 1;
    if (var(proc, qv_var::quote_window) != 0) {
        qv_call_glk_no_result(proc, qv_glk::window_clear, {var(proc, qv_var::quote_window)});
        qv_call_glk_no_result(proc, qv_glk::set_window, {var(proc, qv_var::quote_window)});
        last_line_break = 0;
    }
    qv_call_glk_no_result(proc, qv_glk::set_style, {qv_glk::style_block_quote});
    for (int32_t i = 0; i < lines; ++i) {
        qv_print_text_literal(proc, qv_read_word(proc, array, i + 1));
        if (i < lines - 1 || last_line_break == 1) qv_print_char(proc, '\n');
    }
    qv_call_glk_no_result(proc, qv_glk::set_style, {qv_glk::style_normal});
    if (var(proc, qv_var::quote_window) != 0)
        qv_call_glk_no_result(proc, qv_glk::set_window, {var(proc, qv_var::main_window)});
    return 1;
}

// Prints a text centred on a line of the status window. The fixed-pitch flag is
// cleared on the stream current on entry and set on the status window's stream,
// which stays current.
int32_t qv_ifn_CenterPrint(qv_process* proc, int32_t text, int32_t line) {
    qv_styling(proc, QV_STYLE_FIXED_PITCH, 0);
    const int32_t width = qv_fn_VM_ScreenWidth(proc);
    const int32_t length = centred_length(proc, text);
    qv_fn_VM_MoveCursorInStatusLine(proc, line, (width - length) / 2 - 1);
    qv_fn_TEXT_TY_Say(proc, text);
    qv_styling(proc, QV_STYLE_FIXED_PITCH, 1);
    return 1;
}

// Prints a text centred on a new line of the main text.
int32_t qv_ifn_CenterPrintComplex(qv_process* proc, int32_t text) {
    qv_styling(proc, QV_STYLE_FIXED_PITCH, 0);
    qv_print_char(proc, '\n');
    const int32_t width = qv_fn_VM_ScreenWidth(proc);
    const int32_t length = centred_length(proc, text);
    const int32_t spaces = (width - length) / 2 - 1;
    for (int32_t i = 0; i < spaces; ++i) qv_print_char(proc, ' ');
    qv_fn_TEXT_TY_Say(proc, text);
    qv_styling(proc, QV_STYLE_FIXED_PITCH, 1);
    return 1;
}

// Prints a value (with a property, or as a routine with its arguments) into the
// buffer: word 0 the number of characters kept, at most the limit, then the
// characters, one byte each.
int32_t qv_ifn_VM_PrintToBuffer(qv_process* proc, int32_t buffer, int32_t limit, int32_t value, int32_t property,
                                int32_t argument) {
    // The values to print, first first; pushed last first so that the first is on top.
    int32_t items[3] = {value, 0, 0};
    int32_t count = 1;
    const bool routine = qv_metaclass(proc, value) == qv_obj::metaclass_routine;
    if (property != 0) {
        if (property_holds_text_literal(proc, value, property)) {
            items[0] = qv_read_prop_value(proc, value, property);
        } else {
            items[1] = property;
            items[2] = argument;
            count = routine ? 3 : 2;
        }
    } else if (routine) {
        items[2] = argument;
        count = 3;
    }
    for (int32_t i = count - 1; i >= 0; --i) qv_push(proc, items[i]);
    qv_push(proc, limit);
    qv_push(proc, buffer + 4);
    const int32_t printed = qv_fn_Glulx_PrintAnyToArray(proc, count + 2);
    qv_write_word(proc, buffer, 0, limit < printed ? limit : printed);
    return qv_read_word(proc, buffer, 0);
}
