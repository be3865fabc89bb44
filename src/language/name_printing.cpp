// The standard rules of the name-printing activities (printing the name, printing
// the plural name, listing contents) and the printer of a capitalised name.
#include "qv_names.h"
#include "image/image.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "io/print.h"
#include "language/language.h"
#include "qv_routines.h"
#include "runtime/objects.h"
#include "runtime/properties.h"

namespace {

constexpr int32_t kNameScratchText = qv_addr::name_scratch + 4;  // after the length word
constexpr int32_t kPropertyNotRoutineOrString = 2;               // library error number

// Prints o's property p if it provides it; true when that printed something.
bool print_property(qv_process* proc, int32_t o, int32_t p) {
    return qv_provides(proc, o, p) && qv_fn_PrintOrRun(proc, o, p, 1) != 0;
}

}  // namespace

// The checks run in order: nothing, an invalid number, a routine, a string, the player, then the
// name properties, the first to print ending the rule.
int32_t qv_ifn_STANDARD_NAME_PRINTING_R(qv_process* proc) {
    const int32_t o = qv_read_variable(proc, qv_var::rulebook_parameter);
    // Object 0 prints the list writer internal rule's response Y.
    if (o == 0) {
        qv_fn_LIST_WRITER_INTERNAL_RM(proc, 'Y', 0, 0);
        return 1;
    }
    const int32_t metaclass = qv_metaclass(proc, o);
    // A negative number or one with no metaclass is printed as an illegal object number.
    if (o < 0 || metaclass == 0) {
        qv_print_C_string(proc, "<illegal object number ");
        qv_print_decimal(proc, o);
        qv_print_char(proc, '>');
        return 1;
    }
    // Numbers above the last text id are treated as routines before the string test is reached.
    if (o > QV_LAST_TEXT_ID || metaclass == qv_obj::metaclass_routine) {
        qv_print_C_string(proc, "<routine ");
        qv_print_decimal(proc, o);
        qv_print_char(proc, '>');
        return 1;
    }
    if (o >= QV_FIRST_TEXT_ID || metaclass == qv_obj::metaclass_string) {
        qv_print_C_string(proc, "<string \"");
        qv_print_text_literal(proc, o);
        qv_print_C_string(proc, "\">");
        return 1;
    }
    const int32_t mode = qv_read_variable(proc, qv_var::indefinite_mode);
    const int32_t caps = qv_read_variable(proc, qv_var::caps_mode);
    if (o == qv_read_variable(proc, qv_var::player)) {
        // Response A is used only for indefinite mode -1 with caps mode set; every other case uses
        // B.
        qv_fn_PRINT_PROTAGONIST_INTERNAL_RM(proc, mode == -1 && caps != 0 ? 'A' : 'B', 0, 0);
        return 1;
    }
    // Each name property counts only if it printed something; otherwise the next one is tried.
    if (mode != 0 && print_property(proc, o, qv_prop::name_when_articled)) return 1;
    if (caps != 0 && print_property(proc, o, qv_prop::capitalised_name)) {
        // Caps mode is cleared only after the capitalised name has printed.
        qv_write_variable(proc, qv_var::caps_mode, 0);
        return 1;
    }
    if (print_property(proc, o, qv_prop::printed_name)) return 1;
    // With no name property that printed, the object's number is printed.
    qv_print_decimal(proc, o);
    return 1;
}

int32_t qv_ifn_STANDARD_PLURAL_NAME_PRINTING_R(qv_process* proc) {
    qv_fn_PrintOrRun(proc, qv_read_variable(proc, qv_var::rulebook_parameter), qv_prop::printed_plural_name, 1);
    return 1;
}

int32_t qv_ifn_STANDARD_CONTENTS_LISTING_R(qv_process* proc) {
    const int32_t o = qv_read_variable(proc, qv_var::rulebook_parameter);
    // A non-instance gives 0 as the first entry of the list.
    const int32_t first = qv_is_instance(proc, o) ? qv_child(proc, o) : 0;
    qv_fn_WriteListFrom(proc, first, qv_read_variable(proc, qv_var::list_style),
                        qv_read_variable(proc, qv_var::list_depth), 1, 0);
    return 1;
}

// Prints a text or a property's value into the scratch buffer, uppercases its first byte through
// Glk and prints the bytes; returns 0 when the property value reads -1.
int32_t qv_ifn_CPrintOrRun(qv_process* proc, int32_t o, int32_t p) {
    if (o >= QV_FIRST_TEXT_ID || p == 0 || qv_metaclass(proc, o) == qv_obj::metaclass_string ||
        qv_metaclass(proc, o) == qv_obj::metaclass_routine) {
        qv_fn_VM_PrintToBuffer(proc, qv_addr::name_scratch, QV_NAME_SCRATCH_LENGTH, o, 0, 0);
    } else {
        const int32_t v = qv_read_prop_value(proc, o, p);
        if (v == -1) return 0;
        const int32_t kind = qv_metaclass(proc, v);
        // A value below 1, or an object-range number that is neither a string nor a routine, is a
        // run-time error.
        if (v < 1 || (v <= QV_LAST_OBJECT_ID && kind != qv_obj::metaclass_string && kind != qv_obj::metaclass_routine))
            return qv_fn_RunTimeError(proc, kPropertyNotRoutineOrString, o, p);
        qv_fn_VM_PrintToBuffer(proc, qv_addr::name_scratch, QV_NAME_SCRATCH_LENGTH, o, p, 0);
    }
    int32_t n = qv_read_word(proc, qv_addr::name_scratch, 0);
    // The stored length is clamped to the buffer size before the bytes are read back.
    if (n > QV_NAME_SCRATCH_LENGTH) n = QV_NAME_SCRATCH_LENGTH;
    qv_write_byte(proc, kNameScratchText,
                  qv_call_glk(proc, qv_glk::char_to_upper, {qv_read_byte(proc, kNameScratchText)}));
    for (int32_t i = 0; i < n; ++i) qv_print_char(proc, qv_read_byte(proc, kNameScratchText + i));
    // Marks a paragraph as printed only when at least one character was printed.
    if (n > 0) qv_write_variable(proc, qv_var::paragraph_printed, 1);
    return 1;
}
