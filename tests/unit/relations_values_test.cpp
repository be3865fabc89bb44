/*
 * Tests the relation values of a test image: the seventeen static relation records and their kind
 * records, run-time relations made from a kind or a template, and the printing, comparing, valency
 * changes, iteration, field access and hashing done on them. Most bodies run inside RELATIONS_RUN
 * against the fixture process p, and those that allocate call start_heap before making any
 * relation. Fields are read through entry and handler tasks are sent through task, so each check
 * sees the record that the routine under test has just written.
 */
#include "relations_fixture.h"
#include "qv_names.h"

namespace {

// Converts a text id to a std::string, with a null C string becoming an empty string so that
// comparisons never dereference null.
std::string text_of(int32_t id) {
    const char* s = qv_text_to_C_string(id);
    return s != nullptr ? s : "";
}

// A relation record of the test image whose handler is EmptyRelationHandler, laid out
// like the static records.
constexpr int32_t kEmptyTemplate = 181000;

}  // namespace

// Reads every static record word by word and checks it against the expected layout, then checks
// the kind records they point at and a few texts.
TEST_F(RelationsTest, TheImageHoldsTheSeventeenStaticRelations) {
    // One expected static record: its address and the six words that differ between relations.
    struct Row {
        int32_t address, name, permissions, storage, kind, handler;
    };
    // The seventeen rows, ordered so that their names run from 931 to 963 in steps of two.
    const Row rows[] = {
        {qv_addr::relation_leading_through, 931, 0x2F91, qv_prop::leading_through_destination,
         qv_addr::object_relation_kind, qv_id_leading_through_relation_handler},
        {qv_addr::relation_lock_fitting, 933, 0x2F91, qv_prop::matching_key, qv_addr::kind_object_relation_3,
         qv_id_lock_fitting_relation_handler},
        {qv_addr::relation_equality, 935, 0x0800, 0, qv_addr::kind_equality_relation, qv_id_equality_relation_handler},
        {qv_addr::relation_meaning, 937, 0x0800, 0, qv_addr::kind_object_relation_1, qv_id_meaning_relation_handler},
        {qv_addr::relation_possession, 939, 0x0E19, 0, qv_addr::kind_object_relation_1,
         qv_id_possession_relation_handler},
        {qv_addr::relation_universal, 941, 0x0800, 0, qv_addr::kind_object_relation_1,
         qv_id_universal_relation_handler},
        {qv_addr::relation_provision, 943, 0x0800, 0, qv_addr::kind_object_relation_1,
         qv_id_provision_relation_handler},
        {qv_addr::relation_containment, 945, 0x0E19, 0, qv_addr::kind_object_relation_1,
         qv_id_containment_relation_handler},
        {qv_addr::relation_support, 947, 0x0E19, 0, qv_addr::kind_object_relation_2, qv_id_support_relation_handler},
        {qv_addr::relation_incorporation, 949, 0x0E19, 0, qv_addr::kind_object_relation_3,
         qv_id_incorporation_relation_handler},
        {qv_addr::relation_enclosure, 951, 0x0811, 0, qv_addr::kind_object_relation_1,
         qv_id_enclosure_relation_handler},
        {qv_addr::relation_carrying, 953, 0x0E19, 0, qv_addr::kind_object_relation_4, qv_id_carrying_relation_handler},
        {qv_addr::relation_holding, 955, 0x0E19, 0, qv_addr::kind_object_relation_4, qv_id_holding_relation_handler},
        {qv_addr::relation_wearing, 957, 0x0E19, 0, qv_addr::kind_object_relation_4, qv_id_wearing_relation_handler},
        {qv_addr::relation_visibility, 959, 0x0811, 0, qv_addr::kind_object_relation_3,
         qv_id_visibility_relation_handler},
        {qv_addr::relation_touchability, 961, 0x0811, 0, qv_addr::kind_object_relation_3,
         qv_id_touchability_relation_handler},
        {qv_addr::relation_concealment, 963, 0x0811, 0, qv_addr::kind_object_relation_3,
         qv_id_concealment_relation_handler},
    };
    // Words 0 to 5 are the same in every record, words 6 to 10 come from the row, and word 11, the
    // description, is always the name plus one; for containment that gives 945 and 946.
    for (const Row& r : rows) {
        const int32_t expected[] = {0,      0x060D0000,    qv_kind::relation, 0x7FFFFFFF, -1,        -1,
                                    r.name, r.permissions, r.storage,         r.kind,     r.handler, r.name + 1};
        // The streamed address and word index show which record and which word failed.
        for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(qv_read_word(p, r.address, i), expected[i]) << r.address << " " << i;
    }
    // Every object-to-object kind record, including the four numbered variants, holds these same
    // four words.
    const int32_t objects_to_objects[] = {65, 2, 32, 32};
    for (int32_t kind :
         {qv_addr::object_relation_kind, qv_addr::kind_object_relation_1, qv_addr::kind_object_relation_2,
          qv_addr::kind_object_relation_3, qv_addr::kind_object_relation_4})
        for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(qv_read_word(p, kind, i), objects_to_objects[i]) << kind;
    // The equality kind shares the first two words but differs in the last two.
    const int32_t equality[] = {65, 2, 55, 55};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(qv_read_word(p, qv_addr::kind_equality_relation, i), equality[i]);
    EXPECT_EQ(text_of(qv_text::containment_relation), "containment relation");
    EXPECT_EQ(text_of(qv_text::containment_description), "contains");
    EXPECT_EQ(text_of(qv_text::anonymous_relation_2), "anonymous relation");
    EXPECT_EQ(text_of(qv_text::an_anonymous_relation_2), "an anonymous relation");
}

