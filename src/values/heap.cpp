// The heap of flex blocks inside the memory image: a permanent head block whose
// `next` word anchors the free list, then an arena of 2^15 bytes handed out in
// power-of-two blocks. Free blocks are kept in a doubly linked list in ascending
// address order; a freed block is merged with the free blocks next to it in memory
// and the merged run is recut into powers of two from its end downwards.
#include "io/print.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/process.h"
#include "runtime/problems.h"
#include "values/flex.h"

namespace {

// A block listing stops after this many blocks.
constexpr int32_t kDebugListLimit = 100;

// The next block of the free list, or -1 at its end. A link of 0 only occurs in a
// heap that was never initialised, whose list is then taken as empty.
int32_t qv_free_next(qv_process* proc, int32_t block) {
    const int32_t next = qv_flex_next(proc, block);
    return next == 0 ? -1 : next;
}

// Floor of log2, capped at 30: 4096 gives 12 and 100 gives 6, and anything below 2 gives 0.
int32_t qv_log2(int32_t p) {
    int32_t n = 0;
    while ((int32_t(1) << (n + 1)) <= p && n < 30) ++n;
    return n;
}

// Marks a block as free: chained flag set, kind 0 and reference count 0. Its links are left for
// the caller to set.
void qv_write_free_block(qv_process* proc, int32_t block, int32_t exponent) {
    qv_write_byte(proc, block, exponent);
    qv_write_byte(proc, block + 1, QV_FLEX_CHAINED);
    qv_write_word(proc, block, 1, 0);
    qv_write_word(proc, block, 2, 0);
}

// Prints one line of a block listing: the blocks from `block` along `next` (only
// `block` itself when `follow` is false), marking those whose kind differs from
// `kind`, then the totals, or a note that the list goes on.
void qv_print_block_listing(qv_process* proc, int32_t block, int32_t kind, bool follow) {
    int32_t shown = 0;
    int32_t data_total = 0;
    int32_t byte_total = 0;
    while (block != -1) {
        if (shown == kDebugListLimit) {
            qv_print_C_string(proc, " ... and so on.\n");
            return;
        }
        const int32_t this_kind = qv_flex_kind(proc, block);
        if (this_kind != kind) {
            qv_print_C_string(proc, "*Wrong kov=");
            qv_print_decimal(proc, this_kind);
            qv_print_C_string(proc, "* ");
        }
        const int32_t size = qv_flex_size(proc, block);
        qv_print_decimal(proc, block);
        qv_print_C_string(proc, "(");
        qv_print_decimal(proc, size);
        qv_print_C_string(proc, ") > ");
        // Data totals assume the plain header for every block listed.
        data_total += size - QV_FLEX_HEADER_PLAIN;
        byte_total += size;
        ++shown;
        // An unchained block is listed alone.
        if (!follow) break;
        block = qv_flex_next(proc, block);
    }
    qv_print_decimal(proc, data_total);
    qv_print_C_string(proc, " data in ");
    qv_print_decimal(proc, byte_total);
    qv_print_C_string(proc, " bytes\n");
}

}  // namespace

int32_t qv_ifn_HeapInitialise(qv_process* proc) {
    // The head is a 16-byte block (exponent 4) with a permanent reference count. Only its next
    // word is used, as the start of the free list, and scans always begin after it.
    qv_write_byte(proc, QV_HEAP_HEAD, 4);
    qv_write_byte(proc, QV_HEAP_HEAD + 1, QV_FLEX_CHAINED);
    qv_write_word(proc, QV_HEAP_HEAD, 1, 0);
    qv_write_word(proc, QV_HEAP_HEAD, 2, QV_PERMANENT_REFERENCE_COUNT);
    qv_flex_set_next(proc, QV_HEAP_HEAD, QV_HEAP_ARENA);

    // The whole arena starts as one free block. Its previous link is the head, so unlinking it
    // updates the head's next word.
    qv_write_free_block(proc, QV_HEAP_ARENA, QV_HEAP_ARENA_EXPONENT);
    qv_flex_set_next(proc, QV_HEAP_ARENA, -1);
    qv_flex_set_previous(proc, QV_HEAP_ARENA, QV_HEAP_HEAD);
    return 1;
}

