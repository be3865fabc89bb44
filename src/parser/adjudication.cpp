// Adjudication: several objects matched a noun phrase equally well; choose one by
// suitability for the token, by score and by the does-the-player-mean rules, build
// a multiple-object list, or leave the choice to the player.

#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "values/block_values.h"
#include "qv_names.h"
#include "qv_rulebooks.h"
#include "language/trace_reasons.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// Weights for match scores. A described thing held by the actor (not on a taking line), not
// scenery, not the actor, with a neutral likelihood of 2 and a matching GNA, gets
// 100+60+2000+10+5+1 = 2176 points, plus 1000 more if good_for accepted it for the token.
constexpr int32_t kScoreGood = 1000;
constexpr int32_t kScoreChooseObjects = 1000;
constexpr int32_t kScoreDescribed = 100;
// Given only when the holder is neither the actor nor the actor's location, and is not the
// compass.
constexpr int32_t kScoreNotCompass = 20;
constexpr int32_t kScoreNotScenery = 10;
constexpr int32_t kScoreNotActor = 5;
constexpr int32_t kScoreGna = 1;

// Reads match_count afresh on every call, so loops bounded by count() see the length that
// ScoreMatchL sets after compacting.
int32_t count(qv_process* proc) { return var(proc, qv_var::match_count); }
void set_points(qv_process* proc, int32_t i, int32_t v) { qv_write_word(proc, qv_addr::match_points, i, v); }
void set_object(qv_process* proc, int32_t i, int32_t v) { qv_write_word(proc, qv_addr::match_objects, i, v); }

// True for taking or removing-from lines; this swaps the carried and in-location bonuses in
// ScoreMatchL and rejects carried things from multiple lists.
bool taking_line(qv_process* proc) {
    const int32_t a = var(proc, qv_var::line_action);
    return a == qv_action::taking || a == qv_action::removing_from;
}

// The top of the chain of visibility parents above o.
int32_t ceiling_of(qv_process* proc, int32_t o) {
    // A player in darkness has darkness itself as ceiling.
    if (o == player(proc) && var(proc, qv_var::visible_location) == qv_obj::darkness) return qv_obj::darkness;
    int32_t x = parent_of(proc, o);
    // A parentless object starts the climb from itself.
    if (x == 0) x = o;
    // The climb stops after 256 steps at most; if that limit is reached, the object reached at
    // that point is returned.
    for (int32_t guard = 0; guard < 256; ++guard) {
        const int32_t up = qv_fn_VisibilityParent(proc, x);
        if (up == 0) break;
        x = up;
    }
    return x;
}

// Whether n suits the token. Held tokens need n directly in the actor. Multi needs the same
// ceiling as the actor's scope, not the actor, and neither undescribed nor scenery. Multiexcept
// excludes only the lookahead object, where -1 means there is none. Multiinside takes anything not
// held when there is no lookahead, and otherwise only things directly in the lookahead. Every
// other context gets false, so no entry is marked good.
bool good_for(qv_process* proc, int32_t n, int32_t context) {
    const int32_t actor = var(proc, qv_var::actor);
    const int32_t lookahead = var(proc, qv_var::lookahead_object);
    switch (context) {
        case kTokenHeld:
        case kTokenMultiheld: return parent_of(proc, n) == actor;
        case kTokenMulti:
            return qv_fn_ScopeCeiling(proc, actor) == ceiling_of(proc, n) && n != actor &&
                   !flag(proc, n, qv_prop::undescribed) && !flag(proc, n, qv_prop::scenery);
        case kTokenMultiexcept: return lookahead == -1 || n != lookahead;
        case kTokenMultiinside:
            return (lookahead == -1 && parent_of(proc, n) != actor) || parent_of(proc, n) == lookahead;
        case kTokenCreature: return qv_fn_CreatureTest(proc, n) != 0;
        default: return false;
    }
}

