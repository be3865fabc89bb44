/*
 * Lays the parser's data into the image once every data file is read: the dictionary, then the
 * grammar, then each object's name word array, then the shared-word check, a misplaced-word check
 * and the word tables. The later steps look words up by their dictionary addresses, so the
 * dictionary comes first, and an error while laying it stops all the rest. Each step sets g_where
 * to the line that declared the item it checks, then clears it.
 */
#include "gen_image/parser_data.h"

#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gen_image/dictionary.h"
#include "gen_image/diagnostics.h"
#include "gen_image/grammar.h"
#include "gen_image/image_bytes.h"
#include "gen_image/objects.h"
#include "gen_image/sizes.h"

namespace gen_image {

namespace {

// Gives every object's name word array its words; the arrays' addresses and
// lengths are those of property 78 in the objects' data.
void give_name_words() {
    // The objects already given names, used to report a repeat and to count the objects for the
    // limit check.
    std::set<int> seen;
    for (const NameList& list : g_name_lists) {
        g_where = list.where;
        if (list.object < 1 || list.object > kObjects || !g_objects[list.object].given) {
            error("names of an unknown object");
            continue;
        }
        // A repeated list is reported but still laid, so the later list's words replace the
        // earlier ones.
        if (!seen.insert(list.object).second) error("names of object " + std::to_string(list.object) + " given twice");
        // The array must have been given as a `value 78 long ...` line in the objects data.
        auto it = g_objects[list.object].values.find(78);
        if (it == g_objects[list.object].values.end() || !it->second.is_long) {
            error("object " + std::to_string(list.object) + " has no name word array");
            continue;
        }
        LongValue& lv = it->second.long_value;
        // A length that differs is reported, but the words are still laid.
        if (lv.length != int32_t(list.words.size()))
            error("object " + std::to_string(list.object) + ": " + std::to_string(list.words.size()) +
                  " name words, but its array holds " + std::to_string(lv.length));
        std::vector<std::optional<int32_t>> words;
        for (const std::string& w : list.words) words.push_back(word_address(w, kDictNoun, "name word"));
        // Only when the objects data listed its words, and as many of them, is each known word
        // compared. Words given as `?` are skipped.
        if (!lv.words.empty() && lv.words.size() == words.size()) {
            for (size_t i = 0; i < words.size(); ++i)
                if (lv.words[i] && *lv.words[i] != *words[i])
                    error("name word " + std::to_string(i) + " differs from the objects' data");
        }
        lv.words = words;
    }
    g_where.clear();
    // Counts the distinct objects given names against the name_word_arrays limit.
    if (!g_name_lists.empty()) check_count("name_word_arrays", long(seen.size()), "the objects given name words");
}

// Every name word that several objects share must be declared `shared` with
// exactly those objects, so that a word that makes one object answer for another
// is a choice made in the open. The words flagged plural (the kinds' plurals)
// name all the objects of a kind and need no declaration. The sharing found is
// kept for shared_name_words.txt.
void check_shared_name_words() {
    // Maps each name word to the set of objects that list it. Because it is a std::set, an object
    // that lists a word twice counts once.
    std::map<std::string, std::set<int>> objects_of;
    for (const NameList& list : g_name_lists)
        for (const std::string& w : list.words) objects_of[w].insert(list.object);
    // Holds pointers into g_shared_words, which stay valid because that vector is not changed
    // here.
    std::map<std::string, const SharedWord*> declared;
    for (const SharedWord& s : g_shared_words) {
        g_where = s.where;
        if (!declared.emplace(s.word, &s).second) error("shared word \"" + s.word + "\" declared twice");
    }
    std::ostringstream report;
    report << "# The name words that several objects share (data/world/names.words).\n";
    int count = 0;
    for (const auto& [word, objects] : objects_of) {
        if (objects.size() < 2) continue;
        auto it = g_word_address.find(word);
        const bool plural =
            it != g_word_address.end() && (g_dict_words[size_t(it->second - kFirstEntry) / 16].flags & kDictPlural);
        // The count and the report include plural words, although those need no declaration.
        ++count;
        report << word << (plural ? " (plural)" : "") << ":";
        for (int o : objects)
            report << ' ' << o << ' ' << (g_objects[o].name_known ? g_objects[o].printed_name : "?") << ';';
        report << '\n';
        if (plural) continue;
        auto d = declared.find(word);
        g_where.clear();
        if (d == declared.end()) {
            std::string ids;
            for (int o : objects) {
                ids += ' ';
                ids += std::to_string(o);
            }
            error("name word \"" + word + "\" is shared by" + ids + " but not declared shared");
        } else if (d->second->objects != objects) {
            g_where = d->second->where;
            error("shared word \"" + word + "\" is declared for other objects than those it names");
        }
    }
    // Every declaration must name a word that at least two objects really share.
    for (const SharedWord& s : g_shared_words) {
        auto it = objects_of.find(s.word);
        g_where = s.where;
        if (it == objects_of.end() || it->second.size() < 2)
            error("shared word \"" + s.word + "\" is shared by no two objects");
    }
    g_where.clear();
    g_shared_words_report = report.str();
    gen_image::report() << count << " name words shared by several objects, listed in shared_name_words.txt\n";
}

void lay_word_tables() {
    for (const WordTable& t : g_word_tables) {
        g_where = t.where;
        const Area& area = area_for_write(t.area);
        // Word i goes to address + i * stride, so with address 1000 and stride 4 the third word
        // lands at 1008.
        for (size_t i = 0; i < t.words.size(); ++i)
            put_word(t.address + int32_t(i) * t.stride, word_address(t.words[i], 0, "table word"), area, "word table");
    }
    g_where.clear();
}

}  // namespace

void build_parser_data() {
    // With no dictionary given, nothing is laid.
    if (!g_dict_given) return;
    lay_dictionary();
    // Stops after dictionary errors, since every later step looks words up in the dictionary.
    if (g_errors) return;
    if (g_grammar_given) lay_grammar();
    give_name_words();
    if (!g_name_lists.empty()) check_shared_name_words();
    check_misplaced_words();
    lay_word_tables();
}

}  // namespace gen_image
