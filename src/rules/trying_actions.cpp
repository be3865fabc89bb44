// Trying an action from a rule: the actor, the requester and the parser parameters
// that a command would have given, a topic installed as the player's command, and
// the two conversions built on it (a request, going with a pushed thing).
#include "rules/rule_kit.h"
#include "runtime/objects.h"
#include "values/kinds.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

// Bit 0 of req: the action is requested by the player.
constexpr int32_t kRequestByPlayer = 1;
// Bits 16 and 32 of req ask for a topic. A value of exactly 16 puts the topic in the noun; 32 or
// 48 puts it in the second noun.
constexpr int32_t kTopicNoun = 16;
constexpr int32_t kTopicBits = 48;

}  // namespace

int32_t qv_ifn_TryAction(qv_process* proc, int32_t req, int32_t by, int32_t ac, int32_t n, int32_t s, int32_t stora) {
    // A non-zero stora builds a stored action from the arguments instead of running anything.
    if (stora != 0) return qv_fn_STORED_ACTION_TY_New(proc, ac, n, s, by, req, stora);

    // Five values are pushed here and pulled in reverse order after the action, so every push must
    // stay matched by one pull. meta_command is kept in a local instead.
    qv_push(proc, actor(proc));
    qv_push(proc, var(proc, qv_var::action_requester));
    qv_push(proc, var(proc, qv_var::action_input_1));
    qv_push(proc, var(proc, qv_var::action_input_2));
    qv_push(proc, var(proc, qv_var::number_understood));
    const int32_t saved_meta = var(proc, qv_var::meta_command);

    const int32_t player = qv_kit::player(proc);
    // A zero actor means the player.
    if (by == 0) by = player;
    set_var(proc, qv_var::actor, by);
    // The requester is the player only when bit 0 is set; otherwise it is 0.
    set_var(proc, qv_var::action_requester, (req & kRequestByPlayer) != 0 ? player : 0);

    int32_t noun_kind = 0;
    int32_t second_kind = 0;
    const int32_t row = qv_fn_FindAction(proc, ac);
    // If the action has no row, the caller's action inputs stay as they were. When both nouns are
    // non-objects, the second's value is the one left in number_understood.
    if (row != 0) {
        noun_kind = qv_read_word(proc, qv_addr::action_data, row + 2);
        second_kind = qv_read_word(proc, qv_addr::action_data, row + 3);
        if (noun_kind == qv_kind::object) {
            set_var(proc, qv_var::action_input_1, n);
        } else {
            set_var(proc, qv_var::action_input_1, 1);
            set_var(proc, qv_var::number_understood, n);
        }
        if (second_kind == qv_kind::object) {
            set_var(proc, qv_var::action_input_2, s);
        } else {
            set_var(proc, qv_var::action_input_2, 1);
            set_var(proc, qv_var::number_understood, s);
        }
    }

    int32_t saved_command = 0;
    // The current command is saved as text, the topic is installed as the player's command, and
    // the resulting snippet replaces the noun or the second noun.
    if ((noun_kind == qv_kind::topic || second_kind == qv_kind::topic) && (req & kTopicBits) != 0) {
        saved_command = qv_fn_BlkValueCreate(proc, qv_kind::text, 0);
        qv_fn_BlkValueCast(proc, saved_command, qv_kind::snippet, var(proc, qv_var::command_snippet));
        const int32_t topic = qv_fn_BlkValueCreate(proc, qv_kind::text, 0);
        qv_fn_BlkValueCopy(proc, topic, var(proc, qv_var::number_understood));
        qv_fn_SetPlayersCommand(proc, topic);
        const int32_t snippet = var(proc, qv_var::command_snippet);
        if ((req & kTopicBits) == kTopicNoun) {
            n = snippet;
            set_var(proc, qv_var::action_input_1, 1);
        } else {
            s = snippet;
            set_var(proc, qv_var::action_input_2, 1);
        }
        set_var(proc, qv_var::number_understood, snippet);
        // The topic copy is freed once it has been installed.
        qv_fn_BlkValueFree(proc, topic);
        // These two values are pushed after the five saved earlier, so they are pulled first,
        // right after the action.
        qv_push(proc, var(proc, qv_var::topic_start_word));
        qv_push(proc, var(proc, qv_var::topic_word_count));
        set_var(proc, qv_var::topic_start_word, 1);
        set_var(proc, qv_var::topic_word_count, snippet - 100);
    }

    qv_fn_BeginAction(proc, ac, n, s, 0, 1, 0);

    if (saved_command != 0) {
        set_var(proc, qv_var::topic_word_count, qv_pull(proc));
        set_var(proc, qv_var::topic_start_word, qv_pull(proc));
        // Puts back the player's command as it was before the topic was installed, then frees the
        // saved copy.
        qv_fn_SetPlayersCommand(proc, saved_command);
        qv_fn_BlkValueFree(proc, saved_command);
    }

    set_var(proc, qv_var::meta_command, saved_meta);
    set_var(proc, qv_var::number_understood, qv_pull(proc));
    set_var(proc, qv_var::action_input_2, qv_pull(proc));
    set_var(proc, qv_var::action_input_1, qv_pull(proc));
    set_var(proc, qv_var::action_requester, qv_pull(proc));
    set_var(proc, qv_var::actor, qv_pull(proc));
    // Receives the meta_command value from before the action.
    qv_fn_TrackActions(proc, 1, saved_meta);
    return 1;
}

int32_t qv_ifn_ConvertToRequest(qv_process* proc, int32_t x, int32_t an, int32_t y, int32_t z) {
    qv_fn_WORK_OUT_DETAILS_OF_SPECIFIC_R(proc);
    // An actor other than the player gets bit 0 set, so the player counts as requester; the
    // player's own action has no requester.
    const int32_t req = x == player(proc) ? 0 : kRequestByPlayer;
    qv_fn_TryAction(proc, req, x, an, y, z, 0);
    return 1;
}

int32_t qv_ifn_ConvertToGoingWithPush(qv_process* proc) {
    const int32_t thing = noun(proc);
    // The thing goes to the actor unless the thing already indirectly contains the actor.
    if (qv_fn_IndirectlyContains(proc, thing, actor(proc)) == 0) qv_move(proc, thing, actor(proc));
    set_var(proc, qv_var::pushed_thing, thing);
    // The room is taken before going, so it can be compared with the room the actor ends up in.
    const int32_t old_room = location_of(proc, noun(proc));
    qv_fn_BeginAction(proc, qv_action::going, second_noun(proc), 0, 0, 0, 0);
    const int32_t new_room = location_of(proc, actor(proc));
    set_var(proc, qv_var::pushed_thing, 0);
    // After going, the thing is put in the room where the actor now is.
    qv_move(proc, thing, new_room);
    // An unchanged room means going did not move the actor, and the rulebook fails; otherwise it
    // succeeds, with a look first when the thing holds the player.
    if (new_room == old_room) {
        qv_fn_RulebookFails(proc, 0, 0);
    } else {
        if (qv_fn_IndirectlyContains(proc, thing, player(proc)) != 0)
            qv_fn_TryAction(proc, 0, player(proc), qv_action::looking, 0, 0, 0);
        qv_fn_RulebookSucceeds(proc, 0, 0);
    }
    return 1;
}
