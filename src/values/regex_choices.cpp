// The second pass over a compiled tree and its final check: runs of alternatives
// become a DISJUNCTION of numbered CHOICEs, conditionals become IF with CONDITION,
// THEN and ELSE; then back-references are checked and lookbehinds measured.
#include <initializer_list>

#include "qv_routines.h"
#include "values/regex_nodes.h"

namespace {

int32_t get(qv_process* proc, int32_t node, qv_re_field f) { return qv_re_get(proc, node, f); }
void set(qv_process* proc, int32_t node, qv_re_field f, int32_t v) { qv_re_set(proc, node, f, v); }

// Makes `list` (a sibling list, or none) the child list of `parent`.
void adopt(qv_process* proc, int32_t parent, int32_t list) {
    set(proc, parent, QV_RE_DOWN, list);
    // The head of the list loses any old PREVIOUS link, since it now starts a child list, and each
    // member's UP is then pointed at the new parent.
    if (list != QV_RE_NONE) set(proc, list, QV_RE_PREVIOUS, QV_RE_NONE);
    for (int32_t x = list; x != QV_RE_NONE; x = get(proc, x, QV_RE_NEXT)) set(proc, x, QV_RE_UP, parent);
}

// Sets the child list of `parent` to the given nodes in order (none skipped).
void set_children(qv_process* proc, int32_t parent, int32_t a, int32_t b, int32_t c) {
    set(proc, a, QV_RE_PREVIOUS, QV_RE_NONE);
    set(proc, a, QV_RE_NEXT, b);
    set(proc, b, QV_RE_PREVIOUS, a);
    set(proc, b, QV_RE_NEXT, c);
    // c may be QV_RE_NONE, giving just two children; a and b are linked unconditionally, so both
    // must be real nodes.
    if (c != QV_RE_NONE) {
        set(proc, c, QV_RE_PREVIOUS, b);
        set(proc, c, QV_RE_NEXT, QV_RE_NONE);
    }
    set(proc, parent, QV_RE_DOWN, a);
    for (int32_t x : {a, b, c})
        if (x != QV_RE_NONE) set(proc, x, QV_RE_UP, parent);
}

// Takes the first node of `from`'s child list away and makes it `to`'s only child.
void move_first_child(qv_process* proc, int32_t from, int32_t to) {
    // With no children there is nothing to move, and `to` is left unchanged.
    const int32_t first = get(proc, from, QV_RE_DOWN);
    if (first == QV_RE_NONE) return;
    // The rest of the list stays with `from`, and its new head is cut loose from the moved node.
    const int32_t rest = get(proc, first, QV_RE_NEXT);
    set(proc, from, QV_RE_DOWN, rest);
    if (rest != QV_RE_NONE) set(proc, rest, QV_RE_PREVIOUS, QV_RE_NONE);
    set(proc, first, QV_RE_NEXT, QV_RE_NONE);
    set(proc, first, QV_RE_PREVIOUS, QV_RE_NONE);
    set(proc, first, QV_RE_UP, to);
    set(proc, to, QV_RE_DOWN, first);
}

// Rewrites one conditional; the new node count or an error text.
int32_t expand_conditional(qv_process* proc, int32_t node, int32_t count) {
    // The IF's children are whatever the parser attached: either two CHOICE alternatives from a
    // vertical bar, or the plain body.
    const int32_t first = get(proc, node, QV_RE_DOWN);
    // PAR1 is the group number from a form such as (?(2)...), or 0 when the condition is an inner
    // group sitting first in the body.
    const int32_t tested = get(proc, node, QV_RE_PAR1);
    int32_t condition;
    // A CHOICE first child means the body had a vertical bar; exactly two alternatives are
    // allowed, so (?(1)a|b|c) fails with QV_RE_ERR_CLAUSES.
    if (first != QV_RE_NONE && get(proc, first, QV_RE_TYPE) == QV_RE_CHOICE) {
        const int32_t second = get(proc, first, QV_RE_NEXT);
        if (second == QV_RE_NONE || get(proc, second, QV_RE_NEXT) != QV_RE_NONE) return QV_RE_ERR_CLAUSES;
        // Each new node takes the next free index; count is the number made so far and must stay
        // below QV_RE_NODES.
        if (count >= QV_RE_NODES) return QV_RE_ERR_NO_CONDITION;
        condition = qv_fn_TEXT_TY_RE_Node(proc, count++, QV_RE_CONDITION, 0, 0, 0);
        if (tested >= 1) set(proc, condition, QV_RE_PAR1, tested);
        set(proc, first, QV_RE_TYPE, QV_RE_THEN);
        set(proc, second, QV_RE_TYPE, QV_RE_ELSE);
        // With no group number, the condition is the first node of the first alternative, which is
        // moved under CONDITION.
        if (get(proc, condition, QV_RE_PAR1) < 1) move_first_child(proc, first, condition);
        set_children(proc, node, condition, first, second);
    } else {
        // Without a vertical bar, two nodes are needed (CONDITION and THEN), hence the two checks;
        // this conditional gets no ELSE.
        if (count >= QV_RE_NODES) return QV_RE_ERR_NO_CONDITION_ONE;
        if (count >= QV_RE_NODES - 1) return QV_RE_ERR_NO_THEN;
        condition = qv_fn_TEXT_TY_RE_Node(proc, count++, QV_RE_CONDITION, 0, 0, 0);
        const int32_t then = qv_fn_TEXT_TY_RE_Node(proc, count++, QV_RE_THEN, 0, 0, 0);
        // The whole body goes under THEN first, so that its first node, the inner condition group,
        // can be moved off it into CONDITION.
        if (tested < 1) {
            adopt(proc, then, first);
            move_first_child(proc, then, condition);
        } else {
            set(proc, condition, QV_RE_PAR1, tested);
            adopt(proc, then, first);
        }
        set_children(proc, node, condition, then, QV_RE_NONE);
    }
    // An inner condition must be one lookahead or lookbehind group and nothing else; a numbered
    // condition has no child and skips this check.
    const int32_t inner = get(proc, condition, QV_RE_DOWN);
    if (inner != QV_RE_NONE) {
        const int32_t kind = get(proc, inner, QV_RE_PAR2);
        if (get(proc, inner, QV_RE_TYPE) != QV_RE_SUBEXP || (kind != QV_RE_LOOK && kind != QV_RE_NEGATED_LOOK) ||
            get(proc, inner, QV_RE_NEXT) != QV_RE_NONE)
            return QV_RE_ERR_CONDITION_KIND;
    }
    return count;
}

// Gathers a run of alternatives under a new DISJUNCTION, which is stored in
// `node`; the new node count or an error text.
int32_t expand_alternatives(qv_process* proc, int32_t& node, int32_t count) {
    // The run needs a parent to hang the DISJUNCTION from; a run with no parent is refused.
    const int32_t parent = get(proc, node, QV_RE_UP);
    if (parent == QV_RE_NONE) return QV_RE_ERR_BANG;
    if (count >= QV_RE_NODES) return QV_RE_ERR_NO_DISJUNCTION;
    const int32_t disjunction = qv_fn_TEXT_TY_RE_Node(proc, count++, QV_RE_DISJUNCTION, 0, 0, 0);
    int32_t choices = 0;
    // Each alternative from node to the end of the sibling list is numbered from 1, so a|b|c gives
    // 1, 2, 3 and the DISJUNCTION's PAR1 becomes 3. The numbers also mark them as done, since only
    // a CHOICE with PAR1 below 1 is expanded.
    for (int32_t x = node; x != QV_RE_NONE; x = get(proc, x, QV_RE_NEXT)) set(proc, x, QV_RE_PAR1, ++choices);
    // The parent's whole child list is replaced by the DISJUNCTION, so the run is taken to start
    // at the parent's first child, which is where attach puts it.
    adopt(proc, disjunction, node);
    set(proc, disjunction, QV_RE_PAR1, choices);
    set(proc, parent, QV_RE_DOWN, disjunction);
    set(proc, disjunction, QV_RE_UP, parent);
    // node is a reference, so the caller's walk continues from the DISJUNCTION and then descends
    // into its numbered alternatives.
    node = disjunction;
    return count;
}

// The fixed width of one node, or -1.
int32_t node_width(qv_process* proc, int32_t node) {
    const int32_t down = get(proc, node, QV_RE_DOWN);
    const int32_t type = get(proc, node, QV_RE_TYPE);
    switch (type) {
        // PAR1 and PAR2 are the start and end positions of the literal's text, so a literal over
        // positions 3 to 6 is 3 wide.
        case QV_RE_LITERAL: return get(proc, node, QV_RE_PAR2) - get(proc, node, QV_RE_PAR1);
        // A back-reference matches whatever its group took, so it has no fixed width.
        case QV_RE_VARIABLE: return -1;
        // Both branches must have the same fixed width. An IF with no ELSE keeps else_width at 0,
        // so its THEN must also measure 0.
        case QV_RE_IF: {
            int32_t then_width = 0, else_width = 0;
            for (int32_t x = down; x != QV_RE_NONE; x = get(proc, x, QV_RE_NEXT)) {
                const int32_t t = get(proc, x, QV_RE_TYPE);
                if (t == QV_RE_THEN) then_width = qv_fn_TEXT_TY_RE_Width(proc, get(proc, x, QV_RE_DOWN), 0, 0);
                if (t == QV_RE_ELSE) else_width = qv_fn_TEXT_TY_RE_Width(proc, get(proc, x, QV_RE_DOWN), 0, 0);
            }
            if (then_width == -1 || else_width == -1 || then_width != else_width) return -1;
            return then_width;
        }
        // Only an exact count is fixed: {3} over a 2-wide body gives 6, while * or {1,2} gives -1.
        // The product wraps in 32 bits.
        case QV_RE_QUANTIFIER: {
            const int32_t min = get(proc, node, QV_RE_PAR1);
            if (min != get(proc, node, QV_RE_PAR2)) return -1;
            const int32_t w = qv_fn_TEXT_TY_RE_Width(proc, down, 0, 0);
            if (w == -1) return -1;
            return static_cast<int32_t>(static_cast<uint32_t>(min) * static_cast<uint32_t>(w));
        }
        case QV_RE_DISJUNCTION: {
            // -2 is used because 0 is a real width.
            int32_t width = -2;  // none measured yet
            for (int32_t x = down; x != QV_RE_NONE; x = get(proc, x, QV_RE_NEXT)) {
                const int32_t w = qv_fn_TEXT_TY_RE_Width(proc, get(proc, x, QV_RE_DOWN), 0, 0);
                // Every alternative must measure the same, so (ab|cd) is 2 wide and (a|bc) is -1.
                if (w == -1 || (width != -2 && w != width)) return -1;
                width = w;
            }
            return width == -2 ? 0 : width;
        }
        case QV_RE_SUBEXP: {
            const int32_t kind = get(proc, node, QV_RE_PAR2);
            // Lookarounds consume nothing; any other group measures as its contents.
            if (kind == QV_RE_LOOK || kind == QV_RE_NEGATED_LOOK) return 0;
            return qv_fn_TEXT_TY_RE_Width(proc, down, 0, 0);
        }
        // Types numbered from QV_RE_NONUCASE to QV_RE_NEWLINE match one character; every other
        // type counts as 0.
        default: return (type <= QV_RE_NEWLINE && type >= QV_RE_NONUCASE) ? 1 : 0;
    }
}

}  // namespace

