// Things that the player may look at but not meddle with: whatever is done to them
// is answered by one rule each, tried for every action.
#include "qv_names.h"
#include "story/story_objects.h"
#include "rules/rule_kit.h"

using namespace qv_kit;

namespace {

// Says o's description with self set to o; the description ends its own line.
void say_checked_description(qv_process* proc, int32_t o) {
    mark_paragraph_printed(proc);
    const int32_t saved = var(proc, qv_var::self);
    set_var(proc, qv_var::self, o);
    print_text_value(proc, checked_prop(proc, o, qv_prop::description));
    set_var(proc, qv_var::self, saved);
}

}  // namespace

// Instead of doing something other than taking, dropping, or examining with the salt lick.
int32_t qv_ifn_instead_of_using_salt_lick(qv_process* proc) {
    const int32_t action = current_action(proc);
    const bool holds = action != qv_action::taking && action != qv_action::dropping && action != qv_action::examining &&
                       player_doing_something_to(proc, qv_obj::salt_lick);
    if (!holds) return not_applicable(proc, qv_id_instead_of_using_salt_lick);
    trace_applies(proc, qv_id_instead_of_using_salt_lick);
    say_text_line(proc, "You can't do anything with it except for leave it somewhere tempting.");
    return fail(proc);
}

// Instead of doing something to the cliff.
int32_t qv_ifn_instead_of_doing_something_to_the_cliff(qv_process* proc) {
    if (!player_doing_something_to(proc, qv_obj::cliff))
        return not_applicable(proc, qv_id_instead_of_doing_something_to_the_cliff);
    trace_applies(proc, qv_id_instead_of_doing_something_to_the_cliff);
    say_checked_description(proc, qv_obj::cliff);
    return fail(proc);
}

// Instead of doing something to the ants.
int32_t qv_ifn_instead_of_doing_something_to_the_ants(qv_process* proc) {
    if (!player_doing_something_to(proc, qv_obj::ants))
        return not_applicable(proc, qv_id_instead_of_doing_something_to_the_ants);
    trace_applies(proc, qv_id_instead_of_doing_something_to_the_ants);
    if (qv_fn_object_is_fried(proc, qv_obj::ants) != 0)
        say_text_line(proc, "The ants are dead. There's no need to handle them; try taking the microphone instead.");
    else
        say_text_line(proc, "You stick in a finger, and the ants immediately bite you.");
    return fail(proc);
}

// Instead of doing something to the toilet bowl.
int32_t qv_ifn_instead_of_acting_on_toilet_bowl(qv_process* proc) {
    if (!player_doing_something_to(proc, qv_obj::toilet_bowl))
        return not_applicable(proc, qv_id_instead_of_acting_on_toilet_bowl);
    trace_applies(proc, qv_id_instead_of_acting_on_toilet_bowl);
    say_text_line(proc, "That would be inappropriate.");
    return fail(proc);
}

// Instead of doing something to the toppled outhouse.
int32_t qv_ifn_instead_of_acting_on_toppled_outhouse(qv_process* proc) {
    if (!player_doing_something_to(proc, qv_obj::toppled_outhouse))
        return not_applicable(proc, qv_id_instead_of_acting_on_toppled_outhouse);
    trace_applies(proc, qv_id_instead_of_acting_on_toppled_outhouse);
    say_text_line(proc, "There's nothing you can do to it now. It's been knocked down for good.");
    return fail(proc);
}

// Instead of doing something to the pump.
int32_t qv_ifn_instead_of_doing_something_to_the_pump(qv_process* proc) {
    if (!player_doing_something_to(proc, qv_obj::pump))
        return not_applicable(proc, qv_id_instead_of_doing_something_to_the_pump);
    trace_applies(proc, qv_id_instead_of_doing_something_to_the_pump);
    say_checked_description(proc, qv_obj::pump);
    return fail(proc);
}

// Instead of doing something to the undershirt.
int32_t qv_ifn_instead_of_acting_on_undershirt(qv_process* proc) {
    if (!player_doing_something_to(proc, qv_obj::undershirt))
        return not_applicable(proc, qv_id_instead_of_acting_on_undershirt);
    trace_applies(proc, qv_id_instead_of_acting_on_undershirt);
    say_checked_description(proc, qv_obj::undershirt);
    return fail(proc);
}

// Instead of doing something to the old-time camera.
int32_t qv_ifn_instead_of_acting_on_old_time_camera(qv_process* proc) {
    if (!player_doing_something_to(proc, qv_obj::old_time_camera))
        return not_applicable(proc, qv_id_instead_of_acting_on_old_time_camera);
    trace_applies(proc, qv_id_instead_of_acting_on_old_time_camera);
    say_checked_description(proc, qv_obj::old_time_camera);
    return fail(proc);
}
