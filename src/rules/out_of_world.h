// Shared between the RESTORE command and the final question's RESTORE answer.
#pragma once

#include "runtime/process.h"

namespace qv_rules {

// Asks for a saved game and, there being no restoring in this program, ends with
// "Restore failed." (response 109) and a line break.
void restore_saved_game(qv_process* proc);

}  // namespace qv_rules
