// Relations kept in a property: each term on one side holds its partner, or its
// class number for an equivalence relation, in the property named by the
// relation's storage entry. Objects hold it as an object property, the values of an
// enumerated kind through the kind's value properties.
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "values/relations.h"
#include "qv_names.h"

namespace {

constexpr int32_t kListStyleEnglish = 8;
// Cap on steps for the vector walk: the loop runs while the count is at most this, so a walk that
// never reaches its target returns 211.
constexpr int32_t kMaxVectorSteps = 210;

int32_t prop(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p); }

// A term counts only if it is an object instance and provides p, and both tests come before any
// read of p.
bool holds(qv_process* proc, int32_t o, int32_t p) { return qv_is_instance(proc, o) && qv_provides(proc, o, p); }

// Calls f(o) for every object instance that provides p, in increasing id order.
template <class F>
void each_holder(qv_process* proc, int32_t p, F f) {
    // Object ids below 2 are never visited; the scan runs up to QV_OBJECT_SLOTS - 1.
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o)
        if (holds(proc, o, p)) f(o);
}

// Calls f(o) for every object instance in increasing id order, whatever properties it provides.
template <class F>
void each_instance(qv_process* proc, F f) {
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o)
        if (qv_is_instance(proc, o)) f(o);
}

// Unlike holds, this tests membership of the object metaclass rather than being an instance; the
// symmetric object routines do nothing unless both terms pass.
bool is_object_of_class(qv_process* proc, int32_t o, int32_t p) {
    return qv_ofclass(proc, o, qv_obj::metaclass_object) != 0 && qv_provides(proc, o, p) != 0;
}

// Every object loses the workflag.
void clear_workflags(qv_process* proc) {
    // ShowEquiv sets workflag on the terms it is about to list, so every flag is cleared first.
    each_holder(proc, qv_prop::workflag, [&](int32_t o) { qv_write_prop_value(proc, o, qv_prop::workflag, 0); });
}

// Whether the empty routines empty the relation or only ask: only 1 empties, as
// for the empty task, so that asking (0 or -1) never changes anything.
bool emptying(int32_t set) { return set == 1; }

// One side of a relation kept in property p: clears it or finds whether any term of
// kind k holds a partner. Answers false when asked and a pair was found.
bool empty_side(qv_process* proc, int32_t k, int32_t p, bool clear) {
    // Objects are scanned by id, kinds of value by the values 1 to the domain size. When asking,
    // the first nonzero partner ends the scan with false; when clearing, every nonzero partner is
    // set to 0 and the answer is true.
    if (k == qv_kind::object) {
        for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
            if (!holds(proc, o, p) || prop(proc, o, p) == 0) continue;
            if (!clear) return false;
            qv_write_prop_value(proc, o, p, 0);
        }
        return true;
    }
    const int32_t n = qv_fn_KOVDomainSize(proc, k);
    for (int32_t v = 1; v <= n; ++v) {
        if (qv_fn_GProperty(proc, k, v, p) == 0) continue;
        if (!clear) return false;
        qv_fn_WriteGProperty(proc, k, v, p, 0);
    }
    return true;
}

// Prints the heading of a show routine before its first row.
struct Heading {
    qv_process* proc;
    int32_t rel;
    // Set by the first row, so a show routine that finds no rows prints no heading at all.
    bool printed = false;
    void row() {
        if (!printed) qv_print_relation_heading(proc, rel);
        printed = true;
        // Each row is indented by two spaces.
        qv_print_C_string(proc, "  ");
    }
};

// Kind values print through qv_fn_PrintKindValuePair; objects print with a definite article,
// capitalised when they open a row.
void print_term(qv_process* proc, int32_t kind, int32_t v, bool capitalised) {
    if (kind != qv_kind::object)
        qv_fn_PrintKindValuePair(proc, kind, v);
    else if (capitalised)
        qv_fn_CDefArt(proc, v);
    else
        qv_fn_DefArt(proc, v);
}

}  // namespace

