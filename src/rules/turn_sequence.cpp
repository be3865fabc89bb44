// The turn sequence, action-processing, specific action-processing and the small
// rulebooks they consult, with the stage rules that belong to them and the note
// object acquisitions rule.
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

namespace {

constexpr int32_t kEveryTurnRulebook = 17;
constexpr int32_t kAwarenessRulebook = 21;
constexpr int32_t kBeforeRulebook = 28;
constexpr int32_t kInsteadRulebook = 29;
constexpr int32_t kAfterRulebook = 32;

// Variables of the specific action-processing rulebook's frame.
constexpr int32_t kInWorld = 0;
constexpr int32_t kKeepingSilent = 1;
constexpr int32_t kCarryOutRulebook = 3;
constexpr int32_t kReportRulebook = 4;
constexpr int32_t kWithinSight = 5;

int32_t action_var(qv_process* proc, int32_t k) {
    return qv_read_word(proc, qv_addr::memory_stack, qv_fn_MstVO(proc, QV_RULEBOOK_SPECIFIC_ACTION, k));
}
void set_action_var(qv_process* proc, int32_t k, int32_t v) {
    qv_write_word(proc, qv_addr::memory_stack, qv_fn_MstVO(proc, QV_RULEBOOK_SPECIFIC_ACTION, k), v);
}

bool outcome_is_success(qv_process* proc) { return qv_read_word(proc, qv_addr::latest_rule_result, 0) == 1; }

bool action_is(qv_process* proc, int32_t a) { return var(proc, qv_var::current_action) == a; }
bool going(qv_process* proc) { return action_is(proc, qv_action::going); }
bool exiting(qv_process* proc) { return action_is(proc, qv_action::exiting); }
bool looking(qv_process* proc) { return action_is(proc, qv_action::looking); }

}  // namespace

// --- Rulebook routines ----------------------------------------------------------

// Turn sequence (11).
int32_t qv_ifn_call_U362(qv_process* proc, int32_t no_break) {
    static const qv_rule_step steps[] = {
        {qv_id_PARSE_COMMAND_R, true, nullptr},
        {qv_id_call_U992, false, nullptr},
        {qv_id_GENERATE_ACTION_R, true, nullptr},
        {qv_id_call_U1000, false, nullptr},
        {qv_id_call_U999, false, nullptr},
        {qv_id_TIMED_EVENTS_R, true, nullptr},
        {qv_id_ADVANCE_TIME_R, true, nullptr},
        {qv_id_UPDATE_CHRONOLOGICAL_RECORDS_R, true, nullptr},
        {qv_id_call_U1001, false, nullptr},
        {qv_id_ADJUST_LIGHT_R, true, nullptr},
        {qv_id_NOTE_OBJECT_ACQUISITIONS_R, true, nullptr},
        {qv_id_call_U1002, false, nullptr},
    };
    return qv_follow_rule_steps(proc, no_break, steps, false);
}

// Scene changing (12).
int32_t qv_ifn_call_U363(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_SCENE_CHANGE_MACHINERY_R, true);
}

// When scene begins (15).
int32_t qv_ifn_call_U366(qv_process* proc, int32_t) { return qv_follow_one_rule(proc, qv_id_call_U1025, false); }

// Action-processing (18).
int32_t qv_ifn_call_U369(qv_process* proc, int32_t no_break) {
    static const qv_rule_step steps[] = {
        {qv_id_call_U1006, false, nullptr},
        {qv_id_call_U1005, false, nullptr},
        {qv_id_call_U1009, false, nullptr},
        {qv_id_BASIC_VISIBILITY_R, true, nullptr},
        {qv_id_BASIC_ACCESSIBILITY_R, true, nullptr},
        {qv_id_CARRYING_REQUIREMENTS_R, true, nullptr},
        {qv_id_call_U1010, false, nullptr},
        {qv_id_REQUESTED_ACTIONS_REQUIRE_R, true, nullptr},
        {qv_id_CARRY_OUT_REQUESTED_ACTIONS_R, true, nullptr},
        {qv_id_DESCEND_TO_SPECIFIC_ACTION_R, true, nullptr},
        {qv_id_call_U1011, false, nullptr},
    };
    return qv_follow_rule_steps(proc, no_break, steps, false);
}

// Setting action variables (19): one rule for each of going, exiting and looking.
int32_t qv_ifn_call_U371(qv_process* proc, int32_t no_break) {
    static const qv_rule_step steps[] = {
        {qv_id_call_U1251, false, going},
        {qv_id_call_U1367, false, exiting},
        {qv_id_call_U1393, false, looking},
    };
    return qv_follow_rule_steps(proc, no_break, steps, false);
}

// Specific action-processing (20).
int32_t qv_ifn_call_U372(qv_process* proc, int32_t no_break) {
    static const qv_rule_step steps[] = {
        {qv_id_WORK_OUT_DETAILS_OF_SPECIFIC_R, true, nullptr},
        {qv_id_call_U1012, false, nullptr},
        {qv_id_call_U1013, false, nullptr},
        {qv_id_call_U1014, false, nullptr},
        {qv_id_call_U1015, false, nullptr},
        {qv_id_call_U1016, false, nullptr},
        {qv_id_call_U1017, false, nullptr},
        {qv_id_call_U1018, false, nullptr},
    };
    return qv_follow_rule_steps(proc, no_break, steps, false);
}

// Player's action awareness (21).
int32_t qv_ifn_call_U374(qv_process* proc, int32_t no_break) {
    static const qv_rule_step steps[] = {
        {qv_id_call_U1019, false, nullptr},
        {qv_id_call_U1020, false, nullptr},
        {qv_id_call_U1021, false, nullptr},
        {qv_id_call_U1022, false, nullptr},
    };
    return qv_follow_rule_steps(proc, no_break, steps, false);
}

