// The embedding interface: a host program replaces the callbacks through which the
// story's text leaves and its lines come in, runs the process, and while the run is
// in progress moves values between the story and its own code.
#pragma once

#include <cstdint>

#include "runtime/process.h"

void qv_set_process_receiver(qv_process* proc, qv_receiver receiver, int32_t use_utf8);
void qv_set_process_sender(qv_process* proc, qv_sender sender);
void qv_set_process_stylist(qv_process* proc, qv_stylist stylist);
void qv_set_process_glk_implementation(qv_process* proc, qv_glk_dispatcher glk);

// The characters of text literal id (QV_FIRST_TEXT_ID to QV_LAST_TEXT_ID), owned by the text table; null for
// any other id.
const char* qv_text_to_C_string(int32_t id);

// The bridges below call story routines, so they may be used only while a run is in
// progress on the process (from within a callback). Strings and arrays they return
// are allocated with malloc and belong to the caller.

// The characters of a text value, each as its low 8 bits, zero-terminated.
char* qv_read_string(qv_process* proc, int32_t text);
// Makes a text value read as the string (null: empty), as far as its capacity reaches.
void qv_write_string(qv_process* proc, int32_t text, const char* string);
// The items of a list value followed by a 0 word; the number of items goes to
// *count when count is not null. Any other value gives an empty list.
int32_t* qv_read_list(qv_process* proc, int32_t list, int32_t* count);
// Sets the length of a list value to count and its items to the array's words.
void qv_write_list(qv_process* proc, int32_t list, const int32_t* array, int32_t count);
// Has the player try the action on the noun and second noun; returns 1.
int32_t qv_try(qv_process* proc, int32_t action, int32_t noun, int32_t second);