// Walks a sibling list in order, rewriting conditionals and alternative runs in place, then
// descends into each node's children. count is threaded through every call as the next free node
// index.
int32_t qv_ifn_TEXT_TY_RE_ExpandChoices(qv_process* proc, int32_t first, int32_t count) {
    for (int32_t node = first; node != QV_RE_NONE; node = get(proc, node, QV_RE_NEXT)) {
        const int32_t type = get(proc, node, QV_RE_TYPE);
        if (type == QV_RE_IF) {
            count = expand_conditional(proc, node, count);
        } else if (type == QV_RE_CHOICE && get(proc, node, QV_RE_PAR1) < 1) {
            count = expand_alternatives(proc, node, count);
        }
        // The helpers return either the new count or an error text in one value; anything above
        // QV_RE_MAX_PACKETS ends the walk and is handed back unchanged.
        if (count > QV_RE_MAX_PACKETS) return count;
        // Children are read after the rewrite, so a new IF's CONDITION, THEN and ELSE, or a
        // DISJUNCTION's alternatives, are walked too.
        const int32_t down = get(proc, node, QV_RE_DOWN);
        if (down != QV_RE_NONE) {
            count = qv_fn_TEXT_TY_RE_ExpandChoices(proc, down, count);
            if (count > QV_RE_MAX_PACKETS) return count;
        }
    }
    return count;
}

