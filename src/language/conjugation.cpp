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

// Only the five lower-case ASCII vowels count. 'y' is taken as a consonant, which consonant_then_y
// depends on.
bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// An empty tail always matches; a tail longer than s never does.
bool ends_with(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Example: "carry" gives true ('r' before 'y'), "say" gives false ('a' before 'y'), and a
// one-letter word gives false.
bool consonant_then_y(const std::string& s) { return s.size() >= 2 && s.back() == 'y' && !is_vowel(s[s.size() - 2]); }

// The field holds 32 bytes. snprintf cuts a longer word to 31 characters and always ends it with
// NUL.
void copy_word(char (&to)[32], const std::string& from) { std::snprintf(to, sizeof to, "%s", from.c_str()); }

void say(qv_process* proc, const std::string& text) {
    // A finite form with no text for its tense arrives as an empty string and prints nothing at
    // all.
    if (!text.empty()) qv_print_C_string(proc, text.c_str());
}

// Forms 1 to 3 and the two queries, common to every class; false when the form is
// a finite one (-1 or -2) that the class must handle.
bool common_form(qv_process* proc, int32_t form, const char* inf, const char* pp, const char* pr, int32_t meaning,
                 int32_t* result) {
    // Any form other than the seven named cases prints nothing and answers 1. The modality query
    // answers 0 for every class in this file. The meaning query answers whatever meaning the
    // caller passed, so each verb routine below fixes its own meaning.
    switch (form) {
        case QV_FORM_INFINITIVE:
            qv_print_C_string(proc, inf);
            *result = 1;
            return true;
        case QV_FORM_PAST_PARTICIPLE:
            qv_print_C_string(proc, pp);
            *result = 1;
            return true;
        case QV_FORM_PRESENT_PARTICIPLE:
            qv_print_C_string(proc, pr);
            *result = 1;
            return true;
        case QV_FORM_MODALITY_QUERY: *result = 0; return true;
        case QV_FORM_MEANING_QUERY: *result = meaning; return true;
        case QV_FORM_AFFIRMATIVE:
        case QV_FORM_NEGATED: return false;
        default: *result = 1; return true;
    }
}

// The finite forms of the regular pattern; the "do" class differs only in the
// negated present and past, which have no second "do".
std::string regular_finite(const std::string& inf, const std::string& s, const std::string& p, const std::string& pp,
                           bool negated, bool third, int32_t tense, bool do_class) {
    // Tenses 1 to 5 give, in turn: the plain form, the past, "has"/"have" plus participle, "had"
    // plus participle, and "will" plus infinitive. Any other tense gives the empty string. third
    // stands for person 3 alone. Example: "take", negated, person 3, tense 1 gives "does not
    // take"; tense 3 gives "has not taken".
    switch (tense) {
        case 1:
            if (!negated) return third ? s : inf;
            // For the do class the negated present is "does not" alone, never "does not do"; tense
            // 3 still gives "has not done".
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
    // Third person singular, with rules checked in order. A final s, sh, ch, x or o takes "es"
    // ("pass" to "passes", "go" to "goes"). A consonant before y becomes "ies" ("carry" to
    // "carries"). Anything else takes "s" ("say" to "says").
    if (ends_with(i, "s") || ends_with(i, "sh") || ends_with(i, "ch") || ends_with(i, "x") || ends_with(i, "o"))
        s = i + "es";
    else if (consonant_then_y(i))
        s = i.substr(0, i.size() - 1) + "ies";
    else
        s = i + "s";
    std::string p;
    // A final e takes only "d" ("care" to "cared", "die" to "died"). A consonant before y becomes
    // "ied". Anything else takes "ed", so "say" would become "sayed" and "drop" "droped" unless
    // the verb gives its own word.
    if (ends_with(i, "e"))
        p = i + "d";
    else if (consonant_then_y(i))
        p = i.substr(0, i.size() - 1) + "ied";
    else
        p = i + "ed";
    std::string pr;
    // "ie" becomes "ying" ("die" to "dying"). A single final e is dropped ("care" to "caring"),
    // but "ee" is kept ("see" to "seeing"). Anything else takes "ing". Only the last two letters
    // are tested, so "squeeze" loses its e.
    if (ends_with(i, "ie"))
        pr = i.substr(0, i.size() - 2) + "ying";
    else if (ends_with(i, "e") && !ends_with(i, "ee"))
        pr = i.substr(0, i.size() - 1) + "ing";
    else
        pr = i + "ing";
    // Each word the verb gives replaces the rule-made one. The past participle falls back to the
    // rule-made past, not to a given past, so a verb with an irregular past gives its participle
    // too, as every entry below with a past does.
    copy_word(w.third_singular, verb.third_singular ? verb.third_singular : s);
    copy_word(w.past, verb.past ? verb.past : p);
    copy_word(w.past_participle, verb.past_participle ? verb.past_participle : p);
    copy_word(w.present_participle, verb.present_participle ? verb.present_participle : pr);
    return w;
}

// The words are rebuilt from the rules on every call. The non-finite forms and the queries return
// before any finite text is made.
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
    // The meaning query answers no_meaning, so VerbIsMeaningful gives 0 for the do class.
    if (common_form(proc, form, "do", "done", "doing", qv_meaning::no_meaning, &result)) return result;
    say(proc, regular_finite("do", "does", "did", "done", form == QV_FORM_NEGATED, person == 3, tense, true));
    return 1;
}

int32_t qv_conjugate_be(qv_process* proc, int32_t meaning, int32_t form, int32_t person, int32_t tense) {
    int32_t result = 1;
    if (common_form(proc, form, "be", "been", "being", meaning, &result)) return result;
    const bool neg = form == QV_FORM_NEGATED;
    // Persons outside 1 to 6 print nothing in tenses 1 and 2. Tenses 3 to 5 print for any person.
    // Example: person 3 in tense 1 gives "is", person 6 gives "are", and person 1 in tense 2 gives
    // "was".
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
    // Tense 5 is left out because its negated text already holds "not".
    if (neg && (tense >= 1 && tense <= 4) && !text.empty()) {
        // "not" goes after the first word: "is not", "has not been".
        const size_t space = text.find(' ');
        if (space == std::string::npos)
            text += " not";
        else
            text.insert(space, " not");
    }
    say(proc, text);
    return 1;
}

int32_t qv_conjugate_able_to(qv_process* proc, const char* last_word, int32_t meaning, int32_t form, int32_t person,
                             int32_t tense) {
    const std::string w = last_word;
    // The non-finite forms are whole phrases, so the infinitive form of "see" prints "be able to
    // see". Tenses 1 and 2 ignore the person and use "can" or "could". Example: "see", negated,
    // tense 1 gives "cannot see"; tense 5 gives "will not be able to see".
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
    // first is used only with the be person test. A row whose first and third are both null uses
    // other for every person.
    const char* first;
    const char* third;
    const char* other;
};

// Rows are indexed by tense - 1. With the be person test, in the present and past, persons 1 and 3
// have their own texts and persons 2, 4, 5 and 6 share other; any other person prints nothing.
// Without the test, person 3 takes third and every other person takes other. A null text prints
// nothing.
int32_t conjugate_contracted(qv_process* proc, const char* inf, const char* pp, const char* pr,
                             const contracted_row (&affirmative)[5], const contracted_row (&negated)[5],
                             bool be_person_test, int32_t form, int32_t person, int32_t tense) {
    int32_t result = 1;
    if (common_form(proc, form, inf, pp, pr, qv_meaning::no_meaning, &result)) return result;
    // Tenses outside 1 to 5 print nothing, which also keeps the row index inside the five-row
    // tables.
    if (tense < 1 || tense > 5) return 1;
    const contracted_row& row = (form == QV_FORM_NEGATED ? negated : affirmative)[tense - 1];
    const char* text = nullptr;
    if (row.first == nullptr && row.third == nullptr) {
        text = row.other;  // no person test in this tense
    } else if (be_person_test && (tense == QV_TENSE_PRESENT || tense == QV_TENSE_PAST)) {
        if (person == 1)
            text = row.first;
        else if (person == 3)
            text = row.third;
        else if (person >= 2 && person <= 6)
            text = row.other;
    } else {
        text = person == 3 ? row.third : row.other;
    }
    if (text != nullptr) qv_print_C_string(proc, text);
    return 1;
}

// Texts that are not contractions start with a space: a contraction is printed straight after the
// preceding word, so the others bring their own space. Example: tense 3 gives "'s been" for person
// 3 and "'ve been" for person 6.
constexpr contracted_row kReAffirmative[5] = {{"'m", "'s", "'re"},
                                              {" was", " was", " were"},
                                              {nullptr, "'s been", "'ve been"},
                                              {nullptr, nullptr, "'d been"},
                                              {nullptr, nullptr, "'ll be"}};
// Negation follows the contraction, giving "'s not" in place of "isn't".
constexpr contracted_row kReNegated[5] = {{"'m not", "'s not", "'re not"},
                                          {" wasn't", " wasn't", " weren't"},
                                          {nullptr, "'s not been", "'ve not been"},
                                          {nullptr, nullptr, "'d not been"},
                                          {nullptr, nullptr, "'ll not be"}};

// This table serves only the affirmative form. Its negated table is kNothing, whose rows are all
// null, so a negated call prints nothing.
constexpr contracted_row kArentAffirmative[5] = {{"am not", "isn't", "aren't"},
                                                 {"wasn't", "wasn't", "weren't"},
                                                 {nullptr, "hasn't been", "haven't been"},
                                                 {nullptr, nullptr, "hadn't been"},
                                                 {nullptr, nullptr, "won't be"}};
constexpr contracted_row kNothing[5] = {};

// Without the be person test the first column is never printed. Person 1 in tense 1 falls to other
// and gets "'ve"; person 3 gets "'s".
constexpr contracted_row kVeAffirmative[5] = {{nullptr, "'s", "'ve"},
                                              {nullptr, nullptr, " had"},
                                              {nullptr, "'s had", "'ve had"},
                                              {nullptr, nullptr, "'d had"},
                                              {nullptr, nullptr, "'ll have"}};
constexpr contracted_row kVeNegated[5] = {{nullptr, "'s not", "'ve not"},
                                          {nullptr, nullptr, " hadn't"},
                                          {nullptr, "'s not had", "'ve not had"},
                                          {nullptr, nullptr, "'d not had"},
                                          {nullptr, nullptr, "'ll not have"}};

// Only tenses 1 and 2 have texts; the empty rows make tenses 3 to 5 print nothing. Example:
// negated, person 3, tense 1 gives "has not".
constexpr contracted_row kAuxHaveAffirmative[5] = {{nullptr, "has", "have"}, {nullptr, nullptr, "had"}, {}, {}, {}};
constexpr contracted_row kAuxHaveNegated[5] = {
    {nullptr, "has not", "have not"}, {nullptr, nullptr, "had not"}, {}, {}, {}};

// The regular verbs, with the words that differ from the spelling rules.

}  // namespace

