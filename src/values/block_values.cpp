// Block values: finding the long block behind a short block, the weak kind,
// creation through the kind's support routine, and entry access over a chain of
// flex blocks: read, write, capacity, the first zero entry and the two mass copies.
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "values/block_values.h"
#include "values/flex.h"
#include "qv_names.h"

namespace {

// The next block of a chain, or -1; an unchained block has no successor.
int32_t qv_chain_next(qv_process* proc, int32_t block, bool chained) {
    // A block without the chained flag has no next word, so the chain stops after it.
    return chained ? qv_flex_next(proc, block) : -1;
}

// Where entry `index` of the value with long block `lb` lies: the byte address, or
// 0 when the chain ends first (or there is no long block).
int32_t qv_entry_address(qv_process* proc, int32_t lb, int32_t index) {
    // A null long block has no entries, so every index reports as out of range.
    if (lb == 0) return 0;
    const bool chained = (qv_flex_flags(proc, lb) & QV_FLEX_CHAINED) != 0;
    const int32_t header = chained ? QV_FLEX_HEADER_CHAINED : QV_FLEX_HEADER_PLAIN;
    // The byte offset is walked through each block's data area in turn. With chained 64-byte
    // blocks (44 data bytes) and 4-byte entries, index 3 lies at offset 12 of the first block, and
    // index 12 (offset 48) becomes offset 4 of the second.
    int64_t offset = int64_t(index) * qv_flex_entry_width(proc, lb);
    for (int32_t b = lb; b != -1; b = qv_chain_next(proc, b, chained)) {
        const int32_t data = qv_flex_size(proc, b) - header;
        // A negative offset never passes this test and only grows more negative, so a negative
        // index ends with 0 once the chain runs out.
        if (offset >= 0 && offset < data) return b + header + int32_t(offset);
        offset -= data;
    }
    return 0;
}

// Prints the given text, then the index, " in " and the value, for the out-of-range reports of
// reads and writes.
void qv_print_index_message(qv_process* proc, const char* what, int32_t index, int32_t value) {
    qv_print_C_string(proc, what);
    qv_print_decimal(proc, index);
    qv_print_C_string(proc, " in ");
    qv_print_decimal(proc, value);
    qv_print_C_string(proc, " ***\n");
}

// A cursor over the data areas of a chain.
struct qv_chain_cursor {
    int32_t block;  // -1 when the chain is used up
    // Header size shared by every block of the chain, fixed by the first block's chained flag.
    int32_t header;
    bool chained;
    int32_t offset;  // bytes of this block's data already passed
};

qv_chain_cursor qv_start_cursor(qv_process* proc, int32_t lb) {
    // A missing long block yields a cursor that is already used up, so its room is 0 at once.
    if (lb == 0) return {-1, 0, false, 0};
    const bool chained = (qv_flex_flags(proc, lb) & QV_FLEX_CHAINED) != 0;
    return {lb, chained ? QV_FLEX_HEADER_CHAINED : QV_FLEX_HEADER_PLAIN, chained, 0};
}

// Bytes left in the cursor's block, moving on to the next block when none are.
int32_t qv_cursor_room(qv_process* proc, qv_chain_cursor& c) {
    while (c.block != -1) {
        // Room is the data left beyond the cursor's offset. A block that has been fully passed
        // gives 0, and the cursor moves to the next block with its offset reset.
        const int32_t room = qv_flex_size(proc, c.block) - c.header - c.offset;
        if (room > 0) return room;
        c.block = qv_chain_next(proc, c.block, c.chained);
        c.offset = 0;
    }
    return 0;
}

}  // namespace

int32_t qv_ifn_BlkValueGetLongBlock(qv_process* proc, int32_t value) {
    if (value == 0) return 0;
    // Word 0 selects the short block's form. 0 means the long block follows directly after that
    // word, a value above 255 is the long block's own address, and 1 to 255 is a bitmap whose
    // long-block bit says that word 1 holds the address.
    const int32_t w0 = qv_read_word(proc, value, 0);
    if (w0 == 0) return value + 4;
    if (w0 & ~0xFF) return w0;
    if (w0 & QV_SB_LONG_BLOCK) return qv_read_word(proc, value, 1);
    // A bitmap without the long-block bit has no long block.
    return 0;
}

