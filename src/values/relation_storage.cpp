// The hash-core table of relations made at run time: one slot per key, holding the
// key's partner, or in list mode a list of its partners. The key is a term of one
// side of the relation, the value a term of the other; the storage forms choose
// which side is the key.
#include "values/relation_storage.h"

#include <vector>

#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "values/block_values.h"
#include "values/lists.h"
#include "qv_names.h"

namespace {

// Each hash-core slot is three words: the flags, the key and the value. Word 0 is 0 in a slot that
// has never been used.
constexpr int32_t kW = QV_HASH_CORE_SLOT_WORDS;
// The table grows fourfold while it has fewer than this many slots, and twofold from then on. For
// example, 8 slots become 32, but 256 become 512.
constexpr int32_t kGrowFourfoldBelow = 256;

// The key terms are of kind kx, the values of kind ky.
struct Core : qv_hash_table {
    // With 0, asserting a second value for a key replaces the first. With 1, the values collect in
    // a list owned by the slot.
    int32_t mode;  // 1: an entry may collect several values in a list

    int32_t key(int32_t s) const { return word(s, 1); }
    int32_t value(int32_t s) const { return word(s, 2); }
    // A slot holds one value while the single flag is set. Once the flags drop to QV_SLOT_IN_USE
    // alone, its value word is a list of values.
    bool single(int32_t s) const { return (flags(s) & QV_SLOT_SINGLE) != 0; }
    int32_t lookup(int32_t k) const { return qv_fn_HashCoreLookUp(proc, rel, kx, k); }
    bool equal_values(int32_t a, int32_t b) const { return qv_values_equal(proc, ky, by, a, b); }
    // Whether the entry at s holds v among its values.
    bool holds(int32_t s, int32_t v) const {
        return single(s) ? equal_values(value(s), v) : qv_fn_LIST_OF_TY_FindItem(proc, value(s), v) != 0;
    }

    // A negative lookup result means the key is absent, so x is related to nothing.
    int32_t test(int32_t x, int32_t y) const {
        const int32_t s = lookup(x);
        return s >= 0 && holds(s, y) ? 1 : 0;
    }

    // A negative lookup gives the complement of a free slot. That is the first deleted slot the
    // probe passed, else the never-used slot that ended it.
    int32_t now(int32_t x, int32_t y) const {
        qv_fn_BlkMakeMutable(proc, rel);
        const int32_t s = lookup(x);
        if (s < 0) {
            const int32_t i = ~s;
            add(QV_RR_USED, 1);
            // A reused deleted slot was counted as filled when first used. So only a never-used
            // slot raises the filled count that drives growth.
            if (flags(i) == 0) add(QV_RR_FILLED, 1);
            set(i, 0, QV_SLOT_LIVE_SINGLE);
            set(i, 1, own(kx, bx, x));
            set(i, 2, own(ky, by, y));
            // The resize check comes after the new entry is written, so the rebuilt table places
            // it with the rest.
            qv_fn_HashCoreCheckResize(proc, rel);
            return 1;
        }
        const int32_t v = value(s);
        if (!single(s)) {
            // The list skips duplicates, so asserting a pair that is already present leaves the
            // list as it was.
            qv_fn_LIST_OF_TY_InsertItem(proc, v, y, 0, 0, QV_LIST_SKIP_DUPLICATES);
            return 1;
        }
        // An equal value means the pair is already there, and nothing changes in either mode.
        if (equal_values(v, y)) return 1;
        if (mode == 0) {
            // The old value is freed only when the value kind is a block kind. Otherwise it is a
            // plain word with nothing to free.
            if (by) qv_fn_BlkValueFree(proc, v);
            set(s, 2, own(ky, by, y));
            return 1;
        }
        // A second value: the entry's value becomes a list owning both.
        const int32_t list = qv_fn_BlkValueCreate(proc, qv_kind::list);
        qv_fn_BlkValueWrite(proc, list, 0, ky);
        qv_fn_BlkValueWrite(proc, list, 1, 2);
        qv_fn_BlkValueWrite(proc, list, 2, v);
        qv_fn_LIST_OF_TY_PutItem(proc, list, 2, y);
        set(s, 2, list);
        set(s, 0, QV_SLOT_IN_USE);
        return 1;
    }

