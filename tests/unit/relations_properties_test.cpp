/*
 * Tests the relation routines that keep pairs in object properties, in a value property array of
 * an enumerated kind, or in a bit matrix. Each test runs inside a captured story run.
 * PropertyRelations writes two relation records and links the six languages to kValueArray through
 * their kind's holder. MatrixRelations adds a record naming the kMatrix structure. Tests give
 * objects their own property values before the run, call a routine, then read back properties,
 * array entries or matrix words to see what it changed.
 */
#include <cstdint>

#include "relations_fixture.h"

namespace {

// Property record 20: the language relation's storage property, whose value on the language holder
// is the address of kValueArray.
constexpr int32_t kP = relfx::record(20);         // the storage property, number 20
// When a matrix names these, each object's own values give its row and column; with 0 instead,
// value v is used as index v - 1.
constexpr int32_t kRowIndex = relfx::record(21);  // index properties of the bit matrices
constexpr int32_t kColumnIndex = relfx::record(22);
constexpr int32_t kLanguage = qv_kind::natural_language;  // an enumerated kind of six values
constexpr int32_t kLanguageHolder = qv_obj::language_kind_holder;
constexpr int32_t kPropertyRelation = 181100;  // relation records of the tests
constexpr int32_t kMatrixRelation = 181200;
constexpr int32_t kMatrix = 182000;      // a VtoV structure
constexpr int32_t kValueArray = 183000;  // the languages' values of kP
constexpr int32_t kLanguageRelation = 181300;
constexpr int32_t kLanguageKind = 180200;      // [65, 2, 2, 2]
constexpr int32_t kClass = relfx::record(23);  // class numbers held by objects only
constexpr int32_t kObj = relfx::record(24);    // partners held by objects only

// The two relation records differ only in their storage property (kObj or kP) and their kind
// descriptor, so the same emptying and showing routines can be run on objects and on enumerated
// values.
struct PropertyRelations : RelationsTest {
    PropertyRelations() {
        // A relation of objects kept in kObj, and one of languages kept in kP.
        write_words(kPropertyRelation, {0, 0x060D0000, qv_kind::relation, 0x7FFFFFFF, -1, -1, 0, 0x0F00, kObj,
                                        relfx::objects_to_objects, 0, 0});
        // A relation from languages to languages, laid out like the fixture's own relation
        // descriptors.
        write_words(kLanguageKind, {qv_kind::relation, 2, kLanguage, kLanguage});
        write_words(kLanguageRelation,
                    {0, 0x060D0000, qv_kind::relation, 0x7FFFFFFF, -1, -1, 0, 0x0F00, kP, kLanguageKind, 0, 0});
        // The languages hold kP in a value property array of their holder.
        qv_write_word(p, qv_addr::kind_value_counts, kLanguage, 6);
        // Lets the ...V routines find kP for kLanguage on the holder object.
        qv_write_word(p, qv_addr::kind_property_holders, kLanguage, kLanguageHolder);
        // Nine words, the first holding 8. Value v's entry is word v + 2, so the six languages use
        // words 3 to 8.
        write_words(kValueArray, {8, 0, 0, 0, 0, 0, 0, 0, 0});
        // The holder's own kP is the array's address, not a partner.
        give(kLanguageHolder, kP, kValueArray);
    }
    // Reads language v's entry, the same word that set_languages writes for it.
    int32_t language(int32_t v) { return qv_read_word(p, kValueArray, v + 2); }
    // Writes the given values to languages 1, 2, … in order; entries past the list keep what they
    // held.
    void set_languages(std::initializer_list<int32_t> values) {
        int32_t v = 1;
        for (int32_t x : values) qv_write_word(p, kValueArray, 2 + v++, x);
    }
};

}  // namespace

// Each object holds its single partner in kObj. Relating 30 to 31 must clear 32, which held 31.
// Relating 0 to 31 then leaves 31 without a holder. The negation clears 33 only when its value
// equals the named partner: 41 leaves 40 in place, and 40 clears it.
TEST_F(PropertyRelations, OneToOneMovesTheYFromItsOldX) {
    give(30, kObj, 0);
    give(31, kObj, 0);
    give(32, kObj, 31);
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_Relation_Now1to1(p, 30, kObj, 31), 1);
        EXPECT_EQ(prop(32, kObj), 0);
        EXPECT_EQ(prop(30, kObj), 31);
        qv_fn_Relation_Now1to1(p, 0, kObj, 31);
        EXPECT_EQ(prop(30, kObj), 0);
        give(33, kObj, 40);
        qv_fn_Relation_NowN1toV(p, 33, kObj, 41);
        EXPECT_EQ(prop(33, kObj), 40);
        qv_fn_Relation_NowN1toV(p, 33, kObj, 40);
        EXPECT_EQ(prop(33, kObj), 0);
    });
}

