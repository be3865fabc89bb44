// The cabin and the ending: Woolgrim Senior's confession, the broadcast button
// and the reveal of Tobrin Quillane, blinding him, and the drive away.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// The value drive_away stores in qv_var::ending_state at the end of the story.
constexpr int32_t kEndingFinal = 3;

// Compares a person's container with the cabin; the rules below use it to tell whether Senior,
// Tobrin or the player is in the cabin.
bool in_cabin(qv_process* proc, int32_t person) { return container_of(proc, person) == qv_obj::cabin; }
// Compares the player's container with the car; it decides which of the two driving rules applies
// and when the every-turn prompt stops.
bool player_in_car(qv_process* proc) { return container_of(proc, player(proc)) == qv_obj::car; }

// Going down out of the cabin into a room.
bool going_down_from_cabin(qv_process* proc) {
    // True only for going down where the room gone from is the cabin and the second going value is
    // nonzero. Going down from elsewhere, or with that second value 0, leaves both going-down
    // refusals not applicable.
    if (!players_action_on(proc, qv_action::going, qv_obj::down)) return false;
    int32_t from = going_var_if_any(proc, 0);
    return from == qv_obj::cabin && is_a(proc, from, qv_class::room) && going_var_if_any(proc, 1) != 0;
}

// A paragraph in bold type ended by a new line, then roman again.
void say_bold_line(qv_process* proc, const char* text) {
    // Brackets the bold text with paragraph marks and ends in roman, so the reveal's two shouted
    // lines leave no bold behind for the text after them.
    mark_paragraph_printed(proc);
    bold(proc);
    say_text_line(proc, text);
    mark_paragraph_printed(proc);
    roman(proc);
}

// Printed by reveal on any push after the reveal, and chosen by the button's description while
// Tobrin is unblinded.
constexpr const char* kInControl = "Tobrin is in control now. The button is out of your hands.";
// Ends every message that blinds Tobrin: the snowball, the sandwich and the photograph.
constexpr const char* kNoVisualMedia = "He won't be working with visual media any time soon.";

// The paragraphs of the confession after its first, each after a key wait.
constexpr const char* kConfession[6] = {
    "There were never any human photographers. My kind made the films ourselves and sold them to the credulous "
    "tabloids, and the royalties let me grow this park, and my colony, across a quarter of the heartland.",
    "You have never once been outside Woolgrim Quarrow. The humans you think you've seen were only ever my kind, "
    "dressed up as humans.",
    "That school of media criticism I sent you to? Fake, like everything else. It was right here inside the park.",
    "And now you want to bring the whole park down by sending my photo out to the tourists and the hunters, who "
    "would overrun it.",
    "But look at yourself: waiting, watching, always with a camera in your hands. You've become just like me. I "
    "groomed you to succeed me as head photographer of the WOOLGRIM QUARROW media empire.",
    "So what will it be? Will you join me, or will you take me down?",
};

// The confession of Woolgrim Senior.
int32_t confession(qv_process* proc) {
    // Three state changes come first. self becomes Woolgrim Senior, the cabin's description is
    // overwritten with the text at text_senior_cabin, and the broadcast button is moved into the
    // cabin. Nothing here records that the confession was made, so all of this repeats on each
    // talk while the player is in the cabin.
    set_var(proc, qv_var::self, qv_obj::woolgrim_senior);
    copy_text_property(proc, qv_obj::cabin, qv_prop::description, qv_addr::text_senior_cabin);
    move_object(proc, qv_obj::broadcast_button, qv_obj::cabin);
    say_text(proc, "Woolgrim Senior stands up and turns to you. He raises a fist and says:");
    line_break(proc);
    line_break(proc);
    mark_paragraph_printed(proc);
    bold(proc);
    say_text_line(proc,
                  "So you've found my secret. All of it -- every sighting, every blurry photo, every disclosure -- was "
                  "my own doing.");
    // A key wait comes before each of the six later paragraphs, so the reader pauses after the
    // opening line and between paragraphs but not after the last. The bold started above lasts
    // through all seven paragraphs and is turned off after the loop.
    for (const char* paragraph : kConfession) {
        key_wait(proc);
        line_break(proc);
        say_text_line(proc, paragraph);
    }
    mark_paragraph_printed(proc);
    roman(proc);
    line_break(proc);
    say_text_line(proc, "He gestures at a broadcast button.");
    // fail stops the talking action once the confession and the gesture at the button are printed.
    return fail(proc);
}