// Accessibility (22).
int32_t qv_ifn_call_U375(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_ACCESS_THROUGH_BARRIERS_R, true);
}

// Reaching inside (23), followed for an object.
int32_t qv_ifn_call_U376(qv_process* proc, int32_t no_break) {
    static const qv_rule_step steps[] = {
        {qv_id_CANT_REACH_INSIDE_ROOMS_R, true, nullptr},
        {qv_id_CANT_REACH_INSIDE_CLOSED_R, true, nullptr},
    };
    return qv_follow_rule_steps(proc, no_break, steps, true);
}

// Reaching outside (24).
int32_t qv_ifn_call_U377(qv_process* proc, int32_t) {
    return qv_follow_one_rule(proc, qv_id_CANT_REACH_OUTSIDE_CLOSED_R, true);
}

// Visibility (25).
int32_t qv_ifn_call_U378(qv_process* proc, int32_t no_break) {
    static const qv_rule_step steps[] = {
        {qv_id_call_U2722, false, nullptr},
        {qv_id_call_U1023, false, nullptr},
    };
    return qv_follow_rule_steps(proc, no_break, steps, false);
}

// --- Stage rules of the turn sequence -------------------------------------------

// The every turn stage rule.
int32_t qv_ifn_call_U999(qv_process* proc) {
    return qv_follow_stage_rulebook(proc, qv_id_call_U999, kEveryTurnRulebook);
}

// A first turn sequence rule.
int32_t qv_ifn_call_U1000(qv_process* proc) {
    return qv_follow_stage_rulebook(proc, qv_id_call_U1000, QV_RULEBOOK_SCENE_CHANGING);
}

// A last turn sequence rule.
int32_t qv_ifn_call_U1001(qv_process* proc) {
    return qv_follow_stage_rulebook(proc, qv_id_call_U1001, QV_RULEBOOK_SCENE_CHANGING);
}

// Either/or flags that every object holds itself, set directly.
int32_t qv_ifn_NOTE_OBJECT_ACQUISITIONS_R(qv_process* proc) {
    const int32_t player = var(proc, qv_var::player);
    if (player == 0) return 0;
    for (int32_t o = 1; o < QV_OBJECT_SLOTS; ++o) {
        if (qv_metaclass(proc, o) == qv_obj::metaclass_object && qv_parent(proc, o) == player)
            qv_write_prop_value(proc, o, qv_prop::handled, 1);
    }
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
        if (qv_metaclass(proc, o) != qv_obj::metaclass_object) continue;
        if (qv_read_prop_value(proc, o, qv_prop::undescribed) == 0) continue;
        if (qv_call_2(proc, qv_id_IndirectlyContains, player, o) != 0)
            qv_write_prop_value(proc, o, qv_prop::undescribed, 0);
    }
    return 0;
}

// --- Stage rules of action processing -------------------------------------------

// The set pronouns from items from multiple object lists rule.
int32_t qv_ifn_call_U1005(qv_process* proc) {
    qv_trace_rule(proc, qv_id_call_U1005);
    const int32_t item = var(proc, qv_var::multiple_object_item);
    if (item != 0 && item != var(proc, qv_var::player)) qv_call_1(proc, qv_id_PronounNotice, item);
    return 0;
}

// The before stage rule.
int32_t qv_ifn_call_U1009(qv_process* proc) {
    qv_trace_rule(proc, qv_id_call_U1009);
    return qv_fn_FollowRulebook(proc, kBeforeRulebook, 0, 0) != 0 ? 1 : 0;
}

// The instead stage rule.
int32_t qv_ifn_call_U1010(qv_process* proc) {
    qv_trace_rule(proc, qv_id_call_U1010);
    return qv_fn_FollowRulebook(proc, kInsteadRulebook, 0, 0) != 0 ? 1 : 0;
}

// The investigate player's awareness before action rule.
int32_t qv_ifn_call_U1012(qv_process* proc) {
    qv_trace_rule(proc, qv_id_call_U1012);
    qv_fn_FollowRulebook(proc, kAwarenessRulebook, 0, 0);
    set_action_var(proc, kWithinSight, outcome_is_success(proc) ? 1 : 0);
    return 0;
}

// The carry out stage rule.
int32_t qv_ifn_call_U1014(qv_process* proc) {
    qv_trace_rule(proc, qv_id_call_U1014);
    qv_fn_FollowRulebook(proc, action_var(proc, kCarryOutRulebook), 0, 0);
    return 0;
}

// The after stage rule.
int32_t qv_ifn_call_U1015(qv_process* proc) {
    qv_trace_rule(proc, qv_id_call_U1015);
    if (action_var(proc, kInWorld) != 1) return 0;
    return qv_fn_FollowRulebook(proc, kAfterRulebook, 0, 0) != 0 ? 1 : 0;
}

// The investigate player's awareness after action rule.
int32_t qv_ifn_call_U1016(qv_process* proc) {
    qv_trace_rule(proc, qv_id_call_U1016);
    if (action_var(proc, kWithinSight) != 0) return 0;
    qv_fn_FollowRulebook(proc, kAwarenessRulebook, 0, 0);
    if (outcome_is_success(proc)) set_action_var(proc, kWithinSight, 1);
    return 0;
}

// The report stage rule.
int32_t qv_ifn_call_U1017(qv_process* proc) {
    qv_trace_rule(proc, qv_id_call_U1017);
    if (action_var(proc, kWithinSight) == 1 && action_var(proc, kKeepingSilent) == 0)
        qv_fn_FollowRulebook(proc, action_var(proc, kReportRulebook), 0, 0);
    return 0;
}
