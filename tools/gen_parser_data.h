// The parser's data for gen_image: the dictionary, the command grammar and the
// objects' name words, read from readable files and laid into the image.
//
//   *.words    `KEY FLAG...` dictionary entries (flags: verb N, meta, plural,
//              prep, noun); `names ID WORD...` an object's name words;
//              `addresses AREA ADDRESS STRIDE WORD...` dictionary addresses of
//              the words, one every STRIDE bytes from ADDRESS;
//              `shared WORD ID...` the objects that may share a name word;
//              `misplaced KEY ADDRESS` a word whose given address the sort
//              order cannot honour (reported at every build)
//   *.grammar  `routine NAME ID`, `verb N WORD...` and the verb's grammar lines
//              `ACTION [reversed] TOKEN...`, ACTION an action's identifier (its
//              line in data/names/actions.names)
//
// Included by gen_image.cpp inside its unnamed namespace: it uses the image,
// the areas, the objects and the error reporting defined there.

// ---------------------------------------------------------------- dictionary

// The counts, from the limits (set_limits in gen_image.cpp).
int kDictionaryEntries = 0;
int32_t kFirstEntry = 0;   // past the word that counts the entries of the area dictionary
int kVerbs = 0;
int kFirstMetaVerb = 0;
constexpr uint8_t kDictVerb = 0x01, kDictMeta = 0x02, kDictPlural = 0x04, kDictPrep = 0x08, kDictNoun = 0x80;

// Each verb's number of grammar lines, by verb number.
constexpr int kVerbLineCounts[] = {
    10, 6, 2, 4, 2, 1, 1, 8, 1, 8, 2, 2, 6, 1, 6, 1, 2, 4, 2, 3, 2, 1, 3, 1, 1, 1, 1, 2, 2, 1, 5, 7, 6, 2, 2, 5,
    1,  1, 5, 2, 2, 3, 2, 1, 1, 2, 5, 1, 1, 2, 2, 1, 1, 2, 4, 1, 3, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1,
    1,  1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 5, 2, 1, 1, 2, 1, 2, 2, 2, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    2,  2, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 3,
    1,  1, 2, 1, 1, 1, 1, 1, 1, 3, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 4, 4, 3, 2, 1, 2, 1, 2, 4, 2};

struct DictWord {
    std::string key;   // the stored key, at most nine characters
    uint8_t flags = 0;
    int verb = -1;
    std::string where;
    int32_t address = 0;
};
std::vector<DictWord> g_dict_words;
std::map<std::string, int32_t> g_word_address;   // key -> address of its first entry
bool g_dict_given = false;

struct NameList {
    int object;
    std::vector<std::string> words;
    std::string where;
};
std::vector<NameList> g_name_lists;

struct WordTable {
    std::string area;
    int32_t address, stride;
    std::vector<std::string> words;
    std::string where;
};
std::vector<WordTable> g_word_tables;

// A name word that several objects are allowed to share, and which objects.
struct SharedWord {
    std::string word;
    std::set<int> objects;
    std::string where;
};
std::vector<SharedWord> g_shared_words;
std::string g_shared_words_report;   // written to shared_name_words.txt

// A word given at an address that the sorted dictionary cannot put it at.
struct MisplacedWord {
    std::string key;
    int32_t address;
    std::string where;
};
std::vector<MisplacedWord> g_misplaced_words;

// Compares two keys as the tokeniser does: nine bytes, zero padded, unsigned.
bool key_less(const std::string& a, const std::string& b) {
    for (size_t i = 0; i < 9; ++i) {
        uint8_t x = i < a.size() ? uint8_t(a[i]) : 0, y = i < b.size() ? uint8_t(b[i]) : 0;
        if (x != y) return x < y;
    }
    return false;
}

