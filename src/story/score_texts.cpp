// The starting score, the refusal to photograph without the camera, the sightings
// of Woolgrim Senior, the text after a cryptid photograph, the count of cryptid
// photographs and the pieces of the first map's route advice.
#include "qv_names.h"
#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_routines.h"
#include "rules/rule_kit.h"
#include "rules/rulebooks.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "language/trace_reasons.h"
#include "rules/rule_kit.h"

using namespace qv_kit;

namespace {

constexpr int32_t kFirstObject = 2;

}  // namespace

// When play begins: the starting score bonus.
int32_t qv_ifn_when_play_begins_score_bonus(qv_process* proc) {
    qv_kit::trace_applies(proc, qv_id_when_play_begins_score_bonus);
    add_score(proc, var(proc, qv_var::starting_score_bonus));
    return 0;
}

// Before photographing when the player does not have the camera.
int32_t qv_ifn_before_photographing_without_camera(qv_process* proc) {
    bool applies = false;
    if (current_action(proc) == qv_action::photographing && actor_is_player(proc)) {
        qv_write_variable(proc, qv_var::self, actor(proc));
        applies = owner_of(proc, qv_obj::camera) != player(proc);
    }
    if (!applies) return not_applicable(proc, qv_id_before_photographing_without_camera);
    qv_write_variable(proc, qv_var::self, noun(proc));
    qv_kit::trace_applies(proc, qv_id_before_photographing_without_camera);
    say_text(proc, "You can't photograph without a camera.");
    say_text(proc, "\n");
    return 1;
}

// Sighting, lowest band.
int32_t qv_ifn_sighting_text_lowest_band(qv_process* proc) {
    say_text(proc, "You notice a movement in the distance, but it soon disappears.");
    say_text(proc, "\n");
    return 0;
}

// Sighting with the silhouette.
int32_t qv_ifn_sighting_text_with_silhouette(qv_process* proc) {
    say_text(proc,
             "You notice a movement in the distance and can just about make out the dark silhouette of Woolgrim "
             "Senior, but he disappears.");
    say_text(proc, "\n");
    return 0;
}

// Sighting with the hiding place.
int32_t qv_ifn_sighting_text_with_hiding_place(qv_process* proc) {
    say_text(proc, "You see Woolgrim Senior hiding ");
    const int32_t room = container_of(proc, player(proc));
    if (room == qv_obj::parking_lot)
        say_text(proc, "behind the welcome board ");  // with the blank of its siblings, so no words run together
    if (room == qv_obj::trailhead) say_text(proc, "behind the gondola ");
    if (room == qv_obj::staircase) say_text(proc, "behind the water barrel ");
    if (room == qv_obj::forest) say_text(proc, "behind the outhouse ");
    if (room == qv_obj::desert) say_text(proc, "behind the plane ");
    say_text(proc, "just before he disappears. Better up your stealth score.");
    say_text(proc, "\n");
    return 0;
}

// Sighting at the threshold.
int32_t qv_ifn_sighting_text_at_threshold(qv_process* proc) {
    say_text(proc, "You're right on Woolgrim Senior's trail now; time to snap a picture.");
    say_text(proc, "\n");
    return 0;
}

// After a cryptid photograph, before the father's speech.
int32_t qv_ifn_text_after_cryptid_photograph(qv_process* proc) {
    say_text(proc,
             "You slip the photo into your album. Unable to deduce anything more about the creature on your own, "
             "you turn your ears to a loudspeaker elsewhere in the park.");
    say_text(proc, "\n");
    say_text(proc, "\n");
    say_text(proc, "Woolgrim Senior's voice blares through the speaker:");
    say_text(proc, "\n");
    return 0;
}

// The number of cryptid photographs in the photo box.
int32_t qv_ifn_count_cryptid_photographs_in_photo_box(qv_process* proc) {
    int32_t count = 0;
    for (int32_t o = next_in(proc, qv_obj::photo_box, 0); o != 0; o = next_in(proc, qv_obj::photo_box, o)) {
        if (o >= kFirstObject && o <= QV_LAST_OBJECT_ID && is_a(proc, o, qv_class::score_photos)) ++count;
    }
    return count;
}

// Route advice: the way toward the meadow.
int32_t qv_ifn_route_advice_toward_meadow(qv_process* proc) {
    say_text(proc, "You can go toward the meadow by heading ");
    bold(proc);
    return 0;
}

// Route advice: the way further out.
int32_t qv_ifn_route_advice_further_out(qv_process* proc) {
    say_text(proc, "You can also keep heading further from the center by going ");
    bold(proc);
    return 0;
}

// Route advice: the close.
int32_t qv_ifn_route_advice_close(qv_process* proc) {
    roman(proc);
    say_text(proc, "From there, you can see every possible route.");
    say_text(proc, "\n");
    say_text(proc, "\n");
    return 0;
}
