// The mailslot in the cabin's front door, the drinking straw and the blowgun made
// from the straw and the poison dart frog: rested in the mailslot, the blowgun
// sedates Woolgrim Senior with one dart.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// Inserting `item` into the mailslot.
bool into_mailslot(qv_process* proc, int32_t item) {
    return players_action_on(proc, qv_action::inserting_into, item, qv_obj::mailslot);
}

// The photos that are not the one Woolgrim Senior wants to see.
int32_t wrong_photo(qv_process* proc, int32_t rule, int32_t item) {
    if (!into_mailslot(proc, item)) return not_applicable(proc, rule);
    return refuse_with_text(proc, rule, "He's not interested in that photo.");
}

// Blowing the blowgun, with the condition on where it rests: `rested` asks for the
// blowgun to be in the mailslot, otherwise for it to be anywhere else.
bool blowing_blowgun(qv_process* proc, bool rested) {
    if (!players_action_on(proc, qv_action::blowing, qv_obj::blowgun)) return false;
    set_self_to_actor(proc);
    return (container_of(proc, qv_obj::blowgun) == qv_obj::mailslot) == rested;
}

// Whatever is blown at whatever: the player blows the blowgun instead.
int32_t blow_the_blowgun(qv_process* proc, int32_t rule) {
    return redirect_to(proc, rule, qv_action::blowing, qv_obj::blowgun);
}

// The frog goes into the straw: both leave play and the blowgun is in the player's hands.
int32_t make_blowgun(qv_process* proc, int32_t rule) {
    if (!players_action_on(proc, qv_action::inserting_into, qv_obj::poison_dart_frog, qv_obj::drinking_straw))
        return not_applicable(proc, rule);
    applies_to_noun(proc, rule);
    say_text_line(proc, "Now you have a blowgun.");
    remove_from_play(proc, qv_obj::drinking_straw);
    remove_from_play(proc, qv_obj::poison_dart_frog);
    move_object(proc, qv_obj::blowgun, player(proc));
    return succeed(proc);
}

}  // namespace

// Instead of inserting a thing into the mailslot.
int32_t qv_ifn_instead_of_mailing_thing(qv_process* proc) {
    if (!players_action(proc, qv_action::inserting_into) || !is_a(proc, noun(proc), qv_class::thing) ||
        second_noun(proc) != qv_obj::mailslot)
        return not_applicable(proc, qv_id_instead_of_mailing_thing);
    return refuse_with_text(proc, qv_id_instead_of_mailing_thing,
                            "Only photos should go through the mailslot. One photo in particular: the one of Woolgrim "
                            "Senior that you'll get at the end of the game.");
}

// Instead of inserting the ID photo into the mailslot.
int32_t qv_ifn_instead_of_mailing_id_photo(qv_process* proc) {
    return wrong_photo(proc, qv_id_instead_of_mailing_id_photo, qv_obj::id_photo);
}

// Instead of inserting the first map into the mailslot.
int32_t qv_ifn_instead_of_mailing_first_map(qv_process* proc) {
    return wrong_photo(proc, qv_id_instead_of_mailing_first_map, qv_obj::first_map);
}

// Instead of inserting the second map into the mailslot.
int32_t qv_ifn_instead_of_mailing_second_map(qv_process* proc) {
    return wrong_photo(proc, qv_id_instead_of_mailing_second_map, qv_obj::second_map);
}

// Instead of inserting the cryptid album into the mailslot.
int32_t qv_ifn_instead_of_mailing_cryptid_album(qv_process* proc) {
    return wrong_photo(proc, qv_id_instead_of_mailing_cryptid_album, qv_obj::cryptid_album);
}