// y is first taken from any object that holds it, so no two objects share one partner, and then x
// holds y. Example: a holds y; relating b to y sets a to 0 and b to y. A y of 0 skips the clearing
// and an x of 0 skips the write.
int32_t qv_ifn_Relation_Now1to1(qv_process* proc, int32_t x, int32_t p, int32_t y) {
    if (y != 0)
        each_holder(proc, p, [&](int32_t o) {
            if (prop(proc, o, p) == y) qv_write_prop_value(proc, o, p, 0);
        });
    if (x != 0) qv_write_prop_value(proc, x, p, y);
    return 1;
}

// Removes the pair only when x currently holds y; another partner of x is left alone.
int32_t qv_ifn_Relation_NowN1toV(qv_process* proc, int32_t x, int32_t p, int32_t y) {
    if (x != 0 && prop(proc, x, p) == y) qv_write_prop_value(proc, x, p, 0);
    return 1;
}

// Both terms' old partners lose theirs before x and y point at each other. Example: x with a and y
// with b: a and b become 0, then x holds y and y holds x. If x already held y, the first step
// clears y and the second then reads 0.
int32_t qv_ifn_Relation_NowS1to1(qv_process* proc, int32_t x, int32_t p, int32_t y) {
    if (!is_object_of_class(proc, x, p) || !is_object_of_class(proc, y, p)) return 1;
    if (int32_t old = prop(proc, x, p); old != 0) qv_write_prop_value(proc, old, p, 0);
    if (int32_t old = prop(proc, y, p); old != 0) qv_write_prop_value(proc, old, p, 0);
    qv_write_prop_value(proc, x, p, y);
    qv_write_prop_value(proc, y, p, x);
    return 1;
}

// Breaks a symmetric pair only when x holds y; both sides then hold 0.
int32_t qv_ifn_Relation_NowSN1to1(qv_process* proc, int32_t x, int32_t p, int32_t y) {
    if (!is_object_of_class(proc, x, p) || !is_object_of_class(proc, y, p)) return 1;
    if (prop(proc, x, p) == y) {
        qv_write_prop_value(proc, x, p, 0);
        qv_write_prop_value(proc, y, p, 0);
    }
    return 1;
}

// Every holder of the larger class number takes the smaller. Example: x in class 3 and y in class
// 5: all holders of 5 move to 3, and class 5 is left with no members.
int32_t qv_ifn_Relation_NowEquiv(qv_process* proc, int32_t x, int32_t p, int32_t y) {
    const int32_t a = prop(proc, x, p), b = prop(proc, y, p);
    if (a == b) return 1;
    const int32_t hi = a > b ? a : b, lo = a > b ? b : a;
    each_holder(proc, p, [&](int32_t o) {
        if (prop(proc, o, p) == hi) qv_write_prop_value(proc, o, p, lo);
    });
    return 1;
}

// Acts only when x and y share a class: x alone moves to a new class one above the largest number
// held, and the rest of the class keeps its number. Example: classes up to 6 give x class 7.
int32_t qv_ifn_Relation_NowNEquiv(qv_process* proc, int32_t x, int32_t p, int32_t y) {
    if (prop(proc, x, p) != prop(proc, y, p)) return 1;
    int32_t largest = 0;
    each_holder(proc, p, [&](int32_t o) {
        if (prop(proc, o, p) > largest) largest = prop(proc, o, p);
    });
    qv_write_prop_value(proc, x, p, largest + 1);
    return 1;
}

