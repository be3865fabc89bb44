// The one reader of response source texts: a response text routine hands it the
// text's source, and it prints the source between double quotes in source-text mode,
// or else the text with its bracketed substitutions worked out.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/process.h"

// The words a story gives the reader for its own texts: the objects the texts name
// ("the outhouse", "Woolgrim Senior"), the adjectives they test ("open", "empty"),
// the conditions they name whole ("the story has ended") and the phrases of their
// own they print ("[score]"). With them the reader works out conditions such as
// [if the outhouse is open], [if the player holds the first map], [if the beaver is
// in the lake and the lake is not empty], [else if the gnawed tree is in the meadow]:
// clauses joined by "and", each "X is in Y" (Y contains X), "X is on Y", "X is not
// on Y", "X holds Y", "X does not hold Y", "X is wearing Y", "X is ADJECTIVE", "X is
// not ADJECTIVE" or "X are ADJECTIVE", where X and Y are "the player" or one of the
// objects.
struct qv_text_object {
    const char* phrase;
    int32_t object;
};
struct qv_text_adjective {
    const char* word;
    bool (*holds)(qv_process* proc, int32_t object);
};
// A condition named whole: "if the story has ended".
struct qv_text_condition {
    const char* words;
    bool (*holds)(qv_process* proc);
};
// A phrase of the story's own: the bracketed token and what prints it, paragraph
// state and all (the reader adds nothing around it).
struct qv_text_phrase {
    const char* token;
    void (*say)(qv_process* proc);
};
struct qv_text_words {
    std::span<const qv_text_object> objects;
    std::span<const qv_text_adjective> adjectives;
    std::span<const qv_text_condition> conditions;
    std::span<const qv_text_phrase> phrases;
};

// Response text routine body: in source-text mode prints `source` in double quotes;
// otherwise prints it with its substitutions worked out, its conditions read with
// `words` when given. Returns 1.
int32_t qv_say_response_source(qv_process* proc, const char* source, const qv_text_words* words = nullptr);
// Whether every bracketed substitution of `source` is one the reader knows, its
// conditions read with `words` when given.
bool qv_response_source_known(const char* source, const qv_text_words* words = nullptr);
