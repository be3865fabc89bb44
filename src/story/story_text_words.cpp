// The objects, adjectives and conditions the story's texts name, and the phrases of
// their own they print.
#include "story/story_text_words.h"

#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/response_text.h"
#include "runtime/memory.h"
#include "runtime/properties.h"
#include "story/story_objects.h"
#include "rules/rule_kit.h"

using qv_kit::flag;

namespace {

// Each entry pairs a phrase exactly as a source text writes it, article included, with the object
// it names; Tobrin and Woolgrim Senior are listed without an article.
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

// Each adjective is a test on one object. Most read a single property flag; closed is the negation
// of open, uncounted is true exactly when qv_fn_object_is_counted returns 0, and unflagged
// compares the person_condition value with QV_UNFLAGGED rather than reading a flag.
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

// Conditions test the world with no object; this one holds whenever ending_state is nonzero.
constexpr qv_text_condition kConditions[] = {
    {"the story has ended", [](qv_process* p) { return qv_read_variable(p, qv_var::ending_state) != 0; }},
};

// Prints a variable's current value as a number; score and Score both use it, so either
// capitalisation prints the same value.
void say_variable(qv_process* proc, int32_t variable) { qv_say_number(proc, qv_read_variable(proc, variable)); }

// Phrases print without an object; the number phrases read their variable or count at the moment
// of printing, so the text shows the current value.
constexpr qv_text_phrase kPhrases[] = {
    // The story's line break, and its paragraph break, which leaves the paragraph
    // waiting for content.
    {"l", [](qv_process* p) { qv_say_literal(p, "\n"); }},
    {"p",
     [](qv_process* p) {
         // The order is step, then the paragraph dividing point, then a newline printed with
         // qv_print_C_string rather than through qv_say_literal as the l phrase does.
         qv_say_step(p);
         qv_fn_DivideParagraphPoint(p);
         qv_print_C_string(p, "\n");
     }},
    {"score", [](qv_process* p) { say_variable(p, qv_var::score); }},
    {"Score", [](qv_process* p) { say_variable(p, qv_var::score); }},
    {"turn count", [](qv_process* p) { say_variable(p, qv_var::turn_count); }},
    {"threshold", [](qv_process* p) { say_variable(p, qv_var::threshold); }},
    {"number understood in words",
     [](qv_process* p) { qv_say_number_in_words(p, qv_read_variable(p, qv_var::number_understood)); }},
    {"number of score-photos in the photo box in words",
     [](qv_process* p) { qv_say_number_in_words(p, qv_fn_count_cryptid_photographs_in_photo_box(p)); }},
    // The location's name, as the status line prints it.
    {"location",
     [](qv_process* p) {
         // The name is printed bare and the step follows it, the reverse of the p phrase's order.
         qv_kit::print_bare_name(p, qv_read_variable(p, qv_var::location));
         qv_say_step(p);
     }},
};

}  // namespace

// The four tables are given positionally, so their order must match the field order of
// qv_text_words.
const qv_text_words qv_story_text_words = {kObjects, kAdjectives, kConditions, kPhrases};

int32_t qv_say_story_source(qv_process* proc, const char* source) {
    // Hands the source to the response reader with this file's words and passes its result back
    // unchanged.
    return qv_say_response_source(proc, source, &qv_story_text_words);
}
