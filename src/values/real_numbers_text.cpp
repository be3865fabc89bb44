// Real numbers as text: the decimal and scientific printed forms, and the reading
// of a typed number. Digits are found through logarithms and exponentials in single
// precision, so the digits shown are exactly those these steps give.
#include <cstdint>
#include <initializer_list>

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "values/real_numbers.h"

namespace {

constexpr int32_t kWarningSign = 0x26A0;
constexpr int32_t kInfinitySign = 0x221E;
constexpr int32_t kMultiplicationSign = 0xD7;
constexpr int32_t kMaximumPlaces = 8;
constexpr int32_t kDefaultPlaces = 5;

// The number of decimal places asked for: 0 (or less) means 5, above 8 means 8.
int32_t qv_places(int32_t places) {
    if (places < 1) return kDefaultPlaces;
    return places > kMaximumPlaces ? kMaximumPlaces : places;
}

int32_t qv_power_of_ten(qv_process* proc, int32_t n) { return qv_read_word(proc, qv_addr::powers_of_ten, n); }

// Prints the sign of x and clears it; then, for a NaN or an infinity, its symbol.
// Returns false when nothing more is to be printed.
bool qv_print_sign_and_symbol(qv_process* proc, int32_t* x) {
    if (*x < 0) {
        qv_print_char(proc, '-');
        *x = static_cast<int32_t>(static_cast<uint32_t>(*x) & 0x7FFFFFFFu);
    }
    if (qv_opcode_jisnan(proc, *x)) {
        qv_print_char(proc, kWarningSign);
        return false;
    }
    if (*x == QV_REAL_PLUS_INFINITY) {
        qv_print_char(proc, kInfinitySign);
        return false;
    }
    return true;
}

// round(exp((log10-exponent + n) * ln 10)) as the single-precision steps give it,
// for a log10-exponent already divided by ln 10.
int32_t qv_scaled_digits(qv_process* proc, int32_t exponent, int32_t n) {
    int32_t w = 0;
    qv_opcode_numtof(proc, n, &w);
    qv_opcode_fadd(proc, exponent, w, &w);
    qv_opcode_fmul(proc, w, QV_REAL_LN_10, &w);
    qv_opcode_exp(proc, w, &w);
    qv_opcode_ftonumn(proc, w, &w);
    return w;
}

bool qv_is_digit(int32_t c) { return c >= '0' && c <= '9'; }

// value * 10 + digit, each step rounded to single precision.
int32_t qv_add_digit(qv_process* proc, int32_t value, int32_t digit) {
    int32_t d = 0;
    qv_opcode_fmul(proc, value, QV_REAL_TEN, &value);
    qv_opcode_numtof(proc, digit, &d);
    qv_opcode_fadd(proc, value, d, &value);
    return value;
}

// A reader over `len` bytes of the image from `addr`.
struct qv_typed_text {
    qv_process* proc;
    int32_t addr;
    int32_t len;
    int32_t p;
    bool at_end() const { return p >= len; }
    int32_t here() const { return qv_read_byte(proc, addr + p); }
    void skip_spaces() {
        while (!at_end() && here() == ' ') ++p;
    }
};

bool qv_is_times(int32_t c) { return c == 'x' || c == 'X' || c == '*' || c == kMultiplicationSign; }

}  // namespace

int32_t qv_ifn_PrintInfinity(qv_process* proc) {
    qv_print_char(proc, kInfinitySign);
    return 1;
}

int32_t qv_ifn_PrintNan(qv_process* proc) {
    qv_print_char(proc, kWarningSign);
    return 1;
}

int32_t qv_ifn_PrintMultiplicationSign(qv_process* proc) {
    qv_print_char(proc, ' ');
    qv_print_char(proc, kMultiplicationSign);
    qv_print_char(proc, ' ');
    return 1;
}

