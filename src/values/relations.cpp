// Relation values: the support routine of the relation kind, creation, copying,
// comparison, names and printing, the choice of storage handler by valency, and the
// general entries by which story code reaches a relation's handler.
#include "values/relations.h"

#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/embedding.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/problems.h"
#include "values/block_values.h"
#include "qv_names.h"

namespace {

// The comparison is unsigned, so any value above QV_LAST_KIND_ID counts as a descriptor address,
// including negative values: -1 is read as 0xFFFFFFFF.
bool is_descriptor(int32_t kind) { return uint32_t(kind) > uint32_t(QV_LAST_KIND_ID); }

bool is_valency(int32_t v) {
    switch (v) {
        case QV_RRVAL_V_TO_V:
        case QV_RRVAL_V_TO_O:
        case QV_RRVAL_O_TO_V:
        case QV_RRVAL_O_TO_O:
        case QV_RRVAL_SYM_V_TO_V:
        case QV_RRVAL_SYM_O_TO_O:
        case QV_RRVAL_EQUIV: return true;
        default: return false;
    }
}

// Makes a relation record a fresh anonymous relation of no pairs.
void make_anonymous(qv_process* proc, int32_t lb, int32_t name, int32_t description, int32_t handler) {
    qv_fn_BlkValueWrite(proc, lb, QV_RR_NAME, name, QV_BLOCK_DIRECT);
    qv_fn_BlkValueWrite(proc, lb, QV_RR_PERMISSIONS, QV_RELF_RUN_TIME, QV_BLOCK_DIRECT);
    qv_fn_BlkValueWrite(proc, lb, QV_RR_HANDLER, handler, QV_BLOCK_DIRECT);
    // The storage word starts as the initial hash mask. SetValency later uses that mask to size
    // the long block.
    qv_fn_BlkValueWrite(proc, lb, QV_RR_STORAGE, QV_INITIAL_HASH_MASK, QV_BLOCK_DIRECT);
    qv_fn_BlkValueWrite(proc, lb, QV_RR_DESCRIPTION, description, QV_BLOCK_DIRECT);
    // Both counts start at zero, which is what allows SetValency to change the handler later.
    qv_fn_BlkValueWrite(proc, lb, QV_RR_USED, 0, QV_BLOCK_DIRECT);
    qv_fn_BlkValueWrite(proc, lb, QV_RR_FILLED, 0, QV_BLOCK_DIRECT);
}

}  // namespace

int32_t qv_rel_get(qv_process* proc, int32_t rel, int32_t entry) { return qv_fn_BlkValueRead(proc, rel, entry); }

void qv_rel_set(qv_process* proc, int32_t rel, int32_t entry, int32_t v) { qv_fn_BlkValueWrite(proc, rel, entry, v); }

int32_t qv_relation_term_kind(qv_process* proc, int32_t kind, int32_t which) {
    // Words 2 and 3 of a descriptor give the X and Y term kinds, so which 1 reads word 3. Any
    // plain kind id yields unknown_term.
    if (!is_descriptor(kind)) return qv_kind::unknown_term;
    return qv_read_word(proc, kind, 2 + which);
}

qv_rel_kinds qv_relation_kinds(qv_process* proc, int32_t rel) {
    // A null relation reads as kind 0, which makes both of its terms unknown_term.
    const int32_t kind = rel == 0 ? 0 : qv_rel_get(proc, rel, QV_RR_KIND);
    return {qv_relation_term_kind(proc, kind, 0), qv_relation_term_kind(proc, kind, 1)};
}

int32_t qv_relation_task(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    const int32_t handler = rel == 0 ? 0 : qv_rel_get(proc, rel, QV_RR_HANDLER);
    return qv_call_4(proc, handler, rel, task, x, y);
}

void qv_print_relation_heading(qv_process* proc, int32_t rel) {
    qv_print_text_literal(proc, qv_rel_get(proc, rel, QV_RR_DESCRIPTION));
    qv_print_C_string(proc, ":\n");
}

// The kind argument is ignored. Null block values are checked before BlkValueCompare is called, so
// a null value equals only another null.
bool qv_values_equal(qv_process* proc, int32_t, bool block_kind, int32_t a, int32_t b) {
    if (!block_kind) return a == b;
    if (a == 0 || b == 0) return a == b;
    return qv_fn_BlkValueCompare(proc, a, b) == 0;
}

