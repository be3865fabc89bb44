// The texts of the initial world: every text id has its text, the story's texts come
// out by id as the story gives them, every object prints a name and every room and
// thing the player can come to examine has a description.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "language_print_fixture.h"
#include "runtime/embedding.h"
#include "qv_names.h"
#include "values/text_values.h"

namespace {

bool of_class(int32_t o, int32_t k) {
    for (int32_t c = qv_class_entry(o); c != 0 && c != 1; c = qv_class_entry(c))
        if (c == k) return true;
    return false;
}

}  // namespace

TEST(ImageTexts, EveryTextIdPrintsItsText) {
    qv_language_process p;
    for (int32_t id = QV_FIRST_TEXT_ID; id <= QV_LAST_TEXT_ID; ++id) {
        const char* text = qv_texts[id - QV_FIRST_TEXT_ID];
        ASSERT_NE(text, nullptr) << "text " << id;
        const std::string printed = p.run([&] { qv_fn_PrintQWText(p, id); });
        if (id == qv_text::empty_text) {
            EXPECT_EQ(printed, "");
            continue;
        }
        EXPECT_NE(printed, "") << "text " << id;
        EXPECT_EQ(printed.size(), std::strlen(text) + (id == 1164 ? 1 : 0)) << "text " << id;  // é takes two bytes
    }
}

TEST(ImageTexts, StoryTextsByTheirIds) {
    const struct {
        int32_t id;
        const char* text;
    } cases[] = {
        {1079, "WOOLGRIM QUARROW"},
        {1081, "Woolgrim Senior"},
        {1091, "General"},
        {1101, "It's Woolgrim Senior's cabin. He has been planning to broadcast himself on TV all along."},
        {1139, "It's already blacked out."},
        {1153, "One of five surveillance cameras used to monitor the park. It's encased in a strong metal cage."},
        {1165, "That will stop Woolgrim Senior from following you."},
        {1309, "it does not"},
        {1310, "it is likely"},
        {1311, "it is possible"},
        {1312, "it is unlikely"},
        {1313, "it is very likely"},
        {1332, "north"},
        {1377, "stand."},
        {1387, "there is insufficient light"},
        {1415, "yourself"},
    };
    for (const auto& c : cases) EXPECT_STREQ(qv_text_to_C_string(c.id), c.text) << "text " << c.id;

    EXPECT_NE(std::strchr(qv_text_to_C_string(1164), '\xE9'), nullptr);
    EXPECT_EQ(std::strlen(qv_text_to_C_string(1208)), 244u);
    // The one pair whose order puts a double quote after a letter.
    const std::string letter = qv_text_to_C_string(1179), quote = qv_text_to_C_string(1180);
    size_t at = 0;
    while (at < letter.size() && letter[at] == quote[at]) ++at;
    ASSERT_LT(at, quote.size());
    EXPECT_EQ(quote[at], '"');
    EXPECT_NE(std::isalpha(static_cast<unsigned char>(letter[at])), 0);
}

TEST(ImageTexts, EveryObjectPrintsAName) {
    qv_language_process p;
    for (int32_t o = 1; o <= QV_LAST_OBJECT_ID; ++o) {
        // The kinds vehicle and player's holdall are class objects that the story's
        // rule for opaque containers does not name (it says the name of self); no
        // play prints a kind object's name, so they are left out here.
        if (o == qv_class::vehicle || o == qv_class::players_holdall) continue;
        const std::string name = p.run([&] { qv_fn_PSN__(p, o); });
        EXPECT_EQ(p.last.exit_code, -1) << "object " << o << ": " << p.last.output;
        EXPECT_NE(name, "") << "object " << o;
    }
}

TEST(ImageTexts, NamesThatFollowTheWorld) {
    qv_language_process p;
    auto name = [&](int32_t o) { return p.run([&] { qv_fn_PSN__(p, o); }); };
    EXPECT_EQ(name(qv_obj::brackwater_beaver), "ripple");  // hidden in the full lake
    qv_write_prop_value(p, qv_obj::lake, qv_prop::empty, 1);
    EXPECT_EQ(name(qv_obj::brackwater_beaver), "Brackwater Beaver");
    qv_write_prop_value(p, qv_obj::lake, qv_prop::empty, 0);
    qv_move(p, qv_obj::brackwater_beaver, qv_obj::meadow);
    EXPECT_EQ(name(qv_obj::brackwater_beaver), "Brackwater Beaver");

    p.set_var(qv_var::player, qv_obj::yourself);
    qv_move(p, qv_obj::yourself, qv_obj::meadow);
    EXPECT_EQ(name(qv_obj::grate), "grate that leads into the ground");
    qv_move(p, qv_obj::yourself, qv_obj::cave);
    EXPECT_EQ(name(qv_obj::grate), "grate that leads above ground");
}

TEST(ImageTexts, RoomsAndThingsHaveDescriptions) {
    qv_language_process p;
    // Objects that never come into play have none: the two score counters, the
    // stomach, which only holds what was eaten, and object 108, which no rule uses.
    // The tunnel has none either: the cave shows it by its initial appearance.
    constexpr int32_t kNoDescription[] = {qv_obj::object_108, qv_obj::stomach, qv_obj::ant_alt, qv_obj::emetics_counter,
                                          qv_obj::tunnel};
    for (int32_t o = 29; o <= QV_LAST_OBJECT_ID; ++o) {
        if (!of_class(o, qv_class::room) && !of_class(o, qv_class::thing)) continue;
        if (std::find(std::begin(kNoDescription), std::end(kNoDescription), o) != std::end(kNoDescription)) continue;
        const int32_t value = qv_read_prop_value(p, o, qv_prop::description);
        ASSERT_NE(value, 0) << "object " << o;
        EXPECT_EQ(qv_read_word(p, value, 0), QV_TEXT_CONSTANT) << "object " << o;
        EXPECT_NE(qv_read_word(p, value, 1), qv_text::empty_text) << "object " << o << " has an empty description";
    }
}

// The text constants that the story's rules copy into descriptions and names hold
// the words the story gives them, through the text ids their places in the image name.
TEST(ImageTexts, CopiedTextConstantsHoldTheirWords) {
    qv_language_process p;
    const struct {
        int32_t address;
        const char* text;
    } cases[] = {
        {qv_addr::text_plain_sheep, "It's a sheep."},
        {qv_addr::text_lever_pulled, "You pulled it earlier to open the gate."},
        {qv_addr::text_ranger_passed_out, "He's passed out."},
        {qv_addr::text_binnokite_eating, "It's eating from the trash can."},
        {qv_addr::text_lavender_water, "lavender water"},
        {qv_addr::text_senior_cabin,
         "It's Woolgrim Senior's cabin. He has been planning to broadcast himself on TV all along."},
        {qv_addr::text_bicycle_geared, "It's a bicycle. You've already taken the gear off."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qv_read_word(p, c.address, 0), QV_TEXT_CONSTANT) << c.text;
        const int32_t id = qv_read_word(p, c.address, 1);
        ASSERT_GE(id, 1076) << c.text;
        ASSERT_LE(id, QV_LAST_TEXT_ID) << c.text;
        EXPECT_STREQ(qv_text_to_C_string(id), c.text);
    }
}
