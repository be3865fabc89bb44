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

// Encodes code point c as UTF-8.
std::string qv_utf8(uint32_t c);
