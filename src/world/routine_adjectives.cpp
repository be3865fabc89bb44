// Adjectives defined through world-model routines (worn, carried, held, visible,
// touchable, concealed, on and off stage, adjacent, unmentioned), and the adjective
// trios over nine built-in either/or properties.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "world/adjectives.h"
#include "world/world.h"

namespace {

// Object numbers below 2 are never taken as things or rooms, whatever their kind.
bool is_thing(qv_process* proc, int32_t o) { return o >= 2 && qv_is_kind(proc, o, qv_class::thing); }
bool is_room(qv_process* proc, int32_t o) { return o >= 2 && qv_is_kind(proc, o, qv_class::room); }
int32_t player(qv_process* proc) { return qv_read_variable(proc, qv_var::player); }
// Adjective tests answer 1 or 0.
int32_t truth(bool b) { return b ? 1 : 0; }

// With -1, OnStage only answers and never moves anything.
bool on_stage(qv_process* proc, int32_t o) { return qv_fn_OnStage(proc, o, -1) != 0; }

// An off-stage thing is brought to the current location by a plain move, not a going one, with
// style 0. A thing already on stage stays where it is.
void bring_on_stage(qv_process* proc, int32_t o) {
    if (!on_stage(proc, o)) qv_fn_MoveObject(proc, o, qv_read_variable(proc, qv_var::location), 0, 0);
}

// Removal goes through RemoveFromPlay, which refuses the player, doors and anything holding the
// player with a problem.
void take_off_stage(qv_process* proc, int32_t o) {
    if (on_stage(proc, o)) qv_fn_RemoveFromPlay(proc, o);
}

// Concealment is asked of the object's holder.
bool concealed(qv_process* proc, int32_t o) { return qv_fn_TestConcealment(proc, qv_fn_HolderOf(proc, o), o) != 0; }

}  // namespace

// worn by the player, carried by the player, held by the player
int32_t qv_ifn_thing_is_worn_by_the_player(qv_process* proc, int32_t o) {
    // Worn, carried and held compare WearerOf, CarrierOf and HolderOf with the current player, so
    // the answers follow any change of player.
    return truth(is_thing(proc, o) && qv_fn_WearerOf(proc, o) == player(proc));
}
int32_t qv_ifn_thing_is_carried_by_the_player(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && qv_fn_CarrierOf(proc, o) == player(proc));
}
int32_t qv_ifn_thing_is_held_by_the_player(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && qv_fn_HolderOf(proc, o) == player(proc));
}

// visible, invisible
int32_t qv_ifn_thing_is_visible(qv_process* proc, int32_t o) {
    // visible returns TestVisibility's own value, while invisible gives 1 only when that value is
    // 0. A non-thing is neither visible nor invisible.
    return is_thing(proc, o) ? qv_fn_TestVisibility(proc, player(proc), o) : 0;
}
int32_t qv_ifn_thing_is_invisible(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && qv_fn_TestVisibility(proc, player(proc), o) == 0);
}

// touchable, untouchable
int32_t qv_ifn_thing_is_touchable(qv_process* proc, int32_t o) {
    // Touchability works the same way as visibility, through TestTouchability.
    return is_thing(proc, o) ? qv_fn_TestTouchability(proc, player(proc), o) : 0;
}
int32_t qv_ifn_thing_is_untouchable(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && qv_fn_TestTouchability(proc, player(proc), o) == 0);
}

// concealed, unconcealed
int32_t qv_ifn_thing_is_concealed(qv_process* proc, int32_t o) {
    // Both answers are 0 for a non-thing, so over all objects concealed and unconcealed are not
    // each other's negation.
    return truth(is_thing(proc, o) && concealed(proc, o));
}
int32_t qv_ifn_thing_is_unconcealed(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && !concealed(proc, o));
}

// on-stage: test, now, now not
int32_t qv_ifn_thing_is_on_stage(qv_process* proc, int32_t o) { return truth(is_thing(proc, o) && on_stage(proc, o)); }
// The routines that make a state true act only on things and always return 0.
int32_t qv_ifn_thing_now_on_stage(qv_process* proc, int32_t o) {
    if (is_thing(proc, o)) bring_on_stage(proc, o);
    return 0;
}
// Making a thing not on stage is the same removal as making it off stage.
int32_t qv_ifn_thing_now_not_on_stage(qv_process* proc, int32_t o) {
    if (is_thing(proc, o)) take_off_stage(proc, o);
    return 0;
}

