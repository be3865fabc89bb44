#include "world_fixture.h"
#include "qv_names.h"

using namespace wfx;

TEST_F(WorldTest, MapConnectionsThroughRoomsAndDoors) {
    position(parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_MapConnection(p, meadow, down), cave);
        EXPECT_EQ(qv_fn_RoomOrDoorFrom(p, meadow, down), grate);
        EXPECT_EQ(qv_fn_DoorFrom(p, meadow, down), grate);
        EXPECT_EQ(qv_fn_MapConnection(p, cave, up), meadow);
        EXPECT_EQ(qv_fn_MapConnection(p, parking_lot, north), trailhead);
        EXPECT_EQ(qv_fn_DoorFrom(p, parking_lot, north), 0);
        EXPECT_EQ(qv_fn_MapConnection(p, parking_lot, south), 0);
        EXPECT_EQ(qv_fn_MapConnection(p, lot_thing, north), 0);
        EXPECT_EQ(qv_fn_MapConnection(p, parking_lot, lot_thing), 0);
        EXPECT_EQ(var(qv_var::visible_location), parking_lot);   // put back after each door
        // The side a door is seen from, also from a thing inside a room.
        EXPECT_EQ(qv_fn_OtherSideOfDoor(p, lower_gate, plateau, 0), workstation);
        EXPECT_EQ(qv_fn_OtherSideOfDoor(p, lower_gate, qv_obj::yourself, 0), plateau);
        EXPECT_EQ(qv_fn_DirectionDoorLeadsIn(p, front_door, staircase, 0), up);
        EXPECT_EQ(qv_fn_DirectionDoorLeadsIn(p, front_door, cabin, 0), down);
        EXPECT_EQ(qv_fn_OtherSideOfDoor(p, lot_thing, plateau, 77), 77);
        // A door routine asked in the dark answers for the real location.
        set_var(qv_var::visible_location, qv_obj::darkness);
        set_var(qv_var::location, meadow);
        EXPECT_EQ(qv_fn_TSD_door_to_value4(p), cave);
        EXPECT_EQ(qv_fn_TSD_door_dir_value4(p), down);
    });
}

TEST_F(WorldTest, AdjacencyAndChangesToTheMap) {
    position(parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_TestAdjacency(p, meadow, plateau), 1);
        EXPECT_EQ(qv_fn_TestAdjacency(p, plateau, workstation), 0);
        EXPECT_EQ(qv_fn_TestAdjacency(p, 0, plateau), 0);
        set_var(qv_var::route_matrix_stale, 0);
        // Over a door: problem 2 and the door stays.
        qv_fn_AssertMapConnection(p, meadow, down, parking_lot);
        EXPECT_EQ(take_problem(), 2);
        EXPECT_EQ(qv_fn_DoorFrom(p, meadow, down), grate);
        EXPECT_EQ(var(qv_var::route_matrix_stale), 1);
        // Over an empty exit and a room exit.
        qv_fn_AssertMapConnection(p, parking_lot, south, desert);
        EXPECT_EQ(qv_fn_MapConnection(p, parking_lot, south), desert);
        qv_fn_AssertMapConnection(p, parking_lot, south, canyon);
        EXPECT_EQ(qv_fn_MapConnection(p, parking_lot, south), canyon);
        qv_fn_AssertMapUnconnection(p, parking_lot, south, desert);
        EXPECT_EQ(qv_fn_MapConnection(p, parking_lot, south), canyon);
        qv_fn_AssertMapUnconnection(p, parking_lot, south, canyon);
        EXPECT_EQ(qv_fn_MapConnection(p, parking_lot, south), 0);
        qv_fn_AssertMapUnconnection(p, cave, up, meadow);
        EXPECT_EQ(take_problem(), 2);
        EXPECT_EQ(take_problem(), -1);
        // Not a room and a direction: no exit to change, and no other row touched.
        qv_fn_AssertMapConnection(p, lot_thing, north, desert);
        EXPECT_EQ(take_problem(), 3);
        EXPECT_EQ(qv_fn_MapConnection(p, parking_lot, north), trailhead);
    });
}

