// Containment and holders: what holds an object, what room it is in, whether it is
// inside another, and whether the player is in a room, region or enterable object.
// Pure queries over the tree, the part links and a few properties.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "world/world.h"

namespace {

// Reads the positioning word of the start-of-play record. It stays false until that word becomes
// nonzero, and until then HolderOf answers darkness for every object.
bool player_positioned(qv_process* proc) {
    return qv_read_word(proc, qv_addr::start_of_play_record, qv_world::positioned_word) != 0;
}

// The room of a thing, found by climbing core, parent of core, and so on.
int32_t climb_to_room(qv_process* proc, int32_t o) {
    // Each step goes from the current object to the core of the parent of its core, so parts are
    // skipped over. The first room met is returned, or 0 when the chain runs out. The starting
    // object is never tested itself, which is why LocationOf handles a room before calling this.
    while (o != 0) {
        o = qv_fn_CoreOfParentOfCoreOf(proc, o);
        if (qv_is_kind(proc, o, qv_class::room)) return o;
    }
    return 0;
}

}  // namespace

// Before the player is positioned, every object is held by darkness. IndirectlyContains stops on
// darkness, so in that phase nothing contains anything. After that, a part is held by its whole
// and anything else by its tree parent.
int32_t qv_ifn_HolderOf(qv_process* proc, int32_t o) {
    if (!player_positioned(proc)) return qv_obj::darkness;
    return qv_whole_or_parent(proc, o);
}

int32_t qv_ifn_ParentOf(qv_process* proc, int32_t o) { return qv_parent(proc, o); }

// Follows component_parent links while the object provides that property and the link is nonzero.
// For a part of a part it returns the outermost whole. For example, if a handle's link names a
// door and the door has no link, the result is the door. An input of 0 comes back as 0.
int32_t qv_ifn_CoreOf(qv_process* proc, int32_t o) {
    while (o != 0 && qv_provides(proc, o, qv_prop::component_parent)) {
        int32_t whole = qv_read_prop_value(proc, o, qv_prop::component_parent);
        if (whole == 0) break;
        o = whole;
    }
    return o;
}

// Answers 0 for 0 and for an object whose core has no parent. This is the single upward step used
// by the climbing loops here.
int32_t qv_ifn_CoreOfParentOfCoreOf(qv_process* proc, int32_t o) {
    if (o == 0) return 0;
    int32_t p = qv_parent(proc, qv_fn_CoreOf(proc, o));
    return p == 0 ? 0 : qv_fn_CoreOf(proc, p);
}

// For each step up a's chain of cores, every step of b's chain is scanned, so the first match is
// the nearest ancestor of a that b also has. Both objects' own cores are compared too: if a lies
// inside b, the answer is b's core. The cost is the product of the two depths, and 0 means they
// share nothing.
int32_t qv_ifn_CommonAncestor(qv_process* proc, int32_t a, int32_t b) {
    const int32_t first = qv_fn_CoreOf(proc, b);
    for (int32_t i = qv_fn_CoreOf(proc, a); i != 0; i = qv_fn_CoreOfParentOfCoreOf(proc, i))
        for (int32_t j = first; j != 0; j = qv_fn_CoreOfParentOfCoreOf(proc, j))
            if (i == j) return j;
    return 0;
}

// A room answers its map_region value rather than a tree parent. Anything else answers its parent
// only when that parent is a container, a room or a region. Ids of 0 or below give 0.
int32_t qv_ifn_ContainerOf(qv_process* proc, int32_t o) {
    if (o <= 0) return 0;
    if (qv_is_kind(proc, o, qv_class::room)) return qv_read_prop_value(proc, o, qv_prop::map_region);
    int32_t p = qv_parent(proc, o);
    if (qv_is_kind(proc, p, qv_class::container) || qv_is_kind(proc, p, qv_class::room) ||
        qv_is_kind(proc, p, qv_class::region))
        return p;
    return 0;
}

// Only a parent of the supporter kind counts; any other holder gives 0.
int32_t qv_ifn_SupporterOf(qv_process* proc, int32_t o) {
    int32_t p = qv_parent(proc, o);
    return qv_is_kind(proc, p, qv_class::supporter) ? p : 0;
}

// Carrier and wearer split a person's possessions on the worn property. An object held by a person
// is carried exactly when it is not worn.
int32_t qv_ifn_CarrierOf(qv_process* proc, int32_t o) {
    int32_t p = qv_parent(proc, o);
    return qv_is_kind(proc, p, qv_class::person) && !qv_has(proc, o, qv_prop::worn) ? p : 0;
}

int32_t qv_ifn_WearerOf(qv_process* proc, int32_t o) {
    int32_t p = qv_parent(proc, o);
    return qv_is_kind(proc, p, qv_class::person) && qv_has(proc, o, qv_prop::worn) ? p : 0;
}

// Unlike CarrierOf and WearerOf, this ignores worn, so both carried and worn things have an owner.
int32_t qv_ifn_OwnerOf(qv_process* proc, int32_t o) {
    int32_t p = qv_parent(proc, o);
    return qv_is_kind(proc, p, qv_class::person) ? p : 0;
}

// Only things can be parts; for anything else the answer is 0 without reading the property.
int32_t qv_ifn_PartOf(qv_process* proc, int32_t o) {
    if (!qv_is_kind(proc, o, qv_class::thing)) return 0;
    return qv_read_prop_value(proc, o, qv_prop::component_parent);
}

