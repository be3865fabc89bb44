// Taking inventory, taking and removing it from: their rules, the count of things
// an actor carries, and their responses.
#include "actions/standard_rule_exceptions.h"
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "language/responses.h"
#include "language/list_writer.h"

using namespace qv_kit;

namespace {

// The list style of the inventory: one per line, indented, full details,
// recursing, one extra indentation level.
constexpr int32_t kInventoryStyle =
    qv_ls::new_line | qv_ls::indent | qv_ls::inventory_details | qv_ls::recurse | qv_ls::extra_indent;

// "[regarding the noun][Those] [seem] to ..." followed by the text and the named
// object.
int32_t those_seem(qv_process* proc, const char* source, const char* middle, int32_t named) {
    // In source mode the quoted source replaces the text. Both paths return 1.
    if (in_source_mode(proc, source)) return 1;
    // The regarding state is pointed at the noun before [Those] and [seem] are said.
    regarding(proc, noun(proc));
    say_phrase(proc, qv_id_say_those_capitalised);
    say_text(proc, " ");
    say_verb(proc, qv_id_seem_conjugation);
    say_text(proc, middle);
    say_the(proc, named);
    say_text(proc, ".");
    return 1;
}

// "[We] [are] <tail>"
int32_t we_are(qv_process* proc, const char* source, const char* tail) {
    // Prints "[We] [are]" and then the tail verbatim. The tail carries its own leading space.
    if (in_source_mode(proc, source)) return 1;
    say_we(proc);
    say_text(proc, " ");
    say_verb(proc, qv_id_be_conjugation);
    say_text(proc, tail);
    return 1;
}

}  // namespace

// ---- Taking inventory ----

// The print empty inventory rule.
int32_t qv_ifn_print_empty_inventory_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_print_empty_inventory_rule)) return 0;
    // Any child of the player, worn or carried, stops this rule and leaves the listing to the
    // standard inventory rule.
    if (qv_child(proc, player(proc)) != 0) return 0;
    say_response_line(proc, qv_response::print_empty_inventory_rule_A);
    return 1;
}

// The print standard inventory rule.
int32_t qv_ifn_print_standard_inventory_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_print_standard_inventory_rule)) return 0;
    say_response(proc, qv_response::print_standard_inventory_rule_A);
    // The list starts at the player's first child and uses kInventoryStyle. Returning 0 after
    // printing lets the rulebook go on.
    qv_fn_WriteListFrom(proc, qv_child(proc, player(proc)), kInventoryStyle, 0, 0, 0);
    return 0;
}

// The report other people taking inventory rule.
int32_t qv_ifn_report_others_taking_inventory_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_report_others_taking_inventory_rule)) return 0;
    // Prints only for an actor other than the player, and only while keep_silent is 0. It returns
    // 0 either way.
    if (!actor_is_player(proc) && var(proc, qv_var::keep_silent) == 0)
        say_response_line(proc, qv_response::report_others_taking_inventory_rule_A);
    return 0;
}

int32_t qv_ifn_print_standard_inventory_rule_response_a_text(qv_process* proc) {
    we_are(proc, qv_response_source(qv_response::print_standard_inventory_rule_A), " carrying:");
    // In source mode we_are has already printed the quoted source, so the text stops here.
    // Otherwise the content-expected bit is cleared before the line ends.
    if (var(proc, qv_var::response_source_mode) != 0) return 1;
    const int32_t flags = var(proc, qv_var::paragraph_flags);
    if ((flags & qv_para::content_expected) != 0) {
        set_var(proc, qv_var::paragraph_flags, flags & ~qv_para::content_expected);
        set_var(proc, qv_var::paragraph_printed, 1);
    }
    new_line(proc);
    return 1;
}

// ---- Taking ----

// The can't take yourself rule.
int32_t qv_ifn_cant_take_yourself_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_take_yourself_rule)) return 0;
    // Refuses only when the noun is the actor itself.
    if (noun(proc) != actor(proc)) return 0;
    return refuse_with_response(proc, qv_response::cant_take_yourself_rule_A);
}

