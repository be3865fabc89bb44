// The responses of taking, dropping, putting, inserting, eating, going, entering,
// exiting, getting off, examining, looking under, searching and consulting: where
// the image keeps them, and the texts their text routines print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/rule_kit.h"
#include "language_fixture.h"
#include "qv_routines.h"
#include "qv_names.h"

namespace {

// One expected response: where its value lives in memory, and the routine ids and marker word that
// the two records at that address must hold.
struct response_row {
    // Address of the response's value record; qv_response_number turns it into the response's
    // number.
    qv_response::value response;
    // Routine id expected in word 1 of the value record.
    int32_t wrapper;
    // Routine id of the text routine, expected in word 1 of the current-text record that sits 8
    // bytes after the value.
    int32_t text;
    // Word 0 of the current-text record, 97 or 98 in the rows below.
    int32_t marker;
};

// Builds the expected table: the responses of taking through consulting are listed one by one, and
// the runs of lettered responses of two rules are then appended by the letters helper.
std::vector<response_row> responses() {
    std::vector<response_row> rows = {
        {qv_response::print_empty_inventory_rule_A, qv_id_print_empty_inventory_rule_response_a,
         qv_id_print_empty_inventory_rule_response_a_text, 97},
        {qv_response::print_standard_inventory_rule_A, qv_id_print_standard_inventory_rule_response_a,
         qv_id_print_standard_inventory_rule_response_a_text, 97},
        {qv_response::report_others_taking_inventory_rule_A, qv_id_report_others_taking_inventory_rule_response_a,
         qv_id_report_others_taking_inventory_rule_response_a_text, 97},
        {qv_response::cant_take_yourself_rule_A, qv_id_cant_take_yourself_rule_response_a,
         qv_id_cant_take_yourself_rule_response_a_text, 97},
        {qv_response::cant_take_other_people_rule_A, qv_id_cant_take_other_people_rule_response_a,
         qv_id_cant_take_other_people_rule_response_a_text, 97},
        {qv_response::cant_take_component_parts_rule_A, qv_id_cant_take_component_parts_rule_response_a,
         qv_id_cant_take_component_parts_rule_response_a_text, 98},
        {qv_response::cant_take_peoples_possessions_rule_A, qv_id_cant_take_peoples_possessions_rule_response_a,
         qv_id_cant_take_peoples_possessions_rule_response_a_text, 98},
        {qv_response::cant_take_items_out_of_play_rule_A, qv_id_cant_take_items_out_of_play_rule_response_a,
         qv_id_cant_take_items_out_of_play_rule_response_a_text, 97},
        {qv_response::cant_take_what_youre_inside_rule_A, qv_id_cant_take_what_youre_inside_rule_response_a,
         qv_id_cant_take_what_youre_inside_rule_response_a_text, 97},
        {qv_response::cant_take_whats_already_taken_rule_A, qv_id_cant_take_whats_already_taken_rule_response_a,
         qv_id_cant_take_whats_already_taken_rule_response_a_text, 97},
        {qv_response::cant_take_scenery_rule_A, qv_id_cant_take_scenery_rule_response_a,
         qv_id_cant_take_scenery_rule_response_a_text, 97},
        {qv_response::can_only_take_things_rule_A, qv_id_can_only_take_things_rule_response_a,
         qv_id_can_only_take_things_rule_response_a_text, 97},
        {qv_response::cant_take_whats_fixed_in_place_rule_A, qv_id_cant_take_whats_fixed_in_place_rule_response_a,
         qv_id_cant_take_whats_fixed_in_place_rule_response_a_text, 97},
        {qv_response::use_holdall_for_capacity_rule_A, qv_id_use_holdall_for_capacity_rule_response_a,
         qv_id_use_holdall_for_capacity_rule_response_a_text, 98},
        {qv_response::cant_exceed_carrying_capacity_rule_A, qv_id_cant_exceed_carrying_capacity_rule_response_a,
         qv_id_cant_exceed_carrying_capacity_rule_response_a_text, 97},
        {qv_response::standard_report_taking_rule_A, qv_id_standard_report_taking_rule_response_a,
         qv_id_standard_report_taking_rule_response_a_text, 97},
        {qv_response::standard_report_taking_rule_B, qv_id_standard_report_taking_rule_response_b,
         qv_id_standard_report_taking_rule_response_b_text, 97},
        {qv_response::cant_remove_whats_not_inside_rule_A, qv_id_cant_remove_whats_not_inside_rule_response_a,
         qv_id_cant_remove_whats_not_inside_rule_response_a_text, 97},
        {qv_response::cant_remove_from_people_rule_A, qv_id_cant_remove_from_people_rule_response_a,
         qv_id_cant_remove_from_people_rule_response_a_text, 98},
        {qv_response::cant_drop_yourself_rule_A, qv_id_cant_drop_yourself_rule_response_a,
         qv_id_cant_drop_yourself_rule_response_a_text, 97},
        {qv_response::cant_drop_body_parts_rule_A, qv_id_cant_drop_body_parts_rule_response_a,
         qv_id_cant_drop_body_parts_rule_response_a_text, 97},
        {qv_response::cant_drop_whats_already_dropped_rule_A, qv_id_cant_drop_whats_already_dropped_rule_response_a,
         qv_id_cant_drop_whats_already_dropped_rule_response_a_text, 97},
        {qv_response::cant_drop_whats_not_held_rule_A, qv_id_cant_drop_whats_not_held_rule_response_a,
         qv_id_cant_drop_whats_not_held_rule_response_a_text, 97},
        {qv_response::cant_drop_clothes_being_worn_rule_A, qv_id_cant_drop_clothes_being_worn_rule_response_a,
         qv_id_cant_drop_clothes_being_worn_rule_response_a_text, 97},
        {qv_response::cant_drop_past_capacity_rule_A, qv_id_cant_drop_past_capacity_rule_response_a,
         qv_id_cant_drop_past_capacity_rule_response_a_text, 98},
        {qv_response::cant_drop_past_capacity_rule_B, qv_id_cant_drop_past_capacity_rule_response_b,
         qv_id_cant_drop_past_capacity_rule_response_b_text, 98},
        {qv_response::standard_report_dropping_rule_A, qv_id_standard_report_dropping_rule_response_a,
         qv_id_standard_report_dropping_rule_response_a_text, 97},
        {qv_response::standard_report_dropping_rule_B, qv_id_standard_report_dropping_rule_response_b,
         qv_id_standard_report_dropping_rule_response_b_text, 97},
        {qv_response::cant_put_something_on_itself_rule_A, qv_id_cant_put_something_on_itself_rule_response_a,
         qv_id_cant_put_something_on_itself_rule_response_a_text, 97},
        {qv_response::cant_put_onto_whats_not_a_supporter_rule_A,
         qv_id_cant_put_onto_whats_not_a_supporter_rule_response_a,
         qv_id_cant_put_onto_whats_not_a_supporter_rule_response_a_text, 97},
        {qv_response::cant_put_clothes_being_worn_rule_A, qv_id_cant_put_clothes_being_worn_rule_response_a,
         qv_id_cant_put_clothes_being_worn_rule_response_a_text, 97},
        {qv_response::cant_put_past_capacity_rule_A, qv_id_cant_put_past_capacity_rule_response_a,
         qv_id_cant_put_past_capacity_rule_response_a_text, 97},
        {qv_response::concise_report_putting_rule_A, qv_id_concise_report_putting_rule_response_a,
         qv_id_concise_report_putting_rule_response_a_text, 97},
        {qv_response::standard_report_putting_rule_A, qv_id_standard_report_putting_rule_response_a,
         qv_id_standard_report_putting_rule_response_a_text, 97},
        {qv_response::cant_insert_whats_already_inserted_rule_A,
         qv_id_cant_insert_whats_already_inserted_rule_response_a,
         qv_id_cant_insert_whats_already_inserted_rule_response_a_text, 97},
        {qv_response::cant_insert_something_into_itself_rule_A, qv_id_cant_insert_something_into_itself_rule_response_a,
         qv_id_cant_insert_something_into_itself_rule_response_a_text, 97},
        {qv_response::cant_insert_into_closed_containers_rule_A,
         qv_id_cant_insert_into_closed_containers_rule_response_a,
         qv_id_cant_insert_into_closed_containers_rule_response_a_text, 97},
        {qv_response::cant_insert_into_non_container_rule_A, qv_id_cant_insert_into_non_container_rule_response_a,
         qv_id_cant_insert_into_non_container_rule_response_a_text, 97},
        {qv_response::cant_insert_clothes_being_worn_rule_A, qv_id_cant_insert_clothes_being_worn_rule_response_a,
         qv_id_cant_insert_clothes_being_worn_rule_response_a_text, 97},
        {qv_response::cant_insert_past_capacity_rule_A, qv_id_cant_insert_past_capacity_rule_response_a,
         qv_id_cant_insert_past_capacity_rule_response_a_text, 97},
        {qv_response::concise_report_inserting_rule_A, qv_id_concise_report_inserting_rule_response_a,
         qv_id_concise_report_inserting_rule_response_a_text, 97},
        {qv_response::standard_report_inserting_rule_A, qv_id_standard_report_inserting_rule_response_a,
         qv_id_standard_report_inserting_rule_response_a_text, 97},
        {qv_response::cant_eat_unless_edible_rule_A, qv_id_cant_eat_unless_edible_rule_response_a,
         qv_id_cant_eat_unless_edible_rule_response_a_text, 97},
        {qv_response::cant_eat_worn_clothing_rule_A, qv_id_cant_eat_worn_clothing_rule_response_a,
         qv_id_cant_eat_worn_clothing_rule_response_a_text, 97},
        {qv_response::cant_eat_other_peoples_food_rule_A, qv_id_cant_eat_other_peoples_food_rule_response_a,
         qv_id_cant_eat_other_peoples_food_rule_response_a_text, 98},
        {qv_response::standard_report_eating_rule_A, qv_id_standard_report_eating_rule_response_a,
         qv_id_standard_report_eating_rule_response_a_text, 97},
        {qv_response::standard_report_eating_rule_B, qv_id_standard_report_eating_rule_response_b,
         qv_id_standard_report_eating_rule_response_b_text, 97},
        {qv_response::stand_up_before_going_rule_A, qv_id_stand_up_before_going_rule_response_a,
         qv_id_stand_up_before_going_rule_response_a_text, 98},
        {qv_response::cant_travel_in_whats_not_a_vehicle_rule_A,
         qv_id_cant_travel_in_whats_not_a_vehicle_rule_response_a,
         qv_id_cant_travel_in_whats_not_a_vehicle_rule_response_a_text, 98},
        {qv_response::cant_travel_in_whats_not_a_vehicle_rule_B,
         qv_id_cant_travel_in_whats_not_a_vehicle_rule_response_b,
         qv_id_cant_travel_in_whats_not_a_vehicle_rule_response_b_text, 98},
        {qv_response::cant_go_through_undescribed_doors_rule_A, qv_id_cant_go_through_undescribed_doors_rule_response_a,
         qv_id_cant_go_through_undescribed_doors_rule_response_a_text, 97},
        {qv_response::cant_go_through_closed_doors_rule_A, qv_id_cant_go_through_closed_doors_rule_response_a,
         qv_id_cant_go_through_closed_doors_rule_response_a_text, 97},
        {qv_response::cant_go_that_way_rule_A, qv_id_cant_go_that_way_rule_response_a,
         qv_id_cant_go_that_way_rule_response_a_text, 97},
        {qv_response::cant_go_that_way_rule_B, qv_id_cant_go_that_way_rule_response_b,
         qv_id_cant_go_that_way_rule_response_b_text, 97},
        {qv_response::cant_enter_whats_already_entered_rule_A, qv_id_cant_enter_whats_already_entered_rule_response_a,
         qv_id_cant_enter_whats_already_entered_rule_response_a_text, 97},
        {qv_response::cant_enter_whats_already_entered_rule_B, qv_id_cant_enter_whats_already_entered_rule_response_b,
         qv_id_cant_enter_whats_already_entered_rule_response_b_text, 97},
        {qv_response::cant_enter_whats_not_enterable_rule_A, qv_id_cant_enter_whats_not_enterable_rule_response_a,
         qv_id_cant_enter_whats_not_enterable_rule_response_a_text, 97},
        {qv_response::cant_enter_whats_not_enterable_rule_B, qv_id_cant_enter_whats_not_enterable_rule_response_b,
         qv_id_cant_enter_whats_not_enterable_rule_response_b_text, 97},
        {qv_response::cant_enter_whats_not_enterable_rule_C, qv_id_cant_enter_whats_not_enterable_rule_response_c,
         qv_id_cant_enter_whats_not_enterable_rule_response_c_text, 97},
        {qv_response::cant_enter_whats_not_enterable_rule_D, qv_id_cant_enter_whats_not_enterable_rule_response_d,
         qv_id_cant_enter_whats_not_enterable_rule_response_d_text, 97},
        {qv_response::cant_enter_closed_containers_rule_A, qv_id_cant_enter_closed_containers_rule_response_a,
         qv_id_cant_enter_closed_containers_rule_response_a_text, 97},
        {qv_response::cant_enter_past_capacity_rule_A, qv_id_cant_enter_past_capacity_rule_response_a,
         qv_id_cant_enter_past_capacity_rule_response_a_text, 97},
        {qv_response::cant_enter_past_capacity_rule_B, qv_id_cant_enter_past_capacity_rule_response_b,
         qv_id_cant_enter_past_capacity_rule_response_b_text, 97},
        {qv_response::cant_enter_something_carried_rule_A, qv_id_cant_enter_something_carried_rule_response_a,
         qv_id_cant_enter_something_carried_rule_response_a_text, 97},
        {qv_response::standard_report_entering_rule_A, qv_id_standard_report_entering_rule_response_a,
         qv_id_standard_report_entering_rule_response_a_text, 97},
        {qv_response::standard_report_entering_rule_B, qv_id_standard_report_entering_rule_response_b,
         qv_id_standard_report_entering_rule_response_b_text, 97},
        {qv_response::standard_report_entering_rule_C, qv_id_standard_report_entering_rule_response_c,
         qv_id_standard_report_entering_rule_response_c_text, 97},
        {qv_response::standard_report_entering_rule_D, qv_id_standard_report_entering_rule_response_d,
         qv_id_standard_report_entering_rule_response_d_text, 97},
        {qv_response::cant_exit_when_not_inside_anything_rule_A,
         qv_id_cant_exit_when_not_inside_anything_rule_response_a,
         qv_id_cant_exit_when_not_inside_anything_rule_response_a_text, 97},
        {qv_response::cant_exit_closed_containers_rule_A, qv_id_cant_exit_closed_containers_rule_response_a,
         qv_id_cant_exit_closed_containers_rule_response_a_text, 98},
        {qv_response::standard_report_exiting_rule_A, qv_id_standard_report_exiting_rule_response_a,
         qv_id_standard_report_exiting_rule_response_a_text, 97},
        {qv_response::standard_report_exiting_rule_B, qv_id_standard_report_exiting_rule_response_b,
         qv_id_standard_report_exiting_rule_response_b_text, 97},
        {qv_response::standard_report_exiting_rule_C, qv_id_standard_report_exiting_rule_response_c,
         qv_id_standard_report_exiting_rule_response_c_text, 97},
        {qv_response::cant_get_off_things_rule_A, qv_id_cant_get_off_things_rule_response_a,
         qv_id_cant_get_off_things_rule_response_a_text, 97},
        {qv_response::standard_report_getting_off_rule_A, qv_id_standard_report_getting_off_rule_response_a,
         qv_id_standard_report_getting_off_rule_response_a_text, 97},
        {qv_response::examine_directions_rule_A, qv_id_examine_directions_rule_response_a,
         qv_id_examine_directions_rule_response_a_text, 97},
        {qv_response::examine_containers_rule_A, qv_id_examine_containers_rule_response_a,
         qv_id_examine_containers_rule_response_a_text, 97},
        {qv_response::examine_containers_rule_B, qv_id_examine_containers_rule_response_b,
         qv_id_examine_containers_rule_response_b_text, 97},
        {qv_response::examine_supporters_rule_A, qv_id_examine_supporters_rule_response_a,
         qv_id_examine_supporters_rule_response_a_text, 97},
        {qv_response::examine_devices_rule_A, qv_id_examine_devices_rule_response_a,
         qv_id_examine_devices_rule_response_a_text, 97},
        {qv_response::examine_undescribed_things_rule_A, qv_id_examine_undescribed_things_rule_response_a,
         qv_id_examine_undescribed_things_rule_response_a_text, 97},
        {qv_response::report_other_people_examining_rule_A, qv_id_report_other_people_examining_rule_response_a,
         qv_id_report_other_people_examining_rule_response_a_text, 97},
        {qv_response::standard_looking_under_rule_A, qv_id_standard_looking_under_rule_response_a,
         qv_id_standard_looking_under_rule_response_a_text, 97},
        {qv_response::report_other_people_looking_under_rule_A, qv_id_report_other_people_looking_under_rule_response_a,
         qv_id_report_other_people_looking_under_rule_response_a_text, 97},
        {qv_response::cant_search_non_receptacle_rule_A, qv_id_cant_search_non_receptacle_rule_response_a,
         qv_id_cant_search_non_receptacle_rule_response_a_text, 97},
        {qv_response::cant_search_closed_opaque_rule_A, qv_id_cant_search_closed_opaque_rule_response_a,
         qv_id_cant_search_closed_opaque_rule_response_a_text, 97},
        {qv_response::standard_search_containers_rule_A, qv_id_standard_search_containers_rule_response_a,
         qv_id_standard_search_containers_rule_response_a_text, 97},
        {qv_response::standard_search_containers_rule_B, qv_id_standard_search_containers_rule_response_b,
         qv_id_standard_search_containers_rule_response_b_text, 97},
        {qv_response::standard_search_supporters_rule_A, qv_id_standard_search_supporters_rule_response_a,
         qv_id_standard_search_supporters_rule_response_a_text, 97},
        {qv_response::standard_search_supporters_rule_B, qv_id_standard_search_supporters_rule_response_b,
         qv_id_standard_search_supporters_rule_response_b_text, 97},
        {qv_response::report_other_people_searching_rule_A, qv_id_report_other_people_searching_rule_response_a,
         qv_id_report_other_people_searching_rule_response_a_text, 97},
        {qv_response::block_consulting_rule_A, qv_id_block_consulting_rule_response_a,
         qv_id_block_consulting_rule_response_a_text, 97},
        {qv_response::block_consulting_rule_B, qv_id_block_consulting_rule_response_b,
         qv_id_block_consulting_rule_response_b_text, 97},
    };
    // The responses of one rule from `first` to `last`, whose wrappers follow one another from
    // `wrapper`.
    const auto letters = [&](qv_response::value first, qv_response::value last, int32_t wrapper, auto marker) {
        // Walks the response numbers from first to last. Each text routine id is its wrapper id
        // plus one, and the next response's wrapper comes two ids later: if A's wrapper is W, its
        // text is W + 1, and B has W + 2 and W + 3.
        for (int32_t n = qv_response_number(first); n <= qv_response_number(last); ++n, wrapper += 2) {
            // Turns the number back into the address of that response's value record.
            const auto r = qv_response::value(qv_response_address(n));
            // The marker callback is given each response in turn, so one letter can take a
            // different marker from the rest.
            rows.push_back({r, wrapper, wrapper + 1, marker(r)});
        }
    };
    // Describing the room gone into has responses A to S; only F and J carry marker 98.
    letters(qv_response::describe_room_gone_into_rule_A, qv_response::describe_room_gone_into_rule_S,
            qv_id_describe_room_gone_into_rule_response_a, [](qv_response::value r) {
                return r == qv_response::describe_room_gone_into_rule_F ||
                               r == qv_response::describe_room_gone_into_rule_J
                           ? 98
                           : 97;
            });
    // Every response of implicitly passing other barriers, A to E, carries marker 98.
    letters(qv_response::implicitly_pass_other_barriers_rule_A, qv_response::implicitly_pass_other_barriers_rule_E,
            qv_id_implicitly_pass_other_barriers_rule_response_a, [](qv_response::value) { return 98; });
    return rows;
}

// A language process that runs one text routine and returns just what that routine printed.
struct responses_process : language_process {
    std::string text(int32_t (*routine)(qv_process*)) {
        // The routine's return value is dropped; only the text collected by printed() is returned.
        return printed([&] { routine(proc); });
    }
};

}  // namespace

