// Descriptive names for the numbered routines (call_U...), shared by the routine
// generator and the `which` lookup.
//
// A numbered routine is known by what it is, where the data declares it (the first
// of these that names it):
//   data/debug/rule_names.tsv      a rule's printed name, by function id, and the
//                                  short name code writes for a long one
//   data/rules/rulebooks.list      a rulebook's name, by its routine's function id
//   data/language/responses.list   a response's wrapper (by function id) and text
//                                  routine (the id after it), named after the owning
//                                  rule's printed name and the letter:
//                                  "adjust light rule response (A)" and "... text"
//   data/world/objects.objects     a text property value made by a routine, named
//                                  after the object and the property (data/names/):
//                                  "meadow description"
//   data/debug/routine_names.tsv   every other numbered routine: its function id, a
//                                  tab and its name, written as it is used in code;
//                                  and the short name code writes for a routine of
//                                  the registry whose name ends in a number
// Its descriptive name is that text in snake case: letters lowered, apostrophes
// dropped, every other run of characters that are not letters or digits one
// underscore ("don't mention scenery in room descriptions rule" ->
// dont_mention_scenery_in_room_descriptions_rule). When several routines' texts give
// one name, each of them takes its function id as well (when_play_begins_4053). A
// routine that none of them names has no descriptive name.
//
// Data files that refer to a routine write the name code knows it by: its
// descriptive name for a numbered routine, its registered name for any other
// (resolve() below, which every generator uses).
//
// Code writes a routine by its code name. That is its descriptive name while the name
// is at most kLongestCodeName characters and does not end in a number; a rule with a
// longer one, or one that ends in the function id added to a shared name, is given a
// short name in rule_names.tsv, and its response routines take that short name in
// place of the rule's ("use_holdall_for_capacity_rule_response_a"); a name given in
// routine_names.tsv is short itself. The descriptive name stays what the data, census
// and `which` know the routine by. Any other routine is written by its registered
// name, but for one whose name ends in a number (a numbered family such as
// parse_name15 or ConjugateVerb3): routine_names.tsv gives it a short name
// (`ID<TAB>REGISTERED<TAB>SHORT`, car_name_parser, verb_see), which code writes while
// the registry, the data files and the run time keep the registered name.
#pragma once

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace routine_aliases {

// The longest name code writes for a routine: a longer descriptive name needs a short
// name. A response routine's code name is measured without its "_response_a" or
// "_response_a_text", a response constant's without its "_A".
constexpr size_t kLongestCodeName = 40;

// Whether code would write `name` by a short name given in its place: a name longer
// than kLongestCodeName, or one that ends in a number (a function id added to a
// shared name, the number of a routine of a numbered family).
inline bool needs_short_name(const std::string& name) {
    return name.size() > kLongestCodeName || (!name.empty() && name.back() >= '0' && name.back() <= '9');
}

// A routine of the registry: its function id and name.
struct Registered {
    int id = 0;
    std::string name;
};

// A declared name: what declares it, its text and where it is declared (file:line).
struct Declared {
    std::string kind;  // rule, rulebook, response, response text, property value, routine
    std::string text;
    std::string where;
    std::string short_name{};  // the short name code writes, if one is given
    int owner = 0;             // a response routine's rule, by function id
    std::string suffix{};      // after the rule's name in a response routine's: "_response_a(_text)"
};

struct Alias {
    int id = 0;
    std::string routine;  // the registry name, call_U...
    std::string base;     // the snake case of the text, before any id is added
    std::string name;     // the descriptive name: base, or base_ID when base is shared
    std::string code;     // the name code writes: name, or the short name that stands for it
    Declared declared;
};

struct Aliases {
    std::vector<Alias> list;          // the numbered routines named, in id order
    std::vector<Alias> shortened;     // other routines given a short name (name: the registered one), in id order
    std::vector<std::string> errors;  // names that cannot be generated; empty when all is well
    bool readable = true;             // false when a names file could not be read
};

// The files the names are read from.
struct Sources {
    std::string rule_names, rulebooks, responses, objects, object_names, property_names, routine_names;
};

// The files under the data directory.
inline Sources sources_in(const std::string& data) {
    return {data + "/debug/rule_names.tsv",   data + "/rules/rulebooks.list", data + "/language/responses.list",
            data + "/world/objects.objects",  data + "/names/objects.names",  data + "/names/properties.names",
            data + "/debug/routine_names.tsv"};
}

// A routine in a message about its names: by its function id, as the data declares it.
inline std::string by_id_text(int id) { return "routine " + std::to_string(id); }

inline bool is_numbered(const std::string& routine) { return routine.rfind("call_U", 0) == 0; }

inline std::string snake_case(const std::string& text) {
    std::string out;
    bool gap = false;
    for (unsigned char c : text) {
        if (c == '\'') continue;
        if (c < 0x80 && std::isalnum(c)) {
            if (gap && !out.empty()) out += '_';
            gap = false;
            out += char(std::tolower(c));
        } else {
            gap = true;
        }
    }
    return out;
}

inline bool is_number(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// The line without its comment; a '#' inside double quotes is kept.
inline std::string without_comment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

inline std::vector<std::string> words(const std::string& line) {
    std::istringstream in(without_comment(line));
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Opens a names file; an unreadable one is an error.
inline bool open_names(std::ifstream& in, const std::string& path, Aliases& result) {
    in.open(path);
    if (in) return true;
    result.readable = false;
    result.errors.push_back("cannot read " + path);
    return false;
}

// Calls use(line, where) for each line of a names file, without its carriage return,
// `where` being "PATH:LINE"; an unreadable file is an error.
template <typename Use>
inline void for_each_line(const std::string& path, Aliases& result, Use&& use) {
    std::ifstream in;
    if (!open_names(in, path, result)) return;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        use(line, path + ":" + std::to_string(number));
    }
}

inline bool is_snake_case(const std::string& name) {
    return !name.empty() && snake_case(name) == name && std::islower(static_cast<unsigned char>(name[0]));
}

// The rule names by function id: `ID<TAB>TEXT`, or `ID<TAB>TEXT<TAB>SHORT` for a rule
// whose name is long. A repeated id is an error.
inline std::map<int, Declared> read_rule_names(const std::string& path, Aliases& result) {
    std::map<int, Declared> names;
    for_each_line(path, result, [&](const std::string& line, const std::string& where) {
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos || tab == 0) return;
        if (line.find_first_not_of("0123456789") != tab) return;
        const int id = std::stoi(line.substr(0, tab));
        const size_t second = line.find('\t', tab + 1);
        Declared rule{"rule", line.substr(tab + 1, second == std::string::npos ? second : second - tab - 1), where};
        if (second != std::string::npos) rule.short_name = line.substr(second + 1);
        if (!names.emplace(id, rule).second)
            result.errors.push_back(where + ": a second name for function id " + std::to_string(id));
    });
    return names;
}

// The rulebook names by the function id of the rulebook's routine: the entries
// `ID FUNCTION [FLAGS] "NAME" ...`; entries without a routine of their own, indented
// continuation lines, `count` lines and comments are passed over.
inline std::map<int, Declared> read_rulebook_names(const std::string& path, Aliases& result) {
    std::map<int, Declared> names;
    for_each_line(path, result, [&](const std::string& line, const std::string& where) {
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) return;
        const size_t open = line.find('"');
        const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos) return;
        std::istringstream words(line.substr(0, open));
        std::string id, routine;
        if (!(words >> id >> routine) || !is_number(routine)) return;
        names.emplace(std::stoi(routine), Declared{"rulebook", line.substr(open + 1, close - open - 1), where});
    });
    return names;
}

