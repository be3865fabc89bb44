/*
 * Checks the world's map routines against the initial map: exits between rooms, the doors on them,
 * the relations that place doors and fit keys, and the route finder with its cached matrix. Each
 * test places the player with position and then calls the routines through p inside WORLD_RUN. A
 * change made by one step, such as an asserted exit or a relation made true, is read back by later
 * steps of the same test, so the order of steps within a test matters.
 */
#include "world_fixture.h"
#include "qv_names.h"
#include "values/relations.h"

// For meadow going down, RoomOrDoorFrom and DoorFrom stop at the grate, while MapConnection looks
// through it to the cave. DoorFrom gives 0 for a plain exit such as parking lot north.
// MapConnection gives 0 for a missing exit, for landscape given as the room, and for landscape
// given as the direction. The last value passed to OtherSideOfDoor comes back when the first
// argument is no door.
TEST_F(WorldTest, MapConnectionsThroughRoomsAndDoors) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::meadow, qv_obj::down), qv_obj::cave);
        EXPECT_EQ(qv_fn_RoomOrDoorFrom(p, qv_obj::meadow, qv_obj::down), qv_obj::grate);
        EXPECT_EQ(qv_fn_DoorFrom(p, qv_obj::meadow, qv_obj::down), qv_obj::grate);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::cave, qv_obj::up), qv_obj::meadow);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::parking_lot, qv_obj::north), qv_obj::trailhead);
        EXPECT_EQ(qv_fn_DoorFrom(p, qv_obj::parking_lot, qv_obj::north), 0);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::parking_lot, qv_obj::south), 0);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::landscape, qv_obj::north), 0);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::parking_lot, qv_obj::landscape), 0);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::parking_lot);  // put back after each door
        // The side a door is seen from, also from a thing inside a room.
        EXPECT_EQ(qv_fn_OtherSideOfDoor(p, qv_obj::lower_gate, qv_obj::plateau, 0), qv_obj::workstation);
        EXPECT_EQ(qv_fn_OtherSideOfDoor(p, qv_obj::lower_gate, qv_obj::yourself, 0), qv_obj::plateau);
        EXPECT_EQ(qv_fn_DirectionDoorLeadsIn(p, qv_obj::front_door, qv_obj::staircase, 0), qv_obj::up);
        EXPECT_EQ(qv_fn_DirectionDoorLeadsIn(p, qv_obj::front_door, qv_obj::cabin, 0), qv_obj::down);
        EXPECT_EQ(qv_fn_OtherSideOfDoor(p, qv_obj::landscape, qv_obj::plateau, 77), 77);
        // A door routine asked in the dark answers for the real location.
        set_var(qv_var::visible_location, qv_obj::darkness);
        set_var(qv_var::location, qv_obj::meadow);
        EXPECT_EQ(qv_fn_TSD_door_to_value4(p), qv_obj::cave);
        EXPECT_EQ(qv_fn_TSD_door_dir_value4(p), qv_obj::down);
    });
}

// TestAdjacency answers 1 for meadow and plateau, but 0 for plateau and workstation, the two sides
// of lower_gate, and 0 for room 0. Asserting an exit that holds a door raises problem 2 and keeps
// the door, yet still sets route_matrix_stale; the flag is cleared first so that the 1 shows.
// Unconnection removes an exit only when the named room matches it, so naming desert leaves canyon
// in place. Landscape given as the room raises problem 3 and touches no other exit.
TEST_F(WorldTest, AdjacencyAndChangesToTheMap) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_TestAdjacency(p, qv_obj::meadow, qv_obj::plateau), 1);
        EXPECT_EQ(qv_fn_TestAdjacency(p, qv_obj::plateau, qv_obj::workstation), 0);
        EXPECT_EQ(qv_fn_TestAdjacency(p, 0, qv_obj::plateau), 0);
        set_var(qv_var::route_matrix_stale, 0);
        // Over a door: problem 2 and the door stays.
        qv_fn_AssertMapConnection(p, qv_obj::meadow, qv_obj::down, qv_obj::parking_lot);
        EXPECT_EQ(take_problem(), 2);
        EXPECT_EQ(qv_fn_DoorFrom(p, qv_obj::meadow, qv_obj::down), qv_obj::grate);
        EXPECT_EQ(var(qv_var::route_matrix_stale), 1);
        // Over an empty exit and a room exit.
        qv_fn_AssertMapConnection(p, qv_obj::parking_lot, qv_obj::south, qv_obj::desert);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::parking_lot, qv_obj::south), qv_obj::desert);
        qv_fn_AssertMapConnection(p, qv_obj::parking_lot, qv_obj::south, qv_obj::canyon);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::parking_lot, qv_obj::south), qv_obj::canyon);
        qv_fn_AssertMapUnconnection(p, qv_obj::parking_lot, qv_obj::south, qv_obj::desert);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::parking_lot, qv_obj::south), qv_obj::canyon);
        qv_fn_AssertMapUnconnection(p, qv_obj::parking_lot, qv_obj::south, qv_obj::canyon);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::parking_lot, qv_obj::south), 0);
        qv_fn_AssertMapUnconnection(p, qv_obj::cave, qv_obj::up, qv_obj::meadow);
        EXPECT_EQ(take_problem(), 2);
        EXPECT_EQ(take_problem(), -1);
        // Not a room and a direction: no exit to change, and no other row touched.
        qv_fn_AssertMapConnection(p, qv_obj::landscape, qv_obj::north, qv_obj::desert);
        EXPECT_EQ(take_problem(), 3);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::parking_lot, qv_obj::north), qv_obj::trailhead);
    });
}

