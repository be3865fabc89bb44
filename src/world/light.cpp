// Light and darkness: which objects are light sources, how far light spreads, and
// whether the player's surroundings are lit (location_lit and visible_location).
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "world/world.h"

namespace {

bool lighted(qv_process* proc, int32_t o) { return qv_has(proc, o, qv_prop::lighted); }

// True when some object directly in o (in object id order) is or holds a light source.
bool child_gives_light(qv_process* proc, int32_t o) {
    // Scans every slot from 1 and compares parents, so the cost follows the object count, not o's
    // contents. Deeper levels are reached through the recursion in HasLightSource.
    for (int32_t i = 1; i < QV_OBJECT_SLOTS; ++i)
        if (qv_parent(proc, i) == o && (lighted(proc, i) || qv_fn_HasLightSource(proc, i) != 0)) return true;
    return false;
}

// Light from o's own scope additions: a routine, run in the scope-looping mode, or
// a list of objects.
bool scope_additions_give_light(qv_process* proc, int32_t o) {
    const int32_t address = qv_prop_addr(proc, 0, o, qv_prop::scope_additions);
    const int32_t w = qv_read_word(proc, address, 0);
    // A routine is run with add_to_scope_mode set and light_found cleared first. The answer is
    // whether light_found is 1 afterwards. scope_reason and scope_parameter are restored, but
    // add_to_scope_mode is reset to 0 rather than restored.
    if (qv_is_routine_id(w)) {
        const int32_t saved_reason = var(proc, qv_var::scope_reason);
        const int32_t saved_parameter = var(proc, qv_var::scope_parameter);
        set_var(proc, qv_var::add_to_scope_mode, 1);
        set_var(proc, qv_var::light_found, 0);
        set_var(proc, qv_var::scope_reason, qv_world::scope_looping);
        set_var(proc, qv_var::scope_parameter, 0);
        qv_fn_RunRoutines(proc, o, qv_prop::scope_additions);
        set_var(proc, qv_var::scope_reason, saved_reason);
        set_var(proc, qv_var::scope_parameter, saved_parameter);
        set_var(proc, qv_var::add_to_scope_mode, 0);
        return var(proc, qv_var::light_found) == 1;
    }
    // The list form checks each nonzero word as an object that is lit or holds light.
    const int32_t words = qv_prop_len(proc, 0, o, qv_prop::scope_additions) / 4;
    for (int32_t k = 0; k < words; ++k) {
        const int32_t d = qv_read_word(proc, address, k);
        if (d != 0 && (lighted(proc, d) || qv_fn_HasLightSource(proc, d) != 0)) return true;
    }
    return false;
}

int32_t player_holder(qv_process* proc) {
    const int32_t player = var(proc, qv_var::player);
    // Ids below 1 mean there is no player, giving 0, which OffersLight treats as darkness.
    return player < 1 ? 0 : qv_parent(proc, player);
}

}  // namespace

int32_t qv_ifn_IsSeeThrough(qv_process* proc, int32_t o) {
    // Supporters, transparent and animate objects always show their contents. A container shows
    // them only while open, and everything else hides them.
    if (qv_has(proc, o, qv_prop::supporter) || qv_has(proc, o, qv_prop::transparent) ||
        qv_has(proc, o, qv_prop::animate))
        return 1;
    if (qv_has(proc, o, qv_prop::container)) return qv_has(proc, o, qv_prop::open) ? 1 : 0;
    return 0;
}

int32_t qv_ifn_HidesLightSource(qv_process* proc, int32_t o) {
    // The player never hides light. Transparent, supporter and animate objects do not hide it
    // either. A container hides it only when closed, and any other object hides it unless it is
    // enterable.
    if (o == var(proc, qv_var::player)) return 0;
    if (qv_has(proc, o, qv_prop::transparent) || qv_has(proc, o, qv_prop::supporter)) return 0;
    if (qv_has(proc, o, qv_prop::animate)) return 0;
    if (qv_has(proc, o, qv_prop::container)) return qv_has(proc, o, qv_prop::open) ? 0 : 1;
    return qv_has(proc, o, qv_prop::enterable) ? 0 : 1;
}