// A relation built from a kind alone gets a fresh anonymous record: the same name, permissions,
// storage and description each time, with the handler picked by kind.
TEST_F(RelationsTest, ARelationMadeAtRunTimeIsAnonymousAndChoosesItsStorageByItsXKind) {
    RELATIONS_RUN({
        start_heap();
        struct Case {
            // The handler expected for each kind: texts_to_objects gets the hash-list handler and
            // the other three kinds here get the double-hash-set handler.
            int32_t kind, handler;
        };
        for (const Case& c : {Case{relfx::numbers_to_numbers, qv_id_DoubleHashSetRelationHandler},
                              Case{relfx::objects_to_objects, qv_id_DoubleHashSetRelationHandler},
                              Case{relfx::texts_to_objects, qv_id_HashListRelationHandler},
                              Case{qv_kind::relation, qv_id_DoubleHashSetRelationHandler}}) {
            // new_relation builds the relation from the kind alone, so the record below holds
            // nothing copied from a template.
            const int32_t rel = new_relation(c.kind);
            // Every relation made in this loop has the same name and description texts, so these
            // runtime values are not unique per relation.
            EXPECT_EQ(entry(rel, QV_RR_NAME), 1051);
            EXPECT_EQ(entry(rel, QV_RR_PERMISSIONS), 0x0F00);
            EXPECT_EQ(entry(rel, QV_RR_STORAGE), 7);
            EXPECT_EQ(entry(rel, QV_RR_KIND), c.kind);
            EXPECT_EQ(entry(rel, QV_RR_HANDLER), c.handler) << c.kind;
            EXPECT_EQ(entry(rel, QV_RR_DESCRIPTION), 1052);
            // Used and filled both start at zero because no pair has yet been asserted.
            EXPECT_EQ(entry(rel, QV_RR_USED), 0);
            EXPECT_EQ(entry(rel, QV_RR_FILLED), 0);
            // Whatever the term kind, the block's weak kind is always relation.
            EXPECT_EQ(qv_call_1(p, qv_id_BlkValueWeakKind, rel), qv_kind::relation);
            // Room for the eight entries and eight slots of three words.
            EXPECT_GE(qv_call_1(p, qv_id_BlkValueLBCapacity, rel), 32);
        }
    });
}

