// The pronoun say-phrases: the player's pronouns by viewpoint, the pronouns and
// demonstratives of the regarded subject, the dummy subjects and the possessives.
#include "qv_names.h"
#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"

namespace {

// The player's pronoun for viewpoints 1 to 6; viewpoint 3 has a male and a
// not-male word.
struct viewpoint_words {
    const char* first;
    const char* second;
    // Chosen in viewpoint 3 only when the player is a nonzero object without the female property;
    // a player of 0 or a female player takes third_other.
    const char* third_male;
    const char* third_other;
    const char* first_plural;
    const char* second_plural;
    const char* third_plural;
};

// Prints the player's pronoun for the current story viewpoint and always returns 0. It writes the
// player into regarding_object first, so later say-phrases that read the regarded object (such as
// verb agreement) see the player, even when nothing is printed.
int32_t player_pronoun(qv_process* proc, const viewpoint_words& w) {
    const int32_t player = qv_read_variable(proc, qv_var::player);
    qv_write_variable(proc, qv_var::regarding_object, player);
    const char* word = nullptr;
    switch (qv_read_variable(proc, qv_var::story_viewpoint)) {
        case 1: word = w.first; break;
        case 2: word = w.second; break;
        // Example: viewpoint 3 with a player object that is not female gives "he" from the say_we
        // table, while a female player gives "she".
        case 3: word = (player != 0 && !qv_has(proc, player, qv_prop::female)) ? w.third_male : w.third_other; break;
        case 4: word = w.first_plural; break;
        case 5: word = w.second_plural; break;
        case 6: word = w.third_plural; break;
        default: break;
    }
    // A viewpoint outside 1 to 6 leaves word null, so nothing is printed, but regarding_object has
    // still been set to the player.
    if (word != nullptr) qv_say_literal(proc, word);
    return 0;
}

// A pronoun of the regarded subject: plural, the player's own, masculine, feminine
// or neuter, tested in that order.
struct subject_words {
    const char* plural;
    // A routine rather than a word, because the player's own pronoun depends on the story
    // viewpoint; subject_pronoun hands the whole job to it.
    int32_t (*player)(qv_process*);
    const char* masculine;
    const char* feminine;
    const char* neuter;
};

// Plurality is tested before the player check, so a plural regarded subject gets the plural word
// even if it is the player. The neuter word is the default: it is used for object 0, for a
// non-person, and for a person with the neuter property.
void subject_pronoun(qv_process* proc, const subject_words& w) {
    const int32_t o = qv_read_variable(proc, qv_var::regarding_object);
    const char* word = w.neuter;
    if (qv_regarding_plural(proc)) {
        word = w.plural;
    } else if (o == qv_read_variable(proc, qv_var::player)) {
        // The player routine prints the word itself and returns, so the literal below is skipped;
        // it also writes the player back into regarding_object, which already holds it here.
        w.player(proc);
        return;
    } else if (o != 0 && qv_ofclass(proc, o, qv_class::person) && !qv_has(proc, o, qv_prop::neuter)) {
        // Example: a person object with the female property gives "she" in qv_ifn_say_they, and
        // any other non-neuter person gives "he".
        word = qv_has(proc, o, qv_prop::female) ? w.feminine : w.masculine;
    }
    qv_say_literal(proc, word);
}

// The contracted "be" after a subject, agreeing with it.
void contracted_be(qv_process* proc) {
    qv_write_variable(proc, qv_var::paragraph_printed, 1);
    // The conjugation is called with form -1, the persona from qv_fn_PNToVP(proc, 0) and the story
    // tense. Because the subject pronoun has just set or kept the regarded object, the persona
    // follows that subject.
    qv_fn_contracted_are_conjugation(proc, -1, qv_fn_PNToVP(proc, 0), qv_read_variable(proc, qv_var::story_tense));
    qv_write_variable(proc, qv_var::paragraph_printed, 1);
}

// Sets the regarded object to 0 before printing, so a contracted be that follows agrees with "it"
// or "there" rather than with whatever was regarded before. The say step comes first, ahead of
// both.
int32_t dummy_subject(qv_process* proc, const char* word, bool with_be) {
    qv_say_step(proc);
    qv_set_regarding(proc, 0, 1, -1);
    qv_say_literal(proc, word);
    if (with_be) contracted_be(proc);
    return 0;
}

// The step that precedes a literal inside the possessive: only when content is
// expected.
void para_content(qv_process* proc) {
    const int32_t flags = qv_read_variable(proc, qv_var::paragraph_flags);
    // The flag is cleared once content has been printed, so only the first literal after a
    // paragraph request marks it; later calls do nothing.
    if (flags & qv_para::content_expected) {
        qv_write_variable(proc, qv_var::paragraph_printed, 1);
        qv_write_variable(proc, qv_var::paragraph_flags, flags & ~qv_para::content_expected);
    }
}

// For the player, the viewpoint possessive is printed ("my", "your", "their" and so on). Any other
// object gets its article routine, then "'", then "s" when singular. Example: "the box's" for a
// single box, "the boxes'" for a plural subject.
int32_t possessive(qv_process* proc, int32_t (*player_form)(qv_process*), int32_t article_routine) {
    const int32_t o = qv_read_variable(proc, qv_var::regarding_object);
    if (o == qv_read_variable(proc, qv_var::player)) {
        qv_say_step(proc);
        player_form(proc);
        return 0;
    }
    // Plurality is read before the article routine runs, so the suffix is decided by the regarded
    // state as it stood when the phrase began.
    const bool plural = qv_regarding_plural(proc);
    qv_say_step(proc);
    qv_call_1(proc, article_routine, o);
    // Called before each literal, so a pending content-expected flag is settled by whichever piece
    // prints first.
    para_content(proc);
    qv_print_C_string(proc, "'");
    if (!plural) {
        para_content(proc);
        qv_print_C_string(proc, "s");
    }
    return 0;
}

}  // namespace

