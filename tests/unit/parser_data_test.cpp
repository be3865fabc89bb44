// The dictionary and the command grammar of the real image: typed words reach
// their verbs, and each verb's grammar lines name the actions the story's
// commands lead to, in the order the parser tries them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/parser_support.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "qv_names.h"
#include "test_support.h"

namespace {

using namespace qv_parse;

// Fixture for the tests below. It owns one process `p` loaded with the real image, and its helpers
// read the dictionary and the grammar through the story's own routines, not by parsing the tables
// themselves.
struct grammar_data_test : ::testing::Test {
    qv_test_process p;
    // Returns -1 when the word is not found (address not above zero) or when its flag byte at
    // offset 11 lacks kFlagVerb. Callers can then assert on the result instead of handing a
    // non-verb entry to DictionaryWordToVerbNum.
    int32_t verb_of(const char* word) {
        const int32_t w = dict_word(p, word);
        if (w <= 0 || (qv_read_byte(p, w + 11) & kFlagVerb) == 0) return -1;
        return qv_fn_DictionaryWordToVerbNum(p, w);
    }
    // One unpacked grammar line: its action, whether its two values are reversed, and its token
    // types in order, without the end marker.
    struct line {
        int32_t action;
        bool reversed;
        std::vector<int32_t> types;
    };
    // Returns the verb's lines in table order, which is the order the parser tries them.
    std::vector<line> lines_of(int32_t verb) {
        std::vector<line> out;
        const int32_t g = qv_fn_VM_CommandTableAddress(p, verb);
        // The command table starts with a one-byte line count, and the packed lines follow it.
        const int32_t n = qv_read_byte(p, g);
        int32_t a = g + 1;
        for (int32_t i = 0; i < n; ++i) {
            // UnpackGrammarLine returns the address just past the line it unpacked, so `a` walks
            // from line to line.
            a = qv_fn_UnpackGrammarLine(p, a);
            // The action and reversed flag are read from the variables that the unpack has just
            // set.
            line l{qv_read_variable(p, qv_var::line_action), qv_read_variable(p, qv_var::line_reversed) != 0, {}};
            for (int32_t k = 0; qv_read_word(p, qv_addr::line_token_types, k) != 1 ||
                                qv_read_word(p, qv_addr::line_token_data, k) != 15;
                 ++k)
                l.types.push_back(qv_read_word(p, qv_addr::line_token_types, k));
            out.push_back(l);
        }
        return out;
    }
};

// Scans the whole dictionary, then every verb's grammar, and checks the counts against the image's
// constants.
TEST_F(grammar_data_test, EveryVerbWordLeadsToItsVerbAndEveryVerbHasItsLines) {
    int verb_words = 0;
    for (int32_t i = 0; i < QV_DICTIONARY_ENTRIES; ++i) {
        // Entries are 16 bytes each and start after a 4-byte header. Byte 11 holds the word's
        // flags.
        const int32_t e = qv_addr::dictionary + 4 + 16 * i;
        if ((qv_read_byte(p, e + 11) & kFlagVerb) == 0) continue;
        ++verb_words;
        const int32_t v = qv_fn_DictionaryWordToVerbNum(p, e);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, QV_VERB_COUNT);
        // The meta flag must agree with the verb number, so the meta verbs take every number from
        // QV_FIRST_META_VERB up.
        EXPECT_EQ((qv_read_byte(p, e + 11) & kFlagMeta) != 0, v >= QV_FIRST_META_VERB) << "entry " << i;
    }
    EXPECT_EQ(verb_words, QV_VERB_WORDS);
    // `reversed` counts lines by adding the bool as 0 or 1.
    int lines = 0, reversed = 0;
    for (int32_t v = 0; v < QV_VERB_COUNT; ++v)
        for (const line& l : lines_of(v)) {
            ++lines;
            reversed += l.reversed;
        }
    EXPECT_EQ(lines, QV_GRAMMAR_LINES);
    EXPECT_EQ(reversed, QV_REVERSED_GRAMMAR_LINES);
}

