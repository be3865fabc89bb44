// Entering: finding what to enter, the entering rules, passing through the
// barriers between the actor and the thing entered, and their responses.
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "language/responses.h"

using namespace qv_kit;

namespace {

// An announcement of the barrier rule, naming word 1 of the called values.
void announce(qv_process* proc, qv_response::value n, int32_t common, int32_t named) {
    // The paragraph is marked as printed before the announcement, and the called values are set
    // before the text prints, because the response text reads them.
    mark_paragraph_printed(proc);
    // Slot 0 holds the common holder and slot 1 the thing being left or entered; parenthesis
    // prints called slot 1 after its opening words.
    set_called(proc, 0, common);
    set_called(proc, 1, named);
    print_text_value(proc, n);
}

// "(<opening>[the named])[command clarification break]"
int32_t parenthesis(qv_process* proc, const char* source, const char* opening) {
    // In source mode the response text is not printed; it returns 1 either way.
    if (in_source_mode(proc, source)) return 1;
    say_text(proc, opening);
    say_the(proc, called(proc, 1));
    say_text(proc, ")");
    clarification_break(proc);
    return 1;
}

}  // namespace

// ---- Finding what to enter ----

// The find what to enter rule.
int32_t qv_ifn_find_what_to_enter_rule(qv_process* proc) {
    // The rule goes on only when applies accepts it for the player's entering action; otherwise it
    // returns 0 and leaves the noun alone.
    if (!applies(proc, qv_id_find_what_to_enter_rule, players_action(proc, qv_action::entering),
                 qv_trace::wrong_context))
        return 0;
    // If no enterable thing is found, the noun stays unset and the rule returns 0.
    if (qv_fn_find_enterable_thing_in_location(proc) == 0) return 0;
    // The finder leaves its match in called slot 0, and that match becomes the noun.
    set_var(proc, qv_var::noun, called(proc, 0));
    return succeed(proc);
}

// The first enterable thing directly in the player's room.
int32_t qv_ifn_find_enterable_thing_in_location(qv_process* proc) {
    // Only the direct contents of the location are scanned, in next_in order, so an enterable
    // thing inside another thing is never chosen.
    const int32_t room = var(proc, qv_var::location);
    for (int32_t o = next_in(proc, room, 0); o != 0; o = next_in(proc, room, o)) {
        if (is_thing_object(proc, o) && flag(proc, o, qv_prop::enterable)) {
            set_called(proc, 0, o);
            return 1;
        }
    }
    // Returns 0 when nothing matches, and called slot 0 is left unchanged.
    return 0;
}

// ---- Entering ----

// The convert enter door into go rule.
int32_t qv_ifn_convert_enter_door_into_go_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_convert_enter_door_into_go_rule)) return 0;
    if (!is_a(proc, noun(proc), qv_class::door)) return 0;
    // Entering a door becomes going, with the door as the noun.
    return qv_fn_GVS_Convert(proc, qv_action::going, noun(proc), 0);
}

// The convert enter compass direction into go rule.
int32_t qv_ifn_convert_enter_direction_to_go_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_convert_enter_direction_to_go_rule)) return 0;
    if (!is_a(proc, noun(proc), qv_class::direction)) return 0;
    // Entering a direction becomes going in that direction, so "enter north" goes north.
    return qv_fn_GVS_Convert(proc, qv_action::going, noun(proc), 0);
}

// The can't enter what's already entered rule.
int32_t qv_ifn_cant_enter_whats_already_entered_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_enter_whats_already_entered_rule)) return 0;
    // An actor entering itself is left to the later rules.
    if (actor(proc) == noun(proc)) return 0;
    // If the common ancestor of actor and noun is the noun, the noun already holds the actor,
    // directly or at some depth. For example, with the actor in a box on a bed and the noun the
    // bed, the ancestor is the bed, so the action is refused.
    const int32_t common = common_ancestor(proc, actor(proc), noun(proc));
    if (common != noun(proc)) return 0;
    // Other actors are refused silently; only the player sees text, and the result is 1 in both
    // cases.
    if (!actor_is_player(proc)) return 1;
    set_called(proc, 0, common);
    // Response A is for supporters and B for everything else.
    say_response_line(proc, is_a(proc, noun(proc), qv_class::supporter)
                                ? qv_response::cant_enter_whats_already_entered_rule_A
                                : qv_response::cant_enter_whats_already_entered_rule_B);
    return 1;
}