// Copying the containment record keeps its name, permissions, handler and description, while a
// template whose storage word is 0 makes Create build a fresh record from the template's kind.
TEST_F(RelationsTest, ARelationMadeFromATemplateCopiesItUnlessTheTemplateHasNoStorage) {
    // Writes a twelve-word record laid out like the static ones, with name 700, storage 0 and the
    // texts_to_objects kind.
    write_words(kEmptyTemplate, {0, 0x060D0000, qv_kind::relation, 0x7FFFFFFF, -1, -1, 700, 0x0800, 0,
                                 relfx::texts_to_objects, qv_id_EmptyRelationHandler, 701});
    // The fresh record takes new anonymous name and description texts, 1049 and 1050, in place of
    // the template's 700 and 701.
    RELATIONS_RUN({
        start_heap();
        const int32_t copy = qv_fn_RELATION_TY_Create(p, qv_kind::relation, relfx::containment, 0);
        EXPECT_EQ(entry(copy, QV_RR_NAME), 945);
        EXPECT_EQ(entry(copy, QV_RR_PERMISSIONS), 0x0E19);
        EXPECT_EQ(entry(copy, QV_RR_HANDLER), qv_id_containment_relation_handler);
        EXPECT_EQ(entry(copy, QV_RR_DESCRIPTION), 946);

        const int32_t fresh = qv_fn_RELATION_TY_Create(p, qv_kind::relation, kEmptyTemplate, 0);
        EXPECT_EQ(entry(fresh, QV_RR_NAME), 1049);
        EXPECT_EQ(entry(fresh, QV_RR_DESCRIPTION), 1050);
        EXPECT_EQ(entry(fresh, QV_RR_PERMISSIONS), 0x0F00);
        EXPECT_EQ(entry(fresh, QV_RR_KIND), relfx::texts_to_objects);
        EXPECT_EQ(entry(fresh, QV_RR_HANDLER), qv_id_HashListRelationHandler);
        EXPECT_EQ(entry(fresh, QV_RR_STORAGE), 7);
        EXPECT_EQ(entry(fresh, QV_RR_USED), 0);
        EXPECT_EQ(entry(fresh, QV_RR_FILLED), 0);
    });
}

// Say prints a relation's name text, or "(null relation)" for 0; Support task 15 prints the same
// thing after " = " and returns 0.
TEST_F(RelationsTest, RelationsPrintTheirNames) {
    RELATIONS_RUN({
        qv_fn_RELATION_TY_Say(p, relfx::containment);
        EXPECT_EQ(qv_take_story_text(), text_of(qv_text::containment_relation));
        qv_fn_RELATION_TY_Say(p, 0);
        EXPECT_EQ(qv_take_story_text(), "(null relation)");
        EXPECT_EQ(qv_fn_RELATION_TY_Support(p, 15, relfx::containment, 0), 0);
        EXPECT_EQ(qv_take_story_text(), " = " + text_of(qv_text::containment_relation));
        qv_fn_RELATION_TY_Support(p, 15, 0, 0);
        EXPECT_EQ(qv_take_story_text(), " = (null relation)");
    });
}

// Support answers these tasks with fixed values: task 14 returns its first argument (1234 here),
// tasks 4 and 7 return 1, task 6 returns -1, and the other tasks listed return 0.
TEST_F(RelationsTest, TheSupportRoutineAnswersTheFixedTasks) {
    struct Case {
        int32_t task, a, b, result;
    };
    // No case needs a running process, so the loop calls Support directly without RELATIONS_RUN.
    for (const Case& c : {Case{4, 0, 0, 1}, Case{6, 0, 0, -1}, Case{7, 0, 0, 1}, Case{14, 1234, 0, 1234},
                          Case{0, 0, 0, 0}, Case{2, 0, 0, 0}, Case{12, 0, 0, 0}, Case{16, 0, 0, 0}})
        EXPECT_EQ(qv_fn_RELATION_TY_Support(p, c.task, c.a, c.b), c.result) << c.task;
}

