/*
 * Checks moving the player, changing who the player is, and how far the player can reach. After
 * each move the tests read location and visible_location, which differ when the player ends up in
 * the dark, and the visited marks on rooms and on darkness. Several tests also check that no story
 * text was printed and that actor is left as it was.
 */
#include "world_fixture.h"
#include "qv_names.h"
#include "runtime/problems.h"

// PlayerTo into the dam sets both location variables to lakeshore, marks it visited and leaves
// actor as it was set beforehand. Into the tent, location becomes campground but visible_location
// is darkness, and darkness is marked visited while campground is not.
TEST_F(WorldTest, ThePlayerIsMovedIntoAContainerInAnotherRoom) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        set_var(qv_var::paragraph_printed, 0);
        set_var(qv_var::actor, qv_obj::woolgrim_senior);
        EXPECT_EQ(qv_fn_PlayerTo(p, qv_obj::dam, 1), 1);
        EXPECT_EQ(parent(qv_obj::yourself), qv_obj::dam);
        EXPECT_EQ(var(qv_var::location), qv_obj::lakeshore);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::lakeshore);
        EXPECT_TRUE(has(qv_obj::lakeshore, qv_prop::visited));
        EXPECT_EQ(var(qv_var::actor), qv_obj::woolgrim_senior);
        // Shut in a dark box: the darkness is what gets visited.
        qv_fn_PlayerTo(p, qv_obj::tent, 1);
        EXPECT_EQ(var(qv_var::location), qv_obj::campground);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::darkness);
        EXPECT_TRUE(has(qv_obj::darkness, qv_prop::visited));
        EXPECT_FALSE(has(qv_obj::campground, qv_prop::visited));
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

// Moving the dam with the player inside to meadow takes the player along, marks meadow visited and
// brings the grate there, all without printing.
TEST_F(WorldTest, MovingTheBoxThePlayerIsInToAnotherRoom) {
    position(qv_obj::dam, qv_obj::lakeshore);
    WORLD_RUN({
        set_var(qv_var::paragraph_printed, 0);
        qv_fn_MoveObject(p, qv_obj::dam, qv_obj::meadow, 0, 0);
        EXPECT_EQ(parent(qv_obj::dam), qv_obj::meadow);
        EXPECT_EQ(parent(qv_obj::yourself), qv_obj::dam);
        EXPECT_EQ(child(qv_obj::dam), qv_obj::yourself);
        EXPECT_EQ(var(qv_var::location), qv_obj::meadow);
        EXPECT_TRUE(has(qv_obj::meadow, qv_prop::visited));
        EXPECT_EQ(parent(qv_obj::grate), qv_obj::meadow);  // the floating objects followed
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

// ChangePlayer returns 1 whether it refuses landscape with problem 4 or park_ranger with 45, or
// accepts yourself with no problem; the player stays yourself.
TEST_F(WorldTest, RefusedChangesOfThePlayer) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        qv_fn_PlayerTo(p, qv_obj::cryptid_album, 0);
        EXPECT_EQ(take_problem(), 61);
        EXPECT_EQ(parent(qv_obj::yourself), qv_obj::parking_lot);
        struct Case {
            int32_t who, problem;
        };
        for (const Case& c : {Case{qv_obj::landscape, 4}, Case{qv_obj::park_ranger, 45}, Case{qv_obj::yourself, -1}}) {
            EXPECT_EQ(qv_fn_ChangePlayer(p, c.who), 1);
            EXPECT_EQ(take_problem(), c.problem) << c.who;
        }
        EXPECT_EQ(var(qv_var::player), qv_obj::yourself);
    });
}

// With meadow carried, PlayerTo refuses the room, a thing in it and the player itself with
// move_into_itself, and leaves the tree, both locations, actor and meadow's visited mark as they
// were. A move to the dam then takes meadow along.
TEST_F(WorldTest, ThePlayerIsNotMovedIntoARoomItCarries) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        qv_move(p, qv_obj::meadow, qv_obj::yourself);
        set_var(qv_var::visible_location, qv_obj::darkness);
        const std::vector<int32_t> before = tree();
        // The carried room, a thing in it, and the player itself.
        for (int32_t destination : {qv_obj::meadow, qv_obj::windowsill, qv_obj::yourself}) {
            EXPECT_EQ(qv_fn_PlayerTo(p, destination, 0), 1);
            EXPECT_EQ(take_problem(), qv_problem::move_into_itself) << destination;
        }
        EXPECT_EQ(tree(), before);
        EXPECT_EQ(var(qv_var::location), qv_obj::parking_lot);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::darkness);
        EXPECT_EQ(var(qv_var::actor), qv_obj::yourself);
        EXPECT_FALSE(has(qv_obj::meadow, qv_prop::visited));
        // Anywhere else the player goes, carrying the room along.
        qv_fn_PlayerTo(p, qv_obj::dam, 1);
        EXPECT_EQ(take_problem(), -1);
        EXPECT_EQ(parent(qv_obj::yourself), qv_obj::dam);
        EXPECT_EQ(parent(qv_obj::meadow), qv_obj::yourself);
    });
}

