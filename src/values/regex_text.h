// The text-value operations that searching, replacing and blobs are built on.
#pragma once

#include <cstdint>

#include "qv_routines.h"
#include "runtime/memory.h"
#include "qv_names.h"

inline int32_t qv_rx_read(qv_process* proc, int32_t t, int32_t i) { return qv_fn_BlkValueRead(proc, t, i, 0); }
inline void qv_rx_write(qv_process* proc, int32_t t, int32_t i, int32_t c) { qv_fn_BlkValueWrite(proc, t, i, c, 0); }
inline int32_t qv_rx_length(qv_process* proc, int32_t t) { return t == 0 ? 0 : qv_fn_TEXT_TY_CharacterLength(proc, t); }
inline int32_t qv_rx_capacity(qv_process* proc, int32_t t) { return qv_fn_BlkValueLBCapacity(proc, t); }
inline int32_t qv_rx_set_capacity(qv_process* proc, int32_t t, int32_t n) {
    return qv_fn_BlkValueSetLBCapacity(proc, t, n);
}
inline int32_t qv_rx_weak_kind(qv_process* proc, int32_t v) { return qv_fn_BlkValueWeakKind(proc, v); }
inline int32_t qv_rx_new_text(qv_process* proc) { return qv_fn_BlkValueCreate(proc, qv_kind::text, 0); }
inline void qv_rx_free(qv_process* proc, int32_t v) { qv_fn_BlkValueFree(proc, v); }
inline void qv_rx_copy(qv_process* proc, int32_t to, int32_t from) { qv_fn_BlkValueCopy(proc, to, from); }
inline void qv_rx_transmute(qv_process* proc, int32_t t) {
    if (t != 0) qv_fn_TEXT_TY_Transmute(proc, t);
}
inline void qv_rx_say(qv_process* proc, int32_t t) { qv_fn_TEXT_TY_Say(proc, t); }
inline int32_t qv_rx_char_to_case(qv_process* proc, int32_t c, int32_t upper) {
    return qv_fn_CharToCase(proc, c, upper);
}
inline bool qv_rx_char_is_of_case(qv_process* proc, int32_t c, int32_t upper) {
    return qv_fn_CharIsOfCase(proc, c, upper) != 0;
}
inline int32_t qv_rx_reverse_case(qv_process* proc, int32_t c) { return qv_fn_TEXT_TY_RevCase(proc, c); }
inline void qv_rx_problem(qv_process* proc, int32_t n) { qv_fn_RunTimeProblem(proc, n); }

// A text unpacked for the length of one operation, and how to put it back.
struct qv_rx_unpacked {
    int32_t text;
    int32_t old;     // the literal or routine id it held; 0 when it was already unpacked
    int32_t format;  // its format word before
};

inline qv_rx_unpacked qv_rx_unpack_for_now(qv_process* proc, int32_t t) {
    if (t == 0) return {0, 0, 0};
    const int32_t format = qv_read_word(proc, t, 0);
    return {t, qv_fn_TEXT_TY_Temporarily_Transmute(proc, t), format};
}

inline void qv_rx_restore(qv_process* proc, const qv_rx_unpacked& u) {
    if (u.old != 0) qv_fn_TEXT_TY_Untransmute(proc, u.text, u.old, u.format);
}

// Character i of t, or 0 outside 0 to length - 1: reads never leave the text.
inline int32_t qv_rx_char(qv_process* proc, int32_t t, int32_t length, int32_t i) {
    return (i >= 0 && i < length) ? qv_rx_read(proc, t, i) : 0;
}

// The report of a pattern that cannot be used: the message naming the error text,
// then run-time problem 51.
void qv_rx_report_error(qv_process* proc, int32_t error);

// Makes room in the unpacked text t (holding `length` characters, `capacity`
// entries) for one more character and a terminating 0: when length + 1 reaches
// the capacity it asks for `wanted` entries. False when the text cannot grow.
inline bool qv_rx_make_room(qv_process* proc, int32_t t, int32_t length, int32_t& capacity, int32_t wanted) {
    if (length + 1 < capacity) return true;
    if (qv_rx_set_capacity(proc, t, wanted) == 0) return false;
    capacity = qv_rx_capacity(proc, t);
    return length + 1 < capacity;
}

// Whether a replacement argument names a text: 0 tests and 1 counts.
inline bool qv_rx_is_replacement_text(int32_t replacement) { return replacement != 0 && replacement != 1; }
