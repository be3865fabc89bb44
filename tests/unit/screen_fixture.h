// Helpers for tests of the screen routines: a host Glk layer that records every call
// with its arguments and may answer some itself, and a process whose main and status
// windows are open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "glk_fixture.h"
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"

struct qv_glk_call {
    int32_t selector;
    std::vector<int32_t> args;
};

// Answers a call in place of the console (returns true) or leaves it to the console.
using qv_glk_answer =
    std::function<bool(qv_process*, int32_t selector, const std::vector<int32_t>& args, int32_t* result)>;

struct qv_screen_host {
    static std::vector<qv_glk_call>& calls() {
        static std::vector<qv_glk_call> c;
        return c;
    }
    static qv_glk_answer& answer() {
        static qv_glk_answer a;
        return a;
    }
    static void dispatch(qv_process* proc, int32_t selector, int32_t argc, int32_t* result) {
        std::vector<int32_t> args;
        for (int32_t i = 0; i < argc; ++i) args.push_back(proc->state.stack[proc->state.stack_pointer - 1 - i]);
        calls().push_back({selector, args});
        int32_t r = 0;
        if (answer() && answer()(proc, selector, args, &r)) {
            for (int32_t i = 0; i < argc; ++i) qv_pull(proc);
            if (result != nullptr) *result = r;
            return;
        }
        qv_default_glk(proc, selector, argc, result);
    }
    static void install(qv_process* proc) {
        calls().clear();
        answer() = nullptr;
        proc->glk = dispatch;
    }
    static std::vector<int32_t> selectors() {
        std::vector<int32_t> s;
        for (const auto& c : calls()) s.push_back(c.selector);
        return s;
    }
    // The calls of one selector, in order.
    static std::vector<qv_glk_call> calls_of(int32_t selector) {
        std::vector<qv_glk_call> out;
        for (const auto& c : calls())
            if (c.selector == selector) out.push_back(c);
        return out;
    }
};

// A process after the heap and screen set-up: main window 1 (rock 201) current, status window
// 2 (rock 202); every character printed is recorded with its window's rock, and the
// Glk calls made afterwards are recorded by qv_screen_host.
struct qv_screen_process : qv_glk_process {
    explicit qv_screen_process(bool with_status_window = true) {
        proc->receiver = qv_recording_receiver;
        // The heap and the records that texts rely on, as the start-up leaves them.
        proc->exit_jump = 1;
        qv_write_variable(proc, qv_var::unicode_available, 1);
        qv_write_variable(proc, qv_var::text_cast_buffer, qv_addr::text_cast_buffers);
        qv_write_variable(proc, qv_var::text_cast_capacity, 1027);
        qv_write_word(proc, qv_addr::run_time_problem_record, 0, -1);
        qv_fn_HeapInitialise(proc);
        qv_write_variable(proc, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
        proc->exit_jump = 0;
        qv_write_variable(proc, qv_var::initial_status_line_height, 1);
        qv_fn_VM_Initialise(proc);
        if (!with_status_window) qv_write_variable(proc, qv_var::status_window, 0);
        qv_received_values().clear();
        qv_screen_host::install(proc);
    }
    // The text printed into the windows with this rock since the last call.
    std::string text_of(int32_t rock) {
        std::string text;
        std::vector<qv_received> rest;
        for (const auto& r : qv_received_values()) {
            if (r.rock == rock)
                text.push_back(static_cast<char>(r.ch));
            else
                rest.push_back(r);
        }
        qv_received_values() = rest;
        return text;
    }
    int32_t var(int32_t n) { return qv_read_variable(proc, n); }
    int32_t stream_of_window(int32_t window) { return proc->miniglk->windows[window].stream_id; }
};
