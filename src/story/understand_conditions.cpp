// The story's noun filters, understand-conditions and topic grammars.
#include "language/adaptive_text.h"
#include "parser/parser_support.h"
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"
#include "qv_names.h"

using namespace qv_kit;
using namespace qv_parse;
using qv_story::player_directly_in;

namespace {

// The general-routine token that Consult_Grammar10 hands to ParseToken.
constexpr int32_t kClimateToken = qv_id_parse_climate;

// Compares the player's location_of with the room; conditions that need the player directly in a
// room use player_directly_in instead.
bool player_in(qv_process* proc, int32_t room) { return location_of(proc, player(proc)) == room; }

// An understand-condition's result: 0 when it holds, -1 when it does not.
int32_t condition_answer(bool condition) { return condition ? 0 : -1; }

// Rejects ids below 2 or at or above QV_OBJECT_SLOTS before asking is_a, so is_a is only called on
// ids in that range; a noun of 0 fails here.
bool noun_of_class(qv_process* proc, int32_t c) {
    const int32_t noun = var(proc, qv_var::noun);
    return noun >= 2 && noun < QV_OBJECT_SLOTS && is_a(proc, noun, c);
}

// The class check runs first, so holder_of is never asked about an out-of-range noun.
bool noun_held_by_player(qv_process* proc) {
    return noun_of_class(proc, qv_class::thing) && holder_of(proc, noun(proc)) == player(proc);
}

// A topic of fixed words, read from word `from`.
int32_t fixed_topic(qv_process* proc, int32_t from, int32_t length, std::initializer_list<const char*> words) {
    // Words are read in order from from, each compared with the dictionary word of its key; a word
    // read as 0 always fails. A length of 0 accepts the words with anything after them; otherwise
    // the cursor must have moved exactly length words. Example: get up at word 3 with length 2
    // leaves the cursor at 5, and 5 - 3 = 2 gives 0; with length 3 it gives -1.
    set_var(proc, qv_var::word_cursor, from);
    bool matched = true;
    for (const char* key : words) {
        const int32_t w = qv_fn_NextWordStopped(proc);
        if (w != dictionary_lookup(proc, key) || w == 0) {
            matched = false;
            break;
        }
    }
    if (matched && (length == 0 || var(proc, qv_var::word_cursor) - from == length)) return 0;
    // On any failure the cursor goes back to from, so the caller sees no words consumed.
    set_var(proc, qv_var::word_cursor, from);
    return -1;
}

}  // namespace

// Noun filters return 1 to accept and 0 to reject; these three accept only a direction.
int32_t qv_ifn_Noun_Filter1(qv_process* proc) { return noun_of_class(proc, qv_class::direction) ? 1 : 0; }
int32_t qv_ifn_Noun_Filter2(qv_process* proc) { return noun_of_class(proc, qv_class::direction) ? 1 : 0; }
int32_t qv_ifn_Noun_Filter3(qv_process* proc) { return noun_of_class(proc, qv_class::direction) ? 1 : 0; }
// The && short-circuits, so the switched_on flag is read only once the noun is known to be a thing
// in range.
int32_t qv_ifn_Noun_Filter4(qv_process* proc) {
    return noun_of_class(proc, qv_class::thing) && flag(proc, noun(proc), qv_prop::switched_on) ? 1 : 0;
}
int32_t qv_ifn_Noun_Filter5(qv_process* proc) { return noun_held_by_player(proc) ? 1 : 0; }
int32_t qv_ifn_Noun_Filter6(qv_process* proc) { return noun_held_by_player(proc) ? 1 : 0; }