// The given words replace the past and the past participle. The rules still make "sees", and,
// since "see" ends in "ee", "seeing".
int32_t qv_ifn_see_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"see", nullptr, "saw", "seen", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// The meaning query answers possession. "has" is given because the s rule would make "haves". The
// present participle comes from the rules as "having".
int32_t qv_ifn_have_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"have", "has", "had", "had", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::possession, form, person, tense);
}
// Every word comes from the rules: "seems", "seemed", "seeming".
int32_t qv_ifn_seem_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"seem", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_look_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"look", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// All from the final-e rules: "cares", "cared", "caring".
int32_t qv_ifn_care_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"care", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_pick_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"pick", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_lack_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"lack", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// The rules never double a consonant, so "dropped" and "dropping" are given. The third person is
// still rule-made: "drops".
int32_t qv_ifn_drop_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"drop", nullptr, "dropped", "dropped", "dropping"};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// Past and participle are the same as the infinitive. "putting" is given, and "puts" comes from
// the rules.
int32_t qv_ifn_put_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"put", nullptr, "put", "put", "putting"};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_achieve_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"achieve", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// The meaning query answers containment; the words "contains", "contained" and "containing" are
// all rule-made.
int32_t qv_ifn_contain_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"contain", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::containment, form, person, tense);
}
int32_t qv_ifn_appreciate_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"appreciate", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// "ate" and "eaten" are given; the rules make "eats" and "eating".
int32_t qv_ifn_eat_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"eat", nullptr, "ate", "eaten", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// A final o takes "es", so the rules make "goes". "went" and "gone" are given, and "going" is
// rule-made.
int32_t qv_ifn_go_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"go", nullptr, "went", "gone", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_lead_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"lead", nullptr, "led", "led", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_arrive_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"arrive", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// "got" serves as both past and participle; "getting" is given with its doubled t.
int32_t qv_ifn_get_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"get", nullptr, "got", "got", "getting"};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_find_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"find", nullptr, "found", "found", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// A final "ch" gives "searches"; the rest are rule-made.
int32_t qv_ifn_search_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"search", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_discover_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"discover", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_lock_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"lock", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// The meaning query answers lock_fitting, while lock_conjugation answers no_meaning.
int32_t qv_ifn_unlock_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"unlock", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::lock_fitting, form, person, tense);
}
// A final "ch" gives "switches", "switched", "switching".
int32_t qv_ifn_switch_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"switch", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_open_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"open", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_close_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"close", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// The meaning query answers wearing; "wore" and "worn" are given.
int32_t qv_ifn_wear_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"wear", nullptr, "wore", "worn", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::wearing, form, person, tense);
}
// "took" and "taken" are given; the rules drop the e to make "taking".
int32_t qv_ifn_take_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"take", nullptr, "took", "taken", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_give_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"give", nullptr, "gave", "given", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_talk_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"talk", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_provoke_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"provoke", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// A final s gives "passes"; the past is "passed".
int32_t qv_ifn_pass_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"pass", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_wait_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"wait", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// A final "ch" gives "touches".
int32_t qv_ifn_touch_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"touch", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_like_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"like", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_feel_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"feel", nullptr, "felt", "felt", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_wave_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"wave", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_happen_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"happen", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_pull_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"pull", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// A final "sh" gives "pushes".
int32_t qv_ifn_push_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"push", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_turn_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"turn", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// "squeeze" ends in "ze", not "ee", so its e is dropped: "squeezing".
int32_t qv_ifn_squeeze_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"squeeze", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_smell_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"smell", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_sniff_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"sniff", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_hear_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"hear", nullptr, "heard", "heard", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_listen_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"listen", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_taste_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"taste", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_jump_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"jump", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// "rubbed" and "rubbing" are given because the rules never double the b.
int32_t qv_ifn_rub_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"rub", nullptr, "rubbed", "rubbed", "rubbing"};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// Past and participle are the same as the infinitive; "setting" is given.
int32_t qv_ifn_set_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"set", nullptr, "set", "set", "setting"};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// The meaning query answers meaning. ConjugateModalVerb2 has the same words with no_meaning.
int32_t qv_ifn_mean_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"mean", nullptr, "meant", "meant", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::meaning, form, person, tense);
}
// A consonant before y gives "implies" and "implied"; "implying" takes plain "ing".
int32_t qv_ifn_imply_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"imply", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::meaning, form, person, tense);
}
// The consonant-before-y rules give "specifies" and "specified".
int32_t qv_ifn_specify_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"specify", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_relate_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"relate", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::universal, form, person, tense);
}
int32_t qv_ifn_substitute_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"substitute", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_translate_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"translate", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_provide_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"provide", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::provision, form, person, tense);
}
// The final-e rules give "uses", "used", "using".
int32_t qv_ifn_use_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"use", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_include_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"include", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// "omitted" and "omitting" are given; "omits" is rule-made.
int32_t qv_ifn_omit_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"omit", nullptr, "omitted", "omitted", "omitting"};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_test_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"test", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// "began", "begun" and "beginning" are given.
int32_t qv_ifn_begin_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"begin", nullptr, "began", "begun", "beginning"};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_end_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"end", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_understand_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"understand", nullptr, "understood", "understood", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_release_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"release", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// A final x takes "es": "indexes".
int32_t qv_ifn_index_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"index", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_support_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"support", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::support, form, person, tense);
}
int32_t qv_ifn_incorporate_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"incorporate", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::incorporation, form, person, tense);
}
int32_t qv_ifn_enclose_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"enclose", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::enclosure, form, person, tense);
}
// The meaning query answers carrying. A consonant before y gives "carries" and "carried", then
// "carrying".
int32_t qv_ifn_carry_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"carry", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::carrying, form, person, tense);
}
// The meaning query answers holding; "held" is given.
int32_t qv_ifn_hold_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"hold", nullptr, "held", "held", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::holding, form, person, tense);
}
int32_t qv_ifn_conceal_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"conceal", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::concealment, form, person, tense);
}
// The "ie" rule is checked before the final-e rule, so the result is "dying", not "diing". The
// past is "died".
int32_t qv_ifn_die_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"die", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_need_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"need", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// 'a' before the y keeps "says" regular, but the past rule would give "sayed", so "said" is given.
int32_t qv_ifn_say_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"say", nullptr, "said", "said", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// "won" and "winning" are given.
int32_t qv_ifn_win_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    static constexpr qv_regular_verb verb{"win", nullptr, "won", "won", "winning"};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
// Twins of regular verbs that mean no relation.
int32_t qv_ifn_ConjugateModalVerb2(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // These are the same words as mean_conjugation, but the meaning query answers no_meaning, so
    // VerbIsMeaningful gives 0 for this twin.
    static constexpr qv_regular_verb verb{"mean", nullptr, "meant", "meant", nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_ConjugateModalVerb16(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // This is the twin of imply_conjugation, with meaning no_meaning.
    static constexpr qv_regular_verb verb{"imply", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}
int32_t qv_ifn_ConjugateModalVerb17(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // This is the twin of relate_conjugation, whose meaning is universal; here it is no_meaning.
    static constexpr qv_regular_verb verb{"relate", nullptr, nullptr, nullptr, nullptr};
    return qv_conjugate_regular(proc, verb, qv_meaning::no_meaning, form, person, tense);
}

int32_t qv_ifn_be_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // The meaning query answers equality.
    return qv_conjugate_be(proc, qv_meaning::equality, form, person, tense);
}

int32_t qv_ifn_ConjugateModalVerb3(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // The words of "be" with meaning no_meaning, so VerbIsMeaningful gives 0.
    return qv_conjugate_be(proc, qv_meaning::no_meaning, form, person, tense);
}

int32_t qv_ifn_ConjugateModalVerb18(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // The do class, with no_meaning.
    return qv_conjugate_do(proc, form, person, tense);
}

int32_t qv_ifn_be_able_to_be_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // "can be" and "could be" in tenses 1 and 2; "has been able to be" in tense 3.
    return qv_conjugate_able_to(proc, "be", qv_meaning::no_meaning, form, person, tense);
}

int32_t qv_ifn_be_able_to_see_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // The meaning query answers visibility.
    return qv_conjugate_able_to(proc, "see", qv_meaning::visibility, form, person, tense);
}

