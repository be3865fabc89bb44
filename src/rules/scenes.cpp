// Scenes: the scene-change routine of the story's one scene ("Entire Game"), the
// machinery that asks it until the scenes are settled, the scene adjectives and the
// queries and printers of scenes.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "runtime/properties.h"
#include "runtime/problems.h"
#include "values/kinds.h"
#include "values/property_values.h"

namespace {

// The only scene number named here; scene arrays keep scene s at word s - 1, so scene 1 sits at
// word 0 of each.
constexpr int32_t kEntireGame = 1;
// settle_scenes allows at most this many calls that each report a change before it gives up.
constexpr int32_t kMaximumChangeCalls = 22;

// Values of a scene's word in scene_status: 0 not yet begun, 1 happening, 2 ended for good.
constexpr int32_t kStatusNotYet = 0;
constexpr int32_t kStatusHappening = 1;
constexpr int32_t kStatusEnded = 2;
// Bits OR'd into a scene's word in scene_history. A scene that has begun and ended holds 3, so
// history < 2 means the ended bit was never set.
constexpr int32_t kHistoryBegun = 1;
constexpr int32_t kHistoryEnded = 2;

int32_t scene_word(qv_process* proc, int32_t array, int32_t s) { return qv_read_word(proc, array, s - 1); }
void set_scene_word(qv_process* proc, int32_t array, int32_t s, int32_t v) { qv_write_word(proc, array, s - 1, v); }

// The word array that holds the recurring flags of the scenes (word s + 2 for s).
int32_t recurring_array(qv_process* proc) {
    // The holder of the scene kind is looked up by kind number; its recurring property value is
    // the array address.
    const int32_t holder = qv_read_word(proc, qv_addr::kind_property_holders, qv_kind::scene);
    return qv_read_prop_value(proc, holder, qv_prop::recurring);
}

void trace_scene(qv_process* proc, const char* line) {
    if (var(proc, qv_var::scene_tracing) != 0) qv_print_C_string(proc, line);
}

// Asks the scene-change routine until nothing changes; true when it was cut off.
bool settle_scenes(qv_process* proc) {
    // Ends as soon as one call reports no change. If every call reports a change, the 22nd call
    // prints the stuck message and no 23rd call is made.
    for (int32_t calls = 1;; ++calls) {
        if (qv_fn_entire_game_scene_change(proc) == 0) return false;
        if (calls == kMaximumChangeCalls) {
            qv_print_C_string(proc, ">--> The scene change machinery is stuck.\n");
            return true;
        }
    }
}

}  // namespace

// The scene-change routine of scene 1.
int32_t qv_ifn_entire_game_scene_change(qv_process* proc) {
    // Status and ending_state are read once. The scene ends when it is happening and ending_state
    // is non-zero, and begins when it has not begun and ending_state is 0.
    const int32_t status = scene_word(proc, qv_addr::scene_status, kEntireGame);
    const int32_t ending = var(proc, qv_var::ending_state);
    if (status == kStatusHappening && ending != 0) {
        trace_scene(proc, "[Scene 'Entire Game' ends]\n");
        const int32_t recurring = qv_fn_GProperty(proc, qv_kind::scene, kEntireGame, qv_prop::recurring, 0);
        // The status is written before either rulebook runs, so their rules already see the scene
        // as not happening. A recurring scene goes back to not yet begun and can begin again.
        set_scene_word(proc, qv_addr::scene_status, kEntireGame, recurring != 0 ? kStatusNotYet : kStatusEnded);
        // On ending, the scene's own rulebook runs before the general when scene ends rulebook,
        // which gets the scene as parameter; beginning uses the reverse order.
        qv_fn_FollowRulebook(proc, qv_rulebook::when_entire_game_ends, 0, 0);
        qv_fn_FollowRulebook(proc, qv_rulebook::when_scene_ends, kEntireGame, 0);
        // Stamped after the rulebooks, so this is time_of_day as they left it.
        set_scene_word(proc, qv_addr::scene_ended_at, kEntireGame, var(proc, qv_var::time_of_day));
        set_scene_word(proc, qv_addr::scene_history, kEntireGame,
                       scene_word(proc, qv_addr::scene_history, kEntireGame) | kHistoryEnded);
        // This word makes the status printer say "ended", including after a recurring scene has
        // gone back to not yet begun.
        set_scene_word(proc, qv_addr::scene_ending, kEntireGame, 1);
        // The next call finds the scene not happening, or not yet begun with ending_state still
        // set, and returns 0, so settling stops.
        return 1;
    }
    if (status == kStatusNotYet && ending == 0) {
        trace_scene(proc, "[Scene 'Entire Game' begins]\n");
        set_scene_word(proc, qv_addr::scene_status, kEntireGame, kStatusHappening);
        qv_fn_FollowRulebook(proc, qv_rulebook::when_scene_begins, kEntireGame, 0);
        qv_fn_FollowRulebook(proc, qv_rulebook::when_entire_game_begins, 0, 0);
        set_scene_word(proc, qv_addr::scene_started_at, kEntireGame, var(proc, qv_var::time_of_day));
        set_scene_word(proc, qv_addr::scene_history, kEntireGame,
                       scene_word(proc, qv_addr::scene_history, kEntireGame) | kHistoryBegun);
        set_scene_word(proc, qv_addr::scene_ending, kEntireGame, 0);
        // On the next call the scene is happening with ending_state 0, so that call returns 0. A
        // plain start of play therefore takes two calls.
        return 1;
    }
    return 0;
}

