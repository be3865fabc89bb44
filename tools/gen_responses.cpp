// Reads the response list and writes the response wrappers, the text routines that
// hand their source to the reader of response texts, the owner table by which
// responses are named, the image's response values, initial texts,
// `response_texts` and `response_divisions`, and the header of the response values'
// addresses, after checking every name and every stated count.
//
//   gen_responses <responses.list> <routines.list> <data dir> <out.cpp> <out.img> <out.h>
//
// The list names each owning rule as the data files name routines
// (tools/routine_aliases.h: a numbered routine by its descriptive name, any other by
// its registered name); an unknown or ambiguous name is an error. The header names
// the value of the response of a rule with LETTER by the rule's name in code and the
// letter: `qv_response::QUIT_THE_GAME_R_A`, `qv_response::you_can_also_see_rule_A`,
// so no response is named by number.
// The header also gives every value by number (qv_response_address), for the code
// that walks all responses in order.
// The list gives each wrapper by function id; its text routine has the next one.
// Every wrapper must be registered `written` without parameters; every text routine
// `written` for the reading and by-hand bodies, and `as:` the text routine of an
// earlier response with the same source for a shared one.
#include <algorithm>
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

constexpr int kResponseBytes = 16;  // the value [97, W], then the initial text

struct Response {
    int number = 0;
    int line = 0;
    int address = 0;
    std::string owner;          // the owning rule, as the list and code name it
    std::string wrapper, text;  // the registered names of its routines, once resolved
    std::string letter, form, body, source;
    std::string name;  // the name of its value in qv_response::
};

struct Division {
    int text = 0, first = 0, last = 0;
};

struct Count {
    std::string what;
    int expected = 0;
    std::string where;
};

int g_errors = 0;

void error(const std::string& where, const std::string& message) {
    std::cerr << where << ": " << message << "\n";
    ++g_errors;
}

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "gen_responses: " << message << "\n";
    std::exit(1);
}

std::map<std::string, Routine> read_routines(const std::string& path) {
    std::map<std::string, Routine> routines;
    if (!read_routine_list(path, routines)) fail("cannot read " + path);
    return routines;
}

// Finds each response's routines in the registry: the owning rule by the name the
// list and code give it (routine_aliases::resolve), the wrapper by its function id and
// the text routine by the next; and names the response by its rule's name and letter.
void resolve_names(const std::string& list_path, std::vector<Response>& responses,
                   const routine_aliases::Names& names) {
    for (Response& r : responses) {
        const std::string where = list_path + ":" + std::to_string(r.line);
        std::string why;
        if (!routine_aliases::resolve(names, r.owner, why)) error(where, why);
        r.name = names.code.of(r.owner) + "_" + r.letter;
        if (!routine_aliases::is_number(r.wrapper)) {
            error(where, "expected the wrapper's function id, found " + r.wrapper);
            continue;
        }
        const int id = std::stoi(r.wrapper);
        const auto wrapper = names.by_id.find(id);
        const auto text = names.by_id.find(id + 1);
        if (wrapper == names.by_id.end() || text == names.by_id.end()) {
            error(where, "no routines have function ids " + r.wrapper + " and " + std::to_string(id + 1));
            continue;
        }
        r.wrapper = wrapper->second;
        r.text = text->second;
    }
}

void read_list(const std::string& path, std::vector<Response>& responses, std::vector<Division>& divisions,
               std::vector<Count>& counts) {
    std::ifstream in(path);
    if (!in) fail("cannot read " + path);
    std::string raw;
    int line_number = 0;
    int address = 0;
    while (std::getline(in, raw)) {
        ++line_number;
        const std::string where = path + ":" + std::to_string(line_number);
        const std::string line = strip_comment(raw);
        std::istringstream fields(line);
        std::string first;
        if (!(fields >> first)) continue;
        if (first == "at") {
            if (!(fields >> address)) error(where, "expected: at ADDRESS");
            continue;
        }
        if (first == "division") {
            Division d;
            if (!(fields >> d.text >> d.first >> d.last)) error(where, "expected: division TEXT FIRST LAST");
            divisions.push_back(d);
            continue;
        }
        if (first == "count") {
            Count c;
            c.where = where;
            if (!(fields >> c.what >> c.expected)) error(where, "expected: count WHAT N");
            counts.push_back(c);
            continue;
        }
        Response r;
        r.line = line_number;
        r.number = std::atoi(first.c_str());
        if (first.find_first_not_of("0123456789") != std::string::npos || r.number != int(responses.size()) + 1)
            error(where, "responses must run from 1 in order; expected " + std::to_string(responses.size() + 1));
        if (!(fields >> r.owner >> r.letter >> r.wrapper >> r.form >> r.body)) {
            error(where, "expected: N RULE LETTER WRAPPER FORM BODY \"SOURCE\"");
            continue;
        }
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        if (open == std::string::npos || close == open || line.find_first_not_of(" \t", close + 1) != std::string::npos)
            error(where, "expected the source in double quotes at the end of the line");
        else
            r.source = line.substr(open + 1, close - open - 1);
        if (address == 0) error(where, "no `at` line places the first response");
        r.address = address;
        address += kResponseBytes;
        responses.push_back(r);
    }
}

