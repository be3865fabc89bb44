// The action bitmaps (which actions have succeeded, story-wide and with each object)
// and the past-action tests: 39 patterns with their match counts, run lengths and
// this-turn flags.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

namespace {

constexpr int32_t kBitPositions = 162;
constexpr int32_t kTurnStampOffset = 5;

// The byte array of obj's action bitmap, or 0 when it has none of its own.
int32_t object_bitmap(qv_process* proc, int32_t obj) {
    if (!qv_is_object_id(obj) || qv_metaclass(proc, obj) != qv_obj::metaclass_object) return 0;
    if (qv_provides(proc, obj, qv_prop::action_bitmap) == 0) return 0;
    return qv_prop_addr(proc, 0, obj, qv_prop::action_bitmap);
}

void set_bit(qv_process* proc, int32_t array, int32_t byte, int32_t mask) {
    qv_write_byte(proc, array, qv_read_byte(proc, array) | 1);
    qv_write_byte(proc, array + byte, qv_read_byte(proc, array + byte) | mask);
}

// Walks the bit positions with their byte index and mask: position i is bit i + 1.
template <typename Visit>
void walk_positions(qv_process* proc, Visit visit) {
    int32_t byte = 0;
    int32_t mask = 2;
    for (int32_t i = 0; i < kBitPositions; ++i) {
        if (!visit(qv_read_word(proc, qv_addr::action_bit_order, i), byte, mask)) return;
        mask <<= 1;
        if (mask == 256) {
            mask = 1;
            ++byte;
        }
    }
}

// The past-action test patterns. A noun or second noun of -1 matches anything.
enum class qv_further { none, owns, holds, noun_from_parser };
struct qv_pattern {
    int32_t action;  // -1: any action
    int32_t noun;
    int32_t second;
    qv_further further;
    int32_t object;  // of the owner or holder test
};

constexpr qv_pattern kPatterns[39] = {
    {qv_action::spraying_with, qv_obj::first_webcam, qv_obj::black_spray_paint, qv_further::owns,
     qv_obj::black_spray_paint},
    {qv_action::spraying_with, qv_obj::second_webcam, qv_obj::black_spray_paint, qv_further::owns,
     qv_obj::black_spray_paint},
    {qv_action::spraying_with, qv_obj::third_webcam, qv_obj::black_spray_paint, qv_further::owns,
     qv_obj::black_spray_paint},
    {qv_action::spraying_with, qv_obj::fourth_webcam, qv_obj::black_spray_paint, qv_further::owns,
     qv_obj::black_spray_paint},
    {qv_action::spraying_with, qv_obj::fifth_webcam, qv_obj::black_spray_paint, qv_further::owns,
     qv_obj::black_spray_paint},
    {qv_action::spraying_with, qv_obj::first_webcam, qv_obj::black_spray_paint, qv_further::none, 0},
    {qv_action::spraying_with, qv_obj::second_webcam, qv_obj::black_spray_paint, qv_further::none, 0},
    {qv_action::spraying_with, qv_obj::third_webcam, qv_obj::black_spray_paint, qv_further::none, 0},
    {qv_action::spraying_with, qv_obj::fourth_webcam, qv_obj::black_spray_paint, qv_further::none, 0},
    {qv_action::spraying_with, qv_obj::fifth_webcam, qv_obj::black_spray_paint, qv_further::none, 0},
    {qv_action::opening, qv_obj::car, -1, qv_further::none, 0},
    {qv_action::honking, qv_obj::horn, -1, qv_further::none, 0},
    {qv_action::honking, qv_obj::horn, -1, qv_further::none, 0},
    {qv_action::honking, qv_obj::horn, -1, qv_further::none, 0},
    {qv_action::taking, qv_obj::patch_of_moss, -1, qv_further::none, 0},
    {-1, qv_obj::drone, -1, qv_further::noun_from_parser, 0},
    {qv_action::hitting_with, qv_obj::drone, qv_obj::flying_squirrel, qv_further::none, 0},
    {qv_action::examining, qv_obj::unicorn, -1, qv_further::none, 0},
    {qv_action::pulling, qv_obj::lever, -1, qv_further::none, 0},
    {qv_action::pushing, qv_obj::emergency_button, -1, qv_further::none, 0},
    {qv_action::pushing, qv_obj::emergency_button, -1, qv_further::none, 0},
    {qv_action::pushing, qv_obj::emergency_button, -1, qv_further::none, 0},
    {qv_action::inserting_into, qv_obj::park_ranger, qv_obj::outhouse, qv_further::none, 0},
    {qv_action::touching, qv_obj::elk, -1, qv_further::none, 0},
    {qv_action::wearing, qv_obj::camoflaged_sheet, -1, qv_further::none, 0},
    {qv_action::taking, qv_obj::birdhouse, -1, qv_further::none, 0},
    {qv_action::taking, qv_obj::birdhouse, -1, qv_further::none, 0},
    {qv_action::taking, qv_obj::birdhouse, -1, qv_further::none, 0},
    {qv_action::unlocking_with, qv_obj::grate, qv_obj::key, qv_further::owns, qv_obj::key},
    {qv_action::taking, qv_obj::welcome_mat, -1, qv_further::none, 0},
    {qv_action::taking, qv_obj::welcome_mat, -1, qv_further::none, 0},
    {qv_action::pushing, qv_obj::broadcast_button, -1, qv_further::none, 0},
    {qv_action::pushing, qv_obj::broadcast_button, -1, qv_further::none, 0},
    {qv_action::examining, qv_obj::highway_photo, -1, qv_further::none, 0},
    {qv_action::examining, qv_obj::shaman_photo, -1, qv_further::none, 0},
    {qv_action::examining, qv_obj::hunting_photo, -1, qv_further::none, 0},
    {qv_action::xying, -1, -1, qv_further::none, 0},
    {qv_action::examining, qv_obj::task_list, -1, qv_further::holds, qv_obj::task_list},
    {qv_action::examining, qv_obj::task_list, -1, qv_further::holds, qv_obj::task_list},
};

int32_t test_pattern(qv_process* proc, int32_t k) {
    const qv_pattern& p = kPatterns[k];
    const int32_t actor = var(proc, qv_var::actor);
    if (actor != var(proc, qv_var::player)) return 0;
    if (p.action != -1 && var(proc, qv_var::current_action) != p.action) return 0;
    const int32_t noun = var(proc, qv_var::noun);
    if (p.noun != -1 && noun != p.noun) return 0;
    if (p.second != -1 && var(proc, qv_var::second_noun) != p.second) return 0;
    switch (p.further) {
        case qv_further::none: return 1;
        case qv_further::noun_from_parser: return noun != 0 && noun == var(proc, qv_var::action_input_1) ? 1 : 0;
        case qv_further::owns:
            qv_write_variable(proc, qv_var::self, actor);
            return qv_fn_OwnerOf(proc, p.object) == actor ? 1 : 0;
        case qv_further::holds:
            qv_write_variable(proc, qv_var::self, actor);
            return qv_fn_HolderOf(proc, p.object) == actor ? 1 : 0;
    }
    return 0;
}

}  // namespace

