// Small say phrases: "here" and "now" by the story's tense, the line and paragraph
// breaks, the type styles, and the phrase that only records that text was printed.
#include "language/conjugation.h"
#include "qv_names.h"
#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {

bool present_tense(qv_process* proc) { return qv_read_variable(proc, qv_var::story_tense) == QV_TENSE_PRESENT; }

int32_t style_phrase(qv_process* proc, int32_t style) {
    qv_say_step(proc);
    qv_styling(proc, QV_STYLE_TYPE, style);
    return 0;
}

}  // namespace

int32_t qv_ifn_say_here_or_there(qv_process* proc) {
    qv_say_literal(proc, present_tense(proc) ? "here" : "there");
    return 0;
}

int32_t qv_ifn_say_now_or_then(qv_process* proc) {
    qv_say_literal(proc, present_tense(proc) ? "now" : "then");
    return 0;
}

int32_t qv_ifn_say_line_break(qv_process* proc) {
    qv_say_literal(proc, "\n");
    return 0;
}

int32_t qv_ifn_say_paragraph_break(qv_process* proc) {
    qv_say_step(proc);
    qv_fn_DivideParagraphPoint(proc);
    qv_print_C_string(proc, "\n");
    return 0;
}

int32_t qv_ifn_say_bold_type(qv_process* proc) { return style_phrase(proc, QV_TYPE_BOLD); }
int32_t qv_ifn_say_italic_type(qv_process* proc) { return style_phrase(proc, QV_TYPE_ITALIC); }
int32_t qv_ifn_say_roman_type(qv_process* proc) { return style_phrase(proc, QV_TYPE_ROMAN); }

int32_t qv_ifn_say_nothing_but_note_printing(qv_process* proc) {
    qv_say_step(proc);
    return 0;
}
