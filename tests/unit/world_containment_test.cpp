/*
 * Checks the containment queries on the staged world. The holder, container, supporter, carrier,
 * wearer, owner, part-of and location routines are tested against a table, alongside
 * IndirectlyContains, CommonAncestor, TestContainmentRange, the door-side routines and WhetherIn.
 * Most tests place the player with position() and then run inside WORLD_RUN, so any exit fails the
 * test. Problems are read with take_problem, which gives -1 when none was raised.
 */
#include "world_fixture.h"
#include "qv_names.h"

TEST_F(WorldTest, HoldersOfThingsInTheMarshAndOfWornCarriedAndPartThings) {
    position(qv_obj::marsh);
    WORLD_RUN({
        qv_move(p, qv_obj::landscape, qv_obj::yourself);
        qv_move(p, qv_obj::trail, qv_obj::yourself);
        set(qv_obj::trail, qv_prop::worn);
        struct Row {
            // Each row gives every query's expected answer for x, 0 where the relation does not
            // apply. The toilet bowl, a part of the outhouse, has the outhouse as holder and the
            // forest as location, and the off-stage fireflies give 0 throughout.
            int32_t x, holder, container, supporter, carrier, wearer, owner, part, location;
        };
        const Row rows[] = {
            {qv_obj::pole, qv_obj::marsh, qv_obj::marsh, 0, 0, 0, 0, 0, qv_obj::marsh},
            {qv_obj::birdhouse, qv_obj::pole, 0, qv_obj::pole, 0, 0, 0, 0, qv_obj::marsh},
            {qv_obj::birdseed, qv_obj::birdhouse, qv_obj::birdhouse, 0, 0, 0, 0, 0, qv_obj::marsh},
            {qv_obj::landscape, qv_obj::yourself, 0, 0, qv_obj::yourself, 0, qv_obj::yourself, 0, qv_obj::marsh},
            {qv_obj::trail, qv_obj::yourself, 0, 0, 0, qv_obj::yourself, qv_obj::yourself, 0, qv_obj::marsh},
            {qv_obj::toilet_bowl, qv_obj::outhouse, 0, 0, 0, 0, 0, qv_obj::outhouse, qv_obj::forest},
            {qv_obj::fireflies, 0, 0, 0, 0, 0, 0, 0, 0},
        };
        for (const Row& r : rows) {
            // Carrier and wearer split the player's holdings: the landscape is carried and the
            // worn trail has a wearer, while both have the player as owner.
            EXPECT_EQ(qv_fn_HolderOf(p, r.x), r.holder) << r.x;
            EXPECT_EQ(qv_fn_ContainerOf(p, r.x), r.container) << r.x;
            EXPECT_EQ(qv_fn_SupporterOf(p, r.x), r.supporter) << r.x;
            EXPECT_EQ(qv_fn_CarrierOf(p, r.x), r.carrier) << r.x;
            EXPECT_EQ(qv_fn_WearerOf(p, r.x), r.wearer) << r.x;
            EXPECT_EQ(qv_fn_OwnerOf(p, r.x), r.owner) << r.x;
            EXPECT_EQ(qv_fn_PartOf(p, r.x), r.part) << r.x;
            EXPECT_EQ(qv_fn_LocationOf(p, r.x), r.location) << r.x;
        }
        EXPECT_EQ(qv_fn_ParentOf(p, qv_obj::toilet_bowl), 0);
        EXPECT_EQ(qv_fn_LocationOf(p, qv_obj::page), qv_obj::forest);  // a part of a thing inside a container
        EXPECT_EQ(qv_fn_IndirectlyContains(p, qv_obj::marsh, qv_obj::birdseed), 1);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, qv_obj::pole, qv_obj::birdseed), 1);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, qv_obj::birdseed, qv_obj::pole), 0);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, qv_obj::forest, qv_obj::page), 1);
        // Rooms have no region in this story; nothing and non-objects hold nothing.
        EXPECT_EQ(qv_fn_ContainerOf(p, qv_obj::marsh), 0);
        EXPECT_EQ(qv_fn_ContainerOf(p, -3), 0);
        EXPECT_EQ(qv_fn_HolderOf(p, 0), 0);
        EXPECT_EQ(qv_fn_LocationOf(p, qv_obj::north), 0);
    });
}

