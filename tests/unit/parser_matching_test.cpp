// The match list, the multiple-object list, best guesses, the dictionary look-up
// by text, the parser's response routines and texts, the take-all exclusions and
// the object-name parsers.
#include <gtest/gtest.h>

#include "qv_names.h"
#include "parser/parser_support.h"
#include "qv_routines.h"
#include "rules/rule_kit.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "test_support.h"
#include "qv_responses.h"

namespace {

using namespace qv_parse;

// Fixture over one test process: its helpers write the parser's lists and variables straight into
// process memory, so each test can set up parser state without running a command.
struct parser_test : ::testing::Test {
    qv_test_process p;
    int32_t v(int32_t n) { return qv_read_variable(p, n); }
    void set(int32_t n, int32_t x) { qv_write_variable(p, n, x); }
    // Word 0 of the multiple-object list is its count and the objects start at word 1, so multi(0)
    // is the length and multi(1) the first object.
    int32_t multi(int32_t i) { return qv_read_word(p, qv_addr::multiple_object_list, i); }
    void set_multi(std::initializer_list<int32_t> objects) {
        int32_t n = 0;
        // Objects go to words 1..n and the count is written last. set_multi({50, 51}) writes 50 at
        // word 1, 51 at word 2 and then 2 at word 0, while an empty list only writes a count of 0.
        for (int32_t o : objects) qv_write_word(p, qv_addr::multiple_object_list, ++n, o);
        qv_write_word(p, qv_addr::multiple_object_list, 0, n);
    }
    // The match list is two parallel arrays indexed from 0, with its count kept in the match_count
    // variable, not in the arrays. {{50, 10}, {51, 30}} puts 50 and 10 at index 0, 51 and 30 at
    // index 1, and sets the count to 2.
    void set_matches(std::initializer_list<std::pair<int32_t, int32_t>> entries) {
        int32_t n = 0;
        for (auto [o, points] : entries) {
            qv_write_word(p, qv_addr::match_objects, n, o);
            qv_write_word(p, qv_addr::match_points, n, points);
            ++n;
        }
        set(qv_var::match_count, n);
    }
    // The first object (from 42) with either/or property `prop` set.
    int32_t object_with(int32_t prop) {
        for (int32_t o = 42; o < QV_OBJECT_SLOTS; ++o)
            if (qv_kit::flag(p, o, prop)) return o;
        // 0 means no object has the property; callers assert against it before using the result.
        return 0;
    }
    // True when every entry of the dictionary carries the entry mark and a word.
    bool dictionary_complete() {
        // Entries are 16 bytes apart, with the mark at byte 4 and the first letter at byte 5, so
        // entry 2 is checked at dictionary+36 and dictionary+37.
        for (int32_t i = 0; i < QV_DICTIONARY_ENTRIES; ++i)
            if (qv_read_byte(p, qv_addr::dictionary + 4 + 16 * i) != 0x60 ||
                qv_read_byte(p, qv_addr::dictionary + 5 + 16 * i) == 0)
                return false;
        return true;
    }
    // Fills the command's word table with the dictionary words of `texts`; false
    // when the dictionary lacks one of them.
    bool set_command(std::initializer_list<const char*> texts) {
        int32_t n = 0;
        int32_t offset = 4;
        // Each word takes three table words at 3n-2, 3n-1 and 3n: the dictionary word, the text
        // length and the text offset. Offsets start at 4 and advance by the length plus one
        // separating space, so {"car", "door"} places car at offset 4 and door at 8.
        for (const char* t : texts) {
            const int32_t w = dict_word(p, t);
            // dict_word gives a negative value for text it cannot find, and that stops the setup
            // before a partial table is written.
            if (w < 0 || !dictionary_complete()) return false;
            ++n;
            const int32_t length = static_cast<int32_t>(std::string(t).size());
            qv_write_word(p, qv_addr::command_words, 3 * n - 2, w);
            qv_write_word(p, qv_addr::command_words, 3 * n - 1, length);
            qv_write_word(p, qv_addr::command_words, 3 * n, offset);
            offset += length + 1;
        }
        qv_write_word(p, qv_addr::command_words, 0, n);
        set(qv_var::word_count, n);
        set(qv_var::word_cursor, 1);
        return true;
    }
};

TEST_F(parser_test, DictionaryWordsAreFoundByTheirText) {
    EXPECT_EQ(dict_word(p, "comma,"), qv_word::comma);
    EXPECT_EQ(dict_word(p, "then"), qv_word::then);
    // Of the two entries "photograp" the first, the verb word, is found.
    EXPECT_EQ(dict_word(p, "photograph"), 119512);
    EXPECT_EQ(dict_word(p, "all"), 112680);
    // Text with no entry gives -2, not an entry.
    EXPECT_EQ(dict_word(p, "qqqqq"), -2);
}

TEST_F(parser_test, MakeMatchKeepsOnlyTheLongestMatchesOnce) {
    set(qv_var::match_length, 0);
    set(qv_var::match_count, 0);
    qv_fn_MakeMatch(p, 50, 1);
    qv_fn_MakeMatch(p, 51, 1);
    // A repeated object at the current length is not added again, which leaves 50 and 51.
    qv_fn_MakeMatch(p, 50, 1);
    EXPECT_EQ(v(qv_var::match_count), 2);
    // A longer match empties the list, keeps only 52 and raises match_length to 2. The later
    // length-1 match of 53 is then ignored.
    qv_fn_MakeMatch(p, 52, 2);
    qv_fn_MakeMatch(p, 53, 1);
    EXPECT_EQ(v(qv_var::match_count), 1);
    EXPECT_EQ(v(qv_var::match_length), 2);
    EXPECT_EQ(match_object(p, 0), 52);
    // The list holds at most 100 objects.
    for (int32_t o = 1; o <= 120; ++o) qv_fn_MakeMatch(p, o, 2);
    EXPECT_EQ(v(qv_var::match_count), 100);
}

TEST_F(parser_test, MultipleObjectListAddsSubtractsAndOverflows) {
    set_multi({});
    qv_fn_MultiAdd(p, 50);
    qv_fn_MultiAdd(p, 51);
    // MultiAdd skips an object already in the list, so the four calls leave three entries.
    qv_fn_MultiAdd(p, 50);
    qv_fn_MultiAdd(p, 52);
    EXPECT_EQ(multi(0), 3);
    // MultiSub gives 0 when it removes the object and shifts later entries down, so 52 moves from
    // word 3 to word 2. A second removal of the absent 51 gives 10.
    EXPECT_EQ(qv_fn_MultiSub(p, 51), 0);
    EXPECT_EQ(multi(0), 2);
    EXPECT_EQ(multi(1), 50);
    EXPECT_EQ(multi(2), 52);
    EXPECT_EQ(qv_fn_MultiSub(p, 51), 10);
    set(qv_var::multiple_object_overflow, 0);
    // Duplicates of 50 and 52 are skipped, the list stops growing at 99 entries, and the overflow
    // flag is set to 1.
    for (int32_t o = 1; o <= 120; ++o) qv_fn_MultiAdd(p, o);
    EXPECT_EQ(multi(0), 99);
    EXPECT_EQ(v(qv_var::multiple_object_overflow), 1);
}

TEST_F(parser_test, ReviseMultiKeepsWhatTheTokenAllows) {
    using qv_obj::north, qv_obj::northeast, qv_obj::compass, qv_obj::yourself;
    qv_move(p, north, compass);
    qv_move(p, northeast, compass);
    // Moving yourself out of the compass makes it the one entry that the inside token drops.
    qv_move(p, yourself, qv_obj::parking_lot);
    set(qv_var::multiple_token_kind, kTokenMultiinside);
    set_multi({north, yourself, northeast});
    // With the inside token kind, only objects inside the given container stay: north and
    // northeast remain and northeast shifts to word 2.
    EXPECT_EQ(qv_fn_ReviseMulti(p, compass), 0);
    EXPECT_EQ(multi(0), 2);
    EXPECT_EQ(multi(2), northeast);
    set(qv_var::multiple_token_kind, kTokenMultiexcept);
    set_multi({north, northeast});
    // With the except token kind, the given object itself is removed. Emptying the list, as with
    // the lone northeast below, returns kErrorNothingToDo.
    EXPECT_EQ(qv_fn_ReviseMulti(p, north), 0);
    EXPECT_EQ(multi(0), 1);
    EXPECT_EQ(multi(1), northeast);
    set_multi({northeast});
    EXPECT_EQ(qv_fn_ReviseMulti(p, northeast), kErrorNothingToDo);
}

TEST_F(parser_test, BestGuessesTakeTheHighestScores) {
    set_matches({{50, 10}, {51, 30}, {52, 30}});
    // A tie at the top score (51 and 52 both have 30) gives -1 because there is no single best.
    EXPECT_EQ(qv_fn_SingleBestGuess(p), -1);
    // Each BestGuess call returns the highest remaining score and uses it up. Ties come out in
    // list order, and -1 is returned once all are taken.
    EXPECT_EQ(qv_fn_BestGuess(p), 51);
    EXPECT_EQ(qv_fn_BestGuess(p), 52);
    EXPECT_EQ(qv_fn_BestGuess(p), 50);
    EXPECT_EQ(qv_fn_BestGuess(p), -1);
    set_matches({{50, 10}, {51, 31}, {52, 30}});
    EXPECT_EQ(qv_fn_SingleBestGuess(p), 51);
}

TEST_F(parser_test, SwapMatchesExchangesTheListWithItsCopy) {
    set_matches({{50, 0}, {51, 0}, {52, 0}});
    // The swap copy, unlike the match arrays, keeps its count in word 0 and its objects from word
    // 1.
    qv_write_word(p, qv_addr::match_objects_swap, 0, 1);
    qv_write_word(p, qv_addr::match_objects_swap, 1, 60);
    qv_fn_COBJ__SwapMatches(p);
    EXPECT_EQ(v(qv_var::match_count), 1);
    EXPECT_EQ(match_object(p, 0), 60);
    // After the swap the old three matches sit in the copy, with count 3 in word 0 and 52 in word
    // 3.
    EXPECT_EQ(qv_read_word(p, qv_addr::match_objects_swap, 0), 3);
    EXPECT_EQ(qv_read_word(p, qv_addr::match_objects_swap, 3), 52);
}

TEST_F(parser_test, ResponseRoutinesGiveTheirValues) {
    // Small letters give the value unsaid; other letters give 0.
    EXPECT_EQ(qv_fn_PARSER_CLARIF_INTERNAL_RM(p, 'a', 0, 0), qv_response::PARSER_CLARIF_INTERNAL_R_A);
    EXPECT_EQ(qv_fn_PARSER_CLARIF_INTERNAL_RM(p, 'h', 0, 0), qv_response::PARSER_CLARIF_INTERNAL_R_H);
    EXPECT_EQ(qv_fn_PARSER_CLARIF_INTERNAL_RM(p, 'i', 0, 0), 0);
    EXPECT_EQ(qv_fn_PARSER_N_ERROR_INTERNAL_RM(p, 'f', 0, 0), qv_response::PARSER_N_ERROR_INTERNAL_R_F);
    // Each value is [97, the wrapper that issues the response].
    EXPECT_EQ(qv_read_word(p, 21748, 1), qv_id_parser_clarification_internal_rule_response_a);
    EXPECT_EQ(qv_read_word(p, 21652, 1), qv_id_parser_nothing_error_internal_rule_response_f);
}

TEST_F(parser_test, LiteralResponseTextsAndTheirSourceForms) {
    qv_capture_story_text(p);
    qv_fn_parser_clarification_internal_rule_response_c_text(p);
    EXPECT_EQ(qv_take_story_text(), "Sorry, you can only have one item here. Which exactly?");
    // Printing a response text also sets paragraph_printed to 1.
    EXPECT_EQ(v(qv_var::paragraph_printed), 1);
    qv_fn_parser_clarification_internal_rule_response_h_text(p);
    EXPECT_EQ(qv_take_story_text(), " or ");
    set(qv_var::response_source_mode, 1);
    qv_fn_parser_nothing_error_internal_rule_response_a_text(p);
    EXPECT_EQ(qv_take_story_text(), "\"Nothing to do!\"");
    qv_fn_parser_nothing_error_internal_rule_response_f_text(p);
    EXPECT_EQ(qv_take_story_text(), "\"[The noun] [are] empty.\"");
}

TEST_F(parser_test, TakeAllLeavesOutScenery) {
    const int32_t scenery = object_with(qv_prop::scenery);
    ASSERT_NE(scenery, 0);
    set(qv_var::player, qv_obj::yourself);
    set(qv_var::actor, qv_obj::yourself);
    set(qv_var::rulebook_parameter, scenery);
    set(qv_var::current_action, qv_action::dropping);
    // While dropping, the rule does not apply and returns 0.
    EXPECT_EQ(qv_fn_exclude_scenery_from_take_all_rule(p), 0);
    set(qv_var::current_action, qv_action::taking);
    // While taking the scenery parameter, the rule returns 1 and leaves a latest-rule result whose
    // word 2 is the it_does_not text.
    EXPECT_EQ(qv_fn_exclude_scenery_from_take_all_rule(p), 1);
    EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 0), 2);
    EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 2), qv_text::it_does_not);
    set(qv_var::actor, 0);
    // With no actor the rule does not apply, even while taking.
    EXPECT_EQ(qv_fn_exclude_scenery_from_take_all_rule(p), 0);
}

