// Examining, looking under, searching and consulting: their rules, the description
// tests on what is in or on a thing, and their responses.
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "language/conjugation.h"
#include "language/list_writer.h"

using namespace qv_kit;

namespace {

// List styles: an English sentence, terse, opened by "is" or "are", leaving out
// concealed things; the examining of supporters adds recursion and brief details.
constexpr int32_t kContentsStyle = qv_ls::sentence | qv_ls::terse | qv_ls::is_are | qv_ls::conceal;
// The supporter style adds recursion, so things on or in the listed items are also described, and
// brief room details.
constexpr int32_t kSupporterContentsStyle =
    qv_ls::sentence | qv_ls::recurse | qv_ls::terse | qv_ls::room_details | qv_ls::is_are | qv_ls::conceal;

// Slot 0 of the examining frame is 1 once any examining rule has printed. The containers and
// undescribed-things rules read it to avoid adding a second, empty line.
int32_t examine_output_printed(qv_process* proc) { return action_var(proc, qv_action_data::examining_frame, 0); }
void note_examine_output(qv_process* proc) { set_action_var(proc, qv_action_data::examining_frame, 0, 1); }

// Whether x lies directly on the noun, as the support tests see it.
bool on_noun(qv_process* proc, int32_t x, int32_t n) {
    // x must be an object whose parent is n, and n must be a nonzero object id of at least 2 that
    // is a supporter. n is checked for 0 before qv_parent is asked.
    return qv_metaclass(proc, x) == qv_obj::metaclass_object && n != 0 && qv_parent(proc, x) == n && n >= 2 &&
           qv_is_object_id(n) && is_a(proc, n, qv_class::supporter);
}

bool described(qv_process* proc, int32_t x) {
    // A thing counts as described only when it is neither undescribed nor scenery.
    return !flag(proc, x, qv_prop::undescribed) && !flag(proc, x, qv_prop::scenery);
}

// Lists the contents of the noun in a style, closed by a full stop.
void list_contents(qv_process* proc, int32_t style) {
    // The list starts at the noun's first child, so it covers only direct contents. The style
    // decides whether deeper levels are added.
    qv_fn_WriteListFrom(proc, qv_child(proc, noun(proc)), style, 0, 0, 0);
    say_text(proc, ".");
}

}  // namespace

// ---- Examining ----

// The standard examining rule.
int32_t qv_ifn_standard_examining_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_standard_examining_rule)) return 0;
    const int32_t n = noun(proc);
    // A noun without a description property leaves the output for the later rules.
    if (!provides(proc, n, qv_prop::description)) return 0;
    const int32_t description = checked_prop(proc, n, qv_prop::description);
    // If the description compares equal to the text at qv_addr::text_empty_examining, nothing is
    // printed and the output flag stays 0.
    if (qv_fn_BlkValueCompare(proc, description, qv_addr::text_empty_examining) == 0) return 0;
    mark_paragraph_printed(proc);
    // self is saved and set to the noun so that the description text can refer to it. It is
    // restored from the stack afterwards, so nested printing sees the old value.
    qv_push(proc, var(proc, qv_var::self));
    set_var(proc, qv_var::self, n);
    print_text_value(proc, description);
    set_var(proc, qv_var::self, qv_pull(proc));
    const int32_t flags = var(proc, qv_var::paragraph_flags);
    // The content_expected paragraph bit is cleared once the description has printed.
    if ((flags & qv_para::content_expected) != 0)
        set_var(proc, qv_var::paragraph_flags, flags & ~qv_para::content_expected);
    new_line(proc);
    // Records the output so that the undescribed-things rule prints no fallback.
    note_examine_output(proc);
    return 0;
}

// The examine directions rule.
int32_t qv_ifn_examine_directions_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_examine_directions_rule)) return 0;
    if (!is_a(proc, noun(proc), qv_class::direction)) return 0;
    say_response_line(proc, qv_response::examine_directions_rule_A);
    note_examine_output(proc);
    return 0;
}

// The examine containers rule.
int32_t qv_ifn_examine_containers_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_examine_containers_rule)) return 0;
    const int32_t n = noun(proc);
    if (n == 0 || !is_a(proc, n, qv_class::container)) return 0;
    // A closed, opaque container shows nothing of its contents.
    if (!flag(proc, n, qv_prop::open) && !flag(proc, n, qv_prop::transparent)) return 0;
    // Contents are listed only when some described thing is inside and something other than the
    // player is inside. For example, with the player alone in an open box, the else branch runs.
    if (qv_fn_some_described_thing_is_in_noun(proc) != 0 && qv_fn_some_other_thing_than_player_is_in_noun(proc) != 0) {
        say_response(proc, qv_response::examine_containers_rule_A);
        list_contents(proc, kContentsStyle);
    } else {
        // The "empty" line is skipped if something was already printed.
        if (examine_output_printed(proc) == 1) return 0;
        // The "empty" line is also skipped when the container holds the player.
        if (n == container_of(proc, player(proc))) return 0;
        say_response(proc, qv_response::examine_containers_rule_B);
    }
    new_line(proc);
    note_examine_output(proc);
    return 0;
}

