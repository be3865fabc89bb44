// The river, the lakeshore and the desert: the gnawed tree and the Brackwater
// Beaver that fells it, the lake and the dam, the eagle and the hawk, the drone,
// the crash test dummy, and the gentle refusals of touching animals and people.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

bool wears_glove(qv_process* proc) { return wearer_of(proc, qv_obj::falconry_glove) == player(proc); }

// Prints the description of o as it stands: a property text ends its own line
// (the eagle's ends in a line break), so none is added here.
void describe(qv_process* proc, int32_t o) {
    mark_paragraph_printed(proc);
    print_text_property(proc, o, qv_prop::description);
}

// The player's first deed with bird b: it is gone, one way or another.
int32_t scare_off(qv_process* proc, int32_t b) {
    say_text(proc, "You bungle your attempt to interact with the bird");
    if (wears_glove(proc)) say_text(proc, " even though you're wearing the falconry glove");
    say_text_line(proc, ".");
    line_break(proc);
    if (location_of(proc, b) == container_of(proc, qv_obj::drone))
        say_text(proc,
                 "The bird flies upward and is immediately lasered into a million pieces by the desert drone. "
                 "Militaries train birds of prey to take down drones, but this clearly wasn't one of those birds.");
    else
        say_text(proc, "It flies away, probably for good. It wasn't important anyway.");
    new_line(proc);
    remove_from_play(proc, b);
    return fail(proc);
}

// Touching `o`: one refusal.
int32_t touch_refusal(qv_process* proc, int32_t rule, int32_t o, const char* text) {
    if (!players_action_on(proc, qv_action::touching, o)) return not_applicable(proc, rule);
    return refuse_with_text(proc, rule, text);
}

constexpr const char* kAggressiveBird = "You aren't going to do that to an aggressive bird.";
constexpr const char* kHumanoid = "You can't just go around touching humanoid creatures for no reason.";

}  // namespace

// Moves everything on the gnawed tree into the meadow.
int32_t qv_ifn_move_all_off_gnawed_tree_to_meadow(qv_process* proc) {
    for (int32_t t = qv_obj::yourself; t != 0; t = prop(proc, t, qv_prop::thing_chain))
        if (qv_parent(proc, t) == qv_obj::gnawed_tree && is_a(proc, qv_obj::gnawed_tree, qv_class::supporter))
            move_object(proc, t, qv_obj::meadow);
    return 1;
}

// Instead of taking the gnawed tree.
int32_t qv_ifn_instead_of_taking_the_gnawed_tree(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::gnawed_tree))
        return not_applicable(proc, qv_id_instead_of_taking_the_gnawed_tree);
    applies_to_noun(proc, qv_id_instead_of_taking_the_gnawed_tree);
    say_text(proc, "It's much too large to take ");
    if (container_of(proc, qv_obj::gnawed_tree) == qv_obj::meadow) say_text(proc, "even though it has fallen down");
    say_text_line(proc, ".");
    return fail(proc);
}

// Instead of pushing the gnawed tree.
int32_t qv_ifn_instead_of_pushing_the_gnawed_tree(qv_process* proc) {
    if (!players_action_on(proc, qv_action::pushing, qv_obj::gnawed_tree))
        return not_applicable(proc, qv_id_instead_of_pushing_the_gnawed_tree);
    return redirect_to(proc, qv_id_instead_of_pushing_the_gnawed_tree, qv_action::attacking, qv_obj::gnawed_tree);
}

// Instead of attacking the gnawed tree.
int32_t qv_ifn_instead_of_attacking_the_gnawed_tree(qv_process* proc) {
    if (!players_action_on(proc, qv_action::attacking, qv_obj::gnawed_tree))
        return not_applicable(proc, qv_id_instead_of_attacking_the_gnawed_tree);
    applies_to_noun(proc, qv_id_instead_of_attacking_the_gnawed_tree);
    if (!counted(proc, qv_obj::gnawed_tree))
        say_text_line(proc,
                      "You put your shoulder to the tree and push, but you've overestimated your strength. It stands "
                      "stronger than you expected.");
    else
        say_text_line(proc, "It's already knocked down.");
    return fail(proc);
}

