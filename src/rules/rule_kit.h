// The rule kit: what every rule routine of the rules, world, parser, actions, story
// and debug folders writes with. One name means one thing here; a rule file says
// `using namespace qv_kit;` and needs no helper of its own.
//
// The printing forms say by their names what they do to the paragraph state: say_*
// marks the paragraph printed (paragraph_printed := 1 and the content-expected bit
// cleared), *_keeping_flags sets paragraph_printed alone, print_* touches neither.
//
// | family                 | names                                                            |
// |------------------------|------------------------------------------------------------------|
// | action variables       | actor, noun, second_noun, player, actor_is_player,               |
// |                        | current_action, players_action, players_action_on,               |
// |                        | noun_is_first_named, player_doing_something_to,                  |
// |                        | noun_not_held_by_actor, here, set_self_to_actor                  |
// | variables on the       | action_var_index, action_var, set_action_var, action_var_if_any, |
// | memory stack           | going_var, set_going_var, going_var_if_any, looking_var,         |
// |                        | set_looking_var                                                  |
// | does this rule apply   | applies, applies_to_noun, for_player, for_any_actor (noun_test), |
// |                        | not_applicable, trace_applies, trace_does_not_apply, trace_rule_line, |
// |                        | rule_tracing_at                                                  |
// | outcomes               | succeed, fail, rulebook_succeeds, rulebook_fails, outcome_word,  |
// |                        | clear_outcome, refuse_with_response, refuse_with_text,           |
// |                        | succeed_with_text, redirect_to                                   |
// | rule records           | check_rule, report_rule (report_form), run_check, run_report,    |
// |                        | run_blocked_report, always                                       |
// | world queries          | is_a, is_thing_object, is_instance, prop, flag, checked_prop,    |
// |                        | set_prop, provides, owner_of, owned_by_player, holder_of,        |
// |                        | part_of, core_of, core_of_parent, common_ancestor, carrier_of,   |
// |                        | wearer_of, supporter_of, container_of, location_of, next_in,     |
// |                        | next_thing, count_on, count_in, count_carried                    |
// | world changes          | move_object, remove_from_play                                    |
// | say: marks the         | mark_paragraph_printed, say_text, say_text_line, say_text_value, |
// | paragraph printed      | say_response, say_response_line, say_text_value_as, say_bold,    |
// |                        | say_the, say_The, say_bare, say_verb, say_modal, say_phrase,     |
// |                        | say_we, say_we_lower                                             |
// | say keeping the flags  | mark_printed_keeping_flags, say_line_keeping_flags               |
// | print: marks nothing   | print_raw, print_number, print_the, print_The, print_a,          |
// |                        | print_bare_name, print_short_name, print_text_value,             |
// |                        | print_text_property, print_response_for                          |
// | breaks and styles      | new_line, line_break, paragraph_break, divide_paragraph,         |
// |                        | clarification_break, bold, roman, set_glk_style, key_wait        |
// | response texts         | in_source_mode, response_text, literal_response,                 |
// |                        | response_routine, regarding, called, set_called                  |
// | tries                  | try_for_player, try_silently, try_silently_for_actor,            |
// |                        | try_silently_for_player, take_off_worn_noun (told)               |
// | past actions, score    | past_action, no_limit, add_score                                 |
// | frames                 | with_body_frame, text_local_shell, shell_text,                   |
// |                        | copy_text_property, copy_text_property_in_shell                  |
// | machinery              | call, follow, write_notice                                       |
#pragma once

#include <cstdint>
#include <initializer_list>

#include "io/print.h"
#include "language/adaptive_text.h"
#include "language/trace_reasons.h"
#include "qv_names.h"
#include "qv_responses.h"
#include "qv_routines.h"
#include "rules/action_data.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/process.h"
#include "runtime/properties.h"

