#include "world_fixture.h"
#include "qv_names.h"

using namespace wfx;

TEST_F(WorldTest, AttributeAdjectivesAndTheirOpposites) {
    position(parking_lot);
    WORLD_RUN({
        // open (1851-1853) and closed (1854-1856) on a closed box.
        EXPECT_EQ(qv_call_1(p, 1851, 0), 0);
        EXPECT_EQ(qv_call_1(p, 1854, 0), 0);
        EXPECT_EQ(qv_call_1(p, 1851, closed_box), 0);
        EXPECT_EQ(qv_call_1(p, 1854, closed_box), 1);
        EXPECT_EQ(qv_call_1(p, 1856, closed_box), 1);   // now not closed
        EXPECT_TRUE(has(closed_box, qv_prop::open));
        EXPECT_EQ(qv_call_1(p, 1855, closed_box), 1);   // now closed
        EXPECT_FALSE(has(closed_box, qv_prop::open));
        qv_call_1(p, 1852, closed_box);                  // now open
        qv_call_1(p, 1853, closed_box);                  // now not open
        EXPECT_FALSE(has(closed_box, qv_prop::open));
        // lit (things) and lighted (rooms) share one property.
        set(lot_thing, qv_prop::lighted);
        EXPECT_EQ(qv_call_1(p, 1782, lot_thing), 1);
        EXPECT_EQ(qv_call_1(p, 1797, lot_thing), 0);
        EXPECT_EQ(qv_call_1(p, 1785, den), 1);           // dark
        EXPECT_EQ(qv_call_1(p, 1794, den), 0);           // lit
        EXPECT_EQ(qv_call_1(p, 1797, den), 1);           // unlit
        // A value that is not an object: the adjective is false, its opposite true.
        EXPECT_EQ(qv_call_1(p, 1851, 3000), 0);
        EXPECT_EQ(qv_call_1(p, 1854, 3000), 1);
        // Nothing is never changed.
        EXPECT_EQ(qv_call_1(p, 1852, 0), 0);
        EXPECT_EQ(take_problem(), -1);
        // A thing that may not be open: refused with problem 10, nothing changes.
        EXPECT_EQ(qv_call_1(p, 1852, lot_thing), 1);
        EXPECT_EQ(take_problem(), 10);
        EXPECT_FALSE(has(lot_thing, qv_prop::open));
    });
}

TEST_F(WorldTest, AdjectivesOverWorldModelRoutines) {
    position(parking_lot);
    WORLD_RUN({
        qv_move(p, lot_thing, qv_obj::yourself);
        qv_move(p, lot_thing2, qv_obj::yourself);
        set(lot_thing2, qv_prop::worn);
        EXPECT_EQ(qv_fn_call_U215(p, lot_thing2), 1);   // worn
        EXPECT_EQ(qv_fn_call_U215(p, lot_thing), 0);
        EXPECT_EQ(qv_fn_call_U216(p, lot_thing), 1);    // carried
        EXPECT_EQ(qv_fn_call_U217(p, lot_thing2), 1);   // held
        // On and off stage.
        EXPECT_EQ(qv_fn_call_U224(p, lamp), 0);
        EXPECT_EQ(qv_fn_call_U227(p, lamp), 1);
        EXPECT_EQ(qv_fn_call_U230(p, lamp), 1);
        EXPECT_EQ(qv_fn_call_U229(p, lamp), 0);
        EXPECT_EQ(parent(lamp), parking_lot);
        qv_fn_call_U225(p, lamp);   // already on stage: nothing
        EXPECT_EQ(child(parking_lot), lamp);
        qv_fn_call_U228(p, lamp);
        EXPECT_EQ(parent(lamp), 0);
        qv_fn_call_U226(p, lamp);   // already off stage: nothing
        EXPECT_EQ(take_problem(), -1);
        // Adjacency to the location, rooms only.
        EXPECT_EQ(qv_fn_call_U232(p, trailhead), 1);
        EXPECT_EQ(qv_fn_call_U232(p, meadow), 0);
        EXPECT_EQ(qv_fn_call_U232(p, lot_thing), 0);
        // Unmentioned, described things.
        EXPECT_EQ(qv_fn_call_U233(p, lot_thing), 1);
        set(lot_thing, qv_prop::mentioned);
        EXPECT_EQ(qv_fn_call_U233(p, lot_thing), 0);
        // Outside their domain every routine is 0, negations included.
        for (int32_t id = qv_id_call_U215; id <= qv_id_call_U233; ++id) {
            if (id == 1773) continue;
            for (int32_t v : {0, meadow, north, 5000}) {
                if (id == qv_id_call_U232 && v == meadow) continue;
                EXPECT_EQ(qv_call_1(p, id, v), 0) << id << " " << v;
            }
        }
        // The built-in either/or family has no kind check.
        EXPECT_EQ(qv_fn_call_U2380(p, closed_box), 1);
        EXPECT_EQ(qv_fn_call_U2389(p, lot_person), 1);
        EXPECT_EQ(qv_fn_call_U2366(p, 0), 0);
        EXPECT_EQ(qv_fn_call_U2365(p, 0), 0);
    });
}
