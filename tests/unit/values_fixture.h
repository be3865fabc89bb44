// A process set up for the heap, block-value and text tests: a small Glk of its own
// (the screen as a string, memory streams over the image), the heap initialised and
// the variables and records that the story's start-up would set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

// The screen is stream 1; memory streams are numbered from 2.
struct qv_values_process : qv_test_process {
    qv_values_process();
    // What has been printed on the screen (UTF-8), and clearing it.
    std::string screen() const;
    void clear_screen();
};

// A new unpacked text on the heap holding the code points of `s`.
int32_t qv_make_text(qv_process* proc, const std::u32string& s);
// The characters of a text (packed ones as they print now), as UTF-8; the text is
// left in its former form.
std::string qv_text_contents(qv_process* proc, int32_t text);
// Writes the short block [word0, word1] at `address`; returns the address.
int32_t qv_put_short_block(qv_process* proc, int32_t address, int32_t word0, int32_t word1);
// Text literal `id` as stored, "" when missing.
std::string qv_literal(int32_t id);
// Encodes code point c as UTF-8.
std::string qv_utf8(uint32_t c);
