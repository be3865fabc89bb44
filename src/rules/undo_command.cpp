// UNDO: restoring the newest snapshot of the undo ring and reporting it, with the
// refusals when there is nothing to undo.
#include "rules/resume_play.h"
#include "rules/rules_support.h"
#include "runtime/undo.h"
#include "io/glk_codes.h"

using namespace qv_rules;

namespace {

// The value of the immediately undo rule's response A; B to F follow every 16 bytes.
constexpr int32_t at(int32_t k) { return qv_response::IMMEDIATELY_UNDO_R_A + 16 * k; }

void refuse(qv_process* proc, int32_t letter) {
    qv_fn_IMMEDIATELY_UNDO_RM(proc, letter, 0, 0);
    new_line(proc);
}

}  // namespace

int32_t qv_ifn_Perform_Undo(qv_process* proc) {
    const int32_t undo_state = var(proc, qv_var::undo_state);
    if (var(proc, qv_var::turn_sequence_count) == 0)
        refuse(proc, 'B');
    else if (undo_state == 0)
        refuse(proc, 'C');
    else if (undo_state == 1)
        refuse(proc, 'D');
    else if (qv_fn_VM_Undo(proc) == 0)
        refuse(proc, 'F');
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
    set_style(proc, qv_glk::style_subheader);
    qv_fn_SL_Location(proc);
    new_line(proc);
    set_style(proc, qv_glk::style_normal);
    qv_fn_IMMEDIATELY_UNDO_RM(proc, 'E', 0, 0);
    new_line(proc);
    return 1;
}

// The final question's UNDO answer. Once a snapshot is restored the story is back in
// the turn that read the last command, before the story ended: play goes on from
// there, as a player who asks to undo the last command expects.
int32_t qv_ifn_IMMEDIATELY_UNDO_R(qv_process* proc) {
    qv_fn_Perform_Undo(proc);
    if (var(proc, qv_var::ending_state) == 0) throw qv_resume_play{};
    return 1;
}

int32_t qv_ifn_IMMEDIATELY_UNDO_RM(qv_process* proc, int32_t letter, int32_t v1, int32_t v2) {
    return response_routine(proc, letter, v1, v2, {at(0), at(1), at(2), at(3), at(4), at(5)});
}