// Compare orders static relations by the difference of their handlers and run-time relations by
// the difference of their addresses.
TEST_F(RelationsTest, RelationsWithOneFixedHandlerAreTheSameAndRunTimeRelationsAreEachTheirOwn) {
    // A null relation compares as handler 0, so containment against 0 yields the containment
    // handler and 0 against containment yields its negation.
    RELATIONS_RUN({
        start_heap();
        const int32_t support = qv_addr::relation_support;
        EXPECT_EQ(qv_fn_RELATION_TY_Compare(p, relfx::containment, relfx::containment), 0);
        EXPECT_EQ(qv_fn_RELATION_TY_Compare(p, relfx::containment, support),
                  qv_id_containment_relation_handler - qv_id_support_relation_handler);
        const int32_t r1 = new_relation(relfx::numbers_to_numbers);
        const int32_t r2 = new_relation(relfx::numbers_to_numbers);
        EXPECT_EQ(qv_fn_RELATION_TY_Compare(p, r1, r2), r1 - r2);
        EXPECT_EQ(qv_fn_RELATION_TY_Compare(p, r1, r1), 0);
        EXPECT_EQ(qv_fn_RELATION_TY_Compare(p, relfx::containment, 0), qv_id_containment_relation_handler);
        EXPECT_EQ(qv_fn_RELATION_TY_Compare(p, 0, relfx::containment), -qv_id_containment_relation_handler);
        EXPECT_EQ(qv_fn_RELATION_TY_Compare(p, 0, 0), 0);
        EXPECT_EQ(qv_fn_RELATION_TY_Distinguish(p, r1, r2), 1);
        EXPECT_EQ(qv_fn_RELATION_TY_Distinguish(p, relfx::containment, relfx::containment), 0);
    });
}

// The valency can be set while the relation holds no pair; once one is asserted, SetValency
// returns 0, prints problem P66 and keeps the handler.
TEST_F(RelationsTest, TheValencyOfARelationChangesOnlyWhileItHasNeverHeldAPair) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = new_relation(relfx::objects_to_objects);
        EXPECT_EQ(qv_fn_RELATION_TY_SetValency(p, rel, 0x3000), 1);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_TwoInOneHashTableRelationHandler);
        EXPECT_GE(qv_call_1(p, qv_id_BlkValueLBCapacity, rel), 4 * 7 + 12);
        EXPECT_EQ(qv_fn_RELATION_TY_SetValency(p, rel, 0x3000), 1);
        EXPECT_EQ(qv_take_story_text(), "");

        task(rel, QV_RELS_ASSERT_TRUE, 30, 31);
        EXPECT_EQ(qv_fn_RELATION_TY_SetValency(p, rel, 0x3000), 0);
        EXPECT_NE(qv_take_story_text().find("Run-time problem P66"), std::string::npos);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_TwoInOneHashTableRelationHandler);

        qv_call_0(p, qv_id_ClearRTP);
        EXPECT_EQ(task(rel, QV_RELS_EMPTY, 1), 1);
        EXPECT_EQ(entry(rel, QV_RR_FILLED), 0);
        EXPECT_EQ(qv_fn_RELATION_TY_SetValency(p, rel, 0x1000), 1);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_HashTableRelationHandler);
        EXPECT_EQ(qv_fn_RELATION_TY_GetValency(p, rel), 0);  // the permissions word is not touched
    });
}

