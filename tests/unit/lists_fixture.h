// A process with a fresh heap for the tests of lists, combinations and stored
// actions, and helpers to build and read lists of numbers.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "qv_names.h"
#include "lists_values_fixture.h"

namespace lx {
// Kind descriptors the fixture lays in the image.
constexpr int32_t numbers = 150000;       // [54, 1, 35] list of numbers
constexpr int32_t lists = 150012;         // [54, 1, numbers] list of lists of numbers
constexpr int32_t times = 150024;         // [54, 1, 50] list of times
constexpr int32_t objects = 150036;       // [54, 1, 32] list of objects
constexpr int32_t pair = 150048;          // [72, 2, 35, 35]
constexpr int32_t list_pair = 150064;     // [72, 2, numbers, 54]
constexpr int32_t combinations = 150080;  // [54, 1, pair] list of number pairs
}  // namespace lx

struct ListsTest : ::testing::Test {
    qv_lists_process p;
    int32_t initial_free = 0;

    void SetUp() override {
        auto run = qv_run_captured(p, [&] {
            qv_call_0(p, qv_id_HeapInitialise);
            qv_write_variable(p, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
            clear_problem();  // the record as the image has it: nothing pending
            p.words(lx::numbers, {qv_kind::list, 1, qv_kind::number});
            p.words(lx::lists, {qv_kind::list, 1, lx::numbers});
            p.words(lx::times, {qv_kind::list, 1, qv_kind::time});
            p.words(lx::objects, {qv_kind::list, 1, qv_kind::object});
            p.words(lx::pair, {qv_kind::combination, 2, qv_kind::number, qv_kind::number});
            p.words(lx::list_pair, {qv_kind::combination, 2, lx::numbers, qv_kind::list});
            p.words(lx::combinations, {qv_kind::list, 1, lx::pair});
            release(make(lx::numbers, {1}));
        });
        ASSERT_EQ(run.exit_code, -1) << run.output;
        initial_free = free_space();
        qv_take_story_text();
    }

    // Bytes in the heap's free blocks (blocks merged or not).
    int32_t free_space() {
        int32_t total = 0;
        for (int32_t b = p.word(qv_addr::heap, 3); b != -1; b = p.word(b, 3)) total += int32_t(1) << qv_read_byte(p, b);
        return total;
    }

    // A new list of kind `kind` holding the given items.
    int32_t make(int32_t kind, std::initializer_list<int32_t> items) {
        const int32_t list = qv_call_2(p, qv_id_BlkValueCreate, kind, 0);
        for (int32_t v : items) qv_fn_LIST_OF_TY_InsertItem(p, list, v, 0, 0, 0);
        return list;
    }
    int32_t numbers(std::initializer_list<int32_t> items) { return make(lx::numbers, items); }

    std::vector<int32_t> items(int32_t list) {
        std::vector<int32_t> out;
        const int32_t n = qv_fn_LIST_OF_TY_GetLength(p, list);
        for (int32_t i = 1; i <= n; ++i) out.push_back(qv_fn_LIST_OF_TY_GetItem(p, list, i, 0));
        return out;
    }
    void release(int32_t v) { qv_call_1(p, qv_id_BlkValueFree, v); }
    int32_t capacity(int32_t v) { return qv_call_1(p, qv_id_BlkValueLBCapacity, v); }
    int32_t refcount(int32_t v) { return qv_call_1(p, qv_id_BlkValueGetRefCountPrimitive, v); }
    int32_t long_block(int32_t v) { return qv_call_1(p, qv_id_BlkValueGetLongBlock, v); }
    int32_t problem() { return p.word(qv_addr::run_time_problem_record, 0); }
    void clear_problem() { qv_write_word(p, qv_addr::run_time_problem_record, 0, -1); }
};

using IntVec = std::vector<int32_t>;
