// The story's own rulebooks (when play begins, every turn, before, instead): each is
// a fixed sequence of groups, a group being either a run of rules tried only while
// the current action is the group's action, or one rule tried for every action.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// The action of a group that is tried for every action.
constexpr int32_t QV_EVERY_ACTION = -1;
constexpr int32_t QV_GROUP_RULES = 12;

struct qv_rule_group {
    int32_t action;                  // QV_EVERY_ACTION for a general rule
    int32_t rules[QV_GROUP_RULES];   // function ids in order, ended by 0
};

// How a rule is called: by its function id with no arguments (tests may watch).
using qv_rule_caller = int32_t (*)(qv_process* proc, int32_t rule);

// Walks the groups: a group whose action does not match only makes the paragraph
// break; before every rule but the very first of the table come the ending stop and
// the paragraph break. Returns 0, the deciding rule, or deciding_rule for code 2.
int32_t qv_follow_rule_groups(qv_process* proc, int32_t no_break, const qv_rule_group* groups, int32_t count,
                              qv_rule_caller call = nullptr);

// The group tables.
const qv_rule_group* qv_instead_groups(int32_t* count);
const qv_rule_group* qv_before_groups(int32_t* count);
const qv_rule_group* qv_when_play_begins_groups(int32_t* count);
const qv_rule_group* qv_every_turn_groups(int32_t* count);
