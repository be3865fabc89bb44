// The welcome board in the parking lot and the first map it gives: taking and
// photographing the board, the way to the trailhead, and the route the map shows.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/properties.h"
#include "story/story_actions.h"
#include "story/story_objects.h"
#include "story/story_rule_forms.h"

using namespace qv_story_rule;

namespace {

bool player_is_actor(qv_process* proc) { return var(proc, qv_var::actor) == var(proc, qv_var::player); }

int32_t room_gone_to(qv_process* proc) {
    const int32_t at = qv_fn_MstVON(proc, QV_GOING_FRAME_OWNER, QV_GOING_ROOM_GONE_TO);
    return at == 0 ? 0 : qv_read_word(proc, qv_addr::memory_stack, at);
}

int32_t way_to_meadow(qv_process* proc, int32_t from) {
    return qv_fn_MapRouteTo(proc, from, QV_OBJ_MEADOW, 0, 0, 0);
}

}  // namespace

// Instead of taking the welcome board.
int32_t qv_ifn_call_U2495(qv_process* proc) {
    const int32_t rule = qv_id_call_U2495;
    if (!guard(proc, rule, players_action_on(proc, QV_ACT_TAKING, QV_OBJ_WELCOME_BOARD), wrong_action)) return 0;
    applies_to_noun(proc, rule);
    if (qv_fn_HolderOf(proc, QV_OBJ_FIRST_MAP) == var(proc, qv_var::player)) {
        say_line(proc, "You've already made a copy of it; it's in your inventory.");
    } else {
        say_line(proc, "You aren't going to take the entire board. But you could make a copy of its map.");
    }
    return fail(proc);
}

// Instead of photographing the welcome board.
int32_t qv_ifn_call_U2538(qv_process* proc) {
    const int32_t rule = qv_id_call_U2538;
    if (!guard(proc, rule, players_action_on(proc, QV_ACT_PHOTOGRAPHING, QV_OBJ_WELCOME_BOARD), wrong_action)) {
        return 0;
    }
    applies_to_noun(proc, rule);
    say_line(proc,
             "Click. A picture of the welcome board reels out of the camera, map and all. You tuck it into "
             "your inventory; finding your way around the park should be easy now.");
    qv_fn_MoveObject(proc, QV_OBJ_FIRST_MAP, var(proc, qv_var::player), 0, 0);
    return fail(proc);
}

// Instead of going to the trailhead while the player does not have the first map.
int32_t qv_ifn_call_U2537(qv_process* proc) {
    const int32_t rule = qv_id_call_U2537;
    bool holds = var(proc, qv_var::current_action) == QV_ACT_GOING && player_is_actor(proc) &&
                 room_gone_to(proc) == QV_OBJ_TRAILHEAD;
    if (holds) {
        set_var(proc, qv_var::self, var(proc, qv_var::actor));
        holds = qv_fn_OwnerOf(proc, QV_OBJ_FIRST_MAP) != var(proc, qv_var::player);
    }
    if (!guard(proc, rule, holds, wrong_action)) return 0;
    applies_to_noun(proc, rule);
    say(proc, "There's no reason to go any further until you ");
    if (qv_fn_ContainerOf(proc, QV_OBJ_WOOLGRIM_SENIOR) == QV_OBJ_PARKING_LOT) {
        say(proc, "confront Woolgrim Senior");
    } else {
        say(proc, "have a map");
    }
    say_line(proc, ".");
    return fail(proc);
}

// Instead of examining the first map when the player is not in the meadow.
int32_t qv_ifn_call_U2539(qv_process* proc) {
    const int32_t rule = qv_id_call_U2539;
    const int32_t player = var(proc, qv_var::player);
    bool holds = players_action_on(proc, QV_ACT_EXAMINING, QV_OBJ_FIRST_MAP);
    if (holds) {
        set_var(proc, qv_var::self, var(proc, qv_var::actor));
        holds = qv_fn_ContainerOf(proc, player) != QV_OBJ_MEADOW;
    }
    if (!guard(proc, rule, holds, wrong_action)) return 0;
    applies_to_noun(proc, rule);

    const int32_t where = qv_fn_LocationOf(proc, player);
    const int32_t container = qv_fn_ContainerOf(proc, player);
    qv_call_0(proc, qv_id_call_U2990);
    if (where == QV_OBJ_CAVE || where == QV_OBJ_DARKROOM || where == QV_OBJ_CRAWLSPACE) {
        say(proc, "up. ");
    } else if (container == QV_OBJ_SUMMIT || container == QV_OBJ_WORKSTATION) {
        say(proc, "south. ");
    } else if (container == QV_OBJ_CABIN) {
        say(proc, "down. ");
    } else {
        mark_printed(proc);
        bare_name(proc, way_to_meadow(proc, var(proc, qv_var::location)));
        say(proc, ". ");
    }
    qv_call_0(proc, qv_id_call_U2992);
    if (where != 0 && qv_read_prop_value(proc, where, QV_PROP_DEADEND) != 0) return fail(proc);

    qv_call_0(proc, qv_id_call_U2991);
    if (where == QV_OBJ_CAVE || where == QV_OBJ_DARKROOM) {
        say(proc, "down.");
    } else if (where == QV_OBJ_WORKSTATION) {
        say(proc, "north.");
    } else {
        const int32_t location = var(proc, qv_var::location);
        const int32_t d = (location == 0 || location == QV_OBJ_MEADOW) ? 0 : way_to_meadow(proc, location);
        qv_push(proc, var(proc, qv_var::self));
        set_var(proc, qv_var::self, d);
        mark_printed(proc);
        bare_name(proc, qv_read_prop_value(proc, d, QV_PROP_OPPOSITE));
        set_var(proc, qv_var::self, qv_pull(proc));
        say(proc, ".");
    }
    qv_print_char(proc, '\n');
    roman(proc);
    return fail(proc);
}

// Instead of map-looking.
int32_t qv_ifn_call_U2541(qv_process* proc) {
    const int32_t rule = qv_id_call_U2541;
    if (!guard(proc, rule, players_action(proc, QV_ACT_MAP_LOOKING), wrong_action)) return 0;
    applies_to_noun(proc, rule);
    if (qv_fn_OwnerOf(proc, QV_OBJ_FIRST_MAP) == var(proc, qv_var::player)) {
        try_action(proc, QV_ACT_EXAMINING, QV_OBJ_FIRST_MAP, 0);
    } else {
        say_line(proc, "You can't see any such thing.");
    }
    return fail(proc);
}