// The handler takes the relation address, a task code and two objects. LOOKUP_ANY finds the key
// from the grate with GET_X and the grate from the key with GET_Y. ASSERT_FALSE removes a pair
// only when its first object is that lock's key, and a room offered as a key raises problem 62.
// Once summit is asserted for lower_gate, both sides of the door lead to summit and
// MoveFloatingObjects places the door there.
TEST_F(WorldTest, LeadingThroughAndLockFittingRelations) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        constexpr int32_t kLeading = qv_addr::relation_leading_through, kLocks = qv_addr::relation_lock_fitting;
        auto task = [&](int32_t rel, int32_t t, int32_t x, int32_t y) {
            // Only the lock-fitting checks go through this lambda; the leading-through checks call
            // their own handler with kLeading.
            return qv_fn_lock_fitting_relation_handler(p, rel, t, x, y);
        };
        // The key fits the grate and nothing else.
        EXPECT_EQ(task(kLocks, QV_RELS_TEST, qv_obj::key, qv_obj::grate), 1);
        EXPECT_EQ(task(kLocks, QV_RELS_TEST, qv_obj::key, qv_obj::front_door), 0);
        EXPECT_EQ(task(kLocks, QV_RELS_LOOKUP_ANY, qv_obj::grate, QV_RLANY_GET_X), qv_obj::key);
        EXPECT_EQ(task(kLocks, QV_RELS_LOOKUP_ANY, qv_obj::key, QV_RLANY_GET_Y), qv_obj::grate);
        EXPECT_EQ(task(kLocks, QV_RELS_LOOKUP_ANY, qv_obj::key, QV_RLANY_CAN_GET_Y), 1);
        EXPECT_EQ(task(kLocks, QV_RELS_LOOKUP_ANY, qv_obj::landscape, QV_RLANY_CAN_GET_Y), 0);
        task(kLocks, QV_RELS_ASSERT_TRUE, qv_obj::key, qv_obj::front_door);
        EXPECT_EQ(task(kLocks, QV_RELS_TEST, qv_obj::key, qv_obj::front_door), 1);
        task(kLocks, QV_RELS_ASSERT_FALSE, qv_obj::landscape, qv_obj::front_door);  // not its key: unchanged
        EXPECT_EQ(task(kLocks, QV_RELS_TEST, qv_obj::key, qv_obj::front_door), 1);
        task(kLocks, QV_RELS_ASSERT_FALSE, qv_obj::key, qv_obj::front_door);
        EXPECT_EQ(task(kLocks, QV_RELS_TEST, qv_obj::key, qv_obj::front_door), 0);
        task(kLocks, QV_RELS_ASSERT_TRUE, qv_obj::meadow, qv_obj::front_door);
        EXPECT_EQ(take_problem(), 62);
        EXPECT_EQ(task(kLocks, QV_RELS_SET_VALENCY, 0, 0), 0);
        // The doors hold routines, so no room leads through them.
        EXPECT_EQ(
            qv_fn_leading_through_relation_handler(p, kLeading, QV_RELS_TEST, qv_obj::workstation, qv_obj::lower_gate),
            0);
        EXPECT_EQ(qv_fn_leading_through_relation_handler(p, kLeading, QV_RELS_LOOKUP_ANY, qv_obj::lower_gate,
                                                         QV_RLANY_CAN_GET_X),
                  0);
        qv_fn_leading_through_relation_handler(p, kLeading, QV_RELS_ASSERT_TRUE, qv_obj::landscape, qv_obj::lower_gate);
        EXPECT_EQ(take_problem(), 62);
        // Made true, the relation stores a plain room: the door then leads there from
        // either side, and placing it does not treat the room as a routine.
        qv_fn_leading_through_relation_handler(p, kLeading, QV_RELS_ASSERT_TRUE, qv_obj::summit, qv_obj::lower_gate);
        EXPECT_EQ(qv_fn_leading_through_relation_handler(p, kLeading, QV_RELS_TEST, qv_obj::summit, qv_obj::lower_gate),
                  1);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::plateau, qv_obj::north), qv_obj::summit);
        EXPECT_EQ(qv_fn_MapConnection(p, qv_obj::workstation, qv_obj::south), qv_obj::summit);
        EXPECT_EQ(qv_fn_MoveFloatingObjects(p, qv_obj::parking_lot), 1);
        EXPECT_EQ(parent(qv_obj::lower_gate), qv_obj::summit);
    });
}