// The routines that may own responses, by the names the response list writes them
// by: the registered name of every routine, and for a rule with a printed name the
// snake case of that name and the same with its function id added (the descriptive
// name a rule takes when its name is shared). A name may stand for several rules.
inline std::map<std::string, std::set<int>> owner_names(const std::map<int, Declared>& rules,
                                                        const std::map<std::string, int>& ids) {
    std::map<std::string, std::set<int>> owners;
    for (const auto& [name, id] : ids) owners[name].insert(id);
    for (const auto& [id, rule] : rules) {
        const std::string name = snake_case(rule.text);
        if (!ids.count(name)) owners[name].insert(id);
        owners[name + "_" + std::to_string(id)].insert(id);
    }
    return owners;
}

// The response routines by function id: each response line `N RULE LETTER WRAPPER ...`
// names its wrapper (WRAPPER, a function id) "RULE's printed name response (LETTER)"
// and its text routine (the next id) the same with " text". An owning rule that is
// unknown, that several rules could be, or that has no printed name is an error.
inline std::map<int, Declared> read_response_names(const std::string& path, const std::map<int, Declared>& rules,
                                                   const std::map<std::string, int>& ids, Aliases& result) {
    std::map<int, Declared> names;
    const auto owners = owner_names(rules, ids);
    for_each_line(path, result, [&](const std::string& line, const std::string& where) {
        const auto w = words(line);
        if (w.size() < 4 || !is_number(w[0]) || !is_number(w[3])) return;
        const auto owner = owners.find(w[1]);
        if (owner == owners.end() || owner->second.size() > 1) {
            result.errors.push_back(where + ": " + (owner == owners.end() ? "unknown" : "ambiguous") + " owning rule " +
                                    w[1] + " of response " + w[0]);
            return;
        }
        const auto rule = rules.find(*owner->second.begin());
        if (rule == rules.end()) {
            result.errors.push_back(where + ": the owning rule " + w[1] + " of response " + w[0] +
                                    " has no printed name to name its routines by");
            return;
        }
        const std::string response = rule->second.text + " response (" + w[2] + ")";
        const int wrapper = std::stoi(w[3]);
        const std::string suffix = "_response_" + snake_case(w[2]);
        names.emplace(wrapper, Declared{"response", response, where, "", rule->first, suffix});
        names.emplace(wrapper + 1,
                      Declared{"response text", response + " text", where, "", rule->first, suffix + "_text"});
    });
    return names;
}

