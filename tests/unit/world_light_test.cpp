/*
 * Checks floating doors, light and visibility in the staged world. MoveFloatingObjects places each
 * door beside the current location or at a side of its own, and RunRoutines reads a door's routine
 * property. OffersLight, HasLightSource and ComponentHasLight trace light through holders and
 * parts. SilentlyConsiderLight and ADJUST_LIGHT_R update location_lit and visible_location without
 * printing, FindVisibilityLevels and ScopeCeiling measure how far the player sees, and the
 * concealment routines decide what stays out of lists.
 */
#include "world_fixture.h"
#include "qv_names.h"

// At the workstation the lower gate is drawn there too, while the front door stays put. A grate
// left in the parking lot returns to the meadow when that room is passed, and with location 0 the
// call still returns 1 and moves nothing.
TEST_F(WorldTest, FloatingDoorsFollowThePlayer) {
    position(qv_obj::plateau);
    // The lower gate's door_dir runs to north and darkness gives 0. MoveBackdrop on the landscape
    // records problem 53.
    WORLD_RUN({
        // At the start no door stands anywhere; each goes to a room of its own.
        EXPECT_EQ(qv_fn_MoveFloatingObjects(p, 0), 1);
        EXPECT_EQ(parent(qv_obj::lower_gate), qv_obj::plateau);
        EXPECT_EQ(parent(qv_obj::upper_gate), qv_obj::workstation);
        EXPECT_EQ(parent(qv_obj::front_door), qv_obj::staircase);
        EXPECT_EQ(parent(qv_obj::grate), qv_obj::meadow);
        set_var(qv_var::location, qv_obj::workstation);
        set_var(qv_var::visible_location, qv_obj::workstation);
        qv_fn_MoveFloatingObjects(p, 0);
        EXPECT_EQ(parent(qv_obj::lower_gate), qv_obj::workstation);
        EXPECT_EQ(parent(qv_obj::upper_gate), qv_obj::workstation);
        EXPECT_EQ(parent(qv_obj::front_door), qv_obj::staircase);
        // A door left in a room it is not found in is taken out and put back beside it.
        qv_move(p, qv_obj::grate, qv_obj::parking_lot);
        qv_fn_MoveFloatingObjects(p, qv_obj::parking_lot);
        EXPECT_EQ(parent(qv_obj::grate), qv_obj::meadow);
        // Nowhere to furnish.
        set_var(qv_var::location, 0);
        EXPECT_EQ(qv_fn_MoveFloatingObjects(p, 0), 1);
        EXPECT_EQ(parent(qv_obj::lower_gate), qv_obj::workstation);
        // A door's routine property run as a message.
        set_var(qv_var::location, qv_obj::plateau);
        set_var(qv_var::visible_location, qv_obj::plateau);
        EXPECT_EQ(qv_fn_RunRoutines(p, qv_obj::lower_gate, qv_prop::door_dir), qv_obj::north);
        EXPECT_EQ(qv_fn_RunRoutines(p, qv_obj::darkness, qv_prop::door_dir), 0);
        EXPECT_EQ(qv_fn_BackdropEverywhere(p, qv_obj::lower_gate), 0);
        qv_fn_MoveBackdrop(p, qv_obj::landscape, qv_id_FoundEverywhere);
        EXPECT_EQ(take_problem(), 53);
    });
}

// The fireflies light the den only while the album holding them is open or transparent, or while a
// person carries them. Inside the landscape their light does not reach the den.
TEST_F(WorldTest, LightReachesThroughOpenAndTransparentHolders) {
    position(qv_obj::parking_lot);
    // Once made a part of the landscape, the fireflies give it a light source and light the den.
    // The toilet bowl is offered light only after the outhouse is lighted, and 0 neither offers
    // light nor has a source.
    WORLD_RUN({
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::den), 0);
        qv_move(p, qv_obj::fireflies, qv_obj::den);
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::den), 1);
        qv_move(p, qv_obj::cryptid_album, qv_obj::den);
        qv_move(p, qv_obj::fireflies, qv_obj::cryptid_album);
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::den), 0);
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::cryptid_album), 1);
        set(qv_obj::cryptid_album, qv_prop::transparent);
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::den), 1);
        set(qv_obj::cryptid_album, qv_prop::transparent, 0);
        set(qv_obj::cryptid_album, qv_prop::open);
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::den), 1);
        // Carried by a person: lit; inside a plain thing: not.
        qv_move(p, qv_obj::woolgrim_senior, qv_obj::den);
        qv_move(p, qv_obj::fireflies, qv_obj::woolgrim_senior);
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::den), 1);
        qv_move(p, qv_obj::landscape, qv_obj::den);
        qv_move(p, qv_obj::fireflies, qv_obj::landscape);
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::den), 0);
        // A lit part lights its whole; an unlit part is offered its whole's light.
        qv_fn_MakePart(p, qv_obj::fireflies, qv_obj::landscape);
        EXPECT_EQ(qv_fn_HasLightSource(p, qv_obj::landscape), 1);
        EXPECT_EQ(qv_fn_ComponentHasLight(p, qv_obj::landscape), 1);
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::den), 1);
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::toilet_bowl), 0);
        set(qv_obj::outhouse, qv_prop::lighted);
        EXPECT_EQ(qv_fn_OffersLight(p, qv_obj::toilet_bowl), 1);
        EXPECT_EQ(qv_fn_OffersLight(p, 0), 0);
        EXPECT_EQ(qv_fn_HasLightSource(p, 0), 0);
    });
}

