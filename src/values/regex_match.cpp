// The matcher: walks a compiled tree over a text from a start position, node by
// node, and on a failure rewinds to the nearest earlier quantifier or disjunction
// that has an untried alternative. Where each group matched is kept in the nodes.
#include "qv_names.h"
#include "io/print.h"
#include "values/regex_nodes.h"
#include "values/regex_text.h"

namespace {

// Rewinds allowed for one start position. Parse resets the counter before each start position.
// Once the counter has reached this number, every further rewind fails. OVERFLOW is printed only
// on the rewind that finds the counter exactly at the limit.
constexpr int32_t kRewindBudget = 10000;

// State shared by one matching attempt. The lengths and the trace level are read once, when the
// matcher is made. internal_error is checked after every recursive walk, so that an abandoned
// attempt unwinds at once and is not rewound.
struct qv_re_matcher {
    qv_process* proc;
    int32_t pattern;
    int32_t pattern_length;
    int32_t text;
    int32_t text_length;
    // Nonzero turns on the trace lines printed throughout the matcher.
    int32_t trace;
    bool internal_error;  // the tree cannot be matched: the attempt is abandoned
};

qv_re_matcher new_matcher(qv_process* proc, int32_t pattern, int32_t text) {
    return {proc,
            pattern,
            qv_rx_length(proc, pattern),
            text,
            qv_rx_length(proc, text),
            qv_read_variable(proc, qv_var::regex_trace_level),
            false};
}

int32_t get(const qv_re_matcher& m, int32_t node, qv_re_field f) { return qv_re_get(m.proc, node, f); }
void set(const qv_re_matcher& m, int32_t node, qv_re_field f, int32_t v) { qv_re_set(m.proc, node, f, v); }

int32_t text_at(const qv_re_matcher& m, int32_t i) { return qv_rx_char(m.proc, m.text, m.text_length, i); }

// A zero character counts as a separator. match_node passes 0 when pos is at or past the end of
// the range, so the end of the text acts as a separator for word boundaries.
bool is_separator(int32_t c) { return c == 0 || qv_re_is_whitespace(c) || qv_re_is_punctuation(c); }

// Characters below 65 ('A') are never cased, so the case tables are not consulted for them.
bool is_upper(qv_process* proc, int32_t c) { return c >= 65 && qv_rx_char_is_of_case(proc, c, 1); }
bool is_lower(qv_process* proc, int32_t c) { return c >= 65 && qv_rx_char_is_of_case(proc, c, 0); }

// Prints a trace line: the words, a number, and the node with its markers.
void trace_line(const qv_re_matcher& m, const char* words, int32_t n, const char* more, int32_t node) {
    qv_print_C_string(m.proc, words);
    qv_print_decimal(m.proc, n);
    qv_print_C_string(m.proc, more);
    qv_fn_TEXT_TY_RE_DebugNode(m.proc, node, m.pattern, 1);
}

void trace_node(const qv_re_matcher& m, const char* words, int32_t node) {
    qv_print_C_string(m.proc, words);
    qv_fn_TEXT_TY_RE_DebugNode(m.proc, node, m.pattern, 1);
}

// Whether the insensitive comparison forgives source character p against text character t.
bool same_but_for_case(qv_process* proc, int32_t p, int32_t t) {
    // Plain ASCII letters differ by 32 between cases: 'a' (97) is forgiven against 'A' (65) only.
    if (p >= 'a' && p <= 'z') return t == p - 32;
    if (p >= 'A' && p <= 'Z') return t == p + 32;
    // Any other character up to 127 has no other case, so it must match exactly.
    if (p <= 127) return false;
    if (qv_rx_char_is_of_case(proc, p, 0)) return t == qv_rx_char_to_case(proc, p, 1);
    if (qv_rx_char_is_of_case(proc, p, 1)) return t == qv_rx_char_to_case(proc, p, 0);
    return false;
}

// Compares source characters from..to-1 with text characters starting at at. It returns the width
// (to - from) or -1. For example, from 3, to 6 and at 10 compares source 3-5 with text 10-12, and
// returns 3 when all agree. A negative from stands for an empty piece and matches with width 0.
int32_t match_substring(qv_process* proc, int32_t text, int32_t text_length, int32_t at, int32_t source,
                        int32_t source_length, int32_t from, int32_t to, bool insensitive) {
    if (from < 0) return 0;
    for (int32_t i = from; i < to; ++i) {
        const int32_t p = qv_rx_char(proc, source, source_length, i);
        const int32_t t = qv_rx_char(proc, text, text_length, at + i - from);
        if (p != t && !(insensitive && same_but_for_case(proc, p, t))) return -1;
    }
    return to - from;
}

// Whether c qualifies for the escaped class letter x inside a range.
bool in_range_class(qv_process* proc, int32_t c, int32_t x) {
    switch (x) {
        case 'n': return c == 10;
        case 't': return c == 9;
        case 'd': return qv_re_is_digit(c);
        case 'D': return !qv_re_is_digit(c);
        case 's': return qv_re_is_whitespace(c);
        case 'S': return !qv_re_is_whitespace(c);
        case 'p': return qv_re_is_punctuation(c);
        case 'P': return !qv_re_is_punctuation(c);
        // The zero character is not excluded here because in_range rejects it before looking at
        // any class.
        case 'w': return !qv_re_is_whitespace(c) && !qv_re_is_punctuation(c);
        case 'W': return qv_re_is_whitespace(c) || qv_re_is_punctuation(c);
        case 'l': return is_lower(proc, c);
        case 'L': return !is_lower(proc, c);
        case 'u': return is_upper(proc, c);
        case 'U': return !is_upper(proc, c);
        default: return false;  // any other escaped character stands for none
    }
}

// c in its other case, or c when it has none.
int32_t other_case(qv_process* proc, int32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c <= 127) return c;
    if (qv_rx_char_is_of_case(proc, c, 0)) return qv_rx_char_to_case(proc, c, 1);
    if (qv_rx_char_is_of_case(proc, c, 1)) return qv_rx_char_to_case(proc, c, 0);
    return c;
}

