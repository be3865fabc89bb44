/*
 * Turns a data file's lines into tokens and its tokens into numbers. need_number takes a
 * `routine:` name from the routine registry, any other NS:NAME from named_value, and everything
 * else as an integer literal. Every failure is reported through error and gives 0, so callers go
 * on reading.
 */
#include "gen_image/tokens.h"

#include <cctype>

#include "gen_image/names.h"

namespace gen_image {

std::vector<std::string> tokens_of(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            std::string s = "\"";
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size()) {
                    char e = line[i++];
                    if (e == 'x' && i + 2 <= line.size() && std::isxdigit(uint8_t(line[i])) &&
                        std::isxdigit(uint8_t(line[i + 1]))) {
                        s += char(std::stoi(line.substr(i, 2), nullptr, 16));
                        i += 2;
                    } else if (e == 't') {
                        s += '\t';
                    } else {
                        s += e;
                    }
                } else {
                    s += d;
                }
            }
            // An unterminated string is reported but still returned as a token.
            if (!closed) error("unterminated string");
            out.push_back(s);
            continue;
        }
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r' && line[j] != '#') ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool is_string(const std::string& t) { return !t.empty() && t[0] == '"'; }

// Base 0 accepts decimal, 0x hex and octal with a leading 0. The whole token must be used, so
// "12abc" is rejected, and an out-of-range value makes std::stoll throw, which gives nullopt.
std::optional<int64_t> number_of(const std::string& t) {
    if (t.empty()) return std::nullopt;
    try {
        size_t used = 0;
        int64_t v = std::stoll(t, &used, 0);
        if (used != t.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<routine_aliases::Names> g_routines;

namespace {

// The function id of the routine a data file names: an unknown or ambiguous name is
// an error.
int32_t need_routine(const std::string& name) {
    // The message reported when no registry is given. It is also handed to resolve, and whatever
    // it holds after a failed resolve is what gets reported.
    std::string why = "routine:" + name + " names a routine, but no routine registry is given";
    if (g_routines)
        if (const auto r = routine_aliases::resolve(*g_routines, name, why)) return r->id;
    error(why);
    return 0;
}

}  // namespace

int32_t need_number(const std::string& t) {
    if (t.rfind("routine:", 0) == 0) return need_routine(t.substr(8));
    // Only a token that starts with a letter and holds a colon is taken as a name, so "-1" and
    // "0x10" are read as numbers.
    if (t.find(':') != std::string::npos && !t.empty() && std::isalpha(uint8_t(t[0]))) {
        if (auto v = named_value(t)) return *v;
        error("unknown name '" + t + "'");
        return 0;
    }
    auto v = number_of(t);
    // Accepts INT32_MIN to UINT32_MAX and wraps the value into int32_t, so 0xFFFFFFFF becomes -1.
    if (!v || *v < INT32_MIN || *v > int64_t(UINT32_MAX)) {
        error("expected a number, found '" + t + "'");
        return 0;
    }
    return int32_t(uint32_t(*v));
}

}  // namespace gen_image
