// The hash tables inside the records of relations made at run time: slots of a
// fixed number of words after the eight record entries, found by one probe
// sequence and grown by one rule.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "runtime/process.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "values/block_values.h"
#include "values/relations.h"
#include "qv_names.h"

constexpr int32_t QV_HASH_CORE_SLOT_WORDS = 3;   // [flags, key, value]
constexpr int32_t QV_PAIR_SET_SLOT_WORDS = 3;    // [flags, X, Y]
constexpr int32_t QV_TWO_IN_ONE_SLOT_WORDS = 4;  // [flags, key, X partner, Y partner]

// Word k of slot i of a table of `width` words per slot.
int32_t qv_slot_word(qv_process* proc, int32_t rel, int32_t width, int32_t slot, int32_t k);
void qv_set_slot_word(qv_process* proc, int32_t rel, int32_t width, int32_t slot, int32_t k, int32_t v);

// The probe sequence. Answers the slot whose flags pass `candidate` and for which
// `matches` holds, or the complement of the slot where the key belongs: the first
// deleted slot passed, else the never-used slot that ended the probe.
template <class Candidate, class Matches>
int32_t qv_hash_probe(qv_process* proc, int32_t rel, int32_t width, int32_t hash, Candidate candidate,
                      Matches matches) {
    const uint32_t mask = uint32_t(qv_rel_get(proc, rel, QV_RR_STORAGE));
    uint32_t i = uint32_t(hash) & mask;
    int32_t flags = qv_slot_word(proc, rel, width, int32_t(i), 0);
    if (flags == 0) return ~int32_t(i);
    if (candidate(flags) && matches(int32_t(i))) return int32_t(i);
    int32_t vacant = flags == QV_SLOT_DELETED ? int32_t(i) : -1;
    uint32_t perturbation = uint32_t(hash);
    uint32_t g = i;
    for (;;) {
        g = 5u * g + perturbation + 1u;
        i = g & mask;
        flags = qv_slot_word(proc, rel, width, int32_t(i), 0);
        if (flags == 0) return ~(vacant >= 0 ? vacant : int32_t(i));
        if (candidate(flags) && matches(int32_t(i))) return int32_t(i);
        if (vacant < 0 && flags == QV_SLOT_DELETED) vacant = int32_t(i);
        perturbation >>= 5;
    }
}

// Where a live slot's words go in the grown table: the complement of a free slot,
// or a slot of 0 or more when its key is already there.
using qv_rehash = std::function<int32_t(const int32_t* words)>;

// Grows the table when two thirds of its slots have been filled: four times the
// slots below 256, else twice; every live slot is placed anew. Answers 1, or 0 when
// a key turned up twice.
int32_t qv_grow_hash_table(qv_process* proc, int32_t rel, int32_t width, const qv_rehash& place);

// Clears every word of every slot and the counts of used and filled slots.
void qv_clear_hash_table(qv_process* proc, int32_t rel, int32_t width);

// A view of a relation's hash table: the record, the words per slot, the kinds of
// the two terms (of the key and the value, or of X and Y) and whether they are
// block values. Each storage form builds its table on it.
struct qv_hash_table {
    qv_process* proc;
    int32_t rel;
    int32_t width;
    int32_t kx;
    int32_t ky;
    bool bx;
    bool by;

    int32_t word(int32_t s, int32_t k) const { return qv_slot_word(proc, rel, width, s, k); }
    void set(int32_t s, int32_t k, int32_t v) const { qv_set_slot_word(proc, rel, width, s, k, v); }
    int32_t flags(int32_t s) const { return word(s, 0); }
    int32_t count(int32_t entry) const { return qv_rel_get(proc, rel, entry); }
    void add(int32_t entry, int32_t d) const { qv_rel_set(proc, rel, entry, count(entry) + d); }
    // A term stored in the table: a private copy when its kind is a block kind.
    int32_t own(int32_t kind, bool block, int32_t v) const {
        return block && v != 0 ? qv_private_copy(proc, kind, v) : v;
    }
    bool is_list(int32_t v) const { return qv_fn_BlkValueWeakKind(proc, v) == qv_kind::list; }

    // Visits the slots in use from the highest down. A visitor answering true stops
    // the scan there; the scan answers that slot, else -1.
    template <class F>
    int32_t scan(F f) const {
        for (int32_t s = count(QV_RR_STORAGE); s >= 0; --s) {
            if (!(flags(s) & QV_SLOT_IN_USE)) continue;
            if constexpr (std::is_void_v<std::invoke_result_t<F&, int32_t>>)
                f(s);
            else if (f(s))
                return s;
        }
        return -1;
    }

    // The empty task: 1 when the table holds no pair; with x = 1 it first takes every
    // pair away (`destroy` frees what the slots own), otherwise answers 0.
    template <class Destroy>
    int32_t empty(int32_t x, Destroy destroy) const {
        if (count(QV_RR_USED) == 0) return 1;
        if (x != 1) return 0;
        qv_fn_BlkMakeMutable(proc, rel);
        destroy();
        qv_clear_hash_table(proc, rel, width);
        return 1;
    }
};

// The table of a relation whose X and Y kinds are those of its kind entry.
qv_hash_table qv_hash_table_of(qv_process* proc, int32_t rel, int32_t width);

// Appends to the list one combination of the kind for each pair that `each` gives
// to its emitter, through one scratch combination freed at the end.
template <class Each>
void qv_append_pairs(qv_process* proc, int32_t list, int32_t pair_kind, Each each) {
    const int32_t pair = qv_fn_BlkValueCreate(proc, pair_kind);
    each([&](int32_t x, int32_t y) {
        qv_fn_BlkValueWrite(proc, pair, 1, x);
        qv_fn_BlkValueWrite(proc, pair, 2, y);
        qv_fn_LIST_OF_TY_InsertItem(proc, list, pair);
    });
    qv_fn_BlkValueWrite(proc, pair, 1, 0);
    qv_fn_BlkValueWrite(proc, pair, 2, 0);
    qv_fn_BlkValueFree(proc, pair);
}

// Prints one line of a relation's display: "  X >=> Y", or "  X <=> Y" when
// symmetric.
void qv_print_relation_pair(qv_process* proc, int32_t kx, int32_t x, int32_t ky, int32_t y, bool symmetric);

// Prints the message of a look-up that found nothing.
void qv_print_lookup_failed(qv_process* proc);

// The comparison routine by which the symmetric displays order a pair.
int32_t qv_display_comparison(qv_process* proc, int32_t kind);