void check(const std::string& list_path, const std::vector<Response>& responses, const std::vector<Division>& divisions,
           const std::vector<Count>& counts, const std::map<std::string, Routine>& routines,
           const limits::Limits& limits, const area_map::Map& map) {
    const int response_count = limits["response_count"];
    const std::string counted =
        limits::check_limit(limits, "response_count", long(responses.size()), "the responses of the list");
    if (!counted.empty()) error(list_path, counted);
    // response_texts holds a word for each response, then zero words to its end.
    const area_map::Extent texts = map["response_texts"];
    if ((texts.end - texts.start) / 4 < response_count)
        error(list_path, "the area response_texts holds fewer words than response_count");
    std::map<std::string, int> text_owner;  // text routine -> first response it prints
    std::set<std::string> owners;
    std::map<std::string, int> tally;
    for (size_t i = 0; i < responses.size(); ++i) {
        const Response& r = responses[i];
        const std::string where = list_path + ":" + std::to_string(r.line);
        if (i > 0 && r.address < responses[i - 1].address + kResponseBytes)
            error(where, "the response overlaps the one before it in the image");
        // Letters: A for a rule's first response, then the next letter.
        const bool same_rule = i > 0 && responses[i - 1].owner == r.owner;
        const char expected = same_rule ? char(responses[i - 1].letter[0] + 1) : 'A';
        if (r.letter.size() != 1 || r.letter[0] != expected)
            error(where, std::string("expected the letter ") + expected);
        if (!same_rule && !owners.insert(r.owner).second)
            error(where, "the responses of " + r.owner + " are not consecutive");
        auto w = routines.find(r.wrapper);
        auto t = routines.find(r.text);
        if (w == routines.end()) {
            error(where, "unknown wrapper " + r.wrapper);
        } else {
            if (w->second.body != "written" || w->second.params != "0")
                error(where, r.wrapper + " must be registered as written, without parameters");
        }
        if (t == routines.end()) {
            error(where, "unknown text routine " + r.text);
        } else {
            if (t->second.params != "0") error(where, r.text + " takes no parameters");
            if (r.body == "shared") {
                const std::string target = t->second.body.rfind("as:", 0) == 0 ? t->second.body.substr(3) : "";
                auto earlier = text_owner.find(target);
                if (earlier == text_owner.end())
                    error(where, r.text + " must be registered as: the text routine of an earlier response");
                else if (responses[earlier->second - 1].source != r.source)
                    error(where,
                          "a shared text routine needs the same source as response " + std::to_string(earlier->second));
            } else if (r.body == "reads" || r.body == "by-hand") {
                if (t->second.body != "written") error(where, r.text + " must be registered as written");
                if (!text_owner.emplace(r.text, r.number).second)
                    error(where, r.text + " is the text routine of an earlier response");
            } else {
                error(where, "unknown body " + r.body);
            }
        }
        if (r.form != "constant" && r.form != "perishable") error(where, "unknown form " + r.form);
        if (r.source.find('"') != std::string::npos) error(where, "a source holds no double quote");
        ++tally["responses"];
        ++tally[r.body];
        if (r.form == "perishable") ++tally["perishable"];
    }
    tally["owners"] = int(owners.size());
    int next = 1;
    for (const Division& d : divisions) {
        if (d.first != next || d.last < d.first) error(list_path, "the divisions must cover the responses in order");
        next = d.last + 1;
    }
    if (next != response_count + 1) error(list_path, "the divisions must cover every response");
    for (const Count& c : counts) {
        if (c.what != "responses" && c.what != "owners" && c.what != "perishable" && c.what != "reads" &&
            c.what != "by-hand" && c.what != "shared") {
            error(c.where, "unknown count " + c.what);
            continue;
        }
        if (tally[c.what] != c.expected)
            error(c.where, "counted " + std::to_string(tally[c.what]) + " " + c.what + ", expected " +
                               std::to_string(c.expected));
    }
}

