// The end of play: the rules of the shutdown, obituary and final-question
// rulebooks, the final question loop and the answers that quit or (do not) restart.
#include <cstdio>

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {}  // namespace

// The when play ends stage rule.
int32_t qv_ifn_when_play_ends_stage_rule(qv_process* proc) {
    qv_kit::trace_applies(proc, qv_id_when_play_ends_stage_rule);
    qv_fn_FollowRulebook(proc, qv_rulebook::when_play_ends, 0, 0);
    return 0;
}

int32_t qv_ifn_ASK_FINAL_QUESTION_R(qv_process* proc) {
    qv_print_C_string(proc, "\n");
    for (;;) {
        qv_fn_CarryOutActivity(proc, qv_activity::handling_the_final_question, 0);
        qv_fn_DivideParagraphPoint(proc);
        if (var(proc, qv_var::resume_story_requested) != 0) return 1;
    }
}

int32_t qv_ifn_DISPLAY_FINAL_STATUS_LINE_R(qv_process* proc) {
    qv_write_variable(proc, qv_var::status_line_score, var(proc, qv_var::score));
    qv_write_variable(proc, qv_var::status_line_turns, var(proc, qv_var::turn_count));
    return 0;
}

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
