// The rules and responses of the standard actions from locking to sleeping: their
// common steps, their report forms and their response texts. Rules that say a
// response are tested with the response's value pointed straight at its text
// routine, so that the text is printed without the response machinery.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "qv_responses.h"
#include "io/print.h"
#include "language/response_source.h"
#include "language_fixture.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "qv_names.h"

namespace {

// The responses of these rules, in order: from the first to the last, and the ones
// declared between them.
std::vector<qv_response::value> rule_form_responses() {
    std::vector<qv_response::value> responses;
    // Relies on these responses being numbered contiguously: every number from the first to the
    // last, inclusive, is turned back into its response address.
    for (int32_t n = qv_response_number(qv_response::cant_lock_without_a_lock_rule_A);
         n <= qv_response_number(qv_response::block_sleeping_rule_A); ++n)
        responses.push_back(qv_response::value(qv_response_address(n)));
    return responses;
}

// A language fixture with helpers for driving one rule at a time and checking what it printed and
// wrote.
struct actions_process : language_process {
    int32_t player() { return var(qv_var::player); }
    // Word 1 of the record eight bytes past a response value holds that response's text routine; a
    // later test writes such an address into the response texts table.
    int32_t text_fid(qv_response::value r) { return qv_read_word(proc, r + 8, 1); }
    // Response r's value says its text routine at once.
    void say_directly(qv_response::value r) { qv_write_word(proc, r, 1, text_fid(r)); }
    // Every response in the range is rerouted; tests that leave this out print through the
    // response machinery instead.
    void say_all_directly() {
        for (qv_response::value r : rule_form_responses()) say_directly(r);
    }
    // Rules take no arguments and read the globals; 1 means the rule decided, 0 that it let the
    // rulebook go on.
    int32_t rule(int32_t fid) { return qv_call_0(proc, fid); }
    // Another person than the player.
    int32_t other_person() { return object_of(qv_class::person); }
    // The first object of class c that provides property p.
    int32_t provider_of(int32_t c, int32_t p) {
        // Walks the objects of class c in order until one provides p; 0 when none does.
        for (int32_t o = object_of(c); o != 0; o = object_of(c, o))
            if (qv_fn_ProvidesProperty(proc, qv_kind::object, o, p, 0)) return o;
        return 0;
    }
    // Performs the subject reset the response machinery makes before a response, since
    // say_directly bypasses that machinery.
    void subject_reset_by_machinery() { qv_set_regarding(proc, 0, 1, -1); }
    // The initial situation set up, as at the start of play, so that holders are known.
    void positioned() { qv_write_word(proc, qv_addr::start_of_play_record, 4, 1); }
};

// The rule fids of the subsystem, in rulebooks or not.
const std::vector<int32_t> kRules = {
    qv_id_cant_lock_without_a_lock_rule,
    qv_id_cant_lock_whats_already_locked_rule,
    qv_id_cant_lock_whats_open_rule,
    qv_id_cant_lock_without_the_correct_key_rule,
    qv_id_standard_locking_rule,
    qv_id_standard_report_locking_rule,
    qv_id_cant_unlock_without_a_lock_rule,
    qv_id_cant_unlock_whats_already_unlocked_rule,
    qv_id_cant_unlock_without_the_correct_key_rule,
    qv_id_standard_unlocking_rule,
    qv_id_standard_report_unlocking_rule,
    qv_id_cant_switch_on_unless_switchable_rule,
    qv_id_cant_switch_on_whats_already_on_rule,
    qv_id_standard_switching_on_rule,
    qv_id_standard_report_switching_on_rule,
    qv_id_cant_switch_off_unless_switchable_rule,
    qv_id_cant_switch_off_whats_already_off_rule,
    qv_id_standard_switching_off_rule,
    qv_id_standard_report_switching_off_rule,
    qv_id_cant_open_unless_openable_rule,
    qv_id_cant_open_whats_locked_rule,
    qv_id_cant_open_whats_already_open_rule,
    qv_id_standard_opening_rule,
    qv_id_reveal_any_newly_visible_interior_rule,
    qv_id_standard_report_opening_rule,
    qv_id_cant_close_unless_openable_rule,
    qv_id_cant_close_whats_already_closed_rule,
    qv_id_standard_closing_rule,
    qv_id_standard_report_closing_rule,
    qv_id_cant_wear_whats_not_clothing_rule,
    qv_id_cant_wear_whats_not_held_rule,
    qv_id_cant_wear_whats_already_worn_rule,
    qv_id_standard_wearing_rule,
    qv_id_standard_report_wearing_rule,
    qv_id_cant_take_off_whats_not_worn_rule,
    qv_id_cant_take_off_past_capacity_rule,
    qv_id_standard_taking_off_rule,
    qv_id_standard_report_taking_off_rule,
    qv_id_cant_give_what_you_havent_got_rule,
    qv_id_cant_give_to_yourself_rule,
    qv_id_cant_give_to_a_non_person_rule,
    qv_id_cant_give_clothes_being_worn_rule,
    qv_id_block_giving_rule,
    qv_id_cant_give_past_capacity_rule,
    qv_id_standard_giving_rule,
    qv_id_standard_report_giving_rule,
    qv_id_cant_show_what_you_havent_got_rule,
    qv_id_convert_show_to_yourself_to_examine_rule,
    qv_id_block_showing_rule,
    qv_id_block_waking_rule,
    qv_id_implicitly_remove_thrown_clothing_rule,
    qv_id_futile_to_throw_at_inanimate_rule,
    qv_id_block_throwing_at_rule,
    qv_id_block_attacking_rule,
    qv_id_kissing_yourself_rule,
    qv_id_block_kissing_rule,
    qv_id_block_answering_rule,
    qv_id_telling_yourself_rule,
    qv_id_block_telling_rule,
    qv_id_block_asking_rule,
    qv_id_asking_yourself_for_something_rule,
    qv_id_translate_asking_for_to_giving_rule,
    qv_id_standard_report_waiting_rule,
    qv_id_report_touching_yourself_rule,
    qv_id_report_touching_other_people_rule,
    qv_id_report_touching_things_rule,
    qv_id_cant_wave_whats_not_held_rule,
    qv_id_report_waving_things_rule,
    qv_id_cant_pull_whats_fixed_in_place_rule,
    qv_id_cant_pull_scenery_rule,
    qv_id_cant_pull_people_rule,
    qv_id_report_pulling_rule,
    qv_id_cant_push_whats_fixed_in_place_rule,
    qv_id_cant_push_scenery_rule,
    qv_id_cant_push_people_rule,
    qv_id_report_pushing_rule,
    qv_id_cant_turn_whats_fixed_in_place_rule,
    qv_id_cant_turn_scenery_rule,
    qv_id_cant_turn_people_rule,
    qv_id_report_turning_rule,
    qv_id_cant_push_unpushable_things_rule,
    qv_id_cant_push_to_non_directions_rule,
    qv_id_cant_push_vertically_rule,
    qv_id_cant_push_from_within_rule,
    qv_id_standard_pushing_in_directions_rule,
    qv_id_block_pushing_in_directions_rule,
    qv_id_innuendo_about_squeezing_people_rule,
    qv_id_report_squeezing_rule,
    qv_id_block_saying_yes_rule,
    qv_id_block_saying_no_rule,
    qv_id_block_burning_rule,
    qv_id_block_waking_up_rule,
    qv_id_block_thinking_rule,
    qv_id_report_smelling_rule,
    qv_id_report_listening_rule,
    qv_id_report_tasting_rule,
    qv_id_block_cutting_rule,
    qv_id_report_jumping_rule,
    qv_id_block_tying_rule,
    qv_id_block_drinking_rule,
    qv_id_block_saying_sorry_rule,
    qv_id_block_swinging_rule,
    qv_id_cant_rub_another_person_rule,
    qv_id_report_rubbing_rule,
    qv_id_block_setting_it_to_rule,
    qv_id_report_waving_hands_rule,
    qv_id_block_buying_rule,
    qv_id_block_climbing_rule,
    qv_id_block_sleeping_rule,
    qv_id_does_the_player_mean_taking_off_worn,
};

}  // namespace

