// Descriptors (articles, possessives, demonstratives, lit and unlit, other, the
// all-words and counts), the multiple-object list, the match-list copies, the
// error for a noun phrase that matched nothing and the rules that keep things out
// of "take all" and "drop all".
#include <initializer_list>

#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "values/block_values.h"
#include "qv_names.h"
#include "language/trace_reasons.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// Every one of the twelve low bits is set, so the mask starts out admitting everything; each
// matched descriptor word ANDs its own mask in, which means the mask can only narrow while a noun
// phrase is read.
constexpr int32_t kAllGnaMask = 0xFFF;

// Type codes found in the third word of a descriptor-table entry; any type other than
// kTypeDefinite switches the parse into indefinite mode.
constexpr int32_t kTypePossessive = 256;
constexpr int32_t kTypeDefinite = 257;
constexpr int32_t kTypeIndefinite = 258;
constexpr int32_t kTypeLit = 259;
constexpr int32_t kTypeUnlit = 260;

// Entries are four words from word 1 on: the dictionary word, its mask, its type and, for
// possessives, an owner code. Word 0 holds the table's length in words, and a trailing partial
// entry is never read: with 10 words, entries start at 1 and 5 only.
constexpr int32_t kDescriptorWordsPerEntry = 4;

// The multiple-object list keeps its count in word 0 and its objects at 1-based indices 1 to
// count.
void set_multi_count(qv_process* proc, int32_t n) { qv_write_word(proc, qv_addr::multiple_object_list, 0, n); }
int32_t multi_entry(qv_process* proc, int32_t i) { return qv_read_word(proc, qv_addr::multiple_object_list, i); }

// Keeps the entries of the multiple-object list for which keep() is true.
template <typename F>
void filter_multi(qv_process* proc, F keep) {
    // Compacts the list in place and keeps its order: kept never passes i, so writing to ++kept
    // never overwrites an entry that is still to be read.
    const int32_t count = multi_count(proc);
    int32_t kept = 0;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t o = multi_entry(proc, i);
        if (keep(o)) qv_write_word(proc, qv_addr::multiple_object_list, ++kept, o);
    }
    set_multi_count(proc, kept);
}

// Holds the eight descriptor variables in the order of kDescriptorVariables, so index i saves and
// restores the same variable.
struct saved_descriptors {
    int32_t values[8];
};
// clang-format off
constexpr int32_t kDescriptorVariables[8] = {
    qv_var::indefinite_mode, qv_var::descriptor_bits,       qv_var::descriptor_count,
    qv_var::descriptor_guess, qv_var::descriptor_owner,      qv_var::descriptor_gna_mask,
    qv_var::descriptor_possessive, qv_var::descriptor_number_word};
// clang-format on

}  // namespace

int32_t qv_ifn_ResetDescriptors(qv_process* proc) {
    // The loop zeroes the mask along with the rest, so the full mask has to be written back after
    // it.
    for (int32_t v : kDescriptorVariables) set_var(proc, v, 0);
    set_var(proc, qv_var::descriptor_gna_mask, kAllGnaMask);
    return 1;
}

