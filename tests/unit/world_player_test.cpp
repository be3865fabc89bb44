#include "world_fixture.h"
#include "qv_names.h"

using namespace wfx;

TEST_F(WorldTest, ThePlayerIsMovedIntoAContainerInAnotherRoom) {
    position(parking_lot);
    WORLD_RUN({
        set_var(qv_var::paragraph_printed, 0);
        set_var(qv_var::actor, lot_person);
        EXPECT_EQ(qv_fn_PlayerTo(p, open_tub, 1), 1);
        EXPECT_EQ(parent(qv_obj::yourself), open_tub);
        EXPECT_EQ(var(qv_var::location), lakeshore);
        EXPECT_EQ(var(qv_var::visible_location), lakeshore);
        EXPECT_TRUE(has(lakeshore, qv_prop::visited));
        EXPECT_EQ(var(qv_var::actor), lot_person);
        // Shut in a dark box: the darkness is what gets visited.
        qv_fn_PlayerTo(p, tent, 1);
        EXPECT_EQ(var(qv_var::location), campground);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::darkness);
        EXPECT_TRUE(has(qv_obj::darkness, qv_prop::visited));
        EXPECT_FALSE(has(campground, qv_prop::visited));
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

TEST_F(WorldTest, MovingTheBoxThePlayerIsInToAnotherRoom) {
    position(open_tub, lakeshore);
    WORLD_RUN({
        set_var(qv_var::paragraph_printed, 0);
        qv_fn_MoveObject(p, open_tub, meadow, 0, 0);
        EXPECT_EQ(parent(open_tub), meadow);
        EXPECT_EQ(parent(qv_obj::yourself), open_tub);
        EXPECT_EQ(child(open_tub), qv_obj::yourself);
        EXPECT_EQ(var(qv_var::location), meadow);
        EXPECT_TRUE(has(meadow, qv_prop::visited));
        EXPECT_EQ(parent(grate), meadow);   // the floating objects followed
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

TEST_F(WorldTest, RefusedChangesOfThePlayer) {
    position(parking_lot);
    WORLD_RUN({
        qv_fn_PlayerTo(p, closed_box, 0);
        EXPECT_EQ(take_problem(), 61);
        EXPECT_EQ(parent(qv_obj::yourself), parking_lot);
        struct Case {
            int32_t who, problem;
        };
        for (const Case& c : {Case{lot_thing, 4}, Case{boxed_person, 45}, Case{qv_obj::yourself, -1}}) {
            EXPECT_EQ(qv_fn_ChangePlayer(p, c.who), 1);
            EXPECT_EQ(take_problem(), c.problem) << c.who;
        }
        EXPECT_EQ(var(qv_var::player), qv_obj::yourself);
    });
}

TEST_F(WorldTest, ChangingThePlayerExchangesTheMarks) {
    position(parking_lot);
    WORLD_RUN({
        const int32_t own_name = qv_read_prop_value(p, qv_obj::yourself, qv_prop::printed_name);
        set(qv_obj::yourself, qv_prop::undescribed);
        set(qv_obj::yourself, qv_prop::proper_named);
        set(lot_person, qv_prop::proper_named, 0);
        qv_fn_ChangePlayer(p, lot_person);
        EXPECT_EQ(var(qv_var::player), lot_person);
        EXPECT_FALSE(has(qv_obj::yourself, qv_prop::undescribed));
        EXPECT_TRUE(has(qv_obj::yourself, qv_prop::proper_named));
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::yourself, qv_prop::saved_short_name), own_name);
        EXPECT_TRUE(has(lot_person, qv_prop::undescribed));
        EXPECT_TRUE(has(lot_person, qv_prop::proper_named));
        EXPECT_TRUE(has(lot_person, qv_prop::proper_named_as_player));
        EXPECT_EQ(var(qv_var::location), parking_lot);
        qv_fn_ChangePlayer(p, qv_obj::yourself);
        EXPECT_EQ(qv_read_prop_value(p, qv_obj::yourself, qv_prop::printed_name), own_name);
        EXPECT_FALSE(has(lot_person, qv_prop::proper_named));
        EXPECT_FALSE(has(lot_person, qv_prop::undescribed));
    });
}

TEST_F(WorldTest, TouchabilityCeilingOfThePlayerStandingInARoom) {
    position(parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_TouchabilityCeiling(p, qv_obj::yourself), parking_lot);
        EXPECT_EQ(qv_fn_TouchabilityCeiling(p, 0), 0);
        EXPECT_EQ(qv_fn_TouchabilityCeiling(p, parking_lot), parking_lot);
    });
}

TEST_F(WorldTest, TouchabilityCeilingInOpenAndClosedBoxes) {
    position(open_tub, lakeshore);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_TouchabilityCeiling(p, qv_obj::yourself), lakeshore);
        position(tent, campground);
        set_var(qv_var::touch_silently, 1);
        EXPECT_EQ(qv_fn_TouchabilityCeiling(p, qv_obj::yourself), tent);
        set_var(qv_var::touch_silently, 0);
    });
}

TEST_F(WorldTest, ReachingIntoAClosedContainerIsRefusedSilently) {
    position(marsh);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_ObjectIsUntouchable(p, marsh_item, 1, qv_obj::yourself), 1);
        EXPECT_EQ(qv_fn_ObjectIsUntouchable(p, marsh_chest, 1, qv_obj::yourself), 0);
        set(marsh_chest, qv_prop::open);
        EXPECT_EQ(qv_fn_ObjectIsUntouchable(p, marsh_item, 1, qv_obj::yourself), 0);
        // Another room: the reaching inside rules refuse its room.
        EXPECT_EQ(qv_fn_ObjectIsUntouchable(p, lot_thing, 1, qv_obj::yourself), 1);
        // Off stage: no walk at all.
        EXPECT_EQ(qv_fn_ObjectIsUntouchable(p, lamp, 1, qv_obj::yourself), 1);
        EXPECT_EQ(var(qv_var::touch_silently), 0);
        EXPECT_EQ(var(qv_var::actor), qv_obj::yourself);
        EXPECT_EQ(qv_take_story_text(), "");
    });
}
