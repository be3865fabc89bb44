// The darkroom under the cave and the crawlspace under it: the red cellophane on
// the lightbulb that develops the clothesline photos, the notes the player takes
// from the photos, the flash adjuster and the photographer's hood that upgrade
// the camera, and the refusals that keep the room as Woolgrim Senior left it.
#include "qv_names.h"
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// The player's action on a thing (of any kind) with this second noun.
bool acts_on_thing_with(qv_process* proc, int32_t action, int32_t second) {
    return players_action(proc, action) && is_a(proc, noun(proc), qv_class::thing) && second_noun(proc) == second;
}

// A "while the player is in the crawlspace" rule for one action: the refusal
// that the crawlspace is no place for it.
int32_t unnecessary_in_crawlspace(qv_process* proc, int32_t rule, int32_t action) {
    if (!players_action(proc, action)) return not_applicable(proc, rule);
    set_self_to_actor(proc);
    if (container_of(proc, player(proc)) != qv_obj::crawlspace) return not_applicable(proc, rule);
    return refuse_with_text(proc, rule, "That's unnecessary here. Best try it somewhere else.");
}

// After examining a clothesline photo at least three times: the pattern of the
// photo holds for the third time or later.
bool examined_thrice(qv_process* proc, qv_past::pattern pattern) { return past_action(proc, pattern, 3, no_limit); }

constexpr qv_past::pattern kHighwayPhotoPattern = qv_past::examining_highway_photo;
constexpr qv_past::pattern kShamanPhotoPattern = qv_past::examining_shaman_photo;
constexpr qv_past::pattern kHuntingPhotoPattern = qv_past::examining_hunting_photo;

}  // namespace

// Instead of crawling while the player is in the crawlspace.
int32_t qv_ifn_instead_of_crawling_in_crawlspace(qv_process* proc) {
    return unnecessary_in_crawlspace(proc, qv_id_instead_of_crawling_in_crawlspace, qv_action::crawling);
}

// Instead of lying down while the player is in the crawlspace.
int32_t qv_ifn_instead_of_lying_down_in_crawlspace(qv_process* proc) {
    return unnecessary_in_crawlspace(proc, qv_id_instead_of_lying_down_in_crawlspace, qv_action::lying_down);
}

// Instead of wearing the photographer's hood: worn for good, and 2 points the
// first time.
int32_t qv_ifn_instead_of_wearing_photographers_hood(qv_process* proc) {
    if (!players_action_on(proc, qv_action::wearing, qv_obj::photographers_hood))
        return not_applicable(proc, qv_id_instead_of_wearing_photographers_hood);
    applies_to_noun(proc, qv_id_instead_of_wearing_photographers_hood);
    if (!counted(proc, qv_obj::photographers_hood)) {
        say_text_line(proc, "You wear it like a cowl. This will conceal you in the dark.");
        score_once(proc, qv_obj::photographers_hood, 2);
        qv_fn_WearObject(proc, qv_obj::photographers_hood, player(proc), 0);
    } else {
        say_text_line(proc, "You've already worn it once.");
    }
    return fail(proc);
}

// Instead of taking off the hood.
int32_t qv_ifn_instead_of_taking_off_the_hood(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking_off, qv_obj::photographers_hood))
        return not_applicable(proc, qv_id_instead_of_taking_off_the_hood);
    return refuse_with_text(proc, qv_id_instead_of_taking_off_the_hood, "There's no need to take it off.");
}

// Instead of putting a thing that is not the cellophane on the lightbulb.
int32_t qv_ifn_instead_of_putting_other_on_lightbulb(qv_process* proc) {
    if (!acts_on_thing_with(proc, qv_action::putting_on, qv_obj::lightbulb) || noun(proc) == qv_obj::red_cellophane)
        return not_applicable(proc, qv_id_instead_of_putting_other_on_lightbulb);
    return refuse_with_text(
        proc, qv_id_instead_of_putting_other_on_lightbulb,
        "The only thing that you could put on a lightbulb is something that can be wrapped around it.");
}