int32_t qv_ifn_SetActionBitmap(qv_process* proc, int32_t obj, int32_t action) {
    const int32_t own = object_bitmap(proc, obj);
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
    if (action == qv_action::going) qv_fn_SetActionBitmap(proc, var(proc, qv_var::visible_location), qv_action::entering);
    return 1;
}

int32_t qv_ifn_TestActionBitmap(qv_process* proc, int32_t obj, int32_t action) {
    int32_t array = qv_addr::actions_happened_bits;
    if (obj != 0) {
        array = object_bitmap(proc, obj);
        if (array == 0) return 0;
    }
    if (action == -1) return qv_read_byte(proc, array) & 1;
    int32_t found = 0;
    walk_positions(proc, [&](int32_t id, int32_t byte, int32_t mask) {
        if (id != action) return true;
        found = (qv_read_byte(proc, array + byte) & mask) != 0 ? 1 : 0;
        return false;
    });
    return found;
}

int32_t qv_ifn_TrackActions(qv_process* proc, int32_t no_count, int32_t no_reset) {
    for (int32_t k = 0;; ++k) {
        const int32_t routine = qv_read_word(proc, qv_addr::past_action_routines, k);
        if (routine == 0) break;
        const int32_t matched = qv_call_0(proc, routine);
        const int32_t stamp = var(proc, qv_var::turn_count) + kTurnStampOffset;
        const bool silent = var(proc, qv_var::keep_silent) != 0;
        const bool stamped_now = qv_read_word(proc, qv_addr::past_action_last_turn, k) == stamp;
        if (matched != 0 && no_count == 0) {
            qv_change_word(proc, qv_addr::past_action_times, k, 0, 4);
            if (!stamped_now) {
                qv_write_word(proc, qv_addr::past_action_last_turn, k, stamp);
                qv_write_byte(proc, qv_addr::past_action_now + k, 1);
                if (!silent) qv_change_word(proc, qv_addr::past_action_run_length, k, 0, 4);
            }
        } else if (matched == 0 && no_reset == 0) {
            if (!silent) qv_write_word(proc, qv_addr::past_action_run_length, k, 0);
            if (!stamped_now) qv_write_byte(proc, qv_addr::past_action_now + k, 0);
        }
    }
    return 1;
}

