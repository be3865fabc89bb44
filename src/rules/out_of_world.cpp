// The carry-out rules of the out-of-world commands: quitting, saving, restoring,
// restarting, verifying and the transcript switches, with their response routines.
// Saving, restoring and restarting are not available in this program: where a file
// would be written or read, a notice says so.
#include "rules/out_of_world.h"

#include "io/glk_call.h"
#include "rules/rule_kit.h"
#include "io/glk_codes.h"

using namespace qv_kit;

namespace {

// Forwards to qv_call_glk and passes back its result.
int32_t glk(qv_process* proc, int32_t selector, std::initializer_list<int32_t> args) {
    return qv_call_glk(proc, selector, args);
}

void close_stream(qv_process* proc, int32_t stream) { qv_call_glk_no_result(proc, qv_glk::stream_close, {stream, 0}); }

}  // namespace

namespace qv_rules {

void restore_saved_game(qv_process* proc) {
    // The prompt is in read mode. The file reference is destroyed as soon as the stream is opened,
    // since the open stream no longer needs it.
    const int32_t fileref =
        glk(proc, qv_glk::fileref_create_by_prompt, {qv_glk::fileusage_saved_game, qv_glk::filemode_read, 0});
    if (fileref != 0) {
        set_var(proc, qv_var::save_stream,
                glk(proc, qv_glk::stream_open_file, {fileref, qv_glk::filemode_read, qv_glk::rock_save_stream}));
        qv_call_glk_no_result(proc, qv_glk::fileref_destroy, {fileref});
        const int32_t stream = var(proc, qv_var::save_stream);
        // The stream is used only to write the notice; it is then closed and the variable cleared,
        // so no old stream number is left behind.
        if (stream != 0) {
            write_notice(proc, "RESTORE");
            close_stream(proc, stream);
            set_var(proc, qv_var::save_stream, 0);
        }
    }
    // Response A follows every outcome, including a cancelled prompt.
    qv_fn_RESTORE_THE_GAME_RM(proc, 'A', 0, 0);
    new_line(proc);
}

}  // namespace qv_rules

int32_t qv_ifn_QUIT_THE_GAME_R(qv_process* proc) {
    // Each carry-out rule here returns 0 without acting when the actor is not the player, and 1
    // once it has handled the command.
    if (!actor_is_player(proc)) return 0;
    // When touch_silently is set, the question text is not printed, but the yes-or-no answer is
    // still read; yes exits, no returns 1.
    if (var(proc, qv_var::touch_silently) == 0) qv_fn_QUIT_THE_GAME_RM(proc, 'A', 0, 0);
    if (qv_fn_YesOrNo(proc) != 0) qv_benign_exit(proc);
    return 1;
}

int32_t qv_ifn_SAVE_THE_GAME_R(qv_process* proc) {
    if (!actor_is_player(proc)) return 0;
    const int32_t fileref =
        glk(proc, qv_glk::fileref_create_by_prompt, {qv_glk::fileusage_saved_game, qv_glk::filemode_write, 0});
    if (fileref != 0) {
        set_var(proc, qv_var::save_stream,
                glk(proc, qv_glk::stream_open_file, {fileref, qv_glk::filemode_write, qv_glk::rock_save_stream}));
        qv_call_glk_no_result(proc, qv_glk::fileref_destroy, {fileref});
        const int32_t stream = var(proc, qv_var::save_stream);
        if (stream != 0) {
            write_notice(proc, "SAVE");
            close_stream(proc, stream);
            set_var(proc, qv_var::save_stream, 0);
        }
    }
    // Response A is given whether or not a file was chosen.
    qv_fn_SAVE_THE_GAME_RM(proc, 'A', 0, 0);
    new_line(proc);
    return 1;
}

int32_t qv_ifn_RESTORE_THE_GAME_R(qv_process* proc) {
    if (!actor_is_player(proc)) return 0;
    qv_rules::restore_saved_game(proc);
    return 1;
}

int32_t qv_ifn_RESTART_THE_GAME_R(qv_process* proc) {
    if (!actor_is_player(proc)) return 0;
    qv_fn_RESTART_THE_GAME_RM(proc, 'A', 0, 0);
    // A no answer ends the command without any further text.
    if (qv_fn_YesOrNo(proc) == 0) return 1;
    write_notice(proc, "RESTART");
    qv_fn_RESTART_THE_GAME_RM(proc, 'B', 0, 0);
    new_line(proc);
    return 1;
}

int32_t qv_ifn_VERIFY_THE_STORY_FILE_R(qv_process* proc) {
    if (!actor_is_player(proc)) return 0;
    qv_fn_VERIFY_THE_STORY_FILE_RM(proc, 'A', 0, 0);
    new_line(proc);
    return 1;
}

