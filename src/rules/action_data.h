// The layout of the action table and of the action variables: the rows of
// action_data and their requirement bits, the owner ids of the actions' own
// variable frames, and the variables of the specific action-processing rulebook.
#pragma once

#include <cstdint>

namespace qv_action_data {

// Action ids from this one on are the fake actions, which have no row of their own.
constexpr int32_t first_fake_action = 4096;

// action_data: word 0 is the table's length in words; rows of six words follow from
// word 1, rows 0 to last_row.
constexpr int32_t row_words = 6;
constexpr int32_t last_row = 161;
// Words of a row.
constexpr int32_t row_action = 0;
constexpr int32_t row_requirements = 1;
constexpr int32_t row_noun_kind = 2;
constexpr int32_t row_second_kind = 3;
constexpr int32_t row_creator = 4;  // the routine that creates the action's variables
constexpr int32_t row_frame = 5;    // the owner id of the frame it creates

// Requirement bits (word 1 of a row).
constexpr int32_t touch_noun = 1;
constexpr int32_t touch_second = 2;
constexpr int32_t needs_light = 4;
constexpr int32_t needs_noun = 8;
constexpr int32_t needs_second = 16;
constexpr int32_t out_of_world = 32;
constexpr int32_t carry_noun = 64;
constexpr int32_t carry_second = 128;

// The owner id of the frame of row r (word 5 of the row) is first_frame + r.
constexpr int32_t first_frame = 20000;
// The owner ids of the action-variable frames (word 5 of their actions' rows).
constexpr int32_t going_frame = 20007;
constexpr int32_t exiting_frame = 20009;
constexpr int32_t looking_frame = 20011;
constexpr int32_t examining_frame = 20012;

// The variables of going's frame.
constexpr int32_t room_gone_from = 0;
constexpr int32_t room_gone_to = 1;
constexpr int32_t door_gone_through = 2;
constexpr int32_t vehicle_gone_by = 3;
constexpr int32_t thing_gone_with = 4;

}  // namespace qv_action_data

// The variables of the specific action-processing rulebook's frame; the first five
// are copied from specific_action_rulebooks, where GenericVerbSub leaves them.
namespace qv_specific_action {
constexpr int32_t in_world = 0;
constexpr int32_t keeping_silent = 1;
constexpr int32_t check_rulebook = 2;
constexpr int32_t carry_out_rulebook = 3;
constexpr int32_t report_rulebook = 4;
constexpr int32_t within_sight = 5;
constexpr int32_t copied_words = 5;
}  // namespace qv_specific_action

// The look modes (look_mode): room descriptions abbreviated on later visits, never,
// or always.
namespace qv_look_mode {
constexpr int32_t sometimes_abbreviated = 1;
constexpr int32_t unabbreviated = 2;
constexpr int32_t abbreviated = 3;
}  // namespace qv_look_mode
