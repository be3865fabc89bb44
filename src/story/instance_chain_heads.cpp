// The first of the story's rooms, doors and supporters: the heads of their kinds'
// instance chains, and the room a going action starts from by default.
#include "qv_names.h"
#include "values/instance_chains.h"

namespace qv_chain_head {
extern const int32_t room = qv_obj::parking_lot;
extern const int32_t door = qv_obj::lower_gate;
extern const int32_t supporter = qv_obj::first_map;
}  // namespace qv_chain_head
