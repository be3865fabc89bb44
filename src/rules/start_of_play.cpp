// The startup rules that place the player, print the banner and describe the first
// room, the banner itself and the VERSION command.
#include "rules/rule_kit.h"
#include "runtime/objects.h"
#include "qv_names.h"
#include "io/glk_codes.h"

using namespace qv_kit;

namespace {

// start_of_play_record: the player, the object the player starts inside, the start
// room, the initial time of day, the placed flag.
constexpr int32_t kStartPlayer = 0;
// Word indexes into start_of_play_record. Word 3, the initial time of day, is not read in this
// file.
constexpr int32_t kStartHolder = 1;
constexpr int32_t kStartRoom = 2;
constexpr int32_t kStartPlaced = 4;

// The banner's text values.
constexpr int32_t kStoryTitle = qv_addr::banner_text_values;
// The three banner texts sit 8 address units apart in one block.
constexpr int32_t kStoryHeadline = qv_addr::banner_text_values + 8;
constexpr int32_t kStoryAuthor = qv_addr::banner_text_values + 16;

int32_t start_word(qv_process* proc, int32_t k) { return qv_read_word(proc, qv_addr::start_of_play_record, k); }

}  // namespace

// Starts with yourself as player, so the comparison at the player check asks whether the record's
// player is yourself.
int32_t qv_ifn_POSITION_PLAYER_IN_MODEL_R(qv_process* proc) {
    set_var(proc, qv_var::player, qv_obj::yourself);
    const int32_t a = start_word(proc, kStartPlayer);
    set_var(proc, qv_var::visible_location, location_of(proc, a));
    // A player with no location is placed in the start holder if the record names one, else
    // straight in the start room.
    if (var(proc, qv_var::visible_location) == 0) {
        set_var(proc, qv_var::visible_location, start_word(proc, kStartRoom));
        const int32_t holder = start_word(proc, kStartHolder);
        qv_move(proc, a, holder != 0 ? holder : var(proc, qv_var::visible_location));
    }
    // Only when the record's player is yourself is location set here; any other player is
    // installed by ChangePlayer after yourself is removed from play.
    if (a == player(proc)) {
        set_var(proc, qv_var::location, var(proc, qv_var::visible_location));
        qv_fn_SilentlyConsiderLight(proc);
    } else {
        qv_move(proc, qv_obj::yourself, 0);
        qv_fn_ChangePlayer(proc, a);
    }
    // Runs after the player is settled, so carried items are marked handled for the final player.
    qv_fn_NOTE_OBJECT_ACQUISITIONS_R(proc);
    qv_fn_MoveFloatingObjects(proc);
    // Leaves the action state as the player waiting with no requester, so later rules start from a
    // defined action.
    set_var(proc, qv_var::action_requester, 0);
    set_var(proc, qv_var::current_action, qv_action::waiting);
    set_var(proc, qv_var::actor, player(proc));
    set_var(proc, qv_var::actor_location, var(proc, qv_var::location));
    // Sets the placed flag only after every step above has run.
    qv_write_word(proc, qv_addr::start_of_play_record, kStartPlaced, 1);
    return 0;
}

// The display banner rule.
int32_t qv_ifn_display_banner_rule(qv_process* proc) {
    trace_applies(proc, qv_id_display_banner_rule);
    // Marks a paragraph as printed and clears the content-expected flag before the banner is
    // printed.
    set_var(proc, qv_var::paragraph_printed, 1);
    set_var(proc, qv_var::paragraph_flags, var(proc, qv_var::paragraph_flags) & ~qv_para::content_expected);
    qv_fn_Banner(proc);
    return 0;
}

// The initial room description rule.
int32_t qv_ifn_initial_room_description_rule(qv_process* proc) {
    trace_applies(proc, qv_id_initial_room_description_rule);
    qv_fn_TryAction(proc, 0, player(proc), qv_action::looking, 0, 0, 0);
    return 0;
}

int32_t qv_ifn_Banner(qv_process* proc) {
    qv_fn_BeginActivity(proc, qv_activity::printing_the_banner_text, 0);
    // ForActivity gives 0 when no rule of the activity did the printing, and only then is the
    // standard banner printed. EndActivity runs in both cases.
    if (qv_fn_ForActivity(proc, qv_activity::printing_the_banner_text, 0) == 0) {
        set_glk_style(proc, qv_glk::style_header);
        print_text_value(proc, kStoryTitle);
        set_glk_style(proc, qv_glk::style_normal);
        new_line(proc);
        print_text_value(proc, kStoryHeadline);
        print_raw(proc, " by ");
        print_text_value(proc, kStoryAuthor);
        new_line(proc);
        qv_fn_VM_Describe_Release(proc);
        print_raw(proc, " / Vorlen 7 v");
        qv_fn_PrintQWText(proc, qv_text::toolchain_version);
        print_raw(proc, " / D");
        new_line(proc);
    }
    qv_fn_EndActivity(proc, qv_activity::printing_the_banner_text, 0);
    return 1;
}

int32_t qv_ifn_ANNOUNCE_STORY_FILE_VERSION_R(qv_process* proc) {
    // A VERSION command given to another actor does nothing and gives 0.
    if (!actor_is_player(proc)) return 0;
    qv_fn_Banner(proc);
    print_raw(proc, "Vorlen 7 v");
    qv_fn_PrintQWText(proc, qv_text::toolchain_version);
    new_line(proc);
    print_raw(proc, "Identification number: ");
    const int32_t id = qv_addr::story_identifier;
    // The first byte holds the last index to print. Bytes 1 to 5 are skipped, so a length of 10
    // prints bytes 6 to 10, five characters.
    const int32_t length = qv_read_byte(proc, id);
    for (int32_t k = 6; k <= length; ++k) qv_print_char(proc, qv_read_byte(proc, id + k));
    new_line(proc);
    print_raw(proc, "Interpreter version 0.0.1 / VM 3.1.3");
    new_line(proc);
    qv_fn_ShowExtensionVersions(proc);
    // Marks the paragraph as printed, so later paragraph breaks take the output into account.
    set_var(proc, qv_var::paragraph_printed, 1);
    return 1;
}