int32_t qv_ifn_FlexError(qv_process* proc, int32_t text) {
    qv_print_C_string(proc, "*** Memory ");
    qv_print_text_literal(proc, text);
    qv_print_C_string(proc, " ***\n");
    qv_fn_RunTimeProblem(proc, qv_problem::out_of_memory);
    // Raises the out-of-memory problem and then exits the process.
    qv_fatal_exit(proc);
}

int32_t qv_ifn_HeapNetFreeSpace(qv_process* proc, int32_t chained) {
    // Free space is counted as data area under the requested header, so the same list reports less
    // for chained use: a free 32-byte block counts 12 bytes chained or 20 plain.
    const int32_t header = chained ? QV_FLEX_HEADER_CHAINED : QV_FLEX_HEADER_PLAIN;
    int32_t total = 0;
    for (int32_t b = qv_free_next(proc, QV_HEAP_HEAD); b != -1; b = qv_free_next(proc, b))
        total += qv_flex_size(proc, b) - header;
    return total;
}

int32_t qv_ifn_HeapLargestFreeBlock(qv_process* proc, int32_t chained) {
    const int32_t header = chained ? QV_FLEX_HEADER_CHAINED : QV_FLEX_HEADER_PLAIN;
    int32_t largest = 0;
    for (int32_t b = qv_free_next(proc, QV_HEAP_HEAD); b != -1; b = qv_free_next(proc, b)) {
        const int32_t data = qv_flex_size(proc, b) - header;
        if (data > largest) largest = data;
    }
    return largest;
}

int32_t qv_ifn_HeapMakeSpace(qv_process* proc, int32_t size, int32_t chained) {
    // A chained request can be spread over several blocks, so total free data is enough for it; a
    // plain request needs one block with room. Only a check is made: nothing is freed or moved.
    if (chained) return qv_fn_HeapNetFreeSpace(proc, 1) >= size ? 1 : 0;
    return qv_fn_HeapLargestFreeBlock(proc, 0) >= size ? 1 : 0;
}

