// The welcome board in the parking lot and the first map it gives: taking and
// photographing the board, the way to the trailhead, and the route the map shows.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/properties.h"
#include "rules/action_data.h"
#include "story/story_objects.h"
#include "story/story_rule_forms.h"

using namespace qv_story_rule;

namespace {

bool player_is_actor(qv_process* proc) { return var(proc, qv_var::actor) == var(proc, qv_var::player); }

int32_t room_gone_to(qv_process* proc) {
    const int32_t at = qv_fn_MstVON(proc, qv_action_data::going_frame, qv_action_data::room_gone_to);
    return at == 0 ? 0 : qv_read_word(proc, qv_addr::memory_stack, at);
}

int32_t way_to_meadow(qv_process* proc, int32_t from) {
    return qv_fn_MapRouteTo(proc, from, qv_obj::meadow, 0, 0, 0);
}

}  // namespace

// Instead of taking the welcome board.
int32_t qv_ifn_instead_of_taking_the_welcome_board(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_taking_the_welcome_board;
    if (!guard(proc, rule, players_action_on(proc, qv_action::taking, qv_obj::welcome_board), qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    if (qv_fn_HolderOf(proc, qv_obj::first_map) == var(proc, qv_var::player)) {
        say_line(proc, "You've already made a copy of it; it's in your inventory.");
    } else {
        say_line(proc, "You aren't going to take the entire board. But you could make a copy of its map.");
    }
    return fail(proc);
}

// Instead of photographing the welcome board.
int32_t qv_ifn_instead_of_photographing_welcome_board(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_photographing_welcome_board;
    if (!guard(proc, rule, players_action_on(proc, qv_action::photographing, qv_obj::welcome_board), qv_trace::wrong_action)) {
        return 0;
    }
    applies_to_noun(proc, rule);
    say_line(proc,
             "Click. A picture of the welcome board reels out of the camera, map and all. You tuck it into "
             "your inventory; finding your way around the park should be easy now.");
    qv_fn_MoveObject(proc, qv_obj::first_map, var(proc, qv_var::player), 0, 0);
    return fail(proc);
}

// Instead of going to the trailhead while the player does not have the first map.
int32_t qv_ifn_instead_of_going_to_trailhead_unmapped(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_going_to_trailhead_unmapped;
    bool holds = var(proc, qv_var::current_action) == qv_action::going && player_is_actor(proc) &&
                 room_gone_to(proc) == qv_obj::trailhead;
    if (holds) {
        set_var(proc, qv_var::self, var(proc, qv_var::actor));
        holds = qv_fn_OwnerOf(proc, qv_obj::first_map) != var(proc, qv_var::player);
    }
    if (!guard(proc, rule, holds, qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    say(proc, "There's no reason to go any further until you ");
    if (qv_fn_ContainerOf(proc, qv_obj::woolgrim_senior) == qv_obj::parking_lot) {
        say(proc, "confront Woolgrim Senior");
    } else {
        say(proc, "have a map");
    }
    say_line(proc, ".");
    return fail(proc);
}

// Instead of examining the first map when the player is not in the meadow.
int32_t qv_ifn_instead_of_examining_map_off_meadow(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_examining_map_off_meadow;
    const int32_t player = var(proc, qv_var::player);
    bool holds = players_action_on(proc, qv_action::examining, qv_obj::first_map);
    if (holds) {
        set_var(proc, qv_var::self, var(proc, qv_var::actor));
        holds = qv_fn_ContainerOf(proc, player) != qv_obj::meadow;
    }
    if (!guard(proc, rule, holds, qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);

    const int32_t where = qv_fn_LocationOf(proc, player);
    const int32_t container = qv_fn_ContainerOf(proc, player);
    qv_fn_route_advice_toward_meadow(proc);
    if (where == qv_obj::cave || where == qv_obj::darkroom || where == qv_obj::crawlspace) {
        say(proc, "up. ");
    } else if (container == qv_obj::summit || container == qv_obj::workstation) {
        say(proc, "south. ");
    } else if (container == qv_obj::cabin) {
        say(proc, "down. ");
    } else {
        mark_printed(proc);
        bare_name(proc, way_to_meadow(proc, var(proc, qv_var::location)));
        say(proc, ". ");
    }
    qv_fn_route_advice_close(proc);
    if (where != 0 && qv_read_prop_value(proc, where, qv_prop::deadend) != 0) return fail(proc);

    qv_fn_route_advice_further_out(proc);
    if (where == qv_obj::cave || where == qv_obj::darkroom) {
        say(proc, "down.");
    } else if (where == qv_obj::workstation) {
        say(proc, "north.");
    } else {
        const int32_t location = var(proc, qv_var::location);
        const int32_t d = (location == 0 || location == qv_obj::meadow) ? 0 : way_to_meadow(proc, location);
        qv_push(proc, var(proc, qv_var::self));
        set_var(proc, qv_var::self, d);
        mark_printed(proc);
        bare_name(proc, qv_read_prop_value(proc, d, qv_prop::opposite));
        set_var(proc, qv_var::self, qv_pull(proc));
        say(proc, ".");
    }
    qv_print_char(proc, '\n');
    roman(proc);
    return fail(proc);
}

// Instead of map-looking.
int32_t qv_ifn_instead_of_map_looking(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_map_looking;
    if (!guard(proc, rule, players_action(proc, qv_action::map_looking), qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    if (qv_fn_OwnerOf(proc, qv_obj::first_map) == var(proc, qv_var::player)) {
        try_action(proc, qv_action::examining, qv_obj::first_map, 0);
    } else {
        say_line(proc, "You can't see any such thing.");
    }
    return fail(proc);
}
