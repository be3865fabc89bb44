// List values: the support routine of the list kind and the whole-list routines
// behind it (create, destroy, copy, compare, hash), printing, emptiness and the
// filling of a list from a description.
#include "values/lists.h"

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values/block_values.h"
#include "values/kinds.h"
#include "runtime/dispatch.h"

namespace {

constexpr int32_t kListFlags = 5;  // chained, 32-bit entries

// The item kind for a new list made for kind argument `kind`.
int32_t new_item_kind(qv_process* proc, int32_t kind) {
    // Word 2 of a descriptor is its first term, the item kind. A plain kind id carries no term, so
    // the list starts with unknown_term as its item kind.
    if (qv_is_kind_descriptor(kind)) return qv_read_word(proc, kind, 2);
    return qv_kind::unknown_term;
}

}  // namespace

// --- Shared helpers ----------------------------------------------------------------
bool qv_is_list(qv_process* proc, int32_t v) { return v != 0 && qv_fn_BlkValueWeakKind(proc, v) == qv_kind::list; }

// The item kind and the length sit in fixed entries ahead of the items.
int32_t qv_list_item_kind(qv_process* proc, int32_t list) { return qv_fn_BlkValueRead(proc, list, QV_LIST_KIND_ENTRY); }

int32_t qv_list_length(qv_process* proc, int32_t list) { return qv_fn_BlkValueRead(proc, list, QV_LIST_LENGTH_ENTRY); }

// Items are numbered from 1; index i lives at entry i + QV_LIST_ITEMS_BASE.
int32_t qv_list_item(qv_process* proc, int32_t list, int32_t i) {
    return qv_fn_BlkValueRead(proc, list, i + QV_LIST_ITEMS_BASE);
}

void qv_list_set_item(qv_process* proc, int32_t list, int32_t i, int32_t v) {
    qv_fn_BlkValueWrite(proc, list, i + QV_LIST_ITEMS_BASE, v);
}

void qv_list_set_length(qv_process* proc, int32_t list, int32_t n) {
    qv_fn_BlkValueWrite(proc, list, QV_LIST_LENGTH_ENTRY, n);
}

bool qv_list_holds_blocks(qv_process* proc, int32_t list) {
    // Whether the item kind is a block-value kind decides whether the items are owned blocks that
    // need copying and freeing.
    return qv_fn_KOVIsBlockValue(proc, qv_list_item_kind(proc, list)) != 0;
}

int32_t qv_list_owned_copy(qv_process* proc, int32_t kind, int32_t v) {
    // A null item stays null, and no block is made for it.
    if (v == 0) return 0;
    const int32_t copy = qv_fn_BlkValueCreate(proc, kind, 0);
    // The fresh block of the given kind receives the contents of v, so the copy and v share
    // nothing afterwards.
    qv_fn_BlkValueCopy(proc, copy, v);
    return copy;
}

void qv_list_release(qv_process* proc, int32_t v) {
    if (v != 0) qv_fn_BlkValueFree(proc, v);
}

bool qv_list_item_equals(qv_process* proc, int32_t cf, int32_t x, int32_t v) {
    // Equality means only that the comparison result is 0, so it follows the same rule as sorting
    // and searching.
    return qv_compare_with(proc, cf, x, v) == 0;
}