int32_t qv_ifn_be_able_to_touch_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // The meaning query answers touchability.
    return qv_conjugate_able_to(proc, "touch", qv_meaning::touchability, form, person, tense);
}

int32_t qv_ifn_contracted_are_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // With the be person test, tense 1 gives "'m", "'s" or "'re". The participles " been" and "
    // being" carry a leading space.
    return conjugate_contracted(proc, "'re", " been", " being", kReAffirmative, kReNegated, true, form, person, tense);
}

int32_t qv_ifn_arent_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // Tense 1 gives "am not" for person 1 and "isn't" for person 3. A negated call prints nothing.
    return conjugate_contracted(proc, "aren't", "aren'ted", "aren'ting", kArentAffirmative, kNothing, true, form,
                                person, tense);
}

int32_t qv_ifn_contracted_have_conjugation(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // The person test is off, so tense 1 gives "'s" for person 3 and "'ve" for every other person.
    return conjugate_contracted(proc, "'ve", " had", " having", kVeAffirmative, kVeNegated, false, form, person, tense);
}

int32_t qv_ifn_ConjugateModalVerb1(qv_process* proc, int32_t form, int32_t person, int32_t tense) {
    // The infinitive form prints "auxiliary-have" as it stands. Only tenses 1 and 2 print
    // anything.
    return conjugate_contracted(proc, "auxiliary-have", "had", "having", kAuxHaveAffirmative, kAuxHaveNegated, false,
                                form, person, tense);
}