// The names of data/names/ by number, for one keyword or two (object and class).
inline std::map<int, std::string> read_declared(const std::string& path, const std::set<std::string>& keywords,
                                                Aliases& result) {
    std::map<int, std::string> names;
    for_each_line(path, result, [&](const std::string& line, const std::string&) {
        const auto w = words(line);
        if (w.size() >= 3 && keywords.count(w[0]) && is_number(w[1])) names.emplace(std::stoi(w[1]), w[2]);
    });
    return names;
}

// The routines that make text property values, by function id: an object's
// `value prop:NAME text ADDRESS ID` whose ID is a routine's (a text literal's is
// below the first function id), named "OBJECT PROPERTY" after data/names/. A
// routine that is the value of several properties takes the first.
inline std::map<int, Declared> read_property_value_names(const Sources& sources,
                                                         const std::map<int, std::string>& routines, Aliases& result) {
    std::map<int, Declared> names;
    const auto objects = read_declared(sources.object_names, {"object", "class"}, result);
    std::set<std::string> properties;
    for (const auto& [number, name] : read_declared(sources.property_names, {"property"}, result))
        properties.insert(name);
    std::string object;
    for_each_line(sources.objects, result, [&](const std::string& line, const std::string& where) {
        const auto w = words(line);
        if (w.size() >= 2 && w[0] == "object") {
            const auto named = is_number(w[1]) ? objects.find(std::stoi(w[1])) : objects.end();
            object = named == objects.end() ? "" : named->second;
            return;
        }
        if (w.size() != 5 || w[0] != "value" || w[2] != "text" || !is_number(w[4])) return;
        const int id = std::stoi(w[4]);
        if (!routines.count(id)) return;
        const std::string property = w[1].rfind("prop:", 0) == 0 ? w[1].substr(5) : "";
        if (object.empty() || !properties.count(property)) {
            result.errors.push_back(where + ": the object or property of routine " + w[4] +
                                    " has no name in data/names to name it by");
            return;
        }
        names.emplace(id, Declared{"property value", object + " " + property, where});
    });
    return names;
}

// The names given one by one: `ID<TAB>NAME` lines, NAME in snake case as it is used
// in code; and `ID<TAB>REGISTERED<TAB>SHORT` lines, the short name code writes for a
// routine of the registry (checked in derive() and name_in_code()). Errors: a line of
// another form, an id given twice, a name that is not lower snake case beginning with
// a letter or that is long.
inline std::map<int, Declared> read_routine_names(const std::string& path, Aliases& result) {
    std::map<int, Declared> names;
    for_each_line(path, result, [&](const std::string& line, const std::string& where) {
        if (line.empty() || line[0] == '#') return;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || !is_number(line.substr(0, tab))) {
            result.errors.push_back(where + ": expected a function id, a tab and a name");
            return;
        }
        const size_t second = line.find('\t', tab + 1);
        const std::string name = line.substr(tab + 1, second == std::string::npos ? second : second - tab - 1);
        Declared declared{"routine", name, where};
        if (second != std::string::npos) {
            declared.short_name = line.substr(second + 1);
            if (name.empty() || declared.short_name.empty()) {
                result.errors.push_back(where + ": expected a function id, a tab, a name, a tab and a short name");
                return;
            }
        } else if (!is_snake_case(name)) {
            result.errors.push_back(where + ": " + name + " is not a name in snake case beginning with a letter");
            return;
        } else if (name.size() > kLongestCodeName) {
            result.errors.push_back(where + ": " + name + " is longer than " + std::to_string(kLongestCodeName) +
                                    " characters");
            return;
        }
        const int id = std::stoi(line.substr(0, tab));
        if (!names.emplace(id, declared).second)
            result.errors.push_back(where + ": a second name for function id " + std::to_string(id));
    });
    return names;
}

