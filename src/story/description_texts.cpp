// The texts of the story's objects whose wording follows the state of the world:
// descriptions, initial appearances and printed names, the photo album and the
// status table's texts. Each reads the world and changes nothing in it. Most are
// read from their one source (story/story_text_words.h); the few the reader cannot
// read are written by hand, each held to its source by the story's text tests.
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
#include "story/story_text_words.h"

using namespace qv_kit;
using namespace qv_story;

namespace {

// True when qv_fn_SupporterOf gives y as the supporter of x. The first map's text uses it to ask
// whether the second map lies on the first map, which is the same state the second map's
// description tests.
bool is_on(qv_process* proc, int32_t x, int32_t y) { return qv_fn_SupporterOf(proc, x) == y; }

// Prints one piece in bold type and switches straight back to roman. Only the direction label
// comes out bold, and the say_text after it prints plain, as each [bold type]...[roman type] pair
// in the source does. Without the roman call, every later piece of the map would stay bold.
void bold_piece(qv_process* proc, const char* text) {
    bold(proc);
    say_text(proc, text);
    roman(proc);
}

}  // namespace

// The status table's left column: the location's name.
QV_STORY_TEXT(status_table_location_name, "[location]")

// The status table's right column: score and turns.
QV_STORY_TEXT(status_table_score_and_turns, "[score]/[turn count]")

// The outhouse.
QV_STORY_TEXT(outhouse_description, "It's an outhouse.[if the outhouse is open] It smells of cleaning fluid.[end if]")

// The gondola.
QV_STORY_TEXT(gondola_description,
              "The gondola goes up to the mountain peak on a cable. You can see the toothed chain that pulls it. "
              "[if the gondola is mobile]It moves by itself when you enter it.[else]It seems to be missing a part."
              "[end if]")

// The welcome board.
QV_STORY_TEXT(welcome_board_description,
              "The board shows a map of the park. There are far too many trails to remember just by looking. "
              "[if the player holds the first map]You've made a copy of it, and it's in your inventory.[else]Maybe "
              "there's a way to make a copy.[end if]")

// The park ranger.
QV_STORY_TEXT(park_ranger_description,
              "[if the player holds the park ranger]He's not very observant, but he'd be even less so if you could "
              "get rid of him. Without hurting him, of course.[else]He's sleeping. Best not to wake him.[end if]"
              "[line break][line break][if the park ranger is wearing the uniform]He doesn't seem to be using his "
              "uniform; it hangs sloppily unbuttoned.[else]He is in his undershirt.[end if]")

// The eagle.
QV_STORY_TEXT(eagle_description, "It's a very majestic bird, too high up to do anything but look at.[line break]")

// The crash test dummy.
QV_STORY_TEXT(crash_test_dummy_description,
              "The plane didn't survive the crash, but the dummy did.[paragraph break]"
              "[if the dummy is wearing the falconry glove]It is wearing the falconry glove.[end if]"
              "[if the dummy is wearing the aviator sunglasses]It is wearing a pair of aviator sunglasses.[end if]")

// The flying squirrel.
QV_STORY_TEXT(flying_squirrel_description,
              "It's Big Red, a legendary hyperaggressive squirrel [if the flying squirrel is friendly]that is now "
              "your friend.[else]that will be hard to win over unless you feed it something.[end if]"
              "[if the peanut butter sandwich is in the stomach] It leans curiously close to your breath.[end if]")

// Woolgrim Senior.
QV_STORY_TEXT(woolgrim_senior_description,
              "It's your father. He retreated to this park years ago and seized control of it.[paragraph break]He "
              "plans to spread news of his secluded park through an underground network of cryptid creatures."
              "[if Woolgrim Senior is unflagged] You need to photograph him and expose him to the world.[line break]"
              "[end if]")

// The Slurrowick.
QV_STORY_TEXT(slurrowick_description,
              "It's a cryptozoological creature that drinks the blood of goats, but only through plastic straws "
              "surgically attached to its mouth.[if the sheep is in the canyon] It is hungrily eyeing the sheep."
              "[end if]")

