// Searching and replacing: replacement syntax, counts and tests, the match texts,
// pattern errors and word-by-word replacement.
#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "regex_fixture.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "values/regex_nodes.h"

namespace {

// One search of subject for pattern and the state it must leave. Per the rows, type 7 reads the
// pattern as a regular expression and type 1 matches it character for character; whole requires
// the match to cover the entire subject, so "a" on "aaa" counts 0.
struct ReplaceCase {
    int32_t type;
    const char* pattern;
    const char* subject;
    const char* replacement;
    int32_t insensitive;
    int32_t whole;
    const char* result;
    int32_t count;
};

// "x*" on "abc" matches empty at each of positions 0 to 3, four times, yet an empty type-7 pattern
// finds nothing while an empty type-1 pattern matches three times. In replacements \0 is the whole
// match, a group the pattern lacks adds nothing, a doubled backslash yields one, and a lone final
// backslash stays.
const ReplaceCase kReplacements[] = {
    {7, "a", "banana", "o", 0, 0, "bonono", 3},
    {7, "x*", "abc", "-", 0, 0, "-a-b-c-", 4},
    {7, "(\\w+) (\\w+)", "red fox", "\\2 \\1", 0, 0, "fox red", 1},
    {7, "(\\w)(\\w)", "ab cd", "\\2\\1", 0, 0, "ba dc", 2},
    {7, "a|e", "seat", "\\0\\0", 0, 0, "seeaat", 2},
    {7, "(a)", "a", "[\\0\\5\\9]", 0, 0, "[a]", 1},
    {7, "o", "foo", "\\\\", 0, 0, "f\\\\", 2},
    {7, "o", "fo", "\\q\\lx", 0, 0, "fqx", 1},
    {7, "o", "fo", "x\\", 0, 0, "fx\\", 1},
    {7, "b", "aba", "\\n\\t", 0, 0, "a\n\ta", 1},
    {7, "\\(", "look (carefully)", "", 0, 0, "look carefully)", 1},
    {7, "CAT", "Cat cat", "dog", 1, 0, "dog dog", 2},
    {7, "^a", "aaa", "b", 0, 0, "baa", 1},
    {7, "a+", "aaa", "b", 0, 1, "b", 1},
    {7, "a", "aaa", "b", 0, 1, "aaa", 0},
    {7, "", "ab", "-", 0, 0, "ab", 0},
    {1, "a.c", "abc a.c", "X", 0, 0, "abc X", 1},
    {1, "", "ab", "-", 0, 0, "-a-b-", 3},
    {1, "CAT", "Cat cAt", "dog", 1, 0, "dog dog", 2},
    {1, "(", "f(x)", "[", 0, 0, "f[x)", 1},
    {1, "ab", "ab", "\\0", 0, 0, "\\0", 1},  // a plain replacement is not expanded
};

}  // namespace

// Replace_RE rewrites each fresh subject in place and returns the count; a successful row prints
// nothing.
TEST_F(RegexTest, ReplacementsRewriteTheText) {
    for (const ReplaceCase& c : kReplacements) {
        const int32_t subject = text(c.subject);
        const int32_t n =
            qv_fn_TEXT_TY_Replace_RE(p, c.type, subject, text(c.pattern), text(c.replacement), c.insensitive, c.whole);
        const std::string what = std::string(c.pattern) + " in " + c.subject;
        EXPECT_EQ(n, c.count) << what;
        EXPECT_EQ(str(subject), c.result) << what;
        EXPECT_EQ(printed(), "") << what;
    }
}

TEST_F(RegexTest, ReplacementsChangeTheCaseOfGroups) {
    printed();
    const int32_t fox = text("red fox");
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, fox, text("(\\w+) (\\w+)"), text("\\u1 \\l2 \\u2"), 0, 0), 1);
    EXPECT_EQ(str(fox), "RED fox FOX");
    const int32_t red = text("Red!");
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, red, text("(\\w+)"), text("\\l1"), 0, 0), 1);
    EXPECT_EQ(str(red), "red!");
}

// The subject must outgrow its first size: 41 characters become 121 after 40 three-letter
// replacements, and a 50-character group written twice becomes 100.
TEST_F(RegexTest, LongReplacementsGrowTheirTexts) {
    const int32_t subject = text(std::string(40, 'a') + "!");
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("a"), text("xyz"), 0, 0), 40);
    std::string expected;
    for (int i = 0; i < 40; ++i) expected += "xyz";
    EXPECT_EQ(str(subject), expected + "!");
    const int32_t long_group = text("x" + std::string(50, 'q') + "y");
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, long_group, text("x(q+)y"), text("\\1\\1"), 0, 0), 1);
    EXPECT_EQ(str(long_group), std::string(100, 'q'));
}

