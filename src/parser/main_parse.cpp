// The main parse: reading the command (or the rest of the last line), AGAIN,
// commands addressed to another person, the verb and its grammar lines, and the
// parser error given when nothing fits.
#include "language/adaptive_text.h"
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// The record of the actor_grammar property is not located in the image; no object
// of the story holds one, so every actor has no grammar of its own.
constexpr int32_t kActorGrammarProperty = 0;

// Number of words copied between token_values and saved_token_values, both when a line fails on
// leftover words and when print_error restores them.
constexpr int32_t kTokenValueWords = 32;

constexpr int32_t kMostObjects = 100;  // objects_wanted when ALL was asked for

// Each handler returns the next state, and Parser__parse dispatches on it until Done; Read, Parse
// and GiveError are reached again from later states, so one call can read and parse several times.
enum class Step {
    Read,
    Keyboard,
    EndReading,
    HeldBack,
    Parse,
    Retry,
    BeginCommand,
    VerbTest,
    Addressee,
    VerbAccepted,
    LookForMore,
    GiveError,
    Done
};

// Lives for one call of Parser__parse; verb_test sets direction, and print_error reads it for the
// leftover-words message.
struct parse_call {
    bool direction = false;  // the command was taken as a bare direction
};

// Word 0 of the word table holds the number of words typed.
int32_t words_typed(qv_process* proc) { return qv_read_word(proc, qv_addr::command_words, 0); }
// Slot 0 of the results holds the action, slot 1 the number of values, and slots 2 and 3 the first
// and second values.
int32_t result_word(qv_process* proc, int32_t i) { return qv_read_word(proc, qv_addr::parse_results, i); }
void set_result(qv_process* proc, int32_t i, int32_t v) { qv_write_word(proc, qv_addr::parse_results, i, v); }
int32_t trace_level(qv_process* proc) { return var(proc, qv_var::parser_trace_level); }

bool is_verb_word(qv_process* proc, int32_t w) { return w != 0 && (dict_flags(proc, w) & kFlagVerb) != 0; }
bool is_preposition(qv_process* proc, int32_t w) { return w > 0 && (dict_flags(proc, w) & kFlagPreposition) != 0; }
bool is_again(int32_t w) { return w == qv_word::again || w == qv_word::g; }
bool is_separator(int32_t w) { return w == qv_word::then || w == qv_word::comma; }

// An error recorded this way becomes the best kind found and sends control to GiveError.
Step error(qv_process* proc, int32_t kind) {
    set_var(proc, qv_var::error_kind_best, kind);
    return Step::GiveError;
}

int32_t scope_ceiling(qv_process* proc, int32_t o) { return qv_fn_ScopeCeiling(proc, o); }

void tokenise_command(qv_process* proc) {
    qv_fn_VM_Tokenise(proc, qv_addr::command_line, qv_addr::command_words);
    set_var(proc, qv_var::word_count, words_typed(proc));
    set_var(proc, qv_var::command_snippet, 100 + var(proc, qv_var::word_count));
}

// Blanks the half-open byte range from..to, so byte to itself is not touched.
void blank_bytes(qv_process* proc, int32_t line, int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) qv_write_byte(proc, line + i, ' ');
}

// Start offset of word k of the command's word table.
int32_t word_start(qv_process* proc, int32_t k) { return table_start(proc, qv_addr::command_words, k); }

// Prints each typed word in quotes, followed by "?" when its dictionary word is 0, by the
// dictionary word when the entry starts with kEntryMark, or by the raw number otherwise.
void trace_words(qv_process* proc) {
    print_raw(proc, "[ ");
    const int32_t n = words_typed(proc);
    for (int32_t k = 1; k <= n; ++k) {
        if (k > 1) print_raw(proc, " / ");
        qv_print_char(proc, '"');
        const int32_t start = word_start(proc, k);
        const int32_t length = table_length(proc, qv_addr::command_words, k);
        for (int32_t i = 0; i < length; ++i) qv_print_char(proc, qv_read_byte(proc, qv_addr::command_line + start + i));
        print_raw(proc, "\" ");
        const int32_t w = table_word(proc, qv_addr::command_words, k);
        if (w == 0)
            print_raw(proc, "?");
        else if (qv_read_byte(proc, w) == kEntryMark)
            qv_print_dword(proc, w);
        else
            print_number(proc, w);
    }
    print_raw(proc, " ]");
    new_line(proc);
}

// The keyboard's part of reading a command, and the end of the reading a command
// activity around it.
Step keyboard_command(qv_process* proc) {
    qv_fn_Keyboard(proc, qv_addr::command_line, qv_addr::command_words);
    set_var(proc, qv_var::word_count, words_typed(proc));
    set_var(proc, qv_var::command_snippet, 100 + var(proc, qv_var::word_count));
    return Step::EndReading;
}

Step end_reading(qv_process* proc) {
    // A nonzero answer from ending the activity sends control back to Read for another command.
    if (qv_fn_EndActivity(proc, qv_activity::reading_a_command, 0) != 0) return Step::Read;
    return Step::Parse;
}

Step read_command(qv_process* proc) {
    set_var(proc, qv_var::choose_objects_mode, 0);
    set_var(proc, qv_var::actor_location, scope_ceiling(proc, player(proc)));
    qv_fn_BeginActivity(proc, qv_activity::reading_a_command, 0);
    // When the activity's for-rules give 0 the keyboard reads the command; otherwise they supplied
    // it and the keyboard is skipped.
    if (qv_fn_ForActivity(proc, qv_activity::reading_a_command, 0) == 0) return Step::Keyboard;
    return Step::EndReading;
}

