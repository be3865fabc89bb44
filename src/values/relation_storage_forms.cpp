// The storage handlers of relations made at run time, by the relation's form: they
// adapt the hash-core table and the two pair tables to the valencies, the symmetric
// forms and equivalence. Each reads the relation's kinds from its kind entry.
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "values/block_values.h"
#include "values/relation_storage.h"
#include "qv_names.h"

namespace {

// Equivalence classes use the hash-core slot layout of three words.
constexpr int32_t kW = QV_HASH_CORE_SLOT_WORDS;

int32_t core(qv_process* proc, int32_t rel, int32_t task, bool reversed, int32_t x, int32_t y, int32_t mode) {
    const qv_rel_kinds kinds = qv_relation_kinds(proc, rel);
    // For the reversed form the Y kind becomes the key kind, and the X kind the value kind.
    const int32_t key_kind = reversed ? kinds.y : kinds.x;
    const int32_t value_kind = reversed ? kinds.x : kinds.y;
    return qv_fn_HashCoreRelationHandler(proc, rel, task, key_kind, value_kind, x, y, mode);
}

// Only the two assertions change the table. The symmetric handlers mirror just these tasks.
bool changes(int32_t task) { return task == QV_RELS_ASSERT_TRUE || task == QV_RELS_ASSERT_FALSE; }

// Exchanges modes a and b, leaving any other mode alone.
int32_t swap_mode(int32_t m, int32_t a, int32_t b) { return m == a ? b : m == b ? a : m; }

// The equivalence table: one hash-core slot [flags, term, class number] per term met;
// both terms are of kind kx.
struct Classes : qv_hash_table {
    bool in_use(int32_t s) const { return (word(s, 0) & QV_SLOT_IN_USE) != 0; }
    int32_t term(int32_t s) const { return word(s, 1); }
    int32_t class_of(int32_t s) const { return word(s, 2); }
    int32_t lookup(int32_t v) const { return qv_fn_HashCoreLookUp(proc, rel, kx, v); }
    int32_t mask() const { return qv_rel_get(proc, rel, QV_RR_STORAGE); }
    bool equal(int32_t a, int32_t b) const { return qv_values_equal(proc, kx, bx, a, b); }

    // Puts v into the free slot i with class c.
    void enter(int32_t i, int32_t v, int32_t c) const {
        add(QV_RR_USED, 1);
        // As in the hash core, a reused deleted slot does not raise the filled count again.
        if (word(i, 0) == 0) add(QV_RR_FILLED, 1);
        set(i, 0, QV_SLOT_LIVE_SINGLE);
        set(i, 1, own(kx, bx, v));
        set(i, 2, c);
    }

    int32_t test(int32_t x, int32_t y) const {
        const int32_t s1 = lookup(x);
        // A term with no slot is related only to itself.
        if (s1 < 0) return equal(x, y) ? 1 : 0;
        const int32_t s2 = lookup(y);
        // Here x is stored and y is not, so they cannot share a class.
        if (s2 < 0) return 0;
        return s1 == s2 || class_of(s1) == class_of(s2) ? 1 : 0;
    }

    int32_t now(int32_t x, int32_t y) const {
        qv_fn_BlkMakeMutable(proc, rel);
        // Equal terms are always related, so asserting it stores nothing.
        if (equal(x, y)) return 1;
        const int32_t s1 = lookup(x), s2 = lookup(y);
        if (s1 < 0 && s2 < 0) {
            // Two new terms start a fresh class one above the largest in use. For example, with
            // classes 1 and 3 present, they form class 4.
            int32_t largest = 0;
            for (int32_t s = 0; s <= mask(); ++s)
                if (in_use(s) && class_of(s) > largest) largest = class_of(s);
            enter(~s1, x, largest + 1);
            // The lookup of y is repeated because x may just have taken the free slot that the
            // first lookup returned for y.
            enter(~lookup(y), y, largest + 1);
        } else if (s1 < 0) {
            enter(~s1, x, class_of(s2));
        } else if (s2 < 0) {
            enter(~s2, y, class_of(s1));
        } else {
            // Both terms are stored, so their two classes merge under the smaller number. For
            // example, classes 2 and 5 relabel every 5 as 2.
            const int32_t a = class_of(s1), b = class_of(s2);
            const int32_t lo = a < b ? a : b, hi = a < b ? b : a;
            for (int32_t s = 0; s <= mask(); ++s)
                if (class_of(s) == hi) set(s, 2, lo);
        }
        // Growth is checked only after the new slots are written.
        qv_fn_HashCoreCheckResize(proc, rel);
        return 1;
    }

