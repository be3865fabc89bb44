// Glk streams: the two standard streams, window streams, memory streams written
// back into the image when they close, and file streams; the current output stream.
#include <cstdlib>
#include <cstring>

#include "io/glk_codes.h"
#include "io/miniglk.h"
#include "runtime/memory.h"

namespace {

// The first capture buffer holds 1024 characters; each growth multiplies the capacity by 4, giving
// 4096, then 16384.
constexpr uint32_t kFirstBufferSize = 1024;

// Standard and window streams have an output handle and memory streams keep file_id -1 from
// qv_mg_new_stream, so only a stream opened on a fileref passes.
bool is_file_stream(const qv_stream& s) { return s.output_handle == nullptr && s.file_id >= 0; }

qv_stream& stream_in_range(qv_process* proc, int32_t id) {
    // Casting to unsigned makes a negative id huge, so this single test rejects negative ids as
    // well as ids at or past QV_STREAM_COUNT.
    if (static_cast<uint32_t>(id) >= uint32_t(QV_STREAM_COUNT)) qv_mg_fail(proc, "Stream ID %d out of range\n", id);
    return proc->miniglk->streams[id];
}

void capture(qv_process* proc, qv_stream& s, int32_t c) {
    if (s.captured >= s.capacity) {
        // Tested before multiplying by 4 so the new size cannot wrap.
        if (s.capacity > UINT32_MAX / 4) qv_mg_fail(proc, "Out of memory\n");
        const uint32_t size = s.capacity == 0 ? kFirstBufferSize : s.capacity * 4;
        auto* grown = static_cast<uint16_t*>(std::calloc(size, sizeof(uint16_t)));
        if (grown == nullptr) qv_mg_fail(proc, "Out of memory\n");
        if (s.buffer != nullptr) std::memcpy(grown, s.buffer, s.captured * sizeof(uint16_t));
        std::free(s.buffer);
        s.buffer = grown;
        s.capacity = size;
    }
    // Characters are held in 16 bits, so only the low 16 bits of c are kept.
    s.buffer[s.captured++] = static_cast<uint16_t>(c & 0xFFFF);
}

// Writes a memory stream's characters back into the image: the whole area, the
// characters first and zeros after them. The area is checked as a whole first, so
// that nothing is written when any of it lies outside the image.
void write_back(qv_process* proc, const qv_stream& s) {
    if (s.memory_length <= 0) return;
    const int64_t width = s.char_width == 4 ? 4 : 1;
    const int64_t start = s.memory_address;
    // Computed in 64 bits so the end cannot overflow; address 1000, length 10 and width 4 end at
    // 1040, which must not pass himem.
    const int64_t end = start + width * s.memory_length;
    if (start < 0 || start >= proc->state.himem) qv_memory_out_of_range(proc, s.memory_address);
    if (end > proc->state.himem) qv_memory_out_of_range(proc, proc->state.himem);
    for (int32_t i = 0; i < s.memory_length; ++i) {
        // Captured characters past memory_length are dropped and missing ones become 0: 3 captured
        // characters in an area of 5 write those 3, then two zeros.
        const int32_t v = static_cast<uint32_t>(i) < s.captured ? s.buffer[i] : 0;
        if (width == 4)
            qv_write_word(proc, s.memory_address, i, v);
        else
            qv_write_byte(proc, s.memory_address + i, v & 0xFF);
    }
}

int32_t open_memory(qv_process* proc, int32_t address, int32_t length, int32_t mode, int32_t width) {
    // The new stream becomes the current output at once; qv_mg_open_stream has already saved the
    // previous current stream for close to restore.
    if (mode != qv_glk::filemode_write) qv_mg_fail(proc, "Only file mode Write supported, not %d\n", mode);
    const int32_t id = qv_mg_open_stream(proc, nullptr, 0);
    qv_stream& s = proc->miniglk->streams[id];
    s.memory_address = address;
    s.memory_length = length;
    s.char_width = width;
    proc->state.current_output_stream = id;
    return id;
}

}  // namespace

void qv_mg_new_stream(qv_process*, qv_stream* stream, FILE* handle, int32_t window) {
    // The old buffer is freed before memset clears the pointer, so a slot set up again releases
    // its allocation; the pointer must be null or from calloc.
    std::free(stream->buffer);
    std::memset(stream, 0, sizeof *stream);
    stream->output_handle = handle;
    stream->file_id = -1;
    stream->char_width = 4;
    stream->window_id = window;
}

