// Responses: the response routines' letters, the issuing rule, response names and
// the issuing path's care for the adaptive-text subject.
#include "language_print_fixture.h"
#include "qv_responses.h"

namespace {

// Fixture with one process; set_nouns and expect_nouns bracket a test to prove that the response
// routines leave the noun, the second noun and the number understood unchanged.
struct Responses : ::testing::Test {
    qv_language_process p;
    void set_nouns(int32_t a, int32_t b, int32_t n) {
        p.set_var(qv_var::noun, a);
        p.set_var(qv_var::second_noun, b);
        p.set_var(qv_var::number_understood, n);
    }
    void expect_nouns(int32_t a, int32_t b, int32_t n) {
        EXPECT_EQ(p.var(qv_var::noun), a);
        EXPECT_EQ(p.var(qv_var::second_noun), b);
        EXPECT_EQ(p.var(qv_var::number_understood), n);
    }
    // Replaces the current text of response r by the constant text literal.
    void replace(qv_response::value r, int32_t literal) {
        // Response numbers start at 1 but the texts table is indexed from 0; the word found there
        // is the address of that response's text block.
        const int32_t block = qv_read_word(p, qv_addr::response_texts, qv_response_number(r) - 1);
        // Overwriting the block in place (word 0 to 35, word 1 to the literal) makes every later
        // issue of r in this process say the new text.
        qv_write_word(p, block, 0, 35);
        qv_write_word(p, block, 1, literal);
    }
};

}  // namespace

// A lower-case letter returns the response value without printing; a letter the routine has no
// response for, such as 'Z', returns 0.
TEST_F(Responses, LowerCaseLettersNameResponsesWithoutIssuingThem) {
    set_nouns(5, 6, 7);
    int32_t dark = -1, list_b = -1, none = -1, third = -1;
    EXPECT_EQ(p.run([&] {
        dark = qv_fn_DARKNESS_NAME_INTERNAL_RM(p, 'a', 11, 12);
        list_b = qv_fn_LIST_WRITER_INTERNAL_RM(p, 'b', 0, 0);
        none = qv_fn_DARKNESS_NAME_INTERNAL_RM(p, 'Z', 0, 0);
        third = qv_fn_PRINT_PROTAGONIST_INTERNAL_RM(p, 'c', 0, 0);
    }),
              "");
    EXPECT_EQ(dark, qv_response::DARKNESS_NAME_INTERNAL_R_A);
    EXPECT_EQ(list_b, qv_response::LIST_WRITER_INTERNAL_R_B);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(third, qv_response::PRINT_PROTAGONIST_INTERNAL_R_C);
    // This routine has no response D, so 'd' gives 0.
    EXPECT_EQ(qv_fn_PRINT_PROTAGONIST_INTERNAL_RM(p, 'd', 0, 0), 0);
    // Here the result is not the response constant but the word stored for response D in the texts
    // table, less 8.
    EXPECT_EQ(
        qv_fn_ANNOUNCE_PRONOUN_MEANINGS_RM(p, 'd', 0, 0),
        qv_read_word(p, qv_addr::response_texts, qv_response_number(qv_response::ANNOUNCE_PRONOUN_MEANINGS_R_D) - 1) -
            8);
    expect_nouns(5, 6, 7);
}

// An upper-case letter issues the response: the replaced text is printed and the response value is
// still returned.
TEST_F(Responses, UpperCaseLettersIssueTheResponseWithTheGivenValues) {
    set_nouns(5, 6, 7);
    replace(qv_response::DARKNESS_NAME_INTERNAL_R_A, qv_text::general);
    int32_t value = 0;
    const std::string out = p.run([&] { value = qv_fn_DARKNESS_NAME_INTERNAL_RM(p, 'A', 11, 12); });
    EXPECT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(out, "General");
    EXPECT_EQ(value, qv_response::DARKNESS_NAME_INTERNAL_R_A);
    expect_nouns(5, 6, 7);
}

// The rule reads the response number from the rulebook parameter, says the current text and
// returns 1, then resets the regarding object, count and marker to 0, 1 and -1.
TEST_F(Responses, TheIssuingRuleSaysTheCurrentText) {
    replace(qv_response::ADJUST_LIGHT_R_A, qv_text::aerosol_name);
    p.set_var(qv_var::rulebook_parameter, qv_response_number(qv_response::ADJUST_LIGHT_R_A));
    p.set_var(qv_var::regarding_object, qv_obj::landscape);
    p.set_var(qv_var::regarding_count, 3);
    p.set_var(qv_var::regarding_marker, 2);
    int32_t result = 0;
    EXPECT_EQ(p.run([&] { result = qv_fn_STANDARD_RESPONSE_ISSUING_R(p); }), "aerosol");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.var(qv_var::regarding_object), 0);
    EXPECT_EQ(p.var(qv_var::regarding_count), 1);
    EXPECT_EQ(p.var(qv_var::regarding_marker), -1);
    // Both 0 and numbers past QV_RESPONSE_COUNT print nothing and end with the same exit code as a
    // good run.
    for (int32_t r : {0, QV_RESPONSE_COUNT + 1, QV_RESPONSE_COUNT + 2}) {
        p.set_var(qv_var::rulebook_parameter, r);
        EXPECT_EQ(p.run([&] { qv_fn_STANDARD_RESPONSE_ISSUING_R(p); }), "") << r;
        EXPECT_EQ(p.last.exit_code, -1) << p.last.output;
    }
}

// 0 prints nothing and returns 1; a known number prints its rule name, the word response and the
// letter in brackets.
TEST_F(Responses, ResponseNames) {
    int32_t result = 0;
    EXPECT_EQ(p.run([&] { result = qv_fn_PrintResponse(p, 0); }), "");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.run([&] { qv_fn_PrintResponse(p, QV_RESPONSE_COUNT + 1); }), "");
    const std::string out = p.run([&] {
        qv_fn_PrintResponse(p, qv_response_number(qv_response::standard_pausing_the_game_rule_A));
        qv_print_C_string(p, "|");
        qv_fn_PrintResponse(p, qv_response_number(qv_response::ADJUST_LIGHT_R_A));
        qv_print_C_string(p, "|");
        qv_fn_PrintResponse(p, qv_response_number(qv_response::LIST_WRITER_INTERNAL_R_Y));
    });
    EXPECT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(out,
              "standard pausing the game rule response (A)|adjust light rule response (A)|"
              "list writer internal rule response (Y)");
}

// Unlike the bare rule, issuing through the activity restores the regarding object, count and
// marker it found. The stack pointer taken before the run shows that its pushes and pops balance.
TEST_F(Responses, IssuingLeavesTheSubjectAsItWas) {
    replace(qv_response::ADJUST_LIGHT_R_A, qv_text::aerosol_name);
    p.set_var(qv_var::regarding_object, qv_obj::landscape);
    p.set_var(qv_var::regarding_count, 3);
    p.set_var(qv_var::regarding_marker, 2);
    const int32_t sp = p->state.stack_pointer;
    int32_t result = 0;
    const std::string out =
        p.run([&] { result = qv_fn_ResponseViaActivity(p, qv_response_number(qv_response::ADJUST_LIGHT_R_A)); });
    EXPECT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(out, "aerosol");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.var(qv_var::regarding_object), qv_obj::landscape);
    EXPECT_EQ(p.var(qv_var::regarding_count), 3);
    EXPECT_EQ(p.var(qv_var::regarding_marker), 2);
    EXPECT_EQ(p->state.stack_pointer, sp);
}
