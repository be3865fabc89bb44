/*
 * Tests the list kind's own routines: new lists taking their item kind from the kind descriptor,
 * comparison, hashing and support answers, braced and English printing, sharing of the long block
 * until a change, deep copies of block-valued items, copying between item kinds, filling from a
 * description and lists of texts. Several tests end by releasing every value and checking
 * free_space against initial_free, which shows each block, items included, was freed exactly once.
 */
#include "io/print.h"
#include "lists_fixture.h"
#include "values_fixture.h"

TEST_F(ListsTest, NewListsTakeTheirItemKindFromTheDescriptor) {
    // Made by BlkValueCreate rather than from a list kind, bare reports unknown_term as its item
    // kind.
    const int32_t bare = qv_call_2(p, qv_id_BlkValueCreate, 54, 0);
    const int32_t nums = qv_fn_DefaultValueOfKOV(p, lx::numbers);
    EXPECT_EQ(qv_fn_LIST_OF_TY_KindData(p, bare), qv_kind::unknown_term);
    EXPECT_EQ(qv_fn_LIST_OF_TY_KindData(p, nums), qv_kind::number);
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetLength(p, nums), 0);
    EXPECT_EQ(capacity(nums), 27);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Empty(p, nums), 1);
    EXPECT_EQ(qv_fn_list_is_empty(p, nums), 1);
    const int32_t times = qv_fn_list_default_value(p, lx::times);  // the list kind's default-value routine
    EXPECT_EQ(qv_fn_LIST_OF_TY_KindData(p, times), qv_kind::time);
    for (int32_t v : {bare, nums, times}) release(v);
    EXPECT_EQ(free_space(), initial_free);
}

TEST_F(ListsTest, ComparisonHashAndSupportAnswers) {
    const int32_t a = numbers({1, 2});
    const int32_t b = numbers({1, 3});
    const int32_t c = numbers({1, 2, 3});
    const int32_t empty_numbers = numbers({});
    const int32_t empty_times = make(lx::times, {});
    EXPECT_EQ(qv_fn_LIST_OF_TY_Compare(p, a, b), -1);
    // c is longer than a, so it compares greater.
    EXPECT_EQ(qv_fn_LIST_OF_TY_Compare(p, c, a), 1);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Compare(p, empty_numbers, empty_times), 0);  // lengths first
    EXPECT_EQ(qv_fn_LIST_OF_TY_Compare(p, 0, 0), 0);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Compare(p, 0, a), -2);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Distinguish(p, a, b), 1);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Hash(p, a), 35);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Hash(p, empty_numbers), 0);
    EXPECT_EQ(qv_fn_LIST_OF_TY_ComparisonFn(p, a), 0);
    // Of these three, only the object list gets a comparison routine, UnsignedCompare; numbers and
    // a null list answer 0.
    EXPECT_EQ(qv_fn_LIST_OF_TY_ComparisonFn(p, make(lx::objects, {})), qv_id_UnsignedCompare);
    EXPECT_EQ(qv_fn_LIST_OF_TY_ComparisonFn(p, 0), 0);

    EXPECT_EQ(qv_fn_LIST_OF_TY_Support(p, 6, c, 0, 0), 5);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Support(p, 6, 0, 0, 0), 2);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Support(p, 7, a, b, 0), 1);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Support(p, 7, a, empty_times, 0), 0);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Support(p, 9, empty_times, a, 0), 50);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Support(p, 2, a, 0, 0), 0);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Support(p, 4, a, 0, 0), 1);
    // Through the generic routines.
    EXPECT_EQ(qv_call_2(p, qv_id_BlkValueCompare, a, b), -1);
    EXPECT_EQ(qv_call_1(p, qv_id_BlkValueHash, a), 35);
}

