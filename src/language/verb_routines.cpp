// Verb routines: the values of the kind verb. Each conjugates its verb through its
// conjugation routine, may add a fixed preposition, and answers the modality and
// meaning queries.
#include "io/print.h"
#include "language/conjugation.h"
#include "qv_routines.h"

namespace {

using conjugation = int32_t (*)(qv_process*, int32_t, int32_t, int32_t);
using modal_conjugation = int32_t (*)(qv_process*, int32_t, int32_t, int32_t, int32_t);

// Picks the result by form. A modality query returns the conjugation routine's answer, and a
// meaning query returns the verb's meaning. Every other form prints the preposition, if there is
// one, and returns 1.
int32_t finish_verb(qv_process* proc, int32_t answer, const char* preposition, int32_t meaning, int32_t form) {
    // Queries return before the preposition step, so no preposition is ever printed for them.
    if (form == QV_FORM_MODALITY_QUERY) return answer;
    if (form == QV_FORM_MEANING_QUERY) return meaning;
    // Printed only after the conjugation routine has run, so it follows whatever that routine
    // printed: " for" comes after the conjugated substitute.
    if (preposition != nullptr) qv_print_C_string(proc, preposition);
    return 1;
}

// The conjugation routine runs first for every form, queries included, because its return value is
// the answer to a modality query. Changing that order would print the preposition ahead of the
// verb.
int32_t verb_routine(qv_process* proc, conjugation conj, const char* preposition, int32_t meaning, int32_t form,
                     int32_t person, int32_t tense) {
    return finish_verb(proc, conj(proc, form, person, tense), preposition, meaning, form);
}

// Modal verbs pass the following verb on to their conjugation routine. They add no preposition and
// answer a meaning query with no_meaning.
int32_t modal_verb_routine(qv_process* proc, modal_conjugation conj, int32_t form, int32_t person, int32_t tense,
                           int32_t following) {
    // Nothing is printed after the conjugation, so a modal's printed form is entirely its
    // conjugation routine's output.
    return finish_verb(proc, conj(proc, form, person, tense, following), nullptr, qv_meaning::no_meaning, form);
}

}  // namespace

// The following verb is handed on to the conjugation routine, which only a modal
// one reads.

