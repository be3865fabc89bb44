/*
 * Tests the story's kinds of value, its adjectives, and the replies and texts that play begins
 * with, calling compiled routines either by name or by function id through qv_call_N. Each kind of
 * value is a cyclic range from 1 to count, and kKinds lists its successor, predecessor and
 * random-in-range routines. climate_process installs a small sorted dictionary so the climate word
 * parsers can run on tokenised commands. say captures everything a routine prints and fails the
 * test if the run was stopped. The adjective tests check both the test routine and the make-true
 * routine, including on objects that do not carry the property.
 */
#include "qv_names.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "qv_responses.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/opcodes.h"
#include "runtime/properties.h"
#include "story/story_objects.h"
#include "story/story_adjectives.h"
#include "test_support.h"

namespace {

constexpr int32_t kPlayer = qv_obj::yourself;

// text runs inside a captured run, so a stop appears as a failure together with its output. The
// return value is passed back only when a result pointer is given.
std::string say(qv_process* proc, const std::function<int32_t()>& text, int32_t* result = nullptr) {
    qv_capture_story_text(proc);
    int32_t r = 0;
    auto run = qv_run_captured(proc, [&] { r = text(); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    if (result) *result = r;
    return qv_take_story_text();
}

// --- The kinds of value ---------------------------------------------------------

struct wrap_case {
    // kind is used only as the trace label.
    const char* kind;
    int32_t successor, predecessor, random;  // function ids
    // Values run from 1 to count, so the successor of count wraps to 1.
    int32_t count;
};

// Posture and concealment have 2 values, person condition and angle have 3, and climate has 6.
const wrap_case kKinds[] = {
    {"posture", qv_id_posture_increment, qv_id_posture_decrement, qv_id_posture_random_in_range, 2},
    {"concealment", qv_id_concealment_increment, qv_id_concealment_decrement, qv_id_concealment_random_in_range, 2},
    {"person condition", qv_id_person_condition_increment, qv_id_person_condition_decrement,
     qv_id_person_condition_random_in_range, 3},
    {"climate", qv_id_climate_increment, qv_id_climate_decrement, qv_id_climate_random_in_range, 6},
    {"angle", qv_id_angle_increment, qv_id_angle_decrement, qv_id_angle_random_in_range, 3},
};

}  // namespace

TEST(StoryKinds, SuccessorAndPredecessorWrapAround) {
    qv_test_process p;
    for (const wrap_case& k : kKinds) {
        SCOPED_TRACE(k.kind);
        // For every value, the successor followed by the predecessor must give the value back. For
        // example, climate 6 goes to 1 and then back to 6.
        for (int32_t v = 1; v <= k.count; ++v) {
            const int32_t next = qv_call_1(p, k.successor, v);
            EXPECT_EQ(next, v == k.count ? 1 : v + 1);
            EXPECT_EQ(qv_call_1(p, k.predecessor, next), v);
        }
        // The predecessor of 1 wraps to count.
        EXPECT_EQ(qv_call_1(p, k.predecessor, 1), k.count);
    }
}

TEST(StoryKinds, RandomValuesStayWithinTheirBounds) {
    qv_test_process p;
    for (const wrap_case& k : kKinds) {
        SCOPED_TRACE(k.kind);
        // Equal bounds leave a single choice, so the result is fixed.
        EXPECT_EQ(qv_call_2(p, k.random, 2, 2), 2);
        for (int i = 0; i < 50; ++i) {
            // With bounds of 0 and 0 the result spans the whole kind, from 1 to count.
            const int32_t any = qv_call_2(p, k.random, 0, 0);
            EXPECT_GE(any, 1);
            EXPECT_LE(any, k.count);
            const int32_t between = qv_call_2(p, k.random, 5, 2);  // bounds the other way round
            EXPECT_GE(between, 2);
            EXPECT_LE(between, 5);
        }
    }
}

// The whole range of numbers as bounds: high - low + 1 wraps around to 0, and the
// draw plus 1 is divided by it, which stops the run with the division message.
TEST(StoryKinds, TheWholeRangeOfNumbersAsBoundsStopsTheRunWithTheDivisionMessage) {
    const int32_t bounds[][2] = {{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}};
    for (int32_t random : {qv_id_climate_random_in_range, qv_id_angle_random_in_range}) {
        for (const auto& bound : bounds) {
            const int32_t a = bound[0], b = bound[1];
            SCOPED_TRACE(std::string(qv_routine_name(random)) + " " + std::to_string(a) + " " + std::to_string(b));
            qv_test_process p;
            // The seed is saved, one draw is taken to learn what the routine will draw first, and
            // the seed is restored so that the routine repeats that same draw. The expected
            // message then uses draw + 1.
            const uint32_t seed = p->state.rng_seed;
            int32_t draw = 0;
            qv_opcode_random(p, INT32_MAX, &draw);
            p->state.rng_seed = seed;
            const qv_captured_run run = qv_run_captured(p, [&] { qv_call_2(p, random, a, b); });
            // Exit code 1, instead of -1, means the run was stopped.
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_EQ(run.output, "Division of " + std::to_string(draw + 1) + " by 0\n");
        }
    }
}

namespace {

// A small sorted dictionary of the climate words, in place of the story's; entries 0
// and 1 are the comma and the full stop, whose entries the word reader replaces.
std::vector<std::string> climate_keys() {
    // There are thirty keys. std::sort orders them by byte value, which places ',' and '.' ahead
    // of every letter, at entries 0 and 1 as the comment above requires.
    std::vector<std::string> keys = {
        ",",       ".",     "blowing", "drizzle", "drizzling", "flurry",   "fog",  "foggy",    "gale",  "hail",
        "hot",     "mist",  "misty",   "no",      "now",       "off",      "rain", "raining",  "rainy", "snow",
        "snowing", "snowy", "still",   "sun",     "sunny",     "sunshine", "wind", "windless", "windy", "xyzzy"};
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The dictionary is a count word followed by 16-byte entries. Each entry holds a leading byte, up
// to nine characters of the word padded with zeros, and a byte at offset 11. The longest keys,
// such as "drizzling", have exactly nine letters and fit.
struct climate_process : qv_test_process {
    climate_process() {
        const std::vector<std::string> keys = climate_keys();
        // The entries begin 4 bytes in, after the count word written on the next line.
        const int32_t entries = qv_addr::dictionary + 4;
        qv_write_word(proc, qv_addr::dictionary, 0, int32_t(keys.size()));
        for (size_t i = 0; i < keys.size(); ++i) {
            const int32_t e = entries + 16 * int32_t(i);
            qv_write_byte(proc, e, 0x60);
            for (int32_t b = 0; b < 9; ++b)
                qv_write_byte(proc, e + 1 + b, b < int32_t(keys[i].size()) ? keys[i][size_t(b)] : 0);
            qv_write_byte(proc, e + 11, 0x80);
        }
    }
    // Tokenises the command and puts the word cursor on its first word.
    void command(const std::string& text) {
        // The command buffer holds the length as a word, followed by the characters from byte 4.
        // Tokenising fills command_words, and the cursor is set to 1, the first word.
        const int32_t line = qv_addr::command_line;
        qv_write_word(proc, line, 0, int32_t(text.size()));
        for (size_t i = 0; i < text.size(); ++i) qv_write_byte(proc, line + 4 + int32_t(i), text[i]);
        qv_fn_VM_Tokenise(proc, line, qv_addr::command_words);
        qv_write_variable(proc, qv_var::word_cursor, 1);
    }
    int32_t cursor() { return qv_read_variable(proc, qv_var::word_cursor); }
    int32_t understood() { return qv_read_variable(proc, qv_var::number_understood); }
};

}  // namespace

TEST(StoryKinds, TheClimateParserKnowsTheStorysWords) {
    struct word_case {
        const char* command;
        int32_t climate;  // -1: not understood
        int32_t cursor;   // the word cursor afterwards
    };
    // clang-format off
    const word_case cases[] = {
        {"wind off", 5, 3}, {"no wind", 5, 3}, {"wind now", 4, 2}, {"wind", 4, 2},  {"no rain", -1, 1},
        {"hot", 1, 2},      {"sunny", 1, 2},   {"sunshine", 1, 2}, {"hail", 3, 2},  {"flurry", 3, 2},
        {"mist", 6, 2},     {"gale", 4, 2},    {"drizzle", 2, 2},  {"still", 5, 2}, {"drizzling", 2, 2},
        {"fog", 6, 2},      {"xyzzy", -1, 1},  {"plugh", -1, 1},   {"", -1, 1},
    };
    // clang-format on
    climate_process p;
    // All cases run inside one captured run, so a stop in any of them shows as an exit code other
    // than -1. number_understood is cleared before each case so that a stale value cannot pass.
    auto run = qv_run_captured(p, [&] {
        for (const word_case& c : cases) {
            SCOPED_TRACE(c.command);
            p.command(c.command);
            qv_write_variable(p, qv_var::number_understood, 0);
            // "wind off" reads as climate 5 and moves the cursor past both words to 3. "wind now"
            // reads as climate 4 and stops at 2, after "wind". An unknown word such as "plugh"
            // returns -1 and leaves the cursor at 1.
            EXPECT_EQ(qv_fn_parse_climate(p), c.climate == -1 ? -1 : 1);
            if (c.climate != -1) {
                EXPECT_EQ(p.understood(), c.climate);
            }
            EXPECT_EQ(p.cursor(), c.cursor);
        }
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(StoryKinds, TheMatcherOfOneClimateAcceptsOnlyItsWords) {
    struct match_case {
        int32_t climate;
        const char* command;
        bool accepted;
    };
    // clang-format off
    const match_case cases[] = {
        {2, "sunny", false}, {2, "drizzle", true}, {4, "gale", true},  {4, "wind", true},
        {4, "windless", false}, {5, "windless", true}, {5, "wind off", true}, {0, "sun", false}, {7, "fog", false},
    };
    // clang-format on
    climate_process p;
    // Results are collected inside the run and checked afterwards, so the ASSERT on the exit code
    // stops the test before stale vectors are read.
    std::vector<int32_t> results, understood;
    int32_t after_outside = 0, after_refusal = 0;
    auto run = qv_run_captured(p, [&] {
        for (const match_case& c : cases) {
            p.command(c.command);
            // A command is accepted only if it reads as the given climate. "windless" is climate
            // 5, so it fails for 4 and passes for 5. Climates 0 and 7 lie outside 1 to 6 and
            // accept nothing.
            results.push_back(qv_fn_parse_one_climate(p, c.climate));
            understood.push_back(p.understood());
        }
        // A climate outside the kind reads nothing; a refusal leaves the cursor after its last read.
        p.command("fog");
        qv_fn_parse_one_climate(p, 9);
        after_outside = p.cursor();
        qv_fn_parse_one_climate(p, 1);
        after_refusal = p.cursor();
    });
    ASSERT_EQ(run.exit_code, -1) << run.output;
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(cases[i].command);
        EXPECT_EQ(results[i], cases[i].accepted ? 1 : -1);
        if (cases[i].accepted) {
            EXPECT_EQ(understood[i], cases[i].climate);
        }
    }
    // Climate 9 leaves the cursor at 1. Refusing climate 1 on "fog" still consumed "fog", so the
    // cursor is at 2.
    EXPECT_EQ(after_outside, 1);
    EXPECT_EQ(after_refusal, 2);
}

// --- The adjectives ---------------------------------------------------------------

TEST(StoryAdjectives, NothingHasNoAdjectiveAndCannotBeChanged) {
    // Object 0 is nothing. Every test routine must answer 0, and every make-true routine must
    // change nothing and return 0, without stopping the run.
    qv_test_process p;
    const int32_t tests[] = {qv_id_object_is_examined, qv_id_object_is_unexamined, qv_id_object_is_uncounted,
                             qv_id_object_is_full,     qv_id_posture_is_prone,     qv_id_person_condition_is_unflagged,
                             qv_id_climate_is_fog,     qv_id_angle_is_none};
    const int32_t makers[] = {qv_id_object_now_examined,          qv_id_object_now_unexamined,
                              qv_id_object_now_counted,           qv_id_object_now_full,
                              qv_id_person_condition_now_flagged, qv_id_object_now_not_uncounted};
    auto run = qv_run_captured(p, [&] {
        for (int32_t t : tests) EXPECT_EQ(qv_call_1(p, t, 0), 0) << t;
        for (int32_t m : makers) EXPECT_EQ(qv_call_1(p, m, 0), 0) << m;
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(StoryAdjectives, OppositesHoldOfAnythingWhoseFlagIsClear) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        // A room is unexamined, a thing is outdoor; a text id reads every property as 0.
        EXPECT_EQ(qv_call_1(p, qv_id_object_is_unexamined, qv_obj::parking_lot), 1);
        EXPECT_EQ(qv_call_1(p, qv_id_object_is_outdoor, qv_obj::camera), 1);
        // 300 is passed as a text id, so indoor is 0 and its opposite, outdoor, is 1.
        EXPECT_EQ(qv_call_1(p, qv_id_object_is_indoor, 300), 0);
        EXPECT_EQ(qv_call_1(p, qv_id_object_is_outdoor, 300), 1);
        // Made counted, then (through the opposite's make-false, which shares its body) again.
        EXPECT_EQ(qv_call_1(p, qv_id_object_now_counted, qv_obj::camera), 1);
        EXPECT_EQ(qv_call_1(p, qv_id_object_is_counted, qv_obj::camera), 1);
        EXPECT_EQ(qv_call_1(p, qv_id_object_is_uncounted, qv_obj::camera), 0);
        // now_uncounted clears the flag; the last check shows that now_not_uncounted set it again.
        EXPECT_EQ(qv_call_1(p, qv_id_object_now_uncounted, qv_obj::camera), 1);
        EXPECT_EQ(qv_call_1(p, qv_id_object_is_uncounted, qv_obj::camera), 1);
        EXPECT_EQ(qv_call_1(p, qv_id_object_now_not_uncounted, qv_obj::camera), 1);
        EXPECT_EQ(qv_call_1(p, qv_id_object_is_counted, qv_obj::camera), 1);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(StoryAdjectives, ValuesOfOneHolderAreFalseOfEveryoneElse) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        // Posture is stored as a property value on the player, written here directly.
        qv_write_prop_value(p, kPlayer, qv_prop::posture, qv_story::kProne);
        EXPECT_EQ(qv_call_1(p, qv_id_posture_is_prone, kPlayer), 1);    // prone
        EXPECT_EQ(qv_call_1(p, qv_id_posture_is_upright, kPlayer), 0);  // upright
        EXPECT_EQ(qv_call_1(p, qv_id_posture_is_prone, qv_obj::woolgrim_senior), 0);
        // Making another object upright does nothing and says nothing.
        EXPECT_EQ(qv_call_1(p, qv_id_posture_now_upright, qv_obj::woolgrim_senior), 0);
        // The player carries posture, so the make-true routine returns 1 and writes kUpright.
        EXPECT_EQ(qv_call_1(p, qv_id_posture_now_upright, kPlayer), 1);
        EXPECT_EQ(qv_read_prop_value(p, kPlayer, qv_prop::posture), qv_story::kUpright);
        // The weather machine's climate and the reflector's angle.
        EXPECT_EQ(qv_call_1(p, qv_id_climate_now_fog, qv_obj::weather_machine), 1);  // now fog
        EXPECT_EQ(qv_call_1(p, qv_id_climate_is_fog, qv_obj::weather_machine), 1);
        EXPECT_EQ(qv_call_1(p, qv_id_climate_is_fog, qv_obj::reflector), 0);
        EXPECT_EQ(qv_call_1(p, qv_id_angle_now_right, qv_obj::reflector), 1);  // now right
        EXPECT_EQ(qv_call_1(p, qv_id_angle_is_right, qv_obj::reflector), 1);
        EXPECT_EQ(qv_call_1(p, qv_id_angle_is_none, qv_obj::reflector), 0);
        // A thing that is not a person has no person condition.
        EXPECT_EQ(qv_call_1(p, qv_id_person_condition_is_flagged, qv_obj::camera), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

// --- What play begins with ------------------------------------------------------------

TEST(StorySystems, PlayBeginsWithTheStorysOwnReplies) {
    struct reply_case {
        qv_response::value response;
        const char* text;
    };
    const reply_case cases[] = {
        {qv_response::print_empty_inventory_rule_A, "You're not carrying anything yet."},
        {qv_response::block_waking_up_rule_A, "Already awake."},
        {qv_response::block_sleeping_rule_A, "You need to be wide awake when you're tracking Woolgrim."},
        {qv_response::block_saying_sorry_rule_A, "What?"},
        {qv_response::PARSER_ERROR_INTERNAL_R_N, "That's not something you can do."},
        {qv_response::block_attacking_rule_A, "You can't just assault everything. You are a gentle giant."},
        {qv_response::cant_take_whats_fixed_in_place_rule_A, "You aren't even going to try taking that."},
        {qv_response::futile_to_throw_at_inanimate_rule_A,
         "It bounces off its target, and you catch it. You're back at square one."},
        {qv_response::PARSER_ERROR_INTERNAL_R_X, "What?\n\n"},
    };
    qv_test_process p;
    // Reads the text currently assigned to a response from the response_texts table, at index
    // response number minus one.
    auto current = [&](qv_response::value response) {
        return qv_read_word(p, qv_addr::response_texts, qv_response_number(response) - 1);
    };
    // This reply is read before the play-begins rule runs, to show that the rule is what installs
    // the story's wording.
    const std::string before =
        say(p, [&] { return qv_fn_TEXT_TY_Say(p, current(qv_response::print_empty_inventory_rule_A)); });
    EXPECT_NE(before, "You're not carrying anything yet.");
    int32_t result = -1;
    say(
        p, [&] { return qv_fn_when_play_begins_story_responses(p); }, &result);
    EXPECT_EQ(result, 0);
    for (const reply_case& c : cases) {
        SCOPED_TRACE(c.response);
        EXPECT_EQ(say(p, [&] { return qv_fn_TEXT_TY_Say(p, current(c.response)); }), c.text);
    }
    // The score announcement reads score and threshold when it is said, so 25 and 60 appear in the
    // sentence.
    qv_write_variable(p, qv_var::score, 25);
    qv_write_variable(p, qv_var::threshold, 60);
    EXPECT_EQ(
        say(p, [&] { return qv_fn_TEXT_TY_Say(p, current(qv_response::ANNOUNCE_SCORE_R_A)); }),
        "You have so far scored 25 points. You only need 60 points to photograph Woolgrim Senior and win the game");
}

// A negative score is printed with its sign, and the number said is kept in last_number_said.
TEST(StorySystems, TheStatusLineShowsTheScore) {
    qv_test_process p;
    qv_write_variable(p, qv_var::score, -3);
    EXPECT_EQ(say(p, [&] { return qv_fn_right_status_score_text(p); }), "Score: -3");
    EXPECT_EQ(qv_read_variable(p, qv_var::last_number_said), -3);
    // With response_source_mode at 1, the routine prints its quoted source text instead.
    qv_write_variable(p, qv_var::response_source_mode, 1);
    EXPECT_EQ(say(p, [&] { return qv_fn_right_status_score_text(p); }), "\"Score: [Score]\"");
}

// Each report prints its text and returns 1 only when the actor is the player. With any other
// actor it prints nothing and returns 0.
TEST(StorySystems, FallbackReportsSpeakOnlyToThePlayer) {
    struct report_case {
        int32_t rule;
        const char* text;
    };
    const report_case cases[] = {
        {qv_id_report_honking, "That failed.\n"},                      // honking
        {qv_id_report_hitting_it_with, "It refuses to do that.\n"},    // hitting it with
        {qv_id_report_locking, "You can't lock it like that.\n"},      // locking
        {qv_id_report_unlocking, "You can't unlock it like that.\n"},  // unlocking
    };
    qv_test_process p;
    qv_write_variable(p, qv_var::player, kPlayer);
    for (const report_case& c : cases) {
        SCOPED_TRACE(c.text);
        int32_t result = -1;
        qv_write_variable(p, qv_var::actor, kPlayer);
        EXPECT_EQ(say(
                      p, [&] { return qv_call_0(p, c.rule); }, &result),
                  c.text);
        EXPECT_EQ(result, 1);
        qv_write_variable(p, qv_var::actor, qv_obj::woolgrim_senior);
        EXPECT_EQ(say(
                      p, [&] { return qv_call_0(p, c.rule); }, &result),
                  "");
        EXPECT_EQ(result, 0);
    }
}

TEST(StorySystems, NamesAndDescriptionsFollowTheWorld) {
    constexpr int32_t kCave = qv_obj::cave;
    qv_test_process p;
    qv_write_variable(p, qv_var::player, kPlayer);
    // The grate's name depends on the player's room: the meadow gives one wording and the cave the
    // other.
    qv_move(p, kPlayer, qv_obj::meadow);
    EXPECT_EQ(say(p, [&] { return qv_fn_grate_printed_name(p); }), "grate that leads into the ground");
    qv_move(p, kPlayer, kCave);
    EXPECT_EQ(say(p, [&] { return qv_fn_grate_printed_name(p); }), "grate that leads above ground");
    // The beaver is a ripple only while it swims in the full lake.
    qv_move(p, qv_obj::brackwater_beaver, qv_obj::lake);
    // The lake's empty property decides both the beaver's name and the lake's description, checked
    // at 0 and then at 1.
    qv_write_prop_value(p, qv_obj::lake, qv_prop::empty, 0);
    EXPECT_EQ(say(p, [&] { return qv_fn_brackwater_beaver_printed_name(p); }), "ripple");
    EXPECT_EQ(say(p, [&] { return qv_fn_lake_description(p); }), "The lake is currently full.");
    qv_write_prop_value(p, qv_obj::lake, qv_prop::empty, 1);
    EXPECT_EQ(say(p, [&] { return qv_fn_brackwater_beaver_printed_name(p); }), "Brackwater Beaver");
    EXPECT_EQ(say(p, [&] { return qv_fn_lake_description(p); }), "The lake is currently empty");
    // The album counts the cryptids photographed, in words.
    const std::string album = say(p, [&] { return qv_fn_cryptid_album_description(p); });
    EXPECT_NE(album.find("You have photographed zero cryptid(s)."), std::string::npos) << album;
    // Moving one photo into the photo box raises the count from zero to one, printed as a word.
    qv_move(p, qv_obj::c_photo, qv_obj::photo_box);
    const std::string one = say(p, [&] { return qv_fn_cryptid_album_description(p); });
    EXPECT_NE(one.find("You have photographed one cryptid(s)."), std::string::npos) << one;
}

TEST(StorySystems, TheParkingLotSightingNamesItsHidingPlaceApart) {
    qv_test_process p;
    qv_write_variable(p, qv_var::player, kPlayer);
    qv_move(p, kPlayer, qv_obj::parking_lot);
    // The hiding place is followed by a blank, as in the other places (the story's text lacks it).
    EXPECT_EQ(say(p, [&] { return qv_fn_sighting_text_with_hiding_place(p); }),
              "You see Woolgrim Senior hiding behind the welcome board just before he disappears. Better up your "
              "stealth score.\n");
}
