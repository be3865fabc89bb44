// Action ids of the story's own actions and the numbering of their rulebooks.
#pragma once

#include <cstdint>

constexpr int32_t QV_FIRST_STORY_ACTION = 78;
constexpr int32_t QV_LAST_STORY_ACTION = 139;
constexpr int32_t QV_FIRST_STORY_RULEBOOK = 365;

constexpr int32_t QV_ACT_ASKING_FOR_HELP = 78;
constexpr int32_t QV_ACT_SAYING_ABOUT = 79;
constexpr int32_t QV_ACT_CHEATING = 80;
constexpr int32_t QV_ACT_SKIPPING = 81;
constexpr int32_t QV_ACT_AUTOMAPPING = 82;
constexpr int32_t QV_ACT_FOLLOWING = 99;
constexpr int32_t QV_ACT_PHOTOGRAPHING = 101;
constexpr int32_t QV_ACT_PHOTOGRAPHING_NONE = 102;
constexpr int32_t QV_ACT_MAP_LOOKING = 103;
constexpr int32_t QV_ACT_XYING = 137;
constexpr int32_t QV_ACT_TITLING = 138;

// The check rulebook of a story action; its carry-out and report rulebooks follow it.
constexpr int32_t qv_story_check_rulebook(int32_t action) {
    return QV_FIRST_STORY_RULEBOOK + 3 * (action - QV_FIRST_STORY_ACTION);
}

// Standard actions that the story's rules test or try.
constexpr int32_t QV_ACT_TAKING = 2;
constexpr int32_t QV_ACT_GOING = 8;
constexpr int32_t QV_ACT_LOOKING = 12;
constexpr int32_t QV_ACT_EXAMINING = 13;
constexpr int32_t QV_ACT_OPENING = 21;

constexpr int32_t QV_ACT_DROPPING = 4;
constexpr int32_t QV_ACT_INSERTING_INTO = 6;
constexpr int32_t QV_ACT_L_BLARING = 92;
constexpr int32_t QV_ACT_C_BLARING = 93;
constexpr int32_t QV_ACT_U_BLARING = 94;
constexpr int32_t QV_ACT_G_BLARING = 95;
constexpr int32_t QV_ACT_PUTTING_ON = 5;
constexpr int32_t QV_ACT_EATING = 7;
constexpr int32_t QV_ACT_EXITING = 10;
constexpr int32_t QV_ACT_CLOSING = 22;
constexpr int32_t QV_ACT_TAKING_OFF = 24;
constexpr int32_t QV_ACT_SMELLING = 48;
constexpr int32_t QV_ACT_TAKING_IT_WITH = 83;
constexpr int32_t QV_ACT_ADMIRING = 96;
constexpr int32_t QV_ACT_BREATHING_ON = 97;
constexpr int32_t QV_ACT_EXITING_FROM = 98;
