// The parts of a run that the runtime takes from the layers above it: the initial
// world of this folder and the console's Glk layer.
#include "runtime/run_parts.h"

#include "image/image.h"
#include "io/console.h"
#include "io/miniglk.h"
#include "io/print.h"
#include "runtime/objects.h"

const qv_run_parts qv_parts = {
    qv_initial_memory,
    qv_initial_variable_values,
    qv_texts,
    qv_class_of,
    qv_metaclass_of,
    qv_initialiser,
    qv_initialise_object_tree,
    qv_default_receiver,
    qv_default_sender,
    qv_default_stylist,
    qv_default_glk,
    qv_initialise_miniglk_data,
    qv_release_miniglk_data,
    qv_initialise_miniglk,
    qv_print_C_string,
};

qv_class_tables qv_classes = {qv_class_of, qv_metaclass_of};
