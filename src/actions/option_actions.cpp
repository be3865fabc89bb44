// The out-of-world option actions: room-description modes, score notification, the
// score and the pronoun meanings: their rules.
#include "rules/rule_kit.h"
#include "io/print.h"
#include "parser/parser_support.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

// The story title, "WOOLGRIM QUARROW", said before the room-description reports.
constexpr int32_t kStoryTitleText = qv_addr::banner_text_values;

// Returns 0 without touching the mode when someone other than the player acts, so the rule decides
// nothing; otherwise stores the mode that the room description body text rule reads and returns 1.
int32_t set_look_mode(qv_process* proc, int32_t mode) {
    if (!actor_is_player(proc)) return 0;
    set_var(proc, qv_var::look_mode, mode);
    return 1;
}

// `rm` is the action's own response routine: the story title text is said first, then its response
// A, then a line break, with the same actor test and return values as set_look_mode.
int32_t report_look_mode(qv_process* proc, int32_t (*rm)(qv_process*, int32_t, int32_t, int32_t)) {
    if (!actor_is_player(proc)) return 0;
    say_text_value(proc, kStoryTitleText);
    rm(proc, 'A', 0, 0);
    new_line(proc);
    return 1;
}

// Stores 1 or 0 as the score notification flag, with set_look_mode's actor test and return values.
int32_t set_notification(qv_process* proc, int32_t on) {
    if (!actor_is_player(proc)) return 0;
    set_var(proc, qv_var::score_notification, on);
    return 1;
}

// Like report_look_mode but without the title: response A of `rm`, then a new line.
int32_t report_notification(qv_process* proc, int32_t (*rm)(qv_process*, int32_t, int32_t, int32_t)) {
    if (!actor_is_player(proc)) return 0;
    rm(proc, 'A', 0, 0);
    new_line(proc);
    return 1;
}

}  // namespace

// Each wrapper binds one look mode, notification value or response routine to a helper above.
int32_t qv_ifn_PREFER_ABBREVIATED_R(qv_process* proc) { return set_look_mode(proc, qv_look_mode::abbreviated); }
int32_t qv_ifn_PREFER_UNABBREVIATED_R(qv_process* proc) { return set_look_mode(proc, qv_look_mode::unabbreviated); }
int32_t qv_ifn_PREFER_SOMETIMES_ABBREVIATED_R(qv_process* proc) {
    return set_look_mode(proc, qv_look_mode::sometimes_abbreviated);
}

int32_t qv_ifn_REP_PREFER_ABBREVIATED_R(qv_process* proc) {
    return report_look_mode(proc, qv_fn_REP_PREFER_ABBREVIATED_RM);
}
int32_t qv_ifn_REP_PREFER_UNABBREVIATED_R(qv_process* proc) {
    return report_look_mode(proc, qv_fn_REP_PREFER_UNABBREVIATED_RM);
}
int32_t qv_ifn_REP_PREFER_SOMETIMES_ABBR_R(qv_process* proc) {
    return report_look_mode(proc, qv_fn_REP_PREFER_SOMETIMES_ABBR_RM);
}

int32_t qv_ifn_SWITCH_SCORE_NOTIFY_ON_R(qv_process* proc) { return set_notification(proc, 1); }
int32_t qv_ifn_SWITCH_SCORE_NOTIFY_OFF_R(qv_process* proc) { return set_notification(proc, 0); }
int32_t qv_ifn_REP_SWITCH_NOTIFY_ON_R(qv_process* proc) {
    return report_notification(proc, qv_fn_REP_SWITCH_NOTIFY_ON_RM);
}
int32_t qv_ifn_REP_SWITCH_NOTIFY_OFF_R(qv_process* proc) {
    return report_notification(proc, qv_fn_REP_SWITCH_NOTIFY_OFF_RM);
}

// Response A, then a full stop and a line break; other actors get 0.
int32_t qv_ifn_ANNOUNCE_SCORE_R(qv_process* proc) {
    if (!actor_is_player(proc)) return 0;
    qv_fn_ANNOUNCE_SCORE_RM(proc, 'A', 0, 0);
    say_text(proc, ".");
    new_line(proc);
    return 1;
}

int32_t qv_ifn_ANNOUNCE_PRONOUN_MEANINGS_R(qv_process* proc) {
    if (!actor_is_player(proc)) return 0;
    qv_fn_ANNOUNCE_PRONOUN_MEANINGS_RM(proc, 'A', 0, 0);
    const int32_t table = qv_addr::pronoun_table;
    // Word 0 holds the table's length in words; rows of kPronounRowWords words start at word 1,
    // the pronoun's dictionary word first and its meaning two words in.
    const int32_t words = qv_read_word(proc, table, 0);
    const bool other_player = player(proc) != qv_obj::yourself;
    // One extra entry counts "me" when another object is the player: with 3 rows, count is 3 for
    // yourself, else 4.
    const int32_t count = words / qv_parse::kPronounRowWords + (other_player ? 1 : 0);
    if (count == 0) {
        qv_fn_ANNOUNCE_PRONOUN_MEANINGS_RM(proc, 'D', 0, 0);
        return 1;
    }
    int32_t done = 0;
    for (int32_t k = 1; k <= words; k += qv_parse::kPronounRowWords) {
        say_text(proc, "\"");
        qv_print_dword(proc, qv_read_word(proc, table, k));
        say_text(proc, "\" ");
        const int32_t meaning = qv_read_word(proc, table, k + 2);
        // A meaning of -1 marks a pronoun with nothing set, which says response C instead of a
        // name.
        if (meaning == -1) {
            qv_fn_ANNOUNCE_PRONOUN_MEANINGS_RM(proc, 'C', 0, 0);
        } else {
            qv_fn_ANNOUNCE_PRONOUN_MEANINGS_RM(proc, 'B', 0, 0);
            qv_fn_DefArt(proc, meaning);
        }
        ++done;
        // Separators follow the entry count, not the row count: with count 3, entry 1 gets ", ",
        // entry 2 list writer response C, entry 3 nothing; with count 4 the "me" entry comes last.
        if (done < count - 1)
            say_text(proc, ", ");
        else if (done == count - 1)
            qv_fn_LIST_WRITER_INTERNAL_RM(proc, 'C', 0, 0);
    }
    if (other_player) {
        say_text(proc, "\"");
        qv_print_dword(proc, qv_word::me);
        say_text(proc, "\" ");
        qv_fn_ANNOUNCE_PRONOUN_MEANINGS_RM(proc, 'B', 0, 0);
        // The real player is kept for naming while the player variable holds yourself only during
        // DefArt, then is restored.
        const int32_t player = qv_kit::player(proc);
        set_var(proc, qv_var::player, qv_obj::yourself);
        qv_fn_DefArt(proc, player);
        set_var(proc, qv_var::player, player);
    }
    say_text(proc, ".");
    new_line(proc);
    return 1;
}