bool qv_is_instance(qv_process* proc, int32_t o) {
    // Numbers below 2 or at or above QV_OBJECT_SLOTS are rejected before the metaclass is
    // consulted.
    return o >= 2 && o < QV_OBJECT_SLOTS && qv_metaclass(proc, o) == qv_obj::metaclass_object;
}

// RELATION_TY_Support: the support routine of the relation kind.
int32_t qv_ifn_RELATION_TY_Support(qv_process* proc, int32_t task, int32_t a, int32_t b) {
    switch (task) {
        case QV_SUPPORT_CREATE: return qv_fn_RELATION_TY_Create(proc, a, 0, b);
        case QV_SUPPORT_DESTROY: qv_fn_RELATION_TY_Destroy(proc, a); return 0;
        case QV_SUPPORT_MAKE_MUTABLE: return 1;
        case QV_SUPPORT_EXTENT: return -1;
        case QV_SUPPORT_QUICK_COPY: return 1;
        case QV_SUPPORT_COPY_SHORT_BLOCK: qv_fn_BlkValueCopySB1(proc, a, b); return 0;
        case QV_SUPPORT_COPY: qv_fn_RELATION_TY_Copy(proc, a); return 0;
        case QV_SUPPORT_COMPARE: return qv_fn_RELATION_TY_Compare(proc, a, b);
        // A relation hashes to its own value, the address passed in a.
        case QV_SUPPORT_HASH: return a;
        case QV_SUPPORT_DEBUG:
            qv_print_C_string(proc, " = ");
            qv_fn_RELATION_TY_Say(proc, a);
            return 0;
        default: return 0;
    }
}

int32_t qv_ifn_RELATION_TY_Create(qv_process* proc, int32_t kind, int32_t from, int32_t sb) {
    const int32_t rel = qv_fn_FlexAllocate(proc, QV_RELATION_RECORD_BYTES, qv_kind::relation, QV_RELATION_FLEX_FLAGS);
    if (rel == 0) return qv_fn_BlkValueCreateSB1(proc, sb, 0);
    // When there is no template but a kind is given, the kind's default value serves as the
    // template.
    if (from == 0 && kind != 0) from = qv_fn_DefaultValueFinder(proc, kind);
    if (from != 0) {
        // Every record word from NAME through FILLED is copied. The loop depends on those entries
        // lying consecutively.
        for (int32_t i = QV_RR_NAME; i <= QV_RR_FILLED; ++i)
            qv_fn_BlkValueWrite(proc, rel, i, qv_fn_BlkValueRead(proc, from, i), QV_BLOCK_DIRECT);
        // A template served by EmptyRelationHandler becomes a fresh anonymous relation with a
        // handler chosen from its kind, while its copied KIND word is kept.
        if (qv_fn_BlkValueRead(proc, rel, QV_RR_HANDLER, QV_BLOCK_DIRECT) == qv_id_EmptyRelationHandler) {
            const int32_t handler =
                qv_fn_ChooseRelationHandler(proc, qv_fn_BlkValueRead(proc, rel, QV_RR_KIND, QV_BLOCK_DIRECT), 0);
            make_anonymous(proc, rel, qv_text::anonymous_relation, qv_text::an_anonymous_relation, handler);
        }
    } else {
        // The choice between a hash-list handler and a pair-set handler depends only on whether
        // the X term kind is a block value. KIND is written after make_anonymous, which leaves it
        // unset.
        const bool block_terms = qv_fn_KOVIsBlockValue(proc, qv_relation_term_kind(proc, kind, 0)) != 0;
        make_anonymous(proc, rel, qv_text::anonymous_relation_2, qv_text::an_anonymous_relation_2,
                       block_terms ? qv_id_HashListRelationHandler : qv_id_DoubleHashSetRelationHandler);
        qv_fn_BlkValueWrite(proc, rel, QV_RR_KIND, kind, QV_BLOCK_DIRECT);
    }
    return qv_fn_BlkValueCreateSB1(proc, sb, rel);
}

int32_t qv_ifn_RELATION_TY_Destroy(qv_process* proc, int32_t rel) {
    qv_relation_task(proc, rel, QV_RELS_DESTROY);
    return 1;
}

int32_t qv_ifn_RELATION_TY_Copy(qv_process* proc, int32_t rel) {
    qv_relation_task(proc, rel, QV_RELS_COPY);
    return 1;
}

