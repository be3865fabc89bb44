// Calls from the relation routines into the block values, the kinds, the lists, the
// run-time problems, the printing routines and the value properties: those every
// value kind uses (value_calls.h) and the relations' own. The printing routines are
// called by function id through the dispatcher, so that one not yet written stops
// the run with its name.
#pragma once

#include <cstdint>

#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "values/value_calls.h"

namespace qv_rc {

// The block-value layer, the run-time problems and the kind printer, as every value
// kind uses them.
using namespace qv_bvc;

inline void flex_free(qv_process* proc, int32_t block) { qv_fn_FlexFree(proc, block); }
// A new block value of the kind holding a copy of v.
inline int32_t private_copy(qv_process* proc, int32_t kind, int32_t v) {
    return copy(proc, create(proc, kind), v);
}

// Kinds.
inline int32_t comparison_function(qv_process* proc, int32_t kind) {
    return qv_fn_KOVComparisonFunction(proc, kind);
}
inline int32_t domain_size(qv_process* proc, int32_t kind) { return qv_fn_KOVDomainSize(proc, kind); }
inline int32_t default_value_finder(qv_process* proc, int32_t kind) {
    return qv_fn_DefaultValueFinder(proc, kind);
}

// Lists.
inline int32_t list_length(qv_process* proc, int32_t list) {
    return qv_fn_LIST_OF_TY_GetLength(proc, list);
}
inline void list_set_length(qv_process* proc, int32_t list, int32_t n) {
    qv_fn_LIST_OF_TY_SetLength(proc, list, n, 0, 0);
}
inline int32_t list_get_item(qv_process* proc, int32_t list, int32_t i) {
    return qv_fn_LIST_OF_TY_GetItem(proc, list, i, 0);
}
inline void list_put_item(qv_process* proc, int32_t list, int32_t i, int32_t v) {
    qv_fn_LIST_OF_TY_PutItem(proc, list, i, v);
}
inline bool list_find(qv_process* proc, int32_t list, int32_t v) {
    return qv_fn_LIST_OF_TY_FindItem(proc, list, v) != 0;
}
// Appends v at the end, or does nothing when nodups is set and v is present.
inline void list_append(qv_process* proc, int32_t list, int32_t v, int32_t nodups) {
    qv_fn_LIST_OF_TY_InsertItem(proc, list, v, 0, 0, nodups);
}
inline void list_append_list(qv_process* proc, int32_t list, int32_t more, int32_t nodups) {
    qv_fn_LIST_OF_TY_AppendList(proc, list, more, 0, 0, nodups);
}
// Removes every occurrence of v, silently.
inline void list_remove_value(qv_process* proc, int32_t list, int32_t v) {
    qv_fn_LIST_OF_TY_RemoveValue(proc, list, v, 1);
}

// Printing.
inline void def_art(qv_process* proc, int32_t o) { qv_fn_DefArt(proc, o); }
inline void cdef_art(qv_process* proc, int32_t o) { qv_fn_CDefArt(proc, o); }
inline void write_marked_objects(qv_process* proc, int32_t style) {
    qv_fn_WriteListOfMarkedObjects(proc, style);
}

// Properties of values of kinds.
inline int32_t gproperty(qv_process* proc, int32_t kind, int32_t v, int32_t p) {
    return qv_fn_GProperty(proc, kind, v, p);
}
inline void write_gproperty(qv_process* proc, int32_t kind, int32_t v, int32_t p, int32_t w) {
    qv_fn_WriteGProperty(proc, kind, v, p, w);
}

}  // namespace qv_rc
