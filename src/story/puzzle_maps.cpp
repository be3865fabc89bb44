// The petroglyph on the plateau and the two photographed maps, combined into one.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

int32_t scale_down_map(qv_process* proc, int32_t rule) {
    return refuse_with_text(
        proc, rule,
        "The petroglyph is much larger than the maps you carry. You'll have to scale it down to fit the "
        "original map.");
}

int32_t scale_down_rock(qv_process* proc, int32_t rule) {
    return refuse_with_text(proc, rule,
                            "You can't lift the whole rock. Scale it down, the way you did with the other map.");
}

// Putting the second map on the first map, however it is asked.
int32_t put_second_map_on_first(qv_process* proc, int32_t rule) {
    return redirect_to(proc, rule, qv_action::putting_on, qv_obj::second_map, qv_obj::first_map);
}

}  // namespace

// Instead of putting the first map on the petroglyph.
int32_t qv_ifn_instead_of_putting_first_map_on_glyph(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::first_map, qv_obj::petroglyph))
        return not_applicable(proc, qv_id_instead_of_putting_first_map_on_glyph);
    return scale_down_map(proc, qv_id_instead_of_putting_first_map_on_glyph);
}

// Instead of putting the petroglyph on the first map.
int32_t qv_ifn_instead_of_putting_glyph_on_first_map(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::petroglyph, qv_obj::first_map))
        return not_applicable(proc, qv_id_instead_of_putting_glyph_on_first_map);
    return scale_down_rock(proc, qv_id_instead_of_putting_glyph_on_first_map);
}

// Instead of putting the second map on the petroglyph.
int32_t qv_ifn_instead_of_putting_second_map_on_glyph(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::second_map, qv_obj::petroglyph))
        return not_applicable(proc, qv_id_instead_of_putting_second_map_on_glyph);
    return scale_down_map(proc, qv_id_instead_of_putting_second_map_on_glyph);
}

// Instead of putting the petroglyph on the second map.
int32_t qv_ifn_instead_of_putting_glyph_on_second_map(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::petroglyph, qv_obj::second_map))
        return not_applicable(proc, qv_id_instead_of_putting_glyph_on_second_map);
    return scale_down_rock(proc, qv_id_instead_of_putting_glyph_on_second_map);
}

// Instead of taking the petroglyph.
int32_t qv_ifn_instead_of_taking_the_petroglyph(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::petroglyph))
        return not_applicable(proc, qv_id_instead_of_taking_the_petroglyph);
    return refuse_with_text(proc, qv_id_instead_of_taking_the_petroglyph,
                            "You can't take the entire rock with you. It's bigger than you are! Try scaling it down.");
}

// Instead of photographing the petroglyph.
int32_t qv_ifn_instead_of_photographing_the_petroglyph(qv_process* proc) {
    if (!players_action_on(proc, qv_action::photographing, qv_obj::petroglyph))
        return not_applicable(proc, qv_id_instead_of_photographing_the_petroglyph);
    applies_to_noun(proc, qv_id_instead_of_photographing_the_petroglyph);
    if (!counted(proc, qv_obj::second_map)) {
        say_text_line(proc, "A photo of the petroglyph reels out of your camera. Now it's in your inventory.");
        move_object(proc, qv_obj::second_map, player(proc));
        make_counted(proc, qv_obj::second_map);
    } else {
        say_text(proc, "You already have the petroglyph photo. ");
        if (supporter_of(proc, qv_obj::second_map) == qv_obj::first_map) {
            say_text(proc, " You've combined the two maps; look at them while you are in the meadow.");
            line_break(proc);
        }
    }
    return fail(proc);
}

// After putting the second map on the first map.
int32_t qv_ifn_after_putting_second_map_on_first(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::second_map, qv_obj::first_map))
        return not_applicable(proc, qv_id_after_putting_second_map_on_first);
    applies_to_noun(proc, qv_id_after_putting_second_map_on_first);
    say_text_line(proc,
                  "The maps are combined. Two more directions show on them now, but you'll have to start from the "
                  "meadow.");
    qv_fn_object_now_fixed_in_place(proc, qv_obj::second_map);
    set_prop(proc, qv_obj::second_map, qv_prop::scenery, 1);
    return succeed(proc);
}

// Instead of putting the first map on the second map.
int32_t qv_ifn_instead_of_putting_first_map_on_second(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::first_map, qv_obj::second_map))
        return not_applicable(proc, qv_id_instead_of_putting_first_map_on_second);
    return put_second_map_on_first(proc, qv_id_instead_of_putting_first_map_on_second);
}

// Instead of putting an object that is not the second map on the first map.
int32_t qv_ifn_instead_of_putting_other_on_first_map(qv_process* proc) {
    if (!players_action(proc, qv_action::putting_on) || second_noun(proc) != qv_obj::first_map || noun(proc) == 0 ||
        noun(proc) == qv_obj::second_map)
        return not_applicable(proc, qv_id_instead_of_putting_other_on_first_map);
    return refuse_with_text(proc, qv_id_instead_of_putting_other_on_first_map, "You can't do that.");
}
