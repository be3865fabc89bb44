// Photographing: the catch-all for ordinary things, the reminder without a noun,
// the four cryptid photographs and Woolgrim Senior's loudspeaker speeches.
#include "qv_names.h"
#include "io/print.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "runtime/objects.h"
#include "story/story_objects.h"
#include "rules/rule_kit.h"

using namespace qv_kit;

namespace {

// Points added for a cryptid's first photograph. A repeat finds the photo already in the photo box
// and adds nothing, so the four cryptids give 2 each, 8 in all.
constexpr int32_t kScoreForCryptid = 2;

// Everything that differs between the four cryptid photographs: the creature photographed, the
// photo object whose presence in the photo box records that it was taken, the blaring action tried
// after a first photograph, and the message printed after that.
struct qv_cryptid_photo {
    int32_t cryptid;
    int32_t photo;
    int32_t blaring;
    const char* message;
};

constexpr qv_cryptid_photo kBeaver{qv_obj::brackwater_beaver, qv_obj::l_photo, qv_action::l_blaring,
                                   "You've taken a photo of the Brackwater Beaver."};
constexpr qv_cryptid_photo kSlurrowick{qv_obj::slurrowick, qv_obj::c_photo, qv_action::c_blaring,
                                       "You've taken a photo of the Slurrowick."};
constexpr qv_cryptid_photo kUnicorn{qv_obj::unicorn, qv_obj::u_photo, qv_action::u_blaring,
                                    "You've taken a photo of the Unicorn."};
constexpr qv_cryptid_photo kBinnokite{qv_obj::binnokite, qv_obj::g_photo, qv_action::g_blaring,
                                      "You've taken a photo of the Binnokite."};

// The body of a cryptid photograph once its condition holds.
int32_t take_cryptid_photo(qv_process* proc, int32_t rule, const qv_cryptid_photo& c) {
    // Marks the rule as applying to the noun without a condition, because each caller has already
    // tested its own condition before calling.
    applies_to_noun(proc, rule);
    // The photo being in the photo box is the record this code checks, so a second attempt prints
    // the refusal and neither moves the photo, tries the blaring action nor scores.
    if (container_of(proc, c.photo) == qv_obj::photo_box) {
        say_text_line(proc, "You've already taken a photo of it.");
    } else {
        move_object(proc, c.photo, qv_obj::photo_box);
        // The blaring action is tried for the player before the confirmation and the score; the
        // instead-of-blaring rules below print the father's loudspeaker speech, so the speech
        // comes out ahead of the confirmation line.
        try_for_player(proc, c.blaring, 0, 0);
        say_text_line(proc, c.message);
        add_score(proc, kScoreForCryptid);
    }
    // Both branches end in fail, so the photographing action goes no further than this rule.
    return fail(proc);
}

int32_t cryptid_rule(qv_process* proc, int32_t rule, const qv_cryptid_photo& c) {
    // When the player isn't photographing exactly this cryptid, the rule reports itself not
    // applicable and prints nothing.
    if (!players_action_on(proc, qv_action::photographing, c.cryptid)) return not_applicable(proc, rule);
    return take_cryptid_photo(proc, rule, c);
}

// One of Woolgrim Senior's speeches over the loudspeaker. The last speech switches
// to roman before its last wait and has no wait after the loudspeaker turns off.
int32_t speech(qv_process* proc, int32_t rule, int32_t action, const char* const (&paragraphs)[4], bool beaver,
               bool last) {
    // When the player isn't doing this blaring action, the speech returns 0 without printing any
    // of it. Otherwise the text that follows a cryptid photograph comes first (plus a space for
    // the beaver), then four bold paragraphs, each followed by a key wait and a line break.
    if (!applies_to_noun(proc, rule, players_action(proc, action))) return 0;
    mark_paragraph_printed(proc);
    line_break(proc);
    qv_fn_text_after_cryptid_photograph(proc);
    if (beaver) say_text(proc, " ");
    line_break(proc);
    bold(proc);
    for (int32_t i = 0; i < 4; ++i) {
        say_text_line(proc, paragraphs[i]);
        // For the last speech only, roman starts before the fourth paragraph's wait; the other
        // speeches stay bold through that wait and switch to roman after the loop.
        if (last && i == 3) roman(proc);
        key_wait(proc);
        line_break(proc);
    }
    roman(proc);
    say_text_line(proc, "The loudspeaker turns off.");
    // The last speech stops here with fail and no further wait; the others wait for one more key
    // and return 0.
    if (last) return fail(proc);
    key_wait(proc);
    return 0;
}

// The father's speeches, a paragraph an element. A paragraph split over two lines is
// bracketed, so that it reads as one element and not as a missing comma.
constexpr const char* kBeaverSpeech[4] = {
    ("\"That's the Brackwater Beaver, son. A long-necked, buck-toothed species out of Scotland. Nature's "
     "chainsaw, they called it.\""),
    ("\"It was nearly extinct when I found it. I saved the species. Bred them right here in this park, pair by "
     "pair.\""),
    ("\"I bred you too, you know. Raised you to protect our secluded cryptid culture. I even sent you to "
     "photography school, so you could fight the tabloids from the inside.\""),
    "\"And what do you do with it? You come here wanting to expose me, just like the rest of them.\"",
};

// Each speech has exactly four paragraphs, which is what the array-of-four parameter of speech
// demands and its fixed loop of four prints.
constexpr const char* kSlurrowickSpeech[4] = {
    ("\"The Slurrowick. Little-known cryptid, that one. A relative of that famous goat-blood drinker everyone "
     "goes on about.\""),
    "\"This one's a fangless subspecies. I nursed it back to health myself, with plastic straws for teeth.\"",
    "\"Reminds me of you. A failed paparazzo, living on scraps, same as that poor creature did.\"",
    "\"Take it from your old man: photography is best left a hobby.\"",
};

constexpr const char* kUnicornSpeech[4] = {
    "\"Ah, the unicorn. The mascot of your old university. I brought it here to the park myself.\"",
    "\"How was I to know that mascots are costumes? Nobody told me.\"",
    "\"For the life of me, I can't remember which hooved animal I put inside that costume.\"",
    ("\"Doesn't matter now. It's a genuine cryptid these days. And you should leave this park while you "
     "can.\""),
};

constexpr const char* kBinnokiteSpeech[4] = {
    ("\"The Binnokite. Head of a bear, tail of a raccoon, wings of a crow, and the stomach of a garbage "
     "disposer.\""),
    "\"There's more interspecies breeding in this park than even the cryptids thought.\"",
    "\"I raised that creature as my own while you were off studying photography.\"",
    "\"And I blame you for this, trying to expose your own father. Stay away from me.\"",
};

}  // namespace

