// The opening paragraph and the story's own wording of the empty-command, undo and
// score messages, which replace the built-in texts of those responses.
#include "qv_names.h"
#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_responses.h"
#include "qv_routines.h"
#include "rules/response_text.h"
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "story/story_text_words.h"
#include "values/block_values.h"
#include "rules/rule_kit.h"

using namespace qv_kit;

namespace {

// Ten years ago, the renouncing of Woolgrimdom; now the expose; the lead into the title.
constexpr const char* kOpening =
    "Ten years ago you renounced Woolgrimdom to become a paparazzi. Now it's your job to do an expos\xe9 on your "
    "reclusive sasquatch father. Welcome to...";

}  // namespace

// The reply to an empty command.
QV_STORY_TEXT(say_empty_command_reply, "What?[p]")

// The refusal of UNDO.
QV_STORY_TEXT(say_undo_refusal,
              "Undoing is disabled in Woolgrim Quarrow.[if the story has ended] Try starting a new game and solving "
              "alternate puzzles instead![else] Don't worry about making mistakes; you will quickly make up any lost "
              "points as you play the game.[end if][l]")

// The sentence of the score.
QV_STORY_TEXT(say_score_sentence,
              "[if the story has ended]In that game you scored [score][else]You have so far scored [score] points. "
              "You only need [threshold] points to photograph Woolgrim Senior and win the game[end if]")

// The notice of a rise of the score.
QV_STORY_TEXT(say_score_rise_notice, "Score plus [number understood in words]")

// The notice of a fall of the score.
QV_STORY_TEXT(say_score_fall_notice, "Score minus [number understood in words]")

// When play begins: the opening paragraph, in bold (left in bold for the banner).
int32_t qv_ifn_when_play_begins_opening_text(qv_process* proc) {
    qv_kit::trace_applies(proc, qv_id_when_play_begins_opening_text);
    mark_paragraph_printed(proc);
    mark_paragraph_printed(proc);
    bold(proc);
    mark_paragraph_printed(proc);
    print_raw(proc, kOpening);
    print_raw(proc, "\n");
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
    {qv_response::PARSER_ERROR_INTERNAL_R_N, kPlainReply + 32},           // not a known verb
    {qv_response::ANNOUNCE_SCORE_R_D, qv_addr::text_reply_score_risen},   // the score has risen
    {qv_response::ANNOUNCE_SCORE_R_E, qv_addr::text_reply_score_fallen},  // the score has fallen
    {qv_response::block_attacking_rule_A, kPlainReply + 40},
    {qv_response::cant_take_whats_fixed_in_place_rule_A, kPlainReply + 48},
    {qv_response::futile_to_throw_at_inanimate_rule_A, kPlainReply + 56},
    {qv_response::IMMEDIATELY_UNDO_R_A, qv_addr::text_reply_undo},
    {qv_response::ANNOUNCE_SCORE_R_A, qv_addr::text_reply_score},  // the SCORE command
};

}  // namespace

// When play begins: the story's own wording replaces the current texts of thirteen
// responses for the rest of the run.
int32_t qv_ifn_when_play_begins_story_responses(qv_process* proc) {
    qv_kit::trace_applies(proc, qv_id_when_play_begins_story_responses);
    for (const qv_story_reply& reply : kStoryReplies) {
        const int32_t current = qv_read_word(proc, qv_addr::response_texts, qv_response_number(reply.response) - 1);
        qv_fn_BlkValueCopy(proc, current, reply.text);
    }
    return 0;
}
