// The block-value stack: frames of short blocks for values that live only as long
// as a call, growing downwards from the array sanity words. Also the run-time kind
// checks of phrases and the kinds of grammar tokens.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/problems.h"
#include "values/block_values.h"

namespace {

// The stack pointer is a byte address held in a run-time variable, and every frame and offset
// below is measured from its current value.
int32_t qv_stack_pointer(qv_process* proc) { return qv_read_variable(proc, qv_var::block_value_stack_pointer); }

}  // namespace

int32_t qv_ifn_StackFramingInitialise(qv_process* proc) {
    // The stack starts empty at its top end and grows towards lower addresses.
    qv_write_variable(proc, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
    return 1;
}

int32_t qv_ifn_StackFrameCreate(qv_process* proc, int32_t words) {
    // A frame of `words` words moves the pointer down 4 bytes per word, so a pointer of 1000 with
    // 3 words gives 988. The sum is done in 64 bits so a large or negative count cannot wrap.
    const int64_t lowest = int64_t(qv_stack_pointer(proc)) - 4 * int64_t(words);
    // Going below the stack's base is out of memory, and the process exits before the pointer is
    // written.
    if (lowest < qv_addr::block_value_stack) {
        qv_fn_RunTimeProblem(proc, qv_problem::out_of_memory);
        qv_fatal_exit(proc);
    }
    qv_write_variable(proc, qv_var::block_value_stack_pointer, int32_t(lowest));
    return 1;
}

int32_t qv_ifn_BlkValueCreateOnStack(qv_process* proc, int32_t offset, int32_t kind) {
    // The offset counts words up from the current pointer, so offset 2 places the short block 8
    // bytes above it.
    qv_fn_BlkValueCreate(proc, kind, qv_stack_pointer(proc) + 4 * offset);
    return 1;
}

int32_t qv_ifn_BlkValueFreeOnStack(qv_process* proc, int32_t offset) {
    qv_fn_BlkValueFree(proc, qv_stack_pointer(proc) + 4 * offset);
    return 1;
}

int32_t qv_ifn_ArgumentTypeFailed(qv_process* proc, int32_t paragraph, int32_t extension) {
    qv_fn_RunTimeProblem(proc, qv_problem::incompatible_kind, 0, 0, 0, paragraph, extension);
    return 1;
}

int32_t qv_ifn_CheckKindReturned(qv_process* proc, int32_t value, int32_t class_object) {
    // The value is returned whether or not the check passes. A failure only raises a problem, and
    // a value of 0 gets the nothing problem rather than the wrong-kind one.
    if (qv_ofclass(proc, value, class_object)) return value;
    qv_fn_RunTimeProblem(proc, value == 0 ? qv_problem::decide_on_nothing : qv_problem::wrong_kind_of_object);
    return value;
}

int32_t qv_ifn_TC_KOV(qv_process*, int32_t token, int32_t fallback) {
    switch (token) {
        case 100: return qv_kind::text;
        case 101: return qv_kind::truth_state;
        case 102: return qv_kind::topic;
        case 103: return qv_addr::kind_rule_token;
        case 104: return qv_addr::kind_activity_on_objects;
        case 105: return qv_kind::object;
        case 106: return qv_kind::number;
        case 107:
        case 108:
        case 109: return qv_kind::text;
        // Any token not listed returns the caller's fallback kind unchanged.
        default: return fallback;
    }
}