int32_t qv_ifn_FlexAllocate(qv_process* proc, int32_t size, int32_t kind, int32_t flags) {
    const int32_t chained = flags & QV_FLEX_CHAINED;
    if (qv_fn_HeapMakeSpace(proc, size, chained) == 0) qv_fn_FlexError(proc, qv_text::heap_ran_out);

    // n is the smallest power of two, from 32 up, that holds size plus header. 4 bytes plain needs
    // 16 and gets 32; 100 bytes chained needs 120 and gets 128.
    const int64_t needed = int64_t(size) + (chained ? QV_FLEX_HEADER_CHAINED : QV_FLEX_HEADER_PLAIN);
    int32_t n = QV_FLEX_SMALLEST_EXPONENT;
    while (n < 30 && (int64_t(1) << n) < needed) ++n;

    int32_t chosen = 0;
    int32_t larger = 0;
    int32_t smaller_exponent = 0;
    // An exact fit is taken at once. Otherwise the smallest larger block is remembered, together
    // with the largest smaller exponent for the chained fallback.
    for (int32_t b = qv_free_next(proc, QV_HEAP_HEAD); b != -1; b = qv_free_next(proc, b)) {
        const int32_t e = qv_flex_exponent(proc, b);
        if (e == n) {
            chosen = b;
            break;
        }
        if (e > n) {
            if (larger == 0 || e < qv_flex_exponent(proc, larger)) larger = b;
        } else if (e > smaller_exponent) {
            smaller_exponent = e;
        }
    }

    if (chosen == 0 && larger != 0) {
        // Halve the block until it fits, each upper half becoming a free block
        // just after it in the list.
        int32_t e = qv_flex_exponent(proc, larger);
        // Each pass halves the block and links the upper half in just after it, so the list stays
        // in address order. A 256-byte block for n = 6 leaves 64 in use, then free blocks of 64
        // and 128 after it.
        while (e > n) {
            --e;
            qv_write_byte(proc, larger, e);
            const int32_t upper = larger + (int32_t(1) << e);
            qv_write_byte(proc, upper, e);
            // Each upper half takes the block's current flags and kind, which are still those of a
            // free block.
            qv_write_byte(proc, upper + 1, qv_flex_flags(proc, larger));
            qv_write_word(proc, upper, 1, qv_flex_kind(proc, larger));
            qv_write_word(proc, upper, 2, 0);
            const int32_t after = qv_flex_next(proc, larger);
            qv_flex_set_next(proc, upper, after);
            qv_flex_set_previous(proc, upper, larger);
            if (after != -1) qv_flex_set_previous(proc, after, upper);
            qv_flex_set_next(proc, larger, upper);
        }
        chosen = larger;
    }

    if (chosen == 0) {
        if (!chained) qv_fn_FlexError(proc, qv_text::heap_too_fragmented);
        // No free block at all: a request of no bytes can reach here, and there is
        // nothing to build a chain from.
        if (smaller_exponent == 0) qv_fn_FlexError(proc, qv_text::heap_ran_out);
        // The head gets a block of the largest smaller free size s, whose data is 2^s − 20. The
        // tail request for the rest may itself chain again through this same path.
        const int32_t head_bytes = (int32_t(1) << smaller_exponent) - QV_FLEX_HEADER_CHAINED;
        const int32_t head = qv_fn_FlexAllocate(proc, head_bytes, kind, flags);
        if (head == 0) qv_fn_FlexError(proc, qv_text::heap_no_head_block);
        const int32_t tail = qv_fn_FlexAllocate(proc, size - head_bytes, kind, flags);
        if (tail == 0) qv_fn_FlexError(proc, qv_text::heap_no_tail_block);
        qv_flex_set_next(proc, head, tail);
        qv_flex_set_previous(proc, tail, head);
        return head;
    }

    // The chosen block is unlinked before its header is rewritten, because for a plain block words
    // 3 and 4 become data and are zeroed below. A first free block has the head as its previous
    // block, so the head's next word is updated.
    const int32_t before = qv_flex_previous(proc, chosen);
    const int32_t after = qv_flex_next(proc, chosen);
    qv_flex_set_next(proc, before, after);
    if (after != -1) qv_flex_set_previous(proc, after, before);

    // A kind descriptor address is reduced to its kind id before being stored.
    if (static_cast<uint32_t>(kind) > uint32_t(QV_LAST_KIND_ID)) kind = qv_read_word(proc, kind, 0);
    qv_write_word(proc, chosen, 1, kind);
    qv_write_word(proc, chosen, 2, 1);
    qv_write_byte(proc, chosen + 1, flags);
    if (chained) {
        qv_flex_set_next(proc, chosen, -1);
        qv_flex_set_previous(proc, chosen, -1);
    }
    const int32_t header = chained ? QV_FLEX_HEADER_CHAINED : QV_FLEX_HEADER_PLAIN;
    const int32_t block_size = int32_t(1) << n;
    qv_check_block(proc, chosen, block_size);
    // qv_check_block is called on the whole block before its data area is zeroed.
    for (int32_t i = header; i < block_size; ++i) qv_write_byte(proc, chosen + i, 0);
    return chosen;
}

int32_t qv_ifn_FlexFree(qv_process* proc, int32_t block) {
    if (block == 0) return 1;
    // Resident blocks, and blocks whose exponent byte has its top bit set (not heap blocks), are
    // left alone.
    if ((qv_flex_flags(proc, block) & QV_FLEX_RESIDENT) || (qv_flex_exponent(proc, block) & 0x80)) return 1;
    if (qv_flex_flags(proc, block) & QV_FLEX_CHAINED) {
        const int32_t before = qv_flex_previous(proc, block);
        // Freeing a block in the middle of a chain cuts the chain there. That block and every
        // block after it are freed, and the earlier blocks remain as a shorter chain.
        if (before != -1) qv_flex_set_next(proc, before, -1);
        int32_t last = block;
        for (int32_t next = qv_flex_next(proc, last); next != -1; next = qv_flex_next(proc, last)) last = next;
        // Blocks are freed from the tail back. Each previous link is read before the free, since
        // freeing rewrites a block's links.
        while (last != block) {
            const int32_t previous = qv_flex_previous(proc, last);
            qv_fn_FlexFreeSingleBlockInternal(proc, last);
            last = previous;
        }
    }
    qv_fn_FlexFreeSingleBlockInternal(proc, block);
    return 1;
}

