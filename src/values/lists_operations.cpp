// Operations on list values: length, items by position, insertion, removal,
// search, reversal, rotation, and the exchange with the multiple-object list.
// Every routine that changes a list first makes its long block private.
#include <algorithm>
#include <vector>

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "values/kinds.h"
#include "values/lists.h"
#include "runtime/dispatch.h"

namespace {

// The most items Set_Mol copies into the multiple-object list; a list of 70 items gives the
// multiple-object list only its first 63.
constexpr int32_t kMultipleObjectLimit = 63;

// Raises the out-of-range problem once the caller has printed its own message; the read, insert
// and removal errors all end here.
void problem_50(qv_process* proc) { qv_fn_RunTimeProblem(proc, qv_problem::list_index_out_of_range); }

// The tail of the out-of-range message: how the list's entries are numbered.
void print_entry_range(qv_process* proc, int32_t length) {
    // Completes a sentence begun "of a list which", so a list of length 5 reads "... of a list
    // which has entries numbered from 1 to 5 ***".
    if (length == 0) {
        qv_print_C_string(proc, " is empty ***\n");
    } else if (length == 1) {
        qv_print_C_string(proc, " has only one entry, numbered 1 ***\n");
    } else {
        qv_print_C_string(proc, " has entries numbered from 1 to ");
        qv_print_decimal(proc, length);
        qv_print_C_string(proc, " ***\n");
    }
}

// Prints the message and raises the problem; each caller returns 0 at once afterwards, so the list
// is left unchanged.
void report_bad_insert(qv_process* proc, int32_t list, int32_t position, int32_t length) {
    qv_print_C_string(proc, "*** Couldn't add at entry ");
    qv_print_decimal(proc, position);
    qv_print_C_string(proc, " in the list ");
    qv_fn_LIST_OF_TY_Say(proc, list, 1);
    qv_print_C_string(proc, ", which has entries in the range 1 to ");
    qv_print_decimal(proc, length);
    qv_print_C_string(proc, " ***\n");
    problem_50(proc);
}

// Grows the list to hold `entries` entries; false when that cannot be done.
bool grow(qv_process* proc, int32_t list, int32_t entries) {
    // Callers first compare the length against qv_fn_BlkValueLBCapacity and call this only when
    // the entries would not fit.
    return qv_fn_BlkValueSetLBCapacity(proc, list, entries) != 0;
}

// The value a list stores for v: a copy of its own when its items are block values.
int32_t stored_form(qv_process* proc, int32_t list, bool blocks, int32_t v) {
    // Without the copy a block value would be shared between the caller and the list, and freeing
    // either would spoil the other.
    return blocks ? qv_list_owned_copy(proc, qv_list_item_kind(proc, list), v) : v;
}

// Removes item i, moving the later items down; a block item is handed back to the
// caller (in `removed`) to be freed once the caller no longer compares against it.
void remove_at(qv_process* proc, int32_t list, int32_t i, bool blocks, std::vector<int32_t>& removed) {
    const int32_t n = qv_list_length(proc, list);
    // Taken before the shift below overwrites entry i; the item stays unfreed in `removed`.
    if (blocks) removed.push_back(qv_list_item(proc, list, i));
    // Copies item j + 1 down to j for j from i to n - 1, so [a, b, c] with i = 1 becomes [b, c]
    // once the length drops to 2.
    for (int32_t j = i; j < n; ++j) qv_list_set_item(proc, list, j, qv_list_item(proc, list, j + 1));
    qv_list_set_length(proc, list, n - 1);
}

void release_all(qv_process* proc, const std::vector<int32_t>& removed) {
    for (int32_t v : removed) qv_list_release(proc, v);
}

// The value a read out of range yields once reported: 0 from an empty list, else the
// first item, handed out as any read hands out an item (a block value stays the list's).
int32_t out_of_range_value(qv_process* proc, int32_t list, int32_t length) {
    return length == 0 ? 0 : qv_list_item(proc, list, 1);
}

// Puts v (already in its stored form) at item i, releasing the item it replaces.
void replace_item(qv_process* proc, int32_t list, int32_t i, int32_t stored, bool blocks) {
    // The old item is read only for block lists, since plain values need no freeing.
    const int32_t old = blocks ? qv_list_item(proc, list, i) : 0;
    qv_list_set_item(proc, list, i, stored);
    // When the stored value is the very block already at item i, releasing it would free the item
    // the list still holds, so that case is skipped.
    if (blocks && old != stored) qv_list_release(proc, old);
}

}  // namespace

