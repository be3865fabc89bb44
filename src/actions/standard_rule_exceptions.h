// The things for which the story makes a standard rule of an action stand aside,
// named by the story (story/standard_rule_exceptions.cpp) so that the rules
// themselves never name one of its objects.
#pragma once

#include <cstdint>

namespace qv_rule_exception {
// Turned though fixed in place: the can't turn what's fixed in place rule stands aside.
extern const int32_t turned_though_fixed;
// Taken though a part of something: the can't take component parts rule stands aside.
extern const int32_t taken_though_a_part;
}  // namespace qv_rule_exception
