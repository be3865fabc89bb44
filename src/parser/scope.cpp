// Scope: the walk of the object tree that finds what an actor can refer to, and
// what is done with each object met (matching words, calling a routine, testing
// for one object).
#include "language/adaptive_text.h"
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

bool is_object(qv_process* proc, int32_t o) { return qv_metaclass(proc, o) == qv_obj::metaclass_object; }

// Only supporters and containers get the scope action themselves at the top of a search; other
// domains, such as rooms, only have their contents searched.
bool holds_things(qv_process* proc, int32_t o) {
    return flag(proc, o, qv_prop::supporter) || flag(proc, o, qv_prop::container);
}

bool concealed(qv_process* proc, int32_t holder, int32_t o) { return qv_fn_TestConcealment(proc, holder, o) != 0; }

// Only a return of exactly 1 counts as see-through.
bool see_through(qv_process* proc, int32_t o) { return qv_fn_IsSeeThrough(proc, o) == 1; }

// An actor of 0 stands for the player.
int32_t actor_or_player(qv_process* proc, int32_t actor) { return actor != 0 ? actor : player(proc); }

// The object's own value of a property (not one its kind gives it): the word
// count of the value, 0 when the object holds none.
bool own_scope_additions(qv_process* proc, int32_t o, int32_t* first_word, int32_t* address, int32_t* words) {
    // Non-object values and objects with no value of their own for the property both give false,
    // and the out-parameters are left untouched.
    if (!qv_is_object_id(o)) return false;
    const int32_t a = qv_prop_addr(proc, 0, o, qv_prop::scope_additions);
    if (a == 0) return false;
    *address = a;
    *words = qv_prop_len(proc, 0, o, qv_prop::scope_additions) / 4;
    *first_word = *words > 0 ? qv_read_word(proc, a, 0) : 0;
    // The word count is the property's byte length divided by 4; an empty value gives 0 words and
    // a first word of 0.
    return true;
}

}  // namespace

// A domain1 of 0 searches nothing. A scope token routine runs first at stage 2, and if it returns
// nonzero it has supplied the whole scope, so the deciding-the-scope activity is skipped.
// Otherwise the normal walk runs inside that activity unless a for-rule of the activity returns
// nonzero. Always returns 1.
int32_t qv_ifn_SearchScope(qv_process* proc, int32_t domain1, int32_t domain2, int32_t context) {
    if (domain1 == 0) return 1;
    const int32_t routine = var(proc, qv_var::scope_token_routine);
    if (routine != 0) {
        set_var(proc, qv_var::scope_pass, 2);
        if (var(proc, qv_var::parser_trace_level) >= 3) {
            print_raw(proc, "  [Scope routine called at stage 2]");
            new_line(proc);
        }
        if (qv_call_0(proc, routine) != 0) return 1;
    }
    const int32_t actor = var(proc, qv_var::actor);
    qv_fn_BeginActivity(proc, qv_activity::deciding_the_scope, actor);
    if (qv_fn_ForActivity(proc, qv_activity::deciding_the_scope, actor) == 0) {
        bool walk = true;
        if (var(proc, qv_var::scope_reason) == qv_world::scope_parsing) {
            const int32_t ahead = var(proc, qv_var::lookahead_object);
            // For a multiinside token with a lookahead object, only that object's contents are
            // searched, and only when it is see-through; a lookahead of 0 puts nothing in scope.
            // The normal walk is skipped in both cases.
            if (context == kTokenMultiinside && ahead != -1) {
                if (ahead != 0 && see_through(proc, ahead)) qv_fn_ScopeWithin(proc, ahead, 0, kTokenMultiinside);
                walk = false;
            } else if (context != kTokenCreature && var(proc, qv_var::indefinite_mode) == 0 &&
                       domain1 == var(proc, qv_var::actor_location)) {
                qv_fn_ScopeWithin(proc, qv_obj::compass, 0, 0);
            }
        }
        if (walk) {
            if (holds_things(proc, domain1)) qv_fn_DoScopeAction(proc, domain1);
            // domain2 is passed as the no-search object, so its contents are not walked here and
            // then walked again below.
            qv_fn_ScopeWithin(proc, domain1, domain2, context);
            if (domain2 != 0) {
                if (holds_things(proc, domain2)) qv_fn_DoScopeAction(proc, domain2);
                qv_fn_ScopeWithin(proc, domain2, 0, context);
            }
        }
        // In darkness the actor and, if it is a supporter or container, the actor's parent join
        // scope. Each is passed as its own no-search object, so the child walk in
        // DoScopeActionAndRecurse is skipped for them, while components and scope additions are
        // still visited.
        if (domain1 == qv_obj::darkness || domain2 == qv_obj::darkness) {
            const int32_t now_actor = var(proc, qv_var::actor);
            qv_fn_DoScopeActionAndRecurse(proc, now_actor, now_actor, context);
            const int32_t p = qv_parent(proc, now_actor);
            if (p != 0 && holds_things(proc, p)) qv_fn_DoScopeActionAndRecurse(proc, p, p, context);
        }
    }
    // EndActivity runs on every path after BeginActivity, including when a for-rule replaced the
    // walk.
    qv_fn_EndActivity(proc, qv_activity::deciding_the_scope, actor);
    return 1;
}