namespace qv_kit {

// ---- Action variables ----------------------------------------------------------

inline int32_t actor(qv_process* proc) { return var(proc, qv_var::actor); }
inline int32_t noun(qv_process* proc) { return var(proc, qv_var::noun); }
inline int32_t second_noun(qv_process* proc) { return var(proc, qv_var::second_noun); }
inline int32_t player(qv_process* proc) { return var(proc, qv_var::player); }
inline int32_t current_action(qv_process* proc) { return var(proc, qv_var::current_action); }
inline bool actor_is_player(qv_process* proc) { return actor(proc) == player(proc); }

// The current action is `action` and the actor is the player.
inline bool players_action(qv_process* proc, int32_t action) {
    return current_action(proc) == action && actor_is_player(proc);
}
// The player's action `action` on noun n (the second noun not tested), or on n and s.
inline bool players_action_on(qv_process* proc, int32_t action, int32_t n) {
    return players_action(proc, action) && noun(proc) == n;
}
inline bool players_action_on(qv_process* proc, int32_t action, int32_t n, int32_t s) {
    return players_action_on(proc, action, n) && second_noun(proc) == s;
}
// The noun is o, as first named in the command (whoever the actor).
inline bool noun_is_first_named(qv_process* proc, int32_t o) {
    const int32_t n = noun(proc);
    return n != 0 && n == var(proc, qv_var::action_input_1) && n == o;
}
// "Doing something to" o: the player acts on o, named first in the command.
inline bool player_doing_something_to(qv_process* proc, int32_t o) {
    return actor_is_player(proc) && noun_is_first_named(proc, o);
}
// The actor's noun is held by someone or something else (a check-rule condition).
inline bool noun_not_held_by_actor(qv_process* proc) { return qv_fn_HolderOf(proc, noun(proc)) != actor(proc); }
// The room the player is in.
inline int32_t here(qv_process* proc) { return qv_fn_LocationOf(proc, player(proc)); }
// A condition of a rule's preamble is read with self set to the actor.
inline void set_self_to_actor(qv_process* proc) { set_var(proc, qv_var::self, actor(proc)); }

// ---- Action variables on the memory stack --------------------------------------

// The memory-stack word index of variable `offset` of the newest frame owned by
// `frame` (a run-time problem when there is none).
inline int32_t action_var_index(qv_process* proc, int32_t frame, int32_t offset) {
    return qv_fn_MstVO(proc, frame, offset);
}
int32_t action_var(qv_process* proc, int32_t frame, int32_t offset);
// Writes the variable; without a frame the index is 0, the memory stack's end
// marker, left alone.
void set_action_var(qv_process* proc, int32_t frame, int32_t offset, int32_t value);
// The variables of going's and of looking's frames.
inline int32_t going_var(qv_process* proc, int32_t offset) {
    return action_var(proc, qv_action_data::going_frame, offset);
}
inline void set_going_var(qv_process* proc, int32_t offset, int32_t value) {
    set_action_var(proc, qv_action_data::going_frame, offset, value);
}
inline int32_t looking_var(qv_process* proc, int32_t offset) {
    return action_var(proc, qv_action_data::looking_frame, offset);
}
inline void set_looking_var(qv_process* proc, int32_t offset, int32_t value) {
    set_action_var(proc, qv_action_data::looking_frame, offset, value);
}
// The variable, or 0 without a run-time problem when its frame is missing.
int32_t action_var_if_any(qv_process* proc, int32_t frame, int32_t offset);
inline int32_t going_var_if_any(qv_process* proc, int32_t offset) {
    return action_var_if_any(proc, qv_action_data::going_frame, offset);
}

// ---- Does this rule apply ------------------------------------------------------

inline bool rule_tracing_at(qv_process* proc, int32_t level) { return var(proc, qv_var::rule_tracing_level) >= level; }
// The rule-tracing line of `rule` with `reason`, whatever the tracing level.
void trace_rule_line(qv_process* proc, int32_t rule, int32_t reason);
// The "applies" line, when tracing is on.
void trace_applies(qv_process* proc, int32_t rule);
// The "does not apply" line with `reason`, at tracing level 2 and above.
void trace_does_not_apply(qv_process* proc, int32_t rule, int32_t reason = qv_trace::wrong_action);

// The prologue of every rule: when `holds` is false, the does-not-apply line with
// `reason` and false; else the applies line and true.
bool applies(qv_process* proc, int32_t rule, bool holds, int32_t reason = qv_trace::wrong_action);
// The same for an action rule: when it applies, self := noun before the applies line.
bool applies_to_noun(qv_process* proc, int32_t rule, bool holds = true, int32_t reason = qv_trace::wrong_action);
// A rule for the player only: applies while the actor is the player and `holds`;
// self is left alone.
bool for_player(qv_process* proc, int32_t rule, bool holds = true, int32_t reason = qv_trace::wrong_actor);
// A rule for any actor: applies while action_requester is 0 and `holds` (the wrong
// action otherwise), with self := noun.
bool for_any_actor(qv_process* proc, int32_t rule, bool holds = true);
// The same with a noun test (made only after the requester test).
enum class noun_test { none, thing };
bool for_any_actor(qv_process* proc, int32_t rule, noun_test test);
// A rule that does not apply: the does-not-apply line; 0.
inline int32_t not_applicable(qv_process* proc, int32_t rule, int32_t reason = qv_trace::wrong_action) {
    trace_does_not_apply(proc, rule, reason);
    return 0;
}

// ---- Outcomes ------------------------------------------------------------------

// The After form of stopping: success recorded, 1.
int32_t succeed(qv_process* proc);
// The Instead form of stopping: failure recorded, 1.
int32_t fail(qv_process* proc);
// The whole rulebook stops: success, or failure, with no value; 1.
int32_t rulebook_succeeds(qv_process* proc);
int32_t rulebook_fails(qv_process* proc);
// Word 0 of the latest rule result, and its clearing.
inline int32_t outcome_word(qv_process* proc) { return qv_read_word(proc, qv_addr::latest_rule_result, 0); }
inline void clear_outcome(qv_process* proc) { qv_write_word(proc, qv_addr::latest_rule_result, 0, 0); }

// The end of a check rule that stops the action: silently 1 for another actor; for
// the player the subject reset (when asked), response r said as a line, 1.
int32_t refuse_with_response(qv_process* proc, qv_response::value r, bool reset_subject = false);
// An Instead rule that applies to the noun, says one line and fails.
int32_t refuse_with_text(qv_process* proc, int32_t rule, const char* text);
// An After rule that applies to the noun and replaces the report with one line.
int32_t succeed_with_text(qv_process* proc, int32_t rule, const char* text);
// Applies to the noun, tries another action of the player instead, and fails.
int32_t redirect_to(qv_process* proc, int32_t rule, int32_t action, int32_t n = 0, int32_t s = 0);

// ---- Rule records: check and report rules written as one line of data ----------

// A check rule that refuses with its response when its condition says so.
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

// Who hears a report rule. Response A is `response`, B the next one.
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

// ---- World queries -------------------------------------------------------------

// Class test: value v is of class (kind) cls.
inline bool is_a(qv_process* proc, int32_t v, int32_t cls) { return qv_ofclass(proc, v, cls) != 0; }
// An object id 2 to QV_LAST_OBJECT_ID of the kind thing.
inline bool is_thing_object(qv_process* proc, int32_t o) {
    return o >= 2 && qv_is_object_id(o) && is_a(proc, o, qv_class::thing);
}
// An instance among the object ids 1 to QV_LAST_OBJECT_ID.
inline bool is_instance(qv_process* proc, int32_t o) {
    return qv_is_object_id(o) && qv_metaclass(proc, o) == qv_obj::metaclass_object;
}
// Property read: property p of object o with inheritance, 0 for a value that is no
// object or holds none; and the either/or test of the same read.
inline int32_t prop(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p); }
inline bool flag(qv_process* proc, int32_t o, int32_t p) { return prop(proc, o, p) != 0; }
// The read and the write through the routines that check o provides p.
inline int32_t checked_prop(qv_process* proc, int32_t o, int32_t p) {
    return qv_fn_GProperty(proc, qv_kind::object, o, p, 0);
}
inline void set_prop(qv_process* proc, int32_t o, int32_t p, int32_t value) {
    qv_fn_WriteGProperty(proc, qv_kind::object, o, p, value);
}
inline bool provides(qv_process* proc, int32_t o, int32_t p) {
    return qv_fn_ProvidesProperty(proc, qv_kind::object, o, p, 0) != 0;
}
// Ownership: the person carrying or wearing o.
inline int32_t owner_of(qv_process* proc, int32_t o) { return qv_fn_OwnerOf(proc, o); }
inline bool owned_by_player(qv_process* proc, int32_t o) { return owner_of(proc, o) == player(proc); }

