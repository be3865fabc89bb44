// What the hosts that drive the story (the soak, the fuzz target) ask of the activity
// stack.
#pragma once

#include "runtime/process.h"

// Whether no activity is left going on at a command prompt: a command is read inside
// the reading a command activity, and the answer to one of the parser's questions
// outside every activity, so anything more was begun and never ended.
bool qv_no_activity_left_open(qv_process* proc);