int32_t qv_ifn_FlexFreeSingleBlockInternal(qv_process* proc, int32_t block) {
    // The chained flag is set because free blocks always use their next and previous words.
    qv_write_word(proc, block, 1, 0);
    qv_write_word(proc, block, 2, 0);
    qv_write_byte(proc, block + 1, QV_FLEX_CHAINED);

    int32_t before = QV_HEAP_HEAD;
    // Finds the last free block below this one, or the head, so that the list stays in ascending
    // address order.
    for (int32_t next = qv_free_next(proc, before); next != -1 && next < block; next = qv_free_next(proc, before))
        before = next;
    const int32_t after = qv_free_next(proc, before);
    qv_flex_set_next(proc, block, after);
    qv_flex_set_previous(proc, block, before);
    if (after != -1) qv_flex_set_previous(proc, after, block);
    qv_flex_set_next(proc, before, block);

    qv_fn_FlexMergeInternal(proc, block);
    return 1;
}

int32_t qv_ifn_FlexMergeInternal(qv_process* proc, int32_t block) {
    int32_t last = block;
    while (qv_flex_next(proc, last) == last + qv_flex_size(proc, last)) last = qv_flex_next(proc, last);
    int32_t first = block;
    for (;;) {
        const int32_t before = qv_flex_previous(proc, first);
        if (before == QV_HEAP_HEAD || before + qv_flex_size(proc, before) != first) break;
        first = before;
    }
    // A run of one block needs no recutting.
    if (first != last) qv_fn_FlexRecutInternal(proc, first, last);
    return 1;
}

int32_t qv_ifn_FlexRecutInternal(qv_process* proc, int32_t first, int32_t last) {
    if (first == last) return 0;
    int32_t end = last + qv_flex_size(proc, last);
    int32_t successor = qv_flex_next(proc, last);
    int32_t current_last = last;
    bool keep = true;
    while (first < end) {
        const int32_t run = end - first;
        int32_t piece = 1;
        while (piece <= run / 2) piece *= 2;
        end -= piece;
        // Trailing pieces that match the existing blocks from the end are kept with their links.
        // Once one differs, every remaining piece is rewritten. Free 32-byte blocks at A and A+32
        // become one 64-byte block at A that links to the old successor, while 32 at A followed by
        // 64 at A+32 stay as they are. The last piece written lands at `first`, whose previous
        // word and incoming link are untouched.
        if (keep && piece == qv_flex_size(proc, current_last)) {
            successor = current_last;
            current_last = qv_flex_previous(proc, current_last);
        } else {
            qv_write_free_block(proc, end, qv_log2(piece));
            qv_flex_set_next(proc, end, successor);
            if (successor != -1) qv_flex_set_previous(proc, successor, end);
            successor = end;
            keep = false;
        }
    }
    return 1;
}

int32_t qv_ifn_FlexResize(qv_process* proc, int32_t block, int32_t required) {
    if (block == 0) qv_fn_FlexError(proc, qv_text::heap_resize_null);
    if (!(qv_flex_flags(proc, block) & QV_FLEX_CHAINED)) qv_fn_FlexError(proc, qv_text::heap_resize_inextensible);

    int32_t current = block;
    for (;;) {
        // Each chain block's data is subtracted from `required`. A 128-byte chained block covers
        // 108 bytes, so a requirement of 200 leaves 92, and a new 128-byte block is appended.
        required -= qv_flex_size(proc, current) - QV_FLEX_HEADER_CHAINED;
        if (required < 1) break;
        const int32_t next = qv_flex_next(proc, current);
        if (next == -1) break;
        current = next;
    }
    if (required < 1) {
        const int32_t surplus = qv_flex_next(proc, current);
        // Blocks beyond those needed are freed and the chain ends at `current`. A requirement of 0
        // or less keeps only the first block.
        if (surplus != -1) {
            qv_fn_FlexFree(proc, surplus);
            qv_flex_set_next(proc, current, -1);
        }
        return 1;
    }
    // The extension takes the block's kind and flags, so it is chained and may itself be a chain.
    const int32_t extra = qv_fn_FlexAllocate(proc, required, qv_flex_kind(proc, block), qv_flex_flags(proc, block));
    if (extra == 0) return 0;
    qv_flex_set_next(proc, current, extra);
    qv_flex_set_previous(proc, extra, current);
    return 1;
}

