// Sharing, copying and comparing block values: reference counts on long blocks,
// copy by sharing (quick) or by moving entries (slow), copy-on-write, freeing, the
// generic operations that hand a value to its kind's support routine, the fatal
// error of block values and the debugging display.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "values/block_values.h"
#include "values/flex.h"

namespace {

// Finds the support routine for the value's weak kind. failure_text is passed along for the case
// of a missing routine; the file routines below pass 0 and test the result instead.
int32_t qv_support_of(qv_process* proc, int32_t value, int32_t failure_text) {
    return qv_fn_KOVSupportFunction(proc, qv_fn_BlkValueWeakKind(proc, value), failure_text);
}

// Lets go of the value's long block: when no holder is left, the kind releases what
// the entries hold and the block goes back to the heap.
void qv_release_long_block(qv_process* proc, int32_t value, int32_t support) {
    // Only the release that takes the count to zero destroys the contents and frees the block. A
    // shared block just loses one count.
    if (qv_fn_BlkValueDecRefCountPrimitive(proc, value) == 0) {
        qv_call_2(proc, support, QV_SUPPORT_DESTROY, value);
        qv_fn_FlexFree(proc, qv_fn_BlkValueGetLongBlock(proc, value));
    }
}

}  // namespace

// A value with no long block reports the permanent count.
int32_t qv_ifn_BlkValueGetRefCountPrimitive(qv_process* proc, int32_t value) {
    const int32_t lb = qv_fn_BlkValueGetLongBlock(proc, value);
    if (lb == 0) return QV_PERMANENT_REFERENCE_COUNT;
    return qv_flex_refcount(proc, lb);
}

int32_t qv_ifn_BlkValueIncRefCountPrimitive(qv_process* proc, int32_t value) {
    const int32_t lb = qv_fn_BlkValueGetLongBlock(proc, value);
    // Always returns 1. A missing long block or a permanent count leaves everything unchanged.
    if (lb == 0) return 1;
    const int32_t count = qv_flex_refcount(proc, lb);
    // The count lives in word 2 of the long block, where the decrement and recycle routines also
    // write it.
    if (count != QV_PERMANENT_REFERENCE_COUNT) qv_write_word(proc, lb, 2, count + 1);
    return 1;
}

int32_t qv_ifn_BlkValueDecRefCountPrimitive(qv_process* proc, int32_t value) {
    const int32_t lb = qv_fn_BlkValueGetLongBlock(proc, value);
    if (lb == 0) return QV_PERMANENT_REFERENCE_COUNT;
    int32_t count = qv_flex_refcount(proc, lb);
    // Permanent blocks are never counted down, so they never reach zero here.
    if (count == QV_PERMANENT_REFERENCE_COUNT) return QV_PERMANENT_REFERENCE_COUNT;
    --count;
    // Going below zero means more releases than holders, and it is reported as a value error.
    if (count < 0) qv_fn_BlkValueError(proc, qv_text::block_reference_count_negative);
    qv_write_word(proc, lb, 2, count);
    return count;
}

int32_t qv_ifn_BlkValueCopy(qv_process* proc, int32_t to, int32_t from) {
    if (to == 0) qv_fn_BlkValueError(proc, qv_text::block_copy_to_null);
    if (from == 0) qv_fn_BlkValueError(proc, qv_text::block_copy_from_null);
    // Copying a value onto itself returns at once. The quick copy would otherwise release to's
    // long block before adding the count back, and with a count of 1 that would destroy the data
    // being copied.
    if (to == from) return to;
    // Both values must be of the same weak kind, because one support routine, taken from to,
    // handles both.
    if (qv_fn_BlkValueWeakKind(proc, to) != qv_fn_BlkValueWeakKind(proc, from))
        qv_fn_BlkValueError(proc, qv_text::block_copy_incompatible);
    const int32_t support = qv_support_of(proc, to, qv_text::block_impossible_copy);
    // The support routine answers whether sharing is allowed. Sharing costs one count; otherwise
    // the entries are copied one by one, with to's old block recycled first.
    if (qv_call_3(proc, support, QV_SUPPORT_QUICK_COPY, to, from))
        qv_fn_BlkValueQuickCopyPrimitive(proc, to, from, support);
    else
        qv_fn_BlkValueSlowCopyPrimitive(proc, to, from, support, 1);
    return to;
}