// A replacement of 1 counts all matches, 3 in banana, and 0 tests, returning 1 at the first match
// or 0; the subject is checked unchanged after all four calls.
TEST_F(RegexTest, CountingAndTestingLeaveTheTextAlone) {
    const int32_t subject = text("banana");
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("a"), 1, 0, 0), 3);
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("n"), 0, 0, 0), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("z"), 0, 0, 0), 0);
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 1, subject, text("an"), 1, 0, 0), 2);
    EXPECT_EQ(str(subject), "banana");
}

// A test fills match text 0 with the whole match and 1 with the group; MV_End gives start 1 and
// end 4 for "bbb" in "abbbc", one past its last character.
TEST_F(RegexTest, MatchTextsHoldTheFirstMatchAfterATestAndNothingAfterACount) {
    const int32_t subject = text("abbbc");
    const int32_t pattern = text("(b+)");
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, pattern, 0, 0, 0), 1);
    EXPECT_EQ(str(qv_fn_TEXT_TY_RE_GetMatchVar(p, 0)), "bbb");
    EXPECT_EQ(str(qv_fn_TEXT_TY_RE_GetMatchVar(p, 1)), "bbb");
    EXPECT_EQ(qv_fn_TEXT_TY_MV_End(p, 1, 0), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_MV_End(p, 1, 1), 4);

    // After a count, group 1 reads as the empty text value, though its slot in regex_match_texts
    // still holds a nonzero, now empty, text.
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, pattern, 1, 0, 0), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_GetMatchVar(p, 1), qv_addr::empty_text_value);
    const int32_t remade = qv_read_word(p, qv_addr::regex_match_texts, 1);
    EXPECT_NE(remade, 0);
    EXPECT_EQ(str(remade), "");

    // Out-of-range, negative and absent groups give the empty text value, and MV_End gives -1.
    EXPECT_EQ(qv_fn_TEXT_TY_RE_GetMatchVar(p, 10), qv_addr::empty_text_value);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_GetMatchVar(p, -1), qv_addr::empty_text_value);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_GetMatchVar(p, 2), qv_addr::empty_text_value);  // no second group
    EXPECT_EQ(qv_fn_TEXT_TY_MV_End(p, 10, 0), -1);
    EXPECT_EQ(qv_fn_TEXT_TY_MV_End(p, -1, 1), -1);
    EXPECT_EQ(printed(), "");
}

TEST_F(RegexTest, MatchTextsOfALongGroupGrow) {
    const int32_t subject = text("x" + std::string(50, 'a') + "y");
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("x(a+)y"), 0, 0, 0), 1);
    EXPECT_EQ(str(qv_fn_TEXT_TY_RE_GetMatchVar(p, 1)), std::string(50, 'a'));
}

// Parsing directly, without Replace_RE, leaves no match texts, so asking for group 1 prints a
// notice and returns the empty text value.
TEST_F(RegexTest, AMatchedGroupWithoutItsTextIsReportedUnallocated) {
    const int32_t pattern = text("(a)");
    ASSERT_LE(compile(pattern), 32);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Parse(p, pattern, text("a"), 0, 0), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_GetMatchVar(p, 1), qv_addr::empty_text_value);
    EXPECT_EQ(printed(), "*** 1 unallocated! ***\n");
}

TEST_F(RegexTest, APatternErrorIsReportedAndChangesNothing) {
    const int32_t subject = text("abbbc");
    // This first search fills match text 1 with "bbb", so the failing search below can be shown to
    // leave it.
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("(b+)"), 0, 0, 0), 1);
    const int32_t match_text = qv_read_word(p, qv_addr::regex_match_texts, 1);
    printed();

    // The unclosed group in "a(" fails to compile: Replace_RE returns 0 and prints a bracketed
    // error naming P51, and the subject and match texts keep their values.
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("a("), text("x"), 0, 0), 0);
    const std::string out = printed();
    EXPECT_EQ(out.rfind("*** Regular expression error: ", 0), 0u) << out;
    EXPECT_NE(out.find(" ***\n"), std::string::npos) << out;
    EXPECT_NE(out.find("P51"), std::string::npos) << out;
    EXPECT_EQ(qv_read_variable(p, qv_var::regex_error_text), 1035);
    EXPECT_EQ(str(subject), "abbbc");
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_texts, 1), match_text);
    EXPECT_EQ(str(match_text), "bbb");

    // The next search clears the error.
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("c"), 0, 0, 0), 1);
    EXPECT_EQ(qv_read_variable(p, qv_var::regex_error_text), 0);
}

