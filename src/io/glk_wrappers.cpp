// The Glk routine wrappers: one routine per call of the Glk interface, reached by
// function id. The caller leaves the call's arguments on the value stack (the first
// on top); the wrapper hands its selector and the argument count to the process's
// Glk dispatcher, which takes the arguments off.
#include "qv_routines.h"

namespace {

int32_t qv_glk_with_result(qv_process* proc, int32_t selector, int32_t argc) {
    int32_t result = 0;
    proc->glk(proc, selector, argc, &result);
    return result;
}

int32_t qv_glk_without_result(qv_process* proc, int32_t selector, int32_t argc) {
    proc->glk(proc, selector, argc, nullptr);
    return 0;
}

}  // namespace

int32_t qv_ifn_glk_exit(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x01, argc);
}
int32_t qv_ifn_glk_tick(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x03, argc);
}
int32_t qv_ifn_glk_gestalt(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x04, argc);
}
int32_t qv_ifn_glk_gestalt_ext(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x05, argc);
}
int32_t qv_ifn_glk_window_iterate(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x20, argc);
}
int32_t qv_ifn_glk_window_get_rock(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x21, argc);
}
int32_t qv_ifn_glk_window_get_root(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x22, argc);
}
int32_t qv_ifn_glk_window_open(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x23, argc);
}
int32_t qv_ifn_glk_window_close(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x24, argc);
}
int32_t qv_ifn_glk_window_get_size(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x25, argc);
}
int32_t qv_ifn_glk_window_set_arrangement(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x26, argc);
}
int32_t qv_ifn_glk_window_get_arrangement(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x27, argc);
}
int32_t qv_ifn_glk_window_get_type(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x28, argc);
}
int32_t qv_ifn_glk_window_get_parent(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x29, argc);
}
int32_t qv_ifn_glk_window_clear(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x2A, argc);
}
int32_t qv_ifn_glk_window_move_cursor(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x2B, argc);
}
int32_t qv_ifn_glk_window_get_stream(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x2C, argc);
}
int32_t qv_ifn_glk_window_set_echo_stream(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x2D, argc);
}
int32_t qv_ifn_glk_window_get_echo_stream(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x2E, argc);
}
int32_t qv_ifn_glk_set_window(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x2F, argc);
}
int32_t qv_ifn_glk_window_get_sibling(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x30, argc);
}
int32_t qv_ifn_glk_stream_iterate(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x40, argc);
}
int32_t qv_ifn_glk_stream_get_rock(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x41, argc);
}
int32_t qv_ifn_glk_stream_open_file(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x42, argc);
}
int32_t qv_ifn_glk_stream_open_memory(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x43, argc);
}
int32_t qv_ifn_glk_stream_close(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x44, argc);
}
int32_t qv_ifn_glk_stream_set_position(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x45, argc);
}
int32_t qv_ifn_glk_stream_get_position(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x46, argc);
}
int32_t qv_ifn_glk_stream_set_current(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x47, argc);
}
int32_t qv_ifn_glk_stream_get_current(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x48, argc);
}
int32_t qv_ifn_glk_stream_open_resource(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x49, argc);
}
int32_t qv_ifn_glk_fileref_create_temp(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x60, argc);
}
int32_t qv_ifn_glk_fileref_create_by_name(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x61, argc);
}
int32_t qv_ifn_glk_fileref_create_by_prompt(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x62, argc);
}
int32_t qv_ifn_glk_fileref_destroy(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x63, argc);
}
int32_t qv_ifn_glk_fileref_iterate(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x64, argc);
}
int32_t qv_ifn_glk_fileref_get_rock(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x65, argc);
}
int32_t qv_ifn_glk_fileref_delete_file(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x66, argc);
}
int32_t qv_ifn_glk_fileref_does_file_exist(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x67, argc);
}
int32_t qv_ifn_glk_fileref_create_from_fileref(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x68, argc);
}
int32_t qv_ifn_glk_put_char(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x80, argc);
}
int32_t qv_ifn_glk_put_char_stream(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x81, argc);
}
int32_t qv_ifn_glk_put_string(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x82, argc);
}
int32_t qv_ifn_glk_put_string_stream(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x83, argc);
}
int32_t qv_ifn_glk_put_buffer(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x84, argc);
}
int32_t qv_ifn_glk_put_buffer_stream(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x85, argc);
}
int32_t qv_ifn_glk_set_style(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x86, argc);
}
int32_t qv_ifn_glk_set_style_stream(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x87, argc);
}
int32_t qv_ifn_glk_get_char_stream(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x90, argc);
}
int32_t qv_ifn_glk_get_line_stream(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x91, argc);
}
int32_t qv_ifn_glk_get_buffer_stream(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x92, argc);
}
int32_t qv_ifn_glk_char_to_lower(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xA0, argc);
}
int32_t qv_ifn_glk_char_to_upper(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xA1, argc);
}
int32_t qv_ifn_glk_stylehint_set(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xB0, argc);
}
int32_t qv_ifn_glk_stylehint_clear(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xB1, argc);
}
int32_t qv_ifn_glk_style_distinguish(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xB2, argc);
}
int32_t qv_ifn_glk_style_measure(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xB3, argc);
}
int32_t qv_ifn_glk_select(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xC0, argc);
}
int32_t qv_ifn_glk_select_poll(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xC1, argc);
}
int32_t qv_ifn_glk_request_line_event(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xD0, argc);
}
int32_t qv_ifn_glk_cancel_line_event(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xD1, argc);
}
int32_t qv_ifn_glk_request_char_event(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xD2, argc);
}
int32_t qv_ifn_glk_cancel_char_event(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xD3, argc);
}
int32_t qv_ifn_glk_request_mouse_event(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xD4, argc);
}
int32_t qv_ifn_glk_cancel_mouse_event(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xD5, argc);
}
int32_t qv_ifn_glk_request_timer_events(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xD6, argc);
}
int32_t qv_ifn_glk_image_get_info(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xE0, argc);
}
int32_t qv_ifn_glk_image_draw(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xE1, argc);
}
int32_t qv_ifn_glk_image_draw_scaled(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xE2, argc);
}
int32_t qv_ifn_glk_window_flow_break(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xE8, argc);
}
int32_t qv_ifn_glk_window_erase_rect(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xE9, argc);
}
int32_t qv_ifn_glk_window_fill_rect(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xEA, argc);
}
int32_t qv_ifn_glk_window_set_background_color(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xEB, argc);
}
int32_t qv_ifn_glk_schannel_iterate(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xF0, argc);
}
int32_t qv_ifn_glk_schannel_get_rock(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xF1, argc);
}
int32_t qv_ifn_glk_schannel_create(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xF2, argc);
}
int32_t qv_ifn_glk_schannel_destroy(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xF3, argc);
}
int32_t qv_ifn_glk_schannel_create_ext(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xF4, argc);
}
int32_t qv_ifn_glk_schannel_play_multi(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xF7, argc);
}
int32_t qv_ifn_glk_schannel_play(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xF8, argc);
}
int32_t qv_ifn_glk_schannel_play_ext(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0xF9, argc);
}
int32_t qv_ifn_glk_schannel_stop(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xFA, argc);
}
int32_t qv_ifn_glk_schannel_set_volume(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xFB, argc);
}
int32_t qv_ifn_glk_sound_load_hint(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xFC, argc);
}
int32_t qv_ifn_glk_schannel_set_volume_ext(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xFD, argc);
}
int32_t qv_ifn_glk_schannel_pause(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xFE, argc);
}
int32_t qv_ifn_glk_schannel_unpause(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0xFF, argc);
}
int32_t qv_ifn_glk_set_hyperlink(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x100, argc);
}
int32_t qv_ifn_glk_set_hyperlink_stream(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x101, argc);
}
int32_t qv_ifn_glk_request_hyperlink_event(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x102, argc);
}
int32_t qv_ifn_glk_cancel_hyperlink_event(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x103, argc);
}
int32_t qv_ifn_glk_buffer_to_lower_case_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x120, argc);
}
int32_t qv_ifn_glk_buffer_to_upper_case_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x121, argc);
}
int32_t qv_ifn_glk_buffer_to_title_case_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x122, argc);
}
int32_t qv_ifn_glk_buffer_canon_decompose_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x123, argc);
}
int32_t qv_ifn_glk_buffer_canon_normalize_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x124, argc);
}
int32_t qv_ifn_glk_put_char_uni(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x128, argc);
}
int32_t qv_ifn_glk_put_string_uni(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x129, argc);
}
int32_t qv_ifn_glk_put_buffer_uni(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x12A, argc);
}
int32_t qv_ifn_glk_put_char_stream_uni(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x12B, argc);
}
int32_t qv_ifn_glk_put_string_stream_uni(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x12C, argc);
}
int32_t qv_ifn_glk_put_buffer_stream_uni(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x12D, argc);
}
int32_t qv_ifn_glk_get_char_stream_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x130, argc);
}
int32_t qv_ifn_glk_get_buffer_stream_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x131, argc);
}
int32_t qv_ifn_glk_get_line_stream_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x132, argc);
}
int32_t qv_ifn_glk_stream_open_file_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x138, argc);
}
int32_t qv_ifn_glk_stream_open_memory_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x139, argc);
}
int32_t qv_ifn_glk_stream_open_resource_uni(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x13A, argc);
}
int32_t qv_ifn_glk_request_char_event_uni(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x140, argc);
}
int32_t qv_ifn_glk_request_line_event_uni(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x141, argc);
}
int32_t qv_ifn_glk_set_echo_line_event(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x150, argc);
}
int32_t qv_ifn_glk_set_terminators_line_event(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x151, argc);
}
int32_t qv_ifn_glk_current_time(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x160, argc);
}
int32_t qv_ifn_glk_current_simple_time(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x161, argc);
}
int32_t qv_ifn_glk_time_to_date_utc(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x168, argc);
}
int32_t qv_ifn_glk_time_to_date_local(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x169, argc);
}
int32_t qv_ifn_glk_simple_time_to_date_utc(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x16A, argc);
}
int32_t qv_ifn_glk_simple_time_to_date_local(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x16B, argc);
}
int32_t qv_ifn_glk_date_to_time_utc(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x16C, argc);
}
int32_t qv_ifn_glk_date_to_time_local(qv_process* proc, int32_t argc) {
    return qv_glk_without_result(proc, 0x16D, argc);
}
int32_t qv_ifn_glk_date_to_simple_time_utc(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x16E, argc);
}
int32_t qv_ifn_glk_date_to_simple_time_local(qv_process* proc, int32_t argc) {
    return qv_glk_with_result(proc, 0x16F, argc);
}