// The EMPTY query answers 0 here, and the TEST after it shows that asking removed no pair.
TEST_F(WorldTest, AskingWhetherARelationIsEmptyKeepsItsPairs) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        constexpr int32_t kLocks = qv_addr::relation_lock_fitting;
        EXPECT_EQ(qv_fn_lock_fitting_relation_handler(p, kLocks, QV_RELS_EMPTY, 0, 0), 0);
        EXPECT_EQ(qv_fn_lock_fitting_relation_handler(p, kLocks, QV_RELS_TEST, qv_obj::key, qv_obj::grate), 1);
    });
}

// MapRouteTo's last argument picks the answer: 0 gives the first direction and 1 the number of
// steps. A missing route gives 0 and -1, and a route to the same room gives 0 and 0. The door
// option decides which doors count: with 0, cave, cabin and workstation reach nothing; with 1 the
// closed grate still blocks until it is opened; with 2 or 3 the listed doors pass. Opening the
// grate leaves route_matrix_stale at 0.
TEST_F(WorldTest, RoutesOverTheInitialMap) {
    position(qv_obj::parking_lot);
    // clang-format off
    WORLD_RUN({
        struct Case {
            // doors is passed as the door option; direction and count are the answers expected for
            // last argument 0 and 1.
            int32_t from, to, doors, direction, count;
        };
        const Case cases[] = {
            {qv_obj::parking_lot, qv_obj::meadow, 0, qv_obj::north, 2},
            {qv_obj::summit, qv_obj::meadow, 0, qv_obj::southwest, 2},
            {qv_obj::parking_lot, qv_obj::canyon, 0, qv_obj::north, 4},
            {qv_obj::den, qv_obj::lakeshore, 0, qv_obj::east, 4},
            {qv_obj::cave, qv_obj::meadow, 0, 0, -1},
            {qv_obj::cabin, qv_obj::parking_lot, 0, 0, -1},
            {qv_obj::workstation, qv_obj::meadow, 0, 0, -1},
            {qv_obj::cave, qv_obj::meadow, 1, 0, -1},
            {qv_obj::cave, qv_obj::meadow, 3, qv_obj::up, 1},
            {qv_obj::meadow, qv_obj::cave, 3, qv_obj::down, 1},
            {qv_obj::workstation, qv_obj::meadow, 2, qv_obj::south, 2},
            {qv_obj::cabin, qv_obj::parking_lot, 3, qv_obj::down, 4},
            {qv_obj::meadow, qv_obj::meadow, 3, 0, 0},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(qv_fn_MapRouteTo(p, c.from, c.to, 0, c.doors, 0), c.direction) << c.from << ">" << c.to;
            EXPECT_EQ(qv_fn_MapRouteTo(p, c.from, c.to, 0, c.doors, 1), c.count) << c.from << ">" << c.to;
        }
        // Opening the grate makes it usable with door option 1.
        set(qv_obj::grate, qv_prop::open);
        EXPECT_EQ(qv_fn_MapRouteTo(p, qv_obj::cave, qv_obj::meadow, 0, 1, 0), qv_obj::up);
        EXPECT_EQ(var(qv_var::route_matrix_stale), 0);
    });
    // clang-format on
}

// After the first call has filled the route matrix, one entry, found from the two rooms'
// room_index values, is overwritten. 5 * 12 then reads back as a count of 5, which shows the
// stored matrix was reused and not rebuilt. Only after SignalMapChange does the count return to 2.
TEST_F(WorldTest, TheRouteMatrixIsComputedOnlyWhenSomethingChanged) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_MapRouteTo(p, qv_obj::parking_lot, qv_obj::meadow, 0, 0, 1), 2);
        // Spoil one entry: an unchanged world keeps the cached (spoiled) matrix.
        const int32_t i = qv_read_prop_value(p, qv_obj::parking_lot, qv_prop::room_index);
        const int32_t j = qv_read_prop_value(p, qv_obj::meadow, qv_prop::room_index);
        qv_write_word(p, qv_addr::route_matrix, i * 19 + j, 5 * 12);
        EXPECT_EQ(qv_fn_MapRouteTo(p, qv_obj::parking_lot, qv_obj::meadow, 0, 0, 1), 5);
        qv_fn_SignalMapChange(p);
        EXPECT_EQ(qv_fn_MapRouteTo(p, qv_obj::parking_lot, qv_obj::meadow, 0, 0, 1), 2);
        EXPECT_EQ(qv_fn_FastCountRouteTo(p, qv_obj::parking_lot, qv_obj::parking_lot), 0);
        EXPECT_EQ(qv_fn_FastRouteTo(p, qv_obj::parking_lot, qv_obj::meadow), qv_obj::north);
    });
}
