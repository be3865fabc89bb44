// Stand-in until properties land: a property read stops the run.
#include "runtime/properties.h"

int32_t qv_read_prop_value(qv_process* proc, int32_t o, int32_t p) {
    qv_fatal_message(proc, "property read (%d, %d) is not built yet\n", o, p);
}

qv_property_slot qv_properties[QV_OBJECT_SLOTS];
