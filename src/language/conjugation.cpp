// Conjugation of the verbs that are not modal: the regular verbs, "be", "do", the
// contractions "'re", "aren't" and "'ve", "be able to ..." and "auxiliary-have".
// Every routine prints at most one text per call and never a line break.
#include "language/conjugation.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "io/print.h"
#include "qv_routines.h"

namespace {

bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

bool ends_with(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool consonant_then_y(const std::string& s) {
    return s.size() >= 2 && s.back() == 'y' && !is_vowel(s[s.size() - 2]);
}

void copy_word(char (&to)[32], const std::string& from) { std::snprintf(to, sizeof to, "%s", from.c_str()); }

void say(qv_process* proc, const std::string& text) {
    if (!text.empty()) qv_print_C_string(proc, text.c_str());
}

// Forms 1 to 3 and the two queries, common to every class; false when the form is
// a finite one (-1 or -2) that the class must handle.
bool common_form(qv_process* proc, int32_t form, const char* inf, const char* pp, const char* pr, int32_t meaning,
                 int32_t* result) {
    switch (form) {
        case QV_FORM_INFINITIVE: qv_print_C_string(proc, inf); *result = 1; return true;
        case QV_FORM_PAST_PARTICIPLE: qv_print_C_string(proc, pp); *result = 1; return true;
        case QV_FORM_PRESENT_PARTICIPLE: qv_print_C_string(proc, pr); *result = 1; return true;
        case QV_FORM_MODALITY_QUERY: *result = 0; return true;
        case QV_FORM_MEANING_QUERY: *result = meaning; return true;
        case QV_FORM_AFFIRMATIVE:
        case QV_FORM_NEGATED: return false;
        default: *result = 1; return true;
    }
}

// The finite forms of the regular pattern; the "do" class differs only in the
// negated present and past, which have no second "do".
std::string regular_finite(const std::string& inf, const std::string& s, const std::string& p,
                           const std::string& pp, bool negated, bool third, int32_t tense, bool do_class) {
    switch (tense) {
        case 1:
            if (!negated) return third ? s : inf;
            return std::string(third ? "does not" : "do not") + (do_class ? "" : " " + inf);
        case 2:
            if (!negated) return p;
            return std::string("did not") + (do_class ? "" : " " + inf);
        case 3: return std::string(third ? "has " : "have ") + (negated ? "not " : "") + pp;
        case 4: return std::string("had ") + (negated ? "not " : "") + pp;
        case 5: return std::string("will ") + (negated ? "not " : "") + inf;
        default: return "";
    }
}

}  // namespace

qv_verb_words qv_regular_verb_words(const qv_regular_verb& verb) {
    const std::string i = verb.infinitive;
    qv_verb_words w{};
    std::string s;
    if (ends_with(i, "s") || ends_with(i, "sh") || ends_with(i, "ch") || ends_with(i, "x") || ends_with(i, "o"))
        s = i + "es";
    else if (consonant_then_y(i))
        s = i.substr(0, i.size() - 1) + "ies";
    else
        s = i + "s";
    std::string p;
    if (ends_with(i, "e")) p = i + "d";
    else if (consonant_then_y(i)) p = i.substr(0, i.size() - 1) + "ied";
    else p = i + "ed";
    std::string pr;
    if (ends_with(i, "ie")) pr = i.substr(0, i.size() - 2) + "ying";
    else if (ends_with(i, "e") && !ends_with(i, "ee")) pr = i.substr(0, i.size() - 1) + "ing";
    else pr = i + "ing";
    copy_word(w.third_singular, verb.third_singular ? verb.third_singular : s);
    copy_word(w.past, verb.past ? verb.past : p);
    copy_word(w.past_participle, verb.past_participle ? verb.past_participle : p);
    copy_word(w.present_participle, verb.present_participle ? verb.present_participle : pr);
    return w;
}

int32_t qv_conjugate_regular(qv_process* proc, const qv_regular_verb& verb, int32_t meaning, int32_t form,
                             int32_t person, int32_t tense) {
    const qv_verb_words w = qv_regular_verb_words(verb);
    int32_t result = 1;
    if (common_form(proc, form, verb.infinitive, w.past_participle, w.present_participle, meaning, &result))
        return result;
    say(proc, regular_finite(verb.infinitive, w.third_singular, w.past, w.past_participle, form == QV_FORM_NEGATED,
                             person == 3, tense, false));
    return 1;
}

int32_t qv_conjugate_do(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    int32_t result = 1;
    if (common_form(proc, form, "do", "done", "doing", qv_meaning::no_meaning, &result)) return result;
    say(proc, regular_finite("do", "does", "did", "done", form == QV_FORM_NEGATED, person == 3, tense, true));
    return 1;
}

int32_t qv_conjugate_be(qv_process* proc, int32_t meaning, int32_t form, int32_t person, int32_t tense) {
    int32_t result = 1;
    if (common_form(proc, form, "be", "been", "being", meaning, &result)) return result;
    const bool neg = form == QV_FORM_NEGATED;
    const bool known = person >= 1 && person <= 6;
    std::string text;
    switch (tense) {
        case 1:
            if (known) text = person == 1 ? "am" : person == 3 ? "is" : "are";
            break;
        case 2:
            if (known) text = (person == 1 || person == 3) ? "was" : "were";
            break;
        case 3: text = person == 3 ? "has been" : "have been"; break;
        case 4: text = "had been"; break;
        case 5: text = neg ? "will not be" : "will be"; break;
        default: break;
    }
    if (neg && (tense >= 1 && tense <= 4) && !text.empty()) {
        // "not" goes after the first word: "is not", "has not been".
        const size_t space = text.find(' ');
        if (space == std::string::npos) text += " not";
        else text.insert(space, " not");
    }
    say(proc, text);
    return 1;
}

int32_t qv_conjugate_able_to(qv_process* proc, const char* last_word, int32_t meaning, int32_t form,
                             int32_t person, int32_t tense) {
    const std::string w = last_word;
    const std::string inf = "be able to " + w, pp = "been able to " + w, pr = "being able to " + w;
    int32_t result = 1;
    if (common_form(proc, form, inf.c_str(), pp.c_str(), pr.c_str(), meaning, &result)) return result;
    const bool neg = form == QV_FORM_NEGATED;
    std::string text;
    switch (tense) {
        case 1: text = (neg ? "cannot " : "can ") + w; break;
        case 2: text = (neg ? "could not " : "could ") + w; break;
        case 3: text = std::string(person == 3 ? "has " : "have ") + (neg ? "not " : "") + pp; break;
        case 4: text = std::string("had ") + (neg ? "not " : "") + pp; break;
        case 5: text = std::string("will ") + (neg ? "not " : "") + inf; break;
        default: break;
    }
    say(proc, text);
    return 1;
}

namespace {

// The contracted classes: a text per tense for person 1, person 3 and the others
// (the "be" person tests), affirmative and negated.
struct contracted_row {
    const char* first;
    const char* third;
    const char* other;
};

int32_t conjugate_contracted(qv_process* proc, const char* inf, const char* pp, const char* pr,
                             const contracted_row (&affirmative)[5], const contracted_row (&negated)[5],
                             bool be_person_test, int32_t form, int32_t person, int32_t tense) {
    int32_t result = 1;
    if (common_form(proc, form, inf, pp, pr, qv_meaning::no_meaning, &result)) return result;
    if (tense < 1 || tense > 5) return 1;
    const contracted_row& row = (form == QV_FORM_NEGATED ? negated : affirmative)[tense - 1];
    const char* text = nullptr;
    if (row.first == nullptr && row.third == nullptr) {
        text = row.other;  // no person test in this tense
    } else if (be_person_test && (tense == 1 || tense == 2)) {
        if (person == 1) text = row.first;
        else if (person == 3) text = row.third;
        else if (person >= 2 && person <= 6) text = row.other;
    } else {
        text = person == 3 ? row.third : row.other;
    }
    if (text != nullptr) qv_print_C_string(proc, text);
    return 1;
}

constexpr contracted_row kReAffirmative[5] = {
    {"'m", "'s", "'re"}, {" was", " was", " were"}, {nullptr, "'s been", "'ve been"},
    {nullptr, nullptr, "'d been"}, {nullptr, nullptr, "'ll be"}};
constexpr contracted_row kReNegated[5] = {
    {"'m not", "'s not", "'re not"}, {" wasn't", " wasn't", " weren't"}, {nullptr, "'s not been", "'ve not been"},
    {nullptr, nullptr, "'d not been"}, {nullptr, nullptr, "'ll not be"}};

constexpr contracted_row kArentAffirmative[5] = {
    {"am not", "isn't", "aren't"}, {"wasn't", "wasn't", "weren't"}, {nullptr, "hasn't been", "haven't been"},
    {nullptr, nullptr, "hadn't been"}, {nullptr, nullptr, "won't be"}};
constexpr contracted_row kNothing[5] = {};

constexpr contracted_row kVeAffirmative[5] = {
    {nullptr, "'s", "'ve"}, {nullptr, nullptr, " had"}, {nullptr, "'s had", "'ve had"},
    {nullptr, nullptr, "'d had"}, {nullptr, nullptr, "'ll have"}};
constexpr contracted_row kVeNegated[5] = {
    {nullptr, "'s not", "'ve not"}, {nullptr, nullptr, " hadn't"}, {nullptr, "'s not had", "'ve not had"},
    {nullptr, nullptr, "'d not had"}, {nullptr, nullptr, "'ll not have"}};

constexpr contracted_row kAuxHaveAffirmative[5] = {{nullptr, "has", "have"}, {nullptr, nullptr, "had"}, {}, {}, {}};
constexpr contracted_row kAuxHaveNegated[5] = {
    {nullptr, "has not", "have not"}, {nullptr, nullptr, "had not"}, {}, {}, {}};

// The regular verbs, with the words that differ from the spelling rules.
#define QV_REGULAR_VERB(routine, meaning, inf, s, p, pp, pr)                                       \
    int32_t qv_ifn_##routine(qv_process* proc, int32_t form, int32_t person, int32_t tense) {    \
        static constexpr qv_regular_verb verb{inf, s, p, pp, pr};                                  \
        return qv_conjugate_regular(proc, verb, meaning, form, person, tense);                     \
    }

}  // namespace

