// The reader of response source texts. Literal pieces print as they stand, but for
// two marks of the source: a line break reads as a space, and a single quote that
// is not an apostrophe inside a word reads as a double quote.
#include "language/response_source.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "language/conjugation.h"
#include "runtime/objects.h"

namespace {

// The last three kinds (condition, otherwise, end_if) only switch printing on or off in
// qv_say_response_source; each other kind is printed through substitute.
enum class piece_kind {
    pronoun,
    phrase,
    name,
    regarding,
    verb,
    modal,
    clarification_break,
    mark,
    condition,
    otherwise,
    end_if
};

// A condition of a response text.
enum condition_kind : int32_t { kPresentTense, kPastTense, kAmericanDialect, kNounIsPerson };

struct substitution {
    // Compared whole and case-sensitively, so "We" and "we" are separate entries and "We " never
    // matches.
    const char* token;
    piece_kind kind;
    // For a mark, this field holds the character to print.
    int32_t routine;  // pronoun or verb routine; the variable for names and regarding
    int32_t form;     // verb form; for names 1 when capitalised; condition kind
    // Modal entries that carry a follow are one token for the whole phrase: "[can't see]" calls
    // the can't conjugation with the see conjugation as its fourth argument.
    int32_t follow;   // the verb a modal is followed by, 0 for none
};

// Searched linearly by exact match, so entry order matters only if two entries had the same token.
// Verb entries use form -1 in the positive sections and -2 in the negative ones, passed unchanged
// to the conjugation routine.
constexpr substitution kSubstitutions[] = {
    {"We", piece_kind::pronoun, qv_id_say_we_capitalised, 0, 0},
    {"we", piece_kind::pronoun, qv_id_say_we, 0, 0},
    {"us", piece_kind::pronoun, qv_id_say_us, 0, 0},
    {"ourselves", piece_kind::pronoun, qv_id_say_ourselves, 0, 0},
    {"They", piece_kind::pronoun, qv_id_say_they_capitalised, 0, 0},
    {"They're", piece_kind::pronoun, qv_id_say_theyre_capitalised, 0, 0},
    {"Those", piece_kind::pronoun, qv_id_say_those_capitalised, 0, 0},
    {"those", piece_kind::pronoun, qv_id_say_those, 0, 0},
    {"them", piece_kind::pronoun, qv_id_say_them, 0, 0},
    {"themselves", piece_kind::pronoun, qv_id_say_themselves, 0, 0},
    {"There", piece_kind::pronoun, qv_id_say_there_capitalised, 0, 0},
    {"There's", piece_kind::pronoun, qv_id_say_theres_capitalised, 0, 0},
    {"It", piece_kind::pronoun, qv_id_say_it_capitalised, 0, 0},
    {"our", piece_kind::pronoun, qv_id_say_our, 0, 0},
    {"they", piece_kind::pronoun, qv_id_say_they, 0, 0},
    {"their", piece_kind::pronoun, qv_id_say_their, 0, 0},
    {"The actor", piece_kind::name, qv_var::actor, 1, 0},
    {"the noun", piece_kind::name, qv_var::noun, 0, 0},
    {"The noun", piece_kind::name, qv_var::noun, 1, 0},
    {"the second noun", piece_kind::name, qv_var::second_noun, 0, 0},
    {"The second noun", piece_kind::name, qv_var::second_noun, 1, 0},
    {"regarding the noun", piece_kind::regarding, qv_var::noun, 0, 0},
    {"regarding the second noun", piece_kind::regarding, qv_var::second_noun, 0, 0},
    {"regarding the player", piece_kind::regarding, qv_var::player, 0, 0},
    {"command clarification break", piece_kind::clarification_break, 0, 0, 0},
    {"line break", piece_kind::phrase, qv_id_say_line_break, 0, 0},
    {"paragraph break", piece_kind::phrase, qv_id_say_paragraph_break, 0, 0},
    {"bold type", piece_kind::phrase, qv_id_say_bold_type, 0, 0},
    {"roman type", piece_kind::phrase, qv_id_say_roman_type, 0, 0},
    {"bracket", piece_kind::mark, '[', 0, 0},
    {"close bracket", piece_kind::mark, ']', 0, 0},
    {"if story tense is present tense", piece_kind::condition, 0, kPresentTense, 0},
    {"if story tense is the past tense", piece_kind::condition, 0, kPastTense, 0},
    {"if American dialect option is active", piece_kind::condition, 0, kAmericanDialect, 0},
    {"if the noun is a person", piece_kind::condition, 0, kNounIsPerson, 0},
    {"otherwise", piece_kind::otherwise, 0, 0, 0},
    {"else", piece_kind::otherwise, 0, 0, 0},
    {"end if", piece_kind::end_if, 0, 0, 0},
    // Verbs, positive form.
    {"achieve", piece_kind::verb, qv_id_achieve_conjugation, -1, 0},
    {"are", piece_kind::verb, qv_id_be_conjugation, -1, 0},
    {"aren't", piece_kind::verb, qv_id_arent_conjugation, -1, 0},
    {"close", piece_kind::verb, qv_id_close_conjugation, -1, 0},
    {"don't", piece_kind::modal, qv_id_dont_conjugation, -1, 0},
    {"feel", piece_kind::verb, qv_id_feel_conjugation, -1, 0},
    {"give", piece_kind::verb, qv_id_give_conjugation, -1, 0},
    {"happen", piece_kind::verb, qv_id_happen_conjugation, -1, 0},
    {"hear", piece_kind::verb, qv_id_hear_conjugation, -1, 0},
    {"jump", piece_kind::verb, qv_id_jump_conjugation, -1, 0},
    {"lack", piece_kind::verb, qv_id_lack_conjugation, -1, 0},
    {"listen", piece_kind::verb, qv_id_listen_conjugation, -1, 0},
    {"lock", piece_kind::verb, qv_id_lock_conjugation, -1, 0},
    {"open", piece_kind::verb, qv_id_open_conjugation, -1, 0},
    {"pass", piece_kind::verb, qv_id_pass_conjugation, -1, 0},
    {"provoke", piece_kind::verb, qv_id_provoke_conjugation, -1, 0},
    {"pull", piece_kind::verb, qv_id_pull_conjugation, -1, 0},
    {"push", piece_kind::verb, qv_id_push_conjugation, -1, 0},
    {"put", piece_kind::verb, qv_id_put_conjugation, -1, 0},
    {"'re", piece_kind::verb, qv_id_contracted_are_conjugation, -1, 0},
    {"rub", piece_kind::verb, qv_id_rub_conjugation, -1, 0},
    {"seem", piece_kind::verb, qv_id_seem_conjugation, -1, 0},
    {"smell", piece_kind::verb, qv_id_smell_conjugation, -1, 0},
    {"sniff", piece_kind::verb, qv_id_sniff_conjugation, -1, 0},
    {"squeeze", piece_kind::verb, qv_id_squeeze_conjugation, -1, 0},
    {"switch", piece_kind::verb, qv_id_switch_conjugation, -1, 0},
    {"take", piece_kind::verb, qv_id_take_conjugation, -1, 0},
    {"talk", piece_kind::verb, qv_id_talk_conjugation, -1, 0},
    {"taste", piece_kind::verb, qv_id_taste_conjugation, -1, 0},
    {"touch", piece_kind::verb, qv_id_touch_conjugation, -1, 0},
    {"turn", piece_kind::verb, qv_id_turn_conjugation, -1, 0},
    {"unlock", piece_kind::verb, qv_id_unlock_conjugation, -1, 0},
    {"wait", piece_kind::verb, qv_id_wait_conjugation, -1, 0},
    {"wave", piece_kind::verb, qv_id_wave_conjugation, -1, 0},
    {"have", piece_kind::verb, qv_id_have_conjugation, -1, 0},
    {"see", piece_kind::verb, qv_id_see_conjugation, -1, 0},
    {"look", piece_kind::verb, qv_id_look_conjugation, -1, 0},
    {"pick", piece_kind::verb, qv_id_pick_conjugation, -1, 0},
    {"eat", piece_kind::verb, qv_id_eat_conjugation, -1, 0},
    {"go", piece_kind::verb, qv_id_go_conjugation, -1, 0},
    {"lead", piece_kind::verb, qv_id_lead_conjugation, -1, 0},
    {"arrive", piece_kind::verb, qv_id_arrive_conjugation, -1, 0},
    {"get", piece_kind::verb, qv_id_get_conjugation, -1, 0},
    {"find", piece_kind::verb, qv_id_find_conjugation, -1, 0},
    {"search", piece_kind::verb, qv_id_search_conjugation, -1, 0},
    {"discover", piece_kind::verb, qv_id_discover_conjugation, -1, 0},
    // Negative forms.
    {"are not", piece_kind::verb, qv_id_be_conjugation, -2, 0},
    {"cannot", piece_kind::modal, qv_id_be_able_to_conjugation, -2, 0},
    {"might not", piece_kind::modal, qv_id_might_conjugation, -2, 0},
    {"might not like", piece_kind::modal, qv_id_might_conjugation, -2, qv_id_like_conjugation},
    // Modal verbs, positive form.
    {"can", piece_kind::modal, qv_id_be_able_to_conjugation, -1, 0},
    {"would have", piece_kind::modal, qv_id_would_conjugation, -1, qv_id_have_conjugation},
    {"would achieve", piece_kind::modal, qv_id_would_conjugation, -1, qv_id_achieve_conjugation},
    {"can't wear", piece_kind::modal, qv_id_cant_conjugation, -1, qv_id_wear_conjugation},
    {"can't give", piece_kind::modal, qv_id_cant_conjugation, -1, qv_id_give_conjugation},
    {"can't set", piece_kind::modal, qv_id_cant_conjugation, -1, qv_id_set_conjugation},
    {"can't", piece_kind::modal, qv_id_cant_conjugation, -1, 0},
    {"haven't", piece_kind::modal, qv_id_havent_conjugation, -1, 0},
    {"can't see", piece_kind::modal, qv_id_cant_conjugation, -1, qv_id_see_conjugation},
    {"can't go", piece_kind::modal, qv_id_cant_conjugation, -1, qv_id_go_conjugation},
    {"can't put", piece_kind::modal, qv_id_cant_conjugation, -1, qv_id_put_conjugation},
    {"can't drop", piece_kind::modal, qv_id_cant_conjugation, -1, qv_id_drop_conjugation},
    {"can't contain", piece_kind::modal, qv_id_cant_conjugation, -1, qv_id_contain_conjugation},
    {"can't get", piece_kind::modal, qv_id_cant_conjugation, -1, qv_id_get_conjugation},
    {"might not appreciate", piece_kind::modal, qv_id_might_conjugation, -2, qv_id_appreciate_conjugation},
    {"would care", piece_kind::modal, qv_id_would_conjugation, -1, qv_id_care_conjugation},
};

// Returns the first entry whose token equals the whole bracket text, or null; partial or prefix
// matches never count.
const substitution* find_substitution(const std::string& token) {
    for (const auto& s : kSubstitutions)
        if (token == s.token) return &s;
    return nullptr;
}

// The token between brackets, with the line breaks of the source read as spaces.
std::string token_at(const char* start, const char* end) {
    // A bracket split over two source lines still matches: "[line\nbreak]" becomes "line break".
    std::string token(start, end);
    for (char& c : token)
        if (c == '\n') c = ' ';
    return token;
}

bool condition_holds(qv_process* proc, int32_t which) {
    // The tense is read up front for both tense cases; kAmericanDialect and any unknown value fall
    // to the default.
    const int32_t tense = var(proc, qv_var::story_tense);
    switch (which) {
        case kPresentTense: return tense == QV_TENSE_PRESENT;
        case kPastTense: return tense == QV_TENSE_PAST;
        // Tests the noun as it is when the token is reached, not when the text was checked.
        case kNounIsPerson: return qv_ofclass(proc, var(proc, qv_var::noun), qv_class::person) != 0;
        default: return false;  // the American dialect option is off
    }
}

// After a substitution: content that was still expected has come.
void after_substitution(qv_process* proc) {
    // Same effect as the pronoun file's paragraph step: the first substitution after a paragraph
    // request counts as its content.
    const int32_t flags = var(proc, qv_var::paragraph_flags);
    if (flags & qv_para::content_expected) {
        set_var(proc, qv_var::paragraph_flags, flags & ~qv_para::content_expected);
        set_var(proc, qv_var::paragraph_printed, 1);
    }
}

// A condition on the world, read with the story's words: clauses joined by "and".
enum class relation { contains, supports, holds, wears, is, named };
struct clause {
    // 0 is looked up as the current player only when the clause is evaluated, so a later change of
    // player is followed.
    int32_t subject;  // 0: the player
    relation how;
    bool negated;
    // Also read as the player when 0; an "is" or named clause leaves it 0 and does not use it.
    int32_t object;                      // of contains, supports, holds, wears
    const qv_text_adjective* adjective;  // of is
    const qv_text_condition* named;      // of a condition named whole
};
using world_condition = std::vector<clause>;

constexpr std::string_view kPlayer = "the player";

// The object a phrase names: 0 for the player, nullopt for no object.
std::optional<int32_t> text_object(std::string_view phrase, const qv_text_words& words) {
    // "the player" is matched before the story's object list, so a story object with that exact
    // phrase is never chosen.
    if (phrase == kPlayer) return 0;
    for (const qv_text_object& o : words.objects)
        if (phrase == o.phrase) return o.object;
    return std::nullopt;
}

// A named condition must equal the whole clause text and wins before any relation form is tried.
std::optional<clause> read_clause(std::string_view text, const qv_text_words& words) {
    for (const qv_text_condition& c : words.conditions)
        if (text == c.words) return clause{0, relation::named, false, 0, nullptr, &c};
    struct form {
        std::string_view joint;
        relation how;
        bool negated;
    };
    // clang-format off
    static constexpr form kForms[] = {
        {" is not on ", relation::supports, true}, {" is on ", relation::supports, false},
        {" is in ", relation::contains, false},    {" is wearing ", relation::wears, false},
        {" does not hold ", relation::holds, true}, {" holds ", relation::holds, false},
        {" is not ", relation::is, true},          {" is ", relation::is, false},
        {" are ", relation::is, false},
    };
    // clang-format on
    for (const form& f : kForms) {
        // Forms are tried in table order, and the first one whose joint appears and whose sides
        // both resolve wins. Negated joints precede their positive ones for that reason. Example:
        // in "the box is not open", " is not on " and " is on " are absent, so " is not " gives
        // subject "the box", negated, with adjective "open".
        const size_t at = text.find(f.joint);
        if (at == std::string_view::npos) continue;
        const std::optional<int32_t> subject = text_object(text.substr(0, at), words);
        // An unknown subject phrase does not fail the clause; a later form with a different joint
        // may still read it.
        if (!subject) continue;
        const std::string_view rest = text.substr(at + f.joint.size());
        // Relations other than "is" need an object phrase on the right; "is" needs one of the
        // story's adjective words, matched exactly.
        if (f.how != relation::is) {
            const std::optional<int32_t> object = text_object(rest, words);
            if (object) return clause{*subject, f.how, f.negated, *object, nullptr, nullptr};
            continue;
        }
        for (const qv_text_adjective& a : words.adjectives)
            if (rest == a.word) return clause{*subject, f.how, f.negated, 0, &a, nullptr};
    }
    return std::nullopt;
}

// The condition of "if ..." or "else if ..." read with the story's words.
std::optional<world_condition> read_world_condition(std::string_view text, const qv_text_words* words) {
    // Without story words no world condition can be read, so only the built-in conditions of the
    // table are available.
    if (words == nullptr) return std::nullopt;
    world_condition clauses;
    for (;;) {
        const size_t at = text.find(" and ");
        // Text up to the first " and " is one clause; at npos substr takes the whole rest. One
        // unreadable clause rejects the whole condition.
        const std::optional<clause> c = read_clause(text.substr(0, at), *words);
        if (!c) return std::nullopt;
        clauses.push_back(*c);
        if (at == std::string_view::npos) return clauses;
        // 5 is the length of " and ". Example: "the player holds the key and the door is open"
        // yields two clauses, tried in order.
        text.remove_prefix(at + 5);
    }
}

bool clause_holds(qv_process* proc, const clause& c) {
    const int32_t subject = c.subject != 0 ? c.subject : var(proc, qv_var::player);
    const int32_t object = c.object != 0 ? c.object : var(proc, qv_var::player);
    bool holds = false;
    switch (c.how) {
        case relation::contains: holds = qv_fn_ContainerOf(proc, subject) == object; break;
        case relation::supports: holds = qv_fn_SupporterOf(proc, subject) == object; break;
        // "X holds Y" is checked as the holder of Y being X, so subject and object are swapped
        // relative to contains and supports.
        case relation::holds: holds = qv_fn_HolderOf(proc, object) == subject; break;
        case relation::wears: holds = qv_fn_WearerOf(proc, object) == subject; break;
        case relation::is: holds = c.adjective->holds(proc, subject); break;
        case relation::named: holds = c.named->holds(proc); break;
    }
    // A negated clause is true exactly when the relation fails.
    return holds != c.negated;
}

// Every clause must hold; the loop stops at the first that does not.
bool world_condition_holds(qv_process* proc, const world_condition& clauses) {
    for (const clause& c : clauses)
        if (!clause_holds(proc, c)) return false;
    return true;
}

// The story's own phrase of a token, or null.
const qv_text_phrase* story_phrase(const std::string& token, const qv_text_words* words) {
    // Used only for tokens that no built-in substitution matches.
    if (words == nullptr) return nullptr;
    for (const qv_text_phrase& p : words->phrases)
        if (token == p.token) return &p;
    return nullptr;
}

// The condition of a token "if ..." or "else if ...", read with the story's words,
// and whether it is an "else if".
struct condition_token {
    world_condition clauses;
    bool otherwise;
};
std::optional<condition_token> read_condition_token(std::string_view token, const qv_text_words* words) {
    bool otherwise = false;
    // "else " is stripped first, so "else if ..." reads the same condition as "if ..." but is
    // marked as a continuation.
    if (token.starts_with("else ")) {
        otherwise = true;
        token.remove_prefix(5);
    }
    if (!token.starts_with("if ")) return std::nullopt;
    std::optional<world_condition> clauses = read_world_condition(token.substr(3), words);
    if (!clauses) return std::nullopt;
    return condition_token{std::move(*clauses), otherwise};
}

// ASCII letters only, so an apostrophe next to an accented byte counts as a quotation mark.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A literal piece [from, to) of `source`, with its line breaks read as spaces and
// its quotation marks as double quotes.
void print_literal(qv_process* proc, const char* source, const char* from, const char* to) {
    // An apostrophe stays only with a letter on both sides, as in "don't"; one at a word edge
    // becomes '"', so "'hello'" prints with double quotes. Neighbours are read from the whole
    // source, so a quote at the end of a piece sees the '[' that follows it. The at > source guard
    // keeps at[-1] inside the text.
    std::string text(from, to);
    for (size_t i = 0; i < text.size(); ++i) {
        const char* at = from + i;
        if (text[i] == '\n')
            text[i] = ' ';
        else if (text[i] == '\'' && !(at > source && is_letter(at[-1]) && is_letter(at[1])))
            text[i] = '"';
    }
    qv_print_C_string(proc, text.c_str());
}

void substitute(qv_process* proc, const substitution& s) {
    switch (s.kind) {
        case piece_kind::pronoun:
        case piece_kind::phrase: qv_call_0(proc, s.routine); break;
        case piece_kind::name:
            // A nonzero form means capitalised: the object held in that variable is printed
            // through CDefArt, otherwise DefArt.
            s.form != 0 ? qv_fn_CDefArt(proc, var(proc, s.routine)) : qv_fn_DefArt(proc, var(proc, s.routine));
            break;
        case piece_kind::regarding: qv_set_regarding(proc, var(proc, s.routine), 1, -1); break;
        case piece_kind::verb: {
            // The persona comes from the currently regarded object, so a [regarding ...] token
            // placed earlier decides the agreement.
            const int32_t persona = qv_fn_PNToVP(proc, 0);
            qv_call_3(proc, s.routine, s.form, persona, var(proc, qv_var::story_tense));
            break;
        }
        case piece_kind::modal: {
            const int32_t persona = qv_fn_PNToVP(proc, 0);
            // follow is passed even when it is 0, for modals without a second verb.
            qv_call_4(proc, s.routine, s.form, persona, var(proc, qv_var::story_tense), s.follow);
            break;
        }
        case piece_kind::mark: qv_print_char(proc, s.routine); break;
        case piece_kind::clarification_break:
            // Clears both paragraph variables after the newline, so the next text starts with no
            // pending content.
            qv_print_C_string(proc, "\n");
            set_var(proc, qv_var::paragraph_printed, 0);
            set_var(proc, qv_var::paragraph_flags, 0);
            break;
        default: break;
    }
    // Runs after every kind, including regarding, which prints nothing.
    after_substitution(proc);
}

}  // namespace

