// The two-in-one table of one-to-one relations made at run time: one slot per term,
// recording the term's partner on each side, so that the Y of an X and the X of a Y
// are both single look-ups. The partner words alias the partners' own keys.
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "values/lists.h"
#include "runtime/memory.h"
#include "values/block_values.h"
#include "values/relation_storage.h"
#include "qv_names.h"

namespace {

// Each slot holds the flags in word 0, the key in word 1, the key's X partner in word 2 and its Y
// partner in word 3.
constexpr int32_t kW = QV_TWO_IN_ONE_SLOT_WORDS;
constexpr int32_t kKeyWord = 1;
constexpr int32_t kXPartnerWord = 2;
constexpr int32_t kYPartnerWord = 3;
// A slot keyed by an X term that has a Y partner, and one keyed by a Y term that
// has an X partner.
constexpr int32_t kLiveX = QV_SLOT_IN_USE | QV_SLOT_HAS_Y | QV_SLOT_KEY_X;
// Since has() requires every bit it is given, a slot matches kLiveX only when it is in use, keyed
// as an X, and linked to a Y. kLiveY works the same way for the other side.
constexpr int32_t kLiveY = QV_SLOT_IN_USE | QV_SLOT_HAS_X | QV_SLOT_KEY_Y;

struct TwoInOne : qv_hash_table {
    // When kx equals ky, or when bx and by are both false, every new slot is given both key bits.
    // A value such as 7 then uses the same slot whether it stands as an X or as a Y.
    bool shared;  // one slot per value, whichever side it stands on

    TwoInOne(qv_process* p, int32_t r) : qv_hash_table(qv_hash_table_of(p, r, kW)), shared(kx == ky || (!bx && !by)) {}

    // Each look-up accepts only slots that carry that side's key bit. A negative result is the
    // complement of the insertion slot.
    int32_t as_x(int32_t v) const { return qv_fn_TwoInOneLookUp(proc, rel, kx, v, QV_SLOT_KEY_X); }
    int32_t as_y(int32_t v) const { return qv_fn_TwoInOneLookUp(proc, rel, ky, v, QV_SLOT_KEY_Y); }
    void drop(int32_t s, int32_t side, int32_t cascade) const {
        qv_fn_TwoInOneDelete(proc, rel, s, kx, ky, side, cascade);
    }
    bool has(int32_t s, int32_t bits) const { return (flags(s) & bits) == bits; }
    // The kind of a slot's key, or 0 when the key is not a block value.
    int32_t block_key_kind(int32_t f) const {
        // In a shared slot both key bits are set, and the X side is checked first.
        if ((f & QV_SLOT_KEY_X) && bx) return kx;
        if ((f & QV_SLOT_KEY_Y) && by) return ky;
        return 0;
    }

    // A single look-up of x suffices, because its one Y partner is stored in the slot itself.
    int32_t test(int32_t x, int32_t y) const {
        const int32_t s = as_x(x);
        if (s < 0 || !has(s, QV_SLOT_HAS_Y)) return 0;
        return qv_values_equal(proc, ky, by, word(s, kYPartnerWord), y) ? 1 : 0;
    }

