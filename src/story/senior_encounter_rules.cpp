// Woolgrim Senior on the main line of the story: the figure in the parking lot,
// the walk-away, the photograph, the copier, the mailslot, and keeping the photos.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "story/story_objects.h"
#include "rules/rule_kit.h"

using namespace qv_kit;

namespace {

// Reads the examined flag that the examining rule below sets once. The rules on acting on Woolgrim
// Senior split on it: while it is clear, the player is turned back or shown his description; once
// it is set, the unpatched rule takes over.
bool senior_examined(qv_process* proc) { return flag(proc, qv_obj::woolgrim_senior, qv_prop::examined); }

// Shared body of the two drop rules. It returns 0 when the player is not dropping this photo, so
// that rule does not apply. Otherwise it prints the refusal and returns whatever fail gives, which
// stops the drop.
int32_t keep_photo(qv_process* proc, int32_t rule, int32_t photo) {
    if (!applies_to_noun(proc, rule, players_action_on(proc, qv_action::dropping, photo))) return 0;
    say_text_line(proc, "That's too important to drop.");
    return fail(proc);
}

}  // namespace

// Instead of doing something to unexamined Woolgrim Senior.
int32_t qv_ifn_instead_of_acting_on_unexamined_senior(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_acting_on_unexamined_senior;
    // This matches any action on Woolgrim Senior before he has been examined. It does not exclude
    // examining, which the next rule also matches.
    const bool holds = player_doing_something_to(proc, qv_obj::woolgrim_senior) && !senior_examined(proc);
    if (!applies(proc, rule, holds)) return 0;
    say_text_line(proc, "Not until you look at him more closely.");
    return fail(proc);
}

// Instead of examining the unexamined Woolgrim Senior.
int32_t qv_ifn_instead_of_examining_unexamined_senior(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_examining_unexamined_senior;
    const bool holds = players_action_on(proc, qv_action::examining, qv_obj::woolgrim_senior) && !senior_examined(proc);
    if (!applies_to_noun(proc, rule, holds)) return 0;
    // Marks a paragraph as printed before the description text is written.
    mark_paragraph_printed(proc);
    // Saves self on the stack and points it at Woolgrim Senior, so his description text prints
    // with him as self. The pull at 170 must pair with this push, or the stack is left unbalanced
    // and self is restored wrongly.
    qv_push(proc, var(proc, qv_var::self));
    set_var(proc, qv_var::self, qv_obj::woolgrim_senior);
    print_text_value(proc, prop(proc, qv_obj::woolgrim_senior, qv_prop::description));
    set_var(proc, qv_var::self, qv_pull(proc));
    // Set only after the description has printed. From the next turn on, the unexamined rules no
    // longer hold.
    set_prop(proc, qv_obj::woolgrim_senior, qv_prop::examined, 1);
    // Overwrites his printed name with the text at senior_printed_name_text, so later output uses
    // the new name.
    qv_fn_BlkValueCopy(proc, prop(proc, qv_obj::woolgrim_senior, qv_prop::printed_name),
                       qv_addr::senior_printed_name_text);
    return fail(proc);
}

// Instead doing something to examined unpatched Woolgrim Senior.
int32_t qv_ifn_instead_acting_on_unpatched_senior(qv_process* proc) {
    const int32_t rule = qv_id_instead_acting_on_unpatched_senior;
    // Holds on the first action on him after he has been examined, until the patched flag is set
    // at 193.
    const bool holds = player_doing_something_to(proc, qv_obj::woolgrim_senior) && senior_examined(proc) &&
                       !flag(proc, qv_obj::woolgrim_senior, qv_prop::patched);
    if (!applies(proc, rule, holds)) return 0;
    say_text_line(proc,
                  "You try to approach him, but he turns his back on you and lopes off down the trail. By the time "
                  "you reach the trailhead, he's gone.");
    // Fixes the welcome board and the car in place and puts both in the parking lot.
    set_prop(proc, qv_obj::welcome_board, qv_prop::fixed_in_place, 1);
    move_object(proc, qv_obj::welcome_board, qv_obj::parking_lot);
    set_prop(proc, qv_obj::car, qv_prop::fixed_in_place, 1);
    move_object(proc, qv_obj::car, qv_obj::parking_lot);
    remove_from_play(proc, qv_obj::woolgrim_senior);
    // Makes the parking lot outdoor. The sighting rules' player_outdoors test reads this flag, so
    // sightings can start there.
    set_prop(proc, qv_obj::parking_lot, qv_prop::indoor, 0);
    move_object(proc, qv_obj::cryptid_album, player(proc));
    // Setting patched makes this rule run at most once. The when-play-begins rule in
    // senior_sightings starts it at 0.
    set_prop(proc, qv_obj::woolgrim_senior, qv_prop::patched, 1);
    return fail(proc);
}

