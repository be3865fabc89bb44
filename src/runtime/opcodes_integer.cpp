// Integer arithmetic, shifts, copies, array loads and branch tests. Arithmetic is
// done on unsigned words so that every overflow wraps modulo 2^32 without traps.
#include "runtime/memory.h"
#include "runtime/opcodes.h"

namespace {

// qv_fatal_message either exits or throws, so code after a zero-divisor test never reaches a
// division. The message names the dividend.
[[noreturn]] void qv_division_by_zero(qv_process* proc, int32_t dividend) {
    qv_fatal_message(proc, "Division of %d by 0\n", dividend);
}

// Negating in unsigned arithmetic gives -2147483648 the magnitude 2147483648 without signed
// overflow.
uint32_t qv_magnitude(int32_t v) { return v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v); }

// Quotient truncated toward zero, from the magnitudes; -2147483648 / -1 wraps to itself.
int32_t qv_quotient(int32_t a, int32_t b) {
    // -7 / 2 gives 7 / 2 = 3, and the differing signs negate it to -3. -2147483648 / -1 gives
    // 2147483648, which the cast turns back into -2147483648.
    uint32_t q = qv_magnitude(a) / qv_magnitude(b);
    return static_cast<int32_t>((a < 0) != (b < 0) ? 0u - q : q);
}

// Remainder with the dividend's sign.
int32_t qv_remainder(int32_t a, int32_t b) {
    // -7 % 2 gives -1 and 7 % -2 gives 1; the divisor's sign never matters.
    uint32_t r = qv_magnitude(a) % qv_magnitude(b);
    return static_cast<int32_t>(a < 0 ? 0u - r : r);
}

}  // namespace

void qv_opcode_add(qv_process*, int32_t a, int32_t b, int32_t* destination) {
    // 2147483647 + 1 wraps to -2147483648 instead of overflowing a signed int.
    if (destination != nullptr)
        *destination = static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void qv_opcode_sub(qv_process*, int32_t a, int32_t b, int32_t* destination) {
    if (destination != nullptr)
        *destination = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

void qv_opcode_mul(qv_process*, int32_t a, int32_t b, int32_t* destination) {
    if (destination != nullptr)
        *destination = static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

void qv_opcode_neg(qv_process*, int32_t a, int32_t* destination) {
    if (destination != nullptr) *destination = static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

void qv_opcode_div(qv_process* proc, int32_t a, int32_t b, int32_t* destination) {
    // The divisor is tested before the destination, so division by zero stops the run even when
    // the result would be discarded.
    if (b == 0) qv_division_by_zero(proc, a);
    if (destination != nullptr) *destination = qv_quotient(a, b);
}

void qv_opcode_mod(qv_process* proc, int32_t a, int32_t b, int32_t* destination) {
    if (b == 0) qv_division_by_zero(proc, a);
    if (destination != nullptr) *destination = qv_remainder(a, b);
}

int32_t qv_div(qv_process* proc, int32_t a, int32_t b) {
    if (b == 0) qv_division_by_zero(proc, a);
    return qv_quotient(a, b);
}

int32_t qv_mod(qv_process* proc, int32_t a, int32_t b) {
    if (b == 0) qv_division_by_zero(proc, a);
    return qv_remainder(a, b);
}

void qv_opcode_shiftl(qv_process*, int32_t value, int32_t count, int32_t* destination) {
    if (destination == nullptr) return;
    // A negative count becomes a huge unsigned value and so yields 0. Counts of 32 or more are
    // caught here, because shifting a 32-bit value that far is undefined in C++.
    uint32_t n = static_cast<uint32_t>(count);
    *destination = n >= 32 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(value) << n);
}

void qv_opcode_ushiftr(qv_process*, int32_t value, int32_t count, int32_t* destination) {
    if (destination == nullptr) return;
    // Shifting the unsigned word fills with zeros, so -1 shifted by 28 gives 15.
    uint32_t n = static_cast<uint32_t>(count);
    *destination = n >= 32 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(value) >> n);
}

void qv_opcode_copy(qv_process*, int32_t value, int32_t* destination) {
    if (destination != nullptr) *destination = value;
}

void qv_opcode_aload(qv_process* proc, int32_t base, int32_t index, int32_t* destination) {
    if (destination != nullptr) *destination = qv_read_word(proc, base, index);
}

void qv_opcode_aloads(qv_process* proc, int32_t base, int32_t index, int32_t* destination) {
    if (destination != nullptr) *destination = qv_read_sword(proc, base, index);
}

void qv_opcode_aloadb(qv_process* proc, int32_t base, int32_t index, int32_t* destination) {
    // Base and index are added with wraparound before the byte read.
    if (destination == nullptr) return;
    *destination = qv_read_byte(proc, static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(index)));
}

int32_t qv_opcode_jeq(qv_process*, int32_t a, int32_t b) { return a == b ? 1 : 0; }

int32_t qv_opcode_jleu(qv_process*, int32_t a, int32_t b) {
    // Compared unsigned, so -1 counts as 4294967295 and jleu(-1, 0) returns 0.
    return static_cast<uint32_t>(a) <= static_cast<uint32_t>(b) ? 1 : 0;
}

int32_t qv_opcode_jnz(qv_process*, int32_t a) { return a != 0 ? 1 : 0; }

int32_t qv_opcode_jz(qv_process*, int32_t a) { return a == 0 ? 1 : 0; }
