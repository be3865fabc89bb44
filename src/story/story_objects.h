// Small facts the story's rules share: the values of the person condition kind.
#pragma once

#include <cstdint>

// Values of the person condition kind.
constexpr int32_t QV_FLAGGED = 1;
constexpr int32_t QV_UNFLAGGED = 2;

