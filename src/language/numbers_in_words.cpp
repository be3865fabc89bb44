// Numbers in English words and in digits, times of day, and the plural s after a
// number.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/memory.h"

namespace {

const char* const kUnits[20] = {"",         "one",     "two",     "three",     "four",     "five",    "six",
                                "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const kTens[10] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

struct qv_number_group {
    int32_t size;
    const char* name;
};
const qv_number_group kGroups[] = {
    {1000000000, " billion"}, {1000000, " million"}, {1000, " thousand"}, {100, " hundred"}};

}  // namespace

// Prints groups of billions down to hundreds, each count spelled by recursion, then " and " and
// the part below 100; 1234 prints "one thousand, two hundred and thirty-four"; f == 1 puts ", "
// before the first group, and the result is 0 when nothing follows the last group.
int32_t qv_ifn_LanguageNumber(qv_process* proc, int32_t n, int32_t f) {
    if (n == 0) {
        qv_print_C_string(proc, "zero");
        return 0;
    }
    bool group_printed = f == 1;
    int32_t first_group = 0;
    // INT32_MIN cannot be negated, so "minus two billion" is printed and the remaining 147483648
    // starts at the million group, after ", ".
    if (n == INT32_MIN) {
        qv_print_C_string(proc, "minus two billion");
        n = 147483648;
        group_printed = true;
        first_group = 1;
    } else if (n < 0) {
        qv_print_C_string(proc, "minus ");
        n = -n;
    }
    for (int32_t g = first_group; g < 4; ++g) {
        const qv_number_group& group = kGroups[g];
        if (n < group.size) continue;
        if (group_printed) qv_print_C_string(proc, ", ");
        qv_fn_LanguageNumber(proc, n / group.size, 0);
        qv_print_C_string(proc, group.name);
        n %= group.size;
        group_printed = true;
    }
    // The part below 100 is zero, as in 2000, so neither " and " nor a unit word follows.
    if (n == 0) return 0;
    if (group_printed) qv_print_C_string(proc, " and ");
    if (n <= 19) {
        qv_print_C_string(proc, kUnits[n]);
    } else {
        qv_print_C_string(proc, kTens[n / 10]);
        if (n % 10 != 0) {
            qv_print_C_string(proc, "-");
            // The units digit is spelled by recursion: 34 prints "thirty", "-", "four".
            qv_fn_LanguageNumber(proc, n % 10, 0);
        }
    }
    return 1;
}

int32_t qv_ifn_EnglishNumber(qv_process* proc, int32_t n) {
    qv_fn_LanguageNumber(proc, n, 0);
    return 1;
}

int32_t qv_ifn_DecimalNumber(qv_process* proc, int32_t n) {
    qv_print_decimal(proc, n);
    return 1;
}

// Prints a 12-hour time with hour 0 shown as 12, a leading space below 10, two minute digits and
// am or pm; hours 13 and minutes 5 print " 1:05 pm".
int32_t qv_ifn_LanguageTimeOfDay(qv_process* proc, int32_t hours, int32_t minutes) {
    int32_t i = hours % 12;
    if (i == 0) i = 12;
    if (i < 10) qv_print_char(proc, ' ');
    qv_print_decimal(proc, i);
    qv_print_char(proc, ':');
    qv_print_decimal(proc, minutes / 10);
    qv_print_decimal(proc, minutes % 10);
    qv_print_C_string(proc, hours / 12 >= 1 ? " pm" : " am");
    return 1;
}

// Prints the plural s unless the last number said was exactly 1.
int32_t qv_ifn_STextSubstitution(qv_process* proc) {
    if (qv_read_variable(proc, qv_var::last_number_said) != 1) qv_print_C_string(proc, "s");
    return 1;
}
