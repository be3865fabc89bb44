// Typed commands parsed on the real image: the action and the nouns the parser
// leaves for the turn, with the player placed in the story's rooms.
#include <string>
#include <vector>

#include "qv_names.h"
#include "runtime/embedding.h"
#include "runtime/undo.h"
#include "story/story_adjectives.h"
#include "world_fixture.h"

namespace {

// The commands are fed as a test script whose text lies behind the first frame of
// the script stack, out of the way of the line buffers the parser uses.
constexpr int32_t kScriptOffset = 64;
// The script text starts 64 bytes into the test command buffer, past the four-word frame that feed
// writes at its start.
constexpr int32_t kScriptText = qv_addr::test_command_buffer + kScriptOffset;
// 128 words are 512 bytes; less the 64 before the text, 448 bytes remain, and feed checks each
// script against that.
constexpr int32_t kScriptRoom = 128 * 4 - kScriptOffset;  // the stack holds 128 words

// Each test starts the story as a run with the player in the parking lot. The helpers feed a
// script, run one parse inside a captured run and read back what it left in memory.
struct ParsedCommands : WorldTest {
    ParsedCommands() {
        start_as_a_run();
        // Every table starts here; a row's room field, or position(), moves the player for the
        // rest of that test.
        position(qv_obj::parking_lot);
        // A parse that wants a line the script does not hold ends the run.
        qv_set_process_sender(p, nullptr);
    }

    struct result {
        qv_captured_run run;
        std::string text;  // the story text printed meanwhile
        // Read from words 0, 2 and 3 of the parse results; word 1 is not checked by these tests.
        int32_t action = -1, noun = 0, second = 0;
        bool script_left = false;  // commands of the script not yet read
    };
    // Runs one parse on `script`, commands separated by "/" as in a test script:
    // the first is the command, the later ones answer the parser's questions. An
    // empty script parses what the previous line held back.
    result parse(const std::string& script) {
        // An empty script skips feeding, so the parser goes on with what the previous line held
        // back, such as the second command of "x trail. x figure".
        if (!script.empty()) feed(script);
        result r;
        // Parsing inside run() captures an ending of the run, which happens when the parser wants
        // a line the script cannot give.
        r.run = run([&] { qv_fn_Parser__parse(p); });
        // The story text printed during this parse is taken out of the capture, so each result
        // holds only its own text.
        r.text = qv_take_story_text();
        r.action = qv_read_word(p, qv_addr::parse_results, 0);
        r.noun = qv_read_word(p, qv_addr::parse_results, 2);
        r.second = qv_read_word(p, qv_addr::parse_results, 3);
        // A nonzero position means the script stack still holds commands, so the parse used fewer
        // answers than the row supplied.
        r.script_left = var(qv_var::test_script_position) != 0;
        // Cleared so that leftover commands are never read by the next parse, which then starts
        // from its own feed or from the held-back line.
        set_var(qv_var::test_script_position, 0);
        return r;
    }

    // Lays `script` in the test-script stack, for the keyboard to read from.
    void feed(const std::string& script) {
        // A longer script would run past the end of the 128-word stack.
        EXPECT_LE(script.size(), size_t(kScriptRoom));
        // The text is copied byte by byte, with no terminator; the frame's last word gives its
        // length.
        for (size_t i = 0; i < script.size(); ++i) qv_write_byte(p, kScriptText + int32_t(i), uint8_t(script[i]));
        // The frame's first word points at the text and its last holds the length; the middle
        // words are written as 0 and 1.
        const int32_t frame[] = {kScriptText, 0, 1, int32_t(script.size())};
        for (int32_t i = 0; i < 4; ++i) qv_write_word(p, qv_addr::test_command_buffer, i, frame[i]);
        // The position is set to 4, the size of the one frame written, so the keyboard reads from
        // the script; parse sets it back to 0.
        set_var(qv_var::test_script_position, 4);
    }

