// The noun domain: the words at the cursor become an object, a multiple-object
// list, or a question to the player whose answer rewrites the command.
#include <initializer_list>
#include <string>

#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// The reply line is copied whole onto the command line, 4 count bytes plus 256 characters, so the
// answer's length is copied along with its text.
constexpr int32_t kLineCopyBytes = 260;
// Marks a token_values slot with nothing recorded (the same value as kNothingRecorded);
// what_do_you_want skips such slots when it glues earlier tokens into the command.
constexpr int32_t kPatternNull = 0xFFFF;

// Bit i of descriptor_bits prints entry i, from kOtherBit (1) to kUnlitBit (32); bits 10 (2 + 8)
// print "my plural ".
const char* const kDescriptorBitNames[6] = {"other ", "my ", "that ", "plural ", "lit ", "unlit "};

bool is_connective_or_then(qv_process* proc, int32_t w) {
    if (w == qv_word::comma || w == qv_word::then) return true;
    // Without this guard, a w of -2 would equal dict_word's -2 for any of the three texts that the
    // dictionary lacks.
    if (w <= 0) return false;
    for (const char* t : {"and", "but", "except"})
        if (w == dict_word(proc, t)) return true;
    return false;
}

// The characters of a line array.
std::string line_text(qv_process* proc, int32_t line) {
    int32_t n = qv_read_word(proc, line, 0);
    // The count is clamped to 0 to 256 so that a bad count word cannot read outside the line
    // buffer.
    if (n < 0) n = 0;
    if (n > kLineCharacters) n = kLineCharacters;
    std::string s;
    for (int32_t i = 0; i < n; ++i) s.push_back(static_cast<char>(qv_read_byte(proc, line + 4 + i)));
    return s;
}

void set_line_text(qv_process* proc, int32_t line, std::string s) {
    // Overlong text is cut to 256 characters; the count word is written after the characters, and
    // the parameter is a copy, so the caller's string is left unchanged.
    if (s.size() > size_t(kLineCharacters)) s.resize(kLineCharacters);
    for (size_t i = 0; i < s.size(); ++i)
        qv_write_byte(proc, line + 4 + static_cast<int32_t>(i), static_cast<unsigned char>(s[i]));
    qv_write_word(proc, line, 0, static_cast<int32_t>(s.size()));
}

// Its result is used by the callers as the number of words in the answer.
int32_t read_reply(qv_process* proc) { return qv_fn_Keyboard(proc, qv_addr::reply_line, qv_addr::reply_words); }

int32_t reply_word(qv_process* proc, int32_t n) { return qv_fn_WordFrom(proc, n, qv_addr::reply_words); }

// A comma anywhere in the answer, or a first word that is a verb and cannot be a
// name: the answer is a new command.
bool answer_is_new_command(qv_process* proc, int32_t words) {
    // Any comma in the answer, in any position, is enough to treat it as a new command.
    for (int32_t j = 1; j <= words; ++j)
        if (reply_word(proc, j) == qv_word::comma) return true;
    const int32_t first = reply_word(proc, 1);
    return first > 0 && (word_flags(proc, first) & kFlagVerb) != 0 && qv_fn_LanguageVerbMayBeName(proc, first) == 0;
}

// After the command line has changed, the word count, cursor (back to word 1), snippet (100 plus
// the count, so 105 for five words) and actor location are set again, and the after rules of
// reading a command are followed; the kReparse result makes the caller parse the whole line from
// the beginning.
int32_t rebuild(qv_process* proc) {
    const int32_t words = qv_read_word(proc, qv_addr::command_words, 0);
    set_var(proc, qv_var::word_count, words);
    set_var(proc, qv_var::word_cursor, 1);
    set_var(proc, qv_var::command_snippet, 100 + words);
    set_var(proc, qv_var::actor_location, qv_fn_ScopeCeiling(proc, player(proc)));
    const int32_t rulebook = qv_read_word(proc, qv_addr::activity_after_rulebooks, qv_activity::reading_a_command);
    follow(proc, rulebook, 0, 0);
    return kReparse;
}

int32_t new_command(qv_process* proc) {
    // The copy includes the count word, so the answer replaces the old command outright.
    for (int32_t i = 0; i < kLineCopyBytes; ++i)
        qv_write_byte(proc, qv_addr::command_line + i, qv_read_byte(proc, qv_addr::reply_line + i));
    return rebuild(proc);
}

