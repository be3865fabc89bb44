// Rule tracing: the trace line of one rule, the rulebook-level trace line and the
// RULES, RULES ALL and RULES OFF commands.
#include "rules/rule_kit.h"
#include "language/trace_reasons.h"
#include "rules/rulebooks.h"

using namespace qv_kit;

namespace {

// Why a considered rule does not apply, by the reason code its prologue passes.
const char* const kReasonWords[] = {"", "scene", "action", "actor", "context"};

int32_t set_tracing(qv_process* proc, int32_t level, const char* message) {
    mark_printed_keeping_flags(proc);
    set_var(proc, qv_var::rule_tracing_level, level);
    print_raw(proc, message);
    new_line(proc);
    return 1;
}

}  // namespace

int32_t qv_ifn_DB_Rule(qv_process* proc, int32_t rule, int32_t, int32_t reason) {
    if (rule == 0) return 1;
    print_raw(proc, "[Rule \"");
    qv_fn_RulePrintingRule(proc, rule);
    print_raw(proc, "\" ");
    if (reason == 0) {
        print_raw(proc, "applies.]");
    } else {
        print_raw(proc, "does not apply (wrong ");
        // No caller passes another reason; one that did would get no word.
        if (reason > 0 && reason < qv_trace::reason_count) print_raw(proc, kReasonWords[reason]);
        print_raw(proc, ").]");
    }
    new_line(proc);
    return 1;
}

int32_t qv_ifn_DebugRulebooks(qv_process* proc, int32_t rule, int32_t n) {
    qv_print_rulebook_trace_indent(proc);
    print_raw(proc, "[");
    qv_fn_RulePrintingRule(proc, rule);
    if (n != 0) {
        print_raw(proc, " / on O");
        print_number(proc, n);
    }
    print_raw(proc, "]");
    new_line(proc);
    return 1;
}

int32_t qv_ifn_RulesOnSub(qv_process* proc) {
    return set_tracing(proc, 1,
                       "Rules tracing now switched on. Type \"rules off\" to switch it off again, or \"rules all\" "
                       "to include even rules which do not apply.");
}

int32_t qv_ifn_RulesAllSub(qv_process* proc) {
    return set_tracing(proc, 2, "Rules tracing now switched to \"all\". Type \"rules off\" to switch it off again.");
}

int32_t qv_ifn_RulesOffSub(qv_process* proc) {
    return set_tracing(proc, 0, "Rules tracing now switched off. Type \"rules\" to switch it on again.");
}
