// Spray paint and the five webcams: blacking a webcam out the first time it is
// sprayed with the paint, the text its description becomes, the refusals of
// spraying what may not be sprayed, and the answers to spraying or attacking a
// webcam again.
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// The webcams, first to fifth, with the past-action patterns of spraying each with
// the paint while the player has it, and of spraying it with the paint at all.
struct webcam_patterns {
    int32_t webcam;
    qv_past::pattern sprayed_with_own_paint;
    qv_past::pattern sprayed;
};
constexpr webcam_patterns kWebcams[5] = {
    {qv_obj::first_webcam, qv_past::spraying_first_webcam_with_own_paint, qv_past::spraying_first_webcam},
    {qv_obj::second_webcam, qv_past::spraying_second_webcam_with_own_paint, qv_past::spraying_second_webcam},
    {qv_obj::third_webcam, qv_past::spraying_third_webcam_with_own_paint, qv_past::spraying_third_webcam},
    {qv_obj::fourth_webcam, qv_past::spraying_fourth_webcam_with_own_paint, qv_past::spraying_fourth_webcam},
    {qv_obj::fifth_webcam, qv_past::spraying_fifth_webcam_with_own_paint, qv_past::spraying_fifth_webcam},
};

bool sprayable(qv_process* proc, int32_t o) { return flag(proc, o, qv_prop::sprayable); }
bool sprayed(qv_process* proc, int32_t o) { return flag(proc, o, qv_prop::sprayed); }

// A refusal: self is the noun, the text and a new line, failure.
// The first spraying of webcam n (1 to 5) with the paint while the player has it.
int32_t black_out_webcam(qv_process* proc, int32_t n, int32_t rule) {
    if (!past_action(proc, kWebcams[n - 1].sprayed_with_own_paint, 1, 1)) return not_applicable(proc, rule);
    applies_to_noun(proc, rule);
    mark_paragraph_printed(proc);
    print_text_property(proc, noun(proc), qv_prop::once_text);
    int32_t webcam = kWebcams[n - 1].webcam;
    copy_text_property_in_shell(proc, webcam, qv_prop::description, qv_addr::text_webcam_descriptions + 8 * (n - 1));
    make_sprayed(proc, webcam);
    add_score(proc, 2);
    return succeed(proc);
}

// The description of a sprayed webcam: its again text.
int32_t sprayed_webcam_description(qv_process* proc) {
    if (var(proc, qv_var::response_source_mode) != 0) {
        print_raw(proc, "\"[again text]\"");
        return 1;
    }
    mark_paragraph_printed(proc);
    print_text_property(proc, var(proc, qv_var::self), qv_prop::again_text);
    return 1;
}

// Spraying webcam n with the paint for at least the second time.
int32_t webcam_sprayed_again(qv_process* proc, int32_t n, int32_t rule) {
    if (!past_action(proc, kWebcams[n - 1].sprayed, 2, no_limit)) return not_applicable(proc, rule);
    applies_to_noun(proc, rule);
    int32_t saved = var(proc, qv_var::self);
    int32_t text = checked_prop(proc, noun(proc), qv_prop::again_text);
    mark_paragraph_printed(proc);
    print_text_value(proc, text);
    set_var(proc, qv_var::self, saved);
    return fail(proc);
}

}  // namespace

// Whether some webcam is directly in place p.
int32_t qv_ifn_some_webcam_is_directly_in(qv_process* proc, int32_t p) {
    for (int32_t o = next_in(proc, p, 0); o != 0; o = next_in(proc, p, o))
        if (is_a(proc, o, qv_class::webcam)) return 1;
    return 0;
}

