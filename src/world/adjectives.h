// The trio of routines behind an adjective over an either/or property: a test, a
// "now" and a "now not". Nothing (0) tests false and is never changed.
#pragma once

#include <cstdint>

#include "qv_routines.h"
#include "world/world.h"
#include "qv_names.h"

// Writes v into o's property p through the permission checks of WriteGProperty.
inline int32_t qv_adjective_write(qv_process* proc, int32_t o, int32_t p, int32_t v) {
    if (o == 0) return 0;
    return qv_fn_WriteGProperty(proc, qv_kind::object, o, p, v);
}

// An adjective's test: 1 when `o` is an object whose either/or property `p` is
// `set` (1) or clear (0).
inline int32_t qv_adjective_test(qv_process* proc, int32_t o, int32_t p, int32_t set) {
    return o != 0 && qv_has(proc, o, p) == (set != 0) ? 1 : 0;
}