// Shut in the closed tent, the player is dark: location_lit is cleared and visible_location
// becomes darkness, while location stays the campground. Fireflies in the tent restore both.
TEST_F(WorldTest, ThePlayerShutInABoxIsInTheDark) {
    position(qv_obj::tent, qv_obj::campground);
    // ADJUST_LIGHT_R returns 0 and prints nothing, both when the place stays lit and when it was
    // already marked dark with no light.
    WORLD_RUN({
        EXPECT_EQ(qv_fn_SilentlyConsiderLight(p), 0);
        EXPECT_EQ(var(qv_var::location_lit), 0);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::darkness);
        EXPECT_EQ(var(qv_var::location), qv_obj::campground);
        qv_move(p, qv_obj::fireflies, qv_obj::tent);
        qv_fn_SilentlyConsiderLight(p);
        EXPECT_EQ(var(qv_var::location_lit), 1);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::campground);
        // Staying lit and staying dark say nothing.
        EXPECT_EQ(qv_fn_ADJUST_LIGHT_R(p), 0);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::campground);
        qv_move(p, qv_obj::fireflies, 0);
        set_var(qv_var::location_lit, 0);
        EXPECT_EQ(qv_fn_ADJUST_LIGHT_R(p), 0);
        EXPECT_EQ(var(qv_var::visible_location), qv_obj::darkness);
        EXPECT_EQ(qv_take_story_text(), "");
    });
}

TEST_F(WorldTest, HowFarThePlayerCanSee) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        struct Case {
            // In each case the player stands at where, inside room, and the expected ceiling and
            // level count follow. On the dam the ceiling is the lakeshore at 2 levels, and in the
            // closed tent it is the tent itself at 1.
            int32_t where, room, ceiling, levels;
        };
        for (const Case& c : {Case{qv_obj::parking_lot, qv_obj::parking_lot, qv_obj::parking_lot, 1},
                              Case{qv_obj::dam, qv_obj::lakeshore, qv_obj::lakeshore, 2},
                              Case{qv_obj::tent, qv_obj::campground, qv_obj::tent, 1}}) {
            position(c.where, c.room);
            qv_fn_FindVisibilityLevels(p);
            EXPECT_EQ(var(qv_var::visibility_ceiling), c.ceiling) << c.where;
            EXPECT_EQ(var(qv_var::visibility_levels), c.levels) << c.where;
            // Making the tent transparent lifts the player's ceiling to the campground. With
            // visible_location set to darkness, the ceiling becomes darkness at 0 levels. A room's
            // ceiling is itself, and in the den the landscape cannot see itself.
            EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::yourself), c.ceiling) << c.where;
        }
        set(qv_obj::tent, qv_prop::transparent);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::yourself), qv_obj::campground);
        set_var(qv_var::visible_location, qv_obj::darkness);
        qv_fn_FindVisibilityLevels(p);
        EXPECT_EQ(var(qv_var::visibility_ceiling), qv_obj::darkness);
        EXPECT_EQ(var(qv_var::visibility_levels), 0);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::yourself), qv_obj::darkness);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::meadow), qv_obj::meadow);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::toilet_bowl), qv_obj::toilet_bowl);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::trash_can), qv_obj::forest);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::emetics), qv_obj::trash_can);
        EXPECT_EQ(qv_fn_ScopeCeiling(p, qv_obj::birdseed), qv_obj::marsh);  // the birdhouse is open and see-through
        EXPECT_EQ(qv_fn_VisibilityParent(p, qv_obj::meadow), 0);
        EXPECT_EQ(qv_fn_VisibilityParent(p, qv_obj::cryptid_album), 0);
        EXPECT_EQ(qv_fn_VisibilityParent(p, qv_obj::slippers), qv_obj::tent);
        // Nobody in a dark place sees anything, not even itself.
        qv_move(p, qv_obj::landscape, qv_obj::den);
        EXPECT_EQ(qv_fn_TestVisibility(p, qv_obj::landscape, qv_obj::landscape), 0);
    });
}

// TestConcealment gives 0 for the parking lot, the pole and 0 as holders of the grabber.
// ConcealedFromLists is 1 once scenery or undescribed is set, and 0 for the grabber before and for
// the fireflies.
TEST_F(WorldTest, ConcealmentOutsideContainersAndSupporters) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        EXPECT_EQ(qv_fn_TestConcealment(p, qv_obj::parking_lot, qv_obj::grabber), 0);
        EXPECT_EQ(qv_fn_TestConcealment(p, qv_obj::pole, qv_obj::grabber), 0);
        EXPECT_EQ(qv_fn_TestConcealment(p, 0, qv_obj::grabber), 0);
        EXPECT_EQ(qv_fn_ConcealedFromLists(p, qv_obj::landscape), 1);  // scenery from the start
        EXPECT_EQ(qv_fn_ConcealedFromLists(p, qv_obj::grabber), 0);
        set(qv_obj::grabber, qv_prop::scenery);
        EXPECT_EQ(qv_fn_ConcealedFromLists(p, qv_obj::grabber), 1);
        set(qv_obj::oil_canister, qv_prop::undescribed);
        EXPECT_EQ(qv_fn_ConcealedFromLists(p, qv_obj::oil_canister), 1);
        EXPECT_EQ(qv_fn_ConcealedFromLists(p, qv_obj::fireflies), 0);
    });
}
