// The dictionary, the objects' name words and the word tables, read from the *.words
// files and laid into the image:
//   `KEY FLAG...` dictionary entries (flags: verb N, meta, plural, prep, noun);
//   `names ID WORD...` an object's name words;
//   `addresses AREA ADDRESS STRIDE WORD...` dictionary addresses of the words, one
//   every STRIDE bytes from ADDRESS;
//   `shared WORD ID...` the objects that may share a name word;
//   `misplaced KEY ADDRESS` a word whose given address the sort order cannot honour
//   (checked to lie elsewhere).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gen_image {

// The counts, from the limits (set_limits in gen_image.cpp).
extern int kDictionaryEntries;
extern int32_t kFirstEntry;  // past the word that counts the entries of the area dictionary
extern int kVerbs;
extern int kFirstMetaVerb;
constexpr uint8_t kDictVerb = 0x01, kDictMeta = 0x02, kDictPlural = 0x04, kDictPrep = 0x08, kDictNoun = 0x80;

struct DictWord {
    std::string key;  // the stored key, at most nine characters
    uint8_t flags = 0;
    int verb = -1;
    std::string where;
    int32_t address = 0;
};
extern std::vector<DictWord> g_dict_words;
extern std::map<std::string, int32_t> g_word_address;  // key -> address of its first entry
extern bool g_dict_given;

struct NameList {
    int object;
    std::vector<std::string> words;
    std::string where;
};
extern std::vector<NameList> g_name_lists;

struct WordTable {
    std::string area;
    int32_t address, stride;
    std::vector<std::string> words;
    std::string where;
};
extern std::vector<WordTable> g_word_tables;

// A name word that several objects are allowed to share, and which objects.
struct SharedWord {
    std::string word;
    std::set<int> objects;
    std::string where;
};
extern std::vector<SharedWord> g_shared_words;
extern std::string g_shared_words_report;  // written to shared_name_words.txt

// A word given at an address that the sorted dictionary cannot put it at.
struct MisplacedWord {
    std::string key;
    int32_t address;
    std::string where;
};
extern std::vector<MisplacedWord> g_misplaced_words;

void read_words(const std::filesystem::path& path);

// Sorts the words, checks the counts and lays the entries, 16 bytes each after the
// word that counts them at the start of the area dictionary.
void lay_dictionary();

// The address of the first entry of key, which must carry need_flag (0: any); what
// names the word in an error.
int32_t word_address(const std::string& key, uint8_t need_flag, const char* what);

// A misplaced word must really lie elsewhere, else the line is stale.
void check_misplaced_words();

}  // namespace gen_image
