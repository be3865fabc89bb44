// Relation values: the relation record, the permissions word, the relation tasks
// by which every operation reaches a relation's handler, and the slot layouts of
// the hash tables that keep the pairs of relations made at run time.
#pragma once

#include <cstdint>

#include "io/print.h"  // qv_print_text_literal
#include "qv_names.h"
#include "runtime/process.h"

// Relation tasks: handler(rel, task, X, Y).
constexpr int32_t QV_RELS_LIST = 1;
constexpr int32_t QV_RELS_LOOKUP_ALL_Y = 2;
constexpr int32_t QV_RELS_EMPTY = 3;
constexpr int32_t QV_RELS_LOOKUP_ALL_X = 4;
constexpr int32_t QV_RELS_SET_VALENCY = 5;
constexpr int32_t QV_RELS_LOOKUP_ANY = 8;
constexpr int32_t QV_RELS_DESTROY = 16;
constexpr int32_t QV_RELS_COPY = 32;
constexpr int32_t QV_RELS_ROUTE_FIND_COUNT = 64;
constexpr int32_t QV_RELS_ROUTE_FIND = 128;
constexpr int32_t QV_RELS_SHOW = 256;
constexpr int32_t QV_RELS_ASSERT_FALSE = 512;
constexpr int32_t QV_RELS_ASSERT_TRUE = 1024;
constexpr int32_t QV_RELS_TEST = 2048;

// Modes of the look-up-any task.
constexpr int32_t QV_RLANY_GET_X = 1;
constexpr int32_t QV_RLANY_GET_Y = 2;
constexpr int32_t QV_RLANY_CAN_GET_X = 3;
constexpr int32_t QV_RLANY_CAN_GET_Y = 4;

// Modes of the list task.
constexpr int32_t QV_RLIST_ALL_X = 1;
constexpr int32_t QV_RLIST_ALL_Y = 2;
constexpr int32_t QV_RLIST_ALL_PAIRS = 3;

// The permissions word.
constexpr int32_t QV_RELF_SYMMETRIC = 0x8000;
constexpr int32_t QV_RELF_EQUIVALENCE = 0x4000;
constexpr int32_t QV_RELF_VALENCY_MASK = 0xF000;
constexpr int32_t QV_RELF_TERM_MASK = 0x3000;
constexpr int32_t QV_RELF_ONE_TO_Y = 0x2000;  // one X for each Y
constexpr int32_t QV_RELF_ONE_TO_X = 0x1000;  // one Y for each X
constexpr int32_t QV_RELF_SHOW = 0x0100;
constexpr int32_t QV_RELF_ROUTE_FIND = 0x0080;
constexpr int32_t QV_RELF_RUN_TIME = 0x0F00;  // test, now, now-not and show

// Valencies.
constexpr int32_t QV_RRVAL_V_TO_V = 0;
constexpr int32_t QV_RRVAL_V_TO_O = 0x1000;
constexpr int32_t QV_RRVAL_O_TO_V = 0x2000;
constexpr int32_t QV_RRVAL_O_TO_O = 0x3000;
constexpr int32_t QV_RRVAL_SYM_V_TO_V = 0x8000;
constexpr int32_t QV_RRVAL_SYM_O_TO_O = 0xB000;
constexpr int32_t QV_RRVAL_EQUIV = 0xC000;

// Entries of the relation record (BlkValueRead / BlkValueWrite numbering); the
// long-block word of entry i is i + 5.
constexpr int32_t QV_RR_NAME = 0;
constexpr int32_t QV_RR_PERMISSIONS = 1;
constexpr int32_t QV_RR_STORAGE = 2;
constexpr int32_t QV_RR_KIND = 3;
constexpr int32_t QV_RR_HANDLER = 4;
constexpr int32_t QV_RR_DESCRIPTION = 5;
constexpr int32_t QV_RR_USED = 6;
constexpr int32_t QV_RR_FILLED = 7;
constexpr int32_t QV_RR_SLOTS = 8;  // the first entry of the hash slots
constexpr int32_t QV_RR_LONG_BLOCK_WORD = 5;
// The word of a relation record that holds its storage.
constexpr int32_t QV_RR_STORAGE_WORD = QV_RR_STORAGE + QV_RR_LONG_BLOCK_WORD;

// Hash slot flags.
constexpr int32_t QV_SLOT_IN_USE = 0x01;
constexpr int32_t QV_SLOT_DELETED = 0x02;
constexpr int32_t QV_SLOT_SINGLE = 0x04;
constexpr int32_t QV_SLOT_LIVE_SINGLE = QV_SLOT_IN_USE | QV_SLOT_SINGLE;
constexpr int32_t QV_SLOT_HAS_X = 0x10;
constexpr int32_t QV_SLOT_HAS_Y = 0x20;
constexpr int32_t QV_SLOT_KEY_X = 0x40;
constexpr int32_t QV_SLOT_KEY_Y = 0x80;

// A relation record made at run time: FlexAllocate(128, 65, 5), eight hash slots.
constexpr int32_t QV_RELATION_RECORD_BYTES = 128;
constexpr int32_t QV_RELATION_FLEX_FLAGS = 5;  // chained, 32-bit entries
constexpr int32_t QV_INITIAL_HASH_MASK = 7;

// The static relation records of the image: two in property_relation_records and
// fifteen in relation_records, each 48 bytes.
constexpr int32_t QV_STATIC_RELATION_BYTES = 48;
constexpr int32_t QV_PROPERTY_RELATIONS = 2;
constexpr int32_t QV_BUILT_IN_RELATIONS = 15;
constexpr int32_t qv_built_in_relation(int32_t k) { return qv_addr::relation_records + QV_STATIC_RELATION_BYTES * k; }

// Entries of a relation record.
int32_t qv_rel_get(qv_process* proc, int32_t rel, int32_t entry);
void qv_rel_set(qv_process* proc, int32_t rel, int32_t entry, int32_t v);

// The X and Y kinds of a relation: words 2 and 3 of its kind descriptor, 74 when the
// kind entry is not a descriptor (or the relation is null).
struct qv_rel_kinds {
    int32_t x;
    int32_t y;
};
qv_rel_kinds qv_relation_kinds(qv_process* proc, int32_t rel);
// The X or Y kind of a relation kind argument (a descriptor, else 74).
int32_t qv_relation_term_kind(qv_process* proc, int32_t kind, int32_t which);

// Calls the relation's handler with a task.
int32_t qv_relation_task(qv_process* proc, int32_t rel, int32_t task, int32_t x = 0, int32_t y = 0);

// Prints the relation's description, ":" and a new line.
void qv_print_relation_heading(qv_process* proc, int32_t rel);

// Values equal under a kind: for a block-value kind both 0, or both nonzero and
// equal by block comparison; otherwise equal words.
bool qv_values_equal(qv_process* proc, int32_t kind, bool block_kind, int32_t a, int32_t b);

// Object instances: ids 2 to QV_LAST_OBJECT_ID of metaclass object.
bool qv_is_instance(qv_process* proc, int32_t o);
