// The creators of the variables of rulebooks 18 and 20: given the memory-stack
// index of the frame's first variable and a task, they answer the number of
// variables, and with task 1 also write their initial values.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/memory.h"

int32_t qv_ifn_action_processing_rulebook_variables(qv_process* proc, int32_t first, int32_t task) {
    if (task == 1) qv_write_word(proc, qv_addr::memory_stack, first, qv_obj::yourself);
    return 1;
}

int32_t qv_ifn_action_processing_variables(qv_process* proc, int32_t first, int32_t task) {
    if (task == 1)
        for (int32_t k = 0; k < 6; ++k) qv_write_word(proc, qv_addr::memory_stack, first + k, 0);
    return 6;
}