// Resumes a typed line after an earlier command on it: the bytes from the start of the verb's word
// (word 1 when verb_position is below 1) up to the held-back word are blanked, so retokenising
// leaves only the rest.
Step held_back_command(qv_process* proc) {
    set_var(proc, qv_var::held_back, 0);
    const int32_t cursor = var(proc, qv_var::held_back_word);
    set_var(proc, qv_var::word_cursor, cursor);
    const int32_t verb_position = var(proc, qv_var::verb_position);
    const int32_t i = word_start(proc, verb_position < 1 ? 1 : verb_position);
    const int32_t j = word_start(proc, cursor);
    if (i < j) blank_bytes(proc, qv_addr::command_line, i, j);
    // When the rest begins with AGAIN, words now - 2 and now - 1 of the previous line are blanked
    // using this line's word offsets; held back at word 4, AGAIN read as word 4 gives now 5 and
    // blanks words 3 and 4, or blanks to the line's end when word 5 does not exist.
    if (is_again(qv_fn_NextWord(proc))) {
        const int32_t now = var(proc, qv_var::word_cursor);
        if (now - 2 >= 1) {
            const int32_t from = word_start(proc, now - 2);
            const int32_t to = now > var(proc, qv_var::word_count) ? kLineBytes - 1 : word_start(proc, now);
            if (from < to) blank_bytes(proc, qv_addr::previous_command_line, from, to);
        }
    }
    qv_fn_VM_Tokenise(proc, qv_addr::command_line, qv_addr::command_words);
    return Step::Parse;
}

// Resets the whole parse to the start of the line: the player acts again, the verb is expected at
// word 1, and any pending grammar-property resume is dropped.
Step parse_line(qv_process* proc, parse_call* call) {
    set_var(proc, qv_var::name_words_property, qv_prop::name);
    set_var(proc, qv_var::word_count, words_typed(proc));
    set_var(proc, qv_var::word_cursor, 1);
    set_var(proc, qv_var::command_snippet, 100 + var(proc, qv_var::word_count));
    // word_count and the snippet are set again after retokenising, so a line changed by an
    // activity or by AGAIN is counted afresh.
    tokenise_command(proc);
    set_var(proc, qv_var::noun_filter_value, 0);
    if (trace_level(proc) >= 2) trace_words(proc);
    set_var(proc, qv_var::verb_position, 1);
    const int32_t player = var(proc, qv_var::player);
    set_var(proc, qv_var::actor, player);
    set_var(proc, qv_var::actor_location, scope_ceiling(proc, player));
    call->direction = false;
    set_var(proc, qv_var::resume_grammar_word, 0);
    return Step::Retry;
}

Step begin_command(qv_process* proc) {
    set_var(proc, qv_var::word_cursor, var(proc, qv_var::verb_position));
    const int32_t verb = qv_fn_NextWordStopped(proc);
    set_var(proc, qv_var::verb_entry, verb);
    if (verb == -1) return error(proc, kErrorStuck);
    if (verb == qv_word::comma) return error(proc, kErrorCommaBegins);
    // AGAIN works only for the player; with no previous command it prints response D and reads
    // afresh, otherwise the previous line is copied over this one and parsed from the start.
    if (is_again(verb)) {
        if (!actor_is_player(proc)) return error(proc, kErrorAgainAddressee);
        if (qv_read_word(proc, qv_addr::previous_command_line, 0) == 0) {
            qv_fn_PARSER_COMMAND_INTERNAL_RM(proc, 'D', 0, 0);
            new_line(proc);
            return Step::Read;
        }
        qv_fn_VM_CopyBuffer(proc, qv_addr::command_line, qv_addr::previous_command_line);
        tokenise_command(proc);
        return Step::Parse;
    }
    // Any other command is copied into the previous line, so a later AGAIN repeats it.
    qv_fn_VM_CopyBuffer(proc, qv_addr::previous_command_line, qv_addr::command_line);
    // A resume after a negative grammar-property answer skips the property this once and goes
    // straight to the verb.
    if (var(proc, qv_var::resume_grammar_word) != 0) {
        set_var(proc, qv_var::resume_grammar_word, 0);
        return Step::VerbTest;
    }
    const int32_t actor = var(proc, qv_var::actor);
    int32_t g = 0;
    if (kActorGrammarProperty != 0) {
        g = qv_fn_RunRoutines(proc, actor, kActorGrammarProperty);
        const int32_t held = prop(proc, actor, kActorGrammarProperty);
        if (trace_level(proc) >= 2 && held != 0 && held != -1) {
            print_raw(proc, " [Grammar property returned ");
            print_number(proc, g);
            print_raw(proc, "]");
            new_line(proc);
        }
    }
    // A negative answer means the same as its absolute value, but it also records verb_position so
    // give_error can retry from there when the actor's own parse fails.
    if (g < 0) {
        set_var(proc, qv_var::resume_grammar_word, var(proc, qv_var::verb_position));
        g = -g;
    }
    // An answer of 1 means the property parsed the whole command: the current action, noun and
    // second noun become the results, with a count of 2 when a second noun is set, else 1 when a
    // noun is, else 0.
    if (g == 1) {
        const int32_t noun = var(proc, qv_var::noun);
        const int32_t second = second_noun(proc);
        set_result(proc, 0, current_action(proc));
        set_result(proc, 1, 0);
        set_result(proc, 2, noun);
        set_result(proc, 3, second);
        if (noun != 0) set_result(proc, 1, 1);
        if (second != 0) set_result(proc, 1, 2);
        return Step::Done;
    }
    // 0 means the ordinary verb word at verb_position is read again.
    if (g == 0) {
        set_var(proc, qv_var::word_cursor, var(proc, qv_var::verb_position));
        set_var(proc, qv_var::verb_entry, qv_fn_NextWord(proc));
        return Step::VerbTest;
    }
    // Any other answer is taken as the verb's dictionary word, and the cursor and verb_position
    // move back one word, so the grammar lines start reading at the word typed where the verb was
    // expected.
    set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
    set_var(proc, qv_var::verb_entry, g);
    set_var(proc, qv_var::verb_position, var(proc, qv_var::verb_position) - 1);
    return Step::VerbTest;
}

