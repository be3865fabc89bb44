#include "runtime/undo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "runtime/dispatch.h"
#include "qv_routines.h"

namespace {

// The slot of the newest snapshot: the one before snapshot_position.
int32_t newest_slot(const qv_process* proc) {
    return (proc->snapshot_position + QV_SNAPSHOT_COUNT - 1) % QV_SNAPSHOT_COUNT;
}

// A new buffer holding `count` elements copied from `from`, or null for a null source.
template <typename T>
T* copy_buffer(qv_process* proc, const T* from, size_t count) {
    if (from == nullptr) return nullptr;
    auto* to = static_cast<T*>(qv_calloc(proc, count, sizeof(T)));
    std::memcpy(to, from, count * sizeof(T));
    return to;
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

void qv_destroy_snapshot(qv_snapshot* snapshot) {
    qv_destroy_state(&snapshot->saved_state);
    snapshot->valid = 0;
}

int32_t qv_copy_state(qv_process* proc, qv_state* to, const qv_state* from) {
    to->himem = from->himem;
    // The whole image whatever himem says: a live image is always this size.
    to->memory = copy_buffer(proc, from->memory, QV_MEMORY_SIZE);
    std::memcpy(to->scratch, from->scratch, sizeof to->scratch);
    to->stack_pointer = from->stack_pointer;
    const int32_t used = std::clamp(from->stack_pointer, 0, QV_STACK_WORDS);
    std::memcpy(to->stack, from->stack, sizeof(int32_t) * size_t(used));
    to->object_parent = copy_buffer(proc, from->object_parent, QV_OBJECT_SLOTS);
    to->object_child = copy_buffer(proc, from->object_child, QV_OBJECT_SLOTS);
    to->object_sibling = copy_buffer(proc, from->object_sibling, QV_OBJECT_SLOTS);
    to->variables = copy_buffer(proc, from->variables, QV_VARIABLE_COUNT);
    to->current_output_stream = from->current_output_stream;
    return to->current_output_stream;
}

int32_t qv_save_snapshot(qv_process* proc) {
    const int32_t s = proc->snapshot_position;
    qv_snapshot& slot = proc->snapshots[s];
    if (slot.valid) qv_destroy_snapshot(&slot);
    slot = qv_new_snapshot();
    qv_copy_state(proc, &slot.saved_state, &proc->state);
    slot.valid = 1;
    proc->snapshot_position = (s + 1) % QV_SNAPSHOT_COUNT;
    return proc->snapshot_position;
}

int32_t qv_has_snapshot(qv_process* proc) { return proc->snapshots[newest_slot(proc)].valid; }

int32_t qv_restore_snapshot(qv_process* proc) {
    const int32_t n = newest_slot(proc);
    qv_snapshot& slot = proc->snapshots[n];
    if (!slot.valid) qv_fatal_message(proc, "Restore impossible\n");
    // Copy first, so that a failed allocation leaves the live state as it was.
    qv_state restored = qv_new_state();
    qv_copy_state(proc, &restored, &slot.saved_state);
    qv_state& live = proc->state;
    restored.rng_seed = live.rng_seed;
    restored.rng_sequence_length = live.rng_sequence_length;
    restored.rng_sequence_position = live.rng_sequence_position;
    qv_destroy_state(&live);
    live = restored;
    qv_destroy_snapshot(&slot);
    proc->snapshot_position = n;
    return n;
}

void qv_destroy_latest_snapshot(qv_process* proc) {
    const int32_t n = newest_slot(proc);
    if (proc->snapshots[n].valid) qv_destroy_snapshot(&proc->snapshots[n]);
    proc->snapshot_position = n;
}

void qv_discard_all_snapshots(qv_process* proc) {
    for (auto& snap : proc->snapshots) {
        if (snap.valid) qv_destroy_state(&snap.saved_state);
        snap = qv_new_snapshot();
    }
    proc->snapshot_position = 0;
}

void qv_opcode_saveundo(qv_process* proc, int32_t* result) {
    qv_save_snapshot(proc);
    if (result != nullptr) *result = 0;
}

void qv_opcode_restoreundo(qv_process* proc, int32_t* result) {
    if (!qv_has_snapshot(proc)) {
        if (result != nullptr) *result = 1;
        return;
    }
    qv_restore_snapshot(proc);
    if (result != nullptr) *result = 0;
    const int32_t stack_pointer = proc->state.stack_pointer;
    qv_fn_DealWithUndo(proc);
    proc->state.stack_pointer = stack_pointer;
}

void qv_opcode_hasundo(qv_process* proc, int32_t* result) {
    if (result != nullptr) *result = qv_has_snapshot(proc) ? 1 : 0;
}

void qv_opcode_discardundo(qv_process* proc) { qv_destroy_latest_snapshot(proc); }
