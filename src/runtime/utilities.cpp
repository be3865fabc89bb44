// Small library routines built straight on the instructions: a random number
// between two bounds, the classification of a value, and byte and array copies.
#include "runtime/run_parts.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"

namespace {

// The byte length of `count` entries of `size` bytes, saturated: any length that
// does not fit in a word is past the end of the image anyway.
uint32_t qv_block_width(int32_t count, uint32_t size) {
    const uint64_t width = static_cast<uint64_t>(count) * size;
    return width > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(width);
}

}  // namespace

int32_t qv_ifn_GenerateRandomNumber(qv_process* proc, int32_t n, int32_t m) {
    if (n == m) return n;
    const int32_t low = n < m ? n : m;
    const int32_t high = n < m ? m : n;
    const int32_t range = static_cast<int32_t>(static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1u);
    int32_t drawn = 0;
    qv_opcode_random(proc, range, &drawn);
    return static_cast<int32_t>(static_cast<uint32_t>(low) + static_cast<uint32_t>(drawn));
}

// 0 nothing, 1 object or class, 2 routine, 3 text literal.
int32_t qv_ifn_ZRegion(qv_process*, int32_t value) {
    if (value <= 0) return 0;
    if (value > QV_LAST_TEXT_ID) return 2;
    if (value >= QV_FIRST_TEXT_ID) return 3;
    switch (qv_parts.metaclass_of[value]) {
        case 0: return 0;
        case 3: return 3;   // string
        case 4: return 2;   // routine
        default: return 1;  // class, object and anything else
    }
}

int32_t qv_ifn_Memcpy(qv_process* proc, int32_t destination, int32_t source, int32_t length) {
    qv_opcode_mcopy(proc, length, source, destination);
    return 1;
}

int32_t qv_ifn_Arrcpy(qv_process* proc, int32_t destination, int32_t destination_size, int32_t source,
                      int32_t source_size, int32_t count) {
    if (destination_size == source_size) {
        const uint32_t length = static_cast<uint32_t>(destination_size) * static_cast<uint32_t>(count);
        qv_opcode_mcopy(proc, static_cast<int32_t>(length), source, destination);
    } else if (destination_size == 2 && source_size == 4) {
        // Each word becomes a big-endian half-word; the high byte comes from the word
        // divided by 256 with truncation, so -1 becomes 00 FF. Both arrays are checked
        // whole first, so a bad copy stops the run before anything is written.
        if (count > 0) {
            qv_checked_address(proc, source, 0, 0, qv_block_width(count, 4));
            qv_checked_address(proc, destination, 0, 0, qv_block_width(count, 2));
        }
        for (int32_t j = 0; j < count; ++j) {
            const int32_t v = qv_read_word(proc, source, j);
            const int32_t at = static_cast<int32_t>(static_cast<uint32_t>(destination) + 2u * static_cast<uint32_t>(j));
            qv_write_byte(proc, at, (v / 256) & 0xFF);
            qv_write_byte(proc, static_cast<int32_t>(static_cast<uint32_t>(at) + 1u), v & 0xFF);
        }
    } else {
        qv_parts.print_C_string(proc, "*** Arrcpy doesn't support this ***\n");
    }
    return 1;
}
