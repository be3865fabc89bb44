// The Glk block of a process: streams, file references, windows and events, with
// the operations that the selector dispatcher routes to.
#pragma once

#include <cstdint>
#include <cstdio>

#include "runtime/process.h"

constexpr int32_t QV_STREAM_COUNT = 128;
constexpr int32_t QV_FILE_RECORDS = 160;  // only the first QV_FILE_LIMIT are given out
constexpr int32_t QV_FILE_LIMIT = 128;
constexpr int32_t QV_WINDOW_COUNT = 128;  // ids 1 to 127; record 0 is never given out
constexpr int32_t QV_EVENT_RING = 32;
constexpr int32_t QV_STYLE_NAME_SIZE = 128;
constexpr int32_t QV_COMPOSED_STYLE_SIZE = 139;
constexpr int32_t QV_FILE_NAME_BYTES = 127;  // bytes of a name taken from the image
constexpr int32_t QV_FILE_NAME_SIZE = 136;   // with ".glkdata" and the NUL
constexpr int32_t QV_LINE_EVENT_LIMIT = 1000;

// Glk event types used here.
constexpr int32_t QV_EVENT_CHAR_INPUT = 2;
constexpr int32_t QV_EVENT_LINE_INPUT = 3;

struct qv_stream {
    FILE* output_handle;      // standard output or standard error for a console stream
    int32_t file_id;          // file reference of a file stream, -1 otherwise
    uint16_t* buffer;         // a memory stream's characters
    uint32_t captured;        // characters written since the stream was opened
    uint32_t capacity;        // characters the buffer holds
    int32_t previous_stream;  // current output stream when this one was opened
    int32_t memory_address;   // where a memory stream is written back at close; 0 none
    int32_t memory_length;    // characters written back at close (negative: none)
    int32_t in_use;
    int32_t char_width;  // 1 byte memory stream, 4 every other stream
    int32_t read_count;  // characters read from a file stream
    int32_t window_id;   // window owning a window stream, 0 none
    int32_t fixed_pitch;
    char style_name[QV_STYLE_NAME_SIZE];
    char composed_style[QV_COMPOSED_STYLE_SIZE];
};

struct qv_file {
    int32_t usage;
    int32_t name_address;
    int32_t rock;
    char filename[QV_FILE_NAME_SIZE];
    FILE* handle;  // the open file of this reference, or null
};

struct qv_window {
    int32_t type;
    int32_t stream_id;
    int32_t rock;
};

struct qv_event {
    int32_t type;
    int32_t window;
    int32_t val1;
    int32_t val2;
};

struct qv_miniglk_data {
    qv_stream streams[QV_STREAM_COUNT];
    int32_t stdout_stream;
    int32_t stderr_stream;
    qv_file files[QV_FILE_RECORDS];
    int32_t file_count;
    qv_window windows[QV_WINDOW_COUNT];
    int32_t window_count;  // id of the next window
    qv_event events[QV_EVENT_RING];
    int32_t event_read_index;
    int32_t event_write_index;
    int32_t line_event_count;     // line and key requests of the run
    int32_t char_request_window;  // window of a pending key request
    int32_t char_requested;       // 1 while a key request waits for the next select
};

// Creates the Glk block of a process (null when it cannot be allocated).
qv_miniglk_data* qv_initialise_miniglk_data(qv_process* proc);
// Releases the Glk block of a process that will not run again: every stream's
// captured characters, every file still open, and the block itself.
void qv_release_miniglk_data(qv_process* proc);
// Resets the streams and opens the two standard streams; once per run.
void qv_initialise_miniglk(qv_process* proc);

// The Glk instruction: hands the call to the process's dispatcher.
void qv_opcode_glk(qv_process* proc, int32_t selector, int32_t argc, int32_t* result);

// Streams.
int32_t qv_mg_open_stream(qv_process* proc, FILE* handle, int32_t window);
void qv_mg_new_stream(qv_process* proc, qv_stream* stream, FILE* handle, int32_t window);
int32_t qv_miniglk_stream_open_memory(qv_process* proc, int32_t address, int32_t length, int32_t mode);
int32_t qv_miniglk_stream_open_memory_uni(qv_process* proc, int32_t address, int32_t length, int32_t mode);
int32_t qv_miniglk_stream_get_current(qv_process* proc);
void qv_miniglk_stream_set_current(qv_process* proc, int32_t id);
void qv_miniglk_put_char_stream(qv_process* proc, int32_t id, int32_t c);
int32_t qv_miniglk_get_char_stream(qv_process* proc, int32_t id);
void qv_miniglk_stream_set_position(qv_process* proc, int32_t id, int32_t position, int32_t mode);
int32_t qv_miniglk_stream_get_position(qv_process* proc, int32_t id);
void qv_miniglk_stream_close(qv_process* proc, int32_t id, int32_t result_address);
// Hands one value to the receiver on behalf of a console stream.
void qv_mg_put_to_stream(qv_process* proc, int32_t rock, int32_t value);
// Sends a character written to a console stream to the receiver, as UTF-8 bytes
// when the process asks for them.
void qv_mg_deliver(qv_process* proc, const qv_stream& stream, int32_t c);

// Windows, events and input.
int32_t qv_miniglk_window_open(qv_process* proc, int32_t split, int32_t method, int32_t size, int32_t type,
                               int32_t rock);
void qv_miniglk_window_close(qv_process* proc, int32_t window, int32_t result_address);
void qv_miniglk_set_window(qv_process* proc, int32_t window);
int32_t qv_mg_get_window_rock(qv_process* proc, int32_t window);
void qv_miniglk_window_get_size(qv_process* proc, int32_t window, int32_t width_address, int32_t height_address);
void qv_mg_add_event_to_buffer(qv_process* proc, const qv_event& event);
// Takes the oldest event into *event; 0 when the ring is empty.
int32_t qv_mg_get_event_from_buffer(qv_process* proc, qv_event* event);
void qv_miniglk_select(qv_process* proc, int32_t address);
void qv_miniglk_request_line_event(qv_process* proc, int32_t window, int32_t address, int32_t length,
                                   int32_t initial_length);
void qv_miniglk_request_char_event(qv_process* proc, int32_t window);
void qv_miniglk_cancel_char_event(qv_process* proc, int32_t window);
int32_t qv_miniglk_gestalt(qv_process* proc, int32_t selector);
int32_t qv_miniglk_char_to_lower(qv_process* proc, int32_t c);
int32_t qv_miniglk_char_to_upper(qv_process* proc, int32_t c);

// File references and the open files behind file streams.
int32_t qv_mg_new_file(qv_process* proc);
int32_t qv_miniglk_fileref_create_by_name(qv_process* proc, int32_t usage, int32_t name_address, int32_t rock);
int32_t qv_miniglk_fileref_does_file_exist(qv_process* proc, int32_t fileref);
int32_t qv_miniglk_stream_open_file(qv_process* proc, int32_t fileref, int32_t mode);
int32_t qv_mg_fopen(qv_process* proc, int32_t fileref, int32_t mode);
void qv_mg_fputc(qv_process* proc, int32_t byte, int32_t fileref);
int32_t qv_mg_fgetc(qv_process* proc, int32_t fileref);
int32_t qv_mg_fseek(qv_process* proc, int32_t fileref, int32_t offset, int32_t origin);
int32_t qv_mg_ftell(qv_process* proc, int32_t fileref);
int32_t qv_mg_fclose(qv_process* proc, int32_t fileref);

// A message of the Glk layer on standard error, then the fatal exit.
[[noreturn]] void qv_mg_fail(qv_process* proc, const char* format, ...) __attribute__((format(printf, 2, 3)));
