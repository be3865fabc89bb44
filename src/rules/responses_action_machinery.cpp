// The response texts of the action machinery and of the touch and light rules that
// are written by hand (the rest read their declared source).
#include "qv_names.h"
#include "qv_routines.h"
#include "language/adaptive_text.h"
#include "rules/response_text.h"
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "language/responses.h"

namespace {

void print135(qv_process* proc) {
    const int32_t saved_mode = qv_read_variable(proc, qv_var::indefinite_mode);
    qv_write_variable(proc, qv_var::indefinite_mode, -1);
    qv_fn_PSN__(proc, qv_read_variable(proc, qv_var::multiple_object_item));
    qv_write_variable(proc, qv_var::indefinite_mode, saved_mode);
    qv_say_step(proc);
    qv_kit::say_text(proc, ": ");
    qv_say_run_paragraph_on(proc);
}

}  // namespace

// Response 135.
int32_t qv_ifn_announce_multiple_objects_rule_response_a_text(qv_process* proc) {
    return qv_kit::response_text(proc, qv_response_source(qv_response::announce_multiple_objects_rule_A), print135);
}