// As qv_ifn_Relation_Now1to1, over the values 1 to the domain size of kind k, read and written
// through the kind's value properties.
int32_t qv_ifn_Relation_Now1to1V(qv_process* proc, int32_t x, int32_t y, int32_t k, int32_t p) {
    if (y != 0) {
        const int32_t n = qv_fn_KOVDomainSize(proc, k);
        for (int32_t v = 1; v <= n; ++v)
            if (qv_fn_GProperty(proc, k, v, p) == y) qv_fn_WriteGProperty(proc, k, v, p, 0);
    }
    if (x != 0) qv_fn_WriteGProperty(proc, k, x, p, y);
    return 1;
}

// As qv_ifn_Relation_NowN1toV, for values of kind k.
int32_t qv_ifn_Relation_NowN1toVV(qv_process* proc, int32_t x, int32_t y, int32_t k, int32_t p) {
    if (x != 0 && qv_fn_GProperty(proc, k, x, p) == y) qv_fn_WriteGProperty(proc, k, x, p, 0);
    return 1;
}

// Value form of the symmetric pairing; unlike the object form it makes no class check on x and y.
int32_t qv_ifn_Relation_NowS1to1V(qv_process* proc, int32_t x, int32_t y, int32_t k, int32_t p) {
    if (int32_t old = qv_fn_GProperty(proc, k, x, p); old != 0) qv_fn_WriteGProperty(proc, k, old, p, 0);
    if (int32_t old = qv_fn_GProperty(proc, k, y, p); old != 0) qv_fn_WriteGProperty(proc, k, old, p, 0);
    qv_fn_WriteGProperty(proc, k, x, p, y);
    qv_fn_WriteGProperty(proc, k, y, p, x);
    return 1;
}

int32_t qv_ifn_Relation_NowSN1to1V(qv_process* proc, int32_t x, int32_t y, int32_t k, int32_t p) {
    if (qv_fn_GProperty(proc, k, x, p) == y) {
        qv_fn_WriteGProperty(proc, k, x, p, 0);
        qv_fn_WriteGProperty(proc, k, y, p, 0);
    }
    return 1;
}

// Value form of the merge: the domain is scanned once, renumbering the larger class to the
// smaller.
int32_t qv_ifn_Relation_NowEquivV(qv_process* proc, int32_t x, int32_t y, int32_t k, int32_t p) {
    const int32_t a = qv_fn_GProperty(proc, k, x, p), b = qv_fn_GProperty(proc, k, y, p);
    if (a == b) return 1;
    const int32_t hi = a > b ? a : b, lo = a > b ? b : a;
    const int32_t n = qv_fn_KOVDomainSize(proc, k);
    for (int32_t v = 1; v <= n; ++v)
        if (qv_fn_GProperty(proc, k, v, p) == hi) qv_fn_WriteGProperty(proc, k, v, p, lo);
    return 1;
}

// Value form of the split; largest starts at 0, so a domain where every value holds class 0 gives
// x class 1.
int32_t qv_ifn_Relation_NowNEquivV(qv_process* proc, int32_t x, int32_t y, int32_t k, int32_t p) {
    if (qv_fn_GProperty(proc, k, x, p) != qv_fn_GProperty(proc, k, y, p)) return 1;
    int32_t largest = 0;
    const int32_t n = qv_fn_KOVDomainSize(proc, k);
    for (int32_t v = 1; v <= n; ++v)
        if (int32_t c = qv_fn_GProperty(proc, k, v, p); c > largest) largest = c;
    qv_fn_WriteGProperty(proc, k, x, p, largest + 1);
    return 1;
}

// With set 1 both sides are cleared and 1 is returned. Otherwise the answer is 0 as soon as any
// term on the Y side, then the X side, holds a partner, and 1 if none does.
int32_t qv_ifn_Relation_EmptyOtoO(qv_process* proc, int32_t rel, int32_t, int32_t set) {
    const int32_t p = qv_rel_get(proc, rel, QV_RR_STORAGE);
    const qv_rel_kinds kinds = qv_relation_kinds(proc, rel);
    const bool clear = emptying(set);
    if (!empty_side(proc, kinds.y, p, clear)) return 0;
    // When both sides have one kind they share the property, so the Y pass already covered every
    // term.
    if (kinds.x == kinds.y) return 1;
    return empty_side(proc, kinds.x, p, clear) ? 1 : 0;
}