// The second push of the broadcast button: the reveal.
int32_t reveal(qv_process* proc) {
    // The button's counted flag marks that the reveal has happened; every later push prints
    // kInControl and stops.
    if (counted(proc, qv_obj::broadcast_button)) {
        say_text_line(proc, kInControl);
        return fail(proc);
    }
    // Whether the player holds the ranger must be read before remove_from_play takes the ranger
    // away below, so that the text can still say he leaps from the player's grasp.
    bool carried = holder_of(proc, qv_obj::park_ranger) == player(proc);
    make_counted(proc, qv_obj::broadcast_button);
    copy_text_property_in_shell(proc, qv_obj::broadcast_button, qv_prop::description, qv_addr::text_button_taken_over);
    remove_from_play(proc, qv_obj::park_ranger);
    // These moves set what later rules test. Senior in the car lets drive_away and the
    // after-entering-car rule proceed, and Tobrin in the cabin turns the TV and going-down rules
    // on him.
    move_object(proc, qv_obj::woolgrim_senior, qv_obj::car);
    move_object(proc, qv_obj::tobrin_quillane, qv_obj::cabin);
    line_break(proc);
    say_text(proc, "Before you can do anything, the park ranger ");
    say_text(proc, carried ? "that you forgot you were carrying leaps from your grasp" : "bursts in");
    say_text(proc, " and shows his ID. He pulls off his ");
    // The text varies twice: the outhouse's counted flag adds the soaked wording, and if the
    // player wears the uniform the ranger pulls off his underclothes instead.
    if (counted(proc, qv_obj::outhouse)) say_text(proc, "toilet cleaner-soaked ");
    say_text(proc, wearer_of(proc, qv_obj::uniform) == player(proc) ? "underclothes" : "uniform");
    say_text_line(
        proc,
        ", and beneath it all he is a sasquatch. Then he peels off the sasquatch suit, and beneath that he is a "
        "human after all.");
    line_break(proc);
    say_text(proc, "He holds up an ID card and says:");
    line_break(proc);
    key_wait(proc);
    line_break(proc);
    say_bold_line(proc,
                  "I AM TOBRIN QUILLANE. THE WORLD THINKS I VANISHED DECADES AGO, BUT I HAVE BEEN HIDING UNDERCOVER "
                  "ALL THIS TIME, WAITING FOR YOU TO PULL A STUNT LIKE THIS.");
    line_break(proc);
    say_text_line(proc, "He pulls out a pistol and shoots the bank of TVs.");
    key_wait(proc);
    line_break(proc);
    say_bold_line(proc,
                  "I DIDN'T FAKE MY OWN DEATH AND HIDE IN THE FOREST FOR DECADES JUST SO SOME BRUTISH WOOLGRIM "
                  "COULD OUTDO MY APPEARANCES IN THE TABLOIDS. YOU DON'T THINK I'D LET THAT HAPPEN, DO YOU?");
    key_wait(proc);
    line_break(proc);
    say_text_line(
        proc,
        "Tobrin Quillane throws Woolgrim Senior through the window, sits down at the broken TVs and holds his "
        "finger over the broadcast button.");
    // Ends with fail, so the push itself goes no further.
    return fail(proc);
}

