// The per-kind packages reached by function id: default values, increment,
// decrement and random-in-range of the enumerated kinds (whose arithmetic the story's
// own kinds share), and four closures of the real-number kind.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/opcodes.h"
#include "values/kinds.h"
#include "runtime/dispatch.h"

namespace {

// lo + (((g rem 0x7FFFFFFF) + 1) rem (hi - lo + 1)) for one draw g; a span that
// wraps to 0 stops the run through the division check.
int32_t range_step(qv_process* proc, int32_t hi, int32_t lo) {
    // The random opcode writes its draw through the pointer, so g starts at 0 only as a
    // placeholder.
    int32_t g = 0;
    qv_opcode_random(proc, 0x7FFFFFFF, &g);
    // The span is computed unsigned so a wide range wraps rather than overflowing. Example: hi = 7
    // and lo = 3 give a span of 5.
    const int32_t span = int32_t(uint32_t(hi) - uint32_t(lo) + 1u);
    // With g + 1 between 1 and 0x7FFFFFFF, the remainder by 5 lies in 0 to 4, so the result lies
    // in 3 to 7.
    return int32_t(uint32_t(lo) + uint32_t(qv_mod(proc, int32_t(uint32_t(g) + 1u), span)));
}

// x squared in double precision, rounded to single; 1.0 for 1.0.
int32_t real_square(int32_t x) {
    const int32_t one = qv_encode_float(1.0f);
    // The exact encoding of 1.0 comes back unchanged, without the round trip through double.
    if (x == one) return one;
    const double d = double(qv_decode_float(x));
    // The product is taken in double and rounded once, to single, when it is encoded.
    return qv_encode_float(float(d * d));
}

int32_t real_log(qv_process* proc, int32_t x) { return qv_fn_REAL_NUMBER_TY_Log(proc, x); }
int32_t real_root(qv_process* proc, int32_t x) { return qv_fn_REAL_NUMBER_TY_Root(proc, x); }

int32_t fadd(qv_process* proc, int32_t a, int32_t b) {
    int32_t r = 0;
    // The float opcodes return their result through an out parameter; r holds whatever the opcode
    // stores.
    qv_opcode_fadd(proc, a, b, &r);
    return r;
}
int32_t fsub(qv_process* proc, int32_t a, int32_t b) {
    int32_t r = 0;
    qv_opcode_fsub(proc, a, b, &r);
    return r;
}
int32_t fmul(qv_process* proc, int32_t a, int32_t b) {
    int32_t r = 0;
    qv_opcode_fmul(proc, a, b, &r);
    return r;
}

}  // namespace

// Example with n = 6: v = 6 gives 0 + 1 = 1, so the last value wraps round to the first.
int32_t qv_enum_increment(qv_process* proc, int32_t v, int32_t n) { return qv_mod(proc, v, n) + 1; }

int32_t qv_enum_decrement(qv_process* proc, int32_t v, int32_t n) {
    // The sum is formed unsigned so it wraps as in the instructions. Example with n = 6: v = 1
    // gives 5 rem 6 + 1 = 6, and v = 4 gives 3.
    return qv_mod(proc, int32_t(uint32_t(v) + uint32_t(n) - 2u), n) + 1;
}

int32_t qv_enum_random_in_range(qv_process* proc, int32_t a, int32_t b, int32_t n) {
    // Both bounds 0 means no range was given: the draw lies below n and is shifted up by 1, giving
    // 1 to n.
    if (a == 0 && b == 0) {
        int32_t g = 0;
        qv_opcode_random(proc, n, &g);
        return int32_t(uint32_t(g) + 1u);
    }
    // Equal bounds return a without consuming a random draw.
    if (a == b) return a;
    // The bounds may come in either order; the larger is passed as hi.
    return a > b ? range_step(proc, a, b) : range_step(proc, b, a);
}

// --- Default values --------------------------------------------------------------
int32_t qv_ifn_table_name_default_value(qv_process*) { return qv_addr::empty_table; }
// The kind argument is passed on, so the terms of a descriptor reach the new text.
int32_t qv_ifn_text_default_value(qv_process* proc, int32_t kind) { return qv_fn_BlkValueCreate(proc, kind, 0); }
// These constants match those DefaultValueOfKOV gives for the same kinds, so a change to one
// belongs in both.
int32_t qv_ifn_snippet_default_value(qv_process*) { return 101; }
int32_t qv_ifn_kind_40_default_value(qv_process*) { return 32; }
int32_t qv_ifn_rulebook_outcome_default_value(qv_process*) { return 1220; }
int32_t qv_ifn_stored_action_default_value(qv_process* proc, int32_t kind) {
    return qv_fn_BlkValueCreate(proc, kind, 0);
}
int32_t qv_ifn_action_name_default_value(qv_process*) { return 35; }
int32_t qv_ifn_time_default_value(qv_process*) { return 540; }
int32_t qv_ifn_topic_default_value(qv_process*) { return qv_id_DefaultTopic; }
int32_t qv_ifn_list_default_value(qv_process* proc, int32_t kind) { return qv_fn_BlkValueCreate(proc, kind, 0); }

