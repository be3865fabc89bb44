/*
 * Builds, runs and tears down one story process, and supplies the allocation, exit and
 * output-flush helpers the other runtime files call. qv_new_process allocates the process zeroed
 * and wires in the parts from qv_parts. qv_run_process sets exit_jump, resets run state, rebuilds
 * memory, variables, object tree, properties and Glk, then calls qv_fn_Main. While exit_jump is
 * set, qv_fatal_exit and qv_benign_exit throw qv_exit_request instead of ending the program, and
 * qv_run_process catches it and turns it into exit_code. qv_default_main strings these together
 * and folds output-write failures into the status it returns.
 */
#include "runtime/process.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/run_parts.h"
#include "runtime/undo.h"
#include "qv_names.h"
#include "qv_routines.h"

namespace {

constexpr int32_t kReleaseNumber = 1;

}  // namespace

// Zeroing leaves every pointer null, which the later initialise functions rely on when they free
// the old arrays. Only the seed starts nonzero.
qv_state qv_new_state() {
    qv_state s;
    std::memset(&s, 0, sizeof s);
    s.rng_seed = 1;
    return s;
}

qv_snapshot qv_new_snapshot() {
    qv_snapshot snap;
    snap.valid = 0;
    snap.saved_state = qv_new_state();
    snap.delta = nullptr;
    snap.delta_size = 0;
    snap.delta_capacity = 0;
    return snap;
}

qv_process* qv_new_process() {
    // calloc leaves exit_jump at 0, so a fatal error before qv_run_process begins ends the program
    // instead of throwing.
    auto* proc = static_cast<qv_process*>(std::calloc(1, sizeof(qv_process)));
    if (proc == nullptr) {
        std::fputs("Memory allocation failed\n", stdout);
        std::fflush(stdout);
        std::exit(1);
    }
    proc->state = qv_new_state();
    for (auto& snap : proc->snapshots) snap = qv_new_snapshot();
    proc->snapshot_position = 0;
    proc->receiver = qv_parts.receiver;
    proc->sender = qv_parts.sender;
    proc->stylist = qv_parts.stylist;
    proc->glk = qv_parts.glk;
    proc->send_count = 0;
    proc->use_utf8 = 1;
    // If the Glk data cannot be made, the program exits before a half-built process is returned.
    proc->miniglk = qv_parts.new_glk_data(proc);
    if (proc->miniglk == nullptr) {
        std::fputs("Memory allocation failed\n", stdout);
        std::fflush(stdout);
        std::exit(1);
    }
    return proc;
}

void qv_free_process(qv_process* proc) {
    // A null process is accepted and ignored.
    if (proc == nullptr) return;
    qv_release_snapshots(proc);
    qv_destroy_state(&proc->state);
    qv_parts.release_glk_data(proc);
    std::free(proc);
}

void* qv_calloc(qv_process* proc, size_t count, size_t size) {
    // A zero count or size is raised to 1, so a successful call never returns null and null always
    // means failure.
    void* block = std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size);
    if (block == nullptr) qv_fatal_message(proc, "Memory allocation failed\n");
    return block;
}

void* qv_malloc(qv_process* proc, size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) qv_fatal_message(proc, "Memory allocation failed\n");
    return block;
}

bool qv_flush_standard_output() {
    // The error is printed only once per program run, while every later failure still returns
    // false.
    static bool reported = false;
    // errno is read straight after fflush, before other library calls can change it.
    const int flush_error = std::fflush(stdout) != 0 ? errno : 0;
    if (flush_error == 0 && std::ferror(stdout) == 0) return true;
    if (!reported) {
        reported = true;
        std::fprintf(stderr, "Cannot write to standard output: %s\n",
                     flush_error != 0 ? std::strerror(flush_error) : "write error");
        std::fflush(stderr);
    }
    return false;
}

void qv_fatal_message(qv_process* proc, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    qv_fatal_exit(proc);
}

void qv_fatal_exit(qv_process* proc) {
    // exit_jump is set only while qv_run_process runs. Outside a run the program ends with status
    // 1. Inside one, code 1 is thrown for qv_run_process to catch.
    if (proc == nullptr || proc->exit_jump == 0) {
        // No run to return to: end the program as the default main would.
        std::fputs("*** Fatal error: halted ***\n", stdout);
        qv_flush_standard_output();
        std::fflush(stderr);
        std::exit(1);
    }
    throw qv_exit_request{1};
}

void qv_benign_exit(qv_process* proc) {
    // Code 2 is thrown inside a run, which qv_run_process maps to exit code 0. Outside a run the
    // status is 0 only if output flushed without error.
    if (proc == nullptr || proc->exit_jump == 0) std::exit(qv_flush_standard_output() ? 0 : 1);
    throw qv_exit_request{2};
}

