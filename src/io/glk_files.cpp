// Glk file references, named by a byte string of the image plus ".glkdata", and the
// open files behind file streams.
#include <cstring>

#include "io/glk_codes.h"
#include "io/miniglk.h"
#include "runtime/memory.h"

namespace {

// Appended to every name read from the image, so the name "save" opens "save.glkdata" in the
// working directory.
constexpr const char* kFileSuffix = ".glkdata";

qv_file& file_in_range(qv_process* proc, int32_t fileref) {
    // Casting to unsigned turns a negative id into a huge value, so one comparison rejects
    // negative ids as well as ids at or past QV_FILE_LIMIT.
    if (static_cast<uint32_t>(fileref) >= uint32_t(QV_FILE_LIMIT)) qv_mg_fail(proc, "Bad file ID\n");
    return proc->miniglk->files[fileref];
}

qv_file& open_file(qv_process* proc, int32_t fileref) {
    qv_file& file = file_in_range(proc, fileref);
    // Reads, writes, seeks, tells and closes all come through here, so each needs a fileref that
    // qv_mg_fopen has opened and no close has cleared.
    if (file.handle == nullptr) qv_mg_fail(proc, "File not open\n");
    return file;
}

// Names come from the story's image; one that could reach outside the working
// directory is not opened.
bool is_safe_name(const char* name) {
    // A slash, backslash or ".." anywhere in the name rejects it: "save" passes, "../save" and
    // "a/b" do not.
    return std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr &&
           std::strstr(name, "..") == nullptr;
}

}  // namespace

int32_t qv_mg_new_file(qv_process* proc) {
    qv_miniglk_data* glk = proc->miniglk;
    // Ids are handed out in order from file_count and never given back, even after their file
    // closes.
    if (glk->file_count > QV_FILE_LIMIT - 1) qv_mg_fail(proc, "Out of files\n");
    const int32_t id = glk->file_count++;
    qv_file& file = glk->files[id];
    file.usage = 0;
    file.name_address = 0;
    file.rock = 0;
    file.filename[0] = 0;
    file.handle = nullptr;
    return id;
}

int32_t qv_miniglk_fileref_create_by_name(qv_process* proc, int32_t usage, int32_t name_address, int32_t rock) {
    const int32_t id = qv_mg_new_file(proc);
    qv_file& file = proc->miniglk->files[id];
    file.usage = usage;
    file.name_address = name_address;
    file.rock = rock;
    // The byte at the name address itself is not part of the name.
    int32_t n = 0;
    // Example: the bytes X, 's', 'a', 'v', 'e', 0 at name_address give "save.glkdata", with X
    // skipped; at most QV_FILE_NAME_BYTES name bytes are copied.
    for (; n < QV_FILE_NAME_BYTES; ++n) {
        const int32_t byte = qv_read_byte(proc, name_address + 1 + n);
        if (byte == 0) break;
        file.filename[n] = static_cast<char>(byte);
    }
    file.filename[n] = 0;
    std::strcat(file.filename, kFileSuffix);
    return id;
}

int32_t qv_mg_fopen(qv_process* proc, int32_t fileref, int32_t mode) {
    qv_file& file = file_in_range(proc, fileref);
    // A fileref holds at most one open file; opening it a second time is reported as a failure.
    if (file.handle != nullptr) qv_mg_fail(proc, "File already open\n");
    if (!is_safe_name(file.filename)) return 0;
    FILE* handle = nullptr;
    switch (mode) {
        // Write mode creates or truncates the file; read-write and append use "r+b", which fails
        // when the file does not exist, and append then moves to the end.
        case qv_glk::filemode_write: handle = std::fopen(file.filename, "wb"); break;
        case qv_glk::filemode_read_write: handle = std::fopen(file.filename, "r+b"); break;
        case qv_glk::filemode_write_append:
            handle = std::fopen(file.filename, "r+b");
            if (handle != nullptr) std::fseek(handle, 0, SEEK_END);
            break;
        default: handle = std::fopen(file.filename, "rb"); break;
    }
    // A rejected name and a failed open both give 0 and leave handle null, so the fileref can be
    // tried again.
    if (handle == nullptr) return 0;
    file.handle = handle;
    return 1;
}

int32_t qv_miniglk_fileref_does_file_exist(qv_process* proc, int32_t fileref) {
    qv_file& file = file_in_range(proc, fileref);
    // An open fileref counts as existing; otherwise the file must open for reading, and that
    // handle is closed again so the fileref is left as it was.
    if (file.handle != nullptr) return 1;
    if (qv_mg_fopen(proc, fileref, qv_glk::filemode_read) == 0) return 0;
    std::fclose(file.handle);
    file.handle = nullptr;
    return 1;
}

// A stream whose file cannot be opened is given back at once: the caller gets 0
// and could never close it.
int32_t qv_miniglk_stream_open_file(qv_process* proc, int32_t fileref, int32_t mode) {
    const int32_t id = qv_mg_open_stream(proc, nullptr, 0);
    qv_stream& stream = proc->miniglk->streams[id];
    stream.file_id = fileref;
    if (qv_mg_fopen(proc, fileref, mode) != 0) return id;
    stream.in_use = 0;
    stream.file_id = -1;
    return 0;
}

void qv_mg_fputc(qv_process* proc, int32_t byte, int32_t fileref) {
    std::fputc(byte & 0xFF, open_file(proc, fileref).handle);
}

int32_t qv_mg_fgetc(qv_process* proc, int32_t fileref) {
    const int c = std::fgetc(open_file(proc, fileref).handle);
    // End of file comes back as -1 and every byte read as 0 to 255, so the two cannot be confused.
    return c == EOF ? -1 : c;
}

int32_t qv_mg_fseek(qv_process* proc, int32_t fileref, int32_t offset, int32_t origin) {
    static const int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    FILE* handle = open_file(proc, fileref).handle;
    if (origin < 0 || origin > 2) qv_mg_fail(proc, "Unknown seekmode\n");
    return std::fseek(handle, offset, kOrigins[origin]);
}

int32_t qv_mg_ftell(qv_process* proc, int32_t fileref) {
    return static_cast<int32_t>(std::ftell(open_file(proc, fileref).handle));
}

int32_t qv_mg_fclose(qv_process* proc, int32_t fileref) {
    qv_file& file = open_file(proc, fileref);
    const int32_t outcome = std::fclose(file.handle);
    // The handle is cleared even when fclose reports failure, so the fileref can be opened again;
    // its id stays allocated.
    file.handle = nullptr;
    return outcome;
}