// The can't take other people rule.
int32_t qv_ifn_cant_take_other_people_rule(qv_process* proc) {
    // The lightweight test comes before the prologue, so a lightweight noun makes the rule return
    // 0 with no tracing line.
    if (flag(proc, noun(proc), qv_prop::lightweight)) return 0;
    if (!for_any_actor(proc, qv_id_cant_take_other_people_rule)) return 0;
    if (!is_a(proc, noun(proc), qv_class::person)) return 0;
    return refuse_with_response(proc, qv_response::cant_take_other_people_rule_A);
}

// The can't take component parts rule.
int32_t qv_ifn_cant_take_component_parts_rule(qv_process* proc) {
    // The story's exception object skips the rule before the prologue, so it is never traced.
    if (noun(proc) == qv_rule_exception::taken_though_a_part) return 0;
    if (!for_any_actor(proc, qv_id_cant_take_component_parts_rule)) return 0;
    const int32_t n = noun(proc);
    if (!is_a(proc, n, qv_class::thing)) return 0;
    // The whole comes from the noun's component_parent property. If it is not a thing, the noun
    // does not count as a part.
    const int32_t whole = prop(proc, n, qv_prop::component_parent);
    if (!is_a(proc, whole, qv_class::thing)) return 0;
    // A non-player actor is refused with 1 and nothing is printed.
    if (!actor_is_player(proc)) return 1;
    // Word 0 holds the whole, which response A's text reads back through called(0).
    set_called(proc, 0, whole);
    say_response_line(proc, qv_response::cant_take_component_parts_rule_A);
    return 1;
}

// The can't take people's possessions rule.
int32_t qv_ifn_cant_take_peoples_possessions_rule(qv_process* proc) {
    // A stealable noun skips the rule before the prologue, with no tracing.
    if (flag(proc, noun(proc), qv_prop::stealable)) return 0;
    if (!for_any_actor(proc, qv_id_cant_take_peoples_possessions_rule)) return 0;
    const int32_t ceiling = common_ancestor(proc, actor(proc), noun(proc));
    int32_t owner = core_of_parent(proc, noun(proc));
    // Climbs from the core of the noun's parent until it reaches 0 or the common ancestor of actor
    // and noun. The first person met on the way owns the noun and refuses the take, so a person at
    // or above that shared ancestor never counts.
    while (owner != 0 && owner != ceiling) {
        if (is_a(proc, owner, qv_class::person)) {
            if (!actor_is_player(proc)) return 1;
            // Word 0 holds the shared ancestor and word 1 the owner. Response A's text reads only
            // word 1.
            set_called(proc, 0, ceiling);
            set_called(proc, 1, owner);
            say_response_line(proc, qv_response::cant_take_peoples_possessions_rule_A);
            return 1;
        }
        owner = core_of_parent(proc, owner);
    }
    return 0;
}

// The can't take items out of play rule.
int32_t qv_ifn_cant_take_items_out_of_play_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_take_items_out_of_play_rule)) return 0;
    // Climbs from the noun itself. Meeting a room anywhere on the way means the noun is in play
    // and the rule passes. Reaching 0 first refuses the take.
    for (int32_t h = noun(proc); h != 0; h = core_of_parent(proc, h))
        if (h >= 2 && qv_is_object_id(h) && is_a(proc, h, qv_class::room)) return 0;
    if (!actor_is_player(proc)) return 1;
    set_called(proc, 0, 0);
    say_response_line(proc, qv_response::cant_take_items_out_of_play_rule_A);
    return 1;
}

// The can't take what you're inside rule.
int32_t qv_ifn_cant_take_what_youre_inside_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_take_what_youre_inside_rule)) return 0;
    const int32_t c = common_ancestor(proc, actor(proc), noun(proc));
    // When the common ancestor of actor and noun is the noun itself, the actor is somewhere inside
    // the noun.
    if (c != noun(proc)) return 0;
    if (!actor_is_player(proc)) return 1;
    set_called(proc, 0, c);
    say_response_line(proc, qv_response::cant_take_what_youre_inside_rule_A);
    return 1;
}

// The can't take what's already taken rule.
int32_t qv_ifn_cant_take_whats_already_taken_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_take_whats_already_taken_rule)) return 0;
    const int32_t n = noun(proc);
    // A noun of 0 or less skips the carry and wear check.
    if (n <= 0) return 0;
    // Refuses when the actor either carries or wears the noun.
    if (carrier_of(proc, n) != actor(proc) && wearer_of(proc, n) != actor(proc)) return 0;
    return refuse_with_response(proc, qv_response::cant_take_whats_already_taken_rule_A);
}