QV_REGULAR_VERB(ConjugateVerb3, qv_meaning::no_meaning, "see", nullptr, "saw", "seen", nullptr)
QV_REGULAR_VERB(ConjugateVerb4, qv_meaning::possession, "have", "has", "had", "had", nullptr)
QV_REGULAR_VERB(ConjugateVerb6, qv_meaning::no_meaning, "seem", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb9, qv_meaning::no_meaning, "look", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb11, qv_meaning::no_meaning, "care", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb12, qv_meaning::no_meaning, "pick", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb13, qv_meaning::no_meaning, "lack", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb14, qv_meaning::no_meaning, "drop", nullptr, "dropped", "dropped", "dropping")
QV_REGULAR_VERB(ConjugateVerb16, qv_meaning::no_meaning, "put", nullptr, "put", "put", "putting")
QV_REGULAR_VERB(ConjugateVerb17, qv_meaning::no_meaning, "achieve", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb18, qv_meaning::containment, "contain", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb20, qv_meaning::no_meaning, "appreciate", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb21, qv_meaning::no_meaning, "eat", nullptr, "ate", "eaten", nullptr)
QV_REGULAR_VERB(ConjugateVerb22, qv_meaning::no_meaning, "go", nullptr, "went", "gone", nullptr)
QV_REGULAR_VERB(ConjugateVerb23, qv_meaning::no_meaning, "lead", nullptr, "led", "led", nullptr)
QV_REGULAR_VERB(ConjugateVerb24, qv_meaning::no_meaning, "arrive", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb25, qv_meaning::no_meaning, "get", nullptr, "got", "got", "getting")
QV_REGULAR_VERB(ConjugateVerb26, qv_meaning::no_meaning, "find", nullptr, "found", "found", nullptr)
QV_REGULAR_VERB(ConjugateVerb27, qv_meaning::no_meaning, "search", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb28, qv_meaning::no_meaning, "discover", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb30, qv_meaning::no_meaning, "lock", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb31, qv_meaning::lock_fitting, "unlock", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb32, qv_meaning::no_meaning, "switch", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb33, qv_meaning::no_meaning, "open", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb34, qv_meaning::no_meaning, "close", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb35, qv_meaning::wearing, "wear", nullptr, "wore", "worn", nullptr)
QV_REGULAR_VERB(ConjugateVerb36, qv_meaning::no_meaning, "take", nullptr, "took", "taken", nullptr)
QV_REGULAR_VERB(ConjugateVerb37, qv_meaning::no_meaning, "give", nullptr, "gave", "given", nullptr)
QV_REGULAR_VERB(ConjugateVerb38, qv_meaning::no_meaning, "talk", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb39, qv_meaning::no_meaning, "provoke", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb40, qv_meaning::no_meaning, "pass", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb41, qv_meaning::no_meaning, "wait", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb42, qv_meaning::no_meaning, "touch", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb43, qv_meaning::no_meaning, "like", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb44, qv_meaning::no_meaning, "feel", nullptr, "felt", "felt", nullptr)
QV_REGULAR_VERB(ConjugateVerb45, qv_meaning::no_meaning, "wave", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb46, qv_meaning::no_meaning, "happen", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb47, qv_meaning::no_meaning, "pull", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb48, qv_meaning::no_meaning, "push", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb49, qv_meaning::no_meaning, "turn", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb50, qv_meaning::no_meaning, "squeeze", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb51, qv_meaning::no_meaning, "smell", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb52, qv_meaning::no_meaning, "sniff", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb53, qv_meaning::no_meaning, "hear", nullptr, "heard", "heard", nullptr)
QV_REGULAR_VERB(ConjugateVerb54, qv_meaning::no_meaning, "listen", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb55, qv_meaning::no_meaning, "taste", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb56, qv_meaning::no_meaning, "jump", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb57, qv_meaning::no_meaning, "rub", nullptr, "rubbed", "rubbed", "rubbing")
QV_REGULAR_VERB(ConjugateVerb58, qv_meaning::no_meaning, "set", nullptr, "set", "set", "setting")
QV_REGULAR_VERB(ConjugateVerb59, qv_meaning::meaning, "mean", nullptr, "meant", "meant", nullptr)
QV_REGULAR_VERB(ConjugateVerb61, qv_meaning::meaning, "imply", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb63, qv_meaning::no_meaning, "specify", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb64, qv_meaning::universal, "relate", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb65, qv_meaning::no_meaning, "substitute", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb66, qv_meaning::no_meaning, "translate", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb67, qv_meaning::provision, "provide", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb68, qv_meaning::no_meaning, "use", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb69, qv_meaning::no_meaning, "include", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb70, qv_meaning::no_meaning, "omit", nullptr, "omitted", "omitted", "omitting")
QV_REGULAR_VERB(ConjugateVerb71, qv_meaning::no_meaning, "test", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb84, qv_meaning::no_meaning, "begin", nullptr, "began", "begun", "beginning")
QV_REGULAR_VERB(ConjugateVerb85, qv_meaning::no_meaning, "end", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb86, qv_meaning::no_meaning, "understand", nullptr, "understood", "understood", nullptr)
QV_REGULAR_VERB(ConjugateVerb87, qv_meaning::no_meaning, "release", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb88, qv_meaning::no_meaning, "index", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb89, qv_meaning::support, "support", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb90, qv_meaning::incorporation, "incorporate", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb91, qv_meaning::enclosure, "enclose", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb92, qv_meaning::carrying, "carry", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb93, qv_meaning::holding, "hold", nullptr, "held", "held", nullptr)
QV_REGULAR_VERB(ConjugateVerb96, qv_meaning::concealment, "conceal", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb97, qv_meaning::no_meaning, "die", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb98, qv_meaning::no_meaning, "need", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateVerb99, qv_meaning::no_meaning, "say", nullptr, "said", "said", nullptr)
QV_REGULAR_VERB(ConjugateVerb100, qv_meaning::no_meaning, "win", nullptr, "won", "won", "winning")
// Twins of regular verbs that mean no relation.
QV_REGULAR_VERB(ConjugateModalVerb2, qv_meaning::no_meaning, "mean", nullptr, "meant", "meant", nullptr)
QV_REGULAR_VERB(ConjugateModalVerb16, qv_meaning::no_meaning, "imply", nullptr, nullptr, nullptr, nullptr)
QV_REGULAR_VERB(ConjugateModalVerb17, qv_meaning::no_meaning, "relate", nullptr, nullptr, nullptr, nullptr)

