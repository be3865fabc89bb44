// Helpers shared by the list routines. A list value's long block holds, in 32-bit
// entries: 0 the item kind, 1 the length, then items 1 to length in entries 2 on.
#pragma once

#include <cstdint>

#include "runtime/process.h"

constexpr int32_t QV_LIST_KIND_ENTRY = 0;
constexpr int32_t QV_LIST_LENGTH_ENTRY = 1;
constexpr int32_t QV_LIST_ITEMS_BASE = 1;     // item i lies in entry i + 1
constexpr int32_t QV_LIST_FIRST_BYTES = 108;  // data bytes of a new list: 27 entries
// The last argument of LIST_OF_TY_RemoveValue: a value not in the list is no problem.
constexpr int32_t QV_LIST_REMOVE_SILENTLY = 1;
// The last argument of LIST_OF_TY_InsertItem and LIST_OF_TY_AppendList: a value
// already in the list is not added again.
constexpr int32_t QV_LIST_SKIP_DUPLICATES = 1;

// True when v is a list value: not null and of weak kind 54.
bool qv_is_list(qv_process* proc, int32_t v);
int32_t qv_list_item_kind(qv_process* proc, int32_t list);
int32_t qv_list_length(qv_process* proc, int32_t list);
int32_t qv_list_item(qv_process* proc, int32_t list, int32_t i);
void qv_list_set_item(qv_process* proc, int32_t list, int32_t i, int32_t v);
void qv_list_set_length(qv_process* proc, int32_t list, int32_t n);
// Whether the list's items are block values that the list owns.
bool qv_list_holds_blocks(qv_process* proc, int32_t list);

// A value of kind `kind` of the list's own, copied from v (0 stays 0).
int32_t qv_list_owned_copy(qv_process* proc, int32_t kind, int32_t v);
// Frees a block value that leaves a list (0 is ignored).
void qv_list_release(qv_process* proc, int32_t v);

// Whether item x of the list equals v, by the list's comparison routine (the same
// word when it has none, or has the unsigned comparison).
bool qv_list_item_equals(qv_process* proc, int32_t cf, int32_t x, int32_t v);
