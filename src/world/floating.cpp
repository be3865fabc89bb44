// Backdrops and floating objects: objects found in several rooms at once, placed in
// the tree only in the room the player is in; and RunRoutines, which runs a
// routine-valued property of an object.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "world/world.h"

namespace {

// An object's own value of found_in: its address and its length in words.
struct FoundIn {
    int32_t address;
    int32_t words;
    int32_t at(qv_process* proc, int32_t k) const { return qv_read_word(proc, address, k); }
};

FoundIn found_in_of(qv_process* proc, int32_t o) {
    return {qv_prop_addr(proc, 0, o, qv_prop::found_in), qv_prop_len(proc, 0, o, qv_prop::found_in) / 4};
}

// Puts the floating object i into room. A mend: a room that was put inside i (by the
// testing commands) does not take i, which would then hold itself.
void place_in(qv_process* proc, int32_t i, int32_t room) {
    if (!qv_refuse_move_into_itself(proc, i, room)) qv_move(proc, i, room);
}

// Places i in room or takes it out, as the found_in routine r answers for room.
void place_by_routine(qv_process* proc, int32_t i, int32_t r, int32_t room) {
    if (qv_call_1(proc, r, room) != 0)
        place_in(proc, i, room);
    else if (qv_parent(proc, i) == room)
        qv_move(proc, i, 0);
}

void place_floating_object(qv_process* proc, int32_t i, int32_t room) {
    const FoundIn f = found_in_of(proc, i);
    const int32_t first = f.at(proc, 0);
    if (qv_is_routine_id(first)) {
        place_by_routine(proc, i, first, room);
        return;
    }
    bool found = false;
    for (int32_t k = 0; k < f.words; ++k) {
        const int32_t m = f.at(proc, k);
        if (qv_is_routine_id(m)) {
            place_by_routine(proc, i, m, room);
            return;
        }
        if (m == room || qv_parent(proc, m) == room) {
            if (qv_parent(proc, i) != room) place_in(proc, i, room);
            found = true;
        }
    }
    if (!found && qv_parent(proc, i) == room) qv_move(proc, i, 0);
}

// Calls the found_in routine e with visible_location set to room; visible_location
// is put back afterwards.
bool routine_finds_in(qv_process* proc, int32_t e, int32_t room) {
    const int32_t saved = var(proc, qv_var::visible_location);
    qv_write_variable(proc, qv_var::visible_location, room);
    const int32_t answer = qv_call_0(proc, e);
    qv_write_variable(proc, qv_var::visible_location, saved);
    return answer != 0;
}

// The room a door leads to from where the player is: its destination routine's
// answer, or the room itself when the leading-through relation stored a plain room.
int32_t door_destination(qv_process* proc, int32_t door) {
    const int32_t value = qv_read_prop_value(proc, door, qv_prop::leading_through_destination);
    if (!qv_is_routine_id(value)) return qv_is_kind(proc, value, qv_class::room) ? value : 0;
    return qv_mcall_0(proc, door, qv_prop::leading_through_destination);
}

}  // namespace

int32_t qv_ifn_MoveFloatingObjects(qv_process* proc, int32_t room) {
    if (room == 0) room = var(proc, qv_var::location);
    if (room == 0) return 1;
    for (int32_t i = 2; i < QV_OBJECT_SLOTS; ++i) {
        if (!qv_is_instance(proc, i) || !qv_has_own(proc, i, qv_prop::found_in)) continue;
        if (qv_has(proc, i, qv_prop::absent)) continue;
        place_floating_object(proc, i, room);
        if (qv_is_kind(proc, i, qv_class::door) && qv_parent(proc, i) == 0)
            place_in(proc, i, door_destination(proc, i));
    }
    return 1;
}

int32_t qv_ifn_MoveBackdrop(qv_process* proc, int32_t b, int32_t where) {
    if (!qv_is_kind(proc, b, qv_class::backdrop)) {
        qv_fn_RunTimeProblem(proc, qv_problem::only_backdrops_everywhere, b);
        return 1;
    }
    const FoundIn f = found_in_of(proc, b);
    if (f.address == 0 || f.words <= 1)
        qv_write_prop_value(proc, b, qv_prop::found_in, where);
    else
        qv_write_word(proc, f.address, 0, where);
    qv_write_prop_value(proc, b, qv_prop::absent, 0);
    qv_fn_MoveFloatingObjects(proc, 0);
    return 1;
}

int32_t qv_ifn_BackdropLocation(qv_process* proc, int32_t o, int32_t target) {
    if (qv_has(proc, o, qv_prop::absent)) return 0;
    const int32_t location = var(proc, qv_var::location);
    if (qv_parent(proc, o) == location && (target == 0 || target == location)) return location;
    const FoundIn f = found_in_of(proc, o);
    if (f.address == 0) return 0;
    for (int32_t k = 0; k < f.words; ++k) {
        const int32_t e = f.at(proc, k);
        if (qv_is_routine_id(e)) {
            if (target != 0) {
                if (routine_finds_in(proc, e, target)) return target;
                continue;
            }
            for (int32_t j = 1; j < QV_OBJECT_SLOTS; ++j)
                if (qv_is_kind(proc, j, qv_class::room) && routine_finds_in(proc, e, j)) return j;
        } else if (qv_is_kind(proc, e, qv_class::region)) {
            for (int32_t j = 1; j < QV_OBJECT_SLOTS; ++j)
                if (qv_is_kind(proc, j, qv_class::room) && qv_fn_TestRegionalContainment(proc, j, e) != 0 &&
                    (target == 0 || target == j))
                    return j;
        } else if (target == 0 || target == e) {
            return e;
        }
    }
    return 0;
}

int32_t qv_ifn_BackdropEverywhere(qv_process* proc, int32_t o) {
    return qv_is_kind(proc, o, qv_class::backdrop) && !qv_has(proc, o, qv_prop::absent) &&
                   qv_read_prop_value(proc, o, qv_prop::found_in) == qv_id_FoundEverywhere
               ? 1
               : 0;
}

int32_t qv_ifn_RunRoutines(qv_process* proc, int32_t o, int32_t p) {
    if (o == qv_obj::darkness) o = var(proc, qv_var::location);
    if (!qv_is_instance(proc, o) || !qv_has_own(proc, o, p)) return 0;
    return qv_mcall_0(proc, o, p);
}
