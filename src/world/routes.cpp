// Route finding between rooms: an all-pairs matrix of shortest routes over the map,
// kept in the memory image and recomputed only when the map, the route filter, the
// door option or the usability of a door has changed.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "world/map.h"
#include "world/world.h"

namespace {

// Rooms whose room_index is this value or more stay out of the matrix. The matrix holds this many
// rows of this many words, stored row after row.
constexpr int32_t kMatrixSide = 19;
constexpr int32_t kEveryDoor = 2;  // bit of the door option: every door is usable
// An entry packs a route as steps * kSteps + first direction index. So 0 means no route, and a
// direct exit in direction d is stored as kSteps + d.
constexpr int32_t kSteps = qv_world::direction_count;

int32_t index_of(qv_process* proc, int32_t room) { return qv_read_prop_value(proc, room, qv_prop::room_index); }

// A room counts only when it is a marked room instance whose index fits the matrix. Rooms numbered
// -1 by MapRouteTo fail here.
bool eligible(qv_process* proc, int32_t o) {
    if (!qv_is_instance(proc, o) || !qv_has(proc, o, qv_prop::mark_as_room)) return false;
    const int32_t i = index_of(proc, o);
    return i >= 0 && i < kMatrixSide;
}

int32_t entry(qv_process* proc, int32_t i, int32_t j) {
    return qv_read_word(proc, qv_addr::route_matrix, i * kMatrixSide + j);
}
void set_entry(qv_process* proc, int32_t i, int32_t j, int32_t v) {
    qv_write_word(proc, qv_addr::route_matrix, i * kMatrixSide + j, v);
}

// The matrix entry from one room to another, or 0 when either takes no part.
int32_t route_entry(qv_process* proc, int32_t from, int32_t to) {
    const int32_t i = index_of(proc, from), j = index_of(proc, to);
    // Rooms outside the matrix read as 0, the no-route value.
    if (i < 0 || j < 0 || i >= kMatrixSide || j >= kMatrixSide) return 0;
    return entry(proc, i, j);
}

// Without the every-door bit, a door counts when it is open, or when it is openable and not
// locked.
bool door_usable(qv_process* proc, int32_t d, int32_t doors) {
    if ((doors & kEveryDoor) != 0) return true;
    if (qv_has(proc, d, qv_prop::open)) return true;
    return qv_has(proc, d, qv_prop::openable) && !qv_has(proc, d, qv_prop::locked);
}

bool passes(qv_process* proc, int32_t filter, int32_t room) {
    return filter == 0 || qv_call_1(proc, filter, room) != 0;
}

}  // namespace

// The early refusals below return 0 whether or not count is set.
int32_t qv_ifn_MapRouteTo(qv_process* proc, int32_t from, int32_t to, int32_t filter, int32_t doors, int32_t count) {
    if (from == 0 || to == 0 || from == to) return 0;
    if (filter != 0 && (qv_call_1(proc, filter, from) == 0 || qv_call_1(proc, filter, to) == 0)) return 0;
    // The stored matrix was built for one filter and one door option, so a change to either makes
    // it stale.
    if (filter != var(proc, qv_var::route_matrix_filter) || doors != var(proc, qv_var::route_matrix_doors))
        set_var(proc, qv_var::route_matrix_stale, 1);

    // Rooms are renumbered in object order on every call, and a room newly let in or shut out
    // marks the matrix stale. Example: if rooms 3 and 5 pass and 4 fails, they become 0, 1 and -1.
    int32_t n = 0;
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
        if (!qv_is_instance(proc, o) || !qv_has(proc, o, qv_prop::mark_as_room)) continue;
        if (passes(proc, filter, o)) {
            if (index_of(proc, o) == -1) set_var(proc, qv_var::route_matrix_stale, 1);
            qv_write_prop_value(proc, o, qv_prop::room_index, n++);
        } else {
            if (index_of(proc, o) >= 0) set_var(proc, qv_var::route_matrix_stale, 1);
            qv_write_prop_value(proc, o, qv_prop::room_index, -1);
        }
    }

    int32_t m = 0;
    // Each door's usability is kept as one byte in door order. Opening or locking a door changes
    // its byte and so forces a rebuild.
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
        if (!qv_is_kind(proc, o, qv_class::door)) continue;
        const int32_t usable = door_usable(proc, o, doors) ? 1 : 0;
        const int32_t flag = qv_addr::door_route_flags + m++;
        if (qv_read_byte(proc, flag) != usable) set_var(proc, qv_var::route_matrix_stale, 1);
        qv_write_byte(proc, flag, usable);
    }

    // The filter and door option in use are recorded so the next call can compare against them.
    if (var(proc, qv_var::route_matrix_stale) != 0) {
        qv_fn_ComputeFWMatrix(proc, filter, doors);
        set_var(proc, qv_var::route_matrix_stale, 0);
        set_var(proc, qv_var::route_matrix_filter, filter);
        set_var(proc, qv_var::route_matrix_doors, doors);
    }
    return count != 0 ? qv_fn_FastCountRouteTo(proc, from, to) : qv_fn_FastRouteTo(proc, from, to);
}

