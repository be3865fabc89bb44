// The parking lot: the car and its horn, the sleeping park ranger, his uniform,
// the ID photo and the sandwich, and the refusals that come of the player's bulk.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_story;

// After opening the car for the first time.
int32_t qv_ifn_after_opening_the_car_for_the_first_time(qv_process* proc) {
    // The bound pairs 1–1, 2–2 and 3–no_limit in the three horn rules below never overlap, so at
    // most one horn rule passes this guard for any given count.
    if (!past_action(proc, qv_past::opening_car, 1, 1))
        return not_applicable(proc, qv_id_after_opening_the_car_for_the_first_time);
    // Only the opening line is plain text; everything after it goes through the italic hint block
    // below.
    applies_to_noun(proc, qv_id_after_opening_the_car_for_the_first_time);
    say_text(proc, "Now the car is open. ");
    // Two line breaks in a row leave a blank line between the plain sentence and the hint.
    new_line(proc);
    new_line(proc);
    mark_paragraph_printed(proc);
    // The italic hint is wrapped between this style call and the roman call below. Removing either
    // call would leave the hint unstyled, or leave later output italic.
    qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_ITALIC);
    say_text_line(proc,
                  "The insides of things aren't always shown right away: to see what's in the car, enter it or "
                  "search it.");
    mark_paragraph_printed(proc);
    roman(proc);
    return succeed(proc);
}

// Instead of honking the horn for the first time.
int32_t qv_ifn_instead_of_honking_horn_first_time(qv_process* proc) {
    // Occurrence bounds 1–1 match only the first honk. Later honks fall through to the 2–2 rule
    // and then the 3-and-up rule.
    if (!past_action(proc, qv_past::honking_horn_first, 1, 1))
        return not_applicable(proc, qv_id_instead_of_honking_horn_first_time);
    return refuse_with_text(proc, qv_id_instead_of_honking_horn_first_time,
                            "If you do that, you'll draw attention to yourself. But you can if you really want to.");
}

// Instead of honking the horn for the second time.
int32_t qv_ifn_instead_of_honking_horn_second_time(qv_process* proc) {
    // Occurrence bounds 2–2 match only the second honk. This is the one honk rule that changes the
    // score.
    if (!past_action(proc, qv_past::honking_horn_second, 2, 2))
        return not_applicable(proc, qv_id_instead_of_honking_horn_second_time);
    applies_to_noun(proc, qv_id_instead_of_honking_horn_second_time);
    // Which message is chosen depends on whether the ranger's container is the car. Either way the
    // score drops by the same amount.
    if (container_of(proc, qv_obj::park_ranger) == qv_obj::car)
        say_text_line(proc,
                      "The park ranger wakes up with a snort and falls straight back to sleep. You've drawn attention "
                      "to yourself all the same.");
    else
        say_text_line(proc, "The horn rings throughout the park, drawing attention to you.");
    // The second honk costs one point. The first and third-onward honks are refused before they
    // can lower the score.
    add_score(proc, -1);
    return fail(proc);
}

// Instead of honking the horn for at least the third time.
int32_t qv_ifn_instead_of_honking_horn_third_time_on(qv_process* proc) {
    if (!past_action(proc, qv_past::honking_horn_third, 3, no_limit))
        return not_applicable(proc, qv_id_instead_of_honking_horn_third_time_on);
    return refuse_with_text(proc, qv_id_instead_of_honking_horn_third_time_on, "You aren't going to do that again.");
}

// Instead of waking the ranger.
int32_t qv_ifn_instead_of_waking_the_ranger(qv_process* proc) {
    if (!players_action_on(proc, qv_action::waking, qv_obj::park_ranger))
        return not_applicable(proc, qv_id_instead_of_waking_the_ranger);
    return refuse_with_text(proc, qv_id_instead_of_waking_the_ranger, "Best to let him sleep.");
}

// Instead of talking to the ranger.
int32_t qv_ifn_instead_of_talking_to_the_ranger(qv_process* proc) {
    if (!players_action_on(proc, qv_action::talking_to, qv_obj::park_ranger))
        return not_applicable(proc, qv_id_instead_of_talking_to_the_ranger);
    return refuse_with_text(proc, qv_id_instead_of_talking_to_the_ranger,
                            "A talking Woolgrim would scare him out of his wits, and the two of you would have nothing "
                            "in common anyway. Talking to people won't help.");
}

// After taking the ranger.
int32_t qv_ifn_after_taking_the_ranger(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::park_ranger))
        return not_applicable(proc, qv_id_after_taking_the_ranger);
    return succeed_with_text(proc, qv_id_after_taking_the_ranger,
                             "You sling him over one shoulder like a movie monster carrying off its helpless captive.");
}

// After taking the uniform.
int32_t qv_ifn_after_taking_the_uniform(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::uniform))
        return not_applicable(proc, qv_id_after_taking_the_uniform);
    return succeed_with_text(proc, qv_id_after_taking_the_uniform,
                             "You take off his uniform ; you've left the ranger in his undershirt.");
}

