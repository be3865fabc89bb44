// The fallback report rules: when no story rule took the player's action over, its
// report says that nothing came of it. Another person's action gets no text.
#include "qv_names.h"
#include "rules/rule_kit.h"

#include "qv_routines.h"

using namespace qv_kit;

namespace {

constexpr const char* kFailed = "That failed.";

// Prints the text and a line break for the player's action; decides the rulebook.
int32_t fallback(qv_process* proc, int32_t rule, const char* text) {
    if (!applies(proc, rule, actor_is_player(proc), qv_trace::wrong_actor)) return 0;
    say_text(proc, text);
    line_break(proc);
    return 1;
}

}  // namespace

// Report taking it with.
int32_t qv_ifn_report_taking_it_with(qv_process* proc) { return fallback(proc, qv_id_report_taking_it_with, kFailed); }

// Report spraying it with.
int32_t qv_ifn_report_spraying_it_with(qv_process* proc) {
    return fallback(proc, qv_id_report_spraying_it_with, kFailed);
}

// Report spraying badly.
int32_t qv_ifn_report_spraying_badly(qv_process* proc) { return fallback(proc, qv_id_report_spraying_badly, kFailed); }

// Report following.
int32_t qv_ifn_report_following(qv_process* proc) { return fallback(proc, qv_id_report_following, kFailed); }

// Report talking to.
int32_t qv_ifn_report_talking_to(qv_process* proc) { return fallback(proc, qv_id_report_talking_to, kFailed); }

// Report photographing.
int32_t qv_ifn_report_photographing(qv_process* proc) { return fallback(proc, qv_id_report_photographing, kFailed); }

// Report photographing-none.
int32_t qv_ifn_report_photographing_none(qv_process* proc) {
    return fallback(proc, qv_id_report_photographing_none, kFailed);
}

// Report map-looking.
int32_t qv_ifn_report_map_looking(qv_process* proc) { return fallback(proc, qv_id_report_map_looking, kFailed); }

// Report honking.
int32_t qv_ifn_report_honking(qv_process* proc) { return fallback(proc, qv_id_report_honking, kFailed); }

// Report hitting it with.
int32_t qv_ifn_report_hitting_it_with(qv_process* proc) {
    return fallback(proc, qv_id_report_hitting_it_with, "It refuses to do that.");
}

// Report chewing it with.
int32_t qv_ifn_report_chewing_it_with(qv_process* proc) {
    return fallback(proc, qv_id_report_chewing_it_with, kFailed);
}

// Report frying it with.
int32_t qv_ifn_report_frying_it_with(qv_process* proc) { return fallback(proc, qv_id_report_frying_it_with, kFailed); }

// Report emptying.
int32_t qv_ifn_report_emptying(qv_process* proc) { return fallback(proc, qv_id_report_emptying, kFailed); }

// Report throwing it over.
int32_t qv_ifn_report_throwing_it_over(qv_process* proc) {
    return fallback(proc, qv_id_report_throwing_it_over, kFailed);
}

// Report touching it with.
int32_t qv_ifn_report_touching_it_with(qv_process* proc) {
    return fallback(proc, qv_id_report_touching_it_with, kFailed);
}

// Report stepping into.
int32_t qv_ifn_report_stepping_into(qv_process* proc) { return fallback(proc, qv_id_report_stepping_into, kFailed); }

// Report throwing it at.
int32_t qv_ifn_report_throwing_it_at(qv_process* proc) { return fallback(proc, qv_id_report_throwing_it_at, kFailed); }

// Report oiling.
int32_t qv_ifn_report_oiling(qv_process* proc) { return fallback(proc, qv_id_report_oiling, kFailed); }

// Report tearing.
int32_t qv_ifn_report_tearing(qv_process* proc) { return fallback(proc, qv_id_report_tearing, kFailed); }

// Report pushing.
int32_t qv_ifn_report_pushing(qv_process* proc) { return fallback(proc, qv_id_report_pushing, kFailed); }

// Report flashing.
int32_t qv_ifn_report_flashing(qv_process* proc) { return fallback(proc, qv_id_report_flashing, kFailed); }

// Report touching.
int32_t qv_ifn_report_touching(qv_process* proc) { return fallback(proc, qv_id_report_touching, kFailed); }

// Report unzipping.
int32_t qv_ifn_report_unzipping(qv_process* proc) { return fallback(proc, qv_id_report_unzipping, kFailed); }

// Report zipping.
int32_t qv_ifn_report_zipping(qv_process* proc) { return fallback(proc, qv_id_report_zipping, kFailed); }

// Report cutting it with.
int32_t qv_ifn_report_cutting_it_with(qv_process* proc) {
    return fallback(proc, qv_id_report_cutting_it_with, kFailed);
}

// Report shearing.
int32_t qv_ifn_report_shearing(qv_process* proc) { return fallback(proc, qv_id_report_shearing, kFailed); }

// Report scaring.
int32_t qv_ifn_report_scaring(qv_process* proc) { return fallback(proc, qv_id_report_scaring, kFailed); }

// Report locking.
int32_t qv_ifn_report_locking(qv_process* proc) {
    return fallback(proc, qv_id_report_locking, "You can't lock it like that.");
}

// Report unlocking.
int32_t qv_ifn_report_unlocking(qv_process* proc) {
    return fallback(proc, qv_id_report_unlocking, "You can't unlock it like that.");
}

// Report patching it with.
int32_t qv_ifn_report_patching_it_with(qv_process* proc) {
    return fallback(proc, qv_id_report_patching_it_with, kFailed);
}

// Report washing it with.
int32_t qv_ifn_report_washing_it_with(qv_process* proc) {
    return fallback(proc, qv_id_report_washing_it_with, kFailed);
}

// Report washing.
int32_t qv_ifn_report_washing(qv_process* proc) { return fallback(proc, qv_id_report_washing, kFailed); }

// Report blowing.
int32_t qv_ifn_report_blowing(qv_process* proc) { return fallback(proc, qv_id_report_blowing, kFailed); }

// Report riding.
int32_t qv_ifn_report_riding(qv_process* proc) { return fallback(proc, qv_id_report_riding, kFailed); }

// Report hanging it on.
int32_t qv_ifn_report_hanging_it_on(qv_process* proc) { return fallback(proc, qv_id_report_hanging_it_on, kFailed); }
