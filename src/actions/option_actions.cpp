// The out-of-world option actions: room-description modes, score notification, the
// score and the pronoun meanings; their rules, response routines and responses.
#include "actions/actions_support.h"
#include "io/print.h"

using namespace qv_actions;

namespace {

// The story title, "WOOLGRIM QUARROW", said before the room-description reports.
constexpr int32_t kStoryTitleText = qv_addr::banner_text_values;

// Look modes.
constexpr int32_t kSometimesAbbreviated = 1;
constexpr int32_t kUnabbreviated = 2;
constexpr int32_t kAbbreviated = 3;

// Response values.
constexpr int32_t kScoreA = 22364;
constexpr int32_t kScoreB = 22380;
constexpr int32_t kScoreC = 22396;
constexpr int32_t kScoreD = 22412;
constexpr int32_t kScoreE = 22428;
constexpr int32_t kPreferAbbreviatedA = 22468;
constexpr int32_t kPreferUnabbreviatedA = 22484;
constexpr int32_t kPreferSometimesA = 22500;
constexpr int32_t kNotifyOnA = 22516;
constexpr int32_t kNotifyOffA = 22532;
constexpr int32_t kPronounsA = 22548;
constexpr int32_t kPronounsB = 22564;
constexpr int32_t kPronounsC = 22580;
constexpr int32_t kPronounsD = 22596;

// The dictionary entry of "me".
constexpr int32_t kDictionaryMe = 118344;
constexpr int32_t kPronounRowWords = 3;

bool actor_is_player(qv_process* proc) { return var(proc, qv_var::actor) == var(proc, qv_var::player); }

int32_t set_look_mode(qv_process* proc, int32_t mode) {
    if (!actor_is_player(proc)) return 0;
    set_var(proc, qv_var::look_mode, mode);
    return 1;
}

int32_t report_look_mode(qv_process* proc, int32_t (*rm)(qv_process*, int32_t, int32_t, int32_t)) {
    if (!actor_is_player(proc)) return 0;
    say_response(proc, kStoryTitleText);
    rm(proc, 'A', 0, 0);
    new_line(proc);
    return 1;
}

int32_t set_notification(qv_process* proc, int32_t on) {
    if (!actor_is_player(proc)) return 0;
    set_var(proc, qv_var::score_notification, on);
    return 1;
}

int32_t report_notification(qv_process* proc, int32_t (*rm)(qv_process*, int32_t, int32_t, int32_t)) {
    if (!actor_is_player(proc)) return 0;
    rm(proc, 'A', 0, 0);
    new_line(proc);
    return 1;
}

// A number in digits, remembered for "[s]".
void say_number(qv_process* proc, int32_t n) {
    say_step(proc);
    qv_print_decimal(proc, n);
    set_var(proc, qv_var::last_number_said, n);
}

void say_s(qv_process* proc) {
    if (var(proc, qv_var::last_number_said) != 1) say_text(proc, "s");
}

// "[bracket]Your score has just gone up/down by [number understood in words]
// point[s].[close bracket]"
void say_score_change(qv_process* proc, const char* direction) {
    say_text(proc, "[");
    say_text(proc, "Your score has just gone ");
    say_text(proc, direction);
    say_step(proc);
    const int32_t n = var(proc, qv_var::number_understood);
    qv_call_1(proc, qv_id_LanguageNumber, n);
    set_var(proc, qv_var::last_number_said, n);
    say_text(proc, " point");
    say_s(proc);
    say_text(proc, ".");
    say_text(proc, "]");
}

}  // namespace

