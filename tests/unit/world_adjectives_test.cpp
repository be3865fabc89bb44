#include "world_fixture.h"
#include "qv_names.h"

TEST_F(WorldTest, AttributeAdjectivesAndTheirOpposites) {
    position(qv_obj::parking_lot);
    WORLD_RUN({
        // open (object_is_open, object_now_open, object_now_not_open) and closed (object_is_closed,
        // object_now_closed, object_now_not_closed) on a closed box.
        EXPECT_EQ(qv_fn_object_is_open(p, 0), 0);
        EXPECT_EQ(qv_fn_object_is_closed(p, 0), 0);
        EXPECT_EQ(qv_fn_object_is_open(p, qv_obj::cryptid_album), 0);
        EXPECT_EQ(qv_fn_object_is_closed(p, qv_obj::cryptid_album), 1);
        EXPECT_EQ(qv_fn_object_now_not_closed(p, qv_obj::cryptid_album), 1);  // now not closed
        EXPECT_TRUE(has(qv_obj::cryptid_album, qv_prop::open));
        EXPECT_EQ(qv_fn_object_now_closed(p, qv_obj::cryptid_album), 1);  // now closed
        EXPECT_FALSE(has(qv_obj::cryptid_album, qv_prop::open));
        qv_fn_object_now_open(p, qv_obj::cryptid_album);      // now open
        qv_fn_object_now_not_open(p, qv_obj::cryptid_album);  // now not open
        EXPECT_FALSE(has(qv_obj::cryptid_album, qv_prop::open));
        // lit (things) and lighted (rooms) share one property.
        set(qv_obj::landscape, qv_prop::lighted);
        EXPECT_EQ(qv_fn_object_is_lighted(p, qv_obj::landscape), 1);
        EXPECT_EQ(qv_fn_object_is_unlit(p, qv_obj::landscape), 0);
        EXPECT_EQ(qv_fn_object_is_dark(p, qv_obj::den), 1);   // dark
        EXPECT_EQ(qv_fn_object_is_lit(p, qv_obj::den), 0);    // lit
        EXPECT_EQ(qv_fn_object_is_unlit(p, qv_obj::den), 1);  // unlit
        // A value that is not an object: the adjective is false, its opposite true.
        EXPECT_EQ(qv_fn_object_is_open(p, 3000), 0);
        EXPECT_EQ(qv_fn_object_is_closed(p, 3000), 1);
        // Nothing is never changed.
        EXPECT_EQ(qv_fn_object_now_open(p, 0), 0);
        EXPECT_EQ(take_problem(), -1);
        // A thing that may not be open: refused with problem 10, nothing changes.
        EXPECT_EQ(qv_fn_object_now_open(p, qv_obj::landscape), 1);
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
        EXPECT_EQ(qv_fn_thing_is_worn_by_the_player(p, qv_obj::trail), 1);  // worn
        EXPECT_EQ(qv_fn_thing_is_worn_by_the_player(p, qv_obj::landscape), 0);
        EXPECT_EQ(qv_fn_thing_is_carried_by_the_player(p, qv_obj::landscape), 1);  // carried
        EXPECT_EQ(qv_fn_thing_is_held_by_the_player(p, qv_obj::trail), 1);         // held
        // On and off stage.
        EXPECT_EQ(qv_fn_thing_is_on_stage(p, qv_obj::fireflies), 0);
        EXPECT_EQ(qv_fn_thing_is_off_stage(p, qv_obj::fireflies), 1);
        EXPECT_EQ(qv_fn_thing_is_off_stage_second_test(p, qv_obj::fireflies), 1);
        EXPECT_EQ(qv_fn_thing_now_not_off_stage(p, qv_obj::fireflies), 0);
        EXPECT_EQ(parent(qv_obj::fireflies), qv_obj::parking_lot);
        qv_fn_thing_now_on_stage(p, qv_obj::fireflies);  // already on stage: nothing
        EXPECT_EQ(child(qv_obj::parking_lot), qv_obj::fireflies);
        qv_fn_thing_now_off_stage(p, qv_obj::fireflies);
        EXPECT_EQ(parent(qv_obj::fireflies), 0);
        qv_fn_thing_now_not_on_stage(p, qv_obj::fireflies);  // already off stage: nothing
        EXPECT_EQ(take_problem(), -1);
        // Adjacency to the location, rooms only.
        EXPECT_EQ(qv_fn_room_is_adjacent(p, qv_obj::trailhead), 1);
        EXPECT_EQ(qv_fn_room_is_adjacent(p, qv_obj::meadow), 0);
        EXPECT_EQ(qv_fn_room_is_adjacent(p, qv_obj::landscape), 0);
        // Unmentioned, described things: the landscape is scenery from the start.
        EXPECT_EQ(qv_fn_thing_is_plainly_described(p, qv_obj::landscape), 0);
        EXPECT_EQ(qv_fn_thing_is_plainly_described(p, qv_obj::grabber), 1);
        set(qv_obj::grabber, qv_prop::mentioned);
        EXPECT_EQ(qv_fn_thing_is_plainly_described(p, qv_obj::grabber), 0);
        // Outside their domain every routine is 0, negations included.
        for (int32_t id = qv_id_thing_is_worn_by_the_player; id <= qv_id_thing_is_plainly_described; ++id) {
            if (id == qv_id_scene_is_happening) continue;
            for (int32_t v : {0, qv_obj::meadow, qv_obj::north, 5000}) {
                if (id == qv_id_room_is_adjacent && v == qv_obj::meadow) continue;
                EXPECT_EQ(qv_call_1(p, id, v), 0) << id << " " << v;
            }
        }
        // The built-in either/or family has no kind check.
        EXPECT_EQ(qv_fn_object_is_container(p, qv_obj::cryptid_album), 1);
        EXPECT_EQ(qv_fn_object_is_animate(p, qv_obj::woolgrim_senior), 1);
        EXPECT_EQ(qv_fn_object_now_worn(p, 0), 0);
        EXPECT_EQ(qv_fn_object_is_worn(p, 0), 0);
    });
}