TEST(StandardActionResponses, ValuesDefaultTextsAndCurrentTextsStandWhereTheRulesLookForThem) {
    qv_test_process p;
    // Every row is checked against the image's own memory, with its response number streamed so a
    // failure names it.
    for (const response_row& r : responses()) {
        const int32_t value = r.response;
        const int32_t n = qv_response_number(value);
        // Word 0 of every value record reads 97, whatever the row's marker.
        EXPECT_EQ(qv_read_word(p, value, 0), 97) << n;
        EXPECT_EQ(qv_read_word(p, value, 1), r.wrapper) << n;
        // The current-text record begins 8 bytes past the value, just after its two words.
        EXPECT_EQ(qv_read_word(p, value + 8, 0), r.marker) << n;
        EXPECT_EQ(qv_read_word(p, value + 8, 1), r.text) << n;
        // response_texts is indexed from 0 while response numbers start at 1, hence n − 1; each
        // entry must point at the response's current-text record.
        EXPECT_EQ(qv_read_word(p, qv_addr::response_texts, n - 1), value + 8) << n;
    }
    // The empty text used when examining has a record of the same shape: 97, then the empty text.
    EXPECT_EQ(qv_read_word(p, qv_addr::text_empty_examining, 0), 97);
    EXPECT_EQ(qv_read_word(p, qv_addr::text_empty_examining, 1), qv_text::empty_text);
}

