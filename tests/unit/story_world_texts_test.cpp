// The story's texts whose wording follows the world or the state of play: each
// prints, in every state tried, what the reader of response texts makes of its one
// source with the story's words, text and global variables alike; the few written by
// hand print their known forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "io/print.h"
#include "language/response_source.h"
#include "language_fixture.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "story/story_objects.h"
#include "story/story_text_words.h"

namespace {

using namespace qv_obj;

// The routine of a text property value of o, or 0 when the value is no routine.
int32_t text_routine_of(language_process& p, int32_t o, int32_t property) {
    if (qv_provides(p, o, property) == 0) return 0;
    const int32_t value = qv_read_prop_value(p, o, property);
    if (value == 0) return 0;
    const int32_t id = qv_read_word(p, value, 1);
    return id > QV_FIRST_ROUTINE && id <= QV_LAST_ROUTINE ? id : 0;
}

// The source a text routine prints in source-text mode, without its quotes; empty
// when it prints none.
std::string source_of(int32_t routine) {
    language_process p;
    p.set_var(qv_var::response_source_mode, 1);
    const std::string printed = p.printed([&] { qv_call_0(p, routine); });
    if (printed.size() < 2 || printed.front() != '"' || printed.back() != '"') return "";
    return printed.substr(1, printed.size() - 2);
}

// Every text of an object given by a routine (its description, initial appearance or
// printed name) and the story's other texts, with the source the routine prints.
struct object_text {
    int32_t object;
    int32_t routine;
    std::string source;
};
// The story's other texts that follow the state of play, object 0 for each.
// clang-format off
constexpr int32_t kOtherTexts[] = {
    qv_id_status_table_location_name, qv_id_status_table_score_and_turns, qv_id_right_status_score_text,
    qv_id_say_empty_command_reply,    qv_id_say_undo_refusal,             qv_id_say_score_sentence,
    qv_id_say_score_rise_notice,      qv_id_say_score_fall_notice,
};
// clang-format on

std::vector<object_text> object_texts() {
    language_process p;
    std::vector<object_text> texts;
    for (int32_t routine : kOtherTexts) texts.push_back({0, routine, source_of(routine)});
    for (int32_t o = 1; o < QV_OBJECT_SLOTS; ++o) {
        if (qv_metaclass(p, o) != qv_obj::metaclass_object) continue;
        for (int32_t property : {qv_prop::description, qv_prop::initial_appearance, qv_prop::printed_name}) {
            const int32_t routine = text_routine_of(p, o, property);
            if (routine != 0) texts.push_back({o, routine, source_of(routine)});
        }
    }
    return texts;
}

void wear(language_process& p, int32_t person, int32_t o) {
    qv_move(p, o, person);
    qv_write_prop_value(p, o, qv_prop::worn, 1);
}

// The world states the texts are printed in: as play begins, with every condition of
// the texts turned the other way, and a few of them alone.
using world_state = std::function<void(language_process&)>;
const world_state kWorlds[] = {
    [](language_process&) {},
    [](language_process& p) {
        qv_move(p, yourself, meadow);
        for (int32_t o : {first_map, second_map, park_ranger, fireflies, red_cellophane, senior_photo})
            qv_move(p, o, yourself);
        for (int32_t o : {uniform, slippers, spiked_boots}) wear(p, yourself, o);
        qv_move(p, second_map, first_map);
        qv_move(p, red_cellophane, lightbulb);
        qv_move(p, gnawed_tree, meadow);
        qv_move(p, brackwater_beaver, lake);
        qv_move(p, floodwater, cave);
        qv_move(p, binnokite, cave);
        qv_move(p, woolgrim_senior, cabin);
        qv_move(p, peanut_butter_sandwich, stomach);
        qv_move(p, sheep, canyon);
        wear(p, crash_test_dummy, falconry_glove);
        wear(p, crash_test_dummy, aviator_sunglasses);
        for (int32_t o : {outhouse, pocket, trash_can}) qv_write_prop_value(p, o, qv_prop::open, 1);
        for (int32_t o : {upper_gate, lower_gate}) qv_write_prop_value(p, o, qv_prop::locked, 0);
        qv_write_prop_value(p, gondola, qv_prop::mobile, 1);
        qv_write_prop_value(p, flying_squirrel, qv_prop::friendly, 1);
        qv_write_prop_value(p, feet, qv_prop::muddy, 1);
        qv_write_prop_value(p, tobrin_quillane, qv_prop::blinded, 1);
        qv_write_prop_value(p, lake, qv_prop::empty, 1);
        qv_write_prop_value(p, woolgrim_senior, qv_prop::person_condition, QV_UNFLAGGED);
        qv_write_prop_value(p, flash_adjuster, qv_prop::counted, 1);
        qv_write_prop_value(p, oil_canister, qv_prop::counted, 1);
    },
    [](language_process& p) {
        qv_move(p, yourself, staircase);
        qv_move(p, gnawed_tree, 0);  // neither in the river nor in the meadow
        qv_move(p, brackwater_beaver, lake);
        qv_write_prop_value(p, lake, qv_prop::empty, 0);
        qv_write_prop_value(p, upper_gate, qv_prop::locked, 0);
        qv_write_prop_value(p, lower_gate, qv_prop::locked, 1);
    },
    [](language_process& p) {
        p.set_var(qv_var::ending_state, 1);
        p.set_var(qv_var::score, 12);
        p.set_var(qv_var::turn_count, 30);
        p.set_var(qv_var::threshold, 20);
        p.set_var(qv_var::number_understood, 3);
        p.set_var(qv_var::location, cabin);
        qv_move(p, photo_box, yourself);
    },
};

struct printed_result {
    std::string text;
    std::vector<int32_t> variables;
};

// What the routine (or, given a source, the reader) prints in world w with the
// paragraph flags given, and every global variable afterwards.
printed_result print_in(const world_state& w, int32_t flags, int32_t routine, const std::string* source) {
    language_process p;
    // A room's name is printed through a text in the heap, in the character set found at start-up.
    qv_fn_HeapInitialise(p);
    p.set_var(qv_var::unicode_available, 1);
    p.set_var(qv_var::location, parking_lot);
    w(p);
    p.set_var(qv_var::paragraph_flags, flags);
    printed_result result;
    result.text = p.run([&] { source ? qv_say_story_source(p, source->c_str()) : qv_call_0(p, routine); });
    for (int32_t v = 0; v < QV_VARIABLE_COUNT; ++v) result.variables.push_back(p.var(v));
    return result;
}

// The texts written by hand: each, in the world set up, prints what its source says
// there (worked out here by hand), text and paragraph flags.
struct hand_case {
    int32_t routine;
    world_state world;
    const char* printed;
    int32_t flags_after;  // from content expected
};
constexpr int32_t kExpected = qv_para::content_expected;
constexpr const char* kFirstMapTrails =
    "\nFrom the center of the meadow, trails head off in all directions. Each trail takes more than one step in its "
    "direction. Here they are:\n \nNorth, up the mountain. \nEast, to the lake. \nSouth, back to the parking lot. "
    "\nWest, to the forest and the den. \n \nUp, to the cabin. \nDown, to the cave. ";
const std::string kFirstMapAll =
    std::string(kFirstMapTrails) + " \n\nSoutheast, through the desert. \nNorthwest, to the campground and marsh. ";
const hand_case kHandCases[] = {
    // A line break of its source is printed as one.
    {qv_id_first_map_description, kWorlds[0], kFirstMapTrails, 0},
    {qv_id_first_map_description, [](language_process& p) { qv_move(p, second_map, first_map); }, kFirstMapAll.c_str(),
     0},
};

bool written_by_hand(int32_t routine) {
    for (const hand_case& c : kHandCases)
        if (c.routine == routine) return true;
    return false;
}

}  // namespace

