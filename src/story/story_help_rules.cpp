// The Instead rules of the story's convenience commands: HELP, ABOUT, CHEAT5, the
// skipping action and AUTO1.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "story/story_objects.h"
#include "rules/rule_kit.h"

using namespace qv_kit;

namespace {

// Points added each time the cheating rule applies. It calls add_score directly rather than
// score_once, so cheating again adds them again.
constexpr int32_t kScoreForCheating = 5;

// Both the help and the about text open with this and carry on in the same sentence, so roman must
// follow to end the bold before that text.
void title(qv_process* proc) {
    bold(proc);
    say_text(proc, "WOOLGRIM QUARROW");
    roman(proc);
}

// An empty line between two paragraphs of a text that ran on without a new line.
void empty_line(qv_process* proc) {
    // new_line ends the line the text ran on and line_break adds the blank line after it.
    new_line(proc);
    line_break(proc);
}

}  // namespace

// Instead of asking for help.
int32_t qv_ifn_instead_of_asking_for_help(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_asking_for_help;
    // The rule id and whether the player is asking for help go to applies_to_noun together. On
    // false the rule returns 0 at once and prints nothing.
    if (!applies_to_noun(proc, rule, players_action(proc, qv_action::asking_for_help))) return 0;
    mark_paragraph_printed(proc);
    line_break(proc);
    title(proc);
    say_text(proc,
             " is an interactive fiction sandbox game. Anything you do that keeps you hidden in the park raises "
             "your stealth score, and the stealthier you are, the closer you can track down Woolgrim Senior and "
             "catch him on camera.");
    empty_line(proc);
    say_text(proc, "You do not have to finish every puzzle. Once you accumulate ");
    // The point total is read from the threshold variable when the help is shown, so the text
    // follows whatever value it holds then.
    print_number(proc, var(proc, qv_var::threshold));
    say_text(proc, " points, you will be able to photograph Woolgrim Senior with ease.");
    empty_line(proc);
    say_text(proc,
             "Woolgrim Quarrow is a forgiving game. Undo is disabled, but don't worry about a misstep: any points "
             "you lose will be more than made up for if you just keep playing.");
    empty_line(proc);
    say_text(proc, "For credits, type ");
    bold(proc);
    say_text(proc, "about");
    roman(proc);
    say_text(proc, ".");
    empty_line(proc);
    say_text(proc, "To view the map once you obtain it, type ");
    bold(proc);
    say_text(proc, "x map");
    roman(proc);
    say_text_line(proc, ".");
    // Every rule in this file that applies ends through fail after its work, as this one does
    // after printing.
    return fail(proc);
}

// Instead of saying about.
int32_t qv_ifn_instead_of_saying_about(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_saying_about;
    if (!applies_to_noun(proc, rule, players_action(proc, qv_action::saying_about))) return 0;
    mark_paragraph_printed(proc);
    new_line(proc);
    title(proc);
    say_text(proc,
             " was written by Quill & Wren for the Hollowmere Interactive Fiction Festival of 2023. Comments, "
             "bug reports and sightings of large hairy fathers are welcome at woolgrim.quarrow@example.org or in "
             "the festival's forum.");
    paragraph_break(proc);
    say_text(proc,
             "Thanks to the testers, Ada Fenwright, Tomas Quell and Imogen Rusk, and to the Thursday night "
             "playtesting group, who tested it together and found more hiding places than the author knew about. "
             "Special thanks to Jory Baxendale, who suggested a freshly baked pie.");
    paragraph_break(proc);
    say_text(proc,
             "The icons of the downloadable park map (parking, marsh, camping, forest, summit, canyon, den, "
             "trailhead, bathroom, cabin and lake) all come from the Open Trail Icons collection.");
    paragraph_break(proc);
    say_text_line(proc,
                  "The cover image, a sasquatch silhouette, is in the public domain, and the font of the feelies "
                  "is Campfire Sans, used under its free licence.");
    return fail(proc);
}

// Instead of cheating while the player is not in the parking lot.
int32_t qv_ifn_instead_of_cheating_outside_parking_lot(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_cheating_outside_parking_lot;
    // The location test runs only when the player is cheating, and set_self_to_actor comes first.
    bool holds = players_action(proc, qv_action::cheating);
    if (holds) {
        set_self_to_actor(proc);
        // container_of gives the player's direct container, so standing in the parking lot blocks
        // the rule. Being on or in something inside the lot counts as outside and lets it apply.
        holds = container_of(proc, player(proc)) != qv_obj::parking_lot;
    }
    if (!applies_to_noun(proc, rule, holds)) return 0;
    // Each time it applies, the score rises by 5.
    add_score(proc, kScoreForCheating);
    return fail(proc);
}

// Instead of skipping.
int32_t qv_ifn_instead_of_skipping(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_skipping;
    if (!applies_to_noun(proc, rule, players_action(proc, qv_action::skipping))) return 0;
    // Skipping runs a fixed opening as player actions, in this order: examine and then follow
    // Woolgrim Senior, look, open the car, take the camera, photograph the welcome board.
    try_for_player(proc, qv_action::examining, qv_obj::woolgrim_senior, 0);
    try_for_player(proc, qv_action::following, qv_obj::woolgrim_senior, 0);
    try_for_player(proc, qv_action::looking, 0, 0);
    try_for_player(proc, qv_action::opening, qv_obj::car, 0);
    try_for_player(proc, qv_action::taking, qv_obj::camera, 0);
    try_for_player(proc, qv_action::photographing, qv_obj::welcome_board, 0);
    return fail(proc);
}

// Instead of automapping.
int32_t qv_ifn_instead_of_automapping(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_automapping;
    if (!applies_to_noun(proc, rule, players_action(proc, qv_action::automapping))) return 0;
    // Automapping first runs the whole skipping sequence and only then hands over both maps.
    try_for_player(proc, qv_action::skipping, 0, 0);
    const int32_t you = player(proc);
    move_object(proc, qv_obj::first_map, you);
    move_object(proc, qv_obj::second_map, you);
    // second_map is moved to the player and then into first_map, so it ends inside first_map
    // rather than held directly.
    move_object(proc, qv_obj::second_map, qv_obj::first_map);
    // The two moves north start from wherever the skipping sequence left the player.
    try_for_player(proc, qv_action::going, qv_obj::north, 0);
    try_for_player(proc, qv_action::going, qv_obj::north, 0);
    return fail(proc);
}
