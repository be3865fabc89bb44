// Builds the name tables of the testing commands from their readable files.
//
//   gen_debug_tables <rule_names.tsv> <action_names.tsv> <out.cpp>
//
// rule_names.tsv: `id<TAB>text`, one rule a line, with `<TAB>short name` after a long
// one (the name code writes for it, not printed); ids unique.
// action_names.tsv: `id<TAB>identifier<TAB>shape<TAB>name`, every action 0 to 162
// once; shape none, one, two, topic or - (no name). Names are unique, and a two or
// topic name holds the word "it" exactly once, with one word after it.
//
// The output defines the tables declared in src/debug/debug_tables.h. Any error
// prints its reason and exits with status 1, which fails the build.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

int g_errors = 0;

void error(const std::string& where, const std::string& what) {
    std::cerr << where << ": " << what << "\n";
    ++g_errors;
}

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

bool parse_int(const std::string& s, long& value) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::strtol(s.c_str(), nullptr, 10);
    return true;
}

// The lines of a file that are neither blank nor comments, with their line numbers.
std::vector<std::pair<int, std::string>> data_lines(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot read\n";
        std::exit(1);
    }
    std::vector<std::pair<int, std::string>> lines;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        lines.emplace_back(number, line);
    }
    return lines;
}

std::string c_string(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

struct Action {
    std::string identifier, shape, name;
    bool given = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: gen_debug_tables <rule_names.tsv> <action_names.tsv> <out.cpp>\n";
        return 2;
    }
    const std::string rules_path = argv[1], actions_path = argv[2];

    std::map<long, std::string> rules;
    for (auto& [number, line] : data_lines(rules_path)) {
        const std::string where = rules_path + ":" + std::to_string(number);
        auto f = split_tabs(line);
        long id = 0;
        if ((f.size() != 2 && f.size() != 3) || !parse_int(f[0], id)) {
            error(where, "expected: id<TAB>text, then <TAB>short name for a long one");
            continue;
        }
        if (id <= 550) error(where, "rule id " + f[0] + " is a rulebook id");
        if (f[1].empty()) error(where, "empty text");
        if (f[1].find('"') != std::string::npos) error(where, "a rule's text carries no quotation marks");
        if (!rules.emplace(id, f[1]).second) error(where, "rule " + f[0] + " given twice");
    }

    constexpr int kActions = 163;
    std::vector<Action> actions(kActions);
    std::set<std::string> names;
    for (auto& [number, line] : data_lines(actions_path)) {
        const std::string where = actions_path + ":" + std::to_string(number);
        auto f = split_tabs(line);
        long id = 0;
        if (f.size() != 4 || !parse_int(f[0], id) || id >= kActions) {
            error(where, "expected: id (0 to 162)<TAB>identifier<TAB>shape<TAB>name");
            continue;
        }
        Action& a = actions[id];
        if (a.given) error(where, "action " + f[0] + " given twice");
        a = {f[1], f[2], f[3], true};
        if (a.shape == "-") {
            if (a.name != "-") error(where, "an action without a shape has no name");
            continue;
        }
        if (a.shape != "none" && a.shape != "one" && a.shape != "two" && a.shape != "topic")
            error(where, "unknown shape " + a.shape);
        if (!names.insert(a.name).second) error(where, "name \"" + a.name + "\" given twice");
        if (a.shape == "two" || a.shape == "topic") {
            const std::string padded = " " + a.name + " ";
            const auto at = padded.find(" it ");
            if (at == std::string::npos || padded.find(" it ", at + 1) != std::string::npos ||
                padded.find(' ', at + 4) != padded.size() - 1)
                error(where, "a two-noun name holds \"it\" once, followed by one word");
        }
    }
    for (int id = 0; id < kActions; ++id)
        if (!actions[id].given) error(actions_path, "action " + std::to_string(id) + " missing");
    if (g_errors) {
        std::cerr << "gen_debug_tables: " << g_errors << " errors\n";
        return 1;
    }

    std::ofstream out(argv[3]);
    out << "// Generated by gen_debug_tables from data/debug/: do not edit.\n"
        << "#include \"debug/debug_tables.h\"\n\n"
        << "const qv_rule_name qv_rule_names[] = {\n";
    for (auto& [id, text] : rules) out << "    {" << id << ", " << c_string(text) << "},\n";
    out << "};\nconst int32_t qv_rule_name_count = " << rules.size() << ";\n\n"
        << "const qv_action_name qv_action_names[QV_ACTION_NAME_COUNT] = {\n";
    for (int id = 0; id < kActions; ++id) {
        const Action& a = actions[id];
        std::string shape = a.shape == "none"    ? "qv_action_shape::no_nouns"
                            : a.shape == "one"   ? "qv_action_shape::one_noun"
                            : a.shape == "two"   ? "qv_action_shape::two_nouns"
                            : a.shape == "topic" ? "qv_action_shape::noun_and_topic"
                                                 : "qv_action_shape::nameless";
        std::string verb, preposition;
        if (a.shape == "two" || a.shape == "topic") {
            const auto at = a.name.find(" it ");
            verb = a.name.substr(0, at);
            preposition = a.name.substr(at + 4);
        }
        out << "    {" << c_string(a.identifier) << ", " << shape << ", "
            << (a.shape == "-" ? "nullptr" : c_string(a.name)) << ", " << c_string(verb) << ", "
            << c_string(preposition) << "},  // " << id << "\n";
    }
    out << "};\n";

    return out ? 0 : 1;
}
