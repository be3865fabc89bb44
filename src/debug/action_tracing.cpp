// Action tracing: the ACTIONS and ACTIONS OFF commands and the body of each trace
// line, which names the actor, the action and its nouns.
#include "debug/action_names.h"
#include "rules/rule_kit.h"

using namespace qv_debug;
using namespace qv_kit;

int32_t qv_ifn_ActionsOnSub(qv_process* proc) {
    set_var(proc, qv_var::action_tracing, 1);
    say_line_keeping_flags(proc, "Actions listing on.");
    return 1;
}

int32_t qv_ifn_ActionsOffSub(qv_process* proc) {
    set_var(proc, qv_var::action_tracing, 0);
    say_line_keeping_flags(proc, "Actions listing off.");
    return 1;
}

// print_mode 0: a trace line of action processing; 1: a stored action said in text;
// 2: the bare action name.
int32_t qv_ifn_DB_Action(qv_process* proc, int32_t actor, int32_t requester, int32_t action, int32_t noun,
                         int32_t second, int32_t print_mode) {
    const int32_t depth = var(proc, qv_var::action_depth);
    if (print_mode == 0 && depth > 0) {
        print_raw(proc, "(");
        print_number(proc, depth);
        print_raw(proc, ") ");
    }
    if (actor != player(proc) && print_mode != 2) {
        if (requester != 0) {
            print_raw(proc, "asking ");
            print_the(proc, actor);
            print_raw(proc, " to try ");
        } else {
            print_the(proc, actor);
            print_raw(proc, " ");
        }
    }
    qv_fn_DB_Action_Details(proc, action, noun, second, print_mode);
    if (var(proc, qv_var::keep_silent) != 0 && print_mode == 0) print_raw(proc, " - silently");
    return 1;
}

int32_t qv_ifn_DB_Action_Details(qv_process* proc, int32_t action, int32_t noun, int32_t second, int32_t print_mode) {
    return say_action(proc, action, noun, second, print_mode);
}