// The examine supporters rule.
int32_t qv_ifn_examine_supporters_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_examine_supporters_rule)) return 0;
    // Unlike containers, supporters with nothing to show print no line at all.
    if (!is_a(proc, noun(proc), qv_class::supporter) || qv_fn_some_described_thing_is_on_noun(proc) == 0 ||
        qv_fn_some_other_thing_than_player_is_on_noun(proc) == 0)
        return 0;
    say_response(proc, qv_response::examine_supporters_rule_A);
    list_contents(proc, kSupporterContentsStyle);
    new_line(proc);
    note_examine_output(proc);
    return 0;
}

// The examine devices rule.
int32_t qv_ifn_examine_devices_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_examine_devices_rule)) return 0;
    if (!is_a(proc, noun(proc), qv_class::device)) return 0;
    say_response_line(proc, qv_response::examine_devices_rule_A);
    note_examine_output(proc);
    return 0;
}

// The examine undescribed things rule.
int32_t qv_ifn_examine_undescribed_things_rule(qv_process* proc) {
    if (!for_player(proc, qv_id_examine_undescribed_things_rule)) return 0;
    // The fallback text prints only when no rule above has set the output flag.
    if (examine_output_printed(proc) == 0) say_response_line(proc, qv_response::examine_undescribed_things_rule_A);
    return 0;
}

// The report other people examining rule.
int32_t qv_ifn_report_other_people_examining_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_report_other_people_examining_rule)) return 0;
    // The player's own examining is not reported; only other actors are.
    if (!actor_is_player(proc)) say_response_line(proc, qv_response::report_other_people_examining_rule_A);
    return 0;
}

// Some described thing is in the noun.
int32_t qv_ifn_some_described_thing_is_in_noun(qv_process* proc) {
    const int32_t n = noun(proc);
    // next_in walks only the direct contents of the noun.
    for (int32_t x = next_in(proc, n, 0); x != 0; x = next_in(proc, n, x))
        if (is_thing_object(proc, x) && described(proc, x)) return 1;
    return 0;
}

// Some thing other than the player is in the noun.
int32_t qv_ifn_some_other_thing_than_player_is_in_noun(qv_process* proc) {
    const int32_t n = noun(proc);
    for (int32_t x = next_in(proc, n, 0); x != 0; x = next_in(proc, n, x))
        if (is_thing_object(proc, x) && x != player(proc)) return 1;
    return 0;
}

// Some described thing is on the noun.
int32_t qv_ifn_some_described_thing_is_on_noun(qv_process* proc) {
    const int32_t n = noun(proc);
    // Every object id from 1 upward is scanned and its parent tested through on_noun, so the cost
    // grows with the number of objects.
    for (int32_t x = 1; qv_is_object_id(x); ++x)
        if (on_noun(proc, x, n) && is_a(proc, x, qv_class::thing) && described(proc, x)) return 1;
    return 0;
}

// Some thing other than the player is on the noun.
int32_t qv_ifn_some_other_thing_than_player_is_on_noun(qv_process* proc) {
    const int32_t n = noun(proc);
    for (int32_t x = 1; qv_is_object_id(x); ++x)
        if (on_noun(proc, x, n) && is_a(proc, x, qv_class::thing) && x != player(proc)) return 1;
    return 0;
}

int32_t qv_ifn_examine_devices_rule_response_a_text(qv_process* proc) {
    if (in_source_mode(proc,
                       "[The noun] [are] [if story tense is present tense]currently [end if]switched\n[if the "
                       "noun is switched on]on[otherwise]off[end if]."))
        return 1;
    say_The(proc, noun(proc));
    say_text(proc, " ");
    say_verb(proc, qv_id_be_conjugation);
    say_text(proc, " ");
    // "currently" is printed only in the present tense.
    if (var(proc, qv_var::story_tense) == QV_TENSE_PRESENT) say_text(proc, "currently ");
    say_text(proc, "switched ");
    // The switched_on property chooses between "on" and "off".
    say_text(proc, flag(proc, noun(proc), qv_prop::switched_on) ? "on" : "off");
    say_text(proc, ".");
    return 1;
}

// ---- Looking under ----

