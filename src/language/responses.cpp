// Responses: issuing a response through its activity, the standard issuing rule,
// the printing of a response's name, and the response routines of the rules
// written at library level, which map a letter to one of the rule's responses.
#include "qv_names.h"
#include "io/print.h"
#include "language/language.h"
#include "qv_routines.h"
#include "runtime/memory.h"

namespace {

// The rules that own responses: owner's function id, first and last response.
struct qv_response_owner {
    int32_t rule;
    int32_t first;
    int32_t last;
};

const qv_response_owner kOwners[] = {
    {5455, 1, 1}, {5499, 2, 3}, {5537, 4, 4}, {5536, 5, 5},
    {5540, 6, 6}, {5541, 7, 7}, {5463, 8, 8}, {5464, 9, 9},
    {5466, 10, 10}, {5465, 11, 11}, {5492, 12, 36}, {5534, 37, 47},
    {5726, 48, 71}, {5727, 72, 77}, {5584, 78, 78}, {5728, 79, 82},
    {5739, 83, 90}, {5777, 91, 91}, {5592, 92, 94}, {5539, 95, 96},
    {5513, 97, 99}, {5512, 100, 105}, {5442, 106, 106}, {5445, 107, 108},
    {5444, 109, 110}, {5443, 111, 112}, {5446, 113, 114}, {5447, 115, 117},
    {5448, 118, 120}, {5564, 121, 125}, {5574, 126, 126}, {5572, 127, 127},
    {5570, 128, 128}, {5566, 129, 129}, {5568, 130, 130}, {5575, 131, 134},
    {2562, 135, 135}, {2592, 136, 136}, {2595, 137, 137}, {2598, 138, 139},
    {2603, 140, 140}, {2609, 141, 146}, {2633, 147, 147}, {2640, 148, 148},
    {2645, 149, 149}, {2650, 150, 150}, {2653, 151, 151}, {2656, 152, 152},
    {2659, 153, 153}, {2662, 154, 154}, {2665, 155, 155}, {2668, 156, 156},
    {2671, 157, 157}, {2674, 158, 158}, {2677, 159, 159}, {2680, 160, 160},
    {2683, 161, 161}, {2686, 162, 162}, {2689, 163, 163}, {2695, 164, 164},
    {2700, 165, 166}, {2705, 167, 167}, {2708, 168, 168}, {2712, 169, 169},
    {2715, 170, 170}, {2718, 171, 171}, {2721, 172, 172}, {2724, 173, 173},
    {2727, 174, 175}, {2735, 176, 177}, {2742, 178, 178}, {2745, 179, 179},
    {2748, 180, 180}, {2751, 181, 181}, {2756, 182, 182}, {2759, 183, 183},
    {2763, 184, 184}, {2766, 185, 185}, {2770, 186, 186}, {2773, 187, 187},
    {2776, 188, 188}, {2779, 189, 189}, {2784, 190, 190}, {2787, 191, 191},
    {2790, 192, 192}, {2793, 193, 193}, {2796, 194, 194}, {2802, 195, 196},
    {2809, 197, 197}, {2812, 198, 199}, {2817, 200, 200}, {2820, 201, 201},
    {2825, 202, 203}, {2833, 204, 222}, {2877, 223, 224}, {2882, 225, 228},
    {2891, 229, 229}, {2894, 230, 231}, {2901, 232, 232}, {2904, 233, 237},
    {2916, 238, 241}, {2928, 242, 242}, {2931, 243, 243}, {2936, 244, 246},
    {2944, 247, 247}, {2948, 248, 248}, {2955, 249, 251}, {2962, 252, 252},
    {2967, 253, 253}, {2971, 254, 254}, {2974, 255, 256}, {2981, 257, 257},
    {2986, 258, 258}, {2989, 259, 259}, {2992, 260, 260}, {2995, 261, 261},
    {2998, 262, 262}, {3001, 263, 263}, {3004, 264, 264}, {3007, 265, 266},
    {3013, 267, 268}, {3019, 269, 269}, {3022, 270, 271}, {3027, 272, 272},
    {3030, 273, 273}, {3033, 274, 274}, {3036, 275, 275}, {3040, 276, 277},
    {3045, 278, 278}, {3048, 279, 279}, {3051, 280, 280}, {3055, 281, 282},
    {3060, 283, 283}, {3063, 284, 284}, {3067, 285, 285}, {3070, 286, 286},
    {3073, 287, 287}, {3077, 288, 288}, {3080, 289, 289}, {3083, 290, 290},
    {3086, 291, 291}, {3090, 292, 292}, {3093, 293, 295}, {3100, 296, 296},
    {3103, 297, 297}, {3107, 298, 300}, {3114, 301, 301}, {3117, 302, 302},
    {3120, 303, 303}, {3124, 304, 305}, {3130, 306, 306}, {3133, 307, 307},
    {3138, 308, 309}, {3143, 310, 310}, {3146, 311, 311}, {3149, 312, 312},
    {3152, 313, 313}, {3155, 314, 314}, {3158, 315, 315}, {3163, 316, 318},
    {3170, 319, 319}, {3174, 320, 320}, {3177, 321, 321}, {3180, 322, 322},
    {3183, 323, 323}, {3186, 324, 324}, {3189, 325, 325}, {3192, 326, 326},
    {3195, 327, 327}, {3198, 328, 328}, {3201, 329, 329}, {3204, 330, 330},
    {3207, 331, 331}, {3212, 332, 333}, {3217, 334, 335}, {3222, 336, 338},
    {3229, 339, 340}, {3234, 341, 341}, {3237, 342, 343}, {3242, 344, 344},
    {3245, 345, 345}, {3248, 346, 346}, {3251, 347, 348}, {3257, 349, 349},
    {3260, 350, 350}, {3263, 351, 352}, {3268, 353, 353}, {3271, 354, 354},
    {3274, 355, 355}, {3277, 356, 357}, {3282, 358, 358}, {3285, 359, 359},
    {3288, 360, 360}, {3291, 361, 361}, {3295, 362, 362}, {3298, 363, 363},
    {3301, 364, 365}, {3306, 366, 366}, {3309, 367, 367}, {3312, 368, 368},
    {3315, 369, 369}, {3318, 370, 370}, {3321, 371, 372}, {3326, 373, 374},
    {3331, 375, 376}, {3336, 377, 377}, {3339, 378, 379}, {3344, 380, 380},
    {3347, 381, 381}, {3350, 382, 382}, {3353, 383, 383}, {3356, 384, 384},
    {3359, 385, 386}, {3364, 387, 387}, {3367, 388, 389}, {3372, 390, 390},
    {3375, 391, 391}, {3378, 392, 392}, {3578, 393, 393},
};

void set_singular_subject(qv_process* proc) {
    qv_write_variable(proc, qv_var::regarding_object, 0);
    qv_write_variable(proc, qv_var::regarding_count, 1);
    qv_write_variable(proc, qv_var::regarding_marker, -1);
}

// The body of every response routine: responses first to last have the letters A
// onwards. An upper-case letter issues the response, a lower-case one only names
// it; the result is the response value, or 0 for a letter the rule does not own.
// The noun, second noun and number understood are the given values meanwhile.
int32_t qv_response_routine(qv_process* proc, int32_t first, int32_t last, int32_t letter, int32_t a, int32_t b) {
    const int32_t noun = qv_read_variable(proc, qv_var::noun);
    const int32_t second_noun = qv_read_variable(proc, qv_var::second_noun);
    const int32_t number = qv_read_variable(proc, qv_var::number_understood);
    qv_write_variable(proc, qv_var::noun, a);
    qv_write_variable(proc, qv_var::second_noun, b);
    qv_write_variable(proc, qv_var::number_understood, a);
    const int32_t count = last - first + 1;
    int32_t value = 0;
    if (letter >= 'A' && letter < 'A' + count) {
        value = qv_response_value(proc, first + letter - 'A');
        qv_fn_TEXT_TY_Say(proc, value);
    } else if (letter >= 'a' && letter < 'a' + count) {
        value = qv_response_value(proc, first + letter - 'a');
    }
    qv_write_variable(proc, qv_var::noun, noun);
    qv_write_variable(proc, qv_var::second_noun, second_noun);
    qv_write_variable(proc, qv_var::number_understood, number);
    return value;
}

}  // namespace

