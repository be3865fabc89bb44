// The rules of the action-processing, specific action-processing, player's action
// awareness and visibility rulebooks that carry the requirements and stages of an
// action: light, touch, carrying, persuasion, requests, the check stage and the
// awareness tests.
#include "rules/rule_kit.h"
#include "rules/action_data.h"
#include "runtime/objects.h"
#include "values/block_values.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

// Gives the requirement word of the current action's row. FindAction with -1 stands for the
// current action. When there is no row it gives -1, and callers treat any negative value as
// meaning there is no row, so they skip their checks.
int32_t requirement_bits(qv_process* proc) {
    const int32_t row = qv_fn_FindAction(proc, -1);
    return row == 0 ? -1 : qv_read_word(proc, qv_addr::action_data, row + 1);
}

// The rulebook fails, decided by `rule`.
int32_t fail_with(qv_process* proc, int32_t rule) {
    // The failure is recorded first, then the deciding rule. Returning 1 tells the caller of the
    // rule that a decision was made.
    rulebook_fails(proc);
    set_var(proc, qv_var::deciding_rule, rule);
    return 1;
}

bool player_can_see(qv_process* proc, int32_t o) { return qv_fn_TestVisibility(proc, player(proc), o) != 0; }

// True when `o` (the noun or second noun, given by the parser as `input`) is refused
// by the accessibility test.
bool untouchable(qv_process* proc, int32_t o, int32_t input) {
    // A missing object (0) is never refused. Neither is one whose parser input value is 1.
    if (o == 0 || input == 1) return false;
    const bool by_player = actor_is_player(proc);
    // A direction is always refused. The message is printed only when the player is the actor, so
    // requests by other actors are refused silently.
    if (is_a(proc, o, qv_class::direction)) {
        if (by_player) {
            qv_fn_BASIC_ACCESSIBILITY_RM(proc, 'A', 0, 0);
            new_line(proc);
        }
        return true;
    }
    // Passes 0 when the player acts and 1 otherwise, together with the actor. Any nonzero answer
    // counts as untouchable.
    return qv_fn_ObjectIsUntouchable(proc, o, by_player ? 0 : 1, actor(proc)) != 0;
}

// True when `o` must be carried and is still not held by the actor after the
// implicitly taking activity.
bool not_carried(qv_process* proc, int32_t o, int32_t input) {
    if (o == 0 || input == 1) return false;
    const int32_t actor = qv_kit::actor(proc);
    // Something already held needs no implicit take, so the activity is not run at all.
    if (qv_in(proc, o, actor) != 0) return false;
    qv_fn_CarryOutActivity(proc, qv_activity::implicitly_taking, o);
    // The test is made again after the activity, because the activity may or may not have moved
    // the object into the actor.
    return qv_in(proc, o, actor) == 0;
}

}  // namespace

int32_t qv_ifn_BASIC_VISIBILITY_R(qv_process* proc) {
    // The rule stops only actions that need light, done by the player, and not requested by
    // someone. It refuses only when the visibility rulebook decides in success, as the can't act
    // in the dark rule does when the visible location is darkness.
    if (var(proc, qv_var::action_requester) != 0) return 0;
    if (qv_fn_TestActionMask(proc, qv_action_data::needs_light) == 0) return 0;
    if (!actor_is_player(proc)) return 0;
    if (follow(proc, qv_rulebook::visibility) == 0 || outcome_word(proc) != QV_OUTCOME_SUCCESS) return 0;
    qv_fn_BeginActivity(proc, qv_activity::printing_a_refusal_to_act_in_the_dark, 0);
    // The default refusal is printed only when the for rules of the activity made no decision.
    if (qv_fn_ForActivity(proc, qv_activity::printing_a_refusal_to_act_in_the_dark, 0) == 0) {
        qv_fn_BASIC_VISIBILITY_RM(proc, 'A', 0, 0);
        new_line(proc);
    }
    qv_fn_EndActivity(proc, qv_activity::printing_a_refusal_to_act_in_the_dark, 0);
    // The deciding rule is set before the failure, so the record names this rule.
    set_var(proc, qv_var::deciding_rule, qv_id_BASIC_VISIBILITY_R);
    qv_fn_RulebookFails(proc, 0, 0);
    return 1;
}

int32_t qv_ifn_BASIC_ACCESSIBILITY_R(qv_process* proc) {
    if (var(proc, qv_var::action_requester) != 0) return 0;
    const int32_t bits = requirement_bits(proc);
    if (bits < 0) return 0;
    // The noun is checked before the second noun, and the first refusal ends the rule. An action
    // with neither touch bit passes.
    if ((bits & qv_action_data::touch_noun) != 0 && untouchable(proc, noun(proc), var(proc, qv_var::action_input_1)))
        return fail_with(proc, qv_id_BASIC_ACCESSIBILITY_R);
    if ((bits & qv_action_data::touch_second) != 0 &&
        untouchable(proc, second_noun(proc), var(proc, qv_var::action_input_2)))
        return fail_with(proc, qv_id_BASIC_ACCESSIBILITY_R);
    return 0;
}

