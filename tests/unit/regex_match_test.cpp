// Matching with backtracking: where a pattern matches, what its groups hold, and
// the guards on the rewind budget and on trees that cannot be matched.
#include <iterator>
#include <span>
#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "regex_fixture.h"
#include "runtime/memory.h"
#include "values/regex_nodes.h"

namespace {

const MatchCase kMatches[] = {
    // The two patterns the story tests every command against.
    {"\\(", "look (carefully)", 0, 5, 6, nullptr},
    {"\\)", "look (carefully)", 0, 15, 16, nullptr},
    {"\\(", "look", 0, -1, 0, nullptr},
    {"\\)", "look", 0, -1, 0, nullptr},
    // Quantifiers, greedy and lazy.
    {"a*", "bbb", 0, 0, 0, nullptr},
    {"b*", "bbb", 0, 0, 3, nullptr},
    {"a*?b", "aab", 0, 0, 3, nullptr},
    {"a+?", "aaa", 0, 0, 1, nullptr},
    {"\\[.+?\\]", "[a][b]", 0, 0, 3, nullptr},
    {".*c", "abcabc", 0, 0, 6, nullptr},
    {"a{2,3}", "aaaa", 0, 0, 3, nullptr},
    {"colou?r", "a color", 0, 2, 7, nullptr},
    {"\\d+", "ab 123", 0, 3, 6, nullptr},
    // Alternatives: the first match found wins, not the longest.
    {"x|y|z", "--z", 0, 2, 3, nullptr},
    {"(a|ab)c", "abc", 0, 0, 3, "ab"},
    {"(a|ab)(c|bcd)(d*)", "abcd", 0, 0, 4, "a"},
    {"(a|b)*c", "ababc", 0, 0, 5, "b"},
    // Anchors and boundaries.
    {"^b", "ab", 0, -1, 0, nullptr},
    {"b$", "ab", 0, 1, 2, nullptr},
    {"$", "abc", 0, 3, 3, nullptr},
    {"\\bcat\\b", "the cat sat", 0, 4, 7, nullptr},
    {"\\bcat\\b", "concat", 0, -1, 0, nullptr},
    {"\\Bat", "at cat", 0, 4, 6, nullptr},
    // Classes and ranges.
    {"[^a]", "a", 0, -1, 0, nullptr},
    {".", "", 0, -1, 0, nullptr},
    {"[a\\]]", "]", 0, -1, 0, nullptr},
    {"[a\\]]", "]a", 0, 1, 2, nullptr},
    {"[\\d-z]", "-", 0, 0, 1, nullptr},
    {"[\\d-z]", "y5", 0, 1, 2, nullptr},
    {"<a-c>+", "xbcad", 0, 1, 4, nullptr},
    {"\\p\\P\\w\\W", "a.bc d", 0, 1, 5, nullptr},
    {"\\n\\t", "a\n\t", 0, 1, 3, nullptr},
    // Case.
    {"ABC", "xabc", 1, 1, 4, nullptr},
    {"(?i)a", "A", 0, 0, 1, nullptr},
    {"(?i:a)b", "AB", 0, -1, 0, nullptr},
    {"(?i:a)b", "Ab", 0, 0, 2, nullptr},
    {"(?i)a(?-i)b", "ABAb", 0, 2, 4, nullptr},
    {"(?-i:a)", "A", 1, -1, 0, nullptr},
    // Back-references.
    {"(a+)\\1", "aaaa", 0, 0, 4, "aa"},
    {"(x)?y\\1", "y", 0, -1, 0, nullptr},
    {"(A)\\1", "Aa", 1, 0, 2, "A"},
    // Lookaround.
    {"(?=ab)a", "ab", 0, 0, 1, nullptr},
    {"(?!b)a", "ac", 0, 0, 1, nullptr},
    {"(?<=a)b", "ab", 0, 1, 2, nullptr},
    {"(?<=a)b", "b", 0, -1, 0, nullptr},
    {"(?<!a)b", "b", 0, 0, 1, nullptr},
    {"(?<!a)b", "abb", 0, 2, 3, nullptr},
    // Conditionals.
    {"(?(1)x|y)", "y", 0, 0, 1, nullptr},
    {"(a)?(?(1)b|c)", "ab", 0, 0, 2, "a"},
    {"(a)?(?(1)b|c)", "c", 0, 0, 1, "-"},
    {"(?(?=a)ab|cd)", "xcd", 0, 1, 3, nullptr},
    {"(?(?=a)ab|cd)", "xab", 0, 1, 3, nullptr},
    {"(?(?!a)cd)", "xcd", 0, 1, 3, nullptr},
    {"(?(?!a)cd)", "acd", 0, 0, 0, nullptr},  // no ELSE: a false condition matches at once
    // Possessive groups are not re-entered.
    {"(?>a*)a", "aaa", 0, -1, 0, nullptr},
    // A repeated group keeps its last repetition.
    {"(a)*", "aa", 0, 0, 2, "a"},
    {"(a)*", "b", 0, 0, 0, "-"},
    {"(a*)*", "b", 0, 0, 0, nullptr},
};

// Cases that ask the case routines about letters.
const MatchCase kCaseMatches[] = {
    {"\\l\\u\\L\\U", "xaB1c", 0, 1, 5, nullptr},
    {"[a-c]", "B", 1, 0, 1, nullptr},
    {"\\u", "a", 1, -1, 0, nullptr},
    {"[^\\l]+", "abC1d", 0, 2, 4, nullptr},
};

}  // namespace

