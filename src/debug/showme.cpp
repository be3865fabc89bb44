// SHOWME: the location's tree with out-of-scope objects starred, or an object's
// subtree, where it is and the current values of its properties.
#include "rules/rule_kit.h"
#include "world/world.h"

using namespace qv_kit;

namespace {

// The class of o's kind: word 2 x KD_Count of the kind hierarchy.
int32_t kind_class(qv_process* proc, int32_t o) {
    return qv_read_word(proc, qv_addr::kind_hierarchy, 2 * prop(proc, o, qv_prop::kd_count));
}

void say_state_and_kind(qv_process* proc, int32_t o, int32_t kind) {
    print_raw(proc, " - ");
    if (kind == qv_class::door || kind == qv_class::container) {
        if (prop(proc, o, qv_prop::transparent)) print_raw(proc, "transparent ");
        if (prop(proc, o, qv_prop::locked))
            print_raw(proc, "locked ");
        else if (prop(proc, o, qv_prop::open))
            print_raw(proc, "open ");
        else
            print_raw(proc, "closed ");
    }
    qv_fn_QV_Kind_Name(proc, kind);
}

}  // namespace

int32_t qv_ifn_ShowMeSub(qv_process* proc) {
    const int32_t named = noun(proc);
    const int32_t location = var(proc, qv_var::location);
    int32_t star = 0;
    if (named == 0) {
        set_var(proc, qv_var::noun, location);
        star = 1;
    } else {
        star = named == location ? 1 : 0;
    }
    const int32_t shown = noun(proc);
    const int32_t found = qv_fn_ShowMeRecursively(proc, shown, 0, star, 0);
    if (found != 0 && shown == location) {
        print_raw(proc, "* denotes things which are not in scope");
        new_line(proc);
    }
    if (is_a(proc, named, qv_class::thing)) {
        print_raw(proc, "location:");
        qv_fn_ShowRLocation(proc, shown, 1);
        new_line(proc);
    }
    int32_t count = 0;
    count = qv_fn_ShowMeKindDetails(proc, 0, count, named);
    count = qv_fn_ShowMeInstanceDetails(proc, 0, count, named);
    count = qv_fn_ShowMeKindDetails(proc, 1, count, named);
    qv_fn_ShowMeInstanceDetails(proc, 1, count, named);
    return 1;
}

// One line of the tree for o at depth (2 per level, 4 spaces), then o's parts, its
// next part (below the root), its contents and its next sibling (below the root).
// Returns 1 when some line carried a star or `found` was already set.
int32_t qv_ifn_ShowMeRecursively(qv_process* proc, int32_t o, int32_t depth, int32_t star, int32_t found) {
    for (int32_t i = 0; i < 2 * depth; ++i) print_raw(proc, " ");
    if (star != 0 && depth > 0 && qv_fn_TestScope(proc, o, player(proc)) == 0) {
        print_raw(proc, "*");
        found = 1;
    }
    print_bare_name(proc, o);
    if (depth > 0) {
        const int32_t whole = prop(proc, o, qv_prop::component_parent);
        if (whole != 0) {
            print_raw(proc, " (part of ");
            print_bare_name(proc, whole);
            print_raw(proc, ")");
        }
        if (prop(proc, o, qv_prop::worn)) print_raw(proc, " (worn)");
    }
    if (qv_provides(proc, o, qv_prop::kd_count)) {
        const int32_t kind = kind_class(proc, o);
        if (!(kind == qv_class::thing && depth > 0)) say_state_and_kind(proc, o, kind);
    }
    new_line(proc);
    const int32_t part = prop(proc, o, qv_prop::component_child);
    if (part != 0 && qv_fn_ShowMeRecursively(proc, part, depth + 2, star, 0)) found = 1;
    const int32_t next_part = prop(proc, o, qv_prop::component_sibling);
    if (depth > 0 && next_part != 0 && qv_fn_ShowMeRecursively(proc, next_part, depth, star, 0)) found = 1;
    const int32_t child = o > 0 ? qv_child(proc, o) : 0;
    if (child != 0 && qv_fn_ShowMeRecursively(proc, child, depth + 2, star, 0)) found = 1;
    const int32_t sibling = qv_is_instance(proc, o) ? qv_sibling(proc, o) : 0;
    if (depth > 0 && sibling != 0 && qv_fn_ShowMeRecursively(proc, sibling, depth, star, 0)) found = 1;
    return found;
}

// Where o is, walking up to its room: " in the hall", " worn by the guard in the
// hall", " part of the box, which is ..." or " out of play".
int32_t qv_ifn_ShowRLocation(qv_process* proc, int32_t o, int32_t top) {
    if (is_a(proc, o, qv_class::room)) return 1;
    for (int32_t x = o;; top = 0) {
        print_raw(proc, " ");
        const int32_t holder = x > 0 ? qv_parent(proc, x) : 0;
        if (holder != 0) {
            if (prop(proc, x, qv_prop::worn)) {
                print_raw(proc, "worn by ");
            } else {
                if (prop(proc, holder, qv_prop::animate)) print_raw(proc, "carried by ");
                if (prop(proc, holder, qv_prop::container)) print_raw(proc, "in ");
                if (is_a(proc, holder, qv_class::room)) print_raw(proc, "in ");
                if (prop(proc, holder, qv_prop::supporter)) print_raw(proc, "on ");
            }
            print_the(proc, holder);
            if (is_a(proc, holder, qv_class::room)) break;
            x = holder;
            continue;
        }
        const int32_t whole = prop(proc, x, qv_prop::component_parent);
        if (whole == 0) {
            print_raw(proc, "out of play");
            break;
        }
        if (top == 0) print_raw(proc, ", which is ");
        print_raw(proc, "part of ");
        print_the(proc, whole);
        if (is_a(proc, whole, qv_class::room)) break;
        x = whole;
    }
    return 1;
}

// Whether SHOWME would list either/or property p: not the bookkeeping ones.
int32_t qv_ifn_AllowInShowme(qv_process*, int32_t p) {
    return p == qv_prop::undescribed || p == qv_prop::mentioned || p == qv_prop::marked_for_listing ? 0 : 1;
}

int32_t qv_ifn_DebugAttribute(qv_process* proc, int32_t a) {
    print_raw(proc, "<attribute ");
    print_number(proc, a);
    print_raw(proc, ">");
    return 1;
}

int32_t qv_ifn_DebugProperty(qv_process* proc, int32_t p) {
    print_raw(proc, "<property ");
    print_number(proc, p);
    print_raw(proc, ">");
    return 1;
}
