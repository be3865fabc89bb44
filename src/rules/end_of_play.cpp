// The end of play: resurrection on request, the obituary, and the final question
// with its prompt, the reading of the answer and the answers RESTORE and UNDO.
#include "rules/out_of_world.h"
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "io/glk_codes.h"

using namespace qv_kit;

namespace {

// Column numbers of the final question options table, passed to the table look-up routines.
constexpr int32_t kColWording = 100;
constexpr int32_t kColVictoryOnly = 101;
constexpr int32_t kColTopic = 102;
constexpr int32_t kColRule = 103;
constexpr int32_t kColActivity = 104;

bool has_entry(qv_process* proc, int32_t column, int32_t row) {
    return qv_fn_ExistsTableLookUpEntry(proc, qv_addr::table_final_question_options, column, row) != 0;
}

int32_t entry(qv_process* proc, int32_t column, int32_t row) {
    return qv_fn_TableLookUpEntry(proc, qv_addr::table_final_question_options, column, row, 0, 0);
}

int32_t row_count(qv_process* proc) { return qv_fn_TableRows(proc, qv_addr::table_final_question_options); }

// A row is offered when it is not for victories only (or the story was won) and it
// has an answer rule or a non-empty answer activity.
bool available(qv_process* proc, int32_t row) {
    // A nonzero victory-only entry hides the row until story_victorious is set.
    if (has_entry(proc, kColVictoryOnly, row) && entry(proc, kColVictoryOnly, row) != 0 &&
        var(proc, qv_var::story_victorious) == 0)
        return false;
    // An answer rule is enough on its own. Otherwise the row needs an answer activity with at
    // least one non-empty rulebook.
    if (has_entry(proc, kColRule, row)) return true;
    return has_entry(proc, kColActivity, row) && qv_fn_ActivityEmpty(proc, entry(proc, kColActivity, row)) == 0;
}

}  // namespace

int32_t qv_ifn_RESURRECT_PLAYER_IF_ASKED_R(qv_process* proc) {
    // The story is resumed only on request. The rule succeeds and clears the ending, the victory
    // and the request itself, so the next ending is not resurrected too.
    if (var(proc, qv_var::resume_story_requested) == 0) return 0;
    qv_fn_RulebookSucceeds(proc, 0, 0);
    set_var(proc, qv_var::ending_state, 0);
    set_var(proc, qv_var::story_victorious, 0);
    set_var(proc, qv_var::resume_story_requested, 0);
    return 1;
}

// The print player's obituary rule.
int32_t qv_ifn_print_players_obituary_rule(qv_process* proc) {
    trace_applies(proc, qv_id_print_players_obituary_rule);
    qv_fn_CarryOutActivity(proc, qv_activity::printing_the_players_obituary, 0);
    return 0;
}

int32_t qv_ifn_PRINT_OBITUARY_HEADLINE_R(qv_process* proc) {
    print_raw(proc, "\n\n    ");
    set_glk_style(proc, qv_glk::style_alert);
    print_raw(proc, "***");
    const int32_t ending = var(proc, qv_var::ending_state);
    // An ending of 1 to 3 picks response A to C; for example, 2 gives 'B'. Any other nonzero value
    // is printed as a text value, negatives included, since the comparison is unsigned. An ending
    // of 0 prints only the stars.
    if (ending >= 1 && ending <= 3) {
        qv_fn_PRINT_OBITUARY_HEADLINE_RM(proc, 'A' + ending - 1, 0, 0);
    } else if (static_cast<uint32_t>(ending) > 3) {
        print_raw(proc, " ");
        print_text_value(proc, ending);
        print_raw(proc, " ");
    }
    print_raw(proc, "***");
    set_glk_style(proc, qv_glk::style_normal);
    print_raw(proc, "\n\n\n");
    return 0;
}

int32_t qv_ifn_PRINT_OBITUARY_HEADLINE_RM(qv_process* proc, int32_t letter, int32_t v1, int32_t v2) {
    return response_routine(proc, letter, v1, v2,
                            {qv_response::PRINT_OBITUARY_HEADLINE_R_A, qv_response::PRINT_OBITUARY_HEADLINE_R_B,
                             qv_response::PRINT_OBITUARY_HEADLINE_R_C});
}