    // The used count drops, but the filled count does not: the deleted slot still lengthens probes
    // until the next rebuild. The value word is not freed here; each caller frees it first.
    void remove_entry(int32_t s) const {
        add(QV_RR_USED, -1);
        if (bx && key(s) != 0) qv_fn_BlkValueFree(proc, key(s));
        set(s, 0, QV_SLOT_DELETED);
        set(s, 1, 0);
        set(s, 2, 0);
    }

    int32_t now_not(int32_t x, int32_t y) const {
        qv_fn_BlkMakeMutable(proc, rel);
        const int32_t s = lookup(x);
        // Denying a pair that is not stored is not an error: the answer is 1 either way.
        if (s < 0) return 1;
        const int32_t v = value(s);
        if (single(s)) {
            if (!equal_values(v, y)) return 1;
            if (by && v != 0) qv_fn_BlkValueFree(proc, v);
        } else {
            qv_fn_LIST_OF_TY_RemoveValue(proc, v, y, QV_LIST_REMOVE_SILENTLY);
            // A list that still holds values keeps the entry alive. Only when the list empties is
            // it freed and the slot deleted.
            if (qv_fn_LIST_OF_TY_GetLength(proc, v) > 0) return 1;
            qv_fn_BlkValueFree(proc, v);
        }
        remove_entry(s);
        return 1;
    }

    int32_t destroy() const {
        if (!bx && !by) return 1;
        scan([&](int32_t s) {
            if (bx && key(s) != 0) qv_fn_BlkValueFree(proc, key(s));
            // A list value is a block even when the value kind is not, so `!single(s)` also
            // selects it for freeing.
            if ((by || !single(s)) && value(s) != 0) qv_fn_BlkValueFree(proc, value(s));
        });
        return 1;
    }

    int32_t copy() const {
        if (!bx && !by) return 1;
        scan([&](int32_t s) {
            // Each owned term is replaced by a private copy. This lets the copied record and its
            // source be freed independently.
            if (bx && key(s) != 0) set(s, 1, qv_private_copy(proc, kx, key(s)));
            if ((by || !single(s)) && value(s) != 0)
                set(s, 2, qv_private_copy(proc, qv_fn_BlkValueWeakKind(proc, value(s)), value(s)));
        });
        return 1;
    }

    int32_t lookup_all_y(int32_t x, int32_t list) const {
        // The second argument must already be a list. It is emptied and then refilled, so earlier
        // contents are lost.
        if (!is_list(list)) return 0;
        qv_fn_LIST_OF_TY_SetLength(proc, list, 0);
        const int32_t s = lookup(x);
        if (s >= 0) {
            if (single(s))
                qv_fn_LIST_OF_TY_InsertItem(proc, list, value(s));
            else
                qv_fn_LIST_OF_TY_AppendList(proc, list, value(s));
        }
        return list;
    }

    int32_t lookup_all_x(int32_t y, int32_t list) const {
        if (!is_list(list)) return 0;
        qv_fn_LIST_OF_TY_SetLength(proc, list, 0);
        // Keys are not indexed by value, so this visits every slot in use, from the highest down.
        scan([&](int32_t s) {
            if (holds(s, y)) qv_fn_LIST_OF_TY_InsertItem(proc, list, key(s));
        });
        return list;
    }

    int32_t lookup_any(int32_t v, int32_t how) const {
        if (how == QV_RLANY_GET_Y || how == QV_RLANY_CAN_GET_Y) {
            const int32_t s = lookup(v);
            if (s >= 0) {
                if (how == QV_RLANY_CAN_GET_Y) return 1;
                // For a list value, the first item of the list is the answer.
                return single(s) ? value(s) : qv_fn_LIST_OF_TY_GetItem(proc, value(s), 1);
            }
        } else {
            // Searching by value is a full scan, so the key found is the one in the highest
            // matching slot.
            const int32_t s = scan([&](int32_t t) { return holds(t, v); });
            if (s >= 0) return how == QV_RLANY_CAN_GET_X ? 1 : key(s);
        }
        // Only the GET forms print the failure message. The CAN forms simply answer 0.
        if (how == QV_RLANY_GET_X || how == QV_RLANY_GET_Y) qv_print_lookup_failed(proc);
        return 0;
    }

