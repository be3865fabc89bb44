// The print primitives: every character goes through the Glk dispatcher to the
// current output stream.
#pragma once

#include <cstdint>

#include "runtime/process.h"

void qv_print_char(qv_process* proc, int32_t c);
void qv_print_C_string(qv_process* proc, const char* s);
// Prints text literal `id` (QV_FIRST_TEXT_ID to QV_LAST_TEXT_ID) as stored; nothing for any other value or a
// missing literal.
void qv_print_text_literal(qv_process* proc, int32_t id);
void qv_print_decimal(qv_process* proc, int32_t n);
void qv_print_object(qv_process* proc, int32_t o);
void qv_print_dword(qv_process* proc, int32_t address);
void qv_opcode_streamchar(qv_process* proc, int32_t c);
void qv_opcode_streamunichar(qv_process* proc, int32_t c);
void qv_opcode_streamnum(qv_process* proc, int32_t n);
// The box-printing instruction, which this system does not offer: stops the run.
[[noreturn]] void qv_print_box(qv_process* proc, int32_t box);
// Sets a style through the process's stylist: `which` QV_STYLE_FIXED_PITCH with
// `what` 1 (on) or 0 (off), or QV_STYLE_TYPE with `what` a type style or a text
// value naming a style.
void qv_styling(qv_process* proc, int32_t which, int32_t what);

// The bits of paragraph_flags, the state of the paragraph breaks.
namespace qv_para {
constexpr int32_t completed = 1;
constexpr int32_t prompt_skip = 2;
constexpr int32_t suppress_prompt_skip = 4;
constexpr int32_t no_rulebook_breaks = 8;
constexpr int32_t content_expected = 16;
}  // namespace qv_para
constexpr int32_t QV_STYLE_FIXED_PITCH = 1;
constexpr int32_t QV_STYLE_TYPE = 2;
// The type styles.
constexpr int32_t QV_TYPE_ROMAN = 0;
constexpr int32_t QV_TYPE_BOLD = 1;
constexpr int32_t QV_TYPE_ITALIC = 2;
constexpr int32_t QV_TYPE_REVERSE = 3;