TEST(StandardActionResponses, SourceTextModePrintsTheQuotedSource) {
    actions_process p;
    // In source-text mode a text routine prints its quoted source instead of its text, and still
    // returns 1.
    p.set_var(qv_var::response_source_mode, 1);
    p.set_var(qv_var::paragraph_printed, 0);
    std::map<int32_t, std::string> sources;
    for (qv_response::value r : rule_form_responses()) {
        const int32_t n = qv_response_number(r);
        const std::string s = p.printed([&] { EXPECT_EQ(qv_call_0(p, p.text_fid(r)), 1) << n; });
        // Every source is at least its two quotes; the assert stops before substr could misread a
        // shorter string.
        ASSERT_GE(s.size(), 2u) << n;
        EXPECT_EQ(s.front(), '"') << n;
        EXPECT_EQ(s.back(), '"') << n;
        // Stripping the two quotes leaves the bare source for the checker.
        EXPECT_TRUE(qv_response_source_known(s.substr(1, s.size() - 2).c_str())) << n << ": " << s;
        // Keyed by response value, so the shared-text pairs below can be compared.
        sources[r] = s;
    }
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 0) << "source-text mode marks no paragraph";
    // Responses that share a text routine print the same source.
    for (auto [later, earlier] : std::vector<std::pair<qv_response::value, qv_response::value>>{
             {qv_response::cant_unlock_without_the_correct_key_rule_A,
              qv_response::cant_lock_without_the_correct_key_rule_A},
             {qv_response::cant_switch_off_unless_switchable_rule_A,
              qv_response::cant_switch_on_unless_switchable_rule_A},
             {qv_response::cant_show_what_you_havent_got_rule_A, qv_response::cant_give_what_you_havent_got_rule_A},
             {qv_response::implicitly_remove_thrown_clothing_rule_A, qv_response::cant_give_clothes_being_worn_rule_A},
             {qv_response::block_asking_rule_A, qv_response::block_answering_rule_A},
             {qv_response::report_touching_things_rule_B, qv_response::report_touching_other_people_rule_C},
             {qv_response::cant_pull_people_rule_A, qv_response::report_touching_other_people_rule_A},
             {qv_response::cant_push_people_rule_A, qv_response::report_touching_other_people_rule_A},
             {qv_response::cant_turn_people_rule_A, qv_response::report_touching_other_people_rule_A},
             {qv_response::innuendo_about_squeezing_people_rule_A, qv_response::report_touching_other_people_rule_A},
             {qv_response::cant_rub_another_person_rule_A, qv_response::report_touching_other_people_rule_A},
             {qv_response::cant_push_scenery_rule_A, qv_response::cant_pull_scenery_rule_A},
             {qv_response::cant_turn_scenery_rule_A, qv_response::cant_pull_scenery_rule_A},
             {qv_response::report_pushing_rule_A, qv_response::report_pulling_rule_A},
             {qv_response::report_turning_rule_A, qv_response::report_pulling_rule_A},
             {qv_response::cant_turn_whats_fixed_in_place_rule_A, qv_response::cant_pull_whats_fixed_in_place_rule_A},
             {qv_response::block_pushing_in_directions_rule_A, qv_response::cant_push_unpushable_things_rule_A},
             {qv_response::report_squeezing_rule_A, qv_response::report_touching_yourself_rule_A},
             {qv_response::block_saying_no_rule_A, qv_response::block_saying_yes_rule_A}})
        EXPECT_EQ(sources[later], sources[earlier]) << later;
    // Sources keep their line breaks inside bracketed tokens, so the expected strings carry a
    // newline where the source wraps.
    EXPECT_EQ(sources[qv_response::cant_lock_whats_already_locked_rule_A],
              "\"[regarding the noun][They're] locked at the [if story tense is present\ntense]moment"
              "[otherwise]time[end if].\"");
    // The source ends in a space, kept inside the closing quote.
    EXPECT_EQ(sources[qv_response::reveal_any_newly_visible_interior_rule_A], "\"[We] [open] [the noun], revealing \"");
    EXPECT_EQ(sources[qv_response::cant_take_off_past_capacity_rule_A],
              "\"[We]['re] carrying too many things already.\"");
    EXPECT_EQ(sources[qv_response::cant_give_clothes_being_worn_rule_A],
              "\"(first taking [the noun] off)[command clarification break]\"");
    // Only a fragment is matched here; npos would mean the fragment is absent.
    EXPECT_NE(sources[qv_response::block_throwing_at_rule_A].find("[if story tense is the past\ntense]came"),
              std::string::npos);
    EXPECT_NE(sources[qv_response::block_saying_sorry_rule_A].find("is\nactive]"), std::string::npos);
    // An unknown token is refused, so the acceptance checks above are not vacuous.
    EXPECT_FALSE(qv_response_source_known("[frobnicate]"));
}

