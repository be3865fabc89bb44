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

// Adjective true when the property is set.
#define QV_ADJECTIVE_SET(test, now, now_not, property)                                            \
    int32_t qv_ifn_##test(qv_process* proc, int32_t o) {                                         \
        return o != 0 && qv_has(proc, o, property) ? 1 : 0;                                      \
    }                                                                                             \
    int32_t qv_ifn_##now(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, property, 1); } \
    int32_t qv_ifn_##now_not(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, property, 0); }

// Adjective true when the property is clear (the named opposite).
#define QV_ADJECTIVE_CLEAR(test, now, now_not, property)                                          \
    int32_t qv_ifn_##test(qv_process* proc, int32_t o) {                                         \
        return o != 0 && !qv_has(proc, o, property) ? 1 : 0;                                     \
    }                                                                                             \
    int32_t qv_ifn_##now(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, property, 0); } \
    int32_t qv_ifn_##now_not(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, property, 1); }
