// Reads the routine registry and writes the routine header, the call entries and
// the dispatch table; or, with `census`, counts the written routines.
//
//   gen_routines generate <routines.list> <data directory> <out.h> <out.cpp>
//   gen_routines census <routines.list> <data directory> [--missing] [--require-all]
//
// A numbered routine (call_U...) is written in code by the name the data gives it
// for what it is (its rule, rulebook, response or property value, or its line of
// data/debug/routine_names.tsv; see routine_aliases.h), or by the short name given
// for that name where it is long or ends in a number: its id qv_id_NAME, its body
// qv_ifn_NAME and its entries qv_fn_NAME and qv_xfn_NAME. Any other routine is written
// by its registered name, or by the short name routine_names.tsv gives for one that
// ends in a number (parse_name15: car_name_parser). Only the registry, the routine
// names the run time prints and the census keep the numbered and registered names.
// The census prints the descriptive names beside the routines still to write; with
// --require-all it fails while any is left to write.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generated_file.h"
#include "limits.h"
#include "routine_aliases.h"

namespace {

struct Routine {
    int id = 0;
    std::string name;
    bool stack = false;
    int params = -1;   // -1: not yet known
    std::string body;  // todo, written, ret0, ret1, arg1, neg1, as:<name>
};

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "gen_routines: " << message << "\n";
    std::exit(1);
}

// The registry's routines in id order; the ids run on from the first line's, which
// must be the limit first_routine (the last line's id is QV_LAST_ROUTINE).
std::vector<Routine> read_registry(const char* path, const limits::Limits& limits) {
    std::ifstream in(path);
    if (!in) fail(std::string("cannot read ") + path);
    std::vector<Routine> routines;
    std::set<std::string> names;
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        Routine r;
        std::string params;
        if (!(fields >> r.id)) continue;
        std::string where = std::string(path) + ":" + std::to_string(line_number) + ": ";
        if (!(fields >> r.name >> params >> r.body)) fail(where + "expected: id name params body");
        if (!routines.empty() && r.id != routines.back().id + 1) fail(where + "ids must run consecutively");
        if (!names.insert(r.name).second) fail(where + "routine name given twice: " + r.name);
        if (params == "S") {
            r.stack = true;
        } else if (params != "?") {
            r.params = std::atoi(params.c_str());
            if (r.params < 0 || r.params > 15 || params.find_first_not_of("0123456789") != std::string::npos)
                fail(where + "params must be 0 to 15, S or ?");
        }
        static const std::set<std::string> kBodies = {"todo", "written", "ret0", "ret1", "arg1", "neg1"};
        if (!kBodies.count(r.body) && r.body.rfind("as:", 0) != 0) fail(where + "unknown body " + r.body);
        if (r.body != "todo" && !r.stack && r.params < 0) fail(where + "a written routine needs its parameter count");
        if (r.body == "arg1" && r.params < 1) fail(where + "arg1 needs a parameter");
        routines.push_back(r);
    }
    if (routines.empty()) fail(std::string(path) + ": no routines");
    if (const std::string m =
            limits::check_limit(limits, "first_routine", routines.front().id, "the first id of the registry");
        !m.empty())
        fail(std::string(path) + ": " + m);
    for (const auto& r : routines) {
        if (r.body.rfind("as:", 0) == 0) {
            std::string target = r.body.substr(3);
            bool found = false;
            for (const auto& t : routines)
                if (t.name == target) {
                    found = true;
                    if (t.body != "written") fail(r.name + " shares the body of " + target + ", which is not written");
                    if (t.params != r.params || t.stack || r.stack)
                        fail(r.name + " and " + target + " must have the same parameters");
                }
            if (!found) fail(r.name + " shares the body of an unknown routine " + target);
        }
    }
    return routines;
}

std::string param_list(int n, bool names, bool defaults) {
    std::string s = "qv_process* proc";
    for (int i = 0; i < n; ++i) {
        s += ", int32_t";
        if (names) s += " a" + std::to_string(i);
        if (defaults) s += " = 0";
    }
    return s;
}

std::string arg_list(int n) {
    std::string s = "proc";
    for (int i = 0; i < n; ++i) s += ", a" + std::to_string(i);
    return s;
}

bool has_entries(const Routine& r) { return r.stack || r.params >= 0; }