// Instead of photographing Woolgrim senior when the score >= threshold.
int32_t qv_ifn_instead_of_photographing_senior_at_end(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_photographing_senior_at_end;
    bool holds = players_action_on(proc, qv_action::photographing, qv_obj::woolgrim_senior);
    if (holds) {
        // Self is set to the actor before the score and threshold are read. Below the threshold
        // the rule does not apply, and photographing goes on as usual.
        set_self_to_actor(proc);
        holds = var(proc, qv_var::score) >= var(proc, qv_var::threshold);
    }
    if (!applies_to_noun(proc, rule, holds)) return 0;
    say_text_line(proc,
                  "Click! You snap the perfect picture of Woolgrim Senior, caught at last in plain view. The photo "
                  "reels out of the camera undeveloped, though; you'll have to take it to the dark room.");
    move_object(proc, qv_obj::senior_photo, player(proc));
    move_object(proc, qv_obj::woolgrim_senior, qv_obj::cabin);
    // Marks him flagged. The sighting rules and the going-home rule require him unflagged, so they
    // stop from here on.
    set_prop(proc, qv_obj::woolgrim_senior, qv_prop::person_condition, QV_FLAGGED);
    return fail(proc);
}

// Instead of inserting the Senior photo into the mailslot.
int32_t qv_ifn_instead_of_mailing_senior_photo(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_mailing_senior_photo;
    if (!applies_to_noun(proc, rule,
                         players_action_on(proc, qv_action::inserting_into, qv_obj::senior_photo, qv_obj::mailslot)))
        return 0;
    say_text_line(proc, "You need to keep the original copy of the photo.");
    // The hint about the darkroom is added only when the player does not already hold the copied
    // photo.
    if (holder_of(proc, qv_obj::copied_photo) != player(proc)) {
        say_text_line(proc, " Better make a copy of it in the darkroom first.");
    }
    return fail(proc);
}

// Instead of inserting the Senior photo into the copier tray.
int32_t qv_ifn_instead_of_copying_senior_photo(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_copying_senior_photo;
    if (!applies_to_noun(proc, rule,
                         players_action_on(proc, qv_action::inserting_into, qv_obj::senior_photo, qv_obj::copier_tray)))
        return 0;
    // The counted flag on the original photo records that a copy was made. A second try only
    // prints the refusal and gives no second copy.
    if (flag(proc, qv_obj::senior_photo, qv_prop::counted)) {
        say_text_line(proc, "You've already made one copy. That's enough.");
    } else {
        say_text_line(proc, "The machine whirs and spits out a copy of the photo.");
        line_break(proc);
        say_text_line(proc,
                      "Now slip the copy through Woolgrim Senior's door. Once he sees it, he'll know you could reveal "
                      "his park to the whole world, and he'll have no choice but to talk.");
        move_object(proc, qv_obj::copied_photo, player(proc));
        set_prop(proc, qv_obj::senior_photo, qv_prop::counted, 1);
    }
    return fail(proc);
}

// Instead of inserting the copied photo into the mailslot.
int32_t qv_ifn_instead_of_mailing_copied_photo(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_mailing_copied_photo;
    if (!applies_to_noun(proc, rule,
                         players_action_on(proc, qv_action::inserting_into, qv_obj::copied_photo, qv_obj::mailslot)))
        return 0;
    // Takes the original out of play and unlocks the front door. Both happen before the player is
    // made to go up at 262.
    remove_from_play(proc, qv_obj::senior_photo);
    set_prop(proc, qv_obj::front_door, qv_prop::locked, 0);
    say_text_line(proc,
                  "You slide the photo through the mailslot and wait. He must have seen it, because a moment later "
                  "the front door clicks open. You take a deep breath and step inside.");
    // Waits for a key before the scene moves on.
    key_wait(proc);
    set_prop(proc, qv_obj::copied_photo, qv_prop::counted, 1);
    move_object(proc, qv_obj::woolgrim_senior, qv_obj::cabin);
    try_for_player(proc, qv_action::going, qv_obj::up, 0);
    return fail(proc);
}

// Instead of dropping the Senior photo.
int32_t qv_ifn_instead_of_dropping_the_senior_photo(qv_process* proc) {
    // Passes its own rule id, so this rule is traced and tested apart from the copied-photo rule.
    return keep_photo(proc, qv_id_instead_of_dropping_the_senior_photo, qv_obj::senior_photo);
}

// Instead of dropping the copied photo.
int32_t qv_ifn_instead_of_dropping_the_copied_photo(qv_process* proc) {
    return keep_photo(proc, qv_id_instead_of_dropping_the_copied_photo, qv_obj::copied_photo);
}
