/*
 * Checks the list sort routine on number lists, lists of lists and object lists keyed by a
 * property, comparing each result with std::stable_sort in the same direction. Direction 1
 * ascends, -1 descends and 2 shuffles. The last test drives the engine directly: SetSortDomain
 * picks the swap and compare routines, then SortArray, CompareFields, ExchangeFields and
 * IPMS_Rotate act on zero-based entries of the list named by sort_table.
 */
#include <algorithm>
#include <cstring>
#include <random>

#include "class_fixture.h"
#include "lists_fixture.h"
#include "runtime/properties.h"

namespace {

// Reference order: stable, ascending for a positive direction and descending otherwise, so ties
// keep their input order either way.
IntVec sorted(IntVec v, int32_t direction) {
    std::stable_sort(v.begin(), v.end(), [&](int32_t a, int32_t b) { return direction > 0 ? a < b : a > b; });
    return v;
}

}  // namespace

TEST_F(ListsTest, SortingNumbersBothWays) {
    const int32_t list = numbers({3, 1, 2});
    EXPECT_EQ(qv_fn_LIST_OF_TY_Sort(p, list, 1, 0, 0), 1);
    EXPECT_EQ(items(list), (IntVec{1, 2, 3}));
    qv_fn_LIST_OF_TY_Sort(p, list, -1, 0, 0);
    EXPECT_EQ(items(list), (IntVec{3, 2, 1}));
    // After sorting, the shared sort domain still names this list and the list's own swap and
    // compare routines.
    EXPECT_EQ(qv_read_variable(p, qv_var::sort_table), list);
    EXPECT_EQ(qv_read_variable(p, qv_var::sort_swap_routine), qv_id_ListSwapEntries);
    EXPECT_EQ(qv_read_variable(p, qv_var::sort_compare_routine), qv_id_ListCompareEntries);

    // Insertion sort up to 11 entries, merge sort from 12: the same results.
    std::mt19937 random(7);
    // n from 0 to 40 covers empty and single-entry lists and both algorithms; the fixed seed makes
    // each printed n and direction reproducible.
    for (int32_t n = 0; n <= 40; ++n) {
        for (int32_t direction : {1, -1}) {
            const int32_t l = numbers({});
            IntVec values;
            for (int32_t i = 0; i < n; ++i) {
                // random() % 9 gives 0..8, so values run -4..4 with many ties.
                values.push_back(int32_t(random() % 9) - 4);
                qv_fn_LIST_OF_TY_InsertItem(p, l, values.back(), 0, 0, 0);
            }
            qv_fn_LIST_OF_TY_Sort(p, l, direction, 0, 0);
            EXPECT_EQ(items(l), sorted(values, direction)) << n << " " << direction;
            release(l);
        }
    }
}

TEST_F(ListsTest, SortingBlockValuesAndSharedLists) {
    const int32_t outer = make(lx::lists, {});
    for (auto inner : {IntVec{1, 2}, IntVec{}, IntVec{3}}) {
        const int32_t l = numbers({});
        for (int32_t v : inner) qv_fn_LIST_OF_TY_InsertItem(p, l, v, 0, 0, 0);
        qv_fn_LIST_OF_TY_InsertItem(p, outer, l, 0, 0, 0);
    }
    const int32_t twin = make(lx::lists, {});
    qv_call_2(p, qv_id_BlkValueCopy, twin, outer);
    // Outer ends ordered by inner length 0, 1, 2, the lengths-first rule of list comparison;
    // sorting gives outer a private block first, so twin keeps 2, 0, 1.
    qv_fn_LIST_OF_TY_Sort(p, outer, 1, 0, 1);
    IntVec lengths, twin_lengths;
    for (int32_t i = 1; i <= 3; ++i) {
        lengths.push_back(qv_fn_LIST_OF_TY_GetLength(p, qv_fn_LIST_OF_TY_GetItem(p, outer, i, 0)));
        twin_lengths.push_back(qv_fn_LIST_OF_TY_GetLength(p, qv_fn_LIST_OF_TY_GetItem(p, twin, i, 0)));
    }
    EXPECT_EQ(lengths, (IntVec{0, 1, 2}));
    EXPECT_EQ(twin_lengths, (IntVec{2, 0, 1}));  // the sharer keeps its order
}