// Puts the children of domain in scope, but not domain itself; a domain that is not an object is
// ignored.
int32_t qv_ifn_ScopeWithin(qv_process* proc, int32_t domain, int32_t nosearch, int32_t context) {
    if (!is_object(proc, domain)) return 1;
    for (int32_t c = qv_child(proc, domain); c != 0;) {
        // The next sibling is read before the child is processed, so the loop follows the sibling
        // chain as it stood even if processing changes the child's links.
        const int32_t next = qv_sibling(proc, c);
        // Things directly held by the current actor are never hidden by concealment.
        if (domain == actor(proc) || !concealed(proc, domain, c))
            qv_fn_DoScopeActionAndRecurse(proc, c, nosearch, context);
        c = next;
    }
    return 1;
}

// The object itself is always acted on. Its children are searched only when it is not the
// no-search object, is positive, and is a room, a person or see-through. Components are visited
// whatever the object's kind, subject to concealment, and with no-search 0, so their own contents
// can be searched.
int32_t qv_ifn_DoScopeActionAndRecurse(qv_process* proc, int32_t domain, int32_t nosearch, int32_t context) {
    qv_fn_DoScopeAction(proc, domain);
    if (domain != nosearch && domain > 0 &&
        (is_a(proc, domain, qv_class::room) || is_a(proc, domain, qv_class::person) || see_through(proc, domain))) {
        for (int32_t c = qv_child(proc, domain); c != 0;) {
            const int32_t next = qv_sibling(proc, c);
            if (domain == actor(proc) || !concealed(proc, domain, c))
                qv_fn_DoScopeActionAndRecurse(proc, c, nosearch, context);
            c = next;
        }
    }
    if (qv_provides(proc, domain, qv_prop::component_child) != 0) {
        for (int32_t d = prop(proc, domain, qv_prop::component_child); d != 0;) {
            const int32_t next = prop(proc, d, qv_prop::component_sibling);
            if (domain == actor(proc) || !concealed(proc, domain, d))
                qv_fn_DoScopeActionAndRecurse(proc, d, 0, context);
            d = next;
        }
    }
    int32_t first = 0;
    int32_t address = 0;
    int32_t words = 0;
    if (own_scope_additions(proc, domain, &first, &address, &words)) {
        // A first word at or above QV_FIRST_ROUTINE is taken as a routine. It runs with the
        // add-to-scope mode set to context + 2, so each AddToScope call it makes recurses with
        // this context; the mode goes back to 0 afterwards. Otherwise the value is a list of
        // objects, and 0 entries are skipped.
        if (first > QV_FIRST_ROUTINE - 1) {
            set_var(proc, qv_var::add_to_scope_mode, context + 2);
            qv_fn_RunRoutines(proc, domain, qv_prop::scope_additions);
            set_var(proc, qv_var::add_to_scope_mode, 0);
        } else {
            for (int32_t i = 0; i < words; ++i) {
                const int32_t e = qv_read_word(proc, address, i);
                if (e != 0) qv_fn_DoScopeActionAndRecurse(proc, e, 0, context);
            }
        }
    }
    return 1;
}

int32_t qv_ifn_DoScopeAction(qv_process* proc, int32_t item) {
    // At trace level 6 or above, each object met is printed with the current scope reason, the
    // parameter and the found flag.
    if (var(proc, qv_var::parser_trace_level) >= 6) {
        print_raw(proc, "[DSA on ");
        print_the(proc, item);
        print_raw(proc, " with reason = ");
        print_number(proc, var(proc, qv_var::scope_reason));
        print_raw(proc, " p1 = ");
        print_number(proc, var(proc, qv_var::scope_parameter));
        print_raw(proc, " p2 = ");
        print_number(proc, var(proc, qv_var::scope_found));
        print_raw(proc, "]");
        new_line(proc);
    }
    const int32_t parameter = var(proc, qv_var::scope_parameter);
    const int32_t reason = var(proc, qv_var::scope_reason);
    // Parsing and talking match the command's words against the item; looping calls the parameter
    // with the item, but only when the parameter is a routine; testing sets the found flag when
    // the item is the object being tested. Any other reason does nothing.
    switch (reason) {
        case qv_world::scope_parsing:
        case qv_world::scope_talking: qv_fn_MatchTextAgainstObject(proc, item); break;
        case qv_world::scope_looping:
            if (qv_metaclass(proc, parameter) == qv_obj::metaclass_routine) qv_call_1(proc, parameter, item);
            break;
        case qv_world::scope_testing:
            if (item == parameter) set_var(proc, qv_var::scope_found, 1);
            break;
        default: break;
    }
    // The reason and parameter read before the action are written back, so whatever the matcher or
    // the looping routine leaves in them does not carry into the rest of the walk.
    set_var(proc, qv_var::scope_reason, reason);
    set_var(proc, qv_var::scope_parameter, parameter);
    return 1;
}