void RegexTest::expect_matches(const MatchCase* cases, size_t n) {
    for (const MatchCase& c : std::span(cases, n)) {
        const int32_t subject = text(c.subject);
        const int32_t count = qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text(c.pattern), 0, c.insensitive, 0);
        const std::string what = std::string(c.pattern) + " in " + c.subject;
        EXPECT_EQ(printed(), "") << what;
        if (c.start == -1) {
            EXPECT_EQ(count, 0) << what;
            continue;
        }
        EXPECT_EQ(count, 1) << what;
        EXPECT_EQ(qv_fn_TEXT_TY_MV_End(p, 0, 0), c.start) << what;
        EXPECT_EQ(qv_fn_TEXT_TY_MV_End(p, 0, 1), c.end) << what;
        EXPECT_EQ(str(subject), c.subject) << what;
        if (c.group1 == nullptr) continue;
        if (std::string(c.group1) == "-") {
            EXPECT_EQ(qv_fn_TEXT_TY_MV_End(p, 1, 0), -1) << what;
            EXPECT_EQ(qv_fn_TEXT_TY_RE_GetMatchVar(p, 1), qv_addr::empty_text_value) << what;
        } else {
            EXPECT_EQ(str(qv_fn_TEXT_TY_RE_GetMatchVar(p, 1)), c.group1) << what;
        }
    }
}

TEST_F(RegexTest, PatternsMatchWhereExpected) { expect_matches(kMatches, std::size(kMatches)); }

TEST_F(RegexTest, CaseClassesMatchWhereExpected) {
    expect_matches(kCaseMatches, std::size(kCaseMatches));
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Range(p, 'B', text("a-c"), 0, 3, 0, 1), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Range(p, 'B', text("a-c"), 0, 3, 0, 0), 0);
}

