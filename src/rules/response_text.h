// Helpers of the response text routines written by hand: the source-text branch, and the pieces that texts are printed
// from (literals with the say step, adaptive verbs and pronouns, nouns with articles, numbers).
#pragma once

#include <cstdint>

#include "qv_routines.h"
#include "runtime/process.h"

// A response text routine: in source mode prints the source between double quotes,
// else calls `print`; 1.
int32_t qv_response_text(qv_process* proc, const char* source, void (*print)(qv_process* proc));

// A literal piece of a text: the say step, then the characters.
void qv_say_piece(qv_process* proc, const char* text);
// A plain text printed from its source form: a source line break prints as a space
// and a single quote not between two letters as a double quote.
void qv_say_plain_source(qv_process* proc, const char* source);

// An adaptive verb: the conjugation routine's finite form for the regarded subject
// and the story's tense; a modal verb with the verb that follows it (0 for none).
void qv_say_verb(qv_process* proc, int32_t conjugation);
void qv_say_modal(qv_process* proc, int32_t conjugation, int32_t following);
// A say phrase without arguments (a pronoun and the like) that prints.
void qv_say_phrase(qv_process* proc, int32_t phrase);
// An object with its definite article, capitalised or not.
void qv_say_the(qv_process* proc, int32_t object, bool capitalised);
// A number in decimal, or in words; either becomes the number said last.
void qv_say_number(qv_process* proc, int32_t n);
void qv_say_number_in_words(qv_process* proc, int32_t n);
// "s" unless the number said last is 1.
void qv_say_plural_s(qv_process* proc);
// The command clarification break and the run paragraph on phrase.
void qv_say_command_clarification_break(qv_process* proc);
void qv_say_run_paragraph_on(qv_process* proc);