// Pairs start as a–c and b–d. Pairing a with b also clears c and d. Object 34 was given no kObj,
// so naming it changes nothing. The negation then clears both a and b.
TEST_F(PropertyRelations, SymmetricOneToOnePairsBothAndFreesTheOldPartners) {
    const int32_t a = 30, b = 31, c = 32, d = 33;
    give(a, kObj, c);
    give(c, kObj, a);
    give(b, kObj, d);
    give(d, kObj, b);
    RELATIONS_RUN({
        qv_fn_Relation_NowS1to1(p, a, kObj, b);
        EXPECT_EQ(prop(a, kObj), b);
        EXPECT_EQ(prop(b, kObj), a);
        EXPECT_EQ(prop(c, kObj), 0);
        EXPECT_EQ(prop(d, kObj), 0);
        // A term that does not provide the property changes nothing.
        qv_fn_Relation_NowS1to1(p, a, kObj, 34);
        EXPECT_EQ(prop(a, kObj), b);
        qv_fn_Relation_NowSN1to1(p, b, kObj, a);
        EXPECT_EQ(prop(a, kObj), 0);
        EXPECT_EQ(prop(b, kObj), 0);
    });
}

// Worked case: classes 30:5, 31:2, 32:5, 33:3, 34:3, 35:7. Joining 30 and 31 moves every member of
// class 5 (30 and 32) into the lower class 2. Splitting 33 from 34 gives 33 the class one past the
// largest in use (7 + 1 = 8) and leaves 34 in 3.
TEST_F(PropertyRelations, EquivalenceClassesMergeUnderTheLowerNumberAndSplitOneTermAtATime) {
    const int32_t classes[] = {5, 2, 5, 3, 3, 7};
    for (int32_t i = 0; i < 6; ++i) give(30 + i, kClass, classes[i]);
    RELATIONS_RUN({
        qv_fn_Relation_NowEquiv(p, 30, kClass, 31);
        EXPECT_EQ(prop(30, kClass), 2);
        EXPECT_EQ(prop(32, kClass), 2);
        EXPECT_EQ(prop(31, kClass), 2);
        qv_fn_Relation_NowNEquiv(p, 30, kClass, 33);  // different classes: nothing
        EXPECT_EQ(prop(30, kClass), 2);
        qv_fn_Relation_NowNEquiv(p, 33, kClass, 34);  // both in 3, largest 7
        EXPECT_EQ(prop(33, kClass), 8);
        EXPECT_EQ(prop(34, kClass), 3);
    });
}

// The third argument chooses the task. With 0 or -1 the routine only asks whether any pair exists,
// returning 1 when none does. With 1 it clears every object's kObj and returns 1.
TEST_F(PropertyRelations, EmptyingOrAskingAboutAPropertyRelationOfObjects) {
    give(30, kObj, 0);
    give(31, kObj, 0);
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_Relation_EmptyOtoO(p, kPropertyRelation, 0, 0), 1);
        give(32, kObj, 30);
        EXPECT_EQ(qv_fn_Relation_EmptyOtoO(p, kPropertyRelation, 0, 0), 0);
        // Asking with -1 (as the empty task's question does) leaves the pair alone.
        EXPECT_EQ(qv_fn_Relation_EmptyOtoO(p, kPropertyRelation, 0, -1), 0);
        EXPECT_EQ(prop(32, kObj), 30);
        EXPECT_EQ(qv_fn_Relation_EmptyOtoO(p, kPropertyRelation, 0, 1), 1);
        EXPECT_EQ(prop(32, kObj), 0);
        EXPECT_EQ(qv_fn_Relation_EmptyOtoO(p, kPropertyRelation, 0, 0), 1);
    });
}

