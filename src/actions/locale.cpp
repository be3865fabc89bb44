// The locale description of a domain: the Table of Locale Priorities, the rules
// that fill it with the domain's notable things and offer each to the printing a
// locale paragraph about activity, and the nine rules of that activity
// (initial appearances, what stands on supporters, the things left unmentioned).
#include "rules/rule_kit.h"
#include "values/tables.h"
#include "qv_names.h"
#include "language/responses.h"
#include "language/list_writer.h"

using namespace qv_kit;

namespace {

constexpr int32_t kNotablePriority = 5;
constexpr int32_t kWriteMode = 1;
constexpr int32_t kAscending = 1;

// List style: sentence, recursion, terse, brief details, marked only, "is/are",
// concealed things left out.
constexpr int32_t kSupporterListStyle = qv_ls::sentence | qv_ls::recurse | qv_ls::terse | qv_ls::room_details |
                                        qv_ls::marked_only | qv_ls::is_are | qv_ls::conceal;

int32_t item(qv_process* proc) { return var(proc, qv_var::rulebook_parameter); }

bool has_mentioned(qv_process* proc, int32_t o) { return flag(proc, o, qv_prop::mentioned); }

void mention(qv_process* proc, int32_t o) { set_prop(proc, o, qv_prop::mentioned, 1); }

bool describable(qv_process* proc, int32_t x) {
    return is_a(proc, x, qv_class::thing) && !flag(proc, x, qv_prop::scenery) && !has_mentioned(proc, x) &&
           !flag(proc, x, qv_prop::undescribed);
}

// True when supporter s bears a thing that is neither scenery, mentioned nor
// undescribed.
bool bears_describable_things(qv_process* proc, int32_t s) {
    if (!is_a(proc, s, qv_class::supporter)) return false;
    for (int32_t x = 2; x <= QV_LAST_OBJECT_ID; ++x)
        if (is_instance(proc, x) && qv_parent(proc, x) == s && describable(proc, x)) return true;
    return false;
}

// The next thing on supporter s after `previous` in ascending object id, 0 after
// the last; unhandled ones only when `unhandled_only`.
int32_t next_on_supporter(qv_process* proc, int32_t s, int32_t previous, bool unhandled_only) {
    if (previous >= QV_LAST_OBJECT_ID) return 0;  // no id follows (previous + 1 could wrap around)
    for (int32_t x = previous < 1 ? 1 : previous + 1; x <= QV_LAST_OBJECT_ID; ++x) {
        if (!is_instance(proc, x) || qv_parent(proc, x) != s) continue;
        if (supporter_of(proc, x) != s || !is_a(proc, x, qv_class::thing)) continue;
        if (unhandled_only && flag(proc, x, qv_prop::handled)) continue;
        return x;
    }
    return 0;
}

bool contains_player(qv_process* proc, int32_t o) {
    const int32_t player = qv_kit::player(proc);
    return player != 0 && qv_fn_IndirectlyContains(proc, o, player) != 0;
}

bool empty_text(qv_process* proc, int32_t text, int32_t empty) { return qv_fn_BlkValueCompare(proc, text, empty) == 0; }

int32_t initial_appearance(qv_process* proc, int32_t o) { return checked_prop(proc, o, qv_prop::initial_appearance); }

void conditional_paragraph_break(qv_process* proc) {
    if (var(proc, qv_var::paragraph_printed) != 0) {
        mark_paragraph_printed(proc);
        divide_paragraph(proc);
    }
}

// Marks the things on supporter s for listing, except those already mentioned.
void mark_things_on(qv_process* proc, int32_t s) {
    for (int32_t t = next_on_supporter(proc, s, 0, false); t != 0; t = next_on_supporter(proc, s, t, false)) {
        set_prop(proc, t, qv_prop::marked_for_listing, 1);
        if (has_mentioned(proc, t)) set_prop(proc, t, qv_prop::marked_for_listing, 0);
    }
}

// "On the table are a book and a pen." and a paragraph break.
void list_things_on(qv_process* proc, int32_t s, qv_response::value response) {
    set_called(proc, 0, s);
    set_called(proc, 1, 0);
    set_called(proc, 2, 0);
    say_response(proc, response);
    qv_fn_WriteListFrom(proc, qv_child(proc, s), kSupporterListStyle, 0, 0, 0);
    say_text(proc, ".");
    paragraph_break(proc);
}

// Rules 8 and 9: what stands on a supporter that has no paragraph of its own.
void describe_what_is_on(qv_process* proc, int32_t s, qv_response::value response) {
    if (s != player(proc)) qv_fn_PronounNotice(proc, s);
    mark_things_on(proc, s);
    set_var(proc, qv_var::locale_paragraph_count, var(proc, qv_var::locale_paragraph_count) + 1);
    list_things_on(proc, s, response);
}

void set_locale_priority(qv_process* proc, int32_t t, int32_t priority) {
    if (t < 2 || t > QV_LAST_OBJECT_ID || !is_a(proc, t, qv_class::thing)) return;
    const bool listed = qv_fn_ExistsTableLookUpCorr(proc, qv_addr::table_locale_priorities, qv_column::locale_thing,
                                                    qv_column::locale_thing, t) != 0;
    if (priority < 1) {
        mention(proc, t);
        if (listed)
            qv_fn_TableBlankOutRow(
                proc, qv_addr::table_locale_priorities,
                qv_fn_TableRowCorr(proc, qv_addr::table_locale_priorities, qv_column::locale_thing, t));
        return;
    }
    int32_t row;
    if (listed) {
        row = qv_fn_TableRowCorr(proc, qv_addr::table_locale_priorities, qv_column::locale_thing, t);
    } else {
        row = qv_fn_TableBlankRow(proc, qv_addr::table_locale_priorities);
        qv_fn_TableLookUpEntry(proc, qv_addr::table_locale_priorities, qv_column::locale_thing, row, kWriteMode, t);
    }
    qv_fn_TableLookUpEntry(proc, qv_addr::table_locale_priorities, qv_column::locale_priority, row, kWriteMode,
                           priority);
}

}  // namespace

