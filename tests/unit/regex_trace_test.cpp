// Tracing: node lines, the tree display with its link checks, and the narration
// of compilation, matching and replacement.
#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "regex_fixture.h"
#include "runtime/memory.h"
#include "values/regex_nodes.h"

namespace {

// True when part occurs anywhere in s; the narration checks need only fragments of the trace, not
// all of it.
bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

TEST_F(RegexTest, TheTreeOfAlternativesPrintsIndentedByDepth) {
    const int32_t pattern = text("a|b");
    // compile returns 6, one per node, and the tree lists each node under its parent, two more
    // spaces per level; the bracketed indices show the disjunction [5] was made after its choices.
    ASSERT_EQ(compile(pattern), 6);
    printed();
    EXPECT_EQ(qv_fn_TEXT_TY_RE_DebugTree(p, pattern, 0), 1);
    EXPECT_EQ(printed(),
              "Pattern: a|b\n"
              "  [0] EXP= V0\n"
              "    [5] DISJUNCTION of 2 choices\n"
              "      [2] CHOICE no 1\n"
              "        [1] LITERAL a\n"
              "      [3] CHOICE no 2\n"
              "        [4] LITERAL b\n");
}

TEST_F(RegexTest, NodeLinesNameEveryKindOfNode) {
    // One pattern holding each construct, so every kind of node gets a line.
    const int32_t pattern = text("(x)(?:y)(?i:z)(?>w)[^q-r]\\1{2,5}?(?(1)a)(?i)");
    ASSERT_LE(compile(pattern), 32);
    printed();
    // With a final argument of 1 each line ends with three more fields, each -1 here; the indices
    // show the quantifier [11] made after the variable [10] it repeats.
    qv_fn_TEXT_TY_RE_DebugSubtree(p, pattern, 0, node(0), 1);
    EXPECT_EQ(printed(),
              "[0] EXP= V0: -1, -1, -1\n"
              "  [1] SUBEXP = V1: -1, -1, -1\n"
              "    [2] LITERAL x: -1, -1, -1\n"
              "  [3] SUBEXP  uncollecting: -1, -1, -1\n"
              "    [4] LITERAL y: -1, -1, -1\n"
              "  [5] SUBEXP  uncollecting forcing case insensitivity: -1, -1, -1\n"
              "    [6] LITERAL z: -1, -1, -1\n"
              "  [7] SUBEXP  (?>...) possessive: -1, -1, -1\n"
              "    [8] LITERAL w: -1, -1, -1\n"
              "  [9] RANGE (negated) q-r: -1, -1, -1\n"
              "  [11] QUANTIFIER min=2 max=5 (lazy): -1, -1, -1\n"
              "    [10] VARIABLE 1: -1, -1, -1\n"
              "  [12] IF = V1: -1, -1, -1\n"
              "    [15] CONDITION = V1: -1, -1, -1\n"
              "    [16] THEN: -1, -1, -1\n"
              "      [13] LITERAL a: -1, -1, -1\n"
              "  [14] SENSITIVITY off: -1, -1, -1\n");
    qv_fn_TEXT_TY_RE_DebugNode(p, -1, pattern, 0);
    EXPECT_EQ(printed(), "[NULL]\n");
}

// Three nodes are linked by hand to trip each check: a's next is b but b's previous is unset, a's
// down is c but c's up is not a, and b's up is set to c, which a's is not. Down/up is reported
// before the children print, the other two after them.
TEST_F(RegexTest, BrokenLinksAreNamedInTheTreeDisplay) {
    const int32_t pattern = text("ab");
    const int32_t a = qv_fn_TEXT_TY_RE_Node(p, 0, QV_RE_START, 0, 0, 0);
    const int32_t b = qv_fn_TEXT_TY_RE_Node(p, 1, QV_RE_END, 0, 0, 0);
    const int32_t c = qv_fn_TEXT_TY_RE_Node(p, 2, QV_RE_ALWAYS, 0, 0, 0);
    qv_write_word(p, a, QV_RE_NEXT, b);  // b does not point back
    qv_write_word(p, a, QV_RE_DOWN, c);  // c does not name its parent
    qv_write_word(p, b, QV_RE_UP, c);
    qv_fn_TEXT_TY_RE_DebugSubtree(p, pattern, 0, a, 0);
    EXPECT_EQ(printed(),
              "[0] START\n"
              "*** broken down/up ***\n"
              "  [2] ALWAYS\n"
              "*** broken next/previous ***\n"
              "*** broken up matching ***\n"
              "[1] END\n");
}

// Level 1 narrates compilation and search; the greedy + shows as max=30000, and the match is
// reported as (1,4), its start and one past its end.
TEST_F(RegexTest, ASearchNarratesItsMatchesAndGroups) {
    qv_fn_TEXT_TY_RE_SetTrace(p, 1);
    EXPECT_EQ(qv_read_variable(p, qv_var::regex_trace_level), 1);
    const int32_t subject = text("abbbc");
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("(b+)"), 0, 0, 0), 1);
    const std::string out = printed();
    EXPECT_TRUE(contains(out, "Compiled pattern:\nPattern: (b+)\n  [0] EXP= V0\n")) << out;
    EXPECT_TRUE(contains(out, "(compiled to 4 packets)\n")) << out;
    EXPECT_TRUE(contains(out, "Matching at 0: [0] EXP= V0: -1, -1, -1\n")) << out;
    EXPECT_TRUE(contains(out, "Trying quantifier from 1: [3] QUANTIFIER min=1 max=30000 (greedy)")) << out;
    EXPECT_TRUE(contains(out, "Successful quant reps 3: [3]")) << out;
    EXPECT_TRUE(contains(out, " Rewind impossible\n")) << out;
    EXPECT_TRUE(contains(out, " *** Match 1 found (1,4): bbb ***\n")) << out;
    EXPECT_TRUE(contains(out,
                         "2 collecting subexps\n"
                         "Subexp 0 = [1,4] = bbb\n"
                         "Subexp 1 = [1,4] = bbb\n"))
        << out;
    // PrintNoRewinds prints regex_rewinds as a bare number, with no newline.
    qv_write_variable(p, qv_var::regex_rewinds, 42);
    qv_fn_TEXT_TY_RE_PrintNoRewinds(p);
    EXPECT_EQ(printed(), "42");
}

