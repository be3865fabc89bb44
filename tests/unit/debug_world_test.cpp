// The testing commands that look at or change the world: TREE, PURLOIN, ABSTRACT,
// GONEAR, test scripts, RANDOM, SHOWHEAP, GLKLIST, SCENES and RESPONSES.
#include <algorithm>
#include <string>

#include "runtime/embedding.h"
#include "runtime/opcodes.h"
#include "runtime/problems.h"
#include "debug_fixture.h"

namespace {

// These are the objects of the story that the world tests name.
constexpr int32_t kCar = qv_obj::car, kRanger = qv_obj::park_ranger, kCamera = qv_obj::camera, kHorn = qv_obj::horn,
                  kMarsh = qv_obj::marsh;

// Every world test starts with the player placed in the parking lot.
struct DebugWorldTest : DebugTest {
    DebugWorldTest() { position(qv_obj::parking_lot); }
    // The converter may return null, and constructing a std::string from a null pointer is
    // undefined, so that case yields an empty string.
    std::string text(int32_t id) { return qv_text_to_C_string(id) ? qv_text_to_C_string(id) : ""; }
};

// A thing's line is its name with an article, its id, then "(in holder id)".
TEST_F(DebugWorldTest, TreeOfAThingNamesItsHolder) {
    EXPECT_EQ(command(qv_id_XTreeSub, kCamera), "a camera (49) (in car 46)\n");
    // A room has no holder: its bare name and no "(in" part; its contents follow.
    EXPECT_EQ(command(qv_id_XTreeSub, kMarsh).substr(0, 12), "Marsh (78) \n");  // the story names rooms in title case
    // Something out of play without contents: one line.
    EXPECT_EQ(command(qv_id_XTreeSub, qv_obj::fireflies), "fireflies (191) \n");
}

// PURLOIN moves the noun to the player and ABSTRACT moves it into the second noun. Both refuse
// parts. Both also refuse any move that would put something inside itself: the player into the
// player, the parking lot into the player it holds, or the car into the car or into the camera it
// holds.
TEST_F(DebugWorldTest, MovesThatWouldBreakTheTreeAreRefused) {
    struct Case {
        int32_t routine, noun, second;
        const char* refusal;  // after "[Can't move " and the noun's bare name
    };
    const Case cases[] = {
        {qv_id_XPurloinSub, kHorn, 0, ": it's part of "},
        {qv_id_XAbstractSub, kHorn, kMarsh, ": it's part of "},
        {qv_id_XPurloinSub, qv_obj::yourself, 0, ": it would contain itself.]\n"},
        {qv_id_XPurloinSub, qv_obj::parking_lot, 0, ": it would contain itself.]\n"},
        {qv_id_XAbstractSub, kCar, kCar, ": it would contain itself.]\n"},
        {qv_id_XAbstractSub, kCar, kCamera, ": it would contain itself.]\n"},
    };
    for (const Case& c : cases) {
        // The holder is recorded first so that the check below can prove a refused move changed
        // nothing.
        const int32_t holder = parent(c.noun);
        const std::string name = say([&] { qv_call_1(p, qv_id_PSN__, c.noun); });
        const std::string said = command(c.routine, c.noun, c.second);
        // 12 is the length of "[Can't move ", after which the bare name must follow.
        EXPECT_EQ(said.substr(0, 12 + name.size()), "[Can't move " + name) << said;
        EXPECT_NE(said.find(c.refusal), std::string::npos) << said;
        EXPECT_EQ(parent(c.noun), holder) << said;
    }
    EXPECT_EQ(command(qv_id_XPurloinSub, kHorn), "[Can't move horn: it's part of the car.]\n");
}

// PURLOIN marks the thing handled and clears undescribed. ABSTRACT changes neither of these.
TEST_F(DebugWorldTest, PurloinAndAbstractMoveThings) {
    set(kCamera, qv_prop::undescribed, 1);
    EXPECT_EQ(command(qv_id_XPurloinSub, kCamera), "[Purloined.]\n");
    EXPECT_EQ(child(qv_obj::yourself), kCamera);
    EXPECT_TRUE(has(kCamera, qv_prop::handled));
    EXPECT_FALSE(has(kCamera, qv_prop::undescribed));

    set(kRanger, qv_prop::undescribed, 1);
    EXPECT_EQ(command(qv_id_XAbstractSub, kRanger, kMarsh), "[Abstracted.]\n");
    EXPECT_EQ(parent(kRanger), kMarsh);
    EXPECT_FALSE(has(kRanger, qv_prop::handled));
    EXPECT_TRUE(has(kRanger, qv_prop::undescribed));

    // Past the world model's rules: a room can be carried, a thing put in a direction.
    EXPECT_EQ(command(qv_id_XPurloinSub, kMarsh), "[Purloined.]\n");
    EXPECT_EQ(parent(kMarsh), qv_obj::yourself);
    EXPECT_EQ(command(qv_id_XAbstractSub, kCamera, qv_obj::north), "[Abstracted.]\n");
    EXPECT_EQ(parent(kCamera), qv_obj::north);
}

// take_problem returns the problem the run recorded. GONEAR of something that is in no room
// records player_off_stage and does not move the player.
TEST_F(DebugWorldTest, GonearOfWhatIsInNoRoomLeavesThePlayerPut) {
    for (int32_t noun : {qv_obj::north, kCamera}) {
        command(qv_id_GonearSub, noun);
        EXPECT_EQ(take_problem(), qv_problem::player_off_stage);
        EXPECT_EQ(parent(qv_obj::yourself), qv_obj::parking_lot);
    }
}

TEST_F(DebugWorldTest, NothingIsMovedInsideItself) {
    // GONEAR of a room the player carries, or of a thing in it: refused, the player stays.
    qv_move(p, kMarsh, qv_obj::yourself);
    for (int32_t noun : {kMarsh, qv_obj::birdseed}) {
        command(qv_id_GonearSub, noun);
        EXPECT_EQ(take_problem(), qv_problem::move_into_itself) << noun;
        EXPECT_EQ(parent(qv_obj::yourself), qv_obj::parking_lot);
        EXPECT_EQ(var(qv_var::location), qv_obj::parking_lot);
    }
    // A test script's thing that the player is inside stays where it is.
    position(qv_obj::dam, qv_obj::lakeshore);
    // The requirement list is a zero-ended list of words, where word 0 gives a room to move to (0
    // means none) and the words after it give things to acquire.
    const int32_t req = qv_addr::command_line;
    qv_write_word(p, req, 0, 0);
    qv_write_word(p, req, 1, qv_obj::dam);
    qv_write_word(p, req, 2, 0);
    const std::string out = say([&] { qv_call_3(p, qv_id_TestStart, qv_addr::previous_command_line, req, 9); });
    // The acquiring message still prints even though the move is refused with a problem and the
    // dam stays put.
    EXPECT_EQ(out, "(first acquiring the dam)\n(Testing.)\n");
    EXPECT_EQ(take_problem(), qv_problem::move_into_itself);
    EXPECT_EQ(parent(qv_obj::dam), qv_obj::lakeshore);
    EXPECT_EQ(parent(qv_obj::yourself), qv_obj::dam);
}

// At scope pass 3 the testing scope token prints the no-such-object message; at pass 1 it prints
// nothing.
TEST_F(DebugWorldTest, TheScopeTokenAnswersByStage) {
    set_var(qv_var::scope_pass, 3);
    EXPECT_EQ(command(qv_id_testcommandnoun), "There seems to be no such object anywhere in the model world.\n");
    set_var(qv_var::scope_pass, 1);
    EXPECT_EQ(command(qv_id_testcommandnoun), "");
}

// TestStart moves the player to the listed room and gives the player each listed thing. It then
// pushes a four-word frame: the script, a zero, an unchecked word and the 9. Each level adds 4 to
// test_script_position, so 32 levels reach 32 × 4 = 128, and the 33rd is refused.
TEST_F(DebugWorldTest, TestScripts) {
    EXPECT_EQ(command(qv_id_TestScriptSub), ">--> No test scripts exist for this game.\n");

    // Requirements laid in the input line: the marsh, then the camera.
    const int32_t req = qv_addr::command_line;
    qv_write_word(p, req, 0, kMarsh);
    qv_write_word(p, req, 1, kCamera);
    qv_write_word(p, req, 2, 0);
    const int32_t script = qv_addr::previous_command_line;
    set_var(qv_var::paragraph_printed, 0);
    std::string out;
    WORLD_RUN(out = say([&] { qv_call_3(p, qv_id_TestStart, script, req, 9); }));
    EXPECT_EQ(out.substr(0, 17), "(first moving to ");
    EXPECT_NE(out.find("\n(first acquiring the "), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 13), ")\n(Testing.)\n") << out;
    EXPECT_EQ(var(qv_var::test_script_position), 4);
    EXPECT_EQ(qv_read_word(p, qv_addr::test_command_buffer, 0), script);
    EXPECT_EQ(qv_read_word(p, qv_addr::test_command_buffer, 1), 0);
    EXPECT_EQ(qv_read_word(p, qv_addr::test_command_buffer, 3), 9);
    EXPECT_EQ(parent(qv_obj::yourself), kMarsh);
    EXPECT_EQ(parent(kCamera), qv_obj::yourself);

