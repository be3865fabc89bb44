/*
 * Each conjugation routine is called by id through the dispatcher with a form code, a person and a
 * tense, and a modal one also gets the id of the verb that follows. Each check captures the text
 * printed during that one call and compares it and the returned value with a table row. In these
 * rows form -1 gives the plain form and -2 the negated one, 2 and 3 give the participles, -3 and
 * -4 return a value and print nothing, and any person or tense out of a routine's range prints
 * nothing but still returns 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "language/conjugation.h"
#include "language_fixture.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"

namespace {

// One call and what it must do: `text` is exactly what the routine prints, and `result` is what it
// returns.
struct Case {
    int32_t id;
    int32_t form, person, tense;
    const char* text;
    int32_t result;
};

// Fails with the routine's name and all three arguments, so a row that fails can be found in a
// long table.
void check(language_process& p, const Case& c) {
    int32_t result = 0;
    // `printed` gives back the text, not the routine's result, so the result comes out through the
    // captured reference.
    const std::string text = p.printed([&] { result = qv_call_3(p, c.id, c.form, c.person, c.tense); });
    EXPECT_EQ(text, c.text) << qv_routine_name(c.id) << " " << c.form << " " << c.person << " " << c.tense;
    EXPECT_EQ(result, c.result) << qv_routine_name(c.id) << " " << c.form << " " << c.person << " " << c.tense;
}

}  // namespace

// Rows trace one verb through persons and tenses: form -2, person 3, tense 1 prints "does not
// take", and the same form with person 2 and tense 2 prints "did not take". The rows with tense 0
// or 6 and with forms 4, -5 or 0 print nothing, yet still return 1.
TEST(Conjugation, RegularVerbsByTenseAndPerson) {
    language_process p;
    const Case cases[] = {
        {qv_id_take_conjugation, -1, 3, 1, "takes", 1},
        {qv_id_take_conjugation, -1, 9, 1, "take", 1},
        {qv_id_take_conjugation, -1, 2, 2, "took", 1},
        {qv_id_take_conjugation, -1, 3, 3, "has taken", 1},
        {qv_id_take_conjugation, -2, 1, 3, "have not taken", 1},
        {qv_id_take_conjugation, -2, 3, 1, "does not take", 1},
        {qv_id_take_conjugation, -2, 2, 1, "do not take", 1},
        {qv_id_take_conjugation, -2, 2, 2, "did not take", 1},
        {qv_id_take_conjugation, -1, 2, 4, "had taken", 1},
        {qv_id_take_conjugation, -2, 2, 5, "will not take", 1},
        {qv_id_take_conjugation, -1, 3, 0, "", 1},
        {qv_id_take_conjugation, -1, 3, 6, "", 1},
        {qv_id_have_conjugation, -1, 3, 1, "has", 1},
        {qv_id_have_conjugation, -1, 1, 3, "have had", 1},
        {qv_id_have_conjugation, -2, 1, 4, "had not had", 1},
        {qv_id_have_conjugation, -1, 1, 5, "will have", 1},
        {qv_id_take_conjugation, 4, 3, 1, "", 1},
        {qv_id_take_conjugation, -5, 3, 1, "", 1},
        {qv_id_take_conjugation, 0, 3, 1, "", 1},
    };
    for (const auto& c : cases) check(p, c);
}

// Each spelling rule is checked in the third person present and past, and in forms 2 and 3, which
// are called with person and tense 0.
TEST(Conjugation, SpellingRulesAndExceptions) {
    // Expected third person present, past, past participle and present participle of one verb.
    struct Words {
        int32_t id;
        const char* s;
        const char* past;
        const char* pp;
        const char* pr;
    };
    const Words words[] = {
        {qv_id_pass_conjugation, "passes", "passed", "passed", "passing"},
        {qv_id_push_conjugation, "pushes", "pushed", "pushed", "pushing"},
        {qv_id_search_conjugation, "searches", "searched", "searched", "searching"},
        {qv_id_index_conjugation, "indexes", "indexed", "indexed", "indexing"},
        {qv_id_go_conjugation, "goes", "went", "gone", "going"},
        {qv_id_carry_conjugation, "carries", "carried", "carried", "carrying"},
        {qv_id_specify_conjugation, "specifies", "specified", "specified", "specifying"},
        {qv_id_care_conjugation, "cares", "cared", "cared", "caring"},
        {qv_id_die_conjugation, "dies", "died", "died", "dying"},
        {qv_id_see_conjugation, "sees", "saw", "seen", "seeing"},
        {qv_id_say_conjugation, "says", "said", "said", "saying"},
        {qv_id_drop_conjugation, "drops", "dropped", "dropped", "dropping"},
        {qv_id_begin_conjugation, "begins", "began", "begun", "beginning"},
        {qv_id_use_conjugation, "uses", "used", "used", "using"},
        {qv_id_happen_conjugation, "happens", "happened", "happened", "happening"},
        {qv_id_ConjugateModalVerb51, "sees", "saw", "seen", "seeing"},
    };
    language_process p;
    for (const auto& w : words) {
        // Form -1, person 3, tense 1: third person singular present.
        check(p, {w.id, -1, 3, 1, w.s, 1});
        check(p, {w.id, -1, 3, 2, w.past, 1});
        // Form 2 prints the past participle and form 3 the present participle; neither uses person
        // or tense.
        check(p, {w.id, 2, 0, 0, w.pp, 1});
        check(p, {w.id, 3, 0, 0, w.pr, 1});
    }
}

// Person 0 prints nothing in tenses 1 and 2, but with tense 3 it prints "have been", so that tense
// does not use the same person check. Form -4 returns a meaning: equality for "be", no meaning for
// the other routine in these rows.
TEST(Conjugation, BeAndItsContractions) {
    language_process p;
    const Case cases[] = {
        {qv_id_be_conjugation, -1, 1, 1, "am", 1},
        {qv_id_be_conjugation, -1, 3, 3, "has been", 1},
        {qv_id_be_conjugation, -1, 6, 2, "were", 1},
        {qv_id_be_conjugation, -1, 0, 1, "", 1},
        {qv_id_be_conjugation, -1, 7, 2, "", 1},
        {qv_id_be_conjugation, -1, 0, 3, "have been", 1},
        {qv_id_be_conjugation, -2, 3, 1, "is not", 1},
        {qv_id_be_conjugation, -2, 1, 2, "was not", 1},
        {qv_id_be_conjugation, -2, 2, 3, "have not been", 1},
        {qv_id_be_conjugation, -2, 2, 4, "had not been", 1},
        {qv_id_be_conjugation, -2, 2, 5, "will not be", 1},
        {qv_id_be_conjugation, 2, 0, 0, "been", 1},
        {qv_id_be_conjugation, -4, 0, 0, "", qv_meaning::equality},
        {qv_id_ConjugateModalVerb3, -4, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_ConjugateModalVerb3, -3, 0, 0, "", 0},
        {qv_id_ConjugateModalVerb40, -1, 2, 1, "are", 1},
        {qv_id_contracted_are_conjugation, -1, 1, 1, "'m", 1},
        {qv_id_contracted_are_conjugation, -1, 3, 1, "'s", 1},
        {qv_id_contracted_are_conjugation, -1, 2, 2, " were", 1},
        {qv_id_contracted_are_conjugation, -1, 3, 2, " was", 1},
        {qv_id_contracted_are_conjugation, -1, 2, 3, "'ve been", 1},
        {qv_id_contracted_are_conjugation, -2, 3, 3, "'s not been", 1},
        {qv_id_contracted_are_conjugation, -2, 4, 5, "'ll not be", 1},
        {qv_id_contracted_are_conjugation, 2, 0, 0, " been", 1},
        {qv_id_arent_conjugation, -1, 1, 1, "am not", 1},
        {qv_id_arent_conjugation, -1, 3, 1, "isn't", 1},
        {qv_id_arent_conjugation, -1, 6, 5, "won't be", 1},
        {qv_id_arent_conjugation, -2, 1, 1, "", 1},
        {qv_id_arent_conjugation, 2, 0, 0, "aren'ted", 1},
        {qv_id_contracted_have_conjugation, -1, 3, 1, "'s", 1},
        {qv_id_contracted_have_conjugation, -1, 9, 1, "'ve", 1},
        {qv_id_contracted_have_conjugation, -1, 1, 2, " had", 1},
        {qv_id_contracted_have_conjugation, -2, 1, 2, " hadn't", 1},
        {qv_id_contracted_have_conjugation, 3, 0, 0, " having", 1},
    };
    for (const auto& c : cases) check(p, c);
}

// Covers "do", the "be able to" verbs, which print "can" or "could" before the verb in tenses 1
// and 2 and "been able to" in tense 3, and the auxiliary "have", which prints nothing in tense 3.
TEST(Conjugation, DoAbleToAndAuxiliaryHave) {
    language_process p;
    const Case cases[] = {
        {qv_id_ConjugateModalVerb18, -2, 3, 1, "does not", 1},
        {qv_id_ConjugateModalVerb18, -2, 2, 1, "do not", 1},
        {qv_id_ConjugateModalVerb18, -2, 2, 2, "did not", 1},
        {qv_id_ConjugateModalVerb18, -2, 3, 3, "has not done", 1},
        {qv_id_ConjugateModalVerb18, -1, 3, 1, "does", 1},
        {qv_id_do_conjugation, -2, 6, 5, "will not do", 1},
        {qv_id_be_able_to_see_conjugation, -1, 2, 1, "can see", 1},
        {qv_id_be_able_to_see_conjugation, -2, 2, 2, "could not see", 1},
        {qv_id_be_able_to_see_conjugation, -1, 3, 3, "has been able to see", 1},
        {qv_id_be_able_to_touch_conjugation, -2, 1, 3, "have not been able to touch", 1},
        {qv_id_be_able_to_be_conjugation, -1, 1, 1, "can be", 1},
        {qv_id_be_able_to_be_conjugation, 3, 0, 0, "being able to be", 1},
        {qv_id_be_able_to_see_conjugation, -3, 0, 0, "", 0},
        {qv_id_be_able_to_see_conjugation, -4, 0, 0, "", qv_meaning::visibility},
        {qv_id_ConjugateModalVerb1, 1, 0, 0, "auxiliary-have", 1},
        {qv_id_ConjugateModalVerb1, -1, 3, 1, "has", 1},
        {qv_id_ConjugateModalVerb1, -2, 2, 2, "had not", 1},
        {qv_id_ConjugateModalVerb1, -1, 3, 3, "", 1},
        {qv_id_imply_conjugation, -4, 0, 0, "", qv_meaning::meaning},
        {qv_id_ConjugateModalVerb16, -4, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_ConjugateModalVerb16, -1, 3, 1, "implies", 1},
    };
    for (const auto& c : cases) check(p, c);
    // Called directly with only the process, the routine's extra entry point returns 1 and prints
    // nothing.
    EXPECT_EQ(p.printed([&] { EXPECT_EQ(qv_xfn_take_conjugation(p), 1); }), "");
}

// The fifth argument is the id of the routine for the verb that follows, or 0 to print the
// auxiliary alone, as "can't" or "hasn't been able to". Every row returns 1, even the rows that
// print nothing.
TEST(ModalConjugation, AuxiliaryThenTheFollowingVerb) {
    language_process p;
    struct ModalCase {
        // `following` is passed as the last argument of the four-argument call.
        int32_t id, form, person, tense, following;
        const char* text;
    };
    const ModalCase cases[] = {
        {qv_id_would_conjugation, -1, 2, 3, qv_id_take_conjugation, "would have taken"},
        {qv_id_would_conjugation, -1, 2, 5, qv_id_take_conjugation, "would take"},
        {qv_id_would_conjugation, -2, 2, 2, qv_id_have_conjugation, "would not have had"},
        {qv_id_cant_conjugation, -1, 1, 1, qv_id_go_conjugation, "can't go"},
        {qv_id_cant_conjugation, -1, 1, 2, qv_id_go_conjugation, "couldn't go"},
        {qv_id_cant_conjugation, -1, 1, 3, qv_id_go_conjugation, "haven't been able to go"},
        {qv_id_cant_conjugation, -1, 3, 3, 0, "hasn't been able to"},
        {qv_id_cant_conjugation, -1, 2, 1, 0, "can't"},
        {qv_id_cant_conjugation, -2, 2, 1, qv_id_go_conjugation, ""},
        {qv_id_dont_conjugation, -1, 3, 1, qv_id_go_conjugation, "doesn't go"},
        {qv_id_dont_conjugation, -1, 2, 2, qv_id_go_conjugation, "didn't gone"},
        {qv_id_havent_conjugation, -1, 2, 5, qv_id_take_conjugation, "won't have take"},
        {qv_id_ConjugateModalVerb30, -1, 3, 1, 0, "hasn't"},
        {qv_id_wont_conjugation, -1, 2, 4, qv_id_take_conjugation, "wouldn't taken"},
        {qv_id_mustnt_conjugation, -1, 2, 2, 0, "mustn't have"},
        {qv_id_be_able_to_conjugation, -1, 3, 3, 0, "has been able to"},
        {qv_id_ConjugateModalVerb29, -2, 2, 1, qv_id_see_conjugation, "cannot see"},
        {qv_id_be_able_to_conjugation, -1, 0, 1, qv_id_see_conjugation, ""},
        {qv_id_would_conjugation, -1, 7, 1, qv_id_see_conjugation, ""},
        {qv_id_would_conjugation, -1, 2, 6, qv_id_see_conjugation, ""},
        {qv_id_would_conjugation, 2, 0, 0, 0, "woulded"},
        {qv_id_wont_conjugation, 3, 0, 0, 0, "won'ting"},
        {qv_id_be_able_to_conjugation, 2, 0, 0, 0, "been able to"},
    };
    // Failure messages give the form and tense only; the person is not shown.
    for (const auto& c : cases) {
        int32_t result = 0;
        const std::string text =
            p.printed([&] { result = qv_call_4(p, c.id, c.form, c.person, c.tense, c.following); });
        EXPECT_EQ(text, c.text) << qv_routine_name(c.id) << " " << c.form << " " << c.tense;
        EXPECT_EQ(result, 1);
    }
    // For these modal routines form -3 returns 1, unlike the "be able to see" row above, where it
    // returns 0; form -4 returns no meaning.
    for (int32_t id : {qv_id_be_able_to_conjugation, qv_id_wont_conjugation, qv_id_ConjugateModalVerb30}) {
        EXPECT_EQ(qv_call_1(p, id, -3), 1);
        EXPECT_EQ(qv_call_1(p, id, -4), qv_meaning::no_meaning);
    }
}

// These calls go straight to the routines' functions instead of through the dispatcher.
TEST(ModalConjugation, TheFollowingVerbSeesOnlyTheFormCode) {
    language_process p;
    // A following "be" routine given only the form code prints the infinitive; given
    // form -1 with person and tense 0 it would print nothing, so "can be" shows that
    // the form is 1 and nothing else reaches it.
    EXPECT_EQ(p.printed([&] { qv_fn_be_able_to_conjugation(p, -1, 2, 1, qv_id_be_conjugation); }), "can be");
    // The result is 1 whatever the following verb answers.
    EXPECT_EQ(qv_fn_would_conjugation(p, -1, 2, 1, qv_id_ConjugateModalVerb1), 1);
}