// The drive away: the end of the story.
int32_t drive_away(qv_process* proc) {
    // The car can be driven only once Woolgrim Senior is in it; until then driving inside the car
    // gets this refusal.
    if (container_of(proc, qv_obj::woolgrim_senior) != qv_obj::car) {
        say_text_line(proc, "The keys are in the ignition, but you aren't about to steal the park ranger's car.");
        return fail(proc);
    }
    say_text_line(proc, "You begin to drive.");
    key_wait(proc);
    line_break(proc);
    mark_paragraph_printed(proc);
    bold(proc);
    say_text_line(proc,
                  "\"Let's call it a draw,\" says Woolgrim Senior. \"There are other parks to live in, and other media "
                  "to commandeer for my kind.\"");
    key_wait(proc);
    line_break(proc);
    say_text_line(
        proc,
        "In the hazy distance, hundreds of Tobrin impersonators march across a mountain ridge toward the park "
        "you once called home.");
    key_wait(proc);
    line_break(proc);
    say_text_line(proc, "You drive away, resting assured that the park will return to its natural state of harmony.");
    key_wait(proc);
    // ending_state takes kEndingFinal (3) and story_victorious is set to 0, after the last key
    // wait has been passed.
    set_var(proc, qv_var::ending_state, kEndingFinal);
    set_var(proc, qv_var::story_victorious, 0);
    return fail(proc);
}

// Blinding Tobrin, then the message.
int32_t blind_tobrin(qv_process* proc, const char* text) {
    // Marks Tobrin blinded before printing, then prints the given cause, a space and
    // kNoVisualMedia. Only the photograph rule calls it; the snowball and sandwich rules repeat
    // these steps themselves, along with removing their item.
    make_blinded(proc, qv_obj::tobrin_quillane);
    say_text(proc, text);
    say_text(proc, " ");
    say_text_line(proc, kNoVisualMedia);
    return fail(proc);
}

}  // namespace

// Instead of examining the bank of TVs when Woolgrim Senior is in the cabin.
int32_t qv_ifn_instead_of_examining_tvs_with_senior_in(qv_process* proc) {
    // While Senior is in the cabin, examining the TVs becomes talking to him, which leads to the
    // confession when the player is in the cabin.
    if (!players_action_on(proc, qv_action::examining, qv_obj::bank_of_tvs))
        return not_applicable(proc, qv_id_instead_of_examining_tvs_with_senior_in);
    set_self_to_actor(proc);
    if (!in_cabin(proc, qv_obj::woolgrim_senior))
        return not_applicable(proc, qv_id_instead_of_examining_tvs_with_senior_in);
    return redirect_to(proc, qv_id_instead_of_examining_tvs_with_senior_in, qv_action::talking_to,
                       qv_obj::woolgrim_senior);
}

// Instead of examining the bank of TVs when Tobrin is in the cabin.
int32_t qv_ifn_instead_of_examining_tvs_with_tobrin_in(qv_process* proc) {
    // Once Tobrin is in the cabin after the reveal, examining the TVs is refused.
    if (!players_action_on(proc, qv_action::examining, qv_obj::bank_of_tvs))
        return not_applicable(proc, qv_id_instead_of_examining_tvs_with_tobrin_in);
    set_self_to_actor(proc);
    if (!in_cabin(proc, qv_obj::tobrin_quillane))
        return not_applicable(proc, qv_id_instead_of_examining_tvs_with_tobrin_in);
    return refuse_with_text(proc, qv_id_instead_of_examining_tvs_with_tobrin_in, "They've been shot by Tobrin.");
}

// Instead of talking to Woolgrim Senior while the player is in the cabin.
int32_t qv_ifn_instead_of_talking_to_senior_in_cabin(qv_process* proc) {
    // self is set after the action test and before the location test; the rule then applies to the
    // noun and hands everything else to confession.
    if (!players_action_on(proc, qv_action::talking_to, qv_obj::woolgrim_senior))
        return not_applicable(proc, qv_id_instead_of_talking_to_senior_in_cabin);
    set_self_to_actor(proc);
    if (!in_cabin(proc, player(proc))) return not_applicable(proc, qv_id_instead_of_talking_to_senior_in_cabin);
    applies_to_noun(proc, qv_id_instead_of_talking_to_senior_in_cabin);
    return confession(proc);
}

