// The process record: everything that belongs to one execution of the story.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qv_limits.h"
#include "qv_names.h"

struct qv_process;
struct qv_miniglk_data;

constexpr int32_t QV_STACK_WORDS = 128;
constexpr int32_t QV_SCRATCH_WORDS = 128;
constexpr int32_t QV_SNAPSHOT_COUNT = 10;

// Callbacks through which text leaves the story and lines come in.
using qv_receiver = void (*)(int32_t rock, uint16_t ch, const char* style);
using qv_sender = const char* (*)(int32_t request_number);
using qv_stylist = void (*)(qv_process* proc, int32_t which, int32_t what);
using qv_glk_dispatcher = void (*)(qv_process* proc, int32_t selector, int32_t argc, int32_t* result);

// The story's live state; a snapshot holds a copy of one (its memory image kept as
// described in runtime/undo.h).
struct qv_state {
    uint8_t* memory;
    int32_t himem;
    int32_t stack[QV_STACK_WORDS];
    int32_t stack_pointer;
    int32_t* object_parent;
    int32_t* object_child;
    int32_t* object_sibling;
    int32_t* variables;
    int32_t scratch[QV_SCRATCH_WORDS];
    int32_t current_output_stream;
    uint32_t rng_seed;
    int32_t rng_sequence_length;
    int32_t rng_sequence_position;
};

struct qv_snapshot {
    int32_t valid;
    qv_state saved_state;  // every saved part but the memory image (memory stays null)
    // The memory of this snapshot as changes to the next newer one's: records of a
    // 4-byte chunk number and the chunk's bytes (see runtime/undo.h).
    uint8_t* delta;
    int32_t delta_size;
    int32_t delta_capacity;
};

struct qv_process {
    qv_state state;
    qv_snapshot snapshots[QV_SNAPSHOT_COUNT];
    int32_t snapshot_position;
    uint8_t* undo_memory;         // the memory image of the newest snapshot
    int32_t undo_memory_current;  // 1 while undo_memory is that of a valid snapshot
    int32_t exit_jump;            // non-zero while qv_run_process is active and can be returned to
    int32_t exit_code;
    qv_receiver receiver;
    int32_t send_count;
    qv_sender sender;
    qv_stylist stylist;
    qv_glk_dispatcher glk;
    qv_miniglk_data* miniglk;
    int32_t use_utf8;
    // An UNDO can take the story back past the routines that asked for it only where
    // something waits to go on from the restored state: non-zero while Main follows the
    // shutdown rulebook (an UNDO at the final question resumes play) and while the main
    // parse runs (an UNDO at one of its questions goes back to reading the command).
    // Anywhere else the caller of the undo carries on.
    int32_t final_question_resumable;
    int32_t parser_question_resumable;
};

// Sets one of the process's flags for the lifetime of the guard, whichever way that ends.
struct qv_flag_guard {
    int32_t& flag;
    int32_t saved;
    explicit qv_flag_guard(int32_t& f) : flag(f), saved(f) { flag = 1; }
    ~qv_flag_guard() { flag = saved; }
    qv_flag_guard(const qv_flag_guard&) = delete;
    qv_flag_guard& operator=(const qv_flag_guard&) = delete;
};

// Thrown by the exits and caught only by qv_run_process: no further code of the
// routines in progress runs once an exit is requested.
struct qv_exit_request {
    int32_t code;  // 1 fatal, 2 benign
};

qv_state qv_new_state();
qv_snapshot qv_new_snapshot();
qv_process* qv_new_process();
// Frees a process made by qv_new_process: its state, snapshots and Glk data.
void qv_free_process(qv_process* proc);
int32_t qv_run_process(qv_process* proc);
[[noreturn]] void qv_fatal_exit(qv_process* proc);
[[noreturn]] void qv_benign_exit(qv_process* proc);
int qv_default_main(int argc, char** argv);
// Flushes standard output. When a write to it has failed (a closed output, a full
// device), says so once, as a line on standard error, and returns false.
bool qv_flush_standard_output();
void qv_initialise_memory_and_stack(qv_process* proc);
void qv_initialise_variables(qv_process* proc);
void* qv_calloc(qv_process* proc, size_t count, size_t size);
// An uninitialised block for a buffer about to be filled; stops the run when none is left.
void* qv_malloc(qv_process* proc, size_t size);

// Prints a message as a line on standard output and takes the fatal exit.
[[noreturn]] void qv_fatal_message(qv_process* proc, const char* format, ...) __attribute__((format(printf, 2, 3)));
