// The two gates around the workstation, the lever that unlocks them, and the
// weather machine, which may be set to each climate once.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "story/story_objects.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// Going by the player to the workstation from `room`, standing in it directly,
// while `gate` is locked.
bool blocked_towards_workstation(qv_process* proc, int32_t room, int32_t gate) {
    // The locked flag is read on every call, so once the lever rule unlocks the gates this returns
    // false and both gate rules stop blocking; the container is compared with `room` exactly.
    return container_of(proc, player(proc)) == room && flag(proc, gate, qv_prop::locked);
}

// Shared by both locked-gate rules: it checks only the action and its destination, and leaves the
// room and gate test to blocked_towards_workstation.
bool going_to_workstation(qv_process* proc) {
    // Slot 1 of the going variables is compared with the destination, the same slot the southwest
    // rule below requires to be nonzero.
    return players_action(proc, qv_action::going) && going_var_if_any(proc, 1) == qv_obj::workstation;
}

}  // namespace

// Instead of opening the upper gate while the upper gate is locked.
int32_t qv_ifn_instead_of_opening_locked_upper_gate(qv_process* proc) {
    // The action is tested first, so any other action returns not_applicable before the gate's
    // state is read.
    if (!players_action_on(proc, qv_action::opening, qv_obj::upper_gate))
        return not_applicable(proc, qv_id_instead_of_opening_locked_upper_gate);
    set_self_to_actor(proc);
    if (!flag(proc, qv_obj::upper_gate, qv_prop::locked))
        return not_applicable(proc, qv_id_instead_of_opening_locked_upper_gate);
    // The refusal points at the lever, whose first pull unlocks this gate and the lower one.
    return refuse_with_text(proc, qv_id_instead_of_opening_locked_upper_gate,
                            "It's locked, but there is a lever on it.");
}

// Instead of going to the workstation when the player is in the plateau and the
// lower gate is locked.
int32_t qv_ifn_instead_of_going_past_locked_lower_gate(qv_process* proc) {
    if (!going_to_workstation(proc)) return not_applicable(proc, qv_id_instead_of_going_past_locked_lower_gate);
    set_self_to_actor(proc);
    if (!blocked_towards_workstation(proc, qv_obj::plateau, qv_obj::lower_gate))
        return not_applicable(proc, qv_id_instead_of_going_past_locked_lower_gate);
    // From here the rule applies, so each path below ends the going action.
    applies_to_noun(proc, qv_id_instead_of_going_past_locked_lower_gate);
    // While the description prints, self names the lower gate; the saved value is put back
    // afterwards so later code sees the actor again.
    mark_paragraph_printed(proc);
    int32_t saved = var(proc, qv_var::self);
    set_var(proc, qv_var::self, qv_obj::lower_gate);
    print_text_value(proc, prop(proc, qv_obj::lower_gate, qv_prop::description));
    set_var(proc, qv_var::self, saved);
    // fail stops the going action, so the player stays on the plateau.
    return fail(proc);
}

// Check setting to: only the weather machine can be set.
int32_t qv_ifn_check_setting_to(qv_process* proc) {
    // Only the player's attempts are checked; for any other actor this returns not_applicable.
    if (!actor_is_player(proc)) return not_applicable(proc, qv_id_check_setting_to, qv_trace::wrong_actor);
    applies_to_noun(proc, qv_id_check_setting_to);
    // Returning 0 lets the action go on to the weather machine's own check rule below.
    if (noun(proc) == qv_obj::weather_machine) return 0;
    mark_paragraph_printed(proc);
    print_The(proc, noun(proc));
    print_raw(proc, " ");
    // The verb between the noun and the rest of the sentence comes from qv_fn_arent_conjugation,
    // given qv_fn_PNToVP's result and the story_tense variable.
    qv_fn_arent_conjugation(proc, -1, qv_fn_PNToVP(proc, 0), var(proc, qv_var::story_tense));
    say_text_line(proc, " something you can set.");
    // Returning 1 stops the action, so the weather machine rules never run for any other noun.
    return 1;
}