// The descriptive names of the numbered routines; any clash stops the generator.
routine_aliases::Aliases aliases_of(const std::vector<Routine>& routines, const char* data) {
    std::vector<routine_aliases::Registered> registry;
    for (const auto& r : routines) registry.push_back({r.id, r.name});
    auto aliases = routine_aliases::derive(registry, routine_aliases::sources_in(data));
    for (const auto& e : aliases.errors) std::cerr << "gen_routines: " << e << "\n";
    if (!aliases.errors.empty()) std::exit(1);
    return aliases;
}

void generate(const std::vector<Routine>& routines, const routine_aliases::CodeNames& code, const char* header_path,
              const char* source_path) {
    generated_file h(header_path);
    h << "// Generated from src/runtime/routines.list by tools/gen_routines.cpp; do not edit.\n"
         "#pragma once\n\n#include <cstdint>\n\n#include \"runtime/process.h\"\n\n";
    h << "// Function ids.\n";
    for (const auto& r : routines) h << "constexpr int32_t qv_id_" << code.of(r.name) << " = " << r.id << ";\n";
    h << "\n// Bodies (qv_ifn_), call entries (qv_fn_) and argument-less entries (qv_xfn_).\n";
    for (const auto& r : routines) {
        if (!has_entries(r)) continue;
        if (r.stack) {
            if (r.body == "written") h << "int32_t qv_ifn_" << code.of(r.name) << "(qv_process* proc, int32_t argc);\n";
            h << "int32_t qv_fn_" << code.of(r.name) << "(qv_process* proc, int32_t argc);\n";
        } else {
            if (r.body == "written")
                h << "int32_t qv_ifn_" << code.of(r.name) << "(" << param_list(r.params, false, false) << ");\n";
            h << "int32_t qv_fn_" << code.of(r.name) << "(" << param_list(r.params, false, true) << ");\n";
        }
        h << "int32_t qv_xfn_" << code.of(r.name) << "(qv_process* proc);\n";
    }

    generated_file c(source_path);
    c << "// Generated from src/runtime/routines.list by tools/gen_routines.cpp; do not edit.\n"
         "#include \"qv_routines.h\"\n\n#include \"runtime/dispatch.h\"\n#include \"runtime/memory.h\"\n\n";
    c << "// Plain bodies, shared bodies and routines not written yet.\nnamespace {\n\n";
    for (const auto& r : routines) {
        if (r.stack && r.body == "todo") {
            c << "int32_t qv_ifn_" << code.of(r.name) << "(qv_process* proc, int32_t) {\n"
              << "    qv_unwritten_routine(proc, " << r.id << ");\n}\n\n";
            continue;
        }
        if (r.stack || r.params < 0 || r.body == "written") continue;
        c << "int32_t qv_ifn_" << code.of(r.name) << "(" << param_list(r.params, true, false) << ") {\n";
        for (int i = 0; i < r.params; ++i) c << "    (void)a" << i << ";\n";
        if (r.body == "ret0")
            c << "    (void)proc;\n    return 0;\n";
        else if (r.body == "ret1")
            c << "    (void)proc;\n    return 1;\n";
        else if (r.body == "neg1")
            c << "    (void)proc;\n    return -1;\n";
        else if (r.body == "arg1")
            c << "    (void)proc;\n    return a0;\n";
        else if (r.body == "todo")
            c << "    qv_unwritten_routine(proc, " << r.id << ");\n";
        else
            c << "    return qv_ifn_" << code.of(r.body.substr(3)) << "(" << arg_list(r.params) << ");\n";
        c << "}\n\n";
    }
    c << "}  // namespace\n\n// Call entries: the value stack is as it was before the call when the entry returns.\n";
    for (const auto& r : routines) {
        if (!has_entries(r)) continue;
        if (!r.stack) {
            c << "int32_t qv_fn_" << code.of(r.name) << "(" << param_list(r.params, true, false) << ") {\n"
              << "    const int32_t stack_pointer = proc->state.stack_pointer;\n"
              << "    const int32_t result = qv_ifn_" << code.of(r.name) << "(" << arg_list(r.params) << ");\n"
              << "    proc->state.stack_pointer = stack_pointer;\n    return result;\n}\n";
            c << "int32_t qv_xfn_" << code.of(r.name) << "(qv_process* proc) { return qv_fn_" << code.of(r.name)
              << "(proc); }\n";
        } else {
            // A stack-argument routine takes its own arguments off the stack.
            c << "int32_t qv_fn_" << code.of(r.name) << "(qv_process* proc, int32_t argc) { return qv_ifn_"
              << code.of(r.name) << "(proc, argc); }\n";
            c << "int32_t qv_xfn_" << code.of(r.name) << "(qv_process* proc) { return qv_fn_" << code.of(r.name)
              << "(proc, 0); }\n";
        }
    }
    c << "\n// Dispatch thunks: from the ten-word argument array to a call entry.\nnamespace {\n\n";
    for (const auto& r : routines) {
        c << "int32_t qv_d_" << r.id << "(qv_process* proc, const int32_t* args, int32_t count) {\n";
        if (r.stack) {
            c << "    for (int32_t i = count - 1; i >= 0; --i) qv_push(proc, args[i]);\n"
              << "    return qv_fn_" << code.of(r.name) << "(proc, count);\n";
        } else if (r.params < 0) {
            c << "    (void)args;\n    (void)count;\n    qv_unwritten_routine(proc, " << r.id << ");\n";
        } else {
            c << "    (void)args;\n    (void)count;\n    return qv_fn_" << code.of(r.name) << "(proc";
            for (int i = 0; i < r.params; ++i) c << (i < 10 ? ", args[" + std::to_string(i) + "]" : std::string(", 0"));
            c << ");\n";
        }
        c << "}\n";
    }
    c << "\n}  // namespace\n\n";
    c << "using qv_thunk = int32_t (*)(qv_process*, const int32_t*, int32_t);\n"
         "extern const qv_thunk qv_dispatch_table[QV_ROUTINE_COUNT];\n"
         "const qv_thunk qv_dispatch_table[QV_ROUTINE_COUNT] = {\n";
    for (const auto& r : routines) c << "    qv_d_" << r.id << ",\n";
    c << "};\n\nnamespace {\nconst char* const kNames[] = {\n";
    for (const auto& r : routines) c << "    \"" << r.name << "\",\n";
    c << "};\n}  // namespace\n\n"
         "const char* qv_routine_name(int32_t id) {\n"
         "    if (id < QV_FIRST_ROUTINE || id > QV_LAST_ROUTINE) return nullptr;\n"
         "    return kNames[id - QV_FIRST_ROUTINE];\n}\n";
}

