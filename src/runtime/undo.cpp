#include "runtime/undo.h"

#include <cstdlib>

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
}

void qv_discard_all_snapshots(qv_process* proc) {
    for (auto& snap : proc->snapshots) {
        if (snap.valid) qv_destroy_state(&snap.saved_state);
        snap = qv_new_snapshot();
    }
    proc->snapshot_position = 0;
}
