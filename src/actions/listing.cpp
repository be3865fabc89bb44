// The you-can-also-see rule: the last rule of a locale description, which lists in
// one sentence the things of the domain that no paragraph has described; with the
// description routines over the thing chain that it uses and its responses.
#include "rules/rule_kit.h"
#include "values/tables.h"
#include "runtime/opcodes.h"
#include "qv_names.h"
#include "language/responses.h"
#include "language/list_writer.h"

using namespace qv_kit;

namespace {

// List styles: sentence, recursion, terse, brief details, marked only and
// concealed things left out; and the same without "marked only".
constexpr int32_t kHolderListStyle =
    qv_ls::sentence | qv_ls::recurse | qv_ls::terse | qv_ls::room_details | qv_ls::marked_only | qv_ls::conceal;
// Marked-only is dropped here because WriteListOfMarkedObjects picks its things from workflag,
// which write_sentence sets first.
constexpr int32_t kMarkedListStyle = kHolderListStyle & ~qv_ls::marked_only;

// Reasons of a description routine.
constexpr int32_t kTest = -1;
// Negative reasons ask for a chain operation. A reason of 0 or above is itself an object, and it
// is tested directly.
constexpr int32_t kNext = -2;
constexpr int32_t kCount = -3;
constexpr int32_t kRandom = -4;
constexpr int32_t kTotal = -5;
constexpr int32_t kRealTotal = -6;
constexpr int32_t kExtremal = -7;

bool marked(qv_process* proc, int32_t t) { return flag(proc, t, qv_prop::marked_for_listing); }
void mark(qv_process* proc, int32_t t, int32_t x) { set_prop(proc, t, qv_prop::marked_for_listing, x); }

// Walks the whole thing chain from its start, because next_thing of 0 gives the first thing.
int32_t count_marked(qv_process* proc) {
    int32_t n = 0;
    for (int32_t t = next_thing(proc, 0); t != 0; t = next_thing(proc, t))
        if (marked(proc, t)) ++n;
    return n;
}

// The search begins after t, so t itself is never returned. A t of 0 finds the first marked thing.
int32_t next_marked(qv_process* proc, int32_t t) {
    for (t = next_thing(proc, t); t != 0; t = next_thing(proc, t))
        if (marked(proc, t)) return t;
    return 0;
}

bool unmentioned_thing(qv_process* proc, int32_t o) {
    return is_a(proc, o, qv_class::thing) && !flag(proc, o, qv_prop::mentioned);
}

int32_t next_unmentioned(qv_process* proc, int32_t t) {
    for (t = next_thing(proc, t); t != 0; t = next_thing(proc, t))
        if (unmentioned_thing(proc, t)) return t;
    return 0;
}

// Saying the opening of the sentence and the list, once no story rule wrote it.
void write_sentence(qv_process* proc, int32_t domain, int32_t filled) {
    // Slot 0 feeds responses B and C, which read it as "On the table" or "In the box".
    set_called(proc, 0, domain);
    set_called(proc, 1, filled);
    const int32_t location = var(proc, qv_var::location);
    if (domain == location)
        say_response(proc, qv_response::you_can_also_see_rule_A);
    else if (is_a(proc, domain, qv_class::supporter) || is_a(proc, domain, qv_class::animal))
        say_response(proc, qv_response::you_can_also_see_rule_B);
    else
        say_response(proc, qv_response::you_can_also_see_rule_C);
    // D is said when locale paragraphs were already written, and E when none were.
    say_response(proc, var(proc, qv_var::locale_paragraph_count) >= 1 ? qv_response::you_can_also_see_rule_D
                                                                      : qv_response::you_can_also_see_rule_E);

    // Finds whether all marked things share one holder. The first holder that differs from 0 is
    // kept, and any later, different holder clears one_holder. The same pass unmarks things that
    // are already mentioned.
    int32_t holder = 0;
    bool one_holder = true;
    for (int32_t t = next_marked(proc, 0); t != 0;) {
        const int32_t next = next_marked(proc, t);
        const int32_t h = holder_of(proc, t);
        if (h != holder) {
            if (holder == 0)
                holder = h;
            else
                one_holder = false;
        }
        if (flag(proc, t, qv_prop::mentioned)) mark(proc, t, 0);
        t = next;
    }
    set_called(proc, 2, holder);
    set_called(proc, 3, one_holder ? 1 : 0);

    set_var(proc, qv_var::list_filter, qv_id_unmentioned_things_description);
    // With one holder, the list starts at that holder's first child and relies on marked_only.
    // Otherwise, workflag is set to 1 on every marked thing and to 0 on every other instance, so
    // the marked-objects writer lists exactly the marked things.
    if (one_holder && holder != 0) {
        qv_fn_WriteListFrom(proc, qv_child(proc, holder), kHolderListStyle, 0, 0, 0);
    } else {
        for (int32_t j = 1; j <= QV_LAST_OBJECT_ID; ++j) {
            if (!is_instance(proc, j)) continue;
            const bool listed = is_a(proc, j, qv_class::thing) && marked(proc, j);
            qv_write_prop_value(proc, j, qv_prop::workflag, listed ? 1 : 0);
        }
        qv_fn_WriteListOfMarkedObjects(proc, kMarkedListStyle);
    }
    if (domain == location) say_response(proc, qv_response::you_can_also_see_rule_F);
    say_text(proc, ".");
    paragraph_break(proc);
    // The filter is cleared after the paragraph break so that later lists are not limited to
    // unmentioned things.
    set_var(proc, qv_var::list_filter, 0);
}

}  // namespace

