// The common form of the story's rule routines.
#include "story/story_rule_forms.h"

#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "rules/rulebooks.h"

namespace qv_story_rule {

bool guard(qv_process* proc, int32_t rule, bool holds, int32_t reason) {
    if (holds) return true;
    if (var(proc, qv_var::rule_tracing_level) > 1) qv_fn_DB_Rule(proc, rule, 0, reason);
    return false;
}

void applies(qv_process* proc, int32_t rule) {
    if (var(proc, qv_var::rule_tracing_level) != 0) qv_fn_DB_Rule(proc, rule, 0, 0);
}

void applies_to_noun(qv_process* proc, int32_t rule) {
    set_var(proc, qv_var::self, var(proc, qv_var::noun));
    applies(proc, rule);
}

bool players_action(qv_process* proc, int32_t action) {
    return var(proc, qv_var::current_action) == action && var(proc, qv_var::actor) == var(proc, qv_var::player);
}

void mark_printed(qv_process* proc) {
    set_var(proc, qv_var::paragraph_printed, 1);
    const int32_t flags = var(proc, qv_var::paragraph_flags);
    if ((flags & qv_para::content_expected) != 0) set_var(proc, qv_var::paragraph_flags, flags & ~qv_para::content_expected);
}

void say(qv_process* proc, const char* text) {
    mark_printed(proc);
    qv_print_C_string(proc, text);
}

void say_line(qv_process* proc, const char* text) {
    say(proc, text);
    qv_print_char(proc, '\n');
}

void bold(qv_process* proc) { qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_BOLD); }
void roman(qv_process* proc) { qv_styling(proc, QV_STYLE_TYPE, QV_TYPE_ROMAN); }

void line_break(qv_process* proc) { qv_fn_say_line_break(proc); }

void paragraph_break(qv_process* proc) {
    qv_fn_DivideParagraphPoint(proc);
    qv_print_char(proc, '\n');
}

void bare_name(qv_process* proc, int32_t value) {
    const int32_t mode = var(proc, qv_var::indefinite_mode);
    set_var(proc, qv_var::indefinite_mode, -1);
    qv_fn_PSN__(proc, value);
    set_var(proc, qv_var::indefinite_mode, mode);
}

void try_action(qv_process* proc, int32_t action, int32_t noun, int32_t second) {
    qv_fn_TryAction(proc, 0, var(proc, qv_var::player), action, noun, second, 0);
}

int32_t fail(qv_process* proc) {
    qv_fn_RecordRuleOutcome(proc, QV_OUTCOME_FAILURE, 0, 0);
    return 1;
}

int32_t succeed(qv_process* proc) {
    qv_fn_RecordRuleOutcome(proc, QV_OUTCOME_SUCCESS, 0, 0);
    return 1;
}

}  // namespace qv_story_rule

#include "runtime/properties.h"
#include "world/world.h"

namespace qv_story_rule {

int32_t prop(qv_process* proc, int32_t object, int32_t property) {
    return qv_read_prop_value(proc, object, property);
}

void set_prop(qv_process* proc, int32_t object, int32_t property, int32_t value) {
    qv_fn_WriteGProperty(proc, qv_kind::object, object, property, value);
}

bool doing_something_to(qv_process* proc, int32_t object) {
    const int32_t noun = var(proc, qv_var::noun);
    return var(proc, qv_var::actor) == var(proc, qv_var::player) && noun != 0 &&
           noun == var(proc, qv_var::action_input_1) && noun == object;
}

bool players_action_on(qv_process* proc, int32_t action, int32_t noun, int32_t second) {
    return players_action(proc, action) && var(proc, qv_var::noun) == noun &&
           (second == 0 || var(proc, qv_var::second_noun) == second);
}

}  // namespace qv_story_rule