int32_t qv_ifn_RELATION_TY_Compare(qv_process* proc, int32_t r1, int32_t r2) {
    const int32_t h1 = r1 == 0 ? 0 : qv_rel_get(proc, r1, QV_RR_HANDLER);
    const int32_t h2 = r2 == 0 ? 0 : qv_rel_get(proc, r2, QV_RR_HANDLER);
    if (r1 != 0 && r2 != 0) {
        // Differing handlers order by their difference, so handlers 5 and 9 give -4. With equal
        // handlers, mutable relations compare by address, so two distinct run-time relations
        // always differ even if they hold the same pairs.
        if (h1 != h2) return h1 - h2;
        if (qv_fn_IsMutableRelationHandler(proc, h1)) return r1 - r2;
        return 0;
    }
    // When only one relation is null, the sign comes from the other relation's handler value.
    if (r1 != 0) return h1;
    if (r2 != 0) return -h2;
    return 0;
}

int32_t qv_ifn_RELATION_TY_Distinguish(qv_process* proc, int32_t r1, int32_t r2) {
    return qv_fn_RELATION_TY_Compare(proc, r1, r2) != 0 ? 1 : 0;
}

int32_t qv_ifn_RELATION_TY_Say(qv_process* proc, int32_t rel) {
    if (rel == 0)
        qv_print_C_string(proc, "(null relation)");
    else
        qv_print_text_literal(proc, qv_rel_get(proc, rel, QV_RR_NAME));
    return 1;
}

int32_t qv_ifn_RELATION_TY_Name(qv_process* proc, int32_t rel, int32_t t) {
    if (rel != 0) {
        // The name and the description are set to the same text, so the heading printed by SHOW
        // uses the new name as well.
        qv_rel_set(proc, rel, QV_RR_NAME, t);
        qv_rel_set(proc, rel, QV_RR_DESCRIPTION, t);
    }
    return 1;
}

int32_t qv_ifn_RELATION_TY_Empty(qv_process* proc, int32_t rel, int32_t v) {
    return qv_relation_task(proc, rel, QV_RELS_EMPTY, v);
}

int32_t qv_ifn_RELATION_TY_GetValency(qv_process* proc, int32_t rel) {
    if (rel == 0) return 0;
    // The valency sits in the bits of the permissions word selected by QV_RELF_VALENCY_MASK.
    return qv_rel_get(proc, rel, QV_RR_PERMISSIONS) & QV_RELF_VALENCY_MASK;
}

int32_t qv_ifn_RELATION_TY_SetValency(qv_process* proc, int32_t rel, int32_t v) {
    if (rel == 0) {
        // A null relation only has its valency code checked.
        if (is_valency(v)) return 1;
        qv_fn_RunTimeProblem(proc, qv_problem::impossible_change);
        return 0;
    }
    // FILLED is never decremented by the storage handlers, so a relation that once held pairs is
    // refused even after it has been emptied.
    if (qv_rel_get(proc, rel, QV_RR_FILLED) != 0) {
        qv_fn_RunTimeProblem(proc, qv_problem::impossible_change);
        return 0;
    }
    const int32_t kind = qv_rel_get(proc, rel, QV_RR_KIND);
    const bool symmetric = v == QV_RRVAL_SYM_V_TO_V || v == QV_RRVAL_EQUIV || v == QV_RRVAL_SYM_O_TO_O;
    // A symmetric valency requires the X and Y term kinds, words 2 and 3, to be equal.
    if (symmetric && is_descriptor(kind) && qv_read_word(proc, kind, 2) != qv_read_word(proc, kind, 3)) {
        qv_fn_RunTimeProblem(proc, qv_problem::impossible_change);
        return 0;
    }
    const int32_t old_handler = qv_rel_get(proc, rel, QV_RR_HANDLER);
    int32_t handler = 0;
    switch (v) {
        case QV_RRVAL_V_TO_V: handler = qv_fn_ChooseRelationHandler(proc, kind, 0); break;
        case QV_RRVAL_V_TO_O: handler = qv_id_HashTableRelationHandler; break;
        case QV_RRVAL_O_TO_V: handler = qv_id_ReversedHashTableRelationHandler; break;
        case QV_RRVAL_O_TO_O: handler = qv_id_TwoInOneHashTableRelationHandler; break;
        case QV_RRVAL_SYM_V_TO_V: handler = qv_fn_ChooseRelationHandler(proc, kind, 1); break;
        case QV_RRVAL_SYM_O_TO_O: handler = qv_id_Sym2in1HashTableRelationHandler; break;
        case QV_RRVAL_EQUIV: handler = qv_id_EquivHashTableRelationHandler; break;
        default: qv_fn_RunTimeProblem(proc, qv_problem::impossible_change); return 0;
    }
    if (handler == old_handler) return 1;
    // The two-in-one table has four words per slot, the others three.
    const int32_t mask = qv_rel_get(proc, rel, QV_RR_STORAGE);
    // Only switches to or from the two-in-one table change the capacity. With a mask of 7, meaning
    // 8 slots, three words per slot gives 3*7+11 = 32 and four gives 4*7+12 = 40, in both cases 8
    // words beyond the slots.
    if (old_handler == qv_id_TwoInOneHashTableRelationHandler)
        qv_fn_BlkValueSetLBCapacity(proc, rel, 3 * mask + 11);
    else if (handler == qv_id_TwoInOneHashTableRelationHandler)
        qv_fn_BlkValueSetLBCapacity(proc, rel, 4 * mask + 12);
    qv_rel_set(proc, rel, QV_RR_HANDLER, handler);
    return 1;
}