// Scans the class body held in pattern characters from..to-1. An escape takes 2 characters, an x-y
// range takes 3, and anything else takes 1. For example, "a-z0" is the range a..z followed by the
// single character '0'.
bool in_range(qv_process* proc, int32_t c, int32_t pattern, int32_t pattern_length, int32_t from, int32_t to,
              bool negated, bool insensitive) {
    // No character (past the end) is never in a class, negated or not, because this test comes
    // before the negation.
    if (c == 0) return false;
    // Negation recurses with negated false, so the zero test above still applies first.
    if (negated) return !in_range(proc, c, pattern, pattern_length, from, to, false, insensitive);
    auto at = [&](int32_t i) { return qv_rx_char(proc, pattern, pattern_length, i); };
    for (int32_t i = from; i < to;) {
        const int32_t x = at(i);
        // A backslash that is the last character of the body falls through and is matched as an
        // ordinary character.
        if (x == '\\' && i + 1 < to) {
            if (in_range_class(proc, c, at(i + 1))) return true;
            i += 2;
        } else if (i + 2 < to && at(i + 1) == '-') {
            const int32_t y = at(i + 2);
            if (x <= c && c <= y) return true;
            if (insensitive) {
                // When matching ignores case, c's reversed case is also tried: 'Q' lies in a-z
                // this way.
                const int32_t r = qv_rx_reverse_case(proc, c);
                if (x <= r && r <= y) return true;
            }
            i += 3;
        } else {
            if (c == x) return true;
            if (insensitive && c >= 65 && other_case(proc, c) == x) return true;
            i += 1;
        }
    }
    return false;
}

// walk and the match_ helpers below call each other recursively, one level of the tree per call.
int32_t walk(qv_re_matcher& m, int32_t from, int32_t to, int32_t node, int32_t modes);

// A branch or group body matched from pos, or -1 (also when pos lies beyond to).
int32_t walk_from(qv_re_matcher& m, int32_t pos, int32_t to, int32_t list, int32_t modes) {
    if (pos > to) return -1;
    return walk(m, pos, to, list, modes);
}