// --- Random-in-range of the kinds with one value or none ------------------------
int32_t qv_ifn_scene_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    // With n = 1 and both bounds 0, the draw below 1 is 0, so the result is 1.
    return qv_enum_random_in_range(proc, a, b, 1);
}
int32_t qv_ifn_external_file_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    // With bounds given, n plays no part; it matters only for the draw made when both bounds are
    // 0.
    return qv_enum_random_in_range(proc, a, b, 0);
}
int32_t qv_ifn_figure_name_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, 1);
}
int32_t qv_ifn_sound_name_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, 0);
}

// --- Natural language (6 values) -------------------------------------------------
int32_t qv_ifn_natural_language_increment(qv_process* proc, int32_t v) { return qv_enum_increment(proc, v, 6); }
// Example: v = 1 gives (1 + 6 - 2) rem 6 + 1 = 6.
int32_t qv_ifn_natural_language_decrement(qv_process* proc, int32_t v) { return qv_enum_decrement(proc, v, 6); }
int32_t qv_ifn_natural_language_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, 6);
}

// --- Grammatical tense (5 values) ------------------------------------------------
int32_t qv_ifn_grammatical_tense_increment(qv_process* proc, int32_t v) { return qv_enum_increment(proc, v, 5); }
// Example: v = 1 wraps round to 5, and v = 3 gives 2.
int32_t qv_ifn_grammatical_tense_decrement(qv_process* proc, int32_t v) { return qv_enum_decrement(proc, v, 5); }
int32_t qv_ifn_grammatical_tense_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, 5);
}

// --- Narrative viewpoint (6 values) ----------------------------------------------
int32_t qv_ifn_narrative_viewpoint_increment(qv_process* proc, int32_t v) { return qv_enum_increment(proc, v, 6); }
// The same arithmetic as natural language, with n = 6.
int32_t qv_ifn_narrative_viewpoint_decrement(qv_process* proc, int32_t v) { return qv_enum_decrement(proc, v, 6); }
int32_t qv_ifn_narrative_viewpoint_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, 6);
}

// --- Grammatical case (2 values: increment and decrement agree) ------------------
int32_t qv_ifn_grammatical_case_increment(qv_process* proc, int32_t v) { return qv_enum_increment(proc, v, 2); }
// With n = 2 both directions swap the values: v = 1 gives 2 and v = 2 gives 1, the same as
// increment.
int32_t qv_ifn_grammatical_case_decrement(qv_process* proc, int32_t v) { return qv_enum_decrement(proc, v, 2); }
int32_t qv_ifn_grammatical_case_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, 2);
}

// --- Grammatical gender (3 values) -----------------------------------------------
int32_t qv_ifn_grammatical_gender_increment(qv_process* proc, int32_t v) { return qv_enum_increment(proc, v, 3); }
// Example: v = 1 gives 3, and v = 2 gives 1.
int32_t qv_ifn_grammatical_gender_decrement(qv_process* proc, int32_t v) { return qv_enum_decrement(proc, v, 3); }
int32_t qv_ifn_grammatical_gender_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, 3);
}

// --- Command parser error (25 values) --------------------------------------------
int32_t qv_ifn_command_parser_error_increment(qv_process* proc, int32_t v) { return qv_enum_increment(proc, v, 25); }
// Example: v = 1 wraps round to 25.
int32_t qv_ifn_command_parser_error_decrement(qv_process* proc, int32_t v) { return qv_enum_decrement(proc, v, 25); }
int32_t qv_ifn_command_parser_error_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, 25);
}

// --- Real-number closures --------------------------------------------------------
// rsqr: x squared.
int32_t qv_ifn_rsqr_function(qv_process*, int32_t x) { return real_square(x); }

// arcsinh: log(x + root(x^2 + 1)).
int32_t qv_ifn_arcsinh_function(qv_process* proc, int32_t x) {
    // The constant 1.0 is built once here and added to x squared.
    const int32_t one = qv_encode_float(1.0f);
    // The innermost step is evaluated first: square, add 1, take the root, add x, then take the
    // log.
    return real_log(proc, fadd(proc, x, real_root(proc, fadd(proc, real_square(x), one))));
}

// arccosh: log(x + root(x^2 - 1)).
int32_t qv_ifn_arccosh_function(qv_process* proc, int32_t x) {
    const int32_t one = qv_encode_float(1.0f);
    // Differs from arcsinh only in subtracting 1 before the root.
    return real_log(proc, fadd(proc, x, real_root(proc, fsub(proc, real_square(x), one))));
}

// arctanh: (log(x + 1) - log(1 - x)) / 2.
int32_t qv_ifn_arctanh_function(qv_process* proc, int32_t x) {
    const int32_t one = qv_encode_float(1.0f);
    // log(1 - x) is computed first and kept in l1, the term that is subtracted.
    const int32_t l1 = real_log(proc, fsub(proc, one, x));
    const int32_t l2 = real_log(proc, fadd(proc, x, one));
    // The halving is done as a multiply by 0.5, which gives the same value as dividing by 2.
    return fmul(proc, fsub(proc, l2, l1), qv_encode_float(0.5f));
}
