/*
 * Looks up dictionary words by their text with a binary search over the fixed-size entries, which
 * must be sorted by key, and reads a word's flag byte. is_all_word and is_me_word test a word by
 * comparing it against the addresses dict_word returns for a few fixed texts.
 */
#include "parser/parser_support.h"

#include <cstring>
#include <initializer_list>

namespace qv_parse {

namespace {

// Compares the key of the entry at `entry` with the text padded to nine bytes.
int32_t compare_key(qv_process* proc, int32_t entry, const unsigned char* key) {
    // Compares the nine key bytes from byte 1 of the entry, one by one, and returns the difference
    // at the first byte that differs, so a negative result means the entry's key sorts below the
    // text.
    for (int32_t i = 0; i < kKeyBytes; ++i) {
        const int32_t a = qv_read_byte(proc, entry + 1 + i);
        if (a != key[i]) return a - key[i];
    }
    return 0;
}

}  // namespace

int32_t dict_word(qv_process* proc, const char* text) {
    // The key is zero-padded and cut to nine bytes, so "everything" (ten letters) is looked up as
    // "everythin" and "me" as "me" followed by seven zero bytes.
    unsigned char key[kKeyBytes] = {};
    const size_t n = std::strlen(text);
    std::memcpy(key, text, n < size_t(kKeyBytes) ? n : size_t(kKeyBytes));
    const int32_t first = qv_addr::dictionary + 4;
    int32_t lo = 0;
    // The upper bound is the entry count from the dictionary's header word, clamped to the number
    // of entries that fit before dictionary_end, so a bad count cannot send the search past the
    // table.
    int32_t hi = qv_read_word(proc, qv_addr::dictionary, 0);
    const int32_t limit = (qv_addr::dictionary_end - first) / kEntryBytes;
    if (hi < 0 || hi > limit) hi = limit;
    // The first entry whose key is not below the text.
    while (lo < hi) {
        // A lower-bound search: lo ends at the first entry whose key is not below the text, or at
        // hi when every key is below it.
        const int32_t mid = lo + (hi - lo) / 2;
        if (compare_key(proc, first + mid * kEntryBytes, key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    const int32_t count = qv_read_word(proc, qv_addr::dictionary, 0);
    // The entry at lo is accepted only if it lies within both the count and the limit and its key
    // is equal to the text; any other case yields -2.
    if (lo < count && lo < limit && compare_key(proc, first + lo * kEntryBytes, key) == 0)
        return first + lo * kEntryBytes;
    return -2;
}

int32_t word_flags(qv_process* proc, int32_t word) {
    // Zero and negative values, including the -2 dict_word returns for an absent text, give flags
    // 0 instead of a memory read.
    if (word <= 0) return 0;
    return qv_read_byte(proc, word + kDictionaryFlagsByte);
}

bool is_all_word(qv_process* proc, int32_t w) {
    // The early return keeps a word of -2 from equalling dict_word's -2 for a text the dictionary
    // lacks.
    if (w <= 0) return false;
    for (const char* t : {"all", "both", "each", "every", "everything"})
        if (w == dict_word(proc, t)) return true;
    return false;
}

bool is_me_word(qv_process* proc, int32_t w) {
    if (w <= 0) return false;
    for (const char* t : {"me", "myself", "self"})
        if (w == dict_word(proc, t)) return true;
    return false;
}

}  // namespace qv_parse
