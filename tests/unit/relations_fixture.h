// A process for the relation tests: the fixture's classes, kind descriptors of the
// tests' relations, property records for the properties the relation routines use,
// and story text captured. The static relation records are the image's own.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "class_fixture.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/embedding.h"
#include "runtime/memory.h"
#include "runtime/properties.h"
#include "test_support.h"
#include "values/relations.h"

namespace relfx {

// Kind descriptors of relations: the image's own, and some of the tests' in a free
// area of the test image.
constexpr int32_t objects_to_objects = qv_addr::kind_object_relation_1;
constexpr int32_t equality_kind = qv_addr::kind_equality_relation;
constexpr int32_t numbers_to_numbers = 180000;
constexpr int32_t texts_to_objects = 180016;
constexpr int32_t texts_to_texts = 180032;
constexpr int32_t objects_to_numbers = 180048;
constexpr int32_t numbers_to_texts = 180064;
constexpr int32_t pair_of_numbers = 180080;  // combination [72, 2, 35, 35]
constexpr int32_t list_of_pairs = 180096;    // list [54, 1, pair_of_numbers]
constexpr int32_t list_of_numbers = 180112;  // list [54, 1, 35]
constexpr int32_t list_of_objects = 180128;  // list [54, 1, 32]
constexpr int32_t list_of_texts = 180144;    // list [54, 1, 38]

constexpr int32_t containment = qv_addr::relation_containment;
constexpr int32_t equality = qv_addr::relation_equality;

// Where the tests put property values and other arrays.
constexpr int32_t values_area = 160000;

// Property records: property number n has its record at 64 + 16 n, except the
// records whose addresses the relation routines know.
constexpr int32_t record(int32_t n) { return qv_addr::property_records + 16 * n; }

}  // namespace relfx

struct RelationsTest : ::testing::Test {
    qv_class_fixture classes;
    qv_test_process p;
    int32_t next_value = relfx::values_area;

    RelationsTest() {
        std::memset(qv_properties, 0, sizeof qv_properties);
        for (int32_t n = 0; n <= 30; ++n) qv_write_word(p, relfx::record(n), 1, n);
        qv_write_word(p, qv_prop::workflag, 1, 36);
        qv_write_word(p, qv_prop::vector, 1, 56);
        write_words(relfx::numbers_to_numbers, {qv_kind::relation, 2, qv_kind::number, qv_kind::number});
        write_words(relfx::texts_to_objects, {qv_kind::relation, 2, qv_kind::text, qv_kind::object});
        write_words(relfx::texts_to_texts, {qv_kind::relation, 2, qv_kind::text, qv_kind::text});
        write_words(relfx::objects_to_numbers, {qv_kind::relation, 2, qv_kind::object, qv_kind::number});
        write_words(relfx::numbers_to_texts, {qv_kind::relation, 2, qv_kind::number, qv_kind::text});
        write_words(relfx::pair_of_numbers, {qv_kind::combination, 2, qv_kind::number, qv_kind::number});
        write_words(relfx::list_of_pairs, {qv_kind::list, 1, relfx::pair_of_numbers});
        write_words(relfx::list_of_numbers, {qv_kind::list, 1, qv_kind::number});
        write_words(relfx::list_of_objects, {qv_kind::list, 1, qv_kind::object});
        write_words(relfx::list_of_texts, {qv_kind::list, 1, qv_kind::text});
        qv_capture_story_text(p);
    }
    ~RelationsTest() override { std::memset(qv_properties, 0, sizeof qv_properties); }

    void write_words(int32_t address, std::initializer_list<int32_t> words) {
        int32_t i = 0;
        for (int32_t w : words) qv_write_word(p, address, i++, w);
    }

    // Gives object o its own value of property record p (one word, holding v).
    int32_t give(int32_t o, int32_t p, int32_t v) {
        const int32_t address = next_value;
        next_value += 4;
        qv_give_own_value(this->p, o, p, address, v);
        return address;
    }
    int32_t prop(int32_t o, int32_t p) { return qv_read_prop_value(this->p, o, p); }

    // Lays out the heap and the block-value stack as the memory-initialising rule does.
    void start_heap() {
        qv_call_0(p, qv_id_HeapInitialise);
        qv_write_variable(p, qv_var::block_value_stack_pointer, qv_addr::block_value_stack_end);
    }

    // Runs the body as inside a story run.
    qv_captured_run run(const std::function<void()>& body) { return qv_run_captured(p, body); }

    // Relation tasks and entries.
    int32_t task(int32_t rel, int32_t t, int32_t x = 0, int32_t y = 0) { return qv_fn_RelationTest(p, rel, t, x, y); }
    int32_t entry(int32_t rel, int32_t i) { return qv_call_3(p, qv_id_BlkValueRead, rel, i, 0); }
    int32_t new_relation(int32_t kind) { return qv_fn_RELATION_TY_Create(p, kind, 0, 0); }
    int32_t new_list(int32_t kind = qv_kind::list) { return qv_call_2(p, qv_id_BlkValueCreate, kind, 0); }
    std::vector<int32_t> items(int32_t list) {
        std::vector<int32_t> v;
        const int32_t n = qv_call_1(p, qv_id_LIST_OF_TY_GetLength, list);
        for (int32_t i = 1; i <= n; ++i) v.push_back(qv_call_3(p, qv_id_LIST_OF_TY_GetItem, list, i, 0));
        return v;
    }
    int32_t new_text(const char* s) {
        const int32_t t = qv_call_2(p, qv_id_BlkValueCreate, qv_kind::text, 0);
        qv_write_string(p, t, s);
        return t;
    }
};

// Runs a test body inside a run: failed when it takes any exit.
#define RELATIONS_RUN(...)                                                                    \
    do {                                                                                      \
        const qv_captured_run relations_run_ = run([&] { __VA_ARGS__; });                     \
        /* Failures inside the run were written to the captured output. */                    \
        if (::testing::Test::HasFailure()) std::fputs(relations_run_.output.c_str(), stdout); \
        ASSERT_EQ(relations_run_.exit_code, -1) << relations_run_.output;                     \
    } while (0)