bool match_quantifier(qv_re_matcher& m, int32_t node, int32_t& pos, int32_t to, int32_t modes) {
    qv_process* proc = m.proc;
    // PAR1 is the fewest repetitions, PAR2 the most, PAR3 nonzero means lazy, and DOWN is the
    // repeated body. CONSTRAINT is -1 on a fresh try. Otherwise it holds the repetition count
    // chosen by an earlier rewind.
    const int32_t min = get(m, node, QV_RE_PAR1);
    const int32_t max = get(m, node, QV_RE_PAR2);
    const bool lazy = get(m, node, QV_RE_PAR3) != 0;
    const int32_t body = get(m, node, QV_RE_DOWN);
    const bool body_is_group = body != QV_RE_NONE && get(m, body, QV_RE_TYPE) == QV_RE_SUBEXP;
    const int32_t constraint = get(m, node, QV_RE_CONSTRAINT);
    if (m.trace) trace_line(m, "Trying quantifier from ", pos, ": ", node);
    set(m, node, QV_RE_DATA1, pos);
    // The group's markers are cached in CACHE1/CACHE2. They start at -1 so that zero repetitions
    // leave the group reporting no match.
    if (body_is_group) {
        set(m, body, QV_RE_CACHE1, -1);
        set(m, body, QV_RE_CACHE2, -1);
    }
    // After each successful repetition the group's span is saved. A later failing repetition runs
    // in repeating mode, so it does not clear the group's DATA. The saved span is put back at the
    // end.
    auto keep_group_markers = [&]() {
        if (!body_is_group) return;
        set(m, body, QV_RE_CACHE1, get(m, body, QV_RE_DATA1));
        set(m, body, QV_RE_CACHE2, get(m, body, QV_RE_DATA2));
    };
    auto trace_rep = [&](int32_t count, int32_t q) {
        if (!m.trace) return;
        qv_print_C_string(proc, "Trying quant rep ");
        qv_print_decimal(proc, count + 1);
        trace_line(m, " at ", q, ": ", node);
    };
    int32_t count = 0;
    int32_t q = pos;
    // One more repetition of the body from q. The last one is a match of nothing by
    // a body that may repeat for ever, after a first repetition: it would repeat so.
    enum class Rep { matched, last, no_match, error };
    auto repeat_once = [&]() {
        // The body is walked in repeating mode, so failures inside it do not clear group markers.
        // The quantifier decides about those itself.
        const int32_t r = walk(m, q, to, body, modes | QV_RE_MODE_REPEATING);
        if (m.internal_error) return Rep::error;
        if (r == -1) return Rep::no_match;
        keep_group_markers();
        // A last repetition is still counted and its width added. It only stops further
        // repetitions.
        const bool last = r == 0 && max == QV_RE_UNBOUNDED && count > 0;
        q += r;
        ++count;
        return last ? Rep::last : Rep::matched;
    };
    bool failed = false;
    if (!lazy) {
        // A greedy quantifier repeats as often as it can up to max. After a rewind it repeats only
        // up to the count that the rewind chose.
        const int32_t limit = constraint >= 0 ? constraint : max;
        while (count < limit) {
            trace_rep(count, q);
            if (q > to) break;
            const Rep rep = repeat_once();
            if (rep == Rep::error) return false;
            if (rep != Rep::matched) break;
        }
        // Stopping early is a failure only when fewer than min repetitions matched.
        failed = count < min;
    } else {
        // A lazy quantifier tries the fewest repetitions: min on a fresh try, or the larger count
        // chosen by a rewind.
        const int32_t limit = constraint > min ? constraint : min;
        // At or past the end of the range a lazy quantifier makes no repetitions at all. It then
        // fails unless its limit is 0.
        if (pos < to) {
            while (count < max && count < limit) {
                trace_rep(count, q);
                const Rep rep = repeat_once();
                if (rep == Rep::error) return false;
                if (rep == Rep::no_match) {
                    failed = true;
                    break;
                }
                if (rep == Rep::last || q >= to) break;
            }
        }
        failed = failed || count < limit || count > max;
    }
    const bool repeating = (modes & QV_RE_MODE_REPEATING) != 0;
    if (failed) {
        // Groups in the body are cleared unless an outer quantifier is repeating. In that case the
        // outer quantifier manages them.
        if (!repeating) qv_fn_TEXT_TY_RE_FailSubexpressions(proc, body, 0);
        if (m.trace) trace_line(m, "Failed quant reps ", count, ": ", node);
        pos = get(m, node, QV_RE_DATA1);
        return false;
    }
    // DATA2 is the count a rewind should try next, or -1 when nothing is left. For a greedy
    // quantifier with min 0 that matched 3 times, DATA2 is 2. A rewind sets CONSTRAINT to 2 and
    // the retry stops at 2. After 0 repetitions DATA2 is -1. For a lazy quantifier with min 1 and
    // max 3, 1 repetition gives DATA2 2.
    if (!lazy)
        set(m, node, QV_RE_DATA2, count > min ? count - 1 : -1);
    else
        set(m, node, QV_RE_DATA2, count < max ? count + 1 : -1);
    // With no repetitions, the body's groups must report no match.
    if (count == 0 && !repeating) qv_fn_TEXT_TY_RE_FailSubexpressions(proc, body, 0);
    // The group reports the span of its last successful repetition.
    if (body_is_group) {
        set(m, body, QV_RE_DATA1, get(m, body, QV_RE_CACHE1));
        set(m, body, QV_RE_DATA2, get(m, body, QV_RE_CACHE2));
    }
    pos = q;
    if (m.trace) trace_line(m, "Successful quant reps ", count, ": ", node);
    return true;
}

// The choices hang from DOWN and carry their number in PAR1. CONSTRAINT holds the highest number
// already tried, and choices up to it are skipped. Take three choices numbered 1 to 3. If choice 1
// matched, DATA2 is 1, a rewind sets CONSTRAINT to 1, and the retry starts with choice 2.
bool match_disjunction(qv_re_matcher& m, int32_t node, int32_t& pos, int32_t to, int32_t modes) {
    if (m.trace) trace_line(m, "Trying disjunction from ", pos, ": ", node);
    const int32_t constraint = get(m, node, QV_RE_CONSTRAINT);
    for (int32_t choice = get(m, node, QV_RE_DOWN); choice != QV_RE_NONE; choice = get(m, choice, QV_RE_NEXT)) {
        const int32_t number = get(m, choice, QV_RE_PAR1);
        if (constraint != -1 && number <= constraint) continue;
        if (m.trace) trace_line(m, "Trying choice at ", pos, ": ", choice);
        const int32_t r = walk_from(m, pos, to, get(m, choice, QV_RE_DOWN), modes);
        if (m.internal_error) return false;
        if (r != -1) {
            set(m, node, QV_RE_DATA1, pos);
            set(m, node, QV_RE_DATA2, number);
            pos += r;
            if (m.trace) trace_line(m, "Choice worked with width ", r, ": ", choice);
            return true;
        }
        // A failed choice's groups are cleared unless an outer quantifier is repeating.
        if ((modes & QV_RE_MODE_REPEATING) == 0)
            qv_fn_TEXT_TY_RE_FailSubexpressions(m.proc, get(m, choice, QV_RE_DOWN), 0);
    }
    if (m.trace) trace_line(m, "Failed disjunction from ", pos, ": ", node);
    set(m, node, QV_RE_DATA1, pos);
    set(m, node, QV_RE_DATA2, -1);
    return false;
}