// Each accepted valency maps to one handler for the term kinds shown, and refused ones leave the
// handler unchanged and raise P66.
TEST_F(RelationsTest, EachValencyHasItsHandlerAndOtherValenciesAreRefused) {
    struct Case {
        // A handler of 0 marks a case that must be refused.
        int32_t kind, valency, handler;  // handler 0: refused
    };
    const Case cases[] = {
        {relfx::objects_to_objects, 0x0000, qv_id_DoubleHashSetRelationHandler},
        {relfx::objects_to_objects, 0x1000, qv_id_HashTableRelationHandler},
        {relfx::objects_to_objects, 0x2000, qv_id_ReversedHashTableRelationHandler},
        {relfx::objects_to_objects, 0x3000, qv_id_TwoInOneHashTableRelationHandler},
        {relfx::objects_to_objects, 0x8000, qv_id_SymDoubleHashSetRelationHandler},
        {relfx::objects_to_objects, 0xB000, qv_id_Sym2in1HashTableRelationHandler},
        {relfx::objects_to_objects, 0xC000, qv_id_EquivHashTableRelationHandler},
        {relfx::texts_to_texts, 0x8000, qv_id_SymHashListRelationHandler},
        {relfx::texts_to_objects, 0x0000, qv_id_HashListRelationHandler},
        {relfx::texts_to_objects, 0x8000, 0},  // symmetric, but the terms differ in kind
        {relfx::texts_to_objects, 0xC000, 0},
        {relfx::objects_to_objects, 0x4000, 0},  // equivalence without symmetry
        {relfx::objects_to_objects, 0x1234, 0},
    };
    RELATIONS_RUN({
        start_heap();
        for (const Case& c : cases) {
            // Clearing the run-time problem and draining the story text first keeps each case's
            // P66 check to its own output.
            qv_call_0(p, qv_id_ClearRTP);
            qv_take_story_text();
            const int32_t rel = new_relation(c.kind);
            // Kept so that a refused change can be checked against the handler the relation had
            // before the call.
            const int32_t before = entry(rel, QV_RR_HANDLER);
            EXPECT_EQ(qv_fn_RELATION_TY_SetValency(p, rel, c.valency), c.handler != 0 ? 1 : 0) << c.valency;
            EXPECT_EQ(entry(rel, QV_RR_HANDLER), c.handler != 0 ? c.handler : before) << c.valency;
            // Finds out whether this call printed P66 by searching the text it printed.
            const bool problem = qv_take_story_text().find("Run-time problem P66") != std::string::npos;
            EXPECT_EQ(problem, c.handler == 0) << c.valency;
        }
        EXPECT_EQ(qv_fn_RELATION_TY_SetValency(p, 0, 0xB000), 1);
        qv_call_0(p, qv_id_ClearRTP);
        EXPECT_EQ(qv_fn_RELATION_TY_SetValency(p, 0, 0x4000), 0);
    });
}

// Going from two-in-one back to a one-to-various valency swaps the handler, and the relation still
// asserts and tests pairs correctly afterwards.
TEST_F(RelationsTest, LeavingTheTwoInOneTableShrinksItsSlotsBackToThreeWords) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = new_relation(relfx::objects_to_objects);
        qv_fn_RELATION_TY_SetValency(p, rel, 0x3000);
        qv_fn_RELATION_TY_SetValency(p, rel, 0x2000);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_ReversedHashTableRelationHandler);
        // A one-to-various table then works as usual.
        task(rel, QV_RELS_ASSERT_TRUE, 30, 40);
        EXPECT_EQ(task(rel, QV_RELS_TEST, 30, 40), 1);
    });
}

// IterateRelations calls Say on each static relation, so the printed text must be the seventeen
// names, 931 to 963, joined in that order.
TEST_F(RelationsTest, IteratingVisitsTheSeventeenStaticRelationsInOrder) {
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_IterateRelations(p, qv_id_RELATION_TY_Say), 1);
        std::string expected;
        for (int32_t name = 931; name <= 963; name += 2) expected += text_of(name);
        EXPECT_EQ(qv_take_story_text(), expected);
    });
}

