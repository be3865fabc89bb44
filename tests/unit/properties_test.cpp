#include <gtest/gtest.h>

#include <cstring>

#include "class_fixture.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/memory.h"
#include "runtime/properties.h"
#include "test_support.h"

namespace {

constexpr int32_t kRecords = qv_addr::property_records;  // one record of 16 bytes per number
constexpr int32_t kValues = 150000;                      // where the fixture puts property values

// A process with the fixture's classes, an empty property table and records for
// property numbers 0 to QV_LAST_PROPERTY_NUMBER.
struct Properties : ::testing::Test {
    qv_class_fixture classes;
    qv_test_process p;
    int32_t next_value = kValues;

    Properties() {
        std::memset(qv_properties, 0, sizeof qv_properties);
        for (int32_t n = 0; n <= QV_LAST_PROPERTY_NUMBER; ++n) qv_write_word(p, record(n), 1, n);
    }
    ~Properties() override { std::memset(qv_properties, 0, sizeof qv_properties); }

    static int32_t record(int32_t n) { return kRecords + 16 * n; }

    // Gives o its own value of property n, `words` words long, holding v in word 0.
    int32_t give(int32_t o, int32_t n, int32_t v, int32_t words = 1) {
        int32_t address = next_value;
        next_value += 4 * words;
        qv_write_word(p, address, 0, v);
        share(o, n, address, words);
        return address;
    }
    static void share(int32_t o, int32_t n, int32_t address, int32_t words = 1) {
        qv_properties[o].address[n] = address;
        qv_properties[o].length[n] = words;
    }
    int32_t read(int32_t o, int32_t n) { return qv_read_prop_value(p, o, record(n)); }
};

constexpr int32_t kDescription = 20;
constexpr int32_t kOpen = 30;  // an either/or property

}  // namespace

TEST_F(Properties, ReadsInheritThroughTheClassChain) {
    give(fx::thing, kDescription, 1111);
    give(fx::person, kDescription, 2222);
    EXPECT_EQ(read(fx::pebble, kDescription), 1111);  // from its class
    EXPECT_EQ(read(fx::marmot, kDescription), 2222);  // animal -> person
    EXPECT_EQ(read(fx::meadow, kDescription), 0);     // no class of a room has one
    give(fx::marmot, kDescription, 3333);
    EXPECT_EQ(read(fx::marmot, kDescription), 3333);  // its own value wins

    // An either/or value of 0 that the object owns is its value, whatever its class holds.
    give(fx::thing, kOpen, 1);
    give(fx::box, kOpen, 0);
    EXPECT_EQ(read(fx::box, kOpen), 0);
    EXPECT_EQ(read(fx::pebble, kOpen), 1);

    // Objects 5 to 8 look at the metaclass object 2 after themselves; 1 is consulted
    // only for itself.
    give(2, kDescription, 44);
    give(1, kDescription, 55);
    EXPECT_EQ(read(5, kDescription), 44);
    EXPECT_EQ(read(fx::room, kDescription), 0);
    EXPECT_EQ(read(1, kDescription), 55);
}

TEST_F(Properties, OutOfRangeObjectsAndNumbersGiveNothing) {
    give(fx::pebble, kDescription, 7);
    for (int32_t o : {0, -1, QV_LAST_OBJECT_ID + 1, 5000}) EXPECT_EQ(read(o, kDescription), 0) << o;
    // A record whose number is outside 0 to QV_LAST_PROPERTY_NUMBER.
    for (int32_t n : {QV_LAST_PROPERTY_NUMBER + 1, 999, -1}) {
        const int32_t bad = record(0) + 4000;
        qv_write_word(p, bad, 1, n);
        EXPECT_EQ(qv_read_prop_value(p, fx::pebble, bad), 0);
        EXPECT_EQ(qv_provides(p, fx::pebble, bad), 0);
        EXPECT_EQ(qv_prop_addr(p, 0, fx::pebble, bad), 0);
        EXPECT_EQ(qv_prop_len(p, 0, fx::pebble, bad), 0);
        auto run = qv_run_captured(p, [&] { qv_write_prop_value(p, fx::pebble, bad, 1); });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.output, "impossible property write (44, " + std::to_string(n) + ")\n");
    }
    auto run = qv_run_captured(p, [&] { qv_read_prop_value(p, fx::pebble, 195526); });
    EXPECT_EQ(run.output, "Memory access out of range: 195530\n");
}

