// Compilation of patterns: the node pool, the trees that constructs become, the
// second pass, the final check and every syntax error.
#include <string>
#include <vector>

#include "qv_names.h"
#include "qv_routines.h"
#include "regex_fixture.h"
#include "runtime/memory.h"
#include "values/regex_nodes.h"

// Node k of the 32-node pool lives at regex_nodes + 56 * k, that is 14 words of 4 bytes. Node
// writes words 0 to 10 and answers 0 for an index outside 0 to 31, writing nothing.
TEST(RegexNodePool, NodesAreMadeInPlaceAndOnlyInsideThePool) {
    qv_test_process p;
    // Filling node 3 with 77 shows which words Node leaves alone.
    for (int32_t w = 0; w < 14; ++w) qv_write_word(p, qv_addr::regex_nodes + 56 * 3, w, 77);
    const int32_t n = qv_fn_TEXT_TY_RE_Node(p, 3, QV_RE_QUANTIFIER, 1, 2, 3);
    EXPECT_EQ(n, qv_addr::regex_nodes + 3 * 56);
    // Word 0 holds the type, words 1 to 3 the three parameters, words 4 to 10 are set to -1, and
    // words 11 to 13 keep the 77.
    const std::vector<int32_t> expected = {-23, 1, 2, 3, -1, -1, -1, -1, -1, -1, -1, 77, 77, 77};
    for (int32_t w = 0; w < 14; ++w) EXPECT_EQ(qv_read_word(p, n, w), expected[size_t(w)]) << "word " << w;
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Node(p, 32, QV_RE_START, 0, 0, 0), 0);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Node(p, -1, QV_RE_START, 0, 0, 0), 0);
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_nodes, 0), 0);  // the word after the pool is untouched
    EXPECT_EQ(qv_fn_TEXT_TY_RE_NodeAddress(p, 31), qv_addr::regex_nodes + 31 * 56);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_NodeAddress(p, 32), -1);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_NodeAddress(p, -5), -1);
}

// The nodes are linked by hand: NEXT joins siblings and DOWN reaches the quantifier's body. The
// fixed width is 2 for the literal (positions 4 to 6), 1 for the digit, and 3 for {3} of a
// one-wide body, 6 in all.
TEST(RegexWidth, MeasuresFixedWidthsOfHandBuiltLists) {
    qv_test_process p;
    // 'ab' (a literal of two positions), a class node, then a quantifier {3} of one.
    const int32_t lit = qv_fn_TEXT_TY_RE_Node(p, 0, QV_RE_LITERAL, 4, 6, 0);
    const int32_t digit = qv_fn_TEXT_TY_RE_Node(p, 1, QV_RE_DIGIT, 0, 0, 0);
    const int32_t quant = qv_fn_TEXT_TY_RE_Node(p, 2, QV_RE_QUANTIFIER, 3, 3, 0);
    const int32_t body = qv_fn_TEXT_TY_RE_Node(p, 3, QV_RE_ANYTHING, 0, 0, 0);
    qv_write_word(p, lit, QV_RE_NEXT, digit);
    qv_write_word(p, digit, QV_RE_NEXT, quant);
    qv_write_word(p, quant, QV_RE_DOWN, body);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Width(p, lit, 0, 0), 6);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Width(p, lit, 1, 10), 12);
    // Raising the quantifier's maximum to 4 makes the width variable, so the answer is -1.
    qv_write_word(p, quant, QV_RE_PAR2, 4);
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Width(p, lit, 0, 0), -1);
    // With no list (-1), the third argument is returned unchanged.
    EXPECT_EQ(qv_fn_TEXT_TY_RE_Width(p, -1, 0, 5), 5);
}

