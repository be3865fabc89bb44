// Compilation of patterns and plain search texts into a tree of regex nodes.
// One construct of the pattern at a time makes a node and attaches it to the
// current node; groups and conditionals are kept on an open-group stack until
// their closing bracket. Every failure is returned as an error text id.
#include "qv_names.h"
#include "io/print.h"
#include "values/regex_nodes.h"
#include "values/regex_text.h"

namespace {

// State of one compilation, passed by reference to every step; the read position i is passed
// separately, and each step moves it past what it read.
struct qv_re_compiler {
    qv_process* proc;
    int32_t pattern;
    int32_t length;
    // count is also the index that the next node made will take.
    int32_t count;       // nodes made so far
    int32_t current;     // the node after or under which the next one goes
    // True after an atom or a closed group, and false after an anchor, bar, opening bracket or
    // quantifier, so a quantifier directly on another quantifier is refused.
    bool quantifiable;   // whether a quantifier may follow
    // Starts at 1 because group 0 is the pattern's root.
    int32_t next_group;  // number of the next capturing group
    // Also the next free slot of regex_subexpression_stack.
    int32_t depth;       // open groups and conditionals
    // Read from regex_trace_level: 2 or more prints each attachment, and any nonzero value prints
    // the finished tree.
    int32_t trace;
};

int32_t at(const qv_re_compiler& c, int32_t i) { return qv_rx_char(c.proc, c.pattern, c.length, i); }

int32_t get(const qv_re_compiler& c, int32_t node, qv_re_field f) { return qv_re_get(c.proc, node, f); }
void set(const qv_re_compiler& c, int32_t node, qv_re_field f, int32_t v) { qv_re_set(c.proc, node, f, v); }

bool is_quantifier_char(int32_t x) { return x == '?' || x == '{' || x == '*' || x == '+'; }
bool is_ascii_letter(int32_t x) { return (x >= 'a' && x <= 'z') || (x >= 'A' && x <= 'Z'); }
// The escaped letters a character range understands.
bool is_range_class_letter(int32_t x) {
    // Any other escaped letter inside a range is an error.
    for (const char* s = "sSpPwWdDntlLuU"; *s != 0; ++s)
        if (x == *s) return true;
    return false;
}

// Wrapping 32-bit arithmetic, as the story's own words behave.
int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Takes the next node index and bumps count. It does no bound check, so each caller tests count
// against QV_RE_NODES first.
int32_t make(qv_re_compiler& c, int32_t type, int32_t p1, int32_t p2, int32_t p3) {
    return qv_fn_TEXT_TY_RE_Node(c.proc, c.count++, type, p1, p2, p3);
}

void print_tree(const qv_re_compiler& c) { qv_fn_TEXT_TY_RE_DebugTree(c.proc, c.pattern, 0); }

// Puts n in place of node c, with c and every sibling after it as n's children.
void wrap_under(const qv_re_compiler& k, int32_t n, int32_t c) {
    // n takes c's place, either as its parent's first child or after its previous sibling; when c
    // has neither, n is left with no link from above.
    const int32_t previous = get(k, c, QV_RE_PREVIOUS);
    const int32_t parent = get(k, c, QV_RE_UP);
    set(k, n, QV_RE_PREVIOUS, previous);
    set(k, n, QV_RE_UP, parent);
    if (previous == QV_RE_NONE) {
        if (parent != QV_RE_NONE) set(k, parent, QV_RE_DOWN, n);
    } else {
        set(k, previous, QV_RE_NEXT, n);
    }
    set(k, n, QV_RE_NEXT, QV_RE_NONE);
    set(k, n, QV_RE_DOWN, c);
    // Every node from c to the end of the list moves under n. A quantifier after the last node
    // therefore wraps just that node, while a vertical bar, with c rewound to the first sibling,
    // wraps the whole list.
    for (int32_t x = c; x != QV_RE_NONE; x = get(k, x, QV_RE_NEXT)) set(k, x, QV_RE_UP, n);
    set(k, c, QV_RE_PREVIOUS, QV_RE_NONE);
}

// Links n as c's next sibling under c's parent; c's old NEXT is not carried over to n.
void put_after(const qv_re_compiler& k, int32_t n, int32_t c) {
    set(k, c, QV_RE_NEXT, n);
    set(k, n, QV_RE_PREVIOUS, c);
    set(k, n, QV_RE_UP, get(k, c, QV_RE_UP));
}

// Attaches the new node n to the current node; 0 or an error text.
int32_t attach(qv_re_compiler& k, int32_t n) {
    qv_process* proc = k.proc;
    int32_t c = k.current;
    if (k.trace >= 2) {
        qv_print_C_string(proc, "Attaching packet ");
        qv_print_decimal(proc, k.count + 1);
        qv_print_C_string(proc, " to ");
        qv_fn_TEXT_TY_RE_DebugNode(proc, c, k.pattern, 0);
        print_tree(k);
    }
    const int32_t ctype = get(k, c, QV_RE_TYPE);
    const int32_t ntype = get(k, n, QV_RE_TYPE);
    const int32_t cparent = get(k, c, QV_RE_UP);
    bool second_choice = false;
    // An open group, conditional or alternative with no child yet takes n as its first child; this
    // is how a construct right after an opening bracket or bar lands inside it.
    if ((ctype == QV_RE_SUBEXP || ctype == QV_RE_IF || ctype == QV_RE_CHOICE) && get(k, c, QV_RE_DOWN) == QV_RE_NONE) {
        set(k, c, QV_RE_DOWN, n);
        set(k, n, QV_RE_UP, c);
        second_choice = ntype == QV_RE_CHOICE;
    } else if (ntype == QV_RE_CHOICE && cparent != QV_RE_NONE && get(k, cparent, QV_RE_TYPE) == QV_RE_CHOICE) {
        // A further vertical bar inside an alternative: one more alternative.
        put_after(k, n, cparent);
    } else {
        // A vertical bar takes the whole sibling list so far, so c is rewound to its first node;
        // in ab|c the CHOICE wraps the literal ab.
        if (ntype == QV_RE_CHOICE)
            while (get(k, c, QV_RE_PREVIOUS) != QV_RE_NONE) c = get(k, c, QV_RE_PREVIOUS);
        if (ntype == QV_RE_QUANTIFIER || ntype == QV_RE_CHOICE) {
            wrap_under(k, n, c);
            second_choice = ntype == QV_RE_CHOICE;
        } else {
            put_after(k, n, c);
        }
    }
    // n becomes current, so the next node follows it, or goes inside it when n is an empty group.
    k.current = n;
    // After a first bar, an empty CHOICE is opened for the second alternative and made current, so
    // a|b ends as CHOICE(a) followed by CHOICE(b).
    if (second_choice) {
        if (k.count >= QV_RE_NODES) return QV_RE_ERR_NO_SECOND_CHOICE;
        const int32_t open = make(k, QV_RE_CHOICE, 0, 0, 0);
        put_after(k, open, n);
        k.current = open;
    }
    if (k.trace >= 2) {
        qv_print_C_string(proc, "Result:\n");
        print_tree(k);
    }
    return 0;
}

// Makes a node and attaches it; 0 or an error text.
int32_t add(qv_re_compiler& k, int32_t type, int32_t p1, int32_t p2, int32_t p3) {
    if (k.count >= QV_RE_NODES) return QV_RE_ERR_NO_NODE;
    return attach(k, make(k, type, p1, p2, p3));
}

// Opens a group or conditional: pushes it and attaches it.
int32_t open_group(qv_re_compiler& k, int32_t type, int32_t p1, int32_t p2, int32_t p3, int32_t too_deep,
                   int32_t* made = nullptr) {
    // The depth check comes first and reports too_deep, which differs between groups and
    // conditionals.
    if (k.depth >= QV_RE_STACK_DEPTH) return too_deep;
    if (k.count >= QV_RE_NODES) return QV_RE_ERR_NO_NODE;
    const int32_t n = make(k, type, p1, p2, p3);
    if (made != nullptr) *made = n;
    // The node is pushed so that compile_close can find it; clearing quantifiable makes (* fail.
    qv_write_word(k.proc, qv_addr::regex_subexpression_stack, k.depth++, n);
    k.quantifiable = false;
    return attach(k, n);
}

// Maps the letter after a backslash to a class or boundary node type, and returns 0 for any other
// letter.
int32_t class_type(int32_t x) {
    switch (x) {
        case 'n': return QV_RE_NEWLINE;
        case 't': return QV_RE_TAB;
        case 'd': return QV_RE_DIGIT;
        case 'D': return QV_RE_NONDIGIT;
        case 's': return QV_RE_WHITESPACE;
        case 'S': return QV_RE_NONWHITESPACE;
        case 'p': return QV_RE_PUNCTUATION;
        case 'P': return QV_RE_NONPUNCTUATION;
        case 'w': return QV_RE_WORD;
        case 'W': return QV_RE_NONWORD;
        case 'l': return QV_RE_LCASE;
        case 'L': return QV_RE_NONLCASE;
        case 'u': return QV_RE_UCASE;
        case 'U': return QV_RE_NONUCASE;
        case 'b': return QV_RE_BOUNDARY;
        case 'B': return QV_RE_NONBOUNDARY;
        default: return 0;
    }
}

int32_t compile_escape(qv_re_compiler& k, int32_t& i) {
    // A backslash as the last character has nothing to escape.
    if (i + 1 >= k.length) return QV_RE_ERR_NOT_TERMINATED;
    const int32_t x = at(k, i + 1);
    int32_t error;
    if (const int32_t type = class_type(x); type != 0) {
        error = add(k, type, 0, 0, 0);
    } else if (x >= '1' && x <= '9') {
        error = add(k, QV_RE_VARIABLE, x - '0', 0, 0);
    } else if (is_ascii_letter(x)) {
        return QV_RE_ERR_UNKNOWN_ESCAPE;
    } else {
        // Any other character stands for itself, as a literal over the one character after the
        // backslash, so \. is a literal dot.
        error = add(k, QV_RE_LITERAL, i + 1, i + 2, 0);
    }
    // Every escape, boundaries included, may take a quantifier.
    k.quantifiable = true;
    i += 2;
    return error;
}

int32_t compile_quantifier(qv_re_compiler& k, int32_t& i, int32_t misplaced, int32_t min, int32_t max) {
    if (!k.quantifiable) return misplaced;
    // A following ? makes the quantifier lazy and is read with it: a*? advances i by 2 and gives
    // min 0, max QV_RE_UNBOUNDED, lazy 1.
    const int32_t lazy = at(k, i + 1) == '?' ? 1 : 0;
    i += 1 + lazy;
    // Clearing quantifiable refuses a second quantifier, so a** fails with
    // QV_RE_ERR_STAR_MISPLACED.
    k.quantifiable = false;
    return add(k, QV_RE_QUANTIFIER, min, max, lazy);
}

int32_t compile_braces(qv_re_compiler& k, int32_t& i) {
    if (!k.quantifiable) return QV_RE_ERR_BRACE_MISPLACED;
    // max of -1 means no digit has been seen after a comma; the first digit there treats it as 0.
    int32_t min = 0, max = -1;
    bool comma = false;
    int32_t j = i + 1;
    for (;; ++j) {
        if (j >= k.length) return QV_RE_ERR_BRACE_NEVER_ENDS;
        const int32_t x = at(k, j);
        if (x == '}') break;
        if (x == ',') {
            if (comma) return QV_RE_ERR_BRACE_COMMAS;
            comma = true;
            continue;
        }
        // Every character counts as a digit, letters included.
        int32_t& bound = comma ? max : min;
        // For {2,15}, min becomes 2 and max goes from -1 to 1 to 15. The product is taken in 64
        // bits and then wrapped to 32.
        bound = wrap(int64_t(bound < 0 ? 0 : bound) * 10 + (x - '0'));
    }
    // The order check runs before the defaults below, so {5,2} fails but {5,} and {5} do not.
    if (max != -1 && max < min) return QV_RE_ERR_BRACE_ORDER;
    // {2,} becomes 2 to QV_RE_UNBOUNDED, and {3} becomes exactly 3 to 3.
    if (comma && max == -1) max = QV_RE_UNBOUNDED;
    if (!comma) max = min;
    // i moves past the closing brace and any lazy ?.
    const int32_t lazy = at(k, j + 1) == '?' ? 1 : 0;
    i = j + 1 + lazy;
    k.quantifiable = false;
    return add(k, QV_RE_QUANTIFIER, min, max, lazy);
}

int32_t compile_range(qv_re_compiler& k, int32_t& i) {
    // Both [...] and <...> give a character range; each is closed by its own matching bracket.
    const int32_t close = at(k, i) == '[' ? ']' : '>';
    int32_t j = i + 1;
    int32_t negated = 0;
    if (at(k, j) == '^') {
        negated = 1;
        ++j;
    }
    const int32_t from = j;
    // For example, []a] ranges over ] and a, and [^]] over everything but ].
    if (at(k, j) == close) ++j;  // a closing bracket first of all is content
    for (;; ++j) {
        if (j >= k.length) return QV_RE_ERR_RANGE_NEVER_ENDS;
        const int32_t x = at(k, j);
        if (x == close) break;
        // A backslash skips the next character, so an escaped closing bracket does not end the
        // range.
        if (x == '\\') ++j;
    }
    const int32_t to = j;
    // Content wrapped in colons, such as [:alpha:], is refused unless the last colon is escaped.
    if (to - from >= 2 && at(k, from) == ':' && at(k, to - 1) == ':' && at(k, to - 2) != '\\') return QV_RE_ERR_POSIX;
    if (const int32_t error = qv_fn_TEXT_TY_RE_RangeSyntaxCorrect(k.proc, k.pattern, from, to); error != 0)
        return error;
    i = to + 1;
    k.quantifiable = true;
    // The node keeps the content's bounds, from after any ^ up to the closing bracket, with 1 in
    // PAR3 when the range is negated.
    return add(k, QV_RE_RANGE, from, to, negated);
}

int32_t compile_capturing_group(qv_re_compiler& k, int32_t& i) {
    // i skips only the (, and later steps read the group's contents.
    i += 1;
    if (k.depth >= QV_RE_STACK_DEPTH) return QV_RE_ERR_GROUPS_TOO_DEEP;
    // The group table has room for nine groups: a tenth is refused rather than
    // written over the count that follows them.
    if (k.next_group >= QV_RE_GROUP_SLOTS) return QV_RE_ERR_TOO_COMPLEX_UNUSED;
    const int32_t group = k.next_group;
    int32_t node = QV_RE_NONE;
    // node is filled in once the node is made, even if attaching it then fails.
    const int32_t error = open_group(k, QV_RE_SUBEXP, group, QV_RE_CAPTURING, 0, QV_RE_ERR_GROUPS_TOO_DEEP, &node);
    // The node is recorded under its group number in regex_match_nodes. next_group moves on only
    // when a node was made, so a refused group uses no number.
    if (node != QV_RE_NONE) {
        qv_write_word(k.proc, qv_addr::regex_match_nodes, group, node);
        qv_change_word(k.proc, qv_addr::regex_match_nodes, QV_RE_GROUP_COUNT_WORD, 0, 4);
        k.next_group++;
    }
    return error;
}

// The forms that start "(?".
int32_t compile_question_form(qv_re_compiler& k, int32_t& i) {
    // j looks past (?; a - or < there marks the backward form and moves j on one character.
    int32_t j = i + 2;
    bool back = false;
    int32_t x = at(k, j);
    if (x == '-' || x == '<') {
        back = true;
        x = at(k, ++j);
    }
    switch (x) {
        case '=':
            i = j + 1;
            // PAR3 of -1 marks a lookbehind, which CheckTree later replaces with its width;
            // lookaheads get 0.
            return open_group(k, QV_RE_SUBEXP, -1, QV_RE_LOOK, back ? -1 : 0, QV_RE_ERR_GROUPS_TOO_DEEP);
        case '!':
            i = j + 1;
            return open_group(k, QV_RE_SUBEXP, -1, QV_RE_NEGATED_LOOK, back ? -1 : 0, QV_RE_ERR_GROUPS_TOO_DEEP);
        case ':': i = j + 1; return open_group(k, QV_RE_SUBEXP, -1, QV_RE_UNCOLLECTING, 0, QV_RE_ERR_GROUPS_TOO_DEEP);
        case '>': i = j + 1; return open_group(k, QV_RE_SUBEXP, -1, QV_RE_POSSESSIVE, 0, QV_RE_ERR_GROUPS_TOO_DEEP);
        // (?i: opens a group with PAR3 2, and (?-i: or (?<i: with PAR3 1; (?i) and (?-i) instead
        // add a SENSITIVITY node with 1 or 0.
        case 'i': {
            const int32_t y = at(k, j + 1);
            i = j + 2;
            if (y == ':')
                return open_group(k, QV_RE_SUBEXP, -1, QV_RE_UNCOLLECTING, back ? 1 : 2, QV_RE_ERR_GROUPS_TOO_DEEP);
            if (y == ')') return add(k, QV_RE_SENSITIVITY, back ? 0 : 1, 0, 0);
            return QV_RE_ERR_UNKNOWN_FORM;
        }
        // A (?#...) comment is skipped up to the first ) and makes no node, so it cannot contain
        // ).
        case '#': {
            int32_t e = j + 1;
            while (e < k.length && at(k, e) != ')') ++e;
            if (e >= k.length) return QV_RE_ERR_COMMENT;
            i = e + 1;
            return 0;
        }
        // (?(3) names a group by a single digit. Anything else leaves i on the inner (, so the
        // next construct opens the group that expand_conditional later moves into CONDITION.
        case '(': {
            const int32_t digit = at(k, j + 1);
            if (digit >= '1' && digit <= '9' && at(k, j + 2) == ')') {
                i = j + 3;
                return open_group(k, QV_RE_IF, digit - '0', 0, 0, QV_RE_ERR_CONDITIONALS_TOO_DEEP);
            }
            i = j;  // the inner group becomes the condition
            return open_group(k, QV_RE_IF, 0, 0, 0, QV_RE_ERR_CONDITIONALS_TOO_DEEP);
        }
        default: return QV_RE_ERR_UNKNOWN_FORM;
    }
}

int32_t compile_close(qv_re_compiler& k, int32_t& i) {
    if (k.depth == 0) return QV_RE_ERR_CLOSE_MISMATCH;
    // Pops the innermost open group or conditional.
    const int32_t group = qv_read_word(k.proc, qv_addr::regex_subexpression_stack, --k.depth);
    // An empty group gets an ALWAYS child; without it, the next construct would find the group
    // childless and land inside it through attach's first case.
    if (get(k, group, QV_RE_DOWN) == QV_RE_NONE) {
        if (k.count >= QV_RE_NODES) return QV_RE_ERR_NO_NODE_FOR_ALWAYS;
        k.current = group;
        if (const int32_t error = add(k, QV_RE_ALWAYS, 0, 0, 0); error != 0) return error;
    }
    // The closed group becomes current, so what follows goes after it, and a quantifier, as in
    // (ab)*, wraps the whole group.
    k.current = group;
    k.quantifiable = true;
    i += 1;
    return 0;
}

int32_t compile_literal(qv_re_compiler& k, int32_t& i) {
    const int32_t c = k.current;
    const int32_t x = at(k, i);
    int32_t error = 0;
    // A character extends the current literal only when that literal ends right here and the next
    // character is not a quantifier, so abc* yields the literal ab and a separate c under the
    // star.
    if (get(k, c, QV_RE_TYPE) == QV_RE_LITERAL && get(k, c, QV_RE_PAR2) == i && !is_quantifier_char(at(k, i + 1))) {
        set(k, c, QV_RE_PAR2, i + 1);
        if (k.trace >= 2) {
            qv_print_C_string(k.proc, "Extending literal by ");
            qv_print_decimal(k.proc, x);
            qv_print_C_string(k.proc, "=");
            qv_print_char(k.proc, x);
            qv_print_C_string(k.proc, "\n");
        }
    } else {
        error = add(k, QV_RE_LITERAL, i, i + 1, 0);
    }
    k.quantifiable = true;
    i += 1;
    return error;
}

int32_t compile_construct(qv_re_compiler& k, int32_t& i) {
    switch (at(k, i)) {
        // Anchors take no quantifier, while . does.
        case '^':
            k.quantifiable = false;
            i += 1;
            return add(k, QV_RE_START, 0, 0, 0);
        case '$':
            k.quantifiable = false;
            i += 1;
            return add(k, QV_RE_END, 0, 0, 0);
        case '.':
            k.quantifiable = true;
            i += 1;
            return add(k, QV_RE_ANYTHING, 0, 0, 0);
        // Clearing quantifiable makes a|*b fail.
        case '|':
            k.quantifiable = false;
            i += 1;
            return add(k, QV_RE_CHOICE, 0, 0, 0);
        case '*': return compile_quantifier(k, i, QV_RE_ERR_STAR_MISPLACED, 0, QV_RE_UNBOUNDED);
        case '+': return compile_quantifier(k, i, QV_RE_ERR_PLUS_MISPLACED, 1, QV_RE_UNBOUNDED);
        case '?': return compile_quantifier(k, i, QV_RE_ERR_QUERY_MISPLACED, 0, 1);
        case '{': return compile_braces(k, i);
        case '[':
        case '<': return compile_range(k, i);
        case '\\': return compile_escape(k, i);
        case '(':
            if (at(k, i + 1) == '?') return compile_question_form(k, i);
            return compile_capturing_group(k, i);
        case ')': return compile_close(k, i);
        default: return compile_literal(k, i);
    }
}

// Wraps the root's children as START, (?:...), END; 0 or an error text.
int32_t wrap_whole(qv_process* proc, int32_t& count) {
    // Three free nodes are needed: START, the group and END.
    if (count > QV_RE_NODES - 3) return QV_RE_ERR_NO_ROOM_FOR_WHOLE;
    const int32_t root = qv_re_root();
    const int32_t start = qv_fn_TEXT_TY_RE_Node(proc, count++, QV_RE_START, 0, 0, 0);
    const int32_t group = qv_fn_TEXT_TY_RE_Node(proc, count++, QV_RE_SUBEXP, -1, QV_RE_UNCOLLECTING, 0);
    const int32_t end = qv_fn_TEXT_TY_RE_Node(proc, count++, QV_RE_END, 0, 0, 0);
    // Only the children's UP links change; their sibling links stay as they were.
    const int32_t children = qv_re_get(proc, root, QV_RE_DOWN);
    qv_re_set(proc, group, QV_RE_DOWN, children);
    for (int32_t x = children; x != QV_RE_NONE; x = qv_re_get(proc, x, QV_RE_NEXT)) qv_re_set(proc, x, QV_RE_UP, group);
    qv_re_set(proc, root, QV_RE_DOWN, start);
    qv_re_set(proc, start, QV_RE_UP, root);
    qv_re_set(proc, start, QV_RE_NEXT, group);
    qv_re_set(proc, group, QV_RE_PREVIOUS, start);
    qv_re_set(proc, group, QV_RE_UP, root);
    qv_re_set(proc, group, QV_RE_NEXT, end);
    qv_re_set(proc, end, QV_RE_PREVIOUS, group);
    qv_re_set(proc, end, QV_RE_UP, root);
    return 0;
}

}  // namespace

