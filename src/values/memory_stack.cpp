// The memory stack, which holds the variables of rulebooks, activities and actions
// in frames labelled with an owner id, and the list-writer stack of scratch words.
//
// A frame pushed at pointer s for c variables: owner at s + 1, the variables at
// s + 2 .. s + c + 1, the marker -(c + 2) at s + c + 2, where the pointer then rests.
// Walks go down from the pointer by the markers and never read word 0 as a marker,
// so a stray write through a failed variable look-up (index 0) cannot derail them.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/problems.h"
#include "values/memory_stack.h"

namespace {

constexpr int32_t kStack = qv_addr::memory_stack;
constexpr int32_t kStackWords = (qv_addr::memory_stack_end - qv_addr::memory_stack) / 4;  // 160
constexpr int32_t kHighestFramePointer = 153;

constexpr int32_t kListStack = qv_addr::list_writer_stack;
constexpr int32_t kListStackWords = (qv_addr::list_writer_stack_end - qv_addr::list_writer_stack) / 4;  // 534

int32_t qv_stack_word(qv_process* proc, int32_t index) { return qv_read_word(proc, kStack, index); }

// One step down the stack from the marker at p: the frame's variable count and the
// pointer below the frame; false at the bottom or at anything that is not a marker.
bool qv_step_down(qv_process* proc, int32_t p, int32_t* count, int32_t* below) {
    if (p < 1) return false;
    const int32_t marker = qv_stack_word(proc, p);
    if (marker > -2 || p + marker < 0) return false;
    *count = -marker - 2;
    *below = p + marker;
    return true;
}

void qv_print_variable_message(qv_process* proc, const char* text, int32_t owner, int32_t k) {
    qv_print_C_string(proc, text);
    qv_print_decimal(proc, owner);
    qv_print_C_string(proc, "/");
    qv_print_decimal(proc, k);
}

int32_t qv_variable_index(qv_process* proc, int32_t owner, int32_t k, bool report_missing) {
    const int32_t found = qv_fn_Mstack_Seek_Frame(proc, owner);
    if (found == 0) {
        if (report_missing) {
            qv_print_variable_message(
                proc, "Variable unavailable for this action, activity or rulebook: internal ID number ", owner, k);
            qv_print_C_string(proc, "\n");
        }
        return 0;
    }
    if (k >= 0 && k < qv_read_variable(proc, qv_var::memory_stack_frame)) return found + k;
    qv_print_variable_message(proc, "Variable stack offset wrong: ", owner, k);
    qv_print_C_string(proc, " at ");
    qv_print_decimal(proc, found);
    qv_print_C_string(proc, "\n");
    return 0;
}

void qv_refuse_frame(qv_process* proc) {
    qv_fn_RunTimeProblem(proc, qv_problem::stack_exhausted, kStackWords);
    qv_fn_Mstack_Backtrace(proc);
}

}  // namespace

int32_t qv_ifn_Mstack_Create_Frame(qv_process* proc, int32_t creator, int32_t owner) {
    if (creator == 0) return 0;
    const int32_t s = qv_read_variable(proc, qv_var::memory_stack_pointer);
    // The creator is first asked only for its count, so that a frame that would not
    // fit is refused before any variable is written past the stack.
    int32_t count = qv_call_2(proc, creator, s + 2, -1);
    if (count > 0 && (s > kHighestFramePointer || s + count + 2 >= kStackWords)) {
        qv_refuse_frame(proc);
        return 0;
    }
    count = qv_call_2(proc, creator, s + 2, 1);
    if (count == 0) return 0;
    if (s > kHighestFramePointer || count < 0 || s + count + 2 >= kStackWords) {
        qv_refuse_frame(proc);
        return 0;
    }
    qv_write_word(proc, kStack, s + 1, owner);
    qv_write_word(proc, kStack, s + count + 2, -(count + 2));
    qv_write_variable(proc, qv_var::memory_stack_pointer, s + count + 2);
    return 1;
}

