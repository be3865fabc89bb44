// The task list's text: the fourteen things to try, the same at every reading.
#include "qv_names.h"
#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "rules/rule_kit.h"

using namespace qv_kit;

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
    // In source-text mode the routine prints the text's source: the heading and every task inside
    // one pair of quotes, each task after a newline, a [line break] marker and two spaces.
    if (qv_read_variable(proc, qv_var::response_source_mode) != 0) {
        print_raw(proc, "\"");
        print_raw(proc, kHeading);
        for (const char* task : kTasks) {
            print_raw(proc, "\n[line break]  ");
            print_raw(proc, task);
        }
        print_raw(proc, "\"");
        return 1;
    }
    // Otherwise the heading is said, followed by its break, and each task is said indented by two
    // spaces.
    say_text(proc, kHeading);
    say_text(proc, " \n");
    // Count is 14; a task is followed by a break only when another comes, so after the last one (i
    // = 13, i + 1 = 14) none is said.
    const int32_t count = static_cast<int32_t>(sizeof kTasks / sizeof kTasks[0]);
    for (int32_t i = 0; i < count; ++i) {
        say_text(proc, "  ");
        say_text(proc, kTasks[i]);
        if (i + 1 < count) say_text(proc, " \n");
    }
    return 1;
}
