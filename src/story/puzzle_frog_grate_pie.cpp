// The meadow's puzzles: the mud puddle whose footprint gives the player away
// and the chocolate filling that patches it, the freshly-baked pie on the
// windowsill, the grate down into the cave with its one-use key, and the poison
// dart frog of the marsh, which is neither food nor a gift.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

bool player_holds_key(qv_process* proc) { return holder_of(proc, qv_obj::key) == player(proc); }

// The same refusal for handing the pie or its filling to anyone.
constexpr const char* kTooUnhealthy = "That's too unhealthy for this game.";

// Giving `what` to a member of `cls`: refused as too unhealthy.
int32_t refuse_giving(qv_process* proc, int32_t rule, int32_t what, int32_t cls) {
    if (!players_action_on(proc, qv_action::giving_to, what) || !is_a(proc, second_noun(proc), cls))
        return not_applicable(proc, rule);
    return refuse_with_text(proc, rule, kTooUnhealthy);
}

// Hands the chocolate filling over to putting it on the mud puddle.
int32_t put_filling_on_puddle(qv_process* proc, int32_t rule) {
    return redirect_to(proc, rule, qv_action::putting_on, qv_obj::chocolate_filling, qv_obj::mud_puddle);
}

// Hands an action on the pie over to opening it.
int32_t open_the_pie(qv_process* proc, int32_t rule) {
    return redirect_to(proc, rule, qv_action::opening, qv_obj::freshly_baked_pie);
}

// Hands an action on the grate over to unlocking it with the key.
void unlock_with_key(qv_process* proc) { try_for_player(proc, qv_action::unlocking_with, qv_obj::grate, qv_obj::key); }

}  // namespace

// Instead of eating the frog.
int32_t qv_ifn_instead_of_eating_the_frog(qv_process* proc) {
    if (!players_action_on(proc, qv_action::eating, qv_obj::poison_dart_frog))
        return not_applicable(proc, qv_id_instead_of_eating_the_frog);
    return refuse_with_text(proc, qv_id_instead_of_eating_the_frog,
                            "That frog is loaded with a strong muscle relaxant. Far too dangerous to eat, but it goes "
                            "straight in through the skin. Preferably someone else's.");
}

// Instead of giving the frog to something.
int32_t qv_ifn_instead_of_giving_the_frog_to_something(qv_process* proc) {
    if (!players_action_on(proc, qv_action::giving_to, qv_obj::poison_dart_frog) ||
        !is_a(proc, second_noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_giving_the_frog_to_something);
    return refuse_with_text(proc, qv_id_instead_of_giving_the_frog_to_something,
                            "You can't just go around trying to poison things.");
}

// Instead of examining the uncounted mud puddle: the player slips and leaves a
// footprint, which costs a point until it is patched.
int32_t qv_ifn_instead_of_examining_uncounted_puddle(qv_process* proc) {
    if (!players_action_on(proc, qv_action::examining, qv_obj::mud_puddle) || !uncounted(proc, qv_obj::mud_puddle))
        return not_applicable(proc, qv_id_instead_of_examining_uncounted_puddle);
    applies_to_noun(proc, qv_id_instead_of_examining_uncounted_puddle);
    if (location_of(proc, qv_obj::gnawed_tree) == qv_obj::river) {
        say_text_line(proc,
                      "As you move toward the puddle, you slip and leave a giant footprint in the muddy river. Your "
                      "tracks give away your presence. You'll need to fix that somehow.");
        make_counted(proc, qv_obj::mud_puddle);
        add_score(proc, -1);
        set_prop(proc, qv_obj::feet, qv_prop::muddy, 1);
    }
    return fail(proc);
}

// Instead of opening the grate when the grate is locked.
int32_t qv_ifn_instead_of_opening_locked_grate(qv_process* proc) {
    if (!players_action_on(proc, qv_action::opening, qv_obj::grate))
        return not_applicable(proc, qv_id_instead_of_opening_locked_grate);
    set_self_to_actor(proc);
    if (!flag(proc, qv_obj::grate, qv_prop::locked)) return not_applicable(proc, qv_id_instead_of_opening_locked_grate);
    if (player_holds_key(proc))
        return refuse_with_text(proc, qv_id_instead_of_opening_locked_grate, "You need to unlock the grate first.");
    return refuse_with_text(proc, qv_id_instead_of_opening_locked_grate,
                            "You need the key to the grate before you open it.");
}

// Instead of inserting the key into the grate.
int32_t qv_ifn_instead_of_inserting_key_into_grate(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::key, qv_obj::grate))
        return not_applicable(proc, qv_id_instead_of_inserting_key_into_grate);
    applies_to_noun(proc, qv_id_instead_of_inserting_key_into_grate);
    unlock_with_key(proc);
    return fail(proc);
}

