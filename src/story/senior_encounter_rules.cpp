// Woolgrim Senior on the main line of the story: the figure in the parking lot,
// the walk-away, the photograph, the copier, the mailslot, and keeping the photos.
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "story/story_actions.h"
#include "story/story_objects.h"
#include "story/story_rule_forms.h"

using namespace qv_story_rule;

namespace {

bool senior_examined(qv_process* proc) { return prop(proc, QV_OBJ_WOOLGRIM_SENIOR, QV_PROP_EXAMINED) != 0; }

int32_t player(qv_process* proc) { return var(proc, qv_var::player); }

int32_t keep_photo(qv_process* proc, int32_t rule, int32_t photo) {
    if (!guard(proc, rule, players_action_on(proc, QV_ACT_DROPPING, photo), wrong_action)) return 0;
    applies_to_noun(proc, rule);
    say_line(proc, "That's too important to drop.");
    return fail(proc);
}

}  // namespace

// Instead of doing something to unexamined Woolgrim Senior.
int32_t qv_ifn_call_U2526(qv_process* proc) {
    const int32_t rule = qv_id_call_U2526;
    const bool holds = doing_something_to(proc, QV_OBJ_WOOLGRIM_SENIOR) && !senior_examined(proc);
    if (!guard(proc, rule, holds, wrong_action)) return 0;
    applies(proc, rule);
    say_line(proc, "Not until you look at him more closely.");
    return fail(proc);
}

// Instead of examining the unexamined Woolgrim Senior.
int32_t qv_ifn_call_U2527(qv_process* proc) {
    const int32_t rule = qv_id_call_U2527;
    const bool holds =
        players_action_on(proc, QV_ACT_EXAMINING, QV_OBJ_WOOLGRIM_SENIOR) && !senior_examined(proc);
    if (!guard(proc, rule, holds, wrong_action)) return 0;
    applies_to_noun(proc, rule);
    mark_printed(proc);
    qv_push(proc, var(proc, qv_var::self));
    set_var(proc, qv_var::self, QV_OBJ_WOOLGRIM_SENIOR);
    qv_fn_TEXT_TY_Say(proc, prop(proc, QV_OBJ_WOOLGRIM_SENIOR, QV_PROP_DESCRIPTION));
    set_var(proc, qv_var::self, qv_pull(proc));
    set_prop(proc, QV_OBJ_WOOLGRIM_SENIOR, QV_PROP_EXAMINED, 1);
    qv_fn_BlkValueCopy(proc, prop(proc, QV_OBJ_WOOLGRIM_SENIOR, QV_PROP_PRINTED_NAME),
                       qv_addr::senior_printed_name_text);
    return fail(proc);
}

// Instead doing something to examined unpatched Woolgrim Senior.
int32_t qv_ifn_call_U2531(qv_process* proc) {
    const int32_t rule = qv_id_call_U2531;
    const bool holds = doing_something_to(proc, QV_OBJ_WOOLGRIM_SENIOR) && senior_examined(proc) &&
                       prop(proc, QV_OBJ_WOOLGRIM_SENIOR, QV_PROP_PATCHED) == 0;
    if (!guard(proc, rule, holds, wrong_action)) return 0;
    applies(proc, rule);
    say_line(proc,
             "You try to approach him, but he turns his back on you and lopes off down the trail. By the time "
             "you reach the trailhead, he's gone.");
    set_prop(proc, QV_OBJ_WELCOME_BOARD, QV_PROP_FIXED_IN_PLACE, 1);
    qv_fn_MoveObject(proc, QV_OBJ_WELCOME_BOARD, QV_OBJ_PARKING_LOT, 0, 0);
    set_prop(proc, QV_OBJ_CAR, QV_PROP_FIXED_IN_PLACE, 1);
    qv_fn_MoveObject(proc, QV_OBJ_CAR, QV_OBJ_PARKING_LOT, 0, 0);
    qv_fn_RemoveFromPlay(proc, QV_OBJ_WOOLGRIM_SENIOR);
    set_prop(proc, QV_OBJ_PARKING_LOT, QV_PROP_INDOOR, 0);
    qv_fn_MoveObject(proc, QV_OBJ_CRYPTID_ALBUM, player(proc), 0, 0);
    set_prop(proc, QV_OBJ_WOOLGRIM_SENIOR, QV_PROP_PATCHED, 1);
    return fail(proc);
}