// The library's verbs and the modal verbs.
int32_t qv_ifn_verb_have(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    // A meaning query answers possession. The following verb is dropped.
    return verb_routine(proc, qv_fn_have_conjugation, nullptr, qv_meaning::possession, form, person, tense);
}
// The first modal here: its following verb reaches the conjugation routine.
int32_t qv_ifn_verb_be_able_to(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_be_able_to_conjugation, form, person, tense, following);
}
// No meaning and no preposition. A meaning query gives no_meaning, and a printing form prints only
// what the conjugation prints.
int32_t qv_ifn_verb_imply(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_imply_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Goes through the non-modal path, unlike be able to above, so its following verb is dropped.
int32_t qv_ifn_verb_be_able_to_be(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_be_able_to_be_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb: its conjugation routine alone decides what prints.
int32_t qv_ifn_verb_specify(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_specify_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_relate(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_relate_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Shares its conjugation routine with the substitute for verb below.
int32_t qv_ifn_verb_substitute(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_substitute_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Same conjugation as substitute, with " for" added in printing forms. Both verbs answer queries
// alike.
int32_t qv_ifn_verb_substitute_for(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_substitute_conjugation, " for", qv_meaning::no_meaning, form, person, tense);
}
// The first of three verbs on one conjugation routine. The other two add " into" or " as".
int32_t qv_ifn_verb_translate(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_translate_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Appends " into" after the conjugated translate.
int32_t qv_ifn_verb_translate_into(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_translate_conjugation, " into", qv_meaning::no_meaning, form, person, tense);
}
// Appends " as" after the conjugated translate.
int32_t qv_ifn_verb_translate_as(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_translate_conjugation, " as", qv_meaning::no_meaning, form, person, tense);
}
// A meaning query answers provision.
int32_t qv_ifn_verb_provide(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_provide_conjugation, nullptr, qv_meaning::provision, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_use(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_use_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb with no preposition.
int32_t qv_ifn_verb_include(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_include_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb with no preposition.
int32_t qv_ifn_verb_omit(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_omit_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_test(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_test_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A modal: the following verb goes to its conjugation routine.
int32_t qv_ifn_verb_would(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_would_conjugation, form, person, tense, following);
}
// A modal, like would above.
int32_t qv_ifn_verb_might(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_might_conjugation, form, person, tense, following);
}
// A modal: a meaning query answers no_meaning.
int32_t qv_ifn_verb_could(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_could_conjugation, form, person, tense, following);
}
// A modal: a modality query returns its conjugation routine's answer.
int32_t qv_ifn_verb_may(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_may_conjugation, form, person, tense, following);
}
// A modal passing its following verb on.
int32_t qv_ifn_verb_must(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_must_conjugation, form, person, tense, following);
}
// The last modal here.
int32_t qv_ifn_verb_should(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_should_conjugation, form, person, tense, following);
}

// The story's verbs.
int32_t qv_ifn_verb_see(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    // The story's verbs start here. Each drops the following verb, and most answer no_meaning.
    return verb_routine(proc, qv_fn_see_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_seem(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_seem_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_look(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_look_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb with no preposition.
int32_t qv_ifn_verb_care(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_care_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb with no preposition.
int32_t qv_ifn_verb_pick(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_pick_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// No meaning, although have above answers possession.
int32_t qv_ifn_verb_lack(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_lack_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_drop(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_drop_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_put(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_put_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_achieve(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_achieve_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A meaning query answers containment.
int32_t qv_ifn_verb_contain(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_contain_conjugation, nullptr, qv_meaning::containment, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_appreciate(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_appreciate_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_eat(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_eat_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_go(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_go_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_lead(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_lead_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_arrive(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_arrive_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_get(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_get_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_find(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_find_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_search(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_search_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_discover(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_discover_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Answers no_meaning, while unlock below answers lock_fitting.
int32_t qv_ifn_verb_lock(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_lock_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_unlock(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    // A meaning query answers lock_fitting.
    return verb_routine(proc, qv_fn_unlock_conjugation, nullptr, qv_meaning::lock_fitting, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_switch(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_switch_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_open(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_open_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_close(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_close_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A meaning query answers wearing.
int32_t qv_ifn_verb_wear(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_wear_conjugation, nullptr, qv_meaning::wearing, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_take(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_take_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_give(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_give_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_talk(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_talk_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_provoke(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_provoke_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_pass(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_pass_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_wait(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_wait_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Answers no_meaning, unlike be able to touch further down.
int32_t qv_ifn_verb_touch(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_touch_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_like(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_like_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_feel(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_feel_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_wave(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_wave_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_happen(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_happen_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_pull(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_pull_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_push(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_push_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_turn(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_turn_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_squeeze(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_squeeze_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Has its own conjugation routine, separate from sniff below.
int32_t qv_ifn_verb_smell(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_smell_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_sniff(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_sniff_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Has its own conjugation routine, separate from listen below.
int32_t qv_ifn_verb_hear(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_hear_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_listen(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_listen_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_taste(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_taste_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_jump(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_jump_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_rub(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_rub_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_set(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_set_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Shares its conjugation routine with begin when below.
int32_t qv_ifn_verb_begin(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_begin_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Same conjugation as begin, followed by " when" in printing forms.
int32_t qv_ifn_verb_begin_when(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_begin_conjugation, " when", qv_meaning::no_meaning, form, person, tense);
}
// Shares its conjugation routine with end when below.
int32_t qv_ifn_verb_end(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_end_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Same conjugation as end, followed by " when" in printing forms.
int32_t qv_ifn_verb_end_when(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_end_conjugation, " when", qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_understand(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_understand_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Shares its conjugation routine with release along with.
int32_t qv_ifn_verb_release(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_release_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Appends " along with" after the conjugated release.
int32_t qv_ifn_verb_release_along_with(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_release_conjugation, " along with", qv_meaning::no_meaning, form, person, tense);
}
// Shares its conjugation routine with index map with.
int32_t qv_ifn_verb_index(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_index_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Appends " map with", two words after the conjugated index.
int32_t qv_ifn_verb_index_map_with(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_index_conjugation, " map with", qv_meaning::no_meaning, form, person, tense);
}
// A meaning query answers support.
int32_t qv_ifn_verb_support(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_support_conjugation, nullptr, qv_meaning::support, form, person, tense);
}
// A meaning query answers incorporation.
int32_t qv_ifn_verb_incorporate(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_incorporate_conjugation, nullptr, qv_meaning::incorporation, form, person, tense);
}
// A meaning query answers enclosure.
int32_t qv_ifn_verb_enclose(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_enclose_conjugation, nullptr, qv_meaning::enclosure, form, person, tense);
}
// A meaning query answers carrying. Hold below answers holding.
int32_t qv_ifn_verb_carry(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_carry_conjugation, nullptr, qv_meaning::carrying, form, person, tense);
}
// A meaning query answers holding.
int32_t qv_ifn_verb_hold(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_hold_conjugation, nullptr, qv_meaning::holding, form, person, tense);
}
// A meaning query answers visibility.
int32_t qv_ifn_verb_be_able_to_see(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_be_able_to_see_conjugation, nullptr, qv_meaning::visibility, form, person, tense);
}
// A meaning query answers touchability.
int32_t qv_ifn_verb_be_able_to_touch(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_be_able_to_touch_conjugation, nullptr, qv_meaning::touchability, form, person,
                        tense);
}
// A meaning query answers concealment.
int32_t qv_ifn_verb_conceal(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_conceal_conjugation, nullptr, qv_meaning::concealment, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_die(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_die_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_need(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_need_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_say(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_say_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_win(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_win_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// Answers no_meaning and adds no preposition. Its printing comes entirely from its conjugation
// routine.
int32_t qv_ifn_verb_be(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_be_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// A plain verb, answering no_meaning.
int32_t qv_ifn_verb_mean(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_mean_conjugation, nullptr, qv_meaning::no_meaning, form, person, tense);
}
// ConjugateModalVerb18 fits the four-argument conjugation type, so it runs on the non-modal path.
// It gets no following verb and answers no_meaning.
int32_t qv_ifn_verb_do(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateModalVerb18, nullptr, qv_meaning::no_meaning, form, person, tense);
}
