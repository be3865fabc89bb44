// The story's adjectives: for each either/or property of the story a test, a
// make-true and a make-false routine for the property's own name and for its
// opposite; for each value of a story kind held as a property, a test and a
// make-true routine. Every routine takes one object (0 for nothing).
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/properties.h"
#include "story/story_objects.h"
#include "world/world.h"
#include "rules/rule_kit.h"

using namespace qv_kit;

namespace {

// The flag as stored (1 when set); 0 for nothing.
int32_t is_set(qv_process* proc, int32_t o, int32_t p) { return o == 0 ? 0 : prop(proc, o, p); }

// 1 when the flag is clear, whether or not o may have the property; 0 for nothing.
int32_t is_clear(qv_process* proc, int32_t o, int32_t p) {
    if (o == 0) return 0;
    return !flag(proc, o, p) ? 1 : 0;
}

// A value held by every person: 1 when o's value is v.
int32_t holds(qv_process* proc, int32_t o, int32_t p, int32_t v) {
    if (o == 0) return 0;
    return prop(proc, o, p) == v ? 1 : 0;
}

// A value held by one object only: never true of any other object, whose
// property is not even read.
int32_t owner_holds(qv_process* proc, int32_t o, int32_t owner, int32_t p, int32_t v) {
    if (o != owner) return 0;
    return prop(proc, o, p) == v ? 1 : 0;
}

// Writes v through the owner-checked write (a run-time problem for an object that
// may not have the property); 1 once the write has been tried, 0 for nothing.
int32_t make(qv_process* proc, int32_t o, int32_t p, int32_t v) {
    if (o == 0) return 0;
    set_prop(proc, o, p, v);
    return 1;
}

// The same for a value held by one object only: any other object is left alone.
int32_t make_owner(qv_process* proc, int32_t o, int32_t owner, int32_t p, int32_t v) {
    if (o != owner) return 0;
    set_prop(proc, o, p, v);
    return 1;
}

}  // namespace

// "examined"
int32_t qv_ifn_object_is_examined(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::examined); }

// now "examined"
int32_t qv_ifn_object_now_examined(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::examined, 1); }

// now not "examined"
int32_t qv_ifn_object_now_not_examined(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::examined, 0); }

// "unexamined"
int32_t qv_ifn_object_is_unexamined(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::examined); }

// now "unexamined"
int32_t qv_ifn_object_now_unexamined(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::examined, 0); }

// now not "unexamined"
int32_t qv_ifn_object_now_not_unexamined(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::examined, 1); }

// "shielded"
int32_t qv_ifn_object_is_shielded(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::shielded); }

// now "shielded"
int32_t qv_ifn_object_now_shielded(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::shielded, 1); }

// now not "shielded"
int32_t qv_ifn_object_now_not_shielded(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::shielded, 0); }

// "unshielded"
int32_t qv_ifn_object_is_unshielded(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::shielded); }

// now "unshielded"
int32_t qv_ifn_object_now_unshielded(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::shielded, 0); }

// now not "unshielded"
int32_t qv_ifn_object_now_not_unshielded(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::shielded, 1); }

// "frozen"
int32_t qv_ifn_object_is_frozen(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::frozen); }

// now "frozen"
int32_t qv_ifn_object_now_frozen(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::frozen, 1); }

// now not "frozen"
int32_t qv_ifn_object_now_not_frozen(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::frozen, 0); }

// "unfrozen"
int32_t qv_ifn_object_is_unfrozen(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::frozen); }

// now "unfrozen"
int32_t qv_ifn_object_now_unfrozen(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::frozen, 0); }

// now not "unfrozen"
int32_t qv_ifn_object_now_not_unfrozen(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::frozen, 1); }

// "awake"
int32_t qv_ifn_object_is_awake(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::awake); }

// now "awake"
int32_t qv_ifn_object_now_awake(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::awake, 1); }

// now not "awake"
int32_t qv_ifn_object_now_not_awake(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::awake, 0); }

// "asleep"
int32_t qv_ifn_object_is_asleep(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::awake); }

// now "asleep"
int32_t qv_ifn_object_now_asleep(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::awake, 0); }

// now not "asleep"
int32_t qv_ifn_object_now_not_asleep(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::awake, 1); }

// "mobile"
int32_t qv_ifn_object_is_mobile(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::mobile); }

