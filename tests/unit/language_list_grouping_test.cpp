// The list writer's iterators and the bringing together of entries that share a
// grouping key.
#include "language_print_fixture.h"
#include "qv_names.h"

namespace {

// Four things of the story.
constexpr int32_t A = qv_obj::woolgrim_senior, B = qv_obj::landscape, C = qv_obj::trail, D = qv_obj::park_ranger;

// Grouping keys are constant texts made in scratch memory. SetUp takes the four objects out of the
// tree, so each test builds its own holder and children.
struct Grouping : ::testing::Test {
    qv_language_process p;
    int32_t k1 = 0, k2 = 0, k3 = 0;

    void SetUp() override {
        // k1, k2 and k3 come from three different story texts, so they act as three distinct keys.
        k1 = p.constant_text(qv_text::aerosol_name);
        k2 = p.constant_text(qv_text::webcam_name);
        k3 = p.constant_text(qv_text::indoor_name);
        // Moving an object to 0 detaches it from its parent. Objects a test does not place stay
        // parentless.
        for (int32_t o : {A, B, C, D}) qv_move(p, o, 0);
    }
    // Sets list_grouping_key, the property both coalescing routines and the iterators read.
    void key(int32_t o, int32_t k) { qv_write_prop_value(p, o, qv_prop::list_grouping_key, k); }
    void keys(std::initializer_list<std::pair<int32_t, int32_t>> ks) {
        for (auto [o, k] : ks) key(o, k);
    }
    // Writes the array and its count together, because the marked-list routines and marked_entries
    // rely on both.
    void marked_list(std::initializer_list<int32_t> objects) {
        p.set_var(qv_var::marked_list, p.words(objects));
        p.set_var(qv_var::marked_list_count, static_cast<int32_t>(objects.size()));
    }
    // Reads back marked_list_count words from the array variable, so the result shows the order
    // after any rearranging.
    std::vector<int32_t> marked_entries() {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < p.var(qv_var::marked_list_count); ++i)
            out.push_back(qv_read_word(p, p.var(qv_var::marked_list), i));
        return out;
    }
};

}  // namespace

// LT_Compare gives 0 for two plain texts built from the same word at different addresses. It also
// gives 0 for two keys built from the same routine-backed id. It gives -1 when a routine-backed
// key meets a plain one, in either order.
TEST_F(Grouping, KeysCompareByTextOrByRoutine) {
    const int32_t same_chars = p.constant_text(qv_text::aerosol_name);
    const int32_t routine_key = p.constant_text(qv_id_adjust_light_rule_response_a_text);
    int32_t plain = -1, routine = 0, mixed = 0, empty = -1;
    p.run([&] {
        plain = qv_fn_LT_Compare(p, k1, same_chars);
        routine = qv_fn_LT_Compare(p, routine_key, p.constant_text(qv_id_adjust_light_rule_response_a_text));
        mixed = qv_fn_LT_Compare(p, routine_key, k1);
        empty = qv_fn_LT_Compare(p, 0, qv_addr::empty_text_value);
    });
    ASSERT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(routine, 0);
    EXPECT_EQ(mixed, -1);
    // This call is made directly, outside run, so nothing it prints is captured.
    EXPECT_EQ(qv_fn_LT_Compare(p, k1, routine_key), -1);
    // A zero key and the empty text value compare equal.
    EXPECT_EQ(empty, 0);
    EXPECT_NE(qv_fn_LT_Compare(p, k1, k2), 0);
}

// GroupChildren moves the children keyed k1 to the end, keeping their order: A B C D with A and C
// keyed becomes B D A C. It returns the new first child, B.
TEST_F(Grouping, GroupChildrenPutsTheKeyedChildrenLast) {
    keys({{A, k1}, {C, k1}});
    p.children(qv_obj::parking_lot, {A, B, C, D});
    int32_t first = 0;
    p.run([&] { first = qv_fn_GroupChildren(p, qv_obj::parking_lot, k1); });
    ASSERT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(first, B);
    EXPECT_EQ(p.children_of(qv_obj::parking_lot), (std::vector<int32_t>{B, D, A, C}));
    // Neither qv_obj::inside nor qv_obj::outside picks up a child, so the regrouping stays within
    // parking_lot.
    EXPECT_EQ(qv_child(p, qv_obj::inside), 0);
    EXPECT_EQ(qv_child(p, qv_obj::outside), 0);
}

// With A and C keyed k1 and B keyed k2 between them, coalescing from A brings A and C together,
// giving B A C, and returns B as the first entry.
TEST_F(Grouping, TreeCoalescingGroupsARunAndSkipsTheEntryAfterIt) {
    keys({{A, k1}, {B, k2}, {C, k1}});
    p.children(qv_obj::parking_lot, {A, B, C});
    int32_t first = 0;
    p.run([&] { first = qv_fn_ObjectTreeCoalesce(p, A); });
    ASSERT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(first, B);
    EXPECT_EQ(p.children_of(qv_obj::parking_lot), (std::vector<int32_t>{B, A, C}));

    // B and D share k2 but have C (k3) between them. Coalescing from A leaves the order A B C D
    // and returns A.
    keys({{A, k1}, {B, k2}, {C, k3}, {D, k2}});
    p.children(qv_obj::parking_lot, {A, B, C, D});
    p.run([&] { first = qv_fn_ObjectTreeCoalesce(p, A); });
    EXPECT_EQ(first, A);
    EXPECT_EQ(p.children_of(qv_obj::parking_lot), (std::vector<int32_t>{A, B, C, D}));
}

