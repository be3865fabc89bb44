// The flex-block header and the heap's fixed places. A flex block of exponent n
// occupies 2^n bytes of the memory image:
//   byte 0 size exponent (top bit set: not a heap block), byte 1 flags,
//   word 1 kind, word 2 reference count, and for chained blocks
//   word 3 next block, word 4 previous block (-1 at either end).
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "runtime/memory.h"

constexpr int32_t QV_FLEX_CHAINED = 1;
constexpr int32_t QV_FLEX_16BIT = 2;
constexpr int32_t QV_FLEX_32BIT = 4;
constexpr int32_t QV_FLEX_RESIDENT = 8;
constexpr int32_t QV_FLEX_RESIZE_ON_COPY = 0x10;
constexpr int32_t QV_PERMANENT_REFERENCE_COUNT = 0x7FFFFFFF;

constexpr int32_t QV_FLEX_HEADER_CHAINED = 20;
constexpr int32_t QV_FLEX_HEADER_PLAIN = 12;
constexpr int32_t QV_FLEX_SMALLEST_EXPONENT = 5;

constexpr int32_t QV_HEAP_HEAD = qv_addr::heap;        // 16 bytes, never allocated
constexpr int32_t QV_HEAP_ARENA = qv_addr::heap + 16;  // 2^15 bytes
constexpr int32_t QV_HEAP_ARENA_EXPONENT = 15;
constexpr int32_t QV_HEAP_SIZE = qv_addr::heap_end - qv_addr::heap;  // 32784

inline int32_t qv_flex_exponent(qv_process* proc, int32_t block) { return qv_read_byte(proc, block); }
inline int32_t qv_flex_flags(qv_process* proc, int32_t block) { return qv_read_byte(proc, block + 1); }
inline int32_t qv_flex_kind(qv_process* proc, int32_t block) { return qv_read_word(proc, block, 1); }
inline int32_t qv_flex_refcount(qv_process* proc, int32_t block) { return qv_read_word(proc, block, 2); }
inline int32_t qv_flex_next(qv_process* proc, int32_t block) { return qv_read_word(proc, block, 3); }
inline int32_t qv_flex_previous(qv_process* proc, int32_t block) { return qv_read_word(proc, block, 4); }
inline void qv_flex_set_next(qv_process* proc, int32_t block, int32_t v) { qv_write_word(proc, block, 3, v); }
inline void qv_flex_set_previous(qv_process* proc, int32_t block, int32_t v) { qv_write_word(proc, block, 4, v); }

// 2^n for a header's exponent byte. Only exponents up to 30 name a size; a larger
// one (a corrupt header, or a block marked as not belonging to the heap) is taken
// as 2^30, which lies beyond the image, so any walk over it meets the range check.
inline int32_t qv_flex_size_of_exponent(int32_t n) { return int32_t(1) << (n > 30 ? 30 : n); }
inline int32_t qv_flex_size(qv_process* proc, int32_t block) {
    return qv_flex_size_of_exponent(qv_flex_exponent(proc, block));
}
inline int32_t qv_flex_header_size(qv_process* proc, int32_t block) {
    return (qv_flex_flags(proc, block) & QV_FLEX_CHAINED) ? QV_FLEX_HEADER_CHAINED : QV_FLEX_HEADER_PLAIN;
}
// Width in bytes of the entries of a block's data: 2, 4 or 1.
inline int32_t qv_flex_entry_width(qv_process* proc, int32_t block) {
    const int32_t flags = qv_flex_flags(proc, block);
    if (flags & QV_FLEX_16BIT) return 2;
    if (flags & QV_FLEX_32BIT) return 4;
    return 1;
}
