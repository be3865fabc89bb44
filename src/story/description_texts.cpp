// The texts of the story's objects whose wording follows the state of the world:
// descriptions, initial appearances and printed names, the photo album and the
// status table's texts. Each reads the world and changes nothing in it.
#include "qv_names.h"
#include "io/print.h"
#include "language/adaptive_text.h"
#include "qv_routines.h"
#include "rules/response_text.h"
#include "runtime/dispatch.h"
#include "runtime/properties.h"
#include "story/story_objects.h"
#include "rules/rule_kit.h"
#include "story/story_adjectives.h"

using namespace qv_kit;
using namespace qv_story;

namespace {



bool is_in(qv_process* proc, int32_t x, int32_t y) { return container_of(proc, x) == y; }
bool is_on(qv_process* proc, int32_t x, int32_t y) { return supporter_of(proc, x) == y; }
bool player_holds(qv_process* proc, int32_t x) { return holder_of(proc, x) == player(proc); }
bool wears(qv_process* proc, int32_t person, int32_t x) { return wearer_of(proc, x) == person; }
bool beaver_a_ripple(qv_process* proc) {
    return is_in(proc, qv_obj::brackwater_beaver, qv_obj::lake) && !lake_empty(proc, qv_obj::lake);
}
bool developed(qv_process* proc) { return is_on(proc, qv_obj::red_cellophane, qv_obj::lightbulb); }

void bold_piece(qv_process* proc, const char* text) {
    bold(proc);
    say_text(proc, text);
    roman(proc);
}

// A clothesline photo: undeveloped until the red cellophane is on the lightbulb.
void news_photo(qv_process* proc, const char* opening, const char* story) {
    if (!developed(proc)) {
        say_text(proc, "It hasn't developed yet.");
        return;
    }
    say_text(proc, opening);
    line_break(proc);
    line_break(proc);
    say_text(proc, story);
}

}  // namespace

// The status table's left column: the location's name.
int32_t qv_ifn_status_table_location_name(qv_process* proc) {
    return qv_response_text(proc, "[location]", [](qv_process* p) {
        mark_paragraph_printed(p);
        print_bare_name(p, var(p, qv_var::location));
        mark_paragraph_printed(p);
    });
}

// The status table's right column: score and turns.
int32_t qv_ifn_status_table_score_and_turns(qv_process* proc) {
    return qv_response_text(proc, "[score]/[turn count]", [](qv_process* p) {
        qv_say_number(p, var(p, qv_var::score));
        say_text(p, "/");
        qv_say_number(p, var(p, qv_var::turn_count));
    });
}

// The outhouse.
int32_t qv_ifn_outhouse_description(qv_process* proc) {
    return qv_response_text(proc, "It's an outhouse.[if the outhouse is open] It smells of cleaning fluid.[end if]",
                            [](qv_process* p) {
                                say_text(p, "It's an outhouse.");
                                if (flag(p, qv_obj::outhouse, qv_prop::open)) say_text(p, " It smells of cleaning fluid.");
                            });
}

// The gondola.
int32_t qv_ifn_gondola_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "The gondola goes up to the mountain peak on a cable. You can see the toothed chain that pulls it. [if the "
        "gondola is mobile]It moves by itself when you enter it.[else]It seems to be missing a part.[end if]",
        [](qv_process* p) {
            say_text(p, "The gondola goes up to the mountain peak on a cable. You can see the toothed chain that pulls it. ");
            if (flag(p, qv_obj::gondola, qv_prop::mobile)) say_text(p, "It moves by itself when you enter it.");
            else say_text(p, "It seems to be missing a part.");
        });
}

// The welcome board.
int32_t qv_ifn_welcome_board_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "The board shows a map of the park. There are far too many trails to remember just by looking. [if the "
        "player holds the first map]You've made a copy of it, and it's in your inventory.[else]Maybe there's a way "
        "to make a copy.[end if]",
        [](qv_process* p) {
            say_text(p, "The board shows a map of the park. There are far too many trails to remember just by looking. ");
            if (player_holds(p, qv_obj::first_map)) say_text(p, "You've made a copy of it, and it's in your inventory.");
            else say_text(p, "Maybe there's a way to make a copy.");
        });
}

