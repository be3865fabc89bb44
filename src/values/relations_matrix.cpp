// Various-to-various relations kept in a bit matrix: the relation's storage entry
// addresses a VtoV structure with one bit per pair of a row (X) and a column (Y).
//
//   word 0  X index property (0: the X terms are the values 1..word 2)
//   word 1  Y index property (0: the Y terms are the values 1..word 3)
//   word 2  number of rows, word 3 number of columns (the row length)
//   word 4  routine printing an X value, word 5 one printing a Y value
//   word 6  changed flag, set by every change
//   word 7  route cache, or 0
//   word 8  onwards the bits, sixteen to a word
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/opcodes.h"
#include "runtime/properties.h"
#include "runtime/problems.h"
#include "values/relations.h"
#include "qv_names.h"

namespace {

constexpr int32_t kBitsWord = 8;
constexpr int32_t kBitsPerWord = 16;

enum class Bit { set, clear, test };

int32_t matrix_of(qv_process* proc, int32_t rel) { return qv_fn_RlnGetF(proc, rel, QV_RR_STORAGE_WORD); }

// The row (which 0) or column (which 1) index of a term, or -1 when it has none:
// a value outside 1..count, or an object without the index property. An index
// outside the matrix is refused too, so that no change reaches past the bits.
int32_t index_of(qv_process* proc, int32_t matrix, int32_t term, int32_t which) {
    const int32_t index_property = qv_read_word(proc, matrix, which);
    const int32_t count = qv_read_word(proc, matrix, 2 + which);
    int32_t index = -1;
    if (index_property == 0) {
        index = term - 1;
    } else if (qv_ofclass(proc, term, qv_obj::metaclass_object) && qv_provides(proc, term, index_property)) {
        index = qv_read_prop_value(proc, term, index_property);
    }
    return index >= 0 && index < count ? index : -1;
}

// Sets, clears or tests the bit of the pair (x, y).
int32_t bit(qv_process* proc, int32_t x, int32_t rel, int32_t y, Bit what) {
    const int32_t matrix = matrix_of(proc, rel);
    if (what != Bit::test) qv_write_word(proc, matrix, 6, 1);
    const int32_t i = index_of(proc, matrix, x, 0);
    if (i < 0) {
        const int32_t result = qv_fn_RunTimeProblem(proc, qv_problem::inappropriate_relation, x, rel);
        return what == Bit::test ? 0 : result;
    }
    const int32_t j = index_of(proc, matrix, y, 1);
    if (j < 0) {
        const int32_t result = qv_fn_RunTimeProblem(proc, qv_problem::inappropriate_relation, y, rel);
        return what == Bit::test ? 0 : result;
    }
    // With a row length too large for any matrix the bit's number wraps around; the
    // mask then follows the shift instruction, whose negative counts give 0.
    const int32_t b = i * qv_read_word(proc, matrix, 3) + j;
    const int32_t word = kBitsWord + b / kBitsPerWord;
    int32_t mask = 0;
    qv_opcode_shiftl(proc, 1, b % kBitsPerWord, &mask);
    const int32_t bits = qv_read_word(proc, matrix, word);
    switch (what) {
        case Bit::set: qv_write_word(proc, matrix, word, bits | mask); return 1;
        case Bit::clear:
            if (bits & mask) qv_write_word(proc, matrix, word, bits - mask);
            return 1;
        case Bit::test: return (bits & mask) != 0 ? 1 : 0;
    }
    return 0;
}

// The terms of one side: the objects that provide the index property, or the values
// 1..count.
template <class F>
void each_term(qv_process* proc, int32_t matrix, int32_t which, F f) {
    const int32_t index_property = qv_read_word(proc, matrix, which);
    if (index_property != 0) {
        for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o)
            if (qv_is_instance(proc, o) && qv_provides(proc, o, index_property)) f(o);
        return;
    }
    const int32_t count = qv_read_word(proc, matrix, 2 + which);
    for (int32_t v = 1; v <= count; ++v) f(v);
}

}  // namespace

int32_t qv_ifn_Relation_NowVtoV(qv_process* proc, int32_t x, int32_t rel, int32_t y, int32_t sym) {
    if (sym != 0 && x != y) qv_fn_Relation_NowVtoV(proc, y, rel, x, 0);
    return bit(proc, x, rel, y, Bit::set);
}

int32_t qv_ifn_Relation_NowNVtoV(qv_process* proc, int32_t x, int32_t rel, int32_t y, int32_t sym) {
    if (sym != 0 && x != y) qv_fn_Relation_NowNVtoV(proc, y, rel, x, 0);
    return bit(proc, x, rel, y, Bit::clear);
}

int32_t qv_ifn_Relation_TestVtoV(qv_process* proc, int32_t x, int32_t rel, int32_t y, int32_t sym) {
    if (sym != 0 && x < y) return bit(proc, y, rel, x, Bit::test);
    return bit(proc, x, rel, y, Bit::test);
}

int32_t qv_ifn_Relation_EmptyVtoV(qv_process* proc, int32_t rel, int32_t sym, int32_t set) {
    const int32_t matrix = matrix_of(proc, rel);
    const bool objects = qv_read_word(proc, matrix, 0) != 0 && qv_read_word(proc, matrix, 1) != 0;
    bool empty = true;
    each_term(proc, matrix, 0, [&](int32_t x) {
        each_term(proc, matrix, 1, [&](int32_t y) {
            if (!empty || (objects && sym != 0 && x < y)) return;
            if (qv_fn_Relation_TestVtoV(proc, x, rel, y, 0) != 1) return;
            // Only 1 empties; asking (0 or -1) changes nothing.
            if (set == 1)
                qv_fn_Relation_NowNVtoV(proc, x, rel, y, sym);
            else
                empty = false;
        });
    });
    return empty ? 1 : 0;
}

int32_t qv_ifn_Relation_ShowVtoV(qv_process* proc, int32_t rel, int32_t sym) {
    const int32_t matrix = matrix_of(proc, rel);
    const bool object_rows = qv_read_word(proc, matrix, 0) != 0;
    const bool object_columns = qv_read_word(proc, matrix, 1) != 0;
    const bool symmetric = sym != 0 && object_rows && object_columns;
    bool heading = false;
    each_term(proc, matrix, 0, [&](int32_t x) {
        each_term(proc, matrix, 1, [&](int32_t y) {
            if (symmetric && x < y) return;
            if (qv_fn_Relation_TestVtoV(proc, x, rel, y, 0) == 0) return;
            if (!heading) qv_print_relation_heading(proc, rel);
            heading = true;
            qv_print_C_string(proc, "  ");
            if (object_rows)
                qv_fn_CDefArt(proc, x);
            else
                qv_call_1(proc, qv_read_word(proc, matrix, 4), x);
            qv_print_C_string(proc, symmetric ? "  <=>  " : "  >=>  ");
            if (object_columns)
                qv_fn_DefArt(proc, y);
            else
                qv_call_1(proc, qv_read_word(proc, matrix, 5), y);
            qv_print_char(proc, 10);
        });
    });
    return 1;
}