    int32_t now_not(int32_t x, int32_t y) const {
        qv_fn_BlkMakeMutable(proc, rel);
        const int32_t s1 = lookup(x), s2 = lookup(y);
        // Terms that are not stored, or lie in different classes, are already unrelated.
        if (s1 < 0 || s2 < 0 || class_of(s1) != class_of(s2)) return 1;
        // Only x's slot is deleted. x then relates only to itself, while y keeps the rest of its
        // class.
        add(QV_RR_USED, -1);
        if (bx && term(s1) != 0) qv_fn_BlkValueFree(proc, term(s1));
        set(s1, 0, QV_SLOT_DELETED);
        set(s1, 1, 0);
        set(s1, 2, 0);
        return 1;
    }

    int32_t lookup_all(int32_t x, int32_t list) const {
        if (qv_fn_BlkValueWeakKind(proc, list) != qv_kind::list) return 0;
        qv_fn_LIST_OF_TY_SetLength(proc, list, 0);
        // Word 0 of the list is set to the term kind before items are inserted.
        qv_fn_BlkValueWrite(proc, list, 0, kx);
        const int32_t s = lookup(x);
        if (s < 0) {
            // An unstored term's class is just itself.
            qv_fn_LIST_OF_TY_InsertItem(proc, list, x);
            return list;
        }
        const int32_t c = class_of(s);
        // The class's terms are gathered from the highest slot down, x among them.
        for (int32_t t = mask(); t >= 0; --t)
            if (in_use(t) && class_of(t) == c) qv_fn_LIST_OF_TY_InsertItem(proc, list, term(t));
        return list;
    }

    int32_t destroy() const {
        // Class numbers are plain words, so only the terms can own blocks.
        if (!bx) return 1;
        scan([&](int32_t s) {
            if (term(s) != 0) qv_fn_BlkValueFree(proc, term(s));
        });
        return 1;
    }

    int32_t copy() const {
        if (!bx) return 1;
        scan([&](int32_t s) {
            if (term(s) != 0) set(s, 1, qv_private_copy(proc, kx, term(s)));
        });
        return 1;
    }

    // Every class of two or more stored terms, once, in slot order. Class numbers are
    // negated while their class is still to be shown.
    int32_t show() const {
        qv_print_relation_heading(proc, rel);
        const int32_t top = mask();
        for (int32_t s = 0; s <= top; ++s)
            if (in_use(s)) set(s, 2, -class_of(s));
        for (int32_t i = 0; i <= top; ++i) {
            if (!in_use(i) || class_of(i) >= 1) continue;
            const int32_t c = class_of(i);
            set(i, 2, -c);
            bool first = true;
            for (int32_t j = i + 1; j <= top; ++j) {
                if (!in_use(j) || class_of(j) != c) continue;
                set(j, 2, -c);
                if (first) {
                    // The opening brace is printed only when a second member is found, so a class
                    // of one stored term prints nothing. For example, slots 0, 2 and 5 in class 1
                    // print as one line of three terms.
                    qv_print_C_string(proc, "  { ");
                    qv_fn_PrintKindValuePair(proc, kx, term(i));
                    first = false;
                }
                qv_print_C_string(proc, ", ");
                qv_fn_PrintKindValuePair(proc, kx, term(j));
            }
            if (!first) qv_print_C_string(proc, " }\n");
        }
        return 1;
    }
};

}  // namespace

int32_t qv_ifn_HashTableRelationHandler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    // Mode 0 holds one value per key, and a new assertion replaces the old one.
    return core(proc, rel, task, false, x, y, 0);
}

int32_t qv_ifn_HashListRelationHandler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    // Mode 1 collects the values of a key in a list.
    return core(proc, rel, task, false, x, y, 1);
}

