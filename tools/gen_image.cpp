// Builds the initial world from the readable files under data/ and checks it.
//
//   gen_image <data dir> <out dir> [--routines <routines.list>] [generated data file...]
//
// Reads (file kind by extension, files in path order):
//   *.map      the area map of the memory image
//   *.img      contents of the memory image, area by area
//   *.props    the property records
//   *.objects  the objects: class, holder, printed name, properties and values
//   *.vars     initial values of the global variables, by name
//   *.names    the names of objects, classes, properties, actions, activities,
//              kinds, variables, texts, dictionary words and addresses (read
//              first: other files may use them, but for the words)
//   *.texts    the text literals, one `id<TAB>text` per line
//   *.words    the dictionary, the objects' name words and word tables
//   *.grammar  the command grammar (see gen_image/grammar.h)
// and writes <out dir>/qv_image_memory.cpp, qv_image_tables.cpp, qv_image_data.h,
// qv_names.h (the header of names) and texts.txt. The format of each file kind is described in data/README.md.
// Given the routine registry, every data file may name a routine's function id as
// routine:NAME, NAME as code calls the routine (tools/routine_aliases.h).
//
// Any error in the data or any failed check prints its reason and makes the
// generator exit with status 1, which fails the build. At the end it prints, for
// every area that the stored image gives contents for, how many of its bytes no
// data file fills yet, and every stretch given as zero by nature with its reason.
//
// Its parts are in gen_image/, a header and a source each: the lines of the data
// files (tokens), the area map (areas), the names, the bytes of the image and the
// *.img files (image_bytes), the texts, the variables, the property records, the
// objects, the dictionary and the grammar; then the layout of the records and the
// objects' settings (object_settings), the parser's data (parser_data), the checks
// (world_checks, image_checks) and the written outputs (outputs).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "generated_file.h"
#include "limits.h"
#include "routine_aliases.h"
#include "routine_list.h"
#include "gen_image/areas.h"
#include "gen_image/dictionary.h"
#include "gen_image/diagnostics.h"
#include "gen_image/grammar.h"
#include "gen_image/image_bytes.h"
#include "gen_image/image_checks.h"
#include "gen_image/names.h"
#include "gen_image/object_settings.h"
#include "gen_image/objects.h"
#include "gen_image/outputs.h"
#include "gen_image/parser_data.h"
#include "gen_image/property_records.h"
#include "gen_image/sizes.h"
#include "gen_image/texts.h"
#include "gen_image/tokens.h"
#include "gen_image/variables.h"
#include "gen_image/world_checks.h"

namespace fs = std::filesystem;
using namespace gen_image;

