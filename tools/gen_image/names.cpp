/*
 * Reads the .names files into global tables: each line declares a name of one kind with an id in
 * that kind's range, an address given as a number or as an earlier address plus an offset, or a
 * dictionary word with its key. Each name goes into g_names under its header namespace, in the
 * order given, and into g_name_values under its prefix, where named_value finds it. set_name_kinds
 * must run before read_names, because the ranges of actions, activities and kinds come from the
 * limits.
 */
#include "gen_image/names.h"

#include <cctype>
#include <set>

#include "gen_image/areas.h"
#include "gen_image/diagnostics.h"
#include "gen_image/sizes.h"
#include "gen_image/tokens.h"

namespace fs = std::filesystem;

namespace gen_image {

std::vector<NameKind> kNameKinds;  // their ranges set with the limits

void set_name_kinds(const limits::Limits& l) {
    // attribute and property share the prefix prop and the namespace qv_prop_number, so a property
    // number is named only once under either keyword; the keyword decides only
    // g_property_is_attribute.
    kNameKinds = {
        {"object", "obj", "qv_obj", 1, kObjects, "Objects by id."},
        {"class", "class", "qv_class", 1, kObjects, "Classes (kinds of object) by object id."},
        {"attribute", "prop", "qv_prop_number", 0, kProperties - 1, ""},
        {"property", "prop", "qv_prop_number", 0, kProperties - 1, "Properties by number."},
        {"action", "action", "qv_action", 0, l["action_count"] - 1, "Actions by id."},
        {"activity", "activity", "qv_activity", 0, l["activity_count"] - 1, "Activities by id."},
        {"kind", "kind", "qv_kind", 1, l["last_kind_id"], "Kinds of value by kind id."},
        {"variable", "var", "qv_var", 0, kVariables - 1, "Global variables by number."},
        {"text", "text", "qv_text", kFirstText, kLastText, "Text literals by id."},
    };
}

std::map<std::string, std::vector<Name>> g_names;                     // namespace -> names in order given
std::map<std::string, std::map<std::string, int32_t>> g_name_values;  // prefix -> name -> value
std::map<int, bool> g_property_is_attribute;                          // property number -> declared either/or
std::vector<WordName> g_word_names;                                   // declared dictionary words
std::map<std::string, int32_t> g_action_identifiers;                  // action id by identifier, for the grammar

namespace {

// A name must start with a letter or underscore, go on with letters, digits or underscores, and
// not be one of these keywords, so that it can stand as an identifier in the generated header:
// lamp_2 passes, 2lamp and for do not. The uint8_t casts keep bytes above 127 from reaching the
// ctype functions as negative values.
bool is_identifier(const std::string& n) {
    static const std::set<std::string> keywords = {
        "and",      "auto",      "bool",   "break",  "case",     "catch",  "char",     "class",     "const",
        "continue", "default",   "delete", "do",     "double",   "else",   "enum",     "explicit",  "export",
        "extern",   "false",     "float",  "for",    "friend",   "goto",   "if",       "inline",    "int",
        "long",     "namespace", "new",    "not",    "operator", "or",     "private",  "protected", "public",
        "register", "return",    "short",  "signed", "sizeof",   "static", "struct",   "switch",    "template",
        "this",     "throw",     "true",   "try",    "typedef",  "union",  "unsigned", "using",     "virtual",
        "void",     "volatile",  "while",  "xor"};
    if (n.empty() || !(std::islower(uint8_t(n[0])) || n[0] == '_' || std::isupper(uint8_t(n[0])))) return false;
    for (char c : n)
        if (!std::isalnum(uint8_t(c)) && c != '_') return false;
    return !keywords.count(n);
}

void declare(const std::string& prefix, const std::string& space, const std::string& name, int32_t value) {
    if (!is_identifier(name)) error("'" + name + "' is not a usable name");
    // Uniqueness holds per prefix only, so one name may be both an address and an object; the name
    // goes into g_names with the current g_where.
    if (!g_name_values[prefix].emplace(name, value).second) error(prefix + ":" + name + " declared twice");
    g_names[space].push_back({name, value, g_where});
}

}  // namespace

std::optional<int32_t> named_value(const std::string& t) {
    // t is PREFIX:NAME, so obj:lamp looks up lamp among the obj names; without a colon, find gives
    // npos, so the whole text is taken as the prefix and, because npos + 1 wraps to 0, as the name
    // as well.
    auto colon = t.find(':');
    auto space = g_name_values.find(t.substr(0, colon));
    if (space == g_name_values.end()) return std::nullopt;
    auto it = space->second.find(t.substr(colon + 1));
    if (it == space->second.end()) return std::nullopt;
    return it->second;
}

void read_names(const fs::path& path) {
    for_each_line(path, [](const std::vector<std::string>& t, int) {
        if (t[0] == "address") {  // address NAME AT [+ OFFSET]
            if (t.size() != 3 && !(t.size() == 5 && t[3] == "+")) {
                error("expected: address NAME AT [+ OFFSET]");
                return;
            }
            int32_t at = 0;
            // AT is a number or an address declared on an earlier line, so an address can build
            // only on names already read; with bar at 256, address foo bar + 8 declares foo as
            // 264.
            if (auto n = number_of(t[2]))
                at = int32_t(*n);
            else if (auto v = named_value("addr:" + t[2]))
                at = *v;
            else {
                error("unknown address " + t[2]);
                return;
            }
            if (t.size() == 5) at += need_number(t[4]);
            declare("addr", "qv_addr", t[1], at);
            return;
        }
        if (t[0] == "word") {  // word NAME KEY
            if (t.size() != 3) {
                error("expected: word NAME KEY");
                return;
            }
            // Words get no prefix in g_name_values; they are kept with their key text for the
            // dictionary, and duplicates are found by scanning the words read so far.
            if (!is_identifier(t[1])) error("'" + t[1] + "' is not a usable name");
            for (const WordName& n : g_word_names)
                if (n.name == t[1]) error("word " + t[1] + " declared twice");
            g_word_names.push_back({t[1], t[2], g_where});
            return;
        }
        const NameKind* kind = nullptr;
        for (const NameKind& k : kNameKinds)
            if (k.keyword == t[0]) kind = &k;
        // An action's line goes on with its identifier and the fields of its tables,
        // which tools/gen_actions.cpp reads.
        const bool action = kind && kind->keyword == "action";
        // An action line needs at least four tokens, its identifier being the fourth; every other
        // kind takes exactly three.
        if (!kind || (action ? t.size() < 4 : t.size() != 3)) {
            error(action ? "expected: action ID NAME IDENTIFIER ..."
                         : "expected: object|class|attribute|property|action|activity|kind|variable|text ID NAME");
            return;
        }
        int32_t id = need_number(t[1]);
        if (id < kind->first || id > kind->last) {
            error(t[0] + " id out of range");
            return;
        }
        for (const Name& n : g_names[kind->space])
            if (n.value == id) error(t[0] + " " + t[1] + " named twice (" + n.name + ")");
        declare(kind->prefix, kind->space, t[2], id);
        if (action && !g_action_identifiers.emplace(t[3], id).second)
            error("action identifier " + t[3] + " given twice");
        if (kind->prefix == "prop") g_property_is_attribute[id] = t[0] == "attribute";
    });
}

// Each area becomes two addresses, NAME at its start and NAME_end at its end; g_where names the
// area in any message and is cleared afterwards so later messages do not carry it.
void declare_areas() {
    for (const Area& a : g_areas) {
        g_where = "area " + a.name + ": ";
        declare("addr", "qv_addr", a.name, a.start);
        declare("addr", "qv_addr", a.name + "_end", a.end);
    }
    g_where.clear();
}

}  // namespace gen_image
