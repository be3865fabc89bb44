// Text values: the support routine of texts, the four formats and the conversion
// of a packed text (a literal or a text routine) into characters by printing it
// into a memory stream, comparison, hashing, length and emptiness.
#include "qv_names.h"
#include "image/image.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "values/block_values.h"
#include "values/flex.h"
#include "values/text_values.h"

namespace {

constexpr int32_t kCastCapacity = 1027;
constexpr int32_t kCastLongest = 1026;
// Per nesting level: 1027 four-byte characters (4108 bytes, the result offset) plus two result
// words, 4108 + 8 = 4116; the longest kept length, 1026, leaves entry 1026 for the terminating 0.
constexpr int32_t kCastBufferBytes = 4116;
constexpr int32_t kCastResultOffset = 4108;
constexpr int32_t kCastDepthLimit = 2;

bool qv_is_literal_id(int32_t v) { return v >= QV_FIRST_TEXT_ID && v <= QV_LAST_TEXT_ID; }

}  // namespace

// Quick copy always answers 1 and a read-file with c of -1 answers 1 without reading; cast,
// short-block copy and debug answer 0 whatever their routines do.
int32_t qv_ifn_TEXT_TY_Support(qv_process* proc, int32_t task, int32_t a, int32_t b, int32_t c) {
    switch (task) {
        case QV_SUPPORT_CREATE: return qv_fn_TEXT_TY_Create(proc, b);
        case QV_SUPPORT_CAST: qv_fn_TEXT_TY_Cast(proc, a, b, c); return 0;
        case QV_SUPPORT_MAKE_MUTABLE: return qv_fn_TEXT_TY_Mutable(proc, a);
        case QV_SUPPORT_EXTENT: return qv_fn_TEXT_TY_Extent(proc, a);
        case QV_SUPPORT_QUICK_COPY: return 1;
        case QV_SUPPORT_COPY_SHORT_BLOCK: qv_fn_TEXT_TY_CopySB(proc, a, b); return 0;
        case QV_SUPPORT_COMPARE: return qv_fn_TEXT_TY_Compare(proc, a, b);
        case QV_SUPPORT_READ_FILE: return c == -1 ? 1 : qv_fn_TEXT_TY_ReadFile(proc, a, b, c);
        case QV_SUPPORT_WRITE_FILE: return qv_fn_TEXT_TY_WriteFile(proc, a);
        case QV_SUPPORT_HASH: return qv_fn_TEXT_TY_Hash(proc, a);
        case QV_SUPPORT_DEBUG: qv_fn_TEXT_TY_Debug(proc, a); return 0;
        default: return 0;
    }
}

int32_t qv_ifn_TEXT_TY_Create(qv_process* proc, int32_t short_block) {
    return qv_fn_BlkValueCreateSB2(proc, short_block, QV_TEXT_PACKED, qv_text::empty_text);
}

int32_t qv_ifn_TEXT_TY_CopySB(qv_process* proc, int32_t to, int32_t from) {
    qv_fn_BlkValueCopySB2(proc, to, from);
    // Constant 97 (0x61) and perishable 98 (0x62) have bit 0x40 set and become packed 35 in the
    // copy; packed 35 (0x23) and unpacked 52 (0x34) are kept.
    if (static_cast<uint32_t>(qv_read_word(proc, to, 0)) & 0xFFFFFF40u) qv_write_word(proc, to, 0, QV_TEXT_PACKED);
    return 1;
}

// Returns the old word 1 for Untransmute, or 0 when the text is null or already unpacked; word 0
// becomes the unpacked format, so a caller restoring a constant or perishable text must read word
// 0 first.
int32_t qv_ifn_TEXT_TY_Temporarily_Transmute(qv_process* proc, int32_t text) {
    if (text == 0 || !qv_text_is_packed(proc, text)) return 0;
    const int32_t old = qv_read_word(proc, text, 1);
    qv_write_word(proc, text, 0, QV_TEXT_UNPACKED);
    qv_write_word(proc, text, 1,
                  qv_fn_FlexAllocate(proc, QV_TEXT_LONG_BLOCK_BYTES, qv_kind::text, QV_TEXT_LONG_BLOCK_FLAGS));
    if (old != qv_text::empty_text) qv_fn_TEXT_TY_CastPrimitive(proc, text, 0, old);
    return old;
}

