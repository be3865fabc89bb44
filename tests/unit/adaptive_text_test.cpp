/*
 * Tests the adaptive-text routines, which pick pronouns, contractions and place or time words from
 * the story viewpoint, the story tense and the regarded subject (an object, a count and a marker).
 * Each test builds an adaptive_process, sets variables or object properties, then either calls a
 * qv_fn routine and checks its return value, or runs a phrase through say() and compares the
 * printed text. Some phrases also rewrite the regarding variables or the paragraph variables, and
 * the tests check those side effects too.
 */
#include <gtest/gtest.h>

#include <string>

#include "language_fixture.h"
#include "qv_routines.h"
#include "qv_names.h"

namespace {

// Adds shortcuts to language_process so that tests read as prose. Every helper works on the
// process held in proc.
struct adaptive_process : language_process {
    int32_t player() { return var(qv_var::player); }
    // Regarding an object of 0 means nothing is regarded, and the count then decides plurality.
    // The marker is always set to -1 here, which matches the value RegardingNumber leaves behind.
    void regard(int32_t o, int32_t count) { qv_set_regarding(proc, o, count, -1); }
    // Runs the phrase routine on the process and returns only the text it printed. The routine's
    // return value is discarded.
    std::string say(int32_t (*phrase)(qv_process*)) {
        return printed([&] { phrase(proc); });
    }
};

}  // namespace

TEST(AdaptiveText, PersonOfTheRegardedSubject) {
    adaptive_process p;
    // The rest of the test depends on these defaults. The expected words throughout this file (for
    // example "You" and "here") assume viewpoint 2 and tense 1.
    ASSERT_EQ(p.var(qv_var::story_viewpoint), 2);
    ASSERT_EQ(p.var(qv_var::story_tense), 1);
    p.regard(p.player(), 5);
    // When the player is regarded, the result is the viewpoint value 2, even though the count is
    // 5.
    EXPECT_EQ(qv_fn_PNToVP(p, 0), 2);
    // RegardingNumber drops the regarded object to 0 and resets the marker. With that done, a
    // count of 0 or 1 gives 3 and a count of 2 gives 6.
    for (auto [n, person] : {std::pair{0, 3}, {1, 3}, {2, 6}}) {
        qv_fn_RegardingNumber(p, n);
        EXPECT_EQ(qv_fn_PNToVP(p, 0), person) << n;
        EXPECT_EQ(p.var(qv_var::regarding_object), 0);
        EXPECT_EQ(p.var(qv_var::regarding_marker), -1);
    }
    // With nothing regarded and a count of 1, the argument decides the result. Arguments of 3 and
    // 9 give 6, while 1 and -1 give 3.
    p.regard(0, 1);
    EXPECT_EQ(qv_fn_PNToVP(p, 3), 6);
    EXPECT_EQ(qv_fn_PNToVP(p, 1), 3);
    EXPECT_EQ(qv_fn_PNToVP(p, 9), 6);
    EXPECT_EQ(qv_fn_PNToVP(p, -1), 3);
    // With a count of 2, both -1 and 1 give 6, so here the count wins over the argument.
    p.regard(0, 2);
    EXPECT_EQ(qv_fn_PNToVP(p, -1), 6);
    EXPECT_EQ(qv_fn_PNToVP(p, 1), 6);
    // Sets both the regarded object and a count of 1 in a single call.
    qv_fn_RegardingSingleObject(p, qv_obj::landscape);
    EXPECT_EQ(p.var(qv_var::regarding_object), qv_obj::landscape);
    EXPECT_EQ(p.var(qv_var::regarding_count), 1);
}

TEST(AdaptiveText, GenderIsFemaleOrNot) {
    adaptive_process p;
    const int32_t thing = p.plain_thing();
    ASSERT_NE(thing, 0);
    p.give(thing, qv_prop::female, false);
    // GetGender returns 1 when the female property is absent and 0 when it is present.
    EXPECT_EQ(qv_fn_GetGender(p, thing), 1);
    p.give(thing, qv_prop::female);
    EXPECT_EQ(qv_fn_GetGender(p, thing), 0);
}