// Returns 0 when the tree passes; otherwise it returns the first error found, checking each node
// before its children.
int32_t qv_ifn_TEXT_TY_RE_CheckTree(qv_process* proc, int32_t first, int32_t groups) {
    for (int32_t node = first; node != QV_RE_NONE; node = get(proc, node, QV_RE_NEXT)) {
        const int32_t type = get(proc, node, QV_RE_TYPE);
        // groups counts group 0 as well, so with one capturing group it is 2 and \2 fails.
        if (type == QV_RE_VARIABLE && get(proc, node, QV_RE_PAR1) >= groups) return QV_RE_ERR_NO_GROUP;
        if (type == QV_RE_SUBEXP) {
            const int32_t kind = get(proc, node, QV_RE_PAR2);
            // PAR3 of -1 marks a lookbehind from (?<= or (?<!. The measured width replaces that
            // mark, so a node that has been checked is not measured again.
            if ((kind == QV_RE_LOOK || kind == QV_RE_NEGATED_LOOK) && get(proc, node, QV_RE_PAR3) == -1) {
                const int32_t width = qv_fn_TEXT_TY_RE_Width(proc, get(proc, node, QV_RE_DOWN), 0, 0);
                // A lookbehind of varying width, such as (?<=a+), is refused.
                if (width == -1) return QV_RE_ERR_LOOKBEHIND_WIDTH;
                set(proc, node, QV_RE_PAR3, width);
            }
        }
        const int32_t down = get(proc, node, QV_RE_DOWN);
        if (down != QV_RE_NONE)
            if (const int32_t error = qv_fn_TEXT_TY_RE_CheckTree(proc, down, groups); error != 0) return error;
    }
    return 0;
}

// Sums node widths over a sibling list, or over first alone when one_node is nonzero, adding to
// total. Any node of varying width makes the result -1, and the sum wraps in 32 bits.
int32_t qv_ifn_TEXT_TY_RE_Width(qv_process* proc, int32_t first, int32_t one_node, int32_t total) {
    for (int32_t node = first; node != QV_RE_NONE; node = one_node ? QV_RE_NONE : get(proc, node, QV_RE_NEXT)) {
        const int32_t w = node_width(proc, node);
        if (w == -1) return -1;
        total = static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(w));
    }
    return total;
}