Step verb_test(qv_process* proc, parse_call* call) {
    // A word not marked as a verb may still name a direction. The trial runs NounDomain over the
    // compass as the player, with the action and line action set to going, and restores all three
    // afterwards, so a failed trial leaves the parse as it was.
    if (is_verb_word(proc, var(proc, qv_var::verb_entry))) return Step::Addressee;
    set_var(proc, qv_var::indefinite_mode, 0);
    set_var(proc, qv_var::noun_filter_value, 0);
    set_var(proc, qv_var::nouns_parsed, 0);
    set_var(proc, qv_var::word_cursor, var(proc, qv_var::verb_position));
    const int32_t actor = var(proc, qv_var::actor);
    const int32_t action = current_action(proc);
    const int32_t line_action = var(proc, qv_var::line_action);
    set_var(proc, qv_var::actor, player(proc));
    set_var(proc, qv_var::current_action, qv_action::going);
    set_var(proc, qv_var::meta_command, 0);
    set_var(proc, qv_var::line_action, qv_action::going);
    const int32_t l = qv_fn_NounDomain(proc, qv_obj::compass, 0, kTokenNoun, 0);
    set_var(proc, qv_var::actor, actor);
    set_var(proc, qv_var::current_action, action);
    set_var(proc, qv_var::line_action, line_action);
    if (l == kReparse) return Step::Parse;
    // A direction becomes going with that direction as the only value; LookForMore then checks
    // what follows.
    if (l != 0 && is_a(proc, l, qv_class::direction)) {
        set_result(proc, 0, qv_action::going);
        set_result(proc, 1, 1);
        set_result(proc, 2, l);
        call->direction = true;
        return Step::LookForMore;
    }
    return Step::Addressee;
}

Step addressee_test(qv_process* proc) {
    const int32_t player = var(proc, qv_var::player);
    const int32_t count = var(proc, qv_var::word_count);
    // Only the player can address someone, and only in a command of at least two words.
    if (actor(proc) != player || count <= 1) return Step::VerbAccepted;
    bool comma = false;
    // Reads on from the cursor for up to count - 1 words looking for a comma; j is the word after
    // it.
    for (int32_t i = 1; i < count && !comma; ++i) comma = qv_fn_NextWord(proc) == qv_word::comma;
    if (!comma) return Step::VerbAccepted;
    const int32_t j = var(proc, qv_var::word_cursor);
    // The name before the comma is matched from word 1 as a creature, with scope_reason 1 for the
    // duration.
    set_var(proc, qv_var::lookahead_token, kTokenHeld);
    set_var(proc, qv_var::scope_reason, 1);
    set_var(proc, qv_var::word_cursor, 1);
    const int32_t l = qv_fn_NounDomain(proc, player, var(proc, qv_var::actor_location), kTokenCreature, 0);
    set_var(proc, qv_var::scope_reason, 0);
    if (l == kReparse) return Step::Parse;
    const bool verb = is_verb_word(proc, var(proc, qv_var::verb_entry));
    // When nothing is named, a command whose verb_entry is a verb is parsed as an ordinary one,
    // and any other gives kErrorNoOneToTalkTo.
    if (l == 0) return verb ? Step::VerbAccepted : error(proc, kErrorNoOneToTalkTo);
    if (!flag(proc, l, qv_prop::animate) && !flag(proc, l, qv_prop::talk_target)) {
        // noun is set so the message can name the object.
        set_var(proc, qv_var::noun, l);
        return error(proc, kErrorTalkToInanimate);
    }
    // The name must end just before the comma: in "bob, take lamp" the comma is word 2 and j is 3,
    // and matching "bob" leaves the cursor at 2.
    if (var(proc, qv_var::word_cursor) + 1 != j) return verb ? Step::VerbAccepted : error(proc, kErrorAddresseeName);
    if (l != player) qv_fn_PronounNotice(proc, l);
    set_var(proc, qv_var::verb_position, j);
    // Addressing the player is allowed, but AGAIN after the comma is not.
    if (l == player) {
        set_var(proc, qv_var::word_cursor, j);
        if (is_again(qv_fn_NextWord(proc))) return error(proc, kErrorAgainAddressee);
    }
    // The addressee becomes the actor with its own scope ceiling, and BeginCommand reads the verb
    // after the comma.
    set_var(proc, qv_var::actor, l);
    set_var(proc, qv_var::actor_location, scope_ceiling(proc, l));
    if (trace_level(proc) >= 1) {
        print_raw(proc, "[Actor is ");
        print_the(proc, l);
        print_raw(proc, " in ");
        print_short_name(proc, var(proc, qv_var::actor_location));
        print_raw(proc, "]");
        new_line(proc);
    }
    return Step::BeginCommand;
}

// ---- Matching the grammar lines of the verb ----

int32_t line_token(qv_process* proc, int32_t k) { return qv_read_word(proc, qv_addr::line_token_addresses, k); }
// Takes a line index, unlike the address-based token_flags of the token parser; the end marker
// gives 0.
int32_t token_flags(qv_process* proc, int32_t k) {
    const int32_t t = line_token(proc, k);
    return t == kEndOfLine ? 0 : qv_read_byte(proc, t);
}
int32_t preposition_chain(qv_process* proc, int32_t w, int32_t k) { return qv_fn_PrepositionChain(proc, w, k); }
void trace_text(qv_process* proc, int32_t level, const char* text) {
    if (trace_level(proc) < level) return;
    print_raw(proc, text);
    new_line(proc);
}

// Failed moves on to the next line, Reparse restarts from Parse, Matched accepts the line, and
// ErrorNow stops with the error at once.
enum class LineOutcome { Failed, Reparse, Matched, ErrorNow };

// Clears the per-attempt state; match_lines calls it before the look-ahead and again before the
// tokens are parsed, so nothing from the look-ahead carries into the real attempt.
void reset_line(qv_process* proc) {
    set_var(proc, qv_var::inferred_from_token, 0);
    set_var(proc, qv_var::nouns_parsed, 0);
    set_var(proc, qv_var::special_number_count, 0);
    set_var(proc, qv_var::special_word, 0);
    qv_write_word(proc, qv_addr::multiple_object_list, 0, 0);
    set_var(proc, qv_var::error_kind_current, kErrorStuck);
}

