/*
 * Tests boxed quotations, centred printing and printing into a memory buffer, all on a
 * qv_screen_process whose Glk host records each call with its selector and arguments. Two helpers
 * write constant texts and quotation arrays into the same scratch area of the image, so each new
 * array overwrites the previous one. The tests check the text that reaches each window, the host
 * calls made, the output stream and stack pointer afterwards, and the paragraph variables.
 */
#include "image/image.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "screen_fixture.h"
#include "io/glk_codes.h"

namespace {

// Text literal ids. The tests below show the printed words "animate", "wearable" and "thing" for
// the first three.
constexpr int32_t kAnimate = qv_text::animate_name;
constexpr int32_t kWearable = qv_text::wearable_name;
constexpr int32_t kThing = qv_text::thing_name;
constexpr int32_t kLongText = qv_text::leading_through_description;         // a text literal of more than 63 characters
constexpr int32_t kRulebookName = qv_text::when_play_begins_rulebook_name;  // 25 characters

// A constant text value [97, literal] at a free place of the image.
int32_t constant_text(qv_process* proc, int32_t literal, int32_t slot = 0) {
    // Each slot takes 8 bytes, room for the two 4-byte words of one value. Slot 0 starts at the
    // same address that quotation() uses.
    const int32_t address = qv_addr::shuffle_scratch + 8 * slot;
    qv_write_word(proc, address, 0, 97);
    qv_write_word(proc, address, 1, literal);
    return address;
}

// A quotation array of the given lines, at a free place of the image.
int32_t quotation(qv_process* proc, const std::vector<int32_t>& lines) {
    const int32_t address = qv_addr::shuffle_scratch;
    qv_write_word(proc, address, 0, static_cast<int32_t>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) qv_write_word(proc, address, int32_t(i) + 1, lines[i]);
    return address;
}

}  // namespace

TEST(BoxedQuotations, NothingQueuedChangesNothing) {
    qv_screen_process p;
    qv_write_variable(p, qv_var::paragraph_printed, 1);
    qv_write_variable(p, qv_var::paragraph_flags, 7);
    // With nothing queued, ClearBoxedText returns 1, makes no host calls and leaves both paragraph
    // variables untouched.
    EXPECT_EQ(qv_fn_ClearBoxedText(p), 1);
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 1);
    EXPECT_EQ(p.var(qv_var::paragraph_flags), 7);
    EXPECT_TRUE(qv_screen_host::calls().empty());
}

TEST(BoxedQuotations, AQueuedRoutineRunsOnceAtTheNextPrompt) {
    qv_screen_process p;
    qv_write_variable(p, qv_var::before_first_command, 0);
    qv_write_variable(p, qv_var::status_line_score, 4);
    qv_write_variable(p, qv_var::status_line_turns, 2);
    qv_write_variable(p, qv_var::paragraph_printed, 1);
    qv_write_variable(p, qv_var::paragraph_flags, 7);
    // Queuing a routine id only records it. Nothing is printed until ClearBoxedText runs.
    EXPECT_EQ(qv_fn_DisplayBoxedQuotation(p, qv_id_SL_Score_Moves), 1);
    EXPECT_EQ(p.var(qv_var::boxed_quotation), qv_id_SL_Score_Moves);
    qv_fn_ClearBoxedText(p);
    // The queued routine prints score/turns as "4/2". Running it also clears the queue and zeroes
    // both paragraph variables. A second ClearBoxedText therefore prints nothing.
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "4/2");
    EXPECT_EQ(p.var(qv_var::boxed_quotation), 0);
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 0);
    EXPECT_EQ(p.var(qv_var::paragraph_flags), 0);
    qv_fn_ClearBoxedText(p);
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "");
}

