// The routines of the past-action table: each tests its pattern of the list.
#include "story/past_action_patterns.h"

#include "qv_names.h"
#include "qv_routines.h"
#include "rules/past_actions.h"

namespace {

constexpr int32_t any = qv_past_any;
constexpr int32_t nothing = 0;

}  // namespace

// The routine of each pattern, which must stand at the pattern's place in the table.
#define QV_PAST_ROUTINE(routine, name, action, noun, second, further, object)                          \
    static_assert(qv_id_##routine - qv_id_PAPR1 == qv_past::name, "past-action routine out of order"); \
    int32_t qv_ifn_##routine(qv_process* proc) {                                                       \
        return qv_past_pattern_holds(proc, {action, noun, second, qv_past_further::further, object});  \
    }
QV_PAST_ACTION_PATTERNS(QV_PAST_ROUTINE)
#undef QV_PAST_ROUTINE