// Reads words while each one is a descriptor; a descriptor followed by "of" takes the "of" with
// it, as in "some of the". Always answers 0; the results are left in the descriptor variables and
// the word cursor.
int32_t qv_ifn_Descriptors(qv_process* proc) {
    qv_fn_ResetDescriptors(proc);
    // With no words left, the descriptors stay reset and the cursor does not move.
    if (var(proc, qv_var::word_cursor) > var(proc, qv_var::word_count)) return 0;
    const int32_t table_words = qv_read_word(proc, qv_addr::descriptor_table, 0);
    const int32_t of_word = dict_word(proc, "of");
    for (bool flag = true; flag;) {
        const int32_t o = next_word_stopped(proc);
        flag = false;
        for (int32_t x = 1; x + kDescriptorWordsPerEntry - 1 <= table_words; x += kDescriptorWordsPerEntry) {
            if (o <= 0 || o != qv_read_word(proc, qv_addr::descriptor_table, x)) continue;
            flag = true;
            const int32_t type = qv_read_word(proc, qv_addr::descriptor_table, x + 2);
            if (type != kTypeDefinite) set_var(proc, qv_var::indefinite_mode, 1);
            set_var(proc, qv_var::descriptor_possessive, 1);
            // Each descriptor word narrows the mask, so "my" followed by "the" keeps only the bits
            // that both allow.
            set_var(proc, qv_var::descriptor_gna_mask,
                    var(proc, qv_var::descriptor_gna_mask) & qv_read_word(proc, qv_addr::descriptor_table, x + 1));
            if (type == kTypePossessive) {
                const int32_t owner = qv_read_word(proc, qv_addr::descriptor_table, x + 3);
                if (owner == 0) {
                    set_var(proc, qv_var::descriptor_bits, var(proc, qv_var::descriptor_bits) | kMyBit);
                } else if (owner == 1) {
                    set_var(proc, qv_var::descriptor_bits, var(proc, qv_var::descriptor_bits) | kThatBit);
                } else {
                    int32_t value = qv_fn_PronounValue(proc, owner);
                    // A -1 from PronounValue is stored as owner 0.
                    if (value == -1) value = 0;
                    set_var(proc, qv_var::descriptor_owner, value);
                }
            }
            if (type == kTypeLit) set_var(proc, qv_var::descriptor_bits, var(proc, qv_var::descriptor_bits) | kLitBit);
            if (type == kTypeUnlit)
                set_var(proc, qv_var::descriptor_bits, var(proc, qv_var::descriptor_bits) | kUnlitBit);
        }
        if (o > 0 && (o == dict_word(proc, "other") || o == dict_word(proc, "another"))) {
            set_var(proc, qv_var::indefinite_mode, 1);
            flag = true;
            set_var(proc, qv_var::descriptor_bits, var(proc, qv_var::descriptor_bits) | kOtherBit);
        }
        if (is_all_word(proc, o)) {
            set_var(proc, qv_var::indefinite_mode, 1);
            flag = true;
            set_var(proc, qv_var::descriptor_count, kAllWanted);
            // State 1 becomes 2 only when an all-word is seen; ReviseMulti filters "take all" by
            // scope ceiling only in state 2.
            if (var(proc, qv_var::all_rule_state) == 1) set_var(proc, qv_var::all_rule_state, 2);
            set_var(proc, qv_var::descriptor_bits, var(proc, qv_var::descriptor_bits) | kPluralBit);
        }
        if (var(proc, qv_var::descriptors_take_all) != 0) {
            // Peeks at the word after o and steps back, so TryNumber is given o's own position. A
            // number that ends the command or comes before THEN is not read as a count.
            const int32_t following = next_word_stopped(proc);
            set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
            int32_t n = 0;
            if (following != -1 && following != qv_word::then)
                n = qv_fn_TryNumber(proc, var(proc, qv_var::word_cursor) - 1);
            // "one" only makes the phrase indefinite; a larger number such as "three coins" sets
            // the count to 3, marks it as a guess and plural, and records where the number word
            // is.
            if (n == 1) {
                set_var(proc, qv_var::indefinite_mode, 1);
                flag = true;
            }
            if (n > 1) {
                set_var(proc, qv_var::descriptor_guess, 1);
                set_var(proc, qv_var::indefinite_mode, 1);
                flag = true;
                set_var(proc, qv_var::descriptor_count, n);
                set_var(proc, qv_var::descriptor_number_word, var(proc, qv_var::word_cursor) - 1);
                set_var(proc, qv_var::descriptor_bits, var(proc, qv_var::descriptor_bits) | kPluralBit);
            }
        }
        // After a descriptor, the next word is read and put back unless it is "of", so the loop
        // tests it as the next candidate.
        if (flag && next_word_stopped(proc) != of_word)
            set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
    }
    // The last word read was not a descriptor, so it is given back to the caller.
    set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
    return 0;
}