TEST_F(ListsTest, SortingObjectsByAPropertyIsStable) {
    qv_class_fixture classes;
    // The property table is zeroed here and again at the end so no object keeps entries across
    // tests.
    std::memset(qv_properties, 0, sizeof qv_properties);
    constexpr int32_t kRecord = 3000;
    p.words(kRecord, {0, 42, 0, 0, 9, -1});
    // Objects 60 to 99: keys with many ties; every fifth has no value (sorts as 0).
    std::mt19937 random(3);
    std::vector<std::pair<int32_t, int32_t>> keyed;
    const int32_t list = make(lx::objects, {});
    for (int32_t o = 60; o < 100; ++o) {
        int32_t key = 0;
        // Every fifth object, 60, 65 and so on, has no value and ties at key 0 with objects whose
        // random key is 0.
        if (o % 5 != 0) {
            key = int32_t(random() % 4) - 1;
            // Each value has its own word at 160000 + 4*o, so object 61's value is at 160244.
            qv_write_word(p, 160000 + 4 * o, 0, key);
            qv_properties[o].address[42] = 160000 + 4 * o;
            qv_properties[o].length[42] = 1;
        }
        keyed.push_back({key, o});
        qv_fn_LIST_OF_TY_InsertItem(p, list, o, 0, 0, 0);
    }
    for (int32_t direction : {1, -1}) {
        for (int32_t n : {11, 40}) {  // insertion sort alone, and merge sort
            const int32_t l = make(lx::objects, {});
            for (int32_t i = 0; i < n; ++i) qv_fn_LIST_OF_TY_InsertItem(p, l, keyed[size_t(i)].second, 0, 0, 0);
            qv_fn_LIST_OF_TY_Sort(p, l, direction, kRecord, 0);
            std::vector<std::pair<int32_t, int32_t>> expected(keyed.begin(), keyed.begin() + n);
            // Stable even for direction -1: a descending sort must keep equal keys in insertion
            // order, not reverse them.
            std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
                return direction > 0 ? a.first < b.first : a.first > b.first;
            });
            IntVec want;
            for (const auto& e : expected) want.push_back(e.second);
            EXPECT_EQ(items(l), want) << n << " " << direction;
        }
    }
    std::memset(qv_properties, 0, sizeof qv_properties);
}

TEST_F(ListsTest, RandomOrderKeepsTheItems) {
    const int32_t one = numbers({5});
    qv_fn_LIST_OF_TY_Sort(p, one, 2, 0, 0);
    EXPECT_EQ(items(one), (IntVec{5}));
    const int32_t two = numbers({1, 2});
    // Cleared first so the check below shows the shuffle left the sort domain untouched.
    qv_write_variable(p, qv_var::sort_table, 0);
    qv_fn_LIST_OF_TY_Sort(p, two, 2, 0, 0);
    const IntVec after = items(two);
    EXPECT_TRUE(after == (IntVec{1, 2}) || after == (IntVec{2, 1}));
    EXPECT_EQ(qv_read_variable(p, qv_var::sort_table), 0);  // the domain is not touched
    const int32_t many = numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    qv_fn_LIST_OF_TY_Sort(p, many, 2, 0, 0);
    IntVec shuffled = items(many);
    // Sorting the shuffled items back shows nothing was lost or duplicated.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (IntVec{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(ListsTest, TheEngineThroughSortArray) {
    // Ranges of 0 or 1 entries call no routine of the domain (these would stop the run).
    qv_fn_SetSortDomain(p, qv_id_TryAction, qv_id_TryAction);
    auto run = qv_run_captured(p, [&] {
        qv_fn_SortArray(p, 0, 0, 1, 0, 0);
        qv_fn_SortArray(p, 0, 0, 1, 1, 0);
        qv_fn_SortRange(p, 5, 3, 0);
    });
    // Exit code -1 means the run never stopped, so no call reached TryAction.
    EXPECT_EQ(run.exit_code, -1) << run.output;

    // The exchange sort, chosen by passing it, over the list domain.
    const int32_t list = numbers({4, 1, 3, 1, 2});
    qv_fn_SetSortDomain(p, qv_id_ListSwapEntries, qv_id_ListCompareEntries);
    qv_write_variable(p, qv_var::list_sort_comparer, 0);
    qv_fn_SortArray(p, list, 0, 1, 5, qv_id_OldSortAlgorithm);
    EXPECT_EQ(items(list), (IntVec{1, 1, 2, 3, 4}));
    qv_fn_SortArray(p, list, 0, -1, 5, 0);
    EXPECT_EQ(items(list), (IntVec{4, 3, 2, 1, 1}));
    // Entries are zero-based: fields 0 and 4 hold 4 and 1.
    EXPECT_EQ(qv_fn_CompareFields(p, 0, 4), -1);  // 4 after 1, times the direction
    qv_fn_ExchangeFields(p, 0, 4);
    EXPECT_EQ(items(list), (IntVec{1, 3, 2, 1, 4}));

    // Rotation by three reversals.
    const int32_t r = numbers({1, 2, 3, 4, 5});
    qv_write_variable(p, qv_var::sort_table, r);
    // With entries 0..1 moved after 2..4, the reversals give 2,1,3,4,5, then 2,1,5,4,3, then over
    // the whole range 3,4,5,1,2.
    qv_fn_IPMS_Rotate(p, 0, 2, 5);
    EXPECT_EQ(items(r), (IntVec{3, 4, 5, 1, 2}));
}
