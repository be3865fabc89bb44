/*
 * Keeps up to ten undo snapshots in a ring, where snapshot_position names the slot the next save
 * fills. Only the newest snapshot's memory image is kept whole, in undo_memory. Each save diffs
 * the live image against it and stores the old bytes of changed chunks as the previous snapshot's
 * delta, so the newest snapshot's delta is always empty. A restore copies undo_memory and the
 * slot's small parts into the live state, then drop_newest replays the previous delta so
 * undo_memory matches the new newest. undo_memory_current is cleared whenever undo_memory matches
 * no valid snapshot, which makes the next save copy the whole image.
 */
#include "runtime/undo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "runtime/dispatch.h"
#include "qv_routines.h"

namespace {

// Rounded up, so a final chunk shorter than QV_UNDO_CHUNK still counts; each record takes 68
// bytes, even for that short chunk.
constexpr int32_t kChunks = (QV_MEMORY_SIZE + QV_UNDO_CHUNK - 1) / QV_UNDO_CHUNK;
constexpr int32_t kRecordBytes = 4 + QV_UNDO_CHUNK;
// Chunks compared at once before looking for the changed one among them.
constexpr int32_t kChunksPerBlock = 64;

// The slot just before the next save position, wrapping: position 0 gives slot 9.
int32_t newest_slot(const qv_process* proc) {
    return (proc->snapshot_position + QV_SNAPSHOT_COUNT - 1) % QV_SNAPSHOT_COUNT;
}
int32_t slot_before(int32_t slot) { return (slot + QV_SNAPSHOT_COUNT - 1) % QV_SNAPSHOT_COUNT; }

// A full 64 bytes, except for the last chunk, which gets only the bytes left before the end of the
// image.
int32_t chunk_length(int32_t chunk) { return std::min(QV_UNDO_CHUNK, QV_MEMORY_SIZE - chunk * QV_UNDO_CHUNK); }

// Copies `count` elements of `from` into *to, allocating *to on its first use; a
// null source leaves *to as it is. Slots keep their buffers from one save to the next.
template <typename T>
void copy_into(qv_process* proc, T** to, const T* from, size_t count) {
    if (from == nullptr) return;
    // Buffer sizes are fixed by count, so one allocation serves every later copy into this state.
    if (*to == nullptr) *to = static_cast<T*>(qv_malloc(proc, count * sizeof(T)));
    std::memcpy(*to, from, count * sizeof(T));
}

// Every saved part of `from` but the memory image.
void copy_small_parts(qv_process* proc, qv_state* to, const qv_state* from) {
    to->himem = from->himem;
    std::memcpy(to->scratch, from->scratch, sizeof to->scratch);
    to->stack_pointer = from->stack_pointer;
    // Only the used part of the stack is copied; the clamp keeps a stack_pointer outside 0 to 128
    // from overrunning the array.
    const int32_t used = std::clamp(from->stack_pointer, 0, QV_STACK_WORDS);
    std::memcpy(to->stack, from->stack, sizeof(int32_t) * size_t(used));
    copy_into(proc, &to->object_parent, from->object_parent, QV_OBJECT_SLOTS);
    copy_into(proc, &to->object_child, from->object_child, QV_OBJECT_SLOTS);
    copy_into(proc, &to->object_sibling, from->object_sibling, QV_OBJECT_SLOTS);
    copy_into(proc, &to->variables, from->variables, QV_VARIABLE_COUNT);
    to->current_output_stream = from->current_output_stream;
}

void append_record(qv_process* proc, qv_snapshot* snap, int32_t chunk, const uint8_t* bytes) {
    if (snap->delta_size + kRecordBytes > snap->delta_capacity) {
        // Doubles, starting at 32 records (2176 bytes), so many small saves cost few
        // reallocations.
        const int32_t capacity = std::max(snap->delta_capacity * 2, 32 * kRecordBytes);
        auto* grown = static_cast<uint8_t*>(qv_malloc(proc, size_t(capacity)));
        if (snap->delta_size > 0) std::memcpy(grown, snap->delta, size_t(snap->delta_size));
        std::free(snap->delta);
        snap->delta = grown;
        snap->delta_capacity = capacity;
    }
    uint8_t* record = snap->delta + snap->delta_size;
    std::memcpy(record, &chunk, 4);
    std::memcpy(record + 4, bytes, size_t(chunk_length(chunk)));
    snap->delta_size += kRecordBytes;
}

// Brings undo_memory up to the live image, recording in `older` (the snapshot whose
// image undo_memory held) the old bytes of every chunk that changed.
void record_changes(qv_process* proc, qv_snapshot* older) {
    uint8_t* kept = proc->undo_memory;
    const uint8_t* live = proc->state.memory;
    // older was the newest snapshot, whose delta is empty; it starts afresh here.
    older->delta_size = 0;
    for (int32_t block = 0; block < kChunks; block += kChunksPerBlock) {
        const int32_t last = std::min(kChunks, block + kChunksPerBlock);
        const size_t start = size_t(block) * QV_UNDO_CHUNK;
        const size_t end = std::min(size_t(last) * QV_UNDO_CHUNK, size_t(QV_MEMORY_SIZE));
        // One comparison over 64 chunks (4096 bytes) skips a block with no changes.
        if (std::memcmp(kept + start, live + start, end - start) == 0) continue;
        for (int32_t chunk = block; chunk < last; ++chunk) {
            const size_t at = size_t(chunk) * QV_UNDO_CHUNK;
            const size_t length = size_t(chunk_length(chunk));
            if (std::memcmp(kept + at, live + at, length) == 0) continue;
            // The old bytes must be recorded before the live ones overwrite them in undo_memory.
            append_record(proc, older, chunk, kept + at);
            std::memcpy(kept + at, live + at, length);
        }
    }
}

// Turns undo_memory from the image of the snapshot after `older` into older's own.
void apply_delta(qv_process* proc, qv_snapshot* older) {
    for (int32_t at = 0; at < older->delta_size; at += kRecordBytes) {
        int32_t chunk = 0;
        std::memcpy(&chunk, older->delta + at, 4);
        std::memcpy(proc->undo_memory + size_t(chunk) * QV_UNDO_CHUNK, older->delta + at + 4,
                    size_t(chunk_length(chunk)));
    }
    // older is now the newest, whose image undo_memory holds whole, so its delta must be empty.
    older->delta_size = 0;
}

// Empties the newest slot, making the snapshot before it (if any) the newest.
void drop_newest(qv_process* proc) {
    const int32_t n = newest_slot(proc);
    qv_snapshot& slot = proc->snapshots[n];
    if (slot.valid) {
        slot.valid = 0;
        slot.delta_size = 0;
        // With no valid snapshot before, undo_memory matches nothing, so the next save must copy
        // the whole image.
        qv_snapshot& before = proc->snapshots[slot_before(n)];
        if (before.valid)
            apply_delta(proc, &before);
        else
            proc->undo_memory_current = 0;
    }
    // Moving the position back lets the next save reuse this slot, even when it was already empty.
    proc->snapshot_position = n;
}

}  // namespace

