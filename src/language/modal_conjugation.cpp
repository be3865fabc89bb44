// Conjugation of the modal verbs: an auxiliary printed for the person and tense,
// then, when a following verb is given, a space and that verb's infinitive or past
// participle, which the following verb's own routine prints.
#include <string>

#include "io/print.h"
#include "language/conjugation.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"

namespace {

// One tense of a modal: the auxiliary for person 3 and for the other persons
// (the same text when the person does not matter), and the form the following
// verb takes.
struct modal_tense {
    // Printed when the person is 3; a null entry makes the tense print nothing.
    const char* third;
    const char* other;
    // Passed as the single argument to the following verb's routine; the tables use 1 after forms
    // such as "can" and 2 after forms ending in "have".
    int32_t following_form;
};

// The three fixed forms plus two tables of five tenses each, both indexed by tense minus 1.
struct modal_verb {
    const char* infinitive;
    const char* past_participle;
    const char* present_participle;
    // Tense order as kBeAbleTo shows it: "can", "could", "has been able to", "had been able to",
    // "will be able to".
    modal_tense affirmative[5];
    modal_tense negated[5];  // all null for the negative contractions
};

// Formats 1 to 3 print one fixed form, the two query forms return an answer and print nothing, and
// only the affirmative and negated forms read the tense tables; every other path returns 1.
int32_t conjugate_modal(qv_process* proc, const modal_verb& verb, int32_t form, int32_t person, int32_t tense,
                        int32_t following) {
    switch (form) {
        case QV_FORM_INFINITIVE: qv_print_C_string(proc, verb.infinitive); return 1;
        case QV_FORM_PAST_PARTICIPLE: qv_print_C_string(proc, verb.past_participle); return 1;
        case QV_FORM_PRESENT_PARTICIPLE: qv_print_C_string(proc, verb.present_participle); return 1;
        // The return value is the answer: 1 for the modality query.
        case QV_FORM_MODALITY_QUERY: return 1;
        case QV_FORM_MEANING_QUERY: return qv_meaning::no_meaning;
        case QV_FORM_AFFIRMATIVE:
        case QV_FORM_NEGATED: break;
        // Forms not listed print nothing.
        default: return 1;
    }
    // Rejects persons outside 1..6 and tenses outside 1..5 before the array index tense - 1 is
    // taken.
    if (person < 1 || person > 6 || tense < 1 || tense > 5) return 1;
    // Example: kBeAbleTo, negated, tense 3, person 1 selects {"has not been able to", "have not
    // been able to"}.
    const modal_tense& t = (form == QV_FORM_NEGATED ? verb.negated : verb.affirmative)[tense - 1];
    // Persons 1, 2, 4, 5 and 6 all take the other text; for kDont in tense 1 person 3 gets
    // "doesn't" and the rest "don't".
    const char* text = person == 3 ? t.third : t.other;
    // The contraction tables leave negated as {}, so every negated entry is null and a negated
    // contraction prints nothing and never calls the following verb.
    if (text == nullptr) return 1;
    qv_print_C_string(proc, text);
    // following is a routine id, or 0 for no following verb; "would have" followed by a verb
    // prints the space and calls that verb with 2.
    if (following != 0) {
        qv_print_C_string(proc, " ");
        qv_call_1(proc, following, t.following_form);
    }
    return 1;
}

// clang-format off
#define QV_SAME(text, f) {text, text, f}

// Only tense 3 depends on the person ("has" for person 3, "have" otherwise); every tense passes 1
// to the following verb.
constexpr modal_verb kBeAbleTo = {
    "be able to", "been able to", "being able to",
    {QV_SAME("can", 1), QV_SAME("could", 1), {"has been able to", "have been able to", 1},
     QV_SAME("had been able to", 1), QV_SAME("will be able to", 1)},
    {QV_SAME("cannot", 1), QV_SAME("could not", 1), {"has not been able to", "have not been able to", 1},
     QV_SAME("had not been able to", 1), QV_SAME("will not be able to", 1)}};

// Builds the two participles by appending "ed" and "ing" to w; tenses 1 and 5 print w with form 1,
// tenses 2 to 4 print "w have" with form 2, and the negated table inserts " not", so "must"
// negated in tense 2 prints "must not have".
#define QV_SIMPLE_MODAL(w)                                                                              \
    modal_verb {                                                                                        \
        w, w "ed", w "ing",                                                                             \
            {QV_SAME(w, 1), QV_SAME(w " have", 2), QV_SAME(w " have", 2), QV_SAME(w " have", 2),       \
             QV_SAME(w, 1)},                                                                            \
            {QV_SAME(w " not", 1), QV_SAME(w " not have", 2), QV_SAME(w " not have", 2),               \
             QV_SAME(w " not have", 2), QV_SAME(w " not", 1)},                                         \
    }

// A negative contraction W that reads "W" in the present and future and "W have"
// in the past tenses.
#define QV_CONTRACTION(w)                                                                               \
    modal_verb {                                                                                        \
        w, w "ed", w "ing",                                                                             \
            {QV_SAME(w, 1), QV_SAME(w " have", 2), QV_SAME(w " have", 2), QV_SAME(w " have", 2),       \
             QV_SAME(w, 1)},                                                                            \
            {},                                                                                         \
    }

constexpr modal_verb kWould = QV_SIMPLE_MODAL("would");
constexpr modal_verb kMight = QV_SIMPLE_MODAL("might");
constexpr modal_verb kCould = QV_SIMPLE_MODAL("could");
constexpr modal_verb kMay = QV_SIMPLE_MODAL("may");
constexpr modal_verb kMust = QV_SIMPLE_MODAL("must");
constexpr modal_verb kShould = QV_SIMPLE_MODAL("should");

// The negative texts sit in the affirmative table, which is the one a plain affirmative request
// reads.
constexpr modal_verb kCant = {
    "can't", "can'ted", "can'ting",
    {QV_SAME("can't", 1), QV_SAME("couldn't", 1), {"hasn't been able to", "haven't been able to", 1},
     QV_SAME("hadn't been able to", 1), QV_SAME("won't be able to", 1)},
    {}};
// Tense 1 depends on the person ("hasn't"/"haven't"), tenses 2 to 4 print "hadn't" with form 2,
// and tense 5 prints "won't have" with form 1.
constexpr modal_verb kHavent = {
    "haven't", "haven'ted", "haven'ting",
    {{"hasn't", "haven't", 1}, QV_SAME("hadn't", 2), QV_SAME("hadn't", 2), QV_SAME("hadn't", 2),
     QV_SAME("won't have", 1)},
    {}};
// Tense 1 depends on the person ("doesn't"/"don't"); tenses 2 to 4 print "didn't" with form 2.
constexpr modal_verb kDont = {
    "don't", "don'ted", "don'ting",
    {{"doesn't", "don't", 1}, QV_SAME("didn't", 2), QV_SAME("didn't", 2), QV_SAME("didn't", 2),
     QV_SAME("won't", 1)},
    {}};
// Example: "mustn't" in tense 2 prints "mustn't have" and calls the following verb with 2.
constexpr modal_verb kMustnt = QV_CONTRACTION("mustn't");
constexpr modal_verb kMightnt = QV_CONTRACTION("mightn't");
constexpr modal_verb kMaynt = QV_CONTRACTION("mayn't");
constexpr modal_verb kWouldnt = QV_CONTRACTION("wouldn't");
constexpr modal_verb kCouldnt = QV_CONTRACTION("couldn't");
constexpr modal_verb kShouldnt = QV_CONTRACTION("shouldn't");
constexpr modal_verb kWont = {
    "won't", "won'ted", "won'ting",
    {QV_SAME("won't", 1), QV_SAME("wouldn't", 2), QV_SAME("wouldn't", 2), QV_SAME("wouldn't", 2),
     QV_SAME("won't", 1)},
    {}};
// clang-format on

#undef QV_SAME
#undef QV_SIMPLE_MODAL
#undef QV_CONTRACTION

}  // namespace