int32_t qv_ifn_Mstack_Seek_Frame(qv_process* proc, int32_t owner) {
    int32_t p = qv_read_variable(proc, qv_var::memory_stack_pointer);
    int32_t count = 0;
    int32_t below = 0;
    while (qv_step_down(proc, p, &count, &below)) {
        qv_write_variable(proc, qv_var::memory_stack_frame, count);
        p = below;
        if (qv_stack_word(proc, p + 1) == owner) return p + 2;
    }
    qv_write_variable(proc, qv_var::memory_stack_frame, 0);
    return 0;
}

int32_t qv_ifn_Mstack_Destroy_Frame(qv_process* proc, int32_t destroyer, int32_t owner) {
    const int32_t found = qv_fn_Mstack_Seek_Frame(proc, owner);
    if (found == 0) return 0;
    qv_write_variable(proc, qv_var::memory_stack_pointer, found - 2);
    if (destroyer != 0) qv_call_2(proc, destroyer, found, -1);
    return 1;
}

int32_t qv_ifn_MstVO(qv_process* proc, int32_t owner, int32_t k) { return qv_variable_index(proc, owner, k, true); }

int32_t qv_ifn_MstVON(qv_process* proc, int32_t owner, int32_t k) { return qv_variable_index(proc, owner, k, false); }

int32_t qv_ifn_Mstack_Backtrace(qv_process* proc) {
    int32_t p = qv_read_variable(proc, qv_var::memory_stack_pointer);
    qv_print_C_string(proc, "Mstack backtrace: size ");
    qv_print_decimal(proc, p + 1);
    qv_print_C_string(proc, " words\n");
    int32_t count = 0;
    int32_t below = 0;
    while (qv_step_down(proc, p, &count, &below)) {
        p = below;
        qv_write_variable(proc, qv_var::memory_stack_frame, count);
        qv_print_C_string(proc, "Block at ");
        qv_print_decimal(proc, p + 2);
        qv_print_C_string(proc, " owner ID ");
        qv_print_decimal(proc, qv_stack_word(proc, p + 1));
        qv_print_C_string(proc, " size ");
        qv_print_decimal(proc, count);
        qv_print_C_string(proc, "\n");
        for (int32_t k = 0; k < count; ++k) {
            qv_print_decimal(proc, qv_stack_word(proc, p + 2 + k));
            qv_print_C_string(proc, " ");
        }
        qv_print_C_string(proc, "\n");
    }
    return 1;
}

int32_t qv_ifn_MStack_CreateRBVars(qv_process* proc, int32_t rulebook) {
    const int32_t creator = qv_read_word(proc, qv_addr::rulebook_variable_creators, rulebook);
    if (creator != 0) qv_fn_Mstack_Create_Frame(proc, creator, rulebook);
    return 1;
}

int32_t qv_ifn_MStack_DestroyRBVars(qv_process* proc, int32_t rulebook) {
    qv_fn_Mstack_Destroy_Frame(proc, qv_read_word(proc, qv_addr::rulebook_variable_creators, rulebook), rulebook);
    return 1;
}

int32_t qv_ifn_MStack_CreateAVVars(qv_process* proc, int32_t activity) {
    const int32_t creator = qv_read_word(proc, qv_addr::activity_variable_creators, activity);
    if (creator != 0) qv_fn_Mstack_Create_Frame(proc, creator, QV_ACTIVITY_FRAME_BASE + activity);
    return 1;
}

int32_t qv_ifn_MStack_DestroyAVVars(qv_process* proc, int32_t activity) {
    qv_fn_Mstack_Destroy_Frame(proc, qv_read_word(proc, qv_addr::activity_variable_creators, activity),
                               QV_ACTIVITY_FRAME_BASE + activity);
    return 1;
}

int32_t qv_ifn_RequisitionStack(qv_process* proc, int32_t words) {
    const int32_t used = qv_read_variable(proc, qv_var::list_stack_used);
    if (int64_t(used) + words > kListStackWords) return 0;
    qv_write_variable(proc, qv_var::list_stack_used, used + words);
    return kListStack + 4 * used;
}

int32_t qv_ifn_FreeStack(qv_process* proc, int32_t address) {
    if (address == 0) return 1;
    qv_write_variable(proc, qv_var::list_stack_used, (address - kListStack) / 4);
    return 1;
}