// The park ranger.
int32_t qv_ifn_park_ranger_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if the player holds the park ranger]He's not very observant, but he'd be even less so if you could get rid "
        "of him. Without hurting him, of course.[else]He's sleeping. Best not to wake him.[end if][line break][line "
        "break][if the park ranger is wearing the uniform]He doesn't seem to be using his uniform; it hangs sloppily "
        "unbuttoned.[else]He is in his undershirt.[end if]",
        [](qv_process* p) {
            if (player_holds(p, qv_obj::park_ranger))
                say_text(p, "He's not very observant, but he'd be even less so if you could get rid of him. Without "
                         "hurting him, of course.");
            else
                say_text(p, "He's sleeping. Best not to wake him.");
            line_break(p);
            line_break(p);
            if (wears(p, qv_obj::park_ranger, qv_obj::uniform))
                say_text(p, "He doesn't seem to be using his uniform; it hangs sloppily unbuttoned.");
            else
                say_text(p, "He is in his undershirt.");
        });
}

// The eagle.
int32_t qv_ifn_eagle_description(qv_process* proc) {
    return qv_response_text(proc,
                            "It's a very majestic bird, too high up to do anything but look at.[line break]",
                            [](qv_process* p) {
                                say_text(p, "It's a very majestic bird, too high up to do anything but look at.");
                                line_break(p);
                            });
}

// The crash test dummy.
int32_t qv_ifn_crash_test_dummy_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "The plane didn't survive the crash, but the dummy did.[paragraph break][if the dummy is wearing the "
        "falconry glove]It is wearing the falconry glove.[end if][if the dummy is wearing the aviator "
        "sunglasses]It is wearing a pair of aviator sunglasses.[end if]",
        [](qv_process* p) {
            say_text(p, "The plane didn't survive the crash, but the dummy did.");
            paragraph_break(p);
            if (wears(p, qv_obj::crash_test_dummy, qv_obj::falconry_glove)) say_text(p, "It is wearing the falconry glove.");
            if (wears(p, qv_obj::crash_test_dummy, qv_obj::aviator_sunglasses))
                say_text(p, "It is wearing a pair of aviator sunglasses.");
        });
}

// The flying squirrel.
int32_t qv_ifn_flying_squirrel_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's Big Red, a legendary hyperaggressive squirrel [if the flying squirrel is friendly]that is now your "
        "friend.[else]that will be hard to win over unless you feed it something.[end if][if the peanut butter "
        "sandwich is in the stomach] It leans curiously close to your breath.[end if]",
        [](qv_process* p) {
            say_text(p, "It's Big Red, a legendary hyperaggressive squirrel ");
            if (flag(p, qv_obj::flying_squirrel, qv_prop::friendly)) say_text(p, "that is now your friend.");
            else say_text(p, "that will be hard to win over unless you feed it something.");
            if (is_in(p, qv_obj::peanut_butter_sandwich, qv_obj::stomach)) say_text(p, " It leans curiously close to your breath.");
        });
}

// Woolgrim Senior.
int32_t qv_ifn_woolgrim_senior_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's your father. He retreated to this park years ago and seized control of it.[paragraph break]He plans "
        "to spread news of his secluded park through an underground network of cryptid creatures.[if Woolgrim "
        "Senior is unflagged] You need to photograph him and expose him to the world.[line break][end if]",
        [](qv_process* p) {
            say_text(p, "It's your father. He retreated to this park years ago and seized control of it.");
            paragraph_break(p);
            say_text(p, "He plans to spread news of his secluded park through an underground network of cryptid "
                     "creatures.");
            if (prop(p, qv_obj::woolgrim_senior, qv_prop::person_condition) == QV_UNFLAGGED) {
                say_text(p, " You need to photograph him and expose him to the world.");
                line_break(p);
            }
        });
}

