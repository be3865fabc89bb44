/*
 * Reads the *.words lines into the global lists and lays the dictionary into the image. read_words
 * only collects, checking each line on its own. It checks verb numbers against kVerbs, so the
 * counts must be set before it runs. lay_dictionary then sorts the words, gives each its address,
 * writes the 16-byte entries and fills g_word_address. word_address and check_misplaced_words look
 * words up there, so both need lay_dictionary to have run first.
 */
#include "gen_image/dictionary.h"

#include "gen_image/areas.h"
#include "gen_image/diagnostics.h"
#include "gen_image/image_bytes.h"
#include "gen_image/sizes.h"
#include "gen_image/tokens.h"

namespace fs = std::filesystem;

namespace gen_image {

int kDictionaryEntries = 0;
int32_t kFirstEntry = 0;  // past the word that counts the entries of the area dictionary
int kVerbs = 0;
int kFirstMetaVerb = 0;

std::vector<DictWord> g_dict_words;
std::map<std::string, int32_t> g_word_address;  // key -> address of its first entry
bool g_dict_given = false;

std::vector<NameList> g_name_lists;
std::vector<WordTable> g_word_tables;
std::vector<SharedWord> g_shared_words;
std::string g_shared_words_report;  // written to shared_name_words.txt
std::vector<MisplacedWord> g_misplaced_words;

namespace {

// Compares two keys as the tokeniser does: nine bytes, zero padded, unsigned.
bool key_less(const std::string& a, const std::string& b) {
    // Bytes past the ninth are ignored, and a short key counts as zero padded: "tak" against
    // "take" compares 0 with 'e' at the fourth byte, so "tak" sorts first.
    for (size_t i = 0; i < 9; ++i) {
        uint8_t x = i < a.size() ? uint8_t(a[i]) : 0, y = i < b.size() ? uint8_t(b[i]) : 0;
        if (x != y) return x < y;
    }
    return false;
}

}  // namespace

void read_words(const fs::path& path) {
    // A line is chosen by its first word; any line that is not names, shared, misplaced or
    // addresses is a dictionary entry.
    for_each_line(path, [](const std::vector<std::string>& t, int) {
        if (t[0] == "names") {
            if (t.size() < 3) {
                error("expected: names ID WORD...");
                return;
            }
            g_name_lists.push_back({need_number(t[1]), std::vector<std::string>(t.begin() + 2, t.end()), g_where});
            return;
        }
        if (t[0] == "shared") {
            if (t.size() < 4) {
                error("expected: shared WORD ID ID...");
                return;
            }
            SharedWord s{t[1], {}, g_where};
            // std::set::insert reports a repeated object, which is an error; the set keeps that
            // object once.
            for (size_t i = 2; i < t.size(); ++i)
                if (!s.objects.insert(need_number(t[i])).second) error("object " + t[i] + " listed twice");
            g_shared_words.push_back(s);
            return;
        }
        if (t[0] == "misplaced") {
            if (t.size() != 3) {
                error("expected: misplaced KEY ADDRESS");
                return;
            }
            g_misplaced_words.push_back({t[1], need_number(t[2]), g_where});
            return;
        }
        if (t[0] == "addresses") {
            if (t.size() < 5) {
                error("expected: addresses AREA ADDRESS STRIDE WORD...");
                return;
            }
            g_word_tables.push_back({t[1], need_number(t[2]), need_number(t[3]),
                                     std::vector<std::string>(t.begin() + 4, t.end()), g_where});
            return;
        }
        g_dict_given = true;
        DictWord w;
        w.key = t[0];
        w.where = g_where;
        // These errors are counted, but the word is still kept and laid.
        if (w.key.size() > 9) error("key longer than nine characters: " + w.key);
        for (unsigned char c : w.key)
            if (c >= 'A' && c <= 'Z') error("key with a capital letter: " + w.key);
        for (size_t i = 1; i < t.size(); ++i) {
            const std::string& f = t[i];
            // verb takes the next token as its number; a trailing verb with nothing after it falls
            // through to the unknown-flag error.
            if (f == "verb" && i + 1 < t.size()) {
                w.flags |= kDictVerb;
                w.verb = need_number(t[++i]);
                if (w.verb < 0 || w.verb >= kVerbs) error("verb number out of range");
            } else if (f == "meta")
                w.flags |= kDictMeta;
            else if (f == "plural")
                w.flags |= kDictPlural;
            else if (f == "prep")
                w.flags |= kDictPrep;
            else if (f == "noun")
                w.flags |= kDictNoun;
            else
                error("unknown flag " + f);
        }
        if (!w.flags) error("a word without flags: " + w.key);
        g_dict_words.push_back(w);
    });
}

// Sorts the words, checks the counts and lays the entries, 16 bytes each after the
// word that counts them at the start of the area dictionary.
void lay_dictionary() {
    const Area& area = area_for_write("dictionary");
    // The entries start four bytes into the area, after the count word.
    kFirstEntry = area.start + 4;
    // The sort is stable, so entries with equal keys keep their file order; the duplicate check
    // below relies on this, since the verb word must come first.
    std::stable_sort(g_dict_words.begin(), g_dict_words.end(),
                     [](const DictWord& a, const DictWord& b) { return key_less(a.key, b.key); });
    check_count("dictionary_entries", long(g_dict_words.size()), "the words of the dictionary");
    // An area of 4 + 16 * N bytes gives N here, so the words and the area must agree.
    check_count("dictionary_entries", (area.end - kFirstEntry) / 16, "the size of the area dictionary");
    int verb_words = 0, plurals = 0, duplicates = 0;
    std::vector<int> words_of_verb(kVerbs);
    for (size_t i = 0; i < g_dict_words.size(); ++i) {
        DictWord& w = g_dict_words[i];
        g_where = w.where;
        // Example: the third sorted word, i = 2, lies at kFirstEntry + 32.
        w.address = kFirstEntry + int32_t(16 * i);
        // After the sort, a key that is not greater than the previous one is an equal key.
        if (i > 0 && !key_less(g_dict_words[i - 1].key, w.key)) {
            // One key is stored twice: the verb word "photograp" and, after it, a
            // name word of the same key.
            ++duplicates;
            if (!(g_dict_words[i - 1].flags & kDictVerb) || (w.flags & kDictVerb))
                error("the key " + w.key + " is given twice, but not as a verb word and then a name word");
        }
        if (w.flags & kDictVerb) {
            ++verb_words;
            ++words_of_verb[size_t(w.verb)];
            if (((w.flags & kDictMeta) != 0) != (w.verb >= kFirstMetaVerb))
                error("the meta flag belongs to the meta verbs only");
        } else if (w.flags & kDictMeta)
            error("a meta word that is no verb");
        if (w.flags & kDictPlural) {
            ++plurals;
            if (!(w.flags & kDictNoun)) error("a plural word that is no noun");
        }
        // For a repeated key the first entry, the verb word, keeps the address.
        if (!g_word_address.count(w.key)) g_word_address[w.key] = w.address;
        std::string who = "dictionary.words";
        // Entry layout: byte 0 is 0x60, bytes 1 to 9 the key zero padded, byte 10 zero, byte 11
        // the flags, bytes 12 and 13 the verb field high byte first, bytes 14 and 15 zero.
        put_byte(w.address, 0x60, area, who);
        for (size_t k = 0; k < 9; ++k)
            put_byte(w.address + 1 + int32_t(k), k < w.key.size() ? uint8_t(w.key[k]) : 0, area, who);
        put_byte(w.address + 10, 0, area, who);
        put_byte(w.address + 11, w.flags, area, who);
        // Example: verb 3 gives 0xFFFC, stored as 0xFF then 0xFC; a word without the verb flag
        // gets 0xFFFF.
        int field = (w.flags & kDictVerb) ? 0xFFFF - w.verb : 0xFFFF;
        put_byte(w.address + 12, uint8_t(field >> 8), area, who);
        put_byte(w.address + 13, uint8_t(field), area, who);
        put_byte(w.address + 14, 0, area, who);
        put_byte(w.address + 15, 0, area, who);
    }
    g_where.clear();
    check_count("verb_words", verb_words, "the verb words of the dictionary");
    check_count("plural_words", plurals, "the plural words of the dictionary");
    // Exactly one repeated key is allowed; having none is an error too.
    if (duplicates != 1) error("keys stored twice: " + std::to_string(duplicates) + ", expected 1");
    for (int v = 0; v < kVerbs; ++v)
        if (!words_of_verb[size_t(v)]) error("verb " + std::to_string(v) + " has no word");
}

int32_t word_address(const std::string& key, uint8_t need_flag, const char* what) {
    auto it = g_word_address.find(key);
    if (it == g_word_address.end()) {
        error(std::string(what) + " \"" + key + "\" is not in the dictionary");
        return 0;
    }
    // The entry is found from its address, (address - kFirstEntry) / 16, which holds because
    // addresses were given in the order of g_dict_words.
    const DictWord& w = g_dict_words[size_t(it->second - kFirstEntry) / 16];
    if (need_flag && !(w.flags & need_flag))
        error(std::string(what) + " \"" + key + "\" lacks its flag in the dictionary");
    return it->second;
}

// A misplaced word must really lie elsewhere, else the line is stale.
void check_misplaced_words() {
    for (const MisplacedWord& m : g_misplaced_words) {
        g_where = m.where;
        auto it = g_word_address.find(m.key);
        if (it == g_word_address.end()) {
            error("misplaced word \"" + m.key + "\" is not in the dictionary");
            continue;
        }
        // The given address is compared only with the key's first entry.
        if (it->second == m.address) error("misplaced word \"" + m.key + "\" lies at its address after all");
    }
    g_where.clear();
}

}  // namespace gen_image