// Instead of photographing Woolgrim senior when the score >= threshold.
int32_t qv_ifn_call_U2504(qv_process* proc) {
    const int32_t rule = qv_id_call_U2504;
    bool holds = players_action_on(proc, QV_ACT_PHOTOGRAPHING, QV_OBJ_WOOLGRIM_SENIOR);
    if (holds) {
        set_var(proc, qv_var::self, var(proc, qv_var::actor));
        holds = var(proc, qv_var::score) >= var(proc, qv_var::threshold);
    }
    if (!guard(proc, rule, holds, wrong_action)) return 0;
    applies_to_noun(proc, rule);
    say_line(proc,
             "Click! You snap the perfect picture of Woolgrim Senior, caught at last in plain view. The photo "
             "reels out of the camera undeveloped, though; you'll have to take it to the dark room.");
    qv_fn_MoveObject(proc, QV_OBJ_SENIOR_PHOTO, player(proc), 0, 0);
    qv_fn_MoveObject(proc, QV_OBJ_WOOLGRIM_SENIOR, QV_OBJ_CABIN, 0, 0);
    set_prop(proc, QV_OBJ_WOOLGRIM_SENIOR, QV_PROP_PERSON_CONDITION, QV_FLAGGED);
    return fail(proc);
}

// Instead of inserting the Senior photo into the mailslot.
int32_t qv_ifn_call_U2505(qv_process* proc) {
    const int32_t rule = qv_id_call_U2505;
    if (!guard(proc, rule,
               players_action_on(proc, QV_ACT_INSERTING_INTO, QV_OBJ_SENIOR_PHOTO, QV_OBJ_MAILSLOT), wrong_action)) {
        return 0;
    }
    applies_to_noun(proc, rule);
    say_line(proc, "You need to keep the original copy of the photo.");
    if (qv_fn_HolderOf(proc, QV_OBJ_COPIED_PHOTO) != player(proc)) {
        say_line(proc, " Better make a copy of it in the darkroom first.");
    }
    return fail(proc);
}

// Instead of inserting the Senior photo into the copier tray.
int32_t qv_ifn_call_U2506(qv_process* proc) {
    const int32_t rule = qv_id_call_U2506;
    if (!guard(proc, rule,
               players_action_on(proc, QV_ACT_INSERTING_INTO, QV_OBJ_SENIOR_PHOTO, QV_OBJ_COPIER_TRAY),
               wrong_action)) {
        return 0;
    }
    applies_to_noun(proc, rule);
    if (prop(proc, QV_OBJ_SENIOR_PHOTO, QV_PROP_COUNTED) != 0) {
        say_line(proc, "You've already made one copy. That's enough.");
    } else {
        say_line(proc, "The machine whirs and spits out a copy of the photo.");
        line_break(proc);
        say_line(proc,
                 "Now slip the copy through Woolgrim Senior's door. Once he sees it, he'll know you could reveal "
                 "his park to the whole world, and he'll have no choice but to talk.");
        qv_fn_MoveObject(proc, QV_OBJ_COPIED_PHOTO, player(proc), 0, 0);
        set_prop(proc, QV_OBJ_SENIOR_PHOTO, QV_PROP_COUNTED, 1);
    }
    return fail(proc);
}

// Instead of inserting the copied photo into the mailslot.
int32_t qv_ifn_call_U2509(qv_process* proc) {
    const int32_t rule = qv_id_call_U2509;
    if (!guard(proc, rule,
               players_action_on(proc, QV_ACT_INSERTING_INTO, QV_OBJ_COPIED_PHOTO, QV_OBJ_MAILSLOT), wrong_action)) {
        return 0;
    }
    applies_to_noun(proc, rule);
    qv_fn_RemoveFromPlay(proc, QV_OBJ_SENIOR_PHOTO);
    set_prop(proc, QV_OBJ_FRONT_DOOR, QV_PROP_LOCKED, 0);
    say_line(proc,
             "You slide the photo through the mailslot and wait. He must have seen it, because a moment later "
             "the front door clicks open. You take a deep breath and step inside.");
    qv_fn_KeyPause(proc);
    set_prop(proc, QV_OBJ_COPIED_PHOTO, QV_PROP_COUNTED, 1);
    qv_fn_MoveObject(proc, QV_OBJ_WOOLGRIM_SENIOR, QV_OBJ_CABIN, 0, 0);
    try_action(proc, QV_ACT_GOING, QV_OBJ_UP, 0);
    return fail(proc);
}

// Instead of dropping the Senior photo.
int32_t qv_ifn_call_U2507(qv_process* proc) { return keep_photo(proc, qv_id_call_U2507, QV_OBJ_SENIOR_PHOTO); }

// Instead of dropping the copied photo.
int32_t qv_ifn_call_U2508(qv_process* proc) { return keep_photo(proc, qv_id_call_U2508, QV_OBJ_COPIED_PHOTO); }