// Instead of going down from the cabin while Woolgrim Senior is in the cabin.
int32_t qv_ifn_instead_of_going_down_past_senior(qv_process* proc) {
    // While Senior is in the cabin, the player can't go down out of it.
    if (!going_down_from_cabin(proc)) return not_applicable(proc, qv_id_instead_of_going_down_past_senior);
    set_self_to_actor(proc);
    if (!in_cabin(proc, qv_obj::woolgrim_senior)) return not_applicable(proc, qv_id_instead_of_going_down_past_senior);
    return refuse_with_text(proc, qv_id_instead_of_going_down_past_senior,
                            "You didn't come all this way just to quit.");
}

// Instead of attacking the broadcast button: pushing it.
int32_t qv_ifn_instead_of_attacking_broadcast_button(qv_process* proc) {
    // Attacking the button is redirected to pushing it, so it goes through the same first-time and
    // later push rules.
    if (!players_action_on(proc, qv_action::attacking, qv_obj::broadcast_button))
        return not_applicable(proc, qv_id_instead_of_attacking_broadcast_button);
    return redirect_to(proc, qv_id_instead_of_attacking_broadcast_button, qv_action::pushing, qv_obj::broadcast_button);
}

// Instead of pushing the broadcast button for the first time.
int32_t qv_ifn_instead_of_pushing_broadcast_first_time(qv_process* proc) {
    // The counts 1, 1 limit this rule to the first push matching pushing_broadcast_button_first.
    // That push is refused, and the rule below takes pushes from the second on.
    if (!past_action(proc, qv_past::pushing_broadcast_button_first, 1, 1))
        return not_applicable(proc, qv_id_instead_of_pushing_broadcast_first_time);
    return refuse_with_text(
        proc, qv_id_instead_of_pushing_broadcast_first_time,
        "You have second thoughts about your decision. You should look more closely at the button.");
}

// Instead of pushing the broadcast button for at least the second time.
int32_t qv_ifn_instead_of_pushing_broadcast_again(qv_process* proc) {
    // The outer rule only runs the body through text_local_shell; the body reports with this outer
    // rule's id, so its traces and outcomes name this rule.
    return text_local_shell(proc, qv_id_instead_of_pushing_broadcast_again_body);
}
int32_t qv_ifn_instead_of_pushing_broadcast_again_body(qv_process* proc) {
    // The counts run from 2 with no upper limit: the second push reveals Tobrin, and later ones
    // reach reveal's kInControl branch.
    if (!past_action(proc, qv_past::pushing_broadcast_button_second, 2, no_limit))
        return not_applicable(proc, qv_id_instead_of_pushing_broadcast_again);
    applies_to_noun(proc, qv_id_instead_of_pushing_broadcast_again);
    return reveal(proc);
}

// The broadcast button's description once Tobrin has taken over.
int32_t qv_ifn_broadcast_button_after_takeover(qv_process* proc) {
    // When response_source_mode is nonzero, the description is printed as its source text, with
    // the bracketed condition left unevaluated. Otherwise the same choice is made in code from
    // whether Tobrin is unblinded. Both paths return 1.
    if (var(proc, qv_var::response_source_mode) != 0) {
        print_raw(proc,
                  "\"[if Tobrin Quillane is not blinded]Tobrin is in control now. The button is out of "
                  "your hands.[otherwise]You can let it be.[end if]\"");
        return 1;
    }
    say_text(proc, unblinded(proc, qv_obj::tobrin_quillane) ? kInControl : "You can let it be.");
    return 1;
}

// Instead of talking to Tobrin.
int32_t qv_ifn_instead_of_talking_to_tobrin(qv_process* proc) {
    // Talking to Tobrin prints his current description instead of a conversation, then ends with a
    // new line and fail.
    if (!players_action_on(proc, qv_action::talking_to, qv_obj::tobrin_quillane))
        return not_applicable(proc, qv_id_instead_of_talking_to_tobrin);
    applies_to_noun(proc, qv_id_instead_of_talking_to_tobrin);
    mark_paragraph_printed(proc);
    print_text_property(proc, qv_obj::tobrin_quillane, qv_prop::description);
    new_line(proc);
    return fail(proc);
}

