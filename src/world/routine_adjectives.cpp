// Adjectives defined through world-model routines (worn, carried, held, visible,
// touchable, concealed, on and off stage, adjacent, unmentioned), and the adjective
// trios over nine built-in either/or properties.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "world/adjectives.h"
#include "world/world.h"

namespace {

bool is_thing(qv_process* proc, int32_t o) { return o >= 2 && qv_is_kind(proc, o, qv_class::thing); }
bool is_room(qv_process* proc, int32_t o) { return o >= 2 && qv_is_kind(proc, o, qv_class::room); }
int32_t player(qv_process* proc) { return qv_read_variable(proc, qv_var::player); }
int32_t truth(bool b) { return b ? 1 : 0; }

bool on_stage(qv_process* proc, int32_t o) { return qv_fn_OnStage(proc, o, -1) != 0; }

void bring_on_stage(qv_process* proc, int32_t o) {
    if (!on_stage(proc, o)) qv_fn_MoveObject(proc, o, qv_read_variable(proc, qv_var::location), 0, 0);
}

void take_off_stage(qv_process* proc, int32_t o) {
    if (on_stage(proc, o)) qv_fn_RemoveFromPlay(proc, o);
}

bool concealed(qv_process* proc, int32_t o) {
    return qv_fn_TestConcealment(proc, qv_fn_HolderOf(proc, o), o) != 0;
}

}  // namespace

// worn by the player, carried by the player, held by the player
int32_t qv_ifn_call_U215(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && qv_fn_WearerOf(proc, o) == player(proc));
}
int32_t qv_ifn_call_U216(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && qv_fn_CarrierOf(proc, o) == player(proc));
}
int32_t qv_ifn_call_U217(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && qv_fn_HolderOf(proc, o) == player(proc));
}

// visible, invisible
int32_t qv_ifn_call_U218(qv_process* proc, int32_t o) {
    return is_thing(proc, o) ? qv_fn_TestVisibility(proc, player(proc), o) : 0;
}
int32_t qv_ifn_call_U219(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && qv_fn_TestVisibility(proc, player(proc), o) == 0);
}

// touchable, untouchable
int32_t qv_ifn_call_U220(qv_process* proc, int32_t o) {
    return is_thing(proc, o) ? qv_fn_TestTouchability(proc, player(proc), o) : 0;
}
int32_t qv_ifn_call_U221(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && qv_fn_TestTouchability(proc, player(proc), o) == 0);
}

// concealed, unconcealed
int32_t qv_ifn_call_U222(qv_process* proc, int32_t o) { return truth(is_thing(proc, o) && concealed(proc, o)); }
int32_t qv_ifn_call_U223(qv_process* proc, int32_t o) { return truth(is_thing(proc, o) && !concealed(proc, o)); }

// on-stage: test, now, now not
int32_t qv_ifn_call_U224(qv_process* proc, int32_t o) { return truth(is_thing(proc, o) && on_stage(proc, o)); }
int32_t qv_ifn_call_U225(qv_process* proc, int32_t o) {
    if (is_thing(proc, o)) bring_on_stage(proc, o);
    return 0;
}
int32_t qv_ifn_call_U226(qv_process* proc, int32_t o) {
    if (is_thing(proc, o)) take_off_stage(proc, o);
    return 0;
}

// off-stage: test, now, now not; and a second off-stage test
int32_t qv_ifn_call_U227(qv_process* proc, int32_t o) { return truth(is_thing(proc, o) && !on_stage(proc, o)); }
int32_t qv_ifn_call_U228(qv_process* proc, int32_t o) {
    if (is_thing(proc, o)) take_off_stage(proc, o);
    return 0;
}
int32_t qv_ifn_call_U229(qv_process* proc, int32_t o) {
    if (is_thing(proc, o)) bring_on_stage(proc, o);
    return 0;
}
int32_t qv_ifn_call_U230(qv_process* proc, int32_t o) { return truth(is_thing(proc, o) && !on_stage(proc, o)); }

// adjacent (to the location)
int32_t qv_ifn_call_U232(qv_process* proc, int32_t o) {
    if (!is_room(proc, o)) return 0;
    const int32_t location = qv_read_variable(proc, qv_var::location);
    return location == 0 ? 0 : qv_fn_TestAdjacency(proc, location, o);
}

// neither scenery, mentioned nor undescribed
int32_t qv_ifn_call_U233(qv_process* proc, int32_t o) {
    return truth(is_thing(proc, o) && !qv_has(proc, o, qv_prop::scenery) && !qv_has(proc, o, qv_prop::mentioned) &&
                 !qv_has(proc, o, qv_prop::undescribed));
}

// clang-format off
int32_t qv_ifn_call_U2365(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::worn, 1); }
int32_t qv_ifn_call_U2366(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::worn, 1); }
int32_t qv_ifn_call_U2367(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::worn, 0); }
int32_t qv_ifn_call_U2368(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::absent, 1); }
int32_t qv_ifn_call_U2369(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::absent, 1); }
int32_t qv_ifn_call_U2370(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::absent, 0); }
int32_t qv_ifn_call_U2371(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::door, 1); }
int32_t qv_ifn_call_U2372(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::door, 1); }
int32_t qv_ifn_call_U2373(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::door, 0); }
int32_t qv_ifn_call_U2374(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::mark_as_room, 1); }
int32_t qv_ifn_call_U2375(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::mark_as_room, 1); }
int32_t qv_ifn_call_U2376(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::mark_as_room, 0); }
int32_t qv_ifn_call_U2377(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::mark_as_thing, 1); }
int32_t qv_ifn_call_U2378(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::mark_as_thing, 1);
}
int32_t qv_ifn_call_U2379(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::mark_as_thing, 0);
}
int32_t qv_ifn_call_U2380(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::container, 1); }
int32_t qv_ifn_call_U2381(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::container, 1); }
int32_t qv_ifn_call_U2382(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::container, 0); }
int32_t qv_ifn_call_U2383(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::supporter, 1); }
int32_t qv_ifn_call_U2384(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::supporter, 1); }
int32_t qv_ifn_call_U2385(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::supporter, 0); }
int32_t qv_ifn_call_U2386(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::switchable, 1); }
int32_t qv_ifn_call_U2387(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::switchable, 1); }
int32_t qv_ifn_call_U2388(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::switchable, 0); }
int32_t qv_ifn_call_U2389(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::animate, 1); }
int32_t qv_ifn_call_U2390(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::animate, 1); }
int32_t qv_ifn_call_U2391(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::animate, 0); }
// clang-format on
