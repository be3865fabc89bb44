#include <gtest/gtest.h>

#include <string>

#include "language/conjugation.h"
#include "language_fixture.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"

TEST(VerbRoutines, ConjugateThenPreposition) {
    language_process p;
    struct Case {
        int32_t id, form, person, tense, following;
        const char* text;
        int32_t result;
    };
    const Case cases[] = {
        {qv_id_call_U1903, 1, 0, 0, 0, "begin when", 1},
        {qv_id_call_U1910, -1, 3, 1, 0, "releases along with", 1},
        {qv_id_call_U1912, -4, 0, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_call_U1912, -3, 0, 0, 0, "", 0},
        {qv_id_call_U1863, -4, 0, 0, 0, "", qv_meaning::containment},
        {qv_id_call_U2994, -4, 0, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_call_U2994, -1, 6, 2, 0, "were", 1},
        {qv_id_call_U2995, -4, 0, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_call_U1905, 0, 0, 0, 0, " when", 1},
        {qv_id_call_U1905, 4, 0, 0, 0, " when", 1},
        {qv_id_call_U145, 1, 0, 0, 0, "substitute for", 1},
        {qv_id_call_U145, -1, 3, 1, 0, "substitutes for", 1},
        {qv_id_call_U145, -4, 0, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_call_U140, -4, 0, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_call_U138, -4, 0, 0, 0, "", qv_meaning::possession},
        {qv_id_call_U149, -4, 0, 0, 0, "", qv_meaning::provision},
        {qv_id_call_U139, -3, 0, 0, 0, "", 1},
        {qv_id_call_U139, -1, 2, 1, qv_id_call_U138, "can have", 1},
        {qv_id_call_U139, -1, 2, 1, 0, "can", 1},
        {qv_id_call_U213, -1, 2, 3, qv_id_call_U1903, "must have begun when", 1},
        {qv_id_call_U2999, -2, 3, 1, 0, "does not", 1},
        {qv_id_call_U1879, -1, 3, 1, 77, "takes", 1},
    };
    for (const auto& c : cases) {
        int32_t result = 0;
        const std::string text =
            p.printed([&] { result = qv_call_4(p, c.id, c.form, c.person, c.tense, c.following); });
        EXPECT_EQ(text, c.text) << qv_routine_name(c.id) << " " << c.form;
        EXPECT_EQ(result, c.result) << qv_routine_name(c.id) << " " << c.form;
    }
    EXPECT_EQ(p.printed([&] { EXPECT_EQ(qv_xfn_call_U147(p), 1); }), " into");
    EXPECT_EQ(p.printed([&] { EXPECT_EQ(qv_xfn_call_U138(p), 1); }), "");
}

TEST(VerbRoutines, QueriesOnVerbValues) {
    language_process p;
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, 0), 0);
    EXPECT_EQ(qv_fn_VerbIsModal(p, 0), 0);
    EXPECT_EQ(qv_fn_VerbIsModal(p, qv_id_call_U139), 1);
    EXPECT_EQ(qv_fn_VerbIsModal(p, qv_id_call_U138), 0);
    EXPECT_EQ(qv_fn_VerbIsModal(p, qv_id_call_U141), 0);
    EXPECT_EQ(p.printed([&] { qv_fn_PrintVerbAsValue(p, 0); }), "(no verb)");
    EXPECT_EQ(p.printed([&] { qv_fn_PrintVerbAsValue(p, qv_id_call_U148); }), "verb translate as");
    EXPECT_EQ(p.printed([&] { qv_fn_PrintVerbAsValue(p, qv_id_call_U138); }), "verb have");
}

TEST(VerbRoutines, MeaningfulOnlyWithARelationOfItsOwn) {
    language_process p;
    if (qv_read_word(p, qv_meaning::no_meaning, 10) == 0) GTEST_SKIP() << "the image holds no relation handlers yet";
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_call_U138), 1);
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_call_U149), 1);
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_call_U1863), 1);
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_call_U139), 0);
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_call_U140), 0);
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_call_U1912), 0);
}