int32_t qv_ifn_BlkValueWeakKind(qv_process* proc, int32_t value) {
    if (value == 0) return qv_kind::null_block;
    const int32_t w0 = qv_read_word(proc, value, 0);
    // With the long block at value + 4, its kind word (word 1 of that block) is word 2 of the
    // value.
    if (w0 == 0) return qv_read_word(proc, value, 2);
    if (w0 & ~0xFF) return qv_flex_kind(proc, w0);
    // Bitmap texts report text without reading any long block.
    if (w0 & QV_SB_TEXT) return qv_kind::text;
    return qv_flex_kind(proc, qv_read_word(proc, value, 1));
}

int32_t qv_ifn_KOVIsBlockValue(qv_process* proc, int32_t kind) {
    // An argument beyond the last kind id is taken as the address of a kind descriptor, whose word
    // 0 is the kind id.
    if (static_cast<uint32_t>(kind) > uint32_t(QV_LAST_KIND_ID)) kind = qv_read_word(proc, kind, 0);
    if (kind < qv_kind::text || kind > qv_kind::combination) return 0;
    // Bit (kind minus text) of the mask says whether a kind in the range from text to combination
    // is a block kind. Kinds outside that range are never block kinds.
    return int32_t((0x408010401LL >> (kind - qv_kind::text)) & 1);
}

int32_t qv_ifn_BlkValueCreate(qv_process* proc, int32_t kind, int32_t short_block) {
    // The kind's own support routine does the creation. The text is handed to the lookup for the
    // case where the kind has no such routine.
    const int32_t support = qv_fn_KOVSupportFunction(proc, kind, qv_text::block_impossible_allocation);
    return qv_call_3(proc, support, QV_SUPPORT_CREATE, kind, short_block);
}

int32_t qv_ifn_BlkValueCreateSB1(qv_process* proc, int32_t short_block, int32_t word) {
    // With no short block supplied, a plain 4-byte flex block of 32-bit entries is allocated, and
    // the short block is placed in its data area past the 12-byte header.
    if (short_block == 0) short_block = qv_fn_FlexAllocate(proc, 4, 0, QV_FLEX_32BIT) + QV_FLEX_HEADER_PLAIN;
    qv_write_word(proc, short_block, 0, word);
    return short_block;
}

int32_t qv_ifn_BlkValueCreateSB2(qv_process* proc, int32_t short_block, int32_t word0, int32_t word1) {
    // As above, with room for two words.
    if (short_block == 0) short_block = qv_fn_FlexAllocate(proc, 8, 0, QV_FLEX_32BIT) + QV_FLEX_HEADER_PLAIN;
    qv_write_word(proc, short_block, 0, word0);
    qv_write_word(proc, short_block, 1, word1);
    return short_block;
}

int32_t qv_ifn_BlkValueRead(qv_process* proc, int32_t value, int32_t index, int32_t direct) {
    if (value == 0) return 0;
    // A direct value is already the long block, so no lookup is made.
    const int32_t lb = direct ? value : qv_fn_BlkValueGetLongBlock(proc, value);
    const int32_t at = qv_entry_address(proc, lb, index);
    if (at == 0) {
        qv_print_index_message(proc, "*** BlkValueRead: reading from index out of range: ", index, value);
        // A read out of range prints a message and yields 1 rather than any stored entry.
        return 1;
    }
    switch (qv_flex_entry_width(proc, lb)) {
        case 1: return qv_read_byte(proc, at);
        case 2: return qv_read_sword(proc, at, 0);
        default: return qv_read_word(proc, at, 0);
    }
}

