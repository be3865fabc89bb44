// Reads the rulebook list and writes the rulebook routines, the image's tables of
// rulebook routines and rulebook names, and the header of rulebook ids by name,
// after checking every name and every stated count.
//
//   gen_rulebooks <rulebooks.list> <routines.list> <data dir> <out.cpp> <out.img> <out.h>
//
// The header names rulebook ID as `qv_rulebook::NAME`, NAME the snake case of its
// name without the word "rulebook" ("When play begins rulebook" is
// qv_rulebook::when_play_begins); two rulebooks may not come to one NAME.
// A rulebook's routine is given by its function id: it must be registered as
// `written` in routines.list, with 0 or 1 parameters (the no-break flag). Every
// member is named as the data files name routines (tools/routine_aliases.h: a
// numbered routine by its descriptive name), and an unknown or ambiguous name is an
// error. Every action
// must be an action of data/names/actions.names; every name the rulebook's name text
// (first_rulebook_name_text + id, data/image/limits.list) where a .texts file under the
// data dir gives it; and the number of rulebooks must be the limit rulebook_count,
// as the area rulebook_routines holds a word for each.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "area_map.h"
#include "generated_file.h"
#include "limits.h"
#include "routine_aliases.h"
#include "routine_list.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEmpty = "EMPTY_RULEBOOK";
constexpr const char* kEveryAction = "*";

struct Group {
    std::string action;              // "*" for every action
    std::vector<std::string> rules;  // as the list and code name them
    std::vector<int> lines;          // the line of the list that names each
};

struct Rulebook {
    int id = -1;
    int line = 0;
    std::string function;  // the rulebook's routine as the list gives it: a function id, EMPTY_RULEBOOK or ?
    std::string routine;   // its registered name, once resolved ("?" when not known)
    std::string name;
    bool restore = false, skip_first = false, after = false;
    std::vector<Group> groups;

    int rule_count() const {
        int n = 0;
        for (const auto& g : groups) n += int(g.rules.size());
        return n;
    }
};

int g_errors = 0;

void error(const std::string& where, const std::string& message) {
    std::cerr << where << ": " << message << "\n";
    ++g_errors;
}

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "gen_rulebooks: " << message << "\n";
    std::exit(1);
}

std::map<std::string, Routine> read_routines(const std::string& path) {
    std::map<std::string, Routine> routines;
    if (!read_routine_list(path, routines)) fail("cannot read " + path);
    return routines;
}

std::map<std::string, int> read_actions(const fs::path& path) {
    std::ifstream in(path);
    if (!in) fail("cannot read " + path.string());
    std::map<std::string, int> actions;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(strip_comment(line));
        std::string word, name;
        int id = 0;
        if (fields >> word >> id >> name && word == "action") actions[name] = id;
    }
    return actions;
}

// The rulebook names among the text literals of the data files: rulebook r is
// named by text first_name_text + r.
std::map<int, std::string> read_name_texts(const fs::path& data, int first_name_text, int rulebooks) {
    std::map<int, std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".texts") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const size_t tab = line.find('\t');
            if (tab == std::string::npos || tab == 0 || line.find_first_not_of("0123456789") != tab) continue;
            const int id = std::atoi(line.substr(0, tab).c_str());
            if (id >= first_name_text && id < first_name_text + rulebooks) texts[id] = line.substr(tab + 1);
        }
    }
    return texts;
}

struct Count {
    int first = 0, last = 0;
    std::string what;
    int expected = 0;
    std::string where;
};

void add_members(Rulebook& book, std::istringstream& fields, const std::string& where, int line) {
    std::string token;
    while (fields >> token) {
        if (token.back() == ':') {
            book.groups.push_back({token.substr(0, token.size() - 1), {}, {}});
            continue;
        }
        if (book.groups.empty()) book.groups.push_back({kEveryAction, {}, {}});
        book.groups.back().rules.push_back(token);
        book.groups.back().lines.push_back(line);
    }
    for (const auto& g : book.groups)
        if (g.rules.empty()) error(where, "a group without rules");
}

