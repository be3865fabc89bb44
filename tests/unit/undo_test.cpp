#include <gtest/gtest.h>

#include <vector>

#include "runtime/memory.h"
#include "runtime/undo.h"
#include "test_support.h"

namespace {

constexpr int32_t kLastWord = QV_MEMORY_SIZE - 4;  // of the image
constexpr int32_t kLastVariable = QV_VARIABLE_COUNT - 1;

// Puts the mark m into every part of the live state that a snapshot copies, and
// into the random-number fields, which it does not.
void mark(qv_process* proc, int32_t m) {
    qv_state& s = proc->state;
    qv_write_word(proc, kLastWord, 0, m);
    qv_write_byte(proc, 0, m);
    s.stack_pointer = 0;
    for (int32_t i = 0; i < 3; ++i) qv_push(proc, m + i);
    s.scratch[0] = m;
    s.scratch[QV_SCRATCH_WORDS - 1] = -m;
    s.object_parent[44] = m;
    s.object_child[QV_LAST_OBJECT_ID] = m;
    s.object_sibling[1] = m;
    qv_write_variable(proc, kLastVariable, m);
    s.current_output_stream = m;
    s.rng_seed = uint32_t(m);
    s.rng_sequence_length = m;
    s.rng_sequence_position = m;
}

// The mark held by the copied parts; -1 when they disagree.
int32_t copied_mark(qv_process* proc) {
    const qv_state& s = proc->state;
    const int32_t m = qv_read_word(proc, kLastWord, 0);
    const bool same = qv_read_byte(proc, 0) == (m & 0xFF) && s.stack_pointer == 3 && s.stack[0] == m &&
                      s.stack[2] == m + 2 && s.scratch[0] == m && s.scratch[QV_SCRATCH_WORDS - 1] == -m &&
                      s.object_parent[44] == m && s.object_child[QV_LAST_OBJECT_ID] == m && s.object_sibling[1] == m &&
                      qv_read_variable(proc, kLastVariable) == m && s.current_output_stream == m &&
                      s.himem == QV_MEMORY_SIZE;
    return same ? m : -1;
}

}  // namespace

TEST(Undo, RestoreBringsBackTheCopiedPartsOnly) {
    qv_test_process p;
    mark(p, 10);
    EXPECT_EQ(qv_save_snapshot(p), 1);
    EXPECT_EQ(p->snapshots[0].saved_state.rng_seed, 1u);  // a snapshot holds no generator state
    mark(p, 20);
    EXPECT_EQ(qv_restore_snapshot(p), 0);
    EXPECT_EQ(copied_mark(p), 10);
    EXPECT_EQ(p->state.rng_seed, 20u);
    EXPECT_EQ(p->state.rng_sequence_length, 20);
    EXPECT_EQ(p->state.rng_sequence_position, 20);
    EXPECT_EQ(p->snapshot_position, 0);
    EXPECT_EQ(p->snapshots[0].valid, 0);

    // The snapshot owns its copy: changing the live state after a save leaves it alone.
    mark(p, 30);
    qv_save_snapshot(p);
    qv_write_word(p, kLastWord, 0, 31);
    p->state.object_parent[44] = 31;
    qv_restore_snapshot(p);
    EXPECT_EQ(copied_mark(p), 30);
}

TEST(Undo, TheRingHoldsTheTenNewestSaves) {
    qv_test_process p;
    for (int32_t m = 1; m <= 11; ++m) {
        mark(p, m);
        EXPECT_EQ(qv_save_snapshot(p), m % 10);
    }
    for (int32_t m = 11; m >= 2; --m) {
        ASSERT_EQ(qv_has_snapshot(p), 1);
        qv_restore_snapshot(p);
        EXPECT_EQ(copied_mark(p), m);
    }
    EXPECT_EQ(qv_has_snapshot(p), 0);
    auto run = qv_run_captured(p, [&] { qv_restore_snapshot(p); });
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "Restore impossible\n");
}

