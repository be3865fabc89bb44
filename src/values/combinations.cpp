// Combination values: fixed tuples of values of given kinds. The long block holds
// entry 0, the combination's kind (a descriptor [72, n, K1 .. Kn], or a bare kind
// id, which gives no known components), then components 1 to n.
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values/block_values.h"
#include "values/kinds.h"
#include "values/lists.h"
#include "runtime/dispatch.h"

namespace {

constexpr int32_t kCombinationFlags = 4;  // 32-bit entries, not chained

// Entry 0 of the long block holds the combination's kind word.
int32_t kind_word(qv_process* proc, int32_t c) { return qv_fn_BlkValueRead(proc, c, 0); }

// Number of components of a combination of kind word `kind`: 0 unless a descriptor.
int32_t arity(qv_process* proc, int32_t kind) { return qv_is_kind_descriptor(kind) ? qv_read_word(proc, kind, 1) : 0; }

// Kind of component i (from 1) of a combination of descriptor `kind`.
int32_t component_kind(qv_process* proc, int32_t kind, int32_t i) { return qv_read_word(proc, kind, i + 1); }

}  // namespace

// Answers the generic support tasks for combination values. Tasks not listed, such as cast or
// reading and writing files, return 0.
int32_t qv_ifn_COMBINATION_TY_Support(qv_process* proc, int32_t task, int32_t a, int32_t b, int32_t c) {
    switch (task) {
        case QV_SUPPORT_CREATE: return qv_fn_COMBINATION_TY_Create(proc, a, b);
        case QV_SUPPORT_DESTROY: qv_fn_COMBINATION_TY_Destroy(proc, a); return 0;
        case QV_SUPPORT_MAKE_MUTABLE: return 1;
        case QV_SUPPORT_COPY_KIND: qv_fn_COMBINATION_TY_CopyKind(proc, a, b); return 1;
        // Extent and quick copy are answered with the constants -1 and 1.
        case QV_SUPPORT_EXTENT: return -1;
        case QV_SUPPORT_QUICK_COPY: return 1;
        case QV_SUPPORT_COPY_SHORT_BLOCK: qv_fn_BlkValueCopySB1(proc, a, b); return 0;
        case QV_SUPPORT_KIND_DATA: return qv_fn_COMBINATION_TY_KindData(proc, a);
        case QV_SUPPORT_COPY: qv_fn_COMBINATION_TY_Copy(proc, a, b, c); return 0;
        case QV_SUPPORT_COMPARE: return qv_fn_COMBINATION_TY_Compare(proc, a, b);
        case QV_SUPPORT_HASH: return qv_fn_COMBINATION_TY_Hash(proc, a);
        case QV_SUPPORT_DEBUG:
            qv_print_C_string(proc, " = ");
            // Prints " = " and then the combination, unless the value is null.
            if (a != 0) qv_fn_COMBINATION_TY_Say(proc, a);
            return 0;
        default: return 0;
    }
}

int32_t qv_ifn_COMBINATION_TY_Create(qv_process* proc, int32_t kind, int32_t sb) {
    const int32_t n = arity(proc, kind);
    // One word per component plus the kind word. Two components need 12 bytes, which FlexAllocate
    // places in a 32-byte block. A bare kind id gets only the kind word.
    const int32_t bytes = qv_is_kind_descriptor(kind) ? int32_t(4u * uint32_t(n) + 4u) : 4;
    const int32_t lb = qv_fn_FlexAllocate(proc, bytes, qv_kind::combination, kCombinationFlags);
    qv_fn_BlkValueWrite(proc, lb, 0, kind, QV_BLOCK_DIRECT);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t ki = component_kind(proc, kind, i);
        // Components of block kinds start as fresh values, each with its own short block allocated
        // because a null one is passed. Other components start as their kind's default value.
        const int32_t v = qv_fn_KOVIsBlockValue(proc, ki) != 0 ? qv_fn_BlkValueCreate(proc, ki, 0)
                                                               : qv_fn_DefaultValueOfKOV(proc, ki);
        qv_fn_BlkValueWrite(proc, lb, i, v, QV_BLOCK_DIRECT);
    }
    // The returned short block holds the long block's address as word 0, the form GetLongBlock
    // returns directly.
    return qv_fn_BlkValueCreateSB1(proc, sb, lb);
}

