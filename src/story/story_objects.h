// Small facts the story's rules share: the going action's variable frame and the
// values of the person condition kind.
#pragma once

#include <cstdint>

// The owner id of the going action's variables on the memory stack, and its
// "room gone to" variable.
constexpr int32_t QV_GOING_FRAME_OWNER = 20007;
constexpr int32_t QV_GOING_ROOM_GONE_TO = 1;

// Values of the person condition kind.
constexpr int32_t QV_FLAGGED = 1;
constexpr int32_t QV_UNFLAGGED = 2;