// The Slurrowick.
int32_t qv_ifn_slurrowick_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's a cryptozoological creature that drinks the blood of goats, but only through plastic straws "
        "surgically attached to its mouth.[if the sheep is in the canyon] It is hungrily eyeing the sheep.[end if]",
        [](qv_process* p) {
            say_text(p, "It's a cryptozoological creature that drinks the blood of goats, but only through plastic straws "
                     "surgically attached to its mouth.");
            if (is_in(p, qv_obj::sheep, qv_obj::canyon)) say_text(p, " It is hungrily eyeing the sheep.");
        });
}

// The first map: the trails from the meadow.
int32_t qv_ifn_first_map_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[line break]From the center of the meadow, trails head off in all directions. Each trail takes more than "
        "one step in its direction. Here they are:\n [line break][bold type]North,[roman type] up the mountain. [line "
        "break][bold type]East,[roman type] to the lake. [line break][bold type]South,[roman type] back to the "
        "parking lot. [line break][bold type]West,[roman type] to the forest and the den. [line break] [line "
        "break][bold type]Up,[roman type] to the cabin. [line break][bold type]Down,[roman type] to the cave. [if "
        "the second map is on the first map] [line break][line break][bold type]Southeast,[roman type] through the "
        "desert. [line break][bold type]Northwest,[roman type] to the campground and marsh. [end if]",
        [](qv_process* p) {
            struct trail {
                const char* direction;
                const char* rest;
            };
            static const trail kFirst[] = {{"North,", " up the mountain. "},
                                           {"East,", " to the lake. "},
                                           {"South,", " back to the parking lot. "},
                                           {"West,", " to the forest and the den. "}};
            line_break(p);
            say_text(p, "From the center of the meadow, trails head off in all directions. Each trail takes more than one "
                     "step in its direction. Here they are:");
            new_line(p);
            say_text(p, " ");
            line_break(p);
            for (const trail& t : kFirst) {
                bold_piece(p, t.direction);
                say_text(p, t.rest);
                line_break(p);
            }
            say_text(p, " ");
            line_break(p);
            bold_piece(p, "Up,");
            say_text(p, " to the cabin. ");
            line_break(p);
            bold_piece(p, "Down,");
            say_text(p, " to the cave. ");
            if (!is_on(p, qv_obj::second_map, qv_obj::first_map)) return;
            say_text(p, " ");
            line_break(p);
            line_break(p);
            bold_piece(p, "Southeast,");
            say_text(p, " through the desert. ");
            line_break(p);
            bold_piece(p, "Northwest,");
            say_text(p, " to the campground and marsh. ");
        });
}

// The second map.
int32_t qv_ifn_second_map_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's a new map.[if the second map is on the first map] Two more directions show now; you must start from "
        "the meadow.[else] You need to figure out how it fits with the first one.[end if]",
        [](qv_process* p) {
            say_text(p, "It's a new map.");
            if (is_on(p, qv_obj::second_map, qv_obj::first_map))
                say_text(p, " Two more directions show now; you must start from the meadow.");
            else
                say_text(p, " You need to figure out how it fits with the first one.");
        });
}

// The cryptid album.
int32_t qv_ifn_cryptid_album_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's a photo album of your snapshots of cryptozoological creatures. You have photographed [number of "
        "score-photos in the photo box in words] cryptid(s). There are four to find in the park, not counting "
        "Woolgrim Senior himself.",
        [](qv_process* p) {
            say_text(p, "It's a photo album of your snapshots of cryptozoological creatures. You have photographed ");
            qv_say_number_in_words(p, qv_fn_count_cryptid_photographs_in_photo_box(p));
            say_text(p, " cryptid(s). There are four to find in the park, not counting Woolgrim Senior himself.");
        });
}

// The camera.
int32_t qv_ifn_camera_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's a camera of the type used to record the first Woolgrim films. It takes still photos only, not video."
        "[if the flash adjuster is counted] The automatic flash adjuster is permanently fixed to it.[end if]",
        [](qv_process* p) {
            say_text(p, "It's a camera of the type used to record the first Woolgrim films. It takes still photos only, "
                     "not video.");
            if (counted(p, qv_obj::flash_adjuster)) say_text(p, " The automatic flash adjuster is permanently fixed to it.");
        });
}