TEST_F(parser_test, CreaturesAreAnimateOrTalkTargetsWhileTalking) {
    const int32_t animate = object_with(qv_prop::animate);
    ASSERT_NE(animate, 0);
    EXPECT_EQ(qv_fn_CreatureTest(p, animate), 1);
    EXPECT_EQ(qv_fn_CreatureTest(p, qv_obj::north), 0);
}

// The name parsers read words through the word readers of the command.
struct name_parser_case {
    int32_t object;
    int32_t routine;
    std::initializer_list<const char*> words;
    int32_t expected;
};

TEST_F(parser_test, NameParsersCountTheirWordsAndPhrases) {
    const name_parser_case cases[] = {
        // a phrase whose first word is a name word
        {qv_obj::first_map, qv_id_first_map_name_parser, {"first", "photo"}, 2},
        {qv_obj::trash_can, qv_id_trash_can_name_parser, {"trash", "garbage", "can"}, 3},
        {qv_obj::car, qv_id_car_name_parser, {"car", "door"}, 2},
        {qv_obj::mud_puddle, qv_id_mud_puddle_name_parser, {"footprint"}, -1},  // until the puddle is counted
    };
    for (const auto& c : cases) {
        // A word missing from the dictionary stops the test, so the parser never reads an
        // incomplete word table.
        ASSERT_TRUE(set_command(c.words)) << "words of object " << c.object;
        set(qv_var::name_parse_mode, -1);
        int32_t result = 0;
        // qv_run_captured runs the call while capturing output and the exit code. An exit code of
        // -1 means the run did not stop.
        const qv_captured_run run = qv_run_captured(p, [&] { result = qv_mcall_0(p, c.object, qv_prop::parse_name); });
        ASSERT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(qv_read_prop_value(p, c.object, qv_prop::parse_name), c.routine);
        EXPECT_EQ(result, c.expected) << c.object;
        // The cursor moves past the words the parser accepted, so three words give cursor 4, while
        // a result of -1 leaves it at 1.
        EXPECT_EQ(v(qv_var::word_cursor), 1 + (c.expected > 0 ? c.expected : 0));
    }
}