int32_t qv_ifn_BlkValueCopyAZ(qv_process* proc, int32_t to, int32_t from) {
    // A null source leaves to as it is, instead of raising the error BlkValueCopy gives.
    if (from == 0) return to;
    return qv_fn_BlkValueCopy(proc, to, from);
}

int32_t qv_ifn_BlkValueCopySB1(qv_process* proc, int32_t to, int32_t from) {
    const int32_t w0 = qv_read_word(proc, from, 0);
    // A zero in word 0 of from is replaced by from + 4, the address just after that word, so the
    // copy does not keep the zero. SB2 does the same for word 1 with from + 8.
    qv_write_word(proc, to, 0, w0 == 0 ? from + 4 : w0);
    return 1;
}

int32_t qv_ifn_BlkValueCopySB2(qv_process* proc, int32_t to, int32_t from) {
    qv_write_word(proc, to, 0, qv_read_word(proc, from, 0));
    const int32_t w1 = qv_read_word(proc, from, 1);
    qv_write_word(proc, to, 1, w1 == 0 ? from + 8 : w1);
    return 1;
}

int32_t qv_ifn_BlkValueQuickCopyPrimitive(qv_process* proc, int32_t to, int32_t from, int32_t support) {
    // Order matters: to's old block is let go first, then to's short block is made to match
    // from's, then from's count is raised. For example, if both counts start at 1, to's old block
    // is freed and from's block ends at 2.
    qv_release_long_block(proc, to, support);
    qv_call_3(proc, support, QV_SUPPORT_COPY_SHORT_BLOCK, to, from);
    qv_fn_BlkValueIncRefCountPrimitive(proc, from);
    return 1;
}

int32_t qv_ifn_BlkValueSlowCopyPrimitive(qv_process* proc, int32_t to, int32_t from, int32_t support, int32_t recycle) {
    // Kind data is taken before to is changed, because recycling below may destroy to's contents.
    const int32_t kind_data = qv_call_3(proc, support, QV_SUPPORT_KIND_DATA, to, from);
    // A from with no long block has no entries, so only the final COPY step runs.
    if (qv_fn_BlkValueGetLongBlock(proc, from) != 0) {
        // BlkMakeMutable passes 0 here, because its target was just created and has no old
        // contents to drop.
        if (recycle) qv_fn_BlkValueRecyclePrimitive(proc, to, support);
        int32_t entries = qv_call_2(proc, support, QV_SUPPORT_EXTENT, from);
        // An extent of -1 means the whole capacity of from's long block is copied.
        if (entries == -1) entries = qv_fn_BlkValueLBCapacity(proc, from);
        qv_fn_BlkValueMassCopyEntries(proc, to, from, entries);
    }
    qv_call_4(proc, support, QV_SUPPORT_COPY, to, from, kind_data);
    return 1;
}

int32_t qv_ifn_BlkValueRecyclePrimitive(qv_process* proc, int32_t value, int32_t support) {
    const int32_t count = qv_fn_BlkValueDecRefCountPrimitive(proc, value);
    // If others still share the old block, value gets a fresh long block of its kind and leaves
    // the old one to them. If value was the last holder, the same block is kept, its contents are
    // destroyed, and its count is set back from 0 to 1.
    if (count != 0) {
        qv_fn_BlkValueCreate(proc, qv_fn_BlkValueWeakKind(proc, value), value);
    } else {
        qv_call_2(proc, support, QV_SUPPORT_DESTROY, value);
        qv_write_word(proc, qv_fn_BlkValueGetLongBlock(proc, value), 2, 1);
    }
    return 1;
}

int32_t qv_ifn_BlkValueDestroyPrimitive(qv_process* proc, int32_t value, int32_t support) {
    qv_release_long_block(proc, value, support);
    return 1;
}