// Containment.
inline int32_t holder_of(qv_process* proc, int32_t o) { return qv_fn_HolderOf(proc, o); }
inline int32_t part_of(qv_process* proc, int32_t o) { return qv_fn_PartOf(proc, o); }
inline int32_t core_of(qv_process* proc, int32_t o) { return qv_fn_CoreOf(proc, o); }
inline int32_t core_of_parent(qv_process* proc, int32_t o) { return qv_fn_CoreOfParentOfCoreOf(proc, o); }
inline int32_t common_ancestor(qv_process* proc, int32_t a, int32_t b) { return qv_fn_CommonAncestor(proc, a, b); }
inline int32_t carrier_of(qv_process* proc, int32_t o) { return qv_fn_CarrierOf(proc, o); }
inline int32_t wearer_of(qv_process* proc, int32_t o) { return qv_fn_WearerOf(proc, o); }
inline int32_t supporter_of(qv_process* proc, int32_t o) { return qv_fn_SupporterOf(proc, o); }
inline int32_t container_of(qv_process* proc, int32_t o) { return qv_fn_ContainerOf(proc, o); }
inline int32_t location_of(qv_process* proc, int32_t o) { return qv_fn_LocationOf(proc, o); }
// The thing after `previous` directly in `holder` (the first for 0), 0 after the last.
inline int32_t next_in(qv_process* proc, int32_t holder, int32_t previous) {
    return qv_fn_TestContainmentRange(proc, holder, previous);
}
// The next thing of the thing chain after `t`, or the first thing for 0.
inline int32_t next_thing(qv_process* proc, int32_t t) {
    return t == 0 ? qv_obj::yourself : prop(proc, t, qv_prop::thing_chain);
}
// The things directly on a supporter (scanning every object id), directly in a
// container or room (walking its contents), and directly held and not worn by a
// person (0 for anything else).
int32_t count_on(qv_process* proc, int32_t supporter);
int32_t count_in(qv_process* proc, int32_t holder);
int32_t count_carried(qv_process* proc, int32_t person);

