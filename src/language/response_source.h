// The one reader of response source texts: a response text routine hands it the
// text's source, and it prints the source between double quotes in source-text mode,
// or else the text with its bracketed substitutions worked out.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// Response text routine body: in source-text mode prints `source` in double quotes;
// otherwise prints it with its substitutions worked out. Returns 1.
int32_t qv_say_response_source(qv_process* proc, const char* source);
// Whether every bracketed substitution of `source` is one the reader knows.
bool qv_response_source_known(const char* source);
