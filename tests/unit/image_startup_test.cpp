// The initial world after the start-up steps of a run: the header, the variables,
// the class tables, the texts, the property table and the object tree.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "qv_names.h"
#include "image/image.h"
#include "qv_routines.h"
#include "runtime/memory.h"
#include "runtime/properties.h"
#include "test_support.h"

namespace {

// A process after the start-up steps that precede the Glk set-up.
struct started_world {
    // The process whose state the two start-up steps fill; each test that builds a started_world
    // gets a new one.
    qv_test_process p;
    // The initialiser runs before the object tree is set up, and the tests below read both the
    // property table and the tree from this state.
    started_world() {
        qv_initialiser(p);
        qv_initialise_object_tree(p);
    }
};

// Text ids start at QV_FIRST_TEXT_ID, so the id is turned into an index into qv_texts. A null
// entry becomes "<null>" so that a missing text shows up as a readable mismatch, since building a
// std::string from a null pointer is undefined.
std::string text_of(int32_t id) {
    const char* t = qv_texts[id - QV_FIRST_TEXT_ID];
    return t == nullptr ? std::string("<null>") : std::string(t);
}

}  // namespace

TEST(ImageStartup, HeaderHoldsReleaseAndSerialOnlyAfterStart) {
    // The image itself has an all-zero header, so release and serial can only come from the
    // start-up steps.
    for (int a = 0; a < qv_addr::header_end; ++a) EXPECT_EQ(qv_initial_memory[a], 0) << a;
    started_world w;
    EXPECT_EQ(qv_read_sword(w.p, qv_addr::release_number, 0), 1);
    EXPECT_EQ(qv_read_byte(w.p, qv_addr::serial_code), '2');
    // 78386 is 0x00013232: the release 1 in the upper half and 0x32 0x32, the character '2' twice,
    // in the lower half, which matches the serial "220505" checked below.
    EXPECT_EQ(qv_read_word(w.p, qv_addr::release_number, 0), 78386);
    for (int a = 0; a <= 49; ++a) EXPECT_EQ(qv_read_word(w.p, a, 0), 0) << a;
    EXPECT_EQ(0, std::memcmp(w.p->state.memory + qv_addr::serial_code, "220505", 6));
    // Every byte past the header still equals the initial image, so start-up writes only into the
    // header.
    EXPECT_EQ(0, std::memcmp(w.p->state.memory + qv_addr::header_end, qv_initial_memory + qv_addr::header_end,
                             QV_MEMORY_SIZE - qv_addr::header_end));
}

TEST(ImageStartup, VariablesStartWithTheirInitialValues) {
    started_world w;
    auto var = [&](int n) { return qv_read_variable(w.p, n); };
    EXPECT_EQ(var(qv_var::command_prompt), qv_addr::text_command_prompt);
    EXPECT_EQ(qv_read_word(w.p, qv_addr::text_command_prompt, 0), 97);
    EXPECT_EQ(qv_read_word(w.p, qv_addr::text_command_prompt, 1), qv_text::command_prompt);
    EXPECT_EQ(text_of(qv_text::command_prompt), ">");
    EXPECT_EQ(var(qv_var::time_of_day), -1);
    EXPECT_EQ(var(qv_var::action_converted), -1);
    EXPECT_EQ(var(qv_var::left_status_text), qv_addr::text_left_status);
    EXPECT_EQ(var(qv_var::right_status_text), qv_addr::text_right_status);
    EXPECT_EQ(qv_read_word(w.p, qv_addr::text_left_status, 1), qv_id_SL_Location);
    EXPECT_EQ(qv_read_word(w.p, qv_addr::text_right_status, 1), qv_id_SL_Score_Moves);
    // The same 540 is the word at start_of_play_record + 12 in FixedWordsOfTheImage.
    EXPECT_EQ(var(qv_var::spare_6), 540);
    EXPECT_EQ(var(qv_var::self), 0);
    EXPECT_EQ(var(qv_var::spare_49), qv_addr::table_ordinary_status);
    int non_zero = 0;
    // This counts over the static table of initial values, not the started process, so it holds
    // however the variables are later changed.
    for (int n = 0; n < QV_VARIABLE_COUNT; ++n) non_zero += qv_initial_variable_values[n] != 0;
    EXPECT_EQ(non_zero, 56);
}

