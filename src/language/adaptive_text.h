// Adaptive text: the regarding state, the narrative viewpoint and tense, and the
// small helpers shared by the pronoun phrases, the say phrases and the list writer.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// The say step taken before each literal piece of printed text: paragraph_printed
// := 1 and the content-expected bit cleared.
void qv_say_step(qv_process* proc);
// The say step, then the literal.
void qv_say_literal(qv_process* proc, const char* text);
// Sets the three regarding words.
void qv_set_regarding(qv_process* proc, int32_t object, int32_t count, int32_t marker);
// Whether the regarded subject is plural: a count of 2 or more, or a plural-named
// regarded object.
bool qv_regarding_plural(qv_process* proc);
// A value's printed name with no article: indefinite mode off for the printing.
void qv_print_bare_name(qv_process* proc, int32_t v);
// True when o has either/or property p (read with class inheritance), or a non-zero
// value of p.
bool qv_has(qv_process* proc, int32_t o, int32_t p);
