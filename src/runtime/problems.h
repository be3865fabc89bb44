// The numbers of the run-time problems that the routines raise (RunTimeProblem and
// its kin); the messages they print are in values/problems.cpp.
#pragma once

#include <cstdint>

namespace qv_problem {
// The values are plain int32_t constants rather than an enum, so each can be passed as a problem
// argument without a cast.
constexpr int32_t backdrop_to_non_region = 1;
constexpr int32_t exit_is_door = 2;
constexpr int32_t no_such_exit = 3;
constexpr int32_t not_a_person = 4;
constexpr int32_t inappropriate_relation = 5;
constexpr int32_t suspended_word = 6;
// The numbering skips values here and in several later places, so a problem's number cannot be
// worked out from its position in the list.
constexpr int32_t too_many_timed_events = 8;
constexpr int32_t property_not_allowed = 10;
constexpr int32_t property_never_given = 11;
constexpr int32_t too_many_activities = 12;
constexpr int32_t abandon_not_going_on = 13;
constexpr int32_t end_not_going_on = 14;
constexpr int32_t move_nothing = 15;
constexpr int32_t remove_nothing = 16;
constexpr int32_t divide_by_zero = 17;
constexpr int32_t non_backdrop_to_region = 19;
constexpr int32_t table_no_such_column = 20;
constexpr int32_t table_no_correspondence = 21;
constexpr int32_t table_no_such_row = 22;
constexpr int32_t table_no_such_entry = 23;
constexpr int32_t table_blank_out_no_table = 24;
constexpr int32_t table_no_blank_row = 25;
constexpr int32_t table_no_filled_row = 26;
constexpr int32_t table_fixed_order = 27;
constexpr int32_t whether_in = 28;
constexpr int32_t not_a_topic = 29;
constexpr int32_t implicit_relation = 30;
constexpr int32_t wrong_kind_of_object = 32;
constexpr int32_t decide_on_nothing = 33;
constexpr int32_t table_unstable = 34;
constexpr int32_t table_too_small = 35;
constexpr int32_t table_not_saved = 36;
// Each name must keep a value no other name uses, or two problems could not be told apart by
// number.
constexpr int32_t low_level = 37;
constexpr int32_t snippet_say_invalid = 39;
constexpr int32_t snippet_splice_invalid = 40;
constexpr int32_t snippet_match_invalid = 41;
constexpr int32_t list_writer_memory = 42;
constexpr int32_t remove_player = 43;
constexpr int32_t remove_door = 44;
constexpr int32_t player_off_stage_person = 45;
constexpr int32_t stack_exhausted = 46;
constexpr int32_t incompatible_kind = 47;
constexpr int32_t external_file = 48;
constexpr int32_t out_of_memory = 49;
constexpr int32_t list_index_out_of_range = 50;
constexpr int32_t regex_syntax = 51;
constexpr int32_t no_unicode = 52;
constexpr int32_t only_backdrops_everywhere = 53;
constexpr int32_t move_non_thing = 54;
constexpr int32_t scene_not_started = 55;
constexpr int32_t scene_not_ended = 56;
constexpr int32_t negative_root = 57;
// A new entry needs its value checked against every constant in the namespace, since the gaps mean
// the next free number is not simply the last one plus one.
constexpr int32_t player_off_stage = 61;
constexpr int32_t relation_wrong_kinds = 62;
constexpr int32_t player_part = 63;
constexpr int32_t topic_token = 64;
constexpr int32_t no_table = 65;
constexpr int32_t impossible_change = 66;
constexpr int32_t relation_cannot_do = 67;
constexpr int32_t list_resize_negative = 68;
constexpr int32_t adjacent_region = 69;
constexpr int32_t move_into_itself = 70;
}  // namespace qv_problem
