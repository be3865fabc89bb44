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
    {qv_id_ADJUST_LIGHT_R, 1, 1},
    {qv_id_GENERATE_ACTION_R, 2, 3},
    {qv_id_BASIC_ACCESSIBILITY_R, 4, 4},
    {qv_id_BASIC_VISIBILITY_R, 5, 5},
    {qv_id_REQUESTED_ACTIONS_REQUIRE_R, 6, 6},
    {qv_id_CARRY_OUT_REQUESTED_ACTIONS_R, 7, 7},
    {qv_id_ACCESS_THROUGH_BARRIERS_R, 8, 8},
    {qv_id_CANT_REACH_INSIDE_CLOSED_R, 9, 9},
    {qv_id_CANT_REACH_INSIDE_ROOMS_R, 10, 10},
    {qv_id_CANT_REACH_OUTSIDE_CLOSED_R, 11, 11},
    {qv_id_LIST_WRITER_INTERNAL_R, 12, 36},
    {qv_id_ACTION_PROCESSING_INTERNAL_R, 37, 47},
    {qv_id_PARSER_ERROR_INTERNAL_R, 48, 71},
    {qv_id_PARSER_N_ERROR_INTERNAL_R, 72, 77},
    {qv_id_DARKNESS_NAME_INTERNAL_R, 78, 78},
    {qv_id_PARSER_COMMAND_INTERNAL_R, 79, 82},
    {qv_id_PARSER_CLARIF_INTERNAL_R, 83, 90},
    {qv_id_YES_OR_NO_QUESTION_INTERNAL_R, 91, 91},
    {qv_id_PRINT_PROTAGONIST_INTERNAL_R, 92, 94},
    {qv_id_STANDARD_IMPLICIT_TAKING_R, 95, 96},
    {qv_id_PRINT_OBITUARY_HEADLINE_R, 97, 99},
    {qv_id_IMMEDIATELY_UNDO_R, 100, 105},
    {qv_id_QUIT_THE_GAME_R, 106, 106},
    {qv_id_SAVE_THE_GAME_R, 107, 108},
    {qv_id_RESTORE_THE_GAME_R, 109, 110},
    {qv_id_RESTART_THE_GAME_R, 111, 112},
    {qv_id_VERIFY_THE_STORY_FILE_R, 113, 114},
    {qv_id_SWITCH_TRANSCRIPT_ON_R, 115, 117},
    {qv_id_SWITCH_TRANSCRIPT_OFF_R, 118, 120},
    {qv_id_ANNOUNCE_SCORE_R, 121, 125},
    {qv_id_REP_PREFER_ABBREVIATED_R, 126, 126},
    {qv_id_REP_PREFER_UNABBREVIATED_R, 127, 127},
    {qv_id_REP_PREFER_SOMETIMES_ABBR_R, 128, 128},
    {qv_id_REP_SWITCH_NOTIFY_ON_R, 129, 129},
    {qv_id_REP_SWITCH_NOTIFY_OFF_R, 130, 130},
    {qv_id_ANNOUNCE_PRONOUN_MEANINGS_R, 131, 134},
    {qv_id_call_U1006, 135, 135},
    {qv_id_call_U1036, 136, 136},
    {qv_id_call_U1039, 137, 137},
    {qv_id_call_U1042, 138, 139},
    {qv_id_call_U1047, 140, 140},
    {qv_id_call_U1053, 141, 146},
    {qv_id_call_U1077, 147, 147},
    {qv_id_call_U1084, 148, 148},
    {qv_id_call_U1089, 149, 149},
    {qv_id_call_U1094, 150, 150},
    {qv_id_call_U1097, 151, 151},
    {qv_id_call_U1100, 152, 152},
    {qv_id_call_U1103, 153, 153},
    {qv_id_call_U1106, 154, 154},
    {qv_id_call_U1109, 155, 155},
    {qv_id_call_U1112, 156, 156},
    {qv_id_call_U1115, 157, 157},
    {qv_id_call_U1118, 158, 158},
    {qv_id_call_U1121, 159, 159},
    {qv_id_call_U1124, 160, 160},
    {qv_id_call_U1127, 161, 161},
    {qv_id_call_U1130, 162, 162},
    {qv_id_call_U1133, 163, 163},
    {qv_id_call_U1139, 164, 164},
    {qv_id_call_U1144, 165, 166},
    {qv_id_call_U1149, 167, 167},
    {qv_id_call_U1152, 168, 168},
    {qv_id_call_U1156, 169, 169},
    {qv_id_call_U1159, 170, 170},
    {qv_id_call_U1162, 171, 171},
    {qv_id_call_U1165, 172, 172},
    {qv_id_call_U1168, 173, 173},
    {qv_id_call_U1171, 174, 175},
    {qv_id_call_U1179, 176, 177},
    {qv_id_call_U1186, 178, 178},
    {qv_id_call_U1189, 179, 179},
    {qv_id_call_U1192, 180, 180},
    {qv_id_call_U1195, 181, 181},
    {qv_id_call_U1200, 182, 182},
    {qv_id_call_U1203, 183, 183},
    {qv_id_call_U1207, 184, 184},
    {qv_id_call_U1210, 185, 185},
    {qv_id_call_U1214, 186, 186},
    {qv_id_call_U1217, 187, 187},
    {qv_id_call_U1220, 188, 188},
    {qv_id_call_U1223, 189, 189},
    {qv_id_call_U1228, 190, 190},
    {qv_id_call_U1231, 191, 191},
    {qv_id_call_U1234, 192, 192},
    {qv_id_call_U1237, 193, 193},
    {qv_id_call_U1240, 194, 194},
    {qv_id_call_U1246, 195, 196},
    {qv_id_call_U1252, 197, 197},
    {qv_id_call_U1255, 198, 199},
    {qv_id_call_U1260, 200, 200},
    {qv_id_call_U1263, 201, 201},
    {qv_id_call_U1267, 202, 203},
    {qv_id_call_U1275, 204, 222},
    {qv_id_call_U1318, 223, 224},
    {qv_id_call_U1323, 225, 228},
    {qv_id_call_U1332, 229, 229},
    {qv_id_call_U1335, 230, 231},
    {qv_id_call_U1342, 232, 232},
    {qv_id_call_U1345, 233, 237},
    {qv_id_call_U1357, 238, 241},
    {qv_id_call_U1369, 242, 242},
    {qv_id_call_U1372, 243, 243},
    {qv_id_call_U1377, 244, 246},
    {qv_id_call_U1385, 247, 247},
    {qv_id_call_U1389, 248, 248},
    {qv_id_call_U1396, 249, 251},
    {qv_id_call_U1403, 252, 252},
    {qv_id_call_U1408, 253, 253},
    {qv_id_call_U1412, 254, 254},
    {qv_id_call_U1415, 255, 256},
    {qv_id_call_U1422, 257, 257},
    {qv_id_call_U1427, 258, 258},
    {qv_id_call_U1430, 259, 259},
    {qv_id_call_U1433, 260, 260},
    {qv_id_call_U1436, 261, 261},
    {qv_id_call_U1439, 262, 262},
    {qv_id_call_U1442, 263, 263},
    {qv_id_call_U1445, 264, 264},
    {qv_id_call_U1448, 265, 266},
    {qv_id_call_U1454, 267, 268},
    {qv_id_call_U1460, 269, 269},
    {qv_id_call_U1463, 270, 271},
    {qv_id_call_U1468, 272, 272},
    {qv_id_call_U1471, 273, 273},
    {qv_id_call_U1474, 274, 274},
    {qv_id_call_U1477, 275, 275},
    {qv_id_call_U1481, 276, 277},
    {qv_id_call_U1486, 278, 278},
    {qv_id_call_U1489, 279, 279},
    {qv_id_call_U1492, 280, 280},
    {qv_id_call_U1496, 281, 282},
    {qv_id_call_U1501, 283, 283},
    {qv_id_call_U1504, 284, 284},
    {qv_id_call_U1508, 285, 285},
    {qv_id_call_U1511, 286, 286},
    {qv_id_call_U1514, 287, 287},
    {qv_id_call_U1518, 288, 288},
    {qv_id_call_U1521, 289, 289},
    {qv_id_call_U1524, 290, 290},
    {qv_id_call_U1527, 291, 291},
    {qv_id_call_U1531, 292, 292},
    {qv_id_call_U1534, 293, 295},
    {qv_id_call_U1541, 296, 296},
    {qv_id_call_U1544, 297, 297},
    {qv_id_call_U1548, 298, 300},
    {qv_id_call_U1555, 301, 301},
    {qv_id_call_U1558, 302, 302},
    {qv_id_call_U1561, 303, 303},
    {qv_id_call_U1565, 304, 305},
    {qv_id_call_U1571, 306, 306},
    {qv_id_call_U1574, 307, 307},
    {qv_id_call_U1579, 308, 309},
    {qv_id_call_U1584, 310, 310},
    {qv_id_call_U1587, 311, 311},
    {qv_id_call_U1590, 312, 312},
    {qv_id_call_U1593, 313, 313},
    {qv_id_call_U1596, 314, 314},
    {qv_id_call_U1599, 315, 315},
    {qv_id_call_U1604, 316, 318},
    {qv_id_call_U1611, 319, 319},
    {qv_id_call_U1615, 320, 320},
    {qv_id_call_U1618, 321, 321},
    {qv_id_call_U1621, 322, 322},
    {qv_id_call_U1624, 323, 323},
    {qv_id_call_U1627, 324, 324},
    {qv_id_call_U1630, 325, 325},
    {qv_id_call_U1633, 326, 326},
    {qv_id_call_U1636, 327, 327},
    {qv_id_call_U1639, 328, 328},
    {qv_id_call_U1642, 329, 329},
    {qv_id_call_U1645, 330, 330},
    {qv_id_call_U1648, 331, 331},
    {qv_id_call_U1653, 332, 333},
    {qv_id_call_U1658, 334, 335},
    {qv_id_call_U1663, 336, 338},
    {qv_id_call_U1670, 339, 340},
    {qv_id_call_U1675, 341, 341},
    {qv_id_call_U1678, 342, 343},
    {qv_id_call_U1683, 344, 344},
    {qv_id_call_U1686, 345, 345},
    {qv_id_call_U1689, 346, 346},
    {qv_id_call_U1692, 347, 348},
    {qv_id_call_U1698, 349, 349},
    {qv_id_call_U1701, 350, 350},
    {qv_id_call_U1704, 351, 352},
    {qv_id_call_U1709, 353, 353},
    {qv_id_call_U1712, 354, 354},
    {qv_id_call_U1715, 355, 355},
    {qv_id_call_U1718, 356, 357},
    {qv_id_call_U1723, 358, 358},
    {qv_id_call_U1726, 359, 359},
    {qv_id_call_U1729, 360, 360},
    {qv_id_call_U1732, 361, 361},
    {qv_id_call_U1736, 362, 362},
    {qv_id_call_U1739, 363, 363},
    {qv_id_call_U1742, 364, 365},
    {qv_id_call_U1747, 366, 366},
    {qv_id_call_U1750, 367, 367},
    {qv_id_call_U1753, 368, 368},
    {qv_id_call_U1756, 369, 369},
    {qv_id_call_U1759, 370, 370},
    {qv_id_call_U1762, 371, 372},
    {qv_id_call_U1767, 373, 374},
    {qv_id_call_U1772, 375, 376},
    {qv_id_call_U1777, 377, 377},
    {qv_id_call_U1780, 378, 379},
    {qv_id_call_U1785, 380, 380},
    {qv_id_call_U1788, 381, 381},
    {qv_id_call_U1791, 382, 382},
    {qv_id_call_U1794, 383, 383},
    {qv_id_call_U1797, 384, 384},
    {qv_id_call_U1800, 385, 386},
    {qv_id_call_U1805, 387, 387},
    {qv_id_call_U1808, 388, 389},
    {qv_id_call_U1813, 390, 390},
    {qv_id_call_U1816, 391, 391},
    {qv_id_call_U1819, 392, 392},
    {qv_id_call_U1928, 393, 393},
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
