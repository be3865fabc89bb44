// Opening and closing doors and containers, and the listing of what an opened
// opaque container reveals.
#include "rules/rule_kit.h"

#include "io/print.h"
#include "runtime/objects.h"
#include "qv_names.h"
#include "language/list_writer.h"

using namespace qv_kit;

namespace {

// The list writer's style for what an opening reveals: an English sentence, terse,
// leaving out what is concealed from lists.
constexpr int32_t kRevealListStyle = qv_ls::sentence | qv_ls::terse | qv_ls::conceal;

// A noun is openable only if it both provides openable and holds a nonzero value, the same shape
// as the lock test used for locking.
bool not_openable(qv_process* proc) {
    const int32_t n = noun(proc);
    return !(provides(proc, n, qv_prop::openable) && prop(proc, n, qv_prop::openable) != 0);
}

// A noun is locked shut if it provides lockable and its locked value is nonzero; the value of
// lockable itself is not read here.
bool locked_shut(qv_process* proc) {
    const int32_t n = noun(proc);
    return provides(proc, n, qv_prop::lockable) && prop(proc, n, qv_prop::locked) != 0;
}

bool already_open(qv_process* proc) { return prop(proc, noun(proc), qv_prop::open) != 0; }
bool already_closed(qv_process* proc) { return prop(proc, noun(proc), qv_prop::open) == 0; }

// Both opening (value 1) and closing (value 0) use this helper. A zero noun, or a failed actor
// test, leaves the open state untouched.
void set_open(qv_process* proc, int32_t rule, int32_t value) {
    if (!for_any_actor(proc, rule, noun_test::none)) return;
    if (noun(proc) != 0) set_prop(proc, noun(proc), qv_prop::open, value);
}

// The standard reports of opening and closing: A for the player unless silent, B for
// another actor the player can see, C otherwise.
int32_t report_open_state(qv_process* proc, int32_t rule, qv_response::value response) {
    // The response is A or one of the two after it. For a silent player nothing is printed. A
    // non-player actor the player can see moves one step on, and an unseen one moves two. For
    // example, closing by an unseen actor starts from standard_report_closing_rule_A and steps
    // twice, to the text that mentions only the noun closing.
    if (!for_any_actor(proc, rule, noun_test::none)) return 0;
    qv_response::value n = response;
    if (actor_is_player(proc)) {
        if (var(proc, qv_var::keep_silent) != 0) return 0;
    } else if (qv_fn_TestVisibility(proc, player(proc), actor(proc)) != 0) {
        n = qv_response_after(response);
    } else {
        n = qv_response_after(qv_response_after(response));
    }
    say_response_line(proc, n);
    return 0;
}

}  // namespace

int32_t qv_ifn_cant_open_unless_openable_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_open_unless_openable_rule, noun_test::none, not_openable,
                            qv_response::cant_open_unless_openable_rule_A, false});
}
int32_t qv_ifn_cant_open_whats_locked_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_open_whats_locked_rule, noun_test::none, locked_shut,
                            qv_response::cant_open_whats_locked_rule_A, false});
}
int32_t qv_ifn_cant_open_whats_already_open_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_open_whats_already_open_rule, noun_test::none, already_open,
                            qv_response::cant_open_whats_already_open_rule_A, false});
}

int32_t qv_ifn_standard_opening_rule(qv_process* proc) {
    set_open(proc, qv_id_standard_opening_rule, 1);
    return 0;
}

// Reveal any newly visible interior.
int32_t qv_ifn_reveal_any_newly_visible_interior_rule(qv_process* proc) {
    const int32_t n = noun(proc);
    // Enterable nouns are skipped before the actor test is even made.
    if (n != 0 && prop(proc, n, qv_prop::enterable) != 0) return 0;
    if (!for_any_actor(proc, qv_id_reveal_any_newly_visible_interior_rule, noun_test::none)) return 0;
    if (!actor_is_player(proc)) return 0;
    if (!is_a(proc, n, qv_class::container)) return 0;
    // A container that is not opaque is skipped, because its contents were already in view and
    // nothing new is revealed.
    if (qv_fn_object_is_opaque(proc, n) == 0) return 0;
    const int32_t first = qv_child(proc, n);
    if (first == 0) return 0;
    // If the actor is somewhere inside the noun, no contents are listed.
    if (qv_fn_IndirectlyContains(proc, n, actor(proc)) != 0) return 0;
    // Under keep_silent nothing is printed, but the rule still returns 1, just as it does after
    // printing.
    if (var(proc, qv_var::keep_silent) != 0) return 1;
    say_response(proc, qv_response::reveal_any_newly_visible_interior_rule_A);
    // Listing starts from the first child, so it covers the container's direct contents in the
    // style kRevealListStyle sets.
    qv_fn_WriteListFrom(proc, first, kRevealListStyle, 0, 0, 0);
    mark_paragraph_printed(proc);
    // The response text ends in the word revealing and has no full stop, so the period and newline
    // are printed here, after the list.
    print_raw(proc, ".");
    print_raw(proc, "\n");
    return 1;
}

int32_t qv_ifn_standard_report_opening_rule(qv_process* proc) {
    return report_open_state(proc, qv_id_standard_report_opening_rule, qv_response::standard_report_opening_rule_A);
}

int32_t qv_ifn_cant_close_unless_openable_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_close_unless_openable_rule, noun_test::none, not_openable,
                            qv_response::cant_close_unless_openable_rule_A, false});
}
int32_t qv_ifn_cant_close_whats_already_closed_rule(qv_process* proc) {
    return run_check(proc, {qv_id_cant_close_whats_already_closed_rule, noun_test::none, already_closed,
                            qv_response::cant_close_whats_already_closed_rule_A, false});
}

int32_t qv_ifn_standard_closing_rule(qv_process* proc) {
    set_open(proc, qv_id_standard_closing_rule, 0);
    return 0;
}

int32_t qv_ifn_standard_report_closing_rule(qv_process* proc) {
    return report_open_state(proc, qv_id_standard_report_closing_rule, qv_response::standard_report_closing_rule_A);
}
