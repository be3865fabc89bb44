/*
 * Reads an objects data file into g_objects and the shared tables: named property sets, class
 * bases, expected extra counts and expected settings. An `object` line makes that object current,
 * and the props, on, off and value lines after it apply to it until the next `object` line. A
 * malformed `object` line clears the current object, so the lines after it are reported as outside
 * an object. Property lists expand set names into their members and keep either/or properties out
 * of valued lists. Each error is reported and its line skipped, so reading goes on past bad input.
 */
#include "gen_image/objects.h"

#include <algorithm>

#include "gen_image/diagnostics.h"
#include "gen_image/sizes.h"
#include "gen_image/tokens.h"

namespace fs = std::filesystem;

namespace gen_image {

// read_objects writes g_objects[id] for ids 1 to kObjects, so this must hold kObjects + 1 entries
// before any file is read.
std::vector<Object> g_objects;  // by id, 0 to kObjects
// Each set's numbers come from a std::set, so they are sorted and hold no duplicates. A later
// `set` line with the same name replaces the earlier set.
std::map<std::string, std::vector<int>> g_property_sets;
bool g_extras_pending = false;
std::vector<ExtrasExpectation> g_extras_expected;
std::vector<SettingExpectation> g_setting_expected;
std::map<int, std::vector<int>> g_class_base;  // class id -> the set each of its instances has

// Built once, before main, as a plain list of 65 numbers, which is_either_or searches one by one.
const std::vector<int> kEitherOr = [] {
    std::vector<int> v;
    for (int p = 0; p <= 36; ++p) v.push_back(p);
    v.push_back(84);
    for (int p = 116; p <= 131; ++p) v.push_back(p);
    for (int p : {133, 134, 135, 138, 142, 143, 144, 145, 148, 149, 150}) v.push_back(p);
    return v;
}();

bool is_either_or(int p) { return std::find(kEitherOr.begin(), kEitherOr.end(), p) != kEitherOr.end(); }

// Only a prop: token is accepted, although need_number would also take a bare number. On error it
// returns -1, which every caller here skips.
int32_t need_property(const std::string& t) {
    if (t.rfind("prop:", 0) == 0) return need_number(t);
    error("expected a property by its name (prop:NAME), found '" + t + "'");
    return -1;
}

// On error it returns 0, the same value that a `?` class or a `0` holder gets.
int32_t need_object(const std::string& t) {
    if (t.rfind("class:", 0) == 0 || t.rfind("obj:", 0) == 0) return need_number(t);
    error("expected a class or object by its name (class:NAME or obj:NAME), found '" + t + "'");
    return 0;
}

namespace {

// Merges the tokens from index `from` on into `into`. A set name adds all of its members with no
// duplicate check. Any other token must be a valued property in range, and only those tokens are
// checked for being listed twice.
void add_property_list(std::set<int>& into, const std::vector<std::string>& t, size_t from) {
    for (size_t i = from; i < t.size(); ++i) {
        // Set names are tried first, so a token that names a set never reaches need_property.
        auto it = g_property_sets.find(t[i]);
        if (it != g_property_sets.end()) {
            into.insert(it->second.begin(), it->second.end());
            continue;
        }
        int p = need_property(t[i]);
        // p < 0 catches the -1 that need_property returns on error.
        if (p < 0 || p >= kProperties) continue;
        if (is_either_or(p))
            error("property " + t[i] + " is either/or: every object has it");
        else if (!into.insert(p).second)
            error("property " + t[i] + " listed twice");
    }
}

// VALUE forms after `value P`:
//   N                         a one-word value
//   ?                         a one-word value not known yet
//   text ADDRESS ID           the address of a constant text value [97, ID] laid there
//   long ADDRESS LENGTH [W...] a multi-word value at ADDRESS (W may be ?; none: not known)
void read_value(Object& o, const std::vector<std::string>& t) {
    if (t.size() < 3) {
        error("expected: value P VALUE");
        return;
    }
    int p = need_property(t[1]);
    if (p < 0 || p >= kProperties) return;
    if (o.values.count(p)) {
        error("value of property " + t[1] + " given twice");
        return;
    }
    PropertyValue v;
    if (t[2] == "text") {
        if (t.size() != 5) {
            error("expected: value P text ADDRESS ID");
            return;
        }
        v.has_text = true;
        v.text_address = need_number(t[3]);
        v.text_id = need_number(t[4]);
        // The text form also sets the one-word value to the text's address, so "value prop:x text
        // 4000 7" stores word 4000 and text id 7.
        v.word = v.text_address;
    } else if (t[2] == "long") {
        if (t.size() < 5) {
            error("expected: value P long ADDRESS LENGTH [WORDS]");
            return;
        }
        v.is_long = true;
        // A `?` address or length is stored as 0. A length of 0 means the length is not known yet,
        // so the two-word minimum is not checked for it.
        v.long_value.address = t[3] == "?" ? 0 : need_number(t[3]);
        v.long_value.length = t[4] == "?" ? 0 : need_number(t[4]);  // 0: length not known yet
        if (t[4] != "?" && v.long_value.length < 2) error("a long value has at least two words");
        if (t.size() > 5) {
            // When words are listed, their count must equal the length. With a `?` length (0), any
            // listed word is a mismatch. The words are stored even when the counts differ.
            if (t.size() - 5 != size_t(v.long_value.length))
                error("long value: the number of words differs from the length");
            for (size_t i = 5; i < t.size(); ++i)
                v.long_value.words.push_back(t[i] == "?" ? std::nullopt : std::optional<int32_t>(need_number(t[i])));
        }
    } else if (t[2] != "?") {
        if (t.size() != 3) {
            error("expected one value");
            return;
        }
        v.word = need_number(t[2]);
    }
    // For `value P ?` none of the branches runs, so the stored value has no word.
    o.values[p] = v;
}

}  // namespace

void read_objects(const fs::path& path) {
    // Points into g_objects, which is not resized while reading, so the pointer stays valid from
    // one line to the next.
    Object* o = nullptr;
    for_each_line(path, [&](const std::vector<std::string>& t, int) {
        const std::string& op = t[0];
        if (op == "set") {  // set NAME P... : a named list of valued properties
            if (t.size() < 2) {
                error("expected: set NAME P...");
                return;
            }
            std::set<int> s;
            add_property_list(s, t, 2);
            g_property_sets[t[1]] = std::vector<int>(s.begin(), s.end());
            return;
        }
        if (op == "expect") {  // expect setting OBJECT PROPERTY ADDRESS
            if (t.size() != 5 || t[1] != "setting") {
                error("expected: expect setting OBJECT PROPERTY ADDRESS");
                return;
            }
            g_setting_expected.push_back({g_where, need_object(t[2]), need_property(t[3]), need_number(t[4])});
            return;
        }
        if (op == "pending") {  // pending extras: extra counts are reported, not enforced
            g_extras_pending = true;
            return;
        }
        if (op == "base") {  // base CLASS SET: every instance of CLASS has SET
            // The set must already be defined on an earlier line of the reading order.
            if (t.size() != 3 || !g_property_sets.count(t[2])) {
                error("expected: base CLASS SETNAME");
                return;
            }
            // The set's current members are copied, so redefining the set later leaves this base
            // unchanged.
            g_class_base[need_object(t[1])] = g_property_sets[t[2]];
            return;
        }
        if (op == "extras") {  // extras CLASS P COUNT: instances of CLASS given P beyond the base
            if (t.size() != 4) {
                error("expected: extras CLASS P COUNT");
                return;
            }
            g_extras_expected.push_back({g_where, need_object(t[1]), need_property(t[2]), need_number(t[3])});
            return;
        }
        if (op == "object") {  // object ID class C in H "printed name"
            // Seven tokens: object ID class C in H NAME, where NAME is a quoted string token or
            // `?`.
            if (t.size() != 7 || t[2] != "class" || t[4] != "in" || !(is_string(t[6]) || t[6] == "?")) {
                error("expected: object ID class CLASS in HOLDER \"printed name\"");
                o = nullptr;
                return;
            }
            int id = need_number(t[1]);
            // Ids run from 1 to kObjects, so entry 0 is never an object.
            if (id < 1 || id > kObjects) {
                error("object id out of range");
                o = nullptr;
                return;
            }
            o = &g_objects[id];
            // A second `object` line for the same id is reported, but its fields are still
            // overwritten. Its later lines add to the sets the first one filled.
            if (o->given) error("object " + t[1] + " given twice");
            o->given = true;
            o->id = id;
            o->klass = t[3] == "?" ? 0 : need_object(t[3]);
            o->holder = t[5] == "0" ? 0 : need_object(t[5]);
            o->name_known = t[6] != "?";
            // substr(1) drops the leading '"' that tokens_of puts on string tokens.
            o->printed_name = o->name_known ? t[6].substr(1) : "";
            o->where = g_where;
            return;
        }
        if (!o) {
            error(op + " outside an object");
            return;
        }
        if (op == "props")
            add_property_list(o->valued, t, 1);
        else if (op == "on") {
            // Only `on` marks the flags as known. A lone `-` lets "on -" state that no either/or
            // property starts at 1.
            o->flags_known = true;
            for (size_t i = 1; i < t.size(); ++i) {
                if (t[i] == "-") continue;
                int p = need_property(t[i]);
                if (p < 0) continue;
                // Unlike `off`, a property repeated on an `on` line is not reported.
                if (!is_either_or(p)) error("property " + t[i] + " is not either/or");
                o->on.insert(p);
            }
        } else if (op == "off") {  // off P...: either/or properties known to start at 0
            for (size_t i = 1; i < t.size(); ++i) {
                int p = need_property(t[i]);
                if (p < 0) continue;
                if (!is_either_or(p))
                    error("property " + t[i] + " is not either/or");
                else if (!o->off.insert(p).second)
                    error("property " + t[i] + " listed twice");
            }
        } else if (op == "value")
            read_value(*o, t);
        else
            error("unknown directive " + op);
    });
}

}  // namespace gen_image
