// Small facts the story's rules share: the values of the person condition and
// climate kinds.
#pragma once

#include <cstdint>

// Values of the person condition kind.
constexpr int32_t QV_FLAGGED = 1;
constexpr int32_t QV_UNFLAGGED = 2;

// Values of the climate kind, and their number.
constexpr int32_t QV_CLIMATE_SUN = 1;
constexpr int32_t QV_CLIMATE_RAIN = 2;
constexpr int32_t QV_CLIMATE_SNOW = 3;
constexpr int32_t QV_CLIMATE_WIND = 4;
constexpr int32_t QV_CLIMATE_WINDLESS = 5;
constexpr int32_t QV_CLIMATE_FOG = 6;
constexpr int32_t QV_CLIMATES = 6;
