// The shared pieces of the response text routines written by hand.
#include "rules/response_text.h"

#include <cctype>

#include "qv_names.h"
#include "language/adaptive_text.h"
#include "io/print.h"
#include "qv_routines.h"
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {

// The cast keeps bytes above 127 from reaching std::isalpha as negative values, which it does not
// accept.
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

int32_t qv_response_text(qv_process* proc, const char* source, void (*print)(qv_process* proc)) {
    return qv_kit::response_text(proc, source, print);
}

void qv_say_piece(qv_process* proc, const char* text) { qv_kit::say_text(proc, text); }

void qv_say_plain_source(qv_process* proc, const char* source) {
    // The say step is taken once, before the first character, not once per character.
    qv_say_step(proc);
    for (const char* s = source; *s != '\0'; ++s) {
        char c = *s;
        if (c == '\n') c = ' ';
        // A quote stays single only with a letter on both sides: in don't it stays, while around
        // 'no' both become double quotes; a quote first in the text fails the s > source test, and
        // one last reads the terminator, which is no letter.
        if (c == '\'' && !(s > source && is_letter(s[-1]) && is_letter(s[1]))) c = '"';
        qv_print_char(proc, static_cast<unsigned char>(c));
    }
}

void qv_say_verb(qv_process* proc, int32_t conjugation) {
    const int32_t person = qv_fn_PNToVP(proc);
    qv_call_3(proc, conjugation, -1, person, var(proc, qv_var::story_tense));
    // The say step comes after the conjugation routine has printed.
    qv_say_step(proc);
}

void qv_say_modal(qv_process* proc, int32_t conjugation, int32_t following) {
    const int32_t person = qv_fn_PNToVP(proc);
    qv_call_4(proc, conjugation, -1, person, var(proc, qv_var::story_tense), following);
    qv_say_step(proc);
}

void qv_say_phrase(qv_process* proc, int32_t phrase) {
    qv_call_0(proc, phrase);
    qv_say_step(proc);
}

void qv_say_the(qv_process* proc, int32_t object, bool capitalised) {
    capitalised ? qv_fn_CDefArt(proc, object) : qv_fn_DefArt(proc, object);
    qv_say_step(proc);
}

void qv_say_number(qv_process* proc, int32_t n) {
    // The number is recorded before it prints, so a plural s that follows can read it.
    qv_write_variable(proc, qv_var::last_number_said, n);
    qv_say_step(proc);
    qv_print_decimal(proc, n);
}

void qv_say_number_in_words(qv_process* proc, int32_t n) {
    qv_write_variable(proc, qv_var::last_number_said, n);
    qv_fn_LanguageNumber(proc, n);
    qv_say_step(proc);
}

void qv_say_plural_s(qv_process* proc) {
    // With 1 said last nothing prints; with 0 or 2 the s follows.
    if (var(proc, qv_var::last_number_said) != 1) qv_say_literal(proc, "s");
}

void qv_say_command_clarification_break(qv_process* proc) { qv_fn_CommandClarificationBreak(proc); }

void qv_say_run_paragraph_on(qv_process* proc) { qv_fn_RunParagraphOn(proc); }
