// The action bitmaps (which actions have succeeded, story-wide and with each object)
// and the past-action tests: the story's patterns with their match counts, run
// lengths and this-turn flags.
#include "rules/past_actions.h"

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

namespace {

// Bit 0 of byte 0 is the "some action happened" flag, and position i uses bit i+1. For example,
// position 6 is byte 0 mask 128, and position 7 is byte 1 mask 1.
constexpr int32_t kBitPositions = 162;
// Turn stamps are the turn count plus this offset, and they are only compared for equality.
constexpr int32_t kTurnStampOffset = 5;

// The byte array of obj's action bitmap, or 0 when it has none of its own.
int32_t object_bitmap(qv_process* proc, int32_t obj) {
    // Only objects of the object metaclass that provide the action bitmap property have a bitmap
    // of their own.
    if (!qv_is_object_id(obj) || qv_metaclass(proc, obj) != qv_obj::metaclass_object) return 0;
    if (qv_provides(proc, obj, qv_prop::action_bitmap) == 0) return 0;
    return qv_prop_addr(proc, 0, obj, qv_prop::action_bitmap);
}

void set_bit(qv_process* proc, int32_t array, int32_t byte, int32_t mask) {
    // Every set also raises the "some action happened" flag that a test with action -1 reads.
    qv_write_byte(proc, array, qv_read_byte(proc, array) | 1);
    qv_write_byte(proc, array + byte, qv_read_byte(proc, array + byte) | mask);
}

// Walks the bit positions with their byte index and mask: position i is bit i + 1.
template <typename Visit>
void walk_positions(qv_process* proc, Visit visit) {
    int32_t byte = 0;
    int32_t mask = 2;
    for (int32_t i = 0; i < kBitPositions; ++i) {
        // The table maps positions to action ids; a visitor returning false ends the walk.
        if (!visit(qv_read_word(proc, qv_addr::action_bit_order, i), byte, mask)) return;
        mask <<= 1;
        if (mask == 256) {
            mask = 1;
            ++byte;
        }
    }
}

}  // namespace

int32_t qv_past_pattern_holds(qv_process* proc, const qv_past_pattern& p) {
    const int32_t actor = var(proc, qv_var::actor);
    // Only the player's actions match. qv_past_any lets any action, noun or second noun through.
    if (actor != var(proc, qv_var::player)) return 0;
    if (p.action != qv_past_any && var(proc, qv_var::current_action) != p.action) return 0;
    const int32_t noun = var(proc, qv_var::noun);
    if (p.noun != qv_past_any && noun != p.noun) return 0;
    if (p.second != qv_past_any && var(proc, qv_var::second_noun) != p.second) return 0;
    switch (p.further) {
        case qv_past_further::none: return 1;
        // Requires that the noun came from the parser's first input and was not left empty.
        case qv_past_further::noun_from_parser: return noun != 0 && noun == var(proc, qv_var::action_input_1) ? 1 : 0;
        case qv_past_further::owns:
            qv_write_variable(proc, qv_var::self, actor);
            return qv_fn_OwnerOf(proc, p.object) == actor ? 1 : 0;
        case qv_past_further::holds:
            qv_write_variable(proc, qv_var::self, actor);
            return qv_fn_HolderOf(proc, p.object) == actor ? 1 : 0;
    }
    return 0;
}

int32_t qv_ifn_SetActionBitmap(qv_process* proc, int32_t obj, int32_t action) {
    const int32_t own = object_bitmap(proc, obj);
    // The walk does not stop at a match, so every position holding the action is set. An action at
    // no position sets nothing.
    walk_positions(proc, [&](int32_t id, int32_t byte, int32_t mask) {
        if (id == action) {
            if (own != 0) set_bit(proc, own, byte, mask);
            set_bit(proc, qv_addr::actions_happened_bits, byte, mask);
        }
        return true;
    });
    return 1;
}

int32_t qv_ifn_UpdateActionBitmap(qv_process* proc) {
    const int32_t action = var(proc, qv_var::current_action);
    qv_fn_SetActionBitmap(proc, var(proc, qv_var::noun), action);
    // Going also records entering for the visible location as it stands at the time of the call.
    if (action == qv_action::going)
        qv_fn_SetActionBitmap(proc, var(proc, qv_var::visible_location), qv_action::entering);
    return 1;
}

int32_t qv_ifn_TestActionBitmap(qv_process* proc, int32_t obj, int32_t action) {
    int32_t array = qv_addr::actions_happened_bits;
    // Object 0 tests the story-wide bits. An object without its own bitmap always tests 0.
    if (obj != 0) {
        array = object_bitmap(proc, obj);
        if (array == 0) return 0;
    }
    if (action == -1) return qv_read_byte(proc, array) & 1;
    int32_t found = 0;
    walk_positions(proc, [&](int32_t id, int32_t byte, int32_t mask) {
        if (id != action) return true;
        // The first position holding the action decides the result.
        found = (qv_read_byte(proc, array + byte) & mask) != 0 ? 1 : 0;
        return false;
    });
    return found;
}

int32_t qv_ifn_TrackActions(qv_process* proc, int32_t no_count, int32_t no_reset) {
    // The table of pattern routines ends at the first zero entry.
    for (int32_t k = 0;; ++k) {
        const int32_t routine = qv_read_word(proc, qv_addr::past_action_routines, k);
        if (routine == 0) break;
        const int32_t matched = qv_call_0(proc, routine);
        const int32_t stamp = var(proc, qv_var::turn_count) + kTurnStampOffset;
        const bool silent = var(proc, qv_var::keep_silent) != 0;
        // A pattern whose stamp already equals this turn's value has matched this turn, so its run
        // length and this-turn flag change only once per turn. Its times count is updated on every
        // match unless no_count is set.
        const bool stamped_now = qv_read_word(proc, qv_addr::past_action_last_turn, k) == stamp;
        if (matched != 0 && no_count == 0) {
            qv_change_word(proc, qv_addr::past_action_times, k, 0, 4);
            if (!stamped_now) {
                qv_write_word(proc, qv_addr::past_action_last_turn, k, stamp);
                qv_write_byte(proc, qv_addr::past_action_now + k, 1);
                if (!silent) qv_change_word(proc, qv_addr::past_action_run_length, k, 0, 4);
            }
        } else if (matched == 0 && no_reset == 0) {
            // A failed match clears the run length unless keep_silent is set. It clears the
            // this-turn flag only if the pattern has not matched this turn, and no_reset skips
            // both.
            if (!silent) qv_write_word(proc, qv_addr::past_action_run_length, k, 0);
            if (!stamped_now) qv_write_byte(proc, qv_addr::past_action_now + k, 0);
        }
    }
    return 1;
}
