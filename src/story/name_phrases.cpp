// The name phrases of the story's objects: each object-name routine hands the shared
// name parser the object's phrases and the conditions that guard them.
#include "parser/name_parser.h"
#include "parser/parser_support.h"
#include "qv_names.h"
#include "qv_routines.h"
#include "rules/rule_kit.h"

using namespace qv_kit;
using namespace qv_parse;

namespace {

// Compares location_of the player with the given room. Each in_ test below therefore holds in only
// one room at a time, and phrases guarded by different rooms never answer together.
bool player_in_room(qv_process* proc, int32_t room) { return location_of(proc, player(proc)) == room; }

bool in_desert(qv_process* p) { return player_in_room(p, qv_obj::desert); }
bool in_forest(qv_process* p) { return player_in_room(p, qv_obj::forest); }
bool in_campground(qv_process* p) { return player_in_room(p, qv_obj::campground); }
bool in_lakeshore(qv_process* p) { return player_in_room(p, qv_obj::lakeshore); }
bool in_workstation(qv_process* p) { return player_in_room(p, qv_obj::workstation); }
bool in_cave(qv_process* p) { return player_in_room(p, qv_obj::cave); }
bool in_river(qv_process* p) { return player_in_room(p, qv_obj::river); }
bool in_summit(qv_process* p) { return player_in_room(p, qv_obj::summit); }
// True only while the player variable names an object other than yourself. The former-self phrases
// reach the yourself object only then.
bool not_yourself(qv_process* p) { return player(p) != qv_obj::yourself; }
// The welcome board answers "map" only while the first map's parent is not the player. Once the
// player holds the map, the word no longer reaches the board.
bool first_map_not_owned(qv_process* p) { return parent_of(p, qv_obj::first_map) != player(p); }
// Both sides go through location_of. This differs from by_gnawed_tree, which compares the player's
// parent with the tree's location.
bool by_knothole(qv_process* p) { return location_of(p, player(p)) == location_of(p, qv_obj::knothole); }
// The distant tree takes the name "gnawed tree" only when two things hold: the player is in the
// river room, and the gnawed tree's parent is the meadow. That is the state the river's
// description reports as the tree having fallen.
bool gnawed_tree_from_river(qv_process* p) {
    return in_river(p) && parent_of(p, qv_obj::gnawed_tree) == qv_obj::meadow;
}
bool by_gnawed_tree(qv_process* p) { return parent_of(p, player(p)) == location_of(p, qv_obj::gnawed_tree); }
// Pairs the "ripple" phrase with the state in which the beaver's printed name reads "ripple": the
// lake's empty flag is clear and the beaver's parent is the lake. The player can then type the
// word the game shows.
bool beaver_rippling(qv_process* p) {
    return !flag(p, qv_obj::lake, qv_prop::empty) && parent_of(p, qv_obj::brackwater_beaver) == qv_obj::lake;
}
// snowball_held goes through holder_of, while snowball_not_owned goes through parent_of; the
// snowbank below uses both.
bool snowball_held(qv_process* p) { return holder_of(p, qv_obj::snowball) == player(p); }
bool snowball_not_held(qv_process* p) { return !snowball_held(p); }
bool snowball_not_owned(qv_process* p) { return parent_of(p, qv_obj::snowball) != player(p); }
// Uses parent_of where the in_ tests use location_of, so the test holds only when the player's
// parent is the meadow itself.
bool in_meadow_directly(qv_process* p) { return parent_of(p, player(p)) == qv_obj::meadow; }
// The "footprint" phrase reaches the mud puddle only once the puddle's counted flag is set.
bool puddle_counted(qv_process* p) { return flag(p, qv_obj::mud_puddle, qv_prop::counted); }
// The understand-condition tokens answer 0 when their condition holds.
bool by_pie(qv_process* p) { return qv_fn_chocolate_mud_pie_if_by_pie(p) == 0; }
bool senior_seen_from_stairs(qv_process* p) { return qv_fn_woolgrim_senior_if_seen_from_stairs(p) == 0; }

}  // namespace