int32_t qv_ifn_CARRYING_REQUIREMENTS_R(qv_process* proc) {
    const int32_t bits = requirement_bits(proc);
    if (bits < 0) return 0;
    // Carrying is enforced only when the touch bit and the carry bit are both set. For example,
    // bits with carry_noun but without touch_noun skip the noun entirely.
    if ((bits & qv_action_data::touch_noun) != 0 && (bits & qv_action_data::carry_noun) != 0 &&
        not_carried(proc, noun(proc), var(proc, qv_var::action_input_1)))
        return fail_with(proc, qv_id_CARRYING_REQUIREMENTS_R);
    if ((bits & qv_action_data::touch_second) != 0 && (bits & qv_action_data::carry_second) != 0 &&
        not_carried(proc, second_noun(proc), var(proc, qv_var::action_input_2)))
        return fail_with(proc, qv_id_CARRYING_REQUIREMENTS_R);
    return 0;
}

int32_t qv_ifn_REQUESTED_ACTIONS_REQUIRE_R(qv_process* proc) {
    const int32_t actor = qv_kit::actor(proc);
    // The rule applies only to another actor acting on someone's request.
    if (actor == player(proc) || var(proc, qv_var::action_requester) == 0) return 0;
    // paragraph_printed is saved and zeroed, so that the rule can tell afterwards whether the
    // persuasion rules printed anything.
    qv_push(proc, var(proc, qv_var::paragraph_printed));
    set_var(proc, qv_var::paragraph_printed, 0);
    const int32_t rule = follow(proc, qv_rulebook::persuasion);
    if (outcome_word(proc) == QV_OUTCOME_SUCCESS) {
        set_var(proc, qv_var::paragraph_printed, qv_pull(proc));
        return 0;
    }
    // The default refusal is printed only if play has not ended and persuasion printed nothing.
    if (var(proc, qv_var::ending_state) == 0 && var(proc, qv_var::paragraph_printed) == 0) {
        qv_fn_REQUESTED_ACTIONS_REQUIRE_RM(proc, 'A', actor, 0);
        new_line(proc);
    }
    // Only the saved value is dropped here, which keeps the stack balanced. paragraph_printed
    // keeps the value persuasion left in it.
    qv_pull(proc);
    qv_fn_ActRulebookFails(proc, rule);
    return 1;
}

int32_t qv_ifn_CARRY_OUT_REQUESTED_ACTIONS_R(qv_process* proc) {
    const int32_t actor = qv_kit::actor(proc);
    if (actor == player(proc) || var(proc, qv_var::action_requester) == 0) return 0;
    // The requester is cleared while the action runs again through BeginAction. With the requester
    // at 0, the nested run returns early at the guard above instead of coming back into this rule.
    qv_push(proc, var(proc, qv_var::action_requester));
    set_var(proc, qv_var::action_requester, 0);
    const int32_t succeeded =
        qv_fn_BeginAction(proc, var(proc, qv_var::current_action), noun(proc), second_noun(proc), 0, 0, 0);
    // The unsuccessful report is given when the action was a meta command or BeginAction returned
    // 0, but not once play has ended. The default text is used only when that rulebook makes no
    // decision.
    if ((var(proc, qv_var::meta_command) != 0 || succeeded == 0) && var(proc, qv_var::ending_state) == 0) {
        if (follow(proc, qv_rulebook::unsuccessful_attempt_by) == 0) {
            qv_fn_CARRY_OUT_REQUESTED_ACTIONS_RM(proc, 'A', actor, 0);
            new_line(proc);
        }
    }
    // The requester is restored before the after rulebook, so after rules see it. The rule then
    // always ends the rulebook in success.
    set_var(proc, qv_var::action_requester, qv_pull(proc));
    follow(proc, qv_rulebook::after);
    return rulebook_succeeds(proc);
}

// The end action-processing in success rule.
int32_t qv_ifn_end_action_processing_in_success_rule(qv_process* proc) {
    trace_applies(proc, qv_id_end_action_processing_in_success_rule);
    return rulebook_succeeds(proc);
}

