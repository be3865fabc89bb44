// The story's adjectives: for each either/or property of the story a test, a
// make-true and a make-false routine for the property's own name and for its
// opposite; for each value of a story kind held as a property, a test and a
// make-true routine. Every routine takes one object (0 for nothing).
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/properties.h"
#include "story/story_objects.h"
#include "world/world.h"

namespace {

// The flag as stored (1 when set); 0 for nothing.
int32_t is_set(qv_process* proc, int32_t o, int32_t p) { return o == 0 ? 0 : qv_read_prop_value(proc, o, p); }

// 1 when the flag is clear, whether or not o may have the property; 0 for nothing.
int32_t is_clear(qv_process* proc, int32_t o, int32_t p) {
    if (o == 0) return 0;
    return qv_read_prop_value(proc, o, p) == 0 ? 1 : 0;
}

// A value held by every person: 1 when o's value is v.
int32_t holds(qv_process* proc, int32_t o, int32_t p, int32_t v) {
    if (o == 0) return 0;
    return qv_read_prop_value(proc, o, p) == v ? 1 : 0;
}

// A value held by one object only: never true of any other object, whose
// property is not even read.
int32_t owner_holds(qv_process* proc, int32_t o, int32_t owner, int32_t p, int32_t v) {
    if (o != owner) return 0;
    return qv_read_prop_value(proc, o, p) == v ? 1 : 0;
}

// Writes v through the owner-checked write (a run-time problem for an object that
// may not have the property); 1 once the write has been tried, 0 for nothing.
int32_t make(qv_process* proc, int32_t o, int32_t p, int32_t v) {
    if (o == 0) return 0;
    qv_fn_WriteGProperty(proc, qv_kind::object, o, p, v);
    return 1;
}

// The same for a value held by one object only: any other object is left alone.
int32_t make_owner(qv_process* proc, int32_t o, int32_t owner, int32_t p, int32_t v) {
    if (o != owner) return 0;
    qv_fn_WriteGProperty(proc, qv_kind::object, o, p, v);
    return 1;
}

}  // namespace

// "examined"
int32_t qv_ifn_call_U2177(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::examined); }

// now "examined"
int32_t qv_ifn_call_U2178(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::examined, 1); }

// now not "examined"
int32_t qv_ifn_call_U2179(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::examined, 0); }

// "unexamined"
int32_t qv_ifn_call_U2180(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::examined); }

// now "unexamined"
int32_t qv_ifn_call_U2181(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::examined, 0); }

// now not "unexamined"
int32_t qv_ifn_call_U2182(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::examined, 1); }

// "shielded"
int32_t qv_ifn_call_U2183(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::shielded); }

// now "shielded"
int32_t qv_ifn_call_U2184(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::shielded, 1); }

// now not "shielded"
int32_t qv_ifn_call_U2185(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::shielded, 0); }

// "unshielded"
int32_t qv_ifn_call_U2186(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::shielded); }

// now "unshielded"
int32_t qv_ifn_call_U2187(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::shielded, 0); }

// now not "unshielded"
int32_t qv_ifn_call_U2188(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::shielded, 1); }

// "frozen"
int32_t qv_ifn_call_U2189(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::frozen); }

// now "frozen"
int32_t qv_ifn_call_U2190(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::frozen, 1); }

// now not "frozen"
int32_t qv_ifn_call_U2191(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::frozen, 0); }

// "unfrozen"
int32_t qv_ifn_call_U2192(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::frozen); }

// now "unfrozen"
int32_t qv_ifn_call_U2193(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::frozen, 0); }

// now not "unfrozen"
int32_t qv_ifn_call_U2194(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::frozen, 1); }

// "awake"
int32_t qv_ifn_call_U2195(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::awake); }

// now "awake"
int32_t qv_ifn_call_U2196(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::awake, 1); }

// now not "awake"
int32_t qv_ifn_call_U2197(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::awake, 0); }

// "asleep"
int32_t qv_ifn_call_U2198(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::awake); }