int32_t qv_ifn_PREFER_ABBREVIATED_R(qv_process* proc) { return set_look_mode(proc, kAbbreviated); }
int32_t qv_ifn_PREFER_UNABBREVIATED_R(qv_process* proc) { return set_look_mode(proc, kUnabbreviated); }
int32_t qv_ifn_PREFER_SOMETIMES_ABBREVIATED_R(qv_process* proc) { return set_look_mode(proc, kSometimesAbbreviated); }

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
    const int32_t words = qv_read_word(proc, table, 0);
    const bool other_player = var(proc, qv_var::player) != kDefaultPlayer;
    const int32_t count = words / kPronounRowWords + (other_player ? 1 : 0);
    if (count == 0) {
        qv_fn_ANNOUNCE_PRONOUN_MEANINGS_RM(proc, 'D', 0, 0);
        return 1;
    }
    int32_t done = 0;
    for (int32_t k = 1; k <= words; k += kPronounRowWords) {
        say_text(proc, "\"");
        qv_print_dword(proc, qv_read_word(proc, table, k));
        say_text(proc, "\" ");
        const int32_t meaning = qv_read_word(proc, table, k + 2);
        if (meaning == -1) {
            qv_fn_ANNOUNCE_PRONOUN_MEANINGS_RM(proc, 'C', 0, 0);
        } else {
            qv_fn_ANNOUNCE_PRONOUN_MEANINGS_RM(proc, 'B', 0, 0);
            qv_call_1(proc, qv_id_DefArt, meaning);
        }
        ++done;
        if (done < count - 1) say_text(proc, ", ");
        else if (done == count - 1) qv_fn_LIST_WRITER_INTERNAL_RM(proc, 'C', 0, 0);
    }
    if (other_player) {
        say_text(proc, "\"");
        qv_print_dword(proc, kDictionaryMe);
        say_text(proc, "\" ");
        qv_fn_ANNOUNCE_PRONOUN_MEANINGS_RM(proc, 'B', 0, 0);
        const int32_t player = var(proc, qv_var::player);
        set_var(proc, qv_var::player, kDefaultPlayer);
        qv_call_1(proc, qv_id_DefArt, player);
        set_var(proc, qv_var::player, player);
    }
    say_text(proc, ".");
    new_line(proc);
    return 1;
}

// Response routines.
int32_t qv_ifn_ANNOUNCE_SCORE_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return qv_rules::response_routine(proc, letter, p1, p2, {kScoreA, kScoreB, kScoreC, kScoreD, kScoreE});
}
int32_t qv_ifn_REP_PREFER_ABBREVIATED_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return qv_rules::response_routine(proc, letter, p1, p2, {kPreferAbbreviatedA});
}
int32_t qv_ifn_REP_PREFER_UNABBREVIATED_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return qv_rules::response_routine(proc, letter, p1, p2, {kPreferUnabbreviatedA});
}
int32_t qv_ifn_REP_PREFER_SOMETIMES_ABBR_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return qv_rules::response_routine(proc, letter, p1, p2, {kPreferSometimesA});
}
int32_t qv_ifn_REP_SWITCH_NOTIFY_ON_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return qv_rules::response_routine(proc, letter, p1, p2, {kNotifyOnA});
}
int32_t qv_ifn_REP_SWITCH_NOTIFY_OFF_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return qv_rules::response_routine(proc, letter, p1, p2, {kNotifyOffA});
}
int32_t qv_ifn_ANNOUNCE_PRONOUN_MEANINGS_RM(qv_process* proc, int32_t letter, int32_t p1, int32_t p2) {
    return qv_rules::response_routine(proc, letter, p1, p2, {kPronounsA, kPronounsB, kPronounsC, kPronounsD});
}

// Response wrappers (responses 121 to 134).
int32_t qv_ifn_call_U961(qv_process* proc) { return issue_response(proc, 121); }
int32_t qv_ifn_call_U963(qv_process* proc) { return issue_response(proc, 122); }
int32_t qv_ifn_call_U965(qv_process* proc) { return issue_response(proc, 123); }
int32_t qv_ifn_call_U967(qv_process* proc) { return issue_response(proc, 124); }
int32_t qv_ifn_call_U969(qv_process* proc) { return issue_response(proc, 125); }
int32_t qv_ifn_call_U974(qv_process* proc) { return issue_response(proc, 126); }
int32_t qv_ifn_call_U976(qv_process* proc) { return issue_response(proc, 127); }
int32_t qv_ifn_call_U978(qv_process* proc) { return issue_response(proc, 128); }
int32_t qv_ifn_call_U980(qv_process* proc) { return issue_response(proc, 129); }
int32_t qv_ifn_call_U982(qv_process* proc) { return issue_response(proc, 130); }
int32_t qv_ifn_call_U984(qv_process* proc) { return issue_response(proc, 131); }
int32_t qv_ifn_call_U986(qv_process* proc) { return issue_response(proc, 132); }
int32_t qv_ifn_call_U988(qv_process* proc) { return issue_response(proc, 133); }
int32_t qv_ifn_call_U990(qv_process* proc) { return issue_response(proc, 134); }