// After unlocking the grate with the key when the player has the key for the
// first time: the key has done its work.
int32_t qv_ifn_after_unlocking_grate_first_time(qv_process* proc) {
    if (!past_action(proc, qv_past::unlocking_grate_with_own_key, 1, 1))
        return not_applicable(proc, qv_id_after_unlocking_grate_first_time);
    applies_to_noun(proc, qv_id_after_unlocking_grate_first_time);
    say_text_line(proc, "The grate is now unlocked. You dispose of the key.");
    remove_from_play(proc, qv_obj::key);
    return succeed(proc);
}

// Instead of entering the windowsill.
int32_t qv_ifn_instead_of_entering_the_windowsill(qv_process* proc) {
    if (!players_action_on(proc, qv_action::entering, qv_obj::windowsill))
        return not_applicable(proc, qv_id_instead_of_entering_the_windowsill);
    return refuse_with_text(proc, qv_id_instead_of_entering_the_windowsill, "You can't get into the cabin that way.");
}

// Instead of closing the grate.
int32_t qv_ifn_instead_of_closing_the_grate(qv_process* proc) {
    if (!players_action_on(proc, qv_action::closing, qv_obj::grate))
        return not_applicable(proc, qv_id_instead_of_closing_the_grate);
    return refuse_with_text(proc, qv_id_instead_of_closing_the_grate, "You don't need to close it ever again.");
}

// Instead of locking the grate (the one-noun locking).
int32_t qv_ifn_instead_of_locking_the_grate(qv_process* proc) {
    if (!players_action_on(proc, qv_action::locking, qv_obj::grate))
        return not_applicable(proc, qv_id_instead_of_locking_the_grate);
    return refuse_with_text(proc, qv_id_instead_of_locking_the_grate, "You don't have to lock it ever again.");
}

// Instead of locking the grate with the key.
int32_t qv_ifn_instead_of_locking_grate_with_key(qv_process* proc) {
    if (!players_action_on(proc, qv_action::locking_with, qv_obj::grate, qv_obj::key))
        return not_applicable(proc, qv_id_instead_of_locking_grate_with_key);
    return refuse_with_text(proc, qv_id_instead_of_locking_grate_with_key, "You don't need to lock it ever again.");
}

// Instead of unlocking the grate (the one-noun unlocking): with the key in
// hand it becomes unlocking the grate with the key.
int32_t qv_ifn_instead_of_unlocking_the_grate(qv_process* proc) {
    if (!players_action_on(proc, qv_action::unlocking, qv_obj::grate))
        return not_applicable(proc, qv_id_instead_of_unlocking_the_grate);
    applies_to_noun(proc, qv_id_instead_of_unlocking_the_grate);
    if (player_holds_key(proc))
        unlock_with_key(proc);
    else
        say_text_line(proc, "You don't have a key to unlock the grate with.");
    return fail(proc);
}

// Instead of closing the pie.
int32_t qv_ifn_instead_of_closing_the_pie(qv_process* proc) {
    if (!players_action_on(proc, qv_action::closing, qv_obj::freshly_baked_pie))
        return not_applicable(proc, qv_id_instead_of_closing_the_pie);
    return refuse_with_text(proc, qv_id_instead_of_closing_the_pie,
                            "You've broken the pie open; there's no way to close it again.");
}

// Instead of cutting the pie.
int32_t qv_ifn_instead_of_cutting_the_pie(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::freshly_baked_pie))
        return not_applicable(proc, qv_id_instead_of_cutting_the_pie);
    return open_the_pie(proc, qv_id_instead_of_cutting_the_pie);
}

// Instead of attacking the pie.
int32_t qv_ifn_instead_of_attacking_the_pie(qv_process* proc) {
    if (!players_action_on(proc, qv_action::attacking, qv_obj::freshly_baked_pie))
        return not_applicable(proc, qv_id_instead_of_attacking_the_pie);
    return open_the_pie(proc, qv_id_instead_of_attacking_the_pie);
}

// After opening the pie.
int32_t qv_ifn_after_opening_the_pie(qv_process* proc) {
    if (!players_action_on(proc, qv_action::opening, qv_obj::freshly_baked_pie))
        return not_applicable(proc, qv_id_after_opening_the_pie);
    applies_to_noun(proc, qv_id_after_opening_the_pie);
    say_text_line(proc, "You break the pie's crust and see what's inside.");
    line_break(proc);
    if (container_of(proc, qv_obj::chocolate_filling) == qv_obj::freshly_baked_pie)
        say_text_line(proc, "It's filled with chocolate filling.");
    return succeed(proc);
}

// Instead of eating the pie; the hint lasts while the mud puddle does.
int32_t qv_ifn_instead_of_eating_the_pie(qv_process* proc) {
    if (!players_action_on(proc, qv_action::eating, qv_obj::freshly_baked_pie))
        return not_applicable(proc, qv_id_instead_of_eating_the_pie);
    applies_to_noun(proc, qv_id_instead_of_eating_the_pie);
    say_text(proc, "That would be too unhealthy for this game.");
    if (container_of(proc, qv_obj::mud_puddle) == qv_obj::meadow)
        say_text(proc, " Maybe its contents will prove useful, though.");
    new_line(proc);
    return fail(proc);
}

