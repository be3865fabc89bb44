// The release line of the banner, the library credit lines and the undo snapshot
// taken on request.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "rules/library_credits.h"
#include "runtime/memory.h"
#include "runtime/undo.h"

// Credit n counts from 1: n = 1 gives the first line, and 0 or anything past
// QV_LIBRARY_CREDIT_COUNT gives nullptr.
const char* qv_library_credit_line(int32_t n) {
    static const char* const lines[QV_LIBRARY_CREDIT_COUNT] = {
        "Quarrow Runtime version 1 by the Woolgrim Quarrow developers",
        "Quarrow Standard Rules version 1 by the Woolgrim Quarrow developers",
        "Quarrow English Language version 1 by the Woolgrim Quarrow developers",
        "Quarrow Console Glk version 1 by the Woolgrim Quarrow developers",
    };
    if (n < 1 || n > QV_LIBRARY_CREDIT_COUNT) return nullptr;
    return lines[n - 1];
}

int32_t qv_ifn_VM_Describe_Release(qv_process* proc) {
    qv_print_C_string(proc, "Release ");
    // The release number is two bytes, high byte first, so bytes 1 and 2 give 1 * 256 + 2 = 258.
    qv_print_decimal(
        proc, qv_read_byte(proc, qv_addr::release_number) * 256 + qv_read_byte(proc, qv_addr::release_number + 1));
    qv_print_C_string(proc, " / Serial number ");
    for (int32_t a = qv_addr::serial_code; a < qv_addr::serial_code_end; ++a) {
        const int32_t c = qv_read_byte(proc, a);
        // A serial-code byte of 13 prints as 10, so a carriage return comes out as a new line.
        qv_print_char(proc, c == 13 ? 10 : c);
    }
    return 1;
}

int32_t qv_ifn_ShowOneExtension(qv_process* proc, int32_t n) {
    const char* line = qv_library_credit_line(n);
    // An out-of-range n prints nothing and still returns 1.
    if (line != nullptr) qv_print_C_string(proc, line);
    return 1;
}

int32_t qv_ifn_ShowExtensionVersions(qv_process* proc) {
    for (int32_t n = 1; n <= QV_LIBRARY_CREDIT_COUNT; ++n) {
        // Each credit goes through the dispatcher and is followed by a new line, even one that
        // printed nothing.
        qv_fn_ShowOneExtension(proc, n);
        qv_print_C_string(proc, "\n");
    }
    return 1;
}

int32_t qv_ifn_ShowFullExtensionVersions(qv_process* proc) { return qv_fn_ShowExtensionVersions(proc); }

int32_t qv_ifn_VM_Save_Undo(qv_process* proc) {
    // The result is 1 whatever the snapshot call does.
    qv_save_snapshot(proc);
    return 1;
}