TEST(StandardActionResponses, TextsWithoutANamedObject) {
    actions_process p;
    struct text_case {
        qv_response::value response;
        int32_t tense;
        const char* text;
    };
    // Tense 1 gives the present forms and 2 the past; the sorry response reads the same in both.
    const text_case cases[] = {
        {qv_response::block_waking_rule_A, 1, "That seems unnecessary."},
        {qv_response::block_waking_rule_A, 2, "That seemed unnecessary."},
        {qv_response::block_throwing_at_rule_A, 1, "You lack the nerve when it comes to the crucial moment."},
        {qv_response::block_throwing_at_rule_A, 2, "You lacked the nerve when it came to the crucial moment."},
        {qv_response::block_answering_rule_A, 1, "There is no reply."},
        {qv_response::block_telling_rule_A, 1, "This provokes no reaction."},
        {qv_response::standard_report_waiting_rule_A, 1, "Time passes."},
        {qv_response::report_touching_yourself_rule_A, 1, "You achieve nothing by this."},
        {qv_response::cant_pull_scenery_rule_A, 1, "You are unable to."},
        {qv_response::report_pulling_rule_A, 1, "Nothing obvious happens."},
        {qv_response::block_saying_yes_rule_A, 1, "That was a rhetorical question."},
        {qv_response::block_burning_rule_A, 1, "This dangerous act would achieve little."},
        {qv_response::block_waking_up_rule_A, 1, "The dreadful truth is, this is not a dream."},
        {qv_response::block_thinking_rule_A, 1, "What a good idea."},
        {qv_response::block_tying_rule_A, 1, "You would achieve nothing by this."},
        {qv_response::block_drinking_rule_A, 1, "There's nothing suitable to drink here."},
        {qv_response::block_saying_sorry_rule_A, 1, "Oh, don't apologise."},
        {qv_response::block_saying_sorry_rule_A, 2, "Oh, don't apologise."},
        {qv_response::block_swinging_rule_A, 1, "There's nothing sensible to swing here."},
        {qv_response::report_waving_hands_rule_A, 1, "You wave."},
        {qv_response::block_buying_rule_A, 1, "Nothing is on sale."},
        {qv_response::block_climbing_rule_A, 1, "Little is to be achieved by that."},
        {qv_response::block_sleeping_rule_A, 1, "You aren't feeling especially drowsy."},
        {qv_response::cant_take_off_past_capacity_rule_A, 1, "You're carrying too many things already."},
    };
    for (const auto& c : cases) {
        p.set_var(qv_var::story_tense, c.tense);
        // Each case starts from a reset subject, no paragraph printed and content expected, so the
        // checks after it show what the text routine itself changed.
        p.subject_reset_by_machinery();
        p.set_var(qv_var::paragraph_printed, 0);
        p.set_var(qv_var::paragraph_flags, qv_para::content_expected);
        // The text routine returns 1 after printing.
        const std::string text = p.run([&] { EXPECT_EQ(qv_call_0(p, p.text_fid(c.response)), 1); });
        EXPECT_EQ(text, c.text) << c.response << " tense " << c.tense;
        // Printing marks the paragraph printed and clears the content-expected bit.
        EXPECT_EQ(p.var(qv_var::paragraph_printed), 1) << c.response;
        EXPECT_EQ(p.var(qv_var::paragraph_flags) & qv_para::content_expected, 0) << c.response;
    }
    // "comes" in every tense but the past.
    for (int32_t tense : {3, 4, 5}) {
        // Only the verb is looked for in these tenses, not the whole text.
        p.set_var(qv_var::story_tense, tense);
        const std::string text = p.run([&] { qv_call_0(p, p.text_fid(qv_response::block_throwing_at_rule_A)); });
        EXPECT_NE(text.find("when it comes to"), std::string::npos) << text;
    }
}

