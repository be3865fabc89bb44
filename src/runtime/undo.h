// The ring of undo snapshots: ten slots, each a copy of the live state (memory image,
// value stack, scratch words, object tree, variables and current output stream; not
// the random-number state), and the undo instructions.
//
// Saving must be cheap, since the story saves before every command. The memory image
// of the newest snapshot is kept whole (undo_memory); each older snapshot keeps only
// the 64-byte chunks in which its image differs from the next newer one's (its delta).
// A save compares the live image with the newest one, moves the changed chunks' old
// bytes into the previous snapshot's delta and copies the new bytes over: a pass over
// two images that stay in the cache and a copy of what the command changed, instead of
// a copy of the whole image into a slot that may long have left the cache. Restoring
// copies undo_memory back and rebuilds the snapshot before it from its delta.
// The small parts (stack, scratch words, tree, variables) are copied whole per slot.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// The bytes of the memory image per chunk of a snapshot's delta.
constexpr int32_t QV_UNDO_CHUNK = 64;

// Saves the live state into the slot at snapshot_position, forgetting the oldest
// snapshot when all ten are held; returns the new snapshot_position.
int32_t qv_save_snapshot(qv_process* proc);
// 1 when the newest slot holds a snapshot.
int32_t qv_has_snapshot(qv_process* proc);
// Makes the newest snapshot the live state and empties its slot; returns the slot.
// Stops the run with "Restore impossible" when there is none.
int32_t qv_restore_snapshot(qv_process* proc);
// Releases what a state owns.
void qv_destroy_state(qv_state* state);
// Empties the newest slot if it holds a snapshot; the newest slot becomes the
// position of the next save in every case.
void qv_destroy_latest_snapshot(qv_process* proc);
// Empties every slot of the ring and puts the ring position back to 0.
void qv_discard_all_snapshots(qv_process* proc);
// Empties every slot and releases the ring's buffers (when the process is freed).
void qv_release_snapshots(qv_process* proc);

// The undo instructions; a null result word stores nothing.
void qv_opcode_saveundo(qv_process* proc, int32_t* result);
void qv_opcode_restoreundo(qv_process* proc, int32_t* result);
void qv_opcode_hasundo(qv_process* proc, int32_t* result);
void qv_opcode_discardundo(qv_process* proc);