// Yourself.
int32_t qv_ifn_yourself_name_parser(qv_process* proc) {
    // Each entry pairs the words of a phrase, in order, with the guard that must hold for it. All
    // four phrases here share not_yourself.
    return name_parser(proc, {{{"your", "former", "self"}, not_yourself},
                              {{"my", "former", "self"}, not_yourself},
                              {{"former", "self"}, not_yourself},
                              {{"former"}, not_yourself}});
}
// The car.
int32_t qv_ifn_car_name_parser(qv_process* proc) {
    // "car door" always reaches the car. A bare "door" reaches it only in the desert, where the
    // plane answers the same word.
    return name_parser(proc, {{{"car", "door"}, nullptr}, {{"door"}, in_desert}});
}
// The outhouse.
int32_t qv_ifn_outhouse_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"outhouse", "door"}, in_forest}, {{"door"}, in_forest}});
}
// The plane.
int32_t qv_ifn_plane_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"plane", "door"}, in_desert}, {{"door"}, in_desert}});
}
// The tent.
int32_t qv_ifn_tent_name_parser(qv_process* proc) {
    // The tent's "zipper" is tied to the campground, and the unicorn's to the summit, so the two
    // never answer together.
    return name_parser(proc, {{{"tent", "zipper"}, in_campground}, {{"zipper"}, in_campground}});
}
// The welcome board.
int32_t qv_ifn_welcome_board_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"map"}, first_map_not_owned}});
}
// The flying squirrel.
int32_t qv_ifn_flying_squirrel_name_parser(qv_process* proc) { return name_parser(proc, {{{"big", "red"}, nullptr}}); }
// The first map.
int32_t qv_ifn_first_map_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"first", "photo"}, nullptr}, {{"first", "photograp"}, nullptr}});
}
// The second map.
int32_t qv_ifn_second_map_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"second", "photo"}, nullptr}, {{"second", "photograp"}, nullptr}});
}
// The drinking straw.
int32_t qv_ifn_drinking_straw_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"plastic", "straw"}, nullptr}});
}
// The knothole.
int32_t qv_ifn_knothole_name_parser(qv_process* proc) { return name_parser(proc, {{{"hole"}, by_knothole}}); }
// The lake.
int32_t qv_ifn_lake_name_parser(qv_process* proc) { return name_parser(proc, {{{"water"}, in_lakeshore}}); }
// The weather machine.
int32_t qv_ifn_weather_machine_name_parser(qv_process* proc) {
    // "machine" and "machinery" reach the weather machine only in the workstation; the pump takes
    // the same words only in the cave.
    return name_parser(proc, {{{"machinery"}, in_workstation}, {{"machine"}, in_workstation}});
}
// The bear traps.
int32_t qv_ifn_bear_traps_name_parser(qv_process* proc) { return name_parser(proc, {{{"bear", "trap"}, nullptr}}); }
// The floodwater.
int32_t qv_ifn_floodwater_name_parser(qv_process* proc) { return name_parser(proc, {{{"water"}, in_cave}}); }
// The landscape.
int32_t qv_ifn_landscape_name_parser(qv_process* proc) {
    // "water" is split by room: the lake answers it at the lakeshore, the floodwater in the cave,
    // and the landscape at the river. In any one room, at most one of the three answers it.
    return name_parser(proc, {{{"parking", "lot"}, nullptr}, {{"water"}, in_river}});
}
// The distant tree.
int32_t qv_ifn_distant_tree_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"gnawed", "tree"}, gnawed_tree_from_river}});
}
// The gnawed tree.
int32_t qv_ifn_gnawed_tree_name_parser(qv_process* proc) { return name_parser(proc, {{{"wood"}, by_gnawed_tree}}); }
// The beaver.
int32_t qv_ifn_brackwater_beaver_name_parser(qv_process* proc) {
    return name_parser(proc,
                       {{{"beaver", "tail"}, nullptr}, {{"beaver's", "tail"}, nullptr}, {{"ripple"}, beaver_rippling}});
}
// The unicorn.
int32_t qv_ifn_unicorn_name_parser(qv_process* proc) { return name_parser(proc, {{{"zipper"}, in_summit}}); }
// The snowball.
int32_t qv_ifn_snowball_name_parser(qv_process* proc) { return name_parser(proc, {{{"snow"}, snowball_held}}); }
// The snowbank.
int32_t qv_ifn_snowbank_name_parser(qv_process* proc) {
    // "snow" reaches the snowbank whenever the snowball is not held, and reaches the snowball only
    // when it is held. The guards are opposites, so exactly one of the two objects answers "snow"
    // at any time.
    return name_parser(proc, {{{"snowball"}, snowball_not_owned}, {{"snow"}, snowball_not_held}});
}
// The trash can.
int32_t qv_ifn_trash_can_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"garbage", "can"}, nullptr}, {{"lid"}, in_forest}, {{"handle"}, in_forest}});
}
// The salt lick.
int32_t qv_ifn_salt_lick_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"salt", "cube"}, nullptr}, {{"salt", "block"}, nullptr}});
}
// The cabin seen from the meadow.
int32_t qv_ifn_cabin_scenery_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"cabin"}, in_meadow_directly}});
}
// The mud puddle.
int32_t qv_ifn_mud_puddle_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"mud", "puddle"}, nullptr}, {{"footprint"}, puddle_counted}});
}
// The freshly-baked pie.
int32_t qv_ifn_freshly_baked_pie_name_parser(qv_process* proc) {
    // All three pie phrases share by_pie, so none of them reaches the pie unless that token's test
    // holds.
    return name_parser(
        proc, {{{"chocolate", "mud", "pie"}, by_pie}, {{"chocolate", "pie"}, by_pie}, {{"mud", "pie"}, by_pie}});
}
// The welcome mat.
int32_t qv_ifn_welcome_mat_name_parser(qv_process* proc) { return name_parser(proc, {{{"welcome", "mat"}, nullptr}}); }
// The mailslot.
int32_t qv_ifn_mailslot_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"mail", "slot"}, nullptr}, {{"mail", "box"}, nullptr}});
}
// The back.
int32_t qv_ifn_back_name_parser(qv_process* proc) {
    // "bare skin" always reaches the back. The three name phrases reach it only while
    // senior_seen_from_stairs holds.
    return name_parser(proc, {{{"woolgrim", "senior"}, senior_seen_from_stairs},
                              {{"bare", "skin"}, nullptr},
                              {{"woolgrim"}, senior_seen_from_stairs},
                              {{"senior"}, senior_seen_from_stairs}});
}
// The pump.
int32_t qv_ifn_pump_name_parser(qv_process* proc) {
    return name_parser(proc, {{{"machinery"}, in_cave}, {{"machine"}, in_cave}});
}
