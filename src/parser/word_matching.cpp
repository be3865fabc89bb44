// Matching the command's words against objects: the match list of the current noun
// phrase keeps the objects named by the most words.
#include "language/language.h"
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// The match list holds at most this many objects: once it is full, MakeMatch drops further matches
// of equal quality, but a higher quality empties it again.
constexpr int32_t kMatchListSize = 100;
// Only these bits of a dictionary word's flags are collected into matched_word_flags by
// TryGivenObject.
constexpr int32_t kNounFlagMask = 0x74;
// Stored in matched_word_flags when the cursor is already past the last word and indefinite mode
// is on.
constexpr int32_t kIndefiniteNothingTyped = 0x70;

// In command_words, word 0 is the count and each command word takes three table words from index
// 1, its dictionary entry first, so word n's entry is at 3n-2: word 1 at index 1, word 2 at index
// 4. Returns 0 for n outside 1..count.
int32_t command_word(qv_process* proc, int32_t n) {
    const int32_t count = qv_read_word(proc, qv_addr::command_words, 0);
    if (n < 1 || n > count) return 0;
    return qv_read_word(proc, qv_addr::command_words, 3 * n - 2);
}

// Values 2 to 127 are read as pronoun-table indices, the kind NounWord returns for a pronoun, and
// match only if that slot holds o.
bool pronoun_index_names(qv_process* proc, int32_t w, int32_t o) {
    return w >= 2 && w < 128 && qv_read_word(proc, qv_addr::pronoun_table, w) == o;
}

}  // namespace

int32_t qv_ifn_ConsultNounFilterToken(qv_process* proc, int32_t o) {
    const int32_t filter = var(proc, qv_var::noun_filter_value);
    // A routine filter is called with noun temporarily set to o, and the caller's noun is restored
    // before returning the routine's answer.
    if (qv_metaclass(proc, filter) == qv_obj::metaclass_routine) {
        const int32_t saved = noun(proc);
        set_var(proc, qv_var::noun, o);
        const int32_t result = qv_call_0(proc, filter);
        set_var(proc, qv_var::noun, saved);
        return result;
    }
    // Otherwise the filter value minus one is a flag number tested on o.
    return flag(proc, o, filter - 1) ? 1 : 0;
}

// Property p is read as a list of four-byte words, and the byte length is divided by 4, so a
// trailing partial word is ignored. Non-objects and objects without p give 0.
int32_t qv_ifn_WordInProperty(qv_process* proc, int32_t word, int32_t o, int32_t p) {
    if (!qv_is_object_id(o)) return 0;
    const int32_t address = qv_prop_addr(proc, 0, o, p);
    if (address == 0) return 0;
    const int32_t words = qv_prop_len(proc, 0, o, p) / 4;
    for (int32_t i = 0; i < words; ++i)
        if (qv_read_word(proc, address, i) == word) return 1;
    return 0;
}

int32_t qv_ifn_Refers(qv_process* proc, int32_t o, int32_t word_number) {
    if (o == 0) return 0;
    const int32_t word = command_word(proc, word_number);
    int32_t property = var(proc, qv_var::name_words_property);
    // A routine here is called with o and the word. A non-negative answer is final, and a negative
    // one names the property to search, negated, so -5 searches property 5.
    if (var(proc, qv_var::name_words_is_routine) != 0) {
        const int32_t answer = qv_call_2(proc, property, o, word);
        if (answer >= 0) return answer;
        property = -answer;
    }
    return qv_fn_WordInProperty(proc, word, o, property);
}

// Consumes the word at the cursor and returns 0 for no word or a non-noun, 1 for a me word, at+2
// for a pronoun (row 0 gives 3), or else the dictionary word itself.
int32_t qv_ifn_NounWord(qv_process* proc) {
    const int32_t w = next_word(proc);
    if (w == 0) return 0;
    if (is_me_word(proc, w)) return 1;
    for (int32_t row = 0; row < kPronounRows; ++row) {
        const int32_t at = 1 + row * kPronounRowWords;
        if (qv_read_word(proc, qv_addr::pronoun_table, at) == w) return at + 2;
    }
    if (word_flags(proc, w) & kFlagNoun) return w;
    return 0;
}

