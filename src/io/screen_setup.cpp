// Screen set-up: the Unicode question, finding the story's own Glk objects again by
// their rocks, and opening the main window (rock 201) and the status window (202).
#include "qv_names.h"
#include "io/glk_call.h"
#include "io/glk_codes.h"
#include "qv_routines.h"

namespace {

// Walks one kind of Glk object with its iteration call and hands each object with
// the rock that the call left in glk_result_words to `found`.
template <typename Found>
void iterate_glk_objects(qv_process* proc, int32_t selector, Found found) {
    // A first call with 0 starts the walk. Each call returns the next object and writes its rock
    // into word 0 of glk_result_words. The returned id is passed back to get the object after it,
    // and 0 ends the walk.
    int32_t id = qv_call_glk(proc, selector, {0, qv_addr::glk_result_words});
    while (id != 0) {
        found(id, qv_read_word(proc, qv_addr::glk_result_words, 0));
        id = qv_call_glk(proc, selector, {id, qv_addr::glk_result_words});
    }
}

}  // namespace

int32_t qv_ifn_VM_PreInitialise(qv_process* proc) {
    // The flag is cleared first, so it is 1 only when the Unicode gestalt call returns nonzero.
    set_var(proc, qv_var::unicode_available, 0);
    if (qv_call_glk(proc, qv_glk::gestalt, {qv_glk::gestalt_unicode, 0}) != 0)
        set_var(proc, qv_var::unicode_available, 1);
    return 1;
}

int32_t qv_ifn_GGRecoverObjects(qv_process* proc) {
    set_var(proc, qv_var::status_line_height, 0);
    set_var(proc, qv_var::sound_channel_1, 0);
    set_var(proc, qv_var::sound_channel_2, 0);
    // Clears every variable numbered from main_window to command_file_replaying inclusive. Any
    // object not found again by its rock below therefore stays 0.
    for (int32_t n = qv_var::main_window; n <= qv_var::command_file_replaying; ++n) set_var(proc, n, 0);

    // Streams whose rock matches none of these cases are left alone. A recording rock and a
    // replaying rock both set command_file_stream; command_file_replaying tells which one was
    // found.
    iterate_glk_objects(proc, qv_glk::stream_iterate, [&](int32_t id, int32_t rock) {
        switch (rock) {
            case qv_glk::rock_save_stream: set_var(proc, qv_var::save_stream, id); break;
            case qv_glk::rock_transcript_stream: set_var(proc, qv_var::transcript_stream, id); break;
            case qv_glk::rock_command_recording:
                set_var(proc, qv_var::command_file_stream, id);
                set_var(proc, qv_var::command_file_replaying, 0);
                break;
            case qv_glk::rock_command_replaying:
                set_var(proc, qv_var::command_file_stream, id);
                set_var(proc, qv_var::command_file_replaying, 1);
                break;
            default: break;
        }
    });
    iterate_glk_objects(proc, qv_glk::window_iterate, [&](int32_t id, int32_t rock) {
        if (rock == qv_glk::rock_main_window)
            set_var(proc, qv_var::main_window, id);
        else if (rock == qv_glk::rock_status_window)
            set_var(proc, qv_var::status_window, id);
        else if (rock == qv_glk::rock_quote_window)
            set_var(proc, qv_var::quote_window, id);
    });
    iterate_glk_objects(proc, qv_glk::fileref_iterate, [&](int32_t id, int32_t rock) {
        if (rock == qv_glk::rock_transcript_fileref) set_var(proc, qv_var::transcript_fileref, id);
    });
    // Without sound support the walk over sound channels is skipped, and both channel variables
    // keep the 0 set above.
    if (qv_call_glk(proc, qv_glk::gestalt, {qv_glk::gestalt_sound, 0}) == 0) return 1;
    iterate_glk_objects(proc, qv_glk::schannel_iterate, [&](int32_t id, int32_t rock) {
        if (rock == qv_glk::rock_sound_channel_1)
            set_var(proc, qv_var::sound_channel_1, id);
        else if (rock == qv_glk::rock_sound_channel_2)
            set_var(proc, qv_var::sound_channel_2, id);
    });
    // Any recovered channel is stopped, so nothing keeps playing from before.
    if (var(proc, qv_var::sound_channel_1) != 0)
        qv_call_glk_no_result(proc, qv_glk::schannel_stop, {var(proc, qv_var::sound_channel_1)});
    if (var(proc, qv_var::sound_channel_2) != 0)
        qv_call_glk_no_result(proc, qv_glk::schannel_stop, {var(proc, qv_var::sound_channel_2)});
    return 1;
}

