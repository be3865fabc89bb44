// What the testing commands share with the code that watches a run from outside.
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "runtime/memory.h"
#include "runtime/process.h"

namespace qv_debug {

// Whether the action in progress is one of the testing commands' (GLKLIST to TREE, the
// last of the actions). They reach past the world's rules and report what they cannot
// do as run-time problems: GONEAR of a thing out of play raises problem 61.
inline bool testing_command_running(qv_process* proc) {
    const int32_t action = var(proc, qv_var::current_action);
    return action >= qv_action::glk_list && action <= qv_action::x_tree;
}

}  // namespace qv_debug
