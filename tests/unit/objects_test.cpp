#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "class_fixture.h"
#include "runtime/objects.h"
#include "test_support.h"

namespace {

// The children of h, first child first, by walking the chain.
std::vector<int32_t> chain(qv_process* proc, int32_t h) {
    std::vector<int32_t> out;
    for (int32_t o = proc->state.object_child[h]; o != 0 && out.size() < 300; o = proc->state.object_sibling[o])
        out.push_back(o);
    return out;
}

// Every object with a parent occurs once in its parent's chain, every chained object
// names its holder, and an object without a parent has no sibling.
void expect_tree_invariants(qv_process* proc) {
    const qv_state& s = proc->state;
    for (int32_t h = 0; h < QV_OBJECT_SLOTS; ++h)
        for (int32_t o : chain(proc, h)) EXPECT_EQ(s.object_parent[o], h) << "object " << o;
    for (int32_t o = 1; o < QV_OBJECT_SLOTS; ++o) {
        int32_t p = s.object_parent[o];
        if (p == 0) {
            EXPECT_EQ(s.object_sibling[o], 0) << "object " << o;
            continue;
        }
        auto c = chain(proc, p);
        EXPECT_EQ(std::count(c.begin(), c.end(), o), 1) << "object " << o;
    }
}

}  // namespace

TEST(Objects, MetaclassByValueRange) {
    qv_class_fixture classes;
    qv_test_process p;
    const int32_t cases[][2] = {{0, 0},
                                {-5, 0},
                                {1, 1},
                                {4, 1},
                                {5, 2},
                                {9, 1},
                                {fx::room, 1},
                                {QV_LAST_OBJECT_ID, 2},
                                {QV_FIRST_TEXT_ID, 3},
                                {QV_LAST_TEXT_ID, 3},
                                {QV_FIRST_ROUTINE, 4},
                                {QV_LAST_ROUTINE, 4},
                                {QV_LAST_ROUTINE + 1, 4},
                                {INT32_MAX, 4}};
    for (auto [v, meta] : cases) EXPECT_EQ(qv_metaclass(p, v), meta) << "value " << v;
}

