// The response texts of the parser nothing error internal rule (72 to 77) and of
// the parser clarification internal rule (83 to 90), with the wrappers that issue
// them.
#include <string>

#include "language/adaptive_text.h"
#include "parser/parser_support.h"

using namespace qv_parse;

namespace {

constexpr int32_t kThirdPersonPlural = 6;

bool source_mode(qv_process* proc) { return var(proc, qv_var::response_source_mode) != 0; }

int32_t quoted(qv_process* proc, const char* source) {
    const std::string s = std::string("\"") + source + "\"";
    qv_print_C_string(proc, s.c_str());
    return 1;
}

int32_t literal(qv_process* proc, const char* text) {
    if (source_mode(proc)) return quoted(proc, text);
    qv_say_literal(proc, text);
    return 1;
}

int32_t tense(qv_process* proc) { return var(proc, qv_var::story_tense); }
int32_t person(qv_process* proc) { return qv_fn_PNToVP(proc, 0); }

// "[regarding the noun][Those] " and the rest after the pronoun.
void regarding_noun_those(qv_process* proc) {
    qv_say_step(proc);
    qv_set_regarding(proc, var(proc, qv_var::noun), 1, -1);
    qv_fn_call_U184(proc);
    qv_say_literal(proc, " ");
}

// "[The noun] " with the noun as the subject.
void the_noun(qv_process* proc) {
    qv_say_step(proc);
    say_The(proc, var(proc, qv_var::noun));
    qv_say_literal(proc, " ");
}

// "Whom/What do you want [if the noun is not the player][the noun] [end if]to
// [parser command so far]?"
int32_t want_text(qv_process* proc, const char* opening, const char* source) {
    if (source_mode(proc)) {
        const std::string text = std::string(source) + "\n[parser command so far]?";
        return quoted(proc, text.c_str());
    }
    qv_say_literal(proc, opening);
    const int32_t noun = var(proc, qv_var::noun);
    if (noun != var(proc, qv_var::player)) {
        say_the(proc, noun);
        qv_say_literal(proc, " ");
    }
    qv_say_literal(proc, "to ");
    qv_fn_PrintCommand(proc, 0);
    qv_say_literal(proc, "?");
    return 1;
}

}  // namespace

int32_t qv_ifn_call_U862(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 72);
    return 1;
}
int32_t qv_ifn_call_U864(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 73);
    return 1;
}
int32_t qv_ifn_call_U866(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 74);
    return 1;
}
int32_t qv_ifn_call_U868(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 75);
    return 1;
}
int32_t qv_ifn_call_U870(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 76);
    return 1;
}
int32_t qv_ifn_call_U872(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 77);
    return 1;
}
int32_t qv_ifn_call_U884(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 83);
    return 1;
}
int32_t qv_ifn_call_U886(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 84);
    return 1;
}
int32_t qv_ifn_call_U888(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 85);
    return 1;
}
int32_t qv_ifn_call_U890(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 86);
    return 1;
}
int32_t qv_ifn_call_U892(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 87);
    return 1;
}
int32_t qv_ifn_call_U894(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 88);
    return 1;
}
int32_t qv_ifn_call_U896(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 89);
    return 1;
}
int32_t qv_ifn_call_U898(qv_process* proc) {
    qv_fn_ResponseViaActivity(proc, 90);
    return 1;
}
#undef QV_RESPONSE_WRAPPER

// Parser nothing error internal rule.
int32_t qv_ifn_call_U863(qv_process* proc) { return literal(proc, "Nothing to do!"); }
int32_t qv_ifn_call_U865(qv_process* proc) {
    if (source_mode(proc))
        return quoted(proc, "[There] [adapt the verb are from the third person plural] none at all available!");
    qv_say_step(proc);
    qv_fn_call_U200(proc);
    qv_say_literal(proc, " ");
    qv_fn_call_U2994(proc, -1, kThirdPersonPlural, tense(proc), 0);
    qv_say_literal(proc, " none at all available!");
    return 1;
}
int32_t qv_ifn_call_U867(qv_process* proc) {
    if (source_mode(proc)) return quoted(proc, "[regarding the noun][Those] [seem] to belong to [the noun].");
    regarding_noun_those(proc);
    qv_fn_ConjugateVerb6(proc, -1, person(proc), tense(proc));
    qv_say_literal(proc, " to belong to ");
    say_the(proc, var(proc, qv_var::noun));
    qv_say_literal(proc, ".");
    return 1;
}
int32_t qv_ifn_call_U869(qv_process* proc) {
    if (source_mode(proc)) return quoted(proc, "[regarding the noun][Those] [can't] contain things.");
    regarding_noun_those(proc);
    qv_fn_ConjugateVerb2(proc, -1, person(proc), tense(proc), 0);
    qv_say_literal(proc, " contain things.");
    return 1;
}
int32_t qv_ifn_call_U871(qv_process* proc) {
    if (source_mode(proc)) return quoted(proc, "[The noun] [aren't] open.");
    the_noun(proc);
    qv_fn_ConjugateVerb5(proc, -1, person(proc), tense(proc));
    qv_say_literal(proc, " open.");
    return 1;
}
int32_t qv_ifn_call_U873(qv_process* proc) {
    if (source_mode(proc)) return quoted(proc, "[The noun] [are] empty.");
    the_noun(proc);
    qv_fn_ConjugateVerb1(proc, -1, person(proc), tense(proc));
    qv_say_literal(proc, " empty.");
    return 1;
}

// Parser clarification internal rule.
int32_t qv_ifn_call_U885(qv_process* proc) { return literal(proc, "Who do you mean, "); }
int32_t qv_ifn_call_U887(qv_process* proc) { return literal(proc, "Which do you mean, "); }
int32_t qv_ifn_call_U889(qv_process* proc) {
    return literal(proc, "Sorry, you can only have one item here. Which exactly?");
}
int32_t qv_ifn_call_U891(qv_process* proc) {
    return want_text(proc, "Whom do you want ", "Whom do you want [if the noun is not the player][the noun] [end if]to");
}
int32_t qv_ifn_call_U893(qv_process* proc) {
    return want_text(proc, "What do you want ", "What do you want [if the noun is not the player][the noun] [end if]to");
}
int32_t qv_ifn_call_U895(qv_process* proc) { return literal(proc, "those things"); }
int32_t qv_ifn_call_U897(qv_process* proc) { return literal(proc, "that"); }
int32_t qv_ifn_call_U899(qv_process* proc) { return literal(proc, " or "); }