// The can't take scenery rule.
int32_t qv_ifn_cant_take_scenery_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_take_scenery_rule)) return 0;
    if (!flag(proc, noun(proc), qv_prop::scenery)) return 0;
    return refuse_with_response(proc, qv_response::cant_take_scenery_rule_A);
}

// The can only take things rule.
int32_t qv_ifn_can_only_take_things_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_can_only_take_things_rule)) return 0;
    if (is_a(proc, noun(proc), qv_class::thing)) return 0;
    return refuse_with_response(proc, qv_response::can_only_take_things_rule_A);
}

// The can't take what's fixed in place rule.
int32_t qv_ifn_cant_take_whats_fixed_in_place_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_take_whats_fixed_in_place_rule)) return 0;
    if (!flag(proc, noun(proc), qv_prop::fixed_in_place)) return 0;
    return refuse_with_response(proc, qv_response::cant_take_whats_fixed_in_place_rule_A);
}

// The use player's holdall to avoid exceeding carrying capacity rule: no object
// of the story is a player's holdall, so it never acts.
int32_t qv_ifn_use_holdall_for_capacity_rule(qv_process* proc) {
    // The prologue runs only for its tracing line. The rule returns 0 whatever it says.
    for_any_actor(proc, qv_id_use_holdall_for_capacity_rule);
    return 0;
}

// The can't exceed carrying capacity rule.
int32_t qv_ifn_cant_exceed_carrying_capacity_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_exceed_carrying_capacity_rule)) return 0;
    const int32_t count = qv_fn_count_things_carried_by_actor_for_taking(proc);
    const int32_t capacity = checked_prop(proc, actor(proc), qv_prop::carrying_capacity);
    // The take is refused once the count reaches the capacity. With capacity 3, three carried
    // things give 3 < 3, which fails, so the take is refused, while two carried things let it
    // through.
    if (count < capacity) return 0;
    return refuse_with_response(proc, qv_response::cant_exceed_carrying_capacity_rule_A);
}

// The count of things the actor carries: direct children, not worn.
int32_t qv_ifn_count_things_carried_by_actor(qv_process* proc) {
    const int32_t a = actor(proc);
    // Returns 0 when the actor is 0 or not a person.
    if (a == 0 || !is_a(proc, a, qv_class::person)) return 0;
    int32_t count = 0;
    for (int32_t o = 1; qv_is_object_id(o); ++o) {
        if (qv_metaclass(proc, o) != qv_obj::metaclass_object) continue;
        // Counts only real objects of kind thing whose direct parent is the actor and that are not
        // worn, scanning every object id from 1.
        if (qv_parent(proc, o) != a || flag(proc, o, qv_prop::worn) || !is_a(proc, o, qv_class::thing)) continue;
        ++count;
    }
    return count;
}

// The next thing after o that the actor carries.
int32_t qv_ifn_next_thing_carried_by_actor(qv_process* proc, int32_t o) {
    const int32_t a = actor(proc);
    // The scan starts just after o, and a negative o counts as 0. So o = 0 gives the first carried
    // thing, and feeding each result back in walks them all until 0.
    for (int32_t x = (o < 0 ? 0 : o) + 1; qv_is_object_id(x); ++x) {
        if (qv_metaclass(proc, x) != qv_obj::metaclass_object || !is_a(proc, x, qv_class::thing)) continue;
        // Both the direct parent and carrier_of must be the actor.
        if (qv_parent(proc, x) == a && carrier_of(proc, x) == a) return x;
    }
    return 0;
}

// The standard taking rule.
int32_t qv_ifn_standard_taking_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_taking_rule)) return 0;
    move_object(proc, noun(proc), actor(proc));
    // The noun is moved for any actor, but only the player's take sets handled. Returning 0 lets
    // later rules run.
    if (actor_is_player(proc) && noun(proc) != 0) set_prop(proc, noun(proc), qv_prop::handled, 1);
    return 0;
}

// The standard report taking rule.
int32_t qv_ifn_standard_report_taking_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_report_taking_rule)) return 0;
    // Says response A for the player and B for anyone else, and nothing while keep_silent is
    // nonzero.
    if (var(proc, qv_var::keep_silent) == 0)
        say_response_line(proc, actor_is_player(proc) ? qv_response::standard_report_taking_rule_A
                                                      : qv_response::standard_report_taking_rule_B);
    return 0;
}

