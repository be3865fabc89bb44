// Reading the routine registry (src/runtime/routines.list) for the generators that
// check names against it: each line's id, parameter count and body state by name.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

struct Routine {
    int id = 0;
    std::string params;
    std::string body;
};

// The line without its comment; a '#' inside double quotes is kept.
inline std::string strip_comment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

// The registry's routines by name; false when the file cannot be read.
inline bool read_routine_list(const std::string& path, std::map<std::string, Routine>& routines) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(strip_comment(line));
        Routine r;
        std::string name;
        if (fields >> r.id >> name >> r.params >> r.body) routines[name] = r;
    }
    return true;
}
