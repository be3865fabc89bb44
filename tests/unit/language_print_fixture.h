// A process with the initial world in place whose story text is kept, for the
// tests of the printing routines.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qv_names.h"
#include "image/image.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/objects.h"
#include "runtime/properties.h"
#include "test_support.h"

struct qv_language_process {
    qv_test_process p;
    int32_t next_scratch = qv_addr::route_matrix;  // unused by the printing routines

    qv_language_process() {
        qv_initialiser(p);
        qv_initialise_object_tree(p);
        qv_capture_story_text(p);
        qv_write_variable(p, qv_var::unicode_available, 1);
        qv_run_captured(p, [&] {
            qv_call_0(p, qv_id_HeapInitialise);
            qv_write_variable(p, qv_var::block_value_stack_pointer, qv_addr::array_sanity_words);
        });
        qv_take_story_text();
    }
    qv_process* operator->() { return p.proc; }
    operator qv_process*() { return p.proc; }

    int32_t var(int32_t n) { return qv_read_variable(p, n); }
    void set_var(int32_t n, int32_t v) { qv_write_variable(p, n, v); }

    // A constant text value [97, word] in scratch memory.
    int32_t constant_text(int32_t word) {
        const int32_t at = next_scratch;
        qv_write_word(p, at, 0, 97);
        qv_write_word(p, at, 1, word);
        next_scratch += 8;
        return at;
    }
    // A word array in scratch memory.
    int32_t words(std::initializer_list<int32_t> ws) {
        const int32_t at = next_scratch;
        int32_t i = 0;
        for (int32_t w : ws) qv_write_word(p, at, i++, w);
        next_scratch += 4 * i;
        return at;
    }
    // Empties the object tree and makes the given objects the children of holder,
    // in this order.
    void children(int32_t holder, std::initializer_list<int32_t> kids) {
        for (auto it = kids.end(); it != kids.begin();) qv_move(p, *--it, holder);
    }
    std::vector<int32_t> children_of(int32_t holder) {
        std::vector<int32_t> out;
        for (int32_t c = qv_child(p, holder); c != 0; c = qv_sibling(p, c)) out.push_back(c);
        return out;
    }

    // Runs body, returning the story text printed; a fatal stop is recorded.
    std::string run(const std::function<void()>& body) {
        last = qv_run_captured(p, body);
        return qv_take_story_text();
    }
    qv_captured_run last{-1, {}};
};
