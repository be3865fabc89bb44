// The ring of undo snapshots: ten slots, each a deep copy of the live state (memory
// image, value stack, scratch words, object tree, variables and current output
// stream; not the random-number state), and the undo instructions.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// Saves the live state into the slot at snapshot_position, forgetting the oldest
// snapshot when all ten are held; returns the new snapshot_position.
int32_t qv_save_snapshot(qv_process* proc);
// 1 when the newest slot holds a snapshot.
int32_t qv_has_snapshot(qv_process* proc);
// Copies the newest snapshot back over the live state and empties its slot; returns
// the slot. Stops the run with "Restore impossible" when there is none.
int32_t qv_restore_snapshot(qv_process* proc);
// Deep copy of the saved parts of `from` into `to`, whose buffers must already be
// released; returns the copied current output stream.
int32_t qv_copy_state(qv_process* proc, qv_state* to, const qv_state* from);
// Releases what a state owns.
void qv_destroy_state(qv_state* state);
// Releases a snapshot's state and marks the slot empty.
void qv_destroy_snapshot(qv_snapshot* snapshot);
// Empties the newest slot if it holds a snapshot; the newest slot becomes the
// position of the next save in every case.
void qv_destroy_latest_snapshot(qv_process* proc);
// Empties every slot of the ring and puts the ring position back to 0.
void qv_discard_all_snapshots(qv_process* proc);

// The undo instructions; a null result word stores nothing.
void qv_opcode_saveundo(qv_process* proc, int32_t* result);
void qv_opcode_restoreundo(qv_process* proc, int32_t* result);
void qv_opcode_hasundo(qv_process* proc, int32_t* result);
void qv_opcode_discardundo(qv_process* proc);
