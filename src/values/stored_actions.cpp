// Stored actions: an action with its nouns, actor and request flags held as a value.
// The long block's words: 0 action, 1 noun, 2 second noun, 3 actor, 4 request
// flags, 5 a topic text owned by the stored action (or 0).
#include <initializer_list>

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values/block_values.h"
#include "values/kinds.h"
#include "values/lists.h"
#include "runtime/dispatch.h"

namespace {

// Six 4-byte words, per the layout above.
constexpr int32_t kStoredActionBytes = 24;
constexpr int32_t kStoredActionFlags = 4;  // 32-bit entries, not chained

enum : int32_t { kAction = 0, kNoun = 1, kSecond = 2, kActor = 3, kRequest = 4, kTopicText = 5 };

// Reads word i of the stored action's long block.
int32_t field(qv_process* proc, int32_t sa, int32_t i) { return qv_fn_BlkValueRead(proc, sa, i); }

// 0 and values of other kinds are not stored actions.
bool is_stored_action(qv_process* proc, int32_t v) {
    return v != 0 && qv_fn_BlkValueWeakKind(proc, v) == qv_kind::stored_action;
}

// The noun kinds of an action's row in the action data (0 and 0 without a row).
struct action_row {
    // False when no row names the action; both kinds are then 0.
    bool found;
    int32_t noun_kind;
    int32_t second_kind;
};

// Finds the row of action a (-1: the current action) by a walk of the rows.
action_row find_row(qv_process* proc, int32_t a) {
    if (a == -1) a = var(proc, qv_var::current_action);
    const int32_t words = qv_read_word(proc, qv_addr::action_data, 0);
    for (int32_t i = 1; i + 5 <= words; i += 6)
        if (qv_read_word(proc, qv_addr::action_data, i) == a)
            return {true, qv_read_word(proc, qv_addr::action_data, i + 2),
                    qv_read_word(proc, qv_addr::action_data, i + 3)};
    return {false, 0, 0};
}

// A new text holding the player's command.
int32_t save_command(qv_process* proc) {
    // Built by casting the current command snippet into a new text, which the caller releases.
    const int32_t saved = qv_fn_BlkValueCreate(proc, qv_kind::text, 0);
    qv_fn_BlkValueCast(proc, saved, qv_kind::snippet, var(proc, qv_var::command_snippet));
    return saved;
}

void set_command(qv_process* proc, int32_t text) { qv_fn_SetPlayersCommand(proc, text); }

int32_t try_action(qv_process* proc, int32_t request, int32_t actor, int32_t action, int32_t noun, int32_t second) {
    return qv_fn_TryAction(proc, request, actor, action, noun, second, 0);
}

// Sets word 5 to 0, releasing the text it held.
void clear_topic_text(qv_process* proc, int32_t sa) {
    const int32_t old = field(proc, sa, kTopicText);
    qv_fn_BlkValueWrite(proc, sa, kTopicText, 0);
    // The old text is released only after the word is cleared.
    qv_list_release(proc, old);
}

}  // namespace

// Answers the block-value support tasks for stored actions; the extent is six words. A debug print
// shows " = " and then the action when a is nonzero.
int32_t qv_ifn_STORED_ACTION_TY_Support(qv_process* proc, int32_t task, int32_t a, int32_t b) {
    switch (task) {
        case QV_SUPPORT_CREATE: return qv_fn_STORED_ACTION_TY_Create(proc, b);
        case QV_SUPPORT_DESTROY: qv_fn_STORED_ACTION_TY_Destroy(proc, a); return 0;
        case QV_SUPPORT_MAKE_MUTABLE: return 1;
        case QV_SUPPORT_EXTENT: return 6;
        case QV_SUPPORT_QUICK_COPY: return 1;
        case QV_SUPPORT_COPY_SHORT_BLOCK: qv_fn_BlkValueCopySB1(proc, a, b); return 0;
        case QV_SUPPORT_COPY: qv_fn_STORED_ACTION_TY_Copy(proc, a, b); return 0;
        case QV_SUPPORT_COMPARE: return qv_fn_STORED_ACTION_TY_Compare(proc, a, b);
        case QV_SUPPORT_HASH: return qv_fn_STORED_ACTION_TY_Hash(proc, a);
        case QV_SUPPORT_DEBUG:
            qv_print_C_string(proc, " = ");
            if (a != 0) qv_fn_STORED_ACTION_TY_Say(proc, a);
            return 0;
        default: return 0;
    }
}