void trace_header(qv_process* proc, int32_t context) {
    print_raw(proc, "   [Adjudicating match list of size ");
    print_number(proc, count(proc));
    print_raw(proc, " in context ");
    print_number(proc, context);
    new_line(proc);
    print_raw(proc, "   ");
    // Indefinite mode 0 means a definite noun phrase, so there are no descriptors to show.
    if (var(proc, qv_var::indefinite_mode) == 0) {
        print_raw(proc, "definite object");
        new_line(proc);
        return;
    }
    print_raw(proc, "indefinite type: ");
    // Bit i of descriptor_bits prints names[i], so bit 0 shows as other and bit 5 as unlit.
    static const char* const names[6] = {"other ", "my ", "that ", "plural ", "lit ", "unlit "};
    const int32_t bits = var(proc, qv_var::descriptor_bits);
    for (int32_t i = 0; i < 6; ++i)
        if (bits & (1 << i)) print_raw(proc, names[i]);
    const int32_t owner = var(proc, qv_var::descriptor_owner);
    if (owner != 0) {
        print_raw(proc, "owner:");
        print_short_name(proc, owner);
    }
    new_line(proc);
    print_raw(proc, "   number wanted: ");
    if (var(proc, qv_var::descriptor_count) == kAllWanted)
        print_raw(proc, "all");
    else
        print_number(proc, var(proc, qv_var::descriptor_count));
    new_line(proc);
    print_raw(proc, "   most likely GNAs of names: ");
    print_number(proc, var(proc, qv_var::descriptor_gna_mask));
    new_line(proc);
}

// Carries out "deciding whether all includes" for o: 1 when its for-rules decided
// with success, 2 with failure, 0 when they made no decision.
int32_t decide_all_includes(qv_process* proc, int32_t o) {
    qv_fn_BeginActivity(proc, qv_activity::deciding_whether_all_includes, o);
    int32_t verdict = 0;
    // A verdict is read only when the for-rules returned nonzero; otherwise the activity made no
    // decision and 0 is kept.
    if (qv_fn_ForActivity(proc, qv_activity::deciding_whether_all_includes, o) != 0)
        verdict = outcome_word(proc) == QV_OUTCOME_SUCCESS ? 1 : 2;
    // The activity is ended on every path, including when no decision was made.
    qv_fn_EndActivity(proc, qv_activity::deciding_whether_all_includes, o);
    return verdict;
}

// Word 2 of parse_results is used by ChooseObjects as the noun already parsed when nouns_parsed is
// positive.
int32_t first_noun(qv_process* proc) { return qv_read_word(proc, qv_addr::parse_results, 2); }

}  // namespace

