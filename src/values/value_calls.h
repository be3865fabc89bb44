// The block-value layer, the run-time problems and the value printer as the value
// kinds use them. A routine not written yet stops the run with its name.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "qv_routines.h"
#include "runtime/dispatch.h"

namespace qv_bvc {

// Calls routine `id` with any number of arguments up to the dispatcher's ten.
inline int32_t call(qv_process* proc, int32_t id, std::initializer_list<int32_t> args) {
    int32_t words[QV_ARGUMENT_WORDS] = {};
    int32_t n = 0;
    for (int32_t a : args) {
        if (n == QV_ARGUMENT_WORDS) break;
        words[n++] = a;
    }
    return qv_gen_call(proc, id, words, n);
}

// Block values.
inline int32_t create(qv_process* proc, int32_t kind, int32_t sb = 0) {
    return qv_fn_BlkValueCreate(proc, kind, sb);
}
inline int32_t create_sb1(qv_process* proc, int32_t sb, int32_t word) {
    return qv_fn_BlkValueCreateSB1(proc, sb, word);
}
inline int32_t copy_sb1(qv_process* proc, int32_t to, int32_t from) {
    return qv_fn_BlkValueCopySB1(proc, to, from);
}
inline int32_t weak_kind(qv_process* proc, int32_t v) { return qv_fn_BlkValueWeakKind(proc, v); }
inline int32_t long_block(qv_process* proc, int32_t v) { return qv_fn_BlkValueGetLongBlock(proc, v); }
inline int32_t read(qv_process* proc, int32_t v, int32_t i) { return qv_fn_BlkValueRead(proc, v, i, 0); }
inline void write(qv_process* proc, int32_t v, int32_t i, int32_t x) {
    qv_fn_BlkValueWrite(proc, v, i, x, 0);
}
// Entry access on a long block given directly (no copy-on-write).
inline int32_t read_direct(qv_process* proc, int32_t lb, int32_t i) {
    return qv_fn_BlkValueRead(proc, lb, i, 1);
}
inline void write_direct(qv_process* proc, int32_t lb, int32_t i, int32_t x) {
    qv_fn_BlkValueWrite(proc, lb, i, x, 1);
}
inline int32_t capacity(qv_process* proc, int32_t v) { return qv_fn_BlkValueLBCapacity(proc, v); }
inline int32_t set_capacity(qv_process* proc, int32_t v, int32_t n) {
    return qv_fn_BlkValueSetLBCapacity(proc, v, n);
}
inline void make_mutable(qv_process* proc, int32_t v) { qv_fn_BlkMakeMutable(proc, v); }
inline int32_t copy(qv_process* proc, int32_t to, int32_t from) { return qv_fn_BlkValueCopy(proc, to, from); }
inline void free_value(qv_process* proc, int32_t v) { qv_fn_BlkValueFree(proc, v); }
inline int32_t compare(qv_process* proc, int32_t a, int32_t b) {
    return qv_fn_BlkValueCompare(proc, a, b);
}
inline int32_t hash(qv_process* proc, int32_t v) { return qv_fn_BlkValueHash(proc, v); }
inline void cast(qv_process* proc, int32_t to, int32_t kind, int32_t value) {
    qv_fn_BlkValueCast(proc, to, kind, value);
}
inline bool is_block_kind(qv_process* proc, int32_t kind) { return qv_fn_KOVIsBlockValue(proc, kind) != 0; }
inline int32_t flex_allocate(qv_process* proc, int32_t size, int32_t kind, int32_t flags) {
    return qv_fn_FlexAllocate(proc, size, kind, flags);
}

// Run-time problem n with its three parameters, no source position.
inline int32_t problem(qv_process* proc, int32_t n, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0) {
    return qv_fn_RunTimeProblem(proc, n, p1, p2, p3, 0, 0);
}

// A value of kind k printed by the kind's printer.
inline void print_kind_value(qv_process* proc, int32_t kind, int32_t v) {
    qv_fn_PrintKindValuePair(proc, kind, v);
}

}  // namespace qv_bvc
