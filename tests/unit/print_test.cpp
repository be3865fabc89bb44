/*
 * Sends characters, C strings, numbers, object numbers and dictionary words to a process's
 * receiver, and checks the bytes or values that arrive. recording_process swaps in a recording
 * receiver and clears the shared record, so each check sees only its own output. Further checks
 * cover the stack room one character needs and per-stream style composition. Others cover the
 * default console receiver, which writes only the window with rock 201, and the default sender,
 * which splits scripted input into lines.
 */
#include <climits>

#include "glk_fixture.h"
#include "io/print.h"
#include "runtime/memory.h"

namespace {

std::vector<int32_t> received_chars() {
    std::vector<int32_t> chars;
    // Keeps only the character of each recorded value, dropping its rock and style.
    for (const auto& r : qv_received_values()) chars.push_back(r.ch);
    return chars;
}

struct recording_process : qv_glk_process {
    recording_process() {
        proc->receiver = qv_recording_receiver;
        qv_received_values().clear();
    }
};

}  // namespace

TEST(Print, CharactersReachTheReceiverAsUtf8) {
    struct Case {
        int32_t c;
        std::vector<int32_t> bytes;
    };
    const Case cases[] = {
        {65, {65}},
        {13, {10}},
        {233, {0xC3, 0xA9}},
        {0x20AC, {0xE2, 0x82, 0xAC}},
        {0x1F600, {0xF0, 0x9F, 0x98, 0x80}},
        {-1, {0xEF, 0xBF, 0xBD}},
    };
    for (const auto& c : cases) {
        // A fresh process per case restarts the recorded list, so each case compares only its own
        // bytes.
        recording_process p;
        qv_print_char(p, c.c);
        // CR (13) arrives as LF (10), and -1 arrives as the three-byte replacement character EF BF
        // BD.
        EXPECT_EQ(received_chars(), c.bytes) << c.c;
        EXPECT_EQ(qv_received_values()[0].rock, -1);
        EXPECT_EQ(p->state.stack_pointer, 0);
    }
}

TEST(Print, WithoutUtf8EachCharacterIsDeliveredOnce) {
    recording_process p;
    // With UTF-8 off, each code point arrives as a single value, even when it is above 255.
    p->use_utf8 = 0;
    qv_print_char(p, 233);
    qv_print_char(p, 0x20AC);
    EXPECT_EQ(received_chars(), (std::vector<int32_t>{233, 0x20AC}));
}

TEST(Print, StringsNumbersAndDictionaryWords) {
    recording_process p;
    // The byte E9 is taken as code point 233 and encoded as C3 A9, and CR again becomes 10. The
    // null string prints nothing.
    qv_print_C_string(p, "\xE9\r");
    qv_print_C_string(p, nullptr);
    EXPECT_EQ(received_chars(), (std::vector<int32_t>{0xC3, 0xA9, 10}));

    qv_received_values().clear();
    qv_print_decimal(p, INT_MIN);
    qv_print_object(p, 41);
    std::string text;
    for (int32_t c : received_chars()) text += char(c);
    // INT_MIN is printed in full, and object 41 prints here as its number, so the two run
    // together.
    EXPECT_EQ(text, "-214748364841");

    // A dictionary entry: a marker byte, then up to nine letters.
    const int32_t entry = 2000;
    const char* word = "northwestern";
    qv_write_byte(p, entry, 0x60);
    for (int i = 0; word[i] != 0; ++i) qv_write_byte(p, entry + 1 + i, word[i]);
    qv_received_values().clear();
    qv_print_dword(p, entry);
    text.clear();
    for (int32_t c : received_chars()) text += char(c);
    // Only nine letters follow the marker, so "northwestern" prints as "northwest".
    EXPECT_EQ(text, "northwest");
    // A zero byte at letter index 5 ends the word early, leaving the five letters "north".
    qv_write_byte(p, entry + 6, 0);
    qv_received_values().clear();
    qv_print_dword(p, entry);
    EXPECT_EQ(received_chars().size(), 5u);
}

