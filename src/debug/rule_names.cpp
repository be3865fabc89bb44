// Printing the name of a rule value: a rulebook's name from the image, a rule's name
// from the generated table, or the fallback for a value with no name.
#include <algorithm>

#include "rules/rule_kit.h"
#include "debug/debug_tables.h"

using namespace qv_kit;

namespace {

const char* rule_name(int32_t rule) {
    const qv_rule_name* end = qv_rule_names + qv_rule_name_count;
    const qv_rule_name* row =
        std::lower_bound(qv_rule_names, end, rule, [](const qv_rule_name& r, int32_t v) { return r.rule < v; });
    return row != end && row->rule == rule ? row->text : nullptr;
}

}  // namespace

int32_t qv_ifn_RulePrintingRule(qv_process* proc, int32_t rule) {
    // Taken unsigned, so that a negative value is never a rulebook id.
    if (static_cast<uint32_t>(rule) <= uint32_t(QV_LAST_RULEBOOK)) {
        qv_print_text_literal(proc, qv_read_word(proc, qv_addr::rulebook_names, rule));
    } else if (const char* name = rule_name(rule)) {
        print_raw(proc, name);
    } else {
        print_raw(proc, "(nameless rule at address ");
        print_number(proc, rule);
        print_raw(proc, ")");
    }
    return 1;
}
