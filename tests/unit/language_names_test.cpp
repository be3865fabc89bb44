// Object names: the bare-name forms of values that are not objects, the vowel
// test, the standard name printing rule, the property printer and the article
// printers (which need the printing-the-name activity).
#include "language_print_fixture.h"
#include "qv_names.h"

namespace {

// Story text ids. name() turns them into constant text values before storing them.
constexpr int32_t kAerosol = qv_text::aerosol_name, kWebcam = qv_text::webcam_name;
// Two things and a room from the story.
constexpr int32_t kThing = qv_obj::landscape, kOtherThing = qv_obj::trail, kRoom = qv_obj::den;

struct Names : ::testing::Test {
    qv_language_process p;
    // Stores a fresh constant text as printed_name. Each call takes new scratch memory, so earlier
    // names are left as they were.
    void name(int32_t o, int32_t literal) {
        qv_write_prop_value(p, o, qv_prop::printed_name, p.constant_text(literal));
    }
    // The rule reads its object from rulebook_parameter, so that variable is set before each run.
    std::string rule_for(int32_t o) {
        p.set_var(qv_var::rulebook_parameter, o);
        return p.run([&] { qv_fn_STANDARD_NAME_PRINTING_R(p); });
    }
};

}  // namespace

// PSN__ prints bracketed forms for values that are not objects: negative values, routine values
// and string values. The name rule prints the same forms.
TEST_F(Names, ValuesThatAreNotObjectsHaveBracketedForms) {
    EXPECT_EQ(p.run([&] { qv_fn_PSN__(p, -3); }), "<illegal object number -3>");
    EXPECT_EQ(p.run([&] { qv_fn_PSN__(p, 1500); }), "<routine 1500>");
    EXPECT_EQ(p.run([&] { qv_fn_PSN__(p, 1054); }), "<string \"the \">");
    EXPECT_EQ(rule_for(-5), "<illegal object number -5>");
    EXPECT_EQ(rule_for(2000), "<routine 2000>");
    // The expected string is read from qv_texts at 300 - QV_FIRST_TEXT_ID, so it follows the
    // story's text table.
    EXPECT_EQ(rule_for(300), "<string \"" + std::string(qv_texts[300 - QV_FIRST_TEXT_ID]) + "\">");
}

// LanguageContraction looks only at the byte at the given address. Y, a digit, a quote, b and a
// non-ASCII byte all give 0.
TEST_F(Names, OnlyTheTenPlainVowelsTakeAn) {
    const std::string firsts = "AEIOUaeiouY1\"b\xc3";
    for (char c : firsts) {
        // The cast to uint8_t stops a signed char from storing a non-ASCII byte as a negative
        // value.
        qv_write_byte(p, qv_addr::name_scratch, static_cast<uint8_t>(c));
        const bool vowel = std::string("AEIOUaeiou").find(c) != std::string::npos;
        EXPECT_EQ(qv_fn_LanguageContraction(p, qv_addr::name_scratch), vowel ? 1 : 0) << c;
    }
}

// With no usable printed name, the rule prints a number.
TEST_F(Names, TheNameRuleFallsBackFromCapitalisedToPrintedNameToNumber) {
    qv_write_prop_value(p, kThing, qv_prop::printed_name, qv_addr::empty_text_value);
    EXPECT_EQ(rule_for(kThing), "44");  // an empty printed name counts as none
    name(kThing, kAerosol);
    EXPECT_EQ(rule_for(kThing), "aerosol");
    // A plain thing with caps_mode set still prints its printed name uncapitalised.
    p.set_var(qv_var::caps_mode, 1);
    EXPECT_EQ(rule_for(kThing), "aerosol");
    EXPECT_EQ(p.var(qv_var::caps_mode), 1);  // left for the article routine to clear

    p.set_var(qv_var::player, kOtherThing);
    name(kRoom, kWebcam);
    qv_write_prop_value(p, kRoom, qv_prop::capitalised_name, p.constant_text(qv_text::general));
    // When a capitalised_name is present and caps_mode is set, the rule prints that name and
    // clears caps_mode.
    EXPECT_EQ(rule_for(kRoom), "General");
    EXPECT_EQ(p.var(qv_var::caps_mode), 0);
    // caps_mode is now 0, so the same room falls back to its printed name.
    EXPECT_EQ(rule_for(kRoom), "webcam");
    // An empty capitalised_name counts as absent even when caps_mode is 1.
    qv_write_prop_value(p, kRoom, qv_prop::capitalised_name, qv_addr::empty_text_value);
    p.set_var(qv_var::caps_mode, 1);
    EXPECT_EQ(rule_for(kRoom), "webcam");  // an empty text counts as absent
}

