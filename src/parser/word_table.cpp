// The tokeniser, the dictionary search and the readers of the word tables.
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "io/glk_codes.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// Commas, full stops and double quotes are always one-character words, even when they touch other
// text.
bool is_word_mark(int32_t c) { return c == ',' || c == '.' || c == '"'; }

// Bisection over the dictionary for the nine-byte key at `key`.
int32_t search_dictionary(qv_process* proc, int32_t key) {
    // Word 0 of the dictionary is its entry count. Entries of kEntryBytes start at
    // kDictionaryEntries, each with its key one byte in, and they must be sorted by this byte-wise
    // comparison. Returns the entry address, or 0 when the key is absent.
    int32_t low = 0;
    int32_t high = qv_read_word(proc, qv_addr::dictionary, 0);
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        const int32_t entry = kDictionaryEntries + kEntryBytes * middle;
        int32_t difference = 0;
        for (int32_t i = 0; i < kKeyBytes && difference == 0; ++i)
            difference = qv_read_byte(proc, key + i) - qv_read_byte(proc, entry + 1 + i);
        if (difference == 0) return entry;
        if (difference > 0)
            low = middle + 1;
        else
            high = middle;
    }
    return 0;
}

}  // namespace

namespace qv_parse {

// The key is copied into word_scratch and zero-padded after its terminator to kKeyBytes, so only
// its first kKeyBytes bytes count.
int32_t dictionary_lookup(qv_process* proc, const char* key) {
    bool ended = false;
    for (int32_t i = 0; i < kKeyBytes; ++i) {
        if (!ended && key[i] == 0) ended = true;
        qv_write_byte(proc, qv_addr::word_scratch + i, ended ? 0 : static_cast<unsigned char>(key[i]));
    }
    return search_dictionary(proc, qv_addr::word_scratch);
}

}  // namespace qv_parse

// Word 0 of the line is its length, and its characters begin at kLineStart. The table gets the
// count in word 0, then three words per word: dictionary entry, length and start offset. "take
// lamp," gives take at kLineStart, lamp at kLineStart+5 and the comma at kLineStart+9.
int32_t qv_ifn_VM_Tokenise(qv_process* proc, int32_t line, int32_t table) {
    const int32_t n = qv_read_word(proc, line, 0);
    // A zero or negative length gives an empty table.
    if (n <= 0) {
        qv_write_word(proc, table, 0, 0);
        return 1;
    }
    auto character = [&](int32_t i) { return qv_read_byte(proc, line + kLineStart + i); };
    int32_t count = 0;
    int32_t i = 0;
    for (;;) {
        while (i < n && character(i) == ' ') ++i;
        if (i >= n) break;
        int32_t length = 1;
        // A mark is one character long; any other word runs until a space or a mark.
        if (!is_word_mark(character(i))) {
            while (i + length < n) {
                const int32_t c = character(i + length);
                if (c == ' ' || is_word_mark(c)) break;
                ++length;
            }
        }
        ++count;
        qv_write_word(proc, table, 3 * count - 1, length);
        qv_write_word(proc, table, 3 * count, i + kLineStart);
        // At most kMaxWords words are kept, and the rest of the line is ignored.
        if (count == kMaxWords) break;
        i += length;
    }
    qv_write_word(proc, table, 0, count);
    // A second pass looks each word up: it is lowered through Glk, cut or zero-padded to
    // kKeyBytes, and searched, so unknown words get entry 0.
    for (int32_t k = 1; k <= count; ++k) {
        const int32_t start = table_start(proc, table, k);
        const int32_t length = table_length(proc, table, k);
        for (int32_t b = 0; b < kKeyBytes; ++b) {
            int32_t c = 0;
            if (b < length) c = qv_call_glk(proc, qv_glk::char_to_lower, {qv_read_byte(proc, line + start + b)});
            qv_write_byte(proc, qv_addr::word_scratch + b, c);
        }
        qv_write_word(proc, table, 3 * k - 2, search_dictionary(proc, qv_addr::word_scratch));
    }
    return 1;
}

int32_t qv_ifn_WordCount(qv_process* proc) { return qv_read_word(proc, qv_addr::command_words, 0); }

// table_start is the offset from the start of command_line, kLineStart included, so this is the
// address of word n's first character.
int32_t qv_ifn_WordAddress(qv_process* proc, int32_t n) {
    return qv_addr::command_line + table_start(proc, qv_addr::command_words, n);
}

int32_t qv_ifn_WordLength(qv_process* proc, int32_t n) { return table_length(proc, qv_addr::command_words, n); }

