// Printing the regex engine's work: the trace level, node lines, the tree with a
// test of its links, and the groups of the last match.
#include "qv_names.h"
#include "io/print.h"
#include "values/regex_nodes.h"
#include "values/regex_text.h"

namespace {

// All output in this file goes through here as plain C strings.
void say(qv_process* proc, const char* s) { qv_print_C_string(proc, s); }

// The length is read on each call, and any position outside the pattern is printed as character 0.
void print_pattern_characters(qv_process* proc, int32_t pattern, int32_t from, int32_t to) {
    const int32_t length = qv_rx_length(proc, pattern);
    for (int32_t i = from; i < to; ++i) qv_print_char(proc, qv_rx_char(proc, pattern, length, i));
}

// 1 forces case sensitivity and 2 forces insensitivity. Any other value prints nothing.
void print_sensitivity(qv_process* proc, int32_t par3) {
    if (par3 == 1) say(proc, " forcing case sensitivity");
    if (par3 == 2) say(proc, " forcing case insensitivity");
}

// par1 0 marks the whole expression, printed as V0. A positive par1 is the group number, and a
// negative one prints no number. par2 gives the group's kind, and par3 is a width for looks (0
// means ahead) or a sensitivity for the others.
void print_group(qv_process* proc, int32_t par1, int32_t par2, int32_t par3) {
    if (par1 == 0) {
        say(proc, "EXP");
        say(proc, "= V");
        qv_print_decimal(proc, 0);
    } else {
        say(proc, "SUBEXP ");
        if (par1 >= 0) {
            say(proc, "= V");
            qv_print_decimal(proc, par1);
        }
    }
    switch (par2) {
        case QV_RE_LOOK:
            if (par3 == 0) {
                say(proc, " (?=...) lookahead");
            } else {
                say(proc, " (?<=...) lookbehind of width ");
                qv_print_decimal(proc, par3);
            }
            break;
        case QV_RE_NEGATED_LOOK:
            if (par3 == 0) {
                say(proc, " (?!...) negated lookahead");
            } else {
                say(proc, " (?<!...) negated lookbehind of width ");
                qv_print_decimal(proc, par3);
            }
            break;
        case QV_RE_UNCOLLECTING:
            say(proc, " uncollecting");
            print_sensitivity(proc, par3);
            break;
        case QV_RE_POSSESSIVE: say(proc, " (?>...) possessive"); break;
        case QV_RE_CAPTURING: print_sensitivity(proc, par3); break;
        default: break;
    }
}

// These are the node types printed by name alone. An unknown type gives an empty name, so its line
// shows only the node number and any markers.
const char* plain_name(int32_t type) {
    switch (type) {
        case QV_RE_NEVER: return "NEVER";
        case QV_RE_ALWAYS: return "ALWAYS";
        case QV_RE_NONBOUNDARY: return "NONBOUNDARY";
        case QV_RE_BOUNDARY: return "BOUNDARY";
        case QV_RE_END: return "END";
        case QV_RE_START: return "START";
        case QV_RE_THEN: return "THEN";
        case QV_RE_ELSE: return "ELSE";
        case QV_RE_NONUCASE: return "NONUCASE";
        case QV_RE_UCASE: return "UCASE";
        case QV_RE_NONLCASE: return "NONLCASE";
        case QV_RE_LCASE: return "LCASE";
        case QV_RE_NOTHING: return "NOTHING";
        case QV_RE_ANYTHING: return "ANYTHING";
        case QV_RE_NONWORD: return "NONWORD";
        case QV_RE_WORD: return "WORD";
        case QV_RE_NONPUNCTUATION: return "NONPUNCTUATION";
        case QV_RE_PUNCTUATION: return "PUNCTUATION";
        case QV_RE_NONWHITESPACE: return "NONWHITESPACE";
        case QV_RE_WHITESPACE: return "WHITESPACE";
        case QV_RE_NONDIGIT: return "NONDIGIT";
        case QV_RE_DIGIT: return "DIGIT";
        case QV_RE_TAB: return "TAB";
        case QV_RE_NEWLINE: return "NEWLINE";
        default: return "";
    }
}

}  // namespace