    // Word 0 of the list holds the count, and words 1 to n hold the objects, returned in the
    // list's own order, which the tables compare exactly.
    std::vector<int32_t> multiple_objects() {
        std::vector<int32_t> out;
        const int32_t n = qv_read_word(p, qv_addr::multiple_object_list, 0);
        for (int32_t i = 1; i <= n; ++i) out.push_back(qv_read_word(p, qv_addr::multiple_object_list, i));
        return out;
    }
    // Moves each object straight into the player, so rows can name held things without a taking
    // turn first.
    void carry(std::initializer_list<int32_t> objects) {
        for (int32_t o : objects) qv_move(p, o, qv_obj::yourself);
    }
};

constexpr int32_t kNumber = 1;  // the value of a number or topic in the parse results
constexpr int32_t kList = 0;    // the value of the multiple-object list

// One table row. Fields after the action default to no object or to not checked, so short rows
// give only the script and action. Initialisation follows the declared order, so a row that checks
// says or actor must spell out every field before it.
struct command_case {
    const char* script;
    int32_t action, noun = 0, second = 0;
    int32_t room = 0;                  // moves the player there first
    int32_t number = -1;               // number_understood, when checked
    std::vector<int32_t> list = {};    // the multiple-object list, when checked
    const char* says = nullptr;        // text the parse prints, when checked
    int32_t actor = qv_obj::yourself;  // who is to act
};

// Runs the table in order (pronouns and AGAIN see the rows before them).
void run_cases(ParsedCommands& t, const std::vector<command_case>& cases) {
    // All rows share one process, so pronouns, AGAIN, a held-back line and any room a row moved to
    // carry into the rows after it.
    for (const command_case& c : cases) {
        // Room 0 leaves the player wherever the last move put them.
        if (c.room != 0) t.position(c.room);
        const ParsedCommands::result r = t.parse(c.script);
        // Every failure in the row reports the script, the captured output and the story text.
        SCOPED_TRACE(std::string(c.script) + "\n" + r.run.output + r.text);
        // Status -1 means the parse returned normally; a rejected line ends the run instead, with
        // the status CommandsThatFitNoLineSayWhy expects.
        EXPECT_EQ(r.run.exit_code, -1);
        // Every answer after a "/" must have been read.
        EXPECT_FALSE(r.script_left);
        EXPECT_EQ(r.action, c.action);
        EXPECT_EQ(r.noun, c.noun);
        EXPECT_EQ(r.second, c.second);
        // The actor is checked on every row, so orders to others show here and ordinary rows
        // confirm that the player acts.
        EXPECT_EQ(t.var(qv_var::actor), c.actor);
        // -1 means unchecked, so a row cannot expect number_understood to be -1.
        if (c.number != -1) {
            EXPECT_EQ(t.var(qv_var::number_understood), c.number);
        }
        // An empty list means unchecked, so no row can require an empty list.
        if (!c.list.empty()) {
            EXPECT_EQ(t.multiple_objects(), c.list);
        }
        if (c.says != nullptr) {
            // A substring match: the row names one message within whatever else the parse printed.
            EXPECT_NE(r.text.find(c.says), std::string::npos);
        }
    }
}

}  // namespace

namespace qa = qv_action;
namespace qo = qv_obj;