TEST_F(Properties, WritesGoToTheObjectsOwnValueOnly) {
    const int32_t value = give(fx::pebble, kDescription, 7);
    qv_write_prop_value(p, fx::pebble, record(kDescription), 8);
    EXPECT_EQ(qv_read_word(p, value, 0), 8);

    give(fx::thing, kDescription + 1, 1);
    struct Case {
        int32_t o, n;
    };
    for (auto c : {Case{fx::box, kDescription + 1}, Case{0, kDescription}, Case{QV_LAST_OBJECT_ID + 1, kDescription},
                   Case{-2, kDescription}}) {
        auto run = qv_run_captured(p, [&] { qv_write_prop_value(p, c.o, record(c.n), 9); });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.output, "impossible property write (" + std::to_string(c.o) + ", " + std::to_string(c.n) + ")\n");
    }
    EXPECT_EQ(read(fx::thing, kDescription + 1), 1);

    // Objects sharing one value address share the value.
    share(fx::box, kDescription, value);
    qv_write_prop_value(p, fx::box, record(kDescription), 12);
    EXPECT_EQ(read(fx::pebble, kDescription), 12);
}

TEST_F(Properties, ChangeForms) {
    struct Case {
        int32_t old, v, form, stored, result;
    };
    const Case cases[] = {
        {5, 9, 1, 9, 9}, {5, 0, 2, 4, 4}, {5, 0, 3, 4, 5}, {5, 0, 4, 6, 6},
        {5, 0, 5, 6, 5}, {1, 4, 6, 5, 5}, {5, 1, 7, 4, 4}, {INT32_MAX, 0, 4, INT32_MIN, INT32_MIN},
    };
    const int32_t value = give(fx::pebble, kDescription, 0);
    for (const auto& c : cases) {
        qv_write_word(p, value, 0, c.old);
        EXPECT_EQ(qv_change_prop_value(p, fx::pebble, record(kDescription), c.v, c.form), c.result) << c.form;
        EXPECT_EQ(qv_read_word(p, value, 0), c.stored) << c.form;
    }
    // An inherited value is read, then the write fails.
    const int32_t class_value = give(fx::thing, kDescription + 1, 5);
    auto run = qv_run_captured(p, [&] { qv_change_prop_value(p, fx::box, record(kDescription + 1), 0, 2); });
    EXPECT_EQ(run.output, "impossible property write (46, 21)\n");
    EXPECT_EQ(qv_read_word(p, class_value, 0), 5);
}

TEST_F(Properties, AddressLengthAndProvision) {
    const int32_t one = give(fx::pebble, kDescription, 7);
    const int32_t words = give(fx::pebble, 78, 0, 3);
    give(fx::thing, 79, 1);
    EXPECT_EQ(qv_prop_addr(p, 0, fx::pebble, record(kDescription)), one);
    EXPECT_EQ(qv_prop_len(p, 0, fx::pebble, record(kDescription)), 4);
    EXPECT_EQ(qv_prop_addr(p, 0, fx::pebble, record(78)), words);
    EXPECT_EQ(qv_prop_len(p, 0, fx::pebble, record(78)), 12);
    EXPECT_EQ(qv_prop_addr(p, 0, fx::pebble, record(79)), 0);  // inherited only
    EXPECT_EQ(qv_prop_len(p, 0, fx::pebble, record(79)), 0);
    EXPECT_EQ(qv_prop_addr(p, 0, QV_LAST_OBJECT_ID + 1, record(kDescription)), 0);

    EXPECT_EQ(qv_provides(p, fx::pebble, record(79)), 1);
    EXPECT_EQ(qv_provides(p, fx::container, record(79)), 1);  // a class, through its superclass
    EXPECT_EQ(qv_provides(p, fx::thing, record(79)), 1);
    EXPECT_EQ(qv_provides(p, fx::meadow, record(79)), 0);
    give(1, 80, 1);
    EXPECT_EQ(qv_provides(p, 1, record(80)), 0);  // 1 is outside 2 to QV_LAST_OBJECT_ID
    EXPECT_EQ(qv_provides(p, QV_LAST_OBJECT_ID + 1, record(79)), 0);
}

TEST_F(Properties, MessageCallsRunARoutineHeldByTheClass) {
    give(fx::person, 40, qv_id_scene_increment);  // answers its first argument
    qv_write_variable(p, qv_var::self, 77);
    EXPECT_EQ(qv_mcall_1(p, fx::marmot, record(40), 5), 5);
    EXPECT_EQ(qv_read_variable(p, qv_var::self), 77);
    EXPECT_EQ(qv_mcall_0(p, fx::pebble, record(40)), 0);
    EXPECT_EQ(qv_mcall_0(p, 0, record(40)), 0);
}

