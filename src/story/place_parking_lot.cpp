// The parking lot: the car and its horn, the sleeping park ranger, his uniform,
// the ID photo and the sandwich, and the refusals that come of the player's bulk.
#include "story/story_rule_shape.h"

using namespace qv_story;

namespace {

constexpr int32_t kTaking = 2;
constexpr int32_t kDropping = 4;
constexpr int32_t kEating = 7;
constexpr int32_t kWearing = 23;
constexpr int32_t kWaking = 27;
constexpr int32_t kJumping = 52;
constexpr int32_t kTalkingTo = 100;
constexpr int32_t kPhotographing = 101;
constexpr int32_t kThrowingUp = 105;
constexpr int32_t kThrowingUpp = 106;
constexpr int32_t kStomping = 107;

constexpr int32_t kCar = 46;
constexpr int32_t kRanger = 47;
constexpr int32_t kUniform = 48;
constexpr int32_t kPocket = 166;
constexpr int32_t kSandwich = 167;
constexpr int32_t kStomach = 168;
constexpr int32_t kIdPhoto = 169;

// The player's action with noun o.
bool players_action_on(qv_process* proc, int32_t action, int32_t o) {
    return players_action(proc, action) && noun(proc) == o;
}

}  // namespace

// After opening the car for the first time.
int32_t qv_ifn_call_U2542(qv_process* proc) {
    if (!past_action(proc, 11, 1, 1)) return not_applicable(proc, qv_id_call_U2542);
    applies_to_noun(proc, qv_id_call_U2542);
    say(proc, "Now the car is open. ");
    new_line(proc);
    new_line(proc);
    mark_printed(proc);
    style(proc, kItalic);
    say_line(proc,
             "The insides of things aren't always shown right away: to see what's in the car, enter it or "
             "search it.");
    mark_printed(proc);
    style(proc, kRoman);
    return succeed(proc);
}

// Instead of honking the horn for the first time.
int32_t qv_ifn_call_U2544(qv_process* proc) {
    if (!past_action(proc, 12, 1, 1)) return not_applicable(proc, qv_id_call_U2544);
    return refuse_with(proc, qv_id_call_U2544,
                       "If you do that, you'll draw attention to yourself. But you can if you really want to.");
}

// Instead of honking the horn for the second time.
int32_t qv_ifn_call_U2545(qv_process* proc) {
    if (!past_action(proc, 13, 2, 2)) return not_applicable(proc, qv_id_call_U2545);
    applies_to_noun(proc, qv_id_call_U2545);
    if (container_of(proc, kRanger) == kCar)
        say_line(proc,
                 "The park ranger wakes up with a snort and falls straight back to sleep. You've drawn attention "
                 "to yourself all the same.");
    else
        say_line(proc, "The horn rings throughout the park, drawing attention to you.");
    add_score(proc, -1);
    return fail(proc);
}

// Instead of honking the horn for at least the third time.
int32_t qv_ifn_call_U2546(qv_process* proc) {
    if (!past_action(proc, 14, 3, kNoLimit)) return not_applicable(proc, qv_id_call_U2546);
    return refuse_with(proc, qv_id_call_U2546, "You aren't going to do that again.");
}

// Instead of waking the ranger.
int32_t qv_ifn_call_U2547(qv_process* proc) {
    if (!players_action_on(proc, kWaking, kRanger)) return not_applicable(proc, qv_id_call_U2547);
    return refuse_with(proc, qv_id_call_U2547, "Best to let him sleep.");
}

// Instead of talking to the ranger.
int32_t qv_ifn_call_U2548(qv_process* proc) {
    if (!players_action_on(proc, kTalkingTo, kRanger)) return not_applicable(proc, qv_id_call_U2548);
    return refuse_with(proc, qv_id_call_U2548,
                       "A talking Woolgrim would scare him out of his wits, and the two of you would have nothing "
                       "in common anyway. Talking to people won't help.");
}

// After taking the ranger.
int32_t qv_ifn_call_U2549(qv_process* proc) {
    if (!players_action_on(proc, kTaking, kRanger)) return not_applicable(proc, qv_id_call_U2549);
    return report_with(proc, qv_id_call_U2549,
                       "You sling him over one shoulder like a movie monster carrying off its helpless captive.");
}