// The look-ahead of a line whose first value token is multiexcept or
// multiinside: finds the object named after the prepositions that follow it.
LineOutcome look_ahead(qv_process* proc, bool* multi) {
    // values counts the value tokens read so far; only a multiexcept or multiinside token that is
    // the first value token triggers the look-ahead, and multi records any multi token seen before
    // the loop stops.
    int32_t values = 0;
    for (int32_t k = 0; line_token(proc, k) != kEndOfLine; ++k) {
        set_var(proc, qv_var::scope_token_routine, 0);
        if (line_type(proc, k) != kTypePreposition) ++values;
        if (line_type(proc, k) != kTypeElementary) continue;
        const int32_t data = line_data(proc, k);
        if (data == kTokenMulti) *multi = true;
        if (!((data == kTokenMultiexcept || data == kTokenMultiinside) && values == 1)) continue;
        trace_text(proc, 2, " [Trying look-ahead]");
        ++k;
        // No preposition after it means there is nothing to look ahead to.
        if (line_type(proc, k) != kTypePreposition) return LineOutcome::Matched;
        const int32_t count = var(proc, qv_var::word_count);
        auto cursor = [&]() { return var(proc, qv_var::word_cursor); };
        int32_t w = qv_fn_NextWord(proc);
        bool missing = false;
        // Skips to the first preposition word; running past the last word aborts the look-ahead
        // but still lets the line be tried.
        for (;;) {
            if (cursor() > count) {
                missing = true;
                break;
            }
            if (is_preposition(proc, w)) break;
            w = qv_fn_NextWord(proc);
        }
        if (missing) {
            trace_text(proc, 2, " [Look-ahead aborted: prepositions missing]");
        } else {
            for (;;) {
                // Moves on through later preposition words until one fits the chain at k; if none
                // is left the line cannot match and is dropped without parsing its tokens.
                while (preposition_chain(proc, w, k) == -1) {
                    do w = qv_fn_NextWord(proc);
                    while (cursor() < count && !is_preposition(proc, w));
                    if (!is_preposition(proc, w)) {
                        trace_text(proc, 2, " [Look-ahead aborted: prepositions don't match]");
                        return LineOutcome::Failed;
                    }
                }
                // Steps over the whole alternatives group so k lands on the token after it;
                // consecutive preposition tokens each consume a word.
                if ((token_flags(proc, k) & kAlternativesFollow) != 0) {
                    ++k;
                    while (line_token(proc, k) != kEndOfLine && (token_flags(proc, k) & kAlternativeMember) != 0) ++k;
                } else {
                    ++k;
                }
                if (cursor() <= count) w = qv_fn_NextWord(proc);
                if (line_type(proc, k) != kTypePreposition) break;
            }
        }
        // The cursor steps back to the first word after the prepositions.
        set_var(proc, qv_var::word_cursor, cursor() - 1);
        // A following noun token is matched in trial mode; results slot 2 and nouns_parsed are set
        // to 0 and 1 for the trial and put back afterwards, and a single object found is kept in
        // lookahead_object.
        if (line_type(proc, k) == kTypeElementary && line_data(proc, k) == kTokenNoun) {
            qv_fn_ResetDescriptors(proc);
            if (cursor() <= count) qv_fn_Descriptors(proc);
            const int32_t first = result_word(proc, 2);
            const int32_t parsed = var(proc, qv_var::nouns_parsed);
            set_var(proc, qv_var::nouns_parsed, 1);
            set_result(proc, 2, 0);
            const int32_t l = qv_fn_NounDomain(proc, var(proc, qv_var::actor_location), actor(proc), kTokenNoun, 1);
            set_result(proc, 2, first);
            set_var(proc, qv_var::nouns_parsed, parsed);
            if (trace_level(proc) >= 2) {
                print_raw(proc, " [Advanced to \"noun\" token: ");
                if (l == kReparse) {
                    print_raw(proc, "re-parse request]");
                } else if (l == 1) {
                    print_raw(proc, "but multiple found]");
                } else if (l == 0) {
                    print_raw(proc, "error ");
                    print_number(proc, var(proc, qv_var::error_kind_current));
                    print_raw(proc, "]");
                } else {
                    print_the(proc, l);
                    print_raw(proc, "]");
                }
                new_line(proc);
            }
            if (l == kReparse) return LineOutcome::Reparse;
            if (l >= 2) set_var(proc, qv_var::lookahead_object, l);
        }
        return LineOutcome::Matched;
    }
    return LineOutcome::Matched;
}

// The last token of the line must match the command's last word when it is a
// preposition.
bool final_preposition_fits(qv_process* proc) {
    if (line_token(proc, 0) == kEndOfLine) return true;
    // t walks to the last token and then back over alternative members to the first token of its
    // group, so the chain test covers every alternative.
    int32_t t = 0;
    while (line_token(proc, t + 1) != kEndOfLine) ++t;
    while (t > 0 && (token_flags(proc, t) & kAlternativeMember) != 0) --t;
    if (line_type(proc, t) != kTypePreposition) return true;
    // The command ends at a "then" (a typed full stop reads as one): a later
    // command on the same line does not decide this one's last word.
    int32_t w = -1;
    while (var(proc, qv_var::word_cursor) <= var(proc, qv_var::word_count)) {
        const int32_t next = qv_fn_NextWord(proc);
        if (next == qv_word::then) break;
        w = next;
    }
    if (preposition_chain(proc, w, t) == -1) {
        trace_text(proc, 2, "[line rejected for not ending with correct preposition]");
        return false;
    }
    return true;
}

