// The adjectives over the standard either/or properties of things, rooms and people:
// for each property its test, now and now-not routines, and the same for its opposite.
// "lighted"/"dark" (rooms) and "lit"/"unlit" (things) share the property lighted.
#include "world/adjectives.h"
#include "qv_names.h"

// plural-named
int32_t qv_ifn_object_is_plural_named(qv_process* proc, int32_t o) {
    // A nonzero object tests 1 only when it has plural_named; object 0 tests 0 before any property
    // is read.
    return qv_adjective_test(proc, o, qv_prop::plural_named, 1);
}
// Sets plural_named and returns what WriteGProperty returns; object 0 returns 0 with nothing
// written.
int32_t qv_ifn_object_now_plural_named(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::plural_named, 1);
}
// Clears plural_named, the same write that now singular-named makes.
int32_t qv_ifn_object_now_not_plural_named(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::plural_named, 0);
}
// singular-named
int32_t qv_ifn_object_is_singular_named(qv_process* proc, int32_t o) {
    // Singular-named has no property of its own: it is plural_named tested for clear, and object 0
    // still tests 0.
    return qv_adjective_test(proc, o, qv_prop::plural_named, 0);
}
// Clears plural_named, so this and now-not plural-named are interchangeable.
int32_t qv_ifn_object_now_singular_named(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::plural_named, 0);
}
// Making an object not singular-named sets plural_named, the write now plural-named makes.
int32_t qv_ifn_object_now_not_singular_named(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::plural_named, 1);
}
// proper-named
int32_t qv_ifn_object_is_proper_named(qv_process* proc, int32_t o) {
    // Tests proper_named set; object 0 tests 0.
    return qv_adjective_test(proc, o, qv_prop::proper_named, 1);
}
// Sets proper_named; object 0 is left alone and 0 is returned.
int32_t qv_ifn_object_now_proper_named(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::proper_named, 1);
}
// Clears proper_named, as now improper-named does.
int32_t qv_ifn_object_now_not_proper_named(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::proper_named, 0);
}
// improper-named
int32_t qv_ifn_object_is_improper_named(qv_process* proc, int32_t o) {
    // Improper-named reads proper_named for being clear, so the two adjectives share one property.
    return qv_adjective_test(proc, o, qv_prop::proper_named, 0);
}
// Clears proper_named, the same write as now-not proper-named.
int32_t qv_ifn_object_now_improper_named(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::proper_named, 0);
}
// Not improper-named sets proper_named, as now proper-named does.
int32_t qv_ifn_object_now_not_improper_named(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::proper_named, 1);
}
// ambiguously plural
int32_t qv_ifn_object_is_ambiguously_plural(qv_process* proc, int32_t o) {
    // Tests ambiguously_plural set; object 0 tests 0.
    return qv_adjective_test(proc, o, qv_prop::ambiguously_plural, 1);
}
// Sets ambiguously_plural; the result is WriteGProperty's, or 0 for object 0.
int32_t qv_ifn_object_now_ambiguously_plural(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::ambiguously_plural, 1);
}
// Clears ambiguously_plural; object 0 is never written.
int32_t qv_ifn_object_now_not_ambiguously_plural(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::ambiguously_plural, 0);
}
// privately-named
int32_t qv_ifn_object_is_privately_named(qv_process* proc, int32_t o) {
    // Tests privately_named set.
    return qv_adjective_test(proc, o, qv_prop::privately_named, 1);
}
// Sets privately_named, the same write as the opposite's now-not routine below.
int32_t qv_ifn_object_now_privately_named(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::privately_named, 1);
}
// Clears privately_named, the same write as the opposite's now routine below.
int32_t qv_ifn_object_now_not_privately_named(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::privately_named, 0);
}
// (its opposite)
int32_t qv_ifn_object_is_not_privately_named(qv_process* proc, int32_t o) {
    // The opposite, not privately-named, is privately_named tested for clear.
    return qv_adjective_test(proc, o, qv_prop::privately_named, 0);
}
// The opposite's now routine: making an object not privately-named clears privately_named.
int32_t qv_ifn_now_not_privately_named_by_opposite(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::privately_named, 0);
}
// The opposite's now-not routine sets privately_named, as now privately-named does.
int32_t qv_ifn_now_privately_named_by_opposite(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::privately_named, 1);
}
// lighted (rooms)
int32_t qv_ifn_object_is_lighted(qv_process* proc, int32_t o) {
    // Tests lighted set; the thing adjective lit reads this same property.
    return qv_adjective_test(proc, o, qv_prop::lighted, 1);
}
// Sets lighted, the same write as now lit, so a thing made lighted is also made lit.
int32_t qv_ifn_object_now_lighted(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::lighted, 1);
}
// Clears lighted, the write now dark and now unlit make too.
int32_t qv_ifn_object_now_not_lighted(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::lighted, 0);
}
// dark
int32_t qv_ifn_object_is_dark(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::lighted, 0); }
// Dark is lighted cleared, so now dark and now not lighted make the same write.
int32_t qv_ifn_object_now_dark(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lighted, 0); }
// Not dark sets lighted, as now lighted and now lit do.
int32_t qv_ifn_object_now_not_dark(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::lighted, 1);
}
// visited
int32_t qv_ifn_object_is_visited(qv_process* proc, int32_t o) {
    // Tests visited set; object 0 tests 0.
    return qv_adjective_test(proc, o, qv_prop::visited, 1);
}
// Sets visited; object 0 returns 0 with nothing written.
int32_t qv_ifn_object_now_visited(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::visited, 1);
}
// Clears visited, as now unvisited does.
int32_t qv_ifn_object_now_not_visited(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::visited, 0);
}
// unvisited
int32_t qv_ifn_object_is_unvisited(qv_process* proc, int32_t o) {
    // Unvisited has no property of its own; it is visited tested for clear.
    return qv_adjective_test(proc, o, qv_prop::visited, 0);
}
// Clears visited, the same write as now-not visited.
int32_t qv_ifn_object_now_unvisited(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::visited, 0);
}
// Not unvisited sets visited.
int32_t qv_ifn_object_now_not_unvisited(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::visited, 1);
}
// lit (things)
int32_t qv_ifn_object_is_lit(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::lighted, 1); }
// Lit writes lighted, the property the room adjective lighted uses, so now lit and now lighted are
// one write.
int32_t qv_ifn_object_now_lit(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lighted, 1); }
// Clears lighted, the same write as now dark and now unlit.
int32_t qv_ifn_object_now_not_lit(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::lighted, 0);
}
// unlit
int32_t qv_ifn_object_is_unlit(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::lighted, 0); }
// Unlit is lighted cleared, the same write as now dark.
int32_t qv_ifn_object_now_unlit(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::lighted, 0);
}
// Not unlit sets lighted, as now not dark does.
int32_t qv_ifn_object_now_not_unlit(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::lighted, 1);
}
// edible
int32_t qv_ifn_object_is_edible(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::edible, 1); }
// Sets edible; object 0 returns 0.
int32_t qv_ifn_object_now_edible(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::edible, 1);
}
// Clears edible, as now inedible does.
int32_t qv_ifn_object_now_not_edible(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::edible, 0);
}
// inedible
int32_t qv_ifn_object_is_inedible(qv_process* proc, int32_t o) {
    // Inedible is edible tested for clear, not a property of its own.
    return qv_adjective_test(proc, o, qv_prop::edible, 0);
}
int32_t qv_ifn_object_now_inedible(qv_process* proc, int32_t o) {
    // Clears edible, the same write as now-not edible.
    return qv_adjective_write(proc, o, qv_prop::edible, 0);
}
int32_t qv_ifn_object_now_not_inedible(qv_process* proc, int32_t o) {
    // Not inedible sets edible.
    return qv_adjective_write(proc, o, qv_prop::edible, 1);
}
// fixed in place
int32_t qv_ifn_object_is_fixed_in_place(qv_process* proc, int32_t o) {
    // Tests fixed_in_place set.
    return qv_adjective_test(proc, o, qv_prop::fixed_in_place, 1);
}
// Sets fixed_in_place; object 0 returns 0 with nothing written.
int32_t qv_ifn_object_now_fixed_in_place(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::fixed_in_place, 1);
}
// Clears fixed_in_place, the write now portable makes.
int32_t qv_ifn_object_now_not_fixed_in_place(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::fixed_in_place, 0);
}
// portable
int32_t qv_ifn_object_is_portable(qv_process* proc, int32_t o) {
    // Portable has no property of its own; it is fixed_in_place tested for clear.
    return qv_adjective_test(proc, o, qv_prop::fixed_in_place, 0);
}
int32_t qv_ifn_object_now_portable(qv_process* proc, int32_t o) {
    // Clears fixed_in_place, as now-not fixed in place does.
    return qv_adjective_write(proc, o, qv_prop::fixed_in_place, 0);
}
int32_t qv_ifn_object_now_not_portable(qv_process* proc, int32_t o) {
    // Not portable sets fixed_in_place.
    return qv_adjective_write(proc, o, qv_prop::fixed_in_place, 1);
}
// scenery
int32_t qv_ifn_object_is_scenery(qv_process* proc, int32_t o) {
    // Tests scenery set; object 0 tests 0.
    return qv_adjective_test(proc, o, qv_prop::scenery, 1);
}
int32_t qv_ifn_object_now_scenery(qv_process* proc, int32_t o) {
    // Sets scenery; the result is WriteGProperty's.
    return qv_adjective_write(proc, o, qv_prop::scenery, 1);
}
int32_t qv_ifn_object_now_not_scenery(qv_process* proc, int32_t o) {
    // Clears scenery; object 0 is never written.
    return qv_adjective_write(proc, o, qv_prop::scenery, 0);
}
// wearable
int32_t qv_ifn_object_is_wearable(qv_process* proc, int32_t o) {
    // Tests wearable set.
    return qv_adjective_test(proc, o, qv_prop::wearable, 1);
}
int32_t qv_ifn_object_now_wearable(qv_process* proc, int32_t o) {
    // Sets wearable; object 0 returns 0.
    return qv_adjective_write(proc, o, qv_prop::wearable, 1);
}
int32_t qv_ifn_object_now_not_wearable(qv_process* proc, int32_t o) {
    // Clears wearable.
    return qv_adjective_write(proc, o, qv_prop::wearable, 0);
}
// pushable between rooms
int32_t qv_ifn_object_is_pushable_between_rooms(qv_process* proc, int32_t o) {
    // Tests pushable_between_rooms set; object 0 tests 0.
    return qv_adjective_test(proc, o, qv_prop::pushable_between_rooms, 1);
}
int32_t qv_ifn_object_now_pushable_between_rooms(qv_process* proc, int32_t o) {
    // Sets pushable_between_rooms; the result is WriteGProperty's.
    return qv_adjective_write(proc, o, qv_prop::pushable_between_rooms, 1);
}
int32_t qv_ifn_object_now_not_pushable_between_rooms(qv_process* proc, int32_t o) {
    // Clears pushable_between_rooms.
    return qv_adjective_write(proc, o, qv_prop::pushable_between_rooms, 0);
}
// handled
int32_t qv_ifn_object_is_handled(qv_process* proc, int32_t o) {
    // Tests handled set.
    return qv_adjective_test(proc, o, qv_prop::handled, 1);
}
int32_t qv_ifn_object_now_handled(qv_process* proc, int32_t o) {
    // Sets handled; object 0 returns 0 with nothing written.
    return qv_adjective_write(proc, o, qv_prop::handled, 1);
}
int32_t qv_ifn_object_now_not_handled(qv_process* proc, int32_t o) {
    // Clears handled.
    return qv_adjective_write(proc, o, qv_prop::handled, 0);
}
// undescribed
int32_t qv_ifn_object_is_undescribed(qv_process* proc, int32_t o) {
    // Tests undescribed set.
    return qv_adjective_test(proc, o, qv_prop::undescribed, 1);
}
int32_t qv_ifn_object_now_undescribed(qv_process* proc, int32_t o) {
    // Sets undescribed, the same write as the opposite's now-not routine.
    return qv_adjective_write(proc, o, qv_prop::undescribed, 1);
}
int32_t qv_ifn_object_now_not_undescribed(qv_process* proc, int32_t o) {
    // Clears undescribed, the same write as the opposite's now routine.
    return qv_adjective_write(proc, o, qv_prop::undescribed, 0);
}
// (its opposite)
int32_t qv_ifn_object_is_not_undescribed(qv_process* proc, int32_t o) {
    // The opposite, not undescribed, is undescribed tested for clear.
    return qv_adjective_test(proc, o, qv_prop::undescribed, 0);
}
int32_t qv_ifn_now_not_undescribed_by_opposite(qv_process* proc, int32_t o) {
    // Making an object not undescribed clears undescribed.
    return qv_adjective_write(proc, o, qv_prop::undescribed, 0);
}
int32_t qv_ifn_now_undescribed_by_opposite(qv_process* proc, int32_t o) {
    // The opposite's now-not routine sets undescribed.
    return qv_adjective_write(proc, o, qv_prop::undescribed, 1);
}
// marked for listing
int32_t qv_ifn_object_is_marked_for_listing(qv_process* proc, int32_t o) {
    // Tests marked_for_listing set; object 0 tests 0.
    return qv_adjective_test(proc, o, qv_prop::marked_for_listing, 1);
}
int32_t qv_ifn_object_now_marked_for_listing(qv_process* proc, int32_t o) {
    // Sets marked_for_listing, as the opposite's now-not routine does.
    return qv_adjective_write(proc, o, qv_prop::marked_for_listing, 1);
}
int32_t qv_ifn_object_now_not_marked_for_listing(qv_process* proc, int32_t o) {
    // Clears marked_for_listing, as the opposite's now routine does.
    return qv_adjective_write(proc, o, qv_prop::marked_for_listing, 0);
}
// (its opposite)
int32_t qv_ifn_object_is_not_marked_for_listing(qv_process* proc, int32_t o) {
    // The opposite, not marked for listing, is marked_for_listing tested for clear.
    return qv_adjective_test(proc, o, qv_prop::marked_for_listing, 0);
}
int32_t qv_ifn_now_not_marked_for_listing_by_opposite(qv_process* proc, int32_t o) {
    // Making an object not marked for listing clears the property.
    return qv_adjective_write(proc, o, qv_prop::marked_for_listing, 0);
}
int32_t qv_ifn_now_marked_for_listing_by_opposite(qv_process* proc, int32_t o) {
    // The opposite's now-not routine sets marked_for_listing.
    return qv_adjective_write(proc, o, qv_prop::marked_for_listing, 1);
}
// mentioned
int32_t qv_ifn_object_is_mentioned(qv_process* proc, int32_t o) {
    // Tests mentioned set.
    return qv_adjective_test(proc, o, qv_prop::mentioned, 1);
}
int32_t qv_ifn_object_now_mentioned(qv_process* proc, int32_t o) {
    // Sets mentioned, the same write as the opposite's now-not routine.
    return qv_adjective_write(proc, o, qv_prop::mentioned, 1);
}
int32_t qv_ifn_object_now_not_mentioned(qv_process* proc, int32_t o) {
    // Clears mentioned, the same write as the opposite's now routine.
    return qv_adjective_write(proc, o, qv_prop::mentioned, 0);
}
// (its opposite)
int32_t qv_ifn_object_is_not_mentioned(qv_process* proc, int32_t o) {
    // The opposite, not mentioned, is mentioned tested for clear.
    return qv_adjective_test(proc, o, qv_prop::mentioned, 0);
}
int32_t qv_ifn_now_not_mentioned_by_opposite(qv_process* proc, int32_t o) {
    // Making an object not mentioned clears mentioned.
    return qv_adjective_write(proc, o, qv_prop::mentioned, 0);
}
int32_t qv_ifn_now_mentioned_by_opposite(qv_process* proc, int32_t o) {
    // The opposite's now-not routine sets mentioned.
    return qv_adjective_write(proc, o, qv_prop::mentioned, 1);
}
// enterable
int32_t qv_ifn_object_is_enterable(qv_process* proc, int32_t o) {
    // Tests enterable set; object 0 tests 0.
    return qv_adjective_test(proc, o, qv_prop::enterable, 1);
}
int32_t qv_ifn_object_now_enterable(qv_process* proc, int32_t o) {
    // Sets enterable; object 0 returns 0.
    return qv_adjective_write(proc, o, qv_prop::enterable, 1);
}
int32_t qv_ifn_object_now_not_enterable(qv_process* proc, int32_t o) {
    // Clears enterable.
    return qv_adjective_write(proc, o, qv_prop::enterable, 0);
}
// transparent
int32_t qv_ifn_object_is_transparent(qv_process* proc, int32_t o) {
    // Tests transparent set; opaque reads the same property.
    return qv_adjective_test(proc, o, qv_prop::transparent, 1);
}
int32_t qv_ifn_object_now_transparent(qv_process* proc, int32_t o) {
    // Sets transparent, the same write as now-not opaque.
    return qv_adjective_write(proc, o, qv_prop::transparent, 1);
}
int32_t qv_ifn_object_now_not_transparent(qv_process* proc, int32_t o) {
    // Clears transparent, as now opaque does.
    return qv_adjective_write(proc, o, qv_prop::transparent, 0);
}
// opaque
int32_t qv_ifn_object_is_opaque(qv_process* proc, int32_t o) {
    // Opaque is transparent tested for clear.
    return qv_adjective_test(proc, o, qv_prop::transparent, 0);
}
int32_t qv_ifn_object_now_opaque(qv_process* proc, int32_t o) {
    // Clears transparent.
    return qv_adjective_write(proc, o, qv_prop::transparent, 0);
}
int32_t qv_ifn_object_now_not_opaque(qv_process* proc, int32_t o) {
    // Not opaque sets transparent.
    return qv_adjective_write(proc, o, qv_prop::transparent, 1);
}
// open
int32_t qv_ifn_object_is_open(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::open, 1); }
// Sets open; openable is a separate property and is left as it is.
int32_t qv_ifn_object_now_open(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::open, 1); }
// Clears open, as now closed does.
int32_t qv_ifn_object_now_not_open(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::open, 0);
}
// closed
int32_t qv_ifn_object_is_closed(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::open, 0); }
// Closed is open cleared, so now closed and now-not open make one write.
int32_t qv_ifn_object_now_closed(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::open, 0); }
// Not closed sets open.
int32_t qv_ifn_object_now_not_closed(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::open, 1);
}
// openable
int32_t qv_ifn_object_is_openable(qv_process* proc, int32_t o) {
    // Tests openable set, independent of open.
    return qv_adjective_test(proc, o, qv_prop::openable, 1);
}
int32_t qv_ifn_object_now_openable(qv_process* proc, int32_t o) {
    // Sets openable.
    return qv_adjective_write(proc, o, qv_prop::openable, 1);
}
int32_t qv_ifn_object_now_not_openable(qv_process* proc, int32_t o) {
    // Clears openable, as now unopenable does.
    return qv_adjective_write(proc, o, qv_prop::openable, 0);
}
// unopenable
int32_t qv_ifn_object_is_unopenable(qv_process* proc, int32_t o) {
    // Unopenable is openable tested for clear.
    return qv_adjective_test(proc, o, qv_prop::openable, 0);
}
int32_t qv_ifn_object_now_unopenable(qv_process* proc, int32_t o) {
    // Clears openable.
    return qv_adjective_write(proc, o, qv_prop::openable, 0);
}
int32_t qv_ifn_object_now_not_unopenable(qv_process* proc, int32_t o) {
    // Not unopenable sets openable.
    return qv_adjective_write(proc, o, qv_prop::openable, 1);
}
// lockable
int32_t qv_ifn_object_is_lockable(qv_process* proc, int32_t o) {
    // Tests lockable set; locked is a separate property.
    return qv_adjective_test(proc, o, qv_prop::lockable, 1);
}
int32_t qv_ifn_object_now_lockable(qv_process* proc, int32_t o) {
    // Sets lockable; locked is not touched.
    return qv_adjective_write(proc, o, qv_prop::lockable, 1);
}
int32_t qv_ifn_object_now_not_lockable(qv_process* proc, int32_t o) {
    // Clears lockable; locked is not touched.
    return qv_adjective_write(proc, o, qv_prop::lockable, 0);
}
// locked
int32_t qv_ifn_object_is_locked(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::locked, 1); }
// Sets locked only; lockable keeps whatever value it had.
int32_t qv_ifn_object_now_locked(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::locked, 1);
}
// Clears locked, as now unlocked does.
int32_t qv_ifn_object_now_not_locked(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::locked, 0);
}
// unlocked
int32_t qv_ifn_object_is_unlocked(qv_process* proc, int32_t o) {
    // Unlocked is locked tested for clear.
    return qv_adjective_test(proc, o, qv_prop::locked, 0);
}
int32_t qv_ifn_object_now_unlocked(qv_process* proc, int32_t o) {
    // Clears locked.
    return qv_adjective_write(proc, o, qv_prop::locked, 0);
}
int32_t qv_ifn_object_now_not_unlocked(qv_process* proc, int32_t o) {
    // Not unlocked sets locked.
    return qv_adjective_write(proc, o, qv_prop::locked, 1);
}
// female
int32_t qv_ifn_object_is_female(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::female, 1); }
// Sets female; neuter is a separate property and is not changed.
int32_t qv_ifn_object_now_female(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::female, 1);
}
// Clears female, the same write as now male.
int32_t qv_ifn_object_now_not_female(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::female, 0);
}
// male
int32_t qv_ifn_object_is_male(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::female, 0); }
// Male is female cleared; neuter is not touched, so an object may test both male and neuter.
int32_t qv_ifn_object_now_male(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::female, 0); }
// Not male sets female.
int32_t qv_ifn_object_now_not_male(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::female, 1);
}
// neuter
int32_t qv_ifn_object_is_neuter(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::neuter, 1); }
// Sets neuter alone; female keeps its value.
int32_t qv_ifn_object_now_neuter(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::neuter, 1);
}
// Clears neuter.
int32_t qv_ifn_object_now_not_neuter(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::neuter, 0);
}
// switched on
int32_t qv_ifn_object_is_switched_on(qv_process* proc, int32_t o) {
    // Tests switched_on set; object 0 tests 0.
    return qv_adjective_test(proc, o, qv_prop::switched_on, 1);
}
int32_t qv_ifn_object_now_switched_on(qv_process* proc, int32_t o) {
    // Sets switched_on, as now-not switched off does.
    return qv_adjective_write(proc, o, qv_prop::switched_on, 1);
}
int32_t qv_ifn_object_now_not_switched_on(qv_process* proc, int32_t o) {
    // Clears switched_on, as now switched off does.
    return qv_adjective_write(proc, o, qv_prop::switched_on, 0);
}
// switched off
int32_t qv_ifn_object_is_switched_off(qv_process* proc, int32_t o) {
    // Switched off is switched_on tested for clear.
    return qv_adjective_test(proc, o, qv_prop::switched_on, 0);
}
int32_t qv_ifn_object_now_switched_off(qv_process* proc, int32_t o) {
    // Clears switched_on.
    return qv_adjective_write(proc, o, qv_prop::switched_on, 0);
}
int32_t qv_ifn_object_now_not_switched_off(qv_process* proc, int32_t o) {
    // Not switched off sets switched_on.
    return qv_adjective_write(proc, o, qv_prop::switched_on, 1);
}
