#include <gtest/gtest.h>

#include <string>

#include "language_fixture.h"
#include "qv_routines.h"
#include "qv_names.h"

namespace {

struct adaptive_process : language_process {
    int32_t player() { return var(qv_var::player); }
    void regard(int32_t o, int32_t count) { qv_set_regarding(proc, o, count, -1); }
    std::string say(int32_t (*phrase)(qv_process*)) {
        return printed([&] { phrase(proc); });
    }
};

}  // namespace

TEST(AdaptiveText, PersonOfTheRegardedSubject) {
    adaptive_process p;
    ASSERT_EQ(p.var(qv_var::story_viewpoint), 2);
    ASSERT_EQ(p.var(qv_var::story_tense), 1);
    p.regard(p.player(), 5);
    EXPECT_EQ(qv_fn_PNToVP(p, 0), 2);
    for (auto [n, person] : {std::pair{0, 3}, {1, 3}, {2, 6}}) {
        qv_fn_RegardingNumber(p, n);
        EXPECT_EQ(qv_fn_PNToVP(p, 0), person) << n;
        EXPECT_EQ(p.var(qv_var::regarding_object), 0);
        EXPECT_EQ(p.var(qv_var::regarding_marker), -1);
    }
    p.regard(0, 1);
    EXPECT_EQ(qv_fn_PNToVP(p, 3), 6);
    EXPECT_EQ(qv_fn_PNToVP(p, 1), 3);
    EXPECT_EQ(qv_fn_PNToVP(p, 9), 6);
    EXPECT_EQ(qv_fn_PNToVP(p, -1), 3);
    p.regard(0, 2);
    EXPECT_EQ(qv_fn_PNToVP(p, -1), 6);
    EXPECT_EQ(qv_fn_PNToVP(p, 1), 6);
    qv_fn_RegardingSingleObject(p, 44);
    EXPECT_EQ(p.var(qv_var::regarding_object), 44);
    EXPECT_EQ(p.var(qv_var::regarding_count), 1);
}

TEST(AdaptiveText, GenderIsFemaleOrNot) {
    adaptive_process p;
    const int32_t thing = p.plain_thing();
    ASSERT_NE(thing, 0);
    p.give(thing, qv_prop::female, false);
    EXPECT_EQ(qv_fn_GetGender(p, thing), 1);
    p.give(thing, qv_prop::female);
    EXPECT_EQ(qv_fn_GetGender(p, thing), 0);
}

TEST(AdaptiveText, PlayerPronounsByViewpoint) {
    adaptive_process p;
    p.regard(0, 3);
    EXPECT_EQ(p.say(qv_xfn_call_U178), "You");
    EXPECT_EQ(p.var(qv_var::regarding_object), p.player());
    EXPECT_EQ(p.say(qv_xfn_call_U174), "you");
    EXPECT_EQ(p.say(qv_xfn_call_U177), "your");
    EXPECT_EQ(p.say(qv_xfn_call_U176), "yourself");
    // The plural test of the regarded subject comes before the player test ...
    EXPECT_EQ(p.say(qv_xfn_call_U187), "they");
    // ... but the possessive tests for the player first.
    EXPECT_EQ(p.say(qv_xfn_call_U207), "your");
    p.set_var(qv_var::story_viewpoint, 3);
    p.give(p.player(), qv_prop::female);
    EXPECT_EQ(p.say(qv_xfn_call_U173), "she");
    p.give(p.player(), qv_prop::female, false);
    EXPECT_EQ(p.say(qv_xfn_call_U181), "Himself");
    p.set_var(qv_var::story_viewpoint, 7);
    p.regard(0, 1);
    EXPECT_EQ(p.say(qv_xfn_call_U173), "");
    EXPECT_EQ(p.var(qv_var::regarding_object), p.player());
    p.set_var(qv_var::story_viewpoint, 4);
    EXPECT_EQ(p.say(qv_xfn_call_U181), "Ourselves");
}