// One command for every verb of the grammar, standard and debugging verbs, in the
// parking lot with the figure, the landscape and the trail, and the camera held.
TEST_F(ParsedCommands, EveryVerbBecomesItsAction) {
    // Carrying the camera gives the verbs that want a held thing, such as remove, wear and drop,
    // something to act on.
    carry({qo::camera});
    const int32_t trail = qo::trail, figure = qo::woolgrim_senior, camera = qo::camera;
    // Rows without nouns leave both at 0. Topics and numbers show as kNumber in a noun slot, and
    // "responses set 2", "trace 2" and "trace three" also check number_understood. "move trail
    // north" parses a direction as the second noun.
    run_cases(*this, {
                         {"take trail", qa::taking, trail},
                         {"get trail", qa::taking, trail},
                         {"pick up trail", qa::taking, trail},
                         {"stand", qa::standing_up},
                         {"remove camera", qa::taking_off, camera},
                         {"doff camera", qa::taking_off, camera},
                         {"wear camera", qa::wearing, camera},
                         {"put camera on trail", qa::putting_on, camera, trail},
                         {"insert camera in trail", qa::inserting_into, camera, trail},
                         {"drop camera", qa::dropping, camera},
                         {"give camera to figure", qa::giving_to, camera, figure},
                         {"show camera to figure", qa::showing_to, camera, figure},
                         {"go north", qa::going, qo::north},
                         {"inventory", qa::taking_inventory},
                         {"look", qa::looking},
                         {"consult trail about bears", qa::consulting_about, trail},
                         {"open trail", qa::opening, trail},
                         {"close trail", qa::closing, trail},
                         {"enter trail", qa::entering, trail},
                         {"sit on trail", qa::entering, trail},
                         {"exit", qa::exiting},
                         {"examine trail", qa::examining, trail},
                         {"read trail", qa::examining, trail},
                         {"yes", qa::saying_yes},
                         {"no", qa::saying_no},
                         {"sorry", qa::saying_sorry},
                         {"search trail", qa::searching, trail},
                         {"wave", qa::waving_hands},
                         {"set trail to high", qa::setting_to, trail},
                         {"pull trail", qa::pulling, trail},
                         {"move trail north", qa::pushing_to, trail, qo::north},
                         {"turn trail", qa::turning, trail},
                         {"switch on camera", qa::switching_on, camera},
                         {"lock trail with camera", qa::locking_with, trail, camera},
                         {"unlock trail with camera", qa::unlocking_with, trail, camera},
                         {"attack trail", qa::attacking, trail},
                         {"wait", qa::waiting},
                         {"say hello to figure", qa::answering_that, figure, kNumber},
                         {"tell figure about bears", qa::telling_about, figure, kNumber},
                         {"ask figure about bears", qa::asking_about, figure, kNumber},
                         {"ask figure for camera", qa::asking_for, figure, camera},
                         {"eat camera", qa::eating, camera},
                         {"sleep", qa::sleeping},
                         {"climb trail", qa::climbing, trail},
                         {"buy trail", qa::buying, trail},
                         {"squeeze trail", qa::squeezing, trail},
                         {"swing trail", qa::swinging, trail},
                         {"wake", qa::waking_up},
                         {"wake figure", qa::waking, figure},
                         {"kiss figure", qa::kissing, figure},
                         {"think", qa::thinking},
                         {"smell", qa::smelling},
                         {"listen to trail", qa::listening_to, trail},
                         {"hear trail", qa::listening_to, trail},
                         {"taste trail", qa::tasting, trail},
                         {"touch trail", qa::touching, trail},
                         {"rub trail", qa::rubbing, trail},
                         {"tie trail to figure", qa::tying_to, trail, figure},
                         {"burn trail", qa::burning, trail},
                         {"drink trail", qa::drinking, trail},
                         {"cut trail", qa::cutting, trail},
                         {"jump", qa::jumping},
                         {"score", qa::requesting_the_score},
                         {"quit", qa::quitting_the_game},
                         {"q", qa::quitting_the_game},
                         {"save", qa::saving_the_game},
                         {"restart", qa::restarting_the_game},
                         {"restore", qa::restoring_the_game},
                         {"verify", qa::verifying_the_story_file},
                         {"version", qa::requesting_the_story_file_version},
                         {"script off", qa::switching_the_story_transcript_off},
                         {"transcript", qa::switching_the_story_transcript_on},
                         {"superbrief", qa::preferring_abbreviated_room_descriptions},
                         {"short", qa::preferring_abbreviated_room_descriptions},
                         {"verbose", qa::preferring_unabbreviated_room_descriptions},
                         {"long", qa::preferring_unabbreviated_room_descriptions},
                         {"brief", qa::preferring_sometimes_abbreviated_room_descriptions},
                         {"normal", qa::preferring_sometimes_abbreviated_room_descriptions},
                         {"nouns", qa::requesting_the_pronoun_meanings},
                         {"pronouns", qa::requesting_the_pronoun_meanings},
                         {"notify off", qa::switching_score_notification_off},
                         {"grab trail", qa::taking, trail},
                         {"seize trail", qa::taking, trail},
                         {"lift trail", qa::taking, trail},
                         {"trigger trail", qa::pushing, trail},
                         {"poke trail", qa::touching, trail},
                         {"topple trail", qa::pushing, trail},
                         {"knock trail", qa::attacking, trail},
                         {"push trail", qa::pushing, trail},
                         {"leap", qa::jumping},
                         // The testing commands.
                         {"glklist", qa::glk_list},
                         {"abstract camera to trail", qa::x_abstract, camera, trail},
                         {"actions", qa::actions_on},
                         {"gonear trail", qa::gonear, trail},
                         {"purloin trail", qa::x_purloin, trail},
                         {"purloin unicorn", qa::x_purloin, qo::unicorn},  // anything in the world, seen or not
                         {"random", qa::predictable},
                         {"relations", qa::show_relations},
                         {"responses", qa::show_responses},
                         {"responses set 2", qa::show_responses, kNumber, 0, 0, 2},
                         {"rules all", qa::rules_all},
                         {"scenes off", qa::scenes_off},
                         {"scope trail", qa::scope, trail},
                         {"showheap", qa::show_heap},
                         {"showme trail", qa::show_me, trail},
                         {"showverb take", qa::show_verb, kNumber},
                         {"test me", qa::test_script, kNumber},
                         {"trace", qa::trace_on},
                         {"trace 2", qa::trace_level, kNumber, 0, 0, 2},
                         {"trace three", qa::trace_level, kNumber, 0, 0, 3},
                         {"trace off", qa::trace_off},
                         {"tree trail", qa::x_tree, trail},
                         {"tree", qa::x_tree},
                     });
}

