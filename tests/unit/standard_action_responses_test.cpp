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
    qv_response::value response;
    int32_t wrapper;
    int32_t text;
    int32_t marker;
};

std::vector<response_row> responses() {
    std::vector<response_row> rows = {
        {qv_response::print_empty_inventory_rule_A, 2651, 2652, 97},
        {qv_response::print_standard_inventory_rule_A, 2654, 2655, 97},
        {qv_response::report_other_people_taking_inventory_rule_A, 2657, 2658, 97},
        {qv_response::cant_take_yourself_rule_A, 2660, 2661, 97},
        {qv_response::cant_take_other_people_rule_A, 2663, 2664, 97},
        {qv_response::cant_take_component_parts_rule_A, 2666, 2667, 98},
        {qv_response::cant_take_peoples_possessions_rule_A, 2669, 2670, 98},
        {qv_response::cant_take_items_out_of_play_rule_A, 2672, 2673, 97},
        {qv_response::cant_take_what_youre_inside_rule_A, 2675, 2676, 97},
        {qv_response::cant_take_whats_already_taken_rule_A, 2678, 2679, 97},
        {qv_response::cant_take_scenery_rule_A, 2681, 2682, 97},
        {qv_response::can_only_take_things_rule_A, 2684, 2685, 97},
        {qv_response::cant_take_whats_fixed_in_place_rule_A, 2687, 2688, 97},
        {qv_response::use_players_holdall_to_avoid_exceeding_carrying_capacity_rule_A, 2693, 2694, 98},
        {qv_response::cant_exceed_carrying_capacity_rule_A, 2697, 2698, 97},
        {qv_response::standard_report_taking_rule_A, 2701, 2702, 97},
        {qv_response::standard_report_taking_rule_B, 2703, 2704, 97},
        {qv_response::cant_remove_whats_not_inside_rule_A, 2706, 2707, 97},
        {qv_response::cant_remove_from_people_rule_A, 2709, 2710, 98},
        {qv_response::cant_drop_yourself_rule_A, 2713, 2714, 97},
        {qv_response::cant_drop_body_parts_rule_A, 2716, 2717, 97},
        {qv_response::cant_drop_whats_already_dropped_rule_A, 2719, 2720, 97},
        {qv_response::cant_drop_whats_not_held_rule_A, 2722, 2723, 97},
        {qv_response::cant_drop_clothes_being_worn_rule_A, 2725, 2726, 97},
        {qv_response::cant_drop_if_this_exceeds_carrying_capacity_rule_A, 2730, 2731, 98},
        {qv_response::cant_drop_if_this_exceeds_carrying_capacity_rule_B, 2732, 2733, 98},
        {qv_response::standard_report_dropping_rule_A, 2736, 2737, 97},
        {qv_response::standard_report_dropping_rule_B, 2738, 2739, 97},
        {qv_response::cant_put_something_on_itself_rule_A, 2743, 2744, 97},
        {qv_response::cant_put_onto_whats_not_a_supporter_rule_A, 2746, 2747, 97},
        {qv_response::cant_put_clothes_being_worn_rule_A, 2749, 2750, 97},
        {qv_response::cant_put_if_this_exceeds_carrying_capacity_rule_A, 2753, 2754, 97},
        {qv_response::concise_report_putting_rule_A, 2757, 2758, 97},
        {qv_response::standard_report_putting_rule_A, 2760, 2761, 97},
        {qv_response::cant_insert_whats_already_inserted_rule_A, 2764, 2765, 97},
        {qv_response::cant_insert_something_into_itself_rule_A, 2767, 2768, 97},
        {qv_response::cant_insert_into_closed_containers_rule_A, 2771, 2772, 97},
        {qv_response::cant_insert_into_whats_not_a_container_rule_A, 2774, 2775, 97},
        {qv_response::cant_insert_clothes_being_worn_rule_A, 2777, 2778, 97},
        {qv_response::cant_insert_if_this_exceeds_carrying_capacity_rule_A, 2781, 2782, 97},
        {qv_response::concise_report_inserting_rule_A, 2785, 2786, 97},
        {qv_response::standard_report_inserting_rule_A, 2788, 2789, 97},
        {qv_response::cant_eat_unless_edible_rule_A, 2791, 2792, 97},
        {qv_response::cant_eat_clothing_without_removing_it_first_rule_A, 2794, 2795, 97},
        {qv_response::cant_eat_other_peoples_food_rule_A, 2798, 2799, 98},
        {qv_response::standard_report_eating_rule_A, 2803, 2804, 97},
        {qv_response::standard_report_eating_rule_B, 2805, 2806, 97},
        {qv_response::stand_up_before_going_rule_A, 2810, 2811, 98},
        {qv_response::cant_travel_in_whats_not_a_vehicle_rule_A, 2813, 2814, 98},
        {qv_response::cant_travel_in_whats_not_a_vehicle_rule_B, 2815, 2816, 98},
        {qv_response::cant_go_through_undescribed_doors_rule_A, 2818, 2819, 97},
        {qv_response::cant_go_through_closed_doors_rule_A, 2821, 2822, 97},
        {qv_response::cant_go_that_way_rule_A, 2826, 2827, 97},
        {qv_response::cant_go_that_way_rule_B, 2828, 2829, 97},
        {qv_response::cant_enter_whats_already_entered_rule_A, 2878, 2879, 97},
        {qv_response::cant_enter_whats_already_entered_rule_B, 2880, 2881, 97},
        {qv_response::cant_enter_whats_not_enterable_rule_A, 2883, 2884, 97},
        {qv_response::cant_enter_whats_not_enterable_rule_B, 2885, 2886, 97},
        {qv_response::cant_enter_whats_not_enterable_rule_C, 2887, 2888, 97},
        {qv_response::cant_enter_whats_not_enterable_rule_D, 2889, 2890, 97},
        {qv_response::cant_enter_closed_containers_rule_A, 2892, 2893, 97},
        {qv_response::cant_enter_if_this_exceeds_carrying_capacity_rule_A, 2897, 2898, 97},
        {qv_response::cant_enter_if_this_exceeds_carrying_capacity_rule_B, 2899, 2900, 97},
        {qv_response::cant_enter_something_carried_rule_A, 2902, 2903, 97},
        {qv_response::standard_report_entering_rule_A, 2917, 2918, 97},
        {qv_response::standard_report_entering_rule_B, 2919, 2920, 97},
        {qv_response::standard_report_entering_rule_C, 2921, 2922, 97},
        {qv_response::standard_report_entering_rule_D, 2923, 2924, 97},
        {qv_response::cant_exit_when_not_inside_anything_rule_A, 2929, 2930, 97},
        {qv_response::cant_exit_closed_containers_rule_A, 2932, 2933, 98},
        {qv_response::standard_report_exiting_rule_A, 2937, 2938, 97},
        {qv_response::standard_report_exiting_rule_B, 2939, 2940, 97},
        {qv_response::standard_report_exiting_rule_C, 2941, 2942, 97},
        {qv_response::cant_get_off_things_rule_A, 2945, 2946, 97},
        {qv_response::standard_report_getting_off_rule_A, 2949, 2950, 97},
        {qv_response::examine_directions_rule_A, 2972, 2973, 97},
        {qv_response::examine_containers_rule_A, 2977, 2978, 97},
        {qv_response::examine_containers_rule_B, 2979, 2980, 97},
        {qv_response::examine_supporters_rule_A, 2984, 2985, 97},
        {qv_response::examine_devices_rule_A, 2987, 2988, 97},
        {qv_response::examine_undescribed_things_rule_A, 2990, 2991, 97},
        {qv_response::report_other_people_examining_rule_A, 2993, 2994, 97},
        {qv_response::standard_looking_under_rule_A, 2996, 2997, 97},
        {qv_response::report_other_people_looking_under_rule_A, 2999, 3000, 97},
        {qv_response::cant_search_unless_container_or_supporter_rule_A, 3002, 3003, 97},
        {qv_response::cant_search_closed_opaque_containers_rule_A, 3005, 3006, 97},
        {qv_response::standard_search_containers_rule_A, 3009, 3010, 97},
        {qv_response::standard_search_containers_rule_B, 3011, 3012, 97},
        {qv_response::standard_search_supporters_rule_A, 3015, 3016, 97},
        {qv_response::standard_search_supporters_rule_B, 3017, 3018, 97},
        {qv_response::report_other_people_searching_rule_A, 3020, 3021, 97},
        {qv_response::block_consulting_rule_A, 3023, 3024, 97},
        {qv_response::block_consulting_rule_B, 3025, 3026, 97},
    };
    // The responses of one rule from `first` to `last`, whose wrappers follow one another from
    // `wrapper`.
    const auto letters = [&](qv_response::value first, qv_response::value last, int32_t wrapper, auto marker) {
        for (int32_t n = qv_response_number(first); n <= qv_response_number(last); ++n, wrapper += 2) {
            const auto r = qv_response::value(qv_response_address(n));
            rows.push_back({r, wrapper, wrapper + 1, marker(r)});
        }
    };
    letters(qv_response::describe_room_gone_into_rule_A, qv_response::describe_room_gone_into_rule_S, 2835, [](qv_response::value r) {
        return r == qv_response::describe_room_gone_into_rule_F || r == qv_response::describe_room_gone_into_rule_J ? 98 : 97;
    });
    letters(qv_response::implicitly_pass_through_other_barriers_rule_A, qv_response::implicitly_pass_through_other_barriers_rule_E, 2905, [](qv_response::value) { return 98; });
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
        const int32_t value = r.response;
        const int32_t n = qv_response_number(value);
        EXPECT_EQ(qv_read_word(p, value, 0), 97) << n;
        EXPECT_EQ(qv_read_word(p, value, 1), r.wrapper) << n;
        EXPECT_EQ(qv_read_word(p, value + 8, 0), r.marker) << n;
        EXPECT_EQ(qv_read_word(p, value + 8, 1), r.text) << n;
        EXPECT_EQ(qv_read_word(p, qv_addr::response_texts, n - 1), value + 8) << n;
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
