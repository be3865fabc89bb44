// Glk calls made by the story's own routines: the arguments are pushed last first,
// so that the first is on top, and the process's dispatcher takes them off.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "runtime/memory.h"

// A call whose result is used.
inline int32_t qv_call_glk(qv_process* proc, int32_t selector, std::initializer_list<int32_t> args) {
    for (auto it = args.end(); it != args.begin();) qv_push(proc, *--it);
    int32_t result = 0;
    proc->glk(proc, selector, static_cast<int32_t>(args.size()), &result);
    return result;
}

// A call of a Glk function that has no result.
inline void qv_call_glk_no_result(qv_process* proc, int32_t selector, std::initializer_list<int32_t> args) {
    for (auto it = args.end(); it != args.begin();) qv_push(proc, *--it);
    proc->glk(proc, selector, static_cast<int32_t>(args.size()), nullptr);
}
