// Block copy and clear, the binary search over sorted records, and the heap stubs.
// Every block is checked to lie wholly inside the image before a byte is touched.
#include <cstring>

#include "runtime/memory.h"
#include "runtime/opcodes.h"

void qv_opcode_mcopy(qv_process* proc, int32_t length, int32_t source, int32_t destination) {
    if (length <= 0) return;
    qv_check_block(proc, source, length);
    qv_check_block(proc, destination, length);
    uint8_t* m = proc->state.memory;
    // memmove copies ascending when the destination lies below the source and
    // descending otherwise, so overlapping blocks end up with the old source bytes.
    std::memmove(m + static_cast<uint32_t>(destination), m + static_cast<uint32_t>(source),
                 static_cast<size_t>(length));
}

void qv_opcode_mzero(qv_process* proc, int32_t length, int32_t address) {
    if (length <= 0) return;
    qv_check_block(proc, address, length);
    std::memset(proc->state.memory + static_cast<uint32_t>(address), 0, static_cast<size_t>(length));
}

namespace {

// The index of the record whose key equals the key, or -1. `count` and `key_size`
// are positive.
int32_t qv_search_records(qv_process* proc, int32_t key, int32_t key_size, int32_t start, int32_t record_size,
                          int32_t count, int32_t key_offset, int32_t options) {
    uint8_t short_key[4];
    const uint8_t* key_bytes = short_key;
    if (key_size > 4) {
        // Long keys are always compared in place in the image.
        qv_check_block(proc, key, key_size);
        key_bytes = proc->state.memory + static_cast<uint32_t>(key);
    } else if (options & QV_SEARCH_KEY_INDIRECT) {
        qv_check_block(proc, key, key_size);
        std::memcpy(short_key, proc->state.memory + static_cast<uint32_t>(key), static_cast<size_t>(key_size));
    } else {
        // A direct key is the value's low key_size bytes, most significant first.
        const uint32_t v = static_cast<uint32_t>(key);
        for (int32_t i = 0; i < key_size; ++i) short_key[i] = uint8_t(v >> (8 * (key_size - 1 - i)));
    }

    uint32_t low = 0;
    uint32_t high = static_cast<uint32_t>(count);
    while (low < high) {
        const uint32_t middle = (low + high) / 2;
        const uint32_t key_address = static_cast<uint32_t>(start) + middle * static_cast<uint32_t>(record_size) +
                                     static_cast<uint32_t>(key_offset);
        qv_check_block(proc, static_cast<int32_t>(key_address), key_size);
        const int order = std::memcmp(key_bytes, proc->state.memory + key_address, static_cast<size_t>(key_size));
        if (order < 0) {
            high = middle;
        } else if (order > 0) {
            low = middle + 1;
        } else {
            return static_cast<int32_t>(middle);
        }
    }
    return -1;
}

}  // namespace

void qv_opcode_binarysearch(qv_process* proc, int32_t key, int32_t key_size, int32_t start, int32_t record_size,
                            int32_t count, int32_t key_offset, int32_t options, int32_t* destination) {
    if (destination == nullptr) return;
    int32_t index = -1;
    if (count > 0) {
        // An empty key matches every record: the first probe finds one.
        index = key_size <= 0 ? count / 2
                              : qv_search_records(proc, key, key_size, start, record_size, count, key_offset, options);
    }
    if (options & QV_SEARCH_RETURN_INDEX) {
        *destination = index;
    } else if (index < 0) {
        *destination = 0;
    } else {
        *destination = static_cast<int32_t>(static_cast<uint32_t>(start) +
                                            static_cast<uint32_t>(index) * static_cast<uint32_t>(record_size));
    }
}

void qv_opcode_malloc(qv_process* proc, int32_t, int32_t*) {
    qv_fatal_message(proc, "Unimplemented: qv_opcode_malloc.\n");
}

void qv_opcode_mfree(qv_process* proc, int32_t) { qv_fatal_message(proc, "Unimplemented: qv_opcode_mfree.\n"); }
