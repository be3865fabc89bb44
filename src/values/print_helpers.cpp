// Printing any value: the three helpers that take their arguments on the value
// stack (the first argument on top) with the count as their one parameter.
#include "qv_names.h"
#include "image/image.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"

namespace {

// A value inside the image whose first byte is this is printed as a dictionary word.
constexpr int32_t kDictionaryEntry = 0x60;
constexpr int32_t kCStringMarker = 0xE0;
// At most this many characters are kept by the conversion to a C string.
constexpr int32_t kCStringLength = 64;

// The byte at v when v lies inside the image, else -1: values beyond the image
// are not dictionary entries.
int32_t qv_byte_if_inside(qv_process* proc, int32_t v) {
    // Values at or beyond himem are never read as bytes.
    if (v >= proc->state.himem) return -1;
    return qv_read_byte(proc, v);
}

}  // namespace

// With no arguments or a first argument of 0 or below, nothing is printed. Routine calls get the
// remaining argc - 1 arguments still on the stack.
int32_t qv_ifn_Glulx_PrintAnything(qv_process* proc, int32_t argc) {
    if (argc <= 0) return 1;
    const int32_t v = qv_pull(proc);
    if (v <= 0) return 1;
    if (qv_byte_if_inside(proc, v) == kDictionaryEntry) {
        qv_print_dword(proc, v);
    } else if (v > QV_LAST_TEXT_ID) {
        qv_opcode_call(proc, v, argc - 1, nullptr);
    } else {
        const int32_t metaclass = qv_metaclass(proc, v);
        if (v >= QV_FIRST_TEXT_ID || metaclass == qv_obj::metaclass_string) {
            qv_print_text_literal(proc, v);
        } else if (metaclass == qv_obj::metaclass_routine) {
            qv_opcode_call(proc, v, argc - 1, nullptr);
        } else if (metaclass == qv_obj::metaclass_object) {
            if (argc == 1) {
                const int32_t saved = qv_read_variable(proc, qv_var::indefinite_mode);
                // A lone object is printed with indefinite mode set to -1, and the old mode is
                // restored afterwards.
                qv_write_variable(proc, qv_var::indefinite_mode, -1);
                qv_fn_PSN__(proc, v);
                qv_write_variable(proc, qv_var::indefinite_mode, saved);
            } else {
                // With further arguments the object goes back on the stack and PrintOrRun gets all
                // argc of them.
                qv_push(proc, v);
                qv_opcode_call(proc, qv_id_PrintOrRun, argc, nullptr);
            }
        }
    }
    return 1;
}

int32_t qv_ifn_Glulx_PrintAnyToArray(qv_process* proc, int32_t argc) {
    const int32_t array = qv_pull(proc);
    const int32_t length = qv_pull(proc);
    // The current stream is saved so that output returns to it after printing into the array.
    const int32_t old = qv_call_glk(proc, qv_glk::stream_get_current, {});
    const int32_t stream = qv_call_glk(proc, qv_glk::stream_open_memory, {array, length, 1, 0});
    if (stream == 0) return 0;
    qv_call_glk_no_result(proc, qv_glk::stream_set_current, {stream});
    qv_fn_Glulx_PrintAnything(proc, argc - 2);
    qv_call_glk_no_result(proc, qv_glk::stream_set_current, {old});
    qv_call_glk_no_result(proc, qv_glk::stream_close, {stream, -1});
    // Given -1, stream_close leaves its two counts on the value stack; the first pulled is kept as
    // the count written and the other is discarded.
    const int32_t written = qv_pull(proc);
    qv_pull(proc);
    return written;
}

// Pushes the length and then the array, so that the array is on top as PrintAnyToArray expects.
// The text is written after a marker byte and ends with a zero byte; 70 characters printed put the
// zero at offset 64.
int32_t qv_ifn_Glulx_ChangeAnyToCString(qv_process* proc, int32_t argc) {
    const int32_t text = qv_addr::c_string_scratch + 1;
    qv_push(proc, kCStringLength);
    qv_push(proc, text);
    const int32_t printed = qv_fn_Glulx_PrintAnyToArray(proc, argc + 2);
    qv_write_byte(proc, qv_addr::c_string_scratch, kCStringMarker);
    qv_write_byte(proc, text + (printed < kCStringLength ? printed : kCStringLength), 0);
    return qv_addr::c_string_scratch;
}