// Any nonzero level makes searches print the compiled tree, each match, and the match groups. It
// also stops them after 100 matches.
int32_t qv_ifn_TEXT_TY_RE_SetTrace(qv_process* proc, int32_t level) {
    qv_write_variable(proc, qv_var::regex_trace_level, level);
    return 1;
}

// The rewind count is printed with no label and no newline.
int32_t qv_ifn_TEXT_TY_RE_PrintNoRewinds(qv_process* proc) {
    qv_print_decimal(proc, qv_read_variable(proc, qv_var::regex_rewinds));
    return 1;
}

// Each node is printed on one line: its number in brackets, then its type with parameters. Literal
// and range nodes print par1 to par2 - 1 as positions into the pattern. With markers, the line
// ends with DATA1, DATA2 and the constraint.
int32_t qv_ifn_TEXT_TY_RE_DebugNode(qv_process* proc, int32_t node, int32_t pattern, int32_t with_markers) {
    if (node == QV_RE_NONE) {
        say(proc, "[NULL]\n");
        return 1;
    }
    say(proc, "[");
    qv_print_decimal(proc, qv_re_node_number(node));
    say(proc, "] ");
    const int32_t type = qv_re_get(proc, node, QV_RE_TYPE);
    const int32_t par1 = qv_re_get(proc, node, QV_RE_PAR1);
    const int32_t par2 = qv_re_get(proc, node, QV_RE_PAR2);
    const int32_t par3 = qv_re_get(proc, node, QV_RE_PAR3);
    switch (type) {
        case QV_RE_SENSITIVITY:
            say(proc, "SENSITIVITY");
            // A nonzero par1 means case sensitivity is switched off.
            say(proc, par1 != 0 ? " off" : " on");
            break;
        case QV_RE_LITERAL:
            say(proc, "LITERAL");
            say(proc, " ");
            print_pattern_characters(proc, pattern, par1, par2);
            break;
        case QV_RE_RANGE:
            say(proc, "RANGE");
            if (par3 == 1) say(proc, " (negated)");
            say(proc, " ");
            print_pattern_characters(proc, pattern, par1, par2);
            break;
        case QV_RE_VARIABLE:
            say(proc, "VARIABLE ");
            qv_print_decimal(proc, par1);
            break;
        case QV_RE_IF:
        case QV_RE_CONDITION:
            say(proc, type == QV_RE_IF ? "IF" : "CONDITION");
            // Only values of 1 and above are printed as a group number.
            if (par1 >= 1) {
                say(proc, " = V");
                qv_print_decimal(proc, par1);
            }
            break;
        case QV_RE_QUANTIFIER:
            say(proc, "QUANTIFIER min=");
            qv_print_decimal(proc, par1);
            say(proc, " max=");
            qv_print_decimal(proc, par2);
            // par3 0 means greedy, and any other value means lazy.
            say(proc, par3 == 0 ? " (greedy)" : " (lazy)");
            break;
        case QV_RE_CHOICE:
            say(proc, "CHOICE no ");
            qv_print_decimal(proc, par1);
            break;
        case QV_RE_DISJUNCTION:
            say(proc, "DISJUNCTION of ");
            qv_print_decimal(proc, par1);
            say(proc, " choices");
            break;
        case QV_RE_SUBEXP: print_group(proc, par1, par2, par3); break;
        default: say(proc, plain_name(type)); break;
    }
    if (with_markers != 0) {
        say(proc, ": ");
        qv_print_decimal(proc, qv_re_get(proc, node, QV_RE_DATA1));
        say(proc, ", ");
        qv_print_decimal(proc, qv_re_get(proc, node, QV_RE_DATA2));
        say(proc, ", ");
        qv_print_decimal(proc, qv_re_get(proc, node, QV_RE_CONSTRAINT));
    }
    say(proc, "\n");
    return 1;
}