// The can't enter what's not enterable rule.
int32_t qv_ifn_cant_enter_whats_not_enterable_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_enter_whats_not_enterable_rule)) return 0;
    if (flag(proc, noun(proc), qv_prop::enterable)) return 0;
    if (!actor_is_player(proc)) return 1;
    // The command snippet is tested against the three grammar topics in order, and the first match
    // picks response A, B or C. If none matches, response D is used.
    const int32_t topics[3] = {qv_id_Consult_Grammar6, qv_id_Consult_Grammar7, qv_id_Consult_Grammar8};
    const qv_response::value answers[3] = {qv_response::cant_enter_whats_not_enterable_rule_A,
                                           qv_response::cant_enter_whats_not_enterable_rule_B,
                                           qv_response::cant_enter_whats_not_enterable_rule_C};
    qv_response::value response = qv_response::cant_enter_whats_not_enterable_rule_D;
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t found = qv_fn_SnippetIncludes(proc, topics[k], var(proc, qv_var::command_snippet));
        // matched_snippet is written on each pass, so after the loop it holds the matching snippet
        // or 0.
        set_var(proc, qv_var::matched_snippet, found);
        if (found != 0) {
            response = answers[k];
            break;
        }
    }
    say_response_line(proc, response);
    return 1;
}

// The can't enter closed containers rule.
int32_t qv_ifn_cant_enter_closed_containers_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_enter_closed_containers_rule)) return 0;
    const int32_t n = noun(proc);
    // The rule refuses only when the noun is a nonzero container that is closed.
    if (!is_a(proc, n, qv_class::container) || n == 0 || flag(proc, n, qv_prop::open)) return 0;
    return refuse_with_response(proc, qv_response::cant_enter_closed_containers_rule_A);
}

// The can't enter if this exceeds carrying capacity rule.
int32_t qv_ifn_cant_enter_past_capacity_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_enter_past_capacity_rule)) return 0;
    const int32_t n = noun(proc);
    // A noun with no carrying_capacity property has no limit to check.
    if (!provides(proc, n, qv_prop::carrying_capacity)) return 0;
    int32_t count = 0;
    bool supporter = false;
    // Supporter is tested first, so a thing that is both supporter and container is counted by
    // what is on it.
    if (is_a(proc, n, qv_class::supporter)) {
        count = qv_fn_count_things_on_noun_for_entering(proc);
        supporter = true;
    } else if (is_a(proc, n, qv_class::container)) {
        count = qv_fn_count_things_in_noun_for_entering(proc);
    } else {
        return 0;
    }
    // The count must be strictly below capacity. With capacity 2 and two things already on or in
    // the noun, 2 < 2 fails, and entering is refused.
    if (count < checked_prop(proc, n, qv_prop::carrying_capacity)) return 0;
    if (!actor_is_player(proc)) return 1;
    // regarding_object is cleared before the response prints.
    set_var(proc, qv_var::regarding_object, 0);
    say_response_line(
        proc, supporter ? qv_response::cant_enter_past_capacity_rule_A : qv_response::cant_enter_past_capacity_rule_B);
    return 1;
}

int32_t qv_ifn_count_things_on_noun_for_entering(qv_process* proc) { return count_on(proc, noun(proc)); }
int32_t qv_ifn_count_things_in_noun_for_entering(qv_process* proc) { return count_in(proc, noun(proc)); }

// The can't enter something carried rule.
int32_t qv_ifn_cant_enter_something_carried_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_enter_something_carried_rule)) return 0;
    // A common ancestor equal to the actor means the actor holds the noun, either directly or
    // inside something it carries.
    const int32_t common = common_ancestor(proc, actor(proc), noun(proc));
    if (common != actor(proc)) return 0;
    if (!actor_is_player(proc)) return 1;
    set_called(proc, 0, common);
    say_response_line(proc, qv_response::cant_enter_something_carried_rule_A);
    return 1;
}

// The implicitly pass through other barriers rule.
int32_t qv_ifn_implicitly_pass_other_barriers_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_implicitly_pass_other_barriers_rule)) return 0;
    // When actor and noun share a holder, there is no barrier to pass.
    if (holder_of(proc, actor(proc)) == holder_of(proc, noun(proc))) return 0;
    const int32_t common = common_ancestor(proc, actor(proc), noun(proc));

    // Climb out to the common holder.
    while (holder_of(proc, actor(proc)) != common) {
        const int32_t home = holder_of(proc, actor(proc));
        // Response A ("getting off") is used for a supporter or animal holder, and B ("getting out
        // of") for anything else.
        if (actor_is_player(proc))
            announce(proc,
                     is_a(proc, home, qv_class::supporter) || is_a(proc, home, qv_class::animal)
                         ? qv_response::implicitly_pass_other_barriers_rule_A
                         : qv_response::implicitly_pass_other_barriers_rule_B,
                     common, home);
        try_silently_for_actor(proc, qv_action::exiting, 0);
        // If the holder is unchanged, the exit failed. Returning 1 here stops the action and keeps
        // the loop from spinning forever.
        if (holder_of(proc, actor(proc)) == home) return 1;
    }
    // If climbing out left the actor directly in the noun, it returns 1, because the entering is
    // already done.
    if (holder_of(proc, actor(proc)) == noun(proc)) return 1;
    // If actor and noun now share a holder, the later rules can enter the noun directly.
    if (holder_of(proc, actor(proc)) == holder_of(proc, noun(proc))) return 0;

    // Climb in: the outermost thing around the noun that lies in the common holder.
    int32_t target = holder_of(proc, noun(proc));
    // When the noun's holder is the thing it is part of, the search starts one level further out.
    if (target == part_of(proc, noun(proc))) target = holder_of(proc, target);
    for (;;) {
        // If the search reaches a non-thing before finding a thing whose holder is the common
        // ancestor, there is nothing to climb into, so it returns 0.
        if (!is_a(proc, target, qv_class::thing)) return 0;
        if (holder_of(proc, target) == common) break;
        target = holder_of(proc, target);
    }
    if (actor_is_player(proc)) {
        // Response C is for a supporter, D for a container and E for anything else; each matches
        // one parenthesis opening below.
        const qv_response::value n =
            is_a(proc, target, qv_class::supporter)   ? qv_response::implicitly_pass_other_barriers_rule_C
            : is_a(proc, target, qv_class::container) ? qv_response::implicitly_pass_other_barriers_rule_D
                                                      : qv_response::implicitly_pass_other_barriers_rule_E;
        announce(proc, n, common, target);
    }
    try_silently_for_actor(proc, qv_action::entering, target);
    // If entering the outer thing failed, it returns 1 and stops.
    if (holder_of(proc, actor(proc)) != target) return 1;
    // Entering the noun is tried again from inside the target. This rule then runs again for the
    // next level until the actor and the noun share a holder.
    return qv_fn_GVS_Convert(proc, qv_action::entering, noun(proc), 0);
}