// The pattern routines PAPR1 to PAPR39 test patterns 0 to 38.
int32_t qv_ifn_PAPR1(qv_process* proc) { return test_pattern(proc, 0); }
int32_t qv_ifn_PAPR2(qv_process* proc) { return test_pattern(proc, 1); }
int32_t qv_ifn_PAPR3(qv_process* proc) { return test_pattern(proc, 2); }
int32_t qv_ifn_PAPR4(qv_process* proc) { return test_pattern(proc, 3); }
int32_t qv_ifn_PAPR5(qv_process* proc) { return test_pattern(proc, 4); }
int32_t qv_ifn_PAPR6(qv_process* proc) { return test_pattern(proc, 5); }
int32_t qv_ifn_PAPR7(qv_process* proc) { return test_pattern(proc, 6); }
int32_t qv_ifn_PAPR8(qv_process* proc) { return test_pattern(proc, 7); }
int32_t qv_ifn_PAPR9(qv_process* proc) { return test_pattern(proc, 8); }
int32_t qv_ifn_PAPR10(qv_process* proc) { return test_pattern(proc, 9); }
int32_t qv_ifn_PAPR11(qv_process* proc) { return test_pattern(proc, 10); }
int32_t qv_ifn_PAPR12(qv_process* proc) { return test_pattern(proc, 11); }
int32_t qv_ifn_PAPR13(qv_process* proc) { return test_pattern(proc, 12); }
int32_t qv_ifn_PAPR14(qv_process* proc) { return test_pattern(proc, 13); }
int32_t qv_ifn_PAPR15(qv_process* proc) { return test_pattern(proc, 14); }
int32_t qv_ifn_PAPR16(qv_process* proc) { return test_pattern(proc, 15); }
int32_t qv_ifn_PAPR17(qv_process* proc) { return test_pattern(proc, 16); }
int32_t qv_ifn_PAPR18(qv_process* proc) { return test_pattern(proc, 17); }
int32_t qv_ifn_PAPR19(qv_process* proc) { return test_pattern(proc, 18); }
int32_t qv_ifn_PAPR20(qv_process* proc) { return test_pattern(proc, 19); }
int32_t qv_ifn_PAPR21(qv_process* proc) { return test_pattern(proc, 20); }
int32_t qv_ifn_PAPR22(qv_process* proc) { return test_pattern(proc, 21); }
int32_t qv_ifn_PAPR23(qv_process* proc) { return test_pattern(proc, 22); }
int32_t qv_ifn_PAPR24(qv_process* proc) { return test_pattern(proc, 23); }
int32_t qv_ifn_PAPR25(qv_process* proc) { return test_pattern(proc, 24); }
int32_t qv_ifn_PAPR26(qv_process* proc) { return test_pattern(proc, 25); }
int32_t qv_ifn_PAPR27(qv_process* proc) { return test_pattern(proc, 26); }
int32_t qv_ifn_PAPR28(qv_process* proc) { return test_pattern(proc, 27); }
int32_t qv_ifn_PAPR29(qv_process* proc) { return test_pattern(proc, 28); }
int32_t qv_ifn_PAPR30(qv_process* proc) { return test_pattern(proc, 29); }
int32_t qv_ifn_PAPR31(qv_process* proc) { return test_pattern(proc, 30); }
int32_t qv_ifn_PAPR32(qv_process* proc) { return test_pattern(proc, 31); }
int32_t qv_ifn_PAPR33(qv_process* proc) { return test_pattern(proc, 32); }
int32_t qv_ifn_PAPR34(qv_process* proc) { return test_pattern(proc, 33); }
int32_t qv_ifn_PAPR35(qv_process* proc) { return test_pattern(proc, 34); }
int32_t qv_ifn_PAPR36(qv_process* proc) { return test_pattern(proc, 35); }
int32_t qv_ifn_PAPR37(qv_process* proc) { return test_pattern(proc, 36); }
int32_t qv_ifn_PAPR38(qv_process* proc) { return test_pattern(proc, 37); }
int32_t qv_ifn_PAPR39(qv_process* proc) { return test_pattern(proc, 38); }
