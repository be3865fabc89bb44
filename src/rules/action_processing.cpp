// Running one action: installing it over whatever action is running, checking its
// nouns, the action-processing rulebook (or, out of world, the action's routine
// directly), the outcome, tracing, and the body shared by every action routine.
#include "rules/rule_kit.h"
#include "rules/action_data.h"

using namespace qv_kit;

namespace {

// Here row is a word index into action_data, as current_row returns it, and k is one of the row_
// offsets.
int32_t row_word(qv_process* proc, int32_t row, int32_t k) { return qv_read_word(proc, qv_addr::action_data, row + k); }

// The code here treats 0 as "the current action has no row".
int32_t current_row(qv_process* proc) { return qv_fn_FindAction(proc, -1); }

// The body of a trace line: both lines of one action name it alike, with its depth
// and silence (the trace-line mode of DB_Action).
void print_action_line(qv_process* proc, const int32_t captured[5]) {
    constexpr int32_t kTraceLineMode = 0;
    // The captured values are actor, requester, action, noun and second noun, taken when the
    // action starts. Because of that, the closing trace line names the same action even if rules
    // changed these variables.
    call(proc, qv_id_DB_Action, {captured[0], captured[1], captured[2], captured[3], captured[4], kTraceLineMode});
}

}  // namespace

// The five variables are pushed and pulled in reverse order, so a nested action leaves its
// caller's action intact. self becomes the noun. Fake actions, with ids from first_fake_action,
// run nothing and return rv unchanged.
int32_t qv_ifn_BeginAction(qv_process* proc, int32_t a, int32_t n, int32_t s, int32_t moi, int32_t notrack,
                           int32_t rv) {
    qv_push(proc, var(proc, qv_var::current_action));
    qv_push(proc, noun(proc));
    qv_push(proc, second_noun(proc));
    qv_push(proc, var(proc, qv_var::self));
    qv_push(proc, var(proc, qv_var::multiple_object_item));
    set_var(proc, qv_var::current_action, a);
    set_var(proc, qv_var::noun, n);
    set_var(proc, qv_var::second_noun, s);
    set_var(proc, qv_var::self, n);
    set_var(proc, qv_var::multiple_object_item, moi);
    if (a < qv_action_data::first_fake_action) rv = qv_fn_ActionPrimitive(proc);
    set_var(proc, qv_var::multiple_object_item, qv_pull(proc));
    set_var(proc, qv_var::self, qv_pull(proc));
    set_var(proc, qv_var::second_noun, qv_pull(proc));
    set_var(proc, qv_var::noun, qv_pull(proc));
    set_var(proc, qv_var::current_action, qv_pull(proc));
    // TrackActions is told the action ended (1), after ActionPrimitive told it of the start (0).
    if (notrack == 0) qv_fn_TrackActions(proc, 1, var(proc, qv_var::meta_command));
    return rv;
}

