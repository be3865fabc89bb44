// The three shapes of the rulebook runners of the standard actions.
#pragma once

#include <cstdint>

#include "runtime/process.h"

namespace qv_actions {

enum class runner_shape { several, single, traced };

// Calls the member rules `rules` (n of them) of a rulebook in the given shape, with
// the no-break flag `no_break`; returns the rule that decided, or 0.
int32_t run_rulebook(qv_process* proc, int32_t no_break, const int32_t* rules, int32_t n, runner_shape shape);

}  // namespace qv_actions