// The standard looking under rule.
int32_t qv_ifn_standard_looking_under_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_standard_looking_under_rule)) return 0;
    // Other actors are refused silently; the result is 1 in both cases.
    if (!actor_is_player(proc)) return 1;
    say_response_line(proc, qv_response::standard_looking_under_rule_A);
    return 1;
}

// The report other people looking under rule.
int32_t qv_ifn_report_other_people_looking_under_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_report_other_people_looking_under_rule)) return 0;
    // The report is skipped when keep_silent is set or when the actor is the player, whose own
    // response has already printed.
    if (var(proc, qv_var::keep_silent) != 0 || actor_is_player(proc)) return 0;
    say_response_line(proc, qv_response::report_other_people_looking_under_rule_A);
    return 0;
}

// ---- Searching ----

// The can't search unless container or supporter rule.
int32_t qv_ifn_cant_search_non_receptacle_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_search_non_receptacle_rule)) return 0;
    // Containers and supporters pass; anything else is refused.
    if (is_a(proc, noun(proc), qv_class::container) || is_a(proc, noun(proc), qv_class::supporter)) return 0;
    if (!actor_is_player(proc)) return 1;
    say_response_line(proc, qv_response::cant_search_non_receptacle_rule_A);
    return 1;
}

// The can't search closed opaque containers rule.
int32_t qv_ifn_cant_search_closed_opaque_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_cant_search_closed_opaque_rule)) return 0;
    const int32_t n = noun(proc);
    // The rule refuses only a nonzero container that is neither open nor transparent.
    if (!is_a(proc, n, qv_class::container) || n == 0 || flag(proc, n, qv_prop::open) ||
        flag(proc, n, qv_prop::transparent))
        return 0;
    if (!actor_is_player(proc)) return 1;
    say_response_line(proc, qv_response::cant_search_closed_opaque_rule_A);
    return 1;
}

// The standard search containers rule.
int32_t qv_ifn_standard_search_containers_rule(qv_process* proc) {
    // The rule runs only when the player searches a container; other actors get no text from it.
    if (!applies_to_noun(proc, qv_id_standard_search_containers_rule,
                         actor_is_player(proc) && is_a(proc, noun(proc), qv_class::container)))
        return 0;
    // A container holding only undescribed or scenery things gets response B, the "nothing"
    // message.
    if (qv_fn_some_described_thing_is_in_noun(proc) != 0) {
        say_response(proc, qv_response::standard_search_containers_rule_A);
        list_contents(proc, kContentsStyle);
    } else {
        say_response(proc, qv_response::standard_search_containers_rule_B);
    }
    new_line(proc);
    return 0;
}

// The standard search supporters rule.
int32_t qv_ifn_standard_search_supporters_rule(qv_process* proc) {
    if (!applies_to_noun(proc, qv_id_standard_search_supporters_rule,
                         actor_is_player(proc) && is_a(proc, noun(proc), qv_class::supporter)))
        return 0;
    if (qv_fn_some_described_thing_is_on_noun(proc) != 0) {
        say_response(proc, qv_response::standard_search_supporters_rule_A);
        list_contents(proc, kContentsStyle);
    } else {
        // regarding_object is cleared before the "nothing on" response prints.
        set_var(proc, qv_var::regarding_object, 0);
        say_response(proc, qv_response::standard_search_supporters_rule_B);
    }
    new_line(proc);
    return 0;
}

// The report other people searching rule.
int32_t qv_ifn_report_other_people_searching_rule(qv_process* proc) {
    if (!for_any_actor(proc, qv_id_report_other_people_searching_rule)) return 0;
    if (!actor_is_player(proc)) say_response_line(proc, qv_response::report_other_people_searching_rule_A);
    return 0;
}

int32_t qv_ifn_described_thing_in_noun_for_searching(qv_process* proc) {
    // A plain pass-through to the in-noun test.
    return qv_fn_some_described_thing_is_in_noun(proc);
}
int32_t qv_ifn_described_thing_on_noun_for_searching(qv_process* proc) {
    // A plain pass-through to the on-noun test.
    return qv_fn_some_described_thing_is_on_noun(proc);
}

// ---- Consulting ----

// The block consulting rule.
int32_t qv_ifn_block_consulting_rule(qv_process* proc) {
    // The rule acts only when the noun is a thing. It prints A for the player and B for other
    // actors, and returns 0 in both cases.
    if (!for_any_actor(proc, qv_id_block_consulting_rule, is_a(proc, noun(proc), qv_class::thing))) return 0;
    say_response_line(
        proc, actor_is_player(proc) ? qv_response::block_consulting_rule_A : qv_response::block_consulting_rule_B);
    return 0;
}