void read_words(const fs::path& path) {
    for_each_line(path, [](const std::vector<std::string>& t, int) {
        if (t[0] == "names") {
            if (t.size() < 3) { error("expected: names ID WORD..."); return; }
            g_name_lists.push_back({need_number(t[1]), std::vector<std::string>(t.begin() + 2, t.end()), g_where});
            return;
        }
        if (t[0] == "shared") {
            if (t.size() < 4) { error("expected: shared WORD ID ID..."); return; }
            SharedWord s{t[1], {}, g_where};
            for (size_t i = 2; i < t.size(); ++i)
                if (!s.objects.insert(need_number(t[i])).second) error("object " + t[i] + " listed twice");
            g_shared_words.push_back(s);
            return;
        }
        if (t[0] == "misplaced") {
            if (t.size() != 3) { error("expected: misplaced KEY ADDRESS"); return; }
            g_misplaced_words.push_back({t[1], need_number(t[2]), g_where});
            return;
        }
        if (t[0] == "addresses") {
            if (t.size() < 5) { error("expected: addresses AREA ADDRESS STRIDE WORD..."); return; }
            g_word_tables.push_back({t[1], need_number(t[2]), need_number(t[3]),
                                     std::vector<std::string>(t.begin() + 4, t.end()), g_where});
            return;
        }
        g_dict_given = true;
        DictWord w;
        w.key = t[0];
        w.where = g_where;
        if (w.key.size() > 9) error("key longer than nine characters: " + w.key);
        for (unsigned char c : w.key)
            if (c >= 'A' && c <= 'Z') error("key with a capital letter: " + w.key);
        for (size_t i = 1; i < t.size(); ++i) {
            const std::string& f = t[i];
            if (f == "verb" && i + 1 < t.size()) {
                w.flags |= kDictVerb;
                w.verb = need_number(t[++i]);
                if (w.verb < 0 || w.verb >= kVerbs) error("verb number out of range");
            } else if (f == "meta") w.flags |= kDictMeta;
            else if (f == "plural") w.flags |= kDictPlural;
            else if (f == "prep") w.flags |= kDictPrep;
            else if (f == "noun") w.flags |= kDictNoun;
            else error("unknown flag " + f);
        }
        if (!w.flags) error("a word without flags: " + w.key);
        g_dict_words.push_back(w);
    });
}

// Sorts the words, checks the counts and lays the entries, 16 bytes each after the
// word that counts them at the start of the area dictionary.
void lay_dictionary() {
    const Area& area = area_for_write("dictionary");
    kFirstEntry = area.start + 4;
    std::stable_sort(g_dict_words.begin(), g_dict_words.end(),
                     [](const DictWord& a, const DictWord& b) { return key_less(a.key, b.key); });
    check_count("dictionary_entries", long(g_dict_words.size()), "the words of the dictionary");
    check_count("dictionary_entries", (area.end - kFirstEntry) / 16, "the size of the area dictionary");
    int verb_words = 0, plurals = 0, duplicates = 0;
    std::vector<int> words_of_verb(kVerbs);
    for (size_t i = 0; i < g_dict_words.size(); ++i) {
        DictWord& w = g_dict_words[i];
        g_where = w.where;
        w.address = kFirstEntry + int32_t(16 * i);
        if (i > 0 && !key_less(g_dict_words[i - 1].key, w.key)) {
            // One key is stored twice: the verb word "photograp" and, after it, a
            // name word of the same key.
            ++duplicates;
            if (!(g_dict_words[i - 1].flags & kDictVerb) || (w.flags & kDictVerb))
                error("the key " + w.key + " is given twice, but not as a verb word and then a name word");
        }
        if (w.flags & kDictVerb) {
            ++verb_words;
            ++words_of_verb[size_t(w.verb)];
            if (((w.flags & kDictMeta) != 0) != (w.verb >= kFirstMetaVerb)) error("the meta flag belongs to the meta verbs only");
        } else if (w.flags & kDictMeta) error("a meta word that is no verb");
        if (w.flags & kDictPlural) {
            ++plurals;
            if (!(w.flags & kDictNoun)) error("a plural word that is no noun");
        }
        if (!g_word_address.count(w.key)) g_word_address[w.key] = w.address;
        std::string who = "dictionary.words";
        put_byte(w.address, 0x60, area, who);
        for (size_t k = 0; k < 9; ++k) put_byte(w.address + 1 + int32_t(k), k < w.key.size() ? uint8_t(w.key[k]) : 0, area, who);
        put_byte(w.address + 10, 0, area, who);
        put_byte(w.address + 11, w.flags, area, who);
        int field = (w.flags & kDictVerb) ? 0xFFFF - w.verb : 0xFFFF;
        put_byte(w.address + 12, uint8_t(field >> 8), area, who);
        put_byte(w.address + 13, uint8_t(field), area, who);
        put_byte(w.address + 14, 0, area, who);
        put_byte(w.address + 15, 0, area, who);
    }
    g_where.clear();
    check_count("verb_words", verb_words, "the verb words of the dictionary");
    check_count("plural_words", plurals, "the plural words of the dictionary");
    if (duplicates != 1) error("keys stored twice: " + std::to_string(duplicates) + ", expected 1");
    for (int v = 0; v < kVerbs; ++v)
        if (!words_of_verb[size_t(v)]) error("verb " + std::to_string(v) + " has no word");
}

