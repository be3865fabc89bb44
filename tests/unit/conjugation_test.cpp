#include <gtest/gtest.h>

#include <string>

#include "language/conjugation.h"
#include "language_fixture.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"

namespace {

struct Case {
    int32_t id;
    int32_t form, person, tense;
    const char* text;
    int32_t result;
};

void check(language_process& p, const Case& c) {
    int32_t result = 0;
    const std::string text = p.printed([&] { result = qv_call_3(p, c.id, c.form, c.person, c.tense); });
    EXPECT_EQ(text, c.text) << qv_routine_name(c.id) << " " << c.form << " " << c.person << " " << c.tense;
    EXPECT_EQ(result, c.result) << qv_routine_name(c.id) << " " << c.form << " " << c.person << " " << c.tense;
}

}  // namespace

TEST(Conjugation, RegularVerbsByTenseAndPerson) {
    language_process p;
    const Case cases[] = {
        {qv_id_ConjugateVerb36, -1, 3, 1, "takes", 1},
        {qv_id_ConjugateVerb36, -1, 9, 1, "take", 1},
        {qv_id_ConjugateVerb36, -1, 2, 2, "took", 1},
        {qv_id_ConjugateVerb36, -1, 3, 3, "has taken", 1},
        {qv_id_ConjugateVerb36, -2, 1, 3, "have not taken", 1},
        {qv_id_ConjugateVerb36, -2, 3, 1, "does not take", 1},
        {qv_id_ConjugateVerb36, -2, 2, 1, "do not take", 1},
        {qv_id_ConjugateVerb36, -2, 2, 2, "did not take", 1},
        {qv_id_ConjugateVerb36, -1, 2, 4, "had taken", 1},
        {qv_id_ConjugateVerb36, -2, 2, 5, "will not take", 1},
        {qv_id_ConjugateVerb36, -1, 3, 0, "", 1},
        {qv_id_ConjugateVerb36, -1, 3, 6, "", 1},
        {qv_id_ConjugateVerb4, -1, 3, 1, "has", 1},
        {qv_id_ConjugateVerb4, -1, 1, 3, "have had", 1},
        {qv_id_ConjugateVerb4, -2, 1, 4, "had not had", 1},
        {qv_id_ConjugateVerb4, -1, 1, 5, "will have", 1},
        {qv_id_ConjugateVerb36, 4, 3, 1, "", 1},
        {qv_id_ConjugateVerb36, -5, 3, 1, "", 1},
        {qv_id_ConjugateVerb36, 0, 3, 1, "", 1},
    };
    for (const auto& c : cases) check(p, c);
}

TEST(Conjugation, SpellingRulesAndExceptions) {
    struct Words {
        int32_t id;
        const char* s;
        const char* past;
        const char* pp;
        const char* pr;
    };
    const Words words[] = {
        {qv_id_ConjugateVerb40, "passes", "passed", "passed", "passing"},
        {qv_id_ConjugateVerb48, "pushes", "pushed", "pushed", "pushing"},
        {qv_id_ConjugateVerb27, "searches", "searched", "searched", "searching"},
        {qv_id_ConjugateVerb88, "indexes", "indexed", "indexed", "indexing"},
        {qv_id_ConjugateVerb22, "goes", "went", "gone", "going"},
        {qv_id_ConjugateVerb92, "carries", "carried", "carried", "carrying"},
        {qv_id_ConjugateVerb63, "specifies", "specified", "specified", "specifying"},
        {qv_id_ConjugateVerb11, "cares", "cared", "cared", "caring"},
        {qv_id_ConjugateVerb97, "dies", "died", "died", "dying"},
        {qv_id_ConjugateVerb3, "sees", "saw", "seen", "seeing"},
        {qv_id_ConjugateVerb99, "says", "said", "said", "saying"},
        {qv_id_ConjugateVerb14, "drops", "dropped", "dropped", "dropping"},
        {qv_id_ConjugateVerb84, "begins", "began", "begun", "beginning"},
        {qv_id_ConjugateVerb68, "uses", "used", "used", "using"},
        {qv_id_ConjugateVerb46, "happens", "happened", "happened", "happening"},
        {qv_id_ConjugateModalVerb51, "sees", "saw", "seen", "seeing"},
    };
    language_process p;
    for (const auto& w : words) {
        check(p, {w.id, -1, 3, 1, w.s, 1});
        check(p, {w.id, -1, 3, 2, w.past, 1});
        check(p, {w.id, 2, 0, 0, w.pp, 1});
        check(p, {w.id, 3, 0, 0, w.pr, 1});
    }
}

