// The Glk block of a process and its set-up.
#pragma once

#include "runtime/process.h"

// Creates the Glk block of a process (null when it cannot be allocated).
qv_miniglk_data* qv_initialise_miniglk_data(qv_process* proc);
// Resets the streams and opens the two standard streams; once per run.
void qv_initialise_miniglk(qv_process* proc);
