// Small guard and printing forms shared by the puzzle and place rules, on top of
// the common rule shape. Objects, actions and properties are named by qv_names.h.
#pragma once

#include <cstdint>

#include "story/story_rule_shape.h"

namespace qv_puzzle {

using namespace qv_story;

// The plain read of a property word, and the checked write.
inline int32_t get(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p); }
inline bool is(qv_process* proc, int32_t o, int32_t p) { return get(proc, o, p) != 0; }
inline void set(qv_process* proc, int32_t o, int32_t p, int32_t v) { write_property(proc, o, p, v); }

// The player's action with this noun (and this second noun when given).
inline bool act(qv_process* proc, int32_t action, int32_t n) {
    return players_action(proc, action) && noun(proc) == n;
}
inline bool act(qv_process* proc, int32_t action, int32_t n, int32_t s) {
    return players_action(proc, action) && noun(proc) == n && second_noun(proc) == s;
}

// "Doing something to" o by the player: the noun is o, named as the first object.
inline bool doing_to(qv_process* proc, int32_t o) {
    return var(proc, qv_var::actor) == player(proc) && doing_something_to(proc, o);
}

// The player has o: o's owner (the person carrying or wearing it) is the player.
inline bool has(qv_process* proc, int32_t o) { return qv_fn_OwnerOf(proc, o) == player(proc); }

inline bool is_a(qv_process* proc, int32_t v, int32_t cls) { return qv_ofclass(proc, v, cls) != 0; }

// The room the player is in.
inline int32_t here(qv_process* proc) { return location_of(proc, player(proc)); }

// A condition of the preamble is read with self set to the actor.
inline void condition_self(qv_process* proc) { set_var(proc, qv_var::self, var(proc, qv_var::actor)); }

// Scores a deed once: when `mark` is uncounted, adds points and marks it.
inline bool score_once(qv_process* proc, int32_t mark, int32_t points) {
    if (counted(proc, mark)) return false;
    add_score(proc, points);
    make_counted(proc, mark);
    return true;
}

// Applies and refuses with one message.
inline int32_t refuse(qv_process* proc, int32_t rule, const char* text) { return refuse_with(proc, rule, text); }

// Applies, tries another action of the player, and fails.
inline int32_t redirect(qv_process* proc, int32_t rule, int32_t action, int32_t n = 0, int32_t s = 0) {
    applies_to_noun(proc, rule);
    try_action(proc, action, n, s);
    return fail(proc);
}

// An empty line between two paragraphs of one message.
inline void empty_line(qv_process* proc) { line_break(proc); }

}  // namespace qv_puzzle