int32_t qv_ifn_BlkValueWrite(qv_process* proc, int32_t value, int32_t index, int32_t entry, int32_t direct) {
    if (value == 0) return 0;
    // A non-direct write makes the value mutable before its long block is looked up, so the lookup
    // sees the long block as it stands after that call. A direct write skips this step.
    if (!direct) qv_fn_BlkMakeMutable(proc, value);
    const int32_t lb = direct ? value : qv_fn_BlkValueGetLongBlock(proc, value);
    const int32_t at = qv_entry_address(proc, lb, index);
    if (at == 0) {
        qv_print_index_message(proc, "*** BlkValueWrite: writing to index out of range: ", index, value);
        return 1;
    }
    switch (qv_flex_entry_width(proc, lb)) {
        case 1: qv_write_byte(proc, at, entry & 0xFF); break;
        case 2:
            // 16-bit entries are stored high byte first, so 4660 writes 18 and then 52.
            qv_write_byte(proc, at, ((entry / 256) % 256) & 0xFF);
            qv_write_byte(proc, at + 1, (entry % 256) & 0xFF);
            break;
        default: qv_write_word(proc, at, 0, entry);
    }
    return 1;
}

int32_t qv_ifn_BlkValueLBCapacity(qv_process* proc, int32_t value) {
    const int32_t lb = qv_fn_BlkValueGetLongBlock(proc, value);
    if (lb == 0) return 0;
    // Capacity counts data bytes over the whole chain, divided by the entry width. A plain 64-byte
    // block of 32-bit entries holds (64 − 12) / 4 = 13.
    return qv_fn_FlexTotalSize(proc, lb) / qv_flex_entry_width(proc, lb);
}

int32_t qv_ifn_BlkValueSetLBCapacity(qv_process* proc, int32_t value, int32_t entries) {
    if (value == 0) return 0;
    qv_fn_BlkMakeMutable(proc, value);
    const int32_t lb = qv_fn_BlkValueGetLongBlock(proc, value);
    if (lb == 0) return 0;
    // The byte count is formed in 64 bits and clamped to INT32_MAX, so a huge entry count cannot
    // wrap to a small or negative size.
    const int64_t bytes = int64_t(entries) * qv_flex_entry_width(proc, lb);
    qv_fn_FlexResize(proc, lb, bytes > INT32_MAX ? INT32_MAX : int32_t(bytes));
    return 1;
}

int32_t qv_ifn_BlkValueSeekZeroEntry(qv_process* proc, int32_t value) {
    if (value == 0) return -1;
    const int32_t lb = qv_fn_BlkValueGetLongBlock(proc, value);
    if (lb == 0) return -1;
    const int32_t width = qv_flex_entry_width(proc, lb);
    const bool chained = (qv_flex_flags(proc, lb) & QV_FLEX_CHAINED) != 0;
    const int32_t header = chained ? QV_FLEX_HEADER_CHAINED : QV_FLEX_HEADER_PLAIN;
    int32_t passed = 0;
    for (int32_t b = lb; b != -1; b = qv_chain_next(proc, b, chained)) {
        const int32_t data = qv_flex_size(proc, b) - header;
        // Only entries that fit wholly inside a block's data are tested, and the index counts the
        // data bytes of earlier blocks. With 2-byte entries and 20 data bytes in the first block,
        // a zero at offset 6 of the second gives (20 + 6) / 2 = 13.
        for (int32_t at = 0; at + width <= data; at += width) {
            bool zero = true;
            for (int32_t k = 0; k < width && zero; ++k) zero = qv_read_byte(proc, b + header + at + k) == 0;
            if (zero) return (passed + at) / width;
        }
        passed += data;
    }
    // With no all-zero entry, as with no long block, the result is -1.
    return -1;
}