// Set the locale priority of a thing; a priority below 1 takes it out of the table
// and marks it mentioned.
int32_t qv_ifn_set_locale_priority(qv_process* proc, int32_t t, int32_t priority) {
    set_locale_priority(proc, t, priority);
    return 0;
}

// Carry out the printing the locale description activity for a domain.
int32_t qv_ifn_carry_out_printing_locale_description(qv_process* proc, int32_t domain) {
    qv_fn_CarryOutActivity(proc, qv_activity::printing_the_locale_description, domain);
    return 0;
}

// The initialise locale description rule.
int32_t qv_ifn_initialise_locale_description_rule(qv_process* proc) {
    trace_applies(proc, qv_id_initialise_locale_description_rule);
    set_var(proc, qv_var::locale_paragraph_count, 0);
    const int32_t rows = qv_fn_TableRows(proc, qv_addr::table_locale_priorities);
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= 2; ++c) qv_fn_ForceTableEntryBlank(proc, qv_addr::table_locale_priorities, c, r);
    return 0;
}

// The find notable locale objects rule.
int32_t qv_ifn_find_notable_locale_objects_rule(qv_process* proc) {
    trace_applies(proc, qv_id_find_notable_locale_objects_rule);
    qv_fn_CarryOutActivity(proc, qv_activity::choosing_notable_locale_objects, var(proc, qv_var::rulebook_parameter));
    return 0;
}

// The standard notable locale objects rule.
int32_t qv_ifn_standard_notable_locale_objects_rule(qv_process* proc) {
    trace_applies(proc, qv_id_standard_notable_locale_objects_rule);
    const int32_t domain = var(proc, qv_var::rulebook_parameter);
    if (!is_instance(proc, domain)) return 0;
    for (int32_t c = qv_child(proc, domain); c >= 2 && c <= QV_LAST_OBJECT_ID; c = qv_sibling(proc, c))
        if (is_a(proc, c, qv_class::thing)) set_locale_priority(proc, c, kNotablePriority);
    return 0;
}

