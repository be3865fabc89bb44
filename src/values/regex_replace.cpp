// Searching texts: the match test, the match count and replacement of every
// match, for patterns and plain search texts; the replacement syntax; the match
// texts kept after a search; and the word-by-word replacement of plain texts.
#include "qv_names.h"
#include "io/print.h"
#include "values/regex_nodes.h"
#include "values/regex_text.h"
#include "values/text_values.h"
#include "runtime/problems.h"

namespace {

// Only traced searches stop at this many matches; with the trace level at 0 the loop in
// qv_ifn_TEXT_TY_Replace_REI runs until the pattern stops matching.
constexpr int32_t kTracedMatchLimit = 100;

// Word n of the match-text table is the text allocated for group n, or 0 while none has been made;
// qv_ifn_TEXT_TY_RE_CreateMatchVars fills it and the other routines here only read it.
int32_t match_text_slot(qv_process* proc, int32_t n) { return qv_read_word(proc, qv_addr::regex_match_texts, n); }

// qv_rx_char returns 0 for positions outside the text, so a range reaching past the end prints
// zero characters there instead of reading beyond it.
void print_characters(qv_process* proc, int32_t text, int32_t length, int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) qv_print_char(proc, qv_rx_char(proc, text, length, i));
}

// Appends characters from..to-1 of text to the text being built; stops where the
// built text cannot grow (asking each time for twice its length).
void append_stretch(qv_process* proc, int32_t built, int32_t& length, int32_t& capacity, int32_t text,
                    int32_t text_length, int32_t from, int32_t to) {
    // The length is held by reference, so the caller's count advances with each copied character.
    // A stretch cut short leaves the rest of it uncopied, and the caller goes on anyway.
    for (int32_t i = from; i < to; ++i) {
        if (!qv_rx_make_room(proc, built, length, capacity, 2 * length)) return;
        qv_rx_write(proc, built, length++, qv_rx_char(proc, text, text_length, i));
    }
}

// The group positions left by the last parse become texts first; only then, when tracing, are they
// printed from the same positions.
void make_match_texts(qv_process* proc, int32_t text, int32_t trace) {
    qv_fn_TEXT_TY_RE_CreateMatchVars(proc, text);
    if (trace != 0) qv_fn_TEXT_TY_RE_DebugMatchVars(proc, text);
}

}  // namespace

// The error value is a text literal, printed inside the banner, and the run-time problem is raised
// only after the message is out.
void qv_rx_report_error(qv_process* proc, int32_t error) {
    qv_print_C_string(proc, "*** Regular expression error: ");
    qv_print_text_literal(proc, error);
    qv_print_C_string(proc, " ***\n");
    qv_rx_problem(proc, qv_problem::regex_syntax);
}

// When the replacement is a text, the searched text is unpacked for good, because it will be
// overwritten with the result. Otherwise it is unpacked only for this call and put back. The
// pattern and any replacement text are always unpacked only for the call.
int32_t qv_ifn_TEXT_TY_Replace_RE(qv_process* proc, int32_t type, int32_t text, int32_t pattern, int32_t replacement,
                                  int32_t insensitive, int32_t whole) {
    // These start as all zeros, so restoring one that was never unpacked does nothing, because its
    // old value is 0.
    qv_rx_unpacked searched{0, 0, 0};
    if (qv_rx_is_replacement_text(replacement))
        qv_rx_transmute(proc, text);  // it will be rewritten
    else
        searched = qv_rx_unpack_for_now(proc, text);
    const qv_rx_unpacked found = qv_rx_unpack_for_now(proc, pattern);
    qv_rx_unpacked replacing{0, 0, 0};
    if (qv_rx_is_replacement_text(replacement)) replacing = qv_rx_unpack_for_now(proc, replacement);
    // The restores run in the reverse order of the unpacking: replacement, then pattern, then
    // searched text.
    const int32_t result = qv_fn_TEXT_TY_Replace_REI(proc, type, text, pattern, replacement, insensitive, whole);
    qv_rx_restore(proc, replacing);
    qv_rx_restore(proc, found);
    qv_rx_restore(proc, searched);
    return result;
}

