#include <gtest/gtest.h>

#include <cstring>

#include "class_fixture.h"
#include "qv_names.h"
#include "image/image.h"
#include "runtime/properties.h"
#include "values/property_values.h"
#include "lists_values_fixture.h"

namespace {

// Property records of the fixture (the story's addresses where it has them).
constexpr int32_t kEverywhere = 3000;  // owned by the root class
constexpr int32_t kPrivate = 3040;     // owned by one object alone
constexpr int32_t kValues = 150000;    // where the fixture keeps property values
// The value arrays of the kinds' property holders, as the image has them.
constexpr int32_t kSceneArray = qv_addr::kind_property_arrays;          // recurring
constexpr int32_t kLanguageArray = qv_addr::kind_property_arrays + 32;  // viewpoint

struct PropertyValues : ::testing::Test {
    qv_class_fixture classes;
    qv_lists_process p;
    int32_t next_value = kValues;

    PropertyValues() {
        std::memset(qv_properties, 0, sizeof qv_properties);
        p.words(qv_prop::description, {0, 20, 0, 0, fx::thing, -1});
        p.words(qv_prop::kd_count, {0, 58, 0, 0, fx::root, -1});
        p.words(qv_prop::adaptive_text_viewpoint, {0, 40, 0, 0, -1});
        p.words(qv_prop::recurring, {0, 41, 1, 0, -1});
        p.words(kEverywhere, {0, 42, 0, 0, fx::root, -1});
        p.words(kPrivate, {0, 43, 0, 0, 67, -1});
        // kind_hierarchy: 0 root, 1 thing, 2 person (under thing), 3 room.
        p.words(qv_addr::kind_hierarchy, {fx::root, 0, fx::thing, 0, fx::person, 1, fx::room, 0});
        // Natural languages: 6 values held by object 8; the scene: 1 value held by 7.
        qv_write_word(p, qv_addr::kind_value_counts, qv_kind::natural_language, 6);
        qv_write_word(p, qv_addr::kind_property_holders, qv_kind::natural_language, 8);
        qv_write_word(p, qv_addr::kind_value_counts, qv_kind::scene, 1);
        qv_write_word(p, qv_addr::kind_property_holders, qv_kind::scene, 7);
        p.words(kSceneArray, {3, 0, 0, 1});
        p.words(kLanguageArray, {8, 0, 0, 4, 1, 1, 1, 1, 1});
        give(8, qv_prop::adaptive_text_viewpoint, kLanguageArray);
        give(7, qv_prop::recurring, kSceneArray);
        give(fx::pebble, qv_prop::kd_count, 1);
        give(fx::marmot, qv_prop::kd_count, 2);
        give(fx::meadow, qv_prop::kd_count, 3);
        give(fx::pebble, qv_prop::description, 555);
        give(fx::marmot, qv_prop::description, 666);
    }
    ~PropertyValues() override { std::memset(qv_properties, 0, sizeof qv_properties); }

    int32_t give(int32_t o, int32_t record, int32_t v) {
        const int32_t address = next_value;
        next_value += 4;
        qv_give_own_value(p, o, record, address, v);
        return address;
    }
};

}  // namespace

TEST_F(PropertyValues, ValuesOfKindsLiveInTheHoldersArrays) {
    EXPECT_EQ(qv_fn_GProperty(p, qv_kind::natural_language, 1, qv_prop::adaptive_text_viewpoint, 0), 4);
    EXPECT_EQ(qv_fn_GProperty(p, qv_kind::natural_language, 6, qv_prop::adaptive_text_viewpoint, 0), 1);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::natural_language, 6, qv_prop::adaptive_text_viewpoint, 0), 1);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::natural_language, 7, qv_prop::adaptive_text_viewpoint, 0), 0);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::natural_language, 0, qv_prop::adaptive_text_viewpoint, 0), 0);
    // The holder lacks it.
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::scene, 1, qv_prop::adaptive_text_viewpoint, 0), 0);
    // No holder at all.
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::grammatical_tense, 1, qv_prop::adaptive_text_viewpoint, 0), 0);

    const int32_t next = p.word(kSceneArray, 4);
    EXPECT_EQ(qv_write_scene_gproperty(p, 1, qv_prop::recurring, 0), 1);
    EXPECT_EQ(qv_fn_GProperty(p, qv_kind::scene, 1, qv_prop::recurring, 0), 0);
    EXPECT_EQ(p.word(kSceneArray, 3), 0);
    EXPECT_EQ(p.word(kSceneArray, 0), 3);
    EXPECT_EQ(p.word(kSceneArray, 4), next);

    // With quiet set, a value outside the kind reads 0 without a report.
    auto run = qv_run_captured(p, [&] {
        EXPECT_EQ(qv_fn_GProperty(p, qv_kind::natural_language, 7, qv_prop::adaptive_text_viewpoint, 1), 0);
    });
    EXPECT_EQ(run.exit_code, -1);
    EXPECT_EQ(qv_take_story_text(), "");
}

TEST_F(PropertyValues, KindArgumentsOutsideTheKindTablesHaveNoValueProperties) {
    // Word 77 onwards would lie past the table of counts.
    EXPECT_EQ(qv_fn_ProvidesProperty(p, 77, 1, qv_prop::adaptive_text_viewpoint, 0), 0);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_addr::default_list_kind, 1, qv_prop::adaptive_text_viewpoint, 0), 0);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, -5, 1, qv_prop::adaptive_text_viewpoint, 0), 0);
}

