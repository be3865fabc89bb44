// Moving objects: every change of where an object is, keeping the tree, the part
// links and the worn and absent flags consistent, and refusing impossible moves with
// run-time problems.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "world/world.h"

namespace {

// Only backdrops may take this marker as a destination, and it is then stored as their found_in
// value.
constexpr int32_t kFoundEverywhere = qv_id_FoundEverywhere;

// The player is read afresh at each use, so a change made by ChangePlayer is seen at once.
int32_t player_of(qv_process* proc) { return qv_read_variable(proc, qv_var::player); }

// Parameters that are left out reach the run-time problem as 0, so problems naming fewer than two
// objects use the same call.
void problem(qv_process* proc, int32_t n, int32_t p1 = 0, int32_t p2 = 0) { qv_fn_RunTimeProblem(proc, n, p1, p2); }

void set_flag(qv_process* proc, int32_t o, int32_t p, int32_t v) { qv_write_prop_value(proc, o, p, v); }

// A backdrop moved to a region or to everywhere.
void move_backdrop(qv_process* proc, int32_t f, int32_t t) {
    // For a region destination the backdrop stops being absent and takes the region's
    // regional_found_in value as its own found_in.
    if (qv_is_kind(proc, t, qv_class::region)) {
        set_flag(proc, f, qv_prop::absent, 0);
        qv_write_prop_value(proc, f, qv_prop::found_in, qv_read_prop_value(proc, t, qv_prop::regional_found_in));
        // When the player's room lies in the region, the backdrop is placed there at once, so it
        // is present straight away. Otherwise it is taken out of the object tree.
        const int32_t room = qv_fn_LocationOf(proc, player_of(proc));
        if (room != 0 && qv_fn_TestRegionalContainment(proc, room, t) != 0)
            qv_move(proc, f, room);
        else
            qv_move(proc, f, 0);
        return;
    }
    // A move to everywhere only rewrites found_in and leaves the backdrop's place in the tree as
    // it is.
    if (t == kFoundEverywhere) {
        set_flag(proc, f, qv_prop::absent, 0);
        qv_write_prop_value(proc, f, qv_prop::found_in, kFoundEverywhere);
        return;
    }
    // Any other destination is refused with a problem naming both objects, whether it is 0, a room
    // or a thing.
    problem(proc, qv_problem::backdrop_to_non_region, f, t);
}

}  // namespace

// The answer is true when d is o itself, or when o is reached by climbing from d. Example: with a
// coin in a box in a bag, asking whether the bag encloses the coin climbs coin, box, bag and
// answers true. A d of 0 gives false.
bool qv_is_or_encloses(qv_process* proc, int32_t o, int32_t d) {
    // Climb from d through wholes and holders. No chain is longer than the number
    // of objects, so the bound only stops a climb through a loop made elsewhere.
    for (int32_t steps = 0; d != 0 && steps <= QV_OBJECT_SLOTS; ++steps, d = qv_whole_or_parent(proc, d))
        if (d == o) return true;
    return false;
}

// A destination of 0 means off stage and is never refused. A refusal is reported before returning
// true, so callers only have to stop.
bool qv_refuse_move_into_itself(qv_process* proc, int32_t o, int32_t d) {
    if (d == 0 || !qv_is_or_encloses(proc, o, d)) return false;
    problem(proc, qv_problem::move_into_itself, o, d);
    return true;
}

