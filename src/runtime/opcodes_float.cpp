// Float instructions on words holding IEEE single-precision bits. Arithmetic is
// single precision; exp and pow go through double precision; floor, ceiling and the
// conversions to integers are computed here.
#include <cmath>

#include "runtime/memory.h"
#include "runtime/opcodes.h"

namespace {

// Every store in this file goes through here, so a null destination means the result is discarded,
// never written.
inline void qv_store(int32_t* destination, int32_t word) {
    if (destination != nullptr) *destination = word;
}

inline void qv_store_float(int32_t* destination, float f) { qv_store(destination, qv_encode_float(f)); }

// An invalid operation on ordinary numbers (0/0, inf - inf, 0 * inf) gives the
// default NaN whatever the platform's own choice of bits.
inline void qv_store_arithmetic(int32_t* destination, float x, float y, float result) {
    // Only a NaN made from non-NaN operands is replaced. A NaN operand passes through as the
    // platform's arithmetic returns it: 0/0 stores QV_DEFAULT_NAN, while NaN + 1 keeps the
    // platform's result.
    if (std::isnan(result) && !std::isnan(x) && !std::isnan(y)) {
        qv_store(destination, QV_DEFAULT_NAN);
    } else {
        qv_store_float(destination, result);
    }
}

// The float sign bit is the word's top bit, so this is true for -0.0 and for negative NaNs as well
// as ordinary negatives.
inline bool qv_sign_bit(int32_t word) { return word < 0; }

// 8388608 is 2^23. At or above that magnitude a single has no fraction bits, so floor and ceiling
// return the operand's own word. This also keeps the int32_t casts in those functions in range.
inline bool qv_is_integral_already(float f) { return !std::isfinite(f) || std::fabs(f) >= 8388608.0f; }

// The word with the operand's sign bit added to the result's.
inline int32_t qv_with_sign_of(int32_t operand, float result) {
    // Adding the operand's sign keeps negative zero. ceil(-0.5) computes 0.0 and stores -0.0, and
    // floor(-0.0) stores -0.0.
    int32_t word = qv_encode_float(result);
    if (qv_sign_bit(operand)) word = static_cast<int32_t>(static_cast<uint32_t>(word) | 0x80000000u);
    return word;
}

// The integer word for out-of-range values, infinities and NaNs, chosen by the sign
// bit; returns false when the value converts normally.
inline bool qv_integer_limit(int32_t word, int32_t* result) {
    // Worked cases: a positive NaN or 3e9 gives INT32_MAX, and a negative NaN gives INT32_MIN.
    // -2147483648.0 is not below the threshold, so it takes the ordinary conversion path.
    const double v = qv_decode_float(word);
    if (!qv_sign_bit(word)) {
        if (std::isnan(v) || v > 2147483647.0) {
            *result = INT32_MAX;
            return true;
        }
    } else if (std::isnan(v) || v < -2147483647.0) {
        *result = INT32_MIN;
        return true;
    }
    return false;
}

}  // namespace

void qv_opcode_fadd(qv_process*, int32_t x, int32_t y, int32_t* destination) {
    const float a = qv_decode_float(x), b = qv_decode_float(y);
    // The sum is rounded to single precision before the NaN check looks at it.
    qv_store_arithmetic(destination, a, b, a + b);
}

void qv_opcode_fsub(qv_process*, int32_t x, int32_t y, int32_t* destination) {
    const float a = qv_decode_float(x), b = qv_decode_float(y);
    qv_store_arithmetic(destination, a, b, a - b);
}

void qv_opcode_fmul(qv_process*, int32_t x, int32_t y, int32_t* destination) {
    const float a = qv_decode_float(x), b = qv_decode_float(y);
    qv_store_arithmetic(destination, a, b, a * b);
}

void qv_opcode_fdiv(qv_process*, int32_t x, int32_t y, int32_t* destination) {
    const float a = qv_decode_float(x), b = qv_decode_float(y);
    qv_store_arithmetic(destination, a, b, a / b);
}

void qv_opcode_fmod(qv_process*, int32_t x, int32_t y, int32_t* remainder, int32_t* quotient) {
    const float a = qv_decode_float(x), b = qv_decode_float(y);
    // std::fmod gives a remainder with the dividend's sign. The quotient is recovered as (a - r) /
    // b, so 7 and 2 give r = 1 and q = 3.
    const float r = std::fmod(a, b);
    float q = (a - r) / b;
    int32_t q_word = qv_encode_float(q);
    // A zero quotient takes its sign from the operands, because (a - r) can be +0 even when the
    // signs differ. For -1 and 4, r = -1 and q is stored as -0.0.
    if (q == 0.0f) q_word = (qv_sign_bit(x) != qv_sign_bit(y)) ? static_cast<int32_t>(0x80000000u) : 0;
    qv_store_float(remainder, r);
    qv_store(quotient, q_word);
}

void qv_opcode_floor(qv_process*, int32_t x, int32_t* destination) {
    const float f = qv_decode_float(x);
    if (qv_is_integral_already(f)) return qv_store(destination, x);
    // The cast truncates toward zero, so the result is stepped down for negatives. For -2.5, t =
    // -2, which is above f, so -3 is stored.
    const float t = static_cast<float>(static_cast<int32_t>(f));
    qv_store(destination, qv_with_sign_of(x, t > f ? t - 1.0f : t));
}

