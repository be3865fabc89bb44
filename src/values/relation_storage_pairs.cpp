// The double hash set: a various-to-various relation of run time whose X terms are
// not block values keeps its pairs as a set, one (X, Y) pair per slot, hashed by
// both terms.
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "values/lists.h"
#include "values/block_values.h"
#include "values/relation_storage.h"
#include "qv_names.h"

namespace {

// Each slot spans kW words: word 0 holds the slot flags, word 1 the X term and word 2 the Y term,
// as read by x_term and y_term and written in now.
constexpr int32_t kW = QV_PAIR_SET_SLOT_WORDS;

struct PairSet : qv_hash_table {
    PairSet(qv_process* p, int32_t r) : qv_hash_table(qv_hash_table_of(p, r, kW)) {}

    int32_t x_term(int32_t s) const { return word(s, 1); }
    int32_t y_term(int32_t s) const { return word(s, 2); }
    // A result of zero or more is the slot holding the pair; a negative result is the complement
    // of the slot where the pair would go, which now recovers with ~s, so -5 means slot 4.
    int32_t lookup(int32_t x, int32_t y) const { return qv_fn_DoubleHashSetLookUp(proc, rel, kx, ky, x, y); }
    bool x_is(int32_t s, int32_t v) const { return qv_values_equal(proc, kx, bx, x_term(s), v); }
    bool y_is(int32_t s, int32_t v) const { return qv_values_equal(proc, ky, by, y_term(s), v); }

    // The block is made mutable before any slot word is written. An existing pair is left as it is
    // and still reports success. USED counts live pairs, and FILLED counts slots that have ever
    // held a pair. Filling a never-used slot moves both from 0 to 1, but reusing a DELETED slot
    // raises only USED. The slot words are written before the resize check because the resize
    // relocates each slot by its words 1 and 2.
    int32_t now(int32_t x, int32_t y) const {
        qv_fn_BlkMakeMutable(proc, rel);
        const int32_t s = lookup(x, y);
        if (s >= 0) return 1;
        const int32_t i = ~s;
        add(QV_RR_USED, 1);
        if (word(i, 0) == 0) add(QV_RR_FILLED, 1);
        set(i, 0, QV_SLOT_LIVE_SINGLE);
        set(i, 1, own(kx, bx, x));
        set(i, 2, own(ky, by, y));
        qv_fn_DoubleHashSetCheckResize(proc, rel);
        return 1;
    }

    // Removing an absent pair is a successful no-op. Block terms are freed before their words are
    // cleared. FILLED is not decremented, because the slot is marked DELETED and not returned to
    // its never-used state of 0.
    int32_t now_not(int32_t x, int32_t y) const {
        qv_fn_BlkMakeMutable(proc, rel);
        const int32_t s = lookup(x, y);
        if (s < 0) return 1;
        add(QV_RR_USED, -1);
        if (bx && x_term(s) != 0) qv_fn_BlkValueFree(proc, x_term(s));
        if (by && y_term(s) != 0) qv_fn_BlkValueFree(proc, y_term(s));
        set(s, 0, QV_SLOT_DELETED);
        set(s, 1, 0);
        set(s, 2, 0);
        return 1;
    }

    // Only block terms own storage here, so when bx and by are both false the scan is skipped
    // entirely.
    int32_t destroy() const {
        if (!bx && !by) return 1;
        scan([&](int32_t s) {
            if (bx && x_term(s) != 0) qv_fn_BlkValueFree(proc, x_term(s));
            if (by && y_term(s) != 0) qv_fn_BlkValueFree(proc, y_term(s));
        });
        return 1;
    }

    // Each non-zero block term is replaced in place by a private copy made with qv_private_copy,
    // so this table's slots stop holding the very term values they held before. Terms that are not
    // block values are left as they are.
    int32_t copy() const {
        if (!bx && !by) return 1;
        scan([&](int32_t s) {
            if (bx && x_term(s) != 0) set(s, 1, qv_private_copy(proc, kx, x_term(s)));
            if (by && y_term(s) != 0) set(s, 2, qv_private_copy(proc, ky, y_term(s)));
        });
        return 1;
    }

    // Appends to the list the terms on one side of every pair whose other side is v.
    int32_t lookup_all(int32_t v, int32_t list, bool by_x) const {
        // The list is cleared first, so it ends up holding only this query's answers. Because each
        // pair occupies one slot, a given partner is appended at most once per matching pair, so
        // no duplicate check is needed. Here by_x true means v is matched against X terms and Y
        // terms are collected.
        if (!is_list(list)) return 0;
        qv_fn_LIST_OF_TY_SetLength(proc, list, 0);
        scan([&](int32_t s) {
            if (by_x ? x_is(s, v) : y_is(s, v)) qv_fn_LIST_OF_TY_InsertItem(proc, list, by_x ? y_term(s) : x_term(s));
        });
        return list;
    }

    // The search is a linear scan that returns the first matching slot in scan order. The CAN_
    // modes answer 1 or 0 quietly, while the GET_ modes print a failed look-up before returning 0.
    int32_t lookup_any(int32_t v, int32_t how) const {
        if (how == QV_RLANY_GET_X || how == QV_RLANY_CAN_GET_X) {
            const int32_t s = scan([&](int32_t t) { return y_is(t, v); });
            if (s >= 0) return how == QV_RLANY_CAN_GET_X ? 1 : x_term(s);
        } else {
            const int32_t s = scan([&](int32_t t) { return x_is(t, v); });
            if (s >= 0) return how == QV_RLANY_CAN_GET_Y ? 1 : y_term(s);
        }
        if (how == QV_RLANY_GET_X || how == QV_RLANY_GET_Y) qv_print_lookup_failed(proc);
        return 0;
    }

