// Builds every table of the actions from their one list, data/names/actions.names.
//
//   gen_actions <actions.names> <routines.list> <data dir> <out.img> <out.cpp>
//
// The list's header describes its lines (one action each, in id order) and what is
// checked.
//
// out.img lays action_bit_order, action_data and action_routines for gen_image;
// out.cpp defines the action name table of src/debug/debug_tables.h. Any error
// prints its place and reason and exits with status 1, which fails the build.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "c_string.h"
#include "generated_file.h"
#include "limits.h"
#include "routine_aliases.h"
#include "routine_list.h"
#include "rules/action_data.h"

namespace {

// Every action 0 to action_count - 1 (the limits): one more than the rows of the
// action table, which belong to actions 1 and on (checked in main).
int kActions = 0;

int g_errors = 0;

void error(const std::string& where, const std::string& what) {
    std::cerr << where << ": " << what << "\n";
    ++g_errors;
}

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "gen_actions: " << message << "\n";
    std::exit(1);
}

struct Action {
    int id = -1;
    std::string name, identifier, shape, printed;  // printed: empty for a nameless action
    int32_t noun_kind = 0, second_kind = 0, creator = 0, requirements = 0, routine = 0;
    std::string where;
    bool named() const { return shape != "-"; }
};

const std::map<std::string, int32_t> kRequirementBits = {
    {"touch_noun", qv_action_data::touch_noun},     {"touch_second", qv_action_data::touch_second},
    {"needs_light", qv_action_data::needs_light},   {"needs_noun", qv_action_data::needs_noun},
    {"needs_second", qv_action_data::needs_second}, {"out_of_world", qv_action_data::out_of_world},
    {"carry_noun", qv_action_data::carry_noun},     {"carry_second", qv_action_data::carry_second}};

// A line's blank-separated fields up to a `#`; a double-quoted field keeps its
// blanks and its quotes.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (!quoted && c == '#') break;
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else
            cur += c;
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

bool is_identifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The function id of the routine a data file names `name` (routine_aliases::resolve);
// 0 after an error.
int32_t resolve(const routine_aliases::Names& routines, const std::string& name, const std::string& where) {
    std::string why;
    const auto found = routine_aliases::resolve(routines, name, why);
    if (!found) {
        error(where, why);
        return 0;
    }
    return found->id;
}

// The kinds of value by name, from data/names/kinds.names.
std::map<std::string, int32_t> read_kinds(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail("cannot read " + path);
    std::map<std::string, int32_t> kinds;
    for (std::string line; std::getline(in, line);) {
        const auto f = fields_of(line);
        if (f.size() == 3 && f[0] == "kind") kinds[f[2]] = std::atoi(f[1].c_str());
    }
    return kinds;
}

// Checks a printed name against the action's shape and code name.
void check_printed(const Action& a) {
    if (a.printed.empty()) {
        error(a.where, "an action of shape " + a.shape + " has a printed name in double quotes");
        return;
    }
    std::string without_it = a.printed;
    if (a.shape == "two" || a.shape == "topic") {
        const std::string padded = " " + a.printed + " ";
        const auto at = padded.find(" it ");
        if (at == std::string::npos || padded.find(" it ", at + 1) != std::string::npos ||
            padded.find(' ', at + 4) != padded.size() - 1) {
            error(a.where, "a two-noun name holds \"it\" once, followed by one word");
            return;
        }
        without_it = a.printed.substr(0, at) + a.printed.substr(at + 3);
    }
    if (routine_aliases::snake_case(without_it) != a.name)
        error(a.where, "the name " + a.name + " is not the printed name \"" + a.printed + "\" in snake case");
}

int32_t requirement_bits(const std::string& field, const std::string& where) {
    if (field == "-") return 0;
    int32_t bits = 0;
    size_t start = 0;
    while (start <= field.size()) {
        const size_t plus = std::min(field.find('+', start), field.size());
        const std::string word = field.substr(start, plus - start);
        const auto bit = kRequirementBits.find(word);
        if (bit == kRequirementBits.end())
            error(where, "unknown requirement \"" + word + "\"");
        else if (bits & bit->second)
            error(where, "requirement " + word + " given twice");
        else
            bits |= bit->second;
        start = plus + 1;
    }
    return bits;
}

std::vector<Action> read_list(const std::string& path, const std::map<std::string, int32_t>& kinds,
                              const routine_aliases::Names& routines) {
    std::ifstream in(path);
    if (!in) fail("cannot read " + path);
    std::vector<Action> actions;
    std::set<std::string> names, identifiers, printed;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string where = path + ":" + std::to_string(++number);
        const auto f = fields_of(line);
        if (f.empty()) continue;
        if (f.size() != 10 || f[0] != "action" || !routine_aliases::is_number(f[1])) {
            error(where, "expected: action ID NAME IDENTIFIER SHAPE PRINTED NOUN SECOND CREATOR REQUIREMENTS");
            continue;
        }
        Action a;
        a.where = where;
        a.id = std::atoi(f[1].c_str());
        a.name = f[2];
        a.identifier = f[3];
        a.shape = f[4];
        if (f[5].size() >= 2 && f[5].front() == '"' && f[5].back() == '"')
            a.printed = f[5].substr(1, f[5].size() - 2);
        else if (f[5] != "-")
            error(where, "a printed name is written in double quotes, or - for none");
        if (a.id != int(actions.size()))
            error(where, "action " + f[1] + " out of order: expected action " + std::to_string(actions.size()));
        if (!is_identifier(a.name) || !names.insert(a.name).second)
            error(where, "name " + a.name + " unusable or given twice");
        if (!is_identifier(a.identifier) || !identifiers.insert(a.identifier).second)
            error(where, "identifier " + a.identifier + " unusable or given twice");
        a.routine = resolve(routines, a.identifier + "Sub", where);
        static const std::set<std::string> kShapes = {"none", "one", "two", "topic", "-"};
        if (!kShapes.count(a.shape)) error(where, "unknown shape " + a.shape);
        if (a.named()) {
            check_printed(a);
            if (!a.printed.empty() && !printed.insert(a.printed).second) error(where, "printed name given twice");
            if (a.id == 0) error(where, "action 0 has no row, so neither a name nor its row's fields");
            for (int k : {6, 7}) {
                const auto kind = kinds.find(f[size_t(k)]);
                if (kind == kinds.end())
                    error(where, "unknown kind " + f[size_t(k)]);
                else
                    (k == 6 ? a.noun_kind : a.second_kind) = kind->second;
            }
            if (f[8] != "-") a.creator = resolve(routines, f[8], where);
            a.requirements = requirement_bits(f[9], where);
        } else {
            if (!a.printed.empty() || f[6] != "-" || f[7] != "-" || f[8] != "-" || f[9] != "-")
                error(where, "an action without a name has - for its printed name, kinds, creator and requirements");
        }
        actions.push_back(a);
    }
    if (int(actions.size()) != kActions)
        error(path, std::to_string(actions.size()) + " actions, expected " + std::to_string(kActions));
    return actions;
}

