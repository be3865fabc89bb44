// The responses of taking, dropping, putting, inserting, eating, going, entering,
// exiting, getting off, examining, looking under, searching and consulting: where
// the image keeps them, and the texts their text routines print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/standard_rules_support.h"
#include "language_fixture.h"
#include "qv_routines.h"
#include "qv_names.h"

namespace {

struct response_row {
    int32_t n;
    int32_t wrapper;
    int32_t text;
    int32_t marker;
};

std::vector<response_row> responses() {
    std::vector<response_row> rows = {
        {150, 2651, 2652, 97}, {151, 2654, 2655, 97}, {152, 2657, 2658, 97}, {153, 2660, 2661, 97},
        {154, 2663, 2664, 97}, {155, 2666, 2667, 98}, {156, 2669, 2670, 98}, {157, 2672, 2673, 97},
        {158, 2675, 2676, 97}, {159, 2678, 2679, 97}, {160, 2681, 2682, 97}, {161, 2684, 2685, 97},
        {162, 2687, 2688, 97}, {163, 2693, 2694, 98}, {164, 2697, 2698, 97}, {165, 2701, 2702, 97},
        {166, 2703, 2704, 97}, {167, 2706, 2707, 97}, {168, 2709, 2710, 98}, {169, 2713, 2714, 97},
        {170, 2716, 2717, 97}, {171, 2719, 2720, 97}, {172, 2722, 2723, 97}, {173, 2725, 2726, 97},
        {174, 2730, 2731, 98}, {175, 2732, 2733, 98}, {176, 2736, 2737, 97}, {177, 2738, 2739, 97},
        {178, 2743, 2744, 97}, {179, 2746, 2747, 97}, {180, 2749, 2750, 97}, {181, 2753, 2754, 97},
        {182, 2757, 2758, 97}, {183, 2760, 2761, 97}, {184, 2764, 2765, 97}, {185, 2767, 2768, 97},
        {186, 2771, 2772, 97}, {187, 2774, 2775, 97}, {188, 2777, 2778, 97}, {189, 2781, 2782, 97},
        {190, 2785, 2786, 97}, {191, 2788, 2789, 97}, {192, 2791, 2792, 97}, {193, 2794, 2795, 97},
        {194, 2798, 2799, 98}, {195, 2803, 2804, 97}, {196, 2805, 2806, 97}, {197, 2810, 2811, 98},
        {198, 2813, 2814, 98}, {199, 2815, 2816, 98}, {200, 2818, 2819, 97}, {201, 2821, 2822, 97},
        {202, 2826, 2827, 97}, {203, 2828, 2829, 97}, {223, 2878, 2879, 97}, {224, 2880, 2881, 97},
        {225, 2883, 2884, 97}, {226, 2885, 2886, 97}, {227, 2887, 2888, 97}, {228, 2889, 2890, 97},
        {229, 2892, 2893, 97}, {230, 2897, 2898, 97}, {231, 2899, 2900, 97}, {232, 2902, 2903, 97},
        {238, 2917, 2918, 97}, {239, 2919, 2920, 97}, {240, 2921, 2922, 97}, {241, 2923, 2924, 97},
        {242, 2929, 2930, 97}, {243, 2932, 2933, 98}, {244, 2937, 2938, 97}, {245, 2939, 2940, 97},
        {246, 2941, 2942, 97}, {247, 2945, 2946, 97}, {248, 2949, 2950, 97}, {254, 2972, 2973, 97},
        {255, 2977, 2978, 97}, {256, 2979, 2980, 97}, {257, 2984, 2985, 97}, {258, 2987, 2988, 97},
        {259, 2990, 2991, 97}, {260, 2993, 2994, 97}, {261, 2996, 2997, 97}, {262, 2999, 3000, 97},
        {263, 3002, 3003, 97}, {264, 3005, 3006, 97}, {265, 3009, 3010, 97}, {266, 3011, 3012, 97},
        {267, 3015, 3016, 97}, {268, 3017, 3018, 97}, {269, 3020, 3021, 97}, {270, 3023, 3024, 97},
        {271, 3025, 3026, 97},
    };
    for (int32_t n = 204; n <= 222; ++n) {
        const int32_t wrapper = 2835 + 2 * (n - 204);
        rows.push_back({n, wrapper, wrapper + 1, (n == 209 || n == 213) ? 98 : 97});
    }
    for (int32_t n = 233; n <= 237; ++n) {
        const int32_t wrapper = 2905 + 2 * (n - 233);
        rows.push_back({n, wrapper, wrapper + 1, 98});
    }
    return rows;
}

struct responses_process : language_process {
    std::string text(int32_t (*routine)(qv_process*)) {
        return printed([&] { routine(proc); });
    }
};

}  // namespace

TEST(StandardActionResponses, ValuesDefaultTextsAndCurrentTextsStandWhereTheRulesLookForThem) {
    qv_test_process p;
    for (const response_row& r : responses()) {
        const int32_t value = qv_response_address(r.n);
        EXPECT_EQ(qv_read_word(p, value, 0), 97) << r.n;
        EXPECT_EQ(qv_read_word(p, value, 1), r.wrapper) << r.n;
        EXPECT_EQ(qv_read_word(p, value + 8, 0), r.marker) << r.n;
        EXPECT_EQ(qv_read_word(p, value + 8, 1), r.text) << r.n;
        EXPECT_EQ(qv_read_word(p, qv_addr::response_texts, r.n - 1), value + 8) << r.n;
    }
    EXPECT_EQ(qv_read_word(p, qv_addr::text_empty_examining, 0), 97);
    EXPECT_EQ(qv_read_word(p, qv_addr::text_empty_examining, 1), qv_text::empty_text);
}

