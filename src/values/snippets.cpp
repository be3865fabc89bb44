// Snippets: stretches of words of the player's command, printed, matched against
// topics and spliced; and texts used as parsing routines that match the command
// word by word.
//
// The command: `command_line` holds the character count in word 0 and the
// characters from byte 4; `command_words` holds the word count in word 0 and, for
// word w, its length at entry 3w - 1 and its first character's byte offset in the
// line at entry 3w.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "values/text_values.h"

namespace {

constexpr int32_t kLine = qv_addr::command_line;
constexpr int32_t kWords = qv_addr::command_words;
constexpr int32_t kReply = qv_addr::reply_line;
constexpr int32_t kLineLimit = 120;  // byte offsets of the line that splicing fills
constexpr int32_t kFirstCharacter = 4;

// Word w's fields, per the layout of command_words above.
int32_t qv_word_count(qv_process* proc) { return qv_read_word(proc, kWords, 0); }
int32_t qv_word_offset(qv_process* proc, int32_t w) { return qv_read_word(proc, kWords, 3 * w); }
int32_t qv_word_length(qv_process* proc, int32_t w) { return qv_read_word(proc, kWords, 3 * w - 1); }

// Topics are accepted only as routine ids in this range.
bool qv_is_routine_id(int32_t v) { return v >= QV_FIRST_ROUTINE && v <= QV_LAST_ROUTINE; }

}  // namespace

// A snippet is 100 times its first word plus its word count: 203 is words 2 to 4. Printing copies
// the typed bytes from the first word's start to the last word's end, so the spacing between them
// is as typed. Snippet 100, with no words, prints nothing and returns 0; other invalid snippets
// raise a run-time problem.
int32_t qv_ifn_PrintSnippet(qv_process* proc, int32_t snippet) {
    const int32_t first = snippet / 100;
    const int32_t count = snippet % 100;
    if (snippet == 100) return 0;
    const int32_t last = first + count - 1;
    if (first < 1 || count < 1 || last > qv_word_count(proc)) {
        qv_fn_RunTimeProblem(proc, qv_problem::snippet_say_invalid, first, last);
        return 1;
    }
    const int32_t from = qv_word_offset(proc, first);
    const int32_t to = qv_word_offset(proc, last) + qv_word_length(proc, last);
    for (int32_t at = from; at < to; ++at) qv_print_char(proc, qv_read_byte(proc, kLine + at));
    return 1;
}

// Replaces the snippet's words with the text, keeping the words after it. Example: five words and
// snippet 203 give end 5 and rest 501, so the text is followed by a space and word 5. The line is
// then retokenised and the command snippet reset to cover every word.
int32_t qv_ifn_SpliceSnippet(qv_process* proc, int32_t snippet, int32_t text) {
    const int32_t first = snippet / 100;
    const int32_t end = first + snippet % 100;
    if (snippet == 100) return 1;
    if (end - 1 < first || first < 1) {
        qv_fn_RunTimeProblem(proc, qv_problem::snippet_splice_invalid, first, end - 1);
        return 1;
    }
    // Saved on the stack and pulled back in reverse order once the splice is done.
    qv_push(proc, qv_read_variable(proc, qv_var::paragraph_printed));
    qv_push(proc, qv_read_variable(proc, qv_var::paragraph_flags));

    const int32_t words = qv_word_count(proc);
    int32_t at;
    if (first <= words) {
        at = qv_word_offset(proc, first);
    } else {
        // The snippet starts past the last word: the text is added after the command,
        // one space after its last character.
        at = kFirstCharacter + qv_read_word(proc, kLine, 0);
        // No space is added when the line is empty, nor at or past the limit.
        if (at > kFirstCharacter && at < kLineLimit) qv_write_byte(proc, kLine + at++, ' ');
    }
    if (at < kFirstCharacter) at = kFirstCharacter;
    // 0 when no words follow the snippet.
    const int32_t rest = end <= words ? 100 * end + (words - end + 1) : 0;

    qv_write_word(proc, kReply, 0, kLineLimit);
    const int32_t printed =
        qv_fn_VM_PrintToBuffer(proc, kReply, kLineLimit, qv_id_SpliceSnippet__TextPrinter, text, rest);
    // Copying stops at the line limit, so a long text is cut short; the bytes from the end of the
    // copy up to the limit are then filled with spaces.
    for (int32_t i = 0; i < printed && at < kLineLimit; ++i, ++at)
        qv_write_byte(proc, kLine + at, qv_read_byte(proc, kReply + kFirstCharacter + i));
    if (at > kLineLimit) at = kLineLimit;
    qv_write_word(proc, kLine, 0, at - kFirstCharacter);
    for (int32_t fill = at; fill < kLineLimit; ++fill) qv_write_byte(proc, kLine + fill, ' ');

    qv_fn_VM_Tokenise(proc, kLine, kWords);
    qv_write_variable(proc, qv_var::command_snippet, 100 + qv_word_count(proc));

    qv_write_variable(proc, qv_var::paragraph_flags, qv_pull(proc));
    qv_write_variable(proc, qv_var::paragraph_printed, qv_pull(proc));
    return 1;
}