int32_t qv_ifn_after_spraying_first_webcam(qv_process* proc) {
    return text_local_shell(proc, qv_id_after_spraying_first_webcam_body);
}
int32_t qv_ifn_after_spraying_first_webcam_body(qv_process* proc) {
    return black_out_webcam(proc, 1, qv_id_after_spraying_first_webcam);
}
int32_t qv_ifn_after_spraying_second_webcam(qv_process* proc) {
    return text_local_shell(proc, qv_id_after_spraying_second_webcam_body);
}
int32_t qv_ifn_after_spraying_second_webcam_body(qv_process* proc) {
    return black_out_webcam(proc, 2, qv_id_after_spraying_second_webcam);
}
int32_t qv_ifn_after_spraying_third_webcam(qv_process* proc) {
    return text_local_shell(proc, qv_id_after_spraying_third_webcam_body);
}
int32_t qv_ifn_after_spraying_third_webcam_body(qv_process* proc) {
    return black_out_webcam(proc, 3, qv_id_after_spraying_third_webcam);
}
int32_t qv_ifn_after_spraying_fourth_webcam(qv_process* proc) {
    return text_local_shell(proc, qv_id_after_spraying_fourth_webcam_body);
}
int32_t qv_ifn_after_spraying_fourth_webcam_body(qv_process* proc) {
    return black_out_webcam(proc, 4, qv_id_after_spraying_fourth_webcam);
}
int32_t qv_ifn_after_spraying_fifth_webcam(qv_process* proc) {
    return text_local_shell(proc, qv_id_after_spraying_fifth_webcam_body);
}
int32_t qv_ifn_after_spraying_fifth_webcam_body(qv_process* proc) {
    return black_out_webcam(proc, 5, qv_id_after_spraying_fifth_webcam);
}

int32_t qv_ifn_first_webcam_description_text(qv_process* proc) { return sprayed_webcam_description(proc); }

// Instead of spraying the paint with the paint.
int32_t qv_ifn_instead_of_spraying_paint_with_paint(qv_process* proc) {
    if (!players_action(proc, qv_action::spraying_with) || noun(proc) != qv_obj::black_spray_paint ||
        second_noun(proc) != qv_obj::black_spray_paint)
        return not_applicable(proc, qv_id_instead_of_spraying_paint_with_paint);
    return refuse_with_text(proc, qv_id_instead_of_spraying_paint_with_paint,
                            "You can't spray the canister of paint with itself.");
}

// Instead of spraying the player with paint.
int32_t qv_ifn_instead_of_spraying_player_with_paint(qv_process* proc) {
    if (!players_action(proc, qv_action::spraying_with) || noun(proc) != actor(proc) ||
        second_noun(proc) != qv_obj::black_spray_paint)
        return not_applicable(proc, qv_id_instead_of_spraying_player_with_paint);
    return refuse_with_text(proc, qv_id_instead_of_spraying_player_with_paint,
                            "That might help you blend into the darkness, but it would be a most toxic disguise.");
}

// Instead of spraying something with something that is not an aerosol.
int32_t qv_ifn_instead_of_spraying_with_non_aerosol(qv_process* proc) {
    if (!players_action(proc, qv_action::spraying_with) || !is_a(proc, noun(proc), qv_class::thing) ||
        !is_a(proc, second_noun(proc), qv_class::thing) || is_a(proc, second_noun(proc), qv_class::aerosol))
        return not_applicable(proc, qv_id_instead_of_spraying_with_non_aerosol);
    return refuse_with_text(proc, qv_id_instead_of_spraying_with_non_aerosol, "You can't spray things with that.");
}

// Instead of spraying an unsprayable object with paint.
int32_t qv_ifn_instead_of_spraying_paint_on_unsprayable(qv_process* proc) {
    if (!players_action(proc, qv_action::spraying_with) || noun(proc) == 0 || sprayable(proc, noun(proc)) ||
        second_noun(proc) != qv_obj::black_spray_paint)
        return not_applicable(proc, qv_id_instead_of_spraying_paint_on_unsprayable);
    return refuse_with_text(
        proc, qv_id_instead_of_spraying_paint_on_unsprayable,
        "Technically you could conceal just about anything with a coat of black paint, but you should "
        "use the canister's limited contents more wisely.");
}

// Instead of spraying an unsprayable object with oil.
int32_t qv_ifn_instead_of_spraying_oil_on_unsprayable(qv_process* proc) {
    if (!players_action(proc, qv_action::spraying_with) || noun(proc) == 0 || sprayable(proc, noun(proc)) ||
        second_noun(proc) != qv_obj::oil_canister)
        return not_applicable(proc, qv_id_instead_of_spraying_oil_on_unsprayable);
    return refuse_with_text(proc, qv_id_instead_of_spraying_oil_on_unsprayable, "There's no reason to oil that.");
}

// Instead of spraying badly.
int32_t qv_ifn_instead_of_spraying_badly(qv_process* proc) {
    if (!players_action(proc, qv_action::spraying_badly)) return not_applicable(proc, qv_id_instead_of_spraying_badly);
    applies_to_noun(proc, qv_id_instead_of_spraying_badly);
    say_text(proc, "You can try spraying ");
    print_the(proc, noun(proc));
    say_text_line(proc, ", but you also need to decide what to spray it with.");
    return fail(proc);
}

