// Printed names that change with the world: the grate's says which side of it the
// player stands on, the beaver's is a mere ripple while the full lake hides it.
#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/properties.h"
#include "qv_names.h"

namespace {

bool player_in(qv_process* proc, int32_t place) {
    return qv_fn_ContainerOf(proc, qv_read_variable(proc, qv_var::player)) == place;
}

}  // namespace

// The grate's printed name.
int32_t qv_ifn_call_U1966(qv_process* proc) {
    if (qv_read_variable(proc, qv_var::response_source_mode) != 0) {
        qv_print_C_string(proc, "\"grate that leads[if the player is in the meadow] into the [else] above [end if]ground\"");
        return 1;
    }
    qv_say_literal(proc, "grate that leads");
    qv_say_literal(proc, player_in(proc, qv_obj::meadow) ? " into the " : " above ");
    qv_say_literal(proc, "ground");
    return 1;
}

// The Brackwater Beaver's printed name.
int32_t qv_ifn_call_U1970(qv_process* proc) {
    if (qv_read_variable(proc, qv_var::response_source_mode) != 0) {
        qv_print_C_string(proc,
                          "\"[if the Brackwater Beaver is in the lake and the lake is full]ripple[else]Brackwater "
                          "Beaver[end if]\"");
        return 1;
    }
    const bool hidden = qv_fn_ContainerOf(proc, qv_obj::brackwater_beaver) == qv_obj::lake &&
                        qv_read_prop_value(proc, qv_obj::lake, qv_prop::empty) == 0;
    qv_say_literal(proc, hidden ? "ripple" : "Brackwater Beaver");
    return 1;
}