namespace {

struct ShapeCase {
    const char* pattern;
    int32_t whole;
    const char* shape;
};

// Expected trees in the notation of RegexTest::shape. A quantifier splits a literal so that it
// applies to the last character only. 30000 is the maximum written for an unbounded repeat.
// SUB<0,…> is the whole match, and non-capturing subexpressions have -1 as their first parameter.
// whole = 1 wraps the pattern as START SUB<-1,3,0>(…) END.
const ShapeCase kShapes[] = {
    {"abc", 0, "SUB<0,0,0>('abc')"},
    {"abc*", 0, "SUB<0,0,0>('ab' Q<0,30000>('c'))"},
    {"a\\.b", 0, "SUB<0,0,0>('a' '.b')"},
    {"\\(", 0, "SUB<0,0,0>('(')"},
    {"ab(?#note)c", 0, "SUB<0,0,0>('ab' 'c')"},
    {"a|b|c", 0, "SUB<0,0,0>(OR<3>(C<1>('a') C<2>('b') C<3>('c')))"},
    {"a||b", 0, "SUB<0,0,0>(OR<2>(C<1>('a') C<2>(OR<2>(C<1> C<2>('b')))))"},
    {"(a|b)c", 0, "SUB<0,0,0>(SUB<1,0,0>(OR<2>(C<1>('a') C<2>('b'))) 'c')"},
    {"a|b", 1, "SUB<0,0,0>(START SUB<-1,3,0>(OR<2>(C<1>('a') C<2>('b'))) END)"},
    {"x+?y??", 0, "SUB<0,0,0>(Q<1,30000>?('x') Q<0,1>?('y'))"},
    {"x{a}", 0, "SUB<0,0,0>(Q<49,49>('x'))"},
    {"x{2,}", 0, "SUB<0,0,0>(Q<2,30000>('x'))"},
    {"x{,4}?", 0, "SUB<0,0,0>(Q<0,4>?('x'))"},
    {"x{,}", 0, "SUB<0,0,0>(Q<0,30000>('x'))"},
    {"x{}", 0, "SUB<0,0,0>(Q<0,0>('x'))"},
    {"[]a]", 0, "SUB<0,0,0>([]a])"},
    {"[^\\d-z]<x>", 0, "SUB<0,0,0>([^\\d-z] [x])"},
    {"[\\:alpha:]", 0, "SUB<0,0,0>([\\:alpha:])"},
    {"\\d+\\s\\w\\b.", 0, "SUB<0,0,0>(Q<1,30000>(\\d) \\s \\w \\b ANY)"},
    {"a(?i)*", 0, "SUB<0,0,0>('a' Q<0,30000>(SENS<1>))"},
    {"(?<i)a", 0, "SUB<0,0,0>(SENS<0> 'a')"},
    {"(?i:a)(?-i:b)", 0, "SUB<0,0,0>(SUB<-1,3,2>('a') SUB<-1,3,1>('b'))"},
    {"()", 0, "SUB<0,0,0>(SUB<1,0,0>(ALWAYS))"},
    {"(?-=ab)(?<=a{3})(?!x)", 0, "SUB<0,0,0>(SUB<-1,1,2>('ab') SUB<-1,1,3>(Q<3,3>('a')) SUB<-1,2,0>('x'))"},
    {"(?<=(?(1)ab|cd))", 0, "SUB<0,0,0>(SUB<-1,1,2>(IF<1>(COND<1> THEN('ab') ELSE('cd'))))"},
    {"(?(?=x)a|b)", 0, "SUB<0,0,0>(IF<0>(COND<0>(SUB<-1,1,0>('x')) THEN('a') ELSE('b')))"},
    {"(?(1)a)", 0, "SUB<0,0,0>(IF<1>(COND<1> THEN('a')))"},
    {"(?(?!x)ab)", 0, "SUB<0,0,0>(IF<0>(COND<0>(SUB<-1,2,0>('x')) THEN('ab')))"},
    {"(a)\\1", 0, "SUB<0,0,0>(SUB<1,0,0>('a') \\1)"},
    {"(?>a*)", 0, "SUB<0,0,0>(SUB<-1,4,0>(Q<0,30000>('a')))"},
};

}  // namespace