int32_t qv_ifn_TEXT_TY_Untransmute(qv_process* proc, int32_t text, int32_t old, int32_t old_format) {
    // An old value of 0 means the transmute did nothing, so nothing is undone.
    if (old != 0 && qv_read_word(proc, text, 0) == QV_TEXT_UNPACKED) {
        const int32_t lb = qv_read_word(proc, text, 1);
        if (lb != 0) qv_fn_FlexFree(proc, lb);
        qv_write_word(proc, text, 0, old_format);
        qv_write_word(proc, text, 1, old);
    }
    return text;
}

int32_t qv_ifn_TEXT_TY_Transmute(qv_process* proc, int32_t text) {
    qv_fn_TEXT_TY_Temporarily_Transmute(proc, text);
    return 1;
}

// Prints v, a snippet or a packed text's word 1, into a memory stream over a slice of the cast
// buffer, then copies the characters and a terminating 0 into the long block of to.
int32_t qv_ifn_TEXT_TY_CastPrimitive(qv_process* proc, int32_t to, int32_t from_snippet, int32_t v) {
    if (to == 0) qv_fn_BlkValueError(proc, qv_text::text_no_cast_destination);
    qv_write_variable(proc, qv_var::text_cast_capacity, kCastCapacity);
    const int32_t depth = qv_read_variable(proc, qv_var::text_cast_depth);
    qv_write_variable(proc, qv_var::text_cast_depth, depth + 1);
    // The depth is raised before the check, so the third nested cast is the one reported.
    if (depth + 1 > kCastDepthLimit) qv_fn_FlexError(proc, qv_text::text_too_many_conversions);
    if (qv_read_variable(proc, qv_var::unicode_available) == 0) {
        qv_fn_RunTimeProblem(proc, qv_problem::no_unicode);
        qv_write_variable(proc, qv_var::text_cast_depth, depth);
        return 1;
    }
    // Each depth writes its own slice, so a cast begun while printing an outer one writes at
    // buffer + 4116 and leaves the outer characters at buffer + 0 intact.
    const int32_t buffer = qv_read_variable(proc, qv_var::text_cast_buffer) + kCastBufferBytes * depth;
    const int32_t record = qv_addr::run_time_problem_record;
    qv_write_word(proc, record, qv_problem::suspended_word, 1);

    // The counts are cleared first, so that a stream that could not be opened reads
    // as having received nothing rather than what an earlier cast left there.
    qv_write_word(proc, buffer + kCastResultOffset, 0, 0);
    qv_write_word(proc, buffer + kCastResultOffset, 1, 0);
    const int32_t old = qv_call_glk(proc, qv_glk::stream_get_current, {});
    const int32_t stream = qv_call_glk(proc, qv_glk::stream_open_memory_uni,
                                       {buffer, qv_read_variable(proc, qv_var::text_cast_capacity), 1, 0});
    qv_call_glk_no_result(proc, qv_glk::stream_set_current, {stream});

    // Paragraph state is saved and zeroed around the print and pulled back in reverse order of the
    // pushes.
    qv_push(proc, qv_read_variable(proc, qv_var::paragraph_printed));
    qv_push(proc, qv_read_variable(proc, qv_var::paragraph_flags));
    qv_write_variable(proc, qv_var::paragraph_printed, 0);
    qv_write_variable(proc, qv_var::paragraph_flags, 0);
    if (from_snippet)
        qv_fn_PrintSnippet(proc, v);
    else
        qv_fn_PrintQWText(proc, v);
    qv_write_variable(proc, qv_var::paragraph_flags, qv_pull(proc));
    qv_write_variable(proc, qv_var::paragraph_printed, qv_pull(proc));

    // Word 1 of the result, the write count stored by the close, is the length used below.
    qv_call_glk_no_result(proc, qv_glk::stream_close, {stream, buffer + kCastResultOffset});
    if (old != 0) qv_call_glk_no_result(proc, qv_glk::stream_set_current, {old});
    qv_write_word(proc, record, qv_problem::suspended_word, 0);

    int32_t length = qv_read_word(proc, buffer + kCastResultOffset, 1);
    // A count of 2000 is cut to 1026, so the 0 written next lands within the 1027 entries.
    if (length >= kCastCapacity) length = kCastLongest;
    if (length < 0) length = 0;
    qv_write_word(proc, buffer, length, 0);
    qv_write_variable(proc, qv_var::text_cast_depth, depth);
    // Copies length + 1 four-byte entries, the 0 included.
    qv_fn_BlkValueMassCopyFromArray(proc, to, buffer, 4, length + 1);
    return 1;
}