// Returns 0 for n outside 1..count of the given table.
int32_t qv_ifn_WordFrom(qv_process* proc, int32_t n, int32_t table) {
    if (n < 1 || n > qv_read_word(proc, table, 0)) return 0;
    return reader_word(table_word(proc, table, n));
}

// The cursor advances even past the end, so repeated calls keep counting up while returning 0.
int32_t qv_ifn_NextWord(qv_process* proc) {
    const int32_t cursor = var(proc, qv_var::word_cursor);
    set_var(proc, qv_var::word_cursor, cursor + 1);
    if (cursor < 1 || cursor > qv_read_word(proc, qv_addr::command_words, 0)) return 0;
    return reader_word(table_word(proc, qv_addr::command_words, cursor));
}

// Gives -1 instead of 0 past the end, which keeps the end apart from an unknown word; the cursor
// still advances.
int32_t qv_ifn_NextWordStopped(qv_process* proc) {
    const int32_t cursor = var(proc, qv_var::word_cursor);
    if (cursor < 1 || cursor > qv_read_word(proc, qv_addr::command_words, 0)) {
        set_var(proc, qv_var::word_cursor, cursor + 1);
        return -1;
    }
    return qv_fn_NextWord(proc);
}

// The signed word at offset 12 holds 0xFFFF minus the verb number, so a stored 0xFFFE gives verb
// 1. VM_PrintCommandWords inverts it the same way.
int32_t qv_ifn_DictionaryWordToVerbNum(qv_process* proc, int32_t entry) {
    return 0xFFFF - qv_read_sword(proc, entry + 12, 0);
}

// Scans every entry and prints each verb word that carries number n, quoted and followed by a
// space.
int32_t qv_ifn_VM_PrintCommandWords(qv_process* proc, int32_t n) {
    const int32_t entries = qv_read_word(proc, qv_addr::dictionary, 0);
    for (int32_t i = 0; i < entries; ++i) {
        const int32_t entry = kDictionaryEntries + kEntryBytes * i;
        if ((dict_flags(proc, entry) & kFlagVerb) == 0) continue;
        if (qv_read_sword(proc, entry + 12, 0) != 0xFFFF - n) continue;
        qv_print_char(proc, '\'');
        qv_print_dword(proc, entry);
        qv_print_char(proc, '\'');
        qv_print_char(proc, ' ');
    }
    return 1;
}

// Returns the first nonzero byte difference over kKeyBytes: negative, zero or positive, in the
// same order search_dictionary expects.
int32_t qv_ifn_GGWordCompare(qv_process* proc, int32_t a, int32_t b) {
    for (int32_t i = 0; i < kKeyBytes; ++i) {
        const int32_t difference = qv_read_byte(proc, a + i) - qv_read_byte(proc, b + i);
        if (difference != 0) return difference;
    }
    return 0;
}

int32_t qv_ifn_VM_InvalidDictionaryAddress(qv_process*, int32_t a) { return a < 0 ? 1 : 0; }

int32_t qv_ifn_VM_CopyBuffer(qv_process* proc, int32_t to, int32_t from) {
    // Both kLineBytes blocks are checked before any byte is copied.
    qv_check_block(proc, to, kLineBytes);
    qv_check_block(proc, from, kLineBytes);
    for (int32_t i = 0; i < kLineBytes; ++i) qv_write_byte(proc, to + i, qv_read_byte(proc, from + i));
    return 1;
}

// Inserting into a line that already fills command_line moves nothing past its
// last byte: what would go beyond is lost.
int32_t qv_ifn_LTI_Insert(qv_process* proc, int32_t position, int32_t character) {
    // The last byte offset that lies inside command_line.
    constexpr int32_t kLastOffset = qv_addr::command_line_end - qv_addr::command_line - 1;
    const int32_t line = qv_addr::command_line;
    int32_t count = qv_read_word(proc, line, 0);
    // The count is capped at kLineBytes, and the shift starts no higher than kLastOffset.
    if (count > kLineBytes) count = kLineBytes;
    int32_t top = count + kLineStart;
    if (top > kLastOffset) top = kLastOffset;
    // Bytes shift up by one from the top down, so each is moved before it is overwritten, and the
    // byte at top is lost.
    for (int32_t y = top; y > position && y >= 1; --y) qv_write_byte(proc, line + y, qv_read_byte(proc, line + y - 1));
    if (position >= 0 && position <= kLastOffset) qv_write_byte(proc, line + position, character);
    // The length grows only while it is below kLineBytes.
    if (count <= kLineBytes - 1) qv_write_word(proc, line, 0, count + 1);
    return 1;
}