// On success, compile returns the number of nodes used, which is at most 32. Error results are
// values above 1000, so this range check tells the two apart.
TEST_F(RegexTest, ConstructsCompileToTheirTrees) {
    for (const ShapeCase& c : kShapes) {
        const int32_t pattern = text(c.pattern);
        const int32_t r = compile(pattern, c.whole);
        EXPECT_GE(r, 1) << c.pattern;
        EXPECT_LE(r, 32) << c.pattern;
        EXPECT_EQ(shape(pattern), c.shape) << c.pattern;
    }
}

// An empty text and a null pattern (0) both become one NEVER node and leave the group count in
// word 10 as it was.
TEST_F(RegexTest, EmptyPatternIsOneNeverNodeAndLeavesTheGroupTable) {
    qv_write_word(p, qv_addr::regex_match_nodes, 10, 3);
    EXPECT_EQ(compile(text("")), 1);
    EXPECT_EQ(compile(0), 1);
    EXPECT_EQ(qv_read_word(p, node(0), QV_RE_TYPE), QV_RE_NEVER);
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_nodes, 10), 3);
}

// "(a)(b)" takes five nodes: the root SUB, a SUB and a literal for each group. Words 0 to 2 of the
// group table point at the three SUB nodes (node(0), node(1), node(3)), and word 10 counts them,
// group 0 included.
TEST_F(RegexTest, CompilationCountsPacketsAndRecordsGroups) {
    EXPECT_EQ(compile(text("(a)(b)")), 5);
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_nodes, 0), node(0));
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_nodes, 1), node(1));
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_nodes, 2), node(3));
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_nodes, 10), 3);
    EXPECT_EQ(compile(text("a|b")), 6);  // the DISJUNCTION is the sixth
}

// CHR_CompileTree takes the search text literally, so characters such as . | ( stay inside one
// literal. whole adds the START/END wrapping, and the group count is not touched.
TEST_F(RegexTest, PlainSearchTextsCompileToOneLiteral) {
    qv_write_word(p, qv_addr::regex_match_nodes, 10, 4);
    const int32_t search = text("a.c|(");
    EXPECT_EQ(qv_fn_TEXT_TY_CHR_CompileTree(p, search, 0), 1);
    EXPECT_EQ(shape(search), "SUB<0,0,0>('a.c|(')");
    EXPECT_EQ(qv_fn_TEXT_TY_CHR_CompileTree(p, search, 1), 1);
    EXPECT_EQ(shape(search), "SUB<0,0,0>(START SUB<-1,3,0>('a.c|(') END)");
    EXPECT_EQ(qv_fn_TEXT_TY_CHR_CompileTree(p, 0, 0), 1);
    EXPECT_EQ(qv_read_word(p, node(1), QV_RE_PAR2), 0);
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_nodes, 10), 4);
}