// After putting the cellophane on the lightbulb: the red light that develops the
// photos, in place of the usual report.
int32_t qv_ifn_after_putting_cellophane_on_lightbulb(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::red_cellophane, qv_obj::lightbulb))
        return not_applicable(proc, qv_id_after_putting_cellophane_on_lightbulb);
    return succeed_with_text(
        proc, qv_id_after_putting_cellophane_on_lightbulb,
        "The entire underground area take on a reddish tinge. Now you can see the hanging photos more "
        "clearly.");
}

// Instead of taking the lightbulb.
int32_t qv_ifn_instead_of_taking_the_lightbulb(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::lightbulb))
        return not_applicable(proc, qv_id_instead_of_taking_the_lightbulb);
    return refuse_with_text(
        proc, qv_id_instead_of_taking_the_lightbulb,
        "Unscrewing the bulb would leave you in the dark, and there's no other socket for it anywhere in "
        "the park.");
}

// Instead of taking the tray.
int32_t qv_ifn_instead_of_taking_the_tray(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::copier_tray))
        return not_applicable(proc, qv_id_instead_of_taking_the_tray);
    return refuse_with_text(proc, qv_id_instead_of_taking_the_tray,
                            "It's a photocopier tray for duplicating photos. It's exactly where it should be.");
}

// Instead of inserting something into the tray.
int32_t qv_ifn_instead_of_inserting_into_tray(qv_process* proc) {
    if (!acts_on_thing_with(proc, qv_action::inserting_into, qv_obj::copier_tray))
        return not_applicable(proc, qv_id_instead_of_inserting_into_tray);
    return refuse_with_text(proc, qv_id_instead_of_inserting_into_tray,
                            "You don't need to put anything in the tray right now.");
}

// Instead of putting the flash adjuster on the camera: it is fixed to the camera
// for good (out of play), and scores 2 once.
int32_t qv_ifn_instead_of_putting_adjuster_on_camera(qv_process* proc) {
    if (!players_action_on(proc, qv_action::putting_on, qv_obj::flash_adjuster, qv_obj::camera))
        return not_applicable(proc, qv_id_instead_of_putting_adjuster_on_camera);
    applies_to_noun(proc, qv_id_instead_of_putting_adjuster_on_camera);
    say_text_line(proc, "You permanently affix the device your camera.");
    line_break(proc);
    say_text_line(proc,
                  "Your flash will still light up the scene, but it won't give your position away nearly so easily "
                  "anymore.");
    remove_from_play(proc, qv_obj::flash_adjuster);
    // The adjuster leaves play here, so the deed cannot normally repeat; the
    // mark still keeps a second fixing (after PURLOIN, say) from scoring again.
    score_once(proc, qv_obj::flash_adjuster, 2);
    return fail(proc);
}

// Instead of putting something that is not the flash adjuster on the camera.
int32_t qv_ifn_instead_of_putting_other_on_camera(qv_process* proc) {
    if (!acts_on_thing_with(proc, qv_action::putting_on, qv_obj::camera) || noun(proc) == qv_obj::flash_adjuster)
        return not_applicable(proc, qv_id_instead_of_putting_other_on_camera);
    return refuse_with_text(proc, qv_id_instead_of_putting_other_on_camera, "It's no use.");
}

// Instead of taking the flash adjuster while the flash adjuster is on the
// camera. The camera is no supporter and the fixed adjuster leaves play, so the
// condition never holds; the rule is kept for its place in the rulebook.
int32_t qv_ifn_instead_of_taking_adjuster_off_camera(qv_process* proc) {
    if (!players_action_on(proc, qv_action::taking, qv_obj::flash_adjuster))
        return not_applicable(proc, qv_id_instead_of_taking_adjuster_off_camera);
    set_self_to_actor(proc);
    if (supporter_of(proc, qv_obj::flash_adjuster) != qv_obj::camera)
        return not_applicable(proc, qv_id_instead_of_taking_adjuster_off_camera);
    return refuse_with_text(
        proc, qv_id_instead_of_taking_adjuster_off_camera,
        "It's permanently affixed to your camera. It's an automatic upgrade; it needs nothing more from "
        "you.");
}