int32_t qv_ifn_BlkMakeMutable(qv_process* proc, int32_t value) {
    if (value == 0) qv_fn_BlkValueError(proc, qv_text::block_null_mutable);
    const int32_t lb = qv_fn_BlkValueGetLongBlock(proc, value);
    // A long block with one holder is already private, so there is nothing to do.
    if (lb != 0 && qv_flex_refcount(proc, lb) <= 1) return 1;
    // The value gives up its share first. The support routine then reports how many words of stack
    // a temporary needs, and 0 or less means no temporary is built.
    qv_fn_BlkValueDecRefCountPrimitive(proc, value);
    const int32_t kind = qv_fn_BlkValueWeakKind(proc, value);
    const int32_t support = qv_fn_KOVSupportFunction(proc, kind, qv_text::block_impossible_mutability);
    const int32_t words = qv_call_2(proc, support, QV_SUPPORT_MAKE_MUTABLE, value);
    if (words <= 0) return 1;

    // The stack pointer is saved so that the frame holding the temporary short block is dropped
    // after the copy.
    qv_push(proc, qv_read_variable(proc, qv_var::block_value_stack_pointer));
    qv_fn_StackFrameCreate(proc, words);
    const int32_t temporary = qv_read_variable(proc, qv_var::block_value_stack_pointer);
    qv_fn_BlkValueCreate(proc, kind, temporary);
    qv_call_3(proc, support, QV_SUPPORT_COPY_KIND, temporary, value);
    // The temporary gets the kind data and then the entries, with recycle 0. Its short block is
    // then copied into value, leaving value with the new long block.
    qv_fn_BlkValueSlowCopyPrimitive(proc, temporary, value, support, 0);
    qv_call_3(proc, support, QV_SUPPORT_COPY_SHORT_BLOCK, value, temporary);
    qv_write_variable(proc, qv_var::block_value_stack_pointer, qv_pull(proc));
    return 1;
}

int32_t qv_ifn_BlkValueFree(qv_process* proc, int32_t value) {
    if (value == 0) return 1;
    // The long block is released as usual. The short block itself is freed only when it lies in
    // the heap, found by stepping back over its plain flex header; a short block elsewhere is left
    // alone.
    qv_release_long_block(proc, value, qv_support_of(proc, value, qv_text::block_impossible_deallocation));
    if (value >= qv_addr::heap && value < qv_addr::heap_end) qv_fn_FlexFree(proc, value - QV_FLEX_HEADER_PLAIN);
    return 1;
}

int32_t qv_ifn_BlkValueCompare(qv_process* proc, int32_t left, int32_t right) {
    // Null sorts after any real value: left null gives 1, right null gives -1, and both null gives
    // 0.
    if (left == 0 && right == 0) return 0;
    if (left == 0) return 1;
    if (right == 0) return -1;
    const int32_t left_kind = qv_fn_BlkValueWeakKind(proc, left);
    const int32_t right_kind = qv_fn_BlkValueWeakKind(proc, right);
    // Different kinds are ordered by kind number alone, so the support routine only compares two
    // values of one kind.
    if (left_kind != right_kind) return left_kind - right_kind;
    const int32_t support = qv_fn_KOVSupportFunction(proc, left_kind, qv_text::block_impossible_comparison);
    return qv_call_3(proc, support, QV_SUPPORT_COMPARE, left, right);
}

int32_t qv_ifn_BlkValueHash(qv_process* proc, int32_t value) {
    // Null hashes to 0 without looking up a support routine.
    if (value == 0) return 0;
    return qv_call_2(proc, qv_support_of(proc, value, qv_text::block_impossible_hashing), QV_SUPPORT_HASH, value);
}

int32_t qv_ifn_BlkValueCast(qv_process* proc, int32_t to, int32_t kind, int32_t value) {
    // The support routine writes the converted value into to, and to is returned whatever the
    // routine's answer.
    qv_call_4(proc, qv_support_of(proc, to, qv_text::block_impossible_cast), QV_SUPPORT_CAST, to, kind, value);
    return to;
}

int32_t qv_ifn_BlkValueReadFromFile(qv_process* proc, int32_t value, int32_t stream, int32_t ch, int32_t kind) {
    // No failure text is given here, so a zero support routine makes this return 0; the write
    // routine below does the same.
    const int32_t support = qv_fn_KOVSupportFunction(proc, kind, 0);
    if (support == 0) return 0;
    return qv_call_4(proc, support, QV_SUPPORT_READ_FILE, value, stream, ch);
}

int32_t qv_ifn_BlkValueWriteToFile(qv_process* proc, int32_t value, int32_t kind) {
    const int32_t support = qv_fn_KOVSupportFunction(proc, kind, 0);
    if (support == 0) return 0;
    return qv_call_2(proc, support, QV_SUPPORT_WRITE_FILE, value);
}