// When the third argument is 1, PrintOrRun prints with no break, returns 1, sets paragraph_printed
// and leaves self as it was. When it is 0, it adds a blank line and clears paragraph_printed.
TEST_F(Names, PropertyTextsSetTheParagraphStateAndSelf) {
    name(kThing, kAerosol);
    p.set_var(qv_var::self, 7);
    p.set_var(qv_var::paragraph_printed, 0);
    int32_t result = 0;
    EXPECT_EQ(p.run([&] { result = qv_fn_PrintOrRun(p, kThing, qv_prop::printed_name, 1); }), "aerosol");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 1);
    EXPECT_EQ(p.var(qv_var::self), 7);
    EXPECT_EQ(p.run([&] { qv_fn_PrintOrRun(p, kThing, qv_prop::printed_name, 0); }), "aerosol\n\n");
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 0);

    // An empty property prints nothing, returns 0 and leaves paragraph_printed at 0.
    qv_write_prop_value(p, kThing, qv_prop::printed_name, qv_addr::empty_text_value);
    EXPECT_EQ(p.run([&] { result = qv_fn_PrintOrRun(p, kThing, qv_prop::printed_name, 0); }), "");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 0);
    // Cap with a second argument of 1 prints the text without capitalising it.
    EXPECT_EQ(p.run([&] { qv_fn_Cap(p, kAerosol, 1); }), "aerosol");
}

// The article follows the vowel test on the name: an for aerosol, a for webcam. The capitalised
// forms capitalise the article.
TEST_F(Names, ArticlesFollowTheFirstLetterOfTheName) {
    name(kThing, kAerosol);
    name(kOtherThing, kWebcam);
    std::string out = p.run([&] {
        qv_fn_IndefArt(p, kThing);
        qv_print_C_string(p, "|");
        qv_fn_DefArt(p, kThing);
        qv_print_C_string(p, "|");
        qv_fn_CDefArt(p, kThing);
        qv_print_C_string(p, "|");
        qv_fn_CIndefArt(p, kThing);
        qv_print_C_string(p, "|");
        qv_fn_IndefArt(p, kOtherThing);
        qv_print_C_string(p, "|");
        // PrefaceByArticle prints "some " here, with no name after it, and leaves regarding_object
        // set to the object.
        qv_fn_PrefaceByArticle(p, kOtherThing, 2, 3, 0);
    });
    EXPECT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(out, "an aerosol|the aerosol|The aerosol|An aerosol|a webcam|some ");
    EXPECT_EQ(p.var(qv_var::regarding_object), kOtherThing);
    EXPECT_EQ(p.var(qv_var::indefinite_mode), 0);
}

// A proper-named thing gets no article from either DefArt or CIndefArt, and CIndefArt does not
// capitalise its name.
TEST_F(Names, ProperNamesAndOwnArticles) {
    name(kThing, kAerosol);
    name(kOtherThing, kWebcam);
    qv_write_prop_value(p, kThing, qv_prop::proper_named, 1);
    // An indefinite_article property replaces a/an, and CIndefArt capitalises that article:
    // "Aerosol webcam".
    qv_write_prop_value(p, kOtherThing, qv_prop::indefinite_article, p.constant_text(kAerosol));
    std::string out = p.run([&] {
        qv_fn_DefArt(p, kThing);
        qv_fn_CIndefArt(p, kThing);
        qv_print_C_string(p, "|");
        qv_fn_IndefArt(p, kOtherThing);
        qv_print_C_string(p, "|");
        qv_fn_CIndefArt(p, kOtherThing);
    });
    EXPECT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(out, "aerosolaerosol|aerosol webcam|Aerosol webcam");
    EXPECT_EQ(p.var(qv_var::caps_mode), 0);
}

