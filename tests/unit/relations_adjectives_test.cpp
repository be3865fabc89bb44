/*
 * Exercise the adjective routines of relation values. An argument of -1 asks and changes nothing;
 * 1 or 0 sets or clears the adjective, rewriting the permissions word read through field 6 and
 * swapping the handler to suit. A relation that has held a pair keeps its handler and reports P66,
 * a static relation gets a private copy, and equality refuses with P67.
 */
#include "relations_fixture.h"

namespace {

// Reads field 6 of the relation through RlnGetF, the permissions word the adjectives rewrite.
int32_t permissions(qv_process* p, int32_t rel) { return qv_fn_RlnGetF(p, rel, 6); }

}  // namespace

// Asking with -1 answers 0 for symmetric and 1 for the others tried, yet containment's word 0 and
// its permissions 0x0E19 stay as they were and nothing is printed.
TEST_F(RelationsTest, AskingAboutAnAdjectiveChangesNothing) {
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_RELATION_TY_SymmetricAdjective(p, relfx::containment, -1), 0);
        EXPECT_EQ(qv_fn_RELATION_TY_VToVAdjective(p, relfx::containment, -1), 1);
        EXPECT_EQ(qv_fn_RELATION_TY_OToVAdjective(p, qv_addr::relation_leading_through, -1), 1);
        EXPECT_EQ(qv_read_word(p, relfx::containment, 0), 0);
        EXPECT_EQ(permissions(p, relfx::containment), 0x0E19);
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

TEST_F(RelationsTest, GivingAndTakingAdjectivesRestoresARunTimeRelation) {
    // One call in the chain: the routine, whether to set or clear, and the permissions and handler
    // expected afterwards.
    struct Step {
        int32_t (*adjective)(qv_process*, int32_t, int32_t);
        int32_t set;
        int32_t permissions;
        int32_t handler;
    };
    // Each row applies to the relation as the rows before it left it.
    const Step steps[] = {
        {qv_fn_RELATION_TY_SymmetricAdjective, 1, 0x8F00, qv_id_SymDoubleHashSetRelationHandler},
        {qv_fn_RELATION_TY_SymmetricAdjective, 0, 0x0F00, qv_id_DoubleHashSetRelationHandler},
        {qv_fn_RELATION_TY_EquivalenceAdjective, 1, 0xCF00, qv_id_EquivHashTableRelationHandler},
        {qv_fn_RELATION_TY_EquivalenceAdjective, 0, 0x0F00, qv_id_DoubleHashSetRelationHandler},
        {qv_fn_RELATION_TY_OToOAdjective, 1, 0x3F00, qv_id_TwoInOneHashTableRelationHandler},
        {qv_fn_RELATION_TY_OToOAdjective, 0, 0x0F00, qv_id_DoubleHashSetRelationHandler},
        {qv_fn_RELATION_TY_SymmetricAdjective, 1, 0x8F00, qv_id_SymDoubleHashSetRelationHandler},
        {qv_fn_RELATION_TY_OToOAdjective, 1, 0xBF00, qv_id_Sym2in1HashTableRelationHandler},
        {qv_fn_RELATION_TY_VToVAdjective, 1, 0x8F00, qv_id_SymDoubleHashSetRelationHandler},
        {qv_fn_RELATION_TY_EquivalenceAdjective, 1, 0xCF00, qv_id_EquivHashTableRelationHandler},
        {qv_fn_RELATION_TY_OToOAdjective, 1, 0xBF00, qv_id_Sym2in1HashTableRelationHandler},
        {qv_fn_RELATION_TY_OToVAdjective, 1, 0x2F00, qv_id_ReversedHashTableRelationHandler},
        {qv_fn_RELATION_TY_VToOAdjective, 1, 0x1F00, qv_id_HashTableRelationHandler},
        {qv_fn_RELATION_TY_VToOAdjective, 0, 0x0F00, qv_id_DoubleHashSetRelationHandler},
        {qv_fn_RELATION_TY_VToVAdjective, 0, 0x3F00, qv_id_TwoInOneHashTableRelationHandler},
    };
    // Bits combine: with symmetric set, 0x8F00, giving OToOAdjective adds the 0x3000 that row five
    // shows for it, making 0xBF00 and the symmetric 2-in-1 handler; OToVAdjective afterwards drops
    // symmetry, leaving 0x2F00.
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = new_relation(relfx::objects_to_objects);
        int32_t row = 0;
        for (const Step& s : steps) {
            EXPECT_EQ(s.adjective(p, rel, s.set), 1) << row;
            EXPECT_EQ(permissions(p, rel), s.permissions) << row;
            EXPECT_EQ(entry(rel, QV_RR_HANDLER), s.handler) << row;
            ++row;
        }
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

// Once a pair is asserted, OToVAdjective still rewrites the permissions and returns 1 but keeps
// the DoubleHashSet handler, printing P66 and a message.
TEST_F(RelationsTest, ARelationThatHasHeldAPairKeepsItsStorageAndSaysSo) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = new_relation(relfx::objects_to_objects);
        task(rel, QV_RELS_ASSERT_TRUE, 30, 31);
        EXPECT_EQ(qv_fn_RELATION_TY_OToVAdjective(p, rel, 1), 1);
        EXPECT_EQ(permissions(p, rel), 0x2F00);  // rewritten all the same
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_DoubleHashSetRelationHandler);
        const std::string text = qv_take_story_text();
        EXPECT_NE(text.find("Run-time problem P66"), std::string::npos);
        EXPECT_NE(text.find("*** Can't change this to a one-to-various relation ***\n"), std::string::npos);
    });
}