bool match_group(qv_re_matcher& m, int32_t node, int32_t& pos, int32_t to, int32_t modes) {
    // For lookarounds PAR3 is the lookbehind width (0 for a lookahead). For other groups it is the
    // case setting.
    const int32_t kind = get(m, node, QV_RE_PAR2);
    const int32_t sensitivity = get(m, node, QV_RE_PAR3);
    const int32_t body = get(m, node, QV_RE_DOWN);
    int32_t r;
    if (kind == QV_RE_LOOK || kind == QV_RE_NEGATED_LOOK) {
        // For example, pos 5 with width 2 walks the body from 3. Any starting point before the
        // text fails.
        const int32_t s = pos - sensitivity;  // back by the lookbehind's width
        r = (s < 0 || s > to) ? -1 : walk(m, s, to, body, modes);
    } else {
        int32_t inner = modes;
        // A value of 1 forces case-sensitive matching inside the group, 2 forces insensitive
        // matching, and any other value inherits the current modes. The change applies only to the
        // body.
        if (sensitivity == 1) inner &= ~QV_RE_MODE_INSENSITIVE;
        if (sensitivity == 2) inner |= QV_RE_MODE_INSENSITIVE;
        r = walk_from(m, pos, to, body, inner);
    }
    if (m.internal_error) return false;
    // These kinds consume their width and record the span. A possessive group consumes just as a
    // capturing one does. Rewind scans pass over it, so its inner alternatives are never retried.
    if (r != -1 && (kind == QV_RE_CAPTURING || kind == QV_RE_UNCOLLECTING || kind == QV_RE_POSSESSIVE)) {
        set(m, node, QV_RE_DATA1, pos);
        set(m, node, QV_RE_DATA2, pos + r);
        pos += r;
        return true;
    }
    // A lookaround that succeeds records its span but leaves pos unchanged, so it consumes
    // nothing.
    if (r != -1 && kind == QV_RE_LOOK) {
        set(m, node, QV_RE_DATA1, pos);
        set(m, node, QV_RE_DATA2, pos + r);
        return true;
    }
    // A negated lookaround succeeds when its body fails. Markers inside it are cleared because
    // nothing there matched.
    if (r == -1 && kind == QV_RE_NEGATED_LOOK) {
        qv_fn_TEXT_TY_RE_FailSubexpressions(m.proc, node, 1);
        return true;
    }
    // A failed group reports no match, unless an outer quantifier is repeating and keeps its own
    // cached copy.
    if ((modes & QV_RE_MODE_REPEATING) == 0) {
        set(m, node, QV_RE_DATA1, -1);
        set(m, node, QV_RE_DATA2, -1);
    }
    if (kind == QV_RE_NEGATED_LOOK) qv_fn_TEXT_TY_RE_FailSubexpressions(m.proc, node, 1);
    return false;
}

bool match_conditional(qv_re_matcher& m, int32_t node, int32_t& pos, int32_t to, int32_t modes) {
    qv_process* proc = m.proc;
    if (m.trace) trace_line(m, "Trying conditional from ", pos, ": ", node);
    int32_t condition = QV_RE_NONE, then = QV_RE_NONE, otherwise = QV_RE_NONE;
    // The clauses are found by type among the children, whatever their order.
    for (int32_t x = get(m, node, QV_RE_DOWN); x != QV_RE_NONE; x = get(m, x, QV_RE_NEXT)) {
        const int32_t type = get(m, x, QV_RE_TYPE);
        if (type == QV_RE_CONDITION) condition = x;
        if (type == QV_RE_THEN) then = x;
        if (type == QV_RE_ELSE) otherwise = x;
    }
    // A conditional without a condition or a then clause cannot be matched, so the whole attempt
    // is abandoned.
    if (condition == QV_RE_NONE || then == QV_RE_NONE) {
        m.internal_error = true;
        return false;
    }
    // A PAR1 of 1 or more names a group number. The condition holds when that group is in the
    // table and has a recorded start. Otherwise the condition subtree is walked like a lookahead:
    // its width is ignored and pos is not moved.
    const int32_t tested = get(m, node, QV_RE_PAR1);
    bool holds;
    if (tested >= 1) {
        holds = tested < qv_re_group_count(proc) && qv_re_group_node(proc, tested) != 0 &&
                get(m, qv_re_group_node(proc, tested), QV_RE_DATA1) >= 0;
    } else {
        holds = pos <= to && walk(m, pos, to, get(m, condition, QV_RE_DOWN), modes) != -1;
        if (m.internal_error) return false;
    }
    if (m.trace) {
        qv_print_C_string(proc, "Condition found to be ");
        qv_print_decimal(proc, holds ? 1 : 0);
        qv_print_C_string(proc, "\n");
    }
    int32_t r;
    if (holds) {
        r = walk(m, pos, to, get(m, then, QV_RE_DOWN), modes);
    } else if (otherwise == QV_RE_NONE) {
        // A false condition with no else clause succeeds and consumes nothing.
        return true;
    } else {
        r = walk_from(m, pos, to, get(m, otherwise, QV_RE_DOWN), modes);
    }
    if (m.internal_error || r == -1) return false;
    pos += r;
    return true;
}

