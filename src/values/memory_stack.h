// The memory stack's frames of variables: a rulebook's frame is owned by the
// rulebook's id, an activity's by QV_ACTIVITY_FRAME_BASE + the activity's id, an
// action's by the frame id of its row of action_data.
#pragma once

#include <cstdint>

constexpr int32_t QV_ACTIVITY_FRAME_BASE = 10000;