// The you-can-also-see rule.
int32_t qv_ifn_you_can_also_see_rule(qv_process* proc) {
    trace_applies(proc, qv_id_you_can_also_see_rule);
    const int32_t domain = var(proc, qv_var::rulebook_parameter);
    // Every mark is cleared first, so only the table's rows decide what is listed.
    for (int32_t t = next_thing(proc, 0); t != 0;) {
        const int32_t next = next_thing(proc, t);
        mark(proc, t, 0);
        t = next;
    }
    int32_t filled = 0;
    const int32_t rows = qv_fn_TableRows(proc, qv_addr::table_locale_priorities);
    // Blank rows are skipped. filled counts every other row, and marks only the things whose
    // priority is above 0.
    for (int32_t r = 1; r <= rows; ++r) {
        if (qv_fn_TableRowIsBlank(proc, qv_addr::table_locale_priorities, r) != 0) continue;
        const int32_t priority =
            qv_fn_TableLookUpEntry(proc, qv_addr::table_locale_priorities, qv_column::locale_priority, r, 0, 0);
        const int32_t t =
            qv_fn_TableLookUpEntry(proc, qv_addr::table_locale_priorities, qv_column::locale_thing, r, 0, 0);
        if (priority > 0 && t != 0) mark(proc, t, 1);
        ++filled;
    }
    // An empty table ends the rule before the activity begins.
    if (filled == 0) return 0;
    for (int32_t t = next_thing(proc, 0); t != 0;) {
        const int32_t next = next_thing(proc, t);
        if (flag(proc, t, qv_prop::mentioned)) mark(proc, t, 0);
        t = next;
    }
    qv_fn_BeginActivity(proc, qv_activity::listing_nondescript_items, domain);
    // With nothing left to list, the activity is abandoned rather than ended, and nothing is
    // printed.
    if (count_marked(proc) == 0) {
        qv_fn_AbandonActivity(proc, qv_activity::listing_nondescript_items);
        return 0;
    }
    // The sentence is written only when ForActivity answers 0.
    if (qv_fn_ForActivity(proc, qv_activity::listing_nondescript_items, domain) == 0)
        write_sentence(proc, domain, filled);
    qv_fn_EndActivity(proc, qv_activity::listing_nondescript_items, domain);
    return 0;
}

