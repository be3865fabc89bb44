/*
 * Tests the memory block opcodes (copy and clear) and the record binary search. Each case gets its
 * own qv_test_process, so writes from one case never reach the next. Each test seeds bytes with
 * fill_pattern or SearchTable, calls an opcode directly, then reads bytes back with qv_read_bytes
 * and compares them with a snapshot. Calls that should end the run go through qv_run_captured,
 * which gives the exit code and output to check. The test also checks that memory or the result
 * slot is still exactly as it was before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "test_support.h"

namespace {

// Writes 1, 2, 3 ... into length consecutive bytes, so each byte in the range is nonzero and
// differs from its neighbours; a shifted, partial or zeroed copy then changes what is read back.
void fill_pattern(qv_process* proc, int32_t address, int32_t length) {
    for (int32_t i = 0; i < length; ++i) qv_write_byte(proc, address + i, 1 + i);
}

}  // namespace

TEST(BlockOpcodes, CopyHandlesOverlapInBothDirections) {
    struct Case {
        const char* what;
        int32_t length, source, destination;
    };
    // The last case writes 7 bytes at 195520, which the out-of-range test shows is as far as a
    // block starting there may reach; 10 bytes from that address stop the run.
    const Case cases[] = {
        {"upwards overlapping", 10, 100, 104}, {"downwards overlapping", 10, 104, 100},     {"disjoint", 10, 100, 150},
        {"onto itself", 10, 100, 100},         {"last bytes of the image", 7, 100, 195520},
    };
    for (const auto& c : cases) {
        qv_test_process p;
        fill_pattern(p, 100, 20);
        // The source is snapshotted before the copy because in the overlapping cases the copy
        // overwrites part of its own source. For the upward case, a plain forward byte copy from
        // 100 to 104 would leave 1,2,3,4,1,2,3,4,1,2 at the destination instead of 1 to 10.
        const auto before_source = qv_read_bytes(p, c.source, c.length);
        qv_opcode_mcopy(p, c.length, c.source, c.destination);
        EXPECT_EQ(qv_read_bytes(p, c.destination, c.length), before_source) << c.what;
    }
}

// Lengths of zero or below are a no-op for both opcodes. The calls with addresses outside the
// image show that no range check runs either, so the length test comes first.
TEST(BlockOpcodes, EmptyLengthsChangeNothing) {
    qv_test_process p;
    fill_pattern(p, 100, 20);
    const auto before = qv_read_bytes(p, 100, 20);
    // INT32_MIN is included because negating it or adding it to an address would overflow, yet it
    // must still count as empty.
    for (int32_t length : {0, -1, INT32_MIN}) {
        qv_opcode_mcopy(p, length, 100, 105);
        qv_opcode_mzero(p, length, 100);
        // Nothing is touched, so even addresses outside the image pass.
        qv_opcode_mcopy(p, length, -50, 999999);
        qv_opcode_mzero(p, length, -50);
    }
    EXPECT_EQ(qv_read_bytes(p, 100, 20), before);
}

TEST(BlockOpcodes, ClearSetsExactlyTheBlockToZero) {
    qv_test_process p;
    fill_pattern(p, 100, 20);
    qv_opcode_mzero(p, 10, 105);
    // Bytes 103 and 104 (pattern 4 and 5) and 115 and 116 (pattern 16 and 17) border the cleared
    // block 105..114 and show that nothing on either side was touched.
    EXPECT_EQ(qv_read_bytes(p, 103, 14), (std::vector<int32_t>{4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 17}));
}

// A failing block reports its start address, even when that address itself lies inside the image.
// In the "copy longer than the image" case, for example, address 0 is reported because the
// 200000-byte block as a whole does not fit.
TEST(BlockOpcodes, BlocksOutsideTheImageStopTheRunBeforeAnyByteChanges) {
    struct Case {
        const char* what;
        std::function<void(qv_process*)> op;
        const char* message;
    };
    const Case cases[] = {
        {"copy to past the end", [](qv_process* q) { qv_opcode_mcopy(q, 10, 100, 195520); },
         "Memory access out of range: 195520\n"},
        {"copy from past the end", [](qv_process* q) { qv_opcode_mcopy(q, 10, 195520, 100); },
         "Memory access out of range: 195520\n"},
        {"copy to a negative address", [](qv_process* q) { qv_opcode_mcopy(q, 10, 100, -4); },
         "Memory access out of range: -4\n"},
        {"copy longer than the image", [](qv_process* q) { qv_opcode_mcopy(q, 200000, 0, 0); },
         "Memory access out of range: 0\n"},
        {"clear past the end", [](qv_process* q) { qv_opcode_mzero(q, 8, 195520); },
         "Memory access out of range: 195520\n"},
        {"clear at a negative address", [](qv_process* q) { qv_opcode_mzero(q, 8, -1); },
         "Memory access out of range: -1\n"},
    };
    for (const auto& c : cases) {
        qv_test_process p;
        fill_pattern(p, 100, 20);
        // This second pattern reaches the addresses near 195520 that the failing cases aim at. A
        // copy or clear that wrote its in-range bytes before failing would alter it.
        fill_pattern(p, 195507, 20);
        const auto low = qv_read_bytes(p, 100, 20);
        const auto high = qv_read_bytes(p, 195507, 20);
        auto run = qv_run_captured(p, [&] { c.op(p); });
        EXPECT_EQ(run.exit_code, 1) << c.what;
        EXPECT_EQ(run.output, c.message) << c.what;
        EXPECT_EQ(qv_read_bytes(p, 100, 20), low) << c.what;
        EXPECT_EQ(qv_read_bytes(p, 195507, 20), high) << c.what;
    }
}

namespace {

// A dictionary-like table: `count` records of 16 bytes from 2000, each with a 9-byte
// word at offset 1, and 2-byte numbers at offset 10.
constexpr int32_t kStart = 2000;
constexpr int32_t kRecord = 16;
const char* const kWords[] = {"apple", "bench", "door", "lamp", "zebra"};

// Five 16-byte records, ascending both by the word at offset 1 and by the numbers at offsets 10
// and 12, as a binary search needs; the struct owns the process the searches run on.
struct SearchTable {
    qv_test_process p;
    SearchTable() {
        // Clearing all 80 bytes first pads each word with zeros to 9 bytes and leaves offset 0 and
        // offsets 13 to 15 of each record zero.
        qv_opcode_mzero(p, 5 * kRecord, kStart);
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t record = kStart + i * kRecord;
            for (int32_t j = 0; kWords[i][j] != 0; ++j) qv_write_byte(p, record + 1 + j, kWords[i][j]);
            qv_write_byte(p, record + 10, 0x12);
            qv_write_byte(p, record + 11, 0x30 + i);  // 0x1230 .. 0x1234
            qv_write_byte(p, record + 12, 0xF0 + i);  // one byte F0 .. F4
        }
    }
    // Zeroing all 9 bytes first pads a short key such as "lam" the same way as the table's words
    // and removes any tail left by a longer earlier key.
    void put_key(int32_t address, const char* word) {
        for (int32_t j = 0; j < 9; ++j) qv_write_byte(p, address + j, 0);
        for (int32_t j = 0; word[j] != 0; ++j) qv_write_byte(p, address + j, word[j]);
    }
    // Arguments go in as key, key size, table start, record size, count, key offset, options,
    // destination. The preset 0x5A5A5A5A comes back only if the opcode stores nothing.
    int32_t search(int32_t key, int32_t key_size, int32_t count, int32_t key_offset, int32_t options,
                   int32_t start = kStart) {
        int32_t result = 0x5A5A5A5A;
        qv_opcode_binarysearch(p, key, key_size, start, kRecord, count, key_offset, options, &result);
        return result;
    }
};

}  // namespace

// With option bit 1 the key argument is the key's address, and bit 4 asks for the record index
// instead of its address. A miss gives 0 as an address and -1 as an index. "lam" misses because
// all 9 bytes are compared, and its zero fourth byte differs from the 'p' of "lamp".
TEST(BinarySearch, FindsRecordsByAddressOrIndex) {
    SearchTable t;
    struct Case {
        const char* word;
        int32_t index;  // -1 when absent
    };
    const Case cases[] = {{"apple", 0},     {"bench", 1}, {"door", 2}, {"lamp", 3}, {"zebra", 4},
                          {"aardvark", -1}, {"cat", -1},  {"zzz", -1}, {"lam", -1}};
    for (const auto& c : cases) {
        t.put_key(3000, c.word);
        const int32_t address = c.index < 0 ? 0 : kStart + c.index * kRecord;
        // Option bit 1 set or clear: a 9-byte key is always read from the image.
        for (int32_t options : {1, 0, 3}) {
            EXPECT_EQ(t.search(3000, 9, 5, 1, options), address) << c.word << " options " << options;
            EXPECT_EQ(t.search(3000, 9, 5, 1, options | 4), c.index) << c.word << " options " << options;
        }
    }
}

// Without option bit 1, the key is the value's low key_size bytes, in high-to-low byte order. For
// example, 0x7FFF1230 with size 2 matches the bytes 12 30 of record 0, and 0x1F2 with size 1
// matches F2 at offset 12 of record 2.
TEST(BinarySearch, DirectKeysUseTheValuesLowBytes) {
    SearchTable t;
    EXPECT_EQ(t.search(0x1234, 2, 5, 10, 4), 4);
    EXPECT_EQ(t.search(0x7FFF1230, 2, 5, 10, 4), 0);
    EXPECT_EQ(t.search(0x1235, 2, 5, 10, 4), -1);
    EXPECT_EQ(t.search(0x1F2, 1, 5, 12, 4), 2);
    EXPECT_EQ(t.search(0xF3, 1, 5, 12, 0), kStart + 3 * kRecord);
    // An indirect key of 2 bytes is copied from the image.
    qv_write_byte(t.p, 3000, 0x12);
    qv_write_byte(t.p, 3001, 0x31);
    // Bytes 12 31 read from 3000 match record 1.
    EXPECT_EQ(t.search(3000, 2, 5, 10, 5), 1);
}

// Keys sit at offset 4 of 8-byte records, in the order 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF. That
// order is ascending only when compared unsigned, so a signed comparison would steer the search
// wrong for the last two.
TEST(BinarySearch, FourByteKeysCompareAsUnsignedNumbers) {
    qv_test_process p;
    const int32_t keys[] = {1, 0x7FFFFFFF, static_cast<int32_t>(0x80000000u), -1};
    for (int32_t i = 0; i < 4; ++i) qv_write_word(p, 4000 + 8 * i, 1, keys[i]);
    for (int32_t i = 0; i < 4; ++i) {
        int32_t result = 0;
        qv_opcode_binarysearch(p, keys[i], 4, 4000, 8, 4, 4, 4, &result);
        EXPECT_EQ(result, i);
    }
}

TEST(BinarySearch, EmptyKeysAndEmptyTables) {
    SearchTable t;
    // A key size of 0 (or less) matches at the first probe.
    int32_t result = 0;
    // With 7 records the first probe is the middle one, index 3, which is why an empty key yields
    // 3, or kStart + 48 as an address.
    qv_opcode_binarysearch(t.p, 0, 0, kStart, kRecord, 7, 1, 4, &result);
    EXPECT_EQ(result, 3);
    qv_opcode_binarysearch(t.p, 0, -2, kStart, kRecord, 7, 1, 0, &result);
    EXPECT_EQ(result, kStart + 3 * kRecord);
    // No records: nothing is read, even from places outside the image.
    for (int32_t count : {0, -3}) {
        auto run = qv_run_captured(t.p, [&] {
            EXPECT_EQ(t.search(-500, 9, count, 1, 1, -900), 0);
            EXPECT_EQ(t.search(-500, 9, count, 1, 5, -900), -1);
            EXPECT_EQ(t.search(-500, 0, count, 1, 5, -900), -1);
        });
        EXPECT_EQ(run.exit_code, -1);
    }
    // A null destination does nothing at all.
    auto run = qv_run_captured(t.p, [&] { qv_opcode_binarysearch(t.p, -500, 9, -900, 16, 5, 1, 1, nullptr); });
    EXPECT_EQ(run.exit_code, -1);
}

// A failed read stops the run with exit code 1, names the first address of the failing read, and
// leaves the result at 42. A 9-byte key is read from the image even with options 0, so a key at
// QV_MEMORY_SIZE - 7 runs 2 bytes over. In the third case, record 2's 9-byte key at QV_MEMORY_SIZE
// - 4 runs 5 bytes over, while the key at 3000 is fine.
TEST(BinarySearch, KeysAndRecordsOutsideTheImageStopTheRun) {
    struct Case {
        const char* what;
        int32_t key, key_size, start, options;
        std::string message;
    };
    const auto at = [](int32_t address) { return "Memory access out of range: " + std::to_string(address) + "\n"; };
    const Case cases[] = {
        {"long key past the end", QV_MEMORY_SIZE - 7, 9, kStart, 0, at(QV_MEMORY_SIZE - 7)},
        {"short indirect key below zero", -2, 2, kStart, 1, at(-2)},
        // The first probe is record 2, whose key starts at start + 2 * 16 + 1.
        {"records past the end", 3000, 9, QV_MEMORY_SIZE - 37, 1, at(QV_MEMORY_SIZE - 4)},
    };
    for (const auto& c : cases) {
        SearchTable t;
        t.put_key(3000, "door");
        int32_t result = 42;
        auto run = qv_run_captured(
            t.p, [&] { qv_opcode_binarysearch(t.p, c.key, c.key_size, c.start, kRecord, 5, 1, c.options, &result); });
        EXPECT_EQ(run.exit_code, 1) << c.what;
        EXPECT_EQ(run.output, c.message) << c.what;
        EXPECT_EQ(result, 42) << c.what;
    }
}

TEST(BlockOpcodes, HeapInstructionsStopTheRun) {
    qv_test_process p;
    int32_t result = 42;
    auto run = qv_run_captured(p, [&] { qv_opcode_malloc(p, 16, &result); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Unimplemented: qv_opcode_malloc.\n");
    EXPECT_EQ(result, 42);
    run = qv_run_captured(p, [&] { qv_opcode_mfree(p, 100); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Unimplemented: qv_opcode_mfree.\n");
}
