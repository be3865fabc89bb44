// Shared names of the language and printing routines: the property records they
// read, the activities they carry out and a few small helpers.
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "language/adaptive_text.h"  // qv_has
#include "language/list_writer.h"    // qv_ls
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "values/relations.h"  // qv_is_instance

// How many characters of a printed name name_scratch takes.
constexpr int32_t QV_NAME_SCRATCH_LENGTH = 160;

// Modes of name_parse_mode besides -1: a plural word was matched; the list
// writer's test of whether two objects are the same.
constexpr int32_t QV_NAME_PARSE_PLURAL_FOUND = 4098;
constexpr int32_t QV_NAME_PARSE_SAME_TEST = 4099;

// The address of response r's value (two words [97, wrapper]) in the image:
// the word r - 1 of the table of current texts addresses the initial text, which
// lies eight bytes after the response value.
int32_t qv_response_value(qv_process* proc, int32_t r);

// Gives or takes either/or property p of object o.
void qv_give(qv_process* proc, int32_t o, int32_t p, bool on);

// The choice of a varying text whose state word is at state_address and whose
// held-choice flag is two words further on: makes a new choice with the selector
// unless one is held, and returns the number of the alternative to print (1 to
// count; any other value prints none).
int32_t qv_choose_variation(qv_process* proc, int32_t state_address, int32_t selector, int32_t count);
