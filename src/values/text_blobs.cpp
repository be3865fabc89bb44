// Characters, words, punctuated and unpunctuated words, lines and paragraphs of
// a text: one scanner counts them, copies one out, or rebuilds the text with one
// replaced; and appending one text to another.
#include "io/print.h"
#include "values/regex_nodes.h"
#include "values/regex_text.h"
#include "values/text_values.h"

namespace {

// Scanner states.
enum qv_blob_state : int32_t {
    BETWEEN = 1,         // between blobs
    IN_PUNCTUATION = 2,  // in punctuation between words
    IN_BLOB = 3,         // in a blob
    // A run of punctuation counted as a blob of its own, used only for punctuated words; it ends
    // at the next space or letter, and each new mark starts another such blob unless it repeats a
    // '-' or '.'.
    IN_PUNCTUATION_WORD = 4,
    REPLACED_BLOB = 5,  // in the replaced blob, entered from IN_BLOB
    // In the replaced blob, entered from IN_PUNCTUATION_WORD; like REPLACED_BLOB, the characters
    // that would have continued the blob are dropped.
    REPLACED_PUNCTUATION = 6,
};

// Character codes 10 and 13; scan_whitespace counts these to decide whether a run of white space
// ends a line or paragraph.
bool is_line_break(int32_t c) { return c == 10 || c == 13; }

// State shared by the helpers below for one pass over the text; it counts blobs, and when `into`
// is set it also extracts one blob or rebuilds the text.
struct qv_blob_scan {
    qv_process* proc;
    int32_t text, capacity;
    int32_t type;
    int32_t into;       // ctxt: the text written, or 0 when only counting
    int32_t replacing;  // rtxt: the replacement, or 0 when extracting
    // Number of the blob to extract or replace, counted from 1, because start_blob increments
    // count before in_blob compares it with wanted.
    int32_t wanted;
    int32_t state = BETWEEN;
    int32_t count = 0;
    int32_t p = 0;  // next position of `into`
    // Capacity of `into` as last known, passed to qv_rx_make_room so that append can grow the text
    // as characters arrive.
    int32_t into_capacity = 0;
    bool stopped = false;  // `into` could not grow
};

// Positions at or past the capacity read as 0, which the main loop and the look-ahead treat as the
// end of the text.
int32_t entry(const qv_blob_scan& s, int32_t i) { return i < s.capacity ? qv_rx_read(s.proc, s.text, i) : 0; }

// When `into` cannot grow, the character is dropped and stopped ends the main loop; the partial
// text keeps its terminator.
void append(qv_blob_scan& s, int32_t ch) {
    if (!qv_rx_make_room(s.proc, s.into, s.p, s.into_capacity, 2 * s.p)) {
        s.stopped = true;
        return;
    }
    qv_rx_write(s.proc, s.into, s.p++, ch);
}

// Characters outside the wanted blob are copied only when rebuilding, where both texts are set;
// when extracting or counting they are dropped.
void pass(qv_blob_scan& s, int32_t ch) {
    if (s.into != 0 && s.replacing != 0) append(s, ch);
}

// Outside the wanted blob this acts as pass. When extracting, each character of the wanted blob is
// copied; when replacing, only its first character matters.
void in_blob(qv_blob_scan& s, int32_t ch) {
    if (s.into == 0 || s.count != s.wanted) {
        pass(s, ch);
        return;
    }
    if (s.replacing == 0) {
        append(s, ch);
        return;
    }
    // The first character of the wanted blob: the replacement goes in its place.
    qv_rx_write(s.proc, s.into, s.p, 0);
    // The terminator written just before this ends the rebuilt text at p, so the replacement is
    // appended after the characters copied so far; p and into_capacity are then read back because
    // the append may have grown the text.
    qv_fn_TEXT_TY_Concatenate(s.proc, s.into, s.replacing, 1, 0);
    s.p = qv_rx_length(s.proc, s.into);
    s.into_capacity = qv_rx_capacity(s.proc, s.into);
    // The REPLACED states drop the rest of this blob's characters, so the replacement appears
    // once, in place of the whole blob.
    s.state = s.state == IN_BLOB ? REPLACED_BLOB : REPLACED_PUNCTUATION;
}

// A new blob begins with ch; count is raised first so the comparison in in_blob sees this blob's
// number.
void start_blob(qv_blob_scan& s, int32_t state, int32_t ch) {
    s.count++;
    s.state = state;
    in_blob(s, ch);
}

void scan_whitespace(qv_blob_scan& s, int32_t i, int32_t ch) {
    if (s.state == BETWEEN) {
        pass(s, ch);
        return;
    }
    // For the word types, any white space ends the current blob.
    if (s.type != QV_BLOB_PARAGRAPH && s.type != QV_BLOB_LINE) {
        s.state = BETWEEN;
        pass(s, ch);
        return;
    }
    // Looks ahead over the whole run of white space from i. For example, "ab\n\ncd" read as
    // paragraphs has 2 breaks at i = 2, so the paragraph ends; "ab cd" read as lines has none, so
    // the space stays inside the line.
    int32_t breaks = 0;
    int32_t j = i;
    for (; j < s.capacity; ++j) {
        const int32_t c = entry(s, j);
        if (!qv_re_is_whitespace(c)) break;
        if (is_line_break(c)) ++breaks;
    }
    // White space that runs to the end of the text is left out of the last blob.
    const bool reaches_end = j >= s.capacity || entry(s, j) == 0;
    if ((s.type == QV_BLOB_PARAGRAPH && breaks >= 2) || (s.type == QV_BLOB_LINE && breaks >= 1) || reaches_end) {
        s.state = BETWEEN;
        pass(s, ch);
        return;
    }
    // White space inside a paragraph or line belongs to it.
    if (s.state == IN_BLOB || s.state == IN_PUNCTUATION_WORD) in_blob(s, ch);
}

// Punctuation counts only for the word types. For plain words it separates words and is not part
// of any; for punctuated words it forms blobs of its own; for unpunctuated words it stays inside
// the word. For example, "a,b" is 2 plain words, 3 punctuated words and 1 unpunctuated word.
void scan_other(qv_blob_scan& s, int32_t ch, int32_t previous) {
    const bool words =
        s.type == QV_BLOB_WORD || s.type == QV_BLOB_PUNCTUATED_WORD || s.type == QV_BLOB_UNPUNCTUATED_WORD;
    const bool punct = words && qv_re_is_punctuation(ch);
    // A repeated '-' or '.' stays in the same punctuation blob, so "wait..." is 2 punctuated
    // words. Because previous also records white space, ". ." is not a run.
    const bool run = punct && ch == previous && (ch == '-' || ch == '.');
    const bool word = s.type == QV_BLOB_WORD, punctuated = s.type == QV_BLOB_PUNCTUATED_WORD;
    switch (s.state) {
        case BETWEEN:
            if (word && punct) {
                s.state = IN_PUNCTUATION;
                pass(s, ch);
            } else {
                start_blob(s, punctuated && punct ? IN_PUNCTUATION_WORD : IN_BLOB, ch);
            }
            break;
        case IN_PUNCTUATION:
            if (punct)
                pass(s, ch);
            else
                start_blob(s, IN_BLOB, ch);
            break;
        case IN_BLOB:
            if (word && punct) {
                s.state = IN_PUNCTUATION;
                pass(s, ch);
            } else if (punctuated && punct) {
                start_blob(s, IN_PUNCTUATION_WORD, ch);
            } else {
                in_blob(s, ch);
            }
            break;
        case IN_PUNCTUATION_WORD:
            if (punctuated && !punct)
                start_blob(s, IN_BLOB, ch);
            else if (run)
                in_blob(s, ch);
            else if (punct)
                start_blob(s, IN_PUNCTUATION_WORD, ch);
            break;
        // Letters that would continue the replaced blob are dropped; only punctuation, for the
        // word types that split on it, or white space in scan_whitespace, ends it.
        case REPLACED_BLOB:
            if (word && punct) {
                s.state = IN_PUNCTUATION;
                pass(s, ch);
            } else if (punctuated && punct) {
                start_blob(s, IN_PUNCTUATION_WORD, ch);
            }
            break;
        case REPLACED_PUNCTUATION:
            if (punctuated && !punct)
                start_blob(s, IN_BLOB, ch);
            else if (run)
                break;
            else if (punct)
                start_blob(s, IN_PUNCTUATION_WORD, ch);
            break;
        default: break;
    }
}

}  // namespace

