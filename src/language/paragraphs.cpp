// Paragraph control: the paragraph point and the breaks before prompts, room
// descriptions and single-paragraph messages.
#include "qv_names.h"
#include "io/print.h"
#include "language/language.h"
#include "qv_routines.h"
#include "runtime/memory.h"

namespace {

int32_t flags(qv_process* proc) { return qv_read_variable(proc, qv_var::paragraph_flags); }
void set_flags(qv_process* proc, int32_t f) { qv_write_variable(proc, qv_var::paragraph_flags, f); }
bool pending(qv_process* proc) { return qv_read_variable(proc, qv_var::paragraph_printed) == 1; }

}  // namespace

// A pending paragraph is ended with a newline and marked completed with both prompt-skip bits
// cleared; the completed bit is then saved for AdjustParagraphPoint and content is expected.
int32_t qv_ifn_DivideParagraphPoint(qv_process* proc) {
    if (pending(proc)) {
        qv_print_char(proc, '\n');
        qv_write_variable(proc, qv_var::paragraph_printed, 0);
        set_flags(proc, (flags(proc) | qv_para::completed) & ~(qv_para::prompt_skip | qv_para::suppress_prompt_skip));
    }
    qv_write_variable(proc, qv_var::paragraph_saved_completed, flags(proc) & qv_para::completed);
    set_flags(proc, flags(proc) | qv_para::content_expected);
    return 1;
}

// Skipped when no_break is set or while PrintSingleParagraph has set no_rulebook_breaks.
int32_t qv_ifn_RulebookParBreak(qv_process* proc, int32_t no_break) {
    if (no_break == 0 && (flags(proc) & qv_para::no_rulebook_breaks) == 0) qv_fn_DivideParagraphPoint(proc);
    return 1;
}

// Restores the completed bit saved at the last division point.
int32_t qv_ifn_AdjustParagraphPoint(qv_process* proc) {
    if (qv_read_variable(proc, qv_var::paragraph_saved_completed) == 1)
        set_flags(proc, flags(proc) | qv_para::completed);
    return 1;
}

// Only the first content after a division point marks the paragraph as printed.
int32_t qv_ifn_ParaContent(qv_process* proc) {
    if (flags(proc) & qv_para::content_expected) {
        qv_write_variable(proc, qv_var::paragraph_printed, 1);
        set_flags(proc, flags(proc) & ~qv_para::content_expected);
    }
    return 1;
}

int32_t qv_ifn_ClearParagraphing(qv_process* proc) {
    qv_write_variable(proc, qv_var::paragraph_printed, 0);
    set_flags(proc, 0);
    return 1;
}

// Setting suppress_prompt_skip with prompt_skip stops EnsureBreakBeforePrompt from printing a
// newline on the skip bit alone.
int32_t qv_ifn_RunParagraphOn(qv_process* proc) {
    set_flags(proc, flags(proc) | qv_para::prompt_skip | qv_para::suppress_prompt_skip);
    qv_write_variable(proc, qv_var::paragraph_printed, 0);
    return 1;
}

// Sets only prompt_skip, so the next EnsureBreakBeforePrompt prints a newline.
int32_t qv_ifn_SpecialLookSpacingBreak(qv_process* proc) {
    set_flags(proc, flags(proc) | qv_para::prompt_skip);
    qv_write_variable(proc, qv_var::paragraph_printed, 0);
    return 1;
}

// A newline is printed unless the last division point completed a paragraph.
int32_t qv_ifn_GoingLookBreak(qv_process* proc) {
    if ((flags(proc) & qv_para::completed) == 0) qv_print_char(proc, '\n');
    qv_fn_ClearParagraphing(proc);
    return 1;
}

int32_t qv_ifn_EnsureBreakBeforePrompt(qv_process* proc) {
    const int32_t f = flags(proc);
    if (pending(proc) || ((f & qv_para::prompt_skip) && (f & qv_para::suppress_prompt_skip) == 0))
        qv_print_char(proc, '\n');
    qv_fn_ClearParagraphing(proc);
    return 1;
}

int32_t qv_ifn_CommandClarificationBreak(qv_process* proc) {
    qv_print_char(proc, '\n');
    qv_fn_ClearParagraphing(proc);
    return 1;
}

// Marks the paragraph as printed before the text so the division point afterwards always ends it
// with a newline; all flags are then cleared.
int32_t qv_ifn_PrintSingleParagraph(qv_process* proc, int32_t text) {
    set_flags(proc, flags(proc) | qv_para::no_rulebook_breaks);
    qv_write_variable(proc, qv_var::paragraph_printed, 1);
    qv_fn_TEXT_TY_Say(proc, text);
    qv_fn_DivideParagraphPoint(proc);
    set_flags(proc, 0);
    return 1;
}