TEST(AdaptiveText, PronounsOfTheRegardedSubject) {
    adaptive_process p;
    const int32_t thing = p.plain_thing();
    const int32_t person = p.object_of(qv_class::person);
    ASSERT_NE(thing, 0);
    ASSERT_NE(person, 0);
    struct Row {
        int32_t (*phrase)(qv_process*);
        const char* singular_thing;
        const char* plural;
        const char* woman;
        const char* man;
    };
    const Row rows[] = {
        {qv_xfn_call_U188, "It", "They", "She", "He"},  {qv_xfn_call_U191, "it", "them", "her", "him"},
        {qv_xfn_call_U189, "its", "their", "her", "his"}, {qv_xfn_call_U183, "that", "those", "her", "him"},
        {qv_xfn_call_U184, "That", "Those", "She", "He"}, {qv_xfn_call_U195, "itself", "themselves", "herself", "himself"},
        {qv_xfn_call_U194, "Its", "Theirs", "Hers", "His"},
    };
    p.give(thing, qv_prop::plural_named, false);
    p.give(person, qv_prop::neuter, false);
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
    p.regard(thing, 1);
    EXPECT_EQ(p.say(qv_xfn_call_U188), "They");
    p.regard(0, 0);
    EXPECT_EQ(p.say(qv_xfn_call_U191), "it");
    // Neuter persons and female things get the neuter words.
    p.give(person, qv_prop::female);
    p.give(person, qv_prop::neuter);
    p.regard(person, 1);
    EXPECT_EQ(p.say(qv_xfn_call_U187), "it");
    p.give(thing, qv_prop::plural_named, false);
    p.give(thing, qv_prop::female);
    p.regard(thing, 1);
    EXPECT_EQ(p.say(qv_xfn_call_U187), "it");
    // The player regarded: the demonstratives give the player's pronouns.
    p.regard(p.player(), 1);
    EXPECT_EQ(p.say(qv_xfn_call_U183), "you");
    EXPECT_EQ(p.say(qv_xfn_call_U184), "You");
}

TEST(AdaptiveText, ContractedBeAndDummySubjects) {
    adaptive_process p;
    const int32_t thing = p.plain_thing();
    p.give(thing, qv_prop::plural_named, false);
    p.regard(p.player(), 1);
    EXPECT_EQ(p.say(qv_xfn_call_U198), "You're");
    p.regard(0, 2);
    EXPECT_EQ(p.say(qv_xfn_call_U198), "They're");
    p.regard(0, 1);
    EXPECT_EQ(p.say(qv_xfn_call_U197), "that's");
    p.regard(p.player(), 4);
    EXPECT_EQ(p.say(qv_xfn_call_U204), "There's");
    EXPECT_EQ(p.var(qv_var::regarding_object), 0);
    EXPECT_EQ(p.var(qv_var::regarding_count), 1);
    EXPECT_EQ(p.var(qv_var::regarding_marker), -1);
    EXPECT_EQ(p.say(qv_xfn_call_U199), "It");
    p.set_var(qv_var::story_tense, 2);
    EXPECT_EQ(p.say(qv_xfn_call_U206), "there was");
}

TEST(AdaptiveText, SayStepClearsContentExpected) {
    adaptive_process p;
    p.set_var(qv_var::paragraph_printed, 0);
    p.set_var(qv_var::paragraph_flags, 17);
    EXPECT_EQ(p.say(qv_xfn_call_U200), "There");
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 1);
    EXPECT_EQ(p.var(qv_var::paragraph_flags), 1);
}

TEST(SayPhrases, PlaceTimeBreaksAndStyles) {
    adaptive_process p;
    EXPECT_EQ(p.say(qv_xfn_call_U1851), "here");
    EXPECT_EQ(p.say(qv_xfn_call_U1852), "now");
    for (int32_t tense : {0, 2, 3, 4, 5}) {
        p.set_var(qv_var::story_tense, tense);
        EXPECT_EQ(p.say(qv_xfn_call_U1851), "there");
        EXPECT_EQ(p.say(qv_xfn_call_U1852), "then");
    }
    for (auto phrase : {qv_xfn_call_U2978, qv_xfn_call_U2980, qv_xfn_call_U2981, qv_xfn_call_U2982,
                        qv_xfn_call_U2983, qv_xfn_call_U2993}) {
        p.set_var(qv_var::paragraph_printed, 0);
        p.set_var(qv_var::paragraph_flags, 17);
        int32_t result = -1;
        const std::string text = p.printed([&] { result = phrase(p); });
        EXPECT_EQ(text, phrase == qv_xfn_call_U2978 ? "\n" : "");
        EXPECT_EQ(result, 0);
        EXPECT_EQ(p.var(qv_var::paragraph_flags), 1);
        EXPECT_EQ(p.var(qv_var::paragraph_printed), 1);
    }
}