int32_t qv_ifn_ChooseRelationHandler(qv_process* proc, int32_t kind, int32_t sym) {
    // The handler depends only on whether the X term kind is a block value, with sym choosing the
    // symmetric variant.
    if (qv_fn_KOVIsBlockValue(proc, qv_relation_term_kind(proc, kind, 0)) != 0)
        return sym != 0 ? qv_id_SymHashListRelationHandler : qv_id_HashListRelationHandler;
    return sym != 0 ? qv_id_SymDoubleHashSetRelationHandler : qv_id_DoubleHashSetRelationHandler;
}

// The handler of a relation value with no pairs and no storage of its own.
int32_t qv_ifn_EmptyRelationHandler(qv_process*, int32_t, int32_t task, int32_t, int32_t) {
    // An empty relation reports 1 for EMPTY and 0 for every other task, including TEST.
    return task == QV_RELS_EMPTY ? 1 : 0;
}

int32_t qv_ifn_IsMutableRelationHandler(qv_process*, int32_t h) {
    // These four handlers are the ones whose relations Compare tells apart by address.
    return (h == qv_id_DoubleHashSetRelationHandler || h == qv_id_HashListRelationHandler ||
            h == qv_id_SymDoubleHashSetRelationHandler || h == qv_id_SymHashListRelationHandler)
               ? 1
               : 0;
}

int32_t qv_ifn_IterateRelations(qv_process* proc, int32_t f) {
    // Property relation records lie at a fixed stride from one base address, and the built-in
    // relations follow. The routine f is called once with each record address.
    for (int32_t k = 0; k < QV_PROPERTY_RELATIONS; ++k)
        qv_call_1(proc, f, qv_addr::property_relation_records + QV_STATIC_RELATION_BYTES * k);
    for (int32_t k = 0; k < QV_BUILT_IN_RELATIONS; ++k) qv_call_1(proc, f, qv_built_in_relation(k));
    return 1;
}

int32_t qv_ifn_RlnGetF(qv_process* proc, int32_t rel, int32_t i) {
    // The word index i is applied to the relation's long block, not to its short block.
    return qv_read_word(proc, qv_fn_BlkValueGetLongBlock(proc, rel), i);
}

int32_t qv_ifn_RlnSetF(qv_process* proc, int32_t rel, int32_t i, int32_t v) {
    qv_write_word(proc, qv_fn_BlkValueGetLongBlock(proc, rel), i, v);
    return 1;
}

int32_t qv_ifn_RelationTest(qv_process* proc, int32_t rel, int32_t task, int32_t x, int32_t y) {
    return qv_relation_task(proc, rel, task, x, y);
}

int32_t qv_ifn_GetHashValue(qv_process* proc, int32_t kind, int32_t v) {
    // A zero value, or any value of a kind that is not a block value, hashes to itself.
    if (v != 0 && qv_fn_KOVIsBlockValue(proc, kind) != 0) return qv_fn_BlkValueHash(proc, v);
    return v;
}
