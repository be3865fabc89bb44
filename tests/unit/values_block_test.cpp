/*
 * Exercises block values. A short block holds a value's header words and leads to a long block of
 * entries, which may be a chain of flex blocks from the heap or a resident block in the image. The
 * tests cover finding the weak kind and the long block in each short-block form, range-checked
 * reads and writes of 32-bit and 16-bit entries across a chain, capacity changes, mass copies and
 * copy-on-write sharing under reference counts. They also check that freeing returns the heap to
 * its full 32756 free bytes. Each test builds a fresh qv_values_process and writes any static
 * blocks into kScratch. A failure that ends the run is caught through qv_run_captured, where an
 * exit code of 1 marks the fatal path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values/flex.h"
#include "values_fixture.h"

namespace {

// Static short and long blocks built by the tests are written from here on, at offsets such as
// +16, +40 and +64.
constexpr int32_t kScratch = 600;  // a free stretch of the test image for static values

// A list-like value: a one-word short block in the heap pointing at a chained long
// block of 32-bit entries of kind 54.
int32_t make_list_value(qv_process* proc, int32_t bytes) {
    // The long block comes from the heap, and CreateSB1 makes a heap short block whose word 0
    // holds its address, as BlkValueGetLongBlock later confirms.
    const int32_t lb = qv_fn_FlexAllocate(proc, bytes, 54, 5);
    return qv_fn_BlkValueCreateSB1(proc, 0, lb);
}

std::string debug_of(qv_values_process& p, int32_t value) {
    // Clears the screen first so the returned text holds only this value's debug line.
    p.clear_screen();
    qv_fn_BlkValueDebug(p, value, 0);
    return p.screen();
}

}  // namespace

TEST(BlockValues, WeakKindAndLongBlockByShortBlockForm) {
    qv_values_process p;
    // Value 0 is the null block value: its weak kind is null_block and it has no long block.
    EXPECT_EQ(qv_fn_BlkValueWeakKind(p, 0), qv_kind::null_block);
    EXPECT_EQ(qv_fn_BlkValueGetLongBlock(p, 0), 0);

    // A short block whose words are 97 and 1073 reads as a text with no long block of its own.
    const int32_t constant = qv_put_short_block(p, kScratch, 97, 1073);
    EXPECT_EQ(qv_fn_BlkValueWeakKind(p, constant), qv_kind::text);
    EXPECT_EQ(qv_fn_BlkValueGetLongBlock(p, constant), 0);

    // Inline form: the long block's header follows word 0.
    const int32_t relation = kScratch + 16;
    // Word 0 is 0 and the long block's header is written straight after it, so the long block is
    // found at relation+4.
    qv_write_word(p, relation, 0, 0);
    qv_write_word(p, relation, 1, 0x060D0000);
    qv_write_word(p, relation, 2, 65);
    EXPECT_EQ(qv_fn_BlkValueWeakKind(p, relation), qv_kind::relation);
    EXPECT_EQ(qv_fn_BlkValueGetLongBlock(p, relation), relation + 4);

    const int32_t list = make_list_value(p, 108);
    EXPECT_EQ(qv_fn_BlkValueWeakKind(p, list), qv_kind::list);
    EXPECT_EQ(qv_fn_BlkValueGetLongBlock(p, list), qv_read_word(p, list, 0));

    // Bitmap form without the text bit, with a long block.
    const int32_t bitmap = qv_put_short_block(p, kScratch + 40, 0x10, qv_read_word(p, list, 0));
    EXPECT_EQ(qv_fn_BlkValueWeakKind(p, bitmap), qv_kind::list);
    qv_write_word(p, bitmap, 0, 0x01);
    EXPECT_EQ(qv_fn_BlkValueGetLongBlock(p, bitmap), 0);
}

TEST(BlockValues, BlockKindsIncludeDescriptorsOfThem) {
    qv_values_process p;
    // A kind descriptor in the image whose first word is list counts as a block kind, and it takes
    // the list's support function, not one of its own.
    qv_write_word(p, qv_addr::default_list_kind, 0, qv_kind::list);
    qv_write_word(p, qv_addr::default_list_kind, 1, 1);
    qv_write_word(p, qv_addr::default_list_kind, 2, qv_kind::climate);
    using namespace qv_kind;
    for (int32_t k : {text, stored_action, list, relation, combination, qv_addr::default_list_kind})
        EXPECT_EQ(qv_fn_KOVIsBlockValue(p, k), 1) << k;
    for (int32_t k : {0, real_number, snippet, null_block, 76, 1}) EXPECT_EQ(qv_fn_KOVIsBlockValue(p, k), 0) << k;
    EXPECT_EQ(qv_fn_KOVSupportFunction(p, qv_addr::default_list_kind, 0), qv_id_LIST_OF_TY_Support);
    EXPECT_EQ(qv_fn_KOVSupportFunction(p, qv_kind::text, 0), qv_id_TEXT_TY_Support);
    EXPECT_EQ(qv_fn_KOVSupportFunction(p, qv_kind::number, 0), 0);
}

TEST(BlockValues, EntriesAcrossAChainAndOutOfRange) {
    qv_values_process p;
    const int32_t list = make_list_value(p, 108);
    // 108 bytes of 4-byte entries give capacity 27, so index 27 is the first out of range. A bad
    // read or write prints the problem and returns 1.
    EXPECT_EQ(qv_fn_BlkValueLBCapacity(p, list), 27);
    EXPECT_EQ(qv_fn_BlkValueRead(p, list, 27, 0), 1);
    EXPECT_EQ(p.screen(),
              "*** BlkValueRead: reading from index out of range: 27 in " + std::to_string(list) + " ***\n");
    p.clear_screen();
    EXPECT_EQ(qv_fn_BlkValueWrite(p, list, -1, 5, 0), 1);
    EXPECT_EQ(p.screen(), "*** BlkValueWrite: writing to index out of range: -1 in " + std::to_string(list) + " ***\n");
    // An index whose byte offset (four bytes an entry) would wrap around to a small
    // one is out of range too: it never lands on entry 1 or 3.
    for (int32_t index : {0x40000001, INT32_MIN + 3}) {
        p.clear_screen();
        EXPECT_EQ(qv_fn_BlkValueRead(p, list, index, 0), 1);
        EXPECT_EQ(p.screen(), "*** BlkValueRead: reading from index out of range: " + std::to_string(index) + " in " +
                                  std::to_string(list) + " ***\n");
        p.clear_screen();
        EXPECT_EQ(qv_fn_BlkValueWrite(p, list, index, 5, 0), 1);
        EXPECT_NE(p.screen().find("writing to index out of range"), std::string::npos);
    }
    p.clear_screen();
    // A capacity whose byte size would wrap around to 32 bytes is far too large, not
    // small: the block is not shrunk to it.
    {
        // 0x40000008 entries are 0x100000020 bytes, which wraps to 32. The run must end with
        // problem P49 and leave the capacity at 27.
        const qv_captured_run run = qv_run_captured(p, [&] { qv_fn_BlkValueSetLBCapacity(p, list, 0x40000008); });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(p.screen().find("P49: Memory allocation proved impossible."), std::string::npos) << p.screen();
        EXPECT_EQ(qv_fn_BlkValueLBCapacity(p, list), 27);
        p.clear_screen();
    }

    // Growing to 40 entries chains a second block. Entry 30 is entry 3 of that block, whose
    // entries start 20 bytes in, so it sits at second+20+12.
    EXPECT_EQ(qv_fn_BlkValueSetLBCapacity(p, list, 40), 1);
    EXPECT_GE(qv_fn_BlkValueLBCapacity(p, list), 40);
    const int32_t lb = qv_fn_BlkValueGetLongBlock(p, list);
    const int32_t second = qv_flex_next(p, lb);
    ASSERT_NE(second, -1);
    qv_fn_BlkValueWrite(p, list, 30, -7, 0);
    EXPECT_EQ(qv_read_word(p, second + 20, (30 - 27)), -7);
    EXPECT_EQ(qv_fn_BlkValueRead(p, list, 30, 0), -7);
    // The last argument 1 reads through the long block address directly, with no short block.
    EXPECT_EQ(qv_fn_BlkValueRead(p, lb, 30, 1), -7);
    // Every operation on the null value is a no-op: reads and writes return 0, capacity is 0, and
    // seeking a zero entry gives -1.
    EXPECT_EQ(qv_fn_BlkValueRead(p, 0, 3, 0), 0);
    EXPECT_EQ(qv_fn_BlkValueWrite(p, 0, 3, 1, 0), 0);
    EXPECT_EQ(qv_fn_BlkValueLBCapacity(p, 0), 0);
    EXPECT_EQ(qv_fn_BlkValueSetLBCapacity(p, 0, 5), 0);
    EXPECT_EQ(qv_fn_BlkValueSeekZeroEntry(p, 0), -1);
}

TEST(BlockValues, SixteenBitEntriesAndTheFirstZero) {
    qv_values_process p;
    const int32_t text = qv_make_text(p, U"ab");
    // The 16-bit entries of "ab" have their first zero at index 2, and TEXT_TY_Extent reports 3,
    // one more than that.
    EXPECT_EQ(qv_fn_BlkValueSeekZeroEntry(p, text), 2);
    EXPECT_EQ(qv_fn_TEXT_TY_Extent(p, text), 3);
    const int32_t lb = qv_fn_BlkValueGetLongBlock(p, text);
    struct Case {
        int32_t v, high, low;
    } cases[] = {{-1, 0x00, 0xFF}, {65, 0x00, 0x41}, {0x1234, 0x12, 0x34}, {65536 + 7, 0x00, 0x07}};
    for (const Case& c : cases) {
        qv_fn_BlkValueWrite(p, text, 1, c.v, 0);
        EXPECT_EQ(qv_read_byte(p, lb + 22), c.high) << c.v;
        EXPECT_EQ(qv_read_byte(p, lb + 23), c.low) << c.v;
    }
    // A text with no zero left: the whole capacity is in use.
    for (int32_t i = 0; i < qv_fn_BlkValueLBCapacity(p, text); ++i) qv_fn_BlkValueWrite(p, text, i, 'x', 0);
    EXPECT_EQ(qv_fn_BlkValueSeekZeroEntry(p, text), -1);
    EXPECT_EQ(qv_fn_TEXT_TY_Extent(p, text), -1);
}

TEST(BlockValues, MassCopyResizesForChainedOrResizeOnCopySources) {
    qv_values_process p;
    // The static empty list of the image: resident, resized on copy, not chained.
    qv_write_word(p, qv_addr::default_list_block, 0, 0x051C0000);
    qv_write_word(p, qv_addr::default_list_block, 1, 54);
    qv_write_word(p, qv_addr::default_list_block, 2, QV_PERMANENT_REFERENCE_COUNT);
    qv_write_word(p, qv_addr::default_list_block, 3, 30);
    qv_write_word(p, qv_addr::default_list_block, 4, 0);
    const int32_t source = qv_put_short_block(p, kScratch, qv_addr::default_list_block, 0);

    const int32_t to = make_list_value(p, 200);  // a chain of a 128 and a 64... or one 256
    // 60 entries need a chain, which the ASSERT checks before the copy.
    qv_fn_BlkValueSetLBCapacity(p, to, 60);
    const int32_t lb = qv_fn_BlkValueGetLongBlock(p, to);
    ASSERT_NE(qv_flex_next(p, lb), -1);
    qv_fn_BlkValueWrite(p, to, 0, 99, 0);
    qv_fn_BlkValueWrite(p, to, 1, 98, 0);
    // Copying 2 entries from the unchained source shrinks the target back to one block and
    // overwrites 99 and 98 with 30 and 0.
    EXPECT_EQ(qv_fn_BlkValueMassCopyEntries(p, to, source, 2), 1);
    EXPECT_EQ(qv_flex_next(p, lb), -1);  // resized down to what two entries need
    EXPECT_EQ(qv_fn_BlkValueRead(p, to, 0, 0), 30);
    EXPECT_EQ(qv_fn_BlkValueRead(p, to, 1, 0), 0);

    // Copying more entries than the source block holds (five words) ends the run.
    const qv_captured_run run = qv_run_captured(p, [&] { qv_fn_BlkValueMassCopyEntries(p, to, source, 6); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(
        p.screen().find("*** Value handling failed: " + qv_literal(qv_text::block_copy_source_exhausted) + " ***\n"),
        std::string::npos);
}

TEST(BlockValues, MassCopyFromArrayNarrowsWordsToHalfWords) {
    qv_values_process p;
    const int32_t text = qv_make_text(p, U"");
    const int32_t array = kScratch;
    // 0x1F600 is cut down to its low 16 bits, 0xF600, before the copy.
    const int32_t words[] = {'h', 'i', 0x1F600 & 0xFFFF, -1, 0};
    for (int32_t i = 0; i < 5; ++i) qv_write_word(p, array, i, words[i]);
    // With source words of 4 bytes each, every word is narrowed into one 16-bit text entry, and
    // the text grows to hold at least the 5 entries.
    qv_fn_BlkValueMassCopyFromArray(p, text, array, 4, 5);
    EXPECT_GE(qv_fn_BlkValueLBCapacity(p, text), 5);
    EXPECT_EQ(qv_fn_BlkValueRead(p, text, 0, 0), 'h');
    EXPECT_EQ(qv_fn_BlkValueRead(p, text, 2, 0), 0xF600);
    EXPECT_EQ(qv_fn_BlkValueRead(p, text, 3, 0), 0xFF);  // -1 / 256 truncates to 0
    // Twenty entries span two blocks of the chain.
    for (int32_t i = 0; i < 20; ++i) qv_write_word(p, array, i, 'a' + i);
    // Twenty entries grow the text into a second block of its chain, and every one still reads
    // back.
    qv_fn_BlkValueMassCopyFromArray(p, text, array, 4, 20);
    for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(qv_fn_BlkValueRead(p, text, i, 0), 'a' + i);
    // A byte array into 16-bit entries is not supported: nothing is copied.
    p.clear_screen();
    // An entry size of 1 prints "Arrcpy doesn't support this" and copies nothing, so entry 0 still
    // reads 'a'.
    qv_fn_BlkValueMassCopyFromArray(p, text, array, 1, 3);
    EXPECT_NE(p.screen().find("*** Arrcpy doesn't support this ***\n"), std::string::npos);
    EXPECT_EQ(qv_fn_BlkValueRead(p, text, 0, 0), 'a');
}

TEST(BlockValues, HeapShortBlocksAndFreeingGiveEverythingBack) {
    qv_values_process p;
    // Made with no place given, the short block is allocated from the heap as a 32-byte flex block
    // at heap+16. Its data starts 12 bytes into that block.
    const int32_t sb = qv_fn_BlkValueCreateSB2(p, 0, 35, qv_text::empty_text);
    EXPECT_EQ(sb, qv_addr::heap + 16 + 12);
    EXPECT_EQ(qv_fn_FlexSize(p, sb - 12), 32);
    EXPECT_EQ(qv_read_word(p, sb, 0), 35);
    EXPECT_EQ(qv_read_word(p, sb, 1), qv_text::empty_text);
    // Transmute changes word 0 from 35 to 52.
    qv_fn_TEXT_TY_Transmute(p, sb);
    EXPECT_EQ(qv_read_word(p, sb, 0), 52);
    qv_fn_BlkValueFree(p, sb);
    // 32756 is the heap's net free space with nothing allocated, so freeing the short block gives
    // back everything it took.
    EXPECT_EQ(qv_fn_HeapNetFreeSpace(p, 0), 32756);
    qv_fn_BlkValueFree(p, 0);
}

TEST(BlockValues, CopiesShareUntilOneHolderWrites) {
    qv_values_process p;
    const int32_t source = qv_make_text(p, U"cat");
    // The copy starts out sharing the source's long block, which raises the reference count to 2.
    const int32_t copy = qv_fn_BlkValueCreate(p, qv_kind::text, 0);
    EXPECT_EQ(qv_fn_BlkValueCopy(p, copy, source), copy);
    EXPECT_EQ(qv_fn_BlkValueGetLongBlock(p, copy), qv_fn_BlkValueGetLongBlock(p, source));
    EXPECT_EQ(qv_fn_BlkValueGetRefCountPrimitive(p, source), 2);
    EXPECT_NE(debug_of(p, source).find(" 2 refs = \"cat\")"), std::string::npos) << debug_of(p, source);

    // A write through one holder makes its long block private first, so the source keeps "cat" and
    // each block drops back to one reference.
    qv_fn_BlkValueWrite(p, copy, 0, 'b', 0);
    EXPECT_NE(qv_fn_BlkValueGetLongBlock(p, copy), qv_fn_BlkValueGetLongBlock(p, source));
    EXPECT_EQ(qv_text_contents(p, source), "cat");
    EXPECT_EQ(qv_text_contents(p, copy), "bat");
    EXPECT_EQ(qv_fn_BlkValueGetRefCountPrimitive(p, source), 1);
    EXPECT_EQ(qv_fn_BlkValueGetRefCountPrimitive(p, copy), 1);
    EXPECT_NE(debug_of(p, copy).find(" 1 ref = \"bat\")"), std::string::npos) << debug_of(p, copy);
    // The temporary frame of the private copy is gone again.
    EXPECT_EQ(qv_read_variable(p, qv_var::block_value_stack_pointer), qv_addr::block_value_stack_end);

    // Copying onto itself changes nothing.
    EXPECT_EQ(qv_fn_BlkValueCopy(p, copy, copy), copy);
    EXPECT_EQ(qv_fn_BlkValueGetRefCountPrimitive(p, copy), 1);

    // Letting go of both returns all memory.
    qv_fn_BlkValueFree(p, copy);
    // After both frees the heap is back to its full free space, which shows the private copy was
    // not leaked.
    qv_fn_BlkValueFree(p, source);
    EXPECT_EQ(qv_fn_HeapNetFreeSpace(p, 0), 32756);
}

TEST(BlockValues, ACopyOfAStaticValueIsMadePrivateBeforeAChange) {
    qv_values_process p;
    // A resident long block of 16-bit characters "hi" with a permanent count.
    const int32_t lb = kScratch + 64;
    // A resident long block with a permanent count, which the debug output marks as resident.
    qv_write_word(p, lb, 0, 0x050B0000);  // 32 bytes, chained + 16-bit + resident
    qv_write_word(p, lb, 1, 38);
    qv_write_word(p, lb, 2, QV_PERMANENT_REFERENCE_COUNT);
    qv_write_word(p, lb, 3, -1);
    qv_write_word(p, lb, 4, -1);
    qv_write_word(p, lb, 5, ('h' << 16) | 'i');
    const int32_t fixed = qv_put_short_block(p, kScratch, 52, lb);
    EXPECT_NE(debug_of(p, fixed).find(" resident = \"hi\")"), std::string::npos) << debug_of(p, fixed);
    // A permanent count is not moved by incrementing or decrementing it.
    qv_fn_BlkValueIncRefCountPrimitive(p, fixed);
    EXPECT_EQ(qv_fn_BlkValueDecRefCountPrimitive(p, fixed), QV_PERMANENT_REFERENCE_COUNT);

    // Writing to a resident block first copies it into the heap. The short block is re-pointed at
    // the copy, and the image's "hi" and its permanent count stay as they were.
    qv_fn_BlkValueWrite(p, fixed, 0, 'H', 0);
    EXPECT_NE(qv_read_word(p, fixed, 1), lb);
    EXPECT_EQ(qv_text_contents(p, fixed), "Hi");
    EXPECT_EQ(qv_read_word(p, lb, 5), ('h' << 16) | 'i');
    EXPECT_EQ(qv_read_word(p, lb, 2), QV_PERMANENT_REFERENCE_COUNT);
}

TEST(BlockValues, CompareHashAndGenericFailures) {
    qv_values_process p;
    const int32_t text = qv_make_text(p, U"x");
    const int32_t list = make_list_value(p, 8);
    // A null value compares before any other: (0, text) gives 1 and (text, 0) gives -1.
    EXPECT_EQ(qv_fn_BlkValueCompare(p, 0, 0), 0);
    EXPECT_EQ(qv_fn_BlkValueCompare(p, 0, text), 1);
    EXPECT_EQ(qv_fn_BlkValueCompare(p, text, 0), -1);
    EXPECT_EQ(qv_fn_BlkValueCompare(p, text, list), -16);
    EXPECT_EQ(qv_fn_BlkValueHash(p, 0), 0);
    // Reading from or writing to a file succeeds only for the text kind. The number kind returns
    // 0.
    EXPECT_EQ(qv_fn_BlkValueReadFromFile(p, text, 0, -1, qv_kind::text), 1);
    EXPECT_EQ(qv_fn_BlkValueReadFromFile(p, text, 0, -1, qv_kind::number), 0);
    EXPECT_EQ(qv_fn_BlkValueWriteToFile(p, text, qv_kind::number), 0);

    // Each failure ends its own run, on values made in that run.
    struct Case {
        int32_t text;
        std::function<void(qv_process*, int32_t text, int32_t list)> act;
    } cases[] = {
        {qv_text::block_copy_to_null, [](qv_process* q, int32_t t, int32_t) { qv_fn_BlkValueCopy(q, 0, t); }},
        {qv_text::block_copy_from_null, [](qv_process* q, int32_t t, int32_t) { qv_fn_BlkValueCopy(q, t, 0); }},
        {qv_text::block_copy_incompatible, [](qv_process* q, int32_t t, int32_t l) { qv_fn_BlkValueCopy(q, t, l); }},
        {qv_text::block_null_mutable, [](qv_process* q, int32_t, int32_t) { qv_fn_BlkMakeMutable(q, 0); }},
        {qv_text::block_impossible_allocation,
         [](qv_process* q, int32_t, int32_t) { qv_fn_BlkValueCreate(q, qv_kind::number, 0); }},
        {qv_text::text_impossible_cast,
         [](qv_process* q, int32_t t, int32_t) { qv_fn_BlkValueCast(q, t, qv_kind::number, 4); }},
        {qv_text::text_no_cast_destination,
         [](qv_process* q, int32_t, int32_t) { qv_fn_TEXT_TY_CastPrimitive(q, 0, 0, qv_text::empty_text); }},
    };
    // Each case gets its own process and values, because the failure ends that run. The screen
    // must begin with exactly that case's failure message.
    for (const Case& c : cases) {
        qv_values_process q;
        const int32_t q_text = qv_make_text(q, U"x");
        const int32_t q_list = make_list_value(q, 8);
        const qv_captured_run run = qv_run_captured(q, [&] { c.act(q, q_text, q_list); });
        EXPECT_EQ(run.exit_code, 1) << c.text;
        EXPECT_EQ(q.screen().rfind("*** Value handling failed: " + qv_literal(c.text) + " ***\n", 0), 0u)
            << c.text << ": " << q.screen();
    }
}

TEST(BlockValues, HexadecimalAndAddressDisplays) {
    qv_values_process p;
    struct Case {
        int32_t v;
        const char* shown;
    } cases[] = {{0, "0000"}, {65535, "FFFF"}, {65536, "010000"}, {16777216, "01000000"}, {0xABCDEF, "ABCDEF"}};
    for (const Case& c : cases) {
        p.clear_screen();
        // Shown in at least four hex digits and always an even number of them, so 65536 becomes
        // 010000.
        qv_fn_BlkPrintHexadecimal(p, c.v);
        EXPECT_EQ(p.screen(), c.shown);
    }
    p.clear_screen();
    qv_fn_BlkDebugAddress(p, QV_HEAP_ARENA, 0);
    qv_fn_BlkDebugAddress(p, QV_HEAP_ARENA, 1);
    qv_fn_BlkDebugAddress(p, qv_addr::default_list_block, 0);
    // The stack pointer is set 8 bytes below the end so the next two addresses are shown relative
    // to it. The expected string joins all five outputs in order, with no separators.
    qv_write_variable(p, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end - 8);
    qv_fn_BlkDebugAddress(p, qv_addr::block_value_stack_end - 8, 0);
    qv_fn_BlkDebugAddress(p, qv_addr::block_value_stack_end - 12, 0);
    EXPECT_EQ(p.screen(), "h+0010###1308s+1FF8=f+0s+1FF4=f-4");
    p.clear_screen();
    // The null value's debug output is just "(BV)".
    qv_fn_BlkValueDebug(p, 0, 0);
    EXPECT_EQ(p.screen(), "(BV)");
}

TEST(BlockValueStack, FramesHoldShortBlocksAndHaveAFloor) {
    qv_values_process p;
    const int32_t above_the_top = qv_read_word(p, qv_addr::block_value_stack_end, 0);
    // The old stack pointer is pushed so it can be restored by hand after the frame. A frame of 2
    // slots moves the pointer down 8 bytes, 4 per slot.
    qv_push(p, qv_read_variable(p, qv_var::block_value_stack_pointer));
    qv_fn_StackFrameCreate(p, 2);
    EXPECT_EQ(qv_read_variable(p, qv_var::block_value_stack_pointer), qv_addr::block_value_stack_end - 8);
    qv_fn_BlkValueCreateOnStack(p, 0, qv_kind::text);
    EXPECT_EQ(qv_read_word(p, qv_addr::block_value_stack_end - 8, 0), 35);
    EXPECT_EQ(qv_read_word(p, qv_addr::block_value_stack_end - 8, 1), qv_text::empty_text);
    // Slot 0 holds an empty text short block. Transmuting it takes heap memory, and FreeOnStack
    // gives all of it back.
    qv_fn_TEXT_TY_Transmute(p, qv_addr::block_value_stack_end - 8);
    EXPECT_LT(qv_fn_HeapNetFreeSpace(p, 0), 32756);
    qv_fn_BlkValueFreeOnStack(p, 0);
    EXPECT_EQ(qv_fn_HeapNetFreeSpace(p, 0), 32756);
    qv_write_variable(p, qv_var::block_value_stack_pointer, qv_pull(p));
    EXPECT_EQ(qv_read_variable(p, qv_var::block_value_stack_pointer), qv_addr::block_value_stack_end);
    EXPECT_EQ(qv_read_word(p, qv_addr::block_value_stack_end, 0),
              above_the_top);  // nothing written at or above the top

    // 2048 slots reach down exactly to the stack's floor.
    qv_fn_StackFrameCreate(p, 2048);
    EXPECT_EQ(qv_read_variable(p, qv_var::block_value_stack_pointer), qv_addr::block_value_stack);
    // StackFramingInitialise puts the pointer back at the top.
    qv_fn_StackFramingInitialise(p);
    EXPECT_EQ(qv_read_variable(p, qv_var::block_value_stack_pointer), qv_addr::block_value_stack_end);
    // One slot more than the stack holds ends the run with exit code 1 and leaves the pointer
    // untouched.
    const qv_captured_run run = qv_run_captured(p, [&] { qv_fn_StackFrameCreate(p, 2049); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(qv_read_variable(p, qv_var::block_value_stack_pointer), qv_addr::block_value_stack_end);
}

TEST(BlockValueStack, TokenKinds) {
    qv_values_process p;
    struct Case {
        int32_t token, fallback, kind;
    } cases[] = {{100, 0, qv_kind::text},
                 {101, 0, qv_kind::truth_state},
                 {102, 0, qv_kind::topic},
                 {103, 0, qv_addr::kind_rule_token},
                 {104, 0, qv_addr::kind_activity_on_objects},
                 {105, 0, qv_kind::object},
                 {106, 0, qv_kind::number},
                 {107, 0, qv_kind::text},
                 {109, 0, qv_kind::text},
                 {99, 7, 7},
                 {110, 0, 0}};
    // Tokens 100 to 107 and 109 map to the kinds listed. Tokens outside that range, 99 and 110
    // here, return the fallback given.
    for (const Case& c : cases) EXPECT_EQ(qv_fn_TC_KOV(p, c.token, c.fallback), c.kind) << c.token;
}
