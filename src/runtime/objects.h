// Objects, classes and the object tree: what sort of value a word is, whether an
// object belongs to a class, where an object is, and qv_move, the one operation that
// changes the tree.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// The class tables in use: the image's own unless a test has put others in place.
// Each points at QV_OBJECT_SLOTS words indexed by object id.
struct qv_class_tables {
    const int32_t* class_of;
    const int32_t* metaclass_of;
};
extern qv_class_tables qv_classes;

// The class-table entry of object id o, 0 for an id outside 0 to QV_LAST_OBJECT_ID.
int32_t qv_class_entry(int32_t o);
// The metaclass-table entry of object id o, 0 for an id outside 0 to QV_LAST_OBJECT_ID.
int32_t qv_metaclass_entry(int32_t o);

// True for an object id 1 to QV_LAST_OBJECT_ID.
inline bool qv_is_object_id(int32_t v) { return v >= 1 && v < QV_OBJECT_SLOTS; }

// 0 nothing, 1 class, 2 object, 3 string, 4 routine.
int32_t qv_metaclass(qv_process* proc, int32_t v);
// 1 if v belongs to class c (a class object, or the metaclass numbers 2 to 4).
int32_t qv_ofclass(qv_process* proc, int32_t v, int32_t c);

// Tree queries: 0 unless o is an instance 1 to QV_LAST_OBJECT_ID.
int32_t qv_parent(qv_process* proc, int32_t o);
int32_t qv_child(qv_process* proc, int32_t o);
int32_t qv_sibling(qv_process* proc, int32_t o);
int32_t qv_children(qv_process* proc, int32_t o);
int32_t qv_in(qv_process* proc, int32_t o, int32_t h);

// Makes d the parent of o, o arriving as d's first child (d = 0 takes o out of the
// tree). An o outside 1 to QV_LAST_OBJECT_ID is ignored; a d that is neither 0 nor an object id
// stops the run.
void qv_move(qv_process* proc, int32_t o, int32_t d);

// Gives the live state three new, empty tree arrays.
void qv_empty_object_tree(qv_process* proc);
