// Block values: the short-block forms, the support tasks by which generic code asks
// a kind's support routine for one operation, and the kind ids of the block kinds.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// Bits of word 0 of a short block in bitmap form (1 to 255).
constexpr int32_t QV_SB_LONG_BLOCK = 0x10;
constexpr int32_t QV_SB_TEXT = 0x20;
constexpr int32_t QV_SB_CONSTANT = 0x40;

// Support tasks.
constexpr int32_t QV_SUPPORT_CREATE = 1;
constexpr int32_t QV_SUPPORT_CAST = 2;
constexpr int32_t QV_SUPPORT_DESTROY = 3;
constexpr int32_t QV_SUPPORT_MAKE_MUTABLE = 4;
constexpr int32_t QV_SUPPORT_COPY_KIND = 5;
constexpr int32_t QV_SUPPORT_EXTENT = 6;
constexpr int32_t QV_SUPPORT_QUICK_COPY = 7;
constexpr int32_t QV_SUPPORT_COPY_SHORT_BLOCK = 8;
constexpr int32_t QV_SUPPORT_KIND_DATA = 9;
constexpr int32_t QV_SUPPORT_COPY = 10;
constexpr int32_t QV_SUPPORT_COMPARE = 11;
constexpr int32_t QV_SUPPORT_READ_FILE = 12;
constexpr int32_t QV_SUPPORT_WRITE_FILE = 13;
constexpr int32_t QV_SUPPORT_HASH = 14;
constexpr int32_t QV_SUPPORT_DEBUG = 15;

// The last argument of BlkValueRead and BlkValueWrite: the value given is the long
// block itself (no copy-on-write).
constexpr int32_t QV_BLOCK_DIRECT = 1;

// A new block value of kind `kind` holding a copy of v.
int32_t qv_private_copy(qv_process* proc, int32_t kind, int32_t v);
