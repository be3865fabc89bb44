// The object-name parsers: each decides how many command words from the word cursor
// name `self`, taking its name words in any order and its own name phrases, each
// possibly guarded by a condition on the state of the world.
#include "parser/name_parser.h"

#include "language/language.h"
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

constexpr int32_t kPasses = 3;

bool is_name_word(qv_process* proc, int32_t word, int32_t o) {
    return qv_fn_WordInProperty(proc, word, o, qv_prop::name) != 0;
}

// Counts the name words of o read from the cursor on; the cursor ends one word past
// the first word that is not one.
int32_t count_name_words(qv_process* proc, int32_t o) {
    int32_t n = 0;
    while (is_name_word(proc, next_word_stopped(proc), o)) ++n;
    return n;
}

// Tries one phrase at the cursor: true, with the cursor after it, when it matches.
bool phrase_matches(qv_process* proc, const name_phrase& phrase) {
    if (phrase.holds != nullptr && !phrase.holds(proc)) return false;
    for (const char* text : phrase.words) {
        if (text == nullptr) break;
        if (next_word_stopped(proc) != dict_word(proc, text)) return false;
    }
    return true;
}

}  // namespace

int32_t qv_parse::name_parser(qv_process* proc, std::initializer_list<name_phrase> phrases) {
    if (tracing(proc, 3)) {
        print_raw(proc, "Parse_name called");
        new_line(proc);
    }
    if (var(proc, qv_var::name_parse_mode) == QV_NAME_PARSE_SAME_TEST) return 0;
    const int32_t self = var(proc, qv_var::self);
    const int32_t start = var(proc, qv_var::word_cursor);
    int32_t counts[kPasses] = {};
    for (int32_t pass = 1; pass <= kPasses; ++pass) {
        set_var(proc, qv_var::word_cursor, start);
        int32_t at = start;
        bool matched = false;
        for (;;) {
            if (pass == 1) {
                while (is_name_word(proc, next_word_stopped(proc), self)) matched = true;
                set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
                at = var(proc, qv_var::word_cursor);
            }
            bool found = false;
            for (const name_phrase& phrase : phrases) {
                set_var(proc, qv_var::word_cursor, at);
                if (phrase_matches(proc, phrase)) {
                    found = true;
                    break;
                }
            }
            if (!found) break;
            matched = true;
            at = var(proc, qv_var::word_cursor);
        }
        set_var(proc, qv_var::word_cursor, at);
        const int32_t n = count_name_words(proc, self);
        counts[pass - 1] = (n > 0 || matched) ? at + n - start : 0;
    }
    if (tracing(proc, 3)) {
        print_raw(proc, "Pass 1: ");
        print_number(proc, counts[0]);
        print_raw(proc, " Pass 2: ");
        print_number(proc, counts[1]);
        print_raw(proc, " Pass 3: ");
        print_number(proc, counts[2]);
        new_line(proc);
    }
    int32_t best = 0;
    for (int32_t c : counts)
        if (c > best) best = c;
    set_var(proc, qv_var::word_cursor, start + best);
    if (best == 0) return -1;
    qv_fn_DetectPluralWord(proc, start, best);
    return best;
}

// The plain name parser, shared by every object-name parser without phrases.
int32_t qv_ifn_plain_name_parser(qv_process* proc) { return name_parser(proc, {}); }
