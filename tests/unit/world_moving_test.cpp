/*
 * Checks how things move in the world tree: worn things and parts, holders of the player, moves
 * into what the moved thing holds, floating doors, removal from play and the on-stage setting.
 * Parts sit apart from the tree in a list linked by component_parent, component_child and
 * component_sibling, which some tests read directly. Refused moves raise a problem code that the
 * tests take and compare, and some tests snapshot tree() to show that a refusal changed nothing.
 */
#include "world_fixture.h"
#include "qv_names.h"
#include "runtime/problems.h"

// Sent to its own wearer, a worn thing only loses worn and MoveObject returns 1; sent elsewhere,
// it also moves and becomes the first child. Moving cleaning_fluid unlinks it from outhouse's part
// list and zeroes its component_parent, while toilet_bowl stays a part, so the rest of the list is
// kept.
TEST_F(WorldTest, MovingAWornThingAndAPart) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        qv_move(p, qv_obj::landscape, qv_obj::yourself);
        set(qv_obj::landscape, qv_prop::worn);
        // To its wearer: only taken off.
        EXPECT_EQ(qv_fn_MoveObject(p, qv_obj::landscape, qv_obj::yourself, 0, 0), 1);
        EXPECT_FALSE(has(qv_obj::landscape, qv_prop::worn));
        EXPECT_EQ(parent(qv_obj::landscape), qv_obj::yourself);
        // Anywhere else: taken off and moved, arriving first.
        set(qv_obj::landscape, qv_prop::worn);
        qv_fn_MoveObject(p, qv_obj::landscape, qv_obj::birdhouse, 0, 0);
        EXPECT_FALSE(has(qv_obj::landscape, qv_prop::worn));
        EXPECT_EQ(child(qv_obj::birdhouse), qv_obj::landscape);
        // A part leaves its whole's list, then moves.
        qv_fn_MoveObject(p, qv_obj::cleaning_fluid, qv_obj::parking_lot, 0, 0);
        EXPECT_EQ(parent(qv_obj::cleaning_fluid), qv_obj::parking_lot);
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::cleaning_fluid, qv_prop::component_parent), 0);
        for (int32_t c = qv_read_prop_value(p, qv_obj::outhouse, qv_prop::component_child); c != 0;
             c = qv_read_prop_value(p, c, qv_prop::component_sibling))
            EXPECT_NE(c, qv_obj::cleaning_fluid);
        EXPECT_EQ(qv_fn_PartOf(p, qv_obj::toilet_bowl), qv_obj::outhouse);
        EXPECT_EQ(take_problem(), -1);
    });
}

// MakePart puts each new part at the head of the whole's component_child list, takes it out of the
// tree and clears worn. LocationOf still finds the parking lot for a part with no parent. Whole 0
// detaches the head, which moves component_child on to landscape and zeroes trail's links.
// DetachPart on a thing that is no part returns 1, and making the player a part raises problem 63.
TEST_F(WorldTest, MakingPartsKeepsTheListNewestFirst) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        set(qv_obj::trail, qv_prop::worn);
        qv_fn_MakePart(p, qv_obj::landscape, qv_obj::woolgrim_senior);
        qv_fn_MakePart(p, qv_obj::trail, qv_obj::woolgrim_senior);
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::woolgrim_senior, qv_prop::component_child), qv_obj::trail);
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::trail, qv_prop::component_sibling), qv_obj::landscape);
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::landscape, qv_prop::component_sibling), 0);
        EXPECT_EQ(parent(qv_obj::trail), 0);
        EXPECT_FALSE(has(qv_obj::trail, qv_prop::worn));
        EXPECT_EQ(qv_fn_LocationOf(p, qv_obj::landscape), qv_obj::parking_lot);
        // Detaching the head, then making a part of nothing.
        qv_fn_MakePart(p, qv_obj::trail, 0);
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::woolgrim_senior, qv_prop::component_child), qv_obj::landscape);
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::trail, qv_prop::component_parent), 0);
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::trail, qv_prop::component_sibling), 0);
        // A thing that is no part: nothing changes.
        EXPECT_EQ(qv_fn_DetachPart(p, qv_obj::trail), 1);
        qv_fn_MakePart(p, qv_obj::yourself, qv_obj::woolgrim_senior);
        EXPECT_EQ(take_problem(), 63);
    });
}

