// Tells where a routine or a declared name is defined.
//
//   which NAME_OR_ID...
//
// For a routine (by name, by qv_ifn_/qv_fn_/qv_xfn_ name, or by function id): its
// line of src/runtime/routines.list, its descriptive name where it has one, and the
// file and line of its body qv_ifn_NAME in src/. A routine given a short name is also
// found by it (qv_fn_/qv_id_ too), and is shown by both names. A numbered routine is
// also found by its descriptive name or the short name code writes for it, by the
// descriptive name without the id that tells apart routines sharing a name (which
// finds them all), or by its printed name as declared ("don't mention scenery in
// room descriptions rule", "adjust light rule response (A)"). For a
// declared name (car, qv_obj::car, obj:car; or an id, which
// matches every kind of name with that id): its line in data/names/ and its constant
// in qv_names.h. A rulebook's or a response's name (qv_rulebook::when_play_begins,
// qv_response::ADJUST_LIGHT_R_A, or the bare name), as the generators declare it in
// qv_rulebooks.h and qv_responses.h: its line of data/rules/rulebooks.list or
// data/language/responses.list.
// The source tree and the generated headers are those of the build the tool was
// built in.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "routine_aliases.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = QV_SOURCE_DIR;
const fs::path kGenerated = QV_GEN_DIR;

struct Routine {
    std::string id, name, line;
    std::string alias, alias_base, declared;  // a numbered routine's descriptive name, if any
    std::string code;                         // the name code writes for it where that is not its own name
    std::string response;                     // where a response routine is declared, if it is one
};

struct Declared {
    std::string keyword, id, name, where;
};

// Namespaces of qv_names.h and prefixes of the data files, by keyword.
// clang-format off
const std::map<std::string, std::pair<std::string, std::string>> kSpaces = {
    {"object", {"qv_obj", "obj"}},        {"class", {"qv_class", "class"}},
    {"attribute", {"qv_prop", "prop"}},   {"property", {"qv_prop", "prop"}},
    {"action", {"qv_action", "action"}},  {"activity", {"qv_activity", "activity"}},
    {"kind", {"qv_kind", "kind"}},        {"variable", {"qv_var", "var"}},
    {"text", {"qv_text", "text"}},        {"address", {"qv_addr", "addr"}},
    {"word", {"qv_word", "word"}},        {"rulebook", {"qv_rulebook", "rulebook"}},
    {"response", {"qv_response", "response"}},
};
// clang-format on

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

std::vector<Routine> read_routines() {
    std::vector<Routine> out;
    std::ifstream in(kSource / "src/runtime/routines.list");
    for (std::string line; std::getline(in, line);) {
        auto w = words_of(line);
        if (w.size() >= 2 && std::isdigit(static_cast<unsigned char>(w[0][0])))
            out.push_back({w[0], w[1], line, {}, {}, {}, {}, {}});
    }
    // The descriptive names, as the routine generator gives them; a clash that stops
    // the generator is reported here too, but the names are shown all the same.
    std::vector<routine_aliases::Registered> registry;
    std::map<std::string, Routine*> by_name;
    for (auto& r : out) {
        registry.push_back({std::stoi(r.id), r.name});
        by_name[r.name] = &r;
    }
    const std::string source = kSource.string() + "/";
    auto relative = [&](std::string where) {
        return where.rfind(source, 0) == 0 ? where.substr(source.size()) : where;
    };
    const auto aliases = routine_aliases::derive(registry, routine_aliases::sources_in((kSource / "data").string()));
    for (const auto& e : aliases.errors) std::cerr << "which: " << relative(e) << "\n";
    for (const auto& a : aliases.list) {
        Routine& r = *by_name.at(a.routine);
        r.alias = a.name;
        r.alias_base = a.base;
        r.code = a.code;
        r.declared = a.declared.kind == "routine"
                         ? "its line at " + relative(a.declared.where)
                         : a.declared.kind + " name \"" + a.declared.text + "\" at " + relative(a.declared.where);
        if (a.declared.kind.rfind("response", 0) == 0) r.response = relative(a.declared.where);
    }
    for (const auto& a : aliases.shortened) {
        Routine& r = *by_name.at(a.routine);
        r.code = a.code;
        r.declared = "its line at " + relative(a.declared.where);
    }
    return out;
}

