// Small printing helpers shared by the value routines.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// Prints text literal `id` (207 to 1415) as stored; nothing for any other value or a
// missing literal.
void qv_print_text_literal(qv_process* proc, int32_t id);