// The story's own commands.
TEST_F(ParsedCommands, StoryCommandsBecomeTheStoryActions) {
    // The spray paint is carried, so "paint" in the spraying rows names it.
    carry({qo::camera, qo::black_spray_paint});
    const int32_t trail = qo::trail, figure = qo::woolgrim_senior, camera = qo::camera;
    const int32_t paint = qo::black_spray_paint, landscape = qo::landscape;
    // Several rows turn an order into the player's own action with the figure as the second noun,
    // as in "tell figure to hit trail", while the actor stays the player. The last row, "get up"
    // while standing, is read as exiting.
    run_cases(*this, {
                         {"take picture", qa::photographing_none},
                         {"photograph", qa::photographing_none},
                         {"take picture of trail", qa::photographing, trail},
                         {"take photo of figure", qa::photographing, figure},
                         {"photograph the trail", qa::photographing, trail},
                         {"snap photo of trail", qa::photographing, trail},
                         {"snapshot trail", qa::photographing, trail},
                         {"flash figure", qa::flashing, figure},
                         {"take trail with camera", qa::taking_with, trail, camera},
                         {"spray paint at trail", qa::spraying_with, trail, paint},
                         {"spray trail with paint", qa::spraying_with, trail, paint},
                         {"spray trail", qa::spraying_badly, trail},
                         {"spray oil on trail", qa::oiling, trail},
                         {"put oil on trail", qa::oiling, trail},
                         {"oil trail", qa::oiling, trail},
                         {"sit", qa::lying_down},
                         {"lie down", qa::lying_down},
                         {"crouch", qa::lying_down},
                         {"kneel", qa::lying_down},
                         {"crawl", qa::crawling},
                         {"creep", qa::crawling},
                         {"tiptoe", qa::crawling},
                         {"inch", qa::crawling},
                         {"stand up", qa::standing_up},
                         {"stand on trail", qa::standing_in, trail},
                         {"hide behind landscape", qa::hiding_behind, landscape},
                         {"hide under landscape", qa::hiding_under, landscape},
                         {"hiding in landscape", qa::hiding_under, landscape},
                         {"emerge", qa::emerging},
                         {"unhide from", qa::emerging},
                         {"stop hiding", qa::emerging},
                         {"come out", qa::emerging},
                         {"admire landscape", qa::admiring, landscape},
                         {"breathe on camera", qa::breathing_on, camera},
                         {"leave trail", qa::exiting_from, trail},
                         {"follow figure", qa::following, figure},
                         {"go to figure", qa::following, figure},
                         {"move toward figure", qa::following, figure},
                         {"crawl to figure", qa::following, figure},
                         {"confront figure", qa::following, figure},
                         {"approach figure", qa::following, figure},
                         {"talk to figure", qa::talking_to, figure},
                         {"exits", qa::map_looking},
                         {"honk trail", qa::honking, trail},
                         {"throw up", qa::throwing_up},
                         {"vomit", qa::throwing_up},
                         {"barf trail", qa::throwing_upp, trail},
                         {"stomp", qa::stomping},
                         {"hit trail with camera", qa::hitting_with, trail, camera},
                         {"slapping trail with camera", qa::hitting_with, trail, camera},
                         {"strike trail with camera", qa::hitting_with, trail, camera},
                         {"fly at trail with camera", qa::hitting_with, trail, camera},
                         {"tell figure to hit trail", qa::hitting_with, trail, figure},
                         {"tell figure to fly at trail", qa::hitting_with, trail, figure},
                         {"tell figure to take down trail", qa::hitting_with, trail, figure},
                         {"tell figure to gnaw trail", qa::chewing_with, trail, figure},
                         {"eat trail with camera", qa::chewing_with, trail, camera},
                         {"chew trail with camera", qa::chewing_with, trail, camera},
                         {"gnaw trail with camera", qa::chewing_with, trail, camera},
                         {"bite trail with camera", qa::chewing_with, trail, camera},
                         {"pet figure", qa::petting, figure},
                         {"stroke figure", qa::petting, figure},
                         {"pat figure", qa::petting, figure},
                         {"fry trail with camera", qa::frying_with, trail, camera},
                         {"heat trail with camera", qa::frying_with, trail, camera},
                         {"light trail with camera", qa::frying_with, trail, camera},
                         {"reflect sunlight at trail with camera", qa::frying_with, trail, camera},
                         {"focus light on trail with camera", qa::frying_with, trail, camera},
                         {"empty camera", qa::emptying, camera},
                         {"shake out camera", qa::emptying, camera},
                         {"pour out camera", qa::emptying, camera},
                         {"dump out camera", qa::emptying, camera},
                         {"throw camera over trail", qa::throwing_over, camera, trail},
                         {"toss camera off trail", qa::throwing_over, camera, trail},
                         {"touch trail with camera", qa::touching_with, trail, camera},
                         {"step into trail", qa::stepping_into, trail},
                         {"tear trail", qa::tearing, trail},
                         {"rip trail", qa::tearing, trail},
                         {"unzip camera", qa::unzipping, camera},
                         {"zip up camera", qa::zipping, camera},
                         {"sleep in tent", qa::sleeping_in_the_tent},
                         {"sleep in the tent", qa::sleeping_in_the_tent},
                         {"cut trail with camera", qa::cutting_with, trail, camera},
                         {"shear figure", qa::shearing, figure},
                         {"scare figure", qa::scaring, figure},
                         {"frighten figure", qa::scaring, figure},
                         {"lock trail", qa::locking, trail},
                         {"unlock trail", qa::unlocking, trail},
                         {"close trail with camera", qa::patching_with, trail, camera},
                         {"patch trail with camera", qa::patching_with, trail, camera},
                         {"fill trail with camera", qa::patching_with, trail, camera},
                         {"clean trail", qa::rubbing, trail},
                         {"clean trail with camera", qa::washing_with, trail, camera},
                         {"wipe trail in camera", qa::washing_with, trail, camera},
                         {"wash trail", qa::washing, trail},
                         {"wash trail in camera", qa::washing_with, trail, camera},
                         {"blow camera", qa::blowing, camera},
                         {"blow camera at figure", qa::blowing_at, camera, figure},
                         {"drive", qa::driving},
                         {"drive away", qa::driving},
                         {"drive car", qa::driving},
                         {"ride trail", qa::riding, trail},
                         {"hang camera on trail", qa::hanging_on, camera, trail},
                         {"put camera over trail", qa::combining_with, camera, trail},
                         {"combine camera with trail", qa::combining_with, camera, trail},
                         {"unite camera with trail", qa::combining_with, camera, trail},
                         {"join camera with trail", qa::combining_with, camera, trail},
                         {"help", qa::asking_for_help},
                         {"hint", qa::asking_for_help},
                         {"hints", qa::asking_for_help},
                         {"clue", qa::asking_for_help},
                         {"about", qa::saying_about},
                         {"cheat5", qa::cheating},
                         {"auto1", qa::automapping},
                         {"xyzzy", qa::xying},
                         {"woolgrim quarrow", qa::titling},
                         {"get up", qa::exiting},
                     });
    // Lying down, GET UP is read as STAND.
    set(qo::yourself, qv_prop::posture, qv_story::kProne);
    // Kept in this order, since "g" repeats whatever the row before it parsed.
    run_cases(*this, {
                         {"get up", qa::standing_up}, {"g", qa::standing_up},  // AGAIN repeats the command as it became
                     });
}