// off-stage: test, now, now not; and a second off-stage test
int32_t qv_ifn_thing_is_off_stage(qv_process* proc, int32_t o) {
    // Off stage is the negation of on stage only among things. Non-things answer 0 to both.
    return truth(is_thing(proc, o) && !on_stage(proc, o));
}
int32_t qv_ifn_thing_now_off_stage(qv_process* proc, int32_t o) {
    if (is_thing(proc, o)) take_off_stage(proc, o);
    return 0;
}
int32_t qv_ifn_thing_now_not_off_stage(qv_process* proc, int32_t o) {
    // Making a thing not off stage brings it on stage, exactly as making it on stage does.
    if (is_thing(proc, o)) bring_on_stage(proc, o);
    return 0;
}
// This gives the same answer as the off-stage test above.
int32_t qv_ifn_thing_is_off_stage_second_test(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && !on_stage(proc, o));
}

// adjacent (to the location)
int32_t qv_ifn_room_is_adjacent(qv_process* proc, int32_t o) {
    // Adjacency is asked from the current location. Non-rooms, and any room when the location is
    // 0, answer 0.
    if (!is_room(proc, o)) return 0;
    const int32_t location = qv_read_variable(proc, qv_var::location);
    return location == 0 ? 0 : qv_fn_TestAdjacency(proc, location, o);
}

// neither scenery, mentioned nor undescribed
int32_t qv_ifn_thing_is_plainly_described(qv_process* proc, int32_t o) {
    // A thing counts only when it has none of scenery, mentioned and undescribed.
    return truth(is_thing(proc, o) && !qv_has(proc, o, qv_prop::scenery) && !qv_has(proc, o, qv_prop::mentioned) &&
                 !qv_has(proc, o, qv_prop::undescribed));
}

// Each of the nine trios tests its flag against 1 and writes it as 1 or 0 through the shared
// adjective helpers. Worn set here goes through neither WearObject nor MoveObject.
int32_t qv_ifn_object_is_worn(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::worn, 1); }
int32_t qv_ifn_object_now_worn(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::worn, 1); }
int32_t qv_ifn_object_now_not_worn(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::worn, 0);
}
// on_stage reads absent only for backdrops. RemoveFromPlay sets absent, and move_backdrop clears
// it.
int32_t qv_ifn_object_is_absent(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::absent, 1); }
int32_t qv_ifn_object_now_absent(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::absent, 1);
}
int32_t qv_ifn_object_now_not_absent(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::absent, 0);
}
int32_t qv_ifn_object_is_door(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::door, 1); }
int32_t qv_ifn_object_now_door(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::door, 1); }
int32_t qv_ifn_object_now_not_door(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::door, 0);
}
// MapRouteTo and the route matrix treat an object as a room only when it has mark_as_room.
int32_t qv_ifn_object_is_mark_as_room(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::mark_as_room, 1);
}
int32_t qv_ifn_object_now_mark_as_room(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::mark_as_room, 1);
}
int32_t qv_ifn_object_now_not_mark_as_room(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::mark_as_room, 0);
}
int32_t qv_ifn_object_is_mark_as_thing(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::mark_as_thing, 1);
}
int32_t qv_ifn_object_now_mark_as_thing(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::mark_as_thing, 1);
}
int32_t qv_ifn_object_now_not_mark_as_thing(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::mark_as_thing, 0);
}
int32_t qv_ifn_object_is_container(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::container, 1);
}
int32_t qv_ifn_object_now_container(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::container, 1);
}
int32_t qv_ifn_object_now_not_container(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::container, 0);
}
int32_t qv_ifn_object_is_supporter(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::supporter, 1);
}
int32_t qv_ifn_object_now_supporter(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::supporter, 1);
}
int32_t qv_ifn_object_now_not_supporter(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::supporter, 0);
}
int32_t qv_ifn_object_is_switchable(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::switchable, 1);
}
int32_t qv_ifn_object_now_switchable(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::switchable, 1);
}
int32_t qv_ifn_object_now_not_switchable(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::switchable, 0);
}
// This is the last of the trios: the same test, set and clear pattern with only the property
// changed.
int32_t qv_ifn_object_is_animate(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::animate, 1);
}
int32_t qv_ifn_object_now_animate(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::animate, 1);
}
int32_t qv_ifn_object_now_not_animate(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::animate, 0);
}
