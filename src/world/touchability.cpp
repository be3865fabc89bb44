// Touchability and reaching: whether a person can reach an object, decided by the
// accessibility rulebook and its access-through-barriers rule, which asks the
// reaching inside and reaching outside rulebooks at every barrier on the way.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "world/world.h"

namespace {

// Doors and backdrops: the kinds for which the callers below move the floating objects before
// testing.
bool floats(qv_process* proc, int32_t o) {
    return qv_is_kind(proc, o, qv_class::door) || qv_is_kind(proc, o, qv_class::backdrop);
}

int32_t outcome(qv_process* proc) { return qv_read_word(proc, qv_addr::latest_rule_result, 0); }

// Follows rulebook rb about parameter; true when a rule decided with failure.
bool refused(qv_process* proc, int32_t rb, int32_t parameter, int32_t no_breaks) {
    // Success, or no rule deciding at all, counts as no refusal; the outcome word is read only
    // after a decision, so a result left by an earlier rulebook is never taken for this one's.
    return qv_fn_FollowRulebook(proc, rb, parameter, no_breaks) != 0 && outcome(proc) == QV_OUTCOME_FAILURE;
}

// Whether a refusal may be printed: the player reaches, as the actor, and the test
// is not silent.
bool may_speak(qv_process* proc) {
    // touch_person is 0 just when the reacher is the actor, so another person reaching never
    // prints, nor does an actor that is not the player.
    return var(proc, qv_var::touch_person) == 0 && var(proc, qv_var::player) == var(proc, qv_var::actor) &&
           var(proc, qv_var::touch_silently) == 0;
}

// Says response A of a reaching rule about p1 when it may, then records failure.
int32_t refuse(qv_process* proc, int32_t response_routine, int32_t p1) {
    if (may_speak(proc)) {
        // The uppercase letter makes the response routine print its text rather than only return a
        // value.
        qv_call_3(proc, response_routine, 'A', p1, 0);
        qv_print_char(proc, '\n');
    }
    // Failure is recorded even when nothing was said; returning 1 makes the calling rule decide.
    qv_fn_RulebookFails(proc, 0, 0);
    return 1;
}

int32_t parent_of_core(qv_process* proc, int32_t o) {
    const int32_t c = qv_fn_CoreOf(proc, o);
    // A missing core gives 0 rather than asking the tree for the parent of nothing.
    return c == 0 ? 0 : qv_parent(proc, c);
}

}  // namespace

int32_t qv_ifn_ObjectIsUntouchable(qv_process* proc, int32_t o, int32_t silent, int32_t person) {
    bool moved = false;
    // When the person is away from the location, floating objects go to the person's location only
    // if the target, or something it lies within, floats; the first one found is enough.
    if (qv_fn_LocationOf(proc, person) != var(proc, qv_var::location)) {
        for (int32_t x = qv_fn_CoreOf(proc, o); x != 0; x = qv_fn_CoreOfParentOfCoreOf(proc, x)) {
            if (floats(proc, x)) {
                qv_fn_MoveFloatingObjects(proc, qv_fn_LocationOf(proc, person));
                moved = true;
                break;
            }
        }
    }
    set_var(proc, qv_var::touch_target, o);
    set_var(proc, qv_var::touch_silently, silent);
    // The rulebook starts with no paragraph printed; the saved mark comes back only if it printed
    // nothing, so a printed refusal keeps its mark.
    const int32_t saved_printed = var(proc, qv_var::paragraph_printed);
    set_var(proc, qv_var::paragraph_printed, 0);
    const int32_t actor = var(proc, qv_var::actor);
    // The reacher becomes the actor for the rules; the pull below must pair with this push, and
    // nothing returns between them.
    set_var(proc, qv_var::touch_person, person == actor ? 0 : person);
    qv_push(proc, actor);
    set_var(proc, qv_var::actor, person);

    const int32_t decided = qv_fn_FollowRulebook(proc, qv_rulebook::accessibility, 0, 1);
    // If no rule decides, the object is touchable; any decided outcome but success makes it
    // untouchable (1).
    const int32_t result = decided != 0 && outcome(proc) != QV_OUTCOME_SUCCESS ? 1 : 0;

    set_var(proc, qv_var::actor, qv_pull(proc));
    if (var(proc, qv_var::paragraph_printed) == 0) set_var(proc, qv_var::paragraph_printed, saved_printed);
    if (moved) qv_fn_MoveFloatingObjects(proc, 0);
    // Only touch_silently is cleared; touch_target and touch_person keep their values until the
    // next call.
    set_var(proc, qv_var::touch_silently, 0);
    return result;
}

int32_t qv_ifn_TouchabilityCeiling(qv_process* proc, int32_t o) {
    // Climbs outwards from o and stops at the first room or at the first holder the reaching
    // outside rulebook refuses: for a person in a box in a room, the box when reaching out of it
    // is refused, else the room. With nothing above, o itself.
    if (o == 0) return 0;
    for (;;) {
        const int32_t r = qv_fn_CoreOfParentOfCoreOf(proc, o);
        if (r == 0) return o;
        if (qv_is_kind(proc, r, qv_class::room)) return r;
        if (refused(proc, qv_rulebook::reaching_outside, r, 0)) return r;
        o = r;
    }
}

