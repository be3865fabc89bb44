/*
 * Exercises the parser's input routines: the tokeniser, the word readers, grammar-line unpacking,
 * test scripts, OOPS correction, number reading, pronouns, error texts and fixed-word topics. Each
 * test calls the story's routines on a fresh process. Helpers write a command line as a length
 * word followed by its characters at offset 4, and most tests replace the dictionary with a small
 * sorted one in the story's entry layout. Parsed words are read back from the word buffer as
 * triples, and printed text is captured so it can be compared with qv_take_story_text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv_names.h"
#include "io/miniglk.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "test_support.h"

namespace {

constexpr int32_t kLine = qv_addr::command_line;
constexpr int32_t kWords = qv_addr::command_words;
// Dictionary entries start after the count word at the table's head.
constexpr int32_t kEntries = qv_addr::dictionary + 4;
// A small sorted dictionary in place of the story's: entry i lies at
// kEntries + 16 i. Entries 0 and 1 are the comma and the full stop, as in the story's.
const std::vector<std::string> kKeys = {",", ".", "lamp", "oops", "photograp", "take", "twenty-on", "undo"};

// Returns the address the tokeniser should report for `key`, or 0 for a key not in kKeys, which is
// what the tokeniser stores for an unknown word.
int32_t entry(const std::string& key) {
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == key) return kEntries + 16 * int32_t(i);
    return 0;
}

// Writes the entry count, then each key zero-padded into bytes 1 to 9 of its entry. Only "take"
// gets a different flag byte at offset 11. kKeys must stay sorted, since the lookup bisects it,
// and keys keep only nine letters, as "photograp" and "twenty-on" show.
void install_dictionary(qv_process* proc) {
    qv_write_word(proc, qv_addr::dictionary, 0, int32_t(kKeys.size()));
    for (size_t i = 0; i < kKeys.size(); ++i) {
        const int32_t e = kEntries + 16 * int32_t(i);
        qv_write_byte(proc, e, 0x60);
        for (int32_t b = 0; b < 9; ++b)
            qv_write_byte(proc, e + 1 + b, b < int32_t(kKeys[i].size()) ? kKeys[i][size_t(b)] : 0);
        qv_write_byte(proc, e + 11, kKeys[i] == "take" ? 1 : 0x80);
        qv_write_byte(proc, e + 12, 0xFF);
        qv_write_byte(proc, e + 13, kKeys[i] == "take" ? 0xFF : 0xFF);
    }
}

// Stores the length in word 0 and the characters from byte 4 on. Nothing here checks the text
// against the line's capacity.
void set_line(qv_process* proc, int32_t line, const std::string& text) {
    qv_write_word(proc, line, 0, int32_t(text.size()));
    for (size_t i = 0; i < text.size(); ++i) qv_write_byte(proc, line + 4 + int32_t(i), text[i]);
}

// Reads back exactly as many bytes as the length word states, so trailing spaces survive, as the
// OOPS case "take la  " needs.
std::string line_text(qv_process* proc, int32_t line) {
    std::string out;
    const int32_t n = qv_read_word(proc, line, 0);
    for (int32_t i = 0; i < n; ++i) out += char(qv_read_byte(proc, line + 4 + i));
    return out;
}

// The story's dictionary as far as the image holds it, each entry not yet filled
// given a key that sorts between its neighbours, so that the bisection works.
void complete_story_dictionary(qv_process* proc) {
    // Keeps each filled entry's key. An empty entry gets the previous key cut to 8 bytes plus a
    // byte 1, 2, 3 and so on for each empty entry in the run. After "take", two empty entries
    // become "take" followed by byte 1 and "take" followed by byte 2. The cut keeps each made key
    // within the 9 bytes.
    qv_write_word(proc, qv_addr::dictionary, 0, QV_DICTIONARY_ENTRIES);
    std::string previous;
    int32_t run = 0;
    for (int32_t i = 0; i < QV_DICTIONARY_ENTRIES; ++i) {
        const int32_t e = kEntries + 16 * i;
        std::string key;
        for (int32_t b = 1; b <= 9 && qv_read_byte(proc, e + b) != 0; ++b) key += char(qv_read_byte(proc, e + b));
        if (!key.empty()) {
            previous = key;
            run = 0;
            continue;
        }
        std::string made = previous.substr(0, 8);
        made += char(1 + run++);
        for (int32_t b = 0; b < 9; ++b)
            qv_write_byte(proc, e + 1 + b, b < int32_t(made.size()) ? static_cast<unsigned char>(made[size_t(b)]) : 0);
    }
}

// Captures story text and installs the small dictionary before any test uses the process.
struct parser_process : qv_test_process {
    parser_process() {
        qv_capture_story_text(proc);
        install_dictionary(proc);
    }
    // Tokenises into kWords, replacing whatever the last call left there.
    void tokenise(const std::string& text) {
        set_line(proc, kLine, text);
        qv_fn_VM_Tokenise(proc, kLine, kWords);
    }
    // Words are numbered from 1, and word k takes three buffer words from index 3k-2. Field 0 is
    // the dictionary address, field 1 the length, and field 2 the offset from the start of the
    // line including its 4-byte header. In "  TAKE lamp.", TAKE has length 4 and offset 4 + 2 = 6.
    int32_t word(int32_t k, int32_t field) { return qv_read_word(proc, kWords, 3 * k - 2 + field); }
};

}  // namespace

TEST(ParserTokeniser, CutsWordsAndLooksThemUp) {
    parser_process p;
    p.tokenise("  TAKE lamp.");
    // The full stop is cut off as a word of its own.
    ASSERT_EQ(qv_fn_WordCount(p), 3);
    EXPECT_EQ(p.word(1, 0), entry("take"));
    EXPECT_EQ(p.word(1, 1), 4);
    EXPECT_EQ(p.word(1, 2), 6);
    EXPECT_EQ(p.word(2, 0), entry("lamp"));
    EXPECT_EQ(p.word(3, 0), entry("."));
    EXPECT_EQ(p.word(3, 1), 1);
    EXPECT_EQ(line_text(p, kLine), "  TAKE lamp.");  // the line keeps its capitals

    // "x", the comma, the quote and "y" make four words.
    p.tokenise("x,\"y");
    ASSERT_EQ(qv_fn_WordCount(p), 4);
    EXPECT_EQ(p.word(2, 0), entry(","));
    EXPECT_EQ(p.word(3, 1), 1);  // the double quote is a word of its own
    EXPECT_EQ(p.word(1, 0), 0);  // not in the dictionary

    // Matching uses only the first nine letters, so "photographers" and "twenty-one" find their
    // truncated keys.
    p.tokenise("photographers twenty-one");
    EXPECT_EQ(p.word(1, 0), entry("photograp"));
    EXPECT_EQ(p.word(1, 1), 13);  // the full length is kept
    EXPECT_EQ(p.word(2, 0), entry("twenty-on"));

    // A line of only spaces has no words. Twenty-five words are cut to the first 20.
    p.tokenise("   ");
    EXPECT_EQ(qv_fn_WordCount(p), 0);
    std::string many;
    for (int i = 0; i < 25; ++i) many += "take ";
    p.tokenise(many);
    EXPECT_EQ(qv_fn_WordCount(p), 20);
}

// NextWordStopped gives -1 at cursor 0 and moves the cursor to 1. The comma and full stop come
// back as qv_word::comma and qv_word::then. Past the four words, NextWord gives 0 and
// NextWordStopped gives -1, and both still advance the cursor, ending at 7. WordFrom gives 0 for
// positions 0 and 5, which lie outside 1 to 4. Word 3, "lamp", sits at offset 4 + 6 = 10.
TEST(ParserTokeniser, WordReadersSubstituteSeparators) {
    parser_process p;
    p.tokenise("take, lamp.");
    qv_write_variable(p, qv_var::word_cursor, 0);
    EXPECT_EQ(qv_fn_NextWordStopped(p), -1);
    EXPECT_EQ(qv_read_variable(p, qv_var::word_cursor), 1);
    EXPECT_EQ(qv_fn_NextWord(p), entry("take"));
    EXPECT_EQ(qv_fn_NextWord(p), qv_word::comma);
    EXPECT_EQ(qv_fn_NextWord(p), entry("lamp"));
    EXPECT_EQ(qv_fn_NextWord(p), qv_word::then);
    EXPECT_EQ(qv_fn_NextWord(p), 0);
    EXPECT_EQ(qv_fn_NextWordStopped(p), -1);
    EXPECT_EQ(qv_read_variable(p, qv_var::word_cursor), 7);
    EXPECT_EQ(qv_fn_WordFrom(p, 0, kWords), 0);
    EXPECT_EQ(qv_fn_WordFrom(p, 5, kWords), 0);
    EXPECT_EQ(qv_fn_WordFrom(p, 4, kWords), qv_word::then);
    EXPECT_EQ(qv_fn_WordAddress(p, 3), kLine + 10);
    EXPECT_EQ(qv_fn_WordLength(p, 3), 4);
    EXPECT_EQ(qv_fn_DictionaryWordToVerbNum(p, entry("lamp")), 0);
}

// Position 5 is the byte after "t" (header 4 + index 1), so inserting 'a' turns "tke" into "take".
// Once the stated length is 260, an insert must change neither the length nor the byte at
// command_line_end.
TEST(ParserTokeniser, InsertingNeverWritesPastTheLine) {
    parser_process p;
    set_line(p, kLine, "tke");
    qv_fn_LTI_Insert(p, 5, 'a');
    EXPECT_EQ(line_text(p, kLine), "take");
    const int32_t after = qv_read_byte(p, qv_addr::command_line_end);
    qv_write_word(p, kLine, 0, 260);
    qv_fn_LTI_Insert(p, 4, 'x');
    EXPECT_EQ(qv_read_word(p, kLine, 0), 260);
    EXPECT_EQ(qv_read_byte(p, qv_addr::command_line_end), after);
}

// The unpack must return the address just past the last byte, set the action, the reversed flag
// and the count of value tokens, and fill the type, data and address arrays, each ending in 15.
TEST(ParserGrammar, UnpacksALine) {
    parser_process p;
    // Insert multiexcept "in"/"into" noun, reversed.
    const int32_t a = qv_addr::grammar_lines + 1;
    const std::vector<int32_t> bytes = {0,    6,    1, 0x01, 0,    0,    0,    4, 0x62, 0, 1, 0xB8,
                                        0x78, 0x52, 0, 1,    0xB8, 0x88, 0x01, 0, 0,    0, 0, 15};
    for (size_t i = 0; i < bytes.size(); ++i) qv_write_byte(p, a + int32_t(i), bytes[i]);
    EXPECT_EQ(qv_fn_UnpackGrammarLine(p, a), a + int32_t(bytes.size()));
    EXPECT_EQ(qv_read_variable(p, qv_var::line_action), 6);
    EXPECT_EQ(qv_read_variable(p, qv_var::line_reversed), 1);
    EXPECT_EQ(qv_read_variable(p, qv_var::line_value_tokens), 2);
    const int32_t types[] = {1, 2, 2, 1, 1};
    const int32_t data[] = {4, 112760, 112776, 0, 15};
    for (int32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(qv_read_word(p, qv_addr::line_token_types, k), types[k]) << k;
        EXPECT_EQ(qv_read_word(p, qv_addr::line_token_data, k), data[k]) << k;
    }
    EXPECT_EQ(qv_read_word(p, qv_addr::line_token_addresses, 4), 15);
    // A line without tokens.
    qv_write_byte(p, a + 2, 0);
    qv_write_byte(p, a + 3, 15);
    EXPECT_EQ(qv_fn_UnpackGrammarLine(p, a), a + 4);
    EXPECT_EQ(qv_read_variable(p, qv_var::line_value_tokens), 0);
    EXPECT_EQ(qv_read_word(p, qv_addr::line_token_addresses, 0), 15);
}

// A slash separates commands and leading spaces are dropped, while "[/]" gives a literal slash, so
// the script yields "n", "take lamp" and "/x". Each command is echoed with its number. When the
// script runs out, the position is reset to 0.
TEST(ParserReading, TestScriptFeedsCommandsOneByOne) {
    parser_process p;
    const std::string script = "n/ take lamp/[/]x";
    const int32_t at = qv_addr::reply_line + 4;
    for (size_t i = 0; i < script.size(); ++i) qv_write_byte(p, at + int32_t(i), script[i]);
    // The frame holds the text address in word 0 and the length in word 3. Word 2 is rewritten to
    // 1 just after.
    const int32_t frame[] = {at, 0, 0, int32_t(script.size())};
    for (int32_t i = 0; i < 4; ++i) qv_write_word(p, qv_addr::test_command_buffer, i, frame[i]);
    qv_write_word(p, qv_addr::test_command_buffer, 2, 1);
    qv_write_variable(p, qv_var::test_script_position, 4);
    std::vector<std::string> lines;
    const qv_captured_run run = qv_run_captured(p, [&] {
        for (int i = 0; i < 3; ++i) {
            qv_fn_TestKeyboardPrimitive(p, kLine, kWords);
            lines.push_back(line_text(p, kLine));
        }
    });
    ASSERT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(lines, (std::vector<std::string>{"n", "take lamp", "/x"}));
    EXPECT_EQ(qv_take_story_text(), "[1] n\n[2] take lamp\n[3] /x\n");
    EXPECT_EQ(qv_read_variable(p, qv_var::test_script_position), 0);
    EXPECT_EQ(qv_fn_WordCount(p), 1);
}

// The line "take lmap" has its word 2 replaced by the word after OOPS. A longer word extends the
// line. A shorter one is padded with spaces to the old length, so "la" gives "take la  ". The full
// story dictionary is installed before Keyboard runs.
TEST(ParserReading, OopsCorrectsTheEarlierLine) {
    qv_test_process p;
    qv_capture_story_text(p);
    complete_story_dictionary(p);
    struct Case {
        const char* answer;
        const char* line;
        int32_t words;
    } cases[] = {{"oops lamp", "take lamp", 2}, {"oops lampshade", "take lampshade", 2}, {"oops la", "take la  ", 2}};
    for (const Case& c : cases) {
        set_line(p, kLine, "take lmap");
        qv_write_variable(p, qv_var::oops_word, 2);
        const std::string script = c.answer;
        const int32_t at = qv_addr::previous_command_line + 4;
        for (size_t i = 0; i < script.size(); ++i) qv_write_byte(p, at + int32_t(i), script[i]);
        const int32_t frame[] = {at, 0, 1, int32_t(script.size())};
        for (int32_t i = 0; i < 4; ++i) qv_write_word(p, qv_addr::test_command_buffer, i, frame[i]);
        qv_write_variable(p, qv_var::test_script_position, 4);
        int32_t words = 0;
        const qv_captured_run run = qv_run_captured(p, [&] { words = qv_fn_Keyboard(p, kLine, kWords); });
        ASSERT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(words, c.words) << c.answer;
        EXPECT_EQ(line_text(p, kLine), c.line) << c.answer;
    }
}

// Up to four digits are read as their value. Any five-digit number gives 10000. A word with a
// non-digit, or a word past the last one, gives -1000.
TEST(ParserValues, TryNumberReadsDigitsAndNumberWords) {
    parser_process p;
    struct Case {
        const char* word;
        int32_t value;
    } cases[] = {{"0", 0}, {"007", 7}, {"9999", 9999}, {"12345", 10000}, {"12a", -1000}, {"12345x", -1000}};
    for (const Case& c : cases) {
        p.tokenise(c.word);
        EXPECT_EQ(qv_fn_TryNumber(p, 1), c.value) << c.word;
    }
    EXPECT_EQ(qv_fn_TryNumber(p, 2), -1000);  // past the last word
    EXPECT_EQ(qv_fn_NumberWord(p, 0), 0);
}

// Before any notice, "it" gives -1, and word 0 gives 0. Noticing the player sets no pronoun, and
// noticing the snowball sets "it" but leaves "him" unset.
TEST(ParserPronouns, NoticingAThingSetsIt) {
    qv_test_process p;
    EXPECT_EQ(qv_fn_PronounValue(p, qv_word::it), -1);
    EXPECT_EQ(qv_fn_PronounValue(p, 0), 0);
    qv_write_variable(p, qv_var::player, qv_obj::yourself);
    qv_fn_PronounNotice(p, qv_obj::yourself);
    EXPECT_EQ(qv_fn_PronounValue(p, qv_word::him), -1);
    qv_fn_PronounNotice(p, qv_obj::snowball);
    EXPECT_EQ(qv_fn_PronounValue(p, qv_word::it), qv_obj::snowball);
    EXPECT_EQ(qv_fn_PronounValue(p, qv_word::him), -1);
}

// Each response routine prints its text. With response_source_mode at 1, the text is wrapped in
// double quotes and its inner double quotes become single.
TEST(ParserErrors, ResponseTexts) {
    parser_process p;
    struct Case {
        int32_t (*text)(qv_process*);
        const char* printed;
    } cases[] = {{qv_fn_parser_error_internal_rule_response_a_text, "I didn't understand that sentence."},
                 {qv_fn_parser_error_internal_rule_response_n_text, "That's not a verb I recognise."},
                 {qv_fn_parser_error_internal_rule_response_s_text,
                  "To repeat a command like \"frog, jump\", just say \"again\", not \"frog, again\"."},
                 {qv_fn_parser_error_internal_rule_response_x_text, "I beg your pardon?"},
                 {qv_fn_parser_command_internal_rule_response_c_text, "\"Oops\" can only correct a single word."},
                 {qv_fn_yes_or_no_question_internal_rule_response_a_text, "Please answer yes or no."}};
    for (const Case& c : cases) {
        c.text(p);
        EXPECT_EQ(qv_take_story_text(), c.printed);
    }
    qv_write_variable(p, qv_var::response_source_mode, 1);
    qv_fn_parser_command_internal_rule_response_c_text(p);
    EXPECT_EQ(qv_take_story_text(), "\"'Oops' can only correct a single word.\"");
}

// A match returns 0 and leaves the cursor after the matched word. A failed match at position 2
// returns -1 and puts the cursor back at 1.
TEST(ParserTopics, FixedWordTopicsRestoreTheCursor) {
    parser_process p;
    // "undo" is in the test dictionary; "restart" is not.
    p.tokenise("undo lamp");
    EXPECT_EQ(qv_fn_Consult_Grammar5(p, 1, 0), 0);
    EXPECT_EQ(qv_read_variable(p, qv_var::word_cursor), 2);
    EXPECT_EQ(qv_fn_Consult_Grammar5(p, 1, 2), -1);
    EXPECT_EQ(qv_read_variable(p, qv_var::word_cursor), 1);
    EXPECT_EQ(qv_fn_Consult_Grammar1(p, 1, 0), -1);
}