// This returns 1 both for a finished move and for one refused by a run-time problem.
int32_t qv_ifn_MoveObject(qv_process* proc, int32_t f, int32_t t, int32_t style, int32_t going) {
    if (f == 0) {
        problem(proc, qv_problem::move_nothing);
        return 1;
    }
    // Backdrops are handled before the region and everywhere checks, so those two destinations are
    // refused for everything else.
    if (qv_is_kind(proc, f, qv_class::backdrop)) {
        move_backdrop(proc, f, t);
        return 1;
    }
    if (qv_is_kind(proc, t, qv_class::region)) {
        problem(proc, qv_problem::non_backdrop_to_region, f, t);
        return 1;
    }
    if (t == kFoundEverywhere) {
        problem(proc, qv_problem::only_backdrops_everywhere);
        return 1;
    }
    if (!qv_is_kind(proc, f, qv_class::thing)) {
        problem(proc, qv_problem::move_non_thing, f, t);
        return 1;
    }
    // A mend: the moves below trust their destination, and a thing moved into itself
    // (the player walking into a room it carries, say) would make the tree a loop.
    // Refused before anything changes; 0 tells the going move that nothing moved.
    if (qv_refuse_move_into_itself(proc, f, t)) return 0;
    // Every move clears worn. When the destination is already the direct holder, clearing the flag
    // is the whole move, and the part link and tree are left alone.
    if (qv_has(proc, f, qv_prop::worn)) {
        set_flag(proc, f, qv_prop::worn, 0);
        if (t != 0 && qv_parent(proc, f) == t) return 1;
    }
    // A moved part is unlinked from its whole so it does not stay in that whole's component list.
    qv_fn_DetachPart(proc, f);
    // Going moves skip the player handling below and only change the tree.
    if (going == 0) {
        const int32_t player = player_of(proc);
        // Moving the player goes through PlayerTo so that location, floating objects and light
        // follow.
        if (f == player) {
            qv_fn_PlayerTo(proc, t, style);
            return 1;
        }
        // Here f carries the player somewhere, so the destination must lie in a room or the player
        // would end up off stage.
        if (player != 0 && qv_fn_IndirectlyContains(proc, f, player) != 0) {
            const int32_t d = qv_fn_LocationOf(proc, t);
            if (d == 0) {
                problem(proc, qv_problem::player_off_stage);
                return 1;
            }
            // A change of room parks the player in the current room, moves f, then puts the player
            // back into the old holder h with style 1. Style 1 marks the room visited without
            // describing it. Within one room the plain move below is enough.
            if (d != qv_fn_LocationOf(proc, player)) {
                const int32_t h = qv_parent(proc, player);
                qv_move(proc, player, qv_read_variable(proc, qv_var::location));
                qv_move(proc, f, t);
                qv_fn_PlayerTo(proc, h, 1);
                return 1;
            }
        }
    }
    qv_move(proc, f, t);
    return 1;
}

// The player can never become a part. p first leaves the tree and loses worn. With w 0 it is only
// detached.
int32_t qv_ifn_MakePart(qv_process* proc, int32_t p, int32_t w) {
    if (p == player_of(proc)) {
        problem(proc, qv_problem::player_part, w);
        return 1;
    }
    if (qv_parent(proc, p) != 0) qv_move(proc, p, 0);
    set_flag(proc, p, qv_prop::worn, 0);
    if (w == 0) {
        qv_fn_DetachPart(proc, p);
        return 1;
    }
    // Unlinking from any old whole first keeps p out of two component lists.
    if (qv_read_prop_value(proc, p, qv_prop::component_parent) != 0) qv_fn_DetachPart(proc, p);
    qv_write_prop_value(proc, p, qv_prop::component_parent, w);
    // p is pushed on the front of w's list, so its sibling becomes w's former first part.
    qv_write_prop_value(proc, p, qv_prop::component_sibling, qv_read_prop_value(proc, w, qv_prop::component_child));
    qv_write_prop_value(proc, w, qv_prop::component_child, p);
    return 1;
}

