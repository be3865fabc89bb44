// Adjectives over values: numbers, real numbers, texts, tables, rulebooks,
// activities, lists, relations, use options and verbs. Each is a routine of one
// value; most apply one routine of the value's own kind.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/dispatch.h"

namespace {

// Bit u of this mask is set when use option u is in force. The mask is a constant, so these
// answers never change while running.
constexpr uint32_t kUseOptionsInForce = 0x0811C000u;
// IEEE single-precision bit patterns for plus and minus infinity. They are compared below through
// the real-number compare routine, not by plain equality.
constexpr int32_t kPlusInfinity = 0x7F800000;
constexpr int32_t kMinusInfinity = int32_t(0xFF800000u);

// Relation permission bits.
constexpr int32_t kSymmetric = 0x8000;
// The valency field takes two bits. The relation tests below read its four values: 0x3000, 0x2000,
// 0x1000 and 0.
constexpr int32_t kEquivalence = 0x4000;
constexpr int32_t kValency = 0x3000;
// Permissions are read from entry 1 of the relation's block value.
constexpr int32_t kPermissionsEntry = 1;

// Turns a test into the 1 or 0 that the adjective routines return.
int32_t truth(bool b) { return b ? 1 : 0; }

int32_t real_compare(qv_process* proc, int32_t a, int32_t b) { return qv_fn_REAL_NUMBER_TY_Compare(proc, a, b); }

int32_t use_option_active(int32_t u) {
    // The unsigned cast sends a negative u to a huge value, so only 0 to 27 can test true. For u =
    // 30 or u = -1 the answer is 0 before any shift is made.
    return truth(uint32_t(u) < 28u && ((kUseOptionsInForce >> uint32_t(u)) & 1u) != 0);
}

int32_t text_empty(qv_process* proc, int32_t t) { return qv_fn_TEXT_TY_Empty(proc, t); }
int32_t text_substituted(qv_process* proc, int32_t t) { return qv_fn_TEXT_TY_IsSubstituted(proc, t); }
int32_t filled_rows(qv_process* proc, int32_t t) { return qv_fn_TableFilledRows(proc, t); }
int32_t blank_rows(qv_process* proc, int32_t t) { return qv_fn_TableBlankRows(proc, t); }
int32_t activity_empty(qv_process* proc, int32_t a) { return qv_fn_ActivityEmpty(proc, a); }
int32_t verb_modal(qv_process* proc, int32_t v) { return qv_fn_VerbIsModal(proc, v); }
int32_t verb_meaningful(qv_process* proc, int32_t v) { return qv_fn_VerbIsMeaningful(proc, v); }

// Reads the rulebook's routine from the word table at rulebook_routines, indexed by the rulebook
// number.
int32_t rulebook_routine(qv_process* proc, int32_t r) { return qv_read_word(proc, qv_addr::rulebook_routines, r); }

// x chooses the job: -1 only tests, while the "now" forms below pass 1 or 0.
int32_t relation_empty(qv_process* proc, int32_t r, int32_t x) { return qv_fn_RELATION_TY_Empty(proc, r, x); }
int32_t permissions(qv_process* proc, int32_t r) { return qv_fn_BlkValueRead(proc, r, kPermissionsEntry); }

// Bits 23 to 30 all set and a non-zero fraction.
int32_t real_is_nan(int32_t v) {
    // Works on the raw bits: the exponent bits must all be set and the fraction must be non-zero.
    // For 0x7FC00000 the fraction is 0x400000, so it is not a number; 0x7F800000 has a zero
    // fraction and is an infinity instead.
    const uint32_t u = uint32_t(v);
    return truth((u & 0x7F800000u) == 0x7F800000u && (u & 0x007FFFFFu) != 0);
}

}  // namespace

// --- Use options ---------------------------------------------------------------
int32_t qv_ifn_TestUseOption(qv_process*, int32_t u) { return use_option_active(u); }
// The use-option routines share one test. The inactive form subtracts from 1, which is exact
// because the test returns only 0 or 1.
int32_t qv_ifn_use_option_is_active(qv_process*, int32_t u) { return use_option_active(u); }
int32_t qv_ifn_use_option_is_inactive(qv_process*, int32_t u) { return 1 - use_option_active(u); }

