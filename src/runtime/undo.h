// The ring of undo snapshots.
#pragma once

#include "runtime/process.h"

// Empties every slot of the ring and puts the ring position back to 0.
void qv_discard_all_snapshots(qv_process* proc);
// Releases what a state owns.
void qv_destroy_state(qv_state* state);
