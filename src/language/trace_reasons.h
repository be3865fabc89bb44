// The reasons the rule-tracing line (DB_Rule) gives for a rule considered: it
// applies, or it does not apply for the wrong scene, action, actor or context.
#pragma once

#include <cstdint>

namespace qv_trace {
constexpr int32_t applies = 0;
constexpr int32_t wrong_scene = 1;
constexpr int32_t wrong_action = 2;
constexpr int32_t wrong_actor = 3;
constexpr int32_t wrong_context = 4;
constexpr int32_t reason_count = 5;
}  // namespace qv_trace