// Without position() HolderOf answers darkness, even for 0, and the parking lot does not reach the
// landscape. A door is inside the rooms at its two sides and no other, wherever it stands.
TEST_F(WorldTest, BeforeThePlayerIsPositionedEverythingIsHeldByDarkness) {
    WORLD_RUN({
        EXPECT_EQ(qv_fn_HolderOf(p, qv_obj::landscape), qv_obj::darkness);
        EXPECT_EQ(qv_fn_HolderOf(p, 0), qv_obj::darkness);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, qv_obj::parking_lot, qv_obj::landscape), 0);
        // A room and a door: by the door's sides, wherever it stands.
        EXPECT_EQ(qv_fn_IndirectlyContains(p, qv_obj::meadow, qv_obj::grate), 1);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, qv_obj::cave, qv_obj::grate), 1);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, qv_obj::parking_lot, qv_obj::grate), 0);
    });
}

// The outhouse is the common ancestor of its part and of a thing inside it. The birdseed in the
// marsh and the catalog share none, so the result is 0.
TEST_F(WorldTest, CommonAncestorsAndContainmentRanges) {
    position(qv_obj::marsh);
    // For a container or a room, passing 0 returns the first child and passing a child returns the
    // next, ending at 0. A supporter gives 0 at once. Walking the marsh this way visits as many
    // objects as qv_children counts.
    WORLD_RUN({
        EXPECT_EQ(qv_fn_CommonAncestor(p, qv_obj::toilet_bowl, qv_obj::cleaning_fluid), qv_obj::outhouse);
        EXPECT_EQ(qv_fn_CommonAncestor(p, qv_obj::catalog, qv_obj::forest), qv_obj::forest);
        EXPECT_EQ(qv_fn_CommonAncestor(p, qv_obj::page, qv_obj::toilet_bowl), qv_obj::outhouse);
        EXPECT_EQ(qv_fn_CommonAncestor(p, qv_obj::birdseed, qv_obj::catalog), 0);
        // A supporter has no range; a container and a room list their children.
        EXPECT_EQ(qv_fn_TestContainmentRange(p, qv_obj::pole, 0), 0);
        EXPECT_EQ(qv_fn_TestContainmentRange(p, qv_obj::birdhouse, 0), qv_obj::birdseed);
        EXPECT_EQ(qv_fn_TestContainmentRange(p, qv_obj::birdhouse, qv_obj::birdseed), 0);
        int32_t n = 0;
        for (int32_t o = qv_fn_TestContainmentRange(p, qv_obj::marsh, 0); o != 0;
             o = qv_fn_TestContainmentRange(p, qv_obj::marsh, o))
            ++n;
        EXPECT_EQ(n, qv_children(p, qv_obj::marsh));
    });
}

// With the player in the cave, a grate standing in the cave is located there. Moved to the parking
// lot, it is located at its front side, the meadow.
TEST_F(WorldTest, DoorsAreLocatedByThePlayerOrTheirFrontSide) {
    position(qv_obj::cave);
    WORLD_RUN({
        qv_move(p, qv_obj::grate, qv_obj::cave);
        EXPECT_EQ(qv_fn_LocationOf(p, qv_obj::grate), qv_obj::cave);
        qv_move(p, qv_obj::grate, qv_obj::parking_lot);
        EXPECT_EQ(qv_fn_LocationOf(p, qv_obj::grate), qv_obj::meadow);
        EXPECT_EQ(qv_fn_FrontSideOfDoor(p, qv_obj::grate), qv_obj::meadow);
        EXPECT_EQ(qv_fn_BackSideOfDoor(p, qv_obj::grate), qv_obj::cave);
        EXPECT_EQ(qv_fn_FrontSideOfDoor(p, qv_obj::landscape), 0);
    });
}

TEST_F(WorldTest, WhetherThePlayerIsInARoomOrAnEnterableThing) {
    // The player stands on the dam in the lakeshore room, so WhetherIn is 1 for both. The tent and
    // the meadow give 0 with no problem, while the landscape gives 0 and records problem 28.
    position(qv_obj::dam, qv_obj::lakeshore);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_WhetherIn(p, qv_obj::lakeshore), 1);
        EXPECT_EQ(qv_fn_WhetherIn(p, qv_obj::meadow), 0);
        EXPECT_EQ(qv_fn_WhetherIn(p, qv_obj::dam), 1);
        EXPECT_EQ(qv_fn_WhetherIn(p, qv_obj::tent), 0);
        EXPECT_EQ(take_problem(), -1);
        EXPECT_EQ(qv_fn_WhetherIn(p, qv_obj::landscape), 0);
        EXPECT_EQ(take_problem(), 28);
        EXPECT_EQ(qv_fn_TestRegionalContainment(p, qv_obj::landscape, 0), 0);
    });
}