// Fills node k with the type and three parameters and clears every link field from QV_RE_NEXT to
// QV_RE_CONSTRAINT. An index outside 0 to QV_RE_NODES-1 writes nothing and returns 0.
int32_t qv_ifn_TEXT_TY_RE_Node(qv_process* proc, int32_t k, int32_t type, int32_t par1, int32_t par2, int32_t par3) {
    // The unsigned compare also catches a negative k.
    if (static_cast<uint32_t>(k) >= uint32_t(QV_RE_NODES)) return 0;
    const int32_t node = qv_re_node_address(k);
    qv_re_set(proc, node, QV_RE_TYPE, type);
    qv_re_set(proc, node, QV_RE_PAR1, par1);
    qv_re_set(proc, node, QV_RE_PAR2, par2);
    qv_re_set(proc, node, QV_RE_PAR3, par3);
    // This loop needs the fields from QV_RE_NEXT to QV_RE_CONSTRAINT to be numbered consecutively.
    for (int32_t f = QV_RE_NEXT; f <= QV_RE_CONSTRAINT; ++f) qv_re_set(proc, node, qv_re_field(f), QV_RE_NONE);
    return node;
}

// The address of node k, or -1 when k is out of range.
int32_t qv_ifn_TEXT_TY_RE_NodeAddress(qv_process*, int32_t k) {
    if (static_cast<uint32_t>(k) >= uint32_t(QV_RE_NODES)) return -1;
    return qv_re_node_address(k);
}

