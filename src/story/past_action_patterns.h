// The story's past-action patterns, in the order of the past-action table: each
// with the routine that tests it, its name (qv_past::NAME, what the story's rules
// ask `past_action` about), the action, the noun and second noun (`any` matches
// anything), the further test and its object (`nothing` when there is none). A
// pattern the story tests with different counts ("for the first time", "for the
// second time") is listed once for each.
#pragma once

#include <cstdint>

// Each entry is PAST(routine, name, action, noun, second noun, further test, its object). The
// order of entries is the table order: the enum below takes its values from it, and
// past_action_patterns.cpp asserts that each routine's id lies that far from PAPR1, so any entry
// moved, added or removed must keep its routine id in step. The further test is pasted after
// qv_past_further::, while any and nothing must be in scope wherever the routine expansion
// happens. Entries with identical fields, such as the three horn entries, differ only by name; a
// rule tells them apart by the counts it passes to past_action.
#define QV_PAST_ACTION_PATTERNS(PAST)                                                                                \
    PAST(PAPR1, spraying_first_webcam_with_own_paint, qv_action::spraying_with, qv_obj::first_webcam,                \
         qv_obj::black_spray_paint, owns, qv_obj::black_spray_paint)                                                 \
    PAST(PAPR2, spraying_second_webcam_with_own_paint, qv_action::spraying_with, qv_obj::second_webcam,              \
         qv_obj::black_spray_paint, owns, qv_obj::black_spray_paint)                                                 \
    PAST(PAPR3, spraying_third_webcam_with_own_paint, qv_action::spraying_with, qv_obj::third_webcam,                \
         qv_obj::black_spray_paint, owns, qv_obj::black_spray_paint)                                                 \
    PAST(PAPR4, spraying_fourth_webcam_with_own_paint, qv_action::spraying_with, qv_obj::fourth_webcam,              \
         qv_obj::black_spray_paint, owns, qv_obj::black_spray_paint)                                                 \
    PAST(PAPR5, spraying_fifth_webcam_with_own_paint, qv_action::spraying_with, qv_obj::fifth_webcam,                \
         qv_obj::black_spray_paint, owns, qv_obj::black_spray_paint)                                                 \
    PAST(PAPR6, spraying_first_webcam, qv_action::spraying_with, qv_obj::first_webcam, qv_obj::black_spray_paint,    \
         none, nothing)                                                                                              \
    PAST(PAPR7, spraying_second_webcam, qv_action::spraying_with, qv_obj::second_webcam, qv_obj::black_spray_paint,  \
         none, nothing)                                                                                              \
    PAST(PAPR8, spraying_third_webcam, qv_action::spraying_with, qv_obj::third_webcam, qv_obj::black_spray_paint,    \
         none, nothing)                                                                                              \
    PAST(PAPR9, spraying_fourth_webcam, qv_action::spraying_with, qv_obj::fourth_webcam, qv_obj::black_spray_paint,  \
         none, nothing)                                                                                              \
    PAST(PAPR10, spraying_fifth_webcam, qv_action::spraying_with, qv_obj::fifth_webcam, qv_obj::black_spray_paint,   \
         none, nothing)                                                                                              \
    PAST(PAPR11, opening_car, qv_action::opening, qv_obj::car, any, none, nothing)                                   \
    PAST(PAPR12, honking_horn_first, qv_action::honking, qv_obj::horn, any, none, nothing)                           \
    PAST(PAPR13, honking_horn_second, qv_action::honking, qv_obj::horn, any, none, nothing)                          \
    PAST(PAPR14, honking_horn_third, qv_action::honking, qv_obj::horn, any, none, nothing)                           \
    PAST(PAPR15, taking_moss, qv_action::taking, qv_obj::patch_of_moss, any, none, nothing)                          \
    PAST(PAPR16, doing_anything_to_drone, any, qv_obj::drone, any, noun_from_parser, nothing)                        \
    PAST(PAPR17, hitting_drone_with_squirrel, qv_action::hitting_with, qv_obj::drone, qv_obj::flying_squirrel, none, \
         nothing)                                                                                                    \
    PAST(PAPR18, examining_unicorn, qv_action::examining, qv_obj::unicorn, any, none, nothing)                       \
    PAST(PAPR19, pulling_lever, qv_action::pulling, qv_obj::lever, any, none, nothing)                               \
    PAST(PAPR20, pushing_emergency_button_first, qv_action::pushing, qv_obj::emergency_button, any, none, nothing)   \
    PAST(PAPR21, pushing_emergency_button_second, qv_action::pushing, qv_obj::emergency_button, any, none, nothing)  \
    PAST(PAPR22, pushing_emergency_button_third, qv_action::pushing, qv_obj::emergency_button, any, none, nothing)   \
    PAST(PAPR23, inserting_ranger_into_outhouse, qv_action::inserting_into, qv_obj::park_ranger, qv_obj::outhouse,   \
         none, nothing)                                                                                              \
    PAST(PAPR24, touching_elk, qv_action::touching, qv_obj::elk, any, none, nothing)                                 \
    PAST(PAPR25, wearing_camoflaged_sheet, qv_action::wearing, qv_obj::camoflaged_sheet, any, none, nothing)         \
    PAST(PAPR26, taking_birdhouse_first, qv_action::taking, qv_obj::birdhouse, any, none, nothing)                   \
    PAST(PAPR27, taking_birdhouse_second, qv_action::taking, qv_obj::birdhouse, any, none, nothing)                  \
    PAST(PAPR28, taking_birdhouse_third, qv_action::taking, qv_obj::birdhouse, any, none, nothing)                   \
    PAST(PAPR29, unlocking_grate_with_own_key, qv_action::unlocking_with, qv_obj::grate, qv_obj::key, owns,          \
         qv_obj::key)                                                                                                \
    PAST(PAPR30, taking_mat_first, qv_action::taking, qv_obj::welcome_mat, any, none, nothing)                       \
    PAST(PAPR31, taking_mat_second, qv_action::taking, qv_obj::welcome_mat, any, none, nothing)                      \
    PAST(PAPR32, pushing_broadcast_button_first, qv_action::pushing, qv_obj::broadcast_button, any, none, nothing)   \
    PAST(PAPR33, pushing_broadcast_button_second, qv_action::pushing, qv_obj::broadcast_button, any, none, nothing)  \
    PAST(PAPR34, examining_highway_photo, qv_action::examining, qv_obj::highway_photo, any, none, nothing)           \
    PAST(PAPR35, examining_shaman_photo, qv_action::examining, qv_obj::shaman_photo, any, none, nothing)             \
    PAST(PAPR36, examining_hunting_photo, qv_action::examining, qv_obj::hunting_photo, any, none, nothing)           \
    PAST(PAPR37, xying, qv_action::xying, any, any, none, nothing)                                                   \
    PAST(PAPR38, examining_held_task_list_first, qv_action::examining, qv_obj::task_list, any, holds,                \
         qv_obj::task_list)                                                                                          \
    PAST(PAPR39, examining_held_task_list_second, qv_action::examining, qv_obj::task_list, any, holds,               \
         qv_obj::task_list)

// The patterns by name: each one's index in the past-action table.
namespace qv_past {
// Keeps only the second argument of an entry, followed by a comma. The routine id is named but
// unused, and the rest, including any and nothing, goes into the variadic part, so expanding the
// list here needs none of those names declared.
#define QV_PAST_NAME(routine, name, ...) name,
// The enumerators run from 0 in list order, so spraying_first_webcam_with_own_paint is 0 and
// pushing_broadcast_button_first, the 32nd entry PAPR32, is 31. count comes after the last name
// and so equals the number of entries, 39 for PAPR1 to PAPR39. The static_assert on each routine
// compares against these values, which is why the enum and the routine ids must both be expanded
// from this one list.
enum pattern : int32_t { QV_PAST_ACTION_PATTERNS(QV_PAST_NAME) count };
#undef QV_PAST_NAME
}  // namespace qv_past
