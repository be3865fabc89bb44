// The list writer's iterators (over the children of a holder and over the marked
// list), the coalescing of entries that share a grouping key, the count of groups
// and the writing of one class of identical entries.
#include "qv_names.h"
#include "language/language.h"
#include "qv_routines.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "values/text_values.h"

namespace {

// The inside and outside directions, which hold nothing and serve as temporary
// holders while children are regrouped.
constexpr int32_t kFirstTemporaryHolder = qv_obj::inside;
constexpr int32_t kSecondTemporaryHolder = qv_obj::outside;

// The object's list_grouping_key property value, which is zero or a text value.
int32_t key_of(qv_process* proc, int32_t o) { return qv_read_prop_value(proc, o, qv_prop::list_grouping_key); }

// Identical values match without calling LT_Compare; otherwise the texts must compare as 0.
bool keys_equal(qv_process* proc, int32_t a, int32_t b) { return a == b || qv_fn_LT_Compare(proc, a, b) == 0; }

// A zero key and a key equal to the empty text both mean the object belongs to no group.
bool empty_key(qv_process* proc, int32_t k) { return k == 0 || keys_equal(proc, k, qv_addr::empty_text_value); }

int32_t style(qv_process* proc) { return qv_read_variable(proc, qv_var::list_style); }

// Whether candidate c may be listed: its grouping key, the marked-only style at
// depth 0, the filter mark (for the object-tree iterator) and concealment.
bool listable(qv_process* proc, int32_t c, int32_t depth, int32_t key, bool filter_mark) {
    // A non-empty key admits only candidates whose own key matches it; an empty key admits any
    // candidate.
    if (!empty_key(proc, key) && !keys_equal(proc, key_of(proc, c), key)) return false;
    // The marked-only style filters only at depth 0, so contents listed at deeper levels need no
    // mark.
    if ((style(proc) & qv_ls::marked_only) && depth == 0 && !qv_has(proc, c, qv_prop::marked_for_listing)) return false;
    // privately_named serves as the filter mark here: WriteListFrom sets it on every object and
    // clears it on those the list filter rejects.
    if (filter_mark && !qv_has(proc, c, qv_prop::privately_named)) return false;
    if ((style(proc) & qv_ls::conceal) && qv_fn_ConcealedFromLists(proc, c) != 0) return false;
    return true;
}

// Word i of the array whose address the marked_list variable holds.
int32_t marked(qv_process* proc, int32_t i) {
    return qv_read_word(proc, qv_read_variable(proc, qv_var::marked_list), i);
}

}  // namespace

// Every task but coalesce ends in the same forward scan. Start rewinds to the eldest child of o's
// parent, next steps past o, and any other task begins the scan at o itself. The result is the
// first listable object reached, or 0. An o below 1 or without a parent ends the list at once.
int32_t qv_ifn_ObjectTreeIterator(qv_process* proc, int32_t o, int32_t depth, int32_t key, int32_t task) {
    if (o < 1 || qv_parent(proc, o) == 0) return 0;
    if (task == qv_lw_task::start) {
        o = qv_child(proc, qv_parent(proc, o));
    } else if (task == qv_lw_task::coalesce) {
        return qv_fn_ObjectTreeCoalesce(proc, o);
    } else if (task == qv_lw_task::next) {
        // A non-instance cannot be stepped past, so it ends the iteration.
        if (!qv_is_instance(proc, o)) return 0;
        o = qv_sibling(proc, o);
    }
    for (; o != 0; o = qv_sibling(proc, o))
        if (listable(proc, o, depth, key, true)) return o;
    return 0;
}

// Start returns word 0 without checking listability. First and next find o's position by linear
// search, so an o absent from the array gives 0. First may return o itself; next begins one entry
// later. For [5, 9, 7], next from 9 tests only 7.
int32_t qv_ifn_MarkedListIterator(qv_process* proc, int32_t o, int32_t depth, int32_t key, int32_t task) {
    if (o == 0) return 0;
    if (task == qv_lw_task::coalesce) return qv_fn_MarkedListCoalesce(proc);
    if (task == qv_lw_task::start) return marked(proc, 0);
    if (task != qv_lw_task::first && task != qv_lw_task::next) return 0;
    const int32_t n = qv_read_variable(proc, qv_var::marked_list_count);
    int32_t i = 0;
    while (i < n && marked(proc, i) != o) ++i;
    if (i == n) return 0;
    if (task == qv_lw_task::next) ++i;
    for (; i < n; ++i)
        if (listable(proc, marked(proc, i), depth, key, false)) return marked(proc, i);
    return 0;
}