TEST(StandardActionRules, NoRuleAppliesToARequest) {
    actions_process p;
    p.say_all_directly();
    // The player as requester with another person as actor makes the action a request; each rule
    // must neither decide, print nor set self.
    p.set_var(qv_var::action_requester, p.player());
    p.set_var(qv_var::actor, p.other_person());
    p.set_var(qv_var::noun, p.plain_thing());
    p.set_var(qv_var::second_noun, p.other_person());
    // self starts at 0 so any rule that sets it is caught.
    p.set_var(qv_var::self, 0);
    for (int32_t fid : kRules) {
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(fid), 0) << fid; });
        EXPECT_EQ(text, "") << fid;
        // Applying rules set self to the noun, as the block test checks, so a nonzero self here
        // would mean a rule began applying.
        EXPECT_EQ(p.var(qv_var::self), 0) << fid << " set self without applying";
    }
}

TEST(StandardActionRules, BlockRulesRefuseEveryActor) {
    actions_process p;
    p.say_all_directly();
    struct block_case {
        int32_t rule;
        const char* text;
        // Marks the cases that start with the noun as subject rather than none.
        bool resets_subject;
    };
    const block_case cases[] = {
        {qv_id_block_saying_yes_rule, "That was a rhetorical question.", false},
        {qv_id_block_saying_no_rule, "That was a rhetorical question.", false},
        {qv_id_block_burning_rule, "This dangerous act would achieve little.", false},
        {qv_id_block_waking_up_rule, "The dreadful truth is, this is not a dream.", true},
        {qv_id_block_thinking_rule, "What a good idea.", false},
        {qv_id_block_drinking_rule, "There's nothing suitable to drink here.", true},
        {qv_id_block_saying_sorry_rule, "Oh, don't apologise.", false},
        {qv_id_block_swinging_rule, "There's nothing sensible to swing here.", true},
        {qv_id_block_buying_rule, "Nothing is on sale.", true},
        {qv_id_block_climbing_rule, "Little is to be achieved by that.", false},
        {qv_id_block_sleeping_rule, "You aren't feeling especially drowsy.", false},
        {qv_id_block_waking_rule, "That seems unnecessary.", true},
        {qv_id_block_attacking_rule, "Violence isn't the answer to this one.", true},
    };
    const int32_t thing = p.plain_thing();
    for (const auto& c : cases) {
        // Each case starts from the same noun, with another person as actor.
        p.set_var(qv_var::noun, thing);
        p.set_var(qv_var::actor, p.other_person());
        {
            // For another actor each block rule still decides, silently, and sets self to the
            // noun.
            const std::string text = p.run([&] { EXPECT_EQ(p.rule(c.rule), 1) << c.rule; });
            EXPECT_EQ(text, "") << c.rule << " spoke for another actor";
            EXPECT_EQ(p.var(qv_var::self), thing);
        }
        p.set_var(qv_var::actor, p.player());
        // The subject a rule leaves alone stays; the response machinery is bypassed here.
        p.subject_reset_by_machinery();
        // Rules marked resets_subject start with the noun as subject, the others with none; in
        // both the printed text must match exactly.
        p.set_var(qv_var::regarding_object, c.resets_subject ? thing : 0);
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(c.rule), 1) << c.rule; });
        // A rule's output ends with a newline, unlike the bare text routines above.
        EXPECT_EQ(text, std::string(c.text) + "\n") << c.rule;
    }
}

