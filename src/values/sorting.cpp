// The sorting engine. It sees only the sort domain (the variables naming the thing
// sorted, the column, the direction and the compare and swap routines) and moves
// entries only through the swap routine. Ranges are half-open [from, to) of 0-based
// indices; the domain's routines receive positions, index + 1.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "runtime/properties.h"
#include "values/kinds.h"
#include "values/lists.h"
#include "runtime/dispatch.h"

namespace {

constexpr int32_t kInsertionLimit = 11;  // ranges this short go to insertion sort
// The direction that asks LIST_OF_TY_Sort for a shuffle instead of a sort.
constexpr int32_t kRandomOrder = 2;

// The domain's comparison of two positions, times the direction.
int32_t directed_compare(qv_process* proc, int32_t pa, int32_t pb) {
    const int32_t direction = var(proc, qv_var::sort_direction);
    const int32_t r = qv_call_5(proc, var(proc, qv_var::sort_compare_routine), var(proc, qv_var::sort_table),
                                var(proc, qv_var::sort_column), pa, pb, direction);
    // The product is taken on unsigned values so it wraps instead of overflowing.
    return int32_t(uint32_t(direction) * uint32_t(r));
}

// Entries move only through this call; the domain's swap routine gets the table and two positions.
int32_t swap_positions(qv_process* proc, int32_t pa, int32_t pb) {
    return qv_call_3(proc, var(proc, qv_var::sort_swap_routine), var(proc, qv_var::sort_table), pa, pb);
}

// Ranges longer than the limit go to merge sort, others of two or more entries to insertion sort;
// 0 or 1 entries need nothing.
void sort_part(qv_process* proc, int32_t from, int32_t to) {
    if (to - from > kInsertionLimit)
        qv_fn_InPlaceMergeSortAlgorithm(proc, from, to);
    else if (to - from > 1)
        qv_fn_InsertionSortAlgorithm(proc, from, to);
}

}  // namespace

// Sets only the routines; SortArray then sets table, column and direction and sorts through them.
int32_t qv_ifn_SetSortDomain(qv_process* proc, int32_t swap, int32_t compare) {
    qv_write_variable(proc, qv_var::sort_swap_routine, swap);
    qv_write_variable(proc, qv_var::sort_compare_routine, compare);
    return 1;
}

// Sorts indices 0 to size - 1, which the domain routines see as positions 1 to size.
int32_t qv_ifn_SortArray(qv_process* proc, int32_t table, int32_t column, int32_t direction, int32_t size,
                         int32_t algorithm) {
    qv_write_variable(proc, qv_var::sort_table, table);
    qv_write_variable(proc, qv_var::sort_column, column);
    qv_write_variable(proc, qv_var::sort_direction, direction);
    qv_fn_SortRange(proc, 0, size, algorithm);
    return 1;
}

int32_t qv_ifn_SortRange(qv_process* proc, int32_t from, int32_t to, int32_t algorithm) {
    if (to - from <= 1) return 1;
    // A nonzero algorithm is called as a routine with the half-open range.
    if (algorithm != 0)
        qv_call_2(proc, algorithm, from, to);
    else
        sort_part(proc, from, to);
    return 1;
}

// Takes 0-based indices and passes positions, index + 1.
int32_t qv_ifn_CompareFields(qv_process* proc, int32_t x, int32_t y) { return directed_compare(proc, x + 1, y + 1); }

int32_t qv_ifn_ExchangeFields(qv_process* proc, int32_t x, int32_t y) { return swap_positions(proc, x + 1, y + 1); }

// Moves each entry left while it is strictly less than the one before it; an equal entry stops the
// move, so equal entries keep their order. Example: 3 1 2 becomes 1 3 2, then 1 2 3.
int32_t qv_ifn_InsertionSortAlgorithm(qv_process* proc, int32_t from, int32_t to) {
    for (int32_t i = from + 1; i < to; ++i)
        for (int32_t j = i; j > from; --j) {
            if (directed_compare(proc, j + 1, j) >= 0) break;
            swap_positions(proc, j + 1, j);
        }
    return 1;
}