// Instead of hitting the uncounted gnawed tree with the beaver: the tree falls.
int32_t qv_ifn_instead_of_hitting_uncounted_tree(qv_process* proc) {
    if (!players_action_on(proc, qv_action::hitting_with, qv_obj::gnawed_tree) ||
        !uncounted(proc, qv_obj::gnawed_tree) || second_noun(proc) != qv_obj::brackwater_beaver)
        return not_applicable(proc, qv_id_instead_of_hitting_uncounted_tree);
    applies_to_noun(proc, qv_id_instead_of_hitting_uncounted_tree);
    say_text(proc, "The animal swipes its tail. The tree comes crashing down and falls into the meadow to the ");
    say_bold(proc, "west");
    say_text_line(proc, ". This instantly dries up the muddy river and wipes away your tracks.");
    line_break(proc);
    say_text_line(proc, "The eagle flies to the desert.");
    move_object(proc, qv_obj::gnawed_tree, qv_obj::meadow);
    set_prop(proc, qv_obj::gnawed_tree, qv_prop::carrying_capacity, 0);
    move_object(proc, qv_obj::eagle, qv_obj::desert);
    qv_fn_move_all_off_gnawed_tree_to_meadow(proc);
    remove_from_play(proc, qv_obj::mud_puddle);
    move_object(proc, qv_obj::distant_tree, qv_obj::river);
    add_score(proc, 5);
    make_counted(proc, qv_obj::gnawed_tree);
    return fail(proc);
}

// Instead of hitting the counted gnawed tree with the beaver.
int32_t qv_ifn_instead_of_hitting_counted_tree(qv_process* proc) {
    if (!players_action_on(proc, qv_action::hitting_with, qv_obj::gnawed_tree) || !counted(proc, qv_obj::gnawed_tree) ||
        second_noun(proc) != qv_obj::brackwater_beaver)
        return not_applicable(proc, qv_id_instead_of_hitting_counted_tree);
    return refuse_with_text(proc, qv_id_instead_of_hitting_counted_tree, "It's already been knocked down.");
}

// Instead of chewing the tree with teeth.
int32_t qv_ifn_instead_of_chewing_the_tree_with_teeth(qv_process* proc) {
    if (!players_action_on(proc, qv_action::chewing_with, qv_obj::gnawed_tree, qv_obj::teeth))
        return not_applicable(proc, qv_id_instead_of_chewing_the_tree_with_teeth);
    return refuse_with_text(proc, qv_id_instead_of_chewing_the_tree_with_teeth,
                            "You aren't going to chew the tree. At least, not with your own set of teeth.");
}

// Instead of chewing the gnawed tree with the beaver.
int32_t qv_ifn_instead_of_chewing_tree_with_beaver(qv_process* proc) {
    if (!players_action_on(proc, qv_action::chewing_with, qv_obj::gnawed_tree, qv_obj::brackwater_beaver))
        return not_applicable(proc, qv_id_instead_of_chewing_tree_with_beaver);
    applies_to_noun(proc, qv_id_instead_of_chewing_tree_with_beaver);
    say_text_line(proc, "The beaver chews the tree one last time.");
    try_for_player(proc, qv_action::hitting_with, qv_obj::gnawed_tree, qv_obj::brackwater_beaver);
    return fail(proc);
}

// Instead of doing something to the distant-tree.
int32_t qv_ifn_instead_of_acting_on_distant_tree(qv_process* proc) {
    if (!noun_is_first_named(proc, qv_obj::distant_tree))
        return not_applicable(proc, qv_id_instead_of_acting_on_distant_tree);
    trace_applies(proc, qv_id_instead_of_acting_on_distant_tree);
    describe(proc, qv_obj::distant_tree);
    return fail(proc);
}

// Instead of opening the lake.
int32_t qv_ifn_instead_of_opening_the_lake(qv_process* proc) {
    if (!players_action_on(proc, qv_action::opening, qv_obj::lake))
        return not_applicable(proc, qv_id_instead_of_opening_the_lake);
    return refuse_with_text(proc, qv_id_instead_of_opening_the_lake,
                            "It's a wide open lake that stretches across most the park. It's open enough already.");
}

// Instead of taking the Brackwater Beaver while the lake is full.
int32_t qv_ifn_instead_of_taking_beaver_when_lake_full(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::brackwater_beaver))
        return not_applicable(proc, qv_id_instead_of_taking_beaver_when_lake_full);
    set_self_to_actor(proc);
    if (!lake_full(proc, qv_obj::lake)) return not_applicable(proc, qv_id_instead_of_taking_beaver_when_lake_full);
    return refuse_with_text(proc, qv_id_instead_of_taking_beaver_when_lake_full,
                            "You can't just take something that's twenty feet under the water.");
}