// Emptying renumbers each holder of kObj with its own class, counting from 1 in object order.
// Object 32 has no kObj and is skipped, so 30, 31 and 33 get 1, 2 and 3. Asking first returns 0
// because 30 and 31 share class 4.
TEST_F(PropertyRelations, EmptyingAnEquivalenceOfObjectsGivesEachItsOwnClass) {
    give(30, kObj, 4);
    give(31, kObj, 4);
    give(33, kObj, 9);
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_Relation_EmptyEquiv(p, kPropertyRelation, 0, 0), 0);
        EXPECT_EQ(qv_fn_Relation_EmptyEquiv(p, kPropertyRelation, 0, -1), 0);
        EXPECT_EQ(prop(31, kObj), 4);
        EXPECT_EQ(qv_fn_Relation_EmptyEquiv(p, kPropertyRelation, 0, 1), 1);
        EXPECT_EQ(prop(30, kObj), 1);
        EXPECT_EQ(prop(31, kObj), 2);
        EXPECT_EQ(prop(33, kObj), 3);
        EXPECT_EQ(qv_fn_Relation_EmptyEquiv(p, kPropertyRelation, 0, 0), 1);
    });
}

// The arguments are X, Y, kind, property. In the first case language 3 holds 2, so relating 1 to 2
// clears 3. In the second, 1–3 and 2–4 are paired; the symmetric form pairs 1 with 2 both ways and
// clears 3 and 4.
TEST_F(PropertyRelations, RelationsOfEnumeratedValuesKeepTheirPartnersInValueProperties) {
    RELATIONS_RUN({
        set_languages({0, 0, 2, 0, 0, 0});
        qv_fn_Relation_Now1to1V(p, 1, 2, kLanguage, kP);
        EXPECT_EQ(language(3), 0);
        EXPECT_EQ(language(1), 2);
        qv_fn_Relation_NowN1toVV(p, 1, 2, kLanguage, kP);
        EXPECT_EQ(language(1), 0);

        set_languages({3, 4, 1, 2, 0, 0});
        qv_fn_Relation_NowS1to1V(p, 1, 2, kLanguage, kP);
        EXPECT_EQ(language(1), 2);
        EXPECT_EQ(language(2), 1);
        EXPECT_EQ(language(3), 0);
        EXPECT_EQ(language(4), 0);
        qv_fn_Relation_NowSN1to1V(p, 2, 1, kLanguage, kP);
        EXPECT_EQ(language(1), 0);
        EXPECT_EQ(language(2), 0);
    });
}

// Each language starts in its own class v, so the relation counts as empty. Joining 2 and 5 moves
// 5 into class 2. Splitting them gives 5 the class 6 + 1 = 7. Emptying restores class v for every
// v. RSE_Set reports whether the entry is negative, and RSE_Flip negates it: 3 becomes -3.
TEST_F(PropertyRelations, EquivalenceOfEnumeratedValues) {
    RELATIONS_RUN({
        set_languages({1, 2, 3, 4, 5, 6});
        EXPECT_EQ(qv_fn_Relation_EmptyEquiv(p, kLanguageRelation, 0, 0), 1);
        qv_fn_Relation_NowEquivV(p, 2, 5, kLanguage, kP);
        EXPECT_EQ(language(5), 2);
        EXPECT_EQ(qv_fn_Relation_EmptyEquiv(p, kLanguageRelation, 0, 0), 0);
        qv_fn_Relation_NowNEquivV(p, 5, 2, kLanguage, kP);
        EXPECT_EQ(language(5), 7);
        EXPECT_EQ(qv_fn_Relation_EmptyEquiv(p, kLanguageRelation, 0, 1), 1);
        for (int32_t v = 1; v <= 6; ++v) EXPECT_EQ(language(v), v);
        EXPECT_EQ(qv_fn_RSE_Set(p, kLanguage, 3, kP), 0);
        qv_fn_RSE_Flip(p, kLanguage, 3, kP);
        EXPECT_EQ(language(3), -3);
        EXPECT_EQ(qv_fn_RSE_Set(p, kLanguage, 3, kP), 1);
    });
}

// Language 4 holding 5 is the only pair; emptying with 1 clears it.
TEST_F(PropertyRelations, EmptyingAPropertyRelationOfEnumeratedValues) {
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_Relation_EmptyOtoO(p, kLanguageRelation, 0, 0), 1);
        set_languages({0, 0, 0, 5, 0, 0});
        EXPECT_EQ(qv_fn_Relation_EmptyOtoO(p, kLanguageRelation, 0, 0), 0);
        EXPECT_EQ(qv_fn_Relation_EmptyOtoO(p, kLanguageRelation, 0, 1), 1);
        EXPECT_EQ(language(4), 0);
    });
}

