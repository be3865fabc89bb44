// The numbers of the Glk interface that the story's routines pass through the
// dispatcher: function selectors, event types, window types and methods, styles and
// style hints, file modes and usages, gestalt selectors, and the rocks the story
// gives its windows, streams, file references and sound channels.
#pragma once

#include <cstdint>

namespace qv_glk {

// Every function of the Glk interface that the story's routines call: the routine
// that calls it (reached by function id; written out, and checked to be glk_ and
// the selector's name, so that a search for the routine finds its line), the name
// of its selector in qv_glk, the selector, and whether the call gives a result. The
// selector constants below and the routines (io/glk_wrappers.cpp) are made from
// this list; the console's dispatcher (io/glk_dispatch.cpp) names the selectors.
#define QV_GLK_FUNCTIONS(FUNCTION)                                                               \
    FUNCTION(glk_exit, exit, 0x01, without_result)                                               \
    FUNCTION(glk_tick, tick, 0x03, without_result)                                               \
    FUNCTION(glk_gestalt, gestalt, 0x04, with_result)                                            \
    FUNCTION(glk_gestalt_ext, gestalt_ext, 0x05, with_result)                                    \
    FUNCTION(glk_window_iterate, window_iterate, 0x20, with_result)                              \
    FUNCTION(glk_window_get_rock, window_get_rock, 0x21, with_result)                            \
    FUNCTION(glk_window_get_root, window_get_root, 0x22, with_result)                            \
    FUNCTION(glk_window_open, window_open, 0x23, with_result)                                    \
    FUNCTION(glk_window_close, window_close, 0x24, without_result)                               \
    FUNCTION(glk_window_get_size, window_get_size, 0x25, without_result)                         \
    FUNCTION(glk_window_set_arrangement, window_set_arrangement, 0x26, without_result)           \
    FUNCTION(glk_window_get_arrangement, window_get_arrangement, 0x27, without_result)           \
    FUNCTION(glk_window_get_type, window_get_type, 0x28, with_result)                            \
    FUNCTION(glk_window_get_parent, window_get_parent, 0x29, with_result)                        \
    FUNCTION(glk_window_clear, window_clear, 0x2A, without_result)                               \
    FUNCTION(glk_window_move_cursor, window_move_cursor, 0x2B, without_result)                   \
    FUNCTION(glk_window_get_stream, window_get_stream, 0x2C, with_result)                        \
    FUNCTION(glk_window_set_echo_stream, window_set_echo_stream, 0x2D, without_result)           \
    FUNCTION(glk_window_get_echo_stream, window_get_echo_stream, 0x2E, with_result)              \
    FUNCTION(glk_set_window, set_window, 0x2F, without_result)                                   \
    FUNCTION(glk_window_get_sibling, window_get_sibling, 0x30, with_result)                      \
    FUNCTION(glk_stream_iterate, stream_iterate, 0x40, with_result)                              \
    FUNCTION(glk_stream_get_rock, stream_get_rock, 0x41, with_result)                            \
    FUNCTION(glk_stream_open_file, stream_open_file, 0x42, with_result)                          \
    FUNCTION(glk_stream_open_memory, stream_open_memory, 0x43, with_result)                      \
    FUNCTION(glk_stream_close, stream_close, 0x44, without_result)                               \
    FUNCTION(glk_stream_set_position, stream_set_position, 0x45, without_result)                 \
    FUNCTION(glk_stream_get_position, stream_get_position, 0x46, with_result)                    \
    FUNCTION(glk_stream_set_current, stream_set_current, 0x47, without_result)                   \
    FUNCTION(glk_stream_get_current, stream_get_current, 0x48, with_result)                      \
    FUNCTION(glk_stream_open_resource, stream_open_resource, 0x49, with_result)                  \
    FUNCTION(glk_fileref_create_temp, fileref_create_temp, 0x60, with_result)                    \
    FUNCTION(glk_fileref_create_by_name, fileref_create_by_name, 0x61, with_result)              \
    FUNCTION(glk_fileref_create_by_prompt, fileref_create_by_prompt, 0x62, with_result)          \
    FUNCTION(glk_fileref_destroy, fileref_destroy, 0x63, without_result)                         \
    FUNCTION(glk_fileref_iterate, fileref_iterate, 0x64, with_result)                            \
    FUNCTION(glk_fileref_get_rock, fileref_get_rock, 0x65, with_result)                          \
    FUNCTION(glk_fileref_delete_file, fileref_delete_file, 0x66, without_result)                 \
    FUNCTION(glk_fileref_does_file_exist, fileref_does_file_exist, 0x67, with_result)            \
    FUNCTION(glk_fileref_create_from_fileref, fileref_create_from_fileref, 0x68, with_result)    \
    FUNCTION(glk_put_char, put_char, 0x80, without_result)                                       \
    FUNCTION(glk_put_char_stream, put_char_stream, 0x81, without_result)                         \
    FUNCTION(glk_put_string, put_string, 0x82, without_result)                                   \
    FUNCTION(glk_put_string_stream, put_string_stream, 0x83, without_result)                     \
    FUNCTION(glk_put_buffer, put_buffer, 0x84, without_result)                                   \
    FUNCTION(glk_put_buffer_stream, put_buffer_stream, 0x85, without_result)                     \
    FUNCTION(glk_set_style, set_style, 0x86, without_result)                                     \
    FUNCTION(glk_set_style_stream, set_style_stream, 0x87, without_result)                       \
    FUNCTION(glk_get_char_stream, get_char_stream, 0x90, with_result)                            \
    FUNCTION(glk_get_line_stream, get_line_stream, 0x91, with_result)                            \
    FUNCTION(glk_get_buffer_stream, get_buffer_stream, 0x92, with_result)                        \
    FUNCTION(glk_char_to_lower, char_to_lower, 0xA0, with_result)                                \
    FUNCTION(glk_char_to_upper, char_to_upper, 0xA1, with_result)                                \
    FUNCTION(glk_stylehint_set, stylehint_set, 0xB0, without_result)                             \
    FUNCTION(glk_stylehint_clear, stylehint_clear, 0xB1, without_result)                         \
    FUNCTION(glk_style_distinguish, style_distinguish, 0xB2, with_result)                        \
    FUNCTION(glk_style_measure, style_measure, 0xB3, with_result)                                \
    FUNCTION(glk_select, select, 0xC0, without_result)                                           \
    FUNCTION(glk_select_poll, select_poll, 0xC1, without_result)                                 \
    FUNCTION(glk_request_line_event, request_line_event, 0xD0, without_result)                   \
    FUNCTION(glk_cancel_line_event, cancel_line_event, 0xD1, without_result)                     \
    FUNCTION(glk_request_char_event, request_char_event, 0xD2, without_result)                   \
    FUNCTION(glk_cancel_char_event, cancel_char_event, 0xD3, without_result)                     \
    FUNCTION(glk_request_mouse_event, request_mouse_event, 0xD4, without_result)                 \
    FUNCTION(glk_cancel_mouse_event, cancel_mouse_event, 0xD5, without_result)                   \
    FUNCTION(glk_request_timer_events, request_timer_events, 0xD6, without_result)               \
    FUNCTION(glk_image_get_info, image_get_info, 0xE0, with_result)                              \
    FUNCTION(glk_image_draw, image_draw, 0xE1, with_result)                                      \
    FUNCTION(glk_image_draw_scaled, image_draw_scaled, 0xE2, with_result)                        \
    FUNCTION(glk_window_flow_break, window_flow_break, 0xE8, without_result)                     \
    FUNCTION(glk_window_erase_rect, window_erase_rect, 0xE9, without_result)                     \
    FUNCTION(glk_window_fill_rect, window_fill_rect, 0xEA, without_result)                       \
    FUNCTION(glk_window_set_background_color, window_set_background_color, 0xEB, without_result) \
    FUNCTION(glk_schannel_iterate, schannel_iterate, 0xF0, with_result)                          \
    FUNCTION(glk_schannel_get_rock, schannel_get_rock, 0xF1, with_result)                        \
    FUNCTION(glk_schannel_create, schannel_create, 0xF2, with_result)                            \
    FUNCTION(glk_schannel_destroy, schannel_destroy, 0xF3, without_result)                       \
    FUNCTION(glk_schannel_create_ext, schannel_create_ext, 0xF4, with_result)                    \
    FUNCTION(glk_schannel_play_multi, schannel_play_multi, 0xF7, with_result)                    \
    FUNCTION(glk_schannel_play, schannel_play, 0xF8, with_result)                                \
    FUNCTION(glk_schannel_play_ext, schannel_play_ext, 0xF9, with_result)                        \
    FUNCTION(glk_schannel_stop, schannel_stop, 0xFA, without_result)                             \
    FUNCTION(glk_schannel_set_volume, schannel_set_volume, 0xFB, without_result)                 \
    FUNCTION(glk_sound_load_hint, sound_load_hint, 0xFC, without_result)                         \
    FUNCTION(glk_schannel_set_volume_ext, schannel_set_volume_ext, 0xFD, without_result)         \
    FUNCTION(glk_schannel_pause, schannel_pause, 0xFE, without_result)                           \
    FUNCTION(glk_schannel_unpause, schannel_unpause, 0xFF, without_result)                       \
    FUNCTION(glk_set_hyperlink, set_hyperlink, 0x100, without_result)                            \
    FUNCTION(glk_set_hyperlink_stream, set_hyperlink_stream, 0x101, without_result)              \
    FUNCTION(glk_request_hyperlink_event, request_hyperlink_event, 0x102, without_result)        \
    FUNCTION(glk_cancel_hyperlink_event, cancel_hyperlink_event, 0x103, without_result)          \
    FUNCTION(glk_buffer_to_lower_case_uni, buffer_to_lower_case_uni, 0x120, with_result)         \
    FUNCTION(glk_buffer_to_upper_case_uni, buffer_to_upper_case_uni, 0x121, with_result)         \
    FUNCTION(glk_buffer_to_title_case_uni, buffer_to_title_case_uni, 0x122, with_result)         \
    FUNCTION(glk_buffer_canon_decompose_uni, buffer_canon_decompose_uni, 0x123, with_result)     \
    FUNCTION(glk_buffer_canon_normalize_uni, buffer_canon_normalize_uni, 0x124, with_result)     \
    FUNCTION(glk_put_char_uni, put_char_uni, 0x128, without_result)                              \
    FUNCTION(glk_put_string_uni, put_string_uni, 0x129, without_result)                          \
    FUNCTION(glk_put_buffer_uni, put_buffer_uni, 0x12A, without_result)                          \
    FUNCTION(glk_put_char_stream_uni, put_char_stream_uni, 0x12B, without_result)                \
    FUNCTION(glk_put_string_stream_uni, put_string_stream_uni, 0x12C, without_result)            \
    FUNCTION(glk_put_buffer_stream_uni, put_buffer_stream_uni, 0x12D, without_result)            \
    FUNCTION(glk_get_char_stream_uni, get_char_stream_uni, 0x130, with_result)                   \
    FUNCTION(glk_get_buffer_stream_uni, get_buffer_stream_uni, 0x131, with_result)               \
    FUNCTION(glk_get_line_stream_uni, get_line_stream_uni, 0x132, with_result)                   \
    FUNCTION(glk_stream_open_file_uni, stream_open_file_uni, 0x138, with_result)                 \
    FUNCTION(glk_stream_open_memory_uni, stream_open_memory_uni, 0x139, with_result)             \
    FUNCTION(glk_stream_open_resource_uni, stream_open_resource_uni, 0x13A, with_result)         \
    FUNCTION(glk_request_char_event_uni, request_char_event_uni, 0x140, without_result)          \
    FUNCTION(glk_request_line_event_uni, request_line_event_uni, 0x141, without_result)          \
    FUNCTION(glk_set_echo_line_event, set_echo_line_event, 0x150, without_result)                \
    FUNCTION(glk_set_terminators_line_event, set_terminators_line_event, 0x151, without_result)  \
    FUNCTION(glk_current_time, current_time, 0x160, without_result)                              \
    FUNCTION(glk_current_simple_time, current_simple_time, 0x161, with_result)                   \
    FUNCTION(glk_time_to_date_utc, time_to_date_utc, 0x168, without_result)                      \
    FUNCTION(glk_time_to_date_local, time_to_date_local, 0x169, without_result)                  \
    FUNCTION(glk_simple_time_to_date_utc, simple_time_to_date_utc, 0x16A, without_result)        \
    FUNCTION(glk_simple_time_to_date_local, simple_time_to_date_local, 0x16B, without_result)    \
    FUNCTION(glk_date_to_time_utc, date_to_time_utc, 0x16C, without_result)                      \
    FUNCTION(glk_date_to_time_local, date_to_time_local, 0x16D, without_result)                  \
    FUNCTION(glk_date_to_simple_time_utc, date_to_simple_time_utc, 0x16E, with_result)           \
    FUNCTION(glk_date_to_simple_time_local, date_to_simple_time_local, 0x16F, with_result)

// Function selectors.
#define QV_GLK_SELECTOR(routine, name, selector, gives) constexpr int32_t name = selector;
// Each entry of the list expands here to one constant, named by its second field and valued by its
// third; the routine name and the result flag are dropped. For example
// FUNCTION(glk_put_char_stream, put_char_stream, 0x81, without_result) becomes constexpr int32_t
// put_char_stream = 0x81, which qv_default_glk matches as qv_glk::put_char_stream. Since these
// constants are case labels in that switch, two entries it handles could not share a selector and
// still compile. The macro is undefined right after, so its name stays free for other expansions
// of the list.
QV_GLK_FUNCTIONS(QV_GLK_SELECTOR)
#undef QV_GLK_SELECTOR

// Gestalt selectors.
constexpr int32_t gestalt_graphics = 6;
// Gestalt selector numbers. In a gestalt call the selector is the first argument, which
// qv_default_glk takes off the stack as a[0] and passes to qv_miniglk_gestalt.
constexpr int32_t gestalt_sound = 8;
constexpr int32_t gestalt_unicode = 15;

// Event types.
constexpr int32_t evtype_timer = 1;
constexpr int32_t evtype_char_input = 2;
constexpr int32_t evtype_line_input = 3;
constexpr int32_t evtype_arrange = 5;

// Key codes of character input.
constexpr int32_t keycode_unknown = -1;
// The Glk standard gives key codes as unsigned 32-bit words counting down from 0xFFFFFFFF. Held in
// int32_t they read as negatives: 0xFFFFFFFF is -1 (unknown), 0xFFFFFFFE is -2 (left), and so on
// down to 0xFFFFFFF3, which is -13 (end).
constexpr int32_t keycode_left = -2;
constexpr int32_t keycode_right = -3;
constexpr int32_t keycode_up = -4;
constexpr int32_t keycode_down = -5;
constexpr int32_t keycode_return = -6;
constexpr int32_t keycode_delete = -7;
constexpr int32_t keycode_escape = -8;
constexpr int32_t keycode_tab = -9;
constexpr int32_t keycode_page_up = -10;
constexpr int32_t keycode_page_down = -11;
constexpr int32_t keycode_home = -12;
constexpr int32_t keycode_end = -13;

// Window types, and the method of a fixed-size window above its parent.
constexpr int32_t wintype_text_buffer = 3;
constexpr int32_t wintype_text_grid = 4;
// Two Glk method flags joined into one value: winmethod_Above (0x02) ORed with winmethod_Fixed
// (0x10) gives 0x12. The result is a split above the parent whose size is a fixed measure, not a
// proportion of the parent.
constexpr int32_t winmethod_fixed_above = 0x12;

// Styles, their count, and the style hints set.
constexpr int32_t style_normal = 0;
// Glk style numbers. qv_default_glk takes set_style calls off the stack and drops them, so under
// that dispatcher these numbers change no output. Console text is styled instead by the names that
// qv_default_stylist composes for the current stream.
constexpr int32_t style_emphasized = 1;
constexpr int32_t style_header = 3;
constexpr int32_t style_subheader = 4;
constexpr int32_t style_alert = 5;
constexpr int32_t style_note = 6;
constexpr int32_t style_block_quote = 7;
constexpr int32_t style_input = 8;
// Glk numbers its styles 0 through 10, so the count is 11. Only some of those styles are named
// here, and style_input, at 8, is not the last of them.
constexpr int32_t style_count = 11;
// Glk style hint numbers, passed as the hint argument of stylehint_set. qv_default_glk has an
// empty case for that selector, so the console accepts these hints and drops them.
constexpr int32_t stylehint_justification = 2;
constexpr int32_t stylehint_weight = 4;
constexpr int32_t stylehint_oblique = 5;
constexpr int32_t stylehint_text_colour = 7;
constexpr int32_t stylehint_background_colour = 8;
constexpr int32_t stylehint_reverse_colour = 9;

// File modes and usages.
constexpr int32_t filemode_write = 1;
constexpr int32_t filemode_read = 2;
constexpr int32_t filemode_read_write = 3;
// In Glk, write-and-append has its own number, 5. It is not a sum of the write (1) and read (2)
// flags, whose combination is read-write (3).
constexpr int32_t filemode_write_append = 5;
constexpr int32_t fileusage_saved_game = 1;
// A Glk usage type combined with a mode flag: transcript (0x02) ORed with text mode (0x100) gives
// 0x102. A saved game is usage 0x01 with binary mode, whose flag is 0, so its value stays 1.
constexpr int32_t fileusage_transcript = 0x102;

// The story's rocks.
constexpr int32_t rock_main_window = 201;
// qv_default_receiver prints a character only when its rock equals rock_main_window (201). Text
// sent with the status window's 202 or the quote window's 203 is therefore dropped by that
// receiver.
constexpr int32_t rock_status_window = 202;
constexpr int32_t rock_quote_window = 203;
// The rocks are grouped by hundreds: windows in the 200s, streams in the 300s, and the file
// reference and sound channels in the 400s.
constexpr int32_t rock_save_stream = 301;
constexpr int32_t rock_transcript_stream = 302;
constexpr int32_t rock_command_recording = 303;
constexpr int32_t rock_command_replaying = 304;
constexpr int32_t rock_transcript_fileref = 401;
// qv_default_glk answers schannel_create with 0 and makes no channel, and it stops with a fatal
// message on schannel_create_ext. Under that dispatcher, then, these two rocks are never attached
// to a channel.
constexpr int32_t rock_sound_channel_1 = 410;
constexpr int32_t rock_sound_channel_2 = 411;

}  // namespace qv_glk
