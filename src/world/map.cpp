// Map connections and doors: the table of exits, the routines that read and change
// it, and the sides of two-sided doors.
#include "world/map.h"

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "world/world.h"

namespace {

bool is_room(qv_process* proc, int32_t o) { return qv_is_kind(proc, o, qv_class::room); }
bool is_door(qv_process* proc, int32_t o) { return qv_is_kind(proc, o, qv_class::door); }

// The map connection of room in dir, or -1 when room is not a room or dir not a
// direction.
int32_t map_word_index(qv_process* proc, int32_t room, int32_t dir) {
    // An object that is not a room, or a dir that is not a direction, gives -1. Otherwise the word
    // index combines the room's kind index with the direction's kind index.
    if (!is_room(proc, room) || !qv_is_kind(proc, dir, qv_class::direction)) return -1;
    return qv_map_index(proc, room, qv_read_prop_value(proc, dir, qv_prop::direction_kind_index));
}

int32_t connection(qv_process* proc, int32_t room, int32_t dir) {
    const int32_t k = map_word_index(proc, room, dir);
    // An invalid pair reads as 0, the same as a missing exit.
    return k < 0 ? 0 : qv_read_word(proc, qv_addr::map_storage, k);
}

// The raw connection of a map change: a problem and false when room and dir do not
// name an exit.
bool exit_for_change(qv_process* proc, int32_t room, int32_t dir, int32_t* index) {
    *index = map_word_index(proc, room, dir);
    // On failure the problem is raised here, so callers just return.
    if (*index >= 0) return true;
    qv_fn_RunTimeProblem(proc, qv_problem::no_such_exit, room, dir);
    return false;
}

}  // namespace

int32_t qv_door_side_answer(qv_process* proc, int32_t front, int32_t from_front, int32_t otherwise) {
    // Darkness is not a side, so in the dark the real location decides which answer the door
    // gives.
    int32_t loc = qv_read_variable(proc, qv_var::visible_location);
    if (loc == qv_obj::darkness) loc = qv_read_variable(proc, qv_var::location);
    return loc == front ? from_front : otherwise;
}

int32_t qv_map_index(qv_process* proc, int32_t room, int32_t dir_index) {
    // Rows of direction_count words, one row per room. Room kind index 3 and direction index 5
    // give word 3×direction_count+5. No range check is made here.
    return qv_read_prop_value(proc, room, qv_prop::room_kind_index) * qv_world::direction_count + dir_index;
}

int32_t qv_door_for_side(qv_process* proc, int32_t door, int32_t property, int32_t side) {
    // The old visible_location goes onto the process stack before side is written. It is pulled
    // back only after the property has been evaluated, so the door's routine sees side as where
    // the asker stands.
    qv_push(proc, qv_read_variable(proc, qv_var::visible_location));
    qv_write_variable(proc, qv_var::visible_location, side);
    const int32_t value = qv_read_prop_value(proc, door, property);
    // A door whose property holds a plain value (a room made its destination by the
    // leading-through relation) answers that value for every side.
    const int32_t answer = qv_is_routine_id(value) ? qv_mcall_0(proc, door, property) : value;
    qv_write_variable(proc, qv_var::visible_location, qv_pull(proc));
    return answer;
}

// A room exit is returned as is. A door exit is resolved to the room beyond it as seen from room,
// and a door leading to a non-room gives 0.
int32_t qv_ifn_MapConnection(qv_process* proc, int32_t room, int32_t dir) {
    const int32_t e = connection(proc, room, dir);
    if (is_room(proc, e)) return e;
    if (is_door(proc, e)) {
        const int32_t r = qv_door_for_side(proc, e, qv_prop::leading_through_destination, room);
        return is_room(proc, r) ? r : 0;
    }
    return 0;
}

int32_t qv_ifn_RoomOrDoorFrom(qv_process* proc, int32_t room, int32_t dir) {
    const int32_t e = connection(proc, room, dir);
    return is_room(proc, e) || is_door(proc, e) ? e : 0;
}

int32_t qv_ifn_DoorFrom(qv_process* proc, int32_t room, int32_t dir) {
    const int32_t e = connection(proc, room, dir);
    return is_door(proc, e) ? e : 0;
}

