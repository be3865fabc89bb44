// The response texts written by hand whose source the reader cannot read: each one,
// given the values its rule binds just before issuing it, prints what its declared
// source says, worked out here by hand for that binding.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/rule_kit.h"
#include "language/conjugation.h"
#include "qv_responses.h"
#include "language/response_source.h"
#include "language/responses.h"
#include "language_fixture.h"
#include "parser/parser_support.h"
#include "qv_routines.h"
#include "rules/action_data.h"
#include "runtime/dispatch.h"

namespace {

// The text routine of response r: word 1 of its initial text.
int32_t text_routine(qv_process* proc, int32_t r) {
    // Response numbers start at 1, so response r's entry sits at index r - 1 of the response texts
    // table. That entry is read as the address of the response's initial text, and word 1 there is
    // returned as the routine to call. For example, response 1 reads index 0.
    return qv_read_word(proc, qv_read_word(proc, qv_addr::response_texts, r - 1), 1);
}

// The values a rule binds before it issues a response, set on a fresh process.
struct binding {
    // Only a reference to the process is held, so a binding must not outlive the process it was
    // built on. The test creates each binding right after its process, inside the same loop
    // iteration.
    language_process& p;
    void noun(int32_t o) { p.set_var(qv_var::noun, o); }
    void actor(int32_t o) { p.set_var(qv_var::actor, o); }
    // This sets only the tense, replacing the present tense the test sets before binding. The
    // viewpoint stays second person unless first_person is also called.
    void past() { p.set_var(qv_var::story_tense, QV_TENSE_PAST); }
    void first_person() { p.set_var(qv_var::story_viewpoint, QV_VIEWPOINT_FIRST_SINGULAR); }
    // The word index picks which called variable holds the object. Most cases use word 0, while
    // cant_take_peoples_possessions_rule_A and the barrier cases also fill word 1, which is where
    // those texts look for the owner or the thing passed.
    void called(int32_t word, int32_t o) { qv_write_word(p, qv_addr::called_variables, word, o); }
    // Variable `offset` of the action variables of action a, whose frame is owned by `owner`.
    void action_variable(int32_t a, int32_t owner, int32_t offset, int32_t value) {
        // A result of 0 from qv_fn_MstVO for this owner and offset leads to building a frame
        // first. Any other result means the value is written straight into the existing frame.
        if (qv_fn_MstVO(p, owner, offset) == 0) {
            int32_t creator = 0;
            // Word 0 of the action data bounds the scan, which steps over records of six words
            // starting at word 1. Word w of a record is the action and word w + 4 is the creator.
            // The test w + 5 < bound keeps a whole record below the bound: with a bound of 13,
            // records start at 1 and 7, and 13 stops the loop. There is no break, so the last
            // matching record supplies the creator.
            for (int32_t w = 1; w + 5 < qv_read_word(p, qv_addr::action_data, 0); w += 6)
                if (qv_read_word(p, qv_addr::action_data, w) == a)
                    creator = qv_read_word(p, qv_addr::action_data, w + 4);
            // An ASSERT inside this helper returns only from action_variable, not from the test.
            // The caller notices the fatal failure afterwards and stops before printing.
            ASSERT_NE(creator, 0) << "no action variables for action " << a;
            // The frame is created with the creator found for the action and the given owner, so
            // the write below has a frame to land in.
            qv_fn_Mstack_Create_Frame(p, creator, owner);
        }
        qv_kit::set_action_var(p, owner, offset, value);
        // The value is read back through the kit's own accessor, so a frame that did not take the
        // write fails here rather than showing up later as a wrong printed text.
        ASSERT_EQ(qv_kit::action_var(p, owner, offset), value);
    }
    void going(int32_t offset, int32_t value) {
        // All going variables live in the going frame. The offset chooses among the door, room,
        // thing and vehicle gone through, to, with or by, using the constants defined below.
        action_variable(qv_action::going, qv_action_data::going_frame, offset, value);
    }
    // The object exited from is always written at offset 0 of the exiting frame.
    void exited_from(int32_t o) { action_variable(qv_action::exiting, qv_action_data::exiting_frame, 0, o); }
    // The command so far: its verb word and the values of the tokens after it.
    void command(const char* verb, int32_t token = 0) {
        // The verb is stored as its dictionary word, the form the clarification texts print from.
        p.set_var(qv_var::verb_entry, qv_parse::dict_word(p, verb));
        qv_write_word(p, qv_addr::token_values, 1, token);
        // The token index points one past the last token filled. It becomes 2 when a token was
        // given and 1 otherwise, so command("give", camera) leads the text to print "to give the
        // camera", while command("take") prints just "to take".
        p.set_var(qv_var::token_index, token != 0 ? 2 : 1);
    }
    void list_item(int32_t count, int32_t o) {
        // Word 0 holds the count the verb agrees with. A count of 1 gives "is" and a count of 3
        // gives "are", as in the list writer cases.
        qv_write_word(p, qv_addr::list_writer_item, 0, count);
        qv_write_word(p, qv_addr::list_writer_item, 1, -1);
        // Word 2 holds the object, while word 1 is always set to -1 by this helper.
        qv_write_word(p, qv_addr::list_writer_item, 2, o);
    }
};

// Each case pairs one response with a binding and the exact text expected. The lambdas capture
// nothing, so they convert to the plain function pointer held here.
struct hand_case {
    qv_response::value response;
    void (*bind)(binding&);
    // The expected text is compared whole, leading and trailing newlines included.
    const char* printed;
};

using namespace qv_obj;
// These short names stand for offsets within the going frame and are passed as the offset argument
// of binding::going.
constexpr int32_t kDoorGoneThrough = qv_action_data::door_gone_through;
constexpr int32_t kRoomGoneTo = qv_action_data::room_gone_to;
constexpr int32_t kThingGoneWith = qv_action_data::thing_gone_with;
constexpr int32_t kVehicleGoneBy = qv_action_data::vehicle_gone_by;

// Unless a case binds otherwise: the player acts, the story is told in the second
// person and present tense, the noun is the camera and the subject is one thing.
// A count of 0 is regarded as one thing; rooms print their names in title case by
// the story's rule for printing the name of a room.
// clang-format off
const hand_case kCases[] = {
    {qv_response::LIST_WRITER_INTERNAL_R_J, [](binding&) {}, "closed, empty and providing light"},
    {qv_response::LIST_WRITER_INTERNAL_R_V, [](binding& b) { b.list_item(1, camera); }, "is"},
    {qv_response::LIST_WRITER_INTERNAL_R_V, [](binding& b) { b.list_item(2, camera); b.past(); }, "were"},
    {qv_response::LIST_WRITER_INTERNAL_R_W, [](binding& b) { b.list_item(1, camera); }, "is nothing"},
    {qv_response::LIST_WRITER_INTERNAL_R_W, [](binding& b) { b.list_item(3, camera); }, "are nothing"},
    {qv_response::PARSER_ERROR_INTERNAL_R_J,
     [](binding& b) { b.p.set_var(qv_var::error_pronoun_word, qv_parse::dict_word(b.p, "it")); },
     "I'm not sure what 'it' refers to."},
    {qv_response::PARSER_ERROR_INTERNAL_R_K,
     [](binding& b) { b.p.set_var(qv_var::error_pronoun_word, qv_parse::dict_word(b.p, "them")); b.noun(bear_traps); },
     "You can't see 'them' (the bear traps) at the moment."},
    {qv_response::PARSER_ERROR_INTERNAL_R_K,
     [](binding& b) { b.p.set_var(qv_var::error_pronoun_word, qv_parse::dict_word(b.p, "it")); b.past(); },
     "You couldn't see 'it' (the camera) at the moment."},
    {qv_response::PARSER_ERROR_INTERNAL_R_Q, [](binding& b) { b.p.set_var(qv_var::number_understood, 0); },
     "None of those is available."},
    {qv_response::PARSER_ERROR_INTERNAL_R_Q, [](binding& b) { b.p.set_var(qv_var::number_understood, 1); },
     "Only one of those is available."},
    {qv_response::PARSER_ERROR_INTERNAL_R_Q, [](binding& b) { b.p.set_var(qv_var::number_understood, 3); b.past(); },
     "Only three of those were available."},
    {qv_response::PARSER_N_ERROR_INTERNAL_R_B, [](binding& b) { qv_set_regarding(b.p, camera, 1, -1); },
     "There are none at all available!"},
    {qv_response::PARSER_N_ERROR_INTERNAL_R_B, [](binding& b) { b.past(); }, "There were none at all available!"},
    {qv_response::PARSER_CLARIF_INTERNAL_R_D, [](binding& b) { b.noun(yourself); b.command("take"); },
     "Whom do you want to take?"},
    {qv_response::PARSER_CLARIF_INTERNAL_R_D, [](binding& b) { b.noun(park_ranger); b.command("give", camera); },
     "Whom do you want the park ranger to give the camera?"},
    {qv_response::PARSER_CLARIF_INTERNAL_R_E, [](binding& b) { b.noun(yourself); b.command("take"); },
     "What do you want to take?"},
    {qv_response::PARSER_CLARIF_INTERNAL_R_E, [](binding& b) { b.noun(park_ranger); b.command("take"); },
     "What do you want the park ranger to take?"},
    {qv_response::SWITCH_TRANSCRIPT_OFF_R_B, [](binding&) {}, "\nEnd of transcript."},
    {qv_response::ANNOUNCE_SCORE_R_A,
     [](binding& b) { b.p.set_var(qv_var::score, 5); b.p.set_var(qv_var::maximum_score, 40);
                      // A turn count of 1 makes the text say "1 turn". The next case, with 30
                      // turns, expects "30 turns".
                      b.p.set_var(qv_var::turn_count, 1); },
     "You have so far scored 5 out of a possible 40, in 1 turn"},
    {qv_response::ANNOUNCE_SCORE_R_A,
     [](binding& b) { b.p.set_var(qv_var::score, 12); b.p.set_var(qv_var::maximum_score, 40);
                      // Setting ending_state to 1 switches the opening from "You have so far
                      // scored" to "In that game you scored", with the past tense that goes with
                      // it.
                      b.p.set_var(qv_var::turn_count, 30); b.p.set_var(qv_var::ending_state, 1); },
     "In that game you scored 12 out of a possible 40, in 30 turns"},
    {qv_response::ANNOUNCE_SCORE_R_D, [](binding& b) { b.p.set_var(qv_var::number_understood, 1); },
     "[Your score has just gone up by one point.]"},
    {qv_response::ANNOUNCE_SCORE_R_D, [](binding& b) { b.p.set_var(qv_var::number_understood, 4); },
     "[Your score has just gone up by four points.]"},
    {qv_response::ANNOUNCE_SCORE_R_E, [](binding& b) { b.p.set_var(qv_var::number_understood, 1); },
     "[Your score has just gone down by one point.]"},
    {qv_response::ANNOUNCE_SCORE_R_E, [](binding& b) { b.p.set_var(qv_var::number_understood, 2); },
     "[Your score has just gone down by two points.]"},
    {qv_response::announce_multiple_objects_rule_A,
     [](binding& b) { b.p.set_var(qv_var::multiple_object_item, camera); },
     "camera: "},
    {qv_response::announce_multiple_objects_rule_A,
     [](binding& b) { b.p.set_var(qv_var::multiple_object_item, bear_traps); },
     "bear traps: "},
    {qv_response::print_the_final_prompt_rule_A, [](binding&) {}, "> "},
    {qv_response::you_can_also_see_rule_B, [](binding& b) { b.called(0, windowsill); }, "On the windowsill you "},
    {qv_response::you_can_also_see_rule_B, [](binding& b) { b.called(0, windowsill); b.first_person(); },
     "On the windowsill I "},
    {qv_response::you_can_also_see_rule_C, [](binding& b) { b.called(0, photo_box); }, "In the photo box you "},
    {qv_response::use_initial_appearance_rule_A, [](binding& b) { b.called(0, windowsill); },
     "On the windowsill "},
    {qv_response::describe_scenery_supporters_rule_A,
     [](binding& b) { b.called(0, windowsill); },
     "On the windowsill "},
    {qv_response::describe_mentioned_supporters_rule_A,
     [](binding& b) { b.called(0, welcome_mat); },
     "On the welcome mat "},
    {qv_response::print_standard_inventory_rule_A, [](binding&) {}, "You are carrying:\n"},
    {qv_response::print_standard_inventory_rule_A, [](binding& b) { b.past(); }, "You were carrying:\n"},
    {qv_response::print_standard_inventory_rule_A, [](binding& b) { b.first_person(); }, "I am carrying:\n"},
    {qv_response::cant_take_component_parts_rule_A, [](binding& b) { b.called(0, old_time_camera); },
     "That seems to be a part of the old-time camera."},
    {qv_response::cant_take_component_parts_rule_A,
     [](binding& b) { b.noun(bear_traps); b.called(0, old_time_camera); b.past(); },
     "Those seemed to be a part of the old-time camera."},
    {qv_response::cant_take_peoples_possessions_rule_A, [](binding& b) { b.called(1, park_ranger); },
     "That seems to belong to the park ranger."},
    {qv_response::cant_take_peoples_possessions_rule_A,
     [](binding& b) { b.noun(bear_traps); b.called(1, park_ranger); },
     "Those seem to belong to the park ranger."},
    {qv_response::cant_take_what_youre_inside_rule_A, [](binding& b) { b.noun(windowsill); },
     "You would have to get off the windowsill first."},
    {qv_response::cant_take_what_youre_inside_rule_A, [](binding& b) { b.noun(photo_box); },
     "You would have to get out of the photo box first."},
    {qv_response::use_holdall_for_capacity_rule_A,
     [](binding& b) { b.called(0, photo_box); b.called(1, camera); },
     "(putting the camera into the photo box to make room)\n"},
    {qv_response::cant_remove_from_people_rule_A, [](binding& b) { b.called(0, park_ranger); },
     "That seems to belong to the park ranger."},
    {qv_response::cant_remove_from_people_rule_A, [](binding& b) { b.noun(bear_traps); b.called(0, park_ranger); },
     "Those seem to belong to the park ranger."},
    {qv_response::cant_drop_past_capacity_rule_A, [](binding& b) { b.called(0, windowsill); },
     "There is no more room on the windowsill."},
    {qv_response::cant_drop_past_capacity_rule_A,
     [](binding& b) { qv_set_regarding(b.p, ants, 2, -1); b.called(0, windowsill); b.past(); },
     "There was no more room on the windowsill."},
    {qv_response::cant_drop_past_capacity_rule_B, [](binding& b) { b.called(0, photo_box); },
     "There is no more room in the photo box."},
    {qv_response::cant_eat_other_peoples_food_rule_A, [](binding& b) { b.called(0, park_ranger); },
     "The park ranger might not appreciate that."},
    {qv_response::cant_eat_other_peoples_food_rule_A, [](binding& b) { b.called(0, ants); },
     "The ants might not appreciate that."},
    {qv_response::stand_up_before_going_rule_A, [](binding& b) { b.called(0, windowsill); },
     "(first getting off the windowsill)\n"},
    {qv_response::cant_travel_in_whats_not_a_vehicle_rule_A, [](binding& b) { b.called(0, windowsill); },
     "You would have to get off the windowsill first."},
    {qv_response::cant_travel_in_whats_not_a_vehicle_rule_B, [](binding& b) { b.called(0, photo_box); },
     "You would have to get out of the photo box first."},
    {qv_response::cant_go_through_closed_doors_rule_A, [](binding& b) { b.going(kDoorGoneThrough, front_door); },
     "(first opening the front door)\n"},
    {qv_response::cant_go_that_way_rule_B, [](binding& b) { b.going(kDoorGoneThrough, front_door); },
     "You can't, since the front door leads nowhere."},
    {qv_response::cant_go_that_way_rule_B, [](binding& b) { b.going(kDoorGoneThrough, front_door); b.past(); },
     "You couldn't, since the front door led nowhere."},
    {qv_response::describe_room_gone_into_rule_C, [](binding& b) { b.actor(park_ranger); b.noun(north); },
     "The park ranger goes north"},
    {qv_response::describe_room_gone_into_rule_C, [](binding& b) { b.actor(park_ranger); b.noun(up); b.past(); },
     "The park ranger went up"},
    {qv_response::describe_room_gone_into_rule_C, [](binding& b) { b.noun(south); }, "You go south"},
    {qv_response::describe_room_gone_into_rule_F, [](binding& b) { b.actor(park_ranger); b.called(0, south); },
     "The park ranger arrives from the south"},
    {qv_response::describe_room_gone_into_rule_F, [](binding& b) { b.actor(ants); b.called(0, south); },
     "The ants arrive from the south"},
    {qv_response::describe_room_gone_into_rule_H,
     [](binding& b) { b.actor(park_ranger); b.going(kRoomGoneTo, parking_lot); },
     "The park ranger arrives at the Parking Lot from above"},
    {qv_response::describe_room_gone_into_rule_I,
     [](binding& b) { b.actor(park_ranger); b.going(kRoomGoneTo, parking_lot); b.past(); },
     "The park ranger arrived at the Parking Lot from below"},
    {qv_response::describe_room_gone_into_rule_J,
     [](binding& b) { b.actor(park_ranger); b.going(kRoomGoneTo, parking_lot); b.called(0, west); },
     "The park ranger arrives at the Parking Lot from the west"},
    {qv_response::describe_room_gone_into_rule_M, [](binding& b) { b.going(kVehicleGoneBy, bicycle); },
     "on the bicycle"},
    {qv_response::describe_room_gone_into_rule_N, [](binding& b) { b.going(kVehicleGoneBy, gondola); },
     "in the gondola"},
    {qv_response::describe_room_gone_into_rule_O, [](binding& b) { b.going(kThingGoneWith, barrel); },
     ", pushing the barrel in front, and you along too"},
    {qv_response::describe_room_gone_into_rule_O, [](binding& b) { b.going(kThingGoneWith, barrel); b.first_person(); },
     ", pushing the barrel in front, and me along too"},
    {qv_response::describe_room_gone_into_rule_P, [](binding& b) { b.going(kThingGoneWith, barrel); },
     ", pushing the barrel in front"},
    {qv_response::describe_room_gone_into_rule_Q, [](binding& b) { b.going(kThingGoneWith, barrel); },
     ", pushing the barrel away"},
    {qv_response::describe_room_gone_into_rule_R, [](binding& b) { b.going(kThingGoneWith, barrel); },
     ", pushing the barrel in"},
    {qv_response::cant_enter_closed_containers_rule_A, [](binding& b) { b.noun(photo_box); },
     "You can't get into the closed photo box."},
    {qv_response::cant_enter_closed_containers_rule_A, [](binding& b) { b.noun(photo_box); b.past(); },
     "You couldn't get into the closed photo box."},
    {qv_response::implicitly_pass_other_barriers_rule_A,
     [](binding& b) { b.called(0, cabin); b.called(1, windowsill); },
     "(getting off the windowsill)\n"},
    {qv_response::implicitly_pass_other_barriers_rule_B,
     [](binding& b) { b.called(0, cabin); b.called(1, photo_box); },
     "(getting out of the photo box)\n"},
    {qv_response::implicitly_pass_other_barriers_rule_C,
     [](binding& b) { b.called(0, cabin); b.called(1, windowsill); },
     "(getting onto the windowsill)\n"},
    {qv_response::implicitly_pass_other_barriers_rule_D,
     [](binding& b) { b.called(0, cabin); b.called(1, photo_box); },
     "(getting into the photo box)\n"},
    {qv_response::implicitly_pass_other_barriers_rule_E,
     [](binding& b) { b.called(0, cabin); b.called(1, bicycle); },
     "(entering the bicycle)\n"},
    {qv_response::cant_exit_closed_containers_rule_A, [](binding& b) { b.called(0, photo_box); },
     "You can't get out of the closed photo box."},
    {qv_response::cant_exit_closed_containers_rule_A, [](binding& b) { b.called(0, photo_box); b.past(); },
     "You can't get out of the closed photo box."},
    {qv_response::standard_report_exiting_rule_A, [](binding& b) { b.exited_from(windowsill); },
     "You get off the windowsill."},
    {qv_response::standard_report_exiting_rule_A, [](binding& b) { b.exited_from(windowsill); b.past(); },
     "You got off the windowsill."},
    {qv_response::standard_report_exiting_rule_A, [](binding& b) { b.exited_from(windowsill); b.first_person(); },
     "I get off the windowsill."},
    {qv_response::standard_report_exiting_rule_B, [](binding& b) { b.exited_from(photo_box); },
     "You get out of the photo box."},
    {qv_response::standard_report_exiting_rule_C, [](binding& b) { b.actor(park_ranger); b.exited_from(photo_box); },
     "The park ranger gets out of the photo box."},
    {qv_response::standard_report_exiting_rule_C, [](binding& b) { b.actor(ants); b.exited_from(photo_box); },
     "The ants get out of the photo box."},
    {qv_response::room_description_heading_rule_B, [](binding& b) { b.called(0, windowsill); }, " (on the windowsill)"},
    {qv_response::room_description_heading_rule_C, [](binding& b) { b.called(0, photo_box); }, " (in the photo box)"},
    {qv_response::examine_devices_rule_A,
     [](binding& b) { b.noun(lightbulb); b.p.give(lightbulb, qv_prop::switched_on); },
     "The lightbulb is currently switched on."},
    {qv_response::examine_devices_rule_A,
     [](binding& b) { b.noun(lightbulb); b.p.give(lightbulb, qv_prop::switched_on, false); b.past(); },
     "The lightbulb was switched off."},
    {qv_response::standard_pausing_the_game_rule_A, [](binding&) {}, "\n\nPlease press SPACE to continue."},
};
// clang-format on

bool unreadable_hand_text(int32_t r) {
    // No declaration means the response is not counted as unreadable.
    const qv_response_declaration* d = qv_response_declaration_of(r);
    // A response counts only when it is written by hand and its declared source is one the reader
    // does not know.
    return d != nullptr && d->by_hand && !qv_response_source_known(d->source);
}

}  // namespace