// Returns a chosen object, 1 when a multiple-object list was built, 0 to ask the player, or -1 on
// failure, in which case an error kind may have been set.
int32_t qv_ifn_Adjudicate(qv_process* proc, int32_t context) {
    if (tracing(proc, 4)) trace_header(proc, context);
    int32_t good = 0;
    int32_t last_good = 0;
    // First pass: every entry's points are reset to 0 and each entry suitable for the token gets
    // kScoreGood; these points survive into the scoring below.
    for (int32_t i = 0; i < count(proc); ++i) {
        const int32_t n = match_object(proc, i);
        set_points(proc, i, 0);
        if (good_for(proc, n, context)) {
            set_points(proc, i, kScoreGood);
            ++good;
            last_good = n;
        }
    }
    // Exactly one suitable entry wins outright, unless a plural is wanted in a multi context and
    // the activity rules it out (verdict 2). Then good drops to 0 and full scoring follows.
    if (good == 1) {
        if (plural_wanted(proc) && multi_context(context)) {
            if (decide_all_includes(proc, last_good) == 2)
                good = 0;
            else
                return last_good;
        } else {
            return last_good;
        }
    }
    // A creature token with nothing suitable takes the first entry without scoring.
    if (context == kTokenCreature && good == 0) return match_object(proc, 0);
    // In definite mode the descriptor bits are cleared, so ScoreMatchL imposes no my, that, lit or
    // unlit requirement.
    if (var(proc, qv_var::indefinite_mode) == 0) set_var(proc, qv_var::descriptor_bits, 0);
    qv_fn_ScoreMatchL(proc, context);
    // Scoring removes entries that fail the descriptors and can empty the list.
    if (count(proc) == 0) return -1;
    if (var(proc, qv_var::indefinite_mode) == 0) {
        // SingleBestGuess gives -1 on a tie at the top, which falls through to the grouping below.
        const int32_t best = qv_fn_SingleBestGuess(proc);
        if (best >= 0) {
            if (tracing(proc, 4)) {
                print_raw(proc, "   Single best-scoring object returned.]");
                new_line(proc);
            }
            return best;
        }
    }
    if (plural_wanted(proc)) {
        if (!multi_context(context)) {
            // A plural phrase for a token that cannot take several objects is an error.
            set_var(proc, qv_var::error_kind_current, kErrorMultiple);
            return -1;
        }
        // New entries are appended after those already in the list: word 0 holds the length and
        // entries start at word 1, so the first accepted object lands at offset+1.
        const int32_t offset = multi_count(proc);
        const int32_t wanted = var(proc, qv_var::descriptor_count);
        const int32_t actor = var(proc, qv_var::actor);
        int32_t accepted = 0;
        // Each BestGuess call removes the current top scorer, so objects are tried in descending
        // score order. The loop stops when choices run out, enough are accepted, or the list is
        // full.
        for (int32_t j = qv_fn_BestGuess(proc); j != -1 && accepted < wanted && offset + accepted < kMultiListCapacity;
             j = qv_fn_BestGuess(proc)) {
            bool accept;
            const int32_t verdict = decide_all_includes(proc, j);
            // Without an activity decision, undescribed and worn things are left out, held tokens
            // need the object carried by the actor, and taking lines skip what the actor already
            // holds.
            if (verdict == 0) {
                accept = !flag(proc, j, qv_prop::undescribed) && !flag(proc, j, qv_prop::worn);
                if ((context == kTokenMultiheld || context == kTokenMultiexcept) && parent_of(proc, j) != actor)
                    accept = false;
                if (taking_line(proc) && parent_of(proc, j) == actor) accept = false;
            } else {
                accept = verdict == 1;
            }
            if (accept) {
                ++accepted;
                qv_write_word(proc, qv_addr::multiple_object_list, offset + accepted, j);
            }
            if (tracing(proc, 4)) {
                print_raw(proc, accept ? "   Accepting it" : "   Rejecting it");
                new_line(proc);
            }
        }
        // The too-few error applies only to an explicit count. For example, three wanted and two
        // accepted sets objects_wanted 3, objects_found 2 and error TooFew. With kAllWanted any
        // number passes, zero included.
        if (accepted < wanted && wanted < kAllWanted) {
            set_var(proc, qv_var::objects_wanted, wanted);
            set_var(proc, qv_var::objects_found, accepted);
            set_var(proc, qv_var::error_kind_current, kErrorTooFew);
            if (tracing(proc, 4)) {
                print_raw(proc, "Too few found");
                new_line(proc);
            }
            return -1;
        }
        qv_write_word(proc, qv_addr::multiple_object_list, 0, offset + accepted);
        // Records which token kind the multiple object belongs to.
        set_var(proc, qv_var::multiple_token_kind, context);
        if (tracing(proc, 4)) {
            print_raw(proc, "   Made multiple object of size ");
            print_number(proc, accepted);
            print_raw(proc, "]");
            new_line(proc);
        }
        return 1;
    }
    // Group the entries that cannot be told apart by name.
    const int32_t n_matched = count(proc);
    // Class 0 marks an entry as not yet grouped.
    for (int32_t i = 0; i < n_matched; ++i) qv_write_word(proc, qv_addr::match_classes, i, 0);
    int32_t groups = 0;
    // Each ungrouped entry opens group g and pulls later identical entries into g. If any joined,
    // the opener's class becomes -g, so a negative class marks the first of several
    // indistinguishable entries.
    for (int32_t i = 0; i < n_matched; ++i) {
        if (match_class(proc, i) != 0) continue;
        const int32_t group = ++groups;
        qv_write_word(proc, qv_addr::match_classes, i, group);
        bool shared = false;
        for (int32_t j = i + 1; j < n_matched; ++j) {
            if (match_class(proc, j) == 0 && qv_fn_Identical(proc, match_object(proc, i), match_object(proc, j)) == 1) {
                shared = true;
                qv_write_word(proc, qv_addr::match_classes, j, group);
            }
        }
        if (shared) qv_write_word(proc, qv_addr::match_classes, i, -group);
    }
    set_var(proc, qv_var::match_class_count, groups);
    if (tracing(proc, 4)) {
        print_raw(proc, "   Grouped into ");
        print_number(proc, groups);
        print_raw(proc, " possibilities by name:");
        new_line(proc);
        for (int32_t i = 0; i < n_matched; ++i) {
            // Openers of shared groups (negative class) are skipped, so each of those groups is
            // listed through its other members.
            if (match_class(proc, i) <= 0) continue;
            const int32_t o = match_object(proc, i);
            print_raw(proc, "   ");
            print_The(proc, o);
            print_raw(proc, " (");
            print_number(proc, o);
            print_raw(proc, ")  ---  group ");
            print_number(proc, match_class(proc, i));
            new_line(proc);
        }
    }
    // Definite phrase with several groups: the top score must come from one group. Squaring makes
    // g and -g equal, so 500 in classes -1 and 1 agrees, while 500 in class 2 as well is a
    // conflict. A higher score later clears any earlier conflict.
    if (var(proc, qv_var::indefinite_mode) == 0 && groups > 1) {
        int32_t best = -1;
        int32_t best_square = 0;
        bool conflict = false;
        for (int32_t i = 0; i < n_matched; ++i) {
            const int32_t points = match_points(proc, i);
            const int32_t c = match_class(proc, i);
            if (points > best) {
                best = points;
                best_square = c * c;
                conflict = false;
            } else if (points == best && c * c != best_square) {
                conflict = true;
            }
        }
        if (conflict) {
            if (tracing(proc, 4)) {
                print_raw(proc, "   Unable to choose best group, so ask player.]");
                new_line(proc);
            }
            // Returning 0 leaves the choice to the player.
            return 0;
        }
        if (tracing(proc, 4)) {
            print_raw(proc, "   Best choices are all from the same group.");
            new_line(proc);
        }
        // The top scorers are indistinguishable, so the earliest one is taken.
        return qv_fn_BestGuess(proc);
    }
    // A single group means every candidate looks the same, so the noun is marked as inferred;
    // indefinite phrases with several groups also end in BestGuess.
    if (groups == 1) set_var(proc, qv_var::noun_inferred, 1);
    return qv_fn_BestGuess(proc);
}

