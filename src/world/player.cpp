// Changing the player: moving the player to a new holder with the location, the
// floating objects, the light and the room description brought up to date, and
// making another person the player.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "world/world.h"

namespace {

// Description styles of PlayerTo.
constexpr int32_t kStyleLook = 0;
constexpr int32_t kStyleMarkVisited = 1;
constexpr int32_t kStyleAbbreviated = 2;

// The letter asking the print protagonist rule for the value of its response C.
constexpr int32_t kFormerSelfLetter = 'c';

}  // namespace

int32_t qv_ifn_PlayerTo(qv_process* proc, int32_t destination, int32_t style) {
    const int32_t d = qv_fn_LocationOf(proc, destination);
    if (d == 0) {
        qv_fn_RunTimeProblem(proc, qv_problem::player_off_stage);
        return 1;
    }
    // A mend: a room the player carries (or anything inside one) is no place to go.
    if (qv_refuse_move_into_itself(proc, var(proc, qv_var::player), destination)) return 1;
    const int32_t saved_actor = var(proc, qv_var::actor);
    const int32_t player = var(proc, qv_var::player);
    set_var(proc, qv_var::actor, player);
    qv_move(proc, player, destination);
    set_var(proc, qv_var::visible_location, d);
    set_var(proc, qv_var::location, d);
    qv_fn_MoveFloatingObjects(proc, 0);
    qv_fn_SilentlyConsiderLight(proc);
    qv_fn_DivideParagraphPoint(proc);
    switch (style) {
        case kStyleLook: qv_fn_R_Process(proc, qv_action::looking, 0, 0); break;
        case kStyleMarkVisited:
            qv_write_prop_value(proc, var(proc, qv_var::visible_location), qv_prop::visited, 1);
            break;
        case kStyleAbbreviated: qv_fn_AbbreviatedRoomDescription(proc); break;
        default: break;
    }
    set_var(proc, qv_var::actor, saved_actor);
    return 1;
}

int32_t qv_ifn_ChangePlayer(qv_process* proc, int32_t p) {
    if (!qv_is_kind(proc, p, qv_class::person)) {
        qv_fn_RunTimeProblem(proc, qv_problem::not_a_person, p);
        return 1;
    }
    if (qv_fn_OnStage(proc, p, -1) == 0) {
        qv_fn_RunTimeProblem(proc, qv_problem::player_off_stage_person);
        return 1;
    }
    if (qv_read_prop_value(proc, p, qv_prop::component_parent) != 0) {
        qv_fn_RunTimeProblem(proc, qv_problem::player_part, p);
        return 1;
    }
    const int32_t old = var(proc, qv_var::player);
    if (p == old) return 1;

    if (old != 0) {
        qv_write_prop_value(proc, old, qv_prop::undescribed, 0);
        if (qv_has(proc, old, qv_prop::proper_named_as_player))
            qv_write_prop_value(proc, old, qv_prop::proper_named, 0);
    }
    if (old == qv_obj::yourself) {
        qv_write_prop_value(proc, old, qv_prop::saved_short_name, qv_read_prop_value(proc, old, qv_prop::printed_name));
        const int32_t former_self = qv_fn_PRINT_PROTAGONIST_INTERNAL_RM(proc, kFormerSelfLetter);
        qv_write_prop_value(proc, old, qv_prop::printed_name, former_self);
    }

    set_var(proc, qv_var::player, p);
    if (p == qv_obj::yourself)
        qv_write_prop_value(proc, p, qv_prop::printed_name, qv_read_prop_value(proc, p, qv_prop::saved_short_name));
    if (!qv_has(proc, p, qv_prop::proper_named)) qv_write_prop_value(proc, p, qv_prop::proper_named_as_player, 1);
    qv_write_prop_value(proc, p, qv_prop::undescribed, 1);
    qv_write_prop_value(proc, p, qv_prop::proper_named, 1);

    const int32_t room = qv_fn_LocationOf(proc, p);
    set_var(proc, qv_var::visible_location, room);
    set_var(proc, qv_var::location, room);
    qv_fn_MoveFloatingObjects(proc, 0);
    qv_fn_SilentlyConsiderLight(proc);
    return 1;
}