void qv_destroy_state(qv_state* state) {
    std::free(state->memory);
    std::free(state->object_parent);
    std::free(state->object_child);
    std::free(state->object_sibling);
    std::free(state->variables);
    state->memory = nullptr;
    state->object_parent = state->object_child = state->object_sibling = nullptr;
    state->variables = nullptr;
    state->himem = 0;
    state->stack_pointer = 0;
}

int32_t qv_save_snapshot(qv_process* proc) {
    const int32_t s = proc->snapshot_position;
    qv_snapshot& slot = proc->snapshots[s];
    qv_snapshot& before = proc->snapshots[slot_before(s)];
    if (proc->undo_memory == nullptr) proc->undo_memory = static_cast<uint8_t*>(qv_malloc(proc, QV_MEMORY_SIZE));
    // Diffing is only possible when undo_memory is the image of the snapshot just before this
    // slot; otherwise the whole live image is copied.
    if (proc->undo_memory_current && before.valid) {
        record_changes(proc, &before);
    } else {
        std::memcpy(proc->undo_memory, proc->state.memory, QV_MEMORY_SIZE);
    }
    // A full ring forgets its oldest snapshot: this slot.
    slot.delta_size = 0;
    // The slot's memory pointer stays null: its image is undo_memory for now, and becomes a delta
    // once a newer save follows.
    copy_small_parts(proc, &slot.saved_state, &proc->state);
    slot.valid = 1;
    proc->undo_memory_current = 1;
    // For example, saving at slot 9 leaves the position at 0, so slot 9 becomes the newest.
    proc->snapshot_position = (s + 1) % QV_SNAPSHOT_COUNT;
    return proc->snapshot_position;
}

int32_t qv_has_snapshot(qv_process* proc) { return proc->snapshots[newest_slot(proc)].valid; }

int32_t qv_restore_snapshot(qv_process* proc) {
    const int32_t n = newest_slot(proc);
    qv_snapshot& slot = proc->snapshots[n];
    if (!slot.valid) qv_fatal_message(proc, "Restore impossible\n");
    // The random generator's state is not part of a snapshot and stays as it is.
    qv_state& live = proc->state;
    // undo_memory is the newest snapshot's image, so one copy restores the live memory.
    std::memcpy(live.memory, proc->undo_memory, QV_MEMORY_SIZE);
    copy_small_parts(proc, &live, &slot.saved_state);
    // This must follow the copies, because it rewrites undo_memory into the previous snapshot's
    // image.
    drop_newest(proc);
    return n;
}

void qv_destroy_latest_snapshot(qv_process* proc) { drop_newest(proc); }

void qv_discard_all_snapshots(qv_process* proc) {
    for (auto& snap : proc->snapshots) {
        snap.valid = 0;
        snap.delta_size = 0;
    }
    proc->undo_memory_current = 0;
    proc->snapshot_position = 0;
}

void qv_release_snapshots(qv_process* proc) {
    for (auto& snap : proc->snapshots) {
        qv_destroy_state(&snap.saved_state);
        std::free(snap.delta);
        snap = qv_new_snapshot();
    }
    std::free(proc->undo_memory);
    proc->undo_memory = nullptr;
    proc->undo_memory_current = 0;
    proc->snapshot_position = 0;
}

void qv_opcode_saveundo(qv_process* proc, int32_t* result) {
    qv_save_snapshot(proc);
    if (result != nullptr) *result = 0;
}

void qv_opcode_restoreundo(qv_process* proc, int32_t* result) {
    if (!qv_has_snapshot(proc)) {
        // 1 tells the story that no undo was possible; 0 tells it that the restore happened.
        if (result != nullptr) *result = 1;
        return;
    }
    qv_restore_snapshot(proc);
    if (result != nullptr) *result = 0;
    // The restored stack depth is put back after DealWithUndo, whatever that routine pushes or
    // pops.
    const int32_t stack_pointer = proc->state.stack_pointer;
    qv_fn_DealWithUndo(proc);
    proc->state.stack_pointer = stack_pointer;
}

void qv_opcode_hasundo(qv_process* proc, int32_t* result) {
    if (result != nullptr) *result = qv_has_snapshot(proc) ? 1 : 0;
}

void qv_opcode_discardundo(qv_process* proc) { qv_destroy_latest_snapshot(proc); }