    // The X slot is found or created first. If x already has the partner y, nothing changes.
    // Otherwise the old partner w loses its X link. Then y drops its own old X partner, and the
    // two slots are cross-linked by writing each one's key into the other's partner word. Writing
    // the keys rather than the arguments is what makes the partner words alias the keys.
    int32_t now(int32_t x, int32_t y) const {
        qv_fn_BlkMakeMutable(proc, rel);
        const int32_t s = as_x(x);
        int32_t i = 0, x_key = 0;
        if (s < 0) {
            i = ~s;
            add(QV_RR_USED, 1);
            // FILLED rises only for a slot never used before, with flags of 0, and not for a
            // reused DELETED slot.
            if (flags(i) == 0) add(QV_RR_FILLED, 1);
            set(i, 0, kLiveX | (shared ? QV_SLOT_KEY_Y : 0));
            x_key = own(kx, bx, x);
            set(i, kKeyWord, x_key);
            set(i, kXPartnerWord, 0);
        } else {
            i = s;
            x_key = word(i, kKeyWord);
            if (!has(i, QV_SLOT_HAS_Y)) {
                set(i, 0, flags(i) | QV_SLOT_HAS_Y);
            } else {
                // X leaves its old partner w, which loses its X partner.
                const int32_t w = word(i, kYPartnerWord);
                if (qv_values_equal(proc, ky, by, w, y)) return 1;
                const int32_t t = as_y(w);
                // Cascade is 0 here because x's own Y word is overwritten below, so only w's back
                // link needs clearing.
                if (t >= 0) drop(t, QV_SLOT_KEY_Y, 0);
            }
        }
        // Y leaves its old partner, if it had one.
        const int32_t u = as_y(y);
        // With cascade 1, the old X partner of y also loses its Y link. Either slot is freed if it
        // is left with no partner at all.
        if (u >= 0) drop(u, QV_SLOT_KEY_Y, 1);
        const int32_t j = u >= 0 ? u : ~u;
        int32_t y_key = 0;
        // If the drop above freed y's slot, IN_USE is now clear, and the else branch rebuilds the
        // slot with a freshly owned key. FILLED stays put then, because the flags read DELETED
        // rather than 0.
        if (flags(j) & QV_SLOT_IN_USE) {
            y_key = word(j, kKeyWord);
            set(j, 0, flags(j) | kLiveY | (shared ? QV_SLOT_KEY_X : 0));
        } else {
            add(QV_RR_USED, 1);
            if (flags(j) == 0) add(QV_RR_FILLED, 1);
            set(j, 0, kLiveY | (shared ? QV_SLOT_KEY_X : 0));
            y_key = own(ky, by, y);
            set(j, kKeyWord, y_key);
        }
        set(j, kXPartnerWord, x_key);
        set(i, kYPartnerWord, y_key);
        // The resize comes last, once both slots carry their final words, since growth relocates
        // each slot by its flags and key.
        qv_fn_TwoInOneCheckResize(proc, rel);
        return 1;
    }

    // Nothing changes unless x is currently partnered with exactly y. Cascade 1 then removes both
    // directions of the link.
    int32_t now_not(int32_t x, int32_t y) const {
        qv_fn_BlkMakeMutable(proc, rel);
        const int32_t s = as_x(x);
        if (s < 0 || !has(s, QV_SLOT_HAS_Y)) return 1;
        if (!qv_values_equal(proc, ky, by, word(s, kYPartnerWord), y)) return 1;
        drop(s, QV_SLOT_KEY_X, 1);
        return 1;
    }

    int32_t destroy() const {
        if (!bx && !by) return 1;
        scan([&](int32_t s) {
            const int32_t key = word(s, kKeyWord);
            // Only key words are freed. The partner words alias keys that are freed in their own
            // slots, so freeing them too would free the same block twice.
            if (block_key_kind(flags(s)) != 0 && key != 0) qv_fn_BlkValueFree(proc, key);
        });
        return 1;
    }

    int32_t copy() const {
        if (!bx && !by) return 1;
        scan([&](int32_t s) {
            const int32_t f = flags(s);
            // A shared slot carries the X bit, so its kind is taken from the X side.
            const int32_t kind = (f & QV_SLOT_KEY_X) ? kx : ky;
            if (block_key_kind(f) == 0 || word(s, kKeyWord) == 0) return;
            const int32_t key = qv_private_copy(proc, kind, word(s, kKeyWord));
            set(s, kKeyWord, key);
            // The partners' words point at the new key.
            if (f & QV_SLOT_HAS_X) {
                // The partner is found by comparing values, so the look-up succeeds whether or not
                // that partner's key has already been copied. The partner's word is then pointed
                // at the new key.
                const int32_t t = as_x(word(s, kXPartnerWord));
                if (t >= 0) set(t, kYPartnerWord, key);
            }
            if (f & QV_SLOT_HAS_Y) {
                const int32_t t = as_y(word(s, kYPartnerWord));
                if (t >= 0) set(t, kXPartnerWord, key);
            }
        });
        return 1;
    }

    // Each direction is a single look-up rather than a scan, because a one-to-one relation has at
    // most one partner per term.
    int32_t lookup_any(int32_t v, int32_t how) const {
        if (how == QV_RLANY_GET_Y || how == QV_RLANY_CAN_GET_Y) {
            const int32_t s = as_x(v);
            if (s >= 0 && has(s, QV_SLOT_HAS_Y)) return how == QV_RLANY_CAN_GET_Y ? 1 : word(s, kYPartnerWord);
        } else {
            const int32_t s = as_y(v);
            if (s >= 0 && has(s, QV_SLOT_HAS_X)) return how == QV_RLANY_CAN_GET_X ? 1 : word(s, kXPartnerWord);
        }
        if (how == QV_RLANY_GET_X || how == QV_RLANY_GET_Y) qv_print_lookup_failed(proc);
        return 0;
    }

