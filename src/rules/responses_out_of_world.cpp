// The responses of the out-of-world actions and of the end of play: their wrappers,
// which issue them, and their text routines, which print them or, in source mode,
// their source.
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/response_text.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {
void score_change(qv_process* proc, const char* opening) {
    qv_say_piece(proc, "[");
    qv_say_piece(proc, opening);
    qv_say_number_in_words(proc, qv_read_variable(proc, qv_var::number_understood));
    qv_say_piece(proc, " ");
    qv_say_piece(proc, "point");
    qv_say_plural_s(proc);
    qv_say_piece(proc, ".");
    qv_say_piece(proc, "]");
}

// The source forms of the texts.
constexpr const char* kSource97 = " You have died ";
constexpr const char* kSource98 = " You have won ";
constexpr const char* kSource99 = " The End ";
constexpr const char* kSource100 = "The use of 'undo' is forbidden in this story.";
constexpr const char* kSource101 = "You can't 'undo' what hasn't been done!";
constexpr const char* kSource102 = "Your interpreter does not provide 'undo'. Sorry!";
constexpr const char* kSource103 = "'Undo' failed. Sorry!";
constexpr const char* kSource104 = "[bracket]Previous turn undone.[close bracket]";
constexpr const char* kSource105 = "'Undo' capacity exhausted. Sorry!";
constexpr const char* kSource106 = "Are you sure you want to quit? ";
constexpr const char* kSource107 = "Save failed.";
constexpr const char* kSource108 = "Ok.";
constexpr const char* kSource109 = "Restore failed.";
constexpr const char* kSource110 = "Ok.";
constexpr const char* kSource111 = "Are you sure you want to restart? ";
constexpr const char* kSource112 = "Failed.";
constexpr const char* kSource113 = "The game file has verified as intact.";
constexpr const char* kSource114 = "The game file did not verify as intact, and may be corrupt.";
constexpr const char* kSource115 = "Transcripting is already on.";
constexpr const char* kSource116 = "Start of a transcript of";
constexpr const char* kSource117 = "Attempt to begin transcript failed.";
constexpr const char* kSource118 = "Transcripting is already off.";
constexpr const char* kSource119 = "[line break]End of transcript.";
constexpr const char* kSource120 = "Attempt to end transcript failed.";
constexpr const char* kSource121 = "[if the story has ended]In that game you scored[otherwise]You have so far scored[end if]\n[score] out of a possible [maximum score], in [turn count] turn[s]";
constexpr const char* kSource122 = ", earning you the rank of ";
constexpr const char* kSource123 = "[There] [are] no score in this story.";
constexpr const char* kSource124 = "[bracket]Your score has just gone up by [number understood in words]\npoint[s].[close bracket]";
constexpr const char* kSource125 = "[bracket]Your score has just gone down by [number understood in words]\npoint[s].[close bracket]";
constexpr const char* kSource126 = " is now in its 'superbrief' mode, which always gives short descriptions\nof locations (even if you haven't been there before).";
constexpr const char* kSource127 = " is now in its 'verbose' mode, which always gives long descriptions of\nlocations (even if you've been there before).";
constexpr const char* kSource128 = " is now in its 'brief' printing mode, which gives long descriptions\nof places never before visited and short descriptions otherwise.";
constexpr const char* kSource129 = "Score notification on.";
constexpr const char* kSource130 = "Score notification off.";
constexpr const char* kSource131 = "At the moment, ";
constexpr const char* kSource132 = "means ";
constexpr const char* kSource133 = "is unset";
constexpr const char* kSource134 = "no pronouns are known to the game.";
constexpr const char* kSource137 = "> [run paragraph on]";
constexpr const char* kSource138 = "Would you like to ";
constexpr const char* kSource139 = " or ";
constexpr const char* kSource140 = "Please give one of the answers above.";

void print97(qv_process* proc) { qv_say_plain_source(proc, kSource97); }
void print98(qv_process* proc) { qv_say_plain_source(proc, kSource98); }
void print99(qv_process* proc) { qv_say_plain_source(proc, kSource99); }
void print100(qv_process* proc) { qv_say_plain_source(proc, kSource100); }
void print101(qv_process* proc) { qv_say_plain_source(proc, kSource101); }
void print102(qv_process* proc) { qv_say_plain_source(proc, kSource102); }
void print103(qv_process* proc) { qv_say_plain_source(proc, kSource103); }
void print104(qv_process* proc) {
    qv_say_piece(proc, "[");
    qv_say_piece(proc, "Previous turn undone.");
    qv_say_piece(proc, "]");
}
void print105(qv_process* proc) { qv_say_plain_source(proc, kSource105); }
void print106(qv_process* proc) { qv_say_plain_source(proc, kSource106); }
void print107(qv_process* proc) { qv_say_plain_source(proc, kSource107); }
void print108(qv_process* proc) { qv_say_plain_source(proc, kSource108); }
void print109(qv_process* proc) { qv_say_plain_source(proc, kSource109); }
void print110(qv_process* proc) { qv_say_plain_source(proc, kSource110); }
void print111(qv_process* proc) { qv_say_plain_source(proc, kSource111); }
void print112(qv_process* proc) { qv_say_plain_source(proc, kSource112); }
void print113(qv_process* proc) { qv_say_plain_source(proc, kSource113); }
void print114(qv_process* proc) { qv_say_plain_source(proc, kSource114); }
void print115(qv_process* proc) { qv_say_plain_source(proc, kSource115); }
void print116(qv_process* proc) { qv_say_plain_source(proc, kSource116); }
void print117(qv_process* proc) { qv_say_plain_source(proc, kSource117); }
void print118(qv_process* proc) { qv_say_plain_source(proc, kSource118); }
void print119(qv_process* proc) {
    qv_say_piece(proc, "\n");
    qv_say_piece(proc, "End of transcript.");
}
void print120(qv_process* proc) { qv_say_plain_source(proc, kSource120); }
void print121(qv_process* proc) {
    qv_say_piece(proc, qv_read_variable(proc, qv_var::ending_state) != 0 ? "In that game you scored"
                                                                          : "You have so far scored");
    qv_say_piece(proc, " ");
    qv_say_number(proc, qv_read_variable(proc, qv_var::score));
    qv_say_piece(proc, " out of a possible ");
    qv_say_number(proc, qv_read_variable(proc, qv_var::maximum_score));
    qv_say_piece(proc, ", in ");
    qv_say_number(proc, qv_read_variable(proc, qv_var::turn_count));
    qv_say_piece(proc, " turn");
    qv_say_plural_s(proc);
}
void print122(qv_process* proc) { qv_say_plain_source(proc, kSource122); }
void print123(qv_process* proc) {
    qv_say_phrase(proc, qv_say_id::There);
    qv_say_piece(proc, " ");
    qv_say_verb(proc, qv_say_id::be);
    qv_say_piece(proc, " no score in this story.");
}
void print124(qv_process* proc) {
    score_change(proc, "Your score has just gone up by ");
}
void print125(qv_process* proc) {
    score_change(proc, "Your score has just gone down by ");
}
void print126(qv_process* proc) { qv_say_plain_source(proc, kSource126); }
void print127(qv_process* proc) { qv_say_plain_source(proc, kSource127); }
void print128(qv_process* proc) { qv_say_plain_source(proc, kSource128); }
void print129(qv_process* proc) { qv_say_plain_source(proc, kSource129); }
void print130(qv_process* proc) { qv_say_plain_source(proc, kSource130); }
void print131(qv_process* proc) { qv_say_plain_source(proc, kSource131); }
void print132(qv_process* proc) { qv_say_plain_source(proc, kSource132); }
void print133(qv_process* proc) { qv_say_plain_source(proc, kSource133); }
void print134(qv_process* proc) { qv_say_plain_source(proc, kSource134); }
void print137(qv_process* proc) {
    qv_say_piece(proc, "> ");
    qv_say_run_paragraph_on(proc);
}
void print138(qv_process* proc) { qv_say_plain_source(proc, kSource138); }
void print139(qv_process* proc) { qv_say_plain_source(proc, kSource139); }
void print140(qv_process* proc) { qv_say_plain_source(proc, kSource140); }

}  // namespace

