/*
 * Tests of the list writer on a language process: its response routines and the texts behind them,
 * the recursion and equality checks that decide how objects are grouped, the list-writer item
 * record and the regarding variables copied from it, and the writing of marked lists and of an
 * object's children. Verbs in these texts agree through the regarding variables, so most tests
 * check those variables after printing. The printing-the-name rulebook and the paragraph-break
 * phrase are checked as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "qv_names.h"
#include "language/list_writer.h"
#include "language_fixture.h"
#include "qv_routines.h"
#include "qv_responses.h"

namespace {

using list_process = language_process;

}  // namespace

TEST(ListWriterResponses, LettersAndTheirValues) {
    list_process p;
    p.set_var(qv_var::noun, 7);
    // An unknown letter in either case names and issues nothing: the result is 0 and nothing is
    // printed.
    EXPECT_EQ(p.printed([&] { EXPECT_EQ(qv_fn_LIST_WRITER_INTERNAL_RM(p, 'Z', 3, 4), 0); }), "");
    EXPECT_EQ(p.printed([&] { EXPECT_EQ(qv_fn_LIST_WRITER_INTERNAL_RM(p, 'z', 3, 4), 0); }), "");
    // A known lower-case letter returns the response value silently, and the noun set above is
    // still 7 afterwards.
    EXPECT_EQ(p.printed([&] {
        EXPECT_EQ(qv_fn_LIST_WRITER_INTERNAL_RM(p, 'b', 3, 4), qv_response::LIST_WRITER_INTERNAL_R_B);
    }),
              "");
    EXPECT_EQ(qv_fn_LIST_WRITER_INTERNAL_RM(p, 'y', 0, 0), qv_response::LIST_WRITER_INTERNAL_R_Y);
    EXPECT_EQ(p.var(qv_var::noun), 7);
}

TEST(ListWriterResponses, TextsAndSources) {
    list_process p;
    struct Case {
        int32_t (*text)(qv_process*);
        const char* printed;
        const char* source;
    };
    // Each text prints its text and returns 1; with response_source_mode at 1 it prints its quoted
    // source instead.
    const int32_t thing = p.plain_thing();
    p.set_var(qv_var::noun, thing);
    // In the printed J text no comma follows empty, so the serial comma option is inactive in this
    // process.
    const Case cases[] = {
        {qv_xfn_list_writer_internal_rule_response_a_text, " (", "\" (\""},
        {qv_xfn_list_writer_internal_rule_response_j_text, "closed, empty and providing light",
         "\"closed, empty[if serial comma option is active],[end if] and providing light\""},
        {qv_xfn_list_writer_internal_rule_response_o_text, "closed", "\"closed\""},
        {qv_xfn_list_writer_internal_rule_response_r_text, "on which ",
         "\"on [if the noun is a person]whom[otherwise]which[end if] \""},
        {qv_xfn_list_writer_internal_rule_response_u_text, ", inside which ",
         "\", inside [if the noun is a person]whom[otherwise]which[end if] \""},
        {qv_xfn_list_writer_internal_rule_response_x_text, "Nothing", "\"Nothing\""},
        {qv_xfn_darkness_name_internal_rule_response_a_text, "Darkness", "\"Darkness\""},
        {qv_xfn_print_protagonist_internal_rule_response_a_text, "You", "\"[We]\""},
        {qv_xfn_print_protagonist_internal_rule_response_c_text, "your former self", "\"[our] former self\""},
        {qv_xfn_list_writer_internal_rule_response_w_text, "is nothing",
         "\"[regarding list writer internals][are] nothing\""},
    };
    // An item count of 1 makes the W text's [are] come out as is.
    qv_fn_SetLWI(p, 1, -1, 0);
    for (const auto& c : cases) {
        p.set_var(qv_var::response_source_mode, 0);
        int32_t result = 0;
        EXPECT_EQ(p.printed([&] { result = c.text(p); }), c.printed);
        EXPECT_EQ(result, 1);
        p.set_var(qv_var::response_source_mode, 1);
        EXPECT_EQ(p.printed([&] { c.text(p); }), c.source);
    }
    p.set_var(qv_var::response_source_mode, 0);
    p.set_var(qv_var::noun, p.object_of(qv_class::person));
    EXPECT_EQ(p.printed([&] { qv_xfn_list_writer_internal_rule_response_r_text(p); }), "on whom ");
}

TEST(ListWriterResponses, AreAgreesWithTheListWriterItem) {
    list_process p;
    struct Case {
        int32_t count, object;
        const char* text;
    };
    // Counts of 1 and 0 give is and 2 gives are, but the yourself object gives are even with a
    // count of 1; each call copies the count and object to the regarding variables, with marker
    // -1.
    const Case cases[] = {{1, 0, "is"}, {2, 0, "are"}, {0, 0, "is"}, {1, qv_obj::yourself, "are"}};
    for (const auto& c : cases) {
        qv_fn_SetLWI(p, c.count, -1, c.object);
        EXPECT_EQ(p.printed([&] { qv_xfn_list_writer_internal_rule_response_v_text(p); }), c.text);
        EXPECT_EQ(p.var(qv_var::regarding_count), c.count);
        EXPECT_EQ(p.var(qv_var::regarding_object), c.object);
        EXPECT_EQ(p.var(qv_var::regarding_marker), -1);
    }
    // Story tense 2 with a count of 3 turns the W text's verb into were.
    p.set_var(qv_var::story_tense, 2);
    qv_fn_SetLWI(p, 3, -1, 0);
    EXPECT_EQ(p.printed([&] { qv_xfn_list_writer_internal_rule_response_w_text(p); }), "were nothing");
}

TEST(ListWriterRules, NamedThingsBecomeMentioned) {
    list_process p;
    const int32_t thing = p.plain_thing();
    p.give(thing, qv_prop::mentioned, false);
    // The rule returns 0 each time and marks the thing mentioned only when it is not printing for
    // comparison.
    p.set_var(qv_var::rulebook_parameter, thing);
    p.set_var(qv_var::printing_for_comparison, 1);
    EXPECT_EQ(qv_fn_make_named_things_mentioned_rule(p), 0);
    EXPECT_FALSE(qv_has(p, thing, qv_prop::mentioned));
    p.set_var(qv_var::printing_for_comparison, 0);
    EXPECT_EQ(qv_fn_make_named_things_mentioned_rule(p), 0);
    EXPECT_TRUE(qv_has(p, thing, qv_prop::mentioned));
    // Not a thing: the rule does not apply, and a number of it is not printed.
    p.set_var(qv_var::rulebook_parameter, 0);
    EXPECT_EQ(qv_fn_make_named_things_mentioned_rule(p), 0);
    EXPECT_EQ(p.printed([&] { EXPECT_EQ(qv_fn_standard_printing_number_of_things_rule(p), 0); }), "");
}

TEST(ListWriter, RecursionAndEquality) {
    list_process p;
    const int32_t a = p.plain_thing();
    const int32_t b = p.plain_thing(a);
    ASSERT_NE(b, 0);
    for (int32_t o : {a, b})
        for (int32_t prop : {qv_prop::supporter, qv_prop::container, qv_prop::open, qv_prop::transparent, qv_prop::worn,
                             qv_prop::lighted})
            p.give(o, prop, false);
    // recurse_always recurses into anything; recurse needs a transparent container or a supporter;
    // list style 0 never recurses.
    p.set_var(qv_var::list_style, qv_ls::recurse_always);
    EXPECT_EQ(qv_fn_WillRecurs(p, a), 1);
    p.set_var(qv_var::list_style, qv_ls::recurse);
    EXPECT_EQ(qv_fn_WillRecurs(p, a), 0);
    p.give(a, qv_prop::container);
    EXPECT_EQ(qv_fn_WillRecurs(p, a), 0);
    p.give(a, qv_prop::transparent);
    EXPECT_EQ(qv_fn_WillRecurs(p, a), 1);
    p.give(b, qv_prop::supporter);
    EXPECT_EQ(qv_fn_WillRecurs(p, b), 1);
    p.set_var(qv_var::list_style, 0);
    EXPECT_EQ(qv_fn_WillRecurs(p, b), 0);

    // Identical holds for an object with itself, but not against 0 or against a direction.
    EXPECT_EQ(qv_fn_Identical(p, a, a), 1);
    EXPECT_EQ(qv_fn_Identical(p, a, 0), 0);
    EXPECT_EQ(qv_fn_Identical(p, p.object_of(qv_class::direction), a), 0);
    // Without a printed plural name objects are never listed together.
    if (qv_read_prop_value(p, a, qv_prop::printed_plural_name) == 0) {
        EXPECT_EQ(qv_fn_ListEqual(p, a, a), 0);
    }
}

TEST(ListWriter, ListWriterItem) {
    list_process p;
    // SetLWI stores the count in word 0 and the object in word 2; RegardingLWI copies them into
    // the regarding count and object, with marker -1.
    qv_fn_SetLWI(p, 4, -1, qv_obj::landscape);
    EXPECT_EQ(qv_read_word(p, qv_addr::list_writer_item, 0), 4);
    EXPECT_EQ(qv_read_word(p, qv_addr::list_writer_item, 2), qv_obj::landscape);
    qv_fn_RegardingLWI(p);
    EXPECT_EQ(p.var(qv_var::regarding_count), 4);
    EXPECT_EQ(p.var(qv_var::regarding_marker), -1);
    EXPECT_EQ(p.var(qv_var::regarding_object), qv_obj::landscape);
}

TEST(ListWriter, EmptyMarkedListLeavesNoRegardedCount) {
    list_process p;
    // Clears workflag on each slot from 2 whose metaclass is object, so no object is marked.
    for (int32_t o = 2; o < QV_OBJECT_SLOTS; ++o)
        if (qv_metaclass(p, o) == qv_obj::metaclass_object && qv_has(p, o, qv_prop::workflag))
            p.give(o, qv_prop::workflag, false);
    const std::string text = p.run([&] { qv_fn_WriteListOfMarkedObjects(p, qv_ls::sentence | qv_ls::capitalise); });
    // The empty list prints Nothing, capitalised, and leaves a regarding count of 0 with marker
    // -2.
    EXPECT_EQ(text, "Nothing");
    EXPECT_EQ(p.var(qv_var::regarding_count), 0);
    EXPECT_EQ(p.var(qv_var::regarding_marker), -2);
}

TEST(ListWriter, StackReservationsAreReleased) {
    list_process p;
    const int32_t used = p.var(qv_var::list_stack_used);
    const int32_t holder = p.var(qv_var::player);
    // Writing the player's children must give back every list-stack reservation, returning
    // list_stack_used to its earlier value.
    const std::string text = p.run([&] { qv_fn_WriteListFrom(p, qv_child(p, holder), qv_ls::sentence, 0, 1, 0); });
    EXPECT_EQ(p.var(qv_var::list_stack_used), used);
    EXPECT_FALSE(text.empty());
}

TEST(PrintingRulebooks, NameOfAPersonIsDecidedByTheStandardRule) {
    list_process p;
    const int32_t person = p.object_of(qv_class::person);
    p.set_var(qv_var::rulebook_parameter, person);
    int32_t decided = 0;
    // For a person the rulebook is decided by the standard name-printing rule, and the rulebook
    // parameter is restored afterwards.
    const std::string text = p.run([&] { decided = qv_fn_for_printing_the_name_rulebook(p, 1); });
    EXPECT_EQ(decided, qv_id_STANDARD_NAME_PRINTING_R);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(p.var(qv_var::rulebook_parameter), person);
}

TEST(SayPhrases, ParagraphBreakPrintsTwoNewLines) {
    list_process p;
    // Starting from flags 6, a paragraph break prints two newlines, leaves the flags at 17 and
    // clears paragraph_printed.
    p.set_var(qv_var::paragraph_flags, 6);
    const std::string text = p.run([&] { qv_fn_say_paragraph_break(p); });
    EXPECT_EQ(text, "\n\n");
    EXPECT_EQ(p.var(qv_var::paragraph_flags), 17);
    EXPECT_EQ(p.var(qv_var::paragraph_printed), 0);
}
