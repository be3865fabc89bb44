/*
 * Checks the kind table's dispatch routines and the per-kind value packages against fixed
 * expectations. Each test builds a fresh qv_lists_process and calls the routines directly. Calls
 * that may stop the run are wrapped in qv_run_captured, so the test can read the exit code and
 * printed output. The tests cover plain kind ids, descriptors written into memory with p.words,
 * the comparison primitives, kind-name printing, wrap-around increments, and random draws against
 * the process's rng_seed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>

#include "qv_names.h"
#include "lists_values_fixture.h"
#include "runtime/opcodes.h"

namespace {

// The kind table's comparison routines, by kind id 0 to 76.
int32_t expected_comparison(int32_t k) {
    // Kind ids below 32 are all expected to report 0 as their comparison routine.
    if (k < 32) return 0;
    using namespace qv_kind;
    // Among higher ids, these kinds are the exceptions that also report 0.
    if (k == number || k == qv_kind::time || k == unknown_term || (k >= 55 && k <= 62)) return 0;
    if (k == real_number) return qv_id_REAL_NUMBER_TY_Compare;
    // The kinds whose values are blocks are compared through BlkValueCompare rather than by their
    // word value.
    if (k == text || k == stored_action || k == list || k == relation || k == combination) return qv_id_BlkValueCompare;
    // Every other kind id is expected to compare as an unsigned word.
    return qv_id_UnsignedCompare;
}

}  // namespace

TEST(Kinds, DispatchTableForEveryKindId) {
    qv_lists_process p;
    using qv_kind::text, qv_kind::stored_action, qv_kind::list;
    // clang-format off
    const std::map<int32_t, int32_t> domains = {
        {qv_kind::natural_language, 6},   {qv_kind::command_parser_error, 25}, {qv_kind::grammatical_tense, 5},
        {qv_kind::narrative_viewpoint, 6}, {qv_kind::grammatical_case, 2},     {qv_kind::grammatical_gender, 3},
        {qv_kind::posture, 2},            {qv_kind::concealment, 2},          {qv_kind::person_condition, 3},
        {qv_kind::climate, 6},            {qv_kind::angle, 3},                {qv_kind::scene, 1},
        {qv_kind::figure_name, 1}};
    // clang-format on
    // clang-format off
    const std::map<int32_t, int32_t> defaults = {
        {qv_kind::natural_language, 1},   {qv_kind::command_parser_error, 1}, {qv_kind::grammatical_tense, 1},
        {qv_kind::narrative_viewpoint, 1}, {qv_kind::grammatical_case, 1},     {qv_kind::grammatical_gender, 1},
        {qv_kind::posture, 1},            {qv_kind::concealment, 1},          {qv_kind::person_condition, 1},
        {qv_kind::climate, 1},            {qv_kind::angle, 1},                {qv_kind::scene, 1},
        {qv_kind::figure_name, 1},        {qv_kind::table_name, qv_addr::empty_table},
        {qv_kind::snippet, 101},          {40, 32},
        {qv_kind::rulebook_outcome, 1220}, {qv_kind::action_name, qv_action::waiting},
        {qv_kind::time, 540},             {qv_kind::topic, qv_id_DefaultTopic}};
    // clang-format on
    const std::map<int32_t, int32_t> supports = {{text, qv_id_TEXT_TY_Support},
                                                 {stored_action, qv_id_STORED_ACTION_TY_Support},
                                                 {list, qv_id_LIST_OF_TY_Support},
                                                 {qv_kind::relation, qv_id_RELATION_TY_Support},
                                                 {qv_kind::combination, qv_id_COMBINATION_TY_Support}};
    // Ids missing from the maps are expected to yield 0, so one loop checks all 77 ids against the
    // four tables.
    for (int32_t k = 0; k <= 76; ++k) {
        EXPECT_EQ(qv_fn_KOVComparisonFunction(p, k), expected_comparison(k)) << k;
        EXPECT_EQ(qv_fn_KOVDomainSize(p, k), domains.count(k) ? domains.at(k) : 0) << k;
        EXPECT_EQ(qv_fn_KOVSupportFunction(p, k, 0), supports.count(k) ? supports.at(k) : 0) << k;
        // These kinds have no fixed default number to compare, so their default-value check is
        // skipped.
        if (k == text || k == stored_action || k == list) continue;  // these make a new value
        EXPECT_EQ(qv_fn_DefaultValueOfKOV(p, k), defaults.count(k) ? defaults.at(k) : 0) << k;
    }
}

TEST(Kinds, DescriptorsAreReducedToTheirConstructorOnce) {
    qv_lists_process p;
    using namespace qv_kind;
    // A descriptor is laid out as constructor, arity, then the terms: here a list of climates.
    p.words(qv_addr::default_list_kind, {list, 1, climate});
    // A rule descriptor with two terms, the second being the plain word 75.
    p.words(qv_addr::kind_rule_token, {rule, 2, action_name, 75});
    // A phrase kind, then the next descriptor's first word.
    p.words(qv_addr::kind_real_function, {phrase, 2, real_number, relation});
    // Descriptors at 60000, 60016 and 60032 are spaced 16 apart, so each one's four words stay
    // separate.
    p.words(60000, {combination, 2, number, number});
    p.words(60016, {relation, 2, object, object});
    p.words(60032, {qv_addr::default_list_kind, 1, number});  // a constructor that is itself an address

    // The descriptor reduces to its list constructor, so it takes the block comparison.
    EXPECT_EQ(qv_fn_KOVComparisonFunction(p, qv_addr::default_list_kind), qv_id_BlkValueCompare);
    EXPECT_EQ(qv_fn_KOVComparisonFunction(p, qv_addr::kind_real_function), qv_id_UnsignedCompare);
    // The constructor word is an address and is not reduced a second time, so no comparison
    // routine is found.
    EXPECT_EQ(qv_fn_KOVComparisonFunction(p, 60032), 0);
    EXPECT_EQ(qv_fn_KOVSupportFunction(p, 60000, 0), qv_id_COMBINATION_TY_Support);
    EXPECT_EQ(qv_fn_KOVSupportFunction(p, 60032, 0), 0);
    EXPECT_EQ(qv_fn_DefaultValueOfKOV(p, 60000), 0);  // combinations and relations default to 0
    EXPECT_EQ(qv_fn_DefaultValueOfKOV(p, 60016), 0);

    // KindAtomic returns word 0 of a descriptor and returns a plain kind id unchanged.
    EXPECT_EQ(qv_fn_KindAtomic(p, qv_addr::kind_rule_token), rule);
    EXPECT_EQ(qv_fn_KindAtomic(p, number), number);
    // Arity is read from word 1; a plain kind has none.
    EXPECT_EQ(qv_fn_KindBaseArity(p, qv_addr::default_list_kind), 1);
    EXPECT_EQ(qv_fn_KindBaseArity(p, number), 0);
    // Term i is read from word 2 + i: term 0 of the list descriptor is climate, and term 1 of the
    // rule descriptor is 75.
    EXPECT_EQ(qv_fn_KindBaseTerm(p, qv_addr::default_list_kind, 0), climate);
    EXPECT_EQ(qv_fn_KindBaseTerm(p, qv_addr::kind_rule_token, 1), 75);
    // A plain kind has no terms, so it answers unknown_term.
    EXPECT_EQ(qv_fn_KindBaseTerm(p, number, 0), unknown_term);

    // Only the descriptor address maps to a stored default block; the bare list id gives 0.
    EXPECT_EQ(qv_fn_DefaultValueFinder(p, qv_addr::default_list_kind), qv_addr::default_list_block);
    EXPECT_EQ(qv_fn_DefaultValueFinder(p, list), 0);
}

TEST(Kinds, ANegativeKindIsADescriptorAddress) {
    qv_lists_process p;
    // A negative kind is read as a descriptor address, and -1 lies outside memory, so the run
    // stops with exit code 1.
    auto run = qv_run_captured(p, [&] { qv_fn_KOVDomainSize(p, -1); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.output.find("Memory access out of range"), std::string::npos) << run.output;
}

TEST(Kinds, SupportOfAPlainKindWithAnErrorTextStopsTheRun) {
    qv_lists_process p;
    // Passing a nonzero error text to the support lookup for a plain kind stops the run.
    auto run = qv_run_captured(p, [&] { qv_fn_KOVSupportFunction(p, qv_kind::number, 1010); });
    EXPECT_EQ(run.exit_code, 1);
}

TEST(Kinds, Comparisons) {
    qv_lists_process p;
    EXPECT_EQ(qv_fn_SignedCompare(p, -1, 1), -1);
    // As an unsigned word, -1 is 0xFFFFFFFF, so it compares greater than 1.
    EXPECT_EQ(qv_fn_UnsignedCompare(p, -1, 1), 1);
    EXPECT_EQ(qv_fn_Unsigned__Compare(p, -1, 1), 1);
    EXPECT_EQ(qv_fn_UnsignedCompare(p, 7, 7), 0);
    EXPECT_EQ(qv_fn_SignedCompare(p, 7, 7), 0);
    EXPECT_EQ(qv_fn_SignedCompare(p, 8, 7), 1);
    // 0x80000000 is the most negative signed value but the largest-half unsigned one, so 0 is
    // less.
    EXPECT_EQ(qv_fn_UnsignedCompare(p, 0, int32_t(0x80000000u)), -1);
}

TEST(Kinds, NamesOfKindsOfObject) {
    qv_lists_process p;
    // Classes 9, 29 and 0 return 1 and print nothing.
    for (int32_t c : {9, 29, 0}) {
        EXPECT_EQ(qv_fn_QV_Kind_Name(p, c), 1);
        EXPECT_EQ(qv_take_story_text(), "") << c;
    }
    qv_fn_QV_Kind_Name(p, 10);
    qv_fn_QV_Kind_Name(p, 20);
    qv_fn_QV_Kind_Name(p, 28);
    // The three names are printed back to back with no separator: "room", "player's holdall" and
    // "direction".
    EXPECT_EQ(qv_take_story_text(), "roomplayer's holdalldirection");
}

// --- The per-kind packages -------------------------------------------------------

TEST(KindPackages, IncrementAndDecrementWrapAroundTheValues) {
    qv_lists_process p;
    struct Case {
        int32_t inc, dec, n;
    };
    const Case cases[] = {
        {qv_id_natural_language_increment, qv_id_natural_language_decrement, 6},
        {qv_id_grammatical_tense_increment, qv_id_grammatical_tense_decrement, 5},
        {qv_id_narrative_viewpoint_increment, qv_id_narrative_viewpoint_decrement, 6},
        {qv_id_grammatical_case_increment, qv_id_grammatical_case_decrement, 2},
        {qv_id_grammatical_gender_increment, qv_id_grammatical_gender_decrement, 3},
        {qv_id_command_parser_error_increment, qv_id_command_parser_error_decrement, 25},
    };
    for (const auto& c : cases) {
        for (int32_t v = 1; v <= c.n; ++v) {
            // Example: for tense (n = 5), increment of 5 wraps to 1 and decrement of 1 wraps to 5.
            EXPECT_EQ(qv_call_1(p, c.inc, v), v == c.n ? 1 : v + 1) << c.inc << " " << v;
            EXPECT_EQ(qv_call_1(p, c.dec, v), v == 1 ? c.n : v - 1) << c.dec << " " << v;
        }
    }
    // Out-of-range arguments are not rejected: the remainder keeps the dividend's sign.
    EXPECT_EQ(qv_fn_natural_language_increment(p, -1), 0);
    // Both results fit v % n + 1: 13 % 6 = 1 gives 2, and -1 % 6 = -1 gives 0.
    EXPECT_EQ(qv_fn_natural_language_increment(p, 13), 2);
    // Kinds with one value or none leave it alone.
    for (int32_t id :
         {qv_id_scene_increment, qv_id_scene_decrement, qv_id_figure_name_increment, qv_id_sound_name_increment})
        EXPECT_EQ(qv_call_1(p, id, 9), 9);
}

TEST(KindPackages, RandomInRange) {
    qv_lists_process p;
    auto& s = p->state;
    const uint32_t seed = s.rng_seed;
    // Bounds 0, 0 stand for the kind's whole range, so scene's only value 1 still costs one draw.
    EXPECT_EQ(qv_fn_scene_random_in_range(p, 0, 0), 1);  // scene: one value, one draw
    EXPECT_NE(s.rng_seed, seed);
    const uint32_t after = s.rng_seed;
    // Equal nonzero bounds return the bound itself without touching the seed.
    EXPECT_EQ(qv_fn_scene_random_in_range(p, 3, 3), 3);  // equal bounds: no draw
    EXPECT_EQ(s.rng_seed, after);

    for (int i = 0; i < 50; ++i) {
        // Reversed bounds are accepted, and 0, 0 draws across the whole kind range, 1 to 25 for
        // parser errors.
        const int32_t a = qv_fn_natural_language_random_in_range(p, 5, 2);
        EXPECT_TRUE(a >= 2 && a <= 5) << a;
        const int32_t b = qv_fn_natural_language_random_in_range(p, 2, 5);
        EXPECT_TRUE(b >= 2 && b <= 5) << b;
        const int32_t c = qv_fn_command_parser_error_random_in_range(p, 0, 0);
        EXPECT_TRUE(c >= 1 && c <= 25) << c;
    }

    // Both orders of the bounds compute the same value from the same draw.
    const uint32_t here = s.rng_seed;
    const int32_t down = qv_fn_grammatical_case_random_in_range(p, 40, -7);
    // Restoring the seed replays the same draw, so both orders of the bounds must give the same
    // value, even outside the kind's 1 to 2 range.
    s.rng_seed = here;
    EXPECT_EQ(qv_fn_grammatical_case_random_in_range(p, -7, 40), down);

    // Sound names have no values: the draw is not reduced.
    s.rng_seed = here;
    int32_t draw = 0;
    qv_opcode_random(p, 0, &draw);
    s.rng_seed = here;
    // With no values to reduce into, the sound-name result is the raw draw plus one.
    EXPECT_EQ(qv_fn_sound_name_random_in_range(p, 0, 0), draw + 1);
}

TEST(KindPackages, AFullWidthRangeDividesByZero) {
    qv_lists_process p;
    // The span of INT32_MIN to INT32_MAX is 2^32 values, which does not fit in 32 bits, so the run
    // stops with a division error.
    auto run = qv_run_captured(p, [&] { qv_fn_natural_language_random_in_range(p, INT32_MAX, INT32_MIN); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.output.find("Division of"), std::string::npos) << run.output;
}

TEST(KindPackages, DefaultValues) {
    qv_lists_process p;
    // These defaults agree with the defaults map in the dispatch test above.
    EXPECT_EQ(qv_fn_table_name_default_value(p), qv_addr::empty_table);
    EXPECT_EQ(qv_fn_snippet_default_value(p), 101);
    EXPECT_EQ(qv_fn_kind_40_default_value(p), 32);
    EXPECT_EQ(qv_fn_rulebook_outcome_default_value(p), 1220);
    EXPECT_EQ(qv_fn_action_name_default_value(p), qv_action::waiting);
    EXPECT_EQ(qv_fn_time_default_value(p), 540);
    EXPECT_EQ(qv_fn_topic_default_value(p), qv_id_DefaultTopic);
}

TEST(KindPackages, RealSquare) {
    qv_lists_process p;
    // Reals travel as float bit patterns, hence the encode and decode around each call.
    EXPECT_EQ(qv_fn_rsqr_function(p, qv_encode_float(1.0f)), qv_encode_float(1.0f));
    EXPECT_EQ(qv_fn_rsqr_function(p, qv_encode_float(-3.0f)), qv_encode_float(9.0f));
    // 1e30 squared overflows float to infinity, and NaN squared stays NaN.
    EXPECT_EQ(qv_fn_rsqr_function(p, qv_encode_float(1e30f)), qv_encode_float(INFINITY));
    EXPECT_TRUE(std::isnan(qv_decode_float(qv_fn_rsqr_function(p, QV_DEFAULT_NAN))));
}

TEST(KindPackages, RealClosuresUseLogAndRoot) {
    qv_lists_process p;
    int32_t asinh1 = 0, acosh1 = 0, atanh0 = 0;
    auto run = qv_run_captured(p, [&] {
        asinh1 = qv_fn_arcsinh_function(p, qv_encode_float(1.0f));
        acosh1 = qv_fn_arccosh_function(p, qv_encode_float(1.0f));
        atanh0 = qv_fn_arctanh_function(p, qv_encode_float(0.5f));
    });
    // Exit code -1 is what a captured run reports when nothing stopped it, as in the other tests.
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_NEAR(qv_decode_float(asinh1), std::asinh(1.0), 1e-6);
    // acosh(1) is expected to be exactly zero, not just close to it.
    EXPECT_EQ(qv_decode_float(acosh1), 0.0f);
    EXPECT_NEAR(qv_decode_float(atanh0), std::atanh(0.5), 1e-6);
}
