// The story's texts whose wording follows the state of the world are read from their
// one source by the reader of response texts, given the story's words: the objects
// the texts name and the adjectives they test.
#pragma once

#include <cstdint>

#include "language/response_source.h"
#include "runtime/process.h"

extern const qv_text_words qv_story_text_words;

// A text routine of the story: prints its source in source-text mode, else the text
// its source makes with the world as it is. Returns 1.
int32_t qv_say_story_source(qv_process* proc, const char* source);

// The body qv_ifn_NAME of a text routine read from its source:
// QV_STORY_TEXT(NAME, "source").
#define QV_STORY_TEXT(name, source) \
    int32_t qv_ifn_##name(qv_process* proc) { return qv_say_story_source(proc, source); }