// The parser's own paths: bare directions, questions and their answers, ALL and
// ALL BUT, pronouns, OOPS, AGAIN, numbers, commands to others and reversed lines.
TEST_F(ParsedCommands, ParserPathsLeaveTheirResults) {
    // Two carried maps make "map" ambiguous and trigger the which-do-you-mean question; the camera
    // joins them for ALL.
    carry({qo::camera, qo::first_map, qo::second_map});
    const int32_t trail = qo::trail, figure = qo::woolgrim_senior, camera = qo::camera;
    // Later rows lean on earlier ones: "x it" and "x him" use the pronouns set just before, "g"
    // repeats "push it", each empty script parses the command held back by the row above it, and
    // the last two rows move to the lakeshore and stay there. In "x map/all/first" the ALL answer
    // is refused with a message and "first" answers instead, while "drop map/all" accepts ALL and
    // fills the list.
    run_cases(
        *this,
        {
            {"north", qa::going, qo::north},
            {"n", qa::going, qo::north},
            // A question, answered by the next line.
            {"x map/first",
             qa::examining,
             qo::first_map,
             0,
             0,
             -1,
             {},
             "Which do you mean, the second map or the first map?"},
            {"x map/second map", qa::examining, qo::second_map},
            {"x map/all/first", qa::examining, qo::first_map, 0, 0, -1, {}, "Sorry, you can only have one item here."},
            {"drop map/all", qa::dropping, kList, 0, 0, -1, {qo::second_map, qo::first_map}},
            {"x map/look", qa::looking},  // a verb starts a new command
            // ALL and ALL BUT.
            {"drop all", qa::dropping, kList, 0, 0, -1, {qo::second_map, qo::first_map, camera}},
            {"drop all but camera", qa::dropping, kList, 0, 0, -1, {qo::second_map, qo::first_map}},
            {"drop camera and first map", qa::dropping, kList, 0, 0, -1, {camera, qo::first_map}},
            // Pronouns: IT is the last thing named, HIM the last man; each keeps its
            // object while the other changes.
            {"x trail", qa::examining, trail},
            {"x it", qa::examining, trail},
            {"x figure", qa::examining, figure},
            {"x him", qa::examining, figure},
            {"push it", qa::pushing, trail},
            // AGAIN, G, and a line of two commands.
            {"g", qa::pushing, trail},
            {"x landscape", qa::examining, qo::landscape},
            {"again", qa::examining, qo::landscape},
            {"x trail. x figure", qa::examining, trail},
            {"", qa::examining, figure},
            {"x trail then push figure", qa::examining, trail},
            {"", qa::pushing, figure},
            // OOPS mends the word that was not understood.
            {"x trial/oops trail", qa::examining, trail, 0, 0, -1, {}, "You can't see any such thing."},
            {"drop cam and first map/oops camera",
             qa::dropping,
             kList,
             0,
             0,
             -1,
             {camera, qo::first_map}},                   // a longer word moves the rest up
            {"x traill/o trail", qa::examining, trail},  // a shorter one leaves spaces
            // A command to someone else: the actor changes, the action is the order.
            {"figure, x trail", qa::examining, trail, 0, 0, -1, {}, nullptr, figure},
            {"figure, dance", qa::answering_that, figure, kNumber},
            // Reversed lines: the first object parsed becomes the second noun.
            {"give figure camera", qa::giving_to, camera, figure},
            {"show figure camera", qa::showing_to, camera, figure},
            {"look up bears in trail", qa::consulting_about, trail},
            {"read about bears in trail", qa::consulting_about, trail},
            // At the lakeshore, with two things to choose from: a bare verb asks, and
            // TAKE ALL leaves out the lake, fixed in place.
            {"take/dam", qa::taking, qo::dam, 0, qo::lakeshore, -1, {}, "What do you want to take?"},
            {"take all", qa::taking, kList, 0, 0, -1, {qo::dam, qo::falconry_glove}},  // the glove lies in the open dam
        });
}