// Response texts.
int32_t qv_ifn_call_U962(qv_process* proc) {
    return response_text(proc,
                         "[if the story has ended]In that game you scored[otherwise]You have so far scored[end if]\n"
                         "[score] out of a possible [maximum score], in [turn count] turn[s]",
                         [](qv_process* p) {
                             say_text(p, var(p, qv_var::ending_state) != 0 ? "In that game you scored"
                                                                            : "You have so far scored");
                             say_text(p, " ");
                             say_number(p, var(p, qv_var::score));
                             say_text(p, " out of a possible ");
                             say_number(p, var(p, qv_var::maximum_score));
                             say_text(p, ", in ");
                             say_number(p, var(p, qv_var::turn_count));
                             say_text(p, " turn");
                             say_s(p);
                         });
}

int32_t qv_ifn_call_U964(qv_process* proc) { return literal_response(proc, ", earning you the rank of "); }

int32_t qv_ifn_call_U966(qv_process* proc) {
    return response_text(proc, "[There] [are] no score in this story.", [](qv_process* p) {
        say_step(p);
        qv_fn_call_U200(p);
        say_text(p, " ");
        conjugate(p, qv_id_ConjugateVerb1);
        say_text(p, " no score in this story.");
    });
}

int32_t qv_ifn_call_U968(qv_process* proc) {
    return response_text(proc,
                         "[bracket]Your score has just gone up by [number understood in words]\n"
                         "point[s].[close bracket]",
                         [](qv_process* p) { say_score_change(p, "up by "); });
}

int32_t qv_ifn_call_U970(qv_process* proc) {
    return response_text(proc,
                         "[bracket]Your score has just gone down by [number understood in words]\n"
                         "point[s].[close bracket]",
                         [](qv_process* p) { say_score_change(p, "down by "); });
}

int32_t qv_ifn_call_U975(qv_process* proc) {
    return response_text(proc,
                         " is now in its 'superbrief' mode, which always gives short descriptions\n"
                         "of locations (even if you haven't been there before).",
                         [](qv_process* p) {
                             say_text(p, " is now in its \"superbrief\" mode, which always gives short descriptions"
                                         " of locations (even if you haven't been there before).");
                         });
}

int32_t qv_ifn_call_U977(qv_process* proc) {
    return response_text(proc,
                         " is now in its 'verbose' mode, which always gives long descriptions of\n"
                         "locations (even if you've been there before).",
                         [](qv_process* p) {
                             say_text(p, " is now in its \"verbose\" mode, which always gives long descriptions of"
                                         " locations (even if you've been there before).");
                         });
}

int32_t qv_ifn_call_U979(qv_process* proc) {
    return response_text(proc,
                         " is now in its 'brief' printing mode, which gives long descriptions\n"
                         "of places never before visited and short descriptions otherwise.",
                         [](qv_process* p) {
                             say_text(p, " is now in its \"brief\" printing mode, which gives long descriptions"
                                         " of places never before visited and short descriptions otherwise.");
                         });
}

int32_t qv_ifn_call_U981(qv_process* proc) { return literal_response(proc, "Score notification on."); }
int32_t qv_ifn_call_U983(qv_process* proc) { return literal_response(proc, "Score notification off."); }
int32_t qv_ifn_call_U985(qv_process* proc) { return literal_response(proc, "At the moment, "); }
int32_t qv_ifn_call_U987(qv_process* proc) { return literal_response(proc, "means "); }
int32_t qv_ifn_call_U989(qv_process* proc) { return literal_response(proc, "is unset"); }
int32_t qv_ifn_call_U991(qv_process* proc) { return literal_response(proc, "no pronouns are known to the game."); }