// A stated address of 0 only asks that the word exists. The entry checked after the loop, 119528,
// is the one 16 bytes after "photographer's" at 119512.
TEST_F(grammar_data_test, StatedWordsLieAtTheirAddresses) {
    const struct {
        const char* text;
        int32_t address;
    } cases[] = {{"it", 117512},   {"undo", 123368},    {"y", 124152},
                 {"me", 118344},   {"all", 112680},     {"get", 116456},
                 {"up", 123528},   {"quarter", 119992}, {"photographer's", 119512},
                 {"twenty-one", 0}};
    for (const auto& c : cases) {
        const int32_t w = dict_word(p, c.text);
        // "photographer's" matches the entry at 119512, which the check after the loop tells apart
        // from the entry that follows it.
        if (c.address)
            EXPECT_EQ(w, c.address) << c.text;
        else
            EXPECT_GT(w, 0) << c.text;
    }
    // The second "photograp" entry is the hood's name word, never found by typing.
    EXPECT_EQ(qv_read_byte(p, 119528 + 11), kFlagNoun);
}

// Commands, each to the verb its first word names, the line of that verb that
// the command fits and the line's action.
TEST_F(grammar_data_test, CommandsFindTheirGrammarLines) {
    // `line` is an index into lines_of for the verb that `verb` leads to, so it counts from 0 in
    // the parser's trying order.
    const struct {
        const char* verb;
        int32_t line, action;
        bool reversed;
        std::vector<int32_t> types;  // token types: 1 value, 2 preposition, 3 filter, 5 scope
    } cases[] = {
        {"take", 0, qv_action::taking_inventory, false, {2}},     // TAKE INVENTORY
        {"take", 1, qv_action::photographing_none, false, {2}},   // TAKE PICTURE
        {"hold", 2, qv_action::taking, false, {1}},               // HOLD LAMP
        {"carry", 7, qv_action::taking_with, false, {1, 2, 1}},   // TAKE SLIPPERS WITH GRABBER
        {"take", 9, qv_action::photographing, false, {2, 2, 1}},  // TAKE PHOTO OF X
        {"get", 0, qv_action::exiting, false, {2, 2, 2, 2}},      // GET OUT / OFF / DOWN / UP
        {"get", 5, qv_action::removing_from, false, {1, 2, 1}},
        {"put", 4, qv_action::inserting_into, false, {1, 2, 2, 2, 1}},  // PUT X IN/INSIDE/INTO Y
        {"put", 7, qv_action::oiling, false, {2, 2, 1}},                // PUT OIL ON X
        {"throw", 0, qv_action::throwing_up, false, {2}},
        {"drop", 1, qv_action::dropping, false, {1}},
        {"barf", 1, qv_action::throwing_upp, false, {1}},
        {"give", 1, qv_action::giving_to, true, {1, 1}},  // GIVE BOB THE LAMP
        {"show", 1, qv_action::showing_to, true, {1, 1}},
        {"go", 0, qv_action::going, false, {}},
        {"walk", 1, qv_action::going, false, {3}},  // WALK NORTH
        {"run", 4, qv_action::following, false, {2, 2, 1}},
        {"inventory", 0, qv_action::taking_inventory, false, {}},
        {"l", 3, qv_action::searching, false, {2, 2, 2, 2, 1}},
        {"look", 5, qv_action::consulting_about, true, {2, 1, 2, 1}},  // LOOK UP X IN BOOK
        {"read", 2, qv_action::consulting_about, true, {1, 2, 1}},
        {"x", 0, qv_action::examining, false, {1}},
        {"enter", 0, qv_action::entering, false, {}},
        {"exit", 1, qv_action::exiting_from, false, {1}},
        {"say", 0, qv_action::answering_that, true, {1, 2, 1}},
        {"tell", 0, qv_action::hitting_with, true, {1, 2, 2, 2, 2, 2, 2, 1}},
        {"tell", 1, qv_action::chewing_with, true, {1, 2, 2, 2, 2, 2, 1}},
        {"switch", 0, qv_action::switching_off, false, {3}},  // SWITCH something switched on
        {"switch", 1, qv_action::switching_on, false, {1}},
        {"lock", 0, qv_action::locking, false, {1}},
        {"lock", 1, qv_action::locking_with, false, {1, 2, 1}},
        {"rub", 0, qv_action::rubbing, false, {1}},  // CLEAN X is rubbing
        {"wash", 0, qv_action::washing, false, {1}},
        {"set", 0, qv_action::setting_to, false, {1, 2, 1}},  // SET MACHINE TO FOG
        {"spray", 0, qv_action::spraying_badly, false, {1}},
        {"spray", 1, qv_action::spraying_with, true, {3, 2, 1}},
        {"spray", 2, qv_action::spraying_with, false, {1, 2, 3}},
        {"sit", 0, qv_action::lying_down, false, {}},
        {"stand", 1, qv_action::standing_up, false, {2}},
        {"sleep", 2, qv_action::sleeping_in_the_tent, false, {2, 2, 2}},
        {"woolgrim", 0, qv_action::titling, false, {2}},
        {"xyzzy", 0, qv_action::xying, false, {}},
        {"hints", 0, qv_action::asking_for_help, false, {}},
        {"exits", 0, qv_action::map_looking, false, {}},
        {"photographs", 1, qv_action::photographing, false, {1}},
        {"q", 0, qv_action::quitting_the_game, false, {}},
        {"transcript", 0, qv_action::switching_the_story_transcript_on, false, {}},
        {"version", 0, qv_action::requesting_the_story_file_version, false, {}},
        {"notify", 1, qv_action::switching_score_notification_on, false, {2}},
        {"notify", 2, qv_action::switching_score_notification_off, false, {2}},
        {"nouns", 0, qv_action::requesting_the_pronoun_meanings, false, {}},
        {"test", 1, qv_action::test_script, false, {1}},
        {"tree", 1, qv_action::x_tree, false, {5}},
    };
    // The ASSERTs end a case before `lines` could be indexed past its end.
    for (const auto& c : cases) {
        const int32_t v = verb_of(c.verb);
        ASSERT_GE(v, 0) << c.verb;
        const auto lines = lines_of(v);
        ASSERT_LT(size_t(c.line), lines.size()) << c.verb;
        const line& l = lines[size_t(c.line)];
        EXPECT_EQ(l.action, c.action) << c.verb << " line " << c.line;
        EXPECT_EQ(l.reversed, c.reversed) << c.verb << " line " << c.line;
        // The whole vectors are compared, so both the count and the order of the tokens must
        // match.
        EXPECT_EQ(l.types, c.types) << c.verb << " line " << c.line;
    }
}