// These four names all hold only while the player is not yourself, answered as 0 or -1 through
// condition_answer.
int32_t qv_ifn_your_former_self_if_not_yourself(qv_process* proc) {
    return condition_answer(player(proc) != qv_obj::yourself);
}
int32_t qv_ifn_my_former_self_if_not_yourself(qv_process* proc) {
    return condition_answer(player(proc) != qv_obj::yourself);
}
int32_t qv_ifn_former_self_if_not_yourself(qv_process* proc) {
    return condition_answer(player(proc) != qv_obj::yourself);
}
int32_t qv_ifn_former_if_not_yourself(qv_process* proc) { return condition_answer(player(proc) != qv_obj::yourself); }
// The car and plane door names hold only in the desert, the outhouse door ones only in the forest,
// the tent zipper ones only in the campground.
int32_t qv_ifn_car_door_if_in_desert(qv_process* proc) { return condition_answer(player_in(proc, qv_obj::desert)); }
int32_t qv_ifn_door_of_car_if_in_desert(qv_process* proc) { return condition_answer(player_in(proc, qv_obj::desert)); }
int32_t qv_ifn_outhouse_door_if_in_forest(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::forest));
}
int32_t qv_ifn_door_of_outhouse_if_in_forest(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::forest));
}
int32_t qv_ifn_plane_door_if_in_desert(qv_process* proc) { return condition_answer(player_in(proc, qv_obj::desert)); }
int32_t qv_ifn_door_of_plane_if_in_desert(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::desert));
}
int32_t qv_ifn_tent_zipper_if_in_campground(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::campground));
}
int32_t qv_ifn_zipper_of_tent_if_in_campground(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::campground));
}
// Tests qv_parent of the first map, its direct parent, whereas the snow conditions use holder_of.
int32_t qv_ifn_board_map_if_first_map_not_owned(qv_process* proc) {
    return condition_answer(qv_parent(proc, qv_obj::first_map) != player(proc));
}
// Compares with the knothole's location at the moment of asking, so the name follows the knothole
// if it moves.
int32_t qv_ifn_hole_if_by_knothole(qv_process* proc) {
    return condition_answer(player_in(proc, location_of(proc, qv_obj::knothole)));
}
int32_t qv_ifn_lake_water_if_at_lakeshore(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::lakeshore));
}
int32_t qv_ifn_machinery_if_at_workstation(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::workstation));
}
int32_t qv_ifn_machine_if_at_workstation(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::workstation));
}
int32_t qv_ifn_floodwater_if_in_cave(qv_process* proc) { return condition_answer(player_in(proc, qv_obj::cave)); }
int32_t qv_ifn_river_water_if_in_river(qv_process* proc) { return condition_answer(player_in(proc, qv_obj::river)); }
// Holds only when the player is in the river and the gnawed tree's container is the meadow.
int32_t qv_ifn_gnawed_tree_if_seen_from_river(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::river) &&
                            container_of(proc, qv_obj::gnawed_tree) == qv_obj::meadow);
}
int32_t qv_ifn_wood_if_by_gnawed_tree(qv_process* proc) {
    return condition_answer(player_directly_in(proc, location_of(proc, qv_obj::gnawed_tree)));
}
// Holds when the lake's empty flag is off and the beaver's container is the lake.
int32_t qv_ifn_ripple_if_beaver_in_full_lake(qv_process* proc) {
    return condition_answer(!flag(proc, qv_obj::lake, qv_prop::empty) &&
                            container_of(proc, qv_obj::brackwater_beaver) == qv_obj::lake);
}
int32_t qv_ifn_zipper_of_unicorn_if_on_summit(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::summit));
}
// This and the not-held condition below make the same holder_of comparison with opposite answers,
// so exactly one of them holds at any moment.
int32_t qv_ifn_snow_if_snowball_held(qv_process* proc) {
    return condition_answer(holder_of(proc, qv_obj::snowball) == player(proc));
}
int32_t qv_ifn_snowball_if_snowball_not_owned(qv_process* proc) {
    return condition_answer(qv_parent(proc, qv_obj::snowball) != player(proc));
}
int32_t qv_ifn_snow_if_snowball_not_held(qv_process* proc) {
    return condition_answer(holder_of(proc, qv_obj::snowball) != player(proc));
}
int32_t qv_ifn_lid_if_in_forest(qv_process* proc) { return condition_answer(player_in(proc, qv_obj::forest)); }
int32_t qv_ifn_handle_if_in_forest(qv_process* proc) { return condition_answer(player_in(proc, qv_obj::forest)); }
int32_t qv_ifn_cabin_if_directly_in_meadow(qv_process* proc) {
    return condition_answer(player_directly_in(proc, qv_obj::meadow));
}
// Reads the mud puddle's counted flag.
int32_t qv_ifn_footprint_if_puddle_counted(qv_process* proc) {
    return condition_answer(flag(proc, qv_obj::mud_puddle, qv_prop::counted));
}
// Three names for the pie share one test: the player directly in the pie's current location.
int32_t qv_ifn_chocolate_mud_pie_if_by_pie(qv_process* proc) {
    return condition_answer(player_directly_in(proc, location_of(proc, qv_obj::freshly_baked_pie)));
}
int32_t qv_ifn_chocolate_pie_if_by_pie(qv_process* proc) {
    return condition_answer(player_directly_in(proc, location_of(proc, qv_obj::freshly_baked_pie)));
}
int32_t qv_ifn_mud_pie_if_by_pie(qv_process* proc) {
    return condition_answer(player_directly_in(proc, location_of(proc, qv_obj::freshly_baked_pie)));
}
// Three names for Woolgrim Senior, each needing the player on the staircase and Senior's container
// to be the cabin.
int32_t qv_ifn_woolgrim_senior_if_seen_from_stairs(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::staircase) &&
                            container_of(proc, qv_obj::woolgrim_senior) == qv_obj::cabin);
}
int32_t qv_ifn_woolgrim_if_seen_from_stairs(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::staircase) &&
                            container_of(proc, qv_obj::woolgrim_senior) == qv_obj::cabin);
}
int32_t qv_ifn_senior_if_seen_from_stairs(qv_process* proc) {
    return condition_answer(player_in(proc, qv_obj::staircase) &&
                            container_of(proc, qv_obj::woolgrim_senior) == qv_obj::cabin);
}
int32_t qv_ifn_pump_machinery_if_in_cave(qv_process* proc) { return condition_answer(player_in(proc, qv_obj::cave)); }
int32_t qv_ifn_pump_machine_if_in_cave(qv_process* proc) { return condition_answer(player_in(proc, qv_obj::cave)); }