void read_list(const std::string& path, std::vector<Rulebook>& books, std::vector<Count>& counts) {
    std::ifstream in(path);
    if (!in) fail("cannot read " + path);
    std::string raw;
    int line_number = 0;
    while (std::getline(in, raw)) {
        ++line_number;
        const std::string where = path + ":" + std::to_string(line_number);
        const std::string line = strip_comment(raw);
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (line[0] == ' ' || line[0] == '\t') {
            if (books.empty()) {
                error(where, "a continuation line before any rulebook");
                continue;
            }
            std::istringstream fields(line);
            add_members(books.back(), fields, where, line_number);
            continue;
        }
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "count") {
            Count c;
            std::string range;
            c.where = where;
            if (!(fields >> range >> c.what >> c.expected)) {
                error(where, "expected: count RANGE WHAT N");
                continue;
            }
            const size_t dash = range.find('-');
            c.first = std::atoi(range.substr(0, dash).c_str());
            c.last = dash == std::string::npos ? c.first : std::atoi(range.substr(dash + 1).c_str());
            counts.push_back(c);
            continue;
        }
        Rulebook book;
        book.line = line_number;
        book.id = std::atoi(first.c_str());
        if (first.find_first_not_of("0123456789") != std::string::npos || book.id != int(books.size())) {
            error(where, "rulebook ids must run from 0 in order; expected " + std::to_string(books.size()));
            book.id = int(books.size());
        }
        fields >> book.function;
        book.routine = book.function;
        std::string token;
        while (fields >> token && token[0] != '"') {
            if (token == "restore")
                book.restore = true;
            else if (token == "skipfirst")
                book.skip_first = true;
            else if (token == "after")
                book.after = true;
            else
                error(where, "unknown flag " + token);
        }
        if (token.empty() || token[0] != '"') {
            error(where, "expected the rulebook's name in double quotes");
            books.push_back(book);
            continue;
        }
        std::string name = token;
        while (name.size() < 2 || name.back() != '"') {
            if (!(fields >> token)) break;
            name += " " + token;
        }
        if (name.size() < 2 || name.back() != '"') error(where, "unterminated name");
        book.name = name.substr(1, name.size() - 2);
        add_members(book, fields, where, line_number);
        books.push_back(book);
    }
}

// Finds the routines of the list in the registry: the rulebooks' routines by function
// id (each is then known by its registered name), the members by the names data files
// and code write (routine_aliases::resolve), each of which must take no parameters.
void resolve_names(const std::string& list_path, std::vector<Rulebook>& books,
                   const std::map<std::string, Routine>& routines, const routine_aliases::Names& names) {
    for (auto& b : books) {
        const std::string where = list_path + ":" + std::to_string(b.line);
        if (routine_aliases::is_number(b.function)) {
            const auto r = names.by_id.find(std::stoi(b.function));
            if (r == names.by_id.end())
                error(where, "no routine has function id " + b.function);
            else
                b.routine = r->second;
        } else if (b.routine != "?" && b.routine != kEmpty) {
            error(where, "expected the function id of the rulebook's routine, " + std::string(kEmpty) + " or ?");
        }
        for (auto& g : b.groups)
            for (size_t i = 0; i < g.rules.size(); ++i) {
                const std::string member_where = list_path + ":" + std::to_string(g.lines[i]);
                std::string why;
                const auto r = routine_aliases::resolve(names, g.rules[i], why);
                if (!r) {
                    error(member_where, why);
                    continue;
                }
                const std::string& params = routines.at(r->name).params;
                if (params != "0" && params != "?") error(member_where, "a rule takes no parameters: " + g.rules[i]);
            }
    }
}