// Saves seven scope globals, runs a testing search from the actor's scope ceiling, then restores
// all seven, so it can be called in the middle of another search. Returns the found flag: 1 when
// the object was met, else 0.
int32_t qv_ifn_TestScope(qv_process* proc, int32_t object, int32_t actor) {
    const int32_t saved[] = {var(proc, qv_var::actor),          var(proc, qv_var::scope_parameter),
                             var(proc, qv_var::scope_found),    var(proc, qv_var::scope_pass),
                             var(proc, qv_var::actor_location), var(proc, qv_var::scope_token_routine),
                             var(proc, qv_var::scope_reason)};
    actor = actor_or_player(proc, actor);
    set_var(proc, qv_var::scope_parameter, object);
    set_var(proc, qv_var::scope_found, 0);
    set_var(proc, qv_var::scope_pass, 0);
    // Clearing the scope token routine stops a grammar token's routine from taking over the search
    // at stage 2.
    set_var(proc, qv_var::scope_token_routine, 0);
    set_var(proc, qv_var::scope_reason, qv_world::scope_testing);
    set_var(proc, qv_var::actor, actor);
    set_var(proc, qv_var::actor_location, qv_fn_ScopeCeiling(proc, actor));
    // The actor is domain2, so the actor's own contents are searched even when the scope ceiling's
    // walk does not reach them.
    qv_fn_SearchScope(proc, var(proc, qv_var::actor_location), actor, 0);
    const int32_t found = var(proc, qv_var::scope_found);
    set_var(proc, qv_var::actor, saved[0]);
    set_var(proc, qv_var::scope_parameter, saved[1]);
    set_var(proc, qv_var::scope_found, saved[2]);
    set_var(proc, qv_var::scope_pass, saved[3]);
    set_var(proc, qv_var::actor_location, saved[4]);
    set_var(proc, qv_var::scope_token_routine, saved[5]);
    set_var(proc, qv_var::scope_reason, saved[6]);
    return found;
}

// Calls routine once for each object met in the actor's scope, using the looping reason. Only the
// parameter, reason, actor and actor location are saved and restored. Always returns 1.
int32_t qv_ifn_LoopOverScope(qv_process* proc, int32_t routine, int32_t actor) {
    const int32_t parameter = var(proc, qv_var::scope_parameter);
    const int32_t reason = var(proc, qv_var::scope_reason);
    const int32_t saved_actor = var(proc, qv_var::actor);
    const int32_t location = var(proc, qv_var::actor_location);
    actor = actor_or_player(proc, actor);
    set_var(proc, qv_var::scope_parameter, routine);
    set_var(proc, qv_var::actor, actor);
    set_var(proc, qv_var::actor_location, qv_fn_ScopeCeiling(proc, actor));
    set_var(proc, qv_var::scope_reason, qv_world::scope_looping);
    qv_fn_SearchScope(proc, var(proc, qv_var::actor_location), actor, 0);
    set_var(proc, qv_var::scope_parameter, parameter);
    set_var(proc, qv_var::scope_reason, reason);
    set_var(proc, qv_var::actor, saved_actor);
    set_var(proc, qv_var::actor_location, location);
    return 1;
}

int32_t qv_ifn_PlaceInScope(qv_process* proc, int32_t object, int32_t only_that) {
    const int32_t cursor = var(proc, qv_var::word_cursor);
    // The word cursor is moved to the start of the current match while the object is acted on,
    // then put back.
    set_var(proc, qv_var::word_cursor, var(proc, qv_var::match_start));
    // A nonzero only_that puts the object alone in scope; otherwise its contents are searched as
    // well.
    if (only_that != 0)
        qv_fn_DoScopeAction(proc, object);
    else
        qv_fn_DoScopeActionAndRecurse(proc, object, 0, 0);
    set_var(proc, qv_var::word_cursor, cursor);
    return 1;
}

// A mode of 2 or more is set by DoScopeActionAndRecurse while scope-addition routines run, and it
// stores the walk's context plus 2; for example, context 0 gives mode 2 and a recursion with
// context 0. Mode 1 instead only records whether the object is lit or holds a light source. Mode 0
// does nothing.
int32_t qv_ifn_AddToScope(qv_process* proc, int32_t object) {
    const int32_t mode = var(proc, qv_var::add_to_scope_mode);
    if (mode >= 2) qv_fn_DoScopeActionAndRecurse(proc, object, 0, mode - 2);
    if (mode == 1 && object != 0) {
        if (flag(proc, object, qv_prop::lighted) || qv_fn_HasLightSource(proc, object) == 1)
            set_var(proc, qv_var::light_found, 1);
    }
    return 1;
}