TEST(ImageStartup, FixedWordsOfTheImage) {
    struct Case {
        int32_t address, word;
    };
    // clang-format off
    const Case cases[] = {
        {qv_addr::array_sanity_words, 16339},         {qv_addr::array_sanity_words + 4, 12345},
        {qv_addr::run_time_problem_record, -1},       {qv_addr::action_data, 973},
        {qv_addr::empty_text_value + 4, 1069},        {qv_addr::start_of_play_record + 12, 540},
        {qv_addr::table_ordinary_status, 3},          {qv_addr::table_ordinary_status + 4, qv_addr::status_bar_table},
        {qv_addr::dictionary, QV_DICTIONARY_ENTRIES}, {qv_addr::action_routines, QV_ACTION_COUNT},
    };
    // clang-format on
    for (const Case& c : cases) {
        int32_t a = c.address;
        // Words are stored big-endian: four bytes from the image, most significant first, read
        // without any process.
        int32_t w = int32_t((uint32_t(qv_initial_memory[a]) << 24) | (uint32_t(qv_initial_memory[a + 1]) << 16) |
                            (uint32_t(qv_initial_memory[a + 2]) << 8) | qv_initial_memory[a + 3]);
        EXPECT_EQ(w, c.word) << "at " << a;
    }
}

TEST(ImageStartup, TextsByIdAndTheTrailingEmptyEntry) {
    EXPECT_EQ(text_of(QV_FIRST_TEXT_ID), "absent");
    EXPECT_EQ(text_of(QV_LAST_TEXT_ID), "yourself");
    EXPECT_EQ(text_of(qv_text::empty_text), "");
    EXPECT_EQ(text_of(qv_text::serial_code), "220505");
    // The C++ literal is two characters, a backslash and an opening parenthesis.
    EXPECT_EQ(text_of(1074), "\\(");
    // 1209 is an index into qv_texts, not a text id. The entry must be present and empty, not
    // null, before its contents are compared.
    ASSERT_NE(qv_texts[1209], nullptr);
    EXPECT_STREQ(qv_texts[1209], "");
}

TEST(ImageStartup, ClassChainsEndAtOne) {
    auto chain = [](int32_t o) {
        std::string s;
        // Walks up from the object's class to each class of that class, stopping at 1 or 0. For
        // the vehicle class this gives 18, then 11, then 9, then stops on reaching 1.
        for (int32_t k = qv_class_of[o]; k != 1 && k != 0; k = qv_class_of[k]) s += std::to_string(k) + " ";
        return s;
    };
    EXPECT_EQ(chain(qv_class::vehicle), "18 11 9 ");
    EXPECT_EQ(chain(qv_class::man), "13 11 9 ");
    EXPECT_EQ(chain(qv_obj::north), "28 9 ");
    EXPECT_EQ(chain(qv_obj::compass), "2 ");
    EXPECT_EQ(chain(qv_class::supporter), "11 9 ");
    EXPECT_EQ(qv_class_of[0], 0);
    EXPECT_EQ(qv_metaclass_of[0], 0);
    for (int32_t o = 1; o <= QV_LAST_OBJECT_ID; ++o) {
        // Objects 1 to 4 and 9 to 28 are class objects and have metaclass 1; every other object
        // has metaclass 2.
        bool is_class = o <= 4 || (o >= 9 && o <= 28);
        EXPECT_EQ(qv_metaclass_of[o], is_class ? 1 : 2) << o;
    }
    const int32_t instances[][2] = {{qv_obj::yourself, qv_class::person},
                                    {qv_obj::parking_lot, qv_class::room},
                                    {qv_obj::lower_gate, qv_class::door},
                                    {qv_obj::grate, qv_class::door}};
    for (auto& c : instances) EXPECT_EQ(qv_class_of[c[0]], c[1]) << c[0];
}

