/*
 * These helpers serve rule routines. response_routine picks one of a list of values by a letter.
 * While it prints that value, it sets noun, second noun and number understood to its parameters
 * and then puts them back. write_notice prints a line saying an operation is not implemented.
 */
#include "rules/rules_support.h"

#include <cstdio>

namespace qv_rules {

int32_t response_routine(qv_process* proc, int32_t letter, int32_t p1, int32_t p2,
                         std::initializer_list<int32_t> values) {
    const int32_t count = static_cast<int32_t>(values.size());
    // Letters past the list answer 0. With three values, 'C' or 'c' picks the third, while 'D'
    // gives 0.
    const bool upper = letter >= 'A' && letter < 'A' + count;
    const bool lower = letter >= 'a' && letter < 'a' + count;
    if (!upper && !lower) return 0;
    const int32_t value = values.begin()[upper ? letter - 'A' : letter - 'a'];
    const int32_t saved_noun = var(proc, qv_var::noun);
    const int32_t saved_second = var(proc, qv_var::second_noun);
    const int32_t saved_number = var(proc, qv_var::number_understood);
    set_var(proc, qv_var::noun, p1);
    set_var(proc, qv_var::second_noun, p2);
    set_var(proc, qv_var::number_understood, p1);
    // Lowercase letters return the value without printing it. The three variables are restored in
    // either case.
    if (upper) say_value(proc, value);
    set_var(proc, qv_var::noun, saved_noun);
    set_var(proc, qv_var::second_noun, saved_second);
    set_var(proc, qv_var::number_understood, saved_number);
    return value;
}

void write_notice(qv_process*, const char* operation) {
    // Flushing before and after keeps this printf line in order with other output already buffered
    // on stdout.
    std::fflush(stdout);
    std::printf("(%s is not implemented in this program.)\n", operation);
    std::fflush(stdout);
}

}  // namespace qv_rules
