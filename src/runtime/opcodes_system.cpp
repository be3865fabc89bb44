// The random-number generator, the capability query and the instructions that
// concern the run as a whole.
#include <cstdio>
#include <ctime>

#include "runtime/opcodes.h"

namespace {

// The seed advances as seed * kRngMultiplier + 1, modulo 2^32 through uint32_t wraparound.
constexpr uint32_t kRngMultiplier = 22695477u;

// One raw draw: the position of the predictable sequence, or 15 bits of the
// advanced seed.
int32_t qv_draw_raw(qv_state& s) {
    // A nonzero sequence length bypasses the seed. A length of 3 yields 0, 1, 2, 0, 1 and so on.
    if (s.rng_sequence_length != 0) {
        const int32_t raw = s.rng_sequence_position;
        const uint32_t next = static_cast<uint32_t>(raw) + 1u;
        s.rng_sequence_position = next == static_cast<uint32_t>(s.rng_sequence_length) ? 0 : static_cast<int32_t>(next);
        return raw;
    }
    s.rng_seed = s.rng_seed * kRngMultiplier + 1u;
    // Bits 16 to 30 of the new seed, so each raw draw lies in 0 to 32767.
    return static_cast<int32_t>((s.rng_seed >> 16) & 0x7FFFu);
}

// A range of 0 returns the raw draw unchanged. A positive range gives 0 up to range - 1. A
// negative range gives a value from range + 1 up to 0: raw 10 with range -3 gives -1.
int32_t qv_reduce_to_range(int32_t raw, int32_t range) {
    if (range == 0) return raw;
    const uint32_t r = static_cast<uint32_t>(raw);
    if (range > 0) return static_cast<int32_t>(r % static_cast<uint32_t>(range));
    const uint32_t magnitude = 0u - static_cast<uint32_t>(range);
    return static_cast<int32_t>(0u - r % magnitude);
}

int32_t qv_draw(qv_process* proc, int32_t range) { return qv_reduce_to_range(qv_draw_raw(proc->state), range); }

void qv_not_implemented(const char* operation) {
    std::printf("(%s is not implemented.)\n", operation);
    std::fflush(stdout);
}

}  // namespace

void qv_opcode_random(qv_process* proc, int32_t range, int32_t* destination) {
    const int32_t value = qv_draw(proc, range);
    if (destination != nullptr) *destination = value;
}

int32_t qv_random(qv_process* proc, int32_t range) {
    // One is added to the reduced draw, so a range of 6 yields 1 to 6.
    return static_cast<int32_t>(static_cast<uint32_t>(qv_draw(proc, range)) + 1u);
}

void qv_opcode_setrandom(qv_process* proc, int32_t seed) {
    qv_state& s = proc->state;
    // Seed 0 reseeds from the clock and leaves sequence mode. A seed from 1 to 999 starts the
    // counting sequence of that length from 0. Larger seeds become the generator seed.
    if (seed == 0) {
        s.rng_seed = static_cast<uint32_t>(std::time(nullptr));
        s.rng_sequence_length = 0;
    } else if (seed <= 999) {
        s.rng_sequence_length = seed;
        s.rng_sequence_position = 0;
    } else {
        s.rng_seed = static_cast<uint32_t>(seed);
        s.rng_sequence_length = 0;
    }
}

void qv_opcode_gestalt(qv_process*, int32_t selector, int32_t argument, int32_t* destination) {
    if (destination == nullptr) return;
    int32_t answer = 0;
    // Switching on the unsigned value sends negative selectors to the default, and every unlisted
    // selector answers 0.
    switch (static_cast<uint32_t>(selector)) {
        case 0: answer = 0x00030103; break;             // instruction set version 3.1.3
        case 1: answer = 1; break;                      // runtime version
        case 2: answer = 0; break;                      // resizable memory
        case 3: answer = 1; break;                      // undo
        case 4: answer = argument == 2 ? 1 : 0; break;  // the Glk input/output system only
        case 5: answer = 1; break;                      // Unicode
        case 6: answer = 1; break;                      // block copy and clear
        case 7: answer = 0; break;                      // heap allocation
        case 8: answer = 0; break;                      // start of the allocation heap
        case 9: answer = 0; break;                      // acceleration
        case 10: answer = 0; break;                     // accelerated functions
        case 11: answer = 1; break;                     // floating point
        case 12: answer = 1; break;                     // extended undo
        default: answer = 0; break;
    }
    *destination = answer;
}

void qv_opcode_verify(qv_process*, int32_t* destination) {
    // Verification always reports 0 whenever a destination is given.
    if (destination != nullptr) *destination = 0;
}

// Inside a run this throws back to qv_run_process, which records exit code 0.
void qv_opcode_quit(qv_process* proc) { qv_benign_exit(proc); }

// RESTART, SAVE and RESTORE only print a notice and write nothing to their destinations.
void qv_opcode_restart(qv_process*) { qv_not_implemented("RESTART"); }

void qv_opcode_save(qv_process*, int32_t, int32_t*) { qv_not_implemented("SAVE"); }

void qv_opcode_restore(qv_process*, int32_t, int32_t*) { qv_not_implemented("RESTORE"); }

// The output-system choice is accepted and ignored.
void qv_opcode_setiosys(qv_process*, int32_t, int32_t) {}

void qv_opcode_nop(qv_process*) {}
