// The end of play: the shutdown rulebook, the obituary and final-question rulebooks,
// the final question loop and the answers that quit or (do not) restart.
#include <cstdio>

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {

constexpr int32_t kWhenPlayEndsRulebook = 14;

}  // namespace

// The shutdown rulebook (1).
int32_t qv_ifn_call_U119(qv_process* proc, int32_t no_break) {
    static const qv_rule_step steps[] = {
        {qv_id_call_U1003, false, nullptr},
        {qv_id_RESURRECT_PLAYER_IF_ASKED_R, true, nullptr},
        {qv_id_call_U1004, false, nullptr},
        {qv_id_ASK_FINAL_QUESTION_R, true, nullptr},
    };
    return qv_follow_rule_steps(proc, no_break, steps, false);
}

// The when play ends stage rule.
int32_t qv_ifn_call_U1003(qv_process* proc) {
    qv_trace_rule(proc, qv_id_call_U1003);
    qv_fn_FollowRulebook(proc, kWhenPlayEndsRulebook, 0, 0);
    return 0;
}

int32_t qv_ifn_ASK_FINAL_QUESTION_R(qv_process* proc) {
    qv_print_C_string(proc, "\n");
    for (;;) {
        qv_fn_CarryOutActivity(proc, qv_activity::handling_the_final_question, 0);
        qv_call_0(proc, qv_id_DivideParagraphPoint);
        if (var(proc, qv_var::resume_story_requested) != 0) return 1;
    }
}

// For printing the player's obituary (117).
int32_t qv_ifn_call_U470(qv_process* proc, int32_t no_break) {
    static const qv_rule_step steps[] = {
        {qv_id_PRINT_OBITUARY_HEADLINE_R, true, nullptr},
        {qv_id_PRINT_FINAL_SCORE_R, true, nullptr},
        {qv_id_DISPLAY_FINAL_STATUS_LINE_R, true, nullptr},
    };
    return qv_follow_rule_steps(proc, no_break, steps, true);
}

int32_t qv_ifn_DISPLAY_FINAL_STATUS_LINE_R(qv_process* proc) {
    qv_write_variable(proc, qv_var::status_line_score, var(proc, qv_var::score));
    qv_write_variable(proc, qv_var::status_line_turns, var(proc, qv_var::turn_count));
    return 0;
}

// Before handling the final question (119).
int32_t qv_ifn_call_U472(qv_process* proc, int32_t no_break) {
    static const qv_rule_step steps[] = {
        {qv_id_call_U1042, false, nullptr},
        {qv_id_call_U1039, false, nullptr},
        {qv_id_READ_FINAL_ANSWER_R, true, nullptr},
    };
    return qv_follow_rule_steps(proc, no_break, steps, true);
}

// For handling the final question (120).
int32_t qv_ifn_call_U473(qv_process* proc, int32_t) { return qv_follow_one_rule(proc, qv_id_call_U1047, false); }

// QUIT at the final question ends the run as an ordinary end of play, with status 0
// (a decision of this project).
int32_t qv_ifn_IMMEDIATELY_QUIT_R(qv_process* proc) { qv_benign_exit(proc); }

// The notice goes straight to standard output, outside the story's streams.
int32_t qv_ifn_IMMEDIATELY_RESTART_VM_R(qv_process*) {
    std::fputs("(RESTART is not implemented in this program.)\n", stdout);
    std::fflush(stdout);
    return 1;
}

int32_t qv_ifn_PrintRank(qv_process* proc) {
    qv_print_C_string(proc, ".\n");
    return 1;
}
