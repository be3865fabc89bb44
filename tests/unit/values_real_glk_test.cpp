// The text casts and the printing helpers over the Glk layer's own memory streams.
#include <gtest/gtest.h>

#include "glk_fixture.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

namespace {

// A Glk-backed process given the text state these routines read: Unicode on, the cast buffer, a
// problem record of -1, an initialised heap, and the block-value stack pointer at its end address.
struct qv_text_glk_process : qv_glk_process {
    qv_text_glk_process() {
        qv_write_variable(proc, qv_var::unicode_available, 1);
        qv_write_variable(proc, qv_var::text_cast_buffer, qv_addr::text_cast_buffers);
        qv_write_word(proc, qv_addr::run_time_problem_record, 0, -1);
        qv_fn_HeapInitialise(proc);
        qv_write_variable(proc, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
    }
};

}  // namespace

TEST(TextsOverGlk, CastingAndPrintingIntoArrays) {
    qv_text_glk_process p;
    const int32_t before = p->state.current_output_stream;
    const qv_glk_outcome outcome = qv_run_glk(p, [&] {
        const int32_t t = qv_fn_BlkValueCreate(p, qv_kind::text, 0);
        qv_write_word(p, t, 1, qv_id_FlexDebug);  // a routine printing "Block never created.\n"
        // Measuring the cast counts the 21 characters of "Block never created.\n"; Transmute then
        // stores them in the text, and reading past the end gives 0.
        EXPECT_EQ(qv_fn_TEXT_TY_CharacterLength(p, t), 21);
        qv_fn_TEXT_TY_Transmute(p, t);
        EXPECT_EQ(qv_fn_BlkValueRead(p, t, 0, 0), 'B');
        EXPECT_EQ(qv_fn_BlkValueRead(p, t, 20, 0), '\n');
        EXPECT_EQ(qv_fn_BlkValueRead(p, t, 21, 0), 0);

        const int32_t after = qv_read_byte(p, 803);
        // With room for only 3 bytes, the call still answers the full length 4 of "ABCD" but
        // writes only "ABC".
        EXPECT_EQ(qv_call_4(p, qv_id_Glulx_PrintAnyToArray, 800, 3, qv_id_BlkPrintHexadecimal, 0xABCD), 4);
        EXPECT_EQ(qv_read_byte(p, 800), 'A');
        EXPECT_EQ(qv_read_byte(p, 802), 'C');
        EXPECT_EQ(qv_read_byte(p, 803), after);

        EXPECT_EQ(qv_call_2(p, qv_id_Glulx_ChangeAnyToCString, qv_id_BlkPrintHexadecimal, 0x1234),
                  qv_addr::c_string_scratch);
        // The C string goes to the scratch area: first the byte 0xE0, then the digits, then a 0
        // terminator.
        EXPECT_EQ(qv_read_byte(p, qv_addr::c_string_scratch), 0xE0);
        EXPECT_EQ(qv_read_byte(p, qv_addr::c_string_scratch + 1), '1');
        EXPECT_EQ(qv_read_byte(p, qv_addr::c_string_scratch + 4), '4');
        EXPECT_EQ(qv_read_byte(p, qv_addr::c_string_scratch + 5), 0);
    });
    // -1 means the body ran to its end without exiting; the output stream and the interpreter
    // stack must also be back where they began.
    EXPECT_EQ(outcome.exit_code, -1) << outcome.output << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(p->state.current_output_stream, before);
    EXPECT_EQ(p->state.stack_pointer, 0);
}
