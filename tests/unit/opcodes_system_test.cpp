/*
 * Checks the runtime's system opcodes on fresh test processes: the random opcode in its seeded
 * generator mode and its predictable counting mode, the reseeding opcode that switches between the
 * two, the gestalt and verify queries, and the quit, restart, save and restore opcodes. The random
 * tests read the generator state after each draw. Their expected numbers all follow from a new
 * process starting at seed 1 with a sequence length of 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/opcodes.h"
#include "test_support.h"

namespace {

// Makes n draws with one range on one process and returns them in order; each call advances the
// seed or the predictable position, so later calls carry on from earlier ones.
std::vector<int32_t> draws(qv_process* proc, int32_t range, int n) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) {
        int32_t v = 0;
        qv_opcode_random(proc, range, &v);
        out.push_back(v);
    }
    return out;
}

}  // namespace

// With seed 1 and range 0 the first three raw draws are 346, 130 and 10982, the values the other
// tests reduce.
TEST(Random, EveryRunStartsFromSeedOne) {
    qv_test_process p;
    EXPECT_EQ(p->state.rng_seed, 1u);
    EXPECT_EQ(p->state.rng_sequence_length, 0);
    int32_t raw = 0;
    qv_opcode_random(p, 0, &raw);
    EXPECT_EQ(raw, 346);
    EXPECT_EQ(p->state.rng_seed, 22695478u);
    EXPECT_EQ(draws(p, 0, 2), (std::vector<int32_t>{130, 10982}));
}

TEST(Random, ReductionToTheRange) {
    struct Case {
        int32_t range, expected;  // from the first raw value, 346
    };
    // Each case gets a new process, so it reduces the first raw draw, 346. A positive range gives
    // the remainder (346 mod 6 is 4), a negative one the negated remainder of its magnitude (-6
    // gives -4, INT32_MIN gives -346), and any range above 346 leaves it whole.
    const Case cases[] = {{0, 346},      {6, 4},  {-6, -4},          {1, 0},          {347, 346}, {346, 0},
                          {100000, 346}, {-1, 0}, {INT32_MIN, -346}, {INT32_MAX, 346}};
    for (const auto& c : cases) {
        qv_test_process p;
        EXPECT_EQ(draws(p, c.range, 1)[0], c.expected) << c.range;
    }
    qv_test_process p;
    // qv_random gives one more than the opcode for the same draw, 346 mod 6 plus 1 is 5, and moves
    // the seed the same way.
    EXPECT_EQ(qv_random(p, 6), 5);
    EXPECT_EQ(p->state.rng_seed, 22695478u);
}

TEST(Random, GeneratorDrawsStayWithinFifteenBits) {
    qv_test_process p;
    // A range of 100000 leaves each raw draw unreduced, so these checks bound the raw values to
    // 0..32767.
    for (int32_t v : draws(p, 100000, 5000)) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 32767);
    }
    for (int32_t v : draws(p, -7, 500)) {
        EXPECT_GE(v, -6);
        EXPECT_LE(v, 0);
    }
}

TEST(Random, PredictableSequences) {
    struct Case {
        int32_t seed;
        std::vector<int32_t> expected;
    };
    // Seeds below 1000 set a sequence length instead: draws count 0, 1, 2 and wrap to 0 when the
    // next position would equal the length, so 3 cycles, 1 gives only zeros and -100 keeps
    // counting.
    const Case cases[] = {
        {3, {0, 1, 2, 0, 1, 2, 0}},
        {1, {0, 0, 0, 0}},
        {-100, {0, 1, 2, 3, 4, 5, 6, 7}},
        {999, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        qv_test_process p;
        qv_opcode_setrandom(p, c.seed);
        EXPECT_EQ(p->state.rng_sequence_length, c.seed);
        EXPECT_EQ(draws(p, 0, int(c.expected.size())), c.expected) << c.seed;
        EXPECT_EQ(p->state.rng_seed, 1u) << "the sequence leaves the seed alone";
    }

    // Reduction applies to the position too, read as unsigned.
    qv_test_process p;
    qv_opcode_setrandom(p, -100);
    // The position is reduced like a raw draw, so with range 3, positions 0 to 4 give 0, 1, 2, 0,
    // 1.
    EXPECT_EQ(draws(p, 3, 5), (std::vector<int32_t>{0, 1, 2, 0, 1}));
    // The next position is 5, and qv_random again reports one more, 6.
    EXPECT_EQ(qv_random(p, 0), 6);
    // A negative length wraps only when position + 1 equals it.
    p->state.rng_sequence_position = INT32_MAX;
    // INT32_MAX + 1 wraps to INT32_MIN, which is not the length -100, so the count carries on.
    EXPECT_EQ(draws(p, 0, 2), (std::vector<int32_t>{INT32_MAX, INT32_MIN}));
    p->state.rng_sequence_position = -101;
    // From -101 the next position equals the length -100, so it returns to 0.
    EXPECT_EQ(draws(p, 0, 2), (std::vector<int32_t>{-101, 0}));
    p->state.rng_sequence_position = -1;  // 0xFFFFFFFF modulo 10 is 5
    EXPECT_EQ(draws(p, 10, 1)[0], 5);
}

TEST(Random, ReseedingReturnsToTheGenerator) {
    qv_test_process p;
    qv_opcode_setrandom(p, 3);
    draws(p, 0, 2);
    // 1000 is read as a seed, not a length, unlike 999 above: the length clears and the draws
    // match a process given seed 1000 directly.
    qv_opcode_setrandom(p, 1000);
    EXPECT_EQ(p->state.rng_sequence_length, 0);
    EXPECT_EQ(p->state.rng_seed, 1000u);
    qv_test_process q;
    q->state.rng_seed = 1000;
    EXPECT_EQ(draws(p, 0, 5), draws(q, 0, 5));

    // Seeding from the clock leaves predictable mode and the position alone.
    qv_opcode_setrandom(p, 5);
    draws(p, 0, 2);
    qv_opcode_setrandom(p, 0);
    EXPECT_EQ(p->state.rng_sequence_length, 0);
    EXPECT_EQ(p->state.rng_sequence_position, 2);
}

TEST(Random, DrawWithoutDestinationStillAdvances) {
    qv_test_process p;
    // A null destination is accepted; the draw is made and discarded, so the next draw is the
    // second raw value, 130.
    qv_opcode_random(p, 6, nullptr);
    EXPECT_EQ(p->state.rng_seed, 22695478u);
    EXPECT_EQ(draws(p, 0, 1)[0], 130);
}

TEST(Gestalt, Answers) {
    struct Case {
        int32_t selector, argument, answer;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 196867}, {1, 0, 1},  {2, 0, 0},   {3, 0, 1},  {4, 2, 1},  {4, 1, 0},  {4, 0, 0},
        {5, 0, 1},      {6, 0, 1},  {7, 0, 0},   {8, 0, 0},  {9, 0, 0},  {10, 5, 0}, {11, 0, 1},
        {12, 0, 1},     {13, 2, 0}, {-1, 2, 0},  {0x104, 0, 0},
    };
    // clang-format on
    qv_test_process p;
    for (const auto& c : cases) {
        // The filler value makes a selector that never wrote its answer fail its case instead of
        // passing on a zero.
        int32_t answer = 0x5A5A5A5A;
        qv_opcode_gestalt(p, c.selector, c.argument, &answer);
        EXPECT_EQ(answer, c.answer) << c.selector << "/" << c.argument;
    }
    qv_opcode_gestalt(p, 0, 0, nullptr);
    int32_t verified = 7;
    qv_opcode_verify(p, &verified);
    EXPECT_EQ(verified, 0);
    qv_opcode_verify(p, nullptr);
}

TEST(RunInstructions, QuitEndsTheRunWithStatusZero) {
    qv_test_process p;
    bool after = false;
    auto run = qv_run_captured(p, [&] {
        qv_opcode_quit(p);
        after = true;
    });
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_FALSE(after);
    EXPECT_EQ(run.output, "");
}

TEST(RunInstructions, RestartSaveAndRestoreOnlyPrintANotice) {
    qv_test_process p;
    int32_t result = 77;
    const auto seed = p->state.rng_seed;
    // None of these opcodes ends the run, so the status is -1, the value a captured run reports
    // when its body returns.
    auto run = qv_run_captured(p, [&] {
        qv_opcode_restart(p);
        qv_opcode_save(p, 3, &result);
        qv_opcode_restore(p, 3, &result);
        qv_opcode_setiosys(p, 2, 0);
        qv_opcode_nop(p);
    });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(run.output, "(RESTART is not implemented.)\n(SAVE is not implemented.)\n(RESTORE is not implemented.)\n");
    // Save and restore leave their result word alone, and none of these opcodes draws a random
    // number.
    EXPECT_EQ(result, 77);
    EXPECT_EQ(p->state.rng_seed, seed);
}