// Runs the current action and returns 1 only when the rulebook succeeds. The rulebook's variables,
// and the action's own frame when its row has a creator, are created first. Every exit goes
// through destroy_frames.
int32_t qv_ifn_ActionPrimitive(qv_process* proc) {
    qv_fn_MStack_CreateRBVars(proc, qv_rulebook::action_processing);
    if (var(proc, qv_var::keep_silent) == 0 && var(proc, qv_var::multiple_object_action) == 0) divide_paragraph(proc);

    set_var(proc, qv_var::deciding_rule, 0);
    int32_t frame_id = 0;
    int32_t row = current_row(proc);
    // Without a row or a creator, frame_id stays 0 and no action frame is destroyed later.
    if (row != 0 && row_word(proc, row, qv_action_data::row_creator) != 0) {
        frame_id = row_word(proc, row, qv_action_data::row_frame);
        qv_fn_Mstack_Create_Frame(proc, row_word(proc, row, qv_action_data::row_creator), frame_id);
    }
    auto destroy_frames = [&] {
        if (frame_id != 0) {
            const int32_t r = current_row(proc);
            // The creator is looked up again from the current row at destruction; 0 is passed when
            // there is none.
            qv_fn_Mstack_Destroy_Frame(proc, r != 0 ? row_word(proc, r, qv_action_data::row_creator) : 0, frame_id);
        }
        qv_fn_MStack_DestroyRBVars(proc, qv_rulebook::action_processing);
    };

    // Variables that are not type-safe end the action before any rule runs, returning 1. The
    // message is printed only for an actor other than the player.
    if (qv_fn_ActionVariablesNotTypeSafe(proc) != 0) {
        if (!actor_is_player(proc)) {
            qv_fn_ACTION_PROCESSING_INTERNAL_RM(proc, 'K', 0, 0);
            new_line(proc);
        }
        destroy_frames();
        return 1;
    }

    follow(proc, qv_rulebook::setting_action_variables);

    // Tracing needs both action_tracing and a row for the action.
    const bool tracing = var(proc, qv_var::action_tracing) != 0 && current_row(proc) != 0;
    const int32_t captured[5] = {actor(proc), var(proc, qv_var::action_requester), var(proc, qv_var::current_action),
                                 noun(proc), second_noun(proc)};
    if (tracing) {
        print_raw(proc, "[");
        print_action_line(proc, captured);
        print_raw(proc, "]");
        new_line(proc);
        set_var(proc, qv_var::paragraph_printed, 0);
        set_var(proc, qv_var::paragraph_flags, 0);
    }

    // action_depth counts the nesting while the rules run, and both paths lower it again before
    // the closing trace line.
    set_var(proc, qv_var::action_depth, var(proc, qv_var::action_depth) + 1);
    qv_fn_TrackActions(proc, 0, var(proc, qv_var::meta_command));

    auto print_failed_by = [&] {
        print_raw(proc, "failed");
        const int32_t rule = var(proc, qv_var::deciding_rule);
        if (rule != 0) {
            print_raw(proc, " the ");
            qv_fn_RulePrintingRule(proc, rule);
        }
    };

    int32_t result = 0;
    const bool meta = var(proc, qv_var::meta_command) != 0;
    // A meta action asked of another actor is refused with message A, gives result 0, and is
    // traced as failed.
    if (meta && !actor_is_player(proc)) {
        qv_fn_ACTION_PROCESSING_INTERNAL_RM(proc, 'A', actor(proc), 0);
        new_line(proc);
        set_var(proc, qv_var::action_depth, var(proc, qv_var::action_depth) - 1);
        if (tracing) {
            print_raw(proc, "[");
            print_action_line(proc, captured);
            print_raw(proc, " - ");
            print_failed_by();
            print_raw(proc, "]");
            new_line(proc);
            set_var(proc, qv_var::paragraph_printed, 1);
            qv_write_word(proc, qv_addr::latest_rule_result, 0, QV_OUTCOME_FAILURE);
        }
    } else {
        // Meta actions skip the action-processing rulebook and descend straight to the specific
        // action.
        if (meta)
            qv_fn_DESCEND_TO_SPECIFIC_ACTION_R(proc);
        else
            follow(proc, qv_rulebook::action_processing);
        int32_t o = outcome_word(proc);
        // Any outcome other than success or failure counts as none, and only success gives 1 and
        // updates the action bitmap.
        if (o != QV_OUTCOME_SUCCESS && o != QV_OUTCOME_FAILURE) o = QV_OUTCOME_NONE;
        result = o == QV_OUTCOME_SUCCESS ? 1 : 0;
        set_var(proc, qv_var::action_depth, var(proc, qv_var::action_depth) - 1);
        if (tracing) {
            print_raw(proc, "[");
            print_action_line(proc, captured);
            print_raw(proc, " - ");
            if (o == QV_OUTCOME_SUCCESS)
                print_raw(proc, "succeeded");
            else if (o == QV_OUTCOME_FAILURE)
                print_failed_by();
            else
                print_raw(proc, "ended without result");
            print_raw(proc, "]");
            new_line(proc);
            set_var(proc, qv_var::paragraph_printed, 1);
            // The normalised outcome is stored back into latest_rule_result after the closing
            // trace line.
            qv_write_word(proc, qv_addr::latest_rule_result, 0, o);
        }
        if (o == QV_OUTCOME_SUCCESS) qv_fn_UpdateActionBitmap(proc);
    }

    destroy_frames();
    // Paragraph division is done before and after the action, except for silent or multiple-object
    // actions.
    if (var(proc, qv_var::keep_silent) == 0 && var(proc, qv_var::multiple_object_action) == 0) divide_paragraph(proc);
    return result;
}

// The in-world flag, silence and three rulebooks are written to specific_action_rulebooks, where
// the specific action-processing rulebook copies them from. action_converted is -1 during the run.
// If GVS_Convert set it to 1 and the rulebook failed, the outcome becomes success. The previous
// value is restored afterwards.
int32_t qv_ifn_GenericVerbSub(qv_process* proc, int32_t check, int32_t carry_out, int32_t report) {
    qv_push(proc, var(proc, qv_var::action_converted));
    set_var(proc, qv_var::action_converted, -1);
    const int32_t sar = qv_addr::specific_action_rulebooks;
    qv_write_word(proc, sar, 0, var(proc, qv_var::meta_command) != 0 ? 0 : 1);
    qv_write_word(proc, sar, 1, var(proc, qv_var::keep_silent));
    qv_write_word(proc, sar, 2, check);
    qv_write_word(proc, sar, 3, carry_out);
    qv_write_word(proc, sar, 4, report);
    follow(proc, qv_rulebook::specific_action_processing, 0, 1);
    if (outcome_word(proc) == QV_OUTCOME_FAILURE && var(proc, qv_var::action_converted) == 1)
        qv_fn_RulebookSucceeds(proc, 0, 0);
    set_var(proc, qv_var::action_converted, qv_pull(proc));
    return 1;
}

int32_t qv_ifn_GVS_Convert(qv_process* proc, int32_t a, int32_t n, int32_t s) {
    // The replacement action's result is left in action_converted for GenericVerbSub, and after
    // rules follow only on success.
    const int32_t succeeded = qv_fn_BeginAction(proc, a, n, s, 0, 0, 0);
    set_var(proc, qv_var::action_converted, succeeded);
    if (succeeded == 1) follow(proc, qv_rulebook::after, 0, 1);
    return 1;
}

// The inputs are set to the nouns only for the duration of the action and are then restored. The
// action's result is discarded and 1 is returned.
int32_t qv_ifn_R_Process(qv_process* proc, int32_t a, int32_t n, int32_t s) {
    qv_push(proc, var(proc, qv_var::action_input_1));
    qv_push(proc, var(proc, qv_var::action_input_2));
    set_var(proc, qv_var::action_input_1, n);
    set_var(proc, qv_var::action_input_2, s);
    qv_fn_BeginAction(proc, a, n, s, 0, 0, 0);
    set_var(proc, qv_var::action_input_2, qv_pull(proc));
    set_var(proc, qv_var::action_input_1, qv_pull(proc));
    return 1;
}
