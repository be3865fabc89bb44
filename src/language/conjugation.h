// Verb conjugation: the shared procedures behind the ConjugateVerbN and
// ConjugateModalVerbN routines, and the meanings that verbs answer with.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// Form codes of the conjugation and verb routines.
constexpr int32_t QV_FORM_INFINITIVE = 1;
constexpr int32_t QV_FORM_PAST_PARTICIPLE = 2;
constexpr int32_t QV_FORM_PRESENT_PARTICIPLE = 3;
constexpr int32_t QV_FORM_AFFIRMATIVE = -1;
constexpr int32_t QV_FORM_NEGATED = -2;
constexpr int32_t QV_FORM_MODALITY_QUERY = -3;
constexpr int32_t QV_FORM_MEANING_QUERY = -4;

// Meanings: addresses of the static relation records. no_meaning stands for a verb
// without a relation of its own.
namespace qv_meaning {
constexpr int32_t no_meaning = 20332;
constexpr int32_t lock_fitting = 20380;
constexpr int32_t equality = 42872;
constexpr int32_t meaning = 42920;
constexpr int32_t possession = 42968;
constexpr int32_t universal = 43016;
constexpr int32_t provision = 43064;
constexpr int32_t containment = 43112;
constexpr int32_t support = 43160;
constexpr int32_t incorporation = 43208;
constexpr int32_t enclosure = 43256;
constexpr int32_t carrying = 43304;
constexpr int32_t holding = 43352;
constexpr int32_t wearing = 43400;
constexpr int32_t visibility = 43448;
constexpr int32_t touchability = 43496;
constexpr int32_t concealment = 43544;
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
int32_t qv_conjugate_able_to(qv_process* proc, const char* last_word, int32_t meaning, int32_t form,
                             int32_t person, int32_t tense);

// The five words of a regular verb, as the spelling rules and its exceptions give them.
struct qv_verb_words {
    char third_singular[32];
    char past[32];
    char past_participle[32];
    char present_participle[32];
};
qv_verb_words qv_regular_verb_words(const qv_regular_verb& verb);
