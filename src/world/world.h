// The world model's vocabulary: the kinds of object, the fixed objects, the property
// records the world routines read and write, and small helpers over them.
#pragma once

#include <cstdint>

#include "runtime/objects.h"
#include "runtime/process.h"
#include "runtime/properties.h"

namespace qv_world {

// Fixed objects.
constexpr int32_t compass = 5;
constexpr int32_t darkness = 6;
constexpr int32_t default_player = 41;
constexpr int32_t first_direction = 29;   // north; the twelve directions follow in kind-index order
constexpr int32_t direction_count = 12;

// Kinds of object, as class objects.
constexpr int32_t kind_room = 10;
constexpr int32_t kind_thing = 11;
constexpr int32_t kind_supporter = 12;
constexpr int32_t kind_person = 13;
constexpr int32_t kind_door = 17;
constexpr int32_t kind_container = 18;
constexpr int32_t kind_backdrop = 21;
constexpr int32_t kind_region = 27;
constexpr int32_t kind_direction = 28;

// The kind id of objects, for WriteGProperty.
constexpr int32_t object_kind_id = 32;

// Word 4 of the start-of-play record: set once the player has been positioned.
constexpr int32_t positioned_word = 4;

// Rulebooks and activities the world routines follow.
constexpr int32_t rb_accessibility = 22;
constexpr int32_t rb_reaching_inside = 23;
constexpr int32_t rb_reaching_outside = 24;
constexpr int32_t act_darkness_announcement = 13;
constexpr int32_t act_light_announcement = 14;
constexpr int32_t act_concealed_possessions = 20;

// The looking action.
constexpr int32_t action_looking = 12;

// Outcome words of latest_rule_result.
constexpr int32_t outcome_success = 1;
constexpr int32_t outcome_failure = 2;

}  // namespace qv_world

// Property records (image addresses) of the properties the world routines use.
namespace qv_wprop {
constexpr int32_t absent = 64;
constexpr int32_t animate = 104;
constexpr int32_t wearable = 144;
constexpr int32_t undescribed = 168;
constexpr int32_t container = 192;
constexpr int32_t door = 232;
constexpr int32_t edible = 272;
constexpr int32_t enterable = 296;
constexpr int32_t lighted = 324;
constexpr int32_t lockable = 352;
constexpr int32_t locked = 380;
constexpr int32_t handled = 408;
constexpr int32_t switched_on = 432;
constexpr int32_t open = 456;
constexpr int32_t openable = 484;
constexpr int32_t scenery = 512;
constexpr int32_t fixed_in_place = 540;
constexpr int32_t supporter = 564;
constexpr int32_t switchable = 604;
constexpr int32_t transparent = 664;
constexpr int32_t visited = 696;
constexpr int32_t worn = 720;
constexpr int32_t female = 780;
constexpr int32_t neuter = 804;
constexpr int32_t plural_named = 828;
constexpr int32_t ambiguously_plural = 868;
constexpr int32_t proper_named = 908;
constexpr int32_t proper_named_as_player = 948;
constexpr int32_t privately_named = 968;
constexpr int32_t mentioned = 1004;
constexpr int32_t pushable_between_rooms = 1028;
constexpr int32_t mark_as_room = 1052;
constexpr int32_t mark_as_thing = 1092;
constexpr int32_t marked_for_listing = 1132;
constexpr int32_t scope_additions = 1180;
constexpr int32_t component_child = 1272;
constexpr int32_t component_parent = 1312;
constexpr int32_t component_sibling = 1352;
constexpr int32_t door_dir = 1420;
constexpr int32_t leading_through_destination = 1460;
constexpr int32_t found_in = 1504;
constexpr int32_t map_region = 1608;
constexpr int32_t regional_found_in = 1712;
constexpr int32_t room_index = 1752;
constexpr int32_t printed_name = 1792;
constexpr int32_t saved_short_name = 1832;
constexpr int32_t matching_key = 1912;
constexpr int32_t room = 1984;        // a room's kind index
constexpr int32_t door_index = 2064;  // a door's kind index (`door`)
constexpr int32_t direction = 2224;   // a direction's kind index
constexpr int32_t room_chain = 2748;
constexpr int32_t thing_chain = 2788;
constexpr int32_t door_chain = 2868;
}  // namespace qv_wprop

// True when o is of kind k (an object instance whose class chain reaches k).
inline bool qv_is_kind(qv_process* proc, int32_t o, int32_t k) { return qv_ofclass(proc, o, k) != 0; }

// True when o is an object instance 1 to 206.
inline bool qv_is_instance(qv_process* proc, int32_t o) { return qv_metaclass(proc, o) == QV_METACLASS_OBJECT; }

// True when o has either/or property p (read with inheritance), or a non-zero value of p.
inline bool qv_has(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p) != 0; }

// True when o holds its own value of p (not one inherited from its kind).
inline bool qv_has_own(qv_process* proc, int32_t o, int32_t p) { return qv_prop_addr(proc, 0, o, p) != 0; }

// True when v is a routine's function id.
inline bool qv_is_routine_id(int32_t v) { return v > 1415; }

// A closed opaque container: has `container`, lacks both `open` and `transparent`.
inline bool qv_closed_opaque(qv_process* proc, int32_t o) {
    return qv_has(proc, o, qv_wprop::container) && !qv_has(proc, o, qv_wprop::open) &&
           !qv_has(proc, o, qv_wprop::transparent);
}
