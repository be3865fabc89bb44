// The name tables of the testing commands, generated at build time: the rules' from
// data/debug/rule_names.tsv, the actions' from data/names/actions.names.
#pragma once

#include <cstdint>

#include "qv_limits.h"

// A rule's printed name, by the function id of its routine (sorted by rule).
struct qv_rule_name {
    int32_t rule;
    const char* text;
};
extern const qv_rule_name qv_rule_names[];
extern const int32_t qv_rule_name_count;

// What an action's tracing printer prints besides its name.
enum class qv_action_shape { nameless, no_nouns, one_noun, two_nouns, noun_and_topic };

// One row per action id 0 to QV_ACTION_COUNT - 1. For two-noun and topic actions `verb` holds the
// words before "it" and `preposition` the word after it; both are empty otherwise.
struct qv_action_name {
    const char* identifier;
    qv_action_shape shape;
    const char* name;  // null for an action without a name
    const char* verb;
    const char* preposition;
};
extern const qv_action_name qv_action_names[QV_ACTION_COUNT];