// Story rooms: names that apply only in their place, and the climates the
// weather machine's setting reads from the topic.
TEST_F(ParsedCommands, StoryPlacesAndClimates) {
    // Both rows run at the workstation; the second names the machine by one word.
    run_cases(*this, {
                         {"x weather machine", qa::examining, qo::weather_machine, 0, qo::workstation},
                         {"set machine to rain", qa::setting_to, qo::weather_machine},
                     });
    // Each command is parsed as setting_to, and the topic words it leaves are then handed to the
    // grammar routine, which decides whether they name a climate.
    struct climate_case {
        const char* command;
        int32_t climate;  // -1: the topic is no climate
    } climates[] = {
        {"set machine to sun", 1},   {"set machine to rain", 2},     {"set machine to snow", 3},
        {"set machine to wind", 4},  {"set machine to windless", 5}, {"set machine to fog", 6},
        {"set machine to hail", 3},  {"set machine to wind off", 5}, {"set machine to no wind", 5},
        {"set machine to misty", 6}, {"set machine to tornado", -1}, {"set machine to rain please", -1},
    };
    for (const auto& c : climates) {
        const result r = parse(c.command);
        // Asserted, since a failed parse would leave stale topic variables for the check below.
        ASSERT_EQ(r.action, qa::setting_to) << c.command << r.text;
        int32_t matched = 0;
        const qv_captured_run check = run([&] {
            // The topic goes in as its first word and word count, as the parse left them in the
            // two variables.
            matched = qv_fn_Consult_Grammar10(p, var(qv_var::topic_start_word), var(qv_var::topic_word_count));
        });
        EXPECT_EQ(check.exit_code, -1) << check.output;
        // The routine returns 1 on a match and -1 otherwise; "rain" alone matches, so "rain
        // please" fails on its extra word, and "tornado" names no climate.
        EXPECT_EQ(matched, c.climate == -1 ? -1 : 1) << c.command;
        if (c.climate != -1) {
            // number_understood holds the climate's value, so synonyms share one: hail gives 3
            // like snow, and "wind off" and "no wind" give 5 like windless.
            EXPECT_EQ(var(qv_var::number_understood), c.climate) << c.command;
        }
    }
}

// HER and THEM: no woman and no plural thing starts in the story's world, so the
// ranger is made a woman and the bear traps plural here.
TEST_F(ParsedCommands, PronounsFollowGenderAndNumber) {
    // Both are moved into the parking lot so that they are in view for the rows below.
    qv_move(p, qo::park_ranger, qo::parking_lot);
    qv_move(p, qo::bear_traps, qo::parking_lot);
    set(qo::park_ranger, qv_prop::female);
    set(qo::bear_traps, qv_prop::plural_named);
    // "x trail" then "push them" shows THEM keeping the traps while IT moves to the trail, and the
    // last row shows IT kept the trail.
    run_cases(*this, {
                         {"x ranger", qa::examining, qo::park_ranger},
                         {"x traps", qa::examining, qo::bear_traps},
                         {"x her", qa::examining, qo::park_ranger},
                         {"x them", qa::examining, qo::bear_traps},
                         {"x trail", qa::examining, qo::trail},
                         {"push them", qa::pushing, qo::bear_traps},
                         {"x it", qa::examining, qo::trail},
                     });
}

