// The rules for supplying a missing noun: SMELL and LISTEN take the surroundings,
// a bare GO is refused.
#include "language/adaptive_text.h"
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "qv_responses.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// The common start of the three rules: false when the rule does not apply.
bool rule_applies(qv_process* proc, int32_t rule, int32_t action) {
    const int32_t tracing = var(proc, qv_var::rule_tracing_level);
    if (current_action(proc) != action || var(proc, qv_var::action_requester) != 0) {
        if (tracing > 1) {
            print_raw(proc, "[Rule \"");
            qv_fn_RulePrintingRule(proc, rule);
            print_raw(proc, "\" does not apply (wrong context).]");
            new_line(proc);
        }
        return false;
    }
    if (tracing != 0) trace_rule_line(proc, rule, 0);
    return true;
}

int32_t take_surroundings(qv_process* proc) {
    set_var(proc, qv_var::noun, qv_fn_TouchabilityCeiling(proc, player(proc)));
    return succeed(proc);
}

}  // namespace

// The ambient odour rule.
int32_t qv_ifn_ambient_odour_rule(qv_process* proc) {
    if (!rule_applies(proc, qv_id_ambient_odour_rule, qv_action::smelling)) return 0;
    return take_surroundings(proc);
}

// The ambient sound rule.
int32_t qv_ifn_ambient_sound_rule(qv_process* proc) {
    if (!rule_applies(proc, qv_id_ambient_sound_rule, qv_action::listening_to)) return 0;
    return take_surroundings(proc);
}

// The block vaguely going rule.
int32_t qv_ifn_block_vaguely_going_rule(qv_process* proc) {
    if (!rule_applies(proc, qv_id_block_vaguely_going_rule, qv_action::going)) return 0;
    mark_paragraph_printed(proc);
    print_text_value(proc, qv_response::block_vaguely_going_rule_A);
    new_line(proc);
    return succeed(proc);
}
