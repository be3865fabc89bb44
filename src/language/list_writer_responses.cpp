// The response texts of the list writer internal rule (the words the list writer
// prints of its own) that are written by hand, its response routine and those of
// the darkness name and the protagonist's names, and the two small
// rules around printed names: printing a number of something and making named
// things mentioned.
#include <string>

#include "qv_names.h"
#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "language/responses.h"
#include "qv_responses.h"
#include "language/trace_reasons.h"

namespace {

// The value of the list writer internal rule's response A; B to Y follow every
// 16 bytes.
constexpr int32_t value_of(int32_t k) { return qv_response::LIST_WRITER_INTERNAL_R_A + 16 * k; }
bool source_mode(qv_process* proc) { return qv_read_variable(proc, qv_var::response_source_mode) != 0; }

void quoted_source(qv_process* proc, const char* source) {
    const std::string quoted = std::string("\"") + source + "\"";
    qv_print_C_string(proc, quoted.c_str());
}

// Responses V and W: "be" agreeing with the list-writer item.
int32_t are_text(qv_process* proc, bool nothing) {
    if (source_mode(proc)) {
        quoted_source(proc, nothing ? qv_response_source(qv_response::LIST_WRITER_INTERNAL_R_W)
                                    : qv_response_source(qv_response::LIST_WRITER_INTERNAL_R_V));
        return 1;
    }
    qv_say_step(proc);
    qv_fn_RegardingLWI(proc);
    qv_fn_be_conjugation(proc, -1, qv_fn_PNToVP(proc, 0), qv_read_variable(proc, qv_var::story_tense));
    qv_write_variable(proc, qv_var::paragraph_printed, 1);
    if (nothing) qv_say_literal(proc, " nothing");
    return 1;
}

}  // namespace

int32_t qv_ifn_LIST_WRITER_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_respond_by_letter(proc, letter, first, second, 'Y' - 'A' + 1, value_of);
}

// Response wrappers: each issues its response.
#undef QV_RESPONSE_WRAPPER

// Response texts.
int32_t qv_ifn_list_writer_internal_rule_response_j_text(qv_process* proc) {
    if (source_mode(proc)) {
        quoted_source(proc, qv_response_source(qv_response::LIST_WRITER_INTERNAL_R_J));
        return 1;
    }
    // The serial comma option is off: no comma before " and".
    qv_say_literal(proc, "closed, empty");
    qv_say_literal(proc, " and providing light");
    return 1;
}
int32_t qv_ifn_list_writer_internal_rule_response_v_text(qv_process* proc) { return are_text(proc, false); }
int32_t qv_ifn_list_writer_internal_rule_response_w_text(qv_process* proc) { return are_text(proc, true); }

// The make named things mentioned rule.
int32_t qv_ifn_make_named_things_mentioned_rule(qv_process* proc) {
    const int32_t rule = qv_id_make_named_things_mentioned_rule;
    const int32_t item = qv_read_variable(proc, qv_var::rulebook_parameter);
    const int32_t tracing = qv_read_variable(proc, qv_var::rule_tracing_level);
    if (qv_ofclass(proc, item, qv_class::thing)) {
        if (tracing != 0) qv_fn_DB_Rule(proc, rule, 0, 0);
        if (qv_read_variable(proc, qv_var::printing_for_comparison) == 0)
            qv_write_prop_value(proc, item, qv_prop::mentioned, 1);
        return 0;
    }
    if (tracing > 1) qv_fn_DB_Rule(proc, rule, 0, qv_trace::wrong_action);
    return 0;
}

// The standard printing a number of something rule.
int32_t qv_ifn_standard_printing_number_of_things_rule(qv_process* proc) {
    const int32_t rule = qv_id_standard_printing_number_of_things_rule;
    const int32_t item = qv_read_variable(proc, qv_var::rulebook_parameter);
    const int32_t tracing = qv_read_variable(proc, qv_var::rule_tracing_level);
    if (!qv_ofclass(proc, item, qv_class::thing)) {
        if (tracing > 1) qv_fn_DB_Rule(proc, rule, 0, qv_trace::wrong_action);
        return 0;
    }
    if (tracing != 0) qv_fn_DB_Rule(proc, rule, 0, 0);
    const int32_t count = qv_read_variable(proc, qv_var::list_entry_number);
    qv_say_step(proc);
    qv_write_variable(proc, qv_var::last_number_said, count);
    qv_fn_LanguageNumber(proc, count);
    qv_say_literal(proc, " ");
    qv_fn_CarryOutActivity(proc, qv_activity::printing_the_plural_name, item);
    qv_fn_RecordRuleOutcome(proc, 1, 0, 0);
    return 1;
}