// Matches one node at pos; on success pos (and, for SENSITIVITY, modes) move on.
bool match_node(qv_re_matcher& m, int32_t node, int32_t& pos, int32_t to, int32_t& modes) {
    qv_process* proc = m.proc;
    // Past the end of the range c is 0, which no single-character class accepts.
    const int32_t c = pos < to ? text_at(m, pos) : 0;
    const bool insensitive = (modes & QV_RE_MODE_INSENSITIVE) != 0;
    bool ok = false;
    switch (get(m, node, QV_RE_TYPE)) {
        // modes is walk's own variable, so the new case setting holds for the rest of this
        // sequence.
        case QV_RE_SENSITIVITY:
            if (get(m, node, QV_RE_PAR1) != 0)
                modes |= QV_RE_MODE_INSENSITIVE;
            else
                modes &= ~QV_RE_MODE_INSENSITIVE;
            return true;
        case QV_RE_ALWAYS: return true;
        // Condition, then and else clauses are matched only through match_conditional. Met
        // directly, they fail.
        case QV_RE_NEVER:
        case QV_RE_NOTHING:
        case QV_RE_CONDITION:
        case QV_RE_THEN:
        case QV_RE_ELSE: return false;
        case QV_RE_START: return pos == 0;
        // pos can exceed to inside a lookbehind or repetition, so the test uses >= rather than
        // equality.
        case QV_RE_END: return pos >= to;
        case QV_RE_BOUNDARY:
        case QV_RE_NONBOUNDARY: {
            const bool here = is_separator(c);
            const bool before = pos == 0 || is_separator(text_at(m, pos - 1));
            // There is a boundary where the separator status of the character before pos differs
            // from the one at pos. The start of the text counts as a separator. In "a b", pos 0 is
            // a boundary and pos 1 is one too.
            return (here != before) == (get(m, node, QV_RE_TYPE) == QV_RE_BOUNDARY);
        }
        case QV_RE_LITERAL: {
            const int32_t from = get(m, node, QV_RE_PAR1), to_ = get(m, node, QV_RE_PAR2);
            // A literal with no characters matches the empty string.
            if (from < 0) return true;
            if (match_substring(proc, m.text, m.text_length, pos, m.pattern, m.pattern_length, from, to_,
                                insensitive) == -1)
                return false;
            pos += to_ - from;
            return true;
        }
        case QV_RE_VARIABLE: {
            const int32_t n = get(m, node, QV_RE_PAR1);
            // A back-reference to a group outside the table, or to one that has not matched,
            // fails. It does not match the empty string.
            if (n < 0 || n >= QV_RE_GROUP_SLOTS) return false;
            const int32_t group = qv_re_group_node(proc, n);
            if (group == 0) return false;
            const int32_t from = get(m, group, QV_RE_DATA1), to_ = get(m, group, QV_RE_DATA2);
            if (from < 0) return false;
            // The group's earlier span of the text is compared with the text at pos.
            if (match_substring(proc, m.text, m.text_length, pos, m.text, m.text_length, from, to_, insensitive) == -1)
                return false;
            pos += to_ - from;
            return true;
        }
        case QV_RE_NEWLINE: ok = c == 10; break;
        case QV_RE_TAB: ok = c == 9; break;
        case QV_RE_DIGIT: ok = qv_re_is_digit(c); break;
        // The negated classes demand a real character, so they never match past the end.
        case QV_RE_NONDIGIT: ok = c != 0 && !qv_re_is_digit(c); break;
        case QV_RE_WHITESPACE: ok = qv_re_is_whitespace(c); break;
        case QV_RE_NONWHITESPACE: ok = c != 0 && !qv_re_is_whitespace(c); break;
        case QV_RE_PUNCTUATION: ok = qv_re_is_punctuation(c); break;
        case QV_RE_NONPUNCTUATION: ok = c != 0 && !qv_re_is_punctuation(c); break;
        case QV_RE_WORD: ok = c != 0 && !qv_re_is_whitespace(c) && !qv_re_is_punctuation(c); break;
        case QV_RE_NONWORD: ok = qv_re_is_whitespace(c) || qv_re_is_punctuation(c); break;
        case QV_RE_ANYTHING: ok = c != 0; break;
        case QV_RE_UCASE: ok = is_upper(proc, c); break;
        case QV_RE_NONUCASE: ok = c != 0 && !is_upper(proc, c); break;
        case QV_RE_LCASE: ok = is_lower(proc, c); break;
        case QV_RE_NONLCASE: ok = c != 0 && !is_lower(proc, c); break;
        case QV_RE_RANGE:
            ok = in_range(proc, c, m.pattern, m.pattern_length, get(m, node, QV_RE_PAR1), get(m, node, QV_RE_PAR2),
                          get(m, node, QV_RE_PAR3) == 1, insensitive);
            break;
        case QV_RE_IF: return match_conditional(m, node, pos, to, modes);
        case QV_RE_QUANTIFIER: return match_quantifier(m, node, pos, to, modes);
        case QV_RE_DISJUNCTION: return match_disjunction(m, node, pos, to, modes);
        case QV_RE_SUBEXP: return match_group(m, node, pos, to, modes);
        default:
            // A CHOICE outside a disjunction, or a node of no known type: the tree
            // is not one the compiler makes.
            m.internal_error = true;
            return false;
    }
    // Each single-character class consumes exactly one character.
    if (ok) pos += 1;
    return ok;
}

