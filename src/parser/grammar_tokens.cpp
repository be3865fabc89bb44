// The token parser: one grammar token matched against the command's words from the
// word cursor, giving a token result code; object tokens read object lists.
#include <initializer_list>
#include <vector>

#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "runtime/problems.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

int32_t line_address(qv_process* proc, int32_t i) { return qv_read_word(proc, qv_addr::line_token_addresses, i); }
// Gives 0 for the end marker or a non-positive address, so flag tests on slots past the line's end
// read no memory and find no bits set.
int32_t token_flags(qv_process* proc, int32_t address) {
    return address == kEndOfLine || address <= 0 ? 0 : qv_read_byte(proc, address);
}

void set_token_value(qv_process* proc, int32_t index, int32_t value) {
    qv_write_word(proc, qv_addr::token_values, index, value);
}

// Tests the line's action, not current_action, against the inclusive range answering_that to
// asking_for.
bool talking_action(qv_process* proc) {
    const int32_t a = var(proc, qv_var::line_action);
    return a >= qv_action::answering_that && a <= qv_action::asking_for;
}

// Word 0 of the table bounds the scan, and entries are compared at words 1, 5, 9 and so on, so
// each record is four words with the dictionary word first; zero or negative words never match.
bool is_descriptor_word(qv_process* proc, int32_t w) {
    const int32_t words = qv_read_word(proc, qv_addr::descriptor_table, 0);
    for (int32_t x = 1; x <= words; x += 4)
        if (w > 0 && qv_read_word(proc, qv_addr::descriptor_table, x) == w) return true;
    return false;
}

// "but" and "except" set *flips and also count as connectives, as do a comma and "and"; *flips is
// written on every call and is false for the others.
bool is_connective(qv_process* proc, int32_t w, bool* flips) {
    *flips = w > 0 && (w == dict_word(proc, "but") || w == dict_word(proc, "except"));
    return *flips || w == qv_word::comma || (w > 0 && w == dict_word(proc, "and"));
}

// Returns 0 when the preposition fits or is excused and -1 when it does not; the value recorded
// for the token is kReparse plus the typed word, or plus the token's own data when words have run
// out.
int32_t preposition_token(qv_process* proc, int32_t data, int32_t index, int32_t token_address) {
    if (tracing(proc, 5)) {
        print_raw(proc, "  [Preposition token]");
        new_line(proc);
    }
    // Later members of an alternatives group read no word themselves, because the chain test at
    // the group's first token already compared the word with every member.
    if (token_flags(proc, token_address) & kAlternativeMember) return 0;
    const int32_t token_index = var(proc, qv_var::token_index);
    // Words have run out. The first such token is recorded as the inferred one and accepted, and
    // accept_line later prints the inferred command; it fails instead when every value token
    // already has a value or when token_index is 0. Later tokens reuse that inference unchecked.
    if (cursor(proc) > var(proc, qv_var::word_count)) {
        if (var(proc, qv_var::inferred_from_token) == 0) {
            if (var(proc, qv_var::nouns_parsed) >= var(proc, qv_var::line_value_tokens)) return -1;
            set_var(proc, qv_var::inferred_from_token, token_index);
            set_var(proc, qv_var::inferred_token_address, token_address);
            if (token_index == 0) return -1;
        }
        set_token_value(proc, token_index, kReparse + data);
        return 0;
    }
    const int32_t w = next_word(proc);
    // A non-positive word is recorded as kReparse plus 0.
    set_token_value(proc, token_index, kReparse + (w > 0 ? w : 0));
    if (w == data || qv_fn_PrepositionChain(proc, w, index) != -1) return 0;
    return -1;
}

