/*
 * Tests snippets, values naming a run of command words as 100 times the first word number plus the
 * word count, against a command laid out by set_command. Printing, casting to text, topic matching
 * and splicing each decode the snippet against command_words. An invalid range is reported as a
 * problem naming the first and last word. Splicing rewrites command_line and command_snippet in
 * place, and TEXT_TY_ROGPR matches a text against the command from word_cursor. The print helpers
 * at the end send any value to the screen, into a byte array or into a C string.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "values_fixture.h"

namespace {

constexpr int32_t kLine = qv_addr::command_line;
constexpr int32_t kWords = qv_addr::command_words;

// Lays out a command as the parser's arrays hold it, splitting it at spaces.
void set_command(qv_process* proc, const std::string& command) {
    // Word 0 of command_line holds the length, and the characters follow from byte 4.
    qv_write_word(proc, kLine, 0, int32_t(command.size()));
    for (size_t i = 0; i < command.size(); ++i) qv_write_byte(proc, kLine + 4 + int32_t(i), command[i]);
    int32_t words = 0;
    for (size_t i = 0; i < command.size();) {
        if (command[i] == ' ') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < command.size() && command[j] != ' ') ++j;
        ++words;
        // Word n takes three entries starting at 3n-2: a zeroed entry, its length, and its
        // position counted from the start of command_line, so the 4 header bytes are added. For
        // "take red", word 2 gets 0, 3 and 9.
        qv_write_word(proc, kWords, 3 * words - 2, 0);
        qv_write_word(proc, kWords, 3 * words - 1, int32_t(j - i));
        qv_write_word(proc, kWords, 3 * words, int32_t(i) + 4);
        i = j;
    }
    // Word 0 of command_words is the word count; runs of spaces add no words.
    qv_write_word(proc, kWords, 0, words);
}

std::string command_line(qv_process* proc) {
    std::string out;
    const int32_t n = qv_read_word(proc, kLine, 0);
    for (int32_t i = 0; i < n; ++i) out += char(qv_read_byte(proc, kLine + 4 + i));
    return out;
}

}  // namespace

TEST(Snippets, PrintingWordsOfTheCommand) {
    qv_values_process p;
    set_command(p, "take red   ball");
    // 202 means words 2 to 3; printing copies the line from the first word's start to the last
    // word's end, so the three spaces are kept.
    EXPECT_EQ(qv_fn_PrintSnippet(p, 202), 1);
    EXPECT_EQ(p.screen(), "red   ball");
    p.clear_screen();
    EXPECT_EQ(qv_fn_PrintSnippet(p, 101), 1);
    EXPECT_EQ(p.screen(), "take");
    p.clear_screen();
    // A count of 0 prints nothing, answers 0 and raises no problem.
    EXPECT_EQ(qv_fn_PrintSnippet(p, 100), 0);
    EXPECT_EQ(p.screen(), "");
    // 302 would end at word 4 of a three-word command, so P39 is raised; the call still answers 1.
    EXPECT_EQ(qv_fn_PrintSnippet(p, 302), 1);
    EXPECT_EQ(
        p.screen(),
        "\n*** Run-time problem P39: Attempt to say a snippet value which is currently invalid: words 3 to 4.\n\n");
    qv_fn_ClearRTP(p);
    p.clear_screen();
    // -101 splits into first word -1 and count -1, with the sign on both parts, so the last word
    // is -1 + -1 - 1 = -3.
    qv_fn_PrintSnippet(p, -101);
    EXPECT_NE(p.screen().find("words -1 to -3."), std::string::npos) << p.screen();
}

TEST(Snippets, ASnippetCastToText) {
    qv_values_process p;
    set_command(p, "take red ball");
    const int32_t t = qv_fn_BlkValueCreate(p, qv_kind::text, 0);
    // The cast answers the text it wrote into.
    EXPECT_EQ(qv_fn_SNIPPET_TY_to_TEXT_TY(p, t, 202), t);
    EXPECT_EQ(qv_read_word(p, t, 0), 52);
    EXPECT_EQ(qv_text_contents(p, t), "red ball");
    EXPECT_EQ(p.screen(), "");
    // Casting into a text that shares its characters leaves the other holder alone.
    const int32_t other = qv_fn_BlkValueCreate(p, qv_kind::text, 0);
    qv_fn_BlkValueCopy(p, other, t);
    qv_fn_SNIPPET_TY_to_TEXT_TY(p, other, 101);
    EXPECT_EQ(qv_text_contents(p, other), "take");
    EXPECT_EQ(qv_text_contents(p, t), "red ball");
}

TEST(Snippets, TopicsIncludedAndMatched) {
    qv_values_process p;
    set_command(p, "ask bob about the rope");
    const int32_t never = qv_id_DigitToValue;  // answers -1 for every word number
    const int32_t always = qv_id_CharToCase;   // answers the word number itself
    // The non-routine 1073, a topic that never matches and an empty snippet all give 0.
    EXPECT_EQ(qv_fn_SnippetIncludes(p, 1073, 205), 0);
    EXPECT_EQ(qv_fn_SnippetIncludes(p, never, 205), 0);
    EXPECT_EQ(qv_fn_SnippetIncludes(p, always, 100), 0);
    qv_write_variable(p, qv_var::word_cursor, 4);
    // With word_cursor at 4, snippet 304 yields 301, a one-word snippet at word 3, and prints
    // nothing.
    EXPECT_EQ(qv_fn_SnippetIncludes(p, always, 304), 301);
    EXPECT_EQ(p.screen(), "");
    // Snippet 0 has first word 0 and last word 0 + 0 - 1 = -1, so P41 is raised; the call answers
    // 1.
    EXPECT_EQ(qv_fn_SnippetIncludes(p, always, 0), 1);
    EXPECT_EQ(p.screen(),
              "\n*** Run-time problem P41: Attempt to match a snippet value which is currently invalid: words 0 to "
              "-1.\n\n");
    qv_fn_ClearRTP(p);
    p.clear_screen();

    qv_write_variable(p, qv_var::word_cursor, 9);
    // A zero topic fails, and word_cursor is reset to 1 whatever it held.
    EXPECT_EQ(qv_fn_SnippetMatches(p, 203, 0), 0);
    EXPECT_EQ(qv_read_variable(p, qv_var::word_cursor), 1);
    qv_write_variable(p, qv_var::word_cursor, 9);
    // 1073 also fails and resets the cursor, and it adds P29.
    EXPECT_EQ(qv_fn_SnippetMatches(p, 203, 1073), 0);
    EXPECT_EQ(qv_read_variable(p, qv_var::word_cursor), 1);
    EXPECT_NE(p.screen().find("P29: Attempt to see if a snippet of text matches something which is not a topic."),
              std::string::npos);
    EXPECT_EQ(qv_fn_SnippetMatches(p, 203, never), 0);
    EXPECT_EQ(qv_fn_SnippetMatches(p, 203, always), 1);
}

TEST(Snippets, SplicingReplacesTheWords) {
    qv_values_process p;
    set_command(p, "take red  ball");
    const int32_t green = qv_make_text(p, U"green");
    // Replacing word 2 with "green" shifts the rest of the line, and the double space before
    // "ball" is not kept. The command snippet becomes 103, all three words.
    qv_captured_run run = qv_run_captured(p, [&] { qv_fn_SpliceSnippet(p, 201, green); });
    ASSERT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(command_line(p).substr(0, 15), "take green ball");
    EXPECT_EQ(qv_read_variable(p, qv_var::command_snippet), 103);
    set_command(p, "take red ball");
    const int32_t box = qv_make_text(p, U"blue box");
    // A two-word snippet is replaced as a whole by the two words of the text.
    run = qv_run_captured(p, [&] { qv_fn_SpliceSnippet(p, 202, box); });
    ASSERT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(command_line(p).substr(0, 13), "take blue box");
}

TEST(Snippets, SplicingInvalidSnippets) {
    qv_values_process p;
    set_command(p, "take red ball");
    // An empty snippet and the reversed range 200 (words 2 to 1) both answer 1 and leave the
    // command untouched; the second is reported as P40.
    EXPECT_EQ(qv_fn_SpliceSnippet(p, 100, 0), 1);
    EXPECT_EQ(qv_fn_SpliceSnippet(p, 200, 0), 1);
    EXPECT_NE(p.screen().find("P40: Attempt to splice a snippet value which is currently invalid: words 2 to 1."),
              std::string::npos);
    EXPECT_EQ(command_line(p), "take red ball");
}

TEST(Snippets, ATextAsAParsingRoutine) {
    qv_values_process p;
    // A zero text does not match: -1.
    EXPECT_EQ(qv_fn_TEXT_TY_ROGPR(p, 0), -1);
    struct Case {
        const char* command;
        int32_t result;
    } cases[] = {{"NORTH FACE", 0}, {"NORTH FACES", -1}, {"NORTH", -1}};
    for (const Case& c : cases) {
        set_command(p, c.command);
        qv_write_variable(p, qv_var::word_cursor, 1);
        const int32_t t = qv_make_text(p, U"north  face");
        int32_t result = 99;
        const qv_captured_run run = qv_run_captured(p, [&] { result = qv_fn_TEXT_TY_ROGPR(p, t); });
        ASSERT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(result, c.result) << c.command;
        if (c.result == 0) {
            EXPECT_EQ(qv_read_variable(p, qv_var::word_cursor), 3);
        }
    }
}

TEST(PrintHelpers, PrintingAnyValue) {
    qv_values_process p;
    // A dictionary entry: the byte 0x60, then the word.
    const std::string entry = "\x60north";
    for (size_t i = 0; i < entry.size(); ++i) qv_write_byte(p, 700 + int32_t(i), entry[i]);
    // With one argument, the value at that address is printed; here the 0x60 entry prints as its
    // word.
    EXPECT_EQ(qv_call_1(p, qv_id_Glulx_PrintAnything, 700), 1);
    EXPECT_EQ(p.screen(), "north");
    p.clear_screen();
    // A routine given an argument is called to print, here 255 as "00FF"; no argument, 0, and the
    // empty text print nothing but still answer 1.
    EXPECT_EQ(qv_call_2(p, qv_id_Glulx_PrintAnything, qv_id_BlkPrintHexadecimal, 255), 1);
    EXPECT_EQ(qv_call_0(p, qv_id_Glulx_PrintAnything), 1);
    EXPECT_EQ(qv_call_1(p, qv_id_Glulx_PrintAnything, 0), 1);
    EXPECT_EQ(qv_call_1(p, qv_id_Glulx_PrintAnything, qv_text::empty_text), 1);
    EXPECT_EQ(p.screen(), "00FF");
    EXPECT_EQ(p->state.stack_pointer, 0);
}

TEST(PrintHelpers, PrintingIntoAnArray) {
    qv_values_process p;
    const int32_t after = qv_read_byte(p, 803);
    EXPECT_EQ(qv_call_4(p, qv_id_Glulx_PrintAnyToArray, 800, 3, qv_id_BlkPrintHexadecimal, 0xABCD), 4);
    EXPECT_EQ(qv_read_byte(p, 800), 'A');
    EXPECT_EQ(qv_read_byte(p, 802), 'C');
    EXPECT_EQ(qv_read_byte(p, 803), after);  // only the array's own bytes are written
    EXPECT_EQ(p.screen(), "");
    // After printing into the array, output is back on stream 1 and the stack is balanced.
    EXPECT_EQ(p->state.current_output_stream, 1);
    EXPECT_EQ(p->state.stack_pointer, 0);

    // The listing printed by CharTestCases follows the leading 0xE0 in the scratch C string; its
    // first 64 characters are compared, and a 0 terminator follows at offset 65.
    EXPECT_EQ(qv_call_1(p, qv_id_Glulx_ChangeAnyToCString, qv_id_CharTestCases), qv_addr::c_string_scratch);
    EXPECT_EQ(qv_read_byte(p, qv_addr::c_string_scratch), 0xE0);
    const std::string listing = "32 -   -\n33 - ! -\n34 - \" -\n35 - # -\n36 - $ -\n37 - % -\n38 - & -\n39 - ' -\n";
    for (int32_t i = 0; i < 64; ++i)
        ASSERT_EQ(qv_read_byte(p, qv_addr::c_string_scratch + 1 + i), uint8_t(listing[size_t(i)])) << i;
    EXPECT_EQ(qv_read_byte(p, qv_addr::c_string_scratch + 65), 0);
    EXPECT_EQ(p.screen(), "");
}