TEST(Undo, ARestoreFreesItsSlotForTheNextSave) {
    qv_test_process p;
    mark(p, 1);  // A
    qv_save_snapshot(p);
    mark(p, 2);  // B
    qv_save_snapshot(p);
    qv_restore_snapshot(p);
    mark(p, 3);  // C
    qv_save_snapshot(p);
    mark(p, 4);
    qv_restore_snapshot(p);
    EXPECT_EQ(copied_mark(p), 3);
    qv_restore_snapshot(p);
    EXPECT_EQ(copied_mark(p), 1);
    EXPECT_EQ(qv_has_snapshot(p), 0);
}

TEST(Undo, Instructions) {
    qv_test_process p;
    int32_t result = 7;
    qv_opcode_hasundo(p, &result);
    EXPECT_EQ(result, 0);

    // Restoring from an empty ring reports 1 and changes nothing.
    mark(p, 5);
    auto run = qv_run_captured(p, [&] { qv_opcode_restoreundo(p, &result); });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(copied_mark(p), 5);
    EXPECT_EQ(p->snapshot_position, 0);

    // Discarding from an empty ring only moves the position back.
    qv_opcode_discardundo(p);
    EXPECT_EQ(p->snapshot_position, 9);

    result = 7;
    qv_opcode_saveundo(p, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(p->snapshot_position, 0);
    qv_opcode_hasundo(p, &result);
    EXPECT_EQ(result, 1);
    qv_opcode_discardundo(p);
    qv_opcode_hasundo(p, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(p->snapshot_position, 9);

    qv_opcode_saveundo(p, nullptr);
    qv_opcode_hasundo(p, nullptr);
    mark(p, 6);
    // A restore copies the snapshot back, stores 0, then reports the undo to the player
    // through the story's DealWithUndo (which may stop in a routine of its own that is
    // not written yet).
    run = qv_run_captured(p, [&] { qv_opcode_restoreundo(p, &result); });
    EXPECT_EQ(run.output.find("routine DealWithUndo "), std::string::npos) << run.output;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(copied_mark(p), 5);
    EXPECT_EQ(qv_has_snapshot(p), 0);
}

// The ring keeps the newest image whole and the older ones as changed chunks: every
// image must come back byte for byte, through a wrap of the ring, a discard, a save
// after a restore, and changes in the last (short) chunk of the image.
TEST(Undo, EveryImageOfTheRingComesBackByteForByte) {
    qv_test_process p;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    auto scribble = [&](int32_t writes) {
        for (int32_t i = 0; i < writes; ++i)
            qv_write_byte(p, int32_t(next() % uint32_t(QV_MEMORY_SIZE)), int32_t(next() & 0xFF));
        qv_write_byte(p, QV_MEMORY_SIZE - 1, int32_t(next() & 0xFF));
    };
    auto image = [&] { return std::vector<uint8_t>(p->state.memory, p->state.memory + QV_MEMORY_SIZE); };

    std::vector<std::vector<uint8_t>> saved;
    for (int32_t round = 0; round < 14; ++round) {  // four more saves than the ring holds
        scribble(round * 37);
        saved.push_back(image());
        qv_save_snapshot(p);
    }
    scribble(500);
    for (int32_t k = 13; k >= 11; --k) {
        qv_restore_snapshot(p);
        ASSERT_EQ(image(), saved[size_t(k)]) << "snapshot " << k;
    }
    qv_destroy_latest_snapshot(p);  // forgets snapshot 10
    scribble(50);
    saved[10] = image();  // a save after the discard takes its place
    qv_save_snapshot(p);
    scribble(50);
    for (int32_t k = 10; k >= 4; --k) {
        qv_restore_snapshot(p);
        ASSERT_EQ(image(), saved[size_t(k)]) << "snapshot " << k;
    }
    EXPECT_EQ(qv_has_snapshot(p), 0);
}