// Returns 1 with the first topic word in number_understood for answering and asking, 0 for other
// actions, and -1 for an empty topic or for one that runs to the end while a preposition is still
// expected.
int32_t topic_token(qv_process* proc) {
    set_var(proc, qv_var::topic_start_word, cursor(proc));
    const int32_t next = var(proc, qv_var::token_index);
    // A topic must be the line's last token or be followed by a preposition token, because only a
    // preposition can mark where its words stop; otherwise a run-time problem is raised and the
    // token gives no value.
    if (line_type(proc, next) != kTypePreposition && line_address(proc, next) != kEndOfLine) {
        qv_fn_RunTimeProblem(proc, qv_problem::topic_token, 0, 0, 0, 0, 0);
        return 0;
    }
    int32_t o;
    do o = next_word_stopped(proc);
    while (o != -1 && qv_fn_PrepositionChain(proc, o, next) == -1);
    // Stepping back one leaves the preposition that stopped the scan for the next token; for
    // example, a topic starting at word 4 that is stopped by a preposition at word 6 leaves the
    // cursor at 6 and a count of 2.
    set_cursor(proc, cursor(proc) - 1);
    const int32_t words = cursor(proc) - var(proc, qv_var::topic_start_word);
    set_var(proc, qv_var::topic_word_count, words);
    if (words == 0) return -1;
    const int32_t a = var(proc, qv_var::line_action);
    if (a >= qv_action::answering_that && a <= qv_action::asking_about) {
        const int32_t kept = cursor(proc);
        // The cursor is moved back to the topic's first word only to read it, and is then restored
        // past the whole topic.
        set_cursor(proc, var(proc, qv_var::topic_start_word));
        set_var(proc, qv_var::number_understood, next_word(proc));
        set_cursor(proc, kept);
        return 1;
    }
    if (o == -1 && line_type(proc, next) == kTypePreposition) return -1;
    return 0;
}

void trace_object(qv_process* proc, const char* before, int32_t o, const char* after) {
    print_raw(proc, before);
    print_the(proc, o);
    print_raw(proc, after);
    new_line(proc);
}