int32_t qv_ifn_TEXT_TY_BlobAccess(qv_process* proc, int32_t t, int32_t type, int32_t ctxt, int32_t wanted,
                                  int32_t rtxt) {
    // Characters need no scan; the count is the text's length.
    if (type == QV_BLOB_CHARACTER) return qv_rx_length(proc, t);
    if (t == 0) return 0;
    const qv_rx_unpacked text = qv_rx_unpack_for_now(proc, t);
    const qv_rx_unpacked replacement = qv_rx_unpack_for_now(proc, rtxt);
    qv_rx_transmute(proc, ctxt);
    const int32_t count = qv_fn_TEXT_TY_BlobAccessI(proc, t, type, ctxt, wanted, rtxt);
    qv_rx_restore(proc, text);
    qv_rx_restore(proc, replacement);
    return count;
}

int32_t qv_ifn_TEXT_TY_BlobAccessI(qv_process* proc, int32_t t, int32_t type, int32_t ctxt, int32_t wanted,
                                   int32_t rtxt) {
    if (rtxt != 0 && ctxt == 0) {
        qv_print_C_string(proc, "*** rtxt without ctxt ***\n");
        return 1;
    }
    // Fields are set in declaration order from proc to wanted, and the rest take their defaults. A
    // capacity of 0 when t is 0 keeps the loop from running.
    qv_blob_scan s{proc, t, t != 0 ? qv_rx_capacity(proc, t) : 0, type, ctxt, rtxt, wanted};
    if (ctxt != 0) s.into_capacity = qv_rx_capacity(proc, ctxt);
    int32_t previous = 0;
    // The scan stops at the first 0 character, at the text's capacity, or when the output cannot
    // grow.
    for (int32_t i = 0; i < s.capacity && !s.stopped; ++i) {
        const int32_t ch = entry(s, i);
        if (ch == 0) break;
        if (qv_re_is_whitespace(ch))
            scan_whitespace(s, i, ch);
        else
            scan_other(s, ch, previous);
        previous = ch;
    }
    // Appending always leaves room for the terminating 0.
    if (ctxt != 0) qv_rx_write(proc, ctxt, s.p, 0);
    return s.count;
}