// --- The support routine -------------------------------------------------------------
int32_t qv_ifn_LIST_OF_TY_Support(qv_process* proc, int32_t task, int32_t a, int32_t b, int32_t c) {
    switch (task) {
        case QV_SUPPORT_CREATE: return qv_fn_LIST_OF_TY_Create(proc, a, b);
        case QV_SUPPORT_DESTROY: qv_fn_LIST_OF_TY_Destroy(proc, a); return 0;
        // Lists need no extra work to become mutable, so this always reports success.
        case QV_SUPPORT_MAKE_MUTABLE: return 1;
        case QV_SUPPORT_COPY_KIND: qv_fn_LIST_OF_TY_CopyKind(proc, a, b); return 1;
        // The extent is the length plus the two header entries, kind and length; a null list
        // counts as 2.
        case QV_SUPPORT_EXTENT: return a == 0 ? 2 : qv_list_length(proc, a) + 2;
        case QV_SUPPORT_QUICK_COPY: return qv_fn_LIST_OF_TY_QuickCopy(proc, a, b);
        case QV_SUPPORT_COPY_SHORT_BLOCK: qv_fn_BlkValueCopySB1(proc, a, b); return 0;
        case QV_SUPPORT_KIND_DATA: return qv_fn_LIST_OF_TY_KindData(proc, a);
        case QV_SUPPORT_COPY: qv_fn_LIST_OF_TY_Copy(proc, a, b, c); return 0;
        case QV_SUPPORT_COMPARE: return qv_fn_LIST_OF_TY_Compare(proc, a, b);
        case QV_SUPPORT_HASH: return qv_fn_LIST_OF_TY_Hash(proc, a);
        // The debug form prints the items in braces, then the item kind as a bare number.
        case QV_SUPPORT_DEBUG:
            qv_print_C_string(proc, " = {");
            if (a != 0) qv_fn_LIST_OF_TY_Say(proc, a, 0);
            qv_print_C_string(proc, "} of kind ");
            qv_print_decimal(proc, qv_fn_LIST_OF_TY_KindData(proc, a));
            return 0;
        default: return 0;
    }
}

// --- Whole lists ---------------------------------------------------------------------
int32_t qv_ifn_LIST_OF_TY_Create(qv_process* proc, int32_t kind, int32_t sb) {
    // The long block is allocated with the list kind and kListFlags before any entry is written.
    const int32_t lb = qv_fn_FlexAllocate(proc, QV_LIST_FIRST_BYTES, qv_kind::list, kListFlags);
    // The writes are direct because the short block that BlkValueWrite normally goes through does
    // not exist yet.
    qv_fn_BlkValueWrite(proc, lb, QV_LIST_KIND_ENTRY, new_item_kind(proc, kind), QV_BLOCK_DIRECT);
    qv_fn_BlkValueWrite(proc, lb, QV_LIST_LENGTH_ENTRY, 0, QV_BLOCK_DIRECT);
    // The caller's sb, if any, is filled with a short block pointing at lb.
    return qv_fn_BlkValueCreateSB1(proc, sb, lb);
}

int32_t qv_ifn_LIST_OF_TY_Destroy(qv_process* proc, int32_t list) {
    // A null list, or items that are not blocks, leaves nothing to free, and the result is 1 in
    // every case.
    if (list == 0 || !qv_list_holds_blocks(proc, list)) return 1;
    const int32_t n = qv_list_length(proc, list);
    // Each owned item block is freed; null items are skipped by qv_list_release.
    for (int32_t i = 1; i <= n; ++i) qv_list_release(proc, qv_list_item(proc, list, i));
    return 1;
}

int32_t qv_ifn_LIST_OF_TY_CopyKind(qv_process* proc, int32_t to, int32_t from) {
    // A null source gives a kind of 0 through KindData.
    if (to != 0) qv_fn_BlkValueWrite(proc, to, QV_LIST_KIND_ENTRY, qv_fn_LIST_OF_TY_KindData(proc, from));
    return 1;
}

int32_t qv_ifn_LIST_OF_TY_QuickCopy(qv_process* proc, int32_t to, int32_t from) {
    // The quick copy is allowed only when both lists have the same item kind.
    return qv_fn_LIST_OF_TY_KindData(proc, to) == qv_fn_LIST_OF_TY_KindData(proc, from) ? 1 : 0;
}

int32_t qv_ifn_LIST_OF_TY_KindData(qv_process* proc, int32_t list) {
    return list == 0 ? 0 : qv_list_item_kind(proc, list);
}

