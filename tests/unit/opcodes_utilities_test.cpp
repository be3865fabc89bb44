/*
 * Drives utility routines on test processes, both by id through the dispatcher and through the
 * direct functions: bounded random numbers, classification of values by region, byte copies and
 * array copies between entry sizes. Calls by id and direct calls share one process state, so a
 * draw through either advances the same generator. Each xfn variant is checked for the value it
 * returns. Copies that would reach outside memory end the captured run with status 1 and leave
 * both areas as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "image/image.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "test_support.h"

TEST(GenerateRandomNumber, DrawsBetweenTheBoundsInEitherOrder) {
    {
        qv_test_process p;
        EXPECT_EQ(qv_call_2(p, qv_id_GenerateRandomNumber, 1, 6), 5);  // 346 mod 6, plus 1
        EXPECT_EQ(qv_call_2(p, qv_id_GenerateRandomNumber, 1, 6), 5);  // 130 mod 6, plus 1
    }
    {
        qv_test_process p;
        // Reversed bounds act like ordered ones. For -10 and -20 the span is 11, so the second raw
        // draw, 130, gives -20 + 9 = -11.
        EXPECT_EQ(qv_fn_GenerateRandomNumber(p, 6, 1), 5);
        EXPECT_EQ(qv_fn_GenerateRandomNumber(p, -10, -20), -20 + 130 % 11);
    }
    {
        qv_test_process p;
        // Equal bounds return the bound without drawing, so the seed stays at 1.
        EXPECT_EQ(qv_fn_GenerateRandomNumber(p, 3, 3), 3);
        EXPECT_EQ(p->state.rng_seed, 1u);
        EXPECT_EQ(qv_xfn_GenerateRandomNumber(p), 0);
        EXPECT_EQ(p->state.rng_seed, 1u);
    }
    {
        // The full range wraps to 0: the raw value is added to the lower bound.
        qv_test_process p;
        EXPECT_EQ(qv_fn_GenerateRandomNumber(p, INT32_MAX, INT32_MIN), INT32_MIN + 346);
        for (int i = 0; i < 2000; ++i) {
            // A span of 100001 exceeds any raw draw, so each result is 0 plus the raw value and
            // stays within fifteen bits.
            const int32_t v = qv_fn_GenerateRandomNumber(p, 0, 100000);
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 32767);
        }
    }
    {
        // It honours the predictable mode.
        qv_test_process p;
        qv_opcode_setrandom(p, -100);
        // In predictable mode the position is added to the lower bound: positions 0 and 1 give 10
        // and 11.
        EXPECT_EQ(qv_fn_GenerateRandomNumber(p, 10, 20), 10);
        EXPECT_EQ(qv_fn_GenerateRandomNumber(p, 10, 20), 11);
    }
}

TEST(ZRegion, ClassifiesValues) {
    qv_test_process p;
    struct Case {
        int32_t value, region;
    };
    // Zero and negative values are region 0, text ids 3, and routine ids and every value above
    // them 2, up to INT32_MAX.
    const Case cases[] = {{0, 0},
                          {-5, 0},
                          {INT32_MIN, 0},
                          {QV_FIRST_TEXT_ID, 3},
                          {QV_LAST_TEXT_ID, 3},
                          {QV_FIRST_ROUTINE, 2},
                          {QV_LAST_ROUTINE, 2},
                          {QV_LAST_ROUTINE + 1, 2},
                          {INT32_MAX, 2}};
    for (const auto& c : cases) EXPECT_EQ(qv_call_1(p, qv_id_ZRegion, c.value), c.region) << c.value;
    // Object ids go by their metaclass: classes and objects are 1.
    for (int32_t id = 1; id <= QV_LAST_OBJECT_ID; ++id) {
        const int32_t metaclass = qv_metaclass_of[id];
        // Metaclass 0 maps to 0, 3 to 3, 4 to 2, and any other metaclass to 1, checked for every
        // object id.
        const int32_t expected = metaclass == 0 ? 0 : metaclass == 3 ? 3 : metaclass == 4 ? 2 : 1;
        EXPECT_EQ(qv_fn_ZRegion(p, id), expected) << id;
    }
    EXPECT_EQ(qv_xfn_ZRegion(p), 0);
}

TEST(Memcpy, CopiesWithOverlapAndChecksTheRange) {
    qv_test_process p;
    // Bytes 100 to 119 hold 1 to 20, so a copy that read bytes it had already overwritten would
    // show.
    for (int32_t i = 0; i < 20; ++i) qv_write_byte(p, 100 + i, i + 1);
    const auto old = qv_read_bytes(p, 100, 10);
    // The destination starts four bytes into the source, so a plain front-to-back copy would
    // repeat bytes; the check shows the original ten bytes arrive intact.
    EXPECT_EQ(qv_call_3(p, qv_id_Memcpy, 104, 100, 10), 1);
    EXPECT_EQ(qv_read_bytes(p, 104, 10), old);
    EXPECT_EQ(qv_xfn_Memcpy(p), 1);

    // Ten bytes from 195520 reach outside memory; the run stops with status 1, and the message
    // names the start address.
    auto run = qv_run_captured(p, [&] { qv_fn_Memcpy(p, 195520, 100, 10); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Memory access out of range: 195520\n");
}

TEST(Arrcpy, CopiesEqualEntriesAndNarrowsWordsToHalfWords) {
    qv_test_process p;
    const int32_t words[] = {1, 258, 65535, -1, -256, -257, 0x12345678};
    for (int32_t area : {2000, 3000, 4000}) qv_opcode_mzero(p, 20, area);
    // The third argument is an index, so word i sits at 1000 + 4i, which Arrcpy reads as
    // consecutive four-byte entries.
    for (int32_t i = 0; i < 7; ++i) qv_write_word(p, 1000, i, words[i]);

    // Narrowing writes two bytes per entry; for 1, 258 and 0x12345678 the entry holds the low
    // sixteen bits, high byte first.
    EXPECT_EQ(qv_call_5(p, qv_id_Arrcpy, 2000, 2, 1000, 4, 7), 1);
    EXPECT_EQ(qv_read_bytes(p, 2000, 14), (std::vector<int32_t>{0x00, 0x01, 0x01, 0x02, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                                                                0x00, 0xFF, 0xFF, 0x56, 0x78}));

    // With equal sizes whole words are copied high byte first; byte 12, just past the three words,
    // stays 0.
    EXPECT_EQ(qv_fn_Arrcpy(p, 3000, 4, 1000, 4, 3), 1);
    EXPECT_EQ(qv_read_bytes(p, 3000, 13), (std::vector<int32_t>{0, 0, 0, 1, 0, 0, 1, 2, 0, 0, 0xFF, 0xFF, 0}));

    // A count of 0 copies nothing in either mode, so the zeroed area stays zero.
    qv_fn_Arrcpy(p, 4000, 2, 1000, 4, 0);
    qv_fn_Arrcpy(p, 4000, 4, 1000, 4, 0);
    EXPECT_EQ(qv_xfn_Arrcpy(p), 1);
    EXPECT_EQ(qv_read_bytes(p, 4000, 4), (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST(Arrcpy, UnsupportedSizesPrintAMessageAndCopyNothing) {
    qv_test_process p;
    qv_capture_story_text(p);
    qv_write_word(p, 1000, 0, 0x01020304);
    qv_write_word(p, 2000, 0, 0);  // the destination starts blank
    qv_write_word(p, 2000, 1, 0);
    int32_t result = 0;
    // A two-byte source into a four-byte destination is refused: the message goes to the story
    // text, the routine still returns 1, and the run goes on, hence status -1.
    auto run = qv_run_captured(p, [&] { result = qv_fn_Arrcpy(p, 2000, 4, 1000, 2, 2); });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(qv_take_story_text(), "*** Arrcpy doesn't support this ***\n");
    EXPECT_EQ(qv_read_bytes(p, 2000, 8), (std::vector<int32_t>(8, 0)));
}

TEST(Arrcpy, ReadsAndWritesOutsideTheImageStopTheRun) {
    struct Case {
        const char* what;
        int32_t destination, destination_size, source, source_size, count;
        const char* message;
    };
    const Case cases[] = {
        {"narrowing from past the end", 2000, 2, 195520, 4, 3, "Memory access out of range: 195520\n"},
        {"narrowing to past the end", 195524, 2, 1000, 4, 3, "Memory access out of range: 195524\n"},
        {"narrowing a huge count", 2000, 2, 1000, 4, INT32_MAX, "Memory access out of range: 1000\n"},
        {"equal sizes to past the end", 195520, 4, 1000, 4, 3, "Memory access out of range: 195520\n"},
    };
    for (const auto& c : cases) {
        qv_test_process p;
        // Both edges get nonzero words and are read back afterwards, so any entry copied before
        // the stop would change them.
        qv_write_word(p, 1000, 0, -1);
        qv_write_word(p, 195520, 0, -1);
        const auto low = qv_read_bytes(p, 2000, 8);
        const auto high = qv_read_bytes(p, 195519, 8);
        auto run = qv_run_captured(
            p, [&] { qv_fn_Arrcpy(p, c.destination, c.destination_size, c.source, c.source_size, c.count); });
        // Each case stops with status 1 and a message naming one address; the huge count is caught
        // at the source start, 1000, before any entry reaches 2000.
        EXPECT_EQ(run.exit_code, 1) << c.what;
        EXPECT_EQ(run.output, c.message) << c.what;
        EXPECT_EQ(qv_read_bytes(p, 2000, 8), low) << c.what;
        EXPECT_EQ(qv_read_bytes(p, 195519, 8), high) << c.what;
    }
}
