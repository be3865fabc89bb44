// Byte addresses of the memory image, every one the code names.
//
// Naming:
//   <area> / <area>_end        an area of the image (data/image/areas.map): its first
//                              byte and the first byte past it
//   <record> / <record>_end    a named record inside object_data_pool (the map's
//                              "record" lines), likewise
//   prop_<name>                a property record inside property_records (the address
//                              by which routines name a property); <name> is the
//                              property's own name, or its role for a nameless one
//   kind_<name>                a kind descriptor
//   relation_<name>            a static relation value (a 12-word relation record)
//   table_<name>               a table of the story (its column-address array)
//   text_<name>                a constant text value [97, text id]
// The generated image checks the areas and records against the map at compile time;
// the unit test image_addresses_test checks the other names against the image.
#pragma once

#include <cstdint>

namespace qv_addr {

// Equal to kind_property_holders_end: the areas listed below abut one another from byte 0, each
// _end being the next area's start, so together they cover exactly these 195527 bytes.
constexpr int32_t image_size = 195527;

// The header.
constexpr int32_t image_header_reserved = 0;
constexpr int32_t image_header_reserved_end = 52;
// The header's fields tile its 64 bytes: 52 reserved bytes, release_number's 2 (52 to 54),
// serial_code's 6 (54 to 60), and a 4-byte tail ending at 64, where header_end and the first area
// after the header begin.
constexpr int32_t release_number = 52;
constexpr int32_t release_number_end = 54;
constexpr int32_t serial_code = 54;
constexpr int32_t serial_code_end = 60;
constexpr int32_t image_header_tail = 60;
constexpr int32_t image_header_tail_end = 64;

// The areas, in address order.
constexpr int32_t header = 0;
// An area's size is its _end minus its start; property_records, for one, runs from 64 to 4832,
// 4768 bytes, and every prop_ address below falls inside it.
constexpr int32_t header_end = 64;
constexpr int32_t property_records = 64;
constexpr int32_t property_records_end = 4832;
constexpr int32_t empty_text_constants = 4832;
constexpr int32_t empty_text_constants_end = 4872;
constexpr int32_t default_list_block = 4872;
// default_list_block is 20 bytes and default_list_kind after it is 12 bytes, three words.
constexpr int32_t default_list_block_end = 4892;
constexpr int32_t default_list_kind = 4892;
constexpr int32_t default_list_kind_end = 4904;
constexpr int32_t actions_happened_bits = 4904;
constexpr int32_t actions_happened_bits_end = 4952;
constexpr int32_t action_bit_order = 4952;
constexpr int32_t action_bit_order_end = 5604;
constexpr int32_t action_data = 5604;
constexpr int32_t action_data_end = 9500;
// The four activity tables (after, before, for, variable creators) are each 140 bytes, 35
// four-byte words, and activity_action_swap_flags among them is 35 bytes, the same count in single
// bytes.
constexpr int32_t activity_after_rulebooks = 9500;
constexpr int32_t activity_after_rulebooks_end = 9640;
constexpr int32_t activity_action_swap_flags = 9640;
constexpr int32_t activity_action_swap_flags_end = 9675;
constexpr int32_t activity_before_rulebooks = 9675;
constexpr int32_t activity_before_rulebooks_end = 9815;
constexpr int32_t activity_for_rulebooks = 9815;
constexpr int32_t activity_for_rulebooks_end = 9955;
constexpr int32_t activity_variable_creators = 9955;
constexpr int32_t activity_variable_creators_end = 10095;
// timed_event_rules and timed_event_times are both 12 bytes, three words apiece, laid side by
// side.
constexpr int32_t timed_event_rules = 10095;
constexpr int32_t timed_event_rules_end = 10107;
constexpr int32_t timed_event_times = 10107;
constexpr int32_t timed_event_times_end = 10119;
constexpr int32_t past_action_routines = 10119;
constexpr int32_t past_action_routines_end = 10279;
constexpr int32_t verb_routine_list = 10279;
constexpr int32_t verb_routine_list_end = 10695;
constexpr int32_t kind_hierarchy = 10695;
constexpr int32_t kind_hierarchy_end = 10883;
// rulebook_names, rulebook_variable_creators and rulebook_routines are each 2204 bytes, 551 words,
// one after another.
constexpr int32_t rulebook_names = 10883;
constexpr int32_t rulebook_names_end = 13087;
constexpr int32_t rulebook_variable_creators = 13087;
constexpr int32_t rulebook_variable_creators_end = 15291;
constexpr int32_t rulebook_routines = 15291;
constexpr int32_t rulebook_routines_end = 17495;
// Four bytes, 17495 to 17499, that belong to no table of their own.
constexpr int32_t alignment_gap = 17495;
constexpr int32_t alignment_gap_end = 17499;
constexpr int32_t response_texts = 17499;
constexpr int32_t response_texts_end = 19079;
constexpr int32_t response_divisions = 19079;
constexpr int32_t response_divisions_end = 19115;
constexpr int32_t table_list = 19115;
constexpr int32_t table_list_end = 19139;
constexpr int32_t table_blank_bits = 19139;
constexpr int32_t table_blank_bits_end = 19168;
constexpr int32_t phrase_closures = 19168;
constexpr int32_t phrase_closures_end = 19408;
// Every record in the list further down lies between this start, 19408, and object_data_pool_end,
// 46726.
constexpr int32_t object_data_pool = 19408;
constexpr int32_t object_data_pool_end = 46726;
constexpr int32_t called_variables = 46726;
constexpr int32_t called_variables_end = 46834;
// descending_powers_of_two is 48 bytes, twelve words, and powers_of_two after it is 64 bytes,
// sixteen words.
constexpr int32_t descending_powers_of_two = 46834;
constexpr int32_t descending_powers_of_two_end = 46882;
constexpr int32_t powers_of_two = 46882;
constexpr int32_t powers_of_two_end = 46946;
constexpr int32_t empty_text_value = 46946;
constexpr int32_t empty_text_value_end = 46954;
constexpr int32_t empty_table = 46954;
constexpr int32_t empty_table_end = 46962;
constexpr int32_t block_value_stack = 46962;
constexpr int32_t block_value_stack_end = 55154;
constexpr int32_t array_sanity_words = 55154;
constexpr int32_t array_sanity_words_end = 55162;
constexpr int32_t shuffle_scratch = 55162;
constexpr int32_t shuffle_scratch_end = 55194;
constexpr int32_t event_record = 55194;
constexpr int32_t event_record_end = 55210;
// 29 bytes; Box__Routine writes the quotation's line count into word 0 here just before it asks
// Glk to open the quotation window.
constexpr int32_t glk_result_words = 55210;
constexpr int32_t glk_result_words_end = 55239;
// command_line, reply_line and previous_command_line are each 261 bytes long, and command_words
// and reply_words after them are each 244.
constexpr int32_t command_line = 55239;
constexpr int32_t command_line_end = 55500;
constexpr int32_t reply_line = 55500;
constexpr int32_t reply_line_end = 55761;
constexpr int32_t previous_command_line = 55761;
constexpr int32_t previous_command_line_end = 56022;
constexpr int32_t command_words = 56022;
constexpr int32_t command_words_end = 56266;
constexpr int32_t reply_words = 56266;
constexpr int32_t reply_words_end = 56510;
constexpr int32_t word_scratch = 56510;
constexpr int32_t word_scratch_end = 56519;
constexpr int32_t c_string_scratch = 56519;
constexpr int32_t c_string_scratch_end = 56586;
constexpr int32_t powers_of_ten = 56586;
constexpr int32_t powers_of_ten_end = 56626;
// bit_masks and inverse_bit_masks are 8 bytes each; powers_of_ten before them is 40 bytes, ten
// words.
constexpr int32_t bit_masks = 56626;
constexpr int32_t bit_masks_end = 56634;
constexpr int32_t inverse_bit_masks = 56634;
constexpr int32_t inverse_bit_masks_end = 56642;
// memory_stack is 640 bytes, 160 words.
constexpr int32_t memory_stack = 56642;
constexpr int32_t memory_stack_end = 57282;
constexpr int32_t latest_rule_result = 57282;
constexpr int32_t latest_rule_result_end = 57294;
// 32784 bytes, from 57294 to 90078; only property_values, at 65084 bytes, is larger.
constexpr int32_t heap = 57294;
constexpr int32_t heap_end = 90078;
constexpr int32_t text_cast_buffers = 90078;
constexpr int32_t text_cast_buffers_end = 98310;
constexpr int32_t lower_case_ranges = 98310;
constexpr int32_t lower_case_ranges_end = 100462;
constexpr int32_t upper_case_ranges = 100462;
constexpr int32_t upper_case_ranges_end = 101798;
constexpr int32_t regex_nodes = 101798;
constexpr int32_t regex_nodes_end = 103590;
constexpr int32_t regex_match_nodes = 103590;
constexpr int32_t regex_match_nodes_end = 103634;
constexpr int32_t regex_match_texts = 103634;
constexpr int32_t regex_match_texts_end = 103674;
constexpr int32_t regex_subexpression_stack = 103674;
constexpr int32_t regex_subexpression_stack_end = 103754;
constexpr int32_t run_time_problem_record = 103754;
constexpr int32_t run_time_problem_record_end = 103782;
constexpr int32_t pronoun_table = 103782;
constexpr int32_t pronoun_table_end = 103834;
constexpr int32_t descriptor_table = 103834;
constexpr int32_t descriptor_table_end = 104094;
constexpr int32_t number_word_table = 104094;
constexpr int32_t number_word_table_end = 104338;
constexpr int32_t article_texts = 104338;
constexpr int32_t article_texts_end = 104386;
constexpr int32_t gna_article_rows = 104386;
constexpr int32_t gna_article_rows_end = 104434;
// scene_started_at, scene_ended_at, scene_status, scene_history and scene_ending are five 12-byte
// arrays, three words each, in a row.
constexpr int32_t scene_started_at = 104434;
constexpr int32_t scene_started_at_end = 104446;
constexpr int32_t scene_ended_at = 104446;
constexpr int32_t scene_ended_at_end = 104458;
constexpr int32_t scene_status = 104458;
constexpr int32_t scene_status_end = 104470;
constexpr int32_t scene_history = 104470;
constexpr int32_t scene_history_end = 104482;
constexpr int32_t scene_ending = 104482;
constexpr int32_t scene_ending_end = 104494;
// multiple_object_list is 400 bytes, as are match_objects, match_classes and match_points further
// on.
constexpr int32_t multiple_object_list = 104494;
constexpr int32_t multiple_object_list_end = 104894;
constexpr int32_t parse_results = 104894;
constexpr int32_t parse_results_end = 104958;
constexpr int32_t list_writer_stack = 104958;
constexpr int32_t list_writer_stack_end = 107094;
constexpr int32_t list_writer_item = 107094;
constexpr int32_t list_writer_item_end = 107106;
constexpr int32_t specific_action_rulebooks = 107106;
constexpr int32_t specific_action_rulebooks_end = 107126;
constexpr int32_t activity_stack = 107126;
constexpr int32_t activity_stack_end = 107206;
constexpr int32_t activity_parameters = 107206;
constexpr int32_t activity_parameters_end = 107286;
constexpr int32_t figure_shown_flag = 107286;
constexpr int32_t figure_shown_flag_end = 107292;
constexpr int32_t variable_text_constants = 107292;
constexpr int32_t variable_text_constants_end = 107308;
constexpr int32_t name_scratch = 107308;
constexpr int32_t name_scratch_end = 107559;
constexpr int32_t door_route_flags = 107559;
constexpr int32_t door_route_flags_end = 107564;
// route_matrix is 1444 bytes, from 107564 to 109008; door_route_flags before it is 5 bytes.
constexpr int32_t route_matrix = 107564;
constexpr int32_t route_matrix_end = 109008;
constexpr int32_t test_command_buffer = 109008;
constexpr int32_t test_command_buffer_end = 109520;
// past_action_times, past_action_run_length and past_action_last_turn are 160 bytes each, the same
// size as past_action_routines at 10119.
constexpr int32_t past_action_times = 109520;
constexpr int32_t past_action_times_end = 109680;
constexpr int32_t past_action_run_length = 109680;
constexpr int32_t past_action_run_length_end = 109840;
constexpr int32_t past_action_last_turn = 109840;
constexpr int32_t past_action_last_turn_end = 110000;
constexpr int32_t past_action_now = 110000;
constexpr int32_t past_action_now_end = 110048;
constexpr int32_t stored_action_save_area = 110048;
constexpr int32_t stored_action_save_area_end = 110076;
// token_values, saved_token_values and the three line_token_ arrays are five 128-byte arrays, 32
// words each, back to back.
constexpr int32_t token_values = 110076;
constexpr int32_t token_values_end = 110204;
constexpr int32_t saved_token_values = 110204;
constexpr int32_t saved_token_values_end = 110332;
constexpr int32_t line_token_types = 110332;
constexpr int32_t line_token_types_end = 110460;
constexpr int32_t line_token_data = 110460;
constexpr int32_t line_token_data_end = 110588;
constexpr int32_t line_token_addresses = 110588;
constexpr int32_t line_token_addresses_end = 110716;
// oops_backup is 64 bytes, 16 words.
constexpr int32_t oops_backup = 110716;
constexpr int32_t oops_backup_end = 110780;
constexpr int32_t match_objects = 110780;
constexpr int32_t match_objects_end = 111180;
constexpr int32_t match_classes = 111180;
constexpr int32_t match_classes_end = 111580;
constexpr int32_t match_points = 111580;
constexpr int32_t match_points_end = 111980;
constexpr int32_t match_objects_swap = 111980;
constexpr int32_t match_objects_swap_end = 112384;
constexpr int32_t kind_property_arrays = 112384;
constexpr int32_t kind_property_arrays_end = 112452;
constexpr int32_t dictionary = 112452;
constexpr int32_t dictionary_end = 124248;
constexpr int32_t verb_grammar_table = 124248;
constexpr int32_t verb_grammar_table_end = 124972;
constexpr int32_t grammar_lines = 124972;
constexpr int32_t grammar_lines_end = 129171;
constexpr int32_t action_routines = 129171;
constexpr int32_t action_routines_end = 129827;
constexpr int32_t property_values = 129827;
constexpr int32_t property_values_end = 194911;
// kind_value_counts and kind_property_holders are 308 bytes, 77 words, each; the second ends at
// image_size.
constexpr int32_t kind_value_counts = 194911;
constexpr int32_t kind_value_counts_end = 195219;
constexpr int32_t kind_property_holders = 195219;
constexpr int32_t kind_property_holders_end = 195527;

// Records inside object_data_pool.
constexpr int32_t property_relation_records = 20332;
// 96 bytes: the two 48-byte relation values relation_leading_through and relation_lock_fitting.
constexpr int32_t property_relation_records_end = 20428;
constexpr int32_t response_text_values = 20436;
constexpr int32_t response_text_values_end = 29004;
constexpr int32_t object_relation_kind = 27488;
constexpr int32_t object_relation_kind_end = 27504;
// 40 bytes, five 8-byte text values, the first of which is text_command_prompt.
constexpr int32_t story_text_constants = 27504;
constexpr int32_t story_text_constants_end = 27544;
constexpr int32_t final_question_table = 27544;
constexpr int32_t final_question_table_end = 27768;
constexpr int32_t locale_priority_table = 27768;
constexpr int32_t locale_priority_table_end = 28988;
constexpr int32_t pause_prompt_text = 28988;
constexpr int32_t pause_prompt_text_end = 29004;
constexpr int32_t status_bar_table = 29004;
constexpr int32_t status_bar_table_end = 29092;
// 28 bytes: kind_rule_token's four words (16 bytes) at its start, then kind_activity_on_objects'
// three (12 bytes) at +16, which ends it at 29120.
constexpr int32_t token_kind_descriptors = 29092;
constexpr int32_t token_kind_descriptors_end = 29120;
// 104 bytes holding the descriptors named below: kind_real_function's three words at +0,
// kind_equality_relation's four at +24, then four more four-word descriptors at +40, +56, +72 and
// +88, the last ending at +104.
constexpr int32_t closure_and_relation_kinds = 42536;
constexpr int32_t closure_and_relation_kinds_end = 42640;
constexpr int32_t story_text_value = 42688;
constexpr int32_t story_text_value_end = 42696;
// 8 bytes, one text value, ending at 42768 where text_plain_sheep begins.
constexpr int32_t senior_printed_name_text = 42760;
constexpr int32_t senior_printed_name_text_end = 42768;
constexpr int32_t story_variation_state = 42856;
constexpr int32_t story_variation_state_end = 42872;
// 720 bytes, fifteen relation values of 48 bytes: 15 × 48 = 720.
constexpr int32_t relation_records = 42872;
constexpr int32_t relation_records_end = 43592;
constexpr int32_t banner_text_values = 43592;
constexpr int32_t banner_text_values_end = 43616;
constexpr int32_t story_identifier = 43616;
constexpr int32_t story_identifier_end = 43626;
constexpr int32_t start_of_play_record = 43626;
constexpr int32_t start_of_play_record_end = 43646;
// map_storage is 912 bytes and name_words, the last record, is 2168, ending exactly at
// object_data_pool_end.
constexpr int32_t map_storage = 43646;
constexpr int32_t map_storage_end = 44558;
constexpr int32_t name_words = 44558;
constexpr int32_t name_words_end = 46726;

// Property records (number in brackets).
constexpr int32_t prop_workflag = 1160;                     // [36] nameless either/or list mark
constexpr int32_t prop_description = 1392;                  // [43] "description"
constexpr int32_t prop_leading_through_destination = 1460;  // [45] storage of the leading-through relation
constexpr int32_t prop_vector = 1872;                       // [56] next step of a route
constexpr int32_t prop_matching_key = 1912;                 // [57] storage of the lock-fitting relation
constexpr int32_t prop_kd_count = 1944;                     // [58] KD_Count: index in kind_hierarchy
constexpr int32_t prop_adaptive_text_viewpoint = 2684;      // [82] of natural languages
constexpr int32_t prop_recurring = 2728;                    // [84] of scenes
constexpr int32_t prop_thing_chain = 2788;                  // [86] "thing": the next thing of the chain
constexpr int32_t prop_supporter_chain = 2948;              // [90] "supporter": the next supporter
constexpr int32_t prop_person_chain = 3068;                 // [93] "person": the next person

// Kind descriptors.
constexpr int32_t kind_rule_token = token_kind_descriptors;                   // [66, 2, 49, 75]
constexpr int32_t kind_activity_on_objects = token_kind_descriptors + 16;     // [68, 1, 32]
constexpr int32_t kind_real_function = closure_and_relation_kinds;           // [63, 2, 36], the real-number closures
constexpr int32_t kind_equality_relation = closure_and_relation_kinds + 24;   // [65, 2, 55, 55]
// Four alike descriptors [65, 2, 32, 32] of relations of objects to objects, each
// shared by some of the static relations.
constexpr int32_t kind_object_relation_1 = closure_and_relation_kinds + 40;
constexpr int32_t kind_object_relation_2 = closure_and_relation_kinds + 56;
constexpr int32_t kind_object_relation_3 = closure_and_relation_kinds + 72;
constexpr int32_t kind_object_relation_4 = closure_and_relation_kinds + 88;

// Static relation values: two in property_relation_records, fifteen in
// relation_records, 48 bytes each.
constexpr int32_t relation_leading_through = property_relation_records;
constexpr int32_t relation_lock_fitting = property_relation_records + 48;
constexpr int32_t relation_equality = relation_records;
constexpr int32_t relation_meaning = relation_records + 48;
constexpr int32_t relation_possession = relation_records + 96;
constexpr int32_t relation_universal = relation_records + 144;
constexpr int32_t relation_provision = relation_records + 192;
constexpr int32_t relation_containment = relation_records + 240;
constexpr int32_t relation_support = relation_records + 288;
constexpr int32_t relation_incorporation = relation_records + 336;
constexpr int32_t relation_enclosure = relation_records + 384;
constexpr int32_t relation_carrying = relation_records + 432;
constexpr int32_t relation_holding = relation_records + 480;
constexpr int32_t relation_wearing = relation_records + 528;
constexpr int32_t relation_visibility = relation_records + 576;
constexpr int32_t relation_touchability = relation_records + 624;
constexpr int32_t relation_concealment = relation_records + 672;

// The story's tables (empty_table is the empty one).
constexpr int32_t table_final_question_options = 27744;   // in final_question_table
constexpr int32_t table_locale_priorities = 28976;        // in locale_priority_table
constexpr int32_t table_ordinary_status = 29076;          // in status_bar_table

// Constant text values.
constexpr int32_t text_command_prompt = story_text_constants;       // text 1073
// variable_text_constants is 16 bytes, exactly these two 8-byte texts.
constexpr int32_t text_right_status = variable_text_constants;      // printed by SL_Score_Moves
constexpr int32_t text_left_status = variable_text_constants + 8;   // printed by SL_Location
// The five run 42640, 42648, 42656, 42664 and 42672, starting at closure_and_relation_kinds_end
// and ending at 42680, 8 bytes before story_text_value.
constexpr int32_t text_webcam_descriptions = 42640;   // five, 8 bytes apart: first to fifth webcam
// 42768 is senior_printed_name_text_end; from there the texts below step by 8 up to
// text_bicycle_geared at 42832, the highest, whose 8 bytes end at 42840.
constexpr int32_t text_plain_sheep = 42768;           // text 1166, the sheep once shorn
constexpr int32_t text_lever_pulled = 42776;          // text 1212, the lever after the gates open
constexpr int32_t text_ranger_woken = 42784;          // text 1214, the ranger after the bell
constexpr int32_t text_ranger_passed_out = 42792;     // text 1158, the ranger after the slam
constexpr int32_t text_binnokite_eating = 42800;      // text 1170, the Binnokite at the trash can
constexpr int32_t text_lavender_water = 42808;        // text 1320, the water's name with the leaves in it
constexpr int32_t text_bicycle_geared = 42832;        // the bicycle once its gear is taken
constexpr int32_t text_senior_cabin = 42816;          // text 1101, the cabin after the confession
// 42824, like the others, is 8 bytes past its predecessor, text_senior_cabin at 42816.
constexpr int32_t text_button_taken_over = 42824;     // the button's description after the reveal

}  // namespace qv_addr