// Commands that fit no line: the message given, and the parse waits for a new line.
TEST_F(ParsedCommands, CommandsThatFitNoLineSayWhy) {
    const struct {
        const char* command;
        const char* says;
    } cases[] = {
        // Nothing to repeat or mend before the first command.
        {"g", "You can hardly repeat that."},
        {"oops trail", "Sorry, that can't be corrected."},
        {"x them", "I'm not sure what 'them' refers to."},
        {"frob trail", "That's not a verb I recognise."},
        {"follow trail", "You can only do that to something animate."},
        {"x trail figure", "I only understood you as far as wanting to examine the trail."},
        {"north trail", "I only understood you as far as wanting to (go) north."},
        {"x unicorn", "You can't see any such thing."},
        {"trace lots", "I didn't understand that number."},
        {"x (trail)", "Try typing that without the brackets."},
        {"x trial/oops", "Think nothing of it."},
        {"x trial/oops the trail", "\"Oops\" can only correct a single word."},
    };
    // Each line is rejected and the parser wants another, which ends the run with status 0 because
    // the script holds none; the reason is in the story text.
    for (const auto& c : cases) {
        const result r = parse(c.command);
        EXPECT_EQ(r.run.exit_code, 0) << c.command << "\n" << r.run.output << r.text;
        // A substring match, since the parse may print more around the message.
        EXPECT_NE(r.text.find(c.says), std::string::npos) << c.command << "\n" << r.text;
    }
    // A pronoun whose object is out of sight names it in the refusal.
    EXPECT_EQ(parse("x trail").action, qa::examining);
    // The trail is out of sight at the summit, so the pronoun's object cannot be seen.
    position(qo::summit);
    const result r = parse("x it");
    EXPECT_EQ(r.run.exit_code, 0);
    // The refusal names both the pronoun and the object it stands for.
    EXPECT_NE(r.text.find("You can't see 'it' (the trail) at the moment."), std::string::npos) << r.text;
}

// The story's things named in their own places, as its puzzles have them typed.
TEST_F(ParsedCommands, ThingsAreNamedInTheirPlaces) {
    // The carried items supply the held nouns the puzzles name; things in rooms are reached
    // through the rows' room moves.
    carry({qo::camera, qo::first_map, qo::second_map, qo::snowball, qo::red_cellophane, qo::branch, qo::scissors,
           qo::wool, qo::aviator_sunglasses, qo::black_spray_paint, qo::slippers, qo::brackwater_beaver});
    // A row with a room moves there, and later rows stay, so "take snowbank" is parsed at the
    // summit and the sheep rows after the canyon move. "woolgrim, jump" changes the actor, and the
    // action is the order itself.
    run_cases(*this,
              {
                  {"put second map on first map", qa::putting_on, qo::second_map, qo::first_map},
                  {"talk to woolgrim senior", qa::talking_to, qo::woolgrim_senior},
                  {"woolgrim, jump", qa::jumping, 0, 0, 0, -1, {}, nullptr, qo::woolgrim_senior},
                  {"open unicorn", qa::opening, qo::unicorn, 0, qo::summit},
                  {"take snowbank", qa::taking, qo::snowbank},
                  {"shear sheep", qa::shearing, qo::sheep, 0, qo::canyon},
                  {"give sheep to slurrowick", qa::giving_to, qo::sheep, qo::slurrowick},
                  {"throw sheep over cliff", qa::throwing_over, qo::sheep, qo::cliff},
                  {"listen to ant farm", qa::listening_to, qo::ant_farm},
                  {"take microphone", qa::taking, qo::microphone},
                  {"cut wool with scissors", qa::cutting_with, qo::wool, qo::scissors},
                  {"fry ants with sunglasses", qa::frying_with, qo::ants, qo::aviator_sunglasses},
                  {"put cellophane on lightbulb", qa::putting_on, qo::red_cellophane, qo::lightbulb, qo::darkroom},
                  {"put adjuster on camera", qa::putting_on, qo::flash_adjuster, qo::camera},
                  {"take highway photo", qa::taking, qo::highway_photo},
                  {"hang highway photo on clothesline", qa::hanging_on, qo::highway_photo, qo::clothesline},
                  {"spray webcam with paint", qa::spraying_with, qo::first_webcam, qo::black_spray_paint, qo::den},
                  {"wear hood", qa::wearing, qo::photographers_hood, 0, qo::crawlspace},
                  {"take traps with grabber", qa::taking_with, qo::bear_traps, qo::grabber, qo::plateau},
                  {"take slippers with grabber", qa::taking_with, qo::slippers, qo::grabber},
                  {"touch traps with branch", qa::touching_with, qo::bear_traps, qo::branch},
                  {"step in traps", qa::stepping_into, qo::bear_traps},
                  {"stand in traps", qa::standing_in, qo::bear_traps},
                  {"put petroglyph on first map", qa::putting_on, qo::petroglyph, qo::first_map},
                  {"throw snowball at drone", qa::throwing_at, qo::snowball, qo::drone, qo::desert},
                  {"pet hawk", qa::petting, qo::hawk},
                  {"turn pump", qa::turning, qo::pump, 0, qo::cave},
                  {"ride bicycle", qa::riding, qo::bicycle},
                  {"x gnawed tree", qa::examining, qo::gnawed_tree, 0, qo::river},
                  {"hit tree with beaver", qa::hitting_with, qo::gnawed_tree, qo::brackwater_beaver},
                  {"x pie", qa::examining, qo::freshly_baked_pie, 0, qo::meadow},
                  {"x lake", qa::examining, qo::lake, 0, qo::lakeshore},
                  {"x trash can", qa::examining, qo::trash_can, 0, qo::forest},
                  {"x outhouse", qa::examining, qo::outhouse},
                  {"x tvs", qa::examining, qo::bank_of_tvs, 0, qo::cabin},
                  {"set weather machine to rain", qa::setting_to, qo::weather_machine, 0, qo::workstation},
              });
}

