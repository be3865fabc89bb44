#include "world_fixture.h"
#include "qv_names.h"


TEST_F(WorldTest, AttributeAdjectivesAndTheirOpposites) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        // open (call_U309 to call_U311) and closed (call_U312 to call_U314) on a closed box.
        EXPECT_EQ(qv_fn_call_U309(p, 0), 0);
        EXPECT_EQ(qv_fn_call_U312(p, 0), 0);
        EXPECT_EQ(qv_fn_call_U309(p, qv_obj::cryptid_album), 0);
        EXPECT_EQ(qv_fn_call_U312(p, qv_obj::cryptid_album), 1);
        EXPECT_EQ(qv_fn_call_U314(p, qv_obj::cryptid_album), 1);   // now not closed
        EXPECT_TRUE(has(qv_obj::cryptid_album, qv_prop::open));
        EXPECT_EQ(qv_fn_call_U313(p, qv_obj::cryptid_album), 1);   // now closed
        EXPECT_FALSE(has(qv_obj::cryptid_album, qv_prop::open));
        qv_fn_call_U310(p, qv_obj::cryptid_album);                  // now open
        qv_fn_call_U311(p, qv_obj::cryptid_album);                  // now not open
        EXPECT_FALSE(has(qv_obj::cryptid_album, qv_prop::open));
        // lit (things) and lighted (rooms) share one property.
        set(qv_obj::landscape, qv_prop::lighted);
        EXPECT_EQ(qv_fn_call_U240(p, qv_obj::landscape), 1);
        EXPECT_EQ(qv_fn_call_U255(p, qv_obj::landscape), 0);
        EXPECT_EQ(qv_fn_call_U243(p, qv_obj::den), 1);           // dark
        EXPECT_EQ(qv_fn_call_U252(p, qv_obj::den), 0);           // lit
        EXPECT_EQ(qv_fn_call_U255(p, qv_obj::den), 1);           // unlit
        // A value that is not an object: the adjective is false, its opposite true.
        EXPECT_EQ(qv_fn_call_U309(p, 3000), 0);
        EXPECT_EQ(qv_fn_call_U312(p, 3000), 1);
        // Nothing is never changed.
        EXPECT_EQ(qv_fn_call_U310(p, 0), 0);
        EXPECT_EQ(take_problem(), -1);
        // A thing that may not be open: refused with problem 10, nothing changes.
        EXPECT_EQ(qv_fn_call_U310(p, qv_obj::landscape), 1);
        EXPECT_EQ(take_problem(), 10);
        EXPECT_FALSE(has(qv_obj::landscape, qv_prop::open));
    });
}

TEST_F(WorldTest, AdjectivesOverWorldModelRoutines) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        qv_move(p, qv_obj::landscape, qv_obj::yourself);
        qv_move(p, qv_obj::trail, qv_obj::yourself);
        set(qv_obj::trail, qv_prop::worn);
        EXPECT_EQ(qv_fn_call_U215(p, qv_obj::trail), 1);   // worn
        EXPECT_EQ(qv_fn_call_U215(p, qv_obj::landscape), 0);
        EXPECT_EQ(qv_fn_call_U216(p, qv_obj::landscape), 1);    // carried
        EXPECT_EQ(qv_fn_call_U217(p, qv_obj::trail), 1);   // held
        // On and off stage.
        EXPECT_EQ(qv_fn_call_U224(p, qv_obj::fireflies), 0);
        EXPECT_EQ(qv_fn_call_U227(p, qv_obj::fireflies), 1);
        EXPECT_EQ(qv_fn_call_U230(p, qv_obj::fireflies), 1);
        EXPECT_EQ(qv_fn_call_U229(p, qv_obj::fireflies), 0);
        EXPECT_EQ(parent(qv_obj::fireflies), qv_obj::parking_lot);
        qv_fn_call_U225(p, qv_obj::fireflies);   // already on stage: nothing
        EXPECT_EQ(child(qv_obj::parking_lot), qv_obj::fireflies);
        qv_fn_call_U228(p, qv_obj::fireflies);
        EXPECT_EQ(parent(qv_obj::fireflies), 0);
        qv_fn_call_U226(p, qv_obj::fireflies);   // already off stage: nothing
        EXPECT_EQ(take_problem(), -1);
        // Adjacency to the location, rooms only.
        EXPECT_EQ(qv_fn_call_U232(p, qv_obj::trailhead), 1);
        EXPECT_EQ(qv_fn_call_U232(p, qv_obj::meadow), 0);
        EXPECT_EQ(qv_fn_call_U232(p, qv_obj::landscape), 0);
        // Unmentioned, described things: the landscape is scenery from the start.
        EXPECT_EQ(qv_fn_call_U233(p, qv_obj::landscape), 0);
        EXPECT_EQ(qv_fn_call_U233(p, qv_obj::grabber), 1);
        set(qv_obj::grabber, qv_prop::mentioned);
        EXPECT_EQ(qv_fn_call_U233(p, qv_obj::grabber), 0);
        // Outside their domain every routine is 0, negations included.
        for (int32_t id = qv_id_call_U215; id <= qv_id_call_U233; ++id) {
            if (id == qv_id_call_U231) continue;
            for (int32_t v : {0, qv_obj::meadow, qv_obj::north, 5000}) {
                if (id == qv_id_call_U232 && v == qv_obj::meadow) continue;
                EXPECT_EQ(qv_call_1(p, id, v), 0) << id << " " << v;
            }
        }
        // The built-in either/or family has no kind check.
        EXPECT_EQ(qv_fn_call_U2380(p, qv_obj::cryptid_album), 1);
        EXPECT_EQ(qv_fn_call_U2389(p, qv_obj::woolgrim_senior), 1);
        EXPECT_EQ(qv_fn_call_U2366(p, 0), 0);
        EXPECT_EQ(qv_fn_call_U2365(p, 0), 0);
    });
}
