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
#define QV_VERB_ROUTINE(routine, conj, preposition, meaning)                                             \
    int32_t qv_ifn_##routine(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t) {  \
        return verb_routine(proc, qv_fn_##conj, preposition, meaning, form, person, tense);             \
    }

#define QV_MODAL_VERB_ROUTINE(routine, conj)                                                                  \
    int32_t qv_ifn_##routine(qv_process* proc, int32_t form, int32_t person, int32_t tense, int32_t following) { \
        return modal_verb_routine(proc, qv_fn_##conj, form, person, tense, following);                        \
    }

// The library's verbs and the modal verbs.
QV_VERB_ROUTINE(call_U138, ConjugateVerb4, nullptr, qv_meaning::possession)
QV_MODAL_VERB_ROUTINE(call_U139, ConjugateVerb8)
QV_VERB_ROUTINE(call_U140, ConjugateVerb61, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U141, ConjugateVerb62, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U142, ConjugateVerb63, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U143, ConjugateVerb64, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U144, ConjugateVerb65, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U145, ConjugateVerb65, " for", qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U146, ConjugateVerb66, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U147, ConjugateVerb66, " into", qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U148, ConjugateVerb66, " as", qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U149, ConjugateVerb67, nullptr, qv_meaning::provision)
QV_VERB_ROUTINE(call_U150, ConjugateVerb68, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U151, ConjugateVerb69, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U153, ConjugateVerb70, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U155, ConjugateVerb71, nullptr, qv_meaning::no_meaning)
QV_MODAL_VERB_ROUTINE(call_U209, ConjugateVerb10)
QV_MODAL_VERB_ROUTINE(call_U210, ConjugateVerb19)
QV_MODAL_VERB_ROUTINE(call_U211, ConjugateVerb72)
QV_MODAL_VERB_ROUTINE(call_U212, ConjugateVerb73)
QV_MODAL_VERB_ROUTINE(call_U213, ConjugateVerb74)
QV_MODAL_VERB_ROUTINE(call_U214, ConjugateVerb75)

// The story's verbs.
QV_VERB_ROUTINE(call_U1854, ConjugateVerb3, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1855, ConjugateVerb6, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1856, ConjugateVerb9, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1857, ConjugateVerb11, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1858, ConjugateVerb12, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1859, ConjugateVerb13, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1860, ConjugateVerb14, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1861, ConjugateVerb16, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1862, ConjugateVerb17, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1863, ConjugateVerb18, nullptr, qv_meaning::containment)
QV_VERB_ROUTINE(call_U1864, ConjugateVerb20, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1865, ConjugateVerb21, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1866, ConjugateVerb22, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1867, ConjugateVerb23, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1868, ConjugateVerb24, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1869, ConjugateVerb25, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1870, ConjugateVerb26, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1871, ConjugateVerb27, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1872, ConjugateVerb28, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1873, ConjugateVerb30, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1874, ConjugateVerb31, nullptr, qv_meaning::lock_fitting)
QV_VERB_ROUTINE(call_U1875, ConjugateVerb32, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1876, ConjugateVerb33, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1877, ConjugateVerb34, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1878, ConjugateVerb35, nullptr, qv_meaning::wearing)
QV_VERB_ROUTINE(call_U1879, ConjugateVerb36, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1880, ConjugateVerb37, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1881, ConjugateVerb38, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1882, ConjugateVerb39, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1883, ConjugateVerb40, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1884, ConjugateVerb41, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1885, ConjugateVerb42, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1886, ConjugateVerb43, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1887, ConjugateVerb44, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1888, ConjugateVerb45, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1889, ConjugateVerb46, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1890, ConjugateVerb47, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1891, ConjugateVerb48, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1892, ConjugateVerb49, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1893, ConjugateVerb50, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1894, ConjugateVerb51, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1895, ConjugateVerb52, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1896, ConjugateVerb53, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1897, ConjugateVerb54, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1898, ConjugateVerb55, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1899, ConjugateVerb56, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1900, ConjugateVerb57, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1901, ConjugateVerb58, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1902, ConjugateVerb84, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1903, ConjugateVerb84, " when", qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1904, ConjugateVerb85, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1905, ConjugateVerb85, " when", qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1907, ConjugateVerb86, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1909, ConjugateVerb87, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1910, ConjugateVerb87, " along with", qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1911, ConjugateVerb88, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1912, ConjugateVerb88, " map with", qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1913, ConjugateVerb89, nullptr, qv_meaning::support)
QV_VERB_ROUTINE(call_U1914, ConjugateVerb90, nullptr, qv_meaning::incorporation)
QV_VERB_ROUTINE(call_U1915, ConjugateVerb91, nullptr, qv_meaning::enclosure)
QV_VERB_ROUTINE(call_U1916, ConjugateVerb92, nullptr, qv_meaning::carrying)
QV_VERB_ROUTINE(call_U1917, ConjugateVerb93, nullptr, qv_meaning::holding)
QV_VERB_ROUTINE(call_U1918, ConjugateVerb94, nullptr, qv_meaning::visibility)
QV_VERB_ROUTINE(call_U1919, ConjugateVerb95, nullptr, qv_meaning::touchability)
QV_VERB_ROUTINE(call_U1920, ConjugateVerb96, nullptr, qv_meaning::concealment)
QV_VERB_ROUTINE(call_U1921, ConjugateVerb97, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1922, ConjugateVerb98, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1923, ConjugateVerb99, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U1924, ConjugateVerb100, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U2994, ConjugateVerb1, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U2995, ConjugateVerb59, nullptr, qv_meaning::no_meaning)
QV_VERB_ROUTINE(call_U2996, ConjugateModalVerb18, nullptr, qv_meaning::no_meaning)