// Instead of taking the Brackwater Beaver while the lake is empty.
int32_t qv_ifn_instead_of_taking_beaver_when_lake_empty(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::brackwater_beaver))
        return not_applicable(proc, qv_id_instead_of_taking_beaver_when_lake_empty);
    set_self_to_actor(proc);
    if (!lake_empty(proc, qv_obj::lake)) return not_applicable(proc, qv_id_instead_of_taking_beaver_when_lake_empty);
    applies_to_noun(proc, qv_id_instead_of_taking_beaver_when_lake_empty);
    move_object(proc, qv_obj::brackwater_beaver, player(proc));
    say_text_line(proc, "You tuck the Brackwater Beaver under your armpit.");
    return fail(proc);
}

// Instead of inserting the Brackwater Beaver into the lake.
int32_t qv_ifn_instead_of_inserting_beaver_into_lake(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::brackwater_beaver, qv_obj::lake))
        return not_applicable(proc, qv_id_instead_of_inserting_beaver_into_lake);
    return refuse_with_text(proc, qv_id_instead_of_inserting_beaver_into_lake,
                            "Not after you went to so much trouble to get it.");
}

// Instead of inserting the beaver into the dam.
int32_t qv_ifn_instead_of_inserting_beaver_into_dam(qv_process* proc) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::brackwater_beaver, qv_obj::dam))
        return not_applicable(proc, qv_id_instead_of_inserting_beaver_into_dam);
    applies_to_noun(proc, qv_id_instead_of_inserting_beaver_into_dam);
    if (container_of(proc, qv_obj::gnawed_tree) == qv_obj::river) {
        say_text_line(proc, "The beaver would go in there on its own if it wanted to. Right now it has work to do.");
        return fail(proc);
    }
    say_text_line(proc, "It's time for the beaver to go home.");
    return 0;
}

// Instead of examining the eagle while the eagle is on the gnawed tree.
int32_t qv_ifn_instead_of_examining_eagle_on_tree(qv_process* proc) {
    if (!players_action_on(proc, qv_action::examining, qv_obj::eagle))
        return not_applicable(proc, qv_id_instead_of_examining_eagle_on_tree);
    set_self_to_actor(proc);
    if (supporter_of(proc, qv_obj::eagle) != qv_obj::gnawed_tree)
        return not_applicable(proc, qv_id_instead_of_examining_eagle_on_tree);
    applies_to_noun(proc, qv_id_instead_of_examining_eagle_on_tree);
    describe(proc, qv_obj::eagle);
    return fail(proc);
}

// Instead of doing something to the eagle while the eagle is on the gnawed tree.
int32_t qv_ifn_instead_of_acting_on_eagle_on_tree(qv_process* proc) {
    if (!noun_is_first_named(proc, qv_obj::eagle) || supporter_of(proc, qv_obj::eagle) != qv_obj::gnawed_tree)
        return not_applicable(proc, qv_id_instead_of_acting_on_eagle_on_tree);
    trace_applies(proc, qv_id_instead_of_acting_on_eagle_on_tree);
    say_text(proc, "You can't reach the eagle");
    if (wears_glove(proc)) say_text(proc, " and the falconry glove isn't going to solve that problem");
    say_text_line(proc, ".");
    return fail(proc);
}

// Instead of doing something to the eagle while the eagle is not on the gnawed tree.
int32_t qv_ifn_instead_of_acting_on_eagle_off_tree(qv_process* proc) {
    if (!noun_is_first_named(proc, qv_obj::eagle) || supporter_of(proc, qv_obj::eagle) == qv_obj::gnawed_tree)
        return not_applicable(proc, qv_id_instead_of_acting_on_eagle_off_tree);
    trace_applies(proc, qv_id_instead_of_acting_on_eagle_off_tree);
    return scare_off(proc, qv_obj::eagle);
}

// Instead of doing something to the hawk.
int32_t qv_ifn_instead_of_doing_something_to_the_hawk(qv_process* proc) {
    if (!noun_is_first_named(proc, qv_obj::hawk))
        return not_applicable(proc, qv_id_instead_of_doing_something_to_the_hawk);
    trace_applies(proc, qv_id_instead_of_doing_something_to_the_hawk);
    return scare_off(proc, qv_obj::hawk);
}

// Instead of doing something to the drone for the first time: its photograph.
int32_t qv_ifn_instead_of_acting_on_drone_first_time(qv_process* proc) {
    if (!past_action(proc, qv_past::doing_anything_to_drone, 1, 1))
        return not_applicable(proc, qv_id_instead_of_acting_on_drone_first_time);
    trace_applies(proc, qv_id_instead_of_acting_on_drone_first_time);
    say_text_line(proc, "The drone focuses its lens and you hear a click as it photographs you.");
    add_score(proc, -1);
    return fail(proc);
}