// now "asleep"
int32_t qv_ifn_call_U2199(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::awake, 0); }

// now not "asleep"
int32_t qv_ifn_call_U2200(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::awake, 1); }

// "mobile"
int32_t qv_ifn_call_U2201(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::mobile); }

// now "mobile"
int32_t qv_ifn_call_U2202(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::mobile, 1); }

// now not "mobile"
int32_t qv_ifn_call_U2203(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::mobile, 0); }

// "immobile"
int32_t qv_ifn_call_U2204(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::mobile); }

// now "immobile"
int32_t qv_ifn_call_U2205(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::mobile, 0); }

// now not "immobile"
int32_t qv_ifn_call_U2206(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::mobile, 1); }

// "intact"
int32_t qv_ifn_call_U2207(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::intact); }

// now "intact"
int32_t qv_ifn_call_U2208(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::intact, 1); }

// now not "intact"
int32_t qv_ifn_call_U2209(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::intact, 0); }

// "ruined"
int32_t qv_ifn_call_U2210(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::intact); }

// now "ruined"
int32_t qv_ifn_call_U2211(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::intact, 0); }

// now not "ruined"
int32_t qv_ifn_call_U2212(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::intact, 1); }

// "highup"
int32_t qv_ifn_call_U2213(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::highup); }

// now "highup"
int32_t qv_ifn_call_U2214(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::highup, 1); }

// now not "highup"
int32_t qv_ifn_call_U2215(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::highup, 0); }

// "lowdown"
int32_t qv_ifn_call_U2216(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::highup); }

// now "lowdown"
int32_t qv_ifn_call_U2217(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::highup, 0); }

// now not "lowdown"
int32_t qv_ifn_call_U2218(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::highup, 1); }

// "lightweight"
int32_t qv_ifn_call_U2219(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::lightweight); }

// now "lightweight"
int32_t qv_ifn_call_U2220(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::lightweight, 1); }

// now not "lightweight"
int32_t qv_ifn_call_U2221(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::lightweight, 0); }

// "heavyweight"
int32_t qv_ifn_call_U2222(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::lightweight); }

// now "heavyweight"
int32_t qv_ifn_call_U2223(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::lightweight, 0); }

// now not "heavyweight"
int32_t qv_ifn_call_U2224(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::lightweight, 1); }

// "stealable"
int32_t qv_ifn_call_U2225(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::stealable); }

// now "stealable"
int32_t qv_ifn_call_U2226(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::stealable, 1); }

// now not "stealable"
int32_t qv_ifn_call_U2227(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::stealable, 0); }

// "unstealable"
int32_t qv_ifn_call_U2228(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::stealable); }

// now "unstealable"
int32_t qv_ifn_call_U2229(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::stealable, 0); }

// now not "unstealable"
int32_t qv_ifn_call_U2230(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::stealable, 1); }

// "vital"
int32_t qv_ifn_call_U2231(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::vital); }

// now "vital"
int32_t qv_ifn_call_U2232(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::vital, 1); }

// now not "vital"
int32_t qv_ifn_call_U2233(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::vital, 0); }

// "disposable"
int32_t qv_ifn_call_U2234(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::vital); }

// now "disposable"
int32_t qv_ifn_call_U2235(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::vital, 0); }

// now not "disposable"
int32_t qv_ifn_call_U2236(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::vital, 1); }

// "deadend"
int32_t qv_ifn_call_U2237(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::deadend); }

// now "deadend"
int32_t qv_ifn_call_U2238(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::deadend, 1); }

// now not "deadend"
int32_t qv_ifn_call_U2239(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::deadend, 0); }

// "waypoint"
int32_t qv_ifn_call_U2240(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::deadend); }

// now "waypoint"
int32_t qv_ifn_call_U2241(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::deadend, 0); }

// now not "waypoint"
int32_t qv_ifn_call_U2242(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::deadend, 1); }

// "indoor"
int32_t qv_ifn_call_U2243(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::indoor); }

