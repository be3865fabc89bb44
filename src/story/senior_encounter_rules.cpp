// Woolgrim Senior on the main line of the story: the figure in the parking lot,
// the walk-away, the photograph, the copier, the mailslot, and keeping the photos.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "story/story_objects.h"
#include "story/story_rule_forms.h"

using namespace qv_story_rule;

namespace {

bool senior_examined(qv_process* proc) { return prop(proc, qv_obj::woolgrim_senior, qv_prop::examined) != 0; }

int32_t player(qv_process* proc) { return var(proc, qv_var::player); }

int32_t keep_photo(qv_process* proc, int32_t rule, int32_t photo) {
    if (!guard(proc, rule, players_action_on(proc, qv_action::dropping, photo), qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    say_line(proc, "That's too important to drop.");
    return fail(proc);
}

}  // namespace

// Instead of doing something to unexamined Woolgrim Senior.
int32_t qv_ifn_instead_of_acting_on_unexamined_senior(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_acting_on_unexamined_senior;
    const bool holds = doing_something_to(proc, qv_obj::woolgrim_senior) && !senior_examined(proc);
    if (!guard(proc, rule, holds, qv_trace::wrong_action)) return 0;
    applies(proc, rule);
    say_line(proc, "Not until you look at him more closely.");
    return fail(proc);
}

// Instead of examining the unexamined Woolgrim Senior.
int32_t qv_ifn_instead_of_examining_unexamined_senior(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_examining_unexamined_senior;
    const bool holds =
        players_action_on(proc, qv_action::examining, qv_obj::woolgrim_senior) && !senior_examined(proc);
    if (!guard(proc, rule, holds, qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    mark_printed(proc);
    qv_push(proc, var(proc, qv_var::self));
    set_var(proc, qv_var::self, qv_obj::woolgrim_senior);
    qv_fn_TEXT_TY_Say(proc, prop(proc, qv_obj::woolgrim_senior, qv_prop::description));
    set_var(proc, qv_var::self, qv_pull(proc));
    set_prop(proc, qv_obj::woolgrim_senior, qv_prop::examined, 1);
    qv_fn_BlkValueCopy(proc, prop(proc, qv_obj::woolgrim_senior, qv_prop::printed_name),
                       qv_addr::senior_printed_name_text);
    return fail(proc);
}

// Instead doing something to examined unpatched Woolgrim Senior.
int32_t qv_ifn_instead_acting_on_unpatched_senior(qv_process* proc) {
    const int32_t rule = qv_id_instead_acting_on_unpatched_senior;
    const bool holds = doing_something_to(proc, qv_obj::woolgrim_senior) && senior_examined(proc) &&
                       prop(proc, qv_obj::woolgrim_senior, qv_prop::patched) == 0;
    if (!guard(proc, rule, holds, qv_trace::wrong_action)) return 0;
    applies(proc, rule);
    say_line(proc,
             "You try to approach him, but he turns his back on you and lopes off down the trail. By the time "
             "you reach the trailhead, he's gone.");
    set_prop(proc, qv_obj::welcome_board, qv_prop::fixed_in_place, 1);
    qv_fn_MoveObject(proc, qv_obj::welcome_board, qv_obj::parking_lot, 0, 0);
    set_prop(proc, qv_obj::car, qv_prop::fixed_in_place, 1);
    qv_fn_MoveObject(proc, qv_obj::car, qv_obj::parking_lot, 0, 0);
    qv_fn_RemoveFromPlay(proc, qv_obj::woolgrim_senior);
    set_prop(proc, qv_obj::parking_lot, qv_prop::indoor, 0);
    qv_fn_MoveObject(proc, qv_obj::cryptid_album, player(proc), 0, 0);
    set_prop(proc, qv_obj::woolgrim_senior, qv_prop::patched, 1);
    return fail(proc);
}

// Instead of photographing Woolgrim senior when the score >= threshold.
int32_t qv_ifn_instead_of_photographing_senior_at_end(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_photographing_senior_at_end;
    bool holds = players_action_on(proc, qv_action::photographing, qv_obj::woolgrim_senior);
    if (holds) {
        set_var(proc, qv_var::self, var(proc, qv_var::actor));
        holds = var(proc, qv_var::score) >= var(proc, qv_var::threshold);
    }
    if (!guard(proc, rule, holds, qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    say_line(proc,
             "Click! You snap the perfect picture of Woolgrim Senior, caught at last in plain view. The photo "
             "reels out of the camera undeveloped, though; you'll have to take it to the dark room.");
    qv_fn_MoveObject(proc, qv_obj::senior_photo, player(proc), 0, 0);
    qv_fn_MoveObject(proc, qv_obj::woolgrim_senior, qv_obj::cabin, 0, 0);
    set_prop(proc, qv_obj::woolgrim_senior, qv_prop::person_condition, QV_FLAGGED);
    return fail(proc);
}

// Instead of inserting the Senior photo into the mailslot.
int32_t qv_ifn_instead_of_mailing_senior_photo(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_mailing_senior_photo;
    if (!guard(proc, rule,
               players_action_on(proc, qv_action::inserting_into, qv_obj::senior_photo, qv_obj::mailslot), qv_trace::wrong_action)) {
        return 0;
    }
    applies_to_noun(proc, rule);
    say_line(proc, "You need to keep the original copy of the photo.");
    if (qv_fn_HolderOf(proc, qv_obj::copied_photo) != player(proc)) {
        say_line(proc, " Better make a copy of it in the darkroom first.");
    }
    return fail(proc);
}

// Instead of inserting the Senior photo into the copier tray.
int32_t qv_ifn_instead_of_copying_senior_photo(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_copying_senior_photo;
    if (!guard(proc, rule,
               players_action_on(proc, qv_action::inserting_into, qv_obj::senior_photo, qv_obj::copier_tray),
               qv_trace::wrong_action)) {
        return 0;
    }
    applies_to_noun(proc, rule);
    if (prop(proc, qv_obj::senior_photo, qv_prop::counted) != 0) {
        say_line(proc, "You've already made one copy. That's enough.");
    } else {
        say_line(proc, "The machine whirs and spits out a copy of the photo.");
        line_break(proc);
        say_line(proc,
                 "Now slip the copy through Woolgrim Senior's door. Once he sees it, he'll know you could reveal "
                 "his park to the whole world, and he'll have no choice but to talk.");
        qv_fn_MoveObject(proc, qv_obj::copied_photo, player(proc), 0, 0);
        set_prop(proc, qv_obj::senior_photo, qv_prop::counted, 1);
    }
    return fail(proc);
}

// Instead of inserting the copied photo into the mailslot.
int32_t qv_ifn_instead_of_mailing_copied_photo(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_mailing_copied_photo;
    if (!guard(proc, rule,
               players_action_on(proc, qv_action::inserting_into, qv_obj::copied_photo, qv_obj::mailslot), qv_trace::wrong_action)) {
        return 0;
    }
    applies_to_noun(proc, rule);
    qv_fn_RemoveFromPlay(proc, qv_obj::senior_photo);
    set_prop(proc, qv_obj::front_door, qv_prop::locked, 0);
    say_line(proc,
             "You slide the photo through the mailslot and wait. He must have seen it, because a moment later "
             "the front door clicks open. You take a deep breath and step inside.");
    qv_fn_KeyPause(proc);
    set_prop(proc, qv_obj::copied_photo, qv_prop::counted, 1);
    qv_fn_MoveObject(proc, qv_obj::woolgrim_senior, qv_obj::cabin, 0, 0);
    try_action(proc, qv_action::going, qv_obj::up, 0);
    return fail(proc);
}

// Instead of dropping the Senior photo.
int32_t qv_ifn_instead_of_dropping_the_senior_photo(qv_process* proc) {
    return keep_photo(proc, qv_id_instead_of_dropping_the_senior_photo, qv_obj::senior_photo);
}

// Instead of dropping the copied photo.
int32_t qv_ifn_instead_of_dropping_the_copied_photo(qv_process* proc) {
    return keep_photo(proc, qv_id_instead_of_dropping_the_copied_photo, qv_obj::copied_photo);
}
