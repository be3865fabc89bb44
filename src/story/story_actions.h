// Action ids of the story's own actions and the numbering of their rulebooks.
#pragma once

#include <cstdint>

constexpr int32_t QV_FIRST_STORY_ACTION = 78;
constexpr int32_t QV_LAST_STORY_ACTION = 139;
constexpr int32_t QV_FIRST_STORY_RULEBOOK = 365;

// The check rulebook of a story action; its carry-out and report rulebooks follow it.
constexpr int32_t qv_story_check_rulebook(int32_t action) {
    return QV_FIRST_STORY_RULEBOOK + 3 * (action - QV_FIRST_STORY_ACTION);
}

