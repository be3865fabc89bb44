// Reading the declared limits (data/image/limits.list) for the generators: the
// fixed sizes, counts and ranges of ids of the story, each declared once.
//
//   NAME VALUE WHAT...
//
// one limit a line: NAME in snake case (the header names it QV_NAME in capitals), a
// decimal VALUE, and the rest of the line saying what the figure bounds and where
// it comes from. A `#` starts a comment line. A generator that can count a figure in
// its own data counts it and checks it against the declared value (check_limit).
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace limits {

struct Limit {
    std::string name;
    int32_t value = 0;
    std::string what;  // what it bounds and where it comes from
    int line = 0;
};

struct Limits {
    std::string path;
    std::vector<Limit> list;              // in file order
    std::map<std::string, size_t> index;  // name -> position in list

    // The value of limit NAME; a name the file does not declare stops the generator.
    int32_t operator[](const std::string& name) const {
        auto it = index.find(name);
        if (it == index.end()) {
            std::cerr << path << ": no limit " << name << " is declared\n";
            std::exit(1);
        }
        return list[it->second].value;
    }
};

// The limits file of a data directory.
inline std::filesystem::path file_in(const std::filesystem::path& data) { return data / "image" / "limits.list"; }

// Reads the limits; a line that is not `NAME VALUE WHAT...`, a name given twice or a
// file that cannot be read stops the generator with the reason.
inline Limits read(const std::filesystem::path& path) {
    Limits limits;
    limits.path = path.string();
    std::ifstream in(path);
    if (!in) {
        std::cerr << limits.path << ": cannot read the limits\n";
        std::exit(1);
    }
    std::string line;
    int errors = 0, number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        Limit l;
        std::string value;
        if (!(fields >> l.name) || l.name[0] == '#') continue;
        std::getline(fields >> value >> std::ws, l.what);
        l.line = number;
        const std::string where = limits.path + ":" + std::to_string(number) + ": ";
        bool name_ok = std::islower(static_cast<unsigned char>(l.name[0])) != 0;
        for (char c : l.name) {
            const unsigned char u = static_cast<unsigned char>(c);
            name_ok = name_ok && (std::islower(u) || std::isdigit(u) || c == '_');
        }
        if (!name_ok || value.empty() || value.find_first_not_of("0123456789") != std::string::npos ||
            value.size() > 9 || l.what.empty()) {
            std::cerr << where << "expected: NAME VALUE WHAT (a snake-case name, a decimal value, what it bounds)\n";
            ++errors;
            continue;
        }
        l.value = int32_t(std::stol(value));
        if (!limits.index.emplace(l.name, limits.list.size()).second) {
            std::cerr << where << "limit " << l.name << " declared twice\n";
            ++errors;
            continue;
        }
        limits.list.push_back(l);
    }
    if (errors) std::exit(1);
    // Objects, text literals and routines take one range of ids after another: the
    // runtime tells what a value is by the range it lies in.
    for (const auto& [first, before] :
         {std::pair{"first_text_id", "last_object_id"}, std::pair{"first_routine", "last_text_id"}})
        if (limits[first] != limits[before] + 1) {
            std::cerr << limits.path << ": " << first << " must follow " << before << "\n";
            std::exit(1);
        }
    return limits;
}

// The message for a figure counted in the data (what) that differs from limit NAME,
// or an empty string when they agree.
inline std::string check_limit(const Limits& limits, const std::string& name, long counted, const std::string& what) {
    const int32_t declared = limits[name];
    if (counted == declared) return "";
    return what + ": " + std::to_string(counted) + ", but the limit " + name + " is " + std::to_string(declared) +
           " (" + limits.path + ")";
}

}  // namespace limits
