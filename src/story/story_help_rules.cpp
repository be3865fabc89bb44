// The Instead rules of the story's convenience commands: HELP, ABOUT, CHEAT5, the
// skipping action and AUTO1.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "story/story_objects.h"
#include "story/story_rule_forms.h"

using namespace qv_story_rule;

namespace {

constexpr int32_t kScoreForCheating = 5;

void title(qv_process* proc) {
    bold(proc);
    say(proc, "WOOLGRIM QUARROW");
    roman(proc);
}

// An empty line between two paragraphs of a text that ran on without a new line.
void empty_line(qv_process* proc) {
    qv_print_char(proc, '\n');
    line_break(proc);
}

}  // namespace

// Instead of asking for help.
int32_t qv_ifn_instead_of_asking_for_help(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_asking_for_help;
    if (!guard(proc, rule, players_action(proc, qv_action::asking_for_help), qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    mark_printed(proc);
    line_break(proc);
    title(proc);
    say(proc,
        " is an interactive fiction sandbox game. Anything you do that keeps you hidden in the park raises "
        "your stealth score, and the stealthier you are, the closer you can track down Woolgrim Senior and "
        "catch him on camera.");
    empty_line(proc);
    say(proc, "You do not have to finish every puzzle. Once you accumulate ");
    qv_print_decimal(proc, var(proc, qv_var::threshold));
    say(proc, " points, you will be able to photograph Woolgrim Senior with ease.");
    empty_line(proc);
    say(proc,
        "Woolgrim Quarrow is a forgiving game. Undo is disabled, but don't worry about a misstep: any points "
        "you lose will be more than made up for if you just keep playing.");
    empty_line(proc);
    say(proc, "For credits, type ");
    bold(proc);
    say(proc, "about");
    roman(proc);
    say(proc, ".");
    empty_line(proc);
    say(proc, "To view the map once you obtain it, type ");
    bold(proc);
    say(proc, "x map");
    roman(proc);
    say_line(proc, ".");
    return fail(proc);
}

// Instead of saying about.
int32_t qv_ifn_instead_of_saying_about(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_saying_about;
    if (!guard(proc, rule, players_action(proc, qv_action::saying_about), qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    mark_printed(proc);
    qv_print_char(proc, '\n');
    title(proc);
    say(proc,
        " was written by Quill & Wren for the Hollowmere Interactive Fiction Festival of 2023. Comments, "
        "bug reports and sightings of large hairy fathers are welcome at woolgrim.quarrow@example.org or in "
        "the festival's forum.");
    paragraph_break(proc);
    say(proc,
        "Thanks to the testers, Ada Fenwright, Tomas Quell and Imogen Rusk, and to the Thursday night "
        "playtesting group, who tested it together and found more hiding places than the author knew about. "
        "Special thanks to Jory Baxendale, who suggested a freshly baked pie.");
    paragraph_break(proc);
    say(proc,
        "The icons of the downloadable park map (parking, marsh, camping, forest, summit, canyon, den, "
        "trailhead, bathroom, cabin and lake) all come from the Open Trail Icons collection.");
    paragraph_break(proc);
    say_line(proc,
             "The cover image, a sasquatch silhouette, is in the public domain, and the font of the feelies "
             "is Campfire Sans, used under its free licence.");
    return fail(proc);
}

// Instead of cheating while the player is not in the parking lot.
int32_t qv_ifn_instead_of_cheating_outside_parking_lot(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_cheating_outside_parking_lot;
    bool holds = players_action(proc, qv_action::cheating);
    if (holds) {
        set_var(proc, qv_var::self, var(proc, qv_var::actor));
        holds = qv_fn_ContainerOf(proc, var(proc, qv_var::player)) != qv_obj::parking_lot;
    }
    if (!guard(proc, rule, holds, qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    set_var(proc, qv_var::score, var(proc, qv_var::score) + kScoreForCheating);
    return fail(proc);
}

// Instead of skipping.
int32_t qv_ifn_instead_of_skipping(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_skipping;
    if (!guard(proc, rule, players_action(proc, qv_action::skipping), qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    try_action(proc, qv_action::examining, qv_obj::woolgrim_senior, 0);
    try_action(proc, qv_action::following, qv_obj::woolgrim_senior, 0);
    try_action(proc, qv_action::looking, 0, 0);
    try_action(proc, qv_action::opening, qv_obj::car, 0);
    try_action(proc, qv_action::taking, qv_obj::camera, 0);
    try_action(proc, qv_action::photographing, qv_obj::welcome_board, 0);
    return fail(proc);
}

// Instead of automapping.
int32_t qv_ifn_instead_of_automapping(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_automapping;
    if (!guard(proc, rule, players_action(proc, qv_action::automapping), qv_trace::wrong_action)) return 0;
    applies_to_noun(proc, rule);
    try_action(proc, qv_action::skipping, 0, 0);
    const int32_t player = var(proc, qv_var::player);
    qv_fn_MoveObject(proc, qv_obj::first_map, player, 0, 0);
    qv_fn_MoveObject(proc, qv_obj::second_map, player, 0, 0);
    qv_fn_MoveObject(proc, qv_obj::second_map, qv_obj::first_map, 0, 0);
    try_action(proc, qv_action::going, qv_obj::north, 0);
    try_action(proc, qv_action::going, qv_obj::north, 0);
    return fail(proc);
}
