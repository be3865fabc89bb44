// The hash tables inside the records of relations made at run time: slots of a
// fixed number of words after the eight record entries, found by one probe
// sequence and grown by one rule.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/process.h"
#include "values/relations.h"

constexpr int32_t QV_HASH_CORE_SLOT_WORDS = 3;    // [flags, key, value]
constexpr int32_t QV_PAIR_SET_SLOT_WORDS = 3;     // [flags, X, Y]
constexpr int32_t QV_TWO_IN_ONE_SLOT_WORDS = 4;   // [flags, key, X partner, Y partner]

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

// Prints the message of a look-up that found nothing.
void qv_print_lookup_failed(qv_process* proc);

// The comparison routine by which the symmetric displays order a pair.
int32_t qv_display_comparison(qv_process* proc, int32_t kind);
