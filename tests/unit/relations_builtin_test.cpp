/*
 * Checks built-in relations through task. Relations of values such as equality, meaning, universal
 * and provision answer a test but refuse other tasks with problem P67, and possession of nothing
 * empties the lists it is asked to fill. The world relations ignore tasks they do not handle and
 * walk their domains through property chains, giving results in chain order.
 */
#include "relations_fixture.h"

namespace {

constexpr int32_t kMeaning = qv_addr::relation_meaning;
constexpr int32_t kPossession = qv_addr::relation_possession;
constexpr int32_t kUniversal = qv_addr::relation_universal;
constexpr int32_t kProvision = qv_addr::relation_provision;
constexpr int32_t kSupport = qv_addr::relation_support;
constexpr int32_t kEnclosure = qv_addr::relation_enclosure;
constexpr int32_t kWearing = qv_addr::relation_wearing;

// Matches P followed by the number and then a colon or space, so has_problem for 6 is not fooled
// by P67.
bool has_problem(const std::string& text, int32_t n) {
    return text.find("Run-time problem P" + std::to_string(n) + ":") != std::string::npos ||
           text.find("Run-time problem P" + std::to_string(n) + " ") != std::string::npos;
}

}  // namespace

// Equality tests equal values, and provision fails for 30 and 20. Each case after them is a task
// its relation refuses: it returns 0 and leaves P67 in the story text, with ClearRTP called before
// each.
TEST_F(RelationsTest, TheRelationsOfValuesAnswerOnlyTheirTest) {
    RELATIONS_RUN({
        start_heap();
        EXPECT_EQ(task(relfx::equality, QV_RELS_TEST, 7, 7), 1);
        EXPECT_EQ(task(relfx::equality, QV_RELS_TEST, 7, 8), 0);
        EXPECT_EQ(task(kProvision, QV_RELS_TEST, 30, 20), 0);
        EXPECT_EQ(task(kMeaning, QV_RELS_TEST, 0, 0), 1);  // a verb meaning nothing, and nothing
        EXPECT_EQ(qv_take_story_text(), "");
        struct Case {
            int32_t rel, task;
        };
        for (const Case& c : {Case{relfx::equality, QV_RELS_LIST}, Case{kMeaning, QV_RELS_ASSERT_TRUE},
                              Case{kUniversal, QV_RELS_EMPTY}, Case{kProvision, QV_RELS_SHOW}}) {
            qv_call_0(p, qv_id_ClearRTP);
            EXPECT_EQ(task(c.rel, c.task, 1, 1), 0);
            EXPECT_TRUE(has_problem(qv_take_story_text(), 67)) << c.rel;
        }
    });
}

// rel holds the pair (7, 0); universal's test on rel is true for 7, false for 8, and false when
// given 0 instead of a relation.
TEST_F(RelationsTest, TheUniversalRelationAsksTheRelationItIsGiven) {
    RELATIONS_RUN({
        start_heap();
        const int32_t rel = new_relation(relfx::numbers_to_numbers);
        task(rel, QV_RELS_ASSERT_TRUE, 7, 0);
        EXPECT_EQ(task(kUniversal, QV_RELS_TEST, rel, 7), 1);
        EXPECT_EQ(task(kUniversal, QV_RELS_TEST, rel, 8), 0);
        EXPECT_EQ(task(kUniversal, QV_RELS_TEST, 0, 7), 0);
    });
}

// Possession holds between nothing and nothing only. Each list gets item 41 first, so LIST and
// LOOKUP_ALL_Y can be seen to empty it and return it.
TEST_F(RelationsTest, PossessionOfNothingAndItsEmptyLists) {
    RELATIONS_RUN({
        start_heap();
        EXPECT_EQ(task(kPossession, QV_RELS_TEST, 0, 0), 1);
        EXPECT_EQ(task(kPossession, QV_RELS_TEST, 41, 0), 0);
        const int32_t list = new_list(relfx::list_of_objects);
        qv_call_5(p, qv_id_LIST_OF_TY_InsertItem, list, 41, 0, 0, 0);
        EXPECT_EQ(task(kPossession, QV_RELS_LIST, list, 1), list);
        EXPECT_TRUE(items(list).empty());
        qv_call_5(p, qv_id_LIST_OF_TY_InsertItem, list, 41, 0, 0, 0);
        EXPECT_EQ(task(kPossession, QV_RELS_LOOKUP_ALL_Y, 41, list), list);
        EXPECT_TRUE(items(list).empty());
        EXPECT_EQ(task(kPossession, QV_RELS_EMPTY, 1), 0);
        EXPECT_EQ(task(kPossession, QV_RELS_LOOKUP_ANY, 41, 1), 0);
    });
}