// now "mobile"
int32_t qv_ifn_object_now_mobile(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::mobile, 1); }

// now not "mobile"
int32_t qv_ifn_object_now_not_mobile(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::mobile, 0); }

// "immobile"
int32_t qv_ifn_object_is_immobile(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::mobile); }

// now "immobile"
int32_t qv_ifn_object_now_immobile(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::mobile, 0); }

// now not "immobile"
int32_t qv_ifn_object_now_not_immobile(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::mobile, 1); }

// "intact"
int32_t qv_ifn_object_is_intact(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::intact); }

// now "intact"
int32_t qv_ifn_object_now_intact(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::intact, 1); }

// now not "intact"
int32_t qv_ifn_object_now_not_intact(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::intact, 0); }

// "ruined"
int32_t qv_ifn_object_is_ruined(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::intact); }

// now "ruined"
int32_t qv_ifn_object_now_ruined(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::intact, 0); }

// now not "ruined"
int32_t qv_ifn_object_now_not_ruined(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::intact, 1); }

// "highup"
int32_t qv_ifn_object_is_highup(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::highup); }

// now "highup"
int32_t qv_ifn_object_now_highup(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::highup, 1); }

// now not "highup"
int32_t qv_ifn_object_now_not_highup(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::highup, 0); }

// "lowdown"
int32_t qv_ifn_object_is_lowdown(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::highup); }

// now "lowdown"
int32_t qv_ifn_object_now_lowdown(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::highup, 0); }

// now not "lowdown"
int32_t qv_ifn_object_now_not_lowdown(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::highup, 1); }

// "lightweight"
int32_t qv_ifn_object_is_lightweight(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::lightweight); }

// now "lightweight"
int32_t qv_ifn_object_now_lightweight(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::lightweight, 1); }

// now not "lightweight"
int32_t qv_ifn_object_now_not_lightweight(qv_process* proc, int32_t o) {
    return make(proc, o, qv_prop::lightweight, 0);
}

// "heavyweight"
int32_t qv_ifn_object_is_heavyweight(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::lightweight); }

// now "heavyweight"
int32_t qv_ifn_object_now_heavyweight(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::lightweight, 0); }

// now not "heavyweight"
int32_t qv_ifn_object_now_not_heavyweight(qv_process* proc, int32_t o) {
    return make(proc, o, qv_prop::lightweight, 1);
}

// "stealable"
int32_t qv_ifn_object_is_stealable(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::stealable); }

// now "stealable"
int32_t qv_ifn_object_now_stealable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::stealable, 1); }

// now not "stealable"
int32_t qv_ifn_object_now_not_stealable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::stealable, 0); }

// "unstealable"
int32_t qv_ifn_object_is_unstealable(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::stealable); }

// now "unstealable"
int32_t qv_ifn_object_now_unstealable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::stealable, 0); }

// now not "unstealable"
int32_t qv_ifn_object_now_not_unstealable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::stealable, 1); }

// "vital"
int32_t qv_ifn_object_is_vital(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::vital); }

// now "vital"
int32_t qv_ifn_object_now_vital(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::vital, 1); }

// now not "vital"
int32_t qv_ifn_object_now_not_vital(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::vital, 0); }

// "disposable"
int32_t qv_ifn_object_is_disposable(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::vital); }

// now "disposable"
int32_t qv_ifn_object_now_disposable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::vital, 0); }

// now not "disposable"
int32_t qv_ifn_object_now_not_disposable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::vital, 1); }

// "deadend"
int32_t qv_ifn_object_is_deadend(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::deadend); }

// now "deadend"
int32_t qv_ifn_object_now_deadend(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::deadend, 1); }

// now not "deadend"
int32_t qv_ifn_object_now_not_deadend(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::deadend, 0); }

// "waypoint"
int32_t qv_ifn_object_is_waypoint(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::deadend); }

// now "waypoint"
int32_t qv_ifn_object_now_waypoint(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::deadend, 0); }

// now not "waypoint"
int32_t qv_ifn_object_now_not_waypoint(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::deadend, 1); }

// "indoor"
int32_t qv_ifn_object_is_indoor(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::indoor); }

// now "indoor"
int32_t qv_ifn_object_now_indoor(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::indoor, 1); }