// A non-list reports length 0, the same as an empty list.
int32_t qv_ifn_LIST_OF_TY_GetLength(qv_process* proc, int32_t list) {
    if (!qv_is_list(proc, list)) return 0;
    return qv_list_length(proc, list);
}

// `way` -1 only lets the list shrink and 1 only lets it grow; any other value does both. `end` -1
// drops items from the front, any other value from the back. Returns the list, or 0 for a non-list
// or a failed growth.
int32_t qv_ifn_LIST_OF_TY_SetLength(qv_process* proc, int32_t list, int32_t n, int32_t way, int32_t end) {
    if (!qv_is_list(proc, list)) return 0;
    // A negative length raises a problem, and its result is returned before anything is changed.
    if (n < 0) return qv_fn_RunTimeProblem(proc, qv_problem::list_resize_negative, n);
    qv_fn_BlkMakeMutable(proc, list);
    const int32_t len = qv_list_length(proc, list);
    const bool blocks = qv_list_holds_blocks(proc, list);
    if (n > len) {
        // A shrink-only call asked to grow leaves the list as it is.
        if (way == -1) return list;
        // n items need n + 2 entries (kind and length first), so growth is needed once entry n + 1
        // lies at or past the capacity.
        if (n + 1 >= qv_fn_BlkValueLBCapacity(proc, list) && !grow(proc, list, n + 2)) return 0;
        const int32_t kind = qv_list_item_kind(proc, list);
        // Each new item gets its own default value of the item kind.
        for (int32_t i = len + 1; i <= n; ++i) qv_list_set_item(proc, list, i, qv_fn_DefaultValueOfKOV(proc, kind));
    } else if (n < len) {
        // A grow-only call asked to shrink leaves the list as it is.
        if (way == 1) return list;
        // Keeps the last n items: the first len - n are released, then the rest move to the front.
        if (end == -1) {
            if (blocks)
                for (int32_t i = 1; i <= len - n; ++i) qv_list_release(proc, qv_list_item(proc, list, i));
            // With len 5 and n 2, items 4 and 5 move to 1 and 2.
            for (int32_t i = 1; i <= n; ++i) qv_list_set_item(proc, list, i, qv_list_item(proc, list, len - n + i));
        } else if (blocks) {
            // Trimming from the back moves nothing; only the dropped block items must be freed
            // before the length shrinks.
            for (int32_t i = n + 1; i <= len; ++i) qv_list_release(proc, qv_list_item(proc, list, i));
        }
    } else {
        // Same length: nothing to do.
        return list;
    }
    qv_list_set_length(proc, list, n);
    return list;
}

// Gives the list's own item without copying; `forgive` nonzero makes an out-of-range read quietly
// give 0 with no message.
int32_t qv_ifn_LIST_OF_TY_GetItem(qv_process* proc, int32_t list, int32_t i, int32_t forgive) {
    if (!qv_is_list(proc, list)) return 0;
    const int32_t len = qv_list_length(proc, list);
    // Items are numbered from 1.
    if (i >= 1 && i <= len) return qv_list_item(proc, list, i);
    if (forgive != 0) return 0;
    qv_print_C_string(proc, "*** Couldn't read from entry ");
    qv_print_decimal(proc, i);
    qv_print_C_string(proc, " of a list which");
    print_entry_range(proc, len);
    problem_50(proc);
    // After the problem is reported the caller still gets a value to go on with.
    return out_of_range_value(proc, list, len);
}

// Returns 1 after a write; out of range it prints a message and returns the result of
// qv_fn_RunTimeProblem without changing the list.
int32_t qv_ifn_WriteLIST_OF_TY_GetItem(qv_process* proc, int32_t list, int32_t i, int32_t v) {
    if (!qv_is_list(proc, list)) return 0;
    const int32_t len = qv_list_length(proc, list);
    if (i >= 1 && i <= len) {
        // Made mutable only once the index is known to be valid.
        qv_fn_BlkMakeMutable(proc, list);
        const bool blocks = qv_list_holds_blocks(proc, list);
        replace_item(proc, list, i, stored_form(proc, list, blocks, v), blocks);
        return 1;
    }
    qv_print_C_string(proc, "*** Couldn't write to list entry ");
    qv_print_decimal(proc, i);
    qv_print_C_string(proc, " of a list which");
    print_entry_range(proc, len);
    return qv_fn_RunTimeProblem(proc, qv_problem::list_index_out_of_range);
}

