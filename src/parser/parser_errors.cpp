// The response texts of the parser error and parser command internal rules and of
// the yes or no question internal rule, the echo of the command as understood, and the
// parser-error paragraph.

#include "language/adaptive_text.h"
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "language/responses.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// "[We]" then a space: the player as subject for the story's viewpoint.
void we(qv_process* proc) {
    mark_paragraph_printed(proc);
    qv_fn_say_we_capitalised(proc);
    say_text(proc, " ");
}

void cant(qv_process* proc) {
    mark_paragraph_printed(proc);
    qv_fn_cant_conjugation(proc, -1, qv_fn_PNToVP(proc, 0), tense(proc), 0);
}

void pronoun_word(qv_process* proc) {
    mark_paragraph_printed(proc);
    qv_print_dword(proc, var(proc, qv_var::error_pronoun_word));
}

void the_noun(qv_process* proc) {
    mark_paragraph_printed(proc);
    print_the(proc, noun(proc));
}

bool is_object_value(int32_t v) { return v >= 2 && v < kPrepositionValue; }

}  // namespace

// Issuing routines: each issues its response through the activity.
#undef QV_RESPONSE_WRAPPER

// Response texts of the parser error internal rule, letters A to X.
int32_t qv_ifn_parser_error_internal_rule_response_j_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::PARSER_ERROR_INTERNAL_R_J))) return 1;
    say_text(proc, "I'm not sure what '");
    pronoun_word(proc);
    say_text(proc, "' refers to.");
    return 1;
}
int32_t qv_ifn_parser_error_internal_rule_response_k_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::PARSER_ERROR_INTERNAL_R_K))) return 1;
    we(proc);
    cant(proc);
    say_text(proc, " see '");
    pronoun_word(proc);
    say_text(proc, "' (");
    the_noun(proc);
    say_text(proc, ") at the moment.");
    return 1;
}
int32_t qv_ifn_parser_error_internal_rule_response_q_text(qv_process* proc) {
    if (in_source_mode(proc,
                       "[if number understood is 0]None[otherwise]Only [number understood in words][end if]\n"
                       "of those [regarding the number understood][are] available."))
        return 1;
    const int32_t number = var(proc, qv_var::number_understood);
    if (number == 0) {
        say_text(proc, "None");
    } else {
        say_text(proc, "Only ");
        mark_paragraph_printed(proc);
        qv_fn_LanguageNumber(proc, number);
    }
    say_text(proc, " of those ");
    mark_paragraph_printed(proc);
    qv_fn_RegardingNumber(proc, number);
    qv_fn_be_conjugation(proc, -1, qv_fn_PNToVP(proc, 0), tense(proc));
    say_text(proc, " available.");
    return 1;
}

// Response texts of the parser command internal rule, letters A to D.

// Response text of the yes or no question internal rule.

// The command as understood, from token `from` (0: the verb first).
int32_t qv_ifn_PrintCommand(qv_process* proc, int32_t from) {
    bool spacing = false;
    if (from == 0) {
        const int32_t verb = var(proc, qv_var::verb_entry);
        if (qv_fn_LanguageVerb(proc, verb) == 0) qv_print_dword(proc, verb);
        from = 1;
        spacing = true;
    }
    const int32_t last = var(proc, qv_var::token_index) - 1;
    for (int32_t k = from; k <= last; ++k) {
        const int32_t v = qv_read_word(proc, qv_addr::token_values, k);
        if (v == kNothingRecorded) continue;
        if (spacing) qv_print_char(proc, ' ');
        if (v == 0) {
            qv_fn_PARSER_CLARIF_INTERNAL_RM(proc, 'F', 0, 0);
        } else if (v == 1) {
            qv_fn_PARSER_CLARIF_INTERNAL_RM(proc, 'G', 0, 0);
        } else if (v >= kPrepositionValue) {
            qv_print_dword(proc, v - kPrepositionValue);
        } else if (is_a(proc, v, qv_class::direction)) {
            print_short_name(proc, v);
        } else {
            print_the(proc, v);
        }
        spacing = true;
    }
    return 1;
}

int32_t qv_ifn_PrintInferredCommand(qv_process* proc, int32_t from) {
    const int32_t v = from != 0 ? qv_read_word(proc, qv_addr::token_values, from) : 0;
    if (from != 0 && var(proc, qv_var::token_index) == from + 1 && is_object_value(v)) {
        qv_fn_BeginActivity(proc, qv_activity::clarifying_the_parsers_choice, v);
        if (qv_fn_ForActivity(proc, qv_activity::clarifying_the_parsers_choice, v) == 0) {
            qv_print_char(proc, '(');
            qv_fn_PrintCommand(proc, from);
            qv_print_char(proc, ')');
            new_line(proc);
        }
        qv_fn_EndActivity(proc, qv_activity::clarifying_the_parsers_choice, v);
        return 1;
    }
    qv_print_char(proc, '(');
    qv_fn_PrintCommand(proc, from);
    qv_print_char(proc, ')');
    new_line(proc);
    return 1;
}

int32_t qv_ifn_ParserError(qv_process* proc, int32_t text) {
    if (text == 0) return 0;
    set_var(proc, qv_var::paragraph_printed, 1);
    set_var(proc, qv_var::paragraph_flags, var(proc, qv_var::paragraph_flags) | qv_para::no_rulebook_breaks);
    print_text_value(proc, text);
    divide_paragraph(proc);
    set_var(proc, qv_var::paragraph_flags, 0);
    return 0;
}