// The replacement sets the mode. 0 stops at the first match, 1 counts every match, and a text
// rewrites each match. The result is the match count, 0 when the pattern does not compile or never
// matches, and 1 for an unknown type.
int32_t qv_ifn_TEXT_TY_Replace_REI(qv_process* proc, int32_t type, int32_t text, int32_t pattern, int32_t replacement,
                                   int32_t insensitive, int32_t whole) {
    const int32_t length = qv_rx_length(proc, text);
    // Cleared first, so an error text left by an earlier search is not mistaken for this one.
    qv_write_variable(proc, qv_var::regex_error_text, 0);
    int32_t compiled;
    if (type == QV_BLOB_CHARACTER) {
        compiled = qv_fn_TEXT_TY_CHR_CompileTree(proc, pattern, whole);
    } else if (type == QV_BLOB_REGEXP) {
        compiled = qv_fn_TEXT_TY_RE_CompileTree(proc, pattern, whole);
    } else {
        qv_print_C_string(proc, "*** bad ftxtype ***\n");
        return 1;
    }
    // Any result above the packet limit is an error text. The unsigned cast sends negative results
    // there too: -1 becomes 4294967295.
    if (static_cast<uint32_t>(compiled) > uint32_t(QV_RE_MAX_PACKETS)) {
        qv_write_variable(proc, qv_var::regex_error_text, compiled);
        qv_rx_report_error(proc, compiled);
        return 0;
    }
    const int32_t trace = qv_read_variable(proc, qv_var::regex_trace_level);
    if (trace != 0) {
        qv_fn_TEXT_TY_RE_DebugTree(proc, pattern, 0);
        qv_print_C_string(proc, "(compiled to ");
        qv_print_decimal(proc, compiled);
        qv_print_C_string(proc, " packets)\n");
    }
    // Only patterns of the regexp type keep match texts. These are emptied before searching, so a
    // search that finds nothing leaves no groups from the previous one.
    if (type == QV_BLOB_REGEXP) qv_fn_TEXT_TY_RE_EmptyMatchVars(proc);

    // After each successful parse, the root node holds the match's start in DATA1 and its end in
    // DATA2.
    const int32_t root = qv_re_root();
    int32_t count = 0, next = 0, copied = 0;
    int32_t built = 0, built_length = 0, built_capacity = 0;
    for (;;) {
        // A search that never matches returns here, before any text is built or match text is
        // made. A search that matched earlier simply ends the loop.
        if (qv_fn_TEXT_TY_RE_Parse(proc, pattern, text, next, insensitive) == -1) {
            if (count == 0) return 0;
            break;
        }
        ++count;
        const int32_t start = qv_re_get(proc, root, QV_RE_DATA1);
        const int32_t end = qv_re_get(proc, root, QV_RE_DATA2);
        if (trace != 0) {
            qv_print_C_string(proc, " *** Match ");
            qv_print_decimal(proc, count);
            qv_print_C_string(proc, " found (");
            qv_print_decimal(proc, start);
            qv_print_C_string(proc, ",");
            qv_print_decimal(proc, end);
            qv_print_C_string(proc, "): ");
            if (start == end)
                qv_print_C_string(proc, "<empty>");
            else
                print_characters(proc, text, length, start, end);
            qv_print_C_string(proc, " ***\n");
        }
        // In test mode the loop stops at the first match, so the count returned is 1.
        if (replacement == 0) break;
        if (replacement != 1) {
            // The result text is made only at the first match, so a search with no match allocates
            // nothing.
            if (built == 0) {
                built = qv_rx_new_text(proc);
                qv_rx_transmute(proc, built);
                built_capacity = qv_rx_capacity(proc, built);
            }
            // This copies the unmatched stretch from the end of the last match up to this match's
            // start. The 0 terminator then lets the concatenation find the end, and the searched
            // text is passed so that group escapes can read from it.
            append_stretch(proc, built, built_length, built_capacity, text, length, copied, start);
            qv_rx_write(proc, built, built_length, 0);
            qv_fn_TEXT_TY_Concatenate(proc, built, replacement, type, text);
            // The concatenation may have moved the end and grown the storage, so both are read
            // again rather than kept.
            built_length = qv_rx_length(proc, built);
            built_capacity = qv_rx_capacity(proc, built);
        }
        copied = end;
        // An empty match moves the next search one character on, or the same empty match would be
        // found forever. For an empty match at 3, next becomes 4 while copied stays 3, so
        // character 3 is still copied with the following stretch.
        next = end + (start == end ? 1 : 0);
        if (trace != 0 && count >= kTracedMatchLimit) {
            qv_print_C_string(proc, "(Stopping after 100 matches.)\n");
            break;
        }
    }
    // The tail after the last match is appended. The match texts are made from the searched text
    // before it is overwritten by the copy, because the group positions index into it.
    if (qv_rx_is_replacement_text(replacement)) {
        append_stretch(proc, built, built_length, built_capacity, text, length, copied, length);
        if (type == QV_BLOB_REGEXP) make_match_texts(proc, text, trace);
        qv_rx_write(proc, built, built_length, 0);
        if (text != 0) qv_rx_copy(proc, text, built);
        qv_rx_free(proc, built);
        return count;
    }
    // In test and count modes, the match texts come from the groups of the last match found.
    if (type == QV_BLOB_REGEXP) make_match_texts(proc, text, trace);
    return count;
}