// The component list starts at the whole's component_child and is chained through
// component_sibling. A head p is replaced by its sibling. Otherwise the walk finds the part just
// before p and links that part past p.
int32_t qv_ifn_DetachPart(qv_process* proc, int32_t p) {
    const int32_t w = qv_read_prop_value(proc, p, qv_prop::component_parent);
    qv_write_prop_value(proc, p, qv_prop::component_parent, 0);
    if (w != 0) {
        const int32_t next = qv_read_prop_value(proc, p, qv_prop::component_sibling);
        if (qv_read_prop_value(proc, w, qv_prop::component_child) == p) {
            qv_write_prop_value(proc, w, qv_prop::component_child, next);
        } else {
            int32_t c = qv_read_prop_value(proc, w, qv_prop::component_child);
            // The list is finite unless its links were corrupted; bound the walk by the
            // number of objects so a cycle cannot hang the run.
            int32_t steps = 0;
            while (c != 0 && qv_read_prop_value(proc, c, qv_prop::component_sibling) != p) {
                c = qv_read_prop_value(proc, c, qv_prop::component_sibling);
                if (++steps > QV_OBJECT_SLOTS) c = 0;
            }
            if (c == 0) return 1;
            qv_write_prop_value(proc, c, qv_prop::component_sibling, next);
        }
    }
    // Clearing the sibling keeps a detached part from pointing into its old list.
    qv_write_prop_value(proc, p, qv_prop::component_sibling, 0);
    return 1;
}

// The move runs only when p is not already the direct holder. Worn is set after it because
// MoveObject clears worn.
int32_t qv_ifn_WearObject(qv_process* proc, int32_t f, int32_t p, int32_t style) {
    if (f == 0) return 0;
    if (qv_parent(proc, f) != p) qv_fn_MoveObject(proc, f, p, style, 0);
    set_flag(proc, f, qv_prop::worn, 1);
    return 1;
}

// Nothing, the player, doors and anything holding the player are refused, each with its own
// problem, before any state changes.
int32_t qv_ifn_RemoveFromPlay(qv_process* proc, int32_t f) {
    const int32_t player = player_of(proc);
    if (f == 0) {
        problem(proc, qv_problem::remove_nothing);
        return 1;
    }
    if (f == player) {
        problem(proc, qv_problem::remove_player);
        return 1;
    }
    if (qv_is_kind(proc, f, qv_class::door)) {
        problem(proc, qv_problem::remove_door);
        return 1;
    }
    if (player != 0 && qv_fn_IndirectlyContains(proc, f, player) != 0) {
        problem(proc, qv_problem::player_off_stage);
        return 1;
    }
    set_flag(proc, f, qv_prop::worn, 0);
    qv_fn_DetachPart(proc, f);
    // Backdrops are marked absent because on_stage judges them by this flag, not by the tree.
    if (qv_is_kind(proc, f, qv_class::backdrop)) set_flag(proc, f, qv_prop::absent, 1);
    qv_move(proc, f, 0);
    return 1;
}

namespace {

// The climb goes through wholes and holders. A room or door means on stage, a region means off, a
// backdrop answers by its absent flag, and running out of holders means off.
bool on_stage(qv_process* proc, int32_t o) {
    for (int32_t steps = 0; o != 0 && steps <= QV_OBJECT_SLOTS; ++steps) {
        if (qv_is_kind(proc, o, qv_class::room)) return true;
        if (qv_is_kind(proc, o, qv_class::region)) return false;
        if (qv_is_kind(proc, o, qv_class::door)) return true;
        if (qv_is_kind(proc, o, qv_class::backdrop)) return !qv_has(proc, o, qv_prop::absent);
        o = qv_whole_or_parent(proc, o);
    }
    return false;
}

}  // namespace

// A set below 0 only asks. A set of 0 removes the object and any other set brings it to the
// location, each only when needed, and both return 0. Rooms and non-instances always answer 0 and
// are never changed.
int32_t qv_ifn_OnStage(qv_process* proc, int32_t o, int32_t set) {
    if (qv_is_kind(proc, o, qv_class::room)) return 0;
    if (!qv_is_instance(proc, o)) return 0;
    const bool on = on_stage(proc, o);
    if (set < 0) return on ? 1 : 0;
    if (set == 0) {
        if (on) qv_fn_RemoveFromPlay(proc, o);
    } else if (!on) {
        qv_fn_MoveObject(proc, o, qv_read_variable(proc, qv_var::location), 0, 0);
    }
    return 0;
}
