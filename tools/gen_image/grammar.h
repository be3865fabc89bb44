// The command grammar, read from the *.grammar files and laid into the image:
// `routine NAME ID`, `verb N WORD...` and the verb's grammar lines
// `ACTION [reversed] TOKEN...`, ACTION an action's identifier (its line in
// data/names/actions.names).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gen_image {

struct GrammarToken {
    int type = 0;      // 1 elementary, 2 preposition, 3 noun filter, 5 scope routine
    std::string word;  // a preposition's word
    int32_t data = 0;
    bool later = false, more = false;  // member of a group of alternatives
};
struct GrammarLine {
    int32_t action = 0;
    bool reversed = false;
    std::vector<GrammarToken> tokens;
    std::string where;
};
struct GrammarVerb {
    int number = -1;
    std::vector<std::string> words;
    std::vector<GrammarLine> lines;
    std::string where;
};
extern std::vector<GrammarVerb> g_grammar;
extern bool g_grammar_given;

void read_grammar(const std::filesystem::path& path);

// Checks the grammar against the dictionary and lays the verb table and the
// grammar lines.
void lay_grammar();

}  // namespace gen_image