int32_t qv_ifn_ResponseViaActivity(qv_process* proc, int32_t r) {
    qv_push(proc, qv_read_variable(proc, qv_var::regarding_object));
    qv_push(proc, qv_read_variable(proc, qv_var::regarding_count));
    qv_push(proc, qv_read_variable(proc, qv_var::regarding_marker));
    const int32_t saved_pointer = proc->state.stack_pointer;
    set_singular_subject(proc);
    qv_fn_CarryOutActivity(proc, qv_activity::issuing_the_response_text, r);
    proc->state.stack_pointer = saved_pointer;
    qv_write_variable(proc, qv_var::regarding_marker, qv_pull(proc));
    qv_write_variable(proc, qv_var::regarding_count, qv_pull(proc));
    qv_write_variable(proc, qv_var::regarding_object, qv_pull(proc));
    return 1;
}

int32_t qv_ifn_STANDARD_RESPONSE_ISSUING_R(qv_process* proc) {
    set_singular_subject(proc);
    const int32_t r = qv_read_variable(proc, qv_var::rulebook_parameter);
    qv_fn_TEXT_TY_Say(proc, qv_read_word(proc, qv_addr::response_texts, r - 1));
    return 1;
}

int32_t qv_ifn_call_U1853(qv_process* proc, int32_t r) {
    qv_fn_CarryOutActivity(proc, qv_activity::issuing_the_response_text, r);
    return 0;
}

