// Pictures and sounds (shown as bracketed lines of text when the Glk layer offers
// neither), the names of resources and external files, and reseeding the random
// numbers.
#include "qv_names.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"

namespace {

constexpr int32_t kImageAlignCentred = 3;

constexpr int32_t kFigureOfCover = 1;

// The flag byte of resource r, or -1 for a resource without one.
int32_t shown_flag_address(int32_t r) {
    if (r < 0 || r >= qv_addr::figure_shown_flag_end - qv_addr::figure_shown_flag) return -1;
    return qv_addr::figure_shown_flag + r;
}

// Whether a one-time resource has been used already; marks it used. A resource
// without a flag byte counts as never used and is not marked.
bool already_used(qv_process* proc, int32_t r, int32_t one_time) {
    const int32_t flag = shown_flag_address(r);
    if (flag < 0) return false;
    if (one_time != 0 && qv_read_byte(proc, flag) != 0) return true;
    qv_write_byte(proc, flag, 1);
    return false;
}

}  // namespace

int32_t qv_ifn_VM_Picture(qv_process* proc, int32_t n) {
    if (qv_call_glk(proc, qv_glk::gestalt, {qv_glk::gestalt_graphics, 0}) == 0) {
        qv_print_C_string(proc, "[Picture number ");
        qv_print_decimal(proc, n);
        qv_print_C_string(proc, " here.]\n");
        return 1;
    }
    qv_call_glk(proc, qv_glk::image_draw, {qv_read_variable(proc, qv_var::main_window), n, kImageAlignCentred, 0});
    return 1;
}

int32_t qv_ifn_VM_SoundEffect(qv_process* proc, int32_t n) {
    if (qv_call_glk(proc, qv_glk::gestalt, {qv_glk::gestalt_sound, 0}) == 0) {
        qv_print_C_string(proc, "[Sound effect number ");
        qv_print_decimal(proc, n);
        qv_print_C_string(proc, " here.]\n");
        return 1;
    }
    qv_call_glk(proc, qv_glk::schannel_play, {qv_read_variable(proc, qv_var::sound_channel_1), n});
    return 1;
}

int32_t qv_ifn_DisplayFigure(qv_process* proc, int32_t r, int32_t one_time) {
    if (already_used(proc, r, one_time)) return 1;
    qv_print_char(proc, '\n');
    qv_fn_VM_Picture(proc, r);
    qv_print_char(proc, '\n');
    return 1;
}

int32_t qv_ifn_PlaySound(qv_process* proc, int32_t r, int32_t one_time) {
    if (r == 0) return 1;
    if (already_used(proc, r, one_time)) return 1;
    qv_fn_VM_SoundEffect(proc, r);
    return 1;
}

int32_t qv_ifn_PrintFigureName(qv_process* proc, int32_t figure) {
    qv_print_C_string(proc, figure == kFigureOfCover ? "Figure of cover" : "<illegal figure name>");
    return 1;
}

int32_t qv_ifn_PrintSoundName(qv_process* proc, int32_t) {
    qv_print_C_string(proc, "<illegal sound name>");
    return 1;
}

int32_t qv_ifn_PrintExternalFileName(qv_process* proc, int32_t) {
    qv_print_C_string(proc, "<illegal external file>");
    return 1;
}

int32_t qv_ifn_VM_Seed_RNG(qv_process* proc, int32_t seed) {
    qv_opcode_setrandom(proc, seed);
    return 1;
}
