// The story's adjectives as the rules ask them (counted, blinded, shielded ...),
// the values of the posture and concealment kinds, and scoring a deed once.
#pragma once

#include <cstdint>

#include "qv_routines.h"
#include "rules/rule_kit.h"
#include "story/past_action_patterns.h"

namespace qv_story {

// Values of the story kinds posture and concealment.
constexpr int32_t kUpright = 1;
constexpr int32_t kProne = 2;
constexpr int32_t kSeen = 1;
constexpr int32_t kUnseen = 2;

// Adjective routines of the story properties.
inline bool counted(qv_process* proc, int32_t o) { return qv_fn_object_is_counted(proc, o) != 0; }
inline bool uncounted(qv_process* proc, int32_t o) { return qv_fn_object_is_uncounted(proc, o) != 0; }
inline void make_counted(qv_process* proc, int32_t o) { qv_fn_object_now_counted(proc, o); }
inline bool shielded(qv_process* proc, int32_t o) { return qv_fn_object_is_shielded(proc, o) != 0; }
inline bool mobile(qv_process* proc, int32_t o) { return qv_fn_object_is_mobile(proc, o) != 0; }
inline bool blinded(qv_process* proc, int32_t o) { return qv_fn_object_is_blinded(proc, o) != 0; }
inline bool unblinded(qv_process* proc, int32_t o) { return qv_fn_object_is_unblinded(proc, o) != 0; }
inline void make_blinded(qv_process* proc, int32_t o) { qv_fn_object_now_blinded(proc, o); }
inline bool lake_empty(qv_process* proc, int32_t o) { return qv_fn_object_is_empty(proc, o) != 0; }
inline bool lake_full(qv_process* proc, int32_t o) { return qv_fn_object_is_full(proc, o) != 0; }
inline void make_sprayed(qv_process* proc, int32_t o) { qv_fn_object_now_sprayed(proc, o); }

// Scores a deed once: when `mark` is uncounted, adds points and marks it.
inline bool score_once(qv_process* proc, int32_t mark, int32_t points) {
    if (counted(proc, mark)) return false;
    qv_kit::add_score(proc, points);
    make_counted(proc, mark);
    return true;
}

// Whether the player is directly in `place` (not on or in something inside it).
inline bool player_directly_in(qv_process* proc, int32_t place) {
    return qv_kit::container_of(proc, qv_kit::player(proc)) == place;
}

}  // namespace qv_story