// --- Numbers ---------------------------------------------------------------------
int32_t qv_ifn_number_is_even(qv_process*, int32_t v) { return truth(v % 2 == 0); }
// Tests v % 2 != 0 rather than == 1, because in C++ the remainder takes the sign of v. For v = -3
// it is -1, which still counts as odd.
int32_t qv_ifn_number_is_odd(qv_process*, int32_t v) { return truth(v % 2 != 0); }
int32_t qv_ifn_number_is_positive(qv_process*, int32_t v) { return truth(v > 0); }
int32_t qv_ifn_number_is_negative(qv_process*, int32_t v) { return truth(v < 0); }

// --- Real numbers ----------------------------------------------------------------
int32_t qv_ifn_real_number_is_positive(qv_process* proc, int32_t v) { return truth(real_compare(proc, v, 0) > 0); }
int32_t qv_ifn_real_number_is_negative(qv_process* proc, int32_t v) { return truth(real_compare(proc, v, 0) < 0); }
int32_t qv_ifn_real_number_is_infinite(qv_process* proc, int32_t v) {
    // Either infinity counts. The finite test below is the exact negation of this one.
    return truth(real_compare(proc, v, kPlusInfinity) == 0 || real_compare(proc, v, kMinusInfinity) == 0);
}
int32_t qv_ifn_real_number_is_finite(qv_process* proc, int32_t v) {
    return truth(real_compare(proc, v, kPlusInfinity) != 0 && real_compare(proc, v, kMinusInfinity) != 0);
}
// Both not-a-number forms use the bit test rather than compare; "is a number" is 1 minus that
// result.
int32_t qv_ifn_real_number_is_not_a_number(qv_process*, int32_t v) { return real_is_nan(v); }
int32_t qv_ifn_real_number_is_a_number(qv_process*, int32_t v) { return 1 - real_is_nan(v); }

// --- Texts -----------------------------------------------------------------------
int32_t qv_ifn_text_is_empty(qv_process* proc, int32_t t) { return truth(text_empty(proc, t) != 0); }
int32_t qv_ifn_text_is_non_empty(qv_process* proc, int32_t t) { return truth(text_empty(proc, t) == 0); }
int32_t qv_ifn_text_is_substituted(qv_process* proc, int32_t t) { return truth(text_substituted(proc, t) != 0); }
int32_t qv_ifn_text_is_unsubstituted(qv_process* proc, int32_t t) { return truth(text_substituted(proc, t) == 0); }

// --- Table names -----------------------------------------------------------------
int32_t qv_ifn_table_is_empty(qv_process* proc, int32_t t) { return truth(filled_rows(proc, t) == 0); }
int32_t qv_ifn_table_is_non_empty(qv_process* proc, int32_t t) { return truth(filled_rows(proc, t) != 0); }
int32_t qv_ifn_table_is_full(qv_process* proc, int32_t t) { return truth(blank_rows(proc, t) == 0); }
int32_t qv_ifn_table_is_not_full(qv_process* proc, int32_t t) { return truth(blank_rows(proc, t) != 0); }

// --- Rulebooks and activities ----------------------------------------------------
int32_t qv_ifn_rulebook_is_empty(qv_process* proc, int32_t r) {
    // A rulebook is empty exactly when its slot holds the shared EMPTY_RULEBOOK routine.
    return truth(rulebook_routine(proc, r) == qv_id_EMPTY_RULEBOOK);
}
int32_t qv_ifn_rulebook_is_non_empty(qv_process* proc, int32_t r) {
    return truth(rulebook_routine(proc, r) != qv_id_EMPTY_RULEBOOK);
}
int32_t qv_ifn_activity_is_empty(qv_process* proc, int32_t a) { return truth(activity_empty(proc, a) != 0); }
int32_t qv_ifn_activity_is_non_empty(qv_process* proc, int32_t a) { return truth(activity_empty(proc, a) == 0); }
// Passes TestActivity's answer through without folding it to 0 or 1.
int32_t qv_ifn_activity_is_going_on(qv_process* proc, int32_t a) { return qv_fn_TestActivity(proc, a); }

// --- Lists -----------------------------------------------------------------------
int32_t qv_ifn_list_is_empty(qv_process* proc, int32_t v) { return qv_fn_LIST_OF_TY_Empty(proc, v); }
int32_t qv_ifn_list_is_non_empty(qv_process* proc, int32_t v) { return 1 - qv_fn_LIST_OF_TY_Empty(proc, v); }

