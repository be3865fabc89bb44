// What a run is made of beyond the runtime itself: the initial world and the
// console's Glk layer. The runtime reaches them only through this table, which the
// initial world's sources define (image/run_parts.cpp), so that no runtime source
// includes the folders above it.
#pragma once

#include <cstdint>

#include "runtime/process.h"

struct qv_run_parts {
    // The initial world.
    const uint8_t* initial_memory;     // QV_MEMORY_SIZE bytes
    const int32_t* initial_variables;  // QV_VARIABLE_COUNT words
    const char* const* texts;          // by text id - QV_FIRST_TEXT_ID; an entry may be null
    const int32_t* class_of;           // the image's class tables, by object id
    const int32_t* metaclass_of;
    void (*initialise_properties)(qv_process* proc);
    void (*initialise_object_tree)(qv_process* proc);
    // The console and Glk layer.
    qv_receiver receiver;
    qv_sender sender;
    qv_stylist stylist;
    qv_glk_dispatcher glk;
    qv_miniglk_data* (*new_glk_data)(qv_process* proc);
    void (*release_glk_data)(qv_process* proc);
    void (*initialise_glk)(qv_process* proc);
    void (*print_C_string)(qv_process* proc, const char* s);
};

extern const qv_run_parts qv_parts;
