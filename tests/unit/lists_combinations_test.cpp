/*
 * Tests combination values, which are block values whose kind descriptor names the kinds of their
 * components: creating them, reading and writing components, comparing, hashing, printing, copying
 * and freeing. Components sit at BlkValueRead index 1 onward, with index 0 holding the descriptor.
 * A combination owns its block-valued components, and the later tests free everything they build
 * and check that the heap's free space is back where the fixture found it.
 */
#include "lists_fixture.h"

namespace {

int32_t component(qv_process* proc, int32_t c, int32_t i) { return qv_call_3(proc, qv_id_BlkValueRead, c, i, 0); }

}  // namespace

TEST_F(ListsTest, CombinationsOfNumbers) {
    const int32_t a = qv_call_2(p, qv_id_BlkValueCreate, lx::pair, 0);
    EXPECT_EQ(component(p, a, 0), lx::pair);
    EXPECT_EQ(component(p, a, 1), 0);
    EXPECT_EQ(component(p, a, 2), 0);
    qv_call_4(p, qv_id_BlkValueWrite, a, 1, 1, 0);
    qv_call_4(p, qv_id_BlkValueWrite, a, 2, 2, 0);
    const int32_t b = qv_call_2(p, qv_id_BlkValueCreate, lx::pair, 0);
    qv_call_4(p, qv_id_BlkValueWrite, b, 1, 1, 0);
    qv_call_4(p, qv_id_BlkValueWrite, b, 2, 3, 0);
    // (1, 2) sorts before (1, 3); against 0 the components count as zeros, so a is the greater.
    EXPECT_EQ(qv_fn_COMBINATION_TY_Compare(p, a, b), -1);
    EXPECT_EQ(qv_fn_COMBINATION_TY_Distinguish(p, a, b), 1);
    EXPECT_EQ(qv_fn_COMBINATION_TY_Compare(p, a, 0), 1);  // against zeros
    // Components fold as h × 33 + next, starting from 0: 0 × 33 + 1 = 1, then 1 × 33 + 2 = 35.
    EXPECT_EQ(qv_fn_COMBINATION_TY_Hash(p, a), 35);
    EXPECT_EQ(qv_fn_COMBINATION_TY_KindData(p, a), lx::pair);
    EXPECT_EQ(qv_fn_COMBINATION_TY_Support(p, 6, a, 0, 0), -1);
    EXPECT_EQ(qv_fn_COMBINATION_TY_Support(p, 7, a, b, 0), 1);

    // A combination made for a bare kind id has no known components.
    const int32_t bare = qv_call_2(p, qv_id_BlkValueCreate, 72, 0);
    EXPECT_EQ(qv_fn_COMBINATION_TY_Hash(p, bare), 0);
    EXPECT_EQ(qv_fn_COMBINATION_TY_Compare(p, bare, a), 0);
    EXPECT_EQ(qv_call_1(p, qv_id_BlkValueLBCapacity, bare), 5);
    qv_fn_COMBINATION_TY_Say(p, bare);
    qv_fn_COMBINATION_TY_Support(p, 15, bare, 0, 0);
    EXPECT_EQ(qv_take_story_text(), "() = ()");
    qv_fn_COMBINATION_TY_Say(p, 0);
    EXPECT_EQ(qv_take_story_text(), "");

    auto run = qv_run_captured(p, [&] { qv_fn_COMBINATION_TY_Say(p, a); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_take_story_text(), "(1, 2)");
}

TEST_F(ListsTest, CombinationsOwnTheirBlockComponents) {
    const int32_t c = qv_call_2(p, qv_id_BlkValueCreate, lx::list_pair, 0);
    // Both component lists are built on creation; the second, given only the bare list kind, has
    // unknown_term as its item kind.
    const int32_t first = component(p, c, 1);
    const int32_t second = component(p, c, 2);
    EXPECT_EQ(qv_fn_LIST_OF_TY_KindData(p, first), qv_kind::number);
    EXPECT_EQ(qv_fn_LIST_OF_TY_KindData(p, second), qv_kind::unknown_term);
    qv_fn_LIST_OF_TY_InsertItem(p, first, 8, 0, 0, 0);

    // A copy shares the long block; making it private copies the lists.
    const int32_t d = qv_call_2(p, qv_id_BlkValueCreate, lx::list_pair, 0);
    // The copy shares the long block; making d mutable gives it its own block and new lists with
    // the same items, so c and d compare equal and hash alike until d's list grows.
    qv_call_2(p, qv_id_BlkValueCopy, d, c);
    EXPECT_EQ(long_block(d), long_block(c));
    qv_call_1(p, qv_id_BlkMakeMutable, d);
    EXPECT_NE(long_block(d), long_block(c));
    EXPECT_NE(component(p, d, 1), first);
    EXPECT_EQ(items(component(p, d, 1)), (IntVec{8}));
    EXPECT_EQ(qv_fn_COMBINATION_TY_Compare(p, c, d), 0);
    EXPECT_EQ(qv_fn_COMBINATION_TY_Hash(p, c), qv_fn_COMBINATION_TY_Hash(p, d));
    qv_fn_LIST_OF_TY_InsertItem(p, component(p, d, 1), 9, 0, 0, 0);
    EXPECT_EQ(qv_fn_COMBINATION_TY_Compare(p, c, d), -1);
    EXPECT_EQ(items(first), (IntVec{8}));

    // Freeing c leaves d's lists intact.
    release(c);
    EXPECT_EQ(items(component(p, d, 1)), (IntVec{8, 9}));
    release(d);
    EXPECT_EQ(free_space(), initial_free);
}

TEST_F(ListsTest, ListsOfCombinationsPrintWithBracesAndHash) {
    // Two empty lists as components: printed braced, no other printer needed.
    p.words(150300, {qv_kind::combination, 2, qv_kind::list, qv_kind::list});
    const int32_t c = qv_call_2(p, qv_id_BlkValueCreate, 150300, 0);
    qv_fn_COMBINATION_TY_Say(p, c);
    EXPECT_EQ(qv_take_story_text(), "({}, {})");
    EXPECT_EQ(qv_fn_COMBINATION_TY_Hash(p, c), 0);  // 0 x 33 + hash of an empty list (0)

    const int32_t pairs = make(lx::combinations, {});
    const int32_t a = qv_call_2(p, qv_id_BlkValueCreate, lx::pair, 0);
    qv_call_4(p, qv_id_BlkValueWrite, a, 2, 4, 0);
    qv_fn_LIST_OF_TY_InsertItem(p, pairs, a, 0, 0, 0);
    // The list's hash, 4, is that of its one pair (0, 4): 0 × 33 + 0 = 0, then 0 × 33 + 4 = 4;
    // FindItem finds the pair at position 1.
    EXPECT_EQ(qv_fn_LIST_OF_TY_Hash(p, pairs), 4);
    EXPECT_EQ(qv_fn_LIST_OF_TY_FindItem(p, pairs, a), 1);
    release(pairs);
    release(a);
    release(c);
    EXPECT_EQ(free_space(), initial_free);
}