// The decimal form: integral part, ".", then up to `places` digits of the fraction,
// rounded but never carried into the integral part (0.999999 gives 0.99999), with
// trailing zeros dropped (one digit at least).
int32_t qv_ifn_FloatDec(qv_process* proc, int32_t x, int32_t places) {
    int32_t n = qv_places(places);
    int32_t P = qv_power_of_ten(proc, n);
    if (!qv_print_sign_and_symbol(proc, &x)) return 1;

    int32_t f = 0, i = 0, I = 0, z = 0;
    qv_opcode_fmod(proc, x, QV_REAL_ONE, &f, nullptr);
    qv_opcode_fsub(proc, x, f, &i);
    if (i == static_cast<int32_t>(0x80000000u)) i = QV_REAL_ZERO;
    qv_opcode_ftonumz(proc, i, &I);
    if (I == INT32_MAX) {
        // Too large for a number: print the leading nine digits, then zeros.
        int32_t q = 0, g = 0, w = 0;
        qv_opcode_log(proc, i, &q);
        qv_opcode_fdiv(proc, q, QV_REAL_LN_10, &q);
        qv_opcode_ftonumz(proc, q, &g);
        z = g - 8;
        qv_opcode_numtof(proc, z, &w);
        qv_opcode_fsub(proc, q, w, &w);
        qv_opcode_fmul(proc, w, QV_REAL_LN_10, &w);
        qv_opcode_exp(proc, w, &w);
        qv_opcode_ftonumz(proc, w, &I);
    }
    qv_print_decimal(proc, I);
    for (int32_t k = 0; k < z; ++k) qv_print_char(proc, '0');
    qv_print_char(proc, '.');

    int32_t L = 0;
    qv_opcode_log(proc, f, &L);
    qv_opcode_fdiv(proc, L, QV_REAL_LN_10, &L);
    int32_t F = qv_scaled_digits(proc, L, n);
    if (F >= P) F = P - 1;
    while (n > 1 && F % 10 == 0) {
        F /= 10;
        P /= 10;
        --n;
    }
    for (int32_t q = P / 10; n > 0; --n, q /= 10) qv_print_char(proc, '0' + qv_div(proc, F, q) % 10);
    return 1;
}

// The scientific form: d.ddd x 10^E.
int32_t qv_ifn_FloatExp(qv_process* proc, int32_t x, int32_t places) {
    int32_t n = qv_places(places);
    int32_t P = qv_power_of_ten(proc, n);
    if (!qv_print_sign_and_symbol(proc, &x)) return 1;

    int32_t E = 0, F = 0;
    if (x != QV_REAL_ZERO) {
        int32_t q = 0, r = 0, fraction = 0;
        qv_opcode_log(proc, x, &q);
        qv_opcode_fdiv(proc, q, QV_REAL_LN_10, &q);
        qv_opcode_floor(proc, q, &r);
        qv_opcode_ftonumn(proc, r, &E);
        qv_opcode_fsub(proc, q, r, &fraction);
        F = qv_scaled_digits(proc, fraction, n);
        if (F / 10 >= P) {
            ++E;
            F /= 10;
        }
    }
    while (n > 1 && F % 10 == 0) {
        P /= 10;
        F /= 10;
        --n;
    }
    for (int32_t k = 0; k <= n; ++k, P /= 10) {
        qv_print_char(proc, '0' + qv_div(proc, F, P) % 10);
        if (k == 0) qv_print_char(proc, '.');
    }
    qv_print_char(proc, ' ');
    qv_print_char(proc, kMultiplicationSign);
    qv_print_char(proc, ' ');
    qv_print_C_string(proc, "10^");
    qv_print_decimal(proc, E);
    return 1;
}