TEST_F(ListsTest, PrintingBracesAndNesting) {
    // Lists of lists print without any other printer: the items are braced lists.
    const int32_t outer = make(lx::lists, {});
    const int32_t inner = numbers({});
    qv_fn_LIST_OF_TY_InsertItem(p, outer, inner, 0, 0, 0);
    qv_fn_LIST_OF_TY_InsertItem(p, outer, inner, 0, 0, 0);
    qv_write_variable(p, qv_var::regarding_count, 9);
    qv_fn_LIST_OF_TY_Say(p, outer, 1);
    // inner was copied in twice, so outer holds two empty lists; regarding_count becomes the item
    // count 2 and regarding_marker -1.
    EXPECT_EQ(qv_take_story_text(), "{{}, {}}");
    EXPECT_EQ(qv_read_variable(p, qv_var::regarding_count), 2);
    EXPECT_EQ(qv_read_variable(p, qv_var::regarding_marker), -1);

    qv_fn_LIST_OF_TY_Say(p, inner, 1);
    EXPECT_EQ(qv_take_story_text(), "{}");
    EXPECT_EQ(qv_read_variable(p, qv_var::regarding_count), 0);
    qv_fn_LIST_OF_TY_Say(p, inner, 0);
    // Style 0 prints an empty list as nothing, while style 1 prints {}.
    EXPECT_EQ(qv_take_story_text(), "");
    qv_write_variable(p, qv_var::regarding_count, 9);
    qv_fn_LIST_OF_TY_Say(p, 0, 1);
    EXPECT_EQ(qv_take_story_text(), "");
    EXPECT_EQ(qv_read_variable(p, qv_var::regarding_count), 9);  // a null list changes nothing

    qv_fn_LIST_OF_TY_Support(p, 15, inner, 0, 0);
    // Support 15 prints the list followed by its kind value.
    EXPECT_EQ(qv_take_story_text(), " = {} of kind 35");
    qv_fn_LIST_OF_TY_Support(p, 15, 0, 0, 0);
    EXPECT_EQ(qv_take_story_text(), " = {} of kind 0");
}

TEST_F(ListsTest, PrintingNumbersInEnglish) {
    const int32_t one = numbers({1});
    const int32_t two = numbers({1, 2});
    const int32_t three = numbers({1, 2, 3});
    auto run = qv_run_captured(p, [&] {
        qv_fn_LIST_OF_TY_Say(p, three, 1);
        qv_fn_LIST_OF_TY_Say(p, one, 0);
        qv_print_char(p, '|');
        qv_fn_LIST_OF_TY_Say(p, two, 0);
        qv_print_char(p, '|');
        qv_fn_LIST_OF_TY_Say(p, three, 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    // Style 1 braces with commas; style 0 writes English, joining the last two with "and": 1, then
    // 1 and 2, then 1, 2 and 3.
    EXPECT_EQ(qv_take_story_text(), "{1, 2, 3}1|1 and 2|1, 2 and 3");
}

TEST_F(ListsTest, SharingUntilChangedAndDeepCopiesOfBlockItems) {
    // Lists of the same item kind share the long block until one of them changes.
    const int32_t a = numbers({1, 2});
    const int32_t b = numbers({});
    qv_call_2(p, qv_id_BlkValueCopy, b, a);
    EXPECT_EQ(long_block(a), long_block(b));
    // One long block, counted twice, until either list changes.
    EXPECT_EQ(refcount(a), 2);
    // Inserting into b is a change, so b gets its own block first and a keeps {1, 2}.
    qv_fn_LIST_OF_TY_InsertItem(p, b, 3, 0, 0, 0);
    EXPECT_NE(long_block(a), long_block(b));
    EXPECT_EQ(items(a), (IntVec{1, 2}));
    EXPECT_EQ(items(b), (IntVec{1, 2, 3}));

    // A list of lists owns its items: the copy made private holds lists of its own.
    const int32_t outer = make(lx::lists, {});
    const int32_t inner = numbers({5, 6});
    qv_fn_LIST_OF_TY_InsertItem(p, outer, inner, 0, 0, 0);
    EXPECT_NE(qv_fn_LIST_OF_TY_GetItem(p, outer, 1, 0), inner);  // a copy, not the caller's list
    const int32_t twin = make(lx::lists, {});
    qv_call_2(p, qv_id_BlkValueCopy, twin, outer);
    EXPECT_EQ(long_block(twin), long_block(outer));
    qv_fn_LIST_OF_TY_Reverse(p, twin);  // makes twin private
    const int32_t mine = qv_fn_LIST_OF_TY_GetItem(p, twin, 1, 0);
    const int32_t theirs = qv_fn_LIST_OF_TY_GetItem(p, outer, 1, 0);
    EXPECT_NE(mine, theirs);
    // The private copy holds inner lists of its own that still compare equal to the originals.
    EXPECT_EQ(qv_call_2(p, qv_id_BlkValueCompare, mine, theirs), 0);

    // Freeing everything gives the heap back whole: every item was freed exactly once.
    for (int32_t v : {a, b, outer, inner, twin}) release(v);
    EXPECT_EQ(free_space(), initial_free);
}

TEST_F(ListsTest, SlowCopyBetweenItemKindsAndNullItems) {
    // Lists of relations grow with null items; copying such a list keeps them null.
    p.words(150200, {qv_kind::list, 1, qv_kind::relation});
    const int32_t relations = make(150200, {});
    // Growing to length 2 fills the new items with 0, not with fresh relations.
    qv_fn_LIST_OF_TY_SetLength(p, relations, 2, 0, 0);
    EXPECT_EQ(items(relations), (IntVec{0, 0}));
    const int32_t other = make(150200, {});
    qv_call_2(p, qv_id_BlkValueCopy, other, relations);
    // Rotating is a change, so other takes its own block; its null items must stay 0 rather than
    // become copies.
    qv_fn_LIST_OF_TY_Rotate(p, other, 0);
    EXPECT_EQ(items(other), (IntVec{0, 0}));

    // Different item kinds: the entries are moved into the destination's own block.
    const int32_t nums = numbers({4, 5});
    const int32_t bare = qv_call_2(p, qv_id_BlkValueCreate, 54, 0);
    qv_call_2(p, qv_id_BlkValueCopy, bare, nums);
    EXPECT_NE(long_block(bare), long_block(nums));
    EXPECT_EQ(items(bare), (IntVec{4, 5}));
    EXPECT_EQ(qv_fn_LIST_OF_TY_KindData(p, bare), qv_kind::number);
    for (int32_t v : {relations, other, nums, bare}) release(v);
    EXPECT_EQ(free_space(), initial_free);
}

TEST_F(ListsTest, FillingFromADescription) {
    // A description routine that counts nothing empties the list; the list's own
    // block items are released, and the item kind becomes objects.
    const int32_t outer = make(lx::lists, {});
    const int32_t inner = numbers({1});
    for (int i = 0; i < 3; ++i) qv_fn_LIST_OF_TY_InsertItem(p, outer, inner, 0, 0, 0);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Desc(p, outer, qv_id_ADJDEFN1, 0), outer);
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetLength(p, outer), 0);
    EXPECT_EQ(qv_fn_LIST_OF_TY_KindData(p, outer), qv_kind::object);
    release(outer);
    release(inner);
    // Freeing outer and inner restores the heap only if Desc released the three copies inside
    // outer.
    EXPECT_EQ(free_space(), initial_free);

    // One that counts 32 values, each answering 32, fills and grows the list.
    const int32_t list = numbers({});
    EXPECT_EQ(qv_fn_LIST_OF_TY_Desc(p, list, qv_id_kind_40_default_value, qv_kind::number), list);
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetLength(p, list), 32);
    // Filling 32 items grows the block past the 27 it starts with.
    EXPECT_GE(capacity(list), 34);
    EXPECT_EQ(qv_fn_LIST_OF_TY_GetItem(p, list, 32, 0), 32);
    EXPECT_EQ(qv_fn_LIST_OF_TY_Desc(p, 0, qv_id_kind_40_default_value, qv_kind::number), 0);
}

