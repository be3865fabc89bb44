#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "image/image.h"
#include "io/console.h"
#include "qv_routines.h"
#include "runtime/embedding.h"
#include "runtime/memory.h"
#include "runtime/undo.h"
#include "test_support.h"
#include "world_fixture.h"

namespace {

// A small host: it keeps the main window's text and plays a short script of its own:
// a command, then QUIT and its confirmation; past the script it answers empty lines.
namespace host {
std::string main_window_text;
int lines_sent = 0;

void receive(int32_t rock, uint16_t ch, const char*) {
    if (rock == 201) main_window_text += char(ch);
}
const char* send(int32_t n) {
    ++lines_sent;
    static const char* const script[] = {"score", "quit", "y"};
    return n >= 0 && n < 3 ? script[n] : "";
}
void style(qv_process*, int32_t, int32_t) {}
void glk(qv_process* proc, int32_t selector, int32_t argc, int32_t* result) {
    qv_default_glk(proc, selector, argc, result);
}
}  // namespace host

}  // namespace

TEST(Embedding, AHostInstallsItsCallbacksAndDrivesARun) {
    qv_test_process p;
    qv_set_process_receiver(p, host::receive, 0);
    qv_set_process_sender(p, host::send);
    qv_set_process_stylist(p, host::style);
    qv_set_process_glk_implementation(p, host::glk);
    EXPECT_EQ(p->receiver, host::receive);
    EXPECT_EQ(p->use_utf8, 0);
    EXPECT_EQ(p->sender, host::send);
    EXPECT_EQ(p->stylist, host::style);
    EXPECT_EQ(p->glk, host::glk);

    // Left over from an earlier run: an undo snapshot, a line count and random
    // numbers drawn in predictable-sequence mode.
    qv_save_snapshot(p);
    p->send_count = 5;
    p->state.rng_seed = 12345;
    p->state.rng_sequence_length = 7;
    p->state.rng_sequence_position = 3;

    // What the first run leaves (the commands it read, their undo snapshots and the
    // random numbers drawn); the second run, started afresh, must leave the same.
    int32_t snapshots = -1, sends = -1, lines = -1;
    uint32_t seed = 0;
    for (int run_number = 1; run_number <= 2; ++run_number) {
        int32_t status = -1;
        const int lines_before = host::lines_sent;
        auto run = qv_run_captured(p, [&] { status = qv_run_process(p); });
        // The story starts up, answers the host's command and ends when the host
        // quits: the run returns through its own exit point with status 0.
        EXPECT_EQ(run.exit_code, -1);
        EXPECT_EQ(status, 0) << run.output;
        EXPECT_EQ(p->exit_code, 0);
        EXPECT_EQ(p->exit_jump, 0);
        EXPECT_EQ(run.output, "");
        // Everything the story printed went to the host's main window.
        EXPECT_EQ(host::main_window_text.substr(0, 3), "\n\n\n");
        EXPECT_NE(host::main_window_text.find("You have so far scored 25 points."), std::string::npos);
        EXPECT_NE(host::main_window_text.find("Are you sure you want to quit?"), std::string::npos);
        host::main_window_text.clear();
        if (run_number == 1) {
            snapshots = p->snapshot_position;
            sends = p->send_count;
            lines = host::lines_sent - lines_before;
            // Nothing of the earlier snapshot and line count is carried over.
            EXPECT_EQ(sends, lines);
            EXPECT_LT(sends, 5);
            // The generator ran from its initial seed, not from the sequence.
            seed = p->state.rng_seed;
            EXPECT_NE(seed, 12345u);
            EXPECT_EQ(p->state.rng_sequence_length, 0);
        }
        EXPECT_EQ(p->state.rng_seed, seed);
        EXPECT_EQ(p->snapshot_position, snapshots);
        EXPECT_EQ(p->send_count, sends);
        EXPECT_EQ(host::lines_sent - lines_before, lines);
        EXPECT_EQ(p->state.himem, QV_MEMORY_SIZE);
        // The callbacks stay installed across runs.
        EXPECT_EQ(p->receiver, host::receive);
        EXPECT_EQ(p->sender, host::send);
        EXPECT_EQ(p->glk, host::glk);
    }
}