// Lookarounds and possessive groups are passed over by the rewind scan, so no alternative inside
// them is ever retried. SeekBacktrack applies the same rule.
bool is_passed_over(const qv_re_matcher& m, int32_t node) {
    if (get(m, node, QV_RE_TYPE) != QV_RE_SUBEXP) return false;
    const int32_t kind = get(m, node, QV_RE_PAR2);
    return kind == QV_RE_LOOK || kind == QV_RE_NEGATED_LOOK || kind == QV_RE_POSSESSIVE;
}

// After node f failed at pos: finds the point to rewind to and resumes there
// (node, pos and modes updated); false when there is none.
bool rewind(qv_re_matcher& m, int32_t& node, int32_t& pos, int32_t& modes, int32_t from, int32_t to) {
    qv_process* proc = m.proc;
    const int32_t before = qv_read_variable(proc, qv_var::regex_rewinds);
    // The counter is incremented through an unsigned value, so it wraps instead of overflowing as
    // a signed number.
    qv_write_variable(proc, qv_var::regex_rewinds, static_cast<int32_t>(static_cast<uint32_t>(before) + 1u));
    if (before >= kRewindBudget) {
        if (before == kRewindBudget) {
            qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_BOLD);
            qv_print_C_string(proc, "OVERFLOW\n");
            qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_ROMAN);
        }
        return false;
    }
    const int32_t failed = node;
    if (m.trace) trace_line(m, "Rewind sought from failure at pos ", pos, " with: ", failed);
    int32_t target = QV_RE_NONE;
    // If the failed node is itself a quantifier and some node inside its body still has an untried
    // alternative, it is re-matched from its own start. SeekBacktrack has already set that inner
    // constraint.
    if (get(m, failed, QV_RE_TYPE) == QV_RE_QUANTIFIER &&
        qv_fn_TEXT_TY_RE_SeekBacktrack(proc, get(m, failed, QV_RE_DOWN), m.pattern, 0, to, 0)) {
        target = failed;
    } else {
        // The failed node and its later siblings lose their group markers, unless an outer
        // quantifier is repeating.
        if ((modes & QV_RE_MODE_REPEATING) == 0) qv_fn_TEXT_TY_RE_FailSubexpressions(proc, failed, 0);
        bool grounds = false;
        // The scan walks back over earlier siblings only, at the same level as the failure. The
        // latest earlier sibling with anything left wins.
        for (int32_t p = get(m, failed, QV_RE_PREVIOUS); p != QV_RE_NONE; p = get(m, p, QV_RE_PREVIOUS)) {
            if (m.trace) trace_node(m, "Scan for rewind: ", p);
            if (is_passed_over(m, p)) continue;
            const int32_t down = get(m, p, QV_RE_DOWN);
            if (down != QV_RE_NONE) {
                if (m.trace) qv_print_C_string(proc, "Descend\n");
                // Alternatives inside a sibling are preferred over the sibling's own alternatives.
                // SeekBacktrack sets the constraint itself and erases the ones after it.
                if (qv_fn_TEXT_TY_RE_SeekBacktrack(proc, down, m.pattern, 0, to, 0)) {
                    target = p;
                    break;
                }
            }
            const int32_t type = get(m, p, QV_RE_TYPE);
            const int32_t data2 = get(m, p, QV_RE_DATA2);
            const int32_t constraint = get(m, p, QV_RE_CONSTRAINT);
            // The quantifier is retried with the count recorded when it last succeeded.
            if (type == QV_RE_QUANTIFIER && data2 >= 0) {
                set(m, p, QV_RE_CONSTRAINT, data2);
                target = p;
                grounds = true;
                break;
            }
            const int32_t choices = get(m, p, QV_RE_PAR1);
            // The disjunction is retried from the next choice number. The last choice, or a failed
            // disjunction (DATA2 -1), has none left.
            if (type == QV_RE_DISJUNCTION && data2 > 0 && data2 < choices && constraint < choices) {
                set(m, p, QV_RE_CONSTRAINT, constraint == -1 ? 1 : constraint + 1);
                target = p;
                grounds = true;
                break;
            }
        }
        if (target == QV_RE_NONE) {
            if (m.trace) qv_print_C_string(proc, " Rewind impossible\n");
            return false;
        }
        // Everything after the target and inside it starts fresh, with no constraint, when it is
        // matched again.
        if (grounds) {
            if (m.trace) trace_node(m, "Grounds for rewind at: ", target);
            qv_fn_TEXT_TY_RE_EraseConstraints(proc, get(m, target, QV_RE_NEXT));
            qv_fn_TEXT_TY_RE_EraseConstraints(proc, get(m, target, QV_RE_DOWN));
        }
    }
    // Matching restarts at the position where the target began last time.
    pos = get(m, target, QV_RE_DATA1);
    if (pos < 0) {
        // A point that keeps no start position (a conditional): there is nowhere
        // in the text to resume from.
        m.internal_error = true;
        return false;
    }
    // The modes in force when walk reached the target are restored, undoing any later SENSITIVITY
    // changes.
    modes = get(m, target, QV_RE_MODES);
    // Only the target and its descendants are cleared here, since the target will record new
    // markers.
    if ((modes & QV_RE_MODE_REPEATING) == 0) qv_fn_TEXT_TY_RE_FailSubexpressions(proc, target, 1);
    if (m.trace) {
        qv_print_C_string(proc, " [");
        qv_print_decimal(proc, from);
        qv_print_C_string(proc, ",");
        qv_print_decimal(proc, to);
        qv_print_C_string(proc, "] rewinding to ");
        qv_print_decimal(proc, pos);
        trace_node(m, " at ", target);
    }
    // The walk loop continues by matching the target again, now under its new constraint.
    node = target;
    return true;
}