// ChangePlayer keeps location. yourself loses undescribed, keeps proper_named and stores its
// printed_name as saved_short_name, while woolgrim_senior gains undescribed, proper_named and
// proper_named_as_player. Changing back restores the printed_name and clears those marks on
// woolgrim_senior.
TEST_F(WorldTest, ChangingThePlayerExchangesTheMarks) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        const int32_t own_name = qv_read_prop_value(p, qv_obj::yourself, qv_prop::printed_name);
        set(qv_obj::yourself, qv_prop::undescribed);
        set(qv_obj::yourself, qv_prop::proper_named);
        set(qv_obj::woolgrim_senior, qv_prop::proper_named, 0);
        qv_fn_ChangePlayer(p, qv_obj::woolgrim_senior);
        EXPECT_EQ(var(qv_var::player), qv_obj::woolgrim_senior);
        EXPECT_FALSE(has(qv_obj::yourself, qv_prop::undescribed));
        EXPECT_TRUE(has(qv_obj::yourself, qv_prop::proper_named));
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::yourself, qv_prop::saved_short_name), own_name);
        EXPECT_TRUE(has(qv_obj::woolgrim_senior, qv_prop::undescribed));
        EXPECT_TRUE(has(qv_obj::woolgrim_senior, qv_prop::proper_named));
        EXPECT_TRUE(has(qv_obj::woolgrim_senior, qv_prop::proper_named_as_player));
        EXPECT_EQ(var(qv_var::location), qv_obj::parking_lot);
        qv_fn_ChangePlayer(p, qv_obj::yourself);
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::yourself, qv_prop::printed_name), own_name);
        EXPECT_FALSE(has(qv_obj::woolgrim_senior, qv_prop::proper_named));
        EXPECT_FALSE(has(qv_obj::woolgrim_senior, qv_prop::undescribed));
    });
}

// A player standing in a room reaches up to that room; a room is its own ceiling, and object 0
// gives 0.
TEST_F(WorldTest, TouchabilityCeilingOfThePlayerStandingInARoom) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_TouchabilityCeiling(p, qv_obj::yourself), qv_obj::parking_lot);
        EXPECT_EQ(qv_fn_TouchabilityCeiling(p, 0), 0);
        EXPECT_EQ(qv_fn_TouchabilityCeiling(p, qv_obj::parking_lot), qv_obj::parking_lot);
    });
}

// Inside the dam the ceiling rises to lakeshore, while inside the tent it stops at the tent;
// touch_silently is set for that call only.
TEST_F(WorldTest, TouchabilityCeilingInOpenAndClosedBoxes) {
    position(qv_obj::dam, qv_obj::lakeshore);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_TouchabilityCeiling(p, qv_obj::yourself), qv_obj::lakeshore);
        position(qv_obj::tent, qv_obj::campground);
        set_var(qv_var::touch_silently, 1);
        EXPECT_EQ(qv_fn_TouchabilityCeiling(p, qv_obj::yourself), qv_obj::tent);
        set_var(qv_var::touch_silently, 0);
    });
}

// ObjectIsUntouchable answers 1 for emetics until the trash_can is opened, and 0 for the can
// itself. It also answers 1 for landscape in another room and for fireflies off stage, leaves
// touch_silently at 0 and actor unchanged, and prints nothing.
TEST_F(WorldTest, ReachingIntoAClosedContainerIsRefusedSilently) {
    position(qv_obj::forest);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_ObjectIsUntouchable(p, qv_obj::emetics, 1, qv_obj::yourself), 1);
        EXPECT_EQ(qv_fn_ObjectIsUntouchable(p, qv_obj::trash_can, 1, qv_obj::yourself), 0);
        set(qv_obj::trash_can, qv_prop::open);
        EXPECT_EQ(qv_fn_ObjectIsUntouchable(p, qv_obj::emetics, 1, qv_obj::yourself), 0);
        // Another room: the reaching inside rules refuse its room.
        EXPECT_EQ(qv_fn_ObjectIsUntouchable(p, qv_obj::landscape, 1, qv_obj::yourself), 1);
        // Off stage: no walk at all.
        EXPECT_EQ(qv_fn_ObjectIsUntouchable(p, qv_obj::fireflies, 1, qv_obj::yourself), 1);
        EXPECT_EQ(var(qv_var::touch_silently), 0);
        EXPECT_EQ(var(qv_var::actor), qv_obj::yourself);
        EXPECT_EQ(qv_take_story_text(), "");
    });
}
