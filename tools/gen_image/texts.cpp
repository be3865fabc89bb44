/*
 * Reads a text literals file: an `id<TAB>text` line stores its unescaped text in g_texts at entry
 * id - kFirstText, and an order-exception line records a pair of text ids. Blank lines and lines
 * starting with '#' are skipped, and a trailing '\r' is dropped. The text after the tab is taken
 * as it stands, not split into tokens, so it keeps its spaces and any '#'.
 */
#include "gen_image/texts.h"

#include <cctype>
#include <cstdint>
#include <fstream>

#include "gen_image/diagnostics.h"
#include "gen_image/sizes.h"
#include "gen_image/tokens.h"

namespace fs = std::filesystem;

namespace gen_image {

std::vector<std::optional<std::string>> g_texts;  // kTextEntries
std::map<std::pair<int, int>, std::string> g_order_exceptions;

namespace {

// Accepts only \\, \t and \x followed by two hex digits, which give one byte. Any other escape is
// reported and dropped, and a trailing backslash is reported and ends the text.
std::string unescape_text(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) {
            error("text ends in a backslash");
            break;
        }
        char e = s[i];
        if (e == '\\')
            out += '\\';
        else if (e == 't')
            out += '\t';
        else if (e == 'x' && i + 2 < s.size() && std::isxdigit(uint8_t(s[i + 1])) && std::isxdigit(uint8_t(s[i + 2]))) {
            out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else
            error(std::string("bad escape \\") + e);
    }
    return out;
}

}  // namespace

void read_texts(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        g_where = path.string() + ":" + std::to_string(++n) + ": ";
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // Keyed by the pair of ids. emplace keeps the first declaration of a repeated pair,
        // together with its line.
        if (line.rfind("order-exception ", 0) == 0) {  // order-exception A B: texts A and B may stand out of order
            auto t = tokens_of(line);
            if (t.size() != 3)
                error("expected: order-exception A B");
            else
                g_order_exceptions.emplace(std::pair{need_number(t[1]), need_number(t[2])}, g_where);
            continue;
        }
        auto tab = line.find('\t');
        if (tab == std::string::npos) {
            error("expected id<TAB>text");
            continue;
        }
        int32_t id = need_number(line.substr(0, tab));
        int entry = id - kFirstText;
        // The id one past kLastText names the trailing empty entry. With kFirstText 100, kLastText
        // 199 and kTextEntries 101, id 200 maps to entry 100.
        if (id == kLastText + 1) entry = kTextEntries - 1;  // the trailing empty entry
        if (entry < 0 || entry >= kTextEntries) {
            error("text id out of range");
            continue;
        }
        if (g_texts[entry]) {
            error("text " + std::to_string(id) + " given twice");
            continue;
        }
        g_texts[entry] = unescape_text(line.substr(tab + 1));
    }
    g_where.clear();
}

}  // namespace gen_image