// The quiet form of the write above: out of range it returns 0 with no message.
int32_t qv_ifn_LIST_OF_TY_PutItem(qv_process* proc, int32_t list, int32_t i, int32_t v) {
    if (!qv_is_list(proc, list)) return 0;
    if (i < 1 || i > qv_list_length(proc, list)) return 0;
    qv_fn_BlkMakeMutable(proc, list);
    const bool blocks = qv_list_holds_blocks(proc, list);
    replace_item(proc, list, i, stored_form(proc, list, blocks, v), blocks);
    return 1;
}

int32_t qv_ifn_LIST_OF_TY_FindItem(qv_process* proc, int32_t list, int32_t v) {
    if (!qv_is_list(proc, list)) return 0;
    // Found once for the whole search instead of once per item.
    const int32_t cf = qv_fn_LIST_OF_TY_ComparisonFn(proc, list);
    const int32_t n = qv_list_length(proc, list);
    for (int32_t i = 1; i <= n; ++i)
        if (qv_list_item_equals(proc, cf, qv_list_item(proc, list, i), v)) return 1;
    return 0;
}

// With `at` 0 the value goes at the end; otherwise at `position`, where position len + 1 also
// means the end. Returns the list, or 0 when refused.
int32_t qv_ifn_LIST_OF_TY_InsertItem(qv_process* proc, int32_t list, int32_t v, int32_t at, int32_t position,
                                     int32_t nodups) {
    if (!qv_is_list(proc, list)) return 0;
    // A value already present leaves the list untouched and no copy is made.
    if (nodups != 0 && qv_fn_LIST_OF_TY_FindItem(proc, list, v) == 1) return list;
    qv_fn_BlkMakeMutable(proc, list);
    const int32_t len = qv_list_length(proc, list);
    // The position is checked only for a positioned insert.
    if (at != 0 && (position < 1 || position > len + 1)) {
        report_bad_insert(proc, list, position, len);
        return 0;
    }
    const int32_t cap = qv_fn_BlkValueLBCapacity(proc, list);
    // The new item lands in entry len + 2, so len + 2 must be below the capacity; with len 25 and
    // capacity 27 the list grows to 43 entries.
    if (len + 2 >= cap && !grow(proc, list, cap + 16)) return 0;
    // The copy is made only after the checks and growth have succeeded, so a refused insert
    // creates none.
    const int32_t stored = stored_form(proc, list, qv_list_holds_blocks(proc, list), v);
    if (at != 0) {
        // Moves from the top down so that no item is overwritten before it has moved; with len 3
        // and position 2, item 3 goes to 4, then 2 to 3.
        for (int32_t j = len; j >= position; --j) qv_list_set_item(proc, list, j + 1, qv_list_item(proc, list, j));
        qv_list_set_item(proc, list, position, stored);
    } else {
        qv_list_set_item(proc, list, len + 1, stored);
    }
    qv_list_set_length(proc, list, len + 1);
    return list;
}

int32_t qv_ifn_LIST_OF_TY_AppendList(qv_process* proc, int32_t list, int32_t more, int32_t at, int32_t position,
                                     int32_t nodups) {
    if (!qv_is_list(proc, list)) return 0;
    // A `more` that is not a list adds nothing.
    if (!qv_is_list(proc, more)) return list;
    qv_fn_BlkMakeMutable(proc, list);
    const int32_t len = qv_list_length(proc, list);
    const int32_t m = qv_list_length(proc, more);
    if (at != 0 && (position < 1 || position > len + 1)) {
        report_bad_insert(proc, list, position, len);
        return 0;
    }
    // All m items must fit before any of them is written.
    if (len + m + 1 >= qv_fn_BlkValueLBCapacity(proc, list) && !grow(proc, list, len + m + 10)) return 0;
    // Taken before anything moves, so that a list appended into itself reads the
    // items it had before the call.
    std::vector<int32_t> added;
    for (int32_t k = 1; k <= m; ++k) added.push_back(qv_list_item(proc, more, k));
    const bool blocks = qv_list_holds_blocks(proc, list);
    if (at != 0) {
        // Opens a gap of m items at `position`; with len 4, m 2 and position 2, items 4, 3 and 2
        // move to 6, 5 and 4.
        for (int32_t j = len; j >= position; --j) qv_list_set_item(proc, list, j + m, qv_list_item(proc, list, j));
        // A positioned append adds every item and ignores `nodups`.
        for (int32_t k = 1; k <= m; ++k)
            qv_list_set_item(proc, list, position - 1 + k, stored_form(proc, list, blocks, added[size_t(k - 1)]));
        qv_list_set_length(proc, list, len + m);
        return list;
    }
    const int32_t cf = qv_fn_LIST_OF_TY_ComparisonFn(proc, list);
    int32_t c = 0;
    for (int32_t w : added) {
        if (nodups != 0) {
            bool present = false;
            // Only the len items present before the call are searched, so items repeated within
            // `more` are all added: [1, 2] with [2, 3, 3] becomes [1, 2, 3, 3].
            for (int32_t j = 1; j <= len && !present; ++j)
                present = qv_list_item_equals(proc, cf, qv_list_item(proc, list, j), w);
            if (present) continue;
        }
        ++c;
        qv_list_set_item(proc, list, len + c, stored_form(proc, list, blocks, w));
    }
    // The length grows by the number of items actually added.
    qv_list_set_length(proc, list, len + c);
    return list;
}