// Instead of photographing the Brackwater Beaver while the lake is empty or the
// beaver is not in the lake.
int32_t qv_ifn_instead_of_photographing_beaver_off_lake(qv_process* proc) {
    // The beaver alone has an extra condition. Its photograph is taken only while the lake is
    // empty or the beaver is somewhere other than the lake; photographing it in a lake that isn't
    // empty leaves this rule not applicable.
    const int32_t rule = qv_id_instead_of_photographing_beaver_off_lake;
    bool holds = players_action_on(proc, qv_action::photographing, qv_obj::brackwater_beaver);
    if (holds) {
        // self is set to the actor only once the action test has passed, and before the lake and
        // beaver tests are read.
        set_self_to_actor(proc);
        holds =
            flag(proc, qv_obj::lake, qv_prop::empty) || container_of(proc, qv_obj::brackwater_beaver) != qv_obj::lake;
    }
    if (!holds) return not_applicable(proc, rule);
    return take_cryptid_photo(proc, rule, kBeaver);
}

// Instead of photographing the Slurrowick.
int32_t qv_ifn_instead_of_photographing_the_slurrowick(qv_process* proc) {
    return cryptid_rule(proc, qv_id_instead_of_photographing_the_slurrowick, kSlurrowick);
}
// Instead of photographing the Unicorn.
int32_t qv_ifn_instead_of_photographing_the_unicorn(qv_process* proc) {
    return cryptid_rule(proc, qv_id_instead_of_photographing_the_unicorn, kUnicorn);
}
// Instead of photographing the Binnokite.
int32_t qv_ifn_instead_of_photographing_the_binnokite(qv_process* proc) {
    return cryptid_rule(proc, qv_id_instead_of_photographing_the_binnokite, kBinnokite);
}

// Instead of L-blaring.
int32_t qv_ifn_instead_of_l_blaring(qv_process* proc) {
    // Only the beaver speech passes true for the extra space after the photograph text.
    return speech(proc, qv_id_instead_of_l_blaring, qv_action::l_blaring, kBeaverSpeech, true, false);
}
// Instead of C-blaring.
int32_t qv_ifn_instead_of_c_blaring(qv_process* proc) {
    return speech(proc, qv_id_instead_of_c_blaring, qv_action::c_blaring, kSlurrowickSpeech, false, false);
}
// Instead of U-blaring.
int32_t qv_ifn_instead_of_u_blaring(qv_process* proc) {
    return speech(proc, qv_id_instead_of_u_blaring, qv_action::u_blaring, kUnicornSpeech, false, false);
}
// Instead of G-blaring.
int32_t qv_ifn_instead_of_g_blaring(qv_process* proc) {
    // The Binnokite speech alone is marked last, so it switches to roman before its final wait,
    // skips the closing key wait and ends with fail.
    return speech(proc, qv_id_instead_of_g_blaring, qv_action::g_blaring, kBinnokiteSpeech, false, true);
}

// Instead of photographing a thing.
int32_t qv_ifn_instead_of_photographing_a_thing(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_photographing_a_thing;
    // Any photographed noun of class thing gets the flash and the discarded print; nothing is
    // moved and no score is added.
    const bool holds = players_action(proc, qv_action::photographing) && is_a(proc, noun(proc), qv_class::thing);
    if (!applies_to_noun(proc, rule, holds)) return 0;
    say_text_line(proc,
                  "The camera flashes and a photograph reels out. It's not much use to you, so you let it flutter "
                  "away in the wind.");
    return fail(proc);
}

// Instead of photographing-none.
int32_t qv_ifn_instead_of_photographing_none(qv_process* proc) {
    const int32_t rule = qv_id_instead_of_photographing_none;
    // PHOTOGRAPH with no noun is its own action. The rule prints the hint with the command in
    // bold, returns to roman, and stops with fail.
    if (!applies_to_noun(proc, rule, players_action(proc, qv_action::photographing_none))) return 0;
    say_text(proc, "You have to say what you want to take a photograph of.");
    paragraph_break(proc);
    say_text(proc, "Type ");
    bold(proc);
    say_text(proc, "photograph (something)");
    roman(proc);
    say_text_line(proc, " to do so.");
    return fail(proc);
}
