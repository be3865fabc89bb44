// The support routine of each block-value kind.
#include "qv_routines.h"
#include "runtime/memory.h"
#include "values/block_values.h"
#include "values/flex.h"
#include "qv_names.h"

int32_t qv_ifn_KOVSupportFunction(qv_process* proc, int32_t kind, int32_t failure_text) {
    // A kind above QV_LAST_KIND_ID, compared unsigned (so negative values too), is read as a
    // descriptor address, and its word 0, the constructor, picks the routine.
    if (static_cast<uint32_t>(kind) > uint32_t(QV_LAST_KIND_ID)) kind = qv_read_word(proc, kind, 0);
    switch (kind) {
        case qv_kind::text: return qv_id_TEXT_TY_Support;
        case qv_kind::stored_action: return qv_id_STORED_ACTION_TY_Support;
        case qv_kind::list: return qv_id_LIST_OF_TY_Support;
        case qv_kind::relation: return qv_id_RELATION_TY_Support;
        case qv_kind::combination: return qv_id_COMBINATION_TY_Support;
        default:
            // The message is given only when failure_text is nonzero; either way the result is 0,
            // which callers can test.
            if (failure_text != 0) qv_fn_BlkValueError(proc, failure_text);
            return 0;
    }
}