TEST_F(Properties, KindGenericPropertiesOfObjects) {
    give(fx::thing, 79, 1);
    EXPECT_EQ(qv_provides_gprop(p, qv_kind::object, fx::pebble, record(79)), 1);
    EXPECT_EQ(qv_provides_gprop(p, qv_kind::object, fx::thing, record(79)), 0);  // a class
    EXPECT_EQ(qv_provides_gprop(p, qv_kind::object, fx::meadow, record(79)), 0);
    EXPECT_EQ(qv_provides_gprop(p, qv_kind::object, 0, record(79)), 0);
    qv_write_word(p, record(81), 0, 2);  // provided by every instance
    EXPECT_EQ(qv_provides_gprop(p, qv_kind::object, fx::meadow, record(81)), 1);
    EXPECT_EQ(qv_provides_gprop(p, qv_kind::object, fx::room, record(81)), 0);

    EXPECT_EQ(qv_read_gprop_value(p, qv_kind::object, fx::pebble, record(79)), 1);
    const int32_t own = give(fx::pebble, 79, 0);
    qv_write_gprop_value(p, qv_kind::object, fx::pebble, record(79), 6);
    qv_change_gprop_value(p, 32, fx::pebble, record(79), 0, 4);
    EXPECT_EQ(qv_read_word(p, own, 0), 7);
    auto run = qv_run_captured(p, [&] { qv_write_gprop_value(p, qv_kind::object, fx::box, record(79), 1); });
    EXPECT_EQ(run.output, "impossible property write (46, 79)\n");
}

TEST_F(Properties, KindGenericPropertiesOfScenes) {
    // The scenes: kind 33, one value, properties held by object 7.
    qv_write_word(p, qv_addr::kind_value_counts, qv_kind::scene, 1);
    qv_write_word(p, qv_addr::kind_property_holders, qv_kind::scene, 7);
    const int32_t array = 160000;
    qv_write_word(p, array, 3, 21);  // scene 1's value
    qv_write_word(p, array, 4, 99);  // the word after the kind's array
    give(7, 90, array);

    EXPECT_EQ(qv_provides_gprop(p, qv_kind::scene, 1, record(90)), 1);
    EXPECT_EQ(qv_provides_gprop(p, qv_kind::scene, 0, record(90)), 0);
    EXPECT_EQ(qv_provides_gprop(p, qv_kind::scene, 2, record(90)), 0);
    EXPECT_EQ(qv_provides_gprop(p, qv_kind::scene, 1, record(91)), 0);       // the holder lacks it
    EXPECT_EQ(qv_provides_gprop(p, qv_kind::table_name, 1, record(90)), 0);  // a kind with no values

    EXPECT_EQ(qv_read_gprop_value(p, qv_kind::scene, 1, record(90)), 21);
    qv_write_gprop_value(p, qv_kind::scene, 1, record(90), 22);
    EXPECT_EQ(qv_read_word(p, array, 3), 22);
    qv_change_gprop_value(p, 33, 1, record(90), 8, 6);
    EXPECT_EQ(qv_read_word(p, array, 3), 30);
    qv_change_gprop_value(p, 33, 1, record(90), 0, 3);
    EXPECT_EQ(qv_read_word(p, array, 3), 29);

    // A write outside the kind's values, or through a holder without the property,
    // would land outside the kind's array: it stops the run instead.
    struct Case {
        int32_t kind, x, n;
        bool change;
    };
    for (auto c : {Case{33, 2, 90, false}, Case{33, 0, 90, true}, Case{33, 1, 91, false}, Case{34, 1, 90, true}}) {
        auto run = qv_run_captured(p, [&] {
            if (c.change)
                qv_change_gprop_value(p, c.kind, c.x, record(c.n), 1, 4);
            else
                qv_write_gprop_value(p, c.kind, c.x, record(c.n), 1);
        });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.output, "impossible property write (kind " + std::to_string(c.kind) + ", value " +
                                  std::to_string(c.x) + ", property " + std::to_string(c.n) + ")\n");
    }
    EXPECT_EQ(qv_read_word(p, array, 4), 99);
    EXPECT_EQ(qv_read_word(p, array, 3), 29);
}
