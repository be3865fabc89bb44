// Property values of objects, read with inheritance through the class chain.
#pragma once

#include <cstdint>

#include "runtime/process.h"

constexpr int32_t QV_PROPERTY_NUMBERS = 1000;   // of which 0 to 150 are used

// Where each object's own value of each property lives: a byte address in the memory
// image (0: no value of its own) and a length in words. Filled at the start of each
// run by qv_initialiser; not part of the state and not copied by undo snapshots.
struct qv_property_slot {
    int32_t address[QV_PROPERTY_NUMBERS];
    int32_t length[QV_PROPERTY_NUMBERS];
};
extern qv_property_slot qv_properties[QV_OBJECT_SLOTS];

// The value of property p (a property record address) of object o; 0 when neither
// o nor a class above it has one.
int32_t qv_read_prop_value(qv_process* proc, int32_t o, int32_t p);
