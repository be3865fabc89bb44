// Property values of objects, read with inheritance through the class chain.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// The value of property p (a property record address) of object o; 0 when neither
// o nor a class above it has one.
int32_t qv_read_prop_value(qv_process* proc, int32_t o, int32_t p);
