// The selectors of varying texts and the held choice of a text printed for
// comparison.
#include <set>

#include "language/language.h"
#include "language_print_fixture.h"

namespace {

// The alternatives chosen by `calls` successive selections from state 0.
std::vector<int32_t> choices(qv_language_process& p, int32_t selector, int32_t n, int32_t calls) {
    // Each call's returned state feeds the next; only its remainder by n + 1 is the alternative,
    // and the rest of the state is the selector's own bookkeeping.
    std::vector<int32_t> out;
    int32_t s = 0;
    for (int32_t i = 0; i < calls; ++i) {
        s = qv_call_2(p, selector, s, n);
        out.push_back(s % (n + 1));
    }
    return out;
}

}  // namespace

TEST(TextVariations, CyclingAndStopping) {
    qv_language_process p;
    // Cycling wraps from 3 back to 1; stopping stays on 3.
    EXPECT_EQ(choices(p, qv_id_QV_SOO_CYC, 3, 5), (std::vector<int32_t>{1, 2, 3, 1, 2}));
    EXPECT_EQ(choices(p, qv_id_QV_SOO_STOP, 3, 5), (std::vector<int32_t>{1, 2, 3, 3, 3}));
    // Called without arguments, CYC, TRAN and TPAR answer 1, and SHU and PAR answer 0.
    EXPECT_EQ(qv_xfn_QV_SOO_CYC(p), 1);
    EXPECT_EQ(qv_xfn_QV_SOO_TRAN(p), 1);
    EXPECT_EQ(qv_xfn_QV_SOO_TPAR(p), 1);
    EXPECT_EQ(qv_xfn_QV_SOO_SHU(p), 0);
    EXPECT_EQ(qv_xfn_QV_SOO_PAR(p), 0);
}

TEST(TextVariations, ThenAtRandomNeverRepeatsItself) {
    qv_language_process p;
    int32_t s = 0;
    std::vector<int32_t> first_pass;
    // After one ordered pass the state stays in 5 to 7, that is 4 plus the choice, and no choice
    // equals the one before; last starts at 3, the final choice of the ordered pass.
    for (int32_t i = 0; i < 3; ++i) first_pass.push_back(s = qv_fn_QV_SOO_TRAN(p, s, 3));
    EXPECT_EQ(first_pass, (std::vector<int32_t>{1, 2, 3}));
    int32_t last = 3;
    for (int32_t i = 0; i < 200; ++i) {
        s = qv_fn_QV_SOO_TRAN(p, s, 3);
        ASSERT_GE(s, 5);
        ASSERT_LE(s, 7);
        ASSERT_NE(s % 4, last);
        last = s % 4;
    }
}

TEST(TextVariations, RandomSelectorsStayInRange) {
    qv_language_process p;
    const uint32_t seed = p->state.rng_seed;
    EXPECT_EQ(qv_fn_QV_SOO_RAN(p, 1, 1), 1);
    EXPECT_EQ(p->state.rng_seed, seed);  // one alternative: no draw
    int32_t s = 0;
    std::vector<int32_t> counts(4, 0);
    for (int32_t i = 0; i < 600; ++i) {
        const int32_t v = qv_fn_QV_SOO_RAN(p, s, 3);
        // The random selector never returns the state it was given.
        ASSERT_NE(v, s);
        s = v;
        // Sticking keeps state 2; TAP from 0 stays in 1 to 3; TPAR from 3 lands in 5 to 7.
        ASSERT_EQ(qv_fn_QV_SOO_STI(p, 2, 3), 2);
        const int32_t tap = qv_fn_QV_SOO_TAP(p, 0, 3);
        ASSERT_GE(tap, 1);
        ASSERT_LE(tap, 3);
        ++counts[tap];
        const int32_t tpar = qv_fn_QV_SOO_TPAR(p, 3, 3);
        ASSERT_GE(tpar, 5);
        ASSERT_LE(tpar, 7);
    }
    EXPECT_GT(counts[1], counts[2]);  // weights 3, 2, 1
    EXPECT_GT(counts[2], counts[3]);
}

TEST(TextVariations, ShufflingShowsEveryAlternativeOncePerPass) {
    qv_language_process p;
    for (int32_t n : {2, 5, 32}) {
        int32_t s = 0;
        for (int32_t pass = 0; pass < 4; ++pass) {
            std::set<int32_t> seen;
            for (int32_t i = 0; i < n; ++i) {
                // A pass of n calls shows each alternative from 1 to n exactly once, for n of 2, 5
                // and 32, with four passes each.
                s = qv_fn_QV_SOO_SHU(p, s, n);
                seen.insert(s % (n + 1));
            }
            EXPECT_EQ(static_cast<int32_t>(seen.size()), n) << n;
            EXPECT_EQ(*seen.begin(), 1);
            EXPECT_EQ(*seen.rbegin(), n);
            EXPECT_EQ(s / (n + 1), 0) << "a finished pass keeps no position";
        }
    }
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t v = qv_fn_QV_SOO_SHU(p, 0, 40);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 40);
    }
    // With one alternative the only choice is 1.
    EXPECT_EQ(qv_fn_QV_SOO_SHU(p, 0, 1), 1);
}

TEST(TextVariations, APrintingForComparisonHoldsItsChoice) {
    qv_language_process p;
    const int32_t state = qv_addr::story_variation_state;
    EXPECT_EQ(qv_choose_variation(p, state, qv_id_QV_SOO_CYC, 2), 1);
    p.set_var(qv_var::printing_for_comparison, 1);
    // While printing for comparison the next choice, 2, is returned but not used up, so the next
    // ordinary call gives it again before cycling on to 1.
    EXPECT_EQ(qv_choose_variation(p, state, qv_id_QV_SOO_CYC, 2), 2);
    p.set_var(qv_var::printing_for_comparison, 0);
    EXPECT_EQ(qv_choose_variation(p, state, qv_id_QV_SOO_CYC, 2), 2);  // the held choice
    EXPECT_EQ(qv_choose_variation(p, state, qv_id_QV_SOO_CYC, 2), 1);
}