    // Met requirements say nothing; the 33rd level is refused and nothing is pushed.
    for (int32_t level = 2; level <= 32; ++level)
        EXPECT_EQ(say([&] { qv_call_3(p, qv_id_TestStart, script, req, 9); }), "(Testing.)\n");
    EXPECT_EQ(var(qv_var::test_script_position), 128);
    EXPECT_EQ(say([&] { qv_call_3(p, qv_id_TestStart, script, req, 9); }), ">--> Testing too many levels deep\n");
    EXPECT_EQ(var(qv_var::test_script_position), 128);
}

// After RANDOM, qv_random(p, 6) cycles 1, 2, …, 6 and then starts again at 1.
TEST_F(DebugWorldTest, RandomBecomesPredictable) {
    EXPECT_EQ(command(qv_id_PredictableSub), "[Random number generator now predictable.]\n");
    std::vector<int32_t> draws;
    for (int i = 0; i < 7; ++i) draws.push_back(qv_random(p, 6));
    EXPECT_EQ(draws, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 1}));
    // A second RANDOM starts the sequence again.
    command(qv_id_PredictableSub);
    EXPECT_EQ(qv_random(p, 6), 1);
}

// The heap report must be a single line.
TEST_F(DebugWorldTest, HeapGlkAndScenes) {
    const std::string heap = command(qv_id_ShowHeapSub);
    EXPECT_NE(heap.find(" of 32784 bytes free.\n"), std::string::npos) << heap;
    EXPECT_EQ(heap.find('\n'), heap.size() - 1) << heap;

    // This system's Glk layer has nothing to iterate.
    EXPECT_EQ(command(qv_id_GlkListSub), "");

    // Scene 0's status word set to 1 makes it count as playing. It started at 540 and the time is
    // now 545, so it has been playing for 545 − 540 = 5 minutes.
    qv_write_word(p, qv_addr::scene_status, 0, 1);
    qv_write_word(p, qv_addr::scene_started_at, 0, 540);
    set_var(qv_var::time_of_day, 545);
    EXPECT_EQ(command(qv_id_ScenesOnSub),
              "Scene 'Entire Game' playing (for 5 mins now)\n"
              "(Scene monitoring now switched on. Type \"scenes off\" to switch it off again.)\n");
    EXPECT_EQ(var(qv_var::scene_tracing), 1);
}