// Instead of doing something to the gun.
int32_t qv_ifn_instead_of_doing_something_to_the_gun(qv_process* proc) {
    // Matches when the gun is the first-named noun whatever the action, and traces with
    // trace_applies instead of applies_to_noun.
    if (!noun_is_first_named(proc, qv_obj::gun))
        return not_applicable(proc, qv_id_instead_of_doing_something_to_the_gun);
    trace_applies(proc, qv_id_instead_of_doing_something_to_the_gun);
    say_text_line(proc, "Tobrin has a gun. You need a more peaceful solution to all this.");
    return fail(proc);
}

// Instead of attacking Tobrin.
int32_t qv_ifn_instead_of_attacking_tobrin(qv_process* proc) {
    if (!players_action_on(proc, qv_action::attacking, qv_obj::tobrin_quillane))
        return not_applicable(proc, qv_id_instead_of_attacking_tobrin);
    return refuse_with_text(proc, qv_id_instead_of_attacking_tobrin,
                            "You need a less violent solution. What would you normally do with a rare "
                            "cryptozoological creature?");
}

// Instead of going down from the cabin while the unblinded Tobrin is in the cabin.
int32_t qv_ifn_instead_of_going_down_past_tobrin(qv_process* proc) {
    // Leaving needs Tobrin blinded or out of the cabin; while he is unblinded in the cabin, going
    // down is refused.
    if (!going_down_from_cabin(proc)) return not_applicable(proc, qv_id_instead_of_going_down_past_tobrin);
    set_self_to_actor(proc);
    if (!unblinded(proc, qv_obj::tobrin_quillane) || !in_cabin(proc, qv_obj::tobrin_quillane))
        return not_applicable(proc, qv_id_instead_of_going_down_past_tobrin);
    return refuse_with_text(proc, qv_id_instead_of_going_down_past_tobrin,
                            "You can leave later. First you have to deal with Tobrin.");
}

// Instead of throwing the snowball at Tobrin.
int32_t qv_ifn_instead_of_throwing_snowball_at_tobrin(qv_process* proc) {
    // One of three ways to blind Tobrin; the snowball is removed from play, so this can happen
    // only once with it.
    if (!players_action_on(proc, qv_action::throwing_at, qv_obj::snowball, qv_obj::tobrin_quillane))
        return not_applicable(proc, qv_id_instead_of_throwing_snowball_at_tobrin);
    applies_to_noun(proc, qv_id_instead_of_throwing_snowball_at_tobrin);
    make_blinded(proc, qv_obj::tobrin_quillane);
    remove_from_play(proc, qv_obj::snowball);
    say_text(proc, "The snowball hits him square in the face, and his eyes puff up.");
    say_text(proc, " ");
    say_text_line(proc, kNoVisualMedia);
    return fail(proc);
}

// Instead of giving the sandwich to Tobrin.
int32_t qv_ifn_instead_of_giving_the_sandwich_to_tobrin(qv_process* proc) {
    // Like the snowball, the sandwich is used up, and Tobrin ends blinded with the same closing
    // sentence.
    if (!players_action_on(proc, qv_action::giving_to, qv_obj::peanut_butter_sandwich, qv_obj::tobrin_quillane))
        return not_applicable(proc, qv_id_instead_of_giving_the_sandwich_to_tobrin);
    applies_to_noun(proc, qv_id_instead_of_giving_the_sandwich_to_tobrin);
    make_blinded(proc, qv_obj::tobrin_quillane);
    remove_from_play(proc, qv_obj::peanut_butter_sandwich);
    say_text(proc, "Tobrin wolfs down the sandwich, and his eyes puff up in an allergic reaction to the peanuts.");
    say_text(proc, " ");
    say_text_line(proc, kNoVisualMedia);
    return fail(proc);
}

