#include "test_support.h"

#include <unistd.h>

#include <cstring>

#include "image/image.h"
#include "io/console.h"
#include "io/miniglk.h"
#include "runtime/embedding.h"
#include "runtime/memory.h"
#include "runtime/properties.h"
#include "runtime/undo.h"

namespace {
// The state a process shares with every other in the program: the property table
// and the console's input. Each test process starts them afresh (the table filled as
// a run fills it), so that no test sees what an earlier one left behind; a process
// that ends leaves them alone, since a test may still hold another process.
void reset_shared_state() {
    std::memset(qv_properties, 0, sizeof qv_properties);
    qv_set_default_sender_input(nullptr);
}
}  // namespace

qv_test_process::qv_test_process() : proc(qv_new_process()) {
    reset_shared_state();
    proc->exit_jump = 1;
    qv_initialise_memory_and_stack(proc);
    qv_initialise_variables(proc);
    for (auto** array : {&proc->state.object_parent, &proc->state.object_child, &proc->state.object_sibling})
        *array = static_cast<int32_t*>(qv_calloc(proc, QV_OBJECT_SLOTS, sizeof(int32_t)));
    qv_initialiser(proc);
    proc->exit_jump = 0;
}

qv_test_process::~qv_test_process() { qv_free_process(proc); }

qv_captured_run qv_run_captured(qv_process* proc, const std::function<void()>& body) {
    qv_captured_run run{-1, {}};
    std::fflush(stdout);
    char path[] = "/tmp/qv_capture_XXXXXX";
    int fd = mkstemp(path);
    int saved = dup(1);
    dup2(fd, 1);
    proc->exit_jump = 1;
    try {
        body();
    } catch (const qv_exit_request& request) {
        run.exit_code = request.code == 1 ? 1 : 0;
    }
    proc->exit_jump = 0;
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) run.output.append(buffer, size_t(n));
    close(fd);
    unlink(path);
    return run;
}

namespace {
std::string story_text;

void keep_story_text(int32_t, uint16_t ch, const char*) { story_text.push_back(static_cast<char>(ch)); }
}  // namespace

void qv_capture_story_text(qv_process* proc) {
    qv_initialise_miniglk(proc);
    qv_set_process_receiver(proc, keep_story_text, 1);
    story_text.clear();
}

std::string qv_take_story_text() {
    std::string text;
    text.swap(story_text);
    return text;
}

std::vector<int32_t> qv_read_bytes(qv_process* proc, int32_t address, int32_t length) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < length; ++i) out.push_back(qv_read_byte(proc, address + i));
    return out;
}