// Search type 3 is refused: Replace_REI prints a notice and leaves the subject as it was.
TEST_F(RegexTest, AnUnknownSearchTypeIsRefused) {
    const int32_t subject = text("abc");
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_REI(p, 3, subject, text("b"), text("x"), 0, 0), 1);
    EXPECT_EQ(printed(), "*** bad ftxtype ***\n");
    EXPECT_EQ(str(subject), "abc");
}

namespace {

struct WordCase {
    int32_t type;
    const char* find;
    const char* subject;
    const char* replacement;  // nullptr: remove
    const char* result;
};

// Type 2 needs a separator or the text's edge on both sides, so "cats" and "scatters" stay, and
// punctuation separates; case must match. Type 3 needs one only after the match, so "scat" becomes
// "sdog" but "cats" stays. No replacement removes the word, as an empty one does.
const WordCase kWordReplacements[] = {
    {2, "cat", "the cat scatters", "dog", "the dog scatters"},
    {2, "cat", "cat,", "dog", "dog,"},
    {2, "cat", "(cat)", "dog", "(dog)"},
    {2, "cat", "cats", "dog", "cats"},
    {2, "cat", "cat cat", "a", "a a"},
    {2, "ab c", "ab ab c", "X", "ab ab c"},
    {2, "cat", "a cat b", nullptr, "a  b"},
    {2, "cat", "a cat b", "", "a  b"},
    {3, "cat", "scat cat", "dog", "sdog dog"},
    {3, "cat", "cat.cats", "dog", "dog.cats"},
    {2, "Cat", "cat", "dog", "cat"},
};

}  // namespace

TEST_F(RegexTest, WordByWordReplacementNeedsSeparators) {
    for (const WordCase& c : kWordReplacements) {
        const int32_t subject = text(c.subject);
        const int32_t replacement = c.replacement != nullptr ? text(c.replacement) : 0;
        EXPECT_EQ(qv_fn_TEXT_TY_ReplaceText(p, c.type, subject, text(c.find), replacement), 1) << c.subject;
        EXPECT_EQ(str(subject), c.result) << c.find << " in " << c.subject;
    }
}

// Twenty words grow from 60 characters to 120, so the rewrite must extend the text to twice its
// first size.
TEST_F(RegexTest, WordByWordReplacementGrowsItsText) {
    std::string words, expected;
    for (int i = 0; i < 20; ++i) {
        words += "ox ";
        expected += "bison ";
    }
    const int32_t subject = text(words);
    EXPECT_EQ(qv_fn_TEXT_TY_ReplaceText(p, 2, subject, text("ox"), text("bison")), 1);
    EXPECT_EQ(str(subject), expected);
}

// Types 7 and 1 are handed on to the pattern search, and ReplaceText returns its count, 2 each
// time, rather than 1.
TEST_F(RegexTest, ReplaceTextPassesPatternsAndPlainTextsOn) {
    const int32_t subject = text("banana");
    EXPECT_EQ(qv_fn_TEXT_TY_ReplaceText(p, 7, subject, text("an"), text("AN")), 2);
    EXPECT_EQ(str(subject), "bANANa");
    EXPECT_EQ(qv_fn_TEXT_TY_ReplaceText(p, 1, subject, text("AN"), text(".")), 2);
    EXPECT_EQ(str(subject), "b..a");
}

// Searches on packed texts must leave them packed: after a count and a test, word 0 and word 1 of
// both are as created.
TEST_F(RegexTest, PackedTextsAreUnpackedOnlyForTheSearch) {
    // A new text is packed: the empty literal.
    const int32_t packed_pattern = qv_call_2(p, qv_id_BlkValueCreate, 38, 0);
    const int32_t packed_subject = qv_call_2(p, qv_id_BlkValueCreate, 38, 0);
    ASSERT_EQ(qv_read_word(p, packed_pattern, 0), 35);
    // An empty pattern on an empty subject finds nothing as a type-7 count but matches once as a
    // type-1 test.
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, packed_subject, packed_pattern, 1, 0, 0), 0);
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 1, packed_subject, packed_pattern, 0, 0, 0), 1);
    for (int32_t t : {packed_pattern, packed_subject}) {
        EXPECT_EQ(qv_read_word(p, t, 0), 35);
        EXPECT_EQ(qv_read_word(p, t, 1), qv_text::empty_text);
    }
    // A replacement rewrites the text, which stays unpacked.
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 1, packed_subject, packed_pattern, text("x"), 0, 0), 1);
    EXPECT_EQ(qv_read_word(p, packed_subject, 0), 52);
    EXPECT_EQ(str(packed_subject), "x");
    EXPECT_EQ(qv_read_word(p, packed_pattern, 0), 35);
}