// Where `file` (a path under data/) declares `id`: the line whose first word it is,
// passing over the lines that begin with a blank (they continue the line before).
std::string line_of_id(const std::string& file, const std::string& id) {
    std::ifstream in(kSource / "data" / file);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        auto w = words_of(line);
        if (!w.empty() && w[0] == id && line[0] != ' ' && line[0] != '\t')
            return "data/" + file + ":" + std::to_string(n);
    }
    return "no line of data/" + file;
}

// The rulebook and response names, as the generators declare them: in qv_rulebooks.h
// each rulebook's id by its name, in qv_responses.h each response's value by its
// name with the response's number after it.
void read_generated(std::vector<Declared>& out) {
    struct Header {
        const char* file;
        const char* keyword;
        std::regex entry;      // the name, then the id
        const char* declared;  // the data file, under data/
    };
    const Header headers[] = {
        {"qv_rulebooks.h", "rulebook", std::regex("^constexpr int32_t (\\w+) = (\\d+);"), "rules/rulebooks.list"},
        {"qv_responses.h", "response", std::regex("^\\s+(\\w+) = \\d+,\\s*// response (\\d+)$"),
         "language/responses.list"},
    };
    for (const Header& h : headers) {
        std::ifstream in(kGenerated / h.file);
        if (!in) std::cerr << "which: cannot read " << (kGenerated / h.file).string() << "\n";
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, h.entry))
                out.push_back({h.keyword, m[2], m[1], line_of_id(h.declared, m[2])});
    }
}

std::vector<Declared> read_names() {
    std::vector<Declared> out;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(kSource / "data/names"))
        if (e.path().extension() == ".names") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::ifstream in(f);
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            auto w = words_of(line);
            if (w.size() < 3 || !kSpaces.count(w[0])) continue;
            std::string where = fs::relative(f, kSource).string() + ":" + std::to_string(n);
            // An address is given by NAME then AT, a word by NAME then its key.
            if (w[0] == "address" || w[0] == "word")
                out.push_back({w[0], w[2], w[1], where});
            else
                out.push_back({w[0], w[1], w[2], where});
        }
    }
    read_generated(out);
    return out;
}

// Every place in src/ where a body of qv_ifn_NAME begins: a line holding the name
// followed by "(" that is not a call or a declaration ending in ";". With `made`,
// the lines instead where a macro is given the bare name (QV_SOMETHING(..., NAME, ...)).
std::vector<std::string> bodies_of(const std::string& name, bool made = false) {
    std::vector<std::string> out;
    const std::regex def(made ? "^\\s*[A-Z][A-Z0-9_]*\\(.*\\b" + name + "\\b" : "\\bqv_ifn_" + name + "\\(");
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(kSource / "src"))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::ifstream in(f);
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            if (!std::regex_search(line, def)) continue;
            if (made) {
                out.push_back(fs::relative(f, kSource).string() + ":" + std::to_string(n));
                continue;
            }
            auto at = line.find("qv_ifn_" + name);
            bool defines = line.compare(0, 7, "int32_t") == 0 || line.compare(0, 4, "void") == 0;
            if ((defines && line.find(';') == std::string::npos) || line.find('{', at) != std::string::npos)
                out.push_back(fs::relative(f, kSource).string() + ":" + std::to_string(n));
        }
    }
    return out;
}

// Where data/rules/rulebooks.list names the routine: as the routine of a rulebook
// (by its function id; the rulebook generator makes its body) or as a member rule of
// rulebooks (by its descriptive name, or its registered name where it has none).
void rulebook_places(const Routine& r, const std::vector<Declared>& names) {
    const std::string& name = r.alias.empty() ? r.name : r.alias;
    std::map<std::string, std::string> rulebook_names;
    for (const Declared& d : names)
        if (d.keyword == "rulebook") rulebook_names[d.id] = "qv_rulebook::" + d.name + " (" + d.id + ")";
    std::ifstream in(kSource / "data/rules/rulebooks.list");
    std::string rulebook;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first, second;
        if (!(words >> first)) continue;
        const bool continuation = line[0] == ' ' || line[0] == '\t';
        const std::string where = "data/rules/rulebooks.list:" + std::to_string(n);
        if (!continuation) {
            rulebook = rulebook_names.count(first) ? rulebook_names[first] : first;
            if (!(words >> second)) continue;
            if (second == r.id)
                std::cout << "  the routine of rulebook " << rulebook << ", made from " << where << "\n";
        } else if (first == name) {
            std::cout << "  a member of rulebook " << rulebook << " at " << where << "\n";
            continue;
        }
        for (std::string w; words >> w;)
            if (w == name) std::cout << "  a member of rulebook " << rulebook << " at " << where << "\n";
    }
}

