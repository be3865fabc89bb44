// Descriptive names for the numbered routines (call_U...), shared by the routine
// generator and the `which` lookup.
//
// A numbered routine is known by what it is where a data file declares its printed
// name: data/debug/rule_names.tsv (a rule's name, by function id) or
// data/rules/rulebooks.list (a rulebook's name, by routine). Its descriptive name is
// that text in snake case: letters lowered, apostrophes dropped, every other run of
// characters that are not letters or digits one underscore ("don't mention scenery in
// room descriptions rule" -> dont_mention_scenery_in_room_descriptions_rule). When
// several routines' texts give one name, each of them takes its function id as well
// (when_play_begins_4053). A routine with no declared name has no descriptive name.
#pragma once

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace routine_aliases {

// A routine of the registry: its function id and name.
struct Registered {
    int id = 0;
    std::string name;
};

// A declared printed name and where it is declared (file:line).
struct Declared {
    std::string text;
    std::string where;
};

struct Alias {
    int id = 0;
    std::string routine;  // the registry name, call_U...
    std::string base;     // the snake case of the text, before any id is added
    std::string name;     // the descriptive name: base, or base_ID when base is shared
    Declared declared;
};

struct Aliases {
    std::vector<Alias> list;          // in id order
    std::vector<std::string> errors;  // names that cannot be generated; empty when all is well
    bool readable = true;             // false when a names file could not be read
};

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

// The rule names by function id. A repeated id is an error.
inline std::map<int, Declared> read_rule_names(const std::string& path, Aliases& result) {
    std::map<int, Declared> names;
    std::ifstream in(path);
    if (!in) {
        result.readable = false;
        result.errors.push_back("cannot read " + path);
        return names;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos || tab == 0) continue;
        if (line.find_first_not_of("0123456789") != tab) continue;
        const int id = std::stoi(line.substr(0, tab));
        const std::string where = path + ":" + std::to_string(number);
        if (!names.emplace(id, Declared{line.substr(tab + 1), where}).second)
            result.errors.push_back(where + ": a second name for function id " + std::to_string(id));
    }
    return names;
}

// The rulebook names by the rulebook's routine: the entries `ID ROUTINE [FLAGS] "NAME" ...`;
// indented continuation lines, `count` lines and comments are passed over.
inline std::map<std::string, Declared> read_rulebook_names(const std::string& path, Aliases& result) {
    std::map<std::string, Declared> names;
    std::ifstream in(path);
    if (!in) {
        result.readable = false;
        result.errors.push_back("cannot read " + path);
        return names;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == ' ' || line[0] == '\t' || !std::isdigit(static_cast<unsigned char>(line[0])))
            continue;
        const size_t open = line.find('"');
        const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos) continue;
        std::istringstream words(line.substr(0, open));
        std::string id, routine;
        if (!(words >> id >> routine)) continue;
        names.emplace(routine, Declared{line.substr(open + 1, close - open - 1), path + ":" + std::to_string(number)});
    }
    return names;
}

// The descriptive names of the numbered routines of the registry. A rule name is taken
// before a rulebook name. Errors: a text with no letter or digit, and two routines left
// with one name even after the ids are added, or a name that some routine already
// has in the registry (both would define one identifier twice).
inline Aliases derive(const std::vector<Registered>& registry, const std::string& rule_names_path,
                      const std::string& rulebooks_path) {
    Aliases result;
    const auto rules = read_rule_names(rule_names_path, result);
    const auto rulebooks = read_rulebook_names(rulebooks_path, result);
    std::map<std::string, int> uses;
    for (const auto& r : registry) {
        if (!is_numbered(r.name)) continue;
        Alias a;
        a.id = r.id;
        a.routine = r.name;
        if (auto rule = rules.find(r.id); rule != rules.end()) a.declared = rule->second;
        else if (auto book = rulebooks.find(r.name); book != rulebooks.end()) a.declared = book->second;
        else continue;
        a.base = snake_case(a.declared.text);
        if (a.base.empty()) {
            result.errors.push_back(a.declared.where + ": no letter or digit in the name of " + r.name + " to name it by");
            continue;
        }
        ++uses[a.base];
        result.list.push_back(a);
    }
    std::map<std::string, std::string> registered;
    for (const auto& r : registry) registered[r.name] = std::to_string(r.id);
    std::map<std::string, const Alias*> given;
    for (auto& a : result.list) {
        a.name = uses[a.base] > 1 ? a.base + "_" + std::to_string(a.id) : a.base;
        if (auto same = registered.find(a.name); same != registered.end())
            result.errors.push_back(a.declared.where + ": " + a.routine + " would be named " + a.name +
                                    ", the name of the routine " + same->second);
        auto [at, fresh] = given.emplace(a.name, &a);
        if (!fresh)
            result.errors.push_back(a.declared.where + ": two routines given one descriptive name " + a.name + ": " +
                                    at->second->routine + " (" + at->second->declared.where + ") and " + a.routine);
    }
    return result;
}

}  // namespace routine_aliases