// The object-list procedure for an object token.
int32_t object_list(qv_process* proc, int32_t data, bool many) {
    // list says whether a multiple-object list is being built; adding is toggled by "but" and
    // "except" to choose between adding and removing; single holds the one object of a phrase
    // before any list exists; previous_count keeps the descriptor count from before a retry.
    bool list = false;
    bool adding = true;
    int32_t single = 0;
    int32_t previous_count = 0;
    set_var(proc, qv_var::noun_inferred, 0);

// Each connective jumps back here, so every noun phrase of "X and Y but Z" passes through once.
object_list_start:
    if (tracing(proc, 3)) {
        print_raw(proc, "  [Object list from word ");
        print_number(proc, cursor(proc));
        print_raw(proc, "]");
        new_line(proc);
    }
    {
        // The word is only peeked at: the cursor is stepped back so the descriptors and NounDomain
        // read it again.
        const int32_t o = next_word(proc);
        set_cursor(proc, cursor(proc) - 1);
        set_var(proc, qv_var::error_pronoun_word, -1);
        set_var(proc, qv_var::error_pronoun_object, -1);
        const int32_t value = o > 0 ? qv_fn_PronounValue(proc, o) : 0;
        if (value != 0) {
            set_var(proc, qv_var::error_pronoun_word, o);
            set_var(proc, qv_var::error_pronoun_object, value);
            // A pronoun whose value is -1 stops the phrase as an unset pronoun unless the same
            // word is also a descriptor; the word and value are kept in last_pronoun_word and
            // last_pronoun_object, which give_error copies back before printing.
            if (value == -1 && !is_descriptor_word(proc, o)) {
                set_var(proc, qv_var::last_pronoun_word, o);
                set_var(proc, qv_var::last_pronoun_object, value);
                if (tracing(proc, 3)) {
                    print_raw(proc, "  [Stop: unset pronoun]");
                    new_line(proc);
                }
                set_var(proc, qv_var::error_kind_current, kErrorUnsetPronoun);
                return -1;
            }
        }
        if (is_me_word(proc, o)) {
            set_var(proc, qv_var::error_pronoun_word, o);
            set_var(proc, qv_var::error_pronoun_object, player(proc));
        }
    }
    // The first attempt lets descriptors take all matches; the failure path clears this and
    // retries the phrase from phrase_start.
    set_var(proc, qv_var::descriptors_take_all, 1);
    {
        const int32_t phrase_start = cursor(proc);

    try_again:
        qv_fn_ResetDescriptors(proc);
        // Descriptors are read only while words remain, and oops_word then points at the first
        // word after them.
        if (cursor(proc) <= var(proc, qv_var::word_count)) qv_fn_Descriptors(proc);
        set_var(proc, qv_var::oops_word, cursor(proc));

    // Jumped to with descriptors reset when a possessive reading found nothing, so the same words
    // are matched again as plain nouns.
    match:
        int32_t l;
        const int32_t actor = var(proc, qv_var::actor);
        const int32_t old_length = multi_count(proc);
        // A held token searches the actor first and the location second, and every other kind
        // searches the other way round. NounDomain gives kReparse, 0 for no match, 1 when it
        // appended objects to the multiple-object list, or else the single object found.
        if (data == kTokenHeld) {
            l = qv_fn_NounDomain(proc, actor, var(proc, qv_var::actor_location), kTokenHeld, 0);
            if (l == kReparse) return l;
            // An object not held by the actor is still accepted here; only the trace mentions it.
            if (l > 1 && parent_of(proc, l) != actor && tracing(proc, 3))
                trace_object(proc, "  [Allowing object ", l, " for now]");
        } else {
            if (tracing(proc, 3)) {
                print_raw(proc, "  [Calling NounDomain on location and actor]");
                new_line(proc);
            }
            l = qv_fn_NounDomain(proc, var(proc, qv_var::actor_location), actor, data, 0);
            if (l == kReparse) return l;
            // When all is wanted and nothing matched, the result becomes 1, an empty addition to
            // the list, instead of a failure.
            if (var(proc, qv_var::descriptor_count) == kAllWanted && l == 0 && var(proc, qv_var::match_count) == 0)
                l = 1;
            // The first phrase of a multiple token marks the line as taking several objects, and a
            // best error of kErrorMultiple recorded before then is lowered to kErrorStuck.
            if (many && var(proc, qv_var::multiple_object_action) == 0) {
                if (var(proc, qv_var::error_kind_best) == kErrorMultiple)
                    set_var(proc, qv_var::error_kind_best, kErrorStuck);
                set_var(proc, qv_var::multiple_object_action, 1);
            }
        }
        bool failed = false;
        if (l == 0) {
            if (var(proc, qv_var::descriptor_possessive) != 0) {
                qv_fn_ResetDescriptors(proc);
                set_cursor(proc, phrase_start);
                set_var(proc, qv_var::oops_word, phrase_start);
                goto match;
            }
            if (var(proc, qv_var::error_kind_current) == kErrorMultiple &&
                var(proc, qv_var::multiple_object_action) != 0)
                set_var(proc, qv_var::error_kind_current, kErrorStuck);
            // CantSee decides which error kind the failed phrase reports.
            set_var(proc, qv_var::error_kind_current, qv_fn_CantSee(proc));
            failed = true;
        } else if (l == 1) {
            const int32_t new_length = multi_count(proc);
            if (tracing(proc, 3)) {
                print_raw(proc, "  [ND appended to the multiple object list:");
                new_line(proc);
                for (int32_t i = old_length + 1; i <= new_length; ++i) {
                    const int32_t o = qv_read_word(proc, qv_addr::multiple_object_list, i);
                    print_raw(proc, "  Entry ");
                    print_number(proc, i);
                    print_raw(proc, ": ");
                    print_The(proc, o);
                    print_raw(proc, " (");
                    print_number(proc, o);
                    print_raw(proc, ")");
                    new_line(proc);
                }
                print_raw(proc, "  List now has size ");
                print_number(proc, new_length);
                print_raw(proc, "]");
                new_line(proc);
            }
            // Objects appended by this phrase are cut off by restoring the old count and are then
            // added or removed one at a time; for example, with 3 entries and 2 appended, the
            // count goes back to 3 and each of the two is passed to MultiAdd or MultiSub.
            if (list) {
                std::vector<int32_t> added;
                for (int32_t i = old_length + 1; i <= new_length; ++i)
                    added.push_back(qv_read_word(proc, qv_addr::multiple_object_list, i));
                qv_write_word(proc, qv_addr::multiple_object_list, 0, old_length);
                for (int32_t o : added) {
                    if (adding)
                        qv_fn_MultiAdd(proc, o);
                    else
                        qv_fn_MultiSub(proc, o);
                }
                if (tracing(proc, 3)) {
                    print_raw(proc, "  [Merging ");
                    print_number(proc, new_length - old_length);
                    print_raw(proc, " new objects to the ");
                    print_number(proc, old_length);
                    print_raw(proc, " old ones]");
                    new_line(proc);
                }
            } else {
                // The first phrase that yields a list is taken as the list unchanged.
                list = true;
            }
        } else {
            if (tracing(proc, 3)) trace_object(proc, "  [ND returned ", l, "]");
            // A single object matched with zero length under a possessive is also retried as plain
            // nouns.
            if (var(proc, qv_var::match_length) == 0 && var(proc, qv_var::descriptor_possessive) != 0) {
                qv_fn_ResetDescriptors(proc);
                set_cursor(proc, phrase_start);
                set_var(proc, qv_var::oops_word, phrase_start);
                goto match;
            }
            // A creature token rejects any object that CreatureTest refuses.
            if (data == kTokenCreature && qv_fn_CreatureTest(proc, l) == 0) {
                set_var(proc, qv_var::error_kind_current, kErrorCreature);
                failed = true;
            } else if (list) {
                if (tracing(proc, 3)) trace_object(proc, "  [Combining ", l, " with list]");
                if (adding)
                    qv_fn_MultiAdd(proc, l);
                else
                    qv_fn_MultiSub(proc, l);
            } else {
                single = l;
            }
        }

        if (!failed) {
            // Pass: look for a connective after the phrase.
            set_cursor(proc, var(proc, qv_var::match_start) + var(proc, qv_var::match_length));
            const int32_t o = next_word(proc);
            bool flips = false;
            if (!is_connective(proc, o, &flips)) {
                set_cursor(proc, cursor(proc) - 1);
            } else {
                if (tracing(proc, 3)) {
                    print_raw(proc, "  [Read connective '");
                    qv_print_dword(proc, o);
                    print_raw(proc, "']");
                    new_line(proc);
                }
                // A connective after a single-object token is a kErrorMultiple failure unless the
                // line already takes several objects.
                if (!many) {
                    if (var(proc, qv_var::multiple_object_action) == 0) {
                        set_var(proc, qv_var::error_kind_current, kErrorMultiple);
                        failed = true;
                    }
                } else {
                    // Each "but" or "except" flips the mode: in "all but the lamp and the box",
                    // "but" turns to removing and the following "and" keeps removing, so both the
                    // lamp and the box leave the list.
                    if (flips) adding = !adding;
                    // An object matched before the first connective becomes a one-entry list.
                    if (!list) {
                        qv_write_word(proc, qv_addr::multiple_object_list, 0, 1);
                        qv_write_word(proc, qv_addr::multiple_object_list, 1, single);
                        if (tracing(proc, 3)) trace_object(proc, "  [Making new list from ", single, "]");
                    }
                    // noun_inferred is set to 1 and any inferred token is cleared before the next
                    // phrase is read.
                    set_var(proc, qv_var::noun_inferred, 1);
                    set_var(proc, qv_var::inferred_from_token, 0);
                    list = true;
                    goto object_list_start;
                }
            }
        }

        if (!failed) {
            // Finish.
            if (list) {
                // A list returns 2, with multiple_token_kind holding the token's data for the
                // line's later checks.
                set_var(proc, qv_var::multiple_token_kind, data);
                return 2;
            }
            // A plural descriptor in indefinite mode that asks for 2 up to kAllWanted - 1 objects
            // but found one single object fails as too few; multiexcept and multiinside tokens
            // still record their kind.
            if (var(proc, qv_var::indefinite_mode) == 1 && (var(proc, qv_var::descriptor_bits) & kPluralBit)) {
                if (data == kTokenMultiexcept || data == kTokenMultiinside)
                    set_var(proc, qv_var::multiple_token_kind, data);
                const int32_t wanted = var(proc, qv_var::descriptor_count);
                if (wanted >= 2 && wanted < kAllWanted) {
                    set_var(proc, qv_var::objects_found, 1);
                    set_var(proc, qv_var::objects_wanted, wanted);
                    set_var(proc, qv_var::error_kind_current, kErrorTooFew);
                    failed = true;
                }
            }
            if (!failed) return single;
        }

        // Fail.
        if (var(proc, qv_var::descriptors_take_all) != 0 && var(proc, qv_var::descriptor_guess) == 1) {
            if (tracing(proc, 4)) {
                print_raw(proc, "   [Retrying singulars after failure ");
                print_number(proc, var(proc, qv_var::error_kind_current));
                print_raw(proc, "]");
                new_line(proc);
            }
            previous_count = var(proc, qv_var::descriptor_count);
            set_cursor(proc, phrase_start);
            set_var(proc, qv_var::descriptors_take_all, 0);
            goto try_again;
        }
        // A failed phrase that carried a count, on a line not yet taking several objects, reports
        // kErrorMultiple.
        if ((var(proc, qv_var::descriptor_count) > 0 || previous_count > 0) &&
            var(proc, qv_var::multiple_object_action) == 0)
            set_var(proc, qv_var::error_kind_current, kErrorMultiple);
        return -1;
    }
}

}  // namespace