std::string strip(std::string q) {
    for (const char* p : {"qv_ifn_", "qv_xfn_", "qv_fn_", "qv_id_"})
        if (q.rfind(p, 0) == 0) return q.substr(std::string(p).size());
    return q;
}

int look_up(const std::string& query, const std::vector<Routine>& routines, const std::vector<Declared>& names) {
    const bool by_id = !query.empty() && std::all_of(query.begin(), query.end(), ::isdigit);
    int found = 0;
    std::string routine_name = strip(query);
    // A printed name as declared, given with its blanks and apostrophes.
    if (routine_name.find_first_of(" '") != std::string::npos) routine_name = routine_aliases::snake_case(routine_name);
    for (const Routine& r : routines) {
        const bool by_alias = (!r.alias.empty() && (r.alias == routine_name || r.alias_base == routine_name)) ||
                              (!r.code.empty() && r.code == routine_name);
        if (by_id ? r.id != query : r.name != routine_name && !by_alias) continue;
        ++found;
        std::cout << "routine " << r.line << "\n";
        if (!r.alias.empty()) std::cout << "  named " << r.alias << ", from " << r.declared << "\n";
        if (r.alias.empty() && !r.code.empty())
            std::cout << "  written " << r.code << " in code, from " << r.declared << "\n";
        else if (r.code != r.alias)
            std::cout << "  written " << r.code << " in code\n";
        auto w = words_of(r.line);
        const std::string body = w.size() >= 4 ? w[3] : "";
        if (body == "todo" || body == "ret0" || body == "ret1" || body == "arg1" || body == "neg1") {
            std::cout << (body == "todo" ? "  not written yet\n" : "  a plain body made by the generator\n");
            rulebook_places(r, names);
            continue;
        }
        // The body is written under the code name of the routine, or of the routine
        // whose body it shares.
        const std::string shared = body.rfind("as:", 0) == 0 ? body.substr(3) : r.name;
        std::string body_of = shared;
        for (const Routine& t : routines)
            if (t.name == shared && !t.code.empty()) body_of = t.code;
        auto places = bodies_of(body_of);
        if (places.empty())
            for (auto& p : bodies_of(body_of, true)) std::cout << "  made by a macro at " << p << "\n";
        if (places.empty() && !r.response.empty())
            std::cout << "  made by the response generator from " << r.response << "\n";
        for (auto& p : places) std::cout << "  qv_ifn_" << body_of << " at " << p << "\n";
        rulebook_places(r, names);
    }
    // A declared name, plain or written as in code (qv_obj::car) or in data (obj:car).
    std::string space, name = query;
    if (auto c = query.find("::"); c != std::string::npos)
        space = query.substr(0, c), name = query.substr(c + 2);
    else if (auto c1 = query.find(':'); c1 != std::string::npos)
        space = query.substr(0, c1), name = query.substr(c1 + 1);
    for (const Declared& d : names) {
        const auto& [ns, prefix] = kSpaces.at(d.keyword);
        if (by_id ? d.id != query : d.name != name) continue;
        if (!by_id && !space.empty() && space != ns && space != prefix) continue;
        ++found;
        std::cout << d.keyword << " " << ns << "::" << d.name << " (" << d.id << ") at " << d.where << "\n";
    }
    if (!found) std::cout << query << ": no routine or declared name\n";
    return found ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: which NAME_OR_ID...\n";
        return 2;
    }
    const auto routines = read_routines();
    const auto names = read_names();
    int status = 0;
    for (int i = 1; i < argc; ++i) status |= look_up(argv[i], routines, names);
    return status;
}
