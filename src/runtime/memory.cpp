/*
 * Stops the run for the range and stack checks in memory.h, each formatting its message through
 * qv_fatal_message; the header declares all four noreturn.
 */
#include "runtime/memory.h"

#include <cstdio>

void qv_memory_out_of_range(qv_process* proc, int32_t address) {
    qv_fatal_message(proc, "Memory access out of range: %d\n", address);
}

void qv_variable_out_of_range(qv_process* proc, int32_t number) {
    qv_fatal_message(proc, "Variable out of range: %d\n", number);
}

void qv_stack_overflow(qv_process* proc) { qv_fatal_message(proc, "Stack overflow\n"); }

void qv_stack_underflow(qv_process* proc) { qv_fatal_message(proc, "Stack underflow\n"); }