// Moving the dam, which holds the player, into woolgrim_senior within lakeshore keeps the player
// inside it and leaves location at lakeshore. Moving it into cryptid_album raises problem 61 and
// leaves it where it was.
TEST_F(WorldTest, MovingAHolderOfThePlayerWithinTheRoomTakesThePlayerAlong) {
    position(qv_obj::dam, qv_obj::lakeshore);
    WORLD_RUN({
        qv_move(p, qv_obj::woolgrim_senior, qv_obj::lakeshore);
        qv_fn_MoveObject(p, qv_obj::dam, qv_obj::woolgrim_senior, 0, 0);  // not a room change: the tub is carried
        EXPECT_EQ(parent(qv_obj::yourself), qv_obj::dam);
        EXPECT_EQ(var(qv_var::location), qv_obj::lakeshore);
        // Into an off-stage box: refused, and nothing moves.
        qv_fn_MoveObject(p, qv_obj::dam, qv_obj::cryptid_album, 0, 0);
        EXPECT_EQ(take_problem(), 61);
        EXPECT_EQ(parent(qv_obj::dam), qv_obj::woolgrim_senior);
    });
}

// Before the cases run, the player carries meadow, the dam holds desert and is worn, and the
// visible location is darkness. Each refused move returns 0 with move_into_itself, whereas the
// refusals in ImpossibleMovesAreRefusedWithProblems return 1. Afterwards the tree, worn, the part
// link and both location variables are unchanged. MoveDuringGoing to parking lot, outside the
// moved thing, returns 1 and updates location.
TEST_F(WorldTest, AMoveIntoWhatTheMovedThingHoldsIsRefusedBeforeAnythingChanges) {
    position(qv_obj::dam, qv_obj::lakeshore);
    WORLD_RUN({
        qv_move(p, qv_obj::meadow, qv_obj::yourself);
        qv_move(p, qv_obj::desert, qv_obj::dam);
        set(qv_obj::dam, qv_prop::worn);
        set_var(qv_var::visible_location, qv_obj::darkness);
        const std::vector<int32_t> before = tree();
        struct Case {
            // going is passed as MoveObject's fifth argument and selects the going form.
            int32_t f, t, going;
        };
        for (const Case& c : {
                 Case{qv_obj::yourself, qv_obj::meadow, 0},      // the player, into a room it carries
                 Case{qv_obj::yourself, qv_obj::windowsill, 1},  // the same in the going form
                 Case{qv_obj::dam, qv_obj::desert, 0},           // the holder of the player, into its own room
                 Case{qv_obj::dam, qv_obj::desert, 1}, Case{qv_obj::dam, qv_obj::dam, 0},  // into itself
                 Case{qv_obj::outhouse, qv_obj::cleaning_fluid, 0},                        // into its own part
             }) {
            EXPECT_EQ(qv_fn_MoveObject(p, c.f, c.t, 0, c.going), 0) << c.f << " to " << c.t;
            EXPECT_EQ(take_problem(), qv_problem::move_into_itself) << c.f << " to " << c.t;
        }
        // The journey's move: nothing moves, and the location stays as it was.
        EXPECT_EQ(qv_fn_MoveDuringGoing(p, qv_obj::yourself, qv_obj::meadow), 0);
        EXPECT_EQ(take_problem(), qv_problem::move_into_itself);
        EXPECT_EQ(tree(), before);
        EXPECT_TRUE(has(qv_obj::dam, qv_prop::worn));
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::cleaning_fluid, qv_prop::component_parent), qv_obj::outhouse);
        EXPECT_EQ(var(qv_var::location), qv_obj::lakeshore);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::darkness);
        // A journey anywhere else goes, the carried rooms with it.
        EXPECT_EQ(qv_fn_MoveDuringGoing(p, qv_obj::dam, qv_obj::parking_lot), 1);
        EXPECT_EQ(take_problem(), -1);
        EXPECT_EQ(parent(qv_obj::dam), qv_obj::parking_lot);
        EXPECT_EQ(var(qv_var::location), qv_obj::parking_lot);
    });
}

// With the grate floated into meadow and cave put inside the grate, floating objects into cave
// would put the grate inside itself. MoveFloatingObjects still returns 1, but raises
// move_into_itself and leaves the grate, the cave and the player where they were.
TEST_F(WorldTest, AFloatingDoorStaysOutOfARoomThatWasPutInsideIt) {
    position(qv_obj::meadow);
    WORLD_RUN({
        qv_fn_MoveFloatingObjects(p, qv_obj::meadow);
        ASSERT_EQ(parent(qv_obj::grate), qv_obj::meadow);
        qv_move(p, qv_obj::cave, qv_obj::grate);
        qv_move(p, qv_obj::yourself, qv_obj::cave);
        EXPECT_EQ(qv_fn_MoveFloatingObjects(p, qv_obj::cave), 1);
        EXPECT_EQ(take_problem(), qv_problem::move_into_itself);
        EXPECT_EQ(parent(qv_obj::grate), qv_obj::meadow);
        EXPECT_EQ(parent(qv_obj::cave), qv_obj::grate);
        EXPECT_EQ(qv_fn_LocationOf(p, qv_obj::yourself), qv_obj::cave);
    });
}

