// Characters and case: the case tables of the memory image (rows of
// [first character, length, delta], ended by a row whose first word is 0), the
// character routines built on them, and testing or changing the case of a text.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values/regex_nodes.h"

namespace {

// A row delta equal to this marks characters that have no counterpart in the other case.
constexpr int32_t kNoCounterpart = 10000;

// Byte addresses where a table's rows start and where they end.
struct qv_case_table {
    int32_t start;
    int32_t end;
};
constexpr qv_case_table kLowerCase = {qv_addr::lower_case_ranges, qv_addr::lower_case_ranges_end};
constexpr qv_case_table kUpperCase = {qv_addr::upper_case_ranges, qv_addr::upper_case_ranges_end};

// The address of the row of `table` that holds c, or 0.
int32_t qv_case_row(qv_process* proc, const qv_case_table& table, int32_t c) {
    // Each row is 12 bytes (three words). The scan stops as soon as a row starts after c, so it
    // relies on rows being in ascending order of first character.
    for (int32_t row = table.start; row + 12 <= table.end; row += 12) {
        const int32_t first = qv_read_word(proc, row, 0);
        if (first == 0 || first > c) return 0;
        const int32_t length = qv_read_word(proc, row, 1);
        // A positive length covers a run, so first 192 with length 23 covers 192 to 214. A
        // negative length covers every other character, so first 256 with length -6 covers 256,
        // 258 and 260.
        if (length >= 0) {
            if (c < int64_t(first) + length) return row;
        } else if (c < int64_t(first) - length && (c - first) % 2 == 0) {
            return row;
        }
    }
    return 0;
}

// Where a word of title case begins after: the text's end, a blank or a punctuation mark
// (the classes the regular expressions know as white space and punctuation).
bool qv_is_title_boundary(int32_t ch) { return ch == 0 || qv_re_is_whitespace(ch) || qv_re_is_punctuation(ch); }

// The white space of sentence case: zero, tab, line feed, carriage return and space.
bool qv_is_white_space(int32_t ch) { return ch == 0 || ch == 9 || ch == 10 || ch == 13 || ch == 32; }

}  // namespace

int32_t qv_ifn_CharIsOfCase(qv_process* proc, int32_t c, int32_t which) {
    // Characters below 65 never have case. ASCII letters are decided without the tables, and any
    // other character up to 127 is caseless.
    if (c < 65) return 0;
    if (which != 0 && c >= 65 && c <= 90) return 1;
    if (which == 0 && c >= 97 && c <= 122) return 1;
    if (c <= 127) return 0;
    // A non-zero `which` asks about upper case; zero asks about lower case.
    return qv_case_row(proc, which != 0 ? kUpperCase : kLowerCase, c) != 0 ? 1 : 0;
}

int32_t qv_ifn_CharToCase(qv_process* proc, int32_t c, int32_t which) {
    if (c < 65) return c;
    if (which == 1) {
        if (c >= 97 && c <= 122) return c - 32;
    } else if (c >= 65 && c <= 90) {
        return c + 32;
    }
    if (c <= 127) return c;
    // To convert to upper case, the character is looked up among the lower-case ranges, and the
    // other way round. The row's delta is then added.
    const int32_t row = qv_case_row(proc, which == 1 ? kLowerCase : kUpperCase, c);
    if (row == 0) return c;
    const int32_t delta = qv_read_word(proc, row, 2);
    return delta == kNoCounterpart ? c : c + delta;
}

int32_t qv_ifn_TEXT_TY_RevCase(qv_process* proc, int32_t c) {
    if (c <= 64) return c;
    if (c >= 97 && c <= 122) return c - 32;
    if (c >= 65 && c <= 90) return c + 32;
    if (c <= 127) return c;
    // A character found in the lower table is raised; otherwise one found in the upper table is
    // lowered.
    if (qv_case_row(proc, kLowerCase, c) != 0) return qv_fn_CharToCase(proc, c, 1);
    if (qv_case_row(proc, kUpperCase, c) != 0) return qv_fn_CharToCase(proc, c, 0);
    return c;
}

int32_t qv_ifn_DigitToValue(qv_process*, int32_t c) { return (c >= '0' && c <= '9') ? c - '0' : -1; }

