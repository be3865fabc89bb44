// The two set-up steps of the initial world that run at the start of every run:
// pointing the property table at the objects' values in the memory image, and
// laying out the initial object tree. Both walk tables generated from data/.
#include "image/image.h"

#include "qv_image_data.h"
#include "runtime/memory.h"
#include "runtime/properties.h"

namespace {
}

void qv_initialiser(qv_process* proc) {
    for (int32_t o = 0; o < QV_OBJECT_SLOTS; ++o) {
        for (int32_t p = 0; p <= QV_LAST_PROPERTY_NUMBER; ++p) {
            qv_properties[o].address[p] = 0;
            qv_properties[o].length[p] = 0;
        }
    }
    for (const qv_property_setting& s : qv_property_settings) {
        // A setting whose record or value has no place in the data yet is left out.
        if (s.record == 0 || s.address == 0) continue;
        int32_t p = qv_read_word(proc, s.record, 1);
        if (p < 0 || p > QV_LAST_PROPERTY_NUMBER) continue;
        qv_properties[s.object].address[p] = s.address;
        qv_properties[s.object].length[p] = s.length;
    }
}

void qv_initialise_object_tree(qv_process* proc) {
    qv_state& s = proc->state;
    for (const qv_tree_entry& e : qv_tree_entries) {
        if (e.parent != 0) s.object_parent[e.object] = e.parent;
        if (e.child != 0) s.object_child[e.object] = e.child;
        if (e.sibling != 0) s.object_sibling[e.object] = e.sibling;
    }
}
