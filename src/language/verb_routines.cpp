// Verb routines: the values of the kind verb. Each conjugates its verb through its
// conjugation routine, may add a fixed preposition, and answers the modality and
// meaning queries.
#include "io/print.h"
#include "language/conjugation.h"
#include "qv_routines.h"

namespace {

using conjugation = int32_t (*)(qv_process*, int32_t, int32_t, int32_t);
using modal_conjugation = int32_t (*)(qv_process*, int32_t, int32_t, int32_t, int32_t);

int32_t finish_verb(qv_process* proc, int32_t answer, const char* preposition, int32_t meaning, int32_t form) {
    if (form == QV_FORM_MODALITY_QUERY) return answer;
    if (form == QV_FORM_MEANING_QUERY) return meaning;
    if (preposition != nullptr) qv_print_C_string(proc, preposition);
    return 1;
}

int32_t verb_routine(qv_process* proc, conjugation conj, const char* preposition, int32_t meaning, int32_t form,
                     int32_t person, int32_t tense) {
    return finish_verb(proc, conj(proc, form, person, tense), preposition, meaning, form);
}

int32_t modal_verb_routine(qv_process* proc, modal_conjugation conj, int32_t form, int32_t person, int32_t tense,
                           int32_t following) {
    return finish_verb(proc, conj(proc, form, person, tense, following), nullptr, qv_meaning::no_meaning, form);
}

}  // namespace

// The following verb is handed on to the conjugation routine, which only a modal
// one reads.

// The library's verbs and the modal verbs.
int32_t qv_ifn_verb_have(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb4, nullptr, qv_meaning::possession, form, person, tense);
}
int32_t qv_ifn_verb_be_able_to(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb8, form, person, tense, following);
}
int32_t qv_ifn_verb_imply(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb61, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_be_able_to_be(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb62, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_specify(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb63, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_relate(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb64, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_substitute(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb65, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_substitute_for(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb65, " for", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_translate(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb66, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_translate_into(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb66, " into", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_translate_as(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb66, " as", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_provide(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb67, nullptr, qv_meaning::provision, form, person, tense);
}
int32_t qv_ifn_verb_use(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb68, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_include(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb69, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_omit(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb70, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_test(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb71, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_would(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb10, form, person, tense, following);
}
int32_t qv_ifn_verb_might(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb19, form, person, tense, following);
}
int32_t qv_ifn_verb_could(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb72, form, person, tense, following);
}
int32_t qv_ifn_verb_may(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb73, form, person, tense, following);
}
int32_t qv_ifn_verb_must(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb74, form, person, tense, following);
}
int32_t qv_ifn_verb_should(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb75, form, person, tense, following);
}

// The story's verbs.
int32_t qv_ifn_verb_see(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb3, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_seem(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb6, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_look(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb9, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_care(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb11, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_pick(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb12, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_lack(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb13, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_drop(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb14, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_put(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb16, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_achieve(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb17, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_contain(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb18, nullptr, qv_meaning::containment, form, person, tense);
}
int32_t qv_ifn_verb_appreciate(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb20, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_eat(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb21, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_go(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb22, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_lead(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb23, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_arrive(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb24, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_get(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb25, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_find(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb26, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_search(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb27, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_discover(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb28, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_lock(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb30, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_unlock(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb31, nullptr, qv_meaning::lock_fitting, form, person, tense);
}
int32_t qv_ifn_verb_switch(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb32, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_open(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb33, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_close(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb34, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_wear(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb35, nullptr, qv_meaning::wearing, form, person, tense);
}
int32_t qv_ifn_verb_take(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb36, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_give(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb37, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_talk(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb38, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_provoke(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb39, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_pass(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb40, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_wait(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb41, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_touch(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb42, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_like(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb43, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_feel(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb44, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_wave(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb45, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_happen(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb46, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_pull(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb47, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_push(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb48, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_turn(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb49, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_squeeze(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb50, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_smell(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb51, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_sniff(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb52, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_hear(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb53, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_listen(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb54, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_taste(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb55, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_jump(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb56, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_rub(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb57, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_set(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb58, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_begin(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb84, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_begin_when(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb84, " when", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_end(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb85, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_end_when(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb85, " when", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_understand(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb86, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_release(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb87, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_release_along_with(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb87, " along with", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_index(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb88, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_index_map_with(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb88, " map with", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_support(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb89, nullptr, qv_meaning::support, form, person, tense);
}
int32_t qv_ifn_verb_incorporate(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb90, nullptr, qv_meaning::incorporation, form, person, tense);
}
int32_t qv_ifn_verb_enclose(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb91, nullptr, qv_meaning::enclosure, form, person, tense);
}
int32_t qv_ifn_verb_carry(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb92, nullptr, qv_meaning::carrying, form, person, tense);
}
int32_t qv_ifn_verb_hold(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb93, nullptr, qv_meaning::holding, form, person, tense);
}
int32_t qv_ifn_verb_be_able_to_see(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb94, nullptr, qv_meaning::visibility, form, person, tense);
}
int32_t qv_ifn_verb_be_able_to_touch(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb95, nullptr, qv_meaning::touchability, form, person, tense);
}
int32_t qv_ifn_verb_conceal(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb96, nullptr, qv_meaning::concealment, form, person, tense);
}
int32_t qv_ifn_verb_die(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb97, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_need(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb98, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_say(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb99, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_win(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb100, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_be(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb1, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_mean(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb59, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_verb_do(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateModalVerb18, nullptr, qv_meaning::no_meaning, form, person, tense);
}