// now "indoor"
int32_t qv_ifn_call_U2244(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::indoor, 1); }

// now not "indoor"
int32_t qv_ifn_call_U2245(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::indoor, 0); }

// "outdoor"
int32_t qv_ifn_call_U2246(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::indoor); }

// now "outdoor"
int32_t qv_ifn_call_U2247(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::indoor, 0); }

// now not "outdoor"
int32_t qv_ifn_call_U2248(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::indoor, 1); }

// "openmouth"
int32_t qv_ifn_call_U2249(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::openmouth); }

// now "openmouth"
int32_t qv_ifn_call_U2250(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::openmouth, 1); }

// now not "openmouth"
int32_t qv_ifn_call_U2251(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::openmouth, 0); }

// "closetop"
int32_t qv_ifn_call_U2252(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::openmouth); }

// now "closetop"
int32_t qv_ifn_call_U2253(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::openmouth, 0); }

// now not "closetop"
int32_t qv_ifn_call_U2254(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::openmouth, 1); }

// "readable"
int32_t qv_ifn_call_U2255(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::readable); }

// now "readable"
int32_t qv_ifn_call_U2256(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::readable, 1); }

// now not "readable"
int32_t qv_ifn_call_U2257(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::readable, 0); }

// "unreadable"
int32_t qv_ifn_call_U2258(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::readable); }

// now "unreadable"
int32_t qv_ifn_call_U2259(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::readable, 0); }

// now not "unreadable"
int32_t qv_ifn_call_U2260(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::readable, 1); }

// "sticky"
int32_t qv_ifn_call_U2261(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::sticky); }

// now "sticky"
int32_t qv_ifn_call_U2262(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sticky, 1); }

// now not "sticky"
int32_t qv_ifn_call_U2263(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sticky, 0); }

// "unsticky"
int32_t qv_ifn_call_U2264(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::sticky); }

// now "unsticky"
int32_t qv_ifn_call_U2265(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sticky, 0); }

// now not "unsticky"
int32_t qv_ifn_call_U2266(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sticky, 1); }

// "sprayable"
int32_t qv_ifn_call_U2267(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::sprayable); }

// now "sprayable"
int32_t qv_ifn_call_U2268(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayable, 1); }

// now not "sprayable"
int32_t qv_ifn_call_U2269(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayable, 0); }

// "unsprayable"
int32_t qv_ifn_call_U2270(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::sprayable); }

// now "unsprayable"
int32_t qv_ifn_call_U2271(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayable, 0); }

// now not "unsprayable"
int32_t qv_ifn_call_U2272(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayable, 1); }

// "sprayed"
int32_t qv_ifn_call_U2273(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::sprayed); }

// now "sprayed"
int32_t qv_ifn_call_U2274(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayed, 1); }

// now not "sprayed"
int32_t qv_ifn_call_U2275(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayed, 0); }

// "unsprayed"
int32_t qv_ifn_call_U2276(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::sprayed); }

// now "unsprayed"
int32_t qv_ifn_call_U2277(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayed, 0); }

// now not "unsprayed"
int32_t qv_ifn_call_U2278(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::sprayed, 1); }

// "copied"
int32_t qv_ifn_call_U2293(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::copied); }

// now "copied"
int32_t qv_ifn_call_U2294(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::copied, 1); }

// now not "copied"
int32_t qv_ifn_call_U2295(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::copied, 0); }

// "uncopied"
int32_t qv_ifn_call_U2296(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::copied); }

// now "uncopied"
int32_t qv_ifn_call_U2297(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::copied, 0); }

// now not "uncopied"
int32_t qv_ifn_call_U2298(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::copied, 1); }

// "counted"
int32_t qv_ifn_call_U2299(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::counted); }

// now "counted"
int32_t qv_ifn_call_U2300(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::counted, 1); }

// now not "counted"
int32_t qv_ifn_call_U2301(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::counted, 0); }

// "uncounted"
int32_t qv_ifn_call_U2302(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::counted); }

