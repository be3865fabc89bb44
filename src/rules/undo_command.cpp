// UNDO: restoring the newest snapshot of the undo ring and reporting it, with the
// refusals when there is nothing to undo.
#include "rules/resume_play.h"
#include "rules/rule_kit.h"
#include "runtime/undo.h"
#include "io/glk_codes.h"

using namespace qv_kit;

namespace {

// Response `letter` of the immediately undo rule, as a line.
void say_undo_refusal(qv_process* proc, int32_t letter) {
    qv_fn_IMMEDIATELY_UNDO_RM(proc, letter, 0, 0);
    new_line(proc);
}

}  // namespace

int32_t qv_ifn_Perform_Undo(qv_process* proc) {
    const int32_t undo_state = var(proc, qv_var::undo_state);
    if (var(proc, qv_var::turn_sequence_count) == 0)
        say_undo_refusal(proc, 'B');
    else if (undo_state == 0)
        say_undo_refusal(proc, 'C');
    else if (undo_state == 1)
        say_undo_refusal(proc, 'D');
    else if (qv_fn_VM_Undo(proc) == 0)
        say_undo_refusal(proc, 'F');
    return 1;
}

int32_t qv_ifn_VM_Undo(qv_process* proc) {
    if (qv_has_snapshot(proc) == 0) return 0;
    qv_restore_snapshot(proc);
    qv_fn_DealWithUndo(proc);
    return 1;
}

int32_t qv_ifn_DealWithUndo(qv_process* proc) {
    qv_fn_VM_RestoreWindowColours(proc);
    set_glk_style(proc, qv_glk::style_subheader);
    qv_fn_SL_Location(proc);
    new_line(proc);
    set_glk_style(proc, qv_glk::style_normal);
    qv_fn_IMMEDIATELY_UNDO_RM(proc, 'E', 0, 0);
    new_line(proc);
    return 1;
}

// The final question's UNDO answer. Once a snapshot is restored the story is back in
// the turn that read the last command, before the story ended: play goes on from
// there, as a player who asks to undo the last command expects. Called anywhere else,
// the rule undoes and its caller carries on.
int32_t qv_ifn_IMMEDIATELY_UNDO_R(qv_process* proc) {
    qv_fn_Perform_Undo(proc);
    if (proc->final_question_resumable != 0 && var(proc, qv_var::ending_state) == 0) throw qv_resume_play{};
    return 1;
}

int32_t qv_ifn_IMMEDIATELY_UNDO_RM(qv_process* proc, int32_t letter, int32_t v1, int32_t v2) {
    return response_routine(
        proc, letter, v1, v2,
        {qv_response::IMMEDIATELY_UNDO_R_A, qv_response::IMMEDIATELY_UNDO_R_B, qv_response::IMMEDIATELY_UNDO_R_C,
         qv_response::IMMEDIATELY_UNDO_R_D, qv_response::IMMEDIATELY_UNDO_R_E, qv_response::IMMEDIATELY_UNDO_R_F});
}
