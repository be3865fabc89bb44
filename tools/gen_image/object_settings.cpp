/*
 * Lays the property records and the objects' property settings into the image.
 * lay_property_records writes each property's record one after another in property_records and
 * stores its address in g_props. build_objects then walks each object's properties in ascending
 * number: it gives each one-word value the next slot of property_values, places long values in the
 * object data pool, and appends a Setting that names the record by that address, so it must run
 * after lay_property_records. Last, it checks counts, name word arrays and extras per class,
 * reporting as pending whatever the data does not yet give.
 */
#include "gen_image/object_settings.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "gen_image/areas.h"
#include "gen_image/diagnostics.h"
#include "gen_image/image_bytes.h"
#include "gen_image/objects.h"
#include "gen_image/property_records.h"
#include "gen_image/sizes.h"
#include "gen_image/texts.h"

namespace gen_image {

// One entry per setting, in object then property order: the object id, the record address (0 when
// the record is not laid), the value address (0 for a long value not placed yet) and the length in
// words.
std::vector<Setting> g_settings;

void lay_property_records() {
    // Each record follows the one before; a record stated "at" an address starts
    // there (and must agree with the one before when that one's end is known).
    const Area& area = area_for_write("property_records");
    int32_t at = area.start;  // 0 while the end of the record before is not known
    int unplaced = 0;
    for (int p = 0; p < kProperties; ++p) {
        PropertyRecord& r = g_props[p];
        g_where = "property " + std::to_string(p) + ": ";
        // A missing record leaves its end unknown, so the chain stays broken until a later record
        // states its address.
        if (!r.given) {
            error("no record");
            at = 0;
            continue;
        }
        if (r.either_or != is_either_or(p)) error("either/or flag differs from the set of either/or properties");
        // Property p's name is text kFirstText + p, so property 3 must name text kFirstText + 3.
        if (r.name_text != kFirstText + p) error("name text is not " + std::to_string(kFirstText + p));
        if (r.expected_address) {
            // If the record before ends at 1040, a record stated at 1040 agrees and one stated at
            // 1056 is an error; either way, the stated address is used from here on.
            if (at && r.expected_address != at)
                error("record stated at " + std::to_string(r.expected_address) + " but the one before ends at " +
                      std::to_string(at));
            at = r.expected_address;
        }
        auto& text = g_texts[r.name_text - kFirstText];
        // A known name fills the text when the texts give none, and must match the text otherwise.
        if (r.name_known) {
            if (text && *text != r.name)
                error("name \"" + r.name + "\" differs from text " + std::to_string(r.name_text));
            if (!text) text = r.name;
        }
        // A record with no address is still checked above, but it writes nothing and is counted
        // for the pending line.
        if (!at) {
            ++unplaced;
            continue;
        }
        r.address = at;
        std::string who = "property record " + std::to_string(p);
        // The head is four words: 0, the property number, 1 or 0 for either/or, and the name text
        // id.
        put_word(at, 0, area, who);
        put_word(at + 4, p, area, who);
        put_word(at + 8, r.either_or ? 1 : 0, area, who);
        put_word(at + 12, r.name_text, area, who);
        // Without the owner list, the record's length, and with it the next record's start, is
        // unknown.
        if (!r.owners_known) {
            at = 0;
            continue;
        }
        at += 16;
        // Each owner takes a word, written only when known, and then -1 ends the list: three
        // owners give a record of 16 + 12 + 4 = 32 bytes.
        for (const std::optional<int32_t>& owner : r.owners) {
            if (owner) put_word(at, *owner, area, who);
            at += 4;
        }
        put_word(at, -1, area, who);
        at += 4;
    }
    g_where.clear();
    if (at && at != area.end)
        error("property records end at " + std::to_string(at) + ", not at " + std::to_string(area.end));
    if (unplaced)
        std::cout << "gen_image: pending: " << unplaced << " property records whose address is not known yet\n";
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
    // address -> length, words
    std::map<int32_t, std::pair<int32_t, std::vector<std::optional<int32_t>>>> long_values;
    // One-word values take consecutive slots from the start of property_values, in object id order
    // and, within an object, in ascending property number, as std::set iterates.
    int32_t next_one_word = values.start;
    int one_word = 0, longer = 0, unknown_values = 0, objects_without_flags = 0, unknown_long = 0,
        unknown_long_length = 0;
    std::map<int, int> long_by_property;
    std::map<int, int> unknown_by_property;
    for (int id = 1; id <= kObjects; ++id) {
        Object& o = g_objects[id];
        g_where = "object " + std::to_string(id) + ": ";
        if (!o.given) {
            error("no record");
            continue;
        }
        g_where = o.where + "object " + std::to_string(id) + ": ";
        if (!o.flags_known) ++objects_without_flags;
        // An object's settings are every either/or property plus the properties it is given values
        // for; there must be 65 to 90 of them.
        std::set<int> all(kEitherOr.begin(), kEitherOr.end());
        all.insert(o.valued.begin(), o.valued.end());
        int count = int(all.size());
        if (count < 65 || count > 90) error("has " + std::to_string(count) + " settings, not 65 to 90");
        for (auto& [p, v] : o.values)
            if (!all.count(p))
                error("value given for property " + std::to_string(p) + ", which the object is not given");
        for (int p : all) {
            auto it = o.values.find(p);
            PropertyValue* v = it == o.values.end() ? nullptr : &it->second;
            if (v && v->is_long) {
                LongValue& lv = v->long_value;
                if (lv.length == 0) ++unknown_long_length;
                // Such a setting still counts among the longer ones, and its Setting carries
                // address 0.
                if (lv.address == 0) {  // address not known yet
                    g_settings.push_back({id, record_address(p), 0, lv.length});
                    ++longer;
                    ++long_by_property[p];
                    ++unknown_long;
                    continue;
                }
                // The whole value must lie inside the pool: a value of 3 words at pool.end - 8
                // ends 4 bytes past it.
                if (lv.address < pool.start || lv.address + 4 * lv.length > pool.end)
                    error("long value of property " + std::to_string(p) + " lies outside the object data pool");
                // Objects may share a long value by its address. They must agree on its length;
                // the first non-empty word list is kept, and any later one must match it. The
                // words are written once, after all objects.
                auto found = long_values.find(lv.address);
                if (found == long_values.end()) {
                    long_values[lv.address] = {lv.length, lv.words};
                } else {
                    if (found->second.first != lv.length)
                        error("shared long value at " + std::to_string(lv.address) + " with another length");
                    if (!lv.words.empty()) {
                        if (found->second.second.empty())
                            found->second.second = lv.words;
                        else if (found->second.second != lv.words)
                            error("shared long value given with other words");
                    }
                }
                g_settings.push_back({id, record_address(p), lv.address, lv.length});
                ++longer;
                ++long_by_property[p];
                continue;
            }
            // The slot is taken even when it runs past the area, so the surplus shows up in the
            // counts below.
            int32_t address = next_one_word;
            next_one_word += 4;
            ++one_word;
            g_settings.push_back({id, record_address(p), address, 1});
            if (address + 4 > values.end) continue;  // reported below
            std::optional<int32_t> word;
            // An either/or word comes first from a given value; otherwise, when the object's flags
            // are known, it is 1 if on and 0 if not; otherwise it is 0 if the property is listed
            // off; failing all of these, it stays unknown.
            if (is_either_or(p)) {
                if (v && v->word)
                    word = v->word;
                else if (o.flags_known)
                    word = o.on.count(p) ? 1 : 0;
                else if (o.off.count(p))
                    word = 0;
                if (v && o.on.count(p)) error("property " + std::to_string(p) + " both on and valued");
                if (o.off.count(p) && (o.on.count(p) || v))
                    error("property " + std::to_string(p) + " both off and on or valued");
            } else if (v) {
                word = v->word;
                // A text value also writes two words into the pool at its text address: the text
                // marker and the text id.
                if (v->has_text) {
                    std::string who = "text value of object " + std::to_string(id) + " property " + std::to_string(p);
                    put_word(v->text_address, kTextMarker, pool, who);
                    put_word(v->text_address + 4, v->text_id, pool, who);
                }
            }
            if (word)
                put_word(address, *word, values, "object " + std::to_string(id) + " property " + std::to_string(p));
            else {
                ++unknown_values;
                ++unknown_by_property[p];
            }
        }
        // Class sets and the printed name.
        if (id >= 29) {
            // From object 29 on, an object must hold each property of its class's base set; only
            // class 0 may lack a set.
            auto base = g_class_base.find(o.klass);
            if (base == g_class_base.end()) {
                if (o.klass != 0) error("no base property set for class " + std::to_string(o.klass));
            } else
                for (int p : base->second)
                    if (!o.valued.count(p)) error("lacks property " + std::to_string(p) + " of its class set");
        }
        // Property 54 holding a text is checked against the printed name, but only when the text
        // id is in range and both the text and the name are known.
        auto name = o.values.find(54);
        if (name != o.values.end() && name->second.has_text) {
            auto& text = g_texts[name->second.text_id - kFirstText];
            if (name->second.text_id >= kFirstText && name->second.text_id <= kLastText && text && o.name_known &&
                *text != o.printed_name)
                error("printed name \"" + o.printed_name + "\" differs from its text " +
                      std::to_string(name->second.text_id));
        }
    }
    g_where.clear();
    // Shared long values are written here, once each, with whatever words were gathered; unknown
    // words stay unwritten.
    for (auto& [address, lv] : long_values)
        for (size_t i = 0; i < lv.second.size(); ++i)
            if (lv.second[i])
                put_word(address + int32_t(4 * i), *lv.second[i], pool, "long value at " + std::to_string(address));
    // Counts.
    // While the extras of some objects are still pending, the counts are reported
    // rather than enforced.
    auto check = [](const std::string& what, long have, long want) {
        // A mismatch is an error only once no extras are pending; until then it is printed as
        // pending.
        if (have == want) return;
        std::string m = what + ": " + std::to_string(have) + ", expected " + std::to_string(want);
        if (g_extras_pending)
            std::cout << "gen_image: pending: " << m << "\n";
        else
            error(m);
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
        // The arrays of property 78, sorted by address, must follow one another from the start of
        // name_words: an array of 3 words at the start puts the next one at start + 12. Unknown
        // addresses are skipped, and after a gap the run resumes from the array found there.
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
            if (it->second.long_value.length == 0)
                ++unknown_length;
            else
                ++by_length[it->second.long_value.length];
        }
        // Array lengths must match this table: an unlisted length or a surplus is an error, while
        // a shortfall is only pending as long as some array's length is unknown.
        const std::map<int32_t, long> kNameLengths = {{2, 68}, {3, 71}, {4, 27}, {5, 3}, {6, 5}, {8, 2}, {24, 1}};
        for (auto& [length, count] : by_length)
            if (!kNameLengths.count(length)) error("a name word array of " + std::to_string(length) + " words");
        for (auto& [length, count] : kNameLengths) {
            long have = by_length.count(length) ? by_length[length] : 0;
            std::string m = "name word arrays of " + std::to_string(length) + " words: " + std::to_string(have) +
                            ", expected " + std::to_string(count);
            if (have > count)
                error(m);
            else if (have < count) {
                if (unknown_length)
                    std::cout << "gen_image: pending: " << m << "\n";
                else
                    error(m);
            }
        }
    }
    // Extras per class.
    std::map<std::pair<int, int>, int> extras;
    // An extra is a property that an object from 29 on holds beyond its class's base set, counted
    // per class and property.
    for (int id = 29; id <= kObjects; ++id) {
        Object& o = g_objects[id];
        auto base = g_class_base.find(o.klass);
        if (base == g_class_base.end()) continue;
        for (int p : o.valued)
            if (std::find(base->second.begin(), base->second.end(), p) == base->second.end()) ++extras[{o.klass, p}];
    }
    std::set<std::pair<int, int>> expected_keys;
    // Each expected extra count must match. A mismatch is pending while extras are pending;
    // otherwise it is an error, reported at the place where the expectation was given.
    for (auto& e : g_extras_expected) {
        expected_keys.insert({e.klass, e.property});
        int have = extras[{e.klass, e.property}];
        if (have != e.count) {
            std::string m = "class " + std::to_string(e.klass) + ": " + std::to_string(have) +
                            " objects have extra property " + std::to_string(e.property) + ", expected " +
                            std::to_string(e.count);
            if (g_extras_pending)
                std::cout << "gen_image: pending: " << m << "\n";
            else {
                g_where = e.where;
                error(m);
                g_where.clear();
            }
        }
    }
    // Extras that no expectation names are errors even while extras are pending.
    for (auto& [key, count] : extras)
        if (count && !expected_keys.count(key))
            error("class " + std::to_string(key.first) + ": " + std::to_string(count) +
                  " objects have unexpected extra property " + std::to_string(key.second));
    if (unknown_values) {
        std::cout << "gen_image: one-word values not known yet, by property:";
        for (auto& [p, n] : unknown_by_property) std::cout << " " << p << ":" << n;
        std::cout << "\n";
    }
    int unknown_records = 0;
    for (auto& st : g_settings) unknown_records += st.record == 0;
    std::ostringstream summary;
    summary << unknown_values << " one-word property values not known yet; " << objects_without_flags
            << " objects whose either/or values are not given; " << unknown_long << " long values without an address; "
            << unknown_records << " settings whose property record has no address yet; " << unknown_long_length
            << " long values whose length is not known yet\n";
    // The summary always goes to the report, and goes to the console as pending only when
    // something is still unknown.
    report() << summary.str();
    if (unknown_values || objects_without_flags || unknown_long || unknown_records || unknown_long_length)
        std::cout << "gen_image: pending: " << summary.str();
}

}  // namespace gen_image