    int32_t list(int32_t list, int32_t how) const {
        if (list == 0 || !is_list(list)) return 0;
        qv_fn_LIST_OF_TY_SetLength(proc, list, 0);
        // The list was already emptied above, so an out-of-range how still leaves the caller with
        // an empty list.
        if (how <= 0 || how > QV_RLIST_ALL_PAIRS) return 0;
        if (how != QV_RLIST_ALL_PAIRS) {
            scan([&](int32_t s) {
                // One X can pair with many Ys, so duplicates are skipped when collecting a single
                // side.
                qv_fn_LIST_OF_TY_InsertItem(proc, list, how == QV_RLIST_ALL_X ? x_term(s) : y_term(s), 0, 0,
                                            QV_LIST_SKIP_DUPLICATES);
            });
            return list;
        }
        qv_append_pairs(proc, list, qv_kind::combination,
                        [&](auto emit) { scan([&](int32_t s) { emit(x_term(s), y_term(s)); }); });
        return list;
    }

    int32_t show(int32_t sym) const {
        qv_print_relation_heading(proc, rel);
        const int32_t cmp = qv_display_comparison(proc, kx);
        scan([&](int32_t s) {
            // For a symmetric display, a pair is skipped when the comparison puts its X after its
            // Y. Stored (3,5) and (5,3) therefore print once, as (3,5), under an ascending
            // comparison.
            if (sym != 0 && qv_call_2(proc, cmp, x_term(s), y_term(s)) > 0) return;
            qv_print_relation_pair(proc, kx, x_term(s), ky, y_term(s), sym != 0);
        });
        return 1;
    }
};

}  // namespace

int32_t qv_ifn_DoubleHashSetEntryMatches(qv_process* proc, int32_t rel, int32_t slot, int32_t kx, int32_t ky, int32_t x,
                                         int32_t y) {
    const int32_t sx = qv_slot_word(proc, rel, kW, slot, 1);
    const int32_t sy = qv_slot_word(proc, rel, kW, slot, 2);
    // Whether each term is a block value is recomputed from its kind on every call, so a match
    // needs both terms equal by value.
    return qv_values_equal(proc, kx, qv_fn_KOVIsBlockValue(proc, kx) != 0, sx, x) &&
                   qv_values_equal(proc, ky, qv_fn_KOVIsBlockValue(proc, ky) != 0, sy, y)
               ? 1
               : 0;
}

int32_t qv_ifn_DoubleHashSetLookUp(qv_process* proc, int32_t rel, int32_t kx, int32_t ky, int32_t x, int32_t y) {
    if (rel == 0) return -1;
    // The two hashes are added as unsigned values so that overflow wraps, e.g. 0x80000000 plus
    // 0x80000000 gives 0. Since addition is symmetric, (a,b) and (b,a) share a hash and are told
    // apart only by the entry match.
    const uint32_t hash = uint32_t(qv_fn_GetHashValue(proc, kx, x)) + uint32_t(qv_fn_GetHashValue(proc, ky, y));
    return qv_hash_probe(
        proc, rel, kW, int32_t(hash), [](int32_t flags) { return (flags & QV_SLOT_IN_USE) != 0; },
        [&](int32_t s) { return qv_fn_DoubleHashSetEntryMatches(proc, rel, s, kx, ky, x, y) != 0; });
}

int32_t qv_ifn_DoubleHashSetCheckResize(qv_process* proc, int32_t rel) {
    const qv_rel_kinds kinds = qv_relation_kinds(proc, rel);
    // During growth, each live slot finds its new position by a look-up on its own X and Y words,
    // using term kinds read from the relation record.
    return qv_grow_hash_table(proc, rel, kW, [&](const int32_t* words) {
        return qv_fn_DoubleHashSetLookUp(proc, rel, kinds.x, kinds.y, words[1], words[2]);
    });
}

int32_t qv_ifn_DoubleHashSetRelationHandler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y,
                                            int32_t sym) {
    const PairSet set(proc, rel);
    // The x and y arguments carry different things depending on the task, such as a valency, a
    // list, or a look-up mode.
    switch (task) {
        case QV_RELS_SET_VALENCY: return qv_fn_RELATION_TY_SetValency(proc, rel, x);
        case QV_RELS_TEST: return set.lookup(x, y) >= 0 ? 1 : 0;
        case QV_RELS_ASSERT_TRUE: return set.now(x, y);
        case QV_RELS_ASSERT_FALSE: return set.now_not(x, y);
        case QV_RELS_EMPTY: return set.empty(x, [&] { set.destroy(); });
        case QV_RELS_DESTROY: return set.destroy();
        case QV_RELS_COPY: return set.copy();
        case QV_RELS_LOOKUP_ALL_Y: return set.lookup_all(x, y, true);
        case QV_RELS_LOOKUP_ALL_X: return set.lookup_all(x, y, false);
        case QV_RELS_LOOKUP_ANY: return set.lookup_any(x, y);
        case QV_RELS_LIST: return set.list(x, y);
        case QV_RELS_SHOW: return set.show(sym);
        // A task this storage does not do (route finding among them) fails.
        default: return 0;
    }
}