TEST_F(parser_test, NameParsersDecideNothingInTheSameTest) {
    set(qv_var::name_parse_mode, 4099);
    set(qv_var::word_cursor, 3);
    set(qv_var::parser_trace_level, 3);
    qv_capture_story_text(p);
    // In this mode each parser only traces "Parse_name called", returns 0 and leaves the cursor at
    // 3.
    EXPECT_EQ(qv_fn_plain_name_parser(p), 0);
    EXPECT_EQ(qv_fn_first_map_name_parser(p), 0);
    EXPECT_EQ(qv_take_story_text(), "Parse_name called\nParse_name called\n");
    EXPECT_EQ(v(qv_var::word_cursor), 3);
}

// A grammar line laid out in the line arrays: tokens 0 and 1 are a group of
// alternative prepositions, token 2 ends the line. The token addresses point at
// scratch bytes of the grammar-line area that carry the flags.
struct preposition_line {
    // The two token addresses are 8 bytes apart in the grammar-line area. kIn and kInto are the
    // word values the tokens match.
    static constexpr int32_t kFirst = qv_addr::grammar_lines;
    static constexpr int32_t kSecond = qv_addr::grammar_lines + 8;
    static constexpr int32_t kIn = 1000;
    static constexpr int32_t kInto = 2000;
    static void lay_out(qv_process* proc, int32_t first_flags) {
        // Only the first token's flag byte changes between layouts. 0x20 joins it with the next
        // token as a group, as the tests show.
        qv_write_byte(proc, kFirst, first_flags);
        qv_write_byte(proc, kSecond, 0x10);
        const int32_t data[3] = {kIn, kInto, 0};
        // The third token's address, kEndOfLine, ends the line after the group.
        const int32_t addresses[3] = {kFirst, kSecond, kEndOfLine};
        for (int32_t i = 0; i < 3; ++i) {
            qv_write_word(proc, qv_addr::line_token_types, i, 2);
            qv_write_word(proc, qv_addr::line_token_data, i, data[i]);
            qv_write_word(proc, qv_addr::line_token_addresses, i, addresses[i]);
        }
    }
};