// Gives each alias its code name: a rule's short name where it is given one, and to
// the response routines of such a rule that name followed by their suffix (a rule
// written as a routine of the registry keeps its registered name; its short name
// serves its responses); and to each routine of result.shortened its short name.
// Errors: a short name that is not snake case beginning with a letter, that is itself
// long, that is given for a name that is neither long nor ends in a number or for a
// rule that names no numbered routine and owns no response, or that is another
// routine's name (code name, descriptive or registered).
inline void name_in_code(Aliases& result, const std::map<int, Declared>& rules,
                         const std::map<std::string, std::string>& registered) {
    std::map<int, Alias*> by_id;
    std::map<std::string, const Alias*> names;
    std::set<int> owners;
    for (auto& a : result.list) {
        a.code = a.name;
        by_id[a.id] = &a;
        names.emplace(a.name, &a);
        if (a.declared.owner) owners.insert(a.declared.owner);
    }
    // Why `given` may not stand for `name` in code; empty when it may.
    auto fault_of = [&](const std::string& given, const std::string& name) -> std::string {
        const std::string longest = std::to_string(kLongestCodeName);
        if (!is_snake_case(given)) return "is not a name in snake case beginning with a letter";
        if (given.size() > kLongestCodeName) return "is longer than " + longest + " characters itself";
        if (!needs_short_name(name))
            return "is given for " + name + ", which is not longer than " + longest +
                   " characters and does not end in a number";
        if (auto other = names.find(given); other != names.end())
            return "is the descriptive name of " + by_id_text(other->second->id);
        if (auto same = registered.find(given); same != registered.end())
            return "is the name of the routine " + same->second;
        return "";
    };
    std::map<int, std::string> shorts;  // by the rule's function id
    for (const auto& [id, rule] : rules) {
        const std::string& given = rule.short_name;
        if (given.empty()) continue;
        const auto at = by_id.find(id);
        const bool named = at != by_id.end() && at->second->declared.where == rule.where;
        const std::string name = named ? at->second->name : snake_case(rule.text);
        std::string fault;
        if (!is_snake_case(given) || given.size() > kLongestCodeName)
            fault = fault_of(given, name);
        else if (!named && !owners.count(id))
            fault = "is given for a rule that names no numbered routine and owns no response";
        else
            fault = fault_of(given, name);
        if (!fault.empty()) {
            result.errors.push_back(rule.where + ": the short name " + given + " " + fault);
            continue;
        }
        shorts[id] = given;
        if (named) at->second->code = given;
    }
    for (auto& a : result.list)
        if (auto rule = shorts.find(a.declared.owner); a.declared.owner && rule != shorts.end())
            a.code = rule->second + a.declared.suffix;
    std::vector<Alias> shortened;
    for (auto& a : result.shortened) {
        if (const std::string fault = fault_of(a.declared.short_name, a.name); !fault.empty()) {
            result.errors.push_back(a.declared.where + ": the short name " + a.declared.short_name + " " + fault);
            continue;
        }
        a.code = a.declared.short_name;
        shortened.push_back(a);
    }
    result.shortened = shortened;
    std::map<std::string, const Alias*> taken;
    for (const auto* list : {&result.list, &result.shortened})
        for (const auto& a : *list) {
            if (a.code == a.name) continue;
            auto [at, fresh] = taken.emplace(a.code, &a);
            if (!fresh)
                result.errors.push_back(a.declared.where + ": two routines written " + a.code +
                                        " in code: " + by_id_text(at->second->id) + " and " + by_id_text(a.id));
            else if (auto other = names.find(a.code); other != names.end() && other->second != &a)
                result.errors.push_back(a.declared.where + ": " + by_id_text(a.id) + " would be written " + a.code +
                                        ", the descriptive name of " + by_id_text(other->second->id));
        }
}