int32_t qv_ifn_LIST_OF_TY_Copy(qv_process* proc, int32_t to, int32_t from, int32_t kept) {
    const int32_t n = from == 0 ? 0 : qv_list_length(proc, from);
    const int32_t k = qv_fn_LIST_OF_TY_KindData(proc, from);
    // A kept kind overrides the source's, unless it is 0 or unknown_term.
    const int32_t item_kind = (kept != 0 && kept != qv_kind::unknown_term) ? kept : k;
    if (to != 0) qv_fn_BlkValueWrite(proc, to, QV_LIST_KIND_ENTRY, item_kind);
    // Empty lists, and items that are not blocks, need nothing beyond the entries already carried
    // across.
    if (to == 0 || n <= 0 || qv_fn_KOVIsBlockValue(proc, k) == 0) return 1;
    // The entries moved across still name the source's items: give the copy its own.
    for (int32_t i = 1; i <= n; ++i)
        qv_list_set_item(proc, to, i, qv_list_owned_copy(proc, item_kind, qv_list_item(proc, from, i)));
    return 1;
}

int32_t qv_ifn_LIST_OF_TY_Compare(qv_process* proc, int32_t l1, int32_t l2) {
    if (l1 == 0 && l2 == 0) return 0;
    // A null list counts as empty.
    const int32_t n1 = l1 == 0 ? 0 : qv_list_length(proc, l1);
    const int32_t n2 = l2 == 0 ? 0 : qv_list_length(proc, l2);
    // Length decides first: lengths 2 and 5 give -3.
    if (n1 != n2) return int32_t(uint32_t(n1) - uint32_t(n2));
    if (n1 == 0) return 0;
    const int32_t k1 = qv_list_item_kind(proc, l1);
    const int32_t k2 = qv_list_item_kind(proc, l2);
    // Lists of the same length compare next by item kind, as a wrapped difference.
    if (k1 != k2) return int32_t(uint32_t(k1) - uint32_t(k2));
    // Both lists have the same item kind by now, so l1's comparison routine serves both.
    const int32_t cf = qv_fn_LIST_OF_TY_ComparisonFn(proc, l1);
    for (int32_t i = 1; i <= n1; ++i) {
        const int32_t x = qv_list_item(proc, l1, i);
        const int32_t y = qv_list_item(proc, l2, i);
        const int32_t r = qv_compare_with(proc, cf, x, y);
        // The first unequal pair of items decides the result.
        if (r != 0) return r;
    }
    return 0;
}

int32_t qv_ifn_LIST_OF_TY_ComparisonFn(qv_process* proc, int32_t list) {
    if (!qv_is_list(proc, list)) return 0;
    return qv_fn_KOVComparisonFunction(proc, qv_list_item_kind(proc, list));
}

int32_t qv_ifn_LIST_OF_TY_Distinguish(qv_process* proc, int32_t l1, int32_t l2) {
    // Gives 1 exactly when Compare finds the lists different.
    return qv_fn_LIST_OF_TY_Compare(proc, l1, l2) != 0 ? 1 : 0;
}

int32_t qv_ifn_LIST_OF_TY_Hash(qv_process* proc, int32_t list) {
    if (list == 0) return 0;
    const int32_t n = qv_list_length(proc, list);
    const bool blocks = qv_list_holds_blocks(proc, list);
    uint32_t h = 0;
    for (int32_t i = 1; i <= n; ++i) {
        // Example with plain items 1 and 2: h = 0 * 33 + 1 = 1, then 1 * 33 + 2 = 35.
        h = qv_hash_step(proc, h, qv_list_item(proc, list, i), blocks);
    }
    return int32_t(h);
}

