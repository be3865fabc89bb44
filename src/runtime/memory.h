// Access to the memory image, the value stack and the global variables.
// A decision of this project: every access is range-checked: an address outside the image, or a word that would
// run past its end, stops the run with "Memory access out of range: %d".
#pragma once

#include <cstdint>
#include <cstring>

#include "runtime/process.h"

[[noreturn]] void qv_memory_out_of_range(qv_process* proc, int32_t address);
[[noreturn]] void qv_variable_out_of_range(qv_process* proc, int32_t number);
[[noreturn]] void qv_stack_overflow(qv_process* proc);
[[noreturn]] void qv_stack_underflow(qv_process* proc);

// The address of `width` bytes at array + width_step * index, checked to lie wholly
// inside the image.
inline uint32_t qv_checked_address(qv_process* proc, int32_t array, int32_t index, int32_t step, uint32_t width) {
    uint32_t a = static_cast<uint32_t>(array) + static_cast<uint32_t>(step) * static_cast<uint32_t>(index);
    uint32_t himem = static_cast<uint32_t>(proc->state.himem);
    if (a >= himem || himem - a < width) qv_memory_out_of_range(proc, static_cast<int32_t>(a));
    return a;
}

inline int32_t qv_read_word(qv_process* proc, int32_t array, int32_t index) {
    const uint8_t* m = proc->state.memory + qv_checked_address(proc, array, index, 4, 4);
    return static_cast<int32_t>((uint32_t(m[0]) << 24) | (uint32_t(m[1]) << 16) | (uint32_t(m[2]) << 8) |
                                uint32_t(m[3]));
}

inline void qv_write_word(qv_process* proc, int32_t array, int32_t index, int32_t value) {
    uint8_t* m = proc->state.memory + qv_checked_address(proc, array, index, 4, 4);
    uint32_t v = static_cast<uint32_t>(value);
    m[0] = uint8_t(v >> 24);
    m[1] = uint8_t(v >> 16);
    m[2] = uint8_t(v >> 8);
    m[3] = uint8_t(v);
}

inline int32_t qv_read_sword(qv_process* proc, int32_t array, int32_t index) {
    const uint8_t* m = proc->state.memory + qv_checked_address(proc, array, index, 2, 2);
    return (int32_t(m[0]) << 8) | int32_t(m[1]);
}

inline int32_t qv_read_byte(qv_process* proc, int32_t address) {
    return proc->state.memory[qv_checked_address(proc, address, 0, 0, 1)];
}

inline void qv_write_byte(qv_process* proc, int32_t address, int32_t value) {
    proc->state.memory[qv_checked_address(proc, address, 0, 0, 1)] = uint8_t(value);
}

// Checks that [address, address + length) lies inside the image; length 0 always passes.
inline void qv_check_block(qv_process* proc, int32_t address, int32_t length) {
    if (length <= 0) return;
    qv_checked_address(proc, address, 0, 0, static_cast<uint32_t>(length));
}

// Lvalue forms: 1 set, 2 pre-decrement, 3 post-decrement, 4 pre-increment,
// 5 post-increment, 6 set bits, 7 clear bits; any other form acts as 1.
// Stores the new contents in `*stored` and returns the form's result.
inline int32_t qv_apply_lvalue_form(int32_t old, int32_t value, int32_t form, int32_t* stored) {
    uint32_t o = static_cast<uint32_t>(old);
    switch (form) {
        case 2: *stored = int32_t(o - 1u); return *stored;
        case 3: *stored = int32_t(o - 1u); return old;
        case 4: *stored = int32_t(o + 1u); return *stored;
        case 5: *stored = int32_t(o + 1u); return old;
        case 6: *stored = old | value; return *stored;
        case 7: *stored = old & ~value; return *stored;
        default: *stored = value; return value;
    }
}

inline int32_t qv_change_word(qv_process* proc, int32_t array, int32_t index, int32_t value, int32_t form) {
    int32_t stored = 0;
    int32_t result = qv_apply_lvalue_form(qv_read_word(proc, array, index), value, form, &stored);
    qv_write_word(proc, array, index, stored);
    return result;
}

inline int32_t qv_change_byte(qv_process* proc, int32_t address, int32_t value, int32_t form) {
    int32_t stored = 0;
    int32_t result = qv_apply_lvalue_form(qv_read_byte(proc, address), value, form, &stored);
    qv_write_byte(proc, address, stored);
    return result;
}

inline void qv_push(qv_process* proc, int32_t value) {
    qv_state& s = proc->state;
    if (s.stack_pointer >= QV_STACK_WORDS) qv_stack_overflow(proc);
    s.stack[s.stack_pointer++] = value;
}

inline int32_t qv_pull(qv_process* proc) {
    qv_state& s = proc->state;
    if (s.stack_pointer <= 0) qv_stack_underflow(proc);
    return s.stack[--s.stack_pointer];
}

inline void qv_debug_stack(qv_process*) {}

inline int32_t qv_read_variable(qv_process* proc, int32_t number) {
    if (static_cast<uint32_t>(number) >= uint32_t(QV_VARIABLE_COUNT)) qv_variable_out_of_range(proc, number);
    return proc->state.variables[number];
}

inline void qv_write_variable(qv_process* proc, int32_t number, int32_t value) {
    if (static_cast<uint32_t>(number) >= uint32_t(QV_VARIABLE_COUNT)) qv_variable_out_of_range(proc, number);
    proc->state.variables[number] = value;
}

// The short forms used throughout the routines.
inline int32_t var(qv_process* proc, int32_t number) { return qv_read_variable(proc, number); }
inline void set_var(qv_process* proc, int32_t number, int32_t value) { qv_write_variable(proc, number, value); }

inline int32_t qv_encode_float(float f) {
    int32_t w;
    std::memcpy(&w, &f, sizeof w);
    return w;
}

inline float qv_decode_float(int32_t w) {
    float f;
    std::memcpy(&f, &w, sizeof f);
    return f;
}