// Checks each object with a parent against its parent's child list. The object must appear exactly
// once, every listed child must name that parent, and the children must be in ascending order.
// Objects without a parent must have no sibling.
TEST(ImageStartup, TreeInvariantsHoldForEveryObject) {
    started_world w;
    const qv_state& s = w.p->state;
    int with_parent = 0;
    for (int32_t o = 1; o <= QV_LAST_OBJECT_ID; ++o) {
        int32_t parent = s.object_parent[o];
        if (parent == 0) {
            EXPECT_EQ(s.object_sibling[o], 0) << o;
            continue;
        }
        ++with_parent;
        int seen = 0;
        int32_t previous = 0;
        for (int32_t c = s.object_child[parent]; c != 0; c = s.object_sibling[c]) {
            EXPECT_EQ(s.object_parent[c], parent);
            EXPECT_GT(c, previous) << "children of " << parent << " in ascending order";
            previous = c;
            seen += c == o;
        }
        EXPECT_EQ(seen, 1) << o;
    }
    EXPECT_EQ(with_parent, 98);
    // Objects 1 to 28 are never placed in the tree, and the compass is the only one of them with
    // children: the twelve objects 29 to 40 listed below.
    for (int32_t o = 1; o <= 28; ++o) {
        EXPECT_EQ(s.object_parent[o], 0);
        if (o != qv_obj::compass) {
            EXPECT_EQ(s.object_child[o], 0) << o;
        }
    }
}

TEST(ImageStartup, TreeChainsOfThePlaces) {
    started_world w;
    const qv_state& s = w.p->state;
    auto children = [&](int32_t h) {
        std::string out;
        for (int32_t c = s.object_child[h]; c != 0; c = s.object_sibling[c]) out += std::to_string(c) + " ";
        return out;
    };
    EXPECT_EQ(children(qv_obj::compass), "29 30 31 32 33 34 35 36 37 38 39 40 ");
    EXPECT_EQ(children(qv_obj::den), "62 63 64 65 ");
    EXPECT_EQ(children(qv_obj::marsh), "79 82 ");
    EXPECT_EQ(children(qv_obj::pole), "80 ");
    EXPECT_EQ(children(qv_obj::birdhouse), "81 ");
    EXPECT_EQ(children(qv_obj::pocket), "167 ");
    // The player, the parking lot and the car all start at the top level.
    EXPECT_EQ(s.object_parent[qv_obj::yourself], 0);
    EXPECT_EQ(s.object_parent[qv_obj::parking_lot], 0);
    EXPECT_EQ(s.object_parent[qv_obj::car], 0);
}

TEST(ImageStartup, PropertyTableIsClearedAndFilled) {
    qv_test_process p;
    // Stale values are planted in slot 0 first, so the loop below shows that the initialiser
    // clears the table instead of leaving old entries.
    qv_properties[0].address[3] = 9;
    qv_properties[0].length[QV_LAST_PROPERTY_NUMBER] = 9;
    qv_initialiser(p);
    for (int32_t p = 0; p < QV_PROPERTY_NUMBERS; ++p) {
        EXPECT_EQ(qv_properties[0].address[p], 0) << p;
        EXPECT_EQ(qv_properties[0].length[p], 0) << p;
    }
    // Objects 1 to 6 have only the 65 either/or properties: 260 bytes each.
    for (int32_t o = 1; o <= 7; ++o) {
        // Each object takes 260 bytes, one 4-byte word for each of 65 flags. Object 3, for
        // example, starts at property_values + 520.
        EXPECT_EQ(qv_properties[o].address[0], qv_addr::property_values + 260 * (o - 1)) << o;
        EXPECT_EQ(qv_properties[o].length[0], 1);
    }
    // The thing class and score_photos point at the same address 26812, so they share one stored
    // value instead of each having its own copy.
    EXPECT_EQ(qv_properties[qv_class::thing].address[qv_prop_number::action_bitmap], 26812);
    EXPECT_EQ(qv_properties[qv_class::score_photos].address[qv_prop_number::action_bitmap], 26812);
    EXPECT_EQ(qv_properties[qv_class::thing].length[qv_prop_number::action_bitmap], 9);
    EXPECT_EQ(qv_properties[qv_obj::scene_kind_holder].address[qv_prop_number::recurring], 131539);
    EXPECT_EQ(qv_properties[qv_obj::language_kind_holder].address[qv_prop_number::adaptive_text_viewpoint], 131799);
}

TEST(ImageStartup, PropertySettingsAreTheSameOnASecondRun) {
    started_world first;
    // qv_properties is global, so the second start-up overwrites the first. Comparing the second
    // result against a copy of the first shows the table is rebuilt the same way each time, not
    // added to.
    static qv_property_slot copy[QV_OBJECT_SLOTS];
    std::memcpy(copy, qv_properties, sizeof copy);
    started_world second;
    EXPECT_EQ(0, std::memcmp(copy, qv_properties, sizeof copy));
}