// Every static relation from containment to concealment, stepped by QV_STATIC_RELATION_BYTES,
// returns 0 for each listed task, and four of them also refuse ASSERT_TRUE, all without printing.
TEST_F(RelationsTest, TheWorldRelationsDoNothingForTasksTheyDoNotHandle) {
    RELATIONS_RUN({
        for (int32_t rel = relfx::containment; rel <= qv_addr::relation_concealment; rel += QV_STATIC_RELATION_BYTES)
            for (int32_t t : {3, 5, 16, 32, 64, 128, 256, 512}) EXPECT_EQ(task(rel, t, 41, 42), 0) << rel << " " << t;
        for (int32_t rel :
             {kEnclosure, qv_addr::relation_visibility, qv_addr::relation_touchability, qv_addr::relation_concealment})
            EXPECT_EQ(task(rel, QV_RELS_ASSERT_TRUE, 41, 42), 0);
        // Enclosure of nothing is answered without the world model; so is wearing nothing.
        EXPECT_EQ(task(kEnclosure, QV_RELS_TEST, 0, 41), 0);
        EXPECT_EQ(task(kEnclosure, QV_RELS_TEST, 41, 0), 0);
        EXPECT_EQ(task(kWearing, QV_RELS_ASSERT_TRUE, 41, 0), 1);
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

// Chains are set before the run: things 41 to 47 through thing_chain and supporters 51, 52 through
// supporter_chain, each ending in 0.
TEST_F(RelationsTest, TheWorldRelationsWalkTheirDomainsInOrder) {
    // Things 41, 44, 46, 47; supporters 51, 52 (class 12, the supporter kind).
    classes.set(12, fx::thing, 1);
    classes.set(51, 12, 2);
    classes.set(52, 12, 2);
    give(41, qv_prop::thing_chain, 44);
    give(44, qv_prop::thing_chain, 46);
    give(46, qv_prop::thing_chain, 47);
    give(47, qv_prop::thing_chain, 0);
    give(51, qv_prop::supporter_chain, 52);
    give(52, qv_prop::supporter_chain, 0);
    // 47 goes onto 52 before 46, yet the lists come out 46, 47: they follow the chain, not the
    // moves. LOOKUP_ANY gives 52 as the support of 46 and 0 for the unsupported 41, and
    // containment finds nothing holding 44, which sits on a supporter.
    RELATIONS_RUN({
        start_heap();
        qv_move(p, 47, 52);
        qv_move(p, 46, 52);
        qv_move(p, 44, 51);
        const int32_t list = new_list(relfx::list_of_objects);
        // Each supported thing once; the supporters in their order.
        EXPECT_EQ(task(kSupport, QV_RELS_LIST, list, 2), list);
        EXPECT_EQ(items(list), (std::vector<int32_t>{44, 46, 47}));
        task(kSupport, QV_RELS_LIST, list, 1);
        EXPECT_EQ(items(list), (std::vector<int32_t>{51, 52}));
        task(kSupport, QV_RELS_LOOKUP_ALL_Y, 52, list);
        EXPECT_EQ(items(list), (std::vector<int32_t>{46, 47}));
        EXPECT_EQ(task(kSupport, QV_RELS_LOOKUP_ANY, 46, QV_RLANY_GET_X), 52);
        EXPECT_EQ(task(kSupport, QV_RELS_LOOKUP_ANY, 41, QV_RLANY_GET_X), 0);
        EXPECT_EQ(task(kSupport, QV_RELS_LOOKUP_ANY, 41, QV_RLANY_CAN_GET_X), 0);
        EXPECT_EQ(task(kSupport, QV_RELS_LOOKUP_ANY, 51, QV_RLANY_CAN_GET_Y), 1);
        EXPECT_EQ(task(relfx::containment, QV_RELS_LOOKUP_ANY, 44, QV_RLANY_GET_X), 0);
    });
}