void trace_descriptors(qv_process* proc) {
    if (var(proc, qv_var::indefinite_mode) == 0) {
        print_raw(proc, "seeking definite object");
        new_line(proc);
        return;
    }
    print_raw(proc, "seeking indefinite object: ");
    const int32_t bits = var(proc, qv_var::descriptor_bits);
    for (int32_t i = 0; i < 6; ++i)
        if (bits & (1 << i)) print_raw(proc, kDescriptorBitNames[i]);
    const int32_t owner = var(proc, qv_var::descriptor_owner);
    if (owner != 0) {
        print_raw(proc, "owner:");
        print_short_name(proc, owner);
    }
    new_line(proc);
    print_raw(proc, "   number wanted: ");
    const int32_t wanted = var(proc, qv_var::descriptor_count);
    if (wanted == kAllWanted)
        print_raw(proc, "all");
    else
        print_number(proc, wanted);
    new_line(proc);
    print_raw(proc, "   most likely GNAs of names: ");
    print_number(proc, var(proc, qv_var::descriptor_gna_mask));
    new_line(proc);
}

// The entry that represents group `group`, searching on from `marker`.
int32_t group_entry(qv_process* proc, int32_t group, int32_t marker) {
    const int32_t count = var(proc, qv_var::match_count);
    while (marker < count && match_class(proc, marker) != group && match_class(proc, marker) != -group) ++marker;
    return marker;
}

// The default question is printed only when the activity's for rules return 0; the first pass
// picks response A when every group's first entry is animate and B otherwise.
void ask_which(qv_process* proc) {
    qv_fn_BeginActivity(proc, qv_activity::asking_which_do_you_mean, 0);
    if (qv_fn_ForActivity(proc, qv_activity::asking_which_do_you_mean, 0) == 0) {
        const int32_t groups = var(proc, qv_var::match_class_count);
        const int32_t count = var(proc, qv_var::match_count);
        bool all_animate = true;
        int32_t marker = 0;
        for (int32_t i = 1; i <= groups; ++i) {
            marker = group_entry(proc, i, marker);
            // A group with no entry found is skipped and does not affect the animate test.
            if (marker < count && !flag(proc, match_object(proc, marker), qv_prop::animate)) all_animate = false;
        }
        qv_fn_PARSER_CLARIF_INTERNAL_RM(proc, all_animate ? 'A' : 'B', 0, 0);
        marker = 0;
        for (int32_t i = 1; i <= groups; ++i) {
            marker = group_entry(proc, i, marker);
            if (marker < count) {
                const int32_t o = match_object(proc, marker);
                // The sign of the class picks the article: a positive class is named with "the", a
                // negative one with "a".
                if (match_class(proc, marker) > 0)
                    print_the(proc, o);
                else
                    print_a(proc, o);
            }
            // For three groups: ", " after the first, response H after the second, nothing after
            // the last, then "?".
            if (i < groups - 1) print_raw(proc, ", ");
            if (i == groups - 1) qv_fn_PARSER_CLARIF_INTERNAL_RM(proc, 'H', 0, 0);
        }
        print_raw(proc, "?");
        new_line(proc);
    }
    qv_fn_EndActivity(proc, qv_activity::asking_which_do_you_mean, 0);
}

// Which do you mean: the answer names the object more closely, is "all", or is a
// new command.
int32_t which_do_you_mean(qv_process* proc, int32_t context) {
    ask_which(proc);
    int32_t words = read_reply(proc);
    // "All" in a multi context appends every match after the list's current entries, up to 99
    // entries; a list already holding 2 with 3 matches ends with count 5.
    if (multi_context(context) && is_all_word(proc, reply_word(proc, 1))) {
        int32_t n = multi_count(proc);
        const int32_t count = var(proc, qv_var::match_count);
        for (int32_t i = 0; i < count && n < kMultiListCapacity; ++i)
            qv_write_word(proc, qv_addr::multiple_object_list, ++n, match_object(proc, i));
        qv_write_word(proc, qv_addr::multiple_object_list, 0, n);
        return 1;
    }
    if (!multi_context(context)) {
        // Outside a multi context "all" is refused: response C is printed and the answer is read
        // again until its first word is not an all-word.
        while (is_all_word(proc, reply_word(proc, 1))) {
            qv_fn_PARSER_CLARIF_INTERNAL_RM(proc, 'C', 0, 0);
            new_line(proc);
            words = read_reply(proc);
        }
    }
    if (answer_is_new_command(proc, words)) return new_command(proc);
    // The answer goes in front of the noun phrase, with a space after it.
    const int32_t start = var(proc, qv_var::match_start);
    // The start-offset field of the phrase's first word, less the four count bytes, is used as the
    // character position where the answer is inserted.
    const int32_t offset = qv_read_word(proc, qv_addr::command_words, 3 * start) - 4;
    std::string command = line_text(proc, qv_addr::command_line);
    // The position is clamped to the text; for "take box" with "box" at 5, the answer "red" gives
    // "take red box".
    const size_t at = offset < 0 ? 0 : (size_t(offset) > command.size() ? command.size() : size_t(offset));
    command.insert(at, line_text(proc, qv_addr::reply_line) + " ");
    set_line_text(proc, qv_addr::command_line, command);
    return rebuild(proc);
}