// SHOWME with no noun shows the location and stores it in noun. Things out of scope carry a star,
// as the contents of the closed car do at eight spaces of indent, and the footnote ends the
// output.
TEST_F(DebugWorldTest, ShowmeAloneStarsWhatIsOutOfScope) {
    // The closed car, brought to the parking lot, hides the ranger and the camera.
    qv_move(p, kCar, qv_obj::parking_lot);
    const std::string car = say([&] { qv_call_1(p, qv_id_PSN__, kCar); });
    const std::string out = command(qv_id_ShowMeSub);
    EXPECT_EQ(var(qv_var::noun), qv_obj::parking_lot);
    EXPECT_NE(out.find("\n    " + car + " - closed container\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n        *"), std::string::npos) << out;
    EXPECT_EQ(out.find("\n    *"), std::string::npos) << out;
    const std::string footnote = "\n* denotes things which are not in scope\n";
    ASSERT_GE(out.size(), footnote.size());
    EXPECT_EQ(out.substr(out.size() - footnote.size()), footnote) << out;

    // Naming the location adds its properties; naming another room shows no stars.
    const std::string named = command(qv_id_ShowMeSub, qv_obj::parking_lot);
    // Naming the location repeats the unnamed output exactly and then appends the location's
    // either/or line.
    EXPECT_EQ(named.substr(0, out.size()), out);
    EXPECT_NE(named.find(footnote + "lighted, "), std::string::npos) << named;
    EXPECT_EQ(named.find("location:"), std::string::npos) << named;
    qv_move(p, kCar, kMarsh);
    const std::string elsewhere = command(qv_id_ShowMeSub, kMarsh);
    EXPECT_EQ(elsewhere.find('*'), std::string::npos) << elsewhere;
}