// The summit.
int32_t qv_ifn_summit_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "A snowy mountain peak: the summit of Woolgrim Quarrow.[if the upper gate is not locked and the lower gate "
        "is not locked] The workstation lies south of here.[end if]",
        [](qv_process* p) {
            say_text(p, "A snowy mountain peak: the summit of Woolgrim Quarrow.");
            if (!flag(p, qv_obj::upper_gate, qv_prop::locked) && !flag(p, qv_obj::lower_gate, qv_prop::locked))
                say_text(p, " The workstation lies south of here.");
        });
}

// The den.
int32_t qv_ifn_den_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "You're inside the den. [if the player holds the fireflies]The fireflies are lighting the area.[end if][if "
        "the Binnokite is in the cave]You see a monster.[end if]",
        [](qv_process* p) {
            say_text(p, "You're inside the den. ");
            if (player_holds(p, qv_obj::fireflies)) say_text(p, "The fireflies are lighting the area.");
            if (is_in(p, qv_obj::binnokite, qv_obj::cave)) say_text(p, "You see a monster.");
        });
}

// The lakeshore.
int32_t qv_ifn_lakeshore_description(qv_process* proc) {
    return qv_response_text(
        proc, "A rocky shoreline surrounds a lake that is currently [if the lake is empty]empty.[else]full.[end if]",
        [](qv_process* p) {
            say_text(p, "A rocky shoreline surrounds a lake that is currently ");
            say_text(p, lake_empty(p, qv_obj::lake) ? "empty." : "full.");
        });
}

// The lake.
int32_t qv_ifn_lake_description(qv_process* proc) {
    return qv_response_text(proc, "The lake is currently [if the lake is empty]empty[else]full.[end if]",
                            [](qv_process* p) {
                                say_text(p, "The lake is currently ");
                                say_text(p, lake_empty(p, qv_obj::lake) ? "empty" : "full.");
                            });
}

// The copier tray.
int32_t qv_ifn_copier_tray_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "This can be used to copy photos.[if the player does not hold the Senior photo] You don't need it right "
        "now.[end if]",
        [](qv_process* p) {
            say_text(p, "This can be used to copy photos.");
            if (!player_holds(p, qv_obj::senior_photo)) say_text(p, " You don't need it right now.");
        });
}

// The weather machine.
int32_t qv_ifn_weather_machine_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "This machine controls the weather. Some weathers hide you better than others, though that's guesswork on "
        "your part.[paragraph break]Type [bold type]set weather to (something)[roman type] to use the machine.",
        [](qv_process* p) {
            say_text(p, "This machine controls the weather. Some weathers hide you better than others, though that's "
                     "guesswork on your part.");
            paragraph_break(p);
            say_text(p, "Type ");
            bold_piece(p, "set weather to (something)");
            say_text(p, " to use the machine.");
        });
}

// The uniform.
int32_t qv_ifn_uniform_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's a standard brown park ranger uniform with a pocket.[if the player is wearing the uniform] It isn't "
        "made for your size, but it fits well enough for you to pass for a park ranger at a distance.[end if]",
        [](qv_process* p) {
            say_text(p, "It's a standard brown park ranger uniform with a pocket.");
            if (wears(p, player(p), qv_obj::uniform))
                say_text(p, " It isn't made for your size, but it fits well enough for you to pass for a park ranger at "
                         "a distance.");
        });
}

// The lower gate.
int32_t qv_ifn_lower_gate_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "The gate to the workstation leads north[if the lower gate is locked]. It is locked by a mechanism you "
        "can't reach from here; it can only be unlocked from the top of the mountain[end if].",
        [](qv_process* p) {
            say_text(p, "The gate to the workstation leads north");
            if (flag(p, qv_obj::lower_gate, qv_prop::locked))
                say_text(p, ". It is locked by a mechanism you can't reach from here; it can only be unlocked from the "
                         "top of the mountain");
            say_text(p, ".");
        });
}

// The river.
int32_t qv_ifn_river_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if the gnawed tree is in the river]The river trickles toward the muddy meadow.[else]The gnawed tree has "
        "fallen to the west, blocking the river and drying up the muddy meadow.[end if]",
        [](qv_process* p) {
            if (is_in(p, qv_obj::gnawed_tree, qv_obj::river)) say_text(p, "The river trickles toward the muddy meadow.");
            else say_text(p, "The gnawed tree has fallen to the west, blocking the river and drying up the muddy meadow.");
        });
}

