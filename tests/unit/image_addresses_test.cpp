// The named addresses of the image point at what their names say: property records
// of the right property, kind descriptors, tables and constant text values as the
// initial image holds them (the relation tests check the static relation records).
#include <gtest/gtest.h>

#include <vector>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"

namespace {

int32_t initial_word(int32_t address, int32_t index = 0) {
    const uint8_t* b = qv_initial_memory + address + 4 * index;
    return int32_t(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]));
}

std::vector<int32_t> initial_words(int32_t address, int32_t count) {
    std::vector<int32_t> w;
    for (int32_t i = 0; i < count; ++i) w.push_back(initial_word(address, i));
    return w;
}

}  // namespace

TEST(ImageAddresses, PropertyRecordsAreOfTheirProperties) {
    // A property record is [0, number, either/or flag, name text, owners..., -1].
    const struct {
        int32_t record, number;
    } cases[] = {
        {qv_prop::workflag, 36},
        {qv_prop::description, 43},
        {qv_prop::leading_through_destination, 45},
        {qv_prop::vector, 56},
        {qv_prop::matching_key, 57},
        {qv_prop::kd_count, 58},
        {qv_prop::adaptive_text_viewpoint, 82},
        {qv_prop::recurring, 84},
        {qv_prop::thing_chain, 86},
        {qv_prop::supporter_chain, 90},
        {qv_prop::person_chain, 93},
    };
    for (const auto& c : cases) {
        EXPECT_GE(c.record, qv_addr::property_records);
        EXPECT_LT(c.record, qv_addr::property_records_end);
        EXPECT_EQ(initial_word(c.record, 0), 0) << c.record;
        EXPECT_EQ(initial_word(c.record, 1), c.number) << c.record;
        EXPECT_EQ(initial_word(c.record, 3), QV_FIRST_TEXT_ID + c.number) << c.record;  // its name text
    }
}

TEST(ImageAddresses, KindDescriptors) {
    using W = std::vector<int32_t>;
    EXPECT_EQ(initial_words(qv_addr::kind_rule_token, 4), (W{66, 2, 49, 75}));
    EXPECT_EQ(initial_words(qv_addr::kind_activity_on_objects, 3), (W{68, 1, 32}));
    EXPECT_EQ(initial_words(qv_addr::kind_real_function, 3), (W{63, 2, 36}));
    EXPECT_EQ(initial_words(qv_addr::kind_equality_relation, 4), (W{65, 2, 55, 55}));
    for (int32_t k : {qv_addr::object_relation_kind, qv_addr::kind_object_relation_1, qv_addr::kind_object_relation_2,
                      qv_addr::kind_object_relation_3, qv_addr::kind_object_relation_4})
        EXPECT_EQ(initial_words(k, 4), (W{65, 2, 32, 32})) << k;
    EXPECT_EQ(initial_words(qv_addr::default_list_kind, 3), (W{54, 1, 30}));
}

TEST(ImageAddresses, TablesAndTextValues) {
    // The table list names the story's tables; each table starts with its column count.
    using W = std::vector<int32_t>;
    EXPECT_EQ(initial_words(qv_addr::table_list, 4),
              (W{qv_addr::empty_table, qv_addr::table_final_question_options, qv_addr::table_locale_priorities,
                 qv_addr::table_ordinary_status}));
    EXPECT_EQ(initial_word(qv_addr::table_final_question_options), 5);
    EXPECT_EQ(initial_word(qv_addr::table_locale_priorities), 2);
    EXPECT_EQ(initial_word(qv_addr::table_ordinary_status), 3);
    EXPECT_EQ(initial_words(qv_addr::text_command_prompt, 2), (W{97, 1073}));
    EXPECT_EQ(initial_words(qv_addr::text_right_status, 2), (W{97, qv_id_SL_Score_Moves}));
    EXPECT_EQ(initial_words(qv_addr::text_left_status, 2), (W{97, qv_id_SL_Location}));
}