// Instead of blowing the blowgun at a thing.
int32_t qv_ifn_instead_of_blowing_blowgun_at_thing(qv_process* proc) {
    if (!players_action_on(proc, qv_action::blowing_at, qv_obj::blowgun) ||
        !is_a(proc, second_noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_blowing_blowgun_at_thing);
    return blow_the_blowgun(proc, qv_id_instead_of_blowing_blowgun_at_thing);
}

// Instead of inserting the straw into the mailslot.
int32_t qv_ifn_instead_of_mailing_straw(qv_process* proc) {
    if (!into_mailslot(proc, qv_obj::drinking_straw)) return not_applicable(proc, qv_id_instead_of_mailing_straw);
    return refuse_with_text(proc, qv_id_instead_of_mailing_straw,
                            "There's no point in doing that unless you have something in the straw.");
}

// After inserting the frog into the straw.
int32_t qv_ifn_after_inserting_frog_into_straw(qv_process* proc) {
    return make_blowgun(proc, qv_id_after_inserting_frog_into_straw);
}

// Instead of inserting the blowgun into the mailslot: the rule itself rests the
// blowgun in the opened slot, aimed at Woolgrim Senior.
int32_t qv_ifn_instead_of_mailing_blowgun(qv_process* proc) {
    if (!into_mailslot(proc, qv_obj::blowgun)) return not_applicable(proc, qv_id_instead_of_mailing_blowgun);
    applies_to_noun(proc, qv_id_instead_of_mailing_blowgun);
    say_text_line(proc, "Now the blowgun is aimed directly at Woolgrim Senior.");
    set_prop(proc, qv_obj::mailslot, qv_prop::open, 1);
    move_object(proc, qv_obj::blowgun, qv_obj::mailslot);
    return fail(proc);
}

// Instead of blowing the blowgun while the blowgun is in the mailslot: the dart hits
// Woolgrim Senior, and the blowgun goes through the slot. The deed is marked on the
// blowgun, so that it scores once even if the blowgun came back into play.
int32_t qv_ifn_instead_of_blowing_blowgun_in_mailslot(qv_process* proc) {
    if (!blowing_blowgun(proc, true)) return not_applicable(proc, qv_id_instead_of_blowing_blowgun_in_mailslot);
    applies_to_noun(proc, qv_id_instead_of_blowing_blowgun_in_mailslot);
    say_text_line(proc,
                  "Woolgrim is hit directly by the dart and will soon experience its sedative effects. The blowgun "
                  "disappears through the slot.");
    if (!counted(proc, qv_obj::blowgun)) {
        add_score(proc, 6);
        make_counted(proc, qv_obj::blowgun);
    }
    remove_from_play(proc, qv_obj::blowgun);
    return fail(proc);
}

// Instead of blowing the blowgun while the blowgun is not in the mailslot.
int32_t qv_ifn_instead_of_blowing_blowgun_off_mailslot(qv_process* proc) {
    if (!blowing_blowgun(proc, false)) return not_applicable(proc, qv_id_instead_of_blowing_blowgun_off_mailslot);
    return refuse_with_text(
        proc, qv_id_instead_of_blowing_blowgun_off_mailslot,
        "The frog shoots out of the blowgun, misses by a mile, and hops right back in. You'll never "
        "hold the blowgun steady enough like this; you need something to rest it on while you aim.");
}

// Instead of blowing something at something.
int32_t qv_ifn_instead_of_blowing_at_something(qv_process* proc) {
    if (!players_action(proc, qv_action::blowing_at) || !is_a(proc, noun(proc), qv_class::thing) ||
        !is_a(proc, second_noun(proc), qv_class::thing))
        return not_applicable(proc, qv_id_instead_of_blowing_at_something);
    return blow_the_blowgun(proc, qv_id_instead_of_blowing_at_something);
}

// Instead of putting the blowgun on the windowsill.
int32_t qv_ifn_instead_of_putting_blowgun_on_windowsill(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::blowgun, qv_obj::windowsill))
        return not_applicable(proc, qv_id_instead_of_putting_blowgun_on_windowsill);
    return refuse_with_text(proc, qv_id_instead_of_putting_blowgun_on_windowsill,
                            "That's one way to steady the blowgun, but the window is closed. There must be another way "
                            "in nearby.");
}

// Instead of inserting something that is not the frog into the straw.
int32_t qv_ifn_instead_of_inserting_non_frog_into_straw(qv_process* proc) {
    if (!players_action(proc, qv_action::inserting_into) || !is_a(proc, noun(proc), qv_class::thing) ||
        noun(proc) == qv_obj::poison_dart_frog || second_noun(proc) != qv_obj::drinking_straw)
        return not_applicable(proc, qv_id_instead_of_inserting_non_frog_into_straw);
    return refuse_with_text(proc, qv_id_instead_of_inserting_non_frog_into_straw,
                            "Most things won't fit in the straw.");
}

// After inserting the frog into the straw: the second rule of that name, which the
// first always forestalls.
int32_t qv_ifn_after_inserting_frog_into_straw_twin(qv_process* proc) {
    return make_blowgun(proc, qv_id_after_inserting_frog_into_straw_twin);
}
