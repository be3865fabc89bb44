// Real numbers (single-precision floats carried in a value word): arithmetic,
// comparison, conversions and the mathematical functions, all through the float
// instructions; and the integer helpers that report problems instead of failing.
#include <cstdint>

#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "runtime/problems.h"
#include "values/real_numbers.h"
#include "values/kinds.h"

namespace {

int32_t qv_report_problem(qv_process* proc, int32_t n) {
    const int32_t args[QV_ARGUMENT_WORDS] = {n, 0, 0, 0, 0, 0};
    return qv_gen_call(proc, qv_id_RunTimeProblem, args, 6);
}

int32_t qv_flipped_sign(int32_t x) { return static_cast<int32_t>(static_cast<uint32_t>(x) ^ 0x80000000u); }

// e^x and e^-x, each as the exponential instruction gives them.
void qv_exponentials(qv_process* proc, int32_t x, int32_t* up, int32_t* down) {
    qv_opcode_exp(proc, x, up);
    qv_opcode_exp(proc, qv_flipped_sign(x), down);
}

}  // namespace

// --- Arithmetic ------------------------------------------------------------------

int32_t qv_ifn_REAL_NUMBER_TY_Plus(qv_process* proc, int32_t x, int32_t y) {
    int32_t r = 0;
    qv_opcode_fadd(proc, x, y, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Minus(qv_process* proc, int32_t x, int32_t y) {
    int32_t r = 0;
    qv_opcode_fsub(proc, x, y, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Times(qv_process* proc, int32_t x, int32_t y) {
    int32_t r = 0;
    qv_opcode_fmul(proc, x, y, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Divide(qv_process* proc, int32_t x, int32_t y) {
    int32_t r = 0;
    qv_opcode_fdiv(proc, x, y, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Remainder(qv_process* proc, int32_t x, int32_t y) {
    int32_t r = 0;
    qv_opcode_fmod(proc, x, y, &r, nullptr);
    return r;
}

// 0.0 - x, so that both zeros negate to +0.0.
int32_t qv_ifn_REAL_NUMBER_TY_Negate(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_fsub(proc, QV_REAL_ZERO, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Reciprocal(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_fdiv(proc, QV_REAL_ONE, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Abs(qv_process*, int32_t x) {
    return static_cast<int32_t>(static_cast<uint32_t>(x) & 0x7FFFFFFFu);
}

// floor(x / y + 0.5) * y, every step in single precision.
int32_t qv_ifn_REAL_NUMBER_TY_Approximate(qv_process* proc, int32_t x, int32_t y) {
    int32_t r = 0;
    qv_opcode_fdiv(proc, x, y, &r);
    qv_opcode_fadd(proc, r, QV_REAL_HALF, &r);
    qv_opcode_floor(proc, r, &r);
    qv_opcode_fmul(proc, r, y, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Floor(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_floor(proc, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Ceiling(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_ceil(proc, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Nan(qv_process*, int32_t x) {
    return (static_cast<uint32_t>(x) & 0x7FFFFFFFu) > 0x7F800000u ? 1 : 0;
}

// -1 when x < y; 0 when they are equal (the zeros equal, infinities equal only with
// the same sign); 1 otherwise, which covers every comparison with a NaN.
int32_t qv_ifn_REAL_NUMBER_TY_Compare(qv_process* proc, int32_t x, int32_t y) {
    if (qv_opcode_jflt(proc, x, y)) return -1;
    if (qv_opcode_jfeq(proc, x, y, QV_REAL_ZERO)) return 0;
    return 1;
}

// --- Conversions -----------------------------------------------------------------

int32_t qv_ifn_NUMBER_TY_to_REAL_NUMBER_TY(qv_process* proc, int32_t n) {
    int32_t r = 0;
    qv_opcode_numtof(proc, n, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_to_NUMBER_TY(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_ftonumn(proc, x, &r);
    return r;
}

// --- Functions -------------------------------------------------------------------

int32_t qv_ifn_REAL_NUMBER_TY_Root(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_sqrt(proc, x, &r);
    return r;
}

// x to the power of the single-precision third (1.0 stays 1.0 exactly).
int32_t qv_ifn_REAL_NUMBER_TY_Cube_Root(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_pow(proc, x, QV_REAL_ONE_THIRD, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Pow(qv_process* proc, int32_t x, int32_t y) {
    int32_t r = 0;
    qv_opcode_pow(proc, x, y, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Exp(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_exp(proc, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Log(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_log(proc, x, &r);
    return r;
}

// The logarithm of x to the base b, b being a number.
int32_t qv_ifn_REAL_NUMBER_TY_BLog(qv_process* proc, int32_t x, int32_t b) {
    int32_t top = 0, bottom = QV_REAL_LN_10;
    qv_opcode_log(proc, x, &top);
    if (b != 10) {
        qv_opcode_numtof(proc, b, &bottom);
        qv_opcode_log(proc, bottom, &bottom);
    }
    qv_opcode_fdiv(proc, top, bottom, &top);
    return top;
}

int32_t qv_ifn_REAL_NUMBER_TY_Sin(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_sin(proc, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Cos(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_cos(proc, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Tan(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_tan(proc, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Arcsin(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_asin(proc, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Arccos(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_acos(proc, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Arctan(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_atan(proc, x, &r);
    return r;
}

int32_t qv_ifn_REAL_NUMBER_TY_Sinh(qv_process* proc, int32_t x) {
    int32_t up = 0, down = 0;
    qv_exponentials(proc, x, &up, &down);
    qv_opcode_fsub(proc, up, down, &up);
    qv_opcode_fmul(proc, up, QV_REAL_HALF, &up);
    return up;
}

int32_t qv_ifn_REAL_NUMBER_TY_Cosh(qv_process* proc, int32_t x) {
    int32_t up = 0, down = 0;
    qv_exponentials(proc, x, &up, &down);
    qv_opcode_fadd(proc, up, down, &up);
    qv_opcode_fmul(proc, up, QV_REAL_HALF, &up);
    return up;
}

int32_t qv_ifn_REAL_NUMBER_TY_Tanh(qv_process* proc, int32_t x) {
    int32_t r = 0;
    qv_opcode_fdiv(proc, qv_fn_REAL_NUMBER_TY_Sinh(proc, x), qv_fn_REAL_NUMBER_TY_Cosh(proc, x), &r);
    return r;
}

// --- Integer helpers -------------------------------------------------------------

// The truncated square root; a negative number is a problem (result 1).
int32_t qv_ifn_SquareRoot(qv_process* proc, int32_t n) {
    if (n < 0) {
        qv_report_problem(proc, qv_problem::negative_root);
        return 1;
    }
    int32_t r = 0;
    qv_opcode_numtof(proc, n, &r);
    qv_opcode_sqrt(proc, r, &r);
    qv_opcode_ftonumz(proc, r, &r);
    return r;
}

// The truncated cube root, with the sign of n.
int32_t qv_ifn_CubeRoot(qv_process* proc, int32_t n) {
    const uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    int32_t root = 1;
    if (magnitude != 1u) {
        root = qv_encode_float(static_cast<float>(magnitude));
        qv_opcode_pow(proc, root, QV_REAL_ONE_THIRD, &root);
        qv_opcode_ftonumz(proc, root, &root);
    }
    return n < 0 ? -root : root;
}

int32_t qv_ifn_IntegerDivide(qv_process* proc, int32_t a, int32_t b) {
    if (b == 0) {
        qv_report_problem(proc, qv_problem::divide_by_zero);
        return 0;
    }
    return qv_div(proc, a, b);
}

// The remainder with the sign of a.
int32_t qv_ifn_IntegerRemainder(qv_process* proc, int32_t a, int32_t b) {
    if (b == 0) {
        qv_report_problem(proc, qv_problem::divide_by_zero);
        return 0;
    }
    return qv_mod(proc, a, b);
}

int32_t qv_ifn_NUMBER_TY_Abs(qv_process*, int32_t n) {
    return n < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(n)) : n;
}

// v rounded to the nearest multiple of b, halves away from zero; the sums and
// products wrap around in 32 bits. A zero b is a division by zero (problem 17, 0).
int32_t qv_ifn_RoundOffValue(qv_process* proc, int32_t v, int32_t b) {
    if (b == 0) {
        qv_report_problem(proc, qv_problem::divide_by_zero);
        return 0;
    }
    const int32_t half = qv_div(proc, b, 2);
    const uint32_t ub = static_cast<uint32_t>(b);
    if (v >= 0) {
        const int32_t sum = static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(half));
        return static_cast<int32_t>(ub * static_cast<uint32_t>(qv_div(proc, sum, b)));
    }
    const int32_t gap = static_cast<int32_t>(static_cast<uint32_t>(half) - static_cast<uint32_t>(v));
    return static_cast<int32_t>(0u - ub * static_cast<uint32_t>(qv_div(proc, gap, b)));
}

// A number of minutes as a time of day, 0 to 1439; negative numbers count back
// from midnight.
int32_t qv_ifn_NUMBER_TY_to_TIME_TY(qv_process*, int32_t n) {
    if (n >= 0) return n % QV_MINUTES_PER_DAY;
    const int32_t m = static_cast<int32_t>((0u - static_cast<uint32_t>(n)) % uint32_t(QV_MINUTES_PER_DAY));
    return m == 0 ? 0 : QV_MINUTES_PER_DAY - m;
}