// The matrix is built from the room_index values written by MapRouteTo. Entries between counted
// rooms are cleared first, then one-step exits are entered, then routes are shortened through each
// room in turn.
int32_t qv_ifn_ComputeFWMatrix(qv_process* proc, int32_t, int32_t doors) {
    int32_t rooms[QV_OBJECT_SLOTS];
    int32_t count = 0;
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o)
        if (eligible(proc, o)) rooms[count++] = o;

    for (int32_t a = 0; a < count; ++a)
        for (int32_t b = 0; b < count; ++b) set_entry(proc, index_of(proc, rooms[a]), index_of(proc, rooms[b]), 0);

    for (int32_t a = 0; a < count; ++a) {
        const int32_t room = rooms[a];
        for (int32_t d = 0; d < kSteps; ++d) {
            // The word at this position is the exit from this room in direction d. A room there is
            // reached directly. A door is followed only when doors is nonzero and the door counts,
            // and then its far side from this room is reached.
            const int32_t t = qv_read_word(proc, qv_addr::map_storage, qv_map_index(proc, room, d));
            int32_t reached = 0;
            if (eligible(proc, t)) {
                reached = t;
            } else if (doors != 0 && qv_is_kind(proc, t, qv_class::door) &&
                       ((doors & kEveryDoor) != 0 ||
                        qv_read_byte(proc, qv_addr::door_route_flags +
                                               qv_read_prop_value(proc, t, qv_prop::door_kind_index)) != 0)) {
                const int32_t r = qv_door_for_side(proc, t, qv_prop::leading_through_destination, room);
                if (eligible(proc, r)) reached = r;
            }
            if (reached != 0) set_entry(proc, index_of(proc, room), index_of(proc, reached), kSteps + d);
        }
    }

    int32_t idx[QV_OBJECT_SLOTS];
    for (int32_t a = 0; a < count; ++a) idx[a] = index_of(proc, rooms[a]);
    for (int32_t v = 0; v < count; ++v) {
        for (int32_t i = 0; i < count; ++i) {
            // o and e are the step counts of the legs i to v and v to j, and f is the step count
            // of the known route from i to j, 0 when there is none. The new entry keeps i's first
            // direction toward v. Example: two steps from i to v starting in direction 4, plus one
            // step from v to j, gives 3 * kSteps + 4.
            const int32_t via = entry(proc, idx[i], idx[v]);
            const int32_t o = via / kSteps;
            if (o < 1) continue;
            for (int32_t j = 0; j < count; ++j) {
                const int32_t e = entry(proc, idx[v], idx[j]) / kSteps;
                if (e < 1) continue;
                const int32_t f = entry(proc, idx[i], idx[j]) / kSteps;
                if (f == 0 || o + e < f) set_entry(proc, idx[i], idx[j], (o + e) * kSteps + via % kSteps);
            }
        }
    }
    return 1;
}

int32_t qv_ifn_FastRouteTo(qv_process* proc, int32_t from, int32_t to) {
    // This check comes before the matrix because the diagonal can hold a round trip.
    if (from == to) return 0;
    const int32_t e = route_entry(proc, from, to);
    if (e / kSteps == 0) return 0;
    // The stored direction index is added to first_direction to give the direction object.
    return qv_world::first_direction + e % kSteps;
}

int32_t qv_ifn_FastCountRouteTo(qv_process* proc, int32_t from, int32_t to) {
    if (from == to) return 0;
    const int32_t e = route_entry(proc, from, to);
    // A route that does not exist gives -1, leaving 0 for a room to itself.
    return e / kSteps == 0 ? -1 : e / kSteps;
}
