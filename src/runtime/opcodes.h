// The instruction set of the generated routines: integer arithmetic, branch tests,
// array loads, block memory, binary search, floats, random numbers, the capability
// query and the whole-run instructions. (The call instruction is in dispatch.h.)
//
// Every instruction takes the process first and its operands as words. One that
// produces a value takes a pointer to the word that receives it; the integer, array,
// block and query instructions do nothing with a null pointer. The float instructions
// and the random draw always produce their value; given a null pointer they still do
// their work but store nothing.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// --- Integer arithmetic (wraps modulo 2^32; never traps) -------------------------
void qv_opcode_add(qv_process* proc, int32_t a, int32_t b, int32_t* destination);
void qv_opcode_sub(qv_process* proc, int32_t a, int32_t b, int32_t* destination);
void qv_opcode_mul(qv_process* proc, int32_t a, int32_t b, int32_t* destination);
void qv_opcode_neg(qv_process* proc, int32_t a, int32_t* destination);
// Division truncates toward zero; the remainder takes the dividend's sign. A zero
// divisor stops the run with "Division of %d by 0", even with a null destination.
void qv_opcode_div(qv_process* proc, int32_t a, int32_t b, int32_t* destination);
void qv_opcode_mod(qv_process* proc, int32_t a, int32_t b, int32_t* destination);
int32_t qv_div(qv_process* proc, int32_t a, int32_t b);
int32_t qv_mod(qv_process* proc, int32_t a, int32_t b);
// Shift counts are unsigned: 32 or more (every negative count too) give 0.
void qv_opcode_shiftl(qv_process* proc, int32_t value, int32_t count, int32_t* destination);
void qv_opcode_ushiftr(qv_process* proc, int32_t value, int32_t count, int32_t* destination);
void qv_opcode_copy(qv_process* proc, int32_t value, int32_t* destination);

// --- Array loads (range-checked like the memory reads) ---------------------------
void qv_opcode_aload(qv_process* proc, int32_t base, int32_t index, int32_t* destination);
void qv_opcode_aloads(qv_process* proc, int32_t base, int32_t index, int32_t* destination);
void qv_opcode_aloadb(qv_process* proc, int32_t base, int32_t index, int32_t* destination);

// --- Branch tests: 1 or 0 --------------------------------------------------------
int32_t qv_opcode_jeq(qv_process* proc, int32_t a, int32_t b);
int32_t qv_opcode_jleu(qv_process* proc, int32_t a, int32_t b);
int32_t qv_opcode_jnz(qv_process* proc, int32_t a);
int32_t qv_opcode_jz(qv_process* proc, int32_t a);

// --- Block memory ----------------------------------------------------------------
// Copies `length` bytes, overlap allowed; a length of 0 or less copies nothing. Both
// blocks must lie inside the image, or the run stops with the range message.
void qv_opcode_mcopy(qv_process* proc, int32_t length, int32_t source, int32_t destination);
void qv_opcode_mzero(qv_process* proc, int32_t length, int32_t address);

// Search options for qv_opcode_binarysearch.
constexpr int32_t QV_SEARCH_KEY_INDIRECT = 1;  // the key operand is the key's address
constexpr int32_t QV_SEARCH_RETURN_INDEX = 4;  // result is the record's index, -1 if none

// Searches `count` records of `record_size` bytes from `start`, sorted ascending by
// the `key_size` bytes at `key_offset` in each, for the key. Stores the record's
// address (0 if none) or, with QV_SEARCH_RETURN_INDEX, its index (-1 if none).
void qv_opcode_binarysearch(qv_process* proc, int32_t key, int32_t key_size, int32_t start, int32_t record_size,
                            int32_t count, int32_t key_offset, int32_t options, int32_t* destination);
// The runtime has no heap of its own: both stop the run.
[[noreturn]] void qv_opcode_malloc(qv_process* proc, int32_t size, int32_t* destination);
[[noreturn]] void qv_opcode_mfree(qv_process* proc, int32_t address);

// --- Floats (words holding IEEE single-precision bits) ---------------------------
void qv_opcode_fadd(qv_process* proc, int32_t x, int32_t y, int32_t* destination);
void qv_opcode_fsub(qv_process* proc, int32_t x, int32_t y, int32_t* destination);
void qv_opcode_fmul(qv_process* proc, int32_t x, int32_t y, int32_t* destination);
void qv_opcode_fdiv(qv_process* proc, int32_t x, int32_t y, int32_t* destination);
// Remainder (sign of x) and truncated quotient; either destination may be null.
void qv_opcode_fmod(qv_process* proc, int32_t x, int32_t y, int32_t* remainder, int32_t* quotient);
void qv_opcode_floor(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_ceil(qv_process* proc, int32_t x, int32_t* destination);
// To integers: out of range, infinities and NaNs give 0x7FFFFFFF or 0x80000000 by sign.
void qv_opcode_ftonumz(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_ftonumn(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_numtof(qv_process* proc, int32_t n, int32_t* destination);
void qv_opcode_exp(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_log(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_pow(qv_process* proc, int32_t x, int32_t y, int32_t* destination);
void qv_opcode_sqrt(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_sin(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_cos(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_tan(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_asin(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_acos(qv_process* proc, int32_t x, int32_t* destination);
void qv_opcode_atan(qv_process* proc, int32_t x, int32_t* destination);
int32_t qv_opcode_jfeq(qv_process* proc, int32_t x, int32_t y, int32_t tolerance);
int32_t qv_opcode_jfne(qv_process* proc, int32_t x, int32_t y, int32_t tolerance);
int32_t qv_opcode_jfge(qv_process* proc, int32_t x, int32_t y);
int32_t qv_opcode_jflt(qv_process* proc, int32_t x, int32_t y);
int32_t qv_opcode_jisinf(qv_process* proc, int32_t x);
int32_t qv_opcode_jisnan(qv_process* proc, int32_t x);

// The bit pattern of the NaN that an invalid operation on ordinary numbers gives.
constexpr int32_t QV_DEFAULT_NAN = static_cast<int32_t>(0xFFC00000u);

// --- Random numbers --------------------------------------------------------------
// Draws one value and reduces it to the range: 0 keeps the draw, n > 0 gives 0 to
// n - 1, n < 0 gives n + 1 to 0.
void qv_opcode_random(qv_process* proc, int32_t range, int32_t* destination);
// The value qv_opcode_random would store, plus 1: 1 to n for a range n > 0.
int32_t qv_random(qv_process* proc, int32_t range);
// 0 reseeds from the clock; 1 to 999 and every negative value start a predictable
// sequence of that length; 1000 or more becomes the seed.
void qv_opcode_setrandom(qv_process* proc, int32_t seed);

// --- Capability query and whole-run instructions ---------------------------------
void qv_opcode_gestalt(qv_process* proc, int32_t selector, int32_t argument, int32_t* destination);
void qv_opcode_verify(qv_process* proc, int32_t* destination);
[[noreturn]] void qv_opcode_quit(qv_process* proc);
void qv_opcode_restart(qv_process* proc);
void qv_opcode_save(qv_process* proc, int32_t stream, int32_t* destination);
void qv_opcode_restore(qv_process* proc, int32_t stream, int32_t* destination);
void qv_opcode_setiosys(qv_process* proc, int32_t system, int32_t rock);
void qv_opcode_nop(qv_process* proc);