TEST(ResponseHandTexts, PrintWhatTheirSourceSaysForTheirBinding) {
    // Every case runs in order within this single test. A fatal failure on one case ends the test,
    // so the cases after it go unchecked.
    for (const hand_case& c : kCases) {
        // The trace attaches the response number and its declared source to any failure raised
        // during this iteration, which tells apart cases that share a response.
        SCOPED_TRACE(testing::Message() << "response " << qv_response_number(c.response) << ": "
                                        << qv_response_declaration_of(qv_response_number(c.response))->source);
        // This is an ASSERT, so a case listed for a response not written by hand stops the whole
        // test rather than only that case.
        ASSERT_TRUE(qv_response_declaration_of(qv_response_number(c.response))->by_hand);
        // A fresh process for each case keeps variables, frames and the heap from one binding out
        // of the next.
        language_process p;
        // A room's name is printed through a text in the heap, in the character set found at start-up.
        qv_fn_HeapInitialise(p);
        // This marks Unicode as available before any text is printed.
        p.set_var(qv_var::unicode_available, 1);
        p.set_var(qv_var::actor, qv_obj::yourself);
        p.set_var(qv_var::noun, qv_obj::camera);
        p.set_var(qv_var::story_tense, QV_TENSE_PRESENT);
        p.set_var(qv_var::story_viewpoint, QV_VIEWPOINT_SECOND_SINGULAR);
        // This is the default subject the comment above the cases describes. Cases that call
        // qv_set_regarding themselves, such as the one with the ants and a count of 2, replace it
        // because their binding runs afterwards.
        qv_set_regarding(p, 0, 1, -1);
        binding b{p};
        // The binding runs after all defaults are set, so anything it sets wins. For example, a
        // case calling b.past() replaces the present tense set above.
        c.bind(b);
        // Helpers like action_variable can fail an ASSERT without leaving the test. This check
        // ends the test instead of printing with a half-built binding.
        if (testing::Test::HasFatalFailure()) return;
        // The response's text routine is called with no arguments inside p.run, which returns
        // everything the routine printed as one string.
        const std::string printed = p.run([&] { qv_call_0(p, text_routine(p, qv_response_number(c.response))); });
        EXPECT_EQ(printed, c.printed);
    }
}

// A text written by hand that the reader cannot read has at least one case above, so
// no such text goes unchecked.
TEST(ResponseHandTexts, EveryUnreadableHandTextHasACase) {
    // These are the response numbers that have at least one case, with duplicates collapsed, since
    // several responses have more than one case.
    std::set<int32_t> covered;
    for (const hand_case& c : kCases) covered.insert(qv_response_number(c.response));
    int32_t unreadable = 0;
    // Response numbers run from 1 through QV_RESPONSE_COUNT inclusive, the same numbering
    // text_routine turns into an index by subtracting 1.
    for (int32_t r = 1; r <= QV_RESPONSE_COUNT; ++r) {
        if (!unreadable_hand_text(r)) continue;
        ++unreadable;
        // Each unreadable hand text lacking a case is reported separately with its declared
        // source, so one run lists all of them.
        EXPECT_TRUE(covered.count(r)) << "response " << r << " is written by hand and has no case: "
                                      << qv_response_declaration_of(r)->source;
    }
    // At least one unreadable hand text must exist. Otherwise the loop would check nothing and the
    // test would pass without testing anything.
    EXPECT_GT(unreadable, 0);
}
