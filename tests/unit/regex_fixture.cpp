/*
 * Implements the RegexTest helpers on top of the runtime. text builds a text value through
 * block-value calls, str reads one back as UTF-8, and compile and node wrap the runtime routines.
 * shape walks the compiled tree from the root into the compact string that the compile tests
 * expect. Literal and range nodes hold start and end positions in the pattern, not characters, so
 * shape reads their characters back out of the pattern text. printed drains the process screen.
 */
#include "regex_fixture.h"

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "values/regex_nodes.h"

int32_t RegexTest::text(const std::string& s) {
    // Capacity is the length plus 1 so that the terminating 0 written after the loop fits. Bytes
    // are passed as unsigned char, so bytes of 128 and above become characters 128 to 255, not
    // negative values.
    const int32_t t = qv_call_2(p, qv_id_BlkValueCreate, 38, 0);
    qv_call_1(p, qv_id_TEXT_TY_Transmute, t);
    qv_call_2(p, qv_id_BlkValueSetLBCapacity, t, int32_t(s.size()) + 1);
    for (size_t i = 0; i < s.size(); ++i)
        qv_call_4(p, qv_id_BlkValueWrite, t, int32_t(i), static_cast<unsigned char>(s[i]), 0);
    qv_call_4(p, qv_id_BlkValueWrite, t, int32_t(s.size()), 0, 0);
    return t;
}

std::string RegexTest::str(int32_t t) {
    std::string s;
    const int32_t n = qv_call_1(p, qv_id_TEXT_TY_CharacterLength, t);
    // Each character is encoded with qv_utf8, so a character such as 215 comes back as two bytes.
    for (int32_t i = 0; i < n; ++i) s += qv_utf8(uint32_t(qv_call_3(p, qv_id_BlkValueRead, t, i, 0)));
    return s;
}

int32_t RegexTest::compile(int32_t pattern, int32_t whole) { return qv_fn_TEXT_TY_RE_CompileTree(p, pattern, whole); }

int32_t RegexTest::node(int32_t k) { return qv_re_node_address(k); }

namespace {

std::string number(int32_t n) { return std::to_string(n); }

std::string node_shape(qv_process* proc, int32_t pattern, int32_t n);

// The walk follows NEXT links until QV_RE_NONE, separating siblings with one space.
std::string list_shape(qv_process* proc, int32_t pattern, int32_t first) {
    std::string s;
    for (int32_t n = first; n != QV_RE_NONE; n = qv_re_get(proc, n, QV_RE_NEXT)) {
        if (!s.empty()) s += " ";
        s += node_shape(proc, pattern, n);
    }
    return s;
}

std::string characters(qv_process* proc, int32_t pattern, int32_t from, int32_t to) {
    std::string s;
    // The walk follows NEXT links until QV_RE_NONE, separating siblings with one space.
    for (int32_t i = from; i < to; ++i) s += char(qv_call_3(proc, qv_id_BlkValueRead, pattern, i, 0));
    return s;
}

// A literal or range prints the half-open span PAR1 to PAR2 of the pattern. A nonzero PAR3 marks a
// negated range or a lazy quantifier. An unknown type prints as T and its number, and any DOWN
// child list follows in brackets.
std::string node_shape(qv_process* proc, int32_t pattern, int32_t n) {
    const int32_t p1 = qv_re_get(proc, n, QV_RE_PAR1);
    const int32_t p2 = qv_re_get(proc, n, QV_RE_PAR2);
    const int32_t p3 = qv_re_get(proc, n, QV_RE_PAR3);
    std::string s;
    switch (qv_re_get(proc, n, QV_RE_TYPE)) {
        case QV_RE_SUBEXP: s = "SUB<" + number(p1) + "," + number(p2) + "," + number(p3) + ">"; break;
        case QV_RE_LITERAL: s = '\'' + characters(proc, pattern, p1, p2) + '\''; break;
        case QV_RE_RANGE: s = std::string(p3 ? "[^" : "[") + characters(proc, pattern, p1, p2) + "]"; break;
        case QV_RE_QUANTIFIER: s = "Q<" + number(p1) + "," + number(p2) + ">" + (p3 ? "?" : ""); break;
        case QV_RE_DISJUNCTION: s = "OR<" + number(p1) + ">"; break;
        case QV_RE_CHOICE: s = "C<" + number(p1) + ">"; break;
        case QV_RE_IF: s = "IF<" + number(p1) + ">"; break;
        case QV_RE_CONDITION: s = "COND<" + number(p1) + ">"; break;
        case QV_RE_THEN: s = "THEN"; break;
        case QV_RE_ELSE: s = "ELSE"; break;
        case QV_RE_VARIABLE: s = '\\' + number(p1); break;
        case QV_RE_SENSITIVITY: s = "SENS<" + number(p1) + ">"; break;
        case QV_RE_START: s = "START"; break;
        case QV_RE_END: s = "END"; break;
        case QV_RE_ALWAYS: s = "ALWAYS"; break;
        case QV_RE_NEVER: s = "NEVER"; break;
        case QV_RE_ANYTHING: s = "ANY"; break;
        case QV_RE_BOUNDARY: s = "\\b"; break;
        case QV_RE_NONBOUNDARY: s = "\\B"; break;
        case QV_RE_DIGIT: s = "\\d"; break;
        case QV_RE_WHITESPACE: s = "\\s"; break;
        case QV_RE_WORD: s = "\\w"; break;
        case QV_RE_UCASE: s = "\\u"; break;
        default: s = 'T' + number(qv_re_get(proc, n, QV_RE_TYPE)); break;
    }
    const int32_t down = qv_re_get(proc, n, QV_RE_DOWN);
    if (down != QV_RE_NONE) s += '(' + list_shape(proc, pattern, down) + ')';
    return s;
}

}  // namespace

// The walk starts at the root node that qv_re_root names.
std::string RegexTest::shape(int32_t pattern) { return node_shape(p, pattern, qv_re_root()); }

// The screen is cleared after reading, so the next call returns only newer output.
std::string RegexTest::printed() {
    std::string s = p.screen();
    p.clear_screen();
    return s;
}