int32_t qv_ifn_SWITCH_TRANSCRIPT_ON_R(qv_process* proc) {
    if (!actor_is_player(proc)) return 0;
    // If a transcript is already running, only response A is given.
    if (var(proc, qv_var::transcript_stream) != 0) {
        qv_fn_SWITCH_TRANSCRIPT_ON_RM(proc, 'A', 0, 0);
        new_line(proc);
        return 1;
    }
    // A file reference kept from earlier is reused without asking. If its stream cannot be opened,
    // the reference is destroyed and cleared and the player is asked again; cancelling the prompt
    // gives response C.
    for (;;) {
        if (var(proc, qv_var::transcript_fileref) == 0) {
            set_var(
                proc, qv_var::transcript_fileref,
                glk(proc, qv_glk::fileref_create_by_prompt,
                    {qv_glk::fileusage_transcript, qv_glk::filemode_write_append, qv_glk::rock_transcript_fileref}));
            if (var(proc, qv_var::transcript_fileref) == 0) {
                qv_fn_SWITCH_TRANSCRIPT_ON_RM(proc, 'C', 0, 0);
                new_line(proc);
                return 1;
            }
        }
        set_var(proc, qv_var::transcript_stream,
                glk(proc, qv_glk::stream_open_file,
                    {var(proc, qv_var::transcript_fileref), qv_glk::filemode_write_append,
                     qv_glk::rock_transcript_stream}));
        if (var(proc, qv_var::transcript_stream) != 0) break;
        qv_call_glk_no_result(proc, qv_glk::fileref_destroy, {var(proc, qv_var::transcript_fileref)});
        set_var(proc, qv_var::transcript_fileref, 0);
    }
    // Echoing the main window into the transcript stream copies its later output into the file.
    qv_call_glk_no_result(proc, qv_glk::window_set_echo_stream,
                          {var(proc, qv_var::main_window), var(proc, qv_var::transcript_stream)});
    qv_fn_SWITCH_TRANSCRIPT_ON_RM(proc, 'B', 0, 0);
    new_line(proc);
    // A transcript starts with what the version action prints.
    qv_fn_GenericVerbSub(proc, qv_rulebook::check_requesting_the_story_file_version,
                         qv_rulebook::carry_out_requesting_the_story_file_version,
                         qv_rulebook::report_requesting_the_story_file_version);
    return 1;
}

int32_t qv_ifn_SWITCH_TRANSCRIPT_OFF_R(qv_process* proc) {
    if (!actor_is_player(proc)) return 0;
    // With no transcript running, response A is given. Otherwise B is printed while the echo is
    // still attached, so it is written to the transcript before the stream closes.
    const int32_t stream = var(proc, qv_var::transcript_stream);
    if (stream == 0) {
        qv_fn_SWITCH_TRANSCRIPT_OFF_RM(proc, 'A', 0, 0);
        new_line(proc);
        return 1;
    }
    qv_fn_SWITCH_TRANSCRIPT_OFF_RM(proc, 'B', 0, 0);
    new_line(proc);
    close_stream(proc, stream);
    // The file reference is kept, so a later transcript-on reuses it without a prompt.
    set_var(proc, qv_var::transcript_stream, 0);
    return 1;
}

// Each response routine hands the letter and both values to response_routine, together with that
// rule's responses in the order A, B, C.
int32_t qv_ifn_QUIT_THE_GAME_RM(qv_process* proc, int32_t letter, int32_t v1, int32_t v2) {
    return response_routine(proc, letter, v1, v2, {qv_response::QUIT_THE_GAME_R_A});
}

int32_t qv_ifn_SAVE_THE_GAME_RM(qv_process* proc, int32_t letter, int32_t v1, int32_t v2) {
    return response_routine(proc, letter, v1, v2, {qv_response::SAVE_THE_GAME_R_A, qv_response::SAVE_THE_GAME_R_B});
}

int32_t qv_ifn_RESTORE_THE_GAME_RM(qv_process* proc, int32_t letter, int32_t v1, int32_t v2) {
    return response_routine(proc, letter, v1, v2,
                            {qv_response::RESTORE_THE_GAME_R_A, qv_response::RESTORE_THE_GAME_R_B});
}

int32_t qv_ifn_RESTART_THE_GAME_RM(qv_process* proc, int32_t letter, int32_t v1, int32_t v2) {
    return response_routine(proc, letter, v1, v2,
                            {qv_response::RESTART_THE_GAME_R_A, qv_response::RESTART_THE_GAME_R_B});
}

int32_t qv_ifn_VERIFY_THE_STORY_FILE_RM(qv_process* proc, int32_t letter, int32_t v1, int32_t v2) {
    return response_routine(proc, letter, v1, v2,
                            {qv_response::VERIFY_THE_STORY_FILE_R_A, qv_response::VERIFY_THE_STORY_FILE_R_B});
}

int32_t qv_ifn_SWITCH_TRANSCRIPT_ON_RM(qv_process* proc, int32_t letter, int32_t v1, int32_t v2) {
    return response_routine(proc, letter, v1, v2,
                            {qv_response::SWITCH_TRANSCRIPT_ON_R_A, qv_response::SWITCH_TRANSCRIPT_ON_R_B,
                             qv_response::SWITCH_TRANSCRIPT_ON_R_C});
}

int32_t qv_ifn_SWITCH_TRANSCRIPT_OFF_RM(qv_process* proc, int32_t letter, int32_t v1, int32_t v2) {
    return response_routine(proc, letter, v1, v2,
                            {qv_response::SWITCH_TRANSCRIPT_OFF_R_A, qv_response::SWITCH_TRANSCRIPT_OFF_R_B,
                             qv_response::SWITCH_TRANSCRIPT_OFF_R_C});
}