// The siblings from first are followed through NEXT, indented two spaces per level of depth, and
// each child list is printed one level deeper. Each broken link found prints a warning line, and
// the walk goes on.
int32_t qv_ifn_TEXT_TY_RE_DebugSubtree(qv_process* proc, int32_t pattern, int32_t depth, int32_t first,
                                       int32_t with_markers) {
    if (first == QV_RE_NONE) return 1;
    // The first sibling must have no previous node. Every later sibling must share its UP node.
    if (qv_re_get(proc, first, QV_RE_PREVIOUS) != QV_RE_NONE) say(proc, "*** broken initial previous ***\n");
    const int32_t parent = qv_re_get(proc, first, QV_RE_UP);
    for (int32_t node = first; node != QV_RE_NONE; node = qv_re_get(proc, node, QV_RE_NEXT)) {
        if (qv_re_get(proc, node, QV_RE_UP) != parent) say(proc, "*** broken up matching ***\n");
        for (int32_t i = 0; i < depth; ++i) say(proc, "  ");
        qv_fn_TEXT_TY_RE_DebugNode(proc, node, pattern, with_markers);
        const int32_t down = qv_re_get(proc, node, QV_RE_DOWN);
        if (down != QV_RE_NONE) {
            // A child list must point UP to the node that owns it.
            if (qv_re_get(proc, down, QV_RE_UP) != node) say(proc, "*** broken down/up ***\n");
            qv_fn_TEXT_TY_RE_DebugSubtree(proc, pattern, depth + 1, down, with_markers);
        }
        const int32_t next = qv_re_get(proc, node, QV_RE_NEXT);
        if (next != QV_RE_NONE && qv_re_get(proc, next, QV_RE_PREVIOUS) != node)
            say(proc, "*** broken next/previous ***\n");
    }
    return 1;
}

// The pattern's text is printed first, then the tree from the root at depth 1, so every node line
// is indented at least once.
int32_t qv_ifn_TEXT_TY_RE_DebugTree(qv_process* proc, int32_t pattern, int32_t with_markers) {
    say(proc, "Pattern: ");
    qv_rx_say(proc, pattern);
    say(proc, "\n");
    qv_fn_TEXT_TY_RE_DebugSubtree(proc, pattern, 1, qv_re_root(), with_markers);
    return 1;
}

int32_t qv_ifn_TEXT_TY_RE_DebugMatchVars(qv_process* proc, int32_t text) {
    // The group count comes from the match-node table and is printed as given. The loop below
    // still stops at the number of group slots.
    const int32_t count = qv_read_word(proc, qv_addr::regex_match_nodes, QV_RE_GROUP_COUNT_WORD);
    qv_print_decimal(proc, count);
    say(proc, " collecting subexps\n");
    const int32_t length = qv_rx_length(proc, text);
    for (int32_t n = 0; n < count && n < QV_RE_GROUP_SLOTS; ++n) {
        const int32_t group = qv_re_group_node(proc, n);
        if (group == 0) continue;
        const int32_t from = qv_re_get(proc, group, QV_RE_DATA1);
        const int32_t to = qv_re_get(proc, group, QV_RE_DATA2);
        say(proc, "Subexp ");
        // The printed group number is the node's par1, not its slot in the table.
        qv_print_decimal(proc, qv_re_get(proc, group, QV_RE_PAR1));
        say(proc, " = [");
        qv_print_decimal(proc, from);
        say(proc, ",");
        qv_print_decimal(proc, to);
        say(proc, "] = ");
        // The characters come from the searched text between the group's positions. An unmatched
        // group's positions print no characters unless its start is below its end.
        for (int32_t i = from; i < to; ++i) qv_print_char(proc, qv_rx_char(proc, text, length, i));
        say(proc, "\n");
    }
    return 1;
}