int32_t qv_ifn_TEXT_TY_Cast(qv_process* proc, int32_t to, int32_t kind, int32_t v) {
    // A snippet first unpacks to so there is a long block to print into.
    if (kind == qv_kind::text) {
        qv_fn_BlkValueCopy(proc, to, v);
    } else if (kind == qv_kind::snippet) {
        qv_fn_TEXT_TY_Temporarily_Transmute(proc, to);
        qv_fn_TEXT_TY_CastPrimitive(proc, to, 1, v);
    } else {
        qv_fn_BlkValueError(proc, qv_text::text_impossible_cast);
    }
    return 1;
}

int32_t qv_ifn_SNIPPET_TY_to_TEXT_TY(qv_process* proc, int32_t text, int32_t snippet) {
    return qv_fn_BlkValueCast(proc, text, qv_kind::snippet, snippet);
}

int32_t qv_ifn_TEXT_TY_Mutable(qv_process* proc, int32_t text) {
    // 2 for a text already unpacked, 0 after unpacking a packed one.
    if (!qv_text_is_packed(proc, text)) return 2;
    qv_fn_TEXT_TY_Temporarily_Transmute(proc, text);
    return 0;
}

int32_t qv_ifn_TEXT_TY_Extent(qv_process* proc, int32_t text) {
    const int32_t zero = qv_fn_BlkValueSeekZeroEntry(proc, text);
    // Counts up to and including the first 0, e.g. "hi" gives 3; -1 passes through.
    return zero == -1 ? -1 : zero + 1;
}

int32_t qv_ifn_TEXT_TY_CharacterLength(qv_process* proc, int32_t text) {
    if (text == 0) return 0;
    // Read before transmuting, which overwrites word 0, so Untransmute restores a constant text as
    // constant.
    const int32_t format = qv_read_word(proc, text, 0);
    const int32_t old = qv_fn_TEXT_TY_Temporarily_Transmute(proc, text);
    const int32_t capacity = qv_fn_BlkValueLBCapacity(proc, text);
    int32_t length = 0;
    while (length < capacity && qv_fn_BlkValueRead(proc, text, length, 0) != 0) ++length;
    qv_fn_TEXT_TY_Untransmute(proc, text, old, format);
    return length;
}

int32_t qv_ifn_TEXT_TY_Empty(qv_process* proc, int32_t text) {
    if (text == 0) return 1;
    // Any packed value other than the empty text answers 0 without being printed.
    if (qv_text_is_packed(proc, text)) return qv_read_word(proc, text, 1) == qv_text::empty_text ? 1 : 0;
    return qv_fn_TEXT_TY_CharacterLength(proc, text) == 0 ? 1 : 0;
}

int32_t qv_ifn_TEXT_TY_IsSubstituted(qv_process* proc, int32_t text) {
    // 0 only for a packed text whose word 1 lies above the literal ids; null, literal and unpacked
    // texts answer 1.
    if (text != 0 && qv_text_is_packed(proc, text) && qv_read_word(proc, text, 1) > QV_LAST_TEXT_ID) return 0;
    return 1;
}

int32_t qv_ifn_TEXT_TY_SubstitutedForm(qv_process* proc, int32_t to, int32_t from) {
    if (from == 0) return to;
    qv_fn_BlkValueCopy(proc, to, from);
    qv_fn_TEXT_TY_Temporarily_Transmute(proc, to);
    return to;
}

int32_t qv_ifn_TEXT_TY_ExpandIfPerishable(qv_process* proc, int32_t to, int32_t text) {
    // A perishable text is copied and unpacked into to, which is returned; any other text, null
    // included, is returned as given.
    if (text != 0 && qv_read_word(proc, text, 0) == QV_TEXT_PERISHABLE) {
        qv_fn_BlkValueCopy(proc, to, text);
        qv_fn_TEXT_TY_Temporarily_Transmute(proc, to);
        return to;
    }
    return text;
}