int32_t qv_ifn_InPlaceMergeSortAlgorithm(qv_process* proc, int32_t from, int32_t to) {
    if (to - from <= kInsertionLimit) {
        if (to - from > 1) qv_fn_InsertionSortAlgorithm(proc, from, to);
        return 1;
    }
    // Example: the range 0 to 25 splits at 12 into halves of 12 and 13 entries.
    const int32_t mid = from + (to - from) / 2;
    sort_part(proc, from, mid);
    sort_part(proc, mid, to);
    qv_fn_IPMS_Merge(proc, from, mid, to, mid - from, to - mid);
    return 1;
}

// Binary search for the first index in [from, to) whose entry is not less than key's; n is the
// count of indices still in doubt.
int32_t qv_ifn_IPMS_Lower(qv_process* proc, int32_t from, int32_t to, int32_t key) {
    for (int32_t n = to - from; n > 0;) {
        const int32_t half = n / 2;
        const int32_t mid = from + half;
        if (directed_compare(proc, mid + 1, key + 1) < 0) {
            from = mid + 1;
            n = n - half - 1;
        } else {
            n = half;
        }
    }
    return from;
}

// The first index in [from, to) whose entry is greater than key's, so entries equal to key's stay
// before the cut.
int32_t qv_ifn_IPMS_Upper(qv_process* proc, int32_t from, int32_t to, int32_t key) {
    for (int32_t n = to - from; n > 0;) {
        const int32_t half = n / 2;
        const int32_t mid = from + half;
        if (directed_compare(proc, key + 1, mid + 1) < 0) {
            n = half;
        } else {
            from = mid + 1;
            n = n - half - 1;
        }
    }
    return from;
}

// Reverses the inclusive range a to b by swapping from both ends inward.
int32_t qv_ifn_IPMS_Reverse(qv_process* proc, int32_t a, int32_t b) {
    for (; a < b; ++a, --b) swap_positions(proc, a + 1, b + 1);
    return 1;
}

// Moves [b, c) in front of [a, b) by three reversals: a b | c d e becomes b a | e d c, then c d e
// a b.
int32_t qv_ifn_IPMS_Rotate(qv_process* proc, int32_t a, int32_t b, int32_t c) {
    if (a == b || b == c) return 1;
    qv_fn_IPMS_Reverse(proc, a, b - 1);
    qv_fn_IPMS_Reverse(proc, b, c - 1);
    qv_fn_IPMS_Reverse(proc, a, c - 1);
    return 1;
}

// Merges the sorted runs [from, pivot) and [pivot, to) in place with no extra storage. The longer
// run is cut at its middle, the other is searched for the matching cut, and the block between the
// cuts is rotated so each side can be merged by recursion. Example: len1 8 and len2 4 give cut1 =
// from + 4 and cut2 the lower bound of that entry in the right run.
int32_t qv_ifn_IPMS_Merge(qv_process* proc, int32_t from, int32_t pivot, int32_t to, int32_t len1, int32_t len2) {
    if (len1 == 0 || len2 == 0) return 1;
    if (len1 + len2 == 2) {
        // Two single entries: pivot is from + 1, and the swap happens only when it is strictly
        // less, keeping equal entries in order.
        if (qv_fn_CompareFields(proc, pivot, from) < 0) qv_fn_ExchangeFields(proc, pivot, from);
        return 1;
    }
    int32_t cut1 = 0, cut2 = 0, len11 = 0, len22 = 0;
    if (len1 > len2) {
        len11 = len1 / 2;
        cut1 = from + len11;
        cut2 = qv_fn_IPMS_Lower(proc, pivot, to, cut1);
        len22 = cut2 - pivot;
    } else {
        len22 = len2 / 2;
        cut2 = pivot + len22;
        cut1 = qv_fn_IPMS_Upper(proc, from, pivot, cut2);
        len11 = cut1 - from;
    }
    qv_fn_IPMS_Rotate(proc, cut1, pivot, cut2);
    // After the rotation the left part of the right run ends at cut1 + len22.
    const int32_t newmid = cut1 + len22;
    qv_fn_IPMS_Merge(proc, from, cut1, newmid, len11, len22);
    qv_fn_IPMS_Merge(proc, newmid, cut2, to, len1 - len11, len2 - len22);
    return 1;
}

