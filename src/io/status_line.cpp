// The status line and the geometry of the screen: the status window's height, moving
// output into it and back, window sizes, clearing, and the two default status texts.
#include "qv_names.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/dispatch.h"

namespace {

// Window codes of VM_ClearScreen.
constexpr int32_t kClearAll = 0;
// Codes 1 and 2 clear only the status window or only the main window, and 0 clears both.
constexpr int32_t kClearStatus = 1;
constexpr int32_t kClearMain = 2;

constexpr int32_t kResponseLetterA = 65;
// The default right-hand status text starts this many columns left of the right edge. With a width
// of 80 it starts at column 65.
constexpr int32_t kRightTextColumnFromEdge = 15;

}  // namespace

// Nothing happens without a status window or when the height is unchanged. Otherwise the
// arrangement of the status window's parent is set, which keeps the status window fixed above with
// `height` rows, and the new height is recorded.
int32_t qv_ifn_VM_StatusLineHeight(qv_process* proc, int32_t height) {
    const int32_t status = var(proc, qv_var::status_window);
    if (status == 0 || height == var(proc, qv_var::status_line_height)) return 1;
    const int32_t parent = qv_call_glk(proc, qv_glk::window_get_parent, {status});
    qv_call_glk_no_result(proc, qv_glk::window_set_arrangement, {parent, qv_glk::winmethod_fixed_above, height, 0});
    set_var(proc, qv_var::status_line_height, height);
    return 1;
}

int32_t qv_ifn_VM_MoveCursorInStatusLine(qv_process* proc, int32_t line, int32_t column) {
    const int32_t status = var(proc, qv_var::status_window);
    if (status == 0) return 1;
    qv_call_glk_no_result(proc, qv_glk::set_window, {status});
    if (line == 0) {
        line = 1;
        column = 1;
    }
    qv_call_glk_no_result(proc, qv_glk::window_move_cursor, {status, column - 1, line - 1});
    set_var(proc, qv_var::in_status_window, 1);
    return 1;
}

int32_t qv_ifn_QVVM_MoveCursorInStatusLine(qv_process* proc, int32_t line) {
    qv_fn_VM_MoveCursorInStatusLine(proc, line, 1);
    return 1;
}

int32_t qv_ifn_RightAlign(qv_process* proc, int32_t depth) {
    const int32_t width = qv_fn_VM_ScreenWidth(proc);
    // `depth` is used as the line, and the column is right_alignment_depth columns short of the
    // width.
    qv_fn_VM_MoveCursorInStatusLine(proc, depth, width - var(proc, qv_var::right_alignment_depth));
    return 1;
}

int32_t qv_ifn_VM_MainWindow(qv_process* proc) {
    qv_call_glk_no_result(proc, qv_glk::set_window, {var(proc, qv_var::main_window)});
    set_var(proc, qv_var::in_status_window, 0);
    return 1;
}

// Measures the status window while output is in it, otherwise the main window. window_get_size
// writes the width to word 0 of glk_result_words; the height address is 0.
int32_t qv_ifn_VM_ScreenWidth(qv_process* proc) {
    int32_t window = var(proc, qv_var::main_window);
    if (var(proc, qv_var::status_window) != 0 && var(proc, qv_var::in_status_window) != 0)
        window = var(proc, qv_var::status_window);
    qv_call_glk_no_result(proc, qv_glk::window_get_size, {window, qv_addr::glk_result_words, 0});
    return qv_read_word(proc, qv_addr::glk_result_words, 0);
}

int32_t qv_ifn_VM_ScreenHeight(qv_process* proc) {
    // Here the width address is 0 and the height goes to word 0 of glk_result_words.
    qv_call_glk_no_result(proc, qv_glk::window_get_size,
                          {var(proc, qv_var::main_window), 0, qv_addr::glk_result_words});
    return qv_read_word(proc, qv_addr::glk_result_words, 0);
}

// A fixed height, asked of nobody: the second value less the rows the story keeps
// for itself, or 11 when it is unknown (0 or 255).
int32_t qv_ifn_QVScreenHeight(qv_process*, int32_t, int32_t second) {
    // For example, a second value of 30 gives 23.
    if (second == 0 || second == 255) return 11;
    return second - 7;
}

int32_t qv_ifn_VM_ClearScreen(qv_process* proc, int32_t window) {
    // Clearing the main window also closes any quote window and forgets it.
    if (window == kClearAll || window == kClearMain) {
        qv_call_glk_no_result(proc, qv_glk::window_clear, {var(proc, qv_var::main_window)});
        if (var(proc, qv_var::quote_window) != 0) {
            qv_call_glk_no_result(proc, qv_glk::window_close, {var(proc, qv_var::quote_window), 0});
            set_var(proc, qv_var::quote_window, 0);
        }
    }
    if (var(proc, qv_var::status_window) != 0 && (window == kClearAll || window == kClearStatus))
        qv_call_glk_no_result(proc, qv_glk::window_clear, {var(proc, qv_var::status_window)});
    return 1;
}