// The text is unpacked for good because it is rewritten. The search text and any replacement text
// are unpacked only for this call and restored in reverse order.
int32_t qv_ifn_TEXT_TY_ReplaceText(qv_process* proc, int32_t type, int32_t text, int32_t find, int32_t replacement) {
    qv_rx_transmute(proc, text);
    const qv_rx_unpacked found = qv_rx_unpack_for_now(proc, find);
    qv_rx_unpacked replacing{0, 0, 0};
    if (qv_rx_is_replacement_text(replacement)) replacing = qv_rx_unpack_for_now(proc, replacement);
    const int32_t result = qv_fn_TEXT_TY_ReplaceTextI(proc, type, text, find, replacement);
    qv_rx_restore(proc, replacing);
    qv_rx_restore(proc, found);
    return result;
}

// Character and regexp types go through the pattern search, case sensitive and not whole. Every
// other type scans for the search text literally and always returns 1.
int32_t qv_ifn_TEXT_TY_ReplaceTextI(qv_process* proc, int32_t type, int32_t text, int32_t find, int32_t replacement) {
    if (type == QV_BLOB_CHARACTER || type == QV_BLOB_REGEXP)
        return qv_fn_TEXT_TY_Replace_RE(proc, type, text, find, replacement, 0, 0);

    // Word by word: a match must end before a separator and, for words (type 2),
    // begin at the start, after white space or after punctuation.
    const int32_t length = qv_rx_length(proc, text);
    const int32_t find_length = qv_rx_length(proc, find);
    const int32_t built = qv_rx_new_text(proc);
    qv_rx_transmute(proc, built);
    int32_t capacity = qv_rx_capacity(proc, built);
    int32_t c = 0;
    int32_t matched = 0;
    bool previous_whitespace = true, previous_punctuation = false;
    // The scan runs one past the end. qv_rx_char gives 0 there, and that 0 reaches the built text
    // as its terminator.
    for (int32_t i = 0; i <= length; ++i) {
        const int32_t ch = qv_rx_char(proc, text, length, i);
        int32_t want = qv_rx_char(proc, find, find_length, matched);
        // For words, the first character of the search text may match only at the start, after
        // white space or after punctuation. -1 never equals a character, so it blocks the match.
        if (type == 2 && matched == 0 && !previous_whitespace && !previous_punctuation) want = -1;
        // The white-space test for this character is saved and takes effect only at the end of the
        // iteration, so the start-of-word test above sees the previous character.
        const bool whitespace_now = qv_re_is_whitespace(ch);
        if (qv_re_is_punctuation(ch)) {
            if (type == 2) want = -1;
            previous_punctuation = true;
        } else {
            previous_punctuation = false;
        }
        // A match completes only when the next character is the end (0), white space or
        // punctuation. So "cat" matches in "a cat." but not in "a cats".
        const int32_t after = qv_rx_char(proc, text, length, i + 1);
        if (ch == want && matched + 1 == find_length &&
            (after == 0 || qv_re_is_whitespace(after) || qv_re_is_punctuation(after))) {
            // The characters already matched were copied as the scan went, so cutting the text at
            // c - matched drops them. For "a cat" with "cat": after "a ca", c is 4 and matched is
            // 2, so the cut at 2 leaves "a " before the replacement goes on.
            qv_rx_write(proc, built, c - matched, 0);
            if (replacement != 0) qv_fn_TEXT_TY_Concatenate(proc, built, replacement, 1, 0);
            c = qv_rx_length(proc, built);
            capacity = qv_rx_capacity(proc, built);
            matched = 0;
        } else {
            // Any character that differs sets matched back to 0, and that character is not tried
            // again as the first character of the search text.
            matched = ch == want ? matched + 1 : 0;
            // When the built text cannot grow, what was built so far replaces the text and the
            // rest of the text is lost.
            if (!qv_rx_make_room(proc, built, c, capacity, 2 * c)) {
                qv_rx_copy(proc, text, built);
                qv_rx_free(proc, built);
                return 1;
            }
            qv_rx_write(proc, built, c++, ch);
        }
        previous_whitespace = whitespace_now;
    }
    qv_rx_copy(proc, text, built);
    qv_rx_free(proc, built);
    return 1;
}