// Matches the sequence starting at node and following NEXT. Each node records the modes it was
// reached with, for rewind to restore. The result is the width matched from from, or -1. Failures
// rewind within this sequence only. Deeper sequences rewind inside their own recursive walk calls.
int32_t walk(qv_re_matcher& m, int32_t from, int32_t to, int32_t node, int32_t modes) {
    int32_t pos = from;
    while (node != QV_RE_NONE) {
        if (m.trace) trace_line(m, "Matching at ", pos, ": ", node);
        set(m, node, QV_RE_MODES, modes);
        if (match_node(m, node, pos, to, modes)) {
            node = get(m, node, QV_RE_NEXT);
            continue;
        }
        if (m.internal_error || !rewind(m, node, pos, modes, from, to)) return -1;
    }
    return pos - from;
}

// Tells the player that the matcher met a tree it cannot match.
void report_internal_error(qv_process* proc) {
    qv_write_variable(proc, qv_var::regex_error_text, QV_RE_ERR_INTERNAL);
    qv_rx_report_error(proc, QV_RE_ERR_INTERNAL);
}

}  // namespace

// Tries each start position from start up to and including the text length, and returns the width
// of the first match or -1. On a match the root's DATA1/DATA2 hold the span. For example, the
// pattern "ab" on "xab" from 0 fails at 0 and matches at 1 with width 2, so the span is 1 to 3.
int32_t qv_ifn_TEXT_TY_RE_Parse(qv_process* proc, int32_t pattern, int32_t text, int32_t start, int32_t insensitive) {
    qv_re_matcher m = new_matcher(proc, pattern, text);
    const int32_t length = m.text_length;
    // The start may equal the length, so that an empty match at the end can be found.
    if (start < 0 || start > length) return -1;
    const int32_t root = qv_re_root();
    qv_fn_TEXT_TY_RE_Clear_Markers(proc, root);
    const int32_t first = qv_re_get(proc, root, QV_RE_DOWN);
    const bool anchored = first != QV_RE_NONE && qv_re_get(proc, first, QV_RE_TYPE) == QV_RE_START;
    for (int32_t p = start; p <= length; ++p) {
        // A pattern that begins with a start anchor is tried at position 0 only. If start is above
        // 0, it is not tried at all.
        if (p > 0 && anchored) break;
        // Constraints left by rewinds at the previous start position would wrongly narrow the new
        // attempt.
        if (p > 0) qv_fn_TEXT_TY_RE_EraseConstraints(proc, root);
        qv_write_variable(proc, qv_var::regex_rewinds, 0);
        const int32_t r = walk(m, p, length, root, insensitive ? QV_RE_MODE_INSENSITIVE : 0);
        if (m.internal_error) {
            report_internal_error(proc);
            break;
        }
        if (r >= 0) {
            qv_re_set(proc, root, QV_RE_DATA1, p);
            qv_re_set(proc, root, QV_RE_DATA2, p + r);
            return r;
        }
    }
    qv_re_set(proc, root, QV_RE_DATA1, -1);
    qv_re_set(proc, root, QV_RE_DATA2, -1);
    return -1;
}

// Matches one given sequence over from..to with the caller's modes. Unlike Parse, it leaves the
// markers and the rewind counter as they are.
int32_t qv_ifn_TEXT_TY_RE_ParseAtPosition(qv_process* proc, int32_t pattern, int32_t text, int32_t from, int32_t to,
                                          int32_t node, int32_t modes) {
    if (to < from) return -1;
    qv_re_matcher m = new_matcher(proc, pattern, text);
    const int32_t r = walk(m, from, to, node, modes);
    if (m.internal_error) {
        report_internal_error(proc);
        return -1;
    }
    return r;
}