// Returns the word when it equals the data of the token at index or, if that token starts an
// alternatives group, the data of any later member of that group; otherwise it returns -1.
int32_t qv_ifn_PrepositionChain(qv_process* proc, int32_t word, int32_t index) {
    if (line_data(proc, index) == word) return word;
    if ((token_flags(proc, line_address(proc, index)) & kAlternativesFollow) == 0) return -1;
    do {
        if (line_data(proc, index) == word) return word;
        ++index;
    } while (line_address(proc, index) != kEndOfLine &&
             (token_flags(proc, line_address(proc, index)) & kAlternativeMember) != 0);
    return -1;
}

// An object is a creature when it is animate, or when it may be talked to and the line's action is
// a talking one.
int32_t qv_ifn_CreatureTest(qv_process* proc, int32_t o) {
    if (flag(proc, o, qv_prop::animate)) return 1;
    if (flag(proc, o, qv_prop::talk_target) && talking_action(proc)) return 1;
    return 0;
}

int32_t qv_ifn_ParseTokenStopped(qv_process* proc, int32_t type, int32_t data) {
    if (cursor(proc) > var(proc, qv_var::word_count)) return -1;
    return qv_fn_ParseToken(proc, type, data, 0, 0);
}

int32_t qv_ifn_ParseToken(qv_process* proc, int32_t type, int32_t data, int32_t index, int32_t token_address) {
    // A token parser running inside another keeps the outer one's match list.
    std::vector<int32_t> saved;
    // saved holds the five variables at indices 0 to 4, then an object, class and points triple
    // for each match from index 5, then the count last; with 2 matches it holds 12 words and match
    // 1 starts at index 8.
    const bool nested = var(proc, qv_var::parse_token_depth) > 0;
    if (nested) {
        for (int32_t v : {qv_var::match_start, qv_var::noun_filter_value, qv_var::match_length,
                          qv_var::match_class_count, qv_var::oops_word})
            saved.push_back(var(proc, v));
        const int32_t count = var(proc, qv_var::match_count);
        for (int32_t i = 0; i < count; ++i) {
            saved.push_back(match_object(proc, i));
            saved.push_back(match_class(proc, i));
            saved.push_back(match_points(proc, i));
        }
        saved.push_back(count);
    }
    set_var(proc, qv_var::parse_token_depth, var(proc, qv_var::parse_token_depth) + 1);
    const int32_t result = qv_fn_ParseToken__(proc, type, data, index, token_address);
    set_var(proc, qv_var::parse_token_depth, var(proc, qv_var::parse_token_depth) - 1);
    if (nested && var(proc, qv_var::parse_token_depth) > 0) {
        const int32_t count = saved.back();
        for (int32_t i = 0; i < count; ++i) {
            qv_write_word(proc, qv_addr::match_objects, i, saved[5 + 3 * i]);
            qv_write_word(proc, qv_addr::match_classes, i, saved[5 + 3 * i + 1]);
            qv_write_word(proc, qv_addr::match_points, i, saved[5 + 3 * i + 2]);
        }
        set_var(proc, qv_var::match_count, count);
        int32_t k = 0;
        for (int32_t v : {qv_var::match_start, qv_var::noun_filter_value, qv_var::match_length,
                          qv_var::match_class_count, qv_var::oops_word})
            set_var(proc, v, saved[k++]);
    }
    return result;
}