    int32_t list(int32_t list, int32_t how) const {
        // Only keys that have a partner on the requested side are listed. Any how other than the
        // three list modes returns the list untouched and uncleared.
        if (how == QV_RLIST_ALL_X || how == QV_RLIST_ALL_Y) {
            const int32_t live = how == QV_RLIST_ALL_X ? kLiveX : kLiveY;
            scan([&](int32_t s) {
                if (has(s, live))
                    qv_fn_LIST_OF_TY_InsertItem(proc, list, word(s, kKeyWord), 0, 0, QV_LIST_SKIP_DUPLICATES);
            });
            return list;
        }
        if (how != QV_RLIST_ALL_PAIRS) return list;
        if (list == 0) return 0;
        const int32_t item_kind = qv_fn_BlkValueRead(proc, list, 0);
        // The list's item kind is word 0 of the list. A value above QV_LAST_KIND_ID, compared
        // unsigned, is a descriptor whose first word is read as its constructor.
        const int32_t constructor =
            uint32_t(item_kind) > uint32_t(QV_LAST_KIND_ID) ? qv_read_word(proc, item_kind, 0) : item_kind;
        if (constructor != qv_kind::combination) return 0;
        qv_append_pairs(proc, list, item_kind, [&](auto emit) {
            scan([&](int32_t s) {
                // Every pair is reached exactly once from its X-side slot, which holds the Y
                // partner in word 3.
                if (has(s, kLiveX)) emit(word(s, kKeyWord), word(s, kYPartnerWord));
            });
        });
        return list;
    }

    int32_t show(int32_t sym) const {
        qv_print_relation_heading(proc, rel);
        const int32_t cmp = qv_display_comparison(proc, kx);
        scan([&](int32_t s) {
            // Printing only from kLiveX slots lists each pair once, not again from the Y side.
            if (!has(s, kLiveX)) return;
            const int32_t key = word(s, kKeyWord), partner = word(s, kYPartnerWord);
            if (sym != 0 && qv_call_2(proc, cmp, key, partner) > 0) return;
            qv_print_relation_pair(proc, kx, key, ky, partner, sym != 0);
        });
        return 1;
    }
};

}  // namespace

int32_t qv_ifn_TwoInOneEntryMatches(qv_process* proc, int32_t rel, int32_t slot, int32_t kind, int32_t key) {
    const int32_t k = qv_slot_word(proc, rel, kW, slot, kKeyWord);
    // Only the key word is compared, and the partner words play no part in a match.
    return qv_values_equal(proc, kind, qv_fn_KOVIsBlockValue(proc, kind) != 0, k, key) ? 1 : 0;
}

int32_t qv_ifn_TwoInOneLookUp(qv_process* proc, int32_t rel, int32_t kind, int32_t key, int32_t side) {
    if (rel == 0) return -1;
    const int32_t hash = qv_fn_GetHashValue(proc, kind, key);
    // The hash comes from the key alone. The slot test accepts only slots carrying the requested
    // side bit, so an X look-up passes over Y-only slots, while shared slots answer both.
    return qv_hash_probe(
        proc, rel, kW, hash, [&](int32_t flags) { return (flags & side) != 0; },
        [&](int32_t s) { return qv_fn_TwoInOneEntryMatches(proc, rel, s, kind, key) != 0; });
}

int32_t qv_ifn_TwoInOneCheckResize(qv_process* proc, int32_t rel) {
    const qv_rel_kinds kinds = qv_relation_kinds(proc, rel);
    return qv_grow_hash_table(proc, rel, kW, [&](const int32_t* words) {
        // A slot with the X key bit, which includes every shared slot, is relocated by an X
        // look-up of its key, and any other slot by a Y look-up.
        if (words[0] & QV_SLOT_KEY_X) return qv_fn_TwoInOneLookUp(proc, rel, kinds.x, words[1], QV_SLOT_KEY_X);
        return qv_fn_TwoInOneLookUp(proc, rel, kinds.y, words[1], QV_SLOT_KEY_Y);
    });
}

