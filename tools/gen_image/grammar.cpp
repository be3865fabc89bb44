/*
 * Parses the *.grammar files into verbs, their lines and their tokens, and lays them into the verb
 * table and the grammar lines. read_grammar appends to g_grammar across files and checks each
 * token by its name alone; action identifiers must already be known. lay_grammar reads the verb
 * fields that lay_dictionary wrote and looks words up with word_address, so the dictionary must be
 * laid first. It writes the table and the lines in one pass. It then checks that each verb word
 * and each preposition of the dictionary is used by the grammar.
 */
#include "gen_image/grammar.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "gen_image/dictionary.h"
#include "gen_image/diagnostics.h"
#include "gen_image/image_bytes.h"
#include "gen_image/names.h"
#include "gen_image/sizes.h"
#include "gen_image/tokens.h"

namespace fs = std::filesystem;

namespace gen_image {

std::vector<GrammarVerb> g_grammar;
bool g_grammar_given = false;

namespace {

// Each verb's number of grammar lines, by verb number.
constexpr int kVerbLineCounts[] = {
    10, 6, 2, 4, 2, 1, 1, 8, 1, 8, 2, 2, 6, 1, 6, 1, 2, 4, 2, 3, 2, 1, 3, 1, 1, 1, 1, 2, 2, 1, 5, 7, 6, 2, 2, 5,
    1,  1, 5, 2, 2, 3, 2, 1, 1, 2, 5, 1, 1, 2, 2, 1, 1, 2, 4, 1, 3, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1,
    1,  1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 5, 2, 1, 1, 2, 1, 2, 2, 2, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    2,  2, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 3,
    1,  1, 2, 1, 1, 1, 1, 1, 1, 3, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 4, 4, 3, 2, 1, 2, 1, 2, 4, 2};

// clang-format off
const std::map<std::string, int32_t> kElementaryTokens = {
    {"noun", 0},    {"held", 1},    {"multi", 2},   {"multiheld", 3}, {"multiexcept", 4},
    {"multiinside", 5}, {"creature", 6}, {"special", 7}, {"number", 8},    {"topic", 9}};
// clang-format on

// A grammar file's line: blank-separated tokens up to a `#`; a token of quoted
// words joined by slashes ("in"/"into") is one group of prepositions.
std::vector<std::string> grammar_tokens(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        // A # ends the line even inside a quoted word.
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else
            cur += c;
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Example: "in"/"into" gives in and into. Any other shape gives an empty vector: text outside the
// quotes, an empty word "", a missing closing quote or a trailing slash.
std::vector<std::string> split_group(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '"') return {};
        size_t j = s.find('"', i + 1);
        if (j == std::string::npos || j == i + 1) return {};
        out.push_back(s.substr(i + 1, j - i - 1));
        i = j + 1;
        // After a word, either the token ends or a slash follows that is not its last character.
        if (i < s.size() && (s[i] != '/' || ++i == s.size())) return {};
    }
    return out;
}

}  // namespace

void read_grammar(const fs::path& path) {
    g_grammar_given = true;
    // Routine names are local to this call, so one file cannot use a routine named in another.
    std::map<std::string, int32_t> routines;
    std::ifstream in(path);
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        g_where = path.string() + ":" + std::to_string(++n) + ": ";
        const auto t = grammar_tokens(text);
        if (t.empty()) continue;
        if (t[0] == "routine") {
            if (t.size() != 3) {
                error("expected: routine NAME ID");
                continue;
            }
            // A repeated name keeps its first ID.
            if (!routines.emplace(t[1], need_number(t[2])).second) error("routine " + t[1] + " named twice");
            continue;
        }
        if (t[0] == "verb") {
            if (t.size() < 3) {
                error("expected: verb N WORD...");
                continue;
            }
            // Verbs are stored as read; their numbers are checked against their order only when
            // they are laid.
            GrammarVerb v;
            v.number = need_number(t[1]);
            v.words.assign(t.begin() + 2, t.end());
            v.where = g_where;
            g_grammar.push_back(v);
            continue;
        }
        if (g_grammar.empty()) {
            error("a grammar line before any verb");
            continue;
        }
        GrammarLine line;
        line.where = g_where;
        // An unknown action is an error, but the line is kept with action 0.
        auto action = g_action_identifiers.find(t[0]);
        if (action == g_action_identifiers.end())
            error("unknown action " + t[0]);
        else
            line.action = action->second;
        size_t i = 1;
        if (i < t.size() && t[i] == "reversed") {
            line.reversed = true;
            ++i;
        }
        for (; i < t.size(); ++i) {
            const std::string& s = t[i];
            GrammarToken tok;
            if (s[0] == '"') {
                auto group = split_group(s);
                if (group.empty()) {
                    error("bad preposition token " + s);
                    continue;
                }
                for (size_t k = 0; k < group.size(); ++k) {
                    GrammarToken p;
                    // Each alternative becomes its own token: later marks all but the first and
                    // more all but the last, so "in"/"into" gives in with more and into with
                    // later.
                    p.type = 2;
                    p.word = group[k];
                    p.later = k > 0;
                    p.more = k + 1 < group.size();
                    line.tokens.push_back(p);
                }
                continue;
            }
            auto e = kElementaryTokens.find(s);
            if (e != kElementaryTokens.end()) {
                tok.type = 1;
                tok.data = e->second;
            } else if (s.rfind("filter:", 0) == 0 || s.rfind("scope:", 0) == 0) {
                // The name follows the prefix, which is 7 characters for filter: and 6 for scope:.
                bool filter = s[0] == 'f';
                std::string name = s.substr(filter ? 7 : 6);
                auto r = routines.find(name);
                if (r == routines.end())
                    error("unknown routine " + name);
                else
                    tok.data = r->second;
                // An unknown routine is reported, and the token is kept with data 0.
                tok.type = filter ? 3 : 5;
            } else {
                error("unknown token " + s);
                continue;
            }
            line.tokens.push_back(tok);
        }
        g_grammar.back().lines.push_back(line);
    }
    g_where.clear();
}

