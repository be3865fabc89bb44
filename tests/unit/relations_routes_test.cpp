#include "relations_fixture.h"

namespace {

constexpr int32_t kP = relfx::record(20);
constexpr int32_t kRowIndex = relfx::record(21);
constexpr int32_t kColumnIndex = relfx::record(22);
constexpr int32_t kMatrixRelation = 181200;
constexpr int32_t kMatrix = 182000;
constexpr int32_t kCache = 182400;
// Five objects of consecutive ids.
constexpr int32_t a = qv_obj::northeast, b = qv_obj::northwest, c = qv_obj::south, d = qv_obj::southeast,
                  e = qv_obj::southwest;

struct RelationRoutes : RelationsTest {
    RelationRoutes() {
        for (int32_t o = a; o <= e; ++o) give(o, qv_prop::vector, 0);
    }
    int32_t vector(int32_t o) { return prop(o, qv_prop::vector); }

    // A bit-matrix relation of the objects a to e, indexed 0 to 4 by `order`.
    void matrix(std::initializer_list<int32_t> order, int32_t cache) {
        write_words(kMatrixRelation, {0, 0x060D0000, qv_kind::relation, 0x7FFFFFFF, -1, -1, 0, 0x0F80, kMatrix,
                                      relfx::objects_to_objects, 0, 0});
        write_words(kMatrix, {kRowIndex, kColumnIndex, 5, 5, 0, 0, 1, cache, 0, 0});
        int32_t i = 0;
        for (int32_t o : order) {
            give(o, kRowIndex, i);
            give(o, kColumnIndex, i);
            ++i;
        }
    }
    void relate(int32_t x, int32_t y) { qv_fn_Relation_NowVtoV(p, x, kMatrixRelation, y, 0); }
    int32_t next(int32_t from, int32_t to) { return qv_fn_VtoVRelRouteTo(p, kMatrixRelation, from, to, 0); }
    int32_t steps(int32_t from, int32_t to) { return qv_fn_VtoVRelRouteTo(p, kMatrixRelation, from, to, 1); }
};

}  // namespace

TEST_F(RelationRoutes, RouteQuestionsWithNothingToFindOrOnImplicitRelations) {
    RELATIONS_RUN({
        start_heap();
        EXPECT_EQ(qv_fn_RelationRouteTo(p, qv_addr::relation_leading_through, a, a, 1), 0);
        EXPECT_EQ(qv_fn_RelationRouteTo(p, qv_addr::relation_leading_through, a, a, 0), 0);
        EXPECT_EQ(qv_fn_RelationRouteTo(p, qv_addr::relation_leading_through, a, 0, 1), -1);
        EXPECT_EQ(qv_fn_RelationRouteTo(p, qv_addr::relation_leading_through, a, 0, 0), 0);
        EXPECT_EQ(qv_fn_RelationRouteTo(p, 0, a, b, 1), -1);
        const int32_t rel = new_relation(relfx::objects_to_objects);
        EXPECT_EQ(qv_fn_RelationRouteTo(p, rel, a, b, 1), 0);
        EXPECT_NE(qv_take_story_text().find("Run-time problem P30"), std::string::npos);
        qv_call_0(p, qv_id_ClearRTP);
        EXPECT_EQ(qv_fn_RelationRouteTo(p, relfx::containment, a, b, 0), 0);
        EXPECT_NE(qv_take_story_text().find("Run-time problem P30"), std::string::npos);
    });
}

TEST_F(RelationRoutes, ClimbingAndWalkingPropertiesRecordTheRoute) {
    // One-to-various: each holds its X. b.p = a, c.p = b.
    give(a, kP, 0);
    give(b, kP, a);
    give(c, kP, b);
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_OtoVRelRouteTo(p, kP, a, c), b);
        EXPECT_EQ(vector(a), b);
        EXPECT_EQ(vector(b), c);
        EXPECT_EQ(qv_fn_RelFollowVector(p, b, a, c), 2);
        EXPECT_EQ(qv_fn_OtoVRelRouteTo(p, kP, c, a), 0);
        // Various-to-one: each holds its Y. Walking from c reaches a through b.
        EXPECT_EQ(qv_fn_VtoORelRouteTo(p, kP, c, a), b);
        EXPECT_EQ(vector(c), b);
        EXPECT_EQ(vector(b), a);
        EXPECT_EQ(qv_fn_VtoORelRouteTo(p, kP, a, c), 0);
    });
}

TEST_F(RelationRoutes, ACycleOfPropertyLinksEndsTheSearch) {
    // d and e hold each other; neither leads to a.
    give(a, kP, 0);
    give(d, kP, e);
    give(e, kP, d);
    RELATIONS_RUN({
        EXPECT_EQ(qv_fn_OtoVRelRouteTo(p, kP, a, d), 0);
        EXPECT_EQ(qv_fn_VtoORelRouteTo(p, kP, d, a), 0);
        // A route around the cycle itself is found.
        EXPECT_EQ(qv_fn_VtoORelRouteTo(p, kP, d, e), e);
        EXPECT_EQ(qv_fn_OtoVRelRouteTo(p, kP, e, d), d);
    });
}

TEST_F(RelationRoutes, BreadthFirstSearchFindsAShortestRoute) {
    matrix({a, b, c, d, e}, 0);
    RELATIONS_RUN({
        relate(a, b);
        relate(b, d);
        relate(a, c);
        relate(c, d);
        relate(d, a);  // a cycle back to the start
        EXPECT_EQ(steps(a, d), 2);
        EXPECT_EQ(next(a, d), c);  // the higher id of the two first steps
        EXPECT_EQ(steps(b, a), 2);
        EXPECT_EQ(next(b, a), d);
        EXPECT_EQ(steps(a, e), -1);
        EXPECT_EQ(next(a, e), 0);
        EXPECT_EQ(steps(e, a), -1);
    });
}

TEST_F(RelationRoutes, TheRouteCacheAnswersFromItsMatricesAndIsRebuiltAfterAChange) {
    // b has the lower index of the two first steps, c the higher id.
    matrix({a, c, b, d, e}, kCache);
    RELATIONS_RUN({
        relate(a, b);
        relate(b, d);
        relate(a, c);
        relate(c, d);
        EXPECT_EQ(steps(a, d), 2);
        EXPECT_EQ(qv_read_word(p, kMatrix, 6), 0);
        EXPECT_EQ(next(a, d), c);  // c has index 1, below b's 2
        EXPECT_EQ(steps(a, e), -1);
        EXPECT_EQ(next(a, e), 0);
        EXPECT_EQ(steps(d, a), -1);
        qv_fn_Relation_NowNVtoV(p, a, kMatrixRelation, c, 0);
        EXPECT_EQ(qv_read_word(p, kMatrix, 6), 1);
        EXPECT_EQ(next(a, d), b);
        relate(d, e);
        EXPECT_EQ(steps(a, e), 3);
        EXPECT_EQ(qv_fn_FastVtoVRelRouteTo(p, kMatrixRelation, a, 35, 1), -1);  // 35 has no index
    });
}