namespace gen_image {

std::vector<Setting> g_settings;

void lay_property_records() {
    // Each record follows the one before; a record stated "at" an address starts
    // there (and must agree with the one before when that one's end is known).
    const Area& area = area_for_write("property_records");
    int32_t at = area.start;   // 0 while the end of the record before is not known
    int unplaced = 0;
    for (int p = 0; p < kProperties; ++p) {
        PropertyRecord& r = g_props[p];
        g_where = "property " + std::to_string(p) + ": ";
        if (!r.given) { error("no record"); at = 0; continue; }
        if (r.either_or != is_either_or(p)) error("either/or flag differs from the set of either/or properties");
        if (r.name_text != kFirstText + p) error("name text is not " + std::to_string(kFirstText + p));
        if (r.expected_address) {
            if (at && r.expected_address != at)
                error("record stated at " + std::to_string(r.expected_address) + " but the one before ends at " + std::to_string(at));
            at = r.expected_address;
        }
        auto& text = g_texts[r.name_text - kFirstText];
        if (r.name_known) {
            if (text && *text != r.name) error("name \"" + r.name + "\" differs from text " + std::to_string(r.name_text));
            if (!text) text = r.name;
        }
        if (!at) { ++unplaced; continue; }
        r.address = at;
        std::string who = "property record " + std::to_string(p);
        put_word(at, 0, area, who);
        put_word(at + 4, p, area, who);
        put_word(at + 8, r.either_or ? 1 : 0, area, who);
        put_word(at + 12, r.name_text, area, who);
        if (!r.owners_known) { at = 0; continue; }
        at += 16;
        for (const std::optional<int32_t>& owner : r.owners) {
            if (owner) put_word(at, *owner, area, who);
            at += 4;
        }
        put_word(at, -1, area, who);
        at += 4;
    }
    g_where.clear();
    if (at && at != area.end) error("property records end at " + std::to_string(at) + ", not at " + std::to_string(area.end));
    if (unplaced) std::cout << "gen_image: pending: " << unplaced << " property records whose address is not known yet\n";
}

namespace {

int32_t record_address(int p) {
    // Settings name a property by its record; a record whose address is not known
    // yet is named by 0 and reported.
    return g_props[p].address;
}

}  // namespace

void build_objects() {
    const Area& values = area_for_write("property_values");
    const Area& pool = area_for_write("object_data_pool");
    std::map<int32_t, std::pair<int32_t, std::vector<std::optional<int32_t>>>> long_values;   // address -> length, words
    int32_t next_one_word = values.start;
    int one_word = 0, longer = 0, unknown_values = 0, objects_without_flags = 0, unknown_long = 0,
        unknown_long_length = 0;
    std::map<int, int> long_by_property;
    std::map<int, int> unknown_by_property;
    for (int id = 1; id <= kObjects; ++id) {
        Object& o = g_objects[id];
        g_where = "object " + std::to_string(id) + ": ";
        if (!o.given) { error("no record"); continue; }
        g_where = o.where + "object " + std::to_string(id) + ": ";
        if (!o.flags_known) ++objects_without_flags;
        std::set<int> all(kEitherOr.begin(), kEitherOr.end());
        all.insert(o.valued.begin(), o.valued.end());
        int count = int(all.size());
        if (count < 65 || count > 90) error("has " + std::to_string(count) + " settings, not 65 to 90");
        for (auto& [p, v] : o.values)
            if (!all.count(p)) error("value given for property " + std::to_string(p) + ", which the object is not given");
        for (int p : all) {
            auto it = o.values.find(p);
            PropertyValue* v = it == o.values.end() ? nullptr : &it->second;
            if (v && v->is_long) {
                LongValue& lv = v->long_value;
                if (lv.length == 0) ++unknown_long_length;
                if (lv.address == 0) {   // address not known yet
                    g_settings.push_back({id, record_address(p), 0, lv.length});
                    ++longer;
                    ++long_by_property[p];
                    ++unknown_long;
                    continue;
                }
                if (lv.address < pool.start || lv.address + 4 * lv.length > pool.end)
                    error("long value of property " + std::to_string(p) + " lies outside the object data pool");
                auto found = long_values.find(lv.address);
                if (found == long_values.end()) {
                    long_values[lv.address] = {lv.length, lv.words};
                } else {
                    if (found->second.first != lv.length) error("shared long value at " + std::to_string(lv.address) + " with another length");
                    if (!lv.words.empty()) {
                        if (found->second.second.empty()) found->second.second = lv.words;
                        else if (found->second.second != lv.words) error("shared long value given with other words");
                    }
                }
                g_settings.push_back({id, record_address(p), lv.address, lv.length});
                ++longer;
                ++long_by_property[p];
                continue;
            }
            int32_t address = next_one_word;
            next_one_word += 4;
            ++one_word;
            g_settings.push_back({id, record_address(p), address, 1});
            if (address + 4 > values.end) continue;   // reported below
            std::optional<int32_t> word;
            if (is_either_or(p)) {
                if (v && v->word) word = v->word;
                else if (o.flags_known) word = o.on.count(p) ? 1 : 0;
                else if (o.off.count(p)) word = 0;
                if (v && o.on.count(p)) error("property " + std::to_string(p) + " both on and valued");
                if (o.off.count(p) && (o.on.count(p) || v)) error("property " + std::to_string(p) + " both off and on or valued");
            } else if (v) {
                word = v->word;
                if (v->has_text) {
                    std::string who = "text value of object " + std::to_string(id) + " property " + std::to_string(p);
                    put_word(v->text_address, kTextMarker, pool, who);
                    put_word(v->text_address + 4, v->text_id, pool, who);
                }
            }
            if (word) put_word(address, *word, values, "object " + std::to_string(id) + " property " + std::to_string(p));
            else {
                ++unknown_values;
                ++unknown_by_property[p];
            }
        }
        // Class sets and the printed name.
        if (id >= 29) {
            auto base = g_class_base.find(o.klass);
            if (base == g_class_base.end()) {
                if (o.klass != 0) error("no base property set for class " + std::to_string(o.klass));
            }
            else
                for (int p : base->second)
                    if (!o.valued.count(p)) error("lacks property " + std::to_string(p) + " of its class set");
        }
        auto name = o.values.find(54);
        if (name != o.values.end() && name->second.has_text) {
            auto& text = g_texts[name->second.text_id - kFirstText];
            if (name->second.text_id >= kFirstText && name->second.text_id <= kLastText && text && o.name_known &&
                *text != o.printed_name)
                error("printed name \"" + o.printed_name + "\" differs from its text " + std::to_string(name->second.text_id));
        }
    }
    g_where.clear();
    for (auto& [address, lv] : long_values)
        for (size_t i = 0; i < lv.second.size(); ++i)
            if (lv.second[i]) put_word(address + int32_t(4 * i), *lv.second[i], pool, "long value at " + std::to_string(address));
    // Counts.
    // While the extras of some objects are still pending, the counts are reported
    // rather than enforced.
    auto check = [](const std::string& what, long have, long want) {
        if (have == want) return;
        std::string m = what + ": " + std::to_string(have) + ", expected " + std::to_string(want);
        if (g_extras_pending) std::cout << "gen_image: pending: " << m << "\n";
        else error(m);
    };
    // The one-word values fill their area; the settings of longer values are the rest.
    const long one_word_values = (values.end - values.start) / 4;
    check("settings", long(g_settings.size()), g_limits["property_settings"]);
    check("one-word settings", one_word, one_word_values);
    check("longer settings", longer, g_limits["property_settings"] - one_word_values);
    check("end of the one-word values", next_one_word, values.end);
    check("settings of property 78 (name)", long_by_property[78], g_limits["name_word_arrays"]);
    check("settings of property 77 (action_bitmap)", long_by_property[77], g_limits["action_bitmap_settings"]);
    check("settings of property 46 (found_in)", long_by_property[46], g_limits["found_in_settings"]);
    // The name word arrays fill the record name_words exactly, one after another.
    {
        const Area* names = find_area("name_words");
        std::vector<std::pair<int32_t, int32_t>> spans;
        for (int id = 1; id <= kObjects; ++id) {
            auto it = g_objects[id].values.find(78);
            if (it != g_objects[id].values.end() && it->second.is_long)
                spans.push_back({it->second.long_value.address, it->second.long_value.length});
        }
        std::sort(spans.begin(), spans.end());
        int32_t at = names ? names->start : 0;
        long words = 0;
        for (auto& [a, len] : spans) {
            if (a == 0) continue;
            if (a != at) check("start of a name word array", a, at);
            at = a + 4 * len;
            words += len;
        }
        if (names && at != names->end) check("end of the name words", at, names->end);
        if (names) check("name words", words, (names->end - names->start) / 4);
        // The lengths of the name word arrays.
        std::map<int32_t, long> by_length;
        long unknown_length = 0;
        for (int id = 1; id <= kObjects; ++id) {
            auto it = g_objects[id].values.find(78);
            if (it == g_objects[id].values.end() || !it->second.is_long) continue;
            if (it->second.long_value.length == 0) ++unknown_length;
            else ++by_length[it->second.long_value.length];
        }
        const std::map<int32_t, long> kNameLengths = {{2, 68}, {3, 71}, {4, 27}, {5, 3}, {6, 5}, {8, 2}, {24, 1}};
        for (auto& [length, count] : by_length)
            if (!kNameLengths.count(length)) error("a name word array of " + std::to_string(length) + " words");
        for (auto& [length, count] : kNameLengths) {
            long have = by_length.count(length) ? by_length[length] : 0;
            std::string m = "name word arrays of " + std::to_string(length) + " words: " + std::to_string(have) + ", expected " +
                            std::to_string(count);
            if (have > count) error(m);
            else if (have < count) {
                if (unknown_length) std::cout << "gen_image: pending: " << m << "\n";
                else error(m);
            }
        }
    }
    // Extras per class.
    std::map<std::pair<int, int>, int> extras;
    for (int id = 29; id <= kObjects; ++id) {
        Object& o = g_objects[id];
        auto base = g_class_base.find(o.klass);
        if (base == g_class_base.end()) continue;
        for (int p : o.valued)
            if (std::find(base->second.begin(), base->second.end(), p) == base->second.end()) ++extras[{o.klass, p}];
    }
    std::set<std::pair<int, int>> expected_keys;
    for (auto& e : g_extras_expected) {
        expected_keys.insert({e.klass, e.property});
        int have = extras[{e.klass, e.property}];
        if (have != e.count) {
            std::string m = "class " + std::to_string(e.klass) + ": " + std::to_string(have) + " objects have extra property " +
                            std::to_string(e.property) + ", expected " + std::to_string(e.count);
            if (g_extras_pending) std::cout << "gen_image: pending: " << m << "\n";
            else { g_where = e.where; error(m); g_where.clear(); }
        }
    }
    for (auto& [key, count] : extras)
        if (count && !expected_keys.count(key))
            error("class " + std::to_string(key.first) + ": " + std::to_string(count) + " objects have unexpected extra property " +
                  std::to_string(key.second));
    if (unknown_values) {
        std::cout << "gen_image: one-word values not known yet, by property:";
        for (auto& [p, n] : unknown_by_property) std::cout << " " << p << ":" << n;
        std::cout << "\n";
    }
    int unknown_records = 0;
    for (auto& st : g_settings) unknown_records += st.record == 0;
    std::cout << "gen_image: " << unknown_values << " one-word property values not known yet; " << objects_without_flags
              << " objects whose either/or values are not given; " << unknown_long << " long values without an address; "
              << unknown_records << " settings whose property record has no address yet; " << unknown_long_length
              << " long values whose length is not known yet\n";
}

}  // namespace gen_image