// now not "indoor"
int32_t qv_ifn_object_now_not_indoor(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::indoor, 0); }

// "outdoor"
int32_t qv_ifn_object_is_outdoor(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::indoor); }

// now "outdoor"
int32_t qv_ifn_object_now_outdoor(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::indoor, 0); }

// now not "outdoor"
int32_t qv_ifn_object_now_not_outdoor(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::indoor, 1); }

// "openmouth"
int32_t qv_ifn_object_is_openmouth(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::openmouth); }

// now "openmouth"
int32_t qv_ifn_object_now_openmouth(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::openmouth, 1); }

// now not "openmouth"
int32_t qv_ifn_object_now_not_openmouth(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::openmouth, 0); }

// "closetop"
int32_t qv_ifn_object_is_closetop(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::openmouth); }

// now "closetop"
int32_t qv_ifn_object_now_closetop(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::openmouth, 0); }

// now not "closetop"
int32_t qv_ifn_object_now_not_closetop(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::openmouth, 1); }

// "readable"
int32_t qv_ifn_object_is_readable(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::readable); }

// now "readable"
int32_t qv_ifn_object_now_readable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::readable, 1); }

// now not "readable"
int32_t qv_ifn_object_now_not_readable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::readable, 0); }

// "unreadable"
int32_t qv_ifn_object_is_unreadable(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::readable); }

// now "unreadable"
int32_t qv_ifn_object_now_unreadable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::readable, 0); }

// now not "unreadable"
int32_t qv_ifn_object_now_not_unreadable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::readable, 1); }

// "sticky"
int32_t qv_ifn_object_is_sticky(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::sticky); }

// now "sticky"
int32_t qv_ifn_object_now_sticky(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sticky, 1); }

// now not "sticky"
int32_t qv_ifn_object_now_not_sticky(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sticky, 0); }

// "unsticky"
int32_t qv_ifn_object_is_unsticky(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::sticky); }

// now "unsticky"
int32_t qv_ifn_object_now_unsticky(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sticky, 0); }

// now not "unsticky"
int32_t qv_ifn_object_now_not_unsticky(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sticky, 1); }

// "sprayable"
int32_t qv_ifn_object_is_sprayable(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::sprayable); }

// now "sprayable"
int32_t qv_ifn_object_now_sprayable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayable, 1); }

// now not "sprayable"
int32_t qv_ifn_object_now_not_sprayable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayable, 0); }

// "unsprayable"
int32_t qv_ifn_object_is_unsprayable(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::sprayable); }

// now "unsprayable"
int32_t qv_ifn_object_now_unsprayable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayable, 0); }

// now not "unsprayable"
int32_t qv_ifn_object_now_not_unsprayable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayable, 1); }

// "sprayed"
int32_t qv_ifn_object_is_sprayed(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::sprayed); }

// now "sprayed"
int32_t qv_ifn_object_now_sprayed(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayed, 1); }

// now not "sprayed"
int32_t qv_ifn_object_now_not_sprayed(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayed, 0); }

// "unsprayed"
int32_t qv_ifn_object_is_unsprayed(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::sprayed); }

// now "unsprayed"
int32_t qv_ifn_object_now_unsprayed(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayed, 0); }

// now not "unsprayed"
int32_t qv_ifn_object_now_not_unsprayed(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayed, 1); }

// "copied"
int32_t qv_ifn_object_is_copied(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::copied); }

// now "copied"
int32_t qv_ifn_object_now_copied(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::copied, 1); }

// now not "copied"
int32_t qv_ifn_object_now_not_copied(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::copied, 0); }

// "uncopied"
int32_t qv_ifn_object_is_uncopied(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::copied); }

// now "uncopied"
int32_t qv_ifn_object_now_uncopied(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::copied, 0); }

// now not "uncopied"
int32_t qv_ifn_object_now_not_uncopied(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::copied, 1); }

// "counted"
int32_t qv_ifn_object_is_counted(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::counted); }

// now "counted"
int32_t qv_ifn_object_now_counted(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::counted, 1); }

// now not "counted"
int32_t qv_ifn_object_now_not_counted(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::counted, 0); }

// "uncounted"
int32_t qv_ifn_object_is_uncounted(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::counted); }

// now "uncounted"
int32_t qv_ifn_object_now_uncounted(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::counted, 0); }