int32_t qv_ifn_BlkValueMassCopyEntries(qv_process* proc, int32_t to, int32_t from, int32_t count) {
    qv_fn_BlkMakeMutable(proc, to);
    const int32_t from_lb = qv_fn_BlkValueGetLongBlock(proc, from);
    // A chained source, or one flagged to resize on copy, makes the destination resize to count
    // entries first. A null destination or a failed resize is a block error.
    if (from_lb != 0 && (qv_flex_flags(proc, from_lb) & (QV_FLEX_CHAINED | QV_FLEX_RESIZE_ON_COPY))) {
        if (to == 0 || qv_fn_BlkValueSetLBCapacity(proc, to, count) == 0)
            qv_fn_BlkValueError(proc, qv_text::block_copy_resizing_failed);
    }
    // The destination's long block is read after it has been made mutable and resized.
    const int32_t to_lb = qv_fn_BlkValueGetLongBlock(proc, to);
    // Count is in entries of the source's width and becomes a byte total. With no source long
    // block, count is taken as bytes.
    const int64_t total = from_lb == 0 ? int64_t(count) : int64_t(count) * qv_flex_entry_width(proc, from_lb);
    int64_t due = total;
    qv_chain_cursor source = qv_start_cursor(proc, from_lb);
    qv_chain_cursor destination = qv_start_cursor(proc, to_lb);
    while (due > 0) {
        const int32_t source_room = qv_cursor_room(proc, source);
        if (source_room == 0) qv_fn_BlkValueError(proc, qv_text::block_copy_source_exhausted);
        const int32_t destination_room = qv_cursor_room(proc, destination);
        if (destination_room == 0) qv_fn_BlkValueError(proc, qv_text::block_copy_destination_exhausted);
        // Each run is the smallest of source room, destination room and the bytes still due. With
        // rooms of 8 and 20 and 24 due, 8 are copied, and the next pass moves the source on to its
        // next block.
        int32_t run = source_room < destination_room ? source_room : destination_room;
        if (due < run) run = int32_t(due);
        qv_opcode_mcopy(proc, run, source.block + source.header + source.offset,
                        destination.block + destination.header + destination.offset);
        source.offset += run;
        destination.offset += run;
        due -= run;
    }
    return 1;
}

int32_t qv_ifn_BlkValueMassCopyFromArray(qv_process* proc, int32_t to, int32_t array, int32_t size, int32_t count) {
    qv_fn_BlkMakeMutable(proc, to);
    int32_t lb = qv_fn_BlkValueGetLongBlock(proc, to);
    // This uses the same resize rule as MassCopyEntries, but decided by the destination's own
    // flags. The long block is read again after resizing.
    if (lb != 0 && (qv_flex_flags(proc, lb) & (QV_FLEX_CHAINED | QV_FLEX_RESIZE_ON_COPY))) {
        if (to == 0 || qv_fn_BlkValueSetLBCapacity(proc, to, count) == 0)
            qv_fn_BlkValueError(proc, qv_text::block_array_resizing_failed);
        lb = qv_fn_BlkValueGetLongBlock(proc, to);
    }
    // A count below 1 copies nothing, after any resize has already been done.
    if (count < 1) return 1;
    const int32_t width = lb == 0 ? 1 : qv_flex_entry_width(proc, lb);
    const bool chained = lb != 0 && (qv_flex_flags(proc, lb) & QV_FLEX_CHAINED) != 0;
    const int32_t header = chained ? QV_FLEX_HEADER_CHAINED : QV_FLEX_HEADER_PLAIN;
    int32_t due = count;
    for (int32_t b = lb; b != 0 && b != -1 && due > 0; b = qv_chain_next(proc, b, chained)) {
        // Each block takes as many whole entries as fit its data area. The array advances `size`
        // bytes per entry copied, so its element size may differ from the entry width.
        const int32_t fit = (qv_flex_size(proc, b) - header) / width;
        const int32_t k = due < fit ? due : fit;
        qv_fn_Arrcpy(proc, b + header, width, array, size, k);
        array += k * size;
        due -= k;
    }
    // Entries still due when the chain ends raise an error.
    if (due > 0) qv_fn_BlkValueError(proc, qv_text::block_copy_destination_exhausted);
    return 1;
}

int32_t qv_private_copy(qv_process* proc, int32_t kind, int32_t v) {
    // Creates an empty value of the kind and copies v into it.
    return qv_fn_BlkValueCopy(proc, qv_fn_BlkValueCreate(proc, kind), v);
}