// now "uncounted"
int32_t qv_ifn_call_U2303(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::counted, 0); }

// "patched"
int32_t qv_ifn_call_U2305(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::patched); }

// now "patched"
int32_t qv_ifn_call_U2306(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::patched, 1); }

// now not "patched"
int32_t qv_ifn_call_U2307(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::patched, 0); }

// "unpatched"
int32_t qv_ifn_call_U2308(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::patched); }

// now "unpatched"
int32_t qv_ifn_call_U2309(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::patched, 0); }

// now not "unpatched"
int32_t qv_ifn_call_U2310(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::patched, 1); }

// "fried"
int32_t qv_ifn_call_U2311(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::fried); }

// now "fried"
int32_t qv_ifn_call_U2312(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::fried, 1); }

// now not "fried"
int32_t qv_ifn_call_U2313(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::fried, 0); }

// "alive"
int32_t qv_ifn_call_U2314(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::fried); }

// now "alive"
int32_t qv_ifn_call_U2315(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::fried, 0); }

// now not "alive"
int32_t qv_ifn_call_U2316(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::fried, 1); }

// "turnable"
int32_t qv_ifn_call_U2329(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::turnable); }

// now "turnable"
int32_t qv_ifn_call_U2330(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::turnable, 1); }

// now not "turnable"
int32_t qv_ifn_call_U2331(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::turnable, 0); }

// "unturnable"
int32_t qv_ifn_call_U2332(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::turnable); }

// now "unturnable"
int32_t qv_ifn_call_U2333(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::turnable, 0); }

// now not "unturnable"
int32_t qv_ifn_call_U2334(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::turnable, 1); }

// "friendly"
int32_t qv_ifn_call_U2341(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::friendly); }

// now "friendly"
int32_t qv_ifn_call_U2342(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::friendly, 1); }

// now not "friendly"
int32_t qv_ifn_call_U2343(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::friendly, 0); }

// "hostile"
int32_t qv_ifn_call_U2344(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::friendly); }

// now "hostile"
int32_t qv_ifn_call_U2345(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::friendly, 0); }

// now not "hostile"
int32_t qv_ifn_call_U2346(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::friendly, 1); }

// "muddy"
int32_t qv_ifn_call_U2347(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::muddy); }

// now "muddy"
int32_t qv_ifn_call_U2348(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::muddy, 1); }

// now not "muddy"
int32_t qv_ifn_call_U2349(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::muddy, 0); }

// "clean"
int32_t qv_ifn_call_U2350(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::muddy); }

// now "clean"
int32_t qv_ifn_call_U2351(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::muddy, 0); }

// now not "clean"
int32_t qv_ifn_call_U2352(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::muddy, 1); }

// "blinded"
int32_t qv_ifn_call_U2353(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::blinded); }

// now "blinded"
int32_t qv_ifn_call_U2354(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::blinded, 1); }

// now not "blinded"
int32_t qv_ifn_call_U2355(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::blinded, 0); }

// "unblinded"
int32_t qv_ifn_call_U2356(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::blinded); }

// now "unblinded"
int32_t qv_ifn_call_U2357(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::blinded, 0); }

// now not "unblinded"
int32_t qv_ifn_call_U2358(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::blinded, 1); }

// "flowing-up"
int32_t qv_ifn_call_U2359(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::flowing_up); }

// now "flowing-up"
int32_t qv_ifn_call_U2360(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::flowing_up, 1); }

// now not "flowing-up"
int32_t qv_ifn_call_U2361(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::flowing_up, 0); }

// "flowing-down"
int32_t qv_ifn_call_U2362(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::flowing_up); }

// now "flowing-down"
int32_t qv_ifn_call_U2363(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::flowing_up, 0); }

// now not "flowing-down"
int32_t qv_ifn_call_U2364(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::flowing_up, 1); }

// "empty" (the lake)
int32_t qv_ifn_call_U48(qv_process* proc, int32_t o) { return is_set(proc, o, qv_prop::empty); }