// Token ti of the line sits at array index ti - 1, while token_values and token_index count from
// 1; lookahead_token holds the token after the current one, which is the end marker for the last.
LineOutcome parse_tokens(qv_process* proc, int32_t j) {
    for (int32_t ti = 1;; ++ti) {
        set_var(proc, qv_var::token_index, ti);
        const int32_t token = line_token(proc, ti - 1);
        qv_write_word(proc, qv_addr::token_values, ti, kNothingRecorded);
        set_var(proc, qv_var::scope_token_routine, 0);
        set_var(proc, qv_var::lookahead_token, line_token(proc, ti));
        if (trace_level(proc) >= 2) {
            print_raw(proc, " [line ");
            print_number(proc, j);
            print_raw(proc, " token ");
            print_number(proc, ti);
            print_raw(proc, " word ");
            print_number(proc, var(proc, qv_var::word_cursor));
            print_raw(proc, " : ");
            qv_fn_DebugToken(proc, token);
            print_raw(proc, "]");
            new_line(proc);
        }
        if (token == kEndOfLine) return LineOutcome::Matched;
        set_var(proc, qv_var::scope_reason, 0);
        qv_fn_AnalyseToken(proc, token);
        const int32_t type = var(proc, qv_var::token_type);
        const int32_t data = var(proc, qv_var::token_data);
        int32_t l = qv_fn_ParseToken(proc, type, data, ti - 1, token);
        while (l >= -256 && l <= -2) l = qv_fn_ParseToken(proc, kTypeElementary, l + 256, 0, 0);
        set_var(proc, qv_var::scope_reason, 0);
        if (l < 0) {
            if (trace_level(proc) >= 3) {
                print_raw(proc, "  [token resulted in failure with error type ");
                print_number(proc, var(proc, qv_var::error_kind_current));
                print_raw(proc, "]");
                new_line(proc);
            }
            return LineOutcome::Failed;
        }
        if (l == kReparse) {
            trace_text(proc, 3, "  [token resulted in re-parse request]");
            return LineOutcome::Reparse;
        }
        // A value token that gave no value lowers the line's value count; a topic token is the
        // exception.
        if (l == 0) {
            const bool topic = type == kTypeElementary && data == kTokenTopic;
            if (type != kTypePreposition && !topic)
                set_var(proc, qv_var::line_value_tokens, var(proc, qv_var::line_value_tokens) - 1);
        } else {
            int32_t v = l;
            // A result of 1 is a number: the first goes to special_number_1, and each later one to
            // special_number_2.
            if (l == 1) {
                v = 1;
                const int32_t number = var(proc, qv_var::number_understood);
                if (var(proc, qv_var::special_number_count) == 0)
                    set_var(proc, qv_var::special_number_1, number);
                else
                    set_var(proc, qv_var::special_number_2, number);
                set_var(proc, qv_var::special_number_count, var(proc, qv_var::special_number_count) + 1);
            } else if (l == 2) {
                // A list is recorded as 0 in the results, its objects stay in the multiple-object
                // list, and end_of_line tests for this 0.
                v = 0;
            }
            const int32_t parsed = var(proc, qv_var::nouns_parsed);
            // Values fill results slots 2 and 3 in order as nouns_parsed grows.
            set_result(proc, parsed + 2, v);
            set_var(proc, qv_var::nouns_parsed, parsed + 1);
            qv_write_word(proc, qv_addr::token_values, ti, v);
        }
        trace_text(proc, 3, "  [token resulted in success]");
    }
}

// The checks after the last token: words left over, the multiple-object list and
// the two values. Failed and ErrorNow leave the kind in error_kind_current.
LineOutcome end_of_line(qv_process* proc) {
    // Leftover words pass only when the next one is "then" or a comma: the line goes on to its
    // other checks and the rest is held back from the separator's own position. Any other word
    // fails with kErrorUpTo after the token values are saved for its message.
    if (var(proc, qv_var::word_cursor) <= var(proc, qv_var::word_count)) {
        const int32_t w = qv_fn_NextWord(proc);
        if (is_separator(w)) {
            set_var(proc, qv_var::held_back, 1);
            set_var(proc, qv_var::held_back_word, var(proc, qv_var::word_cursor) - 1);
        } else {
            for (int32_t i = 0; i < kTokenValueWords; ++i)
                qv_write_word(proc, qv_addr::saved_token_values, i, qv_read_word(proc, qv_addr::token_values, i));
            set_var(proc, qv_var::saved_token_index, var(proc, qv_var::token_index));
            set_var(proc, qv_var::error_kind_current, kErrorUpTo);
            return LineOutcome::Failed;
        }
    }
    const int32_t parsed = var(proc, qv_var::nouns_parsed);
    const int32_t line_action = var(proc, qv_var::line_action);
    // A list as the first value is revised against the second value; a nonzero answer from
    // ReviseMulti is the error kind.
    if (parsed >= 1 && result_word(proc, 2) == 0) {
        const int32_t r = qv_fn_ReviseMulti(proc, result_word(proc, 3));
        if (r != 0) {
            set_var(proc, qv_var::error_kind_current, r);
            set_result(proc, 0, line_action);
            return LineOutcome::Failed;
        }
    }
    if (parsed >= 2) {
        const int32_t first = result_word(proc, 2);
        const int32_t second = result_word(proc, 3);
        // With a list as the second value the revision uses the first. With two single objects,
        // multiexcept naming the same one twice, or multiinside naming two objects neither of
        // which is the other's parent, ends the parse with kErrorNothingToDo.
        if (second == 0) {
            const int32_t r = qv_fn_ReviseMulti(proc, first);
            if (r != 0) {
                set_var(proc, qv_var::error_kind_current, r);
                return LineOutcome::Failed;
            }
        } else if (first != 0) {
            const int32_t kind = var(proc, qv_var::multiple_token_kind);
            const bool same = kind == kTokenMultiexcept && first == second;
            const bool apart =
                kind == kTokenMultiinside && qv_parent(proc, first) != second && qv_parent(proc, second) != first;
            if (same || apart) {
                set_result(proc, 0, line_action);
                set_var(proc, qv_var::error_kind_current, kErrorNothingToDo);
                return LineOutcome::ErrorNow;
            }
        }
    }
    // all_rule_state 2 with the actor as the first value also ends with kErrorNothingToDo.
    if (var(proc, qv_var::all_rule_state) == 2 && result_word(proc, 2) == actor(proc)) {
        set_var(proc, qv_var::error_kind_current, kErrorNothingToDo);
        return LineOutcome::ErrorNow;
    }
    return LineOutcome::Matched;
}

