// The task list's text: the fourteen things to try, the same at every reading.
#include "qv_names.h"
#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_routines.h"
#include "runtime/memory.h"

namespace {

constexpr const char* kHeading = "Here are some things you can try:";
constexpr const char* kTasks[] = {
    "Photograph four cryptids",
    "Knock down a tree",
    "Black out the webcams",
    "Re-enact the clotheslines photos",
    "Scare the birds",
    "Spike Woolgrim Senior's water",
    "Get rid of the park ranger",
    "Break the microphone",
    "Change the weather",
    "Find a place for a nap",
    "Find some camoflage",
    "Feed the Slurrowick",
    "Throw some snow",
    "Take down the drone",
};

}  // namespace

// The task list's description.
int32_t qv_ifn_task_list_description(qv_process* proc) {
    if (qv_read_variable(proc, qv_var::response_source_mode) != 0) {
        qv_print_C_string(proc, "\"");
        qv_print_C_string(proc, kHeading);
        for (const char* task : kTasks) {
            qv_print_C_string(proc, "\n[line break]  ");
            qv_print_C_string(proc, task);
        }
        qv_print_C_string(proc, "\"");
        return 1;
    }
    qv_say_literal(proc, kHeading);
    qv_say_literal(proc, " \n");
    const int32_t count = static_cast<int32_t>(sizeof kTasks / sizeof kTasks[0]);
    for (int32_t i = 0; i < count; ++i) {
        qv_say_literal(proc, "  ");
        qv_say_literal(proc, kTasks[i]);
        if (i + 1 < count) qv_say_literal(proc, " \n");
    }
    return 1;
}