// Long-block word n is record word n + 1: word 9 reads the handler in record word 10, word 6 reads
// the permissions in word 7, and setting word 7 writes word 8.
TEST_F(RelationsTest, RecordWordsAreReachedByLongBlockWordNumber) {
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_RlnGetF(p, relfx::containment, 9), qv_id_containment_relation_handler);
        EXPECT_EQ(qv_fn_RlnGetF(p, relfx::containment, 6), 0x0E19);
        EXPECT_EQ(qv_fn_RlnSetF(p, relfx::containment, 7, 5), 1);
        EXPECT_EQ(qv_read_word(p, relfx::containment, 8), 5);
    });
}

// The empty handler reports itself empty and fails every test, and only the four listed handlers
// count as mutable.
TEST_F(RelationsTest, AHandlerWithNoPairsIsEmptyAndAnswersNothingElse) {
    EXPECT_EQ(qv_fn_EmptyRelationHandler(p, 0, QV_RELS_EMPTY, -1, 0), 1);
    EXPECT_EQ(qv_fn_EmptyRelationHandler(p, 0, QV_RELS_TEST, 1, 1), 0);
    for (int32_t h : {qv_id_DoubleHashSetRelationHandler, qv_id_HashListRelationHandler,
                      qv_id_SymDoubleHashSetRelationHandler, qv_id_SymHashListRelationHandler})
        EXPECT_EQ(qv_fn_IsMutableRelationHandler(p, h), 1);
    // The fixed-valency handlers, a static relation's own handler and 0 are not mutable.
    for (int32_t h : {qv_id_HashTableRelationHandler, qv_id_ReversedHashTableRelationHandler,
                      qv_id_Sym2in1HashTableRelationHandler, qv_id_EquivHashTableRelationHandler,
                      qv_id_TwoInOneHashTableRelationHandler, qv_id_containment_relation_handler, 0})
        EXPECT_EQ(qv_fn_IsMutableRelationHandler(p, h), 0);
}

// A text of 0 hashes to 0 and a number hashes to its own value, while two separately made texts
// with equal contents hash alike, to what BlkValueHash gives.
TEST_F(RelationsTest, TermsAreHashedByValueAndBlockValuesByTheirContents) {
    RELATIONS_RUN({
        start_heap();
        EXPECT_EQ(qv_fn_GetHashValue(p, qv_kind::text, 0), 0);
        EXPECT_EQ(qv_fn_GetHashValue(p, qv_kind::number, 12), 12);
        const int32_t a = new_text("ab"), b = new_text("ab");
        EXPECT_NE(a, b);
        EXPECT_EQ(qv_fn_GetHashValue(p, qv_kind::text, a), qv_fn_GetHashValue(p, qv_kind::text, b));
        EXPECT_EQ(qv_fn_GetHashValue(p, qv_kind::text, a), qv_call_1(p, qv_id_BlkValueHash, a));
    });
}

// Name writes the one text into both the name and the description; on a null relation, Name,
// Destroy and Copy still return 1 and GetValency returns 0.
TEST_F(RelationsTest, NamingARelationSetsItsNameAndDescription) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = new_relation(relfx::numbers_to_numbers);
        EXPECT_EQ(qv_fn_RELATION_TY_Name(p, rel, 945), 1);
        EXPECT_EQ(entry(rel, QV_RR_NAME), 945);
        EXPECT_EQ(entry(rel, QV_RR_DESCRIPTION), 945);
        EXPECT_EQ(qv_fn_RELATION_TY_Name(p, 0, 945), 1);
        EXPECT_EQ(qv_fn_RELATION_TY_GetValency(p, 0), 0);
        EXPECT_EQ(qv_fn_RELATION_TY_Destroy(p, 0), 1);
        EXPECT_EQ(qv_fn_RELATION_TY_Copy(p, 0), 1);
    });
}
