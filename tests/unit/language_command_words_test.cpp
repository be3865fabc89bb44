// The language's answers about command words, and the small helpers.
#include "language_print_fixture.h"

// Each case pairs a word with the text LanguageVerb prints and the value it returns. The
// abbreviations i, l, x and z, and the full word inventory, print a whole phrase and return 1. go
// and the zero word print nothing and return 0.
TEST(CommandWords, AbbreviatedVerbsAreNamedInFull) {
    struct Case {
        int32_t w;
        const char* phrase;
        int32_t result;
    };
    const Case cases[] = {{qv_word::i, "take inventory", 1},
                          {qv_word::inventory, "take inventory", 1},
                          {qv_word::l, "look", 1},
                          {qv_word::x, "examine", 1},
                          {qv_word::z, "wait", 1},
                          {qv_word::go, "", 0},
                          {0, "", 0}};
    // One process serves every case, and each run returns only the text printed during that call,
    // so the cases do not see each other's output.
    qv_language_process p;
    for (const Case& c : cases) {
        // result starts at -1, not at either expected value, so a call that never assigns it fails
        // the second expectation instead of passing by chance.
        int32_t result = -1;
        EXPECT_EQ(p.run([&] { result = qv_fn_LanguageVerb(p, c.w); }), c.phrase) << c.w;
        EXPECT_EQ(result, c.result) << c.w;
    }
}

// LanguageVerbMayBeName gives 1 for the six display-mode words and 0 for look.
// LanguageVerbLikesAdverb gives 1 for look, go, push and walk, and 0 for long_word.
TEST(CommandWords, VerbsThatMayBeNamesAndVerbsThatLikeAdverbs) {
    qv_language_process p;
    for (int32_t w :
         {qv_word::long_word, qv_word::short_word, qv_word::normal, qv_word::brief, qv_word::full, qv_word::verbose})
        EXPECT_EQ(qv_fn_LanguageVerbMayBeName(p, w), 1) << w;
    EXPECT_EQ(qv_fn_LanguageVerbMayBeName(p, qv_word::look), 0);
    // "push" is entry 467 (7476): entry 468 cannot hold it, see the dictionary data.
    for (int32_t w : {qv_word::look, qv_word::go, qv_word::push, qv_word::walk})
        EXPECT_EQ(qv_fn_LanguageVerbLikesAdverb(p, w), 1) << w;
    EXPECT_EQ(qv_fn_LanguageVerbLikesAdverb(p, qv_word::long_word), 0);
}

// PrintSpaces prints nothing for a count of zero or below, and one space per unit otherwise.
TEST(CommandWords, SpacesAndPhraseNames) {
    qv_language_process p;
    EXPECT_EQ(p.run([&] { qv_fn_PrintSpaces(p, 0); }), "");
    EXPECT_EQ(p.run([&] { qv_fn_PrintSpaces(p, -2); }), "");
    EXPECT_EQ(p.run([&] { qv_fn_PrintSpaces(p, 3); }), "   ");
    // SayPhraseName of 0 prints the word for nothing rather than reading a phrase.
    EXPECT_EQ(p.run([&] { qv_fn_SayPhraseName(p, 0); }), "nothing");
    // The phrase value is a word array made in scratch memory by words().
    const int32_t closure = p.words({0, 0, 319});
    EXPECT_EQ(p.run([&] { qv_fn_SayPhraseName(p, closure); }), "webcam");
}

// SwapWorkflags exchanges workflag and marked_for_listing on each object, so doing it twice must
// give back the starting state.
TEST(CommandWords, SwappingWorkflagsTwiceRestoresEveryObject) {
    qv_language_process p;
    constexpr int32_t workflag = qv_prop::workflag, marked = qv_prop::marked_for_listing;
    // One object starts with only workflag set and another with only the mark set, so a single
    // swap shows movement in both directions.
    qv_write_prop_value(p, qv_obj::woolgrim_senior, workflag, 1);
    qv_write_prop_value(p, qv_obj::landscape, marked, 1);
    std::vector<int32_t> before;
    // Each object packs both properties as workflag*2+marked; for example, workflag 1 with no mark
    // packs to 2, so one vector compares both flags for objects 2 to QV_LAST_OBJECT_ID.
    for (int32_t o = 2; o <= QV_LAST_OBJECT_ID; ++o)
        before.push_back(qv_read_prop_value(p, o, workflag) * 2 + qv_read_prop_value(p, o, marked));
    p.run([&] { qv_fn_SwapWorkflags(p); });
    // If the first swap stopped the run, the property reads below would mean nothing, so the test
    // ends here.
    ASSERT_EQ(p.last.exit_code, -1) << p.last.output;
    // After one swap, woolgrim_senior's workflag has become its mark, and landscape's mark has
    // become its workflag.
    EXPECT_EQ(qv_read_prop_value(p, qv_obj::woolgrim_senior, marked), 1);
    EXPECT_EQ(qv_read_prop_value(p, qv_obj::woolgrim_senior, workflag), 0);
    EXPECT_EQ(qv_read_prop_value(p, qv_obj::landscape, workflag), 1);
    p.run([&] { qv_fn_SwapWorkflags(p); });
    std::vector<int32_t> after;
    for (int32_t o = 2; o <= QV_LAST_OBJECT_ID; ++o)
        after.push_back(qv_read_prop_value(p, o, workflag) * 2 + qv_read_prop_value(p, o, marked));
    // Equal vectors show that the second swap undid the first on every object in the range.
    EXPECT_EQ(before, after);
}