// The lookbehind's width shows as -1 in the compiled display and as 2 once the search has measured
// it; comparing the two positions proves which came first.
TEST_F(RegexTest, LookbehindWidthsAreMeasuredAfterTheCompiledPatternIsShown) {
    qv_fn_TEXT_TY_RE_SetTrace(p, 1);
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, text("abc"), text("(?<=ab)c"), 0, 0, 0), 1);
    const std::string out = printed();
    const size_t compiled = out.find("(?<=...) lookbehind of width -1");
    const size_t searched = out.find("(?<=...) lookbehind of width 2");
    EXPECT_NE(compiled, std::string::npos) << out;
    EXPECT_NE(searched, std::string::npos) << out;
    EXPECT_LT(compiled, searched);
    EXPECT_TRUE(contains(out, " *** Match 1 found (2,3): c ***\n")) << out;
}

TEST_F(RegexTest, RewindsAndEmptyMatchesAreNarrated) {
    qv_fn_TEXT_TY_RE_SetTrace(p, 1);
    // On "abc" the first choice a works with width 1, the following c then fails on b, and the
    // search rewinds to the disjunction to try ab.
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, text("abc"), text("(a|ab)c"), 1, 0, 0), 1);
    std::string out = printed();
    EXPECT_TRUE(contains(out, "Trying disjunction from 0: ")) << out;
    EXPECT_TRUE(contains(out, "Choice worked with width 1: [3] CHOICE no 1")) << out;
    EXPECT_TRUE(contains(out, "Grounds for rewind at: [7] DISJUNCTION of 2 choices")) << out;
    EXPECT_TRUE(contains(out, " [0,3] rewinding to 0 at [1] SUBEXP = V1")) << out;
    // x* on "ab" counts three empty matches, at 0, 1 and 2, the last printed as <empty>.
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, text("ab"), text("x*"), 1, 0, 0), 3);
    out = printed();
    EXPECT_TRUE(contains(out, " *** Match 3 found (2,2): <empty> ***\n")) << out;
}

// Level 2 also narrates each compile step; the b extends the literal a, so "ab" compiles to two
// nodes.
TEST_F(RegexTest, CompilationStepsAreNarratedAtLevelTwo) {
    qv_fn_TEXT_TY_RE_SetTrace(p, 2);
    ASSERT_EQ(compile(text("ab")), 2);
    const std::string out = printed();
    EXPECT_TRUE(contains(out, "Attaching packet 3 to [0] EXP= V0\nPattern: ab\n  [0] EXP= V0\n")) << out;
    EXPECT_TRUE(contains(out, "Result:\nPattern: ab\n  [0] EXP= V0\n    [1] LITERAL a\n")) << out;
    EXPECT_TRUE(contains(out, "Extending literal by 98=b\n")) << out;
    EXPECT_TRUE(contains(out, "Compiled pattern:\nPattern: ab\n  [0] EXP= V0\n    [1] LITERAL ab\n")) << out;
}

// With tracing on, a search stops after its 100th match, so only the first 100 of 120 a's are
// replaced; with tracing off the remaining 20 are counted without output.
TEST_F(RegexTest, ATracedSearchStopsAfterAHundredMatches) {
    qv_fn_TEXT_TY_RE_SetTrace(p, 1);
    const int32_t subject = text(std::string(120, 'a'));
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("a"), text("b"), 0, 0), 100);
    EXPECT_TRUE(contains(printed(), " *** Match 100 found (99,100): a ***\n(Stopping after 100 matches.)\n"));
    EXPECT_EQ(str(subject), std::string(100, 'b') + std::string(20, 'a'));
    qv_fn_TEXT_TY_RE_SetTrace(p, 0);
    EXPECT_EQ(qv_fn_TEXT_TY_Replace_RE(p, 7, subject, text("a"), 1, 0, 0), 20);
    EXPECT_EQ(printed(), "");
}