// Instead of hitting the drone with the squirrel for the first time: the same
// again, past the drone's first photograph.
int32_t qv_ifn_instead_of_hitting_drone_first_time(qv_process* proc) {
    if (!past_action(proc, qv_past::hitting_drone_with_squirrel, 1, 1))
        return not_applicable(proc, qv_id_instead_of_hitting_drone_first_time);
    return redirect_to(proc, qv_id_instead_of_hitting_drone_first_time, qv_action::hitting_with, qv_obj::drone,
                       qv_obj::flying_squirrel);
}

// Instead of examining the drone.
int32_t qv_ifn_instead_of_examining_the_drone(qv_process* proc) {
    if (!players_action_on(proc, qv_action::examining, qv_obj::drone))
        return not_applicable(proc, qv_id_instead_of_examining_the_drone);
    return refuse_with_text(proc, qv_id_instead_of_examining_the_drone,
                            "The drone can't snap your photo right now, but you can try and get rid of it anyway.");
}

// Instead of attacking the drone.
int32_t qv_ifn_instead_of_attacking_the_drone(qv_process* proc) {
    if (!players_action_on(proc, qv_action::attacking, qv_obj::drone))
        return not_applicable(proc, qv_id_instead_of_attacking_the_drone);
    return refuse_with_text(proc, qv_id_instead_of_attacking_the_drone,
                            "However much you'd like to attack it, the drone is too far out of reach. You'd need a "
                            "flying animal to take it down.");
}

// Instead of eating the dummy.
int32_t qv_ifn_instead_of_eating_the_dummy(qv_process* proc) {
    if (!players_action_on(proc, qv_action::eating, qv_obj::crash_test_dummy))
        return not_applicable(proc, qv_id_instead_of_eating_the_dummy);
    return refuse_with_text(proc, qv_id_instead_of_eating_the_dummy,
                            "You don't eat people (not even plastic ones). You are a gentle giant.");
}

// After taking the crash test dummy.
int32_t qv_ifn_after_taking_the_crash_test_dummy(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::crash_test_dummy))
        return not_applicable(proc, qv_id_after_taking_the_crash_test_dummy);
    return succeed_with_text(proc, qv_id_after_taking_the_crash_test_dummy,
                             "He's light enough that you can carry him easily; you pick him up.");
}

// Instead of petting something: touching it.
int32_t qv_ifn_instead_of_petting_something(qv_process* proc) {
    if (!players_action(proc, qv_action::petting) || !is_a(proc, noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_petting_something);
    return redirect_to(proc, qv_id_instead_of_petting_something, qv_action::touching, noun(proc));
}

int32_t qv_ifn_instead_of_touching_the_unicorn(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_the_unicorn, qv_obj::unicorn,
                         "You stroke it's fur, which seems very artificial.");
}
int32_t qv_ifn_instead_of_touching_the_goat(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_the_goat, qv_obj::goat, "You stroke it's hair.");
}
int32_t qv_ifn_instead_of_touching_the_sheep(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_the_sheep, qv_obj::sheep, "You stroke it's body.");
}
int32_t qv_ifn_instead_of_touching_the_slurrowick(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_the_slurrowick, qv_obj::slurrowick, "You stroke it's fur.");
}
int32_t qv_ifn_instead_of_touching_the_binnokite(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_the_binnokite, qv_obj::binnokite,
                         "You stroke it's fur and feathers.");
}
int32_t qv_ifn_instead_of_touching_beaver(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_beaver, qv_obj::brackwater_beaver, "You stroke it's pelt.");
}
int32_t qv_ifn_instead_of_touching_the_eagle(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_the_eagle, qv_obj::eagle, kAggressiveBird);
}
int32_t qv_ifn_instead_of_touching_the_hawk(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_the_hawk, qv_obj::hawk, kAggressiveBird);
}
// A second rule for touching the eagle; the first always answers before it.
int32_t qv_ifn_instead_of_touching_the_eagle_twin(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_the_eagle_twin, qv_obj::eagle,
                         "Better leave the eagle alone.");
}
int32_t qv_ifn_instead_of_touching_the_park_ranger(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_the_park_ranger, qv_obj::park_ranger, kHumanoid);
}
int32_t qv_ifn_instead_of_touching_woolgrim_senior(qv_process* proc) {
    return touch_refusal(proc, qv_id_instead_of_touching_woolgrim_senior, qv_obj::woolgrim_senior, kHumanoid);
}