// For object 0, only CIndefArt capitalises the word for nothing; CDefArt prints it lower case.
TEST_F(Names, TheWordForNothing) {
    std::string out = p.run([&] {
        qv_fn_IndefArt(p, 0);
        qv_fn_CIndefArt(p, 0);
        qv_fn_DefArt(p, 0);
        qv_fn_CDefArt(p, 0);
    });
    EXPECT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_EQ(out, "nothingNothingnothingnothing");
}

// CPrintOrRun with a text and 0 prints it with a capital first letter and sets paragraph_printed.
// Cap with 0 capitalises too.
TEST_F(Names, CapitalisedPrintingOfTextsAndProperties) {
    name(kThing, kAerosol);
    p.set_var(qv_var::paragraph_printed, 0);
    EXPECT_EQ(p.run([&] { qv_fn_CPrintOrRun(p, kWebcam, 0); }), "Webcam");
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 1);
    EXPECT_EQ(p.run([&] { qv_fn_Cap(p, kAerosol, 0); }), "Aerosol");

    p.set_var(qv_var::paragraph_printed, 0);
    // The empty text prints nothing and leaves paragraph_printed at 0.
    EXPECT_EQ(p.run([&] { qv_fn_CPrintOrRun(p, qv_text::empty_text, 0); }), "");
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 0);

    // A printed_name of -1 prints nothing and returns 0.
    qv_write_prop_value(p, kThing, qv_prop::printed_name, -1);
    int32_t result = 1;
    EXPECT_EQ(p.run([&] { result = qv_fn_CPrintOrRun(p, kThing, qv_prop::printed_name); }), "");
    EXPECT_EQ(result, 0);
    // A printed_name of 0 makes the library error message appear in the story text, yet the run
    // does not stop.
    qv_write_prop_value(p, kThing, qv_prop::printed_name, 0);
    const std::string out = p.run([&] { qv_fn_CPrintOrRun(p, kThing, qv_prop::printed_name); });
    EXPECT_EQ(p.last.exit_code, -1) << p.last.output;
    EXPECT_NE(out.find("** Library error 2"), std::string::npos) << out;
}

// The story's own objects as the world starts: an article of its own ("a unicorn",
// against the vowel test), mass nouns and pairs named with "some", proper names bare
// (a proper name with no capitalised form of its own is printed as it stands).
TEST_F(Names, StoryObjectsTakeTheirArticles) {
    // unicorn and U-photo begin with letters the vowel test accepts, so their "a" must come from
    // their own article. Names shown bare, like "scissors" and "the figure", stay lower case under
    // CIndefArt.
    const struct {
        int32_t object;
        const char* indefinite;
        const char* capitalised;
    } cases[] = {
        {qv_obj::unicorn, "a unicorn", "A unicorn"},
        {qv_obj::uniform, "a uniform", "A uniform"},
        {qv_obj::u_photo, "a U-photo", "A U-photo"},
        {qv_obj::oil_canister, "an oil canister", "An oil canister"},
        {qv_obj::water, "some water", "Some water"},
        {qv_obj::birdseed, "some birdseed", "Some birdseed"},
        {qv_obj::crushed_glass, "some crushed glass", "Some crushed glass"},
        {qv_obj::chocolate_filling, "some chocolate filling", "Some chocolate filling"},
        {qv_obj::black_spray_paint, "some black spray paint", "Some black spray paint"},
        {qv_obj::scissors, "scissors", "scissors"},
        {qv_obj::bear_traps, "some bear traps", "Some bear traps"},
        {qv_obj::woolgrim_senior, "the figure", "the figure"},
        {qv_obj::tobrin_quillane, "Tobrin Quillane", "Tobrin Quillane"},
    };
    // Each object gets its own run, so out holds only that object's two forms.
    for (const auto& c : cases) {
        const std::string out = p.run([&] {
            qv_fn_IndefArt(p, c.object);
            qv_print_C_string(p, "|");
            qv_fn_CIndefArt(p, c.object);
        });
        EXPECT_EQ(p.last.exit_code, -1) << p.last.output;
        EXPECT_EQ(out, std::string(c.indefinite) + "|" + c.capitalised) << "object " << c.object;
    }
}