// Response 97.
int32_t qv_ifn_call_U912(qv_process* proc) { return qv_issue_response(proc, 97); }
int32_t qv_ifn_call_U913(qv_process* proc) { return qv_response_text(proc, kSource97, print97); }
// Response 98.
int32_t qv_ifn_call_U914(qv_process* proc) { return qv_issue_response(proc, 98); }
int32_t qv_ifn_call_U915(qv_process* proc) { return qv_response_text(proc, kSource98, print98); }
// Response 99.
int32_t qv_ifn_call_U916(qv_process* proc) { return qv_issue_response(proc, 99); }
int32_t qv_ifn_call_U917(qv_process* proc) { return qv_response_text(proc, kSource99, print99); }
// Response 100.
int32_t qv_ifn_call_U918(qv_process* proc) { return qv_issue_response(proc, 100); }
int32_t qv_ifn_call_U919(qv_process* proc) { return qv_response_text(proc, kSource100, print100); }
// Response 101.
int32_t qv_ifn_call_U920(qv_process* proc) { return qv_issue_response(proc, 101); }
int32_t qv_ifn_call_U921(qv_process* proc) { return qv_response_text(proc, kSource101, print101); }
// Response 102.
int32_t qv_ifn_call_U922(qv_process* proc) { return qv_issue_response(proc, 102); }
int32_t qv_ifn_call_U923(qv_process* proc) { return qv_response_text(proc, kSource102, print102); }
// Response 103.
int32_t qv_ifn_call_U924(qv_process* proc) { return qv_issue_response(proc, 103); }
int32_t qv_ifn_call_U925(qv_process* proc) { return qv_response_text(proc, kSource103, print103); }
// Response 104.
int32_t qv_ifn_call_U926(qv_process* proc) { return qv_issue_response(proc, 104); }
int32_t qv_ifn_call_U927(qv_process* proc) { return qv_response_text(proc, kSource104, print104); }
// Response 105.
int32_t qv_ifn_call_U928(qv_process* proc) { return qv_issue_response(proc, 105); }
int32_t qv_ifn_call_U929(qv_process* proc) { return qv_response_text(proc, kSource105, print105); }
// Response 106.
int32_t qv_ifn_call_U931(qv_process* proc) { return qv_issue_response(proc, 106); }
int32_t qv_ifn_call_U932(qv_process* proc) { return qv_response_text(proc, kSource106, print106); }
// Response 107.
int32_t qv_ifn_call_U933(qv_process* proc) { return qv_issue_response(proc, 107); }
int32_t qv_ifn_call_U934(qv_process* proc) { return qv_response_text(proc, kSource107, print107); }
// Response 108.
int32_t qv_ifn_call_U935(qv_process* proc) { return qv_issue_response(proc, 108); }
int32_t qv_ifn_call_U936(qv_process* proc) { return qv_response_text(proc, kSource108, print108); }
// Response 109.
int32_t qv_ifn_call_U937(qv_process* proc) { return qv_issue_response(proc, 109); }
int32_t qv_ifn_call_U938(qv_process* proc) { return qv_response_text(proc, kSource109, print109); }
// Response 110.
int32_t qv_ifn_call_U939(qv_process* proc) { return qv_issue_response(proc, 110); }
int32_t qv_ifn_call_U940(qv_process* proc) { return qv_response_text(proc, kSource110, print110); }
// Response 111.
int32_t qv_ifn_call_U941(qv_process* proc) { return qv_issue_response(proc, 111); }
int32_t qv_ifn_call_U942(qv_process* proc) { return qv_response_text(proc, kSource111, print111); }
// Response 112.
int32_t qv_ifn_call_U943(qv_process* proc) { return qv_issue_response(proc, 112); }
int32_t qv_ifn_call_U944(qv_process* proc) { return qv_response_text(proc, kSource112, print112); }
// Response 113.
int32_t qv_ifn_call_U945(qv_process* proc) { return qv_issue_response(proc, 113); }
int32_t qv_ifn_call_U946(qv_process* proc) { return qv_response_text(proc, kSource113, print113); }
// Response 114.
int32_t qv_ifn_call_U947(qv_process* proc) { return qv_issue_response(proc, 114); }
int32_t qv_ifn_call_U948(qv_process* proc) { return qv_response_text(proc, kSource114, print114); }
// Response 115.
int32_t qv_ifn_call_U949(qv_process* proc) { return qv_issue_response(proc, 115); }
int32_t qv_ifn_call_U950(qv_process* proc) { return qv_response_text(proc, kSource115, print115); }
// Response 116.
int32_t qv_ifn_call_U951(qv_process* proc) { return qv_issue_response(proc, 116); }
int32_t qv_ifn_call_U952(qv_process* proc) { return qv_response_text(proc, kSource116, print116); }
// Response 117.
int32_t qv_ifn_call_U953(qv_process* proc) { return qv_issue_response(proc, 117); }
int32_t qv_ifn_call_U954(qv_process* proc) { return qv_response_text(proc, kSource117, print117); }
// Response 118.
int32_t qv_ifn_call_U955(qv_process* proc) { return qv_issue_response(proc, 118); }
int32_t qv_ifn_call_U956(qv_process* proc) { return qv_response_text(proc, kSource118, print118); }
// Response 119.
int32_t qv_ifn_call_U957(qv_process* proc) { return qv_issue_response(proc, 119); }
int32_t qv_ifn_call_U958(qv_process* proc) { return qv_response_text(proc, kSource119, print119); }
// Response 120.
int32_t qv_ifn_call_U959(qv_process* proc) { return qv_issue_response(proc, 120); }
int32_t qv_ifn_call_U960(qv_process* proc) { return qv_response_text(proc, kSource120, print120); }
// Response 121.
int32_t qv_ifn_call_U961(qv_process* proc) { return qv_issue_response(proc, 121); }
int32_t qv_ifn_call_U962(qv_process* proc) { return qv_response_text(proc, kSource121, print121); }
// Response 122.
int32_t qv_ifn_call_U963(qv_process* proc) { return qv_issue_response(proc, 122); }
int32_t qv_ifn_call_U964(qv_process* proc) { return qv_response_text(proc, kSource122, print122); }
// Response 123.
int32_t qv_ifn_call_U965(qv_process* proc) { return qv_issue_response(proc, 123); }
int32_t qv_ifn_call_U966(qv_process* proc) { return qv_response_text(proc, kSource123, print123); }
// Response 124.
int32_t qv_ifn_call_U967(qv_process* proc) { return qv_issue_response(proc, 124); }
int32_t qv_ifn_call_U968(qv_process* proc) { return qv_response_text(proc, kSource124, print124); }
// Response 125.
int32_t qv_ifn_call_U969(qv_process* proc) { return qv_issue_response(proc, 125); }
int32_t qv_ifn_call_U970(qv_process* proc) { return qv_response_text(proc, kSource125, print125); }
// Response 126.
int32_t qv_ifn_call_U974(qv_process* proc) { return qv_issue_response(proc, 126); }
int32_t qv_ifn_call_U975(qv_process* proc) { return qv_response_text(proc, kSource126, print126); }
// Response 127.
int32_t qv_ifn_call_U976(qv_process* proc) { return qv_issue_response(proc, 127); }
int32_t qv_ifn_call_U977(qv_process* proc) { return qv_response_text(proc, kSource127, print127); }
// Response 128.
int32_t qv_ifn_call_U978(qv_process* proc) { return qv_issue_response(proc, 128); }
int32_t qv_ifn_call_U979(qv_process* proc) { return qv_response_text(proc, kSource128, print128); }
// Response 129.
int32_t qv_ifn_call_U980(qv_process* proc) { return qv_issue_response(proc, 129); }
int32_t qv_ifn_call_U981(qv_process* proc) { return qv_response_text(proc, kSource129, print129); }
// Response 130.
int32_t qv_ifn_call_U982(qv_process* proc) { return qv_issue_response(proc, 130); }
int32_t qv_ifn_call_U983(qv_process* proc) { return qv_response_text(proc, kSource130, print130); }
// Response 131.
int32_t qv_ifn_call_U984(qv_process* proc) { return qv_issue_response(proc, 131); }
int32_t qv_ifn_call_U985(qv_process* proc) { return qv_response_text(proc, kSource131, print131); }
// Response 132.
int32_t qv_ifn_call_U986(qv_process* proc) { return qv_issue_response(proc, 132); }
int32_t qv_ifn_call_U987(qv_process* proc) { return qv_response_text(proc, kSource132, print132); }
// Response 133.
int32_t qv_ifn_call_U988(qv_process* proc) { return qv_issue_response(proc, 133); }
int32_t qv_ifn_call_U989(qv_process* proc) { return qv_response_text(proc, kSource133, print133); }
// Response 134.
int32_t qv_ifn_call_U990(qv_process* proc) { return qv_issue_response(proc, 134); }
int32_t qv_ifn_call_U991(qv_process* proc) { return qv_response_text(proc, kSource134, print134); }
// Response 137.
int32_t qv_ifn_call_U1040(qv_process* proc) { return qv_issue_response(proc, 137); }
int32_t qv_ifn_call_U1041(qv_process* proc) { return qv_response_text(proc, kSource137, print137); }
// Response 138.
int32_t qv_ifn_call_U1043(qv_process* proc) { return qv_issue_response(proc, 138); }
int32_t qv_ifn_call_U1044(qv_process* proc) { return qv_response_text(proc, kSource138, print138); }
// Response 139.
int32_t qv_ifn_call_U1045(qv_process* proc) { return qv_issue_response(proc, 139); }
int32_t qv_ifn_call_U1046(qv_process* proc) { return qv_response_text(proc, kSource139, print139); }
// Response 140.
int32_t qv_ifn_call_U1048(qv_process* proc) { return qv_issue_response(proc, 140); }
int32_t qv_ifn_call_U1049(qv_process* proc) { return qv_response_text(proc, kSource140, print140); }
