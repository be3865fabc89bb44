// The opening paragraph and the story's own wording of the empty-command, undo and
// score messages, which replace the built-in texts of those responses.
#include "qv_names.h"
#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_responses.h"
#include "qv_routines.h"
#include "rules/response_text.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "values/block_values.h"

namespace {

// The story's line break: the say step and a new line.
void say_line_break(qv_process* proc) { qv_say_literal(proc, "\n"); }

constexpr const char* kSourceWhat = "What?[p]";
constexpr const char* kSourceUndo =
    "Undoing is disabled in Woolgrim Quarrow.[if the story has ended] Try starting a new game and solving alternate "
    "puzzles instead![else] Don't worry about making mistakes; you will quickly make up any lost points as you play "
    "the game.[end if][l]";
constexpr const char* kSourceScore =
    "[if the story has ended]In that game you scored [score][else]You have so far scored [score] points. You only "
    "need [threshold] points to photograph Woolgrim Senior and win the game[end if]";
constexpr const char* kSourcePlus = "Score plus [number understood in words]";
constexpr const char* kSourceMinus = "Score minus [number understood in words]";

// Ten years ago, the renouncing of Woolgrimdom; now the expose; the lead into the title.
constexpr const char* kOpening =
    "Ten years ago you renounced Woolgrimdom to become a paparazzi. Now it's your job to do an expos\xe9 on your "
    "reclusive sasquatch father. Welcome to...";

}  // namespace

// The reply to an empty command.
int32_t qv_ifn_say_empty_command_reply(qv_process* proc) {
    return qv_response_text(proc, kSourceWhat, [](qv_process* p) {
        qv_say_literal(p, "What?");
        qv_say_step(p);
        qv_fn_DivideParagraphPoint(p);
        qv_print_C_string(p, "\n");
    });
}

// The refusal of UNDO.
int32_t qv_ifn_say_undo_refusal(qv_process* proc) {
    return qv_response_text(proc, kSourceUndo, [](qv_process* p) {
        qv_say_literal(p, "Undoing is disabled in Woolgrim Quarrow.");
        if (var(p, qv_var::ending_state) != 0)
            qv_say_literal(p, " Try starting a new game and solving alternate puzzles instead!");
        else
            qv_say_literal(p, " Don't worry about making mistakes; you will quickly make up any lost points as you "
                              "play the game.");
        say_line_break(p);
    });
}

// The sentence of the score.
int32_t qv_ifn_say_score_sentence(qv_process* proc) {
    return qv_response_text(proc, kSourceScore, [](qv_process* p) {
        qv_say_step(p);
        if (var(p, qv_var::ending_state) != 0) {
            qv_say_literal(p, "In that game you scored ");
            qv_say_number(p, var(p, qv_var::score));
            return;
        }
        qv_say_literal(p, "You have so far scored ");
        qv_say_number(p, var(p, qv_var::score));
        qv_say_literal(p, " points. You only need ");
        qv_say_number(p, var(p, qv_var::threshold));
        qv_say_literal(p, " points to photograph Woolgrim Senior and win the game");
    });
}

// The notice of a rise of the score.
int32_t qv_ifn_say_score_rise_notice(qv_process* proc) {
    return qv_response_text(proc, kSourcePlus, [](qv_process* p) {
        qv_say_literal(p, "Score plus ");
        qv_say_number_in_words(p, var(p, qv_var::number_understood));
    });
}

// The notice of a fall of the score.
int32_t qv_ifn_say_score_fall_notice(qv_process* proc) {
    return qv_response_text(proc, kSourceMinus, [](qv_process* p) {
        qv_say_literal(p, "Score minus ");
        qv_say_number_in_words(p, var(p, qv_var::number_understood));
    });
}

// When play begins: the opening paragraph, in bold (left in bold for the banner).
int32_t qv_ifn_when_play_begins_4053(qv_process* proc) {
    qv_trace_rule(proc, qv_id_when_play_begins_4053);
    qv_say_step(proc);
    qv_say_step(proc);
    qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_BOLD);
    qv_say_step(proc);
    qv_print_C_string(proc, kOpening);
    qv_print_C_string(proc, "\n");
    return 0;
}

namespace {

// The story's wording put in place of thirteen responses, in the order of the copies:
// the response, then the constant text value copied over its current text.
struct qv_story_reply {
    qv_response::value response;
    int32_t text;
};

constexpr int32_t kPlainReply = qv_addr::text_story_replies;
constexpr qv_story_reply kStoryReplies[] = {
    {qv_response::print_empty_inventory_rule_A, kPlainReply},
    {qv_response::PARSER_ERROR_INTERNAL_R_X, qv_addr::text_reply_empty_command},  // the empty command
    {qv_response::block_waking_up_rule_A, kPlainReply + 8},
    {qv_response::block_sleeping_rule_A, kPlainReply + 16},
    {qv_response::block_saying_sorry_rule_A, kPlainReply + 24},
    {qv_response::PARSER_ERROR_INTERNAL_R_N, kPlainReply + 32},                   // not a known verb
    {qv_response::ANNOUNCE_SCORE_R_D, qv_addr::text_reply_score_risen},           // the score has risen
    {qv_response::ANNOUNCE_SCORE_R_E, qv_addr::text_reply_score_fallen},          // the score has fallen
    {qv_response::block_attacking_rule_A, kPlainReply + 40},
    {qv_response::cant_take_whats_fixed_in_place_rule_A, kPlainReply + 48},
    {qv_response::futile_to_throw_at_inanimate_rule_A, kPlainReply + 56},
    {qv_response::IMMEDIATELY_UNDO_R_A, qv_addr::text_reply_undo},
    {qv_response::ANNOUNCE_SCORE_R_A, qv_addr::text_reply_score},                 // the SCORE command
};

}  // namespace

// When play begins: the story's own wording replaces the current texts of thirteen
// responses for the rest of the run.
int32_t qv_ifn_when_play_begins_4159(qv_process* proc) {
    qv_trace_rule(proc, qv_id_when_play_begins_4159);
    for (const qv_story_reply& reply : kStoryReplies) {
        const int32_t current = qv_read_word(proc, qv_addr::response_texts, qv_response_number(reply.response) - 1);
        qv_fn_BlkValueCopy(proc, current, reply.text);
    }
    return 0;
}