// "patched"
int32_t qv_ifn_object_is_patched(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::patched); }

// now "patched"
int32_t qv_ifn_object_now_patched(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::patched, 1); }

// now not "patched"
int32_t qv_ifn_object_now_not_patched(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::patched, 0); }

// "unpatched"
int32_t qv_ifn_object_is_unpatched(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::patched); }

// now "unpatched"
int32_t qv_ifn_object_now_unpatched(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::patched, 0); }

// now not "unpatched"
int32_t qv_ifn_object_now_not_unpatched(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::patched, 1); }

// "fried"
int32_t qv_ifn_object_is_fried(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::fried); }

// now "fried"
int32_t qv_ifn_object_now_fried(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::fried, 1); }

// now not "fried"
int32_t qv_ifn_object_now_not_fried(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::fried, 0); }

// "alive"
int32_t qv_ifn_object_is_alive(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::fried); }

// now "alive"
int32_t qv_ifn_object_now_alive(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::fried, 0); }

// now not "alive"
int32_t qv_ifn_object_now_not_alive(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::fried, 1); }

// "turnable"
int32_t qv_ifn_object_is_turnable(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::turnable); }

// now "turnable"
int32_t qv_ifn_object_now_turnable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::turnable, 1); }

// now not "turnable"
int32_t qv_ifn_object_now_not_turnable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::turnable, 0); }

// "unturnable"
int32_t qv_ifn_object_is_unturnable(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::turnable); }

// now "unturnable"
int32_t qv_ifn_object_now_unturnable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::turnable, 0); }

// now not "unturnable"
int32_t qv_ifn_object_now_not_unturnable(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::turnable, 1); }

// "friendly"
int32_t qv_ifn_object_is_friendly(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::friendly); }

// now "friendly"
int32_t qv_ifn_object_now_friendly(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::friendly, 1); }

// now not "friendly"
int32_t qv_ifn_object_now_not_friendly(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::friendly, 0); }

// "hostile"
int32_t qv_ifn_object_is_hostile(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::friendly); }

// now "hostile"
int32_t qv_ifn_object_now_hostile(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::friendly, 0); }

// now not "hostile"
int32_t qv_ifn_object_now_not_hostile(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::friendly, 1); }

// "muddy"
int32_t qv_ifn_object_is_muddy(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::muddy); }

// now "muddy"
int32_t qv_ifn_object_now_muddy(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::muddy, 1); }

// now not "muddy"
int32_t qv_ifn_object_now_not_muddy(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::muddy, 0); }

// "clean"
int32_t qv_ifn_object_is_clean(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::muddy); }

// now "clean"
int32_t qv_ifn_object_now_clean(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::muddy, 0); }

// now not "clean"
int32_t qv_ifn_object_now_not_clean(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::muddy, 1); }

// "blinded"
int32_t qv_ifn_object_is_blinded(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::blinded); }

// now "blinded"
int32_t qv_ifn_object_now_blinded(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::blinded, 1); }

// now not "blinded"
int32_t qv_ifn_object_now_not_blinded(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::blinded, 0); }

// "unblinded"
int32_t qv_ifn_object_is_unblinded(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::blinded); }

// now "unblinded"
int32_t qv_ifn_object_now_unblinded(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::blinded, 0); }

// now not "unblinded"
int32_t qv_ifn_object_now_not_unblinded(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::blinded, 1); }

// "flowing-up"
int32_t qv_ifn_object_is_flowing_up(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::flowing_up); }

// now "flowing-up"
int32_t qv_ifn_object_now_flowing_up(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::flowing_up, 1); }

// now not "flowing-up"
int32_t qv_ifn_object_now_not_flowing_up(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::flowing_up, 0); }

// "flowing-down"
int32_t qv_ifn_object_is_flowing_down(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::flowing_up); }

// now "flowing-down"
int32_t qv_ifn_object_now_flowing_down(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::flowing_up, 0); }

// now not "flowing-down"
int32_t qv_ifn_object_now_not_flowing_down(qv_process* proc, int32_t o) {
    return make(proc, o, qv_prop::flowing_up, 1);
}

// "empty" (the lake)
int32_t qv_ifn_object_is_empty(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::empty); }

// now "empty"
int32_t qv_ifn_object_now_empty(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::empty, 1); }