    bool one_to_various() const {
        return (qv_rel_get(proc, rel, QV_RR_PERMISSIONS) & QV_RELF_VALENCY_MASK) == QV_RRVAL_O_TO_V;
    }

    int32_t list(int32_t list, int32_t how) const {
        if (!is_list(list)) return 0;
        qv_fn_LIST_OF_TY_SetLength(proc, list, 0);
        switch (how) {
            // Each key is listed once, since a key occupies one slot.
            case QV_RLIST_ALL_X: scan([&](int32_t s) { qv_fn_LIST_OF_TY_InsertItem(proc, list, key(s)); }); return list;
            case QV_RLIST_ALL_Y:
                scan([&](int32_t s) {
                    if (single(s)) {
                        // Different keys may share a value, so duplicates are skipped. For
                        // example, keys a and b that both map to c yield c once.
                        qv_fn_LIST_OF_TY_InsertItem(proc, list, value(s), 0, 0, QV_LIST_SKIP_DUPLICATES);
                    } else {
                        for (int32_t i = 1; i <= qv_fn_LIST_OF_TY_GetLength(proc, value(s)); ++i)
                            qv_fn_LIST_OF_TY_InsertItem(proc, list, qv_fn_LIST_OF_TY_GetItem(proc, value(s), i), 0, 0,
                                                        QV_LIST_SKIP_DUPLICATES);
                    }
                });
                return list;
            case QV_RLIST_ALL_PAIRS: {
                // A one-to-various table is keyed by Y, so each key and value are emitted in
                // swapped order to keep pairs in X, Y order.
                const bool reversed = one_to_various();
                qv_append_pairs(proc, list, qv_kind::combination, [&](auto emit) {
                    auto add_pair = [&](int32_t k, int32_t v) { reversed ? emit(v, k) : emit(k, v); };
                    scan([&](int32_t s) {
                        if (single(s)) {
                            add_pair(key(s), value(s));
                        } else {
                            // The items of a value list are emitted from last to first.
                            for (int32_t i = qv_fn_LIST_OF_TY_GetLength(proc, value(s)); i >= 1; --i)
                                add_pair(key(s), qv_fn_LIST_OF_TY_GetItem(proc, value(s), i));
                        }
                    });
                });
                return list;
            }
            default: return 0;
        }
    }

    int32_t show() const {
        qv_print_relation_heading(proc, rel);
        const int32_t valency = qv_rel_get(proc, rel, QV_RR_PERMISSIONS) & QV_RELF_VALENCY_MASK;
        const bool reversed = valency == QV_RRVAL_O_TO_V;
        const bool symmetric = valency == QV_RRVAL_SYM_V_TO_V;
        const int32_t cmp = qv_display_comparison(proc, kx);
        auto pair = [&](int32_t k, int32_t v) {
            // A symmetric relation stores both (x, y) and (y, x). Only the pair whose comparison
            // is not positive is printed, so each unordered pair appears once.
            if (symmetric && qv_call_2(proc, cmp, k, v) > 0) return;
            // The reversed table prints the value before the key, so every line reads as X then Y.
            if (reversed)
                qv_print_relation_pair(proc, ky, v, kx, k, symmetric);
            else
                qv_print_relation_pair(proc, kx, k, ky, v, symmetric);
        };
        scan([&](int32_t s) {
            if (single(s)) {
                pair(key(s), value(s));
            } else {
                for (int32_t i = 1; i <= qv_fn_LIST_OF_TY_GetLength(proc, value(s)); ++i)
                    pair(key(s), qv_fn_LIST_OF_TY_GetItem(proc, value(s), i));
            }
        });
        return 1;
    }
};

}  // namespace

int32_t qv_slot_word(qv_process* proc, int32_t rel, int32_t width, int32_t slot, int32_t k) {
    // Slots start after QV_RR_SLOTS record entries. For example, width 3, slot 2 and word 1 read
    // entry QV_RR_SLOTS + 7.
    return qv_rel_get(proc, rel, QV_RR_SLOTS + width * slot + k);
}

void qv_set_slot_word(qv_process* proc, int32_t rel, int32_t width, int32_t slot, int32_t k, int32_t v) {
    qv_rel_set(proc, rel, QV_RR_SLOTS + width * slot + k, v);
}

