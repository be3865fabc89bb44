// Calls by function id: the dispatcher, the fixed-arity calls, the message calls
// and the call instruction.
#pragma once

#include <cstdint>

#include "qv_limits.h"
#include "runtime/process.h"

constexpr int32_t QV_ARGUMENT_WORDS = 10;
// Function ids run from QV_FIRST_ROUTINE to QV_LAST_ROUTINE (qv_limits.h).
constexpr int32_t QV_ROUTINE_COUNT = QV_LAST_ROUTINE - QV_FIRST_ROUTINE + 1;

// Calls routine `id` with the ten-word argument array `args`, of which `count` are
// supplied. Id 0 returns 0; any other value that is not a routine id stops the run
// with "function %d not found".
int32_t qv_gen_call(qv_process* proc, int32_t id, const int32_t* args, int32_t count);

int32_t qv_call_0(qv_process* proc, int32_t f);
int32_t qv_call_1(qv_process* proc, int32_t f, int32_t a);
int32_t qv_call_2(qv_process* proc, int32_t f, int32_t a, int32_t b);
int32_t qv_call_3(qv_process* proc, int32_t f, int32_t a, int32_t b, int32_t c);
int32_t qv_call_4(qv_process* proc, int32_t f, int32_t a, int32_t b, int32_t c, int32_t d);
int32_t qv_call_5(qv_process* proc, int32_t f, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);

// Runs the routine held in property p of object o with self = o.
int32_t qv_mcall_0(qv_process* proc, int32_t o, int32_t p);
int32_t qv_mcall_1(qv_process* proc, int32_t o, int32_t p, int32_t a);
int32_t qv_mcall_2(qv_process* proc, int32_t o, int32_t p, int32_t a, int32_t b);
int32_t qv_mcall_3(qv_process* proc, int32_t o, int32_t p, int32_t a, int32_t b, int32_t c);

// Takes n arguments off the value stack (the top one first) and calls f.
void qv_opcode_call(qv_process* proc, int32_t f, int32_t n, int32_t* destination);

// The stop for an id whose routine is not written yet.
[[noreturn]] void qv_unwritten_routine(qv_process* proc, int32_t id);
// The stop for a value that is not a routine id.
[[noreturn]] void qv_function_not_found(qv_process* proc, int32_t id);

// Name of routine `id` (QV_FIRST_ROUTINE to QV_LAST_ROUTINE), or null.
const char* qv_routine_name(int32_t id);