// The context argument is unused.
int32_t qv_ifn_ScoreMatchL(qv_process* proc, int32_t context) {
    (void)context;
    const int32_t bits = var(proc, qv_var::descriptor_bits);
    const int32_t owner = var(proc, qv_var::descriptor_owner);
    // Counts the requirements set by the descriptors: my, that, lit, unlit and an owner; the other
    // and plural bits add none. Each entry must meet them all, so for "my lit lamp" (threshold 2)
    // a lit lamp on the floor meets 1 and is rejected.
    int32_t threshold = 0;
    for (int32_t bit : {kMyBit, kThatBit, kLitBit, kUnlitBit})
        if (bits & bit) ++threshold;
    if (owner != 0) ++threshold;
    if (tracing(proc, 4)) {
        print_raw(proc, "   Scoring match list: indef mode ");
        print_number(proc, var(proc, qv_var::indefinite_mode));
        print_raw(proc, " type ");
        print_number(proc, bits);
        print_raw(proc, ", satisfying ");
        print_number(proc, threshold);
        print_raw(proc, " requirements:");
        new_line(proc);
    }
    const int32_t actor = var(proc, qv_var::actor);
    const int32_t actor_location = var(proc, qv_var::actor_location);
    const bool taking = taking_line(proc);
    // Taking lines prefer things in the location (60) over carried ones (40); other lines prefer
    // carried things.
    const int32_t actor_score = taking ? 40 : 60;
    const int32_t location_score = taking ? 60 : 40;
    const int32_t mask = var(proc, qv_var::descriptor_gna_mask);
    for (int32_t i = 0; i < count(proc); ++i) {
        const int32_t o = match_object(proc, i);
        const int32_t holder = parent_of(proc, o);
        int32_t met = 0;
        if ((bits & kMyBit) && holder == actor) ++met;
        if ((bits & kThatBit) && holder == actor_location) ++met;
        if ((bits & kLitBit) && flag(proc, o, qv_prop::lighted)) ++met;
        if ((bits & kUnlitBit) && !flag(proc, o, qv_prop::lighted)) ++met;
        if (owner != 0 && holder == owner) ++met;
        if (met < threshold) {
            if (tracing(proc, 4)) {
                print_raw(proc, "   ");
                print_The(proc, o);
                print_raw(proc, " (");
                print_number(proc, o);
                print_raw(proc, ") in ");
                print_the(proc, holder);
                print_raw(proc, " is rejected (doesn't match descriptors)");
                new_line(proc);
            }
            // Rejected entries are marked -1 here and dropped by the compaction below.
            set_object(proc, i, -1);
            continue;
        }
        int32_t score = 0;
        if (!flag(proc, o, qv_prop::undescribed)) score += kScoreDescribed;
        if (holder == actor)
            score += actor_score;
        else if (holder == actor_location)
            score += location_score;
        else if (holder != qv_obj::compass)
            score += kScoreNotCompass;
        // ChooseObjects with code 2 gives a likelihood from 0 to 4, where 2 is neutral. Each step
        // is worth 1000, which outweighs all the smaller bonuses combined (at most 176).
        score += kScoreChooseObjects * qv_fn_ChooseObjects(proc, o, 2);
        if (!flag(proc, o, qv_prop::scenery)) score += kScoreNotScenery;
        if (o != actor) score += kScoreNotActor;
        const int32_t gna = qv_fn_GetGNAOfObject(proc, o);
        // GNA values 0 to 11 test mask bits 11 down to 0, so GNA 0 tests bit 11 (2048); other
        // values earn nothing.
        if (gna >= 0 && gna <= 11 && (mask & (1 << (11 - gna)))) score += kScoreGna;
        // Added to the existing points, so the kScoreGood from the first pass is kept.
        set_points(proc, i, match_points(proc, i) + score);
        if (tracing(proc, 4)) {
            print_raw(proc, "     ");
            print_The(proc, o);
            print_raw(proc, " in ");
            print_the(proc, holder);
            print_raw(proc, " : ");
            print_number(proc, match_points(proc, i));
            print_raw(proc, " points");
            new_line(proc);
        }
    }
    // Compacts survivors to the front in their original order and shrinks match_count to match.
    int32_t kept = 0;
    for (int32_t i = 0; i < count(proc); ++i) {
        const int32_t o = match_object(proc, i);
        if (o == -1) continue;
        set_object(proc, kept, o);
        set_points(proc, kept, match_points(proc, i));
        ++kept;
    }
    set_var(proc, qv_var::match_count, kept);
    return 1;
}