int32_t qv_grow_hash_table(qv_process* proc, int32_t rel, int32_t width, const qv_rehash& place) {
    // The storage entry holds the largest slot number, so the slot count is one more.
    const int32_t slots = qv_rel_get(proc, rel, QV_RR_STORAGE) + 1;
    const int32_t filled = qv_rel_get(proc, rel, QV_RR_FILLED);
    // The table grows only when at least two thirds of its slots are filled. With 8 slots, 5
    // filled gives 6 > 5, so no growth; 6 filled gives 4 > 6 false, so it grows.
    if (2 * (slots - filled) > filled) return 1;
    // The old slots wait in a flex block while the table is rebuilt.
    const int32_t words = width * slots;
    const int32_t temporary = qv_fn_FlexAllocate(proc, 4 * words, qv_kind::text, QV_RELATION_FLEX_FLAGS);
    for (int32_t w = 0; w < words; ++w)
        qv_fn_BlkValueWrite(proc, temporary, w, qv_rel_get(proc, rel, QV_RR_SLOTS + w), QV_BLOCK_DIRECT);
    const int32_t grown = slots < kGrowFourfoldBelow ? slots * 4 : slots * 2;
    qv_fn_BlkValueSetLBCapacity(proc, rel, width * grown + QV_RR_SLOTS);
    qv_rel_set(proc, rel, QV_RR_STORAGE, grown - 1);
    // Deleted slots are not carried over, so after the rebuild the filled count equals the used
    // count.
    qv_rel_set(proc, rel, QV_RR_FILLED, qv_rel_get(proc, rel, QV_RR_USED));
    // Every word of the enlarged table is zeroed, so every slot is never-used before re-placing
    // begins.
    for (int32_t w = 0; w < width * grown; ++w) qv_rel_set(proc, rel, QV_RR_SLOTS + w, 0);
    std::vector<int32_t> old(size_t(width), 0);
    for (int32_t s = 0; s < slots; ++s) {
        for (int32_t k = 0; k < width; ++k)
            old[size_t(k)] = qv_fn_BlkValueRead(proc, temporary, width * s + k, QV_BLOCK_DIRECT);
        // Never-used and deleted slots are dropped. Only live slots are re-placed.
        if (old[0] == 0 || old[0] == QV_SLOT_DELETED) continue;
        // The rehash is asked where the key belongs in the new table. A negative answer is the
        // complement of a free slot.
        const int32_t at = place(old.data());
        if (at >= 0) {
            qv_print_C_string(proc, "*** Duplicate entry while resizing ***\n");
            qv_fn_FlexFree(proc, temporary);
            return 0;
        }
        // The slot's words are copied unchanged, so pointers to owned blocks carry over without
        // copying.
        for (int32_t k = 0; k < width; ++k) qv_set_slot_word(proc, rel, width, ~at, k, old[size_t(k)]);
    }
    qv_fn_FlexFree(proc, temporary);
    return 1;
}

void qv_clear_hash_table(qv_process* proc, int32_t rel, int32_t width) {
    // Slots are cleared from the largest down to 0. The capacity is left as it is.
    for (int32_t s = qv_rel_get(proc, rel, QV_RR_STORAGE); s >= 0; --s)
        for (int32_t k = 0; k < width; ++k) qv_set_slot_word(proc, rel, width, s, k, 0);
    qv_rel_set(proc, rel, QV_RR_USED, 0);
    qv_rel_set(proc, rel, QV_RR_FILLED, 0);
}

qv_hash_table qv_hash_table_of(qv_process* proc, int32_t rel, int32_t width) {
    const qv_rel_kinds kinds = qv_relation_kinds(proc, rel);
    const bool bx = qv_fn_KOVIsBlockValue(proc, kinds.x) != 0;
    const bool by = qv_fn_KOVIsBlockValue(proc, kinds.y) != 0;
    // Whether each kind is a block kind decides which terms the table copies and frees.
    return {proc, rel, width, kinds.x, kinds.y, bx, by};
}