void qv_opcode_ceil(qv_process*, int32_t x, int32_t* destination) {
    const float f = qv_decode_float(x);
    if (qv_is_integral_already(f)) return qv_store(destination, x);
    const float t = static_cast<float>(static_cast<int32_t>(f));
    qv_store(destination, qv_with_sign_of(x, f > t ? t + 1.0f : t));
}

void qv_opcode_ftonumz(qv_process*, int32_t x, int32_t* destination) {
    int32_t result;
    // The limit check has already removed NaNs and out-of-range values, so this cast only sees
    // values that fit.
    if (!qv_integer_limit(x, &result)) result = static_cast<int32_t>(std::trunc(qv_decode_float(x)));
    qv_store(destination, result);
}

void qv_opcode_ftonumn(qv_process*, int32_t x, int32_t* destination) {
    int32_t result;
    // std::round sends halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (!qv_integer_limit(x, &result)) result = static_cast<int32_t>(std::round(qv_decode_float(x)));
    qv_store(destination, result);
}

void qv_opcode_numtof(qv_process*, int32_t n, int32_t* destination) {
    // Integers above 2^24 may not be representable exactly; 16777217 has no single-precision form.
    qv_store_float(destination, static_cast<float>(n));
}

void qv_opcode_exp(qv_process*, int32_t x, int32_t* destination) {
    // Computed in double and narrowed, so a result too large for a float becomes infinity only at
    // the final conversion.
    qv_store_float(destination, static_cast<float>(std::exp(static_cast<double>(qv_decode_float(x)))));
}

void qv_opcode_log(qv_process*, int32_t x, int32_t* destination) {
    qv_store_float(destination, std::log(qv_decode_float(x)));
}

void qv_opcode_pow(qv_process*, int32_t x, int32_t y, int32_t* destination) {
    const float a = qv_decode_float(x), b = qv_decode_float(y);
    // These cases store 1 directly, before std::pow is reached. They are 1 to any power including
    // NaN, any base to the power 0, and -1 to either infinity.
    if (a == 1.0f || b == 0.0f || (a == -1.0f && std::isinf(b))) return qv_store_float(destination, 1.0f);
    qv_store_float(destination, static_cast<float>(std::pow(static_cast<double>(a), static_cast<double>(b))));
}

void qv_opcode_sqrt(qv_process*, int32_t x, int32_t* destination) {
    const float f = qv_decode_float(x);
    // -0.0 < 0.0 is false, so negative zero goes on to std::sqrt; only values strictly below zero
    // store QV_DEFAULT_NAN.
    if (f < 0.0f) return qv_store(destination, QV_DEFAULT_NAN);
    qv_store_float(destination, std::sqrt(f));
}

void qv_opcode_sin(qv_process*, int32_t x, int32_t* destination) {
    qv_store_float(destination, std::sin(qv_decode_float(x)));
}

void qv_opcode_cos(qv_process*, int32_t x, int32_t* destination) {
    qv_store_float(destination, std::cos(qv_decode_float(x)));
}

void qv_opcode_tan(qv_process*, int32_t x, int32_t* destination) {
    qv_store_float(destination, std::tan(qv_decode_float(x)));
}

void qv_opcode_asin(qv_process*, int32_t x, int32_t* destination) {
    qv_store_float(destination, std::asin(qv_decode_float(x)));
}

void qv_opcode_acos(qv_process*, int32_t x, int32_t* destination) {
    qv_store_float(destination, std::acos(qv_decode_float(x)));
}

void qv_opcode_atan(qv_process*, int32_t x, int32_t* destination) {
    qv_store_float(destination, std::atan(qv_decode_float(x)));
}

int32_t qv_opcode_jfeq(qv_process* proc, int32_t x, int32_t y, int32_t tolerance) {
    // A NaN tolerance never matches. Two infinities match only with identical bits, so +inf and
    // -inf differ. If x or y is NaN, d is NaN and both comparisons fail. With x = 1.0, y = 1.5 and
    // tolerance -0.5, t = 0.5 and d = 0.5, so the result is 1.
    if (qv_opcode_jisnan(proc, tolerance)) return 0;
    if (qv_opcode_jisinf(proc, x) && qv_opcode_jisinf(proc, y)) return x == y ? 1 : 0;
    const float d = qv_decode_float(y) - qv_decode_float(x);
    const float t = std::fabs(qv_decode_float(tolerance));
    return (-t <= d && d <= t) ? 1 : 0;
}

int32_t qv_opcode_jfne(qv_process* proc, int32_t x, int32_t y, int32_t tolerance) {
    return qv_opcode_jfeq(proc, x, y, tolerance) ? 0 : 1;
}

// With a NaN operand both jfge and jflt return 0, so the two are not complements.
int32_t qv_opcode_jfge(qv_process*, int32_t x, int32_t y) { return qv_decode_float(x) >= qv_decode_float(y) ? 1 : 0; }

int32_t qv_opcode_jflt(qv_process*, int32_t x, int32_t y) { return qv_decode_float(x) < qv_decode_float(y) ? 1 : 0; }

int32_t qv_opcode_jisinf(qv_process*, int32_t x) {
    // Masking off the sign leaves all exponent bits set with a zero fraction: an infinity of
    // either sign.
    return (static_cast<uint32_t>(x) & 0x7FFFFFFFu) == 0x7F800000u ? 1 : 0;
}

int32_t qv_opcode_jisnan(qv_process*, int32_t x) {
    // Anything above the infinity pattern has all exponent bits set and a nonzero fraction, which
    // is a NaN of either sign.
    return (static_cast<uint32_t>(x) & 0x7FFFFFFFu) > 0x7F800000u ? 1 : 0;
}
