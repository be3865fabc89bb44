#include "world_fixture.h"
#include "qv_names.h"

using namespace wfx;

TEST_F(WorldTest, HoldersOfThingsInTheMarshAndOfWornCarriedAndPartThings) {
    position(marsh);
    WORLD_RUN({
        qv_move(p, lot_thing, qv_obj::yourself);
        qv_move(p, lot_thing2, qv_obj::yourself);
        set(lot_thing2, qv_prop::worn);
        struct Row {
            int32_t x, holder, container, supporter, carrier, wearer, owner, part, location;
        };
        const Row rows[] = {
            {marsh_table, marsh, marsh, 0, 0, 0, 0, 0, marsh},
            {marsh_chest, marsh_table, 0, marsh_table, 0, 0, 0, 0, marsh},
            {marsh_item, marsh_chest, marsh_chest, 0, 0, 0, 0, 0, marsh},
            {lot_thing, qv_obj::yourself, 0, 0, qv_obj::yourself, 0, qv_obj::yourself, 0, marsh},
            {lot_thing2, qv_obj::yourself, 0, 0, 0, qv_obj::yourself, qv_obj::yourself, 0, marsh},
            {part_a, cabinet, 0, 0, 0, 0, 0, cabinet, forest},
            {lamp, 0, 0, 0, 0, 0, 0, 0, 0},
        };
        for (const Row& r : rows) {
            EXPECT_EQ(qv_fn_HolderOf(p, r.x), r.holder) << r.x;
            EXPECT_EQ(qv_fn_ContainerOf(p, r.x), r.container) << r.x;
            EXPECT_EQ(qv_fn_SupporterOf(p, r.x), r.supporter) << r.x;
            EXPECT_EQ(qv_fn_CarrierOf(p, r.x), r.carrier) << r.x;
            EXPECT_EQ(qv_fn_WearerOf(p, r.x), r.wearer) << r.x;
            EXPECT_EQ(qv_fn_OwnerOf(p, r.x), r.owner) << r.x;
            EXPECT_EQ(qv_fn_PartOf(p, r.x), r.part) << r.x;
            EXPECT_EQ(qv_fn_LocationOf(p, r.x), r.location) << r.x;
        }
        EXPECT_EQ(qv_fn_ParentOf(p, part_a), 0);
        EXPECT_EQ(qv_fn_LocationOf(p, item_part), forest);   // a part of a thing inside a container
        EXPECT_EQ(qv_fn_IndirectlyContains(p, marsh, marsh_item), 1);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, marsh_table, marsh_item), 1);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, marsh_item, marsh_table), 0);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, forest, item_part), 1);
        // Rooms have no region in this story; nothing and non-objects hold nothing.
        EXPECT_EQ(qv_fn_ContainerOf(p, marsh), 0);
        EXPECT_EQ(qv_fn_ContainerOf(p, -3), 0);
        EXPECT_EQ(qv_fn_HolderOf(p, 0), 0);
        EXPECT_EQ(qv_fn_LocationOf(p, north), 0);
    });
}

TEST_F(WorldTest, BeforeThePlayerIsPositionedEverythingIsHeldByDarkness) {
    WORLD_RUN({
        EXPECT_EQ(qv_fn_HolderOf(p, lot_thing), qv_obj::darkness);
        EXPECT_EQ(qv_fn_HolderOf(p, 0), qv_obj::darkness);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, parking_lot, lot_thing), 0);
        // A room and a door: by the door's sides, wherever it stands.
        EXPECT_EQ(qv_fn_IndirectlyContains(p, meadow, grate), 1);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, cave, grate), 1);
        EXPECT_EQ(qv_fn_IndirectlyContains(p, parking_lot, grate), 0);
    });
}

TEST_F(WorldTest, CommonAncestorsAndContainmentRanges) {
    position(marsh);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_CommonAncestor(p, part_a, part_b), cabinet);
        EXPECT_EQ(qv_fn_CommonAncestor(p, cabinet_item, forest), forest);
        EXPECT_EQ(qv_fn_CommonAncestor(p, item_part, part_a), cabinet);
        EXPECT_EQ(qv_fn_CommonAncestor(p, marsh_item, cabinet_item), 0);
        // A supporter has no range; a container and a room list their children.
        EXPECT_EQ(qv_fn_TestContainmentRange(p, marsh_table, 0), 0);
        EXPECT_EQ(qv_fn_TestContainmentRange(p, marsh_chest, 0), marsh_item);
        EXPECT_EQ(qv_fn_TestContainmentRange(p, marsh_chest, marsh_item), 0);
        int32_t n = 0;
        for (int32_t o = qv_fn_TestContainmentRange(p, marsh, 0); o != 0; o = qv_fn_TestContainmentRange(p, marsh, o))
            ++n;
        EXPECT_EQ(n, qv_children(p, marsh));
    });
}

TEST_F(WorldTest, DoorsAreLocatedByThePlayerOrTheirFrontSide) {
    position(cave);
    WORLD_RUN({
        qv_move(p, grate, cave);
        EXPECT_EQ(qv_fn_LocationOf(p, grate), cave);
        qv_move(p, grate, parking_lot);
        EXPECT_EQ(qv_fn_LocationOf(p, grate), meadow);
        EXPECT_EQ(qv_fn_FrontSideOfDoor(p, grate), meadow);
        EXPECT_EQ(qv_fn_BackSideOfDoor(p, grate), cave);
        EXPECT_EQ(qv_fn_FrontSideOfDoor(p, lot_thing), 0);
    });
}

TEST_F(WorldTest, WhetherThePlayerIsInARoomOrAnEnterableThing) {
    position(open_tub, lakeshore);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_WhetherIn(p, lakeshore), 1);
        EXPECT_EQ(qv_fn_WhetherIn(p, meadow), 0);
        EXPECT_EQ(qv_fn_WhetherIn(p, open_tub), 1);
        EXPECT_EQ(qv_fn_WhetherIn(p, tent), 0);
        EXPECT_EQ(take_problem(), -1);
        EXPECT_EQ(qv_fn_WhetherIn(p, lot_thing), 0);
        EXPECT_EQ(take_problem(), 28);
        EXPECT_EQ(qv_fn_TestRegionalContainment(p, lot_thing, 0), 0);
    });
}