// Removes every item equal to v. Returns 0 when something was removed or `forgive` is nonzero;
// otherwise it reports the problem and returns 1.
int32_t qv_ifn_LIST_OF_TY_RemoveValue(qv_process* proc, int32_t list, int32_t v, int32_t forgive) {
    if (!qv_is_list(proc, list)) return 0;
    qv_fn_BlkMakeMutable(proc, list);
    const bool blocks = qv_list_holds_blocks(proc, list);
    const int32_t cf = qv_fn_LIST_OF_TY_ComparisonFn(proc, list);
    std::vector<int32_t> removed;
    bool any = false;
    // The length is read again on each pass because removals shorten the list.
    for (int32_t i = 1; i <= qv_list_length(proc, list);) {
        if (qv_list_item_equals(proc, cf, qv_list_item(proc, list, i), v)) {
            remove_at(proc, list, i, blocks, removed);
            any = true;
        } else {
            // i advances only when nothing was removed, since a removal slides the next item into
            // place i: [a, b, a] without a goes to [b, a], then [b].
            ++i;
        }
    }
    release_all(proc, removed);
    if (any || forgive != 0) return 0;
    qv_print_C_string(proc, "*** Couldn't remove: the value ");
    // v is printed as a value of the list's item kind.
    qv_fn_PrintKindValuePair(proc, qv_list_item_kind(proc, list), v);
    qv_print_C_string(proc, " was not present in the list ");
    qv_fn_LIST_OF_TY_Say(proc, list, 1);
    qv_print_C_string(proc, " ***\n");
    problem_50(proc);
    return 1;
}

// Removes items `from` to `to` inclusive. With `forgive` nonzero a bad range is clamped to the
// list, so 0 to 10 on a list of length 4 removes 1 to 4.
int32_t qv_ifn_LIST_OF_TY_RemoveItemRange(qv_process* proc, int32_t list, int32_t from, int32_t to, int32_t forgive) {
    if (!qv_is_list(proc, list)) return 0;
    const int32_t len = qv_list_length(proc, list);
    if (to < from || from < 1 || to > len) {
        if (forgive == 0) {
            qv_print_C_string(proc, "*** Couldn't remove entries ");
            qv_print_decimal(proc, from);
            qv_print_C_string(proc, " to ");
            qv_print_decimal(proc, to);
            qv_print_C_string(proc, " from the list ");
            qv_fn_LIST_OF_TY_Say(proc, list, 1);
            qv_print_C_string(proc, ", which has entries in the range 1 to ");
            qv_print_decimal(proc, len);
            qv_print_C_string(proc, " ***\n");
            problem_50(proc);
            return 0;
        }
        to = std::min(to, len);
        from = std::max(from, 1);
        // Nothing in range after clamping leaves the list unchanged.
        if (to < from) return list;
    }
    qv_fn_BlkMakeMutable(proc, list);
    if (qv_list_holds_blocks(proc, list))
        for (int32_t i = from; i <= to; ++i) qv_list_release(proc, qv_list_item(proc, list, i));
    // With from 2 and to 3 on a list of length 5, two items go, items 4 and 5 move to 2 and 3, and
    // the length becomes 3.
    const int32_t gone = to - from + 1;
    for (int32_t i = to + 1; i <= len; ++i) qv_list_set_item(proc, list, i - gone, qv_list_item(proc, list, i));
    qv_list_set_length(proc, list, len - gone);
    return list;
}