// Takes away the slot's partner on one side (0x40: the key as an X term loses its Y
// partner; 0x80: as a Y term, its X partner), with cascade also the partner's link
// back; a slot left with no partner is freed.
int32_t qv_ifn_TwoInOneDelete(qv_process* proc, int32_t rel, int32_t slot, int32_t kx, int32_t ky, int32_t side,
                              int32_t cascade) {
    auto word = [&](int32_t k) { return qv_slot_word(proc, rel, kW, slot, k); };
    auto set = [&](int32_t k, int32_t v) { qv_set_slot_word(proc, rel, kW, slot, k, v); };
    int32_t f = word(0);
    // The partner word is cleared before any cascade. With cascade set, the partner is found on
    // the opposite side using the old word value, and only its back link is removed, with cascade
    // 0 so the recursion goes one level deep.
    auto unlink = [&](int32_t has, int32_t partner_word, int32_t partner_kind, int32_t partner_side) {
        if (!(f & has)) return;
        const int32_t w = word(partner_word);
        set(partner_word, 0);
        if (cascade != 0) {
            const int32_t t = qv_fn_TwoInOneLookUp(proc, rel, partner_kind, w, partner_side);
            if (t >= 0) {
                qv_fn_TwoInOneDelete(proc, rel, t, kx, ky, partner_side, 0);
                // When a value in a shared slot is its own partner, the recursive call has
                // rewritten this slot's flags, so f is reloaded. For 7 related to 7, the X
                // deletion first clears HAS_X through the recursion. Clearing HAS_Y then leaves no
                // partner, and the slot is freed.
                if (t == slot) f = word(0);
            }
        }
        f &= ~has;
    };
    if (side == QV_SLOT_KEY_X)
        unlink(QV_SLOT_HAS_Y, kYPartnerWord, ky, QV_SLOT_KEY_Y);
    else if (side == QV_SLOT_KEY_Y)
        unlink(QV_SLOT_HAS_X, kXPartnerWord, kx, QV_SLOT_KEY_X);
    // A slot that still has a partner on the other side keeps its key and only stores the reduced
    // flags.
    if (f & (QV_SLOT_HAS_X | QV_SLOT_HAS_Y)) {
        set(0, f);
        return 1;
    }
    const int32_t key = word(kKeyWord);
    // When kx equals ky every slot has both key bits, so the X test alone settles whether the key
    // is a block value.
    const bool block_key = ((f & QV_SLOT_KEY_X) && qv_fn_KOVIsBlockValue(proc, kx) != 0) ||
                           (kx != ky && (f & QV_SLOT_KEY_Y) && qv_fn_KOVIsBlockValue(proc, ky) != 0);
    if (block_key && key != 0) qv_fn_BlkValueFree(proc, key);
    set(0, QV_SLOT_DELETED);
    set(kKeyWord, 0);
    set(kXPartnerWord, 0);
    set(kYPartnerWord, 0);
    // USED drops, but FILLED does not, because the slot becomes DELETED rather than returning to
    // never-used.
    qv_rel_set(proc, rel, QV_RR_USED, qv_rel_get(proc, rel, QV_RR_USED) - 1);
    return 1;
}

int32_t qv_ifn_TwoInOneHashTableRelationHandler(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y,
                                                int32_t sym) {
    const TwoInOne table(proc, rel);
    switch (task) {
        case QV_RELS_SET_VALENCY: return qv_fn_RELATION_TY_SetValency(proc, rel, x);
        case QV_RELS_TEST: return table.test(x, y);
        case QV_RELS_ASSERT_TRUE: return table.now(x, y);
        case QV_RELS_ASSERT_FALSE: return table.now_not(x, y);
        case QV_RELS_EMPTY: return table.empty(x, [&] { table.destroy(); });
        case QV_RELS_DESTROY: return table.destroy();
        case QV_RELS_COPY: return table.copy();
        // In a one-to-one relation at most one partner exists. It is appended to list y without
        // clearing the list first.
        case QV_RELS_LOOKUP_ALL_Y: {
            const int32_t s = table.as_x(x);
            if (s >= 0 && table.has(s, QV_SLOT_HAS_Y))
                qv_fn_LIST_OF_TY_InsertItem(proc, y, table.word(s, kYPartnerWord));
            return y;
        }
        case QV_RELS_LOOKUP_ALL_X: {
            const int32_t s = table.as_y(x);
            if (s >= 0 && table.has(s, QV_SLOT_HAS_X))
                qv_fn_LIST_OF_TY_InsertItem(proc, y, table.word(s, kXPartnerWord));
            return y;
        }
        case QV_RELS_LOOKUP_ANY: return table.lookup_any(x, y);
        case QV_RELS_LIST: return table.list(x, y);
        case QV_RELS_SHOW: return table.show(sym);
        // A task this storage does not do (route finding among them) fails.
        default: return 0;
    }
}
