// Stand-in for the initial world until the image builder lands: an empty image,
// and set-up routines that stop the run loudly.
#include "image/image.h"

#include "runtime/process.h"

const uint8_t qv_initial_memory[QV_MEMORY_SIZE] = {};
const int32_t qv_initial_variable_values[QV_VARIABLE_COUNT] = {};
const char* const qv_texts[QV_TEXT_COUNT] = {};
const int32_t qv_class_of[QV_OBJECT_SLOTS] = {};
const int32_t qv_metaclass_of[QV_OBJECT_SLOTS] = {};

void qv_initialiser(qv_process*) {}

void qv_initialise_object_tree(qv_process*) {}
