/*
 * Checks how text block values are written to and read from a file. Each text is written through
 * BlkValueWriteToFile or TEXT_TY_WriteFile, and the captured screen is compared with "S", each
 * character code followed by a comma, then "0;". Reading is checked to return the same block,
 * emptied in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_routines.h"
#include "runtime/memory.h"
#include "values_fixture.h"

TEST(TextFiles, WritingTextsInTheirFileForm) {
    qv_values_process p;
    struct Case {
        std::u32string s;
        std::string written;
    } cases[] = {{U"Hi", "S72,105,0;"}, {U"", "S0;"}, {U"é", "S233,0;"}};
    // Each case writes its code points in decimal, so "é" appears as 233 and not as UTF-8 bytes,
    // and the empty text writes just S0;.
    for (const Case& c : cases) {
        p.clear_screen();
        EXPECT_EQ(qv_fn_BlkValueWriteToFile(p, qv_make_text(p, c.s), qv_kind::text), 1);
        EXPECT_EQ(p.screen(), c.written);
    }
    // A packed text is written as it prints now, and stays packed.
    const int32_t packed = qv_put_short_block(p, 600, 35, qv_id_BlkPrintHexDigit);  // prints "0"
    // The block is written from what its routine prints now, 48 for the digit, while both of its
    // words stay as they were.
    p.clear_screen();
    qv_fn_TEXT_TY_WriteFile(p, packed);
    EXPECT_EQ(p.screen(), "S48,0;");
    EXPECT_EQ(qv_read_word(p, packed, 0), 35);
    EXPECT_EQ(qv_read_word(p, packed, 1), qv_id_BlkPrintHexDigit);
    // A full text without a 0 is written whole.
    const int32_t full = qv_make_text(p, U"");
    // The loop writes 'a' into every slot up to the capacity, so no 0 remains in the block; the
    // written form still ends with 0;.
    const int32_t capacity = qv_fn_BlkValueLBCapacity(p, full);
    std::string expected = "S";
    for (int32_t i = 0; i < capacity; ++i) {
        qv_fn_BlkValueWrite(p, full, i, 'a', 0);
        expected += "97,";
    }
    p.clear_screen();
    qv_fn_TEXT_TY_WriteFile(p, full);
    EXPECT_EQ(p.screen(), expected + "0;");
}

TEST(TextFiles, ReadingLeavesTheTextEmpty) {
    qv_values_process p;
    const int32_t t = qv_make_text(p, U"old");
    EXPECT_EQ(qv_fn_BlkValueReadFromFile(p, t, 0, 'S', qv_kind::text), t);
    EXPECT_EQ(qv_text_contents(p, t), "");
    // After the read, Support called with 12 on the text returns 1.
    EXPECT_EQ(qv_fn_TEXT_TY_Support(p, 12, t, 0, -1), 1);
}