// The front door, as it appears in a room.
int32_t qv_ifn_front_door_initial_appearance(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if the player is in the staircase]The front door of the cabin is a little further up the steps. A "
        "mailslot is set into it.[else]The front door leads down to the staircase.[end if]",
        [](qv_process* p) {
            if (is_in(p, player(p), qv_obj::staircase))
                say_text(p, "The front door of the cabin is a little further up the steps. A mailslot is set into it.");
            else
                say_text(p, "The front door leads down to the staircase.");
        });
}

// The grate's name, which depends on where the player stands.
int32_t qv_ifn_grate_printed_name(qv_process* proc) {
    return qv_response_text(proc, "grate that leads[if the player is in the meadow] into the [else] above [end if]ground",
                            [](qv_process* p) {
                                say_text(p, "grate that leads");
                                say_text(p, is_in(p, player(p), qv_obj::meadow) ? " into the " : " above ");
                                say_text(p, "ground");
                            });
}

// The breath.
int32_t qv_ifn_breath_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if the peanut butter sandwich is in the stomach]Your breath smells like peanut butter.[else]It's just your "
        "breath.[end if]",
        [](qv_process* p) {
            say_text(p, is_in(p, qv_obj::peanut_butter_sandwich, qv_obj::stomach) ? "Your breath smells like peanut butter."
                                                         : "It's just your breath.");
        });
}

// The pocket.
int32_t qv_ifn_pocket_description(qv_process* proc) {
    return qv_response_text(
        proc, "It's on the outside of the ranger uniform[if the pocket is closed] and it's snapped shut[end if].",
        [](qv_process* p) {
            say_text(p, "It's on the outside of the ranger uniform");
            if (!flag(p, qv_obj::pocket, qv_prop::open)) say_text(p, " and it's snapped shut");
            say_text(p, ".");
        });
}

// The gnawed tree.
int32_t qv_ifn_gnawed_tree_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if the gnawed tree is in the river]Its center has been chewed away; the upper and lower points meet in "
        "two triangular wedges.[else if the gnawed tree is in the meadow]It has fallen into what used to be the mud "
        "puddle, wiping away your tracks.[end if]",
        [](qv_process* p) {
            if (is_in(p, qv_obj::gnawed_tree, qv_obj::river))
                say_text(p, "Its center has been chewed away; the upper and lower points meet in two triangular wedges.");
            else if (is_in(p, qv_obj::gnawed_tree, qv_obj::meadow))
                say_text(p, "It has fallen into what used to be the mud puddle, wiping away your tracks.");
        });
}

// The beaver's name: a ripple while it swims in the full lake.
int32_t qv_ifn_brackwater_beaver_printed_name(qv_process* proc) {
    return qv_response_text(
        proc, "[if the beaver is in the lake and the lake is not empty]ripple[else]Brackwater Beaver[end if]",
        [](qv_process* p) { say_text(p, beaver_a_ripple(p) ? "ripple" : "Brackwater Beaver"); });
}

// The beaver.
int32_t qv_ifn_brackwater_beaver_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if the beaver is in the lake and the lake is not empty]It's a ripple coming from a creature beneath the "
        "water[else]It's the Brackwater Beaver[end if].",
        [](qv_process* p) {
            say_text(p, beaver_a_ripple(p) ? "It's a ripple coming from a creature beneath the water"
                                      : "It's the Brackwater Beaver");
            say_text(p, ".");
        });
}

// The cliff.
int32_t qv_ifn_cliff_description(qv_process* proc) {
    return qv_response_text(proc, "It's a steep drop. There's nothing to do but look over it.[line break]",
                            [](qv_process* p) {
                                say_text(p, "It's a steep drop. There's nothing to do but look over it.");
                                line_break(p);
                            });
}