// Moves the cursor past any descriptors but puts all eight descriptor variables back as they were;
// all_rule_state is not among them, so an all-word can still change it.
int32_t qv_ifn_SafeSkipDescriptors(qv_process* proc) {
    saved_descriptors saved{};
    for (int32_t i = 0; i < 8; ++i) saved.values[i] = var(proc, kDescriptorVariables[i]);
    qv_fn_Descriptors(proc);
    for (int32_t i = 0; i < 8; ++i) set_var(proc, kDescriptorVariables[i], saved.values[i]);
    return 1;
}

// Skips only definite and indefinite articles and sets no variable; it stops at any other word,
// possessives included, and never takes an "of".
int32_t qv_ifn_ArticleDescriptors(qv_process* proc) {
    if (var(proc, qv_var::word_cursor) > var(proc, qv_var::word_count)) return 0;
    const int32_t table_words = qv_read_word(proc, qv_addr::descriptor_table, 0);
    for (bool flag = true; flag;) {
        const int32_t o = next_word_stopped(proc);
        flag = false;
        for (int32_t x = 1; x + kDescriptorWordsPerEntry - 1 <= table_words; x += kDescriptorWordsPerEntry) {
            if (o <= 0 || o != qv_read_word(proc, qv_addr::descriptor_table, x)) continue;
            const int32_t type = qv_read_word(proc, qv_addr::descriptor_table, x + 2);
            if (type == kTypeDefinite || type == kTypeIndefinite) flag = true;
        }
    }
    set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
    return 0;
}

// When the list is full, the overflow flag is set and the object is dropped. An object already
// listed is not added again. Both cases return 1.
int32_t qv_ifn_MultiAdd(qv_process* proc, int32_t o) {
    const int32_t count = multi_count(proc);
    if (count >= kMultiListCapacity) {
        set_var(proc, qv_var::multiple_object_overflow, 1);
        return 1;
    }
    for (int32_t i = 1; i <= count; ++i)
        if (multi_entry(proc, i) == o) return 1;
    qv_write_word(proc, qv_addr::multiple_object_list, count + 1, o);
    set_multi_count(proc, count + 1);
    return 1;
}

// Removes the first match and shifts the later entries down by one, returning 0; returns 10 when o
// is not listed.
int32_t qv_ifn_MultiSub(qv_process* proc, int32_t o) {
    const int32_t count = multi_count(proc);
    for (int32_t i = 1; i <= count; ++i) {
        if (multi_entry(proc, i) != o) continue;
        for (int32_t j = i; j < count; ++j)
            qv_write_word(proc, qv_addr::multiple_object_list, j, multi_entry(proc, j + 1));
        set_multi_count(proc, count - 1);
        return 0;
    }
    return 10;
}

// Keeps only the objects for which flag(proc, o, p) holds.
int32_t qv_ifn_MultiFilter(qv_process* proc, int32_t p) {
    filter_multi(proc, [&](int32_t o) { return flag(proc, o, p); });
    return 1;
}

// Narrows the list once the second noun is known. Answers kErrorNothingToDo when nothing is left
// and 0 otherwise.
int32_t qv_ifn_ReviseMulti(qv_process* proc, int32_t second) {
    if (tracing(proc, 4)) {
        print_raw(proc, "   Revising multiple object list of size ");
        print_number(proc, multi_count(proc));
        print_raw(proc, " with 2nd ");
        print_short_name(proc, second);
        new_line(proc);
    }
    const int32_t kind = var(proc, qv_var::multiple_token_kind);
    // For a multiexcept token the second noun itself is dropped, so "put all in box" never
    // includes the box.
    if (kind == kTokenMultiexcept) filter_multi(proc, [&](int32_t o) { return o != second; });
    // For a multiinside token only objects whose parent is the second noun stay.
    if (kind == kTokenMultiinside) filter_multi(proc, [&](int32_t o) { return parent_of(proc, o) == second; });
    if (kind == kTokenMulti && var(proc, qv_var::line_action) == qv_action::taking) {
        if (tracing(proc, 4)) {
            print_raw(proc, "   Token 2 plural case: number with actor 0");
            new_line(proc);
        }
        // Taking with a plain multi token after an all-word keeps only objects under the same
        // scope ceiling as the actor.
        if (var(proc, qv_var::all_rule_state) == 2) {
            const int32_t ceiling = qv_fn_ScopeCeiling(proc, actor(proc));
            filter_multi(proc, [&](int32_t o) { return qv_fn_ScopeCeiling(proc, o) == ceiling; });
        }
    }
    if (tracing(proc, 4)) {
        print_raw(proc, "   Done: new size ");
        print_number(proc, multi_count(proc));
        new_line(proc);
    }
    return multi_count(proc) == 0 ? kErrorNothingToDo : 0;
}