TEST(StandardActionResponses, TextsAboutThePlayerFollowViewpointAndTense) {
    responses_process p;
    struct case_row {
        int32_t (*routine)(qv_process*);
        const char* text;
    };
    const case_row cases[] = {
        {qv_xfn_call_U1096, "You are carrying nothing."},
        {qv_xfn_call_U1105, "You are always self-possessed."},
        {qv_xfn_call_U1142, "You're carrying too many things already."},
        {qv_xfn_call_U1146, "Taken."},
        {qv_xfn_call_U1158, "You lack the dexterity."},
        {qv_xfn_call_U1161, "You can't drop part of yourself."},
        {qv_xfn_call_U1181, "Dropped."},
        {qv_xfn_call_U1188, "You can't put something on top of itself."},
        {qv_xfn_call_U1212, "You can't put something inside itself."},
        {qv_xfn_call_U1202, "Done."},
        {qv_xfn_call_U1262, "You can't go that way."},
        {qv_xfn_call_U1269, "You can't go that way."},
        {qv_xfn_call_U1344, "You can only get into something free-standing."},
        {qv_xfn_call_U1371, "But you aren't in anything at the moment."},
        {qv_xfn_call_U1414, "You see nothing unexpected in that direction."},
        {qv_xfn_call_U1438, "You find nothing of interest."},
        {qv_xfn_call_U1444, "You find nothing of interest."},
    };
    for (const case_row& c : cases) EXPECT_EQ(p.text(c.routine), c.text);

    // Another tense: the verbs follow it, and "moment" becomes "time".
    p.set_var(qv_var::story_tense, 2);
    EXPECT_EQ(p.text(qv_xfn_call_U1371), "But you weren't in anything at the time.");
    EXPECT_EQ(p.text(qv_xfn_call_U1262), "You couldn't go that way.");
    p.set_var(qv_var::story_viewpoint, 1);
    EXPECT_EQ(p.text(qv_xfn_call_U1158), "I lacked the dexterity.");
}

TEST(StandardActionResponses, TextsAboutTheNounAgreeWithIt) {
    responses_process p;
    const int32_t thing = p.plain_thing();
    ASSERT_NE(thing, 0);
    p.set_var(qv_var::noun, thing);
    p.give(thing, qv_prop::plural_named, false);
    RUN_OR_SKIP(p, singular, {
        qv_fn_call_U1126(p);
        qv_fn_call_U1123(p);
        qv_fn_call_U1331(p);
        qv_fn_call_U1236(p);
    });
    EXPECT_EQ(singular, "That's hardly portable.You already have that.That's not something you can enter."
                        "That's plainly inedible.");
    p.give(thing, qv_prop::plural_named);
    EXPECT_EQ(p.text(qv_xfn_call_U1126), "They're hardly portable.");
    EXPECT_EQ(p.text(qv_xfn_call_U1167), "You haven't got those.");
}

TEST(StandardActionResponses, InventoryHeadingEndsItsOwnLine) {
    responses_process p;
    p.set_var(qv_var::paragraph_flags, qv_para::content_expected);
    p.set_var(qv_var::paragraph_printed, 0);
    EXPECT_EQ(p.text(qv_xfn_call_U1099), "You are carrying:\n");
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 1);
    EXPECT_EQ(p.var(qv_var::paragraph_flags) & qv_para::content_expected, 0);
}

TEST(StandardActionResponses, SourceModePrintsTheQuotedSourceOnly) {
    responses_process p;
    p.set_var(qv_var::response_source_mode, 1);
    EXPECT_EQ(p.text(qv_xfn_call_U1432), "\"[We] [see] nothing special about [the noun].\"");
    EXPECT_EQ(p.text(qv_xfn_call_U1371),
              "\"But [we] [aren't] in anything at the [if story tense is present\ntense]moment[otherwise]time[end "
              "if].\"");
    // Outside any going action, the texts that name a going variable do not look for it.
    EXPECT_EQ(p.text(qv_xfn_call_U1291), "\"[The actor] [arrive] at [the room gone to] from above\"");
    EXPECT_EQ(p.text(qv_xfn_call_U1265), "\"(first opening [the door gone through])[command clarification break]\"");
    EXPECT_EQ(p.text(qv_xfn_call_U1146), "\"Taken.\"");
}

TEST(StandardActionResponses, ClarificationBreakEndsTheLineAndClearsTheParagraphState) {
    responses_process p;
    p.set_var(qv_var::noun, p.plain_thing());
    bool skipped = false;
    const std::string text = p.run([&] { qv_fn_call_U1194(p); }, &skipped);
    if (skipped) GTEST_SKIP() << p.skip_reason;
    EXPECT_EQ(text, "(first taking it off)\n");
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 0);
    EXPECT_EQ(p.var(qv_var::paragraph_flags), 0);
}