TEST(Print, ACharacterNeedsTwoFreeStackWords) {
    recording_process p;
    for (int i = 0; i < 126; ++i) qv_push(p, i);
    qv_print_char(p, 'x');
    // With 126 words pushed the call fits and the stack pointer is restored afterwards. With 127
    // pushed the run stops, so the stack holds 128 words.
    EXPECT_EQ(p->state.stack_pointer, 126);
    qv_push(p, 0);
    auto run = qv_run_captured(p, [&] { qv_print_char(p, 'x'); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Stack overflow\n");
}

TEST(Print, BoxIsNotOffered) {
    qv_glk_process p;
    auto run = qv_run_captured(p, [&] { qv_print_box(p, 0); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Unimplemented: qv_print_box.\n");
}

TEST(Print, StylistComposesTheStyleOfTheCurrentStream) {
    recording_process p;
    const std::pair<std::pair<int32_t, int32_t>, const char*> steps[] = {
        {{1, 1}, "fixedpitch"}, {{2, 1}, "bold,fixedpitch"}, {{2, 0}, "fixedpitch"},
        {{1, 0}, ""},           {{2, 2}, "italic"},          {{2, 3}, "reverse"},
    };
    for (const auto& [call, expected] : steps) {
        // Type 1 toggles fixedpitch. Type 2 values 1, 2 and 3 each replace the previous one with
        // bold, italic or reverse, and 0 clears it. Set styles join with commas.
        qv_styling(p, call.first, call.second);
        EXPECT_STREQ(p->miniglk->streams[0].composed_style, expected);
    }
    qv_styling(p, QV_STYLE_TYPE, QV_TYPE_BOLD);
    qv_print_char(p, 'b');
    // Each received value carries the composed style in force when it was printed.
    EXPECT_EQ(qv_received_values().back().style, "bold");
    // Another stream keeps its own style.
    const int32_t other = qv_call_glk(p, 0x43, {3000, 4, 1, 0});
    EXPECT_STREQ(p->miniglk->streams[other].composed_style, "");
}

TEST(Console, DefaultReceiverWritesOnlyTheMainWindow) {
    qv_glk_process p;
    auto run = qv_run_captured(p, [&] {
        qv_default_receiver(202, 'a', "");
        qv_default_receiver(-1, 'b', "");
        qv_default_receiver(201, 'c', "bold");
        // Rocks 202 and -1 are dropped and the style is ignored. A value above 255 is written as
        // its low byte, so 0x1C3 gives 0xC3.
        qv_default_receiver(201, 0x1C3, "");
    });
    EXPECT_EQ(run.output, "c\xC3");
}

TEST(Console, OnlyTheMainWindowReachesStandardOutput) {
    qv_glk_process p;
    auto run = qv_run_captured(p, [&] {
        qv_print_C_string(p, "before ");
        const int32_t main_window = qv_call_glk(p, 0x23, {0, 0, 0, 3, 201});
        const int32_t status_window = qv_call_glk(p, 0x23, {main_window, 0x12, 1, 4, 202});
        qv_call_glk_no_result(p, 0x2F, {status_window});
        qv_print_C_string(p, "status ");
        qv_call_glk_no_result(p, 0x2F, {main_window});
        // Text printed before any window exists, and text sent to the window with rock 202, never
        // reach output. Only text after switching to the rock-201 window arrives, UTF-8 encoded.
        qv_print_C_string(p, "caf\xE9\n");
    });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(run.output, "caf\xC3\xA9\n");
}

TEST(Console, DefaultSenderReadsLines) {
    // A decision of this project: a CR LF pair ends one line, not two.
    using namespace std::string_literals;
    qv_scripted_input input("look\n" + std::string(300, 'x') + "\nnext\na\rb\nc\r\nd\r\r\n\ne\0z\nabc"s);
    const std::vector<std::string> wanted = {
        "look", std::string(255, 'x'), "next", "a", "b", "c", "d", "", "", "e", "abc", "", ""};
    // Lines longer than 255 characters are cut and the rest is dropped. A lone CR ends a line, and
    // a NUL ends the returned text. Input without a final newline still gives "abc", and reads
    // past the end give empty lines.
    for (size_t i = 0; i < wanted.size(); ++i) EXPECT_EQ(qv_default_sender(int32_t(i)), wanted[i]) << i;
}
