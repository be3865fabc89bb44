#include "world_fixture.h"
#include "qv_names.h"

using namespace wfx;

TEST_F(WorldTest, MovingAWornThingAndAPart) {
    position(parking_lot);
    WORLD_RUN({
        qv_move(p, lot_thing, qv_obj::yourself);
        set(lot_thing, qv_prop::worn);
        // To its wearer: only taken off.
        EXPECT_EQ(qv_fn_MoveObject(p, lot_thing, qv_obj::yourself, 0, 0), 1);
        EXPECT_FALSE(has(lot_thing, qv_prop::worn));
        EXPECT_EQ(parent(lot_thing), qv_obj::yourself);
        // Anywhere else: taken off and moved, arriving first.
        set(lot_thing, qv_prop::worn);
        qv_fn_MoveObject(p, lot_thing, marsh_chest, 0, 0);
        EXPECT_FALSE(has(lot_thing, qv_prop::worn));
        EXPECT_EQ(child(marsh_chest), lot_thing);
        // A part leaves its whole's list, then moves.
        qv_fn_MoveObject(p, part_b, parking_lot, 0, 0);
        EXPECT_EQ(parent(part_b), parking_lot);
        EXPECT_EQ(qv_read_prop_value(p, part_b, qv_prop::component_parent), 0);
        for (int32_t c = qv_read_prop_value(p, cabinet, qv_prop::component_child); c != 0;
             c = qv_read_prop_value(p, c, qv_prop::component_sibling))
            EXPECT_NE(c, part_b);
        EXPECT_EQ(qv_fn_PartOf(p, part_a), cabinet);
        EXPECT_EQ(take_problem(), -1);
    });
}

TEST_F(WorldTest, MakingPartsKeepsTheListNewestFirst) {
    position(parking_lot);
    WORLD_RUN({
        set(lot_thing2, qv_prop::worn);
        qv_fn_MakePart(p, lot_thing, lot_person);
        qv_fn_MakePart(p, lot_thing2, lot_person);
        EXPECT_EQ(qv_read_prop_value(p, lot_person, qv_prop::component_child), lot_thing2);
        EXPECT_EQ(qv_read_prop_value(p, lot_thing2, qv_prop::component_sibling), lot_thing);
        EXPECT_EQ(qv_read_prop_value(p, lot_thing, qv_prop::component_sibling), 0);
        EXPECT_EQ(parent(lot_thing2), 0);
        EXPECT_FALSE(has(lot_thing2, qv_prop::worn));
        EXPECT_EQ(qv_fn_LocationOf(p, lot_thing), parking_lot);
        // Detaching the head, then making a part of nothing.
        qv_fn_MakePart(p, lot_thing2, 0);
        EXPECT_EQ(qv_read_prop_value(p, lot_person, qv_prop::component_child), lot_thing);
        EXPECT_EQ(qv_read_prop_value(p, lot_thing2, qv_prop::component_parent), 0);
        EXPECT_EQ(qv_read_prop_value(p, lot_thing2, qv_prop::component_sibling), 0);
        // A thing that is no part: nothing changes.
        EXPECT_EQ(qv_fn_DetachPart(p, lot_thing2), 1);
        qv_fn_MakePart(p, qv_obj::yourself, lot_person);
        EXPECT_EQ(take_problem(), 63);
    });
}

TEST_F(WorldTest, MovingAHolderOfThePlayerWithinTheRoomTakesThePlayerAlong) {
    position(open_tub, lakeshore);
    WORLD_RUN({
        qv_move(p, lot_person, lakeshore);
        qv_fn_MoveObject(p, open_tub, lot_person, 0, 0);   // not a room change: the tub is carried
        EXPECT_EQ(parent(qv_obj::yourself), open_tub);
        EXPECT_EQ(var(qv_var::location), lakeshore);
        // Into an off-stage box: refused, and nothing moves.
        qv_fn_MoveObject(p, open_tub, closed_box, 0, 0);
        EXPECT_EQ(take_problem(), 61);
        EXPECT_EQ(parent(open_tub), lot_person);
    });
}

TEST_F(WorldTest, ImpossibleMovesAreRefusedWithProblems) {
    position(parking_lot);
    WORLD_RUN({
        struct Case {
            int32_t f, t, problem;
        };
        for (const Case& c : {Case{0, parking_lot, 15}, Case{meadow, parking_lot, 54},
                              Case{lot_thing, qv_id_FoundEverywhere, 53}}) {
            EXPECT_EQ(qv_fn_MoveObject(p, c.f, c.t, 0, 0), 1);
            EXPECT_EQ(take_problem(), c.problem) << c.f;
        }
        EXPECT_EQ(parent(lot_thing), parking_lot);
        EXPECT_EQ(qv_fn_WearObject(p, 0, qv_obj::yourself, 0), 0);
        EXPECT_EQ(qv_fn_WearObject(p, lot_thing, qv_obj::yourself, 0), 1);
        EXPECT_EQ(parent(lot_thing), qv_obj::yourself);
        EXPECT_TRUE(has(lot_thing, qv_prop::worn));
    });
}

TEST_F(WorldTest, RemovingFromPlay) {
    position(open_tub, lakeshore);
    WORLD_RUN({
        struct Case {
            int32_t f, problem;
        };
        for (const Case& c : {Case{0, 16}, Case{qv_obj::yourself, 43}, Case{grate, 44}, Case{open_tub, 61}}) {
            EXPECT_EQ(qv_fn_RemoveFromPlay(p, c.f), 1);
            EXPECT_EQ(take_problem(), c.problem) << c.f;
        }
        EXPECT_EQ(parent(open_tub), lakeshore);
        set(tub_item, qv_prop::worn);
        qv_fn_RemoveFromPlay(p, tub_item);
        EXPECT_EQ(parent(tub_item), 0);
        EXPECT_FALSE(has(tub_item, qv_prop::worn));
    });
}

TEST_F(WorldTest, OnStageTestsAndSettings) {
    position(parking_lot);
    WORLD_RUN({
        struct Case {
            int32_t o, on;
        };
        for (const Case& c : {Case{parking_lot, 0}, Case{lot_thing, 1}, Case{boxed_thing, 0}, Case{part_a, 1},
                              Case{item_part, 1}, Case{grate, 1}, Case{lamp, 0}, Case{0, 0}, Case{2000, 0}})
            EXPECT_EQ(qv_fn_OnStage(p, c.o, -1), c.on) << c.o;
        EXPECT_EQ(qv_fn_OnStage(p, lamp, 1), 0);
        EXPECT_EQ(child(parking_lot), lamp);
        EXPECT_EQ(qv_fn_OnStage(p, lot_thing, 0), 0);
        EXPECT_EQ(parent(lot_thing), 0);
        EXPECT_EQ(qv_fn_OnStage(p, parking_lot, 0), 0);
        EXPECT_EQ(take_problem(), -1);
    });
}
