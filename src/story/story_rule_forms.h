// The common form of the story's rule routines: tracing lines, the paragraph step
// before text, the two recorded outcomes and a few small printing forms.
#pragma once

#include <cstdint>

#include "runtime/memory.h"
#include "runtime/process.h"
#include "language/trace_reasons.h"

namespace qv_story_rule {

// The guard's answer: when it fails, prints the "does not apply" line (tracing level
// above 1) with `reason` and returns false; when it holds, returns true.
bool guard(qv_process* proc, int32_t rule, bool holds, int32_t reason);
// The opening of an action rule that applies: self := noun, then the "applies" line.
void applies_to_noun(qv_process* proc, int32_t rule);
// The "applies" line alone (tracing level 1 or more).
void applies(qv_process* proc, int32_t rule);
// True when the current action is `action` and the actor is the player.
bool players_action(qv_process* proc, int32_t action);

// Marks text as printed: paragraph_printed := 1 and bit 16 of paragraph_flags cleared.
void mark_printed(qv_process* proc);
// Marks text as printed, then prints the literal.
void say(qv_process* proc, const char* text);
// The same, followed by a new line.
void say_line(qv_process* proc, const char* text);
void bold(qv_process* proc);
void roman(qv_process* proc);
// The line-break text and a paragraph break (paragraph point, then a new line).
void line_break(qv_process* proc);
void paragraph_break(qv_process* proc);
// Prints a value's name with no article.
void bare_name(qv_process* proc, int32_t value);

// Tries an action with the player as actor.
void try_action(qv_process* proc, int32_t action, int32_t noun, int32_t second);

// The Instead form of stopping: records failure, returns 1.
int32_t fail(qv_process* proc);
// The After form of stopping: records success, returns 1.
int32_t succeed(qv_process* proc);

}  // namespace qv_story_rule

namespace qv_story_rule {

// Either/or and valued properties of objects, through the ownership-checked write.
int32_t prop(qv_process* proc, int32_t object, int32_t property);
void set_prop(qv_process* proc, int32_t object, int32_t property, int32_t value);
// The guard of a "doing something to" rule: the player acts on `object` named as
// the command's first object.
bool doing_something_to(qv_process* proc, int32_t object);
// The player's action with these nouns (0 second noun = not tested).
bool players_action_on(qv_process* proc, int32_t action, int32_t noun, int32_t second = 0);

}  // namespace qv_story_rule