int32_t qv_ifn_ParseToken__(qv_process* proc, int32_t type, int32_t data, int32_t index, int32_t token_address) {
    // The filter and the name property are reset on every token, so a filter from an earlier token
    // never carries over.
    set_var(proc, qv_var::noun_filter_value, 0);
    set_var(proc, qv_var::name_words_property, qv_prop::name);
    bool many = false;
    switch (type) {
        case kTypePreposition: return preposition_token(proc, data, index, token_address);
        case kTypeGeneralRoutine: {
            // A general routine's return is passed straight back as the token result.
            const int32_t result = qv_call_0(proc, data);
            if (tracing(proc, 3)) {
                print_raw(proc, "  [Outside parsing routine returned ");
                print_number(proc, result);
                print_raw(proc, "]");
                new_line(proc);
            }
            return result;
        }
        case kTypeRoutineFilter:
            set_var(proc, qv_var::noun_filter_value, data);
            data = kTokenNoun;
            break;
        case kTypeAttributeFilter:
            // An attribute is stored as 1 plus its number, so attribute 0 still differs from the 0
            // that means no filter.
            set_var(proc, qv_var::noun_filter_value, 1 + data);
            data = kTokenNoun;
            break;
        case kTypeScopeRoutine: {
            // The routine is called at stage 1; an answer of 1 makes the token a multi token, and
            // anything else makes it a noun token.
            set_var(proc, qv_var::scope_token_routine, data);
            set_var(proc, qv_var::scope_pass, 1);
            if (tracing(proc, 3)) {
                print_raw(proc, "  [Scope routine called at stage 1]");
                new_line(proc);
            }
            const int32_t answer = qv_call_0(proc, data);
            if (tracing(proc, 3)) {
                print_raw(proc, "  [Scope routine returned multiple-flag of ");
                print_number(proc, answer);
                print_raw(proc, "]");
                new_line(proc);
            }
            data = answer == 1 ? kTokenMulti : kTokenNoun;
            break;
        }
        case kTypeElementary:
        default:
            if (data == kTokenSpecial) {
                // A special token always succeeds: a number is taken as number_understood,
                // otherwise the word itself is, and the word is consumed either way.
                const int32_t n = qv_fn_TryNumber(proc, cursor(proc));
                set_var(proc, qv_var::special_word, next_word(proc));
                if (n == kNotANumber) {
                    set_var(proc, qv_var::number_understood, var(proc, qv_var::special_word));
                    if (tracing(proc, 3)) {
                        print_raw(proc, "  [Read special word at word number ");
                        print_number(proc, cursor(proc));
                        print_raw(proc, "]");
                        new_line(proc);
                    }
                } else {
                    set_var(proc, qv_var::number_understood, n);
                    if (tracing(proc, 3)) {
                        print_raw(proc, "  [Read special as the number ");
                        print_number(proc, n);
                        print_raw(proc, "]");
                        new_line(proc);
                    }
                }
                return 1;
            }
            if (data == kTokenNumber) {
                const int32_t n = qv_fn_TryNumber(proc, cursor(proc));
                // The word is consumed even when it is not a number.
                set_cursor(proc, cursor(proc) + 1);
                if (n == kNotANumber) {
                    set_var(proc, qv_var::error_kind_current, kErrorNumber);
                    return -1;
                }
                set_var(proc, qv_var::number_understood, n);
                if (tracing(proc, 3)) {
                    print_raw(proc, "  [Read number as ");
                    print_number(proc, n);
                    print_raw(proc, "]");
                    new_line(proc);
                }
                return 1;
            }
            if (data == kTokenTopic) return topic_token(proc);
            if (data == kTokenCreature && talking_action(proc))
                set_var(proc, qv_var::scope_reason, qv_world::scope_talking);
            // Only data from kTokenMulti to kTokenMultiinside allows several objects.
            many = data >= kTokenMulti && data <= kTokenMultiinside;
            break;
    }
    // For a scope routine only kTokenMulti counts, as set from its stage 1 answer.
    if (type == kTypeScopeRoutine) many = data == kTokenMulti;
    return object_list(proc, data, many);
}