namespace {

struct ErrorCase {
    std::string pattern;
    int32_t whole;
    int32_t error;
};

// repeat builds the long patterns used to overflow nesting limits and the node pool.
std::string repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace

// Each "a+" uses two nodes, a quantifier and a literal, so with the root SUB the pool's 32 nodes
// run out after about 15 of them. The error returned depends on which construct was being built
// when space ran out.
TEST_F(RegexTest, SyntaxErrorsAreReturnedAsTheirTexts) {
    const std::vector<ErrorCase> cases = {
        {"ab\\", 0, 1015},
        {"\\q", 0, 1016},
        {"a(?#note", 0, 1017},
        {repeat("(?(1)", 21), 0, 1018},
        {"(?x)", 0, 1019},
        {"(?i-)", 0, 1019},
        {"(?", 0, 1019},
        {repeat("(?:", 21), 0, 1020},
        {repeat("(?=", 20) + "(", 0, 1020},
        {"a)", 0, 1021},
        {"{2}", 0, 1023},
        {"(|{2})", 0, 1023},
        {"x{1,2,3}", 0, 1024},
        {"x{2", 0, 1026},
        {"x{2,1}", 0, 1027},
        {"[ab", 0, 1028},
        {"[]", 0, 1028},
        {"[^]", 0, 1028},
        {"<>", 0, 1028},
        {"[a\\]", 0, 1028},
        {"[:alpha:]", 0, 1029},
        {"*a", 0, 1030},
        {"a**", 0, 1030},
        {"(*)", 0, 1030},
        {"a|*", 0, 1030},
        {"^*", 0, 1030},
        {"+a", 0, 1031},
        {"?a", 0, 1032},
        {"a???", 0, 1032},
        {"(a", 0, 1035},
        {"[\\q]", 0, 1037},
        {"[\\b]", 0, 1037},
        {"[z-a]", 0, 1038},
        {"(?(1)a|b|c)", 0, 1039},
        {"(?(a)b)", 0, 1043},
        {"(?(?:a)b|c)", 0, 1043},
        {"\\1", 0, 1046},
        {"(a)\\2", 0, 1046},
        {"(?<=a|bc)", 0, 1047},
        {"(?<=a*)", 0, 1047},
        {"(?<!(?(1)ab|c))", 0, 1047},
        {"(?<=\\1)(a)", 0, 1047},
        // The pool of 32 nodes.
        {repeat("a+", 16) + "b", 0, 1033},
        {repeat("a+", 15) + "|", 0, 1034},
        {repeat("a+", 15) + "()", 0, 1022},
        {repeat("a+", 15), 1, 1036},
        {repeat("a+", 14) + "|b", 0, 1045},
        {repeat("a+", 14) + "(?(1)b)", 0, 1042},
        {repeat("a+", 14) + "(?(1)b+)", 0, 1041},
        {repeat("a+", 13) + "(?(1)b|c)", 0, 1040},
        // A tenth capturing group has no room in the group table.
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", 0, 1014},
    };
    for (const ErrorCase& c : cases) EXPECT_EQ(compile(text(c.pattern), c.whole), c.error) << c.pattern;
}

// Nine groups plus group 0 make a count of 10. A failing tenth group leaves both the count and the
// match texts as they were, and groups that do not capture are not counted.
TEST_F(RegexTest, NineGroupsFitAndATenthLeavesTheTablesIntact) {
    qv_write_word(p, qv_addr::regex_match_texts, 0, 1234);
    EXPECT_LE(compile(text("(a)(b)(c)(d)(e)(f)(g)(h)(i)")), 32);
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_nodes, 10), 10);
    EXPECT_EQ(compile(text("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)")), 1014);
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_nodes, 10), 10);
    EXPECT_EQ(qv_read_word(p, qv_addr::regex_match_texts, 0), 1234);
    EXPECT_LE(compile(text("(?:a)(?=b)(c)(d)(e)(f)(g)(h)(i)(j)(k)")), 32);  // only capturing groups count
}

TEST_F(RegexTest, RangeSyntaxIsCheckedItemByItem) {
    // A hyphen at the end of a range is taken literally, so "q-" is accepted.
    EXPECT_EQ(qv_fn_TEXT_TY_RE_RangeSyntaxCorrect(p, text("a-z\\d-zq-"), 0, 9), 0);
    // An escaped item is compared by its letter: d is above the backslash.
    EXPECT_EQ(qv_fn_TEXT_TY_RE_RangeSyntaxCorrect(p, text("\\d-\\w"), 0, 5), 1038);
    const int32_t backwards = text("\\z-a");
    EXPECT_EQ(qv_fn_TEXT_TY_RE_RangeSyntaxCorrect(p, backwards, 1, 4), 1038);  // z-a
    EXPECT_EQ(qv_fn_TEXT_TY_RE_RangeSyntaxCorrect(p, backwards, 0, 4), 1037);  // \z
    EXPECT_EQ(qv_fn_TEXT_TY_RE_RangeSyntaxCorrect(p, text("\\"), 0, 1), 0);    // a lone backslash
}