// A new stored action is the waiting action with no nouns, the player as actor, no request and no
// topic text. The words are written directly into the long block before the short block exists.
int32_t qv_ifn_STORED_ACTION_TY_Create(qv_process* proc, int32_t sb) {
    const int32_t lb = qv_fn_FlexAllocate(proc, kStoredActionBytes, qv_kind::stored_action, kStoredActionFlags);
    const int32_t words[6] = {qv_action::waiting, 0, 0, var(proc, qv_var::player), 0, 0};
    for (int32_t i = 0; i < 6; ++i) qv_fn_BlkValueWrite(proc, lb, i, words[i], QV_BLOCK_DIRECT);
    return qv_fn_BlkValueCreateSB1(proc, sb, lb);
}

// Fills sa, or a new stored action when sa is 0, and returns it, or 0 if none could be made. Any
// topic text sa held is released.
int32_t qv_ifn_STORED_ACTION_TY_New(qv_process* proc, int32_t action, int32_t noun, int32_t second, int32_t actor,
                                    int32_t request, int32_t sa) {
    if (sa == 0) sa = qv_fn_BlkValueCreate(proc, qv_kind::stored_action, 0);
    if (sa == 0) return 0;
    qv_fn_BlkValueWrite(proc, sa, kAction, action);
    qv_fn_BlkValueWrite(proc, sa, kNoun, noun);
    qv_fn_BlkValueWrite(proc, sa, kSecond, second);
    qv_fn_BlkValueWrite(proc, sa, kActor, actor);
    qv_fn_BlkValueWrite(proc, sa, kRequest, request);
    clear_topic_text(proc, sa);
    return sa;
}

int32_t qv_ifn_STORED_ACTION_TY_Destroy(qv_process* proc, int32_t sa) {
    if (sa != 0) qv_list_release(proc, field(proc, sa, kTopicText));
    return 1;
}

// Only word 5 is handled here: a nonzero source text is written into `to` through
// qv_list_owned_copy, and words 0 to 4 are not written.
int32_t qv_ifn_STORED_ACTION_TY_Copy(qv_process* proc, int32_t to, int32_t from) {
    if (from == 0) return 1;
    const int32_t text = field(proc, from, kTopicText);
    if (text != 0) qv_fn_BlkValueWrite(proc, to, kTopicText, qv_list_owned_copy(proc, qv_kind::text, text));
    return 1;
}

// Orders by action, noun, second noun, actor and request in turn, the first difference deciding;
// the difference is taken on unsigned values so it wraps instead of overflowing. Only when all
// five agree are the topic texts compared, and a missing text compares by the difference of the
// two handles.
int32_t qv_ifn_STORED_ACTION_TY_Compare(qv_process* proc, int32_t a, int32_t b) {
    for (int32_t i = kAction; i <= kRequest; ++i) {
        const int32_t x = field(proc, a, i);
        const int32_t y = field(proc, b, i);
        if (x != y) return int32_t(uint32_t(x) - uint32_t(y));
    }
    const int32_t ta = field(proc, a, kTopicText);
    const int32_t tb = field(proc, b, kTopicText);
    if (ta == 0 || tb == 0) return int32_t(uint32_t(ta) - uint32_t(tb));
    return qv_fn_TEXT_TY_Compare(proc, ta, tb);
}

int32_t qv_ifn_STORED_ACTION_TY_Distinguish(qv_process* proc, int32_t a, int32_t b) {
    return qv_fn_STORED_ACTION_TY_Compare(proc, a, b) != 0 ? 1 : 0;
}

// Folds the five words with h * 33 + word: action 1 with all else 0 gives 33^4 = 1185921. A topic
// text then adds its own hash the same way.
int32_t qv_ifn_STORED_ACTION_TY_Hash(qv_process* proc, int32_t sa) {
    if (sa == 0) return 0;
    uint32_t h = 0;
    for (int32_t i = kAction; i <= kRequest; ++i) h = h * 33u + uint32_t(field(proc, sa, i));
    const int32_t text = field(proc, sa, kTopicText);
    if (text != 0) h = h * 33u + uint32_t(qv_fn_TEXT_TY_Support(proc, QV_SUPPORT_HASH, text, 0, 0));
    return int32_t(h);
}

