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
constexpr const char* kSource2 = "(considering the first sixteen objects only)[command clarification break]";
constexpr const char* kSource3 = "Nothing to do!";
constexpr const char* kSource4 = "You must name something more substantial.";
constexpr const char* kSource5 = "[It] [are] pitch dark, and [we] [can't see] a thing.";
constexpr const char* kSource6 = "[The noun] [have] better things to do.";
constexpr const char* kSource7 = "[The noun] [are] unable to do that.";
constexpr const char* kSource8 = "[regarding the noun][Those] [aren't] available.";
constexpr const char* kSource9 = "[The noun] [aren't] open.";
constexpr const char* kSource10 = "[We] [can't] reach into [the noun].";
constexpr const char* kSource11 = "[The noun] [aren't] open.";
constexpr const char* kSource37 = "[bracket]That command asks to do something outside of play, so it can\nonly make sense from you to me. [The noun] cannot be asked to do this.[close\nbracket]";
constexpr const char* kSource38 = "You must name an object.";
constexpr const char* kSource39 = "You may not name an object.";
constexpr const char* kSource40 = "You must supply a noun.";
constexpr const char* kSource41 = "You may not supply a noun.";
constexpr const char* kSource42 = "You must name a second object.";
constexpr const char* kSource43 = "You may not name a second object.";
constexpr const char* kSource44 = "You must supply a second noun.";
constexpr const char* kSource45 = "You may not supply a second noun.";
constexpr const char* kSource46 = "(Since something dramatic has happened, your list of commands has been\ncut short.)";
constexpr const char* kSource47 = "I didn't understand that instruction.";
constexpr const char* kSource95 = "(first taking [the noun])[command clarification break]";
constexpr const char* kSource96 = "([the second noun] first taking [the noun])[command clarification break]";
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
void print2(qv_process* proc) {
    qv_say_piece(proc, "(considering the first sixteen objects only)");
    qv_say_command_clarification_break(proc);
}
void print3(qv_process* proc) { qv_say_plain_source(proc, kSource3); }
void print4(qv_process* proc) { qv_say_plain_source(proc, kSource4); }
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
void print7(qv_process* proc) {
    qv_say_the(proc, noun(proc), true);
    qv_say_piece(proc, " ");
    qv_say_verb(proc, qv_say_id::be);
    qv_say_piece(proc, " unable to do that.");
}
void print8(qv_process* proc) {
    qv_fn_RegardingSingleObject(proc, noun(proc));
    qv_say_phrase(proc, qv_say_id::Those);
    qv_say_piece(proc, " ");
    qv_say_verb(proc, qv_say_id::arent);
    qv_say_piece(proc, " available.");
}
void print9(qv_process* proc) {
    qv_say_the(proc, noun(proc), true);
    qv_say_piece(proc, " ");
    qv_say_verb(proc, qv_say_id::arent);
    qv_say_piece(proc, " open.");
}
void print10(qv_process* proc) {
    qv_say_phrase(proc, qv_say_id::We);
    qv_say_piece(proc, " ");
    qv_say_modal(proc, qv_say_id::cant, 0);
    qv_say_piece(proc, " reach into ");
    qv_say_the(proc, noun(proc), false);
    qv_say_piece(proc, ".");
}
void print11(qv_process* proc) { qv_say_plain_source(proc, kSource11); }
void print37(qv_process* proc) {
    qv_say_piece(proc, "[");
    qv_say_piece(proc, "That command asks to do something outside of play, so it can only make sense from you to me. ");
    qv_say_the(proc, noun(proc), true);
    qv_say_piece(proc, " cannot be asked to do this.");
    qv_say_piece(proc, "]");
}
void print38(qv_process* proc) { qv_say_plain_source(proc, kSource38); }
void print39(qv_process* proc) { qv_say_plain_source(proc, kSource39); }
void print40(qv_process* proc) { qv_say_plain_source(proc, kSource40); }
void print41(qv_process* proc) { qv_say_plain_source(proc, kSource41); }
void print42(qv_process* proc) { qv_say_plain_source(proc, kSource42); }
void print43(qv_process* proc) { qv_say_plain_source(proc, kSource43); }
void print44(qv_process* proc) { qv_say_plain_source(proc, kSource44); }
void print45(qv_process* proc) { qv_say_plain_source(proc, kSource45); }
void print46(qv_process* proc) { qv_say_plain_source(proc, kSource46); }
void print47(qv_process* proc) { qv_say_plain_source(proc, kSource47); }
void print95(qv_process* proc) {
    qv_say_piece(proc, "(first taking ");
    qv_say_the(proc, noun(proc), false);
    qv_say_piece(proc, ")");
    qv_say_command_clarification_break(proc);
}
void print96(qv_process* proc) {
    qv_say_piece(proc, "(");
    qv_say_the(proc, qv_read_variable(proc, qv_var::second_noun), false);
    qv_say_piece(proc, " first taking ");
    qv_say_the(proc, noun(proc), false);
    qv_say_piece(proc, ")");
    qv_say_command_clarification_break(proc);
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
int32_t qv_ifn_call_U719(qv_process* proc) { return qv_issue_response(proc, 1); }
int32_t qv_ifn_call_U720(qv_process* proc) { return qv_response_text(proc, kSource1, print1); }
// Response 2.
int32_t qv_ifn_call_U721(qv_process* proc) { return qv_issue_response(proc, 2); }
int32_t qv_ifn_call_U722(qv_process* proc) { return qv_response_text(proc, kSource2, print2); }
// Response 3.
int32_t qv_ifn_call_U723(qv_process* proc) { return qv_issue_response(proc, 3); }
int32_t qv_ifn_call_U724(qv_process* proc) { return qv_response_text(proc, kSource3, print3); }
// Response 4.
int32_t qv_ifn_call_U725(qv_process* proc) { return qv_issue_response(proc, 4); }
int32_t qv_ifn_call_U726(qv_process* proc) { return qv_response_text(proc, kSource4, print4); }
// Response 5.
int32_t qv_ifn_call_U727(qv_process* proc) { return qv_issue_response(proc, 5); }
int32_t qv_ifn_call_U728(qv_process* proc) { return qv_response_text(proc, kSource5, print5); }
// Response 6.
int32_t qv_ifn_call_U729(qv_process* proc) { return qv_issue_response(proc, 6); }
int32_t qv_ifn_call_U730(qv_process* proc) { return qv_response_text(proc, kSource6, print6); }
// Response 7.
int32_t qv_ifn_call_U731(qv_process* proc) { return qv_issue_response(proc, 7); }
int32_t qv_ifn_call_U732(qv_process* proc) { return qv_response_text(proc, kSource7, print7); }
// Response 8.
int32_t qv_ifn_call_U733(qv_process* proc) { return qv_issue_response(proc, 8); }
int32_t qv_ifn_call_U734(qv_process* proc) { return qv_response_text(proc, kSource8, print8); }
// Response 9.
int32_t qv_ifn_call_U735(qv_process* proc) { return qv_issue_response(proc, 9); }
int32_t qv_ifn_call_U736(qv_process* proc) { return qv_response_text(proc, kSource9, print9); }
// Response 10.
int32_t qv_ifn_call_U737(qv_process* proc) { return qv_issue_response(proc, 10); }
int32_t qv_ifn_call_U738(qv_process* proc) { return qv_response_text(proc, kSource10, print10); }
// Response 11.
int32_t qv_ifn_call_U739(qv_process* proc) { return qv_issue_response(proc, 11); }
int32_t qv_ifn_call_U740(qv_process* proc) { return qv_response_text(proc, kSource11, print11); }
// Response 37.
int32_t qv_ifn_call_U791(qv_process* proc) { return qv_issue_response(proc, 37); }
int32_t qv_ifn_call_U792(qv_process* proc) { return qv_response_text(proc, kSource37, print37); }
// Response 38.
int32_t qv_ifn_call_U793(qv_process* proc) { return qv_issue_response(proc, 38); }
int32_t qv_ifn_call_U794(qv_process* proc) { return qv_response_text(proc, kSource38, print38); }
// Response 39.
int32_t qv_ifn_call_U795(qv_process* proc) { return qv_issue_response(proc, 39); }
int32_t qv_ifn_call_U796(qv_process* proc) { return qv_response_text(proc, kSource39, print39); }
// Response 40.
int32_t qv_ifn_call_U797(qv_process* proc) { return qv_issue_response(proc, 40); }
int32_t qv_ifn_call_U798(qv_process* proc) { return qv_response_text(proc, kSource40, print40); }
// Response 41.
int32_t qv_ifn_call_U799(qv_process* proc) { return qv_issue_response(proc, 41); }
int32_t qv_ifn_call_U800(qv_process* proc) { return qv_response_text(proc, kSource41, print41); }
// Response 42.
int32_t qv_ifn_call_U801(qv_process* proc) { return qv_issue_response(proc, 42); }
int32_t qv_ifn_call_U802(qv_process* proc) { return qv_response_text(proc, kSource42, print42); }
// Response 43.
int32_t qv_ifn_call_U803(qv_process* proc) { return qv_issue_response(proc, 43); }
int32_t qv_ifn_call_U804(qv_process* proc) { return qv_response_text(proc, kSource43, print43); }
// Response 44.
int32_t qv_ifn_call_U805(qv_process* proc) { return qv_issue_response(proc, 44); }
int32_t qv_ifn_call_U806(qv_process* proc) { return qv_response_text(proc, kSource44, print44); }
// Response 45.
int32_t qv_ifn_call_U807(qv_process* proc) { return qv_issue_response(proc, 45); }
int32_t qv_ifn_call_U808(qv_process* proc) { return qv_response_text(proc, kSource45, print45); }
// Response 46.
int32_t qv_ifn_call_U809(qv_process* proc) { return qv_issue_response(proc, 46); }
int32_t qv_ifn_call_U810(qv_process* proc) { return qv_response_text(proc, kSource46, print46); }
// Response 47.
int32_t qv_ifn_call_U811(qv_process* proc) { return qv_issue_response(proc, 47); }
int32_t qv_ifn_call_U812(qv_process* proc) { return qv_response_text(proc, kSource47, print47); }
// Response 95.
int32_t qv_ifn_call_U908(qv_process* proc) { return qv_issue_response(proc, 95); }
int32_t qv_ifn_call_U909(qv_process* proc) { return qv_response_text(proc, kSource95, print95); }
// Response 96.
int32_t qv_ifn_call_U910(qv_process* proc) { return qv_issue_response(proc, 96); }
int32_t qv_ifn_call_U911(qv_process* proc) { return qv_response_text(proc, kSource96, print96); }
// Response 135.
int32_t qv_ifn_call_U1007(qv_process* proc) { return qv_issue_response(proc, 135); }
int32_t qv_ifn_call_U1008(qv_process* proc) { return qv_response_text(proc, kSource135, print135); }