TEST_F(parser_test, PrepositionChainsFindAlternatives) {
    preposition_line::lay_out(p, 0x20);
    // PrepositionChain starts at token 0 and returns the word when any alternative of the group
    // matches it. A word matching none, like 3000, gives -1.
    EXPECT_EQ(qv_fn_PrepositionChain(p, preposition_line::kIn, 0), preposition_line::kIn);
    EXPECT_EQ(qv_fn_PrepositionChain(p, preposition_line::kInto, 0), preposition_line::kInto);
    EXPECT_EQ(qv_fn_PrepositionChain(p, 3000, 0), -1);
    // Without the group flag the first token stands alone.
    preposition_line::lay_out(p, 0);
    EXPECT_EQ(qv_fn_PrepositionChain(p, preposition_line::kInto, 0), -1);
}

TEST_F(parser_test, AMissingPrepositionStartsOneInference) {
    preposition_line::lay_out(p, 0x20);
    set(qv_var::word_count, 1);
    set(qv_var::word_cursor, 2);
    set(qv_var::inferred_from_token, 0);
    set(qv_var::nouns_parsed, 0);
    set(qv_var::line_value_tokens, 1);
    set(qv_var::token_index, 2);
    // The missing preposition is inferred. The current token index 2 is recorded with the token
    // address, and the token value becomes kReparse plus the preposition's word.
    EXPECT_EQ(qv_fn_ParseToken(p, 2, preposition_line::kIn, 1, preposition_line::kFirst), 0);
    EXPECT_EQ(v(qv_var::inferred_from_token), 2);
    EXPECT_EQ(v(qv_var::inferred_token_address), preposition_line::kFirst);
    EXPECT_EQ(qv_read_word(p, qv_addr::token_values, 2), kReparse + preposition_line::kIn);
    // A second missing preposition does not restart it.
    set(qv_var::token_index, 3);
    EXPECT_EQ(qv_fn_ParseToken(p, 2, preposition_line::kInto, 1, preposition_line::kFirst), 0);
    EXPECT_EQ(v(qv_var::inferred_from_token), 2);
    // A later alternative of a group passes without reading a word.
    EXPECT_EQ(qv_fn_ParseToken(p, 2, preposition_line::kInto, 1, preposition_line::kSecond), 0);
    // With every value already parsed and no inference running, the line fails.
    set(qv_var::inferred_from_token, 0);
    set(qv_var::nouns_parsed, 1);
    EXPECT_EQ(qv_fn_ParseToken(p, 2, preposition_line::kIn, 1, preposition_line::kFirst), -1);
    // Parse depth is back at 0 once ParseToken has returned.
    EXPECT_EQ(v(qv_var::parse_token_depth), 0);
}

}  // namespace