// One-to-various: the table is keyed by the Y terms, so tasks are translated.
int32_t qv_ifn_ReversedHashTableRelationHandler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    switch (task) {
        // The mode is exchanged between 1 and 2 before the keyed-by-Y table answers.
        case QV_RELS_LIST: return core(proc, rel, task, true, x, swap_mode(y, 1, 2), 0);
        // Asking for all Y of x means finding the keys (Y terms) whose values hold x. The core
        // does that through its all-X scan.
        case QV_RELS_LOOKUP_ALL_Y: return core(proc, rel, QV_RELS_LOOKUP_ALL_X, true, x, y, 0);
        // Asking for all X of y looks up y as a key and returns its values, which are the X terms.
        case QV_RELS_LOOKUP_ALL_X: return core(proc, rel, QV_RELS_LOOKUP_ALL_Y, true, x, y, 0);
        case QV_RELS_SET_VALENCY: return qv_fn_RELATION_TY_SetValency(proc, rel, x);
        // The double swap exchanges modes 1 and 2, and also modes 3 and 4.
        case QV_RELS_LOOKUP_ANY: return core(proc, rel, task, true, x, swap_mode(swap_mode(y, 1, 2), 3, 4), 0);
        case QV_RELS_SHOW:
        case QV_RELS_ASSERT_FALSE:
        case QV_RELS_ASSERT_TRUE:
        // The arguments are exchanged so that y is the key.
        case QV_RELS_TEST: return core(proc, rel, task, true, y, x, 0);
        // The remaining tasks do not depend on the order of x and y.
        default: return core(proc, rel, task, true, x, y, 0);
    }
}

int32_t qv_ifn_SymHashListRelationHandler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    // A change is made in both directions, so (y, x) is stored with (x, y). The answer is that of
    // the x, y call.
    if (changes(task)) qv_fn_HashListRelationHandler(proc, rel, task, y, x);
    return qv_fn_HashListRelationHandler(proc, rel, task, x, y);
}

int32_t qv_ifn_SymDoubleHashSetRelationHandler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    // The mirrored call passes 0 as its last argument. The call returned passes 1.
    if (changes(task)) qv_fn_DoubleHashSetRelationHandler(proc, rel, task, y, x, 0);
    return qv_fn_DoubleHashSetRelationHandler(proc, rel, task, x, y, 1);
}

int32_t qv_ifn_Sym2in1HashTableRelationHandler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    // The mirrored change again goes first with 0, and the answer comes from the x, y call with 1.
    if (changes(task)) qv_fn_TwoInOneHashTableRelationHandler(proc, rel, task, y, x, 0);
    return qv_fn_TwoInOneHashTableRelationHandler(proc, rel, task, x, y, 1);
}

int32_t qv_ifn_EquivHashTableRelationHandler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    const int32_t kx = qv_relation_kinds(proc, rel).x;
    const bool bx = qv_fn_KOVIsBlockValue(proc, kx) != 0;
    // Both terms of an equivalence are of the X kind, so kind and block flag serve as both key and
    // value.
    const Classes classes{{proc, rel, kW, kx, kx, bx, bx}};
    switch (task) {
        case QV_RELS_TEST: return classes.test(x, y);
        case QV_RELS_ASSERT_TRUE: return classes.now(x, y);
        case QV_RELS_ASSERT_FALSE: return classes.now_not(x, y);
        // Every term is related to itself: the relation is never empty and cannot
        // be emptied.
        case QV_RELS_EMPTY: return 0;
        // Every term is related at least to itself. So the CAN forms answer 1, and the GET forms
        // answer x itself.
        case QV_RELS_LOOKUP_ANY: return y == QV_RLANY_CAN_GET_X || y == QV_RLANY_CAN_GET_Y ? 1 : x;
        case QV_RELS_LOOKUP_ALL_Y:
        case QV_RELS_LOOKUP_ALL_X: return classes.lookup_all(x, y);
        case QV_RELS_LIST:
            qv_print_C_string(proc, "*** Domains of equivalence relations cannot be listed ***\n");
            // The list passed in as x is returned without being filled.
            return x;
        case QV_RELS_DESTROY: return classes.destroy();
        case QV_RELS_COPY: return classes.copy();
        case QV_RELS_SET_VALENCY: return qv_fn_RELATION_TY_SetValency(proc, rel, x);
        case QV_RELS_SHOW: return classes.show();
        // A task this storage does not do (route finding among them) fails.
        default: return 0;
    }
}