namespace gen_image {

void check_property_owners() {
    constexpr int32_t kRootClass = 9;
    const Area& area = area_for_write("property_records");
    for (int p = 0; p < kProperties;) {
        g_where = "property " + std::to_string(p) + ": ";
        const PropertyRecord& first = g_props[p];
        if (!first.expected_address) { ++p; continue; }
        int q = p + 1;
        while (q < kProperties && !g_props[q].expected_address) ++q;
        int32_t end = q < kProperties ? g_props[q].expected_address : area.end;
        int32_t words = 0;
        int unknown = 0;
        for (int k = p; k < q; ++k) {
            words += 5;
            if (g_props[k].owners_known) words += int32_t(g_props[k].owners.size());
            else ++unknown;
        }
        int32_t span = (end - first.expected_address) / 4;
        if ((end - first.expected_address) % 4 != 0 || (unknown == 0 && words != span) || (unknown && words > span))
            error("the records " + std::to_string(p) + " to " + std::to_string(q - 1) + " span " + std::to_string(span) +
                  " words from " + std::to_string(first.expected_address) + " but hold " + std::to_string(words) +
                  (unknown ? " and more" : ""));
        p = q;
    }
    for (int p = 0; p < kProperties; ++p) {
        g_where = "property " + std::to_string(p) + ": ";
        std::set<int32_t> seen;
        for (const std::optional<int32_t>& owner : g_props[p].owners) {
            if (!owner) continue;
            if (*owner < 1 || *owner > kObjects || !g_objects[*owner].given)
                error("owner " + std::to_string(*owner) + " is not an object");
            else if (!seen.insert(*owner).second)
                error("owner " + std::to_string(*owner) + " named twice");
        }
    }
    std::set<int32_t> holders;
    if (const Area* h = find_area("kind_property_holders"))
        for (int32_t a = h->start; a + 4 <= h->end; a += 4)
            if (!g_owner[a].empty() && word_at(a) != 0) holders.insert(word_at(a));
    for (int id = 1; id <= kObjects; ++id) {
        const Object& o = g_objects[id];
        if (!o.given || o.metaclass != 2 || o.klass == 0 || holders.count(id)) continue;
        for (int p : o.valued) {
            const PropertyRecord& r = g_props[p];
            if (!r.owners_known) continue;
            std::set<int32_t> owners;
            bool all_known = true;
            for (const std::optional<int32_t>& owner : r.owners) {
                if (owner) owners.insert(*owner);
                else all_known = false;
            }
            if (!all_known) continue;
            bool admitted = owners.count(id) || owners.count(kRootClass);
            for (int k = o.klass, steps = 0; !admitted && k > 2 && k <= kObjects && steps < 8; k = g_objects[k].klass, ++steps)
                admitted = owners.count(k) != 0;
            g_where = "object " + std::to_string(id) + ": ";
            if (!admitted) error("given property " + std::to_string(p) + " whose owners do not admit it");
        }
    }
    g_where.clear();
}

void check_setting_expectations() {
    for (auto& e : g_setting_expected) {
        g_where = e.where;
        int32_t record = g_props[e.property].address;
        bool found = false;
        for (auto& st : g_settings)
            if (st.object == e.object && st.record == record && record != 0) {
                found = true;
                if (st.address != e.address)
                    error("object " + std::to_string(e.object) + " property " + std::to_string(e.property) + " lies at " +
                          std::to_string(st.address) + ", expected " + std::to_string(e.address));
            }
        if (!found) error("object " + std::to_string(e.object) + " is not given property " + std::to_string(e.property));
    }
    g_where.clear();
}

void check_tree() {
    int with_parent = 0;
    for (int id = 1; id <= kObjects; ++id) {
        const Object& o = g_objects[id];
        if (!o.given || o.holder == 0) continue;
        ++with_parent;
        if (o.holder < 1 || o.holder > kObjects) error("object " + std::to_string(id) + " has a holder out of range");
        if (id <= 28) error("object " + std::to_string(id) + " is a class or special object and may not be held");
    }
    check_count("held_objects", with_parent, "the objects with a holder");
}

void check_classes() {
    int unknown = 0;
    for (int id = 1; id <= kObjects; ++id) {
        Object& o = g_objects[id];
        if (!o.given) continue;
        bool is_class = id <= 4 || (id >= 9 && id <= 28);
        o.metaclass = is_class ? 1 : 2;
        if (o.klass == 0 && g_extras_pending) {
            ++unknown;
            continue;
        }
        if (o.klass < 1 || o.klass > 28) error("object " + std::to_string(id) + " has class out of range");
        if (id >= 29 && !(o.klass >= 9 && o.klass <= 28)) error("object " + std::to_string(id) + " is not of a class");
        // The chain reaches 1 in at most five steps.
        int k = o.klass, steps = 0;
        while (k > 1 && k <= kObjects && steps < 6) { k = g_objects[k].klass; ++steps; }
        if (k != 1) error("class chain of object " + std::to_string(id) + " does not reach 1");
    }
    if (unknown) std::cout << "gen_image: pending: " << unknown << " objects whose class is not known yet\n";
}

}  // namespace gen_image

