// General rules about things: the gentle giant's manners, the redirected story
// verbs, examining marks things examined, and the refusals that follow the story's
// either/or properties (frozen, highup, vital, openmouth, readable, sticky) and sticks.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/objects.h"
#include "story/story_objects.h"
#include "rules/rule_kit.h"

using namespace qv_kit;

namespace {

// A non-zero object of the class that has the either/or property set.
bool is(qv_process* proc, int32_t object, int32_t cls, int32_t property) {
    return object != 0 && is_a(proc, object, cls) && flag(proc, object, property);
}

// The common body of a refusal: the condition, then the message and failure.
int32_t refuse_if(qv_process* proc, int32_t rule, bool holds, const char* message) {
    if (!applies_to_noun(proc, rule, holds)) return 0;
    say_text_line(proc, message);
    return fail(proc);
}

// The common body of a redirection: the condition, then the tried action and failure.
int32_t redirect_if(qv_process* proc, int32_t rule, bool holds, int32_t action, int32_t object) {
    if (!applies_to_noun(proc, rule, holds)) return 0;
    try_for_player(proc, action, object, 0);
    return fail(proc);
}

}  // namespace

// Instead of eating an animal.
int32_t qv_ifn_instead_of_eating_an_animal(qv_process* proc) {
    return refuse_if(proc, qv_id_instead_of_eating_an_animal,
                     players_action(proc, qv_action::eating) && is_a(proc, noun(proc), qv_class::animal),
                     "You don't eat animals, or at least, not this one. You are a gentle giant.");
}

// Instead of eating a person.
int32_t qv_ifn_instead_of_eating_a_person(qv_process* proc) {
    return refuse_if(proc, qv_id_instead_of_eating_a_person,
                     players_action(proc, qv_action::eating) && is_a(proc, noun(proc), qv_class::person),
                     "You don't eat people. You are a gentle giant.");
}

// Instead of admiring a thing.
int32_t qv_ifn_instead_of_admiring_a_thing(qv_process* proc) {
    return redirect_if(proc, qv_id_instead_of_admiring_a_thing,
                       players_action(proc, qv_action::admiring) && is_a(proc, noun(proc), qv_class::thing),
                       qv_action::examining, noun(proc));
}

// Instead of smelling breath.
int32_t qv_ifn_instead_of_smelling_breath(qv_process* proc) {
    return redirect_if(proc, qv_id_instead_of_smelling_breath,
                       players_action_on(proc, qv_action::smelling, qv_obj::breath), qv_action::examining,
                       qv_obj::breath);
}

// Instead of breathing on something.
int32_t qv_ifn_instead_of_breathing_on_something(qv_process* proc) {
    return refuse_if(proc, qv_id_instead_of_breathing_on_something,
                     players_action(proc, qv_action::breathing_on) && is_a(proc, noun(proc), qv_class::thing),
                     "You exhale, but it doesn't do anything.");
}

// Instead of exiting from.
int32_t qv_ifn_instead_of_exiting_from(qv_process* proc) {
    return redirect_if(proc, qv_id_instead_of_exiting_from, players_action(proc, qv_action::exiting_from),
                       qv_action::exiting, 0);
}

// Carry out examining a thing.
int32_t qv_ifn_carry_out_examining_a_thing(qv_process* proc) {
    const int32_t rule = qv_id_carry_out_examining_a_thing;
    const bool holds = actor_is_player(proc) && is_a(proc, noun(proc), qv_class::thing);
    if (!applies_to_noun(proc, rule, holds)) return 0;
    set_prop(proc, noun(proc), qv_prop::examined, 1);
    return 0;
}

// Instead of inserting a thing into a frozen container.
int32_t qv_ifn_instead_of_inserting_into_frozen(qv_process* proc) {
    return refuse_if(proc, qv_id_instead_of_inserting_into_frozen,
                     players_action(proc, qv_action::inserting_into) && is_a(proc, noun(proc), qv_class::thing) &&
                         is(proc, second_noun(proc), qv_class::container, qv_prop::frozen),
                     "You can't put anything inside.");
}

