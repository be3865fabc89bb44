// The default callbacks: standard output, standard input and the style keeper.
#pragma once

#include <cstdio>

#include "runtime/process.h"

// Writes the text of the main window (rock 201) to standard output; drops the rest.
void qv_default_receiver(int32_t rock, uint16_t ch, const char* style);
// Reads one line from the input (standard input unless redirected below).
const char* qv_default_sender(int32_t request_number);
void qv_default_stylist(qv_process* proc, int32_t which, int32_t what);
void qv_default_glk(qv_process* proc, int32_t selector, int32_t argc, int32_t* result);

// Points the default sender at another input (null: standard input again) and
// forgets where the previous input stood.
void qv_set_default_sender_input(FILE* input);
// 1 when the last line of the default sender was empty because its input had ended.
int32_t qv_default_sender_ran_dry();
// True when the default sender reads a terminal: a key wait then takes one key press.
bool qv_default_sender_reads_keys();
// One key press from that terminal, NUL-terminated (see io/terminal.h); at end of
// input it is empty and the sender has run dry.
const char* qv_default_sender_key_press();