// now not "empty"
int32_t qv_ifn_object_now_not_empty(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::empty, 0); }

// "full" (the lake)
int32_t qv_ifn_object_is_full(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::empty); }

// now "full"
int32_t qv_ifn_object_now_full(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::empty, 0); }

// now not "full"
int32_t qv_ifn_object_now_not_full(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::empty, 1); }

// "upright"
int32_t qv_ifn_posture_is_upright(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::yourself, qv_prop::posture, 1);
}

// now "upright"
int32_t qv_ifn_posture_now_upright(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::yourself, qv_prop::posture, 1);
}

// "prone"
int32_t qv_ifn_posture_is_prone(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::yourself, qv_prop::posture, 2);
}

// now "prone"
int32_t qv_ifn_posture_now_prone(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::yourself, qv_prop::posture, 2);
}

// "seen"
int32_t qv_ifn_concealment_is_seen(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::yourself, qv_prop::concealment, 1);
}

// now "seen"
int32_t qv_ifn_concealment_now_seen(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::yourself, qv_prop::concealment, 1);
}

// "unseen"
int32_t qv_ifn_concealment_is_unseen(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::yourself, qv_prop::concealment, 2);
}

// now "unseen"
int32_t qv_ifn_concealment_now_unseen(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::yourself, qv_prop::concealment, 2);
}

// "flagged"
int32_t qv_ifn_person_condition_is_flagged(qv_process* proc, int32_t o) {
    return holds(proc, o, qv_prop::person_condition, 1);
}

// now "flagged"
int32_t qv_ifn_person_condition_now_flagged(qv_process* proc, int32_t o) {
    return make(proc, o, qv_prop::person_condition, 1);
}

// "unflagged"
int32_t qv_ifn_person_condition_is_unflagged(qv_process* proc, int32_t o) {
    return holds(proc, o, qv_prop::person_condition, 2);
}

// now "unflagged"
int32_t qv_ifn_person_condition_now_unflagged(qv_process* proc, int32_t o) {
    return make(proc, o, qv_prop::person_condition, 2);
}

// "reflagged"
int32_t qv_ifn_person_condition_is_reflagged(qv_process* proc, int32_t o) {
    return holds(proc, o, qv_prop::person_condition, 3);
}

// now "reflagged"
int32_t qv_ifn_person_condition_now_reflagged(qv_process* proc, int32_t o) {
    return make(proc, o, qv_prop::person_condition, 3);
}

// "sun"
int32_t qv_ifn_climate_is_sun(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 1);
}

// now "sun"
int32_t qv_ifn_climate_now_sun(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 1);
}

// "rain"
int32_t qv_ifn_climate_is_rain(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 2);
}

// now "rain"
int32_t qv_ifn_climate_now_rain(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 2);
}

// "snow"
int32_t qv_ifn_climate_is_snow(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 3);
}

// now "snow"
int32_t qv_ifn_climate_now_snow(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 3);
}

// "wind"
int32_t qv_ifn_climate_is_wind(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 4);
}

// now "wind"
int32_t qv_ifn_climate_now_wind(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 4);
}

// "windless"
int32_t qv_ifn_climate_is_windless(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 5);
}

// now "windless"
int32_t qv_ifn_climate_now_windless(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 5);
}

// "fog"
int32_t qv_ifn_climate_is_fog(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 6);
}

// now "fog"
int32_t qv_ifn_climate_now_fog(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 6);
}

// "left"
int32_t qv_ifn_angle_is_left(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::reflector, qv_prop::angle, 1);
}

// now "left"
int32_t qv_ifn_angle_now_left(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::reflector, qv_prop::angle, 1);
}

// "right"
int32_t qv_ifn_angle_is_right(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::reflector, qv_prop::angle, 2);
}

// now "right"
int32_t qv_ifn_angle_now_right(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::reflector, qv_prop::angle, 2);
}

// "none"
int32_t qv_ifn_angle_is_none(qv_process* proc, int32_t o) {
    return owner_holds(proc, o, qv_obj::reflector, qv_prop::angle, 3);
}

// now "none"
int32_t qv_ifn_angle_now_none(qv_process* proc, int32_t o) {
    return make_owner(proc, o, qv_obj::reflector, qv_prop::angle, 3);
}