TEST(StoryWorldTexts, EveryReadableTextPrintsWhatTheReaderMakesOfItsSource) {
    int32_t readable = 0;
    for (const object_text& t : object_texts()) {
        if (written_by_hand(t.routine) || !qv_response_source_known(t.source.c_str(), &qv_story_text_words)) continue;
        ++readable;
        for (size_t w = 0; w < std::size(kWorlds); ++w)
            for (int32_t flags : {0, int32_t(qv_para::content_expected)}) {
                SCOPED_TRACE(testing::Message() << "world " << w << ", flags " << flags << ": " << t.source);
                const printed_result by_routine = print_in(kWorlds[w], flags, t.routine, nullptr);
                const printed_result by_reader = print_in(kWorlds[w], flags, 0, &t.source);
                EXPECT_EQ(by_routine.text, by_reader.text);
                for (size_t v = 0; v < by_routine.variables.size(); ++v)
                    EXPECT_EQ(by_routine.variables[v], by_reader.variables[v]) << "variable " << v;
            }
    }
    EXPECT_GT(readable, 0);
}

TEST(StoryWorldTexts, TextsWrittenByHandPrintWhatTheirSourceSays) {
    for (const hand_case& c : kHandCases) {
        SCOPED_TRACE(testing::Message() << "routine " << c.routine << ": " << source_of(c.routine));
        language_process p;
        c.world(p);
        p.set_var(qv_var::paragraph_flags, kExpected);
        EXPECT_EQ(p.run([&] { qv_call_0(p, c.routine); }), c.printed);
        EXPECT_EQ(p.var(qv_var::paragraph_flags), c.flags_after);
    }
}

// Where a conditional piece is left out (or put in), the pieces around it join as
// one sentence: no full stop doubled, no blank doubled between two words.
TEST(StoryWorldTexts, NoPieceLeftOutDoublesAFullStopOrABlank) {
    for (const object_text& t : object_texts())
        for (size_t w = 0; w < std::size(kWorlds); ++w) {
            SCOPED_TRACE(testing::Message() << "world " << w << ": " << t.source);
            const std::string printed = print_in(kWorlds[w], 0, t.routine, nullptr).text;
            EXPECT_EQ(printed.find(".."), std::string::npos) << printed;
            for (size_t at = printed.find("  "); at != std::string::npos; at = printed.find("  ", at + 1)) {
                const size_t end = printed.find_first_not_of(' ', at);
                const bool between_words =
                    at > 0 && printed[at - 1] != '\n' && end != std::string::npos && printed[end] != '\n';
                EXPECT_FALSE(between_words) << printed;
            }
        }
}

// Every text of an object that the reader cannot read is written by hand and has a
// case above, so no such text goes unchecked.
TEST(StoryWorldTexts, EveryTextTheReaderCannotReadHasAHandCase) {
    for (const object_text& t : object_texts()) {
        EXPECT_FALSE(t.source.empty()) << "object " << t.object << ": routine " << t.routine << " prints no source";
        if (!qv_response_source_known(t.source.c_str(), &qv_story_text_words)) {
            EXPECT_TRUE(written_by_hand(t.routine)) << "object " << t.object << ": " << t.source;
        }
    }
}
