// The body of every action's tracing printer.
#pragma once

#include <cstdint>

#include "runtime/process.h"

namespace qv_debug {

// Prints action `action` (1 to 139) as its tracing printer does: with print_mode 2
// its bare name ("removing it from"), otherwise its name with the noun and the second
// noun or the command's topic. Nothing for any other action. Returns 1.
int32_t say_action(qv_process* proc, int32_t action, int32_t noun, int32_t second, int32_t print_mode);

}  // namespace qv_debug