// After wearing the uncounted uniform.
int32_t qv_ifn_after_wearing_the_uncounted_uniform(qv_process* proc) {
    if (!players_action_on(proc, qv_action::wearing, qv_obj::uniform) || !uncounted(proc, qv_obj::uniform))
        return not_applicable(proc, qv_id_after_wearing_the_uncounted_uniform);
    applies_to_noun(proc, qv_id_after_wearing_the_uncounted_uniform);
    say_text_line(proc,
                  "The uniform isn't exactly sasquatch-sized, but it fits well enough for you to pass for a park "
                  "ranger at a distance.");
    // The point is added before the uniform is marked counted. Both steps run in the same call, so
    // the award happens exactly once.
    add_score(proc, 1);
    make_counted(proc, qv_obj::uniform);
    return succeed(proc);
}

// Instead of eating the sandwich.
int32_t qv_ifn_instead_of_eating_the_sandwich(qv_process* proc) {
    if (!players_action_on(proc, qv_action::eating, qv_obj::peanut_butter_sandwich))
        return not_applicable(proc, qv_id_instead_of_eating_the_sandwich);
    applies_to_noun(proc, qv_id_instead_of_eating_the_sandwich);
    if (counted(proc, qv_obj::peanut_butter_sandwich)) {
        say_text_line(proc, "You aren't going to do that again.");
        // This branch returns 1 directly instead of going through fail, unlike the first-meal path
        // below.
        return 1;
    }
    say_text_line(proc, "You eat the sandwich and get peanut butter breath; this will give away your position.");
    add_score(proc, -1);
    // Moving the sandwich into the stomach takes it off the map, together with the counted flag.
    move_object(proc, qv_obj::peanut_butter_sandwich, qv_obj::stomach);
    make_counted(proc, qv_obj::peanut_butter_sandwich);
    return fail(proc);
}

// Instead of photographing the ranger: the ID photo, once.
int32_t qv_ifn_instead_of_photographing_the_ranger(qv_process* proc) {
    if (!players_action_on(proc, qv_action::photographing, qv_obj::park_ranger))
        return not_applicable(proc, qv_id_instead_of_photographing_the_ranger);
    applies_to_noun(proc, qv_id_instead_of_photographing_the_ranger);
    // The guard checks the photo's counted flag, not the ranger's. The ranger can be photographed
    // again, but after the first time this returns 0 with no message, points or move.
    if (counted(proc, qv_obj::id_photo)) return 0;
    say_text_line(proc,
                  "You photograph the sleeping ranger. That will serve nicely as an ID photo and make your disguise "
                  "more convincing. You slip it into the pocket.");
    add_score(proc, 1);
    // The photo goes straight into the pocket, not to the player.
    move_object(proc, qv_obj::id_photo, qv_obj::pocket);
    make_counted(proc, qv_obj::id_photo);
    return fail(proc);
}

// Instead of taking or dropping the ID photo.
int32_t qv_ifn_instead_of_taking_or_dropping_id_photo(qv_process* proc) {
    // The parentheses group the two actions. The rule matches taking or dropping, and only when
    // the noun is the ID photo.
    if (!(players_action(proc, qv_action::taking) || players_action(proc, qv_action::dropping)) ||
        noun(proc) != qv_obj::id_photo)
        return not_applicable(proc, qv_id_instead_of_taking_or_dropping_id_photo);
    applies_to_noun(proc, qv_id_instead_of_taking_or_dropping_id_photo);
    say_text(proc, "You don't have to use the ID; you'll just ");
    // The ending of the sentence depends on whether the player is currently the uniform's wearer.
    say_text(proc, wearer_of(proc, qv_obj::uniform) == player(proc) ? "keep it in your pocket" : "tuck it away");
    say_text_line(proc, ".");
    return fail(proc);
}

// Instead of throwing up.
int32_t qv_ifn_instead_of_throwing_up(qv_process* proc) {
    // This refusal is also reached through the redirect in the throwing-upp rule, so both verbs
    // print the same text.
    if (!players_action(proc, qv_action::throwing_up)) return not_applicable(proc, qv_id_instead_of_throwing_up);
    return refuse_with_text(proc, qv_id_instead_of_throwing_up, "You need to take a pill to help you do that.");
}

// Instead of throwing upp: the same as throwing up.
int32_t qv_ifn_instead_of_throwing_upp(qv_process* proc) {
    if (!players_action(proc, qv_action::throwing_upp)) return not_applicable(proc, qv_id_instead_of_throwing_upp);
    // This hands the action over to throwing_up rather than refusing here, so the text lives in
    // one place.
    return redirect_to(proc, qv_id_instead_of_throwing_upp, qv_action::throwing_up);
}

// Instead of jumping.
int32_t qv_ifn_instead_of_jumping(qv_process* proc) {
    // Jumping and stomping are separate actions with their own refusals. The jumping text only
    // mentions stomping and does not redirect to it.
    if (!players_action(proc, qv_action::jumping)) return not_applicable(proc, qv_id_instead_of_jumping);
    return refuse_with_text(proc, qv_id_instead_of_jumping,
                            "You jump, but only get a few inches off the ground; it's more like stomping. With your "
                            "body weight, jumping isn't a useful action.");
}

// Instead of stomping.
int32_t qv_ifn_instead_of_stomping(qv_process* proc) {
    if (!players_action(proc, qv_action::stomping)) return not_applicable(proc, qv_id_instead_of_stomping);
    // Unlike jumping, this names no other action and simply refuses.
    return refuse_with_text(proc, qv_id_instead_of_stomping,
                            "You stomp the ground with your Woolgrim feet. There's no reason to keep doing this.");
}