// Topic grammars. The dictionary words are found by their keys.
int32_t qv_ifn_Consult_Grammar1(qv_process* proc, int32_t from, int32_t length) {
    // Grammars 1 to 8 match one fixed word and grammar 9 matches get followed by up; each returns
    // 0 on a match and -1 otherwise.
    return fixed_topic(proc, from, length, {"restart"});
}
int32_t qv_ifn_Consult_Grammar2(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"restore"});
}
int32_t qv_ifn_Consult_Grammar3(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"amusing"});
}
int32_t qv_ifn_Consult_Grammar4(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"quit"});
}
int32_t qv_ifn_Consult_Grammar5(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"undo"});
}
int32_t qv_ifn_Consult_Grammar6(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"stand"});
}
int32_t qv_ifn_Consult_Grammar7(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"sit"});
}
int32_t qv_ifn_Consult_Grammar8(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"lie"});
}
int32_t qv_ifn_Consult_Grammar9(qv_process* proc, int32_t from, int32_t length) {
    return fixed_topic(proc, from, length, {"get", "up"});
}
int32_t qv_ifn_Consult_Grammar10(qv_process* proc, int32_t from, int32_t length) {
    // Unlike fixed_topic this grammar returns 1 on a match. The from <= word_count test keeps
    // ParseToken from starting past the last word, and the length check works as in fixed_topic.
    set_var(proc, qv_var::word_cursor, from);
    if (from <= var(proc, qv_var::word_count) && qv_fn_ParseToken(proc, kTypeGeneralRoutine, kClimateToken) == 1 &&
        (length == 0 || var(proc, qv_var::word_cursor) - from == length))
        return 1;
    // Restores the cursor on failure, as fixed_topic does.
    set_var(proc, qv_var::word_cursor, from);
    return -1;
}