TEST(Objects, OfClass) {
    qv_class_fixture classes;
    qv_test_process p;
    struct Case {
        int32_t v, c, expected;
    };
    // clang-format off
    const Case cases[] = {
        {fx::marmot, fx::animal, 1}, {fx::marmot, fx::person, 1}, {fx::marmot, fx::thing, 1},
        {fx::marmot, fx::root, 1},   {fx::marmot, fx::room, 0},   {fx::marmot, 1, 0},
        {fx::room, fx::root, 1},     {fx::room, fx::room, 0},     {fx::animal, fx::thing, 1},
        {1, 1, 1},                   {1, 2, 0},                   {2, 1, 0},
        {5, 2, 1},                   {8, 2, 1},                   {5, fx::thing, 0},
        {fx::pebble, 2, 1},          {fx::thing, 2, 0},           {3, 2, 0},
        {QV_FIRST_TEXT_ID, 3, 1},    {QV_LAST_TEXT_ID, 3, 1},     {QV_FIRST_TEXT_ID, 4, 0},
        {QV_FIRST_ROUTINE, 4, 1},    {9999, 4, 1},                {QV_FIRST_ROUTINE, 3, 0},
        {0, fx::thing, 0},           {fx::pebble, 0, 0},          {-1, 4, 0},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(qv_ofclass(p, c.v, c.c), c.expected) << c.v << " of " << c.c;
}

TEST(Objects, ClassWalkEndsOnADamagedTable) {
    qv_class_fixture classes;
    classes.class_of[fx::thing] = fx::person;  // person -> thing -> person -> ...
    classes.class_of[60] = 500;                // a class entry that is no object
    qv_test_process p;
    EXPECT_EQ(qv_ofclass(p, fx::player, fx::room), 0);
    EXPECT_EQ(qv_ofclass(p, 60, fx::thing), 0);
}

TEST(Objects, MovesKeepTheTreeInOrder) {
    qv_class_fixture classes;
    qv_test_process p;
    // Three moves into an empty holder list the objects in reverse order.
    for (int32_t o : {fx::pebble, 45, fx::box}) qv_move(p, o, fx::meadow);
    EXPECT_EQ(chain(p, fx::meadow), (std::vector<int32_t>{fx::box, 45, fx::pebble}));
    EXPECT_EQ(qv_children(p, fx::meadow), 3);
    EXPECT_EQ(qv_child(p, fx::meadow), fx::box);
    EXPECT_EQ(qv_sibling(p, fx::box), 45);
    EXPECT_EQ(qv_parent(p, 45), fx::meadow);
    EXPECT_EQ(qv_in(p, 45, fx::meadow), 1);
    expect_tree_invariants(p);

    // Moving an object into its own holder makes it the first child.
    qv_move(p, fx::pebble, fx::meadow);
    EXPECT_EQ(chain(p, fx::meadow), (std::vector<int32_t>{fx::pebble, fx::box, 45}));
    qv_move(p, 45, fx::meadow);
    EXPECT_EQ(chain(p, fx::meadow), (std::vector<int32_t>{45, fx::pebble, fx::box}));
    expect_tree_invariants(p);

    // A holder keeps its own contents when it moves or leaves the tree.
    qv_move(p, fx::marmot, fx::box);
    qv_move(p, fx::box, fx::player);
    EXPECT_EQ(chain(p, fx::meadow), (std::vector<int32_t>{45, fx::pebble}));
    EXPECT_EQ(qv_parent(p, fx::marmot), fx::box);
    qv_move(p, fx::box, 0);
    EXPECT_EQ(qv_parent(p, fx::box), 0);
    EXPECT_EQ(qv_sibling(p, fx::box), 0);
    EXPECT_EQ(chain(p, fx::player), std::vector<int32_t>{});
    EXPECT_EQ(chain(p, fx::box), std::vector<int32_t>{fx::marmot});
    EXPECT_EQ(qv_in(p, fx::box, 0), 0);
    expect_tree_invariants(p);

    // The middle and the last of a chain unlink as well as the first.
    qv_move(p, fx::pebble, 0);
    EXPECT_EQ(chain(p, fx::meadow), std::vector<int32_t>{45});
    expect_tree_invariants(p);
}

TEST(Objects, QueriesAnswerZeroOutsideTheInstances) {
    qv_class_fixture classes;
    qv_test_process p;
    // A class's words, whatever they hold, are not part of the tree as far as queries go.
    p->state.object_parent[fx::thing] = fx::meadow;
    p->state.object_child[fx::thing] = fx::pebble;
    p->state.object_sibling[fx::thing] = fx::box;
    for (int32_t v : {0, -1, 1, 2, fx::thing, QV_FIRST_TEXT_ID, QV_FIRST_ROUTINE, QV_FIRST_TEXT_ID + 5000}) {
        EXPECT_EQ(qv_parent(p, v), 0) << v;
        EXPECT_EQ(qv_child(p, v), 0) << v;
        EXPECT_EQ(qv_sibling(p, v), 0) << v;
        EXPECT_EQ(qv_children(p, v), 0) << v;
        EXPECT_EQ(qv_in(p, v, fx::meadow), 0) << v;
    }
    EXPECT_EQ(qv_in(p, fx::pebble, 0), 0);
    EXPECT_EQ(qv_children(p, fx::box), 0);
}

TEST(Objects, MoveChecksItsArguments) {
    qv_class_fixture classes;
    qv_test_process p;
    qv_move(p, fx::pebble, fx::meadow);
    for (int32_t d : {QV_FIRST_TEXT_ID, -1, 5000}) {
        auto run = qv_run_captured(p, [&] { qv_move(p, fx::pebble, d); });
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.output, "Cannot move object 44 to " + std::to_string(d) + ": not an object\n");
        EXPECT_EQ(qv_parent(p, fx::pebble), fx::meadow);
    }
    // An object id out of range is ignored.
    for (int32_t o : {0, -3, QV_FIRST_TEXT_ID}) {
        auto run = qv_run_captured(p, [&] { qv_move(p, o, fx::meadow); });
        EXPECT_EQ(run.exit_code, -1);
    }
    EXPECT_EQ(chain(p, fx::meadow), std::vector<int32_t>{fx::pebble});
}

TEST(Objects, EmptyObjectTree) {
    qv_class_fixture classes;
    qv_test_process p;
    qv_move(p, fx::pebble, fx::meadow);
    qv_empty_object_tree(p);
    for (int32_t o = 0; o < QV_OBJECT_SLOTS; ++o) {
        EXPECT_EQ(p->state.object_parent[o], 0);
        EXPECT_EQ(p->state.object_child[o], 0);
        EXPECT_EQ(p->state.object_sibling[o], 0);
    }
}
