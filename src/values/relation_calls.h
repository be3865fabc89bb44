// Calls by function id from the relation routines into the block values, the kinds,
// the lists, the run-time problems, the printing routines, the value properties and
// the world model. Every call goes through the dispatcher, so a routine that is not
// written yet stops the run with its name.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "qv_routines.h"
#include "runtime/dispatch.h"

namespace qv_rc {

// Calls routine `id` with up to the dispatcher's ten arguments.
inline int32_t call(qv_process* proc, int32_t id, std::initializer_list<int32_t> args) {
    int32_t words[QV_ARGUMENT_WORDS] = {};
    int32_t n = 0;
    for (int32_t a : args) {
        if (n == QV_ARGUMENT_WORDS) break;
        words[n++] = a;
    }
    return qv_gen_call(proc, id, words, n);
}

// The heap.
inline int32_t flex_allocate(qv_process* proc, int32_t size, int32_t kind, int32_t flags) {
    return qv_call_3(proc, qv_id_FlexAllocate, size, kind, flags);
}
inline void flex_free(qv_process* proc, int32_t block) { qv_call_1(proc, qv_id_FlexFree, block); }

// Block values.
inline int32_t create(qv_process* proc, int32_t kind, int32_t sb = 0) {
    return qv_call_2(proc, qv_id_BlkValueCreate, kind, sb);
}
inline int32_t create_sb1(qv_process* proc, int32_t sb, int32_t word) {
    return qv_call_2(proc, qv_id_BlkValueCreateSB1, sb, word);
}
inline void copy_sb1(qv_process* proc, int32_t to, int32_t from) {
    qv_call_2(proc, qv_id_BlkValueCopySB1, to, from);
}
inline int32_t long_block(qv_process* proc, int32_t v) { return qv_call_1(proc, qv_id_BlkValueGetLongBlock, v); }
inline int32_t weak_kind(qv_process* proc, int32_t v) { return qv_call_1(proc, qv_id_BlkValueWeakKind, v); }
inline int32_t read(qv_process* proc, int32_t v, int32_t i) { return qv_call_3(proc, qv_id_BlkValueRead, v, i, 0); }
inline void write(qv_process* proc, int32_t v, int32_t i, int32_t x) {
    qv_call_4(proc, qv_id_BlkValueWrite, v, i, x, 0);
}
// Entry access on a long block given directly, without copy-on-write.
inline int32_t read_direct(qv_process* proc, int32_t lb, int32_t i) {
    return qv_call_3(proc, qv_id_BlkValueRead, lb, i, 1);
}
inline void write_direct(qv_process* proc, int32_t lb, int32_t i, int32_t x) {
    qv_call_4(proc, qv_id_BlkValueWrite, lb, i, x, 1);
}
inline int32_t set_capacity(qv_process* proc, int32_t v, int32_t n) {
    return qv_call_2(proc, qv_id_BlkValueSetLBCapacity, v, n);
}
inline void make_mutable(qv_process* proc, int32_t v) { qv_call_1(proc, qv_id_BlkMakeMutable, v); }
inline int32_t copy(qv_process* proc, int32_t to, int32_t from) {
    return qv_call_2(proc, qv_id_BlkValueCopy, to, from);
}
inline void free_value(qv_process* proc, int32_t v) { qv_call_1(proc, qv_id_BlkValueFree, v); }
inline int32_t compare(qv_process* proc, int32_t a, int32_t b) {
    return qv_call_2(proc, qv_id_BlkValueCompare, a, b);
}
inline int32_t hash(qv_process* proc, int32_t v) { return qv_call_1(proc, qv_id_BlkValueHash, v); }
// A new block value of the kind holding a copy of v.
inline int32_t private_copy(qv_process* proc, int32_t kind, int32_t v) {
    return copy(proc, create(proc, kind), v);
}

// Kinds.
inline bool is_block_kind(qv_process* proc, int32_t kind) {
    return qv_call_1(proc, qv_id_KOVIsBlockValue, kind) != 0;
}
inline int32_t comparison_function(qv_process* proc, int32_t kind) {
    return qv_call_1(proc, qv_id_KOVComparisonFunction, kind);
}
inline int32_t domain_size(qv_process* proc, int32_t kind) { return qv_call_1(proc, qv_id_KOVDomainSize, kind); }
inline int32_t default_value_finder(qv_process* proc, int32_t kind) {
    return qv_call_1(proc, qv_id_DefaultValueFinder, kind);
}

// Lists.
inline int32_t list_length(qv_process* proc, int32_t list) {
    return qv_call_1(proc, qv_id_LIST_OF_TY_GetLength, list);
}
inline void list_set_length(qv_process* proc, int32_t list, int32_t n) {
    call(proc, qv_id_LIST_OF_TY_SetLength, {list, n, 0, 0});
}
inline int32_t list_get_item(qv_process* proc, int32_t list, int32_t i) {
    return qv_call_3(proc, qv_id_LIST_OF_TY_GetItem, list, i, 0);
}
inline void list_put_item(qv_process* proc, int32_t list, int32_t i, int32_t v) {
    qv_call_3(proc, qv_id_LIST_OF_TY_PutItem, list, i, v);
}
inline bool list_find(qv_process* proc, int32_t list, int32_t v) {
    return qv_call_2(proc, qv_id_LIST_OF_TY_FindItem, list, v) != 0;
}
// Appends v at the end, or does nothing when nodups is set and v is present.
inline void list_append(qv_process* proc, int32_t list, int32_t v, int32_t nodups) {
    qv_call_5(proc, qv_id_LIST_OF_TY_InsertItem, list, v, 0, 0, nodups);
}
inline void list_append_list(qv_process* proc, int32_t list, int32_t more, int32_t nodups) {
    qv_call_5(proc, qv_id_LIST_OF_TY_AppendList, list, more, 0, 0, nodups);
}
// Removes every occurrence of v, silently.
inline void list_remove_value(qv_process* proc, int32_t list, int32_t v) {
    qv_call_3(proc, qv_id_LIST_OF_TY_RemoveValue, list, v, 1);
}

// Run-time problem n with its three parameters and no source position.
inline int32_t problem(qv_process* proc, int32_t n, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0) {
    return call(proc, qv_id_RunTimeProblem, {n, p1, p2, p3, 0, 0});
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
    return qv_call_3(proc, qv_id_GProperty, kind, v, p);
}
inline void write_gproperty(qv_process* proc, int32_t kind, int32_t v, int32_t p, int32_t w) {
    qv_call_4(proc, qv_id_WriteGProperty, kind, v, p, w);
}

}  // namespace qv_rc
