// The regex node pool: 32 nodes of 14 words in the memory image, the group table
// and the open-group stack. A node is named by its address; -1 is no node.
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "runtime/memory.h"

constexpr int32_t QV_RE_NODES = 32;
constexpr int32_t QV_RE_NODE_BYTES = 56;
constexpr int32_t QV_RE_NONE = -1;

// Group table: words 0 to 9 the group nodes (0 the root), word 10 the count in use.
constexpr int32_t QV_RE_GROUP_SLOTS = 10;
constexpr int32_t QV_RE_GROUP_COUNT_WORD = 10;
// Open groups and conditionals during one compilation.
constexpr int32_t QV_RE_STACK_DEPTH = 20;

// The words of a node.
enum qv_re_field : int32_t {
    QV_RE_TYPE = 0,
    QV_RE_PAR1 = 1,
    QV_RE_PAR2 = 2,
    QV_RE_PAR3 = 3,
    QV_RE_NEXT = 4,
    QV_RE_PREVIOUS = 5,
    QV_RE_DOWN = 6,
    QV_RE_UP = 7,
    QV_RE_DATA1 = 8,
    QV_RE_DATA2 = 9,
    QV_RE_CONSTRAINT = 10,
    QV_RE_CACHE1 = 11,
    QV_RE_CACHE2 = 12,
    QV_RE_MODES = 13,
};

// Node types.
enum qv_re_type : int32_t {
    QV_RE_NEWLINE = -1,
    QV_RE_TAB = -2,
    QV_RE_DIGIT = -3,
    QV_RE_NONDIGIT = -4,
    QV_RE_WHITESPACE = -5,
    QV_RE_NONWHITESPACE = -6,
    QV_RE_PUNCTUATION = -7,
    QV_RE_NONPUNCTUATION = -8,
    QV_RE_WORD = -9,
    QV_RE_NONWORD = -10,
    QV_RE_ANYTHING = -11,
    QV_RE_NOTHING = -12,
    QV_RE_RANGE = -13,
    QV_RE_LCASE = -14,
    QV_RE_NONLCASE = -15,
    QV_RE_UCASE = -16,
    QV_RE_NONUCASE = -17,
    QV_RE_SUBEXP = -20,
    QV_RE_DISJUNCTION = -21,
    QV_RE_CHOICE = -22,
    QV_RE_QUANTIFIER = -23,
    QV_RE_IF = -24,
    QV_RE_CONDITION = -25,
    QV_RE_THEN = -26,
    QV_RE_ELSE = -27,
    QV_RE_VARIABLE = -30,
    QV_RE_LITERAL = -31,
    QV_RE_START = -40,
    QV_RE_END = -41,
    QV_RE_BOUNDARY = -42,
    QV_RE_NONBOUNDARY = -43,
    QV_RE_ALWAYS = -44,
    QV_RE_NEVER = -45,
    QV_RE_SENSITIVITY = -50,
};

// Kinds of group (par2 of a SUBEXP).
enum qv_re_group_kind : int32_t {
    QV_RE_CAPTURING = 0,
    QV_RE_LOOK = 1,
    QV_RE_NEGATED_LOOK = 2,
    QV_RE_UNCOLLECTING = 3,
    QV_RE_POSSESSIVE = 4,
};

// The unbounded maximum of a quantifier.
constexpr int32_t QV_RE_UNBOUNDED = 30000;

// Mode flags passed down the matcher.
constexpr int32_t QV_RE_MODE_INSENSITIVE = 1;
constexpr int32_t QV_RE_MODE_REPEATING = 2;