// Takes the earliest entry with the highest points among those not yet taken. Ties go to the lower
// index because the comparison is strict. The chosen entry is marked -1, so repeated calls return
// objects in descending score order until -1.
int32_t qv_ifn_BestGuess(qv_process* proc) {
    int32_t earliest = 0;
    int32_t best = -1;
    for (int32_t i = 0; i < count(proc); ++i) {
        if (match_object(proc, i) < 0) continue;
        const int32_t points = match_points(proc, i);
        if (points > best) {
            best = points;
            earliest = i;
        }
    }
    if (best < 0) {
        if (tracing(proc, 4)) {
            print_raw(proc, "   Best guess ran out of choices");
            new_line(proc);
        }
        return -1;
    }
    const int32_t o = match_object(proc, earliest);
    set_object(proc, earliest, -1);
    if (tracing(proc, 4)) {
        print_raw(proc, "   Best guess ");
        print_the(proc, o);
        new_line(proc);
    }
    return o;
}

// Returns the object with a unique highest score. A tie with the current best clears the choice
// until a higher score appears: 300, 300, 200 gives -1, while 300, 300, 400 gives the third
// object. An empty list gives -1.
int32_t qv_ifn_SingleBestGuess(qv_process* proc) {
    int32_t earliest = -1;
    int32_t best = -1000;
    for (int32_t i = 0; i < count(proc); ++i) {
        const int32_t points = match_points(proc, i);
        if (points == best) earliest = -1;
        if (points > best) {
            best = points;
            earliest = match_object(proc, i);
        }
    }
    return earliest;
}