// The climate words, the number words and the descriptors are in the
// dictionary and their tables point at them.
TEST_F(grammar_data_test, ValueAndDescriptorWordsAreInTheirTables) {
    // Each word only has to be present in the dictionary.
    for (const char* w : {"sunny", "drizzling", "flurry", "windless", "misty", "gale", "wind", "off", "no", "fog"})
        EXPECT_GT(dict_word(p, w), 0) << w;
    // The number table holds pairs from index 1, each a word followed by its value. Number n has
    // its word at 2n-1 and its value at 2n: "one" at 1 with 1 at 2, and "twenty-one" at 41 with 21
    // at 42.
    EXPECT_EQ(qv_read_word(p, qv_addr::number_word_table, 1), dict_word(p, "one"));
    EXPECT_EQ(qv_read_word(p, qv_addr::number_word_table, 2), 1);
    EXPECT_EQ(qv_read_word(p, qv_addr::number_word_table, 41), dict_word(p, "twenty-one"));
    EXPECT_EQ(qv_read_word(p, qv_addr::number_word_table, 42), 21);
    // The descriptor table has rows of four words starting at index 1, with the word first in each
    // row. Row 0 is "my", row 9 is "the" and row 15 is "unlit".
    EXPECT_EQ(qv_read_word(p, qv_addr::descriptor_table, 1), dict_word(p, "my"));
    EXPECT_EQ(qv_read_word(p, qv_addr::descriptor_table, 1 + 4 * 9), dict_word(p, "the"));
    EXPECT_EQ(qv_read_word(p, qv_addr::descriptor_table, 1 + 4 * 15), dict_word(p, "unlit"));
}

}  // namespace
