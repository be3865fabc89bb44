// A text as a C++ string literal, for the generators that write tables of names.
#pragma once

#include <string>

inline std::string c_string(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}
