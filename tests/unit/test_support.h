// Helpers for tests that run runtime operations outside a story run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "runtime/process.h"

// A process with an image, variables and tree arrays set up as a run sets them up,
// but without calling Main. Released by the destructor.
struct qv_test_process {
    qv_process* proc;
    qv_test_process();
    ~qv_test_process();
    qv_process* operator->() { return proc; }
    operator qv_process*() { return proc; }
};

struct qv_captured_run {
    int32_t exit_code;   // 0 normal, 0 benign, 1 fatal; -1 when no exit was taken
    std::string output;  // what was written to standard output
};

// Runs `body` on the process as if inside a run, capturing standard output and the
// exit taken, if any.
qv_captured_run qv_run_captured(qv_process* proc, const std::function<void()>& body);

// Opens the standard Glk streams of the process and installs a receiver that keeps
// every character printed to any stream, whatever its window, for
// qv_take_story_text().
void qv_capture_story_text(qv_process* proc);
// The text printed since the last call (or since qv_capture_story_text).
std::string qv_take_story_text();

// The bytes of the image from address on, as values 0 to 255.
std::vector<int32_t> qv_read_bytes(qv_process* proc, int32_t address, int32_t length);
