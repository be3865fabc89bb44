// Kind ids and the kind-generic questions: default value, comparison routine,
// domain size, support routine, and the parts of a kind descriptor.
#include "values/kinds.h"

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/dispatch.h"

namespace {

// Comparison routine of the kinds 32 to 76 (0: the caller's own rule).
int32_t comparison_of(int32_t k) {
    // Callers pass a constructor id, never a descriptor. Ids below object or above QV_LAST_KIND_ID
    // get 0, so qv_compare_with falls back to the word difference.
    if (k < qv_kind::object || k > QV_LAST_KIND_ID) return 0;
    switch (k) {
        case qv_kind::number:
        case qv_kind::time:
        // A result of 0 sends qv_compare_with to the wrapped difference of the words, for example
        // 3 against 10 gives -7.
        case qv_kind::unknown_term: return 0;
        case qv_kind::real_number: return qv_id_REAL_NUMBER_TY_Compare;
        case qv_kind::text:
        case qv_kind::stored_action:
        case qv_kind::list:
        case qv_kind::relation:
        // Every block-value kind shares the generic block comparison, which compares the contents
        // rather than the addresses.
        case qv_kind::combination: return qv_id_BlkValueCompare;
        default: break;
    }
    // Ids 55 to 62 have no routine of their own either, and take the same difference rule as
    // number.
    if (k >= 55 && k <= 62) return 0;
    // Each remaining kind in range gets the unsigned routine's id, but qv_compare_with treats that
    // id like 0 and never calls it.
    return qv_id_UnsignedCompare;
}

// Number of values of the counted kinds 2 to 51.
int32_t domain_of(int32_t k) {
    // Kinds not listed here, including every kind outside 2 to 51, report 0 values.
    switch (k) {
        case 2: return 6;
        case 18: return 25;
        case 19: return 5;
        case 20: return 6;
        case 21: return 2;
        case 22: return 3;
        case 26: return 2;
        case 27: return 2;
        case 28: return 3;
        case 30: return 6;
        case 31: return 3;
        case 33: return 1;
        case 51: return 1;
        default: return 0;
    }
}

// Greater is tested before equal, so the pair (true, true) gives 1.
int32_t three_way(bool greater, bool equal) { return greater ? 1 : (equal ? 0 : -1); }

}  // namespace

int32_t qv_compare_with(qv_process* proc, int32_t cf, int32_t x, int32_t y) {
    // Any other nonzero id is a real routine, called with x then y.
    if (cf != 0 && cf != qv_id_UnsignedCompare) return qv_call_2(proc, cf, x, y);
    // Unsigned subtraction wraps instead of overflowing: x = 5, y = 3 gives 2.
    return int32_t(uint32_t(x) - uint32_t(y));
}

uint32_t qv_hash_step(qv_process* proc, uint32_t h, int32_t v, bool block) {
    // Example: h = 2 and a plain value 5 give 2 * 33 + 5 = 71.
    h *= 33u;
    if (!block) return h + uint32_t(v);
    // A null block value adds nothing beyond the multiply.
    return v != 0 ? h + uint32_t(qv_fn_BlkValueHash(proc, v)) : h;
}

int32_t qv_ifn_DefaultValueOfKOV(qv_process* proc, int32_t k) {
    // A descriptor is resolved to its constructor first, so a list of any kind reaches the list
    // case.
    const int32_t c = qv_kind_constructor(proc, k);
    switch (c) {
        case 2:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 26:
        case 27:
        case 28:
        case 30:
        case 31:
        case qv_kind::scene:
        // The kinds whose values run from 1 upward default to their first value, 1.
        case qv_kind::figure_name: return 1;
        case qv_kind::table_name: return qv_addr::empty_table;
        case qv_kind::snippet: return 101;
        case 40: return 32;
        case 45: return 1220;
        case qv_kind::action_name: return 35;
        // 540 minutes past midnight, inside the 0 to QV_MINUTES_PER_DAY - 1 range of time values.
        case qv_kind::time: return 540;
        case qv_kind::topic: return qv_id_DefaultTopic;
        case qv_kind::text:
        case qv_kind::stored_action:
        case qv_kind::list:
            // The kind as given, so that a descriptor's terms reach the new value.
            return qv_fn_BlkValueCreate(proc, k, 0);
        // Every kind not listed, including the unmatched plain ones, defaults to the word 0.
        default: return 0;
    }
}

int32_t qv_ifn_DefaultValueFinder(qv_process*, int32_t k) {
    // Only the one list kind at qv_addr::default_list_kind has a prebuilt default block; any other
    // kind gets 0.
    return k == qv_addr::default_list_kind ? qv_addr::default_list_block : 0;
}

int32_t qv_ifn_KOVComparisonFunction(qv_process* proc, int32_t k) {
    return comparison_of(qv_kind_constructor(proc, k));
}

int32_t qv_ifn_KOVDomainSize(qv_process* proc, int32_t k) { return domain_of(qv_kind_constructor(proc, k)); }

int32_t qv_ifn_QV_Kind_Name(qv_process* proc, int32_t c) {
    static const char* const names[] = {
        "room",    "thing",     "supporter",    "person",           "man",       "woman",  "animal",
        "door",    "container", "vehicle",      "player's holdall", "backdrop",  "device", "stick",
        "aerosol", "webcam",    "Score-photos", "region",           "direction",
    };
    // The table covers ids 10 to 28, indexed from c - 10. Any other id prints nothing, yet 1 is
    // still returned.
    if (c >= 10 && c <= 28) qv_print_C_string(proc, names[c - 10]);
    return 1;
}

int32_t qv_ifn_KindAtomic(qv_process* proc, int32_t k) { return qv_kind_constructor(proc, k); }

int32_t qv_ifn_KindBaseArity(qv_process* proc, int32_t k) {
    // Word 1 of a descriptor is its arity; a plain kind id has arity 0.
    return qv_is_kind_descriptor(k) ? qv_read_word(proc, k, 1) : 0;
}

int32_t qv_ifn_KindBaseTerm(qv_process* proc, int32_t k, int32_t n) {
    // Terms start at word 2, so n counts from 0. A plain kind id has no terms and answers
    // unknown_term.
    return qv_is_kind_descriptor(k) ? qv_read_word(proc, k, n + 2) : qv_kind::unknown_term;
}

int32_t qv_ifn_Unsigned__Compare(qv_process*, int32_t a, int32_t b) {
    // Unsigned order: a = -1 and b = 1 give 1, because -1 is read as 0xFFFFFFFF.
    return three_way(uint32_t(a) > uint32_t(b), a == b);
}

int32_t qv_ifn_UnsignedCompare(qv_process* proc, int32_t a, int32_t b) { return qv_ifn_Unsigned__Compare(proc, a, b); }

// Signed order: a = -1 and b = 1 give -1.
int32_t qv_ifn_SignedCompare(qv_process*, int32_t a, int32_t b) { return three_way(a > b, a == b); }