// Checks a range's content between from and to: escaped letters must be class letters, and in x-y
// the first must not exceed the second, so z-a fails. Returns 0 or an error text.
int32_t qv_ifn_TEXT_TY_RE_RangeSyntaxCorrect(qv_process* proc, int32_t pattern, int32_t from, int32_t to) {
    const int32_t length = qv_rx_length(proc, pattern);
    auto at = [&](int32_t i) { return qv_rx_char(proc, pattern, length, i); };
    for (int32_t i = from; i < to;) {
        int32_t x = at(i);
        if (x == '\\' && i + 1 < to) {
            x = at(i + 1);
            if (is_ascii_letter(x) && !is_range_class_letter(x)) return QV_RE_ERR_RANGE_ESCAPE;
            i += 2;
        } else {
            i += 1;
        }
        // A - forms a span only when a character follows it, so a trailing - as in [a-] is plain
        // content.
        if (i + 1 < to && at(i) == '-') {
            if (x > at(i + 1)) return QV_RE_ERR_RANGE_ORDER;
            i += 2;
        }
    }
    return 0;
}

// A plain search text becomes group 0 holding one literal over the whole text; this function
// always returns 1.
int32_t qv_ifn_TEXT_TY_CHR_CompileTree(qv_process* proc, int32_t search, int32_t whole) {
    const int32_t root = qv_fn_TEXT_TY_RE_Node(proc, 0, QV_RE_SUBEXP, 0, QV_RE_CAPTURING, 0);
    const int32_t literal = qv_fn_TEXT_TY_RE_Node(proc, 1, QV_RE_LITERAL, 0, qv_rx_length(proc, search), 0);
    qv_re_set(proc, root, QV_RE_DOWN, literal);
    qv_re_set(proc, literal, QV_RE_UP, root);
    int32_t count = 2;
    if (whole) wrap_whole(proc, count);
    qv_fn_TEXT_TY_RE_ExpandChoices(proc, root, count);
    return 1;
}