// The interesting locale paragraphs rule.
int32_t qv_ifn_interesting_locale_paragraphs_rule(qv_process* proc) {
    trace_applies(proc, qv_id_interesting_locale_paragraphs_rule);
    qv_fn_TableSort(proc, qv_addr::table_locale_priorities, qv_column::locale_priority, kAscending, 0);
    const int32_t rows = qv_fn_TableRows(proc, qv_addr::table_locale_priorities);
    for (int32_t r = 1; r <= rows; ++r) {
        if (qv_fn_TableRowIsBlank(proc, qv_addr::table_locale_priorities, r) != 0) continue;
        const int32_t t =
            qv_fn_TableLookUpEntry(proc, qv_addr::table_locale_priorities, qv_column::locale_thing, r, 0, 0);
        qv_fn_CarryOutActivity(proc, qv_activity::printing_a_locale_paragraph_about, t);
    }
    return 0;
}

// The initial appearance on supporters rule.
int32_t qv_ifn_initial_appearance_on_supporters_rule(qv_process* proc) {
    if (!applies(proc, qv_id_initial_appearance_on_supporters_rule, is_a(proc, item(proc), qv_class::supporter)))
        return 0;
    const int32_t s = item(proc);
    for (int32_t t = next_on_supporter(proc, s, 0, true); t != 0;) {
        const int32_t next = next_on_supporter(proc, s, t, true);
        if (!is_a(proc, t, qv_class::person)) {
            const int32_t text = initial_appearance(proc, t);
            if (!empty_text(proc, text, qv_addr::text_empty_supporter_appearance) &&
                !flag(proc, t, qv_prop::undescribed)) {
                mention(proc, t);
                say_text_value_as(proc, t, text);
                paragraph_break(proc);
            }
        }
        t = next;
    }
    return 0;
}

// The don't mention player's supporter in room descriptions rule.
int32_t qv_ifn_dont_mention_players_supporter_rule(qv_process* proc) {
    if (!applies(proc, qv_id_dont_mention_players_supporter_rule, is_a(proc, item(proc), qv_class::thing))) return 0;
    const int32_t o = item(proc);
    if (o != 0 && contains_player(proc, o) && is_a(proc, o, qv_class::thing)) set_locale_priority(proc, o, 0);
    return 0;
}

// The don't mention scenery in room descriptions rule.
int32_t qv_ifn_dont_mention_scenery_rule(qv_process* proc) {
    if (!applies(proc, qv_id_dont_mention_scenery_rule, is_a(proc, item(proc), qv_class::thing))) return 0;
    if (flag(proc, item(proc), qv_prop::scenery)) set_locale_priority(proc, item(proc), 0);
    return 0;
}

// The don't mention undescribed items in room descriptions rule.
int32_t qv_ifn_dont_mention_undescribed_items_rule(qv_process* proc) {
    if (!applies(proc, qv_id_dont_mention_undescribed_items_rule, is_a(proc, item(proc), qv_class::thing))) return 0;
    if (flag(proc, item(proc), qv_prop::undescribed)) set_locale_priority(proc, item(proc), 0);
    return 0;
}

// The set pronouns from items in room descriptions rule.
int32_t qv_ifn_set_pronouns_from_room_items_rule(qv_process* proc) {
    if (!applies(proc, qv_id_set_pronouns_from_room_items_rule, is_a(proc, item(proc), qv_class::thing))) return 0;
    const int32_t o = item(proc);
    if (!has_mentioned(proc, o) && o != player(proc)) qv_fn_PronounNotice(proc, o);
    return 0;
}

// The offer items to writing a paragraph about rule.
int32_t qv_ifn_offer_items_to_paragraph_about_rule(qv_process* proc) {
    if (!applies(proc, qv_id_offer_items_to_paragraph_about_rule, is_a(proc, item(proc), qv_class::thing))) return 0;
    const int32_t o = item(proc);
    if (has_mentioned(proc, o)) return 0;
    conditional_paragraph_break(proc);
    qv_fn_CarryOutActivity(proc, qv_activity::writing_a_paragraph_about, o);
    if (var(proc, qv_var::paragraph_printed) != 0) {
        set_var(proc, qv_var::locale_paragraph_count, var(proc, qv_var::locale_paragraph_count) + 1);
        mention(proc, o);
        mark_paragraph_printed(proc);
        divide_paragraph(proc);
    }
    return 0;
}

