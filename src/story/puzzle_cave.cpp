// The cave below the grate: the pump whose wheel drains the lake into the cave or
// pumps it back, the tunnel down to the darkroom that the floodwater shuts, and the
// old bicycle whose gear can be taken.

#include "rules/rule_kit.h"
#include "qv_names.h"

using namespace qv_kit;

namespace {

bool flowing_up(qv_process* proc) { return flag(proc, qv_obj::pump, qv_prop::flowing_up); }
bool flowing_down(qv_process* proc) { return qv_fn_object_is_flowing_down(proc, qv_obj::pump) != 0; }

// Turning the wheel while the pump flows the way `up` says.
bool turning_wheel_while(qv_process* proc, bool up) {
    if (!players_action_on(proc, qv_action::turning, qv_obj::wheel)) return false;
    set_self_to_actor(proc);
    return flowing_up(proc) == up;
}

}  // namespace

// Instead of taking the pump.
int32_t qv_ifn_instead_of_taking_the_pump(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::pump))
        return not_applicable(proc, qv_id_instead_of_taking_the_pump);
    return refuse_with_text(proc, qv_id_instead_of_taking_the_pump,
                            "It's a giant machine that's fixed into the cave's walls. You can't take it.");
}

// After turning the wheel while the pump is flowing-down: the lake fills again.
int32_t qv_ifn_after_turning_wheel_pump_flowing_down(qv_process* proc) {
    if (!turning_wheel_while(proc, false)) return not_applicable(proc, qv_id_after_turning_wheel_pump_flowing_down);
    applies_to_noun(proc, qv_id_after_turning_wheel_pump_flowing_down);
    say_text_line(proc, "The pump shifts its flow; water is sucked back up into the lake.");
    set_prop(proc, qv_obj::pump, qv_prop::flowing_up, 1);
    remove_from_play(proc, qv_obj::floodwater);
    set_prop(proc, qv_obj::lake, qv_prop::empty, 0);
    return succeed(proc);
}

// After turning the wheel while the pump is flowing-up: the lake drains into the cave.
int32_t qv_ifn_after_turning_wheel_pump_flowing_up(qv_process* proc) {
    if (!turning_wheel_while(proc, true)) return not_applicable(proc, qv_id_after_turning_wheel_pump_flowing_up);
    applies_to_noun(proc, qv_id_after_turning_wheel_pump_flowing_up);
    say_text_line(proc, "The pump shifts its flow; water floods into the cave up to your knees.");
    set_prop(proc, qv_obj::pump, qv_prop::flowing_up, 0);
    move_object(proc, qv_obj::floodwater, qv_obj::cave);
    set_prop(proc, qv_obj::lake, qv_prop::empty, 1);
    return succeed(proc);
}

// Instead of taking the floodwater.
int32_t qv_ifn_instead_of_taking_the_floodwater(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::floodwater))
        return not_applicable(proc, qv_id_instead_of_taking_the_floodwater);
    return refuse_with_text(proc, qv_id_instead_of_taking_the_floodwater,
                            "You can't pick up an entire floor's worth of floodwater. You don't need it, either.");
}

// Instead of entering the tunnel: the player goes down.
int32_t qv_ifn_instead_of_entering_the_tunnel(qv_process* proc) {
    if (!players_action_on(proc, qv_action::entering, qv_obj::tunnel))
        return not_applicable(proc, qv_id_instead_of_entering_the_tunnel);
    return redirect_to(proc, qv_id_instead_of_entering_the_tunnel, qv_action::going, qv_obj::down);
}

// Instead of going to the darkroom when the pump is flowing-down.
int32_t qv_ifn_instead_of_going_to_darkroom_pump_down(qv_process* proc) {
    if (!players_action(proc, qv_action::going) || going_var_if_any(proc, 1) != qv_obj::darkroom)
        return not_applicable(proc, qv_id_instead_of_going_to_darkroom_pump_down);
    set_self_to_actor(proc);
    if (!flowing_down(proc)) return not_applicable(proc, qv_id_instead_of_going_to_darkroom_pump_down);
    return refuse_with_text(proc, qv_id_instead_of_going_to_darkroom_pump_down,
                            "You can't go any deeper when the water is flooding the cave.");
}

// Instead of taking the pedals.
int32_t qv_ifn_instead_of_taking_the_pedals(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::pedals))
        return not_applicable(proc, qv_id_instead_of_taking_the_pedals);
    return refuse_with_text(proc, qv_id_instead_of_taking_the_pedals, "You don't need them.");
}

// After taking the gear: it comes off the bicycle, whose description says so for good.
int32_t qv_ifn_after_taking_the_gear(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::gear))
        return not_applicable(proc, qv_id_after_taking_the_gear);
    applies_to_noun(proc, qv_id_after_taking_the_gear);
    say_text_line(proc, "You take the gear off of the bicycle.");
    copy_text_property(proc, qv_obj::bicycle, qv_prop::description, qv_addr::text_bicycle_geared);
    return succeed(proc);
}

// Instead of riding the bicycle: a hint while the gear is still on it.
int32_t qv_ifn_instead_of_riding_the_bicycle(qv_process* proc) {
    if (!players_action_on(proc, qv_action::riding, qv_obj::bicycle))
        return not_applicable(proc, qv_id_instead_of_riding_the_bicycle);
    applies_to_noun(proc, qv_id_instead_of_riding_the_bicycle);
    if (part_of(proc, qv_obj::gear) == qv_obj::bicycle) {
        say_text_line(proc, "You're too big to ride it safely. But something on the bike catches your attention.");
    } else {
        say_text_line(proc, "You're too big to ride it safely.");
    }
    return fail(proc);
}

// Instead of taking the bicycle.
int32_t qv_ifn_instead_of_taking_the_bicycle(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::bicycle))
        return not_applicable(proc, qv_id_instead_of_taking_the_bicycle);
    return refuse_with_text(
        proc, qv_id_instead_of_taking_the_bicycle,
        "You'd sooner ride the bicycle than carry it around. But something on the bike catches your "
        "attention.");
}
