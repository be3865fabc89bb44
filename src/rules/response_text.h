// Helpers of the response text routines written by hand: the source-text branch, and the pieces that texts are printed from (literals with
// the say step, adaptive verbs and pronouns, nouns with articles, numbers).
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

// Ids of the say phrases and conjugation routines the response texts use.
namespace qv_say_id {
constexpr int32_t we = qv_id_say_we;          // [we]
constexpr int32_t We = qv_id_say_we_capitalised;          // [We]
constexpr int32_t Those = qv_id_say_those_capitalised;       // [Those]
constexpr int32_t It = qv_id_say_it_capitalised;          // [It]
constexpr int32_t There = qv_id_say_there_capitalised;       // [There]
constexpr int32_t be = qv_id_ConjugateVerb1;          // [are]
constexpr int32_t cant = qv_id_ConjugateVerb2;        // [can't]
constexpr int32_t see = qv_id_ConjugateVerb3;         // see, after [can't]
constexpr int32_t have = qv_id_ConjugateVerb4;        // [have]
constexpr int32_t arent = qv_id_ConjugateVerb5;       // [aren't]
}  // namespace qv_say_id