TEST(StandardActionRules, ReportFormsAndKeepingSilent) {
    actions_process p;
    p.say_all_directly();
    p.set_var(qv_var::actor, p.player());
    p.set_var(qv_var::noun, p.player());
    // Player-or-other form: silent for the player while keep_silent is set.
    p.set_var(qv_var::keep_silent, 1);
    // These six go on (0) whether or not they speak, so keep_silent shows only as missing output.
    for (int32_t fid :
         {qv_id_report_smelling_rule, qv_id_report_listening_rule, qv_id_report_tasting_rule,
          qv_id_standard_report_waiting_rule, qv_id_report_waving_hands_rule, qv_id_report_touching_things_rule}) {
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(fid), 0) << fid; });
        EXPECT_EQ(text, "") << fid;
    }
    // Touching yourself and touching people end the rulebook even when silent.
    for (int32_t fid : {qv_id_report_touching_yourself_rule, qv_id_report_touching_other_people_rule}) {
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(fid), 1) << fid; });
        EXPECT_EQ(text, "") << fid;
    }
    p.set_var(qv_var::keep_silent, 0);
    {
        // With keep_silent off, the player's report prints and still goes on.
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_report_smelling_rule), 0); });
        EXPECT_EQ(text, "You smell nothing unexpected.\n");
    }
    {
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_report_touching_yourself_rule), 1); });
        EXPECT_EQ(text, "You achieve nothing by this.\n");
    }
    // The waiting report resets the subject before its text.
    p.set_var(qv_var::regarding_object, p.player());
    {
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_standard_report_waiting_rule), 0); });
        EXPECT_EQ(text, "Time passes.\n");
        EXPECT_EQ(p.var(qv_var::regarding_object), 0);
    }
    // A report of a thing touched lets the rulebook go on.
    p.set_var(qv_var::noun, p.plain_thing());
    const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_report_touching_things_rule), 0); });
    EXPECT_EQ(text, "You feel nothing unexpected.\n");
    // With a thing as noun the touching-yourself rule does not apply.
    EXPECT_EQ(p.rule(qv_id_report_touching_yourself_rule), 0);
    // One-response form: keep_silent silences every actor.
    p.set_var(qv_var::keep_silent, 1);
    // Another actor with keep_silent set: the one-response reports still go on and print nothing.
    p.set_var(qv_var::actor, p.other_person());
    for (int32_t fid : {qv_id_standard_report_switching_on_rule, qv_id_standard_report_switching_off_rule}) {
        const std::string text2 = p.run([&] { EXPECT_EQ(p.rule(fid), 0) << fid; });
        EXPECT_EQ(text2, "") << fid;
    }
}

TEST(StandardActionRules, ConversationBlocksStopAtTheReportStage) {
    actions_process p;
    p.say_all_directly();
    p.set_var(qv_var::noun, p.other_person());
    p.set_var(qv_var::actor, p.other_person());
    for (int32_t fid : {qv_id_block_answering_rule, qv_id_block_telling_rule, qv_id_block_asking_rule}) {
        // For another actor each block ends the action (1) without speaking.
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(fid), 1) << fid; });
        EXPECT_EQ(text, "") << fid;
    }
    p.set_var(qv_var::actor, p.player());
    // Asking shares answering's text.
    const char* texts[] = {"There is no reply.\n", "This provokes no reaction.\n", "There is no reply.\n"};
    int k = 0;
    for (int32_t fid : {qv_id_block_answering_rule, qv_id_block_telling_rule, qv_id_block_asking_rule}) {
        // The subject is preset to the player each time, and each rule must clear it to 0 as it
        // speaks.
        p.set_var(qv_var::regarding_object, p.player());
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(fid), 1) << fid; });
        EXPECT_EQ(text, texts[k++]) << fid;
        EXPECT_EQ(p.var(qv_var::regarding_object), 0) << fid;
    }
    // A noun that is no thing: none of them applies.
    p.set_var(qv_var::noun, 0);
    EXPECT_EQ(p.rule(qv_id_block_answering_rule), 0);
}

TEST(StandardActionRules, SwitchingLockingAndOpeningProperties) {
    actions_process p;
    p.say_all_directly();
    const int32_t thing = p.plain_thing();
    p.set_var(qv_var::actor, p.other_person());
    p.set_var(qv_var::noun, thing);
    // Nothing provides switched on unless it is a device: both actions stop.
    if (!qv_provides(p, thing, qv_prop::switched_on)) {
        EXPECT_EQ(p.rule(qv_id_cant_switch_on_unless_switchable_rule), 1);
        EXPECT_EQ(p.rule(qv_id_cant_switch_off_unless_switchable_rule), 1);
    }
    // Any thing that provides locked will do; it is made closed and unlocked so the locking checks
    // pass.
    const int32_t box = p.provider_of(qv_class::thing, qv_prop::locked);
    ASSERT_NE(box, 0) << "no door or container in the image";
    p.set_var(qv_var::noun, box);
    p.give(box, qv_prop::open, false);
    p.give(box, qv_prop::locked, false);
    EXPECT_EQ(p.rule(qv_id_cant_lock_whats_already_locked_rule), 0);
    EXPECT_EQ(p.rule(qv_id_cant_lock_whats_open_rule), 0);
    // The carry-out rule goes on (0) after setting locked to 1.
    EXPECT_EQ(p.rule(qv_id_standard_locking_rule), 0);
    EXPECT_EQ(qv_read_prop_value(p, box, qv_prop::locked), 1);
    EXPECT_EQ(p.rule(qv_id_cant_lock_whats_already_locked_rule), 1) << "already locked";
    p.give(box, qv_prop::lockable, true);
    EXPECT_EQ(p.rule(qv_id_cant_open_whats_locked_rule), 1) << "can't open what's locked";
    p.give(box, qv_prop::locked, false);
    // Once unlocked, opening goes ahead and the standard rule sets open to 1.
    EXPECT_EQ(p.rule(qv_id_cant_open_whats_locked_rule), 0);
    EXPECT_EQ(p.rule(qv_id_standard_opening_rule), 0);
    EXPECT_EQ(qv_read_prop_value(p, box, qv_prop::open), 1);
    EXPECT_EQ(p.rule(qv_id_cant_open_whats_already_open_rule), 1) << "already open";
    // Open blocks locking as well as reopening.
    EXPECT_EQ(p.rule(qv_id_cant_lock_whats_open_rule), 1) << "can't lock what's open";
    EXPECT_EQ(p.rule(qv_id_cant_close_whats_already_closed_rule), 0);
    // Closing goes ahead while open and sets open back to 0.
    EXPECT_EQ(p.rule(qv_id_standard_closing_rule), 0);
    EXPECT_EQ(qv_read_prop_value(p, box, qv_prop::open), 0);
    EXPECT_EQ(p.rule(qv_id_cant_close_whats_already_closed_rule), 1) << "already closed";
    // Without openable both the opening and the closing checks refuse.
    p.give(box, qv_prop::openable, false);
    EXPECT_EQ(p.rule(qv_id_cant_open_unless_openable_rule), 1);
    EXPECT_EQ(p.rule(qv_id_cant_close_unless_openable_rule), 1);
    p.give(box, qv_prop::openable, true);
    // Given openable back, the opening check passes again.
    EXPECT_EQ(p.rule(qv_id_cant_open_unless_openable_rule), 0);
    // A thing that is no door or container has no lock and cannot be opened.
    p.set_var(qv_var::noun, thing);
    // Guarded like the switching check: only a thing without lockable is tested.
    if (!qv_provides(p, thing, qv_prop::lockable)) {
        EXPECT_EQ(p.rule(qv_id_cant_lock_without_a_lock_rule), 1);
        EXPECT_EQ(p.rule(qv_id_cant_unlock_without_a_lock_rule), 1);
        EXPECT_EQ(p.rule(qv_id_cant_open_unless_openable_rule), 1);
    }
    // A direction is no thing: the locking rules do not apply at all.
    p.set_var(qv_var::noun, p.object_of(qv_class::direction));
    EXPECT_EQ(p.rule(qv_id_cant_lock_without_a_lock_rule), 0);
}