void accept_line(qv_process* proc) {
    trace_text(proc, 1, "[Line successfully parsed]");
    set_var(proc, qv_var::oops_word, 0);
    const int32_t inferred = var(proc, qv_var::inferred_from_token);
    // An inferred token prints the completed command and clears the paragraph state.
    if (inferred != 0) {
        qv_fn_PrintInferredCommand(proc, inferred);
        set_var(proc, qv_var::paragraph_printed, 0);
        set_var(proc, qv_var::paragraph_flags, 0);
    }
    const int32_t parsed = var(proc, qv_var::nouns_parsed);
    set_result(proc, 0, var(proc, qv_var::line_action));
    set_result(proc, 1, parsed);
    // A reversed line swaps the two values, and also the two numbers when both were read.
    if (var(proc, qv_var::line_reversed) != 0 && parsed == 2) {
        const int32_t first = result_word(proc, 2);
        set_result(proc, 2, result_word(proc, 3));
        set_result(proc, 3, first);
        if (var(proc, qv_var::special_number_count) == 2) {
            const int32_t n1 = var(proc, qv_var::special_number_1);
            set_var(proc, qv_var::special_number_1, var(proc, qv_var::special_number_2));
            set_var(proc, qv_var::special_number_2, n1);
        }
    }
    const int32_t first = result_word(proc, 2);
    // First values below 2, which mark a list or a number, are not noticed as pronouns, and
    // neither is the player.
    if (parsed > 0 && first >= 2 && first != player(proc)) qv_fn_PronounNotice(proc, first);
}

Step match_lines(qv_process* proc, int32_t grammar, int32_t lines) {
    // Byte 0 of the grammar holds the line count, so the first line starts at grammar + 1; each
    // unpacking gives the next line's address, so the walk advances past failed lines too.
    int32_t address = grammar + 1;
    const int32_t after_verb = var(proc, qv_var::verb_position) + 1;
    for (int32_t j = 0; j < lines; ++j) {
        const int32_t next = qv_fn_UnpackGrammarLine(proc, address);
        address = next;
        if (trace_level(proc) >= 1) {
            if (trace_level(proc) >= 2) new_line(proc);
            print_raw(proc, "[line ");
            print_number(proc, j);
            qv_fn_DebugGrammarLine(proc, 0);
            print_raw(proc, "]");
            new_line(proc);
        }
        reset_line(proc);
        set_var(proc, qv_var::multiple_token_kind, 0);
        set_var(proc, qv_var::lookahead_object, -1);
        set_var(proc, qv_var::indefinite_mode, 0);
        set_var(proc, qv_var::token_index, 0);
        set_var(proc, qv_var::word_cursor, after_verb);
        bool multi = false;
        LineOutcome outcome = look_ahead(proc, &multi);
        if (outcome == LineOutcome::Reparse) return Step::Parse;
        if (outcome == LineOutcome::Matched) {
            // take_all needs a multi token, exactly one value token and line action 2.
            const bool take_all =
                multi && var(proc, qv_var::line_value_tokens) == 1 && var(proc, qv_var::line_action) == 2;
            set_var(proc, qv_var::all_rule_state, take_all ? 1 : 0);
            reset_line(proc);
            set_var(proc, qv_var::token_index, 1);
            // final_preposition_fits reads words to the end, so the cursor and token index are
            // reset around it.
            set_var(proc, qv_var::word_cursor, after_verb);
            const bool fits = final_preposition_fits(proc);
            set_var(proc, qv_var::word_cursor, after_verb);
            set_var(proc, qv_var::token_index, 1);
            outcome = fits ? parse_tokens(proc, j) : LineOutcome::Failed;
            if (outcome == LineOutcome::Reparse) return Step::Parse;
            if (outcome == LineOutcome::Matched) outcome = end_of_line(proc);
            if (outcome == LineOutcome::ErrorNow) return error(proc, kErrorNothingToDo);
            if (outcome == LineOutcome::Matched) {
                accept_line(proc);
                // With words held back, the cursor returns to the separator, and LookForMore reads
                // it and moves held_back_word past it.
                if (var(proc, qv_var::held_back) == 0) return Step::Done;
                set_var(proc, qv_var::word_cursor, var(proc, qv_var::held_back_word));
                return Step::LookForMore;
            }
        }
        // After a failed line, error_kind_best keeps the highest kind seen; error_kind_next_best
        // does the same but ignores kErrorAskScope, so it can stand in when a scope routine
        // declines to print.
        const int32_t k = var(proc, qv_var::error_kind_current);
        if (k > var(proc, qv_var::error_kind_best)) set_var(proc, qv_var::error_kind_best, k);
        if (k != kErrorAskScope) {
            if (k > var(proc, qv_var::error_kind_next_best)) set_var(proc, qv_var::error_kind_next_best, k);
            // In all_rule_state 2, a kErrorNothingToDo ends the search without trying the
            // remaining lines.
            if (var(proc, qv_var::all_rule_state) == 2 && k == kErrorNothingToDo) break;
        }
    }
    return Step::GiveError;
}

Step verb_accepted(qv_process* proc) {
    const int32_t verb = var(proc, qv_var::verb_entry);
    // A zero entry, or one without the verb flag, is not a verb; meta verbs are refused to anyone
    // but the player.
    if (verb == 0) return error(proc, kErrorNotAVerb);
    const int32_t flags = dict_flags(proc, verb);
    if ((flags & kFlagVerb) == 0) {
        set_var(proc, qv_var::verb_entry, 0);
        return error(proc, kErrorNotAVerb);
    }
    const bool meta = (flags & kFlagMeta) != 0;
    set_var(proc, qv_var::meta_command, meta ? 1 : 0);
    if (meta && !actor_is_player(proc)) {
        set_var(proc, qv_var::meta_command, 0);
        return error(proc, kErrorNotAVerb);
    }
    const int32_t grammar = qv_fn_VM_CommandTableAddress(proc, qv_fn_DictionaryWordToVerbNum(proc, verb));
    const int32_t lines = qv_read_byte(proc, grammar);
    set_var(proc, qv_var::error_pronoun_word, -1);
    set_var(proc, qv_var::error_pronoun_object, -1);
    if (trace_level(proc) >= 1) {
        print_raw(proc, "[Parsing for the verb '");
        qv_print_dword(proc, verb);
        print_raw(proc, "' (");
        print_number(proc, lines);
        print_raw(proc, " lines)]");
        new_line(proc);
    }
    // Both error kinds restart at kErrorStuck, so the highest kind from this verb's lines is the
    // one given.
    set_var(proc, qv_var::multiple_object_action, 0);
    set_var(proc, qv_var::error_kind_best, kErrorStuck);
    set_var(proc, qv_var::error_kind_next_best, kErrorStuck);
    if (lines == 0) return error(proc, kErrorStuck);
    return match_lines(proc, grammar, lines);
}