int32_t qv_ifn_TEXT_TY_Compare(qv_process* proc, int32_t left, int32_t right) {
    // Kept on the stack so a nested comparison restores the outer setting.
    qv_push(proc, qv_read_variable(proc, qv_var::printing_for_comparison));
    qv_write_variable(proc, qv_var::printing_for_comparison, 1);
    const int32_t result = qv_fn_TEXT_TY_Compare_Inner(proc, left, right);
    qv_write_variable(proc, qv_var::printing_for_comparison, qv_pull(proc));
    return result;
}

int32_t qv_ifn_TEXT_TY_Compare_Inner(qv_process* proc, int32_t left, int32_t right) {
    const bool left_packed = qv_text_is_packed(proc, left);
    const bool right_packed = qv_text_is_packed(proc, right);
    if (left_packed || right_packed) {
        if (left_packed && right_packed) {
            const int32_t a = qv_read_word(proc, left, 1);
            const int32_t b = qv_read_word(proc, right, 1);
            // Two literals compare by id alone, without printing either.
            if (qv_is_literal_id(a) && qv_is_literal_id(b)) return a - b;
            // The same routine on both sides is equal without printing; different routines are
            // printed and compared.
            if (a > QV_LAST_TEXT_ID && b > QV_LAST_TEXT_ID && a == b) return 0;
        }
        const int32_t left_format = qv_read_word(proc, left, 0);
        const int32_t right_format = qv_read_word(proc, right, 0);
        // Formats were saved first so each side returns to its own format afterwards.
        const int32_t left_old = left_packed ? qv_fn_TEXT_TY_Temporarily_Transmute(proc, left) : 0;
        const int32_t right_old = right_packed ? qv_fn_TEXT_TY_Temporarily_Transmute(proc, right) : 0;
        if (left_old != 0 || right_old != 0) {
            // Both sides are now unpacked, so this call reaches the character loop.
            const int32_t result = qv_fn_TEXT_TY_Compare(proc, left, right);
            qv_fn_TEXT_TY_Untransmute(proc, left, left_old, left_format);
            qv_fn_TEXT_TY_Untransmute(proc, right, right_old, right_format);
            return result;
        }
    }
    // Character by character; a text ends at its first 0 or at its capacity, so
    // past the capacity a text reads as 0.
    const int32_t left_capacity = qv_fn_BlkValueLBCapacity(proc, left);
    const int32_t right_capacity = qv_fn_BlkValueLBCapacity(proc, right);
    // E.g. "ab" with capacity 2 against "abc": at entry 2 the left reads 0 and the right 99,
    // giving -99, so the shorter text sorts first.
    const int32_t longer = left_capacity > right_capacity ? left_capacity : right_capacity;
    for (int32_t i = 0; i < longer; ++i) {
        const int32_t x = i < left_capacity ? qv_fn_BlkValueRead(proc, left, i, 0) : 0;
        const int32_t y = i < right_capacity ? qv_fn_BlkValueRead(proc, right, i, 0) : 0;
        if (x != y) return x - y;
        if (x == 0) return 0;
    }
    return 0;
}

int32_t qv_ifn_TEXT_TY_Distinguish(qv_process* proc, int32_t left, int32_t right) {
    return qv_fn_TEXT_TY_Compare(proc, left, right) != 0 ? 1 : 0;
}

int32_t qv_ifn_TEXT_TY_Hash(qv_process* proc, int32_t text) {
    const int32_t format = qv_read_word(proc, text, 0);
    const int32_t old = qv_fn_TEXT_TY_Temporarily_Transmute(proc, text);
    const int32_t capacity = qv_fn_BlkValueLBCapacity(proc, text);
    // Wraps modulo 2^32; e.g. entries 97 then 0 give 97 * 33 + 0 = 3201.
    uint32_t hash = 0;
    for (int32_t i = 0; i < capacity; ++i)
        hash = hash * 33u + static_cast<uint32_t>(qv_fn_BlkValueRead(proc, text, i, 0));
    // Restores a packed text to its saved format and frees the long block made for hashing.
    qv_fn_TEXT_TY_Untransmute(proc, text, old, format);
    return static_cast<int32_t>(hash);
}