// Blob n is counted from 1; for characters, index n is taken directly.
int32_t qv_ifn_TEXT_TY_GetBlob(qv_process* proc, int32_t dst, int32_t t, int32_t n, int32_t type) {
    if (t == 0) return 1;
    if (type == QV_BLOB_CHARACTER)
        qv_fn_TEXT_TY_GetCharacter(proc, dst, t, n);
    else
        qv_fn_TEXT_TY_BlobAccess(proc, t, type, dst, n, 0);
    return dst;
}

int32_t qv_ifn_TEXT_TY_GetCharacter(qv_process* proc, int32_t dst, int32_t t, int32_t i) {
    if (t == 0) return 0;
    if (dst == 0) return 0;
    qv_rx_transmute(proc, dst);
    const qv_rx_unpacked text = qv_rx_unpack_for_now(proc, t);
    const int32_t length = qv_rx_length(proc, t);
    if (i < 1 || i > length) {
        qv_rx_write(proc, dst, 0, 0);
    } else if (qv_rx_capacity(proc, dst) >= 2 || qv_rx_set_capacity(proc, dst, 2) != 0) {
        qv_rx_write(proc, dst, 0, qv_rx_read(proc, t, i - 1));
        qv_rx_write(proc, dst, 1, 0);
    }
    qv_rx_restore(proc, text);
    return dst;
}

