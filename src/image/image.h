// The initial world: the stored memory image, the initial variables, the text
// literals, the class tables, and the two routines that set up the property table
// and the object tree at the start of a run.
#pragma once

#include <cstdint>

#include "runtime/process.h"
#include "runtime/run_parts.h"

extern const uint8_t qv_initial_memory[QV_MEMORY_SIZE];
extern const int32_t qv_initial_variable_values[QV_VARIABLE_COUNT];

// Entry id - QV_FIRST_TEXT_ID is the text of literal id; an entry may be null.
extern const char* const qv_texts[QV_TEXT_COUNT];
extern const int32_t qv_class_of[QV_OBJECT_SLOTS];
extern const int32_t qv_metaclass_of[QV_OBJECT_SLOTS];

void qv_initialiser(qv_process* proc);
void qv_initialise_object_tree(qv_process* proc);
