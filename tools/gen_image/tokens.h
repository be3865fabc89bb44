// The lines of the data files: their tokens, numbers and declared names
// (NS:NAME, routine:NAME).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "routine_aliases.h"
#include "gen_image/diagnostics.h"

namespace gen_image {

// Splits a line into tokens: words separated by blanks, "quoted strings" with
// backslash escapes (returned with a leading '"' to mark them), and a '#' outside
// a string starts a comment.
std::vector<std::string> tokens_of(const std::string& line);

bool is_string(const std::string& t);

std::optional<int64_t> number_of(const std::string& t);

// The routines by the names data files give them (routine:NAME), once the registry
// is read.
extern std::optional<routine_aliases::Names> g_routines;

// A number, or a declared name written NS:NAME (obj:car, prop:description,
// routine:NAME ...).
int32_t need_number(const std::string& t);

// Calls f(tokens, line number) for every line of the file that holds any tokens,
// with g_where naming the line while f runs.
template <class F>
void for_each_line(const std::filesystem::path& path, F f) {
    std::ifstream in(path);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        g_where = path.string() + ":" + std::to_string(++n) + ": ";
        const auto t = tokens_of(line);
        if (!t.empty()) f(t, n);
    }
    g_where.clear();
}

}  // namespace gen_image