int32_t qv_ifn_TEXT_TY_ReplaceBlob(qv_process* proc, int32_t type, int32_t t, int32_t n, int32_t r) {
    qv_rx_transmute(proc, t);
    const qv_rx_unpacked replacement = qv_rx_unpack_for_now(proc, r);
    if (type == QV_BLOB_CHARACTER) {
        const int32_t length = qv_rx_length(proc, t);
        const int32_t r_length = qv_rx_length(proc, r);
        if (n >= 1 && n <= length) {
            // A one-character replacement overwrites the character in place. Otherwise a new text
            // is assembled, for example "abc" with n = 2 and "XY" gives total 4 and "aXYc", while
            // an empty replacement gives "ac".
            if (r_length == 1) {
                qv_rx_write(proc, t, n - 1, qv_rx_read(proc, r, 0));
            } else {
                const int32_t m = qv_rx_new_text(proc);
                qv_rx_transmute(proc, m);
                const int32_t total = length - 1 + r_length;
                if (qv_rx_set_capacity(proc, m, total + 1) != 0) {
                    int32_t k = 0;
                    for (int32_t i = 0; i < n - 1; ++i) qv_rx_write(proc, m, k++, qv_rx_read(proc, t, i));
                    for (int32_t i = 0; i < r_length; ++i) qv_rx_write(proc, m, k++, qv_rx_read(proc, r, i));
                    for (int32_t i = n; i < length; ++i) qv_rx_write(proc, m, k++, qv_rx_read(proc, t, i));
                    qv_rx_write(proc, m, k, 0);
                    qv_rx_copy(proc, t, m);
                }
                qv_rx_free(proc, m);
            }
        }
    } else {
        // Rebuilds into a fresh text and copies it back. If blob n does not exist, every character
        // passes, so t comes out unchanged.
        const int32_t m = qv_rx_new_text(proc);
        qv_fn_TEXT_TY_BlobAccess(proc, t, type, m, n, r);
        qv_rx_copy(proc, t, m);
        qv_rx_free(proc, m);
    }
    qv_rx_restore(proc, replacement);
    return 1;
}

int32_t qv_ifn_TEXT_TY_Concatenate(qv_process* proc, int32_t dst, int32_t src, int32_t type, int32_t ref) {
    if (dst == 0 || src == 0) return dst;
    qv_rx_transmute(proc, dst);
    const qv_rx_unpacked from = qv_rx_unpack_for_now(proc, src);
    const int32_t result = qv_fn_TEXT_TY_ConcatenateI(proc, dst, src, type, ref);
    qv_rx_restore(proc, from);
    return result;
}

int32_t qv_ifn_TEXT_TY_ConcatenateI(qv_process* proc, int32_t dst, int32_t src, int32_t type, int32_t ref) {
    if (dst == 0) return 0;
    if (src == 0) return dst;
    switch (type) {
        case 0:
        case QV_BLOB_CHARACTER: {
            const int32_t pos = qv_rx_length(proc, dst);
            const int32_t length = qv_rx_length(proc, src);
            // Room for both texts plus the terminator: "ab" + "cd" needs capacity 5. If that
            // capacity cannot be set, dst is returned unchanged.
            if (qv_rx_set_capacity(proc, dst, pos + length + 1) == 0) return dst;
            for (int32_t i = 0; i < length; ++i) qv_rx_write(proc, dst, pos + i, qv_rx_read(proc, src, i));
            qv_rx_write(proc, dst, pos + length, 0);
            return dst;
        }
        case QV_BLOB_REGEXP:
            // The replacement syntax reads the text searched from its fourth argument.
            return qv_fn_TEXT_TY_RE_Concatenate(proc, dst, src, type, ref);
        // Any other blob type prints the message and answers 0 instead of dst.
        default: qv_print_C_string(proc, "*** TEXT_TY_Concatenate used on impossible blob type ***\n"); return 0;
    }
}