TEST(BoxedQuotations, LinesFillTheQuotationWindow) {
    qv_screen_process p;
    const int32_t array = quotation(p, {kAnimate, kWearable});
    auto run = qv_run_glk(p, [&] { EXPECT_EQ(qv_fn_Box__Routine(p, 0, array), 1); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    // A quotation window is opened and its id is stored in the quote_window variable. Its two
    // lines are written there, while the main window stays empty and output returns to window 1's
    // stream.
    EXPECT_EQ(p.var(qv_var::quote_window), 3);
    EXPECT_EQ(p->miniglk->windows[3].rock, qv_glk::rock_quote_window);
    EXPECT_EQ(qv_read_word(p, qv_addr::glk_result_words, 0), 2);
    EXPECT_EQ(p.text_of(qv_glk::rock_quote_window), "animate\nwearable");
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "");
    EXPECT_EQ(p->state.current_output_stream, p.stream_of_window(1));
    const auto opens = qv_screen_host::calls_of(0x23);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].args, (std::vector<int32_t>{1, 0x12, 2, 3, 203}));
    const auto styles = qv_screen_host::calls_of(qv_glk::set_style);
    ASSERT_EQ(styles.size(), 2u);
    // The lines are printed in style 7, and style 0 is set again afterwards.
    EXPECT_EQ(styles[0].args, std::vector<int32_t>{7});
    EXPECT_EQ(styles[1].args, std::vector<int32_t>{0});

    // A second quotation resizes the window it finds.
    qv_screen_host::calls().clear();
    // Writing the new array over the same scratch address means that `array` now holds the
    // one-line quotation.
    quotation(p, {kThing});
    qv_fn_Box__Routine(p, 0, array);
    EXPECT_EQ(p.text_of(qv_glk::rock_quote_window), "thing");
    // Because the window already exists, there is no 0x23 call, only a single 0x26 call. That
    // call's third argument is 1 for this one-line quotation.
    EXPECT_TRUE(qv_screen_host::calls_of(0x23).empty());
    ASSERT_EQ(qv_screen_host::calls_of(0x26).size(), 1u);
    EXPECT_EQ(qv_screen_host::calls_of(0x26)[0].args[2], 1);
}

TEST(BoxedQuotations, WithoutAWindowTheLinesGoToTheCurrentStream) {
    qv_screen_process p;
    // The hook answers only the 0x23 call, with a result of 0. Every other call falls through to
    // the default host.
    qv_screen_host::answer() = [](qv_process*, int32_t selector, const std::vector<int32_t>&, int32_t* result) {
        if (selector != 0x23) return false;
        *result = 0;
        return true;
    };
    const int32_t array = quotation(p, {kAnimate, 5000, kWearable});
    qv_fn_Box__Routine(p, 0, array);
    EXPECT_EQ(p.var(qv_var::quote_window), 0);
    // Each line ends with a newline. The id 5000 is not a text, so only its newline appears.
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "animate\n\nwearable\n");  // a non-text line prints nothing
}

TEST(BoxedQuotations, CentredOnALineOfTheStatusWindow) {
    const struct {
        int32_t literal;
        int32_t column;  // Glk's, from 0
    } cases[] = {{kWearable, 34}, {kLongText, 6}};
    for (const auto& c : cases) {
        qv_screen_process p;
        const int32_t text = constant_text(p, c.literal);
        qv_styling(p, 1, 1);
        auto run = qv_run_glk(p, [&] { EXPECT_EQ(qv_fn_CenterPrint(p, text, 2), 1); });
        ASSERT_EQ(run.exit_code, -1) << run.output << run.errors << p.text_of(qv_glk::rock_main_window);
        const auto moves = qv_screen_host::calls_of(qv_glk::window_move_cursor);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].args, (std::vector<int32_t>{2, c.column, 1})) << c.literal;
        EXPECT_EQ(p.text_of(qv_glk::rock_status_window), qv_texts[c.literal - QV_FIRST_TEXT_ID]);
        EXPECT_EQ(p->state.current_output_stream, p.stream_of_window(2));
        // Output ends on the status window's stream, which is now fixed pitch. The main window's
        // stream is left proportional.
        EXPECT_EQ(p->miniglk->streams[p.stream_of_window(2)].fixed_pitch, 1);
        EXPECT_EQ(p->miniglk->streams[p.stream_of_window(1)].fixed_pitch, 0);
    }
}

TEST(BoxedQuotations, CentredOnANewLineOfTheMainText) {
    qv_screen_process p;
    const int32_t text = constant_text(p, kThing);
    auto run = qv_run_glk(p, [&] { EXPECT_EQ(qv_fn_CenterPrintComplex(p, text), 1); });
    ASSERT_EQ(run.exit_code, -1) << run.output << run.errors << p.text_of(qv_glk::rock_main_window);
    // The five-letter "thing" is preceded by a newline and 36 spaces. The main stream is switched
    // to fixed pitch, and the stack is left balanced.
    EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "\n" + std::string(36, ' ') + "thing");
    EXPECT_EQ(p->miniglk->streams[p.stream_of_window(1)].fixed_pitch, 1);
    EXPECT_EQ(p->state.stack_pointer, 0);
}

