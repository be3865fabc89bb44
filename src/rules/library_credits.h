// The credit lines of the libraries the story is built on, numbered 1 to 4.
#pragma once

#include <cstdint>

constexpr int32_t QV_LIBRARY_CREDIT_COUNT = 4;

// Credit line n (1 to 4), without a line break; null for any other n.
const char* qv_library_credit_line(int32_t n);