int32_t qv_ifn_BlkValueError(qv_process* proc, int32_t text) {
    qv_print_C_string(proc, "*** Value handling failed: ");
    qv_print_text_literal(proc, text);
    qv_print_C_string(proc, " ***\n");
    qv_fn_RunTimeProblem(proc, qv_problem::out_of_memory);
    qv_fatal_exit(proc);
}

int32_t qv_ifn_BlkValueDebug(qv_process* proc, int32_t value, int32_t hide) {
    qv_print_C_string(proc, "(BV");
    if (value != 0) {
        qv_fn_BlkDebugAddress(proc, value, hide);
        const int32_t lb = qv_fn_BlkValueGetLongBlock(proc, value);
        if (lb != 0) {
            // Shows "-->" when word 0 of the short block is non-zero and "..." when it is zero. It
            // then prints the long block's address, its exponent after 2**, and its count, or
            // "resident" for a permanent one.
            qv_print_C_string(proc, qv_read_word(proc, value, 0) != 0 ? "-->" : "...");
            qv_print_C_string(proc, "L");
            qv_fn_BlkDebugAddress(proc, lb, hide);
            qv_print_C_string(proc, " 2**");
            qv_print_decimal(proc, qv_flex_exponent(proc, lb));
            const int32_t count = qv_flex_refcount(proc, lb);
            if (count == QV_PERMANENT_REFERENCE_COUNT) {
                qv_print_C_string(proc, " resident");
            } else {
                qv_print_C_string(proc, " ");
                qv_print_decimal(proc, count);
                qv_print_C_string(proc, count == 1 ? " ref" : " refs");
            }
        }
        // The kind's own debug text is added only if a support routine is found.
        const int32_t support = qv_fn_KOVSupportFunction(proc, qv_fn_BlkValueWeakKind(proc, value), 0);
        if (support != 0) qv_call_2(proc, support, QV_SUPPORT_DEBUG, value);
    }
    qv_print_C_string(proc, ")");
    return 1;
}

int32_t qv_ifn_BlkDebugAddress(qv_process* proc, int32_t address, int32_t hide) {
    // hide prints ### in place of any address.
    if (hide) {
        qv_print_C_string(proc, "###");
        return 1;
    }
    // A block-value stack address shows its hex offset from the stack base and, after =f, its
    // decimal distance from the current stack pointer. The plus sign is added only for zero or
    // above. This test includes the end address, while the heap test below excludes heap_end.
    if (address >= qv_addr::block_value_stack && address <= qv_addr::block_value_stack_end) {
        qv_print_C_string(proc, "s+");
        qv_fn_BlkPrintHexadecimal(proc, address - qv_addr::block_value_stack);
        qv_print_C_string(proc, "=f");
        const int32_t difference = address - qv_read_variable(proc, qv_var::block_value_stack_pointer);
        if (difference >= 0) qv_print_C_string(proc, "+");
        qv_print_decimal(proc, difference);
    } else if (address >= qv_addr::heap && address < qv_addr::heap_end) {
        // Heap addresses show their hex offset from the heap base. Any other address is printed in
        // full.
        qv_print_C_string(proc, "h+");
        qv_fn_BlkPrintHexadecimal(proc, address - qv_addr::heap);
    } else {
        qv_fn_BlkPrintHexadecimal(proc, address);
    }
    return 1;
}

int32_t qv_ifn_BlkPrintHexadecimal(qv_process* proc, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    // The width is 4, 6 or 8 digits, chosen by size. For example, 0x12345 is under 0x1000000, so
    // six digits print as 012345.
    const int32_t digits = u < 0x10000u ? 4 : u < 0x1000000u ? 6 : 8;
    for (int32_t k = digits - 1; k >= 0; --k) {
        int32_t place = 1;
        for (int32_t j = 0; j < k; ++j) place *= 16;
        // place is 16 to the power k. The digit routine keeps only the low four bits of v / place,
        // so higher digits need no subtracting.
        qv_fn_BlkPrintHexDigit(proc, v / place);
    }
    return 1;
}

int32_t qv_ifn_BlkPrintHexDigit(qv_process* proc, int32_t d) {
    // Only the low four bits are printed, and 10 to 15 become 'A' to 'F'.
    d &= 15;
    qv_print_char(proc, d < 10 ? '0' + d : 'A' + d - 10);
    return 1;
}