TEST(StandardActionResponses, TextsAboutThePlayerFollowViewpointAndTense) {
    responses_process p;
    struct case_row {
        int32_t (*routine)(qv_process*);
        const char* text;
    };
    // These texts are printed with the fixture's defaults, which read in the second person and the
    // present tense.
    const case_row cases[] = {
        {qv_xfn_print_empty_inventory_rule_response_a_text, "You are carrying nothing."},
        {qv_xfn_cant_take_yourself_rule_response_a_text, "You are always self-possessed."},
        {qv_xfn_cant_exceed_carrying_capacity_rule_response_a_text, "You're carrying too many things already."},
        {qv_xfn_standard_report_taking_rule_response_a_text, "Taken."},
        {qv_xfn_cant_drop_yourself_rule_response_a_text, "You lack the dexterity."},
        {qv_xfn_cant_drop_body_parts_rule_response_a_text, "You can't drop part of yourself."},
        {qv_xfn_standard_report_dropping_rule_response_a_text, "Dropped."},
        {qv_xfn_cant_put_something_on_itself_rule_response_a_text, "You can't put something on top of itself."},
        {qv_xfn_cant_insert_something_into_itself_rule_response_a_text, "You can't put something inside itself."},
        {qv_xfn_concise_report_putting_rule_response_a_text, "Done."},
        {qv_xfn_cant_go_through_undescribed_doors_rule_response_a_text, "You can't go that way."},
        {qv_xfn_cant_go_that_way_rule_response_a_text, "You can't go that way."},
        {qv_xfn_cant_enter_something_carried_rule_response_a_text, "You can only get into something free-standing."},
        {qv_xfn_cant_exit_when_not_inside_anything_rule_response_a_text, "But you aren't in anything at the moment."},
        {qv_xfn_examine_directions_rule_response_a_text, "You see nothing unexpected in that direction."},
        {qv_xfn_standard_looking_under_rule_response_a_text, "You find nothing of interest."},
        {qv_xfn_cant_search_non_receptacle_rule_response_a_text, "You find nothing of interest."},
    };
    // Each routine runs alone, so every comparison covers exactly one response.
    for (const case_row& c : cases) EXPECT_EQ(p.text(c.routine), c.text);

    // Another tense: the verbs follow it, and "moment" becomes "time".
    p.set_var(qv_var::story_tense, 2);
    // With story_tense set to 2 the same routine prints in the past tense, and the moment becomes
    // the time.
    EXPECT_EQ(p.text(qv_xfn_cant_exit_when_not_inside_anything_rule_response_a_text),
              "But you weren't in anything at the time.");
    EXPECT_EQ(p.text(qv_xfn_cant_go_through_undescribed_doors_rule_response_a_text), "You couldn't go that way.");
    p.set_var(qv_var::story_viewpoint, 1);
    EXPECT_EQ(p.text(qv_xfn_cant_drop_yourself_rule_response_a_text), "I lacked the dexterity.");
}