TEST_F(PropertyValues, ObjectsMayHaveWhatTheirKindChainOrTheRootAllows) {
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::object, fx::pebble, qv_prop::description, 0), 1);  // thing, pair 1
    // Person, then thing.
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::object, fx::marmot, qv_prop::description, 0), 1);
    EXPECT_EQ(qv_object_gproperty(p, fx::marmot, qv_prop::description), 666);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::object, fx::meadow, qv_prop::description, 0), 0);  // a room
    // Allowed, but no value given anywhere.
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::object, fx::box, kEverywhere, 0), 0);
    give(fx::thing, kEverywhere, 12);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::object, fx::box, kEverywhere, 0), 1);  // through its class
    EXPECT_EQ(qv_fn_GProperty(p, qv_kind::object, fx::box, kEverywhere, 0), 12);
    // A record whose word 0 is 2 counts as provided by every instance.
    qv_write_word(p, kEverywhere, 0, 2);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::object, fx::meadow, kEverywhere, 0), 1);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::object, fx::thing, kEverywhere, 0), 0);  // a class, not an instance
    // An owner list naming the object itself.
    give(67, kPrivate, 3);
    EXPECT_EQ(qv_fn_ScanPropertyMetadata(p, 67, kPrivate, 4), 1);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::object, 67, kPrivate, 0), 1);
    EXPECT_EQ(qv_fn_ProvidesProperty(p, qv_kind::object, 68, kPrivate, 0), 0);
    EXPECT_EQ(qv_fn_ScanPropertyMetadata(p, 99, kPrivate, 4), 0);

    EXPECT_EQ(qv_write_object_gproperty(p, fx::pebble, qv_prop::description, 777), 1);
    EXPECT_EQ(qv_fn_GProperty(p, qv_kind::object, fx::pebble, qv_prop::description, 1), 777);
}

TEST_F(PropertyValues, ProblemsTenAndEleven) {
    struct Case {
        int32_t kind, value, property, problem;
    };
    const Case cases[] = {
        {qv_kind::object, fx::meadow, qv_prop::description, 10},  // a room may not have it
        {qv_kind::object, 0, qv_prop::description, 10},           // nothing, owners without the root
        {qv_kind::object, 0, kEverywhere, 11},                    // nothing, owners with the root
        {qv_kind::object, fx::box, kEverywhere, 11},              // allowed but never given
        {qv_kind::natural_language, 7, qv_prop::adaptive_text_viewpoint, 11},
        {qv_kind::natural_language, 0, qv_prop::adaptive_text_viewpoint, 11},
    };
    // Problems are held back (suspended) so that the record shows what was raised.
    for (const auto& c : cases) {
        p.words(qv_addr::run_time_problem_record, {-1, 0, 0, 0, 0, 0, 1});
        EXPECT_EQ(qv_fn_GProperty(p, c.kind, c.value, c.property, 0), 0);
        EXPECT_EQ(p.word(qv_addr::run_time_problem_record, 0), c.problem) << c.value;
        EXPECT_EQ(p.word(qv_addr::run_time_problem_record, 1), c.value);
        EXPECT_EQ(p.word(qv_addr::run_time_problem_record, 2), c.property);
        p.words(qv_addr::run_time_problem_record, {-1, 0, 0, 0, 0, 0, 1});
        EXPECT_EQ(qv_fn_WriteGProperty(p, c.kind, c.value, c.property, 99), 1);
        EXPECT_EQ(p.word(qv_addr::run_time_problem_record, 0), c.problem) << c.value;
        p.words(qv_addr::run_time_problem_record, {-1, 0, 0, 0, 0, 0, 1});
        EXPECT_EQ(qv_fn_GProperty(p, c.kind, c.value, c.property, 1), 0);  // quiet
        EXPECT_EQ(p.word(qv_addr::run_time_problem_record, 0), -1);
    }
    EXPECT_EQ(qv_take_story_text(), "");
    EXPECT_EQ(p.word(kLanguageArray, 2), 0);  // nothing was written next to the values
}

TEST_F(PropertyValues, PrintersAndTheClassTest) {
    p.words(qv_prop::description, {0, 20, 0, 400, fx::thing, -1});
    qv_fn_PrintPropertyName(p, ~qv_prop::description);
    qv_fn_PrintPropertyName(p, qv_prop::description);
    const char* name = qv_texts[400 - QV_FIRST_TEXT_ID];
    const std::string once = name ? name : "";
    EXPECT_EQ(qv_take_story_text(), once + once);
    EXPECT_EQ(qv_fn_PROPERTY_TY_Say(p, qv_prop::description), 1);
    EXPECT_EQ(qv_take_story_text(), "property 1392");

    EXPECT_EQ(qv_fn_RProperty(p, fx::pebble, fx::thing, qv_prop::description), 555);
    EXPECT_EQ(qv_fn_RProperty(p, fx::pebble, fx::person, qv_prop::description), 0);
    EXPECT_EQ(qv_fn_Prop_Falsity(p), 0);
}
