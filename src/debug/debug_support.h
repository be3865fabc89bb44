// Small helpers shared by the testing commands: variables, printing and names.
#pragma once

#include <cstdint>

#include "io/print.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "world/world.h"

namespace qv_debug {

inline void say(qv_process* proc, const char* s) { qv_print_C_string(proc, s); }
inline void say_number(qv_process* proc, int32_t n) { qv_print_decimal(proc, n); }
inline void new_line(qv_process* proc) { qv_print_char(proc, 10); }

// Every message of a testing command marks the paragraph as printed first.
inline void mark_printed(qv_process* proc) { set_var(proc, qv_var::paragraph_printed, 1); }

// A one-line message: the paragraph marked, the text and a line break.
inline void say_line(qv_process* proc, const char* s) {
    mark_printed(proc);
    say(proc, s);
    new_line(proc);
}

// An either/or property or a value of an object, 0 when it has none.
inline int32_t prop(qv_process* proc, int32_t o, int32_t p) { return qv_read_gprop_value(proc, qv_kind::object, o, p); }

// The printed name of an object without an article.
inline void say_bare_name(qv_process* proc, int32_t o) {
    const int32_t saved = var(proc, qv_var::indefinite_mode);
    set_var(proc, qv_var::indefinite_mode, -1);
    qv_fn_PSN__(proc, o);
    set_var(proc, qv_var::indefinite_mode, saved);
}

// Whether the action in progress is one of the testing commands' (GLKLIST to TREE, the
// last of the actions). They reach past the world's rules and report what they cannot
// do as run-time problems: GONEAR of a thing out of play raises problem 61.
inline bool testing_command_running(qv_process* proc) {
    const int32_t action = var(proc, qv_var::current_action);
    return action >= qv_action::glk_list && action <= qv_action::x_tree;
}

inline void say_the(qv_process* proc, int32_t o) { qv_fn_DefArt(proc, o); }
inline void say_a(qv_process* proc, int32_t o) { qv_fn_IndefArt(proc, o); }

}  // namespace qv_debug