// Scientific form for magnitudes of a million or more and below 0.0001 (and the
// infinities); decimal form otherwise (the zeros and NaN included).
int32_t qv_ifn_Float(qv_process* proc, int32_t x, int32_t places) {
    const int32_t magnitude = static_cast<int32_t>(static_cast<uint32_t>(x) & 0x7FFFFFFFu);
    bool scientific = false;
    if (magnitude != QV_REAL_ZERO && !qv_opcode_jisnan(proc, magnitude)) {
        scientific =
            qv_opcode_jfge(proc, magnitude, QV_REAL_MILLION) || qv_opcode_jflt(proc, magnitude, QV_REAL_TEN_THOUSANDTH);
    }
    return scientific ? qv_fn_FloatExp(proc, x, places) : qv_fn_FloatDec(proc, x, places);
}

int32_t qv_ifn_REAL_NUMBER_TY_Say(qv_process* proc, int32_t x) { return qv_fn_Float(proc, x, 0); }

// The real number written in `len` bytes from `addr`, or NaN. With `whole` set the
// number must take the whole text.
int32_t qv_ifn_FloatParse(qv_process* proc, int32_t addr, int32_t len, int32_t whole) {
    if (len <= 0) return QV_REAL_NAN;
    qv_typed_text text{proc, addr, len, 0};
    bool negative = false;
    if (text.here() == '-' || text.here() == '+') {
        negative = text.here() == '-';
        ++text.p;
        if (text.at_end()) return QV_REAL_NAN;
    }
    if (!qv_is_digit(text.here()) && text.here() != '.') return QV_REAL_NAN;

    int32_t value = QV_REAL_ZERO;
    bool integral_digits = false;
    while (!text.at_end() && qv_is_digit(text.here())) {
        value = qv_add_digit(proc, value, text.here() - '0');
        integral_digits = true;
        ++text.p;
    }
    if (!text.at_end()) {
        if (text.here() == '.') {
            ++text.p;
            if (!text.at_end() && qv_is_digit(text.here())) {
                int32_t t = QV_REAL_ZERO, s = QV_REAL_ONE;
                while (!text.at_end() && qv_is_digit(text.here())) {
                    t = qv_add_digit(proc, t, text.here() - '0');
                    qv_opcode_fmul(proc, s, QV_REAL_TEN, &s);
                    ++text.p;
                }
                qv_opcode_fdiv(proc, t, s, &t);
                qv_opcode_fadd(proc, value, t, &value);
            } else if (!integral_digits) {
                return QV_REAL_NAN;
            }
        }
        bool exponent = false;
        if (!text.at_end()) {
            const int32_t c = text.here();
            if (c == 'e' || c == 'E') {
                ++text.p;
                if (text.at_end()) return QV_REAL_NAN;
                exponent = true;
            } else if (c == ' ' || qv_is_times(c)) {
                text.skip_spaces();
                if (text.at_end() || !qv_is_times(text.here())) return QV_REAL_NAN;
                ++text.p;
                text.skip_spaces();
                if (text.at_end()) return QV_REAL_NAN;
                for (const char expected : {'1', '0', '^'}) {
                    if (text.at_end() || text.here() != expected) return QV_REAL_NAN;
                    ++text.p;
                }
                exponent = true;
            }
        }
        if (exponent) {
            bool minus = false;
            if (!text.at_end() && (text.here() == '-' || text.here() == '+')) {
                minus = text.here() == '-';
                ++text.p;
            }
            if (text.at_end() || !qv_is_digit(text.here())) return QV_REAL_NAN;
            uint32_t e = 0;
            while (!text.at_end() && qv_is_digit(text.here())) {
                e = e * 10u + static_cast<uint32_t>(text.here() - '0');
                ++text.p;
            }
            const int32_t m = static_cast<int32_t>(minus ? 0u - e : e);
            if (m != 0) {
                int32_t scale = 0;
                qv_opcode_numtof(proc, m, &scale);
                qv_opcode_pow(proc, QV_REAL_TEN, scale, &scale);
                qv_opcode_fmul(proc, value, scale, &value);
            }
        }
    }
    if (whole != 0 && !text.at_end()) return QV_REAL_NAN;
    if (negative) value = static_cast<int32_t>(static_cast<uint32_t>(value) | 0x80000000u);
    return value;
}
