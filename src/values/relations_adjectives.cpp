// The adjectives of a relation's nature: symmetric, equivalence and the four
// valencies. Each can be asked about, given or taken away; a change rewrites the
// permissions word and asks the relation's handler to store the relation anew.
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "values/relations.h"

namespace {

constexpr int32_t kPermissionsWord = QV_RR_PERMISSIONS + QV_RR_LONG_BLOCK_WORD;
constexpr int32_t kHandlerWord = QV_RR_HANDLER + QV_RR_LONG_BLOCK_WORD;

struct Adjective {
    bool (*has)(int32_t p);
    int32_t (*give)(int32_t p);
    int32_t (*take)(int32_t p);
    const char* refusal;
};

// Asks (set < 0), gives (set nonzero) or takes away (set 0) the adjective. A value
// whose long block is shared, or a static relation of the image, is made private
// before its permissions change, so that no other holder and no static record sees
// the change.
int32_t apply(qv_process* proc, int32_t rel, int32_t set, const Adjective& adjective) {
    const int32_t p = qv_read_word(proc, qv_fn_BlkValueGetLongBlock(proc, rel), kPermissionsWord);
    const bool had = adjective.has(p);
    if (set < 0) return had ? 1 : 0;
    int32_t changed = p;
    if (set != 0 && !had)
        changed = adjective.give(p);
    else if (set == 0 && had)
        changed = adjective.take(p);
    if (changed != p) {
        qv_fn_BlkMakeMutable(proc, rel);
        qv_write_word(proc, qv_fn_BlkValueGetLongBlock(proc, rel), kPermissionsWord, changed);
    }
    const int32_t handler = qv_read_word(proc, qv_fn_BlkValueGetLongBlock(proc, rel), kHandlerWord);
    if (qv_call_4(proc, handler, rel, QV_RELS_SET_VALENCY, changed & QV_RELF_VALENCY_MASK, 0) == 0) {
        qv_print_C_string(proc, adjective.refusal);
        qv_print_char(proc, 10);
    }
    return 1;
}

int32_t valency_bits(int32_t p) { return p & QV_RELF_TERM_MASK; }
int32_t without_valency(int32_t p) { return p & ~QV_RELF_TERM_MASK; }

const Adjective kSymmetric = {
    [](int32_t p) { return (p & QV_RELF_SYMMETRIC) != 0; },
    [](int32_t p) { return p | QV_RELF_SYMMETRIC; },
    [](int32_t p) { return p & ~QV_RELF_SYMMETRIC; },
    "*** Can't change this to a symmetric relation ***",
};

const Adjective kEquivalence = {
    [](int32_t p) { return (p & QV_RELF_EQUIVALENCE) != 0; },
    [](int32_t p) { return p | QV_RELF_EQUIVALENCE | QV_RELF_SYMMETRIC; },
    [](int32_t p) { return p & ~(QV_RELF_EQUIVALENCE | QV_RELF_SYMMETRIC); },
    "*** Can't change this to an equivalence relation ***",
};

const Adjective kOneToOne = {
    [](int32_t p) { return valency_bits(p) == QV_RELF_TERM_MASK; },
    [](int32_t p) { return (p | QV_RELF_TERM_MASK) & ~QV_RELF_EQUIVALENCE; },
    without_valency,
    "*** Can't change this to a one-to-one relation ***",
};

const Adjective kOneToVarious = {
    [](int32_t p) { return valency_bits(p) == QV_RELF_ONE_TO_Y; },
    [](int32_t p) { return (without_valency(p) | QV_RELF_ONE_TO_Y) & ~(QV_RELF_SYMMETRIC | QV_RELF_EQUIVALENCE); },
    without_valency,
    "*** Can't change this to a one-to-various relation ***",
};

const Adjective kVariousToOne = {
    [](int32_t p) { return valency_bits(p) == QV_RELF_ONE_TO_X; },
    [](int32_t p) { return (without_valency(p) | QV_RELF_ONE_TO_X) & ~(QV_RELF_SYMMETRIC | QV_RELF_EQUIVALENCE); },
    without_valency,
    "*** Can't change this to a various-to-one relation ***",
};

const Adjective kVariousToVarious = {
    [](int32_t p) { return valency_bits(p) == 0; },
    without_valency,
    [](int32_t p) { return p | QV_RELF_TERM_MASK; },
    "*** Can't change this to a various-to-various relation ***",
};

}  // namespace

int32_t qv_ifn_RELATION_TY_SymmetricAdjective(qv_process* proc, int32_t rel, int32_t set) {
    return apply(proc, rel, set, kSymmetric);
}

int32_t qv_ifn_RELATION_TY_EquivalenceAdjective(qv_process* proc, int32_t rel, int32_t set) {
    return apply(proc, rel, set, kEquivalence);
}

int32_t qv_ifn_RELATION_TY_OToOAdjective(qv_process* proc, int32_t rel, int32_t set) {
    return apply(proc, rel, set, kOneToOne);
}

int32_t qv_ifn_RELATION_TY_OToVAdjective(qv_process* proc, int32_t rel, int32_t set) {
    return apply(proc, rel, set, kOneToVarious);
}

int32_t qv_ifn_RELATION_TY_VToOAdjective(qv_process* proc, int32_t rel, int32_t set) {
    return apply(proc, rel, set, kVariousToOne);
}

int32_t qv_ifn_RELATION_TY_VToVAdjective(qv_process* proc, int32_t rel, int32_t set) {
    return apply(proc, rel, set, kVariousToVarious);
}