int32_t qv_ifn_VM_Initialise(qv_process* proc) {
    // Recovery runs first, so windows, streams and channels that already exist are reused and only
    // the missing ones are created below.
    qv_fn_GGRecoverObjects(proc);
    if (qv_call_glk(proc, qv_glk::gestalt, {qv_glk::gestalt_sound, 0}) != 0) {
        if (var(proc, qv_var::sound_channel_1) == 0)
            set_var(proc, qv_var::sound_channel_1,
                    qv_call_glk(proc, qv_glk::schannel_create, {qv_glk::rock_sound_channel_1}));
        if (var(proc, qv_var::sound_channel_2) == 0)
            set_var(proc, qv_var::sound_channel_2,
                    qv_call_glk(proc, qv_glk::schannel_create, {qv_glk::rock_sound_channel_2}));
    }

    // A recovered main window is only cleared. A new one gets its text-buffer style hints set
    // first, because Glk applies style hints only to windows opened after them.
    if (var(proc, qv_var::main_window) != 0) {
        qv_call_glk_no_result(proc, qv_glk::window_clear, {var(proc, qv_var::main_window)});
    } else {
        qv_call_glk_no_result(proc, qv_glk::stylehint_set,
                              {qv_glk::wintype_text_buffer, qv_glk::style_header, qv_glk::stylehint_justification, 0});
        qv_call_glk_no_result(proc, qv_glk::stylehint_set,
                              {qv_glk::wintype_text_buffer, qv_glk::style_emphasized, qv_glk::stylehint_weight, 0});
        qv_call_glk_no_result(proc, qv_glk::stylehint_set,
                              {qv_glk::wintype_text_buffer, qv_glk::style_emphasized, qv_glk::stylehint_oblique, 1});
        set_var(
            proc, qv_var::main_window,
            qv_call_glk(proc, qv_glk::window_open, {0, 0, 0, qv_glk::wintype_text_buffer, qv_glk::rock_main_window}));
        // Without a main window there is nowhere to print, so the run ends.
        if (var(proc, qv_var::main_window) == 0) qv_benign_exit(proc);
    }

    // The status window is made only when none was recovered. Reverse colour is hinted for every
    // text-grid style before the window opens. The window is split from the main window, fixed
    // above it, with initial_status_line_height rows.
    if (var(proc, qv_var::status_window) == 0) {
        set_var(proc, qv_var::status_line_height, var(proc, qv_var::initial_status_line_height));
        for (int32_t style = 0; style < qv_glk::style_count; ++style)
            qv_call_glk_no_result(proc, qv_glk::stylehint_set,
                                  {qv_glk::wintype_text_grid, style, qv_glk::stylehint_reverse_colour, 1});
        set_var(proc, qv_var::status_window,
                qv_call_glk(
                    proc, qv_glk::window_open,
                    {var(proc, qv_var::main_window), qv_glk::winmethod_fixed_above,
                     var(proc, qv_var::status_line_height), qv_glk::wintype_text_grid, qv_glk::rock_status_window}));
    }

    // Output goes to the main window, and the previous command line's length word is set to 0.
    qv_call_glk_no_result(proc, qv_glk::set_window, {var(proc, qv_var::main_window)});
    qv_write_word(proc, qv_addr::previous_command_line, 0, 0);  // its length
    return 1;
}