// Only the best-quality matches are kept. A lower quality is ignored, a higher one raises
// match_length and restarts the list, and an equal one is appended unless it is a duplicate or the
// list is full. With length 2, two objects at quality 3 leave a list of two at length 3. Returns 1
// in every case, filtered objects included.
int32_t qv_ifn_MakeMatch(qv_process* proc, int32_t o, int32_t quality) {
    if (tracing(proc, 6)) {
        print_raw(proc, "    Match with quality ");
        print_number(proc, quality);
        new_line(proc);
    }
    const int32_t filter = var(proc, qv_var::noun_filter_value);
    if (filter != 0 && qv_fn_ConsultNounFilterToken(proc, o) == 0) {
        if (tracing(proc, 6)) {
            print_raw(proc, "    Match filtered out: token filter ");
            print_number(proc, filter);
            new_line(proc);
        }
        return 1;
    }
    const int32_t length = var(proc, qv_var::match_length);
    if (quality < length) return 1;
    int32_t count = var(proc, qv_var::match_count);
    if (quality > length) {
        set_var(proc, qv_var::match_length, quality);
        count = 0;
    } else {
        // Duplicates need checking only at equal quality, since a restart begins from an empty
        // list.
        if (count >= kMatchListSize) return 1;
        for (int32_t i = 0; i < count; ++i)
            if (match_object(proc, i) == o) return 1;
    }
    qv_write_word(proc, qv_addr::match_objects, count, o);
    set_var(proc, qv_var::match_count, count + 1);
    if (tracing(proc, 6)) {
        print_raw(proc, "    Match added to list");
        new_line(proc);
    }
    return 1;
}

