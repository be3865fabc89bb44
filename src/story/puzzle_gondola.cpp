// The ghillie suit (moss tied to the branch) and the gondola, which runs between
// the trailhead and the summit once the gear is on its chain.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// Tying the moss and the branch together.
int32_t make_suit(qv_process* proc) {
    move_object(proc, qv_obj::ghillie_suit, location_of(proc, player(proc)));
    say_text_line(proc, "You've made a ghillie suit.");
    remove_from_play(proc, qv_obj::branch);
    remove_from_play(proc, qv_obj::patch_of_moss);
    return fail(proc);
}

// Another way of putting the gear on the chain.
int32_t put_gear_on_chain(qv_process* proc) {
    try_for_player(proc, qv_action::putting_on, qv_obj::gear, qv_obj::chain);
    return fail(proc);
}

// Entering the mobile gondola standing at `from`: the ride to `to`.
int32_t ride(qv_process* proc, int32_t rule, int32_t from, int32_t to, const char* text) {
    if (!players_action_on(proc, qv_action::entering, qv_obj::gondola)) return not_applicable(proc, rule);
    set_self_to_actor(proc);
    if (!mobile(proc, qv_obj::gondola) || container_of(proc, qv_obj::gondola) != from)
        return not_applicable(proc, rule);
    applies_to_noun(proc, rule);
    say_text_line(proc, text);
    move_object(proc, qv_obj::gondola, to);
    return succeed(proc);
}

// Going to `room`: the gondola waits there.
int32_t gondola_follows(qv_process* proc, int32_t rule, int32_t room) {
    if (!players_action(proc, qv_action::going) || going_var_if_any(proc, 1) != room) return not_applicable(proc, rule);
    applies_to_noun(proc, rule);
    move_object(proc, qv_obj::gondola, room);
    return 0;
}

}  // namespace

// After taking the patch of moss for the first time.
int32_t qv_ifn_after_taking_moss_first_time(qv_process* proc) {
    if (!past_action(proc, qv_past::taking_moss, 1, 1)) return not_applicable(proc, qv_id_after_taking_moss_first_time);
    return succeed_with_text(proc, qv_id_after_taking_moss_first_time, "You tear the moss from the wall.");
}

// Instead of tying the patch of moss to the branch.
int32_t qv_ifn_instead_of_tying_moss_to_branch(qv_process* proc) {
    if (!players_action_on(proc, qv_action::tying_to, qv_obj::patch_of_moss, qv_obj::branch))
        return not_applicable(proc, qv_id_instead_of_tying_moss_to_branch);
    applies_to_noun(proc, qv_id_instead_of_tying_moss_to_branch);
    return make_suit(proc);
}

// Instead of tying the branch to the patch of moss.
int32_t qv_ifn_instead_of_tying_branch_to_moss(qv_process* proc) {
    if (!players_action_on(proc, qv_action::tying_to, qv_obj::branch, qv_obj::patch_of_moss))
        return not_applicable(proc, qv_id_instead_of_tying_branch_to_moss);
    applies_to_noun(proc, qv_id_instead_of_tying_branch_to_moss);
    return make_suit(proc);
}

// Instead of putting the branch on the moss.
int32_t qv_ifn_instead_of_putting_branch_on_moss(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::branch, qv_obj::patch_of_moss))
        return not_applicable(proc, qv_id_instead_of_putting_branch_on_moss);
    return redirect_to(proc, qv_id_instead_of_putting_branch_on_moss, qv_action::tying_to, qv_obj::branch,
                       qv_obj::patch_of_moss);
}

// Instead of putting the moss on the branch.
int32_t qv_ifn_instead_of_putting_moss_on_branch(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::patch_of_moss, qv_obj::branch))
        return not_applicable(proc, qv_id_instead_of_putting_moss_on_branch);
    return redirect_to(proc, qv_id_instead_of_putting_moss_on_branch, qv_action::tying_to, qv_obj::patch_of_moss,
                       qv_obj::branch);
}

// Instead of wearing the branch.
int32_t qv_ifn_instead_of_wearing_the_branch(qv_process* proc) {
    if (!players_action_on(proc, qv_action::wearing, qv_obj::branch))
        return not_applicable(proc, qv_id_instead_of_wearing_the_branch);
    return refuse_with_text(proc, qv_id_instead_of_wearing_the_branch,
                            "You're not going to wear the branch. At least, not on its own.");
}

// Instead of wearing the moss.
int32_t qv_ifn_instead_of_wearing_the_moss(qv_process* proc) {
    if (!players_action_on(proc, qv_action::wearing, qv_obj::patch_of_moss))
        return not_applicable(proc, qv_id_instead_of_wearing_the_moss);
    return refuse_with_text(proc, qv_id_instead_of_wearing_the_moss,
                            "You're not going to wear the moss. At least, not on its own.");
}

// After wearing the ghillie suit.
int32_t qv_ifn_after_wearing_the_ghillie_suit(qv_process* proc) {
    if (!players_action_on(proc, qv_action::wearing, qv_obj::ghillie_suit))
        return not_applicable(proc, qv_id_after_wearing_the_ghillie_suit);
    applies_to_noun(proc, qv_id_after_wearing_the_ghillie_suit);
    if (!counted(proc, qv_obj::ghillie_suit)) {
        say_text_line(proc, "You put on the disguise.");
        add_score(proc, 5);
        make_counted(proc, qv_obj::ghillie_suit);
    } else {
        say_text_line(proc, "You've already worn that once before.");
    }
    return succeed(proc);
}

