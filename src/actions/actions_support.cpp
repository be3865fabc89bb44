/*
 * Prints text for the actions. A property's text is said with self temporarily set to its owner.
 * Responses print either their quoted source or their text, depending on response_source_mode.
 * Verbs are conjugated in the story tense.
 */
#include "actions/actions_support.h"

#include <string>

namespace qv_actions {

void say_property_text(qv_process* proc, int32_t o, int32_t value) {
    const int32_t self = var(proc, qv_var::self);
    // self is swapped only while the text is said, so substitutions in it see o. The old value is
    // restored afterward.
    set_var(proc, qv_var::self, o);
    say_step(proc);
    qv_fn_TEXT_TY_Say(proc, value);
    set_var(proc, qv_var::self, self);
}

int32_t response_text(qv_process* proc, const char* source, void (*print)(qv_process*)) {
    // In source mode the print callback is skipped and the source is printed in double quotes. The
    // result is 1 either way.
    if (var(proc, qv_var::response_source_mode) != 0) {
        const std::string quoted = std::string("\"") + source + "\"";
        qv_print_C_string(proc, quoted.c_str());
        return 1;
    }
    print(proc);
    return 1;
}

int32_t literal_response(qv_process* proc, const char* text) {
    if (var(proc, qv_var::response_source_mode) != 0) {
        const std::string quoted = std::string("\"") + text + "\"";
        qv_print_C_string(proc, quoted.c_str());
    } else {
        say_text(proc, text);
    }
    return 1;
}

void conjugate(qv_process* proc, int32_t verb) {
    say_step(proc);
    qv_call_3(proc, verb, -1, qv_fn_PNToVP(proc, 0), var(proc, qv_var::story_tense));
}

void conjugate_modal(qv_process* proc, int32_t verb) {
    say_step(proc);
    qv_call_4(proc, verb, -1, qv_fn_PNToVP(proc, 0), var(proc, qv_var::story_tense), 0);
}

}  // namespace qv_actions