TEST_F(WorldTest, LeadingThroughAndLockFittingRelations) {
    position(parking_lot);
    WORLD_RUN({
        constexpr int32_t kLeading = 20332, kLocks = 20380;
        auto task = [&](int32_t rel, int32_t t, int32_t x, int32_t y) { return qv_fn_call_U361(p, rel, t, x, y); };
        // The key fits the grate and nothing else.
        EXPECT_EQ(task(kLocks, 2048, key, grate), 1);
        EXPECT_EQ(task(kLocks, 2048, key, front_door), 0);
        EXPECT_EQ(task(kLocks, 8, grate, 1), key);
        EXPECT_EQ(task(kLocks, 8, key, 2), grate);
        EXPECT_EQ(task(kLocks, 8, key, 4), 1);
        EXPECT_EQ(task(kLocks, 8, lot_thing, 4), 0);
        task(kLocks, 1024, key, front_door);
        EXPECT_EQ(task(kLocks, 2048, key, front_door), 1);
        task(kLocks, 512, lot_thing, front_door);   // not its key: unchanged
        EXPECT_EQ(task(kLocks, 2048, key, front_door), 1);
        task(kLocks, 512, key, front_door);
        EXPECT_EQ(task(kLocks, 2048, key, front_door), 0);
        task(kLocks, 1024, meadow, front_door);
        EXPECT_EQ(take_problem(), 62);
        EXPECT_EQ(task(kLocks, 5, 0, 0), 0);
        // The doors hold routines, so no room leads through them.
        EXPECT_EQ(qv_fn_call_U357(p, kLeading, 2048, workstation, lower_gate), 0);
        EXPECT_EQ(qv_fn_call_U357(p, kLeading, 8, lower_gate, 3), 0);
        qv_fn_call_U357(p, kLeading, 1024, lot_thing, lower_gate);
        EXPECT_EQ(take_problem(), 62);
        // Made true, the relation stores a plain room: the door then leads there from
        // either side, and placing it does not treat the room as a routine.
        qv_fn_call_U357(p, kLeading, 1024, summit, lower_gate);
        EXPECT_EQ(qv_fn_call_U357(p, kLeading, 2048, summit, lower_gate), 1);
        EXPECT_EQ(qv_fn_MapConnection(p, plateau, north), summit);
        EXPECT_EQ(qv_fn_MapConnection(p, workstation, south), summit);
        EXPECT_EQ(qv_fn_MoveFloatingObjects(p, parking_lot), 1);
        EXPECT_EQ(parent(lower_gate), summit);
    });
}

TEST_F(WorldTest, AskingWhetherARelationIsEmptyKeepsItsPairs) {
    position(parking_lot);
    WORLD_RUN({
        constexpr int32_t kLocks = 20380;
        EXPECT_EQ(qv_fn_call_U361(p, kLocks, 3, 0, 0), 0);
        EXPECT_EQ(qv_fn_call_U361(p, kLocks, 2048, key, grate), 1);
    });
}

TEST_F(WorldTest, RoutesOverTheInitialMap) {
    position(parking_lot);
    WORLD_RUN({
        struct Case {
            int32_t from, to, doors, direction, count;
        };
        const Case cases[] = {
            {parking_lot, meadow, 0, north, 2},   {summit, meadow, 0, southwest, 2},
            {parking_lot, canyon, 0, north, 4},   {den, lakeshore, 0, east, 4},
            {cave, meadow, 0, 0, -1},             {cabin, parking_lot, 0, 0, -1},
            {workstation, meadow, 0, 0, -1},      {cave, meadow, 1, 0, -1},
            {cave, meadow, 3, up, 1},             {meadow, cave, 3, down, 1},
            {workstation, meadow, 2, south, 2},   {cabin, parking_lot, 3, down, 4},
            {meadow, meadow, 3, 0, 0},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(qv_fn_MapRouteTo(p, c.from, c.to, 0, c.doors, 0), c.direction) << c.from << ">" << c.to;
            EXPECT_EQ(qv_fn_MapRouteTo(p, c.from, c.to, 0, c.doors, 1), c.count) << c.from << ">" << c.to;
        }
        // Opening the grate makes it usable with door option 1.
        set(grate, qv_prop::open);
        EXPECT_EQ(qv_fn_MapRouteTo(p, cave, meadow, 0, 1, 0), up);
        EXPECT_EQ(var(qv_var::route_matrix_stale), 0);
    });
}

TEST_F(WorldTest, TheRouteMatrixIsComputedOnlyWhenSomethingChanged) {
    position(parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_MapRouteTo(p, parking_lot, meadow, 0, 0, 1), 2);
        // Spoil one entry: an unchanged world keeps the cached (spoiled) matrix.
        const int32_t i = qv_read_prop_value(p, parking_lot, qv_prop::room_index);
        const int32_t j = qv_read_prop_value(p, meadow, qv_prop::room_index);
        qv_write_word(p, qv_addr::route_matrix, i * 19 + j, 5 * 12);
        EXPECT_EQ(qv_fn_MapRouteTo(p, parking_lot, meadow, 0, 0, 1), 5);
        qv_fn_SignalMapChange(p);
        EXPECT_EQ(qv_fn_MapRouteTo(p, parking_lot, meadow, 0, 0, 1), 2);
        EXPECT_EQ(qv_fn_FastCountRouteTo(p, parking_lot, parking_lot), 0);
        EXPECT_EQ(qv_fn_FastRouteTo(p, parking_lot, meadow), north);
    });
}
