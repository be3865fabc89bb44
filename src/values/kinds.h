// Small helpers for kind arguments. A kind
// argument above 76 (compared unsigned) is the address of a kind descriptor in the
// memory image: [constructor, arity, term kinds ...].
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "runtime/memory.h"

// A value of the kind time is a number of minutes since midnight, 0 to
// QV_MINUTES_PER_DAY - 1.
constexpr int32_t QV_MINUTES_PER_DAY = 1440;

// True for a kind argument that names a kind descriptor.
inline bool qv_is_kind_descriptor(int32_t k) { return uint32_t(k) > uint32_t(QV_LAST_KIND_ID); }

// The kind id that a kind argument stands for: a descriptor's constructor, else itself.
inline int32_t qv_kind_constructor(qv_process* proc, int32_t k) {
    return qv_is_kind_descriptor(k) ? qv_read_word(proc, k, 0) : k;
}

// Compares two values by their kind's comparison routine cf; values of a kind with
// none (0) or with the unsigned one are compared as the difference of the words.
int32_t qv_compare_with(qv_process* proc, int32_t cf, int32_t x, int32_t y);

// One step of the hash of a list or combination: h times 33 plus the value, or for a
// block value its own hash (nothing for a null one).
uint32_t qv_hash_step(qv_process* proc, uint32_t h, int32_t v, bool block);
