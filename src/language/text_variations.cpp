// Text variations: the selectors that choose which alternative of a varying text
// is printed, from the variation's old state and the number of alternatives.
#include "qv_names.h"
#include "language/language.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"

namespace {

// A shuffle over more alternatives than this keeps no state and picks at random on each call.
constexpr int32_t kShuffleLimit = 32;  // alternatives a shuffle can remember
constexpr int32_t kShuffleSeedRange = 2147483646;

int32_t divide(qv_process* proc, int32_t a, int32_t b) {
    int32_t r = 0;
    qv_opcode_div(proc, a, b, &r);
    return r;
}

int32_t remainder(qv_process* proc, int32_t a, int32_t b) {
    int32_t r = 0;
    qv_opcode_mod(proc, a, b, &r);
    return r;
}

// 32-bit wrapping arithmetic.
int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

}  // namespace

// Cycles through the alternatives: with n 3 the states run 1, 2, 3, 1.
int32_t qv_ifn_QV_SOO_CYC(qv_process*, int32_t s, int32_t n) { return s + 1 > n ? 1 : s + 1; }

// Counts up to n and then stays there.
int32_t qv_ifn_QV_SOO_STOP(qv_process*, int32_t s, int32_t n) { return s + 1 > n ? n : s + 1; }

int32_t qv_ifn_QV_SOO_PAR(qv_process* proc, int32_t, int32_t n) { return n < 2 ? n : qv_random(proc, n); }

// Draws again until the pick differs from the old state. With fewer than two alternatives it
// returns n.
int32_t qv_ifn_QV_SOO_RAN(qv_process* proc, int32_t s, int32_t n) {
    if (n < 2) return n;
    int32_t v;
    do v = qv_random(proc, n);
    while (v == s);
    return v;
}

int32_t qv_ifn_QV_SOO_STI(qv_process* proc, int32_t s, int32_t n) { return s != 0 ? s : qv_fn_QV_SOO_PAR(proc, s, n); }

// Favours earlier alternatives. With n 3 the draw is over 6; subtracting 1, 2, 3 in turn sends a
// draw of 1 to 3, a draw of 2 or 3 to 2, and a draw of 4 to 6 to 1.
int32_t qv_ifn_QV_SOO_TAP(qv_process* proc, int32_t, int32_t n) {
    if (n < 2) return n;
    int32_t r = qv_random(proc, n * (n + 1) / 2);
    for (int32_t c = 1;; ++c) {
        r -= c;
        if (r <= 0) return n - c + 1;
    }
}

// Goes through 1 to n once. After that it keeps states n+1+v, whose remainder by n+1 gives back
// the last v, and it draws a v that differs from that one.
int32_t qv_ifn_QV_SOO_TRAN(qv_process* proc, int32_t s, int32_t n) {
    if (s < n) return s + 1;
    const int32_t last = remainder(proc, s, n + 1);
    if (n <= 1) return 2 * n + 1;
    int32_t v;
    do v = qv_random(proc, n);
    while (v == last);
    return n + 1 + v;
}

int32_t qv_ifn_QV_SOO_TPAR(qv_process* proc, int32_t s, int32_t n) {
    if (s < n) return s + 1;
    return n > 1 ? n + 1 + qv_random(proc, n) : 2 * n + 1;
}

// The state packs the choice, the position t in the shuffled order and the seed d, as digits in
// base n+1. A zero seed draws a new seed. The seed fixes a permutation of 0 to n-1 in scratch
// bytes, and entry t is the choice. Once t reaches n, the bare choice is returned, so the next
// call reseeds.
int32_t qv_ifn_QV_SOO_SHU(qv_process* proc, int32_t s, int32_t n) {
    const int32_t b = n + 1;
    int32_t t = remainder(proc, divide(proc, s, b), b);
    int32_t d = divide(proc, divide(proc, s, b), b);
    if (n > kShuffleLimit) return qv_random(proc, n);
    if (n <= 1) return wrap(int64_t(n) + int64_t(t) * b);
    if (d == 0) {
        d = qv_random(proc, divide(proc, kShuffleSeedRange, b * b));
        t = 0;
    }
    const int32_t order = qv_addr::shuffle_scratch;
    for (int32_t i = 0; i < n; ++i) qv_write_byte(proc, order + i, i);
    int32_t e = d;
    for (int32_t i = 0; i < n - 1; ++i) {
        const int32_t j = i + remainder(proc, e, n - i);
        e = wrap(int64_t(e) * 31973 + 17);
        if (e < 0) e = wrap(-int64_t(e));
        const int32_t at_i = qv_read_byte(proc, order + i);
        qv_write_byte(proc, order + i, qv_read_byte(proc, order + j));
        qv_write_byte(proc, order + j, at_i);
    }
    const int32_t chosen = qv_read_byte(proc, order + t) + 1;
    ++t;
    if (t >= n) return chosen;
    return wrap(int64_t(chosen) + int64_t(t) * b + int64_t(d) * b * b);
}

// Word 2 marks a state that has already advanced. A print for comparison leaves the mark set, so
// the next print reuses the same choice. The alternative is the state's remainder by count+1.
int32_t qv_choose_variation(qv_process* proc, int32_t state_address, int32_t selector, int32_t count) {
    if (qv_read_word(proc, state_address, 2) == 0) {
        qv_write_word(proc, state_address, 0, qv_call_2(proc, selector, qv_read_word(proc, state_address, 0), count));
        qv_write_word(proc, state_address, 2, 1);
    }
    if (qv_read_variable(proc, qv_var::printing_for_comparison) == 0) qv_write_word(proc, state_address, 2, 0);
    return remainder(proc, qv_read_word(proc, state_address, 0), count + 1);
}