int32_t qv_ifn_PrintResponse(qv_process* proc, int32_t r) {
    for (const qv_response_owner& owner : kOwners) {
        if (r < owner.first || r > owner.last) continue;
        qv_fn_RulePrintingRule(proc, owner.rule);
        qv_print_C_string(proc, " response (");
        qv_print_char(proc, 'A' + r - owner.first);
        qv_print_char(proc, ')');
        break;
    }
    return 1;
}

int32_t qv_ifn_ADJUST_LIGHT_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 1, 1, letter, first, second);
}

int32_t qv_ifn_ACCESS_THROUGH_BARRIERS_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 8, 8, letter, first, second);
}

int32_t qv_ifn_CANT_REACH_INSIDE_CLOSED_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 9, 9, letter, first, second);
}

int32_t qv_ifn_CANT_REACH_INSIDE_ROOMS_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 10, 10, letter, first, second);
}

int32_t qv_ifn_CANT_REACH_OUTSIDE_CLOSED_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 11, 11, letter, first, second);
}

int32_t qv_ifn_PARSER_ERROR_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 48, 71, letter, first, second);
}

int32_t qv_ifn_PARSER_N_ERROR_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 72, 77, letter, first, second);
}

int32_t qv_ifn_DARKNESS_NAME_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 78, 78, letter, first, second);
}

int32_t qv_ifn_PARSER_COMMAND_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 79, 82, letter, first, second);
}

int32_t qv_ifn_PARSER_CLARIF_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 83, 90, letter, first, second);
}

int32_t qv_ifn_YES_OR_NO_QUESTION_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 91, 91, letter, first, second);
}

int32_t qv_ifn_PRINT_PROTAGONIST_INTERNAL_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 92, 94, letter, first, second);
}

int32_t qv_ifn_ANNOUNCE_SCORE_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 121, 125, letter, first, second);
}

int32_t qv_ifn_REP_PREFER_ABBREVIATED_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 126, 126, letter, first, second);
}

int32_t qv_ifn_REP_PREFER_UNABBREVIATED_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 127, 127, letter, first, second);
}

int32_t qv_ifn_REP_PREFER_SOMETIMES_ABBR_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 128, 128, letter, first, second);
}

int32_t qv_ifn_REP_SWITCH_NOTIFY_ON_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 129, 129, letter, first, second);
}

int32_t qv_ifn_REP_SWITCH_NOTIFY_OFF_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 130, 130, letter, first, second);
}

int32_t qv_ifn_ANNOUNCE_PRONOUN_MEANINGS_RM(qv_process* proc, int32_t letter, int32_t first, int32_t second) {
    return qv_response_routine(proc, 131, 134, letter, first, second);
}
