// Turning the parser's results into the action of the turn: one action, or one per
// item of the multiple-object list, and the two rules that announce each item.
#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

// Word 0 of the parser's results is read as the action, word 1 as the count of inputs, and words 2
// and 3 as the first and second inputs.
int32_t parse_result(qv_process* proc, int32_t k) { return qv_read_word(proc, qv_addr::parse_results, k); }
// Word 0 of the multiple-object list is its length, and the items sit at words 1 onward.
int32_t list_word(qv_process* proc, int32_t k) { return qv_read_word(proc, qv_addr::multiple_object_list, k); }

}  // namespace

int32_t qv_ifn_GENERATE_ACTION_R(qv_process* proc) {
    // The pending flag is cleared at once, so a second call in the same turn returns 0 without
    // generating anything.
    if (var(proc, qv_var::action_pending) == 0) return 0;
    set_var(proc, qv_var::action_pending, 0);

    const int32_t player = qv_kit::player(proc);
    set_var(proc, qv_var::current_action, parse_result(proc, 0));
    set_var(proc, qv_var::multiple_object_action, 0);
    // The requester is the player only when someone else is the actor; for the player's own action
    // it stays 0.
    set_var(proc, qv_var::action_requester, actor(proc) != player ? player : 0);
    set_var(proc, qv_var::action_input_1, 0);
    set_var(proc, qv_var::action_input_2, 0);
    const int32_t count = parse_result(proc, 1);
    if (count >= 1) {
        set_var(proc, qv_var::action_input_1, parse_result(proc, 2));
        // A parsed input of 0 means the multiple-object list fills that slot, which makes this a
        // multiple-object action.
        if (parse_result(proc, 2) == 0) set_var(proc, qv_var::multiple_object_action, 1);
    }
    if (count >= 2) {
        set_var(proc, qv_var::action_input_2, parse_result(proc, 3));
        if (parse_result(proc, 3) == 0) set_var(proc, qv_var::multiple_object_action, 1);
    }
    const int32_t in1 = var(proc, qv_var::action_input_1);
    const int32_t in2 = var(proc, qv_var::action_input_2);
    // An input of 1 marks a value that is not an object (noun_checks sets it for topics), so the
    // noun is left 0 rather than taking the value 1.
    set_var(proc, qv_var::noun, in1 == 1 ? 0 : in1);
    set_var(proc, qv_var::second_noun, in2 == 1 ? 0 : in2);

    // Noun and second noun are read when the lambda runs, so the single-item substitution made
    // further down is seen by BeginAction.
    auto begin_current = [&] {
        qv_fn_BeginAction(proc, var(proc, qv_var::current_action), noun(proc), second_noun(proc), 0, 0, 0);
    };

    if (var(proc, qv_var::multiple_object_action) == 0) {
        begin_current();
    } else {
        const bool by_player = actor(proc) == player;
        // With an empty list, response B goes to the player and 1 is returned without starting an
        // action; the actor and requester resets at the end are skipped.
        if (list_word(proc, 0) == 0) {
            if (by_player) {
                qv_fn_GENERATE_ACTION_RM(proc, 'B', 0, 0);
                new_line(proc);
            }
            return 1;
        }
        // The overflow notice (response A) is shown once and the flag cleared, but the items that
        // did fit are still acted on.
        if (var(proc, qv_var::multiple_object_overflow) != 0) {
            set_var(proc, qv_var::multiple_object_overflow, 0);
            if (by_player) qv_fn_GENERATE_ACTION_RM(proc, 'A', 0, 0);
        }
        const int32_t before = list_word(proc, 0);
        follow(proc, qv_rulebook::multiple_action_processing);
        const int32_t after = list_word(proc, 0);
        // If processing cuts, say, 3 items down to 1, that item is run as a single action: it
        // becomes the noun if input 1 was the list, or the second noun if input 2 was. The count
        // check is needed because input 2 is also 0 when only one input was parsed.
        if (before > 1 && after == 1) {
            set_var(proc, qv_var::multiple_object_action, 0);
            const int32_t item = list_word(proc, 1);
            if (var(proc, qv_var::action_input_1) == 0) set_var(proc, qv_var::noun, item);
            if (var(proc, qv_var::action_input_2) == 0 && parse_result(proc, 1) > 1)
                set_var(proc, qv_var::second_noun, item);
        }
        // A list emptied by the rulebook returns 0 and also skips the resets below.
        if (after == 0) return 0;
        if (var(proc, qv_var::multiple_object_action) != 0) {
            qv_fn_GenerateMultipleActions(proc);
            set_var(proc, qv_var::multiple_object_action, 0);
        } else {
            begin_current();
        }
    }

    // After an action by another actor or one made on request, the current action reads as
    // waiting. Control then returns to the player with no requester.
    if (actor(proc) != player || var(proc, qv_var::action_requester) != 0)
        set_var(proc, qv_var::current_action, qv_action::waiting);
    set_var(proc, qv_var::actor, player);
    set_var(proc, qv_var::action_requester, 0);
    // Out-of-world commands record a success outcome and return 1.
    if (var(proc, qv_var::meta_command) != 0) {
        qv_fn_RulebookSucceeds(proc, 0, 0);
        return 1;
    }
    return 0;
}

int32_t qv_ifn_GenerateMultipleActions(qv_process* proc) {
    const int32_t original_location = var(proc, qv_var::visible_location);
    // The list length is reread on every pass, so items added or removed during an action change
    // how far the loop goes.
    for (int32_t k = 1; k <= list_word(proc, 0); ++k) {
        set_var(proc, qv_var::paragraph_flags,
                var(proc, qv_var::paragraph_flags) | qv_para::prompt_skip | qv_para::suppress_prompt_skip);
        set_var(proc, qv_var::paragraph_printed, 0);
        const int32_t item = list_word(proc, k);
        const int32_t action = var(proc, qv_var::current_action);
        // A filled input 1 means the list stood for the second noun, so each item is put there.
        // The slot is reset to 0 afterwards so that it still reads as the list for the next item.
        if (var(proc, qv_var::action_input_1) != 0) {
            set_var(proc, qv_var::action_input_2, item);
            qv_fn_BeginAction(proc, action, noun(proc), item, item, 0, 0);
            set_var(proc, qv_var::action_input_2, 0);
        } else {
            set_var(proc, qv_var::action_input_1, item);
            qv_fn_BeginAction(proc, action, item, second_noun(proc), item, 0, 0);
            set_var(proc, qv_var::action_input_1, 0);
        }
        // The loop stops once the story has ended, and also when an action has changed the visible
        // location. In that case response J is shown to the player.
        if (var(proc, qv_var::ending_state) != 0) break;
        if (var(proc, qv_var::visible_location) != original_location) {
            if (actor_is_player(proc)) {
                qv_fn_ACTION_PROCESSING_INTERNAL_RM(proc, 'J', 0, 0);
                new_line(proc);
            }
            break;
        }
    }
    return 1;
}

// The announce items from multiple object lists rule.
int32_t qv_ifn_announce_multiple_objects_rule(qv_process* proc) {
    trace_applies(proc, qv_id_announce_multiple_objects_rule);
    // Response A is printed only while an item of the list is being processed; the rule returns 0
    // either way.
    if (var(proc, qv_var::multiple_object_item) != 0)
        print_text_value(proc, qv_response::announce_multiple_objects_rule_A);
    return 0;
}
