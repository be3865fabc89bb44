// Shared pieces of the rules of the standard actions: the kinds, objects and
// properties they test, the rule prologues with their tracing lines, saying a
// response, the pieces of the response texts, silent tries and the world-model
// questions they ask.
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "rules/action_data.h"
#include "qv_responses.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/process.h"
#include "runtime/properties.h"
#include "language/trace_reasons.h"

namespace qv_act {

inline int32_t noun(qv_process* proc) { return var(proc, qv_var::noun); }
inline int32_t second_noun(qv_process* proc) { return var(proc, qv_var::second_noun); }
inline int32_t actor(qv_process* proc) { return var(proc, qv_var::actor); }
inline int32_t player(qv_process* proc) { return var(proc, qv_var::player); }
inline bool actor_is_player(qv_process* proc) { return actor(proc) == player(proc); }

inline bool is(qv_process* proc, int32_t o, int32_t kind) { return qv_ofclass(proc, o, kind) != 0; }
// Either/or property p of o, 0 counting as having none.
inline bool has(qv_process* proc, int32_t o, int32_t p) { return o != 0 && qv_read_prop_value(proc, o, p) != 0; }
// An object id 2 to QV_LAST_OBJECT_ID of the kind thing.
inline bool is_thing_object(qv_process* proc, int32_t o) {
    return o >= 2 && qv_is_object_id(o) && is(proc, o, qv_class::thing);
}

// Rule tracing.
void trace(qv_process* proc, int32_t rule, int32_t reason);
// The prologue of a rule for any actor: applies only while action_requester is 0,
// setting self to the noun. `extra` is a further condition of applying.
bool applies_for_any_actor(qv_process* proc, int32_t rule, bool extra = true);
// The prologue of a rule for the player only (self is left alone).
bool applies_for_player(qv_process* proc, int32_t rule, int32_t reason = qv_trace::wrong_actor, bool extra = true);

// The say step: paragraph_printed := 1, content-expected bit cleared.
void say_step(qv_process* proc);
// Says response r: the say step and its value printed.
void say_response(qv_process* proc, qv_response::value r);
// Says response r, then a new line.
void say_response_line(qv_process* proc, qv_response::value r);
void new_line(qv_process* proc);
// The say step, then the literal.
void lit(qv_process* proc, const char* text);
// The called values of a rule's response.
void set_called(qv_process* proc, int32_t word, int32_t value);
int32_t called(qv_process* proc, int32_t word);

// Pieces of response texts.
// In source mode: prints the quoted source and answers true.
bool source_mode(qv_process* proc, const char* source);
void say_the(qv_process* proc, int32_t o);        // [the o]
void say_The(qv_process* proc, int32_t o);        // [The o]
void say_bare(qv_process* proc, int32_t o);       // [o]: no article
void say_verb(qv_process* proc, int32_t conjugation_id, int32_t form = -1);   // [verb]
void say_modal(qv_process* proc, int32_t modal_id, int32_t following_id, int32_t form = -1);
void say_we(qv_process* proc);                    // [We]
void say_we_lower(qv_process* proc);              // [we]
void regarding(qv_process* proc, int32_t o);      // [regarding o]
void clarification_break(qv_process* proc);       // [command clarification break]
// Runs a say-phrase routine (no arguments) after the say step.
void say_phrase(qv_process* proc, int32_t id);

// Silently tries action a with noun n for the actor, keeping the paragraph state.
void silent_try(qv_process* proc, int32_t a, int32_t n);
// Takes worn clothing off first (response r): 1 while the actor still wears it.
int32_t take_off_first(qv_process* proc, qv_response::value r);

// A rule routine around a body routine: keeps the block-value stack pointer and
// the phrase parameters.
int32_t with_body_frame(qv_process* proc, int32_t body_id);

// Action variables.
int32_t action_var(qv_process* proc, int32_t frame, int32_t offset);
void set_action_var(qv_process* proc, int32_t frame, int32_t offset, int32_t value);
inline int32_t going_var(qv_process* proc, int32_t offset) { return action_var(proc, qv_action_data::going_frame, offset); }

// World-model questions and moves, by routine id.
inline int32_t holder_of(qv_process* proc, int32_t o) { return qv_fn_HolderOf(proc, o); }
inline int32_t part_of(qv_process* proc, int32_t o) { return qv_fn_PartOf(proc, o); }
inline int32_t core_of(qv_process* proc, int32_t o) { return qv_fn_CoreOf(proc, o); }
inline int32_t core_of_parent(qv_process* proc, int32_t o) {
    return qv_fn_CoreOfParentOfCoreOf(proc, o);
}
inline int32_t common_ancestor(qv_process* proc, int32_t a, int32_t b) {
    return qv_fn_CommonAncestor(proc, a, b);
}
inline int32_t carrier_of(qv_process* proc, int32_t o) { return qv_fn_CarrierOf(proc, o); }
inline int32_t wearer_of(qv_process* proc, int32_t o) { return qv_fn_WearerOf(proc, o); }
inline int32_t supporter_of(qv_process* proc, int32_t o) { return qv_fn_SupporterOf(proc, o); }
inline int32_t container_of(qv_process* proc, int32_t o) { return qv_fn_ContainerOf(proc, o); }
inline int32_t location_of(qv_process* proc, int32_t o) { return qv_fn_LocationOf(proc, o); }
inline int32_t next_in(qv_process* proc, int32_t holder, int32_t previous) {
    return qv_fn_TestContainmentRange(proc, holder, previous);
}
inline void move_object(qv_process* proc, int32_t o, int32_t d) { qv_fn_MoveObject(proc, o, d, 0, 0); }
inline bool provides(qv_process* proc, int32_t o, int32_t p) {
    return qv_fn_ProvidesProperty(proc, qv_kind::object, o, p, 0) != 0;
}
inline int32_t gproperty(qv_process* proc, int32_t o, int32_t p) { return qv_fn_GProperty(proc, qv_kind::object, o, p, 0); }
inline void write_gproperty(qv_process* proc, int32_t o, int32_t p, int32_t x) {
    qv_fn_WriteGProperty(proc, qv_kind::object, o, p, x);
}

// Counting the things directly on a supporter (scanning every object id) and
// directly in a container or room (walking its contents).
int32_t count_on(qv_process* proc, int32_t r);
int32_t count_in(qv_process* proc, int32_t r);

}  // namespace qv_act