// The descriptive names of the numbered routines of the registry, each from the first
// source that names it (in the order above). Errors: a text with no letter or digit,
// or whose snake case begins with a digit; a name given in routine_names.tsv to an id
// that is not a numbered routine or to a routine another source names already, or
// that another routine's name shares (one written by hand takes no id); a short name
// given there for a numbered routine (its name is written as given), or for a routine
// by another name than the registry's; and two routines left with one name even
// after the ids are added, or a name that some routine already has in the registry
// (both would define one identifier twice). The short names given there are checked
// with the rules' (name_in_code()).
inline Aliases derive(const std::vector<Registered>& registry, const Sources& sources) {
    Aliases result;
    std::map<std::string, int> ids;
    std::map<int, std::string> numbered;
    for (const auto& r : registry) {
        ids[r.name] = r.id;
        if (is_numbered(r.name)) numbered[r.id] = r.name;
    }
    const auto rules = read_rule_names(sources.rule_names, result);
    const auto rulebooks = read_rulebook_names(sources.rulebooks, result);
    const auto responses = read_response_names(sources.responses, rules, ids, result);
    const auto values = read_property_value_names(sources, numbered, result);
    auto given = read_routine_names(sources.routine_names, result);
    std::map<int, std::string> by_id;
    for (const auto& r : registry) by_id[r.id] = r.name;
    for (auto d = given.begin(); d != given.end();) {
        const auto& [id, declared] = *d;
        const auto routine = by_id.find(id);
        std::string fault;
        if (declared.short_name.empty()) {
            if (!numbered.count(id)) fault = std::to_string(id) + " is not the function id of a numbered routine";
        } else if (numbered.count(id)) {
            fault = "the short name " + declared.short_name + " is given for " + declared.text +
                    ", a name written as it is given here";
        } else if (routine == by_id.end()) {
            fault = std::to_string(id) + " is not the function id of a routine";
        } else if (routine->second != declared.text) {
            fault = by_id_text(id) + " is " + routine->second + " in the registry, not " + declared.text;
        } else {
            Alias a;
            a.id = id;
            a.routine = a.base = a.name = declared.text;
            a.declared = declared;
            result.shortened.push_back(a);
        }
        if (!fault.empty()) result.errors.push_back(declared.where + ": " + fault);
        d = declared.short_name.empty() ? std::next(d) : given.erase(d);
    }
    std::map<std::string, int> uses;
    for (const auto& r : registry) {
        if (!is_numbered(r.name)) continue;
        Alias a;
        a.id = r.id;
        a.routine = r.name;
        const Declared* declared = nullptr;
        if (auto rule = rules.find(r.id); rule != rules.end())
            declared = &rule->second;
        else if (auto book = rulebooks.find(r.id); book != rulebooks.end())
            declared = &book->second;
        else if (auto response = responses.find(r.id); response != responses.end())
            declared = &response->second;
        else if (auto value = values.find(r.id); value != values.end())
            declared = &value->second;
        if (auto own = given.find(r.id); own != given.end()) {
            if (declared) {
                result.errors.push_back(own->second.where + ": " + by_id_text(r.id) + " is already named by its " +
                                        declared->kind + " name \"" + declared->text + "\" at " + declared->where);
                continue;
            }
            declared = &own->second;
        }
        if (!declared) continue;
        a.declared = *declared;
        a.base = snake_case(a.declared.text);
        if (a.base.empty() || std::isdigit(static_cast<unsigned char>(a.base[0]))) {
            result.errors.push_back(a.declared.where + ": " +
                                    (a.base.empty() ? "no letter or digit" : "a digit first") + " in the name of " +
                                    by_id_text(r.id) + " to name it by");
            continue;
        }
        ++uses[a.base];
        result.list.push_back(a);
    }
    std::map<std::string, std::string> registered;
    for (const auto& r : registry) registered[r.name] = std::to_string(r.id);
    std::map<std::string, const Alias*> taken;
    for (auto& a : result.list) {
        // A name written by hand is used as written: it may not be shared.
        if (a.declared.kind == "routine" && uses[a.base] > 1) {
            const auto other = std::find_if(result.list.begin(), result.list.end(),
                                            [&](const Alias& b) { return b.base == a.base && b.id != a.id; });
            result.errors.push_back(a.declared.where + ": " + by_id_text(a.id) + " is named " + a.base + ", as " +
                                    by_id_text(other->id) + " is by its " + other->declared.kind + " name at " +
                                    other->declared.where);
        }
        a.name = uses[a.base] > 1 ? a.base + "_" + std::to_string(a.id) : a.base;
        if (auto same = registered.find(a.name); same != registered.end())
            result.errors.push_back(a.declared.where + ": " + by_id_text(a.id) + " would be named " + a.name +
                                    ", the name of the routine " + same->second);
        auto [at, fresh] = taken.emplace(a.name, &a);
        if (!fresh)
            result.errors.push_back(a.declared.where + ": two routines given one descriptive name " + a.name + ": " +
                                    by_id_text(at->second->id) + " (" + at->second->declared.where + ") and " +
                                    by_id_text(a.id));
    }
    name_in_code(result, rules, registered);
    return result;
}

