// The stage rules of the turn sequence, action-processing and specific
// action-processing rulebooks and the note object acquisitions rule (the rulebooks
// themselves are declared in data/rules/rulebooks.list).
#include "qv_names.h"
#include "rules/action_data.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"
#include "rules/rule_kit.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

using namespace qv_kit;

namespace {

// The variables of the specific action-processing rulebook's frame.
constexpr int32_t kFrame = qv_rulebook::specific_action_processing;

bool outcome_is_success(qv_process* proc) { return outcome_word(proc) == QV_OUTCOME_SUCCESS; }

}  // namespace

// --- Stage rules of the turn sequence -------------------------------------------

// The every turn stage rule.
int32_t qv_ifn_every_turn_stage_rule(qv_process* proc) {
    return qv_follow_stage_rulebook(proc, qv_id_every_turn_stage_rule, qv_rulebook::every_turn);
}

// A first turn sequence rule.
int32_t qv_ifn_a_first_turn_sequence_rule(qv_process* proc) {
    return qv_follow_stage_rulebook(proc, qv_id_a_first_turn_sequence_rule, qv_rulebook::scene_changing);
}

// A last turn sequence rule.
int32_t qv_ifn_a_last_turn_sequence_rule(qv_process* proc) {
    return qv_follow_stage_rulebook(proc, qv_id_a_last_turn_sequence_rule, qv_rulebook::scene_changing);
}

// Either/or flags that every object holds itself, set directly.
int32_t qv_ifn_NOTE_OBJECT_ACQUISITIONS_R(qv_process* proc) {
    const int32_t player = qv_kit::player(proc);
    if (player == 0) return 0;
    for (int32_t o = 1; o < QV_OBJECT_SLOTS; ++o) {
        if (qv_metaclass(proc, o) == qv_obj::metaclass_object && qv_parent(proc, o) == player)
            qv_write_prop_value(proc, o, qv_prop::handled, 1);
    }
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o) {
        if (qv_metaclass(proc, o) != qv_obj::metaclass_object) continue;
        if (prop(proc, o, qv_prop::undescribed) == 0) continue;
        if (qv_fn_IndirectlyContains(proc, player, o) != 0) qv_write_prop_value(proc, o, qv_prop::undescribed, 0);
    }
    return 0;
}

// --- Stage rules of action processing -------------------------------------------

// The set pronouns from items from multiple object lists rule.
int32_t qv_ifn_set_pronouns_from_multiple_objects_rule(qv_process* proc) {
    trace_applies(proc, qv_id_set_pronouns_from_multiple_objects_rule);
    const int32_t item = var(proc, qv_var::multiple_object_item);
    if (item != 0 && item != player(proc)) qv_fn_PronounNotice(proc, item);
    return 0;
}

// The before stage rule.
int32_t qv_ifn_before_stage_rule(qv_process* proc) {
    trace_applies(proc, qv_id_before_stage_rule);
    return qv_fn_FollowRulebook(proc, qv_rulebook::before, 0, 0) != 0 ? 1 : 0;
}

// The instead stage rule.
int32_t qv_ifn_instead_stage_rule(qv_process* proc) {
    trace_applies(proc, qv_id_instead_stage_rule);
    return qv_fn_FollowRulebook(proc, qv_rulebook::instead, 0, 0) != 0 ? 1 : 0;
}

// The investigate player's awareness before action rule.
int32_t qv_ifn_investigate_awareness_before_rule(qv_process* proc) {
    trace_applies(proc, qv_id_investigate_awareness_before_rule);
    qv_fn_FollowRulebook(proc, qv_rulebook::players_action_awareness, 0, 0);
    set_action_var(proc, kFrame, qv_specific_action::within_sight, outcome_is_success(proc) ? 1 : 0);
    return 0;
}

// The carry out stage rule.
int32_t qv_ifn_carry_out_stage_rule(qv_process* proc) {
    trace_applies(proc, qv_id_carry_out_stage_rule);
    const int32_t rule =
        qv_fn_FollowRulebook(proc, action_var(proc, kFrame, qv_specific_action::carry_out_rulebook), 0, 0);
    // A mend: a carry-out rule that fails ends the action there, with no after or
    // report stage. Only the move player and vehicle rule fails, when the journey's
    // move was refused, so that no room is described as gone into.
    if (rule == 0 || outcome_word(proc) != QV_OUTCOME_FAILURE) return 0;
    qv_fn_ActRulebookFails(proc, rule);
    return 2;
}

// The after stage rule.
int32_t qv_ifn_after_stage_rule(qv_process* proc) {
    trace_applies(proc, qv_id_after_stage_rule);
    if (action_var(proc, kFrame, qv_specific_action::in_world) != 1) return 0;
    return qv_fn_FollowRulebook(proc, qv_rulebook::after, 0, 0) != 0 ? 1 : 0;
}

// The investigate player's awareness after action rule.
int32_t qv_ifn_investigate_awareness_after_rule(qv_process* proc) {
    trace_applies(proc, qv_id_investigate_awareness_after_rule);
    if (action_var(proc, kFrame, qv_specific_action::within_sight) != 0) return 0;
    qv_fn_FollowRulebook(proc, qv_rulebook::players_action_awareness, 0, 0);
    if (outcome_is_success(proc)) set_action_var(proc, kFrame, qv_specific_action::within_sight, 1);
    return 0;
}

// The report stage rule.
int32_t qv_ifn_report_stage_rule(qv_process* proc) {
    trace_applies(proc, qv_id_report_stage_rule);
    if (action_var(proc, kFrame, qv_specific_action::within_sight) == 1 &&
        action_var(proc, kFrame, qv_specific_action::keeping_silent) == 0)
        qv_fn_FollowRulebook(proc, action_var(proc, kFrame, qv_specific_action::report_rulebook), 0, 0);
    return 0;
}