// Choosing among things that share a word. Taking prefers what is not yet carried
// (60 against 40 by place, and the does-the-player-mean rules make the carried one
// very unlikely: 0 against 2000); dropping and examining prefer what is carried;
// taking off prefers what is worn, very likely (4000 against 2000).
TEST_F(ParsedCommands, TheLikeliestOfThingsSharingAWordIsChosen) {
    // Two things answer to "can": the carried oil canister and the paint moved to the parking lot.
    // The ghillie suit is also carried and is then made worn for the TAKE OFF row.
    carry({qo::oil_canister, qo::unicorn, qo::ghillie_suit});
    qv_move(p, qo::black_spray_paint, qo::parking_lot);
    set(qo::ghillie_suit, qv_prop::worn);
    // Taking goes to the paint on the ground, dropping and examining go to the carried canister,
    // and taking off goes to the worn suit.
    run_cases(*this, {
                         {"take can", qa::taking, qo::black_spray_paint},
                         {"drop can", qa::dropping, qo::oil_canister},
                         {"x can", qa::examining, qo::oil_canister},
                         {"take off costume", qa::taking_off, qo::ghillie_suit},
                     });
    // Parsed again so that the match tables hold the two cans' scores from this parse.
    const result r = parse("take can");
    // Asserted, since the loop below reads exactly two entries.
    ASSERT_EQ(var(qv_var::match_count), 2) << r.text;
    int32_t carried = 0, lying = 0;
    for (int32_t i = 0; i < 2; ++i) {
        // match_objects and match_points run in parallel: entry i of one scores entry i of the
        // other.
        const int32_t points = qv_read_word(p, qv_addr::match_points, i);
        (qv_read_word(p, qv_addr::match_objects, i) == qo::oil_canister ? carried : lying) = points;
    }
    // The canister scores 40 by place and 0 from the rules, the paint 60 and 2000, so the paint
    // leads by 2000 + 60 - 40 = 2020.
    EXPECT_EQ(lying - carried, 2000 + 60 - 40);

    // Things that cannot be told apart: the best placed is taken without a question
    // and without a note of the choice.
    qv_move(p, qo::second_webcam, qo::parking_lot);
    // The second and third webcams lie in the parking lot and the fourth is carried; examining
    // prefers the carried one.
    qv_move(p, qo::third_webcam, qo::parking_lot);
    qv_move(p, qo::fourth_webcam, qo::yourself);
    const result same = parse("x webcam");
    EXPECT_EQ(same.action, qa::examining);
    EXPECT_EQ(same.noun, qo::fourth_webcam);
    EXPECT_EQ(same.text.find("(the webcam)"), std::string::npos) << same.text;
}

// The keyboard asked for an answer by id, outside the main parse: an UNDO typed there
// undoes, and the keyboard reads on in the restored state, as at the prompt. (The
// restored state has the script at its start again: the second UNDO finds nothing
// left to undo.)
TEST_F(ParsedCommands, UndoTypedAtAnAnswerReadOutsideTheMainParseReadsOn) {
    // Marks the story as past its first command, with one turn counted and undo_state at 2, before
    // the snapshot captures that state.
    set_var(qv_var::before_first_command, 0);
    set_var(qv_var::turn_sequence_count, 1);
    set_var(qv_var::undo_state, 2);
    // The keyboard reads UNDO first, then LOOK.
    feed("undo/look");
    // The snapshot is taken after the feed, so restoring it also rewinds the script to UNDO; the
    // second UNDO then finds nothing to undo before LOOK is read.
    qv_save_snapshot(p);
    int32_t words = -1;
    // Keyboard fills the reply line and word buffers and returns the number of words it parsed.
    const qv_captured_run r = run([&] { words = qv_fn_Keyboard(p, qv_addr::reply_line, qv_addr::reply_words); });
    ASSERT_EQ(r.exit_code, -1) << r.output;
    // Only LOOK is returned; both UNDO lines were handled inside the keyboard.
    EXPECT_EQ(words, 1);
    // Entry 1 of the reply words holds the dictionary word read, here LOOK.
    EXPECT_EQ(qv_read_word(p, qv_addr::reply_words, 1), qv_word::look);
    const std::string text = qv_take_story_text();
    // Both messages appear: the first UNDO restored the snapshot, and the second found no undo
    // left.
    EXPECT_NE(text.find("[Previous turn undone.]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Undo\" capacity exhausted. Sorry!"), std::string::npos) << text;
}