// Showing must leave the classes as they were, which the loop after the output checks.
TEST_F(PropertyRelations, ShowingAnEquivalenceOfSingleMembers) {
    RELATIONS_RUN({
        set_languages({1, 2, 3, 4, 5, 6});
        EXPECT_EQ(qv_fn_Relation_ShowEquiv(p, kLanguageRelation), 1);
        EXPECT_EQ(qv_take_story_text(), ":\n  6 single-member groups\n");
        for (int32_t v = 1; v <= 6; ++v) EXPECT_EQ(language(v), v);
    });
}

// Five languages share class 1 and the sixth is alone; after showing, every entry is unchanged.
TEST_F(PropertyRelations, ShowingAnEquivalenceOfGroups) {
    RELATIONS_RUN({
        set_languages({1, 1, 1, 1, 1, 6});
        qv_fn_Relation_ShowEquiv(p, kLanguageRelation);
        // The group is printed by the kind's printer; then the single member.
        const std::string text = qv_take_story_text();
        EXPECT_EQ(text.substr(0, 5), ":\n  {");
        EXPECT_NE(text.find("}\n  and a single-member group\n"), std::string::npos);
        for (int32_t v = 1; v <= 5; ++v) EXPECT_EQ(language(v), 1);
        EXPECT_EQ(language(6), 6);
    });
}

// No object holds a partner and every language entry is 0, so none of the three showings prints
// anything, not even a heading.
TEST_F(PropertyRelations, ShowingAPropertyRelationWithoutPairsPrintsNothing) {
    give(30, kObj, 0);
    RELATIONS_RUN({
        qv_fn_Relation_ShowOtoO(p, kPropertyRelation, 0);
        qv_fn_Relation_RShowOtoO(p, kPropertyRelation, 0);
        qv_fn_Relation_ShowOtoO(p, kLanguageRelation, 1);
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

// The chain runs 30 → 31 → 32 through the vector property. A first step of 0 gives -1, a start
// equal to the target gives 0, and reaching 32 from 30 counts 2 steps.
TEST_F(PropertyRelations, FollowingTheVectorsCountsTheSteps) {
    give(30, qv_prop::vector, 31);
    give(31, qv_prop::vector, 32);
    give(32, qv_prop::vector, 0);
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_RelFollowVector(p, 0, 30, 32), -1);
        EXPECT_EQ(qv_fn_RelFollowVector(p, 31, 30, 30), 0);
        EXPECT_EQ(qv_fn_RelFollowVector(p, 31, 30, 32), 2);
        EXPECT_EQ(qv_fn_RelFollowVector(p, 31, 30, 33), 211);
    });
}

namespace {

// Same layout as the property records, but with its own word 7 and the matrix as storage, over
// numbers.
struct MatrixRelations : PropertyRelations {
    MatrixRelations() {
        write_words(kMatrixRelation, {0, 0x060D0000, qv_kind::relation, 0x7FFFFFFF, -1, -1, 0, 0x0F80, kMatrix,
                                      relfx::numbers_to_numbers, 0, 0});
    }
    // A matrix of `rows` x `columns`; index properties 0 for values 1..count.
    void matrix(int32_t row_index, int32_t column_index, int32_t rows, int32_t columns) {
        // Header: row index property, column index property, rows, columns, then four words. The
        // tests below check that word 6 becomes 1 when a bit is changed.
        write_words(kMatrix, {row_index, column_index, rows, columns, 0, 0, 0, 0});
        // Sixteen bits to a word, rounded up: 3 x 3 = 9 bits needs (9 + 15) / 16 = 1 word, and 4 x
        // 4 = 16 bits also needs 1.
        for (int32_t w = 8; w < 8 + (rows * columns + 15) / 16; ++w) qv_write_word(p, kMatrix, w, 0);
    }
};

}  // namespace

// Without index properties, values 2 and 3 become row 1 and column 2, so the bit is 1 x 3 + 2 = 5
// and word 8 reads 32. The reverse pair is bit 2 x 3 + 1 = 7, which is clear. Clearing twice
// leaves the word 0.
TEST_F(MatrixRelations, APairOfValuesIsOneBitOfTheMatrix) {
    matrix(0, 0, 3, 3);
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_Relation_NowVtoV(p, 2, kMatrixRelation, 3, 0), 1);
        EXPECT_EQ(qv_read_word(p, kMatrix, 8), 1 << 5);
        EXPECT_EQ(qv_read_word(p, kMatrix, 6), 1);
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 2, kMatrixRelation, 3, 0), 1);
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 3, kMatrixRelation, 2, 0), 0);
        qv_write_word(p, kMatrix, 6, 0);
        qv_fn_Relation_NowNVtoV(p, 2, kMatrixRelation, 3, 0);
        qv_fn_Relation_NowNVtoV(p, 2, kMatrixRelation, 3, 0);
        EXPECT_EQ(qv_read_word(p, kMatrix, 8), 0);
        EXPECT_EQ(qv_read_word(p, kMatrix, 6), 1);
    });
}