int32_t qv_ifn_FlexSize(qv_process* proc, int32_t block) {
    if (block == 0) return 0;
    // Size of the whole block, header included.
    return qv_flex_size(proc, block);
}

int32_t qv_ifn_FlexTotalSize(qv_process* proc, int32_t block) {
    if (block == 0) return 0;
    // Data capacity: size minus 12 for a plain block, or the sum over the chain of each block's
    // size minus 20.
    if (!(qv_flex_flags(proc, block) & QV_FLEX_CHAINED)) return qv_flex_size(proc, block) - QV_FLEX_HEADER_PLAIN;
    int32_t total = 0;
    for (int32_t b = block; b != -1; b = qv_flex_next(proc, b)) total += qv_flex_size(proc, b) - QV_FLEX_HEADER_CHAINED;
    return total;
}

int32_t qv_ifn_HeapDebug(qv_process* proc, int32_t full) {
    if (!full) {
        // The short form reports only free plain data space against the heap's initial size.
        qv_print_decimal(proc, qv_fn_HeapNetFreeSpace(proc, 0));
        qv_print_C_string(proc, " of ");
        qv_print_decimal(proc, QV_HEAP_SIZE);
        qv_print_C_string(proc, " bytes free.\n");
        return 1;
    }
    qv_print_C_string(proc, "Managing a heap of initially ");
    qv_print_decimal(proc, QV_HEAP_SIZE);
    qv_print_C_string(proc, " bytes.\n");
    qv_print_decimal(proc, qv_fn_HeapNetFreeSpace(proc, 0));
    qv_print_C_string(proc, " bytes currently free.\n");
    qv_print_C_string(proc, "Free space decomposition: ");
    // Lists the free-list block sizes starting from the head, so the head's 16 bytes are included.
    qv_fn_FlexDebugDecomposition(proc, QV_HEAP_HEAD, 0);
    qv_print_C_string(proc, "Free space map: ");
    const int32_t kind = qv_flex_kind(proc, QV_HEAP_HEAD);
    qv_print_C_string(proc, "Block ");
    qv_print_decimal(proc, QV_HEAP_HEAD);
    qv_print_C_string(proc, " (kov ");
    qv_print_decimal(proc, kind);
    qv_print_C_string(proc, "): ");
    qv_print_block_listing(proc, QV_HEAP_HEAD, kind, true);
    return 1;
}

int32_t qv_ifn_FlexDebug(qv_process* proc, int32_t block) {
    if (block == 0) {
        qv_print_C_string(proc, "Block never created.\n");
        return 1;
    }
    const int32_t kind = qv_flex_kind(proc, block);
    qv_print_C_string(proc, "Block ");
    qv_print_decimal(proc, block);
    qv_print_C_string(proc, " (kov ");
    qv_print_decimal(proc, kind);
    qv_print_C_string(proc, "): ");
    qv_print_block_listing(proc, block, kind, (qv_flex_flags(proc, block) & QV_FLEX_CHAINED) != 0);
    return 1;
}

int32_t qv_ifn_FlexDebugDecomposition(qv_process* proc, int32_t from, int32_t to) {
    // A `to` of 0 means the walk runs to the end of the chain.
    const int32_t stop = to == 0 ? -1 : to;
    for (int32_t b = from; b != -1 && b != stop; b = qv_flex_next(proc, b)) {
        if (b != from) qv_print_C_string(proc, "+");
        qv_print_decimal(proc, qv_flex_size(proc, b));
    }
    qv_print_C_string(proc, "\n");
    return 1;
}