// Instead of putting something on a frozen supporter.
int32_t qv_ifn_instead_of_putting_on_frozen(qv_process* proc) {
    return refuse_if(proc, qv_id_instead_of_putting_on_frozen,
                     players_action(proc, qv_action::putting_on) && is_a(proc, noun(proc), qv_class::thing) &&
                         is(proc, second_noun(proc), qv_class::supporter, qv_prop::frozen),
                     "You can't put anything inside.");
}

// Instead of taking something highup.
int32_t qv_ifn_instead_of_taking_something_highup(qv_process* proc) {
    return refuse_if(proc, qv_id_instead_of_taking_something_highup,
                     players_action(proc, qv_action::taking) && is(proc, noun(proc), qv_class::thing, qv_prop::highup),
                     "That's too high to reach.");
}

// Instead of taking something with a stick.
int32_t qv_ifn_instead_of_taking_something_with_a_stick(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_taking_something_with_a_stick;
    const bool holds = players_action(proc, qv_action::taking_with) && is_a(proc, noun(proc), qv_class::thing) &&
                       is_a(proc, second_noun(proc), qv_class::stick);
    if (!applies_to_noun(proc, rule, holds)) return 0;
    say_text_line(proc, "The tool barely extends your reach, so you try taking it with your hands.");
    try_for_player(proc, qv_action::taking, noun(proc), 0);
    return fail(proc);
}

// Instead of dropping a vital thing.
int32_t qv_ifn_instead_of_dropping_a_vital_thing(qv_process* proc) {
    return refuse_if(proc, qv_id_instead_of_dropping_a_vital_thing,
                     players_action(proc, qv_action::dropping) && is(proc, noun(proc), qv_class::thing, qv_prop::vital),
                     "That's too important to drop.");
}

// Instead of inserting a vital thing into something.
int32_t qv_ifn_instead_of_inserting_vital_thing(qv_process* proc) {
    return refuse_if(proc, qv_id_instead_of_inserting_vital_thing,
                     players_action(proc, qv_action::inserting_into) &&
                         is(proc, noun(proc), qv_class::thing, qv_prop::vital) &&
                         is_a(proc, second_noun(proc), qv_class::thing),
                     "You can't put that into that.");
}

// Instead of opening an openmouth container.
int32_t qv_ifn_instead_of_opening_openmouth_container(qv_process* proc) {
    return refuse_if(
        proc, qv_id_instead_of_opening_openmouth_container,
        players_action(proc, qv_action::opening) && is(proc, noun(proc), qv_class::container, qv_prop::openmouth),
        "It's an open-topped ant farm; it's already open.");
}

// Instead of closing an openmouth container.
int32_t qv_ifn_instead_of_closing_openmouth_container(qv_process* proc) {
    return refuse_if(
        proc, qv_id_instead_of_closing_openmouth_container,
        players_action(proc, qv_action::closing) && is(proc, noun(proc), qv_class::container, qv_prop::openmouth),
        "That can't be closed.");
}

// Instead of opening a readable thing.
int32_t qv_ifn_instead_of_opening_a_readable_thing(qv_process* proc) {
    return redirect_if(
        proc, qv_id_instead_of_opening_a_readable_thing,
        players_action(proc, qv_action::opening) && is(proc, noun(proc), qv_class::thing, qv_prop::readable),
        qv_action::examining, noun(proc));
}

// Instead of closing a readable thing.
int32_t qv_ifn_instead_of_closing_a_readable_thing(qv_process* proc) {
    return refuse_if(
        proc, qv_id_instead_of_closing_a_readable_thing,
        players_action(proc, qv_action::closing) && is(proc, noun(proc), qv_class::thing, qv_prop::readable),
        "You close the book.");
}

// Instead of taking off a sticky thing.
int32_t qv_ifn_instead_of_taking_off_a_sticky_thing(qv_process* proc) {
    return refuse_if(
        proc, qv_id_instead_of_taking_off_a_sticky_thing,
        players_action(proc, qv_action::taking_off) && is(proc, noun(proc), qv_class::thing, qv_prop::sticky),
        "There's no reason to take it off.");
}
