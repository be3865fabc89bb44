/*
 * Routes calls by function id into the generated thunk table. The fixed-arity and message calls
 * pack their operands into a zero-filled ten-word array and pass it, with the supplied count, to
 * qv_gen_call. Message calls also swap the self variable around the call, and the call instruction
 * fills the array from the value stack.
 */
#include "runtime/dispatch.h"

#include <cstdio>

#include "runtime/memory.h"
#include "runtime/properties.h"
#include "qv_names.h"

// The table of call thunks, one per id, generated from the routine registry.
using qv_thunk = int32_t (*)(qv_process*, const int32_t*, int32_t);
// Indexed by id minus QV_FIRST_ROUTINE; each thunk gets the argument array and the supplied count.
extern const qv_thunk qv_dispatch_table[QV_ROUTINE_COUNT];

void qv_function_not_found(qv_process* proc, int32_t id) { qv_fatal_message(proc, "function %d not found\n", id); }

void qv_unwritten_routine(qv_process* proc, int32_t id) {
    const char* name = qv_routine_name(id);
    // A null name prints as "?" so the message still carries the id.
    qv_fatal_message(proc, "routine %s (function id %d) is not written yet\n", name ? name : "?", id);
}

int32_t qv_gen_call(qv_process* proc, int32_t id, const int32_t* args, int32_t count) {
    if (id == 0) return 0;
    // The subtraction is unsigned, so an id below QV_FIRST_ROUTINE wraps to a huge index:
    // QV_FIRST_ROUTINE - 1 gives 0xFFFFFFFF and fails the same bound check as an id past the last
    // routine.
    const uint32_t index = static_cast<uint32_t>(id) - uint32_t(QV_FIRST_ROUTINE);
    if (index >= uint32_t(QV_ROUTINE_COUNT)) qv_function_not_found(proc, id);
    return qv_dispatch_table[index](proc, args, count);
}

int32_t qv_call_0(qv_process* proc, int32_t f) {
    // Unsupplied slots stay 0, so a routine reading past count sees zeros.
    const int32_t args[QV_ARGUMENT_WORDS] = {};
    return qv_gen_call(proc, f, args, 0);
}

int32_t qv_call_1(qv_process* proc, int32_t f, int32_t a) {
    const int32_t args[QV_ARGUMENT_WORDS] = {a};
    return qv_gen_call(proc, f, args, 1);
}

int32_t qv_call_2(qv_process* proc, int32_t f, int32_t a, int32_t b) {
    const int32_t args[QV_ARGUMENT_WORDS] = {a, b};
    return qv_gen_call(proc, f, args, 2);
}

int32_t qv_call_3(qv_process* proc, int32_t f, int32_t a, int32_t b, int32_t c) {
    const int32_t args[QV_ARGUMENT_WORDS] = {a, b, c};
    return qv_gen_call(proc, f, args, 3);
}

int32_t qv_call_4(qv_process* proc, int32_t f, int32_t a, int32_t b, int32_t c, int32_t d) {
    const int32_t args[QV_ARGUMENT_WORDS] = {a, b, c, d};
    return qv_gen_call(proc, f, args, 4);
}

int32_t qv_call_5(qv_process* proc, int32_t f, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
    const int32_t args[QV_ARGUMENT_WORDS] = {a, b, c, d, e};
    return qv_gen_call(proc, f, args, 5);
}

static int32_t qv_message_call(qv_process* proc, int32_t o, int32_t p, const int32_t* args, int32_t count) {
    // The old self is put back after the call returns, so a message sent from inside another
    // leaves the outer self in place.
    int32_t saved_self = qv_read_variable(proc, qv_var::self);
    qv_write_variable(proc, qv_var::self, o);
    int32_t routine = qv_read_prop_value(proc, o, p);
    int32_t result = qv_gen_call(proc, routine, args, count);
    qv_write_variable(proc, qv_var::self, saved_self);
    return result;
}

int32_t qv_mcall_0(qv_process* proc, int32_t o, int32_t p) {
    const int32_t args[QV_ARGUMENT_WORDS] = {};
    return qv_message_call(proc, o, p, args, 0);
}

int32_t qv_mcall_1(qv_process* proc, int32_t o, int32_t p, int32_t a) {
    const int32_t args[QV_ARGUMENT_WORDS] = {a};
    return qv_message_call(proc, o, p, args, 1);
}

int32_t qv_mcall_2(qv_process* proc, int32_t o, int32_t p, int32_t a, int32_t b) {
    const int32_t args[QV_ARGUMENT_WORDS] = {a, b};
    return qv_message_call(proc, o, p, args, 2);
}

int32_t qv_mcall_3(qv_process* proc, int32_t o, int32_t p, int32_t a, int32_t b, int32_t c) {
    const int32_t args[QV_ARGUMENT_WORDS] = {a, b, c};
    return qv_message_call(proc, o, p, args, 3);
}

void qv_opcode_call(qv_process* proc, int32_t f, int32_t n, int32_t* destination) {
    int32_t args[QV_ARGUMENT_WORDS] = {};
    for (int32_t i = 0; i < n; ++i) {
        // More than QV_ARGUMENT_WORDS arguments stop the run with the stack-underflow message once
        // ten have been pulled.
        if (i == QV_ARGUMENT_WORDS) qv_stack_underflow(proc);
        // The first word pulled, the top of the stack, becomes args[0].
        args[i] = qv_pull(proc);
    }
    int32_t result = qv_gen_call(proc, f, args, n);
    // A null destination discards the result.
    if (destination != nullptr) *destination = result;
}