// MoveObject returns 1 even when it refuses: problem 15 for object 0, 54 for the room meadow, and
// 53 for the FoundEverywhere destination; landscape stays put. WearObject returns 0 for object 0;
// otherwise it gives the thing to the wearer and sets worn.
TEST_F(WorldTest, ImpossibleMovesAreRefusedWithProblems) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        struct Case {
            int32_t f, t, problem;
        };
        for (const Case& c : {Case{0, qv_obj::parking_lot, 15}, Case{qv_obj::meadow, qv_obj::parking_lot, 54},
                              Case{qv_obj::landscape, qv_id_FoundEverywhere, 53}}) {
            EXPECT_EQ(qv_fn_MoveObject(p, c.f, c.t, 0, 0), 1);
            EXPECT_EQ(take_problem(), c.problem) << c.f;
        }
        EXPECT_EQ(parent(qv_obj::landscape), qv_obj::parking_lot);
        EXPECT_EQ(qv_fn_WearObject(p, 0, qv_obj::yourself, 0), 0);
        EXPECT_EQ(qv_fn_WearObject(p, qv_obj::landscape, qv_obj::yourself, 0), 1);
        EXPECT_EQ(parent(qv_obj::landscape), qv_obj::yourself);
        EXPECT_TRUE(has(qv_obj::landscape, qv_prop::worn));
    });
}

// RemoveFromPlay returns 1 in each refused case, each with its own problem code, and the dam
// holding the player stays in lakeshore. A worn thing is taken out of the tree and loses worn.
TEST_F(WorldTest, RemovingFromPlay) {
    position(qv_obj::dam, qv_obj::lakeshore);
    WORLD_RUN({
        struct Case {
            int32_t f, problem;
        };
        for (const Case& c :
             {Case{0, 16}, Case{qv_obj::yourself, 43}, Case{qv_obj::grate, 44}, Case{qv_obj::dam, 61}}) {
            EXPECT_EQ(qv_fn_RemoveFromPlay(p, c.f), 1);
            EXPECT_EQ(take_problem(), c.problem) << c.f;
        }
        EXPECT_EQ(parent(qv_obj::dam), qv_obj::lakeshore);
        set(qv_obj::falconry_glove, qv_prop::worn);
        qv_fn_RemoveFromPlay(p, qv_obj::falconry_glove);
        EXPECT_EQ(parent(qv_obj::falconry_glove), 0);
        EXPECT_FALSE(has(qv_obj::falconry_glove, qv_prop::worn));
    });
}

// OnStage with -1 only asks. The parking lot, uniform, fireflies, object 0 and 2000 answer 0;
// landscape, toilet_bowl, page and grate answer 1. With 1 it brings fireflies on stage as the
// parking lot's first child. With 0 it takes landscape out of the tree, and it raises no problem
// for the room. Each setting call returns 0.
TEST_F(WorldTest, OnStageTestsAndSettings) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        struct Case {
            int32_t o, on;
        };
        for (const Case& c : {Case{qv_obj::parking_lot, 0}, Case{qv_obj::landscape, 1}, Case{qv_obj::uniform, 0},
                              Case{qv_obj::toilet_bowl, 1}, Case{qv_obj::page, 1}, Case{qv_obj::grate, 1},
                              Case{qv_obj::fireflies, 0}, Case{0, 0}, Case{2000, 0}})
            EXPECT_EQ(qv_fn_OnStage(p, c.o, -1), c.on) << c.o;
        EXPECT_EQ(qv_fn_OnStage(p, qv_obj::fireflies, 1), 0);
        EXPECT_EQ(child(qv_obj::parking_lot), qv_obj::fireflies);
        EXPECT_EQ(qv_fn_OnStage(p, qv_obj::landscape, 0), 0);
        EXPECT_EQ(parent(qv_obj::landscape), 0);
        EXPECT_EQ(qv_fn_OnStage(p, qv_obj::parking_lot, 0), 0);
        EXPECT_EQ(take_problem(), -1);
    });
}