// Error texts of compilation and matching (text literal ids).
enum qv_re_error : int32_t {
    QV_RE_ERR_TOO_COMPLEX_UNUSED = 1014,
    QV_RE_ERR_NOT_TERMINATED = 1015,
    QV_RE_ERR_UNKNOWN_ESCAPE = 1016,
    QV_RE_ERR_COMMENT = 1017,
    QV_RE_ERR_CONDITIONALS_TOO_DEEP = 1018,
    QV_RE_ERR_UNKNOWN_FORM = 1019,
    QV_RE_ERR_GROUPS_TOO_DEEP = 1020,
    QV_RE_ERR_CLOSE_MISMATCH = 1021,
    QV_RE_ERR_NO_NODE_FOR_ALWAYS = 1022,
    QV_RE_ERR_BRACE_MISPLACED = 1023,
    QV_RE_ERR_BRACE_COMMAS = 1024,
    QV_RE_ERR_BRACE_NEVER_ENDS = 1026,
    QV_RE_ERR_BRACE_ORDER = 1027,
    QV_RE_ERR_RANGE_NEVER_ENDS = 1028,
    QV_RE_ERR_POSIX = 1029,
    QV_RE_ERR_STAR_MISPLACED = 1030,
    QV_RE_ERR_PLUS_MISPLACED = 1031,
    QV_RE_ERR_QUERY_MISPLACED = 1032,
    QV_RE_ERR_NO_NODE = 1033,
    QV_RE_ERR_NO_SECOND_CHOICE = 1034,
    QV_RE_ERR_OPEN_AT_END = 1035,
    QV_RE_ERR_NO_ROOM_FOR_WHOLE = 1036,
    QV_RE_ERR_RANGE_ESCAPE = 1037,
    QV_RE_ERR_RANGE_ORDER = 1038,
    QV_RE_ERR_CLAUSES = 1039,
    QV_RE_ERR_NO_CONDITION = 1040,
    QV_RE_ERR_NO_CONDITION_ONE = 1041,
    QV_RE_ERR_NO_THEN = 1042,
    QV_RE_ERR_CONDITION_KIND = 1043,
    QV_RE_ERR_BANG = 1044,
    QV_RE_ERR_NO_DISJUNCTION = 1045,
    QV_RE_ERR_NO_GROUP = 1046,
    QV_RE_ERR_LOOKBEHIND_WIDTH = 1047,
    QV_RE_ERR_INTERNAL = 1048,
};

// Compilation results above this are error texts.
constexpr int32_t QV_RE_MAX_PACKETS = 32;

inline int32_t qv_re_node_address(int32_t k) { return qv_addr::regex_nodes + QV_RE_NODE_BYTES * k; }
inline int32_t qv_re_node_number(int32_t node) { return (node - qv_addr::regex_nodes) / QV_RE_NODE_BYTES; }
inline int32_t qv_re_root() { return qv_addr::regex_nodes; }

inline int32_t qv_re_get(qv_process* proc, int32_t node, qv_re_field f) { return qv_read_word(proc, node, f); }
inline void qv_re_set(qv_process* proc, int32_t node, qv_re_field f, int32_t v) { qv_write_word(proc, node, f, v); }

inline int32_t qv_re_group_node(qv_process* proc, int32_t n) {
    return qv_read_word(proc, qv_addr::regex_match_nodes, n);
}
// The number of entries of the group table in use (groups plus 1), never above 10.
inline int32_t qv_re_group_count(qv_process* proc) {
    int32_t n = qv_read_word(proc, qv_addr::regex_match_nodes, QV_RE_GROUP_COUNT_WORD);
    return n < QV_RE_GROUP_SLOTS ? n : QV_RE_GROUP_SLOTS;
}

// Character sets shared by the matcher, the blobs and word-wise replacement.
inline bool qv_re_is_whitespace(int32_t c) { return c == 9 || c == 10 || c == 13 || c == 32; }
inline bool qv_re_is_punctuation(int32_t c) {
    switch (c) {
        case '!':
        case '(':
        case ')':
        case ',':
        case '-':
        case '.':
        case '/':
        case ':':
        case ';':
        case '?':
        case '[':
        case ']':
        case '{':
        case '}':
        case '"': return true;
        default: return false;
    }
}
inline bool qv_re_is_digit(int32_t c) { return c >= '0' && c <= '9'; }
