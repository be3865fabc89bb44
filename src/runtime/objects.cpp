/*
 * Classifies values by id range and the class tables, and keeps the object tree as three arrays
 * indexed by object id: parent, first child and next sibling. qv_move keeps a child's parent entry
 * and its place in the parent's sibling chain in step; the tree queries only read these arrays.
 */
#include "runtime/objects.h"

#include <cstdlib>
#include <initializer_list>

#include "qv_names.h"
#include "runtime/run_parts.h"

int32_t qv_class_entry(int32_t o) {
    if (o < 0 || o >= QV_OBJECT_SLOTS) return 0;
    return qv_classes.class_of[o];
}

int32_t qv_metaclass_entry(int32_t o) {
    if (o < 0 || o >= QV_OBJECT_SLOTS) return 0;
    return qv_classes.metaclass_of[o];
}

int32_t qv_metaclass(qv_process*, int32_t v) {
    if (v <= 0) return 0;
    if (v > QV_LAST_TEXT_ID) return qv_obj::metaclass_routine;
    if (v > QV_LAST_OBJECT_ID) return qv_obj::metaclass_string;
    return qv_metaclass_entry(v);
}

int32_t qv_ofclass(qv_process*, int32_t v, int32_t c) {
    if (v <= 0 || c <= 0) return 0;
    if (v > QV_LAST_TEXT_ID) return c == qv_obj::metaclass_routine;
    if (v > QV_LAST_OBJECT_ID) return c == qv_obj::metaclass_string;
    if (v == qv_obj::metaclass_class) return c == qv_obj::metaclass_class;
    if (c == qv_obj::metaclass_object) return qv_metaclass_entry(v) == qv_obj::metaclass_object;
    // Up the class chain from the class of v; every chain ends at 1 within a few
    // steps, and the step bound keeps a damaged table from looping.
    int32_t k = qv_class_entry(v);
    // The walk also stops at a k that is not an object id, such as 0, and then answers 0.
    for (int32_t steps = 0; k != qv_obj::metaclass_class && qv_is_object_id(k) && steps < QV_OBJECT_SLOTS; ++steps) {
        if (k == c) return 1;
        k = qv_class_entry(k);
    }
    return 0;
}

// True for an instance 1 to QV_LAST_OBJECT_ID: the objects that take part in the tree queries.
static bool qv_is_instance(int32_t o) {
    // Classes and values with any other metaclass entry fail, so the tree queries answer 0 for
    // them.
    return qv_is_object_id(o) && qv_metaclass_entry(o) == qv_obj::metaclass_object;
}

int32_t qv_parent(qv_process* proc, int32_t o) { return qv_is_instance(o) ? proc->state.object_parent[o] : 0; }

int32_t qv_child(qv_process* proc, int32_t o) { return qv_is_instance(o) ? proc->state.object_child[o] : 0; }

int32_t qv_sibling(qv_process* proc, int32_t o) { return qv_is_instance(o) ? proc->state.object_sibling[o] : 0; }

int32_t qv_children(qv_process* proc, int32_t o) {
    if (!qv_is_instance(o)) return 0;
    int32_t count = 0;
    // Counts by scanning every slot's parent entry instead of walking the sibling chain.
    for (int32_t i = 0; i < QV_OBJECT_SLOTS; ++i)
        if (proc->state.object_parent[i] == o) ++count;
    return count;
}

int32_t qv_in(qv_process* proc, int32_t o, int32_t h) {
    // h = 0 is excluded, so an object outside the tree is not in anything.
    return qv_is_instance(o) && h != 0 && proc->state.object_parent[o] == h;
}

// Takes o out of the chain of children of p; nothing happens when o is not in it.
static void qv_unlink_child(qv_process* proc, int32_t o, int32_t p) {
    qv_state& s = proc->state;
    int32_t* link = &s.object_child[p];
    for (int32_t steps = 0; steps < QV_OBJECT_SLOTS && qv_is_object_id(*link); ++steps) {
        // Worked case: p's children chained a, o, b; link moves from child[p] to sibling[a], finds
        // o there, and sets sibling[a] to b.
        if (*link == o) {
            *link = s.object_sibling[o];
            return;
        }
        link = &s.object_sibling[*link];
    }
}

void qv_move(qv_process* proc, int32_t o, int32_t d) {
    if (!qv_is_object_id(o)) return;
    if (d != 0 && !qv_is_object_id(d)) qv_fatal_message(proc, "Cannot move object %d to %d: not an object\n", o, d);
    qv_state& s = proc->state;
    int32_t p = s.object_parent[o];
    // Unlinking before the parent entry is overwritten keeps the old parent's chain free of o.
    if (qv_is_object_id(p)) qv_unlink_child(proc, o, p);
    s.object_parent[o] = d;
    // Cleared so that an object moved to 0 keeps no stale sibling link.
    s.object_sibling[o] = 0;
    if (d != 0) {
        // o goes to the front: d with first child x becomes d, o, x; moving o to its current
        // parent also makes it first.
        s.object_sibling[o] = s.object_child[d];
        s.object_child[d] = o;
    }
}

void qv_empty_object_tree(qv_process* proc) {
    qv_state& s = proc->state;
    for (int32_t** array : {&s.object_parent, &s.object_child, &s.object_sibling}) {
        // The old arrays are freed and their pointers nulled before the new ones are allocated.
        std::free(*array);
        *array = nullptr;
    }
    for (int32_t** array : {&s.object_parent, &s.object_child, &s.object_sibling})
        *array = static_cast<int32_t*>(qv_calloc(proc, QV_OBJECT_SLOTS, sizeof(int32_t)));
}
