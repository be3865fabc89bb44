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
#include "rules/rule_kit.h"

using namespace qv_kit;

namespace {

// Asks the map for the route from the room in from to the meadow. The result is used as a
// direction: it is printed by name below, and its opposite property is read.
int32_t way_to_meadow(qv_process* proc, int32_t from) { return qv_fn_MapRouteTo(proc, from, qv_obj::meadow, 0, 0, 0); }

}  // namespace

// Instead of taking the welcome board.
int32_t qv_ifn_instead_of_taking_the_welcome_board(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_taking_the_welcome_board;
    // A zero return means the rule did not apply, and the action is left to other rules. Once the
    // rule applies, every branch ends in fail, so taking never goes ahead.
    if (!applies_to_noun(proc, rule, players_action_on(proc, qv_action::taking, qv_obj::welcome_board))) return 0;
    // Uses holder_of, while the going and map-looking rules below test owner_of.
    if (holder_of(proc, qv_obj::first_map) == player(proc)) {
        say_text_line(proc, "You've already made a copy of it; it's in your inventory.");
    } else {
        say_text_line(proc, "You aren't going to take the entire board. But you could make a copy of its map.");
    }
    return fail(proc);
}

// Instead of photographing the welcome board.
int32_t qv_ifn_instead_of_photographing_welcome_board(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_photographing_welcome_board;
    if (!applies_to_noun(proc, rule, players_action_on(proc, qv_action::photographing, qv_obj::welcome_board)))
        return 0;
    say_text_line(proc,
                  "Click. A picture of the welcome board reels out of the camera, map and all. You tuck it into "
                  "your inventory; finding your way around the park should be easy now.");
    // Moves the map to the player every time without checking where it already is. Photographing
    // again repeats both the text and the move.
    move_object(proc, qv_obj::first_map, player(proc));
    return fail(proc);
}

// Instead of going to the trailhead while the player does not have the first map.
int32_t qv_ifn_instead_of_going_to_trailhead_unmapped(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_going_to_trailhead_unmapped;
    // The map test is made only after the action has matched. Self is set to the actor first, as
    // in the examining rule below.
    bool holds = players_action(proc, qv_action::going) &&
                 going_var_if_any(proc, qv_action_data::room_gone_to) == qv_obj::trailhead;
    if (holds) {
        set_self_to_actor(proc);
        holds = owner_of(proc, qv_obj::first_map) != player(proc);
    }
    if (!applies_to_noun(proc, rule, holds)) return 0;
    say_text(proc, "There's no reason to go any further until you ");
    // The reason given depends on whether Woolgrim Senior is still in the parking lot. Either way
    // the going is stopped.
    if (container_of(proc, qv_obj::woolgrim_senior) == qv_obj::parking_lot) {
        say_text(proc, "confront Woolgrim Senior");
    } else {
        say_text(proc, "have a map");
    }
    say_text_line(proc, ".");
    return fail(proc);
}

// Instead of examining the first map when the player is not in the meadow.
int32_t qv_ifn_instead_of_examining_map_off_meadow(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_examining_map_off_meadow;
    const int32_t you = player(proc);
    bool holds = players_action_on(proc, qv_action::examining, qv_obj::first_map);
    if (holds) {
        set_self_to_actor(proc);
        // Tested against the player's immediate container, so standing inside something in the
        // meadow still counts as off the meadow.
        holds = container_of(proc, you) != qv_obj::meadow;
    }
    if (!applies_to_noun(proc, rule, holds)) return 0;

    // where is the room and container is the immediate holder. They differ when the player is in
    // or on something, which is why the summit, workstation and cabin cases test container.
    const int32_t where = location_of(proc, you);
    const int32_t container = container_of(proc, you);
    qv_fn_route_advice_toward_meadow(proc);
    if (where == qv_obj::cave || where == qv_obj::darkroom || where == qv_obj::crawlspace) {
        say_text(proc, "up. ");
    } else if (container == qv_obj::summit || container == qv_obj::workstation) {
        say_text(proc, "south. ");
    } else if (container == qv_obj::cabin) {
        say_text(proc, "down. ");
    } else {
        // Places with no fixed answer ask the map for the direction from the current location
        // toward the meadow and print its bare name.
        mark_paragraph_printed(proc);
        print_bare_name(proc, way_to_meadow(proc, var(proc, qv_var::location)));
        say_text(proc, ". ");
    }
    qv_fn_route_advice_close(proc);
    // Dead-end rooms stop after the nearby advice. The where != 0 guard keeps flag from being
    // asked about no object.
    if (where != 0 && flag(proc, where, qv_prop::deadend)) return fail(proc);

    qv_fn_route_advice_further_out(proc);
    if (where == qv_obj::cave || where == qv_obj::darkroom) {
        say_text(proc, "down.");
    } else if (where == qv_obj::workstation) {
        say_text(proc, "north.");
    } else {
        const int32_t location = var(proc, qv_var::location);
        // d is the direction leading toward the meadow, and its opposite, printed below, is the
        // way back out. With no location, or when already in the meadow, d is 0.
        const int32_t d = (location == 0 || location == qv_obj::meadow) ? 0 : way_to_meadow(proc, location);
        // Self is saved and set to d while the opposite property is read, then restored. The read
        // sees d as self, and the caller's self comes back unchanged.
        qv_push(proc, var(proc, qv_var::self));
        set_var(proc, qv_var::self, d);
        mark_paragraph_printed(proc);
        print_bare_name(proc, prop(proc, d, qv_prop::opposite));
        set_var(proc, qv_var::self, qv_pull(proc));
        say_text(proc, ".");
    }
    new_line(proc);
    // Returns to roman type before the rule ends.
    roman(proc);
    return fail(proc);
}

// Instead of map-looking.
int32_t qv_ifn_instead_of_map_looking(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_map_looking;
    if (!applies_to_noun(proc, rule, players_action(proc, qv_action::map_looking))) return 0;
    // Owning the map turns map-looking into an examining action on the map, which the examining
    // rule above then handles. Otherwise the standard refusal is printed.
    if (owner_of(proc, qv_obj::first_map) == player(proc)) {
        try_for_player(proc, qv_action::examining, qv_obj::first_map, 0);
    } else {
        say_text_line(proc, "You can't see any such thing.");
    }
    return fail(proc);
}
