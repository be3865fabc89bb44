// The common steps of the standard-action rules of locking to sleeping and their
// report forms.
#include "actions/actions_rule_form.h"

#include "io/print.h"
#include "language/adaptive_text.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "rules/rules_support.h"
#include "qv_names.h"
#include "language/trace_reasons.h"

namespace qv_rule_form {

namespace {

// Each trace line goes through qv_fn_DB_Rule with 0 as its third argument; only the reason
// differs.
void trace(qv_process* proc, int32_t rule, int32_t reason) { qv_fn_DB_Rule(proc, rule, 0, reason); }

}  // namespace

int32_t property(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p); }

bool provides(qv_process* proc, int32_t o, int32_t p) {
    return qv_fn_ProvidesProperty(proc, qv_kind::object, o, p, 0) != 0;
}

bool of_class(qv_process* proc, int32_t o, int32_t c) { return qv_ofclass(proc, o, c) != 0; }

int32_t holder_of(qv_process* proc, int32_t o) { return qv_fn_HolderOf(proc, o); }
int32_t wearer_of(qv_process* proc, int32_t o) { return qv_fn_WearerOf(proc, o); }

// Printed at any tracing level from 1 up, while the does-not-apply line needs level 2 or more.
void trace_applies(qv_process* proc, int32_t rule) {
    if (var(proc, qv_var::rule_tracing_level) != 0) trace(proc, rule, qv_trace::applies);
}

void trace_does_not_apply(qv_process* proc, int32_t rule) {
    if (var(proc, qv_var::rule_tracing_level) > 1) trace(proc, rule, qv_trace::wrong_action);
}

bool applies(qv_process* proc, int32_t rule, noun_test test) {
    const int32_t level = var(proc, qv_var::rule_tracing_level);
    // A rule applies only when action_requester is 0. noun_test::thing also requires the noun to
    // be of class thing, and that is checked only if the first test passed.
    bool ok = var(proc, qv_var::action_requester) == 0;
    if (ok && test == noun_test::thing) ok = of_class(proc, noun(proc), qv_class::thing);
    if (!ok) {
        if (level > 1) trace(proc, rule, qv_trace::wrong_action);
        return false;
    }
    // self is set only on success, so a failed test leaves the previous self unchanged.
    set_var(proc, qv_var::self, noun(proc));
    if (level != 0) trace(proc, rule, qv_trace::applies);
    return true;
}

void mark_paragraph(qv_process* proc) { qv_say_step(proc); }

int32_t refuse(qv_process* proc, qv_response::value r, bool reset_subject) {
    // Another actor gets no text but the same result, 1, that the player gets.
    if (!actor_is_player(proc)) return 1;
    if (reset_subject) set_var(proc, qv_var::regarding_object, 0);
    say_response_line(proc, r);
    return 1;
}

int32_t run_check(qv_process* proc, const check_rule& rule) {
    if (!applies(proc, rule.fid, rule.test)) return 0;
    if (!rule.refuses(proc)) return 0;
    return refuse(proc, rule.response, rule.reset_subject);
}

int32_t run_report(qv_process* proc, const report_rule& rule) {
    if (!applies(proc, rule.fid, rule.test)) return 0;
    const bool silent = var(proc, qv_var::keep_silent) != 0;
    // every_actor prints A for anyone unless keep_silent is set, and it returns before the player
    // branch, so reset_subject has no effect for this form.
    if (rule.form == report_form::every_actor) {
        if (!silent) say_response_line(proc, rule.response);
        return 0;
    }
    if (actor_is_player(proc)) {
        if (silent) return 0;
        if (rule.reset_subject) set_var(proc, qv_var::regarding_object, 0);
        say_response_line(proc, rule.response);
        return 0;
    }
    // keep_silent is not read for other actors. player_or_visible prints only if the actor is
    // visible, while player_or_other prints for every actor. The text is qv_response_after(A),
    // which the header calls B.
    if (rule.form == report_form::player_or_visible && qv_fn_thing_is_visible(proc, actor(proc)) == 0) return 0;
    say_response_line(proc, qv_response_after(rule.response));
    return 0;
}

int32_t run_blocked_report(qv_process* proc, int32_t fid, qv_response::value response) {
    // Requested actions and non-thing nouns return 0. Otherwise the regarding object is cleared
    // and 1 is returned for any actor.
    if (!applies(proc, fid, noun_test::thing)) return 0;
    return refuse(proc, response, true);
}

int32_t implicitly_take_off(qv_process* proc, qv_response::value response) {
    if (wearer_of(proc, noun(proc)) != actor(proc)) return 0;
    say_response(proc, response);
    qv_rules::try_silently(proc, 0, actor(proc), qv_action::taking_off, noun(proc));
    // Rechecks the wearer after the silent attempt. If the actor still wears the noun, the taking
    // off failed and the result is 1.
    return wearer_of(proc, noun(proc)) == actor(proc) ? 1 : 0;
}

int32_t count_carried(qv_process* proc, int32_t holder) {
    // For example, a person holding a lamp and wearing a coat, both things, gives 1. A holder that
    // is 0 or not a person gives 0.
    if (holder == 0 || !of_class(proc, holder, qv_class::person)) return 0;
    int32_t count = 0;
    // Slot 0 is skipped. Only objects whose direct parent is the holder count, so things inside a
    // held container are not counted.
    for (int32_t i = 1; i < QV_OBJECT_SLOTS; ++i) {
        if (qv_metaclass(proc, i) != qv_obj::metaclass_object) continue;
        if (qv_parent(proc, i) != holder) continue;
        if (property(proc, i, qv_prop::worn) != 0) continue;
        if (of_class(proc, i, qv_class::thing)) ++count;
    }
    return count;
}

}  // namespace qv_rule_form