// The first map: the trails from the meadow. By hand: the line break of its source
// prints as a new line, where the reader reads one as a space.
int32_t qv_ifn_first_map_description(qv_process* proc) {
    // qv_response_text gets two things: the source wording, and a lambda with the code that prints
    // it. The lambda walks the source from left to right, one call per piece. Each [line break]
    // becomes line_break, each bold stretch becomes bold_piece, and each plain stretch becomes
    // say_text with its spaces kept. The [if] becomes the early return further down. A change to
    // the wording must be made in both places, step for step, or the two will print different
    // text.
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
            // One trail line as the source spells it: the bold label with its comma, then the
            // plain rest with its trailing space.
            struct trail {
                const char* direction;
                const char* rest;
            };
            // Only the four compass trails share the exact shape of label, rest and line break, in
            // an unbroken run. Up is kept out because a " [line break]" comes between West and Up.
            // Down is kept out because no line break follows it. Neither of them fits the loop.
            static const trail kFirst[] = {{"North,", " up the mountain. "},
                                           {"East,", " to the lake. "},
                                           {"South,", " back to the parking lot. "},
                                           {"West,", " to the forest and the den. "}};
            // The source's opening [line break], printed before the heading sentence.
            line_break(p);
            // The heading sentence is split across two literals only to keep the lines short; it
            // prints as one piece.
            say_text(p,
                     "From the center of the meadow, trails head off in all directions. Each trail takes more than one "
                     "step in its direction. Here they are:");
            // The source has a literal newline after "Here they are:". new_line prints it as a new
            // line, where the reader would have turned it into a space. That difference is why
            // this text is written by hand.
            new_line(p);
            // The " [line break]" that follows the newline in the source: a lone space, then a
            // line break.
            say_text(p, " ");
            line_break(p);
            // Prints North, East, South and West in table order, each with its own line break,
            // West's included. For East the loop prints "East," in bold, then " to the lake. ",
            // then a line break. That is exactly "[bold type]East,[roman type] to the lake. [line
            // break]" in the source.
            for (const trail& t : kFirst) {
                bold_piece(p, t.direction);
                say_text(p, t.rest);
                line_break(p);
            }
            // The source's " [line break]" between West and Up. Together with West's own break
            // just before it, this gives a second break with a single space between the two.
            say_text(p, " ");
            line_break(p);
            // Up follows the usual pattern of label, rest and break; only its place after the
            // spacer keeps it out of kFirst.
            bold_piece(p, "Up,");
            say_text(p, " to the cabin. ");
            line_break(p);
            // Down ends without a line break. In the source the [if] follows straight after "to
            // the cave. ", so when the second map is not on the first map, the text ends here with
            // that trailing space.
            bold_piece(p, "Down,");
            say_text(p, " to the cave. ");
            // The source's [if the second map is on the first map]. Returning here ends the text,
            // just as nothing follows the [end if] in the source. For example, with the second map
            // in the player's hands its supporter is not the first map, so the text stops after
            // Down. With the second map on the first map, six more pieces follow.
            if (!is_on(p, qv_obj::second_map, qv_obj::first_map)) return;
            // " [line break][line break]": a space and two breaks set the two trails that the
            // second map adds apart from Down.
            say_text(p, " ");
            line_break(p);
            line_break(p);
            bold_piece(p, "Southeast,");
            say_text(p, " through the desert. ");
            // Southeast gets its line break. Northwest, the last piece, does not, because in the
            // source its rest runs straight into [end if].
            line_break(p);
            bold_piece(p, "Northwest,");
            say_text(p, " to the campground and marsh. ");
        });
}

// The second map.
QV_STORY_TEXT(second_map_description,
              "It's a new map.[if the second map is on the first map] Two more directions show now; you must start "
              "from the meadow.[else] You need to figure out how it fits with the first one.[end if]")

// The cryptid album.
QV_STORY_TEXT(cryptid_album_description,
              "It's a photo album of your snapshots of cryptozoological creatures. You have photographed "
              "[number of score-photos in the photo box in words] cryptid(s). There are four to find in the park, "
              "not counting Woolgrim Senior himself.")