int32_t qv_ifn_DeepStatus(qv_process* proc, int32_t depth) {
    // Resizes the status window to `depth` rows, then clears it.
    qv_fn_VM_StatusLineHeight(proc, depth);
    qv_fn_VM_ScreenWidth(proc);
    qv_fn_VM_ClearScreen(proc, kClearStatus);
    return 1;
}

int32_t qv_ifn_DrawStatusLine(qv_process* proc) {
    // The paragraph state is pushed here and pulled at the end in reverse order, so printing the
    // status line leaves it as it was.
    qv_push(proc, var(proc, qv_var::paragraph_printed));
    qv_push(proc, var(proc, qv_var::paragraph_flags));
    qv_fn_BeginActivity(proc, qv_activity::constructing_the_status_line, 0);
    qv_fn_VM_StatusLineHeight(proc, 1);
    qv_fn_VM_MoveCursorInStatusLine(proc, 1, 1);
    // Drawing happens only when the cursor move reached a status window. The line is first
    // overwritten with `width` spaces. The default left and right texts are printed only when no
    // rule of the activity's for stage handled the line.
    if (var(proc, qv_var::in_status_window) != 0) {
        const int32_t width = qv_fn_VM_ScreenWidth(proc);
        for (int32_t i = 0; i < width; ++i) qv_print_char(proc, ' ');
        set_var(proc, qv_var::paragraph_printed, 0);
        set_var(proc, qv_var::paragraph_flags, 0);
        if (qv_fn_ForActivity(proc, qv_activity::constructing_the_status_line, 0) == 0) {
            qv_fn_VM_MoveCursorInStatusLine(proc, 1, 2);
            qv_fn_TEXT_TY_Say(proc, var(proc, qv_var::left_status_text));
            qv_fn_VM_MoveCursorInStatusLine(proc, 1, width - kRightTextColumnFromEdge);
            qv_fn_TEXT_TY_Say(proc, var(proc, qv_var::right_status_text));
        }
        qv_fn_VM_MoveCursorInStatusLine(proc, 1, 1);
        // Sends output back to the main window and clears in_status_window.
        qv_fn_VM_MainWindow(proc);
    }
    set_var(proc, qv_var::paragraph_printed, 0);
    set_var(proc, qv_var::paragraph_flags, 0);
    qv_fn_EndActivity(proc, qv_activity::constructing_the_status_line, 0);
    set_var(proc, qv_var::paragraph_flags, qv_pull(proc));
    set_var(proc, qv_var::paragraph_printed, qv_pull(proc));
    return 1;
}

int32_t qv_ifn_SL_Location(qv_process* proc, int32_t even_before) {
    // Before the first command nothing is printed unless `even_before` is nonzero.
    if (var(proc, qv_var::before_first_command) != 0 && even_before == 0) return 1;
    if (var(proc, qv_var::visible_location) == qv_obj::darkness) {
        qv_fn_BeginActivity(proc, qv_activity::printing_the_name_of_a_dark_room, 0);
        if (qv_fn_ForActivity(proc, qv_activity::printing_the_name_of_a_dark_room, 0) == 0)
            qv_fn_DARKNESS_NAME_INTERNAL_RM(proc, kResponseLetterA);
        qv_fn_EndActivity(proc, qv_activity::printing_the_name_of_a_dark_room, 0);
        return 1;
    }
    // Climbs VisibilityParent from the player until it returns 0, counting the steps in
    // visibility_levels. If the top object reached is the visible location, it is printed with
    // indefinite_mode -1, which is restored afterwards. Otherwise it goes to CDefArt.
    set_var(proc, qv_var::visibility_ceiling, var(proc, qv_var::player));
    int32_t levels = 0;
    for (;;) {
        const int32_t above = qv_fn_VisibilityParent(proc, var(proc, qv_var::visibility_ceiling));
        if (above == 0) break;
        set_var(proc, qv_var::visibility_ceiling, above);
        ++levels;
    }
    set_var(proc, qv_var::visibility_levels, levels);
    const int32_t ceiling = var(proc, qv_var::visibility_ceiling);
    if (ceiling == var(proc, qv_var::visible_location)) {
        const int32_t saved = var(proc, qv_var::indefinite_mode);
        set_var(proc, qv_var::indefinite_mode, -1);
        qv_fn_PSN__(proc, ceiling);
        set_var(proc, qv_var::indefinite_mode, saved);
    } else {
        qv_fn_CDefArt(proc, ceiling);
    }
    return 1;
}

int32_t qv_ifn_SL_Score_Moves(qv_process* proc) {
    // Prints nothing before the first command, otherwise score and turns as, for example, "5/12".
    if (var(proc, qv_var::before_first_command) != 0) return 1;
    qv_print_decimal(proc, var(proc, qv_var::status_line_score));
    qv_print_char(proc, '/');
    qv_print_decimal(proc, var(proc, qv_var::status_line_turns));
    return 1;
}