// ---- World changes -------------------------------------------------------------

inline void move_object(qv_process* proc, int32_t o, int32_t destination) {
    qv_fn_MoveObject(proc, o, destination, 0, 0);
}
inline void remove_from_play(qv_process* proc, int32_t o) { qv_fn_RemoveFromPlay(proc, o); }

// ---- Say: each marks the paragraph printed first -------------------------------

// paragraph_printed := 1 and the content-expected bit of paragraph_flags cleared.
inline void mark_paragraph_printed(qv_process* proc) { qv_say_step(proc); }
// A literal that runs on, and a literal ended by a new line.
inline void say_text(qv_process* proc, const char* text) { qv_say_literal(proc, text); }
void say_text_line(qv_process* proc, const char* text);
// The text value at `value` (a constant text, a text property's value).
void say_text_value(qv_process* proc, int32_t value);
// Response r (its text value), and the same ended by a new line.
void say_response(qv_process* proc, qv_response::value r);
void say_response_line(qv_process* proc, qv_response::value r);
// The text value `value` said with self set to object o for the saying.
void say_text_value_as(qv_process* proc, int32_t o, int32_t value);
// A literal in bold type, the paragraph marked around each style change.
void say_bold(qv_process* proc, const char* text);
void say_the(qv_process* proc, int32_t o);   // [the o]
void say_The(qv_process* proc, int32_t o);   // [The o]
void say_bare(qv_process* proc, int32_t o);  // [o]: no article
// [verb] of conjugation routine `conjugation_id`; [modal verb] with the routine of
// the verb following it (0 for none). Both for the regarded subject, story tense.
void say_verb(qv_process* proc, int32_t conjugation_id, int32_t form = -1);
void say_modal(qv_process* proc, int32_t modal_id, int32_t following_id, int32_t form = -1);
// A say-phrase routine (no arguments).
void say_phrase(qv_process* proc, int32_t id);
void say_we(qv_process* proc);        // [We]
void say_we_lower(qv_process* proc);  // [we]