// The petroglyph.
int32_t qv_ifn_petroglyph_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's a rough map carved into a giant rock. It shows more trails.[if the player holds the second map] You "
        "have a photograph of it.[else] You can't tell the proper scale of the map just by looking at it.[end if]",
        [](qv_process* p) {
            say_text(p, "It's a rough map carved into a giant rock. It shows more trails.");
            if (player_holds(p, qv_obj::second_map)) say_text(p, " You have a photograph of it.");
            else say_text(p, " You can't tell the proper scale of the map just by looking at it.");
        });
}

// The spiked boots.
int32_t qv_ifn_spiked_boots_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "These will help you climb the mountain.[if the oil canister is uncounted] They are very noisy, though, and "
        "creak whenever you move[end if].",
        [](qv_process* p) {
            say_text(p, "These will help you climb the mountain.");
            if (!counted(p, qv_obj::oil_canister)) say_text(p, " They are very noisy, though, and creak whenever you move");
            say_text(p, ".");
        });
}

// The trash can.
int32_t qv_ifn_trash_can_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if the trash can is closed]It's built to keep out wild animals. The handle is far too small for bear "
        "claws, and so for Woolgrim hands as well.[end if][if the trash can is open]The trash can is open now.[end "
        "if]",
        [](qv_process* p) {
            if (!flag(p, qv_obj::trash_can, qv_prop::open))
                say_text(p, "It's built to keep out wild animals. The handle is far too small for bear claws, and so for "
                         "Woolgrim hands as well.");
            if (flag(p, qv_obj::trash_can, qv_prop::open)) say_text(p, "The trash can is open now.");
        });
}

// The red cellophane.
int32_t qv_ifn_red_cellophane_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's a thin sheet of red translucent plastic.[if the player holds the red cellophane] You found it beside a "
        "broken lightbulb.[end if]",
        [](qv_process* p) {
            say_text(p, "It's a thin sheet of red translucent plastic.");
            if (player_holds(p, qv_obj::red_cellophane)) say_text(p, " You found it beside a broken lightbulb.");
        });
}

// The feet.
int32_t qv_ifn_feet_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "They are your feet.[if the feet are muddy] They're muddy.[end if][if the player is wearing the slippers] "
        "You're wearing the slippers.[end if][if the player is wearing the spiked boots] You're wearing the spiked "
        "boots.[end if]",
        [](qv_process* p) {
            say_text(p, "They are your feet.");
            if (flag(p, qv_obj::feet, qv_prop::muddy)) say_text(p, " They're muddy.");
            if (wears(p, player(p), qv_obj::slippers)) say_text(p, " You're wearing the slippers.");
            if (wears(p, player(p), qv_obj::spiked_boots)) say_text(p, " You're wearing the spiked boots.");
        });
}

// The mailslot.
int32_t qv_ifn_mailslot_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's part of the door.[if Woolgrim Senior is in the cabin] Woolgrim Senior is inside with his back turned, "
        "but he isn't close enough to interact with.[end if]",
        [](qv_process* p) {
            say_text(p, "It's part of the door.");
            if (is_in(p, qv_obj::woolgrim_senior, qv_obj::cabin))
                say_text(p, " Woolgrim Senior is inside with his back turned, but he isn't close enough to interact "
                         "with.");
        });
}

// Woolgrim Senior's back.
int32_t qv_ifn_back_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if Woolgrim Senior is in the cabin]He's getting old and losing hair. There's a patch of bare skin around "
        "his neck.[else]You can't see anything.[end if]",
        [](qv_process* p) {
            if (is_in(p, qv_obj::woolgrim_senior, qv_obj::cabin))
                say_text(p, "He's getting old and losing hair. There's a patch of bare skin around his neck.");
            else
                say_text(p, "You can't see anything.");
        });
}

// The broadcast button.
int32_t qv_ifn_broadcast_button_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "If you [bold type]push[roman type] it, you'll broadcast your photo and become the very thing you hate. If "
        "you [bold type]destroy[roman type] it, Woolgrim Senior will get away with what he has done and keep "
        "running the park.",
        [](qv_process* p) {
            say_text(p, "If you ");
            bold_piece(p, "push");
            say_text(p, " it, you'll broadcast your photo and become the very thing you hate. If you ");
            bold_piece(p, "destroy");
            say_text(p, " it, Woolgrim Senior will get away with what he has done and keep running the park.");
        });
}