TEST(AdaptiveText, PlayerPronounsByViewpoint) {
    adaptive_process p;
    // Regarding nothing with a count of 3 still yields second-person words. The first phrase also
    // makes the player the regarded object, which the next check confirms.
    p.regard(0, 3);
    EXPECT_EQ(p.say(qv_xfn_say_we_capitalised), "You");
    EXPECT_EQ(p.var(qv_var::regarding_object), p.player());
    EXPECT_EQ(p.say(qv_xfn_say_us), "you");
    EXPECT_EQ(p.say(qv_xfn_say_our), "your");
    EXPECT_EQ(p.say(qv_xfn_say_ourselves), "yourself");
    // The plural test of the regarded subject comes before the player test ...
    EXPECT_EQ(p.say(qv_xfn_say_they), "they");
    // ... but the possessive tests for the player first.
    EXPECT_EQ(p.say(qv_xfn_say_possessive), "your");
    // With viewpoint 3, the player's own pronouns follow the player's gender.
    p.set_var(qv_var::story_viewpoint, 3);
    p.give(p.player(), qv_prop::female);
    EXPECT_EQ(p.say(qv_xfn_say_we), "she");
    p.give(p.player(), qv_prop::female, false);
    EXPECT_EQ(p.say(qv_xfn_say_ourselves_capitalised), "Himself");
    // Viewpoint 7 makes the phrase print nothing, yet the player still becomes the regarded
    // object.
    p.set_var(qv_var::story_viewpoint, 7);
    p.regard(0, 1);
    EXPECT_EQ(p.say(qv_xfn_say_we), "");
    EXPECT_EQ(p.var(qv_var::regarding_object), p.player());
    // Viewpoint 4 yields the first-person plural form.
    p.set_var(qv_var::story_viewpoint, 4);
    EXPECT_EQ(p.say(qv_xfn_say_ourselves_capitalised), "Ourselves");
}

TEST(AdaptiveText, PronounsOfTheRegardedSubject) {
    adaptive_process p;
    const int32_t thing = p.plain_thing();
    const int32_t person = p.object_of(qv_class::person);
    ASSERT_NE(thing, 0);
    ASSERT_NE(person, 0);
    // Each row gives a phrase's expected output for four cases: a singular thing, a plural count,
    // a female person and a male person.
    struct Row {
        int32_t (*phrase)(qv_process*);
        const char* singular_thing;
        const char* plural;
        const char* woman;
        const char* man;
    };
    // clang-format off
    const Row rows[] = {
        {qv_xfn_say_they_capitalised, "It", "They", "She", "He"},
        {qv_xfn_say_them, "it", "them", "her", "him"},
        {qv_xfn_say_their, "its", "their", "her", "his"},
        {qv_xfn_say_those, "that", "those", "her", "him"},
        {qv_xfn_say_those_capitalised, "That", "Those", "She", "He"},
        {qv_xfn_say_themselves, "itself", "themselves", "herself", "himself"},
        {qv_xfn_say_theirs_capitalised, "Its", "Theirs", "Hers", "His"},
    };
    // clang-format on
    p.give(thing, qv_prop::plural_named, false);
    // Clearing neuter ensures the person's words come from the female property alone.
    p.give(person, qv_prop::neuter, false);
    // For each row, one object is regarded with counts 1 and 2, and then the person is regarded
    // while female and while not female. The female property is cleared at the end of every pass,
    // so each row starts from the same state.
    for (const auto& r : rows) {
        p.regard(thing, 1);
        EXPECT_EQ(p.say(r.phrase), r.singular_thing);
        p.regard(thing, 2);
        EXPECT_EQ(p.say(r.phrase), r.plural);
        p.give(person, qv_prop::female);
        p.regard(person, 1);
        EXPECT_EQ(p.say(r.phrase), r.woman);
        p.give(person, qv_prop::female, false);
        EXPECT_EQ(p.say(r.phrase), r.man);
    }
    // A plural-named object, and nothing regarded at all.
    p.give(thing, qv_prop::plural_named);
    // A plural-named object counts as plural even when the regarded count is 1.
    p.regard(thing, 1);
    EXPECT_EQ(p.say(qv_xfn_say_they_capitalised), "They");
    // With nothing regarded and a count of 0, the result is the singular neuter "it".
    p.regard(0, 0);
    EXPECT_EQ(p.say(qv_xfn_say_them), "it");
    // Neuter persons and female things get the neuter words.
    p.give(person, qv_prop::female);
    // Neuter outranks female, so this person is called "it".
    p.give(person, qv_prop::neuter);
    p.regard(person, 1);
    EXPECT_EQ(p.say(qv_xfn_say_they), "it");
    p.give(thing, qv_prop::plural_named, false);
    // Female does not change the words for something that is not a person.
    p.give(thing, qv_prop::female);
    p.regard(thing, 1);
    EXPECT_EQ(p.say(qv_xfn_say_they), "it");
    // The player regarded: the demonstratives give the player's pronouns.
    p.regard(p.player(), 1);
    // The demonstrative phrases print the player's pronoun rather than "that".
    EXPECT_EQ(p.say(qv_xfn_say_those), "you");
    EXPECT_EQ(p.say(qv_xfn_say_those_capitalised), "You");
}

