// The default callbacks: standard output, standard input and the style keeper.
#pragma once

#include "runtime/process.h"

void qv_default_receiver(int32_t rock, uint16_t ch, const char* style);
const char* qv_default_sender(int32_t request_number);
void qv_default_stylist(qv_process* proc, int32_t which, int32_t what);
void qv_default_glk(qv_process* proc, int32_t selector, int32_t argc, int32_t* result);