// The camera.
QV_STORY_TEXT(camera_description,
              "It's a camera of the type used to record the first Woolgrim films. It takes still photos only, not "
              "video.[if the flash adjuster is counted] The automatic flash adjuster is permanently fixed to it."
              "[end if]")

// The summit.
QV_STORY_TEXT(summit_description,
              "A snowy mountain peak: the summit of Woolgrim Quarrow."
              "[if the upper gate is not locked and the lower gate is not locked] The workstation lies south of here."
              "[end if]")

// The den.
QV_STORY_TEXT(den_description,
              "You're inside the den. [if the player holds the fireflies]The fireflies are lighting the area.[end if]"
              "[if the Binnokite is in the cave]You see a monster.[end if]")

// The lakeshore.
QV_STORY_TEXT(lakeshore_description,
              "A rocky shoreline surrounds a lake that is currently [if the lake is empty]empty.[else]full.[end if]")

// The lake.
QV_STORY_TEXT(lake_description, "The lake is currently [if the lake is empty]empty[else]full.[end if]")

// The copier tray.
QV_STORY_TEXT(copier_tray_description,
              "This can be used to copy photos.[if the player does not hold the Senior photo] You don't need it "
              "right now.[end if]")

// The weather machine.
QV_STORY_TEXT(weather_machine_description,
              "This machine controls the weather. Some weathers hide you better than others, though that's guesswork "
              "on your part.[paragraph break]Type [bold type]set weather to (something)[roman type] to use the "
              "machine.")

// The uniform.
QV_STORY_TEXT(uniform_description,
              "It's a standard brown park ranger uniform with a pocket.[if the player is wearing the uniform] It "
              "isn't made for your size, but it fits well enough for you to pass for a park ranger at a distance."
              "[end if]")

// The lower gate.
QV_STORY_TEXT(lower_gate_description,
              "The gate to the workstation leads north[if the lower gate is locked]. It is locked by a mechanism you "
              "can't reach from here; it can only be unlocked from the top of the mountain[end if].")

// The river.
QV_STORY_TEXT(river_description,
              "[if the gnawed tree is in the river]The river trickles toward the muddy meadow.[else]The gnawed tree "
              "has fallen to the west, blocking the river and drying up the muddy meadow.[end if]")

// The front door, as it appears in a room.
QV_STORY_TEXT(front_door_initial_appearance,
              "[if the player is in the staircase]The front door of the cabin is a little further up the steps. A "
              "mailslot is set into it.[else]The front door leads down to the staircase.[end if]")

// The grate's name, which depends on where the player stands.
QV_STORY_TEXT(grate_printed_name,
              "grate that leads[if the player is in the meadow] into the [else] above [end if]ground")

// The breath.
QV_STORY_TEXT(breath_description,
              "[if the peanut butter sandwich is in the stomach]Your breath smells like peanut butter.[else]It's "
              "just your breath.[end if]")

// The pocket.
QV_STORY_TEXT(pocket_description,
              "It's on the outside of the ranger uniform[if the pocket is closed] and it's snapped shut[end if].")

// The gnawed tree.
QV_STORY_TEXT(gnawed_tree_description,
              "[if the gnawed tree is in the river]Its center has been chewed away; the upper and lower points meet "
              "in two triangular wedges.[else if the gnawed tree is in the meadow]It has fallen into what used to be "
              "the mud puddle, wiping away your tracks.[end if]")

// The beaver's name: a ripple while it swims in the full lake.
QV_STORY_TEXT(brackwater_beaver_printed_name,
              "[if the beaver is in the lake and the lake is not empty]ripple[else]Brackwater Beaver[end if]")

// The beaver.
QV_STORY_TEXT(brackwater_beaver_description,
              "[if the beaver is in the lake and the lake is not empty]It's a ripple coming from a creature beneath "
              "the water[else]It's the Brackwater Beaver[end if].")

// The cliff.
QV_STORY_TEXT(cliff_description, "It's a steep drop. There's nothing to do but look over it.[line break]")