// Instead of touching the chain.
int32_t qv_ifn_instead_of_touching_the_chain(qv_process* proc) {
    if (!players_action_on(proc, qv_action::touching, qv_obj::chain))
        return not_applicable(proc, qv_id_instead_of_touching_the_chain);
    applies_to_noun(proc, qv_id_instead_of_touching_the_chain);
    say_text_line(proc, "The chain itself is fine as it is.");
    if (supporter_of(proc, qv_obj::gear) != qv_obj::chain)
        say_text_line(proc, " You just need to put another part on the chain.");
    return fail(proc);
}

// Instead of pulling the chain.
int32_t qv_ifn_instead_of_pulling_the_chain(qv_process* proc) {
    if (!players_action_on(proc, qv_action::pulling, qv_obj::chain))
        return not_applicable(proc, qv_id_instead_of_pulling_the_chain);
    return redirect_to(proc, qv_id_instead_of_pulling_the_chain, qv_action::touching, qv_obj::chain);
}

// Instead of opening the gondola when the gondola is not mobile.
int32_t qv_ifn_instead_of_opening_immobile_gondola(qv_process* proc) {
    if (!players_action_on(proc, qv_action::opening, qv_obj::gondola))
        return not_applicable(proc, qv_id_instead_of_opening_immobile_gondola);
    set_self_to_actor(proc);
    if (mobile(proc, qv_obj::gondola)) return not_applicable(proc, qv_id_instead_of_opening_immobile_gondola);
    return refuse_with_text(proc, qv_id_instead_of_opening_immobile_gondola,
                            "There's no point in opening the vehicle when it isn't moving.");
}

// Before entering the gondola while the gondola is mobile: open it first.
int32_t qv_ifn_before_entering_mobile_gondola(qv_process* proc) {
    if (!players_action_on(proc, qv_action::entering, qv_obj::gondola))
        return not_applicable(proc, qv_id_before_entering_mobile_gondola);
    set_self_to_actor(proc);
    if (!mobile(proc, qv_obj::gondola)) return not_applicable(proc, qv_id_before_entering_mobile_gondola);
    applies_to_noun(proc, qv_id_before_entering_mobile_gondola);
    try_for_player(proc, qv_action::opening, qv_obj::gondola);
    return 0;
}

// After putting the gear on the chain.
int32_t qv_ifn_after_putting_the_gear_on_the_chain(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::gear, qv_obj::chain))
        return not_applicable(proc, qv_id_after_putting_the_gear_on_the_chain);
    applies_to_noun(proc, qv_id_after_putting_the_gear_on_the_chain);
    say_text_line(proc,
                  "The gondola lurches into motion and glides off without you. But the cars run on a loop, and "
                  "another one swings into place right away.");
    set_prop(proc, qv_obj::gondola, qv_prop::mobile, 1);
    remove_from_play(proc, qv_obj::gear);
    return succeed(proc);
}

// After entering the gondola while it is mobile and at the trailhead.
int32_t qv_ifn_after_entering_gondola_at_trailhead(qv_process* proc) {
    return ride(proc, qv_id_after_entering_gondola_at_trailhead, qv_obj::trailhead, qv_obj::summit,
                "The gondola starts to move, beginning its long crawl up the mountain.");
}

// After entering the gondola while it is mobile and at the summit.
int32_t qv_ifn_after_entering_gondola_at_summit(qv_process* proc) {
    return ride(proc, qv_id_after_entering_gondola_at_summit, qv_obj::summit, qv_obj::trailhead,
                "The gondola starts to move, beginning its long crawl down the mountain...");
}

// After going to the trailhead.
int32_t qv_ifn_after_going_to_the_trailhead(qv_process* proc) {
    return gondola_follows(proc, qv_id_after_going_to_the_trailhead, qv_obj::trailhead);
}

// After going to the summit.
int32_t qv_ifn_after_going_to_the_summit(qv_process* proc) {
    return gondola_follows(proc, qv_id_after_going_to_the_summit, qv_obj::summit);
}

// Instead of putting something that is not the gear on the chain.
int32_t qv_ifn_instead_of_putting_non_gear_on_chain(qv_process* proc) {
    if (!players_action(proc, qv_action::putting_on) || !is_a(proc, noun(proc), qv_class::thing) ||
        noun(proc) == qv_obj::gear || second_noun(proc) != qv_obj::chain)
        return not_applicable(proc, qv_id_instead_of_putting_non_gear_on_chain);
    return refuse_with_text(proc, qv_id_instead_of_putting_non_gear_on_chain, "You can't put that on the chain.");
}

// Instead of inserting the gear into the chain.
int32_t qv_ifn_instead_of_inserting_gear_into_chain(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::gear, qv_obj::chain))
        return not_applicable(proc, qv_id_instead_of_inserting_gear_into_chain);
    applies_to_noun(proc, qv_id_instead_of_inserting_gear_into_chain);
    return put_gear_on_chain(proc);
}

// Instead of putting the gear on the gondola.
int32_t qv_ifn_instead_of_putting_gear_on_gondola(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::gear, qv_obj::gondola))
        return not_applicable(proc, qv_id_instead_of_putting_gear_on_gondola);
    applies_to_noun(proc, qv_id_instead_of_putting_gear_on_gondola);
    return put_gear_on_chain(proc);
}

// Instead of tying the gear to the chain.
int32_t qv_ifn_instead_of_tying_the_gear_to_the_chain(qv_process* proc) {
    if (!players_action_on(proc, qv_action::tying_to, qv_obj::gear, qv_obj::chain))
        return not_applicable(proc, qv_id_instead_of_tying_the_gear_to_the_chain);
    applies_to_noun(proc, qv_id_instead_of_tying_the_gear_to_the_chain);
    return put_gear_on_chain(proc);
}
