// Visibility and concealment: how far sight reaches outwards, whether one object can
// see another, and whether a holder conceals what it holds.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "world/world.h"

namespace {}  // namespace

int32_t qv_ifn_VisibilityParent(qv_process* proc, int32_t o) {
    // Sight stops at a closed opaque container: it is the last level seen, with nothing above it.
    if (o == 0 || qv_closed_opaque(proc, o)) return 0;
    return qv_fn_CoreOfParentOfCoreOf(proc, o);
}

int32_t qv_ifn_FindVisibilityLevels(qv_process* proc) {
    if (var(proc, qv_var::visible_location) == qv_obj::darkness) {
        set_var(proc, qv_var::visibility_ceiling, qv_obj::darkness);
        set_var(proc, qv_var::visibility_levels, 0);
        return 1;
    }
    int32_t ceiling = var(proc, qv_var::player);
    int32_t levels = 0;
    // Counts steps outwards from the player: in an open box in a room with nothing above it, the
    // ceiling is the room with 2 levels; with the box closed and opaque, the box with 1.
    for (int32_t p = qv_fn_VisibilityParent(proc, ceiling); p != 0; p = qv_fn_VisibilityParent(proc, ceiling)) {
        ceiling = p;
        ++levels;
    }
    set_var(proc, qv_var::visibility_ceiling, ceiling);
    set_var(proc, qv_var::visibility_levels, levels);
    return 1;
}

int32_t qv_ifn_ScopeCeiling(qv_process* proc, int32_t o) {
    if (o == var(proc, qv_var::player) && var(proc, qv_var::visible_location) == qv_obj::darkness)
        return qv_obj::darkness;
    // The climb starts at o's parent, so o being a closed container does not stop it at o; a
    // non-instance or an object with no parent is its own ceiling.
    const int32_t p = qv_is_instance(proc, o) ? qv_parent(proc, o) : 0;
    if (p == 0) return o;
    int32_t c = p;
    for (int32_t up = qv_fn_VisibilityParent(proc, c); up != 0; up = qv_fn_VisibilityParent(proc, c)) c = up;
    return c;
}

int32_t qv_ifn_TestVisibility(qv_process* proc, int32_t a, int32_t b) {
    const int32_t c = qv_fn_CoreOf(proc, a);
    const int32_t h = c == 0 ? 0 : qv_parent(proc, c);
    // No light at the holder of a's core means b is unseen, whatever scope says.
    if (qv_fn_OffersLight(proc, h) == 0) return 0;
    return qv_fn_TestScope(proc, b, a);
}

int32_t qv_ifn_TestConcealment(qv_process* proc, int32_t h, int32_t o) {
    if (h == 0 || o == 0 || !qv_is_kind(proc, h, qv_class::thing) || !qv_is_kind(proc, o, qv_class::thing)) return 0;
    // Only something h holds at some depth can be concealed by it.
    if (qv_fn_IndirectlyContains(proc, h, o) == 0) return 0;
    set_var(proc, qv_var::concealment_candidate, o);
    return qv_fn_CarryOutActivity(proc, qv_activity::deciding_the_concealed_possessions, h) != 0 ? 1 : 0;
}

int32_t qv_ifn_ConcealedFromLists(qv_process* proc, int32_t o) {
    // Undescribed or scenery things count as concealed before o or its holder is checked at all.
    if (qv_has(proc, o, qv_prop::undescribed) || qv_has(proc, o, qv_prop::scenery)) return 1;
    if (o < 1) return 0;
    const int32_t p = qv_parent(proc, o);
    if (p == 0) return 0;
    // Only a container or supporter holder can conceal here; any other holder never does.
    if (qv_is_kind(proc, p, qv_class::container) || qv_is_kind(proc, p, qv_class::supporter))
        return qv_fn_TestConcealment(proc, p, o);
    return 0;
}