// What do you want: nothing was typed for this noun.
int32_t what_do_you_want(qv_process* proc, int32_t context) {
    // Response D ("Whom do you want") is used for a creature token and E ("What") for any other.
    qv_fn_PARSER_CLARIF_INTERNAL_RM(proc, context == kTokenCreature ? 'D' : 'E', actor(proc), 0);
    new_line(proc);
    const int32_t words = read_reply(proc);
    if (answer_is_new_command(proc, words)) return new_command(proc);
    std::string command = line_text(proc, qv_addr::command_line);
    // NounDomain sets inferred_from_token to the first token it filled by choice; the tokens from
    // there up to token_index - 1 are written back as words so that the rebuilt command keeps them
    // ahead of the answer.
    const int32_t from = var(proc, qv_var::inferred_from_token);
    if (from != 0) {
        for (int32_t j = from; j < var(proc, qv_var::token_index); ++j) {
            const int32_t entry = qv_read_word(proc, qv_addr::token_values, j);
            if (entry == kPatternNull) continue;
            // A space goes in before each glued token only while the line has room.
            if (command.size() < size_t(kLineCharacters)) command.push_back(' ');
            if (tracing(proc, 5)) {
                print_raw(proc, "[Gluing in inference with pattern code ");
                print_number(proc, entry);
                print_raw(proc, "]");
                new_line(proc);
            }
            int32_t word = 0;
            // Values below 2 or at least kReparse are preposition codes, whose word is the value
            // less kReparse; values in between are objects.
            if (entry < 2 || entry > kReparse - 1) {
                // A preposition; the codes 0 and 1 stand for no word.
                if (entry >= kReparse) word = entry - kReparse;
                if (word > 0 && tracing(proc, 5)) {
                    print_raw(proc, "[Using preposition '");
                    qv_print_dword(proc, word);
                    print_raw(proc, "']");
                    new_line(proc);
                }
            } else {
                qv_fn_PronounNotice(proc, entry);
                // The table has four rows of three words: the object is compared at word 3 + 3 *
                // row and the word is taken from 1 + 3 * row; the first row that matches is used,
                // and with no match only the space is glued.
                for (int32_t row = 0; row < kPronounRows; ++row) {
                    if (qv_read_word(proc, qv_addr::pronoun_table, 3 + 3 * row) == entry) {
                        word = qv_read_word(proc, qv_addr::pronoun_table, 1 + 3 * row);
                        break;
                    }
                }
                if (word > 0 && tracing(proc, 5)) {
                    print_raw(proc, "[Using pronoun '");
                    qv_print_dword(proc, word);
                    print_raw(proc, "']");
                    new_line(proc);
                }
            }
            if (word > 0) {
                // The line is written out so that the word can be printed straight after its last
                // character, up to the room left; the count grows by at most that room, and the
                // text is then read back.
                set_line_text(proc, qv_addr::command_line, command);
                const int32_t length = static_cast<int32_t>(command.size());
                const int32_t room = kLineCharacters - length;
                if (room > 0) {
                    const int32_t k =
                        qv_call_3(proc, qv_id_Glulx_PrintAnyToArray, qv_addr::command_line + 4 + length, room, word);
                    qv_write_word(proc, qv_addr::command_line, 0, length + (k < room ? k : room));
                }
                command = line_text(proc, qv_addr::command_line);
            }
        }
    }
    // A space and then the answer go at the end; set_line_text cuts the whole line to 256
    // characters.
    if (command.size() < size_t(kLineCharacters)) command.push_back(' ');
    command += line_text(proc, qv_addr::reply_line);
    set_line_text(proc, qv_addr::command_line, command);
    return rebuild(proc);
}

}  // namespace

