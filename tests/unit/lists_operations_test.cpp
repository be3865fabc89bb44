/*
 * Exercises the list block routines through the ListsTest fixture. The fixture supplies p, make,
 * numbers, items, capacity, free_space, release and clear_problem, and records the heap's
 * initial_free. Lists are built by repeated InsertItem calls, then read back with items. Run-time
 * problems print a report to the story text and let the run continue, so captured runs end with
 * exit code -1. free_space comparisons before and after a sequence check that block items are
 * neither leaked nor freed twice.
 */
#include "lists_fixture.h"

// InsertItem takes list, value, at, position and nodups: at 0 appends, at 1 inserts before the
// given position.
TEST_F(ListsTest, InsertingAndAppending) {
    struct Case {
        IntVec start;
        int32_t v, at, position, nodups;
        IntVec after;
    };
    const Case cases[] = {
        {{1, 2}, 9, 0, 0, 0, {1, 2, 9}}, {{1, 2}, 9, 1, 1, 0, {9, 1, 2}},
        {{1, 2}, 9, 1, 2, 0, {1, 9, 2}}, {{1, 2}, 9, 1, 3, 0, {1, 2, 9}},  // len + 1 appends
        {{1, 2}, 2, 0, 0, 1, {1, 2}},                                      // already there
        {{1, 2}, 2, 1, 1, 0, {2, 1, 2}}, {{}, 4, 1, 1, 0, {4}},
    };
    for (const auto& c : cases) {
        const int32_t list = make(lx::numbers, {});
        for (int32_t v : c.start) qv_fn_LIST_OF_TY_InsertItem(p, list, v, 0, 0, 0);
        // The list itself is returned on success.
        EXPECT_EQ(qv_fn_LIST_OF_TY_InsertItem(p, list, c.v, c.at, c.position, c.nodups), list);
        EXPECT_EQ(items(list), c.after) << c.v << " at " << c.position;
    }

    const int32_t list = numbers({1, 2, 3});
    const int32_t more = numbers({2, 4, 4});
    // With nodups, 2 is skipped because the list already holds it, while both 4s come in.
    qv_fn_LIST_OF_TY_AppendList(p, list, more, 0, 0, 1);
    EXPECT_EQ(items(list), (IntVec{1, 2, 3, 4, 4}));      // duplicates within `more` all come in
    // Inserting {2, 4, 4} before item 2 of {1, 2, 3, 4, 4} gives the eight items below.
    qv_fn_LIST_OF_TY_AppendList(p, list, more, 1, 2, 1);  // nodups is ignored at a position
    EXPECT_EQ(items(list), (IntVec{1, 2, 4, 4, 2, 3, 4, 4}));
    // A zero source leaves the list alone and returns it; a zero destination returns 0.
    EXPECT_EQ(qv_fn_LIST_OF_TY_AppendList(p, list, 0, 0, 0, 0), list);
    EXPECT_EQ(qv_fn_LIST_OF_TY_AppendList(p, 0, list, 0, 0, 0), 0);

    // A list appended into itself reads the items it had before the call.
    const int32_t self = numbers({1, 2, 3});
    qv_fn_LIST_OF_TY_AppendList(p, self, self, 0, 0, 0);
    EXPECT_EQ(items(self), (IntVec{1, 2, 3, 1, 2, 3}));
    const int32_t middle = numbers({1, 2, 3});
    // Inserting a copy of {1, 2, 3} before item 2 gives {1, 1, 2, 3, 2, 3}.
    qv_fn_LIST_OF_TY_AppendList(p, middle, middle, 1, 2, 0);
    EXPECT_EQ(items(middle), (IntVec{1, 1, 2, 3, 2, 3}));
}