// The checks run in this order: lit itself, light from its contents (only when both see-through
// tests allow it), light from scope additions (only for an object with its own property and a tree
// parent), then light from its parts.
int32_t qv_ifn_HasLightSource(qv_process* proc, int32_t o) {
    if (o == 0) return 0;
    if (lighted(proc, o)) return 1;
    if (qv_fn_IsSeeThrough(proc, o) == 1 && qv_fn_HidesLightSource(proc, o) == 0 && child_gives_light(proc, o))
        return 1;
    if (qv_is_object_id(o) && qv_has_own(proc, o, qv_prop::scope_additions) && qv_parent(proc, o) != 0 &&
        scope_additions_give_light(proc, o))
        return 1;
    if (qv_provides(proc, o, qv_prop::component_child) && qv_fn_ComponentHasLight(proc, o) == 1) return 1;
    return 0;
}

int32_t qv_ifn_ComponentHasLight(qv_process* proc, int32_t o) {
    if (!qv_provides(proc, o, qv_prop::component_child)) return 0;
    // Walks the list of o's parts from component_child through component_sibling links until 0.
    // Each part counts when it is lit, holds light, or has parts of its own with light, found
    // recursively.
    for (int32_t c = qv_read_prop_value(proc, o, qv_prop::component_child); c != 0;
         c = qv_read_prop_value(proc, c, qv_prop::component_sibling)) {
        if (lighted(proc, c) || qv_fn_HasLightSource(proc, c) == 1) return 1;
        if (qv_provides(proc, c, qv_prop::component_child) && qv_fn_ComponentHasLight(proc, c) == 1) return 1;
    }
    return 0;
}

int32_t qv_ifn_OffersLight(qv_process* proc, int32_t o) {
    // Climbs outward from o through wholes and parents. Contents are checked before the
    // closed-opaque test, so a lit lamp inside a closed opaque box still lights the box for
    // someone inside it. Climbing stops at that box with 0 for anything outside it.
    while (o != 0) {
        if (lighted(proc, o)) return 1;
        if (child_gives_light(proc, o)) return 1;
        if (qv_closed_opaque(proc, o)) return 0;
        o = qv_whole_or_parent(proc, o);
    }
    return 0;
}

// Updates both light variables without any announcement. Darkness replaces the location as the
// visible location when unlit.
int32_t qv_ifn_SilentlyConsiderLight(qv_process* proc) {
    const int32_t lit = qv_fn_OffersLight(proc, player_holder(proc));
    set_var(proc, qv_var::location_lit, lit);
    set_var(proc, qv_var::visible_location, lit == 1 ? var(proc, qv_var::location) : qv_obj::darkness);
    return 0;
}

int32_t qv_ifn_ADJUST_LIGHT_R(qv_process* proc) {
    // The old location_lit is read before being overwritten, and the four old/new combinations
    // decide what is printed. Dark to lit announces light, lit to dark announces darkness, and the
    // other two only set visible_location.
    const int32_t was_lit = var(proc, qv_var::location_lit);
    const int32_t lit = qv_fn_OffersLight(proc, player_holder(proc));
    set_var(proc, qv_var::location_lit, lit);
    if (was_lit == 0) {
        if (lit == 0) {
            set_var(proc, qv_var::visible_location, qv_obj::darkness);
        } else {
            set_var(proc, qv_var::visible_location, var(proc, qv_var::location));
            // visible_location is already the location when the light announcement runs.
            qv_fn_CarryOutActivity(proc, qv_activity::printing_the_announcement_of_light, 0);
        }
        return 0;
    }
    if (lit == 0) {
        set_var(proc, qv_var::visible_location, qv_obj::darkness);
        qv_fn_DivideParagraphPoint(proc);
        qv_fn_BeginActivity(proc, qv_activity::printing_the_announcement_of_darkness, 0);
        // The built-in darkness message, text A and a newline, is printed only when ForActivity
        // answers 0. The activity is ended either way.
        if (qv_fn_ForActivity(proc, qv_activity::printing_the_announcement_of_darkness, 0) == 0) {
            qv_fn_ADJUST_LIGHT_RM(proc, 'A', 0, 0);
            qv_print_char(proc, '\n');
        }
        qv_fn_EndActivity(proc, qv_activity::printing_the_announcement_of_darkness, 0);
    } else {
        set_var(proc, qv_var::visible_location, var(proc, qv_var::location));
    }
    return 0;
}