// The check stage rule.
int32_t qv_ifn_check_stage_rule(qv_process* proc) {
    trace_applies(proc, qv_id_check_stage_rule);
    // The check rulebook's id is read from the specific action-processing frame.
    // WORK_OUT_DETAILS_OF_SPECIFIC_R copies the specific action's rulebooks into that frame.
    const int32_t k = qv_fn_MstVO(proc, qv_rulebook::specific_action_processing, qv_specific_action::check_rulebook);
    const int32_t rule = follow(proc, qv_read_word(proc, qv_addr::memory_stack, k));
    if (rule == 0) return 0;
    set_var(proc, qv_var::deciding_rule, rule);
    // The outcome of the check rulebook is passed on to this rulebook as success or failure.
    if (outcome_word(proc) == QV_OUTCOME_SUCCESS)
        qv_fn_RulebookSucceeds(proc, 0, 0);
    else
        qv_fn_RulebookFails(proc, 0, 0);
    return 2;
}

// The last specific action-processing rule.
int32_t qv_ifn_last_specific_action_processing_rule(qv_process* proc) {
    trace_applies(proc, qv_id_last_specific_action_processing_rule);
    return rulebook_succeeds(proc);
}

// Player aware of his own actions.
int32_t qv_ifn_player_aware_of_his_own_actions_rule(qv_process* proc) {
    trace_applies(proc, qv_id_player_aware_of_his_own_actions_rule);
    if (actor_is_player(proc)) return rulebook_succeeds(proc);
    return 0;
}

// Player aware of actions by visible actors.
int32_t qv_ifn_player_aware_of_visible_actors_rule(qv_process* proc) {
    trace_applies(proc, qv_id_player_aware_of_visible_actors_rule);
    const int32_t actor = qv_kit::actor(proc);
    // The player's own actions are left to the previous rule. This one covers other actors only
    // when the player can see them.
    if (actor != player(proc) && player_can_see(proc, actor)) return rulebook_succeeds(proc);
    return 0;
}

// Player aware of actions on visible nouns.
int32_t qv_ifn_player_aware_of_visible_nouns_rule(qv_process* proc) {
    trace_applies(proc, qv_id_player_aware_of_visible_nouns_rule);
    const int32_t noun = qv_kit::noun(proc);
    // The noun must be a thing. Any other noun, 0 included, gives no decision.
    if (is_a(proc, noun, qv_class::thing) && player_can_see(proc, noun)) return rulebook_succeeds(proc);
    return 0;
}

// Player aware of actions on visible second nouns.
int32_t qv_ifn_player_aware_of_second_nouns_rule(qv_process* proc) {
    trace_applies(proc, qv_id_player_aware_of_second_nouns_rule);
    const int32_t second = second_noun(proc);
    if (is_a(proc, second, qv_class::thing) && player_can_see(proc, second)) return rulebook_succeeds(proc);
    return 0;
}

// The can't act in the dark rule: success, with the outcome "there is insufficient
// light".
int32_t qv_ifn_cant_act_in_the_dark_rule(qv_process* proc) {
    trace_applies(proc, qv_id_cant_act_in_the_dark_rule);
    if (var(proc, qv_var::visible_location) != qv_obj::darkness) return 0;
    // The success carries this outcome text. BASIC_VISIBILITY_R only tests that the visibility
    // rulebook ended in success.
    qv_fn_RulebookSucceeds(proc, qv_kind::rulebook_outcome, qv_text::insufficient_light);
    return 1;
}

int32_t qv_ifn_STANDARD_IMPLICIT_TAKING_R(qv_process* proc) {
    // The object to take is the rulebook's parameter. ImplicitTake's answer is discarded and the
    // rule makes no decision.
    qv_fn_ImplicitTake(proc, var(proc, qv_var::rulebook_parameter));
    return 0;
}

int32_t qv_ifn_ImplicitTake(qv_process* proc, int32_t obj) {
    const int32_t actor = qv_kit::actor(proc);
    // The player gets response A. A visible other actor gets B. An unseen actor's take is
    // announced not at all.
    if (actor == player(proc))
        qv_fn_STANDARD_IMPLICIT_TAKING_RM(proc, 'A', obj, 0);
    else if (player_can_see(proc, actor))
        qv_fn_STANDARD_IMPLICIT_TAKING_RM(proc, 'B', obj, actor);
    // The paragraph flags are reset before the silent try, so that its output starts fresh.
    set_var(proc, qv_var::paragraph_printed, 0);
    set_var(proc, qv_var::paragraph_flags, 0);
    // The first argument is 1 when the action was requested and 0 otherwise.
    try_silently(proc, var(proc, qv_var::action_requester) != 0 ? 1 : 0, actor, qv_action::taking, obj);
    // The result is 1 only if the actor is the object's parent after the try, however the try
    // went.
    return qv_parent(proc, obj) == actor ? 1 : 0;
}