namespace gen_image {

void check_texts() {
    int known = 0;
    std::set<std::string> distinct;
    for (int e = 0; e < kTextEntries; ++e)
        if (g_texts[e]) {
            ++known;
            distinct.insert(*g_texts[e]);
        }
    // The story's own literals are in ascending byte order, but for the pair 1179, 1180
    // and the pairs declared out of order; a declared pair that is not out of order is
    // an error, so that every declaration stands for a real exception.
    std::optional<std::string> previous;
    int previous_id = 0;
    std::set<std::pair<int, int>> exceptions_used;
    for (int id = g_limits["first_story_text"]; id <= kLastText; ++id) {
        auto& t = g_texts[id - kFirstText];
        if (!t) continue;
        if (previous) {
            bool exception = previous_id == 1179 && id == 1180;
            bool ordered = std::lexicographical_compare(previous->begin(), previous->end(), t->begin(), t->end(),
                                                        [](char a, char b) { return uint8_t(a) < uint8_t(b); });
            if ((exception ? ordered : !ordered) && !g_order_exceptions.count({previous_id, id}))
                error("texts " + std::to_string(previous_id) + " and " + std::to_string(id) + " are out of byte order");
            if (!exception && !ordered && g_order_exceptions.count({previous_id, id}))
                exceptions_used.insert({previous_id, id});
        }
        previous = t;
        previous_id = id;
    }
    for (const auto& [pair, where] : g_order_exceptions) {
        if (exceptions_used.count(pair)) continue;
        g_where = where;
        error("order-exception " + std::to_string(pair.first) + " " + std::to_string(pair.second) +
              " is stale: the texts are not a pair of neighbouring story texts out of byte order");
    }
    g_where.clear();
    for (int e = 0; e < kTextEntries; ++e)
        if (g_texts[e])
            for (unsigned char c : *g_texts[e])
                if (c == '\n' || c == '\r' || c == 0) error("text " + std::to_string(e + kFirstText) + " holds a line break or NUL");
    // Every character is ASCII but the one byte 233 in text 1164; text 1208 is the
    // longest, 244 characters.
    for (int e = 0; e < kTextEntries; ++e) {
        if (!g_texts[e]) continue;
        int id = e + kFirstText;
        int high = 0;
        for (unsigned char c : *g_texts[e]) high += c > 127 ? 1 : 0;
        bool ok = id == 1164 ? high == 1 && g_texts[e]->find('\xE9') != std::string::npos : high == 0;
        if (!ok) error("text " + std::to_string(id) + ": characters beyond ASCII other than the one byte 233 of text 1164");
        if (id == 1208 && g_texts[e]->size() != 244) error("text 1208 is not 244 characters long");
        if (g_texts[e]->size() > 244) error("text " + std::to_string(id) + " is longer than text 1208, the longest");
    }
    if (!g_texts[kTextEntries - 1]) g_texts[kTextEntries - 1] = std::string();
    else if (!g_texts[kTextEntries - 1]->empty()) error("the last text entry must be empty");
    if (known == kTextEntries) {
        check_count("distinct_texts", long(distinct.size()), "the distinct texts");
    } else {
        std::cout << "gen_image: texts known: " << known << " of " << kTextEntries << " (" << distinct.size()
                  << " distinct; " << g_limits["distinct_texts"] << " expected when complete)\n";
    }
}

void check_expectations() {
    for (auto& e : g_expectations) {
        g_where = e.where;
        int32_t have = e.width == 4 ? word_at(e.address) : g_image[e.address];
        bool filled = !g_owner[e.address].empty();
        if (!filled) std::cout << "gen_image: pending: " << e.where << "byte " << e.address << " is not given yet\n";
        else if (have != e.value)
            error("at " + std::to_string(e.address) + ": " + std::to_string(have) + ", expected " + std::to_string(e.value));
    }
    g_where.clear();
}

// The dictionary: dictionary_entries entries of 16 bytes after the word that counts
// them, sorted by their nine key bytes, unique but for entries 441 and 442; flags
// only in byte 11, in the combinations that occur; the verb field 0xFFFF minus the
// verb number of a verb word (verbs 0 to verb_count - 1, the meta verbs from
// first_meta_verb on), 0xFFFF for any other word.
void check_dictionary() {
    const Area* d = find_area("dictionary");
    if (!d) return;
    auto filled = [](int32_t a, int n) {
        for (int i = 0; i < n; ++i)
            if (g_owner[a + i].empty()) return false;
        return true;
    };
    // How many entries carry each combination of flags.
    const std::map<int, int> kFlagCounts = {{0x80, 425}, {0x01, 197}, {0x81, 30}, {0x08, 24}, {0x03, 15},
                                            {0x88, 15},  {0x09, 12},  {0x84, 12}, {0x89, 5},  {0x83, 2}};
    std::map<int, int> flag_counts;
    int flags_known = 0;
    std::string previous;
    int previous_entry = -1;
    for (int e = 0; e < kDictionaryEntries; ++e) {
        int32_t a = d->start + 4 + 16 * e;   // after the word that counts the entries
        g_where = "dictionary entry " + std::to_string(e) + ": ";
        if (filled(a, 1) && g_image[a] != 0x60) error("does not begin with 0x60");
        if (filled(a + 11, 1) && !kFlagCounts.count(g_image[a + 11])) error("flags not among those that occur");
        if (filled(a + 11, 1)) {
            ++flag_counts[g_image[a + 11]];
            ++flags_known;
        }
        if (filled(a + 11, 1) && filled(a + 12, 2)) {
            int field = (g_image[a + 12] << 8) | g_image[a + 13];
            bool verb = g_image[a + 11] & 1, meta = g_image[a + 11] & 2;
            if (!verb && field != 0xFFFF) error("a word that is no verb has a verb number");
            if (verb && (0xFFFF - field >= kVerbs || (meta != 0) != (0xFFFF - field >= kFirstMetaVerb)))
                error("verb number and meta flag disagree");
        }
        if (!filled(a + 1, 9)) continue;
        std::string key(reinterpret_cast<const char*>(&g_image[a + 1]), 9);
        if (previous_entry >= 0) {
            bool same_pair = previous_entry == 441 && e == 442;
            bool ordered = std::lexicographical_compare(previous.begin(), previous.end(), key.begin(), key.end(),
                                                        [](char x, char y) { return uint8_t(x) < uint8_t(y); });
            if (same_pair ? key != previous : !ordered)
                error("key out of order after entry " + std::to_string(previous_entry));
        }
        previous = key;
        previous_entry = e;
    }
    g_where.clear();
    for (auto& [flags, count] : kFlagCounts) {
        int have = flag_counts.count(flags) ? flag_counts[flags] : 0;
        std::string m = "dictionary entries with flags " + std::to_string(flags) + ": " + std::to_string(have) + ", expected " +
                        std::to_string(count);
        if (have > count || (flags_known == kDictionaryEntries && have != count)) error(m);
    }
}

// Bytes zero by nature are data that nothing reads: no declared address, no long
// value and no text value of an object may lie in them, and no byte is given that
// reason twice.
void check_zero_by_nature() {
    for (size_t i = 0; i < g_zero_by_nature.size(); ++i)
        for (size_t j = i + 1; j < g_zero_by_nature.size(); ++j) {
            const ZeroByNature &a = g_zero_by_nature[i], &b = g_zero_by_nature[j];
            if (a.start < b.end && b.start < a.end) {
                g_where = b.where;
                error("bytes " + std::to_string(std::max(a.start, b.start)) + " on are zero by nature twice (also " +
                      a.where + ")");
            }
        }
    g_where.clear();
    auto check = [](int32_t address, const std::string& what) {
        if (const ZeroByNature* z = zero_by_nature_at(address))
            error(what + " lies in bytes zero by nature (" + z->reason + ")");
    };
    for (const Name& n : g_names["qv_addr"]) check(n.value, "address " + n.name);
    for (int id = 1; id <= kObjects; ++id)
        for (auto& [p, v] : g_objects[id].values) {
            std::string what = "object " + std::to_string(id) + " property " + std::to_string(p);
            if (v.has_text) check(v.text_address, "the text value of " + what);
            if (v.is_long && v.long_value.address)
                for (int32_t k = 0; k < v.long_value.length; ++k)
                    check(v.long_value.address + 4 * k, "the long value of " + what);
        }
}

void report_unfilled() {
    long total = 0;
    std::cout << "gen_image: unfilled bytes of data areas:\n";
    for (const Area& a : g_areas) {
        if (a.zero) continue;
        long unfilled = 0;
        for (int32_t i = a.start; i < a.end; ++i) unfilled += g_owner[i].empty();
        if (a.name == "header") unfilled = 0;
        if (!a.record) total += unfilled;
        if (unfilled)
            std::cout << "  " << a.name << " [" << a.start << ", " << a.end << ") subsystem " << a.subsystem << ": " << unfilled
                      << " of " << (a.end - a.start) << "\n";
        // QV_IMAGE_GAPS=1 in the environment lists the unfilled ranges of each area too.
        if (unfilled && std::getenv("QV_IMAGE_GAPS"))
            for (int32_t i = a.start; i < a.end;) {
                if (!g_owner[i].empty()) { ++i; continue; }
                int32_t j = i;
                while (j < a.end && g_owner[j].empty()) ++j;
                std::cout << "    unfilled [" << i << ", " << j << ")\n";
                i = j;
            }
    }
    std::cout << "gen_image: " << total << " bytes of data areas unfilled\n";
    long twice = 0;
    for (const auto& [sources, count] : g_given_twice) twice += count;
    std::cout << "gen_image: " << twice << " bytes given by two sources\n";
    for (const auto& [sources, count] : g_given_twice)
        std::cout << "  " << sources.first << " and " << sources.second << ": " << count << "\n";
    // Bytes zero by nature are given, and named here by their reason.
    std::vector<ZeroByNature> zeros = g_zero_by_nature;
    std::sort(zeros.begin(), zeros.end(), [](const ZeroByNature& a, const ZeroByNature& b) { return a.start < b.start; });
    for (const ZeroByNature& z : zeros) {
        std::string in;
        for (const Area& a : g_areas)
            if (z.start >= a.start && z.end <= a.end) in = in.empty() ? a.name : in + ", " + a.name;
        std::cout << "  " << in << " [" << z.start << ", " << z.end << "): zero by nature: " << z.reason << "\n";
    }
}

}  // namespace gen_image

