// The adjectives over the standard either/or properties of things, rooms and people:
// for each property its test, now and now-not routines, and the same for its opposite.
// "lighted"/"dark" (rooms) and "lit"/"unlit" (things) share the property lighted.
#include "world/adjectives.h"
#include "qv_names.h"

// clang-format off
// plural-named
int32_t qv_ifn_call_U103(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::plural_named, 1); }
int32_t qv_ifn_call_U104(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::plural_named, 1); }
int32_t qv_ifn_call_U105(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::plural_named, 0); }
// singular-named
int32_t qv_ifn_call_U106(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::plural_named, 0); }
int32_t qv_ifn_call_U107(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::plural_named, 0); }
int32_t qv_ifn_call_U108(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::plural_named, 1); }
// proper-named
int32_t qv_ifn_call_U109(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::proper_named, 1); }
int32_t qv_ifn_call_U110(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::proper_named, 1); }
int32_t qv_ifn_call_U111(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::proper_named, 0); }
// improper-named
int32_t qv_ifn_call_U112(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::proper_named, 0); }
int32_t qv_ifn_call_U113(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::proper_named, 0); }
int32_t qv_ifn_call_U114(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::proper_named, 1); }
// ambiguously plural
int32_t qv_ifn_call_U115(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::ambiguously_plural, 1);
}
int32_t qv_ifn_call_U116(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::ambiguously_plural, 1);
}
int32_t qv_ifn_call_U117(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::ambiguously_plural, 0);
}
// privately-named
int32_t qv_ifn_call_U234(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::privately_named, 1);
}
int32_t qv_ifn_call_U235(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::privately_named, 1);
}
int32_t qv_ifn_call_U236(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::privately_named, 0);
}
// (its opposite)
int32_t qv_ifn_call_U237(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::privately_named, 0);
}
int32_t qv_ifn_call_U238(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::privately_named, 0);
}
int32_t qv_ifn_call_U239(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::privately_named, 1);
}
// lighted (rooms)
int32_t qv_ifn_call_U240(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::lighted, 1); }
int32_t qv_ifn_call_U241(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lighted, 1); }
int32_t qv_ifn_call_U242(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lighted, 0); }
// dark
int32_t qv_ifn_call_U243(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::lighted, 0); }
int32_t qv_ifn_call_U244(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lighted, 0); }
int32_t qv_ifn_call_U245(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lighted, 1); }
// visited
int32_t qv_ifn_call_U246(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::visited, 1); }
int32_t qv_ifn_call_U247(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::visited, 1); }
int32_t qv_ifn_call_U248(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::visited, 0); }
// unvisited
int32_t qv_ifn_call_U249(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::visited, 0); }
int32_t qv_ifn_call_U250(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::visited, 0); }
int32_t qv_ifn_call_U251(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::visited, 1); }
// lit (things)
int32_t qv_ifn_call_U252(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::lighted, 1); }
int32_t qv_ifn_call_U253(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lighted, 1); }
int32_t qv_ifn_call_U254(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lighted, 0); }
// unlit
int32_t qv_ifn_call_U255(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::lighted, 0); }
int32_t qv_ifn_call_U256(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lighted, 0); }
int32_t qv_ifn_call_U257(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lighted, 1); }
// edible
int32_t qv_ifn_call_U258(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::edible, 1); }
int32_t qv_ifn_call_U259(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::edible, 1); }
int32_t qv_ifn_call_U260(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::edible, 0); }
// inedible
int32_t qv_ifn_call_U261(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::edible, 0); }
int32_t qv_ifn_call_U262(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::edible, 0); }
int32_t qv_ifn_call_U263(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::edible, 1); }
// fixed in place
int32_t qv_ifn_call_U264(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::fixed_in_place, 1); }
int32_t qv_ifn_call_U265(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::fixed_in_place, 1);
}
int32_t qv_ifn_call_U266(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::fixed_in_place, 0);
}
// portable
int32_t qv_ifn_call_U267(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::fixed_in_place, 0); }
int32_t qv_ifn_call_U268(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::fixed_in_place, 0);
}
int32_t qv_ifn_call_U269(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::fixed_in_place, 1);
}
// scenery
int32_t qv_ifn_call_U270(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::scenery, 1); }
int32_t qv_ifn_call_U271(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::scenery, 1); }
int32_t qv_ifn_call_U272(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::scenery, 0); }
// wearable
int32_t qv_ifn_call_U273(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::wearable, 1); }
int32_t qv_ifn_call_U274(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::wearable, 1); }
int32_t qv_ifn_call_U275(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::wearable, 0); }
// pushable between rooms
int32_t qv_ifn_call_U276(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::pushable_between_rooms, 1);
}
int32_t qv_ifn_call_U277(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::pushable_between_rooms, 1);
}
int32_t qv_ifn_call_U278(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::pushable_between_rooms, 0);
}
// handled
int32_t qv_ifn_call_U279(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::handled, 1); }
int32_t qv_ifn_call_U280(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::handled, 1); }
int32_t qv_ifn_call_U281(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::handled, 0); }
// undescribed
int32_t qv_ifn_call_U282(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::undescribed, 1); }
int32_t qv_ifn_call_U283(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::undescribed, 1); }
int32_t qv_ifn_call_U284(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::undescribed, 0); }
// (its opposite)
int32_t qv_ifn_call_U285(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::undescribed, 0); }
int32_t qv_ifn_call_U286(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::undescribed, 0); }
int32_t qv_ifn_call_U287(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::undescribed, 1); }
// marked for listing
int32_t qv_ifn_call_U288(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::marked_for_listing, 1);
}
int32_t qv_ifn_call_U289(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::marked_for_listing, 1);
}
int32_t qv_ifn_call_U290(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::marked_for_listing, 0);
}
// (its opposite)
int32_t qv_ifn_call_U291(qv_process* proc, int32_t o) {
    return qv_adjective_test(proc, o, qv_prop::marked_for_listing, 0);
}
int32_t qv_ifn_call_U292(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::marked_for_listing, 0);
}
int32_t qv_ifn_call_U293(qv_process* proc, int32_t o) {
    return qv_adjective_write(proc, o, qv_prop::marked_for_listing, 1);
}
// mentioned
int32_t qv_ifn_call_U294(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::mentioned, 1); }
int32_t qv_ifn_call_U295(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::mentioned, 1); }
int32_t qv_ifn_call_U296(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::mentioned, 0); }
// (its opposite)
int32_t qv_ifn_call_U297(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::mentioned, 0); }
int32_t qv_ifn_call_U298(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::mentioned, 0); }
int32_t qv_ifn_call_U299(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::mentioned, 1); }
// enterable
int32_t qv_ifn_call_U300(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::enterable, 1); }
int32_t qv_ifn_call_U301(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::enterable, 1); }
int32_t qv_ifn_call_U302(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::enterable, 0); }
// transparent
int32_t qv_ifn_call_U303(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::transparent, 1); }
int32_t qv_ifn_call_U304(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::transparent, 1); }
int32_t qv_ifn_call_U305(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::transparent, 0); }
// opaque
int32_t qv_ifn_call_U306(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::transparent, 0); }
int32_t qv_ifn_call_U307(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::transparent, 0); }
int32_t qv_ifn_call_U308(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::transparent, 1); }
// open
int32_t qv_ifn_call_U309(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::open, 1); }
int32_t qv_ifn_call_U310(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::open, 1); }
int32_t qv_ifn_call_U311(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::open, 0); }
// closed
int32_t qv_ifn_call_U312(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::open, 0); }
int32_t qv_ifn_call_U313(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::open, 0); }
int32_t qv_ifn_call_U314(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::open, 1); }
// openable
int32_t qv_ifn_call_U315(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::openable, 1); }
int32_t qv_ifn_call_U316(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::openable, 1); }
int32_t qv_ifn_call_U317(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::openable, 0); }
// unopenable
int32_t qv_ifn_call_U318(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::openable, 0); }
int32_t qv_ifn_call_U319(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::openable, 0); }
int32_t qv_ifn_call_U320(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::openable, 1); }
// lockable
int32_t qv_ifn_call_U321(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::lockable, 1); }
int32_t qv_ifn_call_U322(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lockable, 1); }
int32_t qv_ifn_call_U323(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::lockable, 0); }
// locked
int32_t qv_ifn_call_U324(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::locked, 1); }
int32_t qv_ifn_call_U325(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::locked, 1); }
int32_t qv_ifn_call_U326(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::locked, 0); }
// unlocked
int32_t qv_ifn_call_U327(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::locked, 0); }
int32_t qv_ifn_call_U328(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::locked, 0); }
int32_t qv_ifn_call_U329(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::locked, 1); }
// female
int32_t qv_ifn_call_U330(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::female, 1); }
int32_t qv_ifn_call_U331(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::female, 1); }
int32_t qv_ifn_call_U332(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::female, 0); }
// male
int32_t qv_ifn_call_U333(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::female, 0); }
int32_t qv_ifn_call_U334(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::female, 0); }
int32_t qv_ifn_call_U335(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::female, 1); }
// neuter
int32_t qv_ifn_call_U336(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::neuter, 1); }
int32_t qv_ifn_call_U337(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::neuter, 1); }
int32_t qv_ifn_call_U338(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::neuter, 0); }
// switched on
int32_t qv_ifn_call_U339(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::switched_on, 1); }
int32_t qv_ifn_call_U340(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::switched_on, 1); }
int32_t qv_ifn_call_U341(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::switched_on, 0); }
// switched off
int32_t qv_ifn_call_U342(qv_process* proc, int32_t o) { return qv_adjective_test(proc, o, qv_prop::switched_on, 0); }
int32_t qv_ifn_call_U343(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::switched_on, 0); }
int32_t qv_ifn_call_U344(qv_process* proc, int32_t o) { return qv_adjective_write(proc, o, qv_prop::switched_on, 1); }
// clang-format on
