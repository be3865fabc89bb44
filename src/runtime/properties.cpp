#include "runtime/properties.h"

#include "qv_names.h"
#include "runtime/memory.h"
#include "runtime/objects.h"

qv_property_slot qv_properties[QV_OBJECT_SLOTS];

namespace {

constexpr int32_t kFirstValueOffset = 2;  // value x of a kind is word x + 2 of an array

// The property number of record p: word 1, fetched with the range check.
int32_t property_number(qv_process* proc, int32_t p) { return qv_read_word(proc, p, 1); }

bool valid_number(int32_t n) { return static_cast<uint32_t>(n) <= uint32_t(QV_LAST_PROPERTY_NUMBER); }

// Own value address of property number n (valid) of object id o (0 to QV_LAST_OBJECT_ID).
int32_t own_address(int32_t o, int32_t n) { return qv_properties[o].address[n]; }

// The nearest of o and the classes above it that has its own value of property
// number n, or 0. The walk stops on reaching the metaclass object 1.
int32_t value_holder(int32_t o, int32_t n) {
    int32_t k = o;
    for (int32_t steps = 0; qv_is_object_id(k) && steps < QV_OBJECT_SLOTS; ++steps) {
        if (own_address(k, n) != 0) return k;
        k = qv_class_entry(k);
        if (k == qv_obj::metaclass_class) return 0;
    }
    return 0;
}

// The word index of value x in a kind's array, wrapping like all address arithmetic.
int32_t value_index(int32_t x, int32_t offset) { return int32_t(uint32_t(x) + uint32_t(offset)); }

[[noreturn]] void impossible_write(qv_process* proc, int32_t o, int32_t n) {
    qv_fatal_message(proc, "impossible property write (%d, %d)\n", o, n);
}

// The own value address of p of o for a write; stops the run when there is none.
int32_t writable_address(qv_process* proc, int32_t o, int32_t p) {
    int32_t n = property_number(proc, p);
    if (!qv_is_object_id(o) || !valid_number(n) || own_address(o, n) == 0) impossible_write(proc, o, n);
    return own_address(o, n);
}

// The address of the array that holds property p for the values of a kind other
// than objects: the holder object's value of p.
int32_t kind_array(qv_process* proc, int32_t kind, int32_t p, int32_t holders) {
    return qv_read_prop_value(proc, qv_read_word(proc, holders, kind), p);
}

// The array for a write to value x of a kind: x must be one of the kind's values
// and the holder must have the property, else the store would land outside it.
int32_t writable_kind_array(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t counts, int32_t holders) {
    int32_t array = 0;
    if (x >= 1 && x <= qv_read_word(proc, counts, kind)) array = kind_array(proc, kind, p, holders);
    if (array == 0)
        qv_fatal_message(proc, "impossible property write (kind %d, value %d, property %d)\n", kind, x,
                         property_number(proc, p));
    return array;
}

}  // namespace

int32_t qv_read_prop_value(qv_process* proc, int32_t o, int32_t p) {
    int32_t n = property_number(proc, p);
    if (!qv_is_object_id(o) || !valid_number(n)) return 0;
    int32_t holder = value_holder(o, n);
    return holder == 0 ? 0 : qv_read_word(proc, own_address(holder, n), 0);
}

void qv_write_prop_value(qv_process* proc, int32_t o, int32_t p, int32_t v) {
    qv_write_word(proc, writable_address(proc, o, p), 0, v);
}

int32_t qv_change_prop_value(qv_process* proc, int32_t o, int32_t p, int32_t v, int32_t form) {
    int32_t stored = 0;
    int32_t result = qv_apply_lvalue_form(qv_read_prop_value(proc, o, p), v, form, &stored);
    qv_write_prop_value(proc, o, p, stored);
    return result;
}

int32_t qv_provides(qv_process* proc, int32_t o, int32_t p) {
    int32_t n = property_number(proc, p);
    if (!valid_number(n) || o < 2 || !qv_is_object_id(o)) return 0;
    return value_holder(o, n) != 0;
}

int32_t qv_prop_addr(qv_process* proc, int32_t, int32_t o, int32_t p) {
    int32_t n = property_number(proc, p);
    if (!qv_is_object_id(o) || !valid_number(n)) return 0;
    return own_address(o, n);
}

int32_t qv_prop_len(qv_process* proc, int32_t, int32_t o, int32_t p) {
    int32_t n = property_number(proc, p);
    if (!qv_is_object_id(o) || !valid_number(n)) return 0;
    return int32_t(uint32_t(qv_properties[o].length[n]) * 4u);
}

int32_t qv_provides_gprop_inner(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t object_kind,
                                int32_t counts, int32_t holders) {
    if (kind == object_kind) {
        if (!qv_is_object_id(x) || qv_metaclass_entry(x) != qv_obj::metaclass_object) return 0;
        if (qv_read_word(proc, p, 0) == QV_PROVIDED_BY_EVERY_INSTANCE) return 1;
        return qv_provides(proc, x, p);
    }
    if (x < 1 || x > qv_read_word(proc, counts, kind)) return 0;
    int32_t holder = qv_read_word(proc, holders, kind);
    if (holder == 0) return 0;
    return qv_provides(proc, holder, p);
}

int32_t qv_read_gprop_value_inner(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t object_kind, int32_t,
                                  int32_t holders, int32_t offset) {
    if (kind == object_kind) return qv_read_prop_value(proc, x, p);
    return qv_read_word(proc, kind_array(proc, kind, p, holders), value_index(x, offset));
}

void qv_write_gprop_value_inner(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t v, int32_t object_kind,
                                int32_t counts, int32_t holders, int32_t offset) {
    if (kind == object_kind) {
        qv_write_prop_value(proc, x, p, v);
        return;
    }
    qv_write_word(proc, writable_kind_array(proc, kind, x, p, counts, holders), value_index(x, offset), v);
}

void qv_change_gprop_value_inner(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t v, int32_t form,
                                 int32_t object_kind, int32_t counts, int32_t holders, int32_t offset) {
    if (kind == object_kind) {
        qv_change_prop_value(proc, x, p, v, form);
        return;
    }
    qv_change_word(proc, writable_kind_array(proc, kind, x, p, counts, holders), value_index(x, offset), v, form);
}

int32_t qv_provides_gprop(qv_process* proc, int32_t kind, int32_t x, int32_t p) {
    return qv_provides_gprop_inner(proc, kind, x, p, qv_kind::object, qv_addr::kind_value_counts,
                                   qv_addr::kind_property_holders);
}

int32_t qv_read_gprop_value(qv_process* proc, int32_t kind, int32_t x, int32_t p) {
    return qv_read_gprop_value_inner(proc, kind, x, p, qv_kind::object, qv_addr::kind_value_counts,
                                     qv_addr::kind_property_holders, kFirstValueOffset);
}

void qv_write_gprop_value(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t v) {
    qv_write_gprop_value_inner(proc, kind, x, p, v, qv_kind::object, qv_addr::kind_value_counts,
                               qv_addr::kind_property_holders, kFirstValueOffset);
}

void qv_change_gprop_value(qv_process* proc, int32_t kind, int32_t x, int32_t p, int32_t v, int32_t form) {
    qv_change_gprop_value_inner(proc, kind, x, p, v, form, qv_kind::object, qv_addr::kind_value_counts,
                                qv_addr::kind_property_holders, kFirstValueOffset);
}