TEST(StandardActionRules, CarryingCapacityCountsThingsHeldAndNotWorn) {
    actions_process p;
    p.say_all_directly();
    const int32_t person = p.other_person();
    const int32_t a = p.plain_thing();
    const int32_t b = p.plain_thing(a);
    const int32_t c = p.plain_thing(b);
    // Three distinct plain things are needed; plain_thing(x) gives the next one after x.
    ASSERT_NE(c, 0);
    while (qv_child(p, person) != 0) qv_move(p, qv_child(p, person), p.player());
    // The person was emptied first, so the counts below cover only a, b and c.
    qv_move(p, a, person);
    qv_move(p, b, person);
    qv_move(p, c, a);  // inside a carried thing: not counted
    p.give(a, qv_prop::worn, false);
    p.give(b, qv_prop::worn, false);
    p.set_var(qv_var::second_noun, person);
    // Only a and b count: c is inside a, not carried directly.
    EXPECT_EQ(qv_fn_count_things_carried_by_second_noun(p), 2);
    p.give(b, qv_prop::worn, true);
    // Worn b drops out, leaving 1.
    EXPECT_EQ(qv_fn_count_things_carried_by_second_noun(p), 1);
    p.set_var(qv_var::second_noun, a);
    EXPECT_EQ(qv_fn_count_things_carried_by_second_noun(p), 0) << "a thing that is no person carries nothing";
    p.set_var(qv_var::actor, person);
    // The taking-off count for the person as actor matches the carried-and-unworn count.
    EXPECT_EQ(qv_fn_count_carried_things_for_taking_off(p), 1);

    // Taking off is refused at or above the capacity.
    p.set_var(qv_var::actor, p.player());
    p.set_var(qv_var::noun, a);
    // With N counted for the player, capacity N+1 lets taking off go on and capacity N refuses, so
    // the refusal comes once the count reaches capacity.
    const int32_t carried = qv_fn_count_carried_things_for_taking_off(p);
    qv_write_prop_value(p, p.player(), qv_prop::carrying_capacity, carried + 1);
    EXPECT_EQ(p.rule(qv_id_cant_take_off_past_capacity_rule), 0);
    qv_write_prop_value(p, p.player(), qv_prop::carrying_capacity, carried);
    const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_cant_take_off_past_capacity_rule), 1); });
    // The refusal speaks for the player.
    EXPECT_EQ(text, "You're carrying too many things already.\n");
}

TEST(StandardActionRules, RulesThatStandAsideBeforeTheirCommonSteps) {
    actions_process p;
    p.say_all_directly();
    // Level 2 would show a does-not-apply line, so empty output proves these rules stand aside
    // without tracing.
    p.set_var(qv_var::rule_tracing_level, 2);
    p.set_var(qv_var::actor, p.player());
    // The wheel turns though fixed in place: no trace line, no refusal.
    p.set_var(qv_var::noun, qv_obj::wheel);
    {
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_cant_turn_whats_fixed_in_place_rule), 0); });
        EXPECT_EQ(text, "");
    }
    // An enterable noun: the reveal rule stands aside silently.
    const int32_t seat = p.provider_of(qv_class::thing, qv_prop::enterable);
    // Guarded: runs only if some thing provides enterable.
    if (seat != 0) {
        // Made enterable so the reveal rule meets its stand-aside case.
        p.give(seat, qv_prop::enterable, true);
        p.set_var(qv_var::noun, seat);
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_reveal_any_newly_visible_interior_rule), 0); });
        EXPECT_EQ(text, "");
    }
    // The can't push what's fixed in place rule does nothing at all.
    const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_cant_push_whats_fixed_in_place_rule), 0); });
    EXPECT_EQ(text, "");
}

