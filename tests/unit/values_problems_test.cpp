/*
 * Checks the run-time problem reporter: the exact text of each problem, and the record array at
 * qv_addr::run_time_problem_record that decides whether a problem is printed. It also covers how
 * library errors, kind checks and fatal memory errors feed into it. Word 0 of the record is -1
 * after ClearRTP, -2 once a problem has been printed, and holds the problem's number while that
 * problem waits unprinted. Suspending holds a problem back until a report after ResumeRTP prints
 * it. Text casts also hold problems back, so they never end up inside the text; RunTimeProblemShow
 * prints such a problem later.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values_fixture.h"

namespace {

constexpr int32_t kRecord = qv_addr::run_time_problem_record;

// Builds the expected report: a newline, the header and message, a newline only when the message
// is not empty, then one more newline; report(6, "") gives "\n*** Run-time problem P6: \n".
std::string report(int32_t n, const std::string& message) {
    return "\n*** Run-time problem P" + std::to_string(n) + ": " + message + (message.empty() ? "" : "\n") + "\n";
}

}  // namespace

TEST(RunTimeProblems, MessagesExactly) {
    struct Case {
        int32_t n, p1, p2;
        std::string message;
    } cases[] = {
        {17, 0, 0, "You can't divide by zero."},
        {49, 0, 0, "Memory allocation proved impossible."},
        {64, 0, 0, "This use of '[text]' is too complicated."},
        {18, -12, 0, "Tried to access property for a value which didn't fit: if this were a number it would be -12."},
        {24, 7, 0, "Attempt to blank out a row from a non-existent table (value 7)."},
        {68, -2, 0, "Attempt to resize list to -2 entries - there must always be 0 or more."},
        {39, 3, 4, "Attempt to say a snippet value which is currently invalid: words 3 to 4."},
        {29, 0, 0, "Attempt to see if a snippet of text matches something which is not a topic."},
        {38, 0, 0, "Attempt to ignore the turn sequence rules."},
        {6, 0, 0, ""},
        {70, 0, 0, "Tried to move nothing to nothing, which would put it inside itself."},
        {71, 0, 0, ""},
    };
    // Each case gets its own process, because only the first problem of a turn is printed;
    // afterwards word 0 of the record is -2.
    for (const Case& c : cases) {
        qv_values_process p;
        qv_fn_RunTimeProblem(p, c.n, c.p1, c.p2);
        EXPECT_EQ(p.screen(), report(c.n, c.message)) << c.n;
        EXPECT_EQ(qv_read_word(p, kRecord, 0), -2);
    }
}

TEST(RunTimeProblems, OnlyTheFirstOfATurnIsReported) {
    qv_values_process p;
    qv_fn_RunTimeProblem(p, 17);
    // Problem 57 is dropped, because word 0 already marks a printed problem.
    qv_fn_RunTimeProblem(p, 57);
    EXPECT_EQ(p.screen(), report(17, "You can't divide by zero."));
    EXPECT_EQ(qv_read_word(p, kRecord, 1), 0);
    // ClearRTP puts word 0 back to -1, so the next problem prints again.
    qv_fn_ClearRTP(p);
    EXPECT_EQ(qv_read_word(p, kRecord, 0), -1);
    p.clear_screen();
    qv_fn_RunTimeProblem(p, 57);
    EXPECT_EQ(p.screen(), report(57, "You can't take the square root of a negative number."));
}

TEST(RunTimeProblems, PositionIsShownForAParagraph) {
    qv_values_process p;
    // The paragraph number 1913 appears in the header and is kept in word 4 of the record.
    qv_fn_ArgumentTypeFailed(p, 1913, 0);
    EXPECT_EQ(p.screen(),
              "\n*** Run-time problem P47 (at paragraph 1913 in the source text): "
              "Phrase applied to an incompatible kind of value.\n\n");
    EXPECT_EQ(qv_read_word(p, kRecord, 4), 1913);
}

TEST(RunTimeProblems, SuspendedProblemsWaitForTheNextChance) {
    qv_values_process p;
    qv_fn_SuspendRTP(p);
    // While suspended, the problem is only recorded: word 0 holds its number, 17, and nothing
    // prints.
    qv_fn_RunTimeProblem(p, 17);
    EXPECT_EQ(p.screen(), "");
    EXPECT_EQ(qv_read_word(p, kRecord, 0), 17);
    qv_fn_ResumeRTP(p);
    // The first report after resuming prints the waiting P17, not the new P57, and a later Show
    // has nothing left to print.
    qv_fn_RunTimeProblem(p, 57);
    EXPECT_EQ(p.screen(), report(17, "You can't divide by zero."));
    p.clear_screen();
    qv_fn_RunTimeProblemShow(p);
    EXPECT_EQ(p.screen(), "");
}

TEST(RunTimeProblems, AProblemWhileCastingIsNotPartOfTheText) {
    qv_values_process p;
    // A text routine that raises problem 33 and prints nothing.
    const int32_t t = qv_put_short_block(p, 600, 35, qv_id_CheckKindReturned);
    EXPECT_EQ(qv_text_contents(p, t), "");
    EXPECT_EQ(p.screen(), "");
    // The problem raised during the cast is held back in word 0 as 33 instead of printing into the
    // text, and word 6 reads 0 once the cast is over; Show then prints it.
    EXPECT_EQ(qv_read_word(p, kRecord, 0), 33);
    EXPECT_EQ(qv_read_word(p, kRecord, 6), 0);
    qv_fn_RunTimeProblemShow(p);
    EXPECT_EQ(p.screen(), report(33, "Attempt to 'decide on nothing'."));
}

TEST(RunTimeProblems, CastingWithoutUnicodeLeavesTheTextEmpty) {
    qv_values_process p;
    // Without Unicode support, the cast cannot build a character text.
    qv_write_variable(p, qv_var::unicode_available, 0);
    const int32_t t = qv_put_short_block(p, 600, 35, qv_id_FlexDebug);
    qv_fn_TEXT_TY_Transmute(p, t);
    // The header becomes 52, as after a normal cast, but the text has no characters, and the cast
    // depth returns to 0 after the failure.
    EXPECT_EQ(qv_read_word(p, t, 0), 52);
    EXPECT_EQ(qv_fn_TEXT_TY_CharacterLength(p, t), 0);
    EXPECT_EQ(p.screen(), report(52, "This interpreter does not support Unicode."));
    EXPECT_EQ(qv_read_variable(p, qv_var::text_cast_depth), 0);
}

TEST(RunTimeProblems, KindChecksOfDecidedValues) {
    qv_values_process p;
    // A decided value of 0 raises P33 and answers 0.
    EXPECT_EQ(qv_fn_CheckKindReturned(p, 0, 2), 0);
    EXPECT_EQ(p.screen(), report(33, "Attempt to 'decide on nothing'."));
    qv_fn_ClearRTP(p);
    p.clear_screen();
    // A routine checked against kind 2 raises P32, but is still returned unchanged.
    EXPECT_EQ(qv_fn_CheckKindReturned(p, qv_id_KeyPause, 2), qv_id_KeyPause);
    EXPECT_EQ(p.screen(), report(32, "Attempt to 'decide on V' where V is the wrong kind of object."));
    qv_fn_ClearRTP(p);
    p.clear_screen();
    EXPECT_EQ(qv_fn_CheckKindReturned(p, qv_id_KeyPause, 4), qv_id_KeyPause);  // a routine is of class Routine
    EXPECT_EQ(p.screen(), "");
}

TEST(RunTimeProblems, LibraryErrors) {
    struct Case {
        int32_t n, a, b;
        std::string line;
    } cases[] = {
        {8, 1, 2, "** Library error 8 (1,2) ** ** Attempt to take random entry from an empty table array **\n"},
        {9, 5, 0, "** Library error 9 (5,0) ** ** 5 is not a valid direction property number **\n"},
        {4, 0, 0,
         "** Library error 4 (0,0) ** ** Too many timers/daemons are active simultaneously. The limit is the library "
         "constant MAX_TIMERS (currently 0) and should be increased **\n"},
        {99, -1, 3, "** Library error 99 (-1,3) ** ** (unexplained) **\n"},
    };
    // While no problem has been printed this turn, every library error is followed by P37. Error
    // 99 has no message and prints "(unexplained)", and error 4 fills in MAX_TIMERS, here 0.
    for (const Case& c : cases) {
        qv_values_process p;
        qv_fn_RunTimeError(p, c.n, c.a, c.b);
        EXPECT_EQ(p.screen(), c.line + report(37, "Low level error."));
    }
    qv_values_process p;
    qv_fn_RunTimeProblem(p, 17);
    p.clear_screen();
    // Once P17 has been printed, a library error prints only its own line and no P37.
    qv_fn_RunTimeError(p, 1, 0, 0);
    EXPECT_EQ(p.screen(), "** Library error 1 (0,0) ** ** preposition not found (this should not occur) **\n");
}

TEST(RunTimeProblems, FatalValueErrorsReportProblem49) {
    qv_values_process p;
    // An allocation of 40000 can't be met, so the run stops with exit code 1 after the heap
    // message and P49; qv_run_captured catches the exit so the test can inspect it.
    const qv_captured_run run = qv_run_captured(p, [&] { qv_fn_FlexAllocate(p, 40000, 0, 0); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(p.screen(), "*** Memory " + qv_literal(qv_text::heap_ran_out) + " ***\n" +
                              report(49, "Memory allocation proved impossible."));
}

TEST(RunTimeProblems, PlainArrayReaders) {
    qv_values_process p;
    qv_write_word(p, 600, 2, 0x01020304);
    // The word reader indexes in 4-byte words, so index 2 from 600 is the word at 608.
    EXPECT_EQ(qv_fn_RT__ChLDW(p, 600, 2), 0x01020304);
    // Bytes are stored high first: byte 3 from 608 is 0x04.
    EXPECT_EQ(qv_fn_RT__ChLDB(p, 608, 3), 4);
    // Reading a byte at the end of memory ends the run with exit code 1.
    const qv_captured_run run = qv_run_captured(p, [&] { qv_fn_RT__ChLDB(p, QV_MEMORY_SIZE, 0); });
    EXPECT_EQ(run.exit_code, 1);
}