// Returns 0 when nothing fits or the grammar line should fail, the chosen object, 1 from
// Adjudicate or a multiple answer, or kReparse after the command line has been rewritten.
int32_t qv_ifn_NounDomain(qv_process* proc, int32_t domain1, int32_t domain2, int32_t context, int32_t dont_ask) {
    if (tracing(proc, 4)) {
        print_raw(proc, "   [NounDomain called at word ");
        print_number(proc, var(proc, qv_var::word_cursor));
        print_raw(proc, " (domain1 ");
        print_short_name(proc, domain1);
        print_raw(proc, ", domain2 ");
        print_short_name(proc, domain2);
        print_raw(proc, ")");
        new_line(proc);
        print_raw(proc, "   ");
        trace_descriptors(proc);
    }
    // The match list is emptied and the phrase start is recorded before SearchScope fills the list
    // and sets match_length.
    set_var(proc, qv_var::match_length, 0);
    set_var(proc, qv_var::match_count, 0);
    set_var(proc, qv_var::match_start, var(proc, qv_var::word_cursor));
    qv_fn_SearchScope(proc, domain1, domain2, context);
    if (tracing(proc, 4)) {
        print_raw(proc, "   [ND made ");
        print_number(proc, var(proc, qv_var::match_count));
        print_raw(proc, " matches]");
        new_line(proc);
    }
    const int32_t start = var(proc, qv_var::match_start);
    set_var(proc, qv_var::word_cursor, start + var(proc, qv_var::match_length));
    const int32_t count = var(proc, qv_var::match_count);
    if (count == 0) {
        // With no match the cursor moves one word past the phrase, so it ends at start +
        // match_length + 1.
        set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) + 1);
        return 0;
    }
    // False when the phrase starts after the last typed word, which means nothing was typed for
    // this noun and leads to "what do you want".
    const bool typed = start <= var(proc, qv_var::word_count);
    if (typed) {
        if (count == 1) return match_object(proc, 0);
        if (var(proc, qv_var::word_cursor) <= var(proc, qv_var::word_count)) {
            // The next word is only looked at, and the cursor is stepped back; a word that is
            // neither a connective nor "then", with end of line as the next token, fails this
            // grammar line instead of asking a question.
            const int32_t w = next_word(proc);
            set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
            if (!is_connective_or_then(proc, w) && var(proc, qv_var::lookahead_token) == kEndOfLine) return 0;
        }
    }
    set_var(proc, qv_var::match_class_count, 0);
    int32_t chosen = 0;
    if (count == 1) {
        chosen = match_object(proc, 0);
        // For a plural indefinite phrase in contexts 0 to 6, the deciding whether all includes
        // activity can exclude the single match, but only when its for rules decide with a failure
        // outcome.
        if (plural_wanted(proc) && context >= 0 && context <= 6) {
            qv_fn_BeginActivity(proc, qv_activity::deciding_whether_all_includes, chosen);
            const bool excluded = qv_fn_ForActivity(proc, qv_activity::deciding_whether_all_includes, chosen) != 0 &&
                                  outcome_word(proc) == QV_OUTCOME_FAILURE;
            qv_fn_EndActivity(proc, qv_activity::deciding_whether_all_includes, chosen);
            if (excluded) return 0;
        }
    } else {
        bool identical = true;
        // Each adjacent pair is compared; a single pair that differs is enough to leave
        // noun_inferred as it was.
        for (int32_t j = 0; j + 1 < count; ++j)
            if (qv_fn_Identical(proc, match_object(proc, j), match_object(proc, j + 1)) == 0) identical = false;
        if (identical) set_var(proc, qv_var::noun_inferred, 1);
        chosen = qv_fn_Adjudicate(proc, context);
        if (chosen == -1) return 0;
        if (chosen == 1) return 1;
    }
    if (chosen != 0) {
        // While noun_inferred is 0 the choice is stored in the current token slot, and the first
        // such slot is remembered for what_do_you_want.
        if (var(proc, qv_var::noun_inferred) == 0) {
            const int32_t index = var(proc, qv_var::token_index);
            if (var(proc, qv_var::inferred_from_token) == 0) set_var(proc, qv_var::inferred_from_token, index);
            qv_write_word(proc, qv_addr::token_values, index, chosen);
        }
        return chosen;
    }
    // With dont_ask set, the first match is returned without asking the player.
    if (dont_ask != 0) return match_object(proc, 0);
    if (typed) return which_do_you_mean(proc, context);
    return what_do_you_want(proc, context);
}
