// The world model's vocabulary: the kinds of object, the fixed objects, the property
// records the world routines read and write, and small helpers over them.
#pragma once

#include <cstdint>

#include "language/adaptive_text.h"  // qv_has
#include "runtime/objects.h"
#include "runtime/process.h"
#include "runtime/properties.h"
#include "qv_names.h"
#include "qv_rulebooks.h"
#include "rules/rulebooks.h"
#include "values/relations.h"  // qv_is_instance

namespace qv_world {

// Fixed objects.
constexpr int32_t first_direction = qv_obj::north;  // the twelve directions follow in kind-index order
constexpr int32_t direction_count = 12;

// The reasons for working out what is in scope (scope_reason): parsing a command,
// parsing a creature to talk to, looping over the scope, testing it.
constexpr int32_t scope_parsing = 0;
constexpr int32_t scope_talking = 1;
constexpr int32_t scope_looping = 5;
constexpr int32_t scope_testing = 6;

// Word 4 of the start-of-play record: set once the player has been positioned.
constexpr int32_t positioned_word = 4;

}  // namespace qv_world

// True when o is of kind k (an object instance whose class chain reaches k).
inline bool qv_is_kind(qv_process* proc, int32_t o, int32_t k) { return qv_ofclass(proc, o, k) != 0; }

// True when o holds its own value of p (not one inherited from its kind).
inline bool qv_has_own(qv_process* proc, int32_t o, int32_t p) { return qv_prop_addr(proc, 0, o, p) != 0; }

// True when v is a routine's function id.
inline bool qv_is_routine_id(int32_t v) { return v >= QV_FIRST_ROUTINE; }

// A closed opaque container: has `container`, lacks both `open` and `transparent`.
inline bool qv_closed_opaque(qv_process* proc, int32_t o) {
    return qv_has(proc, o, qv_prop::container) && !qv_has(proc, o, qv_prop::open) &&
           !qv_has(proc, o, qv_prop::transparent);
}

// One step up from o: the whole it is part of, else its holder in the tree (0 for
// none, and for anything that is no object).
inline int32_t qv_whole_or_parent(qv_process* proc, int32_t o) {
    const int32_t whole = qv_read_prop_value(proc, o, qv_prop::component_parent);
    return whole != 0 ? whole : qv_parent(proc, o);
}

// True when d is o or lies inside o at any depth, held or as a part.
bool qv_is_or_encloses(qv_process* proc, int32_t o, int32_t d);

// The tree takes no move that would put an object inside itself: a holder's climb
// would then never end. When d is o or lies inside it, reports the run-time problem
// and returns true; the caller then moves nothing. Otherwise returns false.
bool qv_refuse_move_into_itself(qv_process* proc, int32_t o, int32_t d);