// Check setting the weather machine to: a climate not yet used.
int32_t qv_ifn_check_setting_the_weather_machine_to(qv_process* proc) {
    if (!actor_is_player(proc) || noun(proc) != qv_obj::weather_machine)
        return not_applicable(proc, qv_id_check_setting_the_weather_machine_to);
    applies_to_noun(proc, qv_id_check_setting_the_weather_machine_to);
    // A zero result means the typed setting didn't match that grammar, and the action stops before
    // any state changes.
    if (qv_fn_SnippetMatches(proc, var(proc, qv_var::number_understood), qv_id_Consult_Grammar10) == 0) {
        say_text_line(proc, "That isn't a setting.");
        return 1;
    }
    int32_t climate = var(proc, qv_var::number_understood);
    int32_t used = prop(proc, qv_obj::weather_machine, qv_prop::completed_climates);
    // A used value of 0 means no list yet, so FindItem is skipped and every climate counts as new.
    if (used != 0 && qv_fn_LIST_OF_TY_FindItem(proc, used, climate) != 0) {
        say_text_line(proc, "You've already triggered that setting. What's done is done.");
        return 1;
    }
    // The climate is stored before anything prints, because the carry-out rule switches on this
    // property.
    set_prop(proc, qv_obj::weather_machine, qv_prop::climate, climate);
    say_text(proc, "You set the weather machine to ");
    int32_t saved = var(proc, qv_var::self);
    // self names the machine while qv_fn_E10 prints the chosen climate, then is restored.
    set_var(proc, qv_var::self, qv_obj::weather_machine);
    qv_fn_E10(proc, prop(proc, qv_obj::weather_machine, qv_prop::climate));
    set_var(proc, qv_var::self, saved);
    say_text_line(proc, ".");
    // Recording the climate here makes the FindItem test above refuse any later attempt at the
    // same setting.
    qv_fn_LIST_OF_TY_InsertItem(proc, prop(proc, qv_obj::weather_machine, qv_prop::completed_climates),
                                prop(proc, qv_obj::weather_machine, qv_prop::climate), 0, 0, 0);
    // Returning 0 lets the action go on to the carry-out rule.
    return 0;
}

// Carry out setting the weather machine to.
int32_t qv_ifn_carry_out_setting_the_weather_machine_to(qv_process* proc) {
    if (!actor_is_player(proc) || noun(proc) != qv_obj::weather_machine)
        return not_applicable(proc, qv_id_carry_out_setting_the_weather_machine_to);
    applies_to_noun(proc, qv_id_carry_out_setting_the_weather_machine_to);
    // Values with no case print nothing and leave the score alone.
    switch (prop(proc, qv_obj::weather_machine, qv_prop::climate)) {
        case QV_CLIMATE_SUN:
            say_text_line(proc, "That's not something the machine can control.");
            line_break(proc);
            // Whether the tent has been counted picks the second line; the sun costs and earns
            // nothing.
            if (!counted(proc, qv_obj::tent))
                say_text_line(proc,
                              "The sun is always going to be in the sky. Unless you take a nap until the evening.");
            else
                say_text_line(proc, "Besides, you've already slept until evening and the sun is no longer in the sky.");
            break;
        case QV_CLIMATE_RAIN: say_text_line(proc, "It begins raining. Rain has no effect on your visibility."); break;
        case QV_CLIMATE_SNOW:
            say_text_line(proc, "It begins snowing. Your tracks will only make you easier to follow.");
            // Each climate can be set only once, so setting all six nets -1 -1 +3 +5 = 6 points.
            add_score(proc, -1);
            break;
        case QV_CLIMATE_WIND:
            say_text_line(proc, "The wind picks up; this will only blow your scent around.");
            add_score(proc, -1);
            break;
        case QV_CLIMATE_WINDLESS:
            say_text_line(proc, "You direct the wind to stop blowing. That will cover your scent.");
            add_score(proc, 3);
            break;
        case QV_CLIMATE_FOG:
            say_text_line(proc, "Yes! Fog will help keep you out of sight.");
            add_score(proc, 5);
            break;
        default: break;
    }
    return 0;
}