// Containment lives in the image: setting symmetric prints a message, yet the value's permissions
// become 0x8E19, that is 0x0E19 with 0x8000 added, while the handler stays the containment handler
// and words 3 and 7 of the record keep their values.
TEST_F(RelationsTest, AnAdjectiveChangesAPrivateCopyOfAStaticRelation) {
    RELATIONS_RUN({
        start_heap();
        EXPECT_EQ(qv_fn_RELATION_TY_SymmetricAdjective(p, relfx::containment, 1), 1);
        EXPECT_EQ(qv_take_story_text(), "*** Can't change this to a symmetric relation ***\n");
        // The record in the image is as it was; the value now leads to a copy.
        EXPECT_EQ(qv_read_word(p, relfx::containment, 7), 0x0E19);
        EXPECT_EQ(qv_read_word(p, relfx::containment, 3), 0x7FFFFFFF);
        EXPECT_EQ(permissions(p, relfx::containment), 0x8E19);
        EXPECT_EQ(entry(relfx::containment, QV_RR_HANDLER), qv_id_containment_relation_handler);
        EXPECT_EQ(qv_fn_RELATION_TY_SymmetricAdjective(p, relfx::containment, -1), 1);
    });
}

// BlkValueCopy leaves copy sharing rel's long block, yet making copy symmetric leaves rel's
// permissions and handler untouched.
TEST_F(RelationsTest, AnAdjectiveChangesOnlyTheValueItIsGiven) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = new_relation(relfx::objects_to_objects);
        const int32_t copy = qv_call_2(p, qv_id_BlkValueCopy, new_relation(relfx::objects_to_objects), rel);
        EXPECT_EQ(qv_call_1(p, qv_id_BlkValueGetLongBlock, copy), qv_call_1(p, qv_id_BlkValueGetLongBlock, rel));
        qv_fn_RELATION_TY_SymmetricAdjective(p, copy, 1);
        EXPECT_EQ(permissions(p, copy), 0x8F00);
        EXPECT_EQ(entry(copy, QV_RR_HANDLER), qv_id_SymDoubleHashSetRelationHandler);
        EXPECT_EQ(permissions(p, rel), 0x0F00);
        EXPECT_EQ(entry(rel, QV_RR_HANDLER), qv_id_DoubleHashSetRelationHandler);
    });
}

// The P67 problem must be printed before the refusal message.
TEST_F(RelationsTest, TheEqualityRelationRefusesToBeMadeSymmetricWithAProblem) {
    RELATIONS_RUN({
        start_heap();
        qv_fn_RELATION_TY_SymmetricAdjective(p, relfx::equality, 1);
        const std::string text = qv_take_story_text();
        const size_t problem = text.find("Run-time problem P67");
        const size_t message = text.find("*** Can't change this to a symmetric relation ***\n");
        EXPECT_NE(problem, std::string::npos);
        EXPECT_NE(message, std::string::npos);
        EXPECT_LT(problem, message);
    });
}
