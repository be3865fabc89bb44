// The score's start and the status line's score, and the Every turn rules that let
// the player glimpse Woolgrim Senior as the stealth score climbs.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/opcodes.h"
#include "runtime/properties.h"
#include "language/adaptive_text.h"
#include "rules/response_text.h"
#include "story/story_objects.h"
#include "rules/rule_kit.h"
#include "story/story_text_words.h"
#include "values/block_values.h"
#include "values/text_values.h"
#include "world/world.h"

using namespace qv_kit;

namespace {

// Words of the absence text's variation state.
constexpr int32_t kChoiceWord = 0;
constexpr int32_t kLatchWord = 2;

bool senior_unflagged(qv_process* proc) {
    return prop(proc, qv_obj::woolgrim_senior, qv_prop::person_condition) == QV_UNFLAGGED;
}

bool player_outdoors(qv_process* proc) {
    const int32_t where = location_of(proc, player(proc));
    return where == 0 || !flag(proc, where, qv_prop::indoor);
}

bool chance_one_in(qv_process* proc, int32_t n) {
    int32_t draw = 0;
    qv_opcode_random(proc, n, &draw);
    return draw < 1;
}

// A sighting of one of the three bands below the threshold.
int32_t band_sighting(qv_process* proc, int32_t rule, bool in_band, int32_t chance, int32_t text) {
    const bool holds = in_band && chance_one_in(proc, chance) && senior_unflagged(proc) && player_outdoors(proc);
    if (!applies(proc, rule, holds, qv_trace::wrong_context)) return 0;
    qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_ITALIC);
    qv_call_0(proc, text);
    roman(proc);
    return 0;
}

}  // namespace

// When play begins: the status line's right part shows the score.
int32_t qv_ifn_when_play_begins_status_score(qv_process* proc) {
    qv_push(proc, var(proc, qv_var::block_value_stack_pointer));
    qv_fn_StackFrameCreate(proc, QV_TEXT_SHORT_BLOCK_WORDS);
    const int32_t local = var(proc, qv_var::block_value_stack_pointer);
    qv_fn_BlkValueCreate(proc, qv_kind::text, local);
    const int32_t result = qv_fn_when_play_begins_status_score_body(proc);
    if (var(proc, qv_var::block_value_stack_pointer) != 0)
        qv_fn_BlkValueFree(proc, var(proc, qv_var::block_value_stack_pointer));
    set_var(proc, qv_var::block_value_stack_pointer, qv_pull(proc));
    return result;
}

int32_t qv_ifn_when_play_begins_status_score_body(qv_process* proc) {
    trace_applies(proc, qv_id_when_play_begins_status_score);
    int32_t source = qv_addr::story_text_value;
    if (qv_read_word(proc, source, 0) == QV_TEXT_PERISHABLE) {
        const int32_t local = var(proc, qv_var::block_value_stack_pointer);
        qv_fn_BlkValueCopy(proc, local, source);
        qv_fn_TEXT_TY_Temporarily_Transmute(proc, local);
        source = local;
    }
    qv_fn_BlkValueCopy(proc, var(proc, qv_var::right_status_text), source);
    return 0;
}

// When play begins: the first encounter in the parking lot is still to come.
int32_t qv_ifn_when_play_begins_encounter_to_come(qv_process* proc) {
    trace_applies(proc, qv_id_when_play_begins_encounter_to_come);
    set_prop(proc, qv_obj::woolgrim_senior, qv_prop::patched, 0);
    return 0;
}

// Every turn when score > T1 and the score < T2 and a random chance of 1 in 30 ...
int32_t qv_ifn_every_turn_senior_sighting_t1(qv_process* proc) {
    const int32_t score = var(proc, qv_var::score);
    return band_sighting(proc, qv_id_every_turn_senior_sighting_t1,
                         score > var(proc, qv_var::T1) && score < var(proc, qv_var::T2), 30,
                         qv_id_sighting_text_lowest_band);
}

// Every turn when score >= T2 and the score < T3 and a random chance of 1 in 25 ...
int32_t qv_ifn_every_turn_senior_sighting_t2(qv_process* proc) {
    const int32_t score = var(proc, qv_var::score);
    return band_sighting(proc, qv_id_every_turn_senior_sighting_t2,
                         score >= var(proc, qv_var::T2) && score < var(proc, qv_var::T3), 25,
                         qv_id_sighting_text_lowest_band);
}

// Every turn when score >= T3 and the score < threshold and a random chance of 1 in 15 ...
int32_t qv_ifn_every_turn_senior_sighting_t3(qv_process* proc) {
    const int32_t score = var(proc, qv_var::score);
    return band_sighting(proc, qv_id_every_turn_senior_sighting_t3,
                         score >= var(proc, qv_var::T3) && score < var(proc, qv_var::threshold), 15,
                         qv_id_sighting_text_with_hiding_place);
}

// Every turn when score >= threshold and the location of the player is not indoor ...
int32_t qv_ifn_every_turn_senior_sighting_at_threshold(qv_process* proc) {
    const int32_t rule = qv_id_every_turn_senior_sighting_at_threshold;
    const bool holds = var(proc, qv_var::score) >= var(proc, qv_var::threshold) && player_outdoors(proc) &&
                       senior_unflagged(proc) && player_outdoors(proc);
    if (!applies(proc, rule, holds, qv_trace::wrong_context)) return 0;
    if (chance_one_in(proc, 3)) {
        move_object(proc, qv_obj::woolgrim_senior, location_of(proc, player(proc)));
        qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_ITALIC);
        qv_fn_sighting_text_at_threshold(proc);
    } else {
        remove_from_play(proc, qv_obj::woolgrim_senior);
        qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_ITALIC);
        qv_fn_absence_text_at_threshold(proc);
    }
    roman(proc);
    return 0;
}

// Every turn: the Senior goes home to the cabin while the player is on the staircase.
int32_t qv_ifn_every_turn_senior_goes_home(qv_process* proc) {
    trace_applies(proc, qv_id_every_turn_senior_goes_home);
    if (container_of(proc, player(proc)) == qv_obj::staircase && senior_unflagged(proc)) {
        move_object(proc, qv_obj::woolgrim_senior, qv_obj::cabin);
    }
    return 0;
}

// Every turn: the landscape follows the player.
int32_t qv_ifn_every_turn_landscape_follows(qv_process* proc) {
    trace_applies(proc, qv_id_every_turn_landscape_follows);
    move_object(proc, qv_obj::landscape, location_of(proc, player(proc)));
    return 0;
}

// The absence text at the threshold: one of two sentences, chosen afresh each time
// it is printed except while printing for a comparison.
int32_t qv_ifn_absence_text_at_threshold(qv_process* proc) {
    const int32_t state = qv_addr::story_variation_state;
    mark_paragraph_printed(proc);
    if (qv_read_word(proc, state, kLatchWord) == 0) {
        qv_write_word(proc, state, kChoiceWord, qv_fn_QV_SOO_PAR(proc, qv_read_word(proc, state, kChoiceWord), 2));
        qv_write_word(proc, state, kLatchWord, 1);
    }
    if (var(proc, qv_var::printing_for_comparison) == 0) qv_write_word(proc, state, kLatchWord, 0);
    switch (qv_read_word(proc, state, kChoiceWord) % 3) {
        case 1: say_text(proc, "Woolgrim Senior isn't nearby"); break;
        case 2: say_text(proc, "You don't see Woolgrim anywhere nearby"); break;
        default: break;
    }
    say_text_line(proc, ".");
    return 0;
}

// The status line's right part: "Score: " and the score.
QV_STORY_TEXT(right_status_score_text, "Score: [Score]")