// ---- Say keeping the paragraph flags: paragraph_printed := 1 alone -------------

void mark_printed_keeping_flags(qv_process* proc);
// The mark, the literal and a new line.
void say_line_keeping_flags(qv_process* proc, const char* text);

// ---- Print: nothing marked -----------------------------------------------------

inline void print_raw(qv_process* proc, const char* text) { qv_print_C_string(proc, text); }
inline void print_number(qv_process* proc, int32_t n) { qv_print_decimal(proc, n); }
inline void print_the(qv_process* proc, int32_t o) { qv_fn_DefArt(proc, o); }
inline void print_The(qv_process* proc, int32_t o) { qv_fn_CDefArt(proc, o); }
inline void print_a(qv_process* proc, int32_t o) { qv_fn_IndefArt(proc, o); }
// A value's printed name with no article (indefinite mode off for the printing).
inline void print_bare_name(qv_process* proc, int32_t value) { qv_print_bare_name(proc, value); }
// An object's short name alone.
inline void print_short_name(qv_process* proc, int32_t o) { qv_fn_PrintShortName(proc, o); }
// The text value at `value` (a response's value, a constant text).
inline void print_text_value(qv_process* proc, int32_t value) { qv_fn_TEXT_TY_Say(proc, value); }
// Text property p of object o, with self set to o for the printing.
void print_text_property(qv_process* proc, int32_t o, int32_t p);
// Response value `value` printed as its response routine prints it: noun and
// number_understood hold p1, second_noun p2 meanwhile.
void print_response_for(qv_process* proc, int32_t value, int32_t p1 = 0, int32_t p2 = 0);

// ---- Breaks and styles ---------------------------------------------------------

inline void new_line(qv_process* proc) { qv_print_char(proc, 10); }
// The line-break text.
inline void line_break(qv_process* proc) { qv_fn_say_line_break(proc); }
inline void divide_paragraph(qv_process* proc) { qv_fn_DivideParagraphPoint(proc); }
// The paragraph point, then a new line.
inline void paragraph_break(qv_process* proc) {
    divide_paragraph(proc);
    new_line(proc);
}
// [command clarification break]: a new line and the paragraph state reset.
void clarification_break(qv_process* proc);
inline void bold(qv_process* proc) { qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_BOLD); }
inline void roman(qv_process* proc) { qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_ROMAN); }
// A style set through the Glk call itself.
void set_glk_style(qv_process* proc, int32_t style);
inline void key_wait(qv_process* proc) { qv_fn_KeyPause(proc); }

// ---- Response texts ------------------------------------------------------------

