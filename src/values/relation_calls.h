// Calls from the relation routines into the block values, the kinds, the lists, the
// run-time problems, the printing routines and the value properties. The printing
// routines are called by function id through the dispatcher, so that one not yet
// written stops the run with its name.
#pragma once

#include <cstdint>

#include "qv_routines.h"
#include "runtime/dispatch.h"

namespace qv_rc {

// The heap.
inline int32_t flex_allocate(qv_process* proc, int32_t size, int32_t kind, int32_t flags) {
    return qv_fn_FlexAllocate(proc, size, kind, flags);
}
inline void flex_free(qv_process* proc, int32_t block) { qv_fn_FlexFree(proc, block); }

// Block values.
inline int32_t create(qv_process* proc, int32_t kind, int32_t sb = 0) {
    return qv_fn_BlkValueCreate(proc, kind, sb);
}
inline int32_t create_sb1(qv_process* proc, int32_t sb, int32_t word) {
    return qv_fn_BlkValueCreateSB1(proc, sb, word);
}
inline void copy_sb1(qv_process* proc, int32_t to, int32_t from) {
    qv_fn_BlkValueCopySB1(proc, to, from);
}
inline int32_t long_block(qv_process* proc, int32_t v) { return qv_fn_BlkValueGetLongBlock(proc, v); }
inline int32_t weak_kind(qv_process* proc, int32_t v) { return qv_fn_BlkValueWeakKind(proc, v); }
inline int32_t read(qv_process* proc, int32_t v, int32_t i) { return qv_fn_BlkValueRead(proc, v, i, 0); }
inline void write(qv_process* proc, int32_t v, int32_t i, int32_t x) {
    qv_fn_BlkValueWrite(proc, v, i, x, 0);
}
// Entry access on a long block given directly, without copy-on-write.
inline int32_t read_direct(qv_process* proc, int32_t lb, int32_t i) {
    return qv_fn_BlkValueRead(proc, lb, i, 1);
}
inline void write_direct(qv_process* proc, int32_t lb, int32_t i, int32_t x) {
    qv_fn_BlkValueWrite(proc, lb, i, x, 1);
}
inline int32_t set_capacity(qv_process* proc, int32_t v, int32_t n) {
    return qv_fn_BlkValueSetLBCapacity(proc, v, n);
}
inline void make_mutable(qv_process* proc, int32_t v) { qv_fn_BlkMakeMutable(proc, v); }
inline int32_t copy(qv_process* proc, int32_t to, int32_t from) {
    return qv_fn_BlkValueCopy(proc, to, from);
}
inline void free_value(qv_process* proc, int32_t v) { qv_fn_BlkValueFree(proc, v); }
inline int32_t compare(qv_process* proc, int32_t a, int32_t b) {
    return qv_fn_BlkValueCompare(proc, a, b);
}
inline int32_t hash(qv_process* proc, int32_t v) { return qv_fn_BlkValueHash(proc, v); }
// A new block value of the kind holding a copy of v.
inline int32_t private_copy(qv_process* proc, int32_t kind, int32_t v) {
    return copy(proc, create(proc, kind), v);
}

// Kinds.
inline bool is_block_kind(qv_process* proc, int32_t kind) {
    return qv_fn_KOVIsBlockValue(proc, kind) != 0;
}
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

// Run-time problem n with its three parameters and no source position.
inline int32_t problem(qv_process* proc, int32_t n, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0) {
    return qv_fn_RunTimeProblem(proc, n, p1, p2, p3, 0, 0);
}

// Printing.
inline void print_kind_value(qv_process* proc, int32_t kind, int32_t v) {
    qv_call_2(proc, qv_id_PrintKindValuePair, kind, v);
}
inline void def_art(qv_process* proc, int32_t o) { qv_call_1(proc, qv_id_DefArt, o); }
inline void cdef_art(qv_process* proc, int32_t o) { qv_call_1(proc, qv_id_CDefArt, o); }
inline void write_marked_objects(qv_process* proc, int32_t style) {
    qv_call_1(proc, qv_id_WriteListOfMarkedObjects, style);
}

// Properties of values of kinds.
inline int32_t gproperty(qv_process* proc, int32_t kind, int32_t v, int32_t p) {
    return qv_fn_GProperty(proc, kind, v, p);
}
inline void write_gproperty(qv_process* proc, int32_t kind, int32_t v, int32_t p, int32_t w) {
    qv_fn_WriteGProperty(proc, kind, v, p, w);
}

}  // namespace qv_rc