// --- Relations: emptiness --------------------------------------------------------
int32_t qv_ifn_relation_is_empty(qv_process* proc, int32_t r) { return relation_empty(proc, r, -1); }
// "now empty" and "now not non-empty" both pass 1, while "now not empty" and "now non-empty" both
// pass 0. Each pair therefore asks for the same change.
int32_t qv_ifn_relation_now_empty(qv_process* proc, int32_t r) { return relation_empty(proc, r, 1); }
int32_t qv_ifn_relation_now_not_empty(qv_process* proc, int32_t r) { return relation_empty(proc, r, 0); }
// Unlike relation_is_empty, the non-empty test folds the answer of the -1 call through truth.
int32_t qv_ifn_relation_is_non_empty(qv_process* proc, int32_t r) { return truth(relation_empty(proc, r, -1) == 0); }
int32_t qv_ifn_relation_now_non_empty(qv_process* proc, int32_t r) { return relation_empty(proc, r, 0); }
int32_t qv_ifn_relation_now_not_non_empty(qv_process* proc, int32_t r) { return relation_empty(proc, r, 1); }

// --- Relations: nature -----------------------------------------------------------
int32_t qv_ifn_relation_is_equivalence(qv_process* proc, int32_t r) {
    // Equivalence and symmetry are single bits tested on their own. The "now" forms hand the
    // change to the relation's adjective routines, passing 1 for the "now" form and 0 for the "now
    // not" form.
    return truth((permissions(proc, r) & kEquivalence) != 0);
}
int32_t qv_ifn_relation_now_equivalence(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_EquivalenceAdjective(proc, r, 1);
}
int32_t qv_ifn_relation_now_not_equivalence(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_EquivalenceAdjective(proc, r, 0);
}
int32_t qv_ifn_relation_is_symmetric(qv_process* proc, int32_t r) {
    return truth((permissions(proc, r) & kSymmetric) != 0);
}
int32_t qv_ifn_relation_now_symmetric(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_SymmetricAdjective(proc, r, 1);
}
int32_t qv_ifn_relation_now_not_symmetric(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_SymmetricAdjective(proc, r, 0);
}
int32_t qv_ifn_relation_is_one_to_one(qv_process* proc, int32_t r) {
    // The whole valency field must equal 0x3000. The one-to-various, various-to-one and
    // various-to-various tests below compare the same field with 0x2000, 0x1000 and 0.
    return truth((permissions(proc, r) & kValency) == 0x3000);
}
int32_t qv_ifn_relation_now_one_to_one(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_OToOAdjective(proc, r, 1);
}
int32_t qv_ifn_relation_now_not_one_to_one(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_OToOAdjective(proc, r, 0);
}
int32_t qv_ifn_relation_is_one_to_various(qv_process* proc, int32_t r) {
    return truth((permissions(proc, r) & kValency) == 0x2000);
}
int32_t qv_ifn_relation_now_one_to_various(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_OToVAdjective(proc, r, 1);
}
int32_t qv_ifn_relation_now_not_one_to_various(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_OToVAdjective(proc, r, 0);
}
int32_t qv_ifn_relation_is_various_to_one(qv_process* proc, int32_t r) {
    return truth((permissions(proc, r) & kValency) == 0x1000);
}
int32_t qv_ifn_relation_now_various_to_one(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_VToOAdjective(proc, r, 1);
}
int32_t qv_ifn_relation_now_not_various_to_one(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_VToOAdjective(proc, r, 0);
}
int32_t qv_ifn_relation_is_various_to_various(qv_process* proc, int32_t r) {
    // Both valency bits clear means various to various.
    return truth((permissions(proc, r) & kValency) == 0);
}
int32_t qv_ifn_relation_now_various_to_various(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_VToVAdjective(proc, r, 1);
}
int32_t qv_ifn_relation_now_not_various_to_various(qv_process* proc, int32_t r) {
    return qv_fn_RELATION_TY_VToVAdjective(proc, r, 0);
}

// --- Verbs -----------------------------------------------------------------------
int32_t qv_ifn_verb_is_modal(qv_process* proc, int32_t v) { return truth(verb_modal(proc, v) != 0); }
int32_t qv_ifn_verb_is_not_modal(qv_process* proc, int32_t v) { return truth(verb_modal(proc, v) == 0); }
int32_t qv_ifn_verb_is_meaningful(qv_process* proc, int32_t v) { return truth(verb_meaningful(proc, v) != 0); }
int32_t qv_ifn_verb_is_meaningless(qv_process* proc, int32_t v) { return truth(verb_meaningful(proc, v) == 0); }
