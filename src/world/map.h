// Helpers shared by the map and the route finder.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// The word index in map_storage of room's exit in the direction of kind index d.
int32_t qv_map_index(qv_process* proc, int32_t room, int32_t dir_index);

// Evaluates a door's property (door_dir or leading-through destination) as seen
// from the room side: visible_location is side while the door's routine runs and
// is put back afterwards.
int32_t qv_door_for_side(qv_process* proc, int32_t door, int32_t property, int32_t side);

// A two-sided door's routine: the answer for an asker standing on the front side
// (the visible location, or the location in the dark), and for one standing on the
// other.
int32_t qv_door_side_answer(qv_process* proc, int32_t front, int32_t from_front, int32_t otherwise);