Step look_for_more(qv_process* proc) {
    // With all words used the command ends; otherwise only "then" or a comma may follow, and any
    // words after it are held back, from the following word, for the next parse.
    if (var(proc, qv_var::word_cursor) > var(proc, qv_var::word_count)) return Step::Done;
    const int32_t w = qv_fn_NextWord(proc);
    if (!is_separator(w)) return error(proc, kErrorUpTo);
    const int32_t cursor = var(proc, qv_var::word_cursor);
    if (cursor > var(proc, qv_var::word_count)) {
        set_var(proc, qv_var::held_back, 0);
    } else {
        set_var(proc, qv_var::held_back, 1);
        set_var(proc, qv_var::held_back_word, cursor);
    }
    return Step::Done;
}

// ---- Giving the error ----

void nothing_to_do(qv_process* proc) {
    auto error_line = [&](int32_t letter, int32_t noun) {
        qv_fn_PARSER_N_ERROR_INTERNAL_RM(proc, letter, noun, 0);
        new_line(proc);
    };
    const int32_t second = result_word(proc, 3);
    // For removing_from with an object as the second value, the message depends on that object: C
    // when it is animate, D when it is neither container nor supporter, E for a closed container,
    // F when it is empty; otherwise the action becomes mistake.
    if (result_word(proc, 0) == qv_action::removing_from && qv_metaclass(proc, second) == qv_obj::metaclass_object) {
        set_var(proc, qv_var::noun, second);
        if (flag(proc, second, qv_prop::animate))
            error_line('C', second);
        else if (!flag(proc, second, qv_prop::container) && !flag(proc, second, qv_prop::supporter))
            error_line('D', second);
        else if (flag(proc, second, qv_prop::container) && !flag(proc, second, qv_prop::open))
            error_line('E', second);
        else if (qv_child(proc, second) == 0)
            error_line('F', second);
        else
            set_result(proc, 0, qv_action::mistake);
    }
    // Once the action has become mistake this test passes too, so A or B is still printed: A when
    // objects_wanted equals kMostObjects, B otherwise.
    if (result_word(proc, 0) != qv_action::removing_from)
        error_line(var(proc, qv_var::objects_wanted) == kMostObjects ? 'A' : 'B', noun(proc));
}

void error_response(qv_process* proc, int32_t letter, int32_t value) {
    qv_fn_PARSER_ERROR_INTERNAL_RM(proc, letter, value, 0);
    new_line(proc);
}

// Prints the message of the current kind; returns false when a scope routine
// declined to print its own (the next-best kind is then given).
bool print_error(qv_process* proc, const parse_call& call) {
    const int32_t kind = var(proc, qv_var::error_kind_current);
    const int32_t noun = var(proc, qv_var::noun);
    switch (kind) {
        // Kinds 5 and 7 also restore oops_word from saved_oops_word, and kind 1 points it at word
        // 1.
        case 1:
            error_response(proc, 'A', noun);
            set_var(proc, qv_var::oops_word, 1);
            break;
        case 2:
            // Kind 2 restores the token values saved by end_of_line so PrintCommand can show the
            // part understood; a direction command names the direction instead.
            for (int32_t i = 0; i < kTokenValueWords; ++i)
                qv_write_word(proc, qv_addr::token_values, i, qv_read_word(proc, qv_addr::saved_token_values, i));
            set_var(proc, qv_var::token_index, var(proc, qv_var::saved_token_index));
            if (call.direction) {
                qv_fn_PARSER_ERROR_INTERNAL_RM(proc, 'C', noun, 0);
                print_short_name(proc, result_word(proc, 2));
            } else {
                qv_fn_PARSER_ERROR_INTERNAL_RM(proc, 'B', noun, 0);
                qv_fn_PrintCommand(proc, 0);
            }
            qv_print_char(proc, '.');
            new_line(proc);
            break;
        case 3: error_response(proc, 'D', noun); break;
        case 4: error_response(proc, 'M', noun); break;
        case 5:
            error_response(proc, 'E', noun);
            set_var(proc, qv_var::oops_word, var(proc, qv_var::saved_oops_word));
            break;
        case 6: error_response(proc, 'F', noun); break;
        case 7:
            error_response(proc, 'G', noun);
            set_var(proc, qv_var::oops_word, var(proc, qv_var::saved_oops_word));
            break;
        case 8: error_response(proc, 'H', noun); break;
        case 9: error_response(proc, 'I', noun); break;
        case 10: error_response(proc, 'J', noun); break;
        case 11: error_response(proc, 'L', noun); break;
        case 12: error_response(proc, 'N', noun); break;
        case 13: error_response(proc, 'O', noun); break;
        case 14: {
            // Kind 14 names the pronoun's object when there is one, and otherwise uses response J.
            const int32_t object = var(proc, qv_var::error_pronoun_object);
            if (object == -1)
                error_response(proc, 'J', noun);
            else
                error_response(proc, 'K', object);
            break;
        }
        case 15: error_response(proc, 'P', noun); break;
        case 16: error_response(proc, 'Q', var(proc, qv_var::objects_found)); break;
        case 17: nothing_to_do(proc); break;
        case 18:
            // Kind 18 runs the scope error routine at stage 3; an answer of -1 means it printed
            // nothing, and false sends give_error on to the next-best kind.
            set_var(proc, qv_var::scope_pass, 3);
            if (qv_call_0(proc, var(proc, qv_var::scope_error_routine)) == -1) return false;
            break;
        case 19: error_response(proc, 'R', noun); break;
        case 21: error_response(proc, 'S', noun); break;
        case 22: error_response(proc, 'T', noun); break;
        case 23: error_response(proc, 'U', noun); break;
        case 24: error_response(proc, 'V', noun); break;
        case 25: error_response(proc, 'W', noun); break;
        // Kinds without a case, such as 20, print nothing here.
        default: break;
    }
    return true;
}