void qv_print_relation_pair(qv_process* proc, int32_t kx, int32_t x, int32_t ky, int32_t y, bool symmetric) {
    qv_print_C_string(proc, "  ");
    qv_fn_PrintKindValuePair(proc, kx, x);
    qv_print_C_string(proc, symmetric ? " <=> " : " >=> ");
    qv_fn_PrintKindValuePair(proc, ky, y);
    // Character 10 ends the line.
    qv_print_char(proc, 10);
}

void qv_print_lookup_failed(qv_process* proc) { qv_print_C_string(proc, "*** Lookup failed: value not found ***\n"); }

int32_t qv_display_comparison(qv_process* proc, int32_t kind) {
    const int32_t cmp = qv_fn_KOVComparisonFunction(proc, kind);
    // A kind with no comparison routine falls back to unsigned comparison, so a symmetric display
    // can still order any pair.
    return cmp != 0 ? cmp : qv_id_UnsignedCompare;
}

int32_t qv_ifn_HashCoreEntryMatches(qv_process* proc, int32_t rel, int32_t slot, int32_t kind, int32_t key) {
    const int32_t k = qv_slot_word(proc, rel, kW, slot, 1);
    // Only the key word (word 1) of the slot is compared, by the kind's own equality.
    return qv_values_equal(proc, kind, qv_fn_KOVIsBlockValue(proc, kind) != 0, k, key) ? 1 : 0;
}

int32_t qv_ifn_HashCoreLookUp(qv_process* proc, int32_t rel, int32_t kind, int32_t key) {
    if (rel == 0) return -1;
    const int32_t hash = qv_fn_GetHashValue(proc, kind, key);
    return qv_hash_probe(
        proc, rel, kW, hash, [](int32_t flags) { return (flags & QV_SLOT_IN_USE) != 0; },
        [&](int32_t s) { return qv_fn_HashCoreEntryMatches(proc, rel, s, kind, key) != 0; });
}

int32_t qv_ifn_HashCoreCheckResize(qv_process* proc, int32_t rel) {
    // The reversed table is keyed by the Y terms, every other by the X terms.
    const qv_rel_kinds kinds = qv_relation_kinds(proc, rel);
    // The reversed handler keys its table by Y, so the resize must hash by the Y kind or the
    // entries would be placed under the wrong hash.
    const bool by_y = qv_rel_get(proc, rel, QV_RR_HANDLER) == qv_id_ReversedHashTableRelationHandler;
    const int32_t key_kind = by_y ? kinds.y : kinds.x;
    return qv_grow_hash_table(
        proc, rel, kW, [&](const int32_t* words) { return qv_fn_HashCoreLookUp(proc, rel, key_kind, words[1]); });
}

int32_t qv_ifn_HashCoreRelationHandler(qv_process* proc, int32_t rel, int32_t task, int32_t kx, int32_t ky, int32_t x,
                                       int32_t y, int32_t mode) {
    const bool bx = qv_fn_KOVIsBlockValue(proc, kx) != 0;
    const bool by = qv_fn_KOVIsBlockValue(proc, ky) != 0;
    const Core core{{proc, rel, kW, kx, ky, bx, by}, mode};
    switch (task) {
        case QV_RELS_SET_VALENCY: return qv_fn_RELATION_TY_SetValency(proc, rel, x);
        case QV_RELS_TEST: return core.test(x, y);
        case QV_RELS_ASSERT_TRUE: return core.now(x, y);
        case QV_RELS_ASSERT_FALSE: return core.now_not(x, y);
        // With x = 1, the destroy pass frees the owned blocks before every slot is cleared.
        case QV_RELS_EMPTY: return core.empty(x, [&] { core.destroy(); });
        case QV_RELS_DESTROY: return core.destroy();
        case QV_RELS_COPY: return core.copy();
        // In the lookup tasks y is the list to fill. For LOOKUP_ANY it is the mode of the look-up.
        case QV_RELS_LOOKUP_ALL_Y: return core.lookup_all_y(x, y);
        case QV_RELS_LOOKUP_ALL_X: return core.lookup_all_x(x, y);
        case QV_RELS_LOOKUP_ANY: return core.lookup_any(x, y);
        case QV_RELS_LIST: return core.list(x, y);
        case QV_RELS_SHOW: return core.show();
        // A task this storage does not do (route finding among them) fails.
        default: return 0;
    }
}