// Tobrin Quillane.
int32_t qv_ifn_tobrin_quillane_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if Tobrin is blinded]He's whining on the ground, hiding in a corner.[else][bold type]'I AM THE MOST "
        "VALUABLE CRYPTID,'[roman type] Tobrin screams.[line break][end if]",
        [](qv_process* p) {
            if (flag(p, qv_obj::tobrin_quillane, qv_prop::blinded)) {
                say_text(p, "He's whining on the ground, hiding in a corner.");
                return;
            }
            bold_piece(p, "\"I AM THE MOST VALUABLE CRYPTID,\"");
            say_text(p, " Tobrin screams.");
            line_break(p);
        });
}

// The tunnel, as it appears in the cave.
int32_t qv_ifn_tunnel_initial_appearance(qv_process* proc) {
    return qv_response_text(
        proc,
        "A stepped tunnel leads down to the darkroom. [if the floodwater is in the cave]It has been flooded.[end if]",
        [](qv_process* p) {
            say_text(p, "A stepped tunnel leads down to the darkroom. ");
            if (is_in(p, qv_obj::floodwater, qv_obj::cave)) say_text(p, "It has been flooded.");
        });
}

// The lightbulb.
int32_t qv_ifn_lightbulb_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "It's on the ceiling, and there's no way to turn it off. It shines bright [if the red cellophane is on the "
        "lightbulb]red.[else]yellow[end if]",
        [](qv_process* p) {
            say_text(p, "It's on the ceiling, and there's no way to turn it off. It shines bright ");
            say_text(p, developed(p) ? "red." : "yellow");
        });
}

// The highway photo.
int32_t qv_ifn_highway_photo_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if the red cellophane is not on the lightbulb]It hasn't developed yet.[else]Hanging on the line is a "
        "photograph of something you saw in the news.[line break][line break]A man tried to fake a Woolgrim "
        "sighting by running onto a busy highway in a ghillie suit. He was run over in the attempt.[end if]",
        [](qv_process* p) {
            news_photo(p, "Hanging on the line is a photograph of something you saw in the news.",
                       "A man tried to fake a Woolgrim sighting by running onto a busy highway in a ghillie suit. He "
                       "was run over in the attempt.");
        });
}

// The shaman photo.
int32_t qv_ifn_shaman_photo_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if the red cellophane is not on the lightbulb]It hasn't developed yet.[else]A photograph for a news story "
        "is pegged to the wire.[line break][line break]Years ago a shaman who wandered the forests in an animal hide "
        "was mistaken for a Woolgrim. He holds a blowgun made from a straw-like reed.[end if]",
        [](qv_process* p) {
            news_photo(p, "A photograph for a news story is pegged to the wire.",
                       "Years ago a shaman who wandered the forests in an animal hide was mistaken for a Woolgrim. He "
                       "holds a blowgun made from a straw-like reed.");
        });
}

// The hunting photo.
int32_t qv_ifn_hunting_photo_description(qv_process* proc) {
    return qv_response_text(
        proc,
        "[if the red cellophane is not on the lightbulb]It hasn't developed yet.[else]It's a photo from another news "
        "story. [line break][line break]In 2012 a hunter shot at a stranger, believing he had sighted a Woolgrim. "
        "'I just shoot at anything that looks like one,' he said. His target hid behind a pickup truck until the "
        "shots stopped.[end if]",
        [](qv_process* p) {
            news_photo(p, "It's a photo from another news story. ",
                       "In 2012 a hunter shot at a stranger, believing he had sighted a Woolgrim. \"I just shoot at "
                       "anything that looks like one,\" he said. His target hid behind a pickup truck until the shots "
                       "stopped.");
        });
}

// The park ranger's undershirt.
int32_t qv_ifn_undershirt_description(qv_process* proc) {
    return qv_response_text(proc, "Best to leave him wearing that.[line break]", [](qv_process* p) {
        say_text(p, "Best to leave him wearing that.");
        line_break(p);
    });
}
