#include "world_fixture.h"
#include "qv_names.h"

using namespace wfx;

TEST_F(WorldTest, FloatingDoorsFollowThePlayer) {
    position(plateau);
    WORLD_RUN({
        // At the start no door stands anywhere; each goes to a room of its own.
        EXPECT_EQ(qv_fn_MoveFloatingObjects(p, 0), 1);
        EXPECT_EQ(parent(lower_gate), plateau);
        EXPECT_EQ(parent(upper_gate), workstation);
        EXPECT_EQ(parent(front_door), staircase);
        EXPECT_EQ(parent(grate), meadow);
        set_var(qv_var::location, workstation);
        set_var(qv_var::visible_location, workstation);
        qv_fn_MoveFloatingObjects(p, 0);
        EXPECT_EQ(parent(lower_gate), workstation);
        EXPECT_EQ(parent(upper_gate), workstation);
        EXPECT_EQ(parent(front_door), staircase);
        // A door left in a room it is not found in is taken out and put back beside it.
        qv_move(p, grate, parking_lot);
        qv_fn_MoveFloatingObjects(p, parking_lot);
        EXPECT_EQ(parent(grate), meadow);
        // Nowhere to furnish.
        set_var(qv_var::location, 0);
        EXPECT_EQ(qv_fn_MoveFloatingObjects(p, 0), 1);
        EXPECT_EQ(parent(lower_gate), workstation);
        // A door's routine property run as a message.
        set_var(qv_var::location, plateau);
        set_var(qv_var::visible_location, plateau);
        EXPECT_EQ(qv_fn_RunRoutines(p, lower_gate, qv_prop::door_dir), north);
        EXPECT_EQ(qv_fn_RunRoutines(p, qv_obj::darkness, qv_prop::door_dir), 0);
        EXPECT_EQ(qv_fn_BackdropEverywhere(p, lower_gate), 0);
        qv_fn_MoveBackdrop(p, lot_thing, qv_id_FoundEverywhere);
        EXPECT_EQ(take_problem(), 53);
    });
}

TEST_F(WorldTest, LightReachesThroughOpenAndTransparentHolders) {
    position(parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_OffersLight(p, den), 0);
        qv_move(p, lamp, den);
        EXPECT_EQ(qv_fn_OffersLight(p, den), 1);
        qv_move(p, closed_box, den);
        qv_move(p, lamp, closed_box);
        EXPECT_EQ(qv_fn_OffersLight(p, den), 0);
        EXPECT_EQ(qv_fn_OffersLight(p, closed_box), 1);
        set(closed_box, qv_prop::transparent);
        EXPECT_EQ(qv_fn_OffersLight(p, den), 1);
        set(closed_box, qv_prop::transparent, 0);
        set(closed_box, qv_prop::open);
        EXPECT_EQ(qv_fn_OffersLight(p, den), 1);
        // Carried by a person: lit; inside a plain thing: not.
        qv_move(p, lot_person, den);
        qv_move(p, lamp, lot_person);
        EXPECT_EQ(qv_fn_OffersLight(p, den), 1);
        qv_move(p, lot_thing, den);
        qv_move(p, lamp, lot_thing);
        EXPECT_EQ(qv_fn_OffersLight(p, den), 0);
        // A lit part lights its whole; an unlit part is offered its whole's light.
        qv_fn_MakePart(p, lamp, lot_thing);
        EXPECT_EQ(qv_fn_HasLightSource(p, lot_thing), 1);
        EXPECT_EQ(qv_fn_ComponentHasLight(p, lot_thing), 1);
        EXPECT_EQ(qv_fn_OffersLight(p, den), 1);
        EXPECT_EQ(qv_fn_OffersLight(p, part_a), 0);
        set(cabinet, qv_prop::lighted);
        EXPECT_EQ(qv_fn_OffersLight(p, part_a), 1);
        EXPECT_EQ(qv_fn_OffersLight(p, 0), 0);
        EXPECT_EQ(qv_fn_HasLightSource(p, 0), 0);
    });
}

TEST_F(WorldTest, ThePlayerShutInABoxIsInTheDark) {
    position(tent, campground);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_SilentlyConsiderLight(p), 0);
        EXPECT_EQ(var(qv_var::location_lit), 0);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::darkness);
        EXPECT_EQ(var(qv_var::location), campground);
        qv_move(p, lamp, tent);
        qv_fn_SilentlyConsiderLight(p);
        EXPECT_EQ(var(qv_var::location_lit), 1);
        EXPECT_EQ(var(qv_var::visible_location), campground);
        // Staying lit and staying dark say nothing.
        EXPECT_EQ(qv_fn_ADJUST_LIGHT_R(p), 0);
        EXPECT_EQ(var(qv_var::visible_location), campground);
        qv_move(p, lamp, 0);
        set_var(qv_var::location_lit, 0);
        EXPECT_EQ(qv_fn_ADJUST_LIGHT_R(p), 0);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::darkness);
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

TEST_F(WorldTest, HowFarThePlayerCanSee) {
    position(parking_lot);
    WORLD_RUN({
        struct Case {
            int32_t where, room, ceiling, levels;
        };
        for (const Case& c : {Case{parking_lot, parking_lot, parking_lot, 1}, Case{open_tub, lakeshore, lakeshore, 2},
                              Case{tent, campground, tent, 1}}) {
            position(c.where, c.room);
            qv_fn_FindVisibilityLevels(p);
            EXPECT_EQ(var(qv_var::visibility_ceiling), c.ceiling) << c.where;
            EXPECT_EQ(var(qv_var::visibility_levels), c.levels) << c.where;
            EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::yourself), c.ceiling) << c.where;
        }
        set(tent, qv_prop::transparent);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::yourself), campground);
        set_var(qv_var::visible_location, qv_obj::darkness);
        qv_fn_FindVisibilityLevels(p);
        EXPECT_EQ(var(qv_var::visibility_ceiling), qv_obj::darkness);
        EXPECT_EQ(var(qv_var::visibility_levels), 0);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::yourself), qv_obj::darkness);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, meadow), meadow);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, part_a), part_a);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, marsh_chest), marsh);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, marsh_item), marsh_chest);
        EXPECT_EQ(qv_fn_VisibilityParent(p, meadow), 0);
        EXPECT_EQ(qv_fn_VisibilityParent(p, closed_box), 0);
        EXPECT_EQ(qv_fn_VisibilityParent(p, tent_item), tent);
        // Nobody in a dark place sees anything, not even itself.
        qv_move(p, lot_thing, den);
        EXPECT_EQ(qv_fn_TestVisibility(p, lot_thing, lot_thing), 0);
    });
}

TEST_F(WorldTest, ConcealmentOutsideContainersAndSupporters) {
    position(parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_TestConcealment(p, parking_lot, lot_thing), 0);
        EXPECT_EQ(qv_fn_TestConcealment(p, marsh_table, lot_thing), 0);
        EXPECT_EQ(qv_fn_TestConcealment(p, 0, lot_thing), 0);
        EXPECT_EQ(qv_fn_ConcealedFromLists(p, lot_thing), 0);
        set(lot_thing, qv_prop::scenery);
        EXPECT_EQ(qv_fn_ConcealedFromLists(p, lot_thing), 1);
        set(lot_thing2, qv_prop::undescribed);
        EXPECT_EQ(qv_fn_ConcealedFromLists(p, lot_thing2), 1);
        EXPECT_EQ(qv_fn_ConcealedFromLists(p, lamp), 0);
    });
}
