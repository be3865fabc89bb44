// The heads of the instance chains. The instances of each kind are chained, in the
// order the world creates them, through the kind's chain property (thing_chain,
// room_chain...). Things and people begin with yourself; the other chains begin with
// one of the story's own objects, which the story names (story/instance_chain_heads.cpp)
// so that the machinery walking the chains never does.
#pragma once

#include <cstdint>

#include "qv_names.h"

namespace qv_chain_head {
constexpr int32_t thing = qv_obj::yourself;
constexpr int32_t person = qv_obj::yourself;
extern const int32_t room;
extern const int32_t door;
extern const int32_t supporter;
}  // namespace qv_chain_head