int32_t qv_ifn_ChooseObjects(qv_process* proc, int32_t o, int32_t code) {
    // Codes below 2 have no effect on scoring.
    if (code < 2) return 0;
    // Mode 0 means the later noun has not been looked for, 1 means its matches are held in the
    // swap list, and 2 means there is none. The mode is stored, so once it is 1 or 2 later calls
    // skip the look-ahead.
    int32_t mode = var(proc, qv_var::choose_objects_mode);
    bool topic_later = false;
    if (mode == 0) {
        const int32_t saved_cursor = var(proc, qv_var::word_cursor);
        const int32_t saved_index = var(proc, qv_var::token_index);
        int32_t index = saved_index;
        while (qv_read_word(proc, qv_addr::line_token_types, index) == kTypePreposition) ++index;
        set_var(proc, qv_var::token_index, index);
        const int32_t later_type = qv_read_word(proc, qv_addr::line_token_types, index);
        const int32_t later_data = qv_read_word(proc, qv_addr::line_token_data, index);
        const bool elementary =
            later_type == kTypeElementary && qv_read_word(proc, qv_addr::line_token_addresses, index) != kEndOfLine;
        topic_later = elementary && later_data == kTokenTopic;
        bool found = false;
        if (elementary && !topic_later) {
            while (var(proc, qv_var::word_cursor) <= var(proc, qv_var::word_count)) {
                const int32_t w = next_word_stopped(proc);
                // Steps the cursor back so the word is only peeked at; prepositions and all-words
                // are then stepped past explicitly.
                set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
                if (w == qv_word::then) break;
                if ((w > 0 && (word_flags(proc, w) & kFlagPreposition)) || is_all_word(proc, w)) {
                    set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) + 1);
                    continue;
                }
                qv_fn_SafeSkipDescriptors(proc);
                const int32_t saved_length = var(proc, qv_var::match_length);
                const int32_t saved_filter = var(proc, qv_var::noun_filter_value);
                const int32_t saved_start = var(proc, qv_var::match_start);
                const int32_t n = count(proc);
                // The current match list is saved into the swap area (count in word 0, objects
                // from word 1), the match state is cleared, and the scope search then fills it
                // with matches for the later noun.
                qv_write_word(proc, qv_addr::match_objects_swap, 0, n);
                for (int32_t i = 0; i < n; ++i)
                    qv_write_word(proc, qv_addr::match_objects_swap, i + 1, match_object(proc, i));
                set_var(proc, qv_var::match_length, 0);
                set_var(proc, qv_var::match_count, 0);
                set_var(proc, qv_var::match_start, var(proc, qv_var::word_cursor));
                set_var(proc, qv_var::noun_filter_value, 0);
                qv_fn_SearchScope(proc, actor(proc), var(proc, qv_var::actor_location), later_data);
                set_var(proc, qv_var::word_cursor, saved_cursor);
                set_var(proc, qv_var::choose_objects_mode, 1);
                qv_fn_COBJ__SwapMatches(proc);
                set_var(proc, qv_var::match_start, saved_start);
                set_var(proc, qv_var::noun_filter_value, saved_filter);
                set_var(proc, qv_var::match_length, saved_length);
                found = true;
                break;
            }
        }
        // When no later noun was found and the token is not a topic, mode 2 is set. A topic token
        // leaves mode 0, so the look-ahead runs again on the next call.
        if (!found && !topic_later) set_var(proc, qv_var::choose_objects_mode, 2);
        set_var(proc, qv_var::word_cursor, saved_cursor);
        set_var(proc, qv_var::token_index, saved_index);
        mode = var(proc, qv_var::choose_objects_mode);
    }
    if (mode == 1) {
        // With a noun already parsed, o is scored as the second object after it. Otherwise o is
        // paired with each later-noun candidate, the best score is kept, and the loop stops early
        // at 4, the highest possible.
        if (var(proc, qv_var::nouns_parsed) > 0) return qv_fn_ScoreDabCombo(proc, first_noun(proc), o);
        int32_t best = 0;
        const int32_t n = qv_read_word(proc, qv_addr::match_objects_swap, 0);
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t s = qv_fn_ScoreDabCombo(proc, o, qv_read_word(proc, qv_addr::match_objects_swap, i));
            if (s == 4) return 4;
            if (s > best) best = s;
        }
        return best;
    }
    // line_action is restored after scoring, so whatever the rules do to it does not reach the
    // parser.
    const int32_t line_action = var(proc, qv_var::line_action);
    int32_t result;
    if (var(proc, qv_var::nouns_parsed) == 0) {
        // Without a looked-ahead second noun the object is weighed alone (second noun
        // nothing): the does-the-player-mean rules still judge it.
        const int32_t lookahead = var(proc, qv_var::lookahead_object);
        result = qv_fn_ScoreDabCombo(proc, o, lookahead > 0 ? lookahead : 0);
    } else {
        result = qv_fn_ScoreDabCombo(proc, first_noun(proc), o);
    }
    set_var(proc, qv_var::line_action, line_action);
    return result;
}