// An iterator over c's contents. Pass 0 first, then the previous answer, until 0 comes back. For a
// region, it scans object ids upward from 2 (or from previous+1) for rooms whose map_region is c,
// so only rooms directly in the region are listed. For a container or room, it walks the tree via
// child and then sibling.
int32_t qv_ifn_TestContainmentRange(qv_process* proc, int32_t c, int32_t previous) {
    if (qv_is_kind(proc, c, qv_class::region)) {
        const int32_t from = previous < 1 ? 2 : previous + 1;
        for (int32_t o = from; o < QV_OBJECT_SLOTS; ++o)
            if (qv_is_kind(proc, o, qv_class::room) && qv_read_prop_value(proc, o, qv_prop::map_region) == c) return o;
        return 0;
    }
    if (qv_is_kind(proc, c, qv_class::container) || qv_is_kind(proc, c, qv_class::room))
        return previous == 0 ? qv_child(proc, c) : qv_sibling(proc, previous);
    return 0;
}

int32_t qv_ifn_IndirectlyContains(qv_process* proc, int32_t a, int32_t b) {
    if (a == 0 || b == 0) return 0;
    // A door is in a room only when that room is one of its two sides, whichever room currently
    // holds it in the tree.
    if (qv_is_kind(proc, a, qv_class::room) && qv_is_kind(proc, b, qv_class::door))
        return a == qv_fn_FrontSideOfDoor(proc, b) || a == qv_fn_BackSideOfDoor(proc, b) ? 1 : 0;
    // Backdrops are never reported as contained, since they float between rooms.
    if (qv_is_kind(proc, b, qv_class::backdrop)) return 0;
    for (;;) {
        // Climbs holders from b. Reaching 0 or darkness means a is not an ancestor, which covers
        // every object before the player is positioned.
        b = qv_fn_HolderOf(proc, b);
        if (b == 0 || b == qv_obj::darkness) return 0;
        if (b == a) return 1;
    }
}

int32_t qv_ifn_LocationOf(qv_process* proc, int32_t o) {
    const bool room = qv_is_kind(proc, o, qv_class::room);
    if (!room && !qv_is_kind(proc, o, qv_class::thing)) return 0;
    const int32_t location = var(proc, qv_var::location);
    // A door answers its current parent only when it has been floated into the player's location.
    // Otherwise it answers its front side.
    if (qv_is_kind(proc, o, qv_class::door)) {
        int32_t p = qv_parent(proc, o);
        return p == location ? p : qv_fn_FrontSideOfDoor(proc, o);
    }
    if (qv_is_kind(proc, o, qv_class::backdrop)) {
        if (qv_has(proc, o, qv_prop::absent)) return 0;
        int32_t p = qv_parent(proc, o);
        // A backdrop not in the current location answers the first room that BackdropLocation
        // finds for it with no target. Absent backdrops have no location.
        return p == location ? p : qv_fn_BackdropLocation(proc, o, 0);
    }
    if (room) return o;
    return climb_to_room(proc, o);
}

int32_t qv_ifn_TestRegionalContainment(qv_process* proc, int32_t o, int32_t r) {
    if (o == 0 || r == 0) return 0;
    // Ordinary objects find a starting region, then climb region parents, so regions nested inside
    // r also count. A thing whose room has no map_region gives 0.
    if (!qv_is_kind(proc, o, qv_class::backdrop) && !qv_is_kind(proc, o, qv_class::door)) {
        int32_t c;
        if (qv_is_kind(proc, o, qv_class::region)) {
            c = o;
        } else if (qv_is_kind(proc, o, qv_class::room)) {
            c = qv_read_prop_value(proc, o, qv_prop::map_region);
        } else {
            c = qv_read_prop_value(proc, qv_fn_LocationOf(proc, o), qv_prop::map_region);
            if (c == 0) return 0;
        }
        while (c != 0) {
            if (c == r) return 1;
            if (c < 1) break;
            c = qv_parent(proc, c);
        }
        return 0;
    }
    if (qv_has(proc, o, qv_prop::absent)) return 0;
    const int32_t location = var(proc, qv_var::location);
    // Backdrops and doors are tested room by room: each room in r is checked for holding o now
    // (only possible in the current location) or for naming o's found_in. The recursive call on
    // room i takes the ordinary branch.
    for (int32_t i = 2; i < QV_OBJECT_SLOTS; ++i) {
        if (!qv_is_kind(proc, i, qv_class::room) || qv_fn_TestRegionalContainment(proc, i, r) == 0) continue;
        if (qv_has(proc, o, qv_prop::absent)) continue;
        if ((i == location && qv_parent(proc, o) == i) || qv_fn_BackdropLocation(proc, o, i) != 0) return 1;
    }
    return 0;
}

int32_t qv_ifn_WhetherIn(qv_process* proc, int32_t r) {
    // Enterable objects are tested first, by whether they indirectly contain the player. A region
    // asks whether the location lies in it, and a room must equal the location. Anything else
    // raises a problem and answers 0.
    if (qv_has(proc, r, qv_prop::enterable)) {
        const int32_t player = var(proc, qv_var::player);
        return player != 0 && qv_fn_IndirectlyContains(proc, r, player) != 0 ? 1 : 0;
    }
    const int32_t location = var(proc, qv_var::location);
    if (qv_is_kind(proc, r, qv_class::region))
        return location == 0 ? 0 : qv_fn_TestRegionalContainment(proc, location, r);
    if (qv_is_kind(proc, r, qv_class::room)) return r == location ? 1 : 0;
    qv_fn_RunTimeProblem(proc, qv_problem::whether_in, r);
    return 0;
}