// The use initial appearance in room descriptions rule.
int32_t qv_ifn_use_initial_appearance_rule(qv_process* proc) {
    if (!applies(proc, qv_id_use_initial_appearance_rule, is_a(proc, item(proc), qv_class::thing))) return 0;
    const int32_t o = item(proc);
    if (has_mentioned(proc, o)) return 0;
    if (qv_fn_ProvidesProperty(proc, qv_kind::object, o, qv_prop::initial_appearance, 0) == 0) return 0;
    if (flag(proc, o, qv_prop::handled)) return 0;
    const int32_t text = initial_appearance(proc, o);
    if (empty_text(proc, text, qv_addr::text_empty_initial_appearance)) return 0;
    set_var(proc, qv_var::locale_paragraph_count, var(proc, qv_var::locale_paragraph_count) + 1);
    say_text_value_as(proc, o, text);
    paragraph_break(proc);
    if (bears_describable_things(proc, o)) {
        mark_things_on(proc, o);
        list_things_on(proc, o, qv_response::use_initial_appearance_rule_A);
    }
    mention(proc, o);
    return 0;
}

// The describe what's on scenery supporters in room descriptions rule.
int32_t qv_ifn_describe_scenery_supporters_rule(qv_process* proc) {
    if (!applies(proc, qv_id_describe_scenery_supporters_rule, is_a(proc, item(proc), qv_class::thing))) return 0;
    const int32_t o = item(proc);
    if (o == 0 || !flag(proc, o, qv_prop::scenery) || contains_player(proc, o) || !bears_describable_things(proc, o))
        return 0;
    describe_what_is_on(proc, o, qv_response::describe_scenery_supporters_rule_A);
    return 0;
}

// The describe what's on mentioned supporters in room descriptions rule.
int32_t qv_ifn_describe_mentioned_supporters_rule(qv_process* proc) {
    if (!applies(proc, qv_id_describe_mentioned_supporters_rule, is_a(proc, item(proc), qv_class::thing))) return 0;
    const int32_t o = item(proc);
    if (o == 0 || !has_mentioned(proc, o) || flag(proc, o, qv_prop::undescribed) || flag(proc, o, qv_prop::scenery) ||
        contains_player(proc, o) || !bears_describable_things(proc, o))
        return 0;
    describe_what_is_on(proc, o, qv_response::describe_mentioned_supporters_rule_A);
    return 0;
}

// Supporter bearing describable things (one body for three ids).
int32_t qv_ifn_supporter_bears_things_for_appearance(qv_process* proc, int32_t s) {
    return bears_describable_things(proc, s) ? 1 : 0;
}

// Things on a supporter, in ascending object id (one body for three ids).
int32_t qv_ifn_things_on_supporter_for_appearance(qv_process* proc, int32_t s, int32_t previous, int32_t) {
    return next_on_supporter(proc, s, previous, false);
}

// Unhandled things on a supporter.
int32_t qv_ifn_unhandled_things_on_supporter(qv_process* proc, int32_t s, int32_t, int32_t, int32_t previous, int32_t) {
    return next_on_supporter(proc, s, previous, true);
}

// Responses 147 to 149: "On [the item] ".

int32_t qv_ifn_use_initial_appearance_rule_response_a_text(qv_process* proc) {
    return response_text(proc, qv_response_source(qv_response::use_initial_appearance_rule_A), [](qv_process* p) {
        say_text(p, "On ");
        qv_fn_DefArt(p, called(p, 0));
        say_text(p, " ");
    });
}
int32_t qv_ifn_describe_scenery_supporters_rule_response_a_text(qv_process* proc) {
    return qv_fn_use_initial_appearance_rule_response_a_text(proc);
}
int32_t qv_ifn_describe_mentioned_supporters_rule_response_a_text(qv_process* proc) {
    return qv_fn_use_initial_appearance_rule_response_a_text(proc);
}