// What code calls each routine of the registry, after qv_ifn_, qv_fn_, qv_xfn_ and
// qv_id_: a numbered routine by its code name, any other by its registered name or the
// short name given for it. A numbered routine may be asked for by its registered or
// its descriptive name.
struct CodeNames {
    std::map<std::string, std::string> code;  // registered or descriptive name -> code name

    std::string of(const std::string& routine) const {
        const auto named = code.find(routine);
        return named == code.end() ? routine : named->second;
    }
};

inline CodeNames code_names(const Aliases& aliases) {
    CodeNames names;
    for (const auto& a : aliases.list) {
        names.code.emplace(a.routine, a.code);
        names.code.emplace(a.name, a.code);
    }
    for (const auto& a : aliases.shortened) names.code.emplace(a.routine, a.code);
    return names;
}

// The routines of the registry by the names data files refer to them by.
struct Names {
    std::map<int, std::string> by_id;                         // the registered names by function id
    std::map<std::string, Registered> by_name;                // registered and descriptive names
    std::map<std::string, std::string> descriptive;           // a numbered routine's name -> its descriptive name
    std::map<std::string, std::vector<std::string>> by_base;  // a name shared by several -> their names
    CodeNames code;                                           // the names code writes
};

inline Names names_of(const std::vector<Registered>& registry, const Aliases& aliases) {
    Names names;
    for (const auto& r : registry) {
        names.by_name[r.name] = r;
        names.by_id[r.id] = r.name;
    }
    for (const auto& a : aliases.list) {
        names.by_name.emplace(a.name, Registered{a.id, a.routine});
        names.descriptive[a.routine] = a.name;
        if (a.name != a.base) names.by_base[a.base].push_back(a.name);
    }
    names.code = code_names(aliases);
    return names;
}

// The registry and the descriptive names of its routines, for a generator that
// reads names from the data: each error of the derivation is reported through
// `report`.
template <typename Report>
inline Names load_names(const std::vector<Registered>& registry, const Sources& sources, Report&& report) {
    const Aliases aliases = derive(registry, sources);
    for (const auto& e : aliases.errors) report(e);
    return names_of(registry, aliases);
}

// A registry as a list in id order, from a map of routines by name (each with an id).
template <typename Routines>
inline std::vector<Registered> registry_of(const Routines& routines) {
    std::vector<Registered> registry;
    for (const auto& [name, r] : routines) registry.push_back({r.id, name});
    std::sort(registry.begin(), registry.end(), [](const Registered& a, const Registered& b) { return a.id < b.id; });
    return registry;
}

// The routine that a data file names `name`: a numbered routine by its descriptive
// name, any other by its registered name. Otherwise `error` says why it is none: an
// unknown name, a numbered routine written by its registered name, or a name that
// several routines share (each of them is named with its function id added).
inline std::optional<Registered> resolve(const Names& names, const std::string& name, std::string& error) {
    if (auto shared = names.by_base.find(name); shared != names.by_base.end() && !names.by_name.count(name)) {
        error = "ambiguous routine name " + name + ": it may be ";
        for (size_t i = 0; i < shared->second.size(); ++i)
            error += (i == 0 ? "" : i + 1 == shared->second.size() ? " or " : ", ") + shared->second[i];
        return std::nullopt;
    }
    const auto found = names.by_name.find(name);
    if (found == names.by_name.end()) {
        error = "unknown routine " + name;
        return std::nullopt;
    }
    if (auto descriptive = names.descriptive.find(name); descriptive != names.descriptive.end()) {
        error = "the numbered routine " + name + " is written by its descriptive name " + descriptive->second;
        return std::nullopt;
    }
    if (is_numbered(name)) {
        error = "the numbered routine " + name + " has no descriptive name to be written by";
        return std::nullopt;
    }
    return found->second;
}

}  // namespace routine_aliases