TEST(Embedding, BridgesOnTheValueNothing) {
    qv_test_process p;
    qv_push(p, 1);
    qv_push(p, 2);
    auto run = qv_run_captured(p, [&] {
        char* s = qv_read_string(p, 0);
        EXPECT_STREQ(s, "");
        std::free(s);
        int32_t count = -1;
        int32_t* items = qv_read_list(p, 0, &count);
        EXPECT_EQ(items[0], 0);
        EXPECT_EQ(count, 0);
        std::free(items);
        std::free(qv_read_list(p, 0, nullptr));
        const int32_t words[] = {5, 6, 7};
        qv_write_list(p, 0, words, 3);
        qv_write_list(p, 0, nullptr, 3);
        qv_write_string(p, 0, "ab");
        qv_write_string(p, 0, nullptr);
    });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(p->state.stack_pointer, 2);
}

// Trying an action through the bridge runs the story's action machinery to its end:
// a halt anywhere fails the test.
TEST_F(WorldTest, TryBridgeLooksAroundThePlayersRoom) {
    position(qv_obj::parking_lot);
    int32_t result = 0;
    auto run = qv_run_captured(p, [&] {
        // The block-value stack and the heap as the start of play leaves them: the
        // story's name rules keep a text on that stack.
        qv_fn_StackFramingInitialise(p);
        qv_fn_HeapInitialise(p);
        result = qv_try(p, qv_action::looking, 0, 0);
    });
    ASSERT_EQ(run.exit_code, -1) << run.output;
    EXPECT_EQ(result, 1);
    EXPECT_NE(qv_take_story_text(), "");
}

TEST(Embedding, StringBridgesWriteAndReadAText) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        qv_fn_HeapInitialise(p);
        const int32_t text = qv_fn_TEXT_TY_Create(p, 500);
        qv_write_string(p, text, "ab");
        char* s = qv_read_string(p, text);
        EXPECT_STREQ(s, "ab");
        std::free(s);
        int32_t count = -1;
        std::free(qv_read_list(p, text, &count));
        EXPECT_EQ(count, 0);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(Embedding, ListBridgesWriteAndReadAList) {
    qv_test_process p;
    auto run = qv_run_captured(p, [&] {
        qv_fn_HeapInitialise(p);
        qv_write_word(p, 150000, 0, 54);  // list of numbers
        qv_write_word(p, 150000, 1, 1);
        qv_write_word(p, 150000, 2, 35);
        const int32_t list = qv_fn_BlkValueCreate(p, 150000, 0);
        const int32_t words[] = {5, 6, 7};
        qv_write_list(p, list, words, 3);
        int32_t count = -1;
        int32_t* items = qv_read_list(p, list, &count);
        EXPECT_EQ(count, 3);
        EXPECT_EQ(items[0], 5);
        EXPECT_EQ(items[2], 7);
        std::free(items);
        qv_write_list(p, list, nullptr, 1);
        std::free(qv_read_list(p, list, &count));
        EXPECT_EQ(count, 1);
    });
    EXPECT_EQ(run.exit_code, -1) << run.output;
}

TEST(Embedding, TextLiteralsByIdOnly) {
    EXPECT_EQ(qv_text_to_C_string(1072), qv_texts[1072 - QV_FIRST_TEXT_ID]);
    EXPECT_EQ(qv_text_to_C_string(QV_FIRST_TEXT_ID), qv_texts[0]);
    for (int32_t id : {0, QV_LAST_OBJECT_ID, QV_LAST_TEXT_ID + 1, -1})
        EXPECT_EQ(qv_text_to_C_string(id), nullptr) << id;
}
