// The adjectives over the standard either/or properties of things, rooms and people:
// for each property its test, now and now-not routines, and the same for its opposite.
// "lighted"/"dark" (rooms) and "lit"/"unlit" (things) share the property lighted.
#include "world/adjectives.h"
#include "qv_names.h"

// clang-format off
QV_ADJECTIVE_SET(call_U103, call_U104, call_U105, qv_prop::plural_named)             // plural-named
QV_ADJECTIVE_CLEAR(call_U106, call_U107, call_U108, qv_prop::plural_named)           // singular-named
QV_ADJECTIVE_SET(call_U109, call_U110, call_U111, qv_prop::proper_named)             // proper-named
QV_ADJECTIVE_CLEAR(call_U112, call_U113, call_U114, qv_prop::proper_named)           // improper-named
QV_ADJECTIVE_SET(call_U115, call_U116, call_U117, qv_prop::ambiguously_plural)       // ambiguously plural
QV_ADJECTIVE_SET(call_U234, call_U235, call_U236, qv_prop::privately_named)          // privately-named
QV_ADJECTIVE_CLEAR(call_U237, call_U238, call_U239, qv_prop::privately_named)        // (its opposite)
QV_ADJECTIVE_SET(call_U240, call_U241, call_U242, qv_prop::lighted)                  // lighted (rooms)
QV_ADJECTIVE_CLEAR(call_U243, call_U244, call_U245, qv_prop::lighted)                // dark
QV_ADJECTIVE_SET(call_U246, call_U247, call_U248, qv_prop::visited)                  // visited
QV_ADJECTIVE_CLEAR(call_U249, call_U250, call_U251, qv_prop::visited)                // unvisited
QV_ADJECTIVE_SET(call_U252, call_U253, call_U254, qv_prop::lighted)                  // lit (things)
QV_ADJECTIVE_CLEAR(call_U255, call_U256, call_U257, qv_prop::lighted)                // unlit
QV_ADJECTIVE_SET(call_U258, call_U259, call_U260, qv_prop::edible)                   // edible
QV_ADJECTIVE_CLEAR(call_U261, call_U262, call_U263, qv_prop::edible)                 // inedible
QV_ADJECTIVE_SET(call_U264, call_U265, call_U266, qv_prop::fixed_in_place)           // fixed in place
QV_ADJECTIVE_CLEAR(call_U267, call_U268, call_U269, qv_prop::fixed_in_place)         // portable
QV_ADJECTIVE_SET(call_U270, call_U271, call_U272, qv_prop::scenery)                  // scenery
QV_ADJECTIVE_SET(call_U273, call_U274, call_U275, qv_prop::wearable)                 // wearable
QV_ADJECTIVE_SET(call_U276, call_U277, call_U278, qv_prop::pushable_between_rooms)   // pushable between rooms
QV_ADJECTIVE_SET(call_U279, call_U280, call_U281, qv_prop::handled)                  // handled
QV_ADJECTIVE_SET(call_U282, call_U283, call_U284, qv_prop::undescribed)              // undescribed
QV_ADJECTIVE_CLEAR(call_U285, call_U286, call_U287, qv_prop::undescribed)            // (its opposite)
QV_ADJECTIVE_SET(call_U288, call_U289, call_U290, qv_prop::marked_for_listing)       // marked for listing
QV_ADJECTIVE_CLEAR(call_U291, call_U292, call_U293, qv_prop::marked_for_listing)     // (its opposite)
QV_ADJECTIVE_SET(call_U294, call_U295, call_U296, qv_prop::mentioned)                // mentioned
QV_ADJECTIVE_CLEAR(call_U297, call_U298, call_U299, qv_prop::mentioned)              // (its opposite)
QV_ADJECTIVE_SET(call_U300, call_U301, call_U302, qv_prop::enterable)                // enterable
QV_ADJECTIVE_SET(call_U303, call_U304, call_U305, qv_prop::transparent)              // transparent
QV_ADJECTIVE_CLEAR(call_U306, call_U307, call_U308, qv_prop::transparent)            // opaque
QV_ADJECTIVE_SET(call_U309, call_U310, call_U311, qv_prop::open)                     // open
QV_ADJECTIVE_CLEAR(call_U312, call_U313, call_U314, qv_prop::open)                   // closed
QV_ADJECTIVE_SET(call_U315, call_U316, call_U317, qv_prop::openable)                 // openable
QV_ADJECTIVE_CLEAR(call_U318, call_U319, call_U320, qv_prop::openable)               // unopenable
QV_ADJECTIVE_SET(call_U321, call_U322, call_U323, qv_prop::lockable)                 // lockable
QV_ADJECTIVE_SET(call_U324, call_U325, call_U326, qv_prop::locked)                   // locked
QV_ADJECTIVE_CLEAR(call_U327, call_U328, call_U329, qv_prop::locked)                 // unlocked
QV_ADJECTIVE_SET(call_U330, call_U331, call_U332, qv_prop::female)                   // female
QV_ADJECTIVE_CLEAR(call_U333, call_U334, call_U335, qv_prop::female)                 // male
QV_ADJECTIVE_SET(call_U336, call_U337, call_U338, qv_prop::neuter)                   // neuter
QV_ADJECTIVE_SET(call_U339, call_U340, call_U341, qv_prop::switched_on)              // switched on
QV_ADJECTIVE_CLEAR(call_U342, call_U343, call_U344, qv_prop::switched_on)            // switched off
// clang-format on
