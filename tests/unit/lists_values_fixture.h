// Helpers for the tests of the value kinds: a process whose story text is kept.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "test_support.h"

struct qv_lists_process {
    qv_test_process p;
    qv_lists_process() { qv_capture_story_text(p); }
    qv_process* operator->() { return p.proc; }
    operator qv_process*() { return p.proc; }

    // Writes words into the image from `address` on.
    void words(int32_t address, std::initializer_list<int32_t> ws) {
        int32_t i = 0;
        for (int32_t w : ws) qv_write_word(p, address, i++, w);
    }
    int32_t word(int32_t address, int32_t i = 0) { return qv_read_word(p, address, i); }
};
