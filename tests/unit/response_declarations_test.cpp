// The responses as declared: every text routine prints its declared source in
// source-text mode, every reading text is one the reader knows, and a text written
// by hand prints what the reader would make of its source wherever the reader can
// read it, or else its known printed form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/print.h"
#include "language/response_source.h"
#include "language/responses.h"
#include "language_fixture.h"
#include "qv_responses.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"

namespace {

// The text routine of response r: word 1 of its initial text.
int32_t text_routine(qv_process* proc, int32_t r) {
    return qv_read_word(proc, qv_read_word(proc, qv_addr::response_texts, r - 1), 1);
}
int32_t text_routine(qv_process* proc, qv_response::value r) { return text_routine(proc, qv_response_number(r)); }

// A state in which to print a text: the nouns, the actor, the tense, the viewpoint,
// the paragraph flags and the number understood.
struct print_state {
    int32_t noun, second_noun, actor, tense, viewpoint, flags, number;
};

std::vector<print_state> print_states() {
    std::vector<print_state> states;
    for (int32_t noun : {0, int32_t(qv_obj::yourself), int32_t(qv_obj::camera), int32_t(qv_obj::park_ranger)})
        for (int32_t actor : {qv_obj::yourself, qv_obj::park_ranger})
            for (int32_t tense : {1, 2, 3})
                for (int32_t viewpoint : {1, 2, 3, 5})
                    for (int32_t flags : {0, int32_t(qv_para::content_expected)})
                        states.push_back({noun, qv_obj::camera, actor, tense, viewpoint, flags, 2});
    states.push_back({qv_obj::camera, qv_obj::park_ranger, qv_obj::yourself, 1, 2, 0, 1});
    return states;
}

// What the text prints from `state` (the routine, or the reader given `source`),
// and every global variable afterwards.
struct printed_result {
    std::string text;
    std::vector<int32_t> variables;
};

printed_result print_from(const print_state& s, int32_t routine, const char* source) {
    language_process p;
    p.set_var(qv_var::noun, s.noun);
    p.set_var(qv_var::second_noun, s.second_noun);
    p.set_var(qv_var::actor, s.actor);
    p.set_var(qv_var::story_tense, s.tense);
    p.set_var(qv_var::story_viewpoint, s.viewpoint);
    p.set_var(qv_var::paragraph_flags, s.flags);
    p.set_var(qv_var::number_understood, s.number);
    qv_set_regarding(p, 0, 1, -1);
    printed_result result;
    result.text = p.run([&] { source ? qv_say_response_source(p, source) : qv_call_0(p, routine); });
    for (int32_t v = 0; v < QV_VARIABLE_COUNT; ++v) result.variables.push_back(p.var(v));
    return result;
}

}  // namespace

TEST(ResponseDeclarations, EveryTextRoutinePrintsItsDeclaredSourceInSourceMode) {
    language_process p;
    p.set_var(qv_var::response_source_mode, 1);
    ASSERT_EQ(qv_response_declaration_of(0), nullptr);
    ASSERT_EQ(qv_response_declaration_of(QV_RESPONSE_COUNT + 1), nullptr);
    for (int32_t r = 1; r <= QV_RESPONSE_COUNT; ++r) {
        const qv_response_declaration* d = qv_response_declaration_of(r);
        ASSERT_NE(d, nullptr) << r;
        const std::string printed = p.printed([&] { EXPECT_EQ(qv_call_0(p, text_routine(p, r)), 1) << r; });
        EXPECT_EQ(printed, std::string("\"") + d->source + "\"") << "response " << r;
        if (!d->by_hand) {
            EXPECT_TRUE(qv_response_source_known(d->source)) << "response " << r << " cannot be read";
        }
    }
}

// A text written by hand whose source the reader can read (as when the reader learns
// a new substitution) must print exactly what the reader prints, text and state alike,
// before it is declared a reading text and its hand body deleted.
TEST(ResponseDeclarations, TextsWrittenByHandPrintWhatTheReaderMakesOfTheirSource) {
    const std::vector<print_state> states = print_states();
    language_process p;
    for (int32_t r = 1; r <= QV_RESPONSE_COUNT; ++r) {
        const qv_response_declaration* d = qv_response_declaration_of(r);
        if (!d->by_hand || !qv_response_source_known(d->source)) continue;
        const int32_t routine = text_routine(p, r);
        for (const print_state& s : states) {
            SCOPED_TRACE(testing::Message()
                         << "response " << r << " from noun " << s.noun << ", actor " << s.actor << ", tense "
                         << s.tense << ", viewpoint " << s.viewpoint << ": " << d->source);
            const printed_result by_routine = print_from(s, routine, nullptr);
            const printed_result by_reader = print_from(s, 0, d->source);
            ASSERT_EQ(by_routine.text, by_reader.text);
            for (size_t v = 0; v < by_routine.variables.size(); ++v)
                ASSERT_EQ(by_routine.variables[v], by_reader.variables[v]) << "variable " << v;
        }
    }
}

// Texts that the reader cannot read: their printed forms.
TEST(ResponseDeclarations, TextsTheReaderCannotReadPrintTheirKnownForms) {
    struct text_case {
        qv_response::value response;
        int32_t number_understood;
        const char* printed;
    };
    const text_case cases[] = {
        {qv_response::ANNOUNCE_SCORE_R_D, 1, "[Your score has just gone up by one point.]"},
        {qv_response::ANNOUNCE_SCORE_R_D, 3, "[Your score has just gone up by three points.]"},
        {qv_response::ANNOUNCE_SCORE_R_E, 2, "[Your score has just gone down by two points.]"},
        {qv_response::print_the_final_prompt_rule_A, 0, "> "},
    };
    for (const text_case& c : cases) {
        ASSERT_TRUE(qv_response_declaration_of(qv_response_number(c.response))->by_hand) << c.response;
        language_process p;
        p.set_var(qv_var::number_understood, c.number_understood);
        EXPECT_EQ(p.printed([&] { qv_call_0(p, text_routine(p, c.response)); }), c.printed) << c.response;
    }
    // The score line: "You have so far scored", the score, the maximum and the turns.
    language_process p;
    p.set_var(qv_var::score, 5);
    p.set_var(qv_var::maximum_score, 40);
    for (auto [turns, printed] : {std::pair{1, "You have so far scored 5 out of a possible 40, in 1 turn"},
                                  std::pair{7, "You have so far scored 5 out of a possible 40, in 7 turns"}}) {
        p.set_var(qv_var::turn_count, turns);
        EXPECT_EQ(p.printed([&] { qv_call_0(p, text_routine(p, qv_response::ANNOUNCE_SCORE_R_A)); }), printed);
    }
}

// Reaching inside and reaching outside a closed container have one source: both name it.
TEST(ResponseDeclarations, ReachingOutOfAClosedContainerNamesIt) {
    language_process p;
    p.set_var(qv_var::noun, qv_obj::photo_box);
    for (qv_response::value r :
         {qv_response::CANT_REACH_INSIDE_CLOSED_R_A, qv_response::CANT_REACH_OUTSIDE_CLOSED_R_A}) {
        const std::string printed = p.printed([&] { qv_call_0(p, text_routine(p, r)); });
        EXPECT_EQ(printed.find('['), std::string::npos) << r << ": " << printed;
        EXPECT_NE(printed.find(" open."), std::string::npos) << r << ": " << printed;
        EXPECT_EQ(printed,
                  p.printed([&] { qv_call_0(p, text_routine(p, qv_response::CANT_REACH_INSIDE_CLOSED_R_A)); }));
    }
}