// Objects 30 to 33 have indices 0 to 3. The symmetric set writes bits 0 x 4 + 2 and 2 x 4 + 0, so
// a test without the flag sees both directions. Emptying with 0 or -1 only asks; with 1 it clears
// both bits.
TEST_F(MatrixRelations, ASymmetricMatrixKeepsBothBits) {
    matrix(kRowIndex, kColumnIndex, 4, 4);
    for (int32_t i = 0; i < 4; ++i) {
        give(30 + i, kRowIndex, i);
        give(30 + i, kColumnIndex, i);
    }
    RELATIONS_RUN({
        qv_fn_Relation_NowVtoV(p, 30, kMatrixRelation, 32, 1);
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 30, kMatrixRelation, 32, 1), 1);
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 32, kMatrixRelation, 30, 1), 1);
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 30, kMatrixRelation, 32, 0), 1);
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 32, kMatrixRelation, 30, 0), 1);
        EXPECT_EQ(qv_fn_Relation_EmptyVtoV(p, kMatrixRelation, 1, 0), 0);
        EXPECT_EQ(qv_fn_Relation_EmptyVtoV(p, kMatrixRelation, 1, -1), 0);
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 30, kMatrixRelation, 32, 0), 1);
        EXPECT_EQ(qv_fn_Relation_EmptyVtoV(p, kMatrixRelation, 1, 1), 1);
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 30, kMatrixRelation, 32, 0), 0);
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 32, kMatrixRelation, 30, 0), 0);
        EXPECT_EQ(qv_fn_Relation_EmptyVtoV(p, kMatrixRelation, 1, 0), 1);
    });
}

// Row 2 of rows INT32_MAX bits long, column 1: bit 2 x INT32_MAX + 1, which wraps
// around to -1, in word 8 + (-1 / 16) = 8. The shift by -1 rem 16 = -1 gives the
// shift instruction's 0, so no bit is tested, set or cleared.
TEST_F(MatrixRelations, ABitNumberThatWrapsAroundHasAnEmptyMask) {
    // Word 8 starts with only its top bit set, so the clear leaves it untouched, and after zeroing
    // the set leaves it 0.
    write_words(kMatrix, {0, 0, 3, INT32_MAX, 0, 0, 0, 0, INT32_MIN});
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 3, kMatrixRelation, 2, 0), 0);
        qv_fn_Relation_NowNVtoV(p, 3, kMatrixRelation, 2, 0);
        EXPECT_EQ(qv_read_word(p, kMatrix, 8), INT32_MIN);
        qv_write_word(p, kMatrix, 8, 0);
        qv_fn_Relation_NowVtoV(p, 3, kMatrixRelation, 2, 0);
        EXPECT_EQ(qv_read_word(p, kMatrix, 8), 0);
    });
}

// Value 4 is past three rows and value 0 is before the first, so each raises P5. The header and
// bit word are unchanged, with word 6 still 0, even though the set returns 1.
TEST_F(MatrixRelations, ATermWithoutAnIndexIsAProblemAndChangesNoBit) {
    matrix(0, 0, 3, 3);
    RELATIONS_RUN({
        start_heap();
        EXPECT_EQ(qv_fn_Relation_TestVtoV(p, 4, kMatrixRelation, 1, 0), 0);
        EXPECT_NE(qv_take_story_text().find("Run-time problem P5"), std::string::npos);
        qv_call_0(p, qv_id_ClearRTP);
        EXPECT_EQ(qv_fn_Relation_NowVtoV(p, 0, kMatrixRelation, 1, 0), 1);
        EXPECT_NE(qv_take_story_text().find("Run-time problem P5"), std::string::npos);
        const int32_t header[] = {0, 0, 3, 3, 0, 0, 1, 0};
        for (int32_t w = 0; w < 8; ++w) EXPECT_EQ(qv_read_word(p, kMatrix, w), header[w]);
        EXPECT_EQ(qv_read_word(p, kMatrix, 8), 0);
    });
}