// Prints the action through qv_fn_DB_Action. Its topic text, or a topic noun held as a text,
// becomes the player's command for the print; the command, number_understood, the current action
// and the topic word variables are put back afterwards.
int32_t qv_ifn_STORED_ACTION_TY_Say(qv_process* proc, int32_t sa) {
    if (!is_stored_action(proc, sa)) return 1;
    int32_t w[6];
    for (int32_t i = 0; i < 6; ++i) w[i] = field(proc, sa, i);
    int32_t saved_command = 0;
    int32_t topic_copy = 0;
    bool text_in_use = false;
    if (w[kTopicText] != 0) {
        saved_command = save_command(proc);
        set_command(proc, w[kTopicText]);
        text_in_use = true;
    }
    const int32_t saved_number = var(proc, qv_var::number_understood);
    const int32_t saved_action = var(proc, qv_var::current_action);
    const int32_t saved_start = var(proc, qv_var::topic_start_word);
    const int32_t saved_count = var(proc, qv_var::topic_word_count);
    set_var(proc, qv_var::current_action, w[kAction]);
    const action_row row = find_row(proc, w[kAction]);
    for (int32_t which : {kNoun, kSecond}) {
        const int32_t kind = which == kNoun ? row.noun_kind : row.second_kind;
        // Object nouns need nothing more; any other noun kind sets number_understood to the stored
        // value.
        if (kind == qv_kind::object) continue;
        set_var(proc, qv_var::number_understood, w[which]);
        // Only the first topic noun replaces the command, and only when no topic text is already
        // in use.
        if (kind != qv_kind::topic || text_in_use) continue;
        // A topic noun given as a text: make it the player's command for the moment.
        if (saved_command == 0) saved_command = save_command(proc);
        topic_copy = qv_list_owned_copy(proc, qv_kind::text, w[which]);
        set_command(proc, topic_copy);
        text_in_use = true;
        // The topic words are the whole new command, whose snippet is 100 plus its word count.
        const int32_t snippet = var(proc, qv_var::command_snippet);
        set_var(proc, qv_var::number_understood, snippet);
        set_var(proc, qv_var::topic_start_word, snippet / 100);
        set_var(proc, qv_var::topic_word_count, snippet % 100);
    }
    qv_fn_DB_Action(proc, w[kActor], w[kRequest], w[kAction], w[kNoun], w[kSecond], 1);
    set_var(proc, qv_var::number_understood, saved_number);
    set_var(proc, qv_var::current_action, saved_action);
    set_var(proc, qv_var::topic_start_word, saved_start);
    set_var(proc, qv_var::topic_word_count, saved_count);
    if (text_in_use) {
        // The command is restored before the saved text and the topic copy are released.
        set_command(proc, saved_command);
        qv_list_release(proc, saved_command);
        qv_list_release(proc, topic_copy);
    }
    return 1;
}

// o is involved as noun or second noun only where the action's row gives that slot object kind,
// and always as actor.
int32_t qv_ifn_STORED_ACTION_TY_Involves(qv_process* proc, int32_t sa, int32_t o) {
    const action_row row = find_row(proc, field(proc, sa, kAction));
    if (o == field(proc, sa, kNoun) && row.noun_kind == qv_kind::object) return 1;
    if (o == field(proc, sa, kSecond) && row.second_kind == qv_kind::object) return 1;
    return o == field(proc, sa, kActor) ? 1 : 0;
}

// Parts 1 and 2 come back only when they are objects under the action's row, otherwise 0; any
// other index reads that word unchecked.
int32_t qv_ifn_STORED_ACTION_TY_Part(qv_process* proc, int32_t sa, int32_t i) {
    if (sa == 0) return 0;
    if (i == kNoun || i == kSecond) {
        const action_row row = find_row(proc, field(proc, sa, kAction));
        const int32_t kind = i == kNoun ? row.noun_kind : row.second_kind;
        return row.found && kind == qv_kind::object ? field(proc, sa, i) : 0;
    }
    return field(proc, sa, i);
}

