// The language's answers about command words, and small printing helpers.
#include "qv_names.h"
#include "image/image.h"
#include "io/print.h"
#include "language/language.h"
#include "qv_routines.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

namespace {

// Dictionary entries, by their offset from the start of the dictionary.
constexpr int32_t word_at(int32_t offset) { return qv_addr::dictionary + offset; }
// Each constant is the address of a dictionary entry and is compared as it stands with the word
// value w. The offsets fit only this dictionary's layout.
constexpr int32_t kWordI = word_at(4916);
constexpr int32_t kWordInv = word_at(5028);
constexpr int32_t kWordInventory = word_at(5044);
constexpr int32_t kWordL = word_at(5252);
constexpr int32_t kWordX = word_at(11668);
constexpr int32_t kWordZ = word_at(11748);
constexpr int32_t kWordLong = word_at(5668);
constexpr int32_t kWordShort = word_at(8596);
constexpr int32_t kWordNormal = word_at(6404);
constexpr int32_t kWordBrief = word_at(1124);
constexpr int32_t kWordFull = word_at(3828);
constexpr int32_t kWordVerbose = word_at(11108);
constexpr int32_t kWordLook = word_at(5684);
constexpr int32_t kWordGo = word_at(4196);
// "push" is entry 467: three words, "put", "q" and "quarrow", sort between it and
// "quarter", entry 471.
constexpr int32_t kWordPush = word_at(7476);
constexpr int32_t kWordWalk = word_at(11252);

// The word of a closure, counted from 0, that holds its name text.
constexpr int32_t kClosureNameWord = 2;

}  // namespace

int32_t qv_ifn_LanguageVerb(qv_process* proc, int32_t w) {
    const char* phrase = nullptr;
    if (w == kWordI || w == kWordInv || w == kWordInventory)
        phrase = "take inventory";
    else if (w == kWordL)
        phrase = "look";
    else if (w == kWordX)
        phrase = "examine";
    else if (w == kWordZ)
        phrase = "wait";
    // Any other word prints nothing and gives 0. Three words share the phrase "take inventory".
    if (phrase == nullptr) return 0;
    qv_print_C_string(proc, phrase);
    return 1;
}

int32_t qv_ifn_LanguageVerbMayBeName(qv_process*, int32_t w) {
    // The comparisons give a bool, which is returned as 1 or 0.
    return w == kWordLong || w == kWordShort || w == kWordNormal || w == kWordBrief || w == kWordFull ||
           w == kWordVerbose;
}

int32_t qv_ifn_LanguageVerbLikesAdverb(qv_process*, int32_t w) {
    return w == kWordLook || w == kWordGo || w == kWordPush || w == kWordWalk;
}

int32_t qv_ifn_PrintSpaces(qv_process* proc, int32_t n) {
    // n of 0 or less prints nothing.
    for (int32_t i = 0; i < n; ++i) qv_print_char(proc, ' ');
    return 1;
}

int32_t qv_ifn_SayPhraseName(qv_process* proc, int32_t c) {
    if (c == 0)
        qv_print_C_string(proc, "nothing");
    else
        qv_print_text_literal(proc, qv_read_word(proc, c, kClosureNameWord));
    return 1;
}

int32_t qv_ifn_SwapWorkflags(qv_process* proc) {
    // Both flags are read before either is written, so the two are exchanged rather than one
    // overwriting the other. Objects that are not instances keep theirs.
    for (int32_t o = 2; o <= QV_LAST_OBJECT_ID; ++o) {
        if (!qv_is_instance(proc, o)) continue;
        const bool work = qv_has(proc, o, qv_prop::workflag);
        const bool marked = qv_has(proc, o, qv_prop::marked_for_listing);
        qv_give(proc, o, qv_prop::workflag, marked);
        qv_give(proc, o, qv_prop::marked_for_listing, work);
    }
    return 1;
}
