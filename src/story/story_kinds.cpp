// The story's kinds of value (posture, concealment, person condition, climate and
// angle): successors and predecessors that wrap around, random values, and the
// words by which the player names a climate.
#include "qv_names.h"
#include <initializer_list>

#include "parser/parser_support.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "story/story_objects.h"
#include "values/kinds.h"

using namespace qv_parse;

namespace {

// Numbers of values of the story's kinds.
constexpr int32_t kPostures = 2;
constexpr int32_t kConcealments = 2;
constexpr int32_t kPersonConditions = 3;
constexpr int32_t kAngles = 3;

bool next_word_is(qv_process* proc, const char* word) { return qv_fn_NextWordStopped(proc) == dict_word(proc, word); }

// One word of the list, each tried from word `start`.
bool one_of(qv_process* proc, int32_t start, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        set_cursor(proc, start);
        if (next_word_is(proc, word)) return true;
    }
    return false;
}

// Two words in a row from word `start`; the second is read only when the first matched.
bool pair(qv_process* proc, int32_t start, const char* first, const char* second) {
    set_cursor(proc, start);
    return next_word_is(proc, first) && next_word_is(proc, second);
}

}  // namespace

// posture
int32_t qv_ifn_posture_increment(qv_process* proc, int32_t v) { return qv_enum_increment(proc, v, kPostures); }
int32_t qv_ifn_posture_decrement(qv_process* proc, int32_t v) { return qv_enum_decrement(proc, v, kPostures); }
int32_t qv_ifn_posture_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, kPostures);
}

// concealment
int32_t qv_ifn_concealment_increment(qv_process* proc, int32_t v) { return qv_enum_increment(proc, v, kConcealments); }
int32_t qv_ifn_concealment_decrement(qv_process* proc, int32_t v) { return qv_enum_decrement(proc, v, kConcealments); }
int32_t qv_ifn_concealment_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, kConcealments);
}

// person condition
int32_t qv_ifn_person_condition_increment(qv_process* proc, int32_t v) {
    return qv_enum_increment(proc, v, kPersonConditions);
}
int32_t qv_ifn_person_condition_decrement(qv_process* proc, int32_t v) {
    return qv_enum_decrement(proc, v, kPersonConditions);
}
int32_t qv_ifn_person_condition_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, kPersonConditions);
}

// climate
int32_t qv_ifn_climate_increment(qv_process* proc, int32_t v) { return qv_enum_increment(proc, v, QV_CLIMATES); }
int32_t qv_ifn_climate_decrement(qv_process* proc, int32_t v) { return qv_enum_decrement(proc, v, QV_CLIMATES); }
int32_t qv_ifn_climate_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, QV_CLIMATES);
}

// angle
int32_t qv_ifn_angle_increment(qv_process* proc, int32_t v) { return qv_enum_increment(proc, v, kAngles); }
int32_t qv_ifn_angle_decrement(qv_process* proc, int32_t v) { return qv_enum_decrement(proc, v, kAngles); }
int32_t qv_ifn_angle_random_in_range(qv_process* proc, int32_t a, int32_t b) {
    return qv_enum_random_in_range(proc, a, b, kAngles);
}

// A climate named by the player's words from the word cursor: the story's own words
// first, then the values' names. On success the cursor stands after the words used.
int32_t qv_ifn_parse_climate(qv_process* proc) {
    const int32_t start = cursor(proc);
    if (pair(proc, start, "wind", "off")) return understood(proc, QV_CLIMATE_WINDLESS);
    if (pair(proc, start, "no", "wind")) return understood(proc, QV_CLIMATE_WINDLESS);
    if (one_of(proc, start, {"snowing", "snowy", "flurry", "hail"})) return understood(proc, QV_CLIMATE_SNOW);
    if (one_of(proc, start, {"raining", "rainy", "drizzle", "drizzling"})) return understood(proc, QV_CLIMATE_RAIN);
    if (one_of(proc, start, {"sunny", "sunshine", "hot"})) return understood(proc, QV_CLIMATE_SUN);
    if (one_of(proc, start, {"foggy", "mist", "misty"})) return understood(proc, QV_CLIMATE_FOG);
    if (one_of(proc, start, {"windy", "blowing", "gale"})) return understood(proc, QV_CLIMATE_WIND);
    if (one_of(proc, start, {"still", "windless"})) return understood(proc, QV_CLIMATE_WINDLESS);
    if (one_of(proc, start, {"sun"})) return understood(proc, QV_CLIMATE_SUN);
    if (one_of(proc, start, {"rain"})) return understood(proc, QV_CLIMATE_RAIN);
    if (one_of(proc, start, {"snow"})) return understood(proc, QV_CLIMATE_SNOW);
    if (one_of(proc, start, {"wind"})) return understood(proc, QV_CLIMATE_WIND);
    if (one_of(proc, start, {"fog"})) return understood(proc, QV_CLIMATE_FOG);
    set_cursor(proc, start);
    return -1;
}

// The words of the one climate t only. A failure leaves the cursor where the last
// word read left it.
int32_t qv_ifn_parse_one_climate(qv_process* proc, int32_t t) {
    const int32_t start = cursor(proc);
    bool matched = false;
    switch (t) {
        case QV_CLIMATE_SUN: matched = one_of(proc, start, {"sunny", "sunshine", "hot", "sun"}); break;
        case QV_CLIMATE_RAIN:
            matched = one_of(proc, start, {"raining", "rainy", "drizzle", "drizzling", "rain"});
            break;
        case QV_CLIMATE_SNOW: matched = one_of(proc, start, {"snowing", "snowy", "flurry", "hail", "snow"}); break;
        case QV_CLIMATE_WIND: matched = one_of(proc, start, {"windy", "blowing", "gale", "wind"}); break;
        case QV_CLIMATE_WINDLESS:
            matched = pair(proc, start, "wind", "off") || pair(proc, start, "no", "wind") ||
                      one_of(proc, start, {"still", "windless"});
            break;
        case QV_CLIMATE_FOG: matched = one_of(proc, start, {"foggy", "mist", "misty", "fog"}); break;
        default: return -1;
    }
    return matched ? understood(proc, t) : -1;
}