// Scene s is happening.
int32_t qv_ifn_scene_is_happening(qv_process* proc, int32_t s) {
    // Only status 1 counts; scenes not yet begun and scenes ended both give 0.
    return scene_word(proc, qv_addr::scene_status, s) == kStatusHappening ? 1 : 0;
}

// Scene s is recurring / non-recurring.
int32_t qv_ifn_scene_is_recurring(qv_process* proc, int32_t s) {
    // The raw word is returned, so any non-zero value counts as recurring.
    return qv_read_word(proc, recurring_array(proc), s + 2);
}
int32_t qv_ifn_scene_is_non_recurring(qv_process* proc, int32_t s) {
    return qv_read_word(proc, recurring_array(proc), s + 2) == 0 ? 1 : 0;
}

// Now scene s is recurring / not recurring.
int32_t qv_ifn_scene_now_recurring(qv_process* proc, int32_t s) {
    qv_write_scene_gproperty(proc, s, qv_prop::recurring, 1);
    return 1;
}
int32_t qv_ifn_scene_now_not_recurring(qv_process* proc, int32_t s) {
    qv_write_scene_gproperty(proc, s, qv_prop::recurring, 0);
    return 1;
}

// Prints the status of scene 1.
int32_t qv_ifn_print_entire_game_scene_status(qv_process* proc) {
    // Prints nothing when the scene is not happening and its scene_ending word is 0, which is the
    // case before it has ever begun.
    if (scene_word(proc, qv_addr::scene_status, kEntireGame) == kStatusHappening) {
        qv_print_C_string(proc, "Scene 'Entire Game' playing (for ");
        qv_print_decimal(proc,
                         var(proc, qv_var::time_of_day) - scene_word(proc, qv_addr::scene_started_at, kEntireGame));
        qv_print_C_string(proc, " mins now)\n");
    } else if (scene_word(proc, qv_addr::scene_ending, kEntireGame) > 0) {
        qv_print_C_string(proc, "Scene 'Entire Game' ended\n");
    }
    return 1;
}

int32_t qv_ifn_ShowSceneStatus(qv_process* proc) { return qv_fn_print_entire_game_scene_status(proc); }

// Gives 1 only when settling was cut off at the call limit.
int32_t qv_ifn_DetectSceneChange(qv_process* proc) { return settle_scenes(proc) ? 1 : 0; }

// Gives 1 whether or not settling was cut off.
int32_t qv_ifn_SCENE_CHANGE_MACHINERY_R(qv_process* proc) {
    settle_scenes(proc);
    return 1;
}

// Task 1 gives minutes since the start (modulo a day), 2 the start time, 3 minutes since the end,
// 4 the end time. Tasks 1 and 2 need the scene to have begun; every other task needs the ended
// bit. A task outside 1..4 that passes its check gives 1.
int32_t qv_ifn_SceneUtility(qv_process* proc, int32_t s, int32_t task) {
    if (s < 1) return 0;
    const int32_t history = scene_word(proc, qv_addr::scene_history, s);
    if (task == 1 || task == 2) {
        // The run-time problem's own result is returned in place of a time.
        if (history == 0) return qv_fn_RunTimeProblem(proc, qv_problem::scene_not_started, s, 0, 0, 0, 0);
    } else if (history < kHistoryEnded) {
        return qv_fn_RunTimeProblem(proc, qv_problem::scene_not_ended, s, 0, 0, 0, 0);
    }
    const int32_t now = var(proc, qv_var::time_of_day);
    switch (task) {
        case 1: return qv_mod(proc, now - scene_word(proc, qv_addr::scene_started_at, s), QV_MINUTES_PER_DAY);
        case 2: return scene_word(proc, qv_addr::scene_started_at, s);
        case 3: return qv_mod(proc, now - scene_word(proc, qv_addr::scene_ended_at, s), QV_MINUTES_PER_DAY);
        case 4: return scene_word(proc, qv_addr::scene_ended_at, s);
        default: return 1;
    }
}

int32_t qv_ifn_DuringSceneMatching(qv_process* proc, int32_t test) {
    // False unless scene 1 is happening; otherwise the test routine is called with scene 1 and its
    // result is reduced to 0 or 1.
    if (scene_word(proc, qv_addr::scene_status, kEntireGame) != kStatusHappening) return 0;
    return qv_call_1(proc, test, kEntireGame) != 0 ? 1 : 0;
}

int32_t qv_ifn_PrintSceneName(qv_process* proc, int32_t s) {
    // Every scene number other than 1 prints as illegal.
    qv_print_C_string(proc, s == kEntireGame ? "Entire Game" : "<illegal scene>");
    return 1;
}
