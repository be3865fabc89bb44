// Adaptive text: the regarding state, the narrative viewpoint and tense, and the
// small helpers shared by the pronoun phrases, the say phrases and the list writer.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// Property records (addresses of the records in the image) read by the language code.
namespace qv_lprop {
constexpr int32_t animate = 104;
constexpr int32_t lighted = 324;
constexpr int32_t lockable = 352;
constexpr int32_t locked = 380;
constexpr int32_t open = 456;
constexpr int32_t openable = 484;
constexpr int32_t supporter = 564;
constexpr int32_t container = 192;
constexpr int32_t transparent = 664;
constexpr int32_t worn = 720;
constexpr int32_t female = 780;
constexpr int32_t neuter = 804;
constexpr int32_t plural_named = 828;
constexpr int32_t list_filter_mark = 968;  // the property named privately-named
constexpr int32_t mentioned = 1004;
constexpr int32_t marked_for_listing = 1132;
constexpr int32_t workflag = 1160;
constexpr int32_t list_grouping_key = 1568;
constexpr int32_t parse_name = 1632;
constexpr int32_t printed_plural_name = 1672;
constexpr int32_t name = 2564;
}  // namespace qv_lprop

// Class objects tested by the language code.
namespace qv_lclass {
constexpr int32_t thing = 11;
constexpr int32_t person = 13;
constexpr int32_t direction = 28;
}  // namespace qv_lclass

// Bit 16 of paragraph_flags: a paragraph's content is still expected.
constexpr int32_t QV_PARA_CONTENT_EXPECTED = 16;

// The say step taken before each literal piece of printed text: paragraph_printed
// := 1 and the content-expected bit cleared.
void qv_say_step(qv_process* proc);
// The say step, then the literal.
void qv_say_literal(qv_process* proc, const char* text);
// Sets the three regarding words.
void qv_set_regarding(qv_process* proc, int32_t object, int32_t count, int32_t marker);
// Whether the regarded subject is plural: a count of 2 or more, or a plural-named
// regarded object.
bool qv_regarding_plural(qv_process* proc);
// Either/or property p of object o, read with class inheritance.
bool qv_has(qv_process* proc, int32_t o, int32_t p);