// Each public routine binds one table; verb is the following verb's routine id or 0.
int32_t qv_ifn_be_able_to_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kBeAbleTo, form, person, tense, verb);
}
int32_t qv_ifn_cant_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kCant, form, person, tense, verb);
}
int32_t qv_ifn_would_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kWould, form, person, tense, verb);
}
int32_t qv_ifn_havent_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kHavent, form, person, tense, verb);
}
int32_t qv_ifn_might_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kMight, form, person, tense, verb);
}
int32_t qv_ifn_dont_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kDont, form, person, tense, verb);
}
int32_t qv_ifn_could_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kCould, form, person, tense, verb);
}
int32_t qv_ifn_may_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kMay, form, person, tense, verb);
}
int32_t qv_ifn_must_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kMust, form, person, tense, verb);
}
int32_t qv_ifn_should_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kShould, form, person, tense, verb);
}
int32_t qv_ifn_mustnt_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kMustnt, form, person, tense, verb);
}
int32_t qv_ifn_mightnt_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kMightnt, form, person, tense, verb);
}
int32_t qv_ifn_maynt_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kMaynt, form, person, tense, verb);
}
int32_t qv_ifn_wouldnt_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kWouldnt, form, person, tense, verb);
}
int32_t qv_ifn_couldnt_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kCouldnt, form, person, tense, verb);
}
int32_t qv_ifn_shouldnt_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kShouldnt, form, person, tense, verb);
}
int32_t qv_ifn_wont_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t verb) {
    return conjugate_modal(proc, kWont, form, person, tense, verb);
}