// The standard entering rule.
int32_t qv_ifn_standard_entering_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_entering_rule)) return 0;
    // The actor is moved straight into the noun. The earlier check rules must already have refused
    // any case that should not happen.
    qv_move(proc, actor(proc), noun(proc));
    return 0;
}

// The standard report entering rule.
int32_t qv_ifn_standard_report_entering_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_report_entering_rule)) return 0;
    if (actor_is_player(proc)) {
        // keep_silent only hushes the player's report; other actors are always reported.
        if (var(proc, qv_var::keep_silent) != 0) return 0;
        say_response_line(proc, is_a(proc, noun(proc), qv_class::supporter)
                                    ? qv_response::standard_report_entering_rule_A
                                    : qv_response::standard_report_entering_rule_B);
    } else {
        // For other actors the choice turns on container, not supporter, so a supporter gets
        // response D.
        say_response_line(proc, is_a(proc, noun(proc), qv_class::container)
                                    ? qv_response::standard_report_entering_rule_C
                                    : qv_response::standard_report_entering_rule_D);
    }
    return 0;
}

// The describe contents entered into rule.
int32_t qv_ifn_describe_contents_entered_into_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_describe_contents_entered_into_rule)) return 0;
    // Only for the player, the locale description of the noun is printed, listing what it
    // contains.
    if (actor_is_player(proc)) qv_fn_CarryOutActivity(proc, qv_activity::printing_the_locale_description, noun(proc));
    return 0;
}

int32_t qv_ifn_cant_enter_closed_containers_rule_response_a_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::cant_enter_closed_containers_rule_A))) return 1;
    say_we(proc);
    say_text(proc, " ");
    // Prints the modal "can't" together with "get", conjugated for the current story tense and
    // viewpoint.
    say_modal(proc, qv_id_cant_conjugation, qv_id_get_conjugation);
    say_text(proc, " into the closed ");
    // The noun is printed without an article, because the text already supplies "the closed".
    say_bare(proc, noun(proc));
    say_text(proc, ".");
    return 1;
}
int32_t qv_ifn_implicitly_pass_other_barriers_rule_response_a_text(qv_process* proc) {
    // Used when the actor climbs off a supporter or an animal.
    return parenthesis(proc, qv_response_source(qv_response::implicitly_pass_other_barriers_rule_A), "(getting off ");
}
int32_t qv_ifn_implicitly_pass_other_barriers_rule_response_b_text(qv_process* proc) {
    // Used when the actor climbs out of a holder that is neither a supporter nor an animal.
    return parenthesis(proc, qv_response_source(qv_response::implicitly_pass_other_barriers_rule_B),
                       "(getting out of ");
}
int32_t qv_ifn_implicitly_pass_other_barriers_rule_response_c_text(qv_process* proc) {
    // Used when climbing into a supporter on the way to the noun.
    return parenthesis(proc, qv_response_source(qv_response::implicitly_pass_other_barriers_rule_C), "(getting onto ");
}
int32_t qv_ifn_implicitly_pass_other_barriers_rule_response_d_text(qv_process* proc) {
    // Used when climbing into a container on the way to the noun.
    return parenthesis(proc, qv_response_source(qv_response::implicitly_pass_other_barriers_rule_D), "(getting into ");
}
int32_t qv_ifn_implicitly_pass_other_barriers_rule_response_e_text(qv_process* proc) {
    // Used for an outer thing that is neither a supporter nor a container.
    return parenthesis(proc, qv_response_source(qv_response::implicitly_pass_other_barriers_rule_E), "(entering ");
}