// Repeatedly swaps the first out-of-order pair it finds, using positions from + 1 to to directly,
// until a full pass swaps nothing.
int32_t qv_ifn_OldSortAlgorithm(qv_process* proc, int32_t from, int32_t to) {
    if (to - from <= 1) return 1;
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (int32_t i = from + 1; i < to; ++i)
            for (int32_t j = i + 1; j <= to; ++j)
                if (directed_compare(proc, i, j) > 0) {
                    swap_positions(proc, i, j);
                    exchanged = true;
                    break;
                }
    }
    return 1;
}

// --- Lists -----------------------------------------------------------------------
int32_t qv_ifn_LIST_OF_TY_Sort(qv_process* proc, int32_t list, int32_t direction, int32_t property,
                               int32_t block_values) {
    // The list is made mutable before any write.
    qv_fn_BlkMakeMutable(proc, list);
    const int32_t n = qv_list_length(proc, list);
    if (direction == kRandomOrder) {
        // Each position i from 2 upward swaps with position r + 1, where r is the random opcode's
        // result for i.
        for (int32_t i = 2; i <= n; ++i) {
            int32_t r = 0;
            qv_opcode_random(proc, i, &r);
            const int32_t a = qv_list_item(proc, list, i);
            qv_list_set_item(proc, list, i, qv_list_item(proc, list, r + 1));
            qv_list_set_item(proc, list, r + 1, a);
        }
        return 1;
    }
    // Sets every sort variable itself, so no SetSortDomain call is needed first.
    qv_write_variable(proc, qv_var::sort_swap_routine, qv_id_ListSwapEntries);
    qv_write_variable(proc, qv_var::sort_compare_routine, qv_id_ListCompareEntries);
    // Read only when sorting by a property; block values then compare through
    // qv_id_BlkValueCompare.
    qv_write_variable(proc, qv_var::list_sort_comparer, block_values != 0 ? qv_id_BlkValueCompare : 0);
    qv_write_variable(proc, qv_var::sort_table, list);
    qv_write_variable(proc, qv_var::sort_column, property);
    qv_write_variable(proc, qv_var::sort_direction, direction);
    if (n > 1) qv_fn_InPlaceMergeSortAlgorithm(proc, 0, n);
    return 1;
}

int32_t qv_ifn_ListSwapEntries(qv_process* proc, int32_t list, int32_t a, int32_t b) {
    if (a == b || list == 0) return 1;
    const int32_t x = qv_list_item(proc, list, a);
    qv_list_set_item(proc, list, a, qv_list_item(proc, list, b));
    qv_list_set_item(proc, list, b, x);
    return 1;
}

// Compares list positions a and b. With a property, each entry is read as an object and replaced
// by that property's value, or 0 when it lacks it; without one, the list's own comparison routine
// is used. With no routine, values compare as signed integers.
int32_t qv_ifn_ListCompareEntries(qv_process* proc, int32_t list, int32_t, int32_t a, int32_t b, int32_t) {
    if (a == b) return 0;
    int32_t x = qv_list_item(proc, list, a);
    int32_t y = qv_list_item(proc, list, b);
    int32_t cf = 0;
    const int32_t property = var(proc, qv_var::sort_column);
    if (property != 0) {
        x = qv_provides_gprop(proc, qv_kind::object, x, property)
                ? qv_read_gprop_value(proc, qv_kind::object, x, property)
                : 0;
        y = qv_provides_gprop(proc, qv_kind::object, y, property)
                ? qv_read_gprop_value(proc, qv_kind::object, y, property)
                : 0;
        cf = var(proc, qv_var::list_sort_comparer);
    } else {
        cf = qv_fn_LIST_OF_TY_ComparisonFn(proc, list);
    }
    if (cf != 0) return qv_call_2(proc, cf, x, y);
    return x > y ? 1 : (x < y ? -1 : 0);
}