// Instead of going to the workstation when the player is in the summit and the
// upper gate is locked.
int32_t qv_ifn_instead_of_going_past_locked_upper_gate(qv_process* proc) {
    // This is the summit counterpart of the plateau rule, and it uses the upper gate.
    if (!going_to_workstation(proc)) return not_applicable(proc, qv_id_instead_of_going_past_locked_upper_gate);
    set_self_to_actor(proc);
    if (!blocked_towards_workstation(proc, qv_obj::summit, qv_obj::upper_gate))
        return not_applicable(proc, qv_id_instead_of_going_past_locked_upper_gate);
    return refuse_with_text(proc, qv_id_instead_of_going_past_locked_upper_gate, "There's a gate blocking the way.");
}

// Instead of pushing the lever.
int32_t qv_ifn_instead_of_pushing_the_lever(qv_process* proc) {
    if (!players_action_on(proc, qv_action::pushing, qv_obj::lever))
        return not_applicable(proc, qv_id_instead_of_pushing_the_lever);
    // Pushing becomes pulling, so the lever's pulling rules below answer for both verbs.
    return redirect_to(proc, qv_id_instead_of_pushing_the_lever, qv_action::pulling, qv_obj::lever);
}

// Instead of pulling the lever for the first time: both gates unlock.
int32_t qv_ifn_instead_of_pulling_lever_first_time(qv_process* proc) {
    // When past_action rejects this pull, the rule is not applicable and the plain pulling rule
    // answers with "already open".
    if (!past_action(proc, qv_past::pulling_lever, 1, 1))
        return not_applicable(proc, qv_id_instead_of_pulling_lever_first_time);
    applies_to_noun(proc, qv_id_instead_of_pulling_lever_first_time);
    say_text_line(proc,
                  "With a clank, the gates around the workstation unlock. Now you can take the path that leads south.");
    // The lever's description is replaced by the text at qv_addr::text_lever_pulled.
    copy_text_property(proc, qv_obj::lever, qv_prop::description, qv_addr::text_lever_pulled);
    // Clearing both locked flags makes blocked_towards_workstation false for both rooms.
    qv_fn_object_now_not_locked(proc, qv_obj::upper_gate);
    qv_fn_object_now_not_locked(proc, qv_obj::lower_gate);
    // Both gates become scenery once unlocked.
    set_prop(proc, qv_obj::upper_gate, qv_prop::scenery, 1);
    set_prop(proc, qv_obj::lower_gate, qv_prop::scenery, 1);
    // fail ends the pull here, so the plain pulling rule's refusal isn't printed as well.
    return fail(proc);
}

// Instead of pulling the lever.
int32_t qv_ifn_instead_of_pulling_the_lever(qv_process* proc) {
    if (!players_action_on(proc, qv_action::pulling, qv_obj::lever))
        return not_applicable(proc, qv_id_instead_of_pulling_the_lever);
    return refuse_with_text(proc, qv_id_instead_of_pulling_the_lever, "The gate is already open.");
}

// Instead of going southwest from the summit.
int32_t qv_ifn_instead_of_going_southwest_from_summit(qv_process* proc) {
    if (!players_action_on(proc, qv_action::going, qv_obj::southwest))
        return not_applicable(proc, qv_id_instead_of_going_southwest_from_summit);
    set_self_to_actor(proc);
    int32_t from = going_var_if_any(proc, 0);
    // A destination of 0 also leaves the rule not applicable, so the hint shows only when the
    // southwest exit leads somewhere.
    if (from != qv_obj::summit || !is_a(proc, from, qv_class::room) || going_var_if_any(proc, 1) == 0)
        return not_applicable(proc, qv_id_instead_of_going_southwest_from_summit);
    applies_to_noun(proc, qv_id_instead_of_going_southwest_from_summit);
    say_text(proc, "You can't go that way. ");
    // The hint follows the upper gate's open flag, not its locked flag, so an unlocked but closed
    // gate still gets the "open the gate" advice.
    if (flag(proc, qv_obj::upper_gate, qv_prop::open))
        say_text_line(proc, "Just go south down the main trail.");
    else
        say_text_line(proc, "Instead, try to open the gate that leads south.");
    // fail stops the move, so the player stays at the summit.
    return fail(proc);
}