TEST(AdaptiveText, ContractedBeAndDummySubjects) {
    adaptive_process p;
    const int32_t thing = p.plain_thing();
    p.give(thing, qv_prop::plural_named, false);
    p.regard(p.player(), 1);
    // When the player is regarded, the contraction uses the player's pronoun.
    EXPECT_EQ(p.say(qv_xfn_say_theyre_capitalised), "You're");
    p.regard(0, 2);
    EXPECT_EQ(p.say(qv_xfn_say_theyre_capitalised), "They're");
    p.regard(0, 1);
    // With nothing regarded and a count of 1, the demonstrative "that's" is used instead of
    // "it's".
    EXPECT_EQ(p.say(qv_xfn_say_theyre), "that's");
    // The "there's" phrase overrides this setup. It resets the regarded object to 0, the count to
    // 1 and the marker to -1, and the checks below confirm that all three stick.
    p.regard(p.player(), 4);
    EXPECT_EQ(p.say(qv_xfn_say_theres_capitalised), "There's");
    EXPECT_EQ(p.var(qv_var::regarding_object), 0);
    EXPECT_EQ(p.var(qv_var::regarding_count), 1);
    EXPECT_EQ(p.var(qv_var::regarding_marker), -1);
    EXPECT_EQ(p.say(qv_xfn_say_it_capitalised), "It");
    p.set_var(qv_var::story_tense, 2);
    // In tense 2 the dummy-subject phrase prints "there was".
    EXPECT_EQ(p.say(qv_xfn_say_theres), "there was");
}

TEST(AdaptiveText, SayStepClearsContentExpected) {
    adaptive_process p;
    p.set_var(qv_var::paragraph_printed, 0);
    // Saying a phrase changes flags of 17 to 1 and sets paragraph_printed to 1. The loop in the
    // next test checks the same effect for the styling and break phrases.
    p.set_var(qv_var::paragraph_flags, 17);
    EXPECT_EQ(p.say(qv_xfn_say_there_capitalised), "There");
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 1);
    EXPECT_EQ(p.var(qv_var::paragraph_flags), 1);
}

TEST(SayPhrases, PlaceTimeBreaksAndStyles) {
    adaptive_process p;
    EXPECT_EQ(p.say(qv_xfn_say_here_or_there), "here");
    EXPECT_EQ(p.say(qv_xfn_say_now_or_then), "now");
    // Only tense 1 gives "here" and "now". Each of the other tenses checked here switches to
    // "there" and "then".
    for (int32_t tense : {0, 2, 3, 4, 5}) {
        p.set_var(qv_var::story_tense, tense);
        EXPECT_EQ(p.say(qv_xfn_say_here_or_there), "there");
        EXPECT_EQ(p.say(qv_xfn_say_now_or_then), "then");
    }
    // Of these phrases, only the line break prints any text. All of them return 0 and make the
    // same paragraph-variable change as the phrase in SayStepClearsContentExpected.
    for (auto phrase : {qv_xfn_say_line_break, qv_xfn_say_bold_type, qv_xfn_say_italic_type, qv_xfn_say_roman_type,
                        qv_xfn_say_roman_type_second, qv_xfn_say_nothing_but_note_printing}) {
        p.set_var(qv_var::paragraph_printed, 0);
        p.set_var(qv_var::paragraph_flags, 17);
        int32_t result = -1;
        const std::string text = p.printed([&] { result = phrase(p); });
        EXPECT_EQ(text, phrase == qv_xfn_say_line_break ? "\n" : "");
        EXPECT_EQ(result, 0);
        EXPECT_EQ(p.var(qv_var::paragraph_flags), 1);
        EXPECT_EQ(p.var(qv_var::paragraph_printed), 1);
    }
}