// Instead of spraying badly a sprayable thing.
int32_t qv_ifn_instead_of_spraying_badly_sprayable(qv_process* proc) {
    if (!players_action(proc, qv_action::spraying_badly) || !is_a(proc, noun(proc), qv_class::thing) ||
        noun(proc) == 0 || !sprayable(proc, noun(proc)))
        return not_applicable(proc, qv_id_instead_of_spraying_badly_sprayable);
    return refuse_with_text(proc, qv_id_instead_of_spraying_badly_sprayable,
                            "Not a bad idea, but you need to decide what to spray it with.");
}

// Instead of spraying badly the paint.
int32_t qv_ifn_instead_of_spraying_badly_the_paint(qv_process* proc) {
    if (!players_action(proc, qv_action::spraying_badly) || noun(proc) != qv_obj::black_spray_paint)
        return not_applicable(proc, qv_id_instead_of_spraying_badly_the_paint);
    return refuse_with_text(proc, qv_id_instead_of_spraying_badly_the_paint,
                            "You can't just spray paint everywhere; spray something with the paint.");
}

// Instead of spraying the camera with paint.
int32_t qv_ifn_instead_of_spraying_camera_with_paint(qv_process* proc) {
    if (!players_action(proc, qv_action::spraying_with) || noun(proc) != qv_obj::camera ||
        second_noun(proc) != qv_obj::black_spray_paint)
        return not_applicable(proc, qv_id_instead_of_spraying_camera_with_paint);
    applies_to_noun(proc, qv_id_instead_of_spraying_camera_with_paint);
    say_text_line(proc, "You're not going to spray your own camera with black paint.");
    if (qv_fn_some_webcam_is_directly_in(proc, location_of(proc, player(proc))))
        say_text(proc, "What about spraying the webcam? ");
    return fail(proc);
}

// Instead of spraying the n-th webcam with the paint for at least the second time.
int32_t qv_ifn_instead_of_spraying_first_webcam_again(qv_process* proc) {
    return webcam_sprayed_again(proc, 1, qv_id_instead_of_spraying_first_webcam_again);
}
int32_t qv_ifn_instead_of_spraying_second_webcam_again(qv_process* proc) {
    return webcam_sprayed_again(proc, 2, qv_id_instead_of_spraying_second_webcam_again);
}
int32_t qv_ifn_instead_of_spraying_third_webcam_again(qv_process* proc) {
    return webcam_sprayed_again(proc, 3, qv_id_instead_of_spraying_third_webcam_again);
}
int32_t qv_ifn_instead_of_spraying_fourth_webcam_again(qv_process* proc) {
    return webcam_sprayed_again(proc, 4, qv_id_instead_of_spraying_fourth_webcam_again);
}
int32_t qv_ifn_instead_of_spraying_fifth_webcam_again(qv_process* proc) {
    return webcam_sprayed_again(proc, 5, qv_id_instead_of_spraying_fifth_webcam_again);
}

// Instead of attacking an unsprayed webcam.
int32_t qv_ifn_instead_of_attacking_an_unsprayed_webcam(qv_process* proc) {
    if (!players_action(proc, qv_action::attacking) || !is_a(proc, noun(proc), qv_class::webcam) || noun(proc) == 0 ||
        sprayed(proc, noun(proc)))
        return not_applicable(proc, qv_id_instead_of_attacking_an_unsprayed_webcam);
    return refuse_with_text(
        proc, qv_id_instead_of_attacking_an_unsprayed_webcam,
        "You can't reach the webcam from here, and anything that you could throw at it wouldn't break "
        "the cage around it.");
}

// Instead of attacking a sprayed webcam.
int32_t qv_ifn_instead_of_attacking_a_sprayed_webcam(qv_process* proc) {
    if (!players_action(proc, qv_action::attacking) || !is_a(proc, noun(proc), qv_class::webcam) || noun(proc) == 0 ||
        !sprayed(proc, noun(proc)))
        return not_applicable(proc, qv_id_instead_of_attacking_a_sprayed_webcam);
    return refuse_with_text(proc, qv_id_instead_of_attacking_a_sprayed_webcam,
                            "You don't need to break it; you've blacked it out.");
}