TEST(BoxedQuotations, PrintingIntoABuffer) {
    const int32_t buffer = qv_addr::reply_line;
    const struct {
        int32_t literal;
        int32_t limit;
        int32_t stored;
        std::string bytes;
    } cases[] = {
        {kRulebookName, 10, 10, "When play "},
        {qv_text::possession_description, 10, 3, std::string("has") + std::string(7, '\0')},
    };
    for (const auto& c : cases) {
        qv_screen_process p;
        // The buffer is first filled with 'z' past the limit. This shows that the call zero-fills
        // up to the limit but writes nothing beyond it. For example, "has" stores 3 and is
        // followed by seven zero bytes, while byte 4 + limit stays 'z'.
        for (int32_t i = 0; i < 5 + c.limit; ++i) qv_write_byte(p, buffer + i, 'z');
        EXPECT_EQ(qv_fn_VM_PrintToBuffer(p, buffer, c.limit, c.literal), c.stored);
        // Word 0 of the buffer holds the stored length, and the text bytes start at buffer + 4.
        EXPECT_EQ(qv_read_word(p, buffer, 0), c.stored);
        std::string bytes;
        for (int32_t v : qv_read_bytes(p, buffer + 4, c.limit)) bytes.push_back(static_cast<char>(v));
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(qv_read_byte(p, buffer + 4 + c.limit), 'z');
        EXPECT_EQ(p.text_of(qv_glk::rock_main_window), "");
        EXPECT_EQ(p->state.current_output_stream, p.stream_of_window(1));
        EXPECT_EQ(p->state.stack_pointer, 0);
    }
}

TEST(BoxedQuotations, PrintingARoutineIntoABuffer) {
    qv_screen_process p;
    const int32_t buffer = qv_addr::reply_line;
    qv_write_variable(p, qv_var::before_first_command, 0);
    qv_write_variable(p, qv_var::status_line_score, 12);
    qv_write_variable(p, qv_var::status_line_turns, 345);
    // A routine id given as the text runs the routine into the buffer. Here "12/345" stores 6
    // bytes.
    EXPECT_EQ(qv_fn_VM_PrintToBuffer(p, buffer, 20, qv_id_SL_Score_Moves), 6);
    std::string bytes;
    for (int32_t v : qv_read_bytes(p, buffer + 4, 6)) bytes.push_back(static_cast<char>(v));
    EXPECT_EQ(bytes, "12/345");
}

TEST(BoxedQuotations, PrintingAPropertyTextIntoABuffer) {
    qv_screen_process p;
    const int32_t buffer = qv_addr::reply_line;
    // The runtime knows a property by word 1 of its record. Object 41 is given a
    // one-word value of property 54 that is a text literal.
    const int32_t property = qv_addr::shuffle_scratch;
    const int32_t value = qv_addr::shuffle_scratch + 8;
    qv_write_word(p, property, 0, 0);
    qv_write_word(p, property, 1, qv_prop_number::printed_name);
    qv_write_word(p, value, 0, kWearable);
    qv_initialiser(p);
    // The entry is written directly into the qv_properties table. qv_initialiser runs once before
    // this edit and once more after the checks.
    qv_properties[qv_obj::yourself].address[qv_prop_number::printed_name] = value;
    qv_properties[qv_obj::yourself].length[qv_prop_number::printed_name] = 1;
    // Given an object and a property record, the call prints that property's text value. For this
    // object that is the 8 bytes of "wearable".
    EXPECT_EQ(qv_fn_VM_PrintToBuffer(p, buffer, 64, qv_obj::yourself, property), 8);
    std::string bytes;
    for (int32_t v : qv_read_bytes(p, buffer + 4, 8)) bytes.push_back(static_cast<char>(v));
    EXPECT_EQ(bytes, "wearable");
    EXPECT_EQ(p->state.stack_pointer, 0);
    qv_initialiser(p);
}