void qv_initialise_memory_and_stack(qv_process* proc) {
    qv_state& s = proc->state;
    if (s.memory != nullptr) {
        // A second run frees the previous image before allocating a new one.
        std::free(s.memory);
        s.memory = nullptr;
        s.himem = 0;
    }
    auto* image = static_cast<uint8_t*>(qv_calloc(proc, QV_MEMORY_SIZE, 1));
    std::memcpy(image, qv_parts.initial_memory, QV_MEMORY_SIZE);
    // The release number is written big-endian, so 1 becomes the bytes 0x00 and 0x01.
    image[qv_addr::release_number] = uint8_t(kReleaseNumber >> 8);
    image[qv_addr::release_number + 1] = uint8_t(kReleaseNumber & 0xFF);
    const char* serial = qv_parts.texts[qv_text::serial_code - QV_FIRST_TEXT_ID];
    // Up to six serial characters are copied. Once a terminating zero has been copied the pointer
    // is dropped, so "12" fills the bytes '1', '2', 0, 0, 0, 0.
    for (int i = 0; i < 6; ++i) {
        image[qv_addr::serial_code + i] = serial != nullptr ? uint8_t(serial[i]) : 0;
        if (serial != nullptr && serial[i] == 0) serial = nullptr;
    }
    s.memory = image;
    s.himem = QV_MEMORY_SIZE;
    s.stack_pointer = 0;
}

void qv_initialise_variables(qv_process* proc) {
    qv_state& s = proc->state;
    std::free(s.variables);
    s.variables = static_cast<int32_t*>(qv_calloc(proc, QV_VARIABLE_COUNT, sizeof(int32_t)));
    std::memcpy(s.variables, qv_parts.initial_variables, sizeof(int32_t) * QV_VARIABLE_COUNT);
}

static void qv_initialise_tree_arrays(qv_process* proc) {
    qv_state& s = proc->state;
    std::free(s.object_parent);
    std::free(s.object_child);
    std::free(s.object_sibling);
    s.object_parent = static_cast<int32_t*>(qv_calloc(proc, QV_OBJECT_SLOTS, sizeof(int32_t)));
    s.object_child = static_cast<int32_t*>(qv_calloc(proc, QV_OBJECT_SLOTS, sizeof(int32_t)));
    s.object_sibling = static_cast<int32_t*>(qv_calloc(proc, QV_OBJECT_SLOTS, sizeof(int32_t)));
}

int32_t qv_run_process(qv_process* proc) {
    // exit_jump is set before any initialisation, so a fatal error during setup also throws to the
    // catch below.
    proc->exit_jump = 1;
    try {
        // A second run starts from scratch: snapshots of an earlier run must not be
        // restored into this one, the line limit counts this run's requests, and
        // the random numbers start again from the initial seed, so that the same
        // commands play the same story in every run.
        qv_discard_all_snapshots(proc);
        proc->send_count = 0;
        // Only the generator fields are taken from the fresh state; memory, variables and the tree
        // are rebuilt by the calls that follow.
        const qv_state fresh = qv_new_state();
        proc->state.rng_seed = fresh.rng_seed;
        proc->state.rng_sequence_length = fresh.rng_sequence_length;
        proc->state.rng_sequence_position = fresh.rng_sequence_position;
        qv_initialise_memory_and_stack(proc);
        qv_initialise_variables(proc);
        qv_initialise_tree_arrays(proc);
        qv_parts.initialise_properties(proc);
        qv_parts.initialise_object_tree(proc);
        qv_parts.initialise_glk(proc);
        qv_fn_Main(proc);
        proc->exit_code = 0;
    } catch (const qv_exit_request& request) {
        // Code 1 becomes exit code 1; code 2, or any other code, becomes 0.
        proc->exit_code = request.code == 1 ? 1 : 0;
    }
    // Cleared so that fatal calls made after the run end the program directly.
    proc->exit_jump = 0;
    return proc->exit_code;
}

int qv_default_main(int, char**) {
    qv_process* proc = qv_new_process();
    qv_run_process(proc);
    // A fatal error inside a run throws instead of printing, so the halt banner is printed here.
    if (proc->exit_code == 1) std::fputs("*** Fatal error: halted ***\n", stdout);
    // Story text that could not be written is a failure, whatever the story's end.
    const int status = qv_flush_standard_output() ? proc->exit_code : 1;
    std::fflush(stderr);
    qv_free_process(proc);
    return status;
}