// The root line ends with the car's state and kind. Locked replaces open or closed, and
// transparent is put in front: transparent, open and unlocked gives "transparent open container".
TEST_F(DebugWorldTest, ShowmeRootLineShowsStateAndKind) {
    struct Case {
        int32_t transparent, open, locked;
        const char* ending;
    };
    const Case cases[] = {
        {0, 0, 0, " - closed container\n"},           {0, 1, 0, " - open container\n"},
        {1, 1, 0, " - transparent open container\n"}, {1, 1, 1, " - transparent locked container\n"},
        {0, 0, 1, " - locked container\n"},
    };
    for (const Case& c : cases) {
        set(kCar, qv_prop::transparent, c.transparent);
        set(kCar, qv_prop::open, c.open);
        set(kCar, qv_prop::locked, c.locked);
        const std::string out = command(qv_id_ShowMeSub, kCar);
        const std::string first = out.substr(0, out.find('\n') + 1);
        ASSERT_GE(first.size(), std::string(c.ending).size()) << out;
        EXPECT_EQ(first.substr(first.size() - std::string(c.ending).size()), c.ending) << out;
        // A thing out of play, whose either/or line comes after its location.
        EXPECT_NE(out.find("\nlocation: out of play\nunlit, "), std::string::npos) << out;
    }
    // A thing lower down shows no kind; a part shows no "(part of" at the root.
    const std::string camera = command(qv_id_ShowMeSub, kCamera);
    EXPECT_NE(camera.find(" - thing\n"), std::string::npos) << camera;
    const std::string horn = command(qv_id_ShowMeSub, kHorn);
    EXPECT_EQ(horn.substr(0, horn.find('\n')).find("(part of"), std::string::npos) << horn;
    EXPECT_NE(horn.find("\nlocation: part of the "), std::string::npos) << horn;
}

// Lines are numbered from 1, and their count equals scope_list_counter. A second run must print
// the same text, so the counter starts over on every run.
TEST_F(DebugWorldTest, ScopeNumbersItsLinesFromOne) {
    const std::string out = command(qv_id_ScopeSub);
    EXPECT_EQ(out.substr(0, 3), "1: ") << out;
    EXPECT_NE(out.find(" (41)\n"), std::string::npos) << out;  // the player
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), var(qv_var::scope_list_counter)) << out;
    EXPECT_EQ(command(qv_id_ScopeSub), out);
}