int32_t qv_ifn_LIST_OF_TY_Say(qv_process* proc, int32_t list, int32_t mode) {
    if (!qv_is_list(proc, list)) return 1;
    const int32_t n = qv_list_length(proc, list);
    // The item kind is reduced to its constructor, so that a list of lists is recognised whatever
    // its terms.
    const int32_t k = qv_kind_constructor(proc, qv_list_item_kind(proc, list));
    if (mode == 1) qv_print_C_string(proc, "{");
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t v = qv_list_item(proc, list, i);
        if (mode == 2) {
            // Modes 2 and 3 print each item with its definite or indefinite article, whatever the
            // item kind.
            qv_fn_DefArt(proc, v);
        } else if (mode == 3) {
            qv_fn_IndefArt(proc, v);
        } else if (k == qv_kind::list) {
            // A nested list always prints in braces form, mode 1; a null one prints nothing.
            if (v != 0) qv_fn_LIST_OF_TY_Say(proc, v, 1);
        } else if (mode == 1 && k == qv_kind::text) {
            // Texts are quoted only in braces form.
            qv_print_char(proc, '"');
            qv_fn_PrintKindValuePair(proc, qv_kind::text, v);
            qv_print_char(proc, '"');
        } else {
            qv_fn_PrintKindValuePair(proc, k, v);
        }
        // With n = 3 in mode 0, item 1 is followed by a comma, item 2 by
        // LIST_WRITER_INTERNAL_RM('C'), and item 3 by nothing. Mode 1 puts commas after items 1
        // and 2 instead.
        if (i < n - 1 || (i == n - 1 && mode == 1))
            qv_print_C_string(proc, ", ");
        else if (i == n - 1)
            qv_fn_LIST_WRITER_INTERNAL_RM(proc, 'C');
    }
    if (mode == 1) qv_print_C_string(proc, "}");
    // The item count is left in regarding_count, and regarding_marker is set to -1, for the
    // message routines that run after the list.
    qv_write_variable(proc, qv_var::regarding_count, n);
    qv_write_variable(proc, qv_var::regarding_marker, -1);
    return 1;
}

int32_t qv_ifn_LIST_OF_TY_Empty(qv_process* proc, int32_t list) {
    // Anything that is not a list answers 0, never 1.
    return qv_is_list(proc, list) && qv_list_length(proc, list) == 0 ? 1 : 0;
}

int32_t qv_ifn_LIST_OF_TY_Desc(qv_process* proc, int32_t list, int32_t desc, int32_t kind) {
    if (!qv_is_list(proc, list)) return 0;
    // Calling the description with -3 returns the number of matching values.
    const int32_t n = qv_call_1(proc, desc, -3);
    // The storage must hold n items plus the two header entries. If it needs to grow and growing
    // fails, the routine returns 0 and leaves the list unchanged.
    if (n + 1 >= qv_fn_BlkValueLBCapacity(proc, list) && qv_fn_BlkValueSetLBCapacity(proc, list, n + 2) == 0) return 0;
    // The items being replaced are the list's own: release them first (the list is
    // private by now, so no other holder shares them).
    qv_fn_BlkMakeMutable(proc, list);
    if (qv_list_holds_blocks(proc, list)) {
        const int32_t old = qv_list_length(proc, list);
        for (int32_t i = 1; i <= old; ++i) qv_list_release(proc, qv_list_item(proc, list, i));
    }
    // A kind of 0 is stored as object.
    qv_fn_BlkValueWrite(proc, list, QV_LIST_KIND_ENTRY, kind == 0 ? qv_kind::object : kind);
    qv_list_set_length(proc, list, n);
    int32_t v = 0;
    for (int32_t i = 0; i < n; ++i) {
        // The description is called with -2 and steps from the previous value v, starting at 0, to
        // the next one; the values go into items 1 to n.
        v = qv_call_3(proc, desc, -2, v, i);
        qv_list_set_item(proc, list, i + 1, v);
    }
    // The same list is returned on success, so a 0 result means it was not a list or could not
    // grow.
    return list;
}
