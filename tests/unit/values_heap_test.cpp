/*
 * Tests the flex heap: blocks whose sizes are powers of two are split from larger free blocks and
 * merged back when freed, and kept on an ascending free list that starts at QV_HEAP_HEAD. The
 * helpers follow qv_flex_next, which links both the free list and the blocks of a chain.
 * heap_fault is run after most changes to check the tiling and the list. The results show a
 * 12-byte header, or 20 bytes when flag bit 0 is set, and only such blocks can grow by chaining.
 * Failures end the run with a memory message, caught with qv_run_captured.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values/flex.h"
#include "values_fixture.h"

namespace {

// Checks the heap's invariants: the arena is tiled by blocks of exponent 5 to 15;
// the free list runs in ascending order from the head with consistent back links,
// holds only free-marked blocks that start on the tiling, and every free-marked
// block of the tiling is on it. Returns "" or a description of the first fault.
std::string heap_fault(qv_process* proc) {
    // The arena is walked block by block using each block's size, and a bad exponent stops the
    // walk before it can run on.
    std::set<int32_t> starts;
    std::set<int32_t> free_marked;
    int32_t at = QV_HEAP_ARENA;
    while (at < qv_addr::heap_end) {
        const int32_t e = qv_flex_exponent(proc, at);
        if (e < 5 || e > 15) return "bad exponent " + std::to_string(e) + " at " + std::to_string(at);
        if (at + (1 << e) > qv_addr::heap_end) return "block past the arena at " + std::to_string(at);
        starts.insert(at);
        // A block counts as free when its kind is 0, its reference count is 0 and its flags are 1.
        if (qv_flex_kind(proc, at) == 0 && qv_flex_refcount(proc, at) == 0 && qv_flex_flags(proc, at) == 1)
            free_marked.insert(at);
        at += 1 << e;
    }
    if (at != qv_addr::heap_end) return "tiling overruns the arena";
    std::set<int32_t> listed;
    int32_t previous = QV_HEAP_HEAD;
    // Each listed block must come after the one before it and name that block as its previous.
    for (int32_t b = qv_flex_next(proc, QV_HEAP_HEAD); b != -1; b = qv_flex_next(proc, b)) {
        if (b <= previous) return "free list out of order at " + std::to_string(b);
        if (!starts.count(b)) return "free block off the tiling at " + std::to_string(b);
        if (!free_marked.count(b)) return "free-listed block not marked free at " + std::to_string(b);
        if (qv_flex_previous(proc, b) != previous) return "bad back link at " + std::to_string(b);
        listed.insert(b);
        previous = b;
    }
    if (listed != free_marked) return "a free-marked block is missing from the free list";
    return "";
}

// The exponents of the free blocks, in list order.
std::vector<int32_t> free_exponents(qv_process* proc) {
    std::vector<int32_t> out;
    for (int32_t b = qv_flex_next(proc, QV_HEAP_HEAD); b != -1; b = qv_flex_next(proc, b))
        out.push_back(qv_flex_exponent(proc, b));
    return out;
}

// Total size of the free blocks, headers included.
int32_t free_bytes(qv_process* proc) {
    int32_t total = 0;
    for (int32_t b = qv_flex_next(proc, QV_HEAP_HEAD); b != -1; b = qv_flex_next(proc, b))
        total += qv_flex_size(proc, b);
    return total;
}

// The block and every block linked after it.
std::vector<int32_t> chain_of(qv_process* proc, int32_t block) {
    std::vector<int32_t> out;
    for (int32_t b = block; b != -1; b = qv_flex_next(proc, b)) out.push_back(b);
    return out;
}

}  // namespace

TEST(Heap, FreshHeapMeasuresAndDisplays) {
    qv_values_process p;
    EXPECT_EQ(heap_fault(p), "");
    // A fresh arena is one 32768-byte block: a 12-byte header leaves 32756 bytes, and a 20-byte
    // header leaves 32748.
    EXPECT_EQ(qv_fn_HeapNetFreeSpace(p, 0), 32756);
    EXPECT_EQ(qv_fn_HeapNetFreeSpace(p, 1), 32748);
    EXPECT_EQ(qv_fn_HeapLargestFreeBlock(p, 0), 32756);
    // HeapMakeSpace reports whether a request of that size and flags would fit: 32756 just fits,
    // but neither 32757 nor 32749 with flag 1 does.
    EXPECT_EQ(qv_fn_HeapMakeSpace(p, 32756, 0), 1);
    EXPECT_EQ(qv_fn_HeapMakeSpace(p, 32757, 0), 0);
    EXPECT_EQ(qv_fn_HeapMakeSpace(p, 32749, 1), 0);

    qv_fn_HeapDebug(p, 0);
    // 32784 counts the 16-byte head block along with the arena, as the decomposition shows.
    EXPECT_EQ(p.screen(), "32756 of 32784 bytes free.\n");
    p.clear_screen();
    qv_fn_HeapDebug(p, 1);
    EXPECT_EQ(p.screen(),
              "Managing a heap of initially 32784 bytes.\n"
              "32756 bytes currently free.\n"
              "Free space decomposition: 16+32768\n"
              "Free space map: Block 57294 (kov 0): 57294(16) > 57310(32768) > 32760 data in 32784 bytes\n");
    p.clear_screen();
    qv_fn_FlexDebug(p, 0);
    EXPECT_EQ(p.screen(), "Block never created.\n");
}

TEST(Heap, FirstAllocationSplitsTheArenaAndFreeingMergesItBack) {
    qv_values_process p;
    // 20 bytes plus the 12-byte header fill 32 bytes, so the 32768-byte block is halved down to
    // 32, and each half not taken stays free, giving exponents 5 to 14.
    const int32_t b = qv_fn_FlexAllocate(p, 20, 38, 0);
    EXPECT_EQ(b, QV_HEAP_ARENA);
    EXPECT_EQ(qv_fn_FlexSize(p, b), 32);
    EXPECT_EQ(qv_flex_kind(p, b), qv_kind::text);
    EXPECT_EQ(qv_flex_refcount(p, b), 1);
    EXPECT_EQ(qv_fn_FlexTotalSize(p, b), 20);
    EXPECT_EQ(free_exponents(p), (std::vector<int32_t>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(qv_flex_next(p, QV_HEAP_HEAD), QV_HEAP_ARENA + 32);
    EXPECT_EQ(qv_flex_next(p, QV_HEAP_ARENA + 32), QV_HEAP_ARENA + 64);
    EXPECT_EQ(qv_flex_next(p, QV_HEAP_ARENA + 64), QV_HEAP_ARENA + 128);
    EXPECT_EQ(heap_fault(p), "");

    // Freeing merges the halves back into the single 32768-byte block.
    qv_fn_FlexFree(p, b);
    EXPECT_EQ(free_exponents(p), (std::vector<int32_t>{15}));
    EXPECT_EQ(qv_flex_next(p, QV_HEAP_HEAD), QV_HEAP_ARENA);
    EXPECT_EQ(heap_fault(p), "");
}

TEST(Heap, BlockSizeFollowsTheHeaderOfTheRequest) {
    struct Case {
        int32_t size, flags, block_size;
    } cases[] = {{20, 0, 32}, {21, 0, 64}, {12, 1, 32}, {13, 1, 64}, {0, 0, 32}, {-5, 1, 32}, {32756, 4, 32768}};
    for (const Case& c : cases) {
        qv_values_process p;
        const int32_t b = qv_fn_FlexAllocate(p, c.size, 0, c.flags);
        EXPECT_EQ(qv_fn_FlexSize(p, b), c.block_size) << c.size << "/" << c.flags;
        EXPECT_EQ(qv_flex_flags(p, b), c.flags);
        // A block with flag bit 0 starts with no links in either direction.
        if (c.flags & 1) {
            EXPECT_EQ(qv_flex_next(p, b), -1);
            EXPECT_EQ(qv_flex_previous(p, b), -1);
        }
    }
}

TEST(Heap, AllocationZeroesTheDataAndStoresADescriptorsConstructor) {
    qv_values_process p;
    // 100 + 12 = 112 rounds up to a 128-byte block, which is filled with 0xAB and then freed.
    const int32_t first = qv_fn_FlexAllocate(p, 100, 0, 4);
    for (int32_t i = 12; i < 128; ++i) qv_write_byte(p, first + i, 0xAB);
    qv_fn_FlexFree(p, first);
    qv_write_word(p, qv_addr::default_list_kind, 0, qv_kind::list);
    qv_write_word(p, qv_addr::default_list_kind, 1, 1);
    qv_write_word(p, qv_addr::default_list_kind, 2, qv_kind::climate);
    // Given a descriptor's address instead of a kind, the block takes its kind from the
    // descriptor's first word.
    const int32_t again = qv_fn_FlexAllocate(p, 100, qv_addr::default_list_kind, 5);
    EXPECT_EQ(again, first);
    EXPECT_EQ(qv_flex_kind(p, again), qv_kind::list);
    // From byte 20, past the longer header, every byte of the reused block has been zeroed again.
    for (int32_t i = 20; i < 128; ++i) ASSERT_EQ(qv_read_byte(p, again + i), 0) << i;
}

TEST(Heap, ExactFitIsTakenBeforeSplittingAndSmallestLargerBlockIsSplit) {
    qv_values_process p;
    const int32_t a = qv_fn_FlexAllocate(p, 20, 0, 0);  // 32 at 57310; free 32@57342, 64@57374, ...
    const int32_t b = qv_fn_FlexAllocate(p, 50, 0, 0);  // exact 64 at 57374
    EXPECT_EQ(a, QV_HEAP_ARENA);
    EXPECT_EQ(b, QV_HEAP_ARENA + 64);
    const int32_t c = qv_fn_FlexAllocate(p, 20, 0, 0);  // exact 32 at 57342
    EXPECT_EQ(c, QV_HEAP_ARENA + 32);
    // No free 32-byte block remains, so the 128 at 57438 is split: its first 32 bytes are used,
    // and 32 bytes at 57470 and 64 bytes at 57502 stay free.
    const int32_t d = qv_fn_FlexAllocate(p, 20, 0, 0);  // splits the 128 at 57438
    EXPECT_EQ(d, QV_HEAP_ARENA + 128);
    EXPECT_EQ(qv_flex_next(p, QV_HEAP_HEAD), QV_HEAP_ARENA + 160);
    EXPECT_EQ(qv_flex_exponent(p, QV_HEAP_ARENA + 160), 5);
    EXPECT_EQ(qv_flex_next(p, QV_HEAP_ARENA + 160), QV_HEAP_ARENA + 192);
    EXPECT_EQ(qv_flex_exponent(p, QV_HEAP_ARENA + 192), 6);
    EXPECT_EQ(heap_fault(p), "");
}

TEST(Heap, ChainedRequestLargerThanAnyFreeBlockIsSpreadOverAChain) {
    qv_values_process p;
    qv_fn_FlexAllocate(p, 20, 0, 0);  // leaves free blocks of 32 to 16384
    // 16384 + 20 fits no free block, so the largest, 16384 bytes at QV_HEAP_ARENA + 16384, takes
    // 16364 bytes; the remaining 40 plus a 20-byte header need a 64-byte block, the one at
    // QV_HEAP_ARENA + 64, which adds 44.
    const int32_t head = qv_fn_FlexAllocate(p, 16384, 38, 3);
    const std::vector<int32_t> chain = chain_of(p, head);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(head, QV_HEAP_ARENA + 16384);
    EXPECT_EQ(qv_fn_FlexSize(p, head), 16384);
    EXPECT_EQ(chain[1], QV_HEAP_ARENA + 64);
    EXPECT_EQ(qv_fn_FlexSize(p, chain[1]), 64);
    EXPECT_EQ(qv_flex_previous(p, chain[1]), head);
    EXPECT_EQ(qv_flex_previous(p, head), -1);
    // The follow-on block copies the head's kind and flags.
    EXPECT_EQ(qv_flex_kind(p, chain[1]), qv_kind::text);
    EXPECT_EQ(qv_flex_flags(p, chain[1]), 3);
    EXPECT_EQ(qv_fn_FlexTotalSize(p, head), 16364 + 44);
    EXPECT_EQ(heap_fault(p), "");

    // An unchained request of the same size cannot be met.
    const qv_captured_run run = qv_run_captured(p, [&] { qv_fn_FlexAllocate(p, 16384, 0, 4); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(p.screen().rfind("*** Memory " + qv_literal(qv_text::heap_ran_out) + " ***\n", 0), 0u) << p.screen();
}

TEST(Heap, ResizeAppendsShortfallAndFreesOnlyBlocksPastTheRequirement) {
    qv_values_process p;
    // 12 + 20 = 32, so the head holds exactly its 12 bytes.
    const int32_t head = qv_fn_FlexAllocate(p, 12, 54, 5);
    qv_write_word(p, head, 5, 777);
    // With a 20-byte header, the 88-byte shortfall needs 108 bytes, which round up to 128.
    EXPECT_EQ(qv_fn_FlexResize(p, head, 100), 1);
    std::vector<int32_t> chain = chain_of(p, head);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(qv_fn_FlexSize(p, chain[1]), 128);  // 88 bytes of shortfall
    EXPECT_EQ(qv_flex_kind(p, chain[1]), qv_kind::list);
    EXPECT_EQ(qv_flex_flags(p, chain[1]), 5);
    EXPECT_EQ(qv_read_word(p, head, 5), 777);
    EXPECT_EQ(heap_fault(p), "");

    // Still long enough: nothing changes.
    EXPECT_EQ(qv_fn_FlexResize(p, head, 120), 1);
    EXPECT_EQ(chain_of(p, head), chain);
    // Met within the first block: the rest goes, the first block stays whole.
    EXPECT_EQ(qv_fn_FlexResize(p, head, 1), 1);
    EXPECT_EQ(chain_of(p, head), std::vector<int32_t>{head});
    // The head keeps its 32-byte size and its data word.
    EXPECT_EQ(qv_fn_FlexSize(p, head), 32);
    EXPECT_EQ(qv_read_word(p, head, 5), 777);
    EXPECT_EQ(heap_fault(p), "");
}

TEST(Heap, FreeingTheMiddleOfAChainCutsItThere) {
    qv_values_process p;
    const int32_t b1 = qv_fn_FlexAllocate(p, 12, 38, 3);
    // Each resize adds a 32-byte block: 24 is 12 bytes short and 12 + 20 fits in 32; then 36 is 12
    // short again.
    qv_fn_FlexResize(p, b1, 24);
    qv_fn_FlexResize(p, b1, 36);
    const std::vector<int32_t> chain = chain_of(p, b1);
    ASSERT_EQ(chain.size(), 3u);
    const int32_t before = free_bytes(p);
    qv_fn_FlexFree(p, chain[1]);
    EXPECT_EQ(chain_of(p, b1), std::vector<int32_t>{b1});
    // Freeing chain[1] frees every block after it as well, returning both 32-byte blocks and
    // leaving b1 unlinked.
    EXPECT_EQ(free_bytes(p) - before, 32 + 32);
    EXPECT_EQ(heap_fault(p), "");
    qv_fn_FlexFree(p, b1);
    EXPECT_EQ(free_exponents(p), (std::vector<int32_t>{15}));
}

TEST(Heap, MergedRunsAreRecutFromTheirEnd) {
    qv_values_process p;
    // Five 32-byte blocks from the start of the arena.
    const int32_t a = qv_fn_FlexAllocate(p, 20, 0, 0);
    const int32_t b = qv_fn_FlexAllocate(p, 20, 0, 0);
    const int32_t c = qv_fn_FlexAllocate(p, 20, 0, 0);
    const int32_t d = qv_fn_FlexAllocate(p, 20, 0, 0);
    ASSERT_EQ(std::vector<int32_t>({a, b, c, d}),
              std::vector<int32_t>({QV_HEAP_ARENA, QV_HEAP_ARENA + 32, QV_HEAP_ARENA + 64, QV_HEAP_ARENA + 96}));
    const int32_t e = qv_fn_FlexAllocate(p, 20, 0, 0);  // 57438, splitting the 128 block
    ASSERT_EQ(e, QV_HEAP_ARENA + 128);
    qv_fn_FlexFree(p, b);
    qv_fn_FlexFree(p, c);
    // The run 57342..57406 is cut from its end: one 64-byte block at 57342.
    EXPECT_EQ(qv_flex_next(p, QV_HEAP_HEAD), QV_HEAP_ARENA + 32);
    EXPECT_EQ(qv_flex_exponent(p, QV_HEAP_ARENA + 32), 6);
    EXPECT_EQ(heap_fault(p), "");
    qv_fn_FlexFree(p, d);
    // 57342..57438 is 96 bytes: a 64 from the end at 57374 and a 32 at 57342.
    EXPECT_EQ(qv_flex_next(p, QV_HEAP_HEAD), QV_HEAP_ARENA + 32);
    EXPECT_EQ(qv_flex_exponent(p, QV_HEAP_ARENA + 32), 5);
    EXPECT_EQ(qv_flex_next(p, QV_HEAP_ARENA + 32), QV_HEAP_ARENA + 64);
    EXPECT_EQ(qv_flex_exponent(p, QV_HEAP_ARENA + 64), 6);
    EXPECT_EQ(heap_fault(p), "");
    // Once every block is freed, the arena merges back into one 32768-byte block.
    qv_fn_FlexFree(p, a);
    qv_fn_FlexFree(p, e);
    EXPECT_EQ(free_exponents(p), (std::vector<int32_t>{15}));
}

TEST(Heap, ResidentAndForeignBlocksAreNeverFreed) {
    qv_values_process p;
    qv_write_word(p, qv_addr::default_list_block, 0, 0x051C0000);
    qv_write_word(p, qv_addr::default_list_block, 1, 54);
    qv_write_word(p, qv_addr::default_list_block, 2, QV_PERMANENT_REFERENCE_COUNT);
    qv_write_word(p, qv_addr::default_list_kind + 8, 0, 0x85000000);  // top bit of the size byte set
    // None of these is freed: the block with the permanent reference count, the word whose size
    // byte has its top bit set, and the null 0; their words stay as written and the free list is
    // unchanged.
    qv_fn_FlexFree(p, qv_addr::default_list_block);
    qv_fn_FlexFree(p, qv_addr::default_list_kind + 8);
    qv_fn_FlexFree(p, 0);
    EXPECT_EQ(qv_read_word(p, qv_addr::default_list_block, 0), 0x051C0000);
    EXPECT_EQ(qv_read_word(p, qv_addr::default_list_block, 1), 54);
    EXPECT_EQ(qv_read_word(p, qv_addr::default_list_block, 2), QV_PERMANENT_REFERENCE_COUNT);
    EXPECT_EQ(free_exponents(p), (std::vector<int32_t>{15}));
}

TEST(Heap, FailuresEndTheRunWithTheMemoryMessage) {
    struct Case {
        int32_t text;
        std::function<void(qv_process*)> act;
    } cases[] = {
        {qv_text::heap_ran_out, [](qv_process* q) { qv_fn_FlexAllocate(q, 40000, 0, 0); }},
        {qv_text::heap_ran_out, [](qv_process* q) { qv_fn_FlexAllocate(q, 32749, 0, 1); }},
        {qv_text::heap_resize_null, [](qv_process* q) { qv_fn_FlexResize(q, 0, 10); }},
        {qv_text::heap_resize_inextensible,
         [](qv_process* q) { qv_fn_FlexResize(q, qv_fn_FlexAllocate(q, 10, 0, 4), 10); }},
    };
    for (const Case& c : cases) {
        qv_values_process p;
        const qv_captured_run run = qv_run_captured(p, [&] { c.act(p); });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(p.screen().rfind("*** Memory " + qv_literal(c.text) + " ***\n", 0), 0u) << p.screen();
    }
    // The literal checks run only when the text table holds the heap literals.
    if (qv_texts[qv_text::heap_ran_out - QV_FIRST_TEXT_ID] != nullptr) {
        EXPECT_EQ(qv_literal(qv_text::heap_ran_out), "ran out");
        EXPECT_EQ(qv_literal(qv_text::heap_resize_null), "failed resizing null block");
        EXPECT_EQ(qv_literal(qv_text::heap_resize_inextensible), "failed resizing inextensible block");
    }
}

TEST(Heap, RandomWorkloadKeepsTheInvariantsAndTheData) {
    qv_values_process p;
    // A fixed seed makes the 3000 operations the same on every run.
    std::mt19937 rng(12345);
    std::map<int32_t, uint8_t> live;  // first block -> fill byte
    // Fills every block of the chain from byte 20, past the header of a flags-3 block.
    auto fill = [&](int32_t head, uint8_t v) {
        for (int32_t b : chain_of(p, head))
            for (int32_t i = 20; i < qv_fn_FlexSize(p, b); ++i) qv_write_byte(p, b + i, v);
    };
    auto intact = [&](int32_t head, uint8_t v) {
        for (int32_t b : chain_of(p, head))
            for (int32_t i = 20; i < qv_fn_FlexSize(p, b); ++i)
                if (qv_read_byte(p, b + i) != v) return false;
        return true;
    };
    uint8_t next_fill = 1;
    for (int step = 0; step < 3000; ++step) {
        const int op = int(rng() % 3);
        // Operation 0 allocates, 1 frees and 2 resizes a random live block; when no block is live,
        // the step always allocates.
        if (op == 0 || live.empty()) {
            const int32_t size = int32_t(rng() % 3000);
            // Sizes that HeapMakeSpace turns down are skipped, so no step ends the run; continue
            // also skips the invariant check for that step.
            if (qv_fn_HeapMakeSpace(p, size, 1) == 0) continue;
            const int32_t head = qv_fn_FlexAllocate(p, size, 38, 3);
            ASSERT_GE(qv_fn_FlexTotalSize(p, head), size);
            fill(head, next_fill);
            live[head] = next_fill;
            // Fill values cycle through 1 to 250 and are never 0, so a block that has been zeroed
            // cannot pass as intact.
            next_fill = uint8_t(next_fill % 250 + 1);
        } else {
            auto it = live.begin();
            std::advance(it, rng() % live.size());
            // The block is checked before it is freed or resized, so damage from any earlier step
            // shows up here.
            ASSERT_TRUE(intact(it->first, it->second)) << "step " << step;
            if (op == 1) {
                qv_fn_FlexFree(p, it->first);
                live.erase(it);
            } else {
                const int32_t size = int32_t(rng() % 3000);
                if (qv_fn_HeapMakeSpace(p, size, 1) == 0) continue;
                qv_fn_FlexResize(p, it->first, size);
                ASSERT_GE(qv_fn_FlexTotalSize(p, it->first), size);
                // Refilling covers any blocks the resize added, which would not otherwise hold the
                // fill value.
                fill(it->first, it->second);
            }
        }
        const std::string fault = heap_fault(p);
        ASSERT_EQ(fault, "") << "step " << step;
    }
    // Every surviving block must still hold its own fill value after all the steps.
    for (const auto& [head, v] : live) ASSERT_TRUE(intact(head, v));
    for (const auto& [head, v] : live) qv_fn_FlexFree(p, head);
    // Freeing every survivor must merge the arena back into one block.
    EXPECT_EQ(free_exponents(p), (std::vector<int32_t>{15}));
}