int32_t qv_ifn_cant_take_component_parts_rule_response_a_text(qv_process* proc) {
    // Names the whole that the component parts rule stored in word 0.
    return those_seem(proc, qv_response_source(qv_response::cant_take_component_parts_rule_A), " to be a part of ",
                      called(proc, 0));
}

int32_t qv_ifn_cant_take_peoples_possessions_rule_response_a_text(qv_process* proc) {
    // Names the owner that the possessions rule stored in word 1.
    return those_seem(proc, qv_response_source(qv_response::cant_take_peoples_possessions_rule_A), " to belong to ",
                      called(proc, 1));
}

int32_t qv_ifn_cant_take_what_youre_inside_rule_response_a_text(qv_process* proc) {
    if (in_source_mode(proc,
                       "[We] [would have] to get\n[if noun is a supporter]off[otherwise]out of[end if] [the noun] "
                       "first."))
        return 1;
    say_we(proc);
    say_text(proc, " ");
    say_modal(proc, qv_id_would_conjugation, qv_id_have_conjugation);
    say_text(proc, " to get ");
    // Chooses "off" for a supporter noun and "out of" for anything else, as the bracketed
    // condition in the source says.
    say_text(proc, is_a(proc, noun(proc), qv_class::supporter) ? "off" : "out of");
    say_text(proc, " ");
    say_the(proc, noun(proc));
    say_text(proc, " first.");
    return 1;
}

int32_t qv_ifn_use_holdall_for_capacity_rule_response_a_text(qv_process* proc) {
    if (in_source_mode(proc,
                       "(putting [the transferred item] into [the current working sack]\nto make room)[command "
                       "clarification break]"))
        return 1;
    say_text(proc, "(putting ");
    // The transferred item is read from word 1 and the sack from word 0. The clarification break
    // then ends the line and resets the paragraph state.
    say_the(proc, called(proc, 1));
    say_text(proc, " into ");
    say_the(proc, called(proc, 0));
    say_text(proc, " to make room)");
    clarification_break(proc);
    return 1;
}

// ---- Removing it from ----

// The can't remove what's not inside rule.
int32_t qv_ifn_cant_remove_whats_not_inside_rule(qv_process* proc) {
    // Being a thing is passed as the prologue's third argument. Past it, the rule lets the action
    // through only when the noun's holder is exactly the second noun.
    if (!for_any_actor(proc, qv_id_cant_remove_whats_not_inside_rule, is_a(proc, noun(proc), qv_class::thing)))
        return 0;
    if (holder_of(proc, noun(proc)) == second_noun(proc)) return 0;
    return refuse_with_response(proc, qv_response::cant_remove_whats_not_inside_rule_A);
}

// The can't remove from people rule.
int32_t qv_ifn_cant_remove_from_people_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_remove_from_people_rule, is_a(proc, noun(proc), qv_class::thing))) return 0;
    const int32_t owner = holder_of(proc, noun(proc));
    if (!is_a(proc, owner, qv_class::person)) return 0;
    // When the actor holds the noun, the action becomes taking it off, and GVS_Convert's result
    // decides the rule.
    if (owner == actor(proc)) return qv_fn_GVS_Convert(proc, qv_action::taking_off, noun(proc), 0);
    // A non-player actor is refused with 1 and nothing is printed, while the player gets response
    // A naming the holder.
    if (!actor_is_player(proc)) return 1;
    set_called(proc, 0, owner);
    say_response_line(proc, qv_response::cant_remove_from_people_rule_A);
    return 1;
}

// The convert remove to take rule.
int32_t qv_ifn_convert_remove_to_take_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_convert_remove_to_take_rule, is_a(proc, noun(proc), qv_class::thing))) return 0;
    // Any thing that got this far is converted to taking it, and the rule returns GVS_Convert's
    // result.
    return qv_fn_GVS_Convert(proc, qv_action::taking, noun(proc), 0);
}

int32_t qv_ifn_cant_remove_from_people_rule_response_a_text(qv_process* proc) {
    // Shows the possessions rule's response source but names the holder that the can't remove from
    // people rule stored in word 0.
    return those_seem(proc, qv_response_source(qv_response::cant_take_peoples_possessions_rule_A), " to belong to ",
                      called(proc, 0));
}