// The source as a C++ string literal: a line break of the source is written \n.
std::string literal(const std::string& source) {
    std::string out = "\"";
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '\\' && i + 1 < source.size() && source[i + 1] == 'n') {
            out += "\\n";
            ++i;
        } else if (source[i] == '\\') {
            out += "\\\\";
        } else {
            out += source[i];
        }
    }
    return out + "\"";
}

void write_source(const std::string& path, const std::string& list_path, const std::vector<Response>& responses,
                  const routine_aliases::CodeNames& code) {
    generated_file c(path);
    c << "// Generated from " << fs::path(list_path).filename().string()
      << " by tools/gen_responses.cpp; do not edit.\n"
         "#include <iterator>\n\n#include \"language/response_source.h\"\n#include \"language/responses.h\"\n"
         "#include \"qv_routines.h\"\n\n";
    // The owners, one row per rule: its function id and its first and last response.
    c << "namespace {\n\nconstexpr qv_response_owner kOwners[] = {\n";
    for (size_t i = 0; i < responses.size(); ++i) {
        const Response& r = responses[i];
        if (i > 0 && responses[i - 1].owner == r.owner) continue;
        size_t last = i;
        while (last + 1 < responses.size() && responses[last + 1].owner == r.owner) ++last;
        c << "    {qv_id_" << code.of(r.owner) << ", " << r.number << ", " << responses[last].number << "},\n";
    }
    c << "};\n\n}  // namespace\n\n"
         "const qv_response_owner* qv_response_owner_of(int32_t r) {\n"
         "    for (const qv_response_owner& owner : kOwners)\n"
         "        if (r >= owner.first && r <= owner.last) return &owner;\n"
         "    return nullptr;\n}\n\n"
         "const qv_response_owner* qv_response_owner_by_rule(int32_t rule) {\n"
         "    for (const qv_response_owner& owner : kOwners)\n"
         "        if (owner.rule == rule) return &owner;\n"
         "    return nullptr;\n}\n";
    // The sources and bodies, for the checks of the texts written by hand.
    c << "\nnamespace {\n\nconstexpr qv_response_declaration kDeclarations[] = {\n";
    for (const Response& r : responses)
        c << "    {" << literal(r.source) << ", " << (r.body == "by-hand" ? "true" : "false") << "},\n";
    c << "};\n\n}  // namespace\n\n"
         "const qv_response_declaration* qv_response_declaration_of(int32_t r) {\n"
         "    if (r < 1 || r > int32_t(std::size(kDeclarations))) return nullptr;\n"
         "    return &kDeclarations[r - 1];\n}\n";
    for (const Response& r : responses) {
        c << "\n// Response " << r.number << ", " << r.name << ".\n"
          << "int32_t qv_ifn_" << code.of(r.wrapper) << "(qv_process* proc) {\n"
          << "    qv_fn_ResponseViaActivity(proc, " << r.number << ");\n    return 1;\n}\n";
        if (r.body == "reads")
            c << "int32_t qv_ifn_" << code.of(r.text)
              << "(qv_process* proc) { return qv_say_response_source(proc, kDeclarations[" << r.number - 1
              << "].source); }\n";
    }
}

