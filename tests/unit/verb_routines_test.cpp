/*
 * Calls verb routines by id with a form, person, tense and following verb, capturing what each
 * prints and returns, and checks the verb-value queries VerbIsMeaningful, VerbIsModal and
 * PrintVerbAsValue. In the table, forms 1, -1 and -2 print conjugated text and return 1, form -4
 * returns a meaning constant without printing, and -3 prints nothing. Forms 0 and 4 print only the
 * preposition.
 */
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
    // For a modal verb the last argument names the verb that follows. Be able to with have prints
    // "can have", and must with begin when in tense 3 prints "must have begun when". Take given 77
    // still prints only "takes".
    const Case cases[] = {
        {qv_id_verb_begin_when, 1, 0, 0, 0, "begin when", 1},
        {qv_id_verb_release_along_with, -1, 3, 1, 0, "releases along with", 1},
        {qv_id_verb_index_map_with, -4, 0, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_verb_index_map_with, -3, 0, 0, 0, "", 0},
        {qv_id_verb_contain, -4, 0, 0, 0, "", qv_meaning::containment},
        {qv_id_verb_be, -4, 0, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_verb_be, -1, 6, 2, 0, "were", 1},
        {qv_id_verb_mean, -4, 0, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_verb_end_when, 0, 0, 0, 0, " when", 1},
        {qv_id_verb_end_when, 4, 0, 0, 0, " when", 1},
        {qv_id_verb_substitute_for, 1, 0, 0, 0, "substitute for", 1},
        {qv_id_verb_substitute_for, -1, 3, 1, 0, "substitutes for", 1},
        {qv_id_verb_substitute_for, -4, 0, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_verb_imply, -4, 0, 0, 0, "", qv_meaning::no_meaning},
        {qv_id_verb_have, -4, 0, 0, 0, "", qv_meaning::possession},
        {qv_id_verb_provide, -4, 0, 0, 0, "", qv_meaning::provision},
        {qv_id_verb_be_able_to, -3, 0, 0, 0, "", 1},
        {qv_id_verb_be_able_to, -1, 2, 1, qv_id_verb_have, "can have", 1},
        {qv_id_verb_be_able_to, -1, 2, 1, 0, "can", 1},
        {qv_id_verb_must, -1, 2, 3, qv_id_verb_begin_when, "must have begun when", 1},
        {qv_id_verb_do_fourth, -2, 3, 1, 0, "does not", 1},
        {qv_id_verb_take, -1, 3, 1, 77, "takes", 1},
    };
    for (const auto& c : cases) {
        int32_t result = 0;
        const std::string text =
            p.printed([&] { result = qv_call_4(p, c.id, c.form, c.person, c.tense, c.following); });
        EXPECT_EQ(text, c.text) << qv_routine_name(c.id) << " " << c.form;
        EXPECT_EQ(result, c.result) << qv_routine_name(c.id) << " " << c.form;
    }
    // Called with no arguments, translate into prints its preposition " into" and have prints
    // nothing; both return 1.
    EXPECT_EQ(p.printed([&] { EXPECT_EQ(qv_xfn_verb_translate_into(p), 1); }), " into");
    EXPECT_EQ(p.printed([&] { EXPECT_EQ(qv_xfn_verb_have(p), 1); }), "");
}

TEST(VerbRoutines, QueriesOnVerbValues) {
    language_process p;
    // 0 is neither meaningful nor modal and prints as "(no verb)". Be able to is modal, but be
    // able to be and have are not.
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, 0), 0);
    EXPECT_EQ(qv_fn_VerbIsModal(p, 0), 0);
    EXPECT_EQ(qv_fn_VerbIsModal(p, qv_id_verb_be_able_to), 1);
    EXPECT_EQ(qv_fn_VerbIsModal(p, qv_id_verb_have), 0);
    EXPECT_EQ(qv_fn_VerbIsModal(p, qv_id_verb_be_able_to_be), 0);
    EXPECT_EQ(p.printed([&] { qv_fn_PrintVerbAsValue(p, 0); }), "(no verb)");
    EXPECT_EQ(p.printed([&] { qv_fn_PrintVerbAsValue(p, qv_id_verb_translate_as); }), "verb translate as");
    EXPECT_EQ(p.printed([&] { qv_fn_PrintVerbAsValue(p, qv_id_verb_have); }), "verb have");
}

// Have, provide and contain, whose -4 forms return a meaning above, count as meaningful. Imply and
// index map with, whose -4 forms return no_meaning, do not, and neither does the modal be able to.
TEST(VerbRoutines, MeaningfulOnlyWithARelationOfItsOwn) {
    language_process p;
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_verb_have), 1);
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_verb_provide), 1);
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_verb_contain), 1);
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_verb_be_able_to), 0);
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_verb_imply), 0);
    EXPECT_EQ(qv_fn_VerbIsMeaningful(p, qv_id_verb_index_map_with), 0);
}