// Makes the stored action current. The six variables first go into save area words 1 to 6, in the
// order Unadopt reads them back. A non-object noun goes into number_understood with noun 0, and a
// non-object second noun then overwrites it. A nonzero request flag makes the player the
// requester.
int32_t qv_ifn_STORED_ACTION_TY_Adopt(qv_process* proc, int32_t sa) {
    static const int32_t saved[6] = {qv_var::current_action,   qv_var::noun,
                                     qv_var::second_noun,      qv_var::actor,
                                     qv_var::action_requester, qv_var::number_understood};
    for (int32_t i = 0; i < 6; ++i) qv_write_word(proc, qv_addr::stored_action_save_area, i + 1, var(proc, saved[i]));
    const int32_t action = field(proc, sa, kAction);
    set_var(proc, qv_var::current_action, action);
    const action_row row = find_row(proc, action);
    if (row.noun_kind == qv_kind::object) {
        set_var(proc, qv_var::noun, field(proc, sa, kNoun));
    } else {
        set_var(proc, qv_var::number_understood, field(proc, sa, kNoun));
        set_var(proc, qv_var::noun, 0);
    }
    if (row.second_kind == qv_kind::object) {
        set_var(proc, qv_var::second_noun, field(proc, sa, kSecond));
    } else {
        set_var(proc, qv_var::number_understood, field(proc, sa, kSecond));
        set_var(proc, qv_var::second_noun, 0);
    }
    set_var(proc, qv_var::actor, field(proc, sa, kActor));
    set_var(proc, qv_var::action_requester, field(proc, sa, kRequest) != 0 ? var(proc, qv_var::player) : 0);
    return 1;
}

int32_t qv_ifn_STORED_ACTION_TY_Unadopt(qv_process* proc) {
    static const int32_t restored[6] = {qv_var::current_action,   qv_var::noun,
                                        qv_var::second_noun,      qv_var::actor,
                                        qv_var::action_requester, qv_var::number_understood};
    for (int32_t i = 0; i < 6; ++i)
        set_var(proc, restored[i], qv_read_word(proc, qv_addr::stored_action_save_area, i + 1));
    // Returns save area word 0, which Adopt does not write.
    return qv_read_word(proc, qv_addr::stored_action_save_area, 0);
}

// Captures the current action into sa and returns it. A non-object noun or second noun takes
// number_understood, so both hold the same value when neither is an object.
int32_t qv_ifn_STORED_ACTION_TY_Current(qv_process* proc, int32_t sa) {
    if (!is_stored_action(proc, sa)) return 0;
    const int32_t action = var(proc, qv_var::current_action);
    qv_fn_BlkValueWrite(proc, sa, kAction, action);
    const action_row row = find_row(proc, -1);
    const int32_t understood = var(proc, qv_var::number_understood);
    qv_fn_BlkValueWrite(proc, sa, kNoun, row.noun_kind == qv_kind::object ? var(proc, qv_var::noun) : understood);
    qv_fn_BlkValueWrite(proc, sa, kSecond,
                        row.second_kind == qv_kind::object ? var(proc, qv_var::second_noun) : understood);
    qv_fn_BlkValueWrite(proc, sa, kActor, var(proc, qv_var::actor));
    qv_fn_BlkValueWrite(proc, sa, kRequest, var(proc, qv_var::action_requester) != 0 ? 1 : 0);
    // An action with a topic noun keeps the command as its text, reusing sa's text if it has one;
    // otherwise any text is released.
    if (row.found && (row.noun_kind == qv_kind::topic || row.second_kind == qv_kind::topic)) {
        int32_t text = field(proc, sa, kTopicText);
        if (text == 0) {
            text = qv_fn_BlkValueCreate(proc, qv_kind::text, 0);
            qv_fn_BlkValueWrite(proc, sa, kTopicText, text);
        }
        qv_fn_BlkValueCast(proc, text, qv_kind::snippet, var(proc, qv_var::command_snippet));
    } else {
        clear_topic_text(proc, sa);
    }
    return sa;
}

// Runs the action through qv_fn_TryAction. With silently nonzero, keep_silent is pushed, set to 1
// and pulled back after the try. A topic text is the player's command only for the duration of the
// try.
int32_t qv_ifn_STORED_ACTION_TY_Try(qv_process* proc, int32_t sa, int32_t silently) {
    if (!is_stored_action(proc, sa)) return 1;
    int32_t w[6];
    for (int32_t i = 0; i < 6; ++i) w[i] = field(proc, sa, i);
    if (silently != 0) {
        qv_push(proc, var(proc, qv_var::keep_silent));
        set_var(proc, qv_var::keep_silent, 1);
    }
    if (w[kTopicText] != 0) {
        const int32_t saved = save_command(proc);
        set_command(proc, w[kTopicText]);
        try_action(proc, w[kRequest], w[kActor], w[kAction], w[kNoun], w[kSecond]);
        set_command(proc, saved);
        qv_list_release(proc, saved);
    } else {
        try_action(proc, w[kRequest], w[kActor], w[kAction], w[kNoun], w[kSecond]);
    }
    if (silently != 0) set_var(proc, qv_var::keep_silent, qv_pull(proc));
    return 1;
}