// Scans the chain from first, or only first when one_node is set, for a quantifier or disjunction
// with an untried alternative. Each node's children are searched before the node itself. When one
// is found, its constraint is advanced, the constraints after and below it are erased, and 1 is
// returned. With dry_run set it only reports whether such a node exists, changes nothing and
// prints no trace.
int32_t qv_ifn_TEXT_TY_RE_SeekBacktrack(qv_process* proc, int32_t first, int32_t pattern, int32_t one_node, int32_t to,
                                        int32_t dry_run) {
    const bool trace = !dry_run && qv_read_variable(proc, qv_var::regex_trace_level) != 0;
    auto show = [&](const char* words, int32_t node) {
        if (!trace) return;
        qv_print_C_string(proc, words);
        qv_fn_TEXT_TY_RE_DebugNode(proc, node, pattern, 1);
    };
    for (int32_t n = first; n != QV_RE_NONE; n = one_node ? QV_RE_NONE : qv_re_get(proc, n, QV_RE_NEXT)) {
        show("Scan for rewind: ", n);
        const int32_t type = qv_re_get(proc, n, QV_RE_TYPE);
        if (type == QV_RE_SUBEXP) {
            const int32_t kind = qv_re_get(proc, n, QV_RE_PAR2);
            if (kind == QV_RE_LOOK || kind == QV_RE_NEGATED_LOOK || kind == QV_RE_POSSESSIVE) continue;
        }
        const int32_t down = qv_re_get(proc, n, QV_RE_DOWN);
        if (down != QV_RE_NONE) {
            if (trace) qv_print_C_string(proc, "Descend\n");
            if (qv_fn_TEXT_TY_RE_SeekBacktrack(proc, down, pattern, 0, to, dry_run)) return 1;
        }
        const int32_t data2 = qv_re_get(proc, n, QV_RE_DATA2);
        const int32_t constraint = qv_re_get(proc, n, QV_RE_CONSTRAINT);
        bool point = false;
        if (type == QV_RE_QUANTIFIER) {
            show("Quant with cons not -2: ", n);
            if (data2 >= 0) {
                if (dry_run) return 1;
                qv_re_set(proc, n, QV_RE_CONSTRAINT, data2);
                point = true;
            }
        }
        const int32_t choices = qv_re_get(proc, n, QV_RE_PAR1);
        if (type == QV_RE_DISJUNCTION && data2 > 0 && data2 < choices && constraint < choices) {
            if (dry_run) return 1;
            qv_re_set(proc, n, QV_RE_CONSTRAINT, constraint == -1 ? 1 : constraint + 1);
            point = true;
        }
        if (point) {
            show("Grounds for rewind at: ", n);
            qv_fn_TEXT_TY_RE_EraseConstraints(proc, qv_re_get(proc, n, QV_RE_NEXT));
            qv_fn_TEXT_TY_RE_EraseConstraints(proc, down);
            return 1;
        }
    }
    return 0;
}

// Clears the span of every group in the chain and in all their descendants, or in first and its
// descendants when one_node is set. The result is always 1.
int32_t qv_ifn_TEXT_TY_RE_FailSubexpressions(qv_process* proc, int32_t first, int32_t one_node) {
    for (int32_t n = first; n != QV_RE_NONE; n = one_node ? QV_RE_NONE : qv_re_get(proc, n, QV_RE_NEXT)) {
        const int32_t down = qv_re_get(proc, n, QV_RE_DOWN);
        if (down != QV_RE_NONE) qv_fn_TEXT_TY_RE_FailSubexpressions(proc, down, 0);
        if (qv_re_get(proc, n, QV_RE_TYPE) == QV_RE_SUBEXP) {
            qv_re_set(proc, n, QV_RE_DATA1, -1);
            qv_re_set(proc, n, QV_RE_DATA2, -1);
        }
    }
    return 1;
}

// Resets the constraint of every quantifier and disjunction in the whole chain and below it, so
// each starts from its first alternative. The result is always 1.
int32_t qv_ifn_TEXT_TY_RE_EraseConstraints(qv_process* proc, int32_t first) {
    for (int32_t n = first; n != QV_RE_NONE; n = qv_re_get(proc, n, QV_RE_NEXT)) {
        const int32_t type = qv_re_get(proc, n, QV_RE_TYPE);
        if (type == QV_RE_QUANTIFIER || type == QV_RE_DISJUNCTION) qv_re_set(proc, n, QV_RE_CONSTRAINT, -1);
        const int32_t down = qv_re_get(proc, n, QV_RE_DOWN);
        if (down != QV_RE_NONE) qv_fn_TEXT_TY_RE_EraseConstraints(proc, down);
    }
    return 1;
}

// Resets the spans and constraints of every node in the chain and below it before a match begins.
// The result is always 1.
int32_t qv_ifn_TEXT_TY_RE_Clear_Markers(qv_process* proc, int32_t first) {
    for (int32_t n = first; n != QV_RE_NONE; n = qv_re_get(proc, n, QV_RE_NEXT)) {
        qv_re_set(proc, n, QV_RE_DATA1, -1);
        qv_re_set(proc, n, QV_RE_DATA2, -1);
        qv_re_set(proc, n, QV_RE_CONSTRAINT, -1);
        const int32_t down = qv_re_get(proc, n, QV_RE_DOWN);
        if (down != QV_RE_NONE) qv_fn_TEXT_TY_RE_Clear_Markers(proc, down);
    }
    return 1;
}

int32_t qv_ifn_TEXT_TY_RE_MatchSubstring(qv_process* proc, int32_t text, int32_t at, int32_t source, int32_t from,
                                         int32_t to, int32_t insensitive) {
    // An empty piece matches at once, before any length is read.
    if (from < 0) return 0;
    return match_substring(proc, text, qv_rx_length(proc, text), at, source, qv_rx_length(proc, source), from, to,
                           insensitive != 0);
}

int32_t qv_ifn_TEXT_TY_RE_Range(qv_process* proc, int32_t c, int32_t pattern, int32_t from, int32_t to, int32_t negated,
                                int32_t insensitive) {
    // Gives 1 or 0, with a zero character never in the class.
    return in_range(proc, c, pattern, qv_rx_length(proc, pattern), from, to, negated != 0, insensitive != 0) ? 1 : 0;
}