// The output must be exactly two lines: a heading ending in a colon, then one pair indented by two
// spaces and joined by "  >=>  ".
TEST_F(DebugWorldTest, RelationsListOnlyTheShownRelationsPairs) {
    // At the start only the lock-fitting relation has a pair: the key and the grate.
    const std::string out = command(qv_id_ShowRelationsSub);
    ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
    const std::string heading = out.substr(0, out.find('\n'));
    EXPECT_EQ(heading.back(), ':') << out;
    const std::string pair = out.substr(heading.size() + 1);
    EXPECT_EQ(pair.substr(0, 2), "  ") << out;
    EXPECT_NE(pair.find("  >=>  "), std::string::npos) << out;
}

// A missing verb and an unknown word both get the usage line.
TEST_F(DebugWorldTest, ShowverbWithoutAVerbSaysHowToUseIt) {
    for (const char* typed : {"showverb", "showverb xyzzyq"}) {
        type(typed);
        EXPECT_EQ(command(qv_id_ShowVerbSub), "Try typing \"showverb\" and then the name of a verb.\n") << typed;
    }
}

// listing types the command, runs RESPONSES, and requires response_source_mode to be back at 0
// afterwards.
struct ResponsesTest : DebugWorldTest {
    std::string set_list() {
        return ">--> The following sets of responses are available:\n    RESPONSES ALL\n    RESPONSES 1: " +
               text(qv_text::standard_rules) + "\n    RESPONSES 2: " + text(qv_text::screen_effects) + "\n";
    }
    std::string listing(const char* typed) {
        type(typed);
        std::string out;
        out = command(qv_id_ShowResponsesSub);
        EXPECT_EQ(var(qv_var::response_source_mode), 0);
        return out;
    }
    const std::string source = "\"[paragraph break]Please press SPACE to continue.\"";
    const std::string name = "standard pausing the game rule response (A)";
};

// A bare or unrecognised word lists the sets. "responses 2" prints the set's heading with a colon,
// then each response as "name: source" indented by four spaces. Set 3 prints nothing.
TEST_F(ResponsesTest, PlainLayouts) {
    for (const char* typed : {"responses", "responses bogus"}) EXPECT_EQ(listing(typed), set_list()) << typed;
    EXPECT_EQ(listing("responses 2"), text(qv_text::screen_effects) + ":\n    " + name + ": " + source + "\n");
    EXPECT_EQ(listing("responses 3"), "");
}

// "now" or "set" without a number still lists the sets. With a number, "set" prints "name is
// source." and "now" prints "now name is source;", each under a bracketed heading.
TEST_F(ResponsesTest, NowAndSetLayouts) {
    for (const char* typed : {"responses now", "responses set", "responses now set"})
        EXPECT_EQ(listing(typed), set_list()) << typed;
    EXPECT_EQ(listing("responses set 2"), '[' + text(qv_text::screen_effects) + "]\n" + name + " is " + source + ".\n");
    EXPECT_EQ(listing("responses now 2"),
              '[' + text(qv_text::screen_effects) + "]\nnow " + name + " is " + source + ";\n");
}

}  // namespace

namespace {

// Every object number from 29 up to, but not including, QV_OBJECT_SLOTS must show without the run
// stopping. An exit code of −1 means a normal end.
TEST_F(DebugWorldTest, ShowmeOfEveryObjectEndsNormally) {
    for (int32_t o = 29; o < QV_OBJECT_SLOTS; ++o) {
        set_var(qv_var::noun, o);
        qv_take_story_text();
        const qv_captured_run r = run([&] { qv_call_0(p, qv_id_ShowMeSub); });
        ASSERT_EQ(r.exit_code, -1) << o << ": " << r.output;
        const std::string shown = qv_take_story_text();
        // The root line, the either/or line and the object group's four text lines at least.
        EXPECT_GE(std::count(shown.begin(), shown.end(), '\n'), 6) << o << ":\n" << shown;
        EXPECT_NE(shown.find("\nprinted name: "), std::string::npos) << o << ":\n" << shown;
    }
}

}  // namespace
