// Property values of objects, read with inheritance through the class chain, and of
// the values of kinds whose properties are held by a holder object.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// Word 0 of a property record that every instance of its owners provides.
constexpr int32_t QV_PROVIDED_BY_EVERY_INSTANCE = 2;

// One entry per property number in use: a table with room for numbers no property has
// would only add resident memory (QV_OBJECT_SLOTS objects times 8 bytes per number).
constexpr int32_t QV_PROPERTY_NUMBERS = QV_LAST_PROPERTY_NUMBER + 1;

// Where each object's own value of each property lives: a byte address in the memory
// image (0: no value of its own) and a length in words. Filled at the start of each
// run by qv_initialiser; not part of the state and not copied by undo snapshots.
struct qv_property_slot {
    int32_t address[QV_PROPERTY_NUMBERS];
    int32_t length[QV_PROPERTY_NUMBERS];
};
extern qv_property_slot qv_properties[QV_OBJECT_SLOTS];

// A property is named by the address p of its record in the memory image; word 1 of
// the record is the property number.

// The value of property p of object o; 0 when neither o nor a class above it has one.
int32_t qv_read_prop_value(qv_process* proc, int32_t o, int32_t p);
// Stores v in o's own value of p; stops the run with "impossible property write"
// when o has no value of its own.
void qv_write_prop_value(qv_process* proc, int32_t o, int32_t p, int32_t v);
// Changes o's own value of p by lvalue form (1 to 7), reading the current value
// with inheritance; returns the form's result.
int32_t qv_change_prop_value(qv_process* proc, int32_t o, int32_t p, int32_t v, int32_t form);
// 1 if o (2 to QV_LAST_OBJECT_ID) or a class above it has a value of p.
int32_t qv_provides(qv_process* proc, int32_t o, int32_t p);
// Address of o's own value of p, or 0; the first argument is not used.
int32_t qv_prop_addr(qv_process* proc, int32_t unused, int32_t o, int32_t p);
// Length in bytes of o's own value of p, or 0; the first argument is not used.
int32_t qv_prop_len(qv_process* proc, int32_t unused, int32_t o, int32_t p);

// Properties of value x of kind K. For the kind of objects these are the object
// operations on x; for another kind, the value of p for x is word x + offset of the
// array that the kind's holder object has as its value of p.
int32_t qv_provides_gprop(qv_process* proc, int32_t kind, int32_t x, int32_t p);
int32_t qv_read_gprop_value(qv_process* proc, int32_t kind, int32_t x, int32_t p);
void qv_write_gprop_value(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t v);
void qv_change_gprop_value(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t v, int32_t form);

// The general forms: object_kind is the kind id of objects, counts and holders the
// image addresses of the word tables of value counts and holder objects by kind id,
// offset the index of the first value's word in a holder's array.
int32_t qv_provides_gprop_inner(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t object_kind,
                                int32_t counts, int32_t holders);
int32_t qv_read_gprop_value_inner(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t object_kind,
                                  int32_t counts, int32_t holders, int32_t offset);
void qv_write_gprop_value_inner(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t v, int32_t object_kind,
                                int32_t counts, int32_t holders, int32_t offset);
void qv_change_gprop_value_inner(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t v, int32_t form,
                                 int32_t object_kind, int32_t counts, int32_t holders, int32_t offset);