// Removes each item of the list equal to any item of `other`; an `other` of 0 counts as empty. It
// returns 0 in every case.
int32_t qv_ifn_LIST_OF_TY_Remove_List(qv_process* proc, int32_t list, int32_t other) {
    if (!qv_is_list(proc, list)) return 0;
    qv_fn_BlkMakeMutable(proc, list);
    const bool blocks = qv_list_holds_blocks(proc, list);
    const int32_t cf = qv_fn_LIST_OF_TY_ComparisonFn(proc, list);
    const int32_t m = other == 0 ? 0 : qv_list_length(proc, other);
    std::vector<int32_t> removed;
    for (int32_t i = 1; i <= qv_list_length(proc, list);) {
        const int32_t x = qv_list_item(proc, list, i);
        bool found = false;
        for (int32_t k = 1; k <= m && !found; ++k)
            found = qv_list_item_equals(proc, cf, x, qv_list_item(proc, other, k));
        if (found)
            remove_at(proc, list, i, blocks, removed);
        else
            ++i;
    }
    // The removed block items are freed only after the whole pass.
    release_all(proc, removed);
    return 0;
}

int32_t qv_ifn_LIST_OF_TY_Reverse(qv_process* proc, int32_t list) {
    if (!qv_is_list(proc, list)) return 0;
    qv_fn_BlkMakeMutable(proc, list);
    const int32_t len = qv_list_length(proc, list);
    if (len < 2) return list;
    // Swaps item k with item len + 1 - k; for len 5, k runs 1 to 3, and item 3 is swapped with
    // itself.
    for (int32_t k = 1; k <= (len + 1) / 2; ++k) {
        const int32_t a = qv_list_item(proc, list, k);
        qv_list_set_item(proc, list, k, qv_list_item(proc, list, len + 1 - k));
        qv_list_set_item(proc, list, len + 1 - k, a);
    }
    return list;
}

int32_t qv_ifn_LIST_OF_TY_Rotate(qv_process* proc, int32_t list, int32_t backwards) {
    if (!qv_is_list(proc, list)) return 0;
    const int32_t len = qv_list_length(proc, list);
    // A list of length 0 or 1 is returned without being made mutable.
    if (len <= 1) return list;
    qv_fn_BlkMakeMutable(proc, list);
    // Backwards takes [a, b, c] to [b, c, a]; forwards takes it to [c, a, b].
    if (backwards != 0) {
        const int32_t first = qv_list_item(proc, list, 1);
        for (int32_t i = 1; i < len; ++i) qv_list_set_item(proc, list, i, qv_list_item(proc, list, i + 1));
        qv_list_set_item(proc, list, len, first);
    } else {
        const int32_t last = qv_list_item(proc, list, len);
        for (int32_t i = len; i > 1; --i) qv_list_set_item(proc, list, i, qv_list_item(proc, list, i - 1));
        qv_list_set_item(proc, list, 1, last);
    }
    return list;
}

int32_t qv_ifn_LIST_OF_TY_Mol(qv_process* proc, int32_t list) {
    if (!qv_is_list(proc, list)) return 0;
    // Word 0 of the multiple-object list is its count, and its items are in words 1 to n.
    const int32_t n = qv_read_word(proc, qv_addr::multiple_object_list, 0);
    // Resizes to n either way, trimming from the back or padding with default values, before the
    // items are put in place.
    qv_fn_LIST_OF_TY_SetLength(proc, list, n, 0, 0);
    for (int32_t i = 1; i <= n; ++i)
        qv_fn_LIST_OF_TY_PutItem(proc, list, i, qv_read_word(proc, qv_addr::multiple_object_list, i));
    return list;
}

int32_t qv_ifn_LIST_OF_TY_Set_Mol(qv_process* proc, int32_t list) {
    if (!qv_is_list(proc, list)) return 0;
    // Word 0 gets the clamped count, so it always matches the number of items written.
    const int32_t n = std::min(qv_list_length(proc, list), kMultipleObjectLimit);
    qv_write_word(proc, qv_addr::multiple_object_list, 0, n);
    for (int32_t i = 1; i <= n; ++i) qv_write_word(proc, qv_addr::multiple_object_list, i, qv_list_item(proc, list, i));
    return 1;
}