// Viewpoint pronouns of the player.
int32_t qv_ifn_say_we(qv_process* proc) { return player_pronoun(proc, {"I", "you", "he", "she", "we", "you", "they"}); }
// Object-case forms; like every player pronoun, these also make the player the regarded object.
int32_t qv_ifn_say_us(qv_process* proc) {
    return player_pronoun(proc, {"me", "you", "him", "her", "us", "you", "them"});
}
int32_t qv_ifn_say_ours(qv_process* proc) {
    return player_pronoun(proc, {"mine", "yours", "his", "hers", "ours", "yours", "theirs"});
}
int32_t qv_ifn_say_ourselves(qv_process* proc) {
    return player_pronoun(proc, {"myself", "yourself", "himself", "herself", "ourselves", "yourselves", "themselves"});
}
int32_t qv_ifn_say_our(qv_process* proc) {
    return player_pronoun(proc, {"my", "your", "his", "her", "our", "your", "their"});
}
int32_t qv_ifn_say_we_capitalised(qv_process* proc) {
    return player_pronoun(proc, {"I", "You", "He", "She", "We", "You", "They"});
}
int32_t qv_ifn_say_us_capitalised(qv_process* proc) {
    return player_pronoun(proc, {"Me", "You", "Him", "Her", "Us", "You", "Them"});
}
int32_t qv_ifn_say_ours_capitalised(qv_process* proc) {
    return player_pronoun(proc, {"Mine", "Yours", "His", "Hers", "Ours", "Yours", "Theirs"});
}
int32_t qv_ifn_say_ourselves_capitalised(qv_process* proc) {
    return player_pronoun(proc, {"Myself", "Yourself", "Himself", "Herself", "Ourselves", "Yourselves", "Themselves"});
}
int32_t qv_ifn_say_our_capitalised(qv_process* proc) {
    return player_pronoun(proc, {"My", "Your", "His", "Her", "Our", "Your", "Their"});
}

// Demonstratives: case 1 nominative, any other accusative.
int32_t qv_ifn_say_those_in_case(qv_process* proc, int32_t grammatical_case) {
    // Only exactly 1 selects the nominative words; 0, 2 or any other value selects the accusative
    // set.
    if (grammatical_case == 1)
        subject_pronoun(proc, {"those", qv_xfn_say_we, "he", "she", "that"});
    else
        subject_pronoun(proc, {"those", qv_xfn_say_us, "him", "her", "that"});
    return 0;
}
int32_t qv_ifn_say_those_capitalised_in_case(qv_process* proc, int32_t grammatical_case) {
    if (grammatical_case == 1)
        subject_pronoun(proc, {"Those", qv_xfn_say_we_capitalised, "He", "She", "That"});
    else
        subject_pronoun(proc, {"Those", qv_xfn_say_us_capitalised, "Him", "Her", "That"});
    return 0;
}
int32_t qv_ifn_say_those(qv_process* proc) {
    qv_say_step(proc);
    // Passes case 2, so this lower-case form prints the accusative words after its say step.
    return qv_fn_say_those_in_case(proc, 2);
}
int32_t qv_ifn_say_those_capitalised(qv_process* proc) {
    qv_say_step(proc);
    // Passes case 1, so this capitalised form prints the nominative words after its say step.
    return qv_fn_say_those_capitalised_in_case(proc, 1);
}

