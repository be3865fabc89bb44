// Small rules that belong to no single place: XYZZY and the task list, parts of
// the car, containers too small or too delicate to hold things, the park ranger
// in a poor hiding place, the meadow's two trails that open only once the map
// photos are combined, and a few one-line redirections.
#include "qv_names.h"
#include "rules/rule_kit.h"
#include "story/past_action_patterns.h"

using namespace qv_kit;

namespace {

// The player puts a thing (of class `cls`) into `container`.
bool inserting_into(qv_process* proc, int32_t container, int32_t cls = qv_class::thing) {
    return players_action(proc, qv_action::inserting_into) && is_a(proc, noun(proc), cls) &&
           second_noun(proc) == container;
}

// The player puts a thing of class `cls` on some supporter.
bool putting_on_supporter(qv_process* proc, int32_t cls) {
    return players_action(proc, qv_action::putting_on) && is_a(proc, noun(proc), cls) &&
           is_a(proc, second_noun(proc), qv_class::supporter);
}

// Says o's description with self set to o while it is said; the description
// brings whatever line break it has.
void say_description(qv_process* proc, int32_t o) {
    mark_paragraph_printed(proc);
    print_text_property(proc, o, qv_prop::description);
}

// "Instead of going <way> from the meadow when the second map is not on the first
// map": the trail stays shut until the two map photos are combined.
int32_t uncombined_trail(qv_process* proc, int32_t rule, int32_t way) {
    if (!players_action_on(proc, qv_action::going, way)) return not_applicable(proc, rule);
    set_self_to_actor(proc);
    const int32_t from = going_var_if_any(proc, 0);
    if (from != qv_obj::meadow || !is_a(proc, from, qv_class::room) || going_var_if_any(proc, 1) == 0 ||
        supporter_of(proc, qv_obj::second_map) == qv_obj::first_map)
        return not_applicable(proc, rule);
    applies_to_noun(proc, rule);
    if (owner_of(proc, qv_obj::second_map) != player(proc))
        say_text_line(proc, "You can't go that way right now.");
    else
        say_text_line(proc,
                      "First you'll need to work out how the first and second map photos fit together before you head "
                      "that way.");
    return fail(proc);
}

// The ranger put into a place where anyone would find him; `name` stands in for
// the container's own name when given.
int32_t poor_hiding_place(qv_process* proc, int32_t rule, int32_t container, const char* name = nullptr) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::park_ranger, container))
        return not_applicable(proc, rule);
    applies_to_noun(proc, rule);
    say_text(proc, "You put the ranger in the ");
    if (name != nullptr) {
        say_text(proc, name);
    } else {
        mark_paragraph_printed(proc);
        print_bare_name(proc, second_noun(proc));
    }
    say_text_line(proc,
                  ". It isn't a very good place to hide him, though. There's a better one somewhere in the forest.");
    return succeed(proc);
}

// Either way of combining the two maps: the second map goes on the first.
int32_t combine_maps(qv_process* proc, int32_t rule, int32_t n, int32_t s) {
    if (!players_action_on(proc, qv_action::combining_with, n, s)) return not_applicable(proc, rule);
    return redirect_to(proc, rule, qv_action::putting_on, qv_obj::second_map, qv_obj::first_map);
}

}  // namespace

// Instead of xying for the first time: the bird brings the task list.
int32_t qv_ifn_instead_of_xying_for_the_first_time(qv_process* proc) {
    if (!past_action(proc, qv_past::xying, 1, 1))
        return not_applicable(proc, qv_id_instead_of_xying_for_the_first_time);
    applies_to_noun(proc, qv_id_instead_of_xying_for_the_first_time);
    say_text_line(
        proc,
        "You sputter out the letters as melodically as you can. Song or spell, it attracts a large bird, which "
        "swoops down and hands you a list of tasks.");
    move_object(proc, qv_obj::task_list, player(proc));
    return fail(proc);
}

// Instead of examining the task list (when the player does not hold it).
int32_t qv_ifn_instead_of_examining_the_task_list(qv_process* proc) {
    if (!players_action_on(proc, qv_action::examining, qv_obj::task_list))
        return not_applicable(proc, qv_id_instead_of_examining_the_task_list);
    return refuse_with_text(proc, qv_id_instead_of_examining_the_task_list,
                            "You'll need to take it before you can read it.");
}

// Instead of examining the task list while the player holds the task list for the first time.
int32_t qv_ifn_instead_of_examining_task_list_first(qv_process* proc) {
    if (!past_action(proc, qv_past::examining_held_task_list_first, 1, 1))
        return not_applicable(proc, qv_id_instead_of_examining_task_list_first);
    return refuse_with_text(proc, qv_id_instead_of_examining_task_list_first,
                            "It's a list of hints. If you look at it again, you'll see minor spoilers for the game.");
}