// For an equivalence relation, empty means every term is alone in its class.
int32_t qv_ifn_Relation_EmptyEquiv(qv_process* proc, int32_t rel, int32_t, int32_t set) {
    const int32_t p = qv_rel_get(proc, rel, QV_RR_STORAGE);
    const int32_t kind = qv_rel_get(proc, rel, QV_RR_KIND);
    // Kind ids up to QV_LAST_KIND_ID are answered with 1 at once; a larger value is read as a kind
    // block whose word 2 gives the term kind.
    if (uint32_t(kind) <= uint32_t(QV_LAST_KIND_ID)) return 1;
    const int32_t kx = qv_read_word(proc, kind, 2);
    if (kx == qv_kind::object) {
        if (emptying(set)) {
            int32_t next = 1;
            // Emptying gives each holder its own class: 1, 2, 3 and so on in id order.
            each_holder(proc, p, [&](int32_t o) { qv_write_prop_value(proc, o, p, next++); });
            return 1;
        }
        // Asking compares every pair of holders, quadratic in the object count, and answers 0 at
        // the first shared class.
        for (int32_t i = 2; i < QV_OBJECT_SLOTS; ++i) {
            if (!holds(proc, i, p)) continue;
            for (int32_t j = i + 1; j < QV_OBJECT_SLOTS; ++j)
                if (holds(proc, j, p) && prop(proc, i, p) == prop(proc, j, p)) return 0;
        }
        return 1;
    }
    const int32_t n = qv_fn_KOVDomainSize(proc, kx);
    if (emptying(set)) {
        // Value v takes class v, so each value is alone.
        for (int32_t v = 1; v <= n; ++v) qv_fn_WriteGProperty(proc, kx, v, p, v);
        return 1;
    }
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = i + 1; j <= n; ++j)
            if (qv_fn_GProperty(proc, kx, i, p) == qv_fn_GProperty(proc, kx, j, p)) return 0;
    return 1;
}

// With sym nonzero a symmetric pair is shown once: the row with y < x is skipped, so 4 with 7 and
// 7 with 4 print only as 4 == 7. A term holding 0 has no row.
int32_t qv_ifn_Relation_ShowOtoO(qv_process* proc, int32_t rel, int32_t sym) {
    const int32_t p = qv_rel_get(proc, rel, QV_RR_STORAGE);
    const qv_rel_kinds kinds = qv_relation_kinds(proc, rel);
    Heading heading{proc, rel};
    auto row = [&](int32_t x, int32_t y) {
        if (y == 0 || (sym != 0 && y < x)) return;
        heading.row();
        print_term(proc, kinds.x, x, true);
        qv_print_C_string(proc, sym != 0 ? "  ==  " : "  >=>  ");
        // The Y term always prints as a kind value pair, even when it is an object.
        qv_fn_PrintKindValuePair(proc, kinds.y, y);
        qv_print_char(proc, 10);
    };
    if (kinds.x == qv_kind::object) {
        each_holder(proc, p, [&](int32_t x) { row(x, prop(proc, x, p)); });
    } else {
        const int32_t n = qv_fn_KOVDomainSize(proc, kinds.x);
        for (int32_t x = 1; x <= n; ++x) row(x, qv_fn_GProperty(proc, kinds.x, x, p));
    }
    return 1;
}