TEST(StandardActionRules, DoesThePlayerMeanOnlyJudgesTakingOff) {
    actions_process p;
    p.set_var(qv_var::actor, p.player());
    p.set_var(qv_var::noun, p.plain_thing());
    // The outcome word is cleared first so a rule that does not apply is seen to write nothing.
    qv_write_word(p, qv_addr::latest_rule_result, 0, 0);
    p.set_var(qv_var::current_action, qv_action::taking);
    // Taking is the wrong action: no decision, and the outcome word stays 0.
    EXPECT_EQ(p.rule(qv_id_does_the_player_mean_taking_off_worn), 0);
    EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 0), 0);
    p.set_var(qv_var::current_action, qv_action::taking_off);
    p.set_var(qv_var::noun, 0);
    EXPECT_EQ(p.rule(qv_id_does_the_player_mean_taking_off_worn), 0) << "nothing is no thing";
    // A thing the player wears is very likely meant.
    const int32_t hat = p.plain_thing();
    qv_move(p, hat, p.player());
    // Moved to the player and worn, so it is a thing the player wears.
    p.give(hat, qv_prop::worn, true);
    p.set_var(qv_var::noun, hat);
    const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_does_the_player_mean_taking_off_worn), 1); });
    EXPECT_EQ(text, "");
    // Deciding sets self to the noun and prints nothing.
    EXPECT_EQ(p.var(qv_var::self), hat);
    // The decision is a success (word 0 at 1) carrying a kind and the very-likely text in words 1
    // and 2.
    EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 0), 1);
    EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 1), 45);
    EXPECT_EQ(qv_read_word(p, qv_addr::latest_rule_result, 2), qv_text::it_is_very_likely);
    p.give(hat, qv_prop::worn, false);
    EXPECT_EQ(p.rule(qv_id_does_the_player_mean_taking_off_worn), 0) << "carried, not worn";
}

TEST(StandardActionRules, ImplicitTakingOffBeforeGivingOrThrowing) {
    actions_process p;
    p.say_all_directly();
    const int32_t hat = p.plain_thing();
    qv_move(p, hat, p.player());
    // Carried but not worn, and keep_silent is off so any output would show.
    p.give(hat, qv_prop::worn, false);
    p.set_var(qv_var::actor, p.player());
    p.set_var(qv_var::noun, hat);
    p.set_var(qv_var::keep_silent, 0);
    // Not worn: the rule goes on at once and prints nothing.
    for (int32_t fid : {qv_id_cant_give_clothes_being_worn_rule, qv_id_implicitly_remove_thrown_clothing_rule}) {
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(fid), 0) << fid; });
        EXPECT_EQ(text, "") << fid;
    }
}

TEST(StandardActionResponses, TextsAboutTheNoun) {
    actions_process p;
    // A plural-named thing would change the singular forms expected below, so the first singular
    // one is taken.
    int32_t thing = p.plain_thing();
    while (thing != 0 && qv_has(p, thing, qv_prop::plural_named)) thing = p.plain_thing(thing);
    // Stops if every thing is plural named.
    ASSERT_NE(thing, 0);
    p.set_var(qv_var::noun, thing);
    struct text_case {
        qv_response::value response;
        int32_t tense;
        const char* text;
    };
    const text_case cases[] = {
        {qv_response::cant_lock_without_a_lock_rule_A, 1, "That doesn't seem to be something you can lock."},
        {qv_response::cant_lock_whats_already_locked_rule_A, 1, "That's locked at the moment."},
        {qv_response::cant_lock_whats_already_locked_rule_A, 2, "That was locked at the time."},
        {qv_response::cant_open_unless_openable_rule_A, 1, "It isn't something you can open."},
        {qv_response::cant_open_whats_already_open_rule_A, 1, "That's already open."},
        {qv_response::cant_close_whats_already_closed_rule_A, 1, "That's already closed."},
        {qv_response::cant_wear_whats_not_clothing_rule_A, 1, "You can't wear that!"},
        {qv_response::cant_wear_whats_not_held_rule_A, 1, "You aren't holding that!"},
        {qv_response::cant_wear_whats_already_worn_rule_A, 1, "You're already wearing that!"},
    };
    for (const auto& c : cases) {
        p.set_var(qv_var::story_tense, c.tense);
        p.subject_reset_by_machinery();
        // These call the text routines directly, so no rerouting through say_all_directly is
        // needed.
        const std::string text = p.run([&] { qv_call_0(p, p.text_fid(c.response)); });
        EXPECT_EQ(text, c.text) << c.response;
    }
}