// Checks the grammar against the dictionary and lays the verb table and the
// grammar lines.
void lay_grammar() {
    const Area& table = area_for_write("verb_grammar_table");
    const Area& lines = area_for_write("grammar_lines");
    const std::string who = "grammar";
    check_count("verb_count", long(g_grammar.size()), "the verbs of the grammar");
    // The table holds a count word and one word per verb, so an area of 4 * (N + 1) bytes gives N.
    check_count("verb_count", (table.end - table.start) / 4 - 1, "the size of the area verb_grammar_table");
    check_count("verb_count", long(std::size(kVerbLineCounts)), "the table of each verb's number of lines");
    int line_count = 0, reversed = 0;
    std::set<std::string> prepositions;
    std::map<std::string, int> verb_of_word;
    int32_t at = lines.start;
    put_word(table.start, kVerbs, table, who);
    for (size_t v = 0; v < g_grammar.size(); ++v) {
        const GrammarVerb& verb = g_grammar[v];
        g_where = verb.where;
        // Verbs must come in number order from 0; a verb out of place is skipped whole, leaving
        // its table slot and its lines unwritten.
        if (verb.number != int(v)) {
            error("verb " + std::to_string(verb.number) + " out of order");
            continue;
        }
        if (v < std::size(kVerbLineCounts) && int(verb.lines.size()) != kVerbLineCounts[v])
            error("verb " + std::to_string(v) + " has " + std::to_string(verb.lines.size()) + " lines, not " +
                  std::to_string(kVerbLineCounts[v]));
        for (const std::string& w : verb.words) {
            verb_of_word[w] = int(v);
            int32_t a = word_address(w, kDictVerb, "verb word");
            // Bytes 12 and 13 are the verb field the dictionary laid: 0xFF, 0xFC gives 0xFFFF -
            // 0xFFFC = 3. A word not found gives 0 and is skipped here.
            if (a && 0xFFFF - ((g_image[a + 12] << 8) | g_image[a + 13]) != int(v))
                error("verb word \"" + w + "\" has another verb number in the dictionary");
        }
        // At least this verb's count byte must still fit.
        if (at >= lines.end) {
            error("the grammar lines overflow their area");
            return;
        }
        // The table slot is v + 1, past the count word: verb 2 goes to table.start + 12.
        put_word(table.start + 4 * int32_t(v + 1), at, table, who);
        put_byte(at++, uint8_t(verb.lines.size()), lines, who);
        for (const GrammarLine& line : verb.lines) {
            g_where = line.where;
            ++line_count;
            reversed += line.reversed;
            // A line takes 3 bytes for action and reversed, 5 per token and 1 for the end mark, 4
            // + 5n in all, so two tokens need 14 bytes.
            if (at + 4 + 5 * int32_t(line.tokens.size()) > lines.end) {
                error("the grammar lines overflow their area");
                return;
            }
            put_byte(at++, uint8_t(line.action >> 8), lines, who);
            put_byte(at++, uint8_t(line.action), lines, who);
            put_byte(at++, line.reversed ? 1 : 0, lines, who);
            for (const GrammarToken& tok : line.tokens) {
                int32_t data = tok.data;
                uint8_t type = uint8_t(tok.type);
                // Type byte: the kind in the low bits, 64 for a preposition, 128 for a filter or
                // scope routine, 16 for later and 32 for more. For "in"/"into", in gets 2 | 64 |
                // 32 = 98 and into gets 2 | 64 | 16 = 82. A preposition's data is its dictionary
                // address.
                if (tok.type == 2) {
                    prepositions.insert(tok.word);
                    data = word_address(tok.word, kDictPrep, "preposition");
                    type |= 64;
                }
                if (tok.type == 3 || tok.type == 5) type |= 128;
                if (tok.later) type |= 16;
                if (tok.more) type |= 32;
                put_byte(at++, type, lines, who);
                put_word(at, data, lines, who);
                at += 4;
            }
            put_byte(at++, 15, lines, who);
        }
    }
    g_where.clear();
    check_count("grammar_lines", line_count, "the lines of the grammar");
    check_count("reversed_grammar_lines", reversed, "the reversed lines of the grammar");
    // The lines must fill their area exactly.
    if (at != lines.end)
        error("the grammar lines end at " + std::to_string(at) + ", not at " + std::to_string(lines.end));
    // Every verb word of the dictionary belongs to its verb, every preposition is
    // used by some line.
    for (const DictWord& w : g_dict_words) {
        g_where = w.where;
        // verb_of_word holds the last verb to list a word, so a word listed under two verbs
        // matches only the later one.
        if ((w.flags & kDictVerb) && (!verb_of_word.count(w.key) || verb_of_word[w.key] != w.verb))
            error("verb word \"" + w.key + "\" is not among the words of its verb in the grammar");
        // prepositions holds each word used by a preposition token of a laid line.
        if ((w.flags & kDictPrep) && !prepositions.count(w.key))
            error("\"" + w.key + "\" is flagged a preposition but no grammar line uses it");
    }
    g_where.clear();
}

}  // namespace gen_image