int32_t qv_ifn_COBJ__Copy(qv_process* proc, int32_t count, int32_t from, int32_t to) {
    for (int32_t i = 0; i < count; ++i) qv_write_word(proc, to, i, qv_read_word(proc, from, i));
    return 1;
}

// The live list is 0-based with its count in a variable, while the swap copy keeps its count in
// word 0 and its objects from word 1, so live entry i-1 pairs with swap entry i. The loop runs to
// the larger count so neither list loses entries: with 3 and 5, five pairs are exchanged.
int32_t qv_ifn_COBJ__SwapMatches(qv_process* proc) {
    const int32_t mine = var(proc, qv_var::match_count);
    const int32_t theirs = qv_read_word(proc, qv_addr::match_objects_swap, 0);
    set_var(proc, qv_var::match_count, theirs);
    qv_write_word(proc, qv_addr::match_objects_swap, 0, mine);
    for (int32_t i = mine > theirs ? mine : theirs; i >= 1; --i) {
        const int32_t a = qv_read_word(proc, qv_addr::match_objects, i - 1);
        qv_write_word(proc, qv_addr::match_objects, i - 1, qv_read_word(proc, qv_addr::match_objects_swap, i));
        qv_write_word(proc, qv_addr::match_objects_swap, i, a);
    }
    return 1;
}

int32_t qv_ifn_CantSee(qv_process* proc) {
    // The word to correct is saved before the error is chosen, so a later OOPS can still find it.
    set_var(proc, qv_var::saved_oops_word, var(proc, qv_var::oops_word));
    const int32_t scope_routine = var(proc, qv_var::scope_token_routine);
    if (scope_routine != 0) {
        set_var(proc, qv_var::scope_error_routine, scope_routine);
        return kErrorAskScope;
    }
    // Steps back to re-read the word that failed to match.
    set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
    int32_t w = next_word(proc);
    int32_t e = kErrorCantSee;
    const int32_t pronoun = var(proc, qv_var::error_pronoun_word);
    if (w == pronoun) {
        w = next_word_stopped(proc);
        set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
        const int32_t index = var(proc, qv_var::token_index);
        // When the failed word is the error pronoun, it is put down to a vanished referent only if
        // it ends the command or the grammar line goes on past it; a filter token before it
        // instead gives the not-in-context error.
        if (w == -1 || qv_read_word(proc, qv_addr::line_token_addresses, index) != kEndOfLine) {
            bool filter = false;
            if (index > 0) {
                qv_fn_AnalyseToken(proc, qv_read_word(proc, qv_addr::line_token_addresses, index - 1));
                const int32_t type = var(proc, qv_var::token_type);
                filter = type == kTypeRoutineFilter || type == kTypeAttributeFilter;
            }
            if (filter) {
                e = kErrorNotInContext;
            } else {
                set_var(proc, qv_var::last_pronoun_word, pronoun);
                set_var(proc, qv_var::last_pronoun_object, var(proc, qv_var::error_pronoun_object));
                e = kErrorItGone;
            }
        }
    }
    const int32_t current = var(proc, qv_var::error_kind_current);
    // Errors are ranked by value, and a larger error already recorded for this line wins over the
    // one found here.
    return current > e ? current : e;
}