Step give_error(qv_process* proc, const parse_call& call) {
    for (;;) {
        // Loops only when a scope routine declines to print; each pass starts from
        // error_kind_best.
        set_var(proc, qv_var::error_kind_current, var(proc, qv_var::error_kind_best));
        const int32_t player = var(proc, qv_var::player);
        // A failed command to another actor is retried from the resume word if one was recorded;
        // otherwise it becomes the player answering that actor, with the words after the first
        // comma as the topic. In "bob, xyzzy" the scan stops after word 2, so the topic starts at
        // word 3 and counts 3 - 3 + 1 = 1 word.
        if (actor(proc) != player) {
            const int32_t resume = var(proc, qv_var::resume_grammar_word);
            if (resume != 0) {
                set_var(proc, qv_var::verb_position, resume);
                return Step::Retry;
            }
            set_var(proc, qv_var::word_cursor, 1);
            while (var(proc, qv_var::word_cursor) <= var(proc, qv_var::word_count))
                if (qv_fn_NextWord(proc) == qv_word::comma) break;
            set_result(proc, 0, qv_action::answering_that);
            set_result(proc, 1, 2);
            set_result(proc, 2, actor(proc));
            set_result(proc, 3, 1);
            set_var(proc, qv_var::special_number_1, var(proc, qv_var::special_word));
            set_var(proc, qv_var::actor, player);
            const int32_t cursor = var(proc, qv_var::word_cursor);
            set_var(proc, qv_var::topic_start_word, cursor);
            set_var(proc, qv_var::topic_word_count, var(proc, qv_var::word_count) - cursor + 1);
            return Step::Done;
        }
        int32_t kind = var(proc, qv_var::error_kind_current);
        const int32_t metaclass = qv_metaclass(proc, kind);
        // An error kind that is a routine or a string is printed as a paragraph, and then a new
        // command is read.
        if (metaclass == qv_obj::metaclass_routine || metaclass == qv_obj::metaclass_string) {
            qv_fn_PrintSingleParagraph(proc, kind);
            set_var(proc, qv_var::error_pronoun_word, var(proc, qv_var::last_pronoun_word));
            set_var(proc, qv_var::error_pronoun_object, var(proc, qv_var::last_pronoun_object));
            return Step::Read;
        }
        if (var(proc, qv_var::verb_position) == 0 && kind == 5) {
            kind = 12;
            set_var(proc, qv_var::error_kind_current, kind);
        }
        set_var(proc, qv_var::command_snippet, 100 + words_typed(proc));
        qv_fn_BeginActivity(proc, qv_activity::printing_a_parser_error, 0);
        // The standard message prints only when the for-rules give 0; the activity is ended before
        // falling back, so each pass begins and ends it once.
        if (qv_fn_ForActivity(proc, qv_activity::printing_a_parser_error, 0) == 0) {
            set_var(proc, qv_var::error_pronoun_word, var(proc, qv_var::last_pronoun_word));
            set_var(proc, qv_var::error_pronoun_object, var(proc, qv_var::last_pronoun_object));
            if (!print_error(proc, call)) {
                set_var(proc, qv_var::error_kind_best, var(proc, qv_var::error_kind_next_best));
                qv_fn_EndActivity(proc, qv_activity::printing_a_parser_error, 0);
                continue;
            }
        }
        set_var(proc, qv_var::paragraph_printed, 1);
        qv_fn_EndActivity(proc, qv_activity::printing_a_parser_error, 0);
        return Step::Read;
    }
}

}  // namespace

int32_t qv_ifn_Parser__parse(qv_process* proc) {
    const qv_flag_guard resumable(proc->parser_question_resumable);
    set_var(proc, qv_var::choose_objects_mode, 0);
    for (int32_t i = 0; i < 4; ++i) set_result(proc, i, 0);
    set_var(proc, qv_var::meta_command, 0);
    parse_call call;
    // A command held back from the previous call is parsed before anything new is read.
    Step step = var(proc, qv_var::held_back) != 0 ? Step::HeldBack : Step::Read;
    for (;;) {
        try {
            switch (step) {
                case Step::Read: step = read_command(proc); break;
                case Step::Keyboard: step = keyboard_command(proc); break;
                case Step::EndReading: step = end_reading(proc); break;
                case Step::HeldBack: step = held_back_command(proc); break;
                case Step::Parse: step = parse_line(proc, &call); break;
                case Step::Retry:
                    set_var(proc, qv_var::scope_token_routine, 0);
                    set_var(proc, qv_var::line_action, -1);
                    step = Step::BeginCommand;
                    break;
                case Step::BeginCommand: step = begin_command(proc); break;
                case Step::VerbTest: step = verb_test(proc, &call); break;
                case Step::Addressee: step = addressee_test(proc); break;
                case Step::VerbAccepted: step = verb_accepted(proc); break;
                case Step::LookForMore: step = look_for_more(proc); break;
                case Step::GiveError: step = give_error(proc, call); break;
                case Step::Done: return 1;
            }
        } catch (const undone_at_question&) {
            // The restored state is the keyboard's reading of a fresh command, inside the
            // reading a command activity: that reading goes on, and ends the activity.
            step = Step::Keyboard;
        }
    }
}

int32_t qv_ifn_PARSE_COMMAND_R(qv_process* proc) {
    // Does nothing unless an action is pending; the results of the parse are then adjusted by
    // TreatParserResults.
    if (var(proc, qv_var::action_pending) == 0) return 0;
    set_var(proc, qv_var::before_first_command, 0);
    qv_fn_Parser__parse(proc);
    qv_fn_TreatParserResults(proc);
    return 0;
}

int32_t qv_ifn_TreatParserResults(qv_process* proc) {
    // A mistake is treated as a meta command.
    if (result_word(proc, 0) == qv_action::mistake) set_var(proc, qv_var::meta_command, 1);
    const int32_t player = var(proc, qv_var::player);
    const int32_t actor = var(proc, qv_var::actor);
    // "X, tell me about ..." becomes the player asking X: the action turns into asking_about, with
    // the actor as the first value and the player as the actor, and the second value is kept.
    if (result_word(proc, 0) == qv_action::telling_about && result_word(proc, 2) == player && actor != player) {
        set_result(proc, 0, qv_action::asking_about);
        set_result(proc, 2, actor);
        set_var(proc, qv_var::actor, player);
    }
    return 1;
}