// In response source mode: prints the quoted source and answers true.
bool in_source_mode(qv_process* proc, const char* source);
// A response text routine's body: the quoted source in source mode, else what
// `print` prints. 1.
int32_t response_text(qv_process* proc, const char* source, void (*print)(qv_process*));
// A response text routine whose text is one literal.
int32_t literal_response(qv_process* proc, const char* text);
// The body of a response routine: `values` holds the response values for letters A,
// B, ... in order. An upper-case letter prints the value (see print_response_for)
// and returns it, a lower-case letter returns it unprinted, any other letter 0.
int32_t response_routine(qv_process* proc, int32_t letter, int32_t p1, int32_t p2,
                         std::initializer_list<int32_t> values);
// [regarding o]
void regarding(qv_process* proc, int32_t o);
// The called values of a rule ("a container called the box").
inline void set_called(qv_process* proc, int32_t word, int32_t value) {
    qv_write_word(proc, qv_addr::called_variables, word, value);
}
inline int32_t called(qv_process* proc, int32_t word) { return qv_read_word(proc, qv_addr::called_variables, word); }

// ---- Tries ---------------------------------------------------------------------

// The player tries an action through all its stages.
void try_for_player(qv_process* proc, int32_t action, int32_t n = 0, int32_t s = 0);
// Tries an action silently: its report kept quiet, the paragraph state left as it
// was, marked completed when the tried action completed a paragraph.
void try_silently(qv_process* proc, int32_t requester, int32_t actor, int32_t action, int32_t n, int32_t s = 0);
inline void try_silently_for_actor(qv_process* proc, int32_t action, int32_t n) {
    try_silently(proc, 0, actor(proc), action, n);
}
inline void try_silently_for_player(qv_process* proc, int32_t action, int32_t n = 0, int32_t s = 0) {
    try_silently(proc, 0, player(proc), action, n, s);
}
// Who is told of an implicit taking off.
enum class told { player_only, every_actor };
// Takes off the worn noun first: 0 when the actor does not wear it; else response r
// said (to `who`), taking off tried silently, and 1 while the actor still wears it.
int32_t take_off_worn_noun(qv_process* proc, qv_response::value r, told who);

// ---- Past actions and score ----------------------------------------------------

// The past-action condition of the story's pattern n (qv_past::, from 0): the pattern holds, its count lies
// between low and high, and it has held during this turn.
bool past_action(qv_process* proc, int32_t n, int32_t low, int32_t high);
constexpr int32_t no_limit = 0x7fffffff;
inline void add_score(qv_process* proc, int32_t points) {
    set_var(proc, qv_var::score, var(proc, qv_var::score) + points);
}

// ---- Frames --------------------------------------------------------------------

// A rule routine around a body routine: keeps the block-value stack pointer and the
// phrase parameters.
int32_t with_body_frame(qv_process* proc, int32_t body_id);
// The shell of a rule with one text local: a scratch text on the block-value stack
// around the call of `kernel`.
int32_t text_local_shell(qv_process* proc, int32_t kernel);
// The scratch text of the innermost shell.
inline int32_t shell_text(qv_process* proc) { return var(proc, qv_var::block_value_stack_pointer); }
// Copies the constant text at `constant` into text property p of object o; in a
// shell, expanding it first into the scratch text if it is perishable.
void copy_text_property(qv_process* proc, int32_t o, int32_t p, int32_t constant);
void copy_text_property_in_shell(qv_process* proc, int32_t o, int32_t p, int32_t constant);

// ---- Machinery -----------------------------------------------------------------

// Calls routine `id` with up to the dispatcher's ten arguments.
int32_t call(qv_process* proc, int32_t id, std::initializer_list<int32_t> args);
inline int32_t follow(qv_process* proc, int32_t rulebook, int32_t parameter = 0, int32_t no_breaks = 0) {
    return qv_fn_FollowRulebook(proc, rulebook, parameter, no_breaks);
}
// The unavailable-operation notice, written straight to standard output.
void write_notice(qv_process* proc, const char* operation);

}  // namespace qv_kit