TEST_F(ListsTest, ListsOfTextsCompareByCharacters) {
    // Descriptor for lists of texts, laid out like the one for relations.
    p.words(150400, {qv_kind::list, 1, qv_kind::text});
    const int32_t texts = make(150400, {});
    const int32_t cat = qv_make_text(p, U"cat");
    qv_fn_LIST_OF_TY_InsertItem(p, texts, cat, 0, 0, 0);
    qv_fn_LIST_OF_TY_InsertItem(p, texts, qv_make_text(p, U"dog"), 0, 0, 0);
    const int32_t item = qv_fn_LIST_OF_TY_GetItem(p, texts, 1, 0);
    // The list stores its own copy of cat, not the caller's text.
    EXPECT_NE(item, cat);
    EXPECT_EQ(qv_text_contents(p, item), "cat");
    // dog is the second item yet FindItem answers 1, so it reports presence rather than position;
    // the probe is a new text, so matching goes by characters.
    EXPECT_EQ(qv_fn_LIST_OF_TY_FindItem(p, texts, qv_make_text(p, U"dog")), 1);
    EXPECT_EQ(qv_fn_LIST_OF_TY_FindItem(p, texts, qv_make_text(p, U"cow")), 0);

    // A deep copy holds texts of its own with the same characters.
    const int32_t twin = make(150400, {});
    qv_call_2(p, qv_id_BlkValueCopy, twin, texts);
    // Rotating makes twin private; with two items either direction gives dog, cat.
    qv_fn_LIST_OF_TY_Rotate(p, twin, 0);
    EXPECT_EQ(qv_text_contents(p, qv_fn_LIST_OF_TY_GetItem(p, twin, 1, 0)), "dog");
    EXPECT_NE(qv_fn_LIST_OF_TY_GetItem(p, twin, 2, 0), item);
    release(texts);
    // twin's cat outlives the release of texts, so the deep copy owns it.
    EXPECT_EQ(qv_text_contents(p, qv_fn_LIST_OF_TY_GetItem(p, twin, 2, 0)), "cat");
}