// Shows the relation from the X side: for each X term in order, every Y term whose property holds
// it.
int32_t qv_ifn_Relation_RShowOtoO(qv_process* proc, int32_t rel, int32_t) {
    const int32_t p = qv_rel_get(proc, rel, QV_RR_STORAGE);
    const qv_rel_kinds kinds = qv_relation_kinds(proc, rel);
    Heading heading{proc, rel};
    auto row = [&](int32_t x, int32_t y) {
        heading.row();
        print_term(proc, kinds.x, x, true);
        qv_print_C_string(proc, "  >=>  ");
        print_term(proc, kinds.y, y, false);
        qv_print_char(proc, 10);
    };
    // The X terms, in order; for each, the Y terms that hold it.
    auto each_x = [&](auto f) {
        if (kinds.x == qv_kind::object) {
            each_instance(proc, f);
        } else {
            const int32_t n = qv_fn_KOVDomainSize(proc, kinds.x);
            for (int32_t x = 1; x <= n; ++x) f(x);
        }
    };
    if (kinds.y == qv_kind::object) {
        // An empty X domain prints nothing, not even the heading.
        if (kinds.x != qv_kind::object && qv_fn_KOVDomainSize(proc, kinds.x) == 0) return 1;
        each_x([&](int32_t x) {
            each_holder(proc, p, [&](int32_t y) {
                if (prop(proc, y, p) == x) row(x, y);
            });
        });
    } else {
        const int32_t m = qv_fn_KOVDomainSize(proc, kinds.y);
        if (m == 0) return 1;
        each_x([&](int32_t x) {
            for (int32_t y = 1; y <= m; ++y)
                if (qv_fn_GProperty(proc, kinds.y, y, p) == x) row(x, y);
        });
    }
    return 1;
}

