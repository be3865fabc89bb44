// The RESPONSES command: the response divisions, one division or all of them, each
// response with its name and the source form of its current text, in one of three
// layouts.
#include "rules/rule_kit.h"
#include "parser/parser_support.h"

using namespace qv_kit;

namespace {

// Layouts.
constexpr int32_t kPlain = 0;
constexpr int32_t kNowStatements = 1;
constexpr int32_t kSetSentences = 2;

// A row of the division table: [name text, first response, last response].
constexpr int32_t kRowBytes = 12;

// Reads the next command word; when it is not `word`, steps back over it. A word
// the dictionary lacks (0) matches nothing.
bool next_word_is(qv_process* proc, int32_t word) {
    if (qv_fn_NextWordStopped(proc) == word && word != 0) return true;
    set_var(proc, qv_var::word_cursor, var(proc, qv_var::word_cursor) - 1);
    return false;
}

void say_set_list_header(qv_process* proc) {
    mark_printed_keeping_flags(proc);
    print_raw(proc, ">--> The following sets of responses are available:");
    new_line(proc);
    print_raw(proc, "    RESPONSES ALL");
    new_line(proc);
}

}  // namespace

int32_t qv_ifn_ShowResponsesSub(qv_process* proc) {
    set_var(proc, qv_var::word_cursor, 2);
    int32_t mode = kPlain;
    if (next_word_is(proc, qv_parse::dictionary_lookup(proc, "now"))) mode = kNowStatements;
    if (next_word_is(proc, qv_parse::dictionary_lookup(proc, "set"))) mode = kSetSentences;

    const int32_t w = qv_fn_NextWordStopped(proc);
    const int32_t cursor = var(proc, qv_var::word_cursor) - 1;
    set_var(proc, qv_var::word_cursor, cursor);
    int32_t selection = 0;
    const int32_t all = qv_parse::dictionary_lookup(proc, "all");
    if (w == all && all != 0) {
        selection = 0;
    } else if (w == -1) {
        selection = -1;
        say_set_list_header(proc);
    } else {
        selection = qv_fn_TryNumber(proc, cursor);
        if (selection < 0) say_set_list_header(proc);
    }

    int32_t k = 0;
    for (int32_t row = qv_addr::response_divisions;; row += kRowBytes) {
        const int32_t name = qv_read_word(proc, row, 0);
        if (name == 0) break;
        const bool named = name != qv_text::empty_text;
        if (named) ++k;
        if (selection == 0 || selection == k) {
            if (named) {
                if (mode == kPlain) {
                    qv_print_text_literal(proc, name);
                    print_raw(proc, ":");
                } else {
                    print_raw(proc, "[");
                    qv_print_text_literal(proc, name);
                    print_raw(proc, "]");
                }
                new_line(proc);
            }
            qv_fn_ShowResponsesRange(proc, qv_read_word(proc, row, 1), qv_read_word(proc, row, 2), mode);
        }
        if (selection < 0 && named) {
            print_raw(proc, "    RESPONSES ");
            print_number(proc, k);
            print_raw(proc, ": ");
            qv_print_text_literal(proc, name);
            new_line(proc);
        }
    }
    return 1;
}

int32_t qv_ifn_ShowResponsesRange(qv_process* proc, int32_t first, int32_t last, int32_t mode) {
    mark_printed_keeping_flags(proc);
    for (int32_t n = first; n <= last; ++n) {
        print_raw(proc, mode == kNowStatements ? "now " : mode == kPlain ? "    " : "");
        qv_fn_PrintResponse(proc, n);
        print_raw(proc, mode == kPlain ? ": " : " is ");
        // The response's text says its source while the mode is set.
        set_var(proc, qv_var::response_source_mode, 1);
        qv_fn_CarryOutActivity(proc, qv_activity::issuing_the_response_text, n);
        set_var(proc, qv_var::response_source_mode, 0);
        if (mode == kNowStatements) print_raw(proc, ";");
        if (mode == kSetSentences) print_raw(proc, ".");
        new_line(proc);
    }
    return 1;
}