int census(const std::vector<Routine>& routines, const routine_aliases::Aliases& aliases, bool missing,
           bool require_all) {
    std::map<int, std::string> named;
    for (const auto& a : aliases.list) named[a.id] = a.name;
    int written = 0, numbered = 0;
    for (const auto& r : routines) {
        if (routine_aliases::is_numbered(r.name)) ++numbered;
        if (r.body != "todo") {
            ++written;
        } else if (missing) {
            auto alias = named.find(r.id);
            std::printf("%d %s%s%s\n", r.id, r.name.c_str(), alias == named.end() ? "" : " ",
                        alias == named.end() ? "" : alias->second.c_str());
        }
    }
    std::printf("written %d of %zu\n", written, routines.size());
    std::printf("named by what they are: %zu of %d numbered routines\n", aliases.list.size(), numbered);
    std::map<std::string, int> by_kind;
    for (const auto& a : aliases.list) ++by_kind[a.declared.kind];
    for (const auto& [kind, count] : by_kind) std::printf("  by %s name: %d\n", kind.c_str(), count);
    if (require_all && written != int(routines.size())) {
        std::fprintf(stderr, "gen_routines: not written: %zu of %zu routines (ninja census-missing lists them)\n",
                     routines.size() - size_t(written), routines.size());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "generate" && argc == 6) {
        const auto routines = read_registry(argv[2], limits::read(limits::file_in(argv[3])));
        generate(routines, routine_aliases::code_names(aliases_of(routines, argv[3])), argv[4], argv[5]);
        return 0;
    }
    if (mode == "census" && argc >= 4) {
        const std::set<std::string> flags(argv + 4, argv + argc);
        if (std::all_of(flags.begin(), flags.end(),
                        [](const std::string& f) { return f == "--missing" || f == "--require-all"; })) {
            const auto routines = read_registry(argv[2], limits::read(limits::file_in(argv[3])));
            return census(routines, aliases_of(routines, argv[3]), flags.count("--missing") != 0,
                          flags.count("--require-all") != 0);
        }
    }
    std::cerr << "usage: gen_routines generate <routines.list> <data directory> <out.h> <out.cpp>\n"
                 "       gen_routines census <routines.list> <data directory> [--missing] [--require-all]\n";
    return 2;
}
