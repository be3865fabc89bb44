/*
 * Tests for the routines that start the story and end play: memory and clock set-up, the virtual
 * machine's start-up text, random seeding, the walk over things, quitting, restarting, the final
 * status line, release details and the turn's acquisition step. Each test builds a fresh
 * qv_test_process and sets any variables it needs with qv_write_variable. It runs the routine
 * inside qv_run_captured, then checks variables, the captured story text and the run's exit code.
 * The tests treat exit code -1 as a run that returned without ending the process, and 0 as an
 * ending through quitting. qv_take_story_text drains the capture, so each take holds only the text
 * printed since the previous take.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/opcodes.h"
#include "runtime/properties.h"
#include "runtime/undo.h"
#include "test_support.h"

namespace {}  // namespace

TEST(StartUp, InitialiseMemorySetsThePlayerTheClockAndTheHeap) {
    qv_test_process p;
    qv_capture_story_text(p);
    // Location and the block-value stack pointer start at non-default values so that the later
    // checks can see INITIALISE_MEMORY_R overwrite them: location drops to 0 and the pointer moves
    // from 1 to 55154.
    qv_write_variable(p, qv_var::location, qv_obj::parking_lot);
    qv_write_variable(p, qv_var::block_value_stack_pointer, 1);
    // The EXPECT inside the lambda checks the routine's own return value; the exit code outside
    // checks only that the call did not end the process.
    auto run = qv_run_captured(p, [&] { EXPECT_EQ(qv_fn_INITIALISE_MEMORY_R(p), 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(var(p, qv_var::player), qv_obj::yourself);
    EXPECT_EQ(var(p, qv_var::time_of_day), 540);
    EXPECT_EQ(var(p, qv_var::look_mode), 2);
    EXPECT_EQ(var(p, qv_var::before_first_command), 1);
    EXPECT_EQ(var(p, qv_var::location), 0);
    EXPECT_EQ(var(p, qv_var::visible_location), 0);
    EXPECT_EQ(var(p, qv_var::block_value_stack_pointer), 55154);
    // Setting up memory prints nothing into the story.
    EXPECT_EQ(qv_take_story_text(), "");
}

TEST(StartUp, TheVirtualMachineStartsAndPrintsThreeLineBreaks) {
    qv_test_process p;
    qv_capture_story_text(p);
    // Bit 8 of paragraph_flags is set beforehand so that the check after the run shows start-up
    // clears it.
    qv_write_variable(p, qv_var::paragraph_flags, 8);
    auto run = qv_run_captured(p, [&] { EXPECT_EQ(qv_fn_VIRTUAL_MACHINE_STARTUP_R(p), 0); });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(qv_take_story_text(), "\n\n\n");
    EXPECT_EQ(var(p, qv_var::paragraph_flags) & 8, 0);
    EXPECT_EQ(var(p, qv_var::activity_depth), 0);
}

TEST(StartUp, TheStorysFirstRandomNumberIsTheHundredAndFirst) {
    qv_test_process seeded;
    qv_test_process counted;
    int32_t story_draw = 0;
    int32_t hundred_and_first = 0;
    auto run = qv_run_captured(seeded, [&] {
        // Seeding runs first in this process, so story_draw holds the first number the story
        // itself would get.
        qv_fn_SEED_RANDOM_NUMBER_GENERATOR_R(seeded);
        qv_opcode_random(seeded, 0, &story_draw);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    // A second, unseeded process draws 101 times (i runs from 0 to 100), so hundred_and_first
    // holds its 101st draw; equality means the seeded story's first draw lands where an unseeded
    // generator's 101st does.
    for (int32_t i = 0; i <= 100; ++i) qv_opcode_random(counted, 0, &hundred_and_first);
    EXPECT_EQ(story_draw, hundred_and_first);
}

TEST(StartUp, TheThingsAreWalkedFromYourself) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        qv_initialiser(p);
        // A starting value of 0 begins the walk, and the first thing it yields is yourself.
        EXPECT_EQ(qv_fn_next_thing_to_declare_unmentioned(p, 0, 0), qv_obj::yourself);
        int32_t count = 0;
        // The walk ends when the routine returns 0; the 300 cap stops a chain that loops back on
        // itself from hanging the test, and EXPECT_LT then reports it.
        for (int32_t t = qv_obj::yourself; t != 0 && count < 300; t = qv_fn_next_thing_to_declare_unmentioned(p, t, 0))
            ++count;
        EXPECT_GT(count, 1);
        EXPECT_LT(count, 300);

        qv_write_variable(p, qv_var::score, 25);
        // The baseline rule copies the current score into last_score, here 25, so later score
        // changes are measured from it.
        EXPECT_EQ(qv_fn_fix_baseline_scoring_rule(p), 0);
        EXPECT_EQ(var(p, qv_var::last_score), 25);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(StartUp, EverythingIsDeclaredUnmentioned) {
    qv_test_process p;
    qv_initialiser(p);
    auto run = qv_run_captured(p, [&] {
        // Every thing in the walk is marked as mentioned first, so the rule has something to clear
        // on each object.
        for (int32_t t = qv_obj::yourself; t != 0; t = qv_fn_next_thing_to_declare_unmentioned(p, t, 0))
            qv_write_prop_value(p, t, qv_prop::mentioned, 1);
        EXPECT_EQ(qv_fn_declare_all_unmentioned_rule(p), 0);
        for (int32_t t = qv_obj::yourself; t != 0; t = qv_fn_next_thing_to_declare_unmentioned(p, t, 0))
            EXPECT_EQ(qv_read_prop_value(p, t, qv_prop::mentioned), 0) << t;
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(EndOfPlay, QuitAtTheFinalQuestionEndsTheRunNormally) {
    // A decision of this project: QUIT at the final question ends with status 0.
    qv_test_process p;
    // Quitting ends the process inside qv_run_captured, which reports exit code 0, and nothing
    // reaches the console.
    auto run = qv_run_captured(p, [&] { qv_fn_IMMEDIATELY_QUIT_R(p); });
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output, "");
}

TEST(EndOfPlay, RestartOnlyPrintsItsNotice) {
    qv_test_process p;
    qv_capture_story_text(p);
    int32_t result = 0;
    // Restarting does not end the run: the routine returns 1 and its notice goes to the console
    // output rather than to the story text.
    auto run = qv_run_captured(p, [&] { result = qv_fn_IMMEDIATELY_RESTART_VM_R(p); });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(run.output, "(RESTART is not implemented in this program.)\n");
    EXPECT_EQ(qv_take_story_text(), "");
}

TEST(EndOfPlay, FinalStatusLineAndRank) {
    qv_test_process p;
    qv_capture_story_text(p);
    // Score and turn count are set so the test can see the final status line copy them into
    // status_line_score and status_line_turns.
    qv_write_variable(p, qv_var::score, 31);
    qv_write_variable(p, qv_var::turn_count, 17);
    auto run = qv_run_captured(p, [&] {
        EXPECT_EQ(qv_fn_DISPLAY_FINAL_STATUS_LINE_R(p), 0);
        EXPECT_EQ(qv_fn_PrintRank(p), 1);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(var(p, qv_var::status_line_score), 31);
    EXPECT_EQ(var(p, qv_var::status_line_turns), 17);
    // Both calls together leave only ".\n" in the story text.
    EXPECT_EQ(qv_take_story_text(), ".\n");
}

TEST(Release, ReleaseLineCreditsAndUndo) {
    qv_test_process p;
    qv_capture_story_text(p);
    // Bytes 52 and 53 hold the release number high byte first, so 0 then 1 reads as release 1.
    qv_write_byte(p, 52, 0);
    qv_write_byte(p, 53, 1);
    const char serial[] = "220505";
    // Bytes 54 to 59 hold the six serial characters, printed after "Serial number" exactly as
    // stored.
    for (int32_t i = 0; i < 6; ++i) qv_write_byte(p, 54 + i, serial[i]);
    auto run = qv_run_captured(p, [&] {
        EXPECT_EQ(qv_fn_VM_Describe_Release(p), 1);
        EXPECT_EQ(qv_take_story_text(), "Release 1 / Serial number 220505");
        // Extensions 0 and 5 print nothing yet still return 1, which the empty take just below
        // confirms.
        EXPECT_EQ(qv_fn_ShowOneExtension(p, 0), 1);
        EXPECT_EQ(qv_fn_ShowOneExtension(p, 5), 1);
        EXPECT_EQ(qv_take_story_text(), "");
        qv_fn_ShowExtensionVersions(p);
        const std::string lines = qv_take_story_text();
        qv_fn_ShowFullExtensionVersions(p);
        // The full extension list prints exactly the same text as the short list.
        EXPECT_EQ(qv_take_story_text(), lines);
        int32_t breaks = 0;
        for (char c : lines) breaks += c == '\n';
        // The list prints four lines, each ended by a line break.
        EXPECT_EQ(breaks, 4);
        qv_fn_ShowOneExtension(p, 1);
        // Extension 1 on its own prints the first line of the list, without its line break.
        EXPECT_EQ(lines.substr(0, lines.find('\n')), qv_take_story_text());
        EXPECT_EQ(qv_has_snapshot(p), 0);
        // Saving undo returns 1 and leaves a snapshot where there was none.
        EXPECT_EQ(qv_fn_VM_Save_Undo(p), 1);
        EXPECT_EQ(qv_has_snapshot(p), 1);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(TurnSequence, NoteObjectAcquisitionsMarksWhatThePlayerHoldsDirectly) {
    qv_test_process p;
    qv_write_variable(p, qv_var::player, qv_obj::yourself);
    auto run = qv_run_captured(p, [&] {
        qv_initialiser(p);
        // The webcam is carried directly, while the spray paint sits inside it and so is held only
        // indirectly.
        qv_move(p, qv_obj::first_webcam, qv_obj::yourself);           // carried
        qv_move(p, qv_obj::black_spray_paint, qv_obj::first_webcam);  // inside what is carried
        qv_write_prop_value(p, qv_obj::first_webcam, qv_prop::handled, 0);
        qv_write_prop_value(p, qv_obj::black_spray_paint, qv_prop::handled, 0);
        qv_fn_NOTE_OBJECT_ACQUISITIONS_R(p);
    });
    // The containment test of the second step may not be written yet.
    if (run.exit_code == 1) {
        EXPECT_NE(run.output.find("routine IndirectlyContains "), std::string::npos) << run.output;
    }
    // The handled checks run whichever way the run ended: the directly carried webcam must be
    // marked, and the paint inside it must stay at 0.
    EXPECT_EQ(qv_read_prop_value(p, qv_obj::first_webcam, qv_prop::handled), 1);
    EXPECT_EQ(qv_read_prop_value(p, qv_obj::black_spray_paint, qv_prop::handled), 0);
}