TEST(Conjugation, BeAndItsContractions) {
    language_process p;
    const Case cases[] = {
        {qv_id_ConjugateVerb1, -1, 1, 1, "am", 1},
        {qv_id_ConjugateVerb1, -1, 3, 3, "has been", 1},
        {qv_id_ConjugateVerb1, -1, 6, 2, "were", 1},
        {qv_id_ConjugateVerb1, -1, 0, 1, "", 1},
        {qv_id_ConjugateVerb1, -1, 7, 2, "", 1},
        {qv_id_ConjugateVerb1, -1, 0, 3, "have been", 1},
        {qv_id_ConjugateVerb1, -2, 3, 1, "is not", 1},
        {qv_id_ConjugateVerb1, -2, 1, 2, "was not", 1},
        {qv_id_ConjugateVerb1, -2, 2, 3, "have not been", 1},
        {qv_id_ConjugateVerb1, -2, 2, 4, "had not been", 1},
        {qv_id_ConjugateVerb1, -2, 2, 5, "will not be", 1},
        {qv_id_ConjugateVerb1, 2, 0, 0, "been", 1},
        {qv_id_ConjugateVerb1, -4, 0, 0, "", qv_meaning::equality},
        {qv_id_ConjugateModalVerb3, -4, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_ConjugateModalVerb3, -3, 0, 0, "", 0},
        {qv_id_ConjugateModalVerb40, -1, 2, 1, "are", 1},
        {qv_id_ConjugateVerb7, -1, 1, 1, "'m", 1},
        {qv_id_ConjugateVerb7, -1, 3, 1, "'s", 1},
        {qv_id_ConjugateVerb7, -1, 2, 2, " were", 1},
        {qv_id_ConjugateVerb7, -1, 3, 2, " was", 1},
        {qv_id_ConjugateVerb7, -1, 2, 3, "'ve been", 1},
        {qv_id_ConjugateVerb7, -2, 3, 3, "'s not been", 1},
        {qv_id_ConjugateVerb7, -2, 4, 5, "'ll not be", 1},
        {qv_id_ConjugateVerb7, 2, 0, 0, " been", 1},
        {qv_id_ConjugateVerb5, -1, 1, 1, "am not", 1},
        {qv_id_ConjugateVerb5, -1, 3, 1, "isn't", 1},
        {qv_id_ConjugateVerb5, -1, 6, 5, "won't be", 1},
        {qv_id_ConjugateVerb5, -2, 1, 1, "", 1},
        {qv_id_ConjugateVerb5, 2, 0, 0, "aren'ted", 1},
        {qv_id_ConjugateVerb76, -1, 3, 1, "'s", 1},
        {qv_id_ConjugateVerb76, -1, 9, 1, "'ve", 1},
        {qv_id_ConjugateVerb76, -1, 1, 2, " had", 1},
        {qv_id_ConjugateVerb76, -2, 1, 2, " hadn't", 1},
        {qv_id_ConjugateVerb76, 3, 0, 0, " having", 1},
    };
    for (const auto& c : cases) check(p, c);
}

TEST(Conjugation, DoAbleToAndAuxiliaryHave) {
    language_process p;
    const Case cases[] = {
        {qv_id_ConjugateModalVerb18, -2, 3, 1, "does not", 1},
        {qv_id_ConjugateModalVerb18, -2, 2, 1, "do not", 1},
        {qv_id_ConjugateModalVerb18, -2, 2, 2, "did not", 1},
        {qv_id_ConjugateModalVerb18, -2, 3, 3, "has not done", 1},
        {qv_id_ConjugateModalVerb18, -1, 3, 1, "does", 1},
        {qv_id_ConjugateVerb60, -2, 6, 5, "will not do", 1},
        {qv_id_ConjugateVerb94, -1, 2, 1, "can see", 1},
        {qv_id_ConjugateVerb94, -2, 2, 2, "could not see", 1},
        {qv_id_ConjugateVerb94, -1, 3, 3, "has been able to see", 1},
        {qv_id_ConjugateVerb95, -2, 1, 3, "have not been able to touch", 1},
        {qv_id_ConjugateVerb62, -1, 1, 1, "can be", 1},
        {qv_id_ConjugateVerb62, 3, 0, 0, "being able to be", 1},
        {qv_id_ConjugateVerb94, -3, 0, 0, "", 0},
        {qv_id_ConjugateVerb94, -4, 0, 0, "", qv_meaning::visibility},
        {qv_id_ConjugateModalVerb1, 1, 0, 0, "auxiliary-have", 1},
        {qv_id_ConjugateModalVerb1, -1, 3, 1, "has", 1},
        {qv_id_ConjugateModalVerb1, -2, 2, 2, "had not", 1},
        {qv_id_ConjugateModalVerb1, -1, 3, 3, "", 1},
        {qv_id_ConjugateVerb61, -4, 0, 0, "", qv_meaning::meaning},
        {qv_id_ConjugateModalVerb16, -4, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_ConjugateModalVerb16, -1, 3, 1, "implies", 1},
    };
    for (const auto& c : cases) check(p, c);
    EXPECT_EQ(p.printed([&] { EXPECT_EQ(qv_xfn_ConjugateVerb36(p), 1); }), "");
}

