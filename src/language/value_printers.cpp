// Printing a value by its kind: the kind-generic printer, the printers of the
// enumerated kinds, of table names and of use options, and the text sayer.
#include "qv_names.h"
#include <initializer_list>

#include "io/print.h"
#include "language/language.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "values/kinds.h"

namespace {

// Prints the name of value v (1 to count) of an enumerated kind, or the kind's
// literal for an illegal value.
int32_t print_enumeration(qv_process* proc, int32_t v, std::initializer_list<const char*> names, const char* illegal) {
    // v counts from 1. With six names, 1 prints the first name, and 0, 7 or any negative value
    // prints the illegal literal.
    if (v >= 1 && v <= static_cast<int32_t>(names.size()))
        qv_print_C_string(proc, names.begin()[v - 1]);
    else
        qv_print_C_string(proc, illegal);
    return 1;
}

// The names of the tables in the order of the table list.
const char* const kTableNames[] = {"(the empty table)", "Table of Final Question Options", "Table of Locale Priorities",
                                   "Table of Ordinary Status"};

// Indexed from 0 by the use option value, in the order of this list.
const char* const kUseOptions[] = {"ineffectual option",
                                   "american dialect option",
                                   "serial comma option",
                                   "memory economy option",
                                   "engineering notation option",
                                   "unabbreviated object names option",
                                   "predictable randomisation option",
                                   "fast route-finding option",
                                   "slow route-finding option",
                                   "numbered rules option",
                                   "telemetry recordings option",
                                   "no deprecated features option",
                                   "gn testing version option",
                                   "authorial modesty option",
                                   "dynamic memory allocation option [8192]",
                                   "maximum text length option [1024]",
                                   "index figure thumbnails option [50]",
                                   "command line echoing option",
                                   "full-length room descriptions option",
                                   "abbreviated room descriptions option",
                                   "scoring option",
                                   "no scoring option",
                                   "manual pronouns option",
                                   "undo prevention option",
                                   "verbose room descriptions option",
                                   "brief room descriptions option",
                                   "superbrief room descriptions option",
                                   "maximum things understood at once option [100]"};

}  // namespace

// Prints v by its kind. Every path returns 1.
int32_t qv_ifn_PrintKindValuePair(qv_process* proc, int32_t k, int32_t v) {
    // A k above the last kind id is read as an address, and word 0 there supplies the kind id used
    // for dispatch.
    if (k > QV_LAST_KIND_ID) k = qv_read_word(proc, k, 0);
    switch (k) {
        // The numbered cases send values to the enumeration printers E1 to E11 below. Each prints
        // the value's name, or its illegal literal.
        case 2: qv_fn_E1(proc, v); break;
        case 18: qv_fn_E7(proc, v); break;
        case 19: qv_fn_E2(proc, v); break;
        case 20: qv_fn_E3(proc, v); break;
        case 21: qv_fn_E4(proc, v); break;
        case 22: qv_fn_E5(proc, v); break;
        case 26: qv_fn_E8(proc, v); break;
        case 27: qv_fn_E9(proc, v); break;
        case 28: qv_fn_E6(proc, v); break;
        case 30: qv_fn_E10(proc, v); break;
        case 31: qv_fn_E11(proc, v); break;
        // Objects print by bare name, with indefinite mode set to -1 while the name prints.
        case qv_kind::object: qv_print_bare_name(proc, v); break;
        case qv_kind::scene: qv_fn_PrintSceneName(proc, v); break;
        case qv_kind::table_name: qv_fn_PrintTableName(proc, v); break;
        // Real numbers go to Float with a second argument of 0.
        case qv_kind::real_number: qv_fn_Float(proc, v, 0); break;
        // Any nonzero value prints as true.
        case qv_kind::truth_state: qv_print_C_string(proc, v != 0 ? "true" : "false"); break;
        case qv_kind::text: qv_fn_TEXT_TY_Say(proc, v); break;
        case qv_kind::snippet: qv_fn_PrintSnippet(proc, v); break;
        case 41: qv_fn_PrintUseOption(proc, v); break;
        case 42: qv_fn_PrintResponse(proc, v); break;
        case 43: qv_fn_PrintVerbAsValue(proc, v); break;
        case 45: qv_fn_RulebookOutcomePrintingRule(proc, v); break;
        case 46: qv_print_C_string(proc, "<illegal external file>"); break;
        case qv_kind::stored_action:
            // A zero stored action prints nothing. A zero list and a zero combination below are
            // skipped the same way.
            if (v != 0) qv_fn_STORED_ACTION_TY_Say(proc, v);
            break;
        case qv_kind::action_name: qv_fn_SayActionName(proc, v); break;
        case qv_kind::time: qv_fn_PrintTimeOfDay(proc, v); break;
        case qv_kind::figure_name: qv_fn_PrintFigureName(proc, v); break;
        case 52: qv_print_C_string(proc, "<illegal sound name>"); break;
        case qv_kind::list:
            if (v != 0) qv_fn_LIST_OF_TY_Say(proc, v, 0);
            break;
        case 63: qv_fn_SayPhraseName(proc, v); break;
        case qv_kind::relation: qv_fn_RELATION_TY_Say(proc, v); break;
        // Both of these kinds print through the rule printing rule.
        case 66:
        case 67: qv_fn_RulePrintingRule(proc, v); break;
        case 70: qv_fn_PROPERTY_TY_Say(proc, v); break;
        case qv_kind::combination:
            if (v != 0) qv_fn_COMBINATION_TY_Say(proc, v);
            break;
        case 35:
        case 40:
        case 44:
        case 47:
        case 53:
        case 55:
        case 56:
        case 57:
        case 58:
        case 59:
        case 60:
        case 61:
        case 62:
        case 64:
        case 68:
        case 69:
        case 71:
        case 73:
        case 74:
        case 75:
        // These kinds print through DecimalNumber, whereas unlisted ids go to qv_print_decimal.
        case 76: qv_fn_DecimalNumber(proc, v); break;
        // Any kind id not listed above prints v as a plain decimal number.
        default: qv_print_decimal(proc, v); break;
    }
    return 1;
}