// Instead of examining the task list while the player holds the task list for at
// least the second time.
int32_t qv_ifn_instead_of_examining_task_list_again(qv_process* proc) {
    if (!past_action(proc, qv_past::examining_held_task_list_second, 2, no_limit))
        return not_applicable(proc, qv_id_instead_of_examining_task_list_again);
    applies_to_noun(proc, qv_id_instead_of_examining_task_list_again);
    say_description(proc, qv_obj::task_list);
    return fail(proc);
}

// Instead of taking the decal.
int32_t qv_ifn_instead_of_taking_the_decal(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::decal))
        return not_applicable(proc, qv_id_instead_of_taking_the_decal);
    return refuse_with_text(proc, qv_id_instead_of_taking_the_decal, "Peeling it off would be pointless.");
}

// Instead of taking the keys.
int32_t qv_ifn_instead_of_taking_the_keys(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::keys))
        return not_applicable(proc, qv_id_instead_of_taking_the_keys);
    applies_to_noun(proc, qv_id_instead_of_taking_the_keys);
    say_description(proc, qv_obj::keys);
    return fail(proc);
}

// Instead of inserting something into the knothole.
int32_t qv_ifn_instead_of_inserting_into_knothole(qv_process* proc) {
    if (!inserting_into(proc, qv_obj::knothole)) return not_applicable(proc, qv_id_instead_of_inserting_into_knothole);
    return refuse_with_text(proc, qv_id_instead_of_inserting_into_knothole,
                            "The knothole is much too small to contain most things.");
}

// Instead of inserting something into the pie.
int32_t qv_ifn_instead_of_inserting_into_pie(qv_process* proc) {
    if (!inserting_into(proc, qv_obj::freshly_baked_pie))
        return not_applicable(proc, qv_id_instead_of_inserting_into_pie);
    return refuse_with_text(proc, qv_id_instead_of_inserting_into_pie,
                            "The pie is too delicate to hide anything inside, big or small.");
}

// Instead of inserting something into the pocket.
int32_t qv_ifn_instead_of_inserting_into_pocket(qv_process* proc) {
    if (!inserting_into(proc, qv_obj::pocket)) return not_applicable(proc, qv_id_instead_of_inserting_into_pocket);
    return refuse_with_text(proc, qv_id_instead_of_inserting_into_pocket,
                            "The pocket is too small to be useful for carrying anything.");
}

// Instead of inserting something into the stomach.
int32_t qv_ifn_instead_of_inserting_into_stomach(qv_process* proc) {
    if (!inserting_into(proc, qv_obj::stomach)) return not_applicable(proc, qv_id_instead_of_inserting_into_stomach);
    return refuse_with_text(proc, qv_id_instead_of_inserting_into_stomach, "It's your stomach.");
}

// Instead of inserting the ranger into the lake.
int32_t qv_ifn_instead_of_inserting_ranger_into_lake(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::park_ranger, qv_obj::lake))
        return not_applicable(proc, qv_id_instead_of_inserting_ranger_into_lake);
    return refuse_with_text(proc, qv_id_instead_of_inserting_ranger_into_lake,
                            "He would drown. You need a non-violent way to keep him out of the way.");
}

// Instead of titling.
int32_t qv_ifn_instead_of_titling(qv_process* proc) {
    if (!players_action(proc, qv_action::titling)) return not_applicable(proc, qv_id_instead_of_titling);
    return refuse_with_text(proc, qv_id_instead_of_titling, "That's the name of the game you are playing.");
}

// Instead of going northwest from the meadow when the second map is not on the first map.
int32_t qv_ifn_instead_of_going_northwest_unmapped(qv_process* proc) {
    return uncombined_trail(proc, qv_id_instead_of_going_northwest_unmapped, qv_obj::northwest);
}

// Instead of going southeast from the meadow when the second map is not on the first map.
int32_t qv_ifn_instead_of_going_southeast_unmapped(qv_process* proc) {
    return uncombined_trail(proc, qv_id_instead_of_going_southeast_unmapped, qv_obj::southeast);
}

// Instead of touching the mud.
int32_t qv_ifn_instead_of_touching_the_mud(qv_process* proc) {
    if (!players_action_on(proc, qv_action::touching, qv_obj::mud_puddle))
        return not_applicable(proc, qv_id_instead_of_touching_the_mud);
    return redirect_to(proc, qv_id_instead_of_touching_the_mud, qv_action::examining, qv_obj::mud_puddle);
}

