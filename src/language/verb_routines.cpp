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
int32_t qv_ifn_call_U138(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb4, nullptr, qv_meaning::possession, form, person, tense);
}
int32_t qv_ifn_call_U139(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb8, form, person, tense, following);
}
int32_t qv_ifn_call_U140(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb61, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U141(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb62, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U142(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb63, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U143(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb64, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U144(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb65, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U145(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb65, " for", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U146(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb66, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U147(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb66, " into", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U148(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb66, " as", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U149(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb67, nullptr, qv_meaning::provision, form, person, tense);
}
int32_t qv_ifn_call_U150(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb68, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U151(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb69, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U153(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb70, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U155(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb71, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U209(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb10, form, person, tense, following);
}
int32_t qv_ifn_call_U210(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb19, form, person, tense, following);
}
int32_t qv_ifn_call_U211(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb72, form, person, tense, following);
}
int32_t qv_ifn_call_U212(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb73, form, person, tense, following);
}
int32_t qv_ifn_call_U213(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb74, form, person, tense, following);
}
int32_t qv_ifn_call_U214(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) {
    return modal_verb_routine(proc, qv_fn_ConjugateVerb75, form, person, tense, following);
}

// The story's verbs.
int32_t qv_ifn_call_U1854(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb3, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1855(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb6, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1856(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb9, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1857(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb11, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1858(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb12, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1859(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb13, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1860(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb14, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1861(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb16, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1862(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb17, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1863(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb18, nullptr, qv_meaning::containment, form, person, tense);
}
int32_t qv_ifn_call_U1864(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb20, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1865(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb21, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1866(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb22, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1867(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb23, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1868(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb24, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1869(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb25, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1870(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb26, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1871(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb27, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1872(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb28, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1873(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb30, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1874(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb31, nullptr, qv_meaning::lock_fitting, form, person, tense);
}
int32_t qv_ifn_call_U1875(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb32, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1876(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb33, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1877(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb34, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1878(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb35, nullptr, qv_meaning::wearing, form, person, tense);
}
int32_t qv_ifn_call_U1879(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb36, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1880(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb37, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1881(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb38, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1882(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb39, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1883(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb40, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1884(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb41, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1885(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb42, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1886(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb43, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1887(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb44, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1888(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb45, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1889(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb46, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1890(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb47, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1891(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb48, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1892(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb49, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1893(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb50, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1894(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb51, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1895(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb52, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1896(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb53, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1897(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb54, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1898(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb55, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1899(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb56, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1900(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb57, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1901(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb58, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1902(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb84, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1903(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb84, " when", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1904(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb85, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1905(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb85, " when", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1907(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb86, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1909(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb87, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1910(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb87, " along with", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1911(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb88, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1912(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb88, " map with", qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1913(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb89, nullptr, qv_meaning::support, form, person, tense);
}
int32_t qv_ifn_call_U1914(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb90, nullptr, qv_meaning::incorporation, form, person, tense);
}
int32_t qv_ifn_call_U1915(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb91, nullptr, qv_meaning::enclosure, form, person, tense);
}
int32_t qv_ifn_call_U1916(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb92, nullptr, qv_meaning::carrying, form, person, tense);
}
int32_t qv_ifn_call_U1917(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb93, nullptr, qv_meaning::holding, form, person, tense);
}
int32_t qv_ifn_call_U1918(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb94, nullptr, qv_meaning::visibility, form, person, tense);
}
int32_t qv_ifn_call_U1919(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb95, nullptr, qv_meaning::touchability, form, person, tense);
}
int32_t qv_ifn_call_U1920(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb96, nullptr, qv_meaning::concealment, form, person, tense);
}
int32_t qv_ifn_call_U1921(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb97, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1922(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb98, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1923(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb99, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U1924(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb100, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U2994(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb1, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U2995(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateVerb59, nullptr, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_call_U2996(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {
    return verb_routine(proc, qv_fn_ConjugateModalVerb18, nullptr, qv_meaning::no_meaning, form, person, tense);
}
