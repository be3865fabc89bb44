// Things that the player may look at but not meddle with: whatever is done to them
// is answered by one rule each, tried for every action.
#include "story/story_objects.h"
#include "story/story_rule_shape.h"

using namespace qv_story;

namespace {

constexpr int32_t kTaking = 2;
constexpr int32_t kDropping = 4;
constexpr int32_t kExamining = 13;

constexpr int32_t kAnts = 75;
constexpr int32_t kOldTimeCamera = 84;
constexpr int32_t kCliff = 77;
constexpr int32_t kPump = 105;
constexpr int32_t kToiletBowl = 183;
constexpr int32_t kToppledOuthouse = 186;
constexpr int32_t kSaltLick = 188;
constexpr int32_t kUndershirt = 204;

// The player does something to o, named as the command's first object.
bool players_deed_to(qv_process* proc, int32_t o) {
    return var(proc, qv_var::actor) == player(proc) && doing_something_to(proc, o);
}

// Says o's description with self set to o; the description ends its own line.
void say_description(qv_process* proc, int32_t o) {
    mark_printed(proc);
    const int32_t saved = var(proc, qv_var::self);
    set_var(proc, qv_var::self, o);
    qv_fn_TEXT_TY_Say(proc, owned_property(proc, o, kPropDescription));
    set_var(proc, qv_var::self, saved);
}

}  // namespace

// Instead of doing something other than taking, dropping, or examining with the salt lick.
int32_t qv_ifn_call_U2770(qv_process* proc) {
    const int32_t action = var(proc, qv_var::current_action);
    const bool holds = action != kTaking && action != kDropping && action != kExamining &&
                       players_deed_to(proc, kSaltLick);
    if (!holds) return not_applicable(proc, qv_id_call_U2770);
    applies(proc, qv_id_call_U2770);
    say_line(proc, "You can't do anything with it except for leave it somewhere tempting.");
    return fail(proc);
}

// Instead of doing something to the cliff.
int32_t qv_ifn_call_U2628(qv_process* proc) {
    if (!players_deed_to(proc, kCliff)) return not_applicable(proc, qv_id_call_U2628);
    applies(proc, qv_id_call_U2628);
    say_description(proc, kCliff);
    return fail(proc);
}

// Instead of doing something to the ants.
int32_t qv_ifn_call_U2635(qv_process* proc) {
    if (!players_deed_to(proc, kAnts)) return not_applicable(proc, qv_id_call_U2635);
    applies(proc, qv_id_call_U2635);
    if (qv_call_1(proc, qv_id_call_U2311, kAnts) != 0)
        say_line(proc, "The ants are dead. There's no need to handle them; try taking the microphone instead.");
    else
        say_line(proc, "You stick in a finger, and the ants immediately bite you.");
    return fail(proc);
}

// Instead of doing something to the toilet bowl.
int32_t qv_ifn_call_U2720(qv_process* proc) {
    if (!players_deed_to(proc, kToiletBowl)) return not_applicable(proc, qv_id_call_U2720);
    applies(proc, qv_id_call_U2720);
    say_line(proc, "That would be inappropriate.");
    return fail(proc);
}

// Instead of doing something to the toppled outhouse.
int32_t qv_ifn_call_U2738(qv_process* proc) {
    if (!players_deed_to(proc, kToppledOuthouse)) return not_applicable(proc, qv_id_call_U2738);
    applies(proc, qv_id_call_U2738);
    say_line(proc, "There's nothing you can do to it now. It's been knocked down for good.");
    return fail(proc);
}

// Instead of doing something to the pump.
int32_t qv_ifn_call_U2914(qv_process* proc) {
    if (!players_deed_to(proc, kPump)) return not_applicable(proc, qv_id_call_U2914);
    applies(proc, qv_id_call_U2914);
    say_description(proc, kPump);
    return fail(proc);
}

// Instead of doing something to the undershirt.
int32_t qv_ifn_call_U2953(qv_process* proc) {
    if (!players_deed_to(proc, kUndershirt)) return not_applicable(proc, qv_id_call_U2953);
    applies(proc, qv_id_call_U2953);
    say_description(proc, kUndershirt);
    return fail(proc);
}

// Instead of doing something to the old-time camera.
int32_t qv_ifn_call_U2923(qv_process* proc) {
    if (!players_deed_to(proc, kOldTimeCamera)) return not_applicable(proc, qv_id_call_U2923);
    applies(proc, qv_id_call_U2923);
    say_description(proc, kOldTimeCamera);
    return fail(proc);
}
