// The common form of the check, carry-out and report rules of the standard actions
// from locking to sleeping, and of their responses: the applicability tests and
// trace lines, the check body that refuses with a response, the report forms and the
// silent taking off.
#pragma once

#include <cstdint>

#include "actions/standard_rules_support.h"
#include "qv_names.h"
#include "qv_responses.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/process.h"

namespace qv_rule_form {

// The first and last responses of these rules; the responses declared between them
// are theirs too.
constexpr qv_response::value kFirstResponse = qv_response::cant_lock_without_a_lock_rule_A;
constexpr qv_response::value kLastResponse = qv_response::block_sleeping_rule_A;

inline int32_t noun(qv_process* proc) { return var(proc, qv_var::noun); }
inline int32_t second_noun(qv_process* proc) { return var(proc, qv_var::second_noun); }
inline int32_t actor(qv_process* proc) { return var(proc, qv_var::actor); }
inline bool actor_is_player(qv_process* proc) { return actor(proc) == var(proc, qv_var::player); }

// Either/or or value property p of object o, with inheritance; 0 for an object
// that holds no value.
int32_t property(qv_process* proc, int32_t o, int32_t p);
// Whether object o provides property p (no run-time problem).
bool provides(qv_process* proc, int32_t o, int32_t p);
bool of_class(qv_process* proc, int32_t o, int32_t c);

// The applicability tests every rule makes.
enum class noun_test { none, thing };

// Steps 1 to 5 of every rule: reads the tracing level once, makes the requester
// test and the noun test, prints the does-not-apply line (level above 1) and returns
// false when one fails; otherwise sets self to the noun, prints the applies line
// (level not 0) and returns true.
bool applies(qv_process* proc, int32_t rule, noun_test test);

// The applies trace line alone (for the does-the-player-mean rule).
void trace_applies(qv_process* proc, int32_t rule);
void trace_does_not_apply(qv_process* proc, int32_t rule);

// Paragraph marking: paragraph_printed := 1, the content-expected bit cleared.
void mark_paragraph(qv_process* proc);
// Paragraph marking and the value of response r said, no new line; and
// *says response r*: the same and a new line.
using qv_act::say_response;
using qv_act::say_response_line;

// The end of a check rule body: silently 1 for another actor; for the player the
// subject reset (when asked), response r said, 1.
int32_t refuse(qv_process* proc, qv_response::value r, bool reset_subject = false);

// A check rule of the plain form: refuses with its response when its condition
// says so, else continues.
struct check_rule {
    int32_t fid;
    noun_test test;
    bool (*refuses)(qv_process*);
    qv_response::value response;
    bool reset_subject;
};
int32_t run_check(qv_process* proc, const check_rule& rule);
// The condition of the block rules: the action never goes on.
inline bool always(qv_process*) { return true; }

// The report forms. Response A is `response`, B the next one.
enum class report_form {
    player_or_visible,  // A for the player unless silent; B for a visible other actor
    player_or_other,    // A for the player unless silent; B for every other actor
    every_actor,        // A for every actor unless silent
};
struct report_rule {
    int32_t fid;
    noun_test test;
    report_form form;
    qv_response::value response;
    bool reset_subject;  // regarding_object := 0 before the player's response
};
int32_t run_report(qv_process* proc, const report_rule& rule);

// The block answering, telling and asking form: 1 silently for another actor; for
// the player the subject reset, the response said, 1.
int32_t run_blocked_report(qv_process* proc, int32_t fid, qv_response::value response);

// The implicit taking off of a worn noun before giving or throwing: prints the
// clarification response for every actor, tries taking off silently and returns 1
// when the actor still wears the noun, else 0.
int32_t implicitly_take_off(qv_process* proc, qv_response::value response);

// The number of things directly held and not worn by `holder`, a person (0 for
// anything else).
int32_t count_carried(qv_process* proc, int32_t holder);

// World-model and adjective routines called by function id.
int32_t holder_of(qv_process* proc, int32_t o);
int32_t wearer_of(qv_process* proc, int32_t o);

}  // namespace qv_rule_form