TEST_F(RegexTest, ParseTriesEachStartPositionFromTheOneGiven) {
    const int32_t pattern = text("a");
    const int32_t subject = text("banana");
    ASSERT_LE(compile(pattern), 32);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Parse(p, pattern, subject, 2, 0), 1);
    EXPECT_EQ(qv_read_word(p, node(0), QV_RE_DATA1), 3);
    EXPECT_EQ(qv_read_word(p, node(0), QV_RE_DATA2), 4);
    // A start beyond the text leaves the markers of the last search alone.
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Parse(p, pattern, subject, 7, 0), -1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Parse(p, pattern, subject, -1, 0), -1);
    EXPECT_EQ(qv_read_word(p, node(0), QV_RE_DATA1), 3);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Parse(p, pattern, subject, 6, 0), -1);
    EXPECT_EQ(qv_read_word(p, node(0), QV_RE_DATA1), -1);
    EXPECT_EQ(qv_read_word(p, node(0), QV_RE_DATA2), -1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_ParseAtPosition(p, pattern, subject, 3, 2, node(0), 0), -1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_ParseAtPosition(p, pattern, subject, 1, 6, node(0), 0), 1);
}

TEST_F(RegexTest, SubstringsAndRangesCompareAsTheMatcherDoes) {
    const int32_t t = text("xHello");
    const int32_t s = text("hello");
    EXPECT_EQ(qv_fn_TEXT_TY_RE_MatchSubstring(p, t, 1, s, 0, 5, 0), -1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_MatchSubstring(p, t, 1, s, 0, 5, 1), 5);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_MatchSubstring(p, t, 2, s, 1, 5, 0), 4);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_MatchSubstring(p, t, 0, s, -1, 5, 0), 0);
    const int32_t range = text("a-c-\\d");
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Range(p, 'b', range, 0, 6, 0, 0), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Range(p, '-', range, 0, 6, 0, 0), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Range(p, '7', range, 0, 6, 0, 0), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Range(p, 'B', range, 0, 6, 0, 0), 0);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Range(p, 'x', range, 0, 6, 1, 0), 1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Range(p, 0, range, 0, 6, 1, 0), 0);
}

TEST_F(RegexTest, RewindIntoAConditionalIsReportedAsAnInternalError) {
    // The conditional keeps no start position: resuming at it would read before
    // the text, so the search stops with the internal error instead.
    const int32_t subject = text("aac");
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("(?(1)x|a*)b"), 0, 0, 0), 0);
    const std::string out = printed();
    EXPECT_NE(out.find("*** Regular expression error: "), std::string::npos) << out;
    EXPECT_NE(out.find("Run-time problem P51"), std::string::npos) << out;
    EXPECT_EQ(qv_read_variable(p, qv_var::regex_error_text), 1048);
    EXPECT_EQ(qv_read_word(p, node(0), QV_RE_DATA1), -1);
    // The same pattern with nothing to rewind matches normally.
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, text("aab"), text("(?(1)x|a*)b"), 0, 0, 0), 1);
    EXPECT_EQ(printed(), "");
}

TEST_F(RegexTest, AChoiceOutsideADisjunctionIsAnInternalErrorNotALength) {
    const int32_t pattern = text("a");
    const int32_t subject = text("a");
    const int32_t choice = qv_fn_TEXT_TY_RE_Node(p, 0, QV_RE_CHOICE, 0, 0, 0);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_ParseAtPosition(p, pattern, subject, 0, 1, choice, 0), -1);
    EXPECT_NE(printed().find("*** Regular expression error: "), std::string::npos);
    EXPECT_EQ(qv_read_variable(p, qv_var::regex_error_text), 1048);
}

TEST_F(RegexTest, TheRewindBudgetEndsAnAttemptWithOneOverflowNotice) {
    // Five quantifiers share the a's in C(n + 4, 4) ways, all tried before giving up.
    const int32_t subject = text(std::string(24, 'a'));
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("a*a*a*a*a*c"), 0, 0, 0), 0);
    const std::string out = printed();
    ASSERT_EQ(out.substr(0, 9), "OVERFLOW\n");
    // Once per start position that runs out, and not for the short tails.
    size_t notices = 0;
    for (size_t at = out.find("OVERFLOW"); at != std::string::npos; at = out.find("OVERFLOW", at + 1)) ++notices;
    EXPECT_GE(notices, 2u);
    EXPECT_LT(notices, 24u);
    EXPECT_EQ(out.size(), notices * 9);
}