// After taking the chocolate filling: the crust is gone.
int32_t qv_ifn_after_taking_the_chocolate_filling(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::chocolate_filling))
        return not_applicable(proc, qv_id_after_taking_the_chocolate_filling);
    applies_to_noun(proc, qv_id_after_taking_the_chocolate_filling);
    say_text_line(proc, "You scoop up a glob of chocolate filling; the crust itself crumbles into oblivion.");
    remove_from_play(proc, qv_obj::freshly_baked_pie);
    return succeed(proc);
}

// Instead of patching the mud puddle with the chocolate filling.
int32_t qv_ifn_instead_of_patching_puddle_with_filling(qv_process* proc) {
    if (!players_action_on(proc, qv_action::patching_with, qv_obj::mud_puddle, qv_obj::chocolate_filling))
        return not_applicable(proc, qv_id_instead_of_patching_puddle_with_filling);
    return put_filling_on_puddle(proc, qv_id_instead_of_patching_puddle_with_filling);
}

// Instead of inserting the chocolate filling into the mud puddle.
int32_t qv_ifn_instead_of_inserting_filling_into_puddle(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::chocolate_filling, qv_obj::mud_puddle))
        return not_applicable(proc, qv_id_instead_of_inserting_filling_into_puddle);
    return put_filling_on_puddle(proc, qv_id_instead_of_inserting_filling_into_puddle);
}

// Instead of putting the chocolate filling on the mud puddle: the filling
// patches the footprint, once, and wins the point back with interest.
int32_t qv_ifn_instead_of_putting_filling_on_puddle(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::chocolate_filling, qv_obj::mud_puddle))
        return not_applicable(proc, qv_id_instead_of_putting_filling_on_puddle);
    applies_to_noun(proc, qv_id_instead_of_putting_filling_on_puddle);
    if (counted(proc, qv_obj::mud_puddle) && uncounted(proc, qv_obj::chocolate_filling)) {
        try_silently_for_player(proc, qv_action::taking, qv_obj::chocolate_filling);
        say_text_line(proc, "You patch up your footprint with the chocolate pie filling.");
        add_score(proc, 2);
        make_counted(proc, qv_obj::chocolate_filling);
        remove_from_play(proc, qv_obj::chocolate_filling);
    } else if (uncounted(proc, qv_obj::mud_puddle)) {
        say_text_line(proc, "The surface of the mud puddle is unbroken; there's no reason to patch it right now.");
    }
    return fail(proc);
}

// Instead of giving the freshly-baked pie to an animal.
int32_t qv_ifn_instead_of_giving_pie_to_animal(qv_process* proc) {
    return refuse_giving(proc, qv_id_instead_of_giving_pie_to_animal, qv_obj::freshly_baked_pie, qv_class::animal);
}

// Instead of giving the freshly-baked pie to a person.
int32_t qv_ifn_instead_of_giving_pie_to_person(qv_process* proc) {
    return refuse_giving(proc, qv_id_instead_of_giving_pie_to_person, qv_obj::freshly_baked_pie, qv_class::person);
}

// Instead of giving the chocolate filling to an animal.
int32_t qv_ifn_instead_of_giving_filling_to_animal(qv_process* proc) {
    return refuse_giving(proc, qv_id_instead_of_giving_filling_to_animal, qv_obj::chocolate_filling, qv_class::animal);
}

// Instead of giving the chocolate filling to a person.
int32_t qv_ifn_instead_of_giving_filling_to_person(qv_process* proc) {
    return refuse_giving(proc, qv_id_instead_of_giving_filling_to_person, qv_obj::chocolate_filling, qv_class::person);
}

// Instead of eating the chocolate filling.
int32_t qv_ifn_instead_of_eating_the_chocolate_filling(qv_process* proc) {
    if (!players_action_on(proc, qv_action::eating, qv_obj::chocolate_filling))
        return not_applicable(proc, qv_id_instead_of_eating_the_chocolate_filling);
    return refuse_with_text(proc, qv_id_instead_of_eating_the_chocolate_filling, kTooUnhealthy);
}

// Instead of eating the pie (the second such rule; the first always decides
// before the runner reaches this one).
int32_t qv_ifn_instead_of_eating_the_pie_twin(qv_process* proc) {
    if (!players_action_on(proc, qv_action::eating, qv_obj::freshly_baked_pie))
        return not_applicable(proc, qv_id_instead_of_eating_the_pie_twin);
    return refuse_with_text(proc, qv_id_instead_of_eating_the_pie_twin, kTooUnhealthy);
}
