// Text values: the short-block formats of kind 38.
#pragma once

#include <cstdint>

#include "runtime/memory.h"

constexpr int32_t QV_TEXT_PACKED = 35;      // word 1: text literal or text routine
constexpr int32_t QV_TEXT_UNPACKED = 52;    // word 1: long block of 16-bit characters
constexpr int32_t QV_TEXT_CONSTANT = 97;    // as packed, held in the image
constexpr int32_t QV_TEXT_PERISHABLE = 98;  // as packed, routine valid only now

// The kinds of blob a text is read in (characters, words, paragraphs, lines),
// and the matches of a regular expression, by which the searches and
// replacements say what they look for.
enum qv_blob_type : int32_t {
    QV_BLOB_CHARACTER = 1,
    QV_BLOB_WORD = 2,
    QV_BLOB_PUNCTUATED_WORD = 3,
    QV_BLOB_UNPUNCTUATED_WORD = 4,
    QV_BLOB_PARAGRAPH = 5,
    QV_BLOB_LINE = 6,
    QV_BLOB_REGEXP = 7,
};

// The words of a text's short block (and of a stack frame that holds one text).
constexpr int32_t QV_TEXT_SHORT_BLOCK_WORDS = 2;
constexpr int32_t QV_TEXT_LONG_BLOCK_BYTES = 32;
constexpr int32_t QV_TEXT_LONG_BLOCK_FLAGS = 3;  // chained, 16-bit entries

// A text is packed when word 0 has no bit of 0xFFFFFF10 set.
inline bool qv_text_is_packed(qv_process* proc, int32_t text) {
    return (static_cast<uint32_t>(qv_read_word(proc, text, 0)) & 0xFFFFFF10u) == 0;
}
