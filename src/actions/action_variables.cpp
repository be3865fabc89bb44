// The creators of the action variables of going, exiting, looking and examining:
// given the memory-stack position of the new frame's first variable and the task
// (1 create, -1 destroy), each writes its defaults on creation and always returns
// its number of variables.
#include "rules/rule_kit.h"
#include "qv_names.h"
#include "values/instance_chains.h"

namespace {

constexpr int32_t kCreate = 1;

template <size_t N>
int32_t make_frame(qv_process* proc, int32_t position, int32_t task, const int32_t (&defaults)[N]) {
    if (task == kCreate)
        for (size_t k = 0; k < N; ++k)
            qv_write_word(proc, qv_addr::memory_stack, position + static_cast<int32_t>(k), defaults[k]);
    return static_cast<int32_t>(N);
}

}  // namespace

// Going: room gone from (by default the first room), room gone to, door gone through,
// vehicle gone by, thing gone with.
int32_t qv_ifn_going_action_variables(qv_process* proc, int32_t position, int32_t task) {
    const int32_t defaults[] = {qv_chain_head::room, 0, 0, 0, 0};
    return make_frame(proc, position, task, defaults);
}

// Exiting: container exited from.
int32_t qv_ifn_exiting_action_variables(qv_process* proc, int32_t position, int32_t task) {
    static constexpr int32_t defaults[] = {0};
    return make_frame(proc, position, task, defaults);
}

// Looking: describing action (waiting), abbreviation allowed, visibility levels,
// visibility ceiling.
int32_t qv_ifn_looking_action_variables(qv_process* proc, int32_t position, int32_t task) {
    static constexpr int32_t defaults[] = {qv_action::waiting, 0, 0, 0};
    return make_frame(proc, position, task, defaults);
}

// Examining: examine output printed.
int32_t qv_ifn_examining_action_variables(qv_process* proc, int32_t position, int32_t task) {
    static constexpr int32_t defaults[] = {0};
    return make_frame(proc, position, task, defaults);
}
