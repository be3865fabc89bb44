/*
 * Checks the case routines for single characters and whole texts, the capitalised printing of
 * texts, the character-case listing and the case tables stored in the image. Most tests build a
 * qv_case_process, which writes a short pair of case tables over the start of the image's own, so
 * each expected result can be traced to one row. The last test uses the plain process and reads
 * the image's full tables. Each row is three words (first code point, length, delta), and a table
 * ends at a row whose first word is 0. Texts are built with qv_make_text and read back as UTF-8
 * with qv_text_contents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values_fixture.h"

namespace {

// A part of the two case tables, with the rows that tell the walk's cases apart.
void install_case_rows(qv_process* proc) {
    // clang-format off
    const std::vector<std::vector<int32_t>> lower = {
        {97, 26, -32},  {170, 1, 10000}, {181, 1, 743},     {186, 1, 10000},   {223, 1, 10000},
        {224, 23, -32}, {248, 7, -32},   {255, 1, 121},     {257, -47, -1},    {305, 1, -232},
        {4256, 38, 10000}, {64256, 7, 10000}, {65345, 26, -32}, {0, 0, 0}};
    // clang-format on
    // clang-format off
    const std::vector<std::vector<int32_t>> upper = {
        {65, 26, 32},  {192, 23, 32},   {216, 7, 32}, {256, -47, 1}, {304, 1, -199},
        {306, -5, 1}, {376, 1, -121}, {65313, 26, 32}, {0, 0, 0}};
    // clang-format on
    int32_t at = qv_addr::lower_case_ranges;
    // Each word goes at the next 4-byte address, so a row takes 12 bytes, the stride the image
    // test reads at, and the closing {0, 0, 0} row ends the walk there.
    for (const auto& row : lower)
        for (int32_t w : row) qv_write_word(proc, at, 0, w), at += 4;
    at = qv_addr::upper_case_ranges;
    for (const auto& row : upper)
        for (int32_t w : row) qv_write_word(proc, at, 0, w), at += 4;
}

// The rows are written after the base constructor has set up the process, so they overwrite the
// start of the image's tables for the whole test.
struct qv_case_process : qv_values_process {
    qv_case_process() { install_case_rows(proc); }
};

// Makes a text of s, changes its case into a fresh empty text, and returns the result as UTF-8; it
// also checks that the routine returns the destination.
std::string converted(qv_process* proc, const std::u32string& s, int32_t which) {
    const int32_t from = qv_make_text(proc, s);
    const int32_t to = qv_fn_BlkValueCreate(proc, qv_kind::text, 0);
    EXPECT_EQ(qv_fn_TEXT_TY_CharactersToCase(proc, to, from, which), to);
    return qv_text_contents(proc, to);
}

}  // namespace

TEST(Characters, CaseOfSingleCharacters) {
    qv_case_process p;
    struct Case {
        int32_t c, to_upper, to_lower, lower, upper;
    } cases[] = {
        {'a', 'A', 'a', 1, 0}, {'Z', 'Z', 'z', 0, 1},    {'5', '5', '5', 0, 0},    {64, 64, 64, 0, 0},
        {223, 223, 223, 1, 0}, {255, 376, 255, 1, 0},    {304, 304, 105, 0, 1},    {170, 170, 170, 1, 0},
        {257, 256, 257, 1, 0}, {258, 258, 259, 0, 1},    {233, 201, 233, 1, 0},    {201, 201, 233, 0, 1},
        {305, 73, 305, 1, 0},  {181, 924, 181, 1, 0},    {4260, 4260, 4260, 1, 0}, {65345, 65313, 65345, 1, 0},
        {127, 127, 127, 0, 0}, {8734, 8734, 8734, 0, 0}, {215, 215, 215, 0, 0},
    };
    // Traced through the rows: 233 lies in {224, 23, -32} and goes up to 201; 181 plus 743 is 924;
    // 305 minus 232 is 73; 255 plus 121 is 376; 304 minus 199 is 105. 223 and 170 are in rows with
    // delta 10000, so they count as lower case but never change.
    for (const Case& c : cases) {
        // Rows with a negative length alternate: 257 is in the lower row {257, -47, -1} and goes
        // up to 256, while 258 is in the upper row {256, -47, 1}, goes down to 259 and counts as
        // upper.
        EXPECT_EQ(qv_fn_CharToCase(p, c.c, 1), c.to_upper) << c.c;
        EXPECT_EQ(qv_fn_CharToCase(p, c.c, 0), c.to_lower) << c.c;
        EXPECT_EQ(qv_fn_CharToCase(p, c.c, 7), c.to_lower) << c.c;  // any case but 1 is lower
        // Characters in no row, such as '5', 127, 8734 and 215 (which falls between {192, 23, 32}
        // and {216, 7, 32}), are of neither case.
        EXPECT_EQ(qv_fn_CharIsOfCase(p, c.c, 0), c.lower) << c.c;
        EXPECT_EQ(qv_fn_CharIsOfCase(p, c.c, 1), c.upper) << c.c;
    }
    struct Reverse {
        int32_t c, reversed;
    } reverses[] = {{5, 5},     {64, 64},   {'a', 'A'}, {'A', 'a'}, {'[', '['},
                    {233, 201}, {201, 233}, {258, 259}, {223, 223}, {215, 215}};
    // Reversing swaps a character for its partner in the other case; characters without a partner,
    // such as 223, or without a case come back unchanged.
    for (const Reverse& r : reverses) EXPECT_EQ(qv_fn_TEXT_TY_RevCase(p, r.c), r.reversed) << r.c;
    // Only decimal digits have a value; any other character gives -1.
    EXPECT_EQ(qv_fn_DigitToValue(p, '7'), 7);
    EXPECT_EQ(qv_fn_DigitToValue(p, '0'), 0);
    EXPECT_EQ(qv_fn_DigitToValue(p, 'a'), -1);
}

TEST(Characters, TextsOfOneCase) {
    qv_case_process p;
    struct Case {
        std::u32string s;
        int32_t which, result;
    } cases[] = {{U"abc def", 0, 0}, {U"abc", 0, 1}, {U"", 0, 1},  {U"ABC", 1, 1},
                 {U"ABc", 1, 0},     {U"éß", 0, 1},  {U"É", 1, 1}, {U"a1", 0, 0}};
    // A text is of a case only if every character is, so a space or a digit gives 0; the empty
    // text counts as being of the case.
    for (const Case& c : cases) EXPECT_EQ(qv_fn_TEXT_TY_CharactersOfCase(p, qv_make_text(p, c.s), c.which), c.result);
    // A null text gives 0.
    EXPECT_EQ(qv_fn_TEXT_TY_CharactersOfCase(p, 0, 0), 0);
}

TEST(Characters, ChangingTheCaseOfTexts) {
    qv_case_process p;
    // Case 0 lowers and case 1 raises every character; in the upper-case result 223 has no partner
    // and stays, while 255 becomes 376.
    EXPECT_EQ(converted(p, U"Hello, World é", 0), "hello, world " + qv_utf8(233));
    EXPECT_EQ(converted(p, U"Hello, World é ß ÿ", 1),
              "HELLO, WORLD " + qv_utf8(201) + " " + qv_utf8(223) + " " + qv_utf8(376));
    // Case 2 raises the first letter after any non-letter, so each hyphen starts a new word, and
    // lowers the letters after it.
    EXPECT_EQ(converted(p, U"the cat-o-nine tails", 2), "The Cat-O-Nine Tails");
    EXPECT_EQ(converted(p, U"MACDONALD", 2), "Macdonald");
    // Case 3 raises the first letter of each sentence and lowers the rest; the expected results
    // require that two full stops do not start a sentence, while three do.
    EXPECT_EQ(converted(p, U"hello. THERE! yes", 3), "Hello. There! Yes");
    EXPECT_EQ(converted(p, U"wait.. no... yes", 3), "Wait.. no... Yes");
    EXPECT_EQ(converted(p, U"", 3), "");
    // A longer text than the destination holds: the destination grows.
    const std::u32string longer(50, U'q');
    // The destination was made with no room, so changing fifty characters into it requires the
    // conversion to enlarge it.
    EXPECT_EQ(converted(p, longer, 1), std::string(50, 'Q'));
    // A packed source is read as it prints and left packed.
    const int32_t packed = qv_put_short_block(p, 600, 97, qv_id_FlexDebug);
    const int32_t to = qv_fn_BlkValueCreate(p, qv_kind::text, 0);
    qv_fn_TEXT_TY_CharactersToCase(p, to, packed, 1);
    EXPECT_EQ(qv_text_contents(p, to), "BLOCK NEVER CREATED.\n");
    EXPECT_EQ(qv_read_word(p, packed, 0), 97);
    // A null source returns 0 and leaves the destination's earlier contents in place.
    EXPECT_EQ(qv_fn_TEXT_TY_CharactersToCase(p, to, 0, 1), 0);
    EXPECT_EQ(qv_text_contents(p, to), "BLOCK NEVER CREATED.\n");
}

TEST(Characters, SayingCapitalised) {
    qv_case_process p;
    struct Case {
        std::u32string s;
        std::string shown;
        int32_t result;
    } cases[] = {{U"élan", qv_utf8(201) + "lan", 1},
                 {U"9 lives", "9 lives", 1},
                 {U" x", " x", 1},
                 {U"already", "Already", 1},
                 {U"", "", 0}};
    for (const Case& c : cases) {
        const int32_t t = qv_make_text(p, c.s);
        // Free space is measured before printing, so the checks below show that capitalised
        // printing leaves no block behind and leaves the text's reference count at 1.
        const int32_t free_before = qv_fn_HeapNetFreeSpace(p, 0);
        // paragraph_printed is cleared first, so the check below sees what the routine sets it to:
        // 1 after printing something, 0 for the empty text.
        qv_write_variable(p, qv_var::paragraph_printed, 0);
        p.clear_screen();
        // Only the first character is raised: " x" and "9 lives" start with characters that have
        // no upper case, so they print unchanged.
        EXPECT_EQ(qv_fn_TEXT_TY_Say_Capitalised(p, t), c.result);
        EXPECT_EQ(p.screen(), c.shown);
        EXPECT_EQ(qv_read_variable(p, qv_var::paragraph_printed), c.result);
        EXPECT_EQ(qv_fn_HeapNetFreeSpace(p, 0), free_before);
        EXPECT_EQ(qv_fn_BlkValueGetRefCountPrimitive(p, t), 1);
        p.clear_screen();
        // Printing plainly afterwards shows that the text itself was not capitalised.
        qv_fn_TEXT_TY_Say(p, t);
        EXPECT_EQ(p.screen(), c.shown.empty() ? "" : qv_text_contents(p, t));
    }
    p.clear_screen();
    // A short block naming FlexDebug prints that routine's output, which already begins with a
    // capital, and counts as printed.
    EXPECT_EQ(qv_fn_TEXT_TY_Say_Capitalised(p, qv_put_short_block(p, 600, 35, qv_id_FlexDebug)), 1);
    EXPECT_EQ(p.screen(), "Block never created.\n");
    p.clear_screen();
    // A null text prints nothing and returns 0.
    EXPECT_EQ(qv_fn_TEXT_TY_Say_Capitalised(p, 0), 0);
    EXPECT_EQ(p.screen(), "");
}

TEST(Characters, CaseListingAndALongCast) {
    qv_case_process p;
    // The listing starts at 32, marks letters with their case and partner, and has no lines
    // between 126 and 155.
    qv_fn_CharTestCases(p);
    const std::string listing = p.screen();
    EXPECT_EQ(listing.rfind("32 -   -\n33 - ! -\n", 0), 0u);
    EXPECT_NE(listing.find("\n65 - A -  upper  tolower: a\n"), std::string::npos);
    EXPECT_NE(listing.find("\n97 - a -  lower  toupper: A\n"), std::string::npos);
    EXPECT_NE(listing.find("\n126 - ~ -\n155 - " + qv_utf8(155) + " -\n"), std::string::npos);
    EXPECT_NE(listing.find("\n170 - " + qv_utf8(170) + " -  lower\n"), std::string::npos);
    EXPECT_NE(listing.find("\n223 - " + qv_utf8(223) + " -  lower\n"), std::string::npos);
    // Cast into a text, the listing of more than 1,026 characters is cut there.
    const int32_t t = qv_put_short_block(p, 600, 35, qv_id_CharTestCases);
    // Transmuting a short block that names CharTestCases makes a text of that routine's output;
    // 1026 is one less than the cast capacity of 1027 that the fixture sets.
    qv_fn_TEXT_TY_Transmute(p, t);
    EXPECT_EQ(qv_fn_TEXT_TY_CharacterLength(p, t), 1026);
    EXPECT_EQ(qv_text_contents(p, t).substr(0, 20), listing.substr(0, 20));
}

TEST(Characters, TheImageCaseTables) {
    // The plain process keeps the image's own case tables, not the short ones above.
    qv_values_process p;
    struct row {
        int32_t first, length, delta;
    };
    // Reads 12-byte rows from start until a row whose first word is 0.
    auto rows = [&](int32_t start) {
        std::vector<row> out;
        for (int32_t at = start; qv_read_word(p, at, 0) != 0; at += 12)
            out.push_back({qv_read_word(p, at, 0), qv_read_word(p, at + 4, 0), qv_read_word(p, at + 8, 0)});
        return out;
    };
    const std::vector<row> lower = rows(qv_addr::lower_case_ranges);
    const std::vector<row> upper = rows(qv_addr::upper_case_ranges);
    ASSERT_EQ(lower.size(), 179u);
    ASSERT_EQ(upper.size(), 111u);
    // Each table ends with its 0 word on the last word of its area.
    EXPECT_EQ(qv_addr::lower_case_ranges + 12 * 179 + 4, qv_addr::lower_case_ranges_end);
    EXPECT_EQ(qv_addr::upper_case_ranges + 12 * 111 + 4, qv_addr::upper_case_ranges_end);

    auto count = [](const std::vector<row>& t, auto pred) { return std::count_if(t.begin(), t.end(), pred); };
    auto no_partner = [](const row& r) { return r.delta == 10000; };
    auto alternating = [](const row& r) { return r.length < 0; };
    // As in the rows installed above, a delta of 10000 marks a character with no partner, and a
    // negative length marks an alternating row.
    EXPECT_EQ(count(lower, no_partner), 67);
    EXPECT_EQ(count(upper, no_partner), 16);
    EXPECT_EQ(count(lower, alternating), 23);
    EXPECT_EQ(count(upper, alternating), 21);
    // Within each table, rows must be in strictly ascending order of first code point.
    for (const auto* t : {&lower, &upper})
        for (size_t i = 1; i < t->size(); ++i) EXPECT_LT((*t)[i - 1].first, (*t)[i].first) << "row " << i;

    auto has = [](const std::vector<row>& t, row r) {
        return std::any_of(t.begin(), t.end(), [&](const row& x) {
            return x.first == r.first && x.length == r.length && x.delta == r.delta;
        });
    };
    for (row r : std::vector<row>{{97, 26, -32},
                                  {170, 1, 10000},
                                  {181, 1, 743},
                                  {186, 1, 10000},
                                  {223, 1, 10000},
                                  {224, 23, -32},
                                  {248, 7, -32},
                                  {255, 1, 121},
                                  {257, -47, -1},
                                  {305, 1, -232},
                                  {384, 1, 10000},
                                  {496, 1, 10000},
                                  {64256, 7, 10000},
                                  {64275, 5, 10000},
                                  {65345, 26, -32}})
        EXPECT_TRUE(has(lower, r)) << "lower row " << r.first;
    for (row r : std::vector<row>{{65, 26, 32},
                                  {192, 23, 32},
                                  {216, 7, 32},
                                  {256, -47, 1},
                                  {304, 1, -199},
                                  {306, -5, 1},
                                  {376, 1, -121},
                                  {4256, 38, 10000},
                                  {65313, 26, 32}})
        EXPECT_TRUE(has(upper, r)) << "upper row " << r.first;
    EXPECT_EQ(lower.back().first, 65345);
    EXPECT_EQ(upper.back().first, 65313);

    // {character, case, result}
    // clang-format off
    const int32_t cases[][3] = {
        {223, 1, 223},       {255, 1, 376},       {304, 0, 105},       {257, 1, 256},
        {258, 0, 259},       {258, 1, 258},       {0x3A3, 0, 0x3C3},   {0x3C2, 1, 0x3A3},
        {0x430, 1, 0x410},   {0x401, 0, 0x451},   {0x17F, 1, 'S'},     {0xB5, 1, 0x39C},
        {0x131, 1, 'I'},     {0x1C4, 0, 0x1C6},   {0x1C6, 1, 0x1C4},   {0x1C5, 0, 0x1C5},
        {0x1F0, 1, 0x1F0},   {0x180, 1, 0x180},   {0x10A0, 0, 0x10A0}, {0x10D0, 1, 0x10D0},
        {0x3F2, 1, 0x3F9},   {0x3F9, 0, 0x3F2},   {0x1F80, 1, 0x1F88}, {0x1FB3, 1, 0x1FBC},
        {0x1FB4, 1, 0x1FB4}, {0x1F51, 1, 0x1F59}, {0x1F59, 0, 0x1F51}, {0x561, 1, 0x531},
        {0x531, 0, 0x561},   {0x1E9B, 1, 0x1E60}, {0x1EF9, 1, 0x1EF8}, {0x2126, 0, 0x3C9},
        {0x212A, 0, 'k'},    {0xFF41, 1, 0xFF21}, {0xFF21, 0, 0xFF41}, {0x2170, 1, 0x2170}};
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(qv_fn_CharToCase(p, c[0], c[1]), c[2]) << c[0] << " to case " << c[1];

    // {character, lower, upper}
    // clang-format off
    const int32_t kinds[][3] = {
        {170, 1, 0},    {223, 1, 0},    {0x1C5, 0, 0},  {0x1D00, 1, 0}, {0x1FB6, 1, 0},
        {0x1FB5, 0, 0}, {0x10A0, 0, 1}, {0x2102, 0, 1}, {0x24D0, 0, 0}, {0xFB13, 1, 0},
        {0xFB18, 0, 0}};
    // clang-format on
    for (const auto& k : kinds) {
        // Case 0 asks whether the character is lower case and case 1 whether it is upper.
        EXPECT_EQ(qv_fn_CharIsOfCase(p, k[0], 0), k[1]) << k[0];
        EXPECT_EQ(qv_fn_CharIsOfCase(p, k[0], 1), k[2]) << k[0];
    }
}