// The thing chain's step (two ids with one body).
int32_t qv_ifn_next_thing_for_unmarking_for_listing(qv_process* proc, int32_t t, int32_t count) {
    // A zero t starts the chain at yourself, unless count is positive, in which case the answer is
    // 0.
    if (t == 0) return count > 0 ? 0 : qv_obj::yourself;
    return next_thing(proc, t);
}

// The number of things marked for listing, added to `base`.
int32_t qv_ifn_count_things_marked_for_listing(qv_process* proc, int32_t, int32_t, int32_t base) {
    return base + count_marked(proc);
}

// The next thing marked for listing after `t` (0 for the start).
int32_t qv_ifn_next_thing_marked_for_listing(qv_process* proc, int32_t t) { return next_marked(proc, t); }

// The description of the things that are not mentioned.
int32_t qv_ifn_unmentioned_things_description(qv_process* proc, int32_t reason, int32_t a, int32_t b) {
    // Any object reason is answered by the same test that kTest applies to a.
    if (reason >= 0) return unmentioned_thing(proc, reason) ? 1 : 0;
    // The property read by the total and extremal cases comes from the aggregate_property global.
    const int32_t aggregate = var(proc, qv_var::aggregate_property);
    switch (reason) {
        case kTest: return unmentioned_thing(proc, a) ? 1 : 0;
        case kNext: return next_unmentioned(proc, a);
        case kCount: {
            int32_t n = 0;
            for (int32_t t = next_unmentioned(proc, 0); t != 0; t = next_unmentioned(proc, t)) ++n;
            return n;
        }
        case kRandom: {
            int32_t n = 0;
            for (int32_t t = next_unmentioned(proc, 0); t != 0; t = next_unmentioned(proc, t)) ++n;
            if (n == 0) return 0;
            // pick is counted down over the unmentioned things, so a pick of 2 returns the second
            // of them.
            int32_t pick = qv_random(proc, n);
            for (int32_t t = next_unmentioned(proc, 0); t != 0; t = next_unmentioned(proc, t))
                if (--pick == 0) return t;
            return 0;
        }
        case kTotal: {
            int32_t total = 0;
            for (int32_t t = next_unmentioned(proc, 0); t != 0; t = next_unmentioned(proc, t))
                total += prop(proc, t, aggregate);
            return total;
        }
        case kRealTotal: {
            // Values are decoded to float before they are added, and the sum is encoded again, so
            // the total keeps its fractional part.
            float total = 0;
            for (int32_t t = next_unmentioned(proc, 0); t != 0; t = next_unmentioned(proc, t))
                total += qv_decode_float(prop(proc, t, aggregate));
            return qv_encode_float(total);
        }
        case kExtremal: {
            // a > 0 asks for the largest value, otherwise the smallest; ties keep the first.
            int32_t best = 0, best_value = 0;
            for (int32_t t = next_unmentioned(proc, 0); t != 0; t = next_unmentioned(proc, t)) {
                const int32_t v = prop(proc, t, aggregate);
                if (best == 0 || (a > 0 ? v > best_value : v < best_value)) {
                    best = t;
                    best_value = v;
                }
            }
            return best;
        }
        default: (void)b; return 0;
    }
}

int32_t qv_ifn_you_can_also_see_rule_response_b_text(qv_process* proc) {
    // Prints, for example, "On the table we ", with the domain taken from slot 0.
    return response_text(proc, qv_response_source(qv_response::you_can_also_see_rule_B), [](qv_process* p) {
        say_text(p, "On ");
        qv_fn_DefArt(p, called(p, 0));
        say_text(p, " ");
        qv_fn_say_we(p);
        say_text(p, " ");
    });
}

int32_t qv_ifn_you_can_also_see_rule_response_c_text(qv_process* proc) {
    return response_text(proc, qv_response_source(qv_response::you_can_also_see_rule_C), [](qv_process* p) {
        say_text(p, "In ");
        qv_fn_DefArt(p, called(p, 0));
        say_text(p, " ");
        qv_fn_say_we(p);
        say_text(p, " ");
    });
}