// Instead of inserting a person into the trash can.
int32_t qv_ifn_instead_of_inserting_person_into_can(qv_process* proc) {
    if (!inserting_into(proc, qv_obj::trash_can, qv_class::person))
        return not_applicable(proc, qv_id_instead_of_inserting_person_into_can);
    return refuse_with_text(proc, qv_id_instead_of_inserting_person_into_can, "That won't fit.");
}

// Instead of inserting an animal into the trash can.
int32_t qv_ifn_instead_of_inserting_animal_into_can(qv_process* proc) {
    if (!inserting_into(proc, qv_obj::trash_can, qv_class::animal))
        return not_applicable(proc, qv_id_instead_of_inserting_animal_into_can);
    return refuse_with_text(proc, qv_id_instead_of_inserting_animal_into_can, "That won't fit.");
}

// After inserting the ranger into the plane.
int32_t qv_ifn_after_inserting_ranger_into_plane(qv_process* proc) {
    return poor_hiding_place(proc, qv_id_after_inserting_ranger_into_plane, qv_obj::plane);
}

// After inserting the ranger into the tent.
int32_t qv_ifn_after_inserting_the_ranger_into_the_tent(qv_process* proc) {
    return poor_hiding_place(proc, qv_id_after_inserting_the_ranger_into_the_tent, qv_obj::tent);
}

// After inserting the ranger into the barrel.
int32_t qv_ifn_after_inserting_ranger_into_barrel(qv_process* proc) {
    return poor_hiding_place(proc, qv_id_after_inserting_ranger_into_barrel, qv_obj::barrel);
}

// After inserting the ranger into the dam.
int32_t qv_ifn_after_inserting_the_ranger_into_the_dam(qv_process* proc) {
    return poor_hiding_place(proc, qv_id_after_inserting_the_ranger_into_the_dam, qv_obj::dam);
}

// After inserting the ranger into the unicorn.
int32_t qv_ifn_after_inserting_ranger_into_unicorn(qv_process* proc) {
    return poor_hiding_place(proc, qv_id_after_inserting_ranger_into_unicorn, qv_obj::unicorn, "costume");
}

// Instead of inserting something into the unicorn.
int32_t qv_ifn_instead_of_inserting_into_unicorn(qv_process* proc) {
    if (!inserting_into(proc, qv_obj::unicorn)) return not_applicable(proc, qv_id_instead_of_inserting_into_unicorn);
    return refuse_with_text(proc, qv_id_instead_of_inserting_into_unicorn,
                            "The unicorn costume isn't really useful for containing things.");
}

// Instead of combining the first map with the second map.
int32_t qv_ifn_instead_of_combining_first_with_second(qv_process* proc) {
    return combine_maps(proc, qv_id_instead_of_combining_first_with_second, qv_obj::first_map, qv_obj::second_map);
}

// Instead of combining the second map with the first map.
int32_t qv_ifn_instead_of_combining_second_with_first(qv_process* proc) {
    return combine_maps(proc, qv_id_instead_of_combining_second_with_first, qv_obj::second_map, qv_obj::first_map);
}

// After putting a person on a supporter.
int32_t qv_ifn_after_putting_a_person_on_a_supporter(qv_process* proc) {
    if (!putting_on_supporter(proc, qv_class::person))
        return not_applicable(proc, qv_id_after_putting_a_person_on_a_supporter);
    return succeed_with_text(proc, qv_id_after_putting_a_person_on_a_supporter,
                             "It's a tight fit, but they manage to sit on it.");
}

// After putting an animal on a supporter.
int32_t qv_ifn_after_putting_an_animal_on_a_supporter(qv_process* proc) {
    if (!putting_on_supporter(proc, qv_class::animal))
        return not_applicable(proc, qv_id_after_putting_an_animal_on_a_supporter);
    return succeed_with_text(proc, qv_id_after_putting_an_animal_on_a_supporter,
                             "It's a tight fit, but they manage to sit on it.");
}

// Instead of dropping a thing that is worn by the player.
int32_t qv_ifn_instead_of_dropping_worn_thing(qv_process* proc) {
    if (!players_action(proc, qv_action::dropping) || !is_a(proc, noun(proc), qv_class::thing) ||
        wearer_of(proc, noun(proc)) != player(proc))
        return not_applicable(proc, qv_id_instead_of_dropping_worn_thing);
    return refuse_with_text(proc, qv_id_instead_of_dropping_worn_thing,
                            "You can't drop something that you are wearing.");
}
