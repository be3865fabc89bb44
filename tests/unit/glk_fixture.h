// Helpers for tests of the Glk layer.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "io/console.h"
#include "io/glk_call.h"
#include "io/miniglk.h"
#include "test_support.h"

// A test process whose Glk block has been reset as a run resets it.
struct qv_glk_process : qv_test_process {
    qv_glk_process() { qv_initialise_miniglk(proc); }
};

// What a body printed and which exit it took, with standard error too.
struct qv_glk_outcome {
    int32_t exit_code;
    std::string output;
    std::string errors;
};

inline qv_glk_outcome qv_run_glk(qv_process* proc, const std::function<void()>& body) {
    testing::internal::CaptureStderr();
    qv_captured_run run = qv_run_captured(proc, body);
    return {run.exit_code, run.output, testing::internal::GetCapturedStderr()};
}

// Lines for the default sender, from a temporary file, for the life of the object.
struct qv_scripted_input {
    FILE* file;
    explicit qv_scripted_input(const std::string& text) : file(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::rewind(file);
        qv_set_default_sender_input(file);
    }
    ~qv_scripted_input() {
        qv_set_default_sender_input(nullptr);
        std::fclose(file);
    }
};

// A receiver that records every value it is handed.
struct qv_received {
    int32_t rock;
    uint16_t ch;
    std::string style;
};
inline std::vector<qv_received>& qv_received_values() {
    static std::vector<qv_received> values;
    return values;
}
inline void qv_recording_receiver(int32_t rock, uint16_t ch, const char* style) {
    qv_received_values().push_back({rock, ch, style});
}