TEST_F(ListsTest, BadInsertPositionsChangeNothing) {
    const int32_t list = make(lx::lists, {});
    // An empty list accepts only position 1, so positions 0 and 2 are both reported.
    for (int32_t position : {0, 2}) {
        clear_problem();
        int32_t result = -1;
        auto run = qv_run_captured(p, [&] { result = qv_fn_LIST_OF_TY_InsertItem(p, list, 0, 1, position, 0); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        // A refused insertion returns 0 and leaves the length unchanged.
        EXPECT_EQ(result, 0);
        const std::string text = qv_take_story_text();
        EXPECT_EQ(text.substr(0, text.find('\n') + 1),
                  "*** Couldn't add at entry " + std::to_string(position) +
                      " in the list {}, which has entries in the range 1 to 0 ***\n");
        EXPECT_NE(text.find("P50"), std::string::npos) << text;
        EXPECT_EQ(qv_fn_LIST_OF_TY_GetLength(p, list), 0);
    }
    const int32_t nums = numbers({1});
    clear_problem();
    int32_t appended = -1;
    // Position 3 exceeds length + 1 = 2, so nothing is appended and 0 comes back.
    auto run = qv_run_captured(p, [&] { appended = qv_fn_LIST_OF_TY_AppendList(p, nums, nums, 1, 3, 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(appended, 0);
    EXPECT_EQ(items(nums), (IntVec{1}));
}

TEST_F(ListsTest, GrowingPastTheFirstBlock) {
    const int32_t list = numbers({});
    for (int32_t v = 1; v <= 25; ++v) qv_fn_LIST_OF_TY_InsertItem(p, list, v, 0, 0, 0);
    // 25 items still fit the starting block, whose capacity reads 27; the 26th item forces growth
    // to at least 43.
    EXPECT_EQ(capacity(list), 27);
    qv_fn_LIST_OF_TY_InsertItem(p, list, 26, 0, 0, 0);
    EXPECT_GE(capacity(list), 43);
    // Each of 27 to 100 is inserted at the front, so item 1 ends as 100 and item 100 is 26, the
    // last of the first batch.
    for (int32_t v = 27; v <= 100; ++v) qv_fn_LIST_OF_TY_InsertItem(p, list, v, 1, 1, 0);
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetLength(p, list), 100);
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetItem(p, list, 1, 0), 100);
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetItem(p, list, 100, 0), 26);
}

TEST_F(ListsTest, SettingTheLength) {
    struct Case {
        IntVec start;
        // n is the new length, way chooses exact, shrink-only or grow-only, and end says which end
        // gives up items.
        int32_t n, way, end;
        IntVec after;
    };
    // clang-format off
    const Case cases[] = {
        {{1, 2, 3, 4}, 2, 0, -1, {3, 4}}, {{1, 2, 3, 4}, 2, 0, 0, {1, 2}}, {{1}, 3, 0, 0, {1, 0, 0}},
        {{1}, 3, -1, 0, {1}},             {{1, 2, 3}, 1, 1, 0, {1, 2, 3}}, {{1, 2}, 2, 0, 0, {1, 2}},
        {{1, 2}, 0, 0, -1, {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        const int32_t list = make(lx::numbers, {});
        for (int32_t v : c.start) qv_fn_LIST_OF_TY_InsertItem(p, list, v, 0, 0, 0);
        EXPECT_EQ(qv_fn_LIST_OF_TY_SetLength(p, list, c.n, c.way, c.end), list);
        EXPECT_EQ(items(list), c.after) << c.n << " " << c.way << " " << c.end;
    }
    // Growing a list of times fills with the kind's default; of lists, with new lists.
    const int32_t before = free_space();
    const int32_t times = make(lx::times, {});
    qv_fn_LIST_OF_TY_SetLength(p, times, 2, 0, 0);
    // Growth fills with the kind's default, and for times that is 540.
    EXPECT_EQ(items(times), (IntVec{540, 540}));
    const int32_t outer = make(lx::lists, {});
    qv_fn_LIST_OF_TY_SetLength(p, outer, 30, 0, 0);
    // Each new slot of a list of lists gets its own fresh list, so items 1 and 30 differ.
    EXPECT_NE(qv_fn_LIST_OF_TY_GetItem(p, outer, 1, 0), qv_fn_LIST_OF_TY_GetItem(p, outer, 30, 0));
    EXPECT_EQ(qv_fn_LIST_OF_TY_KindData(p, qv_fn_LIST_OF_TY_GetItem(p, outer, 30, 0)), qv_kind::number);
    // Shrinking to 1 from the front, then to 0, has to free every inner list for free space to
    // return to its earlier value.
    qv_fn_LIST_OF_TY_SetLength(p, outer, 1, 0, -1);
    qv_fn_LIST_OF_TY_SetLength(p, outer, 0, 0, 0);
    for (int32_t v : {times, outer}) release(v);
    EXPECT_EQ(free_space(), before);
    // A zero list is returned as 0 without a report.
    EXPECT_EQ(qv_fn_LIST_OF_TY_SetLength(p, 0, 3, 0, 0), 0);
}

TEST_F(ListsTest, ANegativeLengthIsAProblem) {
    const int32_t list = numbers({1});
    int32_t result = 0;
    auto run = qv_run_captured(p, [&] { result = qv_fn_LIST_OF_TY_SetLength(p, list, -3, 0, 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    // A negative length is reported, returns 1, and leaves the list untouched.
    EXPECT_EQ(result, 1);
    EXPECT_NE(qv_take_story_text().find("Attempt to resize list to -3 entries"), std::string::npos);
    EXPECT_EQ(items(list), (IntVec{1}));
}

TEST_F(ListsTest, ReadingOutOfRange) {
    struct Case {
        int32_t kind;
        IntVec start;
        int32_t i;
        std::string message;
        int32_t yields;
    };
    // Once reported, the read yields 0 from an empty list and item 1 otherwise.
    const Case cases[] = {
        {lx::numbers, {7, 8}, 0, " has entries numbered from 1 to 2 ***\n", 7},
        {lx::numbers, {7}, 2, " has only one entry, numbered 1 ***\n", 7},
        {lx::numbers, {}, 1, " is empty ***\n", 0},
        {lx::times, {600}, 5, " has only one entry, numbered 1 ***\n", 600},  // not the kind's default
        {lx::lists, {}, -1, " is empty ***\n", 0},
    };
    for (const auto& c : cases) {
        const int32_t list = make(c.kind, {});
        for (int32_t v : c.start) qv_fn_LIST_OF_TY_InsertItem(p, list, v, 0, 0, 0);
        // A forgiven read prints nothing at all, which is why the story text is empty.
        EXPECT_EQ(qv_fn_LIST_OF_TY_GetItem(p, list, c.i, 1), 0);  // forgiven: silence
        EXPECT_EQ(qv_take_story_text(), "");
        clear_problem();
        int32_t got = -1;
        auto run = qv_run_captured(p, [&] { got = qv_fn_LIST_OF_TY_GetItem(p, list, c.i, 0); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        // After the report, the read yields item 1, or 0 when the list is empty.
        EXPECT_EQ(got, c.yields);
        const std::string text = qv_take_story_text();
        EXPECT_EQ(text.substr(0, text.find('\n') + 1),
                  "*** Couldn't read from entry " + std::to_string(c.i) + " of a list which" + c.message);
        EXPECT_NE(text.find("P50: Attempt to use list item which does not exist."), std::string::npos) << text;
    }
    // Reading from a zero list gives 0.
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetItem(p, 0, 1, 0), 0);

    // A list of a block kind hands out its own first item, as an in-range read does:
    // no new block is made and nothing is freed.
    const int32_t outer = make(lx::lists, {});
    const int32_t inner = numbers({3, 4});
    qv_fn_LIST_OF_TY_InsertItem(p, outer, inner, 0, 0, 0);
    qv_fn_LIST_OF_TY_InsertItem(p, outer, inner, 0, 0, 0);
    const int32_t settled = free_space();
    const int32_t first = qv_fn_LIST_OF_TY_GetItem(p, outer, 1, 0);
    clear_problem();
    int32_t got = -1;
    // Index 3 is past the two items, so the read falls back to item 1.
    auto run = qv_run_captured(p, [&] { got = qv_fn_LIST_OF_TY_GetItem(p, outer, 3, 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    qv_take_story_text();
    // The fallback returns the same address as item 1 and allocates nothing, so free space is
    // unchanged.
    EXPECT_EQ(got, first);
    EXPECT_EQ(items(got), (IntVec{3, 4}));
    EXPECT_EQ(free_space(), settled);
}

TEST_F(ListsTest, WritingItems) {
    const int32_t list = numbers({1, 2});
    // WriteLIST_OF_TY_GetItem stores at index i and returns 1 when i is in range.
    EXPECT_EQ(qv_fn_WriteLIST_OF_TY_GetItem(p, list, 2, 7), 1);
    EXPECT_EQ(qv_fn_LIST_OF_TY_PutItem(p, list, 1, 6), 1);
    // PutItem out of range returns 0 silently, with no story text.
    EXPECT_EQ(qv_fn_LIST_OF_TY_PutItem(p, list, 3, 6), 0);
    EXPECT_EQ(items(list), (IntVec{6, 7}));
    EXPECT_EQ(qv_take_story_text(), "");

    clear_problem();
    int32_t result = 0;
    auto run = qv_run_captured(p, [&] { result = qv_fn_WriteLIST_OF_TY_GetItem(p, list, 3, 9); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    // An out-of-range write is reported, still returns 1, and leaves the items as they were.
    EXPECT_EQ(result, 1);
    const std::string text = qv_take_story_text();
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "*** Couldn't write to list entry 3 of a list which has entries numbered from 1 to 2 ***\n");
    EXPECT_EQ(items(list), (IntVec{6, 7}));
}

TEST_F(ListsTest, BlockItemsAreCopiedInAndReleasedWhenReplaced) {
    const int32_t outer = make(lx::lists, {});
    const int32_t value = numbers({1, 2});
    // Inserting a block value stores a copy, so the same value can go in twice.
    qv_fn_LIST_OF_TY_InsertItem(p, outer, value, 0, 0, 0);
    qv_fn_LIST_OF_TY_InsertItem(p, outer, value, 0, 0, 0);
    const int32_t settled = free_space();

    // Writing stores a copy: freeing the caller's value leaves the item whole.
    const int32_t written = numbers({3});
    qv_fn_WriteLIST_OF_TY_GetItem(p, outer, 1, written);
    // The stored item is a separate block from the caller's written value.
    EXPECT_NE(qv_fn_LIST_OF_TY_GetItem(p, outer, 1, 0), written);
    release(written);
    EXPECT_EQ(items(qv_fn_LIST_OF_TY_GetItem(p, outer, 1, 0)), (IntVec{3}));

    // Replacing items again and again does not eat the heap.
    for (int i = 0; i < 300; ++i) {
        // Each replacement must free the block it overwrites; across 600 writes, free space
        // returns to settled.
        qv_fn_LIST_OF_TY_PutItem(p, outer, 2, value);
        qv_fn_WriteLIST_OF_TY_GetItem(p, outer, 1, value);
    }
    EXPECT_EQ(free_space(), settled);
    // Writing an item onto itself keeps it.
    qv_fn_LIST_OF_TY_PutItem(p, outer, 1, qv_fn_LIST_OF_TY_GetItem(p, outer, 1, 0));
    EXPECT_EQ(items(qv_fn_LIST_OF_TY_GetItem(p, outer, 1, 0)), (IntVec{1, 2}));

    // Finding and removing compare the lists' contents.
    const int32_t probe = numbers({1, 2});
    EXPECT_EQ(qv_fn_LIST_OF_TY_FindItem(p, outer, probe), 1);
    // With nodups, a list equal in content to item 1 is treated as already present.
    qv_fn_LIST_OF_TY_InsertItem(p, outer, probe, 0, 0, 1);
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetLength(p, outer), 2);
    // Removing by the list's own item value: every equal item goes, each freed once.
    EXPECT_EQ(qv_fn_LIST_OF_TY_RemoveValue(p, outer, qv_fn_LIST_OF_TY_GetItem(p, outer, 1, 0), 0), 0);
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetLength(p, outer), 0);
    for (int32_t v : {outer, value, probe}) release(v);
    // After releasing the three lists, free space must match the fixture's starting figure
    // exactly.
    EXPECT_EQ(free_space(), initial_free);
}

TEST_F(ListsTest, RemovingValuesRangesAndLists) {
    const int32_t list = numbers({2, 1, 2, 2});
    // Every occurrence of 2 is removed, not just the first.
    EXPECT_EQ(qv_fn_LIST_OF_TY_RemoveValue(p, list, 2, 0), 0);
    EXPECT_EQ(items(list), (IntVec{1}));
    // With forgive set, an absent value returns 0 with no report.
    EXPECT_EQ(qv_fn_LIST_OF_TY_RemoveValue(p, list, 5, 1), 0);  // forgiven

    struct Case {
        int32_t from, to, forgive;
        IntVec after;
    };
    const Case cases[] = {
        {2, 3, 0, {1, 4}}, {1, 1, 0, {2, 3, 4}}, {0, 9, 1, {}}, {3, 9, 1, {1, 2}}, {5, 9, 1, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        const int32_t l = numbers({1, 2, 3, 4});
        qv_fn_LIST_OF_TY_RemoveItemRange(p, l, c.from, c.to, c.forgive);
        EXPECT_EQ(items(l), c.after) << c.from << ".." << c.to;
    }

    const int32_t l = numbers({1, 2, 3, 2, 4});
    // Any item equal to an entry of the second list is removed, including both 2s.
    EXPECT_EQ(qv_fn_LIST_OF_TY_Remove_List(p, l, numbers({2, 4})), 0);
    EXPECT_EQ(items(l), (IntVec{1, 3}));
    qv_fn_LIST_OF_TY_Remove_List(p, l, 0);
    EXPECT_EQ(items(l), (IntVec{1, 3}));
    // A list removed from itself is emptied.
    qv_fn_LIST_OF_TY_Remove_List(p, l, l);
    EXPECT_EQ(items(l), (IntVec{}));
}

TEST_F(ListsTest, BadRemovalsAreReported) {
    const int32_t outer = make(lx::lists, {});
    // Growing to 2 gives two empty inner lists, which the report prints as {{}, {}}.
    qv_fn_LIST_OF_TY_SetLength(p, outer, 2, 0, 0);
    clear_problem();
    int32_t result = -1;
    auto run = qv_run_captured(p, [&] { result = qv_fn_LIST_OF_TY_RemoveItemRange(p, outer, 0, 9, 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    // An unforgiven bad range returns 0 and leaves both items in place.
    EXPECT_EQ(result, 0);
    const std::string text = qv_take_story_text();
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "*** Couldn't remove entries 0 to 9 from the list {{}, {}}, which has entries in the range 1 to 2 ***\n");
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetLength(p, outer), 2);

    const int32_t nums = numbers({1});
    clear_problem();
    run = qv_run_captured(p, [&] { result = qv_fn_LIST_OF_TY_RemoveValue(p, nums, 5, 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    // An unforgiven missing value returns 1 after the report.
    EXPECT_EQ(result, 1);
    EXPECT_NE(qv_take_story_text().find("*** Couldn't remove: the value 5 was not present in the list {1} ***\n"),
              std::string::npos);
}

TEST_F(ListsTest, ReversingAndRotating) {
    struct Case {
        IntVec start;
        int32_t routine, arg;
        IntVec after;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, qv_id_LIST_OF_TY_Reverse, 0, {4, 3, 2, 1}},
        {{1, 2, 3}, qv_id_LIST_OF_TY_Reverse, 0, {3, 2, 1}},
        {{1}, qv_id_LIST_OF_TY_Reverse, 0, {1}},
        {{1, 2, 3}, qv_id_LIST_OF_TY_Rotate, 0, {3, 1, 2}},
        {{1, 2, 3}, qv_id_LIST_OF_TY_Rotate, 1, {2, 3, 1}},
        {{1}, qv_id_LIST_OF_TY_Rotate, 1, {1}},
    };
    for (const auto& c : cases) {
        const int32_t list = make(lx::numbers, {});
        for (int32_t v : c.start) qv_fn_LIST_OF_TY_InsertItem(p, list, v, 0, 0, 0);
        const int32_t shared = numbers({});
        // The copy made here must keep its items after the routine changes the original.
        qv_call_2(p, qv_id_BlkValueCopy, shared, list);
        EXPECT_EQ(qv_call_2(p, c.routine, list, c.arg), list);
        EXPECT_EQ(items(list), c.after);
        EXPECT_EQ(items(shared), c.start);  // the sharer is left as it was
    }
    // A zero list returns 0.
    EXPECT_EQ(qv_fn_LIST_OF_TY_Reverse(p, 0), 0);
}

TEST_F(ListsTest, TheMultipleObjectList) {
    const int32_t mol = qv_addr::multiple_object_list;
    const int32_t objects = make(lx::objects, {});
    // Seventy objects are loaded, more than the multiple-object list will take.
    for (int32_t o = 1; o <= 70; ++o) qv_fn_LIST_OF_TY_InsertItem(p, objects, o, 0, 0, 0);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Set_Mol(p, objects), 1);
    // Only 63 objects are copied: word 0 holds the count 63, word 63 holds the 63rd object, and
    // word 64 stays 0.
    EXPECT_EQ(p.word(mol, 0), 63);
    EXPECT_EQ(p.word(mol, 63), 63);
    EXPECT_EQ(p.word(mol, 64), 0);

    // Word 0 of the multiple-object list is its count, followed by that many objects.
    p.words(mol, {3, 41, 42, 43});
    const int32_t back = numbers({9, 9, 9, 9, 9});
    EXPECT_EQ(qv_fn_LIST_OF_TY_Mol(p, back), back);
    // Mol replaces the old five items with the three stored objects and sets the list's kind data
    // to number.
    EXPECT_EQ(items(back), (IntVec{41, 42, 43}));
    EXPECT_EQ(qv_fn_LIST_OF_TY_KindData(p, back), qv_kind::number);
    // Set_Mol on a zero list returns 0.
    EXPECT_EQ(qv_fn_LIST_OF_TY_Set_Mol(p, 0), 0);
}
