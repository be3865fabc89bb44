// The Glk routine wrappers: one routine per call of the Glk interface, reached by
// function id. The caller leaves the call's arguments on the value stack (the first
// on top); the wrapper hands its selector and the argument count to the process's
// Glk dispatcher, which takes the arguments off. The routines are made from the
// list of Glk functions (io/glk_codes.h).
#include <string_view>

#include "io/glk_codes.h"
#include "qv_routines.h"

namespace {

int32_t qv_glk_with_result(qv_process* proc, int32_t selector, int32_t argc) {
    int32_t result = 0;
    proc->glk(proc, selector, argc, &result);
    return result;
}

int32_t qv_glk_without_result(qv_process* proc, int32_t selector, int32_t argc) {
    proc->glk(proc, selector, argc, nullptr);
    return 0;
}

}  // namespace

// Each routine hands its selector to the dispatcher, with or without a result.
#define QV_GLK_WRAPPER(routine, name, selector, gives)                                      \
    static_assert(std::string_view(#routine) == "glk_" #name, "a Glk routine is glk_NAME"); \
    int32_t qv_ifn_##routine(qv_process* proc, int32_t argc) { return qv_glk_##gives(proc, qv_glk::name, argc); }
QV_GLK_FUNCTIONS(QV_GLK_WRAPPER)
#undef QV_GLK_WRAPPER