TEST(StandardActionRules, TraceLines) {
    actions_process p;
    p.say_all_directly();
    p.set_var(qv_var::actor, p.player());
    // At level 1 an applying rule prints its trace line before the response.
    p.set_var(qv_var::rule_tracing_level, 1);
    {
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_block_thinking_rule), 1); });
        // The trace names the rule in quotes, then the response follows on its own line.
        EXPECT_EQ(text, "[Rule \"block thinking rule\" applies.]\nWhat a good idea.\n");
    }
    // Making the player the requester turns the action into a request, which the rule declines.
    p.set_var(qv_var::action_requester, p.player());
    {
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_block_thinking_rule), 0); });
        EXPECT_EQ(text, "") << "level 1 prints no does-not-apply line";
    }
    p.set_var(qv_var::rule_tracing_level, 2);
    // Only level 2 adds the does-not-apply line with its reason.
    const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_block_thinking_rule), 0); });
    // The reason given for the request is wrong action.
    EXPECT_EQ(text, "[Rule \"block thinking rule\" does not apply (wrong action).]\n");
}

TEST(StandardActionRules, ResponsesGoThroughTheirCurrentTexts) {
    actions_process p;
    // No say_all_directly: both rules here print through the response texts table.
    p.set_var(qv_var::actor, p.player());
    {
        const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_block_thinking_rule), 1); });
        // The default text goes through the table unchanged.
        EXPECT_EQ(text, "What a good idea.\n");
    }
    // A replaced text is what the rule prints from then on.
    const int32_t sorry_text_word = qv_response_number(qv_response::block_saying_sorry_rule_A) - 1;
    // Pointing the sorry slot at the thinking response's text record makes the sorry rule print
    // the thinking text.
    qv_write_word(p, qv_addr::response_texts, sorry_text_word, qv_response::block_thinking_rule_A + 8);
    const std::string text = p.run([&] { EXPECT_EQ(p.rule(qv_id_block_saying_sorry_rule), 1); });
    EXPECT_EQ(text, "What a good idea.\n");
}

TEST(StandardActionRules, WornThingsAreTakenOffSilentlyFirst) {
    actions_process p;
    const int32_t hat = p.plain_thing();
    qv_move(p, hat, p.player());
    p.give(hat, qv_prop::worn, true);
    p.set_var(qv_var::actor, p.player());
    p.set_var(qv_var::noun, hat);
    p.set_var(qv_var::keep_silent, 0);
    // The hat is worn, so the rule first takes it off and says so.
    const std::string text = p.run([&] { p.rule(qv_id_cant_give_clothes_being_worn_rule); });
    // rfind from position 0 matches only at the start, so the text must begin with the
    // clarification.
    EXPECT_EQ(text.rfind("(first taking ", 0), 0u) << text;
    // keep_silent must end as it started.
    EXPECT_EQ(p.var(qv_var::keep_silent), 0);
}

TEST(StandardActionRules, WearingTakingOffAndGivingMoveThings) {
    actions_process p;
    // Needed before these rules work with holders.
    p.positioned();
    const int32_t person = p.other_person();
    const int32_t coat = p.plain_thing();
    p.set_var(qv_var::actor, person);
    // Another person acts on a coat the player holds, unworn.
    p.set_var(qv_var::noun, coat);
    qv_move(p, coat, p.player());
    p.give(coat, qv_prop::worn, false);
    // Another actor's refusals are silent.
    const std::string text = p.run([&] {
        EXPECT_EQ(p.rule(qv_id_cant_wear_whats_not_held_rule), 1) << "not held";
        EXPECT_EQ(p.rule(qv_id_cant_take_off_whats_not_worn_rule), 1) << "not worn";
        EXPECT_EQ(p.rule(qv_id_cant_give_what_you_havent_got_rule), 1) << "can't give what you haven't got";
    });
    // All three refusals for another actor print nothing.
    EXPECT_EQ(text, "");
    p.set_var(qv_var::actor, p.player());
    // For the player the held, unworn coat passes both wearing checks.
    EXPECT_EQ(p.rule(qv_id_cant_wear_whats_not_held_rule), 0);
    EXPECT_EQ(p.rule(qv_id_cant_wear_whats_already_worn_rule), 0);
    // Wearing leaves the coat with the player and sets worn.
    EXPECT_EQ(p.rule(qv_id_standard_wearing_rule), 0);
    EXPECT_EQ(qv_parent(p, coat), p.player());
    EXPECT_EQ(qv_read_prop_value(p, coat, qv_prop::worn), 1);
    EXPECT_EQ(p.rule(qv_id_cant_take_off_whats_not_worn_rule), 0);
    // Taking off only clears worn; the coat stays with the player.
    EXPECT_EQ(p.rule(qv_id_standard_taking_off_rule), 0);
    EXPECT_EQ(qv_parent(p, coat), p.player());
    EXPECT_EQ(qv_read_prop_value(p, coat, qv_prop::worn), 0);
    p.set_var(qv_var::second_noun, person);
    // With the person as second noun the giving checks pass.
    EXPECT_EQ(p.rule(qv_id_cant_give_to_yourself_rule), 0);
    EXPECT_EQ(p.rule(qv_id_cant_give_to_a_non_person_rule), 0);
    // Giving moves the coat to the person, placing it first among the person's children.
    EXPECT_EQ(p.rule(qv_id_standard_giving_rule), 0);
    EXPECT_EQ(qv_parent(p, coat), person);
    EXPECT_EQ(qv_child(p, person), coat) << "given things become the first child";
}
