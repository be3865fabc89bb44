// The past-action tests: a pattern of the player's current action, which the turn
// sequence tracks to count how often, and how many turns running, it has held. The
// story declares its patterns, each tested by a routine of the past-action table.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// An action or noun of a pattern that matches anything.
constexpr int32_t qv_past_any = -1;

// What a pattern asks beyond the action and its nouns: that the actor owns or holds
// an object, or that the noun is the one the parser read from the command.
enum class qv_past_further { none, owns, holds, noun_from_parser };

struct qv_past_pattern {
    int32_t action;  // qv_past_any: any action
    int32_t noun;    // qv_past_any: any noun
    int32_t second;  // qv_past_any: any second noun
    qv_past_further further;
    int32_t object;  // of the owns or holds test, else 0
};

// Whether the player's current action matches p: 1 or 0.
int32_t qv_past_pattern_holds(qv_process* proc, const qv_past_pattern& p);