// Values 1 to 6 print a name. E2 to E11 follow the same pattern, each with its own list and
// literal.
int32_t qv_ifn_E1(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v,
                             {"English language", "French language", "German language", "Italian language",
                              "Spanish language", "Swedish language"},
                             "<illegal natural language>");
}

int32_t qv_ifn_E2(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v,
                             {"present tense", "past tense", "perfect tense", "past perfect tense", "future tense"},
                             "<illegal grammatical tense>");
}

int32_t qv_ifn_E3(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v,
                             {"first person singular", "second person singular", "third person singular",
                              "first person plural", "second person plural", "third person plural"},
                             "<illegal narrative viewpoint>");
}

// Only two names, so 3 or more prints the illegal literal.
int32_t qv_ifn_E4(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v, {"nominative", "accusative"}, "<illegal grammatical case>");
}

int32_t qv_ifn_E5(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v, {"neuter gender", "masculine gender", "feminine gender"},
                             "<illegal grammatical gender>");
}

// Three names, so only values 1 to 3 print a name.
int32_t qv_ifn_E6(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v, {"flagged", "unflagged", "reflagged"}, "<illegal person condition>");
}

// Twenty-five names, so values 1 to 25 print a name and 26 prints the illegal literal.
int32_t qv_ifn_E7(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v,
                             {"didn't understand error",
                              "only understood as far as error",
                              "didn't understand that number error",
                              "can only do that to something animate error",
                              "can't see any such thing error",
                              "said too little error",
                              "aren't holding that error",
                              "can't use multiple objects error",
                              "can only use multiple objects error",
                              "not sure what it refers to error",
                              "excepted something not included error",
                              "not a verb I recognise error",
                              "not something you need to refer to error",
                              "can't see it at the moment error",
                              "didn't understand the way that finished error",
                              "not enough of those available error",
                              "nothing to do error",
                              "noun did not make sense in that context error",
                              "referred to a determination of scope error",
                              "I beg your pardon error",
                              "can't again the addressee error",
                              "comma can't begin error",
                              "can't see whom to talk to error",
                              "can't talk to inanimate things error",
                              "didn't understand addressee's last name error"},
                             "<illegal command parser error>");
}

// Two names: 1 prints upright, 2 prints prone.
int32_t qv_ifn_E8(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v, {"upright", "prone"}, "<illegal posture>");
}

int32_t qv_ifn_E9(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v, {"seen", "unseen"}, "<illegal concealment>");
}

// Six names, so 7 and above print the illegal literal.
int32_t qv_ifn_E10(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v, {"sun", "rain", "snow", "wind", "windless", "fog"}, "<illegal climate>");
}

int32_t qv_ifn_E11(qv_process* proc, int32_t v) {
    return print_enumeration(proc, v, {"left", "right", "none"}, "<illegal angle>");
}

// Searches the first four words of the table list, whose order matches kTableNames, and prints the
// name at the matching index. A t of 0 never matches, so it prints the no-such-table line even if
// a word of the list is 0.
int32_t qv_ifn_PrintTableName(qv_process* proc, int32_t t) {
    for (int32_t i = 0; i < 4; ++i) {
        if (t != 0 && t == qv_read_word(proc, qv_addr::table_list, i)) {
            qv_print_C_string(proc, kTableNames[i]);
            return 1;
        }
    }
    qv_print_C_string(proc, "** No such table **");
    return 1;
}

// An index outside the list prints nothing at all, with no illegal literal, and still returns 1.
int32_t qv_ifn_PrintUseOption(qv_process* proc, int32_t u) {
    if (u >= 0 && u < static_cast<int32_t>(sizeof kUseOptions / sizeof kUseOptions[0]))
        qv_print_C_string(proc, kUseOptions[u]);
    return 1;
}

// Says text t and returns 1.
int32_t qv_ifn_QV_String(qv_process* proc, int32_t t) {
    qv_fn_TEXT_TY_Say(proc, t);
    return 1;
}

// Indefinite mode is set to -1 only while the name prints. The caller's mode is put back
// afterwards.
void qv_print_bare_name(qv_process* proc, int32_t v) {
    const int32_t saved = qv_read_variable(proc, qv_var::indefinite_mode);
    qv_write_variable(proc, qv_var::indefinite_mode, -1);
    qv_fn_PSN__(proc, v);
    qv_write_variable(proc, qv_var::indefinite_mode, saved);
}