namespace gen_image {

namespace {

std::string c_string(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') { out += '\\'; out += char(c); }
        else if (c >= 32 && c < 127 && c != '?') out += char(c);
        else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

// A text as a comment may show it: escaped as in the .texts files, and shortened.
std::string comment_text(const std::string& text) {
    std::string s;
    for (char c : text) {
        if (c == '\n') s += "\\n";
        else if (c == '\t') s += "\\t";
        else if (c == '\\') s += "\\\\";
        else if (uint8_t(c) < 32 || uint8_t(c) > 126) s += '?';
        else s += c;
    }
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

// The generated header of names: every declared name as a constant, one namespace
// per kind of name.
std::string names_header() {
    std::ostringstream s;
    s << "// Generated by gen_image from data/names/*.names and the area map: do not edit.\n"
         "// Every object, class, property, action, activity, kind of value, global variable,\n"
         "// text literal, dictionary word and named image address, one constant each.\n#pragma once\n\n#include <cstdint>\n\n"
         "#include \"qv_limits.h\"\n";
    auto space = [&](const std::string& name, const std::string& what, const std::vector<Name>& names) {
        s << "\n// " << what << "\nnamespace " << name << " {\n";
        for (const Name& n : names) {
            s << "constexpr int32_t " << n.name << " = " << n.value << ";";
            if (name == "qv_text") s << "  // \"" << comment_text(*g_texts[size_t(n.value - kFirstText)]) << "\"";
            s << "\n";
        }
        s << "}  // namespace " << name << "\n";
    };
    std::set<std::string> done;
    for (const NameKind& k : kNameKinds) {
        if (!done.insert(k.space).second) continue;
        std::vector<Name> names = g_names[k.space];
        std::stable_sort(names.begin(), names.end(), [](const Name& a, const Name& b) { return a.value < b.value; });
        space(k.space, k.what, names);
        if (k.space == "qv_prop_number") {
            // Code names a property by the address of its record.
            // A record whose address is not known yet has no such name.
            std::vector<Name> placed;
            for (Name n : names)
                if (g_props[n.value].address) placed.push_back({n.name, g_props[n.value].address, n.where});
            space("qv_prop", "Properties by the address of their records, as code names them.", placed);
        }
    }
    s << "\n// Dictionary words by the address of their entry.\nnamespace qv_word {\n";
    for (const WordName& n : g_word_names)
        s << "constexpr int32_t " << n.name << " = " << n.address << ";  // \"" << n.key << "\"\n";
    s << "}  // namespace qv_word\n";
    s << "\n// The ranges of ids are the limits of qv_limits.h: objects 1 to QV_LAST_OBJECT_ID\n"
         "// (QV_OBJECT_SLOTS with the slot 0 of nothing), text literals QV_FIRST_TEXT_ID to\n"
         "// QV_LAST_TEXT_ID (QV_TEXT_COUNT entries with the trailing empty one).\n"
         "constexpr int32_t QV_OBJECT_SLOTS = QV_LAST_OBJECT_ID + 1;\n"
         "constexpr int32_t QV_TEXT_COUNT = QV_LAST_TEXT_ID - QV_FIRST_TEXT_ID + 2;\n";
    space("qv_addr", "Addresses of the memory image: areas and records (NAME to NAME_end), then the others.",
          g_names["qv_addr"]);
    return s.str();
}

}  // namespace

// Every object, property and variable has its name; a property's name says
// whether it is either/or as its record does, and the classes (from the root
// class 9 on) are named as classes, the other objects as objects.
void check_names() {
    std::set<int32_t> named_objects;
    for (const char* space : {"qv_obj", "qv_class"})
        for (const Name& n : g_names[space]) named_objects.insert(n.value);
    for (int id = 1; id <= kObjects; ++id)
        if (!named_objects.count(id)) error("object " + std::to_string(id) + " has no name");
    for (const char* space : {"qv_obj", "qv_class"})
        for (const Name& n : g_names[space]) {
            bool is_class = g_objects[n.value].metaclass == 1 && n.value >= 9;
            g_where = n.where;
            if (is_class != (std::string(space) == "qv_class"))
                error(n.name + " (" + std::to_string(n.value) + ") is " + (is_class ? "a class" : "not a class"));
        }
    for (int p = 0; p < kProperties; ++p) {
        auto it = g_property_is_attribute.find(p);
        if (it == g_property_is_attribute.end()) { error("property " + std::to_string(p) + " has no name"); continue; }
        if (it->second != g_props[p].either_or)
            error("property " + std::to_string(p) + " is declared " + (it->second ? "an attribute" : "a valued property") +
                  " but its record says otherwise");
    }
    for (const Name& n : g_names["qv_text"]) {
        g_where = n.where;
        if (!g_texts[size_t(n.value - kFirstText)]) error("text " + std::to_string(n.value) + " (" + n.name + ") is not given");
    }
    // A declared word names the first dictionary entry of its key.
    for (WordName& n : g_word_names) {
        g_where = n.where;
        auto it = g_word_address.find(n.key);
        if (it == g_word_address.end()) error("word " + n.name + ": \"" + n.key + "\" is not in the dictionary");
        else n.address = it->second;
    }
    g_where.clear();
}

void write_outputs(const fs::path& dir) {
    generated_file::write(dir / "shared_name_words.txt", g_shared_words_report);
    {
        std::ostringstream s;
        s << "// Generated by gen_image from data/: do not edit.\n#include \"image/image.h\"\n\n";
        s << "const uint8_t qv_initial_memory[QV_MEMORY_SIZE] = {\n";
        for (int32_t i = 0; i < kImageSize; ++i) {
            s << unsigned(g_image[i]) << ',';
            if (i % 32 == 31) s << '\n';
        }
        s << "};\n";
        generated_file::write(dir / "qv_image_memory.cpp", s.str());
    }
    {
        std::ostringstream s;
        s << "// Generated by gen_image from data/: do not edit.\n#pragma once\n\n#include <cstdint>\n\n"
             "#include \"qv_limits.h\"\n\n";
        s << "struct qv_property_setting {\n    int32_t object, record, address, length;\n};\n";
        s << "extern const qv_property_setting qv_property_settings[QV_PROPERTY_SETTINGS];\n\n";
        s << "struct qv_tree_entry {\n    int32_t object, parent, child, sibling;\n};\n";
        int tree_count = 0;
        for (int id = 1; id <= kObjects; ++id) tree_count += g_objects[id].given;
        s << "constexpr int32_t QV_TREE_ENTRIES = " << tree_count << ";\n";
        s << "extern const qv_tree_entry qv_tree_entries[QV_TREE_ENTRIES];\n";
        generated_file::write(dir / "qv_image_data.h", s.str());
    }
    {
        std::ostringstream s;
        s << "// Generated by gen_image from data/: do not edit.\n#include \"image/image.h\"\n"
             "#include \"qv_image_data.h\"\n#include \"qv_names.h\"\n\n";
        // The area map agrees with the named addresses.
        for (const Area& a : g_areas)
            s << "static_assert(qv_addr::" << a.name << " == " << a.start << " && qv_addr::" << a.name << "_end == " << a.end
              << ");\n";
        s << "\nconst int32_t qv_initial_variable_values[QV_VARIABLE_COUNT] = {\n";
        for (int v = 0; v < kVariables; ++v) s << "    " << g_variables[v].value_or(0) << ",\n";
        s << "};\n\n";
        // Identical strings are stored once.
        std::map<std::string, int> pool;
        std::vector<const std::string*> order;
        for (auto& t : g_texts)
            if (t && !pool.count(*t)) {
                pool[*t] = int(order.size());
                order.push_back(&*t);
            }
        for (size_t i = 0; i < order.size(); ++i) s << "static const char qv_text_" << i << "[] = " << c_string(*order[i]) << ";\n";
        s << "\nconst char* const qv_texts[QV_TEXT_COUNT] = {\n";
        for (auto& t : g_texts) s << "    " << (t ? "qv_text_" + std::to_string(pool[*t]) : std::string("nullptr")) << ",\n";
        s << "};\n\n";
        s << "const int32_t qv_class_of[QV_OBJECT_SLOTS] = {0,";
        for (int id = 1; id <= kObjects; ++id) s << (id % 16 == 0 ? "\n    " : " ") << g_objects[id].klass << ",";
        s << "};\n\nconst int32_t qv_metaclass_of[QV_OBJECT_SLOTS] = {0,";
        for (int id = 1; id <= kObjects; ++id) s << (id % 16 == 0 ? "\n    " : " ") << g_objects[id].metaclass << ",";
        s << "};\n\nconst qv_property_setting qv_property_settings[QV_PROPERTY_SETTINGS] = {\n";
        for (auto& st : g_settings) s << "    {" << st.object << ", " << st.record << ", " << st.address << ", " << st.length << "},\n";
        s << "};\n\n";
        // The tree: children chained in ascending id order.
        std::vector<int32_t> parent(kObjects + 1), child(kObjects + 1), sibling(kObjects + 1), last(kObjects + 1);
        for (int id = 1; id <= kObjects; ++id) {
            int32_t h = g_objects[id].holder;
            if (!g_objects[id].given || h < 1 || h > kObjects) continue;
            parent[id] = h;
            if (!child[h]) child[h] = id;
            else sibling[last[h]] = id;
            last[h] = id;
        }
        s << "const qv_tree_entry qv_tree_entries[QV_TREE_ENTRIES] = {\n";
        for (int id = 1; id <= kObjects; ++id)
            if (g_objects[id].given)
                s << "    {" << id << ", " << parent[id] << ", " << child[id] << ", " << sibling[id] << "},\n";
        s << "};\n";
        generated_file::write(dir / "qv_image_tables.cpp", s.str());
    }
    {
        std::ostringstream s;
        for (int e = 0; e < kTextEntries - 1; ++e) {
            s << (e + kFirstText) << '\t';
            if (g_texts[e])
                for (unsigned char c : *g_texts[e]) {
                    if (c == '\\') s << "\\\\";
                    else if (c == '\t') s << "\\t";
                    else if (c < 32 || c >= 127) {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\x%02x", c);
                        s << buf;
                    } else s << c;
                }
            s << '\n';
        }
        generated_file::write(dir / "texts.txt", s.str());
    }
    generated_file::write(dir / "qv_names.h", names_header());
}

}  // namespace gen_image

namespace {

// Takes the sizes and ranges of ids from the limits and sizes the tables by them.
void set_limits(const limits::Limits& l) {
    g_limits = l;
    kImageSize = l["memory_size"];
    kObjects = l["last_object_id"];
    kProperties = l["last_property_number"] + 1;
    kFirstText = l["first_text_id"];
    kLastText = l["last_text_id"];
    kTextEntries = kLastText - kFirstText + 2;
    kVariables = l["variable_count"];
    set_name_kinds(l);
    kDictionaryEntries = l["dictionary_entries"];
    kVerbs = l["verb_count"];
    kFirstMetaVerb = l["first_meta_verb"];
    g_image.assign(size_t(kImageSize), 0);
    g_owner.assign(size_t(kImageSize), std::string());
    g_texts.resize(size_t(kTextEntries));
    g_variables.resize(size_t(kVariables));
    g_props.resize(size_t(kProperties));
    g_objects.resize(size_t(kObjects) + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: gen_image <data dir> <out dir> [--routines <routines.list>] [generated data file...]\n";
        return 2;
    }
    fs::path data = argv[1];
    set_limits(limits::read(limits::file_in(data)));
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(data))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int extra = 3;
    if (argc > 4 && std::string(argv[3]) == "--routines") {
        std::map<std::string, Routine> routines;
        if (!read_routine_list(argv[4], routines)) fatal(std::string("cannot read ") + argv[4]);
        g_routines = routine_aliases::load_names(routine_aliases::registry_of(routines),
                                                 routine_aliases::sources_in(data.string()), error);
        extra = 5;
    }
    // Data files made by other generators (the rulebook table) come after the rest.
    for (int i = extra; i < argc; ++i) files.push_back(argv[i]);
    for (auto& f : files)
        if (f.extension() == ".map") read_map(f);
    check_map();
    declare_areas();
    for (auto& f : files)
        if (f.extension() == ".names") read_names(f);
    read_variable_names();
    if (g_errors) return 1;
    for (auto& f : files) {
        auto x = f.extension();
        if (x == ".img") read_img(f);
        else if (x == ".texts") read_texts(f);
        else if (x == ".vars") read_vars(f);
        else if (x == ".props") read_props(f);
        else if (x == ".objects") read_objects(f);
        else if (x == ".words") read_words(f);
        else if (x == ".grammar") read_grammar(f);
    }
    build_parser_data();
    lay_property_records();
    check_classes();
    build_objects();
    check_property_owners();
    check_setting_expectations();
    check_tree();
    check_texts();
    check_expectations();
    check_zero_by_nature();
    check_dictionary();
    check_names();
    for (int v = 0; v < kVariables; ++v)
        if (!g_variables[v]) g_variables[v] = 0;
    if (g_errors) {
        std::cerr << "gen_image: " << g_errors << " errors\n";
        return 1;
    }
    report_unfilled();
    fs::create_directories(argv[2]);
    write_outputs(argv[2]);
    return 0;
}