TEST(ModalConjugation, AuxiliaryThenTheFollowingVerb) {
    language_process p;
    struct ModalCase {
        int32_t id, form, person, tense, following;
        const char* text;
    };
    const ModalCase cases[] = {
        {qv_id_ConjugateVerb10, -1, 2, 3, qv_id_ConjugateVerb36, "would have taken"},
        {qv_id_ConjugateVerb10, -1, 2, 5, qv_id_ConjugateVerb36, "would take"},
        {qv_id_ConjugateVerb10, -2, 2, 2, qv_id_ConjugateVerb4, "would not have had"},
        {qv_id_ConjugateVerb2, -1, 1, 1, qv_id_ConjugateVerb22, "can't go"},
        {qv_id_ConjugateVerb2, -1, 1, 2, qv_id_ConjugateVerb22, "couldn't go"},
        {qv_id_ConjugateVerb2, -1, 1, 3, qv_id_ConjugateVerb22, "haven't been able to go"},
        {qv_id_ConjugateVerb2, -1, 3, 3, 0, "hasn't been able to"},
        {qv_id_ConjugateVerb2, -1, 2, 1, 0, "can't"},
        {qv_id_ConjugateVerb2, -2, 2, 1, qv_id_ConjugateVerb22, ""},
        {qv_id_ConjugateVerb29, -1, 3, 1, qv_id_ConjugateVerb22, "doesn't go"},
        {qv_id_ConjugateVerb29, -1, 2, 2, qv_id_ConjugateVerb22, "didn't gone"},
        {qv_id_ConjugateVerb15, -1, 2, 5, qv_id_ConjugateVerb36, "won't have take"},
        {qv_id_ConjugateModalVerb30, -1, 3, 1, 0, "hasn't"},
        {qv_id_ConjugateVerb83, -1, 2, 4, qv_id_ConjugateVerb36, "wouldn't taken"},
        {qv_id_ConjugateVerb77, -1, 2, 2, 0, "mustn't have"},
        {qv_id_ConjugateVerb8, -1, 3, 3, 0, "has been able to"},
        {qv_id_ConjugateModalVerb29, -2, 2, 1, qv_id_ConjugateVerb3, "cannot see"},
        {qv_id_ConjugateVerb8, -1, 0, 1, qv_id_ConjugateVerb3, ""},
        {qv_id_ConjugateVerb10, -1, 7, 1, qv_id_ConjugateVerb3, ""},
        {qv_id_ConjugateVerb10, -1, 2, 6, qv_id_ConjugateVerb3, ""},
        {qv_id_ConjugateVerb10, 2, 0, 0, 0, "woulded"},
        {qv_id_ConjugateVerb83, 3, 0, 0, 0, "won'ting"},
        {qv_id_ConjugateVerb8, 2, 0, 0, 0, "been able to"},
    };
    for (const auto& c : cases) {
        int32_t result = 0;
        const std::string text =
            p.printed([&] { result = qv_call_4(p, c.id, c.form, c.person, c.tense, c.following); });
        EXPECT_EQ(text, c.text) << qv_routine_name(c.id) << " " << c.form << " " << c.tense;
        EXPECT_EQ(result, 1);
    }
    for (int32_t id : {qv_id_ConjugateVerb8, qv_id_ConjugateVerb83, qv_id_ConjugateModalVerb30}) {
        EXPECT_EQ(qv_call_1(p, id, -3), 1);
        EXPECT_EQ(qv_call_1(p, id, -4), qv_meaning::no_meaning);
    }
}

TEST(ModalConjugation, TheFollowingVerbSeesOnlyTheFormCode) {
    language_process p;
    // A following "be" routine given only the form code prints the infinitive; given
    // form -1 with person and tense 0 it would print nothing, so "can be" shows that
    // the form is 1 and nothing else reaches it.
    EXPECT_EQ(p.printed([&] { qv_fn_ConjugateVerb8(p, -1, 2, 1, qv_id_ConjugateVerb1); }), "can be");
    // The result is 1 whatever the following verb answers.
    EXPECT_EQ(qv_fn_ConjugateVerb10(p, -1, 2, 1, qv_id_ConjugateModalVerb1), 1);
}