int32_t word_address(const std::string& key, uint8_t need_flag, const char* what) {
    auto it = g_word_address.find(key);
    if (it == g_word_address.end()) {
        error(std::string(what) + " \"" + key + "\" is not in the dictionary");
        return 0;
    }
    const DictWord& w = g_dict_words[size_t(it->second - kFirstEntry) / 16];
    if (need_flag && !(w.flags & need_flag)) error(std::string(what) + " \"" + key + "\" lacks its flag in the dictionary");
    return it->second;
}

// ---------------------------------------------------------------- grammar

struct GrammarToken {
    int type = 0;      // 1 elementary, 2 preposition, 3 noun filter, 5 scope routine
    std::string word;  // a preposition's word
    int32_t data = 0;
    bool later = false, more = false;   // member of a group of alternatives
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
std::vector<GrammarVerb> g_grammar;
bool g_grammar_given = false;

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
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else cur += c;
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::vector<std::string> split_group(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '"') return {};
        size_t j = s.find('"', i + 1);
        if (j == std::string::npos || j == i + 1) return {};
        out.push_back(s.substr(i + 1, j - i - 1));
        i = j + 1;
        if (i < s.size() && (s[i] != '/' || ++i == s.size())) return {};
    }
    return out;
}

void read_grammar(const fs::path& path) {
    g_grammar_given = true;
    std::map<std::string, int32_t> routines;
    std::ifstream in(path);
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        g_where = path.string() + ":" + std::to_string(++n) + ": ";
        const auto t = grammar_tokens(text);
        if (t.empty()) continue;
        if (t[0] == "routine") {
            if (t.size() != 3) { error("expected: routine NAME ID"); continue; }
            if (!routines.emplace(t[1], need_number(t[2])).second) error("routine " + t[1] + " named twice");
            continue;
        }
        if (t[0] == "verb") {
            if (t.size() < 3) { error("expected: verb N WORD..."); continue; }
            GrammarVerb v;
            v.number = need_number(t[1]);
            v.words.assign(t.begin() + 2, t.end());
            v.where = g_where;
            g_grammar.push_back(v);
            continue;
        }
        if (g_grammar.empty()) { error("a grammar line before any verb"); continue; }
        GrammarLine line;
        line.where = g_where;
        auto action = g_action_identifiers.find(t[0]);
        if (action == g_action_identifiers.end()) error("unknown action " + t[0]);
        else line.action = action->second;
        size_t i = 1;
        if (i < t.size() && t[i] == "reversed") { line.reversed = true; ++i; }
        for (; i < t.size(); ++i) {
            const std::string& s = t[i];
            GrammarToken tok;
            if (s[0] == '"') {
                auto group = split_group(s);
                if (group.empty()) { error("bad preposition token " + s); continue; }
                for (size_t k = 0; k < group.size(); ++k) {
                    GrammarToken p;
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
                bool filter = s[0] == 'f';
                std::string name = s.substr(filter ? 7 : 6);
                auto r = routines.find(name);
                if (r == routines.end()) error("unknown routine " + name);
                else tok.data = r->second;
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
        if (verb.number != int(v)) { error("verb " + std::to_string(verb.number) + " out of order"); continue; }
        if (v < std::size(kVerbLineCounts) && int(verb.lines.size()) != kVerbLineCounts[v])
            error("verb " + std::to_string(v) + " has " + std::to_string(verb.lines.size()) + " lines, not " +
                  std::to_string(kVerbLineCounts[v]));
        for (const std::string& w : verb.words) {
            verb_of_word[w] = int(v);
            int32_t a = word_address(w, kDictVerb, "verb word");
            if (a && 0xFFFF - ((g_image[a + 12] << 8) | g_image[a + 13]) != int(v))
                error("verb word \"" + w + "\" has another verb number in the dictionary");
        }
        if (at >= lines.end) { error("the grammar lines overflow their area"); return; }
        put_word(table.start + 4 * int32_t(v + 1), at, table, who);
        put_byte(at++, uint8_t(verb.lines.size()), lines, who);
        for (const GrammarLine& line : verb.lines) {
            g_where = line.where;
            ++line_count;
            reversed += line.reversed;
            if (at + 4 + 5 * int32_t(line.tokens.size()) > lines.end) { error("the grammar lines overflow their area"); return; }
            put_byte(at++, uint8_t(line.action >> 8), lines, who);
            put_byte(at++, uint8_t(line.action), lines, who);
            put_byte(at++, line.reversed ? 1 : 0, lines, who);
            for (const GrammarToken& tok : line.tokens) {
                int32_t data = tok.data;
                uint8_t type = uint8_t(tok.type);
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
    if (at != lines.end)
        error("the grammar lines end at " + std::to_string(at) + ", not at " + std::to_string(lines.end));
    // Every verb word of the dictionary belongs to its verb, every preposition is
    // used by some line.
    for (const DictWord& w : g_dict_words) {
        g_where = w.where;
        if ((w.flags & kDictVerb) && (!verb_of_word.count(w.key) || verb_of_word[w.key] != w.verb))
            error("verb word \"" + w.key + "\" is not among the words of its verb in the grammar");
        if ((w.flags & kDictPrep) && !prepositions.count(w.key))
            error("\"" + w.key + "\" is flagged a preposition but no grammar line uses it");
    }
    g_where.clear();
}

// ---------------------------------------------------------------- name words

// Gives every object's name word array its words; the arrays' addresses and
// lengths are those of property 78 in the objects' data.
void give_name_words() {
    std::set<int> seen;
    for (const NameList& list : g_name_lists) {
        g_where = list.where;
        if (list.object < 1 || list.object > kObjects || !g_objects[list.object].given) {
            error("names of an unknown object");
            continue;
        }
        if (!seen.insert(list.object).second) error("names of object " + std::to_string(list.object) + " given twice");
        auto it = g_objects[list.object].values.find(78);
        if (it == g_objects[list.object].values.end() || !it->second.is_long) {
            error("object " + std::to_string(list.object) + " has no name word array");
            continue;
        }
        LongValue& lv = it->second.long_value;
        if (lv.length != int32_t(list.words.size()))
            error("object " + std::to_string(list.object) + ": " + std::to_string(list.words.size()) +
                  " name words, but its array holds " + std::to_string(lv.length));
        std::vector<std::optional<int32_t>> words;
        for (const std::string& w : list.words) words.push_back(word_address(w, kDictNoun, "name word"));
        if (!lv.words.empty() && lv.words.size() == words.size()) {
            for (size_t i = 0; i < words.size(); ++i)
                if (lv.words[i] && *lv.words[i] != *words[i]) error("name word " + std::to_string(i) + " differs from the objects' data");
        }
        lv.words = words;
    }
    g_where.clear();
    if (!g_name_lists.empty()) check_count("name_word_arrays", long(seen.size()), "the objects given name words");
}

// Every name word that several objects share must be declared `shared` with
// exactly those objects, so that a word that makes one object answer for another
// is a choice made in the open. The words flagged plural (the kinds' plurals)
// name all the objects of a kind and need no declaration. The sharing found is
// kept for shared_name_words.txt.
void check_shared_name_words() {
    std::map<std::string, std::set<int>> objects_of;
    for (const NameList& list : g_name_lists)
        for (const std::string& w : list.words) objects_of[w].insert(list.object);
    std::map<std::string, const SharedWord*> declared;
    for (const SharedWord& s : g_shared_words) {
        g_where = s.where;
        if (!declared.emplace(s.word, &s).second) error("shared word \"" + s.word + "\" declared twice");
    }
    std::ostringstream report;
    report << "# The name words that several objects share (data/world/names.words).\n";
    int count = 0;
    for (const auto& [word, objects] : objects_of) {
        if (objects.size() < 2) continue;
        auto it = g_word_address.find(word);
        const bool plural = it != g_word_address.end() &&
                            (g_dict_words[size_t(it->second - kFirstEntry) / 16].flags & kDictPlural);
        ++count;
        report << word << (plural ? " (plural)" : "") << ":";
        for (int o : objects) report << ' ' << o << ' ' << (g_objects[o].name_known ? g_objects[o].printed_name : "?") << ';';
        report << '\n';
        if (plural) continue;
        auto d = declared.find(word);
        g_where.clear();
        if (d == declared.end()) {
            std::string ids;
            for (int o : objects) ids += " " + std::to_string(o);
            error("name word \"" + word + "\" is shared by" + ids + " but not declared shared");
        } else if (d->second->objects != objects) {
            g_where = d->second->where;
            error("shared word \"" + word + "\" is declared for other objects than those it names");
        }
    }
    for (const SharedWord& s : g_shared_words) {
        auto it = objects_of.find(s.word);
        g_where = s.where;
        if (it == objects_of.end() || it->second.size() < 2) error("shared word \"" + s.word + "\" is shared by no two objects");
    }
    g_where.clear();
    g_shared_words_report = report.str();
    std::cout << "gen_image: " << count << " name words shared by several objects, listed in shared_name_words.txt\n";
}

void lay_word_tables() {
    for (const WordTable& t : g_word_tables) {
        g_where = t.where;
        const Area& area = area_for_write(t.area);
        for (size_t i = 0; i < t.words.size(); ++i)
            put_word(t.address + int32_t(i) * t.stride, word_address(t.words[i], 0, "table word"), area, "word table");
    }
    g_where.clear();
}

// A misplaced word must really lie elsewhere (else the line is stale); each is
// reported.
void report_misplaced_words() {
    for (const MisplacedWord& m : g_misplaced_words) {
        g_where = m.where;
        auto it = g_word_address.find(m.key);
        if (it == g_word_address.end()) { error("misplaced word \"" + m.key + "\" is not in the dictionary"); continue; }
        if (it->second == m.address) { error("misplaced word \"" + m.key + "\" lies at its address after all"); continue; }
        const int32_t entry = (m.address - kFirstEntry) / 16, at = (it->second - kFirstEntry) / 16;
        std::cout << "gen_image: conflict: \"" << m.key << "\" is given at " << m.address << " (entry " << entry
                  << ") but sorts to " << it->second << " (entry " << at << ")\n";
    }
    g_where.clear();
}

void build_parser_data() {
    if (!g_dict_given) return;
    lay_dictionary();
    if (g_errors) return;
    if (g_grammar_given) lay_grammar();
    give_name_words();
    if (!g_name_lists.empty()) check_shared_name_words();
    report_misplaced_words();
    lay_word_tables();
}