// Walks the siblings from o. For each run of members sharing a non-empty key, it looks past the
// run for a later sibling with the same key. When one exists, GroupChildren regathers the parent's
// children and the walk restarts at the new eldest child, o. The result is the eldest child after
// any regrouping.
int32_t qv_ifn_ObjectTreeCoalesce(qv_process* proc, int32_t o) {
    int32_t memb = o;
    while (memb != 0) {
        const int32_t k = key_of(proc, memb);
        if (empty_key(proc, k)) {
            memb = qv_sibling(proc, memb);
            continue;
        }
        int32_t i = qv_sibling(proc, memb);
        while (i != 0 && keys_equal(proc, key_of(proc, i), k)) i = qv_sibling(proc, i);
        // The run reaches the last sibling, so no member of any group can lie further on.
        if (i == 0) return o;
        bool later_member = false;
        for (int32_t j = qv_sibling(proc, i); j != 0 && !later_member; j = qv_sibling(proc, j))
            later_member = keys_equal(proc, key_of(proc, j), k);
        if (later_member) {
            // After this call every child with key k is contiguous, so a second pass over this run
            // finds no stray member and moves on.
            o = qv_fn_GroupChildren(proc, qv_parent(proc, o), k);
            memb = o;
        } else {
            memb = qv_sibling(proc, i);
        }
    }
    return o;
}

// Does in place in the array what ObjectTreeCoalesce does in the tree. Each later entry sharing
// the current run's key is moved to just after the run, and the entries between shift up one word.
// Keys [A, B, A] become [A, A, B]: at i = 1, j = 2 matches, B moves to word 2 and A to word 1.
int32_t qv_ifn_MarkedListCoalesce(qv_process* proc) {
    const int32_t list = qv_read_variable(proc, qv_var::marked_list);
    const int32_t n = qv_read_variable(proc, qv_var::marked_list_count);
    int32_t i = 0;
    while (i < n) {
        const int32_t k = key_of(proc, qv_read_word(proc, list, i));
        ++i;
        if (empty_key(proc, k)) continue;
        while (i < n && keys_equal(proc, key_of(proc, qv_read_word(proc, list, i)), k)) ++i;
        // The run reaches the end of the array, so nothing remains to gather.
        if (i == n) return qv_read_word(proc, list, 0);
        for (int32_t j = i + 1; j < n; ++j) {
            const int32_t entry = qv_read_word(proc, list, j);
            if (!keys_equal(proc, key_of(proc, entry), k)) continue;
            // Shifts words i to j - 1 up by one, overwriting word j, whose entry was already
            // saved.
            for (int32_t m = j; m > i; --m) qv_write_word(proc, list, m, qv_read_word(proc, list, m - 1));
            qv_write_word(proc, list, i, entry);
            ++i;
            if (i == n) return qv_read_word(proc, list, 0);
        }
    }
    return qv_read_word(proc, list, 0);
}

// Empties par into the two direction objects, sorting children by whether their key matches. It
// then moves the first holder's objects back before the second's, so the matching children end up
// contiguous. A par that is not an instance is left untouched.
int32_t qv_ifn_GroupChildren(qv_process* proc, int32_t par, int32_t key) {
    while (qv_is_instance(proc, par) && qv_child(proc, par) != 0) {
        const int32_t c = qv_child(proc, par);
        qv_move(proc, c, keys_equal(proc, key_of(proc, c), key) ? kFirstTemporaryHolder : kSecondTemporaryHolder);
    }
    while (qv_child(proc, kFirstTemporaryHolder) != 0) qv_move(proc, qv_child(proc, kFirstTemporaryHolder), par);
    while (qv_child(proc, kSecondTemporaryHolder) != 0) qv_move(proc, qv_child(proc, kSecondTemporaryHolder), par);
    // A par below 1 has no children to report, so 0 is returned.
    return par < 1 ? 0 : qv_child(proc, par);
}

