// The story's rules after a command has been read: GET UP from the ground means
// standing up, and a command with brackets is sent back.
#include "qv_names.h"
#include "story/story_objects.h"
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "values/text_values.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

constexpr int32_t kTextBytes = 4 * QV_TEXT_SHORT_BLOCK_WORDS;
// Two texts of two words each on the block-value stack.
constexpr int32_t kTwoTextsWords = 2 * QV_TEXT_SHORT_BLOCK_WORDS;

// Whether the command, cast into `text`, holds a match of `pattern`.
bool command_matches(qv_process* proc, int32_t text, int32_t pattern) {
    qv_fn_BlkValueCast(proc, text, qv_kind::snippet, var(proc, qv_var::command_snippet));
    return qv_fn_TEXT_TY_Replace_RE(proc, QV_BLOB_REGEXP, text, pattern, 0, 0, 0) != 0;
}

}  // namespace

// After reading a command: GET UP while prone becomes "stand.".
int32_t qv_ifn_after_reading_get_up_while_prone(qv_process* proc) {
    trace_applies(proc, qv_id_after_reading_get_up_while_prone);
    set_var(proc, qv_var::word_cursor, 1);
    const int32_t snippet = var(proc, qv_var::command_snippet);
    if (qv_fn_Consult_Grammar9(proc, snippet / 100, snippet % 100) == -1) return 0;
    if (prop(proc, player(proc), qv_prop::posture) != kProne) return 0;
    qv_fn_SpliceSnippet(proc, snippet, qv_addr::text_stand);
    return 0;
}

// After reading a command: brackets are refused (two texts of its own).
int32_t qv_ifn_after_reading_bracketed_command(qv_process* proc) {
    qv_push(proc, var(proc, qv_var::block_value_stack_pointer));
    qv_fn_StackFrameCreate(proc, kTwoTextsWords);
    const int32_t first = var(proc, qv_var::block_value_stack_pointer);
    qv_fn_BlkValueCreate(proc, qv_kind::text, first);
    qv_fn_BlkValueCreate(proc, qv_kind::text, first + kTextBytes);
    const int32_t result = qv_fn_after_reading_bracketed_command_body(proc);
    qv_fn_BlkValueFree(proc, first);
    qv_fn_BlkValueFree(proc, first + kTextBytes);
    set_var(proc, qv_var::block_value_stack_pointer, qv_pull(proc));
    return result;
}

int32_t qv_ifn_after_reading_bracketed_command_body(qv_process* proc) {
    trace_applies(proc, qv_id_after_reading_bracketed_command);
    const int32_t first = shell_text(proc);
    if (!command_matches(proc, first, qv_addr::text_pattern_open_bracket) &&
        !command_matches(proc, first + kTextBytes, qv_addr::text_pattern_close_bracket))
        return 0;
    say_text(proc, "Try typing that without the brackets.");
    line_break(proc);
    return fail(proc);
}
