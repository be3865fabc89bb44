/*
 * Tests for the clock, timed events, the printing and parsing of times of day, and the scene
 * machinery. Each test builds a qv_test_process, runs routines inside qv_run_captured, and then
 * reads variables and the memory tables the routines keep: the timed event rules and times, and
 * the scene status and history words. Run-time problems raised while problems are suspended land
 * in a memory record instead of the story text. The take_problem helper reads that record and
 * resets it, so a test can learn which problem one call raised. Tests call it once to discard any
 * earlier problem and once more after the call under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "qv_rulebooks.h"
#include "runtime/memory.h"
#include "test_support.h"

namespace {

// The number of the run-time problem recorded while showing was suspended, and a
// clean record again.
int32_t take_problem(qv_process* proc) {
    // Word 0 of the record holds the number of the last problem raised.
    const int32_t n = qv_read_word(proc, qv_addr::run_time_problem_record, 0);
    // Clearing and then suspending again leaves the record empty and problems still unshown, ready
    // for the next call.
    qv_fn_ClearRTP(proc);
    qv_fn_SuspendRTP(proc);
    return n;
}

}  // namespace

TEST(TimeOfDay, TheClockAdvancesByItsRate) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        // A negative rate means one minute for every that many turns, so -3 sets a countdown of 3.
        qv_fn_SetTime(p, 600, -3);
        EXPECT_EQ(var(p, qv_var::time_step_countdown), 3);
        const int32_t turns = var(p, qv_var::turn_count);
        // With the countdown at 3, the clock stays put for two advances and moves a minute on the
        // third, giving 600, 600, 601, 601, 601, 602.
        for (int32_t expected : {600, 600, 601, 601, 601, 602}) {
            qv_fn_ADVANCE_TIME_R(p);
            EXPECT_EQ(var(p, qv_var::time_of_day), expected);
        }
        // Each advance counts a turn, including those that leave the clock unchanged.
        EXPECT_EQ(var(p, qv_var::turn_count), turns + 6);
        qv_fn_SetTime(p, 1439, 1);
        EXPECT_EQ(var(p, qv_var::time_step_countdown), 0);
        // With a rate of 1, 1439 wraps to 0 rather than reaching 1440.
        qv_fn_ADVANCE_TIME_R(p);
        EXPECT_EQ(var(p, qv_var::time_of_day), 0);
        qv_fn_SetTime(p, -1, 1);
        // A time of -1 stays at -1 when time advances.
        qv_fn_ADVANCE_TIME_R(p);
        EXPECT_EQ(var(p, qv_var::time_of_day), -1);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(TimeOfDay, TimedEventsFireWhenDueAndFreeTheirSlot) {
    qv_test_process p;
    qv_capture_story_text(p);
    // The advance time rule serves as the event: it counts a turn when it fires.
    const int32_t event = qv_id_ADVANCE_TIME_R;
    auto turns = [&] { return var(p, qv_var::turn_count); };
    qv_write_variable(p, qv_var::paragraph_printed, 0);
    auto run = qv_run_captured(p, [&] {
        qv_write_variable(p, qv_var::time_rate, 0);
        struct Case {
            int32_t at, now;
            bool fires;
        };
        // An event is due from its time until 29 minutes later: 600 fires at 600 and 629 but not
        // at 599 or 630, and 1430 still fires at 0 because the window wraps past midnight (1430 +
        // 29 = 1459, which is 19 past midnight).
        for (const Case& c : {Case{600, 599, false}, Case{600, 600, true}, Case{600, 629, true}, Case{600, 630, false},
                              Case{1430, 0, true}}) {
            // Slot 1 is emptied before each case so that SetTimedEvent puts the event there
            // afresh.
            qv_write_word(p, qv_addr::timed_event_rules, 1, 0);
            qv_fn_SetTimedEvent(p, event, c.at, 1);
            qv_write_variable(p, qv_var::time_of_day, c.now);
            const int32_t before = turns();
            qv_fn_TIMED_EVENTS_R(p);
            EXPECT_EQ(turns() - before, c.fires ? 1 : 0) << c.at << " " << c.now;
            // A fired event empties its slot, while one that is not yet due keeps its rule id.
            EXPECT_EQ(qv_read_word(p, qv_addr::timed_event_rules, 1), c.fires ? 0 : event);
        }
        // After three turns: fires in the third pass.
        qv_write_word(p, qv_addr::timed_event_rules, 1, 0);
        // A last argument of 0 counts the 3 in turns rather than as a time of day, so the event
        // fires on the third pass.
        qv_fn_SetTimedEvent(p, event, 3, 0);
        const int32_t before = turns();
        qv_fn_TIMED_EVENTS_R(p);
        qv_fn_TIMED_EVENTS_R(p);
        EXPECT_EQ(turns(), before);
        qv_fn_TIMED_EVENTS_R(p);
        EXPECT_EQ(turns(), before + 1);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_take_story_text(), "");
}

TEST(TimeOfDay, ATimedEventIsMovedNotDoubledAndTheTableCanFill) {
    qv_test_process p;
    qv_capture_story_text(p);
    auto run = qv_run_captured(p, [&] {
        EXPECT_EQ(qv_fn_SetTimedEvent(p, qv_id_ADVANCE_TIME_R, 5, 0), 1);
        // Setting the same rule again moves its entry: slot 1 takes the new time 600 and slot 2
        // stays empty.
        EXPECT_EQ(qv_fn_SetTimedEvent(p, qv_id_ADVANCE_TIME_R, 600, 1), 1);
        EXPECT_EQ(qv_read_word(p, qv_addr::timed_event_rules, 1), qv_id_ADVANCE_TIME_R);
        EXPECT_EQ(qv_read_word(p, qv_addr::timed_event_rules, 2), 0);
        EXPECT_EQ(qv_read_word(p, qv_addr::timed_event_times, 1), 600);
        EXPECT_EQ(qv_fn_SetTimedEvent(p, qv_id_FINAL_CODE_STARTUP_R, 2, 0), 1);
        // A turn-count event stores its count negated, so 2 turns read -2 and stay apart from
        // times of day.
        EXPECT_EQ(qv_read_word(p, qv_addr::timed_event_times, 2), -2);
        EXPECT_EQ(qv_take_story_text(), "");
        // With slots 1 and 2 taken, a third rule finds no room; the call still returns 1, and the
        // message about too many timed events is checked once the run is over.
        EXPECT_EQ(qv_fn_SetTimedEvent(p, qv_id_SEED_RANDOM_NUMBER_GENERATOR_R, 2, 0), 1);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_NE(qv_take_story_text().find("Too many timed events are going on at once."), std::string::npos);
}

TEST(TimeOfDay, TimesPrintInDigits) {
    // PrintTimeOfDay prints -1 as "<no time>", 0 as midnight "12:00 am", 720 as noon "12:00 pm",
    // and 725 as "12:05 pm".
    const std::pair<int32_t, const char*> cases[] = {{-1, "<no time>"}, {0, "12:00 am"},   {540, "9:00 am"},
                                                     {725, "12:05 pm"}, {720, "12:00 pm"}, {1439, "11:59 pm"}};
    qv_test_process p;
    qv_capture_story_text(p);
    for (const auto& [time, text] : cases) {
        auto run = qv_run_captured(p, [&, t = time] { EXPECT_EQ(qv_fn_PrintTimeOfDay(p, t), 1); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(qv_take_story_text(), text);
    }
}

TEST(TimeOfDay, HoursMinutesAndAWordMakeATime) {
    struct Case {
        int32_t h, m, word, time;
    };
    // Minutes count from midnight: 9 pm is 21 × 60 = 1260; 12:30 with no word or pm is 750, and
    // with am is 30; 17:45 with no word is 1065; hour 24 or minute 60 gives -1.
    const Case cases[] = {{9, 0, qv_word::pm, 1260},
                          {12, 30, 0, 750},
                          {12, 30, qv_word::am, 30},
                          {12, 30, qv_word::pm, 750},
                          {17, 45, 0, 1065},
                          {24, 0, 0, -1},
                          {0, 60, 0, -1},
                          {9, 5, qv_word::am, 545}};
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        for (const Case& c : cases) EXPECT_EQ(qv_fn_HoursMinsWordToTime(p, c.h, c.m, c.word), c.time) << c.h;
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(Scenes, EntireGameBeginsAtTheFirstChangeAndEndsWithTheStory) {
    qv_test_process p;
    qv_capture_story_text(p);
    // The when scene begins rulebook's rule is not the subject here.
    qv_write_word(p, qv_addr::rulebook_routines, qv_rulebook::when_scene_begins, qv_id_EMPTY_RULEBOOK);
    // With scene tracing on, each scene change prints a bracketed line that the story text checks
    // pick up.
    qv_write_variable(p, qv_var::scene_tracing, 1);
    qv_write_variable(p, qv_var::time_of_day, 540);
    auto run = qv_run_captured(p, [&] {
        qv_initialiser(p);
        EXPECT_EQ(qv_fn_scene_is_happening(p, 1), 0);
        // At the first change of scenes, Entire Game (scene 1) begins, so the machinery returns 1.
        EXPECT_EQ(qv_fn_SCENE_CHANGE_MACHINERY_R(p), 1);
        EXPECT_EQ(qv_take_story_text(), "[Scene 'Entire Game' begins]\n");
        EXPECT_EQ(qv_fn_scene_is_happening(p, 1), 1);
        // A second detection with nothing changed returns 0 and prints nothing.
        EXPECT_EQ(qv_fn_DetectSceneChange(p), 0);
        EXPECT_EQ(qv_take_story_text(), "");

        qv_write_variable(p, qv_var::time_of_day, 545);
        // Selector 1 gives the minutes since the scene began, here 545 − 540 = 5, and selector 2
        // gives its start time, 540.
        EXPECT_EQ(qv_fn_SceneUtility(p, 1, 1), 5);
        EXPECT_EQ(qv_fn_SceneUtility(p, 1, 2), 540);
        qv_fn_ShowSceneStatus(p);
        EXPECT_EQ(qv_take_story_text(), "Scene 'Entire Game' playing (for 5 mins now)\n");
        take_problem(p);
        // Selector 3 asked of a scene that has not ended raises problem 56, yet the call still
        // returns 1.
        EXPECT_EQ(qv_fn_SceneUtility(p, 1, 3), 1);
        EXPECT_EQ(take_problem(p), 56);

        qv_fn_scene_now_not_recurring(p, 1);  // not recurring: once ended, it stays ended
        // An ending_state of 3 makes the next detection end Entire Game at 600.
        qv_write_variable(p, qv_var::ending_state, 3);
        qv_write_variable(p, qv_var::time_of_day, 600);
        EXPECT_EQ(qv_fn_DetectSceneChange(p), 0);
        EXPECT_EQ(qv_take_story_text(), "[Scene 'Entire Game' ends]\n");
        EXPECT_EQ(qv_read_word(p, qv_addr::scene_status, 0), 2);
        EXPECT_EQ(qv_read_word(p, qv_addr::scene_history, 0), 3);
        // Once the scene has ended, selector 4 gives its end time, 600.
        EXPECT_EQ(qv_fn_SceneUtility(p, 1, 4), 600);
        qv_fn_print_entire_game_scene_status(p);
        EXPECT_EQ(qv_take_story_text(), "Scene 'Entire Game' ended\n");
        // An ended scene is not happening: the test routine is not asked.
        EXPECT_EQ(qv_fn_DuringSceneMatching(p, qv_id_Banner), 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(Scenes, NamesQueriesAndAdjectives) {
    qv_test_process p;
    qv_capture_story_text(p);
    auto run = qv_run_captured(p, [&] {
        qv_initialiser(p);
        qv_fn_PrintSceneName(p, 1);
        qv_fn_PrintSceneName(p, 2);
        // Scene 2 does not exist in this image; both names are printed with nothing between them.
        EXPECT_EQ(qv_take_story_text(), "Entire Game<illegal scene>");
        // Scene 0 and negative scene numbers give 0 for any selector.
        EXPECT_EQ(qv_fn_SceneUtility(p, 0, 1), 0);
        EXPECT_EQ(qv_fn_SceneUtility(p, -4, 3), 0);
        qv_fn_ShowSceneStatus(p);
        EXPECT_EQ(qv_take_story_text(), "");
        EXPECT_EQ(qv_fn_DuringSceneMatching(p, qv_id_Banner), 0);

        // Recurring and non-recurring always disagree for a scene, whichever state it starts in.
        EXPECT_EQ(qv_fn_scene_is_non_recurring(p, 1), qv_fn_scene_is_recurring(p, 1) == 0 ? 1 : 0);
        EXPECT_EQ(qv_fn_scene_now_recurring(p, 1), 1);
        EXPECT_EQ(qv_fn_scene_is_recurring(p, 1), 1);
        EXPECT_EQ(qv_fn_scene_now_not_recurring(p, 1), 1);
        EXPECT_EQ(qv_fn_scene_is_non_recurring(p, 1), 1);
        EXPECT_EQ(qv_take_story_text(), "");
        take_problem(p);
        // Scene 2 does not exist, so the write is refused with problem 11, although the call still
        // returns 1.
        EXPECT_EQ(qv_fn_scene_now_recurring(p, 2), 1);
        EXPECT_EQ(take_problem(p), 11);
        EXPECT_EQ(qv_fn_scene_is_recurring(p, 1), 0);  // unchanged by the refused write
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}
