// Pronouns and the gender-number-animation index of objects.
#include "language/adaptive_text.h"
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "runtime/problems.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

int32_t pronoun_rows(qv_process* proc) { return qv_read_word(proc, qv_addr::pronoun_table, 0) / kPronounRowWords; }
// Word w (0 word, 1 mask, 2 value) of row r (from 0).
int32_t row_address(int32_t r) { return qv_addr::pronoun_table + 4 + 4 * kPronounRowWords * r; }

// Looks up the bit for this gender-number-animation index in the descending-powers-of-two table,
// then writes the object into the value word of each pronoun row whose mask has that bit set, so
// one notice can set several pronouns at once.
void notice_index(qv_process* proc, int32_t object, int32_t gna) {
    const int32_t bit = qv_read_word(proc, qv_addr::descending_powers_of_two, gna);
    for (int32_t r = 0; r < pronoun_rows(proc); ++r)
        if ((qv_read_word(proc, row_address(r), 1) & bit) != 0) qv_write_word(proc, row_address(r), 2, object);
}

// The first row whose word is w, or -1.
int32_t find_row(qv_process* proc, int32_t w) {
    // A linear search from row 0, so if a word appears in two rows only the earlier row is ever
    // read or written.
    for (int32_t r = 0; r < pronoun_rows(proc); ++r)
        if (qv_read_word(proc, row_address(r), 0) == w) return r;
    return -1;
}

}  // namespace

// Builds an index from 0 to 11: 0 to 5 for animate objects and 6 to 11 for inanimate ones; within
// each half the offset is 0 for male, 1 for female and 2 for neuter, and 3 more for plural. Female
// together with neuter counts as neuter. With no gender flag an animate object counts as male and
// an inanimate one as neuter; for example, an inanimate plural-named thing with no gender flags
// gives 6 + 2 + 3 = 11.
int32_t qv_ifn_GetGNAOfObject(qv_process* proc, int32_t object) {
    const bool animate = flag(proc, object, qv_prop::animate);
    const int32_t base = animate ? 0 : 6;
    int32_t index = 0;
    if (flag(proc, object, qv_prop::female))
        index = flag(proc, object, qv_prop::neuter) ? base + 2 : base + 1;
    else if (flag(proc, object, qv_prop::neuter))
        index = base + 2;
    else if (flag(proc, object, qv_prop::male))
        index = base;
    else
        index = animate ? base : base + 2;
    if (flag(proc, object, qv_prop::plural_named)) index += 3;
    return index;
}

int32_t qv_ifn_PronounNotice(qv_process* proc, int32_t object) {
    // The player is never recorded as a pronoun's value.
    if (object == player(proc)) return 1;
    const int32_t gna = qv_fn_GetGNAOfObject(proc, object);
    notice_index(proc, object, gna);
    // gna % 6 < 3 means a singular index; an ambiguously plural object is also noticed under the
    // matching plural index, so 8 (inanimate neuter singular) also notices 11.
    if (gna % 6 < 3 && flag(proc, object, qv_prop::ambiguously_plural)) notice_index(proc, object, gna + 3);
    return 1;
}

int32_t qv_ifn_ResetVagueWords(qv_process* proc, int32_t object) { return qv_fn_PronounNotice(proc, object); }

// Only direct children of the player are noticed, not things nested inside what the player
// carries; with no player nothing is done.
int32_t qv_ifn_PronounNoticeHeldObjects(qv_process* proc) {
    const int32_t player = var(proc, qv_var::player);
    if (player == 0) return 0;
    for (int32_t o = 1; o < QV_OBJECT_SLOTS; ++o)
        if (qv_metaclass(proc, o) == qv_obj::metaclass_object && qv_parent(proc, o) == player)
            qv_fn_PronounNotice(proc, o);
    return 0;
}

// A word that is not in the pronoun table gives 0.
int32_t qv_ifn_PronounValue(qv_process* proc, int32_t w) {
    const int32_t r = find_row(proc, w);
    return r < 0 ? 0 : qv_read_word(proc, row_address(r), 2);
}

// Returns 1 whether or not the word was found; an unknown word prints a library error and raises a
// low-level run-time problem in place of the write.
int32_t qv_ifn_SetPronoun(qv_process* proc, int32_t w, int32_t value) {
    const int32_t r = find_row(proc, w);
    if (r >= 0) {
        qv_write_word(proc, row_address(r), 2, value);
        return 1;
    }
    print_raw(proc, "** Library error ");
    print_number(proc, 14);
    print_raw(proc, " (");
    print_number(proc, 0);
    print_raw(proc, ",");
    print_number(proc, 0);
    print_raw(proc, ") ** ** ");
    print_raw(proc, "(unexplained)");
    print_raw(proc, " **");
    new_line(proc);
    qv_fn_RunTimeProblem(proc, qv_problem::low_level, 0, 0, 0, 0, 0);
    return 1;
}

// Reads at most n words from position at, stopping early at the end of the command, a 0 word,
// "then" or a comma. Any word with the dictionary's plural flag sets the name-parsing mode and
// makes the result 1. The word cursor is saved and put back, so the caller's position does not
// change.
int32_t qv_ifn_DetectPluralWord(qv_process* proc, int32_t at, int32_t n) {
    const int32_t saved = var(proc, qv_var::word_cursor);
    set_var(proc, qv_var::word_cursor, at);
    int32_t result = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t w = qv_fn_NextWordStopped(proc);
        if (w == -1 || w == 0 || w == qv_word::then || w == qv_word::comma) break;
        if ((dict_flags(proc, w) & kFlagPlural) != 0) {
            set_var(proc, qv_var::name_parse_mode, 4098);
            result = 1;
        }
    }
    set_var(proc, qv_var::word_cursor, saved);
    return result;
}
