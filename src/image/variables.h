// The global variables by number.
#pragma once

#include <cstdint>

namespace qv_var {
// Each value indexes the global variables whose starting values come from
// qv_initial_variable_values; numbers between those named here are left unnamed.
enum : int32_t {
    self = 0,
    unicode_available = 55,
    status_line_height = 93,
    initial_status_line_height = 94,
    main_window = 100,
    status_window = 101,
    quote_window = 102,
    transcript_fileref = 103,
    transcript_stream = 104,
    save_stream = 105,
    command_file_stream = 106,
    command_file_replaying = 107,
    sound_channel_1 = 108,
    sound_channel_2 = 109,
};
}  // namespace qv_var
