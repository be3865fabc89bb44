// Printing values by their kinds: enumerations, truth states, numbers, tables,
// use options and the word of a packed text.
#include "language_print_fixture.h"

// Each kind selects its own printer and every row must return 1; several kinds print nothing for
// 0, and the empty text value prints nothing.
TEST(ValuePrinters, KindsChooseTheirPrinters) {
    struct Case {
        int32_t kind, value;
        const char* text;
    };
    const Case cases[] = {
        {37, 5, "true"},
        {37, 0, "false"},
        {1, -3, "-3"},
        {35, 42, "42"},
        {54, 0, ""},
        {72, 0, ""},
        {48, 0, ""},
        {2, 1, "English language"},
        {18, 25, "didn't understand addressee's last name error"},
        {19, 5, "future tense"},
        {20, 6, "third person plural"},
        {21, 2, "accusative"},
        {22, 3, "feminine gender"},
        {26, 2, "prone"},
        {27, 1, "seen"},
        {28, 3, "reflagged"},
        {30, 6, "fog"},
        {31, 3, "none"},
        {46, 1, "<illegal external file>"},
        {52, 1, "<illegal sound name>"},
        {41, 17, "command line echoing option"},
        {63, 0, "nothing"},
        {38, qv_addr::empty_text_value, ""},
    };
    qv_language_process p;
    for (const Case& c : cases) {
        int32_t result = 0;
        // Kind and value are streamed into the failure message so that a failing row identifies
        // itself.
        EXPECT_EQ(p.run([&] { result = qv_fn_PrintKindValuePair(p, c.kind, c.value); }), c.text)
            << c.kind << " " << c.value;
        EXPECT_EQ(result, 1);
    }
    // A kind descriptor prints through its constructor: [35, ...] is a number here.
    const int32_t descriptor = p.words({35, 0});
    EXPECT_EQ(p.run([&] { qv_fn_PrintKindValuePair(p, descriptor, 7); }), "7");
}

// A value outside an enumeration prints the enumeration's name inside <illegal ...>; 0, -1 and
// values past the last member all count as outside.
TEST(ValuePrinters, IllegalEnumerationValues) {
    qv_language_process p;
    EXPECT_EQ(p.run([&] { qv_fn_E10(p, 0); }), "<illegal climate>");
    EXPECT_EQ(p.run([&] { qv_fn_E4(p, 3); }), "<illegal grammatical case>");
    EXPECT_EQ(p.run([&] { qv_fn_E7(p, 26); }), "<illegal command parser error>");
    EXPECT_EQ(p.run([&] { qv_fn_E1(p, -1); }), "<illegal natural language>");
}

TEST(ValuePrinters, TableNamesAndUseOptions) {
    qv_language_process p;
    // 0 is no table, the empty table's address has a name of its own, and other addresses print
    // their table's name.
    EXPECT_EQ(p.run([&] { qv_fn_PrintTableName(p, 0); }), "** No such table **");
    EXPECT_EQ(p.run([&] { qv_fn_PrintTableName(p, 27744); }), "Table of Final Question Options");
    EXPECT_EQ(p.run([&] { qv_fn_PrintTableName(p, 28976); }), "Table of Locale Priorities");
    EXPECT_EQ(p.run([&] { qv_fn_PrintTableName(p, 29076); }), "Table of Ordinary Status");
    EXPECT_EQ(p.run([&] { qv_fn_PrintTableName(p, qv_addr::empty_table); }), "(the empty table)");
    // Use option 0 is named, 27 shows its value in brackets, and 28 and -1 fall outside and print
    // nothing.
    EXPECT_EQ(p.run([&] { qv_fn_PrintUseOption(p, 0); }), "ineffectual option");
    EXPECT_EQ(p.run([&] { qv_fn_PrintUseOption(p, 27); }), "maximum things understood at once option [100]");
    EXPECT_EQ(p.run([&] { qv_fn_PrintUseOption(p, 28); }), "");
    EXPECT_EQ(p.run([&] { qv_fn_PrintUseOption(p, -1); }), "");
}

TEST(ValuePrinters, WordOfAPackedText) {
    qv_language_process p;
    int32_t result = -1;
    // The empty text prints nothing and returns 0, while 0 prints nothing but returns 1.
    EXPECT_EQ(p.run([&] { result = qv_fn_PrintQWText(p, qv_text::empty_text); }), "");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(p.run([&] { result = qv_fn_PrintQWText(p, 0); }), "");
    EXPECT_EQ(result, 1);
    // QV_String says a constant text passed as its block value and returns 1.
    EXPECT_EQ(p.run([&] { result = qv_fn_QV_String(p, p.constant_text(qv_text::webcam_name)); }), "webcam");
    EXPECT_EQ(result, 1);
}
