// The responses of the action machinery and of the touch and light rules: their
// wrappers, which issue them, and their text routines, which print them or, in
// source mode, their source.
#include "qv_names.h"
#include "qv_routines.h"
#include "language/adaptive_text.h"
#include "rules/response_text.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {
int32_t noun(qv_process* proc) { return qv_read_variable(proc, qv_var::noun); }

// The source forms of the texts.
constexpr const char* kSource1 = "[It] [are] [if story tense is present tense]now [end if]pitch dark in\n[if story tense is present tense]here[else]there[end if]!";
constexpr const char* kSource5 = "[It] [are] pitch dark, and [we] [can't see] a thing.";
constexpr const char* kSource6 = "[The noun] [have] better things to do.";
constexpr const char* kSource10 = "[We] [can't] reach into [the noun].";
constexpr const char* kSource37 = "[bracket]That command asks to do something outside of play, so it can\nonly make sense from you to me. [The noun] cannot be asked to do this.[close\nbracket]";
constexpr const char* kSource135 = "[current item from the multiple object list]: [run paragraph on]";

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
void print5(qv_process* proc) {
    qv_say_phrase(proc, qv_say_id::It);
    qv_say_piece(proc, " ");
    qv_say_verb(proc, qv_say_id::be);
    qv_say_piece(proc, " pitch dark, and ");
    qv_say_phrase(proc, qv_say_id::we);
    qv_say_piece(proc, " ");
    qv_say_modal(proc, qv_say_id::cant, qv_say_id::see);
    qv_say_piece(proc, " a thing.");
}
void print6(qv_process* proc) {
    qv_say_the(proc, noun(proc), true);
    qv_say_piece(proc, " ");
    qv_say_verb(proc, qv_say_id::have);
    qv_say_piece(proc, " better things to do.");
}
void print10(qv_process* proc) {
    qv_say_phrase(proc, qv_say_id::We);
    qv_say_piece(proc, " ");
    qv_say_modal(proc, qv_say_id::cant, 0);
    qv_say_piece(proc, " reach into ");
    qv_say_the(proc, noun(proc), false);
    qv_say_piece(proc, ".");
}
void print37(qv_process* proc) {
    qv_say_piece(proc, "[");
    qv_say_piece(proc, "That command asks to do something outside of play, so it can only make sense from you to me. ");
    qv_say_the(proc, noun(proc), true);
    qv_say_piece(proc, " cannot be asked to do this.");
    qv_say_piece(proc, "]");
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
int32_t qv_ifn_call_U720(qv_process* proc) { return qv_response_text(proc, kSource1, print1); }
// Response 5.
int32_t qv_ifn_call_U728(qv_process* proc) { return qv_response_text(proc, kSource5, print5); }
// Response 6.
int32_t qv_ifn_call_U730(qv_process* proc) { return qv_response_text(proc, kSource6, print6); }
// Response 10.
int32_t qv_ifn_call_U738(qv_process* proc) { return qv_response_text(proc, kSource10, print10); }
// Response 37.
int32_t qv_ifn_call_U792(qv_process* proc) { return qv_response_text(proc, kSource37, print37); }
// Response 135.
int32_t qv_ifn_call_U1008(qv_process* proc) { return qv_response_text(proc, kSource135, print135); }
