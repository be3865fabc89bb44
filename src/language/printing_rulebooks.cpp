// The rulebook routines of the printing activities: printing the name, the plural
// name, a number, a response text, contents, the announcement of light and the
// locale description.
#include <initializer_list>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {

// Rules that print no trace line of their own: the rulebook prints it for them.
bool untraced_rule(int32_t rule) {
    return rule == qv_id_STANDARD_CONTENTS_LISTING_R || rule == qv_id_STANDARD_PLURAL_NAME_PRINTING_R ||
           rule == qv_id_STANDARD_RESPONSE_ISSUING_R || rule == qv_id_STANDARD_NAME_PRINTING_R;
}

void trace_rule(qv_process* proc, int32_t rule) {
    if (untraced_rule(rule) && qv_read_variable(proc, qv_var::rule_tracing_level) != 0)
        qv_call_3(proc, qv_id_DB_Rule, rule, 0, 0);
}

void clear_outcome(qv_process* proc) { qv_write_word(proc, qv_addr::latest_rule_result, 0, 0); }

int32_t one_rule(qv_process* proc, int32_t rule) {
    trace_rule(proc, rule);
    const int32_t result = qv_call_0(proc, rule);
    if (result == 0) {
        clear_outcome(proc);
        return 0;
    }
    if (result == 2) return qv_read_variable(proc, qv_var::deciding_rule);
    return rule;
}

int32_t rule_sequence(qv_process* proc, std::initializer_list<int32_t> rules, int32_t no_break) {
    const int32_t ending = qv_read_variable(proc, qv_var::ending_state);
    const int32_t parameter = qv_read_variable(proc, qv_var::rulebook_parameter);
    size_t left = rules.size();
    for (int32_t rule : rules) {
        --left;
        trace_rule(proc, rule);
        const int32_t result = qv_call_0(proc, rule);
        if (result == 2) return qv_read_variable(proc, qv_var::deciding_rule);
        if (result != 0) return rule;
        clear_outcome(proc);
        if (qv_read_variable(proc, qv_var::ending_state) != ending) return 0;
        if (left > 0) {
            if (qv_read_variable(proc, qv_var::paragraph_printed) != 0)
                qv_call_1(proc, qv_id_RulebookParBreak, no_break);
            qv_write_variable(proc, qv_var::rulebook_parameter, parameter);
        }
    }
    return 0;
}

}  // namespace

// Before printing the name: make named things mentioned.
int32_t qv_ifn_call_U123(qv_process* proc) { return one_rule(proc, qv_id_call_U1026); }

// For printing the name: the story's rules for enterable containers, opaque
// containers, rooms and supporters, then the standard name printing rule.
int32_t qv_ifn_call_U124(qv_process* proc, int32_t no_break) {
    return rule_sequence(proc,
                         {qv_id_call_U2439, qv_id_call_U2440, qv_id_call_U2420, qv_id_call_U2441,
                          qv_id_STANDARD_NAME_PRINTING_R},
                         no_break);
}

int32_t qv_ifn_call_U127(qv_process* proc) { return one_rule(proc, qv_id_STANDARD_PLURAL_NAME_PRINTING_R); }
int32_t qv_ifn_call_U392(qv_process* proc) { return one_rule(proc, qv_id_STANDARD_RESPONSE_ISSUING_R); }
int32_t qv_ifn_call_U395(qv_process* proc) { return one_rule(proc, qv_id_call_U1027); }
int32_t qv_ifn_call_U404(qv_process* proc) { return one_rule(proc, qv_id_STANDARD_CONTENTS_LISTING_R); }
int32_t qv_ifn_call_U425(qv_process* proc) { return one_rule(proc, qv_id_call_U1028); }

// Before and for printing the locale description.
int32_t qv_ifn_call_U475(qv_process* proc, int32_t no_break) {
    return rule_sequence(proc, {qv_id_call_U1050, qv_id_call_U1051}, no_break);
}
int32_t qv_ifn_call_U476(qv_process* proc, int32_t no_break) {
    return rule_sequence(proc, {qv_id_call_U1052, qv_id_call_U1053}, no_break);
}

int32_t qv_ifn_call_U479(qv_process* proc) { return one_rule(proc, qv_id_call_U1071); }

// For printing a locale paragraph about.
int32_t qv_ifn_call_U482(qv_process* proc, int32_t no_break) {
    return rule_sequence(proc,
                         {qv_id_call_U1082, qv_id_call_U1072, qv_id_call_U1073, qv_id_call_U1074, qv_id_call_U1075,
                          qv_id_call_U1076, qv_id_call_U1077, qv_id_call_U1084, qv_id_call_U1089},
                         no_break);
}
