// The objects and adjectives the conditions of the story's texts name.
#include "story/story_text_words.h"

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/properties.h"
#include "story/story_objects.h"

namespace {

constexpr qv_text_object kObjects[] = {
    {"the aviator sunglasses", qv_obj::aviator_sunglasses},
    {"the beaver", qv_obj::brackwater_beaver},
    {"the Binnokite", qv_obj::binnokite},
    {"the cabin", qv_obj::cabin},
    {"the canyon", qv_obj::canyon},
    {"the cave", qv_obj::cave},
    {"the dummy", qv_obj::crash_test_dummy},
    {"the falconry glove", qv_obj::falconry_glove},
    {"the feet", qv_obj::feet},
    {"the fireflies", qv_obj::fireflies},
    {"the first map", qv_obj::first_map},
    {"the flash adjuster", qv_obj::flash_adjuster},
    {"the floodwater", qv_obj::floodwater},
    {"the flying squirrel", qv_obj::flying_squirrel},
    {"the gnawed tree", qv_obj::gnawed_tree},
    {"the gondola", qv_obj::gondola},
    {"the lake", qv_obj::lake},
    {"the lightbulb", qv_obj::lightbulb},
    {"the lower gate", qv_obj::lower_gate},
    {"the meadow", qv_obj::meadow},
    {"the oil canister", qv_obj::oil_canister},
    {"the outhouse", qv_obj::outhouse},
    {"the park ranger", qv_obj::park_ranger},
    {"the peanut butter sandwich", qv_obj::peanut_butter_sandwich},
    {"the pocket", qv_obj::pocket},
    {"the red cellophane", qv_obj::red_cellophane},
    {"the river", qv_obj::river},
    {"the second map", qv_obj::second_map},
    {"the Senior photo", qv_obj::senior_photo},
    {"the sheep", qv_obj::sheep},
    {"the slippers", qv_obj::slippers},
    {"the spiked boots", qv_obj::spiked_boots},
    {"the staircase", qv_obj::staircase},
    {"the stomach", qv_obj::stomach},
    {"the trash can", qv_obj::trash_can},
    {"the uniform", qv_obj::uniform},
    {"the upper gate", qv_obj::upper_gate},
    {"Tobrin", qv_obj::tobrin_quillane},
    {"Woolgrim Senior", qv_obj::woolgrim_senior},
};

bool flag(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p) != 0; }

constexpr qv_text_adjective kAdjectives[] = {
    {"blinded", [](qv_process* p, int32_t o) { return flag(p, o, qv_prop::blinded); }},
    {"closed", [](qv_process* p, int32_t o) { return !flag(p, o, qv_prop::open); }},
    {"counted", [](qv_process* p, int32_t o) { return qv_fn_object_is_counted(p, o) != 0; }},
    {"empty", [](qv_process* p, int32_t o) { return qv_fn_object_is_empty(p, o) != 0; }},
    {"friendly", [](qv_process* p, int32_t o) { return flag(p, o, qv_prop::friendly); }},
    {"locked", [](qv_process* p, int32_t o) { return flag(p, o, qv_prop::locked); }},
    {"mobile", [](qv_process* p, int32_t o) { return flag(p, o, qv_prop::mobile); }},
    {"muddy", [](qv_process* p, int32_t o) { return flag(p, o, qv_prop::muddy); }},
    {"open", [](qv_process* p, int32_t o) { return flag(p, o, qv_prop::open); }},
    {"uncounted", [](qv_process* p, int32_t o) { return qv_fn_object_is_counted(p, o) == 0; }},
    {"unflagged",
     [](qv_process* p, int32_t o) { return qv_read_prop_value(p, o, qv_prop::person_condition) == QV_UNFLAGGED; }},
};

}  // namespace

const qv_text_words qv_story_text_words = {kObjects, kAdjectives};

int32_t qv_say_story_source(qv_process* proc, const char* source) {
    return qv_say_response_source(proc, source, &qv_story_text_words);
}