int32_t qv_mg_open_stream(qv_process* proc, FILE* handle, int32_t window) {
    qv_miniglk_data* glk = proc->miniglk;
    // Takes the lowest free slot and remembers the output stream current at that moment, so
    // closing this stream can return to it.
    for (int32_t id = 0; id < QV_STREAM_COUNT; ++id) {
        qv_stream& s = glk->streams[id];
        if (s.in_use != 0) continue;
        qv_mg_new_stream(proc, &s, handle, window);
        s.previous_stream = proc->state.current_output_stream;
        s.in_use = 1;
        return id;
    }
    qv_mg_fail(proc, "Out of streams\n");
}

int32_t qv_miniglk_stream_open_memory(qv_process* proc, int32_t address, int32_t length, int32_t mode) {
    return open_memory(proc, address, length, mode, 1);
}

int32_t qv_miniglk_stream_open_memory_uni(qv_process* proc, int32_t address, int32_t length, int32_t mode) {
    return open_memory(proc, address, length, mode, 4);
}

int32_t qv_miniglk_stream_get_current(qv_process* proc) { return proc->state.current_output_stream; }

void qv_miniglk_stream_set_current(qv_process* proc, int32_t id) {
    // Only the range is checked; a closed stream may become current, and put_char then drops what
    // is written to it.
    stream_in_range(proc, id);
    proc->state.current_output_stream = id;
}

void qv_miniglk_put_char_stream(qv_process* proc, int32_t id, int32_t c) {
    qv_stream& s = stream_in_range(proc, id);
    if (s.in_use == 0) return;  // a closed stream takes nothing
    // A handle sends the character to the console, a fileref writes one byte to its file, and any
    // other stream is a memory stream that captures it.
    if (s.output_handle != nullptr)
        qv_mg_deliver(proc, s, c);
    else if (s.file_id >= 0)
        qv_mg_fputc(proc, c, s.file_id);
    else
        capture(proc, s, c);
}

int32_t qv_miniglk_get_char_stream(qv_process* proc, int32_t id) {
    qv_stream& s = stream_in_range(proc, id);
    if (s.in_use == 0 || !is_file_stream(s)) return 0;
    ++s.read_count;
    return qv_mg_fgetc(proc, s.file_id);
}

void qv_miniglk_stream_set_position(qv_process* proc, int32_t id, int32_t position, int32_t mode) {
    qv_stream& s = stream_in_range(proc, id);
    if (!is_file_stream(s)) qv_mg_fail(proc, "glk_stream_set_position supported only for file streams\n");
    if (mode < 0 || mode > 2) qv_mg_fail(proc, "Unknown seekmode\n");
    qv_mg_fseek(proc, s.file_id, position, mode);
}

int32_t qv_miniglk_stream_get_position(qv_process* proc, int32_t id) {
    qv_stream& s = stream_in_range(proc, id);
    if (is_file_stream(s)) return qv_mg_ftell(proc, s.file_id);
    // Other streams report how many characters they captured, which stays 0 for streams with an
    // output handle.
    return static_cast<int32_t>(s.captured);
}

void qv_miniglk_stream_close(qv_process* proc, int32_t id, int32_t result_address) {
    qv_stream& s = stream_in_range(proc, id);
    if (id == 0) qv_mg_fail(proc, "Cannot close stdout\n");
    if (id == 1) qv_mg_fail(proc, "Cannot close stderr\n");
    if (s.in_use == 0) qv_mg_fail(proc, "Stream %d already closed\n", id);
    // Output falls back to the stream that was current when this one opened; closing a stream that
    // is not current leaves the current stream alone.
    if (proc->state.current_output_stream == id) proc->state.current_output_stream = s.previous_stream;
    // Write-back has to happen before the buffer is freed below; streams other than memory streams
    // keep memory_address 0 and skip it.
    if (s.memory_address != 0) write_back(proc, s);
    const int32_t written = s.output_handle == nullptr && s.file_id < 0 ? static_cast<int32_t>(s.captured) : 0;
    // A result address of -1 pushes the read count and then the written count, 0 discards both,
    // and any other address receives them as two words.
    if (result_address == -1) {
        qv_push(proc, s.read_count);
        qv_push(proc, written);
    } else if (result_address != 0) {
        qv_write_word(proc, result_address, 0, s.read_count);
        qv_write_word(proc, result_address, 1, written);
    }
    if (is_file_stream(s)) qv_mg_fclose(proc, s.file_id);
    s.in_use = 0;
    s.captured = 0;
    std::free(s.buffer);
    s.buffer = nullptr;
    s.capacity = 0;
}