int32_t qv_ifn_COMBINATION_TY_Destroy(qv_process* proc, int32_t c) {
    if (c == 0) return 1;
    const int32_t kind = kind_word(proc, c);
    const int32_t n = arity(proc, kind);
    // Only block-valued components hold storage, and each is handed to qv_list_release; plain
    // components need nothing.
    for (int32_t i = 1; i <= n; ++i)
        if (qv_fn_KOVIsBlockValue(proc, component_kind(proc, kind, i)) != 0)
            qv_list_release(proc, qv_fn_BlkValueRead(proc, c, i));
    return 1;
}

int32_t qv_ifn_COMBINATION_TY_CopyKind(qv_process* proc, int32_t to, int32_t from) {
    // A null source gives kind word 0.
    if (to != 0) qv_fn_BlkValueWrite(proc, to, 0, from == 0 ? 0 : kind_word(proc, from));
    return 1;
}

int32_t qv_ifn_COMBINATION_TY_CopySB(qv_process* proc, int32_t to, int32_t from) {
    qv_fn_BlkValueCopySB1(proc, to, from);
    return 1;
}

int32_t qv_ifn_COMBINATION_TY_KindData(qv_process* proc, int32_t c) { return c == 0 ? 0 : kind_word(proc, c); }

int32_t qv_ifn_COMBINATION_TY_Copy(qv_process* proc, int32_t to, int32_t from, int32_t kept) {
    // The kept kind is written first and decides which components are handled. Each block-valued
    // component becomes qv_list_owned_copy of the source's, so the two values do not share it.
    qv_fn_BlkValueWrite(proc, to, 0, kept);
    const int32_t n = arity(proc, kept);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t ki = component_kind(proc, kept, i);
        if (qv_fn_KOVIsBlockValue(proc, ki) != 0)
            qv_fn_BlkValueWrite(proc, to, i, qv_list_owned_copy(proc, ki, qv_fn_BlkValueRead(proc, from, i)));
    }
    return 1;
}

int32_t qv_ifn_COMBINATION_TY_Compare(qv_process* proc, int32_t c1, int32_t c2) {
    // Components are compared in order with their kind's comparison function, and the first
    // non-zero result decides. A null first value compares as equal.
    if (c1 == 0) return 0;
    const int32_t kind = kind_word(proc, c1);
    const int32_t n = arity(proc, kind);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t cf = qv_fn_KOVComparisonFunction(proc, component_kind(proc, kind, i));
        const int32_t x = qv_fn_BlkValueRead(proc, c1, i);
        const int32_t y = qv_fn_BlkValueRead(proc, c2, i);
        const int32_t r = qv_compare_with(proc, cf, x, y);
        if (r != 0) return r;
    }
    return 0;
}

int32_t qv_ifn_COMBINATION_TY_Distinguish(qv_process* proc, int32_t c1, int32_t c2) {
    // Returns 1 exactly when Compare finds the two values different.
    return qv_fn_COMBINATION_TY_Compare(proc, c1, c2) != 0 ? 1 : 0;
}

int32_t qv_ifn_COMBINATION_TY_Hash(qv_process* proc, int32_t c) {
    if (c == 0) return 0;
    const int32_t kind = kind_word(proc, c);
    const int32_t n = arity(proc, kind);
    uint32_t h = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t v = qv_fn_BlkValueRead(proc, c, i);
        // Each component is folded into h in order, with a flag saying whether its kind is a block
        // kind.
        h = qv_hash_step(proc, h, v, qv_fn_KOVIsBlockValue(proc, component_kind(proc, kind, i)) != 0);
    }
    return int32_t(h);
}

int32_t qv_ifn_COMBINATION_TY_Say(qv_process* proc, int32_t c) {
    // Nothing is printed for a null value or for one whose weak kind is not combination.
    if (c == 0 || qv_fn_BlkValueWeakKind(proc, c) != qv_kind::combination) return 1;
    const int32_t kind = kind_word(proc, c);
    const int32_t n = arity(proc, kind);
    qv_print_C_string(proc, "(");
    for (int32_t i = 1; i <= n; ++i) {
        if (i > 1) qv_print_C_string(proc, ", ");
        const int32_t ki = component_kind(proc, kind, i);
        const int32_t v = qv_fn_BlkValueRead(proc, c, i);
        // List components go to LIST_OF_TY_Say with 1, and a null list prints nothing. Every other
        // component is printed by kind through PrintKindValuePair.
        if (ki == qv_kind::list) {
            if (v != 0) qv_fn_LIST_OF_TY_Say(proc, v, 1);
        } else {
            qv_fn_PrintKindValuePair(proc, ki, v);
        }
    }
    qv_print_C_string(proc, ")");
    return 1;
}