// Instead of spraying the lightbulb with the black spray paint.
int32_t qv_ifn_instead_of_spraying_lightbulb_with_paint(qv_process* proc) {
    if (!players_action_on(proc, qv_action::spraying_with, qv_obj::lightbulb, qv_obj::black_spray_paint))
        return not_applicable(proc, qv_id_instead_of_spraying_lightbulb_with_paint);
    return refuse_with_text(proc, qv_id_instead_of_spraying_lightbulb_with_paint,
                            "That would make the room unnecessarily dark.");
}

// Instead of hanging something on the clothesline: the same as putting it there.
int32_t qv_ifn_instead_of_hanging_on_clothesline(qv_process* proc) {
    if (!acts_on_thing_with(proc, qv_action::hanging_on, qv_obj::clothesline))
        return not_applicable(proc, qv_id_instead_of_hanging_on_clothesline);
    return redirect_to(proc, qv_id_instead_of_hanging_on_clothesline, qv_action::putting_on, noun(proc),
                       qv_obj::clothesline);
}

// Instead of putting something on the clothesline.
int32_t qv_ifn_instead_of_putting_on_clothesline(qv_process* proc) {
    if (!acts_on_thing_with(proc, qv_action::putting_on, qv_obj::clothesline))
        return not_applicable(proc, qv_id_instead_of_putting_on_clothesline);
    return refuse_with_text(proc, qv_id_instead_of_putting_on_clothesline,
                            "Best not to add anything to Woolgrim Senior's array of photographs.");
}

// Instead of cutting the clothesline.
int32_t qv_ifn_instead_of_cutting_the_clothesline(qv_process* proc) {
    if (!players_action_on(proc, qv_action::cutting, qv_obj::clothesline))
        return not_applicable(proc, qv_id_instead_of_cutting_the_clothesline);
    return refuse_with_text(proc, qv_id_instead_of_cutting_the_clothesline,
                            "Best not to disrupt Woolgrim Senior's photographs.");
}

// Instead of taking something that is on the clothesline.
int32_t qv_ifn_instead_of_taking_from_clothesline(qv_process* proc) {
    if (!players_action(proc, qv_action::taking) || !is_a(proc, noun(proc), qv_class::thing) ||
        supporter_of(proc, noun(proc)) != qv_obj::clothesline)
        return not_applicable(proc, qv_id_instead_of_taking_from_clothesline);
    return refuse_with_text(proc, qv_id_instead_of_taking_from_clothesline,
                            "Best not to disrupt Woolgrim Senior's photographs.");
}

// After examining the highway photo at least three times.
int32_t qv_ifn_after_examining_highway_photo_thrice(qv_process* proc) {
    if (!examined_thrice(proc, kHighwayPhotoPattern))
        return not_applicable(proc, qv_id_after_examining_highway_photo_thrice);
    applies_to_noun(proc, qv_id_after_examining_highway_photo_thrice);
    if (wearer_of(proc, qv_obj::ghillie_suit) == player(proc))
        say_text_line(proc, "You see nothing of interest in the photo.");
    else
        say_text_line(proc, "You take special note of the ghillie suit.");
    return succeed(proc);
}

// After examining the shaman photo at least three times.
int32_t qv_ifn_after_examining_shaman_photo_thrice(qv_process* proc) {
    if (!examined_thrice(proc, kShamanPhotoPattern))
        return not_applicable(proc, qv_id_after_examining_shaman_photo_thrice);
    applies_to_noun(proc, qv_id_after_examining_shaman_photo_thrice);
    if (holder_of(proc, qv_obj::blowgun) == player(proc))
        say_text_line(proc, "You see nothing of interest in the photo.");
    else
        say_text_line(proc, "You take special note of the blowgun and the animal hide.");
    return succeed(proc);
}

// After examining the hunting photo for at least three times.
int32_t qv_ifn_after_examining_hunting_photo_thrice(qv_process* proc) {
    if (!examined_thrice(proc, kHuntingPhotoPattern))
        return not_applicable(proc, qv_id_after_examining_hunting_photo_thrice);
    return succeed_with_text(proc, qv_id_after_examining_hunting_photo_thrice,
                             "You take special note that the man is hiding behind things.");
}