int32_t qv_ifn_CharTestCases(qv_process* proc) {
    for (int32_t c = 32; c <= 223; ++c) {
        // Codes 127 to 154 are skipped, and case details are printed only from 65 upwards.
        if (c >= 127 && c <= 154) continue;
        qv_print_decimal(proc, c);
        qv_print_C_string(proc, " - ");
        qv_print_char(proc, c);
        qv_print_C_string(proc, " -");
        if (c >= 65) {
            if (qv_fn_CharIsOfCase(proc, c, 0)) qv_print_C_string(proc, "  lower");
            if (qv_fn_CharIsOfCase(proc, c, 1)) qv_print_C_string(proc, "  upper");
            const int32_t lower = qv_fn_CharToCase(proc, c, 0);
            if (lower != c) {
                qv_print_C_string(proc, "  tolower: ");
                qv_print_char(proc, lower);
            }
            const int32_t upper = qv_fn_CharToCase(proc, c, 1);
            if (upper != c) {
                qv_print_C_string(proc, "  toupper: ");
                qv_print_char(proc, upper);
            }
        }
        qv_print_C_string(proc, "\n");
    }
    return 1;
}

int32_t qv_ifn_TEXT_TY_CharactersOfCase(qv_process* proc, int32_t text, int32_t which) {
    if (text == 0) return 0;
    const int32_t format = qv_read_word(proc, text, 0);
    // The text is read through a temporary transmutation. Word 0 is saved before it and handed
    // back to Untransmute, so the text's form is restored on every path, including the early
    // break.
    const int32_t old = qv_fn_TEXT_TY_Temporarily_Transmute(proc, text);
    const int32_t length = qv_fn_TEXT_TY_CharacterLength(proc, text);
    int32_t result = 1;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t ch = qv_fn_BlkValueRead(proc, text, i, 0);
        // Any character at or below 64 counts as not being of the case, so a digit or a space
        // fails the whole text. An empty text passes with 1.
        if (ch <= 64 || qv_fn_CharIsOfCase(proc, ch, which) == 0) {
            result = 0;
            break;
        }
    }
    qv_fn_TEXT_TY_Untransmute(proc, text, old, format);
    return result;
}

int32_t qv_ifn_TEXT_TY_CharactersToCase(qv_process* proc, int32_t to, int32_t from, int32_t which) {
    if (from == 0) return 0;
    const int32_t format = qv_read_word(proc, from, 0);
    const int32_t old = qv_fn_TEXT_TY_Temporarily_Transmute(proc, from);
    qv_fn_TEXT_TY_Transmute(proc, to);
    const int32_t length = qv_fn_TEXT_TY_CharacterLength(proc, from);
    // Room is made for the characters plus a terminating zero entry. With no destination, or if
    // the resize fails, nothing is written, but the source is still restored and `to` is returned.
    if (to != 0 && qv_fn_BlkValueSetLBCapacity(proc, to, length + 1) != 0) {
        int32_t boundary = 1;
        for (int32_t i = 0; i < length; ++i) {
            const int32_t ch = qv_fn_BlkValueRead(proc, from, i, 0);
            int32_t out = ch;
            // `which` values 0 and 1 give lower and upper case, 2 gives title case, and any other
            // value gives sentence case. In the last two, `boundary` (1 or 0) is itself the case
            // to convert to, so characters away from a boundary are lowered.
            if (which == 0 || which == 1) {
                if (ch > 64) out = qv_fn_CharToCase(proc, ch, which);
            } else {
                if (ch > 64) out = qv_fn_CharToCase(proc, ch, boundary);
                if (which == 2) {
                    // In title case, the character after any blank, punctuation mark or zero is
                    // raised.
                    boundary = qv_is_title_boundary(ch) ? 1 : 0;
                } else if (!qv_is_white_space(ch)) {
                    if (boundary == 1)
                        boundary = 0;
                    else
                        boundary = (ch == '.' || ch == '!' || ch == '?') ? 1 : 0;
                }
            }
            qv_fn_BlkValueWrite(proc, to, i, out, 0);
        }
        // The zero terminator goes at index length, inside the capacity reserved above.
        qv_fn_BlkValueWrite(proc, to, length, 0, 0);
    }
    qv_fn_TEXT_TY_Untransmute(proc, from, old, format);
    return to;
}