// Third-person pronouns of the regarded subject.
int32_t qv_ifn_say_they(qv_process* proc) {
    // A non-person or neuter regarded subject prints "it"; the player prints the viewpoint subject
    // form.
    subject_pronoun(proc, {"they", qv_xfn_say_we, "he", "she", "it"});
    return 0;
}
int32_t qv_ifn_say_they_capitalised(qv_process* proc) {
    subject_pronoun(proc, {"They", qv_xfn_say_we_capitalised, "He", "She", "It"});
    return 0;
}
int32_t qv_ifn_say_their(qv_process* proc) {
    subject_pronoun(proc, {"their", qv_xfn_say_our, "his", "her", "its"});
    return 0;
}
int32_t qv_ifn_say_their_capitalised(qv_process* proc) {
    subject_pronoun(proc, {"Their", qv_xfn_say_our_capitalised, "His", "Her", "Its"});
    return 0;
}
int32_t qv_ifn_say_them(qv_process* proc) {
    subject_pronoun(proc, {"them", qv_xfn_say_us, "him", "her", "it"});
    return 0;
}
int32_t qv_ifn_say_them_capitalised(qv_process* proc) {
    subject_pronoun(proc, {"Them", qv_xfn_say_us_capitalised, "Him", "Her", "It"});
    return 0;
}
int32_t qv_ifn_say_theirs(qv_process* proc) {
    subject_pronoun(proc, {"theirs", qv_xfn_say_ours, "his", "hers", "its"});
    return 0;
}
int32_t qv_ifn_say_theirs_capitalised(qv_process* proc) {
    subject_pronoun(proc, {"Theirs", qv_xfn_say_ours_capitalised, "His", "Hers", "Its"});
    return 0;
}
int32_t qv_ifn_say_themselves(qv_process* proc) {
    subject_pronoun(proc, {"themselves", qv_xfn_say_ourselves, "himself", "herself", "itself"});
    return 0;
}
int32_t qv_ifn_say_themselves_capitalised(qv_process* proc) {
    subject_pronoun(proc, {"Themselves", qv_xfn_say_ourselves_capitalised, "Himself", "Herself", "Itself"});
    return 0;
}
#undef QV_SUBJECT_PRONOUN

// Subject with the contracted "be": they're, that's, he's, you're.
int32_t qv_ifn_say_theyre(qv_process* proc) {
    // The neuter slot holds "that" rather than "it", so a neuter single subject prints "that"
    // before the contracted be.
    subject_pronoun(proc, {"they", qv_xfn_say_we, "he", "she", "that"});
    contracted_be(proc);
    return 0;
}
int32_t qv_ifn_say_theyre_capitalised(qv_process* proc) {
    subject_pronoun(proc, {"They", qv_xfn_say_we_capitalised, "He", "She", "That"});
    contracted_be(proc);
    return 0;
}

// Dummy subjects.
int32_t qv_ifn_say_it_capitalised(qv_process* proc) { return dummy_subject(proc, "It", false); }
int32_t qv_ifn_say_there_capitalised(qv_process* proc) { return dummy_subject(proc, "There", false); }
int32_t qv_ifn_say_it(qv_process* proc) { return dummy_subject(proc, "it", false); }
int32_t qv_ifn_say_there(qv_process* proc) { return dummy_subject(proc, "there", false); }
// with_be set: the word is followed by the contracted be, conjugated for the regarded object 0
// just set.
int32_t qv_ifn_say_its_contraction_capitalised(qv_process* proc) { return dummy_subject(proc, "It", true); }
int32_t qv_ifn_say_theres_capitalised(qv_process* proc) { return dummy_subject(proc, "There", true); }
int32_t qv_ifn_say_its_contraction(qv_process* proc) { return dummy_subject(proc, "it", true); }
int32_t qv_ifn_say_theres(qv_process* proc) { return dummy_subject(proc, "there", true); }

// Possessives of the regarded subject.
int32_t qv_ifn_say_possessive(qv_process* proc) { return possessive(proc, qv_xfn_say_our, qv_id_DefArt); }
int32_t qv_ifn_say_possessive_capitalised(qv_process* proc) {
    return possessive(proc, qv_xfn_say_our_capitalised, qv_id_CDefArt);
}