void write_image(const std::string& path, const std::string& list_path, const std::vector<Response>& responses,
                 const std::vector<Division>& divisions, const std::map<std::string, Routine>& routines,
                 const area_map::Map& map) {
    generated_file out(path);
    out << "# Generated from " << fs::path(list_path).filename().string()
        << " by tools/gen_responses.cpp; do not edit.\n";
    for (const Response& r : responses) {
        out << "at object_data_pool " << r.address << "\nword 97 " << routines.at(r.wrapper).id << " "
            << (r.form == "perishable" ? 98 : 97) << " " << routines.at(r.text).id << "    # response " << r.number
            << "\n";
    }
    out << "at response_texts\n";
    for (const Response& r : responses) out << "word " << r.address + 8 << "    # response " << r.number << "\n";
    const area_map::Extent texts = map["response_texts"];
    for (int32_t w = int32_t(responses.size()); w < (texts.end - texts.start) / 4; ++w) out << "word 0\n";
    out << "at response_divisions\n";
    for (const Division& d : divisions) out << "word " << d.text << " " << d.first << " " << d.last << "\n";
    out << "word 0 0 0\n";
}

void write_header(const std::string& path, const std::string& list_path, const std::vector<Response>& responses) {
    generated_file h(path);
    h << "// Generated from " << fs::path(list_path).filename().string()
      << " by tools/gen_responses.cpp; do not edit.\n"
         "// The address of every response's value (the constant text [97, wrapper]; its\n"
         "// initial text follows 8 bytes on): by its rule and letter, and by its number.\n"
         "#pragma once\n\n#include <algorithm>\n#include <cstdint>\n\n#include \"qv_limits.h\"\n\nnamespace "
         "qv_response {\n"
         "// A response's value: a helper that says a response takes this type, so that it is\n"
         "// given a response by name and never a bare number.\n"
         "enum value : int32_t {\n";
    for (const Response& r : responses)
        h << "    " << r.name << " = " << r.address << ",  // response " << r.number << "\n";
    h << "};\n}  // namespace qv_response\n\n"
      << "// The values of responses 1 to QV_RESPONSE_COUNT by number; entry 0 is no response.\n"
         "inline constexpr int32_t QV_RESPONSE_VALUES[QV_RESPONSE_COUNT + 1] = {\n    0,";
    for (size_t i = 0; i < responses.size(); ++i) h << (i % 10 == 9 ? "\n    " : " ") << responses[i].address << ",";
    h << "\n};\n\n// The value of response n, or 0 for a number that is no response.\n"
         "constexpr int32_t qv_response_address(int32_t n) {\n"
         "    return n >= 1 && n <= QV_RESPONSE_COUNT ? QV_RESPONSE_VALUES[n] : 0;\n}\n"
         "\n// The number of the response whose value is r, or 0 for no response (the values\n"
         "// ascend with the numbers).\n"
         "constexpr int32_t qv_response_number(int32_t r) {\n"
         "    const int32_t* end = QV_RESPONSE_VALUES + QV_RESPONSE_COUNT + 1;\n"
         "    const int32_t* at = std::lower_bound(QV_RESPONSE_VALUES + 1, end, r);\n"
         "    return at != end && *at == r ? int32_t(at - QV_RESPONSE_VALUES) : 0;\n}\n"
         "\n// The response declared after r: the next letter of r's rule where it has one.\n"
         "constexpr qv_response::value qv_response_after(qv_response::value r) {\n"
         "    return qv_response::value(qv_response_address(qv_response_number(r) + 1));\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: gen_responses <responses.list> <routines.list> <data dir> <out.cpp> <out.img> <out.h>\n";
        return 2;
    }
    const std::string list_path = argv[1];
    const auto routines = read_routines(argv[2]);
    const limits::Limits limits = limits::read(limits::file_in(argv[3]));
    const area_map::Map map = area_map::read(argv[3]);
    std::vector<Response> responses;
    std::vector<Division> divisions;
    std::vector<Count> counts;
    read_list(list_path, responses, divisions, counts);
    auto sources = routine_aliases::sources_in(argv[3]);
    sources.responses = list_path;
    const auto names = routine_aliases::load_names(routine_aliases::registry_of(routines), sources,
                                                   [](const std::string& e) { error("gen_responses", e); });
    if (g_errors == 0) resolve_names(list_path, responses, names);
    if (g_errors == 0) check(list_path, responses, divisions, counts, routines, limits, map);
    if (g_errors != 0) {
        std::cerr << "gen_responses: " << g_errors << " error(s)\n";
        return 1;
    }
    write_source(argv[4], list_path, responses, names.code);
    write_image(argv[5], list_path, responses, divisions, routines, map);
    write_header(argv[6], list_path, responses);
    return 0;
}