TEST(ImageStartup, SettingsOfSomeObjects) {
    started_world w;
    using namespace qv_prop_number;
    struct Case {
        int32_t object, property, address, length;
    };
    const Case cases[] = {
        {qv_obj::north, printed_name, 138059, 1},      {qv_obj::north, opposite, 138075, 1},
        {qv_obj::north, name, qv_addr::name_words, 3}, {qv_obj::yourself, action_bitmap, 20224, 9},
        {qv_obj::parking_lot, room_index, 142019, 1},  {qv_obj::landscape, name, 45514, 24},
        {qv_obj::lower_gate, found_in, 34868, 2},      {qv_class::score_photos, action_bitmap, 26812, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv_properties[c.object].address[c.property], c.address) << c.object << "." << c.property;
        EXPECT_EQ(qv_properties[c.object].length[c.property], c.length) << c.object << "." << c.property;
    }
    // North's printed name value at 138059 points to 19444, whose word 1 is text id 1332. The
    // texts test shows that id is "north".
    EXPECT_EQ(qv_read_word(w.p, 138059, 0), 19444);
    EXPECT_EQ(qv_read_word(w.p, 19444, 1), 1332);
    EXPECT_EQ(qv_read_word(w.p, 138075, 0), 32);
    EXPECT_EQ(qv_read_word(w.p, 142019, 0), -1);
    // found_in has length 2 above, and its two words are objects 135 and 116.
    EXPECT_EQ(qv_read_word(w.p, 34868, 0), 135);
    EXPECT_EQ(qv_read_word(w.p, 34868, 1), 116);
    // The two kind holders' values point into the kind property arrays, 32 bytes apart.
    EXPECT_EQ(qv_read_word(w.p, 131539, 0), qv_addr::kind_property_arrays);
    EXPECT_EQ(qv_read_word(w.p, 131799, 0), qv_addr::kind_property_arrays + 32);
    // Objects without a value of their own for a valued property have no entry.
    EXPECT_EQ(qv_properties[qv_obj::north].address[qv_prop_number::description], 0);
    EXPECT_EQ(qv_properties[qv_obj::compass].address[qv_prop_number::printed_name], 0);
    // Every object has its own value of every either/or property.
    for (int32_t o = 1; o <= QV_LAST_OBJECT_ID; ++o)
        for (int32_t p : {absent, workflag, recurring, deadend, flowing_up})
            EXPECT_EQ(qv_properties[o].length[p], 1) << o << "." << p;
}

TEST(ImageStartup, EitherOrSettingsOfTheStory) {
    started_world w;
    using namespace qv_prop_number;
    // An either/or value is the first word at the object's own address for that property.
    auto flag = [&](int32_t o, int32_t p) { return qv_read_word(w.p, qv_properties[o].address[p], 0); };
    EXPECT_EQ(flag(qv_obj::pump, flowing_up), 1);
    EXPECT_EQ(flag(qv_obj::den, indoor), 1);
    EXPECT_EQ(flag(qv_obj::parking_lot, indoor), 0);
    EXPECT_EQ(flag(qv_obj::eagle, highup), 1);
    EXPECT_EQ(flag(qv_obj::park_ranger, awake), 0);
    EXPECT_EQ(flag(qv_obj::woolgrim_senior, awake), 1);
    EXPECT_EQ(qv_read_word(w.p, qv_properties[qv_obj::woolgrim_senior].address[person_condition], 0), 2);  // unflagged
    EXPECT_EQ(qv_read_word(w.p, qv_properties[qv_obj::weather_machine].address[climate], 0), 1);           // sun
}

