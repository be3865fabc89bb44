// The response texts of the parser nothing error internal rule (72 to 77) and of
// the parser clarification internal rule (83 to 90) that are written by hand.
#include <string>

#include "language/adaptive_text.h"
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "language/responses.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

constexpr int32_t kThirdPersonPlural = 6;

// "Whom/What do you want [if the noun is not the player][the noun] [end if]to
// [parser command so far]?"
int32_t want_text(qv_process* proc, const char* opening, const char* source) {
    const std::string full_source = std::string(source) + "\n[parser command so far]?";
    if (in_source_mode(proc, full_source.c_str())) return 1;
    say_text(proc, opening);
    const int32_t noun = var(proc, qv_var::noun);
    if (noun != player(proc)) {
        print_the(proc, noun);
        say_text(proc, " ");
    }
    say_text(proc, "to ");
    qv_fn_PrintCommand(proc, 0);
    say_text(proc, "?");
    return 1;
}

}  // namespace

#undef QV_RESPONSE_WRAPPER

// Parser nothing error internal rule.
int32_t qv_ifn_parser_nothing_error_internal_rule_response_b_text(qv_process* proc) {
    if (in_source_mode(proc, qv_response_source(qv_response::PARSER_N_ERROR_INTERNAL_R_B))) return 1;
    mark_paragraph_printed(proc);
    qv_fn_say_there_capitalised(proc);
    say_text(proc, " ");
    qv_fn_verb_be(proc, -1, kThirdPersonPlural, tense(proc), 0);
    say_text(proc, " none at all available!");
    return 1;
}

// Parser clarification internal rule.
int32_t qv_ifn_parser_clarification_internal_rule_response_d_text(qv_process* proc) {
    return want_text(proc, "Whom do you want ",
                     "Whom do you want [if the noun is not the player][the noun] [end if]to");
}
int32_t qv_ifn_parser_clarification_internal_rule_response_e_text(qv_process* proc) {
    return want_text(proc, "What do you want ",
                     "What do you want [if the noun is not the player][the noun] [end if]to");
}
