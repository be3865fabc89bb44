// The adaptive-text state: the regarding setters, the person that adaptive verbs
// agree with, the gender query and the queries on verb values.
#include "language/adaptive_text.h"

#include "qv_names.h"
#include "io/print.h"
#include "language/conjugation.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

void qv_say_step(qv_process* proc) {
    qv_write_variable(proc, qv_var::paragraph_printed, 1);
    const int32_t flags = qv_read_variable(proc, qv_var::paragraph_flags);
    // The flags are written back only when the content-expected bit was set; with the bit already
    // clear, paragraph_flags is left as it was read, while paragraph_printed is set on every call.
    if (flags & qv_para::content_expected)
        qv_write_variable(proc, qv_var::paragraph_flags, flags & ~qv_para::content_expected);
}

void qv_say_literal(qv_process* proc, const char* text) {
    qv_say_step(proc);
    qv_print_C_string(proc, text);
}

void qv_set_regarding(qv_process* proc, int32_t object, int32_t count, int32_t marker) {
    qv_write_variable(proc, qv_var::regarding_object, object);
    qv_write_variable(proc, qv_var::regarding_count, count);
    qv_write_variable(proc, qv_var::regarding_marker, marker);
}

// Any non-zero value read counts, so the same test serves for either/or flags such as workflag and
// for valued properties.
bool qv_has(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p) != 0; }

// The count is tested first: 2 or more is plural whatever the object. With object 0, as
// RegardingNumber leaves it, only the count decides, so RegardingNumber(1) gives false and
// RegardingNumber(3) gives true.
bool qv_regarding_plural(qv_process* proc) {
    if (qv_read_variable(proc, qv_var::regarding_count) >= 2) return true;
    const int32_t o = qv_read_variable(proc, qv_var::regarding_object);
    return o != 0 && qv_has(proc, o, qv_prop::plural_named);
}

namespace {

int32_t gna_of(qv_process* proc, int32_t o) { return qv_fn_GetGNAOfObject(proc, o); }

}  // namespace

int32_t qv_ifn_RegardingSingleObject(qv_process* proc, int32_t o) {
    qv_set_regarding(proc, o, 1, -1);
    return 1;
}

int32_t qv_ifn_RegardingNumber(qv_process* proc, int32_t n) {
    qv_set_regarding(proc, 0, n, -1);
    return 1;
}

int32_t qv_ifn_RegardingMarkedObjects(qv_process* proc) {
    int32_t count = 0;
    // -2 means no match seen yet. The first workflagged object becomes the regarded object and
    // fixes the gender as its GNA modulo 3. A later object with another value turns it into -1,
    // which then stays. Example: GNAs 0 and 3 give marker 0; GNAs 0 and 4 give -1.
    int32_t gender = -2;
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
        if (qv_metaclass(proc, o) != qv_obj::metaclass_object || !qv_has(proc, o, qv_prop::workflag)) continue;
        ++count;
        const int32_t g = gna_of(proc, o) % 3;
        if (gender == -2) {
            qv_write_variable(proc, qv_var::regarding_object, o);
            gender = g;
        } else if (gender != g) {
            gender = -1;
        }
    }
    qv_write_variable(proc, qv_var::regarding_count, count);
    qv_write_variable(proc, qv_var::regarding_marker, gender);
    // With no match, the loop has left the old regarded object in place and the marker at -2, so
    // both are reset.
    if (count == 0) {
        qv_write_variable(proc, qv_var::regarding_object, 0);
        qv_write_variable(proc, qv_var::regarding_marker, -1);
    }
    return 1;
}

// When the player is regarded, the story viewpoint is returned unchanged. Any other regarded
// object overrides the gna argument. The result is otherwise 3 or 6: 6 when more than one thing is
// regarded, or when gna modulo 6 lies in 3 to 5. Example: gna 4 gives 6; gna 7 gives 1 modulo 6,
// so 3 unless the count is above 1.
int32_t qv_ifn_PNToVP(qv_process* proc, int32_t gna) {
    const int32_t o = qv_read_variable(proc, qv_var::regarding_object);
    if (o == qv_read_variable(proc, qv_var::player)) return qv_read_variable(proc, qv_var::story_viewpoint);
    if (o != 0) gna = gna_of(proc, o);
    const bool many = qv_read_variable(proc, qv_var::regarding_count) > 1;
    if (gna < 0) return many ? 6 : 3;
    if ((gna % 6) / 3 == 1) return 6;
    return many ? 6 : 3;
}

int32_t qv_ifn_GetGender(qv_process* proc, int32_t o) { return qv_has(proc, o, qv_prop::female) ? 0 : 1; }

// A meaning answer of 0 counts as meaningful. Any other answer is compared as a block value with
// no_meaning, so the no-meaning twins in conjugation.cpp give 0 here.
int32_t qv_ifn_VerbIsMeaningful(qv_process* proc, int32_t v) {
    if (v == 0) return 0;
    const int32_t m = qv_call_1(proc, v, QV_FORM_MEANING_QUERY);
    if (m == 0) return 1;
    return qv_fn_BlkValueCompare(proc, m, qv_meaning::no_meaning) != 0 ? 1 : 0;
}

int32_t qv_ifn_VerbIsModal(qv_process* proc, int32_t v) {
    if (v == 0) return 0;
    return qv_call_1(proc, v, QV_FORM_MODALITY_QUERY) != 0 ? 1 : 0;
}

int32_t qv_ifn_PrintVerbAsValue(qv_process* proc, int32_t v) {
    if (v == 0) {
        qv_print_C_string(proc, "(no verb)");
        return 1;
    }
    qv_print_C_string(proc, "verb ");
    // The verb routine prints its own infinitive, through common_form.
    qv_call_1(proc, v, QV_FORM_INFINITIVE);
    return 1;
}
