// The setters of the scene property recurring that are written as "non-recurring",
// and the scene description text rule of the When scene begins rulebook.
#include "rules/rule_kit.h"
#include "runtime/properties.h"
#include "runtime/problems.h"
#include "values/kinds.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

int32_t set_recurring(qv_process* proc, int32_t s, int32_t value) {
    const int32_t holder = qv_read_word(proc, qv_addr::kind_property_holders, qv_kind::scene);
    const int32_t scenes = qv_read_word(proc, qv_addr::kind_value_counts, qv_kind::scene);
    if (s < 1 || s > scenes || qv_provides(proc, holder, qv_prop::recurring) == 0) {
        qv_fn_RunTimeProblem(proc, qv_problem::property_never_given, s, qv_prop::recurring, 0, 0, 0);
        return 1;
    }
    qv_write_gprop_value(proc, qv_kind::scene, s, qv_prop::recurring, value);
    return 1;
}

}  // namespace

// Now the scene is non-recurring.
int32_t qv_ifn_scene_now_non_recurring(qv_process* proc, int32_t s) { return set_recurring(proc, s, 0); }

// Now the scene is not non-recurring.
int32_t qv_ifn_scene_now_not_non_recurring(qv_process* proc, int32_t s) { return set_recurring(proc, s, 1); }

// The scene description text rule.
int32_t qv_ifn_scene_description_text_rule(qv_process* proc) {
    const int32_t s = var(proc, qv_var::rulebook_parameter);
    trace_applies(proc, qv_id_scene_description_text_rule);
    const int32_t description = qv_fn_GProperty(proc, qv_kind::scene, s, qv_prop::description, 0);
    if (qv_fn_BlkValueCompare(proc, description, qv_addr::text_empty_scene_description) == 0) return 0;
    set_var(proc, qv_var::paragraph_printed, 1);
    set_var(proc, qv_var::paragraph_flags, var(proc, qv_var::paragraph_flags) & ~qv_para::content_expected);
    const int32_t saved_self = var(proc, qv_var::self);
    set_var(proc, qv_var::self, s);
    print_text_value(proc, description);
    set_var(proc, qv_var::self, saved_self);
    divide_paragraph(proc);
    new_line(proc);
    return 0;
}
