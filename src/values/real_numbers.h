// Real numbers: the words of the constants that the real-number routines use.
#pragma once

#include <cstdint>

constexpr int32_t QV_REAL_ZERO = 0;                     // +0.0
constexpr int32_t QV_REAL_HALF = 0x3F000000;            // 0.5
constexpr int32_t QV_REAL_ONE = 0x3F800000;             // 1.0
constexpr int32_t QV_REAL_TEN = 0x41200000;             // 10.0
constexpr int32_t QV_REAL_ONE_THIRD = 0x3EAAAAAB;       // the float nearest 1/3
constexpr int32_t QV_REAL_LN_10 = 0x40135D8E;           // 2.3025851
constexpr int32_t QV_REAL_MILLION = 0x49742400;         // 1000000.0
constexpr int32_t QV_REAL_TEN_THOUSANDTH = 0x38D1B717;  // 0.0001
constexpr int32_t QV_REAL_NAN = 0x7FC00000;             // what parsing gives for no number
constexpr int32_t QV_REAL_PLUS_INFINITY = 0x7F800000;
constexpr int32_t QV_REAL_MINUS_INFINITY = static_cast<int32_t>(0xFF800000u);
