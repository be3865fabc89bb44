// The testing commands that list the state of the run: SCENES and SCENES OFF,
// RELATIONS, SHOWHEAP, GLKLIST and RANDOM.
#include "rules/rule_kit.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "values/relations.h"

using namespace qv_kit;

namespace {

// RANDOM's sequence: with a negative length the position never wraps, so the raw
// draws run 0, 1, 2, ... for the rest of the run.
constexpr int32_t kPredictableLength = -100;

// These are the Glk window type codes; any other value prints as "unknown".
const char* window_type_name(int32_t type) {
    switch (type) {
        case 1: return "pair";
        case 2: return "blank";
        case 3: return "textbuffer";
        case 4: return "textgrid";
        case 5: return "graphics";
        default: return "unknown";
    }
}

// The next Glk object after `previous` by the iteration call `selector`, its rock left
// in the first result word.
int32_t iterate(qv_process* proc, int32_t selector, int32_t previous) {
    // Glk's iterate calls return the next object, or 0 when there are no more, and starting from 0
    // gives the first object; the rock goes into the result words.
    return qv_call_glk(proc, selector, {previous, qv_addr::glk_result_words});
}

// Valid only right after an iterate call, because each call overwrites the first result word.
int32_t rock(qv_process* proc) { return qv_read_word(proc, qv_addr::glk_result_words, 0); }

// "Stream 3 (201)" and the like, one line per object of the iteration.
void list_objects(qv_process* proc, int32_t selector, const char* label) {
    for (int32_t o = iterate(proc, selector, 0); o != 0; o = iterate(proc, selector, o)) {
        print_raw(proc, label);
        print_number(proc, o);
        print_raw(proc, " (");
        print_number(proc, rock(proc));
        print_raw(proc, ")");
        new_line(proc);
    }
}

}  // namespace

// The current scene status is printed before the confirmation, so switching on shows the state at
// once.
int32_t qv_ifn_ScenesOnSub(qv_process* proc) {
    set_var(proc, qv_var::scene_tracing, 1);
    qv_fn_ShowSceneStatus(proc);
    say_line_keeping_flags(proc, "(Scene monitoring now switched on. Type \"scenes off\" to switch it off again.)");
    return 1;
}

int32_t qv_ifn_ScenesOffSub(qv_process* proc) {
    set_var(proc, qv_var::scene_tracing, 0);
    say_line_keeping_flags(proc, "(Scene monitoring now switched off. Type \"scenes\" to switch it on again.)");
    return 1;
}

int32_t qv_ifn_ShowRelationsSub(qv_process* proc) { return qv_fn_IterateRelations(proc, qv_id_ShowOneRelation); }

int32_t qv_ifn_ShowOneRelation(qv_process* proc, int32_t rel) {
    // A relation without the show flag in its permissions prints nothing; the others are shown by
    // calling their own handler with the show task.
    if ((qv_rel_get(proc, rel, QV_RR_PERMISSIONS) & QV_RELF_SHOW) == 0) return 1;
    qv_call_2(proc, qv_rel_get(proc, rel, QV_RR_HANDLER), rel, QV_RELS_SHOW);
    return 1;
}

int32_t qv_ifn_ShowHeapSub(qv_process* proc) { return qv_fn_HeapDebug(proc, 0); }

int32_t qv_ifn_GlkListSub(qv_process* proc) {
    for (int32_t w = iterate(proc, qv_glk::window_iterate, 0); w != 0; w = iterate(proc, qv_glk::window_iterate, w)) {
        print_raw(proc, "Window ");
        print_number(proc, w);
        print_raw(proc, " (");
        print_number(proc, rock(proc));
        print_raw(proc, "): ");
        print_raw(proc, window_type_name(qv_call_glk(proc, qv_glk::window_get_type, {w})));
        const int32_t parent = qv_call_glk(proc, qv_glk::window_get_parent, {w});
        if (parent != 0) {
            print_raw(proc, ", parent is window ");
            print_number(proc, parent);
        } else {
            print_raw(proc, ", no parent (root)");
        }
        print_raw(proc, ", stream ");
        print_number(proc, qv_call_glk(proc, qv_glk::window_get_stream, {w}));
        const int32_t echo = qv_call_glk(proc, qv_glk::window_get_echo_stream, {w});
        if (echo != 0) {
            print_raw(proc, ", echo stream ");
            print_number(proc, echo);
        }
        new_line(proc);
    }
    list_objects(proc, qv_glk::stream_iterate, "Stream ");
    list_objects(proc, qv_glk::fileref_iterate, "Fileref ");
    // The sound channels are listed only when the gestalt call reports sound support; otherwise
    // the listing ends after the filerefs.
    if (qv_call_glk(proc, qv_glk::gestalt, {qv_glk::gestalt_sound, 0}) == 0) return 1;
    list_objects(proc, qv_glk::schannel_iterate, "Soundchannel ");
    return 1;
}

int32_t qv_ifn_PredictableSub(qv_process* proc) {
    proc->state.rng_sequence_length = kPredictableLength;
    // Resetting the position to 0 makes the next raw draw 0, whatever the earlier sequence was.
    proc->state.rng_sequence_position = 0;
    say_line_keeping_flags(proc, "[Random number generator now predictable.]");
    return 1;
}