int32_t qv_ifn_TEXT_TY_RE_Concatenate(qv_process* proc, int32_t destination, int32_t replacement, int32_t,
                                      int32_t searched) {
    // A destination that is not a text gives 0. A replacement that is not a text leaves the
    // destination unchanged.
    if (destination == 0 || qv_rx_weak_kind(proc, destination) != qv_kind::text) return 0;
    if (replacement == 0 || qv_rx_weak_kind(proc, replacement) != qv_kind::text) return destination;
    int32_t pos = qv_rx_length(proc, destination);
    int32_t capacity = qv_rx_capacity(proc, destination);
    const int32_t searched_length = qv_rx_length(proc, searched);
    const int32_t length = qv_rx_length(proc, replacement);
    auto at = [&](int32_t i) { return qv_rx_char(proc, replacement, length, i); };
    // Appends one character; false when the destination cannot grow.
    auto append = [&](int32_t ch) {
        // The storage doubles when full. A failed append ends the main loop through room.
        if (!qv_rx_make_room(proc, destination, pos, capacity, 2 * capacity)) return false;
        qv_rx_write(proc, destination, pos++, ch);
        return true;
    };
    bool room = true;
    for (int32_t i = 0; i < length && room; ++i) {
        int32_t ch = at(i);
        // A backslash at the very end of the replacement is kept as it is.
        if (ch != '\\' || i + 1 >= length) {
            room = append(ch);
            continue;
        }
        ch = at(++i);
        if (ch == 'n') {
            room = append(10);
            continue;
        }
        if (ch == 't') {
            room = append(9);
            continue;
        }
        int32_t change = -1;  // 0 lower, 1 upper
        if (ch == 'l' || ch == 'u') {
            change = ch == 'u' ? 1 : 0;
            if (i + 1 >= length) continue;  // nothing left to name a group
            ch = at(++i);
        }
        // Any other escaped character is appended as it is: a doubled backslash gives one, and \lx
        // gives x with its case unchanged.
        if (!qv_re_is_digit(ch)) {
            room = append(ch);
            continue;
        }
        // Only one digit is read, so groups 0 to 9 can be named. A number past the group count
        // inserts nothing.
        const int32_t k = ch - '0';
        if (k >= qv_re_group_count(proc)) continue;
        const int32_t group = qv_re_group_node(proc, k);
        if (group == 0) continue;
        const int32_t from = qv_re_get(proc, group, QV_RE_DATA1);
        const int32_t to = qv_re_get(proc, group, QV_RE_DATA2);
        // A group that did not match (from is -1) or matched an empty stretch inserts nothing.
        if (from == -1 || from >= to) continue;
        for (int32_t j = from; j < to; ++j) {
            int32_t g = qv_rx_char(proc, searched, searched_length, j);
            // Only characters with codes above 64 go through the case change.
            if (change != -1 && g > 64) g = qv_rx_char_to_case(proc, g, change);
            // A group cut short by a full destination does not clear room, so the next append
            // tries to grow the destination again.
            if (!append(g)) break;  // the rest of the replacement goes on
        }
    }
    qv_rx_write(proc, destination, pos, 0);
    return destination;
}