// The three tables of the image, for gen_image.
void write_image(const std::string& path, const std::vector<Action>& actions) {
    generated_file out(path);
    out << "# Generated by gen_actions from names/actions.names: do not edit.\n\n"
        << "# The bit order: position i holds action i + 1 where that action has a name, else 0.\n"
        << "at action_bit_order\n";
    for (int i = 0; i < kActions; ++i) {
        const bool named = i + 1 < kActions && actions[size_t(i + 1)].named();
        out << "word " << (named ? i + 1 : 0) << (named ? "    # " + actions[size_t(i + 1)].name : "") << "\n";
    }
    constexpr int rows = qv_action_data::last_row + 1;
    out << "\n# The action table: the number of words that follow (the rows and a closing 0), then\n"
        << "# a row for each action from 1.\n"
        << "at action_data\nword " << rows * qv_action_data::row_words + 1 << "\n";
    for (int row = 0; row < rows; ++row) {
        const Action& a = actions[size_t(row + 1)];
        int32_t words[qv_action_data::row_words] = {};
        if (a.named()) {
            words[qv_action_data::row_action] = a.id;
            words[qv_action_data::row_requirements] = a.requirements;
            words[qv_action_data::row_noun_kind] = a.noun_kind;
            words[qv_action_data::row_second_kind] = a.second_kind;
            words[qv_action_data::row_creator] = a.creator;
        }
        words[qv_action_data::row_frame] = qv_action_data::first_frame + row;
        out << "word";
        for (int32_t w : words) out << " " << w;
        out << "    # " << a.name << "\n";
    }
    out << "word 0    # past the last row\n"
        << "\n# The routine of each action: its count, then action a's at word a + 1.\n"
        << "at action_routines\nword " << kActions << "\n";
    for (const Action& a : actions) out << "word " << a.routine << "    # " << a.identifier << "Sub\n";
    if (!out) fail("cannot write " + path);
}

// The name table of the testing commands.
void write_source(const std::string& path, const std::vector<Action>& actions) {
    generated_file out(path);
    out << "// Generated by gen_actions from data/names/actions.names: do not edit.\n"
        << "#include \"debug/debug_tables.h\"\n\n"
        << "const qv_action_name qv_action_names[QV_ACTION_COUNT] = {\n";
    for (const Action& a : actions) {
        const std::string shape = a.shape == "none"    ? "qv_action_shape::no_nouns"
                                  : a.shape == "one"   ? "qv_action_shape::one_noun"
                                  : a.shape == "two"   ? "qv_action_shape::two_nouns"
                                  : a.shape == "topic" ? "qv_action_shape::noun_and_topic"
                                                       : "qv_action_shape::nameless";
        std::string verb, preposition;
        if (a.shape == "two" || a.shape == "topic") {
            const auto at = a.printed.find(" it ");
            verb = a.printed.substr(0, at);
            preposition = a.printed.substr(at + 4);
        }
        out << "    {" << c_string(a.identifier) << ", " << shape << ", "
            << (a.named() ? c_string(a.printed) : "nullptr") << ", " << c_string(verb) << ", " << c_string(preposition)
            << "},  // " << a.id << "\n";
    }
    out << "};\n";
    if (!out) fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: gen_actions <actions.names> <routines.list> <data dir> <out.img> <out.cpp>\n";
        return 2;
    }
    const std::string data = argv[3];
    kActions = limits::read(limits::file_in(data))["action_count"];
    if (kActions != qv_action_data::last_row + 2)
        fail("the limit action_count is " + std::to_string(kActions) + ", but the action table has rows for " +
             std::to_string(qv_action_data::last_row + 1) + " actions after action 0");
    std::map<std::string, Routine> registry;
    if (!read_routine_list(argv[2], registry)) fail(std::string("cannot read ") + argv[2]);
    const auto routines =
        routine_aliases::load_names(routine_aliases::registry_of(registry), routine_aliases::sources_in(data),
                                    [](const std::string& e) { error("gen_actions", e); });
    const auto actions = read_list(argv[1], read_kinds(data + "/names/kinds.names"), routines);
    if (g_errors) {
        std::cerr << "gen_actions: " << g_errors << " error(s)\n";
        return 1;
    }
    write_image(argv[4], actions);
    write_source(argv[5], actions);
    return 0;
}