// A zero key is treated as the empty text. Two unsubstituted texts compare by the difference of
// their word 1. An unsubstituted text orders before a substituted one. Two substituted texts fall
// to BlkValueCompare.
int32_t qv_ifn_LT_Compare(qv_process* proc, int32_t a, int32_t b) {
    if (a == b) return 0;
    if (a == 0) a = qv_addr::empty_text_value;
    if (b == 0) b = qv_addr::empty_text_value;
    const bool a_substituted = qv_fn_TEXT_TY_IsSubstituted(proc, a) != 0;
    const bool b_substituted = qv_fn_TEXT_TY_IsSubstituted(proc, b) != 0;
    if (!a_substituted) return b_substituted ? -1 : qv_read_word(proc, a, 1) - qv_read_word(proc, b, 1);
    if (!b_substituted) return -1;
    return qv_fn_BlkValueCompare(proc, a, b);
}

// Starts from one group per class. It steps the iterator to the first position of each class in
// turn and subtracts one when a class has the same non-empty key as the class before it, unless
// that key is the current grouping key. With three classes keyed A, A and empty, the result is 2.
int32_t qv_ifn_NumberOfGroupsInList(qv_process* proc, int32_t o, int32_t n, int32_t depth, int32_t classes) {
    int32_t groups = n;
    if (n <= 0) return n;
    const int32_t group_key = qv_read_variable(proc, qv_var::list_grouping_key);
    const int32_t iterator = qv_read_variable(proc, qv_var::list_iterator);
    int32_t prev = qv_addr::empty_text_value;
    int32_t p = 0;
    for (int32_t cl = 1; cl <= n; ++cl) {
        // Classes first appear in increasing order, so walking forward from the last position
        // always reaches class cl.
        while (qv_read_byte(proc, classes + p) != cl) {
            o = qv_call_4(proc, iterator, o, depth, group_key, qv_lw_task::next);
            ++p;
        }
        // The iterator ran out before class cl, so no key is compared and prev is left as it was.
        if (o == 0) continue;
        const int32_t k = key_of(proc, o);
        if (!keys_equal(proc, k, group_key) && !empty_key(proc, k) && keys_equal(proc, k, prev)) --groups;
        prev = k;
    }
    return groups;
}

// A size of 1 prints the name, with the article chosen by the style bits. A larger count goes
// through the printing-a-number activity, and the object is temporarily treated as plural-named
// for WriteAfterEntry. Only class 1 may be capitalised.
int32_t qv_ifn_WriteSingleClassGroup(qv_process* proc, int32_t cl, int32_t memb, int32_t depth, int32_t size) {
    const int32_t e = style(proc);
    if (e & qv_ls::indent) qv_fn_PrintSpaces(proc, 2 * (depth + qv_read_variable(proc, qv_var::list_extra_indent)));
    const bool capital = cl == 1 && (e & qv_ls::capitalise);
    if (size == 1) {
        if (e & qv_ls::no_article) {
            qv_fn_PrintShortName(proc, memb);
        } else if (e & qv_ls::definite) {
            if (capital)
                qv_fn_CDefArt(proc, memb);
            else
                qv_fn_DefArt(proc, memb);
        } else {
            if (capital)
                qv_fn_CIndefArt(proc, memb);
            else
                qv_fn_IndefArt(proc, memb);
        }
        qv_fn_WriteAfterEntry(proc, memb, depth);
    } else {
        if (e & qv_ls::definite) qv_fn_PrefaceByArticle(proc, memb, capital ? 0 : 1, size, 0);
        // The activity reads list_entry_number as the count, so the caller's value is pushed and
        // restored around it.
        qv_push(proc, qv_read_variable(proc, qv_var::list_entry_number));
        qv_write_variable(proc, qv_var::list_entry_number, size);
        qv_fn_CarryOutActivity(proc, qv_activity::printing_a_number, memb);
        qv_write_variable(proc, qv_var::list_entry_number, qv_pull(proc));
        // The plural_named flag is given only for the duration of WriteAfterEntry and then taken
        // away again, so it stays set only on objects that already had it.
        if (size > 1 && !qv_has(proc, memb, qv_prop::plural_named)) {
            qv_give(proc, memb, qv_prop::plural_named, true);
            qv_fn_WriteAfterEntry(proc, memb, depth);
            qv_give(proc, memb, qv_prop::plural_named, false);
        } else {
            qv_fn_WriteAfterEntry(proc, memb, depth);
        }
    }
    // Restores the style word, in case the printing or activity routines altered the list style.
    qv_write_variable(proc, qv_var::list_style, e);
    return 1;
}