// Resolves each token the way qv_say_response_source does: built-in entry, story phrase, or
// readable condition. It returns false where saying would stop with a fatal message. A '[' with no
// ']' fails, a lone ']' is literal, and an empty source is known.
bool qv_response_source_known(const char* source, const qv_text_words* words) {
    for (const char* p = source; *p != 0; ++p) {
        if (*p != '[') continue;
        const char* close = std::strchr(p, ']');
        if (close == nullptr) return false;
        const std::string token = token_at(p + 1, close);
        if (find_substitution(token) == nullptr && story_phrase(token, words) == nullptr &&
            !read_condition_token(token, words))
            return false;
        // The loop's increment then steps past the ']'.
        p = close;
    }
    return true;
}

int32_t qv_say_response_source(qv_process* proc, const char* source, const qv_text_words* words) {
    // In this mode the raw source is printed in double quotes with its tokens unexpanded, and no
    // say step is taken.
    if (var(proc, qv_var::response_source_mode) != 0) {
        const std::string quoted = std::string("\"") + source + "\"";
        qv_print_C_string(proc, quoted.c_str());
        return 1;
    }
    // The say step comes first; in a story's text it comes with the first piece
    // printed, so that a text that prints nothing leaves the paragraph as it was.
    bool stepped = words == nullptr;
    if (stepped) qv_say_step(proc);
    auto step = [&] {
        // Later calls do nothing, so the step happens once per text at most.
        if (!stepped) qv_say_step(proc);
        stepped = true;
    };
    // Whether the text is printed at this point, and whether a branch of the current
    // condition has been taken; one level of [if] is enough here.
    bool printing = true;
    bool in_condition = false;
    bool taken = false;
    const char* p = source;
    while (*p != 0) {
        const char* open = std::strchr(p, '[');
        // A literal runs to the next '[' or the end; it is skipped, not printed, while printing is
        // off.
        const char* literal_end = open != nullptr ? open : p + std::strlen(p);
        if (printing && literal_end > p) {
            step();
            print_literal(proc, source, p, literal_end);
        }
        if (open == nullptr) break;
        const char* close = std::strchr(open, ']');
        if (close == nullptr) qv_fatal_message(proc, "unterminated substitution in a response text\n");
        const std::string token = token_at(open + 1, close);
        const substitution* s = find_substitution(token);
        // Built-in entries take precedence: a story phrase is looked up only when no table entry
        // matches the token, and it is said whole.
        if (const qv_text_phrase* phrase = s == nullptr ? story_phrase(token, words) : nullptr) {
            if (printing) {
                step();
                phrase->say(proc);
            }
            p = close + 1;
            continue;
        }
        if (s == nullptr) {
            const std::optional<condition_token> c = read_condition_token(token, words);
            if (!c) qv_fatal_message(proc, "unknown substitution [%s] in a response text\n", token.c_str());
            // "else if" continues a condition only while inside one; otherwise it opens a new one
            // like "if".
            if (c->otherwise && in_condition) {
                // Example: "[if A]x[else if B]y[end if]" with A true sets taken, so B is never
                // tested and y is skipped; with A false, B decides.
                printing = !taken && world_condition_holds(proc, c->clauses);
                taken = taken || printing;
            } else {
                in_condition = true;
                printing = world_condition_holds(proc, c->clauses);
                taken = printing;
            }
            p = close + 1;
            continue;
        }
        switch (s->kind) {
            case piece_kind::condition:
                in_condition = true;
                printing = condition_holds(proc, s->form);
                taken = printing;
                break;
            // Outside a condition, "otherwise" leaves printing as it was.
            case piece_kind::otherwise: printing = in_condition ? !taken : printing; break;
            // Resets all three, so a nested [if] inside a branch ends the outer one too.
            case piece_kind::end_if:
                in_condition = false;
                printing = true;
                taken = false;
                break;
            // Skipped substitutions have no effect at all: a [regarding ...] in an untaken branch
            // leaves the regarded object unchanged.
            default:
                if (printing) {
                    step();
                    substitute(proc, *s);
                }
                break;
        }
        p = close + 1;
    }
    // Returns 1 whether or not anything was printed.
    return 1;
}