TEST(ImageStartup, PropertyRecordsChainWithTheirOwners) {
    started_world w;
    // Walking from the first record: [0, number, flag, name, owners..., -1], each
    // record right after the one before. Owners are objects; 0 marks one not known
    // yet. Records 79 to 81 are not placed yet, so the walk restarts at 82.
    auto walk = [&](int32_t at, int32_t from, int32_t to) -> int32_t {
        for (int32_t n = from; n <= to; ++n) {
            // A record must start with 0 followed by the expected property number. If not, the
            // walk stops and returns -1 so that the following EXPECT_EQ fails as well.
            if (qv_read_word(w.p, at, 0) != 0 || qv_read_word(w.p, at, 1) != n) {
                ADD_FAILURE() << "no record of property " << n << " at " << at;
                return -1;
            }
            int32_t i = 4;
            // Owners start at word 4 and run up to a -1 terminator. Any value outside 0 to
            // QV_LAST_OBJECT_ID means the walk has left the record area.
            for (int32_t owner; (owner = qv_read_word(w.p, at, i)) != -1; ++i) {
                if (owner < 0 || owner > QV_LAST_OBJECT_ID) {
                    ADD_FAILURE() << "property " << n << " has owner " << owner;
                    return -1;
                }
            }
            // This skips past the terminator. With two owners, they sit at words 4 and 5 and -1 at
            // word 6, so i is 6 and the next record starts 28 bytes on.
            at += 4 * (i + 1);
        }
        return at;
    };
    // Records 0 to 77 lie back to back, so the walk ends exactly where the record of the name
    // property begins.
    EXPECT_EQ(walk(qv_addr::property_records, 0, 77), qv_prop::name);
    EXPECT_EQ(walk(qv_prop::adaptive_text_viewpoint, 82, QV_LAST_PROPERTY_NUMBER), qv_addr::property_records_end);

    using W = std::vector<int32_t>;
    auto owners = [&](int32_t record, int32_t count) {
        W words;
        // count + 1 words are read, so the expected vector includes the -1 terminator and proves
        // there is no extra owner.
        for (int32_t i = 0; i <= count; ++i) words.push_back(qv_read_word(w.p, record, 4 + i));
        return words;
    };
    using namespace qv_class;
    EXPECT_EQ(owners(qv_prop::action_bitmap, 5), (W{root_class, room, thing, region, direction, -1}));
    EXPECT_EQ(owners(qv_prop::lighted, 2), (W{room, thing, -1}));
    EXPECT_EQ(owners(qv_prop::leading_through_destination, 6),
              (W{root_class, room, thing, door, region, direction, -1}));
    EXPECT_EQ(owners(qv_prop::empty, 1), (W{qv_obj::lake, -1}));  // the lake alone
}

TEST(ImageStartup, OwnersDecideWhoMayHaveAProperty) {
    started_world w;
    constexpr int32_t kLighted = qv_prop::lighted, kWorn = qv_prop::worn, kVisited = qv_prop::visited,
                      kInitialAppearance = qv_prop::initial_appearance;
    // North can have worn but not lighted, and the car can have lighted but not visited. These
    // answers come from the owner lists walked above.
    constexpr int32_t car = qv_obj::car, parking_lot = qv_obj::parking_lot, north = qv_obj::north;
    struct Case {
        int32_t object, record, provides;
    };
    // clang-format off
    const Case cases[] = {
        {car, kLighted, 1},     {parking_lot, kLighted, 1}, {north, kLighted, 0},
        {car, kWorn, 1},        {qv_obj::parking_lot, kWorn, 1},    {north, kWorn, 1},
        {car, kVisited, 0},     {parking_lot, kVisited, 1}, {car, kInitialAppearance, 1},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(qv_fn_ProvidesProperty(w.p, qv_kind::object, c.object, c.record, 0), c.provides)
            << c.object << " " << c.record;
}

TEST(ImageStartup, KindHoldersProvideTheirArrays) {
    started_world w;
    EXPECT_EQ(qv_provides(w.p, qv_obj::scene_kind_holder, qv_prop::recurring), 1);
    EXPECT_EQ(qv_provides(w.p, qv_obj::scene_kind_holder, qv_prop::description), 1);
    EXPECT_EQ(qv_provides(w.p, qv_obj::language_kind_holder, qv_prop::adaptive_text_viewpoint), 1);
    EXPECT_EQ(qv_provides(w.p, qv_obj::scene_kind_holder, qv_prop::adaptive_text_viewpoint), 0);
    for (int32_t x : {0, 1, 2})
        EXPECT_EQ(qv_provides_gprop(w.p, qv_kind::scene, x, qv_prop::recurring), x == 1 ? 1 : 0) << x;
    EXPECT_EQ(qv_read_gprop_value(w.p, qv_kind::scene, 1, qv_prop::recurring), 1);
    EXPECT_EQ(qv_read_gprop_value(w.p, qv_kind::natural_language, 1, qv_prop::adaptive_text_viewpoint), 4);
    // Natural language values up to 6 provide adaptive_text_viewpoint and 7 does not, which marks
    // the upper end of that kind's array.
    EXPECT_EQ(qv_provides_gprop(w.p, qv_kind::natural_language, 6, qv_prop::adaptive_text_viewpoint), 1);
    EXPECT_EQ(qv_provides_gprop(w.p, qv_kind::natural_language, 7, qv_prop::adaptive_text_viewpoint), 0);
}
