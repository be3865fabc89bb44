// The response texts of the action machinery and of the touch and light rules that
// are written by hand (the rest read their declared source).
#include "qv_names.h"
#include "qv_routines.h"
#include "language/adaptive_text.h"
#include "rules/response_text.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "language/responses.h"

namespace {

// The printed forms of the texts written by hand; their sources are declared with
// the responses.
void print1(qv_process* proc) {
    qv_say_phrase(proc, qv_say_id::It);
    qv_say_piece(proc, " ");
    qv_say_verb(proc, qv_say_id::be);
    qv_say_piece(proc, " ");
    const bool present = qv_read_variable(proc, qv_var::story_tense) == 1;
    if (present) qv_say_piece(proc, "now ");
    qv_say_piece(proc, "pitch dark in ");
    qv_say_piece(proc, present ? "here" : "there");
    qv_say_piece(proc, "!");
}
void print135(qv_process* proc) {
    const int32_t saved_mode = qv_read_variable(proc, qv_var::indefinite_mode);
    qv_write_variable(proc, qv_var::indefinite_mode, -1);
    qv_fn_PSN__(proc, qv_read_variable(proc, qv_var::multiple_object_item));
    qv_write_variable(proc, qv_var::indefinite_mode, saved_mode);
    qv_say_step(proc);
    qv_say_piece(proc, ": ");
    qv_say_run_paragraph_on(proc);
}

}  // namespace

// Response 1.
int32_t qv_ifn_call_U720(qv_process* proc) { return qv_response_text(proc, qv_response_source(1), print1); }
// Response 135.
int32_t qv_ifn_call_U1008(qv_process* proc) { return qv_response_text(proc, qv_response_source(135), print135); }