// Every group's previous text is freed and a fresh one is made holding the group's stretch of the
// text. A group with no node, or one that did not match, gets an empty text.
int32_t qv_ifn_TEXT_TY_RE_CreateMatchVars(qv_process* proc, int32_t text) {
    const int32_t length = qv_rx_length(proc, text);
    const int32_t groups = qv_re_group_count(proc);
    for (int32_t n = 0; n < groups; ++n) {
        const int32_t old = match_text_slot(proc, n);
        if (old != 0) qv_rx_free(proc, old);
        const int32_t made = qv_rx_new_text(proc);
        qv_write_word(proc, qv_addr::regex_match_texts, n, made);
        qv_rx_transmute(proc, made);
        int32_t capacity = qv_rx_capacity(proc, made);
        const int32_t group = qv_re_group_node(proc, n);
        const int32_t from = group != 0 ? qv_re_get(proc, group, QV_RE_DATA1) : -1;
        const int32_t to = group != 0 ? qv_re_get(proc, group, QV_RE_DATA2) : -1;
        int32_t copied = 0;
        if (from >= 0) {
            for (int32_t i = from; i < to; ++i) {
                // The size requested is twice the characters copied so far. A failed request ends
                // the copy early, and the text is still terminated below.
                if (!qv_rx_make_room(proc, made, copied, capacity, 2 * copied)) break;
                qv_rx_write(proc, made, copied++, qv_rx_char(proc, text, length, i));
            }
        }
        qv_rx_write(proc, made, copied, 0);
    }
    return 1;
}

// Each existing match text is cut to empty by a 0 at position 0. Its storage is kept for the next
// search to free.
int32_t qv_ifn_TEXT_TY_RE_EmptyMatchVars(qv_process* proc) {
    const int32_t groups = qv_re_group_count(proc);
    for (int32_t n = 0; n < groups; ++n) {
        const int32_t t = match_text_slot(proc, n);
        if (t != 0) qv_rx_write(proc, t, 0, 0);
    }
    return 1;
}

// The result is group n's match text. Any group number outside the slots or past the stored group
// count gives the empty text value, and so does a group with no node or one whose start is
// negative because it did not match.
int32_t qv_ifn_TEXT_TY_RE_GetMatchVar(qv_process* proc, int32_t n) {
    if (n < 0 || n >= QV_RE_GROUP_SLOTS || n >= qv_read_word(proc, qv_addr::regex_match_nodes, QV_RE_GROUP_COUNT_WORD))
        return qv_addr::empty_text_value;
    const int32_t group = qv_re_group_node(proc, n);
    if (group == 0 || qv_re_get(proc, group, QV_RE_DATA1) < 0) return qv_addr::empty_text_value;
    // A group that matched but has no allocated text prints a message and still yields the empty
    // text value.
    const int32_t t = match_text_slot(proc, n);
    if (t != 0) return t;
    qv_print_C_string(proc, "*** ");
    qv_print_decimal(proc, n);
    qv_print_C_string(proc, " unallocated! ***\n");
    return qv_addr::empty_text_value;
}

int32_t qv_ifn_TEXT_TY_MV_End(qv_process* proc, int32_t n, int32_t end) {
    // Only groups 0 to 9 have a node; any other number has no position.
    if (n < 0 || n >= QV_RE_GROUP_SLOTS) return -1;
    const int32_t group = qv_re_group_node(proc, n);
    if (group == 0) return -1;
    // A nonzero end asks for the group's end (DATA2), and zero asks for its start (DATA1).
    return qv_re_get(proc, group, end != 0 ? QV_RE_DATA2 : QV_RE_DATA1);
}