// Prints each class of two or more members in braces, then the single-member classes. A class
// number's sign marks whether its term is still to be shown: all are negated first and made
// positive again as they are listed.
int32_t qv_ifn_Relation_ShowEquiv(qv_process* proc, int32_t rel) {
    qv_print_relation_heading(proc, rel);
    const int32_t p = qv_rel_get(proc, rel, QV_RR_STORAGE);
    const int32_t kind = qv_rel_get(proc, rel, QV_RR_KIND);
    if (uint32_t(kind) <= uint32_t(QV_LAST_KIND_ID)) return 1;
    const int32_t kx = qv_read_word(proc, kind, 2);
    bool grouped = false;
    if (kx == qv_kind::object) {
        each_holder(proc, p, [&](int32_t o) { qv_write_prop_value(proc, o, p, -prop(proc, o, p)); });
        for (int32_t u = 2; u < QV_OBJECT_SLOTS; ++u) {
            if (!holds(proc, u, p)) continue;
            const int32_t c = prop(proc, u, p);
            // A nonnegative class was already shown as part of an earlier group.
            if (c >= 0) continue;
            clear_workflags(proc);
            int32_t members = 0;
            each_holder(proc, p, [&](int32_t o) {
                if (prop(proc, o, p) != c) return;
                qv_write_prop_value(proc, o, qv_prop::workflag, 1);
                qv_write_prop_value(proc, o, p, -c);
                ++members;
            });
            // A lone member is put back to negative so the singles pass below counts it.
            if (members < 2) {
                qv_write_prop_value(proc, u, p, c);
                continue;
            }
            qv_print_C_string(proc, "  { ");
            qv_fn_WriteListOfMarkedObjects(proc, kListStyleEnglish);
            qv_print_C_string(proc, " }\n");
            grouped = true;
        }
        clear_workflags(proc);
        int32_t singles = 0;
        each_holder(proc, p, [&](int32_t o) {
            if (prop(proc, o, p) >= 0) return;
            qv_write_prop_value(proc, o, qv_prop::workflag, 1);
            ++singles;
        });
        if (singles == 0) return 1;
        qv_print_C_string(proc, grouped ? "  and " : "  ");
        // More than three singles are given as a count; up to three are named, followed by " in a
        // single-member group" for one or " in single-member groups" for two or three.
        if (singles > 3) {
            qv_print_decimal(proc, singles);
            qv_print_C_string(proc, " single-member group");
            qv_print_C_string(proc, "s");
        } else {
            qv_fn_WriteListOfMarkedObjects(proc, kListStyleEnglish);
            qv_print_C_string(proc, " in");
            if (singles == 1) {
                qv_print_C_string(proc, " a");
                qv_print_C_string(proc, " single-member group");
            } else {
                qv_print_C_string(proc, " single-member group");
                qv_print_C_string(proc, "s");
            }
        }
        qv_print_char(proc, 10);
        // Restores the singles' numbers, leaving every class positive as it was before the call.
        each_holder(proc, p, [&](int32_t o) {
            if (prop(proc, o, p) < 0) qv_write_prop_value(proc, o, p, -prop(proc, o, p));
        });
        return 1;
    }
    const int32_t n = qv_fn_KOVDomainSize(proc, kx);
    // With no values only the workflags are cleared.
    if (n == 0) {
        clear_workflags(proc);
        return 1;
    }
    // Negates every value's class, so a negative class means not yet shown.
    for (int32_t v = 1; v <= n; ++v) qv_fn_RSE_Flip(proc, kx, v, p);
    for (int32_t t = 1; t <= n; ++t) {
        const int32_t c = qv_fn_GProperty(proc, kx, t, p);
        if (c >= 0) continue;
        int32_t members = 0;
        for (int32_t l = 1; l <= n; ++l)
            if (qv_fn_GProperty(proc, kx, l, p) == c) ++members;
        if (members < 2) continue;
        qv_print_C_string(proc, "  {");
        int32_t shown = 0;
        for (int32_t l = 1; l <= n; ++l) {
            if (qv_fn_GProperty(proc, kx, l, p) != c) continue;
            qv_print_C_string(proc, " ");
            qv_fn_PrintKindValuePair(proc, kx, l);
            if (++shown < members) qv_print_C_string(proc, ",");
            qv_print_C_string(proc, " ");
            // Each member is flipped back as it is printed, so the outer loop skips it later.
            qv_fn_RSE_Flip(proc, kx, l, p);
        }
        qv_print_C_string(proc, "}\n");
        grouped = true;
    }
    clear_workflags(proc);
    int32_t singles = 0;
    for (int32_t v = 1; v <= n; ++v)
        if (qv_fn_RSE_Set(proc, kx, v, p)) ++singles;
    if (singles == 0) return 1;
    qv_print_C_string(proc, grouped ? "  and " : "  ");
    if (singles == 1) {
        qv_print_C_string(proc, "a");
    } else {
        qv_print_decimal(proc, singles);
    }
    qv_print_C_string(proc, " single-member group");
    if (singles != 1) qv_print_C_string(proc, "s");
    qv_print_char(proc, 10);
    for (int32_t v = 1; v <= n; ++v)
        if (qv_fn_RSE_Set(proc, kx, v, p)) qv_fn_RSE_Flip(proc, kx, v, p);
    return 1;
}

// 1 when value v's class is negative, that is, still marked by ShowEquiv.
int32_t qv_ifn_RSE_Set(qv_process* proc, int32_t k, int32_t v, int32_t p) {
    return qv_fn_GProperty(proc, k, v, p) < 0 ? 1 : 0;
}

int32_t qv_ifn_RSE_Flip(qv_process* proc, int32_t k, int32_t v, int32_t p) {
    qv_fn_WriteGProperty(proc, k, v, p, -qv_fn_GProperty(proc, k, v, p));
    return 1;
}

// Counts the steps through the vector property that lead from x to y: 0 when x is y, -1 when rv is
// 0. Example: x's vector is a and a's vector is y, giving 2.
int32_t qv_ifn_RelFollowVector(qv_process* proc, int32_t rv, int32_t x, int32_t y) {
    if (rv == 0) return -1;
    int32_t count = 0;
    while (x != y && count <= kMaxVectorSteps) {
        ++count;
        x = prop(proc, x, qv_prop::vector);
    }
    return count;
}