// Prints the text and, if any words follow the snippet, a space and those words.
int32_t qv_ifn_SpliceSnippet__TextPrinter(qv_process* proc, int32_t text, int32_t snippet) {
    qv_fn_TEXT_TY_Say(proc, text);
    if (snippet != 0) {
        qv_print_char(proc, ' ');
        qv_fn_PrintSnippet(proc, snippet);
    }
    return 1;
}

// Tries the topic at each start word of the snippet in turn; the routine answers -1 for no match
// and leaves word_cursor after the words it took. The result is the matched words as a snippet: a
// match at word 3 ending with the cursor at 5 gives 302.
int32_t qv_ifn_SnippetIncludes(qv_process* proc, int32_t topic, int32_t snippet) {
    const int32_t first = snippet / 100;
    const int32_t last = first + snippet % 100 - 1;
    if (last < first || first < 1) {
        if (snippet == 100) return 0;
        qv_fn_RunTimeProblem(proc, qv_problem::snippet_match_invalid, first, last);
        return 1;
    }
    if (!qv_is_routine_id(topic)) return 0;
    for (int32_t i = first; i <= last; ++i) {
        if (qv_call_2(proc, topic, i, 0) != -1) return 100 * i + (qv_read_variable(proc, qv_var::word_cursor) - i);
    }
    return 0;
}

int32_t qv_ifn_SnippetMatches(qv_process* proc, int32_t snippet, int32_t topic) {
    // word_cursor is reset even when the topic is 0.
    qv_write_variable(proc, qv_var::word_cursor, 1);
    if (topic == 0) return 0;
    if (!qv_is_routine_id(topic)) {
        qv_fn_RunTimeProblem(proc, qv_problem::not_a_topic);
        return 0;
    }
    // The routine receives the first word and the word count.
    return qv_call_2(proc, topic, snippet / 100, snippet % 100) != -1 ? 1 : 0;
}

// Lets a text act as a parsing routine: -1 for no match, 0 for a match. Word 0 is read before the
// transmute so the text's format can be put back afterwards.
int32_t qv_ifn_TEXT_TY_ROGPR(qv_process* proc, int32_t text) {
    if (text == 0) return -1;
    const int32_t format = qv_read_word(proc, text, 0);
    const int32_t old = qv_fn_TEXT_TY_Temporarily_Transmute(proc, text);
    const int32_t result = qv_fn_TEXT_TY_ROGPRI(proc, text);
    qv_fn_TEXT_TY_Untransmute(proc, text, old, format);
    return result;
}

// Each word of the text must match the next command word in full, letter by letter, with either
// case of each letter accepted; tab, space, newline and 0 separate words. The pass at i ==
// capacity supplies a final 0 so the last word is checked. A text with no words takes no command
// word and so answers -1.
int32_t qv_ifn_TEXT_TY_ROGPRI(qv_process* proc, int32_t text) {
    const int32_t start = qv_read_variable(proc, qv_var::word_cursor);
    const int32_t capacity = qv_fn_BlkValueLBCapacity(proc, text);
    bool at_boundary = true;
    int32_t address = 0;
    int32_t length = 0;
    int32_t matched = 0;
    for (int32_t i = 0; i <= capacity; ++i) {
        const int32_t ch = i == capacity ? 0 : qv_fn_BlkValueRead(proc, text, i, 0);
        if (ch == 9 || ch == 32 || ch == 10 || ch == 0) {
            if (at_boundary) continue;
            at_boundary = true;
            // The text word must cover the whole typed word: matched must equal its length.
            if (matched != length) return -1;
            if (ch == 0) break;
            continue;
        }
        if (at_boundary) {
            at_boundary = false;
            // Takes the next command word, advancing word_cursor past it.
            if (qv_fn_NextWordStopped(proc) == -1) return -1;
            const int32_t w = qv_read_variable(proc, qv_var::word_cursor) - 1;
            address = kLine + qv_word_offset(proc, w);
            length = qv_word_length(proc, w);
            matched = 0;
        }
        const int32_t typed = qv_read_byte(proc, address + matched);
        if (typed != ch && typed != qv_fn_TEXT_TY_RevCase(proc, ch)) return -1;
        ++matched;
    }
    return qv_read_variable(proc, qv_var::word_cursor) == start ? -1 : 0;
}
