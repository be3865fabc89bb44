// The numbers of the Glk interface that the story's routines pass through the
// dispatcher: function selectors, event types, window types and methods, styles and
// style hints, file modes and usages, gestalt selectors, and the rocks the story
// gives its windows, streams, file references and sound channels.
#pragma once

#include <cstdint>

namespace qv_glk {

// Function selectors.
constexpr int32_t gestalt = 0x04;
constexpr int32_t window_iterate = 0x20;
constexpr int32_t window_open = 0x23;
constexpr int32_t window_close = 0x24;
constexpr int32_t window_get_size = 0x25;
constexpr int32_t window_set_arrangement = 0x26;
constexpr int32_t window_get_type = 0x28;
constexpr int32_t window_get_parent = 0x29;
constexpr int32_t window_clear = 0x2A;
constexpr int32_t window_move_cursor = 0x2B;
constexpr int32_t window_get_stream = 0x2C;
constexpr int32_t window_set_echo_stream = 0x2D;
constexpr int32_t window_get_echo_stream = 0x2E;
constexpr int32_t set_window = 0x2F;
constexpr int32_t stream_iterate = 0x40;
constexpr int32_t stream_open_file = 0x42;
constexpr int32_t stream_open_memory = 0x43;
constexpr int32_t stream_close = 0x44;
constexpr int32_t stream_set_current = 0x47;
constexpr int32_t stream_get_current = 0x48;
constexpr int32_t fileref_create_by_prompt = 0x62;
constexpr int32_t fileref_destroy = 0x63;
constexpr int32_t fileref_iterate = 0x64;
constexpr int32_t put_char_stream = 0x81;
constexpr int32_t put_buffer = 0x84;
constexpr int32_t put_buffer_stream = 0x85;
constexpr int32_t set_style = 0x86;
constexpr int32_t get_line_stream = 0x91;
constexpr int32_t char_to_lower = 0xA0;
constexpr int32_t char_to_upper = 0xA1;
constexpr int32_t stylehint_set = 0xB0;
constexpr int32_t stylehint_clear = 0xB1;
constexpr int32_t select = 0xC0;
constexpr int32_t request_line_event = 0xD0;
constexpr int32_t request_char_event = 0xD2;
constexpr int32_t cancel_char_event = 0xD3;
constexpr int32_t request_timer_events = 0xD6;
constexpr int32_t image_draw = 0xE1;
constexpr int32_t schannel_iterate = 0xF0;
constexpr int32_t schannel_create = 0xF2;
constexpr int32_t schannel_play = 0xF8;
constexpr int32_t schannel_stop = 0xFA;
constexpr int32_t stream_open_memory_uni = 0x139;

// Gestalt selectors.
constexpr int32_t gestalt_graphics = 6;
constexpr int32_t gestalt_sound = 8;
constexpr int32_t gestalt_unicode = 15;

// Event types.
constexpr int32_t evtype_timer = 1;
constexpr int32_t evtype_char_input = 2;
constexpr int32_t evtype_line_input = 3;
constexpr int32_t evtype_arrange = 5;

// Key codes of character input.
constexpr int32_t keycode_unknown = -1;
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
constexpr int32_t winmethod_fixed_above = 0x12;

// Styles, their count, and the style hints set.
constexpr int32_t style_normal = 0;
constexpr int32_t style_emphasized = 1;
constexpr int32_t style_header = 3;
constexpr int32_t style_subheader = 4;
constexpr int32_t style_alert = 5;
constexpr int32_t style_note = 6;
constexpr int32_t style_block_quote = 7;
constexpr int32_t style_input = 8;
constexpr int32_t style_count = 11;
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
constexpr int32_t filemode_write_append = 5;
constexpr int32_t fileusage_saved_game = 1;
constexpr int32_t fileusage_transcript = 0x102;

// The story's rocks.
constexpr int32_t rock_main_window = 201;
constexpr int32_t rock_status_window = 202;
constexpr int32_t rock_quote_window = 203;
constexpr int32_t rock_save_stream = 301;
constexpr int32_t rock_transcript_stream = 302;
constexpr int32_t rock_command_recording = 303;
constexpr int32_t rock_command_replaying = 304;
constexpr int32_t rock_transcript_fileref = 401;
constexpr int32_t rock_sound_channel_1 = 410;
constexpr int32_t rock_sound_channel_2 = 411;

}  // namespace qv_glk