// The rulebook's constant: its name in lower case without a final "rulebook", every
// run of other characters than letters and digits one underscore, apostrophes
// dropped ("Player's action awareness rulebook" is players_action_awareness).
std::string constant_name(const std::string& name) {
    std::string words = name;
    const std::string suffix = " rulebook";
    if (words.size() > suffix.size()) {
        std::string tail = words.substr(words.size() - suffix.size());
        for (char& ch : tail) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (tail == suffix) words.erase(words.size() - suffix.size());
    }
    std::string out;
    bool gap = false;
    for (char ch : words) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (ch == '\'') continue;
        if (std::isalnum(u)) {
            if (gap && !out.empty()) out += '_';
            out += char(std::tolower(u));
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

// Words of C++ that a constant may not be.
bool reserved(const std::string& word) {
    static const std::set<std::string> words = {
        "alignas",       "alignof",     "and",        "and_eq",   "asm",       "auto",
        "bitand",        "bitor",       "bool",       "break",    "case",      "catch",
        "char",          "class",       "compl",      "concept",  "const",     "consteval",
        "constexpr",     "constinit",   "const_cast", "continue", "co_await",  "co_return",
        "co_yield",      "decltype",    "default",    "delete",   "do",        "double",
        "dynamic_cast",  "else",        "enum",       "explicit", "export",    "extern",
        "false",         "float",       "for",        "friend",   "goto",      "if",
        "inline",        "int",         "long",       "mutable",  "namespace", "new",
        "noexcept",      "not",         "not_eq",     "nullptr",  "operator",  "or",
        "or_eq",         "private",     "protected",  "public",   "register",  "reinterpret_cast",
        "requires",      "return",      "short",      "signed",   "sizeof",    "static",
        "static_assert", "static_cast", "struct",     "switch",   "template",  "this",
        "thread_local",  "throw",       "true",       "try",      "typedef",   "typeid",
        "typename",      "union",       "unsigned",   "using",    "virtual",   "void",
        "volatile",      "wchar_t",     "while",      "xor",      "xor_eq"};
    return words.count(word) != 0;
}

bool traced(const std::string& rule) { return rule.size() > 2 && rule.compare(rule.size() - 2, 2, "_R") == 0; }

void check(const std::string& list_path, const std::vector<Rulebook>& books, const std::vector<Count>& counts,
           const std::map<std::string, Routine>& routines, const std::map<std::string, int>& actions,
           const std::map<int, std::string>& name_texts, const limits::Limits& limits, const area_map::Map& map) {
    const area_map::Extent table = map["rulebook_routines"];
    for (const std::string& m :
         {limits::check_limit(limits, "rulebook_count", long(books.size()), "the rulebooks of the list"),
          limits::check_limit(limits, "rulebook_count", (table.end - table.start) / 4, "the area rulebook_routines")})
        if (!m.empty()) error(list_path, m);
    const int first_name_text = limits["first_rulebook_name_text"];
    std::set<std::string> routines_used;
    std::map<std::string, int> constants;
    for (const auto& b : books) {
        const std::string where = list_path + ":" + std::to_string(b.line);
        const std::string constant = constant_name(b.name);
        if (constant.empty() || std::isdigit(static_cast<unsigned char>(constant[0])) || reserved(constant))
            error(where, "the name \"" + b.name + "\" gives no identifier");
        else if (auto [it, fresh] = constants.emplace(constant, b.id); !fresh)
            error(where, "rulebooks " + std::to_string(it->second) + " and " + std::to_string(b.id) +
                             " both named qv_rulebook::" + constant);
        auto text = name_texts.find(first_name_text + b.id);
        if (text != name_texts.end() && text->second != b.name)
            error(where, "the name differs from text " + std::to_string(text->first) + ", \"" + text->second + "\"");
        if (b.routine == "?" || b.routine == kEmpty) {
            if (!b.groups.empty()) error(where, "a rulebook without a routine of its own has no members");
            continue;
        }
        if (b.groups.empty()) error(where, "a rulebook with a routine needs its member rules");
        auto r = routines.find(b.routine);
        if (r == routines.end()) {
            error(where, "unknown routine " + b.function);
        } else {
            if (r->second.body != "written") error(where, "routine " + b.function + " must be registered as written");
            if (r->second.params != "0" && r->second.params != "1")
                error(where, "routine " + b.function + " must take 0 or 1 parameters (the no-break flag)");
        }
        if (!routines_used.insert(b.routine).second) error(where, "routine " + b.function + " runs two rulebooks");
        for (const auto& g : b.groups)
            if (g.action != kEveryAction && !actions.count(g.action)) error(where, "unknown action " + g.action);
    }
    if (g_errors) return;
    for (const auto& c : counts) {
        int n = 0;
        for (int id = c.first; id <= c.last && id < int(books.size()); ++id) {
            const Rulebook& b = books[id];
            const bool empty = b.routine == kEmpty;
            const int rules = b.rule_count();
            if (c.what == "rules") {
                n += rules;
            } else if (c.what == "groups") {
                n += int(b.groups.size());
            } else if (c.what == "general") {
                for (const auto& g : b.groups)
                    if (g.action == kEveryAction) n += int(g.rules.size());
            } else if (c.what == "actions") {
                std::set<std::string> seen;
                for (const auto& g : b.groups)
                    if (g.action != kEveryAction) seen.insert(g.action);
                n += int(seen.size());
            } else if (c.what == "empty") {
                n += empty;
            } else if (c.what == "several") {
                n += rules >= 2;
            } else if (c.what == "one") {
                n += rules == 1 && !traced(b.groups[0].rules[0]);
            } else if (c.what == "traced-one") {
                n += rules == 1 && traced(b.groups[0].rules[0]);
            } else {
                error(c.where, "unknown count " + c.what);
                break;
            }
        }
        if (n != c.expected)
            error(c.where, "counted " + std::to_string(n) + " " + c.what + ", expected " + std::to_string(c.expected));
    }
}

void write_source(const std::string& path, const std::string& list_path, const std::vector<Rulebook>& books,
                  const std::map<std::string, Routine>& routines, const routine_aliases::CodeNames& code) {
    generated_file c(path);
    c << "// Generated from " << fs::path(list_path).filename().string()
      << " by tools/gen_rulebooks.cpp; do not edit.\n"
         "#include \"qv_names.h\"\n#include \"qv_routines.h\"\n#include \"rules/rulebooks.h\"\n\nnamespace {\n\n";
    std::vector<const Rulebook*> runners;
    for (const auto& b : books) {
        if (b.routine == "?" || b.routine == kEmpty) continue;
        runners.push_back(&b);
        c << "// " << b.id << " \"" << b.name << "\"\nconstexpr qv_rule_step kSteps" << b.id << "[] = {\n";
        for (const auto& g : b.groups) {
            bool start = true;
            for (const auto& rule : g.rules) {
                c << "    {qv_id_" << code.of(rule) << ", "
                  << (g.action == kEveryAction ? std::string("QV_EVERY_ACTION") : "qv_action::" + g.action) << ", "
                  << (traced(rule) ? "true" : "false") << ", " << (start ? "true" : "false") << "},\n";
                start = false;
            }
        }
        c << "};\n";
    }
    c << "\nconstexpr qv_declared_rulebook kRulebooks[] = {\n";
    for (const Rulebook* b : runners) {
        c << "    {" << b->id << ", qv_id_" << code.of(b->routine) << ", \"" << b->name << "\", ";
        const char* separator = "";
        for (const auto& [on, flag] : {std::pair{b->restore, "QV_RULEBOOK_RESTORES_PARAMETER"},
                                       std::pair{b->skip_first, "QV_RULEBOOK_BREAKS_AT_FIRST_SKIP"},
                                       std::pair{b->after, "QV_RULEBOOK_BREAKS_BEFORE_ACTION_TEST"}}) {
            if (!on) continue;
            c << separator << flag;
            separator = " | ";
        }
        if (*separator == '\0') c << "0";
        c << ", kSteps" << b->id << ", " << b->rule_count() << "},\n";
    }
    c << "};\n\n}  // namespace\n\n";
    c << "const qv_declared_rulebook* qv_rulebook_of(int32_t id) {\n"
         "    for (const qv_declared_rulebook& book : kRulebooks)\n"
         "        if (book.id == id) return &book;\n"
         "    return nullptr;\n}\n\n";
    for (size_t i = 0; i < runners.size(); ++i) {
        const Rulebook* b = runners[i];
        const bool takes_flag = routines.at(b->routine).params == "1";
        c << "// The routine of the " << b->name << " (" << b->id << ").\n"
          << "int32_t qv_ifn_" << code.of(b->routine) << "(qv_process* proc" << (takes_flag ? ", int32_t no_break" : "")
          << ") {\n    return qv_follow_rules(proc, kRulebooks[" << i << "], " << (takes_flag ? "no_break" : "0")
          << ");\n}\n";
    }
}

void write_image(const std::string& path, const std::string& list_path, const std::vector<Rulebook>& books,
                 const std::map<std::string, Routine>& routines, int first_name_text) {
    generated_file out(path);
    out << "# Generated from " << fs::path(list_path).filename().string()
        << " by tools/gen_rulebooks.cpp; do not edit.\n"
        << "at rulebook_routines\n";
    for (const auto& b : books) {
        out << "word ";
        if (b.routine == "?")
            out << "?";
        else if (b.routine == kEmpty)
            out << routines.at(kEmpty).id;
        else
            out << routines.at(b.routine).id;
        out << "    # " << b.id << " " << b.name << "\n";
    }
    // Rulebook r is named by text literal first_name_text + r.
    out << "at rulebook_names\n";
    for (const auto& b : books) out << "word " << first_name_text + b.id << "    # " << b.id << "\n";
}

void write_header(const std::string& path, const std::string& list_path, const std::vector<Rulebook>& books) {
    generated_file h(path);
    h << "// Generated from " << fs::path(list_path).filename().string()
      << " by tools/gen_rulebooks.cpp; do not edit.\n"
         "// Every rulebook's id by its name.\n#pragma once\n\n#include <cstdint>\n\n#include \"qv_limits.h\"\n\n"
         "namespace qv_rulebook {\n";
    for (const auto& b : books)
        h << "constexpr int32_t " << constant_name(b.name) << " = " << b.id << ";  // " << b.name << "\n";
    h << "}  // namespace qv_rulebook\n\n"
      << "// Rulebook ids run from 0 to this.\nconstexpr int32_t QV_LAST_RULEBOOK = QV_RULEBOOK_COUNT - 1;\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: gen_rulebooks <rulebooks.list> <routines.list> <data dir> <out.cpp> <out.img> <out.h>\n";
        return 2;
    }
    const std::string list_path = argv[1];
    const fs::path data = argv[3];
    const auto routines = read_routines(argv[2]);
    const limits::Limits limits = limits::read(limits::file_in(data));
    const area_map::Map map = area_map::read(data);
    const int first_name_text = limits["first_rulebook_name_text"];
    const auto actions = read_actions(data / "names" / "actions.names");
    const auto name_texts = read_name_texts(data, first_name_text, limits["rulebook_count"]);
    std::vector<Rulebook> books;
    std::vector<Count> counts;
    read_list(list_path, books, counts);
    auto sources = routine_aliases::sources_in(data.string());
    sources.rulebooks = list_path;
    const auto names = routine_aliases::load_names(routine_aliases::registry_of(routines), sources,
                                                   [](const std::string& e) { error("gen_rulebooks", e); });
    if (g_errors == 0) resolve_names(list_path, books, routines, names);
    if (g_errors == 0) check(list_path, books, counts, routines, actions, name_texts, limits, map);
    if (g_errors != 0) {
        std::cerr << "gen_rulebooks: " << g_errors << " error(s)\n";
        return 1;
    }
    if (!routines.count(kEmpty)) fail("the registry has no routine EMPTY_RULEBOOK");
    write_source(argv[4], list_path, books, routines, names.code);
    write_image(argv[5], list_path, books, routines, first_name_text);
    write_header(argv[6], list_path, books);
    return 0;
}