// The petroglyph.
QV_STORY_TEXT(petroglyph_description,
              "It's a rough map carved into a giant rock. It shows more trails.[if the player holds the second map] "
              "You have a photograph of it.[else] You can't tell the proper scale of the map just by looking at it."
              "[end if]")

// The spiked boots.
QV_STORY_TEXT(spiked_boots_description,
              "These will help you climb the mountain.[if the oil canister is uncounted] They are very noisy, "
              "though, and creak whenever you move.[end if]")

// The trash can.
QV_STORY_TEXT(trash_can_description,
              "[if the trash can is closed]It's built to keep out wild animals. The handle is far too small for bear "
              "claws, and so for Woolgrim hands as well.[end if][if the trash can is open]The trash can is open now."
              "[end if]")

// The red cellophane.
QV_STORY_TEXT(red_cellophane_description,
              "It's a thin sheet of red translucent plastic.[if the player holds the red cellophane] You found it "
              "beside a broken lightbulb.[end if]")

// The feet.
QV_STORY_TEXT(feet_description,
              "They are your feet.[if the feet are muddy] They're muddy.[end if]"
              "[if the player is wearing the slippers] You're wearing the slippers.[end if]"
              "[if the player is wearing the spiked boots] You're wearing the spiked boots.[end if]")

// The mailslot.
QV_STORY_TEXT(mailslot_description,
              "It's part of the door.[if Woolgrim Senior is in the cabin] Woolgrim Senior is inside with his back "
              "turned, but he isn't close enough to interact with.[end if]")

// Woolgrim Senior's back.
QV_STORY_TEXT(back_description,
              "[if Woolgrim Senior is in the cabin]He's getting old and losing hair. There's a patch of bare skin "
              "around his neck.[else]You can't see anything.[end if]")

// The broadcast button.
QV_STORY_TEXT(broadcast_button_description,
              "If you [bold type]push[roman type] it, you'll broadcast your photo and become the very thing you "
              "hate. If you [bold type]destroy[roman type] it, Woolgrim Senior will get away with what he has done "
              "and keep running the park.")

// Tobrin Quillane.
QV_STORY_TEXT(tobrin_quillane_description,
              "[if Tobrin is blinded]He's whining on the ground, hiding in a corner.[else][bold type]'I AM THE MOST "
              "VALUABLE CRYPTID,'[roman type] Tobrin screams.[line break][end if]")

// The tunnel, as it appears in the cave.
QV_STORY_TEXT(tunnel_initial_appearance,
              "A stepped tunnel leads down to the darkroom. [if the floodwater is in the cave]It has been flooded."
              "[end if]")

// The lightbulb.
QV_STORY_TEXT(lightbulb_description,
              "It's on the ceiling, and there's no way to turn it off. It shines bright "
              "[if the red cellophane is on the lightbulb]red.[else]yellow[end if]")

// The highway photo.
QV_STORY_TEXT(highway_photo_description,
              "[if the red cellophane is not on the lightbulb]It hasn't developed yet.[else]Hanging on the line is a "
              "photograph of something you saw in the news.[line break][line break]A man tried to fake a Woolgrim "
              "sighting by running onto a busy highway in a ghillie suit. He was run over in the attempt.[end if]")

// The shaman photo.
QV_STORY_TEXT(shaman_photo_description,
              "[if the red cellophane is not on the lightbulb]It hasn't developed yet.[else]A photograph for a news "
              "story is pegged to the wire.[line break][line break]Years ago a shaman who wandered the forests in an "
              "animal hide was mistaken for a Woolgrim. He holds a blowgun made from a straw-like reed.[end if]")

// The hunting photo.
QV_STORY_TEXT(hunting_photo_description,
              "[if the red cellophane is not on the lightbulb]It hasn't developed yet.[else]It's a photo from "
              "another news story. [line break][line break]In 2012 a hunter shot at a stranger, believing he had "
              "sighted a Woolgrim. 'I just shoot at anything that looks like one,' he said. His target hid behind a "
              "pickup truck until the shots stopped.[end if]")

// The park ranger's undershirt.
QV_STORY_TEXT(undershirt_description, "Best to leave him wearing that.[line break]")
