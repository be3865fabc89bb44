// Property values of objects and of the values of kinds that carry properties: the
// permission test, the checked read and write, and the property printers.
#include "values/property_values.h"

#include "qv_names.h"
#include "image/image.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "runtime/problems.h"
#include "values/kinds.h"
#include "runtime/dispatch.h"

namespace {

constexpr int32_t kOwnersStart = 4;  // first owner word of a property record

bool is_owner(qv_process* proc, int32_t x, int32_t p) {
    return qv_fn_ScanPropertyMetadata(proc, x, p, kOwnersStart) != 0;
}

// Whether the owner list of p names o, one of the kinds on o's kind chain, or the
// root class.
bool object_may_have(qv_process* proc, int32_t o, int32_t p) {
    if (is_owner(proc, o, p)) return true;
    // The walk stops before pair 0, the root class, which is tried last.
    for (int32_t d = qv_read_prop_value(proc, o, qv_prop::kd_count); d > 0;
         d = qv_read_word(proc, qv_addr::kind_hierarchy, 2 * d + 1)) {
        if (is_owner(proc, qv_read_word(proc, qv_addr::kind_hierarchy, 2 * d), p)) return true;
    }
    return is_owner(proc, qv_class::root_class, p);
}

// Number of values of kind k that carry properties, and their holder object; a
// kind argument outside the two tables has neither.
int32_t value_count(qv_process* proc, int32_t k) {
    if (k < 0 || k > QV_LAST_KIND_ID) return 0;
    return qv_read_word(proc, qv_addr::kind_value_counts, k);
}
int32_t value_holder(qv_process* proc, int32_t k) {
    if (k < 0 || k > QV_LAST_KIND_ID) return 0;
    return qv_read_word(proc, qv_addr::kind_property_holders, k);
}

void print_literal(qv_process* proc, int32_t id) {
    if (id < QV_FIRST_TEXT_ID || id > QV_LAST_TEXT_ID) return;
    const char* text = qv_texts[id - QV_FIRST_TEXT_ID];
    if (text != nullptr) qv_print_C_string(proc, text);
}

}  // namespace

int32_t qv_ifn_ScanPropertyMetadata(qv_process* proc, int32_t x, int32_t p, int32_t i) {
    for (int32_t j = i;; ++j) {
        const int32_t w = qv_read_word(proc, p, j);
        if (w < 0) return 0;
        if (w == x) return 1;
    }
}

int32_t qv_ifn_ProvidesProperty(qv_process* proc, int32_t k, int32_t v, int32_t p, int32_t complain) {
    if (k == qv_kind::object) {
        if (!object_may_have(proc, v, p)) {
            if (complain != 0) qv_fn_RunTimeProblem(proc, qv_problem::property_not_allowed, v, p);
            return 0;
        }
        if (qv_metaclass(proc, v) == qv_obj::metaclass_object &&
            (qv_read_word(proc, p, 0) == QV_PROVIDED_BY_EVERY_INSTANCE || qv_provides(proc, v, p) != 0))
            return 1;
    } else if (v >= 1 && v <= value_count(proc, k)) {
        const int32_t holder = value_holder(proc, k);
        if (holder != 0 && qv_provides(proc, holder, p) != 0) return 1;
    }
    if (complain != 0) qv_fn_RunTimeProblem(proc, qv_problem::property_never_given, v, p);
    return 0;
}

int32_t qv_ifn_GProperty(qv_process* proc, int32_t k, int32_t v, int32_t p, int32_t quiet) {
    if (qv_fn_ProvidesProperty(proc, k, v, p, 1 - quiet) == 0) return 0;
    if (k == qv_kind::object) return qv_read_prop_value(proc, v, p);
    return qv_read_gprop_value(proc, k, v, p);
}

int32_t qv_ifn_WriteGProperty(qv_process* proc, int32_t k, int32_t v, int32_t p, int32_t x) {
    if (qv_fn_ProvidesProperty(proc, k, v, p, 1) == 0) return 1;
    if (k == qv_kind::object)
        qv_write_prop_value(proc, v, p, x);
    else
        qv_write_gprop_value(proc, k, v, p, x);
    return 1;
}

int32_t qv_ifn_PrintPropertyName(qv_process* proc, int32_t p) {
    const int32_t record = p < 0 ? ~p : p;
    print_literal(proc, qv_read_word(proc, record, 3));
    return 1;
}

int32_t qv_ifn_PROPERTY_TY_Say(qv_process* proc, int32_t p) {
    qv_print_C_string(proc, "property ");
    qv_print_decimal(proc, p);
    return 1;
}

int32_t qv_ifn_RProperty(qv_process* proc, int32_t o, int32_t c, int32_t p) {
    if (qv_ofclass(proc, o, c) == 0) return 0;
    return qv_read_prop_value(proc, o, p);
}

int32_t qv_object_gproperty(qv_process* proc, int32_t o, int32_t p) {
    return qv_fn_GProperty(proc, qv_kind::object, o, p, 0);
}

int32_t qv_write_object_gproperty(qv_process* proc, int32_t o, int32_t p, int32_t v) {
    return qv_fn_WriteGProperty(proc, qv_kind::object, o, p, v);
}

int32_t qv_write_scene_gproperty(qv_process* proc, int32_t scene, int32_t p, int32_t v) {
    return qv_fn_WriteGProperty(proc, qv_kind::scene, scene, p, v);
}