// Instead of photographing Tobrin.
int32_t qv_ifn_instead_of_photographing_tobrin(qv_process* proc) {
    // The photograph blinds him through blind_tobrin without using anything up.
    if (!players_action_on(proc, qv_action::photographing, qv_obj::tobrin_quillane))
        return not_applicable(proc, qv_id_instead_of_photographing_tobrin);
    applies_to_noun(proc, qv_id_instead_of_photographing_tobrin);
    return blind_tobrin(proc, "The camera's flash leaves Tobrin temporarily blinded.");
}

// Every turn while Tobrin is blinded and the player is not in the car.
int32_t qv_ifn_every_turn_tobrin_blinded_outside_car(qv_process* proc) {
    // Runs each turn from the blinding until the player is in the car, printing the italic prompt.
    // When its condition fails, it traces wrong_context as the reason.
    if (!blinded(proc, qv_obj::tobrin_quillane) || player_in_car(proc))
        return not_applicable(proc, qv_id_every_turn_tobrin_blinded_outside_car, qv_trace::wrong_context);
    trace_applies(proc, qv_id_every_turn_tobrin_blinded_outside_car);
    mark_paragraph_printed(proc);
    qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_ITALIC);
    say_text_line(proc, "Tobrin is out of the picture. You need to get out of the park.");
    mark_paragraph_printed(proc);
    roman(proc);
    return 0;
}

// Instead of entering the cabin while Tobrin is blinded.
int32_t qv_ifn_instead_of_entering_cabin_tobrin_blinded(qv_process* proc) {
    // Once Tobrin is blinded, the cabin is closed to the player.
    if (!players_action_on(proc, qv_action::entering, qv_obj::cabin))
        return not_applicable(proc, qv_id_instead_of_entering_cabin_tobrin_blinded);
    set_self_to_actor(proc);
    if (!blinded(proc, qv_obj::tobrin_quillane))
        return not_applicable(proc, qv_id_instead_of_entering_cabin_tobrin_blinded);
    return refuse_with_text(proc, qv_id_instead_of_entering_cabin_tobrin_blinded,
                            "You don't need to go back in there.");
}

// After entering the car while Woolgrim Senior is in the car.
int32_t qv_ifn_after_entering_car_with_senior(qv_process* proc) {
    // When the player gets into the car with Senior already inside, succeed_with_text prints the
    // prompt to drive.
    if (!players_action_on(proc, qv_action::entering, qv_obj::car))
        return not_applicable(proc, qv_id_after_entering_car_with_senior);
    set_self_to_actor(proc);
    if (container_of(proc, qv_obj::woolgrim_senior) != qv_obj::car)
        return not_applicable(proc, qv_id_after_entering_car_with_senior);
    return succeed_with_text(proc, qv_id_after_entering_car_with_senior,
                             "Woolgrim Senior is in the car. Time to drive away.");
}

// Instead of driving while the player is not inside the car.
int32_t qv_ifn_instead_of_driving_outside_car(qv_process* proc) {
    // Driving splits on player_in_car. Outside the car it is refused here; inside it, the rule
    // below ends the story through drive_away.
    if (!players_action(proc, qv_action::driving)) return not_applicable(proc, qv_id_instead_of_driving_outside_car);
    set_self_to_actor(proc);
    if (player_in_car(proc)) return not_applicable(proc, qv_id_instead_of_driving_outside_car);
    return refuse_with_text(proc, qv_id_instead_of_driving_outside_car, "There's nothing to drive.");
}

// Instead of driving while the player is inside the car.
int32_t qv_ifn_instead_of_driving_inside_car(qv_process* proc) {
    if (!players_action(proc, qv_action::driving)) return not_applicable(proc, qv_id_instead_of_driving_inside_car);
    set_self_to_actor(proc);
    if (!player_in_car(proc)) return not_applicable(proc, qv_id_instead_of_driving_inside_car);
    // drive_away still refuses if Senior isn't in the car.
    applies_to_noun(proc, qv_id_instead_of_driving_inside_car);
    return drive_away(proc);
}