// Returns the quality, the number of words that name o from word_cursor on. A nonzero no_match
// only measures: nothing is recorded, and a null object or an exhausted command gives 0.
int32_t qv_ifn_TryGivenObject(qv_process* proc, int32_t o, int32_t no_match) {
    if (tracing(proc, 5)) {
        print_raw(proc, "    Trying ");
        print_the(proc, o);
        print_raw(proc, " at word ");
        print_number(proc, var(proc, qv_var::word_cursor));
        new_line(proc);
    }
    if (no_match != 0 && o == 0) return 0;
    set_var(proc, qv_var::matched_word_flags, 0);
    // Past the last word, o still matches at quality 0 unless only measuring.
    if (var(proc, qv_var::word_cursor) > var(proc, qv_var::word_count)) {
        if (no_match != 0) return 0;
        if (var(proc, qv_var::indefinite_mode) != 0) set_var(proc, qv_var::matched_word_flags, kIndefiniteNothingTyped);
        qv_fn_MakeMatch(proc, o, 0);
        if (tracing(proc, 5)) {
            print_raw(proc, "    Matched (0)");
            new_line(proc);
        }
        return 1;
    }
    int32_t quality = 0;
    bool matched = false;
    bool name_words = true;
    // A parse_name routine is asked first. A positive k consumes k words and is the quality, and 0
    // rejects o with no fallback to name words. A negative result restores the cursor and falls
    // back to name words.
    if (flag(proc, o, qv_prop::parse_name)) {
        const int32_t start = var(proc, qv_var::word_cursor);
        // Reset here so that a later QV_NAME_PARSE_PLURAL_FOUND can come only from this attempt.
        set_var(proc, qv_var::name_parse_mode, -1);
        const int32_t k = qv_fn_RunRoutines(proc, o, qv_prop::parse_name);
        if (k > 0) {
            set_var(proc, qv_var::word_cursor, start + k);
            quality = k;
            matched = true;
            name_words = false;
        } else if (k == 0) {
            name_words = false;
        } else {
            set_var(proc, qv_var::word_cursor, start);
        }
    }
    if (name_words) {
        set_var(proc, qv_var::name_parse_mode, -1);
        const int32_t w = qv_fn_NounWord(proc);
        // A me word matches only the player, and a pronoun matches only the object in its slot;
        // either counts as one word.
        if ((w == 1 && o == player(proc)) || pronoun_index_names(proc, w, o)) {
            quality = 1;
            matched = true;
        } else if (qv_fn_Refers(proc, o, var(proc, qv_var::word_cursor) - 1) != 0) {
            quality = 1;
            matched = true;
            int32_t flags = w >= 128 ? word_flags(proc, w) & kNounFlagMask : 0;
            int32_t next = next_word(proc);
            while (qv_fn_Refers(proc, o, var(proc, qv_var::word_cursor) - 1) != 0) {
                ++quality;
                if (next > 0) flags |= word_flags(proc, next) & kNounFlagMask;
                next = next_word(proc);
            }
            set_var(proc, qv_var::matched_word_flags, flags);
        }
    }
    if (!matched) {
        // Under indefinite mode an unmatched object still counts, at quality 0.
        if (var(proc, qv_var::indefinite_mode) == 0) return 0;
        set_var(proc, qv_var::name_parse_mode, -1);
        quality = 0;
    }
    if (var(proc, qv_var::name_parse_mode) == QV_NAME_PARSE_PLURAL_FOUND)
        set_var(proc, qv_var::matched_word_flags, var(proc, qv_var::matched_word_flags) | kFlagPlural);
    // With a plural word and no descriptors_take_all, the quality drops to 0. Otherwise the
    // descriptors gain the plural bit, and all are wanted when no count was given.
    if (var(proc, qv_var::matched_word_flags) & kFlagPlural) {
        if (var(proc, qv_var::descriptors_take_all) == 0) {
            quality = 0;
        } else if (var(proc, qv_var::indefinite_mode) == 0) {
            set_var(proc, qv_var::indefinite_mode, 1);
            set_var(proc, qv_var::descriptor_bits, kPluralBit);
            set_var(proc, qv_var::descriptor_count, kAllWanted);
        } else {
            set_var(proc, qv_var::descriptor_bits, var(proc, qv_var::descriptor_bits) | kPluralBit);
            if (var(proc, qv_var::descriptor_count) == 0) set_var(proc, qv_var::descriptor_count, kAllWanted);
        }
    }
    if (tracing(proc, 5)) {
        print_raw(proc, "    Matched (");
        print_number(proc, quality);
        print_raw(proc, ")");
        new_line(proc);
    }
    // The match is recorded even at quality 0, and MakeMatch keeps it only when nothing better is
    // listed.
    if (no_match == 0) qv_fn_MakeMatch(proc, o, quality);
    return quality;
}

// A me or pronoun word at match_start is first recorded at quality 1. If descriptors named a
// number word elsewhere and o also matches from there, match_start moves to that word and the
// descriptors are reset. Always returns 1.
int32_t qv_ifn_MatchTextAgainstObject(qv_process* proc, int32_t o) {
    if (var(proc, qv_var::noun_filter_value) != 0 && qv_fn_ConsultNounFilterToken(proc, o) == 0) return 1;
    const int32_t start = var(proc, qv_var::match_start);
    if (start <= var(proc, qv_var::word_count)) {
        set_var(proc, qv_var::word_cursor, start);
        const int32_t w = qv_fn_NounWord(proc);
        if ((w == 1 && o == player(proc)) || pronoun_index_names(proc, w, o)) qv_fn_MakeMatch(proc, o, 1);
    }
    // NounWord advanced the cursor, so it is put back before the full attempt.
    set_var(proc, qv_var::word_cursor, start);
    if (qv_fn_TryGivenObject(proc, o, 0) > 0) {
        const int32_t number_word = var(proc, qv_var::descriptor_number_word);
        if (number_word > 0 && number_word != start) {
            set_var(proc, qv_var::word_cursor, number_word);
            if (qv_fn_TryGivenObject(proc, o, 0) > 0) {
                set_var(proc, qv_var::match_start, number_word);
                qv_fn_ResetDescriptors(proc);
            }
        }
    }
    // The cursor is left at match_start, which may now be the number word.
    set_var(proc, qv_var::word_cursor, var(proc, qv_var::match_start));
    return 1;
}