// Deciding whether all includes: the five exclusion rules.
namespace {

bool action_in(qv_process* proc, std::initializer_list<int32_t> actions) {
    const int32_t a = current_action(proc);
    for (int32_t x : actions)
        if (a == x) return true;
    return false;
}

// One exclusion rule: with the player acting one of `actions` on an object that
// passes `test`, the object is kept out of the list.
template <typename F>
int32_t exclusion_rule(qv_process* proc, int32_t rule, std::initializer_list<int32_t> actions, F test) {
    // A rule that does not apply returns 0 and traces why only above level 1. A rule that applies
    // traces at any nonzero level, then fails the rulebook with the "it does not" outcome and
    // returns 1.
    const int32_t tracing_level = var(proc, qv_var::rule_tracing_level);
    const int32_t o = var(proc, qv_var::rulebook_parameter);
    if (!actor_is_player(proc) || !action_in(proc, actions)) {
        if (tracing_level > 1) trace_rule_line(proc, rule, qv_trace::wrong_context);
        return 0;
    }
    if (!test(o)) {
        if (tracing_level > 1) trace_rule_line(proc, rule, qv_trace::wrong_action);
        return 0;
    }
    if (tracing_level != 0) trace_rule_line(proc, rule, 0);
    qv_fn_RulebookFails(proc, qv_kind::rulebook_outcome, qv_text::it_does_not);
    return 1;
}

bool is_person(qv_process* proc, int32_t o) { return is_a(proc, o, qv_class::person); }
bool is_thing(qv_process* proc, int32_t o) { return is_a(proc, o, qv_class::thing); }

}  // namespace

// Exclude scenery from take all.
int32_t qv_ifn_exclude_scenery_from_take_all_rule(qv_process* proc) {
    return exclusion_rule(proc, qv_id_exclude_scenery_from_take_all_rule,
                          {qv_action::taking, qv_action::removing_from, qv_action::taking_off},
                          [&](int32_t o) { return flag(proc, o, qv_prop::scenery); });
}
// Exclude people from take all.
int32_t qv_ifn_exclude_people_from_take_all_rule(qv_process* proc) {
    return exclusion_rule(proc, qv_id_exclude_people_from_take_all_rule,
                          {qv_action::taking, qv_action::removing_from, qv_action::taking_off},
                          [&](int32_t o) { return is_person(proc, o); });
}
// Exclude fixed in place things from take all.
int32_t qv_ifn_exclude_fixed_from_take_all_rule(qv_process* proc) {
    return exclusion_rule(proc, qv_id_exclude_fixed_from_take_all_rule,
                          {qv_action::taking, qv_action::removing_from, qv_action::taking_off},
                          [&](int32_t o) { return is_thing(proc, o) && flag(proc, o, qv_prop::fixed_in_place); });
}
// Exclude indirect possessions from take all.
int32_t qv_ifn_exclude_indirect_from_take_all_rule(qv_process* proc) {
    // Unlike the other take-all rules, removing from is not covered here, only taking and taking
    // off.
    return exclusion_rule(
        proc, qv_id_exclude_indirect_from_take_all_rule, {qv_action::taking, qv_action::taking_off},
        [&](int32_t o) { return is_thing(proc, o) && qv_fn_IndirectlyContains(proc, actor(proc), o) != 0; });
}
// Exclude people from drop all.
int32_t qv_ifn_exclude_people_from_drop_all_rule(qv_process* proc) {
    // Covers all four ways of dropping a group, so people are kept out of putting, inserting and
    // throwing as well.
    return exclusion_rule(
        proc, qv_id_exclude_people_from_drop_all_rule,
        {qv_action::dropping, qv_action::putting_on, qv_action::inserting_into, qv_action::throwing_over},
        [&](int32_t o) { return is_person(proc, o); });
}