int32_t qv_ifn_TestTouchability(qv_process* proc, int32_t a, int32_t b) {
    bool moved = false;
    // If both float, the second move, to a's location, is the one in force for the test.
    if (floats(proc, a)) {
        qv_fn_MoveFloatingObjects(proc, qv_fn_LocationOf(proc, b));
        moved = true;
    }
    if (floats(proc, b)) {
        qv_fn_MoveFloatingObjects(proc, qv_fn_LocationOf(proc, a));
        moved = true;
    }
    // b must be in a's scope before reaching is tested, silently and with a as the reacher.
    const int32_t result = qv_fn_TestScope(proc, b, a) != 0 && qv_fn_ObjectIsUntouchable(proc, b, 1, a) == 0 ? 1 : 0;
    if (moved) qv_fn_MoveFloatingObjects(proc, 0);
    return result;
}

int32_t qv_ifn_ACCESS_THROUGH_BARRIERS_R(qv_process* proc) {
    int32_t p = var(proc, qv_var::touch_person);
    if (p == 0) p = var(proc, qv_var::actor);
    const int32_t target = var(proc, qv_var::touch_target);
    const int32_t anc = qv_fn_CommonAncestor(proc, p, target);

    // With no common ancestor, a target that is nowhere and does not float is refused outright.
    if (anc == 0 && qv_fn_LocationOf(proc, target) == 0 && !floats(proc, target))
        return refuse(proc, qv_id_ACCESS_THROUGH_BARRIERS_RM, target);

    // Outwards from the person.
    if (anc != qv_fn_CoreOf(proc, p)) {
        int32_t i = parent_of_core(proc, p);
        int32_t j = qv_fn_CoreOf(proc, i);
        while (j != anc && j != 0) {
            // Only a holder that is its own core is asked, so parts are passed by. For a person in
            // a box and a target elsewhere in the room, the common ancestor is the room and the
            // box is asked; a refusal returns at once, leaving that rule's failure as the last
            // outcome written.
            if (i == j && refused(proc, qv_rulebook::reaching_outside, j, 0)) return 1;
            i = parent_of_core(proc, j);
            // A container is a barrier even when it is part of something; any other holder gives
            // way to its core.
            j = qv_is_kind(proc, i, qv_class::container) ? i : qv_fn_CoreOf(proc, i);
        }
    }

    // Inwards to the target, walked from the target outwards.
    const int32_t target_core = qv_fn_CoreOf(proc, target);
    if (anc != target_core && target_core != 0) {
        int32_t h = qv_parent(proc, target_core);
        while (h != anc && h != 0) {
            if (refused(proc, qv_rulebook::reaching_inside, h, 0)) return 1;
            int32_t c = qv_fn_CoreOf(proc, h);
            // Nothing further out is asked once h's core is the common ancestor.
            if (c == anc) break;
            bool stop = false;
            // Climbs past parts to the next holder that is a container or its own core; reaching
            // the common ancestor or the top ends the whole walk.
            for (;;) {
                const int32_t i = c == 0 ? 0 : qv_parent(proc, c);
                if (qv_is_kind(proc, i, qv_class::container)) {
                    h = i;
                    break;
                }
                const int32_t j = qv_fn_CoreOf(proc, i);
                if (i == j) {
                    h = j;
                    break;
                }
                if (j == anc || j == 0) {
                    stop = true;
                    break;
                }
                c = j;
            }
            if (stop) break;
        }
    }

    // No barrier refused: the rulebook succeeds, so the object counts as touchable.
    qv_fn_RulebookSucceeds(proc, 0, 0);
    return 1;
}

int32_t qv_ifn_CANT_REACH_INSIDE_ROOMS_R(qv_process* proc) {
    const int32_t barrier = var(proc, qv_var::rulebook_parameter);
    // Returning 0 lets the rulebook go on to its next rule.
    if (barrier == 0 || !qv_is_kind(proc, barrier, qv_class::room)) return 0;
    return refuse(proc, qv_id_CANT_REACH_INSIDE_ROOMS_RM, barrier);
}

int32_t qv_ifn_CANT_REACH_INSIDE_CLOSED_R(qv_process* proc) {
    const int32_t barrier = var(proc, qv_var::rulebook_parameter);
    // Transparency is not consulted: a closed transparent container still blocks reaching, unlike
    // sight in the visibility routines.
    if (!qv_has(proc, barrier, qv_prop::container) || qv_has(proc, barrier, qv_prop::open)) return 0;
    return refuse(proc, qv_id_CANT_REACH_INSIDE_CLOSED_RM, barrier);
}

int32_t qv_ifn_CANT_REACH_OUTSIDE_CLOSED_R(qv_process* proc) {
    const int32_t barrier = var(proc, qv_var::rulebook_parameter);
    if (!qv_has(proc, barrier, qv_prop::container) || qv_has(proc, barrier, qv_prop::open)) return 0;
    return refuse(proc, qv_id_CANT_REACH_OUTSIDE_CLOSED_RM, barrier);
}
