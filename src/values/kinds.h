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

// The support of an enumerated kind with n values 1..n, in the instructions'
// arithmetic (wrapping; the remainder takes the dividend's sign) whatever the
// argument: increment (v rem n) + 1, decrement ((v + n - 2) rem n) + 1, and a random
// value: 1 + a draw below n when both bounds are 0, a itself when a equals b (nothing
// drawn), else low + ((a draw below 0x7FFFFFFF, plus 1) rem (high - low + 1)), the
// bounds in either order. The whole range of numbers as bounds makes that span 0:
// the division message and the fatal exit.
int32_t qv_enum_increment(qv_process* proc, int32_t v, int32_t n);
int32_t qv_enum_decrement(qv_process* proc, int32_t v, int32_t n);
int32_t qv_enum_random_in_range(qv_process* proc, int32_t a, int32_t b, int32_t n);