TEST(StandardActionResponses, TextsAboutTheNounAgreeWithIt) {
    responses_process p;
    // plain_thing supplies an object to act as the noun; 0 would mean there is none, and the test
    // stops there.
    const int32_t thing = p.plain_thing();
    ASSERT_NE(thing, 0);
    p.set_var(qv_var::noun, thing);
    // Clearing plural_named makes the texts use the singular: "That's" and "that".
    p.give(thing, qv_prop::plural_named, false);
    // The four texts are run together and print no line break between them, so they come back
    // joined end to end.
    const std::string singular = p.run([&] {
        qv_fn_cant_take_scenery_rule_response_a_text(p);
        qv_fn_cant_take_whats_already_taken_rule_response_a_text(p);
        qv_fn_cant_enter_whats_not_enterable_rule_response_d_text(p);
        qv_fn_cant_eat_unless_edible_rule_response_a_text(p);
    });
    EXPECT_EQ(singular,
              "That's hardly portable.You already have that.That's not something you can enter."
              "That's plainly inedible.");
    // Giving the property without a value turns the same texts plural: "They're" and "those".
    p.give(thing, qv_prop::plural_named);
    EXPECT_EQ(p.text(qv_xfn_cant_take_scenery_rule_response_a_text), "They're hardly portable.");
    EXPECT_EQ(p.text(qv_xfn_cant_drop_whats_not_held_rule_response_a_text), "You haven't got those.");
}