int32_t qv_ifn_PRINT_FINAL_SCORE_R(qv_process* proc) {
    // The final score is announced only when the actor is the player.
    if (!actor_is_player(proc)) return 0;
    qv_fn_ANNOUNCE_SCORE_RM(proc, 'A', 0);
    print_raw(proc, ".");
    new_line(proc);
    return 0;
}

// The print the final question rule.
int32_t qv_ifn_print_the_final_question_rule(qv_process* proc) {
    trace_applies(proc, qv_id_print_the_final_question_rule);
    const int32_t rows = row_count(proc);
    int32_t count = 0;
    // The available rows with wording are counted first, so the loop below knows which option is
    // the last.
    for (int32_t r = 1; r <= rows; ++r)
        if (available(proc, r) && has_entry(proc, kColWording, r)) ++count;
    // When there are no options, IMMEDIATELY_QUIT_R is followed. The question is printed anyway
    // only if that rule makes no decision.
    if (count == 0 && follow(proc, qv_id_IMMEDIATELY_QUIT_R) != 0) return 1;
    set_var(proc, qv_var::paragraph_printed, 1);
    print_text_value(proc, qv_response::print_the_final_question_rule_A);
    for (int32_t r = 1; r <= rows; ++r) {
        if (!available(proc, r) || !has_entry(proc, kColWording, r)) continue;
        print_text_value(proc, entry(proc, kColWording, r));
        --count;
        // With three options the separators after each one are ", ", then response B, then "?" and
        // a new line.
        if (count == 1) {
            print_text_value(proc, qv_response::print_the_final_question_rule_B);
        } else if (count != 0) {
            print_raw(proc, ", ");
        } else {
            print_raw(proc, "?");
            new_line(proc);
        }
    }
    return 0;
}

// The print the final prompt rule.
int32_t qv_ifn_print_the_final_prompt_rule(qv_process* proc) {
    trace_applies(proc, qv_id_print_the_final_prompt_rule);
    set_var(proc, qv_var::paragraph_printed, 1);
    print_text_value(proc, qv_response::print_the_final_prompt_rule_A);
    return 0;
}

int32_t qv_ifn_READ_FINAL_ANSWER_R(qv_process* proc) {
    qv_fn_DrawStatusLine(proc);
    // The answer is read into the command buffers, and the word cursor is set to the first word
    // for the matching that follows.
    qv_fn_TestKeyboardPrimitive(proc, qv_addr::command_line, qv_addr::command_words);
    const int32_t words = qv_read_word(proc, qv_addr::command_words, 0);
    set_var(proc, qv_var::command_snippet, 100 + words);
    set_var(proc, qv_var::word_count, words);
    set_var(proc, qv_var::word_cursor, 1);
    return 0;
}

// The standard respond to final question rule.
int32_t qv_ifn_standard_respond_to_final_question_rule(qv_process* proc) {
    trace_applies(proc, qv_id_standard_respond_to_final_question_rule);
    const int32_t rows = row_count(proc);
    // The first available row whose topic matches wins. If its rule decides, that decision stands;
    // otherwise the rulebook succeeds. With no match the rule prints the retry response and makes
    // no decision.
    for (int32_t r = 1; r <= rows; ++r) {
        if (!available(proc, r) || !has_entry(proc, kColTopic, r)) continue;
        if (qv_fn_SnippetMatches(proc, var(proc, qv_var::command_snippet), entry(proc, kColTopic, r)) == 0) continue;
        if (has_entry(proc, kColRule, r)) {
            if (follow(proc, entry(proc, kColRule, r)) != 0) return 1;
        } else if (has_entry(proc, kColActivity, r)) {
            qv_fn_CarryOutActivity(proc, entry(proc, kColActivity, r), 0);
        }
        qv_fn_RulebookSucceeds(proc, 0, 0);
        return 1;
    }
    set_var(proc, qv_var::paragraph_printed, 1);
    print_text_value(proc, qv_response::standard_respond_to_final_question_rule_A);
    new_line(proc);
    return 0;
}

int32_t qv_ifn_IMMEDIATELY_RESTORE_SAVED_R(qv_process* proc) {
    // The player is made the actor before the restore is attempted.
    set_var(proc, qv_var::actor, player(proc));
    qv_rules::restore_saved_game(proc);
    return 1;
}
