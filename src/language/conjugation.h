// Verb conjugation: the shared procedures behind the ConjugateVerbN and
// ConjugateModalVerbN routines, and the meanings that verbs answer with.
#pragma once

#include <cstdint>

#include "qv_names.h"
#include "runtime/process.h"

// Form codes of the conjugation and verb routines.
// The values of the grammatical tense and narrative viewpoint kinds that code names.
constexpr int32_t QV_TENSE_PRESENT = 1;
constexpr int32_t QV_TENSE_PAST = 2;
constexpr int32_t QV_VIEWPOINT_FIRST_SINGULAR = 1;
constexpr int32_t QV_VIEWPOINT_SECOND_SINGULAR = 2;

constexpr int32_t QV_FORM_INFINITIVE = 1;
constexpr int32_t QV_FORM_PAST_PARTICIPLE = 2;
constexpr int32_t QV_FORM_PRESENT_PARTICIPLE = 3;
constexpr int32_t QV_FORM_AFFIRMATIVE = -1;
constexpr int32_t QV_FORM_NEGATED = -2;
constexpr int32_t QV_FORM_MODALITY_QUERY = -3;
constexpr int32_t QV_FORM_MEANING_QUERY = -4;

// Meanings: addresses of the static relation records. A verb without a relation of
// its own answers no_meaning, the first record of property_relation_records (the
// leading-through relation's).
namespace qv_meaning {
constexpr int32_t no_meaning = qv_addr::property_relation_records;
constexpr int32_t lock_fitting = qv_addr::relation_lock_fitting;
constexpr int32_t equality = qv_addr::relation_equality;
constexpr int32_t meaning = qv_addr::relation_meaning;
constexpr int32_t possession = qv_addr::relation_possession;
constexpr int32_t universal = qv_addr::relation_universal;
constexpr int32_t provision = qv_addr::relation_provision;
constexpr int32_t containment = qv_addr::relation_containment;
constexpr int32_t support = qv_addr::relation_support;
constexpr int32_t incorporation = qv_addr::relation_incorporation;
constexpr int32_t enclosure = qv_addr::relation_enclosure;
constexpr int32_t carrying = qv_addr::relation_carrying;
constexpr int32_t holding = qv_addr::relation_holding;
constexpr int32_t wearing = qv_addr::relation_wearing;
constexpr int32_t visibility = qv_addr::relation_visibility;
constexpr int32_t touchability = qv_addr::relation_touchability;
constexpr int32_t concealment = qv_addr::relation_concealment;
}  // namespace qv_meaning

// A regular verb: its infinitive and the words that differ from the spelling rules
// (null: follow the rules).
struct qv_regular_verb {
    const char* infinitive;
    const char* third_singular;
    const char* past;
    const char* past_participle;
    const char* present_participle;
};

int32_t qv_conjugate_regular(qv_process* proc, const qv_regular_verb& verb, int32_t meaning, int32_t form,
                             int32_t person, int32_t tense);
int32_t qv_conjugate_be(qv_process* proc, int32_t meaning, int32_t form, int32_t person, int32_t tense);
int32_t qv_conjugate_do(qv_process* proc, int32_t form, int32_t person, int32_t tense);
// "be able to" followed by a fixed last word ("be", "see", "touch"); not modal.
int32_t qv_conjugate_able_to(qv_process* proc, const char* last_word, int32_t meaning, int32_t form, int32_t person,
                             int32_t tense);

// The five words of a regular verb, as the spelling rules and its exceptions give them.
struct qv_verb_words {
    char third_singular[32];
    char past[32];
    char past_participle[32];
    char present_participle[32];
};
qv_verb_words qv_regular_verb_words(const qv_regular_verb& verb);
