// The check made before an action runs: topic nouns are normalised, the
// out-of-world flag is taken from the action's row, and the nouns must suit the row,
// a missing noun first being offered to the supplying activities.
#include "rules/rule_kit.h"
#include "rules/action_data.h"
#include "values/kinds.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

// Snippets and topics are handled alike.
bool is_topic_kind(int32_t kind) { return kind == qv_kind::snippet || kind == qv_kind::topic; }

// Says response `letter` of the action processing internal rule when the player
// acts; returns 1 (the action must not run).
int32_t refuse_by_letter(qv_process* proc, int32_t letter) {
    // Only the player sees the refusal, but 1 is returned for every actor, so the action is
    // stopped either way.
    if (actor_is_player(proc)) {
        qv_fn_ACTION_PROCESSING_INTERNAL_RM(proc, letter, 0, 0);
        new_line(proc);
    }
    return 1;
}

// The requester is saved on the stack and cleared while the activity runs, then restored; the push
// and pull must stay paired.
void supply_missing(qv_process* proc, int32_t activity) {
    qv_push(proc, var(proc, qv_var::action_requester));
    set_var(proc, qv_var::action_requester, 0);
    qv_fn_CarryOutActivity(proc, activity, 0);
    set_var(proc, qv_var::action_requester, qv_pull(proc));
}

int32_t topic_snippet(qv_process* proc) {
    // A topic is stored as 100 times its first word plus its word count, e.g. start word 3 with 2
    // words gives 302.
    return 100 * var(proc, qv_var::topic_start_word) + var(proc, qv_var::topic_word_count);
}

}  // namespace

// Returns 1 to stop the action and 0 to let it run. When no action row is found, nothing is
// checked.
int32_t qv_ifn_ActionVariablesNotTypeSafe(qv_process* proc) {
    const int32_t row = qv_fn_FindAction(proc, -1);
    if (row == 0) return 0;
    // An action's row holds its flag bits at row+1, the noun's kind at row+2 and the second noun's
    // kind at row+3.
    const int32_t bits = qv_read_word(proc, qv_addr::action_data, row + 1);
    const int32_t noun_kind = qv_read_word(proc, qv_addr::action_data, row + 2);
    const int32_t second_kind = qv_read_word(proc, qv_addr::action_data, row + 3);

    if (is_topic_kind(noun_kind)) {
        // When the noun slot takes a topic, any object parsed as input 1 is moved to the second
        // slot. Input 1 then becomes 1, the mark for a value that is not an object.
        if (var(proc, qv_var::action_input_1) != 1) {
            set_var(proc, qv_var::action_input_2, var(proc, qv_var::action_input_1));
            set_var(proc, qv_var::second_noun, noun(proc));
        }
        set_var(proc, qv_var::number_understood, topic_snippet(proc));
        set_var(proc, qv_var::action_input_1, 1);
        set_var(proc, qv_var::noun, 0);
    }
    if (is_topic_kind(second_kind)) {
        set_var(proc, qv_var::number_understood, topic_snippet(proc));
        set_var(proc, qv_var::action_input_2, 1);
        set_var(proc, qv_var::second_noun, 0);
    }
    // Out-of-world actions set the meta flag and skip all the noun checks.
    if ((bits & qv_action_data::out_of_world) != 0) {
        set_var(proc, qv_var::meta_command, 1);
        return 0;
    }
    set_var(proc, qv_var::meta_command, 0);

    // First input: if it is a non-object value (1) but the row wants an object, refuse with B. If
    // it is an object but the row wants another kind, refuse with C. If a required noun is missing
    // and cannot be supplied, refuse with D. If a noun is given that is not wanted, refuse with E.
    if (var(proc, qv_var::action_input_1) == 1) {
        if (noun_kind == qv_kind::object) return refuse_by_letter(proc, 'B');
    } else if (noun_kind != qv_kind::object) {
        return refuse_by_letter(proc, 'C');
    } else if ((bits & qv_action_data::needs_noun) != 0 && noun(proc) == 0) {
        supply_missing(proc, qv_activity::supplying_a_missing_noun);
        if (noun(proc) == 0) {
            // If the supplying activity already printed something, the action stops silently
            // instead of saying D.
            if (var(proc, qv_var::paragraph_printed) != 0) return 1;
            return refuse_by_letter(proc, 'D');
        }
    } else if ((bits & qv_action_data::needs_noun) == 0 && noun(proc) != 0) {
        return refuse_by_letter(proc, 'E');
    }

    // The second noun goes through the same tests, refused with letters F, G, H and I.
    if (var(proc, qv_var::action_input_2) == 1) {
        if (second_kind == qv_kind::object) return refuse_by_letter(proc, 'F');
        return 0;
    }
    if (second_kind != qv_kind::object) return refuse_by_letter(proc, 'G');
    if ((bits & qv_action_data::needs_second) != 0) {
        if (second_noun(proc) != 0) return 0;
        supply_missing(proc, qv_activity::supplying_a_missing_second_noun);
        if (second_noun(proc) != 0) return 0;
        if (var(proc, qv_var::paragraph_printed) != 0) return 1;
        return refuse_by_letter(proc, 'H');
    }
    if (second_noun(proc) == 0) return 0;
    return refuse_by_letter(proc, 'I');
}