// Temporarily poses the action as the player doing the line's action on a and b, then asks the
// rules how likely that is. On a reversed line the roles swap: a=key, b=door gives noun door and
// second noun key. The action, requester and both nouns are restored afterwards.
int32_t qv_ifn_ScoreDabCombo(qv_process* proc, int32_t a, int32_t b) {
    const int32_t saved_action = current_action(proc);
    const int32_t saved_requester = var(proc, qv_var::action_requester);
    const int32_t saved_noun = noun(proc);
    const int32_t saved_second = second_noun(proc);
    set_var(proc, qv_var::current_action, var(proc, qv_var::line_action));
    set_var(proc, qv_var::action_requester, player(proc));
    const bool reversed = var(proc, qv_var::line_reversed) != 0;
    set_var(proc, qv_var::noun, reversed ? b : a);
    set_var(proc, qv_var::second_noun, reversed ? a : b);
    const int32_t result = qv_fn_CheckDPMR(proc);
    set_var(proc, qv_var::current_action, saved_action);
    set_var(proc, qv_var::action_requester, saved_requester);
    set_var(proc, qv_var::noun, saved_noun);
    set_var(proc, qv_var::second_noun, saved_second);
    return result;
}

// Maps the rulebook's verdict to a likelihood: very likely 4, likely 3, unlikely 1, very unlikely
// 0. It gives 2 when no rule decided, the outcome was not success, or the result text is something
// else. The action inputs are restored whatever happens.
int32_t qv_ifn_CheckDPMR(qv_process* proc) {
    const int32_t saved_1 = var(proc, qv_var::action_input_1);
    const int32_t saved_2 = var(proc, qv_var::action_input_2);
    set_var(proc, qv_var::action_input_1, noun(proc));
    set_var(proc, qv_var::action_input_2, second_noun(proc));
    const int32_t rule = follow(proc, qv_rulebook::does_the_player_mean, 0, 0);
    set_var(proc, qv_var::action_input_1, saved_1);
    set_var(proc, qv_var::action_input_2, saved_2);
    if (rule == 0 || outcome_word(proc) != QV_OUTCOME_SUCCESS) return 2;
    switch (qv_read_word(proc, qv_addr::latest_rule_result, 2)) {
        case qv_text::it_is_very_likely: return 4;
        case qv_text::it_is_likely: return 3;
        case qv_text::it_is_unlikely: return 1;
        case qv_text::it_is_very_unlikely: return 0;
        default: return 2;
    }
}

// Very unlikely to mean taking what's already carried.
int32_t qv_ifn_very_unlikely_to_take_carried_rule(qv_process* proc) {
    // Applies only when the player acts and the noun is a thing carried by the actor. Its
    // very-unlikely result makes CheckDPMR return 0, so ScoreMatchL adds nothing for that object
    // where a neutral one gets 2000.
    const int32_t rule = qv_id_very_unlikely_to_take_carried_rule;
    if (!actor_is_player(proc)) return not_applicable(proc, rule, qv_trace::wrong_actor);
    const int32_t noun = var(proc, qv_var::noun);
    if (!is_a(proc, noun, qv_class::thing) || carrier_of(proc, noun) != actor(proc))
        return not_applicable(proc, rule, qv_trace::wrong_context);
    trace_applies(proc, rule);
    set_var(proc, qv_var::self, noun);
    qv_fn_RulebookSucceeds(proc, qv_kind::rulebook_outcome, qv_text::it_is_very_unlikely);
    return 1;
}