int32_t qv_ifn_FrontSideOfDoor(qv_process* proc, int32_t d) {
    if (!is_door(proc, d)) return 0;
    // When found_in is provided, its first value is the front side. Otherwise the room that holds
    // the door is used.
    if (qv_provides(proc, d, qv_prop::found_in)) return qv_read_prop_value(proc, d, qv_prop::found_in);
    return qv_parent(proc, d);
}

int32_t qv_ifn_BackSideOfDoor(qv_process* proc, int32_t d) {
    if (!is_door(proc, d) || !qv_provides(proc, d, qv_prop::found_in)) return 0;
    const int32_t address = qv_prop_addr(proc, 0, d, qv_prop::found_in);
    // The back side is the second word of found_in, so the property must be at least 8 bytes (two
    // words) long.
    if (address == 0 || qv_prop_len(proc, 0, d, qv_prop::found_in) < 8) return 0;
    return qv_read_word(proc, address, 1);
}

int32_t qv_ifn_OtherSideOfDoor(qv_process* proc, int32_t d, int32_t from, int32_t otherwise) {
    // Ids below 2, and objects that are not doors, give otherwise. The side is the room that from
    // is in.
    if (d < 2 || !is_door(proc, d)) return otherwise;
    return qv_door_for_side(proc, d, qv_prop::leading_through_destination, qv_fn_LocationOf(proc, from));
}

int32_t qv_ifn_DirectionDoorLeadsIn(qv_process* proc, int32_t d, int32_t from, int32_t otherwise) {
    if (d < 2 || !is_door(proc, d)) return otherwise;
    return qv_door_for_side(proc, d, qv_prop::door_dir, qv_fn_LocationOf(proc, from));
}

int32_t qv_ifn_AssertMapConnection(qv_process* proc, int32_t room, int32_t dir, int32_t dest) {
    // The route matrix is marked stale before any check, so even a refused change invalidates it.
    qv_write_variable(proc, qv_var::route_matrix_stale, 1);
    int32_t k = 0;
    if (!exit_for_change(proc, room, dir, &k)) return 1;
    const int32_t e = qv_read_word(proc, qv_addr::map_storage, k);
    // Only an empty exit or one to a room is overwritten. A door exit raises exit_is_door, and any
    // other nonzero word raises no_such_exit.
    if (e == 0 || is_room(proc, e))
        qv_write_word(proc, qv_addr::map_storage, k, dest);
    else
        qv_fn_RunTimeProblem(proc, is_door(proc, e) ? qv_problem::exit_is_door : qv_problem::no_such_exit, room, dir);
    return 1;
}

int32_t qv_ifn_AssertMapUnconnection(qv_process* proc, int32_t room, int32_t dir, int32_t dest) {
    qv_write_variable(proc, qv_var::route_matrix_stale, 1);
    int32_t k = 0;
    if (!exit_for_change(proc, room, dir, &k)) return 1;
    const int32_t e = qv_read_word(proc, qv_addr::map_storage, k);
    // A door exit raises a problem. Otherwise the exit is cleared only when it currently leads to
    // dest, and an exit to some other room is left alone.
    if (is_door(proc, e))
        qv_fn_RunTimeProblem(proc, qv_problem::exit_is_door, room, dir);
    else if (e == dest)
        qv_write_word(proc, qv_addr::map_storage, k, 0);
    return 1;
}

int32_t qv_ifn_TestAdjacency(qv_process* proc, int32_t a, int32_t b) {
    if (a == 0 || b == 0) return 0;
    // Regions only raise a problem, and the scan still runs. Raw exit words are compared, so a
    // through-door connection to b does not count as adjacency.
    if (qv_is_kind(proc, a, qv_class::region))
        qv_fn_RunTimeProblem(proc, qv_problem::adjacent_region, a);
    else if (qv_is_kind(proc, b, qv_class::region))
        qv_fn_RunTimeProblem(proc, qv_problem::adjacent_region, b);
    for (int32_t d = 0; d < qv_world::direction_count; ++d)
        if (qv_read_word(proc, qv_addr::map_storage, qv_map_index(proc, a, d)) == b) return 1;
    return 0;
}

int32_t qv_ifn_SignalMapChange(qv_process* proc) {
    qv_write_variable(proc, qv_var::route_matrix_stale, 1);
    return 1;
}