TEST(StandardActionResponses, InventoryHeadingEndsItsOwnLine) {
    responses_process p;
    // A paragraph is marked as expected and not yet printed, so the test can see the heading
    // settle both.
    p.set_var(qv_var::paragraph_flags, qv_para::content_expected);
    p.set_var(qv_var::paragraph_printed, 0);
    // The heading ends its own line: the text itself supplies the line break after the colon.
    EXPECT_EQ(p.text(qv_xfn_print_standard_inventory_rule_response_a_text), "You are carrying:\n");
    // Printing the heading marks a paragraph as printed and clears the content-expected flag.
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 1);
    EXPECT_EQ(p.var(qv_var::paragraph_flags) & qv_para::content_expected, 0);
}

TEST(StandardActionResponses, SourceModePrintsTheQuotedSourceOnly) {
    responses_process p;
    // In source mode, a text routine prints its quoted source instead of its output.
    p.set_var(qv_var::response_source_mode, 1);
    EXPECT_EQ(p.text(qv_xfn_examine_undescribed_things_rule_response_a_text),
              "\"[We] [see] nothing special about [the noun].\"");
    // The source comes out verbatim: substitutions stay in brackets, and a line break stored
    // inside the source appears as it stands.
    EXPECT_EQ(p.text(qv_xfn_cant_exit_when_not_inside_anything_rule_response_a_text),
              "\"But [we] [aren't] in anything at the [if story tense is present\ntense]moment[otherwise]time[end "
              "if].\"");
    // Outside any going action, the texts that name a going variable do not look for it.
    EXPECT_EQ(p.text(qv_xfn_describe_room_gone_into_rule_response_h_text),
              "\"[The actor] [arrive] at [the room gone to] from above\"");
    // The door named by a going variable and the clarification break both stay in their bracketed
    // source form.
    EXPECT_EQ(p.text(qv_xfn_cant_go_through_closed_doors_rule_response_a_text),
              "\"(first opening [the door gone through])[command clarification break]\"");
    // A text with no substitutions prints its words inside quotation marks.
    EXPECT_EQ(p.text(qv_xfn_standard_report_taking_rule_response_a_text), "\"Taken.\"");
}

TEST(StandardActionResponses, ClarificationBreakEndsTheLineAndClearsTheParagraphState) {
    responses_process p;
    // Any plain thing will do as the noun; the text refers to it as "it".
    p.set_var(qv_var::noun, p.plain_thing());
    const std::string text = p.run([&] { qv_fn_cant_put_clothes_being_worn_rule_response_a_text(p); });
    // The clarification break ends the line after the parenthesis.
    EXPECT_EQ(text, "(first taking it off)\n");
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 0);
    // The break clears every paragraph flag and the printed mark, so the output that follows
    // starts without a paragraph pending.
    EXPECT_EQ(p.var(qv_var::paragraph_flags), 0);
}
