// Pausing the game: the pause phrase carries out the activity of pausing the game,
// whose standard rule shows a prompt, waits for SPACE or RETURN and clears the screen.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/dispatch.h"

namespace {

// The pause prompt text, then the current text of its response.
constexpr int32_t kPausePromptText = qv_addr::pause_prompt_text;

// A paragraph has been printed and no content is expected before the next one.
void note_paragraph_printed(qv_process* proc) {
    set_var(proc, qv_var::paragraph_printed, 1);
    set_var(proc, qv_var::paragraph_flags, var(proc, qv_var::paragraph_flags) & ~qv_para::content_expected);
}

}  // namespace

// The pause phrase.
int32_t qv_ifn_pause_the_game(qv_process* proc) {
    qv_fn_CarryOutActivity(proc, qv_activity::pausing_the_game, 0);
    return 0;
}

// The standard pausing the game rule.
int32_t qv_ifn_standard_pausing_the_game_rule(qv_process* proc) {
    if (var(proc, qv_var::rule_tracing_level) != 0) qv_fn_DB_Rule(proc, qv_id_standard_pausing_the_game_rule, 0, 0);
    note_paragraph_printed(proc);
    qv_fn_TEXT_TY_Say(proc, kPausePromptText);
    qv_print_char(proc, '\n');
    int32_t key = 0;
    while (key != 13 && key != 31 && key != 32) key = qv_fn_VM_KeyChar(proc, 0, 0);
    qv_fn_VM_ClearScreen(proc, 0);
    qv_fn_RecordRuleOutcome(proc, 1, 0, 0);
    return 1;
}

// The pause prompt: issues response A of the standard pausing rule.

// The text of that response.
int32_t qv_ifn_standard_pausing_the_game_rule_response_a_text(qv_process* proc) {
    if (var(proc, qv_var::response_source_mode) != 0) {
        qv_print_C_string(proc, "\"[paragraph break]Please press SPACE to continue.\"");
        return 1;
    }
    note_paragraph_printed(proc);
    qv_fn_DivideParagraphPoint(proc);
    qv_print_char(proc, '\n');
    if ((var(proc, qv_var::paragraph_flags) & qv_para::content_expected) != 0) note_paragraph_printed(proc);
    qv_print_C_string(proc, "Please press SPACE to continue.");
    return 1;
}