int32_t qv_ifn_ConjugateVerb1(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    return qv_conjugate_be(proc, qv_meaning::equality, form, person, tense);
}

int32_t qv_ifn_ConjugateModalVerb3(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    return qv_conjugate_be(proc, qv_meaning::no_meaning, form, person, tense);
}

int32_t qv_ifn_ConjugateModalVerb18(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    return qv_conjugate_do(proc, form, person, tense);
}

int32_t qv_ifn_ConjugateVerb62(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    return qv_conjugate_able_to(proc, "be", qv_meaning::no_meaning, form, person, tense);
}

int32_t qv_ifn_ConjugateVerb94(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    return qv_conjugate_able_to(proc, "see", qv_meaning::visibility, form, person, tense);
}

int32_t qv_ifn_ConjugateVerb95(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    return qv_conjugate_able_to(proc, "touch", qv_meaning::touchability, form, person, tense);
}

int32_t qv_ifn_ConjugateVerb7(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    return conjugate_contracted(proc, "'re", " been", " being", kReAffirmative, kReNegated, true, form, person,
                                tense);
}

int32_t qv_ifn_ConjugateVerb5(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    return conjugate_contracted(proc, "aren't", "aren'ted", "aren'ting", kArentAffirmative, kNothing, true, form,
                                person, tense);
}

int32_t qv_ifn_ConjugateVerb76(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    return conjugate_contracted(proc, "'ve", " had", " having", kVeAffirmative, kVeNegated, false, form, person,
                                tense);
}

int32_t qv_ifn_ConjugateModalVerb1(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    return conjugate_contracted(proc, "auxiliary-have", "had", "having", kAuxHaveAffirmative, kAuxHaveNegated,
                                false, form, person, tense);
}
