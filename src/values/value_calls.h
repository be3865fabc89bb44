// Calls by function id into the block-value layer, the run-time problems and the
// printing routines, as the value kinds use them. Every call goes through the
// dispatcher, so a routine that is not written yet stops the run with its name.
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
    return qv_call_2(proc, qv_id_BlkValueCreate, kind, sb);
}
inline int32_t create_sb1(qv_process* proc, int32_t sb, int32_t word) {
    return qv_call_2(proc, qv_id_BlkValueCreateSB1, sb, word);
}
inline int32_t copy_sb1(qv_process* proc, int32_t to, int32_t from) {
    return qv_call_2(proc, qv_id_BlkValueCopySB1, to, from);
}
inline int32_t weak_kind(qv_process* proc, int32_t v) { return qv_call_1(proc, qv_id_BlkValueWeakKind, v); }
inline int32_t long_block(qv_process* proc, int32_t v) { return qv_call_1(proc, qv_id_BlkValueGetLongBlock, v); }
inline int32_t read(qv_process* proc, int32_t v, int32_t i) { return qv_call_3(proc, qv_id_BlkValueRead, v, i, 0); }
inline void write(qv_process* proc, int32_t v, int32_t i, int32_t x) {
    qv_call_4(proc, qv_id_BlkValueWrite, v, i, x, 0);
}
// Entry access on a long block given directly (no copy-on-write).
inline int32_t read_direct(qv_process* proc, int32_t lb, int32_t i) {
    return qv_call_3(proc, qv_id_BlkValueRead, lb, i, 1);
}
inline void write_direct(qv_process* proc, int32_t lb, int32_t i, int32_t x) {
    qv_call_4(proc, qv_id_BlkValueWrite, lb, i, x, 1);
}
inline int32_t capacity(qv_process* proc, int32_t v) { return qv_call_1(proc, qv_id_BlkValueLBCapacity, v); }
inline int32_t set_capacity(qv_process* proc, int32_t v, int32_t n) {
    return qv_call_2(proc, qv_id_BlkValueSetLBCapacity, v, n);
}
inline void make_mutable(qv_process* proc, int32_t v) { qv_call_1(proc, qv_id_BlkMakeMutable, v); }
inline void copy(qv_process* proc, int32_t to, int32_t from) { qv_call_2(proc, qv_id_BlkValueCopy, to, from); }
inline void free_value(qv_process* proc, int32_t v) { qv_call_1(proc, qv_id_BlkValueFree, v); }
inline int32_t compare(qv_process* proc, int32_t a, int32_t b) {
    return qv_call_2(proc, qv_id_BlkValueCompare, a, b);
}
inline void cast(qv_process* proc, int32_t to, int32_t kind, int32_t value) {
    qv_call_3(proc, qv_id_BlkValueCast, to, kind, value);
}
inline int32_t is_block_kind(qv_process* proc, int32_t kind) {
    return qv_call_1(proc, qv_id_KOVIsBlockValue, kind);
}
inline int32_t flex_allocate(qv_process* proc, int32_t size, int32_t kind, int32_t flags) {
    return qv_call_3(proc, qv_id_FlexAllocate, size, kind, flags);
}

// Run-time problem n with its three parameters, no source position.
inline int32_t problem(qv_process* proc, int32_t n, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0) {
    return call(proc, qv_id_RunTimeProblem, {n, p1, p2, p3, 0, 0});
}

// A value of kind k printed by the kind's printer.
inline void print_kind_value(qv_process* proc, int32_t kind, int32_t v) {
    qv_call_2(proc, qv_id_PrintKindValuePair, kind, v);
}

}  // namespace qv_bvc
