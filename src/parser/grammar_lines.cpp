// Reading the grammar table: where a verb's grammar starts, one grammar line into
// the line arrays, and one token into its type and data.
#include "parser/parser_support.h"
#include "rules/rule_kit.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// Each of the three line arrays holds this many words; UnpackGrammarLine stores at most one fewer
// tokens, so the last slot always keeps the end-of-line filler.
constexpr int32_t kLineArrayWords = 32;
constexpr int32_t kTokenBytes = 5;

// The low four bits of a token's first byte give its type, and the word at offset 1 gives its
// data; the end marker itself yields type 1 with the marker as data, the same pair
// UnpackGrammarLine writes as filler.
void analyse(qv_process* proc, int32_t token, int32_t* type, int32_t* data) {
    if (token == kEndOfLine) {
        *type = 1;
        *data = kEndOfLine;
        return;
    }
    *type = qv_read_byte(proc, token) & 0xF;
    *data = qv_read_word(proc, token + 1, 0);
}

}  // namespace

int32_t qv_ifn_VM_CommandTableAddress(qv_process* proc, int32_t v) {
    // Verb number v is read from word v + 1 of the table.
    return qv_read_word(proc, qv_addr::verb_grammar_table, v + 1);
}

int32_t qv_ifn_AnalyseToken(qv_process* proc, int32_t token) {
    int32_t type = 0;
    int32_t data = 0;
    analyse(proc, token, &type, &data);
    set_var(proc, qv_var::token_type, type);
    set_var(proc, qv_var::token_data, data);
    return 1;
}

// A line longer than the line arrays stops at their size, as if it ended there.
int32_t qv_ifn_UnpackGrammarLine(qv_process* proc, int32_t a) {
    for (int32_t k = 0; k < kLineArrayWords; ++k) {
        qv_write_word(proc, qv_addr::line_token_addresses, k, kEndOfLine);
        qv_write_word(proc, qv_addr::line_token_types, k, 1);
        qv_write_word(proc, qv_addr::line_token_data, k, kEndOfLine);
    }
    // A line holds a signed action word at offset 0, the reversed flag in bit 0 of byte 2, and
    // tokens from offset 3; the return is the address after the terminating byte, so an empty line
    // gives a + 4.
    set_var(proc, qv_var::line_action, qv_read_sword(proc, a, 0));
    set_var(proc, qv_var::line_value_tokens, 0);
    set_var(proc, qv_var::line_reversed, qv_read_byte(proc, a + 2) & 1);
    int32_t p = a + 3;
    if (qv_read_byte(proc, p) == kEndOfLine) return a + 4;
    for (int32_t k = 0;; ++k) {
        int32_t type = 0;
        int32_t data = 0;
        analyse(proc, p, &type, &data);
        if (k < kLineArrayWords - 1) {
            qv_write_word(proc, qv_addr::line_token_addresses, k, p);
            if (type != kTypePreposition)
                set_var(proc, qv_var::line_value_tokens, var(proc, qv_var::line_value_tokens) + 1);
            qv_write_word(proc, qv_addr::line_token_types, k, type);
            qv_write_word(proc, qv_addr::line_token_data, k, data);
        }
        if (qv_read_byte(proc, p + kTokenBytes) == kEndOfLine) return p + kTokenBytes + 1;
        p += kTokenBytes;
    }
}