// now "empty"
int32_t qv_ifn_call_U56(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::empty, 1); }

// now not "empty"
int32_t qv_ifn_call_U58(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::empty, 0); }

// "full" (the lake)
int32_t qv_ifn_call_U69(qv_process* proc, int32_t o) { return is_clear(proc, o, qv_prop::empty); }

// now "full"
int32_t qv_ifn_call_U71(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::empty, 0); }

// now not "full"
int32_t qv_ifn_call_U72(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::empty, 1); }

// "upright"
int32_t qv_ifn_call_U2279(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::yourself, qv_prop::posture, 1); }

// now "upright"
int32_t qv_ifn_call_U2280(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::yourself, qv_prop::posture, 1); }

// "prone"
int32_t qv_ifn_call_U2281(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::yourself, qv_prop::posture, 2); }

// now "prone"
int32_t qv_ifn_call_U2282(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::yourself, qv_prop::posture, 2); }

// "seen"
int32_t qv_ifn_call_U2283(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::yourself, qv_prop::concealment, 1); }

// now "seen"
int32_t qv_ifn_call_U2284(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::yourself, qv_prop::concealment, 1); }

// "unseen"
int32_t qv_ifn_call_U2285(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::yourself, qv_prop::concealment, 2); }

// now "unseen"
int32_t qv_ifn_call_U2286(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::yourself, qv_prop::concealment, 2); }

// "flagged"
int32_t qv_ifn_call_U2287(qv_process* proc, int32_t o) { return holds(proc, o, qv_prop::person_condition, 1); }

// now "flagged"
int32_t qv_ifn_call_U2288(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::person_condition, 1); }

// "unflagged"
int32_t qv_ifn_call_U2289(qv_process* proc, int32_t o) { return holds(proc, o, qv_prop::person_condition, 2); }

// now "unflagged"
int32_t qv_ifn_call_U2290(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::person_condition, 2); }

// "reflagged"
int32_t qv_ifn_call_U2291(qv_process* proc, int32_t o) { return holds(proc, o, qv_prop::person_condition, 3); }

// now "reflagged"
int32_t qv_ifn_call_U2292(qv_process* proc, int32_t o) { return make(proc, o, qv_prop::person_condition, 3); }

// "sun"
int32_t qv_ifn_call_U2317(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 1); }

// now "sun"
int32_t qv_ifn_call_U2318(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 1); }

// "rain"
int32_t qv_ifn_call_U2319(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 2); }

// now "rain"
int32_t qv_ifn_call_U2320(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 2); }

// "snow"
int32_t qv_ifn_call_U2321(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 3); }

// now "snow"
int32_t qv_ifn_call_U2322(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 3); }

// "wind"
int32_t qv_ifn_call_U2323(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 4); }

// now "wind"
int32_t qv_ifn_call_U2324(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 4); }

// "windless"
int32_t qv_ifn_call_U2325(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 5); }

// now "windless"
int32_t qv_ifn_call_U2326(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 5); }

// "fog"
int32_t qv_ifn_call_U2327(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::weather_machine, qv_prop::climate, 6); }

// now "fog"
int32_t qv_ifn_call_U2328(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::weather_machine, qv_prop::climate, 6); }

// "left"
int32_t qv_ifn_call_U2335(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::reflector, qv_prop::angle, 1); }

// now "left"
int32_t qv_ifn_call_U2336(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::reflector, qv_prop::angle, 1); }

// "right"
int32_t qv_ifn_call_U2337(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::reflector, qv_prop::angle, 2); }

// now "right"
int32_t qv_ifn_call_U2338(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::reflector, qv_prop::angle, 2); }

// "none"
int32_t qv_ifn_call_U2339(qv_process* proc, int32_t o) { return owner_holds(proc, o, qv_obj::reflector, qv_prop::angle, 3); }

// now "none"
int32_t qv_ifn_call_U2340(qv_process* proc, int32_t o) { return make_owner(proc, o, qv_obj::reflector, qv_prop::angle, 3); }