int32_t qv_ifn_TEXT_TY_RE_CompileTree(qv_process* proc, int32_t pattern, int32_t whole) {
    // Initial state: no nodes, current at the root, nothing to quantify (so a leading * is
    // refused), capturing groups numbered from 1, and no open groups.
    qv_re_compiler k{proc,
                     pattern,
                     qv_rx_length(proc, pattern),
                     0,
                     qv_re_root(),
                     false,
                     1,
                     0,
                     qv_read_variable(proc, qv_var::regex_trace_level)};
    // An empty pattern compiles to a lone NEVER node at index 0.
    if (k.length == 0) {
        qv_fn_TEXT_TY_RE_Node(proc, 0, QV_RE_NEVER, 0, 0, 0);
        return 1;
    }
    // The root is both node 0 and group 0, recorded in regex_match_nodes with a group count of 1.
    const int32_t root = make(k, QV_RE_SUBEXP, 0, QV_RE_CAPTURING, 0);
    qv_write_word(proc, qv_addr::regex_match_nodes, 0, root);
    qv_write_word(proc, qv_addr::regex_match_nodes, QV_RE_GROUP_COUNT_WORD, 1);

    // Each construct advances i, and the first error stops compilation.
    for (int32_t i = 0; i < k.length;)
        if (const int32_t error = compile_construct(k, i); error != 0) return error;
    // A ( without its ) is refused here.
    if (k.depth > 0) return QV_RE_ERR_OPEN_AT_END;
    // Wrapping happens after parsing, so START and END surround the whole parsed tree.
    if (whole)
        if (const int32_t error = wrap_whole(proc, k.count); error != 0) return error;

    const int32_t expanded = qv_fn_TEXT_TY_RE_ExpandChoices(proc, root, k.count);
    if (k.trace != 0) {
        qv_print_C_string(proc, "Compiled pattern:\n");
        print_tree(k);
    }
    // Back-references are checked against next_group, the number of groups including the root.
    const int32_t checked = qv_fn_TEXT_TY_RE_CheckTree(proc, root, k.next_group);
    // A check error wins over the expansion result, which is otherwise the final node count or its
    // own error text.
    return checked != 0 ? checked : expanded;
}