// With the same keys as the tree case, the marked list pulls D up behind B, giving A B D C. The
// tree coalescing above left B and D apart.
TEST_F(Grouping, MarkedListCoalescingExaminesEveryRunHead) {
    keys({{A, k1}, {B, k2}, {C, k3}, {D, k2}});
    marked_list({A, B, C, D});
    int32_t first = 0;
    p.run([&] { first = qv_fn_MarkedListCoalesce(p); });
    ASSERT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(first, A);
    EXPECT_EQ(marked_entries(), (std::vector<int32_t>{A, B, D, C}));
}

// The marked-only style is set and only C carries marked_for_listing, so the filtered tasks can
// find C alone.
TEST_F(Grouping, MarkedListIteratorTasks) {
    marked_list({A, B, C});
    p.set_var(qv_var::list_style, 0x0200);  // marked only
    qv_write_prop_value(p, C, qv_prop::marked_for_listing, 1);
    int32_t start = 0, first = -1, next = -1, absent = -1, deeper = -1;
    p.run([&] {
        start = qv_fn_MarkedListIterator(p, A, 0, 0, 3);
        // Task 0 from A skips the unmarked entries and returns C.
        first = qv_fn_MarkedListIterator(p, A, 0, 0, 0);
        // Task 1 from C returns 0, because nothing follows C in the three-entry list.
        next = qv_fn_MarkedListIterator(p, C, 0, 0, 1);
        absent = qv_fn_MarkedListIterator(p, D, 0, 0, 0);
        // At depth 1 the mark is not checked, so A itself is returned.
        deeper = qv_fn_MarkedListIterator(p, A, 1, 0, 0);
    });
    ASSERT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(start, A);  // without tests
    EXPECT_EQ(first, C);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(absent, 0);
    EXPECT_EQ(deeper, A);
    // Task 4 and a zero object both return 0.
    EXPECT_EQ(qv_fn_MarkedListIterator(p, A, 0, 0, 4), 0);
    EXPECT_EQ(qv_fn_MarkedListIterator(p, 0, 0, 0, 3), 0);
}

// All three children are privately_named and only B is marked. At depth 0 the iterator from A
// finds B; at depth 1 it returns A.
TEST_F(Grouping, TreeIteratorTestsMarksOnlyAtDepthZero) {
    p.children(qv_obj::parking_lot, {A, B, C});
    for (int32_t o : {A, B, C}) qv_write_prop_value(p, o, qv_prop::privately_named, 1);
    qv_write_prop_value(p, B, qv_prop::marked_for_listing, 1);
    p.set_var(qv_var::list_style, 0x0200);
    int32_t top = 0, deep = 0, next = -1, start = 0, keyed = -1;
    key(C, k1);
    p.run([&] {
        top = qv_fn_ObjectTreeIterator(p, A, 0, 0, 0);
        deep = qv_fn_ObjectTreeIterator(p, A, 1, 0, 0);
        next = qv_fn_ObjectTreeIterator(p, B, 0, 0, 1);
        // Task 3 from C returns A, the first child of C's parent.
        start = qv_fn_ObjectTreeIterator(p, C, 1, 0, 3);
        // With key k1 at depth 1, the iterator passes A and B and returns C, the only child with
        // that key.
        keyed = qv_fn_ObjectTreeIterator(p, A, 1, k1, 0);
    });
    ASSERT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(top, B);
    EXPECT_EQ(deep, A);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(start, A);
    EXPECT_EQ(keyed, C);
    qv_write_prop_value(p, A, qv_prop::privately_named, 0);
    // Once A is no longer privately_named, the depth 1 search from A skips it and returns B.
    EXPECT_EQ(qv_fn_ObjectTreeIterator(p, A, 1, 0, 0), B);  // the filter mark is tested
    // D was left parentless by SetUp, so there is no tree to walk.
    EXPECT_EQ(qv_fn_ObjectTreeIterator(p, D, 0, 0, 0), 0);  // no parent
}

// A and B share k1 and count as one group. C has key 0 and counts as its own group, giving 2.
TEST_F(Grouping, GroupsAreCountedOncePerKey) {
    keys({{A, k1}, {B, k1}, {C, 0}});
    p.children(qv_obj::parking_lot, {A, B, C});
    for (int32_t o : {A, B, C}) qv_write_prop_value(p, o, qv_prop::privately_named, 1);
    // NumberOfGroupsInList walks the list with the iterator held in list_iterator, so the tree
    // iterator is set here.
    p.set_var(qv_var::list_iterator, qv_id_ObjectTreeIterator);
    // Three bytes, 1 to 3, are written at the next free scratch address and passed as the fourth
    // argument.
    const int32_t classes = p.next_scratch;
    for (int32_t i = 0; i < 3; ++i) qv_write_byte(p, classes + i, i + 1);
    int32_t groups = 0;
    p.run([&] { groups = qv_fn_NumberOfGroupsInList(p, A, 3, 0, classes); });
    ASSERT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(groups, 2);
    // A list count of zero gives zero groups.
    EXPECT_EQ(qv_fn_NumberOfGroupsInList(p, A, 0, 0, classes), 0);
}