// After taking the uniform.
int32_t qv_ifn_call_U2550(qv_process* proc) {
    if (!players_action_on(proc, kTaking, kUniform)) return not_applicable(proc, qv_id_call_U2550);
    return report_with(proc, qv_id_call_U2550,
                       "You take off his uniform ; you've left the ranger in his undershirt.");
}

// After wearing the uncounted uniform.
int32_t qv_ifn_call_U2551(qv_process* proc) {
    if (!players_action_on(proc, kWearing, kUniform) || !uncounted(proc, kUniform))
        return not_applicable(proc, qv_id_call_U2551);
    applies_to_noun(proc, qv_id_call_U2551);
    say_line(proc,
             "The uniform isn't exactly sasquatch-sized, but it fits well enough for you to pass for a park "
             "ranger at a distance.");
    add_score(proc, 1);
    make_counted(proc, kUniform);
    return succeed(proc);
}

// Instead of eating the sandwich.
int32_t qv_ifn_call_U2552(qv_process* proc) {
    if (!players_action_on(proc, kEating, kSandwich)) return not_applicable(proc, qv_id_call_U2552);
    applies_to_noun(proc, qv_id_call_U2552);
    if (counted(proc, kSandwich)) {
        say_line(proc, "You aren't going to do that again.");
        return 1;
    }
    say_line(proc, "You eat the sandwich and get peanut butter breath; this will give away your position.");
    add_score(proc, -1);
    move_to(proc, kSandwich, kStomach);
    make_counted(proc, kSandwich);
    return fail(proc);
}

// Instead of photographing the ranger: the ID photo, once.
int32_t qv_ifn_call_U2553(qv_process* proc) {
    if (!players_action_on(proc, kPhotographing, kRanger)) return not_applicable(proc, qv_id_call_U2553);
    applies_to_noun(proc, qv_id_call_U2553);
    if (counted(proc, kIdPhoto)) return 0;
    say_line(proc,
             "You photograph the sleeping ranger. That will serve nicely as an ID photo and make your disguise "
             "more convincing. You slip it into the pocket.");
    add_score(proc, 1);
    move_to(proc, kIdPhoto, kPocket);
    make_counted(proc, kIdPhoto);
    return fail(proc);
}

// Instead of taking or dropping the ID photo.
int32_t qv_ifn_call_U2554(qv_process* proc) {
    if (!(players_action(proc, kTaking) || players_action(proc, kDropping)) || noun(proc) != kIdPhoto)
        return not_applicable(proc, qv_id_call_U2554);
    applies_to_noun(proc, qv_id_call_U2554);
    say(proc, "You don't have to use the ID; you'll just ");
    say(proc, wearer_of(proc, kUniform) == player(proc) ? "keep it in your pocket" : "tuck it away");
    say_line(proc, ".");
    return fail(proc);
}

// Instead of throwing up.
int32_t qv_ifn_call_U2555(qv_process* proc) {
    if (!players_action(proc, kThrowingUp)) return not_applicable(proc, qv_id_call_U2555);
    return refuse_with(proc, qv_id_call_U2555, "You need to take a pill to help you do that.");
}

// Instead of throwing upp: the same as throwing up.
int32_t qv_ifn_call_U2556(qv_process* proc) {
    if (!players_action(proc, kThrowingUpp)) return not_applicable(proc, qv_id_call_U2556);
    applies_to_noun(proc, qv_id_call_U2556);
    try_action(proc, kThrowingUp);
    return fail(proc);
}

// Instead of jumping.
int32_t qv_ifn_call_U2557(qv_process* proc) {
    if (!players_action(proc, kJumping)) return not_applicable(proc, qv_id_call_U2557);
    return refuse_with(proc, qv_id_call_U2557,
                       "You jump, but only get a few inches off the ground; it's more like stomping. With your "
                       "body weight, jumping isn't a useful action.");
}

// Instead of stomping.
int32_t qv_ifn_call_U2558(qv_process* proc) {
    if (!players_action(proc, kStomping)) return not_applicable(proc, qv_id_call_U2558);
    return refuse_with(proc, qv_id_call_U2558,
                       "You stomp the ground with your Woolgrim feet. There's no reason to keep doing this.");
}
